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

#ifndef TESTS__SUPPORT__PACKAGE_DISPATCHER_HPP_
#define TESTS__SUPPORT__PACKAGE_DISPATCHER_HPP_

// The three handles of a package's dispatcher, seen through one row type so that the same
// checks run over both messages and the service, and over velmora's C and C++ dispatchers
// (the Dispatcher rows and expect_* checks) and quentaro's (the rows alone).

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "rosidl_runtime_c/message_type_support_struct.h"
#include "rosidl_runtime_c/service_type_support_struct.h"
#include "rosidl_typesupport_c/type_support_map.h"

namespace package_dispatcher
{

// The name a concrete type support's data gives its message or service; the data of
// every type support starts with the namespace and the name.
struct NamedData
{
  const char * namespace_;
  const char * name;
};

template<
  typename Handle, const Handle * (*Getter)(), const Handle * (*CGetter)(),
  const Handle * (*Dispatch)(const Handle *, const char *)>
struct EntityOf
{
  static const void * handle() {return Getter();}
  static const void * c_handle() {return CGetter();}
  static const char * identifier() {return Getter()->typesupport_identifier;}
  static const type_support_map_t * map()
  {
    return static_cast<const type_support_map_t *>(Getter()->data);
  }
  static bool func_is_dispatch() {return Getter()->func == Dispatch;}
  static const void * ask(const char * identifier) {return Getter()->func(Getter(), identifier);}
  // The identifier of what ask() gave, null for null.
  static const char * identifier_of(const void * answer)
  {
    return answer !=
           nullptr ? static_cast<const Handle *>(answer)->typesupport_identifier : nullptr;
  }
  static const char * name_of(const void * answer)
  {
    return static_cast<const NamedData *>(static_cast<const Handle *>(answer)->data)->name;
  }
};

struct Entity
{
  const char * name;  // the message's or service's name
  std::array<const char *, 2> symbol_names;
  const void * (* handle)();
  const void * (* c_handle)();
  const char * (* identifier)();
  const type_support_map_t * (* map)();
  bool (* func_is_dispatch)();
  const void * (* ask)(const char * identifier);
  const char * (* identifier_of)(const void * answer);
  const char * (* name_of)(const void * answer);
};

template<typename E>
Entity entity(const char * name, std::array<const char *, 2> symbol_names)
{
  return {name, symbol_names, &E::handle, &E::c_handle, &E::identifier, &E::map,
    &E::func_is_dispatch, &E::ask, &E::identifier_of, &E::name_of};
}

inline std::ostream & operator<<(std::ostream & out, const Entity & entity)
{
  return out << entity.name;
}

// One dispatcher: its own identifier variable's value, the two concrete identifiers in map
// order, identifiers the maps must not know, and the three handles.
struct Dispatcher
{
  const char * identifier;
  std::array<const char *, 2> concrete;
  std::array<const char *, 4> foreign;
  std::array<Entity, 3> entities;
};

// One handle asked for one concrete identifier: entities[entity], concrete[index].
struct SlotCase
{
  size_t entity;
  size_t index;
};

inline std::vector<SlotCase> slot_cases()
{
  std::vector<SlotCase> cases;
  for (size_t entity = 0; entity < 3; ++entity) {
    cases.push_back({entity, 0});
    cases.push_back({entity, 1});
  }
  return cases;
}

inline std::string slot_case_name(const Dispatcher & dispatcher, const SlotCase & slot_case)
{
  return std::string(dispatcher.entities[slot_case.entity].name) + "_" +
         dispatcher.concrete[slot_case.index];
}

inline void PrintTo(const SlotCase & slot_case, std::ostream * out)
{
  *out << slot_case.entity << "/" << slot_case.index;
}

// Checks on a handle as loaded: its identifier, dispatch function, map and C getter.
inline void expect_loaded_handle(const Dispatcher & dispatcher, const Entity & entity)
{
  EXPECT_EQ(entity.identifier(), dispatcher.identifier);
  EXPECT_TRUE(entity.func_is_dispatch());
  ASSERT_NE(entity.handle(), nullptr);
  EXPECT_EQ(entity.c_handle(), entity.handle());
  const type_support_map_t * map = entity.map();
  ASSERT_NE(map, nullptr);
  ASSERT_EQ(map->size, 2u);
  EXPECT_STREQ(map->package_name, "velmora");
  for (size_t index = 0; index < map->size; ++index) {
    SCOPED_TRACE(index);
    EXPECT_STREQ(map->typesupport_identifier[index], dispatcher.concrete[index]);
    EXPECT_STREQ(map->symbol_name[index], entity.symbol_names[index]);
  }
}

// The first ask for `index` opens libvelmora__<identifier>.so into that slot alone and
// gives the concrete library's own handle; a second ask reuses it.
inline void expect_dispatch(const Dispatcher & dispatcher, const Entity & entity, size_t index)
{
  const char * identifier = dispatcher.concrete[index];
  void ** slot = &entity.map()->data[index];
  void * const other_slot = entity.map()->data[1 - index];
  ASSERT_EQ(*slot, nullptr);

  const void * answer = entity.ask(identifier);

  ASSERT_NE(answer, nullptr);
  EXPECT_STREQ(entity.identifier_of(answer), identifier);
  EXPECT_STREQ(entity.name_of(answer), entity.name);
  ASSERT_NE(*slot, nullptr);
  EXPECT_EQ(entity.map()->data[1 - index], other_slot);
  Dl_info info{};
  ASSERT_NE(dladdr(answer, &info), 0);
  EXPECT_EQ(
    std::string(info.dli_fname).substr(std::string(info.dli_fname).rfind('/') + 1),
    std::string("libvelmora__") + identifier + ".so");
  auto getter = reinterpret_cast<const void * (*)()>(dlsym(*slot, entity.symbol_names[index]));
  ASSERT_NE(getter, nullptr);
  EXPECT_EQ(answer, getter());

  void * const loaded = *slot;
  EXPECT_EQ(entity.ask(identifier), answer);
  EXPECT_EQ(*slot, loaded);
}

// Its own identifier gives the handle back; identifiers outside the map give null.
inline void expect_no_dispatch(const Dispatcher & dispatcher, const Entity & entity)
{
  const std::string copy = dispatcher.identifier;
  EXPECT_EQ(entity.ask(dispatcher.identifier), entity.handle());
  EXPECT_EQ(entity.ask(copy.c_str()), entity.handle());
  for (const char * identifier : dispatcher.foreign) {
    EXPECT_EQ(entity.ask(identifier), nullptr) << '"' << identifier << '"';
  }
}

}  // namespace package_dispatcher

#endif  // TESTS__SUPPORT__PACKAGE_DISPATCHER_HPP_
