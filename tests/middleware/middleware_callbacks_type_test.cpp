// Copyright 2026 velmora maintainers
//
// Licensed under the Apache License, Version 2.0 (the "License");
// you may not use this file except in compliance with the License.
// You may obtain a copy of the License at
//
//     http://www.apache.org/licenses/LICENSE-2.0
//
// Unless required by applicable law or agreed to in writing, software
// distributed under the License is distributed on an "AS IS" BASIS,
// WITHOUT WARRANTIES OR CONDITIONS OF ANY KIND, either express or implied.
// See the License for the specific language governing permissions and
// limitations under the License.

// The Fast DDS data type over the CDR callbacks, without the network: payloads written
// by one side's type are read by the other's, as a C client and a C++ server see them.
// The payloads' contents after the encapsulation are checked against the type supports'
// own octets in the wire test; here the two sides check each other.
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
#include "response_lists.hpp"
#include "rosidl_runtime_c/string_functions.h"
#include "rosidl_typesupport_fastrtps_c/identifier.h"
#include "rosidl_typesupport_fastrtps_cpp/identifier.hpp"
#include "velmora/srv/detail/get_visual_topics__rosidl_typesupport_fastrtps_c.h"
#include "velmora/srv/detail/get_visual_topics__rosidl_typesupport_fastrtps_cpp.hpp"
#include "velmora/srv/get_visual_topics.h"
#include "velmora/srv/get_visual_topics.hpp"
#include "velmora/srv/get_visual_topics__rosidl_typesupport_c.h"

namespace
{

using eprosima::fastrtps::rtps::SerializedPayload_t;
using velmora_fastdds::CallbacksType;
using CRequest = velmora__srv__GetVisualTopics_Request;
using CResponse = velmora__srv__GetVisualTopics_Response;
using CppRequest = velmora::srv::GetVisualTopics_Request;
using CppResponse = velmora::srv::GetVisualTopics_Response;
using velmora_test::Lists;
using velmora_test::fill;
using velmora_test::lists_of;


namespace ts_cpp = rosidl_typesupport_fastrtps_cpp;

// The callbacks tables reached through the handles, as the middleware reaches them.
const message_type_support_callbacks_t & callbacks_behind(
  const rosidl_message_type_support_t * handle)
{
  const message_type_support_callbacks_t * callbacks = velmora_fastdds::cdr_callbacks(handle);
  if (callbacks == nullptr) {
    throw std::runtime_error("no CDR callbacks behind the handle");
  }
  return *callbacks;
}

#define VELMORA_C_HANDLE(Message) \
  rosidl_typesupport_fastrtps_c__get_message_type_support_handle__velmora__srv__ ## Message()

const message_type_support_callbacks_t & c_request_callbacks()
{
  return callbacks_behind(VELMORA_C_HANDLE(GetVisualTopics_Request));
}

const message_type_support_callbacks_t & c_response_callbacks()
{
  return callbacks_behind(VELMORA_C_HANDLE(GetVisualTopics_Response));
}

const message_type_support_callbacks_t & cpp_request_callbacks()
{
  return callbacks_behind(ts_cpp::get_message_type_support_handle<CppRequest>());
}

const message_type_support_callbacks_t & cpp_response_callbacks()
{
  return callbacks_behind(ts_cpp::get_message_type_support_handle<CppResponse>());
}

// How one side makes and frees its messages: C records, or C++ objects.
struct Lifecycle
{
  void * (* create)();
  void (* destroy)(void * message);
};

Lifecycle c_request_lifecycle()
{
  return {
    []() -> void * {return velmora__srv__GetVisualTopics_Request__create();},
    [](void * record) {
      velmora__srv__GetVisualTopics_Request__destroy(static_cast<CRequest *>(record));
    }};
}

Lifecycle c_response_lifecycle()
{
  return {
    []() -> void * {return velmora__srv__GetVisualTopics_Response__create();},
    [](void * record) {
      velmora__srv__GetVisualTopics_Response__destroy(static_cast<CResponse *>(record));
    }};
}

template<typename Message>
Lifecycle cpp_lifecycle()
{
  return Lifecycle{
    []() -> void * {return std::make_unique<Message>().release();},
    [](void * object) {std::unique_ptr<Message> owned(static_cast<Message *>(object));}};
}

// One side's type, with the way that side makes its messages.
struct Side
{
  Side(const message_type_support_callbacks_t & callbacks, Lifecycle made)
  : type(callbacks), lifecycle(made) {}

  CallbacksType type;
  Lifecycle lifecycle;
};

// A message of one side, in the sample that the middleware hands the type.
class Message
{
public:
  explicit Message(const Side & side)
  : owned_(side.lifecycle.create(), side.lifecycle.destroy)
  {
    sample_.message = owned_.get();
  }

  void * get() const {return owned_.get();}
  void * data() {return &sample_;}

private:
  std::unique_ptr<void, void (*)(void *)> owned_;
  velmora_fastdds::Sample sample_;
};

// A payload as Fast DDS would allocate it from the size provider, pre-filled with a
// marker so that writes past `length` show.
std::unique_ptr<SerializedPayload_t> payload_for(CallbacksType & type, void * data)
{
  const uint32_t size = type.getSerializedSizeProvider(data)();
  auto payload = std::make_unique<SerializedPayload_t>(size);
  std::memset(payload->data, 0xAA, size);
  return payload;
}

// Keeps the C serializer's failure texts out of the test log while it lives.
class StderrMuted
{
public:
  StderrMuted()
  : saved_(dup(STDERR_FILENO))
  {
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDERR_FILENO);
    close(null);
  }
  ~StderrMuted()
  {
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  StderrMuted(const StderrMuted &) = delete;
  StderrMuted & operator=(const StderrMuted &) = delete;

private:
  int saved_;
};

std::vector<uint8_t> octets(const SerializedPayload_t & payload)
{
  return std::vector<uint8_t>(payload.data, payload.data + payload.length);
}

// Table rows print and name their tests by their description; gtest would otherwise
// dump their bytes, padding included.
template<typename Case>
auto operator<<(std::ostream & out, const Case & row) -> decltype(row.description, out)
{
  return out << row.description;
}

template<typename Case>
std::string case_name(const ::testing::TestParamInfo<Case> & info)
{
  return info.param.description;
}

// --- Type properties -----------------------------------------------------------------

struct TypeCase
{
  const char * description;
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
  CallbacksType type(GetParam().callbacks());
  EXPECT_STREQ(type.getName(), GetParam().name);
  EXPECT_EQ(type.m_typeSize, GetParam().type_size);
  EXPECT_EQ(type.is_bounded(), GetParam().bounded);
  EXPECT_FALSE(type.is_plain());
  EXPECT_FALSE(type.m_isGetKeyDefined);
  eprosima::fastrtps::rtps::InstanceHandle_t handle;
  EXPECT_FALSE(type.getKey(nullptr, &handle, false));
}

// --- Responses across the two sides ----------------------------------------------------

struct ResponseCase
{
  const char * description;
  Lists lists;
};

// Writes `lists` from a message of `from`, sized by its size provider, and reads the
// payload into a message of `to`.
template<typename Written, typename Read>
Lists across(Side & from, Side & to, const Lists & lists)
{
  Message sent(from);
  fill(*static_cast<Written *>(sent.get()), lists);
  auto payload = payload_for(from.type, sent.data());
  EXPECT_TRUE(from.type.serialize(sent.data(), payload.get()));
  EXPECT_EQ(payload->length, from.type.getSerializedSizeProvider(sent.data())());
  Message received(to);
  EXPECT_TRUE(to.type.deserialize(payload.get(), received.data()));
  return lists_of(*static_cast<Read *>(received.get()));
}

class ResponseAcrossSides : public ::testing::TestWithParam<ResponseCase>
{
protected:
  void SetUp() override
  {
    fill(*static_cast<CResponse *>(record_.get()), GetParam().lists);
    fill(*static_cast<CppResponse *>(object_.get()), GetParam().lists);
  }

  Side c_side_{c_response_callbacks(), c_response_lifecycle()};
  Side cpp_side_{cpp_response_callbacks(), cpp_lifecycle<CppResponse>()};
  // The case's lists in a C record and in a C++ object.
  Message record_{c_side_};
  Message object_{cpp_side_};
};

INSTANTIATE_TEST_SUITE_P(
  Contents, ResponseAcrossSides, ::testing::Values(
    ResponseCase{"empty", {}},
    ResponseCase{"cameras", {{
        {"/front/depth/image_raw", "/rear/depth/image_raw"}, {"/front/color/image_raw"},
        {"/front/color/camera_info", "/front/depth/camera_info"}, {"/front/depth/points"}}}},
    // Odd lengths move every following count off the 4-octet grain.
    ResponseCase{"empty_and_odd_strings", {{{"", "a"}, {"ab", ""}, {"abc"}, {""}}}},
    ResponseCase{"utf8", {{
        {"/kamera/tiefe/\xc3\xa4"}, {}, {"/\xe3\x82\xab\xe3\x83\xa1\xe3\x83\xa9"}, {}}}},
    // Far beyond m_typeSize: the payload follows the size provider, not the bound.
    ResponseCase{"thousand_topics", velmora_test::many_names(1000)}),
  case_name<ResponseCase>);

TEST_P(ResponseAcrossSides, CRecordReachesTheCppObject)
{
  const Lists & lists = GetParam().lists;
  EXPECT_EQ((across<CResponse, CppResponse>(c_side_, cpp_side_, lists)), lists);
}

TEST_P(ResponseAcrossSides, CppObjectReachesTheCRecord)
{
  const Lists & lists = GetParam().lists;
  EXPECT_EQ((across<CppResponse, CResponse>(cpp_side_, c_side_, lists)), lists);
}

TEST_P(ResponseAcrossSides, BothSidesWriteTheSameOctets)
{
  auto c_payload = payload_for(c_side_.type, record_.data());
  auto cpp_payload = payload_for(cpp_side_.type, object_.data());
  ASSERT_TRUE(c_side_.type.serialize(record_.data(), c_payload.get()));
  ASSERT_TRUE(cpp_side_.type.serialize(object_.data(), cpp_payload.get()));
  EXPECT_EQ(octets(*c_payload), octets(*cpp_payload));
}

// A payload one octet short of the size provider's answer is refused, not overrun.
TEST_P(ResponseAcrossSides, PayloadOneOctetShortIsRefusedOnBothSides)
{
  const auto sides = {
    std::make_pair(&c_side_, &record_), std::make_pair(&cpp_side_, &object_)};
  for (auto side : sides) {
    auto payload = payload_for(side.first->type, side.second->data());
    const uint32_t room = payload->max_size;
    payload->max_size = room - 1;
    EXPECT_FALSE(side.first->type.serialize(side.second->data(), payload.get()));
    EXPECT_EQ(payload->data[room - 1], 0xAA);
    payload->max_size = room;
  }
}

// A sample without a message travels as its octets, both ways: what a reader takes that
// way reads into either side's message, and a writer sends it back unchanged.
TEST_P(ResponseAcrossSides, OctetsTravelUnreadAndReadLater)
{
  auto written = payload_for(cpp_side_.type, object_.data());
  ASSERT_TRUE(cpp_side_.type.serialize(object_.data(), written.get()));

  std::unique_ptr<void, std::function<void(void *)>> taken(
    c_side_.type.createData(), [this](void * data) {c_side_.type.deleteData(data);});
  ASSERT_TRUE(c_side_.type.deserialize(written.get(), taken.get()));
  const auto & sample = *static_cast<velmora_fastdds::Sample *>(taken.get());
  EXPECT_EQ(sample.message, nullptr);
  EXPECT_EQ(sample.octets, octets(*written));

  Message record(c_side_);
  ASSERT_TRUE(
    velmora_fastdds::read_payload(
      c_response_callbacks(), sample.octets.data(), sample.octets.size(), record.get()));
  EXPECT_EQ(lists_of(*static_cast<CResponse *>(record.get())), GetParam().lists);

  EXPECT_EQ(c_side_.type.getSerializedSizeProvider(taken.get())(), written->length);
  SerializedPayload_t again(written->length);
  ASSERT_TRUE(c_side_.type.serialize(taken.get(), &again));
  EXPECT_EQ(octets(again), octets(*written));
}

// A participant registers one type per name: a C record written through the C++ side's
// type, with its own callbacks in the sample, gives the same octets.
TEST_P(ResponseAcrossSides, SampleCallbacksOverrideTheType)
{
  velmora_fastdds::Sample sample{record_.get(), &c_response_callbacks(), {}};
  auto c_payload = payload_for(cpp_side_.type, &sample);
  ASSERT_TRUE(cpp_side_.type.serialize(&sample, c_payload.get()));
  auto cpp_payload = payload_for(cpp_side_.type, object_.data());
  ASSERT_TRUE(cpp_side_.type.serialize(object_.data(), cpp_payload.get()));
  EXPECT_EQ(octets(*c_payload), octets(*cpp_payload));

  Message read_back(c_side_);
  velmora_fastdds::Sample into{read_back.get(), &c_response_callbacks(), {}};
  ASSERT_TRUE(cpp_side_.type.deserialize(cpp_payload.get(), &into));
  EXPECT_EQ(lists_of(*static_cast<CResponse *>(read_back.get())), GetParam().lists);
}

// --- Requests ---------------------------------------------------------------------------

class RequestAcrossSides : public ::testing::TestWithParam<bool>
{
protected:
  Side c_side_{c_request_callbacks(), c_request_lifecycle()};
  Side cpp_side_{cpp_request_callbacks(), cpp_lifecycle<CppRequest>()};
};

INSTANTIATE_TEST_SUITE_P(Refresh, RequestAcrossSides, ::testing::Bool());

TEST_P(RequestAcrossSides, CRecordReachesTheCppObjectAndBack)
{
  Message record(c_side_);
  static_cast<CRequest *>(record.get())->refresh = GetParam();
  auto payload = payload_for(c_side_.type, record.data());
  ASSERT_TRUE(c_side_.type.serialize(record.data(), payload.get()));
  // The encapsulation (CDR, little endian) and the one octet of refresh.
  const std::vector<uint8_t> expected{0x00, 0x01, 0x00, 0x00, static_cast<uint8_t>(GetParam())};
  EXPECT_EQ(octets(*payload), expected);
  EXPECT_EQ(payload->encapsulation, CDR_LE);

  Message object(cpp_side_);
  static_cast<CppRequest *>(object.get())->refresh = !GetParam();
  ASSERT_TRUE(cpp_side_.type.deserialize(payload.get(), object.data()));
  EXPECT_EQ(static_cast<CppRequest *>(object.get())->refresh, GetParam());

  auto back = payload_for(cpp_side_.type, object.data());
  ASSERT_TRUE(cpp_side_.type.serialize(object.data(), back.get()));
  static_cast<CRequest *>(record.get())->refresh = !GetParam();
  ASSERT_TRUE(c_side_.type.deserialize(back.get(), record.data()));
  EXPECT_EQ(static_cast<CRequest *>(record.get())->refresh, GetParam());
}

// --- Octets from the wire ------------------------------------------------------------------

// Another DDS may write big-endian: the encapsulation, not our default, decides.
TEST(CallbacksTypeWire, BigEndianPayloadIsReadByBothSides)
{
  CppResponse sent;
  fill(sent, Lists{{{"/front/depth/image_raw"}, {}, {"/a", "/bc"}, {}}});
  SerializedPayload_t payload(256);
  eprosima::fastcdr::FastBuffer buffer(reinterpret_cast<char *>(payload.data), payload.max_size);
  eprosima::fastcdr::Cdr cdr(
    buffer, eprosima::fastcdr::Cdr::BIG_ENDIANNESS, eprosima::fastcdr::Cdr::DDS_CDR);
  cdr.serialize_encapsulation();
  cdr << sent.depth_image_topics << sent.rgb_image_topics << sent.camera_info_topics <<
    sent.point_cloud_topics;
  payload.length = static_cast<uint32_t>(cdr.getSerializedDataLength());
  ASSERT_EQ(payload.data[1], 0x00);

  Side c_side(c_response_callbacks(), c_response_lifecycle());
  Message record(c_side);
  ASSERT_TRUE(c_side.type.deserialize(&payload, record.data()));
  EXPECT_EQ(lists_of(*static_cast<CResponse *>(record.get())), lists_of(sent));

  Side cpp_side(cpp_response_callbacks(), cpp_lifecycle<CppResponse>());
  Message object(cpp_side);
  ASSERT_TRUE(cpp_side.type.deserialize(&payload, object.data()));
  EXPECT_EQ(lists_of(*static_cast<CppResponse *>(object.get())), lists_of(sent));
}

struct SideCase
{
  const char * description;
  const message_type_support_callbacks_t & (*callbacks)();
  Lifecycle (* lifecycle)();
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
  Side writer(cpp_response_callbacks(), cpp_lifecycle<CppResponse>());
  Message sent(writer);
  fill(
    *static_cast<CppResponse *>(sent.get()),
    Lists{{{"/front/depth/image_raw"}, {"/x"}, {}, {"/front/depth/points", ""}}});
  auto payload = payload_for(writer.type, sent.data());
  ASSERT_TRUE(writer.type.serialize(sent.data(), payload.get()));
  const uint32_t whole = payload->length;

  Side reader(GetParam().callbacks(), GetParam().lifecycle());
  {
    const StderrMuted muted;  // the C side names some refusals there
    for (uint32_t cut = 0; cut < whole; ++cut) {
      Message message(reader);
      payload->length = cut;
      EXPECT_FALSE(reader.type.deserialize(payload.get(), message.data())) << "cut at " << cut;
      EXPECT_FALSE(
        velmora_fastdds::read_payload(
          GetParam().callbacks(), payload->data, cut, message.get())) << "cut at " << cut;
    }
  }
  payload->length = whole;
  Message message(reader);
  EXPECT_TRUE(reader.type.deserialize(payload.get(), message.data()));
}

// Only plain CDR, in either byte order, is read; anything else is refused by both sides.
TEST_P(PayloadFromTheWire, OnlyPlainCdrEncapsulationIsRead)
{
  static const struct
  {
    const char * description;
    uint8_t octets[2];
    bool read;
  } encapsulations[] = {
    {"plain CDR, little endian", {0x00, 0x01}, true},
    {"plain CDR, big endian", {0x00, 0x00}, true},
    {"non-zero first octet", {0x7f, 0x01}, false},
    {"parameter list, big endian", {0x00, 0x02}, false},
    {"parameter list, little endian", {0x00, 0x03}, false},
    {"XCDR2", {0x00, 0x07}, false},
  };
  Side reader(GetParam().callbacks(), GetParam().lifecycle());
  for (const auto & encapsulation : encapsulations) {
    SCOPED_TRACE(encapsulation.description);
    SerializedPayload_t payload(20);  // zeroed: four empty lists after the header
    std::memcpy(payload.data, encapsulation.octets, sizeof(encapsulation.octets));
    payload.length = payload.max_size;
    Message message(reader);
    EXPECT_EQ(reader.type.deserialize(&payload, message.data()), encapsulation.read);
  }
}

// --- Reaching the callbacks --------------------------------------------------------------

// The C handle answers for the C type support, the C++ handle for the C++ one, and the
// C dispatcher's handle leads to the C callbacks.
TEST(CdrCallbacks, EachHandleLeadsToItsOwnTable)
{
  const rosidl_message_type_support_t * c_handle = VELMORA_C_HANDLE(GetVisualTopics_Request);
  const rosidl_message_type_support_t * cpp_handle =
    ts_cpp::get_message_type_support_handle<CppRequest>();
  ASSERT_NE(velmora_fastdds::cdr_callbacks(c_handle), nullptr);
  ASSERT_NE(velmora_fastdds::cdr_callbacks(cpp_handle), nullptr);
  EXPECT_EQ(velmora_fastdds::cdr_callbacks(c_handle), c_handle->data);
  EXPECT_EQ(velmora_fastdds::cdr_callbacks(cpp_handle), cpp_handle->data);
  EXPECT_NE(c_handle->data, cpp_handle->data);
  EXPECT_EQ(
    velmora_fastdds::cdr_callbacks(
      rosidl_typesupport_c__get_message_type_support_handle__velmora__srv__GetVisualTopics_Response()),  // NOLINT(whitespace/line_length): a ROS 2 name
    VELMORA_C_HANDLE(GetVisualTopics_Response)->data);
  EXPECT_EQ(velmora_fastdds::cdr_callbacks(nullptr), nullptr);
}

TEST(CdrCallbacks, HandleWithoutCdrSupportGivesNothing)
{
  const rosidl_message_type_support_t introspection_like{
    "rosidl_typesupport_introspection_c", nullptr, get_message_typesupport_handle_function};
  EXPECT_EQ(velmora_fastdds::cdr_callbacks(&introspection_like), nullptr);
}

}  // namespace
