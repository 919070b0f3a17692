// Mean entries: one pass of the sum kernels, then one division or one
// multiplication by the reciprocal length; integer forms scale and round as
// their group comment in the header says.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "ovks.h"
#include "signal/stats/lanes.h"
#include "signal/stats/sum.h"
#include "signal/frame/element_at.h"

namespace ovk::stats {
namespace {

// Computes arithmetic means of real, complex and integer vectors behind a C interface. Each
// exported entry forwards to a worker that runs checkVec first, lets a kernel or a loop form the
// complete sum, and writes the result once at the end, so a rejected call leaves the result
// untouched. The workers differ in the precision of the sum and in where they round, which is why
// entries for the same element type can differ in their last bits. The integer workers also take a
// scale factor and keep the result within its type.
StatusCode mean32f(const float* x, int len, float* r, AlgorithmHint hint) {
  if (const StatusCode st = checkVec(len, x, r)) return st;
  storeAt(r, 0, static_cast<float>(ownovksSum_32f_L(x, len, hint) / static_cast<double>(len)));
  return StatusOk;
}

// Length and quotient are float here, while mean32f divides in double and narrows once, so the two
// can disagree in the last bits for the same data. Above 2^24 the cast of the length may itself
// round.
StatusCode mean32fL(const float* x, int64_t len, float* r, AlgorithmHint hint) {
  if (const StatusCode st = checkVec(len, x, r)) return st;
  float s;
  ownsSumCommon_32f_L(x, len, &s, hint);
  storeAt(r, 0, s / static_cast<float>(len));
  return StatusOk;
}

StatusCode mean64f(const double* x, int64_t len, double* r) {
  if (const StatusCode st = checkVec(len, x, r)) return st;
  storeAt(r, 0, ownovksSum_64f_L(x, len) / static_cast<double>(len));
  return StatusOk;
}

StatusCode mean32fc(const Complex32f* x, int len, Complex32f* r, AlgorithmHint hint) {
  if (const StatusCode st = checkVec(len, x, r)) return st;
  // One rounded reciprocal serves both parts. Multiplying by it is not bit-identical to dividing,
  // since 1/3 for instance is inexact, so two divisions in its place could change results.
  const double rec = 1.0 / static_cast<double>(len);
  Complex64f s;
  ownovksSum_32fc_L(x, len, &s, hint);
  store<Complex32f>(r, Complex32f{static_cast<float>(s.re * rec), static_cast<float>(s.im * rec)});
  return StatusOk;
}

StatusCode mean32fcL(const Complex32f* x, int64_t len, Complex32f* r, AlgorithmHint hint) {
  if (const StatusCode st = checkVec(len, x, r)) return st;
  // Reciprocal and products stay in float, unlike mean32fc, which narrows only after the double
  // product.
  const float rec = 1.0f / static_cast<float>(len);
  Complex32f s;
  ownsSumCommon_32fc_L(x, len, &s, hint);
  store<Complex32f>(r, Complex32f{s.re * rec, s.im * rec});
  return StatusOk;
}

StatusCode mean64fc(const Complex64f* x, int64_t len, Complex64f* r) {
  if (const StatusCode st = checkVec(len, x, r)) return st;
  const double rec = 1.0 / static_cast<double>(len);
  Complex64f s;
  ownsSumCommon_64fc_L(x, len, &s);
  store<Complex64f>(r, Complex64f{s.re * rec, s.im * rec});
  return StatusOk;
}

// A double mean clamped to 16 bits and converted in the rounding mode in force.
int16_t to16(double v) { return static_cast<int16_t>(std::lrint(std::clamp(v, -32768.0, 32767.0))); }

StatusCode mean16s(const int16_t* x, int len, int16_t* r, int sf) {
  if (const StatusCode st = checkVec(len, x, r)) return st;
  double s;
  ownovksSum_16s64f(x, &s, len);
  // A zero sum gives 0 whatever the factor is. Otherwise the mean is scaled before to16 rounds it,
  // so its fraction still counts: a sum of 5 over 2 elements with a factor of 2 gives 5, not 4.
  storeAt(r, 0, s == 0 ? 0 : to16((s / len) * ownScaleFactor(sf)));
  return StatusOk;
}

StatusCode mean16sc(const Complex16s* x, int len, Complex16s* r, int sf) {
  if (const StatusCode st = checkVec(len, x, r)) return st;
  Complex64f s;
  ownovksSum_16sc64fc(x, &s, len);
  const double f = ownScaleFactor(sf);
  // Each part has its own zero test. The product comes before the division here, the reverse of
  // mean16s, and the order decides how the intermediate value rounds.
  storeParts(r, s.re == 0 ? 0 : to16((s.re * f) / len), s.im == 0 ? 0 : to16((s.im * f) / len));
  return StatusOk;
}

// a / n rounded half to even, a >= 0.
uint64_t rhe(uint64_t a, uint64_t n) {
  const uint64_t q = a / n, rem = a % n;
  if (2 * rem > n) return q + 1;
  // A tie goes to the even neighbour: 5 / 2 has q = 2 and stays 2, while 7 / 2 has q = 3 and
  // becomes 4.
  if (2 * rem == n) return q + (q & 1);
  return q;
}

// The mean of 32-bit integers: magnitudes rounded half to even, the sign
// applied after, the quotient rounded before any scaling that could leave
// 64 bits.
int32_t mean32sValue(int64_t s, int len, int sf) {
  const int sign = s < 0 ? -1 : 1;
  // The sum covers fewer than 2^31 elements of magnitude at most 2^31, so it stays below 2^62 and
  // can be negated.
  const uint64_t mag = static_cast<uint64_t>(s < 0 ? -s : s);
  const uint64_t n = static_cast<uint64_t>(len);
  const uint64_t m = rhe(mag, n);
  if (sf == 0) return static_cast<int32_t>(sign * static_cast<int64_t>(m));
  if (sf > 0) {
    // m is at most 2^31, so a division by 2^32 or more leaves at most one half, which rounds to
    // the even 0.
    if (sf >= 32) return 0;
    // Adding half, less one unless the quotient is odd, rounds ties to even: with sf = 2, m = 6
    // gives (6 + 2 - 1 + 1) >> 2 = 2, and m = 2 gives 3 >> 2 = 0.
    const uint64_t v = (m + (uint64_t{1} << (sf - 1)) - 1 + ((m >> sf) & 1)) >> sf;
    return static_cast<int32_t>(sign * static_cast<int64_t>(v));
  }
  if (sf <= -32) return m == 0 ? 0 : (sign > 0 ? INT32_MAX : INT32_MIN);
  const int k = -sf;
  const bool fits = s >= INT32_MIN && s <= INT32_MAX;
  // A sum that fits 32 bits is scaled before the division and keeps its fraction: s = 5, len = 2,
  // sf = -1 gives 10 / 2 = 5, where the rounded mean 2 would give 4. Either shift stays within
  // 2^62.
  const uint64_t v = fits ? rhe(mag << k, n) : (m << k);
  // The cap of 2^32 lies beyond both int32_t limits, so the clamp below still saturates correctly
  // for either sign.
  const int64_t sv = sign * static_cast<int64_t>(std::min<uint64_t>(v, uint64_t{1} << 32));
  return static_cast<int32_t>(std::clamp<int64_t>(sv, INT32_MIN, INT32_MAX));
}

StatusCode mean32s(const int32_t* x, int len, int32_t* r, int sf) {
  if (const StatusCode st = checkVec(len, x, r)) return st;
  int64_t s = 0;
  for (int i = 0; i < len; ++i) s += loadAt(x, i);
  storeAt(r, 0, mean32sValue(s, len, sf));
  return StatusOk;
}

}  // namespace
}  // namespace ovk::stats

using namespace ovk::stats;

extern "C" {
StatusCode ovksMean_32f(const float* src, int len, float* mean, AlgorithmHint hint) { return mean32f(src, len, mean, hint); }
StatusCode ovksMean_32f_L(const float* src, int64_t len, float* mean, AlgorithmHint hint) { return mean32fL(src, len, mean, hint); }
// The int and int64_t forms of the double entries share one worker, so they agree to the bit for
// equal lengths.
StatusCode ovksMean_64f(const double* src, int len, double* mean) { return mean64f(src, len, mean); }
StatusCode ovksMean_64f_L(const double* src, int64_t len, double* mean) { return mean64f(src, len, mean); }
StatusCode ovksMean_32fc(const Complex32f* src, int len, Complex32f* mean, AlgorithmHint hint) { return mean32fc(src, len, mean, hint); }
StatusCode ovksMean_32fc_L(const Complex32f* src, int64_t len, Complex32f* mean, AlgorithmHint hint) { return mean32fcL(src, len, mean, hint); }
StatusCode ovksMean_64fc(const Complex64f* src, int len, Complex64f* mean) { return mean64fc(src, len, mean); }
StatusCode ovksMean_64fc_L(const Complex64f* src, int64_t len, Complex64f* mean) { return mean64fc(src, len, mean); }
StatusCode ovksMean_16s_Sfs(const int16_t* src, int len, int16_t* mean, int scaleFactor) { return mean16s(src, len, mean, scaleFactor); }
StatusCode ovksMean_16sc_Sfs(const Complex16s* src, int len, Complex16s* mean, int scaleFactor) { return mean16sc(src, len, mean, scaleFactor); }
StatusCode ovksMean_32s_Sfs(const int32_t* src, int len, int32_t* mean, int scaleFactor) { return mean32s(src, len, mean, scaleFactor); }
}
