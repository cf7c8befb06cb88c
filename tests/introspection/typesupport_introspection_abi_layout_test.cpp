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

// The stand-in records must lay out as the ROS 2 Humble ones do (x86-64), so that
// code built against either runs against the other.

#include <cstddef>

#include "c_side.hpp"
#include "cpp_side.hpp"

namespace
{

template<typename Member>
constexpr bool member_layout_matches()
{
  return offsetof(Member, name_) == 0 && offsetof(Member, type_id_) == 8 &&
         offsetof(Member, string_upper_bound_) == 16 && offsetof(Member, members_) == 24 &&
         offsetof(Member, is_array_) == 32 && offsetof(Member, array_size_) == 40 &&
         offsetof(Member, is_upper_bound_) == 48 && offsetof(Member, offset_) == 52 &&
         offsetof(Member, default_value_) == 56 && offsetof(Member, size_function) == 64 &&
         offsetof(Member, get_const_function) == 72 && offsetof(Member, get_function) == 80 &&
         offsetof(Member, fetch_function) == 88 && offsetof(Member, assign_function) == 96 &&
         offsetof(Member, resize_function) == 104 && sizeof(Member) == 112;
}

template<typename Members>
constexpr bool members_layout_matches()
{
  return offsetof(Members, message_namespace_) == 0 && offsetof(Members, message_name_) == 8 &&
         offsetof(Members, member_count_) == 16 && offsetof(Members, size_of_) == 24 &&
         offsetof(Members, members_) == 32 && offsetof(Members, init_function) == 40 &&
         offsetof(Members, fini_function) == 48 && sizeof(Members) == 56;
}

template<typename Service>
constexpr bool service_layout_matches()
{
  return offsetof(Service, service_namespace_) == 0 && offsetof(Service, service_name_) == 8 &&
         offsetof(Service, request_members_) == 16 && offsetof(Service, response_members_) == 24 &&
         sizeof(Service) == 32;
}

static_assert(member_layout_matches<CSide::Member>());
static_assert(member_layout_matches<CppSide::Member>());
static_assert(members_layout_matches<CSide::Members>());
static_assert(members_layout_matches<CppSide::Members>());
static_assert(service_layout_matches<CSide::ServiceMembers>());
static_assert(service_layout_matches<CppSide::ServiceMembers>());

}  // namespace
