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

/* Creates a response, fills two of its lists, copies it and compares the copy. */
#include <stdio.h>
#include <stdlib.h>

#include "rosidl_runtime_c/string_functions.h"
#include "velmora/srv/get_visual_topics.h"

static bool fill(
  rosidl_runtime_c__String__Sequence * list, const char * const * names,
  size_t count)
{
  bool ok = rosidl_runtime_c__String__Sequence__init(list, count);
  for (size_t i = 0; ok && i < count; ++i) {
    ok = rosidl_runtime_c__String__assign(&list->data[i], names[i]);
  }
  return ok;
}

static void print_list(const char * name, const rosidl_runtime_c__String__Sequence * list)
{
  printf("  %s:", name);
  for (size_t i = 0; i < list->size; ++i) {
    printf(" %s", list->data[i].data);
  }
  printf("%s\n", list->size == 0 ? " (none)" : "");
}

int main(void)
{
  static const char * const depth[] = {"/front/depth/image_raw", "/rear/depth/image_raw"};
  static const char * const rgb[] = {"/front/color/image_raw"};

  velmora__srv__GetVisualTopics_Response * response =
    velmora__srv__GetVisualTopics_Response__create();
  velmora__srv__GetVisualTopics_Response * copy = velmora__srv__GetVisualTopics_Response__create();
  bool ok = response != NULL && copy != NULL &&
    fill(&response->depth_image_topics, depth, 2) &&
    fill(&response->rgb_image_topics, rgb, 1) &&
    velmora__srv__GetVisualTopics_Response__copy(response, copy);
  bool equal = ok && velmora__srv__GetVisualTopics_Response__are_equal(response, copy);

  if (ok) {
    printf("GetVisualTopics response copy:\n");
    print_list("depth_image_topics", &copy->depth_image_topics);
    print_list("rgb_image_topics", &copy->rgb_image_topics);
    print_list("camera_info_topics", &copy->camera_info_topics);
    print_list("point_cloud_topics", &copy->point_cloud_topics);
    printf("copy equals original: %s\n", equal ? "yes" : "no");
  } else {
    fprintf(stderr, "demo: out of memory\n");
  }
  velmora__srv__GetVisualTopics_Response__destroy(copy);
  velmora__srv__GetVisualTopics_Response__destroy(response);
  return equal ? EXIT_SUCCESS : EXIT_FAILURE;
}
