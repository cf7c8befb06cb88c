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

#ifndef TOOLS__VISUAL_TOPICS__VISUAL_TOPICS_HPP_
#define TOOLS__VISUAL_TOPICS__VISUAL_TOPICS_HPP_

#include <array>
#include <chrono>
#include <set>
#include <string>

#include "velmora/srv/get_visual_topics.hpp"

namespace velmora_visual_topics
{

// A refresh waits until discovery has seen no writer come or go for settle_quiet, and
// never longer than settle_limit.
constexpr std::chrono::milliseconds settle_quiet{250};
constexpr std::chrono::milliseconds settle_limit{2000};

// Sorts discovered writers into the response's lists: sensor_msgs Image writers whose
// ROS topic name holds "depth" are depth images, the other Image writers colour images;
// CameraInfo and PointCloud2 writers their own kinds. Only ROS topics (DDS names that
// begin with "rt/") count; each list is sorted, without duplicates.
class Classifier
{
public:
  void add(const std::string & dds_topic, const std::string & dds_type);
  velmora::srv::GetVisualTopics_Response response() const;

private:
  std::array<std::set<std::string>, 4> lists_;
};

// "2 depth image, 1 rgb image, 0 camera info, 1 point cloud topic(s)"
std::string summary(const velmora::srv::GetVisualTopics_Response & response);

}  // namespace velmora_visual_topics

#endif  // TOOLS__VISUAL_TOPICS__VISUAL_TOPICS_HPP_
