"""The road of one request: the Python-side client and the C++ server over Fast DDS."""

import os
import pathlib
import select
import subprocess
import time

import pytest

BUILD = pathlib.Path(os.environ['VELMORA_ROAD_BUILD'])
SCRIPT = os.environ['VELMORA_ROAD_SCRIPT']
SERVER = str(BUILD / 'bin' / 'velmora_road_server')
CLIENT = str(BUILD / 'bin' / 'velmora_road_client')
ENV = dict(os.environ, LD_LIBRARY_PATH=str(BUILD / 'lib'))

EXPECTED_RESPONSE = (
    "client: convert_to_py -> velmora.srv.GetVisualTopics_Response("
    "depth_image_topics=['/front/depth/image_raw', '/rear/depth/image_raw'], "
    "rgb_image_topics=['/front/color/image_raw', '/rear/color/image_raw'], "
    "camera_info_topics=['/front/color/camera_info', '/front/depth/camera_info', "
    "'/rear/color/camera_info', '/rear/depth/camera_info'], "
    "point_cloud_topics=['/front/depth/points', '/rear/depth/points'])")

# The client's steps, in the order of the road.
CLIENT_STEPS = [
    'client: python request velmora.srv.GetVisualTopics_Request(refresh=True)',
    'client: __import_type_support__(): capsules of',
    'client: create_ros_message + convert_from_py -> C record {refresh: true}',
    'client: type support handle -> func("rosidl_typesupport_fastrtps_c")',
    'client: matched the server',
    'client: cdr_serialize -> 5 octets on rq/get_visual_topicsRequest',
    'client: cdr_deserialize <- 299 octets on rr/get_visual_topicsReply',
    EXPECTED_RESPONSE,
    'client: destroy_ros_message: the C response record is freed',
    'client: the reply holds the topics asked for',
]


def domain(offset):
    # Several builds may run this suite at once; each run keeps to its own domains.
    return 100 + (os.getpid() * 4 + offset) % 120


def client_lines(output):
    return [line for line in output.splitlines() if line.startswith('client: ')]


def assert_steps_in_order(lines, steps):
    assert len(lines) == len(steps), lines
    for line, step in zip(lines, steps):
        assert line.startswith(step), (line, step)


def read_line_until(process, text, timeout):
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


def ip_socket_inodes():
    inodes = set()
    for table in ('tcp', 'tcp6', 'udp', 'udp6', 'raw', 'raw6'):
        with open(f'/proc/net/{table}') as lines:
            next(lines)
            inodes.update(line.split()[9] for line in lines)
    return inodes


def socket_inodes(pid):
    links = (os.readlink(f'/proc/{pid}/fd/{fd}') for fd in os.listdir(f'/proc/{pid}/fd'))
    return {link[len('socket:['):-1] for link in links if link.startswith('socket:[')}


def run_client(domain_id, timeout_seconds=10):
    return subprocess.run(
        [CLIENT, '--domain', str(domain_id), '--python', str(BUILD / 'python'),
         '--timeout', str(timeout_seconds)],
        env=ENV, capture_output=True, text=True, timeout=timeout_seconds + 10)


def test_script_runs_the_whole_road():
    run = subprocess.run([SCRIPT, str(BUILD), str(domain(0))],
                         capture_output=True, text=True, timeout=60)
    assert run.returncode == 0, run.stdout + run.stderr
    assert_steps_in_order(client_lines(run.stdout), CLIENT_STEPS)
    assert 'server: request 1: cdr_deserialize -> GetVisualTopics_Request{refresh: true}' \
        in run.stdout
    assert 'server: reply 1: cdr_serialize -> 299 octets on rr/get_visual_topicsReply' \
        in run.stdout
    assert 'server: served 1 of 1 request(s)' in run.stdout


def test_server_serves_clients_in_turn_without_ip_sockets():
    domain_id = domain(1)
    server = subprocess.Popen(
        [SERVER, '--domain', str(domain_id), '--requests', '2', '--timeout', '30'],
        env=ENV, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    try:
        read_line_until(server, 'server: waiting on', 10)
        first = run_client(domain_id)
        assert first.returncode == 0, first.stdout + first.stderr
        # Shared memory only: the server holds no bound or connected IP socket.
        assert not socket_inodes(server.pid) & ip_socket_inodes()
        second = run_client(domain_id)
        assert second.returncode == 0, second.stdout + second.stderr
        assert EXPECTED_RESPONSE in second.stdout
        output, errors = server.communicate(timeout=20)
    finally:
        if server.poll() is None:
            server.kill()
            server.wait()
    assert server.returncode == 0, output + errors
    assert 'server: served 2 of 2 request(s)' in output


@pytest.mark.parametrize('command, status, message', [
    ([SERVER, '--timeout', '1'], 1, 'server: served 0 of 1 request(s), timed out'),
    ([CLIENT, '--timeout', '1'], 2, 'client: no server on domain'),
], ids=['server_without_client', 'client_without_server'])
def test_a_lonely_side_gives_up_in_time(command, status, message):
    start = time.monotonic()
    run = subprocess.run(command + ['--domain', str(domain(2))],
                         env=ENV, capture_output=True, text=True, timeout=20)
    assert run.returncode == status
    assert message in run.stdout + run.stderr
    assert time.monotonic() - start < 10


@pytest.mark.parametrize('program', [SERVER, CLIENT], ids=['server', 'client'])
@pytest.mark.parametrize('arguments', [
    ['--domain'],
    ['--domain', 'seven'],
    ['--domain', '4294967296'],
    ['--port', '7400'],
], ids=['missing_value', 'not_a_number', 'too_large', 'unknown_option'])
def test_bad_options_are_refused(program, arguments):
    run = subprocess.run([program] + arguments, env=ENV, capture_output=True, text=True,
                         timeout=20)
    assert run.returncode == 2
    assert 'usage' in run.stderr
