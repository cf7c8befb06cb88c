# Copyright 2026 velmora maintainers
#
# Licensed under the Apache License, Version 2.0 (the "License");
# you may not use this file except in compliance with the License.
# You may obtain a copy of the License at
#
#     http://www.apache.org/licenses/LICENSE-2.0
#
# Unless required by applicable law or agreed to in writing, software
# distributed under the License is distributed on an "AS IS" BASIS,
# WITHOUT WARRANTIES OR CONDITIONS OF ANY KIND, either express or implied.
# See the License for the specific language governing permissions and
# limitations under the License.

"""
make bench-hosts: the answer time of get_visual_topics against the number of camera hosts.

It measures how that time grows with the number of camera hosts behind one Discovery
Server.

For each N, several runs of a fresh network (tests/support/netns.py): one host runs
fast-discovery-server, one the visual-topics server, N hosts one camera stand-in each, one
host the probe client. All processes start together; the probe reports when the answer
first named every camera topic (time from start) and then the round trip of settled
calls. Medians per N go to bench/results/hosts.{md,json,png}.

Usage: bench_hosts.py BUILD_DIR RESULTS_DIR [--sizes 2,8,32] [--runs 5]
"""

import argparse
import json
import pathlib
import statistics
import sys
import time

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent.parent / 'tests' / 'support'))

import discovery_network  # noqa: E402
import netns  # noqa: E402

ROUND_TRIPS = 20
# A run that has not seen every camera by then counts as failed.
RUN_SECONDS = 120


def udp_receive_buffer_errors(network):
    """
    Count the datagrams the kernels dropped because a socket's receive buffer was full.

    Gives the count in all, and the host that dropped most.
    """
    drops = {}
    for name, host in network.hosts.items():
        lines = [line.split() for line in host.read('/proc/net/snmp').splitlines()
                 if line.startswith('Udp:')]
        names, values = lines[0], lines[1]
        drops[name] = int(values[names.index('RcvbufErrors')])
    worst = max(drops, key=drops.get)
    return sum(drops.values()), worst if drops[worst] else '-'


def one_run(build, cameras):
    with discovery_network.DiscoveryNetwork(build, cameras) as system:
        start = time.monotonic()
        system.start_all(seconds=RUN_SECONDS + 30)
        status, out, err = system.network['client'].run(
            [str(build / 'bin' / 'velmora_hosts_probe'),
             str(len(system.expected_topics())), str(ROUND_TRIPS), str(RUN_SECONDS)],
            env=system.env(), seconds=RUN_SECONDS + 10)
        drops, worst = udp_receive_buffer_errors(system.network)
        if status != 0:
            raise RuntimeError('N=%d: no complete answer within %d s (%d datagrams dropped)'
                               '\n%s%s' % (cameras, RUN_SECONDS, drops, out, err))
        first = [float(line.split()[1]) for line in out.splitlines()
                 if line.startswith('first ')][0]
        trips = [float(line.split()[1]) for line in out.splitlines()
                 if line.startswith('round_trip ')]
        return first - start, statistics.median(trips), drops, worst


def measure(build, sizes, runs):
    rows = []
    for cameras in sizes:
        results = [one_run(build, cameras) for _ in range(runs)]
        row = {
            'hosts': cameras,
            'writers': cameras * len(discovery_network.CAMERA_TOPICS),
            'first_complete_s': statistics.median(r[0] for r in results),
            'round_trip_ms': 1000 * statistics.median(r[1] for r in results),
            'udp_receive_buffer_errors': max(r[2] for r in results),
            'most_dropped_on': sorted({r[3] for r in results}),
            'runs': runs,
        }
        print('N=%(hosts)d: first complete answer %(first_complete_s).2f s, settled round '
              'trip %(round_trip_ms).2f ms, UDP receive-buffer drops %(udp_receive_buffer_errors)d'
              ' (most on %(most_dropped_on)s)' % row, flush=True)
        rows.append(row)
    return rows


def slope(rows, key):
    """Least-squares slope of `key` against the number of writers."""
    xs = [r['writers'] for r in rows]
    ys = [r[key] for r in rows]
    mean_x, mean_y = statistics.fmean(xs), statistics.fmean(ys)
    spread = sum((x - mean_x) ** 2 for x in xs)
    return sum((x - mean_x) * (y - mean_y) for x, y in zip(xs, ys)) / spread if spread else 0.0


def write_results(rows, results):
    results.mkdir(parents=True, exist_ok=True)
    first_slope = slope(rows, 'first_complete_s')
    trip_slope = slope(rows, 'round_trip_ms')
    (results / 'hosts.json').write_text(json.dumps(
        {'rows': rows, 'first_complete_s_per_writer': first_slope,
         'round_trip_ms_per_writer': trip_slope}, indent=2) + '\n')
    lines = ['| camera hosts | writers | first complete answer (s) | settled round trip (ms) '
             '| UDP receive-buffer drops (worst run) | most dropped on |',
             '|---:|---:|---:|---:|---:|---|']
    lines += ['| %d | %d | %.2f | %.2f | %d | %s |' % (
        r['hosts'], r['writers'], r['first_complete_s'], r['round_trip_ms'],
        r['udp_receive_buffer_errors'], ', '.join(r['most_dropped_on'])) for r in rows]
    lines += ['', 'Medians of %d runs each. Least-squares slope: %.1f ms per writer to the '
              'first complete answer, %.3f ms per writer on the settled round trip.'
              % (rows[0]['runs'], 1000 * first_slope, trip_slope)]
    (results / 'hosts.md').write_text('\n'.join(lines) + '\n')
    plot(rows, results / 'hosts.png')
    print('\n'.join(lines))


def plot(rows, path):
    import matplotlib
    matplotlib.use('Agg')
    import matplotlib.pyplot as plt
    hosts = [r['hosts'] for r in rows]
    figure, first = plt.subplots(figsize=(7, 4.5))
    first.plot(hosts, [r['first_complete_s'] for r in rows], 'o-', color='tab:blue',
               label='start to first complete answer (s)')
    first.set_xlabel('camera hosts (4 writers each) behind one Discovery Server')
    first.set_ylabel('seconds', color='tab:blue')
    trip = first.twinx()
    trip.plot(hosts, [r['round_trip_ms'] for r in rows], 's--', color='tab:red',
              label='settled round trip (ms)')
    trip.set_ylabel('milliseconds', color='tab:red')
    figure.legend(loc='upper left', bbox_to_anchor=(0.12, 0.88))
    first.set_title('get_visual_topics through a Discovery Server (medians)')
    figure.tight_layout()
    figure.savefig(path, dpi=100)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('build', type=pathlib.Path)
    parser.add_argument('results', type=pathlib.Path)
    parser.add_argument('--sizes', default='2,8,32')
    parser.add_argument('--runs', type=int, default=5)
    args = parser.parse_args()
    try:
        netns.probe()
    except netns.NamespacesNotAllowed as reason:
        print('bench-hosts: network namespaces are not allowed here: %s' % reason,
              file=sys.stderr)
        return 1
    rows = measure(args.build.resolve(), [int(n) for n in args.sizes.split(',')], args.runs)
    write_results(rows, args.results)
    return 0


if __name__ == '__main__':
    sys.exit(main())
