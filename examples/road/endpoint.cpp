/*
 * Builds a Fast DDS participant with one writer and one reader, and wraps their blocking calls in
 * millisecond timeouts. Construction goes from participant to types and topics, then publisher and
 * subscriber, then writer and reader, as each needs the ones before it. Wait for the peer before
 * the first write: the topics are volatile, so a reader that matches later does not get earlier
 * samples. Sample identities passed through write and take tie a reply to its request.
 */
#include "endpoint.hpp"

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "fastdds/dds/domain/DomainParticipantFactory.hpp"
#include "fastdds/dds/publisher/Publisher.hpp"
#include "fastdds/dds/subscriber/Subscriber.hpp"
#include "fastdds/dds/topic/Topic.hpp"
#include "fastdds/rtps/transport/shared_mem/SharedMemTransportDescriptor.h"

namespace velmora_road
{

namespace dds = eprosima::fastdds::dds;
using eprosima::fastrtps::rtps::SampleIdentity;
using eprosima::fastrtps::rtps::WriteParams;
using eprosima::fastrtps::types::ReturnCode_t;

namespace
{

// Passes a good pointer straight through, so it can wrap a create call inside an expression or the
// constructor's initializer list.
template<typename Entity>
Entity * require(Entity * entity, const char * what)
{
  if (entity == nullptr) {
    throw std::runtime_error(std::string("fastdds refused the ") + what);
  }
  return entity;
}

// Duration_t takes seconds as a double: 1500 ms becomes 1.5.
eprosima::fastrtps::Duration_t to_duration(std::chrono::milliseconds timeout)
{
  return eprosima::fastrtps::Duration_t(static_cast<double>(timeout.count()) / 1000.0);
}

// No builtin UDP transport: discovery and data both go through shared memory, so
// nothing leaves this machine.
dds::DomainParticipantQos participant_qos(const char * name)
{
  dds::DomainParticipantQos qos = dds::PARTICIPANT_QOS_DEFAULT;
  qos.name(name);
  qos.transport().use_builtin_transports = false;
  qos.transport().user_transports.push_back(
    std::make_shared<eprosima::fastdds::rtps::SharedMemTransportDescriptor>());
  return qos;
}

// Service topics as a ROS 2 middleware sets them up: reliable, volatile, depth 10.
// Unbounded samples need payloads that grow, and no data sharing (the samples are
// not plain).
template<typename Qos>
Qos service_qos(Qos qos)
{
  qos.reliability().kind = dds::RELIABLE_RELIABILITY_QOS;
  qos.durability().kind = dds::VOLATILE_DURABILITY_QOS;
  qos.history().kind = dds::KEEP_LAST_HISTORY_QOS;
  qos.history().depth = 10;
  qos.endpoint().history_memory_policy =
    eprosima::fastrtps::rtps::PREALLOCATED_WITH_REALLOC_MEMORY_MODE;
  qos.data_sharing().off();
  return qos;
}

// The type is registered first, because create_topic looks it up in the participant by name.
dds::Topic * create_topic(dds::DomainParticipant & participant, Endpoint::Topic & topic)
{
  if (topic.type.register_type(&participant) != ReturnCode_t::RETCODE_OK) {
    throw std::runtime_error(std::string("fastdds refused the type of ") + topic.name);
  }
  return require(
    participant.create_topic(topic.name, topic.type.get_type_name(), dds::TOPIC_QOS_DEFAULT),
    "topic");
}

}  // namespace

// The participant owns every other entity; a constructor that throws half-way still
// deletes what it made.
void Endpoint::ParticipantDeleter::operator()(dds::DomainParticipant * participant) const
{
  // Fast DDS refuses to delete a participant that still contains entities, so these go first.
  participant->delete_contained_entities();
  dds::DomainParticipantFactory::get_instance()->delete_participant(participant);
}

Endpoint::Endpoint(uint32_t domain, const char * participant_name, Topic written, Topic read)
: participant_(require(
      dds::DomainParticipantFactory::get_instance()->create_participant(
        domain, participant_qos(participant_name)),
      "participant"))
{
  dds::Topic * written_topic = create_topic(*participant_, written);
  dds::Topic * read_topic = create_topic(*participant_, read);
  dds::Publisher * publisher =
    require(participant_->create_publisher(dds::PUBLISHER_QOS_DEFAULT), "publisher");
  dds::Subscriber * subscriber =
    require(participant_->create_subscriber(dds::SUBSCRIBER_QOS_DEFAULT), "subscriber");
  // The writer and the reader are borrowed pointers: the participant deletes them, and they must
  // not be used or freed after it.
  writer_ = require(
    publisher->create_datawriter(written_topic, service_qos(dds::DATAWRITER_QOS_DEFAULT)),
    "writer");
  reader_ = require(
    subscriber->create_datareader(read_topic, service_qos(dds::DATAREADER_QOS_DEFAULT)),
    "reader");
}

// Polls both match counts every 10 ms and needs both above zero in the same pass. The two
// directions match separately, so a request sent when only the writer has matched could be
// answered before our reader can hear it. A timeout of zero gives false without a look at the
// counts.
bool Endpoint::wait_for_peer(std::chrono::milliseconds timeout) const
{
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  dds::PublicationMatchedStatus publication;
  dds::SubscriptionMatchedStatus subscription;
  bool matched = false;
  while (!matched && std::chrono::steady_clock::now() < deadline) {
    writer_->get_publication_matched_status(publication);
    reader_->get_subscription_matched_status(subscription);
    matched = publication.current_count > 0 && subscription.current_count > 0;
    if (!matched) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  return matched;
}

bool Endpoint::write(void * sample, const SampleIdentity & related, SampleIdentity & written)
{
  WriteParams params;
  params.related_sample_identity(related);
  const bool ok = writer_->write(sample, params);
  // Fast DDS fills the sample's identity into `params` during the write, so it is read only
  // afterwards. It means something only when the result is true.
  written = params.sample_identity();
  return ok;
}

// A wake-up that brings no valid data, such as a notice that a writer went away, does not end the
// wait; the loop goes on with the time left. With a timeout of zero or less it returns false and
// leaves `sample` untouched.
bool Endpoint::take(void * sample, dds::SampleInfo & info, std::chrono::milliseconds timeout)
{
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  bool taken = false;
  while (!taken && std::chrono::steady_clock::now() < deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
      deadline - std::chrono::steady_clock::now());
    // The order matters: wait, then take, then look at `info`, which is filled by the take.
    taken = reader_->wait_for_unread_message(to_duration(left)) &&
      reader_->take_next_sample(sample, &info) == ReturnCode_t::RETCODE_OK && info.valid_data;
  }
  return taken;
}

// Needed before the Endpoint is destroyed when the last sample must arrive, since a writer that is
// gone can no longer resend it.
bool Endpoint::wait_for_acknowledgments(std::chrono::milliseconds timeout)
{
  return writer_->wait_for_acknowledgments(to_duration(timeout)) == ReturnCode_t::RETCODE_OK;
}

}  // namespace velmora_road
