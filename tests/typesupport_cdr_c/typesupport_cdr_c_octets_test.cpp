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

// What the C record serializer puts on the wire and reads back.

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <tuple>

#include "cdr_support.hpp"
#include "fastcdr/exceptions/NotEnoughMemoryException.h"
#include "golden.hpp"

namespace cdr_test
{
namespace
{

std::string order_name(Cdr::Endianness order)
{
  return order == kLittle ? "little_endian" : "big_endian";
}

const Lists kOtherContent =
{{{"stale-depth"}, {"r0", "r1", "r2"}, {}, {"a longer stale point cloud topic"}}};

struct GoldenCase
{
  const char * description;
  Lists lists;
  Cdr::Endianness order;
  size_t start;
  Golden octets;
  size_t exact_size;
  Lists read_back;
};

const Golden kWorkedExampleLittle = {
  0x00, 0x00, 0x00, 0x00,  // depth_image_topics: count 0
  0x01, 0x00, 0x00, 0x00,  // rgb_image_topics: count 1
  0x03, 0x00, 0x00, 0x00,  // element 0: length 3
  0x61, 0x62, 0x00,        // "ab" and its NUL
  kPad,                    // up to offset 16
  0x00, 0x00, 0x00, 0x00,  // camera_info_topics: count 0
  0x00, 0x00, 0x00, 0x00,  // point_cloud_topics: count 0
};

const Lists kWorkedExample = {{{}, {"ab"}, {}, {}}};

const GoldenCase kGoldenCases[] = {
  {"worked example, little-endian", kWorkedExample, kLittle, 0, kWorkedExampleLittle, 24,
    kWorkedExample},
  {"worked example, big-endian", kWorkedExample, kBig, 0, {
      0x00, 0x00, 0x00, 0x00,  // depth_image_topics: count 0
      0x00, 0x00, 0x00, 0x01,  // rgb_image_topics: count 1
      0x00, 0x00, 0x00, 0x03,  // element 0: length 3
      0x61, 0x62, 0x00,        // "ab" and its NUL
      kPad,                    // up to offset 16
      0x00, 0x00, 0x00, 0x00,  // camera_info_topics: count 0
      0x00, 0x00, 0x00, 0x00,  // point_cloud_topics: count 0
    }, 24, kWorkedExample},
  {"worked example one octet in", kWorkedExample, kLittle, 1, padded(3, kWorkedExampleLittle), 27,
    kWorkedExample},
  {"empty lists at offset 0", {}, kLittle, 0, kFourEmptyCounts, 16, {}},
  {"empty lists at offset 1", {}, kLittle, 1, padded(3, kFourEmptyCounts), 19, {}},
  {"empty lists at offset 2", {}, kBig, 2, padded(2, kFourEmptyCounts), 18, {}},
  {"empty lists at offset 3", {}, kLittle, 3, padded(1, kFourEmptyCounts), 17, {}},
  {"an empty string", {{{""}, {}, {}, {}}}, kLittle, 0, {
      0x01, 0x00, 0x00, 0x00,  // depth_image_topics: count 1
      0x01, 0x00, 0x00, 0x00,  // element 0: length 1
      0x00,                    // only the NUL
      kPad, kPad, kPad,        // up to offset 12
      0x00, 0x00, 0x00, 0x00,  // rgb_image_topics: count 0
      0x00, 0x00, 0x00, 0x00,  // camera_info_topics: count 0
      0x00, 0x00, 0x00, 0x00,  // point_cloud_topics: count 0
    }, 24, {{{""}, {}, {}, {}}}},
  {"\"a\" then \"bc\"", {{{"a", "bc"}, {}, {}, {}}}, kLittle, 0, {
      0x02, 0x00, 0x00, 0x00,  // depth_image_topics: count 2
      0x02, 0x00, 0x00, 0x00,  // element 0: length 2
      0x61, 0x00,              // "a" and its NUL
      kPad, kPad,              // up to offset 12
      0x03, 0x00, 0x00, 0x00,  // element 1: length 3
      0x62, 0x63, 0x00,        // "bc" and its NUL
      kPad,                    // up to offset 20
      0x00, 0x00, 0x00, 0x00,  // rgb_image_topics: count 0
      0x00, 0x00, 0x00, 0x00,  // camera_info_topics: count 0
      0x00, 0x00, 0x00, 0x00,  // point_cloud_topics: count 0
    }, 32, {{{"a", "bc"}, {}, {}, {}}}},
  {"a 3-character string stays aligned", {{{}, {}, {}, {"xyz"}}}, kBig, 0, {
      0x00, 0x00, 0x00, 0x00,  // depth_image_topics: count 0
      0x00, 0x00, 0x00, 0x00,  // rgb_image_topics: count 0
      0x00, 0x00, 0x00, 0x00,  // camera_info_topics: count 0
      0x00, 0x00, 0x00, 0x01,  // point_cloud_topics: count 1
      0x00, 0x00, 0x00, 0x04,  // element 0: length 4
      0x78, 0x79, 0x7a, 0x00,  // "xyz" and its NUL
    }, 24, {{{}, {}, {}, {"xyz"}}}},
  {"an embedded NUL ends the string on the wire", {{{std::string("ab\0cd", 5)}, {}, {}, {}}},
    kLittle, 0, {
      0x01, 0x00, 0x00, 0x00,  // depth_image_topics: count 1
      0x03, 0x00, 0x00, 0x00,  // element 0: length 3, up to the first NUL
      0x61, 0x62, 0x00,        // "ab" and the NUL
      kPad,                    // up to offset 12
      0x00, 0x00, 0x00, 0x00,  // rgb_image_topics: count 0
      0x00, 0x00, 0x00, 0x00,  // camera_info_topics: count 0
      0x00, 0x00, 0x00, 0x00,  // point_cloud_topics: count 0
    }, 28, {{{"ab"}, {}, {}, {}}}},
};

void PrintTo(const GoldenCase & row, std::ostream * os)
{
  *os << row.description;
}

class ResponseGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(ResponseGolden, WritesTheGoldenOctetsAndNothingPastThem)
{
  const GoldenCase & row = GetParam();
  ResponseRecord record(row.lists);
  Stream out(row.start + row.octets.size() + 8, row.order, row.start);
  ASSERT_TRUE(response_callbacks().cdr_serialize(&record.msg, out.cdr()));
  EXPECT_TRUE(matches(out.written(), row.octets));
  EXPECT_TRUE(out.untouched_after_position());
  EXPECT_EQ(
    get_serialized_size_velmora__srv__GetVisualTopics_Response(&record.msg, row.start),
    row.exact_size);
}

TEST_P(ResponseGolden, FastCdrEncodesTheSameLists)
{
  const GoldenCase & row = GetParam();
  EXPECT_TRUE(matches(fastcdr_octets(row.lists, row.order, row.start), row.octets));
}

TEST_P(ResponseGolden, ReadsTheGoldenOctetsOverOtherContent)
{
  const GoldenCase & row = GetParam();
  ResponseRecord record(kOtherContent);
  Stream in(concrete(row.octets), row.order, row.start);
  ASSERT_TRUE(response_callbacks().cdr_deserialize(in.cdr(), &record.msg));
  EXPECT_EQ(record.lists(), row.read_back);
  EXPECT_EQ(in.consumed(), row.octets.size());
}

INSTANTIATE_TEST_SUITE_P(
  Cases, ResponseGolden, ::testing::ValuesIn(kGoldenCases),
  row_name<GoldenCase>);

// ---- the room a write finds ---------------------------------------------------

// Every stream write of a response, element by element: what the writer must leave in a
// stream whatever room it finds, the exception of a full fixed buffer included.
void write_element_by_element(const Lists & lists, Cdr & cdr)
{
  for (const List & list : lists) {
    cdr << static_cast<uint32_t>(list.size());
    for (const std::string & text : list) {
      cdr << text.c_str();
    }
  }
}

List numbered_topics(size_t count)
{
  List topics;
  for (size_t i = 0; i < count; ++i) {
    topics.push_back("/robot/sensor_" + std::to_string(i) + std::string(i % 9, 'x'));
  }
  return topics;
}

const Lists kSeveral = {{{"a", "bc"}, {"xyz", ""}, {"camera/info"}, {"points/0", "p1"}}};
const Lists kLastListEmpty = {{{"a", "bc"}, {"xyz"}, {}, {}}};
const Lists kEmbeddedNul = {{{std::string("ab\0cd", 5)}, {}, {"c"}, {std::string("x\0", 2)}}};
const Lists kMany = {{numbered_topics(40), {"rgb"}, numbered_topics(7), numbered_topics(60)}};
const Lists kLong = {{{std::string(300, 'a'), std::string(280, 'b') + std::string("\0tail", 5)},
  {std::string(17, 'c')}, {}, {std::string(1000, 'z')}}};

struct RoomCase
{
  const char * description;
  Lists lists;
  Cdr::Endianness order;
  size_t start;
  Growth growth;
  size_t short_by;  // octets of a fixed buffer less than the message needs
};

const RoomCase kRoomCases[] = {
  {"exactly full", kSeveral, kLittle, 0, Growth::kFixed, 0},
  {"exactly full big-endian at offset 3", kSeveral, kBig, 3, Growth::kFixed, 0},
  {"exactly full with more stored characters than the wire takes", kEmbeddedNul, kLittle, 1,
    Growth::kFixed, 0},
  {"exactly full over many strings", kMany, kBig, 2, Growth::kFixed, 0},
  {"one octet short of the last NUL", kSeveral, kLittle, 2, Growth::kFixed, 1},
  {"one octet short of the last count", kLastListEmpty, kBig, 0, Growth::kFixed, 1},
  {"one octet short over many strings", kMany, kLittle, 1, Growth::kFixed, 1},
  {"short inside an earlier list", kSeveral, kBig, 1, Growth::kFixed, 19},
  {"exactly full with long strings, one with a NUL inside", kLong, kBig, 1, Growth::kFixed, 0},
  {"growable buffer that must grow", kMany, kLittle, 1, Growth::kGrowable, 0},
  {"growable buffer, long strings", kLong, kLittle, 2, Growth::kGrowable, 0},
  {"growable buffer, big-endian, embedded NULs", kEmbeddedNul, kBig, 3, Growth::kGrowable, 0},
};

void PrintTo(const RoomCase & row, std::ostream * os)
{
  *os << row.description;
}

class ResponseWriteRoom : public ::testing::TestWithParam<RoomCase> {};

// Runs `write` on a stream of the row's room; whether the stream ran out of it.
template<typename Write>
bool ran_out(Stream & stream, Write write)
{
  try {
    write(stream.cdr());
  } catch (const eprosima::fastcdr::exception::NotEnoughMemoryException &) {
    return true;
  }
  return false;
}

TEST_P(ResponseWriteRoom, LeavesWhatElementByElementWritesLeave)
{
  const RoomCase & row = GetParam();
  const size_t octets = fastcdr_octets(row.lists, row.order, row.start).size();
  const size_t capacity = row.growth == Growth::kGrowable ? row.start + 8 :
    row.start + octets - row.short_by;
  ResponseRecord record(row.lists);
  Stream ours(capacity, row.order, row.start, row.growth);
  Stream reference(capacity, row.order, row.start, row.growth);

  const bool ours_ran_out = ran_out(
    ours, [&](Cdr & cdr) {
      EXPECT_TRUE(response_callbacks().cdr_serialize(&record.msg, cdr));
    });
  const bool reference_ran_out = ran_out(
    reference, [&](Cdr & cdr) {
      write_element_by_element(row.lists, cdr);
    });

  EXPECT_EQ(ours_ran_out, row.short_by > 0);
  EXPECT_EQ(ours_ran_out, reference_ran_out);
  EXPECT_EQ(ours.consumed(), reference.consumed());
  if (row.growth == Growth::kFixed) {
    EXPECT_EQ(ours.contents(), reference.contents());
    return;
  }
  // A grown buffer's padding holds whatever the allocator gave; a count after the message
  // shows that the stream aligns where its own writes would have left it.
  EXPECT_GT(ours.buffer_size(), capacity);
  EXPECT_TRUE(
    matches(
      ours.written(), marker_as_padding(
        fastcdr_octets(row.lists, row.order, row.start))));
  ours.cdr() << uint32_t{0x01020304};
  reference.cdr() << uint32_t{0x01020304};
  EXPECT_EQ(ours.consumed(), reference.consumed());
  const Octets tail = ours.written();
  const Octets reference_tail = reference.written();
  EXPECT_EQ(
    Octets(tail.end() - 4, tail.end()),
    Octets(reference_tail.end() - 4, reference_tail.end()));
}

INSTANTIATE_TEST_SUITE_P(
  Rows, ResponseWriteRoom, ::testing::ValuesIn(kRoomCases),
  row_name<RoomCase>);

// The copy takes a string in pieces whose borders depend on its stored length: every length
// across them, with the first NUL at every place or none, behind a neighbour on both sides.
TEST(ResponseWrite, CutsAtTheFirstNulForEveryLengthAndPlace)
{
  for (size_t stored = 0; stored <= 40; ++stored) {
    for (size_t nul = 0; nul <= stored; ++nul) {
      std::string text(stored, 'q');
      for (size_t i = 0; i < stored; ++i) {
        text[i] = static_cast<char>('a' + i % 26);
      }
      if (nul < stored) {
        text[nul] = '\0';
      }
      const Lists lists = {{{"before", text, "after"}, {}, {}, {}}};
      ResponseRecord record(lists);
      const Octets expected = fastcdr_octets(lists, kLittle, stored % 4);
      // Room for the stored characters, so the copy is not left to the stream's own writes.
      Stream out(stored % 4 + expected.size() + stored, kLittle, stored % 4);
      ASSERT_TRUE(response_callbacks().cdr_serialize(&record.msg, out.cdr()));
      ASSERT_EQ(out.written(), expected) << stored << " stored, first NUL at " << nul;
      ASSERT_TRUE(out.untouched_after_position());
    }
  }
}

// Any stored octet goes out as 0 or 1; any received octet but 0 reads as true.
class RequestOctet : public ::testing::TestWithParam<std::tuple<uint8_t, size_t>> {};

TEST_P(RequestOctet, TakesOneOctetAnywhere)
{
  const auto [octet, start] = GetParam();
  Request request{};
  std::memcpy(&request.refresh, &octet, 1);
  Stream out(start + 4, kLittle, start);
  ASSERT_TRUE(request_callbacks().cdr_serialize(&request, out.cdr()));
  EXPECT_EQ(out.written(), Octets{octet != 0 ? uint8_t{1} : uint8_t{0}});
  EXPECT_TRUE(out.untouched_after_position());
  EXPECT_EQ(get_serialized_size_velmora__srv__GetVisualTopics_Request(&request, start), 1u);

  Request received{!octet};
  Stream in(Octets{octet}, kBig, start);
  ASSERT_TRUE(request_callbacks().cdr_deserialize(in.cdr(), &received));
  EXPECT_EQ(received.refresh, octet != 0);
  EXPECT_EQ(in.consumed(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
  OctetsAndOffsets, RequestOctet, ::testing::Combine(
    ::testing::Values(uint8_t{0}, uint8_t{1}, uint8_t{2}, uint8_t{255}),
    ::testing::Values(size_t{0}, size_t{1}, size_t{2}, size_t{3})),
  [](const ::testing::TestParamInfo<std::tuple<uint8_t, size_t>> & info) {
    return "octet_" + std::to_string(std::get<0>(info.param)) +
    "_at_" + std::to_string(std::get<1>(info.param));
  });

// A read replaces each list whole, whatever it held.
TEST(ResponseRead, ReplacesEveryListWhole)
{
  ResponseRecord record({{{"a", "b", "c"}, {"x"}, {}, {"p", "q"}}});
  const Lists incoming = {{{"one"}, {}, {"c0", "c1"}, {}}};
  Stream in(fastcdr_octets(incoming, kLittle), kLittle);
  ASSERT_TRUE(response_callbacks().cdr_deserialize(in.cdr(), &record.msg));
  EXPECT_EQ(record.lists(), incoming);
  EXPECT_EQ(record.msg.rgb_image_topics.data, nullptr);
  EXPECT_EQ(record.msg.rgb_image_topics.capacity, 0u);
  EXPECT_EQ(record.msg.depth_image_topics.capacity, 1u);
}

TEST(ResponseRead, StringsOfEveryLengthClassComeBackWhole)
{
  // Up and down across the sizes where a reader's buffers would change hands.
  const size_t lengths[] = {0, 1, 14, 15, 16, 254, 255, 256, 257, 999, 300, 255, 256, 20, 1000};
  List texts;
  for (size_t length : lengths) {
    texts.push_back(std::string(length, static_cast<char>('a' + length % 26)));
  }
  const Lists incoming = {{texts, {"x"}, texts, {}}};
  ResponseRecord record(kOtherContent);
  Stream in(fastcdr_octets(incoming, kBig), kBig);
  ASSERT_TRUE(response_callbacks().cdr_deserialize(in.cdr(), &record.msg));
  EXPECT_EQ(record.lists(), incoming);
}

// ---- randomised round trip ------------------------------------------------------

std::string random_text(std::mt19937 & random)
{
  // Mostly short names, now and then a long one, so the reader's buffer grows and shrinks.
  const size_t length = random() % 8 == 0 ? 100 + random() % 300 : random() % 48;
  std::string text(length, ' ');
  for (char & c : text) {
    c = static_cast<char>(1 + random() % 255);
  }
  return text;
}

class ResponseRoundTrip
  : public ::testing::TestWithParam<std::tuple<Cdr::Endianness, size_t>> {};

TEST_P(ResponseRoundTrip, RandomResponsesComeBackEqual)
{
  const auto [order, start] = GetParam();
  std::mt19937 random(static_cast<unsigned>(1000 * order + start));
  ResponseRecord received(kOtherContent);
  for (int round = 0; round < 200; ++round) {
    const Lists lists = random_lists(random, 7, random_text);
    ResponseRecord sent(lists);
    const size_t size =
      get_serialized_size_velmora__srv__GetVisualTopics_Response(&sent.msg, start);
    Stream out(start + size + 8, order, start);
    ASSERT_TRUE(response_callbacks().cdr_serialize(&sent.msg, out.cdr()));
    const Octets octets = out.written();
    ASSERT_EQ(octets.size(), size);
    ASSERT_EQ(octets, fastcdr_octets(lists, order, start));

    Stream in(octets, order, start);
    ASSERT_TRUE(response_callbacks().cdr_deserialize(in.cdr(), &received.msg));
    ASSERT_TRUE(velmora__srv__GetVisualTopics_Response__are_equal(&sent.msg, &received.msg));
    ASSERT_EQ(in.consumed(), size);
  }
}

INSTANTIATE_TEST_SUITE_P(
  OrdersAndOffsets, ResponseRoundTrip, ::testing::Combine(
    ::testing::Values(kLittle, kBig),
    ::testing::Values(size_t{0}, size_t{1}, size_t{2}, size_t{3})),
  [](const ::testing::TestParamInfo<std::tuple<Cdr::Endianness, size_t>> & info) {
    return order_name(std::get<0>(info.param)) + "_at_" + std::to_string(std::get<1>(info.param));
  });

// ---- truncated input ------------------------------------------------------------

class ResponseTruncated : public ::testing::TestWithParam<Cdr::Endianness> {};

// Where each field of `lists` ends on the wire, by Fast-CDR's own encoder.
std::array<size_t, 4> field_ends(const Lists & lists, Cdr::Endianness order)
{
  Stream out(fastcdr_octets(lists, order).size(), order);
  std::array<size_t, 4> ends{};
  for (size_t field = 0; field < lists.size(); ++field) {
    out.cdr() << lists[field];
    ends[field] = out.consumed();
  }
  return ends;
}

TEST_P(ResponseTruncated, EveryCutFailsAndKeepsLaterFieldsAsTheyWere)
{
  const Cdr::Endianness order = GetParam();
  const Lists incoming = {{{"depth/a", ""}, {"rgb"}, {}, {"points/x", "points/yy", "z"}}};
  const Octets full = fastcdr_octets(incoming, order);
  const std::array<size_t, 4> ends = field_ends(incoming, order);
  for (size_t cut = 0; cut < full.size(); ++cut) {
    SCOPED_TRACE("cut at " + std::to_string(cut));
    ResponseRecord record(kOtherContent);
    Stream in(Octets(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(cut)), order);
    StderrCapture capture;
    bool read = true;
    try {
      read = response_callbacks().cdr_deserialize(in.cdr(), &record.msg);
    } catch (const eprosima::fastcdr::exception::NotEnoughMemoryException &) {
      read = false;
    }
    const std::string text = capture.take();
    EXPECT_FALSE(read);
    EXPECT_TRUE(text.empty() || text == "sequence size exceeds remaining buffer\n") << text;
    const Lists after = record.lists();
    for (size_t field = 0; field < ends.size(); ++field) {
      const bool reached = field == 0 || ends[field - 1] <= cut;
      if (ends[field] <= cut) {
        EXPECT_EQ(after[field], incoming[field]) << "field " << field;
      } else if (!reached) {
        EXPECT_EQ(after[field], kOtherContent[field]) << "field " << field;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
  Orders, ResponseTruncated, ::testing::Values(kLittle, kBig),
  [](const ::testing::TestParamInfo<Cdr::Endianness> & info) {return order_name(info.param);});

}  // namespace
}  // namespace cdr_test
