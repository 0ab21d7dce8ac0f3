// One header included from a layer's library: a layer's own top header
// compiles, and the next layer's is out of its reach.
#include SORTTRACE_HEADER
