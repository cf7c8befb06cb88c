#ifndef VELMORA_TESTS_INTROSPECTION_CPP_SIDE_HPP_
#define VELMORA_TESTS_INTROSPECTION_CPP_SIDE_HPP_

// What a reflection-driven middleware knows of the C++ introspection: the table
// records, the field-type codes and std::string. Nothing here knows the velmora
// messages.

#include <cstdint>
#include <string>

#include "rosidl_runtime_cpp/message_initialization.hpp"
#include "rosidl_typesupport_introspection_cpp/field_types.hpp"
#include "rosidl_typesupport_introspection_cpp/identifier.hpp"
#include "rosidl_typesupport_introspection_cpp/message_introspection.hpp"
#include "rosidl_typesupport_introspection_cpp/service_introspection.hpp"

struct CppSide
{
  using Member = rosidl_typesupport_introspection_cpp::MessageMember;
  using Members = rosidl_typesupport_introspection_cpp::MessageMembers;
  using ServiceMembers = rosidl_typesupport_introspection_cpp::ServiceMembers;
  using String = std::string;
  static constexpr const char * kName = "Cpp";
  static constexpr uint8_t kBoolean = rosidl_typesupport_introspection_cpp::ROS_TYPE_BOOLEAN;
  static constexpr uint8_t kString = rosidl_typesupport_introspection_cpp::ROS_TYPE_STRING;

  static const char * identifier() {return rosidl_typesupport_introspection_cpp::typesupport_identifier;}

  static void init(const Members & members, void * memory)
  {
    members.init_function(memory, rosidl_runtime_cpp::MessageInitialization::ALL);
  }

  // The C++ resize reports failure by exception only.
  static bool resize(const Member & member, void * list, size_t size)
  {
    member.resize_function(list, size);
    return true;
  }

  static std::string text(const void * item) {return *static_cast<const String *>(item);}

  static void set_text(void * item, const std::string & text) {*static_cast<String *>(item) = text;}
};

#endif  // VELMORA_TESTS_INTROSPECTION_CPP_SIDE_HPP_
