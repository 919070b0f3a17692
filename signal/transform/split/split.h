// Prime-factor DFT on split single-precision data (separate real and
// imaginary arrays): the factoriser, the plan (size query and builder) and
// the forward and inverse drivers.
//
// The plan is a decimation-in-time chain: an innermost pass of short DFTs of
// length P read straight from the split input through the index table, the
// middle radix stages in place on a complex work buffer, and stage 0, which
// writes the split output. Rows of the work buffer whose length m is a
// multiple of 4 are blocked (per four columns: four real parts, then four
// imaginary parts), other rows are interleaved {re, im} pairs; either way a
// row of m values takes 8m bytes. Nothing here scales.
#ifndef OVK_SIGNAL_TRANSFORM_SPLIT_SPLIT_H
#define OVK_SIGNAL_TRANSFORM_SPLIT_SPLIT_H

#include <cstdint>

#include "signal/transform/engine/engine_dft.h"

namespace ovk::split {

// Radices of length n in the front end's order (every 4 first, a lone 2 in
// front of them or merged with a first 3 into 6, then the odd primes in
// ascending order) into plan->stages[0 .. L].radix, the largest prime factor
// into stages[L + 1].radix; false when n does not factor this way (a trial
// divisor above 48 that does not divide, no record, or a cofactor above 150
// for multiples of 4 and above 50 otherwise).
bool ownsFactorDft_32f(engine::PrimeFactorPlan* plan, int n);

// The same radix list without the single-precision limits on the factors
// (limited = false); false when n has no such list.
bool splitFactorList(engine::PrimeFactorPlan* plan, int n, bool limited);

// Steps shared by both precisions' plans: a 4 after a leading 2 or 4 joins
// it, then an even leading radix changes places with the innermost length;
// the columns, strides and block counts of every stage, a pass restarting
// its count after a stage of restartAt values or more; the innermost pass's
// index table (block offsets in input elements).
void orderStages(engine::PrimeFactorPlan& p);
void stageNumbers(engine::PrimeFactorPlan& p, int n, int64_t restartAt);
void fillIndexTable(const engine::PrimeFactorPlan& p, int32_t* idx);

// Size query on a header whose radices are filled in: table bytes behind the
// header; writes the header's work size (8N + 8h + 128). StatusBadSize with
// zero outputs when the tables exceed 2^31 - 2 bytes.
StatusCode ownsGetSizeDftPrimeFact_AVX2_32f_32f(EngineDftSpec* spec, int n, int n2,
                                                int32_t* tableBytes, int32_t* initBytes);

// Builds the plan over the root table of order b (= n) at *cursor (moved past
// the tables); the memory is the size query's for the same header.
void ownsInitDftPrimeFact_AVX2_32f_32f(EngineDftSpec* spec, int n, const Complex32f* roots, int b,
                                       uint8_t** cursor, uint8_t** initCursor);

// One transform; work is 64-byte aligned and of the plan's work size; the
// output may be the input.
template <bool kInv>
void ownscrDftPrimeFact_32f(const EngineDftSpec* spec, const float* srcRe, const float* srcIm,
                            float* dstRe, float* dstIm, Complex32f* work);

// Twiddle table position (in floats) of w_n(j) of a stage of radix r over m
// columns: radices up to 13 keep r - 1 entries per column (n >= 1), longer
// ones r entries (n = 0 included); blocked rows group four columns.
inline int64_t splitTwiddleAt(int r, int m, int n, int j) {
  if (m % 4 == 0) {
    const int64_t g = j >> 2;
    const int64_t e = r <= 13 ? g * (r - 1) + (n - 1) : g * r + n;
    return 8 * e + (j & 3);
  }
  if (r >= 14) return 2 * (int64_t(j) * r + n);
  // column pairs (c, c + 1): from column 1 when m is odd, column 0 a lone slot
  const int c = (m & 1) ? ((j & 1) ? j : j - 1) : (j & ~1);
  return 2 * (int64_t(c) * (r - 1) + 2 * (n - 1) + (j - c));
}
// Columns [j0, j1) of an interleaved row of an odd radix that the vector
// kernels take four at a time: after column 0 where it is transformed
// without twiddles (odd m, or a radix of 14 or more), in whole steps of four
// (which start at a column pair of the twiddle table for radices up to 13).
inline void splitVectorColumns(int r, int m, int& j0, int& j1) {
  j0 = ((m & 1) || r >= 14) ? 1 : 0;
  j1 = j0 + (m - j0) / 4 * 4;
}
// Distance from the real part to the imaginary part in that layout.
inline int splitImStep(int m) { return m % 4 == 0 ? 4 : 1; }

}  // namespace ovk::split

#endif  // OVK_SIGNAL_TRANSFORM_SPLIT_SPLIT_H
