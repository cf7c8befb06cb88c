// velmora-camera-standin: writers with the DDS names and types of camera and lidar
// drivers, so that a visual-topics server has something to find. Payloads are empty
// messages; only the names and types matter. Not installed: demos and tests use it.
//
//   velmora-camera-standin [--domain N] [--udp] [--peer ADDRESS]... [--timeout S]
//                          /camera/depth/image_raw=sensor_msgs/msg/Image ...
#include <chrono>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "callbacks_type.hpp"
#include "failure.hpp"
#include "fastdds/dds/publisher/DataWriter.hpp"
#include "node.hpp"
#include "cli.h"

namespace
{

namespace dds = eprosima::fastdds::dds;
using Clock = std::chrono::steady_clock;

constexpr const char * program = "velmora-camera-standin";
constexpr std::chrono::milliseconds write_period{500};

// An empty message of any type: nothing after the encapsulation.
bool write_nothing(const void *, eprosima::fastcdr::Cdr &) {return true;}
bool read_nothing(eprosima::fastcdr::Cdr &, void *) {return true;}
uint32_t no_size(const void *) {return 0;}
size_t no_max_size(char & bounds_info)
{
  bounds_info = ROSIDL_TYPESUPPORT_FASTRTPS_PLAIN_TYPE;
  return 0;
}

// "/camera/depth/image_raw=sensor_msgs/msg/Image": the DDS topic "rt/camera/depth/image_raw"
// of type "sensor_msgs::msg::dds_::Image_".
struct Publication
{
  std::string dds_topic;
  std::string type_namespace;
  std::string type_name;
  message_type_support_callbacks_t callbacks;
};

bool parse_publication(const std::string & text, Publication & publication)
{
  const size_t equals = text.find('=');
  const size_t last_slash = text.rfind('/');
  if (equals == std::string::npos || text[0] != '/' || last_slash < equals) {
    return false;
  }
  std::string type_namespace = text.substr(equals + 1, last_slash - equals - 1);
  for (size_t slash = type_namespace.find('/'); slash != std::string::npos;
    slash = type_namespace.find('/'))
  {
    type_namespace.replace(slash, 1, "::");
  }
  publication.dds_topic = "rt" + text.substr(0, equals);
  publication.type_namespace = type_namespace;
  publication.type_name = text.substr(last_slash + 1);
  return !publication.type_name.empty() && !type_namespace.empty();
}

int run(const velmora_vt_options_t & options, std::vector<Publication> & publications)
{
  velmora_mw_options_t node_options = options.node;
  node_options.name = program;
  velmora_fastdds::Node node(node_options);
  std::vector<dds::DataWriter *> writers;
  for (Publication & publication : publications) {
    publication.callbacks = message_type_support_callbacks_t{
      publication.type_namespace.c_str(), publication.type_name.c_str(),
      write_nothing, read_nothing, no_size, no_max_size};
    writers.push_back(velmora_fastdds::require(
        node.publisher().create_datawriter(
          &node.topic(publication.dds_topic, publication.callbacks), dds::DATAWRITER_QOS_DEFAULT),
        "writer"));
  }
  std::printf("%s: ready: %zu writer(s) on domain %u\n", program, writers.size(),
    static_cast<unsigned>(options.node.domain));
  std::fflush(stdout);
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(options.timeout_ms);
  char empty = 0;
  while (!velmora_vt_stop_requested() && (!options.timeout_given || Clock::now() < deadline)) {
    for (dds::DataWriter * writer : writers) {
      velmora_fastdds::Sample sample{&empty, nullptr, {}};
      writer->write(&sample);
    }
    std::this_thread::sleep_for(write_period);
  }
  return 0;
}

}  // namespace

int main(int argc, char ** argv)
{
  std::vector<char *> arguments{argv[0]};
  std::vector<Publication> publications;
  for (int i = 1; i < argc; ++i) {
    Publication publication;
    if (argv[i][0] == '/') {
      if (!parse_publication(argv[i], publication)) {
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
  try {
    return run(options, publications);
  } catch (const std::exception & error) {
    std::fprintf(stderr, "%s: %s\n", program, error.what());
    return 2;
  }
}
