// Runs code with standard output sent to a temporary file and returns every
// byte it wrote there.
#ifndef SORTTRACE_TESTS_CAPTURE_H
#define SORTTRACE_TESTS_CAPTURE_H

#include <functional>
#include <string>

namespace sorttrace::testsupport {

// Captures what the action writes to descriptor 1. The end-of-run rule runs
// inside the capture, so every capture ends on a complete line and the next
// one starts at the beginning of a line.
std::string capturestdout(const std::function<void()>& action);

// The whole content of a file, byte for byte.
std::string readfile(const std::string& path);

}  // namespace sorttrace::testsupport

#endif
