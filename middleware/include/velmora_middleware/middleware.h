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

/* A middleware-neutral service node: one participant on a DDS domain, service clients and
 * servers over the CDR callbacks behind rosidl type support handles, and the writers that
 * discovery reports. Programs call these functions; each middleware implementation
 * (libvelmora_middleware_<name>.so, see implementation.h) is chosen when the node is made.
 *
 * Records belong to the caller: the middleware writes requests and responses from them and
 * reads received ones into them, through what the handle's func gives: Fast DDS the
 * callbacks table for "rosidl_typesupport_fastrtps_c" or "rosidl_typesupport_fastrtps_cpp",
 * Cyclone DDS the tables for "rosidl_typesupport_introspection_c" or
 * "rosidl_typesupport_introspection_cpp". A handle of a dispatcher (rosidl_typesupport_c,
 * rosidl_typesupport_cpp) serves both.
 *
 * Every function that can fail returns a status; pointers given out are null on failure.
 * One node and what it made may be used from several threads, one call per object at a time.
 */
#ifndef VELMORA_MIDDLEWARE__MIDDLEWARE_H_
#define VELMORA_MIDDLEWARE__MIDDLEWARE_H_

#include <stddef.h>
#include <stdint.h>

#include "rosidl_runtime_c/message_type_support_struct.h"

#ifdef __cplusplus
extern "C" {
#endif

#define VELMORA_MW_PUBLIC __attribute__((visibility("default")))

typedef enum velmora_mw_status
{
  VELMORA_MW_OK = 0,
  /* Nothing came within the time asked for (no server, no request). */
  VELMORA_MW_TIMEOUT = 1,
  /* Bad options, an unknown middleware, a handle without the type support it needs. */
  VELMORA_MW_INVALID_ARGUMENT = 2,
  /* The middleware refused an entity, or a sample could not be written or read. */
  VELMORA_MW_ERROR = 3
} velmora_mw_status_t;

typedef enum velmora_mw_transport
{
  /* This machine only; no IP socket is opened. Cyclone DDS, without shared memory here,
   * uses UDP on the loopback interface instead. */
  VELMORA_MW_SHARED_MEMORY = 0,
  /* UDPv4 unicast to and from the interface that reaches the peers (127.0.0.1 without
   * peers); multicast only when the options ask for it. */
  VELMORA_MW_UDP = 1
} velmora_mw_transport_t;

typedef struct velmora_mw_options
{
  uint32_t domain;                  /* DDS domain id, 0 to 232 */
  velmora_mw_transport_t transport;
  const char * const * peers;       /* IPv4 addresses of unicast discovery peers (UDP) */
  size_t peer_count;
  const char * name;                /* participant name; null for the middleware's own */
  /* Discovery Servers as ROS_DISCOVERY_SERVER names them ("ADDRESS:PORT;..."; an entry's
   * position is the server's id); null or empty: discovery without servers. With servers,
   * the node discovers through them alone, over UDP unicast, whatever `transport` says;
   * a malformed list makes node creation fail with INVALID_ARGUMENT. */
  const char * discovery_servers;
  /* Set for a node that lists writers (velmora_mw_node_visit_writers): behind a
   * Discovery Server it must learn every endpoint, not only those that match its own. */
  int lists_writers;
  /* Set to discover through the DDS multicast group (239.255.0.1) too, as ROS 2 nodes do
   * by default: with peers on their interfaces, without peers on the interfaces the
   * middleware picks by itself. UDP only: with shared memory node creation fails with
   * INVALID_ARGUMENT; Discovery Servers take its place. Unset, no multicast group is
   * joined or sent to. */
  int multicast;
} velmora_mw_options_t;

/* Room for any middleware's identification of a received request. */
typedef struct velmora_mw_request_id
{
  uint8_t octets[64];
} velmora_mw_request_id_t;

typedef struct velmora_mw_node velmora_mw_node_t;
typedef struct velmora_mw_client velmora_mw_client_t;
typedef struct velmora_mw_server velmora_mw_server_t;

/* Defaults as ROS 2 tools take them: the domain from ROS_DOMAIN_ID (else 0), the transport
 * from VELMORA_TRANSPORT ("shm" or "udp", else shared memory), the Discovery Servers from
 * ROS_DISCOVERY_SERVER (else none), no peers, no name, not listing writers, no multicast.
 * INVALID_ARGUMENT when a variable holds something else; the options are filled anyway. */
VELMORA_MW_PUBLIC velmora_mw_status_t velmora_mw_options_from_environment(
  velmora_mw_options_t * options);

/* The middleware that `name` names ("fastdds", "cyclonedds"); for null, the one that
 * RMW_IMPLEMENTATION names (rmw_fastrtps_cpp, rmw_cyclonedds_cpp, or a short name), else
 * "fastdds". Gives a static text, or null for a name no implementation has. */
VELMORA_MW_PUBLIC const char * velmora_mw_choose(const char * name);

/* A participant on options->domain through the middleware velmora_mw_choose(middleware). */
VELMORA_MW_PUBLIC velmora_mw_status_t velmora_mw_node_create(
  const char * middleware, const velmora_mw_options_t * options, velmora_mw_node_t ** node);
/* Destroy a node's clients and servers before the node; null is harmless. */
VELMORA_MW_PUBLIC void velmora_mw_node_destroy(velmora_mw_node_t * node);
VELMORA_MW_PUBLIC const char * velmora_mw_node_middleware(const velmora_mw_node_t * node);

/* Called once per writer of another participant that discovery knows: DDS topic name
 * ("rt/camera/depth/image_raw") and DDS type name ("sensor_msgs::msg::dds_::Image_"). */
typedef void (* velmora_mw_writer_visitor_t)(
  void * context, const char * topic_name, const char * type_name);

/* Visits the writers known now; *changes (may be null) counts every writer that appeared
 * or went away since the node was made, so that a caller sees when discovery settles. */
VELMORA_MW_PUBLIC velmora_mw_status_t velmora_mw_node_visit_writers(
  velmora_mw_node_t * node, velmora_mw_writer_visitor_t visitor, void * context,
  uint64_t * changes);

/* A client of `service` ("get_visual_topics") with the handles of its two messages. */
VELMORA_MW_PUBLIC velmora_mw_status_t velmora_mw_client_create(
  velmora_mw_node_t * node, const char * service,
  const rosidl_message_type_support_t * request_type,
  const rosidl_message_type_support_t * response_type, velmora_mw_client_t ** client);
VELMORA_MW_PUBLIC void velmora_mw_client_destroy(velmora_mw_client_t * client);

/* Sends `request` and reads the reply to it into `response`, within timeout_ms: waits for a
 * server, repeats an unanswered request every few seconds. TIMEOUT when no server
 * answered; `response` is then as it was. */
VELMORA_MW_PUBLIC velmora_mw_status_t velmora_mw_client_call(
  velmora_mw_client_t * client, const void * request, void * response, uint32_t timeout_ms);

/* A server of `service`. */
VELMORA_MW_PUBLIC velmora_mw_status_t velmora_mw_server_create(
  velmora_mw_node_t * node, const char * service,
  const rosidl_message_type_support_t * request_type,
  const rosidl_message_type_support_t * response_type, velmora_mw_server_t ** server);
VELMORA_MW_PUBLIC void velmora_mw_server_destroy(velmora_mw_server_t * server);

/* Reads the next request into `request` within timeout_ms; TIMEOUT when none came. */
VELMORA_MW_PUBLIC velmora_mw_status_t velmora_mw_server_take_request(
  velmora_mw_server_t * server, void * request, velmora_mw_request_id_t * id,
  uint32_t timeout_ms);

/* Sends `response` to the client whose request `id` identifies, after a bounded wait for
 * that client's reply reader; TIMEOUT when it never appeared (the client went away). */
VELMORA_MW_PUBLIC velmora_mw_status_t velmora_mw_server_send_reply(
  velmora_mw_server_t * server, const velmora_mw_request_id_t * id, const void * response);

/* A fixed English text for a status. */
VELMORA_MW_PUBLIC const char * velmora_mw_status_text(velmora_mw_status_t status);

#ifdef __cplusplus
}
#endif

#endif  // VELMORA_MIDDLEWARE__MIDDLEWARE_H_
