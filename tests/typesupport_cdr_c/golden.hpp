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

#ifndef TESTS__TYPESUPPORT_CDR_C__GOLDEN_HPP_
#define TESTS__TYPESUPPORT_CDR_C__GOLDEN_HPP_

// Expected octets written out by hand, and the tables of cases built on them. Padding
// octets are marked, since the writer gives them no particular value.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include "cdr_support.hpp"

namespace cdr_test
{

constexpr int kPad = -1;
using Golden = std::vector<int>;

// The octets a reader is given for a golden message: padding as zero.
inline Octets concrete(const Golden & golden)
{
  Octets octets;
  for (int value : golden) {
    octets.push_back(static_cast<uint8_t>(value == kPad ? 0 : value));
  }
  return octets;
}

inline Golden padded(size_t pads, const Golden & rest)
{
  Golden golden(pads, kPad);
  golden.insert(golden.end(), rest.begin(), rest.end());
  return golden;
}

// Octets written over the marker, with the octets still holding it taken as padding: the
// texts compared this way hold no marker octet.
inline Golden marker_as_padding(const Octets & written)
{
  Golden golden;
  for (uint8_t octet : written) {
    golden.push_back(octet == kMarker ? kPad : octet);
  }
  return golden;
}

inline ::testing::AssertionResult matches(const Octets & actual, const Golden & golden)
{
  if (actual.size() != golden.size()) {
    return ::testing::AssertionFailure() <<
           actual.size() << " octets, expected " << golden.size();
  }
  for (size_t i = 0; i < golden.size(); ++i) {
    if (golden[i] != kPad && actual[i] != golden[i]) {
      char text[64];
      std::snprintf(text, sizeof text, "octet %zu is %02x, expected %02x", i, actual[i], golden[i]);
      return ::testing::AssertionFailure() << text;
    }
  }
  return ::testing::AssertionSuccess();
}

// Test names for table rows: their description with every other character as '_'.
template<typename Row>
std::string row_name(const ::testing::TestParamInfo<Row> & info)
{
  std::string name;
  for (const char * c = info.param.description; *c != '\0'; ++c) {
    name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  }
  return name;
}

// A response with four empty lists.
inline const Golden kFourEmptyCounts = {
  0x00, 0x00, 0x00, 0x00,  // depth_image_topics: count 0
  0x00, 0x00, 0x00, 0x00,  // rgb_image_topics: count 0
  0x00, 0x00, 0x00, 0x00,  // camera_info_topics: count 0
  0x00, 0x00, 0x00, 0x00,  // point_cloud_topics: count 0
};

}  // namespace cdr_test

#endif  // TESTS__TYPESUPPORT_CDR_C__GOLDEN_HPP_
