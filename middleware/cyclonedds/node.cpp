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

#include "node.hpp"

#include <cstring>
#include <stdexcept>

#include "config.hpp"

namespace velmora::cyclonedds
{

Entity::Entity(dds_entity_t handle)
: handle_(handle)
{
  if (handle < 0) {
    handle_ = 0;
    throw std::runtime_error(std::string("Cyclone DDS: ") + dds_strretcode(handle));
  }
}

Entity::~Entity()
{
  if (handle_ > 0) {
    dds_delete(handle_);
  }
}

Entity::Entity(Entity && other) noexcept
: handle_(other.handle_)
{
  other.handle_ = 0;
}

Entity & Entity::operator=(Entity && other) noexcept
{
  if (this != &other) {
    if (handle_ > 0) {
      dds_delete(handle_);
    }
    handle_ = other.handle_;
    other.handle_ = 0;
  }
  return *this;
}

// A domain of this process, made with our configuration by the first node on it and
// deleted with the last. A domain some other code made first keeps that code's settings.
class Domain
{
public:
  static std::shared_ptr<Domain> acquire(const velmora_mw_options_t & options)
  {
    static std::mutex mutex;
    static std::map<uint32_t, std::weak_ptr<Domain>> domains;
    const std::lock_guard<std::mutex> lock(mutex);
    std::shared_ptr<Domain> domain = domains[options.domain].lock();
    if (!domain) {
      domain = std::make_shared<Domain>(options);
      domains[options.domain] = domain;
    }
    return domain;
  }

  explicit Domain(const velmora_mw_options_t & options)
  {
    const dds_entity_t made = dds_create_domain(options.domain, domain_config(options).c_str());
    if (made != DDS_RETCODE_PRECONDITION_NOT_MET) {
      entity_ = Entity(made);
    }
  }

private:
  Entity entity_;
};

Node::Node(const velmora_mw_options_t & options)
: domain_(Domain::acquire(options))
{
  dds_qos_t * qos = dds_create_qos();
  if (options.name != nullptr) {
    dds_qset_entity_name(qos, options.name);
  }
  const dds_entity_t participant = dds_create_participant(options.domain, qos, nullptr);
  dds_delete_qos(qos);
  participant_ = Entity(participant);
  if (dds_get_guid(participant_.get(), &own_guid_) != DDS_RETCODE_OK) {
    throw std::runtime_error("Cyclone DDS: no participant GUID");
  }
  publications_ = Entity(
    dds_create_reader(participant_.get(), DDS_BUILTIN_TOPIC_DCPSPUBLICATION, nullptr, nullptr));
}

Node::~Node() = default;

void Node::take_publications()
{
  constexpr size_t kBatch = 64;
  void * samples[kBatch] = {};
  dds_sample_info_t infos[kBatch];
  for (;; ) {
    const dds_return_t taken = dds_take(publications_.get(), samples, infos, kBatch, kBatch);
    if (taken <= 0) {
      break;
    }
    for (dds_return_t i = 0; i < taken; ++i) {
      const auto * endpoint = static_cast<const dds_builtintopic_endpoint_t *>(samples[i]);
      const dds_instance_handle_t instance = infos[i].instance_handle;
      const bool alive = infos[i].valid_data && infos[i].instance_state == DDS_IST_ALIVE;
      if (alive && std::memcmp(&endpoint->participant_key, &own_guid_, sizeof(own_guid_)) != 0) {
        changes_ += writers_.count(instance) == 0 ? 1 : 0;
        writers_[instance] = {endpoint->topic_name, endpoint->type_name};
      } else if (!alive) {
        changes_ += writers_.erase(instance);
      }
    }
    dds_return_loan(publications_.get(), samples, taken);
  }
}

void Node::visit_writers(velmora_mw_writer_visitor_t visitor, void * context, uint64_t * changes)
{
  const std::lock_guard<std::mutex> lock(mutex_);
  take_publications();
  for (const auto & [instance, names] : writers_) {
    visitor(context, names.first.c_str(), names.second.c_str());
  }
  if (changes != nullptr) {
    *changes = changes_;
  }
}

}  // namespace velmora::cyclonedds
