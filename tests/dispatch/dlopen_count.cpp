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

#include "dlopen_count.hpp"

#include <dlfcn.h>

#include <cstddef>
#include <cstring>
#include <iterator>
#include <mutex>

namespace
{

// Fixed storage: dlopen may be called before or after any dynamic object's lifetime.
struct Count
{
  char file_name[256];
  int calls;
};

std::mutex counts_lock;
Count counts[64];
std::size_t counts_used;
int total_calls;

// Call with counts_lock held.
Count * find(const char * file_name)
{
  Count * found = nullptr;
  for (std::size_t i = 0; i < counts_used && found == nullptr; ++i) {
    if (std::strcmp(counts[i].file_name, file_name) == 0) {
      found = &counts[i];
    }
  }
  return found;
}

void record(const char * file_name)
{
  std::lock_guard<std::mutex> guard(counts_lock);
  ++total_calls;
  Count * count = find(file_name);
  if (count == nullptr && counts_used < std::size(counts) &&
    std::strlen(file_name) < sizeof(count->file_name))
  {
    count = &counts[counts_used++];
    std::memcpy(count->file_name, file_name, std::strlen(file_name) + 1);
  }
  if (count != nullptr) {
    ++count->calls;
  }
}

}  // namespace

int dlopen_calls(const char * file_name)
{
  std::lock_guard<std::mutex> guard(counts_lock);
  const Count * count = find(file_name);
  return count != nullptr ? count->calls : 0;
}

int dlopen_calls()
{
  std::lock_guard<std::mutex> guard(counts_lock);
  return total_calls;
}

extern "C" void * dlopen(const char * file_name, int mode) noexcept
{
  using dlopen_function = void * (*)(const char *, int);
  static const auto next = reinterpret_cast<dlopen_function>(dlsym(RTLD_NEXT, "dlopen"));
  if (file_name != nullptr) {
    record(file_name);
  }
  return next(file_name, mode);
}
