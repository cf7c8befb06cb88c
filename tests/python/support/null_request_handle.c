#include <stddef.h>

/* Preloaded ahead of the package's dispatcher, so the extension module's request
 * handle getter gives nothing and its initialisation has to fail. */
__attribute__((visibility("default")))
const void * rosidl_typesupport_c__get_message_type_support_handle__velmora__srv__GetVisualTopics_Request(void);

__attribute__((visibility("default")))
const void * rosidl_typesupport_c__get_message_type_support_handle__velmora__srv__GetVisualTopics_Request(void)
{
  return NULL;
}
