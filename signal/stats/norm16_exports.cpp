// Norms of 16-bit vectors and of their differences. Every norm is formed
// exactly in integers (largest magnitude, sum of magnitudes, sum of squares);
// only the conversion to the result type rounds, truncates or saturates.
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "ovks.h"
#include "signal/scalar/scalar.h"
#include "signal/stats/lanes.h"
#include "signal/frame/element_at.h"

namespace ovk::stats {
namespace {

// The element magnitude of one vector, or of the difference of two (at most
// 65535, formed in 32 bits).
struct One {
  const int16_t* x;
  // Widening before abs matters: -32768 becomes 32768, which int16_t cannot hold.
  uint32_t operator()(int64_t i) const { return static_cast<uint32_t>(std::abs(int32_t{loadAt(x, i)})); }
};
struct Diff {
  const int16_t* a;
  const int16_t* b;
  // The extreme case is 32767 - (-32768) = 65535, so the subtraction has to be done in 32 bits.
  uint32_t operator()(int64_t i) const { return static_cast<uint32_t>(std::abs(int32_t{loadAt(a, i)} - int32_t{loadAt(b, i)})); }
};

// Starting from 0 is correct because magnitudes are never negative.
template <class M>
uint64_t infValue(M m, int len) {
  uint32_t v = 0;
  for (int i = 0; i < len; ++i) v = std::max(v, m(i));
  return v;
}

// Sums of magnitudes stay in 32-bit lanes for blocks of 65536 elements, which
// cannot overflow; the block totals are added in 64 bits.
template <class M>
uint64_t l1Sum(M m, int len) {
  // A full block of the largest differences sums to 65536 * 65535 = 4294901760, just below 2^32. A
  // larger block could wrap the 32-bit sum.
  constexpr int kBlock = 65536;
  uint64_t total = 0;
  for (int b = 0; b < len; b += kBlock) {
    const int e = std::min(len, b + kBlock);
    uint32_t s = 0;
    for (int i = b; i < e; ++i) s += m(i);
    total += s;
  }
  return total;
}

// Needs no blocks: a square is below 2^32 and there are fewer than 2^31 elements, so the 64-bit
// sum stays below 2^63.
template <class M>
uint64_t l2Sum(M m, int len) {
  uint64_t s = 0;
  for (int i = 0; i < len; ++i) {
    const uint64_t v = m(i);
    s += v * v;
  }
  return s;
}

// floor(t * 2^-sf) limited to `limit` (2^31 - 1 or 2^63 - 1).
uint64_t scaleSat(uint64_t t, int sf, uint64_t limit) {
  // Shifting a 64-bit value by 64 or more is undefined, so these factors are answered directly;
  // the floor would be 0 anyway.
  if (sf >= 64) return 0;
  if (sf > 0) return std::min(t >> sf, limit);
  if (sf == 0 || t == 0) return std::min(t, limit);
  // Capping the shift at 63 keeps it defined and loses nothing, because limit >> 63 is 0 for both
  // limits and any nonzero t then saturates.
  const int n = std::min(-sf, 63);
  // Comparing before shifting avoids losing high bits. With limit 2^31 - 1 and sf = -4 the
  // threshold is 134217727: t = 100 gives 1600, t = 134217728 gives the limit.
  if (t > (limit >> n)) return limit;
  return t << n;
}

// sqrt(S2) * 2^-sf, truncated toward zero and limited to 2^31 - 1.
int32_t rootScaled(uint64_t s2, int sf) {
  // The root is scaled before it is truncated, so a negative sf keeps fraction bits: s2 = 10 gives
  // 3 for sf = 0 and 12 for sf = -2, from 12.649.
  const double p = std::ldexp(ovksSqrtOne(static_cast<double>(s2)), -sf);
  // This test must come before the cast, since converting a double outside the int32_t range is
  // undefined.
  if (p > 2147483647.0) return INT32_MAX;
  return static_cast<int32_t>(p);
}

enum class Of { Inf, L1, L2 };

// Yields the unscaled integer that the store overloads convert. For Of::L2 this is the sum of
// squares; taking the root is left to store.
template <Of K, class M>
uint64_t exactNorm(M m, int len) {
  if constexpr (K == Of::Inf)
    return infValue(m, len);
  else if constexpr (K == Of::L1)
    return l1Sum(m, len);
  else
    return l2Sum(m, len);
}

// Result conversions: float, int32 under rule A or D, int64 under rule B.
template <Of K>
void store(uint64_t t, float* r, int) {
  if constexpr (K == Of::L2)
    storeAt(r, 0, static_cast<float>(ovksSqrtOne(static_cast<double>(t))));
  else
    storeAt(r, 0, static_cast<float>(t));
}
// Only the L2 case goes through floating point. The other two stay in integers, so their scaling
// is an exact floor with saturation.
template <Of K>
void store(uint64_t t, int32_t* r, int sf) {
  if constexpr (K == Of::L2)
    storeAt(r, 0, rootScaled(t, sf));
  else
    storeAt(r, 0, static_cast<int32_t>(scaleSat(t, sf, INT32_MAX)));
}
// No root is taken here, whatever K is: with Of::L2 the result is the scaled sum of squares, which
// is what the L2Sqr entries return.
template <Of K>
void store(uint64_t t, int64_t* r, int sf) {
  storeAt(r, 0, static_cast<int64_t>(scaleSat(t, sf, INT64_MAX)));
}

// The type of r selects the store overload, so one worker serves the float, int32_t and int64_t
// entries. Nothing is written when checkVec rejects the arguments.
template <Of K, class R>
StatusCode norm16(const int16_t* x, int len, R* r, int sf) {
  if (const StatusCode st = checkVec(len, x, r)) return st;
  store<K>(exactNorm<K>(One{x}, len), r, sf);
  return StatusOk;
}

// Differs from norm16 only in the functor and in checking both sources for null.
template <Of K, class R>
StatusCode normDiff16(const int16_t* a, const int16_t* b, int len, R* r, int sf) {
  if (const StatusCode st = checkVec(len, a, b, r)) return st;
  store<K>(exactNorm<K>(Diff{a, b}, len), r, sf);
  return StatusOk;
}

}  // namespace
}  // namespace ovk::stats

using namespace ovk::stats;

extern "C" {
// Float entries have no scale factor and pass 0 to fill the shared signature.
StatusCode ovksNorm_Inf_16s32f(const int16_t* src, int len, float* norm) { return norm16<Of::Inf>(src, len, norm, 0); }
StatusCode ovksNorm_Inf_16s32s_Sfs(const int16_t* src, int len, int32_t* norm, int scaleFactor) { return norm16<Of::Inf>(src, len, norm, scaleFactor); }
StatusCode ovksNorm_L1_16s32f(const int16_t* src, int len, float* norm) { return norm16<Of::L1>(src, len, norm, 0); }
StatusCode ovksNorm_L1_16s32s_Sfs(const int16_t* src, int len, int32_t* norm, int scaleFactor) { return norm16<Of::L1>(src, len, norm, scaleFactor); }
StatusCode ovksNorm_L1_16s64s_Sfs(const int16_t* src, int len, int64_t* norm, int scaleFactor) { return norm16<Of::L1>(src, len, norm, scaleFactor); }
StatusCode ovksNorm_L2_16s32f(const int16_t* src, int len, float* norm) { return norm16<Of::L2>(src, len, norm, 0); }
StatusCode ovksNorm_L2_16s32s_Sfs(const int16_t* src, int len, int32_t* norm, int scaleFactor) { return norm16<Of::L2>(src, len, norm, scaleFactor); }
// Uses the same Of::L2 as the entry above; the int64_t result type alone makes it return the
// squared norm.
StatusCode ovksNorm_L2Sqr_16s64s_Sfs(const int16_t* src, int len, int64_t* norm, int scaleFactor) { return norm16<Of::L2>(src, len, norm, scaleFactor); }
StatusCode ovksNormDiff_Inf_16s32f(const int16_t* src1, const int16_t* src2, int len, float* norm) { return normDiff16<Of::Inf>(src1, src2, len, norm, 0); }
StatusCode ovksNormDiff_Inf_16s32s_Sfs(const int16_t* src1, const int16_t* src2, int len, int32_t* norm, int scaleFactor) { return normDiff16<Of::Inf>(src1, src2, len, norm, scaleFactor); }
StatusCode ovksNormDiff_L1_16s32f(const int16_t* src1, const int16_t* src2, int len, float* norm) { return normDiff16<Of::L1>(src1, src2, len, norm, 0); }
StatusCode ovksNormDiff_L1_16s32s_Sfs(const int16_t* src1, const int16_t* src2, int len, int32_t* norm, int scaleFactor) { return normDiff16<Of::L1>(src1, src2, len, norm, scaleFactor); }
StatusCode ovksNormDiff_L1_16s64s_Sfs(const int16_t* src1, const int16_t* src2, int len, int64_t* norm, int scaleFactor) { return normDiff16<Of::L1>(src1, src2, len, norm, scaleFactor); }
StatusCode ovksNormDiff_L2_16s32f(const int16_t* src1, const int16_t* src2, int len, float* norm) { return normDiff16<Of::L2>(src1, src2, len, norm, 0); }
StatusCode ovksNormDiff_L2_16s32s_Sfs(const int16_t* src1, const int16_t* src2, int len, int32_t* norm, int scaleFactor) { return normDiff16<Of::L2>(src1, src2, len, norm, scaleFactor); }
StatusCode ovksNormDiff_L2Sqr_16s64s_Sfs(const int16_t* src1, const int16_t* src2, int len, int64_t* norm, int scaleFactor) { return normDiff16<Of::L2>(src1, src2, len, norm, scaleFactor); }
}
