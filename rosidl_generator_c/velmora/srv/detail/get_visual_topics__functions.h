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

#ifndef VELMORA__SRV__DETAIL__GET_VISUAL_TOPICS__FUNCTIONS_H_
#define VELMORA__SRV__DETAIL__GET_VISUAL_TOPICS__FUNCTIONS_H_

#include <stdbool.h>
#include <stddef.h>

#include "velmora/msg/rosidl_generator_c__visibility_control.h"
#include "velmora/srv/detail/get_visual_topics__struct.h"

#ifdef __cplusplus
extern "C"
{
#endif

/*
 * Every function accepts null pointers: it returns false, or does nothing.
 * All memory comes from rcutils' default allocator, fetched at each call.
 * Records from __create go back through __destroy; records in the caller's
 * memory are brought up with __init and down with __fini.
 */

/* GetVisualTopics_Request */

/* Writes nothing: `refresh` keeps the byte the memory held. */
ROSIDL_GENERATOR_C_PUBLIC_velmora
bool velmora__srv__GetVisualTopics_Request__init(velmora__srv__GetVisualTopics_Request * msg);

ROSIDL_GENERATOR_C_PUBLIC_velmora
void velmora__srv__GetVisualTopics_Request__fini(velmora__srv__GetVisualTopics_Request * msg);

/* A zero-filled, initialised record (`refresh` false), or null. */
ROSIDL_GENERATOR_C_PUBLIC_velmora
velmora__srv__GetVisualTopics_Request * velmora__srv__GetVisualTopics_Request__create(void);

ROSIDL_GENERATOR_C_PUBLIC_velmora
void velmora__srv__GetVisualTopics_Request__destroy(velmora__srv__GetVisualTopics_Request * msg);

ROSIDL_GENERATOR_C_PUBLIC_velmora
bool velmora__srv__GetVisualTopics_Request__are_equal(
  const velmora__srv__GetVisualTopics_Request * lhs,
  const velmora__srv__GetVisualTopics_Request * rhs);

ROSIDL_GENERATOR_C_PUBLIC_velmora
bool velmora__srv__GetVisualTopics_Request__copy(
  const velmora__srv__GetVisualTopics_Request * input,
  velmora__srv__GetVisualTopics_Request * output);

/* Initialises `size` zero-filled elements; size and capacity become `size`. */
ROSIDL_GENERATOR_C_PUBLIC_velmora
bool velmora__srv__GetVisualTopics_Request__Sequence__init(
  velmora__srv__GetVisualTopics_Request__Sequence * array, size_t size);

/* Finalises every allocated element, up to the capacity. */
ROSIDL_GENERATOR_C_PUBLIC_velmora
void velmora__srv__GetVisualTopics_Request__Sequence__fini(
  velmora__srv__GetVisualTopics_Request__Sequence * array);

ROSIDL_GENERATOR_C_PUBLIC_velmora
velmora__srv__GetVisualTopics_Request__Sequence *
velmora__srv__GetVisualTopics_Request__Sequence__create(size_t size);

ROSIDL_GENERATOR_C_PUBLIC_velmora
void velmora__srv__GetVisualTopics_Request__Sequence__destroy(
  velmora__srv__GetVisualTopics_Request__Sequence * array);

ROSIDL_GENERATOR_C_PUBLIC_velmora
bool velmora__srv__GetVisualTopics_Request__Sequence__are_equal(
  const velmora__srv__GetVisualTopics_Request__Sequence * lhs,
  const velmora__srv__GetVisualTopics_Request__Sequence * rhs);

/* Grows the output to exactly the input's size when needed; never shrinks it. */
ROSIDL_GENERATOR_C_PUBLIC_velmora
bool velmora__srv__GetVisualTopics_Request__Sequence__copy(
  const velmora__srv__GetVisualTopics_Request__Sequence * input,
  velmora__srv__GetVisualTopics_Request__Sequence * output);

/* GetVisualTopics_Response */

/* Four empty lists; on failure the record is left finalised. */
ROSIDL_GENERATOR_C_PUBLIC_velmora
bool velmora__srv__GetVisualTopics_Response__init(velmora__srv__GetVisualTopics_Response * msg);

ROSIDL_GENERATOR_C_PUBLIC_velmora
void velmora__srv__GetVisualTopics_Response__fini(velmora__srv__GetVisualTopics_Response * msg);

ROSIDL_GENERATOR_C_PUBLIC_velmora
velmora__srv__GetVisualTopics_Response * velmora__srv__GetVisualTopics_Response__create(void);

ROSIDL_GENERATOR_C_PUBLIC_velmora
void velmora__srv__GetVisualTopics_Response__destroy(velmora__srv__GetVisualTopics_Response * msg);

ROSIDL_GENERATOR_C_PUBLIC_velmora
bool velmora__srv__GetVisualTopics_Response__are_equal(
  const velmora__srv__GetVisualTopics_Response * lhs,
  const velmora__srv__GetVisualTopics_Response * rhs);

/* Deep copy, field by field; a failure leaves a valid, partly copied output. */
ROSIDL_GENERATOR_C_PUBLIC_velmora
bool velmora__srv__GetVisualTopics_Response__copy(
  const velmora__srv__GetVisualTopics_Response * input,
  velmora__srv__GetVisualTopics_Response * output);

ROSIDL_GENERATOR_C_PUBLIC_velmora
bool velmora__srv__GetVisualTopics_Response__Sequence__init(
  velmora__srv__GetVisualTopics_Response__Sequence * array, size_t size);

ROSIDL_GENERATOR_C_PUBLIC_velmora
void velmora__srv__GetVisualTopics_Response__Sequence__fini(
  velmora__srv__GetVisualTopics_Response__Sequence * array);

ROSIDL_GENERATOR_C_PUBLIC_velmora
velmora__srv__GetVisualTopics_Response__Sequence *
velmora__srv__GetVisualTopics_Response__Sequence__create(size_t size);

ROSIDL_GENERATOR_C_PUBLIC_velmora
void velmora__srv__GetVisualTopics_Response__Sequence__destroy(
  velmora__srv__GetVisualTopics_Response__Sequence * array);

ROSIDL_GENERATOR_C_PUBLIC_velmora
bool velmora__srv__GetVisualTopics_Response__Sequence__are_equal(
  const velmora__srv__GetVisualTopics_Response__Sequence * lhs,
  const velmora__srv__GetVisualTopics_Response__Sequence * rhs);

ROSIDL_GENERATOR_C_PUBLIC_velmora
bool velmora__srv__GetVisualTopics_Response__Sequence__copy(
  const velmora__srv__GetVisualTopics_Response__Sequence * input,
  velmora__srv__GetVisualTopics_Response__Sequence * output);

#ifdef __cplusplus
}
#endif

#endif  /* VELMORA__SRV__DETAIL__GET_VISUAL_TOPICS__FUNCTIONS_H_ */
