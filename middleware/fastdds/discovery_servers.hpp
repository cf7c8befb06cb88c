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

#ifndef MIDDLEWARE__FASTDDS__DISCOVERY_SERVERS_HPP_
#define MIDDLEWARE__FASTDDS__DISCOVERY_SERVERS_HPP_

#include <cstdint>
#include <string>
#include <vector>

namespace velmora_fastdds
{

// One entry of ROS_DISCOVERY_SERVER: its position in the list is the server's id, from
// which Fast DDS's servers (fast-discovery-server -i ID) take their GUID prefix.
struct DiscoveryServer
{
  uint8_t id;
  std::string address;
  uint16_t port;

  bool operator==(const DiscoveryServer & other) const;
};

constexpr uint16_t default_discovery_server_port = 11811;

// Reads "ADDRESS[:PORT];ADDRESS[:PORT];..." as ROS 2 nodes on Fast DDS do: an empty entry
// keeps its position, a missing port is 11811, spaces around an entry are ignored. Only
// IPv4 literals: names would need a resolver. Null or empty names no server (discovery
// without servers). Anything else that is not such a list throws Failure(INVALID_ARGUMENT)
// whose text names the variable, the entry and what is wrong with it.
std::vector<DiscoveryServer> parse_discovery_servers(const char * value);

}  // namespace velmora_fastdds

#endif  // MIDDLEWARE__FASTDDS__DISCOVERY_SERVERS_HPP_
