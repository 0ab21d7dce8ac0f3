#include "simplekey.h"

#include <algorithm>
#include <cassert>

namespace sorttrace {
namespace {

// The mistake with that id, of the simple sorts' family: the build fails
// where the registry has none.
consteval const mistake* simplekind(std::string_view id) {
    for (const mistake& m : registry) {
        if (m.family == mistakefamily::simple && m.id == id) {
            return &m;
        }
    }
    // A lookup past the registry's end is no constant expression.
    return &registry.at(registry.size());
}

int valueat(const elementarray& a, int position) {
    return a[position].value();
}

// The sweep's comparison of a(first) with a(first + 1), which the exchange
// sort makes once in every sweep.
const simplestep& comparisonat(const simplerow& row, int first) {
    const auto found = std::find_if(row.steps.begin(), row.steps.end(), [first](const simplestep& step) {
        return step.kind == simplestepkind::compare && step.first == first;
    });
    assert(found != row.steps.end());
    return *found;
}

bool exchangedat(const simplerow& row, int first) {
    return std::any_of(row.steps.begin(), row.steps.end(), [first](const simplestep& step) {
        return step.kind == simplestepkind::exchange && step.first == first;
    });
}

void sweepquestions(const simplerow& row, std::vector<simplequestion>& asked) {
    const int settles = elementarray::last + 1 - row.number;
    if (settles < elementarray::first) {
        return;
    }
    if (settles > elementarray::first) {
        simplequestion& pair = asked.emplace_back();
        pair.asked = simpleask::pair;
        pair.id = "pair";
        pair.position = settles;
        const simplestep& compared = comparisonat(row, settles - 1);
        pair.value = compared.firstvalue;
        pair.other = compared.secondvalue;
        pair.answer = exchangedat(row, settles - 1) ? 1 : 0;
        pair.was = valueat(row.before, settles - 1);
        pair.wasother = valueat(row.before, settles);
        // A learner who compares the pair as the row before shows it.
        const int asbefore = pair.was > pair.wasother ? 1 : 0;
        if (asbefore != pair.answer) {
            pair.wrong.push_back({asbefore, simplekind("pair-as-before"), settles - 1, pair.was});
        }
    }
    simplequestion& settled = asked.emplace_back();
    settled.asked = simpleask::settles;
    settled.id = "settles";
    settled.position = settles;
    settled.answer = valueat(row.after, settles);
    settled.value = settled.answer;
    settled.was = valueat(row.before, settles);
    int smallest = valueat(row.before, elementarray::first);
    for (int position = elementarray::first; position <= settles; ++position) {
        smallest = std::min(smallest, valueat(row.before, position));
    }
    settled.smallest = smallest;
    // A learner who expects the sweep to leave the smallest in place.
    if (smallest != settled.answer) {
        settled.wrong.push_back({smallest, simplekind("smallest-to-front"), 0, 0});
    }
}

void insertquestion(const simplerow& row, std::vector<simplequestion>& asked) {
    const int i = row.number;
    const int held = valueat(row.before, i);
    simplequestion& goes = asked.emplace_back();
    goes.asked = simpleask::goes;
    goes.id = "goes";
    goes.position = i;
    goes.value = held;
    goes.answer = row.place;
    goes.below = row.place - 1;
    goes.other = goes.below >= elementarray::first ? valueat(row.before, goes.below) : 0;
    // A learner whose scan stops at an equal element: the held one goes after its equals.
    int after = i - 1;
    while (after >= elementarray::first && valueat(row.before, after) > held) {
        --after;
    }
    if (after + 1 != goes.answer) {
        // The equal element nearest to where the learner puts it.
        goes.wrong.push_back({after + 1, simplekind("insert-after-equal"), after, held});
    }
    // A learner who puts it after the first larger element from the left;
    // said only where no equal element comes first, as then the held one
    // goes just before that larger one.
    for (int position = elementarray::first; position < i; ++position) {
        if (valueat(row.before, position) > held) {
            if (position == goes.answer && position + 1 != after + 1) {
                goes.wrong.push_back({position + 1, simplekind("insert-after-first-larger"), position,
                                      valueat(row.before, position)});
            }
            break;
        }
    }
}

void selectquestions(const simplerow& row, std::vector<simplequestion>& asked) {
    const int i = row.number;
    simplequestion& smallest = asked.emplace_back();
    smallest.asked = simpleask::smallest;
    smallest.id = "smallest";
    smallest.position = i;
    smallest.answer = row.place;
    smallest.smallest = row.place;
    smallest.value = valueat(row.before, row.place);
    smallest.was = valueat(row.before, i);
    for (int position = i; position <= elementarray::last; ++position) {
        smallest.equal += valueat(row.before, position) == smallest.value ? 1 : 0;
    }
    // A learner who stops at the first element smaller than the one at i.
    for (int position = i + 1; position <= elementarray::last; ++position) {
        if (valueat(row.before, position) < smallest.was) {
            if (position != smallest.answer) {
                smallest.wrong.push_back(
                    {position, simplekind("first-smaller"), position, valueat(row.before, position)});
            }
            break;
        }
    }
    // A learner who takes a later one of equal smallest elements.
    for (int position = row.place + 1; position <= elementarray::last; ++position) {
        if (valueat(row.before, position) == smallest.value) {
            smallest.wrong.push_back(
                {position, simplekind("later-equal-smallest"), position, smallest.value});
        }
    }
    if (row.place == i) {
        // Taken before the question is added: adding it may move smallest.
        const int value = smallest.value;
        simplequestion& swapped = asked.emplace_back();
        swapped.asked = simpleask::selfswap;
        swapped.id = "selfswap";
        swapped.position = i;
        swapped.value = value;
        swapped.answer = 1;
        swapped.wrong.push_back({0, simplekind("no-self-exchange"), i, value});
    }
}

}  // namespace

std::vector<simplequestion> simplequestionsof(const simplelesson& taught, std::size_t index) {
    const simplerow& row = taught.rows.at(index);
    std::vector<simplequestion> asked;
    switch (taught.sort) {
        case sortkind::exchange:
            sweepquestions(row, asked);
            break;
        case sortkind::insertion:
            insertquestion(row, asked);
            break;
        case sortkind::selection:
            selectquestions(row, asked);
            break;
        case sortkind::quick:
            break;
    }
    return asked;
}

}  // namespace sorttrace
