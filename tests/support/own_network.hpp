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

#ifndef TESTS__SUPPORT__OWN_NETWORK_HPP_
#define TESTS__SUPPORT__OWN_NETWORK_HPP_

// Moves the calling process (its threads to come) into a network namespace of its own
// that holds only a loopback interface, brought up: nothing it opens is reachable from
// outside, and no other test's participants can be seen. The namespace goes with the
// process. False where namespaces are not allowed (no CAP_SYS_ADMIN).

#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

inline bool enter_own_network()
{
  if (unshare(CLONE_NEWNET) != 0) {
    return false;
  }
  const int sock = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  ifreq request{};
  std::strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
  bool up = sock >= 0 && ioctl(sock, SIOCGIFFLAGS, &request) == 0;
  request.ifr_flags = static_cast<int16_t>(request.ifr_flags | IFF_UP);
  up = up && ioctl(sock, SIOCSIFFLAGS, &request) == 0;
  if (sock >= 0) {
    close(sock);
  }
  return up;
}

#endif  // TESTS__SUPPORT__OWN_NETWORK_HPP_
