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

#ifndef VELMORA_TESTS_FAIL_ALLOC_H_
#define VELMORA_TESTS_FAIL_ALLOC_H_

/* Linking velmora_test_fail_alloc replaces malloc, calloc, realloc and free in the test
 * binary (and C++'s operator new, which then goes through malloc), so that allocation
 * number n from now on (1 = the next one), or every one of a given size, returns null. Every allocation of the process
 * goes through it, rcutils' default allocator included. Preloaded as
 * velmora_test_fail_alloc_preload, it does the same for a process that does not link it. */

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

#define VELMORA_FAIL_ALLOC_PUBLIC __attribute__((visibility("default")))

/* Make the n-th allocation from now on fail (n >= 1); later ones succeed again. */
VELMORA_FAIL_ALLOC_PUBLIC void velmora_fail_alloc_at(long n);
/* Stop failing; returns how many allocations were made since the last arming. */
VELMORA_FAIL_ALLOC_PUBLIC long velmora_fail_alloc_off(void);
/* Whether the armed failure has happened. */
VELMORA_FAIL_ALLOC_PUBLIC int velmora_fail_alloc_fired(void);
/* Make every allocation of exactly `size` octets fail from now on; 0 stops it. */
VELMORA_FAIL_ALLOC_PUBLIC void velmora_fail_alloc_of_size(size_t size);
/* Blocks allocated and not yet released, counted since the process started. */
VELMORA_FAIL_ALLOC_PUBLIC long velmora_fail_alloc_live(void);

#ifdef __cplusplus
}

#include <gtest/gtest.h>

#include <cstdio>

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
    ArmedRun(long n, Strictness strictness) : n_(n), strictness_(strictness) {
    }

    template < typename Operation >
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

    long n() const {return n_;}
    bool ok() const {return ok_;}
    bool failed() const {return failed_;}
    long made() const {return made_;}

private:
    long n_;
    Strictness strictness_;
    bool ok_ = false;
    bool failed_ = false;
    long made_ = 0;
  };

  struct AllocSweep
  {
    long failure_points = 0; // tries in which the failing allocation happened
    long reported = 0;      // those of them whose operation reported failure
    long allocations = 0;   // what the operation allocates when nothing fails
  };

// The allocation-failure sweep: `attempt(run)` is one self-contained try that sets up,
// calls run(operation) once, checks what the outcome left and tears down. Allocation 1, 2,
// ... fails in turn until a try makes no failing allocation. The counts are printed, so
// that test logs show each operation's failure points.
  template < typename Attempt >
  AllocSweep alloc_sweep(
    Attempt attempt, Strictness strictness = Strictness::kOwnCode, long limit = 100000)
  {
    AllocSweep sweep;
    // A try with nothing failing first: what the test machinery allocates once and keeps
    // (gtest's trace stack) stays out of the counts.
    ArmedRun warm_up(0, strictness);
    attempt(warm_up);
    for (long n = 1; n <= limit; ++n) {
      ArmedRun run(n, strictness);
      const long live = velmora_fail_alloc_live();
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
#endif

#endif  /* VELMORA_TESTS_FAIL_ALLOC_H_ */
