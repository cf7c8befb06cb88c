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

// The Camera dispatcher as loaded, before any dispatch: this binary never dispatches.

#include <gtest/gtest.h>

#include <string>

#include "camera_entities.hpp"

namespace camera_test
{
namespace
{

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
  EXPECT_EQ(GetParam().identifier(), rosidl_typesupport_cpp::typesupport_identifier);
  EXPECT_TRUE(GetParam().func_is_dispatch());
}

TEST_P(CameraLoadTest, CGetterGivesTheTemplateGettersHandle)
{
  ASSERT_NE(GetParam().handle(), nullptr);
  EXPECT_EQ(GetParam().c_handle(), GetParam().handle());
}

TEST_P(CameraLoadTest, MapNamesExactlyTheCdrAndTheIntrospectionTypeSupports)
{
  const type_support_map_t * map = GetParam().map();
  ASSERT_NE(map, nullptr);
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

}  // namespace
}  // namespace camera_test
