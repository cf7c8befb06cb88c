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

// Every failure the C record serializer detects: its text on standard error, its result,
// what stands in the stream and what is left in the record.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "cdr_support.hpp"
#include "fastcdr/exceptions/NotEnoughMemoryException.h"
#include "golden.hpp"
#include "rcutils/testing/fault_injection.h"

namespace cdr_test
{
namespace
{

using eprosima::fastcdr::exception::NotEnoughMemoryException;

constexpr char kNullText[] = "ros message handle is null\n";
constexpr char kRemainingText[] = "sequence size exceeds remaining buffer\n";

// ---- null records ---------------------------------------------------------------

struct MessageCallbacks
{
  const char * description;
  const message_type_support_callbacks_t & (*callbacks)();
};

void PrintTo(const MessageCallbacks & row, std::ostream * os)
{
  *os << row.description;
}

class NullRecord : public ::testing::TestWithParam<MessageCallbacks> {};

TEST_P(NullRecord, WriteReportsAndWritesNothing)
{
  Stream out(8, kLittle);
  StderrCapture capture;
  EXPECT_FALSE(GetParam().callbacks().cdr_serialize(nullptr, out.cdr()));
  EXPECT_EQ(capture.take(), kNullText);
  EXPECT_EQ(out.consumed(), 0u);
  EXPECT_TRUE(out.untouched_after_position());
}

TEST_P(NullRecord, ReadReportsAndReadsNothing)
{
  Stream in(Octets(16, 0), kLittle);
  StderrCapture capture;
  EXPECT_FALSE(GetParam().callbacks().cdr_deserialize(in.cdr(), nullptr));
  EXPECT_EQ(capture.take(), kNullText);
  EXPECT_EQ(in.consumed(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
  Messages, NullRecord, ::testing::Values(
    MessageCallbacks{"request", request_callbacks},
    MessageCallbacks{"response", response_callbacks}),
  row_name<MessageCallbacks>);

// ---- refused elements -----------------------------------------------------------

const Lists kWritable = {{{"d0"}, {"r0"}, {"c0", "c1"}, {"p0"}}};

const Golden kDepthCountOnly = {
  0x01, 0x00, 0x00, 0x00,  // depth_image_topics: count 1, then nothing
};

struct WriteFailure
{
  const char * description;
  void (* spoil)(ResponseRecord &);
  const char * text;  // empty: the record is written whole
  Golden written;
};

const WriteFailure kWriteFailures[] = {
  {"element never initialised",
    [](ResponseRecord & r) {rosidl_runtime_c__String__fini(&r.list(0).data[0]);},
    "string capacity not greater than size\n", kDepthCountOnly},
  {"capacity equal to size",
    [](ResponseRecord & r) {r.list(0).data[0].capacity = r.list(0).data[0].size;},
    "string capacity not greater than size\n", kDepthCountOnly},
  {"capacity one past size with the NUL there",
    [](ResponseRecord & r) {r.list(0).data[0].capacity = r.list(0).data[0].size + 1;},
    "", {}},
  {"no NUL at size",
    [](ResponseRecord & r) {r.list(0).data[0].size = 1;},
    "string not null-terminated\n", kDepthCountOnly},
  {"bad element in camera_info_topics",
    [](ResponseRecord & r) {r.list(2).data[1].capacity = r.list(2).data[1].size;},
    "string capacity not greater than size\n", {
      0x01, 0x00, 0x00, 0x00,  // depth_image_topics: count 1
      0x03, 0x00, 0x00, 0x00,  // element 0: length 3
      0x64, 0x30, 0x00,        // "d0"
      kPad,                    // up to offset 12
      0x01, 0x00, 0x00, 0x00,  // rgb_image_topics: count 1
      0x03, 0x00, 0x00, 0x00,  // element 0: length 3
      0x72, 0x30, 0x00,        // "r0"
      kPad,                    // up to offset 24
      0x02, 0x00, 0x00, 0x00,  // camera_info_topics: count 2
      0x03, 0x00, 0x00, 0x00,  // element 0: length 3
      0x63, 0x30, 0x00,        // "c0", then nothing of element 1
    }},
  {"count beyond 32 bits in rgb_image_topics",
    // Only the size is read before the refusal; the finaliser goes by capacity.
    [](ResponseRecord & r) {r.list(1).size = size_t{1} << 32;},
    "sequence size exceeds 32-bit count\n", {
      0x01, 0x00, 0x00, 0x00,  // depth_image_topics: count 1
      0x03, 0x00, 0x00, 0x00,  // element 0: length 3
      0x64, 0x30, 0x00,        // "d0", then no count for rgb_image_topics
    }},
};

void PrintTo(const WriteFailure & row, std::ostream * os)
{
  *os << row.description;
}

class ResponseWrite : public ::testing::TestWithParam<WriteFailure> {};

TEST_P(ResponseWrite, RefusesWhatCannotGoOnTheWire)
{
  const WriteFailure & row = GetParam();
  ResponseRecord record(kWritable);
  row.spoil(record);
  Stream out(128, kLittle);
  StderrCapture capture;
  const bool written = response_callbacks().cdr_serialize(&record.msg, out.cdr());
  EXPECT_EQ(capture.take(), row.text);
  if (row.written.empty()) {
    EXPECT_TRUE(written);
    EXPECT_EQ(out.written(), fastcdr_octets(kWritable, kLittle));
  } else {
    EXPECT_FALSE(written);
    EXPECT_TRUE(matches(out.written(), row.written));
  }
  EXPECT_TRUE(out.untouched_after_position());
}

INSTANTIATE_TEST_SUITE_P(
  Rows, ResponseWrite, ::testing::ValuesIn(kWriteFailures),
  row_name<WriteFailure>);

// Only the fields can be checked: a null array with a capacity holds no NUL to find.
TEST(ResponseWriteElement, NullArrayWithACapacityIsNotNullTerminated)
{
  ResponseRecord record(kWritable);
  rosidl_runtime_c__String & element = record.list(0).data[0];
  rosidl_runtime_c__String__fini(&element);
  element.capacity = 3;
  Stream out(128, kLittle);
  StderrCapture capture;
  EXPECT_FALSE(response_callbacks().cdr_serialize(&record.msg, out.cdr()));
  EXPECT_EQ(capture.take(), "string not null-terminated\n");
  EXPECT_TRUE(matches(out.written(), kDepthCountOnly));
  element.capacity = 0;  // the finaliser checks that a null array has none
}

TEST(ResponseWriteStream, NoRoomRaisesFastCdrsException)
{
  ResponseRecord record(kWritable);
  Stream out(20, kLittle);
  StderrCapture capture;
  EXPECT_THROW(
    response_callbacks().cdr_serialize(&record.msg, out.cdr()),
    NotEnoughMemoryException);
  EXPECT_EQ(capture.take(), "");
}

// ---- refused and broken input ---------------------------------------------------

const Lists kOld = {{{"old-d"}, {"old-r0", "old-r1", "old-r2"}, {"old-c"}, {"old-p"}}};

struct ReadFailure
{
  const char * description;
  Golden input;
  const char * text;  // null: the stream raises its exception
  Lists after;
  size_t consumed;
};

// Two strings in depth_image_topics, the second announcing `length` octets of which 3 came.
Golden second_string_cut_short(int length)
{
  return {
    0x02, 0x00, 0x00, 0x00,    // depth_image_topics: count 2
    0x02, 0x00, 0x00, 0x00,    // element 0: length 2
    0x61, 0x00,                // "a"
    kPad, kPad,                // up to offset 12
    length & 0xff, length >> 8, 0x00, 0x00,  // element 1: its length
    0x62, 0x63, 0x64,          // 3 of them
  };
}

const ReadFailure kReadFailures[] = {
  {"count 5 with 4 octets left", {
      0x05, 0x00, 0x00, 0x00,  // depth_image_topics: count 5
      0x00, 0x00, 0x00, 0x00,  // 4 octets
    }, kRemainingText, kOld, 4},
  {"count 1000 in a 16-octet message", {
      0xe8, 0x03, 0x00, 0x00,  // depth_image_topics: count 1000
      0x00, 0x00, 0x00, 0x00,  // rgb_image_topics: count 0
      0x00, 0x00, 0x00, 0x00,  // camera_info_topics: count 0
      0x00, 0x00, 0x00, 0x00,  // point_cloud_topics: count 0
    }, kRemainingText, kOld, 4},
  {"count equal to the octets left passes the check", {
      0x04, 0x00, 0x00, 0x00,  // depth_image_topics: count 4
      0x01, 0x00, 0x00, 0x00,  // 4 octets: element 0's length 1, then no character
    }, nullptr, {{{"", "", "", ""}, kOld[1], kOld[2], kOld[3]}}, 4},
  {"count 50000000 in a 4-octet message", {
      0x80, 0xf0, 0xfa, 0x02,  // depth_image_topics: count 50000000, then nothing
    }, kRemainingText, kOld, 4},
  {"count too large in camera_info_topics", {
      0x01, 0x00, 0x00, 0x00,  // depth_image_topics: count 1
      0x02, 0x00, 0x00, 0x00,  // element 0: length 2
      0x61, 0x00,              // "a"
      kPad, kPad,              // up to offset 12
      0x00, 0x00, 0x00, 0x00,  // rgb_image_topics: count 0
      0x03, 0x00, 0x00, 0x00,  // camera_info_topics: count 3
      0x00, 0x00,              // 2 octets
    }, kRemainingText, {{{"a"}, {}, {"old-c"}, {"old-p"}}}, 20},
  {"second string runs past the end", second_string_cut_short(0x0a),
    nullptr, {{{"a", ""}, kOld[1], kOld[2], kOld[3]}}, 10},
  {"long second string runs past the end", second_string_cut_short(0x100),
    nullptr, {{{"a", ""}, kOld[1], kOld[2], kOld[3]}}, 10},
  {"count cut short in camera_info_topics", {
      0x00, 0x00, 0x00, 0x00,  // depth_image_topics: count 0
      0x01, 0x00, 0x00, 0x00,  // rgb_image_topics: count 1
      0x02, 0x00, 0x00, 0x00,  // element 0: length 2
      0x78, 0x00,              // "x"
      kPad, kPad,              // up to offset 16
      0x00, 0x00,              // half of camera_info_topics' count
    }, nullptr, {{{}, {"x"}, {"old-c"}, {"old-p"}}}, 14},
};

void PrintTo(const ReadFailure & row, std::ostream * os)
{
  *os << row.description;
}

// Every row on a buffer of the test's and on one that Fast-CDR may grow: reading never
// grows it, and a count is checked against the octets it holds.
class ResponseReadFailure : public ::testing::TestWithParam<std::tuple<ReadFailure, Growth>> {};

TEST_P(ResponseReadFailure, LeavesTheRecordAsFarAsTheReadGot)
{
  const ReadFailure & row = std::get<0>(GetParam());
  ResponseRecord record(kOld);
  Stream in(concrete(row.input), kLittle, 0, std::get<1>(GetParam()));
  StderrCapture capture;
  if (row.text == nullptr) {
    EXPECT_THROW(
      response_callbacks().cdr_deserialize(
        in.cdr(), &record.msg), NotEnoughMemoryException);
    EXPECT_EQ(capture.take(), "");
  } else {
    EXPECT_FALSE(response_callbacks().cdr_deserialize(in.cdr(), &record.msg));
    EXPECT_EQ(capture.take(), row.text);
  }
  EXPECT_EQ(record.lists(), row.after);
  EXPECT_EQ(in.consumed(), row.consumed);
  EXPECT_EQ(in.buffer_size(), row.input.size());
}

INSTANTIATE_TEST_SUITE_P(
  Rows, ResponseReadFailure,
  ::testing::Combine(
    ::testing::ValuesIn(kReadFailures), ::testing::Values(Growth::kFixed, Growth::kGrowable)),
  [](const ::testing::TestParamInfo<std::tuple<ReadFailure, Growth>> & info) {
    const char * buffer = std::get<1>(info.param) == Growth::kFixed ? "_fixed" : "_growable";
    return row_name(::testing::TestParamInfo<ReadFailure>(std::get<0>(info.param), info.index)) +
    buffer;
  });

TEST(ResponseReadFailureLong, StringCutShortAfterALongerOneRaisesWhereItsLengthStarts)
{
  Stream wire(1024, kLittle);
  wire.cdr() << uint32_t{2} << std::string(299, 'a') << uint32_t{280} << 'b' << 'c' << 'd';
  const Octets octets = wire.written();
  ResponseRecord record(kOld);
  Stream in(octets, kLittle);
  EXPECT_THROW(
    response_callbacks().cdr_deserialize(in.cdr(), &record.msg),
    NotEnoughMemoryException);
  const Lists expected = {{{std::string(299, 'a'), ""}, kOld[1], kOld[2], kOld[3]}};
  EXPECT_EQ(record.lists(), expected);
  EXPECT_EQ(in.consumed(), 4u + 4u + 300u);
}

// ---- failing array creation (rcutils fault injection) ---------------------------

const char * const kArrayTexts[] = {
  "failed to create array for field 'depth_image_topics'",
  "failed to create array for field 'rgb_image_topics'",
  "failed to create array for field 'camera_info_topics'",
  "failed to create array for field 'point_cloud_topics'",
};

TEST(ResponseReadFaults, FailedArrayCreationEmptiesItsFieldOnly)
{
  const Lists incoming = {{{"d0", "d1"}, {"r0", "r1"}, {"c0"}, {"p0", "p1"}}};
  const Octets wire = fastcdr_octets(incoming, kLittle);
  std::set<std::string> seen;
  for (int64_t count = 0; ; ++count) {
    SCOPED_TRACE("fault at " + std::to_string(count));
    ResponseRecord record(kOld);
    Stream in(wire, kLittle);
    StderrCapture capture;
    rcutils_fault_injection_set_count(count);
    const bool read = response_callbacks().cdr_deserialize(in.cdr(), &record.msg);
    rcutils_fault_injection_set_count(RCUTILS_FAULT_INJECTION_NEVER_FAIL);
    const std::string text = capture.take();
    if (read) {
      EXPECT_EQ(text, "");
      EXPECT_EQ(record.lists(), incoming);
      break;
    }
    size_t failed = 0;
    while (failed < 4 && text != kArrayTexts[failed]) {
      ++failed;
    }
    ASSERT_LT(failed, 4u) << text;
    seen.insert(text);
    const Lists after = record.lists();
    for (size_t field = 0; field < 4; ++field) {
      const Lists & expected = field < failed ? incoming : kOld;
      EXPECT_EQ(after[field], field == failed ? List{} : expected[field]) << "field " << field;
    }
    EXPECT_EQ(record.list(failed).data, nullptr);
  }
  EXPECT_EQ(seen.size(), 4u);
}

}  // namespace
}  // namespace cdr_test
