// The WebAssembly module of the browser page: the calls of webrun.h, and the
// name that would start a report of a refused write (the module writes only
// to the recorder that watches a run, which never refuses).
#include <string_view>

#include "console.h"

const std::string_view sorttrace::programname = "sorttrace.html";
