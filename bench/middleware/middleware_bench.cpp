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

// Service round trips through the neutral middleware API as the tools make them: a C
// client with C records in this process, a C++ server in a child process answering with a
// fixed response, so that every octet crosses the transport (within one process both
// middlewares would hand samples over in memory). Over Fast DDS on shared memory and on UDP
// loopback, over Cyclone DDS on UDP loopback; each in a network namespace of the run's own
// that holds only lo where one can be made, else on this machine's lo with the adapters'
// loopback-only settings (the report says which). Per middleware, transport and response
// size, each benchmark iteration is one call; counters give the median and 99th percentile
// of the calls' round trips and answers per second, one call after the other.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "child_process.hpp"
#include "own_network.hpp"
#include "response_lists.hpp"
#include "rosidl_typesupport_cpp/message_type_support.hpp"
#include "velmora/srv/get_visual_topics.h"
#include "velmora/srv/get_visual_topics.hpp"
#include "velmora/srv/get_visual_topics__rosidl_typesupport_c.h"
#include "velmora_middleware/middleware.h"

namespace
{

using Clock = std::chrono::steady_clock;
using CppRequest = velmora::srv::GetVisualTopics_Request;
using CppResponse = velmora::srv::GetVisualTopics_Response;

constexpr uint32_t call_timeout_ms = 20000;

struct NodeDeleter {void operator()(velmora_mw_node_t * node) const
  {
    velmora_mw_node_destroy(node);
  }
};
struct ClientDeleter
{
  void operator()(velmora_mw_client_t * client) const {velmora_mw_client_destroy(client);}
};

void check(velmora_mw_status_t status, const char * what)
{
  if (status != VELMORA_MW_OK) {
    throw std::runtime_error(std::string(what) + ": " + velmora_mw_status_text(status));
  }
}

// One measured setup: a middleware, a transport and the names in the response.
struct Setup
{
  const char * middleware;
  velmora_mw_transport_t transport;
  size_t strings;
};

// A small response (16 names) and a large one (4096 names, about 200 kB).
constexpr Setup kSetups[] = {
  {"fastdds", VELMORA_MW_SHARED_MEMORY, 16}, {"fastdds", VELMORA_MW_SHARED_MEMORY, 4096},
  {"fastdds", VELMORA_MW_UDP, 16}, {"fastdds", VELMORA_MW_UDP, 4096},
  {"cyclonedds", VELMORA_MW_UDP, 16}, {"cyclonedds", VELMORA_MW_UDP, 4096},
};

// Fixed before any child is forked, so that the server and its client agree on them: a
// domain away from the test suites', and service names of this run alone.
uint32_t run_domain()
{
  static const uint32_t domain = 230 + static_cast<uint32_t>(getpid()) % 3;
  return domain;
}

std::string service_of(const Setup & setup)
{
  static const std::string run = std::to_string(getpid());
  return "velmora_bench_" + run + "_" + setup.middleware + "_" +
         std::to_string(static_cast<int>(setup.transport)) + "_" + std::to_string(setup.strings);
}

std::unique_ptr<velmora_mw_node_t, NodeDeleter> make_node(const Setup & setup)
{
  static const char * const loopback[] = {"127.0.0.1"};
  velmora_mw_options_t options{};
  options.domain = run_domain();
  options.transport = setup.transport;
  options.peers = setup.transport == VELMORA_MW_UDP ? loopback : nullptr;
  options.peer_count = setup.transport == VELMORA_MW_UDP ? 1 : 0;
  velmora_mw_node_t * node = nullptr;
  check(velmora_mw_node_create(setup.middleware, &options, &node), "node");
  return std::unique_ptr<velmora_mw_node_t, NodeDeleter>(node);
}

// The child's whole life: answers every request with the setup's response until asked to
// stop. 0 when it served, 1 when it could not start.
int serve(const Setup & setup, int stop)
{
  try {
    CppResponse answer;
    velmora_test::fill(answer, velmora_test::many_names(setup.strings));
    const auto node = make_node(setup);
    velmora_mw_server_t * server = nullptr;
    check(
      velmora_mw_server_create(
        node.get(), service_of(setup).c_str(),
        rosidl_typesupport_cpp::get_message_type_support_handle<CppRequest>(),
        rosidl_typesupport_cpp::get_message_type_support_handle<CppResponse>(), &server),
      "server");
    while (!ChildProcess::asked_to_stop(stop)) {
      CppRequest request;
      velmora_mw_request_id_t id;
      if (velmora_mw_server_take_request(server, &request, &id, 50) == VELMORA_MW_OK) {
        velmora_mw_server_send_reply(server, &id, &answer);
      }
    }
    velmora_mw_server_destroy(server);
    return 0;
  } catch (const std::exception &) {
    return 1;
  }
}

// A client of one setup's server, kept for the whole run so that discovery is not measured.
class Client
{
public:
  explicit Client(const Setup & setup)
  : node_(make_node(setup))
  {
    velmora_mw_client_t * client = nullptr;
    check(
      velmora_mw_client_create(
        node_.get(), service_of(setup).c_str(),
        rosidl_typesupport_c__get_message_type_support_handle__velmora__srv__GetVisualTopics_Request(),  // NOLINT(whitespace/line_length): a ROS 2 name
        rosidl_typesupport_c__get_message_type_support_handle__velmora__srv__GetVisualTopics_Response(),  // NOLINT(whitespace/line_length): a ROS 2 name
        &client),
      "client");
    client_.reset(client);
    if (!velmora__srv__GetVisualTopics_Request__init(&request_) ||
      !velmora__srv__GetVisualTopics_Response__init(&response_))
    {
      throw std::bad_alloc();
    }
  }

  ~Client()
  {
    client_.reset();
    velmora__srv__GetVisualTopics_Response__fini(&response_);
    velmora__srv__GetVisualTopics_Request__fini(&request_);
  }

  Client(const Client &) = delete;
  Client & operator=(const Client &) = delete;

  void call()
  {
    check(velmora_mw_client_call(client_.get(), &request_, &response_, call_timeout_ms), "call");
  }

private:
  std::unique_ptr<velmora_mw_node_t, NodeDeleter> node_;
  std::unique_ptr<velmora_mw_client_t, ClientDeleter> client_;
  velmora__srv__GetVisualTopics_Request request_;
  velmora__srv__GetVisualTopics_Response response_;
};

std::map<const Setup *, std::unique_ptr<Client>> & clients()
{
  static std::map<const Setup *, std::unique_ptr<Client>> made;
  return made;
}

Client & client_for(const Setup & setup)
{
  std::unique_ptr<Client> & client = clients()[&setup];
  if (!client) {
    client = std::make_unique<Client>(setup);
    // The first calls also settle the writers' and readers' pools.
    for (int i = 0; i < 20; ++i) {
      client->call();
    }
  }
  return *client;
}

double percentile(std::vector<double> & values, double fraction)
{
  const size_t index = std::min(values.size() - 1, static_cast<size_t>(fraction * values.size()));
  std::nth_element(
    values.begin(), values.begin() + static_cast<std::ptrdiff_t>(index),
    values.end());
  return values[index];
}

void round_trip(benchmark::State & state, const Setup & setup)
{
  Client & client = client_for(setup);
  std::vector<double> microseconds;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    client.call();
    microseconds.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["median_us"] = percentile(microseconds, 0.5);
  state.counters["p99_us"] = percentile(microseconds, 0.99);
}

// "round_trip_shm/16", "round_trip_udp/4096" for Fast DDS, "round_trip_cyclonedds_udp/16".
std::string benchmark_name(const Setup & setup)
{
  const std::string middleware = setup.middleware;
  const std::string vendor = middleware == "fastdds" ? "" : middleware + "_";
  return "round_trip_" + vendor + (setup.transport == VELMORA_MW_UDP ? "udp" : "shm") + "/" +
         std::to_string(setup.strings);
}

}  // namespace

// The servers are forked before this process starts any middleware thread; the clients go
// before the process ends, since neither middleware may meet them during static destruction.
int main(int argc, char ** argv)
{
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  benchmark::AddCustomContext(
    "network", enter_own_network() ?
    "a network namespace of its own with only lo" : "this machine's lo, loopback-only settings");
  run_domain();
  std::vector<std::unique_ptr<ChildProcess>> servers;
  for (const Setup & setup : kSetups) {
    service_of(setup);
    servers.push_back(
      std::make_unique<ChildProcess>([&setup](int stop) {return serve(setup, stop);}));
    benchmark::RegisterBenchmark(benchmark_name(setup).c_str(), round_trip, setup)
    ->UseRealTime()->Unit(benchmark::kMicrosecond);
  }
  benchmark::RunSpecifiedBenchmarks();
  clients().clear();
  servers.clear();
  benchmark::Shutdown();
  return 0;
}
