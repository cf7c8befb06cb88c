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

#ifndef VELMORA__SRV__DETAIL__GET_VISUAL_TOPICS__ROSIDL_TYPESUPPORT_CPP_HPP_
#define VELMORA__SRV__DETAIL__GET_VISUAL_TOPICS__ROSIDL_TYPESUPPORT_CPP_HPP_

#include "velmora/srv/get_visual_topics.hpp"
#include "rosidl_runtime_c/message_type_support_struct.h"
#include "rosidl_runtime_c/service_type_support_struct.h"
#include "rosidl_typesupport_cpp/message_type_support.hpp"
#include "rosidl_typesupport_cpp/service_type_support.hpp"
#include "rosidl_typesupport_cpp/visibility_control.h"

namespace rosidl_typesupport_cpp
{

template<>
ROSIDL_TYPESUPPORT_CPP_PUBLIC
const rosidl_message_type_support_t *
get_message_type_support_handle<velmora::srv::GetVisualTopics_Request>();

template<>
ROSIDL_TYPESUPPORT_CPP_PUBLIC
const rosidl_message_type_support_t *
get_message_type_support_handle<velmora::srv::GetVisualTopics_Response>();

template<>
ROSIDL_TYPESUPPORT_CPP_PUBLIC
const rosidl_service_type_support_t *
get_service_type_support_handle<velmora::srv::GetVisualTopics>();

}  // namespace rosidl_typesupport_cpp

extern "C"
{
ROSIDL_TYPESUPPORT_CPP_PUBLIC
const rosidl_message_type_support_t *
rosidl_typesupport_cpp__get_message_type_support_handle__velmora__srv__GetVisualTopics_Request();

ROSIDL_TYPESUPPORT_CPP_PUBLIC
const rosidl_message_type_support_t *
rosidl_typesupport_cpp__get_message_type_support_handle__velmora__srv__GetVisualTopics_Response();

ROSIDL_TYPESUPPORT_CPP_PUBLIC
const rosidl_service_type_support_t *
rosidl_typesupport_cpp__get_service_type_support_handle__velmora__srv__GetVisualTopics();
}  // extern "C"

#endif  // VELMORA__SRV__DETAIL__GET_VISUAL_TOPICS__ROSIDL_TYPESUPPORT_CPP_HPP_
