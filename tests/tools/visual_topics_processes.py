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

"""Starting and stopping the visual-topics programs for tests; nothing outlives a test."""

import contextlib
import json
import os
import pathlib
import select
import signal
import subprocess
import time
import zlib

BIN = pathlib.Path(os.environ['VELMORA_BUILD']) / 'bin'
SERVER = str(BIN / 'velmora-visual-topics-server')
STANDIN = str(BIN / 'velmora-camera-standin')
CLIENTS = {
    'python': str(BIN / 'velmora-visual-topics'),
    'c': str(BIN / 'velmora-visual-topics-c'),
}

CAMERAS = [
    '/camera/depth/image_raw=sensor_msgs/msg/Image',
    '/camera/color/image_raw=sensor_msgs/msg/Image',
    '/camera/color/camera_info=sensor_msgs/msg/CameraInfo',
    '/camera/depth/camera_info=sensor_msgs/msg/CameraInfo',
    '/lidar/points=sensor_msgs/msg/PointCloud2',
    # Not visual: the server leaves them out.
    '/imu/data=sensor_msgs/msg/Imu',
    '/camera/depth/image_raw/compressed=sensor_msgs/msg/CompressedImage',
]

CAMERAS_ANSWER = {
    'depth_image_topics': ['/camera/depth/image_raw'],
    'rgb_image_topics': ['/camera/color/image_raw'],
    'camera_info_topics': ['/camera/color/camera_info', '/camera/depth/camera_info'],
    'point_cloud_topics': ['/lidar/points'],
}

FIELDS = ('depth_image_topics', 'rgb_image_topics', 'camera_info_topics', 'point_cloud_topics')

# Thousands of depth images, and names beyond ASCII (which Cyclone DDS refuses for topics
# of its own, and Fast DDS takes): an answer far larger than a datagram.
_MANY = [f'/robot_{i:04}/camera/depth/image_rect_raw' for i in range(2000)]
_ODD = ['/kamera/depth/\u00e4hnlich', '/\u30ab\u30e1\u30e9/color/image_raw', '/\U0001f916/points']
THOUSANDS = [f'{name}=sensor_msgs/msg/Image' for name in _MANY]
NON_ASCII = [f'{name}=sensor_msgs/msg/Image' for name in _ODD[:2]] + [
    f'{_ODD[2]}=sensor_msgs/msg/PointCloud2']
MANY_NAMES = THOUSANDS + NON_ASCII
MANY_NAMES_ANSWER = {
    'depth_image_topics': sorted(_MANY + [_ODD[0]]),
    'rgb_image_topics': [_ODD[1]],
    'camera_info_topics': [],
    'point_cloud_topics': [_ODD[2]],
}


# Every test has its own domain: an offset of its own within the block of its build tree,
# so that builds, and the suites of one build running at once, never share a domain.
DOMAIN_OFFSETS = 14


def domain(offset):
    assert 0 <= offset < DOMAIN_OFFSETS
    block = zlib.crc32(os.environ['VELMORA_BUILD'].encode()) % 15
    return 20 + block * DOMAIN_OFFSETS + offset


def text_of(answer):
    lines = []
    for field in FIELDS:
        lines.append(f'{field}:')
        lines.extend(f'  {topic}' for topic in answer[field])
    return '\n'.join(lines) + '\n'


def answer_of(run):
    """Give what a client run with --json printed, once it succeeded."""
    assert run.returncode == 0, run.stdout + run.stderr
    return json.loads(run.stdout)


def read_line_until(process, text, timeout=20):
    deadline = time.monotonic() + timeout
    seen = []
    while time.monotonic() < deadline:
        ready, _, _ = select.select([process.stdout], [], [], deadline - time.monotonic())
        line = process.stdout.readline() if ready else ''
        seen.append(line)
        if text in line:
            return seen
        if ready and not line:
            break
    raise AssertionError(f'no {text!r} in {seen!r}')


def stop(process, timeout=20):
    """SIGTERM, then SIGKILL if it does not go; gives the exit status."""
    if process.poll() is None:
        process.send_signal(signal.SIGTERM)
        try:
            process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
    for stream in (process.stdout, process.stderr):
        if stream is not None:
            stream.close()
    return process.returncode


@contextlib.contextmanager
def running(command, ready_text, env=None, prefix=()):
    """Run a background program, up once it printed `ready_text`, stopped on the way out."""
    process = subprocess.Popen(list(prefix) + command, stdout=subprocess.PIPE,
                               stderr=subprocess.PIPE, text=True, env=env)
    try:
        read_line_until(process, ready_text)
        yield process
    finally:
        stop(process)


def server(domain_id, *options, env=None, prefix=(), program=SERVER):
    return running([program, '--domain', str(domain_id), '--timeout', '120', *options],
                   'serving get_visual_topics', env=env, prefix=prefix)


def cameras(domain_id, publications=CAMERAS, *options, env=None, prefix=()):
    return running([STANDIN, '--domain', str(domain_id), '--timeout', '120', *options,
                    *publications], 'ready', env=env, prefix=prefix)


def ask(client, *options, env=None, timeout=60, prefix=()):
    return subprocess.run(list(prefix) + [CLIENTS.get(client, client), *options],
                          capture_output=True, text=True, env=env, timeout=timeout)
