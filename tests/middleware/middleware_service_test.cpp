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

// A service through the neutral C API over Fast DDS, in one process: C records on the
// client side, C++ objects on the server side, each node its own participant.
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "response_lists.hpp"
#include "rosidl_runtime_c/string_functions.h"
#include "rosidl_typesupport_fastrtps_cpp/message_type_support_decl.hpp"
#include "velmora/srv/detail/get_visual_topics__rosidl_typesupport_fastrtps_cpp.hpp"
#include "velmora/srv/get_visual_topics.h"
#include "velmora/srv/get_visual_topics.hpp"
#include "velmora/srv/get_visual_topics__rosidl_typesupport_c.h"
#include "velmora_middleware/middleware.h"

namespace
{

using CRequest = velmora__srv__GetVisualTopics_Request;
using CResponse = velmora__srv__GetVisualTopics_Response;
using CppRequest = velmora::srv::GetVisualTopics_Request;
using CppResponse = velmora::srv::GetVisualTopics_Response;
using velmora_test::Lists;
using velmora_test::fill;
using velmora_test::lists_of;


// Each test runs in a process of its own (ctest): its own domain and service name keep
// it apart from every other DDS test on this machine.
uint32_t test_domain()
{
  // The remainder is 0 to 99, so domains run from 130 to 229, within the 232 that the default DDS
  // port mapping allows; process 12345 gets 175. Processes whose ids differ by a multiple of 100
  // share a domain, and then only the service name separates them.
  return 130 + static_cast<uint32_t>(getpid()) % 100;
}

std::string test_service()
{
  // The whole process id goes in, not its remainder, so two live processes on one machine differ
  // here even where test_domain() gives both the same number.
  return "velmora_service_test_" + std::to_string(getpid());
}

const rosidl_message_type_support_t * c_request_type()
{
  // This is the generic rosidl C handle, while the C++ functions below name the Fast RTPS type
  // support directly, so the tests cover both kinds of handle.
  return
    rosidl_typesupport_c__get_message_type_support_handle__velmora__srv__GetVisualTopics_Request();
}

const rosidl_message_type_support_t * c_response_type()
{
  return
    rosidl_typesupport_c__get_message_type_support_handle__velmora__srv__GetVisualTopics_Response();
}

const rosidl_message_type_support_t * cpp_request_type()
{
  return rosidl_typesupport_fastrtps_cpp::get_message_type_support_handle<CppRequest>();
}

const rosidl_message_type_support_t * cpp_response_type()
{
  return rosidl_typesupport_fastrtps_cpp::get_message_type_support_handle<CppResponse>();
}

// unique_ptr skips its deleter for a null pointer, so a handle that failed to be created can be
// wrapped like any other. A client or server must be declared after its node, so that it is
// destroyed first.
struct NodeDeleter {void operator()(velmora_mw_node_t * node) const
  {
    velmora_mw_node_destroy(node);
  }
};
struct ClientDeleter
{
  void operator()(velmora_mw_client_t * client) const {velmora_mw_client_destroy(client);}
};
struct ServerDeleter
{
  void operator()(velmora_mw_server_t * server) const {velmora_mw_server_destroy(server);}
};
struct ResponseDeleter
{
  void operator()(CResponse * record) const
  {
    velmora__srv__GetVisualTopics_Response__destroy(record);
  }
};
using Node = std::unique_ptr<velmora_mw_node_t, NodeDeleter>;
using Client = std::unique_ptr<velmora_mw_client_t, ClientDeleter>;
using Server = std::unique_ptr<velmora_mw_server_t, ServerDeleter>;
using Response = std::unique_ptr<CResponse, ResponseDeleter>;

velmora_mw_options_t options(velmora_mw_transport_t transport = VELMORA_MW_SHARED_MEMORY)
{
  // Static because the returned options keep a pointer to this array after the function has ended.
  static const char * const loopback[] = {"127.0.0.1"};
  // The braces zero every field, so multicast is off and the peer list is empty unless a line
  // below or the caller sets it.
  velmora_mw_options_t made{};
  made.domain = test_domain();
  made.transport = transport;
  if (transport == VELMORA_MW_UDP) {
    made.peers = loopback;
    made.peer_count = 1;
  }
  return made;
}

Node make_node(const velmora_mw_options_t & with)
{
  velmora_mw_node_t * node = nullptr;
  // EXPECT rather than ASSERT, since gtest's ASSERT macros return without a value and do not
  // compile in a function that returns one. After a failure the test goes on with whatever the
  // handle holds.
  EXPECT_EQ(velmora_mw_node_create("fastdds", &with, &node), VELMORA_MW_OK);
  return Node(node);
}

Client make_client(velmora_mw_node_t * node)
{
  velmora_mw_client_t * client = nullptr;
  EXPECT_EQ(
    velmora_mw_client_create(
      node, test_service().c_str(), c_request_type(), c_response_type(), &client),
    VELMORA_MW_OK);
  return Client(client);
}

// A C++ server on its own node and thread: answers each request with what `answer`
// makes of it, skipping the first `ignored` requests, until stopped.
class ServerThread
{
public:
  explicit ServerThread(
    std::function<Lists(bool refresh)> answer, int ignored = 0,
    velmora_mw_transport_t transport = VELMORA_MW_SHARED_MEMORY)
  : node_(make_node(options(transport))), answer_(std::move(answer)), ignored_(ignored)
  {
    velmora_mw_server_t * server = nullptr;
    EXPECT_EQ(
      velmora_mw_server_create(
        node_.get(), test_service().c_str(), cpp_request_type(), cpp_response_type(), &server),
      VELMORA_MW_OK);
    // The server must be stored before the thread starts, because serve() reads server_ without a
    // lock.
    server_.reset(server);
    thread_ = std::thread([this]() {serve();});
  }

  ~ServerThread()
  {
    // serve() checks the flag between takes, so the join waits for about one 50 ms take, plus any
    // answer in progress. Without the join, destroying a running std::thread would end the
    // process.
    stop_ = true;
    thread_.join();
  }

  // The thread holds this object's address, so the object must stay where it was built; deleting
  // the copies also rules out moves.
  ServerThread(const ServerThread &) = delete;
  ServerThread & operator=(const ServerThread &) = delete;

  // Counts ignored requests as well as answered ones, so a repeated request shows up here.
  int requests() const {return requests_;}

private:
  void serve()
  {
    // If creation failed, server_ is null and the thread ends at once, leaving the failure to the
    // constructor's EXPECT.
    while (!stop_ && server_ != nullptr) {
      CppRequest request;
      velmora_mw_request_id_t id;
      // A timeout and an error are treated alike: go round again and look at the stop flag.
      if (velmora_mw_server_take_request(server_.get(), &request, &id, 50) != VELMORA_MW_OK) {
        continue;
      }
      // The count rises before the comparison. With ignored_ at 1, the first request gives 1 <= 1
      // and is dropped, the second gives 2 <= 1 and is answered; with 0 none is dropped.
      if (++requests_ <= ignored_) {
        continue;
      }
      CppResponse response;
      fill(response, answer_(request.refresh));
      EXPECT_EQ(velmora_mw_server_send_reply(server_.get(), &id, &response), VELMORA_MW_OK);
    }
  }

  // Members are destroyed in reverse order, so the server goes before the node it was created on.
  // The thread comes last, after all the state it uses.
  Node node_;
  Server server_;
  std::function<Lists(bool)> answer_;
  int ignored_;
  std::atomic<int> requests_{0};
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

// A refresh adds a second name to the first list, so the two answers differ and a test can tell
// which request a reply belongs to.
Lists cameras(bool refresh)
{
  Lists lists{{{"/camera/depth/image_raw"}, {"/camera/color/image_raw"},
    {"/camera/color/camera_info"}, {"/lidar/points"}}};
  if (refresh) {
    lists[0].push_back("/rear/depth/image_raw");
  }
  return lists;
}

// The request lives only for this call, while the response stays with the caller, who can inspect
// it even after a failed status.
velmora_mw_status_t call(
  velmora_mw_client_t * client, bool refresh, CResponse & response,
  uint32_t timeout_ms = 20000)
{
  CRequest request;
  EXPECT_TRUE(velmora__srv__GetVisualTopics_Request__init(&request));
  request.refresh = refresh;
  const velmora_mw_status_t status =
    velmora_mw_client_call(client, &request, &response, timeout_ms);
  velmora__srv__GetVisualTopics_Request__fini(&request);
  return status;
}

Response new_response()
{
  return Response(velmora__srv__GetVisualTopics_Response__create());
}

struct RoundTripCase
{
  const char * description;
  velmora_mw_transport_t transport;
  Lists (* answer)(bool refresh);
};

// gtest finds this by argument-dependent lookup and prints the description in place of the row's
// raw bytes.
void PrintTo(const RoundTripCase & row, std::ostream * out) {*out << row.description;}

Lists thousands_of_names([[maybe_unused]] bool refresh)
{
  return velmora_test::many_names(3000);
}

// The names hold UTF-8 sequences of two, three and four octets, beside an empty list and an empty
// name, so lengths must be counted in octets and empty entries must survive the trip.
Lists non_ascii([[maybe_unused]] bool refresh)
{
  return Lists{{{"/kamera/tiefe/\xc3\xa4hnlich"}, {"/\xe3\x82\xab\xe3\x83\xa1\xe3\x83\xa9/color"},
    {},
    {"/\xf0\x9f\xa4\x96/points", ""}}};
}

class RoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

// The descriptions become test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
  Answers, RoundTrip, ::testing::Values(
    RoundTripCase{"shm_cameras", VELMORA_MW_SHARED_MEMORY, cameras},
    RoundTripCase{"shm_thousands", VELMORA_MW_SHARED_MEMORY, thousands_of_names},
    RoundTripCase{"shm_non_ascii", VELMORA_MW_SHARED_MEMORY, non_ascii},
    RoundTripCase{"udp_cameras", VELMORA_MW_UDP, cameras},
    RoundTripCase{"udp_thousands", VELMORA_MW_UDP, thousands_of_names}),
  [](const ::testing::TestParamInfo<RoundTripCase> & info) {return info.param.description;});

// The C client's record receives what the C++ server's object held, for both requests.
TEST_P(RoundTrip, CClientGetsTheCppServersAnswer)
{
  const ServerThread server(GetParam().answer, 0, GetParam().transport);
  Node node = make_node(options(GetParam().transport));
  Client client = make_client(node.get());
  for (const bool refresh : {true, false}) {
    Response response = new_response();
    ASSERT_EQ(call(client.get(), refresh, *response), VELMORA_MW_OK);
    EXPECT_EQ(lists_of(*response), GetParam().answer(refresh));
  }
  // The client goes before the count is read, so it can send nothing more. Exactly 2 also shows
  // that neither call had to repeat its request.
  client.reset();
  EXPECT_EQ(server.requests(), 2);
}

// The server takes the first request and never answers it: the client asks again.
TEST(Service, UnansweredRequestIsRepeated)
{
  const ServerThread server(cameras, 1);
  Node node = make_node(options());
  Client client = make_client(node.get());
  Response response = new_response();
  ASSERT_EQ(call(client.get(), true, *response), VELMORA_MW_OK);
  EXPECT_EQ(lists_of(*response), cameras(true));
  EXPECT_EQ(server.requests(), 2);
}

TEST(Service, NoServerTimesOutAndLeavesTheResponseAlone)
{
  Node node = make_node(options());
  Client client = make_client(node.get());
  Response response = new_response();
  // A marker is put in the second list beforehand; a call that cleared or partly filled the record
  // before timing out would lose it.
  ASSERT_TRUE(rosidl_runtime_c__String__Sequence__init(&response->rgb_image_topics, 1));
  ASSERT_TRUE(rosidl_runtime_c__String__assign(&response->rgb_image_topics.data[0], "/kept"));
  EXPECT_EQ(call(client.get(), false, *response, 300), VELMORA_MW_TIMEOUT);
  EXPECT_EQ(lists_of(*response), (Lists{{{}, {"/kept"}, {}, {}}}));
}

// Two clients at once, each asking its own question, each get their own answer.
TEST(Service, TwoClientsAtOnceGetTheirOwnAnswers)
{
  const ServerThread server(cameras);
  Node first_node = make_node(options());
  Node second_node = make_node(options());
  Client first = make_client(first_node.get());
  Client second = make_client(second_node.get());
  for (int round = 0; round < 5; ++round) {
    Response first_response = new_response();
    Response second_response = new_response();
    // Starts as an error so that only a finished call can turn it into success. The other thread
    // writes it, and it is read only after the join.
    velmora_mw_status_t second_status = VELMORA_MW_ERROR;
    std::thread other([&]() {second_status = call(second.get(), false, *second_response);});
    // An ASSERT here could leave the test before the join and destroy a running thread, which ends
    // the process.
    EXPECT_EQ(call(first.get(), true, *first_response), VELMORA_MW_OK);
    other.join();
    EXPECT_EQ(second_status, VELMORA_MW_OK);
    EXPECT_EQ(lists_of(*first_response), cameras(true));
    EXPECT_EQ(lists_of(*second_response), cameras(false));
  }
}

// Both clients of one node share the service's topics.
TEST(Service, TwoClientsOfOneNode)
{
  const ServerThread server(cameras);
  Node node = make_node(options());
  Client first = make_client(node.get());
  Client second = make_client(node.get());
  Response response = new_response();
  ASSERT_EQ(call(second.get(), true, *response), VELMORA_MW_OK);
  // The record still holds the refreshed answer with two depth names. This reply has one, so the
  // comparison also shows that old contents are replaced, not added to.
  ASSERT_EQ(call(first.get(), false, *response), VELMORA_MW_OK);
  EXPECT_EQ(lists_of(*response), cameras(false));
}

using Writers = std::multiset<std::pair<std::string, std::string>>;

// The strings are copied into the set, so nothing depends on the pointers after the visit. A
// multiset keeps duplicates, which lets a count of 1 mean exactly one writer.
void collect(void * context, const char * topic, const char * type)
{
  static_cast<Writers *>(context)->emplace(topic, type);
}

// Waits, boundedly, until another node's writers are seen the way `expected` says.
bool writers_become(
  velmora_mw_node_t * node, const std::function<bool(const Writers &)> & expected,
  uint64_t & changes)
{
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  Writers writers;
  do {
    // Each visit adds to the set, so without clearing it a writer that has gone would stay listed
    // and the wait for its absence would run out.
    writers.clear();
    EXPECT_EQ(velmora_mw_node_visit_writers(node, collect, &writers, &changes), VELMORA_MW_OK);
    if (expected(writers)) {
      return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  } while (std::chrono::steady_clock::now() < deadline);
  return false;
}

TEST(Discovery, WritersOfOtherNodesAppearAndGoAway)
{
  Node watcher = make_node(options());
  // These are the ROS 2 names on DDS: for service "s" the request topic is "rq/sRequest", and the
  // type gains a "dds_" namespace and a trailing underscore.
  const std::pair<std::string, std::string> request_writer{
    "rq/" + test_service() + "Request", "velmora::srv::dds_::GetVisualTopics_Request_"};
  uint64_t before = 0;
  // The condition accepts anything, so this returns after one visit and only records the change
  // count to compare with later.
  ASSERT_TRUE(writers_become(watcher.get(), [](const Writers &) {return true;}, before));
  Node node = make_node(options());
  Client client = make_client(node.get());
  uint64_t appeared = 0;
  ASSERT_TRUE(
    writers_become(
      watcher.get(), [&](const Writers & seen) {return seen.count(request_writer) == 1;},
      appeared));
  EXPECT_GT(appeared, before);
  client.reset();
  node.reset();
  uint64_t gone = 0;
  ASSERT_TRUE(
    writers_become(
      watcher.get(), [&](const Writers & seen) {return seen.count(request_writer) == 0;}, gone));
  EXPECT_GT(gone, appeared);
}

TEST(Refusals, HandleWithoutCdrTypeSupportIsAnInvalidArgument)
{
  const rosidl_message_type_support_t foreign{
    "rosidl_typesupport_introspection_c", nullptr, get_message_typesupport_handle_function};
  Node node = make_node(options());
  // Starts as a non-null value that is no client, so the null check below proves that a refused
  // call clears the handle. It is never used as a client.
  velmora_mw_client_t * client = reinterpret_cast<velmora_mw_client_t *>(node.get());
  EXPECT_EQ(
    velmora_mw_client_create(node.get(), "s", &foreign, c_response_type(), &client),
    VELMORA_MW_INVALID_ARGUMENT);
  EXPECT_EQ(client, nullptr);
  velmora_mw_server_t * server = nullptr;
  EXPECT_EQ(
    velmora_mw_server_create(node.get(), "", cpp_request_type(), cpp_response_type(), &server),
    VELMORA_MW_INVALID_ARGUMENT);
  EXPECT_EQ(server, nullptr);
}

TEST(Refusals, PeerThatIsNoIpv4AddressIsAnInvalidArgument)
{
  // The first peer is valid and the second is a host name, so the refusal shows that the check
  // goes beyond the first entry.
  static const char * const peers[] = {"127.0.0.1", "camera-host"};
  velmora_mw_options_t with = options(VELMORA_MW_UDP);
  with.peers = peers;
  with.peer_count = 2;
  velmora_mw_node_t * node = nullptr;
  EXPECT_EQ(velmora_mw_node_create("fastdds", &with, &node), VELMORA_MW_INVALID_ARGUMENT);
  EXPECT_EQ(node, nullptr);
}

}  // namespace
