#include "console.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "capture.h"

#ifdef _WIN32
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

#ifdef __linux__
#include <pthread.h>
#include <csignal>

#include <atomic>
#include <thread>
#endif

namespace sorttrace {
namespace {

using testsupport::capturestdout;

struct fieldcase {
    int value;
    int width;
    std::string expected;
    // GoogleTest finds this by argument-dependent lookup and uses it to describe a failing
    // parameter.
    friend void PrintTo(const fieldcase& c, std::ostream* os) { *os << c.value << " in width " << c.width; }
};

class IntegerField : public ::testing::TestWithParam<fieldcase> {};

TEST_P(IntegerField, IsRightAlignedAndNeverCut) {
    const fieldcase c = GetParam();
    // The end of the run closes the open line, hence the final line end.
    EXPECT_EQ(capturestdout([&] { integerfield(c.value, c.width); }), c.expected + "\n");
}

// Width is a minimum: 99999 fills five columns exactly, while 123456 in width 3 keeps all its
// digits. INT_MIN takes 11 characters with its sign, so width 11 holds it without padding.
INSTANTIATE_TEST_SUITE_P(Widths, IntegerField,
                         ::testing::Values(fieldcase{7, 11, "          7"}, fieldcase{250, 5, "  250"},
                                           fieldcase{0, 11, "          0"}, fieldcase{-42, 5, "  -42"},
                                           fieldcase{99999, 5, "99999"}, fieldcase{123456, 3, "123456"},
                                           fieldcase{5, 0, "5"}, fieldcase{INT_MIN, 11, "-2147483648"},
                                           fieldcase{INT_MAX, 5, "2147483647"},
                                           fieldcase{1, 64, std::string(63, ' ') + "1"}));

// With width 11, 7 gets ten spaces and 12 gets nine, so neighbouring fields need no separator.
TEST(IntegerField, DefaultWidthIsEleven) {
    EXPECT_EQ(capturestdout([] {
                  integerfield(7);
                  integerfield(12);
              }),
              "          7         12\n");
}

TEST(ConsoleLines, TextAndLineEndsComposeWholeLines) {
    const std::string text = capturestdout([] {
        textline(" testing quick sort ");  // spaces kept at both ends
        integerfield(3, 2);
        textline("abc");  // continues the open line, then ends it
        lineend();        // at the start of a line: an empty line
        lineend();
        integerfield(250, 5);
        lineend();  // the end of the run then adds nothing
    });
    // The pieces are the text with its line end, " 3" joined by "abc" and a line end, two empty
    // lines, then "  250" closed by the last lineend.
    EXPECT_EQ(text, " testing quick sort \n 3abc\n\n\n  250\n");
}

TEST(ConsoleLines, ATextLineContinuingAFieldLeavesTheLineEmpty) {
    // The end of the run, inside the capture, must add no second line end.
    EXPECT_EQ(capturestdout([] {
                  integerfield(14);
                  textline(" diagnostic output from split");
              }),
              "         14 diagnostic output from split\n");
}

TEST(ConsoleLines, EndOfRunWritesNothingAtTheStartOfALine) {
    EXPECT_EQ(capturestdout([] {}), "");
    // An empty text still ends its line, so exactly one line end appears and the end of the run
    // adds no second one.
    EXPECT_EQ(capturestdout([] { textline(""); }), "\n");
}

TEST(ConsoleLines, LongLinesAreNeverBroken) {
    const std::string longtext(3000, 'x');
    std::string fields;
    for (int i = 0; i < 300; ++i) {
        fields += "    9";
    }
    EXPECT_EQ(capturestdout([&] {
                  textline(longtext);
                  for (int i = 0; i < 300; ++i) {
                      integerfield(9, 5);
                  }
              }),
              longtext + "\n" + fields + "\n");
}

#ifdef __linux__

// Reads a packet pipe: each read returns exactly the bytes of one write.
std::vector<std::string> writesof(const std::function<void()>& action) {
    // O_DIRECT puts the pipe in packet mode, where a read does not merge neighbouring writes. A
    // write above PIPE_BUF, 4096 bytes on Linux, would be split into several packets, so actions
    // must keep each write below that.
    int ends[2] = {-1, -1};
    EXPECT_EQ(pipe2(ends, O_DIRECT), 0);
    const int saved = dup(1);
    dup2(ends[1], 1);
    // Descriptor 1 must be the only write end left, or the read loop below would never see the end
    // of the pipe.
    close(ends[1]);
    // Nothing reads until the action returns, so its whole output must fit in the pipe or it would
    // block forever.
    action();
    dup2(saved, 1);  // closes the last write end: the reader sees the end
    close(saved);
    std::vector<std::string> writes;
    char packet[4096];
    for (ssize_t n = 0; (n = read(ends[0], packet, sizeof packet)) > 0;) {
        writes.emplace_back(packet, static_cast<std::size_t>(n));
    }
    close(ends[0]);
    return writes;
}

// Seven calls give six writes: the text and its line end travel together, and the second endofrun
// finds the line already closed.
TEST(ConsoleWrites, EachOperationIsOneWrite) {
    const auto writes = writesof([] {
        textline(" diagnostic output from split");
        integerfield(7);
        integerfield(250, 5);
        lineend();
        integerfield(-3, 2);
        endofrun();
        endofrun();
    });
    EXPECT_THAT(writes, ::testing::ElementsAre(" diagnostic output from split\n", "          7", "  250",
                                               "\n", "-3", "\n"));
}

TEST(ConsoleWrites, InterruptedAndShortWritesAreContinued) {
    // A handler without SA_RESTART: each signal breaks off a blocked write,
    // which then returns a short count or fails with EINTR.
    struct sigaction interrupt {};
    struct sigaction previous {};
    // The handler has to exist although it does nothing: by default SIGUSR1 ends the process, and
    // an ignored signal would not interrupt a write.
    interrupt.sa_handler = [](int) {};
    sigemptyset(&interrupt.sa_mask);
    ASSERT_EQ(sigaction(SIGUSR1, &interrupt, &previous), 0);

    int ends[2] = {-1, -1};
    ASSERT_EQ(pipe(ends), 0);
    (void)fcntl(ends[1], F_SETPIPE_SZ, 4096);
    // One mebibyte is far more than the pipe holds, so the write must block and be resumed many
    // times.
    std::string text(1 << 20, ' ');
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A period of 26 does not divide the 1000-byte reads or the 4096-byte pipe, so losing or
        // repeating such a block shifts the letters after it.
        text[i] = static_cast<char>('a' + i % 26);
    }

    // Taken here because the signal must reach the thread that writes; inside the lambda it would
    // name the reader.
    const pthread_t writer = pthread_self();
    std::string received;
    // The reader must run before textline is called, since the writer would otherwise block on a
    // full pipe with nobody to drain it.
    std::thread reader([&] {
        char chunk[1000];
        for (ssize_t n = 0; (n = read(ends[0], chunk, sizeof chunk)) > 0;) {
            received.append(chunk, static_cast<std::size_t>(n));
            // Each read of at most 1000 bytes sends one signal, so the whole text brings at least
            // 1049 of them, though signals still pending may merge.
            pthread_kill(writer, SIGUSR1);
        }
    });
    const int saved = dup(1);
    dup2(ends[1], 1);
    close(ends[1]);
    textline(text);
    // Closes the last write end, without which the reader would not finish and join would hang.
    dup2(saved, 1);
    close(saved);
    // Only after the join may this thread look at received, which has no lock.
    reader.join();
    close(ends[0]);
    // Restored after the join, because a late signal from the reader would meet the previous
    // action and could end the process.
    sigaction(SIGUSR1, &previous, nullptr);

    EXPECT_EQ(received.size(), text.size() + 1);
    // Compared inside EXPECT_TRUE so that a failure does not print a megabyte of text.
    EXPECT_TRUE(received == text + "\n") << "bytes lost, repeated or reordered";
}

TEST(ConsoleRefusedWrite, FullDeviceStopsTheRunWithAReport) {
    EXPECT_EXIT(
        {
            dup2(open("/dev/full", O_WRONLY), 1);
            integerfield(7);
            (void)std::fputs("still running", stderr);
            std::exit(0);
        },
        ::testing::ExitedWithCode(1),
        ::testing::Eq("\nsorttrace-tests: output device error: No space left on device\n"));
}

#endif

// Refuses its second write and passes every other one to standard error,
// marked, so that one stream shows the order of both.
class refusesecondwrite final : public outputsink {
public:
    // Returns 0 on success or an errno value, which the report then turns into its message.
    int write(std::string_view bytes) override {
        // Refused writes count too, so the third call passes again.
        if (++writes_ == 2) {
            return ENOSPC;
        }
        const std::string marked = "[out:" + std::string(bytes) + "]";
        const bool written = std::fwrite(marked.data(), 1, marked.size(), stderr) == marked.size();
        return std::fflush(stderr) == 0 && written ? 0 : EIO;  // before the report's own write
    }

private:
    int writes_ = 0;
};

// Keeps every operation's bytes, one string per write.
class keepingsink final : public outputsink {
public:
    int write(std::string_view bytes) override {
        // Copies the bytes, since the view need not outlive the call.
        writes.emplace_back(bytes);
        return 0;
    }
    std::vector<std::string> writes;
};

TEST(ScopedOutput, SendsTheScopesBytesToItsSinkAndGivesBackTheOpenLine) {
    // Both sinks are declared before the scopes that refer to them, so they outlive them.
    keepingsink outer;
    keepingsink inner;
    {
        const scopedoutput first(outer);
        integerfield(7);  // the outer line now holds text
        {
            const scopedoutput second(inner);
            endofrun();  // a fresh line: nothing to end
            integerfield(8, 2);
            endofrun();
        }
        // Writes a line end only if leaving the inner scope brought back the outer open line; had
        // the inner closed state stayed, outer would hold just the field.
        endofrun();  // the outer line still holds its 7
    }
    EXPECT_EQ(outer.writes, (std::vector<std::string>{"          7", "\n"}));
    EXPECT_EQ(inner.writes, (std::vector<std::string>{" 8", "\n"}));
}

// The first field is write 1 and passes, the second is write 2 and gets ENOSPC, and the line end
// for the open line is write 3 and passes. The marked line end therefore stands before the report
// on standard error.
TEST(ConsoleRefusedWrite, EndOfRunIsStillTriedBeforeTheReport) {
    EXPECT_EXIT(
        {
            refusesecondwrite output;
            const scopedoutput refusing(output);
            integerfield(7);
            integerfield(8);  // refused: the run stops here
            (void)std::fputs("still running", stderr);
            std::exit(0);
        },
        ::testing::ExitedWithCode(1),
        ::testing::Eq(
            "[out:          7][out:\n]\nsorttrace-tests: output device error: No space left on device\n"));
}

// With descriptor 1 closed the very first write fails, so the report is all that appears.
TEST(ConsoleRefusedWrite, ClosedOutputStopsTheRunWithAReport) {
    EXPECT_EXIT(
        {
            close(1);
            textline("lost");
            (void)std::fputs("still running", stderr);
            std::exit(0);
        },
        ::testing::ExitedWithCode(1),
        ::testing::Eq("\nsorttrace-tests: output device error: Bad file descriptor\n"));
}

}  // namespace
}  // namespace sorttrace
