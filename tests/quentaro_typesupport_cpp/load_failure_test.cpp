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

// Opening a concrete type support library with each allocation failing in turn: every
// dispatch gives null or the concrete handle, never a handle of a half-loaded library,
// loses nothing (the memcheck run), and the slot stays empty until a load succeeds.

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

#include "camera_entities.hpp"
#include "alloc_sweep.hpp"

namespace camera_test
{
namespace
{

struct LoadCase
{
  size_t entity;
  size_t concrete;
};

class CameraLoadFailure : public testing::TestWithParam<LoadCase> {};

// Each try starts from an unopened slot: a successful one closes the library it opened
// and clears the slot again, as a fresh process would find it.
TEST_P(CameraLoadFailure, EveryLoadGivesNullOrTheConcreteHandle)
{
  const CameraEntity & entity = kCameraEntities[GetParam().entity];
  const char * identifier = kConcreteIdentifiers[GetParam().concrete];
  void ** slot = &entity.map()->data[GetParam().concrete];
  ASSERT_EQ(*slot, nullptr);
  const velmora_test::AllocSweep sweep = velmora_test::alloc_sweep(
    [&](velmora_test::ArmedRun & run) {
      const void * answer = nullptr;
      if (run([&] {answer = entity.ask(identifier); return answer != nullptr;})) {
        EXPECT_STREQ(entity.identifier_of(answer), identifier);
        EXPECT_EQ(dlclose(*slot), 0);
        *slot = nullptr;
      } else {
        EXPECT_EQ(*slot, nullptr) << "allocation " << run.n();
      }
    },
    velmora_test::Strictness::kThroughTheLoader);
  EXPECT_GE(sweep.failure_points, 1);
}

INSTANTIATE_TEST_SUITE_P(
  Camera, CameraLoadFailure,
  testing::Values(LoadCase{0, 0}, LoadCase{0, 1}, LoadCase{2, 0}, LoadCase{2, 1}),
  [](const testing::TestParamInfo<LoadCase> & info) {
    return std::string(kCameraEntities[info.param.entity].name) + "_" +
    kConcreteIdentifiers[info.param.concrete];
  });

}  // namespace
}  // namespace camera_test
