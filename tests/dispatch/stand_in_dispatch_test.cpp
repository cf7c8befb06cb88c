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

// The C and the C++ dispatch functions over maps of this test's own, which name the
// concrete quentaro type support libraries of the platform. Every test has fresh slots.

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <pthread.h>

#include <array>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "dlopen_count.hpp"
#include "rosidl_typesupport_c/identifier.h"
#include "rosidl_typesupport_c/message_type_support_dispatch.h"
#include "rosidl_typesupport_c/service_type_support_dispatch.h"
#include "rosidl_typesupport_c/type_support_map.h"
#include "rosidl_typesupport_cpp/identifier.hpp"
#include "rosidl_typesupport_cpp/message_type_support_dispatch.hpp"
#include "rosidl_typesupport_cpp/service_type_support_dispatch.hpp"

namespace dispatch_test
{

// Runs one set of typed tests over four dispatch functions: C and C++, each for messages and
// services. A dispatcher struct supplies the function, its own identifier and the getter name; the
// fixture builds a map and a handle from them and asks through that handle. The tests judge the
// outcome by the returned handle, the map's slots and the counts of the interposed dlopen. Slots
// belong to one test but the counts run for the whole process, so a count is read beforehand and
// only the difference is checked.
const std::array<const char *, 2> kIdentifiers = {
  "rosidl_typesupport_fastrtps_cpp", "rosidl_typesupport_introspection_cpp"};

// Only the tail of a symbol name; the fixture puts the identifier of a concrete type support in
// front of it.
constexpr const char * kMessageGetter =
  "__get_message_type_support_handle__quentaro__srv__Camera_Request";
constexpr const char * kServiceGetter = "__get_service_type_support_handle__quentaro__srv__Camera";

// The four dispatcher structs offer the same member names, which is what lets the fixture and the
// tests be written once.
struct CMessage
{
  using Handle = rosidl_message_type_support_t;
  static constexpr auto func = &rosidl_typesupport_c__get_message_typesupport_handle_function;
  // A function rather than a constexpr member, because the identifier is a variable defined in the
  // type support library and its value is not a constant expression.
  static const char * identifier() {return rosidl_typesupport_c__typesupport_identifier;}
  static constexpr const char * getter = kMessageGetter;
};

struct CService
{
  using Handle = rosidl_service_type_support_t;
  static constexpr auto func = &rosidl_typesupport_c__get_service_typesupport_handle_function;
  static const char * identifier() {return rosidl_typesupport_c__typesupport_identifier;}
  static constexpr const char * getter = kServiceGetter;
};

struct CppMessage
{
  using Handle = rosidl_message_type_support_t;
  static constexpr auto func = &rosidl_typesupport_cpp::get_message_typesupport_handle_function;
  static const char * identifier() {return rosidl_typesupport_cpp::typesupport_identifier;}
  static constexpr const char * getter = kMessageGetter;
};

struct CppService
{
  using Handle = rosidl_service_type_support_t;
  static constexpr auto func = &rosidl_typesupport_cpp::get_service_typesupport_handle_function;
  static const char * identifier() {return rosidl_typesupport_cpp::typesupport_identifier;}
  static constexpr const char * getter = kServiceGetter;
};

// For example, "quentaro" and "rosidl_typesupport_fastrtps_cpp" give
// "libquentaro__rosidl_typesupport_fastrtps_cpp.so". The result must equal the name the dispatcher
// passes to dlopen, since dlopen_calls compares whole names.
static std::string library_file(const char * package, const char * identifier)
{
  return std::string("lib") + package + "__" + identifier + ".so";
}

// Members are initialised in the order they are declared, and each stage points into the one
// before: symbol_names into symbols, map into symbol_names and slots, handle to map. Reordering
// them would store pointers to members that are not yet built.
template<typename Dispatcher>
class TypesupportDispatchTest : public testing::Test
{
protected:
  using Handle = typename Dispatcher::Handle;

  const Handle * ask(const char * identifier) {return handle.func(&handle, identifier);}

  // What the concrete library that slot `index` holds gives for its own identifier.
  const Handle * concrete_handle(size_t index)
  {
    // The slot holds what dlopen returned, so dlsym searches that very library. Call this only
    // after the slot is filled.
    auto getter = reinterpret_cast<const Handle * (*)()>(
      dlsym(slots[index], symbol_names[index]));
    return getter != nullptr ? getter() : nullptr;
  }

  std::array<std::string, 2> symbols = {
    kIdentifiers[0] + std::string(Dispatcher::getter),
    kIdentifiers[1] + std::string(Dispatcher::getter)};
  std::array<const char *, 2> symbol_names = {symbols[0].c_str(), symbols[1].c_str()};
  std::array<void *, 2> slots = {nullptr, nullptr};
  // The leading 2 must match the length of the three arrays. The map holds pointers, not copies,
  // so a test can replace a symbol name after construction and see in slots what the dispatcher
  // stored.
  type_support_map_t map = {
    2, "quentaro", kIdentifiers.data(), symbol_names.data(), slots.data()};
  Handle handle = {Dispatcher::identifier(), &map, Dispatcher::func};
};

using Dispatchers = testing::Types<CMessage, CService, CppMessage, CppService>;

TYPED_TEST_SUITE(TypesupportDispatchTest, Dispatchers);

TYPED_TEST(TypesupportDispatchTest, AnswersForItsOwnIdentifierByText)
{
  // The copy has the same text at another address, so a comparison of pointers alone would fail
  // the second question.
  const std::string copy = TypeParam::identifier();
  const int opened = dlopen_calls();

  EXPECT_EQ(this->ask(TypeParam::identifier()), &this->handle);
  EXPECT_EQ(this->ask(copy.c_str()), &this->handle);
  EXPECT_EQ(dlopen_calls(), opened);
  EXPECT_EQ(this->slots, (std::array<void *, 2>{nullptr, nullptr}));
}

TYPED_TEST(TypesupportDispatchTest, FirstCallOpensTheNamedLibraryAndLaterCallsReuseIt)
{
  for (size_t index = 0; index < kIdentifiers.size(); ++index) {
    SCOPED_TRACE(kIdentifiers[index]);
    const std::string file = library_file("quentaro", kIdentifiers[index]);
    // The test runs once for each dispatcher, possibly in one process, so the same library may
    // already have been counted.
    const int opened = dlopen_calls(file.c_str());
    const auto slots_before = this->slots;

    const auto * first = this->ask(kIdentifiers[index]);
    ASSERT_NE(first, nullptr);
    EXPECT_STREQ(first->typesupport_identifier, kIdentifiers[index]);
    EXPECT_EQ(dlopen_calls(file.c_str()), opened + 1);
    ASSERT_NE(this->slots[index], nullptr);
    // Compared with the earlier value, not with null: in the second round the other slot was
    // already filled by the first.
    EXPECT_EQ(this->slots[1 - index], slots_before[1 - index]);
    EXPECT_EQ(first, this->concrete_handle(index));

    void * const slot = this->slots[index];
    EXPECT_EQ(this->ask(kIdentifiers[index]), first);
    EXPECT_EQ(this->slots[index], slot);
    EXPECT_EQ(dlopen_calls(file.c_str()), opened + 1);
  }
}

TYPED_TEST(TypesupportDispatchTest, IdentifierOutsideTheMapGivesNullWithoutLoading)
{
  const int opened = dlopen_calls();

  // The two longer names are beginnings of identifiers in the map, so a match on a prefix would be
  // caught here.
  for (const char * identifier : {"rosidl_typesupport_fastrtps_c", "", "rosidl_typesupport"}) {
    EXPECT_EQ(this->ask(identifier), nullptr) << '"' << identifier << '"';
  }
  EXPECT_EQ(dlopen_calls(), opened);
  EXPECT_EQ(this->slots, (std::array<void *, 2>{nullptr, nullptr}));
}

TYPED_TEST(TypesupportDispatchTest, MissingLibraryGivesNullAndLeavesTheSlotEmpty)
{
  this->map.package_name = "quentaro_absent";
  const std::string file = library_file("quentaro_absent", kIdentifiers[1]);
  const int opened = dlopen_calls(file.c_str());

  EXPECT_EQ(this->ask(kIdentifiers[1]), nullptr);
  EXPECT_EQ(dlopen_calls(file.c_str()), opened + 1);
  EXPECT_EQ(this->slots, (std::array<void *, 2>{nullptr, nullptr}));
  // Not remembered as missing: it may be installed later.
  EXPECT_EQ(this->ask(kIdentifiers[1]), nullptr);
  EXPECT_EQ(dlopen_calls(file.c_str()), opened + 2);
}

// The library itself can be opened; only the lookup of the getter fails. The second question shows
// that the failure stays with its own entry of the map.
TYPED_TEST(TypesupportDispatchTest, MissingSymbolGivesNull)
{
  this->symbol_names[0] = "rosidl_typesupport_fastrtps_cpp__no_such_getter";

  EXPECT_EQ(this->ask(kIdentifiers[0]), nullptr);
  ASSERT_NE(this->ask(kIdentifiers[1]), nullptr);
}

TYPED_TEST(TypesupportDispatchTest, NameLongerThanAFileNameGivesNullWithoutLoading)
{
  // 300 characters exceed the 255 that Linux allows in a file name, and the unchanged total shows
  // that dlopen is not even tried.
  const std::string package(300, 'q');
  this->map.package_name = package.c_str();
  const int opened = dlopen_calls();

  EXPECT_EQ(this->ask(kIdentifiers[0]), nullptr);
  EXPECT_EQ(dlopen_calls(), opened);
}

TYPED_TEST(TypesupportDispatchTest, HandleOfAnotherTypeSupportOnlyAnswersForItself)
{
  // The handle no longer bears the identifier of the dispatcher under test, so its map must not be
  // consulted, although it still lists kIdentifiers[0].
  this->handle.typesupport_identifier = "another_typesupport";

  EXPECT_EQ(this->ask("another_typesupport"), &this->handle);
  EXPECT_EQ(this->ask(kIdentifiers[0]), nullptr);
  EXPECT_EQ(this->ask(TypeParam::identifier()), nullptr);
}

TYPED_TEST(TypesupportDispatchTest, NullArgumentsGiveNull)
{
  // Called directly because ask() always passes the address of the fixture's handle.
  EXPECT_EQ(TypeParam::func(nullptr, kIdentifiers[0]), nullptr);
  EXPECT_EQ(TypeParam::func(&this->handle, nullptr), nullptr);
}

TYPED_TEST(TypesupportDispatchTest, ConcurrentFirstCallsOpenEachLibraryOnce)
{
  constexpr unsigned kThreads = 16;
  std::array<int, 2> opened;
  for (size_t index = 0; index < kIdentifiers.size(); ++index) {
    opened[index] = dlopen_calls(library_file("quentaro", kIdentifiers[index]).c_str());
  }
  pthread_barrier_t start;
  // The count must equal the number of threads that wait. The main thread does not wait, so a
  // larger count would block the joins below for good.
  ASSERT_EQ(pthread_barrier_init(&start, nullptr, kThreads), 0);
  // Sized before any thread starts, so each thread writes an element of its own and needs no lock.
  std::vector<const typename TestFixture::Handle *> results(kThreads);
  std::vector<std::thread> threads;
  for (unsigned t = 0; t < kThreads; ++t) {
    // t is captured by value because the loop goes on changing it. Even threads ask for the first
    // identifier and odd ones for the second, eight each.
    threads.emplace_back(
      [&, t] {
        pthread_barrier_wait(&start);
        results[t] = this->ask(kIdentifiers[t % 2]);
      });
  }
  // Joining comes first: it makes the results visible to this thread and ensures that no thread
  // still uses the barrier when it is destroyed.
  for (std::thread & thread : threads) {
    thread.join();
  }
  pthread_barrier_destroy(&start);

  for (size_t index = 0; index < kIdentifiers.size(); ++index) {
    SCOPED_TRACE(kIdentifiers[index]);
    EXPECT_EQ(
      dlopen_calls(library_file("quentaro", kIdentifiers[index]).c_str()), opened[index] + 1);
    ASSERT_NE(results[index], nullptr);
    // Steps through the threads that asked for this identifier: 0, 2, up to 14 for index 0 and 1,
    // 3, up to 15 for index 1.
    for (unsigned t = index; t < kThreads; t += 2) {
      EXPECT_EQ(results[t], results[index]);
    }
  }
}

}  // namespace dispatch_test
