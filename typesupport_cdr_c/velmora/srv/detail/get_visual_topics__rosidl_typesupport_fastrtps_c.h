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

#ifndef VELMORA__SRV__DETAIL__GET_VISUAL_TOPICS__ROSIDL_TYPESUPPORT_FASTRTPS_C_H_
#define VELMORA__SRV__DETAIL__GET_VISUAL_TOPICS__ROSIDL_TYPESUPPORT_FASTRTPS_C_H_

#include <stdbool.h>
#include <stddef.h>

#include "rosidl_runtime_c/message_type_support_struct.h"
#include "rosidl_runtime_c/service_type_support_struct.h"
#include "velmora/msg/rosidl_typesupport_fastrtps_c__visibility_control.h"

/* C++ callers pass the flags by reference; C callers pass the same addresses as pointers. */
#ifdef __cplusplus
#define VELMORA_FASTRTPS_C_FLAG_OUT bool &
#else
#define VELMORA_FASTRTPS_C_FLAG_OUT bool *
#endif

#ifdef __cplusplus
extern "C"
{
#endif

/* Octets the message adds to a CDR stream when it starts at current_alignment. */
ROSIDL_TYPESUPPORT_FASTRTPS_C_PUBLIC_velmora
size_t get_serialized_size_velmora__srv__GetVisualTopics_Request(
  const void * untyped_ros_message, size_t current_alignment);

ROSIDL_TYPESUPPORT_FASTRTPS_C_PUBLIC_velmora
size_t get_serialized_size_velmora__srv__GetVisualTopics_Response(
  const void * untyped_ros_message, size_t current_alignment);

/* Largest size of the type; the response has no upper bound, so this is its fixed part. */
ROSIDL_TYPESUPPORT_FASTRTPS_C_PUBLIC_velmora
size_t max_serialized_size_velmora__srv__GetVisualTopics_Request(
  VELMORA_FASTRTPS_C_FLAG_OUT full_bounded, VELMORA_FASTRTPS_C_FLAG_OUT is_plain,
  size_t current_alignment);

ROSIDL_TYPESUPPORT_FASTRTPS_C_PUBLIC_velmora
size_t max_serialized_size_velmora__srv__GetVisualTopics_Response(
  VELMORA_FASTRTPS_C_FLAG_OUT full_bounded, VELMORA_FASTRTPS_C_FLAG_OUT is_plain,
  size_t current_alignment);

ROSIDL_TYPESUPPORT_FASTRTPS_C_PUBLIC_velmora
const rosidl_message_type_support_t *
rosidl_typesupport_fastrtps_c__get_message_type_support_handle__velmora__srv__GetVisualTopics_Request(
  void);

ROSIDL_TYPESUPPORT_FASTRTPS_C_PUBLIC_velmora
const rosidl_message_type_support_t *
rosidl_typesupport_fastrtps_c__get_message_type_support_handle__velmora__srv__GetVisualTopics_Response(
  void);

ROSIDL_TYPESUPPORT_FASTRTPS_C_PUBLIC_velmora
const rosidl_service_type_support_t *
rosidl_typesupport_fastrtps_c__get_service_type_support_handle__velmora__srv__GetVisualTopics(
  void);

#ifdef __cplusplus
}
#endif

#endif  /* VELMORA__SRV__DETAIL__GET_VISUAL_TOPICS__ROSIDL_TYPESUPPORT_FASTRTPS_C_H_ */
