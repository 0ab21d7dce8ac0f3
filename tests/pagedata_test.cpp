// The step script's data: its sentences by key, the exercise's questions
// with their rules, Play's paces, and where the page holds it.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "goldenruns.h"
#include "htmlpage.h"
#include "lessonwords.h"
#include "observedrun.h"
#include "pagedata.h"
#include "pagewords.h"
#include "runcheck.h"

namespace sorttrace {
namespace {

// The names of the data- attributes of the element that starts html, in order.
std::vector<std::string> datakeys(std::string_view html) {
    std::vector<std::string> keys;
    const std::string_view start = html.substr(0, html.find('>'));
    for (std::size_t at = start.find(" data-"); at != std::string_view::npos;
         at = start.find(" data-", at + 1)) {
        const std::size_t name = at + 6;
        keys.emplace_back(start.substr(name, start.find('=', name) - name));
        at = start.find('"', start.find('"', name) + 1);  // past the value, which may hold " data-"
    }
    return keys;
}

template <std::size_t count>
void expectkeys(const std::array<pageword, count>& words, const std::string& html, std::string_view tag) {
    EXPECT_EQ(html.rfind(tag, 0), 0U) << html.substr(0, 60);
    std::vector<std::string> expected;
    std::set<std::string_view> seen;
    for (const pageword& word : words) {
        // A key a data- attribute takes as it is, and the script finds in dataset as it is.
        EXPECT_FALSE(word.key.empty());
        EXPECT_EQ(word.key.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789"), std::string_view::npos)
            << word.key;
        EXPECT_TRUE(seen.insert(word.key).second) << word.key << " twice";
        EXPECT_FALSE(word.pattern.empty()) << word.key;
        expected.emplace_back(word.key);
    }
    EXPECT_EQ(datakeys(html), expected);
}

TEST(PageData, HoldsEverySentenceOnceByAKeyTheScriptLooksUp) {
    expectkeys(stepsentences, pagedata(), R"(<template class="pagedata" data-where="step {step} of {last}")");
    // Beside it, the patterns of a pass's comparisons.
    expectkeys(substeppatterns, comparisondata(),
               R"(<template class="comparisons" data-lp="a({at}) = {value} is below the pivot {pivot}: )");
    // The web page's glue: its words, escaped as every attribute's value is.
    expectkeys(websentences, webpagedata(),
               R"(<template class="webwords" data-refused="the address holds more than {limit} characters)");
    EXPECT_NE(
        webpagedata().find(R"(data-same="This is the quick sort&#39;s own run, byte for byte; it is shown )"
                           R"(above.")"),
        std::string::npos);
}

TEST(PageData, GivesEachQuestionInOrderItsRulesAndTheControlsThatAnswerIt) {
    const std::string data = pagedata();
    const std::string field = R"(<input type="text" inputmode="numeric" autocomplete="off" size="3">)";
    // A scan stops anywhere from before the array to past it, 0 to 16, and
    // gets two tries; a yes or no one; an answer no mistake gives is of the
    // question's own kind.
    const std::string questions =
        R"(<div data-question="left" data-name="left scan stops at" data-tries="2" data-otherkind="other" )"
        R"(data-rule="the left scan stops at the first element, from where it starts, that is not below the )"
        R"(pivot, and goes no further than just past right" data-first="0" data-last="16">)" +
        field + R"(<button type="submit">check</button></div>)" +
        R"(<div data-question="right" data-name="right scan stops at" data-tries="2" data-otherkind="other" )"
        R"(data-rule="the right scan passes every element not below the pivot and stops at the first one below )"
        R"(it, or once it is past left; where left is already past right, it does not run" )"
        R"(data-first="0" data-last="16">)" +
        field +
        R"(<button type="submit">check</button><button type="button" data-answer="none">it does not run</button>)"
        R"(</div>)"
        R"(<div data-question="exchange" data-name="exchanged" data-tries="1" data-otherkind="exchange-rule">)"
        R"(<button type="button" data-answer="yes">yes</button><button type="button" data-answer="no">no</button>)"
        R"(</div>)"
        // The range split next: its ranges are the result's own buttons.
        R"(<div data-question="next" data-name="range split next" data-tries="1" data-otherkind="next-rule" )"
        R"(data-rule="the ranges waiting are a stack: a split puts its right part on it, then its left part on )"
        R"(top, each only when it holds two elements or more, and the range on top is split next"></div>)"
        // A depth is 1 to 14: one split of each range from 1..15 down to 14..15.
        R"(<div data-question="depth" data-name="depth of the recursion" data-tries="2" )"
        R"(data-otherkind="depth-rule" data-rule="the depth is the most splits nested one inside another: the )"
        R"(first split is depth 1, and a split is one deeper than the split whose call made it" )"
        R"(data-refuse="Type a depth from {first} to {last}, then Enter." data-first="1" data-last="14">)" +
        field + R"(<button type="submit">check</button></div></template>)" + "\n";
    EXPECT_EQ(data.substr(data.find("<div data-question=")), questions);
    // The kinds are those the page names, and the answers those its key writes.
    const checkresult result = checkrun(testsupport::goldenfile("duplicates.txt"));
    ASSERT_EQ(result.outcome, verdict::same);
    const std::string page = htmlpage(result.run);
    for (const std::string_view held :
         {R"(<p data-kind="other" data-rule="">)", R"(<p data-kind="exchange-rule" data-rule="">)",
          R"(data-key="right" data-answer="15")", R"(data-key="exchange" data-answer="yes")"}) {
        EXPECT_NE(page.find(held), std::string::npos) << held;
    }
    // Where the scans have crossed, right's own place is an answer counted
    // right: every element but the pivot is below it, so left passes right, 15.
    const observedrun crossed = observe(elementarray({50, 10, 20, 30, 40, 45, 5, 15, 25, 35, 1, 2, 3, 4, 6}));
    EXPECT_NE(htmlpage(crossed).find(R"(<p data-ask="right" data-also="15">)"), std::string::npos);
}

TEST(PageData, OffersPlayItsPacesAndTheControlsTheirKeys) {
    const std::string data = pagedata();
    const std::string_view paces =
        R"(<select aria-label="pace, seconds a step" class="pace"><option value="0.5">0.5 s</option>)"
        R"(<option value="1">1 s</option><option value="1.5" selected>1.5 s</option>)"
        R"(<option value="2">2 s</option><option value="3">3 s</option></select>)";
    EXPECT_NE(data.find(paces), std::string::npos);
    const std::array<std::string_view, 6> buttons{
        R"(<button type="button" data-move="start" aria-keyshortcuts="Home">Start</button>)",
        R"(<button type="button" data-move="back" aria-keyshortcuts="ArrowLeft k PageUp">◀ Back</button>)",
        R"(<button type="button" data-move="next" aria-keyshortcuts="ArrowRight j PageDown Space">Next ▶</button>)",
        R"(<button type="button" data-move="end" aria-keyshortcuts="End">End</button>)",
        R"(<button type="button" data-layout="projector" aria-pressed="false" aria-keyshortcuts="p" )"
        R"html(title="large type for a room (key p)">projector</button>)html",
        R"(<button type="button" data-move="play" aria-pressed="false" aria-keyshortcuts="a" )"
        R"html(title="step on by itself (key a)">play</button>)html",
    };
    for (const std::string_view button : buttons) {
        EXPECT_NE(data.find(button), std::string::npos) << button;
    }
    // No line end stands between the controls.
    EXPECT_EQ(data.find('\n'), data.size() - 1);
}

// The view's page holds the data once, just before the script; the web
// page's content does without it, its shell having it.
TEST(PageData, StandsOnceInTheViewsPageBeforeTheScriptWithTheComparisonsPatterns) {
    const checkresult result = checkrun(testsupport::goldenfile("pivotlargest.txt"));
    ASSERT_EQ(result.outcome, verdict::same);
    const std::string page = htmlpage(result.run);
    const std::size_t at = page.find(pagedata());
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(page.find("<template class=\"pagedata\"", at + 1), std::string::npos);
    EXPECT_EQ(page.substr(at - 8, 8), "</main>\n");
    const std::size_t after = at + pagedata().size();
    EXPECT_EQ(page.substr(after, comparisondata().size() + 8), comparisondata() + "<script>");
    EXPECT_EQ(pagecontent(result.run).find("class=\"pagedata\""), std::string::npos);
}

}  // namespace
}  // namespace sorttrace
