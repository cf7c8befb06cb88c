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

#include "typesupport_dispatch.h"  // NOLINT(build/include_subdir): a private C header, by its name alone

#include <dlfcn.h>
#include <limits.h>
#include <pthread.h>
#include <stdio.h>

/* Serialises the first fill of every slot, so that concurrent first calls open a
 * library once. Filled slots are read without it. */
static pthread_mutex_t slot_fill_lock = PTHREAD_MUTEX_INITIALIZER;

/* map->size when the identifier is not in the map. */
static size_t index_of(const type_support_map_t * map, const char * identifier)
{
  size_t index = 0;
  while (index < map->size && strcmp(map->typesupport_identifier[index], identifier) != 0) {
    ++index;
  }
  return index;
}

/* "lib<package>__<identifier>.so" through the loader's own search. */
static void * open_library(const char * package_name, const char * identifier)
{
  /* A longer name cannot be a file name, so there is nothing to open. */
  char file_name[NAME_MAX + 1];
  int length = snprintf(file_name, sizeof(file_name), "lib%s__%s.so", package_name, identifier);
  void * library = NULL;
  if (length > 0 && (size_t) length < sizeof(file_name)) {
    library = dlopen(file_name, RTLD_NOW | RTLD_LOCAL);
  }
  return library;
}

static void * library_of_slot(const type_support_map_t * map, size_t index)
{
  void ** slot = &map->data[index];
  void * library = __atomic_load_n(slot, __ATOMIC_ACQUIRE);
  if (library == NULL) {
    pthread_mutex_lock(&slot_fill_lock);
    library = __atomic_load_n(slot, __ATOMIC_ACQUIRE);
    if (library == NULL) {
      library = open_library(map->package_name, map->typesupport_identifier[index]);
      if (library != NULL) {
        __atomic_store_n(slot, library, __ATOMIC_RELEASE);
      }
    }
    pthread_mutex_unlock(&slot_fill_lock);
  }
  return library;
}

typesupport_dispatch_getter_t typesupport_dispatch_find_getter(
  const type_support_map_t * map, const char * identifier)
{
  typesupport_dispatch_getter_t getter = NULL;
  size_t index = map != NULL ? index_of(map, identifier) : 0;
  if (map != NULL && index < map->size) {
    void * library = library_of_slot(map, index);
    if (library != NULL) {
      getter = (typesupport_dispatch_getter_t) dlsym(library, map->symbol_name[index]);
    }
  }
  return getter;
}
