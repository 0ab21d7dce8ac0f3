// The answer key: the answers to every prediction and every question of the
// exercise, by step. Printed on a page of its own after a worksheet, and the
// step mode's key to the exercise. Screens do without it: the rows say it all.
#ifndef SORTTRACE_ANSWERKEY_H
#define SORTTRACE_ANSWERKEY_H

#include <string>

#include "lesson.h"
#include "simplesorts.h"

namespace sorttrace {

std::string answerkey(const lesson& taught);

// The same for a simple sort's page: each row's questions answered, by step.
std::string simpleanswerkey(const simplelesson& taught);

}  // namespace sorttrace

#endif
