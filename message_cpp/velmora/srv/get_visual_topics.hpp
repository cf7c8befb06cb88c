#ifndef VELMORA__SRV__GET_VISUAL_TOPICS_HPP_
#define VELMORA__SRV__GET_VISUAL_TOPICS_HPP_

#include "velmora/srv/detail/get_visual_topics__struct.hpp"
#include "velmora/srv/detail/get_visual_topics__builder.hpp"
#include "velmora/srv/detail/get_visual_topics__traits.hpp"
#include "velmora/srv/detail/get_visual_topics__type_support.hpp"

#endif  // VELMORA__SRV__GET_VISUAL_TOPICS_HPP_
