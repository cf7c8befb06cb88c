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

#ifndef VELMORA__MSG__ROSIDL_GENERATOR_CPP__VISIBILITY_CONTROL_HPP_
#define VELMORA__MSG__ROSIDL_GENERATOR_CPP__VISIBILITY_CONTROL_HPP_

// Marks what the package's C++ libraries export from declarations in these headers.
#if defined(__GNUC__) && __GNUC__ >= 4
#define ROSIDL_GENERATOR_CPP_PUBLIC_velmora __attribute__((visibility("default")))
#else
#define ROSIDL_GENERATOR_CPP_PUBLIC_velmora
#endif

#endif  // VELMORA__MSG__ROSIDL_GENERATOR_CPP__VISIBILITY_CONTROL_HPP_
