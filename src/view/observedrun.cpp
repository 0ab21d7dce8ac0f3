#include "observedrun.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cstddef>
#include <iterator>
#include <string_view>
#include <tuple>
#include <utility>

#include "console.h"
#include "driver.h"
#include "tracewords.h"

namespace sorttrace {
namespace {

// One output operation: where its bytes stand in the text, and the array as
// it was when the operation ran.
struct operation {
    std::size_t offset;
    std::size_t length;
    elementarray state;
};

// Every byte of a watched run, and each operation that wrote them.
struct recording {
    std::string text;
    std::vector<operation> operations;
};

// Takes the place of standard output while the run is watched.
class recorder final : public outputsink {
public:
    recorder(const elementarray& watched, recording& into) : watched_(watched), into_(into) {}

    int write(std::string_view bytes) override {
        into_.operations.push_back({into_.text.size(), bytes.size(), watched_});
        into_.text.append(bytes);
        return 0;
    }

private:
    const elementarray& watched_;
    recording& into_;
};

// Whether an operation wrote the text line: the text and its line end.
bool isline(std::string_view written, std::string_view text) {
    return written.size() == text.size() + 1 && written.starts_with(text) && written.ends_with('\n');
}

// Reads the recorded operations in the order the quick sort test makes them,
// naming the place of each and collecting the numbers of the trace.
class tracereader {
public:
    tracereader(const recording& recorded, observedrun& run) : recorded_(recorded), run_(run) {}

    [[nodiscard]] std::string_view upcoming() const {
        if (next_ == recorded_.operations.size()) {
            return {};
        }
        const operation& op = recorded_.operations[next_];
        return std::string_view(recorded_.text).substr(op.offset, op.length);
    }

    // Takes the next operation as fixed text or a line end.
    const operation& text(place what) { return take(what); }

    // Takes the next operation as an integer field and reads its value.
    int number(place what) {
        assert(what.isnumber());
        const operation& op = take(what);
        std::string_view digits = std::string_view(recorded_.text).substr(op.offset, op.length);
        digits.remove_prefix(digits.find_first_not_of(' '));
        int value = 0;
        [[maybe_unused]] const auto [end, status] = std::from_chars(digits.begin(), digits.end(), value);
        assert(status == std::errc() && end == digits.end());
        return value;
    }

private:
    const operation& take(place what) {
        assert(next_ < recorded_.operations.size());
        const operation& op = recorded_.operations[next_++];
        what.offset = op.offset;
        what.length = op.length;
        run_.places.push_back(what);
        return op;
    }

    const recording& recorded_;
    observedrun& run_;
    std::size_t next_ = 0;
};

// Where the right scan stopped: the pass exchanged left with that position,
// the only other cell that differs in the next state.
int exchangepartner(const passstep& pass, const elementarray& next) {
    for (int position = elementarray::first; position <= elementarray::last; ++position) {
        if (position != pass.left && pass.state[position] != next[position]) {
            return position;
        }
    }
    assert(false && "a pass that is not the last exchanges two cells");
    return pass.left;
}

place at(part line, field number = field::none) {
    place where;
    where.line = line;
    where.number = number;
    return where;
}

// A line of pass number pass, or one of its fields, in the split at index
// split; pass 0 stands for the split's partition result.
place inpass(part line, std::size_t split, int pass, field number = field::none) {
    place where = at(line, number);
    where.split = split;
    where.pass = pass;
    return where;
}

place elementat(part line, int position) {
    place where = at(line, field::element);
    where.position = position;
    return where;
}

void readpasses(tracereader& in, observedrun& run, splitstep& split, std::size_t index) {
    while (isline(in.upcoming(), tracewords::splitheading)) {
        const int number = static_cast<int>(split.passes.size()) + 1;
        const operation& heading = in.text(inpass(part::passheading, index, number));
        if (!split.passes.empty()) {
            // Only a pass that exchanged is followed by another; the left scan moves nothing.
            passstep& previous = split.passes.back();
            previous.exchanges = true;
            previous.rightstop = exchangepartner(previous, heading.state);
        }
        in.text(inpass(part::passcolumns, index, number));
        passstep pass;
        // After an exchange left steps on by one before the next left scan.
        pass.leftstart = split.passes.empty() ? split.first + 1 : split.passes.back().left + 1;
        pass.left = in.number(inpass(part::passline, index, number, field::left));
        pass.aleft = in.number(inpass(part::passline, index, number, field::aleft));
        pass.right = in.number(inpass(part::passline, index, number, field::right));
        pass.aright = in.number(inpass(part::passline, index, number, field::aright));
        pass.pivot = in.number(inpass(part::passline, index, number, field::pivot));
        pass.state = in.text(inpass(part::passline, index, number)).state;
        if (pass.left > split.last && pass.left <= elementarray::last) {
            const place& aleft = run.places[run.places.size() - 5];
            run.openfields.push_back({aleft.offset, pass.state[pass.left].value()});
        }
        split.passes.push_back(pass);
    }
}

// Quick sort takes the left part before the right, and a part of fewer than
// two positions makes no split call: it is already in its final place.
void queueparts(std::vector<std::pair<int, int>>& pending, std::vector<bool>& settled, int first, int last,
                int splitIndex) {
    settled[static_cast<std::size_t>(splitIndex)] = true;
    for (const auto& [from, to] : {std::pair(splitIndex + 1, last), std::pair(first, splitIndex - 1)}) {
        if (to - from >= 1) {
            pending.emplace_back(from, to);
        } else if (to == from) {
            settled[static_cast<std::size_t>(from)] = true;
        }
    }
}

}  // namespace

observedrun observe(const elementarray& initial) {
    elementarray a = initial;
    recording recorded;
    {
        recorder sink(a, recorded);
        const scopedoutput watched(sink);
        testquicksort(a);
        endofrun();
    }

    observedrun run;
    run.initial = initial;
    run.sorted = a;
    tracereader in(recorded, run);
    in.text(at(part::title));
    for (int position = elementarray::first; position <= elementarray::last; ++position) {
        in.number(elementat(part::initialarray, position));
    }
    in.text(at(part::initialarray));

    std::vector<std::pair<int, int>> pending{{elementarray::first, elementarray::last}};
    std::vector<bool> settled(elementarray::last + 1, false);
    while (isline(in.upcoming(), tracewords::splitheading)) {
        assert(!pending.empty());
        splitstep split;
        std::tie(split.first, split.last) = pending.back();
        pending.pop_back();
        split.settledbefore = settled;
        const std::size_t index = run.splits.size();
        readpasses(in, run, split, index);
        split.pivot = split.passes.front().pivot;
        split.result = in.text(inpass(part::resultblank, index, 0)).state;
        in.text(inpass(part::resultheading, index, 0));
        in.text(inpass(part::resultcolumns, index, 0));
        split.splitIndex = in.number(inpass(part::resultline, index, 0, field::splitIndex));
        in.number(inpass(part::resultline, index, 0, field::asplitIndex));
        passstep& last = split.passes.back();
        last.rightstop = split.splitIndex;
        queueparts(pending, settled, split.first, split.last, split.splitIndex);
        split.settledafter = settled;
        run.splits.push_back(std::move(split));
    }

    for (int position = elementarray::first; position <= elementarray::last; ++position) {
        in.number(elementat(part::sortedarray, position));
    }
    in.text(at(part::sortedarray));
    assert(in.upcoming().empty());
    run.text = std::move(recorded.text);
    return run;
}

const place& placeat(const observedrun& run, std::size_t offset) {
    assert(offset < run.text.size());
    return *std::prev(std::upper_bound(run.places.begin(), run.places.end(), offset,
                                       [](std::size_t o, const place& p) { return o < p.offset; }));
}

std::size_t firstdifference(std::string_view text, const observedrun& run, bool* tookchoice) {
    const std::string_view expected = run.text;
    const std::size_t common = std::min(text.size(), expected.size());
    std::size_t at = 0;
    for (const openfield& open : run.openfields) {
        const auto differs = std::mismatch(text.begin() + static_cast<std::ptrdiff_t>(at),
                                           text.begin() + static_cast<std::ptrdiff_t>(common),
                                           expected.begin() + static_cast<std::ptrdiff_t>(at));
        at = static_cast<std::size_t>(differs.first - text.begin());
        if (at < open.offset) {
            return at;
        }
        const std::size_t width = static_cast<std::size_t>(defaultwidth);
        if (at >= open.offset + width) {
            continue;  // the field holds the run's own number
        }
        std::string element = std::to_string(open.element);
        element.insert(0, width - element.size(), ' ');
        if (text.substr(open.offset, width) != element) {
            return at;
        }
        if (tookchoice != nullptr) {
            *tookchoice = true;
        }
        at = open.offset + width;
    }
    const auto differs = std::mismatch(text.begin() + static_cast<std::ptrdiff_t>(std::min(at, common)),
                                       text.begin() + static_cast<std::ptrdiff_t>(common),
                                       expected.begin() + static_cast<std::ptrdiff_t>(std::min(at, common)));
    return static_cast<std::size_t>(differs.first - text.begin());
}

}  // namespace sorttrace
