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

#ifndef QUENTARO__SRV__CAMERA_HPP_
#define QUENTARO__SRV__CAMERA_HPP_

#include <memory>

// Only the types matter to the type support entry point; the fields belong to the
// concrete type supports.

namespace quentaro::srv
{

template<class ContainerAllocator>
struct Camera_Request_
{
};

template<class ContainerAllocator>
struct Camera_Response_
{
};

using Camera_Request = Camera_Request_<std::allocator<void>>;
using Camera_Response = Camera_Response_<std::allocator<void>>;

struct Camera
{
  using Request = Camera_Request;
  using Response = Camera_Response;
};

}  // namespace quentaro::srv

#endif  // QUENTARO__SRV__CAMERA_HPP_
