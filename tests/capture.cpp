/*
 * Points descriptor 1 at a temporary file while an action runs, then restores the saved descriptor
 * and reads the file back from its start. Flushing first keeps earlier buffered output out of the
 * capture. A second helper reads a named file whole.
 */
#include "capture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>

#include "console.h"

#ifdef _WIN32
#include <io.h>
#define dup _dup
#define dup2 _dup2
#define close _close
#define fileno _fileno
#else
#include <unistd.h>
#endif

namespace sorttrace::testsupport {

std::string capturestdout(const std::function<void()>& action) {
    const std::unique_ptr<std::FILE, decltype(&std::fclose)> file(std::tmpfile(), &std::fclose);
    if (!file) {
        ADD_FAILURE() << "no temporary file";
        return {};
    }
    (void)std::fflush(stdout);
    const int saved = dup(1);
    dup2(fileno(file.get()), 1);
    action();
    endofrun();
    dup2(saved, 1);
    close(saved);

    std::rewind(file.get());
    std::string written;
    // An int, so that EOF stays distinct from a byte of value 255.
    int c = 0;
    while ((c = std::fgetc(file.get())) != EOF) {
        written.push_back(static_cast<char>(c));
    }
    return written;
}

std::string readfile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in.good()) << "cannot read " << path;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace sorttrace::testsupport
