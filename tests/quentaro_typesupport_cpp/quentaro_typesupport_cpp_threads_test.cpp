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

// Concurrent first dispatches through the Camera dispatcher's handles.

#include <gtest/gtest.h>
#include <pthread.h>

#include <array>
#include <string>
#include <thread>
#include <vector>

#include "camera_entities.hpp"
#include "dlopen_count.hpp"

namespace camera_test
{
namespace
{

constexpr size_t kCases = kCameraEntities.size() * 2;

const void * ask_case(size_t which)
{
  return kCameraEntities[which / 2].ask(kConcreteIdentifiers[which % 2]);
}

TEST(CameraDispatchThreadsTest, ConcurrentFirstAsksLoadEachSlotOnceAndAgree)
{
  for (const CameraEntity & entity : kCameraEntities) {
    ASSERT_EQ(entity.map()->data[0], nullptr);
    ASSERT_EQ(entity.map()->data[1], nullptr);
  }
  constexpr unsigned kThreads = 16;
  pthread_barrier_t start;
  ASSERT_EQ(pthread_barrier_init(&start, nullptr, kThreads), 0);
  std::vector<std::array<const void *, kCases>> answers(kThreads);
  std::vector<std::thread> threads;
  for (unsigned t = 0; t < kThreads; ++t) {
    threads.emplace_back(
      [&, t] {
        pthread_barrier_wait(&start);
        // Each thread starts at another case, so every slot sees a crowd of first asks.
        for (size_t step = 0; step < kCases; ++step) {
          const size_t which = (t + step) % kCases;
          answers[t][which] = ask_case(which);
        }
      });
  }
  for (std::thread & thread : threads) {
    thread.join();
  }
  pthread_barrier_destroy(&start);

  for (const char * identifier : kConcreteIdentifiers) {
    // One opening per slot: three maps name each library.
    EXPECT_EQ(dlopen_calls((std::string("libquentaro__") + identifier + ".so").c_str()), 3);
  }
  for (size_t which = 0; which < kCases; ++which) {
    SCOPED_TRACE(which);
    ASSERT_NE(answers[0][which], nullptr);
    for (unsigned t = 1; t < kThreads; ++t) {
      EXPECT_EQ(answers[t][which], answers[0][which]);
    }
  }
}

}  // namespace
}  // namespace camera_test
