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

#ifndef VELMORA__SRV__DETAIL__GET_VISUAL_TOPICS__ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_HPP_
#define VELMORA__SRV__DETAIL__GET_VISUAL_TOPICS__ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_HPP_

#include <cstddef>

#include "rosidl_runtime_c/message_type_support_struct.h"
#include "rosidl_runtime_c/service_type_support_struct.h"
#include "rosidl_runtime_cpp/message_initialization.hpp"
#include "rosidl_typesupport_introspection_cpp/message_type_support_decl.hpp"
#include "rosidl_typesupport_introspection_cpp/service_type_support_decl.hpp"
#include "velmora/msg/rosidl_typesupport_introspection_cpp__visibility_control.h"
#include "velmora/srv/detail/get_visual_topics__struct.hpp"

// Handles whose `data` is a rosidl_typesupport_introspection_cpp::MessageMembers (or,
// for the service, ServiceMembers) describing the C++ classes. They live as long as
// the library; every call returns the same address.
namespace rosidl_typesupport_introspection_cpp
{

template<>
ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_velmora
const rosidl_message_type_support_t *
get_message_type_support_handle<velmora::srv::GetVisualTopics_Request>();

template<>
ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_velmora
const rosidl_message_type_support_t *
get_message_type_support_handle<velmora::srv::GetVisualTopics_Response>();

// Also fills the service's members pointers.
template<>
ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_velmora
const rosidl_service_type_support_t *
get_service_type_support_handle<velmora::srv::GetVisualTopics>();

}  // namespace rosidl_typesupport_introspection_cpp

// The members records' init and fini functions, and the response lists' accessors. Each
// accessor takes the address of the list itself, not of the message, and checks neither
// index nor pointer.
namespace velmora::srv::rosidl_typesupport_introspection_cpp
{

ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_velmora
void GetVisualTopics_Request_init_function(
  void * message_memory, ::rosidl_runtime_cpp::MessageInitialization mode);

ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_velmora
void GetVisualTopics_Request_fini_function(void * message_memory);

ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_velmora
void GetVisualTopics_Response_init_function(
  void * message_memory, ::rosidl_runtime_cpp::MessageInitialization mode);

ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_velmora
void GetVisualTopics_Response_fini_function(void * message_memory);

ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_velmora
size_t size_function__GetVisualTopics_Response__depth_image_topics(const void * untyped_list);

ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_velmora
const void * get_const_function__GetVisualTopics_Response__depth_image_topics(
  const void * untyped_list, size_t index);

ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_velmora
void * get_function__GetVisualTopics_Response__depth_image_topics(
  void * untyped_list,
  size_t index);

ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_velmora
void fetch_function__GetVisualTopics_Response__depth_image_topics(
  const void * untyped_list,
  size_t index,
  void * untyped_value);

ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_velmora
void assign_function__GetVisualTopics_Response__depth_image_topics(
  void * untyped_list,
  size_t index,
  const void * untyped_value);

ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_velmora
void resize_function__GetVisualTopics_Response__depth_image_topics(
  void * untyped_list,
  size_t size);

ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_velmora
size_t size_function__GetVisualTopics_Response__rgb_image_topics(const void * untyped_list);

ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_velmora
const void * get_const_function__GetVisualTopics_Response__rgb_image_topics(
  const void * untyped_list, size_t index);

ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_velmora
void * get_function__GetVisualTopics_Response__rgb_image_topics(void * untyped_list, size_t index);

ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_velmora
void fetch_function__GetVisualTopics_Response__rgb_image_topics(
  const void * untyped_list,
  size_t index, void * untyped_value);

ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_velmora
void assign_function__GetVisualTopics_Response__rgb_image_topics(
  void * untyped_list, size_t index,
  const void * untyped_value);

ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_velmora
void resize_function__GetVisualTopics_Response__rgb_image_topics(void * untyped_list, size_t size);

ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_velmora
size_t size_function__GetVisualTopics_Response__camera_info_topics(const void * untyped_list);

ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_velmora
const void * get_const_function__GetVisualTopics_Response__camera_info_topics(
  const void * untyped_list, size_t index);

ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_velmora
void * get_function__GetVisualTopics_Response__camera_info_topics(
  void * untyped_list,
  size_t index);

ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_velmora
void fetch_function__GetVisualTopics_Response__camera_info_topics(
  const void * untyped_list,
  size_t index,
  void * untyped_value);

ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_velmora
void assign_function__GetVisualTopics_Response__camera_info_topics(
  void * untyped_list,
  size_t index,
  const void * untyped_value);

ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_velmora
void resize_function__GetVisualTopics_Response__camera_info_topics(
  void * untyped_list,
  size_t size);

ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_velmora
size_t size_function__GetVisualTopics_Response__point_cloud_topics(const void * untyped_list);

ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_velmora
const void * get_const_function__GetVisualTopics_Response__point_cloud_topics(
  const void * untyped_list, size_t index);

ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_velmora
void * get_function__GetVisualTopics_Response__point_cloud_topics(
  void * untyped_list,
  size_t index);

ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_velmora
void fetch_function__GetVisualTopics_Response__point_cloud_topics(
  const void * untyped_list,
  size_t index,
  void * untyped_value);

ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_velmora
void assign_function__GetVisualTopics_Response__point_cloud_topics(
  void * untyped_list,
  size_t index,
  const void * untyped_value);

ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_velmora
void resize_function__GetVisualTopics_Response__point_cloud_topics(
  void * untyped_list,
  size_t size);

}  // namespace velmora::srv::rosidl_typesupport_introspection_cpp

// The same handles for dispatchers, which find them by symbol name.
extern "C"
{
ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_velmora
const rosidl_message_type_support_t *
rosidl_typesupport_introspection_cpp__get_message_type_support_handle__velmora__srv__GetVisualTopics_Request();  // NOLINT(whitespace/line_length): a ROS 2 name

ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_velmora
const rosidl_message_type_support_t *
rosidl_typesupport_introspection_cpp__get_message_type_support_handle__velmora__srv__GetVisualTopics_Response();  // NOLINT(whitespace/line_length): a ROS 2 name

ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_PUBLIC_velmora
const rosidl_service_type_support_t *
rosidl_typesupport_introspection_cpp__get_service_type_support_handle__velmora__srv__GetVisualTopics();  // NOLINT(whitespace/line_length): a ROS 2 name
}

#endif  // VELMORA__SRV__DETAIL__GET_VISUAL_TOPICS__ROSIDL_TYPESUPPORT_INTROSPECTION_CPP_HPP_
