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

// The programs' command line as it reaches the node's options: the transport, the peers
// and multicast, which only --multicast turns on.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <vector>

#include "cli.h"  // NOLINT(build/include_subdir): a private C header, by its name alone

namespace
{

struct CommandLine
{
  const char * description;
  std::vector<const char *> arguments;
  velmora_mw_transport_t transport;
  size_t peer_count;
  int multicast;
};

void PrintTo(const CommandLine & row, std::ostream * out) {*out << row.description;}

class Transport : public testing::TestWithParam<CommandLine>
{
protected:
  void SetUp() override {unsetenv("VELMORA_TRANSPORT");}
};

TEST_P(Transport, ReachesTheNodeOptions)
{
  std::vector<char *> argv = {const_cast<char *>("velmora-visual-topics-c")};
  for (const char * argument : GetParam().arguments) {
    argv.push_back(const_cast<char *>(argument));
  }
  for (velmora_vt_program_t program : {VELMORA_VT_CLIENT, VELMORA_VT_SERVER, VELMORA_VT_STANDIN}) {
    velmora_vt_options_t options;
    ASSERT_EQ(
      velmora_vt_parse(
        static_cast<int>(argv.size()), argv.data(), program, nullptr,
        &options), VELMORA_VT_RUN);
    EXPECT_EQ(options.node.transport, GetParam().transport);
    EXPECT_EQ(options.node.peer_count, GetParam().peer_count);
    EXPECT_EQ(options.node.multicast, GetParam().multicast);
  }
}

INSTANTIATE_TEST_SUITE_P(
  Table, Transport, testing::Values(
    CommandLine{"default", {}, VELMORA_MW_SHARED_MEMORY, 0, 0},
    CommandLine{"udp", {"--udp"}, VELMORA_MW_UDP, 0, 0},
    CommandLine{"udp_with_a_peer", {"--udp", "--peer", "127.0.0.1"}, VELMORA_MW_UDP, 1, 0},
    // Multicast discovery is a way of UDP.
    CommandLine{"multicast", {"--multicast"}, VELMORA_MW_UDP, 0, 1},
    CommandLine{"multicast_with_a_peer", {"--peer", "127.0.0.1", "--multicast"},
      VELMORA_MW_UDP, 1, 1}),
  [](const testing::TestParamInfo<CommandLine> & info) {return info.param.description;});

}  // namespace
