#ifndef VELMORA_ROAD__VISUAL_TOPICS_HPP_
#define VELMORA_ROAD__VISUAL_TOPICS_HPP_

#include <array>
#include <string>
#include <vector>

namespace velmora_road
{

struct TopicField
{
  const char * field;
  std::vector<std::string> topics;
};

// The response fields in their declaration order.
using VisualTopics = std::array<TopicField, 4>;

// What the server answers: the front camera, and the rear one too once a refresh has
// looked again. The client checks the reply against the same table.
inline VisualTopics visual_topics(bool refresh)
{
  VisualTopics answer{{
    {"depth_image_topics", {"/front/depth/image_raw"}},
    {"rgb_image_topics", {"/front/color/image_raw"}},
    {"camera_info_topics", {"/front/color/camera_info", "/front/depth/camera_info"}},
    {"point_cloud_topics", {"/front/depth/points"}}}};
  if (refresh) {
    for (TopicField & list : answer) {
      std::vector<std::string> rear;
      for (const std::string & topic : list.topics) {
        rear.push_back("/rear" + topic.substr(topic.find('/', 1)));
      }
      list.topics.insert(list.topics.end(), rear.begin(), rear.end());
    }
  }
  return answer;
}

}  // namespace velmora_road

#endif  // VELMORA_ROAD__VISUAL_TOPICS_HPP_
