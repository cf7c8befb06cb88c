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

#include <stddef.h>

/* Preloaded ahead of the package's dispatcher, so the extension module's request
 * handle getter gives nothing and its initialisation has to fail. */
__attribute__((visibility("default")))
const void *
rosidl_typesupport_c__get_message_type_support_handle__velmora__srv__GetVisualTopics_Request(
  void);

__attribute__((visibility("default")))
const void *
rosidl_typesupport_c__get_message_type_support_handle__velmora__srv__GetVisualTopics_Request(void)
{
  return NULL;
}
