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

// The table that libvelmora_middleware opens: every C entry point turns exceptions into
// statuses (and a line on standard error naming the cause), so that none crosses into C.
#include <chrono>
#include <cstdio>
#include <exception>
#include <memory>
#include <new>

#include "callbacks_type.hpp"
#include "failure.hpp"
#include "node.hpp"
#include "service.hpp"
#include "velmora_middleware/implementation.h"

namespace velmora_fastdds
{
namespace
{

template<typename Step>
velmora_mw_status_t guarded(Step && step)
{
  try {
    return step();
  } catch (const Failure & failure) {
    std::fprintf(stderr, "velmora_middleware_fastdds: %s\n", failure.what());
    return failure.status();
  } catch (const std::exception & error) {
    std::fprintf(stderr, "velmora_middleware_fastdds: %s\n", error.what());
    return VELMORA_MW_ERROR;
  }
}

ServiceTypes service_types(
  const rosidl_message_type_support_t * request_type,
  const rosidl_message_type_support_t * response_type)
{
  const message_type_support_callbacks_t * request = cdr_callbacks(request_type);
  const message_type_support_callbacks_t * response = cdr_callbacks(response_type);
  if (request == nullptr || response == nullptr) {
    throw Failure(VELMORA_MW_INVALID_ARGUMENT, "a message handle has no CDR type support");
  }
  return ServiceTypes{*request, *response};
}

template<typename Endpoint>
velmora_mw_status_t make_endpoint(
  void * node, const char * service, const rosidl_message_type_support_t * request_type,
  const rosidl_message_type_support_t * response_type, void ** endpoint)
{
  *endpoint = nullptr;
  return guarded(
    [&]() {
      if (service == nullptr || service[0] == '\0') {
        throw Failure(VELMORA_MW_INVALID_ARGUMENT, "no service name");
      }
      *endpoint = std::make_unique<Endpoint>(
        *static_cast<Node *>(node), service, service_types(request_type, response_type)).release();
      return VELMORA_MW_OK;
    });
}

template<typename Object>
void destroy(void * object)
{
  std::unique_ptr<Object> owned(static_cast<Object *>(object));
}

velmora_mw_status_t node_create(const velmora_mw_options_t * options, void ** node)
{
  *node = nullptr;
  return guarded(
    [&]() {
      *node = std::make_unique<Node>(*options).release();
      return VELMORA_MW_OK;
    });
}

velmora_mw_status_t node_visit_writers(
  void * node, velmora_mw_writer_visitor_t visitor, void * context, uint64_t * changes)
{
  const uint64_t seen = static_cast<Node *>(node)->discovery().visit(visitor, context);
  if (changes != nullptr) {
    *changes = seen;
  }
  return VELMORA_MW_OK;
}

velmora_mw_status_t client_call(
  void * client, const void * request, void * response, uint32_t timeout_ms)
{
  return guarded(
    [&]() {
      return static_cast<Client *>(client)->call(
        request, response, std::chrono::milliseconds(timeout_ms));
    });
}

velmora_mw_status_t server_take_request(
  void * server, void * request, velmora_mw_request_id_t * id, uint32_t timeout_ms)
{
  return guarded(
    [&]() {
      return static_cast<Server *>(server)->take(
        request, *id, std::chrono::milliseconds(timeout_ms));
    });
}

velmora_mw_status_t server_send_reply(
  void * server, const velmora_mw_request_id_t * id, const void * response)
{
  return guarded([&]() {return static_cast<Server *>(server)->send(*id, response);});
}

const velmora_mw_implementation_t table = {
  VELMORA_MW_ABI_VERSION,
  "fastdds",
  node_create,
  destroy<Node>,
  node_visit_writers,
  make_endpoint<Client>,
  destroy<Client>,
  client_call,
  make_endpoint<Server>,
  destroy<Server>,
  server_take_request,
  server_send_reply,
};

}  // namespace
}  // namespace velmora_fastdds

const velmora_mw_implementation_t * velmora_mw_implementation_fastdds()
{
  return &velmora_fastdds::table;
}
