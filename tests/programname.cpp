#include "console.h"

// The tests' own name in refused-write reports.
const std::string_view sorttrace::programname = "sorttrace-tests";
