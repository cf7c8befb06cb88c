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

#ifndef VELMORA__SRV__GET_VISUAL_TOPICS__ROSIDL_TYPESUPPORT_C_H_
#define VELMORA__SRV__GET_VISUAL_TOPICS__ROSIDL_TYPESUPPORT_C_H_

#include "rosidl_runtime_c/message_type_support_struct.h"
#include "rosidl_runtime_c/service_type_support_struct.h"
#include "rosidl_typesupport_interface/macros.h"

#ifdef __cplusplus
extern "C"
{
#endif

#if defined(__GNUC__) && __GNUC__ >= 4
#define VELMORA_TYPESUPPORT_C_PUBLIC __attribute__((visibility("default")))
#else
#define VELMORA_TYPESUPPORT_C_PUBLIC
#endif

/*
 * Handles of the package's C dispatcher: asked for a concrete identifier, their
 * `func` loads that type support's library and returns its handle.
 */

VELMORA_TYPESUPPORT_C_PUBLIC
const rosidl_message_type_support_t *
ROSIDL_TYPESUPPORT_INTERFACE__MESSAGE_SYMBOL_NAME(
  rosidl_typesupport_c, velmora, srv, GetVisualTopics_Request)(void);

VELMORA_TYPESUPPORT_C_PUBLIC
const rosidl_message_type_support_t *
ROSIDL_TYPESUPPORT_INTERFACE__MESSAGE_SYMBOL_NAME(
  rosidl_typesupport_c, velmora, srv, GetVisualTopics_Response)(void);

VELMORA_TYPESUPPORT_C_PUBLIC
const rosidl_service_type_support_t *
ROSIDL_TYPESUPPORT_INTERFACE__SERVICE_SYMBOL_NAME(
  rosidl_typesupport_c, velmora, srv, GetVisualTopics)(void);

#ifdef __cplusplus
}
#endif

#endif  /* VELMORA__SRV__GET_VISUAL_TOPICS__ROSIDL_TYPESUPPORT_C_H_ */
