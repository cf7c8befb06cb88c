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

// The walker finds its tables behind direct and dispatching handles, and refuses, with a
// text that names the member, every table whose members it would have to guess at.

#include <gtest/gtest.h>

#include <string>

#include "rosidl_runtime_c/message_type_support_struct.h"
#include "rosidl_typesupport_introspection_c/field_types.h"
#include "rosidl_typesupport_introspection_c/identifier.h"
#include "rosidl_typesupport_introspection_c/message_introspection.h"
#include "rosidl_typesupport_introspection_cpp/field_types.hpp"
#include "rosidl_typesupport_introspection_cpp/identifier.hpp"
#include "rosidl_typesupport_introspection_cpp/message_introspection.hpp"
#include "velmora/srv/detail/get_visual_topics__rosidl_typesupport_fastrtps_c.h"
#include "velmora/srv/get_visual_topics__rosidl_typesupport_c.h"
#include "velmora_introspection_cdr/message_type.hpp"
#include "velmora_names.hpp"

namespace
{

namespace icdr = velmora::introspection_cdr;

TEST(Handles, DirectHandlesOfBothLanguages)
{
  EXPECT_EQ(icdr::MessageType(CNames::kResponse()).language(), icdr::Language::c);
  EXPECT_EQ(icdr::MessageType(CppNames::kResponse()).language(), icdr::Language::cpp);
  EXPECT_STREQ(icdr::MessageType(CNames::kRequest()).message_name(), "GetVisualTopics_Request");
  EXPECT_STREQ(icdr::MessageType(CppNames::kResponse()).message_namespace(), "velmora::srv");
}

// The package's C dispatcher leads to the C introspection by identifier.
TEST(Handles, TheCDispatcherLeadsToTheCTables)
{
  const icdr::MessageType type(
    rosidl_typesupport_c__get_message_type_support_handle__velmora__srv__GetVisualTopics_Response());  // NOLINT(whitespace/line_length): a ROS 2 name
  EXPECT_EQ(type.language(), icdr::Language::c);
  EXPECT_STREQ(type.message_namespace(), "velmora__srv");
}

TEST(Handles, ACdrHandleHasNoTables)
{
  try {
    icdr::MessageType type(
      rosidl_typesupport_fastrtps_c__get_message_type_support_handle__velmora__srv__GetVisualTopics_Response());  // NOLINT(whitespace/line_length): a ROS 2 name
    FAIL() << "accepted";
  } catch (const icdr::UnsupportedType & error) {
    EXPECT_STREQ(
      error.what(),
      "type support 'rosidl_typesupport_fastrtps_c' leads to no introspection tables");
  }
}

void no_init_c(void *, enum rosidl_runtime_c__message_initialization) {}
void no_fini(void *) {}
void no_init_cpp(void *, rosidl_runtime_cpp::MessageInitialization) {}
size_t no_size(const void *) {return 0;}
const void * no_get_const(const void *, size_t) {return nullptr;}
void * no_get(void *, size_t) {return nullptr;}
bool no_resize_c(void *, size_t) {return false;}
void no_resize_cpp(void *, size_t) {}

struct Refused
{
  const char * label;
  uint8_t type_id;
  bool is_array;
  size_t array_size;
  bool is_upper_bound;
  size_t string_upper_bound;
  const char * described;
};

void PrintTo(const Refused & value, std::ostream * out) {*out << value.label;}

const Refused kRefused[] = {
  {"Int32", rosidl_typesupport_introspection_c__ROS_TYPE_INT32, false, 0, false, 0, "type id 13"},
  {"NestedMessage", rosidl_typesupport_introspection_c__ROS_TYPE_MESSAGE, false, 0, false, 0,
    "type id 18"},
  {"WideString", rosidl_typesupport_introspection_c__ROS_TYPE_WSTRING, false, 0, false, 0,
    "type id 17"},
  {"SingleString", rosidl_typesupport_introspection_c__ROS_TYPE_STRING, false, 0, false, 0,
    "type id 16"},
  {"BoundedString", rosidl_typesupport_introspection_c__ROS_TYPE_STRING, true, 0, false, 8,
    "type id 16, strings bounded to 8, sequence"},
  {"StringArray", rosidl_typesupport_introspection_c__ROS_TYPE_STRING, true, 3, false, 0,
    "type id 16, array of 3"},
  {"BoundedSequence", rosidl_typesupport_introspection_c__ROS_TYPE_STRING, true, 3, true, 0,
    "type id 16, sequence bounded to 3"},
  {"BooleanSequence", rosidl_typesupport_introspection_c__ROS_TYPE_BOOLEAN, true, 0, false, 0,
    "type id 6, sequence"},
};

// A message of one flag and then the refused member, in each language's records.
template<typename Member, typename Members, typename Init, typename Resize>
void expect_refused(const Refused & refused, const char * identifier, Init init, Resize resize)
{
  const Member members[] = {
    {"flag", rosidl_typesupport_introspection_c__ROS_TYPE_BOOLEAN, 0, nullptr, false, 0, false, 0,
      nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"odd", refused.type_id, refused.string_upper_bound, nullptr, refused.is_array,
      refused.array_size,
      refused.is_upper_bound, 8, nullptr, no_size, no_get_const, no_get, nullptr, nullptr, resize},
  };
  const Members table = {"test__msg", "Odd", 2, 16, members, init, no_fini};
  const rosidl_message_type_support_t handle =
  {identifier, &table, get_message_typesupport_handle_function};
  try {
    icdr::MessageType type(&handle);
    FAIL() << "accepted";
  } catch (const icdr::UnsupportedType & error) {
    EXPECT_EQ(
      std::string(error.what()),
      std::string("test__msg::Odd: member 'odd' (") + refused.described +
      ") is neither a boolean nor an unbounded sequence of unbounded strings");
  }
}

class RefusedMember : public ::testing::TestWithParam<Refused> {};

TEST_P(RefusedMember, CTables)
{
  expect_refused<rosidl_typesupport_introspection_c__MessageMember,
    rosidl_typesupport_introspection_c__MessageMembers>(
    GetParam(), rosidl_typesupport_introspection_c__identifier, no_init_c, no_resize_c);
}

TEST_P(RefusedMember, CppTables)
{
  expect_refused<rosidl_typesupport_introspection_cpp::MessageMember,
    rosidl_typesupport_introspection_cpp::MessageMembers>(
    GetParam(), rosidl_typesupport_introspection_cpp::typesupport_identifier, no_init_cpp,
    no_resize_cpp);
}

INSTANTIATE_TEST_SUITE_P(
  Members, RefusedMember, ::testing::ValuesIn(kRefused),
  [](const auto & info) {return std::string(info.param.label);});

// A list without the accessors a walk calls cannot be walked.
TEST(RefusedMember, StringListWithoutResize)
{
  const rosidl_typesupport_introspection_c__MessageMember members[] = {
    {"list", rosidl_typesupport_introspection_c__ROS_TYPE_STRING, 0, nullptr, true, 0, false, 0,
      nullptr, no_size, no_get_const, no_get, nullptr, nullptr, nullptr},
  };
  const rosidl_typesupport_introspection_c__MessageMembers table = {
    "test__msg", "NoResize", 1, 24, members, no_init_c, no_fini};
  const rosidl_message_type_support_t handle = {
    rosidl_typesupport_introspection_c__identifier, &table,
    get_message_typesupport_handle_function};
  EXPECT_THROW(icdr::MessageType{&handle}, icdr::UnsupportedType);
}

}  // namespace
