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

/* What a middleware implementation provides behind middleware.h. The library
 * libvelmora_middleware_<name>.so exports one C function, velmora_mw_implementation_<name>,
 * that returns its table; velmora_mw_node_create opens the library by that file name (beside
 * libvelmora_middleware.so, or on the loader's search path) and calls every other function
 * through the table. The states are the implementation's own; the loader wraps them in the
 * opaque objects of middleware.h and passes them back unchanged. Each function behaves as
 * its counterpart in middleware.h.
 */
#ifndef VELMORA_MIDDLEWARE__IMPLEMENTATION_H_
#define VELMORA_MIDDLEWARE__IMPLEMENTATION_H_

#include "velmora_middleware/middleware.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Raised whenever the table below changes; the loader refuses a table of another version. */
#define VELMORA_MW_ABI_VERSION 1u

typedef struct velmora_mw_implementation
{
  uint32_t abi_version;
  const char * name;

  velmora_mw_status_t (* node_create)(const velmora_mw_options_t * options, void ** node);
  void (* node_destroy)(void * node);
  velmora_mw_status_t (* node_visit_writers)(
    void * node, velmora_mw_writer_visitor_t visitor, void * context, uint64_t * changes);

  velmora_mw_status_t (* client_create)(
    void * node, const char * service, const rosidl_message_type_support_t * request_type,
    const rosidl_message_type_support_t * response_type, void ** client);
  void (* client_destroy)(void * client);
  velmora_mw_status_t (* client_call)(
    void * client, const void * request, void * response, uint32_t timeout_ms);

  velmora_mw_status_t (* server_create)(
    void * node, const char * service, const rosidl_message_type_support_t * request_type,
    const rosidl_message_type_support_t * response_type, void ** server);
  void (* server_destroy)(void * server);
  velmora_mw_status_t (* server_take_request)(
    void * server, void * request, velmora_mw_request_id_t * id, uint32_t timeout_ms);
  velmora_mw_status_t (* server_send_reply)(
    void * server, const velmora_mw_request_id_t * id, const void * response);
} velmora_mw_implementation_t;

typedef const velmora_mw_implementation_t * (* velmora_mw_implementation_getter_t)(void);

/* The getters of the implementations the loader knows, each exported by its own library. */
VELMORA_MW_PUBLIC const velmora_mw_implementation_t * velmora_mw_implementation_fastdds(void);
VELMORA_MW_PUBLIC const velmora_mw_implementation_t * velmora_mw_implementation_cyclonedds(void);

#ifdef __cplusplus
}
#endif

#endif  // VELMORA_MIDDLEWARE__IMPLEMENTATION_H_
