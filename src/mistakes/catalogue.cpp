#include "catalogue.h"

#include <algorithm>
#include <array>
#include <vector>

#include "mistakes.h"
#include "tracetokens.h"

namespace sorttrace {

namespace {

// How many tokens of the input the model writes, from the start.
std::size_t agreement(const std::vector<tracetoken>& input, const std::vector<tracetoken>& model) {
    const std::size_t common = std::min(input.size(), model.size());
    std::size_t i = 0;
    while (i < common && model[i].matches(input[i])) {
        ++i;
    }
    return i;
}

// How many of the model's first count tokens are numbers it cannot know.
std::size_t guesses(const std::vector<tracetoken>& model, std::size_t count) {
    return static_cast<std::size_t>(std::count_if(model.begin(),
                                                  model.begin() + static_cast<std::ptrdiff_t>(count),
                                                  [](const tracetoken& token) { return token.unknown; }));
}

// Where two traces first differ, numbers compared as written (one the
// program cannot know differs from any): the shorter's size if one is the
// start of the other.
std::size_t firstdeparture(const std::vector<tracetoken>& one, const std::vector<tracetoken>& two) {
    const std::size_t common = std::min(one.size(), two.size());
    std::size_t i = 0;
    while (i < common && one[i].what == two[i].what && one[i].value == two[i].value &&
           one[i].unknown == two[i].unknown) {
        ++i;
    }
    return i;
}

// The mistakes that change only how a number is written, never the array.
const slipset writtenonly =
    slips({slip::pivotpositionwritten, slip::splitindexfromzero, slip::rightwrittenfromzero});

// The ways of writing the program that the run cannot tell apart, seen only
// beside a mistake.
const slipset variants = slips({slip::meetends, slip::rightboundfirst});

// A pass's line: its start and its five numbers.
constexpr std::size_t nextpasstokens = 6;
// A partition result: its start and its two numbers.
constexpr std::size_t resulttokens = 3;

// The end of the split that holds token at: just past the two numbers of
// its partition result, or the input's end.
std::size_t endofsplit(const std::vector<tracetoken>& input, std::size_t at) {
    for (std::size_t i = at >= 2 ? at - 2 : 0; i < input.size(); ++i) {
        if (input[i].what == tracetoken::kind::result) {
            return std::min(i + 3, input.size());
        }
    }
    return input.size();
}

// The same for a run's tokens counted as numbers only: just past the two
// numbers of the first partition result that ends after number at.
std::size_t endofsplitinnumbers(const std::vector<tracetoken>& run, std::size_t at) {
    std::size_t numbers = 0;
    for (const tracetoken& token : run) {
        if (token.what == tracetoken::kind::result && numbers + 2 > at) {
            return numbers + 2;
        }
        numbers += token.what == tracetoken::kind::number ? 1 : 0;
    }
    return numbers;
}

// Just past the line of a model's trace that holds its token at, counting
// its numbers alone where `numbers`: a pass's five numbers, a result's two,
// or an array's 15. The trace's size where it stops before that.
std::size_t endofline(const std::vector<tracetoken>& model, std::size_t at, bool numbers) {
    std::size_t counted = 0;               // tokens counted before this one
    std::size_t end = elementarray::size;  // the initial array's line
    for (const tracetoken& token : model) {
        const bool number = token.what == tracetoken::kind::number;
        if (token.what == tracetoken::kind::pass) {
            end = counted + nextpasstokens - (numbers ? 1 : 0);
        } else if (token.what == tracetoken::kind::result) {
            end = counted + resulttokens - (numbers ? 1 : 0);
        } else if (counted >= end) {
            end = counted + elementarray::size;  // the sorted array, after the last result's two
        }
        if (counted == at && (number || !numbers)) {
            return end;
        }
        counted += number || !numbers ? 1 : 0;
    }
    return counted;
}

// Whether a line is written as a trace's lines are: whole numbers between
// blanks, then perhaps words without a digit (the heading that goes on from
// a result's numbers). A line of other words that holds a number, a message
// or markup, is not.
bool tracelike(std::string_view line) {
    std::size_t i = 0;
    for (;;) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) {
            ++i;
        }
        const std::size_t start = i;
        i += i < line.size() && line[i] == '-' ? std::size_t{1} : std::size_t{0};
        const std::size_t digits = i;
        while (i < line.size() && line[i] >= '0' && line[i] <= '9') {
            ++i;
        }
        const bool ended = i == line.size() || line[i] == ' ' || line[i] == '\t' || line[i] == '\r';
        if (i == digits || !ended) {
            return line.find_first_of("0123456789", start) == std::string_view::npos;
        }
    }
}

// Whether every token of the input from token `from` on stands on a line
// written as a trace's: an input that then ends is a run cut short.
bool tracelinesfrom(std::string_view input, const std::vector<tracetoken>& read, std::size_t from) {
    std::size_t checked = 0;  // where the lines checked end
    for (std::size_t i = from; i < read.size(); ++i) {
        if (read[i].offset < checked) {
            continue;
        }
        const std::size_t start = input.rfind('\n', read[i].offset);
        const std::size_t begin = start == std::string_view::npos ? 0 : start + 1;
        checked = std::min(input.find('\n', read[i].offset), input.size());
        if (!tracelike(input.substr(begin, checked - begin))) {
            return false;
        }
    }
    return true;
}

// The values of the last array a trace writes, in order: the 15 numbers
// after its last partition result's two, or none where it does not end so.
std::vector<int> finalarray(const std::vector<tracetoken>& tokens) {
    const auto last = std::find_if(tokens.rbegin(), tokens.rend(), [](const tracetoken& token) {
        return token.what == tracetoken::kind::result;
    });
    if (last == tokens.rend() || std::distance(tokens.rbegin(), last) != 2 + elementarray::size) {
        return {};
    }
    std::vector<int> values;
    for (auto token = tokens.end() - elementarray::size; token != tokens.end(); ++token) {
        values.push_back(token->value);
    }
    std::sort(values.begin(), values.end());
    return values;
}

// Whether a model could be the input's program beyond the split where the
// input departs, which alone does not show it: the model writes a pass or a
// result wherever the input does, through the input's end, and, where the
// input ends with its last array, it ends there too, with the same values
// (a pivot lost to an exchange can look like one never exchanged, a part
// never sorted like one sorted later). A model that comes to hold what cannot
// be known is held to this only as far as it goes.
bool consistent(const std::vector<tracetoken>& input, const std::vector<int>& inputfinal,
                const learnerrun& model) {
    const std::size_t common = std::min(input.size(), model.tokens.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (input[i].what != model.tokens[i].what) {
            return false;
        }
    }
    if (model.unknowable || inputfinal.empty()) {
        return true;
    }
    return !model.cut && model.tokens.size() == input.size() && finalarray(model.tokens) == inputfinal;
}

}  // namespace

std::optional<explanation> explaindeparture(std::string_view input, const elementarray& initial) {
    const std::vector<tracetoken> read = readtracetokens(input, tokenlimit);
    const bool headings = hasheadings(read);
    // Without headings the input's numbers are compared with the models'
    // numbers alone, and its splits are known only from each model's.
    const std::size_t limit = headings ? read.size() + 1 : std::min(2 * read.size() + 16, tokenlimit);
    const std::vector<tracetoken> right = learnersort(initial, slipset{}, tokenlimit).tokens;
    const std::size_t departs = agreement(read, headings ? right : numbersonly(right));
    if (departs == read.size() && departs == (headings ? right.size() : numbersonly(right).size())) {
        return std::nullopt;
    }

    const std::vector<int> inputfinal = headings ? finalarray(read) : std::vector<int>{};
    // With headings, how far a model must agree with the input: through the
    // next pass's line too, where the array the split left is seen: its pivot
    // and the elements its scans stop at.
    const std::size_t throughsplit =
        headings ? std::min(endofsplit(read, departs) + nextpasstokens, read.size()) : 0;
    const bool cutshort = tracelinesfrom(input, read, departs);
    // A model's trace as it is compared with the input.
    const auto traceof = [&](slipset mistakes) {
        learnerrun model = learnersort(initial, mistakes, limit);
        if (!headings) {
            model.tokens = numbersonly(std::move(model.tokens));
        }
        return model;
    };
    std::optional<explanation> best;
    // Considers a model, its whole run, and returns the ways of writing the
    // program that would have made it do otherwise.
    const auto consider = [&](slipset mistakes, learnerrun model) -> slipset {
        const slipset styles = model.wouldact & variants;
        // A note tells where each mistake acted: one that never did explains nothing.
        for (std::size_t index = 0; index < slipcount; ++index) {
            if (mistakes[index] && !model.effects.at(index).happened) {
                return styles;
            }
        }
        std::size_t needed = throughsplit;
        // The input holds the whole of the model's line where it departs, or
        // is a trace cut short within it: a number or two that a line of
        // other words holds show no mistake.
        std::size_t wholeline = cutshort ? 0 : endofline(model.tokens, departs, !headings);
        if (!headings) {
            needed = std::min(endofsplitinnumbers(model.tokens, departs) + nextpasstokens - 1, read.size());
            model.tokens = numbersonly(std::move(model.tokens));
        }
        if ((mistakes & writtenonly).any()) {
            // A number written otherwise, the same way every time, shows in
            // every line that holds it: one line alone is not that mistake.
            needed = read.size();
        }
        if (model.unknowable) {
            // It can be held to no more than it writes; one that only writes a
            // number otherwise cannot be held at all.
            if ((mistakes & writtenonly).any()) {
                return styles;
            }
            needed = std::min(needed, model.tokens.size());
            wholeline = std::min(wholeline, model.tokens.size());
        }
        const std::size_t agrees = agreement(read, model.tokens);
        // Where each mistake is told, the model writes what the input does,
        // through the line that shows it.
        for (std::size_t index = 0; index < slipcount; ++index) {
            const slipeffect& effect = model.effects.at(index);
            std::size_t shown =
                headings ? effect.tokens + nextpasstokens : effect.numbers + nextpasstokens - 1;
            shown = std::min(shown, model.unknowable ? model.tokens.size() : read.size());
            if (mistakes[index] && !variants[index] && shown > agrees) {
                return styles;
            }
        }
        if (agrees < needed || agrees < wholeline || agrees <= departs ||
            (headings && !consistent(read, inputfinal, learnersort(initial, mistakes, tokenlimit)))) {
            return styles;
        }
        // Each switch of several must show in the input: the model first
        // departs from the one without it where it acts, and the input
        // agrees with the model there. A switch that acts only further on,
        // where the input no longer agrees, is not seen in it.
        if (mistakes.count() > 1) {
            for (std::size_t index = 0; index < slipcount; ++index) {
                if (!mistakes[index]) {
                    continue;
                }
                const learnerrun without = traceof(slipset(mistakes).reset(index));
                // Where the other stops short, as where it comes to hold
                // what cannot be known, the two part without this one acting.
                const std::size_t acts = firstdeparture(model.tokens, without.tokens);
                if (acts >= agrees || (acts == without.tokens.size() && without.cut)) {
                    return styles;
                }
            }
        }
        // Longer agreement wins; on a tie, the model that knows more of the
        // numbers it agrees on, then the one of fewer mistakes.
        const std::size_t guessed = guesses(model.tokens, agrees);
        const std::size_t offset = departs < read.size() ? read[departs].offset : input.size();
        const slipset named = mistakes & ~variants;
        if (best && agrees == best->agrees && guessed == best->guessed) {
            const slipset bestnamed = best->mistakes & ~variants;
            const bool told =
                named == bestnamed ||
                std::any_of(best->alike.begin(), best->alike.end(),
                            [&](const explanation& other) { return (other.mistakes & ~variants) == named; });
            if (named.count() == bestnamed.count() && !told) {
                best->alike.push_back(
                    explanation{mistakes, std::move(model), departs, offset, agrees, guessed, {}});
            }
            return styles;
        }
        if (best && (agrees < best->agrees || (agrees == best->agrees && guessed >= best->guessed))) {
            return styles;
        }
        best = explanation{mistakes, std::move(model), departs, offset, agrees, guessed, {}};
        return styles;
    };
    // Every mistake alone, then every two together (a pair is kept only where
    // it agrees longer than every single mistake), each also written the ways
    // the description leaves open, where one of them would make a difference.
    const slipset meet = slips({slip::meetends});
    const slipset bound = slips({slip::rightboundfirst});
    // A model is first run only as far as it agrees with the input: one that
    // parts from it before it has agreed past `departs` (with headings,
    // before `throughsplit`) is not kept, whatever it writes after. Nor is
    // any way of writing it that had not yet acted where it parted: up to
    // the first place a way of writing would act, the model's run tells
    // `wouldact` and is that way's run too. Most models part early, so most
    // are never run further.
    const learnerwatch watch{read, !headings, headings ? throughsplit : departs + 1};
    const auto considerwatched = [&](slipset mistakes) {
        learnerrun model = learnersort(initial, mistakes, limit, &watch);
        if (!model.parted) {
            consider(mistakes, std::move(model));
        }
    };
    const auto considerstyles = [&](slipset mistakes) {
        learnerrun model = learnersort(initial, mistakes, limit, &watch);
        if (model.parted) {
            if ((model.wouldact & variants).none()) {
                return;
            }
            // Which ways of writing would act is known only from the whole run.
            model = learnersort(initial, mistakes, limit);
        }
        const slipset styles = consider(mistakes, std::move(model));
        if ((styles & meet).any()) {
            considerwatched(mistakes | meet);
        }
        if ((styles & bound).any()) {
            considerwatched(mistakes | bound);
        }
        if (styles.any()) {
            considerwatched(mistakes | variants);
        }
    };
    for (std::size_t one = 0; one < slipcount; ++one) {
        if (!variants[one]) {
            considerstyles(slipset{}.set(one));
        }
    }
    for (std::size_t one = 0; one < slipcount; ++one) {
        for (std::size_t two = one + 1; two < slipcount; ++two) {
            if (!variants[one] && !variants[two]) {
                considerstyles(slipset{}.set(one).set(two));
            }
        }
    }
    return best;
}

std::string explanationid(const explanation& found) {
    std::string id;
    for (std::size_t index = 0; index < slipcount; ++index) {
        if (found.mistakes[index] && !registry.at(index).variant) {
            id += id.empty() ? "" : "+";
            id += registry.at(index).id;
        }
    }
    for (const explanation& other : found.alike) {
        id += '|';
        id += explanationid(other);
    }
    return id;
}

}  // namespace sorttrace
