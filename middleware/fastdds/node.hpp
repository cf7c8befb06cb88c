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

#ifndef MIDDLEWARE__FASTDDS__NODE_HPP_
#define MIDDLEWARE__FASTDDS__NODE_HPP_

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "fastdds/dds/domain/DomainParticipant.hpp"
#include "fastdds/dds/domain/DomainParticipantListener.hpp"
#include "fastdds/dds/publisher/Publisher.hpp"
#include "fastdds/dds/subscriber/Subscriber.hpp"
#include "fastdds/dds/topic/Topic.hpp"
#include "fastdds/rtps/common/Guid.h"
#include "rosidl_typesupport_fastrtps_cpp/message_type_support.h"
#include "velmora_middleware/middleware.h"

namespace velmora_fastdds
{

// The writers of other participants that built-in discovery reports, by GUID.
class Discovery final : public eprosima::fastdds::dds::DomainParticipantListener
{
public:
  struct Writer
  {
    std::string topic;
    std::string type;
  };

  void on_participant_discovery(
    eprosima::fastdds::dds::DomainParticipant * participant,
    eprosima::fastrtps::rtps::ParticipantDiscoveryInfo && info) override;
  void on_publisher_discovery(
    eprosima::fastdds::dds::DomainParticipant * participant,
    eprosima::fastrtps::rtps::WriterDiscoveryInfo && info) override;

  // Visits the writers known now; gives the number of appearances and departures so far.
  uint64_t visit(velmora_mw_writer_visitor_t visitor, void * context) const;

private:
  mutable std::mutex mutex_;
  std::map<eprosima::fastrtps::rtps::GUID_t, Writer> writers_;
  uint64_t changes_ = 0;
};

// One participant with a publisher and a subscriber; the topics that its clients and
// servers share, made on first use.
class Node
{
public:
  // Throws Failure.
  explicit Node(const velmora_mw_options_t & options);
  Node(const Node &) = delete;
  Node & operator=(const Node &) = delete;

  eprosima::fastdds::dds::Publisher & publisher() {return *publisher_;}
  eprosima::fastdds::dds::Subscriber & subscriber() {return *subscriber_;}
  const Discovery & discovery() const {return discovery_;}

  // The topic `name` of the callbacks' type; throws Failure when Fast DDS refuses it or
  // it exists with another type.
  eprosima::fastdds::dds::Topic & topic(
    const std::string & name, const message_type_support_callbacks_t & callbacks);

private:
  struct ParticipantDeleter
  {
    void operator()(eprosima::fastdds::dds::DomainParticipant * participant) const;
  };

  // Declared first: Fast DDS calls it until the participant is gone.
  Discovery discovery_;
  std::unique_ptr<eprosima::fastdds::dds::DomainParticipant, ParticipantDeleter> participant_;
  eprosima::fastdds::dds::Publisher * publisher_ = nullptr;
  eprosima::fastdds::dds::Subscriber * subscriber_ = nullptr;
  std::mutex topics_mutex_;
  std::map<std::string, eprosima::fastdds::dds::Topic *> topics_;
};

}  // namespace velmora_fastdds

#endif  // MIDDLEWARE__FASTDDS__NODE_HPP_
