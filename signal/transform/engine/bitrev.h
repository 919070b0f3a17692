// Bit-reversal index tables and permutations.
//
// Normal table of order n (G = 2^(n-2) + 1 entries): 2*rev_(n-2)(i), then 0.
// Pair table: the pairs (4i, 4rev(i)) with i < rev(i), a 0, the fixed points
// 4i in decreasing i, a final 0. Large table of order n and block order b:
// rev_(n-2b)(i) * 2^b, followed by the pair table of order 2b. Builders write
// at dst and return the next 64-byte boundary after the table (nothing for
// n < 2).
//
// The permutations move element j to index rev_n(j). The array is four
// quarters; block m is the 4 consecutive elements at offset 4m of each
// quarter, its partner block 4*rev_(n-4)(m) = table[m]/2, and a block goes to
// its partner's place transposed with both 2-bit indices reversed.
#ifndef OVK_SIGNAL_TRANSFORM_ENGINE_BITREV_H
#define OVK_SIGNAL_TRANSFORM_ENGINE_BITREV_H

#include <cstdint>

#include "ovktypes.h"

namespace ovk {

int32_t* owns_initTabBitRevNorm(int n, int32_t* dst);
int32_t* owns_initTabBitRev(int n, int32_t* dst);
int32_t* owns_initTabBitRevLarge(int n, int b, int32_t* dst);

// In place and out of place (src and dst must not overlap); N is 8 or a power
// of two of at least 16; table is the normal table of log2(N). E is float (S),
// Complex32f (C), double (D) or Complex64f (Z).
template <class E>
void owns_BitRev1(E* data, int64_t N, const int32_t* table);
template <class E>
void owns_BitRev2(const E* src, E* dst, int64_t N, const int32_t* table);

}  // namespace ovk

#endif  // OVK_SIGNAL_TRANSFORM_ENGINE_BITREV_H
