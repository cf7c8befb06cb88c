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

"""The network of hosts that the Discovery Server tests and benchmark run on."""

import os
import subprocess
import sys

import pytest

import netns

PYTHON = '/usr/bin/python3'

# Receives one datagram on port 9000 and prints it.
RECEIVER = ('import socket; s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM); '
            's.bind(("0.0.0.0", 9000)); print("ready", flush=True); '
            'print(s.recvfrom(100)[0].decode(), flush=True)')
SENDER = ('import socket, sys; socket.socket(socket.AF_INET, socket.SOCK_DGRAM)'
          '.sendto(b"hello", (sys.argv[1], 9000))')


pytestmark = pytest.mark.usefixtures('namespaces_allowed')


def ours():
    listed = subprocess.run(['ip', 'netns', 'list'], capture_output=True, text=True,
                            check=True).stdout
    return [line.split()[0] for line in listed.splitlines()
            if line.startswith('%s%d-' % (netns.PREFIX, os.getpid()))]


def test_hosts_reach_each_other_through_the_bridge_only():
    with netns.Network(['a', 'b', 'c']) as network:
        assert [h.address for h in network.hosts.values()] == [
            '198.18.0.1', '198.18.0.2', '198.18.0.3']
        receiver = network['c'].start([PYTHON, '-c', RECEIVER], seconds=30,
                                      log=subprocess.PIPE)
        assert receiver.stdout.readline() == 'ready\n'
        assert network['a'].run([PYTHON, '-c', SENDER, '198.18.0.3'])[0] == 0
        assert receiver.stdout.readline() == 'hello\n'
        # The machine's own addresses are not on this network.
        status, out, _ = network['a'].run(['ip', '-o', 'addr', 'show'])
        assert status == 0
        assert [line.split()[3] for line in out.splitlines()] == [
            '127.0.0.1/8', '198.18.0.1/15'], out
        status, out, _ = network['a'].run(['ip', '-o', 'link', 'show', 'eth0'])
        assert 'MULTICAST' not in out


def test_each_host_has_its_own_dev_shm():
    with netns.Network(['a', 'b']) as network:
        touch = 'touch /dev/shm/velmora-marker && ls /dev/shm'
        assert network['a'].run(['sh', '-c', touch])[1].split() == ['velmora-marker']
        assert network['b'].run(['ls', '-A', '/dev/shm'])[1] == ''
        assert not os.path.exists('/dev/shm/velmora-marker')


def test_nothing_is_left_when_a_step_fails():
    with pytest.raises(RuntimeError):
        with netns.Network(['a', 'b']) as network:
            sleeper = network['a'].start(['sleep', '60'])
            assert len(ours()) == 3
            raise RuntimeError('a step failed')
    assert sleeper.poll() is not None
    assert ours() == []


def test_a_removed_host_takes_its_processes_with_it():
    with netns.Network(['a', 'b']) as network:
        sleeper = network['b'].start(['sleep', '60'])
        network.remove('b')
        assert sleeper.poll() is not None
        assert len(ours()) == 2
    assert ours() == []


# A maker in another pid namespace (a container) cannot be judged from here: its pid
# namespace stands where ours does, here one that could pass for a dead pid.
@pytest.mark.parametrize('foreign', [False, True])
def test_namespaces_of_a_killed_run_are_swept(foreign):
    dead = subprocess.Popen(['true'])
    dead.wait()
    prefix = 'velmorahosts%d-' % dead.pid if foreign else netns.PREFIX
    name = '%s%d-bridge' % (prefix, dead.pid)
    subprocess.run(['ip', 'netns', 'add', name], check=True)
    try:
        netns.sweep_abandoned()
        listed = subprocess.run(['ip', 'netns', 'list'], capture_output=True, text=True,
                                check=True).stdout.split()
        assert (name in listed) == foreign
    finally:
        subprocess.run(['ip', 'netns', 'del', name], capture_output=True)


if __name__ == '__main__':
    sys.exit(pytest.main([__file__]))
