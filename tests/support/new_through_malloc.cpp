// Valgrind replaces libstdc++'s operator new outright; routed through malloc here, every
// allocation of strings and vectors meets the injected failures under valgrind too.

#include <cstdlib>
#include <new>

void * operator new(size_t size)
{
  void * block = std::malloc(size == 0 ? 1 : size);
  if (block == nullptr) {
    throw std::bad_alloc();
  }
  return block;
}

void * operator new[](size_t size)
{
  return ::operator new(size);
}

void operator delete(void * block) noexcept
{
  std::free(block);
}

void operator delete[](void * block) noexcept
{
  std::free(block);
}

void operator delete(void * block, size_t) noexcept
{
  std::free(block);
}

void operator delete[](void * block, size_t) noexcept
{
  std::free(block);
}
