"""The velmora interface package: the service GetVisualTopics."""
