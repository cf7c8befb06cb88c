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

// What the server answers from what discovery reports: the DDS names and types of writers
// sorted into the four lists.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "visual_topics.hpp"

namespace
{

using Lists = std::array<std::vector<std::string>, 4>;
using Writers = std::vector<std::pair<std::string, std::string>>;

constexpr const char * image = "sensor_msgs::msg::dds_::Image_";
constexpr const char * camera_info = "sensor_msgs::msg::dds_::CameraInfo_";
constexpr const char * point_cloud = "sensor_msgs::msg::dds_::PointCloud2_";

struct ClassifyCase
{
  const char * description;
  Writers writers;
  Lists expected;
};

void PrintTo(const ClassifyCase & row, std::ostream * out) {*out << row.description;}

class Classify : public ::testing::TestWithParam<ClassifyCase> {};

INSTANTIATE_TEST_SUITE_P(
  Writers, Classify, ::testing::Values(
    ClassifyCase{"nothing", {}, {}},
    ClassifyCase{"one_of_each", {
        {"rt/camera/depth/image_raw", image}, {"rt/camera/color/image_raw", image},
        {"rt/camera/color/camera_info", camera_info}, {"rt/lidar/points", point_cloud}},
      {{{"/camera/depth/image_raw"}, {"/camera/color/image_raw"}, {"/camera/color/camera_info"},
        {"/lidar/points"}}}},
    // "depth" anywhere in the ROS name makes a depth image; only Image writers are asked.
    ClassifyCase{"depth_anywhere", {
        {"rt/depth_camera/image", image}, {"rt/camera/aligned_depth_to_color/image_raw", image},
        {"rt/camera/Depth/image", image}, {"rt/camera/depth/camera_info", camera_info},
        {"rt/camera/depth/points", point_cloud}},
      {{{"/camera/aligned_depth_to_color/image_raw", "/depth_camera/image"},
        {"/camera/Depth/image"},
        {"/camera/depth/camera_info"}, {"/camera/depth/points"}}}},
    // Several writers of one topic, in any order, give one sorted name.
    ClassifyCase{"sorted_without_duplicates", {
        {"rt/b/image", image}, {"rt/a/image", image}, {"rt/b/image", image},
        {"rt/c/image", image}, {"rt/a/image", image}},
      {{{}, {"/a/image", "/b/image", "/c/image"}, {}, {}}}},
    // Services, other types, other DDS programs' topics and look-alike types are left out.
    ClassifyCase{"not_visual", {
        {"rq/get_visual_topicsRequest", "velmora::srv::dds_::GetVisualTopics_Request_"},
        {"rr/camera/set_camera_infoReply", camera_info},
        {"camera/image", image}, {"rt", image}, {"rtx/camera/image", image},
        {"rt/camera/image/compressed", "sensor_msgs::msg::dds_::CompressedImage_"},
        {"rt/imu", "sensor_msgs::msg::dds_::Imu_"}, {"rt/camera/image", "Image"},
        {"rt/camera/image", "sensor_msgs::msg::dds_::Image"}},
      {}},
    ClassifyCase{"non_ascii", {
        {"rt/kamera/tiefe/\xc3\xa4hnlich", image},
        {"rt/\xe3\x82\xab\xe3\x83\xa1\xe3\x83\xa9", image}},
      {{{}, {"/kamera/tiefe/\xc3\xa4hnlich", "/\xe3\x82\xab\xe3\x83\xa1\xe3\x83\xa9"}, {}, {}}}}),
  [](const ::testing::TestParamInfo<ClassifyCase> & info) {return info.param.description;});

TEST_P(Classify, WritersBecomeTheFourLists)
{
  velmora_visual_topics::Classifier classifier;
  for (const auto & writer : GetParam().writers) {
    classifier.add(writer.first, writer.second);
  }
  const velmora::srv::GetVisualTopics_Response response = classifier.response();
  const Lists lists{
    response.depth_image_topics, response.rgb_image_topics, response.camera_info_topics,
    response.point_cloud_topics};
  EXPECT_EQ(lists, GetParam().expected);
}

TEST(Summary, CountsEachList)
{
  velmora::srv::GetVisualTopics_Response response;
  response.depth_image_topics = {"/a", "/b"};
  response.point_cloud_topics = {"/c"};
  EXPECT_EQ(
    velmora_visual_topics::summary(response),
    "2 depth image, 0 rgb image, 0 camera info, 1 point cloud topic(s)");
}

}  // namespace
