// Copyright 2026 velmora maintainers
//
// Licensed under the Apache License, Version 2.0 (the "License");
// you may not use this file except in compliance with the License.
// You may obtain a copy of the License at
//
//     http://www.apache.org/licenses/LICENSE-2.0
//
// Unless required by applicable law or agreed to in writing, software
// distributed under the License is distributed on an "AS IS" BASIS,
// WITHOUT WARRANTIES OR CONDITIONS OF ANY KIND, either express or implied.
// See the License for the specific language governing permissions and
// limitations under the License.

/* Both middleware headers are plain C99. */
#include "velmora_middleware/implementation.h"
#include "velmora_middleware/middleware.h"

typedef char velmora_mw_request_id_holds_any_identity[sizeof(velmora_mw_request_id_t) >=
    40 ? 1 : -1];
