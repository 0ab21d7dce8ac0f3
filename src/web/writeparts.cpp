// sorttrace-shellparts: writes the parts of the browser page's shell that
// the C++ makes: the pages' stylesheet (the simple sorts', which serves the
// quick sort's page too) to the first file named, and the
// step script's data and the glue's sentences (pagedata.h) to the second.
// The web build runs it under node and puts both into the shell, whose
// Content-Security-Policy then allows the style by the hash of its bytes: a
// style made at run time would need 'unsafe-inline'. The colours keep one
// owner, the swatch table in marks.h, and the words theirs, pagewords.h.
#include <cstdio>
#include <span>
#include <string>
#include <string_view>

#include "console.h"
#include "pagedata.h"
#include "pagestyle.h"

const std::string_view sorttrace::programname = "sorttrace-shellparts";

namespace {

bool write(const char* name, const std::string& text) {
    std::FILE* const out = std::fopen(name, "wb");
    if (out == nullptr) {
        std::perror(name);
        return false;
    }
    const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    if (std::fclose(out) != 0 || !written) {
        std::perror(name);
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const std::span<char*> arguments(argv, static_cast<std::size_t>(argc));
    if (arguments.size() != 3) {
        (void)std::fputs("usage: sorttrace-shellparts STYLEFILE DATAFILE\n", stderr);
        return 2;
    }
    const bool written =
        write(arguments[1], sorttrace::simplepagestyle()) &&
        write(arguments[2], sorttrace::pagedata() + sorttrace::comparisondata() + sorttrace::webpagedata());
    return written ? 0 : 1;
}
