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

// Run by the dispatch test with one concrete library missing from the loader's search,
// named by the identifier in argv[1].

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "camera_entities.hpp"

namespace camera_test
{
namespace
{

const char * absent_identifier = nullptr;

class CameraAbsentLibraryTest : public testing::TestWithParam<CameraEntity> {};

TEST_P(CameraAbsentLibraryTest, GivesNullForTheAbsentLibraryOnly)
{
  const size_t absent = std::strcmp(absent_identifier, kConcreteIdentifiers[0]) == 0 ? 0 : 1;
  const size_t present = 1 - absent;
  const std::string absent_file = std::string("libquentaro__") + absent_identifier + ".so";
  ASSERT_EQ(dlopen(absent_file.c_str(), RTLD_NOW | RTLD_LOCAL), nullptr) << "not hidden";

  EXPECT_EQ(GetParam().ask(kConcreteIdentifiers[absent]), nullptr);
  EXPECT_EQ(GetParam().map()->data[absent], nullptr);
  const void * answer = GetParam().ask(kConcreteIdentifiers[present]);
  EXPECT_STREQ(GetParam().identifier_of(answer), kConcreteIdentifiers[present]);
  EXPECT_NE(GetParam().map()->data[present], nullptr);
  EXPECT_EQ(GetParam().ask(kConcreteIdentifiers[absent]), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
  Camera, CameraAbsentLibraryTest, testing::ValuesIn(kCameraEntities),
  [](const testing::TestParamInfo<CameraEntity> & info) {return info.param.name;});

}  // namespace
}  // namespace camera_test

int main(int argc, char ** argv)
{
  testing::InitGoogleTest(&argc, argv);
  if (argc != 2) {
    return 2;
  }
  camera_test::absent_identifier = argv[1];
  return RUN_ALL_TESTS();
}
