/* Both middleware headers are plain C99. */
#include "velmora_middleware/implementation.h"
#include "velmora_middleware/middleware.h"

typedef char velmora_mw_request_id_holds_any_identity[sizeof(velmora_mw_request_id_t) >= 40 ? 1 : -1];
