// Reading the text of the pages the tests look into, as the tests' own
// parser: entities undone, and the text between tags found by its marks.
#ifndef SORTTRACE_TESTS_PAGETEXT_H
#define SORTTRACE_TESTS_PAGETEXT_H

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace sorttrace::testsupport {

// The text with the five entities the pages write undone.
std::string unescaped(std::string_view html);

// The text between open and close, searching from offset, which moves past
// close; empty, and offset at the end, where open does not stand.
std::string between(std::string_view html, std::string_view open, std::string_view close,
                    std::size_t& offset);

// The text after open up to the first of closers, searching from offset, which moves to that closer: an
// element whose end tag the page leaves unwritten ends where the next one, or its parent's end, begins.
std::string until(std::string_view html, std::string_view open,
                  std::initializer_list<std::string_view> closers, std::size_t& offset);

// A sub-step's words as the page writes them ("rp 15 42 42 14": its
// pattern's key, then the numbers of the pattern's names in the order they
// first stand) made a sentence with the pattern the page's
// template.comparisons holds.
std::string comparisonsentence(std::string_view page, const std::string& words);

}  // namespace sorttrace::testsupport

#endif
