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

// The Camera dispatcher's handles through the real dispatch and the platform's concrete
// libraries. Each (handle, identifier) case owns one data slot, so the cases stay
// independent in one process as well as one process each.

#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "camera_entities.hpp"
#include "dlopen_count.hpp"

namespace camera_test
{
namespace
{

std::string library_file(const char * identifier)
{
  return std::string("libquentaro__") + identifier + ".so";
}

// All six data slots of the three maps.
std::vector<void *> all_slots()
{
  std::vector<void *> slots;
  for (const CameraEntity & entity : kCameraEntities) {
    const type_support_map_t * map = entity.map();
    slots.insert(slots.end(), map->data, map->data + map->size);
  }
  return slots;
}

struct SlotCase
{
  const CameraEntity * entity;
  size_t index;
};

std::string slot_case_name(const SlotCase & slot_case)
{
  return std::string(slot_case.entity->name) +
         (slot_case.index == 0 ? "_fastrtps" : "_introspection");
}

void PrintTo(const SlotCase & slot_case, std::ostream * out)
{
  *out << slot_case_name(slot_case);
}

std::vector<SlotCase> slot_cases()
{
  std::vector<SlotCase> cases;
  for (const CameraEntity & entity : kCameraEntities) {
    for (size_t index = 0; index < kConcreteIdentifiers.size(); ++index) {
      cases.push_back({&entity, index});
    }
  }
  return cases;
}

class CameraDispatchSlotTest : public testing::TestWithParam<SlotCase> {};

TEST_P(CameraDispatchSlotTest, FirstAskLoadsTheLibraryIntoItsSlotOnlyAndLaterAsksReuseIt)
{
  const CameraEntity & entity = *GetParam().entity;
  const size_t index = GetParam().index;
  const char * identifier = kConcreteIdentifiers[index];
  void ** slot = &entity.map()->data[index];
  ASSERT_EQ(*slot, nullptr);
  const std::string file = library_file(identifier);
  const int opened = dlopen_calls(file.c_str());
  std::vector<void *> expected_slots = all_slots();

  const void * answer = entity.ask(identifier);

  ASSERT_NE(answer, nullptr);
  EXPECT_STREQ(entity.identifier_of(answer), identifier);
  EXPECT_EQ(dlopen_calls(file.c_str()), opened + 1);
  ASSERT_NE(*slot, nullptr);
  auto getter = reinterpret_cast<const void * (*)()>(
    dlsym(*slot, entity.symbol_names[index]));
  ASSERT_NE(getter, nullptr);
  EXPECT_EQ(answer, getter());
  const size_t entity_position = static_cast<size_t>(&entity - kCameraEntities.data());
  expected_slots[entity_position * kConcreteIdentifiers.size() + index] = *slot;
  EXPECT_EQ(all_slots(), expected_slots);

  void * const loaded = *slot;
  EXPECT_EQ(entity.ask(identifier), answer);
  EXPECT_EQ(*slot, loaded);
  EXPECT_EQ(dlopen_calls(file.c_str()), opened + 1);
}

INSTANTIATE_TEST_SUITE_P(
  Camera, CameraDispatchSlotTest, testing::ValuesIn(slot_cases()),
  [](const testing::TestParamInfo<SlotCase> & info) {return slot_case_name(info.param);});

class CameraDispatchTest : public testing::TestWithParam<CameraEntity> {};

TEST_P(CameraDispatchTest, OwnIdentifierGivesTheDispatchHandleItself)
{
  const std::string copy = rosidl_typesupport_cpp::typesupport_identifier;

  EXPECT_EQ(GetParam().ask(rosidl_typesupport_cpp::typesupport_identifier), GetParam().handle());
  EXPECT_EQ(GetParam().ask(copy.c_str()), GetParam().handle());
}

TEST_P(CameraDispatchTest, IdentifierOutsideTheMapGivesNullWithoutLoading)
{
  const std::vector<void *> slots = all_slots();
  const int opened = dlopen_calls();

  for (const char * identifier : {
        "rosidl_typesupport_c", "rosidl_typesupport_fastrtps_c",
        "rosidl_typesupport_introspection_c", ""})
  {
    EXPECT_EQ(GetParam().ask(identifier), nullptr) << '"' << identifier << '"';
  }
  EXPECT_EQ(dlopen_calls(), opened);
  EXPECT_EQ(all_slots(), slots);
}

INSTANTIATE_TEST_SUITE_P(
  Camera, CameraDispatchTest, testing::ValuesIn(kCameraEntities),
  [](const testing::TestParamInfo<CameraEntity> & info) {return info.param.name;});

// A directory offering every library of the build but one, removed with the object.
class LibrariesWithout
{
public:
  explicit LibrariesWithout(const std::string & absent_file)
  {
    std::string pattern = (std::filesystem::temp_directory_path() / "quentaro-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) {
      directory_ = pattern;
      for (const auto & entry : std::filesystem::directory_iterator(QUENTARO_LIBRARY_DIR)) {
        if (entry.path().filename() != absent_file) {
          std::filesystem::create_symlink(entry.path(), directory_ / entry.path().filename());
        }
      }
    }
  }
  ~LibrariesWithout()
  {
    std::error_code ignored;
    std::filesystem::remove_all(directory_, ignored);
  }
  LibrariesWithout(const LibrariesWithout &) = delete;
  LibrariesWithout & operator=(const LibrariesWithout &) = delete;

  const std::filesystem::path & directory() const {return directory_;}

private:
  std::filesystem::path directory_;
};

struct ChildResult
{
  int status;
  std::string output;
};

// Runs the child with only LD_LIBRARY_PATH set, its output gathered in `output_file`.
ChildResult run_child(
  const std::vector<std::string> & arguments, const std::string & library_path,
  const std::filesystem::path & output_file)
{
  std::vector<char *> argv;
  for (const std::string & argument : arguments) {
    argv.push_back(const_cast<char *>(argument.c_str()));
  }
  argv.push_back(nullptr);
  std::string environment = "LD_LIBRARY_PATH=" + library_path;
  char * envp[] = {environment.data(), nullptr};

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(
    &actions, 1, output_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  pid_t child = 0;
  ChildResult result{-1, ""};
  if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp) == 0) {
    waitpid(child, &result.status, 0);
  }
  posix_spawn_file_actions_destroy(&actions);
  std::ifstream output(output_file);
  result.output.assign(std::istreambuf_iterator<char>(output), std::istreambuf_iterator<char>());
  return result;
}

class CameraDispatchAbsentLibraryTest : public testing::TestWithParam<const char *> {};

TEST_P(CameraDispatchAbsentLibraryTest, GivesNullForItAndStillServesTheOther)
{
  const LibrariesWithout libraries(library_file(GetParam()));
  ASSERT_FALSE(libraries.directory().empty());

  const ChildResult child = run_child(
    {QUENTARO_ABSENT_CHILD, GetParam()}, libraries.directory().string(),
    libraries.directory() / "child-output.txt");

  EXPECT_TRUE(WIFEXITED(child.status) && WEXITSTATUS(child.status) == 0) << child.output;
}

INSTANTIATE_TEST_SUITE_P(
  Camera, CameraDispatchAbsentLibraryTest, testing::ValuesIn(kConcreteIdentifiers),
  [](const testing::TestParamInfo<const char *> & info) {return std::string(info.param);});

}  // namespace
}  // namespace camera_test
