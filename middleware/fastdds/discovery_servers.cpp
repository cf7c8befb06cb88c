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

#include "discovery_servers.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "failure.hpp"

namespace velmora_fastdds
{

namespace
{

constexpr const char * variable = "ROS_DISCOVERY_SERVER";
// Server ids become one octet of the server's GUID prefix.
constexpr size_t max_entries = 256;

std::string trimmed(const std::string & text)
{
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) {
    return std::string();
  }
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::vector<std::string> entries_of(const std::string & value)
{
  std::vector<std::string> entries;
  size_t start = 0;
  for (size_t end = value.find(';'); end != std::string::npos; end = value.find(';', start)) {
    entries.push_back(trimmed(value.substr(start, end - start)));
    start = end + 1;
  }
  entries.push_back(trimmed(value.substr(start)));
  return entries;
}

[[noreturn]] void reject(size_t id, const std::string & entry, const std::string & reason)
{
  throw Failure(
          VELMORA_MW_INVALID_ARGUMENT,
          std::string(variable) + ": server " + std::to_string(id) + " (\"" + entry + "\"): " +
          reason + "; expected ADDRESS:PORT entries separated by ';'");
}

std::string checked_address(size_t id, const std::string & entry, const std::string & text)
{
  in_addr address{};
  if (inet_pton(AF_INET, text.c_str(), &address) != 1) {
    reject(id, entry, "\"" + text + "\" is not an IPv4 address");
  }
  // The wildcard names no host, and a group or broadcast address would mean multicast.
  const uint32_t host_order = ntohl(address.s_addr);
  if (host_order == INADDR_ANY || IN_MULTICAST(host_order) || host_order >= 0xF0000000u) {
    reject(id, entry, "\"" + text + "\" is not a unicast address");
  }
  return text;
}

uint16_t checked_port(size_t id, const std::string & entry, const std::string & text)
{
  const bool digits = !text.empty() && text.size() <= 5 &&
    std::all_of(text.begin(), text.end(), [](char c) {return c >= '0' && c <= '9';});
  const uint64_t port = digits ? std::strtoul(text.c_str(), nullptr, 10) : 0;
  if (port == 0 || port > 65535) {
    reject(id, entry, "port \"" + text + "\" is not a number from 1 to 65535");
  }
  return static_cast<uint16_t>(port);
}

DiscoveryServer parse_entry(size_t id, const std::string & entry)
{
  const auto colon = entry.find(':');
  if (colon != std::string::npos && entry.find(':', colon + 1) != std::string::npos) {
    reject(id, entry, "only IPv4 addresses are supported");
  }
  DiscoveryServer server{static_cast<uint8_t>(id),
    checked_address(id, entry, entry.substr(0, colon)), default_discovery_server_port};
  if (colon != std::string::npos) {
    server.port = checked_port(id, entry, entry.substr(colon + 1));
  }
  return server;
}

}  // namespace

bool DiscoveryServer::operator==(const DiscoveryServer & other) const
{
  return id == other.id && address == other.address && port == other.port;
}

std::vector<DiscoveryServer> parse_discovery_servers(const char * value)
{
  std::vector<DiscoveryServer> servers;
  const std::string text = value == nullptr ? std::string() : value;
  if (trimmed(text).empty()) {
    return servers;
  }
  const std::vector<std::string> entries = entries_of(text);
  if (entries.size() > max_entries) {
    throw Failure(
            VELMORA_MW_INVALID_ARGUMENT,
            std::string(variable) + ": more than " + std::to_string(max_entries) + " entries");
  }
  for (size_t id = 0; id < entries.size(); ++id) {
    if (!entries[id].empty()) {
      servers.push_back(parse_entry(id, entries[id]));
    }
  }
  if (servers.empty()) {
    throw Failure(
            VELMORA_MW_INVALID_ARGUMENT, std::string(
              variable) + ": \"" + text + "\" names no server");
  }
  return servers;
}

}  // namespace velmora_fastdds
