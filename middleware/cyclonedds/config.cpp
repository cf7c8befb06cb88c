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

#include "config.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <vector>

namespace velmora::cyclonedds
{

namespace
{

in_addr ipv4_address(const char * text)
{
  in_addr address{};
  if (text == nullptr || inet_pton(AF_INET, text, &address) != 1) {
    throw std::invalid_argument(std::string("not an IPv4 address: ") + (text ? text : "(null)"));
  }
  return address;
}

std::string text_of(const in_addr & address)
{
  char text[INET_ADDRSTRLEN] = {};
  inet_ntop(AF_INET, &address, text, sizeof(text));
  return text;
}

// The local address the kernel would send from to reach `peer`; connecting a datagram
// socket sends nothing.
std::string local_address_towards(const in_addr & peer)
{
  const int sock = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  sockaddr_in remote{};
  remote.sin_family = AF_INET;
  remote.sin_port = htons(7400);
  remote.sin_addr = peer;
  sockaddr_in local{};
  socklen_t length = sizeof(local);
  const bool found = sock >= 0 &&
    connect(sock, reinterpret_cast<const sockaddr *>(&remote), sizeof(remote)) == 0 &&
    getsockname(sock, reinterpret_cast<sockaddr *>(&local), &length) == 0;
  if (sock >= 0) {
    close(sock);
  }
  if (!found) {
    throw std::invalid_argument("no route to peer " + text_of(peer));
  }
  return text_of(local.sin_addr);
}

}  // namespace

std::string domain_config(const velmora_mw_options_t & options)
{
  if (options.multicast && options.transport != VELMORA_MW_UDP) {
    throw std::invalid_argument("multicast needs the UDP transport");
  }
  std::vector<in_addr> peers;
  if (options.transport == VELMORA_MW_UDP) {
    for (size_t i = 0; i < options.peer_count; ++i) {
      peers.push_back(ipv4_address(options.peers[i]));
    }
  }
  std::string interface = "<NetworkInterface name=\"lo\"/>";
  std::string peer_list = "<Peer Address=\"127.0.0.1\"/>";
  if (options.multicast && peers.empty()) {
    // Left to Cyclone: the interface it picks, discovery through the group alone.
    interface.clear();
    peer_list.clear();
  } else if (!peers.empty()) {
    const std::string local = local_address_towards(peers.front());
    interface = "<NetworkInterface address=\"" + local + "\"/>";
    // The interface is a peer too: participants of this host on it find each other.
    peer_list = "<Peer Address=\"" + local + "\"/>";
    for (const in_addr & peer : peers) {
      if (text_of(peer) != local) {
        peer_list += "<Peer Address=\"" + text_of(peer) + "\"/>";
      }
    }
  }
  const std::string interfaces = interface.empty() ? "" :
    "<Interfaces>" + interface + "</Interfaces>";
  const std::string peers_element = peer_list.empty() ? "" : "<Peers>" + peer_list + "</Peers>";
  return "<CycloneDDS><Domain Id=\"any\">"
         "<General>" + interfaces +
         "<AllowMulticast>" + (options.multicast ? "true" : "false") + "</AllowMulticast>"
         "</General>"
         "<Discovery><ParticipantIndex>auto</ParticipantIndex>"
         "<MaxAutoParticipantIndex>32</MaxAutoParticipantIndex>" + peers_element +
         "</Discovery></Domain></CycloneDDS>";
}

}  // namespace velmora::cyclonedds
