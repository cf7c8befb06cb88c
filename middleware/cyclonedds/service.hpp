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

#ifndef MIDDLEWARE__CYCLONEDDS__SERVICE_HPP_
#define MIDDLEWARE__CYCLONEDDS__SERVICE_HPP_

// Services as ROS 2 Humble's Cyclone DDS middleware carries them: requests on
// "rq/<service>Request", replies on "rr/<service>Reply", each sample led by the request
// header; the reply carries its request's header back. A client's reply reader names the
// client's writer id in its user data ("clientid=<16 hex digits>;"), so that a server
// knows when the client can hear its reply.

#include <cstdint>
#include <string>

#include "node.hpp"
#include "rosidl_runtime_c/message_type_support_struct.h"
#include "sertype.hpp"
#include "velmora_introspection_cdr/message_type.hpp"
#include "velmora_middleware/middleware.h"

namespace velmora::cyclonedds
{

// Reliable, volatile, the last ten samples, plain CDR: as ROS 2 services default to.
class ServiceQos
{
public:
  ServiceQos();
  ~ServiceQos();
  ServiceQos(const ServiceQos &) = delete;
  ServiceQos & operator=(const ServiceQos &) = delete;

  dds_qos_t * get() const {return qos_;}

private:
  dds_qos_t * qos_;
};

// One received sample, released when it goes.
class Received
{
public:
  Received() = default;
  ~Received();
  Received(const Received &) = delete;
  Received & operator=(const Received &) = delete;

  // False when the reader held no sample.
  bool take(const Entity & reader);

  bool valid() const {return info_.valid_data;}
  const ddsi_serdata * serdata() const {return serdata_;}

private:
  ddsi_serdata * serdata_ = nullptr;
  dds_sample_info_t info_{};
};

// The two topics of one service on a node.
struct ServiceTopics
{
  ServiceTopics(
    Node & node, const std::string & service, const rosidl_message_type_support_t * request_type,
    const rosidl_message_type_support_t * response_type);

  Entity request;
  Entity reply;
};

class Client
{
public:
  Client(
    Node & node, const std::string & service, const rosidl_message_type_support_t * request_type,
    const rosidl_message_type_support_t * response_type);

  velmora_mw_status_t call(const void * request, void * response, uint32_t timeout_ms);

private:
  ServiceTopics topics_;
  Entity writer_;
  Entity reader_;
  Entity waitset_;
  uint64_t writer_id_ = 0;
  int64_t last_sequence_ = 0;
};

class Server
{
public:
  Server(
    Node & node, const std::string & service, const rosidl_message_type_support_t * request_type,
    const rosidl_message_type_support_t * response_type);

  velmora_mw_status_t take_request(
    void * request, velmora_mw_request_id_t * id,
    uint32_t timeout_ms);
  velmora_mw_status_t send_reply(const velmora_mw_request_id_t * id, const void * response);

private:
  bool hears_client(uint64_t writer_id);

  ServiceTopics topics_;
  Entity reader_;
  Entity writer_;
  Entity waitset_;
};

// The DDS type name ROS 2 gives a message: "velmora::srv::dds_::GetVisualTopics_Request_".
std::string dds_type_name(const introspection_cdr::MessageType & type);

// The topic `name` of a type of ours over `type` (see sertype.hpp), named as ROS 2 names it;
// throws on Cyclone's refusal.
Entity make_topic(
  const Node & node, const std::string & name, const introspection_cdr::MessageType & type,
  bool with_header, const dds_qos_t * qos);

}  // namespace velmora::cyclonedds

#endif  // MIDDLEWARE__CYCLONEDDS__SERVICE_HPP_
