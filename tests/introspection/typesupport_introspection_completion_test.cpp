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

// Which pointers of the tables the getters complete, and when. Each scenario needs
// a freshly loaded library, so it runs in a re-executed child process (threadsafe
// death-test style) that reports the tables' state on its standard error.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "c_side.hpp"
#include "cpp_side.hpp"
#include "elf_file.hpp"
#include "rosidl_typesupport_introspection_cpp/message_type_support_decl.hpp"
#include "rosidl_typesupport_introspection_cpp/service_type_support_decl.hpp"
#include "velmora/srv/get_visual_topics.hpp"
#include "velmora_names.hpp"

namespace
{

using Call = std::function<void ()>;

struct Scenario
{
  const char * label;
  std::vector<Call> calls;
  // The state the child reports after the calls.
  const char * state;
};

void PrintTo(const Scenario & value, std::ostream * out) {*out << value.label;}

template<typename Getter>
Call call(Getter getter)
{
  return [getter] {(void)getter();};
}

// "set" only for exactly the expected pointer: a wrong value shows as "wrong".
const char * describe(const void * actual, const void * expected)
{
  return actual == nullptr ? "null" : actual == expected ? "set" : "wrong";
}

// Reads the tables in place, through their internal symbols, without calling a getter.
template<typename Side, typename Names>
std::string state_of()
{
  const LoadedLibrary library(Names::kService);
  const auto & request = library.template existing_object<rosidl_message_type_support_t>(
    Names::message_table(kMessages[0], "message_type_support_handle"));
  const auto & response = library.template existing_object<rosidl_message_type_support_t>(
    Names::message_table(kMessages[1], "message_type_support_handle"));
  const auto & service = library.template existing_object<rosidl_service_type_support_t>(
    Names::service_table("service_type_support_handle"));
  const auto & members =
    library.template existing_object<typename Side::ServiceMembers>(
    Names::service_table(
      "service_members"));
  const char * id = Side::identifier();
  return std::string("identifiers ") + describe(request.typesupport_identifier, id) + " " +
         describe(response.typesupport_identifier, id) + " " +
         describe(service.typesupport_identifier, id) + ", members " +
         describe(members.request_members_, request.data) + " " +
         describe(members.response_members_, response.data);
}

// Clears the service members' two pointers in place, as if the tables were fresh again.
template<typename Side, typename Names>
void clear_members()
{
  const LoadedLibrary library(Names::kService);
  auto & members =
    library.template existing_object<typename Side::ServiceMembers>(
    Names::service_table(
      "service_members"));
  members.request_members_ = nullptr;
  members.response_members_ = nullptr;
}

void run_in_fresh_process(const Scenario & scenario, const std::function<std::string()> & observe)
{
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
    {
      for (const Call & call : scenario.calls) {
        call();
      }
      std::fprintf(stderr, "state: %s\n", observe().c_str());
      std::exit(0);
    },
    ::testing::ExitedWithCode(0),
    ::testing::HasSubstr(std::string("state: ") + scenario.state + "\n"));
}

// C: identifiers and the service's members pointers are completed by the getters.

const Call c_request = call(CNames::kRequest);
const Call c_response = call(CNames::kResponse);
const Call c_service = call(CNames::kService);

// "DeathTest" by GoogleTest's convention for suites whose cases run in a child process
// (EXPECT_EXIT): such suites run first, and each child sees the tables as loaded.
class CCompletionDeathTest : public ::testing::TestWithParam<Scenario> {};

TEST_P(CCompletionDeathTest, LeavesExactlyTheExpectedPointersSet)
{
  run_in_fresh_process(GetParam(), state_of<CSide, CNames>);
}

INSTANTIATE_TEST_SUITE_P(
  Scenarios, CCompletionDeathTest,
  ::testing::Values(
    Scenario{"NothingCalled", {}, "identifiers null null null, members null null"},
    Scenario{"RequestGetterAlone", {c_request}, "identifiers set null null, members null null"},
    Scenario{"ResponseGetterAlone", {c_response}, "identifiers null set null, members null null"},
    Scenario{"BothMessageGetters", {c_request, c_response},
      "identifiers set set null, members null null"},
    Scenario{"ServiceGetterFirst", {c_service}, "identifiers set set set, members set set"},
    Scenario{"ServiceGetterAfterResponse", {c_response, c_service},
      "identifiers set set set, members set set"},
    Scenario{"ServiceGetterTwice", {c_service, c_service},
      "identifiers set set set, members set set"},
    Scenario{"ServiceGetterAfterMembersCleared",
      {c_service, clear_members<CSide, CNames>, c_service},
      "identifiers set set set, members set set"}),
  [](const auto & info) {return std::string(info.param.label);});

// C++: identifiers are copied at load; only the service getter fills the members pointers.

using CppRequest = velmora::srv::GetVisualTopics_Request;
using CppResponse = velmora::srv::GetVisualTopics_Response;

const Call cpp_request = call(CppNames::kRequest);
const Call cpp_response = call(CppNames::kResponse);
const Call cpp_service = call(CppNames::kService);
const Call cpp_template_request =
  call(rosidl_typesupport_introspection_cpp::get_message_type_support_handle<CppRequest>);
const Call cpp_template_response =
  call(rosidl_typesupport_introspection_cpp::get_message_type_support_handle<CppResponse>);
const Call cpp_template_service =
  call(
  rosidl_typesupport_introspection_cpp::get_service_type_support_handle<velmora::srv::GetVisualTopics>);  // NOLINT(whitespace/line_length): a ROS 2 name

class CppCompletionDeathTest : public ::testing::TestWithParam<Scenario> {};

TEST_P(CppCompletionDeathTest, LeavesExactlyTheExpectedPointersSet)
{
  run_in_fresh_process(GetParam(), state_of<CppSide, CppNames>);
}

INSTANTIATE_TEST_SUITE_P(
  Scenarios, CppCompletionDeathTest,
  ::testing::Values(
    Scenario{"NothingCalled", {}, "identifiers set set set, members null null"},
    Scenario{"MessageGetters",
      {cpp_request, cpp_response, cpp_template_request, cpp_template_response},
      "identifiers set set set, members null null"},
    Scenario{"ServiceGetterFirst", {cpp_service}, "identifiers set set set, members set set"},
    Scenario{"ServiceTemplateGetterFirst", {cpp_template_service},
      "identifiers set set set, members set set"},
    Scenario{"ServiceGetterAfterRequest", {cpp_request, cpp_service},
      "identifiers set set set, members set set"},
    Scenario{"ServiceGetterAfterMembersCleared",
      {cpp_service, clear_members<CppSide, CppNames>, cpp_service},
      "identifiers set set set, members set set"}),
  [](const auto & info) {return std::string(info.param.label);});

}  // namespace
