#ifndef VELMORA__SRV__GET_VISUAL_TOPICS_H_
#define VELMORA__SRV__GET_VISUAL_TOPICS_H_

#include "velmora/srv/detail/get_visual_topics__struct.h"
#include "velmora/srv/detail/get_visual_topics__functions.h"

#endif  /* VELMORA__SRV__GET_VISUAL_TOPICS_H_ */
