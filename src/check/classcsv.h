// A class's verdicts as CSV, for a gradebook or a spreadsheet: a header, then
// one record per file, as RFC 4180 has it.
#ifndef SORTTRACE_CLASSCSV_H
#define SORTTRACE_CLASSCSV_H

#include <string>
#include <string_view>

#include "runcheck.h"

namespace sorttrace {

// The header record, its line end included.
inline constexpr std::string_view csvheader = "file,name,status,line,column,mistake,message,note\r\n";

// One text field. Its characters as they are, but for a byte that is not
// UTF-8 and a control character other than tab, CR and LF (C0, DEL, C1),
// each written as U+FFFD, so that the CSV is UTF-8 and shows nothing a
// terminal would act on. A field that would start with = + - @, a tab or a
// CR starts with ' before it, so that a spreadsheet takes it as text and
// never as a formula. A field holding a comma, a double quote, CR or LF is
// put in double quotes, its own double quotes doubled.
std::string csvfield(std::string_view text);

// One record and its line end, CR LF: the file's name, the learner's name,
// the status (0, 1 or 2), the line and column the message names (empty where
// it names none), and the mistake's name, the message and the note (each
// empty where there is none).
std::string verdictcsv(std::string_view file, std::string_view learner, const checkresult& result);

}  // namespace sorttrace

#endif
