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

// What goes on the wire, as a third participant receives it over UDP loopback: after the
// 4-octet encapsulation, a request and a response are exactly what the type supports write
// (and what Fast-CDR's own operators write); the related sample identities are Humble's.
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "callbacks_type.hpp"
#include "fastcdr/Cdr.h"
#include "fastcdr/FastBuffer.h"
#include "fastdds/dds/subscriber/DataReader.hpp"
#include "fastdds/dds/subscriber/SampleInfo.hpp"
#include "fastdds/dds/subscriber/qos/DataReaderQos.hpp"
#include "node.hpp"
#include "response_lists.hpp"
#include "rosidl_typesupport_fastrtps_cpp/message_type_support_decl.hpp"
#include "service.hpp"
#include "velmora/srv/detail/get_visual_topics__rosidl_typesupport_fastrtps_c.h"
#include "velmora/srv/detail/get_visual_topics__rosidl_typesupport_fastrtps_cpp.hpp"
#include "velmora/srv/get_visual_topics.h"
#include "velmora/srv/get_visual_topics.hpp"

namespace
{

namespace dds = eprosima::fastdds::dds;
using eprosima::fastcdr::Cdr;
using eprosima::fastcdr::FastBuffer;
using velmora_fastdds::Sample;
using velmora_test::Lists;
using Octets = std::vector<uint8_t>;
using CppRequest = velmora::srv::GetVisualTopics_Request;
using CppResponse = velmora::srv::GetVisualTopics_Response;

const message_type_support_callbacks_t & callbacks_of(const rosidl_message_type_support_t * handle)
{
  return *velmora_fastdds::cdr_callbacks(handle);
}

const message_type_support_callbacks_t & c_request()
{
  return callbacks_of(
    rosidl_typesupport_fastrtps_c__get_message_type_support_handle__velmora__srv__GetVisualTopics_Request());  // NOLINT(whitespace/line_length): a ROS 2 name
}

const message_type_support_callbacks_t & c_response()
{
  return callbacks_of(
    rosidl_typesupport_fastrtps_c__get_message_type_support_handle__velmora__srv__GetVisualTopics_Response());  // NOLINT(whitespace/line_length): a ROS 2 name
}

const message_type_support_callbacks_t & cpp_request()
{
  return callbacks_of(
    rosidl_typesupport_fastrtps_cpp::get_message_type_support_handle<CppRequest>());
}

const message_type_support_callbacks_t & cpp_response()
{
  return callbacks_of(
    rosidl_typesupport_fastrtps_cpp::get_message_type_support_handle<CppResponse>());
}

velmora_mw_options_t loopback()
{
  static const char * const peers[] = {"127.0.0.1"};
  velmora_mw_options_t options{};
  options.domain = 130 + static_cast<uint32_t>(getpid()) % 100;
  options.transport = VELMORA_MW_UDP;
  options.peers = peers;
  options.peer_count = 1;
  return options;
}

// What a type support's callbacks write for a message, without any encapsulation.
Octets written_by(const message_type_support_callbacks_t & callbacks, const void * message)
{
  std::vector<char> room(callbacks.get_serialized_size(message) + 8);
  FastBuffer buffer(room.data(), room.size());
  Cdr cdr(buffer, Cdr::DEFAULT_ENDIAN, Cdr::DDS_CDR);
  EXPECT_TRUE(callbacks.cdr_serialize(message, cdr));
  return Octets(
    room.begin(),
    room.begin() + static_cast<std::ptrdiff_t>(cdr.getSerializedDataLength()));
}

// The same message written by Fast-CDR's own operators, little endian as Fast DDS writes here.
template<typename Write>
Octets written_by_fastcdr(Write && write)
{
  std::vector<char> room(1 << 20);
  FastBuffer buffer(room.data(), room.size());
  Cdr cdr(buffer, Cdr::LITTLE_ENDIANNESS, Cdr::DDS_CDR);
  write(cdr);
  return Octets(
    room.begin(),
    room.begin() + static_cast<std::ptrdiff_t>(cdr.getSerializedDataLength()));
}

struct Seen
{
  Octets octets;
  dds::SampleInfo info;
};

constexpr int attempts = 5;

// A participant that only listens, and keeps samples as octets.
class Observer
{
public:
  Observer(
    velmora_fastdds::Node & node, const std::string & topic,
    const message_type_support_callbacks_t & type)
  : reader_(node.subscriber().create_datareader(&node.topic(topic, type), reliable()),
      velmora_fastdds::ReaderDeleter{ & node.subscriber()})
  {
  }

  // Every sample received so far, after a short wait for the first.
  void take_all(std::vector<Seen> & seen)
  {
    reader_->wait_for_unread_message(eprosima::fastrtps::Duration_t(1, 0));
    Sample sample;
    dds::SampleInfo info;
    while (reader_->take_next_sample(
        &sample,
        &info) == eprosima::fastrtps::types::ReturnCode_t::RETCODE_OK)
    {
      if (info.valid_data) {
        seen.push_back(Seen{sample.octets, info});
      }
    }
  }

  bool matched() const
  {
    dds::SubscriptionMatchedStatus status;
    reader_->get_subscription_matched_status(status);
    return status.current_count > 0;
  }

private:
  static dds::DataReaderQos reliable()
  {
    dds::DataReaderQos qos = dds::DATAREADER_QOS_DEFAULT;
    qos.reliability().kind = dds::RELIABLE_RELIABILITY_QOS;
    qos.history().kind = dds::KEEP_ALL_HISTORY_QOS;
    qos.endpoint().history_memory_policy =
      eprosima::fastrtps::rtps::PREALLOCATED_WITH_REALLOC_MEMORY_MODE;
    return qos;
  }

  velmora_fastdds::Reader reader_;
};

bool eventually(const std::function<bool()> & condition)
{
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!condition() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return condition();
}

const Octets little_endian_cdr{0x00, 0x01, 0x00, 0x00};

TEST(Wire, RequestAndResponseAreTheTypeSupportsOctetsAfterTheEncapsulation)
{
  const std::string service = "velmora_wire_test_" + std::to_string(getpid());
  const Lists answer{{{"/camera/depth/image_raw"}, {"/camera/color/image_raw", "/\xe3\x82\xab"},
    {}, {"/lidar/points"}}};

  velmora_fastdds::Node observer_node(loopback());
  Observer requests(observer_node, velmora_fastdds::request_topic(service), cpp_request());
  Observer replies(observer_node, velmora_fastdds::reply_topic(service), cpp_response());
  velmora_fastdds::Node server_node(loopback());
  velmora_fastdds::Server server(server_node, service, {cpp_request(), cpp_response()});
  velmora_fastdds::Node client_node(loopback());
  velmora_fastdds::Client client(client_node, service, {c_request(), c_response()});
  ASSERT_TRUE(eventually([&]() {return requests.matched() && replies.matched();}));

  // The observer may be matched by the client and the server a little after they matched
  // each other: calls repeat until it has seen a request and a reply (each call answered).
  std::atomic<bool> done{false};
  std::thread serving([&]() {
      while (!done) {
        CppRequest request;
        velmora_mw_request_id_t id;
        if (server.take(&request, id, std::chrono::milliseconds(50)) != VELMORA_MW_OK) {
          continue;
        }
        CppResponse response;
        velmora_test::fill(response, answer);
        EXPECT_EQ(server.send(id, &response), VELMORA_MW_OK);
      }
    });
  velmora__srv__GetVisualTopics_Request request;
  ASSERT_TRUE(velmora__srv__GetVisualTopics_Request__init(&request));
  request.refresh = true;
  velmora__srv__GetVisualTopics_Response response;
  ASSERT_TRUE(velmora__srv__GetVisualTopics_Response__init(&response));
  std::vector<Seen> seen_requests;
  std::vector<Seen> seen_replies;
  for (int call = 0; call < attempts && (seen_requests.empty() || seen_replies.empty()); ++call) {
    EXPECT_EQ(client.call(&request, &response, std::chrono::seconds(20)), VELMORA_MW_OK);
    requests.take_all(seen_requests);
    replies.take_all(seen_replies);
  }
  done = true;
  serving.join();
  EXPECT_EQ(velmora_test::lists_of(response), answer);
  ASSERT_FALSE(seen_requests.empty());
  ASSERT_FALSE(seen_replies.empty());

  Octets request_octets = little_endian_cdr;
  const Octets request_body = written_by(c_request(), &request);
  request_octets.insert(request_octets.end(), request_body.begin(), request_body.end());
  EXPECT_EQ(request_body, written_by_fastcdr([](Cdr & cdr) {cdr << true;}));
  CppResponse object;
  velmora_test::fill(object, answer);
  Octets reply_octets = little_endian_cdr;
  const Octets reply_body = written_by(cpp_response(), &object);
  reply_octets.insert(reply_octets.end(), reply_body.begin(), reply_body.end());
  EXPECT_EQ(reply_body, written_by(c_response(), &response));
  EXPECT_EQ(
    reply_body, written_by_fastcdr(
      [&](Cdr & cdr) {
        cdr << object.depth_image_topics << object.rgb_image_topics << object.camera_info_topics <<
          object.point_cloud_topics;
      }));

  // Each request names the client's reply reader; each reply answers that reader and the
  // sequence number of a request.
  const auto & reply_reader = seen_requests.front().info.related_sample_identity.writer_guid();
  EXPECT_NE(reply_reader, eprosima::fastrtps::rtps::GUID_t::unknown());
  std::set<eprosima::fastrtps::rtps::SequenceNumber_t> request_numbers;
  for (const Seen & seen : seen_requests) {
    EXPECT_EQ(seen.octets, request_octets);
    EXPECT_EQ(seen.info.related_sample_identity.writer_guid(), reply_reader);
    EXPECT_NE(seen.info.sample_identity.writer_guid(), reply_reader);
    request_numbers.insert(seen.info.sample_identity.sequence_number());
  }
  bool answers_a_seen_request = false;
  for (const Seen & seen : seen_replies) {
    EXPECT_EQ(seen.octets, reply_octets);
    EXPECT_EQ(seen.info.related_sample_identity.writer_guid(), reply_reader);
    answers_a_seen_request = answers_a_seen_request ||
      request_numbers.count(seen.info.related_sample_identity.sequence_number()) > 0;
  }
  EXPECT_TRUE(answers_a_seen_request);

  velmora__srv__GetVisualTopics_Response__fini(&response);
  velmora__srv__GetVisualTopics_Request__fini(&request);
}

}  // namespace
