// Wiener filter driver and its two row kernels.
//
// Row statistics: for every element of a region row (one channel of one
// pixel) the window sums S1 = sum x and S2 = sum x^2 over the mask
// neighbourhood, then m = S1 invN and V = S2 - (S1 S1) invN, floored per
// channel (a NaN V takes the floor). 8u sums are exact int32 (masks up to
// 33025 cells of full-scale data); 16s and 32f sums are float, x converted
// exactly, x^2 rounded, with the association fixed below. The first row's
// sums are formed from the rows of its neighbourhood; every later row's come
// from the row above by what enters and leaves the window, so a row costs
// time proportional to its width whatever the mask height.
//
// Work buffer: at the caller's pointer rounded up to 16 bytes, four float
// arrays of L = (n + 6) rounded down to a multiple of 4 elements (n = W + mw
// for one channel, channels x W otherwise): means of even rows, means of odd
// rows, scatters of even rows, scatters of odd rows. A row's arrays hold its
// sums on entry and its means and floored scatters on exit; the other pair
// receives the next row's sums. 8u sums sit in the float arrays as int32.
//
// Estimate: the refined vector form uses the processor's reciprocal estimate
// with one Newton-Raphson step, r' = (r + r) - (V' r) r, and
// out = m + ((V' - v) r') (x - m); three-channel 8u rows use the unrefined
// complement form out = x + ((m - x) v) r. Tails divide exactly:
// out = m + (x - m) ((V' - v) / V'). Integer results round in the thread's
// current rounding mode and saturate. AC4 rows are filtered in all four
// elements; every vector of the destination is read and stored with its
// alpha elements merged back unchanged, so no other thread may write the
// destination during the call.
#include "image/filter/wiener.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

#include <hwy/highway.h>

#include "image/stats/sum.h"
#include "ovki.h"
#include "ovks.h"
#include "signal/frame/unaligned.h"
#include "core/simd/keep.h"

namespace ovk::image::filter {
namespace {

namespace hn = hwy::HWY_NAMESPACE;
using stats::kAC4;
using stats::kC1;
using stats::kC3;
using stats::kC4;

// Noise values and scaled levels below this count as absent.
constexpr float kTiny = 0x1p-23f;

template <class T>
using Sum = std::conditional_t<std::is_same_v<T, std::uint8_t>, std::int32_t, float>;

// Element k of a caller row, widened exactly.
template <class T>
inline Sum<T> at(const std::uint8_t* row, std::ptrdiff_t k) {
  return static_cast<Sum<T>>(load<T>(row + k * static_cast<std::ptrdiff_t>(sizeof(T))));
}

// Sums live in the float arrays, as int32 for 8u.
template <class S>
inline S get(const float* a, std::ptrdiff_t i) {
  S v;
  std::memcpy(&v, a + i, sizeof v);
  return v;
}
template <class S>
inline void put(float* a, std::ptrdiff_t i, S v) {
  std::memcpy(a + i, &v, sizeof v);
}

inline std::int64_t arrayLength(int width, int maskWidth, int ch) {
  const std::int64_t n = ch == 1 ? std::int64_t{width} + maskWidth : std::int64_t{ch} * width;
  return (n + 6) & ~std::int64_t{3};
}

// The rows of a neighbourhood from its top row down.
struct Rows {
  const std::uint8_t* nb;
  std::ptrdiff_t step;
  const std::uint8_t* operator()(int r) const { return nb + r * step; }
};

// Row 0: the first four elements' sums straight from the neighbourhood
// (rows outer, columns inner), the rest of the multiple of four from the
// element one pixel to the left by column differences accumulated over the
// rows, the last E mod 4 by each row's leaving and entering element.
template <class T, int CH>
void firstSums(Rows row, int E, int mw, int mh, float* A, float* B) {
  using S = Sum<T>;
  const int mwc = mw * CH;
  auto direct = [&](int e) {
    S s1 = 0, s2 = 0;
    for (int r = 0; r < mh; ++r)
      for (int k = 0; k < mw; ++k) {
        const S x = at<T>(row(r), e + k * CH);
        s1 = s1 + x;
        s2 = s2 + x * x;
      }
    put(A, e, s1);
    put(B, e, s2);
  };
  if (E < 4) {
    for (int e = 0; e < E; ++e) direct(e);
    return;
  }
  for (int e = 0; e < 4; ++e) direct(e);
  const int e4 = E & ~3;
  for (int e = 4; e < e4; ++e) {
    S xl = at<T>(row(0), e - CH), xr = at<T>(row(0), e - CH + mwc);
    S d1 = xr - xl, d2 = xr * xr - xl * xl;
    for (int r = 1; r < mh; ++r) {
      xl = at<T>(row(r), e - CH);
      xr = at<T>(row(r), e - CH + mwc);
      d1 = (d1 - xl) + xr;
      d2 = (d2 - xl * xl) + xr * xr;
    }
    put(A, e, get<S>(A, e - CH) + d1);
    put(B, e, get<S>(B, e - CH) + d2);
  }
  for (int e = e4; e < E; ++e) {
    S s1 = get<S>(A, e - CH), s2 = get<S>(B, e - CH);
    for (int r = 0; r < mh; ++r) {
      const S xl = at<T>(row(r), e - CH), xr = at<T>(row(r), e - CH + mwc);
      s1 = (s1 - xl) + xr;
      s2 = (s2 - xl * xl) + xr * xr;
    }
    put(A, e, s1);
    put(B, e, s2);
  }
}

// Next row's sums of one-channel float rows for masks 3 or 5 wide: the
// column changes d = new - old (q for squares) over W + mw - 1 columns in
// the next row's arrays, then each window's change added to its sum in a
// fixed grouping. Element j reads changes j .. j + mw - 1 only, so the
// arrays are overwritten in place in increasing j.
template <class T>
void nextSumsDirect(const std::uint8_t* old, const std::uint8_t* nw, int W, int mw, const float* A, const float* B,
                    float* An, float* Bn) {
  for (int k = 0; k < W + mw - 1; ++k) {
    const float o = at<T>(old, k), n = at<T>(nw, k);
    An[k] = n - o;
    Bn[k] = n * n - o * o;
  }
  if (mw == 5) {
    for (int j = 0; j < W; ++j) {
      const float* d = An + j;
      const float* q = Bn + j;
      An[j] = (A[j] + d[4]) + ((d[0] + d[1]) + (d[2] + d[3]));
      Bn[j] = (B[j] + q[4]) + ((q[0] + q[1]) + (q[2] + q[3]));
    }
  } else {
    for (int j = 0; j < W; ++j) {
      const float* d = An + j;
      const float* q = Bn + j;
      An[j] = (d[0] + d[1]) + (d[2] + A[j]);
      Bn[j] = (q[0] + q[1]) + (q[2] + B[j]);
    }
  }
}

// Next row's sums, running form: t, the change of a window's sum, starts
// from the first pixel's window and is carried to the right neighbour by
// dT = ((old left - old right) + new right) - new left (squares:
// (new right^2 - new left^2) - (old right^2 - old left^2)), which is
// staged in the next row's arrays before they receive A + t.
template <class T, int CH>
void nextSumsRunning(const std::uint8_t* old, const std::uint8_t* nw, int E, int mw, const float* A,
                     const float* B, float* An, float* Bn) {
  using S = Sum<T>;
  const int mwc = mw * CH;
  S t1[CH], t2[CH];
  for (int c = 0; c < CH; ++c) {
    S a = 0, b = 0;
    for (int k = 0; k < mw; ++k) {
      const S o = at<T>(old, c + k * CH), n = at<T>(nw, c + k * CH);
      a = (a - o) + n;
      b = (b - o * o) + n * n;
    }
    t1[c] = a;
    t2[c] = b;
  }
  for (int e = CH; e < E; ++e) {
    const S ol = at<T>(old, e - CH), orr = at<T>(old, e - CH + mwc);
    const S nl = at<T>(nw, e - CH), nr = at<T>(nw, e - CH + mwc);
    put(An, e, ((ol - orr) + nr) - nl);
    put(Bn, e, (nr * nr - nl * nl) - (orr * orr - ol * ol));
  }
  for (int p = 0; p < E; p += CH)
    for (int c = 0; c < CH; ++c) {
      const int e = p + c;
      put(An, e, get<S>(A, e) + t1[c]);
      put(Bn, e, get<S>(B, e) + t2[c]);
      if (e + CH < E) {
        t1[c] = t1[c] + get<S>(An, e + CH);
        t2[c] = t2[c] + get<S>(Bn, e + CH);
      }
    }
}

using DF = hn::ScalableTag<float>;
using DI = hn::RebindToSigned<DF>;
using VF = hn::Vec<DF>;
constexpr std::size_t kMaxLanes = 64 / sizeof(float);

// Per-lane values of a pixel (one per channel) laid over vectors: block b of
// N lanes starting at element b N takes vals[(b N + j) mod CH] in lane j, so
// the blocks cycle through CH patterns.
template <int CH>
struct LanePattern {
  explicit LanePattern(const float* vals) {
    const DF df;
    const int n = static_cast<int>(hn::Lanes(df));
    alignas(64) float lanes[CH * kMaxLanes];
    for (int j = 0; j < CH * n; ++j) lanes[j] = vals[j % CH];
    for (int c = 0; c < CH; ++c) v[c] = hn::Load(df, lanes + c * n);
  }
  VF v[CH];
};

// Sums to means and floored scatters, in place.
template <class T, int CH>
void toStatistics(float* A, float* B, int E, float invN, const float* floors) {
  using S = Sum<T>;
  const DF df;
  const DI di;
  const int N = static_cast<int>(hn::Lanes(df));
  const LanePattern<CH> fl(floors);
  const VF vn = hn::Set(df, invN);
  int e = 0;
  for (int b = 0; e + N <= E; e += N, b = b + 1 == CH ? 0 : b + 1) {
    VF s1, s2;
    if constexpr (std::is_same_v<S, float>) {
      s1 = hn::LoadU(df, A + e);
      s2 = hn::LoadU(df, B + e);
    } else {
      s1 = hn::ConvertTo(df, hn::LoadU(di, reinterpret_cast<const std::int32_t*>(A + e)));
      s2 = hn::ConvertTo(df, hn::LoadU(di, reinterpret_cast<const std::int32_t*>(B + e)));
    }
    const VF v = hn::Sub(s2, hn::Mul(hn::Mul(s1, s1), vn));
    hn::StoreU(hn::Mul(s1, vn), df, A + e);
    // A NaN scatter compares false and takes the floor.
    hn::StoreU(hn::IfThenElse(hn::Gt(v, fl.v[b]), v, fl.v[b]), df, B + e);
  }
  for (; e < E; ++e) {
    const float s1 = static_cast<float>(get<S>(A, e)), s2 = static_cast<float>(get<S>(B, e));
    const float v = s2 - (s1 * s1) * invN, f = floors[e % CH];
    A[e] = s1 * invN;
    B[e] = v > f ? v : f;
  }
}

// 8u next-row sums for masks up to kDirect8u wide: each window's change is
// the sum of its column differences, formed for 8 lanes at once. The sums
// are exact integers, so this equals the running form.
constexpr int kDirect8u = 8;
template <int CH>
void nextSums8u(const std::uint8_t* old, const std::uint8_t* nw, int E, int mw, const float* A, const float* B,
                float* An, float* Bn) {
  const DI di;
  const hn::Rebind<std::uint8_t, DI> d8;
  const int N = static_cast<int>(hn::Lanes(di));
  const auto* a = reinterpret_cast<const std::int32_t*>(A);
  const auto* b = reinterpret_cast<const std::int32_t*>(B);
  auto* an = reinterpret_cast<std::int32_t*>(An);
  auto* bn = reinterpret_cast<std::int32_t*>(Bn);
  int e = 0;
  for (; e + N <= E; e += N) {
    auto t1 = hn::Zero(di), t2 = hn::Zero(di);
    for (int j = 0; j < mw; ++j) {
      const auto o = hn::PromoteTo(di, hn::LoadU(d8, old + e + j * CH));
      const auto n = hn::PromoteTo(di, hn::LoadU(d8, nw + e + j * CH));
      t1 = hn::Add(t1, hn::Sub(n, o));
      t2 = hn::Add(t2, hn::Sub(hn::Mul(n, n), hn::Mul(o, o)));
    }
    hn::StoreU(hn::Add(hn::LoadU(di, a + e), t1), di, an + e);
    hn::StoreU(hn::Add(hn::LoadU(di, b + e), t2), di, bn + e);
  }
  for (; e < E; ++e) {
    std::int32_t t1 = 0, t2 = 0;
    for (int j = 0; j < mw; ++j) {
      const std::int32_t o = old[e + j * CH], n = nw[e + j * CH];
      t1 += n - o;
      t2 += n * n - o * o;
    }
    put(An, e, get<std::int32_t>(A, e) + t1);
    put(Bn, e, get<std::int32_t>(B, e) + t2);
  }
}

// One row's statistics. nb: first element of the neighbourhood of the row's
// first pixel; next: the other array pair's distance in floats; floors: one
// per lane of a pixel. Row 0 starts from scratch; the last row reads
// nothing below its own neighbourhood.
template <class T, int CH>
void rowStats(const std::uint8_t* nb, int srcStep, ImageSize mask, float* A, float* B, std::ptrdiff_t next,
              ImageSize roi, int i, float invN, const float* floors) {
  const Rows row{nb, srcStep};
  const int E = roi.width * CH, mw = mask.width, mh = mask.height;
  if (i == 0) firstSums<T, CH>(row, E, mw, mh, A, B);
  if (i < roi.height - 1) {
    bool direct = false;
    if constexpr (std::is_same_v<T, std::uint8_t>) {
      direct = mw <= kDirect8u;
      if (direct) nextSums8u<CH>(row(0), row(mh), E, mw, A, B, A + next, B + next);
    } else if constexpr (CH == 1) {
      direct = mw == 3 || mw == 5;
      if (direct) nextSumsDirect<T>(row(0), row(mh), roi.width, mw, A, B, A + next, B + next);
    }
    if (!direct) nextSumsRunning<T, CH>(row(0), row(mh), E, mw, A, B, A + next, B + next);
  }
  toStatistics<T, CH>(A, B, E, invN, floors);
}

// ---- Estimate rows ----------------------------------------------------

template <class T>
HWY_INLINE VF loadX(const T* p) {
  const DF df;
  if constexpr (std::is_same_v<T, float>) {
    return hn::LoadU(df, p);
  } else {
    const DI di;
    const hn::Rebind<T, DF> dt;
    return hn::ConvertTo(df, hn::PromoteTo(di, hn::LoadU(dt, p)));
  }
}

// y, rounded and saturated for integers, to the n elements at p (n a whole
// number of pixels, at most a vector). kKeepAlpha: the alpha elements of p
// are read and stored back unchanged.
template <class T, bool kKeepAlpha>
HWY_INLINE void storeOut(VF y, T* p, std::size_t n) {
  const DF df;
  auto put = [p, n](auto d, auto v) {
    if constexpr (kKeepAlpha) {
      if (n == hn::Lanes(d)) simd::storeThreeOfFour<simd::Keep::kBlend>(d, v, p);
      else simd::storeThreeOfFourN<simd::Keep::kBlend>(d, v, p, n);
    } else {
      if (n == hn::Lanes(d)) hn::StoreU(v, d, p);
      else simd::storeN(d, v, p, n);
    }
  };
  if constexpr (std::is_same_v<T, float>) {
    put(df, y);
  } else {
    const hn::Rebind<T, DF> dt;
    put(dt, hn::DemoteTo(dt, hn::NearestInt(y)));
  }
}

template <bool kComplement>
HWY_INLINE VF estimate(VF x, VF m, VF vp, VF v) {
  const auto r = hn::ApproximateReciprocal(vp);
  if constexpr (kComplement) {
    return hn::Add(x, hn::Mul(hn::Mul(hn::Sub(m, x), v), r));
  } else {
    const auto rr = hn::Sub(hn::Add(r, r), hn::Mul(hn::Mul(vp, r), r));
    return hn::Add(m, hn::Mul(hn::Mul(hn::Sub(vp, v), rr), hn::Sub(x, m)));
  }
}

template <class T>
inline T roundOut(float y) {
  if constexpr (std::is_same_v<T, float>) {
    return y;
  } else {
    constexpr float lo = static_cast<float>(std::numeric_limits<T>::min());
    constexpr float hi = static_cast<float>(std::numeric_limits<T>::max());
    const float r = std::nearbyint(y);
    return static_cast<T>(r < lo ? lo : r > hi ? hi : r);
  }
}

template <class T>
inline float widen(const std::uint8_t* p) {
  return static_cast<float>(load<T>(p));
}

// One region row: x the source row, m and vp its statistics, v one noise
// level per lane of a pixel, W pixels.
template <class T, int L>
void wienerRow(const std::uint8_t* x, const float* m, const float* vp, std::uint8_t* dst, const float* v, int W) {
  constexpr int CH = stats::elemsOf<L>();
  constexpr bool kAlpha = L == kAC4;
  constexpr bool kComplement = L == kC3 && std::is_same_v<T, std::uint8_t>;
  constexpr std::ptrdiff_t kSize = sizeof(T);
  const DF df;
  const int N = static_cast<int>(hn::Lanes(df));
  const int E = W * CH;
  int ev = 0;  // elements taken by the vector form
  if constexpr (CH == 1) ev = W >= 8 ? W - W % 8 : 0;
  else if constexpr (CH == 3) ev = W >= 8 ? 3 * (W - W % 4) : 0;
  else ev = E;

  const LanePattern<CH> noise(v);

  int e = 0, b = 0;
  for (; e + N <= ev; e += N, b = b + 1 == CH ? 0 : b + 1) {
    const VF y = estimate<kComplement>(loadX(reinterpret_cast<const T*>(x + e * kSize)), hn::LoadU(df, m + e),
                                       hn::LoadU(df, vp + e), noise.v[b]);
    storeOut<T, kAlpha>(y, reinterpret_cast<T*>(dst + e * kSize), static_cast<std::size_t>(N));
  }
  if (e < ev) {
    // The vector form's last partial block, through a full block in local
    // memory; its k elements (whole pixels) are stored.
    const int k = ev - e;
    alignas(64) T xs[kMaxLanes] = {};
    alignas(64) float ms[kMaxLanes] = {}, vs[kMaxLanes];
    for (int j = 0; j < N; ++j) vs[j] = 1.0f;
    std::memcpy(xs, x + e * kSize, static_cast<std::size_t>(k) * kSize);
    std::memcpy(ms, m + e, static_cast<std::size_t>(k) * sizeof(float));
    std::memcpy(vs, vp + e, static_cast<std::size_t>(k) * sizeof(float));
    storeOut<T, kAlpha>(estimate<kComplement>(loadX(xs), hn::Load(df, ms), hn::Load(df, vs), noise.v[b]),
                        reinterpret_cast<T*>(dst + e * kSize), static_cast<std::size_t>(k));
    e = ev;
  }
  for (; e < E; ++e) {
    const float mm = m[e], vv = vp[e];
    const float g = (vv - v[e % CH]) / vv;
    store<T>(dst + e * kSize, roundOut<T>(mm + (widen<T>(x + e * kSize) - mm) * g));
  }
}

// ---- Services of the driver -------------------------------------------

template <class T, int L>
void copyRegion(const T* s, int ss, T* d, int ds, ImageSize roi) {
  if constexpr (std::is_same_v<T, std::uint8_t>) {
    if constexpr (L == kC1) ovkiCopy_8u_C1R(s, ss, d, ds, roi);
    else if constexpr (L == kC3) ovkiCopy_8u_C3R(s, ss, d, ds, roi);
    else if constexpr (L == kC4) ovkiCopy_8u_C4R(s, ss, d, ds, roi);
    else ovkiCopy_8u_AC4R(s, ss, d, ds, roi);
  } else if constexpr (std::is_same_v<T, std::int16_t>) {
    if constexpr (L == kC1) ovkiCopy_16s_C1R(s, ss, d, ds, roi);
    else if constexpr (L == kC3) ovkiCopy_16s_C3R(s, ss, d, ds, roi);
    else if constexpr (L == kC4) ovkiCopy_16s_C4R(s, ss, d, ds, roi);
    else ovkiCopy_16s_AC4R(s, ss, d, ds, roi);
  } else {
    if constexpr (L == kC1) ovkiCopy_32f_C1R(s, ss, d, ds, roi);
    else if constexpr (L == kC3) ovkiCopy_32f_C3R(s, ss, d, ds, roi);
    else if constexpr (L == kC4) ovkiCopy_32f_C4R(s, ss, d, ds, roi);
    else ovkiCopy_32f_AC4R(s, ss, d, ds, roi);
  }
}

// Per-channel means of one row of scatters (three channels for AC4).
template <int L>
void scatterMeans(const float* b, std::int64_t len, int W, double* mean) {
  const ImageSize one{W, 1};
  const int step = static_cast<int>(len * 4);
  if constexpr (L == kC3) ovkiMean_32f_C3R(b, step, one, mean, HintFast);
  else if constexpr (L == kC4) ovkiMean_32f_C4R(b, step, one, mean, HintFast);
  else ovk::ownovkiMean_32f_AC4R(b, step, one, mean, HintFast);
}

// Clears n bytes through the signal library's zeroing, in int-sized pieces.
void zeroBytes(std::uint8_t* p, std::int64_t n) {
  constexpr std::int64_t kPiece = std::int64_t{1} << 30;
  for (; n > 0; n -= kPiece, p += kPiece) ovksZero_8u(p, static_cast<int>(n < kPiece ? n : kPiece));
}

std::int64_t bufferBytes(std::int64_t length) { return 16 * length + 15; }

}  // namespace

StatusCode wienerBufferSize(ImageSize roi, ImageSize mask, int channels, int* pSize) {
  if (!pSize) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  if (channels != 1 && channels != 3 && channels != 4) return StatusBadChannelNumber;
  if (mask.width < 2 || mask.height < 2) return StatusBadMaskSize;
  const std::int64_t bytes = bufferBytes(arrayLength(roi.width, mask.width, channels));
  if (bytes > std::numeric_limits<int>::max()) return StatusSizeBeyondIntRange;
  store<int>(pSize, static_cast<int>(bytes));
  return StatusOk;
}

template <class T, int L>
StatusCode filterWiener(const T* pSrc, int srcStep, T* pDst, int dstStep, ImageSize roi, ImageSize mask,
                        ImagePoint anchor, float* pNoise, std::uint8_t* pBuffer) {
  constexpr int CH = stats::elemsOf<L>(), NC = stats::outsOf<L>();
  constexpr std::ptrdiff_t kSize = sizeof(T);
  if (!pSrc || !pDst || !pNoise || !pBuffer) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  if (mask.width < 2 || mask.height < 2) return StatusBadMaskSize;
  if (anchor.x < 0 || anchor.y < 0 || anchor.x >= mask.width || anchor.y >= mask.height)
    return StatusAnchorOutsideMask;
  if (srcStep < 1 || dstStep < 1) return StatusBadStep;
  float noise[4] = {};
  for (int c = 0; c < NC; ++c) {
    noise[c] = load<float>(pNoise + c);
    // Written so that a NaN fails too.
    if (!(noise[c] >= 0.0f && noise[c] < 1.0f)) return StatusBadNoiseLevel;
  }

  const int W = roi.width, H = roi.height, mw = mask.width, mh = mask.height;
  const auto* src = reinterpret_cast<const std::uint8_t*>(pSrc);
  auto* dst = reinterpret_cast<std::uint8_t*>(pDst);
  const std::uint8_t* origin = src - static_cast<std::ptrdiff_t>(mh - 1 - anchor.y) * srcStep -
                               static_cast<std::ptrdiff_t>(mw - 1 - anchor.x) * CH * kSize;

  // Float data: the full scale is the squared range of the neighbourhood.
  float range2 = 0.0f;
  if constexpr (std::is_same_v<T, float>) {
    const auto* o = reinterpret_cast<const float*>(origin);
    const ImageSize rect{(W + mw - 1) * (L == kAC4 ? 1 : CH), H + mh - 1};
    float lo = 0.0f, hi = 0.0f;
    if constexpr (L == kAC4) {
      float los[3] = {}, his[3] = {};
      ovkiMinMax_32f_AC4R(o, srcStep, rect, los, his);
      lo = std::fmin(std::fmin(los[0], los[1]), los[2]);
      hi = std::fmax(std::fmax(his[0], his[1]), his[2]);
    } else {
      ovkiMinMax_32f_C1R(o, srcStep, rect, &lo, &hi);
    }
    const float span = hi - lo;
    range2 = span * span;
  }

  const std::int64_t len = arrayLength(W, mw, CH);
  zeroBytes(pBuffer, bufferBytes(len));
  const auto at16 = (reinterpret_cast<std::uintptr_t>(pBuffer) + 15) & ~std::uintptr_t{15};
  float* const base = reinterpret_cast<float*>(at16);
  const float invN = 1.0f / static_cast<float>(std::int64_t{mw} * mh);

  auto statsOf = [&](int i, const float* floors) {
    float* A = base + (i & 1) * len;
    float* B = A + 2 * len;
    rowStats<T, CH>(origin + static_cast<std::ptrdiff_t>(i) * srcStep, srcStep, mask, A, B, (i & 1) ? -len : len,
                    roi, i, invN, floors);
    return B;
  };

  float v[4] = {};
  bool estimated = false;
  for (int c = 0; c < NC; ++c) estimated |= noise[c] < kTiny;
  const float fw = static_cast<float>(mw), fh = static_cast<float>(mh);
  if (!estimated) {
    for (int c = 0; c < NC; ++c) {
      if constexpr (std::is_same_v<T, std::uint8_t>) v[c] = ((fw * 65025.0f) * fh) * noise[c];
      else if constexpr (std::is_same_v<T, std::int16_t>) v[c] = ((fw * 4294836224.0f) * fh) * noise[c];
      else if (c == 0 && L != kC4) v[c] = ((fw * fh) * noise[c]) * range2;
      else v[c] = ((fw * fh) * range2) * noise[c];
    }
  } else {
    const float zeros[4] = {};
    double total[4] = {};
    if constexpr (L == kC1) {
      float group[8];
      for (int i = 0; i < H; ++i) {
        ovksMean_32f(statsOf(i, zeros), W, &group[i % 8], HintFast);
        if (i % 8 == 7) {
          double g[8];
          for (int k = 0; k < 8; ++k) g[k] = group[k];
          total[0] += ((g[0] + g[4]) + (g[2] + g[6])) + ((g[1] + g[5]) + (g[3] + g[7]));
        }
      }
      for (int i = H - H % 8; i < H; ++i) total[0] += group[i % 8];
      v[0] = static_cast<float>(total[0] / H);
    } else {
      for (int i = 0; i < H; ++i) {
        double mean[4] = {};
        scatterMeans<L>(statsOf(i, zeros), len, W, mean);
        for (int c = 0; c < NC; ++c) total[c] += mean[c];
      }
      const double invH = 1.0 / H;
      for (int c = 0; c < NC; ++c) v[c] = static_cast<float>(total[c] * invH);
    }
    for (int c = 0; c < NC; ++c) {
      float back = 0.0f;
      if constexpr (std::is_same_v<T, std::uint8_t>) {
        back = (invN * static_cast<float>(1.0 / 65025.0)) * v[c];
      } else if constexpr (std::is_same_v<T, std::int16_t>) {
        back = (invN * static_cast<float>(1.0 / 4294836225.0)) * v[c];
      } else if (range2 == 0.0f) {
        back = 0.0f;  // a constant neighbourhood: no noise, and no quotient to form
      } else if constexpr (L == kC1) {
        back = (invN * v[c]) / range2;
      } else {
        back = (invN * (1.0f / range2)) * v[c];
      }
      store<float>(pNoise + c, back);
    }
  }

  for (int c = 0; c < NC; ++c)
    if (v[c] < kTiny) {
      copyRegion<T, L>(pSrc, srcStep, pDst, dstStep, roi);
      return StatusOk;
    }

  // The alpha lane of AC4 gets a floor too; its results are dropped.
  if constexpr (L == kAC4) v[3] = v[0];
  for (int i = 0; i < H; ++i) {
    const float* B = statsOf(i, v);
    wienerRow<T, L>(src + static_cast<std::ptrdiff_t>(i) * srcStep, B - 2 * len, B,
                    dst + static_cast<std::ptrdiff_t>(i) * dstStep, v, W);
  }
  return StatusOk;
}

#define OVK_WIENER(T)                                                                                        \
  template StatusCode filterWiener<T, kC1>(const T*, int, T*, int, ImageSize, ImageSize, ImagePoint, float*,  \
                                           std::uint8_t*);                                                    \
  template StatusCode filterWiener<T, kC3>(const T*, int, T*, int, ImageSize, ImageSize, ImagePoint, float*,  \
                                           std::uint8_t*);                                                    \
  template StatusCode filterWiener<T, kC4>(const T*, int, T*, int, ImageSize, ImageSize, ImagePoint, float*,  \
                                           std::uint8_t*);                                                    \
  template StatusCode filterWiener<T, kAC4>(const T*, int, T*, int, ImageSize, ImageSize, ImagePoint, float*, \
                                            std::uint8_t*);
OVK_WIENER(std::uint8_t)
OVK_WIENER(std::int16_t)
OVK_WIENER(float)
#undef OVK_WIENER

}  // namespace ovk::image::filter
