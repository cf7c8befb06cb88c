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

// The walker library over both sides' tables writes, octet for octet, what Fast-CDR's own
// operators and the CDR type support of the same side write for the same content, sizes
// it as that type support does, and reads back what it and they wrote. fini releases
// everything (memcheck).

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "c_side.hpp"
#include "cpp_side.hpp"
#include "fastcdr/Cdr.h"
#include "fastcdr/FastBuffer.h"
#include "rosidl_typesupport_fastrtps_cpp/message_type_support.h"
#include "velmora/srv/detail/get_visual_topics__rosidl_typesupport_fastrtps_c.h"
#include "velmora/srv/detail/get_visual_topics__rosidl_typesupport_fastrtps_cpp.hpp"
#include "velmora/srv/get_visual_topics.hpp"
#include "velmora_introspection_cdr/message_type.hpp"
#include "velmora_names.hpp"
#include "walker.hpp"

namespace
{

namespace icdr = velmora::introspection_cdr;
using Octets = std::vector<uint8_t>;
using Cdr = eprosima::fastcdr::Cdr;

constexpr uint8_t kMarker = 0xAA;

enum class Kind { Request, Response };

// Each side with its CDR type support of the same messages.
struct CFlavour
{
  using Side = CSide;
  using Names = CNames;
  static constexpr MessageGetter kCdrRequest =
    rosidl_typesupport_fastrtps_c__get_message_type_support_handle__velmora__srv__GetVisualTopics_Request;  // NOLINT(whitespace/line_length): a ROS 2 name
  static constexpr MessageGetter kCdrResponse =
    rosidl_typesupport_fastrtps_c__get_message_type_support_handle__velmora__srv__GetVisualTopics_Response;  // NOLINT(whitespace/line_length): a ROS 2 name

  static size_t exact_size(Kind kind, const void * message, size_t start)
  {
    return kind == Kind::Request ?
           get_serialized_size_velmora__srv__GetVisualTopics_Request(message, start) :
           get_serialized_size_velmora__srv__GetVisualTopics_Response(message, start);
  }
};

struct CppFlavour
{
  using Side = CppSide;
  using Names = CppNames;
  static constexpr MessageGetter kCdrRequest =
    rosidl_typesupport_fastrtps_cpp__get_message_type_support_handle__velmora__srv__GetVisualTopics_Request;  // NOLINT(whitespace/line_length): a ROS 2 name
  static constexpr MessageGetter kCdrResponse =
    rosidl_typesupport_fastrtps_cpp__get_message_type_support_handle__velmora__srv__GetVisualTopics_Response;  // NOLINT(whitespace/line_length): a ROS 2 name

  static size_t exact_size(Kind kind, const void * message, size_t start)
  {
    using velmora::srv::GetVisualTopics_Request;
    using velmora::srv::GetVisualTopics_Response;
    using velmora::srv::typesupport_fastrtps_cpp::get_serialized_size;
    if (kind == Kind::Request) {
      return get_serialized_size(*static_cast<const GetVisualTopics_Request *>(message), start);
    }
    return get_serialized_size(*static_cast<const GetVisualTopics_Response *>(message), start);
  }
};

template<typename Flavour>
const rosidl_message_type_support_t * introspection(Kind kind)
{
  return kind == Kind::Request ? Flavour::Names::kRequest() : Flavour::Names::kResponse();
}

template<typename Flavour>
const rosidl_message_type_support_t * cdr_handle(Kind kind)
{
  return kind == Kind::Request ? Flavour::kCdrRequest() : Flavour::kCdrResponse();
}

const message_type_support_callbacks_t & callbacks_of(const rosidl_message_type_support_t * handle)
{
  return *static_cast<const message_type_support_callbacks_t *>(handle->data);
}

// A stream whose message starts `start` octets past the alignment origin.
struct Stream
{
  Cdr::Endianness endianness;
  size_t start;

  icdr::ByteOrder order() const
  {
    return endianness == Cdr::BIG_ENDIANNESS ? icdr::ByteOrder::big : icdr::ByteOrder::little;
  }
};

void PrintTo(const Stream & value, std::ostream * out)
{
  *out <<
    (value.endianness == Cdr::BIG_ENDIANNESS ? "big" : "little") << " endian at " << value.start;
}

// Fast-CDR leaves padding as the buffer held it: zero, as the walker writes it.
template<typename Write>
Octets fastcdr_written(const Stream & stream, Write write)
{
  std::vector<char> buffer(4096, 0);
  eprosima::fastcdr::FastBuffer fast_buffer(buffer.data(), buffer.size());
  Cdr cdr(fast_buffer, stream.endianness, Cdr::DDS_CDR);
  cdr.jump(stream.start);
  write(cdr);
  return Octets(buffer.begin() + stream.start, buffer.begin() + cdr.getSerializedDataLength());
}

template<typename Read>
void fastcdr_read(const Stream & stream, const Octets & octets, Read read)
{
  std::vector<char> buffer(stream.start, static_cast<char>(kMarker));
  buffer.insert(buffer.end(), octets.begin(), octets.end());
  eprosima::fastcdr::FastBuffer fast_buffer(buffer.data(), buffer.size());
  Cdr cdr(fast_buffer, stream.endianness, Cdr::DDS_CDR);
  cdr.jump(stream.start);
  read(cdr);
  EXPECT_EQ(cdr.getSerializedDataLength(), buffer.size()) << "not every octet was read";
}

// Second encoder: Fast-CDR's own operators over the content, in field order.
Octets reference_octets(Kind kind, const Content & content, const Stream & stream)
{
  return fastcdr_written(
    stream, [&](Cdr & cdr) {
      if (kind == Kind::Request) {
        cdr << content.flags.at("refresh");
        return;
      }
      for (const char * field : kResponseFields) {
        cdr << content.lists.at(field);
      }
    });
}

// The walker's octets, into a buffer of marker octets that must stay so around them.
template<typename Flavour, typename Side = typename Flavour::Side>
Octets walker_octets(Kind kind, const Content & content, const Stream & stream)
{
  const icdr::MessageType type(introspection<Flavour>(kind));
  WalkedMessage<Side> message(members_of<Side>(introspection<Flavour>(kind)));
  Walker<Side>::fill(message, content);
  Octets buffer(4096, kMarker);
  icdr::CdrWriter writer(buffer.data(), buffer.size(), stream.order(), stream.start);
  EXPECT_TRUE(type.serialize(message.data(), writer));
  for (size_t i = 0; i < buffer.size(); ++i) {
    if (i < stream.start || i >= writer.position()) {
      EXPECT_EQ(buffer[i], kMarker) << "octet " << i << " lies outside the message";
    }
  }
  return Octets(buffer.begin() + stream.start, buffer.begin() + writer.position());
}

// The same side's CDR type support, over a message that the test walker filled.
template<typename Flavour, typename Side = typename Flavour::Side>
Octets type_support_octets(Kind kind, const Content & content, const Stream & stream)
{
  WalkedMessage<Side> message(members_of<Side>(introspection<Flavour>(kind)));
  Walker<Side>::fill(message, content);
  return fastcdr_written(
    stream, [&](Cdr & cdr) {
      EXPECT_TRUE(callbacks_of(cdr_handle<Flavour>(kind)).cdr_serialize(message.data(), cdr));
    });
}

template<typename Flavour, typename Side = typename Flavour::Side>
void walker_read_into(
  WalkedMessage<Side> & message, Kind kind, const Stream & stream,
  const Octets & octets)
{
  const icdr::MessageType type(introspection<Flavour>(kind));
  Octets buffer(stream.start, kMarker);
  buffer.insert(buffer.end(), octets.begin(), octets.end());
  icdr::CdrReader reader(buffer.data(), buffer.size(), stream.order(), stream.start);
  EXPECT_EQ(type.deserialize(reader, message.data()), icdr::ReadStatus::ok);
  EXPECT_EQ(reader.position(), buffer.size()) << "not every octet was read";
}

template<typename Flavour, typename Side = typename Flavour::Side>
Content walker_reads(Kind kind, const Stream & stream, const Octets & octets)
{
  WalkedMessage<Side> message(members_of<Side>(introspection<Flavour>(kind)));
  walker_read_into<Flavour>(message, kind, stream, octets);
  return Walker<Side>::read(message);
}

template<typename Flavour, typename Side = typename Flavour::Side>
Content type_support_reads(Kind kind, const Stream & stream, const Octets & octets)
{
  WalkedMessage<Side> message(members_of<Side>(introspection<Flavour>(kind)));
  fastcdr_read(
    stream, octets, [&](Cdr & cdr) {
      EXPECT_TRUE(callbacks_of(cdr_handle<Flavour>(kind)).cdr_deserialize(cdr, message.data()));
    });
  return Walker<Side>::read(message);
}

struct WireCase
{
  const char * label;
  Kind kind;
  Content content;
  // Octets of the message alone when it starts at the origin, by the layout's own rules.
  size_t size_at_origin;
  // A text with a NUL inside goes out only up to it, so it cannot come back whole.
  bool comes_back = true;
};

void PrintTo(const WireCase & value, std::ostream * out) {*out << value.label;}

Content response(
  std::vector<std::string> depth, std::vector<std::string> rgb,
  std::vector<std::string> camera_info,
  std::vector<std::string> point_cloud)
{
  Content content;
  content.lists = {
    {"depth_image_topics", depth}, {"rgb_image_topics", rgb},
    {"camera_info_topics", camera_info}, {"point_cloud_topics", point_cloud}};
  return content;
}

// Names of 14 to 24 characters, so that every padding length turns up.
std::vector<std::string> numbered_topics(size_t count)
{
  std::vector<std::string> topics;
  for (size_t i = 0; i < count; ++i) {
    topics.push_back("/robot/sensor_" + std::to_string(i) + std::string(i % 9, 'x'));
  }
  return topics;
}

Content request(bool refresh)
{
  Content content;
  content.flags = {{"refresh", refresh}};
  return content;
}

const WireCase kCases[] = {
  {"RefreshFalse", Kind::Request, request(false), 1},
  {"RefreshTrue", Kind::Request, request(true), 1},
  {"FourEmptyLists", Kind::Response, response({}, {}, {}, {}), 16},
  {"OneRgbTopic", Kind::Response, response({}, {"ab"}, {}, {}), 24},
  {"OneEmptyString", Kind::Response, response({""}, {}, {}, {}), 24},
  {"SecondElementPads", Kind::Response, response({"a", "bc"}, {}, {}, {}), 32},
  {"ThreeCharactersStayAligned", Kind::Response, response({}, {}, {"abc"}, {}), 24},
  {"EveryListFilled", Kind::Response,
    response(
      {"/camera/depth/image_raw", ""},
      {"/camera/color/image_raw", "/kamera/farbe/bild_\u00fcberlang_f\u00fcr_jeden_kleinen_puffer"},
      {"/camera/color/camera_info", "/camera/depth/camera_info", "x"},
      {"/camera/depth/points"}),
    // Counts and strings at 0, 4, 32, 40, 44, 72, 132, 136, 168, 200, 208 and 212.
    237},
  // Length field 2 ("a" and its NUL), then padding to the next count.
  {"EmbeddedNulEndsTheText", Kind::Response, response({std::string("a\0bc", 4)}, {}, {}, {}), 24,
    false},
  {"NulsInsideAndAtTheEnd", Kind::Response,
    response({std::string("ab\0cd", 5)}, {}, {"c"}, {std::string("x\0", 2)}), 38, false},
  {"LastListsEmpty", Kind::Response, response({"a", "bc"}, {"xyz"}, {}, {}), 40},
  {"ManyNames", Kind::Response,
    response(numbered_topics(40), {"rgb"}, numbered_topics(7), numbered_topics(60)), 2810},
  // Texts past 256 octets, which the CDR type supports copy in one piece; one holds a NUL.
  {"LongTexts", Kind::Response,
    response(
      {std::string(300, 'a'), std::string(280, 'b') + std::string("\0tail", 5)},
      {std::string(17, 'c')}, {}, {std::string(1000, 'z')}), 1641, false},
};

const Stream kStreams[] = {
  {Cdr::LITTLE_ENDIANNESS, 0}, {Cdr::LITTLE_ENDIANNESS, 1}, {Cdr::LITTLE_ENDIANNESS, 2},
  {Cdr::LITTLE_ENDIANNESS, 3}, {Cdr::BIG_ENDIANNESS, 0}, {Cdr::BIG_ENDIANNESS, 1},
  {Cdr::BIG_ENDIANNESS, 2}, {Cdr::BIG_ENDIANNESS, 3},
};

class WireWalk : public ::testing::TestWithParam<std::tuple<WireCase, Stream>>
{
protected:
  const WireCase & wire() const {return std::get<0>(GetParam());}
  const Stream & stream() const {return std::get<1>(GetParam());}
};

template<typename Flavour>
void expect_walker_matches_both_encoders(const WireCase & wire, const Stream & stream)
{
  const Octets walked = walker_octets<Flavour>(wire.kind, wire.content, stream);
  const Octets by_fastcdr = reference_octets(wire.kind, wire.content, stream);
  const Octets by_type_support = type_support_octets<Flavour>(wire.kind, wire.content, stream);
  EXPECT_EQ(walked, by_fastcdr) << "against Fast-CDR's operators";
  EXPECT_EQ(walked, by_type_support) << "against the CDR type support";
}

template<typename Flavour, typename Side = typename Flavour::Side>
void expect_sizes_as_the_type_support(const WireCase & wire, const Stream & stream)
{
  const icdr::MessageType type(introspection<Flavour>(wire.kind));
  WalkedMessage<Side> message(members_of<Side>(introspection<Flavour>(wire.kind)));
  Walker<Side>::fill(message, wire.content);
  const size_t size = type.serialized_size(message.data(), stream.start);
  EXPECT_EQ(size, Flavour::exact_size(wire.kind, message.data(), stream.start));
  if (wire.comes_back) {
    EXPECT_EQ(size, reference_octets(wire.kind, wire.content, stream).size());
  }
}

// The walker reads the octets that Fast-CDR and it wrote; the type support reads the walker's.
template<typename Flavour>
void expect_octets_read_by_both(const WireCase & wire, const Stream & stream)
{
  const Octets walked = walker_octets<Flavour>(wire.kind, wire.content, stream);
  const Content read_back = walker_reads<Flavour>(wire.kind, stream, walked);
  EXPECT_EQ(
    walker_reads<Flavour>(wire.kind, stream, reference_octets(wire.kind, wire.content, stream)),
    read_back) << "the walker, from Fast-CDR's octets";
  EXPECT_EQ(type_support_reads<Flavour>(wire.kind, stream, walked), read_back)
    << "the CDR type support, from the walker's octets";
  if (wire.comes_back) {
    EXPECT_EQ(read_back, wire.content);
  }
}

TEST_P(WireWalk, CWalkerWritesWhatBothEncodersWrite)
{
  expect_walker_matches_both_encoders<CFlavour>(wire(), stream());
}

TEST_P(WireWalk, CppWalkerWritesWhatBothEncodersWrite)
{
  expect_walker_matches_both_encoders<CppFlavour>(wire(), stream());
}

TEST_P(WireWalk, CWalkerSizesAsTheCCdrTypeSupport)
{
  expect_sizes_as_the_type_support<CFlavour>(wire(), stream());
}

TEST_P(WireWalk, CppWalkerSizesAsTheCppCdrTypeSupport)
{
  expect_sizes_as_the_type_support<CppFlavour>(wire(), stream());
}

TEST_P(WireWalk, CWalkerAndCCdrTypeSupportReadEachOthersOctets)
{
  expect_octets_read_by_both<CFlavour>(wire(), stream());
}

TEST_P(WireWalk, CppWalkerAndCppCdrTypeSupportReadEachOthersOctets)
{
  expect_octets_read_by_both<CppFlavour>(wire(), stream());
}

// The second encoder itself keeps the layout's size, in both byte orders.
class WireSize : public ::testing::TestWithParam<WireCase> {};

TEST_P(WireSize, FastCdrOperatorsKeepTheLayoutsSize)
{
  for (const Cdr::Endianness endianness : {Cdr::LITTLE_ENDIANNESS, Cdr::BIG_ENDIANNESS}) {
    EXPECT_EQ(
      reference_octets(GetParam().kind, GetParam().content, {endianness, 0}).size(),
      GetParam().size_at_origin) << (endianness == Cdr::BIG_ENDIANNESS ? "big" : "little");
  }
}

INSTANTIATE_TEST_SUITE_P(
  Contents, WireSize, ::testing::ValuesIn(kCases),
  [](const auto & info) {return std::string(info.param.label);});

// Reading over earlier contents must replace them.
template<typename Flavour, typename Side = typename Flavour::Side>
void expect_walker_reads_over(const Content & earlier, const WireCase & wire, const Stream & stream)
{
  WalkedMessage<Side> message(members_of<Side>(introspection<Flavour>(wire.kind)));
  Walker<Side>::fill(message, earlier);
  walker_read_into<Flavour>(
    message, wire.kind, stream,
    reference_octets(wire.kind, wire.content, stream));
  EXPECT_EQ(
    Walker<Side>::read(message), walker_reads<Flavour>(
      wire.kind, stream,
      reference_octets(wire.kind, wire.content, stream)));
}

TEST_P(WireWalk, WalkersReadOverEarlierContents)
{
  const Content earlier = wire().kind == Kind::Request ?
    request(true) : response({"/old/a", "/old/b"}, {"/old/c"}, {}, {"/old/d", "/old/e", "/old/f"});
  expect_walker_reads_over<CFlavour>(earlier, wire(), stream());
  expect_walker_reads_over<CppFlavour>(earlier, wire(), stream());
}

// One octet short of the room it needs, the writer refuses and writes nothing past its end.
template<typename Flavour, typename Side = typename Flavour::Side>
void expect_no_write_past_capacity(const WireCase & wire, const Stream & stream)
{
  const icdr::MessageType type(introspection<Flavour>(wire.kind));
  WalkedMessage<Side> message(members_of<Side>(introspection<Flavour>(wire.kind)));
  Walker<Side>::fill(message, wire.content);
  const size_t end = stream.start + reference_octets(wire.kind, wire.content, stream).size();
  Octets buffer(end + 8, kMarker);
  icdr::CdrWriter writer(buffer.data(), end - 1, stream.order(), stream.start);
  EXPECT_FALSE(type.serialize(message.data(), writer));
  EXPECT_FALSE(writer.ok());
  EXPECT_LE(writer.position(), end - 1);
  for (size_t i = end - 1; i < buffer.size(); ++i) {
    EXPECT_EQ(buffer[i], kMarker) << "octet " << i << " lies past the writer's capacity";
  }
}

TEST_P(WireWalk, WalkersNeverWritePastTheirRoom)
{
  expect_no_write_past_capacity<CFlavour>(wire(), stream());
  expect_no_write_past_capacity<CppFlavour>(wire(), stream());
}

INSTANTIATE_TEST_SUITE_P(
  ContentsAndStreams, WireWalk,
  ::testing::Combine(::testing::ValuesIn(kCases), ::testing::ValuesIn(kStreams)),
  [](const auto & info) {
    const Stream & stream = std::get<1>(info.param);
    return std::string(std::get<0>(info.param).label) +
    (stream.endianness == Cdr::BIG_ENDIANNESS ? "_Big" : "_Little") + "_At" +
    std::to_string(stream.start);
  });

}  // namespace
