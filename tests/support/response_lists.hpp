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

#ifndef TESTS__SUPPORT__RESPONSE_LISTS_HPP_
#define TESTS__SUPPORT__RESPONSE_LISTS_HPP_

// A response's four lists as plain strings, read from and written into either side's
// message, so that tests compare what travelled without caring which side held it.
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "rosidl_runtime_c/string_functions.h"
#include "velmora/srv/get_visual_topics.h"
#include "velmora/srv/get_visual_topics.hpp"

namespace velmora_test
{

using CResponse = velmora__srv__GetVisualTopics_Response;
using CppResponse = velmora::srv::GetVisualTopics_Response;
using Lists = std::array<std::vector<std::string>, 4>;

// The response fields in declaration order, on both sides.
constexpr rosidl_runtime_c__String__Sequence CResponse::* c_fields[] = {
  &CResponse::depth_image_topics, &CResponse::rgb_image_topics,
  &CResponse::camera_info_topics, &CResponse::point_cloud_topics};
constexpr std::vector<std::string> CppResponse::* cpp_fields[] = {
  &CppResponse::depth_image_topics, &CppResponse::rgb_image_topics,
  &CppResponse::camera_info_topics, &CppResponse::point_cloud_topics};

inline void fill(CResponse & record, const Lists & lists)
{
  for (size_t field = 0; field < lists.size(); ++field) {
    rosidl_runtime_c__String__Sequence & list = record.*c_fields[field];
    rosidl_runtime_c__String__Sequence__fini(&list);
    bool filled = rosidl_runtime_c__String__Sequence__init(&list, lists[field].size());
    for (size_t i = 0; filled && i < lists[field].size(); ++i) {
      filled = rosidl_runtime_c__String__assign(&list.data[i], lists[field][i].c_str());
    }
    if (!filled) {
      throw std::bad_alloc();
    }
  }
}

inline Lists lists_of(const CResponse & record)
{
  Lists lists;
  for (size_t field = 0; field < lists.size(); ++field) {
    const rosidl_runtime_c__String__Sequence & list = record.*c_fields[field];
    for (size_t i = 0; i < list.size; ++i) {
      lists[field].emplace_back(list.data[i].data, list.data[i].size);
    }
  }
  return lists;
}

inline void fill(CppResponse & object, const Lists & lists)
{
  for (size_t field = 0; field < lists.size(); ++field) {
    object.*cpp_fields[field] = lists[field];
  }
}

inline Lists lists_of(const CppResponse & object)
{
  Lists lists;
  for (size_t field = 0; field < lists.size(); ++field) {
    lists[field] = object.*cpp_fields[field];
  }
  return lists;
}

// `count` names spread over the four lists, long enough to need many fragments.
inline Lists many_names(size_t count)
{
  Lists lists;
  for (size_t i = 0; i < count; ++i) {
    lists[i % 4].push_back("/robot_" + std::to_string(i) + "/camera/depth/image_rect_raw");
  }
  return lists;
}

}  // namespace velmora_test

#endif  // TESTS__SUPPORT__RESPONSE_LISTS_HPP_
