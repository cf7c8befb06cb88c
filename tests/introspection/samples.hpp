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

#ifndef TESTS__INTROSPECTION__SAMPLES_HPP_
#define TESTS__INTROSPECTION__SAMPLES_HPP_

// Field contents for the accessor tests: each list distinct, so that an accessor
// that works on the wrong field shows, and one string too long for any small-string
// buffer, so that copies and moves allocate.

#include <string>
#include <vector>

#include "walker.hpp"

using Texts = std::vector<std::string>;

template<typename Members>
Content distinct_lists(const Members & members)
{
  Content content;
  for (uint32_t row = 0; row < members.member_count_; ++row) {
    const std::string stem = "/camera" + std::to_string(row);
    content.lists[members.members_[row].name_] = {stem + "/a", stem + "/a rather long topic name"};
  }
  return content;
}

inline Content with_list(Content content, const std::string & name, const Texts & texts)
{
  content.lists.at(name) = texts;
  return content;
}

#endif  // TESTS__INTROSPECTION__SAMPLES_HPP_
