#include "exercisekey.h"

#include <algorithm>

#include "mistakes.h"

namespace sorttrace {
namespace {

void keep(std::vector<mistakenanswer>& found, int right, mistakenanswer wrong) {
    const bool given = std::any_of(found.begin(), found.end(),
                                   [&](const mistakenanswer& m) { return m.answer == wrong.answer; });
    if (wrong.answer != right && !given) {
        found.push_back(wrong);
    }
}

}  // namespace

passexercise exercisefor(const splitstep& split, const passstep& pass, int passnumber) {
    passexercise key;
    key.leftstart = pass.leftstart;
    key.leftstop = pass.left;
    key.rightstart = pass.right;
    key.rightruns = pass.left <= pass.right;
    key.rightstop = pass.rightstop;
    key.exchanges = pass.exchanges;
    for (const mistake& entry : registry) {
        // Only a mistake of a scan gives a scan's wrong answer, with words for it.
        if (entry.family != mistakefamily::sort) {
            continue;
        }
        const slipset mistake = slips({entry.model});
        if (entry.scan == scanside::left) {
            // A learner who starts the left scan elsewhere shows it in the first pass.
            const int start = passnumber == 1 ? firstleftstart(split.first, mistake) : pass.leftstart;
            const scanresult left = leftscan(pass.state, start, pass.right, split.pivot, mistake);
            if (start != pass.leftstart) {
                keep(key.leftmistakes, key.leftstop, {left.stop, entry.model, start});
            } else if (left.seenat != 0) {
                keep(key.leftmistakes, key.leftstop, {left.stop, entry.model, left.seenat});
            }
        }
        if (entry.scan == scanside::right) {
            // The right scan goes on from where the run's left scan stopped.
            const scanresult right = rightscan(pass.state, pass.left, pass.right, split.pivot, mistake);
            if (right.seenat != 0) {
                keep(key.rightmistakes, key.rightruns ? key.rightstop : -1,
                     {right.stop, entry.model, right.seenat});
            } else if (!key.rightruns && entry.model == slip::rightscanunbounded &&
                       right.stop != pass.right) {
                // The scans have crossed, and a scan without its bound runs all the same;
                // one that stops where right stands has not run, which is right.
                keep(key.rightmistakes, -1, {right.stop, entry.model, pass.right});
            }
        }
    }
    return key;
}

}  // namespace sorttrace
