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

#ifndef TESTS__TYPESUPPORT_CDR_C__C_HEADER_PROBE_H_
#define TESTS__TYPESUPPORT_CDR_C__C_HEADER_PROBE_H_

#include <stdbool.h>
#include <stddef.h>

#include "rosidl_runtime_c/message_type_support_struct.h"
#include "rosidl_runtime_c/service_type_support_struct.h"

/* Calls made from C99 code through the public header. */
#ifdef __cplusplus
extern "C"
{
#endif

size_t c_probe_request_max_size(bool * full_bounded, bool * is_plain, size_t current_alignment);
size_t c_probe_response_max_size(bool * full_bounded, bool * is_plain, size_t current_alignment);
const rosidl_message_type_support_t * c_probe_request_handle(void);
const rosidl_message_type_support_t * c_probe_response_handle(void);
const rosidl_service_type_support_t * c_probe_service_handle(void);

#ifdef __cplusplus
}
#endif

#endif  // TESTS__TYPESUPPORT_CDR_C__C_HEADER_PROBE_H_
