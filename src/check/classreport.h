// A class's traces checked at once, as data: each file's name, the learner's
// name and the check's result, in the order the files were given. The
// report page, the CSV and the JSON each word the same entries.
#ifndef SORTTRACE_CLASSREPORT_H
#define SORTTRACE_CLASSREPORT_H

#include <string>
#include <string_view>

#include "runcheck.h"

namespace sorttrace {

struct classentry {
    std::string file;     // the name the file was given by, as bytes
    std::string learner;  // from --names, or empty: the file's name stands for the learner
    checkresult result;
};

// The name that stands for the entry's learner: the one --names gave, else
// the file's name. The CSV's name column and the report's "name" are this.
inline std::string_view learnername(const classentry& entry) {
    return entry.learner.empty() ? std::string_view(entry.file) : std::string_view(entry.learner);
}

}  // namespace sorttrace

#endif
