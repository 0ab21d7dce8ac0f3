#include "recursionkey.h"

#include <algorithm>
#include <string_view>

namespace sorttrace {
namespace {

const mistake& byid(std::string_view id) {
    return *std::find_if(registry.begin(), registry.end(), [id](const mistake& m) { return m.id == id; });
}

}  // namespace

std::optional<nextsplitkey> nextsplitfor(const observedrun& run, std::size_t index) {
    if (index + 1 >= run.splits.size()) {
        return std::nullopt;
    }
    const splitstep& split = run.splits[index];
    const splitstep& next = run.splits[index + 1];
    nextsplitkey key;
    // The stack as the next split begins holds every range waiting, that
    // split's own on top.
    for (const auto& [first, last] : next.waiting) {
        key.choices.push_back({first, last, nullptr});
    }
    // A part of one element is never split: it is in place already.
    const mistake& oneelement = byid("one-element-split");
    if (split.splitIndex - split.first == 1) {
        key.choices.push_back({split.first, split.first, &oneelement});
    }
    if (split.last - split.splitIndex == 1) {
        key.choices.push_back({split.last, split.last, &oneelement});
    }
    if (key.choices.size() < 2) {
        return std::nullopt;
    }
    std::sort(key.choices.begin(), key.choices.end(),
              [](const rangechoice& a, const rangechoice& b) { return a.first < b.first; });
    for (std::size_t at = 0; at < key.choices.size(); ++at) {
        rangechoice& choice = key.choices[at];
        if (choice.first == next.first && choice.last == next.last) {
            key.answer = at;
        } else if (choice.first == split.splitIndex + 1 && choice.last == split.last &&
                   choice.first < choice.last && next.first == split.first &&
                   next.last == split.splitIndex - 1) {
            // The right part taken while the left part, of two or more, waits on top of it.
            choice.mistaken = &mistakeof(slip::rightpartfirst);
        }
    }
    return key;
}

depthkey depthfor(const observedrun& run) {
    depthkey key;
    key.splits = static_cast<int>(run.splits.size());
    std::size_t deepest = 0;
    for (std::size_t index = 0; index < run.splits.size(); ++index) {
        if (run.splits[index].depth > key.depth) {
            key.depth = run.splits[index].depth;
            deepest = index;
        }
    }
    if (run.splits.empty()) {
        return key;
    }
    for (int at = static_cast<int>(deepest); at >= 0; at = run.splits[static_cast<std::size_t>(at)].parent) {
        key.chain.insert(key.chain.begin(), static_cast<std::size_t>(at));
    }
    return key;
}

}  // namespace sorttrace
