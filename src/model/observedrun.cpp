#include "observedrun.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <iterator>
#include <string_view>
#include <utility>

#include "console.h"
#include "driver.h"

namespace sorttrace {
namespace {

// Every byte of a watched run: where each output operation's bytes stand.
struct operation {
    std::size_t offset;
    std::size_t length;
};

struct recording {
    std::string text;
    std::vector<operation> operations;
};

// Takes the place of standard output while the run is watched.
class recorder final : public outputsink {
public:
    explicit recorder(recording& into) : into_(into) {}

    int write(std::string_view bytes) override {
        into_.operations.push_back({into_.text.size(), bytes.size()});
        into_.text.append(bytes);
        return 0;
    }

private:
    recording& into_;
};

// One call of the quick sort: its range, the call it was made from (-1 for
// the first), and the split it made, if any (-1 for fewer than two positions).
struct call {
    int first;
    int last;
    int parent;
    int split;
};

// Hears the quick sort's events and keeps the splits, their passes and the
// calls in the order they come; the array at each pass and result is the
// watched one as it is then.
class splitwatcher final : public sortobserver {
public:
    splitwatcher(const elementarray& watched, const recording& written, observedrun& run)
        : watched_(watched), written_(written), run_(run) {}

    void enter(int first, int last) override {
        const int index = static_cast<int>(calls_.size());
        int made = -1;
        if (last - first >= 1) {
            made = static_cast<int>(run_.splits.size());
            splitstep& split = run_.splits.emplace_back();
            split.first = first;
            split.last = last;
        }
        calls_.push_back({first, last, open_.empty() ? -1 : open_.back(), made});
        open_.push_back(index);
    }

    void leave(int /*first*/, int /*last*/) override { open_.pop_back(); }

    void pass(int left, int right, element pivot) override {
        splitstep& split = run_.splits.back();
        passstep pass;
        // After an exchange left steps on by one before the next left scan.
        pass.leftstart = split.passes.empty() ? split.first + 1 : split.passes.back().left + 1;
        pass.left = left;
        pass.aleft = left <= split.last ? watched_[left].value() : 0;
        pass.right = right;
        pass.aright = watched_[right].value();
        pass.pivot = pivot.value();
        pass.state = watched_;
        split.passes.push_back(pass);
        passwrites_.push_back(written_.operations.size());
    }

    // A pass's exchange of left with where the right scan stopped; the final
    // exchange of the pivot is told by the result.
    void exchange(int i, int j) override {
        splitstep& split = run_.splits.back();
        if (i != split.first) {
            split.passes.back().exchanges = true;
            split.passes.back().rightstop = j;
        }
    }

    void result(int /*first*/, int /*last*/, int splitIndex) override {
        splitstep& split = run_.splits.back();
        split.pivot = split.passes.front().pivot;
        split.splitIndex = splitIndex;
        split.result = watched_;
        split.passes.back().rightstop = splitIndex;
        resultwrites_.push_back(written_.operations.size());
    }

    [[nodiscard]] const std::vector<call>& calls() const { return calls_; }
    // Where each pass's and each result's writes begin, in the order they come.
    [[nodiscard]] const std::vector<std::size_t>& passwrites() const { return passwrites_; }
    [[nodiscard]] const std::vector<std::size_t>& resultwrites() const { return resultwrites_; }

private:
    const elementarray& watched_;
    const recording& written_;
    observedrun& run_;
    std::vector<call> calls_;
    std::vector<int> open_;  // the calls begun and not ended, innermost last
    std::vector<std::size_t> passwrites_;
    std::vector<std::size_t> resultwrites_;
};

// Names the operations of the run's text one after another, in the order the
// quick sort test makes them.
class placer {
public:
    placer(const recording& recorded, observedrun& run) : recorded_(recorded), run_(run) {}

    // How many operations are named so far.
    [[nodiscard]] std::size_t taken() const { return next_; }

    // Names the next operation; returns where its bytes start.
    std::size_t take(place what) {
        assert(next_ < recorded_.operations.size());
        const operation& op = recorded_.operations[next_++];
        what.offset = op.offset;
        what.length = op.length;
        run_.places.push_back(what);
        return op.offset;
    }

private:
    const recording& recorded_;
    observedrun& run_;
    std::size_t next_ = 0;
};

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

// The calls tell which positions settle, which ranges wait and how the
// splits nest (a call comes after the one that made it). A split's
// result settles its pivot and each part of one position made by a call from
// its own. The ranges waiting as a split begins are those of two or more
// positions that calls begun before it (its own included) have still to make.
void settleandqueue(const std::vector<call>& calls, observedrun& run) {
    std::vector<bool> settled(elementarray::last + 1, false);
    for (std::size_t index = 0; index < calls.size(); ++index) {
        if (calls[index].split < 0) {
            continue;
        }
        const int self = static_cast<int>(index);
        splitstep& split = run.splits[static_cast<std::size_t>(calls[index].split)];
        // A call of two or more positions is a split's, and so is the call that made it, if any.
        if (calls[index].parent >= 0) {
            split.parent = calls[static_cast<std::size_t>(calls[index].parent)].split;
            split.depth = run.splits[static_cast<std::size_t>(split.parent)].depth + 1;
        }
        split.settledbefore = settled;
        settled[static_cast<std::size_t>(split.splitIndex)] = true;
        for (std::size_t later = index + 1; later < calls.size(); ++later) {
            const call& part = calls[later];
            if (part.parent == self && part.first == part.last) {
                settled[static_cast<std::size_t>(part.first)] = true;
            }
        }
        split.settledafter = settled;
        for (std::size_t later = calls.size(); later-- > index;) {
            const call& range = calls[later];
            if (range.split >= 0 && range.parent < self) {
                split.waiting.emplace_back(range.first, range.last);
            }
        }
    }
}

}  // namespace

observedrun observe(const elementarray& initial) {
    observedrun run;
    run.initial = initial;
    elementarray a = initial;
    recording recorded;
    splitwatcher watcher(a, recorded, run);
    {
        recorder sink(recorded);
        const scopedoutput watched(sink);
        testquicksort(a, watcher);
        endofrun();
    }
    run.sorted = a;

    placer in(recorded, run);
    in.take(at(part::title));
    for (int position = elementarray::first; position <= elementarray::last; ++position) {
        in.take(elementat(part::initialarray, position));
    }
    in.take(at(part::initialarray));
    std::size_t passindex = 0;
    for (std::size_t index = 0; index < run.splits.size(); ++index) {
        const splitstep& split = run.splits[index];
        int number = 0;
        for (const passstep& pass : split.passes) {
            ++number;
            assert(in.taken() == watcher.passwrites()[passindex]);
            ++passindex;
            in.take(inpass(part::passheading, index, number));
            in.take(inpass(part::passcolumns, index, number));
            in.take(inpass(part::passline, index, number, field::left));
            const std::size_t aleft = in.take(inpass(part::passline, index, number, field::aleft));
            in.take(inpass(part::passline, index, number, field::right));
            in.take(inpass(part::passline, index, number, field::aright));
            in.take(inpass(part::passline, index, number, field::pivot));
            in.take(inpass(part::passline, index, number));
            if (pass.left > split.last && pass.left <= elementarray::last) {
                run.openfields.push_back({aleft, pass.state[pass.left].value()});
            }
        }
        assert(in.taken() == watcher.resultwrites()[index]);
        in.take(inpass(part::resultblank, index, 0));
        in.take(inpass(part::resultheading, index, 0));
        in.take(inpass(part::resultcolumns, index, 0));
        in.take(inpass(part::resultline, index, 0, field::splitIndex));
        in.take(inpass(part::resultline, index, 0, field::asplitIndex));
    }
    for (int position = elementarray::first; position <= elementarray::last; ++position) {
        in.take(elementat(part::sortedarray, position));
    }
    in.take(at(part::sortedarray));
    assert(in.taken() == recorded.operations.size());
    settleandqueue(watcher.calls(), run);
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
        const auto width = static_cast<std::size_t>(defaultwidth);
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
