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

// The C field accessors and lifecycle wrappers, called through the tables. Leaks
// and double frees show in the memcheck and ASan runs.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "c_side.hpp"
#include "rcutils/testing/fault_injection.h"
#include "field_fixture.hpp"
#include "samples.hpp"
#include "velmora_names.hpp"
#include "walker.hpp"

namespace
{

using Member = CSide::Member;
using Members = CSide::Members;
using Message = WalkedMessage<CSide>;
using StringList = rosidl_runtime_c__String__Sequence;
using String = rosidl_runtime_c__String;

const Members & request_members() {return ::request_members<CSide, CNames>();}
const Members & response_members() {return ::response_members<CSide, CNames>();}

using CResponseField = ResponseFieldTest<CSide, CNames, StringList>;

TEST_P(CResponseField, FreshFieldIsEmpty)
{
  const Message fresh(response_members());
  EXPECT_EQ(member().size_function(fresh.field(member())), 0u);
}

TEST_P(CResponseField, GetAndGetConstAddressTheFieldsOwnElements)
{
  ASSERT_EQ(member().size_function(list()), 2u);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(member().get_function(list(), i), &list()->data[i]);
    EXPECT_EQ(member().get_const_function(list(), i), &list()->data[i]);
  }
}

TEST_P(CResponseField, FetchSharesTheElementsBuffer)
{
  const String & element = list()->data[1];
  // Whatever the destination held is overwritten, not released.
  String fetched{nullptr, 7, 7};
  member().fetch_function(list(), 1, &fetched);
  EXPECT_EQ(fetched.data, element.data);
  EXPECT_EQ(fetched.size, element.size);
  EXPECT_EQ(fetched.capacity, element.capacity);
  // The element still owns the buffer: the message's fini alone releases it.
  EXPECT_EQ(now(), sample_);
}

TEST_P(CResponseField, AssignHandsTheCallersBufferToTheRecord)
{
  String mine;
  ASSERT_TRUE(rosidl_runtime_c__String__init(&mine));
  ASSERT_TRUE(rosidl_runtime_c__String__assign(&mine, "/lidar/points"));
  // assign drops the element's old buffer without releasing it.
  rosidl_runtime_c__String__fini(static_cast<String *>(member().get_function(list(), 0)));

  member().assign_function(list(), 0, &mine);

  String fetched{};
  member().fetch_function(list(), 0, &fetched);
  EXPECT_EQ(fetched.data, mine.data);
  EXPECT_EQ(fetched.size, mine.size);
  EXPECT_EQ(fetched.capacity, mine.capacity);
  EXPECT_EQ(now(), sample_with({"/lidar/points", sample_texts()[1]}));
  // `mine` now belongs to the message, whose fini releases it once.
}

TEST_P(CResponseField, FailedResizeReportsFalseAndLosesTheOldStrings)
{
  // Fail the first, second, ... fault-injection point of the rebuild in turn.
  int_least64_t failures = 0;
  for (bool rebuilt = false; !rebuilt; ++failures) {
    Walker<CSide>::fill(message_, sample_);
    rcutils_fault_injection_set_count(failures);
    rebuilt = member().resize_function(list(), 3);
    rcutils_fault_injection_set_count(RCUTILS_FAULT_INJECTION_NEVER_FAIL);
    SCOPED_TRACE("failing point " + std::to_string(failures));
    EXPECT_EQ(now(), sample_with(rebuilt ? Texts(3) : Texts{}));
  }
  EXPECT_GT(failures, 1) << "no injected fault reached the rebuild";
}

INSTANTIATE_TEST_SUITE_P(
  Fields, CResponseField, ::testing::Range<size_t>(0, 4), (field_name<CSide, CNames>));

// Resize rebuilds the list from empty strings, whatever the sizes.
struct ResizeCase
{
  size_t from;
  size_t to;
};

void PrintTo(const ResizeCase & value, std::ostream * out)
{
  *out << value.from << " to " << value.to;
}

class CResponseResize : public ::testing::TestWithParam<std::tuple<size_t, ResizeCase>> {};

TEST_P(CResponseResize, LeavesOnlyEmptyStrings)
{
  const auto & [row, sizes] = GetParam();
  const Member & member = response_members().members_[row];
  const Content sample = distinct_lists(response_members());
  Message message(response_members());
  Walker<CSide>::fill(message, with_list(sample, member.name_, Texts(sizes.from, "/old/topic")));

  EXPECT_TRUE(member.resize_function(message.field(member), sizes.to));

  EXPECT_EQ(Walker<CSide>::read(message), with_list(sample, member.name_, Texts(sizes.to)));
  if (sizes.to == 0) {
    EXPECT_EQ(static_cast<StringList *>(message.field(member))->data, nullptr);
  }
}

INSTANTIATE_TEST_SUITE_P(
  FieldsAndSizes, CResponseResize,
  ::testing::Combine(
    ::testing::Range<size_t>(0, 4),
    ::testing::Values(
      ResizeCase{1, 3}, ResizeCase{0, 2}, ResizeCase{3, 1}, ResizeCase{2, 2},
      ResizeCase{2, 0}, ResizeCase{0, 0})),
  [](const auto & info) {
    const ResizeCase & sizes = std::get<1>(info.param);
    return std::string(response_members().members_[std::get<0>(info.param)].name_) + "_" +
    std::to_string(sizes.from) + "_to_" + std::to_string(sizes.to);
  });

// The C init wrappers ignore the mode: no field has a default value.
class CInitWrapper : public ::testing::TestWithParam<rosidl_runtime_c__message_initialization> {};

TEST_P(CInitWrapper, RequestKeepsWhateverByteRefreshHeld)
{
  const Members & members = request_members();
  const uint32_t offset = members.members_[0].offset_;
  for (const uint8_t byte : {0x00, 0x01, 0xAA}) {
    std::vector<uint8_t> storage(members.size_of_, byte);
    members.init_function(storage.data(), GetParam());
    EXPECT_EQ(storage[offset], byte);
    members.fini_function(storage.data());
    EXPECT_EQ(storage[offset], byte);
  }
}

TEST_P(CInitWrapper, ResponseStartsEmptyOnGarbage)
{
  const Members & members = response_members();
  std::vector<max_align_t> storage(members.size_of_ / sizeof(max_align_t) + 1);
  std::memset(storage.data(), 0xAA, members.size_of_);
  members.init_function(storage.data(), GetParam());
  for (uint32_t row = 0; row < members.member_count_; ++row) {
    const auto * list = reinterpret_cast<const StringList *>(
      reinterpret_cast<const char *>(storage.data()) + members.members_[row].offset_);
    EXPECT_EQ(list->data, nullptr);
    EXPECT_EQ(list->size, 0u);
    EXPECT_EQ(list->capacity, 0u);
  }
  members.fini_function(storage.data());
}

INSTANTIATE_TEST_SUITE_P(
  Modes, CInitWrapper,
  ::testing::Values(
    ROSIDL_RUNTIME_C_MSG_INIT_ALL, ROSIDL_RUNTIME_C_MSG_INIT_SKIP, ROSIDL_RUNTIME_C_MSG_INIT_ZERO,
    ROSIDL_RUNTIME_C_MSG_INIT_DEFAULTS_ONLY));

}  // namespace
