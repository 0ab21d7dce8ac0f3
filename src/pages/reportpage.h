// The teacher's report on a class's traces: one self-contained page with a
// summary of the verdicts, the mistakes found by kind, and an entry per file
// that shows where its trace departs.
#ifndef SORTTRACE_REPORTPAGE_H
#define SORTTRACE_REPORTPAGE_H

#include <span>
#include <string>

#include "classreport.h"

namespace sorttrace {

// The whole page, under the lesson page's policy (nothing loaded; its one
// style and one script allowed by their hashes): a summary, the mistakes by
// kind as mistakesbykind counts them, a table of the files and an entry for
// each, ordered by mistake and then by file's name. The entry of the i-th
// file given (from 1) is #fi. Every name and every byte of a trace that the
// page shows is escaped; names stand as shownname writes them.
std::string reportpage(std::span<const classentry> entries);

}  // namespace sorttrace

#endif
