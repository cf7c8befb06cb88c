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

// Many threads make the very first getter calls at once, released together, in a
// freshly executed process per library; all must see the same complete handles.
// Run under ThreadSanitizer, a racy completion fails the child's exit status.

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

#include "c_side.hpp"
#include "cpp_side.hpp"
#include "velmora_names.hpp"

namespace
{

constexpr size_t kThreads = 16;

// Holds every thread until the last one arrives.
class StartGate
{
public:
  explicit StartGate(size_t count)
  : waiting_(count) {}

  void arrive_and_wait()
  {
    std::unique_lock<std::mutex> lock(mutex_);
    if (--waiting_ == 0) {
      opened_.notify_all();
      return;
    }
    opened_.wait(lock, [this] {return waiting_ == 0;});
  }

private:
  std::mutex mutex_;
  std::condition_variable opened_;
  size_t waiting_;
};

struct Seen
{
  const rosidl_message_type_support_t * request = nullptr;
  const rosidl_message_type_support_t * response = nullptr;
  const rosidl_service_type_support_t * service = nullptr;

  bool operator==(const Seen & other) const
  {
    return request == other.request && response == other.response && service == other.service;
  }
};

// Half the threads start with the service getter, the others with the message getters.
template<typename Names>
Seen call_getters(size_t thread)
{
  Seen seen;
  if (thread % 2 == 0) {
    seen.service = Names::kService();
    seen.response = Names::kResponse();
    seen.request = Names::kRequest();
  } else {
    seen.response = Names::kResponse();
    seen.request = Names::kRequest();
    seen.service = Names::kService();
  }
  return seen;
}

template<typename Side>
bool complete(const Seen & seen)
{
  const auto & service = *static_cast<const typename Side::ServiceMembers *>(seen.service->data);
  return seen.request->typesupport_identifier == Side::identifier() &&
         seen.response->typesupport_identifier == Side::identifier() &&
         seen.service->typesupport_identifier == Side::identifier() &&
         service.request_members_ == seen.request->data &&
         service.response_members_ == seen.response->data;
}

template<typename Side, typename Names>
int race_first_calls()
{
  std::vector<Seen> seen(kThreads);
  StartGate gate(kThreads);
  std::vector<std::thread> threads;
  for (size_t i = 0; i < kThreads; ++i) {
    threads.emplace_back(
      [&, i] {
        gate.arrive_and_wait();
        seen[i] = call_getters<Names>(i);
      });
  }
  for (auto & thread : threads) {
    thread.join();
  }
  int status = 0;
  for (size_t i = 0; i < kThreads; ++i) {
    if (!(seen[i] == seen[0]) || !complete<Side>(seen[i])) {
      std::fprintf(stderr, "thread %zu saw different or incomplete handles\n", i);
      status = 1;
    }
  }
  return status;
}

// A middleware's pattern: every thread makes its first calls and at once reads the returned
// tables plainly, with nothing but the getters ordering it after the other threads.
template<typename Side, typename Names>
int read_plainly_after_first_calls()
{
  std::vector<char> complete_in_thread(kThreads, 0);
  StartGate gate(kThreads);
  std::vector<std::thread> threads;
  for (size_t i = 0; i < kThreads; ++i) {
    threads.emplace_back(
      [&, i] {
        gate.arrive_and_wait();
        const Seen seen = call_getters<Names>(i);
        const auto & service =
        *static_cast<const typename Side::ServiceMembers *>(seen.service->data);
        complete_in_thread[i] = complete<Side>(
          seen) && service.request_members_->member_count_ == 1 &&
        service.response_members_->member_count_ == 4;
      });
  }
  for (auto & thread : threads) {
    thread.join();
  }
  int status = 0;
  for (size_t i = 0; i < kThreads; ++i) {
    if (!complete_in_thread[i]) {
      std::fprintf(stderr, "thread %zu read incomplete tables\n", i);
      status = 1;
    }
  }
  return status;
}

// Fresh processes, since only the first calls can race; a few, since a race need not show
// in every run.
constexpr int kRounds = 8;

// "DeathTest" by GoogleTest's convention for suites whose cases run in a child process
// (EXPECT_EXIT): each case races in a fresh one, before any getter was called.
class FirstCallRaceDeathTest : public ::testing::Test
{
protected:
  void SetUp() override {GTEST_FLAG_SET(death_test_style, "threadsafe");}
};

TEST_F(FirstCallRaceDeathTest, CGettersAgreeOnCompleteHandles)
{
  EXPECT_EXIT(std::exit(race_first_calls<CSide, CNames>()), ::testing::ExitedWithCode(0), "");
}

TEST_F(FirstCallRaceDeathTest, CppGettersAgreeOnCompleteHandles)
{
  EXPECT_EXIT(std::exit(race_first_calls<CppSide, CppNames>()), ::testing::ExitedWithCode(0), "");
}

TEST_F(FirstCallRaceDeathTest, CTablesReadPlainlyAfterConcurrentFirstCalls)
{
  for (int round = 0; round < kRounds; ++round) {
    EXPECT_EXIT(
      std::exit(read_plainly_after_first_calls<CSide, CNames>()), ::testing::ExitedWithCode(0), "")
      << "round " << round;
  }
}

TEST_F(FirstCallRaceDeathTest, CppTablesReadPlainlyAfterConcurrentFirstCalls)
{
  for (int round = 0; round < kRounds; ++round) {
    EXPECT_EXIT(
      std::exit(read_plainly_after_first_calls<CppSide, CppNames>()), ::testing::ExitedWithCode(
        0), "")
      << "round " << round;
  }
}

}  // namespace
