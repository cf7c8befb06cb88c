/*
 * Sets which C dispatch symbols other libraries can link to: PUBLIC and EXPORT ones can, LOCAL
 * ones stay inside their own library.
 */
#ifndef ROSIDL_TYPESUPPORT_C__VISIBILITY_CONTROL_H_
#define ROSIDL_TYPESUPPORT_C__VISIBILITY_CONTROL_H_

#define ROSIDL_TYPESUPPORT_C_EXPORT __attribute__((visibility("default")))
#define ROSIDL_TYPESUPPORT_C_IMPORT
#define ROSIDL_TYPESUPPORT_C_PUBLIC __attribute__((visibility("default")))
#define ROSIDL_TYPESUPPORT_C_LOCAL __attribute__((visibility("hidden")))

#endif  // ROSIDL_TYPESUPPORT_C__VISIBILITY_CONTROL_H_
