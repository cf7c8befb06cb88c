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
The visual-topics programs over Cyclone DDS, each test in a namespace that holds only lo.

Cyclone binds its sockets to the wildcard address, hence the namespaces. What both clients
print is what camera stand-ins of both middlewares publish on the domain, whether
--middleware or RMW_IMPLEMENTATION chose Cyclone; and a Fast DDS server finds the writers of
a Cyclone stand-in. Names beyond ASCII come from Fast DDS writers: Cyclone refuses them for
topics of its own.
"""

import json
import os

import pytest

import netns
from visual_topics_processes import (CAMERAS, CAMERAS_ANSWER, CLIENTS, MANY_NAMES_ANSWER,
                                     NON_ASCII, SERVER, THOUSANDS, answer_of, ask, cameras,
                                     running, text_of)

# Alone in its namespace: no other test can see this domain.
DOMAIN = '7'
# Fast DDS over UDP loopback: its shared memory does not reach Cyclone participants.
FASTDDS_UDP = ('--middleware', 'fastdds', '--udp')
WITHOUT_RMW = {name: value for name, value in os.environ.items() if name != 'RMW_IMPLEMENTATION'}
# Cyclone chosen by the option (over an environment that names the other middleware), or
# by the environment alone.
CHOICES = {
    'option': (('--middleware', 'cyclonedds'),
               dict(WITHOUT_RMW, RMW_IMPLEMENTATION='rmw_fastrtps_cpp')),
    'environment': ((), dict(WITHOUT_RMW, RMW_IMPLEMENTATION='rmw_cyclonedds_cpp')),
    'option_rmw_name': (('--middleware', 'rmw_cyclonedds_cpp'),
                        dict(WITHOUT_RMW, RMW_IMPLEMENTATION='rmw_fastrtps_cpp')),
}


@pytest.fixture
def loopback():
    """Give the command prefix that runs a program in a namespace of the test's own."""
    netns.skip_unless_allowed()
    with netns.LoopbackHost() as host:
        yield host.prefix


def discovered(expected, chosen, env, prefix):
    """
    Wait, bounded, until the server has found every writer of both vendors.

    On a loaded machine a Fast DDS participant's first announcements may go unheard, and
    the next come seconds later, beyond what a refresh waits for.
    """
    def complete():
        run = ask('python', '--domain', DOMAIN, '--refresh', '--json', *chosen, env=env,
                  prefix=prefix)
        return run.returncode == 0 and json.loads(run.stdout) == expected
    assert netns.wait_until(complete, 30, step=0.5)


def cyclone_server(prefix, options=(), env=None):
    return running([SERVER, '--domain', DOMAIN, '--timeout', '120', *options],
                   'over UDP loopback (cyclonedds)', env=env, prefix=prefix)


@pytest.mark.parametrize('choice', sorted(CHOICES))
def test_both_clients_answer_with_cameras_of_both_vendors(loopback, choice):
    chosen, env = CHOICES[choice]
    with cyclone_server(loopback, chosen, env), \
            cameras(DOMAIN, CAMERAS[0::2], *chosen, env=env, prefix=loopback), \
            cameras(DOMAIN, CAMERAS[1::2], *FASTDDS_UDP, env=env, prefix=loopback):
        discovered(CAMERAS_ANSWER, chosen, env, loopback)
        runs = {client: (ask(client, '--domain', DOMAIN, '--refresh', *chosen, env=env,
                             prefix=loopback),
                         ask(client, '--domain', DOMAIN, '--json', *chosen, env=env,
                             prefix=loopback))
                for client in sorted(CLIENTS)}
    for client, (text, as_json) in runs.items():
        assert text.returncode == 0, (client, text.stderr)
        assert text.stdout == text_of(CAMERAS_ANSWER), client
        assert text.stderr == ''
        assert as_json.stdout == json.dumps(CAMERAS_ANSWER, ensure_ascii=False) + '\n', client


def test_thousands_of_names_and_non_ascii_names_arrive_whole(loopback):
    chosen, env = CHOICES['option']
    with cyclone_server(loopback, chosen, env), \
            cameras(DOMAIN, THOUSANDS, *chosen, env=env, prefix=loopback), \
            cameras(DOMAIN, NON_ASCII, *FASTDDS_UDP, env=env, prefix=loopback):
        discovered(MANY_NAMES_ANSWER, chosen, env, loopback)
        runs = {client: ask(client, '--domain', DOMAIN, '--refresh', '--json', *chosen, env=env,
                            prefix=loopback)
                for client in sorted(CLIENTS)}
    for client, run in runs.items():
        assert answer_of(run) == MANY_NAMES_ANSWER, client
    assert runs['python'].stdout == runs['c'].stdout


@pytest.mark.parametrize('client', sorted(CLIENTS))
def test_without_a_server_the_client_says_so_and_fails(loopback, client):
    chosen, env = CHOICES['environment']
    run = ask(client, '--domain', DOMAIN, '--timeout', '1.5', env=env, prefix=loopback)
    assert run.returncode == 1
    assert run.stdout == ''
    assert run.stderr == 'no server answered get_visual_topics within 1.5 s\n'


def test_fast_dds_server_finds_cyclone_cameras(loopback):
    with running([SERVER, '--domain', DOMAIN, '--timeout', '120', *FASTDDS_UDP],
                 'over UDP (fastdds)', prefix=loopback), \
            cameras(DOMAIN, CAMERAS, '--middleware', 'cyclonedds', prefix=loopback):
        discovered(CAMERAS_ANSWER, FASTDDS_UDP, None, loopback)
        runs = {client: ask(client, '--domain', DOMAIN, '--refresh', '--json', *FASTDDS_UDP,
                            prefix=loopback)
                for client in sorted(CLIENTS)}
    for client, run in runs.items():
        assert answer_of(run) == CAMERAS_ANSWER, client
