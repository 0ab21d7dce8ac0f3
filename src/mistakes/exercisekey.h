// The exercise on a pass, as data: the answers to its three questions (where
// the left scan stops, where the right scan stops or that it does not run,
// whether the two are exchanged) and, for each wrong answer that one mistake
// of the catalogue gives, that mistake. The answers are the run's own; the
// wrong ones come from the learner's program with one mistake switched on.
#ifndef SORTTRACE_EXERCISEKEY_H
#define SORTTRACE_EXERCISEKEY_H

#include <vector>

#include "learnersort.h"
#include "observedrun.h"

namespace sorttrace {

struct mistakenanswer {
    int answer = 0;  // the position the mistaken scan stops at (0: before the array)
    slip mistake{};
    int seenat = 0;  // where that scan first goes otherwise than the run's
};

struct passexercise {
    int leftstart = 0;  // where the left scan begins
    int leftstop = 0;
    int rightstart = 0;      // where the right scan would begin
    bool rightruns = false;  // false once the left scan has passed right
    int rightstop = 0;       // where it stops, when it runs
    bool exchanges = false;
    // One entry per wrong answer, the first mistake in the catalogue's order
    // that gives it.
    std::vector<mistakenanswer> leftmistakes;
    std::vector<mistakenanswer> rightmistakes;
};

// passnumber counts from 1: the first pass's left scan begins just after the
// pivot, or on it for a learner who starts there.
passexercise exercisefor(const splitstep& split, const passstep& pass, int passnumber);

}  // namespace sorttrace

#endif
