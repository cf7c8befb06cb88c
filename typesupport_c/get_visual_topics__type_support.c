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

#include <stddef.h>

#include "rosidl_typesupport_c/identifier.h"
#include "rosidl_typesupport_c/message_type_support_dispatch.h"
#include "rosidl_typesupport_c/service_type_support_dispatch.h"
#include "rosidl_typesupport_c/type_support_map.h"
#include "velmora/srv/get_visual_topics__rosidl_typesupport_c.h"

/*
 * Each handle's map lists the concrete type supports that the dispatch function
 * can open: library "libvelmora__<identifier>.so", getter named at the same index.
 * The dispatch function keeps each opened library in the map's data slot.
 */

static const char * const concrete_identifiers[] = {
  "rosidl_typesupport_fastrtps_c",
  "rosidl_typesupport_introspection_c",
};

#define CONCRETE_COUNT (sizeof(concrete_identifiers) / sizeof(concrete_identifiers[0]))

#define GETTER_NAMES(kind, name) \
  { \
    "rosidl_typesupport_fastrtps_c__get_" kind "_type_support_handle__velmora__srv__" name, \
    "rosidl_typesupport_introspection_c__get_" kind "_type_support_handle__velmora__srv__" name, \
  }

static const char * const request_getters[CONCRETE_COUNT] =
  GETTER_NAMES("message", "GetVisualTopics_Request");
static const char * const response_getters[CONCRETE_COUNT] =
  GETTER_NAMES("message", "GetVisualTopics_Response");
static const char * const service_getters[CONCRETE_COUNT] =
  GETTER_NAMES("service", "GetVisualTopics");

static void * request_libraries[CONCRETE_COUNT];
static void * response_libraries[CONCRETE_COUNT];
static void * service_libraries[CONCRETE_COUNT];

static const type_support_map_t request_map = {
  CONCRETE_COUNT, "velmora", concrete_identifiers, request_getters, request_libraries,
};
static const type_support_map_t response_map = {
  CONCRETE_COUNT, "velmora", concrete_identifiers, response_getters, response_libraries,
};
static const type_support_map_t service_map = {
  CONCRETE_COUNT, "velmora", concrete_identifiers, service_getters, service_libraries,
};

/* The identifier is the dependency's pointer, stored at load (see below). */
static rosidl_message_type_support_t request_handle = {
  NULL, &request_map, rosidl_typesupport_c__get_message_typesupport_handle_function,
};
static rosidl_message_type_support_t response_handle = {
  NULL, &response_map, rosidl_typesupport_c__get_message_typesupport_handle_function,
};
static rosidl_service_type_support_t service_handle = {
  NULL, &service_map, rosidl_typesupport_c__get_service_typesupport_handle_function,
};

/* Runs before any getter can, so the handles are never seen without their identifier. */
__attribute__((constructor))
static void store_dispatch_identifier(void)
{
  request_handle.typesupport_identifier = rosidl_typesupport_c__typesupport_identifier;
  response_handle.typesupport_identifier = rosidl_typesupport_c__typesupport_identifier;
  service_handle.typesupport_identifier = rosidl_typesupport_c__typesupport_identifier;
}

const rosidl_message_type_support_t *
ROSIDL_TYPESUPPORT_INTERFACE__MESSAGE_SYMBOL_NAME(
  rosidl_typesupport_c, velmora, srv, GetVisualTopics_Request)(void)
{
  return &request_handle;
}

const rosidl_message_type_support_t *
ROSIDL_TYPESUPPORT_INTERFACE__MESSAGE_SYMBOL_NAME(
  rosidl_typesupport_c, velmora, srv, GetVisualTopics_Response)(void)
{
  return &response_handle;
}

const rosidl_service_type_support_t *
ROSIDL_TYPESUPPORT_INTERFACE__SERVICE_SYMBOL_NAME(
  rosidl_typesupport_c, velmora, srv, GetVisualTopics)(void)
{
  return &service_handle;
}
