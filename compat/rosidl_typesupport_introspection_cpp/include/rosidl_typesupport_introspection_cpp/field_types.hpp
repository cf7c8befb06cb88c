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

#ifndef ROSIDL_TYPESUPPORT_INTROSPECTION_CPP__FIELD_TYPES_HPP_
#define ROSIDL_TYPESUPPORT_INTROSPECTION_CPP__FIELD_TYPES_HPP_

#include <cstdint>

namespace rosidl_typesupport_introspection_cpp
{

// Values of a member's type_id_, the same as the C introspection's; compiled into
// every type support, so never renumbered.
const uint8_t ROS_TYPE_FLOAT = 1;
const uint8_t ROS_TYPE_DOUBLE = 2;
const uint8_t ROS_TYPE_LONG_DOUBLE = 3;
const uint8_t ROS_TYPE_CHAR = 4;
const uint8_t ROS_TYPE_WCHAR = 5;
const uint8_t ROS_TYPE_BOOLEAN = 6;
const uint8_t ROS_TYPE_OCTET = 7;
const uint8_t ROS_TYPE_UINT8 = 8;
const uint8_t ROS_TYPE_INT8 = 9;
const uint8_t ROS_TYPE_UINT16 = 10;
const uint8_t ROS_TYPE_INT16 = 11;
const uint8_t ROS_TYPE_UINT32 = 12;
const uint8_t ROS_TYPE_INT32 = 13;
const uint8_t ROS_TYPE_UINT64 = 14;
const uint8_t ROS_TYPE_INT64 = 15;
const uint8_t ROS_TYPE_STRING = 16;
const uint8_t ROS_TYPE_WSTRING = 17;
const uint8_t ROS_TYPE_MESSAGE = 18;

// Interface-language names of the same types.
const uint8_t ROS_TYPE_FLOAT32 = ROS_TYPE_FLOAT;
const uint8_t ROS_TYPE_FLOAT64 = ROS_TYPE_DOUBLE;
const uint8_t ROS_TYPE_BOOL = ROS_TYPE_BOOLEAN;
const uint8_t ROS_TYPE_BYTE = ROS_TYPE_OCTET;

}  // namespace rosidl_typesupport_introspection_cpp

#endif  // ROSIDL_TYPESUPPORT_INTROSPECTION_CPP__FIELD_TYPES_HPP_
