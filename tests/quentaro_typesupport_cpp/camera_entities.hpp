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

#ifndef TESTS__QUENTARO_TYPESUPPORT_CPP__CAMERA_ENTITIES_HPP_
#define TESTS__QUENTARO_TYPESUPPORT_CPP__CAMERA_ENTITIES_HPP_

// The three handles of the Camera dispatcher, seen through one row type so that tests
// run the same checks over messages and the service.

#include <array>

#include "package_dispatcher.hpp"
#include "quentaro/srv/camera__type_support.hpp"
#include "rosidl_typesupport_c/type_support_map.h"
#include "rosidl_typesupport_cpp/identifier.hpp"
#include "rosidl_typesupport_cpp/message_type_support_dispatch.hpp"
#include "rosidl_typesupport_cpp/service_type_support_dispatch.hpp"

namespace camera_test
{

// Index 0 is the CDR type support, index 1 the introspection one.
inline const std::array<const char *, 2> kConcreteIdentifiers = {
  "rosidl_typesupport_fastrtps_cpp", "rosidl_typesupport_introspection_cpp"};

using package_dispatcher::EntityOf;

using CameraEntity = package_dispatcher::Entity;

using Request = EntityOf<rosidl_message_type_support_t,
    & rosidl_typesupport_cpp::get_message_type_support_handle<quentaro::srv::Camera_Request>,
    & rosidl_typesupport_cpp__get_message_type_support_handle__quentaro__srv__Camera_Request,
    & rosidl_typesupport_cpp::get_message_typesupport_handle_function>;
using Response = EntityOf<rosidl_message_type_support_t,
    & rosidl_typesupport_cpp::get_message_type_support_handle<quentaro::srv::Camera_Response>,
    & rosidl_typesupport_cpp__get_message_type_support_handle__quentaro__srv__Camera_Response,
    & rosidl_typesupport_cpp::get_message_typesupport_handle_function>;
using Service = EntityOf<rosidl_service_type_support_t,
    & rosidl_typesupport_cpp::get_service_type_support_handle<quentaro::srv::Camera>,
    & rosidl_typesupport_cpp__get_service_type_support_handle__quentaro__srv__Camera,
    & rosidl_typesupport_cpp::get_service_typesupport_handle_function>;

inline const std::array<CameraEntity, 3> kCameraEntities = {
  package_dispatcher::entity<Request>(
    "Request", {
      "rosidl_typesupport_fastrtps_cpp__get_message_type_support_handle__quentaro__srv__Camera_Request",  // NOLINT(whitespace/line_length): a ROS 2 name
      "rosidl_typesupport_introspection_cpp__get_message_type_support_handle__quentaro__srv__Camera_Request"}),  // NOLINT(whitespace/line_length): a ROS 2 name
  package_dispatcher::entity<Response>(
    "Response", {
      "rosidl_typesupport_fastrtps_cpp__get_message_type_support_handle__quentaro__srv__Camera_Response",  // NOLINT(whitespace/line_length): a ROS 2 name
      "rosidl_typesupport_introspection_cpp__get_message_type_support_handle__quentaro__srv__Camera_Response"}),  // NOLINT(whitespace/line_length): a ROS 2 name
  package_dispatcher::entity<Service>(
    "Service", {
      "rosidl_typesupport_fastrtps_cpp__get_service_type_support_handle__quentaro__srv__Camera",
      "rosidl_typesupport_introspection_cpp__get_service_type_support_handle__quentaro__srv__Camera"}),  // NOLINT(whitespace/line_length): a ROS 2 name
};

}  // namespace camera_test

#endif  // TESTS__QUENTARO_TYPESUPPORT_CPP__CAMERA_ENTITIES_HPP_
