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

#ifndef TESTS__SUPPORT__ALLOC_SWEEP_HPP_
#define TESTS__SUPPORT__ALLOC_SWEEP_HPP_

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>

#include "fail_alloc.h"  // NOLINT(build/include_subdir): a private C header, by its name alone

namespace velmora_test
{

// How strict a sweep is. By default an operation reports failure exactly when its failing
// allocation happened, and every try releases all it allocated. The dynamic loader gets
// over some failed allocations, and keeps some reachable blocks after a failed load: a
// sweep through it accepts success after a failure, and leaves leaks to the memcheck run.
enum class Strictness {kOwnCode, kThroughTheLoader};

// One try of a sweep: run(operation) calls `operation`, which returns whether it reported
// success, while allocation n fails. What the try does before and after runs with nothing
// failing.
class ArmedRun
{
public:
  // n = 0: nothing fails.
  ArmedRun(int64_t n, Strictness strictness)
  : n_(n), strictness_(strictness) {}

  template<typename Operation>
  bool operator()(Operation operation)
  {
    velmora_fail_alloc_at(n_);
    ok_ = operation();
    const bool ok = ok_;
    failed_ = velmora_fail_alloc_fired() != 0;
    made_ = velmora_fail_alloc_off();
    if (strictness_ == Strictness::kOwnCode) {
      EXPECT_NE(ok, failed_) << "allocation " << n_ << " failed";
    } else {
      EXPECT_TRUE(ok || failed_) << "failure with no allocation failing";
    }
    return ok;
  }

  int64_t n() const {return n_;}
  bool ok() const {return ok_;}
  bool failed() const {return failed_;}
  int64_t made() const {return made_;}

private:
  int64_t n_;
  Strictness strictness_;
  bool ok_ = false;
  bool failed_ = false;
  int64_t made_ = 0;
};

struct AllocSweep
{
  int64_t failure_points = 0;  // tries in which the failing allocation happened
  int64_t reported = 0;        // those of them whose operation reported failure
  int64_t allocations = 0;     // what the operation allocates when nothing fails
};

// The allocation-failure sweep: `attempt(run)` is one self-contained try that sets up,
// calls run(operation) once, checks what the outcome left and tears down. Allocation 1, 2,
// ... fails in turn until a try makes no failing allocation. The counts are printed, so
// that test logs show each operation's failure points.
template<typename Attempt>
AllocSweep alloc_sweep(
  Attempt attempt, Strictness strictness = Strictness::kOwnCode, int64_t limit = 100000)
{
  AllocSweep sweep;
  // A try with nothing failing first: what the test machinery allocates once and keeps
  // (gtest's trace stack) stays out of the counts.
  ArmedRun warm_up(0, strictness);
  attempt(warm_up);
  for (int64_t n = 1; n <= limit; ++n) {
    ArmedRun run(n, strictness);
    const int64_t live = velmora_fail_alloc_live();
    attempt(run);
    if (strictness == Strictness::kOwnCode) {
      EXPECT_EQ(
        velmora_fail_alloc_live(),
        live) << "blocks kept after allocation " << n << " failed";
    }
    if (!run.failed()) {
      sweep.allocations = run.made();
      break;
    }
    ++sweep.failure_points;
    sweep.reported += run.ok() ? 0 : 1;
  }
  const ::testing::TestInfo * test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::printf(
    "alloc sweep %s.%s: %ld failure points, %ld reported, %ld allocations\n",
    test->test_suite_name(), test->name(), sweep.failure_points, sweep.reported,
    sweep.allocations);
  return sweep;
}

}  // namespace velmora_test

#endif  // TESTS__SUPPORT__ALLOC_SWEEP_HPP_
