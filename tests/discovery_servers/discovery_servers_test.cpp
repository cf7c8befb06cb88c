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

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "discovery_servers.hpp"
#include "failure.hpp"
#include "fastdds/rtps/attributes/ServerAttributes.h"
#include "fastdds/rtps/transport/UDPv4TransportDescriptor.h"
#include "fastrtps/utils/IPLocator.h"
#include "participant.hpp"

namespace
{

using velmora_fastdds::DiscoveryServer;
using velmora_fastdds::parse_discovery_servers;
namespace rtps = eprosima::fastrtps::rtps;

// Checks how a server list string turns into numbered servers, and how those servers shape a
// participant's QoS. Two tables drive parse_discovery_servers: one compares the parsed servers,
// the other the status and exact text of the Failure it throws. The other tests cover the highest
// id and, through participant_qos, the discovery protocol, locators and transport that follow from
// a list. No state is shared between tests, so they can run in any order.
struct Accepted
{
  const char * description;
  const char * value;
  std::vector<DiscoveryServer> servers;
};

class AcceptedValue : public testing::TestWithParam<Accepted> {};

TEST_P(AcceptedValue, GivesEachServerItsPositionAsId)
{
  EXPECT_EQ(parse_discovery_servers(GetParam().value), GetParam().servers);
}

// A value that is empty or only spaces yields no servers and no error, while ";;" is in the table
// of rejected values. An entry without a port gets 11811. The lambda at the end makes each
// description part of a test name, so descriptions must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
  Table, AcceptedValue, testing::Values(
    Accepted{"empty", "", {}},
    Accepted{"only_spaces", "  ", {}},
    Accepted{"one", "198.18.0.1:11811", {{0, "198.18.0.1", 11811}}},
    Accepted{"default_port", "127.0.0.1", {{0, "127.0.0.1", 11811}}},
    Accepted{"empty_first_entry_is_id_0", ";198.18.0.2:14520", {{1, "198.18.0.2", 14520}}},
    Accepted{"two_with_a_gap", "10.0.0.1:1;;10.0.0.3:65535",
      {{0, "10.0.0.1", 1}, {2, "10.0.0.3", 65535}}},
    Accepted{"trailing_separator", "10.0.0.1:7;", {{0, "10.0.0.1", 7}}},
    Accepted{"spaces_around_entries", " 10.0.0.1:7 ;\t10.0.0.2:8", {
        {0, "10.0.0.1", 7}, {1, "10.0.0.2", 8}}}),
  [](const testing::TestParamInfo<Accepted> & info) {return info.param.description;});

// The message is compared as a whole, so a change of wording in the parser has to be repeated in
// this table.
struct Rejected
{
  const char * description;
  const char * value;
  const char * message;
};

class RejectedValue : public testing::TestWithParam<Rejected> {};

TEST_P(RejectedValue, SaysWhichEntryIsWrongAndWhy)
{
  // A try block is used instead of EXPECT_THROW because both the status and the text of the caught
  // error are examined. An exception of another type leaves the test body, and GoogleTest reports
  // that as a failure.
  try {
    parse_discovery_servers(GetParam().value);
    FAIL() << "accepted " << GetParam().value;
  } catch (const velmora_fastdds::Failure & error) {
    EXPECT_EQ(error.status(), VELMORA_MW_INVALID_ARGUMENT);
    EXPECT_EQ(std::string(error.what()), GetParam().message);
  }
}

// The server number in a message is the position that would have been the id: ";1.2.3:80"
// complains about server 1, because the empty first entry is number 0. Ports are tested on both
// sides of the range, with 0 and 65536, and "+80" shows that a sign is refused even though the
// number would fit.
INSTANTIATE_TEST_SUITE_P(
  Table, RejectedValue, testing::Values(
    Rejected{"only_separators", ";;", "ROS_DISCOVERY_SERVER: \";;\" names no server"},
    Rejected{"name_not_address", "localhost:11811",
      "ROS_DISCOVERY_SERVER: server 0 (\"localhost:11811\"): \"localhost\" is not an IPv4 "
      "address; expected ADDRESS:PORT entries separated by ';'"},
    Rejected{"three_octets", ";1.2.3:80",
      "ROS_DISCOVERY_SERVER: server 1 (\"1.2.3:80\"): \"1.2.3\" is not an IPv4 address; "
      "expected ADDRESS:PORT entries separated by ';'"},
    Rejected{"octet_too_large", "1.2.3.256:80",
      "ROS_DISCOVERY_SERVER: server 0 (\"1.2.3.256:80\"): \"1.2.3.256\" is not an IPv4 "
      "address; expected ADDRESS:PORT entries separated by ';'"},
    Rejected{"no_address", ":11811",
      "ROS_DISCOVERY_SERVER: server 0 (\":11811\"): \"\" is not an IPv4 address; "
      "expected ADDRESS:PORT entries separated by ';'"},
    Rejected{"empty_port", "1.2.3.4:",
      "ROS_DISCOVERY_SERVER: server 0 (\"1.2.3.4:\"): port \"\" is not a number from 1 to "
      "65535; expected ADDRESS:PORT entries separated by ';'"},
    Rejected{"port_zero", "1.2.3.4:0",
      "ROS_DISCOVERY_SERVER: server 0 (\"1.2.3.4:0\"): port \"0\" is not a number from 1 to "
      "65535; expected ADDRESS:PORT entries separated by ';'"},
    Rejected{"port_too_large", "1.2.3.4:65536",
      "ROS_DISCOVERY_SERVER: server 0 (\"1.2.3.4:65536\"): port \"65536\" is not a number "
      "from 1 to 65535; expected ADDRESS:PORT entries separated by ';'"},
    Rejected{"port_not_digits", "1.2.3.4:+80",
      "ROS_DISCOVERY_SERVER: server 0 (\"1.2.3.4:+80\"): port \"+80\" is not a number from 1 "
      "to 65535; expected ADDRESS:PORT entries separated by ';'"},
    Rejected{"wildcard", "0.0.0.0:11811",
      "ROS_DISCOVERY_SERVER: server 0 (\"0.0.0.0:11811\"): \"0.0.0.0\" is not a unicast "
      "address; expected ADDRESS:PORT entries separated by ';'"},
    Rejected{"multicast_group", "239.255.0.1:7400",
      "ROS_DISCOVERY_SERVER: server 0 (\"239.255.0.1:7400\"): \"239.255.0.1\" is not a "
      "unicast address; expected ADDRESS:PORT entries separated by ';'"},
    Rejected{"ipv6", "[::1]:11811",
      "ROS_DISCOVERY_SERVER: server 0 (\"[::1]:11811\"): only IPv4 addresses are supported; "
      "expected ADDRESS:PORT entries separated by ';'"},
    Rejected{"bad_entry_after_good_one", "10.0.0.1:7;10.0.0.2:x",
      "ROS_DISCOVERY_SERVER: server 1 (\"10.0.0.2:x\"): port \"x\" is not a number from 1 to "
      "65535; expected ADDRESS:PORT entries separated by ';'"}),
  [](const testing::TestParamInfo<Rejected> & info) {return info.param.description;});

TEST(DiscoveryServers, IdsStopAtWhatAGuidPrefixOctetHolds)
{
  // With 255 separators in front, the address sits at position 255, the largest value of one
  // octet. One more separator moves it to 256, which must throw rather than wrap round to 0.
  const std::string gaps(255, ';');
  EXPECT_EQ(parse_discovery_servers((gaps + "10.0.0.1:7").c_str()).back().id, 255);
  EXPECT_THROW(parse_discovery_servers((gaps + ";10.0.0.1:7").c_str()), velmora_fastdds::Failure);
  // A null pointer, as from an unset variable, counts as no servers instead of an error.
  EXPECT_TRUE(parse_discovery_servers(nullptr).empty());
}

// Builds the locator that the QoS test expects, for comparison as a whole: kind, address and port
// must all agree.
rtps::Locator_t udp(const char * address, uint32_t port)
{
  rtps::Locator_t locator;
  locator.kind = LOCATOR_KIND_UDPv4;
  rtps::IPLocator::setIPv4(locator, address);
  locator.port = port;
  return locator;
}

velmora_mw_options_t options_with(const char * servers, int lists_writers)
{
  // The empty braces give the members not set below a defined value, so nothing indeterminate
  // reaches participant_qos.
  velmora_mw_options_t options{};
  options.transport = VELMORA_MW_SHARED_MEMORY;
  options.discovery_servers = servers;
  options.lists_writers = lists_writers;
  return options;
}

// The leading separator in the list makes the two servers ids 1 and 2, so an id taken from the
// index in the resulting list would show up as wrong prefixes.
TEST(DiscoveryServers, QosNamesEachServerByItsIdAndUsesUnicastOnTheWayThere)
{
  // Servers replace the shared-memory transport asked for: they are reached over UDP.
  const auto qos =
    velmora_fastdds::participant_qos(options_with(";127.0.0.1:14520;127.0.0.1:14521", 1));

  const auto & builtin = qos.wire_protocol().builtin;
  EXPECT_EQ(builtin.discovery_config.discoveryProtocol, rtps::DiscoveryProtocol_t::SUPER_CLIENT);
  const auto & servers = builtin.discovery_config.m_DiscoveryServers;
  // This has to be an assertion that ends the test, because front() and back() below are undefined
  // on an empty list.
  ASSERT_EQ(servers.size(), 2u);
  std::vector<std::string> prefixes;
  for (const auto & server : servers) {
    std::ostringstream prefix;
    // A prefix prints as twelve hexadecimal octets joined by dots. The id is the third one, hence
    // 01 and 02 in the expected texts.
    prefix << server.guidPrefix;
    prefixes.push_back(prefix.str());
    EXPECT_TRUE(server.metatrafficMulticastLocatorList.empty());
  }
  // fast-discovery-server -i 1 and -i 2 take these prefixes.
  EXPECT_THAT(
    prefixes, testing::ElementsAre(
      "44.53.01.5f.45.50.52.4f.53.49.4d.41", "44.53.02.5f.45.50.52.4f.53.49.4d.41"));
  EXPECT_EQ(*servers.front().metatrafficUnicastLocatorList.begin(), udp("127.0.0.1", 14520));
  EXPECT_EQ(*servers.back().metatrafficUnicastLocatorList.begin(), udp("127.0.0.1", 14521));

  // One local address for both servers; ports left to the domain's mapping.
  rtps::LocatorList_t local;
  local.push_back(udp("127.0.0.1", 0));
  EXPECT_EQ(builtin.metatrafficUnicastLocatorList, local);
  EXPECT_EQ(qos.wire_protocol().default_unicast_locator_list, local);
  EXPECT_TRUE(builtin.metatrafficMulticastLocatorList.empty());
  EXPECT_TRUE(qos.wire_protocol().default_multicast_locator_list.empty());
  // With the multicast lists and the initial peers empty, the servers are the only remote
  // addresses configured here for discovery.
  EXPECT_TRUE(builtin.initialPeersList.empty());

  EXPECT_FALSE(qos.transport().use_builtin_transports);
  ASSERT_EQ(qos.transport().user_transports.size(), 1u);
  // The cast gives null if the single transport is of another kind, so the pointer is checked
  // before its whitelist is read.
  const auto udp_transport =
    std::dynamic_pointer_cast<eprosima::fastdds::rtps::UDPv4TransportDescriptor>(
    qos.transport().user_transports.front());
  ASSERT_NE(udp_transport, nullptr);
  EXPECT_THAT(udp_transport->interfaceWhiteList, testing::ElementsAre("127.0.0.1"));
}

// Differs from the test above in lists_writers: 0 selects CLIENT where 1 selected SUPER_CLIENT.
TEST(DiscoveryServers, NodesThatDoNotListWritersArePlainClients)
{
  EXPECT_EQ(
    velmora_fastdds::participant_qos(options_with("127.0.0.1:14520", 0))
    .wire_protocol().builtin.discovery_config.discoveryProtocol,
    rtps::DiscoveryProtocol_t::CLIENT);
}

TEST(DiscoveryServers, WithoutServersDiscoveryStaysAsItWas)
{
  // The cast gives all three elements the type const char *; a bare nullptr would keep the type of
  // the braced list from being deduced. The options pass lists_writers as 1, which shows that this
  // flag alone does not switch the protocol.
  for (const char * none : {static_cast<const char *>(nullptr), "", " "}) {
    const auto qos = velmora_fastdds::participant_qos(options_with(none, 1));
    EXPECT_EQ(
      qos.wire_protocol().builtin.discovery_config.discoveryProtocol,
      rtps::DiscoveryProtocol_t::SIMPLE);
    EXPECT_TRUE(qos.wire_protocol().builtin.discovery_config.m_DiscoveryServers.empty());
  }
}

// The parser's Failure must pass through participant_qos, so a bad port such as "x" yields no QoS
// at all instead of one that ignores the list.
TEST(DiscoveryServers, AMalformedListRefusesTheParticipant)
{
  EXPECT_THROW(
    velmora_fastdds::participant_qos(options_with("10.0.0.1:x", 1)),
    velmora_fastdds::Failure);
}

}  // namespace
