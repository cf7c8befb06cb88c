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

#ifndef MIDDLEWARE__FASTDDS__PARTICIPANT_HPP_
#define MIDDLEWARE__FASTDDS__PARTICIPANT_HPP_

#include <string>
#include <vector>

#include "fastdds/dds/domain/qos/DomainParticipantQos.hpp"
#include "velmora_middleware/middleware.h"

namespace velmora_fastdds
{

// Every setting of a participant comes from here: its name, its transport and, over UDP,
// where it discovers and listens. Shared memory: that transport alone, so no IP socket
// is opened. UDP: one interface per peer (the one the kernel routes to it; 127.0.0.1
// without peers), explicit unicast locators on those interfaces for discovery and data,
// and the peers and those interfaces as initial peers, so that participants of one host
// find each other too; no multicast locator, so Fast DDS joins no group. Asked for
// multicast (UDP only): with peers the same plus the group 239.255.0.1 on their
// interfaces; without peers Fast DDS's defaults, every interface and that group.
// Discovery Servers (options.discovery_servers) take the place of both: UDP on the
// interfaces that reach the servers, the same unicast locators, no peers; the participant
// is a Discovery Server client of them, a super client when it lists writers.
// Throws Failure(INVALID_ARGUMENT) for a malformed server list, for a peer or server that
// is not an IPv4 address or not reachable from any interface.
eprosima::fastdds::dds::DomainParticipantQos participant_qos(const velmora_mw_options_t & options);

// The address of this machine's interface that packets to `peer` leave from.
std::string local_address_towards(const std::string & peer);

}  // namespace velmora_fastdds

#endif  // MIDDLEWARE__FASTDDS__PARTICIPANT_HPP_
