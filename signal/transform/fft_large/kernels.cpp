// Leaf row kernels, column-pass stage kernels, block movers and the block bit
// reversal of the blocked large FFT (layouts in blocked.h). Decimation in
// time: the legs of a radix-4 butterfly hold the sub-transforms 0, 2, 1, 3
// and those of a radix-8 butterfly 0, 4, 2, 6, 1, 5, 3, 7.
#include <hwy/highway.h>

#include <cstring>

#include "signal/transform/fft_large/blocked.h"

namespace ovk {
namespace {
namespace hn = hwy::HWY_NAMESPACE;
using D = hn::FixedTag<float, 8>;
using V = hn::Vec<D>;

struct C {
  V re, im;
};

// One 8-split group (8 points) at p.
inline C ld(const float* p) {
  const D d;
  return {hn::LoadU(d, p), hn::LoadU(d, p + 8)};
}
inline void st(const C& c, float* p) {
  const D d;
  hn::StoreU(c.re, d, p);
  hn::StoreU(c.im, d, p + 8);
}
inline C operator+(const C& a, const C& b) { return {hn::Add(a.re, b.re), hn::Add(a.im, b.im)}; }
inline C operator-(const C& a, const C& b) { return {hn::Sub(a.re, b.re), hn::Sub(a.im, b.im)}; }

// x * w for the stored forward twiddle w = (c, -s); its conjugate when kInv.
template <bool kInv>
inline C mulW(const C& x, V wr, V wi) {
  if constexpr (!kInv)
    return {hn::MulSub(x.re, wr, hn::Mul(x.im, wi)), hn::MulAdd(x.re, wi, hn::Mul(x.im, wr))};
  else
    return {hn::MulAdd(x.re, wr, hn::Mul(x.im, wi)), hn::MulSub(x.im, wr, hn::Mul(x.re, wi))};
}
template <bool kInv>
inline C mulW(const C& x, const float* w) {
  const D d;
  return mulW<kInv>(x, hn::LoadU(d, w), hn::LoadU(d, w + 8));
}
// -i x forward, +i x inverse.
template <bool kInv>
inline C rotI(const C& x) {
  if constexpr (!kInv) return {x.im, hn::Neg(x.re)};
  else return {hn::Neg(x.im), x.re};
}
// exp(-i pi/4) x forward, exp(+i pi/4) x inverse; c = sqrt(1/2).
template <bool kInv>
inline C rot8(const C& x, V c) {
  if constexpr (!kInv) return {hn::Mul(c, hn::Add(x.re, x.im)), hn::Mul(c, hn::Sub(x.im, x.re))};
  else return {hn::Mul(c, hn::Sub(x.re, x.im)), hn::Mul(c, hn::Add(x.re, x.im))};
}

// Radix-4 butterfly on legs holding 0, 2, 1, 3; tw: W1, W2, W3 groups.
template <bool kInv>
inline void bfly4(C& x0, C& x1, C& x2, C& x3, const float* tw) {
  const C a = mulW<kInv>(x1, tw + 16), b = mulW<kInv>(x2, tw), c = mulW<kInv>(x3, tw + 32);
  const C p = x0 + a, e = x0 - a, s = b + c, dd = rotI<kInv>(b - c);
  x0 = p + s;
  x2 = p - s;
  x1 = e + dd;
  x3 = e - dd;
}

// Point offsets of 8-split data: a group index times 16 floats.
constexpr int64_t F(int64_t point) { return 2 * point; }

// Output of a stage: the 8-split layout, or split arrays (last leaf stage of
// the split members).
struct OutGroups {
  float* p;
  void put(const C& c, int64_t point) const { st(c, p + F(point)); }
};
struct OutSplit {
  float* re;
  float* im;
  void put(const C& c, int64_t point) const {
    const D d;
    hn::StoreU(c.re, d, re + point);
    hn::StoreU(c.im, d, im + point);
  }
};

// Radix-4 stage of span S (multiple of 8) over G groups of 4S points; the
// twiddles of columns 8t .. 8t + 7 are the 48 floats at tw + 48t.
template <bool kInv, class Out>
void stage4(const float* in, const Out& out, const float* tw, int64_t S, int64_t G) {
  for (int64_t g = 0; g < G; ++g) {
    const int64_t b = 4 * S * g;
    for (int64_t j = 0; j < S; j += 8) {
      const float* w = tw + 6 * j;
      C x0 = ld(in + F(b + j)), x1 = ld(in + F(b + j + S)), x2 = ld(in + F(b + j + 2 * S)),
        x3 = ld(in + F(b + j + 3 * S));
      bfly4<kInv>(x0, x1, x2, x3, w);
      out.put(x0, b + j);
      out.put(x1, b + j + S);
      out.put(x2, b + j + 2 * S);
      out.put(x3, b + j + 3 * S);
    }
  }
}

// Forward / inverse 8-point DFT in place, natural order in and out.
template <bool kInv>
inline void dft8(C* a, V c) {
  auto dft4 = [](C& b0, C& b1, C& b2, C& b3) {
    const C t0 = b0 + b2, t1 = b0 - b2, t2 = b1 + b3, t3 = rotI<kInv>(b1 - b3);
    b0 = t0 + t2;
    b2 = t0 - t2;
    b1 = t1 + t3;
    b3 = t1 - t3;
  };
  C e0 = a[0], e1 = a[2], e2 = a[4], e3 = a[6];
  C o0 = a[1], o1 = a[3], o2 = a[5], o3 = a[7];
  dft4(e0, e1, e2, e3);
  dft4(o0, o1, o2, o3);
  o1 = rot8<kInv>(o1, c);
  o2 = rotI<kInv>(o2);
  o3 = rotI<kInv>(rot8<kInv>(o3, c));
  a[0] = e0 + o0, a[4] = e0 - o0;
  a[1] = e1 + o1, a[5] = e1 - o1;
  a[2] = e2 + o2, a[6] = e2 - o2;
  a[3] = e3 + o3, a[7] = e3 - o3;
}

// Radix-8 stage of span S over G groups of 8S points; 112 floats of twiddles
// per 8 columns (q = 1..7). The leg at offset kS holds sub-transform rev3(k).
template <bool kInv>
void stage8(float* data, const float* tw, int64_t S, int64_t G, float sqrtHalf) {
  constexpr int kRev3[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  const V c = hn::Set(D(), sqrtHalf);
  for (int64_t g = 0; g < G; ++g) {
    const int64_t b = 8 * S * g;
    for (int64_t j = 0; j < S; j += 8) {
      const float* w = tw + 14 * j;
      C a[8];
      for (int q = 0; q < 8; ++q) {
        const C x = ld(data + F(b + j + kRev3[q] * S));
        a[q] = q == 0 ? x : mulW<kInv>(x, w + 16 * (q - 1));
      }
      dft8<kInv>(a, c);
      for (int k = 0; k < 8; ++k) st(a[k], data + F(b + j + k * S));
    }
  }
}

// ------------------------------------------------------------- leaf rows

// First two stages of 16 bit-reversed points held interleaved at in (32
// floats): the 4-point transforms inside each vector of 4 points, then the
// 16-point one across the four vectors; two 8-split groups go to out (which
// may equal in). Interleaved twiddles of the 16-point stage: per q, the real
// parts duplicated (wr) and the imaginary parts duplicated with the sign
// pattern (-, +) of the swapped product (wi).
struct First16Tw {
  V wr[3], wi[3];
  template <bool kInv>
  static First16Tw make(const float* tw) {
    const D d;
    First16Tw t;
    alignas(32) float r[8], i[8];
    for (int q = 0; q < 3; ++q) {
      for (int j = 0; j < 4; ++j) {
        const float c = tw[8 * q + j], ms = kInv ? -tw[8 * q + 4 + j] : tw[8 * q + 4 + j];
        r[2 * j] = r[2 * j + 1] = c;
        i[2 * j] = -ms, i[2 * j + 1] = ms;
      }
      t.wr[q] = hn::Load(d, r);
      t.wi[q] = hn::Load(d, i);
    }
    return t;
  }
};

template <bool kInv>
inline void first16(const float* in, float* out, const First16Tw& tw) {
  const D d;
  alignas(32) static constexpr float kPairSign[8] = {1, 1, -1, -1, 1, 1, -1, -1};
  alignas(32) static constexpr float kBlockSign[8] = {1, 1, 1, 1, -1, -1, -1, -1};
  // -i (forward) / +i (inverse) on the upper point of the upper block only.
  alignas(32) static constexpr float kRotHi[8] = {0, 0, 0, 0, 0, 0, kInv ? -1.f : 1.f,
                                                  kInv ? 1.f : -1.f};
  alignas(32) static constexpr float kKeep[8] = {1, 1, 1, 1, 1, 1, 0, 0};
  // -i x (forward) / +i x (inverse) on interleaved points: swap, then signs.
  alignas(32) static constexpr float kRot[8] = {kInv ? -1.f : 1.f, kInv ? 1.f : -1.f,
                                                kInv ? -1.f : 1.f, kInv ? 1.f : -1.f,
                                                kInv ? -1.f : 1.f, kInv ? 1.f : -1.f,
                                                kInv ? -1.f : 1.f, kInv ? 1.f : -1.f};
  const V pairSign = hn::Load(d, kPairSign), blockSign = hn::Load(d, kBlockSign);
  const V rotHi = hn::Load(d, kRotHi), keep = hn::Load(d, kKeep), rot = hn::Load(d, kRot);
  V y[4];
  for (int k = 0; k < 4; ++k) {
    const V u = hn::LoadU(d, in + 8 * k);                        // x0 x1 | x2 x3
    const V z = hn::MulAdd(u, pairSign, hn::Shuffle1032(u));     // a b | c e
    const V zr = hn::MulAdd(z, keep, hn::Mul(hn::Shuffle2301(z), rotHi));  // a b | c -ie
    const V w = hn::ConcatLowerUpper(d, zr, zr);                 // c -ie | a b
    y[k] = hn::MulAdd(zr, blockSign, w);                         // y0 y1 | y2 y3
  }
  auto mul = [&](V x, int q) { return hn::MulAdd(x, tw.wr[q], hn::Mul(hn::Shuffle2301(x), tw.wi[q])); };
  // Vectors 0..3 hold the sub-transforms 0, 2, 1, 3.
  const V a = mul(y[1], 1), b = mul(y[2], 0), c = mul(y[3], 2);
  const V p = hn::Add(y[0], a), e = hn::Sub(y[0], a), s = hn::Add(b, c);
  const V dd = hn::Mul(hn::Shuffle2301(hn::Sub(b, c)), rot);
  const V o0 = hn::Add(p, s), o1 = hn::Add(e, dd), o2 = hn::Sub(p, s), o3 = hn::Sub(e, dd);
  hn::StoreU(hn::ConcatEven(d, o1, o0), d, out);
  hn::StoreU(hn::ConcatOdd(d, o1, o0), d, out + 8);
  hn::StoreU(hn::ConcatEven(d, o3, o2), d, out + 16);
  hn::StoreU(hn::ConcatOdd(d, o3, o2), d, out + 24);
}

// Shared body of the leaf members. load16(c, dst) runs the first two stages on
// the 16 points from c into T; finish(T, pos, S) writes the last stage.
constexpr float kLeafSqrtHalf = 0.70710683f;   // bits 3F3504F4
constexpr float kColumnSqrtHalf = 0.70710677f; // bits 3F3504F3

template <bool kInv, class First, class Last>
void leafRow(float* T, int64_t n, const float* table, const First& first, const Last& last) {
  const int order = __builtin_ctzll(static_cast<unsigned long long>(n));
  const float* pos = table + 24;
  for (int64_t c = 0; c < n; c += 2048) {
    float* t = T + F(c);
    for (int64_t k = 0; k < 2048; k += 16) first(c + k, t + F(k));
    pos = table + 24;
    int64_t S = 16;
    if (order & 1) {
      stage8<kInv>(t, pos, 16, 2048 / 128, kLeafSqrtHalf);
      pos += 14 * 16;
      S = 128;
    }
    for (; 2048 / S >= 4; S *= 4) {
      stage4<kInv>(t, OutGroups{t}, pos, S, 2048 / (4 * S));
      pos += 6 * S;
    }
  }
  int64_t S = order & 1 ? 2048 : 1024;
  for (int64_t G = n / S; G != 4; S *= 4) {
    G /= 4;
    stage4<kInv>(T, OutGroups{T}, pos, S, G);
    pos += 6 * S;
  }
  last(pos, S);
}

template <bool kInv>
void cLeaf(float* data, int n, const float* table, uint8_t* work) {
  float* T = (reinterpret_cast<uintptr_t>(data) & 31) == 0 ? data : reinterpret_cast<float*>(work);
  const First16Tw tw = First16Tw::make<kInv>(table);
  leafRow<kInv>(
      T, n, table, [&](int64_t c, float* dst) { first16<kInv>(data + 2 * c, dst, tw); },
      [&](const float* pos, int64_t S) { stage4<kInv>(T, OutGroups{data}, pos, S, 1); });
}

template <bool kInv>
void crLeaf(float* re, float* im, int n, const float* table, uint8_t* work) {
  float* T = reinterpret_cast<float*>(work);
  const First16Tw tw = First16Tw::make<kInv>(table);
  leafRow<kInv>(
      T, n, table,
      [&](int64_t c, float* dst) {
        const D d;
        alignas(32) float buf[32];
        for (int h = 0; h < 2; ++h)
          hn::StoreInterleaved2(hn::LoadU(d, re + c + 8 * h), hn::LoadU(d, im + c + 8 * h), d,
                                buf + 16 * h);
        first16<kInv>(buf, dst, tw);
      },
      [&](const float* pos, int64_t S) { stage4<kInv>(T, OutSplit{re, im}, pos, S, 1); });
}

// ------------------------------------------------------------- column pass

// Last radix-4 stage of a tile (one group of 4L points, L a multiple of 16):
// W1 and W2 for the columns below L/2 (32 floats per 8 columns); the upper
// half rotates them by exp(-i pi/4) and -i, and the third twiddle is W1 W2.
template <bool kInv>
void fact4Last(float* tile, int64_t L, const float* tw) {
  const D d;
  const V c = hn::Set(d, kColumnSqrtHalf);
  const int64_t half = L / 2;
  for (int64_t j = 0; j < L; j += 8) {
    const bool up = j >= half;
    const float* w = tw + 4 * (up ? j - half : j);
    V w1r = hn::LoadU(d, w), w1i = hn::LoadU(d, w + 8);
    V w2r = hn::LoadU(d, w + 16), w2i = hn::LoadU(d, w + 24);
    if (up) {
      const V r = hn::Mul(c, hn::Add(w1r, w1i)), i = hn::Mul(c, hn::Sub(w1i, w1r));
      w1r = r, w1i = i;
      const V t = w2r;
      w2r = w2i, w2i = hn::Neg(t);
    }
    const C x0 = ld(tile + F(j)), x1 = mulW<kInv>(ld(tile + F(j + L)), w2r, w2i);
    const C x2 = ld(tile + F(j + 2 * L)), x3 = mulW<kInv>(ld(tile + F(j + 3 * L)), w2r, w2i);
    const C p = x0 + x1, e = x0 - x1;
    const C s = mulW<kInv>(x2 + x3, w1r, w1i);
    const C dd = rotI<kInv>(mulW<kInv>(x2 - x3, w1r, w1i));
    st(p + s, tile + F(j));
    st(p - s, tile + F(j + 2 * L));
    st(e + dd, tile + F(j + L));
    st(e - dd, tile + F(j + 3 * L));
  }
}

template <bool kInv>
void fact4(float* tile, int L, int G, const float* table) {
  if (G == 1) fact4Last<kInv>(tile, L, table);
  else stage4<kInv>(tile, OutGroups{tile}, table, L, G);
}

// ------------------------------------------------------------- bit reversal

template <class E>
void bitRevBlk(E* data, int n, const int32_t* t) {
  if (n < 4) return;
  const int64_t half = n / 2;
  for (; *t != 0; t += 2) {
    const int64_t a = t[0] / 4, b = t[1] / 4;
    std::swap(data[2 * a], data[2 * b]);
    std::swap(data[2 * a + 1], data[half + 2 * b]);
    std::swap(data[half + 2 * a], data[2 * b + 1]);
    std::swap(data[half + 2 * a + 1], data[half + 2 * b + 1]);
  }
  do {
    const int64_t a = *t / 4;
    std::swap(data[2 * a + 1], data[half + 2 * a]);
    ++t;
  } while (*t != 0);
}

// Bit reversal of 6 and 3 bits.
struct RevTables {
  uint8_t r6[64], r3[8];
  constexpr RevTables() : r6(), r3() {
    for (int i = 0; i < 64; ++i) {
      int r = 0;
      for (int k = 0; k < 6; ++k) r |= ((i >> k) & 1) << (5 - k);
      r6[i] = static_cast<uint8_t>(r);
    }
    for (int i = 0; i < 8; ++i) r3[i] = static_cast<uint8_t>(((i & 1) << 2) | (i & 2) | (i >> 2));
  }
};
constexpr RevTables kRev{};

// Transpose of four rows of four 8-byte points.
using DD = hn::FixedTag<double, 4>;
using VD = hn::Vec<DD>;
inline void transpose4(VD& a, VD& b, VD& c, VD& e) {
  const DD d;
  const VD t0 = hn::InterleaveLower(d, a, b), t1 = hn::InterleaveUpper(d, a, b);
  const VD t2 = hn::InterleaveLower(d, c, e), t3 = hn::InterleaveUpper(d, c, e);
  a = hn::ConcatLowerLower(d, t2, t0);
  b = hn::ConcatLowerLower(d, t3, t1);
  c = hn::ConcatUpperUpper(d, t2, t0);
  e = hn::ConcatUpperUpper(d, t3, t1);
}

// Points c0 .. c0 + 7 of the 8 rows whose reversed indices are 8m .. 8m + 7:
// one cache line of each source row, one whole line of each of the 8
// destination rows rev6(c0 + t).
inline void bitRevStrip(const double* s, int64_t srcStride, double* o, int64_t dstStride,
                        int c0, int m) {
  const DD d;
  double* out[8];
  for (int t = 0; t < 8; ++t) out[t] = o + kRev.r6[c0 + t] * dstStride + 8 * m;
  for (int h = 0; h < 2; ++h) {
    const double* row[4];
    for (int q = 0; q < 4; ++q) row[q] = s + (8 * kRev.r3[4 * h + q] + kRev.r3[m]) * srcStride + c0;
    for (int k = 0; k < 2; ++k) {
      VD a = hn::LoadU(d, row[0] + 4 * k), b = hn::LoadU(d, row[1] + 4 * k);
      VD c = hn::LoadU(d, row[2] + 4 * k), e = hn::LoadU(d, row[3] + 4 * k);
      transpose4(a, b, c, e);
      hn::StoreU(a, d, out[4 * k + 0] + 4 * h);
      hn::StoreU(b, d, out[4 * k + 1] + 4 * h);
      hn::StoreU(c, d, out[4 * k + 2] + 4 * h);
      hn::StoreU(e, d, out[4 * k + 3] + 4 * h);
    }
  }
}

}  // namespace

// Column strip c0 .. c0 + 7 of every source row is read one cache line a row
// (the rows go in the order that fills each destination line, 8 points, in
// turn) and written as full lines of the 8 destination rows rev6(c0 + t).
// (Fetching the next strip ahead gained nothing: its 64 lines share one set.)
void owns_cBitRevBlock64_32fc(const void* src, int64_t srcStride, void* dst,
                              int64_t dstStride) {
  const auto* s = static_cast<const double*>(src);
  auto* o = static_cast<double*>(dst);
  for (int c0 = 0; c0 < 64; c0 += 8)
    for (int m = 0; m < 8; ++m) bitRevStrip(s, srcStride, o, dstStride, c0, m);
}

void owns_cBitRevRows64_32fc(const void* src, int64_t srcStride, void* dst, int64_t dstStride,
                             int m) {
  const auto* s = static_cast<const double*>(src);
  auto* o = static_cast<double*>(dst);
  for (int c0 = 0; c0 < 64; c0 += 8) bitRevStrip(s, srcStride, o, dstStride, c0, m);
}

void owns_cFft_RowCopy_32fc(const void* src, int64_t srcStride, void* dst, int64_t dstStride,
                            int rows, int cols) {
  const D d;
  const auto* s = static_cast<const float*>(src);
  auto* o = static_cast<float*>(dst);
  for (int r = 0; r < rows; ++r) {
    const float* in = s + 2 * r * srcStride;
    float* out = o + 2 * r * dstStride;
    for (int c = 0; c < 2 * cols; c += 16) {
      const V a = hn::LoadU(d, in + c), b = hn::LoadU(d, in + c + 8);
      hn::StoreU(a, d, out + c);
      hn::StoreU(b, d, out + c + 8);
    }
  }
}

void owns_cRadix4Fwd_32fc(float* data, int n, const float* table, uint8_t* work) {
  cLeaf<false>(data, n, table, work);
}
void owns_cRadix4Inv_32fc(float* data, int n, const float* table, uint8_t* work) {
  cLeaf<true>(data, n, table, work);
}
void owns_crRadix4Fwd_32f(float* re, float* im, int n, const float* table, uint8_t* work) {
  crLeaf<false>(re, im, n, table, work);
}
void owns_crRadix4Inv_32f(float* re, float* im, int n, const float* table, uint8_t* work) {
  crLeaf<true>(re, im, n, table, work);
}

void owns_cFftFwd_Fact4_32fc(float* tile, int L, int G, const float* table) {
  fact4<false>(tile, L, G, table);
}
void owns_cFftInv_Fact4_32fc(float* tile, int L, int G, const float* table) {
  fact4<true>(tile, L, G, table);
}
void owns_cFftFwd_Fact8_32fc(float* tile, int L, int G, const float* table) {
  stage8<false>(tile, table, L, G, kColumnSqrtHalf);
}
void owns_cFftInv_Fact8_32fc(float* tile, int L, int G, const float* table) {
  stage8<true>(tile, table, L, G, kColumnSqrtHalf);
}

void owns_cFft_BlkMerge_32fc(const void* src, void* dst, int64_t stride, int rows, int cols) {
  if (rows < 1 || cols < 1) return;
  const auto* s = static_cast<const uint8_t*>(src);
  auto* d = static_cast<uint8_t*>(dst);
  for (int r = 0; r < rows; ++r) std::memcpy(d + 8 * int64_t(r) * cols, s + 8 * r * stride, 8 * cols);
}

void owns_cFft_BlkSplit_32fc(void* dst, const void* src, int64_t stride, int rows, int cols,
                             int convert) {
  if (rows < 1 || cols < 1) return;
  const auto* s = static_cast<const float*>(src);
  auto* d = static_cast<float*>(dst);
  const D dd;
  for (int r = 0; r < rows; ++r) {
    const float* in = s + 2 * int64_t(r) * cols;
    float* out = d + 2 * r * stride;
    if (!convert) {
      std::memcpy(out, in, 8 * cols);
      continue;
    }
    for (int c = 0; c < cols; c += 8)
      hn::StoreInterleaved2(hn::LoadU(dd, in + 2 * c), hn::LoadU(dd, in + 2 * c + 8), dd,
                            out + 2 * c);
  }
}

void owns_crFft_BlkMerge_32f(const float* srcRe, const float* srcIm, float* dst, int64_t stride,
                             int rows, int cols) {
  if (rows < 1 || cols < 1) return;
  for (int r = 0; r < rows; ++r) {
    const float* re = srcRe + r * stride;
    const float* im = srcIm + r * stride;
    float* out = dst + 2 * int64_t(r) * cols;
    for (int c = 0; c < cols; c += 8) {
      std::memcpy(out + 2 * c, re + c, 32);
      std::memcpy(out + 2 * c + 8, im + c, 32);
    }
  }
}

void owns_crFft_BlkSplit_32f(float* dstRe, float* dstIm, const float* src, int64_t stride,
                             int rows, int cols) {
  if (rows < 1 || cols < 1) return;
  for (int r = 0; r < rows; ++r) {
    float* re = dstRe + r * stride;
    float* im = dstIm + r * stride;
    const float* in = src + 2 * int64_t(r) * cols;
    for (int c = 0; c < cols; c += 8) {
      std::memcpy(re + c, in + 2 * c, 32);
      std::memcpy(im + c, in + 2 * c + 8, 32);
    }
  }
}

void owns_cBitRev1_Blk(void* data, int n, const int32_t* swapTable) {
  bitRevBlk(static_cast<uint64_t*>(data), n, swapTable);
}
void owns_sBitRev1_Blk(float* data, int n, const int32_t* swapTable) {
  bitRevBlk(reinterpret_cast<uint32_t*>(data), n, swapTable);
}

}  // namespace ovk
