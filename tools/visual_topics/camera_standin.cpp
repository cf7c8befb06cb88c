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

// velmora-camera-standin: writers with the DDS names and types of camera and lidar
// drivers, so that a visual-topics server has something to find. Payloads are empty
// messages; only the names and types matter. Not installed: demos and tests use it.
//
//   velmora-camera-standin [--domain N] [--udp] [--peer ADDRESS]... [--timeout S]
//                          [--middleware NAME] /camera/depth/image_raw=sensor_msgs/msg/Image ...
#include "camera_standin.hpp"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <thread>
#include <vector>

namespace velmora_camera_standin
{

namespace
{

using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds write_period{500};

bool parse_publication(const std::string & text, Publication & publication)
{
  const size_t equals = text.find('=');
  const size_t last_slash = text.rfind('/');
  if (equals == std::string::npos || text[0] != '/' || last_slash < equals) {
    return false;
  }
  publication.dds_topic = "rt" + text.substr(0, equals);
  publication.type_path = text.substr(equals + 1, last_slash - equals - 1);
  publication.type_name = text.substr(last_slash + 1);
  return !publication.type_name.empty() && !publication.type_path.empty();
}

int publish(const velmora_vt_options_t & options, const std::vector<Publication> & publications)
{
  const char * middleware = velmora_mw_choose(options.middleware);
  if (middleware == nullptr) {
    std::fprintf(stderr, "%s: RMW_IMPLEMENTATION names no middleware here\n", program);
    return 2;
  }
  try {
    return std::strcmp(middleware, "cyclonedds") == 0 ?
           publish_cyclonedds(options, publications) : publish_fastdds(options, publications);
  } catch (const std::exception & error) {
    std::fprintf(stderr, "%s: %s\n", program, error.what());
    return 2;
  }
}

}  // namespace

std::string type_namespace(const Publication & publication, const std::string & separator)
{
  std::string text = publication.type_path;
  for (size_t slash = text.find('/'); slash != std::string::npos; slash = text.find('/', slash)) {
    text.replace(slash, 1, separator);
  }
  return text;
}

int keep_writing(
  const velmora_vt_options_t & options, size_t writers, const std::function<void()> & write_all)
{
  std::printf(
    "%s: ready: %zu writer(s) on domain %u\n", program, writers,
    static_cast<unsigned>(options.node.domain));
  std::fflush(stdout);
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(options.timeout_ms);
  while (!velmora_vt_stop_requested() && (!options.timeout_given || Clock::now() < deadline)) {
    write_all();
    std::this_thread::sleep_for(write_period);
  }
  return 0;
}

}  // namespace velmora_camera_standin

int main(int argc, char ** argv)
{
  using velmora_camera_standin::program;
  std::vector<char *> arguments{argv[0]};
  std::vector<velmora_camera_standin::Publication> publications;
  for (int i = 1; i < argc; ++i) {
    velmora_camera_standin::Publication publication;
    if (argv[i][0] == '/') {
      if (!velmora_camera_standin::parse_publication(argv[i], publication)) {
        std::fprintf(stderr, "%s: '%s' is not TOPIC=PACKAGE/msg/TYPE\n", program, argv[i]);
        return 2;
      }
      publications.push_back(publication);
    } else {
      arguments.push_back(argv[i]);
    }
  }
  velmora_vt_options_t options;
  const velmora_vt_parsed_t parsed = velmora_vt_parse(
    static_cast<int>(arguments.size()), arguments.data(), VELMORA_VT_STANDIN, nullptr, &options);
  if (parsed != VELMORA_VT_RUN) {
    return parsed == VELMORA_VT_HELP ? 0 : 2;
  }
  velmora_vt_stop_on_signals();
  options.node.name = program;
  return velmora_camera_standin::publish(options, publications);
}
