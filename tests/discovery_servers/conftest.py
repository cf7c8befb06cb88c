"""What the tests on networks of namespaces share."""

import pytest

import netns


@pytest.fixture(scope='session')
def namespaces_allowed():
    try:
        netns.probe()
    except netns.NamespacesNotAllowed as reason:
        pytest.skip('network namespaces are not allowed here: %s' % reason)
