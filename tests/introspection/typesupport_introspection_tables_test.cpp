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

// The introspection tables of both sides: shape, wiring to the exported
// functions, handles and their dispatch function.

#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "c_side.hpp"
#include "cpp_side.hpp"
#include "elf_file.hpp"
#include "velmora_names.hpp"
#include "rosidl_typesupport_introspection_cpp/message_type_support_decl.hpp"
#include "rosidl_typesupport_introspection_cpp/service_type_support_decl.hpp"
#include "velmora/srv/get_visual_topics.h"
#include "velmora/srv/get_visual_topics.hpp"

namespace
{

// Turns a typed function pointer into a plain address, so slots with different signatures can
// share one map and be compared with symbol addresses. A null slot stays null. The cast is only
// conditionally supported in C++; platforms with dlsym-style symbol lookup rely on it.
template<typename Function>
void * address_of(Function * function)
{
  return reinterpret_cast<void *>(function);
}

// Finds the library through the service getter's address and asks for the name in SHT_DYNSYM, the
// ELF dynamic symbol table, which holds the symbols visible to other modules. Callers compare the
// result with the pointer stored in a table.
template<typename Names>
void * exported(const std::string & name)
{
  return LoadedLibrary(Names::kService).object(name, SHT_DYNSYM);
}

// Expected values for one row of a members table; expect_describes pairs these with the real rows
// by index, so their order matters.
struct MemberRow
{
  const char * name;
  uint8_t type_id;
  size_t offset;
  bool is_list;
};

// Holds getters rather than handles, so the getters run inside the test body and not while the
// cases are being built.
struct MessageCase
{
  const char * name;
  MessageGetter getter;
  // The C++ getter template's specialisation, which must give the same handle.
  MessageGetter twin_getter;
  size_t size;
  std::vector<MemberRow> members;
};

// GoogleTest finds this by argument-dependent lookup; without it a failing case would be shown as
// raw bytes.
void PrintTo(const MessageCase & value, std::ostream * out) {*out << value.name;}

template<typename Side, typename Names>
void expect_describes(const MessageCase & expected)
{
  const rosidl_message_type_support_t * handle = expected.getter();
  // The handle's data is an untyped pointer, so Side must belong to the same language as the
  // getter; nothing in the cast would catch a mismatch.
  const auto & members = *static_cast<const typename Side::Members *>(handle->data);
  EXPECT_STREQ(members.message_namespace_, Names::kNamespace);
  EXPECT_STREQ(members.message_name_, expected.name);
  EXPECT_EQ(members.size_of_, expected.size);
  // Fatal on purpose: the loop below indexes the real rows by the expected count, so a shorter
  // table would be read past its end.
  ASSERT_EQ(members.member_count_, expected.members.size());
  for (size_t i = 0; i < expected.members.size(); ++i) {
    SCOPED_TRACE(expected.members[i].name);
    const auto & member = members.members_[i];
    EXPECT_STREQ(member.name_, expected.members[i].name);
    EXPECT_EQ(member.type_id_, expected.members[i].type_id);
    EXPECT_EQ(member.offset_, expected.members[i].offset);
    EXPECT_EQ(member.is_array_, expected.members[i].is_list);
    // Unbounded everything: no bound on the list, none on the strings.
    EXPECT_EQ(member.array_size_, 0u);
    EXPECT_FALSE(member.is_upper_bound_);
    EXPECT_EQ(member.string_upper_bound_, 0u);
    // Neither a boolean nor a string is a nested message, so no row refers to another members
    // table.
    EXPECT_EQ(member.members_, nullptr);
    EXPECT_EQ(member.default_value_, nullptr);
    // Offsets must strictly rise, which keeps the rows in the order of the fields in memory. Row 0
    // has no predecessor to compare with.
    if (i > 0) {
      EXPECT_GT(member.offset_, members.members_[i - 1].offset_);
    }
  }
  EXPECT_EQ(
    address_of(members.init_function),
    exported<Names>(Names::lifecycle(expected.name, "init")));
  EXPECT_EQ(
    address_of(members.fini_function),
    exported<Names>(Names::lifecycle(expected.name, "fini")));
}

template<typename Side, typename Names>
void expect_handle(const MessageCase & expected)
{
  const rosidl_message_type_support_t * handle = expected.getter();
  // The dependency's own pointer, not a copy of its text.
  EXPECT_EQ(handle->typesupport_identifier, Side::identifier());
  // Repeated calls must return the same address, since callers may keep the handle or compare it.
  EXPECT_EQ(expected.getter(), handle);
  EXPECT_EQ(expected.twin_getter(), handle);
  // The dispatch function returns the handle itself for its own identifier and null for the two
  // foreign ones that follow.
  EXPECT_EQ(handle->func(handle, Side::identifier()), handle);
  EXPECT_EQ(handle->func(handle, "rosidl_typesupport_fastrtps_c"), nullptr);
  EXPECT_EQ(handle->func(handle, Names::kOtherIdentifierText), nullptr);
}

// A single boolean is reached through its offset alone, so all six accessor slots stay null,
// unlike those of the response's lists.
template<typename Side>
void expect_request_read_in_place(MessageGetter getter)
{
  const auto & refresh = static_cast<const typename Side::Members *>(getter()->data)->members_[0];
  EXPECT_EQ(refresh.size_function, nullptr);
  EXPECT_EQ(refresh.get_const_function, nullptr);
  EXPECT_EQ(refresh.get_function, nullptr);
  EXPECT_EQ(refresh.fetch_function, nullptr);
  EXPECT_EQ(refresh.assign_function, nullptr);
  EXPECT_EQ(refresh.resize_function, nullptr);
}

// Checks one service handle: stable across calls, shared with the twin getter and answering only
// to its own identifier. The members pointers are compared by address with the data of the message
// handles, so an equal but separate copy of a table would fail.
template<typename Side, typename Names>
void expect_service(ServiceGetter twin_getter)
{
  const rosidl_service_type_support_t * handle = Names::kService();
  EXPECT_EQ(Names::kService(), handle);
  EXPECT_EQ(twin_getter(), handle);
  EXPECT_EQ(handle->typesupport_identifier, Side::identifier());
  EXPECT_EQ(handle->func(handle, Side::identifier()), handle);
  EXPECT_EQ(handle->func(handle, "rosidl_typesupport_fastrtps_cpp"), nullptr);
  const auto & service = *static_cast<const typename Side::ServiceMembers *>(handle->data);
  EXPECT_STREQ(service.service_namespace_, Names::kNamespace);
  EXPECT_STREQ(service.service_name_, "GetVisualTopics");
  EXPECT_EQ(service.request_members_, Names::kRequest()->data);
  EXPECT_EQ(service.response_members_, Names::kResponse()->data);
}

// Both sides' message tables, from the records and classes themselves.
template<typename Side, typename Names, typename Request, typename Response>
std::vector<MessageCase> message_cases(MessageGetter request_twin, MessageGetter response_twin)
{
  // Sizes and offsets come from sizeof and offsetof on the real types, so the tables are held to
  // the layout the compiler chose here. The response fields are listed in the row order the table
  // must have.
  return {
    {kMessages[0], Names::kRequest, request_twin, sizeof(Request),
      {{"refresh", Side::kBoolean, offsetof(Request, refresh), false}}},
    {kMessages[1], Names::kResponse, response_twin, sizeof(Response),
      {
        {"depth_image_topics", Side::kString, offsetof(Response, depth_image_topics), true},
        {"rgb_image_topics", Side::kString, offsetof(Response, rgb_image_topics), true},
        {"camera_info_topics", Side::kString, offsetof(Response, camera_info_topics), true},
        {"point_cloud_topics", Side::kString, offsetof(Response, point_cloud_topics), true},
      }},
  };
}

using CppRequest = velmora::srv::GetVisualTopics_Request;
using CppResponse = velmora::srv::GetVisualTopics_Response;

class CMessageTable : public ::testing::TestWithParam<MessageCase> {};

TEST_P(CMessageTable, DescribesTheRecord) {
  expect_describes<CSide, CNames>(GetParam());
}
TEST_P(CMessageTable, HandleIsCompleteAndAnswersOnlyItsIdentifier) {
  expect_handle<CSide, CNames>(GetParam());
}

// The C side has no getter template, so each getter is passed as its own twin and that check
// becomes one more repeated call.
INSTANTIATE_TEST_SUITE_P(
  Messages, CMessageTable,
  ::testing::ValuesIn(
    message_cases<CSide, CNames, velmora__srv__GetVisualTopics_Request,
    velmora__srv__GetVisualTopics_Response>(
      CNames::kRequest, CNames::kResponse)),
  [](const auto & info) {return std::string(info.param.name);});

class CppMessageTable : public ::testing::TestWithParam<MessageCase> {};

TEST_P(CppMessageTable, DescribesTheClass) {
  expect_describes<CppSide, CppNames>(GetParam());
}
TEST_P(CppMessageTable, HandleIsCompleteAndAnswersOnlyItsIdentifier) {
  expect_handle<CppSide, CppNames>(GetParam());
}

// The twins are the getter template's specialisations, which must return the very handles that the
// CppNames getters return.
INSTANTIATE_TEST_SUITE_P(
  Messages, CppMessageTable,
  ::testing::ValuesIn(
    message_cases<CppSide, CppNames, CppRequest, CppResponse>(
      rosidl_typesupport_introspection_cpp::get_message_type_support_handle<CppRequest>,
      rosidl_typesupport_introspection_cpp::get_message_type_support_handle<CppResponse>)),
  [](const auto & info) {return std::string(info.param.name);});

TEST(CRequestTable, RefreshIsReadInPlace) {
  expect_request_read_in_place<CSide>(CNames::kRequest);
}
TEST(CppRequestTable, RefreshIsReadInPlace) {
  expect_request_read_in_place<CppSide>(CppNames::kRequest);
}

TEST(CServiceTable, PointsAtBothMessageTables)
{
  expect_service<CSide, CNames>(CNames::kService);
}

TEST(CppServiceTable, PointsAtBothMessageTables)
{
  expect_service<CppSide, CppNames>(
    rosidl_typesupport_introspection_cpp::get_service_type_support_handle<velmora::srv::GetVisualTopics>);  // NOLINT(whitespace/line_length): a ROS 2 name
}

// Both sides: each response row points at its own field's accessors, slot by slot.

struct AccessorCase
{
  // Indexes both kResponseFields and the response's members table, so the two must list the fields
  // in the same order.
  size_t row;
  // Must be one of the keys of the slots map in expect_wired, and also goes into the accessor's
  // exported name.
  std::string kind;
};

void PrintTo(const AccessorCase & value, std::ostream * out)
{
  *out << kResponseFields[value.row] << " " << value.kind;
}

// Pairs each field with each accessor kind, row by row: with n kinds, row r and kind k land at
// index r * n + k.
std::vector<AccessorCase> every_accessor()
{
  std::vector<AccessorCase> cases;
  for (size_t row = 0; row < std::size(kResponseFields); ++row) {
    for (const char * kind : kAccessorKinds) {
      cases.push_back({row, kind});
    }
  }
  return cases;
}

// Looks up one slot of one row and compares it with the exported function named after that field
// and kind, so two swapped fields or two swapped slots both show up.
template<typename Side, typename Names>
void expect_wired(const AccessorCase & expected)
{
  const auto & member =
    static_cast<const typename Side::Members *>(Names::kResponse()->data)->members_[expected.row];
  const std::map<std::string, void *> slots = {
    {"size", address_of(member.size_function)},
    {"get_const", address_of(member.get_const_function)},
    {"get", address_of(member.get_function)},
    {"fetch", address_of(member.fetch_function)},
    {"assign", address_of(member.assign_function)},
    {"resize", address_of(member.resize_function)},
  };
  const std::string name = Names::accessor(expected.kind, kResponseFields[expected.row]);
  void * function = exported<Names>(name);
  // Checked first, because a null slot would otherwise equal a missing export and the comparison
  // would pass. The map's at() throws on an unknown kind, which GoogleTest reports as a failure.
  ASSERT_NE(function, nullptr) << name << " is not exported";
  EXPECT_EQ(slots.at(expected.kind), function) << name;
}

// Both tests below take the same parameter, so each field and kind is checked once for C and once
// for C++.
class ResponseAccessorWiring : public ::testing::TestWithParam<AccessorCase> {};

TEST_P(ResponseAccessorWiring, CRowHoldsTheExportedAccessor)
{
  expect_wired<CSide, CNames>(GetParam());
}

TEST_P(ResponseAccessorWiring, CppRowHoldsTheExportedAccessor)
{
  expect_wired<CppSide, CppNames>(GetParam());
}

// The brackets build a std::string first, so the outer + works even when the field name is a plain
// C string. The underscore matters too: GoogleTest allows no spaces in test names, so PrintTo's
// format would not do here.
INSTANTIATE_TEST_SUITE_P(
  FieldsAndKinds, ResponseAccessorWiring, ::testing::ValuesIn(every_accessor()),
  [](const auto & info) {return kResponseFields[info.param.row] + ("_" + info.param.kind);});

}  // namespace
