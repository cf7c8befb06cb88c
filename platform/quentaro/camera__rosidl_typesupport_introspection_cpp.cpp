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

// The handles of quentaro's Camera service for rosidl_typesupport_introspection_cpp. Nothing is
// described or serialised: the handles are what a dispatcher needs to find.

#include "rosidl_runtime_c/message_type_support_struct.h"
#include "rosidl_runtime_c/service_type_support_struct.h"
#include "rosidl_typesupport_introspection_cpp/identifier.hpp"

// Exported for the dispatcher, which finds them by symbol name.
extern "C"
{
__attribute__((visibility("default")))
const rosidl_message_type_support_t *
rosidl_typesupport_introspection_cpp__get_message_type_support_handle__quentaro__srv__Camera_Request();  // NOLINT(whitespace/line_length): a ROS 2 name

__attribute__((visibility("default")))
const rosidl_message_type_support_t *
rosidl_typesupport_introspection_cpp__get_message_type_support_handle__quentaro__srv__Camera_Response();  // NOLINT(whitespace/line_length): a ROS 2 name

__attribute__((visibility("default")))
const rosidl_service_type_support_t *
rosidl_typesupport_introspection_cpp__get_service_type_support_handle__quentaro__srv__Camera();
}  // extern "C"

namespace
{

// Handles answering for this type support's identifier.
const rosidl_message_type_support_t request_handle = {
  rosidl_typesupport_introspection_cpp::typesupport_identifier, nullptr,
  &get_message_typesupport_handle_function};
const rosidl_message_type_support_t response_handle = {
  rosidl_typesupport_introspection_cpp::typesupport_identifier, nullptr,
  &get_message_typesupport_handle_function};
const rosidl_service_type_support_t service_handle = {
  rosidl_typesupport_introspection_cpp::typesupport_identifier, nullptr,
  &get_service_typesupport_handle_function};

}  // namespace

const rosidl_message_type_support_t *
rosidl_typesupport_introspection_cpp__get_message_type_support_handle__quentaro__srv__Camera_Request()  // NOLINT(whitespace/line_length): a ROS 2 name
{
  return &request_handle;
}

const rosidl_message_type_support_t *
rosidl_typesupport_introspection_cpp__get_message_type_support_handle__quentaro__srv__Camera_Response()  // NOLINT(whitespace/line_length): a ROS 2 name
{
  return &response_handle;
}

const rosidl_service_type_support_t *
rosidl_typesupport_introspection_cpp__get_service_type_support_handle__quentaro__srv__Camera()
{
  return &service_handle;
}
