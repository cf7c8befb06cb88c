"""What the shared objects export and what they load."""

import os
import subprocess

import pytest

import velmora.velmora_s__rosidl_typesupport_fastrtps_c as support

LIB_DIR = os.environ['VELMORA_LIB_DIR']

CONVERTERS = {
    f'velmora__srv__get_visual_topics__{message}__convert_{direction}'
    for message in ('request', 'response') for direction in ('from_py', 'to_py')
}
MODULE_FUNCTIONS = {
    'PyInit_velmora_s__rosidl_typesupport_fastrtps_c',
    '_register_msg_type__srv__get_visual_topics__request',
    '_register_msg_type__srv__get_visual_topics__response',
    '_register_srv_type__srv__get_visual_topics',
}
GETTERS = {
    'rosidl_typesupport_c__get_message_type_support_handle__velmora__srv__GetVisualTopics_Request',
    'rosidl_typesupport_c__get_message_type_support_handle__velmora__srv__GetVisualTopics_Response',
    'rosidl_typesupport_c__get_service_type_support_handle__velmora__srv__GetVisualTopics',
}


def exported(path):
    listing = subprocess.run(['nm', '-D', '--defined-only', path],
                             capture_output=True, text=True, check=True).stdout
    return {line.split()[-1] for line in listing.splitlines() if line.strip()}


def needed(path):
    listing = subprocess.run(['readelf', '-d', path],
                             capture_output=True, text=True, check=True).stdout
    return [line.split('[')[1].rstrip(']') for line in listing.splitlines() if '(NEEDED)' in line]


@pytest.mark.parametrize('path, symbols', [
    (os.path.join(LIB_DIR, 'libvelmora__rosidl_generator_py.so'), CONVERTERS),
    (support.__file__, MODULE_FUNCTIONS),
    (os.path.join(LIB_DIR, 'libvelmora__rosidl_typesupport_c.so'), GETTERS),
], ids=['converters', 'module', 'dispatcher'])
def test_exports_exactly_the_interface(path, symbols):
    assert exported(path) == symbols


def test_converters_do_not_load_the_record_library():
    libraries = needed(os.path.join(LIB_DIR, 'libvelmora__rosidl_generator_py.so'))
    assert [name for name in libraries if 'velmora' in name] == []
    assert any(name.startswith('libpython3') for name in libraries)
    assert any(name.startswith('librosidl_runtime_c') for name in libraries)


def test_module_loads_what_it_takes_by_address():
    libraries = needed(support.__file__)
    for name in ('libvelmora__rosidl_generator_py.so', 'libvelmora__rosidl_generator_c.so',
                 'libvelmora__rosidl_typesupport_c.so'):
        assert name in libraries


def test_module_file_carries_the_interpreter_suffix():
    import sysconfig
    assert os.path.basename(support.__file__) == \
        'velmora_s__rosidl_typesupport_fastrtps_c' + sysconfig.get_config_var('EXT_SUFFIX')
