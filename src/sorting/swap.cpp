#include "sorting.h"

// Kept alone in this file: a test links its own counting definition in its place.
namespace sorttrace {

void swap(element& a, element& b) noexcept {
    const element held = a;
    a = b;
    b = held;
}

}  // namespace sorttrace
