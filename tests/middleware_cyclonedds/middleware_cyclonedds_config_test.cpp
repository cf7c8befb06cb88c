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

// Cyclone DDS's configuration for each transport: the interface, the discovery peers, and
// multicast only when asked for; and Cyclone takes each configuration for a domain.

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "config.hpp"
#include "dds/dds.h"
#include "own_network.hpp"

namespace
{

struct Transport
{
  const char * description;
  velmora_mw_transport_t transport;
  std::vector<const char *> peers;
  int multicast;
  // The <General> and <Peers> parts the configuration holds ("" for no <Peers>).
  std::string general;
  std::string peers_element;
};

void PrintTo(const Transport & row, std::ostream * out) {*out << row.description;}

velmora_mw_options_t options_of(const Transport & row)
{
  velmora_mw_options_t options{};
  options.domain = 19;
  options.transport = row.transport;
  options.peers = row.peers.data();
  options.peer_count = row.peers.size();
  options.multicast = row.multicast;
  return options;
}

class CycloneTransport : public testing::TestWithParam<Transport> {};

TEST_P(CycloneTransport, ConfiguresInterfacePeersAndMulticast)
{
  const std::string config = velmora::cyclonedds::domain_config(options_of(GetParam()));
  EXPECT_NE(config.find(GetParam().general), std::string::npos) << config;
  if (GetParam().peers_element.empty()) {
    EXPECT_EQ(config.find("<Peers>"), std::string::npos) << config;
  } else {
    EXPECT_NE(config.find(GetParam().peers_element), std::string::npos) << config;
  }
}

// Only a loopback interface in the test's own namespace: nothing reaches another host.
TEST_P(CycloneTransport, CycloneTakesTheConfigurationForADomain)
{
  if (!enter_own_network()) {
    GTEST_SKIP() << "no network namespace of our own here";
  }
  const velmora_mw_options_t options = options_of(GetParam());
  const dds_entity_t domain =
    dds_create_domain(options.domain, velmora::cyclonedds::domain_config(options).c_str());
  EXPECT_GT(domain, 0) << dds_strretcode(domain);
  dds_delete(domain);
}

INSTANTIATE_TEST_SUITE_P(
  Table, CycloneTransport, testing::Values(
    Transport{"shared_memory_is_loopback", VELMORA_MW_SHARED_MEMORY, {}, 0,
      "<General><Interfaces><NetworkInterface name=\"lo\"/></Interfaces>"
      "<AllowMulticast>false</AllowMulticast></General>",
      "<Peers><Peer Address=\"127.0.0.1\"/></Peers>"},
    Transport{"udp_with_a_peer", VELMORA_MW_UDP, {"127.0.0.1"}, 0,
      "<General><Interfaces><NetworkInterface address=\"127.0.0.1\"/></Interfaces>"
      "<AllowMulticast>false</AllowMulticast></General>",
      "<Peers><Peer Address=\"127.0.0.1\"/></Peers>"},
    Transport{"multicast_with_a_peer", VELMORA_MW_UDP, {"127.0.0.1"}, 1,
      "<General><Interfaces><NetworkInterface address=\"127.0.0.1\"/></Interfaces>"
      "<AllowMulticast>true</AllowMulticast></General>",
      "<Peers><Peer Address=\"127.0.0.1\"/></Peers>"},
    // Cyclone's own choice of interface, discovery through the group.
    Transport{"multicast_without_peers", VELMORA_MW_UDP, {}, 1,
      "<General><AllowMulticast>true</AllowMulticast></General>", ""}),
  [](const testing::TestParamInfo<Transport> & info) {return info.param.description;});

TEST(CycloneTransport, MulticastOverSharedMemoryIsRefused)
{
  velmora_mw_options_t options{};
  options.transport = VELMORA_MW_SHARED_MEMORY;
  options.multicast = 1;
  EXPECT_THROW(velmora::cyclonedds::domain_config(options), std::invalid_argument);
}

}  // namespace
