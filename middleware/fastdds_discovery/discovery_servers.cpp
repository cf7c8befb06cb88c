/*
 * Turns a semicolon-separated list of discovery servers into checked records, and rewrites a
 * participant's QoS so that it discovers through those servers over UDPv4 unicast alone. The text
 * is split and validated first, with std::invalid_argument naming the offending entry; the records
 * then supply the GUID prefixes, the server locators and, through a kernel route lookup, the local
 * interfaces to listen on. Nothing is kept between calls. Addresses stay in network byte order
 * throughout, first octet at index 0.
 */
#include "discovery_servers.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "fastdds/rtps/attributes/ServerAttributes.h"
#include "fastdds/rtps/transport/UDPv4TransportDescriptor.h"
#include "fastrtps/utils/IPLocator.h"

namespace velmora_fastdds
{

namespace rtps = eprosima::fastrtps::rtps;

namespace
{

constexpr const char * variable = "ROS_DISCOVERY_SERVER";
// Server ids become one octet of the server's GUID prefix.
constexpr size_t max_entries = 256;

std::string trimmed(const std::string & text)
{
  // Only spaces and tabs count as blank; any other whitespace stays and makes the entry fail to
  // parse.
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) {
    return std::string();
  }
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Keeps empty parts, since an entry's position becomes its server id: "a;;b" gives "a", "" and
// "b", so b stays at index 2.
std::vector<std::string> split(const std::string & value, char separator)
{
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t end = value.find(separator); end != std::string::npos;
    end = value.find(separator, start))
  {
    parts.push_back(value.substr(start, end - start));
    start = end + 1;
  }
  parts.push_back(value.substr(start));
  return parts;
}

// Callers rely on this not returning: they go on to use the parsed value without a further check.
[[noreturn]] void reject(size_t id, const std::string & entry, const std::string & reason)
{
  throw std::invalid_argument(
    std::string(variable) + ": server " + std::to_string(id) + " (\"" + entry + "\"): " +
    reason + "; expected ADDRESS:PORT entries separated by ';'");
}

Ipv4Address parse_address(size_t id, const std::string & entry, const std::string & text)
{
  in_addr parsed{};
  if (inet_pton(AF_INET, text.c_str(), &parsed) != 1) {
    reject(id, entry, "\"" + text + "\" is not an IPv4 address");
  }
  Ipv4Address address;
  std::memcpy(address.data(), &parsed.s_addr, address.size());
  // The wildcard names no host, and a group address would mean multicast.
  if (address == Ipv4Address{} || (address[0] & 0xF0) == 0xE0 || address[0] == 255) {
    reject(id, entry, "\"" + text + "\" is not a unicast address");
  }
  return address;
}

uint16_t parse_port(size_t id, const std::string & entry, const std::string & text)
{
  // Checking digits first refuses the signs and leading blanks that strtoul accepts, and five
  // characters cannot overflow it. Bad text becomes 0 and fails the range test below, as does
  // "70000".
  const bool digits = !text.empty() && text.size() <= 5 &&
    std::all_of(text.begin(), text.end(), [](char c) {return c >= '0' && c <= '9';});
  const unsigned long port = digits ? std::strtoul(text.c_str(), nullptr, 10) : 0;
  if (port == 0 || port > 65535) {
    reject(id, entry, "port \"" + text + "\" is not a number from 1 to 65535");
  }
  return static_cast<uint16_t>(port);
}

DiscoveryServer parse_entry(size_t id, const std::string & entry)
{
  const auto colon = entry.find(':');
  // A second colon means the text cannot be ADDRESS:PORT; an IPv6 address such as "::1" ends here.
  if (colon != std::string::npos && entry.find(':', colon + 1) != std::string::npos) {
    reject(id, entry, "only IPv4 addresses are supported");
  }
  const std::string address = entry.substr(0, colon);
  DiscoveryServer server{static_cast<uint8_t>(id), parse_address(id, entry, address),
    default_discovery_server_port};
  if (colon != std::string::npos) {
    server.port = parse_port(id, entry, entry.substr(colon + 1));
  }
  return server;
}

// Owns one descriptor, so that it is closed on the throwing paths too; copying is deleted because
// two owners would close it twice. fd is negative when the socket could not be opened.
struct UdpSocket
{
  UdpSocket()
  : fd(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)) {}
  UdpSocket(const UdpSocket &) = delete;
  UdpSocket & operator=(const UdpSocket &) = delete;
  ~UdpSocket()
  {
    if (fd >= 0) {
      ::close(fd);
    }
  }
  const int fd;
};

std::string dotted(const Ipv4Address & address)
{
  return std::to_string(address[0]) + "." + std::to_string(address[1]) + "." +
         std::to_string(address[2]) + "." + std::to_string(address[3]);
}

rtps::Locator_t udp_locator(const Ipv4Address & address, uint16_t port)
{
  rtps::Locator_t locator;
  locator.kind = LOCATOR_KIND_UDPv4;
  rtps::IPLocator::setIPv4(locator, address[0], address[1], address[2], address[3]);
  // Port 0 lets Fast DDS take the domain's well-known port for this participant.
  locator.port = port;
  return locator;
}

}  // namespace

bool DiscoveryServer::operator==(const DiscoveryServer & other) const
{
  return id == other.id && address == other.address && port == other.port;
}

std::vector<DiscoveryServer> parse_discovery_servers(const std::string & value)
{
  std::vector<DiscoveryServer> servers;
  if (trimmed(value).empty()) {
    return servers;
  }
  const std::vector<std::string> entries = split(value, ';');
  // Blank entries count as well, which keeps the last index at 255 and the cast to uint8_t in
  // parse_entry lossless.
  if (entries.size() > max_entries) {
    throw std::invalid_argument(
      std::string(variable) + ": more than " + std::to_string(max_entries) + " entries");
  }
  for (size_t id = 0; id < entries.size(); ++id) {
    const std::string entry = trimmed(entries[id]);
    if (!entry.empty()) {
      servers.push_back(parse_entry(id, entry));
    }
  }
  if (servers.empty()) {
    throw std::invalid_argument(std::string(variable) + ": \"" + value + "\" names no server");
  }
  return servers;
}

std::vector<DiscoveryServer> discovery_servers_from_environment()
{
  const char * value = std::getenv(variable);
  // An unset variable is treated like a blank one.
  return parse_discovery_servers(value == nullptr ? "" : value);
}

Ipv4Address local_address_towards(const Ipv4Address & peer)
{
  const UdpSocket udp;
  if (udp.fd < 0) {
    throw std::runtime_error(std::string("no UDP socket: ") + std::strerror(errno));
  }
  sockaddr_in remote{};
  remote.sin_family = AF_INET;
  remote.sin_port = htons(default_discovery_server_port);
  std::memcpy(&remote.sin_addr.s_addr, peer.data(), peer.size());
  // Connecting a datagram socket only picks the route and the source address.
  sockaddr_in local{};
  socklen_t length = sizeof(local);
  if (::connect(udp.fd, reinterpret_cast<const sockaddr *>(&remote), sizeof(remote)) != 0 ||
    ::getsockname(udp.fd, reinterpret_cast<sockaddr *>(&local), &length) != 0)
  {
    throw std::runtime_error(
      "no route to discovery server " + dotted(peer) + ": " + std::strerror(errno));
  }
  Ipv4Address address;
  std::memcpy(address.data(), &local.sin_addr.s_addr, address.size());
  return address;
}

// Expects at least one server: with none the interface whitelist stays empty, which Fast DDS takes
// as every interface.
void become_discovery_client(
  eprosima::fastdds::dds::DomainParticipantQos & qos,
  const std::vector<DiscoveryServer> & servers, DiscoveryRole role)
{
  auto & builtin = qos.wire_protocol().builtin;
  builtin.discovery_config.discoveryProtocol = role == DiscoveryRole::super_client ?
    rtps::DiscoveryProtocol_t::SUPER_CLIENT : rtps::DiscoveryProtocol_t::CLIENT;
  builtin.discovery_config.m_DiscoveryServers.clear();
  std::vector<Ipv4Address> locals;
  for (const DiscoveryServer & server : servers) {
    rtps::RemoteServerAttributes remote;
    // A client recognises a server by this prefix, so the id must be the one the server runs with.
    rtps::get_server_client_default_guidPrefix(server.id, remote.guidPrefix);
    remote.metatrafficUnicastLocatorList.push_back(udp_locator(server.address, server.port));
    builtin.discovery_config.m_DiscoveryServers.push_back(remote);
    const Ipv4Address local = local_address_towards(server.address);
    // Servers reached through the same interface share one local address, which must be listed
    // only once.
    if (std::find(locals.begin(), locals.end(), local) == locals.end()) {
      locals.push_back(local);
    }
  }

  // Explicit unicast locators and empty multicast lists: Fast DDS then joins no group.
  auto udp = std::make_shared<eprosima::fastdds::rtps::UDPv4TransportDescriptor>();
  builtin.metatrafficUnicastLocatorList.clear();
  builtin.metatrafficMulticastLocatorList.clear();
  builtin.initialPeersList.clear();
  qos.wire_protocol().default_unicast_locator_list.clear();
  qos.wire_protocol().default_multicast_locator_list.clear();
  for (const Ipv4Address & local : locals) {
    builtin.metatrafficUnicastLocatorList.push_back(udp_locator(local, 0));
    // The metatraffic list above carries discovery; this one carries user data.
    qos.wire_protocol().default_unicast_locator_list.push_back(udp_locator(local, 0));
    udp->interfaceWhiteList.push_back(dotted(local));
  }
  qos.transport().use_builtin_transports = false;
  // Replaces transports already in the QoS, which would not be bound by this whitelist.
  qos.transport().user_transports.assign(1, udp);
}

}  // namespace velmora_fastdds
