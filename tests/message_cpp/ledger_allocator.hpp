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

#ifndef TESTS__MESSAGE_CPP__LEDGER_ALLOCATOR_HPP_
#define TESTS__MESSAGE_CPP__LEDGER_ALLOCATOR_HPP_

#include <cstddef>
#include <cstdint>
#include <memory>

// Counts what the messages allocate through it.
struct Ledger
{
  int64_t live_blocks = 0;
  int64_t allocations = 0;
};

// A stateful allocator: equal only to copies sharing its ledger, and convertible across
// element types only explicitly, as the allocator requirements allow.
template<typename T>
struct LedgerAllocator
{
  using value_type = T;

  explicit LedgerAllocator(Ledger & ledger)
  : ledger(&ledger) {}

  template<typename U>
  explicit LedgerAllocator(const LedgerAllocator<U> & other)
  : ledger(other.ledger) {}

  T * allocate(size_t count)
  {
    ++ledger->live_blocks;
    ++ledger->allocations;
    return std::allocator<T>().allocate(count);
  }

  void deallocate(T * block, size_t count)
  {
    --ledger->live_blocks;
    std::allocator<T>().deallocate(block, count);
  }

  template<typename U>
  bool operator==(const LedgerAllocator<U> & other) const {return ledger == other.ledger;}
  template<typename U>
  bool operator!=(const LedgerAllocator<U> & other) const {return ledger != other.ledger;}

  Ledger * ledger;
};

#endif  // TESTS__MESSAGE_CPP__LEDGER_ALLOCATOR_HPP_
