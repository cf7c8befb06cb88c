#ifndef VELMORA_TESTS_INTROSPECTION_CPP_SIDE_HPP_
#define VELMORA_TESTS_INTROSPECTION_CPP_SIDE_HPP_

// The C++ introspection as the walker library knows it, with texts as std::string for tests.

#include <string>

#include "velmora_introspection_cdr/tables.hpp"

struct CppSide : velmora::introspection_cdr::CppTables
{
  static constexpr const char * kName = "Cpp";

  static std::string text(const void * item) {return *static_cast<const String *>(item);}

  static void set_text(void * item, const std::string & text) {*static_cast<String *>(item) = text;}
};

#endif  // VELMORA_TESTS_INTROSPECTION_CPP_SIDE_HPP_
