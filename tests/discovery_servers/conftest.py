"""What the tests on networks of namespaces share."""

import pytest

import netns


@pytest.fixture(scope='session')
def namespaces_allowed():
    netns.skip_unless_allowed()
