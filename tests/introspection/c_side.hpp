#ifndef VELMORA_TESTS_INTROSPECTION_C_SIDE_HPP_
#define VELMORA_TESTS_INTROSPECTION_C_SIDE_HPP_

// What a reflection-driven middleware knows of the C introspection: the table
// records, the field-type codes and the C string record. Nothing here knows the
// velmora messages.

#include <cstdint>
#include <new>
#include <string>

#include "rosidl_runtime_c/string.h"
#include "rosidl_runtime_c/string_functions.h"
#include "rosidl_typesupport_introspection_c/field_types.h"
#include "rosidl_typesupport_introspection_c/identifier.h"
#include "rosidl_typesupport_introspection_c/message_introspection.h"
#include "rosidl_typesupport_introspection_c/service_introspection.h"

struct CSide
{
  using Member = rosidl_typesupport_introspection_c__MessageMember;
  using Members = rosidl_typesupport_introspection_c__MessageMembers;
  using ServiceMembers = rosidl_typesupport_introspection_c__ServiceMembers;
  using String = rosidl_runtime_c__String;
  static constexpr const char * kName = "C";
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

  static std::string text(const void * item)
  {
    const auto * string = static_cast<const String *>(item);
    return std::string(string->data, string->size);
  }

  static void set_text(void * item, const std::string & text)
  {
    if (!rosidl_runtime_c__String__assignn(static_cast<String *>(item), text.data(), text.size())) {
      throw std::bad_alloc();
    }
  }
};

#endif  // VELMORA_TESTS_INTROSPECTION_C_SIDE_HPP_
