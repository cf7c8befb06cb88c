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

#ifndef ROSIDL_TYPESUPPORT_INTROSPECTION_C__MESSAGE_INTROSPECTION_H_
#define ROSIDL_TYPESUPPORT_INTROSPECTION_C__MESSAGE_INTROSPECTION_H_

#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>

#include "rosidl_runtime_c/message_initialization.h"
#include "rosidl_runtime_c/message_type_support_struct.h"
#include "rosidl_typesupport_introspection_c/visibility_control.h"

#ifdef __cplusplus
extern "C"
{
#endif

/*
 * One field of a C message record. The accessors are set for arrays and
 * sequences only, and take the address of the field, not of the record.
 */
typedef struct rosidl_typesupport_introspection_c__MessageMember_s
{
  const char * name_;
  /* A rosidl_typesupport_introspection_c__ROS_TYPE_* value. */
  uint8_t type_id_;
  /* 0: unbounded. */
  size_t string_upper_bound_;
  /* Handle of the nested message type, for ROS_TYPE_MESSAGE only. */
  const rosidl_message_type_support_t * members_;
  bool is_array_;
  /* Fixed length, or the bound when is_upper_bound_; 0 with neither: unbounded. */
  size_t array_size_;
  bool is_upper_bound_;
  /* From the start of the record. */
  uint32_t offset_;
  const void * default_value_;
  size_t (* size_function)(const void *);
  const void * (*get_const_function)(const void *, size_t index);
  void * (*get_function)(void *, size_t index);
  void (* fetch_function)(const void *, size_t index, void *);
  void (* assign_function)(void *, size_t index, const void *);
  bool (* resize_function)(void *, size_t size);
} rosidl_typesupport_introspection_c__MessageMember;

/* A whole C message record: what a handle's `data` points to. */
typedef struct rosidl_typesupport_introspection_c__MessageMembers_s
{
  const char * message_namespace_;
  const char * message_name_;
  uint32_t member_count_;
  size_t size_of_;
  const rosidl_typesupport_introspection_c__MessageMember * members_;
  void (* init_function)(void *, enum rosidl_runtime_c__message_initialization);
  void (* fini_function)(void *);
} rosidl_typesupport_introspection_c__MessageMembers;

#ifdef __cplusplus
}
#endif

#endif  // ROSIDL_TYPESUPPORT_INTROSPECTION_C__MESSAGE_INTROSPECTION_H_
