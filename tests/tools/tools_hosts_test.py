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
The visual-topics service across hosts.

The server and the camera stand-in on one host, both clients on another, over UDP with
unicast peers; a third host runs a second server on another domain, which must not
answer. The hosts are network namespaces that the test makes and removes; all programs
run over one middleware, as RMW_IMPLEMENTATION chooses, each in turn.
"""

import json
import os

import pytest

import netns
from visual_topics_processes import CAMERAS, CAMERAS_ANSWER, CLIENTS, SERVER, STANDIN, domain

CAMERA_HOST, CLIENT_HOST, OTHER_HOST = 'cameras', 'clients', 'other'


@pytest.fixture(scope='module', autouse=True)
def namespaces_allowed():
    netns.skip_unless_allowed()


def udp(*peers):
    options = ['--udp']
    for peer in peers:
        options += ['--peer', peer]
    return options


def ask(network, env, client, domain_id, peers, *options):
    status, out, err = network[CLIENT_HOST].run(
        [CLIENTS[client], '--domain', str(domain_id), *udp(*peers), *options],
        env=env, seconds=60)
    return status, out, err


@pytest.mark.parametrize('rmw', ['rmw_fastrtps_cpp', 'rmw_cyclonedds_cpp'])
def test_clients_on_one_host_ask_the_server_on_another(rmw):
    served, other = domain(12), domain(13)
    with netns.Network([CAMERA_HOST, CLIENT_HOST, OTHER_HOST]) as network:
        camera_host = network[CAMERA_HOST].address
        client_host = network[CLIENT_HOST].address
        other_host = network[OTHER_HOST].address
        env = dict(os.environ, RMW_IMPLEMENTATION=rmw)
        server = network[CAMERA_HOST].start(
            [SERVER, '--domain', str(served), *udp(client_host)], env=env)
        network[CAMERA_HOST].start(
            [STANDIN, '--domain', str(served), *udp(client_host), *CAMERAS], env=env)
        second_server = network[OTHER_HOST].start(
            [SERVER, '--domain', str(other), *udp(client_host)], env=env)
        assert netns.wait_until(lambda: 'serving' in network.log(server), 30)
        assert netns.wait_until(lambda: 'serving' in network.log(second_server), 30)

        answers = {client: ask(network, env, client, served, [camera_host, other_host],
                               '--refresh', '--json') for client in sorted(CLIENTS)}
        # The other host's server is reachable, on its own domain, and sees no cameras...
        elsewhere = ask(network, env, 'c', other, [other_host], '--json')
        # ... and, with the cameras' server gone, nothing answers on the cameras' domain.
        logs = network.log(server) + network.log(second_server)
        stopped = network.stop(server)
        not_there = ask(network, env, 'python', served, [camera_host, other_host],
                        '--timeout', '3')

    for client, (status, out, err) in answers.items():
        assert status == 0, (client, err, logs)
        assert json.loads(out) == CAMERAS_ANSWER, client
    assert elsewhere[0] == 0, (elsewhere, logs)
    assert json.loads(elsewhere[1]) == {field: [] for field in CAMERAS_ANSWER}
    assert stopped == 0
    assert not_there == (1, '', 'no server answered get_visual_topics within 3 s\n')
