#include "recursionpanel.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

#include "html.h"
#include "lessonwords.h"

namespace sorttrace {
namespace {

std::string number(int value) {
    return std::to_string(value);
}

struct splitat {
    const splitstep* split;
    int step;  // its prompt's, where the split begins
};

// A range as the trace's headings write it.
std::string range(int first, int last) {
    return number(first) + ".." + number(last);
}

// The node of splits[index] and, nested in it, the nodes of the splits its
// call made, in the order they come.
std::string node(const std::vector<splitat>& splits, std::size_t index) {
    std::string children;
    for (std::size_t later = index + 1; later < splits.size(); ++later) {
        if (splits[later].split->parent == static_cast<int>(index)) {
            children += node(splits, later);
        }
    }
    std::string content = tag("a", attribute("href", "#step=" + number(splits[index].step)),
                              escape(splitnode(*splits[index].split)));
    if (!children.empty()) {
        content += tag("ol", "", children);
    }
    return opentag("li", attribute("data-split", number(static_cast<int>(index))), content);
}

// The splits in the order they come, each with its prompt's step.
std::vector<splitat> splitsof(const lesson& taught) {
    std::vector<splitat> splits;
    for (const lessonstep& s : taught.steps) {
        if (s.row.kind == rowkind::predict) {
            splits.push_back({s.row.split, s.row.step});
        }
    }
    return splits;
}

}  // namespace

std::string waitingpanel(const lesson& taught) {
    const std::vector<splitat> splits = splitsof(taught);
    // As each split begins: its depth, the deepest so far and the ranges
    // waiting, the one on top first.
    std::string nests;
    int deepest = 0;
    for (std::size_t index = 0; index < splits.size(); ++index) {
        const splitstep& split = *splits[index].split;
        deepest = std::max(deepest, split.depth);
        std::string waiting;
        // The top is the list's last.
        for (std::size_t at = split.waiting.size(); at-- > 0;) {
            waiting += opentag("li", "", range(split.waiting[at].first, split.waiting[at].second));
        }
        nests += tag("div", "class=\"nest\" " + attribute("data-split", number(static_cast<int>(index))),
                     tag("ol", "", waiting) + tag("p", "", escape(depthline(split.depth, deepest))));
    }
    std::string content = tag("h2", attribute("id", "recursion-title"), escape(waitingline)) + nests;
    std::erase(content, '\n');
    return tag("section", "class=\"recursion\" " + attribute("aria-labelledby", "recursion-title"), content);
}

std::string splittree(const lesson& taught) {
    const std::vector<splitat> splits = splitsof(taught);
    if (splits.empty()) {
        return {};
    }
    std::string content = tag("summary", "", escape(splittreesummary)) + tag("ol", "", node(splits, 0));
    std::erase(content, '\n');
    return tag("details", "class=\"splits\" open", content);
}

}  // namespace sorttrace
