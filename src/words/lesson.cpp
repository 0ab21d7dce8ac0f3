/*
 * Builds the lesson in one walk over the run's rows, giving each step its words and, by the row's
 * kind, a pass's exercise, a split's prediction or a question on the recursion. The key functions
 * say which answers are right and which wrong ones a mistake gives; the functions of lessonwords
 * put them in words, and the helpers here join the two.
 */
#include "lesson.h"

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "lessonwords.h"
#include "mistakes.h"
#include "mistakewords.h"
#include "recursionkey.h"

namespace sorttrace {
namespace {

std::vector<mistakenline> mistakenlines(const std::vector<mistakenanswer>& wrongs, const passstep& pass) {
    std::vector<mistakenline> lines;
    lines.reserve(wrongs.size());
    for (const mistakenanswer& wrong : wrongs) {
        lines.push_back({std::to_string(wrong.answer), mistakeof(wrong.mistake).id, answernote(wrong, pass)});
    }
    return lines;
}

passlesson passof(const lessonrow& r) {
    passlesson p;
    for (const substep& step : substeps(*r.pass)) {
        const bool compares = step.kind == substepkind::leftpasses || step.kind == substepkind::leftstops ||
                              step.kind == substepkind::rightpasses || step.kind == substepkind::rightstops;
        p.substeps.push_back(
            {step.outlinepart, step.position, compares, substepwords(*r.split, *r.pass, step)});
    }
    // The key has to be made before the questions: their right answers and their mistaken ones are
    // read from it.
    p.key = exercisefor(*r.split, *r.pass, r.passnumber);
    p.left = {leftquestion(r), std::to_string(p.key.leftstop), leftanswer(r),
              mistakenlines(p.key.leftmistakes, *r.pass), 0};
    p.right = {rightquestion(r), p.key.rightruns ? std::to_string(p.key.rightstop) : "none", rightanswer(r),
               mistakenlines(p.key.rightmistakes, *r.pass), 0};
    // With left at 6 and right at 5 the right scan does not run: the answer is "none", and 5 is
    // accepted beside it.
    if (!p.key.rightruns) {
        p.right.alsoright = r.pass->right;
    }
    p.exchange = {exchangequestion(r), p.key.exchanges ? "yes" : "no", exchangeanswer(r), {}, 0};
    return p;
}

// After the result of run.splits[index], where more than one range could be
// split next.
std::optional<recursionquestion> nextsplitof(const observedrun& run, std::size_t index) {
    const std::optional<nextsplitkey> key = nextsplitfor(run, index);
    if (!key) {
        return std::nullopt;
    }
    const splitstep& split = run.splits[index];
    // Reading index + 1 rests on the key: nextsplitfor must give one only where a later split
    // exists.
    const splitstep& next = run.splits[index + 1];
    recursionquestion made{"next", {}, {}};
    made.asked.asked = nextsplitquestion(split);
    made.asked.given = rangewords(next.first, next.last);
    made.asked.answer = nextsplitanswer(split, next);
    for (std::size_t at = 0; at < key->choices.size(); ++at) {
        const rangechoice& choice = key->choices[at];
        const std::string range = rangewords(choice.first, choice.last);
        // Labels count from 1, so the first range offered answers to the digit 1.
        made.choices.emplace_back(range, rangechoicelabel(at + 1, choice.first, choice.last));
        // A choice without a mistake is not listed as wrong. A range such as 7..7 is explained as
        // too short to split, a longer one as the right part chosen too early.
        if (choice.mistaken != nullptr) {
            made.asked.mistaken.push_back(
                {range, choice.mistaken->id,
                 choice.first == choice.last ? oneelementwords(choice.first) : rightpartwords(split)});
        }
    }
    return made;
}

recursionquestion depthof(const observedrun& run) {
    const depthkey key = depthfor(run);
    std::vector<const splitstep*> chain;
    for (const std::size_t index : key.chain) {
        chain.push_back(&run.splits[index]);
    }
    recursionquestion made{"depth", {}, {}};
    made.asked.asked = std::string(depthquestion);
    made.asked.given = std::to_string(key.depth);
    made.asked.answer = depthanswer(key.depth, chain);
    // Where every split nests in the one before, both counts agree and counting splits gives the
    // right answer, so it must not be listed as a mistake. With 5 splits and depth 3, "5" is
    // listed.
    if (key.splits != key.depth) {
        made.asked.mistaken.push_back(
            {std::to_string(key.splits), "depth-counted-splits", countedsplitswords(key.splits)});
    }
    return made;
}

prediction predictionof(const splitstep& split) {
    return {predictquestion(split), predictanswer(split), predictkey(split)};
}

}  // namespace

lesson makelesson(const observedrun& run) {
    lesson made;
    made.title = pagetitle(run);
    for (const lessonrow& r : lessonrows(run)) {
        lessonstep step;
        step.header = rowheader(r);
        step.name = stepname(r);
        step.numbers = rownumbers(r);
        step.sentence = rowsentence(r);
        if (r.kind == rowkind::pass) {
            step.pass = passof(r);
        }
        if (r.kind == rowkind::predict) {
            step.predict = predictionof(*r.split);
            step.splitheading = splitheading(*r.split);
        }
        if (r.kind == rowkind::result) {
            // The split's index is its distance from the start of run.splits, so the row must
            // point into that very vector, not at a copy of the split.
            step.recursion = nextsplitof(run, static_cast<std::size_t>(r.split - run.splits.data()));
        }
        // A run without splits has no chain to show, so its sorted row asks nothing.
        if (r.kind == rowkind::sorted && !run.splits.empty()) {
            step.recursion = depthof(run);
        }
        step.row = r;
        made.steps.push_back(std::move(step));
    }
    return made;
}

}  // namespace sorttrace
