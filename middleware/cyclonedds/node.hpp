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

#ifndef MIDDLEWARE__CYCLONEDDS__NODE_HPP_
#define MIDDLEWARE__CYCLONEDDS__NODE_HPP_

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "dds/dds.h"
#include "velmora_middleware/middleware.h"

namespace velmora::cyclonedds
{

class Domain;

// A DDS entity deleted with its owner.
class Entity
{
public:
  Entity() = default;
  explicit Entity(dds_entity_t handle);
  ~Entity();
  Entity(Entity && other) noexcept;
  Entity & operator=(Entity && other) noexcept;
  Entity(const Entity &) = delete;
  Entity & operator=(const Entity &) = delete;

  dds_entity_t get() const {return handle_;}

private:
  dds_entity_t handle_ = 0;
};

// One participant on a domain configured for this process, and the writers of other
// participants that its built-in publication reader has seen.
class Node
{
public:
  explicit Node(const velmora_mw_options_t & options);
  ~Node();
  Node(const Node &) = delete;
  Node & operator=(const Node &) = delete;

  dds_entity_t participant() const {return participant_.get();}

  // Calls visit(topic, type) for each known writer; `changes` as middleware.h says.
  void visit_writers(velmora_mw_writer_visitor_t visitor, void * context, uint64_t * changes);

private:
  void take_publications();

  std::shared_ptr<Domain> domain_;
  Entity participant_;
  dds_guid_t own_guid_{};
  Entity publications_;
  std::mutex mutex_;
  std::map<dds_instance_handle_t, std::pair<std::string, std::string>> writers_;
  uint64_t changes_ = 0;
};

}  // namespace velmora::cyclonedds

#endif  // MIDDLEWARE__CYCLONEDDS__NODE_HPP_
