#ifndef CPP_DISPATCH_TABLES_HPP_
#define CPP_DISPATCH_TABLES_HPP_

// What a package's C++ dispatcher (libPKG__rosidl_typesupport_cpp) is built from; the
// dispatchers of velmora and of quentaro share it. Every table lists the CDR type support
// at index 0 and the introspection one at index 1. The handles' identifier is the
// dependency's pointer: a dynamic initialiser copies it when the library is loaded, in
// definition order.

#include "rosidl_typesupport_c/type_support_map.h"
#include "rosidl_typesupport_cpp/identifier.hpp"
#include "rosidl_typesupport_cpp/message_type_support.hpp"
#include "rosidl_typesupport_cpp/message_type_support_dispatch.hpp"
#include "rosidl_typesupport_cpp/service_type_support.hpp"
#include "rosidl_typesupport_cpp/service_type_support_dispatch.hpp"
#include "rosidl_typesupport_cpp/visibility_control.h"

#endif  // CPP_DISPATCH_TABLES_HPP_
