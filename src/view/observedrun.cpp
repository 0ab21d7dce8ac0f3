#include "observedrun.h"

#include <cassert>
#include <charconv>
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

std::string rangename(int first, int last) {
    return "split of " + std::to_string(first) + ".." + std::to_string(last);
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

    const operation& text(std::string what) { return take(std::move(what), false); }

    int field(std::string what) {
        const operation& op = take(std::move(what), true);
        std::string_view digits = std::string_view(recorded_.text).substr(op.offset, op.length);
        digits.remove_prefix(digits.find_first_not_of(' '));
        int value = 0;
        [[maybe_unused]] const auto [end, status] = std::from_chars(digits.begin(), digits.end(), value);
        assert(status == std::errc() && end == digits.end());
        return value;
    }

private:
    const operation& take(std::string what, bool number) {
        assert(next_ < recorded_.operations.size());
        const operation& op = recorded_.operations[next_++];
        run_.places.push_back({op.offset, op.length, std::move(what), number});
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

void readpasses(tracereader& in, splitstep& split, const std::string& name) {
    while (isline(in.upcoming(), tracewords::splitheading)) {
        const std::string of = " of pass " + std::to_string(split.passes.size() + 1) + " of " + name;
        const operation& heading = in.text("the first heading" + of);
        if (!split.passes.empty()) {
            // Only a pass that exchanged is followed by another; the left scan moves nothing.
            passstep& previous = split.passes.back();
            previous.exchanges = true;
            previous.rightstop = exchangepartner(previous, heading.state);
        }
        in.text("the column headings" + of);
        passstep pass;
        // After an exchange left steps on by one before the next left scan.
        pass.leftstart = split.passes.empty() ? split.first + 1 : split.passes.back().left + 1;
        pass.left = in.field("the left field" + of);
        pass.aleft = in.field("the a(left) field" + of);
        pass.right = in.field("the right field" + of);
        pass.aright = in.field("the a(right) field" + of);
        pass.pivot = in.field("the a(a'first) field" + of);
        pass.state = in.text("the line end" + of).state;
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
    in.text("the title line");
    for (int position = elementarray::first; position <= elementarray::last; ++position) {
        in.field("element " + std::to_string(position) + " of the initial array line");
    }
    in.text("the line end of the initial array line");

    std::vector<std::pair<int, int>> pending{{elementarray::first, elementarray::last}};
    std::vector<bool> settled(elementarray::last + 1, false);
    while (isline(in.upcoming(), tracewords::splitheading)) {
        assert(!pending.empty());
        splitstep split;
        std::tie(split.first, split.last) = pending.back();
        pending.pop_back();
        split.settledbefore = settled;
        const std::string name = rangename(split.first, split.last);
        readpasses(in, split, name);
        split.pivot = split.passes.front().pivot;
        split.result = in.text("the empty line before the result of " + name).state;
        in.text("the first heading of the result of " + name);
        in.text("the column headings of the result of " + name);
        split.splitIndex = in.field("the splitIndex field of the result of " + name);
        in.field("the a(splitIndex) field of the result of " + name);
        passstep& last = split.passes.back();
        last.rightstop = split.splitIndex;
        queueparts(pending, settled, split.first, split.last, split.splitIndex);
        split.settledafter = settled;
        run.splits.push_back(std::move(split));
    }

    for (int position = elementarray::first; position <= elementarray::last; ++position) {
        in.field("element " + std::to_string(position) + " of the sorted array line");
    }
    in.text("the line end after the sorted array");
    assert(in.upcoming().empty());
    run.text = std::move(recorded.text);
    return run;
}

}  // namespace sorttrace
