// Service round trips through the neutral middleware API over Fast DDS, as the tools make
// them: a C client with C records, a C++ server on its own node and thread answering with
// a fixed response. Per transport (shared memory, UDP loopback) and response size, each
// benchmark iteration is one call; counters give the median and 99th percentile of the
// calls' round trips and answers per second, one call after the other.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "response_lists.hpp"
#include "rosidl_typesupport_fastrtps_cpp/message_type_support_decl.hpp"
#include "velmora/srv/detail/get_visual_topics__rosidl_typesupport_fastrtps_cpp.hpp"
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

struct NodeDeleter {void operator()(velmora_mw_node_t * node) const {velmora_mw_node_destroy(node);}};
struct ClientDeleter
{
  void operator()(velmora_mw_client_t * client) const {velmora_mw_client_destroy(client);}
};
struct ServerDeleter
{
  void operator()(velmora_mw_server_t * server) const {velmora_mw_server_destroy(server);}
};

void check(velmora_mw_status_t status, const char * what)
{
  if (status != VELMORA_MW_OK) {
    throw std::runtime_error(std::string(what) + ": " + velmora_mw_status_text(status));
  }
}

std::unique_ptr<velmora_mw_node_t, NodeDeleter> make_node(velmora_mw_transport_t transport)
{
  static const char * const loopback[] = {"127.0.0.1"};
  velmora_mw_options_t options{};
  // Its own domain, away from the test suites'.
  options.domain = 230 + static_cast<uint32_t>(getpid()) % 3;
  options.transport = transport;
  options.peers = transport == VELMORA_MW_UDP ? loopback : nullptr;
  options.peer_count = transport == VELMORA_MW_UDP ? 1 : 0;
  velmora_mw_node_t * node = nullptr;
  check(velmora_mw_node_create("fastdds", &options, &node), "node");
  return std::unique_ptr<velmora_mw_node_t, NodeDeleter>(node);
}

// A server and a client of one service, kept for the whole run: made once per transport
// and size, so that discovery is not measured.
class Pair
{
public:
  Pair(velmora_mw_transport_t transport, size_t strings)
  : service_("velmora_bench_" + std::to_string(getpid()) + "_" +
      std::to_string(static_cast<int>(transport)) + "_" + std::to_string(strings)),
    server_node_(make_node(transport)),
    client_node_(make_node(transport))
  {
    velmora_test::fill(answer_, velmora_test::many_names(strings));
    velmora_mw_server_t * server = nullptr;
    check(velmora_mw_server_create(
        server_node_.get(), service_.c_str(),
        rosidl_typesupport_fastrtps_cpp::get_message_type_support_handle<CppRequest>(),
        rosidl_typesupport_fastrtps_cpp::get_message_type_support_handle<CppResponse>(), &server),
      "server");
    server_.reset(server);
    velmora_mw_client_t * client = nullptr;
    check(velmora_mw_client_create(
        client_node_.get(), service_.c_str(),
        rosidl_typesupport_c__get_message_type_support_handle__velmora__srv__GetVisualTopics_Request(),
        rosidl_typesupport_c__get_message_type_support_handle__velmora__srv__GetVisualTopics_Response(),
        &client),
      "client");
    client_.reset(client);
    serving_ = std::thread([this]() {serve();});
    if (!velmora__srv__GetVisualTopics_Request__init(&request_) ||
      !velmora__srv__GetVisualTopics_Response__init(&response_))
    {
      throw std::bad_alloc();
    }
  }

  ~Pair()
  {
    stop_ = true;
    serving_.join();
    client_.reset();
    server_.reset();
    velmora__srv__GetVisualTopics_Response__fini(&response_);
    velmora__srv__GetVisualTopics_Request__fini(&request_);
  }

  Pair(const Pair &) = delete;
  Pair & operator=(const Pair &) = delete;

  void call()
  {
    check(velmora_mw_client_call(client_.get(), &request_, &response_, call_timeout_ms), "call");
  }

private:
  void serve()
  {
    while (!stop_) {
      CppRequest request;
      velmora_mw_request_id_t id;
      if (velmora_mw_server_take_request(server_.get(), &request, &id, 50) == VELMORA_MW_OK) {
        velmora_mw_server_send_reply(server_.get(), &id, &answer_);
      }
    }
  }

  std::string service_;
  std::unique_ptr<velmora_mw_node_t, NodeDeleter> server_node_;
  std::unique_ptr<velmora_mw_node_t, NodeDeleter> client_node_;
  std::unique_ptr<velmora_mw_server_t, ServerDeleter> server_;
  std::unique_ptr<velmora_mw_client_t, ClientDeleter> client_;
  CppResponse answer_;
  velmora__srv__GetVisualTopics_Request request_;
  velmora__srv__GetVisualTopics_Response response_;
  std::atomic<bool> stop_{false};
  std::thread serving_;
};

std::map<std::pair<int, size_t>, std::unique_ptr<Pair>> & pairs()
{
  static std::map<std::pair<int, size_t>, std::unique_ptr<Pair>> made;
  return made;
}

Pair & pair_for(velmora_mw_transport_t transport, size_t strings)
{
  std::unique_ptr<Pair> & pair = pairs()[{static_cast<int>(transport), strings}];
  if (!pair) {
    pair = std::make_unique<Pair>(transport, strings);
    // The first calls also settle the writers' and readers' pools.
    for (int i = 0; i < 20; ++i) {
      pair->call();
    }
  }
  return *pair;
}

double percentile(std::vector<double> & values, double fraction)
{
  const size_t index = std::min(values.size() - 1, static_cast<size_t>(fraction * values.size()));
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(index), values.end());
  return values[index];
}

void round_trip(benchmark::State & state, velmora_mw_transport_t transport)
{
  Pair & pair = pair_for(transport, static_cast<size_t>(state.range(0)));
  std::vector<double> microseconds;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    pair.call();
    microseconds.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["median_us"] = percentile(microseconds, 0.5);
  state.counters["p99_us"] = percentile(microseconds, 0.99);
}

// A small response (16 names) and a large one (4096 names, about 200 kB).
BENCHMARK_CAPTURE(round_trip, round_trip_shm, VELMORA_MW_SHARED_MEMORY)
->Name("round_trip_shm")->Arg(16)->Arg(4096)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(round_trip, round_trip_udp, VELMORA_MW_UDP)
->Name("round_trip_udp")->Arg(16)->Arg(4096)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace

// The pairs go before the process ends: Fast DDS must not meet them during static
// destruction.
int main(int argc, char ** argv)
{
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  pairs().clear();
  benchmark::Shutdown();
  return 0;
}
