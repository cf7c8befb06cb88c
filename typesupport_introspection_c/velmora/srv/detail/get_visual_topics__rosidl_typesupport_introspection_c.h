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

#ifndef VELMORA__SRV__DETAIL__GET_VISUAL_TOPICS__ROSIDL_TYPESUPPORT_INTROSPECTION_C_H_
#define VELMORA__SRV__DETAIL__GET_VISUAL_TOPICS__ROSIDL_TYPESUPPORT_INTROSPECTION_C_H_

#include <stdbool.h>
#include <stddef.h>

#include "rosidl_runtime_c/message_initialization.h"
#include "rosidl_runtime_c/message_type_support_struct.h"
#include "rosidl_runtime_c/service_type_support_struct.h"
#include "velmora/msg/rosidl_typesupport_introspection_c__visibility_control.h"

#ifdef __cplusplus
// Declares the C-linkage entry points through which generic code reaches the C form of the
// GetVisualTopics service without including its structs. A getter yields a handle, the handle's
// data leads to a members record, and that record supplies the init and fini functions and, for
// the response's lists, the accessors. Everything past the getters works on void pointers, so the
// compiler can't catch a wrong record or list. A record has to be initialised before an accessor
// touches its lists, and finalised last. The linkage block keeps the names unmangled for C++
// callers, and the visibility macro marks each function for use across the library boundary.
extern "C"
{
#endif

/*
 * Handles whose `data` is a rosidl_typesupport_introspection_c__MessageMembers
 * (or, for the service, __ServiceMembers) describing the C records. They live as
 * long as the library; every call returns the same address.
 */

ROSIDL_TYPESUPPORT_INTROSPECTION_C_PUBLIC_velmora
const rosidl_message_type_support_t *
rosidl_typesupport_introspection_c__get_message_type_support_handle__velmora__srv__GetVisualTopics_Request(
  void);

// The handle belongs to the library: a caller must not free it or write through it, and a pointer
// kept after the library is unloaded dangles.
ROSIDL_TYPESUPPORT_INTROSPECTION_C_PUBLIC_velmora
const rosidl_message_type_support_t *
rosidl_typesupport_introspection_c__get_message_type_support_handle__velmora__srv__GetVisualTopics_Response(
  void);

/* Also completes the handles of both messages. */
ROSIDL_TYPESUPPORT_INTROSPECTION_C_PUBLIC_velmora
const rosidl_service_type_support_t *
rosidl_typesupport_introspection_c__get_service_type_support_handle__velmora__srv__GetVisualTopics(
  void);

/* The members records' init and fini functions: the records' __init and __fini. */

ROSIDL_TYPESUPPORT_INTROSPECTION_C_PUBLIC_velmora
void
velmora__srv__GetVisualTopics_Request__rosidl_typesupport_introspection_c__GetVisualTopics_Request_init_function(
  void * message_memory,
  enum rosidl_runtime_c__message_initialization mode);

// Ends the use of a record that the init function set up. The storage of the record itself stays
// with the caller, who frees or reuses it afterwards.
ROSIDL_TYPESUPPORT_INTROSPECTION_C_PUBLIC_velmora
void
velmora__srv__GetVisualTopics_Request__rosidl_typesupport_introspection_c__GetVisualTopics_Request_fini_function(
  void * message_memory);

// message_memory must already be allocated, with the size and alignment of the response record.
// The function returns nothing, so the caller gets no result to test.
ROSIDL_TYPESUPPORT_INTROSPECTION_C_PUBLIC_velmora
void
velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__GetVisualTopics_Response_init_function(
  void * message_memory,
  enum rosidl_runtime_c__message_initialization mode);

// After this call, element pointers taken earlier from any of the four lists must not be used.
ROSIDL_TYPESUPPORT_INTROSPECTION_C_PUBLIC_velmora
void
velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__GetVisualTopics_Response_fini_function(
  void * message_memory);

/*
 * The response lists' accessors. Each takes the address of the list itself, not of the
 * record, and checks neither index nor pointer.
 */

ROSIDL_TYPESUPPORT_INTROSPECTION_C_PUBLIC_velmora
size_t
velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__size_function__GetVisualTopics_Response__depth_image_topics(
  const void * untyped_list);

// The result points at an element inside the list, so it is the list's memory and not the caller's
// to free. With a size of 3, valid indexes are 0 to 2; an empty list has none.
ROSIDL_TYPESUPPORT_INTROSPECTION_C_PUBLIC_velmora
const void *
velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__get_const_function__GetVisualTopics_Response__depth_image_topics(
  const void * untyped_list,
  size_t index);

// Gives write access to the element in place. A string element owns its buffer, so change it
// through the rosidl string functions; overwriting its data pointer by hand would lose the old
// buffer.
ROSIDL_TYPESUPPORT_INTROSPECTION_C_PUBLIC_velmora
void *
velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__get_function__GetVisualTopics_Response__depth_image_topics(
  void * untyped_list,
  size_t index);

// The element goes out through untyped_value, which must be storage for one element, not for a
// list.
ROSIDL_TYPESUPPORT_INTROSPECTION_C_PUBLIC_velmora
void
velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__fetch_function__GetVisualTopics_Response__depth_image_topics(
  const void * untyped_list, size_t index,
  void * untyped_value);

// The reverse direction of fetch. It does not make room: to store three strings, resize the list
// to 3 first, then assign indexes 0, 1 and 2.
ROSIDL_TYPESUPPORT_INTROSPECTION_C_PUBLIC_velmora
void
velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__assign_function__GetVisualTopics_Response__depth_image_topics(
  void * untyped_list, size_t index,
  const void * untyped_value);

// size counts elements, not bytes. Unlike the C++ table's resize functions, which return void,
// this one reports a result: test it before writing elements. Fetch element pointers again
// afterwards, since the old ones may no longer be valid.
ROSIDL_TYPESUPPORT_INTROSPECTION_C_PUBLIC_velmora
bool
velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__resize_function__GetVisualTopics_Response__depth_image_topics(
  void * untyped_list,
  size_t size);

// Each list has its own length, so bound indexes into this one by this count and not by that of
// the depth list.
ROSIDL_TYPESUPPORT_INTROSPECTION_C_PUBLIC_velmora
size_t
velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__size_function__GetVisualTopics_Response__rgb_image_topics(
  const void * untyped_list);

ROSIDL_TYPESUPPORT_INTROSPECTION_C_PUBLIC_velmora
const void *
velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__get_const_function__GetVisualTopics_Response__rgb_image_topics(
  const void * untyped_list,
  size_t index);

ROSIDL_TYPESUPPORT_INTROSPECTION_C_PUBLIC_velmora
void *
velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__get_function__GetVisualTopics_Response__rgb_image_topics(
  void * untyped_list,
  size_t index);

// The argument is the record's address plus the member's offset_: for a record at 1000 and an
// offset_ of 48, pass 1048.
ROSIDL_TYPESUPPORT_INTROSPECTION_C_PUBLIC_velmora
void
velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__fetch_function__GetVisualTopics_Response__rgb_image_topics(
  const void * untyped_list, size_t index,
  void * untyped_value);

ROSIDL_TYPESUPPORT_INTROSPECTION_C_PUBLIC_velmora
void
velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__assign_function__GetVisualTopics_Response__rgb_image_topics(
  void * untyped_list, size_t index,
  const void * untyped_value);

ROSIDL_TYPESUPPORT_INTROSPECTION_C_PUBLIC_velmora
bool
velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__resize_function__GetVisualTopics_Response__rgb_image_topics(
  void * untyped_list,
  size_t size);

// Call this again after a resize instead of keeping an earlier count, because the accessors rely
// on the caller for the bound.
ROSIDL_TYPESUPPORT_INTROSPECTION_C_PUBLIC_velmora
size_t
velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__size_function__GetVisualTopics_Response__camera_info_topics(
  const void * untyped_list);

ROSIDL_TYPESUPPORT_INTROSPECTION_C_PUBLIC_velmora
const void *
velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__get_const_function__GetVisualTopics_Response__camera_info_topics(
  const void * untyped_list,
  size_t index);

ROSIDL_TYPESUPPORT_INTROSPECTION_C_PUBLIC_velmora
void *
velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__get_function__GetVisualTopics_Response__camera_info_topics(
  void * untyped_list,
  size_t index);

ROSIDL_TYPESUPPORT_INTROSPECTION_C_PUBLIC_velmora
void
velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__fetch_function__GetVisualTopics_Response__camera_info_topics(
  const void * untyped_list, size_t index,
  void * untyped_value);

ROSIDL_TYPESUPPORT_INTROSPECTION_C_PUBLIC_velmora
void
velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__assign_function__GetVisualTopics_Response__camera_info_topics(
  void * untyped_list, size_t index,
  const void * untyped_value);

// The signature does not promise that earlier elements survive, so set the size first and fill the
// list after.
ROSIDL_TYPESUPPORT_INTROSPECTION_C_PUBLIC_velmora
bool
velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__resize_function__GetVisualTopics_Response__camera_info_topics(
  void * untyped_list,
  size_t size);

ROSIDL_TYPESUPPORT_INTROSPECTION_C_PUBLIC_velmora
size_t
velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__size_function__GetVisualTopics_Response__point_cloud_topics(
  const void * untyped_list);

// Use this variant when only a const record is at hand; casting the const away to call
// get_function would allow writes to it.
ROSIDL_TYPESUPPORT_INTROSPECTION_C_PUBLIC_velmora
const void *
velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__get_const_function__GetVisualTopics_Response__point_cloud_topics(
  const void * untyped_list,
  size_t index);

ROSIDL_TYPESUPPORT_INTROSPECTION_C_PUBLIC_velmora
void *
velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__get_function__GetVisualTopics_Response__point_cloud_topics(
  void * untyped_list,
  size_t index);

ROSIDL_TYPESUPPORT_INTROSPECTION_C_PUBLIC_velmora
void
velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__fetch_function__GetVisualTopics_Response__point_cloud_topics(
  const void * untyped_list, size_t index,
  void * untyped_value);

ROSIDL_TYPESUPPORT_INTROSPECTION_C_PUBLIC_velmora
void
velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__assign_function__GetVisualTopics_Response__point_cloud_topics(
  void * untyped_list, size_t index,
  const void * untyped_value);

// The four lists have identical signatures, so a table row that names another list's function
// still compiles. When adding or renaming a field, check each function pointer against its row.
ROSIDL_TYPESUPPORT_INTROSPECTION_C_PUBLIC_velmora
bool
velmora__srv__GetVisualTopics_Response__rosidl_typesupport_introspection_c__resize_function__GetVisualTopics_Response__point_cloud_topics(
  void * untyped_list,
  size_t size);

#ifdef __cplusplus
}
#endif

#endif  /* VELMORA__SRV__DETAIL__GET_VISUAL_TOPICS__ROSIDL_TYPESUPPORT_INTROSPECTION_C_H_ */
