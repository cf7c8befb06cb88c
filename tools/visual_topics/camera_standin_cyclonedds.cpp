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

// The camera stand-in's writers through the Cyclone DDS adapter's node, each of a type of
// the adapter's own over introspection tables without members: an empty message of any
// type, named as ROS 2 names it ("sensor_msgs::msg::dds_::Image_").
#include <memory>
#include <string>
#include <vector>

#include "camera_standin.hpp"
#include "node.hpp"
#include "rosidl_typesupport_introspection_c/identifier.h"
#include "rosidl_typesupport_introspection_c/message_introspection.h"
#include "service.hpp"
#include "velmora_introspection_cdr/message_type.hpp"

namespace velmora_camera_standin
{

namespace
{

namespace cdds = velmora::cyclonedds;

void init_nothing(void *, enum rosidl_runtime_c__message_initialization) {}
void fini_nothing(void *) {}

// The tables of one publication, with the names they point to.
struct EmptyType
{
  explicit EmptyType(const Publication & publication)
  : names_namespace(type_namespace(publication, "__")), name(publication.type_name),
    members{names_namespace.c_str(), name.c_str(), 0, 1, nullptr, init_nothing, fini_nothing},
    handle{rosidl_typesupport_introspection_c__identifier, &members,
      get_message_typesupport_handle_function}
  {
  }

  const std::string names_namespace;
  const std::string name;
  const rosidl_typesupport_introspection_c__MessageMembers members;
  const rosidl_message_type_support_t handle;
};

// Declared in this order so that the writer goes before its topic.
struct Writer
{
  cdds::Entity topic;
  cdds::Entity writer;
};

Writer make_writer(const cdds::Node & node, const Publication & publication, const EmptyType & type)
{
  const velmora::introspection_cdr::MessageType tables(&type.handle);
  Writer made{cdds::make_topic(node, publication.dds_topic, tables, false, nullptr), {}};
  made.writer =
    cdds::Entity(dds_create_writer(node.participant(), made.topic.get(), nullptr, nullptr));
  return made;
}

}  // namespace

int publish_cyclonedds(
  const velmora_vt_options_t & options, const std::vector<Publication> & publications)
{
  // The tables outlive every entity of the node, the types made over them included.
  std::vector<std::unique_ptr<EmptyType>> types;
  const cdds::Node node(options.node);
  std::vector<Writer> writers;
  for (const Publication & publication : publications) {
    types.push_back(std::make_unique<EmptyType>(publication));
    writers.push_back(make_writer(node, publication, *types.back()));
  }
  const char empty = 0;
  const cdds::OutgoingSample sample{nullptr, &empty};
  return keep_writing(
    options, writers.size(), [&] {
      for (const Writer & writer : writers) {
        dds_write(writer.writer.get(), &sample);
      }
    });
}

}  // namespace velmora_camera_standin
