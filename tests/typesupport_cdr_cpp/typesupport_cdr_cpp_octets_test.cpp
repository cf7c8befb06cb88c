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

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "cdr_streams.hpp"
#include "fastcdr/exceptions/NotEnoughMemoryException.h"
#include "velmora/srv/detail/get_visual_topics__rosidl_typesupport_fastrtps_cpp.hpp"

namespace cdr_test
{
namespace
{

namespace ts = velmora::srv::typesupport_fastrtps_cpp;

constexpr Cdr::Endianness kLittle = Cdr::Endianness::LITTLE_ENDIANNESS;
constexpr Cdr::Endianness kBig = Cdr::Endianness::BIG_ENDIANNESS;
constexpr uint8_t P = kFill;  // a padding octet: skipped, never written

Octets write(const GetVisualTopics_Response & response, Cdr::Endianness order, size_t offset)
{
  WriteStream stream(order, offset);
  EXPECT_TRUE(ts::cdr_serialize(response, stream.cdr()));
  return stream.octets();
}

struct GoldenCase
{
  const char * name;
  GetVisualTopics_Response response;
  Cdr::Endianness order;
  Octets octets;
  size_t exact_size;  // differs from the octets only where a string holds a NUL
};

void PrintTo(const GoldenCase & golden, std::ostream * out) {*out << golden.name;}

class CdrCppGoldenTest : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(CdrCppGoldenTest, WritesExactlyTheseOctets)
{
  const GoldenCase & golden = GetParam();
  EXPECT_EQ(write(golden.response, golden.order, 0), golden.octets);
  EXPECT_EQ(ts::get_serialized_size(golden.response, 0), golden.exact_size);
}

TEST_P(CdrCppGoldenTest, ReadsTheseOctetsBack)
{
  const GoldenCase & golden = GetParam();
  ReadStream stream(golden.order, 0, golden.octets);
  GetVisualTopics_Response read = stale_response();
  EXPECT_TRUE(ts::cdr_deserialize(stream.cdr(), read));
  EXPECT_EQ(stream.position(), golden.octets.size());
  if (golden.exact_size == golden.octets.size()) {
    EXPECT_EQ(read, golden.response);
  }
}

INSTANTIATE_TEST_SUITE_P(
  Octets, CdrCppGoldenTest, ::testing::Values(
    GoldenCase{"worked_example_little", make_response({}, {"ab"}), kLittle, {
        0x00, 0x00, 0x00, 0x00,  // depth_image_topics: count 0
        0x01, 0x00, 0x00, 0x00,  // rgb_image_topics: count 1
        0x03, 0x00, 0x00, 0x00,  // element 0: length 3
        'a', 'b', 0x00,          // element 0: characters and NUL
        P,                       // padding up to offset 16
        0x00, 0x00, 0x00, 0x00,  // camera_info_topics: count 0
        0x00, 0x00, 0x00, 0x00,  // point_cloud_topics: count 0
      }, 24},
    GoldenCase{"worked_example_big", make_response({}, {"ab"}), kBig, {
        0x00, 0x00, 0x00, 0x00,  // depth_image_topics: count 0
        0x00, 0x00, 0x00, 0x01,  // rgb_image_topics: count 1
        0x00, 0x00, 0x00, 0x03,  // element 0: length 3
        'a', 'b', 0x00,          // element 0: characters and NUL
        P,                       // padding up to offset 16
        0x00, 0x00, 0x00, 0x00,  // camera_info_topics: count 0
        0x00, 0x00, 0x00, 0x00,  // point_cloud_topics: count 0
      }, 24},
    GoldenCase{"four_empty_lists", make_response({}), kLittle, {
        0x00, 0x00, 0x00, 0x00,  // depth_image_topics: count 0
        0x00, 0x00, 0x00, 0x00,  // rgb_image_topics: count 0
        0x00, 0x00, 0x00, 0x00,  // camera_info_topics: count 0
        0x00, 0x00, 0x00, 0x00,  // point_cloud_topics: count 0
      }, 16},
    GoldenCase{"one_empty_string", make_response({""}), kLittle, {
        0x01, 0x00, 0x00, 0x00,  // depth_image_topics: count 1
        0x01, 0x00, 0x00, 0x00,  // element 0: length 1
        0x00,                    // element 0: the NUL alone
        P, P, P,                 // padding up to offset 12
        0x00, 0x00, 0x00, 0x00,  // rgb_image_topics: count 0
        0x00, 0x00, 0x00, 0x00,  // camera_info_topics: count 0
        0x00, 0x00, 0x00, 0x00,  // point_cloud_topics: count 0
      }, 24},
    GoldenCase{"a_and_bc", make_response({"a", "bc"}), kLittle, {
        0x02, 0x00, 0x00, 0x00,  // depth_image_topics: count 2
        0x02, 0x00, 0x00, 0x00,  // element 0: length 2
        'a', 0x00,               // element 0: characters and NUL
        P, P,                    // padding before element 1's length
        0x03, 0x00, 0x00, 0x00,  // element 1: length 3
        'b', 'c', 0x00,          // element 1: characters and NUL
        P,                       // padding up to offset 20
        0x00, 0x00, 0x00, 0x00,  // rgb_image_topics: count 0
        0x00, 0x00, 0x00, 0x00,  // camera_info_topics: count 0
        0x00, 0x00, 0x00, 0x00,  // point_cloud_topics: count 0
      }, 32},
    GoldenCase{"three_characters_stay_aligned", make_response({}, {}, {}, {"xyz"}), kBig, {
        0x00, 0x00, 0x00, 0x00,  // depth_image_topics: count 0
        0x00, 0x00, 0x00, 0x00,  // rgb_image_topics: count 0
        0x00, 0x00, 0x00, 0x00,  // camera_info_topics: count 0
        0x00, 0x00, 0x00, 0x01,  // point_cloud_topics: count 1
        0x00, 0x00, 0x00, 0x04,  // element 0: length 4
        'x', 'y', 'z', 0x00,     // element 0: characters and NUL, no padding needed
      }, 24},
    GoldenCase{"embedded_nul_cuts_the_text", make_response({std::string("ab\0cd", 5)}), kLittle, {
        0x01, 0x00, 0x00, 0x00,  // depth_image_topics: count 1
        0x03, 0x00, 0x00, 0x00,  // element 0: length up to the first NUL, plus one
        'a', 'b', 0x00,          // element 0: characters before the NUL, and the NUL
        P,                       // padding up to offset 12
        0x00, 0x00, 0x00, 0x00,  // rgb_image_topics: count 0
        0x00, 0x00, 0x00, 0x00,  // camera_info_topics: count 0
        0x00, 0x00, 0x00, 0x00,  // point_cloud_topics: count 0
      }, 28}),  // the exact size counts all 5 stored characters
  [](const ::testing::TestParamInfo<GoldenCase> & info) {return std::string(info.param.name);});

// ---- the room a write finds ---------------------------------------------------

StringList numbered_topics(size_t count)
{
  StringList topics;
  for (size_t i = 0; i < count; ++i) {
    topics.push_back("/robot/sensor_" + std::to_string(i) + std::string(i % 9, 'x'));
  }
  return topics;
}

// Fast-CDR's own operator on each list: what the writer must leave in a stream whatever room
// it finds, the exception of a full fixed buffer and the state it restores included.
void write_with_fastcdr(const GetVisualTopics_Response & response, Cdr & cdr)
{
  for (auto list : kLists) {
    cdr << response.*list;
  }
}

const GetVisualTopics_Response kSeveral = make_response(
  {"a", "bc"}, {"xyz", ""}, {"camera/info"},
  {"points/0", "p1"});
const GetVisualTopics_Response kLastListEmpty = make_response({"a", "bc"}, {"xyz"});
const GetVisualTopics_Response kEmbeddedNul = make_response(
  {std::string("ab\0cd", 5)}, {}, {"c"},
  {std::string("x\0", 2)});
const GetVisualTopics_Response kMany = make_response(
  numbered_topics(40), {"rgb"},
  numbered_topics(7), numbered_topics(60));
const GetVisualTopics_Response kLong = make_response(
  {std::string(300, 'a'), std::string(280, 'b') + std::string("\0tail", 5)},
  {std::string(17, 'c')}, {}, {std::string(1000, 'z')});

struct RoomCase
{
  const char * name;
  GetVisualTopics_Response response;
  Cdr::Endianness order;
  size_t offset;
  Growth growth;
  size_t short_by;  // octets of a fixed buffer less than the message needs
};

void PrintTo(const RoomCase & row, std::ostream * out) {*out << row.name;}

class CdrCppWriteRoomTest : public ::testing::TestWithParam<RoomCase> {};

// Runs `write`; whether the stream ran out of room.
template<typename Write>
bool ran_out(WriteStream & stream, Write write)
{
  try {
    write(stream.cdr());
  } catch (const eprosima::fastcdr::exception::NotEnoughMemoryException &) {
    return true;
  }
  return false;
}

TEST_P(CdrCppWriteRoomTest, LeavesWhatFastCdrsOperatorLeaves)
{
  const RoomCase & row = GetParam();
  const Octets full = write(row.response, row.order, row.offset);
  const size_t capacity = row.growth == Growth::kGrowable ? 8 : full.size() - row.short_by;
  WriteStream ours(row.order, row.offset, capacity, row.growth);
  WriteStream reference(row.order, row.offset, capacity, row.growth);

  const bool ours_ran_out = ran_out(
    ours, [&](Cdr & cdr) {
      EXPECT_TRUE(ts::cdr_serialize(row.response, cdr));
    });
  const bool reference_ran_out = ran_out(
    reference, [&](Cdr & cdr) {
      write_with_fastcdr(row.response, cdr);
    });

  EXPECT_EQ(ours_ran_out, row.short_by > 0);
  EXPECT_EQ(ours_ran_out, reference_ran_out);
  EXPECT_EQ(ours.position(), reference.position());
  if (row.growth == Growth::kFixed) {
    EXPECT_EQ(ours.contents(), reference.contents());
    return;
  }
  // A grown buffer's padding holds whatever the allocator gave: compare the rest, then
  // a count after the message shows that the stream aligns where its own writes would.
  EXPECT_GT(ours.buffer_size(), row.offset + capacity);
  const Octets grown = ours.octets();
  ASSERT_EQ(grown.size(), full.size());
  for (size_t i = 0; i < full.size(); ++i) {
    if (full[i] != kFill) {
      EXPECT_EQ(grown[i], full[i]) << "octet " << i;
    }
  }
  ours.cdr() << uint32_t{0x01020304};
  reference.cdr() << uint32_t{0x01020304};
  EXPECT_EQ(ours.position(), reference.position());
  const Octets tail = ours.octets();
  const Octets reference_tail = reference.octets();
  EXPECT_EQ(
    Octets(tail.end() - 4, tail.end()),
    Octets(reference_tail.end() - 4, reference_tail.end()));
}

INSTANTIATE_TEST_SUITE_P(
  Rows, CdrCppWriteRoomTest, ::testing::Values(
    RoomCase{"exactly_full", kSeveral, kLittle, 0, Growth::kFixed, 0},
    RoomCase{"exactly_full_big_at_3", kSeveral, kBig, 3, Growth::kFixed, 0},
    RoomCase{"exactly_full_stored_above_wire", kEmbeddedNul, kLittle, 1, Growth::kFixed, 0},
    RoomCase{"exactly_full_many", kMany, kBig, 2, Growth::kFixed, 0},
    RoomCase{"one_short_of_last_nul", kSeveral, kLittle, 2, Growth::kFixed, 1},
    RoomCase{"one_short_of_last_count", kLastListEmpty, kBig, 0, Growth::kFixed, 1},
    RoomCase{"one_short_many", kMany, kLittle, 1, Growth::kFixed, 1},
    RoomCase{"short_inside_earlier_list", kSeveral, kBig, 1, Growth::kFixed, 19},
    RoomCase{"exactly_full_long_with_nul", kLong, kBig, 1, Growth::kFixed, 0},
    RoomCase{"growable_must_grow", kMany, kLittle, 1, Growth::kGrowable, 0},
    RoomCase{"growable_long", kLong, kLittle, 2, Growth::kGrowable, 0},
    RoomCase{"growable_big_embedded_nul", kEmbeddedNul, kBig, 3, Growth::kGrowable, 0}),
  [](const ::testing::TestParamInfo<RoomCase> & info) {return std::string(info.param.name);});

// Byte order x start offset 0-3.
using Placement = std::tuple<Cdr::Endianness, size_t>;

std::string placement_name(const ::testing::TestParamInfo<Placement> & info)
{
  return std::string(order_name(std::get<0>(info.param))) + "_at_" +
         std::to_string(std::get<1>(info.param));
}

class CdrCppPlacementTest : public ::testing::TestWithParam<Placement>
{
protected:
  Cdr::Endianness order() const {return std::get<0>(GetParam());}
  size_t offset() const {return std::get<1>(GetParam());}
};

TEST_P(CdrCppPlacementTest, RequestIsOneOctetWhereverItStarts)
{
  for (bool refresh : {false, true}) {
    GetVisualTopics_Request request;
    request.refresh = refresh;
    WriteStream stream(order(), offset());
    EXPECT_TRUE(ts::cdr_serialize(request, stream.cdr()));
    EXPECT_EQ(stream.octets(), Octets{static_cast<uint8_t>(refresh)});
    EXPECT_EQ(ts::get_serialized_size(request, offset()), 1u);
  }
}

// Construction that skips initialisation over reused storage leaves any byte in `refresh`;
// a strict peer (Fast-CDR's own boolean read) takes only 0 and 1.
TEST_P(CdrCppPlacementTest, RequestWritesOneForEveryNonZeroStoredByte)
{
  for (uint8_t stored : {0, 1, 2, 128, 255}) {
    GetVisualTopics_Request request(rosidl_runtime_cpp::MessageInitialization::SKIP);
    std::memcpy(&request.refresh, &stored, 1);
    WriteStream stream(order(), offset());
    EXPECT_TRUE(ts::cdr_serialize(request, stream.cdr()));
    EXPECT_EQ(stream.octets(), Octets{stored != 0}) << "stored " << +stored;
    ReadStream strict(order(), offset(), stream.octets());
    bool received = stored == 0;
    EXPECT_NO_THROW(strict.cdr() >> received) << "stored " << +stored;
    EXPECT_EQ(received, stored != 0);
  }
}

// Fast-CDR's boolean read would refuse 2 and 255; the request reads an octet.
TEST_P(CdrCppPlacementTest, RequestReadsEveryNonZeroOctetAsTrue)
{
  const std::pair<uint8_t, bool> cases[] = {{0, false}, {1, true}, {2, true}, {255, true}};
  for (const auto & c : cases) {
    ReadStream stream(order(), offset(), Octets{c.first});
    GetVisualTopics_Request request(rosidl_runtime_cpp::MessageInitialization::SKIP);
    request.refresh = !c.second;
    EXPECT_NO_THROW(EXPECT_TRUE(ts::cdr_deserialize(stream.cdr(), request)));
    EXPECT_EQ(request.refresh, c.second) << "octet " << +c.first;
    EXPECT_EQ(stream.position(), 1u);
  }
}

TEST_P(CdrCppPlacementTest, EmptyResponseIsFourCountsAfterPadding)
{
  const size_t padding = (4 - offset() % 4) % 4;
  Octets expected(padding, P);
  expected.resize(padding + 16, 0x00);
  EXPECT_EQ(write(make_response({}), order(), offset()), expected);
  EXPECT_EQ(ts::get_serialized_size(make_response({}), offset()), padding + 16);
}

// Random responses: the octets written are the exact size, end where the buffer's fill
// starts, and read back into a response that held other text.
TEST_P(CdrCppPlacementTest, RandomResponsesRoundTripAtTheirExactSize)
{
  std::mt19937 rng(20240611u + static_cast<unsigned>(offset()));
  for (int i = 0; i < 200; ++i) {
    const GetVisualTopics_Response response = random_response(rng);
    WriteStream out(order(), offset());
    ASSERT_TRUE(ts::cdr_serialize(response, out.cdr()));
    ASSERT_EQ(out.written(), ts::get_serialized_size(response, offset()));
    ASSERT_TRUE(out.fill_intact_after_position());

    ReadStream in(order(), offset(), out.octets());
    GetVisualTopics_Response read = stale_response();
    ASSERT_TRUE(ts::cdr_deserialize(in.cdr(), read));
    ASSERT_EQ(read, response);
    ASSERT_EQ(in.position(), out.written());
  }
}

TEST_P(CdrCppPlacementTest, MaximumSizesAndFlags)
{
  bool full_bounded = false;
  bool is_plain = false;
  EXPECT_EQ(ts::max_serialized_size_GetVisualTopics_Request(full_bounded, is_plain, offset()), 1u);
  EXPECT_TRUE(full_bounded);
  EXPECT_TRUE(is_plain);

  full_bounded = true;
  is_plain = true;
  const size_t padding = (4 - offset() % 4) % 4;
  EXPECT_EQ(
    ts::max_serialized_size_GetVisualTopics_Response(full_bounded, is_plain, offset()),
    padding + 16);
  EXPECT_FALSE(full_bounded);
  EXPECT_FALSE(is_plain);
}

INSTANTIATE_TEST_SUITE_P(
  Placements, CdrCppPlacementTest,
  ::testing::Combine(::testing::Values(kLittle, kBig), ::testing::Values(0u, 1u, 2u, 3u)),
  placement_name);

// Only the offset modulo 4 counts.
TEST(CdrCppExactSizeTest, FarOffsetsActLikeTheirRemainder)
{
  const GetVisualTopics_Response response = make_response({"a", "bc"}, {""}, {}, {"xyz"});
  for (size_t offset = 0; offset < 4; ++offset) {
    EXPECT_EQ(
      ts::get_serialized_size(response, offset + 4096),
      ts::get_serialized_size(response, offset));
  }
}

}  // namespace
}  // namespace cdr_test
