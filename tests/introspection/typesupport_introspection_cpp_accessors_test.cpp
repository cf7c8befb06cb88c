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

// The C++ field accessors and init/fini functions, called through the tables.
// Leaks show in the memcheck and ASan runs.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "cpp_side.hpp"
#include "field_fixture.hpp"
#include "samples.hpp"
#include "velmora_names.hpp"
#include "walker.hpp"

namespace
{

using Member = CppSide::Member;
using Members = CppSide::Members;
using Message = WalkedMessage<CppSide>;
using StringList = std::vector<std::string>;
using Mode = rosidl_runtime_cpp::MessageInitialization;

const Members & request_members() {return ::request_members<CppSide, CppNames>();}
const Members & response_members() {return ::response_members<CppSide, CppNames>();}

using CppResponseField = ResponseFieldTest<CppSide, CppNames, StringList>;

TEST_P(CppResponseField, FreshFieldIsEmpty)
{
  const Message fresh(response_members());
  EXPECT_EQ(member().size_function(fresh.field(member())), 0u);
}

TEST_P(CppResponseField, GetAndGetConstAddressTheFieldsOwnElements)
{
  ASSERT_EQ(member().size_function(list()), 2u);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(member().get_function(list(), i), &(*list())[i]);
    EXPECT_EQ(member().get_const_function(list(), i), &(*list())[i]);
  }
}

// The end address, as generic code computes a range [get(0), get(size)): the same with
// and without -D_GLIBCXX_ASSERTIONS, which the sanitizer builds define.
TEST_P(CppResponseField, GetAndGetConstAtTheSizeGiveTheEndAddress)
{
  const size_t size = member().size_function(list());
  EXPECT_EQ(member().get_function(list(), size), list()->data() + size);
  EXPECT_EQ(member().get_const_function(list(), size), list()->data() + size);
}

TEST_P(CppResponseField, FetchReplacesTheDestinationWithItsOwnCopy)
{
  std::string fetched = "text already held by the destination, long enough to be on the heap";
  member().fetch_function(list(), 1, &fetched);
  EXPECT_EQ(fetched, sample_texts()[1]);
  EXPECT_NE(fetched.data(), (*list())[1].data());
  fetched.assign("changed");
  EXPECT_EQ(now(), sample_);
}

TEST_P(CppResponseField, AssignCopiesAndLeavesTheSourceAlone)
{
  const std::string source = "/lidar/points, a name too long for the small-string buffer";
  member().assign_function(list(), 0, &source);
  EXPECT_EQ(source, "/lidar/points, a name too long for the small-string buffer");
  EXPECT_NE((*list())[0].data(), source.data());
  EXPECT_EQ(now(), sample_with({source, sample_texts()[1]}));
}

TEST_P(CppResponseField, ResizeThatThrowsLeavesTheListAsItWas)
{
  EXPECT_THROW(member().resize_function(list(), list()->max_size() + 1), std::length_error);
  EXPECT_EQ(now(), sample_);
}

TEST_P(CppResponseField, GrowingPastTheCapacityMovesTheStrings)
{
  const void * before = member().get_const_function(list(), 0);
  member().resize_function(list(), list()->capacity() + 1);
  EXPECT_NE(member().get_const_function(list(), 0), before);
  Texts expected = sample_texts();
  expected.resize(member().size_function(list()));
  EXPECT_EQ(now(), sample_with(expected));
}

INSTANTIATE_TEST_SUITE_P(
  Fields, CppResponseField, ::testing::Range<size_t>(0, 4), (field_name<CppSide, CppNames>));

// Resize keeps the strings below the new size and adds empty ones above.
struct ResizeCase
{
  const char * label;
  Texts from;
  size_t to;
  Texts expected;
};

void PrintTo(const ResizeCase & value, std::ostream * out) {*out << value.label;}

class CppResponseResize : public ::testing::TestWithParam<std::tuple<size_t, ResizeCase>> {};

TEST_P(CppResponseResize, KeepsThePrefix)
{
  const auto & [row, change] = GetParam();
  const Member & member = response_members().members_[row];
  const Content sample = distinct_lists(response_members());
  Message message(response_members());
  Walker<CppSide>::fill(message, with_list(sample, member.name_, change.from));

  member.resize_function(message.field(member), change.to);

  EXPECT_EQ(Walker<CppSide>::read(message), with_list(sample, member.name_, change.expected));
}

INSTANTIATE_TEST_SUITE_P(
  FieldsAndSizes, CppResponseResize,
  ::testing::Combine(
    ::testing::Range<size_t>(0, 4),
    ::testing::Values(
      ResizeCase{"Grow", {"/a", "/b"}, 4, {"/a", "/b", "", ""}},
      ResizeCase{"GrowFromEmpty", {}, 2, {"", ""}},
      ResizeCase{"Shrink", {"/a", "/b", "/c"}, 1, {"/a"}},
      ResizeCase{"Same", {"/a", "/b"}, 2, {"/a", "/b"}},
      ResizeCase{"Zero", {"/a", "/b"}, 0, {}},
      ResizeCase{"ZeroFromEmpty", {}, 0, {}})),
  [](const auto & info) {
    return std::string(response_members().members_[std::get<0>(info.param)].name_) + "_" +
    std::get<1>(info.param).label;
  });

// Construction modes, through init_function on storage pre-filled with a marker.
struct ModeCase
{
  Mode mode;
  bool clears_refresh;
};

const char * const kModeNames[] = {"All", "Skip", "Zero", "DefaultsOnly"};

void PrintTo(const ModeCase & value, std::ostream * out)
{
  *out << kModeNames[static_cast<int>(value.mode)];
}

class CppInitFunction : public ::testing::TestWithParam<ModeCase> {};

TEST_P(CppInitFunction, RequestClearsRefreshOnlyForAllAndZero)
{
  const Members & members = request_members();
  const uint32_t offset = members.members_[0].offset_;
  for (const uint8_t byte : {0x01, 0xAA}) {
    std::vector<uint8_t> storage(members.size_of_, byte);
    members.init_function(storage.data(), GetParam().mode);
    EXPECT_EQ(storage[offset], GetParam().clears_refresh ? 0 : byte);
    const std::vector<uint8_t> constructed = storage;
    members.fini_function(storage.data());
    EXPECT_EQ(storage, constructed) << "the request's fini must not touch the storage";
  }
}

TEST_P(CppInitFunction, ResponseStartsWithFourEmptyLists)
{
  const Members & members = response_members();
  std::vector<max_align_t> storage(members.size_of_ / sizeof(max_align_t) + 1);
  std::memset(storage.data(), 0xAA, members.size_of_);
  members.init_function(storage.data(), GetParam().mode);
  for (uint32_t row = 0; row < members.member_count_; ++row) {
    const Member & member = members.members_[row];
    EXPECT_EQ(
      member.size_function(
        reinterpret_cast<const char *>(storage.data()) + member.offset_), 0u);
  }
  members.fini_function(storage.data());
}

INSTANTIATE_TEST_SUITE_P(
  Modes, CppInitFunction,
  ::testing::Values(
    ModeCase{Mode::ALL, true}, ModeCase{Mode::SKIP, false}, ModeCase{Mode::ZERO, true},
    ModeCase{Mode::DEFAULTS_ONLY, false}),
  [](const auto & info) {return std::string(kModeNames[static_cast<int>(info.param.mode)]);});

}  // namespace
