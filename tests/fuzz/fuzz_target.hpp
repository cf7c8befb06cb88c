#ifndef VELMORA_TESTS_FUZZ_FUZZ_TARGET_HPP_
#define VELMORA_TESTS_FUZZ_FUZZ_TARGET_HPP_

// The entry points of a fuzz target, called by libFuzzer or by the replay driver.

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t * data, size_t size);
// Only the targets that need a setup define it.
extern "C" int LLVMFuzzerInitialize(int * argc, char *** argv) __attribute__((weak));

#endif  // VELMORA_TESTS_FUZZ_FUZZ_TARGET_HPP_
