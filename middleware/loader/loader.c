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

/* The neutral functions of middleware.h: environment defaults, the choice of an
 * implementation, and forwarding through the table that implementation gives. */
#define _GNU_SOURCE  /* RTLD_NODELETE */
#include <dlfcn.h>
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "velmora_middleware/implementation.h"
#include "velmora_middleware/middleware.h"

/* Every object of middleware.h is an implementation's state with the table it came from. */
struct wrapped
{
  const velmora_mw_implementation_t * table;
  void * state;
};

struct velmora_mw_node
{
  struct wrapped wrapped;
};

struct velmora_mw_client
{
  struct wrapped wrapped;
};

struct velmora_mw_server
{
  struct wrapped wrapped;
};

typedef velmora_mw_status_t (* endpoint_maker_t)(
  void * node, const char * service, const rosidl_message_type_support_t * request_type,
  const rosidl_message_type_support_t * response_type, void ** endpoint);

/* Names a user may give, from --middleware or RMW_IMPLEMENTATION. */
static const struct
{
  const char * alias;
  const char * name;
} middleware_names[] = {
  {"fastdds", "fastdds"},
  {"rmw_fastrtps_cpp", "fastdds"},
  {"cyclonedds", "cyclonedds"},
  {"rmw_cyclonedds_cpp", "cyclonedds"},
};

/* DDS domain ids that leave room for every well-known UDP port. */
enum { max_domain = 232 };

static const char * const status_texts[] = {
  "ok",
  "timed out",
  "invalid argument",
  "the middleware failed",
};

static int unset(const char * value)
{
  return value == NULL || value[0] == '\0';
}

static velmora_mw_status_t parse_domain(const char * text, uint32_t * domain)
{
  velmora_mw_status_t status = VELMORA_MW_INVALID_ARGUMENT;
  char * end = NULL;
  uint64_t value = 0;
  if (text[0] >= '0' && text[0] <= '9') {
    errno = 0;
    value = strtoul(text, &end, 10);
    if (errno == 0 && *end == '\0' && value <= max_domain) {
      *domain = (uint32_t)value;
      status = VELMORA_MW_OK;
    }
  }
  return status;
}

static velmora_mw_status_t parse_transport(const char * text, velmora_mw_transport_t * transport)
{
  velmora_mw_status_t status = VELMORA_MW_OK;
  if (strcmp(text, "shm") == 0) {
    *transport = VELMORA_MW_SHARED_MEMORY;
  } else if (strcmp(text, "udp") == 0) {
    *transport = VELMORA_MW_UDP;
  } else {
    status = VELMORA_MW_INVALID_ARGUMENT;
  }
  return status;
}

velmora_mw_status_t velmora_mw_options_from_environment(velmora_mw_options_t * options)
{
  velmora_mw_status_t status = VELMORA_MW_OK;
  const char * domain = getenv("ROS_DOMAIN_ID");
  const char * transport = getenv("VELMORA_TRANSPORT");
  options->domain = 0;
  options->transport = VELMORA_MW_SHARED_MEMORY;
  options->peers = NULL;
  options->peer_count = 0;
  options->name = NULL;
  /* Read here, checked by the middleware that uses it. */
  options->discovery_servers = getenv("ROS_DISCOVERY_SERVER");
  options->lists_writers = 0;
  options->multicast = 0;
  if (!unset(domain) && parse_domain(domain, &options->domain) != VELMORA_MW_OK) {
    status = VELMORA_MW_INVALID_ARGUMENT;
  }
  if (!unset(transport) && parse_transport(transport, &options->transport) != VELMORA_MW_OK) {
    status = VELMORA_MW_INVALID_ARGUMENT;
  }
  return status;
}

const char * velmora_mw_choose(const char * name)
{
  const char * chosen = NULL;
  size_t i = 0;
  if (unset(name)) {
    name = getenv("RMW_IMPLEMENTATION");
  }
  if (unset(name)) {
    name = "fastdds";
  }
  for (i = 0; i < sizeof(middleware_names) / sizeof(middleware_names[0]); ++i) {
    if (strcmp(name, middleware_names[i].alias) == 0) {
      chosen = middleware_names[i].name;
    }
  }
  return chosen;
}

/* The implementation's library beside this one, else wherever the dynamic loader finds it.
 * An explicit path: a sanitizer's dlopen would search with its own RUNPATH, not ours. */
static void * open_library(const char * file)
{
  void * library = NULL;
  Dl_info self;
  char beside[4096];
  const char * slash = NULL;
  if (dladdr((const void *)&velmora_mw_choose, &self) != 0 && self.dli_fname != NULL) {
    slash = strrchr(self.dli_fname, '/');
  }
  if (slash != NULL &&
    snprintf(
      beside, sizeof(beside), "%.*s/%s", (int)(slash - self.dli_fname), self.dli_fname,
      file) < (int)sizeof(beside))
  {
    library = dlopen(beside, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  }
  if (library == NULL) {
    library = dlopen(file, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  }
  return library;
}

/* The library stays loaded for the process: middlewares keep threads and singletons. */
static const velmora_mw_implementation_t * load(const char * name)
{
  const velmora_mw_implementation_t * table = NULL;
  char file[64];
  char getter_name[64];
  void * library = NULL;
  velmora_mw_implementation_getter_t getter = NULL;
  snprintf(file, sizeof(file), "libvelmora_middleware_%s.so", name);
  snprintf(getter_name, sizeof(getter_name), "velmora_mw_implementation_%s", name);
  library = open_library(file);
  if (library != NULL) {
    *(void **)(&getter) = dlsym(library, getter_name);
  }
  if (getter != NULL) {
    table = getter();
  }
  if (table == NULL) {
    fprintf(
      stderr, "velmora_middleware: %s\n", library == NULL || getter == NULL ?
      dlerror() : "the implementation gave no table");
  } else if (table->abi_version != VELMORA_MW_ABI_VERSION) {
    fprintf(
      stderr, "velmora_middleware: %s implements version %u, not %u\n", file,
      (unsigned)table->abi_version, (unsigned)VELMORA_MW_ABI_VERSION);
    table = NULL;
  }
  return table;
}

velmora_mw_status_t velmora_mw_node_create(
  const char * middleware, const velmora_mw_options_t * options, velmora_mw_node_t ** node)
{
  velmora_mw_status_t status = VELMORA_MW_INVALID_ARGUMENT;
  const char * name = velmora_mw_choose(middleware);
  const velmora_mw_implementation_t * table = NULL;
  velmora_mw_node_t * made = NULL;
  *node = NULL;
  if (name != NULL && options != NULL && options->domain <= max_domain) {
    table = load(name);
    status = VELMORA_MW_ERROR;
  }
  if (table != NULL) {
    made = malloc(sizeof(*made));
  }
  if (made != NULL) {
    made->wrapped.table = table;
    status = table->node_create(options, &made->wrapped.state);
  }
  if (status == VELMORA_MW_OK) {
    *node = made;
  } else {
    free(made);
  }
  return status;
}

void velmora_mw_node_destroy(velmora_mw_node_t * node)
{
  if (node != NULL) {
    node->wrapped.table->node_destroy(node->wrapped.state);
    free(node);
  }
}

const char * velmora_mw_node_middleware(const velmora_mw_node_t * node)
{
  return node->wrapped.table->name;
}

velmora_mw_status_t velmora_mw_node_visit_writers(
  velmora_mw_node_t * node, velmora_mw_writer_visitor_t visitor, void * context,
  uint64_t * changes)
{
  return node->wrapped.table->node_visit_writers(node->wrapped.state, visitor, context, changes);
}

/* A client or a server of the node's middleware, into `endpoint` (null: out of memory). */
static velmora_mw_status_t start_endpoint(
  const velmora_mw_node_t * node, endpoint_maker_t make, const char * service,
  const rosidl_message_type_support_t * request_type,
  const rosidl_message_type_support_t * response_type, struct wrapped * endpoint)
{
  velmora_mw_status_t status = VELMORA_MW_ERROR;
  if (endpoint != NULL) {
    endpoint->table = node->wrapped.table;
    status = make(node->wrapped.state, service, request_type, response_type, &endpoint->state);
  }
  return status;
}

velmora_mw_status_t velmora_mw_client_create(
  velmora_mw_node_t * node, const char * service,
  const rosidl_message_type_support_t * request_type,
  const rosidl_message_type_support_t * response_type, velmora_mw_client_t ** client)
{
  velmora_mw_client_t * made = malloc(sizeof(*made));
  const velmora_mw_status_t status = start_endpoint(
    node, node->wrapped.table->client_create, service, request_type, response_type,
    made == NULL ? NULL : &made->wrapped);
  if (status != VELMORA_MW_OK) {
    free(made);
    made = NULL;
  }
  *client = made;
  return status;
}

void velmora_mw_client_destroy(velmora_mw_client_t * client)
{
  if (client != NULL) {
    client->wrapped.table->client_destroy(client->wrapped.state);
    free(client);
  }
}

velmora_mw_status_t velmora_mw_client_call(
  velmora_mw_client_t * client, const void * request, void * response, uint32_t timeout_ms)
{
  return client->wrapped.table->client_call(client->wrapped.state, request, response, timeout_ms);
}

velmora_mw_status_t velmora_mw_server_create(
  velmora_mw_node_t * node, const char * service,
  const rosidl_message_type_support_t * request_type,
  const rosidl_message_type_support_t * response_type, velmora_mw_server_t ** server)
{
  velmora_mw_server_t * made = malloc(sizeof(*made));
  const velmora_mw_status_t status = start_endpoint(
    node, node->wrapped.table->server_create, service, request_type, response_type,
    made == NULL ? NULL : &made->wrapped);
  if (status != VELMORA_MW_OK) {
    free(made);
    made = NULL;
  }
  *server = made;
  return status;
}

void velmora_mw_server_destroy(velmora_mw_server_t * server)
{
  if (server != NULL) {
    server->wrapped.table->server_destroy(server->wrapped.state);
    free(server);
  }
}

velmora_mw_status_t velmora_mw_server_take_request(
  velmora_mw_server_t * server, void * request, velmora_mw_request_id_t * id,
  uint32_t timeout_ms)
{
  return server->wrapped.table->server_take_request(server->wrapped.state, request, id, timeout_ms);
}

velmora_mw_status_t velmora_mw_server_send_reply(
  velmora_mw_server_t * server, const velmora_mw_request_id_t * id, const void * response)
{
  return server->wrapped.table->server_send_reply(server->wrapped.state, id, response);
}

const char * velmora_mw_status_text(velmora_mw_status_t status)
{
  const size_t index = (size_t)status;
  return index < sizeof(status_texts) / sizeof(status_texts[0]) ?
         status_texts[index] : "unknown status";
}
