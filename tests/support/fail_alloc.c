#include "fail_alloc.h"

#include <stdatomic.h>
#include <stddef.h>
#include <stdlib.h>

/* glibc's own entry points: valgrind and the loader still see every block. */
extern void * __libc_malloc(size_t size);
extern void * __libc_calloc(size_t count, size_t size);
extern void * __libc_realloc(void * ptr, size_t size);

static atomic_long countdown;  /* 0: disarmed */
static atomic_long made;
static atomic_int fired;

void velmora_fail_alloc_at(long n)
{
  atomic_store(&made, 0);
  atomic_store(&fired, 0);
  atomic_store(&countdown, n);
}

long velmora_fail_alloc_off(void)
{
  atomic_store(&countdown, 0);
  return atomic_load(&made);
}

int velmora_fail_alloc_fired(void)
{
  return atomic_load(&fired);
}

static int should_fail(void)
{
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

void * malloc(size_t size)
{
  return should_fail() ? NULL : __libc_malloc(size);
}

void * calloc(size_t count, size_t size)
{
  return should_fail() ? NULL : __libc_calloc(count, size);
}

void * realloc(void * ptr, size_t size)
{
  return should_fail() ? NULL : __libc_realloc(ptr, size);
}
