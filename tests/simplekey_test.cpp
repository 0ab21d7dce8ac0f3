// The simple sorts' exercise key: every row's questions, right answers and
// the wrong answers each known mistake gives, against a model written here
// from the routines' documented behaviour and the mistakes' rules, over the
// golden runs' arrays, hand-picked arrays and thousands of random ones; and
// the whole key of one small array per sort, worked out by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "goldenruns.h"
#include "mistakes.h"
#include "simplekey.h"
#include "simplesorts.h"

namespace sorttrace {
namespace {

constexpr int n = 15;
using slots = std::array<int, n + 1>;  // positions 1 to 15; slot 0 unused

constexpr std::array allsorts{sortkind::exchange, sortkind::insertion, sortkind::selection};

int at(const slots& s, int position) {
    return s[static_cast<std::size_t>(position)];
}

void put(slots& s, int position, int value) {
    s[static_cast<std::size_t>(position)] = value;
}

slots slotsof(const std::array<int, n>& values) {
    slots s{};
    std::copy(values.begin(), values.end(), s.begin() + 1);
    return s;
}

std::string said(const slots& s) {
    std::string text;
    for (int position = 1; position <= n; ++position) {
        text.append(" ").append(std::to_string(at(s, position)));
    }
    return text;
}

std::string_view sortid(sortkind sort) {
    return nameof(sort).id;
}

// A question as the model has it, the mistakes by id.
struct modelwrong {
    int answer = 0;
    std::string mistake;
    int at = 0;
    int other = 0;
};

struct modelquestion {
    std::string id;
    int answer = 0;
    int position = 0;
    int value = 0;
    int other = 0;
    int was = 0;
    int wasother = 0;
    int smallest = 0;
    int below = 0;
    int equal = 0;
    std::vector<modelwrong> wrong;
};

// A row's questions in words: one line each, with the numbers its question
// takes and then each wrong answer.
std::string said(const modelquestion& q) {
    std::string text = "  " + q.id + " " + std::to_string(q.answer);
    const auto number = [&text](std::string_view name, int value) {
        text.append(" ").append(name).append(" ").append(std::to_string(value));
    };
    number("position", q.position);
    number("value", q.value);
    if (q.id == "pair") {
        number("other", q.other);
        number("was", q.was);
        number("wasother", q.wasother);
    } else if (q.id == "settles") {
        number("smallest", q.smallest);
    } else if (q.id == "goes") {
        number("below", q.below);
        number("other", q.other);
    } else if (q.id == "smallest") {
        number("smallest", q.smallest);
        number("was", q.was);
        number("equal", q.equal);
    }
    for (const modelwrong& w : q.wrong) {
        text += " | " + std::to_string(w.answer) + " " + w.mistake + " at " + std::to_string(w.at) +
                " other " + std::to_string(w.other);
    }
    return text + "\n";
}

std::string_view askedname(simpleask asked) {
    switch (asked) {
        case simpleask::pair:
            return "pair";
        case simpleask::settles:
            return "settles";
        case simpleask::goes:
            return "goes";
        case simpleask::smallest:
            return "smallest";
        case simpleask::selfswap:
            break;
    }
    return "selfswap";
}

modelquestion modelof(const simplequestion& q) {
    modelquestion m;
    m.id = std::string(q.id);
    if (askedname(q.asked) != q.id) {
        m.id += "(asked " + std::string(askedname(q.asked)) + ")";
    }
    m.answer = q.answer;
    m.position = q.position;
    m.value = q.value;
    m.other = q.other;
    m.was = q.was;
    m.wasother = q.wasother;
    m.smallest = q.smallest;
    m.below = q.below;
    m.equal = q.equal;
    for (const simplewrong& w : q.wrong) {
        m.wrong.push_back(
            {w.answer, w.mistaken == nullptr ? "(none)" : std::string(w.mistaken->id), w.at, w.other});
    }
    return m;
}

// The model's rows: the arrays before and after each step of the outer loop
// and the step's questions.
struct modelrow {
    int number = 0;
    slots before{};
    slots after{};
    std::vector<modelquestion> questions;
};

int smallestof(const slots& a, int first, int last) {
    return *std::min_element(a.begin() + first, a.begin() + last + 1);
}

// Sweep k settles position s = 16 - k. Its pair question asks whether the
// sweep exchanges a(s-1) and a(s) when it reaches them; judged on the array
// as it stood before the sweep, the pair can look otherwise. Its settles
// question asks the value left at s; taking the smallest for it is a mistake.
std::vector<modelrow> exchangemodel(slots a) {
    std::vector<modelrow> rows;
    for (int sweep = 1;; ++sweep) {
        modelrow row;
        row.number = sweep;
        row.before = a;
        const int s = n + 1 - sweep;
        bool exchanged = false;
        modelquestion pair;
        pair.id = "pair";
        pair.position = s;
        for (int i = 1; i < n; ++i) {
            const bool greater = at(a, i) > at(a, i + 1);
            if (i == s - 1) {
                pair.answer = greater ? 1 : 0;
                pair.value = at(a, i);
                pair.other = at(a, i + 1);
            }
            if (greater) {
                const int x = at(a, i);
                put(a, i, at(a, i + 1));
                put(a, i + 1, x);
                exchanged = true;
            }
        }
        row.after = a;
        if (s >= 2) {
            pair.was = at(row.before, s - 1);
            pair.wasother = at(row.before, s);
            const int asbefore = pair.was > pair.wasother ? 1 : 0;
            if (asbefore != pair.answer) {
                pair.wrong.push_back({asbefore, "pair-as-before", s - 1, pair.was});
            }
            row.questions.push_back(pair);
        }
        if (s >= 1) {
            modelquestion settles;
            settles.id = "settles";
            settles.answer = at(row.after, s);
            settles.position = s;
            settles.value = settles.answer;
            settles.smallest = smallestof(row.before, 1, s);
            if (settles.smallest != settles.answer) {
                settles.wrong.push_back({settles.smallest, "smallest-to-front", 0, 0});
            }
            row.questions.push_back(settles);
        }
        rows.push_back(row);
        if (!exchanged) {
            return rows;
        }
    }
}

// The element at i goes down past every element before it that is not below
// it. Putting it after its equals, or after the first larger element from
// the left where no equal comes first, are the mistakes.
std::vector<modelrow> insertionmodel(slots a) {
    std::vector<modelrow> rows;
    for (int i = 2; i <= n; ++i) {
        modelrow row;
        row.number = i;
        row.before = a;
        const int held = at(a, i);
        int j = i - 1;
        while (j >= 1 && at(a, j) >= held) {
            put(a, j + 1, at(a, j));
            --j;
        }
        put(a, j + 1, held);
        row.after = a;

        const slots& b = row.before;
        modelquestion goes;
        goes.id = "goes";
        goes.answer = j + 1;
        goes.position = i;
        goes.value = held;
        goes.below = goes.answer - 1;
        goes.other = goes.below == 0 ? 0 : at(b, goes.below);
        int notabove = 0;  // the highest position before i holding no more than the held element
        for (int k = 1; k < i; ++k) {
            if (at(b, k) <= held) {
                notabove = k;
            }
        }
        if (notabove + 1 != goes.answer) {
            goes.wrong.push_back({notabove + 1, "insert-after-equal", notabove, held});
        }
        for (int p = 1; p < i; ++p) {
            if (at(b, p) > held) {
                if (p == goes.answer) {
                    goes.wrong.push_back({p + 1, "insert-after-first-larger", p, at(b, p)});
                }
                break;
            }
        }
        row.questions.push_back(goes);
        rows.push_back(row);
    }
    return rows;
}

// The first of the smallest of i..15 is exchanged with a(i), with itself too.
// Taking the first element smaller than a(i), or a later one of equal
// smallest elements, and expecting no exchange with itself, are the mistakes.
std::vector<modelrow> selectionmodel(slots a) {
    std::vector<modelrow> rows;
    for (int i = 1; i < n; ++i) {
        modelrow row;
        row.number = i;
        row.before = a;
        const slots& b = row.before;
        const int least = smallestof(b, i, n);
        int first = i;
        while (at(b, first) != least) {
            ++first;
        }
        modelquestion smallest;
        smallest.id = "smallest";
        smallest.answer = first;
        smallest.position = i;
        smallest.value = least;
        smallest.smallest = first;
        smallest.was = at(b, i);
        smallest.equal = static_cast<int>(std::count(b.begin() + i, b.end(), least));
        for (int p = i + 1; p <= n; ++p) {
            if (at(b, p) < at(b, i)) {
                if (p != first) {
                    smallest.wrong.push_back({p, "first-smaller", p, at(b, p)});
                }
                break;
            }
        }
        for (int q = first + 1; q <= n; ++q) {
            if (at(b, q) == least) {
                smallest.wrong.push_back({q, "later-equal-smallest", q, least});
            }
        }
        row.questions.push_back(smallest);
        if (first == i) {
            modelquestion selfswap;
            selfswap.id = "selfswap";
            selfswap.answer = 1;
            selfswap.position = i;
            selfswap.value = least;
            selfswap.wrong.push_back({0, "no-self-exchange", i, least});
            row.questions.push_back(selfswap);
        }
        put(a, first, at(a, i));
        put(a, i, least);
        row.after = a;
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

std::string rowtext(int number, const std::vector<modelquestion>& questions) {
    std::string text = "row " + std::to_string(number) + "\n";
    for (const modelquestion& q : questions) {
        text += said(q);
    }
    return text;
}

// The key's text of every row of the lesson, as the code gives it.
std::string keytext(const simplelesson& lesson) {
    std::string text;
    for (std::size_t index = 0; index < lesson.rows.size(); ++index) {
        std::vector<modelquestion> questions;
        for (const simplequestion& q : simplequestionsof(lesson, index)) {
            questions.push_back(modelof(q));
        }
        text += rowtext(lesson.rows[index].number, questions);
    }
    return text;
}

std::string modeltext(sortkind sort, const slots& a) {
    std::string text;
    for (const modelrow& row : model(sort, a)) {
        text += rowtext(row.number, row.questions);
    }
    return text;
}

bool inregistry(const mistake* m) {
    return std::any_of(registry.begin(), registry.end(), [m](const mistake& r) { return &r == m; });
}

// Where the code's key first departs from the model, in words (empty where
// it agrees); every mistake the key names is added to named.
std::string departure(sortkind sort, const slots& a, std::set<std::string>& named) {
    std::array<int, n> values{};
    std::copy(a.begin() + 1, a.end(), values.begin());
    const simplelesson lesson = simplelessonof(sort, elementarray(values));
    const std::vector<modelrow> want = model(sort, a);
    const std::string where = std::string(sortid(sort)) + " of" + said(a) + ": ";
    if (lesson.rows.size() != want.size()) {
        return where + std::to_string(lesson.rows.size()) + " rows, the model " + std::to_string(want.size());
    }
    for (std::size_t index = 0; index < want.size(); ++index) {
        const simplerow& row = lesson.rows[index];
        const modelrow& w = want[index];
        const std::vector<simplequestion> got = simplequestionsof(lesson, index);
        std::vector<modelquestion> questions;
        for (const simplequestion& q : got) {
            questions.push_back(modelof(q));
            for (const simplewrong& wrong : q.wrong) {
                if (wrong.answer == q.answer) {
                    return where + "row " + std::to_string(row.number) + ": a wrong answer " +
                           std::to_string(wrong.answer) + " equals the key of " + std::string(q.id);
                }
                const mistake* m = wrong.mistaken;
                if (!inregistry(m) || m->family != mistakefamily::simple || m->sort != sort ||
                    m->answer.empty()) {
                    return where + "row " + std::to_string(row.number) + ": " + std::string(q.id) +
                           " names a mistake that is no answered mistake of this sort in the registry" +
                           (m == nullptr ? std::string() : ": " + std::string(m->id));
                }
                named.insert(std::string(m->id));
            }
        }
        const std::string expected = rowtext(w.number, w.questions);
        const std::string given = rowtext(row.number, questions);
        if (given != expected) {
            std::string text = where;
            text.append("before").append(said(w.before)).append("\n").append(given);
            return text.append("the model:\n").append(expected);
        }
    }
    return {};
}

TEST(SimpleKey, AgreesWithTheModelOnEveryGoldenRunsArray) {
    std::set<std::string> named;
    for (const testsupport::goldenrun& run : testsupport::goldenruns()) {
        for (const sortkind sort : allsorts) {
            EXPECT_EQ(departure(sort, slotsof(run.values), named), "") << run.name;
        }
    }
}

// Arrays where each rule and each mistake shows. Over them all every
// answered mistake of the simple sorts gives a wrong answer somewhere.
TEST(SimpleKey, AgreesWithTheModelOnTellingArrays) {
    struct telling {
        std::string_view what;
        std::array<int, n> values;
    };
    const std::array<telling, 8> cases{{
        {"ascending", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {"descending", {150, 140, 130, 120, 110, 100, 90, 80, 70, 60, 50, 40, 30, 20, 10}},
        {"all equal", {7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7}},
        {"two values", {9, 3, 9, 3, 9, 3, 9, 3, 9, 3, 9, 3, 9, 3, 9}},
        {"smallest in place, equals later", {1, 5, 1, 4, 4, 2, 250, 2, 1, 3, 3, 5, 250, 4, 2}},
        {"equal before the first larger", {20, 40, 60, 40, 40, 80, 20, 60, 10, 100, 40, 100, 1, 250, 20}},
        {"smallest last", {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 1}},
        {"largest first", {250, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
    }};
    std::set<std::string> named;
    for (const telling& c : cases) {
        for (const sortkind sort : allsorts) {
            EXPECT_EQ(departure(sort, slotsof(c.values), named), "") << c.what;
        }
    }
    const std::set<std::string> answered{
        "pair-as-before", "smallest-to-front",    "insert-after-equal", "insert-after-first-larger",
        "first-smaller",  "later-equal-smallest", "no-self-exchange"};
    EXPECT_EQ(named, answered);
}

// Random arrays from the seed: the first half over all of 1..250, the second
// over four values, so that equal elements meet at every step.
class SimpleKeyRandom : public ::testing::TestWithParam<unsigned> {};

TEST_P(SimpleKeyRandom, AgreesWithTheModel) {
    std::mt19937 generator(GetParam());
    std::uniform_int_distribution<int> any(element::lowest, element::highest);
    std::uniform_int_distribution<int> few(0, 3);
    constexpr std::array<int, 4> fewvalues{5, 6, 120, 250};
    constexpr int arrays = 500;
    std::set<std::string> named;
    for (int index = 0; index < arrays; ++index) {
        slots a{};
        for (int position = 1; position <= n; ++position) {
            put(a, position,
                index < arrays / 2 ? any(generator) : fewvalues[static_cast<std::size_t>(few(generator))]);
        }
        for (const sortkind sort : allsorts) {
            ASSERT_EQ(departure(sort, a, named), "") << "seed " << GetParam() << ", array " << index;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, SimpleKeyRandom, ::testing::Range(1U, 9U));

// One small array per sort, its whole key worked out by hand, so that a
// fault the model shares with the code shows too.
struct handkey {
    sortkind sort;
    std::array<int, n> values;
    std::string_view key;
};

// 15 carried from 2 to the end past a(14) = 14 that looked no greater than
// a(15); the equal 14s are not exchanged; a sorted sweep ends the sort.
constexpr std::string_view exchangekey =
    "row 1\n"
    "  pair 1 position 15 value 15 other 14 was 14 wasother 14 | 0 pair-as-before at 14 other 14\n"
    "  settles 15 position 15 value 15 smallest 1 | 1 smallest-to-front at 0 other 0\n"
    "row 2\n"
    "  pair 0 position 14 value 14 other 14 was 14 wasother 14\n"
    "  settles 14 position 14 value 14 smallest 1 | 1 smallest-to-front at 0 other 0\n"
    "row 3\n"
    "  pair 0 position 13 value 12 other 14 was 12 wasother 14\n"
    "  settles 14 position 13 value 14 smallest 1 | 1 smallest-to-front at 0 other 0\n";

// 10 and 5 go to 1 before a larger one; 20 and 40 go before their equals;
// 25 goes before the first larger, 30.
constexpr std::string_view insertionkey =
    "row 2\n"
    "  goes 1 position 2 value 10 below 0 other 0 | 2 insert-after-first-larger at 1 other 20\n"
    "row 3\n"
    "  goes 3 position 3 value 30 below 2 other 20\n"
    "row 4\n"
    "  goes 2 position 4 value 20 below 1 other 10 | 3 insert-after-equal at 2 other 20\n"
    "row 5\n"
    "  goes 5 position 5 value 40 below 4 other 30\n"
    "row 6\n"
    "  goes 5 position 6 value 40 below 4 other 30 | 6 insert-after-equal at 5 other 40\n"
    "row 7\n"
    "  goes 4 position 7 value 25 below 3 other 20 | 5 insert-after-first-larger at 4 other 30\n"
    "row 8\n"
    "  goes 8 position 8 value 50 below 7 other 40\n"
    "row 9\n"
    "  goes 9 position 9 value 70 below 8 other 50\n"
    "row 10\n"
    "  goes 10 position 10 value 80 below 9 other 70\n"
    "row 11\n"
    "  goes 11 position 11 value 90 below 10 other 80\n"
    "row 12\n"
    "  goes 12 position 12 value 100 below 11 other 90\n"
    "row 13\n"
    "  goes 13 position 13 value 110 below 12 other 100\n"
    "row 14\n"
    "  goes 14 position 14 value 120 below 13 other 110\n"
    "row 15\n"
    "  goes 1 position 15 value 5 below 0 other 0 | 2 insert-after-first-larger at 1 other 10\n";

// The first smaller, 20, is not the smallest; two 10s and two 40s, the
// first of each taken; the smallest in place from 4 to 13.
constexpr std::string_view selectionkey =
    "row 1\n"
    "  smallest 3 position 1 value 10 smallest 3 was 30 equal 2 | 2 first-smaller at 2 other 20"
    " | 4 later-equal-smallest at 4 other 10\n"
    "row 2\n"
    "  smallest 4 position 2 value 10 smallest 4 was 20 equal 1\n"
    "row 3\n"
    "  smallest 4 position 3 value 20 smallest 4 was 30 equal 1\n"
    "row 4\n"
    "  smallest 4 position 4 value 30 smallest 4 was 30 equal 1\n"
    "  selfswap 1 position 4 value 30 | 0 no-self-exchange at 4 other 30\n"
    "row 5\n"
    "  smallest 5 position 5 value 40 smallest 5 was 40 equal 2 | 6 later-equal-smallest at 6 other 40\n"
    "  selfswap 1 position 5 value 40 | 0 no-self-exchange at 5 other 40\n"
    "row 6\n"
    "  smallest 6 position 6 value 40 smallest 6 was 40 equal 1\n"
    "  selfswap 1 position 6 value 40 | 0 no-self-exchange at 6 other 40\n"
    "row 7\n"
    "  smallest 7 position 7 value 60 smallest 7 was 60 equal 1\n"
    "  selfswap 1 position 7 value 60 | 0 no-self-exchange at 7 other 60\n"
    "row 8\n"
    "  smallest 8 position 8 value 70 smallest 8 was 70 equal 1\n"
    "  selfswap 1 position 8 value 70 | 0 no-self-exchange at 8 other 70\n"
    "row 9\n"
    "  smallest 9 position 9 value 80 smallest 9 was 80 equal 1\n"
    "  selfswap 1 position 9 value 80 | 0 no-self-exchange at 9 other 80\n"
    "row 10\n"
    "  smallest 10 position 10 value 90 smallest 10 was 90 equal 1\n"
    "  selfswap 1 position 10 value 90 | 0 no-self-exchange at 10 other 90\n"
    "row 11\n"
    "  smallest 11 position 11 value 100 smallest 11 was 100 equal 1\n"
    "  selfswap 1 position 11 value 100 | 0 no-self-exchange at 11 other 100\n"
    "row 12\n"
    "  smallest 12 position 12 value 110 smallest 12 was 110 equal 1\n"
    "  selfswap 1 position 12 value 110 | 0 no-self-exchange at 12 other 110\n"
    "row 13\n"
    "  smallest 13 position 13 value 120 smallest 13 was 120 equal 1\n"
    "  selfswap 1 position 13 value 120 | 0 no-self-exchange at 13 other 120\n"
    "row 14\n"
    "  smallest 15 position 14 value 130 smallest 15 was 140 equal 1\n";

TEST(SimpleKey, GivesTheKeyWorkedOutByHand) {
    const std::array<handkey, 3> keys{{
        {sortkind::exchange, {3, 15, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 14}, exchangekey},
        {sortkind::insertion, {20, 10, 30, 20, 40, 40, 25, 50, 70, 80, 90, 100, 110, 120, 5}, insertionkey},
        {sortkind::selection,
         {30, 20, 10, 10, 40, 40, 60, 70, 80, 90, 100, 110, 120, 140, 130},
         selectionkey},
    }};
    for (const handkey& k : keys) {
        EXPECT_EQ(keytext(simplelessonof(k.sort, elementarray(k.values))), k.key) << sortid(k.sort);
        EXPECT_EQ(modeltext(k.sort, slotsof(k.values)), k.key) << "the model, " << sortid(k.sort);
    }
}

}  // namespace
}  // namespace sorttrace
