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

#ifndef MIDDLEWARE__FASTDDS__FAILURE_HPP_
#define MIDDLEWARE__FASTDDS__FAILURE_HPP_

#include <stdexcept>
#include <string>

#include "velmora_middleware/middleware.h"

namespace velmora_fastdds
{

// Why an entity could not be made, with the status the C API gives for it.
class Failure : public std::runtime_error
{
public:
  Failure(velmora_mw_status_t status, const std::string & what)
  : std::runtime_error(what), status_(status) {}

  velmora_mw_status_t status() const {return status_;}

private:
  velmora_mw_status_t status_;
};

// Fast DDS answers a refusal with a null entity.
template<typename Entity>
Entity * require(Entity * entity, const char * what)
{
  if (entity == nullptr) {
    throw Failure(VELMORA_MW_ERROR, std::string("Fast DDS refused the ") + what);
  }
  return entity;
}

}  // namespace velmora_fastdds

#endif  // MIDDLEWARE__FASTDDS__FAILURE_HPP_
