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

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace velmora::cyclonedds
{

namespace icdr = introspection_cdr;

namespace
{

// Carries request and reply calls over a pair of DDS topics, with a header of writer id and
// sequence number before each message that ties a reply to its request. Client::call writes a
// request and repeats it until the matching reply or the deadline comes. Server::take_request
// hands that header out as an id, and send_reply puts it back on the response. The client
// announces its writer id in the user data of its reply reader, and the server looks for it before
// replying, since a volatile reply written before the two match would be lost.
constexpr dds_duration_t kResendEvery = DDS_SECS(2);
constexpr dds_duration_t kPoll = DDS_MSECS(10);
// How long a server waits for a client's reply reader before giving the reply up.
constexpr dds_duration_t kClientReaderWait = DDS_SECS(5);

// Client and Server both build the text here because hears_client compares it octet by octet. Id
// 0x2a gives "clientid=000000000000002a;", 26 characters whatever the id, so it fits the buffer.
std::string client_user_data(uint64_t writer_id)
{
  char text[32];
  std::snprintf(text, sizeof(text), "clientid=%016" PRIx64 ";", writer_id);
  return text;
}

Entity service_topic(
  Node & node, const std::string & name,
  const rosidl_message_type_support_t * handle)
{
  const ServiceQos qos;
  return make_topic(node, name, icdr::MessageType(handle), true, qos.get());
}

// A waitset that wakes when `reader` holds a sample.
Entity reader_waitset(Node & node, const Entity & reader)
{
  Entity waitset(dds_create_waitset(node.participant()));
  // The condition is a child of the reader, so Cyclone deletes it with the reader and no Entity
  // holds it. It also fires for samples without valid data, which callers must take too, or the
  // next wait returns at once.
  const dds_entity_t condition = dds_create_readcondition(reader.get(), DDS_ANY_STATE);
  if (condition < 0 || dds_waitset_attach(waitset.get(), condition, 0) != DDS_RETCODE_OK) {
    throw std::runtime_error("Cyclone DDS: no read condition");
  }
  return waitset;
}

// Waits for `reader` to hold a sample, until `deadline` at the latest.
void wait_until(const Entity & waitset, dds_time_t deadline)
{
  const dds_time_t now = dds_time();
  if (deadline > now) {
    // The wait takes a duration, not a point in time. Its result is not needed: callers take from
    // the reader and check the clock again either way.
    dds_waitset_wait(waitset.get(), nullptr, 0, deadline - now);
  }
}

// Both directions must be matched, since a request may arrive while the reply path is still
// undiscovered. The two counts may come from different servers.
bool matched(dds_entity_t writer, dds_entity_t reader)
{
  dds_publication_matched_status_t publication{};
  dds_subscription_matched_status_t subscription{};
  return dds_get_publication_matched_status(writer, &publication) == DDS_RETCODE_OK &&
         dds_get_subscription_matched_status(reader, &subscription) == DDS_RETCODE_OK &&
         publication.current_count > 0 && subscription.current_count > 0;
}

}  // namespace

ServiceQos::ServiceQos()
: qos_(dds_create_qos())
{
  dds_qset_reliability(qos_, DDS_RELIABILITY_RELIABLE, DDS_SECS(1));
  dds_qset_durability(qos_, DDS_DURABILITY_VOLATILE);
  // The types are keyless, so all samples share one instance: a reader that falls more than ten
  // behind loses the oldest.
  dds_qset_history(qos_, DDS_HISTORY_KEEP_LAST, 10);
  const dds_data_representation_id_t plain_cdr = DDS_DATA_REPRESENTATION_XCDR1;
  dds_qset_data_representation(qos_, 1, &plain_cdr);
}

ServiceQos::~ServiceQos() {dds_delete_qos(qos_);}

Received::~Received()
{
  if (serdata_ != nullptr) {
    ddsi_serdata_unref(serdata_);
  }
}

// Takes at most one sample and holds its reference until destruction. Use a new object for each
// take, as a second one would overwrite the pointer without releasing it.
bool Received::take(const Entity & reader)
{
  return dds_takecdr(reader.get(), &serdata_, 1, &info_, DDS_ANY_STATE) > 0;
}

std::string dds_type_name(const icdr::MessageType & type)
{
  std::string name = type.message_namespace();
  // The search resumes past each inserted "::". Namespace "demo__srv" with name "Add_Request" ends
  // as "demo::srv::dds_::Add_Request_".
  for (size_t at = name.find("__"); at != std::string::npos; at = name.find("__", at + 2)) {
    name.replace(at, 2, "::");
  }
  return name + "::dds_::" + type.message_name() + "_";
}

Entity make_topic(
  const Node & node, const std::string & name, const icdr::MessageType & type, bool with_header,
  const dds_qos_t * qos)
{
  ddsi_sertype * sertype = make_sertype(dds_type_name(type), type, with_header);
  const dds_entity_t topic =
    dds_create_topic_sertype(node.participant(), name.c_str(), &sertype, qos, nullptr, nullptr);
  // Cyclone takes over the reference only on success. Drop it here first, because Entity throws on
  // a negative handle.
  if (topic < 0) {
    ddsi_sertype_unref(sertype);
  }
  return Entity(topic);
}

ServiceTopics::ServiceTopics(
  Node & node, const std::string & service, const rosidl_message_type_support_t * request_type,
  const rosidl_message_type_support_t * response_type)
: request(service_topic(node, "rq/" + service + "Request", request_type)),
  reply(service_topic(node, "rr/" + service + "Reply", response_type))
{
}

Client::Client(
  Node & node, const std::string & service, const rosidl_message_type_support_t * request_type,
  const rosidl_message_type_support_t * response_type)
: topics_(node, service, request_type, response_type)
{
  const ServiceQos qos;
  writer_ =
    Entity(dds_create_writer(node.participant(), topics_.request.get(), qos.get(), nullptr));
  // The writer has to exist before the reader, whose user data carries the writer's id.
  if (dds_get_instance_handle(writer_.get(), &writer_id_) != DDS_RETCODE_OK) {
    throw std::runtime_error("Cyclone DDS: no writer id");
  }
  const std::string user_data = client_user_data(writer_id_);
  dds_qset_userdata(qos.get(), user_data.data(), user_data.size());
  reader_ = Entity(dds_create_reader(node.participant(), topics_.reply.get(), qos.get(), nullptr));
  waitset_ = reader_waitset(node, reader_);
}

// One deadline covers both matching and the reply, so a timeout of 0 ends without sending.
velmora_mw_status_t Client::call(const void * request, void * response, uint32_t timeout_ms)
{
  const dds_time_t deadline = dds_time() + DDS_MSECS(timeout_ms);
  while (!matched(writer_.get(), reader_.get())) {
    if (dds_time() >= deadline) {
      return VELMORA_MW_TIMEOUT;
    }
    dds_sleepfor(kPoll);
  }
  // Resends keep this sequence number, so a reply to whichever copy is accepted, and a server may
  // take the same request more than once.
  const RequestHeader header{writer_id_, ++last_sequence_};
  const OutgoingSample sample{&header, request};
  dds_time_t next_send = dds_time();
  for (;; ) {
    const dds_time_t now = dds_time();
    if (now >= deadline) {
      return VELMORA_MW_TIMEOUT;
    }
    if (now >= next_send) {
      if (dds_write(writer_.get(), &sample) != DDS_RETCODE_OK) {
        return VELMORA_MW_ERROR;
      }
      next_send = now + kResendEvery;
    }
    // Wakes for the earlier of resend and deadline: with a 5 s timeout and an immediate match,
    // writes fall at about 0, 2 and 4 s.
    wait_until(waitset_, next_send < deadline ? next_send : deadline);
    // Replies to other clients, and to this one's earlier calls, are dropped.
    for (;; ) {
      Received reply;
      if (!reply.take(reader_)) {
        break;
      }
      RequestHeader answered{};
      if (reply.valid() && read_header(reply.serdata(), answered) &&
        answered.writer_id == header.writer_id && answered.sequence == header.sequence)
      {
        return read_message(reply.serdata(), response) == icdr::ReadStatus::ok ?
               VELMORA_MW_OK : VELMORA_MW_ERROR;
      }
    }
  }
}

Server::Server(
  Node & node, const std::string & service, const rosidl_message_type_support_t * request_type,
  const rosidl_message_type_support_t * response_type)
: topics_(node, service, request_type, response_type)
{
  const ServiceQos qos;
  reader_ =
    Entity(dds_create_reader(node.participant(), topics_.request.get(), qos.get(), nullptr));
  writer_ = Entity(dds_create_writer(node.participant(), topics_.reply.get(), qos.get(), nullptr));
  waitset_ = reader_waitset(node, reader_);
}

velmora_mw_status_t Server::take_request(
  void * request, velmora_mw_request_id_t * id, uint32_t timeout_ms)
{
  const dds_time_t deadline = dds_time() + DDS_MSECS(timeout_ms);
  for (;; ) {
    Received received;
    // Taking comes before the deadline check, so a timeout of 0 still returns a request already
    // waiting.
    if (received.take(reader_)) {
      if (!received.valid()) {
        continue;
      }
      RequestHeader header{};
      if (!read_header(received.serdata(), header) ||
        read_message(received.serdata(), request) != icdr::ReadStatus::ok)
      {
        return VELMORA_MW_ERROR;
      }
      // Clears the octets past the header, so the whole id has defined contents.
      std::memset(id, 0, sizeof(*id));
      std::memcpy(id->octets, &header, sizeof(header));
      return VELMORA_MW_OK;
    }
    if (dds_time() >= deadline) {
      return VELMORA_MW_TIMEOUT;
    }
    wait_until(waitset_, deadline);
  }
}

bool Server::hears_client(uint64_t writer_id)
{
  const std::string expected = client_user_data(writer_id);
  std::vector<dds_instance_handle_t> readers(16);
  dds_return_t count = 0;
  for (;; ) {
    // Returns the total matched, even beyond the room given: 20 readers against 16 slots grows the
    // list to 20 and asks again. An error is negative, ends the loop and finds nothing.
    count = dds_get_matched_subscriptions(writer_.get(), readers.data(), readers.size());
    if (count <= static_cast<dds_return_t>(readers.size())) {
      break;
    }
    readers.resize(static_cast<size_t>(count));
  }
  bool found = false;
  for (dds_return_t i = 0; i < count && !found; ++i) {
    dds_builtintopic_endpoint_t * endpoint =
      dds_get_matched_subscription_data(writer_.get(), readers[static_cast<size_t>(i)]);
    void * value = nullptr;
    size_t size = 0;
    // The user data comes back as an allocated copy, freed below; the endpoint may be null if the
    // reader has gone meanwhile.
    if (endpoint != nullptr && dds_qget_userdata(endpoint->qos, &value, &size)) {
      found = size == expected.size() && std::memcmp(value, expected.data(), size) == 0;
    }
    dds_free(value);
    if (endpoint != nullptr) {
      dds_builtintopic_free_endpoint(endpoint);
    }
  }
  return found;
}

// Blocks up to kClientReaderWait for the client's reader to appear; after that the reply is not
// written.
velmora_mw_status_t Server::send_reply(const velmora_mw_request_id_t * id, const void * response)
{
  RequestHeader header{};
  std::memcpy(&header, id->octets, sizeof(header));
  const dds_time_t deadline = dds_time() + kClientReaderWait;
  while (!hears_client(header.writer_id)) {
    if (dds_time() >= deadline) {
      return VELMORA_MW_TIMEOUT;
    }
    dds_sleepfor(kPoll);
  }
  const OutgoingSample sample{&header, response};
  return dds_write(writer_.get(), &sample) == DDS_RETCODE_OK ? VELMORA_MW_OK : VELMORA_MW_ERROR;
}

}  // namespace velmora::cyclonedds
