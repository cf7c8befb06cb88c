/* C clients may build as strict C99: the public header must compile there. */
#include "velmora/srv/get_visual_topics.h"

int velmora_c99_header_probe(void);

int velmora_c99_header_probe(void)
{
  velmora__srv__GetVisualTopics_Response response;
  return velmora__srv__GetVisualTopics_Response__init(&response) ? 0 : 1;
}
