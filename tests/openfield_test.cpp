// The field the trace leaves open, a(left) past the range: either of its two
// numbers is right, and no other.
#include <gtest/gtest.h>

#include <string>

#include "checkwords.h"
#include "goldenruns.h"
#include "runcheck.h"
#include "verdicts.h"

namespace sorttrace {
namespace {

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

const std::string choice =
    "a(left) past the range holds the element just past it, a choice the description leaves open";

// The descending run's left scans run past their ranges in six splits
// inside the array (the first split's runs past it, to 16): the element just
// past each range, in place of the run's 0, is right.
std::string descendingwithelements() {
    std::string text = testsupport::goldenfile("descending.txt");
    for (const auto& [left, element] :
         {std::pair{"15", "150"}, std::pair{"14", "140"}, std::pair{"13", "130"}, std::pair{"12", "120"},
          std::pair{"11", "110"}, std::pair{"10", "100"}}) {
        const std::string zero = std::string(9, ' ') + left + std::string(10, ' ') + "0";
        const std::string shown = std::string(9, ' ') + left + std::string(8, ' ') + element;
        text = replaced(text, zero, shown);
    }
    return text;
}

TEST(OpenField, TakesTheElementJustPastTheRange) {
    const checkresult result = checkrun(descendingwithelements());
    EXPECT_EQ(result.outcome, verdict::same);
    EXPECT_EQ(checkmessage(result), "");
    EXPECT_EQ(checkmistake(result), "");
    EXPECT_EQ(checknote(result), choice);
    EXPECT_EQ(verdictlines("d.txt", result), "d.txt: right; " + choice + "\n");
    EXPECT_EQ(verdictjson("d.txt", result),
              "{\"file\": \"d.txt\", \"status\": 0, \"line\": null, \"column\": null, \"message\": null, "
              "\"note\": \"" +
                  choice + "\", \"mistake\": null}\n");
    const checkresult exact = checkrun(testsupport::goldenfile("descending.txt"));
    EXPECT_EQ(checknote(exact), "");
    EXPECT_EQ(verdictlines("d.txt", exact), "d.txt: exact\n");
}

TEST(OpenField, TakesNoOtherNumber) {
    // Pass 1 of the split of 2..14, left at 15: 0 or 150, not 151.
    const checkresult result =
        checkrun(replaced(descendingwithelements(), "         15        150         14         20        140",
                          "         15        151         14         20        140"));
    EXPECT_EQ(result.outcome, verdict::departs);
    EXPECT_EQ(checkmessage(result),
              "line 17, column 20: the a(left) field of pass 1 of split of 2..14 should be 0, "
              "found 151");
    // Past the array, at 16, the field is the run's 0 alone.
    const checkresult past = checkrun(replaced(testsupport::goldenfile("descending.txt"),
                                               "         16          0", "         16         10"));
    EXPECT_EQ(past.outcome, verdict::departs);
    EXPECT_EQ(checkmessage(past),
              "line 5, column 21: the a(left) field of pass 1 of split of 1..15 should be 0, "
              "found 10");
}

}  // namespace
}  // namespace sorttrace
