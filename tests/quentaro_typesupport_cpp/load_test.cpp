// The Camera dispatcher as loaded, before any dispatch: this binary never dispatches.

#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "camera_entities.hpp"

namespace camera_test
{
namespace
{

// Reads each entity's map and handles in this process, then inspects the built library file from
// outside. The parameterised tests go through the accessors of CameraEntity, while the ELF tests
// run readelf and nm through command_output and parse the text. No test calls `ask`, since a
// dispatch fills a data slot and would make DataSlotsAreNull depend on the test order.
class CameraLoadTest : public testing::TestWithParam<CameraEntity> {};

TEST_P(CameraLoadTest, DataSlotsAreNull)
{
  const type_support_map_t * map = GetParam().map();
  ASSERT_NE(map, nullptr);
  for (size_t index = 0; index < map->size; ++index) {
    EXPECT_EQ(map->data[index], nullptr) << index;
  }
}

TEST_P(CameraLoadTest, HandleCarriesTheDependencysIdentifierPointer)
{
  // Both sides are C string pointers, so this compares addresses: a second copy of the same text
  // would fail.
  EXPECT_EQ(GetParam().identifier(), rosidl_typesupport_cpp::typesupport_identifier);
  EXPECT_TRUE(GetParam().func_is_dispatch());
}

TEST_P(CameraLoadTest, CGetterGivesTheTemplateGettersHandle)
{
  // Checked first, because two null handles would compare equal below.
  ASSERT_NE(GetParam().handle(), nullptr);
  EXPECT_EQ(GetParam().c_handle(), GetParam().handle());
}

TEST_P(CameraLoadTest, MapNamesExactlyTheCdrAndTheIntrospectionTypeSupports)
{
  const type_support_map_t * map = GetParam().map();
  ASSERT_NE(map, nullptr);
  // Fatal on mismatch, because the loop uses the map's size to index the two-entry expectation
  // arrays.
  ASSERT_EQ(map->size, 2u);
  EXPECT_STREQ(map->package_name, "quentaro");
  for (size_t index = 0; index < map->size; ++index) {
    SCOPED_TRACE(index);
    EXPECT_STREQ(map->typesupport_identifier[index], kConcreteIdentifiers[index]);
    EXPECT_STREQ(map->symbol_name[index], GetParam().symbol_names[index]);
  }
}

INSTANTIATE_TEST_SUITE_P(
  Camera, CameraLoadTest, testing::ValuesIn(kCameraEntities),
  [](const testing::TestParamInfo<CameraEntity> & info) {return info.param.name;});

// Runs the command through the shell and returns its standard output, or an empty string if the
// pipe can't be opened. A unique_ptr skips its deleter for null, so pclose only gets an open pipe.
std::string command_output(const std::string & command)
{
  std::unique_ptr<FILE, int (*)(FILE *)> pipe(popen(command.c_str(), "r"), pclose);
  std::string output;
  char buffer[4096];
  size_t length = 0;
  while (pipe != nullptr && (length = std::fread(buffer, 1, sizeof(buffer), pipe.get())) > 0) {
    // The buffer has no terminating NUL, so the count from fread sets how much is appended.
    output.append(buffer, length);
  }
  return output;
}

// The values of one tag of the dynamic section, in order.
std::vector<std::string> dynamic_entries(const std::string & tag)
{
  std::istringstream lines(command_output(std::string(QUENTARO_READELF " -dW ") + QUENTARO_LIBRARY));
  std::vector<std::string> values;
  for (std::string line; std::getline(lines, line); ) {
    const size_t open = line.find('[');
    // The parentheses tie the match to the tag column. A line such as `(NEEDED) Shared library:
    // [libc.so.6]` gives `libc.so.6`.
    if (line.find("(" + tag + ")") != std::string::npos && open != std::string::npos) {
      values.push_back(line.substr(open + 1, line.rfind(']') - open - 1));
    }
  }
  return values;
}

TEST(CameraLibraryElfTest, RunpathIsTheSettingAndThereIsNoRpath)
{
  // Comparing whole vectors also rejects a second RUNPATH entry.
  EXPECT_EQ(dynamic_entries("RUNPATH"), std::vector<std::string>{QUENTARO_TYPESUPPORT_RUNPATH});
  EXPECT_EQ(dynamic_entries("RPATH"), std::vector<std::string>{});
}

TEST(CameraLibraryElfTest, NeedsTheDispatchLibraryAndNoOtherThanTheRuntime)
{
  const std::set<std::string> runtime = {"libstdc++.so.6", "libgcc_s.so.1", "libc.so.6"};
  // Kept as a vector, so that the count below would notice a duplicate entry.
  const std::vector<std::string> needed = dynamic_entries("NEEDED");
  EXPECT_EQ(std::count(needed.begin(), needed.end(), "librosidl_typesupport_cpp.so"), 1);
  for (const std::string & library : needed) {
    // `rfind(prefix, 0) == 0` is a prefix test, which leaves the sanitizer's version suffix open.
    const bool sanitizer = QUENTARO_SANITIZED &&
      (library.rfind("libasan.", 0) == 0 || library.rfind("libubsan.", 0) == 0);
    EXPECT_TRUE(library == "librosidl_typesupport_cpp.so" || runtime.count(library) || sanitizer)
      << library;
  }
}

// Looks up the symbol behind an address with dladdr, accepting it only from the dispatcher
// library. The fallback text can't match a name from nm, so a failed lookup fails the comparison.
std::string exported_name(const void * address)
{
  Dl_info info{};
  const bool found = dladdr(address, &info) != 0 && info.dli_sname != nullptr &&
    std::strstr(info.dli_fname, "libquentaro__rosidl_typesupport_cpp.so") != nullptr;
  return found ? info.dli_sname : "(not exported by the library)";
}

TEST(CameraLibraryElfTest, ExportsOnlyTheSixGetters)
{
  // The template getters have mangled names, so these are looked up by address instead of being
  // spelled out; the C getters have fixed names.
  const std::set<std::string> expected = {
    exported_name(reinterpret_cast<const void *>(
      &rosidl_typesupport_cpp::get_message_type_support_handle<quentaro::srv::Camera_Request>)),
    exported_name(reinterpret_cast<const void *>(
      &rosidl_typesupport_cpp::get_message_type_support_handle<quentaro::srv::Camera_Response>)),
    exported_name(reinterpret_cast<const void *>(
      &rosidl_typesupport_cpp::get_service_type_support_handle<quentaro::srv::Camera>)),
    "rosidl_typesupport_cpp__get_message_type_support_handle__quentaro__srv__Camera_Request",
    "rosidl_typesupport_cpp__get_message_type_support_handle__quentaro__srv__Camera_Response",
    "rosidl_typesupport_cpp__get_service_type_support_handle__quentaro__srv__Camera",
  };
  // `--defined-only` matters to the parsing: undefined symbols have no address, which would shift
  // the three fields read per line.
  std::istringstream lines(
    command_output(std::string(QUENTARO_NM " -D --defined-only ") + QUENTARO_LIBRARY));
  std::set<std::string> exported;
  for (std::string address, kind, name; lines >> address >> kind >> name; ) {
    exported.insert(name);
  }
  EXPECT_EQ(exported, expected);
}

}  // namespace
}  // namespace camera_test
