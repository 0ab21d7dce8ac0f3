#include "lesson.h"

#include <utility>

#include "lessonwords.h"
#include "mistakes.h"
#include "mistakewords.h"

namespace sorttrace {
namespace {

std::vector<mistakenline> mistakenlines(const std::vector<mistakenanswer>& wrongs, const passstep& pass) {
    std::vector<mistakenline> lines;
    lines.reserve(wrongs.size());
    for (const mistakenanswer& wrong : wrongs) {
        lines.push_back({wrong.answer, mistakeof(wrong.mistake).id, answernote(wrong, pass)});
    }
    return lines;
}

passlesson passof(const lessonrow& r) {
    passlesson p;
    for (const substep& step : substeps(*r.pass)) {
        const bool compares = step.kind == substepkind::leftpasses || step.kind == substepkind::leftstops ||
                              step.kind == substepkind::rightpasses || step.kind == substepkind::rightstops;
        p.substeps.push_back(
            {step.outlinepart, step.position, substepsentence(*r.split, *r.pass, step), compares});
    }
    p.key = exercisefor(*r.split, *r.pass, r.passnumber);
    p.left = {leftquestion(r), std::to_string(p.key.leftstop), leftanswer(r),
              mistakenlines(p.key.leftmistakes, *r.pass), 0};
    p.right = {rightquestion(r), p.key.rightruns ? std::to_string(p.key.rightstop) : "none", rightanswer(r),
               mistakenlines(p.key.rightmistakes, *r.pass), 0};
    if (!p.key.rightruns) {
        p.right.alsoright = r.pass->right;
    }
    p.exchange = {exchangequestion(r), p.key.exchanges ? "yes" : "no", exchangeanswer(r), {}, 0};
    return p;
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
        step.row = r;
        made.steps.push_back(std::move(step));
    }
    return made;
}

}  // namespace sorttrace
