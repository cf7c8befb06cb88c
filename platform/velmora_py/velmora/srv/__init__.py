"""Services of the velmora package."""

from velmora.srv._get_visual_topics import GetVisualTopics
from velmora.srv._get_visual_topics import GetVisualTopics_Request
from velmora.srv._get_visual_topics import GetVisualTopics_Response

__all__ = ['GetVisualTopics', 'GetVisualTopics_Request', 'GetVisualTopics_Response']
