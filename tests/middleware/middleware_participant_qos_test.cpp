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

// The Fast DDS participant settings each transport asks for, read from the QoS alone: where
// it listens and announces, and that multicast appears only when asked for.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "failure.hpp"
#include "fastdds/rtps/transport/UDPv4TransportDescriptor.h"
#include "fastdds/rtps/transport/shared_mem/SharedMemTransportDescriptor.h"
#include "fastrtps/utils/IPLocator.h"
#include "participant.hpp"

namespace
{

namespace rtps = eprosima::fastrtps::rtps;
using Addresses = std::vector<std::string>;

// "address:port" for each locator; port 0 leaves the well-known port to Fast DDS.
template<typename Locators>
Addresses addresses(const Locators & locators)
{
  Addresses found;
  for (const rtps::Locator_t & locator : locators) {
    found.push_back(rtps::IPLocator::toIPv4string(locator) + ":" + std::to_string(locator.port));
  }
  return found;
}

struct Transport
{
  const char * description;
  velmora_mw_transport_t transport;
  Addresses peers;
  int multicast;
  // UDP: the interface white list; shared memory: none.
  Addresses interfaces;
  Addresses metatraffic_unicast;
  Addresses metatraffic_multicast;
  Addresses initial_peers;
};

void PrintTo(const Transport & row, std::ostream * out) {*out << row.description;}

class ParticipantTransport : public testing::TestWithParam<Transport> {};

TEST_P(ParticipantTransport, ListensAndAnnouncesWhereAskedAndNowhereElse)
{
  const Transport & row = GetParam();
  std::vector<const char *> peers;
  for (const std::string & peer : row.peers) {
    peers.push_back(peer.c_str());
  }
  velmora_mw_options_t options{};
  options.transport = row.transport;
  options.peers = peers.data();
  options.peer_count = peers.size();
  options.multicast = row.multicast;

  const auto qos = velmora_fastdds::participant_qos(options);

  EXPECT_FALSE(qos.transport().use_builtin_transports);
  ASSERT_EQ(qos.transport().user_transports.size(), 1u);
  const auto & transport = qos.transport().user_transports.front();
  if (row.transport == VELMORA_MW_SHARED_MEMORY) {
    EXPECT_NE(
      std::dynamic_pointer_cast<eprosima::fastdds::rtps::SharedMemTransportDescriptor>(
        transport), nullptr);
  } else {
    const auto udp =
      std::dynamic_pointer_cast<eprosima::fastdds::rtps::UDPv4TransportDescriptor>(transport);
    ASSERT_NE(udp, nullptr);
    EXPECT_EQ(udp->interfaceWhiteList, row.interfaces);
  }
  const auto & builtin = qos.wire_protocol().builtin;
  EXPECT_EQ(addresses(builtin.metatrafficUnicastLocatorList), row.metatraffic_unicast);
  EXPECT_EQ(
    addresses(qos.wire_protocol().default_unicast_locator_list),
    row.metatraffic_unicast);
  EXPECT_EQ(addresses(builtin.metatrafficMulticastLocatorList), row.metatraffic_multicast);
  EXPECT_TRUE(qos.wire_protocol().default_multicast_locator_list.empty());
  EXPECT_EQ(addresses(builtin.initialPeersList), row.initial_peers);
}

INSTANTIATE_TEST_SUITE_P(
  Table, ParticipantTransport, testing::Values(
    Transport{"shared_memory", VELMORA_MW_SHARED_MEMORY, {}, 0, {}, {}, {}, {}},
    Transport{"udp_on_loopback", VELMORA_MW_UDP, {}, 0,
      {"127.0.0.1"}, {"127.0.0.1:0"}, {}, {"127.0.0.1:0"}},
    Transport{"udp_with_a_peer", VELMORA_MW_UDP, {"127.0.0.1"}, 0,
      {"127.0.0.1"}, {"127.0.0.1:0"}, {}, {"127.0.0.1:0"}},
    // The peer's interface, and the group on it too.
    Transport{"multicast_with_a_peer", VELMORA_MW_UDP, {"127.0.0.1"}, 1,
      {"127.0.0.1"}, {"127.0.0.1:0"}, {"239.255.0.1:0"}, {"127.0.0.1:0", "239.255.0.1:0"}},
    // Fast DDS's defaults: every interface, the group and unicast locators of its own.
    Transport{"multicast_without_peers", VELMORA_MW_UDP, {}, 1, {}, {}, {}, {}}),
  [](const testing::TestParamInfo<Transport> & info) {return info.param.description;});

TEST(ParticipantTransport, MulticastOverSharedMemoryIsRefused)
{
  velmora_mw_options_t options{};
  options.transport = VELMORA_MW_SHARED_MEMORY;
  options.multicast = 1;
  try {
    velmora_fastdds::participant_qos(options);
    FAIL() << "multicast accepted over shared memory";
  } catch (const velmora_fastdds::Failure & error) {
    EXPECT_EQ(error.status(), VELMORA_MW_INVALID_ARGUMENT);
  }
}

TEST(ParticipantTransport, DiscoveryServersTakeThePlaceOfMulticast)
{
  velmora_mw_options_t options{};
  options.transport = VELMORA_MW_UDP;
  options.multicast = 1;
  options.discovery_servers = "127.0.0.1:14520";
  const auto qos = velmora_fastdds::participant_qos(options);
  EXPECT_TRUE(qos.wire_protocol().builtin.metatrafficMulticastLocatorList.empty());
  EXPECT_EQ(addresses(qos.wire_protocol().builtin.initialPeersList), Addresses{});
}

}  // namespace
