#ifndef DLOPEN_COUNT_HPP_
#define DLOPEN_COUNT_HPP_

// A binary linking this library interposes dlopen and counts its calls, so that tests
// can tell a library that is opened from one that is found already open.

// Calls of dlopen so far with exactly this file name.
int dlopen_calls(const char * file_name);

// Calls of dlopen so far, whatever the file name.
int dlopen_calls();

#endif  // DLOPEN_COUNT_HPP_
