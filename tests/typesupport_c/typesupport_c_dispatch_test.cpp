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

// libvelmora__rosidl_typesupport_c's handles, as loaded and through the real dispatch
// to velmora's two C type support libraries. Each (handle, identifier) case owns one
// data slot, so the cases stay independent in one process as well as one process each.

#include <gtest/gtest.h>

#include <string>

#include "package_dispatcher.hpp"
#include "rosidl_typesupport_c/identifier.h"
#include "rosidl_typesupport_c/message_type_support_dispatch.h"
#include "rosidl_typesupport_c/service_type_support_dispatch.h"
#include "velmora/srv/get_visual_topics__rosidl_typesupport_c.h"

namespace
{

using package_dispatcher::Dispatcher;
using package_dispatcher::Entity;
using package_dispatcher::EntityOf;
using package_dispatcher::SlotCase;

// The C dispatcher has one getter per handle: it stands in for both getters of a row.
#define C_ENTITY(handle_type, getter, dispatch) \
  EntityOf<handle_type, &getter, &getter, &dispatch>

using Request = C_ENTITY(
  rosidl_message_type_support_t,
  rosidl_typesupport_c__get_message_type_support_handle__velmora__srv__GetVisualTopics_Request,
  rosidl_typesupport_c__get_message_typesupport_handle_function);
using Response = C_ENTITY(
  rosidl_message_type_support_t,
  rosidl_typesupport_c__get_message_type_support_handle__velmora__srv__GetVisualTopics_Response,
  rosidl_typesupport_c__get_message_typesupport_handle_function);
using Service = C_ENTITY(
  rosidl_service_type_support_t,
  rosidl_typesupport_c__get_service_type_support_handle__velmora__srv__GetVisualTopics,
  rosidl_typesupport_c__get_service_typesupport_handle_function);

const Dispatcher & dispatcher()
{
  static const Dispatcher instance = {
    rosidl_typesupport_c__typesupport_identifier,
    {"rosidl_typesupport_fastrtps_c", "rosidl_typesupport_introspection_c"},
    {"rosidl_typesupport_cpp", "rosidl_typesupport_fastrtps_cpp",
      "rosidl_typesupport_introspection_cpp", ""},
    {
      package_dispatcher::entity<Request>(
        "GetVisualTopics_Request", {
          "rosidl_typesupport_fastrtps_c__get_message_type_support_handle__velmora__srv__GetVisualTopics_Request",  // NOLINT(whitespace/line_length): a ROS 2 name
          "rosidl_typesupport_introspection_c__get_message_type_support_handle__velmora__srv__GetVisualTopics_Request"}),  // NOLINT(whitespace/line_length): a ROS 2 name
      package_dispatcher::entity<Response>(
        "GetVisualTopics_Response", {
          "rosidl_typesupport_fastrtps_c__get_message_type_support_handle__velmora__srv__GetVisualTopics_Response",  // NOLINT(whitespace/line_length): a ROS 2 name
          "rosidl_typesupport_introspection_c__get_message_type_support_handle__velmora__srv__GetVisualTopics_Response"}),  // NOLINT(whitespace/line_length): a ROS 2 name
      package_dispatcher::entity<Service>(
        "GetVisualTopics", {
          "rosidl_typesupport_fastrtps_c__get_service_type_support_handle__velmora__srv__GetVisualTopics",  // NOLINT(whitespace/line_length): a ROS 2 name
          "rosidl_typesupport_introspection_c__get_service_type_support_handle__velmora__srv__GetVisualTopics"}),  // NOLINT(whitespace/line_length): a ROS 2 name
    }};
  return instance;
}

class CDispatcherTest : public testing::TestWithParam<Entity> {};

TEST_P(CDispatcherTest, LoadedHandleCarriesTheDependencysIdentifierAndItsMap)
{
  package_dispatcher::expect_loaded_handle(dispatcher(), GetParam());
}

TEST_P(CDispatcherTest, OwnIdentifierGivesTheHandleAndOthersGiveNull)
{
  package_dispatcher::expect_no_dispatch(dispatcher(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(
  Velmora, CDispatcherTest, testing::ValuesIn(dispatcher().entities),
  [](const testing::TestParamInfo<Entity> & info) {return std::string(info.param.name);});

class CDispatchSlotTest : public testing::TestWithParam<SlotCase> {};

TEST_P(CDispatchSlotTest, FirstAskOpensTheConcreteLibraryAndGivesItsHandle)
{
  package_dispatcher::expect_dispatch(
    dispatcher(), dispatcher().entities[GetParam().entity], GetParam().index);
}

INSTANTIATE_TEST_SUITE_P(
  Velmora, CDispatchSlotTest, testing::ValuesIn(package_dispatcher::slot_cases()),
  [](const testing::TestParamInfo<SlotCase> & info) {
    return package_dispatcher::slot_case_name(dispatcher(), info.param);
  });

}  // namespace
