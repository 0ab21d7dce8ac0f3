/*
 * Builds one CSV record from a check result, worded by checkmessage, checknote and checkmistake.
 * Each text passes through csvfield, which cleans the characters, then guards against formulas,
 * then quotes; numbers are written directly, as digits need none of that. The fields have to keep
 * the order of csvheader.
 */
#include "classcsv.h"

#include <cstddef>

#include "checkwords.h"
#include "text.h"

namespace sorttrace {
namespace {

constexpr std::string_view replacement = "\uFFFD";

// The characters that make a spreadsheet read a cell as a formula, or that
// it may pass over before it does.
constexpr std::string_view formulastart = "=+-@\t\r";

// Zero stands for no position, so it gives an empty cell and not a 0.
std::string numberorempty(std::size_t value) {
    return value == 0 ? std::string() : std::to_string(value);
}

}  // namespace

std::string csvfield(std::string_view text) {
    std::string content;
    eachcharacter(text, [&content](const character& c) {
        const bool kept = c.code == '\t' || c.code == '\r' || c.code == '\n';
        content += !c.utf8 || (iscontrolcode(c.code) && !kept) ? replacement : c.bytes;
    });
    // Comes after the cleaning, so it sees the first character as it will be written, and before
    // the quoting, so the apostrophe ends up inside the quotes: =1,2 becomes "'=1,2".
    if (!content.empty() && formulastart.find(content.front()) != std::string_view::npos) {
        content.insert(0, 1, '\'');
    }
    if (content.find_first_of(",\"\r\n") == std::string::npos) {
        return content;
    }
    std::string quoted(1, '"');
    for (const char byte : content) {
        quoted += byte;
        if (byte == '"') {
            quoted += '"';
        }
    }
    quoted += '"';
    return quoted;
}

std::string verdictcsv(std::string_view file, std::string_view learner, const checkresult& result) {
    std::string record = csvfield(file);
    record.append(",")
        .append(csvfield(learner))
        .append(",")
        .append(std::to_string(static_cast<int>(result.outcome)))
        .append(",")
        .append(numberorempty(result.line))
        .append(",")
        .append(numberorempty(result.column))
        .append(",")
        .append(csvfield(checkmistake(result)))
        .append(",")
        .append(csvfield(checkmessage(result)))
        .append(",")
        .append(csvfield(checknote(result)))
        .append("\r\n");
    return record;
}

}  // namespace sorttrace
