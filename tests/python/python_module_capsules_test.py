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

"""The extension module velmora_s__rosidl_typesupport_fastrtps_c and its eleven capsules."""

import ctypes
import os
import subprocess
import sys

import pytest

import velmora.velmora_s__rosidl_typesupport_fastrtps_c as support

from conftest import (
    REQUEST, RESPONSE, CdrCallbacks, MessageTypeSupport, ServiceTypeSupport,
    assert_no_growth, capsule_pointer)

CAPSULES = [
    'create_ros_message_msg__srv__get_visual_topics__request',
    'destroy_ros_message_msg__srv__get_visual_topics__request',
    'convert_from_py_msg__srv__get_visual_topics__request',
    'convert_to_py_msg__srv__get_visual_topics__request',
    'type_support_msg__srv__get_visual_topics__request',
    'create_ros_message_msg__srv__get_visual_topics__response',
    'destroy_ros_message_msg__srv__get_visual_topics__response',
    'convert_from_py_msg__srv__get_visual_topics__response',
    'convert_to_py_msg__srv__get_visual_topics__response',
    'type_support_msg__srv__get_visual_topics__response',
    'type_support_srv__srv__get_visual_topics',
]

STANDARD_ATTRIBUTES = {'__name__', '__doc__', '__package__', '__loader__', '__spec__', '__file__'}


def _dispatcher():
    library = ctypes.CDLL('libvelmora__rosidl_typesupport_c.so')
    prefix = 'rosidl_typesupport_c__get_'
    getters = {
        'request': (f'{prefix}message_type_support_handle__velmora__srv__GetVisualTopics_Request',
                    MessageTypeSupport),
        'response': (
            f'{prefix}message_type_support_handle__velmora__srv__GetVisualTopics_Response',
            MessageTypeSupport),
        'service': (f'{prefix}service_type_support_handle__velmora__srv__GetVisualTopics',
                    ServiceTypeSupport),
    }
    for key, (symbol, handle_type) in getters.items():
        getter = getattr(library, symbol)
        getter.restype = ctypes.POINTER(handle_type)
        getter.argtypes = []
        getters[key] = getter
    return getters


DISPATCHER = _dispatcher()


def _address(pointer):
    return ctypes.cast(pointer, ctypes.c_void_p).value


def test_module_holds_exactly_the_capsules_in_registration_order():
    attributes = vars(support)
    extra = [name for name in attributes if name not in STANDARD_ATTRIBUTES]
    assert extra == CAPSULES
    assert all(type(attributes[name]).__name__ == 'PyCapsule' for name in CAPSULES)
    assert not [name for name, value in attributes.items() if callable(value)]
    assert support.__doc__ == '_velmora_doc'


@pytest.mark.parametrize('name', CAPSULES)
def test_capsule_answers_only_to_a_null_name(name):
    capsule = getattr(support, name)
    assert capsule_pointer(capsule)
    with pytest.raises(ValueError):
        capsule_pointer(capsule, name.encode())
    with pytest.raises(ValueError):
        capsule_pointer(capsule, b'')


@pytest.mark.parametrize('name, getter', [
    ('type_support_msg__srv__get_visual_topics__request', 'request'),
    ('type_support_msg__srv__get_visual_topics__response', 'response'),
    ('type_support_srv__srv__get_visual_topics', 'service'),
])
def test_handle_capsules_hold_the_dispatchers_handles(name, getter):
    handle = DISPATCHER[getter]()
    assert capsule_pointer(getattr(support, name)) == _address(handle)
    assert handle.contents.typesupport_identifier == b'rosidl_typesupport_c'


@pytest.mark.parametrize('message, name', [
    (REQUEST, b'GetVisualTopics_Request'),
    (RESPONSE, b'GetVisualTopics_Response'),
])
def test_dispatch_reaches_the_cdr_callbacks(message, name):
    concrete = message.fastrtps_handle()
    assert concrete
    assert concrete.contents.typesupport_identifier == b'rosidl_typesupport_fastrtps_c'
    callbacks = CdrCallbacks.from_address(concrete.contents.data)
    assert (callbacks.message_namespace_, callbacks.message_name_) == (b'velmora::srv', name)


def test_dispatch_answers_for_itself_and_not_for_strangers():
    handle = REQUEST.type_support
    assert _address(handle.contents.func(handle, b'rosidl_typesupport_c')) == _address(handle)
    assert not handle.contents.func(handle, b'rosidl_typesupport_cpp')


def test_service_dispatch_reaches_the_cdr_service():
    handle = ctypes.cast(
        capsule_pointer(support.type_support_srv__srv__get_visual_topics),
        ctypes.POINTER(ServiceTypeSupport))
    concrete = handle.contents.func(handle, b'rosidl_typesupport_fastrtps_c')
    assert concrete
    # service_type_support_callbacks_t opens with the namespace and the name.
    callbacks = CdrCallbacks.from_address(concrete.contents.data)
    assert (callbacks.message_namespace_, callbacks.message_name_) == \
        (b'velmora::srv', b'GetVisualTopics')


def test_dispatch_reaches_the_introspection_tables():
    handle = RESPONSE.type_support
    concrete = handle.contents.func(handle, b'rosidl_typesupport_introspection_c')
    assert concrete
    assert concrete.contents.typesupport_identifier == b'rosidl_typesupport_introspection_c'
    members = CdrCallbacks.from_address(concrete.contents.data)
    assert (members.message_namespace_, members.message_name_) == \
        (b'velmora__srv', b'GetVisualTopics_Response')


def test_new_records_are_initialised():
    with REQUEST.record() as raw:
        assert REQUEST.view(raw).refresh == 0
    with RESPONSE.record() as raw:
        record = RESPONSE.view(raw)
        for field, _ in record._fields_:
            member = getattr(record, field)
            assert (bool(member.data), member.size, member.capacity) == (False, 0, 0)


@pytest.mark.parametrize('message', [REQUEST, RESPONSE], ids=['request', 'response'])
def test_create_and_destroy_leave_nothing_behind(message):
    def create_and_destroy():
        with message.record():
            pass

    assert_no_growth(create_and_destroy, [], rounds=200000, rss_slack=1 << 20)


def test_destroy_capsule_accepts_null():
    RESPONSE._destroy(None)
    REQUEST._destroy(None)


def test_dropping_the_capsules_frees_no_handle():
    # A process of its own: the module stays loaded for every other test.
    script = '''
import ctypes, gc, sys
import velmora.velmora_s__rosidl_typesupport_fastrtps_c as support
get = ctypes.pythonapi.PyCapsule_GetPointer
get.restype, get.argtypes = ctypes.c_void_p, [ctypes.py_object, ctypes.c_char_p]
handle = get(support.type_support_msg__srv__get_visual_topics__request, None)
create = ctypes.CFUNCTYPE(ctypes.c_void_p)(
    get(support.create_ros_message_msg__srv__get_visual_topics__request, None))
destroy = ctypes.CFUNCTYPE(None, ctypes.c_void_p)(
    get(support.destroy_ros_message_msg__srv__get_visual_topics__request, None))
record = create()
for name in [name for name in vars(support) if not name.startswith('__')]:
    delattr(support, name)
del support
sys.modules.pop('velmora.velmora_s__rosidl_typesupport_fastrtps_c')
gc.collect()
print(ctypes.c_char_p.from_address(handle).value.decode(),
      ctypes.c_uint8.from_address(record).value)
destroy(record)
'''
    result = subprocess.run(
        [sys.executable, '-c', script], capture_output=True, text=True, check=True)
    assert result.stdout == 'rosidl_typesupport_c 0\n'


def test_a_null_handle_fails_the_import():
    preload = ' '.join(filter(None, [
        os.environ.get('LD_PRELOAD'),
        os.path.join(os.environ['VELMORA_LIB_DIR'], 'libvelmora_py_null_request_handle.so')]))
    script = '''
import sys
try:
    import velmora.velmora_s__rosidl_typesupport_fastrtps_c
except ValueError as error:
    print(error, 'velmora.velmora_s__rosidl_typesupport_fastrtps_c' in sys.modules)
'''
    result = subprocess.run([sys.executable, '-c', script], capture_output=True, text=True,
                            check=True, env={**os.environ, 'LD_PRELOAD': preload})
    assert result.stdout == 'PyCapsule_New called with null pointer False\n'


def test_module_file_carries_the_interpreter_suffix():
    import sysconfig
    assert os.path.basename(support.__file__) == \
        'velmora_s__rosidl_typesupport_fastrtps_c' + sysconfig.get_config_var('EXT_SUFFIX')
