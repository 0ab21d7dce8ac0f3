// sorttrace-style: writes the view page's stylesheet to the file named. The
// web build runs it under node and puts the text into the browser page's
// shell, whose Content-Security-Policy then allows it by the hash of its
// bytes: a style made at run time would need 'unsafe-inline'. The colours
// keep one owner, the swatch table in marks.h.
#include <cstdio>
#include <span>
#include <string>
#include <string_view>

#include "console.h"
#include "pagestyle.h"

const std::string_view sorttrace::programname = "sorttrace-style";

int main(int argc, char** argv) {
    const std::span<char*> arguments(argv, static_cast<std::size_t>(argc));
    if (arguments.size() != 2) {
        (void)std::fputs("usage: sorttrace-style FILE\n", stderr);
        return 2;
    }
    const std::string style = sorttrace::pagestyle();
    std::FILE* const out = std::fopen(arguments[1], "wb");
    if (out == nullptr) {
        std::perror(arguments[1]);
        return 1;
    }
    const bool written = std::fwrite(style.data(), 1, style.size(), out) == style.size();
    if (std::fclose(out) != 0 || !written) {
        std::perror(arguments[1]);
        return 1;
    }
    return 0;
}
