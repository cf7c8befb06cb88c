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
The visual-topics server, the camera stand-in and both clients, on one host.

Over shared memory and UDP loopback, what the clients print is what the stand-ins
publish.
"""

import json
import os
import signal
import subprocess
import threading
import time

import pytest

import netns
from visual_topics_processes import (CAMERAS, CAMERAS_ANSWER, CLIENTS, MANY_NAMES,
                                     MANY_NAMES_ANSWER, SERVER, STANDIN, answer_of, ask,
                                     cameras, domain, running, server, stop, text_of)

BOTH_CLIENTS = pytest.mark.parametrize('client', sorted(CLIENTS))


@BOTH_CLIENTS
def test_both_clients_print_the_published_topics(client):
    domain_id = domain(0)
    with server(domain_id), cameras(domain_id):
        text = ask(client, '--domain', str(domain_id), '--refresh')
        as_json = ask(client, '--domain', str(domain_id), '--json')
    assert text.returncode == 0, text.stderr
    assert text.stdout == text_of(CAMERAS_ANSWER)
    assert text.stderr == ''
    assert as_json.stdout == json.dumps(CAMERAS_ANSWER, ensure_ascii=False) + '\n'


def test_publishers_that_come_and_go_are_seen_on_refresh():
    domain_id = domain(1)
    rear = ['/rear/depth/image_raw=sensor_msgs/msg/Image',
            '/rear/depth/points=sensor_msgs/msg/PointCloud2']
    with server(domain_id), cameras(domain_id):
        before = answer_of(ask('python', '--domain', str(domain_id), '--refresh', '--json'))
        with cameras(domain_id, rear):
            during = answer_of(ask('c', '--domain', str(domain_id), '--refresh', '--json'))
        after = answer_of(ask('python', '--domain', str(domain_id), '--refresh', '--json'))
    assert before == CAMERAS_ANSWER
    assert during == dict(
        CAMERAS_ANSWER,
        depth_image_topics=['/camera/depth/image_raw', '/rear/depth/image_raw'],
        point_cloud_topics=['/lidar/points', '/rear/depth/points'])
    assert after == CAMERAS_ANSWER


def test_thousands_of_names_and_non_ascii_names_arrive_whole():
    domain_id = domain(2)
    with server(domain_id), cameras(domain_id, MANY_NAMES):
        runs = {client: ask(client, '--domain', str(domain_id), '--refresh', '--json')
                for client in CLIENTS}
    for client, run in runs.items():
        assert answer_of(run) == MANY_NAMES_ANSWER, client
    assert runs['python'].stdout == runs['c'].stdout


@BOTH_CLIENTS
def test_without_a_server_the_client_says_so_and_fails(client):
    start = time.monotonic()
    run = ask(client, '--domain', str(domain(3)), '--timeout', '1.5')
    assert run.returncode == 1
    assert run.stdout == ''
    assert run.stderr == 'no server answered get_visual_topics within 1.5 s\n'
    assert time.monotonic() - start < 20


def test_two_clients_at_once_both_get_their_answer():
    domain_id = domain(4)
    with server(domain_id), cameras(domain_id):
        ask('c', '--domain', str(domain_id), '--refresh')
        runs = {}
        threads = [threading.Thread(target=lambda c=client: runs.__setitem__(
            c, ask(c, '--domain', str(domain_id), '--json'))) for client in sorted(CLIENTS) * 1]
        for thread in threads:
            thread.start()
        for thread in threads:
            thread.join()
    for client, run in runs.items():
        assert answer_of(run) == CAMERAS_ANSWER, client


@BOTH_CLIENTS
def test_domain_comes_from_the_option_then_ros_domain_id(client):
    domain_id, other = domain(5), domain(6)
    on_domain = dict(os.environ, ROS_DOMAIN_ID=str(domain_id))
    on_other = dict(os.environ, ROS_DOMAIN_ID=str(other))
    with running([SERVER, '--timeout', '120'], 'on domain %d ' % domain_id, env=on_domain), \
            running([STANDIN, '--timeout', '120', *CAMERAS], 'ready', env=on_domain):
        from_environment = ask(client, '--refresh', '--json', env=on_domain)
        from_option = ask(client, '--domain', str(domain_id), '--json', env=on_other)
        elsewhere = ask(client, '--timeout', '1', env=on_other)
    assert answer_of(from_environment) == CAMERAS_ANSWER
    assert answer_of(from_option) == CAMERAS_ANSWER
    assert elsewhere.returncode == 1


def socket_inodes(pid):
    links = (os.readlink(f'/proc/{pid}/fd/{fd}') for fd in os.listdir(f'/proc/{pid}/fd'))
    return {link[len('socket:['):-1] for link in links if link.startswith('socket:[')}


def ip_sockets():
    """Map inode -> local address, for every IPv4 and IPv6 socket of this network namespace."""
    sockets = {}
    for table in ('tcp', 'tcp6', 'udp', 'udp6', 'raw', 'raw6'):
        with open(f'/proc/net/{table}') as lines:
            next(lines)
            for line in lines:
                fields = line.split()
                sockets[fields[9]] = (table, fields[1])
    return sockets


def test_shared_memory_opens_no_ip_socket():
    domain_id = domain(7)
    with server(domain_id) as process, cameras(domain_id):
        run = ask('python', '--domain', str(domain_id), '--refresh', '--json')
        held = socket_inodes(process.pid) & set(ip_sockets())
    assert answer_of(run) == CAMERAS_ANSWER
    assert held == set()


@BOTH_CLIENTS
def test_udp_with_a_loopback_peer_uses_loopback_alone(client):
    domain_id = domain(8)
    udp = ['--udp', '--peer', '127.0.0.1']
    udp_by_environment = dict(os.environ, VELMORA_TRANSPORT='udp')
    with server(domain_id, *udp) as process, cameras(domain_id, CAMERAS, *udp):
        by_option = ask(client, '--domain', str(domain_id), '--refresh', '--json', *udp)
        by_environment = ask(client, '--domain', str(domain_id), '--json', '--peer', '127.0.0.1',
                             env=udp_by_environment)
        # Shared memory does not reach a UDP-only server.
        over_shm = ask(client, '--domain', str(domain_id), '--timeout', '1')
        sockets = ip_sockets()
        held = {sockets[inode] for inode in socket_inodes(process.pid) if inode in sockets}
    assert answer_of(by_option) == CAMERAS_ANSWER
    assert answer_of(by_environment) == CAMERAS_ANSWER
    assert over_shm.returncode == 1
    assert held, 'the server holds no UDP socket'
    # 0100007F is 127.0.0.1 as /proc/net/udp writes it; nothing on 0.0.0.0 or a group.
    assert {(table, address.split(':')[0]) for table, address in held} == {('udp', '0100007F')}


def test_server_stops_after_its_requests_and_on_signals():
    domain_id = domain(9)
    process = subprocess.Popen([SERVER, '--domain', str(domain_id), '--requests', '2'],
                               stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    try:
        for client in sorted(CLIENTS):
            assert ask(client, '--domain', str(domain_id)).returncode == 0
        output, _ = process.communicate(timeout=30)
    finally:
        stop(process)
    assert process.returncode == 0
    assert output.count('velmora-visual-topics-server: request ') == 2

    for stop_signal in (signal.SIGINT, signal.SIGTERM):
        with server(domain_id) as process:
            process.send_signal(stop_signal)
            assert process.wait(timeout=20) == 0

    unanswered = subprocess.run([SERVER, '--domain', str(domain_id), '--requests', '1',
                                 '--timeout', '0.5'], capture_output=True, text=True, timeout=30)
    assert unanswered.returncode == 1


PROGRAMS = pytest.mark.parametrize('program', [SERVER, *sorted(CLIENTS.values())],
                                   ids=['server', 'c_client', 'python_client'])


@PROGRAMS
@pytest.mark.parametrize('arguments', [
    ['--domain'],
    ['--domain', 'seven'],
    ['--domain', '233'],
    ['--timeout', '-1'],
    ['--middleware', 'zenoh'],
    ['--port', '7400'],
], ids=['missing_value', 'not_a_number', 'domain_too_large', 'negative_timeout',
        'unknown_middleware', 'unknown_option'])
def test_bad_options_are_refused_with_the_usage(program, arguments):
    run = subprocess.run([program, *arguments], capture_output=True, text=True, timeout=30)
    assert run.returncode == 2
    assert 'usage: ' in run.stderr
    assert run.stdout == ''


@PROGRAMS
def test_bad_environment_is_refused(program):
    for variable, value in (('ROS_DOMAIN_ID', 'x'), ('VELMORA_TRANSPORT', 'tcp'),
                            ('RMW_IMPLEMENTATION', 'rmw_zenoh_cpp')):
        run = subprocess.run([program, '--timeout', '0.5'], capture_output=True, text=True,
                             timeout=30, env=dict(os.environ, **{variable: value}))
        assert run.returncode == 2, (variable, run.stderr)


def test_demo_prints_the_answer_and_stops_everything():
    script = os.path.join(os.environ['VELMORA_SOURCE'], 'tools', 'visual_topics', 'demo.sh')
    run = subprocess.run([script, os.environ['VELMORA_BUILD'], str(domain(11))],
                         capture_output=True, text=True, timeout=120)
    shown = dict(CAMERAS_ANSWER, camera_info_topics=['/camera/color/camera_info'])
    try:
        netns.probe()
        cyclone_line = 'over Cyclone DDS: %s\n' % json.dumps(shown)
    except netns.NamespacesNotAllowed:
        cyclone_line = 'over Cyclone DDS: not asked ('
    assert run.returncode == 0, run.stdout + run.stderr
    assert text_of(shown) + cyclone_line in run.stdout
    assert 'velmora-visual-topics-server: request 1 (refresh true)' in run.stdout
