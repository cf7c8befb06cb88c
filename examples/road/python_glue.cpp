/*
 * Starts and stops an embedded Python interpreter and turns failures of the Python C API into C++
 * exceptions. The other helpers need a live Interpreter, and each PyRef must be released before it
 * is destroyed, because dropping a reference uses the interpreter.
 */
#include "python_glue.hpp"

#include <stdexcept>

namespace velmora_road
{

// Takes over the reference in `result`, so a borrowed one must not be passed. PyErr_Print also
// clears the exception, which leaves Python usable after the throw.
PyRef checked(PyObject * result, const std::string & what)
{
  if (result == nullptr) {
    PyErr_Print();
    throw std::runtime_error("python: " + what + " failed");
  }
  return PyRef(result);
}

namespace
{

void prepend_to_path(const std::string & dir)
{
  PyRef entry = checked(PyUnicode_DecodeFSDefault(dir.c_str()), "the package path");
  PyObject * path = PySys_GetObject("path");  // borrowed
  if (path == nullptr || PyList_Insert(path, 0, entry.get()) != 0) {
    checked(nullptr, "sys.path.insert(0, " + dir + ")");
  }
}

}  // namespace

Interpreter::Interpreter(const std::string & package_dir)
{
  PyConfig config;
  PyConfig_InitIsolatedConfig(&config);
  const PyStatus status = Py_InitializeFromConfig(&config);
  PyConfig_Clear(&config);
  if (PyStatus_Exception(status)) {
    throw std::runtime_error(
      std::string("python: ") + (status.err_msg ? status.err_msg : "no interpreter"));
  }
  // The destructor does not run for a constructor that throws, so the interpreter is finalized
  // here.
  try {
    prepend_to_path(package_dir);
  } catch (...) {
    Py_FinalizeEx();
    throw;
  }
}

Interpreter::~Interpreter()
{
  Py_FinalizeEx();
}

PyRef import(const char * module)
{
  return checked(PyImport_ImportModule(module), std::string("import ") + module);
}

PyRef attribute(PyObject * object, const char * name)
{
  return checked(PyObject_GetAttrString(object, name), std::string("attribute ") + name);
}

std::string repr(PyObject * object)
{
  PyRef text = checked(PyObject_Repr(object), "repr");
  // The buffer belongs to `text`; the return copies it into a std::string before `text` is
  // released.
  const char * utf8 = PyUnicode_AsUTF8(text.get());
  if (utf8 == nullptr) {
    checked(nullptr, "repr as UTF-8");
  }
  return utf8;
}

}  // namespace velmora_road
