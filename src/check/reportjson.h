// A class's report as one JSON document, for a program: a summary of the
// class, then every file's verdict.
#ifndef SORTTRACE_REPORTJSON_H
#define SORTTRACE_REPORTJSON_H

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "classreport.h"

namespace sorttrace {

// A mistake the class shows and the entries that show it, in their order.
struct mistakekind {
    std::string name;  // a stable name, or alternatives the input cannot tell apart, joined by '|'
    std::vector<std::size_t> entries;
};

// The mistakes of the entries' notes, the most shown first, then by name.
// A note that tells two mistakes at once ('+') counts for each of them; one
// whose mistakes cannot be told apart ('|') is a kind of its own, since the
// file shows only one of them.
std::vector<mistakekind> mistakesbykind(std::span<const classentry> entries);

// The document and a line end:
//   {"summary": {"files": N, "exact": N, "departs": N, "notarun": N, "mistakes": [
//   {"mistake": NAME, "count": N, "files": [FILE, ...]},
//   ...]},
//   "files": [
//   {"file": FILE, "name": NAME, "status": ..., "mistake": ...},
//   ...]}
// exact counts status 0 (a right run too), departs 1 and notarun 2. The
// mistakes are mistakesbykind's; each file's object is the --check JSON
// object with "name", the learner's name or else the file's, after "file".
std::string reportjson(std::span<const classentry> entries);

}  // namespace sorttrace

#endif
