#include "simplesorts.h"

#include <cassert>
#include <cstddef>

namespace sorttrace {
namespace {

constexpr int pairs = elementarray::size - 1;  // the neighbouring pairs a sweep compares

markset& at(rowmarks& marks, int position) {
    return marks[static_cast<std::size_t>(position)];
}

void markrange(rowmarks& marks, int first, int last, mark kind) {
    for (int position = first; position <= last; ++position) {
        at(marks, position).set(kind);
    }
}

// Hears one simple sort's events and cuts them into rows where its outer
// loop steps on: the exchange sort after every 14 compares (and the exchange
// that may follow the last), the insertion sort at its store, the selection
// sort at its exchange. The values are the watched array's as each event
// comes; an exchange and a move are told after they are done, so the values
// before them are the array as the previous event left it.
class rowwatcher final : public sortobserver {
public:
    rowwatcher(sortkind sort, const elementarray& watched, std::vector<simplerow>& rows)
        : sort_(sort), watched_(watched), rows_(rows), last_(watched) {}

    void compare(int i, int j) override {
        if (!open_ || (sort_ == sortkind::exchange && compares_ == pairs)) {
            close();
            simplerow& row = rows_.emplace_back();
            // The first compare of an insertion or a selection is with the
            // position the row is about: the held element, the smallest so far.
            row.number = sort_ == sortkind::exchange ? static_cast<int>(rows_.size()) : j;
            row.before = watched_;
            open_ = true;
            compares_ = 0;
        }
        ++compares_;
        add(simplestepkind::compare, i, j, watched_[i].value(), watched_[j].value());
    }

    void exchange(int i, int j) override {
        assert(open_);
        add(simplestepkind::exchange, i, j, last_[i].value(), last_[j].value());
        ++rows_.back().exchanges;
        if (sort_ == sortkind::selection) {
            rows_.back().place = j;
            close();
        }
    }

    // The insertion sort's store takes the held element from the row's own
    // position; its shifts come from below it.
    void move(int from, int to) override {
        assert(open_ && sort_ == sortkind::insertion);
        const bool store = from == rows_.back().number;
        add(store ? simplestepkind::store : simplestepkind::shift, from, to, watched_[to].value(), 0);
        if (store) {
            rows_.back().place = to;
            close();
        }
    }

    void leave(int /*first*/, int /*last*/) override { close(); }

private:
    void add(simplestepkind kind, int first, int second, int firstvalue, int secondvalue) {
        simplestep& step = rows_.back().steps.emplace_back();
        step.kind = kind;
        step.first = first;
        step.second = second;
        step.firstvalue = firstvalue;
        step.secondvalue = secondvalue;
        step.values = watched_;
        last_ = watched_;
    }

    void close() {
        if (open_) {
            rows_.back().after = watched_;
            open_ = false;
        }
    }

    sortkind sort_;
    const elementarray& watched_;
    std::vector<simplerow>& rows_;
    elementarray last_;  // the array as the previous event left it
    bool open_ = false;
    int compares_ = 0;  // in the open row
};

// A sweep that exchanges nothing finds the array in order and ends the sort;
// otherwise sweep k has carried the k-th largest element to 16 - k, past
// which the earlier sweeps left the larger ones.
void markexchange(std::vector<simplerow>& rows) {
    int finalfirst = elementarray::last + 1;  // before the first sweep, nothing is known final
    for (simplerow& row : rows) {
        for (simplestep& step : row.steps) {
            markrange(step.marks, finalfirst, elementarray::last, mark::settled);
            const mark kind = step.kind == simplestepkind::compare ? mark::compared : mark::exchanged;
            at(step.marks, step.first).set(kind);
            at(step.marks, step.second).set(kind);
            if (step.kind == simplestepkind::exchange) {
                at(row.marks, step.first).set(mark::exchanged);
                at(row.marks, step.second).set(mark::exchanged);
            }
        }
        finalfirst = row.exchanges == 0 ? elementarray::first : elementarray::last + 1 - row.number;
        row.finalfirst = finalfirst;
        row.finallast = elementarray::last;
        markrange(row.marks, finalfirst, elementarray::last, mark::settled);
    }
}

// Inserting the element at i keeps 1..i-1 in order while it scans and
// shifts, and leaves 1..i in order; the last insertion leaves the whole
// array in its final order.
void markinsertion(std::vector<simplerow>& rows) {
    for (simplerow& row : rows) {
        const int i = row.number;
        int shiftedfrom = i + 1;  // the lowest position a shift of this row has written so far
        rowmarks done{};
        if (i == elementarray::last) {
            row.finalfirst = elementarray::first;
            row.finallast = elementarray::last;
            markrange(done, elementarray::first, elementarray::last, mark::settled);
        } else {
            markrange(done, elementarray::first, i, mark::inorder);
        }
        for (simplestep& step : row.steps) {
            if (step.kind == simplestepkind::store) {
                step.marks = done;
                markrange(step.marks, shiftedfrom, i, mark::shifted);
                at(step.marks, step.second).set(mark::held);
                at(step.marks, step.second).set(mark::goeshere);
                row.marks = step.marks;
                continue;
            }
            markrange(step.marks, elementarray::first, i - 1, mark::inorder);
            if (step.kind == simplestepkind::shift) {
                shiftedfrom = step.second;
                markrange(step.marks, shiftedfrom, i, mark::shifted);
            } else {
                at(step.marks, step.first).set(mark::compared);
                at(step.marks, step.second).set(mark::compared);
                at(step.marks, step.second).set(mark::held);
            }
        }
    }
}

// Filling position i leaves the i smallest elements in order at 1..i;
// filling 14 leaves the largest at 15, so the whole array is final.
void markselection(std::vector<simplerow>& rows) {
    for (simplerow& row : rows) {
        const int i = row.number;
        int smallest = i;
        for (simplestep& step : row.steps) {
            markrange(step.marks, elementarray::first, i - 1, mark::settled);
            if (step.kind == simplestepkind::compare) {
                if (step.firstvalue < step.secondvalue) {
                    smallest = step.first;
                }
                at(step.marks, step.first).set(mark::compared);
                at(step.marks, step.second).set(mark::compared);
                at(step.marks, smallest).set(mark::smallest);
            } else {
                at(step.marks, step.first).set(mark::exchanged);
                at(step.marks, step.second).set(mark::exchanged);
            }
        }
        row.finalfirst = elementarray::first;
        row.finallast = i == elementarray::last - 1 ? elementarray::last : i;
        markrange(row.marks, row.finalfirst, row.finallast, mark::settled);
        at(row.marks, i).set(mark::exchanged);
        at(row.marks, row.place).set(mark::exchanged);
    }
}

constexpr std::array exchangemarks{mark::settled, mark::compared, mark::exchanged};
constexpr std::array insertionmarks{mark::settled,  mark::compared, mark::held,
                                    mark::goeshere, mark::shifted,  mark::inorder};
constexpr std::array selectionmarks{mark::settled, mark::compared, mark::exchanged, mark::smallest};

}  // namespace

simplelesson simplelessonof(sortkind sort, const elementarray& initial) {
    simplelesson lesson;
    lesson.sort = sort;
    lesson.initial = initial;
    elementarray a = initial;
    rowwatcher watcher(sort, a, lesson.rows);
    switch (sort) {
        case sortkind::exchange:
            bubblesort(a, watcher);
            markexchange(lesson.rows);
            break;
        case sortkind::insertion:
            insertionsort(a, watcher);
            markinsertion(lesson.rows);
            break;
        case sortkind::quick:
            assert(false && "the quick sort's lesson is lessonrows.h's");
            break;
        case sortkind::selection:
            selectionsort(a, watcher);
            markselection(lesson.rows);
            break;
    }
    lesson.sorted = a;
    return lesson;
}

std::span<const mark> marksof(sortkind sort) {
    switch (sort) {
        case sortkind::exchange:
            return exchangemarks;
        case sortkind::insertion:
            return insertionmarks;
        case sortkind::quick:  // not a simple sort: simplelessonof refuses it
        case sortkind::selection:
            break;
    }
    return selectionmarks;
}

}  // namespace sorttrace
