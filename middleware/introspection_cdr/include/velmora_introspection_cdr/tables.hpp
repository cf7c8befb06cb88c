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

#ifndef VELMORA_INTROSPECTION_CDR__TABLES_HPP_
#define VELMORA_INTROSPECTION_CDR__TABLES_HPP_

// What a reflection-driven middleware knows of each language's introspection: the table
// records, the field-type codes, how to make a message and how to reach a string's
// characters, and the kinds of member a walk handles. Nothing here knows a particular
// message. Failures of the language's own functions come back as false, never as an
// exception.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <exception>
#include <string>

#include "rosidl_runtime_c/string.h"
#include "rosidl_runtime_c/string_functions.h"
#include "rosidl_runtime_cpp/message_initialization.hpp"
#include "rosidl_typesupport_introspection_c/field_types.h"
#include "rosidl_typesupport_introspection_c/identifier.h"
#include "rosidl_typesupport_introspection_c/message_introspection.h"
#include "rosidl_typesupport_introspection_c/service_introspection.h"
#include "rosidl_typesupport_introspection_cpp/field_types.hpp"
#include "rosidl_typesupport_introspection_cpp/identifier.hpp"
#include "rosidl_typesupport_introspection_cpp/message_introspection.hpp"
#include "rosidl_typesupport_introspection_cpp/service_introspection.hpp"

namespace velmora::introspection_cdr
{

// Characters of a stored string, as the record holds them.
struct Text
{
  const char * data;
  size_t size;
};

struct CTables
{
  using Member = rosidl_typesupport_introspection_c__MessageMember;
  using Members = rosidl_typesupport_introspection_c__MessageMembers;
  using ServiceMembers = rosidl_typesupport_introspection_c__ServiceMembers;
  using String = rosidl_runtime_c__String;
  static constexpr uint8_t kBoolean = rosidl_typesupport_introspection_c__ROS_TYPE_BOOLEAN;
  static constexpr uint8_t kString = rosidl_typesupport_introspection_c__ROS_TYPE_STRING;

  static const char * identifier() {return rosidl_typesupport_introspection_c__identifier;}

  static void init(const Members & members, void * memory)
  {
    members.init_function(memory, ROSIDL_RUNTIME_C_MSG_INIT_ALL);
  }

  static bool resize(const Member & member, void * list, size_t size)
  {
    return member.resize_function(list, size);
  }

  static Text text(const void * item)
  {
    const auto * string = static_cast<const String *>(item);
    return {string->data, string->size};
  }

  // A C string read off the wire keeps what comes before its first NUL.
  static constexpr bool kNulEndsReceivedText = true;

  static bool set_text(void * item, const char * data, size_t size)
  {
    return rosidl_runtime_c__String__assignn(static_cast<String *>(item), data, size);
  }
};

struct CppTables
{
  using Member = rosidl_typesupport_introspection_cpp::MessageMember;
  using Members = rosidl_typesupport_introspection_cpp::MessageMembers;
  using ServiceMembers = rosidl_typesupport_introspection_cpp::ServiceMembers;
  using String = std::string;
  static constexpr uint8_t kBoolean = rosidl_typesupport_introspection_cpp::ROS_TYPE_BOOLEAN;
  static constexpr uint8_t kString = rosidl_typesupport_introspection_cpp::ROS_TYPE_STRING;

  static const char * identifier()
  {
    return rosidl_typesupport_introspection_cpp::typesupport_identifier;
  }

  static void init(const Members & members, void * memory)
  {
    members.init_function(memory, rosidl_runtime_cpp::MessageInitialization::ALL);
  }

  // The C++ resize reports failure by exception only.
  static bool resize(const Member & member, void * list, size_t size)
  {
    try {
      member.resize_function(list, size);
      return true;
    } catch (const std::exception &) {
      return false;
    }
  }

  static Text text(const void * item)
  {
    const auto * string = static_cast<const String *>(item);
    return {string->data(), string->size()};
  }

  static constexpr bool kNulEndsReceivedText = false;

  static bool set_text(void * item, const char * data, size_t size)
  {
    try {
      static_cast<String *>(item)->assign(data, size);
      return true;
    } catch (const std::exception &) {
      return false;
    }
  }
};

enum class MemberKind
{
  // A boolean, one octet in place at the member's offset.
  flag,
  // An unbounded sequence of unbounded strings, reached through the member's accessors.
  string_list,
  unsupported,
};

template<typename Tables>
MemberKind member_kind(const typename Tables::Member & member)
{
  if (member.type_id_ == Tables::kBoolean && !member.is_array_) {
    return MemberKind::flag;
  }
  const bool string_list =
    member.type_id_ == Tables::kString && member.is_array_ && member.array_size_ == 0 &&
    !member.is_upper_bound_ && member.string_upper_bound_ == 0 &&
    member.size_function != nullptr && member.get_const_function != nullptr &&
    member.get_function != nullptr && member.resize_function != nullptr;
  return string_list ? MemberKind::string_list : MemberKind::unsupported;
}

template<typename Member>
const void * field_of(const void * message, const Member & member)
{
  return static_cast<const char *>(message) + member.offset_;
}

template<typename Member>
void * field_of(void * message, const Member & member)
{
  return static_cast<char *>(message) + member.offset_;
}

// Copied as an octet, so that a byte an initialiser left alone is never read as a bool.
inline bool flag_at(const void * field)
{
  uint8_t octet = 0;
  std::memcpy(&octet, field, 1);
  return octet != 0;
}

inline void set_flag_at(void * field, bool value)
{
  const uint8_t octet = value ? 1 : 0;
  std::memcpy(field, &octet, 1);
}

}  // namespace velmora::introspection_cdr

#endif  // VELMORA_INTROSPECTION_CDR__TABLES_HPP_
