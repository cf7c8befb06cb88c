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

#ifndef TESTS__DISPATCH__DLOPEN_COUNT_HPP_
#define TESTS__DISPATCH__DLOPEN_COUNT_HPP_

// A binary linking this library interposes dlopen and counts its calls, so that tests
// can tell a library that is opened from one that is found already open.

// Calls of dlopen so far with exactly this file name.
int dlopen_calls(const char * file_name);

// Calls of dlopen so far, whatever the file name.
int dlopen_calls();

#endif  // TESTS__DISPATCH__DLOPEN_COUNT_HPP_
