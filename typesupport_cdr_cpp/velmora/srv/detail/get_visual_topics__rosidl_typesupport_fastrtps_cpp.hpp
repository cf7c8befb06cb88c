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

#ifndef VELMORA__SRV__DETAIL__GET_VISUAL_TOPICS__ROSIDL_TYPESUPPORT_FASTRTPS_CPP_HPP_
#define VELMORA__SRV__DETAIL__GET_VISUAL_TOPICS__ROSIDL_TYPESUPPORT_FASTRTPS_CPP_HPP_

#include <cstddef>

#include "fastcdr/Cdr.h"
#include "rosidl_runtime_c/message_type_support_struct.h"
#include "rosidl_runtime_c/service_type_support_struct.h"
#include "rosidl_typesupport_fastrtps_cpp/message_type_support_decl.hpp"
#include "rosidl_typesupport_fastrtps_cpp/service_type_support_decl.hpp"
#include "velmora/msg/rosidl_typesupport_fastrtps_cpp__visibility_control.h"
#include "velmora/srv/detail/get_visual_topics__struct.hpp"

// Serialisation failures are Fast-CDR (or standard library) exceptions; the results are always
// true. The max_serialized_size functions report the type, not a message.
namespace velmora::srv::typesupport_fastrtps_cpp
{

ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_velmora
bool cdr_serialize(
  const ::velmora::srv::GetVisualTopics_Request & ros_message,
  eprosima::fastcdr::Cdr & cdr);

ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_velmora
bool cdr_deserialize(
  eprosima::fastcdr::Cdr & cdr,
  ::velmora::srv::GetVisualTopics_Request & ros_message);

ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_velmora
size_t get_serialized_size(
  const ::velmora::srv::GetVisualTopics_Request & ros_message,
  size_t current_alignment);

ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_velmora
size_t max_serialized_size_GetVisualTopics_Request(
  bool & full_bounded, bool & is_plain,
  size_t current_alignment);

ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_velmora
bool cdr_serialize(
  const ::velmora::srv::GetVisualTopics_Response & ros_message,
  eprosima::fastcdr::Cdr & cdr);

ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_velmora
bool cdr_deserialize(
  eprosima::fastcdr::Cdr & cdr,
  ::velmora::srv::GetVisualTopics_Response & ros_message);

ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_velmora
size_t get_serialized_size(
  const ::velmora::srv::GetVisualTopics_Response & ros_message,
  size_t current_alignment);

ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_velmora
size_t max_serialized_size_GetVisualTopics_Response(
  bool & full_bounded, bool & is_plain,
  size_t current_alignment);

}  // namespace velmora::srv::typesupport_fastrtps_cpp

namespace rosidl_typesupport_fastrtps_cpp
{

template<>
ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_velmora
const rosidl_message_type_support_t *
get_message_type_support_handle<::velmora::srv::GetVisualTopics_Request>();

template<>
ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_velmora
const rosidl_message_type_support_t *
get_message_type_support_handle<::velmora::srv::GetVisualTopics_Response>();

template<>
ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_velmora
const rosidl_service_type_support_t *
get_service_type_support_handle<::velmora::srv::GetVisualTopics>();

}  // namespace rosidl_typesupport_fastrtps_cpp

// The same handles for dispatchers, which find them by symbol name.
extern "C"
{
ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_velmora
const rosidl_message_type_support_t *
rosidl_typesupport_fastrtps_cpp__get_message_type_support_handle__velmora__srv__GetVisualTopics_Request();  // NOLINT(whitespace/line_length): a ROS 2 name

ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_velmora
const rosidl_message_type_support_t *
rosidl_typesupport_fastrtps_cpp__get_message_type_support_handle__velmora__srv__GetVisualTopics_Response();  // NOLINT(whitespace/line_length): a ROS 2 name

ROSIDL_TYPESUPPORT_FASTRTPS_CPP_PUBLIC_velmora
const rosidl_service_type_support_t *
rosidl_typesupport_fastrtps_cpp__get_service_type_support_handle__velmora__srv__GetVisualTopics();
}  // extern "C"

#endif  // VELMORA__SRV__DETAIL__GET_VISUAL_TOPICS__ROSIDL_TYPESUPPORT_FASTRTPS_CPP_HPP_
