// The learners' names of a class, read from a names file: one line per file,
// the file's name as it is given on the command line, a tab, and the
// learner's name.
#ifndef SORTTRACE_CLASSNAMES_H
#define SORTTRACE_CLASSNAMES_H

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace sorttrace {

struct namedfile {
    std::string file;     // as bytes, matched byte for byte with a file given
    std::string learner;  // as bytes, never empty
    std::size_t line = 0;
};

struct classnames {
    std::vector<namedfile> names;                        // in the order of their lines
    std::unordered_map<std::string, std::size_t> index;  // a file's name -> its place in names
    // Why the text is refused, one line without a line end, for a person
    // ("line 3 has no tab ..."); empty when it is read.
    std::string fault;

    // The learner's name of the file, or empty when no line names it.
    [[nodiscard]] std::string_view learnerof(std::string_view file) const;
};

// Reads a names file's text. Lines end in LF, CR LF taken as LF, the last
// one ended or not; empty lines are passed over, and a UTF-8 byte-order mark
// at the start is left out. The first tab of a line ends the file's name and
// the rest is the learner's name. Refused, with the first fault's line: a
// line with no tab or with more than one (a table of more columns), one with
// nothing before its tab or nothing after it, a file named on a line before,
// and UTF-16 text (by its byte-order mark), which a spreadsheet's "Unicode
// text" writes.
classnames readnames(std::string_view text);

}  // namespace sorttrace

#endif
