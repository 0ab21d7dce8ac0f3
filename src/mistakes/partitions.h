// Quick sorts with another partition than the described one, as learners
// write them: what each writes of its partition results, which is all of its
// trace that the described layout fixes. A learner's trace whose results are
// one of these from start to end shows that partition.
#ifndef SORTTRACE_PARTITIONS_H
#define SORTTRACE_PARTITIONS_H

#include <array>
#include <cstdint>
#include <vector>

#include "sorting.h"

namespace sorttrace {

enum class scheme : std::uint8_t {
    lomutofirst,   // one scan; the first element the pivot, smaller elements moved to a part growing after it
    lomutolast,    // one scan; the last element the pivot, smaller elements moved to a part growing from the
                   // front
    hoare,         // Hoare's own: do-while scans from outside the range that stop at equal elements, no pivot
    twoscanslast,  // the described two scans mirrored: the last element the pivot, put into place at left
                   // exchange
    twoscansfirsttoend,  // the same after the first element is exchanged to the end as the pivot
    sedgewick,  // two scans moved before they look, from first and last + 1, stopping at equal elements
};
inline constexpr std::size_t schemecount = static_cast<std::size_t>(scheme::sedgewick) + 1;
inline constexpr std::array schemes{scheme::lomutofirst,  scheme::lomutolast,         scheme::hoare,
                                    scheme::twoscanslast, scheme::twoscansfirsttoend, scheme::sedgewick};

// The numbers a quick sort with that partition writes of its results, in
// order: each split's splitIndex and a(splitIndex), then the sorted array's
// 15 elements. Ranges of two or more positions are split, the left part first.
std::vector<int> schemeresults(const elementarray& initial, scheme partition);

}  // namespace sorttrace

#endif
