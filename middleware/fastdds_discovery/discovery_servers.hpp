#ifndef VELMORA_FASTDDS__DISCOVERY_SERVERS_HPP_
#define VELMORA_FASTDDS__DISCOVERY_SERVERS_HPP_

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "fastdds/dds/domain/qos/DomainParticipantQos.hpp"

namespace velmora_fastdds
{

using Ipv4Address = std::array<uint8_t, 4>;

// One entry of ROS_DISCOVERY_SERVER: its position in the list is the server's id, from
// which Fast DDS's servers (fast-discovery-server -i ID) take their GUID prefix.
struct DiscoveryServer
{
  uint8_t id;
  Ipv4Address address;
  uint16_t port;

  bool operator==(const DiscoveryServer & other) const;
};

constexpr uint16_t default_discovery_server_port = 11811;

// Reads "ADDRESS[:PORT];ADDRESS[:PORT];..." as ROS 2 nodes on Fast DDS do: an empty entry
// keeps its position, a missing port is 11811, spaces around an entry are ignored. Only
// IPv4 literals: names would need a resolver. An empty value names no server (discovery
// stays peer to peer). Anything else that is not such a list throws std::invalid_argument
// whose text names the variable, the entry and what is wrong with it.
std::vector<DiscoveryServer> parse_discovery_servers(const std::string & value);

// The servers that ROS_DISCOVERY_SERVER names in this process's environment.
std::vector<DiscoveryServer> discovery_servers_from_environment();

// The address of this host's interface that the kernel's routes use towards `peer`; throws
// std::runtime_error when no route reaches it. No packet is sent.
Ipv4Address local_address_towards(const Ipv4Address & peer);

enum class DiscoveryRole
{
  // Learns only the endpoints that match its own: enough for a service client.
  client,
  // Learns every endpoint the servers know: what a node that lists writers needs.
  super_client,
};

// Makes `qos` a Discovery Server client of `servers` (not empty) over UDPv4 alone: its
// metatraffic and user data locators are unicast on the interfaces that reach the servers,
// with ports from the domain's standard mapping, and no multicast locator at all, so no
// multicast group is joined. Throws std::runtime_error when a server is unreachable.
void become_discovery_client(
  eprosima::fastdds::dds::DomainParticipantQos & qos,
  const std::vector<DiscoveryServer> & servers, DiscoveryRole role);

}  // namespace velmora_fastdds

#endif  // VELMORA_FASTDDS__DISCOVERY_SERVERS_HPP_
