// Each introspection library exports its interface and nothing else, keeps its
// tables internal under their interface names, and needs only what it uses.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>

#include "elf_file.hpp"
#include "velmora_names.hpp"

namespace
{

using NameSet = std::set<std::string>;

// The library is located through the address of its service getter, so the file examined is the
// one this process loaded. The static local gives each Names type its own ElfFile, read once and
// reused by its tests.
template<typename Names>
const ElfFile & library()
{
  static const ElfFile file(LoadedLibrary(Names::kService).path());
  return file;
}

// Binding is compared on the raw symbol before demangling. Distinct mangled names that demangle to
// the same text collapse into one entry.
NameSet demangled_names(const ElfFile & file, uint32_t table, unsigned char binding)
{
  NameSet names;
  for (const auto & [name, symbol] : file.defined_symbols(table)) {
    if (symbol.binding == binding) {
      names.insert(demangled(name));
    }
  }
  return names;
}

// Weak symbols count as exports too, since the dynamic loader can bind to them just like global
// ones; template instantiations are typically emitted weak.
NameSet exports(const ElfFile & file)
{
  NameSet names = demangled_names(file, SHT_DYNSYM, STB_GLOBAL);
  names.merge(demangled_names(file, SHT_DYNSYM, STB_WEAK));
  return names;
}

NameSet minus(const NameSet & left, const NameSet & right)
{
  NameSet difference;
  // set_difference needs both ranges sorted by the same order, which std::set iteration
  // guarantees.
  std::set_difference(
    left.begin(), left.end(), right.begin(), right.end(), std::inserter(difference, difference.end()));
  return difference;
}

void expect_exports(const ElfFile & file, const NameSet & expected)
{
  const NameSet actual = exports(file);
  // Comparing each difference with an empty set makes a failure print just the offending names,
  // and both directions are reported even if the first fails.
  EXPECT_EQ(minus(actual, expected), NameSet{}) << "exported but not interface";
  EXPECT_EQ(minus(expected, actual), NameSet{}) << "interface but not exported";
}

// NEEDED entries without their version suffix.
NameSet needed_libraries(const ElfFile & file)
{
  NameSet names;
  for (const std::string & entry : file.needed()) {
    // For example, in "libc.so.6" the suffix is found at 4, so 7 characters are kept: "libc.so".
    names.insert(entry.substr(0, entry.find(".so") + 3));
  }
  return names;
}

// Required libraries must be present, while those in system_allowed may be absent. Anything
// outside both sets fails.
void expect_needs(const ElfFile & file, const NameSet & required, const NameSet & system_allowed)
{
  const NameSet needed = needed_libraries(file);
  for (const std::string & library : required) {
    EXPECT_EQ(needed.count(library), 1u) << library << " is not NEEDED";
  }
  for (const std::string & library : needed) {
    EXPECT_TRUE(required.count(library) != 0 || system_allowed.count(library) != 0)
      << library << " is NEEDED but not used";
  }
}

// Sanitizer builds add their runtimes.
const NameSet kSanitizerRuntimes = {"libasan.so", "libubsan.so", "libtsan.so"};

// The set is taken by value, so the caller's copy stays unchanged. Callers pass the result as the
// allowed set, so builds without sanitizers pass as well.
NameSet with_sanitizers(NameSet names)
{
  names.insert(kSanitizerRuntimes.begin(), kSanitizerRuntimes.end());
  return names;
}

// The getters, the init and fini functions and the accessors, by the library's naming scheme.
template<typename Names>
NameSet interface_of()
{
  const std::string getter = std::string(Names::kIdentifierText) + "__get_";
  NameSet names = {getter + "service_type_support_handle__velmora__srv__GetVisualTopics"};
  for (const std::string message : kMessages) {
    names.insert(getter + "message_type_support_handle__velmora__srv__" + message);
    names.insert(Names::lifecycle(message, "init"));
    names.insert(Names::lifecycle(message, "fini"));
  }
  // Accessors are expected for every pairing of response field and kind; the request contributes
  // none.
  for (const char * field : kResponseFields) {
    for (const char * kind : kAccessorKinds) {
      names.insert(Names::accessor(kind, field));
    }
  }
  return names;
}

// Local symbols appear in .symtab and not in .dynsym, so this reads the full table and would fail
// on a stripped library. A table that became exported would have global or weak binding and be
// missing from locals.
template<typename Names>
void expect_tables_internal()
{
  const NameSet locals = demangled_names(library<Names>(), SHT_SYMTAB, STB_LOCAL);
  for (const char * message : kMessages) {
    for (const char * table : {"message_member_array", "message_members", "message_type_support_handle"}) {
      EXPECT_EQ(locals.count(Names::message_table(message, table)), 1u) << message << " " << table;
    }
  }
  for (const char * table : {"service_members", "service_type_support_handle"}) {
    EXPECT_EQ(locals.count(Names::service_table(table)), 1u) << table;
  }
}

TEST(CIntrospectionExports, AreTheGettersWrappersAndAccessorsOnly)
{
  expect_exports(library<CNames>(), interface_of<CNames>());
}

TEST(CIntrospectionExports, TablesAreInternalUnderTheirNames) {expect_tables_internal<CNames>();}

TEST(CIntrospectionExports, NeedsTheRecordsTheIdentifierAndTheRuntimeOnly)
{
  expect_needs(
    library<CNames>(),
    {"libvelmora__rosidl_generator_c.so", "librosidl_typesupport_introspection_c.so", "librosidl_runtime_c.so"},
    with_sanitizers({"libc.so", "libm.so"}));
}

TEST(CppIntrospectionExports, AreTheGettersInitFiniAndAccessorsOnly)
{
  // The getter templates' specialisations come on top of the C-linkage getters.
  NameSet expected = interface_of<CppNames>();
  // These strings must match the demangler's output exactly, including the spaces in "> > >". The
  // return type is part of each name because mangled template functions encode it, unlike ordinary
  // functions.
  expected.insert({
    "rosidl_message_type_support_t const* rosidl_typesupport_introspection_cpp::get_message_type_support_handle"
    "<velmora::srv::GetVisualTopics_Request_<std::allocator<void> > >()",
    "rosidl_message_type_support_t const* rosidl_typesupport_introspection_cpp::get_message_type_support_handle"
    "<velmora::srv::GetVisualTopics_Response_<std::allocator<void> > >()",
    "rosidl_service_type_support_t const* rosidl_typesupport_introspection_cpp::get_service_type_support_handle"
    "<velmora::srv::GetVisualTopics>()",
  });
  expect_exports(library<CppNames>(), expected);
}

TEST(CppIntrospectionExports, TablesAreInternalUnderTheirNames) {expect_tables_internal<CppNames>();}

TEST(CppIntrospectionExports, NeedsTheIdentifierTheRuntimeAndTheStandardLibraryOnly)
{
  // The C record library is in neither set, so linking against it would fail this test.
  expect_needs(
    library<CppNames>(), {"librosidl_typesupport_introspection_cpp.so", "librosidl_runtime_c.so"},
    with_sanitizers({"libc.so", "libm.so", "libstdc++.so", "libgcc_s.so"}));
}

}  // namespace
