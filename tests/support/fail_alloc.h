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

#ifndef TESTS__SUPPORT__FAIL_ALLOC_H_
#define TESTS__SUPPORT__FAIL_ALLOC_H_

/* Linking velmora_test_fail_alloc replaces malloc, calloc, realloc and free in the test
 * binary (and C++'s operator new, which then goes through malloc), so that allocation
 * number n from now on (1 = the next one), or every one of a given size, returns null. Every allocation of the process
 * goes through it, rcutils' default allocator included. Preloaded as
 * velmora_test_fail_alloc_preload, it does the same for a process that does not link it. */

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define VELMORA_FAIL_ALLOC_PUBLIC __attribute__((visibility("default")))

/* Make the n-th allocation from now on fail (n >= 1); later ones succeed again. */
VELMORA_FAIL_ALLOC_PUBLIC void velmora_fail_alloc_at(int64_t n);
/* Stop failing; returns how many allocations were made since the last arming. */
VELMORA_FAIL_ALLOC_PUBLIC int64_t velmora_fail_alloc_off(void);
/* Whether the armed failure has happened. */
VELMORA_FAIL_ALLOC_PUBLIC int velmora_fail_alloc_fired(void);
/* Make every allocation of exactly `size` octets fail from now on; 0 stops it. */
VELMORA_FAIL_ALLOC_PUBLIC void velmora_fail_alloc_of_size(size_t size);
/* Blocks allocated and not yet released, counted since the process started. */
VELMORA_FAIL_ALLOC_PUBLIC int64_t velmora_fail_alloc_live(void);

#ifdef __cplusplus
}
#endif

#endif  // TESTS__SUPPORT__FAIL_ALLOC_H_
