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

// What the camera stand-in's main part shares with its middleware parts: the writers to
// announce, and the loop that keeps them until the deadline or a signal.
#ifndef TOOLS__VISUAL_TOPICS__CAMERA_STANDIN_HPP_
#define TOOLS__VISUAL_TOPICS__CAMERA_STANDIN_HPP_

#include <functional>
#include <string>
#include <vector>

#include "cli.h"  // NOLINT(build/include_subdir): a private C header, by its name alone

namespace velmora_camera_standin
{

constexpr const char * program = "velmora-camera-standin";

// "/camera/depth/image_raw=sensor_msgs/msg/Image": the DDS topic "rt/camera/depth/image_raw"
// of the message "Image" in "sensor_msgs/msg".
struct Publication
{
  std::string dds_topic;
  std::string type_path;
  std::string type_name;
};

// `type_path` with each '/' written as `separator`: "sensor_msgs::msg" for "::".
std::string type_namespace(const Publication & publication, const std::string & separator);

// Says that `writers` writers are up, then calls write_all every half second until the
// options' timeout or a stop signal; the program's exit status.
int keep_writing(
  const velmora_vt_options_t & options, size_t writers, const std::function<void()> & write_all);

// The writers of `publications` through each middleware, samples empty messages; both throw
// std::exception on a refusal.
int publish_fastdds(
  const velmora_vt_options_t & options,
  const std::vector<Publication> & publications);
int publish_cyclonedds(
  const velmora_vt_options_t & options, const std::vector<Publication> & publications);

}  // namespace velmora_camera_standin

#endif  // TOOLS__VISUAL_TOPICS__CAMERA_STANDIN_HPP_
