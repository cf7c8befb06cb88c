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

// Discovery over Cyclone DDS through middleware.h, in a network namespace of the test's
// own: the writers a peer process opens are visited with their DDS topic and type names,
// the node's own are not, and writers that go away are forgotten and counted.

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "child_process.hpp"
#include "node.hpp"
#include "own_network.hpp"
#include "sertype.hpp"
#include "velmora/srv/detail/get_visual_topics__rosidl_typesupport_introspection_c.h"
#include "velmora/srv/get_visual_topics__rosidl_typesupport_c.h"
#include "velmora_introspection_cdr/message_type.hpp"
#include "velmora_middleware/middleware.h"

namespace
{

namespace cdds = velmora::cyclonedds;
using Writers = std::set<std::pair<std::string, std::string>>;

constexpr uint32_t kDomain = 23;

velmora_mw_options_t loopback_options()
{
  velmora_mw_options_t options{};
  options.domain = kDomain;
  return options;
}

const Writers kCameras = {
  {"rt/camera/depth/image_raw", "sensor_msgs::msg::dds_::Image_"},
  {"rt/camera/color/image_raw", "sensor_msgs::msg::dds_::Image_"},
  {"rt/camera/color/camera_info", "sensor_msgs::msg::dds_::CameraInfo_"},
  {"rt/camera/depth/points", "sensor_msgs::msg::dds_::PointCloud2_"},
  {"rt/chatter", "std_msgs::msg::dds_::String_"},
};

// Opens a writer for each of `writers` (their samples are never written, only announced)
// and keeps them until asked to stop. 0 when every writer was made.
int publish(const Writers & writers, int stop)
{
  try {
    cdds::Node node(loopback_options());
    const velmora::introspection_cdr::MessageType type(
      rosidl_typesupport_introspection_c__get_message_type_support_handle__velmora__srv__GetVisualTopics_Response());  // NOLINT(whitespace/line_length): a ROS 2 name
    std::vector<cdds::Entity> entities;
    for (const auto & [topic_name, type_name] : writers) {
      ddsi_sertype * sertype = cdds::make_sertype(type_name, type, false);
      entities.emplace_back(
        dds_create_topic_sertype(
          node.participant(), topic_name.c_str(), &sertype, nullptr, nullptr,
          nullptr));
      entities.emplace_back(
        dds_create_writer(
          node.participant(), entities.back().get(), nullptr,
          nullptr));
    }
    while (!ChildProcess::asked_to_stop(stop)) {
      dds_sleepfor(DDS_MSECS(10));
    }
    return 0;
  } catch (const std::exception &) {
    return 1;
  }
}

void collect(void * context, const char * topic_name, const char * type_name)
{
  static_cast<Writers *>(context)->emplace(topic_name, type_name);
}

// What the node knows once it knows `expected`, or after 20 s of waiting for it.
Writers writers_seen(velmora_mw_node_t * node, const Writers & expected, uint64_t & changes)
{
  Writers seen;
  for (int attempt = 0; attempt < 2000; ++attempt) {
    seen.clear();
    EXPECT_EQ(velmora_mw_node_visit_writers(node, collect, &seen, &changes), VELMORA_MW_OK);
    if (seen == expected) {
      break;
    }
    dds_sleepfor(DDS_MSECS(10));
  }
  return seen;
}

TEST(CycloneDiscovery, PeersWritersComeAndGo)
{
  if (!enter_own_network()) {
    GTEST_SKIP() << "no network namespace of our own here";
  }
  ChildProcess peer([](int stop) {return publish(kCameras, stop);});
  const velmora_mw_options_t options = loopback_options();
  velmora_mw_node_t * node = nullptr;
  ASSERT_EQ(velmora_mw_node_create("cyclonedds", &options, &node), VELMORA_MW_OK);
  // The node's own client writes requests: not a writer of another participant.
  velmora_mw_client_t * client = nullptr;
  ASSERT_EQ(
    velmora_mw_client_create(
      node, "get_visual_topics",
      rosidl_typesupport_c__get_message_type_support_handle__velmora__srv__GetVisualTopics_Request(),  // NOLINT(whitespace/line_length): a ROS 2 name
      rosidl_typesupport_c__get_message_type_support_handle__velmora__srv__GetVisualTopics_Response(),  // NOLINT(whitespace/line_length): a ROS 2 name
      &client), VELMORA_MW_OK);

  uint64_t changes = 0;
  EXPECT_EQ(writers_seen(node, kCameras, changes), kCameras);
  EXPECT_EQ(changes, kCameras.size());
  EXPECT_EQ(peer.stop(), 0);
  EXPECT_EQ(writers_seen(node, {}, changes), Writers{});
  EXPECT_EQ(changes, 2 * kCameras.size());

  velmora_mw_client_destroy(client);
  velmora_mw_node_destroy(node);
}

}  // namespace
