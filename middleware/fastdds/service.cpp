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

#include "service.hpp"

#include <algorithm>
#include <cstring>
#include <thread>

#include "callbacks_type.hpp"
#include "failure.hpp"
#include "fastdds/dds/subscriber/SampleInfo.hpp"
#include "fastdds/rtps/common/InstanceHandle.h"
#include "fastdds/rtps/common/WriteParams.h"

namespace velmora_fastdds
{

namespace dds = eprosima::fastdds::dds;
using eprosima::fastrtps::rtps::GUID_t;
using eprosima::fastrtps::rtps::SampleIdentity;
using eprosima::fastrtps::rtps::SequenceNumber_t;
using eprosima::fastrtps::rtps::WriteParams;
using eprosima::fastrtps::types::ReturnCode_t;

namespace
{

constexpr std::chrono::milliseconds match_poll{5};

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

eprosima::fastrtps::Duration_t duration_until(Clock::time_point until)
{
  const auto left = std::max(Clock::duration::zero(), until - Clock::now());
  return eprosima::fastrtps::Duration_t(std::chrono::duration<double>(left).count());
}

// Takes the next valid sample as octets before `until`; false when none came.
bool take_octets(
  dds::DataReader & reader, Sample & sample, dds::SampleInfo & info,
  Clock::time_point until)
{
  do {
    while (reader.take_next_sample(&sample, &info) == ReturnCode_t::RETCODE_OK) {
      if (info.valid_data) {
        return true;
      }
    }
  } while (Clock::now() < until && reader.wait_for_unread_message(duration_until(until)));
  return false;
}

// What a server keeps of a request for its reply: the identity the reply is related to
// (reply reader GUID when the client sent one, else the request writer's; the request's
// sequence number), and whether that GUID is a reader to wait for.
struct ReplyAddress
{
  SampleIdentity related;
  bool reader_known;
};

// The request id's octets: GUID prefix, entity id, sequence number high and low, flag.
constexpr size_t guid_octets = 16;

void pack(const ReplyAddress & address, velmora_mw_request_id_t & id)
{
  uint8_t * out = id.octets;
  std::memset(out, 0, sizeof(id.octets));
  const GUID_t & guid = address.related.writer_guid();
  std::memcpy(out, guid.guidPrefix.value, 12);
  std::memcpy(out + 12, guid.entityId.value, 4);
  const SequenceNumber_t & sequence = address.related.sequence_number();
  std::memcpy(out + guid_octets, &sequence.high, 4);
  std::memcpy(out + guid_octets + 4, &sequence.low, 4);
  out[guid_octets + 8] = address.reader_known ? 1 : 0;
}

ReplyAddress unpack(const velmora_mw_request_id_t & id)
{
  const uint8_t * in = id.octets;
  ReplyAddress address{};
  GUID_t & guid = address.related.writer_guid();
  std::memcpy(guid.guidPrefix.value, in, 12);
  std::memcpy(guid.entityId.value, in + 12, 4);
  SequenceNumber_t & sequence = address.related.sequence_number();
  std::memcpy(&sequence.high, in + guid_octets, 4);
  std::memcpy(&sequence.low, in + guid_octets + 4, 4);
  address.reader_known = in[guid_octets + 8] != 0;
  return address;
}

}  // namespace

Writer make_writer(
  Node & node, const std::string & topic, const message_type_support_callbacks_t & callbacks,
  dds::DataWriterListener * listener)
{
  dds::Publisher & publisher = node.publisher();
  return Writer(
    require(
      publisher.create_datawriter(
        &node.topic(topic, callbacks), service_qos(dds::DATAWRITER_QOS_DEFAULT), listener,
        listener == nullptr ? dds::StatusMask::none() : dds::StatusMask::publication_matched()),
      "writer"),
    WriterDeleter{&publisher});
}

Reader make_reader(
  Node & node, const std::string & topic, const message_type_support_callbacks_t & callbacks)
{
  dds::Subscriber & subscriber = node.subscriber();
  return Reader(
    require(
      subscriber.create_datareader(
        &node.topic(topic, callbacks), service_qos(dds::DATAREADER_QOS_DEFAULT)),
      "reader"),
    ReaderDeleter{&subscriber});
}

std::string request_topic(const std::string & service)
{
  return "rq/" + service + "Request";
}

std::string reply_topic(const std::string & service)
{
  return "rr/" + service + "Reply";
}

void WriterDeleter::operator()(dds::DataWriter * writer) const
{
  publisher->delete_datawriter(writer);
}

void ReaderDeleter::operator()(dds::DataReader * reader) const
{
  subscriber->delete_datareader(reader);
}

Client::Client(Node & node, const std::string & service, ServiceTypes types)
: types_(types),
  writer_(make_writer(node, request_topic(service), types.request, nullptr)),
  reader_(make_reader(node, reply_topic(service), types.response))
{
}

bool Client::wait_for_server(Clock::time_point deadline) const
{
  dds::PublicationMatchedStatus publication;
  dds::SubscriptionMatchedStatus subscription;
  for (;; ) {
    writer_->get_publication_matched_status(publication);
    reader_->get_subscription_matched_status(subscription);
    if (publication.current_count > 0 && subscription.current_count > 0) {
      return true;
    }
    if (Clock::now() >= deadline) {
      return false;
    }
    std::this_thread::sleep_for(match_poll);
  }
}

bool Client::answers(const SampleIdentity & related) const
{
  const GUID_t & guid = related.writer_guid();
  return (guid == reader_->guid() || guid == writer_->guid()) &&
         sent_.count(related.sequence_number()) > 0;
}

velmora_mw_status_t Client::await_reply(void * response, Clock::time_point until)
{
  Sample sample;
  dds::SampleInfo info;
  while (take_octets(*reader_, sample, info, until)) {
    // Replies to other clients, and late replies to earlier calls, are not ours.
    if (answers(info.related_sample_identity)) {
      return read_payload(types_.response, sample.octets.data(), sample.octets.size(), response) ?
             VELMORA_MW_OK : VELMORA_MW_ERROR;
    }
  }
  return VELMORA_MW_TIMEOUT;
}

bool Client::send_request(const void * request)
{
  Sample sample{const_cast<void *>(request), &types_.request, {}};
  WriteParams params;
  params.related_sample_identity().writer_guid() = reader_->guid();
  const bool written = writer_->write(&sample, params);
  if (written) {
    sent_.insert(params.sample_identity().sequence_number());
  }
  return written;
}

velmora_mw_status_t Client::call(
  const void * request, void * response,
  std::chrono::milliseconds timeout)
{
  const Clock::time_point deadline = Clock::now() + timeout;
  sent_.clear();
  if (!wait_for_server(deadline)) {
    return VELMORA_MW_TIMEOUT;
  }
  velmora_mw_status_t status = VELMORA_MW_TIMEOUT;
  // The first request may reach a server whose reply writer has not yet matched us.
  while (status == VELMORA_MW_TIMEOUT && Clock::now() < deadline) {
    status = send_request(request) ?
      await_reply(response, std::min(deadline, Clock::now() + request_repetition)) :
      VELMORA_MW_ERROR;
  }
  return status;
}

void MatchedReaders::on_publication_matched(
  dds::DataWriter *,
  const dds::PublicationMatchedStatus & status)
{
  const GUID_t reader = eprosima::fastrtps::rtps::iHandle2GUID(status.last_subscription_handle);
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (status.current_count_change > 0) {
      readers_.insert(reader);
    } else if (status.current_count_change < 0) {
      readers_.erase(reader);
    }
  }
  changed_.notify_all();
}

bool MatchedReaders::wait_for(const GUID_t & reader, Clock::time_point deadline)
{
  std::unique_lock<std::mutex> lock(mutex_);
  return changed_.wait_until(lock, deadline, [&]() {return readers_.count(reader) > 0;});
}

Server::Server(Node & node, const std::string & service, ServiceTypes types)
: types_(types),
  writer_(make_writer(node, reply_topic(service), types.response, &matched_)),
  reader_(make_reader(node, request_topic(service), types.request))
{
}

Server::~Server()
{
  writer_->wait_for_acknowledgments(duration_until(Clock::now() + reply_delivery_wait));
}

velmora_mw_status_t Server::take(
  void * request, velmora_mw_request_id_t & id,
  std::chrono::milliseconds timeout)
{
  const Clock::time_point deadline = Clock::now() + timeout;
  Sample sample;
  dds::SampleInfo info;
  while (take_octets(*reader_, sample, info, deadline)) {
    // A request that does not read is dropped, as if it never came.
    if (read_payload(types_.request, sample.octets.data(), sample.octets.size(), request)) {
      const GUID_t & reply_reader = info.related_sample_identity.writer_guid();
      ReplyAddress address{info.sample_identity, reply_reader != GUID_t::unknown()};
      if (address.reader_known) {
        address.related.writer_guid() = reply_reader;
      }
      pack(address, id);
      return VELMORA_MW_OK;
    }
  }
  return VELMORA_MW_TIMEOUT;
}

velmora_mw_status_t Server::send(const velmora_mw_request_id_t & id, const void * response)
{
  const ReplyAddress address = unpack(id);
  if (address.reader_known &&
    !matched_.wait_for(address.related.writer_guid(), Clock::now() + reply_reader_wait))
  {
    return VELMORA_MW_TIMEOUT;
  }
  Sample sample{const_cast<void *>(response), &types_.response, {}};
  WriteParams params;
  params.related_sample_identity(address.related);
  return writer_->write(&sample, params) ? VELMORA_MW_OK : VELMORA_MW_ERROR;
}

}  // namespace velmora_fastdds
