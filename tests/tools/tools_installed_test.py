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
The three programs from an installed copy, with the installed layout alone.

No LD_LIBRARY_PATH, no PYTHONPATH, nothing of the build tree loaded.
"""

import contextlib
import json
import os
import pathlib
import subprocess

import pytest

import netns
from visual_topics_processes import CAMERAS, CAMERAS_ANSWER, ask, cameras, domain, server


@pytest.fixture(scope='module')
def prefix(tmp_path_factory):
    installed = tmp_path_factory.mktemp('prefix')
    subprocess.run([os.environ['VELMORA_CMAKE'], '--install', os.environ['VELMORA_BUILD'],
                    '--prefix', str(installed)], check=True, capture_output=True, timeout=300)
    return installed


def clean_environment():
    return {name: value for name, value in os.environ.items()
            if name not in ('LD_LIBRARY_PATH', 'PYTHONPATH', 'ROS_DOMAIN_ID', 'VELMORA_TRANSPORT',
                            'RMW_IMPLEMENTATION')}


def velmora_libraries(pid):
    with open(f'/proc/{pid}/maps') as maps:
        paths = {line.split()[-1] for line in maps if '/libvelmora' in line}
    return {pathlib.Path(path) for path in paths}


# What the server loads from the installed copy over each middleware: the implementation,
# and the C++ type support that the C++ dispatcher leads it to.
LOADED_FOR = {
    'fastdds': ('libvelmora_middleware_fastdds.so',
                'libvelmora__rosidl_typesupport_fastrtps_cpp.so'),
    'cyclonedds': ('libvelmora_middleware_cyclonedds.so',
                   'libvelmora__rosidl_typesupport_introspection_cpp.so'),
}


@contextlib.contextmanager
def network_for(middleware):
    """Give the command prefix the middleware runs behind: Cyclone DDS in a namespace."""
    if middleware == 'fastdds':
        yield ()
        return
    netns.skip_unless_allowed()
    with netns.LoopbackHost() as host:
        yield host.prefix


@pytest.mark.parametrize('middleware', sorted(LOADED_FOR))
def test_installed_programs_answer_on_their_own(prefix, middleware):
    domain_id = domain(10)
    env = clean_environment()
    bin_dir = prefix / 'bin'
    chosen = ('--middleware', middleware)
    with network_for(middleware) as wrap, \
            server(domain_id, *chosen, env=env, prefix=wrap,
                   program=str(bin_dir / 'velmora-visual-topics-server')) as process, \
            cameras(domain_id, CAMERAS, *chosen, prefix=wrap):
        runs = [ask(str(bin_dir / program), '--domain', str(domain_id), '--refresh', '--json',
                    *chosen, env=env, prefix=wrap)
                for program in ('velmora-visual-topics', 'velmora-visual-topics-c')]
        loaded = velmora_libraries(process.pid)
    for run in runs:
        assert run.returncode == 0, run.stderr
        assert json.loads(run.stdout) == CAMERAS_ANSWER
    assert loaded, 'the server loaded no velmora library'
    assert all(path.is_relative_to(prefix) for path in loaded), loaded
    for library in LOADED_FOR[middleware]:
        assert prefix / 'lib' / library in loaded
