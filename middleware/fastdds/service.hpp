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

#ifndef MIDDLEWARE__FASTDDS__SERVICE_HPP_
#define MIDDLEWARE__FASTDDS__SERVICE_HPP_

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <set>
#include <string>

#include "fastdds/dds/publisher/DataWriter.hpp"
#include "fastdds/dds/publisher/DataWriterListener.hpp"
#include "fastdds/dds/subscriber/DataReader.hpp"
#include "fastdds/rtps/common/Guid.h"
#include "fastdds/rtps/common/SampleIdentity.h"
#include "node.hpp"
#include "rosidl_typesupport_fastrtps_cpp/message_type_support.h"
#include "velmora_middleware/middleware.h"

namespace velmora_fastdds
{

using Clock = std::chrono::steady_clock;

// The two topics of a service as ROS 2 names them.
std::string request_topic(const std::string & service);
std::string reply_topic(const std::string & service);

// An unanswered request is written again after this long.
constexpr std::chrono::milliseconds request_repetition{3000};
// How long a server waits for its reply writer to match the client's reply reader.
constexpr std::chrono::milliseconds reply_reader_wait{1000};
// How long a server that goes away waits for its replies to be acknowledged.
constexpr std::chrono::milliseconds reply_delivery_wait{2000};

struct WriterDeleter
{
  eprosima::fastdds::dds::Publisher * publisher;
  void operator()(eprosima::fastdds::dds::DataWriter * writer) const;
};

struct ReaderDeleter
{
  eprosima::fastdds::dds::Subscriber * subscriber;
  void operator()(eprosima::fastdds::dds::DataReader * reader) const;
};

using Writer = std::unique_ptr<eprosima::fastdds::dds::DataWriter, WriterDeleter>;
using Reader = std::unique_ptr<eprosima::fastdds::dds::DataReader, ReaderDeleter>;

// A writer and a reader of `topic` as services have them: reliable, volatile, depth 10,
// payloads that grow. Throw Failure.
Writer make_writer(
  Node & node, const std::string & topic, const message_type_support_callbacks_t & callbacks,
  eprosima::fastdds::dds::DataWriterListener * listener = nullptr);
Reader make_reader(
  Node & node, const std::string & topic, const message_type_support_callbacks_t & callbacks);

// The messages of one service, as the callbacks behind the caller's handles.
struct ServiceTypes
{
  const message_type_support_callbacks_t & request;
  const message_type_support_callbacks_t & response;
};

// A client the way ROS 2 Humble's Fast DDS clients are: requests on rq/<service>Request
// carry the reply reader's GUID as their related sample identity; a reply answers the
// request whose writer (or reply reader) GUID and sequence number it carries.
class Client
{
public:
  // Throws Failure.
  Client(Node & node, const std::string & service, ServiceTypes types);

  velmora_mw_status_t call(
    const void * request, void * response,
    std::chrono::milliseconds timeout);

private:
  bool wait_for_server(Clock::time_point deadline) const;
  bool send_request(const void * request);
  bool answers(const eprosima::fastrtps::rtps::SampleIdentity & related) const;
  velmora_mw_status_t await_reply(void * response, Clock::time_point until);

  ServiceTypes types_;
  Writer writer_;
  Reader reader_;
  std::set<eprosima::fastrtps::rtps::SequenceNumber_t> sent_;
};

// The readers that a writer is matched with, for a bounded wait on one of them.
class MatchedReaders final : public eprosima::fastdds::dds::DataWriterListener
{
public:
  void on_publication_matched(
    eprosima::fastdds::dds::DataWriter * writer,
    const eprosima::fastdds::dds::PublicationMatchedStatus & status) override;

  bool wait_for(const eprosima::fastrtps::rtps::GUID_t & reader, Clock::time_point deadline);

private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::set<eprosima::fastrtps::rtps::GUID_t> readers_;
};

class Server
{
public:
  // Throws Failure.
  Server(Node & node, const std::string & service, ServiceTypes types);
  // Waits, boundedly, until the replies sent are acknowledged: deleting the writer earlier
  // would drop the last one of a server that stops after answering.
  ~Server();
  Server(const Server &) = delete;
  Server & operator=(const Server &) = delete;

  velmora_mw_status_t take(
    void * request, velmora_mw_request_id_t & id,
    std::chrono::milliseconds timeout);
  velmora_mw_status_t send(const velmora_mw_request_id_t & id, const void * response);

private:
  ServiceTypes types_;
  // Declared before the writer that calls it.
  MatchedReaders matched_;
  Writer writer_;
  Reader reader_;
};

}  // namespace velmora_fastdds

#endif  // MIDDLEWARE__FASTDDS__SERVICE_HPP_
