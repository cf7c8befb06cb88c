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
Generated inputs for the converters: a correct round trip or the documented exception.

Text covers every code point (lone surrogates, NUL, beyond the BMP); list values come as
every kind of iterable and non-iterable, with items of the wrong type among them. Each
conversion leaves the reference counts of everything it was given as they were.
"""

import gc
import os
import sys

from hypothesis import HealthCheck, given, settings, strategies as st

from conftest import (
    REQUEST, RESPONSE, RESPONSE_FIELDS, LyingLength, assert_no_growth, lookalike,
    lookalike_response, store_bytes)

# No deadline: how long an example takes is never a test result.
settings.register_profile(
    'ci', max_examples=150, deadline=None, database=None, derandomize=True,
    suppress_health_check=[HealthCheck.function_scoped_fixture, HealthCheck.too_slow])
settings.register_profile(
    'thorough', max_examples=5000, deadline=None, database=None,
    suppress_health_check=[HealthCheck.function_scoped_fixture, HealthCheck.too_slow])
settings.load_profile(os.environ.get('VELMORA_HYPOTHESIS_PROFILE', 'ci'))

# What a record holds before a conversion into it.
HELD = {'depth_image_topics': ['/held/depth'], 'rgb_image_topics': [],
        'camera_info_topics': ['/held/a', '/held/b'], 'point_cloud_topics': ['']}

any_text = st.text(st.characters(blacklist_categories=()), max_size=12)


class Refused(Exception):
    """What a hostile iterable raises while it is iterated."""


class RaisingIterable(LyingLength):
    def __iter__(self):
        yield from self.items
        raise Refused('no more')


class Failure:
    """A conversion that must fail with `error`; `at_item` when it fails storing an item."""

    def __init__(self, error, at_item=False):
        self.error, self.at_item = error, at_item


def expectation(value):
    """Give the items the converter must store, or the Failure it must report."""
    if isinstance(value, RaisingIterable):
        return Failure(Refused)
    try:
        items = list(iter(value))
    except TypeError:
        return Failure(TypeError)
    if isinstance(value, dict) or hasattr(value, 'gi_frame'):
        return Failure(TypeError)  # iterable, but with no sequence length
    if len(value) != len(items):
        return Failure(ValueError)
    for item in items:
        if not isinstance(item, str):
            return Failure(TypeError, at_item=True)
        try:
            item.encode('utf-8')
        except UnicodeEncodeError:
            return Failure(UnicodeEncodeError, at_item=True)
    return items


def generator_of(items):
    return (item for item in items)


items = st.lists(st.one_of(any_text, any_text, any_text, st.binary(max_size=4), st.integers(),
                           st.none()), max_size=5)
text_items = st.lists(any_text, max_size=5)

list_values = st.one_of(
    text_items, text_items.map(tuple), text_items.map(set), text_items.map(frozenset),
    items, items.map(tuple), any_text, st.binary(max_size=6), st.integers(), st.none(),
    text_items.map(generator_of), text_items.map(lambda names: dict.fromkeys(names)),
    st.builds(LyingLength, st.integers(0, 6), text_items),
    st.builds(RaisingIterable, st.integers(0, 6), text_items))


def stored(text):
    """Give what the record keeps of a str: its UTF-8 up to the first NUL."""
    return text.encode('utf-8').split(b'\0')[0]


def read_back(text):
    return text.split('\0')[0]


def hold(raw):
    message = lookalike_response(**HELD)
    assert RESPONSE.from_py(message, raw) == (True, None)


def counts(objects):
    # Shared singletons (True, False, None, small ints) appear in results and errors too.
    return [sys.getrefcount(obj) for obj in objects if not isinstance(obj, (int, type(None)))]


def converted(convert, watched):
    """Run `convert`; the reference counts of `watched` must not move meanwhile."""
    gc.disable()  # a collection meanwhile could drop references the call never held
    try:
        before = counts(watched)
        outcome = convert()
        assert counts(watched) == before
    finally:
        gc.enable()
    return outcome


@given(values=st.fixed_dictionaries({field: list_values for field in RESPONSE_FIELDS}))
def test_response_round_trip_or_documented_exception(response_record, values):
    hold(response_record)
    message = lookalike_response(**values)
    result, error = converted(lambda: RESPONSE.from_py(message, response_record),
                              [message, *values.values()])
    record = RESPONSE.view(response_record)
    expected = {field: expectation(values[field]) for field in RESPONSE_FIELDS}
    failing = next(
        (field for field in RESPONSE_FIELDS if isinstance(expected[field], Failure)), None)
    if failing is None:
        assert (result, error) == (True, None)
        back, error = RESPONSE.to_py(response_record)
        assert error is None
        for field in RESPONSE_FIELDS:
            assert getattr(record, field).texts() == [stored(t) for t in expected[field]]
            assert getattr(back, field) == [read_back(t) for t in expected[field]]
        return
    failure = expected[failing]
    assert result is False
    assert isinstance(error, failure.error), (failing, error)
    position = RESPONSE_FIELDS.index(failing)
    for field in RESPONSE_FIELDS[:position]:
        assert getattr(record, field).texts() == [stored(t) for t in expected[field]]
    for field in RESPONSE_FIELDS[position:]:
        texts = getattr(record, field).texts()
        held = [t.encode() for t in HELD[field]]
        if field == failing and failure.at_item and texts != held:
            # Stored up to the bad item, the rest still empty.
            items = list(values[field])
            good = next(i for i, item in enumerate(items) if expectation([item]) != [item])
            assert texts == [stored(t) for t in items[:good]] + [b''] * (len(items) - good)
        else:
            assert texts == held, field
    back, error = RESPONSE.to_py(response_record)
    assert error is None and back is not None


@given(lists=st.lists(st.lists(st.binary(max_size=10), max_size=4), min_size=4, max_size=4))
def test_record_bytes_read_as_replaced_utf8(response_record, lists):
    for field, texts in zip(RESPONSE_FIELDS, lists):
        store_bytes(getattr(RESPONSE.view(response_record), field), texts)
    message, error = RESPONSE.to_py(response_record)
    assert error is None
    for field, texts in zip(RESPONSE_FIELDS, lists):
        assert getattr(message, field) == [
            t.split(b'\0')[0].decode('utf-8', 'replace') for t in texts]


@given(refresh=st.one_of(st.booleans(), st.integers(), st.none(), any_text, st.floats()))
def test_request_refresh_is_a_bool_or_type_error(request_record, refresh):
    message = lookalike('GetVisualTopics_Request', refresh=refresh)
    result, error = converted(lambda: REQUEST.from_py(message, request_record),
                              [message, refresh])
    if isinstance(refresh, bool):
        assert (result, error) == (True, None)
        assert REQUEST.to_py(request_record)[0].refresh is refresh
    else:
        assert result is False and isinstance(error, TypeError)


@given(octet=st.integers(0, 255))
def test_any_refresh_byte_reads_as_its_truth(request_record, octet):
    REQUEST.view(request_record).refresh = octet
    message, error = REQUEST.to_py(request_record)
    assert error is None and message.refresh is (octet != 0)


@given(module=any_text, name=st.sampled_from(
    ['GetVisualTopics_Response', 'GetVisualTopics_Responses', 'GetVisualTopics_Respons', 'x']))
def test_class_identity_compares_the_expected_prefix(response_record, module, name):
    message = lookalike(name, module=module, **{field: [] for field in RESPONSE_FIELDS})
    result, error = RESPONSE.from_py(message, response_record)
    expected = b'velmora.srv._get_visual_topics.GetVisualTopics_Response'
    try:
        full = module.encode('utf-8').split(b'\0')[0] + b'.' + name.encode()
    except UnicodeEncodeError:
        assert result is False and isinstance(error, UnicodeEncodeError)
        return
    if full[:len(expected)] == expected:
        assert (result, error) == (True, None)
    else:
        assert result is False and isinstance(error, TypeError)


# A few values of every failing kind, converted many times over: memory stays flat.
HOSTILE = [
    ['/ok', '\ud800'], LyingLength(3, ['/a']), RaisingIterable(1, ['/a' * 500]),
    ['/a', b'/b'], (name for name in ['/gen']), {'/key': 1}, 7, ['\U0001F600\0tail'] * 3,
]


def test_hostile_values_keep_memory_flat(response_record):
    messages = [lookalike_response(rgb_image_topics=value) for value in HOSTILE]

    def convert():
        for message in messages:
            RESPONSE.from_py(message, response_record)
        RESPONSE.to_py(response_record)

    assert_no_growth(convert, messages, rounds=3000)
