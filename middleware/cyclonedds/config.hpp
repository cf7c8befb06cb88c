#ifndef VELMORA_MIDDLEWARE_CYCLONEDDS__CONFIG_HPP_
#define VELMORA_MIDDLEWARE_CYCLONEDDS__CONFIG_HPP_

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

#endif  // VELMORA_MIDDLEWARE_CYCLONEDDS__CONFIG_HPP_
