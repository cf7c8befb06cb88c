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

#include "visual_topics.hpp"

#include <cstddef>
#include <vector>

namespace velmora_visual_topics
{

namespace
{

using velmora::srv::GetVisualTopics_Response;

enum List : size_t {depth, rgb, camera_info, point_cloud, none};

// The response fields in the order of List.
constexpr std::vector<std::string> GetVisualTopics_Response::* fields[] = {
  &GetVisualTopics_Response::depth_image_topics, &GetVisualTopics_Response::rgb_image_topics,
  &GetVisualTopics_Response::camera_info_topics, &GetVisualTopics_Response::point_cloud_topics};

constexpr const char * ros_topic_prefix = "rt";

List list_for(const std::string & ros_topic, const std::string & dds_type)
{
  if (dds_type == "sensor_msgs::msg::dds_::Image_") {
    return ros_topic.find("depth") == std::string::npos ? rgb : depth;
  }
  if (dds_type == "sensor_msgs::msg::dds_::CameraInfo_") {
    return camera_info;
  }
  if (dds_type == "sensor_msgs::msg::dds_::PointCloud2_") {
    return point_cloud;
  }
  return none;
}

}  // namespace

void Classifier::add(const std::string & dds_topic, const std::string & dds_type)
{
  // "rt/camera/image" is the ROS topic "/camera/image".
  const std::string prefix = std::string(ros_topic_prefix) + "/";
  if (dds_topic.compare(0, prefix.size(), prefix) != 0) {
    return;
  }
  const std::string ros_topic = dds_topic.substr(prefix.size() - 1);
  const List list = list_for(ros_topic, dds_type);
  if (list != none) {
    lists_[list].insert(ros_topic);
  }
}

GetVisualTopics_Response Classifier::response() const
{
  GetVisualTopics_Response response;
  for (size_t field = 0; field < lists_.size(); ++field) {
    response.*fields[field] = std::vector<std::string>(lists_[field].begin(), lists_[field].end());
  }
  return response;
}

std::string summary(const GetVisualTopics_Response & response)
{
  return std::to_string(response.depth_image_topics.size()) + " depth image, " +
         std::to_string(response.rgb_image_topics.size()) + " rgb image, " +
         std::to_string(response.camera_info_topics.size()) + " camera info, " +
         std::to_string(response.point_cloud_topics.size()) + " point cloud topic(s)";
}

}  // namespace velmora_visual_topics
