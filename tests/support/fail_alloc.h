#ifndef VELMORA_TESTS_FAIL_ALLOC_H_
#define VELMORA_TESTS_FAIL_ALLOC_H_

/* Linking velmora_test_fail_alloc replaces malloc, calloc and realloc in the test
 * binary, so that allocation number n from now on (1 = the next one) returns null.
 * Every allocation of the process goes through it, rcutils' default allocator included. */

#ifdef __cplusplus
extern "C" {
#endif

/* Make the n-th allocation from now on fail (n >= 1); later ones succeed again. */
void velmora_fail_alloc_at(long n);
/* Stop failing; returns how many allocations were made since the last arming. */
long velmora_fail_alloc_off(void);
/* Whether the armed failure has happened. */
int velmora_fail_alloc_fired(void);

#ifdef __cplusplus
}

// Runs `attempt` with the 1st, 2nd, ... allocation failing until one run makes no
// failing allocation; `attempt` gets the failing index and must leave no leak behind.
template<typename F>
long velmora_for_each_failing_alloc(F attempt, long limit = 10000)
{
  long n = 1;
  for (; n <= limit; ++n) {
    velmora_fail_alloc_at(n);
    attempt(n);
    bool fired = velmora_fail_alloc_fired();
    velmora_fail_alloc_off();
    if (!fired) {
      break;
    }
  }
  return n;
}
#endif

#endif  /* VELMORA_TESTS_FAIL_ALLOC_H_ */
