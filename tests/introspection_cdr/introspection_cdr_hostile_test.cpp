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

// Octets from the wire are not trusted: the walker's reader, over either side's tables,
// ends every malformed message in a clean failure that names what was wrong, allocates
// nothing for a count the octets cannot hold, and leaves a message that fini releases
// (memcheck, ASan).

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "c_side.hpp"
#include "cpp_side.hpp"
#include "velmora_introspection_cdr/message_type.hpp"
#include "velmora_names.hpp"
#include "walker.hpp"

namespace
{

namespace icdr = velmora::introspection_cdr;
using Octets = std::vector<uint8_t>;
using Status = icdr::ReadStatus;

// Little-endian octets of a 32-bit value.
Octets u32(uint32_t value)
{
  return {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
    static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)};
}

Octets join(std::initializer_list<Octets> parts)
{
  Octets all;
  for (const Octets & part : parts) {
    all.insert(all.end(), part.begin(), part.end());
  }
  return all;
}

const Octets kEmptyLists = join({u32(0), u32(0), u32(0)});  // the last three lists, empty

template<typename Side, typename Names>
struct Reading
{
  // Reads little-endian `octets` into a response (or request) that held `earlier`.
  static Status read(bool response, const Octets & octets, Content & after, const Content & earlier)
  {
    const rosidl_message_type_support_t * handle =
      response ? Names::kResponse() : Names::kRequest();
    const icdr::MessageType type(handle);
    WalkedMessage<Side> message(members_of<Side>(handle));
    Walker<Side>::fill(message, earlier);
    icdr::CdrReader reader(octets.data(), octets.size(), icdr::ByteOrder::little);
    const Status status = type.deserialize(reader, message.data());
    after = Walker<Side>::read(message);
    return status;
  }
};

struct Case
{
  const char * label;
  bool response;
  Octets octets;
  Status expected;
  // For accepted octets: the first list, or the request's flag as "0"/"1".
  std::vector<std::string> first_list;
};

void PrintTo(const Case & value, std::ostream * out) {*out << value.label;}

const Case kCases[] = {
  {"RequestWithoutOctet", false, {}, Status::truncated, {}},
  {"RequestOctetTwoIsTrue", false, {2}, Status::ok, {"1"}},
  {"RequestOctet255IsTrue", false, {255}, Status::ok, {"1"}},
  {"RequestOctetZeroIsFalse", false, {0}, Status::ok, {"0"}},
  {"NoOctets", true, {}, Status::truncated, {}},
  {"CountCutShort", true, {0, 0}, Status::truncated, {}},
  {"CountBeyondRemainingOctets", true, join({u32(5), u32(0)}), Status::count_exceeds_octets, {}},
  {"HugeCount", true, join({u32(0xffffffff), kEmptyLists}), Status::count_exceeds_octets, {}},
  {"CountOfAllRemainingOctetsButTooFewStrings", true, join({u32(12), kEmptyLists}),
    Status::truncated, {}},
  {"LengthFieldCutShort", true, join({u32(1), {3, 0}}), Status::truncated, {}},
  {"LengthPastTheEnd", true, join({u32(1), u32(10), {'a', 'b', 0}}), Status::truncated, {}},
  {"HugeLength", true, join({u32(1), u32(0xffffffff), {'a', 'b', 0}, kEmptyLists}),
    Status::truncated, {}},
  {"LastListMissing", true, join({u32(0), u32(0), u32(0)}), Status::truncated, {}},
  // What Fast-CDR accepts, the walker accepts alike.
  {"LengthZeroIsAnEmptyString", true, join({u32(1), u32(0), kEmptyLists}), Status::ok, {""}},
  {"TextWithoutFinalNulKeepsEveryOctet", true,
    join({u32(1), u32(2), {'a', 'b', 0, 0}, kEmptyLists}),
    Status::ok, {"ab"}},
  {"FinalNulIsDropped", true, join({u32(1), u32(3), {'a', 'b', 0, 0}, kEmptyLists}), Status::ok,
    {"ab"}},
};

const Content kEarlierResponse = [] {
    Content content;
    content.lists = {{"depth_image_topics", {"/held/a", "/held/b"}}, {"rgb_image_topics", {}},
      {"camera_info_topics", {"/held/c"}}, {"point_cloud_topics", {}}};
    return content;
  }();

const Content kEarlierRequest = [] {
    Content content;
    content.flags = {{"refresh", false}};
    return content;
  }();

class HostileOctets : public ::testing::TestWithParam<Case>
{
protected:
  template<typename Side, typename Names>
  void expect_outcome()
  {
    const Case & c = GetParam();
    Content after;
    const Status status =
      Reading<Side, Names>::read(
      c.response, c.octets, after,
      c.response ? kEarlierResponse : kEarlierRequest);
    ASSERT_EQ(status, c.expected) << Side::kName << ": " << icdr::read_status_text(status);
    if (status != Status::ok) {
      return;
    }
    if (c.response) {
      EXPECT_EQ(after.lists.at("depth_image_topics"), c.first_list);
    } else {
      EXPECT_EQ(after.flags.at("refresh") ? "1" : "0", c.first_list.at(0));
    }
  }
};

TEST_P(HostileOctets, CWalkerEndsAsExpected) {
  expect_outcome<CSide, CNames>();
}
TEST_P(HostileOctets, CppWalkerEndsAsExpected) {
  expect_outcome<CppSide, CppNames>();
}

INSTANTIATE_TEST_SUITE_P(
  Cases, HostileOctets, ::testing::ValuesIn(kCases),
  [](const auto & info) {return std::string(info.param.label);});

// A refused count allocates nothing: the list still holds what it held.
template<typename Side, typename Names>
void expect_refused_count_keeps_the_list()
{
  Content after;
  const Status status = Reading<Side, Names>::read(
    true, join({u32(0x40000000), kEmptyLists}), after, kEarlierResponse);
  EXPECT_EQ(status, Status::count_exceeds_octets);
  EXPECT_EQ(after, kEarlierResponse);
}

TEST(RefusedCount, CListIsUntouched) {
  expect_refused_count_keeps_the_list<CSide, CNames>();
}
TEST(RefusedCount, CppListIsUntouched) {
  expect_refused_count_keeps_the_list<CppSide, CppNames>();
}

// A whole message cut at every point fails at every point, and is read whole at its end.
template<typename Side, typename Names>
void expect_every_cut_fails(icdr::ByteOrder order)
{
  const icdr::MessageType type(Names::kResponse());
  WalkedMessage<Side> source(members_of<Side>(Names::kResponse()));
  Content content;
  content.lists = {{"depth_image_topics", {"/camera/depth/image_raw", ""}},
    {"rgb_image_topics", {"/kamera/farbe/bild_\u00fcber"}}, {"camera_info_topics", {"abc"}},
    {"point_cloud_topics", {"/camera/depth/points", "p"}}};
  Walker<Side>::fill(source, content);
  Octets octets(type.serialized_size(source.data()));
  icdr::CdrWriter writer(octets.data(), octets.size(), order);
  ASSERT_TRUE(type.serialize(source.data(), writer));
  for (size_t cut = 0; cut <= octets.size(); ++cut) {
    WalkedMessage<Side> message(members_of<Side>(Names::kResponse()));
    Walker<Side>::fill(message, kEarlierResponse);
    const Octets prefix(octets.begin(), octets.begin() + cut);
    icdr::CdrReader reader(prefix.data(), prefix.size(), order);
    const Status status = type.deserialize(reader, message.data());
    if (cut < octets.size()) {
      EXPECT_NE(status, Status::ok) << "cut at " << cut;
    } else {
      EXPECT_EQ(status, Status::ok);
      EXPECT_EQ(Walker<Side>::read(message), content);
    }
  }
}

TEST(EveryCut, CWalkerLittle) {
  expect_every_cut_fails<CSide, CNames>(icdr::ByteOrder::little);
}
TEST(EveryCut, CWalkerBig) {
  expect_every_cut_fails<CSide, CNames>(icdr::ByteOrder::big);
}
TEST(EveryCut, CppWalkerLittle) {
  expect_every_cut_fails<CppSide, CppNames>(icdr::ByteOrder::little);
}
TEST(EveryCut, CppWalkerBig) {
  expect_every_cut_fails<CppSide, CppNames>(icdr::ByteOrder::big);
}

}  // namespace
