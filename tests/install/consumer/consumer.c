/*
 * Creates, self-compares and destroys a two-element response sequence, then reports the outcome
 * through the exit code.
 */
#include <stdio.h>

#include "velmora/srv/get_visual_topics.h"

int main(void)
{
  velmora__srv__GetVisualTopics_Response__Sequence * responses =
    velmora__srv__GetVisualTopics_Response__Sequence__create(2);
  /* The null check must come first, because reading size dereferences the pointer. */
  int ok = responses != NULL && responses->size == 2 &&
    velmora__srv__GetVisualTopics_Response__Sequence__are_equal(responses, responses);
  velmora__srv__GetVisualTopics_Response__Sequence__destroy(responses);
  puts(ok ? "consumer: ok" : "consumer: FAILED");
  return ok ? 0 : 1;
}
