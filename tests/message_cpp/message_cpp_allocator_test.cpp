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
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "ledger_allocator.hpp"
#include "velmora/srv/get_visual_topics.hpp"

namespace
{

using Response = velmora::srv::GetVisualTopics_Response_<LedgerAllocator<void>>;
using Request = velmora::srv::GetVisualTopics_Request_<LedgerAllocator<void>>;

static_assert(
  std::is_same<Response::_string_type::allocator_type, LedgerAllocator<char>>::value,
  "strings use the allocator rebound to char");
static_assert(
  std::is_same<Response::_depth_image_topics_type::allocator_type,
  LedgerAllocator<Response::_string_type>>::value,
  "lists use the allocator rebound to their string type");
static_assert(
  std::is_same<velmora::srv::GetVisualTopics_Response::_point_cloud_topics_type,
  std::vector<std::string>>::value,
  "the plain instantiation holds std::vector<std::string>");

TEST(CppMessageAllocatorTest, ResponseListsAllocateThroughTheGivenAllocator)
{
  Ledger ledger;
  {
    Response response{LedgerAllocator<void>(ledger)};
    EXPECT_EQ(ledger.allocations, 0) << "construction allocates nothing";
    for (auto list : {&Response::depth_image_topics, &Response::rgb_image_topics,
        &Response::camera_info_topics, &Response::point_cloud_topics})
    {
      EXPECT_EQ((response.*list).get_allocator().ledger, &ledger);
      (response.*list).emplace_back(
        Response::_string_type(48, 'x', Response::_string_type::allocator_type(ledger)));
    }
    EXPECT_GE(ledger.allocations, 8);
    EXPECT_GT(ledger.live_blocks, 0);
  }
  EXPECT_EQ(ledger.live_blocks, 0);
}

TEST(CppMessageAllocatorTest, RequestTakesAnAllocatorAndAMode)
{
  Ledger ledger;
  const Request request(LedgerAllocator<void>(ledger),
    rosidl_runtime_cpp::MessageInitialization::ZERO);
  EXPECT_FALSE(request.refresh);
  EXPECT_EQ(ledger.allocations, 0);
}

}  // namespace
