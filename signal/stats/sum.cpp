// Sum kernels. The float kernels fix which elements meet in which partial sum
// and in which order partial sums combine; the results are bit-exact to that
// order, not merely close to the true sum.
#include "signal/stats/sum.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "signal/stats/lanes.h"
#include "signal/frame/element_at.h"

namespace ovk {
namespace {

using stats::D4;
using stats::F4;
using stats::F8;
namespace hn = stats::hn;

// One element as double. Float sources need not be aligned to their element
// (and double sources not to 8 bytes), so single elements are read bytewise.
template <class S>
inline double elem(const S* p, int64_t i) {
  S v;
  std::memcpy(&v, reinterpret_cast<const unsigned char*>(p) + i * static_cast<int64_t>(sizeof(S)), sizeof v);
  return static_cast<double>(v);
}

inline hn::Vec<D4> load4d(const double* p) { return hn::LoadU(D4(), p); }
inline hn::Vec<D4> load4d(const float* p) { return hn::PromoteTo(D4(), hn::LoadU(F4(), p)); }

// Double-accumulating scheme over `n` values (doubles, or floats widened):
// the `h` head values go one at a time into lane (i - h) & parityMask of A,
// blocks of 16 into A, B, C, E, then U = A + C and W = B + E, an 8-value step
// into U and W, V = U + W, and steps of 4, 2 and 1 value into lanes 0 up.
// With parityMask 1 the lanes keep the parity of the values they receive, so
// the real and imaginary parts of interleaved data never mix.
template <class S>
void sumDoubleLanes(const S* x, int64_t n, int64_t h, int64_t parityMask, double v[4]) {
  const D4 d;
  h = std::min(h, n);
  alignas(32) double head[4] = {0, 0, 0, 0};
  for (int64_t i = 0; i < h; ++i) head[(i - h) & parityMask] += elem(x, i);
  auto a = hn::Load(d, head);
  auto b = hn::Zero(d), c = hn::Zero(d), e = hn::Zero(d);
  const S* p = x + h;
  const int64_t rest = n - h;
  const int64_t blocks = rest & ~int64_t{15};
  for (int64_t i = 0; i < blocks; i += 16) {
    a = hn::Add(a, load4d(p + i));
    b = hn::Add(b, load4d(p + i + 4));
    c = hn::Add(c, load4d(p + i + 8));
    e = hn::Add(e, load4d(p + i + 12));
  }
  auto u = hn::Add(a, c);
  auto w = hn::Add(b, e);
  int64_t pos = blocks;
  const int64_t r = rest - blocks;
  if (r & 8) {
    u = hn::Add(u, load4d(p + pos));
    w = hn::Add(w, load4d(p + pos + 4));
    pos += 8;
  }
  hn::StoreU(hn::Add(u, w), d, v);
  for (int64_t step : {4, 2, 1}) {
    if (r & step) {
      for (int64_t j = 0; j < step; ++j) v[j] += elem(p, pos + j);
      pos += step;
    }
  }
}

// Fast single-precision blocks over `n` floats starting at p: 8192 floats a
// block in four 8-lane float sums, widened into the four double lanes of `dacc`
// once a block, so no float lane takes more than 256 additions.
void sumFastBlocks(const float* p, int64_t n, double dacc[4]) {
  const F8 d;
  constexpr int64_t kBlock = 8192;
  auto fold = [&](hn::Vec<F8> vv) {
    alignas(32) float v[8];
    hn::Store(vv, d, v);
    for (int j = 0; j < 4; ++j) dacc[j] += static_cast<double>(v[j]) + static_cast<double>(v[j + 4]);
  };
  // Groups of 32 from zero: lane j of a, b, c, e takes g + j, + 8, + 16, + 24.
  hn::Vec<F8> a, b, c, e;
  auto groups32 = [&](const float* q, int64_t count) {
    a = b = c = e = hn::Zero(d);
    for (int64_t g = 0; g < count; g += 32) {
      a = hn::Add(a, hn::LoadU(d, q + g));
      b = hn::Add(b, hn::LoadU(d, q + g + 8));
      c = hn::Add(c, hn::LoadU(d, q + g + 16));
      e = hn::Add(e, hn::LoadU(d, q + g + 24));
    }
  };
  const int64_t blocks = n / kBlock;
  for (int64_t k = 0; k < blocks; ++k, p += kBlock) {
    groups32(p, kBlock);
    fold(hn::Add(hn::Add(a, c), hn::Add(b, e)));
  }
  const int64_t r = n % kBlock;
  const int64_t groups = r & ~int64_t{31};
  groups32(p, groups);
  auto s1 = hn::Add(a, c);
  auto s2 = hn::Add(b, e);
  int64_t pos = groups;
  if (r & 16) {
    s1 = hn::Add(s1, hn::LoadU(d, p + pos));
    s2 = hn::Add(s2, hn::LoadU(d, p + pos + 8));
    pos += 16;
  }
  alignas(32) float v[8];
  hn::Store(hn::Add(s1, s2), d, v);
  for (int64_t step : {8, 4, 2, 1}) {
    if (r & step) {
      for (int64_t j = 0; j < step; ++j) v[j] += p[pos + j];
      pos += step;
    }
  }
  fold(hn::Load(d, v));
}

bool aligned4(const void* p) { return (reinterpret_cast<std::uintptr_t>(p) & 3) == 0; }

// The head before the 32-byte boundary counts for sources aligned to their
// element; other sources take no head (any double-accumulating order serves).
int64_t alignedHead(const void* p, int elem) {
  return (reinterpret_cast<std::uintptr_t>(p) % elem) == 0 ? stats::headTo32(p, elem) : 0;
}

}  // namespace

double ownovksSum_32f_L_Accur(const float* x, int64_t len) {
  const D4 d;
  const int64_t m = len & ~int64_t{15};
  auto q0 = hn::Zero(d), q1 = hn::Zero(d), q2 = hn::Zero(d), q3 = hn::Zero(d);
  for (int64_t b = 0; b < m; b += 16) {
    q0 = hn::Add(q0, load4d(x + b));
    q1 = hn::Add(q1, load4d(x + b + 4));
    q2 = hn::Add(q2, load4d(x + b + 8));
    q3 = hn::Add(q3, load4d(x + b + 12));
  }
  double s = stats::reduce4(hn::Add(hn::Add(q0, q1), hn::Add(q2, q3)));
  if (len - m < 9) {
    for (int64_t i = m; i < len; ++i) s += elem(x, i);
  } else {
    double t[4] = {0, 0, 0, 0};
    for (int64_t i = m; i < len; ++i) t[(i - m) & 3] += elem(x, i);
    s = s + stats::reduce4(t);
  }
  return static_cast<float>(s);
}

double ownovksSum_32f_L_Fast(const float* x, int64_t len) {
  if (!aligned4(x)) return ownovksSum_32f_L_Accur(x, len);
  const int64_t h = std::min(stats::headTo32(x, 4), len);
  float head = 0;
  for (int64_t i = 0; i < h; ++i) head += loadAt(x, i);
  double dacc[4] = {static_cast<double>(head), 0, 0, 0};
  sumFastBlocks(x + h, len - h, dacc);
  return static_cast<float>(stats::reducePairs4(dacc));
}

double ownovksSum_32f_L(const float* x, int64_t len, AlgorithmHint hint) {
  return hint == HintFast ? ownovksSum_32f_L_Fast(x, len) : ownovksSum_32f_L_Accur(x, len);
}

// Interleaved complex data in the double scheme: lanes 0 and 2 of the final
// vector hold the part that starts right after the head (the real part for an
// even head), lanes 1 and 3 the other.
template <class S>
void sumComplexDouble(const S* v, int64_t n, int64_t h, double out[2]) {
  double lanes[4];
  sumDoubleLanes(v, n, std::min(h, n), 1, lanes);
  const int first = static_cast<int>(std::min(h, n) & 1);
  out[first] = lanes[0] + lanes[2];
  out[first ^ 1] = lanes[1] + lanes[3];
}

void ownovksSum_32fc_L_Accur(const Complex32f* x, int64_t len, Complex64f* out) {
  const float* v = reinterpret_cast<const float*>(x);
  double parts[2];
  sumComplexDouble(v, 2 * len, alignedHead(v, 4), parts);
  storeParts(out, parts[0], parts[1]);
}

void ownovksSum_32fc_L_Fast(const Complex32f* x, int64_t len, Complex64f* out) {
  if (!aligned4(x)) return ownovksSum_32fc_L_Accur(x, len, out);
  const float* v = reinterpret_cast<const float*>(x);
  const int64_t n = 2 * len;
  const int64_t h = std::min(stats::headTo32(v, 4), n);
  float head[2] = {0, 0};
  for (int64_t i = 0; i < h; ++i) head[i & 1] += v[i];
  // After the head, lane j receives the values of index h + j (mod 8): the
  // real part lands on lanes of parity h & 1.
  const int re = static_cast<int>(h & 1);
  double dacc[4] = {0, 0, 0, 0};
  dacc[re] = head[0];
  dacc[re ^ 1] = head[1];
  sumFastBlocks(v + h, n - h, dacc);
  storeParts(out, dacc[re] + dacc[re + 2], dacc[re ^ 1] + dacc[(re ^ 1) + 2]);
}

void ownovksSum_32fc_L(const Complex32f* x, int64_t len, Complex64f* out, AlgorithmHint hint) {
  if (hint == HintFast)
    ownovksSum_32fc_L_Fast(x, len, out);
  else
    ownovksSum_32fc_L_Accur(x, len, out);
}

double ownovksSum_64f_L(const double* x, int64_t len) {
  double lanes[4];
  sumDoubleLanes(x, len, alignedHead(x, 8), 0, lanes);
  return stats::reducePairs4(lanes);
}

void ownovksSum_64fc_L(const Complex64f* x, int64_t len, Complex64f* out) {
  const double* v = reinterpret_cast<const double*>(x);
  double parts[2];
  sumComplexDouble(v, 2 * len, alignedHead(v, 8), parts);
  storeParts(out, parts[0], parts[1]);
}

StatusCode ownsSumCommon_32f_L(const float* x, int64_t len, float* sum, AlgorithmHint hint) {
  if (const StatusCode st = stats::checkVec(len, x, sum)) return st;
  storeAt(sum, 0, static_cast<float>(ownovksSum_32f_L(x, len, hint)));
  return StatusOk;
}

StatusCode ownsSumCommon_32fc_L(const Complex32f* x, int64_t len, Complex32f* sum, AlgorithmHint hint) {
  if (const StatusCode st = stats::checkVec(len, x, sum)) return st;
  Complex64f s;
  ownovksSum_32fc_L(x, len, &s, hint);
  storeParts(sum, static_cast<float>(s.re), static_cast<float>(s.im));
  return StatusOk;
}

StatusCode ownsSumCommon_64f_L(const double* x, int64_t len, double* sum) {
  if (const StatusCode st = stats::checkVec(len, x, sum)) return st;
  storeAt(sum, 0, ownovksSum_64f_L(x, len));
  return StatusOk;
}

StatusCode ownsSumCommon_64fc_L(const Complex64f* x, int64_t len, Complex64f* sum) {
  if (const StatusCode st = stats::checkVec(len, x, sum)) return st;
  ownovksSum_64fc_L(x, len, sum);
  return StatusOk;
}

namespace {

// Exact sums of kParts interleaved 16-bit parts: 32-bit partial sums over
// blocks of 65536 elements (|sum| <= 2^31 cannot overflow), each block total
// added to an exact double.
template <int kParts>
void sum16Exact(const int16_t* x, int len, double out[kParts]) {
  constexpr int kBlock = 65536;
  for (int p = 0; p < kParts; ++p) out[p] = 0;
  for (int start = 0; start < len; start += kBlock) {
    const int end = std::min(len, start + std::min(kBlock, len - start));
    int32_t acc[kParts] = {};
    for (int i = start; i < end; ++i)
      for (int p = 0; p < kParts; ++p) acc[p] += loadAt(x, static_cast<int64_t>(i) * kParts + p);
    for (int p = 0; p < kParts; ++p) out[p] += static_cast<double>(acc[p]);
  }
}

}  // namespace

void ownovksSum_16s64f(const int16_t* x, double* out, int len) { sum16Exact<1>(x, len, out); }

void ownovksSum_16sc64fc(const Complex16s* x, Complex64f* out, int len) {
  double parts[2];
  sum16Exact<2>(reinterpret_cast<const int16_t*>(x), len, parts);
  storeParts(out, parts[0], parts[1]);
}

int32_t ownovksSum_16s32s_ASM(const double* s, int sf) {
  if (*s == 0) return 0;
  const double v = std::clamp(*s * ownScaleFactor(sf), -2147483648.0, 2147483647.0);
  return static_cast<int32_t>(std::lrint(v));
}

void ownovksSum_16sc32sc_ASM(const double* s, Complex32s* out, int sf) {
  storeParts(out, ownovksSum_16s32s_ASM(s, sf), ownovksSum_16s32s_ASM(s + 1, sf));
}

int32_t ownovksSum_16s32s_Sfs(const int16_t* x, int len, int sf) {
  double s;
  ownovksSum_16s64f(x, &s, len);
  return ownovksSum_16s32s_ASM(&s, sf);
}

void ownovksSum_16sc32sc_Sfs(const Complex16s* x, int len, Complex32s* out, int sf) {
  Complex64f s;
  ownovksSum_16sc64fc(x, &s, len);
  const double parts[2] = {s.re, s.im};
  ownovksSum_16sc32sc_ASM(parts, out, sf);
}

int32_t ownsSum_32s_Sfs(const int32_t* x, int len, int sf) {
  int64_t s = 0;  // |s| < 2^62 for any 32-bit length
  for (int i = 0; i < len; ++i) s += loadAt(x, i);
  constexpr int64_t kMax = INT32_MAX, kMin = INT32_MIN;
  if (sf > 0) {
    const int sh = std::min(sf, 63);
    s = (s + ((int64_t{1} << (sh - 1)) - 1) + ((s >> sh) & 1)) >> sh;
  } else if (sf < 0) {
    const int sh = static_cast<int>(std::min<int64_t>(-static_cast<int64_t>(sf), 31));
    if (s > 0) return s > (kMax >> sh) ? INT32_MAX : static_cast<int32_t>(s * (int64_t{1} << sh));
    return s < -(int64_t{1} << (31 - sh)) ? INT32_MIN : static_cast<int32_t>(s * (int64_t{1} << sh));
  }
  return static_cast<int32_t>(std::clamp(s, kMin, kMax));
}

}  // namespace ovk
