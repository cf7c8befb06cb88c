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

/* velmora-visual-topics-c: asks a velmora-visual-topics-server for the visual topics it
 * sees, as a C client does: C records, the package's C type support handles (through its
 * C dispatcher, which leads Fast DDS to the C CDR type support and Cyclone DDS to the C
 * introspection). */
#include <stdbool.h>
#include <stddef.h>
#include <stdio.h>

#include "cli.h"  // NOLINT(build/include_subdir): a private C header, by its name alone
#include "velmora/srv/get_visual_topics.h"
#include "velmora/srv/get_visual_topics__rosidl_typesupport_c.h"
#include "velmora_middleware/middleware.h"

static const char service[] = "get_visual_topics";

/* The response's lists in declaration order, with their names. */
static const struct
{
  const char * name;
  size_t offset;
} response_lists[] = {
  {"depth_image_topics", offsetof(velmora__srv__GetVisualTopics_Response, depth_image_topics)},
  {"rgb_image_topics", offsetof(velmora__srv__GetVisualTopics_Response, rgb_image_topics)},
  {"camera_info_topics", offsetof(velmora__srv__GetVisualTopics_Response, camera_info_topics)},
  {"point_cloud_topics", offsetof(velmora__srv__GetVisualTopics_Response, point_cloud_topics)},
};

enum { list_count = sizeof(response_lists) / sizeof(response_lists[0]) };

static const rosidl_runtime_c__String__Sequence * list_of(
  const velmora__srv__GetVisualTopics_Response * response, size_t index)
{
  return (const rosidl_runtime_c__String__Sequence *)(
    (const char *)response + response_lists[index].offset);
}

/* A JSON string as Python's json.dumps(..., ensure_ascii=False) writes it. */
static void print_json_string(const rosidl_runtime_c__String * text)
{
  size_t i = 0;
  putchar('"');
  for (i = 0; i < text->size; ++i) {
    const unsigned char c = (unsigned char)text->data[i];
    switch (c) {
      case '"': fputs("\\\"", stdout); break;
      case '\\': fputs("\\\\", stdout); break;
      case '\b': fputs("\\b", stdout); break;
      case '\f': fputs("\\f", stdout); break;
      case '\n': fputs("\\n", stdout); break;
      case '\r': fputs("\\r", stdout); break;
      case '\t': fputs("\\t", stdout); break;
      default:
        if (c < 0x20) {
          printf("\\u%04x", c);
        } else {
          putchar(c);
        }
    }
  }
  putchar('"');
}

static void print_json(const velmora__srv__GetVisualTopics_Response * response)
{
  size_t list = 0;
  size_t i = 0;
  putchar('{');
  for (list = 0; list < list_count; ++list) {
    const rosidl_runtime_c__String__Sequence * topics = list_of(response, list);
    printf("%s\"%s\": [", list == 0 ? "" : ", ", response_lists[list].name);
    for (i = 0; i < topics->size; ++i) {
      fputs(i == 0 ? "" : ", ", stdout);
      print_json_string(&topics->data[i]);
    }
    putchar(']');
  }
  puts("}");
}

static void print_text(const velmora__srv__GetVisualTopics_Response * response)
{
  size_t list = 0;
  size_t i = 0;
  for (list = 0; list < list_count; ++list) {
    const rosidl_runtime_c__String__Sequence * topics = list_of(response, list);
    printf("%s:\n", response_lists[list].name);
    for (i = 0; i < topics->size; ++i) {
      printf("  %.*s\n", (int)topics->data[i].size, topics->data[i].data);
    }
  }
}

/* 0 answered, 1 no server within the timeout, 2 anything else. */
static int ask(const velmora_vt_options_t * options)
{
  int status = 2;
  velmora_mw_status_t called = VELMORA_MW_ERROR;
  velmora_mw_node_t * node = NULL;
  velmora_mw_client_t * client = NULL;
  velmora__srv__GetVisualTopics_Request * request = velmora__srv__GetVisualTopics_Request__create();
  velmora__srv__GetVisualTopics_Response * response =
    velmora__srv__GetVisualTopics_Response__create();
  velmora_mw_status_t made = request != NULL && response != NULL ?
    velmora_mw_node_create(options->middleware, &options->node, &node) : VELMORA_MW_ERROR;
  if (made == VELMORA_MW_OK) {
    made = velmora_mw_client_create(
      node, service,
      rosidl_typesupport_c__get_message_type_support_handle__velmora__srv__GetVisualTopics_Request(),  // NOLINT(whitespace/line_length): a ROS 2 name
      rosidl_typesupport_c__get_message_type_support_handle__velmora__srv__GetVisualTopics_Response(),  // NOLINT(whitespace/line_length): a ROS 2 name
      &client);
  }
  if (made == VELMORA_MW_OK) {
    request->refresh = options->refresh;
    called = velmora_mw_client_call(client, request, response, options->timeout_ms);
  } else {
    fprintf(
      stderr, "velmora-visual-topics-c: no client of %s: %s\n", service,
      velmora_mw_status_text(made));
  }
  if (called == VELMORA_MW_OK) {
    if (options->json) {
      print_json(response);
    } else {
      print_text(response);
    }
    status = 0;
  } else if (called == VELMORA_MW_TIMEOUT) {
    fprintf(stderr, "no server answered %s within %g s\n", service, options->timeout_seconds);
    status = 1;
  } else if (made == VELMORA_MW_OK) {
    fprintf(stderr, "velmora-visual-topics-c: %s: %s\n", service, velmora_mw_status_text(called));
  }
  velmora_mw_client_destroy(client);
  velmora_mw_node_destroy(node);
  velmora__srv__GetVisualTopics_Response__destroy(response);
  velmora__srv__GetVisualTopics_Request__destroy(request);
  return status;
}

int main(int argc, char ** argv)
{
  velmora_vt_options_t options;
  const velmora_vt_parsed_t parsed =
    velmora_vt_parse(argc, argv, VELMORA_VT_CLIENT, "10", &options);
  int status = parsed == VELMORA_VT_HELP ? 0 : 2;
  if (parsed == VELMORA_VT_RUN) {
    status = ask(&options);
  }
  return status;
}
