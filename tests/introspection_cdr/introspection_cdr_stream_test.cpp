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

// The walker's CDR stream puts each primitive where Fast-CDR puts it, in both byte orders
// and from every start offset, and knows plain CDR's encapsulation header from the others.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "fastcdr/Cdr.h"
#include "fastcdr/FastBuffer.h"
#include "velmora_introspection_cdr/cdr_stream.hpp"

namespace
{

namespace icdr = velmora::introspection_cdr;
using Octets = std::vector<uint8_t>;
using Cdr = eprosima::fastcdr::Cdr;

// One of each primitive, after `start` octets.
const uint64_t kWide = 0x0102030405060708u;
const uint32_t kNarrow = 0x0a0b0c0du;
constexpr char kText[] = "t\u00e9xt";

Octets fastcdr_primitives(Cdr::Endianness endianness, size_t start)
{
  std::vector<char> buffer(256, 0);
  eprosima::fastcdr::FastBuffer fast_buffer(buffer.data(), buffer.size());
  Cdr cdr(fast_buffer, endianness, Cdr::DDS_CDR);
  cdr.jump(start);
  cdr << true << kWide << kNarrow << std::string(kText) << false << kWide;
  return Octets(buffer.begin(), buffer.begin() + cdr.getSerializedDataLength());
}

class Primitives : public ::testing::TestWithParam<std::tuple<icdr::ByteOrder, size_t>>
{
protected:
  icdr::ByteOrder order() const {return std::get<0>(GetParam());}
  size_t start() const {return std::get<1>(GetParam());}
  Cdr::Endianness endianness() const
  {
    return order() == icdr::ByteOrder::big ? Cdr::BIG_ENDIANNESS : Cdr::LITTLE_ENDIANNESS;
  }
};

TEST_P(Primitives, WrittenAsFastCdrWritesThem)
{
  Octets buffer(256, 0);
  icdr::CdrWriter writer(buffer.data(), buffer.size(), order(), start());
  writer.put_bool(true);
  writer.put_u64(kWide);
  writer.put_u32(kNarrow);
  writer.put_string(kText, sizeof(kText) - 1);
  writer.put_bool(false);
  writer.put_u64(kWide);
  ASSERT_TRUE(writer.ok());
  buffer.resize(writer.position());
  EXPECT_EQ(buffer, fastcdr_primitives(endianness(), start()));
}

TEST_P(Primitives, ReadBackFromFastCdrsOctets)
{
  const Octets octets = fastcdr_primitives(endianness(), start());
  icdr::CdrReader reader(octets.data(), octets.size(), order(), start());
  uint8_t flag = 9;
  uint64_t wide = 0;
  uint32_t narrow = 0;
  const char * characters = nullptr;
  size_t length = 0;
  ASSERT_TRUE(reader.get_u8(flag));
  EXPECT_EQ(flag, 1);
  ASSERT_TRUE(reader.get_u64(wide));
  EXPECT_EQ(wide, kWide);
  ASSERT_TRUE(reader.get_u32(narrow));
  EXPECT_EQ(narrow, kNarrow);
  ASSERT_TRUE(reader.get_string(characters, length));
  EXPECT_EQ(std::string(characters, length), kText);
  ASSERT_TRUE(reader.get_u8(flag));
  EXPECT_EQ(flag, 0);
  ASSERT_TRUE(reader.get_u64(wide));
  EXPECT_EQ(wide, kWide);
  EXPECT_EQ(reader.remaining(), 0u);
  EXPECT_FALSE(reader.get_u8(flag));
}

INSTANTIATE_TEST_SUITE_P(
  OrdersAndStarts, Primitives,
  ::testing::Combine(
    ::testing::Values(icdr::ByteOrder::little, icdr::ByteOrder::big),
    ::testing::Range<size_t>(0, 8)),
  [](const auto & info) {
    return std::string(std::get<0>(info.param) == icdr::ByteOrder::big ? "Big" : "Little") + "_At" +
    std::to_string(std::get<1>(info.param));
  });

// A failed read consumes nothing, so that a caller may report where the octets ended.
TEST(Reader, AFailedReadLeavesThePosition)
{
  const Octets octets = {5, 0, 0, 0, 'a', 'b'};
  icdr::CdrReader reader(octets.data(), octets.size(), icdr::ByteOrder::little);
  const char * characters = nullptr;
  size_t length = 0;
  uint64_t wide = 0;
  EXPECT_FALSE(reader.get_string(characters, length));
  EXPECT_EQ(reader.position(), 0u);
  EXPECT_FALSE(reader.get_u64(wide));
  EXPECT_EQ(reader.position(), 0u);
}

TEST(Encapsulation, PlainCdrInEitherOrder)
{
  for (icdr::ByteOrder order : {icdr::ByteOrder::little, icdr::ByteOrder::big}) {
    uint8_t header[icdr::kEncapsulationOctets] = {9, 9, 9, 9};
    icdr::write_encapsulation(header, order);
    const uint8_t expected[] =
    {0, order == icdr::ByteOrder::little ? uint8_t{1} : uint8_t{0}, 0, 0};
    EXPECT_EQ(Octets(header, header + 4), Octets(expected, expected + 4));
    icdr::ByteOrder read = order ==
      icdr::ByteOrder::little ? icdr::ByteOrder::big : icdr::ByteOrder::little;
    EXPECT_TRUE(icdr::read_encapsulation(header, read));
    EXPECT_EQ(read, order);
  }
}

TEST(Encapsulation, OtherRepresentationsAreRefused)
{
  // Parameter lists, XCDR2 plain, delimited and parameter-list, and a stray high octet.
  const uint8_t refused[][4] = {
    {0, 2, 0, 0}, {0, 3, 0, 0}, {0, 6, 0, 0}, {0, 7, 0, 0}, {0, 8, 0, 0}, {0, 9, 0, 0},
    {0, 10, 0, 0}, {0, 11, 0, 0}, {1, 1, 0, 0}};
  for (const auto & header : refused) {
    icdr::ByteOrder order = icdr::ByteOrder::little;
    EXPECT_FALSE(icdr::read_encapsulation(header, order))
      << int(header[0]) << " " << int(header[1]);
  }
}

}  // namespace
