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

// velmora-visual-topics-server: answers GetVisualTopics on get_visual_topics from the
// writers that built-in discovery reports on its domain. C++ messages and the package's
// C++ dispatcher handles, which lead Fast DDS to the C++ CDR type support and Cyclone DDS to
// the C++ introspection; the middleware chosen by --middleware or RMW_IMPLEMENTATION.
#include <chrono>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <thread>

#include "cli.h"  // NOLINT(build/include_subdir): a private C header, by its name alone
#include "velmora/srv/detail/get_visual_topics__rosidl_typesupport_cpp.hpp"
#include "velmora/srv/get_visual_topics.hpp"
#include "velmora_middleware/middleware.h"
#include "visual_topics.hpp"

namespace
{

using Clock = std::chrono::steady_clock;
using velmora::srv::GetVisualTopics_Request;
using velmora::srv::GetVisualTopics_Response;

constexpr const char * service = "get_visual_topics";
constexpr const char * program = "velmora-visual-topics-server";
// Taking requests in short slices lets a signal or the deadline stop the server promptly.
constexpr uint32_t take_slice_ms = 100;

struct NodeDeleter {void operator()(velmora_mw_node_t * node) const
  {
    velmora_mw_node_destroy(node);
  }
};
struct ServerDeleter
{
  void operator()(velmora_mw_server_t * server) const {velmora_mw_server_destroy(server);}
};

void collect(void * context, const char * topic, const char * type)
{
  static_cast<velmora_visual_topics::Classifier *>(context)->add(topic, type);
}

// The visual topics that discovery knows now; with `settle`, after it has been quiet.
GetVisualTopics_Response answer(velmora_mw_node_t * node, bool settle)
{
  velmora_visual_topics::Classifier topics;
  uint64_t changes = 0;
  velmora_mw_node_visit_writers(node, collect, &topics, &changes);
  const Clock::time_point give_up = Clock::now() + velmora_visual_topics::settle_limit;
  Clock::time_point quiet_since = Clock::now();
  while (settle && Clock::now() - quiet_since < velmora_visual_topics::settle_quiet &&
    Clock::now() < give_up)
  {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    topics = velmora_visual_topics::Classifier();
    const uint64_t before = changes;
    velmora_mw_node_visit_writers(node, collect, &topics, &changes);
    if (changes != before) {
      quiet_since = Clock::now();
    }
  }
  return topics.response();
}

// Discovery Servers are Fast DDS's alone; Cyclone DDS has no shared memory here and stays
// on the loopback interface instead.
std::string transport_text(const velmora_vt_options_t & options, const std::string & middleware)
{
  const bool cyclonedds = middleware == "cyclonedds";
  const char * servers = options.node.discovery_servers;
  if (!cyclonedds && servers != nullptr && servers[0] != '\0') {
    return std::string("UDP, Discovery Servers ") + servers;
  }
  if (options.node.transport == VELMORA_MW_SHARED_MEMORY) {
    return cyclonedds ? "UDP loopback" : "shared memory";
  }
  std::string text = "UDP";
  for (size_t i = 0; i < options.node.peer_count; ++i) {
    text += (i == 0 ? ", peers " : " ") + std::string(options.peers[i]);
  }
  return text;
}

// 0: stopped, or served the requests asked for; 1: the timeout came first; 2: failure.
int serve(const velmora_vt_options_t & options)
{
  velmora_mw_node_t * made_node = nullptr;
  velmora_mw_status_t status =
    velmora_mw_node_create(options.middleware, &options.node, &made_node);
  const std::unique_ptr<velmora_mw_node_t, NodeDeleter> node(made_node);
  velmora_mw_server_t * made_server = nullptr;
  if (status == VELMORA_MW_OK) {
    status = velmora_mw_server_create(
      node.get(), service,
      rosidl_typesupport_cpp::get_message_type_support_handle<GetVisualTopics_Request>(),
      rosidl_typesupport_cpp::get_message_type_support_handle<GetVisualTopics_Response>(),
      &made_server);
  }
  const std::unique_ptr<velmora_mw_server_t, ServerDeleter> server(made_server);
  if (status != VELMORA_MW_OK) {
    std::fprintf(
      stderr, "%s: no server of %s: %s\n", program, service,
      velmora_mw_status_text(status));
    return 2;
  }
  std::printf(
    "%s: serving %s on domain %u over %s (%s)\n", program, service,
    static_cast<unsigned>(options.node.domain),
    transport_text(options, velmora_mw_node_middleware(node.get())).c_str(),
    velmora_mw_node_middleware(node.get()));
  std::fflush(stdout);

  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(options.timeout_ms);
  uint32_t served = 0;
  while (!velmora_vt_stop_requested() && (options.requests == 0 || served < options.requests) &&
    (!options.timeout_given || Clock::now() < deadline))
  {
    GetVisualTopics_Request request;
    velmora_mw_request_id_t id;
    if (velmora_mw_server_take_request(
        server.get(), &request, &id,
        take_slice_ms) != VELMORA_MW_OK)
    {
      continue;
    }
    const GetVisualTopics_Response response = answer(node.get(), request.refresh);
    status = velmora_mw_server_send_reply(server.get(), &id, &response);
    served += status == VELMORA_MW_OK ? 1 : 0;
    std::printf(
      "%s: request %u (refresh %s): %s\n", program, static_cast<unsigned>(served),
      request.refresh ? "true" : "false",
      status == VELMORA_MW_OK ? velmora_visual_topics::summary(response).c_str() :
      velmora_mw_status_text(status));
    std::fflush(stdout);
  }
  return options.requests != 0 && served < options.requests && !velmora_vt_stop_requested() ? 1 : 0;
}

}  // namespace

int main(int argc, char ** argv)
{
  velmora_vt_options_t options;
  const velmora_vt_parsed_t parsed = velmora_vt_parse(
    argc, argv, VELMORA_VT_SERVER, nullptr,
    &options);
  if (parsed != VELMORA_VT_RUN) {
    return parsed == VELMORA_VT_HELP ? 0 : 2;
  }
  velmora_vt_stop_on_signals();
  // It answers from the writers it discovers: behind a Discovery Server it has to hear of
  // every endpoint, not only those matching its own.
  options.node.lists_writers = 1;
  return serve(options);
}
