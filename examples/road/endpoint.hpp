#ifndef VELMORA_ROAD__ENDPOINT_HPP_
#define VELMORA_ROAD__ENDPOINT_HPP_

#include <chrono>
#include <cstdint>
#include <memory>

#include "fastdds/dds/domain/DomainParticipant.hpp"
#include "fastdds/dds/publisher/DataWriter.hpp"
#include "fastdds/dds/subscriber/DataReader.hpp"
#include "fastdds/dds/subscriber/SampleInfo.hpp"
#include "fastdds/dds/topic/TypeSupport.hpp"
#include "fastdds/rtps/common/SampleIdentity.h"

namespace velmora_road
{

// The two topics of the service as ROS 2 names them.
constexpr const char * request_topic = "rq/get_visual_topicsRequest";
constexpr const char * reply_topic = "rr/get_visual_topicsReply";
constexpr uint32_t default_domain = 77;

// One side of the service: a participant that talks over shared memory only, a writer
// on one topic and a reader on the other, both reliable with a history of 10.
class Endpoint
{
public:
  struct Topic
  {
    const char * name;
    eprosima::fastdds::dds::TypeSupport type;
  };

  // Throws std::runtime_error when Fast DDS refuses an entity.
  Endpoint(uint32_t domain, const char * participant_name, Topic written, Topic read);
  Endpoint(const Endpoint &) = delete;
  Endpoint & operator=(const Endpoint &) = delete;

  // Both our writer and our reader matched a peer before the deadline.
  bool wait_for_peer(std::chrono::milliseconds timeout) const;

  // Writes a sample that answers `related` (unknown for a request); gives its identity.
  bool write(
    void * sample, const eprosima::fastrtps::rtps::SampleIdentity & related,
    eprosima::fastrtps::rtps::SampleIdentity & written);

  // Waits for one valid sample and reads it into `sample` through the type's deserialize.
  bool take(
    void * sample, eprosima::fastdds::dds::SampleInfo & info, std::chrono::milliseconds timeout);

  // Every sample written so far was acknowledged by the readers before the deadline.
  bool wait_for_acknowledgments(std::chrono::milliseconds timeout);

private:
  struct ParticipantDeleter
  {
    void operator()(eprosima::fastdds::dds::DomainParticipant * participant) const;
  };

  std::unique_ptr<eprosima::fastdds::dds::DomainParticipant, ParticipantDeleter> participant_;
  eprosima::fastdds::dds::DataWriter * writer_ = nullptr;
  eprosima::fastdds::dds::DataReader * reader_ = nullptr;
};

}  // namespace velmora_road

#endif  // VELMORA_ROAD__ENDPOINT_HPP_
