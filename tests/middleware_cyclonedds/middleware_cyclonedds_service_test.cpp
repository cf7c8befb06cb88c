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

// The service over Cyclone DDS through middleware.h, in a network namespace of the test's
// own: a C++ server in another process, on the C++ introspection (through the package's C++
// dispatcher), answers a client on C records (through the C dispatcher) with exactly what
// it put in its reply, however many and whatever the names; with no server a call times
// out and leaves the response alone.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "cdr_support.hpp"
#include "child_process.hpp"
#include "own_network.hpp"
#include "rosidl_typesupport_cpp/message_type_support.hpp"
#include "velmora/srv/get_visual_topics.hpp"
#include "velmora/srv/get_visual_topics__rosidl_typesupport_c.h"
#include "velmora_middleware/middleware.h"

namespace
{

using cdr_test::Lists;
using cdr_test::ResponseRecord;
using CppRequest = velmora::srv::GetVisualTopics_Request;
using CppResponse = velmora::srv::GetVisualTopics_Response;

constexpr uint32_t kDomain = 17;
constexpr uint32_t kPatience = 20000;  // milliseconds; bounds a broken run, never a passing one

const rosidl_message_type_support_t * c_request()
{
  return
    rosidl_typesupport_c__get_message_type_support_handle__velmora__srv__GetVisualTopics_Request();
}

const rosidl_message_type_support_t * c_response()
{
  return
    rosidl_typesupport_c__get_message_type_support_handle__velmora__srv__GetVisualTopics_Response();
}

const rosidl_message_type_support_t * cpp_request()
{
  return rosidl_typesupport_cpp::get_message_type_support_handle<CppRequest>();
}

const rosidl_message_type_support_t * cpp_response()
{
  return rosidl_typesupport_cpp::get_message_type_support_handle<CppResponse>();
}

velmora_mw_options_t loopback_options()
{
  velmora_mw_options_t options{};
  options.domain = kDomain;
  options.transport = VELMORA_MW_SHARED_MEMORY;
  return options;
}

class CycloneService : public ::testing::Test
{
protected:
  void SetUp() override
  {
    if (!enter_own_network()) {
      GTEST_SKIP() << "no network namespace of our own here";
    }
  }

  // After any fork: a process with Cyclone's threads must not fork.
  void make_client()
  {
    const velmora_mw_options_t options = loopback_options();
    ASSERT_EQ(velmora_mw_node_create("cyclonedds", &options, &client_node_), VELMORA_MW_OK);
    ASSERT_EQ(
      velmora_mw_client_create(
        client_node_, "get_visual_topics", c_request(),
        c_response(), &client_), VELMORA_MW_OK);
  }

  void TearDown() override
  {
    velmora_mw_client_destroy(client_);
    velmora_mw_node_destroy(client_node_);
  }

  velmora_mw_node_t * client_node_ = nullptr;
  velmora_mw_client_t * client_ = nullptr;
};

// Answers every request with `lists` until asked to stop. Exit codes: 0 answered, 1 no
// node or server, 2 a request or reply failed, 3 no request came.
int serve(const Lists & lists, int stop)
{
  const velmora_mw_options_t options = loopback_options();
  velmora_mw_node_t * node = nullptr;
  velmora_mw_server_t * server = nullptr;
  int code = 1;
  if (velmora_mw_node_create("cyclonedds", &options, &node) == VELMORA_MW_OK &&
    velmora_mw_server_create(node, "get_visual_topics", cpp_request(), cpp_response(), &server) ==
    VELMORA_MW_OK)
  {
    code = 3;
    while (!ChildProcess::asked_to_stop(stop)) {
      CppRequest request;
      velmora_mw_request_id_t id{};
      const velmora_mw_status_t taken = velmora_mw_server_take_request(server, &request, &id, 100);
      if (taken == VELMORA_MW_TIMEOUT) {
        continue;
      }
      CppResponse response;
      response.depth_image_topics = lists[0];
      response.rgb_image_topics = lists[1];
      response.camera_info_topics = lists[2];
      response.point_cloud_topics = lists[3];
      const bool answered = taken == VELMORA_MW_OK && request.refresh &&
        velmora_mw_server_send_reply(server, &id, &response) == VELMORA_MW_OK;
      code = answered && code != 2 ? 0 : 2;
    }
  }
  velmora_mw_server_destroy(server);
  velmora_mw_node_destroy(node);
  return code;
}

std::vector<std::string> many_names(size_t count)
{
  std::vector<std::string> names;
  for (size_t i = 0; i < count; ++i) {
    names.push_back("/robot" + std::to_string(i) + "/camera/depth/image_raw");
  }
  return names;
}

struct Answer
{
  const char * label;
  Lists lists;
};

void PrintTo(const Answer & value, std::ostream * out) {*out << value.label;}

const Answer kAnswers[] = {
  {"Cameras", {{{"/camera/depth/image_raw"}, {"/camera/color/image_raw"},
      {"/camera/color/camera_info", "/camera/depth/camera_info"}, {"/camera/depth/points"}}}},
  {"NoCameras", {}},
  {"ThousandsOfNames", {{many_names(3000), {}, many_names(1200), {"/p"}}}},
  {"NonAscii", {{{"/kamera/tiefe/bild_\u00fcber"}, {"/\u30ab\u30e1\u30e9/\u753b\u50cf"}, {},
      {"/\u043a\u0430\u043c\u0435\u0440\u0430/\u0442\u043e\u0447\u043a\u0438"}}}},
};

class CycloneAnswer : public CycloneService, public ::testing::WithParamInterface<Answer> {};

TEST_P(CycloneAnswer, ClientGetsWhatTheServerSent)
{
  const Lists lists = GetParam().lists;
  ChildProcess server([&lists](int stop) {return serve(lists, stop);});
  ASSERT_NO_FATAL_FAILURE(make_client());
  velmora__srv__GetVisualTopics_Request request;
  ASSERT_TRUE(velmora__srv__GetVisualTopics_Request__init(&request));
  request.refresh = true;
  ResponseRecord response(Lists{{{"/stale"}, {}, {}, {}}});
  ASSERT_EQ(velmora_mw_client_call(client_, &request, &response.msg, kPatience), VELMORA_MW_OK);
  EXPECT_EQ(response.lists(), GetParam().lists);
  velmora__srv__GetVisualTopics_Request__fini(&request);
  EXPECT_EQ(server.stop(), 0);
}

INSTANTIATE_TEST_SUITE_P(
  Answers, CycloneAnswer, ::testing::ValuesIn(kAnswers),
  [](const auto & info) {return std::string(info.param.label);});

TEST_F(CycloneService, WithoutServerTheCallTimesOutAndLeavesTheResponse)
{
  ASSERT_NO_FATAL_FAILURE(make_client());
  velmora__srv__GetVisualTopics_Request request;
  ASSERT_TRUE(velmora__srv__GetVisualTopics_Request__init(&request));
  const Lists held{{{"/held"}, {}, {"/held/info"}, {}}};
  ResponseRecord response(held);
  EXPECT_EQ(velmora_mw_client_call(client_, &request, &response.msg, 300), VELMORA_MW_TIMEOUT);
  EXPECT_EQ(response.lists(), held);
  velmora__srv__GetVisualTopics_Request__fini(&request);
}

}  // namespace
