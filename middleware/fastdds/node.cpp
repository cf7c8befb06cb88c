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

#include "node.hpp"

#include "failure.hpp"
#include "callbacks_type.hpp"
#include "fastdds/dds/domain/DomainParticipantFactory.hpp"
#include "participant.hpp"

namespace velmora_fastdds
{

namespace dds = eprosima::fastdds::dds;
using eprosima::fastrtps::rtps::GUID_t;
using eprosima::fastrtps::rtps::ParticipantDiscoveryInfo;
using eprosima::fastrtps::rtps::WriterDiscoveryInfo;
using eprosima::fastrtps::types::ReturnCode_t;

void Discovery::on_participant_discovery(dds::DomainParticipant *, ParticipantDiscoveryInfo && info)
{
  if (info.status != ParticipantDiscoveryInfo::REMOVED_PARTICIPANT &&
    info.status != ParticipantDiscoveryInfo::DROPPED_PARTICIPANT)
  {
    return;
  }
  // A participant that left takes its writers along, announced or not.
  const std::lock_guard<std::mutex> lock(mutex_);
  for (auto writer = writers_.begin(); writer != writers_.end(); ) {
    if (writer->first.guidPrefix == info.info.m_guid.guidPrefix) {
      writer = writers_.erase(writer);
      ++changes_;
    } else {
      ++writer;
    }
  }
}

void Discovery::on_publisher_discovery(dds::DomainParticipant *, WriterDiscoveryInfo && info)
{
  const std::lock_guard<std::mutex> lock(mutex_);
  if (info.status == WriterDiscoveryInfo::REMOVED_WRITER) {
    changes_ += writers_.erase(info.info.guid());
  } else if (info.status == WriterDiscoveryInfo::DISCOVERED_WRITER) {
    const bool added = writers_.emplace(
      info.info.guid(),
      Writer{info.info.topicName().to_string(), info.info.typeName().to_string()}).second;
    changes_ += added ? 1 : 0;
  }
}

uint64_t Discovery::visit(velmora_mw_writer_visitor_t visitor, void * context) const
{
  const std::lock_guard<std::mutex> lock(mutex_);
  for (const auto & writer : writers_) {
    visitor(context, writer.second.topic.c_str(), writer.second.type.c_str());
  }
  return changes_;
}

// The participant owns every other entity; a constructor that throws half-way still
// deletes what it made.
void Node::ParticipantDeleter::operator()(dds::DomainParticipant * participant) const
{
  participant->delete_contained_entities();
  dds::DomainParticipantFactory::get_instance()->delete_participant(participant);
}

Node::Node(const velmora_mw_options_t & options)
: participant_(require(
      dds::DomainParticipantFactory::get_instance()->create_participant(
        options.domain, participant_qos(options), &discovery_, dds::StatusMask::none()),
      "participant"))
{
  publisher_ = require(participant_->create_publisher(dds::PUBLISHER_QOS_DEFAULT), "publisher");
  subscriber_ =
    require(participant_->create_subscriber(dds::SUBSCRIBER_QOS_DEFAULT), "subscriber");
}

dds::Topic & Node::topic(
  const std::string & name,
  const message_type_support_callbacks_t & callbacks)
{
  const std::lock_guard<std::mutex> lock(topics_mutex_);
  const auto found = topics_.find(name);
  const std::string type_name = dds_type_name(callbacks);
  if (found != topics_.end()) {
    if (found->second->get_type_name() != type_name) {
      throw Failure(VELMORA_MW_INVALID_ARGUMENT, "topic " + name + " has another type");
    }
    return *found->second;
  }
  if (participant_->find_type(type_name).empty() &&
    make_type(callbacks).register_type(participant_.get()) != ReturnCode_t::RETCODE_OK)
  {
    throw Failure(VELMORA_MW_ERROR, "Fast DDS refused the type " + type_name);
  }
  dds::Topic * made = require(
    participant_->create_topic(name, type_name, dds::TOPIC_QOS_DEFAULT), "topic");
  topics_.emplace(name, made);
  return *made;
}

}  // namespace velmora_fastdds
