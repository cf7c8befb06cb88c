#include <stdatomic.h>
#include <stddef.h>
#include <stdlib.h>

/*
 * Preloaded into the Python test process: makes realloc fail for one block size,
 * which only rosidl_runtime_c__String__assign asks for when a test picks a string
 * length nothing else uses. Everything else reaches glibc unchanged.
 */

extern void * __libc_realloc(void * ptr, size_t size);

/* Called through ctypes. */
void velmora_test_fail_realloc_of_size(size_t size);

static atomic_size_t failing_size;  /* 0: off */

__attribute__((visibility("default")))
void velmora_test_fail_realloc_of_size(size_t size)
{
  atomic_store(&failing_size, size);
}

__attribute__((visibility("default")))
void * realloc(void * ptr, size_t size)
{
  void * block = NULL;
  if (size == 0 || size != atomic_load(&failing_size)) {
    block = __libc_realloc(ptr, size);
  }
  return block;
}
