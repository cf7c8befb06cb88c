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

// Naming: for each entity E (GetVisualTopics_Request_message, ..., GetVisualTopics_service)
// the tables _E_typesupport_ids, _E_typesupport_symbol_names and _E_typesupport_data, the
// map _E_typesupport_map over them and the handle E_type_support_handle that carries the map.
#include "cpp_dispatch_tables.hpp"
#include "velmora/srv/detail/get_visual_topics__rosidl_typesupport_cpp.hpp"

namespace velmora::srv::rosidl_typesupport_cpp
{

static const char * const _GetVisualTopics_Request_message_typesupport_ids[2] = {
  "rosidl_typesupport_fastrtps_cpp", "rosidl_typesupport_introspection_cpp"};
static const char * const _GetVisualTopics_Request_message_typesupport_symbol_names[2] = {
  "rosidl_typesupport_fastrtps_cpp__get_message_type_support_handle__velmora__srv__GetVisualTopics_Request",  // NOLINT(whitespace/line_length): a ROS 2 name
  "rosidl_typesupport_introspection_cpp__get_message_type_support_handle__velmora__srv__GetVisualTopics_Request"};  // NOLINT(whitespace/line_length): a ROS 2 name
static void * _GetVisualTopics_Request_message_typesupport_data[2] = {nullptr, nullptr};
static const type_support_map_t _GetVisualTopics_Request_message_typesupport_map = {
  2, "velmora", &_GetVisualTopics_Request_message_typesupport_ids[0],
  &_GetVisualTopics_Request_message_typesupport_symbol_names[0],
  &_GetVisualTopics_Request_message_typesupport_data[0]};
static rosidl_message_type_support_t GetVisualTopics_Request_message_type_support_handle = {
  ::rosidl_typesupport_cpp::typesupport_identifier,
  &_GetVisualTopics_Request_message_typesupport_map,
  &::rosidl_typesupport_cpp::get_message_typesupport_handle_function};

static const char * const _GetVisualTopics_Response_message_typesupport_ids[2] = {
  "rosidl_typesupport_fastrtps_cpp", "rosidl_typesupport_introspection_cpp"};
static const char * const _GetVisualTopics_Response_message_typesupport_symbol_names[2] = {
  "rosidl_typesupport_fastrtps_cpp__get_message_type_support_handle__velmora__srv__GetVisualTopics_Response",  // NOLINT(whitespace/line_length): a ROS 2 name
  "rosidl_typesupport_introspection_cpp__get_message_type_support_handle__velmora__srv__GetVisualTopics_Response"};  // NOLINT(whitespace/line_length): a ROS 2 name
static void * _GetVisualTopics_Response_message_typesupport_data[2] = {nullptr, nullptr};
static const type_support_map_t _GetVisualTopics_Response_message_typesupport_map = {
  2, "velmora", &_GetVisualTopics_Response_message_typesupport_ids[0],
  &_GetVisualTopics_Response_message_typesupport_symbol_names[0],
  &_GetVisualTopics_Response_message_typesupport_data[0]};
static rosidl_message_type_support_t GetVisualTopics_Response_message_type_support_handle = {
  ::rosidl_typesupport_cpp::typesupport_identifier,
  &_GetVisualTopics_Response_message_typesupport_map,
  &::rosidl_typesupport_cpp::get_message_typesupport_handle_function};

static const char * const _GetVisualTopics_service_typesupport_ids[2] = {
  "rosidl_typesupport_fastrtps_cpp", "rosidl_typesupport_introspection_cpp"};
static const char * const _GetVisualTopics_service_typesupport_symbol_names[2] = {
  "rosidl_typesupport_fastrtps_cpp__get_service_type_support_handle__velmora__srv__GetVisualTopics",
  "rosidl_typesupport_introspection_cpp__get_service_type_support_handle__velmora__srv__GetVisualTopics"};  // NOLINT(whitespace/line_length): a ROS 2 name
static void * _GetVisualTopics_service_typesupport_data[2] = {nullptr, nullptr};
static const type_support_map_t _GetVisualTopics_service_typesupport_map = {
  2, "velmora", &_GetVisualTopics_service_typesupport_ids[0],
  &_GetVisualTopics_service_typesupport_symbol_names[0],
  &_GetVisualTopics_service_typesupport_data[0]};
static rosidl_service_type_support_t GetVisualTopics_service_type_support_handle = {
  ::rosidl_typesupport_cpp::typesupport_identifier, &_GetVisualTopics_service_typesupport_map,
  &::rosidl_typesupport_cpp::get_service_typesupport_handle_function};

}  // namespace velmora::srv::rosidl_typesupport_cpp

template<>
const rosidl_message_type_support_t *
rosidl_typesupport_cpp::get_message_type_support_handle<velmora::srv::GetVisualTopics_Request>()
{
  return &velmora::srv::rosidl_typesupport_cpp::GetVisualTopics_Request_message_type_support_handle;
}

template<>
const rosidl_message_type_support_t *
rosidl_typesupport_cpp::get_message_type_support_handle<velmora::srv::GetVisualTopics_Response>()
{
  return &velmora::srv::rosidl_typesupport_cpp::GetVisualTopics_Response_message_type_support_handle;  // NOLINT(whitespace/line_length): a ROS 2 name
}

template<>
const rosidl_service_type_support_t *
rosidl_typesupport_cpp::get_service_type_support_handle<velmora::srv::GetVisualTopics>()
{
  return &velmora::srv::rosidl_typesupport_cpp::GetVisualTopics_service_type_support_handle;
}

extern "C"
{
const rosidl_message_type_support_t *
rosidl_typesupport_cpp__get_message_type_support_handle__velmora__srv__GetVisualTopics_Request()
{
  return rosidl_typesupport_cpp::get_message_type_support_handle<velmora::srv::GetVisualTopics_Request>();  // NOLINT(whitespace/line_length): a ROS 2 name
}

const rosidl_message_type_support_t *
rosidl_typesupport_cpp__get_message_type_support_handle__velmora__srv__GetVisualTopics_Response()
{
  return rosidl_typesupport_cpp::get_message_type_support_handle<velmora::srv::GetVisualTopics_Response>();  // NOLINT(whitespace/line_length): a ROS 2 name
}

const rosidl_service_type_support_t *
rosidl_typesupport_cpp__get_service_type_support_handle__velmora__srv__GetVisualTopics()
{
  return rosidl_typesupport_cpp::get_service_type_support_handle<velmora::srv::GetVisualTopics>();
}
}  // extern "C"
