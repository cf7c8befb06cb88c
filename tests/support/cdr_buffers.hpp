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

#ifndef TESTS__SUPPORT__CDR_BUFFERS_HPP_
#define TESTS__SUPPORT__CDR_BUFFERS_HPP_

// The two kinds of buffer a Fast-CDR stream can stand on, for the suites of both serializers.

#include <cstring>
#include <new>
#include <ostream>
#include <vector>

#include "fastcdr/FastBuffer.h"

namespace cdr_test
{

// Who owns a stream's buffer: the test (fixed size, so overruns are caught) or Fast-CDR,
// which may grow it.
enum class Growth {kFixed, kGrowable};

inline void PrintTo(Growth growth, std::ostream * os)
{
  *os << (growth == Growth::kFixed ? "fixed buffer" : "growable buffer");
}

// A buffer over `storage`, or a growable one that starts as a copy of it.
inline eprosima::fastcdr::FastBuffer buffer_over(std::vector<char> & storage, Growth growth)
{
  if (growth == Growth::kFixed) {
    return eprosima::fastcdr::FastBuffer(storage.data(), storage.size());
  }
  eprosima::fastcdr::FastBuffer owned;
  if (!storage.empty()) {
    if (!owned.reserve(storage.size())) {
      throw std::bad_alloc();
    }
    std::memcpy(owned.getBuffer(), storage.data(), storage.size());
  }
  return owned;
}

}  // namespace cdr_test

#endif  // TESTS__SUPPORT__CDR_BUFFERS_HPP_
