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

#ifndef VELMORA__SRV__DETAIL__GET_VISUAL_TOPICS__TRAITS_HPP_
#define VELMORA__SRV__DETAIL__GET_VISUAL_TOPICS__TRAITS_HPP_

#include <cstddef>
#include <ostream>
#include <sstream>
#include <string>
#include <type_traits>

#include "rosidl_runtime_cpp/traits.hpp"
#include "velmora/srv/detail/get_visual_topics__struct.hpp"

namespace velmora
{

namespace srv
{

namespace detail
{

// Flow style: `name: ["a", "b"]`.
template<typename List>
inline void string_list_to_flow_style_yaml(const char * name, const List & list, std::ostream & out)
{
  out << name << ": [";
  const char * separator = "";
  for (const auto & item : list) {
    out << separator;
    rosidl_generator_traits::value_to_yaml(std::string(item.begin(), item.end()), out);
    separator = ", ";
  }
  out << "]";
}

// Block style: one `- "item"` line per element, or `name: []` for an empty list.
template<typename List>
inline void string_list_to_block_style_yaml(
  const char * name, const List & list, std::ostream & out, size_t indentation)
{
  out << std::string(indentation, ' ') << name << ":";
  if (list.empty()) {
    out << " []\n";
    return;
  }
  out << "\n";
  for (const auto & item : list) {
    out << std::string(indentation, ' ') << "- ";
    rosidl_generator_traits::value_to_yaml(std::string(item.begin(), item.end()), out);
    out << "\n";
  }
}

}  // namespace detail

inline void to_flow_style_yaml(const GetVisualTopics_Request & msg, std::ostream & out)
{
  out << "{refresh: ";
  rosidl_generator_traits::value_to_yaml(msg.refresh, out);
  out << "}";
}

inline void to_block_style_yaml(
  const GetVisualTopics_Request & msg, std::ostream & out, size_t indentation = 0)
{
  out << std::string(indentation, ' ') << "refresh: ";
  rosidl_generator_traits::value_to_yaml(msg.refresh, out);
  out << "\n";
}

inline void to_flow_style_yaml(const GetVisualTopics_Response & msg, std::ostream & out)
{
  out << "{";
  detail::string_list_to_flow_style_yaml("depth_image_topics", msg.depth_image_topics, out);
  out << ", ";
  detail::string_list_to_flow_style_yaml("rgb_image_topics", msg.rgb_image_topics, out);
  out << ", ";
  detail::string_list_to_flow_style_yaml("camera_info_topics", msg.camera_info_topics, out);
  out << ", ";
  detail::string_list_to_flow_style_yaml("point_cloud_topics", msg.point_cloud_topics, out);
  out << "}";
}

inline void to_block_style_yaml(
  const GetVisualTopics_Response & msg, std::ostream & out, size_t indentation = 0)
{
  detail::string_list_to_block_style_yaml(
    "depth_image_topics", msg.depth_image_topics, out, indentation);
  detail::string_list_to_block_style_yaml(
    "rgb_image_topics", msg.rgb_image_topics, out, indentation);
  detail::string_list_to_block_style_yaml(
    "camera_info_topics", msg.camera_info_topics, out, indentation);
  detail::string_list_to_block_style_yaml(
    "point_cloud_topics", msg.point_cloud_topics, out, indentation);
}

template<typename Message>
inline auto to_yaml(const Message & msg, bool use_flow_style = false)
-> decltype(to_flow_style_yaml(msg, std::declval<std::ostream &>()), std::string())
{
  std::ostringstream out;
  if (use_flow_style) {
    to_flow_style_yaml(msg, out);
  } else {
    to_block_style_yaml(msg, out);
  }
  return out.str();
}

}  // namespace srv

}  // namespace velmora

namespace rosidl_generator_traits
{

template<>
inline const char * data_type<velmora::srv::GetVisualTopics_Request>()
{
  return "velmora::srv::GetVisualTopics_Request";
}

template<>
inline const char * name<velmora::srv::GetVisualTopics_Request>()
{
  return "velmora/srv/GetVisualTopics_Request";
}

template<>
struct has_fixed_size<velmora::srv::GetVisualTopics_Request>
  : std::integral_constant<bool, true> {};

template<>
struct has_bounded_size<velmora::srv::GetVisualTopics_Request>
  : std::integral_constant<bool, true> {};

template<>
struct is_message<velmora::srv::GetVisualTopics_Request>
  : std::true_type {};

template<>
struct is_service_request<velmora::srv::GetVisualTopics_Request>
  : std::true_type {};

template<>
inline const char * data_type<velmora::srv::GetVisualTopics_Response>()
{
  return "velmora::srv::GetVisualTopics_Response";
}

template<>
inline const char * name<velmora::srv::GetVisualTopics_Response>()
{
  return "velmora/srv/GetVisualTopics_Response";
}

// Unbounded lists of unbounded strings.
template<>
struct has_fixed_size<velmora::srv::GetVisualTopics_Response>
  : std::integral_constant<bool, false> {};

template<>
struct has_bounded_size<velmora::srv::GetVisualTopics_Response>
  : std::integral_constant<bool, false> {};

template<>
struct is_message<velmora::srv::GetVisualTopics_Response>
  : std::true_type {};

template<>
struct is_service_response<velmora::srv::GetVisualTopics_Response>
  : std::true_type {};

template<>
inline const char * data_type<velmora::srv::GetVisualTopics>()
{
  return "velmora::srv::GetVisualTopics";
}

template<>
inline const char * name<velmora::srv::GetVisualTopics>()
{
  return "velmora/srv/GetVisualTopics";
}

template<>
struct has_fixed_size<velmora::srv::GetVisualTopics>
  : std::integral_constant<bool,
    has_fixed_size<velmora::srv::GetVisualTopics_Request>::value &&
    has_fixed_size<velmora::srv::GetVisualTopics_Response>::value> {};

template<>
struct has_bounded_size<velmora::srv::GetVisualTopics>
  : std::integral_constant<bool,
    has_bounded_size<velmora::srv::GetVisualTopics_Request>::value &&
    has_bounded_size<velmora::srv::GetVisualTopics_Response>::value> {};

template<>
struct is_service<velmora::srv::GetVisualTopics>
  : std::true_type {};

}  // namespace rosidl_generator_traits

#endif  // VELMORA__SRV__DETAIL__GET_VISUAL_TOPICS__TRAITS_HPP_
