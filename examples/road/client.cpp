// The Python side of the road: does with the velmora Python package what the Python
// client library does (capsules, records, converters, the C type support) and sends one
// request over Fast DDS to the C++ server, then turns the reply into a Python object.
#include <chrono>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "callbacks_type.hpp"
#include "cli.hpp"
#include "endpoint.hpp"
#include "python_glue.hpp"
#include "rosidl_typesupport_fastrtps_c/identifier.h"
#include "velmora/srv/detail/get_visual_topics__struct.h"
#include "visual_topics.hpp"

namespace
{

using velmora_road::PyRef;
using velmora_road::step;

using Record = std::unique_ptr<void, void (*)(void *)>;

// What the client asks for, and so what it expects back.
constexpr bool refresh = true;

// What a message class's metaclass holds after __import_type_support__(), where the
// Python client library reads it.
struct MessageSupport
{
  void * (*create)();
  void (*destroy)(void *);
  bool (*convert_from_py)(PyObject *, void *);
  // Gives a new reference, or null on failure, which is the form checked() takes.
  PyObject * (*convert_to_py)(void *);
  const rosidl_message_type_support_t * type_support;
};

// Py_TYPE of a class is its metaclass, where the five capsules live. The import call has to come
// first, because the attributes are read from what it leaves there. The pointers are cast without
// any check of their type, so each name must stay paired with its own signature.
MessageSupport import_type_support(PyObject * message_class)
{
  PyObject * metaclass = reinterpret_cast<PyObject *>(Py_TYPE(message_class));
  velmora_road::checked(
    PyObject_CallMethod(metaclass, "__import_type_support__", nullptr),
    "__import_type_support__()");
  using velmora_road::capsule_pointer;
  return MessageSupport{
    capsule_pointer<void * (*)()>(metaclass, "_CREATE_ROS_MESSAGE"),
    capsule_pointer<void (*)(void *)>(metaclass, "_DESTROY_ROS_MESSAGE"),
    capsule_pointer<bool (*)(PyObject *, void *)>(metaclass, "_CONVERT_FROM_PY"),
    capsule_pointer<PyObject * (*)(void *)>(metaclass, "_CONVERT_TO_PY"),
    capsule_pointer<const rosidl_message_type_support_t *>(metaclass, "_TYPE_SUPPORT")};
}

// Pairs the new record with the destroy function of the same support, so it is freed by the
// library that made it, on every path. A null record throws, and unique_ptr does not call the
// deleter for null.
Record create_record(const MessageSupport & support, const char * what)
{
  Record record(support.create(), support.destroy);
  if (!record) {
    throw std::runtime_error(std::string("create_ros_message gave no ") + what);
  }
  return record;
}

// Asks for the C table, because the samples passed to it are the C records of create_record. The
// result is a reference into the type support, not a copy.
const message_type_support_callbacks_t & c_callbacks(const MessageSupport & support)
{
  return velmora_road::cdr_callbacks(
    support.type_support, rosidl_typesupport_fastrtps_c__identifier);
}

// PyObject_Call needs a tuple even when there are no positional arguments, hence the empty one.
PyRef call_with_keywords(PyObject * callable, PyObject * keywords)
{
  PyRef no_arguments = velmora_road::checked(PyTuple_New(0), "()");
  return velmora_road::checked(PyObject_Call(callable, no_arguments.get(), keywords), "a call");
}

// Builds the response with one keyword argument per list of visual_topics(refresh). The list and
// the dict take their own references to what is put in, so `name` and `topics` can drop theirs at
// the end of each turn.
PyRef expected_response(PyObject * response_class, bool refresh)
{
  PyRef keywords = velmora_road::checked(PyDict_New(), "{}");
  for (const velmora_road::TopicField & list : velmora_road::visual_topics(refresh)) {
    PyRef topics = velmora_road::checked(PyList_New(0), "[]");
    for (const std::string & topic : list.topics) {
      PyRef name = velmora_road::checked(PyUnicode_FromString(topic.c_str()), "a topic name");
      // This call reports failure by a code, not by a null object; passing nullptr to checked()
      // prints the pending Python exception and throws.
      if (PyList_Append(topics.get(), name.get()) != 0) {
        velmora_road::checked(nullptr, "list.append");
      }
    }
    if (PyDict_SetItemString(keywords.get(), list.field, topics.get()) != 0) {
      velmora_road::checked(nullptr, "dict item");
    }
  }
  return call_with_keywords(response_class, keywords.get());
}

PyRef python_request(PyObject * request_class)
{
  // The "O" format adds its own reference to Py_True or Py_False, so the dict can be released
  // without taking one from the singletons.
  PyRef keywords = velmora_road::checked(
    Py_BuildValue("{s:O}", "refresh", refresh ? Py_True : Py_False), "{}");
  PyRef request = call_with_keywords(request_class, keywords.get());
  step("client", "python request " + velmora_road::repr(request.get()));
  return request;
}

// The request filled into a C record, as the client library does before it hands the
// record to the middleware.
Record request_record(PyObject * request, const MessageSupport & support)
{
  Record record = create_record(support, "request record");
  if (!support.convert_from_py(request, record.get())) {
    velmora_road::checked(nullptr, "convert_from_py");
  }
  // The cast holds only when `support` was imported from the request class, whose create function
  // makes this struct.
  const auto * filled = static_cast<const velmora__srv__GetVisualTopics_Request *>(record.get());
  step("client", std::string("create_ros_message + convert_from_py -> C record {refresh: ") +
    (filled->refresh ? "true" : "false") + "}");
  return record;
}

// Reads replies into a C record until the one that answers `request_id` comes.
Record await_reply(
  velmora_road::Endpoint & endpoint, const MessageSupport & support,
  const eprosima::fastrtps::rtps::SampleIdentity & request_id,
  std::chrono::steady_clock::time_point deadline)
{
  // One record serves all the replies: each take reads over the one before, and the loop ends with
  // the matching reply in it.
  Record record = create_record(support, "response record");
  eprosima::fastdds::dds::SampleInfo info;
  bool answered = false;
  while (!answered) {
    // The time left is worked out again for each reply, so replies to other clients cannot extend
    // the wait. Once it is zero or negative, take returns false and the wait ends in the
    // exception.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
      deadline - std::chrono::steady_clock::now());
    if (!endpoint.take(record.get(), info, left)) {
      throw std::runtime_error("no reply before the timeout");
    }
    // Replies to other clients of the same service are not ours.
    answered = info.related_sample_identity == request_id;
  }
  return record;
}

// Turns the reply into a Python object, frees the record and compares the object with
// what the server answers to our request.
bool reply_matches(PyObject * response_class, const MessageSupport & support, Record reply)
{
  PyRef response = velmora_road::checked(support.convert_to_py(reply.get()), "convert_to_py");
  step("client", "convert_to_py -> " + velmora_road::repr(response.get()));
  // From here the Python object must stand on its own: the comparison below reads it after the
  // record is gone.
  reply.reset();
  step("client", "destroy_ros_message: the C response record is freed");

  PyRef expected = expected_response(response_class, refresh);
  // The result is 1 for equal, 0 for different and -1 when the comparison raised. The negative
  // case has to be thrown out first, because the test of `equal` in the message below would count
  // -1 as a match.
  const int equal = PyObject_RichCompareBool(response.get(), expected.get(), Py_EQ);
  if (equal < 0) {
    velmora_road::checked(nullptr, "response == expected");
  }
  step("client", equal ? "the reply holds the topics asked for" :
    "mismatch: expected " + velmora_road::repr(expected.get()));
  return equal == 1;
}

// Runs one exchange and returns whether the reply equals the expected object; a Python failure, a
// missing server or a timeout throws instead. The Python references and C records are locals, so
// they are released before the interpreter that main owns is shut down.
bool road(uint32_t domain, std::chrono::milliseconds timeout)
{
  PyRef srv = velmora_road::import("velmora.srv");
  PyRef request_class = velmora_road::attribute(srv.get(), "GetVisualTopics_Request");
  PyRef response_class = velmora_road::attribute(srv.get(), "GetVisualTopics_Response");
  PyRef python = python_request(request_class.get());
  const MessageSupport request_support = import_type_support(request_class.get());
  const MessageSupport response_support = import_type_support(response_class.get());
  step("client", "__import_type_support__(): capsules of "
    "velmora.velmora_s__rosidl_typesupport_fastrtps_c");
  Record request = request_record(python.get(), request_support);

  const message_type_support_callbacks_t & request_callbacks = c_callbacks(request_support);
  const message_type_support_callbacks_t & response_callbacks = c_callbacks(response_support);
  step("client", std::string("type support handle -> func(\"") +
    rosidl_typesupport_fastrtps_c__identifier + "\") -> callbacks of " +
    request_callbacks.message_namespace_ + "::" + request_callbacks.message_name_ + " and " +
    response_callbacks.message_name_);

  // The first topic is the one written and the second the one read, so the server needs them the
  // other way round. The types keep references to the callbacks tables and call the same create
  // and destroy functions as the records here, so both must stay valid while the endpoint exists.
  velmora_road::Endpoint endpoint(
    domain, "velmora_road_client",
    {velmora_road::request_topic, velmora_road::make_type(
        request_callbacks, {request_support.create, request_support.destroy})},
    {velmora_road::reply_topic, velmora_road::make_type(
        response_callbacks, {response_support.create, response_support.destroy})});
  // Set before the wait for the server, so matching and the reply share one allowance: with a
  // timeout of 10 s, a match after 3 s leaves 7 s for the request and its reply.
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  if (!endpoint.wait_for_peer(timeout)) {
    throw std::runtime_error("no server on domain " + std::to_string(domain));
  }
  step("client", "matched the server on domain " + std::to_string(domain) +
    " over shared memory");

  // Filled in by write; await_reply compares it with the related identity of each reply. The
  // default SampleIdentity passed as `related` is the unknown one, as a request answers nothing.
  eprosima::fastrtps::rtps::SampleIdentity request_id;
  if (!endpoint.write(request.get(), eprosima::fastrtps::rtps::SampleIdentity(), request_id)) {
    throw std::runtime_error("fastdds refused the request");
  }
  step("client", "cdr_serialize -> " +
    std::to_string(velmora_road::payload_size(request_callbacks, request.get())) +
    " octets on " + velmora_road::request_topic);

  Record reply = await_reply(endpoint, response_support, request_id, deadline);
  step("client", "cdr_deserialize <- " +
    std::to_string(velmora_road::payload_size(response_callbacks, reply.get())) +
    " octets on " + velmora_road::reply_topic + " into a C response record");
  // Ownership moves along, because reply_matches frees the record before it compares.
  return reply_matches(response_class.get(), response_support, std::move(reply));
}

}  // namespace

// Exit status: 0 when the reply matches, 1 when it differs, 2 when anything threw, a usage error
// included.
int main(int argc, char ** argv)
{
  int status = 1;
  try {
    const velmora_road::Options options(argc, argv, {"--domain", "--python", "--timeout"});
    const uint32_t domain = options.number("--domain", velmora_road::default_domain);
    const std::chrono::milliseconds timeout = options.seconds("--timeout", 10);
    // Lives until the end of the try block, so it outlasts everything road creates. When road
    // throws, the interpreter is already finalized in the handler, which therefore must not touch
    // Python.
    velmora_road::Interpreter python(options.text("--python", VELMORA_ROAD_PYTHON_DIR));
    status = road(domain, timeout) ? 0 : 1;
  } catch (const std::exception & error) {
    std::fprintf(stderr, "client: %s\n", error.what());
    status = 2;
  }
  return status;
}
