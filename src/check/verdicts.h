// The verdicts on many runs checked at once, one per file: a line of text
// for a person, or a JSON object on a line of its own for a program.
#ifndef SORTTRACE_VERDICTS_H
#define SORTTRACE_VERDICTS_H

#include <string>
#include <string_view>

#include "runcheck.h"

namespace sorttrace {

// A file name as a verdict line shows it: as it is, unless it is empty,
// starts with a double quote, or holds ": ", a control character (C0, DEL,
// C1), U+2028, U+2029, a bidirectional control (U+061C, U+200E, U+200F,
// U+202A to U+202E, U+2066 to U+2069) or a byte that is not UTF-8. Such a
// name stands in double quotes, with \" \\ \n \r \t, and \xHH for each byte
// of any other of those characters, so that a verdict is always one line
// that names its file unmistakably, and that a terminal shows in its order.
std::string shownname(std::string_view name);

// "NAME: exact" for a run that is the quick sort's own, "NAME: right; " and
// the note for one that is but for a field the trace leaves open; otherwise "NAME: "
// and the message, then " [MISTAKE]" when the note's mistake has a name, and
// on a line below "  note: " and the note when there is one. Every line ended.
std::string verdictlines(std::string_view name, const checkresult& result);

// The text as a JSON string, quotes included: \" \\ and the short escapes
// \b \f \n \r \t, \u00XX for the other control characters (C0, DEL, C1) and
// \u2028 and \u2029; other UTF-8 characters as they are and each byte that is
// not UTF-8 as U+FFFD, so that any bytes make valid JSON.
std::string jsonstring(std::string_view text);

// One JSON object and a line end, its keys in this order: "file", "status"
// (0, 1 or 2), "line" and "column" (numbers, or null where the message names
// none), "message", "note" and "mistake" (strings, or null where empty).
std::string verdictjson(std::string_view name, const checkresult& result);

// The same object with "name" and the learner's name after "file", and no
// line end, for a document that holds many.
std::string namedverdictjson(std::string_view file, std::string_view learner, const checkresult& result);

}  // namespace sorttrace

#endif
