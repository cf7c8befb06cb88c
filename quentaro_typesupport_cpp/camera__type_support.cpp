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

// Naming: for each entity E (Camera_Request_message, ..., Camera_service) the tables
// _E_typesupport_ids, _E_typesupport_symbol_names and _E_typesupport_data, the map
// _E_typesupport_map over them and the handle E_type_support_handle that carries the map.
#include "cpp_dispatch_tables.hpp"
#include "quentaro/srv/camera__type_support.hpp"

namespace quentaro::srv::rosidl_typesupport_cpp
{

static const char * const _Camera_Request_message_typesupport_ids[2] = {
  "rosidl_typesupport_fastrtps_cpp", "rosidl_typesupport_introspection_cpp"};
static const char * const _Camera_Request_message_typesupport_symbol_names[2] = {
  "rosidl_typesupport_fastrtps_cpp__get_message_type_support_handle__quentaro__srv__Camera_Request",
  "rosidl_typesupport_introspection_cpp__get_message_type_support_handle__quentaro__srv__Camera_Request"};  // NOLINT(whitespace/line_length): a ROS 2 name
static void * _Camera_Request_message_typesupport_data[2] = {nullptr, nullptr};
static const type_support_map_t _Camera_Request_message_typesupport_map = {
  2, "quentaro", &_Camera_Request_message_typesupport_ids[0],
  &_Camera_Request_message_typesupport_symbol_names[0],
  &_Camera_Request_message_typesupport_data[0]};
static rosidl_message_type_support_t Camera_Request_message_type_support_handle = {
  ::rosidl_typesupport_cpp::typesupport_identifier, &_Camera_Request_message_typesupport_map,
  &::rosidl_typesupport_cpp::get_message_typesupport_handle_function};

static const char * const _Camera_Response_message_typesupport_ids[2] = {
  "rosidl_typesupport_fastrtps_cpp", "rosidl_typesupport_introspection_cpp"};
static const char * const _Camera_Response_message_typesupport_symbol_names[2] = {
  "rosidl_typesupport_fastrtps_cpp__get_message_type_support_handle__quentaro__srv__Camera_Response",  // NOLINT(whitespace/line_length): a ROS 2 name
  "rosidl_typesupport_introspection_cpp__get_message_type_support_handle__quentaro__srv__Camera_Response"};  // NOLINT(whitespace/line_length): a ROS 2 name
static void * _Camera_Response_message_typesupport_data[2] = {nullptr, nullptr};
static const type_support_map_t _Camera_Response_message_typesupport_map = {
  2, "quentaro", &_Camera_Response_message_typesupport_ids[0],
  &_Camera_Response_message_typesupport_symbol_names[0],
  &_Camera_Response_message_typesupport_data[0]};
static rosidl_message_type_support_t Camera_Response_message_type_support_handle = {
  ::rosidl_typesupport_cpp::typesupport_identifier, &_Camera_Response_message_typesupport_map,
  &::rosidl_typesupport_cpp::get_message_typesupport_handle_function};

static const char * const _Camera_service_typesupport_ids[2] = {
  "rosidl_typesupport_fastrtps_cpp", "rosidl_typesupport_introspection_cpp"};
static const char * const _Camera_service_typesupport_symbol_names[2] = {
  "rosidl_typesupport_fastrtps_cpp__get_service_type_support_handle__quentaro__srv__Camera",
  "rosidl_typesupport_introspection_cpp__get_service_type_support_handle__quentaro__srv__Camera"};
static void * _Camera_service_typesupport_data[2] = {nullptr, nullptr};
static const type_support_map_t _Camera_service_typesupport_map = {
  2, "quentaro", &_Camera_service_typesupport_ids[0], &_Camera_service_typesupport_symbol_names[0],
  &_Camera_service_typesupport_data[0]};
static rosidl_service_type_support_t Camera_service_type_support_handle = {
  ::rosidl_typesupport_cpp::typesupport_identifier, &_Camera_service_typesupport_map,
  &::rosidl_typesupport_cpp::get_service_typesupport_handle_function};

}  // namespace quentaro::srv::rosidl_typesupport_cpp

template<>
const rosidl_message_type_support_t *
rosidl_typesupport_cpp::get_message_type_support_handle<quentaro::srv::Camera_Request>()
{
  return &quentaro::srv::rosidl_typesupport_cpp::Camera_Request_message_type_support_handle;
}

template<>
const rosidl_message_type_support_t *
rosidl_typesupport_cpp::get_message_type_support_handle<quentaro::srv::Camera_Response>()
{
  return &quentaro::srv::rosidl_typesupport_cpp::Camera_Response_message_type_support_handle;
}

template<>
const rosidl_service_type_support_t *
rosidl_typesupport_cpp::get_service_type_support_handle<quentaro::srv::Camera>()
{
  return &quentaro::srv::rosidl_typesupport_cpp::Camera_service_type_support_handle;
}

extern "C"
{
const rosidl_message_type_support_t *
rosidl_typesupport_cpp__get_message_type_support_handle__quentaro__srv__Camera_Request()
{
  return rosidl_typesupport_cpp::get_message_type_support_handle<quentaro::srv::Camera_Request>();
}

const rosidl_message_type_support_t *
rosidl_typesupport_cpp__get_message_type_support_handle__quentaro__srv__Camera_Response()
{
  return rosidl_typesupport_cpp::get_message_type_support_handle<quentaro::srv::Camera_Response>();
}

const rosidl_service_type_support_t *
rosidl_typesupport_cpp__get_service_type_support_handle__quentaro__srv__Camera()
{
  return rosidl_typesupport_cpp::get_service_type_support_handle<quentaro::srv::Camera>();
}
}  // extern "C"
