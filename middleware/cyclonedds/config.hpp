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

#ifndef MIDDLEWARE__CYCLONEDDS__CONFIG_HPP_
#define MIDDLEWARE__CYCLONEDDS__CONFIG_HPP_

#include <string>

#include "velmora_middleware/middleware.h"

namespace velmora::cyclonedds
{

// Cyclone's configuration for a node's domain. Without peers only the loopback interface,
// with unicast discovery to 127.0.0.1; with peers (UDP) the interface that routes to the
// first of them and unicast discovery to them all and to that interface's own address.
// Multicast only when asked for (UDP only): then also the group, and without peers
// Cyclone's own choice of interface and discovery through the group. Participant index auto.
// Throws std::invalid_argument for a peer that is not an IPv4 address, or multicast asked
// for without UDP.
std::string domain_config(const velmora_mw_options_t & options);

}  // namespace velmora::cyclonedds

#endif  // MIDDLEWARE__CYCLONEDDS__CONFIG_HPP_
