/*
 * Runs the learner's sort with no slips, then with one or two switched on, and looks for the run
 * whose tokens follow a departing trace the longest. The place where the input leaves the right
 * run sets how far a model must agree before it counts. The mistakes of the winning model are then
 * turned into their stable names.
 */
#include "catalogue.h"

#include <algorithm>
#include <vector>

#include "tracetokens.h"

namespace sorttrace {

std::string_view mistakeid(slip mistake) {
    return catalogue.at(static_cast<std::size_t>(mistake)).id;
}

namespace {

std::vector<tracetoken> numbersonly(std::vector<tracetoken> tokens) {
    std::erase_if(tokens, [](const tracetoken& token) { return token.what != tracetoken::kind::number; });
    return tokens;
}

// How many tokens of the input the model writes, from the start.
std::size_t agreement(const std::vector<tracetoken>& input, const std::vector<tracetoken>& model) {
    const std::size_t common = std::min(input.size(), model.size());
    std::size_t i = 0;
    while (i < common && model[i].matches(input[i])) {
        ++i;
    }
    return i;
}

// The end of the split that holds token at: just past the two numbers of
// its partition result, or the input's end.
std::size_t endofsplit(const std::vector<tracetoken>& input, std::size_t at) {
    // Looking starts two tokens back, because at may be one of the two numbers that follow a
    // result token. With a result at 8 and at = 10, the loop starts at 8 and returns 11.
    for (std::size_t i = at >= 2 ? at - 2 : 0; i < input.size(); ++i) {
        if (input[i].what == tracetoken::kind::result) {
            return std::min(i + 3, input.size());
        }
    }
    return input.size();
}

}  // namespace

std::optional<explanation> explaindeparture(std::string_view input, const elementarray& initial) {
    std::vector<tracetoken> read = readtracetokens(input, tokenlimit);
    const bool headings = hasheadings(read);
    const auto comparable = [headings](learnerrun run) {
        // An input without headings is compared with models stripped of theirs; otherwise the
        // first heading would end the agreement.
        if (!headings) {
            run.tokens = numbersonly(std::move(run.tokens));
        }
        return run;
    };
    const std::size_t limit = read.size() + 1;
    const learnerrun right = comparable(learnersort(initial, slipset{}, tokenlimit));
    const std::size_t departs = agreement(read, right.tokens);
    if (departs == read.size() && departs == right.tokens.size()) {
        return std::nullopt;
    }
    const std::size_t needed = endofsplit(read, departs);

    std::optional<explanation> best;
    const auto consider = [&](slipset mistakes) {
        learnerrun model = comparable(learnersort(initial, mistakes, limit));
        const std::size_t agrees = agreement(read, model.tokens);
        // A tie keeps the model found first, so a single mistake wins over a pair. An input that
        // merely stops early is not explained: departs is then its whole length, and no model can
        // agree further.
        if (agrees < needed || agrees <= departs || (best && agrees <= best->agrees)) {
            return;
        }
        const std::size_t offset = departs < read.size() ? read[departs].offset : input.size();
        best = explanation{mistakes, std::move(model), departs, offset, agrees};
    };
    for (std::size_t one = 0; one < slipcount; ++one) {
        consider(slipset{}.set(one));
    }
    // A pair is kept only where it agrees longer than every single mistake.
    for (std::size_t one = 0; one < slipcount; ++one) {
        for (std::size_t two = one + 1; two < slipcount; ++two) {
            consider(slipset{}.set(one).set(two));
        }
    }
    return best;
}

std::string explanationid(const explanation& found) {
    std::string id;
    for (const catalogueentry& entry : catalogue) {
        if (found.mistakes[static_cast<std::size_t>(entry.mistake)]) {
            id += id.empty() ? "" : "+";
            id += entry.id;
        }
    }
    return id;
}

}  // namespace sorttrace
