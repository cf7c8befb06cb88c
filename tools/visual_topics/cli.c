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

#include "cli.h"  // NOLINT(build/include_subdir): a private C header, by its name alone

#include <errno.h>
#include <math.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Seconds whose milliseconds fit the middleware's 32-bit timeouts. */
#define MAX_TIMEOUT_SECONDS 4294967.0

// Each handler gets the text after its option, or NULL for a flag, and returns false to refuse it.
// Handlers print nothing themselves: velmora_vt_parse turns a false into the table's refusal text
// and a usage error.
typedef bool (* option_handler_t)(velmora_vt_options_t * options, const char * value);

static bool set_domain(velmora_vt_options_t * options, const char * value)
{
  char * end = NULL;
  uint64_t domain = 0;
  // strtoul itself would skip leading blanks and take a sign, wrapping "-1" to a huge number, so
  // the first character must already be a digit. An empty value fails here too.
  bool ok = value[0] >= '0' && value[0] <= '9';
  if (ok) {
    errno = 0;
    domain = strtoul(value, &end, 10);
    // "12x" fails because parsing stops at 'x', and a number too large for strtoul fails through
    // errno, which is why errno is cleared first. The domain is stored only after this passes.
    ok = errno == 0 && *end == '\0' && domain <= 232;
  }
  if (ok) {
    options->node.domain = (uint32_t)domain;
  }
  return ok;
}

static bool set_timeout(velmora_vt_options_t * options, const char * value)
{
  char * end = NULL;
  double seconds = 0.0;
  // A leading point is let through so that ".5" works. The check keeps out signs, blanks and the
  // words "inf" and "nan", which strtod would accept.
  bool ok = (value[0] >= '0' && value[0] <= '9') || value[0] == '.';
  if (ok) {
    errno = 0;
    seconds = strtod(value, &end);
    ok = errno == 0 && *end == '\0' && isfinite(seconds) && seconds <= MAX_TIMEOUT_SECONDS;
  }
  if (ok) {
    options->timeout_given = true;
    options->timeout_seconds = seconds;
    // Adding 0.5 before the cast rounds to the nearest millisecond: 1.2346 s becomes 1235. The
    // limit on seconds keeps the product within uint32_t, and a value below half a millisecond
    // becomes 0.
    options->timeout_ms = (uint32_t)(seconds * 1000.0 + 0.5);
  }
  return ok;
}

static bool set_requests(velmora_vt_options_t * options, const char * value)
{
  char * end = NULL;
  uint64_t requests = 0;
  // Starting at '1' refuses 0, which in the options means no limit, and also numbers with leading
  // zeros.
  bool ok = value[0] >= '1' && value[0] <= '9';
  if (ok) {
    errno = 0;
    requests = strtoul(value, &end, 10);
    ok = errno == 0 && *end == '\0' && requests <= UINT32_MAX;
  }
  if (ok) {
    options->requests = (uint32_t)requests;
  }
  return ok;
}

static bool add_peer(velmora_vt_options_t * options, const char * value)
{
  // The bound is tested before the write, so indexes run from 0 to 15 and a seventeenth peer is
  // refused. Only the pointer is kept, so argv must outlive the options.
  const bool ok = options->node.peer_count < VELMORA_VT_MAX_PEERS && value[0] != '\0';
  if (ok) {
    options->peers[options->node.peer_count++] = value;
  }
  return ok;
}

static bool set_middleware(velmora_vt_options_t * options, const char * value)
{
  // The name is stored even when it is refused, which then ends parsing with a usage error.
  options->middleware = value;
  return velmora_mw_choose(value) != NULL;
}

static bool set_udp(velmora_vt_options_t * options, const char * value)
{
  (void)value;
  options->node.transport = VELMORA_MW_UDP;
  return true;
}

/* Multicast discovery is a way of UDP: asking for it asks for UDP. */
static bool set_multicast(velmora_vt_options_t * options, const char * value)
{
  (void)value;
  // A later --udp leaves multicast set, so the two flags can come in either order.
  options->node.transport = VELMORA_MW_UDP;
  options->node.multicast = 1;
  return true;
}

static bool set_refresh(velmora_vt_options_t * options, const char * value)
{
  (void)value;
  options->refresh = true;
  return true;
}

static bool set_json(velmora_vt_options_t * options, const char * value)
{
  (void)value;
  options->json = true;
  return true;
}

// One row per option drives both the parser and the usage line. The programs field is a bit mask
// of the programs that accept it, and refusal completes the sentence "program: option ...". Flags
// leave refusal empty because their handlers always return true.
static const struct
{
  const char * name;
  const char * value_name;          /* null: a flag */
  int programs;
  option_handler_t handle;
  const char * refusal;
} option_table[] = {
  {"--domain", "N", VELMORA_VT_CLIENT | VELMORA_VT_SERVER | VELMORA_VT_STANDIN, set_domain,
    "takes a DDS domain id from 0 to 232"},
  {"--timeout", "S", VELMORA_VT_CLIENT | VELMORA_VT_SERVER | VELMORA_VT_STANDIN, set_timeout,
    "takes a number of seconds"},
  {"--refresh", NULL, VELMORA_VT_CLIENT, set_refresh, ""},
  {"--json", NULL, VELMORA_VT_CLIENT, set_json, ""},
  {"--requests", "N", VELMORA_VT_SERVER, set_requests, "takes a positive count"},
  {"--udp", NULL, VELMORA_VT_CLIENT | VELMORA_VT_SERVER | VELMORA_VT_STANDIN, set_udp, ""},
  {"--peer", "ADDRESS", VELMORA_VT_CLIENT | VELMORA_VT_SERVER | VELMORA_VT_STANDIN, add_peer,
    "takes an address, at most 16 times"},
  {"--multicast", NULL, VELMORA_VT_CLIENT | VELMORA_VT_SERVER | VELMORA_VT_STANDIN,
    set_multicast, ""},
  {"--middleware", "NAME", VELMORA_VT_CLIENT | VELMORA_VT_SERVER | VELMORA_VT_STANDIN,
    set_middleware,
    "takes fastdds or cyclonedds (or rmw_fastrtps_cpp, rmw_cyclonedds_cpp)"},
};

enum { option_count = sizeof(option_table) / sizeof(option_table[0]) };

static void print_usage(FILE * out, const char * program_name, velmora_vt_program_t program)
{
  size_t i = 0;
  fprintf(out, "usage: %s", program_name);
  for (i = 0; i < option_count; ++i) {
    if ((option_table[i].programs & (int)program) != 0) {
      // For a flag the format has one %s, and the extra NULL argument is evaluated but ignored, as
      // C allows.
      fprintf(
        out, option_table[i].value_name == NULL ? " [%s]" : " [%s %s]",
        option_table[i].name, option_table[i].value_name);
    }
  }
  fprintf(out, "\n");
}

// Gives the row's index, or -1 both for an unknown name and for an option of another program, so
// --json is unknown to the server. The match is exact: "--domain=3" is not found.
static int find_option(const char * name, velmora_vt_program_t program)
{
  int found = -1;
  int i = 0;
  for (i = 0; i < option_count; ++i) {
    if ((option_table[i].programs & (int)program) != 0 && strcmp(option_table[i].name, name) == 0) {
      found = i;
    }
  }
  return found;
}

static const char * base_name(const char * path)
{
  const char * slash = strrchr(path, '/');
  return slash == NULL ? path : slash + 1;
}

velmora_vt_parsed_t velmora_vt_parse(
  int argc, char ** argv, velmora_vt_program_t program, const char * default_timeout,
  velmora_vt_options_t * options)
{
  velmora_vt_parsed_t parsed = VELMORA_VT_RUN;
  const char * program_name = base_name(argc > 0 ? argv[0] : "velmora-visual-topics");
  int i = 1;
  // Zeroing comes first because handlers write only their own fields: an option not given stays
  // null, false or 0, and peers count up from 0.
  memset(options, 0, sizeof(*options));
  if (velmora_mw_options_from_environment(&options->node) != VELMORA_MW_OK) {
    fprintf(
      stderr, "%s: ROS_DOMAIN_ID must be a domain id from 0 to 232 and "
      "VELMORA_TRANSPORT shm or udp\n", program_name);
    parsed = VELMORA_VT_USAGE_ERROR;
  }
  if (parsed == VELMORA_VT_RUN && default_timeout != NULL) {
    // The default passes through the same conversion as --timeout, so "10" gives 10000 ms. That
    // sets timeout_given, which is cleared again so that it marks only a timeout from the command
    // line.
    set_timeout(options, default_timeout);
    options->timeout_given = false;
  }
  // Arguments are handled left to right after the environment, so they override it and a repeated
  // single-value option keeps its last value. The first error or --help ends the loop.
  while (parsed == VELMORA_VT_RUN && i < argc) {
    const int option = find_option(argv[i], program);
    const bool takes_value = option >= 0 && option_table[option].value_name != NULL;
    if (strcmp(argv[i], "--help") == 0 || strcmp(argv[i], "-h") == 0) {
      print_usage(stdout, program_name, program);
      parsed = VELMORA_VT_HELP;
    } else if (option < 0) {
      fprintf(stderr, "%s: unknown option '%s'\n", program_name, argv[i]);
      parsed = VELMORA_VT_USAGE_ERROR;
    } else if (takes_value && i + 1 >= argc) {
      fprintf(stderr, "%s: %s %s\n", program_name, argv[i], option_table[option].refusal);
      parsed = VELMORA_VT_USAGE_ERROR;
    } else if (!option_table[option].handle(options, takes_value ? argv[i + 1] : NULL)) {
      // Only options with a value can be refused, and the branch above has ruled out a missing
      // one, so argv[i + 1] exists here.
      fprintf(
        stderr, "%s: %s %s, not '%s'\n", program_name, argv[i],
        option_table[option].refusal, argv[i + 1]);
      parsed = VELMORA_VT_USAGE_ERROR;
    }
    i += takes_value ? 2 : 1;
  }
  if (parsed == VELMORA_VT_USAGE_ERROR) {
    print_usage(stderr, program_name, program);
  }
  // This points into the caller's own structure, so a copy of the options would still refer to the
  // original's peers array.
  options->node.peers = options->peers;
  return parsed;
}

// A volatile sig_atomic_t is what standard C lets a signal handler write. Nothing resets it, so a
// stop request lasts until the program ends.
static volatile sig_atomic_t stop_signalled = 0;

static void note_stop(int signal_number)
{
  (void)signal_number;
  stop_signalled = 1;
}

void velmora_vt_stop_on_signals(void)
{
  struct sigaction action;
  // Zeroed flags leave out SA_RESTART, so a blocking system call that a signal interrupts may
  // return early with EINTR instead of resuming.
  memset(&action, 0, sizeof(action));
  action.sa_handler = note_stop;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, NULL);
  sigaction(SIGTERM, &action, NULL);
}

bool velmora_vt_stop_requested(void)
{
  return stop_signalled != 0;
}
