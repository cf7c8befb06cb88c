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

#include <cstring>
#include <new>
#include <ostream>
#include <string>

#include "ledger_allocator.hpp"
#include "velmora/srv/get_visual_topics.hpp"

namespace
{

using rosidl_runtime_cpp::MessageInitialization;
using velmora::srv::GetVisualTopics_Request;
using velmora::srv::GetVisualTopics_Response;

constexpr unsigned char kMarker = 0xAA;

// Keeps the compiler from treating the storage as dead across the constructor, so the
// marker is really stored before and really loaded after.
void touch(void * storage)
{
  asm volatile ("" : : "g" (storage) : "memory");
}

// Raw storage filled with the marker, in which a message is constructed and destroyed by hand.
template<typename Message>
struct MarkedStorage
{
  alignas(Message) unsigned char bytes[sizeof(Message)];

  MarkedStorage()
  {
    std::memset(bytes, kMarker, sizeof(bytes));
    touch(bytes);
  }

  template<typename ... Arguments>
  Message * construct(Arguments ... arguments)
  {
    Message * message = new (bytes) Message(arguments ...);
    touch(bytes);
    return message;
  }
};

struct ModeCase
{
  const char * name;
  MessageInitialization mode;
  bool writes_refresh;
};

const ModeCase kModes[] = {
  {"ALL", MessageInitialization::ALL, true},
  {"SKIP", MessageInitialization::SKIP, false},
  {"ZERO", MessageInitialization::ZERO, true},
  {"DEFAULTS_ONLY", MessageInitialization::DEFAULTS_ONLY, false},
};

void PrintTo(const ModeCase & mode_case, std::ostream * out)
{
  *out << mode_case.name;
}

class CppMessageModeTest : public ::testing::TestWithParam<ModeCase> {};

TEST_P(CppMessageModeTest, RequestSetsRefreshOnlyForAllAndZero)
{
  MarkedStorage<GetVisualTopics_Request> storage;
  GetVisualTopics_Request * request = storage.construct(GetParam().mode);
  EXPECT_EQ(storage.bytes[0], GetParam().writes_refresh ? 0 : kMarker);
  request->~GetVisualTopics_Request();
}

TEST_P(CppMessageModeTest, ResponseStartsWithFourEmptyLists)
{
  MarkedStorage<GetVisualTopics_Response> storage;
  GetVisualTopics_Response * response = storage.construct(GetParam().mode);
  EXPECT_TRUE(response->depth_image_topics.empty());
  EXPECT_TRUE(response->rgb_image_topics.empty());
  EXPECT_TRUE(response->camera_info_topics.empty());
  EXPECT_TRUE(response->point_cloud_topics.empty());
  EXPECT_EQ(response->depth_image_topics.capacity(), 0u);
  response->~GetVisualTopics_Response();
}

// Strings beyond the small-string buffer, so that each one owns a heap block that must go.
TEST_P(CppMessageModeTest, ResponseDestructionReleasesEveryString)
{
  using LedgerResponse = velmora::srv::GetVisualTopics_Response_<LedgerAllocator<void>>;
  Ledger ledger;
  MarkedStorage<LedgerResponse> storage;
  LedgerResponse * response = storage.construct(LedgerAllocator<void>(ledger), GetParam().mode);
  const LedgerResponse::_string_type long_name(
    64, 't', LedgerResponse::_string_type::allocator_type(ledger));
  const int64_t before = ledger.live_blocks;
  for (auto * list : {&response->depth_image_topics, &response->rgb_image_topics,
      &response->camera_info_topics, &response->point_cloud_topics})
  {
    list->assign(3, long_name);
  }
  EXPECT_EQ(ledger.live_blocks, before + 4 + 4 * 3) << "one block per list and per string";
  response->~LedgerResponse();
  EXPECT_EQ(ledger.live_blocks, before);
}

INSTANTIATE_TEST_SUITE_P(
  Modes, CppMessageModeTest, ::testing::ValuesIn(kModes),
  [](const ::testing::TestParamInfo<ModeCase> & info) {return std::string(info.param.name);});

TEST(CppMessageConstructionTest, DefaultConstructionIsAll)
{
  MarkedStorage<GetVisualTopics_Request> storage;
  new (storage.bytes) GetVisualTopics_Request();
  touch(storage.bytes);
  EXPECT_EQ(storage.bytes[0], 0);
}

TEST(CppMessageConstructionTest, EqualityComparesEveryField)
{
  GetVisualTopics_Request on;
  on.refresh = true;
  EXPECT_NE(on, GetVisualTopics_Request());
  EXPECT_EQ(GetVisualTopics_Request(), GetVisualTopics_Request());

  GetVisualTopics_Response base;
  base.depth_image_topics = {"/a"};
  base.rgb_image_topics = {"/b"};
  base.camera_info_topics = {"/c"};
  base.point_cloud_topics = {"/d"};
  EXPECT_EQ(base, GetVisualTopics_Response(base));
  for (auto list : {&GetVisualTopics_Response::depth_image_topics,
      &GetVisualTopics_Response::rgb_image_topics,
      &GetVisualTopics_Response::camera_info_topics,
      &GetVisualTopics_Response::point_cloud_topics})
  {
    GetVisualTopics_Response changed(base);
    (changed.*list).front() = "/x";
    EXPECT_NE(base, changed);
    EXPECT_FALSE(base == changed);
    GetVisualTopics_Response longer(base);
    (longer.*list).push_back("");
    EXPECT_NE(base, longer);
  }
}

TEST(CppMessageConstructionTest, SettersChainAndBuilderNamesEveryField)
{
  GetVisualTopics_Response set;
  set.set__depth_image_topics({"/d"}).set__rgb_image_topics({"/r"})
  .set__camera_info_topics({"/c"}).set__point_cloud_topics({"/p"});
  const GetVisualTopics_Response built = velmora::build<GetVisualTopics_Response>()
    .depth_image_topics({"/d"}).rgb_image_topics({"/r"})
    .camera_info_topics({"/c"}).point_cloud_topics({"/p"});
  EXPECT_EQ(set, built);

  GetVisualTopics_Request request;
  EXPECT_TRUE(request.set__refresh(true).refresh);
  EXPECT_EQ(velmora::build<GetVisualTopics_Request>().refresh(true), request);
}

}  // namespace
