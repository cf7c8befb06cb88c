// The C++ side of the road: answers GetVisualTopics requests through the C++ CDR type
// support, then exits after the asked number of requests or when its time is up.
#include <chrono>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "callbacks_type.hpp"
#include "cli.hpp"
#include "endpoint.hpp"
#include "rosidl_typesupport_fastrtps_cpp/identifier.hpp"
#include "velmora/srv/detail/get_visual_topics__rosidl_typesupport_fastrtps_cpp.hpp"
#include "velmora/srv/get_visual_topics.hpp"
#include "visual_topics.hpp"

namespace
{

using velmora::srv::GetVisualTopics_Request;
using velmora::srv::GetVisualTopics_Response;
using velmora_road::step;
using Clock = std::chrono::steady_clock;

// Picks the callbacks by the identifier of the C++ Fast RTPS type support, so the handle passed in
// has to come from that same type support, as both calls in serve do.
const message_type_support_callbacks_t & cpp_callbacks(const rosidl_message_type_support_t * handle)
{
  return velmora_road::cdr_callbacks(
    handle, rosidl_typesupport_fastrtps_cpp::typesupport_identifier);
}

// Pairs the table with the response by position alone: the name stored in each TopicField is not
// compared, so reordering one side would put topics in the wrong list. With refresh true,
// camera_info_topics gets four entries, the two /front ones followed by their /rear counterparts.
GetVisualTopics_Response answer(bool refresh)
{
  // In the order of velmora_road::VisualTopics.
  static std::vector<std::string> GetVisualTopics_Response::* const fields[] = {
    &GetVisualTopics_Response::depth_image_topics,
    &GetVisualTopics_Response::rgb_image_topics,
    &GetVisualTopics_Response::camera_info_topics,
    &GetVisualTopics_Response::point_cloud_topics};
  GetVisualTopics_Response response;
  const velmora_road::VisualTopics topics = velmora_road::visual_topics(refresh);
  for (size_t i = 0; i < topics.size(); ++i) {
    // Indexing stays in range because fields has four entries, the size of VisualTopics; both must
    // grow together.
    response.*fields[i] = topics[i].topics;
  }
  return response;
}

// The cast truncates towards zero, so 1.9 ms left gives 1 ms, and a deadline already passed gives
// zero or a negative duration.
std::chrono::milliseconds left_until(Clock::time_point deadline)
{
  return std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
}

bool serve(const velmora_road::Options & options)
{
  const uint32_t domain = options.number("--domain", velmora_road::default_domain);
  const uint32_t requests = options.number("--requests", 1);
  // One budget for the whole run, not per request: creating the endpoint counts against it, and
  // each later wait gets only what remains.
  const Clock::time_point deadline = Clock::now() + options.seconds("--timeout", 15);

  const message_type_support_callbacks_t & request_callbacks = cpp_callbacks(
    rosidl_typesupport_fastrtps_cpp::get_message_type_support_handle<GetVisualTopics_Request>());
  const message_type_support_callbacks_t & response_callbacks = cpp_callbacks(
    rosidl_typesupport_fastrtps_cpp::get_message_type_support_handle<GetVisualTopics_Response>());
  step("server", "rosidl_typesupport_fastrtps_cpp callbacks of " +
    velmora_road::dds_type_name(request_callbacks) + " and " +
    velmora_road::dds_type_name(response_callbacks));

  // The server writes on the reply topic and takes from the request topic, so the reply entry
  // comes first here.
  velmora_road::Endpoint endpoint(
    domain, "velmora_road_server",
    {velmora_road::reply_topic, velmora_road::make_type(
        response_callbacks, velmora_road::cpp_sample_lifecycle<GetVisualTopics_Response>())},
    {velmora_road::request_topic, velmora_road::make_type(
        request_callbacks, velmora_road::cpp_sample_lifecycle<GetVisualTopics_Request>())});
  step("server", std::string("waiting on ") + velmora_road::request_topic + " (domain " +
    std::to_string(domain) + ", shared memory only)");

  uint32_t served = 0;
  bool ok = true;
  // With --requests 0 the body never runs and ok stays true, so the run counts as a success.
  while (ok && served < requests) {
    GetVisualTopics_Request request;
    eprosima::fastdds::dds::SampleInfo info;
    // Besides the request this fills info, whose sample_identity goes into write below to tie the
    // reply to its request.
    ok = endpoint.take(&request, info, left_until(deadline));
    if (ok) {
      step("server", std::string("request ") + std::to_string(served + 1) +
        ": cdr_deserialize -> GetVisualTopics_Request{refresh: " +
        (request.refresh ? "true" : "false") + "}");
      GetVisualTopics_Response response = answer(request.refresh);
      eprosima::fastrtps::rtps::SampleIdentity written;
      // The reply reader may be discovered a little after the request writer.
      ok = endpoint.wait_for_peer(left_until(deadline)) &&
        endpoint.write(&response, info.sample_identity, written);
      // Logged on failure too; when no peer turns up in time, the && above skips the write.
      step("server", std::string("reply ") + std::to_string(served + 1) + ": cdr_serialize -> " +
        std::to_string(velmora_road::payload_size(response_callbacks, &response)) +
        " octets on " + velmora_road::reply_topic + (ok ? "" : " failed"));
      // A failed reply is not counted, and ok then ends the loop. If the third of three requests
      // never arrives, the summary says 2 of 3.
      served += ok ? 1 : 0;
    }
  }
  // Leaving before the reader acknowledged would drop the last reply.
  endpoint.wait_for_acknowledgments(std::chrono::seconds(2));
  step("server", "served " + std::to_string(served) + " of " + std::to_string(requests) +
    " request(s)" + (ok ? "" : ", timed out"));
  return ok;
}

}  // namespace

// Exit status is 0 when all requests were answered, 1 when serve stopped early and 2 when an
// exception ended the run.
int main(int argc, char ** argv)
{
  int status = 1;
  try {
    // Options is built inside the try, so an exception from reading the arguments also ends in
    // status 2.
    status = serve(velmora_road::Options(argc, argv, {"--domain", "--requests", "--timeout"})) ?
      0 : 1;
  } catch (const std::exception & error) {
    std::fprintf(stderr, "server: %s\n", error.what());
    status = 2;
  }
  return status;
}
