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

/* The client side of `make bench-hosts`: one participant that asks get_visual_topics
 * (refresh false, so the answer is the server's view at that moment) until the answer
 * names the expected number of topics, then asks again for settled round trips.
 *
 * Usage: velmora_hosts_probe EXPECTED_TOPICS ROUND_TRIPS DEADLINE_SECONDS
 * Prints "first T" (CLOCK_MONOTONIC seconds, shared by every namespace of the machine)
 * and one "round_trip S" per settled call; status 1 when the deadline passed first.
 */
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

#include "velmora/srv/get_visual_topics.h"
#include "velmora/srv/get_visual_topics__rosidl_typesupport_c.h"
#include "velmora_middleware/middleware.h"

typedef struct probe
{
  velmora_mw_node_t * node;
  velmora_mw_client_t * client;
  velmora__srv__GetVisualTopics_Request * request;
  velmora__srv__GetVisualTopics_Response * response;
} probe_t;

static double now(void)
{
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (double)t.tv_sec + (double)t.tv_nsec / 1e9;
}

static void pause_briefly(void)
{
  const struct timespec pause = {0, 20 * 1000 * 1000};
  nanosleep(&pause, NULL);
}

static size_t topics(const velmora__srv__GetVisualTopics_Response * response)
{
  return response->depth_image_topics.size + response->rgb_image_topics.size +
         response->camera_info_topics.size + response->point_cloud_topics.size;
}

static int open_probe(probe_t * probe)
{
  velmora_mw_options_t options;
  int ok = velmora_mw_options_from_environment(&options) == VELMORA_MW_OK;
  options.name = "velmora_hosts_probe";
  ok = ok && velmora_mw_node_create(NULL, &options, &probe->node) == VELMORA_MW_OK;
  ok = ok && velmora_mw_client_create(
    probe->node, "get_visual_topics",
    rosidl_typesupport_c__get_message_type_support_handle__velmora__srv__GetVisualTopics_Request(),
    rosidl_typesupport_c__get_message_type_support_handle__velmora__srv__GetVisualTopics_Response(),
    &probe->client) == VELMORA_MW_OK;
  probe->request = velmora__srv__GetVisualTopics_Request__create();
  probe->response = velmora__srv__GetVisualTopics_Response__create();
  return ok && probe->request != NULL && probe->response != NULL;
}

static void close_probe(probe_t * probe)
{
  velmora__srv__GetVisualTopics_Response__destroy(probe->response);
  velmora__srv__GetVisualTopics_Request__destroy(probe->request);
  velmora_mw_client_destroy(probe->client);
  velmora_mw_node_destroy(probe->node);
}

static int call(probe_t * probe, double deadline)
{
  const double left = deadline - now();
  const uint32_t timeout_ms = left > 0.0 ? (uint32_t)(left * 1000.0) : 0u;
  return timeout_ms > 0u &&
         velmora_mw_client_call(probe->client, probe->request, probe->response, timeout_ms) ==
         VELMORA_MW_OK;
}

int main(int argc, char ** argv)
{
  probe_t probe = {NULL, NULL, NULL, NULL};
  int status = 1;
  if (argc != 4) {
    fprintf(stderr, "usage: velmora_hosts_probe EXPECTED_TOPICS ROUND_TRIPS DEADLINE_SECONDS\n");
    return 2;
  }
  const size_t expected = strtoul(argv[1], NULL, 10);
  const uint64_t round_trips = strtoul(argv[2], NULL, 10);
  const double deadline = now() + strtod(argv[3], NULL);
  if (open_probe(&probe)) {
    int complete = 0;
    while (!complete && now() < deadline) {
      complete = call(&probe, deadline) && topics(probe.response) == expected;
      if (!complete) {
        pause_briefly();
      }
    }
    if (complete) {
      printf("first %.6f\n", now());
      status = 0;
    }
    for (uint64_t i = 0; status == 0 && i < round_trips; ++i) {
      const double start = now();
      status = call(&probe, deadline) ? 0 : 1;
      printf("round_trip %.6f\n", now() - start);
    }
  }
  close_probe(&probe);
  return status;
}
