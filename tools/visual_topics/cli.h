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

/* What the programs share: the command line, ROS 2 style (the domain from --domain, else
 * ROS_DOMAIN_ID, else 0; the transport from --udp or --multicast, else VELMORA_TRANSPORT,
 * else shared memory; the middleware from --middleware, else RMW_IMPLEMENTATION), and
 * stopping cleanly on SIGINT and SIGTERM. */
#ifndef TOOLS__VISUAL_TOPICS__CLI_H_
#define TOOLS__VISUAL_TOPICS__CLI_H_

#include <stdbool.h>
#include <stdint.h>

#include "velmora_middleware/middleware.h"

#ifdef __cplusplus
extern "C" {
#endif

enum { VELMORA_VT_MAX_PEERS = 16 };

typedef enum velmora_vt_program
{
  VELMORA_VT_CLIENT = 1,
  VELMORA_VT_SERVER = 2,
  VELMORA_VT_STANDIN = 4             /* the camera stand-in of demos and tests */
} velmora_vt_program_t;

typedef struct velmora_vt_options
{
  const char * middleware;           /* null: RMW_IMPLEMENTATION, else fastdds */
  velmora_mw_options_t node;         /* node.peers points into `peers` */
  const char * peers[VELMORA_VT_MAX_PEERS];
  bool timeout_given;
  double timeout_seconds;
  uint32_t timeout_ms;
  bool refresh;                      /* client */
  bool json;                         /* client */
  uint32_t requests;                 /* server; 0: no limit */
} velmora_vt_options_t;

typedef enum velmora_vt_parsed
{
  VELMORA_VT_RUN = 0,
  VELMORA_VT_HELP = 1,               /* usage printed on standard output */
  VELMORA_VT_USAGE_ERROR = 2         /* reason and usage printed on standard error */
} velmora_vt_parsed_t;

/* Fills `options` from the environment, then from argv[1..]; texts point into argv. */
velmora_vt_parsed_t velmora_vt_parse(
  int argc, char ** argv, velmora_vt_program_t program, const char * default_timeout,
  velmora_vt_options_t * options);

/* From now on SIGINT and SIGTERM only set a flag that velmora_vt_stop_requested reads. */
void velmora_vt_stop_on_signals(void);
bool velmora_vt_stop_requested(void);

#ifdef __cplusplus
}
#endif

#endif  // TOOLS__VISUAL_TOPICS__CLI_H_
