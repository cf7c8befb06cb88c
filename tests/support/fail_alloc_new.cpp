// Valgrind serves operator new itself, past the interposer; routed through malloc here,
// every allocation of C++ strings and vectors meets the injected failures under valgrind
// as it does without it.

#include <cstdlib>
#include <new>

void * operator new(std::size_t size)
{
  void * block = std::malloc(size == 0 ? 1 : size);
  if (block == nullptr) {
    throw std::bad_alloc();
  }
  return block;
}

void * operator new[](std::size_t size)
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

void operator delete(void * block, std::size_t) noexcept
{
  std::free(block);
}

void operator delete[](void * block, std::size_t) noexcept
{
  std::free(block);
}
