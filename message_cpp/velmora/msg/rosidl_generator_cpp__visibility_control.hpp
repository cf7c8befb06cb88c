#ifndef VELMORA__MSG__ROSIDL_GENERATOR_CPP__VISIBILITY_CONTROL_HPP_
#define VELMORA__MSG__ROSIDL_GENERATOR_CPP__VISIBILITY_CONTROL_HPP_

// Marks what the package's C++ libraries export from declarations in these headers.
#if defined(__GNUC__) && __GNUC__ >= 4
#define ROSIDL_GENERATOR_CPP_PUBLIC_velmora __attribute__((visibility("default")))
#else
#define ROSIDL_GENERATOR_CPP_PUBLIC_velmora
#endif

#endif  // VELMORA__MSG__ROSIDL_GENERATOR_CPP__VISIBILITY_CONTROL_HPP_
