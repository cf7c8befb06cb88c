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

#ifndef TESTS__INTROSPECTION__CPP_SIDE_HPP_
#define TESTS__INTROSPECTION__CPP_SIDE_HPP_

// The C++ introspection as the walker library knows it, with texts as std::string for tests.

#include <string>

#include "velmora_introspection_cdr/tables.hpp"

struct CppSide : velmora::introspection_cdr::CppTables
{
  static constexpr const char * kName = "Cpp";

  static std::string text(const void * item) {return *static_cast<const String *>(item);}

  static void set_text(void * item, const std::string & text) {*static_cast<String *>(item) = text;}
};

#endif  // TESTS__INTROSPECTION__CPP_SIDE_HPP_
