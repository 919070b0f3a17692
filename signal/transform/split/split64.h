// Prime-factor DFT on split double-precision data: plan and drivers.
//
// The plan is the same decimation-in-time chain as the single-precision one:
// the innermost pass of untwiddled short DFTs reads the split input through
// the index table, the middle stages work in place on the work buffer, stage
// 0 writes the split output. Work-buffer rows of even length are pair-blocked
// (elements 2t and 2t + 1 as re, re, im, im in 32 bytes), rows of odd length
// interleaved {re, im}; a transform of even length is pair-blocked throughout.
// A pass never spans more than 500 values: larger sub-transforms run depth
// first. Nothing here scales.
#ifndef OVK_SIGNAL_TRANSFORM_SPLIT_SPLIT64_H
#define OVK_SIGNAL_TRANSFORM_SPLIT_SPLIT64_H

#include <cstdint>

#include "signal/transform/engine/engine_dft.h"

namespace ovk::split {

// Stages of at least this many values start a new depth-first level.
constexpr int kSplit64Restart = 501;

// Radix list of n for the double-precision plan (the front end's order, see
// splitFactorList); false when the interleaved plan refuses n as well.
bool ownsFactorDft_64f(engine::PrimeFactorPlan* plan, int n);

// Size query on a header with the radix list: normalises it, writes the
// stage numbers and workBytes ((n + scratch) * 16 + 128), reports the table
// bytes; StatusBadSize with zero outputs above 2^31 - 2 table bytes.
StatusCode ownsGetSizeDftPrimeFact_AVX2_64f_64f(EngineDftSpec* spec, int n, int n2,
                                                int32_t* tableBytes, int32_t* initBytes);

// Builds the plan over the root table of order baseLength (a multiple of n)
// at *cursor, which moves past the tables.
void ownsInitDftPrimeFact_AVX2_64f_64f(EngineDftSpec* spec, int n, const Complex64f* base,
                                       int baseLength, uint8_t** cursor, uint8_t** initCursor);

// One transform; work is 64-byte aligned and of workBytes; the output may be
// the input, never the work buffer.
template <bool kInv>
void ownscrDftPrimeFact_64f(const EngineDftSpec* spec, const double* srcRe, const double* srcIm,
                            double* dstRe, double* dstIm, double* work);

// Double offset of the real part of element e of a row (imaginary part
// splitIm64 further): pair-blocked or interleaved.
inline int64_t splitAt64(int64_t e, bool blocked) { return blocked ? 4 * (e >> 1) + (e & 1) : 2 * e; }
inline int splitIm64(bool blocked) { return blocked ? 2 : 1; }

// Double offset of the real part of w(r, m) in the twiddle table of a stage
// of radix R over M columns (imaginary part splitIm64(M even) further):
// radices up to 13 keep rows 1 .. R - 1, longer ones rows 0 .. R - 1; even M
// groups column pairs.
inline int64_t splitTwiddleAt64(int R, int M, int r, int m) {
  const int rows = R <= 13 ? R - 1 : R;
  const int row = R <= 13 ? r - 1 : r;
  if (M & 1) return 2 * (int64_t(m) * rows + row);
  return 4 * (int64_t(m >> 1) * rows + row) + (m & 1);
}

}  // namespace ovk::split

#endif  // OVK_SIGNAL_TRANSFORM_SPLIT_SPLIT64_H
