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

#ifndef CPP_DISPATCH__CPP_DISPATCH_TABLES_HPP_
#define CPP_DISPATCH__CPP_DISPATCH_TABLES_HPP_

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

#endif  // CPP_DISPATCH__CPP_DISPATCH_TABLES_HPP_
