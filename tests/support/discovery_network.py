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
The visual-topics service on a network of hosts behind one Discovery Server.

Host `ds` runs fast-discovery-server, host `server` the visual-topics server, hosts camera0 ...
one camera stand-in each, host `client` the clients. Every program finds the others
through ROS_DISCOVERY_SERVER alone: no multicast, no peers. Used by the hosts test and by
`make bench-hosts`.
"""

import json
import os
import pathlib

import netns

DISCOVERY_PORT = 11811
# Behind a Discovery Server the domain id only picks the participants' ports.
DOMAIN = 3

# What each camera host publishes, by the answer's list that must name it.
CAMERA_TOPICS = (
    ('depth_image_topics', '/camera{}/depth/image_raw', 'sensor_msgs/msg/Image'),
    ('rgb_image_topics', '/camera{}/color/image_raw', 'sensor_msgs/msg/Image'),
    ('camera_info_topics', '/camera{}/color/camera_info', 'sensor_msgs/msg/CameraInfo'),
    ('point_cloud_topics', '/camera{}/points', 'sensor_msgs/msg/PointCloud2'),
)
LISTS = tuple(name for name, _, _ in CAMERA_TOPICS)


def camera_name(index):
    return 'camera%d' % index


class DiscoveryNetwork:
    """The hosts, and the programs on them started on request."""

    def __init__(self, build, cameras):
        self.build = pathlib.Path(build)
        self.cameras = []
        self.network = netns.Network(['ds', 'server', 'client'])
        self.processes = {}
        try:
            for index in range(cameras):
                self.add_camera_host(index)
        except BaseException:
            self.network.close()
            raise

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def close(self):
        self.network.close()

    def env(self):
        env = dict(os.environ)
        env.update({
            'ROS_DISCOVERY_SERVER': '%s:%d' % (self.network['ds'].address, DISCOVERY_PORT),
            'ROS_DOMAIN_ID': str(DOMAIN),
            'LD_LIBRARY_PATH': str(self.build / 'lib'),
        })
        env.pop('VELMORA_TRANSPORT', None)
        env.pop('RMW_IMPLEMENTATION', None)
        return env

    def program(self, name):
        return str(self.build / 'bin' / name)

    def add_camera_host(self, index):
        self.network.add(camera_name(index))
        self.cameras.append(index)

    def remove_camera_host(self, index):
        self.processes.pop(camera_name(index), None)
        self.network.remove(camera_name(index))
        self.cameras.remove(index)

    def start_discovery_server(self, seconds, backup=False):
        """
        Start the Discovery Server on host `ds`.

        With `backup`, the server keeps its state in files and starts from them again:
        restarted without them while its clients live on, it reuses its GUID but numbers
        its announcements from 1 again, so the clients take them for old ones and never
        hear of what came while it was away (Fast DDS 2.9).
        """
        ds = self.network['ds']
        self.processes['ds'] = ds.start(
            ['fast-discovery-server', '-i', '0', '-l', ds.address, '-p', str(DISCOVERY_PORT),
             *(['-b'] if backup else [])],
            env=self.env(), seconds=seconds, cwd=self.network.scratch)

    def stop_discovery_server(self):
        return self.network.stop(self.processes.pop('ds'))

    def start_server(self, seconds):
        self.processes['server'] = self.network['server'].start(
            [self.program('velmora-visual-topics-server'), '--timeout', str(seconds)],
            env=self.env(), seconds=seconds + 5)

    def start_camera(self, index, seconds):
        publications = ['%s=%s' % (topic.format(index), kind)
                        for _, topic, kind in CAMERA_TOPICS]
        self.processes[camera_name(index)] = self.network[camera_name(index)].start(
            [self.program('velmora-camera-standin'), '--timeout', str(seconds),
             *publications], env=self.env(), seconds=seconds + 5)

    def start_all(self, seconds, backup=False):
        self.start_discovery_server(seconds, backup)
        self.start_server(seconds)
        for index in self.cameras:
            self.start_camera(index, seconds)

    def expected_answer(self):
        """Give the four lists that the answer must hold: sorted, one entry per camera topic."""
        return {name: sorted(topic.format(index) for index in self.cameras)
                for name, topic, _ in CAMERA_TOPICS}

    def expected_topics(self):
        return [topic for topics in self.expected_answer().values() for topic in topics]

    def ask(self, argv, seconds=30):
        """
        Run one client on the client host with --json --refresh.

        Gives (status, answer or None, what it wrote on standard error).
        """
        status, out, err = self.network['client'].run(
            [*argv, '--json', '--refresh', '--timeout', str(seconds)], env=self.env(),
            seconds=seconds + 10)
        answer = None
        if status == 0:
            parsed = json.loads(out)
            answer = {name: parsed[name] for name in LISTS}
        return status, answer, err

    def logs(self):
        """Give what the long-running programs wrote, for a failure's message."""
        return '\n'.join('--- %s\n%s' % (name, self.network.log(process))
                         for name, process in self.processes.items())
