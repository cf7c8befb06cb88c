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

#ifndef COMPAT__ROSIDL_TYPESUPPORT_C__DISPATCH__TYPESUPPORT_DISPATCH_H_
#define COMPAT__ROSIDL_TYPESUPPORT_C__DISPATCH__TYPESUPPORT_DISPATCH_H_

/* The dispatch shared by the C and the C++ dispatch libraries, for messages and services. */

#include <string.h>

#include "rosidl_typesupport_c/type_support_map.h"

#ifdef __cplusplus
extern "C"
{
#endif

/* Any getter, before it is cast back to its own type. */
typedef void (* typesupport_dispatch_getter_t)(void);

/* The getter that `map` names for `identifier`, its library opened on first use;
 * NULL when the map lacks the identifier or the library or the symbol is missing. */
typesupport_dispatch_getter_t typesupport_dispatch_find_getter(
  const type_support_map_t * map, const char * identifier);

#ifdef __cplusplus
}
#endif

/* Defines `name`, the `func` of dispatch handles of `handle_type` (a message or service
 * handle record) whose identifier is `dispatch_identifier`. */
#define TYPESUPPORT_DISPATCH_DEFINE_HANDLE_FUNCTION(name, handle_type, dispatch_identifier) \
  const handle_type * name(const handle_type * handle, const char * identifier) \
  { \
    const handle_type * result = NULL; \
    if (handle != NULL && identifier != NULL) { \
      if (strcmp(handle->typesupport_identifier, identifier) == 0) { \
        result = handle; \
      } else if (strcmp(handle->typesupport_identifier, dispatch_identifier) == 0) { \
        typesupport_dispatch_getter_t getter = typesupport_dispatch_find_getter( \
          (const type_support_map_t *) handle->data, identifier); \
        const handle_type * concrete = \
          getter != NULL ? ((const handle_type * (*)(void))getter)() : NULL; \
        result = concrete != NULL ? concrete->func(concrete, identifier) : NULL; \
      } \
    } \
    return result; \
  }

#endif  // COMPAT__ROSIDL_TYPESUPPORT_C__DISPATCH__TYPESUPPORT_DISPATCH_H_
