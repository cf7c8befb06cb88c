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

#ifndef TESTS__INTROSPECTION__C_SIDE_HPP_
#define TESTS__INTROSPECTION__C_SIDE_HPP_

// The C introspection as the walker library knows it, with texts as std::string for tests.

#include <new>
#include <string>

#include "velmora_introspection_cdr/tables.hpp"

struct CSide : velmora::introspection_cdr::CTables
{
  static constexpr const char * kName = "C";

  static std::string text(const void * item)
  {
    const velmora::introspection_cdr::Text text = CTables::text(item);
    return std::string(text.data, text.size);
  }

  // Embedded NULs are kept, so that records can hold what the wire cannot.
  static void set_text(void * item, const std::string & text)
  {
    if (!CTables::set_text(item, text.data(), text.size())) {
      throw std::bad_alloc();
    }
  }
};

#endif  // TESTS__INTROSPECTION__C_SIDE_HPP_
