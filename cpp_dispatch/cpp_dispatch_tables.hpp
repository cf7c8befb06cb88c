#ifndef CPP_DISPATCH_TABLES_HPP_
#define CPP_DISPATCH_TABLES_HPP_

// What a package's C++ dispatcher (libPKG__rosidl_typesupport_cpp) is made of; the
// dispatchers of velmora and of quentaro share it.
//
// For each entity E (NAME_message for a message, NAME_service for the service): the tables
// _E_typesupport_ids, _E_typesupport_symbol_names, _E_typesupport_data, the map
// _E_typesupport_map over them, and the handle E_type_support_handle that carries the map.
// Every table lists the CDR type support at index 0 and the introspection one at index 1.
// `kind` is message or service. The handles' identifier is the dependency's pointer: a
// dynamic initialiser copies it when the library is loaded, in definition order.

#include "rosidl_typesupport_c/type_support_map.h"
#include "rosidl_typesupport_cpp/identifier.hpp"
#include "rosidl_typesupport_cpp/message_type_support.hpp"
#include "rosidl_typesupport_cpp/message_type_support_dispatch.hpp"
#include "rosidl_typesupport_cpp/service_type_support.hpp"
#include "rosidl_typesupport_cpp/service_type_support_dispatch.hpp"
#include "rosidl_typesupport_cpp/visibility_control.h"
#include "rosidl_typesupport_interface/macros.h"

#define CPP_DISPATCH_TABLES(kind, package, entity, cdr_symbol, introspection_symbol) \
  static const char * const _ ## entity ## _typesupport_ids[2] = { \
    "rosidl_typesupport_fastrtps_cpp", "rosidl_typesupport_introspection_cpp"}; \
  static const char * const _ ## entity ## _typesupport_symbol_names[2] = { \
    cdr_symbol, introspection_symbol}; \
  static void * _ ## entity ## _typesupport_data[2] = {nullptr, nullptr}; \
  static const type_support_map_t _ ## entity ## _typesupport_map = { \
    2, package, \
    &_ ## entity ## _typesupport_ids[0], \
    &_ ## entity ## _typesupport_symbol_names[0], \
    &_ ## entity ## _typesupport_data[0]}; \
  static rosidl_ ## kind ## _type_support_t entity ## _type_support_handle = { \
    ::rosidl_typesupport_cpp::typesupport_identifier, \
    &_ ## entity ## _typesupport_map, \
    &::rosidl_typesupport_cpp::get_ ## kind ## _typesupport_handle_function};

// The getter template's specialisation for `type`, returning `handle`, and the C getter
// `c_getter` that forwards to it.
#define CPP_DISPATCH_GETTERS(kind, type, handle, c_getter) \
  template<> \
  ROSIDL_TYPESUPPORT_CPP_PUBLIC \
  const rosidl_ ## kind ## _type_support_t * \
  rosidl_typesupport_cpp::get_ ## kind ## _type_support_handle<type>() \
  { \
    return &handle; \
  } \
  extern "C" ROSIDL_TYPESUPPORT_CPP_PUBLIC \
  const rosidl_ ## kind ## _type_support_t * c_getter() \
  { \
    return rosidl_typesupport_cpp::get_ ## kind ## _type_support_handle<type>(); \
  }

#endif  // CPP_DISPATCH_TABLES_HPP_
