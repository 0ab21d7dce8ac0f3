/*
 * Parses tab-separated lines into a list of names and an index from a file's name to its position
 * there, which learnerof looks up. Reading stops at the first fault and both containers are then
 * emptied, so a caller finds a full table or a fault, not a half-read one. Empty text gives an
 * empty table without a fault.
 */
#include "classnames.h"

#include <array>

#include "text.h"

namespace sorttrace {
namespace {

std::string atline(std::size_t line, std::string_view what) {
    return "line " + std::to_string(line) + " " + std::string(what);
}

}  // namespace

// The view points into names, so it lasts only as long as that entry does.
std::string_view classnames::learnerof(std::string_view file) const {
    const auto found = index.find(std::string(file));
    return found == index.end() ? std::string_view() : std::string_view(names[found->second].learner);
}

classnames readnames(std::string_view text) {
    classnames read;
    if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF")) {
        read.fault = "it is UTF-16 text: save it as UTF-8";
        return read;
    }
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    std::size_t number = 0;
    while (!text.empty()) {
        // Counted before empty lines are skipped, so the number in a fault is the line's true
        // place in the text.
        ++number;
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        if (line.empty()) {
            continue;
        }
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos) {
            read.fault = atline(number, "has no tab between the file's name and the learner's name");
        } else if (line.find('\t', tab + 1) != std::string_view::npos) {
            read.fault = atline(number,
                                "has more than one tab: one stands between the file's name and the "
                                "learner's name, which holds none");
        } else if (tab == 0) {
            read.fault = atline(number, "names no file before its tab");
        } else if (tab + 1 == line.size()) {
            read.fault = atline(number, "has no learner's name after its tab");
        } else if (const auto [place, added] = read.index.emplace(line.substr(0, tab), read.names.size());
                   !added) {
            std::array<char, 64> shown{};
            read.fault = atline(number, "names ") + std::string(visibletext(line.substr(0, tab), shown)) +
                         " again, as line " + std::to_string(read.names[place->second].line) + " does";
        }
        if (!read.fault.empty()) {
            read.names.clear();
            read.index.clear();
            return read;
        }
        read.names.push_back({std::string(line.substr(0, tab)), std::string(line.substr(tab + 1)), number});
    }
    return read;
}

}  // namespace sorttrace
