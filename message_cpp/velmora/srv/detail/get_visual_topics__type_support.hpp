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

#ifndef VELMORA__SRV__DETAIL__GET_VISUAL_TOPICS__TYPE_SUPPORT_HPP_
#define VELMORA__SRV__DETAIL__GET_VISUAL_TOPICS__TYPE_SUPPORT_HPP_

#include "rosidl_runtime_c/service_type_support_struct.h"
#include "rosidl_typesupport_cpp/service_type_support.hpp"
#include "rosidl_typesupport_interface/macros.h"
#include "velmora/msg/rosidl_generator_cpp__visibility_control.hpp"

// The service getter of the package's C++ dispatch library, found by name at run time.
#ifdef __cplusplus
extern "C"
{
#endif

ROSIDL_GENERATOR_CPP_PUBLIC_velmora
const rosidl_service_type_support_t *
  ROSIDL_TYPESUPPORT_INTERFACE__SERVICE_SYMBOL_NAME(
  rosidl_typesupport_cpp, velmora, srv, GetVisualTopics)();

#ifdef __cplusplus
}
#endif

#endif  // VELMORA__SRV__DETAIL__GET_VISUAL_TOPICS__TYPE_SUPPORT_HPP_
