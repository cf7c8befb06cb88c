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

#include <memory>
#include <string>
#include <type_traits>

#include "rosidl_runtime_cpp/traits.hpp"
#include "velmora/srv/get_visual_topics.hpp"

namespace
{

namespace traits = rosidl_generator_traits;
using velmora::srv::GetVisualTopics;
using velmora::srv::GetVisualTopics_Request;
using velmora::srv::GetVisualTopics_Response;

static_assert(traits::is_message<GetVisualTopics_Request>::value, "");
static_assert(traits::is_message<GetVisualTopics_Response>::value, "");
static_assert(!traits::is_message<GetVisualTopics>::value, "");
static_assert(traits::is_service<GetVisualTopics>::value, "");
static_assert(!traits::is_service<GetVisualTopics_Request>::value, "");
static_assert(traits::is_service_request<GetVisualTopics_Request>::value, "");
static_assert(!traits::is_service_request<GetVisualTopics_Response>::value, "");
static_assert(traits::is_service_response<GetVisualTopics_Response>::value, "");
static_assert(!traits::is_service_response<GetVisualTopics_Request>::value, "");
static_assert(traits::has_fixed_size<GetVisualTopics_Request>::value, "");
static_assert(traits::has_bounded_size<GetVisualTopics_Request>::value, "");
static_assert(!traits::has_fixed_size<GetVisualTopics_Response>::value, "");
static_assert(!traits::has_bounded_size<GetVisualTopics_Response>::value, "");
static_assert(!traits::has_fixed_size<GetVisualTopics>::value, "the response is unbounded");
static_assert(!traits::has_bounded_size<GetVisualTopics>::value, "the response is unbounded");

static_assert(std::is_same<GetVisualTopics::Request, GetVisualTopics_Request>::value, "");
static_assert(std::is_same<GetVisualTopics::Response, GetVisualTopics_Response>::value, "");
static_assert(std::is_same<GetVisualTopics_Request::Type, GetVisualTopics_Request>::value, "");
static_assert(
  std::is_same<GetVisualTopics_Response::ConstSharedPtr,
  std::shared_ptr<const GetVisualTopics_Response>>::value, "");
static_assert(
  std::is_same<GetVisualTopics_Request::UniquePtr,
  std::unique_ptr<GetVisualTopics_Request>>::value, "");
static_assert(
  std::is_same<GetVisualTopics_Response::ConstWeakPtr,
  std::weak_ptr<const GetVisualTopics_Response>>::value, "");

// No hidden state: the introspection tables take offsets and sizes from the classes alone.
static_assert(!std::is_polymorphic<GetVisualTopics_Request>::value, "");
static_assert(!std::is_polymorphic<GetVisualTopics_Response>::value, "");
static_assert(
  sizeof(GetVisualTopics_Response) == 4 * sizeof(GetVisualTopics_Response::_string_list_type),
  "the response holds its four lists and nothing else");
static_assert(std::is_trivially_copyable<GetVisualTopics_Request>::value, "");

struct NameCase
{
  const char * data_type;
  const char * name;
  const char * expected_data_type;
  const char * expected_name;
};

TEST(CppMessageTraitsTest, TypeNames)
{
  const NameCase cases[] = {
    {traits::data_type<GetVisualTopics_Request>(), traits::name<GetVisualTopics_Request>(),
      "velmora::srv::GetVisualTopics_Request", "velmora/srv/GetVisualTopics_Request"},
    {traits::data_type<GetVisualTopics_Response>(), traits::name<GetVisualTopics_Response>(),
      "velmora::srv::GetVisualTopics_Response", "velmora/srv/GetVisualTopics_Response"},
    {traits::data_type<GetVisualTopics>(), traits::name<GetVisualTopics>(),
      "velmora::srv::GetVisualTopics", "velmora/srv/GetVisualTopics"},
  };
  for (const NameCase & c : cases) {
    EXPECT_STREQ(c.data_type, c.expected_data_type);
    EXPECT_STREQ(c.name, c.expected_name);
  }
}

TEST(CppMessageTraitsTest, YamlQuotesStringsAndMarksEmptyLists)
{
  GetVisualTopics_Response response;
  response.depth_image_topics = {"/cam/\"depth\"", ""};
  response.point_cloud_topics = {"/points"};
  EXPECT_EQ(
    velmora::srv::to_yaml(response),
    "depth_image_topics:\n"
    "- \"/cam/\\\"depth\\\"\"\n"
    "- \"\"\n"
    "rgb_image_topics: []\n"
    "camera_info_topics: []\n"
    "point_cloud_topics:\n"
    "- \"/points\"\n");
  EXPECT_EQ(
    velmora::srv::to_yaml(response, true),
    "{depth_image_topics: [\"/cam/\\\"depth\\\"\", \"\"], rgb_image_topics: [], "
    "camera_info_topics: [], point_cloud_topics: [\"/points\"]}");

  GetVisualTopics_Request request;
  request.refresh = true;
  EXPECT_EQ(velmora::srv::to_yaml(request), "refresh: true\n");
  EXPECT_EQ(velmora::srv::to_yaml(request, true), "{refresh: true}");
}

}  // namespace
