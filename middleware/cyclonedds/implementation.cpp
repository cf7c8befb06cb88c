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

// The table of libvelmora_middleware_cyclonedds.so behind middleware.h. Nothing thrown
// crosses it: bad handles and options are INVALID_ARGUMENT, Cyclone's refusals ERROR.

#include <memory>
#include <new>
#include <stdexcept>
#include <string>

#include "node.hpp"
#include "service.hpp"
#include "velmora_introspection_cdr/message_type.hpp"
#include "velmora_middleware/implementation.h"

namespace
{

using velmora::cyclonedds::Client;
using velmora::cyclonedds::Node;
using velmora::cyclonedds::Server;

// Runs `make`, turning what it throws into a status.
template<typename Make>
velmora_mw_status_t guarded(Make make)
{
  try {
    return make();
  } catch (const velmora::introspection_cdr::UnsupportedType &) {
    return VELMORA_MW_INVALID_ARGUMENT;
  } catch (const std::invalid_argument &) {
    return VELMORA_MW_INVALID_ARGUMENT;
  } catch (const std::exception &) {
    return VELMORA_MW_ERROR;
  }
}

template<typename T, typename ... Args>
velmora_mw_status_t make_state(void ** state, Args &&... args)
{
  *state = nullptr;
  return guarded(
    [&] {
      *state = std::make_unique<T>(std::forward<Args>(args)...).release();
      return VELMORA_MW_OK;
    });
}

velmora_mw_status_t node_create(const velmora_mw_options_t * options, void ** node)
{
  return make_state<Node>(node, *options);
}

void node_destroy(void * node) {std::unique_ptr<Node>(static_cast<Node *>(node));}

velmora_mw_status_t node_visit_writers(
  void * node, velmora_mw_writer_visitor_t visitor, void * context, uint64_t * changes)
{
  return guarded(
    [&] {
      static_cast<Node *>(node)->visit_writers(visitor, context, changes);
      return VELMORA_MW_OK;
    });
}

velmora_mw_status_t client_create(
  void * node, const char * service, const rosidl_message_type_support_t * request_type,
  const rosidl_message_type_support_t * response_type, void ** client)
{
  return make_state<Client>(
    client, *static_cast<Node *>(node), std::string(service),
    request_type, response_type);
}

void client_destroy(void * client) {std::unique_ptr<Client>(static_cast<Client *>(client));}

velmora_mw_status_t client_call(
  void * client, const void * request, void * response, uint32_t timeout_ms)
{
  return guarded([&] {return static_cast<Client *>(client)->call(request, response, timeout_ms);});
}

velmora_mw_status_t server_create(
  void * node, const char * service, const rosidl_message_type_support_t * request_type,
  const rosidl_message_type_support_t * response_type, void ** server)
{
  return make_state<Server>(
    server, *static_cast<Node *>(node), std::string(service),
    request_type, response_type);
}

void server_destroy(void * server) {std::unique_ptr<Server>(static_cast<Server *>(server));}

velmora_mw_status_t server_take_request(
  void * server, void * request, velmora_mw_request_id_t * id, uint32_t timeout_ms)
{
  return guarded(
    [&] {
      return static_cast<Server *>(server)->take_request(request, id, timeout_ms);
    });
}

velmora_mw_status_t server_send_reply(
  void * server, const velmora_mw_request_id_t * id, const void * response)
{
  return guarded([&] {return static_cast<Server *>(server)->send_reply(id, response);});
}

const velmora_mw_implementation_t kCycloneDds = {
  VELMORA_MW_ABI_VERSION,
  "cyclonedds",
  node_create,
  node_destroy,
  node_visit_writers,
  client_create,
  client_destroy,
  client_call,
  server_create,
  server_destroy,
  server_take_request,
  server_send_reply,
};

}  // namespace

const velmora_mw_implementation_t * velmora_mw_implementation_cyclonedds(void)
{
  return &kCycloneDds;
}
