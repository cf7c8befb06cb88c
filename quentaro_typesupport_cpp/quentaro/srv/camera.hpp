#ifndef QUENTARO__SRV__CAMERA_HPP_
#define QUENTARO__SRV__CAMERA_HPP_

#include <memory>

// Only the types matter to the type support entry point; the fields belong to the
// concrete type supports.

namespace quentaro::srv
{

template<class ContainerAllocator>
struct Camera_Request_
{
};

template<class ContainerAllocator>
struct Camera_Response_
{
};

using Camera_Request = Camera_Request_<std::allocator<void>>;
using Camera_Response = Camera_Response_<std::allocator<void>>;

struct Camera
{
  using Request = Camera_Request;
  using Response = Camera_Response;
};

}  // namespace quentaro::srv

#endif  // QUENTARO__SRV__CAMERA_HPP_
