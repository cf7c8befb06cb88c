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
