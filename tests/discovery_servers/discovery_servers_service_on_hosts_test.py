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
The visual-topics server and both clients on hosts behind a Discovery Server.

The hosts find each other only through the Discovery Server (ROS_DISCOVERY_SERVER), on a
network of namespaces made for each test.
"""

import os
import pathlib
import subprocess

import pytest

import discovery_network
import netns

BUILD = pathlib.Path(os.environ['VELMORA_HOSTS_BUILD'])
CLIENTS = {
    'python': [str(BUILD / 'bin' / 'velmora-visual-topics')],
    'c': [str(BUILD / 'bin' / 'velmora-visual-topics-c')],
}
CAMERAS = 3
# Bounds, not measurements: how long discovery may take before a test gives up.
SETTLE_SECONDS = 120
RUN_SECONDS = 240
# Group 224.0.0.1, which every IPv4 interface is in, as /proc/net/igmp writes it.
ALL_HOSTS_GROUP = '010000E0'


@pytest.fixture
def system(namespaces_allowed):
    with discovery_network.DiscoveryNetwork(BUILD, CAMERAS) as running:
        running.start_all(RUN_SECONDS, backup=True)
        yield running


def complete_answer(system, client='python'):
    """Asks until the answer names every camera topic; gives the last answer."""
    last = {}

    def complete():
        status, answer, err = system.ask(CLIENTS[client], seconds=10)
        last.update(status=status, answer=answer, stderr=err)
        return answer == system.expected_answer()

    assert netns.wait_until(complete, SETTLE_SECONDS, step=0.5), (last, system.logs())
    return last['answer']


def groups_joined(host):
    """Multicast groups of every interface of the host, but the all-hosts group."""
    return [line.split()[0] for line in host.read('/proc/net/igmp').splitlines()
            if line.startswith('\t\t\t\t') and line.split()[0] != ALL_HOSTS_GROUP]


def test_answer_names_every_host_camera_and_drops_a_host_that_left(system):
    complete_answer(system)
    assert system.ask(CLIENTS['c'])[1] == system.expected_answer()
    for host in system.network.hosts.values():
        assert groups_joined(host) == [], host.name

    system.remove_camera_host(1)
    status, answer, err = system.ask(CLIENTS['python'])
    assert (status, answer) == (0, system.expected_answer()), (err, system.logs())
    assert '/camera1/points' not in answer['point_cloud_topics']


def test_behind_one_discovery_server_domains_do_not_separate(system):
    # Fast DDS 2.9 matches through the server whatever the domain ids: --domain then only
    # picks the ports (README). Should this change, that paragraph needs to.
    complete_answer(system, 'c')
    other_domain = ['--domain', str(discovery_network.DOMAIN + 1)]
    status, answer, err = system.ask(CLIENTS['c'] + other_domain)
    assert (status, answer) == (0, system.expected_answer()), err


def test_answer_is_complete_again_after_the_discovery_server_restarts(system):
    complete_answer(system, 'c')
    system.stop_discovery_server()
    # A camera that only a Discovery Server can introduce to the visual-topics server.
    system.add_camera_host(CAMERAS)
    system.start_camera(CAMERAS, RUN_SECONDS)
    system.start_discovery_server(RUN_SECONDS, backup=True)
    answer = complete_answer(system, 'c')
    assert '/camera%d/depth/image_raw' % CAMERAS in answer['depth_image_topics']
    assert system.ask(CLIENTS['python'])[1] == system.expected_answer()


MALFORMED = 'velmora_middleware_fastdds: ROS_DISCOVERY_SERVER: server 1 ("198.18.0.1:port"): '\
    'port "port" is not a number from 1 to 65535; expected ADDRESS:PORT entries separated by \';\''


@pytest.mark.parametrize('program', [
    CLIENTS['python'] + ['--timeout', '5'],
    CLIENTS['c'] + ['--timeout', '5'],
    [str(BUILD / 'bin' / 'velmora-visual-topics-server'), '--timeout', '5'],
], ids=['python', 'c', 'server'])
def test_a_malformed_value_is_refused_with_its_reason(program):
    # Refused before any socket opens, so this runs on the machine itself.
    env = dict(os.environ, ROS_DISCOVERY_SERVER=';198.18.0.1:port',
               LD_LIBRARY_PATH=str(BUILD / 'lib'))
    done = subprocess.run(program, env=env, capture_output=True, text=True, timeout=30)
    assert done.returncode != 0
    assert MALFORMED in done.stderr.splitlines(), done.stderr
