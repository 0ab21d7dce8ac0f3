// The quick sort test watched as it runs: every byte it writes, which place
// of the trace each stretch of bytes is, and the array at every pass and
// every partition result.
#ifndef SORTTRACE_OBSERVEDRUN_H
#define SORTTRACE_OBSERVEDRUN_H

#include <cstddef>
#include <string>
#include <vector>

#include "sorting.h"

namespace sorttrace {

// One partition pass: its five trace numbers and the array as the trace is written.
struct passstep {
    int leftstart = 0;  // where the left scan began: first+1, or one past the last exchange
    int left = 0;
    int aleft = 0;  // 0 when left has run past the range
    int right = 0;
    int aright = 0;
    int pivot = 0;
    int rightstop = 0;       // where the right scan then stops
    bool exchanges = false;  // whether the pass then exchanges left and rightstop
    elementarray state;
};

// One split call over first..last and the partition result that follows it.
struct splitstep {
    int first = 0;
    int last = 0;
    int pivot = 0;
    std::vector<passstep> passes;
    int splitIndex = 0;
    elementarray result;  // after the pivot's final exchange
    // Positions in their final place before this split began, and after its
    // result (its pivot and the parts of one position it makes); index 0 unused.
    std::vector<bool> settledbefore;
    std::vector<bool> settledafter;
};

// A stretch of the run's text and what it is, in words.
struct place {
    std::size_t offset = 0;
    std::size_t length = 0;
    std::string what;     // "the left field of pass 2 of split of 1..15"
    bool number = false;  // an integer field, as opposed to fixed text
};

struct observedrun {
    elementarray initial;
    std::string text;           // every byte the run writes, its final line end included
    std::vector<place> places;  // in order, covering the whole text
    std::vector<splitstep> splits;
    elementarray sorted;
};

// Runs the project's own quick sort test on the array with its output
// handed to a recorder instead of standard output.
observedrun observe(const elementarray& initial);

}  // namespace sorttrace

#endif
