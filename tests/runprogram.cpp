/*
 * Runs a program in a forked child with redirected standard streams, waits for it, and returns its
 * captured output with its exit status or fatal signal. Both public overloads go through one
 * function, which passes data by temporary files: unlike a full pipe, they don't block a child
 * nobody is reading from, so the parent can wait first and read afterwards. Folder, alarm and
 * stream changes happen after the fork, leaving the test process untouched.
 */
#include "runprogram.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <memory>

namespace sorttrace::testsupport {
namespace {

using file = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

file temporary() {
    return {std::tmpfile(), &std::fclose};
}

std::string contents(std::FILE* f) {
    // The child's writes moved the file offset it shares with this stream, so reading without a
    // rewind would start at the end.
    std::rewind(f);
    std::string text;
    // An int keeps EOF distinct from a 0xFF byte.
    for (int c = 0; (c = std::fgetc(f)) != EOF;) {
        text.push_back(static_cast<char>(c));
    }
    return text;
}

outcome runchild(const std::string& path, const std::vector<std::string>& arguments, outputto output,
                 const std::string& input, const char* inputpath, const surroundings& around) {
    const file in = temporary();
    const file out = temporary();
    const file err = temporary();
    if (!in || !out || !err) {
        ADD_FAILURE() << "no temporary files";
        return {};
    }
    // Every byte of the input, NUL bytes too.
    (void)std::fwrite(input.data(), 1, input.size(), in.get());
    (void)std::fflush(in.get());
    // The child inherits this offset and would otherwise see end of file at once.
    std::rewind(in.get());
    int pipeends[2] = {-1, -1};
    if (output == outputto::gonereader) {
        EXPECT_EQ(pipe(pipeends), 0);
        // Closed before the fork so that no process holds a read end, and the child's first write
        // raises SIGPIPE.
        close(pipeends[0]);
    }

    std::vector<char*> argv;
    argv.push_back(
        const_cast<char*>(path.c_str()));  // NOLINT(cppcoreguidelines-pro-type-const-cast): execv's signature
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));  // NOLINT(cppcoreguidelines-pro-type-const-cast)
    }
    argv.push_back(nullptr);

    (void)std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        (void)std::signal(SIGPIPE, SIG_DFL);
        if (!around.folder.empty() && chdir(around.folder.c_str()) != 0) {
            // _exit skips the exit handlers and stdio buffers copied from the test process.
            _exit(126);
        }
        (void)alarm(around.seconds);  // kept across execv
        dup2(inputpath != nullptr ? open(inputpath, O_RDONLY) : fileno(in.get()), 0);
        switch (output) {
            case outputto::file:
                dup2(fileno(out.get()), 1);
                break;
            case outputto::fulldevice:
                dup2(open("/dev/full", O_WRONLY), 1);
                break;
            case outputto::nowhere:
                // Writes to descriptor 1 now fail with EBADF, unless the program opens something
                // that takes the free number.
                close(1);
                break;
            case outputto::gonereader:
                dup2(pipeends[1], 1);
                break;
        }
        dup2(fileno(err.get()), 2);
        // Returns only on failure, which the caller sees as exit status 127. A relative path is
        // resolved after the chdir.
        execv(path.c_str(), argv.data());
        _exit(127);
    }
    if (pipeends[1] >= 0) {
        close(pipeends[1]);
    }
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    outcome result;
    if (WIFEXITED(status)) {
        result.exitstatus = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        // An expired alarm, if not handled, ends up here as SIGALRM.
        result.signal = WTERMSIG(status);
    }
    // Stays empty unless output was outputto::file.
    result.out = contents(out.get());
    result.err = contents(err.get());
    return result;
}

}  // namespace

outcome runprogram(const std::string& path, const std::vector<std::string>& arguments, outputto output,
                   const std::string& input, const char* inputpath) {
    return runchild(path, arguments, output, input, inputpath, {});
}

outcome runprogram(const std::string& path, const std::vector<std::string>& arguments,
                   const surroundings& around, const std::string& input) {
    return runchild(path, arguments, outputto::file, input, nullptr, around);
}

}  // namespace sorttrace::testsupport
