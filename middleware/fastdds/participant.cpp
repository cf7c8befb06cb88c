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

#include "participant.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <memory>

#include "discovery_servers.hpp"
#include "failure.hpp"
#include "fastdds/rtps/attributes/ServerAttributes.h"
#include "fastdds/rtps/transport/UDPv4TransportDescriptor.h"
#include "fastdds/rtps/transport/shared_mem/SharedMemTransportDescriptor.h"
#include "fastrtps/utils/IPLocator.h"

namespace velmora_fastdds
{

namespace dds = eprosima::fastdds::dds;
using eprosima::fastrtps::rtps::IPLocator;
using eprosima::fastrtps::rtps::Locator_t;

namespace
{

// A peer is probed on the well-known ports of this many participants of its host.
constexpr uint32_t participants_per_peer = 32;

// The discovery group of every DDS implementation, which ROS 2 nodes meet through.
constexpr const char * multicast_group = "239.255.0.1";

Locator_t udp_locator(const std::string & address)
{
  Locator_t locator;
  // Port 0: Fast DDS gives each locator the well-known port of the participant.
  IPLocator::createLocator(LOCATOR_KIND_UDPv4, address, 0, locator);
  return locator;
}

in_addr ipv4_address(const std::string & text)
{
  in_addr address{};
  if (inet_pton(AF_INET, text.c_str(), &address) != 1) {
    throw Failure(VELMORA_MW_INVALID_ARGUMENT, "peer '" + text + "' is not an IPv4 address");
  }
  return address;
}

void use_shared_memory(dds::DomainParticipantQos & qos)
{
  qos.transport().user_transports.push_back(
    std::make_shared<eprosima::fastdds::rtps::SharedMemTransportDescriptor>());
}

// UDPv4 alone, sending and listening only on `interfaces`: explicit unicast locators
// for discovery and data, and no multicast locator, so Fast DDS joins no group.
void listen_on(dds::DomainParticipantQos & qos, const std::vector<std::string> & interfaces)
{
  auto udp = std::make_shared<eprosima::fastdds::rtps::UDPv4TransportDescriptor>();
  udp->interfaceWhiteList = interfaces;
  udp->maxInitialPeersRange = participants_per_peer;
  qos.transport().user_transports.push_back(udp);
  for (const std::string & local : interfaces) {
    qos.wire_protocol().builtin.metatrafficUnicastLocatorList.push_back(udp_locator(local));
    qos.wire_protocol().default_unicast_locator_list.push_back(udp_locator(local));
  }
}

void add_interface_towards(std::vector<std::string> & interfaces, const std::string & peer)
{
  const std::string local = local_address_towards(peer);
  if (std::find(interfaces.begin(), interfaces.end(), local) == interfaces.end()) {
    interfaces.push_back(local);
  }
}

// Multicast without peers is Fast DDS's own default: UDPv4 on every interface, no locator
// given, so it listens and announces on the group and unicast on every interface.
void use_default_udp(dds::DomainParticipantQos & qos)
{
  auto udp = std::make_shared<eprosima::fastdds::rtps::UDPv4TransportDescriptor>();
  udp->maxInitialPeersRange = participants_per_peer;
  qos.transport().user_transports.push_back(udp);
}

void use_udp(dds::DomainParticipantQos & qos, std::vector<std::string> peers, bool multicast)
{
  if (peers.empty()) {
    peers.push_back("127.0.0.1");
  }
  std::vector<std::string> interfaces;
  for (const std::string & peer : peers) {
    add_interface_towards(interfaces, peer);
  }
  // The interfaces are peers too: participants of this host on them find each other.
  for (const std::string & local : interfaces) {
    if (std::find(peers.begin(), peers.end(), local) == peers.end()) {
      peers.push_back(local);
    }
  }
  for (const std::string & peer : peers) {
    qos.wire_protocol().builtin.initialPeersList.push_back(udp_locator(peer));
  }
  listen_on(qos, interfaces);
  if (multicast) {
    // Port 0: the domain's well-known multicast port.
    auto & builtin = qos.wire_protocol().builtin;
    builtin.metatrafficMulticastLocatorList.push_back(udp_locator(multicast_group));
    builtin.initialPeersList.push_back(udp_locator(multicast_group));
  }
}

// A Discovery Server client knows no peers, only its servers, each by the GUID prefix that
// its id gives. A node that lists writers must hear of every endpoint: a plain client is
// told only about the endpoints that match its own.
void use_discovery_servers(
  dds::DomainParticipantQos & qos, const std::vector<DiscoveryServer> & servers,
  bool lists_writers)
{
  auto & discovery = qos.wire_protocol().builtin.discovery_config;
  discovery.discoveryProtocol = lists_writers ?
    eprosima::fastrtps::rtps::DiscoveryProtocol_t::SUPER_CLIENT :
    eprosima::fastrtps::rtps::DiscoveryProtocol_t::CLIENT;
  std::vector<std::string> interfaces;
  for (const DiscoveryServer & server : servers) {
    eprosima::fastdds::rtps::RemoteServerAttributes remote;
    eprosima::fastdds::rtps::get_server_client_default_guidPrefix(server.id, remote.guidPrefix);
    Locator_t locator = udp_locator(server.address);
    locator.port = server.port;
    remote.metatrafficUnicastLocatorList.push_back(locator);
    discovery.m_DiscoveryServers.push_back(remote);
    add_interface_towards(interfaces, server.address);
  }
  listen_on(qos, interfaces);
}

}  // namespace

std::string local_address_towards(const std::string & peer)
{
  sockaddr_in remote{};
  remote.sin_family = AF_INET;
  remote.sin_addr = ipv4_address(peer);
  remote.sin_port = htons(7400);
  sockaddr_in local{};
  socklen_t local_size = sizeof(local);
  // Connecting a datagram socket only asks the kernel for the route; nothing is sent.
  const int probe = socket(AF_INET, SOCK_DGRAM, 0);
  const bool routed = probe >= 0 &&
    connect(probe, reinterpret_cast<const sockaddr *>(&remote), sizeof(remote)) == 0 &&
    getsockname(probe, reinterpret_cast<sockaddr *>(&local), &local_size) == 0;
  if (probe >= 0) {
    close(probe);
  }
  char text[INET_ADDRSTRLEN] = "";
  if (!routed || inet_ntop(AF_INET, &local.sin_addr, text, sizeof(text)) == nullptr) {
    throw Failure(VELMORA_MW_INVALID_ARGUMENT, "no interface reaches peer " + peer);
  }
  return text;
}

dds::DomainParticipantQos participant_qos(const velmora_mw_options_t & options)
{
  dds::DomainParticipantQos qos = dds::PARTICIPANT_QOS_DEFAULT;
  if (options.name != nullptr) {
    qos.name(options.name);
  }
  qos.transport().use_builtin_transports = false;
  const std::vector<DiscoveryServer> servers = parse_discovery_servers(options.discovery_servers);
  if (!servers.empty()) {
    use_discovery_servers(qos, servers, options.lists_writers != 0);
  } else if (options.transport == VELMORA_MW_UDP && options.multicast && options.peer_count == 0) {
    use_default_udp(qos);
  } else if (options.transport == VELMORA_MW_UDP) {
    use_udp(
      qos, std::vector<std::string>(options.peers, options.peers + options.peer_count),
      options.multicast != 0);
  } else if (options.multicast) {
    throw Failure(VELMORA_MW_INVALID_ARGUMENT, "multicast needs the UDP transport");
  } else if (options.transport == VELMORA_MW_SHARED_MEMORY) {
    use_shared_memory(qos);
  } else {
    throw Failure(VELMORA_MW_INVALID_ARGUMENT, "unknown transport");
  }
  return qos;
}

}  // namespace velmora_fastdds
