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

// The neutral library's own decisions: defaults from the environment, the implementation a
// name chooses, and refusals before any middleware is loaded.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>

#include "velmora_middleware/middleware.h"

namespace
{

// Sets (or, for null, unsets) one variable for the life of the object.
class Environment
{
public:
  Environment(const char * name, const char * value)
  : name_(name)
  {
    const char * old = std::getenv(name);
    had_ = old != nullptr;
    old_ = had_ ? old : "";
    set(value);
  }
  ~Environment() {set(had_ ? old_.c_str() : nullptr);}
  Environment(const Environment &) = delete;
  Environment & operator=(const Environment &) = delete;

private:
  void set(const char * value)
  {
    if (value == nullptr) {
      unsetenv(name_);
    } else {
      setenv(name_, value, 1);
    }
  }

  const char * name_;
  bool had_;
  std::string old_;
};

struct EnvironmentCase
{
  const char * description;
  const char * domain;
  const char * transport;
  velmora_mw_status_t status;
  uint32_t expected_domain;
  velmora_mw_transport_t expected_transport;
};

// gtest would otherwise print the rows' bytes, padding included.
void PrintTo(const EnvironmentCase & row, std::ostream * out) {*out << row.description;}

class OptionsFromEnvironment : public ::testing::TestWithParam<EnvironmentCase> {};

INSTANTIATE_TEST_SUITE_P(
  Variables, OptionsFromEnvironment, ::testing::Values(
    EnvironmentCase{"unset", nullptr, nullptr, VELMORA_MW_OK, 0, VELMORA_MW_SHARED_MEMORY},
    EnvironmentCase{"empty", "", "", VELMORA_MW_OK, 0, VELMORA_MW_SHARED_MEMORY},
    EnvironmentCase{"domain_and_udp", "42", "udp", VELMORA_MW_OK, 42, VELMORA_MW_UDP},
    EnvironmentCase{"highest_domain", "232", "shm", VELMORA_MW_OK, 232, VELMORA_MW_SHARED_MEMORY},
    EnvironmentCase{"domain_too_large", "233", nullptr, VELMORA_MW_INVALID_ARGUMENT, 0,
      VELMORA_MW_SHARED_MEMORY},
    EnvironmentCase{"domain_not_a_number", "7a", nullptr, VELMORA_MW_INVALID_ARGUMENT, 0,
      VELMORA_MW_SHARED_MEMORY},
    EnvironmentCase{"negative_domain", "-1", nullptr, VELMORA_MW_INVALID_ARGUMENT, 0,
      VELMORA_MW_SHARED_MEMORY},
    EnvironmentCase{"unknown_transport", "3", "tcp", VELMORA_MW_INVALID_ARGUMENT, 3,
      VELMORA_MW_SHARED_MEMORY}),
  [](const ::testing::TestParamInfo<EnvironmentCase> & info) {return info.param.description;});

TEST_P(OptionsFromEnvironment, ReadsRosDomainIdAndTheTransport)
{
  const Environment domain("ROS_DOMAIN_ID", GetParam().domain);
  const Environment transport("VELMORA_TRANSPORT", GetParam().transport);
  velmora_mw_options_t options;
  options.peer_count = 9;
  options.multicast = 1;
  EXPECT_EQ(velmora_mw_options_from_environment(&options), GetParam().status);
  EXPECT_EQ(options.domain, GetParam().expected_domain);
  EXPECT_EQ(options.transport, GetParam().expected_transport);
  EXPECT_EQ(options.peers, nullptr);
  EXPECT_EQ(options.peer_count, 0u);
  EXPECT_EQ(options.name, nullptr);
  EXPECT_EQ(options.multicast, 0);
}

TEST(OptionsFromEnvironment, TakesRosDiscoveryServerAsItStandsForTheMiddlewareToCheck)
{
  velmora_mw_options_t options;
  {
    const Environment servers("ROS_DISCOVERY_SERVER", ";not checked here");
    ASSERT_EQ(velmora_mw_options_from_environment(&options), VELMORA_MW_OK);
    EXPECT_STREQ(options.discovery_servers, ";not checked here");
    EXPECT_EQ(options.lists_writers, 0);
  }
  const Environment servers("ROS_DISCOVERY_SERVER", nullptr);
  options.lists_writers = 1;
  ASSERT_EQ(velmora_mw_options_from_environment(&options), VELMORA_MW_OK);
  EXPECT_EQ(options.discovery_servers, nullptr);
  EXPECT_EQ(options.lists_writers, 0);
}

struct ChoiceCase
{
  const char * description;
  const char * name;
  const char * rmw_implementation;
  const char * chosen;
};

void PrintTo(const ChoiceCase & row, std::ostream * out) {*out << row.description;}

class MiddlewareChoice : public ::testing::TestWithParam<ChoiceCase> {};

INSTANTIATE_TEST_SUITE_P(
  Names, MiddlewareChoice, ::testing::Values(
    ChoiceCase{"default", nullptr, nullptr, "fastdds"},
    ChoiceCase{"empty_everywhere", "", "", "fastdds"},
    ChoiceCase{"rmw_cyclonedds", nullptr, "rmw_cyclonedds_cpp", "cyclonedds"},
    ChoiceCase{"rmw_fastrtps", nullptr, "rmw_fastrtps_cpp", "fastdds"},
    ChoiceCase{"option_before_environment", "cyclonedds", "rmw_fastrtps_cpp", "cyclonedds"},
    ChoiceCase{"short_name", "fastdds", nullptr, "fastdds"},
    ChoiceCase{"unknown_option", "zenoh", nullptr, nullptr},
    ChoiceCase{"unknown_environment", nullptr, "rmw_connextdds", nullptr}),
  [](const ::testing::TestParamInfo<ChoiceCase> & info) {return info.param.description;});

TEST_P(MiddlewareChoice, OptionThenRmwImplementationThenFastdds)
{
  const Environment rmw("RMW_IMPLEMENTATION", GetParam().rmw_implementation);
  const char * chosen = velmora_mw_choose(GetParam().name);
  if (GetParam().chosen == nullptr) {
    EXPECT_EQ(chosen, nullptr);
  } else {
    EXPECT_STREQ(chosen, GetParam().chosen);
  }
}

TEST(NodeCreate, RefusesBeforeLoadingAnything)
{
  velmora_mw_options_t options;
  ASSERT_EQ(velmora_mw_options_from_environment(&options), VELMORA_MW_OK);
  velmora_mw_node_t * node = reinterpret_cast<velmora_mw_node_t *>(&options);
  EXPECT_EQ(velmora_mw_node_create("zenoh", &options, &node), VELMORA_MW_INVALID_ARGUMENT);
  EXPECT_EQ(node, nullptr);
  options.domain = 233;
  EXPECT_EQ(velmora_mw_node_create("fastdds", &options, &node), VELMORA_MW_INVALID_ARGUMENT);
  EXPECT_EQ(velmora_mw_node_create("fastdds", nullptr, &node), VELMORA_MW_INVALID_ARGUMENT);
  EXPECT_EQ(node, nullptr);
  velmora_mw_node_destroy(nullptr);
}

TEST(StatusText, EveryStatusHasItsText)
{
  EXPECT_STREQ(velmora_mw_status_text(VELMORA_MW_OK), "ok");
  EXPECT_STREQ(velmora_mw_status_text(VELMORA_MW_TIMEOUT), "timed out");
  EXPECT_STREQ(velmora_mw_status_text(VELMORA_MW_INVALID_ARGUMENT), "invalid argument");
  EXPECT_STREQ(velmora_mw_status_text(VELMORA_MW_ERROR), "the middleware failed");
  EXPECT_STREQ(velmora_mw_status_text(static_cast<velmora_mw_status_t>(17)), "unknown status");
}

}  // namespace
