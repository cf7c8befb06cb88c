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

#ifndef TESTS__INTROSPECTION__FIELD_FIXTURE_HPP_
#define TESTS__INTROSPECTION__FIELD_FIXTURE_HPP_

// One response field under test, the parameter being its row in the member table,
// in a message whose four lists hold distinct sample contents.

#include <gtest/gtest.h>

#include <string>

#include "samples.hpp"
#include "walker.hpp"

template<typename Side, typename Names>
const typename Side::Members & request_members() {return members_of<Side>(Names::kRequest());}

template<typename Side, typename Names>
const typename Side::Members & response_members() {return members_of<Side>(Names::kResponse());}

template<typename Side, typename Names, typename List>
class ResponseFieldTest : public ::testing::TestWithParam<size_t>
{
protected:
  ResponseFieldTest()
  : message_(response_members<Side, Names>()),
    sample_(distinct_lists(response_members<Side, Names>()))
  {
    Walker<Side>::fill(message_, sample_);
  }

  const typename Side::Member & member() const
  {
    return response_members<Side, Names>().members_[GetParam()];
  }
  List * list() {return static_cast<List *>(message_.field(member()));}
  const Texts & sample_texts() const {return sample_.lists.at(member().name_);}
  Content now() const {return Walker<Side>::read(message_);}
  Content sample_with(const Texts & texts) const {return with_list(sample_, member().name_, texts);}

  WalkedMessage<Side> message_;
  const Content sample_;
};

// Test names from the field names.
template<typename Side, typename Names>
std::string field_name(const ::testing::TestParamInfo<size_t> & info)
{
  return response_members<Side, Names>().members_[info.param].name_;
}

#endif  // TESTS__INTROSPECTION__FIELD_FIXTURE_HPP_
