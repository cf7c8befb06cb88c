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

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "cdr_streams.hpp"
#include "fastcdr/exceptions/Exception.h"
#include "fastcdr/exceptions/NotEnoughMemoryException.h"
#include "velmora/srv/detail/get_visual_topics__rosidl_typesupport_fastrtps_cpp.hpp"

namespace cdr_test
{
namespace
{

namespace ts = velmora::srv::typesupport_fastrtps_cpp;
using eprosima::fastcdr::exception::NotEnoughMemoryException;

constexpr Cdr::Endianness kLittle = Cdr::Endianness::LITTLE_ENDIANNESS;

// Little-endian octets built item by item; every item here lands aligned.
struct OctetWriter
{
  Octets octets;

  OctetWriter & count(uint32_t value)
  {
    for (int shift = 0; shift < 32; shift += 8) {
      octets.push_back(static_cast<uint8_t>(value >> shift));
    }
    return *this;
  }

  // A string padded to the next multiple of 4.
  OctetWriter & text(const std::string & characters)
  {
    count(static_cast<uint32_t>(characters.size() + 1));
    octets.insert(octets.end(), characters.begin(), characters.end());
    octets.push_back(0);
    while (octets.size() % 4 != 0) {
      octets.push_back(0);
    }
    return *this;
  }

  OctetWriter & raw(size_t length)
  {
    octets.insert(octets.end(), length, 'x');
    return *this;
  }
};

TEST(CdrCppResponseReadTest, CountZeroClearsNonEmptyLists)
{
  ReadStream stream(kLittle, 0, OctetWriter{}.count(0).count(0).count(0).count(0).octets);
  GetVisualTopics_Response response = stale_response();
  EXPECT_TRUE(ts::cdr_deserialize(stream.cdr(), response));
  EXPECT_EQ(response, GetVisualTopics_Response());
}

TEST(CdrCppResponseReadTest, OneStringIntoThreeLeavesOne)
{
  ReadStream stream(kLittle, 0, OctetWriter{}.count(1).text("/new").count(0).count(0).count(0)
    .octets);
  GetVisualTopics_Response response = stale_response();
  ASSERT_EQ(response.depth_image_topics.size(), 3u);
  EXPECT_TRUE(ts::cdr_deserialize(stream.cdr(), response));
  EXPECT_EQ(response.depth_image_topics, StringList{"/new"});
}

// The list at `failing` announces 5 elements with 4 octets left; the lists before it hold
// one received string each, "/received" and its NUL followed by 2 octets of padding.
class CdrCppRefusedCountTest : public ::testing::TestWithParam<size_t> {};

TEST_P(CdrCppRefusedCountTest, ThrowsAndGivesTheCountBack)
{
  const size_t failing = GetParam();
  OctetWriter octets;
  for (size_t list = 0; list < failing; ++list) {
    octets.count(1).text("/received");
  }
  // The stream goes back to where it stood before the count, ahead of the count's padding.
  const size_t before_count = failing == 0 ? 0 : octets.octets.size() - 2;
  octets.count(5).raw(4);

  ReadStream stream(kLittle, 0, octets.octets);
  GetVisualTopics_Response response = stale_response();
  const GetVisualTopics_Response before = response;
  try {
    ts::cdr_deserialize(stream.cdr(), response);
    FAIL() << "a count beyond the remaining octets was accepted";
  } catch (const NotEnoughMemoryException & error) {
    EXPECT_STREQ(error.what(), NotEnoughMemoryException::NOT_ENOUGH_MEMORY_MESSAGE_DEFAULT);
  }
  EXPECT_EQ(stream.position(), before_count);
  for (size_t list = 0; list < 4; ++list) {
    const StringList & got = response.*kLists[list];
    EXPECT_EQ(got, list < failing ? StringList{"/received"} : before.*kLists[list])
      << "list " << list;
  }
}

INSTANTIATE_TEST_SUITE_P(EachList, CdrCppRefusedCountTest, ::testing::Values(0u, 1u, 2u, 3u));

// Enough octets for the count test, but the second string announces more than remain:
// more than its old text's storage holds (a topic name's length, and a longer one), more
// than its old text, and less.
class CdrCppStringPastTheEndTest : public ::testing::TestWithParam<std::pair<uint32_t, size_t>> {};

TEST_P(CdrCppStringPastTheEndTest, RestoresTheStreamAndKeepsEarlierElements)
{
  const auto [announced, remaining] = GetParam();
  const Octets octets =
    OctetWriter{}.count(2).text("/first").count(announced).raw(remaining).octets;
  ReadStream stream(kLittle, 0, octets);
  GetVisualTopics_Response response = stale_response();
  EXPECT_THROW(ts::cdr_deserialize(stream.cdr(), response), NotEnoughMemoryException);
  EXPECT_EQ(stream.position(), 0u);
  EXPECT_EQ(response.depth_image_topics, (StringList{"/first", "stale-1"}));
}

INSTANTIATE_TEST_SUITE_P(
  Lengths, CdrCppStringPastTheEndTest, ::testing::Values(
    std::make_pair(uint32_t{100}, size_t{8}), std::make_pair(uint32_t{1000}, size_t{300}),
    std::make_pair(uint32_t{12}, size_t{8}),
    std::make_pair(uint32_t{6}, size_t{4})));

// Every truncation of a valid response fails by a stream exception, never by reading
// outside the buffer (the buffer ends where the cut is).
// Each leaves the response and the stream as Fast-CDR's own read operators leave them.
TEST(CdrCppResponseReadTest, EveryTruncationThrows)
{
  GetVisualTopics_Response full = make_response(
    {"/a", "", "/a/name/longer/than/its/old/text"}, {"/rgb/image"}, {}, {"/p", "/q"});
  WriteStream out(kLittle, 0);
  ts::cdr_serialize(full, out.cdr());
  const Octets octets = out.octets();
  for (size_t cut = 0; cut < octets.size(); ++cut) {
    const Octets truncated(octets.begin(), octets.begin() + static_cast<std::ptrdiff_t>(cut));
    ReadStream in(kLittle, 0, truncated);
    GetVisualTopics_Response response = stale_response();
    EXPECT_THROW(ts::cdr_deserialize(in.cdr(), response), eprosima::fastcdr::exception::Exception)
      << "cut at " << cut;

    ReadStream reference_in(kLittle, 0, truncated);
    GetVisualTopics_Response reference = stale_response();
    try {
      for (auto list : kLists) {
        reference_in.cdr() >> reference.*list;
      }
    } catch (const eprosima::fastcdr::exception::Exception &) {
    }
    EXPECT_EQ(response, reference) << "cut at " << cut;
    EXPECT_EQ(in.position(), reference_in.position()) << "cut at " << cut;
  }
}

TEST(CdrCppRequestReadTest, EmptyStreamThrows)
{
  ReadStream stream(kLittle, 0, Octets{});
  GetVisualTopics_Request request;
  EXPECT_THROW(ts::cdr_deserialize(stream.cdr(), request), NotEnoughMemoryException);
}

// Where each list starts and ends when written alone from offset 0.
std::vector<size_t> list_boundaries(const GetVisualTopics_Response & response)
{
  WriteStream stream(kLittle, 0);
  std::vector<size_t> boundaries{0};
  for (auto list : kLists) {
    stream.cdr() << response.*list;
    boundaries.push_back(stream.written());
  }
  return boundaries;
}

// A buffer too small by any amount: the write throws and the stream stands at the start of
// the list that did not fit, with everything before it in place.
TEST(CdrCppResponseWriteTest, FullBufferGivesBackTheListThatDidNotFit)
{
  const GetVisualTopics_Response response =
    make_response({"/depth/a", "/depth/b"}, {"/rgb"}, {"", "/ci"}, {"/points/x"});
  const std::vector<size_t> boundaries = list_boundaries(response);
  const size_t total = boundaries.back();
  ASSERT_EQ(total, ts::get_serialized_size(response, 0));
  WriteStream complete(kLittle, 0);
  ts::cdr_serialize(response, complete.cdr());

  for (size_t capacity = 0; capacity < total; ++capacity) {
    WriteStream stream(kLittle, 0, capacity);
    EXPECT_THROW(ts::cdr_serialize(response, stream.cdr()), NotEnoughMemoryException);
    size_t failed_list = 0;
    while (boundaries[failed_list + 1] <= capacity) {
      ++failed_list;
    }
    ASSERT_EQ(stream.written(), boundaries[failed_list]) << "capacity " << capacity;
    const Octets kept = stream.octets();
    EXPECT_TRUE(std::equal(kept.begin(), kept.end(), complete.octets().begin()));
  }
}

TEST(CdrCppRequestWriteTest, FullBufferThrows)
{
  WriteStream stream(kLittle, 0, 0);
  EXPECT_THROW(
    ts::cdr_serialize(GetVisualTopics_Request(), stream.cdr()),
    NotEnoughMemoryException);
}

}  // namespace
}  // namespace cdr_test
