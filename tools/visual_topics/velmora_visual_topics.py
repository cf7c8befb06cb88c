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
velmora-visual-topics: asks a velmora-visual-topics-server which visual topics it sees.

It does what the Python client library does with a service: imports the message classes'
type support, creates C records and fills them through the extension module's capsules
(create_ros_message, convert_from_py), hands the records and the C type support handles to
the middleware (libvelmora_middleware, which reaches through the package's C dispatcher the
C CDR callbacks over Fast DDS, the C introspection over Cyclone DDS), turns the reply record
back into a Python object (convert_to_py) and frees both records through
destroy_ros_message.
"""

import argparse
import ctypes
import json
import os
import sys

SERVICE = 'get_visual_topics'
FIELDS = ('depth_image_topics', 'rgb_image_topics', 'camera_info_topics', 'point_cloud_topics')
MAX_PEERS = 16

# The names libvelmora_middleware takes, as the C programs do.
MIDDLEWARES = ('fastdds', 'cyclonedds', 'rmw_fastrtps_cpp', 'rmw_cyclonedds_cpp')

# Statuses of velmora_middleware/middleware.h.
OK, TIMEOUT = 0, 1
SHARED_MEMORY, UDP = 0, 1


class Options(ctypes.Structure):
    """velmora_mw_options_t."""

    _fields_ = [
        ('domain', ctypes.c_uint32),
        ('transport', ctypes.c_int),
        ('peers', ctypes.POINTER(ctypes.c_char_p)),
        ('peer_count', ctypes.c_size_t),
        ('name', ctypes.c_char_p),
        ('discovery_servers', ctypes.c_char_p),
        ('lists_writers', ctypes.c_int),
        ('multicast', ctypes.c_int),
    ]


def _library_candidates():
    here = os.path.dirname(os.path.realpath(__file__))
    name = 'libvelmora_middleware.so'
    # Installed: <prefix>/lib/python3.X/site-packages/; the build tree: <build>/python/.
    return [os.path.join(here, '..', '..', name), os.path.join(here, '..', 'lib', name), name]


def load_middleware():
    """libvelmora_middleware with the prototypes this client calls."""
    for candidate in _library_candidates():
        if candidate == os.path.basename(candidate) or os.path.exists(candidate):
            library = ctypes.CDLL(candidate)
            break
    pointer = ctypes.c_void_p
    status = ctypes.c_int
    prototypes = {
        'velmora_mw_options_from_environment': (status, [ctypes.POINTER(Options)]),
        'velmora_mw_node_create': (
            status, [ctypes.c_char_p, ctypes.POINTER(Options), ctypes.POINTER(pointer)]),
        'velmora_mw_node_destroy': (None, [pointer]),
        'velmora_mw_client_create': (
            status, [pointer, ctypes.c_char_p, pointer, pointer, ctypes.POINTER(pointer)]),
        'velmora_mw_client_destroy': (None, [pointer]),
        'velmora_mw_client_call': (status, [pointer, pointer, pointer, ctypes.c_uint32]),
        'velmora_mw_status_text': (ctypes.c_char_p, [status]),
    }
    for name, (restype, argtypes) in prototypes.items():
        function = getattr(library, name)
        function.restype = restype
        function.argtypes = argtypes
    return library


_capsule_pointer = ctypes.pythonapi.PyCapsule_GetPointer
_capsule_pointer.restype = ctypes.c_void_p
_capsule_pointer.argtypes = [ctypes.py_object, ctypes.c_char_p]

# The capsules' functions run Python code: they are called holding the interpreter lock,
# and a Python error they leave is raised.
_CREATE = ctypes.PYFUNCTYPE(ctypes.c_void_p)
_DESTROY = ctypes.PYFUNCTYPE(None, ctypes.c_void_p)
_CONVERT_FROM_PY = ctypes.PYFUNCTYPE(ctypes.c_bool, ctypes.py_object, ctypes.c_void_p)
_CONVERT_TO_PY = ctypes.PYFUNCTYPE(ctypes.py_object, ctypes.c_void_p)


class MessageSupport:
    """
    What a message class's metaclass holds after __import_type_support__(), as pointers.

    They are read where the Python client library reads them.
    """

    def __init__(self, message_class):
        metaclass = type(message_class)
        if metaclass._TYPE_SUPPORT is None:
            metaclass.__import_type_support__()
        self.create = _CREATE(_capsule_pointer(metaclass._CREATE_ROS_MESSAGE, None))
        self.destroy = _DESTROY(_capsule_pointer(metaclass._DESTROY_ROS_MESSAGE, None))
        self.convert_from_py = _CONVERT_FROM_PY(_capsule_pointer(metaclass._CONVERT_FROM_PY, None))
        self.convert_to_py = _CONVERT_TO_PY(_capsule_pointer(metaclass._CONVERT_TO_PY, None))
        self.type_support = _capsule_pointer(metaclass._TYPE_SUPPORT, None)

    def new_record(self):
        record = self.create()
        if not record:
            raise MemoryError('create_ros_message gave no record')
        return record


class ClientError(Exception):
    """A failure that ends the program with status 2."""


class NoAnswer(Exception):
    """No server answered within the timeout: status 1."""


def call(middleware, arguments, node_options, request):
    """Send `request` (a GetVisualTopics.Request) and gives the Python response."""
    from velmora.srv import GetVisualTopics
    request_support = MessageSupport(GetVisualTopics.Request)
    response_support = MessageSupport(GetVisualTopics.Response)
    node = ctypes.c_void_p()
    client = ctypes.c_void_p()
    request_record = request_support.new_record()
    response_record = None
    try:
        response_record = response_support.new_record()
        if not request_support.convert_from_py(request, request_record):
            raise ClientError('convert_from_py refused the request')
        made = middleware.velmora_mw_node_create(
            arguments.middleware and arguments.middleware.encode(), ctypes.byref(node_options),
            ctypes.byref(node))
        if made == OK:
            made = middleware.velmora_mw_client_create(
                node, SERVICE.encode(), request_support.type_support,
                response_support.type_support, ctypes.byref(client))
        if made != OK:
            raise ClientError(
                f'no client of {SERVICE}: {middleware.velmora_mw_status_text(made).decode()}')
        called = middleware.velmora_mw_client_call(
            client, request_record, response_record, round(arguments.timeout * 1000))
        if called == TIMEOUT:
            raise NoAnswer(f'no server answered {SERVICE} within {arguments.timeout:g} s')
        if called != OK:
            raise ClientError(f'{SERVICE}: {middleware.velmora_mw_status_text(called).decode()}')
        return response_support.convert_to_py(response_record)
    finally:
        middleware.velmora_mw_client_destroy(client)
        middleware.velmora_mw_node_destroy(node)
        if response_record is not None:
            response_support.destroy(response_record)
        request_support.destroy(request_record)


def _domain(text):
    if not text.isdigit() or int(text) > 232:
        raise argparse.ArgumentTypeError('takes a DDS domain id from 0 to 232')
    return int(text)


def _seconds(text):
    try:
        seconds = float(text)
    except ValueError:
        seconds = -1.0
    if not 0.0 <= seconds <= 4294967.0:
        raise argparse.ArgumentTypeError('takes a number of seconds')
    return seconds


def parse_arguments(argv):
    parser = argparse.ArgumentParser(
        prog='velmora-visual-topics',
        description='Asks get_visual_topics for the visual topics of a DDS domain.')
    parser.add_argument('--domain', type=_domain,
                        help='DDS domain id (default: ROS_DOMAIN_ID, else 0)')
    parser.add_argument('--timeout', type=_seconds, default=10.0,
                        help='seconds to wait (default 10)')
    parser.add_argument('--refresh', action='store_true',
                        help='ask the server to look again first')
    parser.add_argument('--json', action='store_true', help='print one JSON object')
    parser.add_argument('--udp', action='store_true', help='UDPv4 instead of shared memory')
    parser.add_argument('--peer', action='append', default=[], metavar='ADDRESS',
                        help='unicast discovery peer (UDP), repeatable')
    parser.add_argument('--multicast', action='store_true',
                        help='UDPv4 with discovery through the DDS multicast group too')
    parser.add_argument('--middleware', choices=MIDDLEWARES,
                        help='default: RMW_IMPLEMENTATION, else fastdds')
    arguments = parser.parse_args(argv)
    if len(arguments.peer) > MAX_PEERS:
        parser.error(f'--peer takes an address, at most {MAX_PEERS} times')
    return arguments


def node_options(middleware, arguments):
    options = Options()
    if middleware.velmora_mw_options_from_environment(ctypes.byref(options)) != OK:
        raise ClientError('ROS_DOMAIN_ID must be a domain id from 0 to 232 and '
                          'VELMORA_TRANSPORT shm or udp')
    if arguments.domain is not None:
        options.domain = arguments.domain
    if arguments.udp:
        options.transport = UDP
    if arguments.multicast:
        # Multicast discovery is a way of UDP: asking for it asks for UDP.
        options.transport = UDP
        options.multicast = 1
    peers = (ctypes.c_char_p * max(1, len(arguments.peer)))(
        *[peer.encode() for peer in arguments.peer])
    options.peers = ctypes.cast(peers, ctypes.POINTER(ctypes.c_char_p))
    options.peer_count = len(arguments.peer)
    options._peers = peers  # kept alive with the options
    return options


def format_text(response):
    lines = []
    for field in FIELDS:
        lines.append(f'{field}:')
        lines.extend(f'  {topic}' for topic in getattr(response, field))
    return '\n'.join(lines) + '\n'


def format_json(response):
    return json.dumps({field: list(getattr(response, field)) for field in FIELDS},
                      ensure_ascii=False) + '\n'


def main(argv=None):
    arguments = parse_arguments(sys.argv[1:] if argv is None else argv)
    try:
        middleware = load_middleware()
        options = node_options(middleware, arguments)
        from velmora.srv import GetVisualTopics
        response = call(middleware, arguments, options,
                        GetVisualTopics.Request(refresh=arguments.refresh))
    except NoAnswer as error:
        print(error, file=sys.stderr)
        return 1
    except (ClientError, OSError, ImportError) as error:
        print(f'velmora-visual-topics: {error}', file=sys.stderr)
        return 2
    sys.stdout.write(format_json(response) if arguments.json else format_text(response))
    return 0
