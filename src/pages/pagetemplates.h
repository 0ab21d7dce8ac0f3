// The page's templates: parts inert until the step script takes them, each
// written from the lesson. A pass's exercise (its questions and the words on
// each mistaken answer), and the words of the step controls and of the kinds
// the exercise groups wrong answers by.
#ifndef SORTTRACE_PAGETEMPLATES_H
#define SORTTRACE_PAGETEMPLATES_H

#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "marks.h"
#include "sortkinds.h"

#include "lesson.h"

namespace sorttrace {

// The exercise on a pass: the questions, and the mistake behind each wrong
// answer that one gives. The right answers are the answer key's.
std::string exercisetemplate(const passlesson& pass);

// The question on the recursion at a split's result or at the end: its
// words, the ranges offered as buttons, each with its number key
// (aria-keyshortcuts), and the words on each mistaken answer.
std::string exercisetemplate(const recursionquestion& asked);

// The step controls' words, and the kinds of mistaken answers with their rules.
std::string controltemplates();

// A row's exercise from its questions, each with its id, in the order asked.
std::string exercisetemplate(std::span<const std::pair<std::string_view, question>> asked);

// The step controls' words for a simple sort's page: the key to the marks
// it shows (no outline), and its own kinds of mistaken answers.
std::string simplecontroltemplates(sortkind sort, std::span<const mark> shown);

}  // namespace sorttrace

#endif
