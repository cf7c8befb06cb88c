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

#ifndef TESTS__FUZZ__FUZZ_TARGET_HPP_
#define TESTS__FUZZ__FUZZ_TARGET_HPP_

// The entry points of a fuzz target, called by libFuzzer or by the replay driver.

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t * data, size_t size);
// Only the targets that need a setup define it.
extern "C" int LLVMFuzzerInitialize(int * argc, char *** argv) __attribute__((weak));

#endif  // TESTS__FUZZ__FUZZ_TARGET_HPP_
