#ifndef VELMORA_ROAD__PYTHON_GLUE_HPP_
#define VELMORA_ROAD__PYTHON_GLUE_HPP_

#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include <memory>
#include <string>

namespace velmora_road
{

struct PyDecRef
{
  void operator()(PyObject * object) const {Py_DECREF(object);}
};

// A strong reference; every helper below gives one or throws.
using PyRef = std::unique_ptr<PyObject, PyDecRef>;

// Failures of the Python side print Python's traceback to stderr and throw
// std::runtime_error with `what`.
PyRef checked(PyObject * result, const std::string & what);

// An embedded interpreter that ignores the environment (isolated) and finds the
// velmora package in `package_dir` before anything else.
class Interpreter
{
public:
  explicit Interpreter(const std::string & package_dir);
  ~Interpreter();
  Interpreter(const Interpreter &) = delete;
  Interpreter & operator=(const Interpreter &) = delete;
};

PyRef import(const char * module);
PyRef attribute(PyObject * object, const char * name);
std::string repr(PyObject * object);

// The pointer a client-library capsule holds, typed as its consumer uses it.
template<typename Pointer>
Pointer capsule_pointer(PyObject * owner, const char * name)
{
  PyRef capsule = attribute(owner, name);
  void * pointer = PyCapsule_GetPointer(capsule.get(), nullptr);
  if (pointer == nullptr) {
    checked(nullptr, std::string("capsule ") + name);
  }
  return reinterpret_cast<Pointer>(pointer);
}

}  // namespace velmora_road

#endif  // VELMORA_ROAD__PYTHON_GLUE_HPP_
