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

"""Every way a conversion fails: one pending exception, a false or null result, no leak."""

import gc
import sys
import types

import pytest

from velmora.srv import GetVisualTopics_Request, GetVisualTopics_Response

from conftest import (
    MESSAGE_MODULE, REQUEST, RESPONSE, RESPONSE_FIELDS, SUPPORT, LyingLength,
    assert_no_growth, lookalike, lookalike_response)

# Shared by the bad objects below, so that a leaked reference shows in its count.
TOPIC = '/camera/' + 'x' * 2000


def disguised(class_attributes, **fields):
    """Make an object whose `__class__` is a stand-in carrying only `class_attributes`."""
    fake_class = types.SimpleNamespace(**class_attributes)
    cls = type('Disguised', (), {'__class__': property(lambda self: fake_class)})
    instance = cls()
    for key, value in fields.items():
        setattr(instance, key, value)
    return instance


def raising(error):
    def get(self):
        raise error
    return property(get)


class BrokenLength(LyingLength):
    def __len__(self):
        raise OverflowError('too long to tell')


REQUEST_MODULE_NAME = {'__module__': MESSAGE_MODULE, '__name__': 'GetVisualTopics_Request'}

BAD_REQUESTS = {
    'other class': (lambda: lookalike('GetVisualTopics_Reply', refresh=True),
                    TypeError, 'expected an instance of ' + MESSAGE_MODULE),
    'other module': (lambda: lookalike('GetVisualTopics_Request', 'elsewhere', refresh=True),
                     TypeError, 'not of elsewhere.GetVisualTopics_Request'),
    'a response': (GetVisualTopics_Response, TypeError, 'GetVisualTopics_Request'),
    'no __class__': (
        lambda: type('NoClass', (), {'__class__': raising(AttributeError('no class'))})(),
        AttributeError, 'no class'),
    'no __name__': (lambda: disguised({'__module__': MESSAGE_MODULE}, refresh=True),
                    AttributeError, '__name__'),
    'no __module__': (lambda: disguised({'__name__': 'GetVisualTopics_Request'}, refresh=True),
                      AttributeError, '__module__'),
    '__name__ not str': (
        lambda: disguised({**REQUEST_MODULE_NAME, '__name__': b'GetVisualTopics_Request'}),
        TypeError, "'__name__' must be a str, not bytes"),
    '__module__ not str': (
        lambda: disguised({**REQUEST_MODULE_NAME, '__module__': 7}),
        TypeError, "'__module__' must be a str, not int"),
    '__name__ not UTF-8': (
        lambda: disguised({**REQUEST_MODULE_NAME, '__name__': 'GetVisualTopics_\ud800'}),
        UnicodeEncodeError, 'surrogates not allowed'),
    'no refresh': (lambda: lookalike('GetVisualTopics_Request'), AttributeError, 'refresh'),
    'refresh an int': (lambda: lookalike('GetVisualTopics_Request', refresh=1000),
                       TypeError, "'refresh' must be a bool, not int"),
    'refresh None': (lambda: lookalike('GetVisualTopics_Request', refresh=None),
                     TypeError, "'refresh' must be a bool, not NoneType"),
    'refresh raises': (
        lambda: type('GetVisualTopics_Request', (), {
            '__module__': MESSAGE_MODULE, 'refresh': raising(KeyError('refresh'))})(),
        KeyError, 'refresh'),
}

BAD_RESPONSES = {
    'other class': (
        lambda: lookalike('GetVisualTopics_Respond', **{f: [] for f in RESPONSE_FIELDS}),
        TypeError, 'GetVisualTopics_Response'),
    'missing field': (lambda: lookalike('GetVisualTopics_Response', depth_image_topics=[]),
                      AttributeError, 'rgb_image_topics'),
    'not iterable': (lambda: lookalike_response(rgb_image_topics=5000),
                     TypeError, "expected a sequence in 'rgb_image_topics'"),
    'None': (lambda: lookalike_response(point_cloud_topics=None),
             TypeError, "expected a sequence in 'point_cloud_topics'"),
    'generator': (lambda: lookalike_response(rgb_image_topics=(t for t in [TOPIC])),
                  TypeError, "object of type 'generator' has no len()"),
    'iterator': (lambda: lookalike_response(rgb_image_topics=iter([TOPIC])),
                 TypeError, "has no len()"),
    'mapping': (lambda: lookalike_response(rgb_image_topics={TOPIC: 1}),
                TypeError, 'dict is not a sequence'),
    'length raises': (lambda: lookalike_response(rgb_image_topics=BrokenLength(1, [TOPIC])),
                      OverflowError, 'too long to tell'),
    'longer than it yields': (
        lambda: lookalike_response(camera_info_topics=LyingLength(3, [TOPIC, TOPIC])),
        ValueError, "'camera_info_topics' has length 3 but yields 2 items"),
    'shorter than it yields': (
        lambda: lookalike_response(camera_info_topics=LyingLength(1, [TOPIC, TOPIC])),
        ValueError, "'camera_info_topics' has length 1 but yields 2 items"),
    'item an int': (lambda: lookalike_response(depth_image_topics=[TOPIC, 5]),
                    TypeError, "'depth_image_topics' item 1 must be a str, not int"),
    'item bytes': (lambda: lookalike_response(point_cloud_topics=(b'/points',)),
                   TypeError, "'point_cloud_topics' item 0 must be a str, not bytes"),
    'item None': (lambda: lookalike_response(rgb_image_topics=[TOPIC, TOPIC, None]),
                  TypeError, "'rgb_image_topics' item 2 must be a str, not NoneType"),
    'lone surrogate': (lambda: lookalike_response(camera_info_topics=[TOPIC, '/\udc80']),
                       UnicodeEncodeError, 'surrogates not allowed'),
}

CASES = [pytest.param(REQUEST, *case, id=f'request: {name}')
         for name, case in BAD_REQUESTS.items()]
CASES += [pytest.param(RESPONSE, *case, id=f'response: {name}')
          for name, case in BAD_RESPONSES.items()]


@pytest.mark.parametrize('support, make, error_type, text', CASES)
def test_bad_objects_raise_and_leak_nothing(support, make, error_type, text):
    bad = make()

    def convert_and_dispose():
        with support.record() as raw:
            result, error = support.from_py(bad, raw)
        assert result is False
        assert type(error) is error_type
        assert text in str(error)

    convert_and_dispose()
    # None's count moves with everything else the interpreter does.
    parts = [value for value in getattr(bad, '__dict__', {}).values() if value is not None]
    assert_no_growth(convert_and_dispose, [bad, TOPIC] + parts, rounds=2000, rss_slack=2 << 20)


def test_a_failed_field_keeps_what_came_before(response_record):
    message = lookalike_response(
        depth_image_topics=['/depth'], rgb_image_topics=('/rgb1', '/rgb2'),
        camera_info_topics=['/info1', '/info2', '/bad\ud800', '/info4'],
        point_cloud_topics=['/points'])
    result, error = RESPONSE.from_py(message, response_record)
    assert (result, type(error)) == (False, UnicodeEncodeError)
    record = RESPONSE.view(response_record)
    assert record.depth_image_topics.texts() == [b'/depth']
    assert record.rgb_image_topics.texts() == [b'/rgb1', b'/rgb2']
    # The failing list has all its elements, those from the bad one on left empty.
    assert record.camera_info_topics.texts() == [b'/info1', b'/info2', b'', b'']
    assert record.point_cloud_topics.size == 0


def test_a_length_mismatch_leaves_the_field_as_it_was(response_record):
    assert RESPONSE.from_py(GetVisualTopics_Response(rgb_image_topics=['/kept']),
                            response_record) == (True, None)
    result, error = RESPONSE.from_py(
        lookalike_response(rgb_image_topics=LyingLength(5, ['/a'])), response_record)
    assert (result, type(error)) == (False, ValueError)
    assert RESPONSE.view(response_record).rgb_image_topics.texts() == [b'/kept']


def test_failed_sequence_allocations_raise_runtime_error(response_record):
    """Sweeps rosidl_runtime_c's fault injection over every check a conversion passes."""
    message = GetVisualTopics_Response(
        depth_image_topics=['/d1', '/d2'], rgb_image_topics=['/r'],
        camera_info_topics=['/c'], point_cloud_topics=['/p1', '/p2'])
    outcomes = []
    for count in range(100):
        SUPPORT.velmora_test_fail_rosidl_check_after(count)
        try:
            outcomes.append(RESPONSE.from_py(message, response_record))
        finally:
            SUPPORT.velmora_test_fail_rosidl_check_after(-1)
        if outcomes[-1][0]:
            break
    *failures, success = outcomes
    assert success == (True, None)
    assert failures
    for result, error in failures:
        assert result is False
        assert type(error) is RuntimeError
        assert str(error) == 'unable to create String__Sequence ros_message'
    message_back, error = RESPONSE.to_py(response_record)
    assert (message_back, error) == (message, None)


class Tracked:
    """Counts live instances, so a test can see the converter drop its new object."""

    __slots__ = ()
    alive = 0

    def __init__(self):
        Tracked.alive += 1

    def __del__(self):
        Tracked.alive -= 1


def fake_message_module(**classes):
    module = types.ModuleType(MESSAGE_MODULE)
    for name, cls in classes.items():
        setattr(module, name, cls)
    return module


def refusing(field, error):
    """Make a message class whose `field` refuses to be set."""
    def set_(self, value):
        raise error
    return type('Refusing', (Tracked,), {field: property(lambda self: None, set_)})


def failing_constructor(self):
    raise RuntimeError('not today')


TO_PY_CASES = {
    'module missing': (REQUEST, None, ImportError, MESSAGE_MODULE),
    'request class missing': (
        REQUEST, fake_message_module(GetVisualTopics_Response=Tracked),
        AttributeError, 'GetVisualTopics_Request'),
    'response class missing': (
        RESPONSE, fake_message_module(GetVisualTopics_Request=Tracked),
        AttributeError, 'GetVisualTopics_Response'),
    'constructor fails': (
        RESPONSE, fake_message_module(GetVisualTopics_Response=type(
            'Failing', (), {'__init__': failing_constructor})),
        RuntimeError, 'not today'),
    'refresh store fails': (
        REQUEST, fake_message_module(
            GetVisualTopics_Request=refusing('refresh', ValueError('no refresh'))),
        ValueError, 'no refresh'),
    'third list store fails': (
        RESPONSE, fake_message_module(
            GetVisualTopics_Response=refusing('camera_info_topics', LookupError('no info'))),
        LookupError, 'no info'),
    'no attribute to store in': (
        REQUEST, fake_message_module(GetVisualTopics_Request=type(
            'Slotted', (Tracked,), {'__slots__': ()})),
        AttributeError, 'refresh'),
}


@pytest.mark.parametrize(
    'support, module, error_type, text',
    [pytest.param(*case, id=name) for name, case in TO_PY_CASES.items()])
def test_failures_towards_python(monkeypatch, support, module, error_type, text):
    monkeypatch.setitem(sys.modules, MESSAGE_MODULE, module)
    with support.record() as raw:
        if support is RESPONSE:
            RESPONSE.from_py(GetVisualTopics_Response(
                depth_image_topics=[TOPIC], camera_info_topics=[TOPIC]), raw)
        result, error = support.to_py(raw)
        assert result is None
        assert isinstance(error, error_type)
        assert text in str(error)
        assert Tracked.alive == 0
        watched = [module] if module is not None else []
        assert_no_growth(lambda: support.to_py(raw), watched, rounds=2000, rss_slack=2 << 20)
    assert Tracked.alive == 0


def test_the_real_module_comes_back(request_record):
    assert REQUEST.to_py(request_record) == (GetVisualTopics_Request(), None)


@pytest.mark.parametrize('support', [REQUEST, RESPONSE], ids=['request', 'response'])
def test_null_record_raises_value_error_naming_it(support):
    message = support.cls()
    name = 'velmora__srv__' + support.cls.__name__
    for result, error in (support.from_py(message, None), support.to_py(None)):
        assert result in (False, None)
        assert type(error) is ValueError
        assert str(error) == f'the {name} record pointer is null'


def test_failed_sequence_allocation_keeps_the_old_list(response_record):
    """A list whose new storage cannot be made keeps the strings it held."""
    old = GetVisualTopics_Response(
        depth_image_topics=['/old/d'], rgb_image_topics=['/old/r1', '/old/r2'],
        camera_info_topics=['/old/c'], point_cloud_topics=['/old/p'])
    new = GetVisualTopics_Response(
        depth_image_topics=['/d1', '/d2'], rgb_image_topics=['/r'],
        camera_info_topics=['/c'], point_cloud_topics=['/p1', '/p2'])
    failing_fields = set()
    for count in range(100):
        assert RESPONSE.from_py(old, response_record) == (True, None)
        SUPPORT.velmora_test_fail_rosidl_check_after(count)
        try:
            result, error = RESPONSE.from_py(new, response_record)
        finally:
            SUPPORT.velmora_test_fail_rosidl_check_after(-1)
        if result:
            break
        assert type(error) is RuntimeError
        back, error = RESPONSE.to_py(response_record)
        assert error is None
        # The lists before the failing one are new, the failing one and those after it old.
        new_lists = [getattr(back, field) == getattr(new, field) for field in RESPONSE_FIELDS]
        old_lists = [getattr(back, field) == getattr(old, field) for field in RESPONSE_FIELDS]
        failing = new_lists.count(True)
        assert new_lists == [True] * failing + [False] * (4 - failing), f'fault {count}: {back}'
        assert old_lists == [not kept for kept in new_lists], f'fault {count}: {back}'
        failing_fields.add(failing)
    assert failing_fields == {0, 1, 2, 3}


def test_record_changed_by_a_collection_fails_cleanly(monkeypatch, response_record):
    """A garbage-collection callback may convert into the very record being converted."""
    contents = [
        GetVisualTopics_Response(
            depth_image_topics=['/d1', '/d2', '/d3'], rgb_image_topics=['/r1', '/r2'],
            camera_info_topics=['/c'], point_cloud_topics=['/p1', '/p2']),
        GetVisualTopics_Response(
            depth_image_topics=['/x'], rgb_image_topics=['/y'],
            camera_info_topics=['/z', '/w', '/v'], point_cloud_topics=['/q'])]
    collections = 0
    armed = False

    def change_the_record(phase, info):
        nonlocal collections
        if armed and phase == 'start':
            collections += 1
            assert RESPONSE.from_py(contents[collections % 2], response_record) == (True, None)

    # A plain class, so that the conversion's own lists are the only ones it makes.
    monkeypatch.setitem(sys.modules, MESSAGE_MODULE, fake_message_module(
        GetVisualTopics_Response=type('Plain', (), {})))
    refused = 0
    thresholds = gc.get_threshold()
    gc.callbacks.append(change_the_record)
    try:
        # Collections come every `threshold` container allocations: the sweep moves them
        # across the conversion. The hoard keeps new lists off the free list, whose
        # lists are reused without an allocation.
        for threshold in range(1, 30):
            assert RESPONSE.from_py(contents[0], response_record) == (True, None)
            gc.set_threshold(threshold)
            gc.collect()
            hoard = [[] for _ in range(100)]
            armed = True
            back, error = RESPONSE.to_py(response_record)
            armed = False
            gc.set_threshold(*thresholds)
            del hoard
            if error is None:
                for field in RESPONSE_FIELDS:
                    assert all(type(text) is str for text in getattr(back, field))
            else:
                assert type(error) is RuntimeError
                assert str(error).endswith("' changed during the conversion")
                refused += 1
    finally:
        gc.callbacks.remove(change_the_record)
        gc.set_threshold(*thresholds)
    assert refused > 0
