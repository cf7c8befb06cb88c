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

#include "fail_alloc.h"  // NOLINT(build/include_subdir): a private C header, by its name alone

#include <stdatomic.h>
#include <stddef.h>
#include <stdlib.h>

/* glibc's own entry points: valgrind and the loader still see every block. */
extern void * __libc_malloc(size_t size);
extern void * __libc_calloc(size_t count, size_t size);
extern void * __libc_realloc(void * ptr, size_t size);
extern void __libc_free(void * ptr);

static atomic_long countdown;  /* 0: disarmed */
static atomic_size_t failing_size;  /* 0: none */
static atomic_long made;
static atomic_int fired;
static atomic_long live;

VELMORA_FAIL_ALLOC_PUBLIC void velmora_fail_alloc_at(int64_t n)
{
  atomic_store(&made, 0);
  atomic_store(&fired, 0);
  atomic_store(&countdown, n);
}

VELMORA_FAIL_ALLOC_PUBLIC int64_t velmora_fail_alloc_off(void)
{
  atomic_store(&countdown, 0);
  return atomic_load(&made);
}

VELMORA_FAIL_ALLOC_PUBLIC int velmora_fail_alloc_fired(void)
{
  return atomic_load(&fired);
}

VELMORA_FAIL_ALLOC_PUBLIC void velmora_fail_alloc_of_size(size_t size)
{
  atomic_store(&failing_size, size);
}

VELMORA_FAIL_ALLOC_PUBLIC int64_t velmora_fail_alloc_live(void)
{
  return atomic_load(&live);
}

static int should_fail(size_t size)
{
  if (size != 0 && size == atomic_load(&failing_size)) {
    return 1;
  }
  if (atomic_load(&countdown) == 0) {
    return 0;
  }
  atomic_fetch_add(&made, 1);
  if (atomic_fetch_sub(&countdown, 1) == 1) {
    atomic_store(&fired, 1);
    return 1;
  }
  return 0;
}

static void * counted(void * block)
{
  if (block != NULL) {
    atomic_fetch_add(&live, 1);
  }
  return block;
}

VELMORA_FAIL_ALLOC_PUBLIC void * malloc(size_t size)
{
  return should_fail(size) ? NULL : counted(__libc_malloc(size));
}

VELMORA_FAIL_ALLOC_PUBLIC void * calloc(size_t count, size_t size)
{
  /* A product that overflows is no size anyone asks to fail. */
  size_t total = 0;
  const int overflows = __builtin_mul_overflow(count, size, &total);
  return should_fail(overflows ? 0 : total) ? NULL : counted(__libc_calloc(count, size));
}

VELMORA_FAIL_ALLOC_PUBLIC void * realloc(void * ptr, size_t size)
{
  void * block = NULL;
  if (!should_fail(size)) {
    block = __libc_realloc(ptr, size);
    /* A fresh block when there was none; a release when the size is 0. */
    if (ptr == NULL) {
      counted(block);
    } else if (size == 0) {
      atomic_fetch_sub(&live, 1);
    }
  }
  return block;
}

VELMORA_FAIL_ALLOC_PUBLIC void free(void * ptr)
{
  if (ptr != NULL) {
    atomic_fetch_sub(&live, 1);
  }
  __libc_free(ptr);
}
