// One-call resize of a packed 4:2:2 region (pairs Y0, Cb, Y1, Cr) into a whole
// destination, nearest, linear, cubic (Lagrange or Catmull-Rom) or three-lobe
// Lanczos, with no record. Luma is resampled per pixel and chroma per pair, each
// with its own positions; every kind but nearest replicates the image edges.
//
// The separable kinds split the destination into border bands (rows, and pairs at
// both ends of the other rows, whose windows need a clamped tap) and an interior
// block whose windows lie inside the image. Border samples are computed one by
// one from clamped taps and rounded half up (+0.5000001, truncated); the interior
// runs through a ring of horizontally filtered source rows and converts in the
// caller's rounding mode. The bands are the ones the edge counts give, widened
// where a narrow or off-centre region would leave an interior window crossing an
// edge, so nothing outside the source image is read.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include <hwy/highway.h>

#include "image/remap/lanczos.h"
#include "image/resize/yuv/yuv422.h"
#include "signal/frame/fpctl.h"
#include "signal/scalar/scalar.h"
#include "volume/resize/resize.h"

namespace ovk::image::resize::yuv {
namespace {

namespace hn = hwy::HWY_NAMESPACE;

constexpr std::int64_t up(std::int64_t v, std::int64_t n) { return (v + n - 1) / n * n; }

bool validKind(int k) {
  return k == InterpNearest || k == InterpLinear || k == InterpCubic || k == InterpCubicParam || k == InterpLanczos;
}

// Work-buffer bytes of a destination size and kind (every alignment of the
// buffer included); -1 when it leaves the int32 range.
std::int64_t bufferBytes(ImageSize dst, int kind) {
  const std::int64_t W = dst.width, H = dst.height, We = W & ~std::int64_t{1}, Wp = W / 2;
  const std::int64_t base = up(4 * H, 64) + 4 * up(Wp, 16) + 4 * up(We, 16);
  std::int64_t b;
  if (kind == InterpNearest) {
    b = base;
  } else if (kind == InterpLinear) {
    b = 2 * base + up(8 * We, 128) + 128 + up(8 * We, 256);
  } else if (kind == InterpLanczos) {
    b = 2 * base + up(24 * H, 128) + 640 + 3 * (up(12 * We, 128) + 256) + 2 * (up(24 * We, 128) + 640);
  } else {
    b = 2 * base + up(16 * H, 128) + 384 + 3 * (up(8 * We, 128) + 128) + 2 * (up(16 * We, 128) + 384);
  }
  b += 64;
  return b > INT32_MAX ? -1 : b;
}

// Arrays carved from the work buffer at the alignments the size query allows for.
struct Carver {
  std::uint8_t* p;
  template <class T>
  T* take(std::int64_t n, std::uintptr_t align) {
    const std::uintptr_t a = reinterpret_cast<std::uintptr_t>(p);
    p += (align - a % align) % align;
    T* r = reinterpret_cast<T*>(p);
    p += n * static_cast<std::int64_t>(sizeof(T));
    return r;
  }
};

struct Source {
  const std::uint8_t* p;
  int step;
  int w, h;  // the whole image
  const std::uint8_t* row(int r) const { return p + static_cast<std::ptrdiff_t>(r) * step; }
};

inline std::uint8_t roundBorder(float v) {
  const double d = static_cast<double>(v) + 0.5000001;
  if (!(d > 0.0)) return 0;
  if (d >= 255.0) return 255;
  return static_cast<std::uint8_t>(static_cast<int>(d));
}

// Conversion under the rounding mode in force, saturated.
inline std::uint8_t roundInterior(float v) {
  const long r = std::lrint(v);
  return static_cast<std::uint8_t>(std::clamp(r, 0L, 255L));
}

// ---------------------------------------------------------------------------
// Nearest neighbour: positions counted from the region's first pixel, pairs from
// its first byte.

void resizeNearest(const Source& s, ImagePoint org, ImageSize roi, std::uint8_t* pDst, int dstStep, ImageSize dst,
                   std::uint8_t* pBuffer) {
  const int W = dst.width, H = dst.height, Wp = W / 2;
  Carver c{pBuffer};
  int* col = c.take<int>(2 * Wp, 16);
  int* pair = c.take<int>(Wp, 16);
  const double rx = static_cast<double>(roi.width) / W;
  const double ry = roi.height * (1.0 / H);
  auto index = [](double r, int i) { return static_cast<int>(std::fma(r, i + 0.5, -1e-10)); };
  for (int j = 0; j < 2 * Wp; ++j) col[j] = 2 * index(rx, j);
  // A region that ends in an odd last pixel of the image has no whole pair
  // there: its pairs stop at the image's last whole pair.
  const int lastPair = std::max(4 * ((s.w - org.x) / 2) - 4, -2 * org.x);
  for (int k = 0; k < Wp; ++k) pair[k] = std::min(4 * index(rx, k), lastPair);
  const std::uint8_t* origin = s.row(org.y) + 2 * static_cast<std::ptrdiff_t>(org.x);
  for (int i = 0; i < H; ++i) {
    const std::uint8_t* r = origin + static_cast<std::ptrdiff_t>(index(ry, i)) * s.step;
    std::uint8_t* d = pDst + static_cast<std::ptrdiff_t>(i) * dstStep;
    for (int k = 0; k < Wp; ++k) {
      d[4 * k] = r[col[2 * k]];
      d[4 * k + 1] = r[pair[k] + 1];
      d[4 * k + 2] = r[col[2 * k + 1]];
      d[4 * k + 3] = r[pair[k] + 3];
    }
  }
}

// ---------------------------------------------------------------------------
// Separable kinds. A kind has K taps from floor + Lo; W holds the weights of a
// position (the fraction itself for linear).

// hv combines K vectors of samples with K broadcast weights as h does.
struct LinearKind {
  static constexpr int K = 2, Lo = 0, WS = 1;
  static float h(const float* w, const float* v) { return std::fma(v[1] - v[0], w[0], v[0]); }
  template <class V>
  static V hv(const V* w, const V* v) {
    return hn::MulAdd(hn::Sub(v[1], v[0]), w[0], v[0]);
  }
};
struct CubicKind {
  static constexpr int K = 4, Lo = -1, WS = 4;
  static float h(const float* w, const float* v) { return (w[0] * v[0] + w[1] * v[1]) + (w[2] * v[2] + w[3] * v[3]); }
  template <class V>
  static V hv(const V* w, const V* v) {
    return hn::Add(hn::Add(hn::Mul(w[0], v[0]), hn::Mul(w[1], v[1])), hn::Add(hn::Mul(w[2], v[2]), hn::Mul(w[3], v[3])));
  }
};
struct LanczosKind {
  static constexpr int K = 6, Lo = -2, WS = 6;
  static float h(const float* w, const float* v) {
    float a = w[0] * v[0];
    for (int m = 1; m < 6; ++m) a += w[m] * v[m];
    return a;
  }
  template <class V>
  static V hv(const V* w, const V* v) {
    V a = hn::Mul(w[0], v[0]);
    for (int m = 1; m < 6; ++m) a = hn::Add(a, hn::Mul(w[m], v[m]));
    return a;
  }
};

struct Axis {
  int* fl;    // floor of the position
  float* fr;  // fraction
  float* w;   // WS weights per position
  int n;
  int last;  // last valid source index on this axis
};

template <class Kd>
bool safe(const Axis& a, int i) {
  return a.fl[i] + Kd::Lo >= 0 && a.fl[i] + Kd::Lo + Kd::K - 1 <= a.last;
}

inline void split(double pos, int i, const Axis& a) {
  const double f = ovksFloorOne(pos);
  a.fl[i] = static_cast<int>(f);
  a.fr[i] = static_cast<float>(pos - f);
}

// Three-lobe Lanczos weights of the taps floor - 2 .. floor + 3 from the sample
// table, normalised by their sum.
void lanczosWeights(const float* frac, int n, float* w) {
  const float* t = ovk::image::remap::kLanczos3Table;
  for (int i = 0; i < n; ++i) {
    const float f2 = frac[i] + 2.0f;
    float v[6], sum = 0.0f;
    for (int k = 0; k < 6; ++k) {
      const float d = std::min(std::fabs(static_cast<float>(k) - f2), 3.0f);
      const float u = 100.0f * d;
      const int m = static_cast<int>(u);
      v[k] = t[m] + (u - static_cast<float>(m)) * (t[m + 1] - t[m]);
      sum += v[k];
    }
    for (int k = 0; k < 6; ++k) w[6 * i + k] = v[k] / sum;
  }
}

// Taps of one axis around floor f, clamped to [0, last]; merged taps that clamp
// onto one sample carry the sum of their weights.
template <class Kd>
int clampedTaps(int f, const float* w, int last, bool merge, int* pos, float* wt) {
  int n = 0;
  for (int m = 0; m < Kd::K; ++m) {
    const int q = std::clamp(f + Kd::Lo + m, 0, last);
    if (merge && n && pos[n - 1] == q) {
      wt[n - 1] += w[m];
    } else {
      pos[n] = q;
      wt[n] = w[m];
      ++n;
    }
  }
  return n;
}

// One border sample: row axis index j, column axis index i (luma column or
// pair), bytes at stride*index + off of each source row.
template <class Kd>
std::uint8_t borderSample(const Source& s, const Axis& ry, int j, const Axis& ax, int i, int stride, int off,
                          bool mergeRows, bool mergeCols) {
  if constexpr (Kd::K == 2) {
    // Two-tap forms: one rounding per line.
    const int r0 = std::clamp(ry.fl[j], 0, ry.last), r1 = std::clamp(ry.fl[j] + 1, 0, ry.last);
    const int c0 = std::clamp(ax.fl[i], 0, ax.last), c1 = std::clamp(ax.fl[i] + 1, 0, ax.last);
    const float wx = ax.fr[i], wy = ry.fr[j];
    const std::uint8_t* u = s.row(r0) + off;
    const std::uint8_t* l = s.row(r1) + off;
    const int y00 = u[stride * c0], y01 = u[stride * c1], y10 = l[stride * c0], y11 = l[stride * c1];
    float v;
    if (r0 == r1) {
      v = std::fma(static_cast<float>(y01 - y00), wx, static_cast<float>(y00));
    } else if (c0 == c1) {
      v = std::fma(static_cast<float>(y10 - y00), wy, static_cast<float>(y00));
    } else {
      const float t = std::fma(static_cast<float>(y01 - y00), wx, static_cast<float>(y00));
      const float d = static_cast<float>((y10 - static_cast<double>(t)) + static_cast<double>(wx) * (y11 - y10));
      v = std::fma(d, wy, t);
    }
    return roundBorder(v);
  } else {
    int rp[Kd::K], cp[Kd::K];
    float rw[Kd::K], cw[Kd::K];
    const int nr = clampedTaps<Kd>(ry.fl[j], ry.w + Kd::WS * j, ry.last, mergeRows, rp, rw);
    const int nc = clampedTaps<Kd>(ax.fl[i], ax.w + Kd::WS * i, ax.last, mergeCols, cp, cw);
    float v = 0.0f;
    for (int a = 0; a < nr; ++a) {
      const std::uint8_t* r = s.row(rp[a]) + off;
      float h = 0.0f;
      for (int b = 0; b < nc; ++b) h += cw[b] * static_cast<float>(r[stride * cp[b]]);
      v += rw[a] * h;
    }
    return roundBorder(v);
  }
}

struct Bands {
  int top, bottom;  // rows [0, top) and [H - bottom, H)
  int left, right;  // pairs [0, left) and [Wp - right, Wp) of the other rows
};

// Widens the bands until every interior row, luma column and pair has its whole
// window inside the image.
template <class Kd>
void secureBands(Bands& b, const Axis& ry, const Axis& lx, const Axis& cx) {
  const int H = ry.n, Wp = cx.n;
  // Rows counted at both edges belong to the bottom band.
  b.bottom = std::min(b.bottom, H);
  b.top = std::min(b.top, H - b.bottom);
  while (b.top < H - b.bottom && !safe<Kd>(ry, b.top)) ++b.top;
  while (b.top < H - b.bottom && !safe<Kd>(ry, H - b.bottom - 1)) ++b.bottom;
  auto pairSafe = [&](int p) { return safe<Kd>(cx, p) && safe<Kd>(lx, 2 * p) && safe<Kd>(lx, 2 * p + 1); };
  b.left = std::min(b.left, Wp);
  b.right = std::min(b.right, Wp - b.left);
  while (b.left < Wp - b.right && !pairSafe(b.left)) ++b.left;
  while (b.left < Wp - b.right && !pairSafe(Wp - b.right - 1)) ++b.right;
  bool ok = true;
  for (int j = b.top; ok && j < H - b.bottom; ++j) ok = safe<Kd>(ry, j);
  for (int p = b.left; ok && p < Wp - b.right; ++p) ok = pairSafe(p);
  if (!ok) b.left = Wp, b.right = 0;  // positions out of order: everything clamped
}

// Border bands: whole top and bottom rows, the end pairs of the others.
template <class Kd>
void borders(const Source& s, const Axis& ry, const Axis& lx, const Axis& cx, const Bands& b, std::uint8_t* pDst,
             int dstStep) {
  const int H = ry.n, Wp = cx.n;
  for (int j = 0; j < H; ++j) {
    std::uint8_t* d = pDst + static_cast<std::ptrdiff_t>(j) * dstStep;
    const bool bottom = j >= H - b.bottom, top = !bottom && j < b.top, mid = !bottom && !top;
    // Taps clamped onto one sample are merged, except that Lanczos merges rows
    // only in the top band and columns only in the middle rows.
    const bool mr = Kd::K != 6 || top, mc = Kd::K != 6 || mid;
    auto pairAt = [&](int p) {
      for (int e = 0; e < 2; ++e) d[4 * p + 2 * e] = borderSample<Kd>(s, ry, j, lx, 2 * p + e, 2, 0, mr, mc);
      d[4 * p + 1] = borderSample<Kd>(s, ry, j, cx, p, 4, 1, mr, mc);
      d[4 * p + 3] = borderSample<Kd>(s, ry, j, cx, p, 4, 3, mr, mc);
    };
    if (!mid) {
      for (int p = 0; p < Wp; ++p) pairAt(p);
      continue;
    }
    for (int p = 0; p < b.left; ++p) pairAt(p);
    for (int p = std::max(b.left, Wp - b.right); p < Wp; ++p) pairAt(p);
  }
}

// Interior block: rows [top, H - bottom), pairs [left, Wp - right). Slot
// r mod K of the ring holds the filtered source row r while a window needs it:
// the even and the odd luma of each pair (ly[slot], ly[slot] + Wp), Cb and Cr.
template <class Kd>
void interior(const Source& s, const Axis& ry, const Axis& lx, const Axis& cx, const Bands& b, float* const* ly,
              float* const* cb, float* const* cr, std::uint8_t* pDst, int dstStep) {
  constexpr int K = Kd::K;
  const int p0 = b.left, n = cx.n - b.right - b.left, j1 = ry.n - b.bottom, half = cx.n;
  if (n <= 0 || b.top >= j1) return;
  const int* lf = lx.fl + 2 * p0;
  const int* cf = cx.fl + p0;
  const float* lw = lx.w + Kd::WS * 2 * p0;
  const float* cw = cx.w + Kd::WS * p0;
  int tag[K];
  for (int k = 0; k < K; ++k) tag[k] = INT32_MIN;
  const hn::ScalableTag<float> df;
  const hn::RebindToSigned<decltype(df)> di;
  using VF = hn::Vec<decltype(df)>;
  const int L = static_cast<int>(hn::Lanes(df));
  const auto lo = hn::Zero(di), hi = hn::Set(di, 255);
  auto filterRow = [&](int r) {
    const int slot = r % K;
    if (tag[slot] == r) return;
    tag[slot] = r;
    const std::uint8_t* row = s.row(r);
    float v[K];
    float* outE = ly[slot];
    float* outO = ly[slot] + half;
    float* outB = cb[slot];
    float* outR = cr[slot];
    int p = 0;
    if constexpr (std::is_same_v<Kd, LinearKind>) {
      // Eight pairs a step, then h's fused multiply-add lane by lane. Where
      // the taps are too far apart for the byte shuffles below: one 32-bit
      // gather per luma tap pair (bytes 0 and 2 of the word at the first
      // tap; the word stays inside the pair of the second tap), two for the
      // chroma taps (bytes 1 and 3 of the words at each pair).
      const hn::CappedTag<float, 8> d8;
      const hn::RebindToSigned<decltype(d8)> i8;
      const int N = static_cast<int>(hn::Lanes(d8));
      const auto* words = reinterpret_cast<const std::int32_t*>(row);
      const auto bytes = hn::Set(i8, 0xFF);
      auto blend = [&](auto fa, auto fb, auto w) HWY_ATTR { return hn::MulAdd(hn::Sub(fb, fa), w, fa); };
      auto h = [&](auto a, auto b, auto w) HWY_ATTR {
        return blend(hn::ConvertTo(d8, hn::And(a, bytes)), hn::ConvertTo(d8, hn::And(b, bytes)), w);
      };
      // Without gathers where the taps lie close together: each 128-bit
      // block reads the 16 row bytes from its first lane's tap on, and byte
      // shuffles move the tap samples into 32-bit lanes (other bytes
      // cleared). Luma: four neighbouring outputs per block, bytes
      // 2 (t - t0) and 2 more, so t - t0 <= 6. Chroma: lanes (c0, c1, c0, c1)
      // of two neighbouring pairs, bytes 4 (c - c0) + 1, 1, 3, 3 (Cb, Cb, Cr,
      // Cr of the first taps) and 4 more, so c - c0 <= 2.
      const hn::Repartition<std::uint8_t, decltype(i8)> u8;
      const hn::Repartition<std::uint64_t, decltype(i8)> d64;
      const hn::RebindToUnsigned<decltype(i8)> u32;
      const hn::Full128<std::uint8_t> b16;
      const std::int64_t rowBytes = 2 * static_cast<std::int64_t>(s.w);
      const auto cleared = hn::Set(i8, static_cast<std::int32_t>(0x80808000u));
      alignas(16) static constexpr std::int32_t kChromaBytes[4] = {1, 1, 3, 3};
      const auto lumaBytes = cleared, chromaBytes = hn::Or(hn::LoadDup128(i8, kChromaBytes), cleared);
      // rel: byte offsets from the block's first lane; true when every
      // lane's second tap stays inside the 16 bytes.
      auto near = [&](auto rel, auto lane, int reach, auto& ctl) HWY_ATTR {
        ctl = hn::Add(rel, lane);
        return hn::AllTrue(u32, hn::Lt(hn::BitCast(u32, rel), hn::Set(u32, static_cast<std::uint32_t>(reach))));
      };
      auto taps = [&](const std::uint8_t* lo, const std::uint8_t* hi, auto ctl, int next, auto& fa, auto& fb) HWY_ATTR {
        const auto v = hn::Combine(u8, hn::LoadU(b16, hi), hn::LoadU(b16, lo));
        fa = hn::ConvertTo(d8, hn::BitCast(i8, hn::TableLookupBytesOr0(v, hn::BitCast(u8, ctl))));
        fb = hn::ConvertTo(d8, hn::BitCast(i8, hn::TableLookupBytesOr0(v, hn::BitCast(u8, hn::Add(ctl, hn::Set(i8, next))))));
      };
      for (; p + N <= n; p += N) {
        const auto f0 = hn::LoadU(i8, lf + 2 * p), f1 = hn::LoadU(i8, lf + 2 * p + N);
        const auto w0 = hn::LoadU(d8, lw + 2 * p), w1 = hn::LoadU(d8, lw + 2 * p + N);
        hn::Vec<decltype(i8)> c0, c1;
        // The blocks' first taps, each at least 16 bytes before the row end.
        const std::int64_t t0 = hn::GetLane(f0), t1 = hn::ExtractLane(f0, 4);
        const std::int64_t t2 = hn::GetLane(f1), t3 = hn::ExtractLane(f1, 4);
        const std::int64_t last = std::max(std::max(t0, t1), std::max(t2, t3));
        if (near(hn::ShiftLeft<1>(hn::Sub(f0, hn::Broadcast<0>(f0))), lumaBytes, 13, c0) &&
            near(hn::ShiftLeft<1>(hn::Sub(f1, hn::Broadcast<0>(f1))), lumaBytes, 13, c1) &&
            std::min(std::min(t0, t1), std::min(t2, t3)) >= 0 && 2 * last + 16 <= rowBytes) {
          hn::Vec<decltype(d8)> a0, b0, a1, b1;
          taps(row + 2 * t0, row + 2 * t1, c0, 2, a0, b0);
          taps(row + 2 * t2, row + 2 * t3, c1, 2, a1, b1);
          const auto h0 = blend(a0, b0, w0), h1 = blend(a1, b1, w1);
          hn::StoreU(hn::ConcatEven(d8, h1, h0), d8, outE + p);
          hn::StoreU(hn::ConcatOdd(d8, h1, h0), d8, outO + p);
        } else {
          const auto fe = hn::ConcatEven(i8, f1, f0), fo = hn::ConcatOdd(i8, f1, f0);
          const auto ge = hn::GatherOffset(i8, words, hn::Add(fe, fe));
          const auto go = hn::GatherOffset(i8, words, hn::Add(fo, fo));
          hn::StoreU(h(ge, hn::ShiftRight<16>(ge), hn::ConcatEven(d8, w1, w0)), d8, outE + p);
          hn::StoreU(h(go, hn::ShiftRight<16>(go), hn::ConcatOdd(d8, w1, w0)), d8, outO + p);
        }
        const auto cv = hn::LoadU(i8, cf + p);
        const auto wc = hn::LoadU(d8, cw + p);
        // Chroma: x holds pairs 0, 1 (first block) and 4, 5 (second), y
        // pairs 2, 3 and 6, 7; Cb and Cr come apart by 64-bit interleaves.
        const auto cx2 = hn::BitCast(i8, hn::InterleaveLower(d64, hn::BitCast(d64, cv), hn::BitCast(d64, cv)));
        const auto cy2 = hn::BitCast(i8, hn::InterleaveUpper(d64, hn::BitCast(d64, cv), hn::BitCast(d64, cv)));
        hn::Vec<decltype(i8)> kx, ky;
        const std::int64_t cs[4] = {hn::GetLane(cx2), hn::ExtractLane(cx2, 4), hn::GetLane(cy2), hn::ExtractLane(cy2, 4)};
        const std::int64_t cLo = std::min(std::min(cs[0], cs[1]), std::min(cs[2], cs[3]));
        const std::int64_t cHi = std::max(std::max(cs[0], cs[1]), std::max(cs[2], cs[3]));
        if (near(hn::ShiftLeft<2>(hn::Sub(cx2, hn::Broadcast<0>(cx2))), chromaBytes, 9, kx) &&
            near(hn::ShiftLeft<2>(hn::Sub(cy2, hn::Broadcast<0>(cy2))), chromaBytes, 9, ky) && cLo >= 0 &&
            4 * cHi + 16 <= rowBytes) {
          hn::Vec<decltype(d8)> ax, bx, ay, by;
          taps(row + 4 * cs[0], row + 4 * cs[1], kx, 4, ax, bx);
          taps(row + 4 * cs[2], row + 4 * cs[3], ky, 4, ay, by);
          const auto wx = hn::BitCast(d8, hn::InterleaveLower(d64, hn::BitCast(d64, wc), hn::BitCast(d64, wc)));
          const auto wy = hn::BitCast(d8, hn::InterleaveUpper(d64, hn::BitCast(d64, wc), hn::BitCast(d64, wc)));
          const auto hx = hn::BitCast(d64, blend(ax, bx, wx)), hy = hn::BitCast(d64, blend(ay, by, wy));
          hn::StoreU(hn::BitCast(d8, hn::InterleaveLower(d64, hx, hy)), d8, outB + p);
          hn::StoreU(hn::BitCast(d8, hn::InterleaveUpper(d64, hx, hy)), d8, outR + p);
        } else {
          const auto c4 = hn::ShiftLeft<2>(cv);
          const auto g0 = hn::GatherOffset(i8, words, c4);
          const auto g1 = hn::GatherOffset(i8, words, hn::Add(c4, hn::Set(i8, 4)));
          hn::StoreU(h(hn::ShiftRight<8>(g0), hn::ShiftRight<8>(g1), wc), d8, outB + p);
          hn::StoreU(h(hn::ShiftRight<24>(g0), hn::ShiftRight<24>(g1), wc), d8, outR + p);
        }
      }
    }
    for (; p < n; ++p) {
      const std::uint8_t* q = row + 2 * (lf[2 * p] + Kd::Lo);
      for (int m = 0; m < K; ++m) v[m] = q[2 * m];
      outE[p] = Kd::h(lw + Kd::WS * 2 * p, v);
      q = row + 2 * (lf[2 * p + 1] + Kd::Lo);
      for (int m = 0; m < K; ++m) v[m] = q[2 * m];
      outO[p] = Kd::h(lw + Kd::WS * (2 * p + 1), v);
      q = row + 4 * (cf[p] + Kd::Lo);
      const float* w = cw + Kd::WS * p;
      for (int m = 0; m < K; ++m) v[m] = q[4 * m + 1];
      outB[p] = Kd::h(w, v);
      for (int m = 0; m < K; ++m) v[m] = q[4 * m + 3];
      outR[p] = Kd::h(w, v);
    }
  };
  for (int j = b.top; j < j1; ++j) {
    const int f = ry.fl[j] + Kd::Lo;
    for (int m = 0; m < K; ++m) filterRow(f + m);
    const float* wy = ry.w + Kd::WS * j;
    const float *se[K], *so[K], *sb[K], *sr[K];
    VF wv[K];
    for (int m = 0; m < K; ++m) {
      const int slot = (f + m) % K;
      se[m] = ly[slot], so[m] = ly[slot] + half, sb[m] = cb[slot], sr[m] = cr[slot];
      wv[m] = hn::Set(df, wy[m < Kd::WS ? m : 0]);
    }
    std::uint8_t* d = pDst + static_cast<std::ptrdiff_t>(j) * dstStep + 4 * p0;
    int p = 0;
    // L pairs a step: the four samples of each pair packed into one 32-bit word
    // Y0 | Cb << 8 | Y1 << 16 | Cr << 24.
    for (; p + L <= n; p += L) {
      VF v[K];
      auto one = [&](const float* const* src) {
        for (int m = 0; m < K; ++m) v[m] = hn::LoadU(df, src[m] + p);
        return hn::Min(hn::Max(hn::NearestInt(Kd::hv(wv, v)), lo), hi);
      };
      const auto e = one(se), o = one(so), cbv = one(sb), crv = one(sr);
      const auto word = hn::Or(hn::Or(e, hn::ShiftLeft<8>(cbv)), hn::Or(hn::ShiftLeft<16>(o), hn::ShiftLeft<24>(crv)));
      hn::StoreU(hn::BitCast(di, word), di, reinterpret_cast<std::int32_t*>(d + 4 * p));
    }
    float v[K];
    for (; p < n; ++p) {
      for (int m = 0; m < K; ++m) v[m] = se[m][p];
      d[4 * p] = roundInterior(Kd::h(wy, v));
      for (int m = 0; m < K; ++m) v[m] = sb[m][p];
      d[4 * p + 1] = roundInterior(Kd::h(wy, v));
      for (int m = 0; m < K; ++m) v[m] = so[m][p];
      d[4 * p + 2] = roundInterior(Kd::h(wy, v));
      for (int m = 0; m < K; ++m) v[m] = sr[m][p];
      d[4 * p + 3] = roundInterior(Kd::h(wy, v));
    }
  }
}

struct Geometry {
  int We, Wp, H;
  double rx, ry;
  int x0, xp, y0;
};

Geometry geometry(ImagePoint org, ImageSize roi, ImageSize dst) {
  Geometry g;
  g.We = dst.width & ~1;
  g.Wp = dst.width / 2;
  g.H = dst.height;
  g.rx = static_cast<double>(roi.width & ~1) / g.We;
  g.ry = roi.height * (1.0 / g.H);
  g.x0 = org.x & ~1;
  g.xp = org.x >> 1;
  g.y0 = org.y;
  return g;
}

template <class Kd>
void resizeSeparable(const Source& s, ImagePoint org, ImageSize roi, std::uint8_t* pDst, int dstStep, ImageSize dst,
                     int kind, std::uint8_t* pBuffer) {
  constexpr int K = Kd::K;
  const Geometry g = geometry(org, roi, dst);
  const int We = g.We, Wp = g.Wp, H = g.H;
  const int sp = s.w / 2;
  // Luma columns clamp at the last pixel for linear and cubic; Lanczos stays
  // within the whole pairs.
  const int lumaLast = (K == 6 ? (s.w & ~1) : s.w) - 1;
  Carver c{pBuffer};
  Axis lx{c.take<int>(We, 16), nullptr, nullptr, We, lumaLast};
  Axis cx{c.take<int>(Wp, 16), nullptr, nullptr, Wp, sp - 1};
  Axis ry{c.take<int>(H, 16), nullptr, nullptr, H, s.h - 1};
  lx.fr = c.take<float>(We, 16);
  cx.fr = c.take<float>(Wp, 16);
  ry.fr = c.take<float>(H, 16);
  float *ly[K], *cb[K], *cr[K];
  for (auto& r : ly) r = c.take<float>(We, 32);
  for (auto& r : cb) r = c.take<float>(Wp, 32);
  for (auto& r : cr) r = c.take<float>(Wp, 32);
  if constexpr (Kd::WS == 1) {
    lx.w = lx.fr, cx.w = cx.fr, ry.w = ry.fr;
  } else {
    lx.w = c.take<float>(Kd::WS * std::int64_t{We}, 32);
    cx.w = c.take<float>(Kd::WS * std::int64_t{Wp}, 32);
    ry.w = c.take<float>(Kd::WS * std::int64_t{H}, 32);
  }

  // Positions on a pixel-centre grid; the edge counts of each kind as it
  // measures them (left columns over the first half of a row, right ones over
  // the second half).
  Bands b{0, 0, 0, 0};
  const double sx = g.rx, sy = g.ry;
  const int swe = s.w & ~1;
  if constexpr (K == 2) {
    for (int i = 0; i < H; ++i) {
      const double v = std::fma(i + 0.5, sy, g.y0 - 0.5);
      split(v, i, ry);
      b.top += v < 0;
      b.bottom += v >= s.h - 1;
    }
    for (int i = 0; i < We; ++i) {
      const double u = ((i + 0.5) * sx - 0.5) + g.x0;
      split(u, i, lx);
      if (i < Wp) b.left += u < 0;
      else b.right += u >= swe - 1;
    }
    for (int i = 0; i < Wp; ++i) split(((i + 0.5) * sx - 0.5) + g.xp, i, cx);
  } else if constexpr (K == 4) {
    int ly0 = 0, ry0 = 0, lc = 0, rc = 0;
    for (int i = 0; i < H; ++i) {
      const double v = std::fma(i + 0.5, sy, g.y0 - 0.5);
      split(v, i, ry);
      b.top += v < 1;
      b.bottom += v >= s.h - 2;
    }
    for (int i = 0; i < Wp; ++i) {
      const double t = std::fma(i + 0.5, sx, -0.5);
      const double u = t + g.x0, cc = t + g.xp;
      split(u, i, lx);
      split(cc, i, cx);
      ly0 += u < 1;
      lc += cc < 1;
      rc += cc >= sp - 2;
    }
    for (int i = Wp; i < We; ++i) {
      const double u = std::fma(i + 0.5, sx, g.x0 - 0.5);
      split(u, i, lx);
      ry0 += u >= s.w - 2;
    }
    b.left = std::max(ly0, lc);
    b.right = std::max(ry0, rc);
    const int k = kind;
    volume::resize::cubicWeights(k, lx.fr, We, lx.w);
    volume::resize::cubicWeights(k, cx.fr, Wp, cx.w);
    volume::resize::cubicWeights(k, ry.fr, H, ry.w);
  } else {
    int ll = 0, rl = 0, lc = 0, rc = 0;
    for (int i = 0; i < H; ++i) {
      const double v = (i + 0.5) * sy + (g.y0 - 0.5);
      split(v, i, ry);
      b.top += v < 2;
      b.bottom += v >= s.h - 3;
    }
    for (int i = 0; i < Wp; ++i) {
      const double t = (i + 0.5) * sx - 0.5;
      const double u = t + g.x0, cc = t + g.xp;
      split(u, i, lx);
      split(cc, i, cx);
      ll += u < 2;
      lc += cc < 2;
      rc += cc >= sp - 3;
    }
    for (int i = Wp; i < We; ++i) {
      const double u = (i + 0.5) * sx + (g.x0 - 0.5);
      split(u, i, lx);
      rl += u >= swe - 3;
    }
    b.left = std::max(ll, lc);
    b.right = std::max(rl, rc);
    lanczosWeights(lx.fr, We, lx.w);
    lanczosWeights(cx.fr, Wp, cx.w);
    lanczosWeights(ry.fr, H, ry.w);
  }
  secureBands<Kd>(b, ry, lx, cx);
  borders<Kd>(s, ry, lx, cx, b, pDst, dstStep);
  interior<Kd>(s, ry, lx, cx, b, ly, cb, cr, pDst, dstStep);
}

}  // namespace

StatusCode ycbcr422Resize(const std::uint8_t* pSrc, ImageSize srcSize, int srcStep, ImageRect srcRoi,
                          std::uint8_t* pDst, int dstStep, ImageSize dstSize, int interpolation,
                          std::uint8_t* pBuffer) {
  if (!pSrc || !pDst || !pBuffer) return StatusNullPointer;
  if (srcSize.width < 2 || srcRoi.width < 2 || dstSize.width < 2 || srcSize.height < 1 || srcRoi.height < 1 ||
      dstSize.height < 1)
    return StatusBadSize;
  if (!validKind(interpolation)) return StatusBadInterpolation;
  if (srcRoi.x >= srcSize.width || srcRoi.y >= srcSize.height ||
      std::int64_t{srcRoi.x} + srcRoi.width <= 0 || std::int64_t{srcRoi.y} + srcRoi.height <= 0)
    return StatusSourceOutsideImage;
  // The region is clipped to the image on all four sides; its scale is that of
  // the part inside.
  std::int64_t x = srcRoi.x, y = srcRoi.y, w = srcRoi.width, h = srcRoi.height;
  if (x < 0) w += x, x = 0;
  if (y < 0) h += y, y = 0;
  w = std::min<std::int64_t>(w, srcSize.width - x);
  h = std::min<std::int64_t>(h, srcSize.height - y);
  const ImagePoint org{static_cast<int>(x), static_cast<int>(y)};
  const ImageSize roi{static_cast<int>(w), static_cast<int>(h)};
  const Source s{pSrc, srcStep, srcSize.width, srcSize.height};
  switch (interpolation) {
    case InterpNearest:
      resizeNearest(s, org, roi, pDst, dstStep, dstSize, pBuffer);
      break;
    case InterpLinear: {
      // Underflow is masked for the call; an underflow flag the call raises is
      // cleared, every other flag it raises stays.
      const std::uint32_t entry = ps_get_ssx();
      if (!(entry & 0x800u)) ps_set_ssx(entry | 0x800u, kMxcsrMasks);
      resizeSeparable<LinearKind>(s, org, roi, pDst, dstStep, dstSize, interpolation, pBuffer);
      std::uint32_t now = ps_get_ssx();
      if (!(entry & 0x800u)) ps_set_ssx(now & ~0x800u, kMxcsrMasks);
      if (!(entry & 0x10u) && (now & 0x10u)) ps_set_ssx(now & ~0x10u, kMxcsrFlags);
      break;
    }
    case InterpLanczos:
      resizeSeparable<LanczosKind>(s, org, roi, pDst, dstStep, dstSize, interpolation, pBuffer);
      break;
    default:
      resizeSeparable<CubicKind>(s, org, roi, pDst, dstStep, dstSize, interpolation, pBuffer);
      break;
  }
  const bool odd = ((srcSize.width | org.x | roi.width | dstSize.width) & 1) != 0;
  return odd ? StatusSizeNotSubsamplingMultiple : StatusOk;
}

StatusCode ycbcr422GetBufSize(ImageRect srcRoi, ImageSize dstSize, int interpolation, int* pBufSize) {
  if (srcRoi.width < 2 || dstSize.width < 2 || srcRoi.height < 1 || dstSize.height < 1) return StatusBadSize;
  if (!validKind(interpolation)) return StatusBadInterpolation;
  if (!pBufSize) return StatusNullPointer;
  const std::int64_t b = bufferBytes(dstSize, interpolation);
  if (b < 0) return StatusBadSize;
  *pBufSize = static_cast<int>(b);
  return ((srcRoi.x | srcRoi.width | dstSize.width) & 1) ? StatusSizeNotSubsamplingMultiple : StatusOk;
}

}  // namespace ovk::image::resize::yuv
