// The lessons of the exchange, insertion and selection sorts: every row's
// arrays, sub-steps and marks against a model of the routines written here
// from their documented behaviour, over the golden runs' arrays and thousands
// of random ones; the whole text of one lesson per sort against the files
// tests/golden/simple/make-rows.py writes; the words and the new marks.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <random>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "contrast.h"
#include "goldenruns.h"
#include "lessonwords.h"
#include "marks.h"
#include "simplepagewords.h"
#include "simplesorts.h"
#include "simplesortwords.h"

namespace sorttrace {
namespace {

constexpr int n = 15;
using slots = std::array<int, n + 1>;  // positions 1 to 15; slot 0 unused

// A cell's marks by kind, for positions 0 to 16 as rowmarks has them.
using cellmarks = std::array<std::set<mark>, n + 2>;

constexpr std::array allsorts{sortkind::exchange, sortkind::insertion, sortkind::selection};

std::string_view sortid(sortkind sort) {
    return nameof(sort).id;
}

slots slotsof(const elementarray& a) {
    slots s{};
    for (int position = 1; position <= n; ++position) {
        s[static_cast<std::size_t>(position)] = a[position].value();
    }
    return s;
}

int& at(slots& s, int position) {
    return s[static_cast<std::size_t>(position)];
}

void put(cellmarks& marks, int first, int last, mark kind) {
    for (int position = first; position <= last; ++position) {
        marks[static_cast<std::size_t>(position)].insert(kind);
    }
}

cellmarks cellmarksof(const rowmarks& marks) {
    cellmarks cells;
    for (std::size_t position = 0; position < marks.size(); ++position) {
        for (std::size_t kind = 0; kind < markcount; ++kind) {
            if (marks[position].has(static_cast<mark>(kind))) {
                cells[position].insert(static_cast<mark>(kind));
            }
        }
    }
    return cells;
}

std::string said(const cellmarks& marks) {
    std::string text;
    for (std::size_t position = 0; position < marks.size(); ++position) {
        if (!marks[position].empty()) {
            text.append(" ").append(std::to_string(position)).append(":");
            for (const mark kind : marks[position]) {
                text += std::string(swatchof(kind).name) + ",";
            }
        }
    }
    return text;
}

std::string said(const slots& s) {
    std::string text;
    for (int position = 1; position <= n; ++position) {
        text.append(" ").append(std::to_string(s[static_cast<std::size_t>(position)]));
    }
    return text;
}

// The model's rows, field for field as simplesorts.h has them.
struct modelstep {
    simplestepkind kind;
    int first;
    int second;
    int firstvalue;
    int secondvalue;
    slots values;
    cellmarks marks;
};

struct modelrow {
    int number = 0;
    slots before{};
    slots after{};
    std::vector<modelstep> steps;
    cellmarks marks;
    int finalfirst = 1;
    int finallast = 0;
    int exchanges = 0;
    int place = 0;
};

// The exchange sort as documented: sweeps over the pairs (1,2) .. (14,15),
// exchanging a pair whose first is greater, until a sweep exchanges none.
// After sweep k with an exchange the k largest stand at 16-k..15; a sweep
// without one makes the whole array final.
std::vector<modelrow> exchangemodel(slots a) {
    std::vector<modelrow> rows;
    int known = n + 1;  // the first position known final
    for (int sweep = 1;; ++sweep) {
        modelrow row;
        row.number = sweep;
        row.before = a;
        for (int i = 1; i < n; ++i) {
            cellmarks compared;
            put(compared, known, n, mark::settled);
            put(compared, i, i + 1, mark::compared);
            row.steps.push_back({simplestepkind::compare, i, i + 1, at(a, i), at(a, i + 1), a, compared});
            if (at(a, i) > at(a, i + 1)) {
                const int x = at(a, i);
                const int y = at(a, i + 1);
                at(a, i) = y;
                at(a, i + 1) = x;
                cellmarks exchanged;
                put(exchanged, known, n, mark::settled);
                put(exchanged, i, i + 1, mark::exchanged);
                row.steps.push_back({simplestepkind::exchange, i, i + 1, x, y, a, exchanged});
                put(row.marks, i, i + 1, mark::exchanged);
                ++row.exchanges;
            }
        }
        row.after = a;
        known = row.exchanges > 0 ? n + 1 - sweep : 1;
        row.finalfirst = known;
        row.finallast = n;
        put(row.marks, known, n, mark::settled);
        rows.push_back(row);
        if (row.exchanges == 0) {
            return rows;
        }
    }
}

// The insertion sort as documented: for i = 2..15 the element at i is held
// and compared with a(i-1), a(i-2), ... while they are not below it, the
// compares all made before anything moves; then the passed elements move up
// one place each, from the highest down, and the held element is put down
// just above the first one below it, or at 1.
std::vector<modelrow> insertionmodel(slots a) {
    std::vector<modelrow> rows;
    for (int i = 2; i <= n; ++i) {
        modelrow row;
        row.number = i;
        row.before = a;
        const int held = at(a, i);
        int stop = 0;  // the position of the first element below the held one, 0 for none
        for (int j = i - 1; j >= 1; --j) {
            cellmarks compared;
            put(compared, 1, i - 1, mark::inorder);
            put(compared, j, j, mark::compared);
            put(compared, i, i, mark::compared);
            put(compared, i, i, mark::held);
            row.steps.push_back({simplestepkind::compare, j, i, at(a, j), held, a, compared});
            if (at(a, j) < held) {
                stop = j;
                break;
            }
        }
        const int place = stop + 1;
        for (int k = i - 1; k >= place; --k) {
            at(a, k + 1) = at(a, k);
            cellmarks shifted;
            put(shifted, 1, i - 1, mark::inorder);
            put(shifted, k + 1, i, mark::shifted);
            row.steps.push_back({simplestepkind::shift, k, k + 1, at(a, k), 0, a, shifted});
        }
        at(a, place) = held;
        cellmarks stored;
        if (i == n) {
            put(stored, 1, n, mark::settled);
            row.finalfirst = 1;
            row.finallast = n;
        } else {
            put(stored, 1, i, mark::inorder);
        }
        put(stored, place + 1, i, mark::shifted);
        put(stored, place, place, mark::held);
        put(stored, place, place, mark::goeshere);
        row.steps.push_back({simplestepkind::store, i, place, held, 0, a, stored});
        row.after = a;
        row.marks = stored;
        row.place = place;
        rows.push_back(row);
    }
    return rows;
}

// The selection sort as documented: for i = 1..14 the smallest so far starts
// at i; each of i+1..15 is compared with it and taken only if smaller, so
// the first of equal ones stays; then swap exchanges it with a(i), also
// where it is a(i) itself. 1..i are final after, and 1..15 after i = 14.
std::vector<modelrow> selectionmodel(slots a) {
    std::vector<modelrow> rows;
    for (int i = 1; i < n; ++i) {
        modelrow row;
        row.number = i;
        row.before = a;
        int smallest = i;
        for (int j = i + 1; j <= n; ++j) {
            const int was = smallest;
            if (at(a, j) < at(a, smallest)) {
                smallest = j;
            }
            cellmarks compared;
            put(compared, 1, i - 1, mark::settled);
            put(compared, j, j, mark::compared);
            put(compared, was, was, mark::compared);
            put(compared, smallest, smallest, mark::smallest);
            row.steps.push_back({simplestepkind::compare, j, was, at(a, j), at(a, was), a, compared});
        }
        const int x = at(a, i);
        const int y = at(a, smallest);
        at(a, i) = y;
        at(a, smallest) = x;
        cellmarks exchanged;
        put(exchanged, 1, i - 1, mark::settled);
        put(exchanged, i, i, mark::exchanged);
        put(exchanged, smallest, smallest, mark::exchanged);
        row.steps.push_back({simplestepkind::exchange, i, smallest, x, y, a, exchanged});
        row.after = a;
        row.exchanges = 1;
        row.place = smallest;
        row.finalfirst = 1;
        row.finallast = i == n - 1 ? n : i;
        put(row.marks, 1, row.finallast, mark::settled);
        put(row.marks, i, i, mark::exchanged);
        put(row.marks, smallest, smallest, mark::exchanged);
        rows.push_back(row);
    }
    return rows;
}

std::vector<modelrow> model(sortkind sort, const slots& a) {
    switch (sort) {
        case sortkind::exchange:
            return exchangemodel(a);
        case sortkind::insertion:
            return insertionmodel(a);
        case sortkind::quick:
        case sortkind::selection:
            break;
    }
    return selectionmodel(a);
}

// Where the lesson first departs from the model, in words; empty where it
// agrees throughout.
std::string departure(sortkind sort, const slots& initial) {
    const elementarray array([&] {
        std::array<int, n> values{};
        std::copy(initial.begin() + 1, initial.end(), values.begin());
        return values;
    }());
    const simplelesson lesson = simplelessonof(sort, array);
    const std::vector<modelrow> want = model(sort, initial);
    std::ostringstream say;
    say << sortid(sort) << " of" << said(initial) << ": ";
    if (lesson.sort != sort || lesson.initial != array) {
        return say.str() + "the lesson names another sort or array";
    }
    if (lesson.rows.size() != want.size()) {
        return say.str() + std::to_string(lesson.rows.size()) + " rows, the model " +
               std::to_string(want.size());
    }
    slots sorted = initial;
    std::sort(sorted.begin() + 1, sorted.end());
    if (slotsof(lesson.sorted) != sorted) {
        return say.str() + "sorted array" + said(slotsof(lesson.sorted));
    }
    for (std::size_t r = 0; r < want.size(); ++r) {
        const simplerow& row = lesson.rows[r];
        const modelrow& w = want[r];
        say << "row " << r + 1 << ": ";
        const auto field = [&](std::string_view name, const auto& got, const auto& wanted) {
            if (got == wanted) {
                return false;
            }
            say << name;
            return true;
        };
        if (field("number", row.number, w.number) || field("before", slotsof(row.before), w.before) ||
            field("after", slotsof(row.after), w.after) ||
            field("finalfirst", row.finalfirst, w.finalfirst) ||
            field("finallast", row.finallast, w.finallast) ||
            field("exchanges", row.exchanges, w.exchanges) || field("place", row.place, w.place)) {
            return say.str();
        }
        if (cellmarksof(row.marks) != w.marks) {
            return say.str() + "marks" + said(cellmarksof(row.marks)) + ", the model's" + said(w.marks);
        }
        if (row.steps.size() != w.steps.size()) {
            return say.str() + std::to_string(row.steps.size()) + " sub-steps, the model " +
                   std::to_string(w.steps.size());
        }
        for (std::size_t s = 0; s < w.steps.size(); ++s) {
            const simplestep& step = row.steps[s];
            const modelstep& m = w.steps[s];
            say << "sub-step " << s + 1 << ": ";
            if (field("kind", step.kind, m.kind) || field("first", step.first, m.first) ||
                field("second", step.second, m.second) ||
                field("firstvalue", step.firstvalue, m.firstvalue) ||
                field("secondvalue", step.secondvalue, m.secondvalue) ||
                field("values", slotsof(step.values), m.values)) {
                return say.str();
            }
            if (cellmarksof(step.marks) != m.marks) {
                return say.str() + "marks" + said(cellmarksof(step.marks)) + ", the model's" + said(m.marks);
            }
        }
    }
    return {};
}

TEST(SimpleSortLessons, AgreeWithTheModelOnEveryGoldenRunsArray) {
    for (const testsupport::goldenrun& run : testsupport::goldenruns()) {
        slots a{};
        std::copy(run.values.begin(), run.values.end(), a.begin() + 1);
        for (const sortkind sort : allsorts) {
            EXPECT_EQ(departure(sort, a), "") << run.name;
        }
    }
}

// Hand-picked arrays where the routines' own choices show: the exchange sort
// stops after a sweep without an exchange (one sweep for sorted input, 15 for
// the smallest at the end); the insertion sort takes an element before its
// equals (all equal: every element goes to 1); the selection sort exchanges
// an element with itself (sorted input: every row).
TEST(SimpleSortLessons, TakeTheRoutinesOwnChoicesOnTellingArrays) {
    struct telling {
        std::string_view what;
        std::array<int, n> values;
        std::array<std::size_t, 3> rows;  // exchange, insertion, selection
    };
    const std::array<telling, 4> cases{{
        {"ascending", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, {1, 14, 14}},
        {"smallest last", {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 1}, {15, 14, 14}},
        {"all equal", {7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7}, {1, 14, 14}},
        {"two values", {9, 3, 9, 3, 9, 3, 9, 3, 9, 3, 9, 3, 9, 3, 9}, {8, 14, 14}},
    }};
    for (const telling& c : cases) {
        slots a{};
        std::copy(c.values.begin(), c.values.end(), a.begin() + 1);
        for (std::size_t s = 0; s < allsorts.size(); ++s) {
            EXPECT_EQ(departure(allsorts[s], a), "") << c.what;
            EXPECT_EQ(simplelessonof(allsorts[s], elementarray(c.values)).rows.size(), c.rows[s])
                << c.what << ", " << sortid(allsorts[s]);
        }
    }
    // All equal: each insertion passes every element before it and goes to 1.
    const simplelesson equal = simplelessonof(sortkind::insertion, elementarray(cases[2].values));
    for (const simplerow& row : equal.rows) {
        EXPECT_EQ(row.place, 1) << "insert a(" << row.number << ")";
    }
    // Ascending: every selection exchanges the element with itself.
    const simplelesson ascending = simplelessonof(sortkind::selection, elementarray(cases[0].values));
    for (const simplerow& row : ascending.rows) {
        EXPECT_EQ(row.place, row.number);
        EXPECT_EQ(row.steps.back().kind, simplestepkind::exchange);
    }
}

// Every sub-step's key names a pattern and its numbers fill every name of
// it, and the row's sentence is whole; the kinds of mark shown are added to
// shown.
void checkwords(const simplelesson& lesson, std::set<mark>& shown) {
    std::set<std::string_view> keys;
    for (const pageword& pattern : simplesteppatterns) {
        keys.insert(pattern.key);
    }
    const auto add = [&shown](const rowmarks& marks) {
        for (const std::set<mark>& cell : cellmarksof(marks)) {
            shown.insert(cell.begin(), cell.end());
        }
    };
    for (const simplerow& row : lesson.rows) {
        const std::string sentence = simplerowsentence(lesson.sort, row);
        ASSERT_EQ(sentence.find_first_of("{}"), std::string::npos) << sentence;
        add(row.marks);
        for (const simplestep& step : row.steps) {
            ASSERT_TRUE(keys.contains(simplestepwords(lesson.sort, row, step).key));
            const std::string said = simplestepsentence(lesson.sort, row, step);
            ASSERT_EQ(said.find_first_of("{}"), std::string::npos) << said;
            add(step.marks);
        }
    }
}

// Random arrays from the seed: the first half over all of 1..250, the second
// over four values, so that equal elements meet at every step. Each sort's
// legend lists exactly the kinds of mark its lessons show.
class SimpleSortLessonsRandom : public ::testing::TestWithParam<unsigned> {};

TEST_P(SimpleSortLessonsRandom, AgreeWithTheModelAndAreSaidWhole) {
    std::mt19937 generator(GetParam());
    std::uniform_int_distribution<int> any(element::lowest, element::highest);
    std::uniform_int_distribution<int> few(0, 3);
    constexpr std::array<int, 4> fewvalues{5, 6, 120, 250};
    constexpr int arrays = 500;
    std::array<std::set<mark>, allsorts.size()> shown;
    for (int index = 0; index < arrays; ++index) {
        slots a{};
        for (int position = 1; position <= n; ++position) {
            at(a, position) =
                index < arrays / 2 ? any(generator) : fewvalues[static_cast<std::size_t>(few(generator))];
        }
        std::array<int, n> values{};
        std::copy(a.begin() + 1, a.end(), values.begin());
        for (std::size_t s = 0; s < allsorts.size(); ++s) {
            ASSERT_EQ(departure(allsorts[s], a), "") << "seed " << GetParam() << ", array " << index;
            checkwords(simplelessonof(allsorts[s], elementarray(values)), shown[s]);
            if (HasFatalFailure()) {
                FAIL() << sortid(allsorts[s]) << " of" << said(a);
            }
        }
    }
    for (std::size_t s = 0; s < allsorts.size(); ++s) {
        const std::span<const mark> legend = marksof(allsorts[s]);
        EXPECT_EQ(shown[s], std::set<mark>(legend.begin(), legend.end())) << sortid(allsorts[s]);
        EXPECT_TRUE(std::is_sorted(legend.begin(), legend.end())) << sortid(allsorts[s]);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, SimpleSortLessonsRandom, ::testing::Range(1U, 9U));

// A lesson in the golden files' lines: the initial array, a line per row
// (its header, its cells after it, its sentence), a line per sub-step (its
// cells after it, its sentence), the sorted array. A cell is its value and
// its marks' symbols in the order of the kinds.
std::string cells(const elementarray& a, const rowmarks& marks) {
    std::string text;
    for (int position = 1; position <= n; ++position) {
        text.append(position == 1 ? "" : " ").append(std::to_string(a[position].value()));
        for (std::size_t kind = 0; kind < markcount; ++kind) {
            if (marks[static_cast<std::size_t>(position)].has(static_cast<mark>(kind))) {
                text += swatchof(static_cast<mark>(kind)).symbol;
            }
        }
    }
    return text;
}

std::string values(const elementarray& a) {
    std::string text;
    for (const element e : a) {
        text.append(text.empty() ? "" : " ").append(std::to_string(e.value()));
    }
    return text;
}

std::string lessontext(const simplelesson& lesson) {
    std::string text =
        "initial array: " + values(lesson.initial) + " | " + std::string(simplepagewords.initialsay) + "\n";
    for (const simplerow& row : lesson.rows) {
        text += simplerowheader(lesson.sort, row) + ": " + cells(row.after, row.marks) + " | " +
                simplerowsentence(lesson.sort, row) + "\n";
        for (const simplestep& step : row.steps) {
            text += "  - " + cells(step.values, step.marks) + " | " +
                    simplestepsentence(lesson.sort, row, step) + "\n";
        }
    }
    return text + "sorted array: " + values(lesson.sorted) + " | " + simplesortedsentence(lesson) + "\n";
}

// The array a golden file is written for, from its first line.
elementarray initialof(const std::string& text) {
    std::istringstream line(text.substr(0, text.find('\n')));
    std::string word;
    line >> word >> word;  // "initial array:"
    std::array<int, n> values{};
    for (int& value : values) {
        line >> value;
    }
    EXPECT_FALSE(line.fail()) << "the first line names no array of 15";
    return elementarray(values);
}

TEST(SimpleSortLessons, SayEveryRowAndSubStepAsTheGoldenFilesHaveThem) {
    std::set<std::string_view> keys;
    for (const sortkind sort : allsorts) {
        const std::string expected = testsupport::goldenfile("simple/" + std::string(sortid(sort)) + ".rows");
        const simplelesson lesson = simplelessonof(sort, initialof(expected));
        EXPECT_EQ(lessontext(lesson), expected) << sortid(sort);
        for (const simplerow& row : lesson.rows) {
            for (const simplestep& step : row.steps) {
                keys.insert(simplestepwords(sort, row, step).key);
            }
        }
    }
    // The three files say every sub-step pattern at least once.
    for (const pageword& pattern : simplesteppatterns) {
        EXPECT_TRUE(keys.contains(pattern.key)) << pattern.key << " is said in no golden file";
    }
}

// The keys stand apart from each other and from the quick sort's, so that
// one page can carry both.
TEST(SimpleSortWords, KeysAreTheirOwn) {
    std::set<std::string_view> keys;
    for (const pageword& pattern : simplesteppatterns) {
        EXPECT_TRUE(keys.insert(pattern.key).second) << pattern.key;
    }
    for (const pageword& pattern : substeppatterns) {
        EXPECT_FALSE(keys.contains(pattern.key)) << pattern.key << " is also the quick sort's";
    }
}

double contrast(const markcolours& colours) {
    return testsupport::contrast(colours.foreground, colours.background);
}

// The simple sorts' marks: each a symbol of its own among all the marks, a
// class name of its own, readable text in both schemes; each sort's legend
// lists every kind its rows and sub-steps carry.
TEST(SimpleSortMarks, HaveTheirOwnSymbolsAndReadableColours) {
    EXPECT_NEAR(contrast({"#767676", "#ffffff"}), 4.54, 0.01);  // the measure itself
    std::set<std::string_view> symbols;
    std::set<std::string_view> names;
    for (const swatch& s : swatches) {
        symbols.insert(s.symbol);
        names.insert(s.name);
    }
    for (const swatch& s : simpleswatches) {
        EXPECT_FALSE(s.symbol.empty()) << s.name;
        EXPECT_TRUE(symbols.insert(s.symbol).second) << s.name << " shares its symbol";
        EXPECT_TRUE(names.insert(s.name).second) << s.name;
        EXPECT_GE(contrast(s.light), 4.5) << s.name;
        EXPECT_GE(contrast(s.dark), 4.5) << s.name;
        EXPECT_EQ(&swatchof(s.kind), &s) << s.name;
    }
    EXPECT_EQ(swatches.size(), 9U) << "the quick sort's page shows exactly its own nine kinds";
}

}  // namespace
}  // namespace sorttrace
