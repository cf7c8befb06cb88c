// The Fast DDS data type over the CDR callbacks, without the network: payloads written
// by one side's type are read by the other's, as a C client and a C++ server see them.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "callbacks_type.hpp"
#include "fastcdr/Cdr.h"
#include "fastcdr/FastBuffer.h"
#include "fastdds/rtps/common/SerializedPayload.h"
#include "rosidl_runtime_c/string_functions.h"
#include "rosidl_typesupport_fastrtps_c/identifier.h"
#include "rosidl_typesupport_fastrtps_cpp/identifier.hpp"
#include "velmora/srv/detail/get_visual_topics__rosidl_typesupport_fastrtps_c.h"
#include "velmora/srv/detail/get_visual_topics__rosidl_typesupport_fastrtps_cpp.hpp"
#include "velmora/srv/get_visual_topics.h"
#include "velmora/srv/get_visual_topics.hpp"

namespace
{

using eprosima::fastrtps::rtps::SerializedPayload_t;
using velmora_road::CallbacksType;
using CRequest = velmora__srv__GetVisualTopics_Request;
using CResponse = velmora__srv__GetVisualTopics_Response;
using CppRequest = velmora::srv::GetVisualTopics_Request;
using CppResponse = velmora::srv::GetVisualTopics_Response;
using Lists = std::array<std::vector<std::string>, 4>;

// The response fields in declaration order, on both sides.
constexpr rosidl_runtime_c__String__Sequence CResponse::* c_fields[] = {
  &CResponse::depth_image_topics, &CResponse::rgb_image_topics,
  &CResponse::camera_info_topics, &CResponse::point_cloud_topics};
// Indexed in step with c_fields, so `lists[2]` means camera_info_topics whichever side holds it.
constexpr std::vector<std::string> CppResponse::* cpp_fields[] = {
  &CppResponse::depth_image_topics, &CppResponse::rgb_image_topics,
  &CppResponse::camera_info_topics, &CppResponse::point_cloud_topics};

namespace ts_cpp = rosidl_typesupport_fastrtps_cpp;

// The callbacks tables reached through the handles, as the middleware reaches them.
const message_type_support_callbacks_t & c_callbacks(const rosidl_message_type_support_t * handle)
{
  // Throws std::runtime_error for a null handle, which the CdrCallbacks tests rely on.
  return velmora_road::cdr_callbacks(handle, rosidl_typesupport_fastrtps_c__identifier);
}

// A handle from the C type support doesn't answer to this identifier and makes the lookup throw.
const message_type_support_callbacks_t & cpp_callbacks(const rosidl_message_type_support_t * handle)
{
  return velmora_road::cdr_callbacks(handle, ts_cpp::typesupport_identifier);
}

// Pastes the bare message name onto the C getter's name and calls it, so the argument must be a
// literal token such as GetVisualTopics_Request, without namespace or quotes.
#define VELMORA_C_HANDLE(Message) \
  rosidl_typesupport_fastrtps_c__get_message_type_support_handle__velmora__srv__ ## Message()

const message_type_support_callbacks_t & c_request_callbacks()
{
  return c_callbacks(VELMORA_C_HANDLE(GetVisualTopics_Request));
}

const message_type_support_callbacks_t & c_response_callbacks()
{
  return c_callbacks(VELMORA_C_HANDLE(GetVisualTopics_Response));
}

const message_type_support_callbacks_t & cpp_request_callbacks()
{
  return cpp_callbacks(ts_cpp::get_message_type_support_handle<CppRequest>());
}

const message_type_support_callbacks_t & cpp_response_callbacks()
{
  return cpp_callbacks(ts_cpp::get_message_type_support_handle<CppResponse>());
}

// The type handles samples as `void *`, so the cast back to the record type happens here. Memory
// from `__create` has to go back through the matching `__destroy`, which also releases what the
// record owns.
velmora_road::SampleLifecycle c_request_lifecycle()
{
  return {
    []() -> void * {return velmora__srv__GetVisualTopics_Request__create();},
    [](void * record) {
      velmora__srv__GetVisualTopics_Request__destroy(static_cast<CRequest *>(record));
    }};
}

velmora_road::SampleLifecycle c_response_lifecycle()
{
  return {
    []() -> void * {return velmora__srv__GetVisualTopics_Response__create();},
    [](void * record) {
      velmora__srv__GetVisualTopics_Response__destroy(static_cast<CResponse *>(record));
    }};
}

// A named function with no parameters, so that SideCase can store an instantiation as a plain
// function pointer beside the C lifecycles.
template<typename Message>
velmora_road::SampleLifecycle cpp_lifecycle()
{
  return velmora_road::cpp_sample_lifecycle<Message>();
}

// A sample made and freed by the type itself, as Fast DDS makes them.
using Sample = std::unique_ptr<void, std::function<void(void *)>>;

// The deleter keeps a reference to `type`, so the type must outlive each sample made from it.
Sample create_sample(CallbacksType & type)
{
  return Sample(type.createData(), [&type](void * data) {type.deleteData(data);});
}

// Expects a freshly created record: the sequence init overwrites the list without releasing
// earlier contents. A failed ASSERT leaves only this function, not the calling test.
void fill(CResponse & record, const Lists & lists)
{
  for (size_t field = 0; field < lists.size(); ++field) {
    rosidl_runtime_c__String__Sequence & list = record.*c_fields[field];
    ASSERT_TRUE(rosidl_runtime_c__String__Sequence__init(&list, lists[field].size()));
    for (size_t i = 0; i < lists[field].size(); ++i) {
      // Copies up to the first NUL, so the test strings must not contain one inside.
      ASSERT_TRUE(rosidl_runtime_c__String__assign(&list.data[i], lists[field][i].c_str()));
    }
  }
}

// Builds each string from its stored size instead of searching for a NUL, so a wrong size on the C
// side shows up in the comparison.
Lists lists_of(const CResponse & record)
{
  Lists lists;
  for (size_t field = 0; field < lists.size(); ++field) {
    const rosidl_runtime_c__String__Sequence & list = record.*c_fields[field];
    for (size_t i = 0; i < list.size; ++i) {
      lists[field].emplace_back(list.data[i].data, list.data[i].size);
    }
  }
  return lists;
}

// Assignment replaces the old contents, so unlike the C overload this one may be used on an object
// that is already filled.
void fill(CppResponse & object, const Lists & lists)
{
  for (size_t field = 0; field < lists.size(); ++field) {
    object.*cpp_fields[field] = lists[field];
  }
}

Lists lists_of(const CppResponse & object)
{
  Lists lists;
  for (size_t field = 0; field < lists.size(); ++field) {
    lists[field] = object.*cpp_fields[field];
  }
  return lists;
}

// A payload as Fast DDS would allocate it from the size provider, pre-filled with a
// marker so that writes past `length` show.
std::unique_ptr<SerializedPayload_t> payload_for(CallbacksType & type, void * sample)
{
  // The provider is a callable bound to this sample; the second pair of parentheses runs it. The
  // answer depends on the contents, so the sample must be filled before this call.
  const uint32_t size = type.getSerializedSizeProvider(sample)();
  auto payload = std::make_unique<SerializedPayload_t>(size);
  std::memset(payload->data, 0xAA, size);
  return payload;
}

// Keeps the C serializer's failure texts out of the test log while it lives.
class StderrMuted
{
public:
  // Works on the file descriptor rather than on a stream object, so output written by C code is
  // caught too. The original descriptor is duplicated in the initialiser, before dup2 replaces it.
  StderrMuted()
  : saved_(dup(STDERR_FILENO))
  {
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDERR_FILENO);
    // Descriptor 2 now refers to /dev/null by itself, so this extra one can go.
    close(null);
  }
  ~StderrMuted()
  {
    // Puts the original back before closing the saved duplicate; the other order would leave
    // nothing to restore from.
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  // A copy would restore and close the same saved descriptor a second time.
  StderrMuted(const StderrMuted &) = delete;
  StderrMuted & operator=(const StderrMuted &) = delete;

private:
  int saved_;
};

// Takes `length` octets, not `max_size`, so unused room in the buffer doesn't enter a comparison.
std::vector<uint8_t> octets(const SerializedPayload_t & payload)
{
  return std::vector<uint8_t>(payload.data, payload.data + payload.length);
}

// Table rows print and name their tests by their description; gtest would otherwise
// dump their bytes, padding included.
template<typename Case>
auto operator<<(std::ostream & out, const Case & row) -> decltype(row.description, out)
{
  // The trailing return type removes this overload for types without a `description`, so other
  // streamed values are unaffected.
  return out << row.description;
}

// gtest accepts only letters, digits and underscores in these names and needs them unique within a
// suite, which limits the descriptions of the tables using it.
template<typename Case>
std::string case_name(const ::testing::TestParamInfo<Case> & info)
{
  return info.param.description;
}

// --- Type properties -----------------------------------------------------------------

struct TypeCase
{
  const char * description;
  // A function pointer, so the handle lookup runs inside the test and not while the table is
  // built.
  const message_type_support_callbacks_t & (*callbacks)();
  const char * name;
  uint32_t type_size;
  bool bounded;
};

class CallbacksTypeProperties : public ::testing::TestWithParam<TypeCase> {};

// Request: 4 + 1 octets rounded to 8, a plain type; response: 4 + 16 octets of empty
// lists, unbounded.
INSTANTIATE_TEST_SUITE_P(
  BothSides, CallbacksTypeProperties, ::testing::Values(
    TypeCase{"c_request", c_request_callbacks,
      "velmora::srv::dds_::GetVisualTopics_Request_", 8, true},
    TypeCase{"c_response", c_response_callbacks,
      "velmora::srv::dds_::GetVisualTopics_Response_", 20, false},
    TypeCase{"cpp_request", cpp_request_callbacks,
      "velmora::srv::dds_::GetVisualTopics_Request_", 8, true},
    TypeCase{"cpp_response", cpp_response_callbacks,
      "velmora::srv::dds_::GetVisualTopics_Response_", 20, false}),
  case_name<TypeCase>);

TEST_P(CallbacksTypeProperties, NameSizeAndBoundsComeFromTheCallbacks)
{
  // The C++ response lifecycle serves all four rows, because this test never creates a sample.
  CallbacksType type(GetParam().callbacks(), cpp_lifecycle<CppResponse>());
  EXPECT_STREQ(type.getName(), GetParam().name);
  EXPECT_EQ(type.m_typeSize, GetParam().type_size);
  EXPECT_EQ(type.is_bounded(), GetParam().bounded);
  // Expected false in every row, the bounded requests included.
  EXPECT_FALSE(type.is_plain());
  EXPECT_FALSE(type.m_isGetKeyDefined);
  eprosima::fastrtps::rtps::InstanceHandle_t handle;
  // Without a key there is no instance handle to compute, so the answer must be false.
  EXPECT_FALSE(type.getKey(nullptr, &handle, false));
}

// --- Responses across the two sides ----------------------------------------------------

struct ResponseCase
{
  const char * description;
  Lists lists;
};

// Deals the topics out in turn, 250 to each list: `/camera_0`, `/camera_4` and so on go to the
// first, `/camera_1`, `/camera_5` to the second.
Lists many_topics()
{
  Lists lists;
  for (int i = 0; i < 1000; ++i) {
    lists[i % 4].push_back("/camera_" + std::to_string(i) + "/depth/image_raw");
  }
  return lists;
}

// Writes `lists` from a sample of `from`, sized by its size provider, and reads the
// payload into a sample of `to`.
template<typename Written, typename Read>
Lists across(CallbacksType & from, CallbacksType & to, const Lists & lists)
{
  // `Written` and `Read` must be the message types behind `from` and `to`, since the samples are
  // cast from `void *` unchecked. The checks here are EXPECT because an ASSERT can't be used in a
  // function that returns a value.
  Sample sent = create_sample(from);
  fill(*static_cast<Written *>(sent.get()), lists);
  auto payload = payload_for(from, sent.get());
  EXPECT_TRUE(from.serialize(sent.get(), payload.get()));
  // The provider's answer has to be the exact length, not just an upper bound.
  EXPECT_EQ(payload->length, from.getSerializedSizeProvider(sent.get())());
  Sample received = create_sample(to);
  EXPECT_TRUE(to.deserialize(payload.get(), received.get()));
  return lists_of(*static_cast<Read *>(received.get()));
}

class ResponseAcrossSides : public ::testing::TestWithParam<ResponseCase>
{
protected:
  // Fills the fixture's own samples, which the octet comparison and the short payload test use;
  // `across` creates its own.
  void SetUp() override
  {
    fill(*static_cast<CResponse *>(record_.get()), GetParam().lists);
    fill(*static_cast<CppResponse *>(object_.get()), GetParam().lists);
  }

  // The types are declared before the samples on purpose: members are destroyed in reverse order,
  // and each sample's deleter still calls its type.
  CallbacksType c_type_{c_response_callbacks(), c_response_lifecycle()};
  CallbacksType cpp_type_{cpp_response_callbacks(), cpp_lifecycle<CppResponse>()};
  // The case's lists in a C record and in a C++ object.
  Sample record_ = create_sample(c_type_);
  Sample object_ = create_sample(cpp_type_);
};

// CDR writes a string as a 4-octet length that counts the NUL, then the characters and the NUL. So
// "a" takes 4 + 2 octets, and a following length needs 2 octets of padding.
INSTANTIATE_TEST_SUITE_P(
  Contents, ResponseAcrossSides, ::testing::Values(
    ResponseCase{"empty", {}},
    ResponseCase{"road_answer", {{
      {"/front/depth/image_raw", "/rear/depth/image_raw"}, {"/front/color/image_raw"},
      {"/front/color/camera_info", "/front/depth/camera_info"}, {"/front/depth/points"}}}},
    // Odd lengths move every following count off the 4-octet grain.
    ResponseCase{"empty_and_odd_strings", {{{"", "a"}, {"ab", ""}, {"abc"}, {""}}}},
    ResponseCase{"utf8", {{
      {"/kamera/tiefe/\xc3\xa4"}, {}, {"/\xe3\x82\xab\xe3\x83\xa1\xe3\x83\xa9"}, {}}}},
    // Far beyond m_typeSize: the payload follows the size provider, not the bound.
    ResponseCase{"thousand_topics", many_topics()}),
  case_name<ResponseCase>);

TEST_P(ResponseAcrossSides, CRecordReachesTheCppObject)
{
  const Lists & lists = GetParam().lists;
  // The extra parentheses keep the comma between the template arguments from splitting the macro's
  // arguments.
  EXPECT_EQ((across<CResponse, CppResponse>(c_type_, cpp_type_, lists)), lists);
}

// The opposite direction needs its own test, since each side has a separate writer and reader.
TEST_P(ResponseAcrossSides, CppObjectReachesTheCRecord)
{
  const Lists & lists = GetParam().lists;
  EXPECT_EQ((across<CppResponse, CResponse>(cpp_type_, c_type_, lists)), lists);
}

// Stricter than the round trips, which would also pass if the sides padded differently but read
// each other's form. Both buffers start with the same marker, so padding that a writer merely
// skips compares equal.
TEST_P(ResponseAcrossSides, BothSidesWriteTheSameOctets)
{
  auto c_payload = payload_for(c_type_, record_.get());
  auto cpp_payload = payload_for(cpp_type_, object_.get());
  ASSERT_TRUE(c_type_.serialize(record_.get(), c_payload.get()));
  ASSERT_TRUE(cpp_type_.serialize(object_.get(), cpp_payload.get()));
  EXPECT_EQ(octets(*c_payload), octets(*cpp_payload));
}

// A payload one octet short of the size provider's answer is refused, not overrun.
TEST_P(ResponseAcrossSides, PayloadOneOctetShortIsRefusedOnBothSides)
{
  // Raw pointers only: the fixture keeps ownership of the types and samples.
  const auto sides = {
    std::make_pair(&c_type_, record_.get()), std::make_pair(&cpp_type_, object_.get())};
  for (auto side : sides) {
    auto payload = payload_for(*side.first, side.second);
    const uint32_t room = payload->max_size;
    // Only the declared room shrinks, the allocation doesn't, so the octet beyond the limit can
    // still be inspected. For the empty case room is 20: the limit becomes 19, and `data[19]` must
    // keep its marker.
    payload->max_size = room - 1;
    EXPECT_FALSE(side.first->serialize(side.second, payload.get()));
    EXPECT_EQ(payload->data[room - 1], 0xAA);
    // Makes the payload describe its real allocation again before it is destroyed.
    payload->max_size = room;
  }
}

// --- Requests ---------------------------------------------------------------------------

class RequestAcrossSides : public ::testing::TestWithParam<bool>
{
protected:
  // Callbacks and lifecycle of one type must name the same message and side, because a sample made
  // by one is read and written by the other.
  CallbacksType c_type_{c_request_callbacks(), c_request_lifecycle()};
  CallbacksType cpp_type_{cpp_request_callbacks(), cpp_lifecycle<CppRequest>()};
};

// Runs with false and true, so a reader that yields a constant can't pass both.
INSTANTIATE_TEST_SUITE_P(Refresh, RequestAcrossSides, ::testing::Bool());

TEST_P(RequestAcrossSides, CRecordReachesTheCppObjectAndBack)
{
  Sample record = create_sample(c_type_);
  static_cast<CRequest *>(record.get())->refresh = GetParam();
  auto payload = payload_for(c_type_, record.get());
  ASSERT_TRUE(c_type_.serialize(record.get(), payload.get()));
  // The encapsulation (CDR, little endian) and the one octet of refresh.
  const std::vector<uint8_t> expected{0x00, 0x01, 0x00, 0x00, static_cast<uint8_t>(GetParam())};
  // The length is 5 here although the type's size is 8: the latter is a rounded bound, while the
  // payload ends after its last written octet.
  EXPECT_EQ(octets(*payload), expected);
  EXPECT_EQ(payload->encapsulation, CDR_LE);

  Sample object = create_sample(cpp_type_);
  // Starts from the opposite value, so that a deserialize which leaves the field alone is noticed.
  static_cast<CppRequest *>(object.get())->refresh = !GetParam();
  ASSERT_TRUE(cpp_type_.deserialize(payload.get(), object.get()));
  EXPECT_EQ(static_cast<CppRequest *>(object.get())->refresh, GetParam());

  auto back = payload_for(cpp_type_, object.get());
  ASSERT_TRUE(cpp_type_.serialize(object.get(), back.get()));
  // Inverted for the same reason before the way back.
  static_cast<CRequest *>(record.get())->refresh = !GetParam();
  ASSERT_TRUE(c_type_.deserialize(back.get(), record.get()));
  EXPECT_EQ(static_cast<CRequest *>(record.get())->refresh, GetParam());
}

// --- Octets from the wire ------------------------------------------------------------------

// Another DDS may write big-endian: the encapsulation, not our default, decides.
TEST(CallbacksTypeWire, BigEndianPayloadIsReadByBothSides)
{
  CppResponse sent;
  fill(sent, Lists{{{"/front/depth/image_raw"}, {}, {"/a", "/bc"}, {}}});
  SerializedPayload_t payload(256);
  // Wraps the payload's memory without owning it, so what Cdr writes lands directly in `payload`.
  eprosima::fastcdr::FastBuffer buffer(reinterpret_cast<char *>(payload.data), payload.max_size);
  eprosima::fastcdr::Cdr cdr(
    buffer, eprosima::fastcdr::Cdr::BIG_ENDIANNESS, eprosima::fastcdr::Cdr::DDS_CDR);
  // Must come before the fields, because the header leads the payload. The fields then follow in
  // declaration order: CDR carries no names, so a reader can only go by position.
  cdr.serialize_encapsulation();
  cdr << sent.depth_image_topics << sent.rgb_image_topics << sent.camera_info_topics <<
    sent.point_cloud_topics;
  // Cdr knows nothing of the payload object, so the written length has to be carried over by hand.
  payload.length = static_cast<uint32_t>(cdr.getSerializedDataLength());
  // Confirms that the header really announces big endian; otherwise the reads below would prove
  // nothing about byte order.
  ASSERT_EQ(payload.data[1], 0x00);

  CallbacksType c_type(c_response_callbacks(), c_response_lifecycle());
  Sample record = create_sample(c_type);
  ASSERT_TRUE(c_type.deserialize(&payload, record.get()));
  EXPECT_EQ(lists_of(*static_cast<CResponse *>(record.get())), lists_of(sent));

  CallbacksType cpp_type(cpp_response_callbacks(), cpp_lifecycle<CppResponse>());
  // Reads the same payload a second time, now into the C++ side.
  Sample object = create_sample(cpp_type);
  ASSERT_TRUE(cpp_type.deserialize(&payload, object.get()));
  EXPECT_EQ(lists_of(*static_cast<CppResponse *>(object.get())), lists_of(sent));
}

// One side's way to its callbacks and its samples. Both pointers in a row must belong to the same
// message, here the response.
struct SideCase
{
  const char * description;
  const message_type_support_callbacks_t & (*callbacks)();
  velmora_road::SampleLifecycle (*lifecycle)();
};

class PayloadFromTheWire : public ::testing::TestWithParam<SideCase> {};

INSTANTIATE_TEST_SUITE_P(
  BothSides, PayloadFromTheWire, ::testing::Values(
    SideCase{"c", c_response_callbacks, c_response_lifecycle},
    SideCase{"cpp", cpp_response_callbacks, cpp_lifecycle<CppResponse>}),
  case_name<SideCase>);

// Every cut short of the whole payload fails cleanly; no exception reaches Fast DDS.
TEST_P(PayloadFromTheWire, EveryCutFails)
{
  CppResponse sent;
  // The last list ends with an empty string, so the final octet of the payload is just that
  // string's NUL. Even the longest cut therefore removes something the reader has to miss.
  fill(sent, Lists{{{"/front/depth/image_raw"}, {"/x"}, {}, {"/front/depth/points", ""}}});
  // The C++ side writes for both parameters, while the reader changes with the parameter. The
  // stack object is passed directly, as serializing doesn't need a sample made by the type.
  CallbacksType writer(cpp_response_callbacks(), cpp_lifecycle<CppResponse>());
  auto payload = payload_for(writer, &sent);
  ASSERT_TRUE(writer.serialize(&sent, payload.get()));
  const uint32_t whole = payload->length;

  CallbacksType reader(GetParam().callbacks(), GetParam().lifecycle());
  {
    const StderrMuted muted;  // the C side names some refusals there
    for (uint32_t cut = 0; cut < whole; ++cut) {
      // A new sample for each cut, so that fields filled by an earlier partial read can't
      // influence the next one.
      Sample sample = create_sample(reader);
      // Only the length shrinks; the remaining octets stay intact in the buffer, so a reader that
      // ignored `length` would succeed and be caught. Cuts 0 to 3 don't even hold the full
      // encapsulation header.
      payload->length = cut;
      EXPECT_FALSE(reader.deserialize(payload.get(), sample.get())) << "cut at " << cut;
    }
  }
  // The same payload at full length must be readable, which shows that the cuts caused the
  // failures. The muting has ended by now, so messages from here reach the log.
  payload->length = whole;
  Sample sample = create_sample(reader);
  EXPECT_TRUE(reader.deserialize(payload.get(), sample.get()));
}

// Only plain CDR, in either byte order, is read; anything else is refused by both sides.
TEST_P(PayloadFromTheWire, OnlyPlainCdrEncapsulationIsRead)
{
  static const struct
  {
    const char * description;
    uint8_t octets[2];
    // The result expected from deserialize.
    bool read;
  } encapsulations[] = {
    {"plain CDR, little endian", {0x00, 0x01}, true},
    {"plain CDR, big endian", {0x00, 0x00}, true},
    {"non-zero first octet", {0x7f, 0x01}, false},
    {"parameter list, big endian", {0x00, 0x02}, false},
    {"parameter list, little endian", {0x00, 0x03}, false},
    {"XCDR2", {0x00, 0x07}, false},
  };
  CallbacksType reader(GetParam().callbacks(), GetParam().lifecycle());
  for (const auto & encapsulation : encapsulations) {
    SCOPED_TRACE(encapsulation.description);
    SerializedPayload_t payload(20);  // zeroed: four empty lists after the header
    // Replaces only the first two octets of the header and leaves the other two zero. Zero counts
    // read the same in either byte order, so the body suits both accepted rows.
    std::memcpy(payload.data, encapsulation.octets, sizeof(encapsulation.octets));
    // The constructor sets the capacity but not the used length.
    payload.length = payload.max_size;
    Sample sample = create_sample(reader);
    EXPECT_EQ(reader.deserialize(&payload, sample.get()), encapsulation.read);
  }
}

// --- Reaching the callbacks --------------------------------------------------------------

TEST(CdrCallbacks, OnlyTheAskedTypeSupportIsGiven)
{
  const rosidl_message_type_support_t * c_handle = VELMORA_C_HANDLE(GetVisualTopics_Request);
  EXPECT_STREQ(c_callbacks(c_handle).message_name_, "GetVisualTopics_Request");
  // A valid handle asked for the other side's identifier must throw, rather than hand out
  // callbacks that would treat a C record as a C++ object.
  EXPECT_THROW(cpp_callbacks(c_handle), std::runtime_error);
  EXPECT_THROW(c_callbacks(nullptr), std::runtime_error);
}

// Looks at samples straight after createData, before anything fills them. The readers and `fill`
// count on such a start: an uninitialised sequence would have an arbitrary size and pointer.
TEST(CdrCallbacks, SampleLifecyclesMakeInitialisedSamples)
{
  CallbacksType c_type(c_response_callbacks(), c_response_lifecycle());
  Sample record = create_sample(c_type);
  ASSERT_NE(record, nullptr);
  // `Lists{}` is four empty vectors, so each sequence in the record must have size zero.
  EXPECT_EQ(lists_of(*static_cast<CResponse *>(record.get())), Lists{});
  CallbacksType cpp_type(cpp_request_callbacks(), cpp_lifecycle<CppRequest>());
  Sample object = create_sample(cpp_type);
  ASSERT_NE(object, nullptr);
  // A bool left uninitialised could hold anything; a new request must start with refresh off.
  EXPECT_FALSE(static_cast<CppRequest *>(object.get())->refresh);
}

}  // namespace
