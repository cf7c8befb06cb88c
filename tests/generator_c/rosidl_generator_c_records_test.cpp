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

// Single records of both messages: init, fini, create, destroy, are_equal, copy.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>

#include "message_api.hpp"

namespace velmora_test
{
namespace
{

template<typename Api>
class MessageRecord : public ::testing::Test {};
TYPED_TEST_SUITE(MessageRecord, MessageApis, ApiNames);

TYPED_TEST(MessageRecord, NullPointersAreRejectedOrIgnored)
{
  using Api = TypeParam;
  Record<Api> valid(1);
  EXPECT_FALSE(Api::init(nullptr));
  Api::fini(nullptr);
  Api::destroy(nullptr);
  expect_null_sides_refused(valid.msg, Api::are_equal, Api::copy);
  EXPECT_TRUE(holds_seed<Api>(valid.msg, 1));
}

TYPED_TEST(MessageRecord, CreateGivesPristineRecord)
{
  using Api = TypeParam;
  CreatedRecord<Api> created(Api::create());
  ASSERT_NE(created, nullptr);
  EXPECT_TRUE(Api::is_pristine(*created));
}

TYPED_TEST(MessageRecord, FreshRecordsAreEqualToEachOtherAndThemselves)
{
  using Api = TypeParam;
  Record<Api> a;
  Record<Api> b;
  EXPECT_TRUE(Api::are_equal(&a.msg, &b.msg));
  EXPECT_TRUE(Api::are_equal(&a.msg, &a.msg));
}

TYPED_TEST(MessageRecord, EqualityFollowsContents)
{
  using Api = TypeParam;
  Record<Api> fresh;
  Record<Api> one(1);
  Record<Api> same_as_one(1);
  Record<Api> two(2);
  EXPECT_TRUE(Api::are_equal(&one.msg, &same_as_one.msg));
  EXPECT_FALSE(Api::are_equal(&one.msg, &two.msg));
  EXPECT_FALSE(Api::are_equal(&two.msg, &one.msg));
  EXPECT_FALSE(Api::are_equal(&fresh.msg, &one.msg));
}

// The input is finalised before the output is read: a shared buffer would show
// up as a use after free under valgrind and AddressSanitizer.
TYPED_TEST(MessageRecord, CopyIsDeepAndOverwritesOldContents)
{
  using Api = TypeParam;
  for (auto [from, to] : {std::pair{2, 1}, std::pair{1, 2}}) {
    SCOPED_TRACE("seed " + std::to_string(from) + " over seed " + std::to_string(to));
    Record<Api> output(to);
    {
      Record<Api> input(from);
      EXPECT_TRUE(Api::copy(&input.msg, &output.msg));
    }
    EXPECT_TRUE(holds_seed<Api>(output.msg, from));
  }
}

// A copy onto itself must not free what it is about to read (valgrind and AddressSanitizer
// see the use after free; the content check alone would not).
TYPED_TEST(MessageRecord, CopyOntoItselfKeepsTheContent)
{
  using Api = TypeParam;
  Record<Api> record(1);
  EXPECT_TRUE(Api::copy(&record.msg, &record.msg));
  EXPECT_TRUE(holds_seed<Api>(record.msg, 1));
}

TYPED_TEST(MessageRecord, CopyOfFreshRecordEmptiesFilledOne)
{
  using Api = TypeParam;
  Record<Api> fresh;
  Record<Api> output(1);
  EXPECT_TRUE(Api::copy(&fresh.msg, &output.msg));
  EXPECT_TRUE(Api::are_equal(&output.msg, &fresh.msg));
}

TEST(RequestInit, KeepsTheByteItsMemoryHeld)
{
  velmora__srv__GetVisualTopics_Request msg;
  std::memset(&msg, 1, sizeof msg);
  EXPECT_TRUE(velmora__srv__GetVisualTopics_Request__init(&msg));
  EXPECT_TRUE(msg.refresh);
}

TEST(ResponseInit, EmptiesEveryListOfGarbageFilledMemory)
{
  Response msg;
  std::memset(&msg, 0xAA, sizeof msg);
  ASSERT_TRUE(velmora__srv__GetVisualTopics_Response__init(&msg));
  EXPECT_TRUE(ResponseApi::is_pristine(msg));
  velmora__srv__GetVisualTopics_Response__fini(&msg);
}

TEST(ResponseCopy, EmptyIntoFilledLeavesEverySizeZero)
{
  Record<ResponseApi> fresh;
  Record<ResponseApi> output(1);
  ASSERT_TRUE(velmora__srv__GetVisualTopics_Response__copy(&fresh.msg, &output.msg));
  for (auto list : kResponseLists) {
    EXPECT_EQ((output.msg.*list).size, 0u);
  }
}

// Parameter: the index of the one list that a case touches.
class ResponseList : public ::testing::TestWithParam<size_t>
{
protected:
  StringSequence & list(Response & msg) const {return msg.*kResponseLists[GetParam()];}
};

TEST_P(ResponseList, FilledAloneLeavesTheOthersEmpty)
{
  Record<ResponseApi> msg;
  ASSERT_TRUE(set_names(list(msg.msg), {"a", "b"}));
  Record<ResponseApi> copied;
  ASSERT_TRUE(velmora__srv__GetVisualTopics_Response__copy(&msg.msg, &copied.msg));
  for (size_t i = 0; i < kResponseListCount; ++i) {
    SCOPED_TRACE("list " + std::to_string(i));
    const bool touched = i == GetParam();
    EXPECT_EQ(is_pristine_list(msg.msg.*kResponseLists[i]), !touched);
    EXPECT_EQ(is_pristine_list(copied.msg.*kResponseLists[i]), !touched);
  }
  EXPECT_EQ(list(copied.msg).size, 2u);
}

// The other lists agree, so a comparison that let a later equal pair override an
// earlier difference would report equality.
TEST_P(ResponseList, OneExtraNameMakesResponsesUnequal)
{
  Record<ResponseApi> two_names;
  Record<ResponseApi> one_name;
  for (auto member : kResponseLists) {
    ASSERT_TRUE(set_names(two_names.msg.*member, {"shared"}));
    ASSERT_TRUE(set_names(one_name.msg.*member, {"shared"}));
  }
  ASSERT_TRUE(set_names(list(two_names.msg), {"x/first", "x/second"}));
  ASSERT_TRUE(set_names(list(one_name.msg), {"x/first"}));
  EXPECT_FALSE(velmora__srv__GetVisualTopics_Response__are_equal(&two_names.msg, &one_name.msg));
  EXPECT_FALSE(velmora__srv__GetVisualTopics_Response__are_equal(&one_name.msg, &two_names.msg));
  ASSERT_TRUE(velmora__srv__GetVisualTopics_Response__copy(&two_names.msg, &one_name.msg));
  EXPECT_TRUE(velmora__srv__GetVisualTopics_Response__are_equal(&two_names.msg, &one_name.msg));
}

const char * const kListNames[] = {
  "depth_image_topics", "rgb_image_topics", "camera_info_topics", "point_cloud_topics"};

INSTANTIATE_TEST_SUITE_P(
  EachList, ResponseList, ::testing::Range<size_t>(0, kResponseListCount),
  [](const ::testing::TestParamInfo<size_t> & info) {return std::string(kListNames[info.param]);});

}  // namespace
}  // namespace velmora_test
