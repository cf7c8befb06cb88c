#ifndef CAMERA_ENTITIES_HPP_
#define CAMERA_ENTITIES_HPP_

// The three handles of the Camera dispatcher, seen through one row type so that tests
// run the same checks over messages and the service.

#include <array>
#include <ostream>

#include "quentaro/srv/camera__type_support.hpp"
#include "rosidl_typesupport_c/type_support_map.h"
#include "rosidl_typesupport_cpp/identifier.hpp"
#include "rosidl_typesupport_cpp/message_type_support_dispatch.hpp"
#include "rosidl_typesupport_cpp/service_type_support_dispatch.hpp"

namespace camera_test
{

// Index 0 is the CDR type support, index 1 the introspection one.
inline const std::array<const char *, 2> kConcreteIdentifiers = {
  "rosidl_typesupport_fastrtps_cpp", "rosidl_typesupport_introspection_cpp"};

inline auto dispatch_function(const rosidl_message_type_support_t *)
{
  return &rosidl_typesupport_cpp::get_message_typesupport_handle_function;
}

inline auto dispatch_function(const rosidl_service_type_support_t *)
{
  return &rosidl_typesupport_cpp::get_service_typesupport_handle_function;
}

template<typename Handle, const Handle * (*TemplateGetter)(), const Handle * (*CGetter)()>
struct EntityOf
{
  static const void * handle() {return TemplateGetter();}
  static const void * c_handle() {return CGetter();}
  static const char * identifier() {return TemplateGetter()->typesupport_identifier;}
  static const type_support_map_t * map()
  {
    return static_cast<const type_support_map_t *>(TemplateGetter()->data);
  }
  static bool func_is_dispatch()
  {
    return TemplateGetter()->func == dispatch_function(TemplateGetter());
  }
  static const void * ask(const char * identifier)
  {
    return TemplateGetter()->func(TemplateGetter(), identifier);
  }
  // The identifier of what ask() gave, null for null.
  static const char * identifier_of(const void * answer)
  {
    return answer != nullptr ? static_cast<const Handle *>(answer)->typesupport_identifier : nullptr;
  }
};

struct CameraEntity
{
  const char * name;
  std::array<const char *, 2> symbol_names;
  const void * (*handle)();
  const void * (*c_handle)();
  const char * (*identifier)();
  const type_support_map_t * (*map)();
  bool (*func_is_dispatch)();
  const void * (*ask)(const char * identifier);
  const char * (*identifier_of)(const void * answer);
};

template<typename Entity>
CameraEntity camera_entity(const char * name, std::array<const char *, 2> symbol_names)
{
  return {name, symbol_names, &Entity::handle, &Entity::c_handle, &Entity::identifier,
    &Entity::map, &Entity::func_is_dispatch, &Entity::ask, &Entity::identifier_of};
}

using Request = EntityOf<rosidl_message_type_support_t,
    &rosidl_typesupport_cpp::get_message_type_support_handle<quentaro::srv::Camera_Request>,
    &rosidl_typesupport_cpp__get_message_type_support_handle__quentaro__srv__Camera_Request>;
using Response = EntityOf<rosidl_message_type_support_t,
    &rosidl_typesupport_cpp::get_message_type_support_handle<quentaro::srv::Camera_Response>,
    &rosidl_typesupport_cpp__get_message_type_support_handle__quentaro__srv__Camera_Response>;
using Service = EntityOf<rosidl_service_type_support_t,
    &rosidl_typesupport_cpp::get_service_type_support_handle<quentaro::srv::Camera>,
    &rosidl_typesupport_cpp__get_service_type_support_handle__quentaro__srv__Camera>;

inline const std::array<CameraEntity, 3> kCameraEntities = {
  camera_entity<Request>("Request", {
    "rosidl_typesupport_fastrtps_cpp__get_message_type_support_handle__quentaro__srv__Camera_Request",
    "rosidl_typesupport_introspection_cpp__get_message_type_support_handle__quentaro__srv__Camera_Request"}),
  camera_entity<Response>("Response", {
    "rosidl_typesupport_fastrtps_cpp__get_message_type_support_handle__quentaro__srv__Camera_Response",
    "rosidl_typesupport_introspection_cpp__get_message_type_support_handle__quentaro__srv__Camera_Response"}),
  camera_entity<Service>("Service", {
    "rosidl_typesupport_fastrtps_cpp__get_service_type_support_handle__quentaro__srv__Camera",
    "rosidl_typesupport_introspection_cpp__get_service_type_support_handle__quentaro__srv__Camera"}),
};

inline std::ostream & operator<<(std::ostream & out, const CameraEntity & entity)
{
  return out << entity.name;
}

}  // namespace camera_test

#endif  // CAMERA_ENTITIES_HPP_
