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

// The camera stand-in's writers through the Fast DDS adapter's node, with CDR callbacks
// that write nothing: an empty message of any type.
#include <cstdio>
#include <memory>
#include <vector>

#include "callbacks_type.hpp"
#include "camera_standin.hpp"
#include "failure.hpp"
#include "fastdds/dds/publisher/DataWriter.hpp"
#include "node.hpp"

namespace velmora_camera_standin
{

namespace
{

namespace dds = eprosima::fastdds::dds;

bool write_nothing(const void *, eprosima::fastcdr::Cdr &) {return true;}
bool read_nothing(eprosima::fastcdr::Cdr &, void *) {return true;}
uint32_t no_size(const void *) {return 0;}
size_t no_max_size(char & bounds_info)
{
  bounds_info = ROSIDL_TYPESUPPORT_FASTRTPS_PLAIN_TYPE;
  return 0;
}

// The callbacks of one publication, with the names they point to.
struct EmptyType
{
  explicit EmptyType(const Publication & publication)
  : names_namespace(type_namespace(publication, "::")), name(publication.type_name),
    callbacks{names_namespace.c_str(), name.c_str(), write_nothing, read_nothing, no_size,
      no_max_size}
  {
  }

  const std::string names_namespace;
  const std::string name;
  const message_type_support_callbacks_t callbacks;
};

}  // namespace

int publish_fastdds(
  const velmora_vt_options_t & options,
  const std::vector<Publication> & publications)
{
  velmora_fastdds::Node node(options.node);
  std::vector<std::unique_ptr<EmptyType>> types;
  std::vector<dds::DataWriter *> writers;
  for (const Publication & publication : publications) {
    types.push_back(std::make_unique<EmptyType>(publication));
    writers.push_back(
      velmora_fastdds::require(
        node.publisher().create_datawriter(
          &node.topic(publication.dds_topic, types.back()->callbacks), dds::DATAWRITER_QOS_DEFAULT),
        "writer"));
  }
  char empty = 0;
  return keep_writing(
    options, writers.size(), [&] {
      for (dds::DataWriter * writer : writers) {
        velmora_fastdds::Sample sample{&empty, nullptr, {}};
        writer->write(&sample);
      }
    });
}

}  // namespace velmora_camera_standin
