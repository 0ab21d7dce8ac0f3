// The registry of mistakes: one descriptor a mistake, every id listed in the
// manual page, every pattern filled whole.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue.h"
#include "mistakes.h"
#include "mistakewords.h"
#include "observedrun.h"
#include "simplekey.h"

namespace sorttrace {
namespace {

TEST(Registry, IdsAreUniqueAndTheManualPageListsEachOfTheCheckersMistakes) {
    std::ifstream file(SORTTRACE_MANUAL);
    ASSERT_TRUE(file) << SORTTRACE_MANUAL;
    std::stringstream manual;
    manual << file.rdbuf();
    std::set<std::string_view> seen;
    for (const mistake& m : registry) {
        EXPECT_TRUE(seen.insert(m.id).second) << m.id;
        // The simple sorts' named mistakes too, not their questions' rules.
        const bool rule =
            m.family == mistakefamily::exercise || (m.family == mistakefamily::simple && m.answer.empty());
        if (!rule && !m.variant) {
            EXPECT_NE(manual.str().find(".It Cm " + std::string(m.id) + "\n"), std::string::npos) << m.id;
        }
    }
}

// A pattern's {names} are all filled: a note of each mistake of the sort, and
// the feedback of each mistake that gives a scan's wrong answer, both where
// the scans are apart and where they have crossed.
TEST(Registry, EveryPatternIsFilledWhole) {
    for (std::size_t index = 0; index < slipcount; ++index) {
        if (registry.at(index).variant) {
            continue;
        }
        explanation found;
        found.mistakes.set(index);
        found.model.effects.at(index) = slipeffect{true, 1, 15, 2, 4, 120, 88, 9, 5, 15};
        const std::string note = explanationnote(found);
        EXPECT_EQ(note.find_first_of("{}"), std::string::npos) << note;
        EXPECT_FALSE(note.empty()) << registry.at(index).id;
    }
    // The duplicates run: 88 17 203 88 5 150 17 240 88 61 1 203 99 88 30.
    const observedrun run =
        observe(elementarray({88, 17, 203, 88, 5, 150, 17, 240, 88, 61, 1, 203, 99, 88, 30}));
    const passstep& apart = run.splits.front().passes.front();
    ASSERT_LE(apart.left, apart.right);
    const passstep* found = nullptr;
    for (const splitstep& split : run.splits) {
        for (const passstep& pass : split.passes) {
            found = found == nullptr && pass.left > pass.right ? &pass : found;
        }
    }
    ASSERT_NE(found, nullptr);
    const passstep& crossed = *found;
    for (const mistake& m : registry) {
        if (m.scan == scanside::none) {
            continue;
        }
        for (const passstep* pass : {&apart, &crossed}) {
            const std::string words = answernote({3, m.model, 2}, *pass);
            EXPECT_EQ(words.find_first_of("{}"), std::string::npos) << words;
            EXPECT_FALSE(words.empty()) << m.id;
        }
    }
}

// The simple sorts' mistakes: each pattern's {names} filled by a question's numbers.
TEST(Registry, EverySimpleSortsPatternIsFilledWhole) {
    simplequestion q;
    q.position = 14;
    q.value = 200;
    q.was = 5;
    q.smallest = 3;
    int named = 0;
    for (const mistake& m : registry) {
        if (m.family != mistakefamily::simple || m.answer.empty()) {
            continue;
        }
        ++named;
        const std::string words = simplewrongwords(q, {1, &m, 2, 40});
        EXPECT_EQ(words.find_first_of("{}"), std::string::npos) << words;
        EXPECT_NE(words, m.answer) << m.id;
    }
    EXPECT_EQ(named, 7);
}

TEST(Registry, GroupsTheExercisesAnswersByScanThenItsOwnKinds) {
    std::vector<std::string_view> ids;
    ids.reserve(answerkinds.size());
    for (const mistake* kind : answerkinds) {
        ids.push_back(kind->id);
    }
    EXPECT_EQ(ids,
              (std::vector<std::string_view>{
                  "left-scan-passes-equal", "left-scan-stops-at-right", "left-scan-starts-at-first",
                  "right-scan-stops-at-equal", "right-scan-unbounded", "right-part-first", "exchange-rule",
                  "one-element-split", "next-rule", "depth-counted-splits", "depth-rule", "other"}));
}

}  // namespace
}  // namespace sorttrace
