/*
 * Builds the answer key as an HTML section around an ordered list, in one form for the quick
 * sort's lesson and one for a simple sort's. The simple form makes an item of each row from the
 * questions asked about it. The quick sort's form walks a flat list of steps and nests the passes
 * under their split, so it needs a split's steps in the order predict, passes, result.
 */
#include "answerkey.h"

#include <cstddef>
#include <string_view>

#include "html.h"
#include "lessonwords.h"
#include "simplekey.h"
#include "simplekeywords.h"
#include "simplesortwords.h"

namespace sorttrace {
namespace {

std::string number(int value) {
    return std::to_string(value);
}

// The attribute takes q.given and the visible text q.answer: two separate fields that have to
// agree.
std::string answer(std::string_view asked, const question& q) {
    return tag("p", attribute("data-key", asked) + " " + attribute("data-answer", q.given), escape(q.answer));
}

}  // namespace

std::string simpleanswerkey(const simplelesson& taught) {
    std::string rows;
    for (std::size_t index = 0; index < taught.rows.size(); ++index) {
        const simplerow& row = taught.rows[index];
        std::string answers = tag("p", "", escape(simplerowheader(taught.sort, row)));
        for (const simplequestion& q : simplequestionsof(taught, index)) {
            answers += tag(
                "p", attribute("data-key", q.id) + " " + attribute("data-answer", simplegiven(q, q.answer)),
                escape(simpleanswer(q)));
        }
        // Numbered as the table's rows, the initial array 0.
        rows += tag("li", attribute("data-step", number(static_cast<int>(index) + 1)), answers);
    }
    std::erase(rows, '\n');
    return tag("section",
               attribute("class", "answerkey") + " " + attribute("aria-labelledby", "answerkey-title"),
               tag("h2", attribute("id", "answerkey-title"), escape(answerkeytitle)) +
                   tag("p", "", escape(simpleanswerkeyintro)) + tag("ol", "", rows));
}

// heading, prompt and passes hold one split at a time: a predict row sets them, pass rows add to
// them and the result row writes them out. With a predict at step 4, passes at 5 and 6 and a
// result at 7, the outer item is numbered 4 and its inner ones 5 and 6, then 7 if the result asks
// about the recursion.
std::string answerkey(const lesson& taught) {
    std::string splits;
    std::string passes;
    std::string heading;
    int prompt = 0;
    for (const lessonstep& s : taught.steps) {
        switch (s.row.kind) {
            case rowkind::predict:
                prompt = s.row.step;
                // Escaped here, so the result row puts heading in as it stands. A predict row must
                // have its predict set, and a pass row its pass, as neither is tested before use.
                heading = escape(s.name) + ": " + escape(s.predict->key);
                // Without this the passes of the split before would be listed again under this
                // one.
                passes.clear();
                break;
            case rowkind::pass:
                passes += tag("li", attribute("data-step", number(s.row.step)),
                              tag("p", "", escape(s.name)) + answer("left", s.pass->left) +
                                  answer("right", s.pass->right) + answer("exchange", s.pass->exchange));
                break;
            case rowkind::result:
                if (s.recursion) {
                    passes += tag("li", attribute("data-step", number(s.row.step)),
                                  tag("p", "", escape(s.name)) + answer(s.recursion->id, s.recursion->asked));
                }
                splits += tag("li", attribute("data-step", number(prompt)),
                              tag("p", "", heading) + tag("ul", "", passes));
                break;
            case rowkind::sorted:
                // The sorted row belongs to no split, so its question becomes an item of the outer
                // list.
                if (s.recursion) {
                    splits += tag("li", attribute("data-step", number(s.row.step)),
                                  tag("p", "", escape(s.name)) + answer(s.recursion->id, s.recursion->asked));
                }
                break;
            case rowkind::initial:
                break;
        }
    }
    // Line ends between its paragraphs are no part of its words.
    std::erase(splits, '\n');
    return tag("section",
               attribute("class", "answerkey") + " " + attribute("aria-labelledby", "answerkey-title"),
               tag("h2", attribute("id", "answerkey-title"), escape(answerkeytitle)) +
                   tag("p", "", escape(answerkeyintro)) + tag("ol", "", splits));
}

}  // namespace sorttrace
