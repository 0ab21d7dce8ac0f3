// The contrast ratio of two colours as WCAG 2 measures it, for the tests of
// the marks' colours.
#ifndef SORTTRACE_TESTS_CONTRAST_H
#define SORTTRACE_TESTS_CONTRAST_H

#include <string_view>

namespace sorttrace::testsupport {

// The ratio of two colours written "#rrggbb": 1 for equal colours, 21 for
// black on white.
double contrast(std::string_view foreground, std::string_view background);

}  // namespace sorttrace::testsupport

#endif
