// Color twist: a 3 x 4 matrix (three coefficients and an offset per output
// channel) or, for four-channel 32f, a 4 x 4 matrix, applied to every pixel
// in single precision. 3 x 4: out_c = (t[c][3] + t[c][0] s0) +
// (t[c][1] s1 + t[c][2] s2), every product and sum rounded on its own.
// Integer results are clamped (NaN to the top of the range) and rounded to
// nearest even under a rounding mode the call sets and restores.
#ifndef OVK_COLOR_MODELS_TWIST_H
#define OVK_COLOR_MODELS_TWIST_H

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

#include <hwy/highway.h>

#include "color/frame/lanes.h"
#include "color/models/frame.h"
#include "color/models/group8.h"
#include "core/simd/keep.h"
#include "signal/frame/fpctl.h"
#include "signal/frame/unaligned.h"


namespace ovk::color::models::twist {

namespace hn = hwy::HWY_NAMESPACE;
using DF = hn::CappedTag<float, 8>;
using VF = hn::Vec<DF>;
constexpr int kG = 8;  // pixels per group (at most the lanes of DF)

// The matrix read once per call.
struct Matrix {
  float t[4][4];
};
inline Matrix readMatrix(const float* m, int rows) {
  Matrix k{};
  std::memcpy(k.t, m, sizeof(float) * 4 * rows);
  return k;
}

template <class T>
struct Range {
  static constexpr float kLo = std::is_same_v<T, float> ? 0.0f : float(std::numeric_limits<T>::min());
  static constexpr float kHi = std::is_same_v<T, float> ? 0.0f : float(std::numeric_limits<T>::max());
};

// Output channel c of the 3 x 4 form, scalar and in lanes.
inline float out3(const Matrix& k, int c, float s0, float s1, float s2) {
  return (k.t[c][3] + k.t[c][0] * s0) + (k.t[c][1] * s1 + k.t[c][2] * s2);
}
// The matrix broadcast to lanes once per row (byte stores may alias it).
struct MatrixV {
  VF t[3][4];
  explicit MatrixV(const Matrix& k) {
    for (int c = 0; c < 3; ++c)
      for (int j = 0; j < 4; ++j) t[c][j] = hn::Set(DF(), k.t[c][j]);
  }
};
inline VF out3(const MatrixV& k, int c, VF s0, VF s1, VF s2) {
  const VF a = hn::Add(k.t[c][3], hn::Mul(k.t[c][0], s0));
  return hn::Add(a, hn::Add(hn::Mul(k.t[c][1], s1), hn::Mul(k.t[c][2], s2)));
}

// Scalar store of one result: floats as they are, integers clamped (the
// minimum first, so NaN gives the top) and converted in the current mode.
template <class T>
inline void put(T* p, float v) {
  if constexpr (std::is_same_v<T, float>) {
    ovk::store<float>(p, v);
  } else {
    v = v < Range<T>::kHi ? v : Range<T>::kHi;
    v = v > Range<T>::kLo ? v : Range<T>::kLo;
    ovk::store<T>(p, static_cast<T>(convert(v)));
  }
}

// Lanes of T and their float form.
template <class T>
using DT = hn::Rebind<T, DF>;
template <class T>
inline VF toF(hn::Vec<DT<T>> v) {
  const DF d;
  if constexpr (std::is_same_v<T, float>)
    return v;
  else
    return hn::ConvertTo(d, hn::PromoteTo(hn::RebindToSigned<DF>(), v));
}
template <class T>
inline hn::Vec<DT<T>> fromF(VF v) {
  if constexpr (std::is_same_v<T, float>) {
    return v;
  } else {
    const DF d;
    const VF hi = hn::Set(d, Range<T>::kHi), lo = hn::Set(d, Range<T>::kLo);
    v = hn::IfThenElse(hn::Lt(v, hi), v, hi);
    v = hn::IfThenElse(hn::Gt(v, lo), v, lo);
    // Within +-2^15 after the clamp: adding 1.5 2^23 rounds to an integer in
    // the call's round-to-nearest mode, left in the low bits of the sum.
    const hn::RebindToSigned<DF> di;
    const VF magic = hn::Set(d, 12582912.0f);
    const auto n = hn::Sub(hn::BitCast(di, hn::Add(v, magic)), hn::BitCast(di, magic));
    return hn::DemoteTo(DT<T>(), n);
  }
}

// Interleaved rows of kCh elements a pixel (3, or 4 with the destination's
// fourth element neither read nor written). Each run is read completely before
// it is written, so the destination may be the source; the rest of the row
// goes pixel by pixel.
// The groups of eight of a run joined in registers (a store of the pieces
// and a wide load would stall on store forwarding).
// 256 bits of T at every build level: 4, 2 or 1 groups of eight.
template <class T>
using DRun = hn::CappedTag<T, 32 / sizeof(T)>;

template <class T>
inline hn::Vec<DRun<T>> joinGroups(const hn::Vec<DT<T>>* q) {
  if constexpr (sizeof(T) == 1) {
    const hn::Twice<DT<T>> d16;
    const hn::Twice<decltype(d16)> d32;
    return hn::Combine(d32, hn::Combine(d16, q[3], q[2]), hn::Combine(d16, q[1], q[0]));
  } else if constexpr (sizeof(T) == 2) {
    return hn::Combine(hn::Twice<DT<T>>(), q[1], q[0]);
  } else {
    return q[0];
  }
}

// The fourth element of a four-element (AC4) destination pixel is neither
// read nor written.
constexpr simd::Keep kKeep = simd::Keep::kNoWrite;

// Channels 0-2 of n interleaved four-element pixels at b (an aligned local
// buffer, fourth elements anything) stored to d, the fourth elements kept
// by kKeep: 256-bit pieces (masked stores with AVX-512, a store pair a
// pixel with AVX2, where masked stores measure slower), the last pixels by
// the narrower form.
template <class T>
inline void storeThree(const T* b, T* d, int n) {
  const hn::CappedTag<T, 32 / sizeof(T)> dt;
  const int vl = static_cast<int>(hn::Lanes(dt));
  int o = 0;
  for (; o + vl <= 4 * n; o += vl) simd::storeThreeOfFour<kKeep>(dt, hn::Load(dt, b + o), d + o);
  if (o < 4 * n) simd::storeThreeOfFourN<kKeep>(dt, simd::loadN(dt, b + o, std::size_t(4 * n - o)), d + o, std::size_t(4 * n - o));
}

// Byte shuffles of the 8u groups, per channel c and 128-bit half: in, the
// source byte of channel c of the lane's pixel for the lane's low byte (0x80:
// zero) within the half as loaded (three-byte pixels: bytes 0-15 and 8-23
// of the group, so the upper half starts four bytes into pixel 4); out, the
// positions of the four pixels' channel c in the half's packed bytes.
template <int kCh>
struct TwistMasks {
  std::uint8_t in[3][32], out[3][32];
};
template <int kCh>
constexpr TwistMasks<kCh> makeTwistMasks() {
  TwistMasks<kCh> m{};
  for (int c = 0; c < 3; ++c)
    for (int b = 0; b < 32; ++b) {
      const int half = b / 16, k = (b % 16) / 4, lane = b % 4;
      const int start = half == 0 ? 0 : (kCh == 3 ? 4 : 0);
      m.in[c][b] = static_cast<std::uint8_t>(lane == 0 ? start + kCh * k + c : 0x80);
      const int j = b % 16;
      const bool ours = j % kCh == c && j < 4 * kCh;
      m.out[c][b] = static_cast<std::uint8_t>(ours ? 4 * (j / kCh) : 0x80);
    }
  return m;
}
template <int kCh>
alignas(32) inline constexpr TwistMasks<kCh> kTwistMasks = makeTwistMasks<kCh>();

// 8u groups of eight pixels with 256-bit vectors: the pixels read as two
// 16-byte halves (bytes 0-15 and 8-23 for three-byte pixels, so nothing
// past the group is read), each channel moved by a byte shuffle into the
// low byte of its pixel's 32-bit lane, the same lane arithmetic as the runs
// below, and each rounded channel shuffled back into its byte positions (the
// clamps as minimum and maximum: x86 returns the second operand when the
// first is NaN, so NaN still gives the top). Returns the pixels done.
template <int kCh>
inline int twistGroups8u(const std::uint8_t* s, std::uint8_t* d, int w, const MatrixV& kv) {
  const DF df;
  const DI8 di;
  const DU8 du;
  const hn::Half<DU8> dh;
  if (hn::Lanes(df) != kG) return 0;
  const auto i0 = hn::Load(du, kTwistMasks<kCh>.in[0]), i1 = hn::Load(du, kTwistMasks<kCh>.in[1]),
             i2 = hn::Load(du, kTwistMasks<kCh>.in[2]);
  const auto o0 = hn::Load(du, kTwistMasks<kCh>.out[0]), o1 = hn::Load(du, kTwistMasks<kCh>.out[1]),
             o2 = hn::Load(du, kTwistMasks<kCh>.out[2]);
  const VF hi = hn::Set(df, 255.0f), lo = hn::Zero(df), magic = hn::Set(df, 12582912.0f);
  // Clamped to [0, 255], then 1.5 2^23 added: the sum's low byte is the
  // result rounded in the call's mode.
  auto rounded = [&](VF v) { return hn::BitCast(du, hn::Add(maxLanes(minLanes(v, hi), lo), magic)); };
  auto chan = [&](hn::Vec<DU8> p, hn::Vec<DU8> m) { return hn::ConvertTo(df, hn::BitCast(di, hn::TableLookupBytes(p, m))); };
  int i = 0;
  for (; i + kG <= w; i += kG) {
    const std::uint8_t* q = s + kCh * i;
    const auto p = hn::Combine(du, hn::LoadU(dh, q + (kCh == 3 ? 8 : 16)), hn::LoadU(dh, q));
    const VF s0 = chan(p, i0), s1 = chan(p, i1), s2 = chan(p, i2);
    const auto r = rounded(out3(kv, 0, s0, s1, s2)), g = rounded(out3(kv, 1, s0, s1, s2)),
               b = rounded(out3(kv, 2, s0, s1, s2));
    const auto o = hn::Or(hn::Or(hn::TableLookupBytes(r, o0), hn::TableLookupBytes(g, o1)), hn::TableLookupBytes(b, o2));
    std::uint8_t* e = d + kCh * i;
    if constexpr (kCh == 3) {
      // Twelve bytes in each half: bytes 0-11, then 12-23 (as 8 + 4).
      const auto upper = hn::UpperHalf(dh, o);
      hn::StoreU(hn::LowerHalf(dh, o), dh, e);
      const hn::Half<decltype(dh)> dq;
      hn::StoreU(hn::LowerHalf(dq, upper), dq, e + 12);
      ovk::store<std::uint32_t>(e + 20, hn::GetLane(hn::BitCast(hn::Repartition<std::uint32_t, decltype(dh)>(),
                                                                  hn::ShiftRightBytes<8>(dh, upper))));
    } else {
      simd::storeThreeOfFour<kKeep>(du, o, e);
    }
  }
  return i;
}

// x86 packs as the instructions define them (Highway's forms restore the
// lane order, which these kernels need not): PACKUSDW and PACKUSWB, within
// each 128-bit block a's lanes then b's, narrowed with unsigned saturation
// (signed inputs: negative lanes give 0).
template <int kBits, class V>
inline V packUs(V a, V b) {
#if HWY_TARGET <= HWY_AVX3
  if constexpr (sizeof(a.raw) == 64) return V{kBits == 32 ? _mm512_packus_epi32(a.raw, b.raw) : _mm512_packus_epi16(a.raw, b.raw)};
  else
#endif
    return V{kBits == 32 ? _mm256_packus_epi32(a.raw, b.raw) : _mm256_packus_epi16(a.raw, b.raw)};
}

// Whether the saturating packs alone clamp every 8u result of the matrix:
// with finite entries and |t3| + 255 (|t0| + |t1| + |t2|) below 32000 no
// result (its roundings included) is NaN or reaches 2^15, so CVTPS2DQ and
// the two packs give what the minimum with 255 before them gives.
inline bool packsClamp(const Matrix& k) {
  for (int c = 0; c < 3; ++c) {
    const double a = std::fabs(double(k.t[c][0])) + std::fabs(double(k.t[c][1])) + std::fabs(double(k.t[c][2]));
    if (!(std::fabs(double(k.t[c][3])) + 255.0 * a < 32000.0)) return false;
  }
  return true;
}

// 8u rows in vectors of the build's full width, two groups a step (of 16
// lanes, or of 8). Each channel goes by one byte shuffle into the
// low byte of its pixel's 32-bit lane and one conversion; the same products
// and sums as every other path; the clamp is the minimum with 255 (x86:
// NaN gives 255; left out when packsClamp holds) followed by CVTPS2DQ,
// whose negative and INT_MIN results the two saturating packs take to 0,
// as the maximum with 0 would. The
// packs gather the three channels of two groups into one byte vector per
// group (four pixels' twelve bytes in each 128-bit block), and one byte
// shuffle interleaves them. Three-byte pixels: 16 lanes read each group as
// 64 bytes within the step's 96 and spread its 48 to 12 a block by a dword
// permutation, and store them back the same way (the first group's full
// store rewritten in part by the second's 32 + 16 bytes: masked reads and
// writes measure slower); 8 lanes read each group as two 16-byte halves
// (bytes 0-15 and 8-23) and join the two groups' 48 bytes into two stores
// by dword permutations and a blend. Four-byte pixels (16 lanes only) store
// by a byte-masked write that leaves every fourth byte unwritten. Each step
// reads all its pixels before writing any, so the destination may be the
// source. Returns the pixels done.
template <int kCh, bool kMin>
inline int twistWide8u(const std::uint8_t* s, std::uint8_t* d, int w, const Matrix& k) {
  using DFw = hn::ScalableTag<float>;
  using DIw = hn::RebindToSigned<DFw>;
  using DBw = hn::Repartition<std::uint8_t, DFw>;
  using DUw = hn::Repartition<std::uint32_t, DFw>;
  using VFw = hn::Vec<DFw>;
  using VIw = hn::Vec<DIw>;
  using VBw = hn::Vec<DBw>;
  constexpr int kL = static_cast<int>(HWY_LANES(float));
  if constexpr ((kL != 8 && kL != 16) || (kCh == 4 && kL != 16)) {
    return 0;
  } else {
    const DFw df;
    const DBw db;
    const DUw du;
    // Per 128-bit block: channel c of the block's four pixels into the low
    // byte of their lanes (the block's pixels from byte `start`), and the
    // interleaving of the packed bytes (r0-3 g0-3 b0-3 b'0-3, or with b' the
    // partner group's blue first).
    auto inMask = [&](int c, int start) {
      alignas(16) std::uint8_t m[16];
      for (int b = 0; b < 16; ++b) m[b] = static_cast<std::uint8_t>(b % 4 == 0 ? start + kCh * (b / 4) + c : 0x80);
      return hn::LoadDup128(db, m);
    };
    auto outMask = [&](int blue) {
      alignas(16) std::uint8_t m[16];
      for (int b = 0; b < 16; ++b) {
        const int p = b / kCh, c = b % kCh;
        m[b] = static_cast<std::uint8_t>(p >= 4 || c == 3 ? 0x80 : (c == 2 ? blue + p : 4 * c + p));
      }
      return hn::LoadDup128(db, m);
    };
    VBw in[3];
    for (int c = 0; c < 3; ++c) {
      in[c] = inMask(c, 0);
      if constexpr (kCh == 3 && kL == 8) {
        // Upper block loaded from byte 8: its pixels start at byte 4.
        alignas(32) std::uint8_t m[32];
        hn::Store(in[c], db, m);
        const hn::Half<DBw> dh;
        hn::Store(hn::LowerHalf(dh, inMask(c, 4)), dh, m + 16);
        in[c] = hn::Load(db, m);
      }
    }
    const VBw outA = outMask(8), outB = outMask(12);
    VFw t[3][4];
    for (int c = 0; c < 3; ++c)
      for (int j = 0; j < 4; ++j) t[c][j] = hn::Set(df, k.t[c][j]);
    const VFw hi = hn::Set(df, 255.0f);
    auto channel = [&](VFw s0, VFw s1, VFw s2, int c) {
      const VFw a = hn::Add(t[c][3], hn::Mul(t[c][0], s0));
      const VFw v = hn::Add(a, hn::Add(hn::Mul(t[c][1], s1), hn::Mul(t[c][2], s2)));
      if constexpr (kMin)
        return ovk::color::convertLanes<false>(minLanes(v, hi));
      else
        return ovk::color::convertLanes<false>(v);
    };
    struct Rgb {
      VIw v[3];
    };
    auto group = [&](VBw p) {
      const VFw s0 = hn::ConvertTo(df, hn::BitCast(DIw(), hn::TableLookupBytes(p, in[0])));
      const VFw s1 = hn::ConvertTo(df, hn::BitCast(DIw(), hn::TableLookupBytes(p, in[1])));
      const VFw s2 = hn::ConvertTo(df, hn::BitCast(DIw(), hn::TableLookupBytes(p, in[2])));
      return Rgb{{channel(s0, s1, s2, 0), channel(s0, s1, s2, 1), channel(s0, s1, s2, 2)}};
    };
    // Two groups' channels to their interleaved bytes.
    auto pair = [&](const Rgb& a, const Rgb& b, VBw& oa, VBw& ob) {
      const VIw rgA = packUs<32>(a.v[0], a.v[1]), rgB = packUs<32>(b.v[0], b.v[1]), bb = packUs<32>(a.v[2], b.v[2]);
      oa = hn::TableLookupBytes(hn::BitCast(db, packUs<16>(rgA, bb)), outA);
      ob = hn::TableLookupBytes(hn::BitCast(db, packUs<16>(rgB, bb)), outB);
    };
    auto lanes = [&](const std::uint32_t* idx) { return hn::SetTableIndices(du, idx); };
    int i = 0;
    if constexpr (kL == 16) {
      // Both groups of three-byte pixels read within the step's 96 bytes:
      // the first from byte 0, the second from byte 32 (its pixels from
      // dword 4 of the read).
      alignas(64) static constexpr std::uint32_t kSpread[2][16] = {{0, 1, 2, 0, 3, 4, 5, 0, 6, 7, 8, 0, 9, 10, 11, 0},
                                                                  {4, 5, 6, 0, 7, 8, 9, 0, 10, 11, 12, 0, 13, 14, 15, 0}};
      alignas(64) static constexpr std::uint32_t kJoin[16] = {0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, 0, 0, 0, 0};
      const auto spreadA = lanes(kSpread[0]), spreadB = lanes(kSpread[1]), join = lanes(kJoin);
      alignas(64) static constexpr std::uint8_t kThree[16] = {1, 1, 1, 0, 1, 1, 1, 0, 1, 1, 1, 0, 1, 1, 1, 0};
      const auto three = hn::Ne(hn::LoadDup128(db, kThree), hn::Zero(db));
      const hn::Half<DBw> dh;
      const hn::Half<decltype(dh)> dq;
      for (; i + 32 <= w; i += 32) {
        const std::uint8_t* q = s + kCh * i;
        VBw pa, pb;
        if constexpr (kCh == 3) {
          pa = hn::BitCast(db, hn::TableLookupLanes(hn::BitCast(du, hn::LoadU(db, q)), spreadA));
          pb = hn::BitCast(db, hn::TableLookupLanes(hn::BitCast(du, hn::LoadU(db, q + 32)), spreadB));
        } else {
          pa = hn::LoadU(db, q), pb = hn::LoadU(db, q + 64);
        }
        VBw oa, ob;
        pair(group(pa), group(pb), oa, ob);
        std::uint8_t* e = d + kCh * i;
        if constexpr (kCh == 3) {
          // The first group's 48 bytes by a full store whose last 16 the
          // second's rewrite; the second's as 32 + 16.
          const auto xb = hn::BitCast(db, hn::TableLookupLanes(hn::BitCast(du, ob), join));
          hn::StoreU(hn::BitCast(db, hn::TableLookupLanes(hn::BitCast(du, oa), join)), db, e);
          hn::StoreU(hn::LowerHalf(dh, xb), dh, e + 48);
          hn::StoreU(hn::LowerHalf(dq, hn::UpperHalf(dh, xb)), dq, e + 80);
        } else {
          simd::storeKeeping<kKeep>(db, oa, three, e);
          simd::storeKeeping<kKeep>(db, ob, three, e + 64);
        }
      }
    } else {
      const hn::Half<DBw> dh;
      auto load = [&](const std::uint8_t* q) { return hn::Combine(db, hn::LoadU(dh, q + 8), hn::LoadU(dh, q)); };
      // Dwords 0-2 and 4-6 of each group hold its 24 bytes; the
      // permutations place them where the two stores take them.
      alignas(32) static constexpr std::uint32_t kA[8] = {0, 1, 2, 4, 5, 6, 0, 0};
      alignas(32) static constexpr std::uint32_t kB[8] = {2, 4, 5, 6, 0, 0, 0, 1};
      const auto pa = lanes(kA), pb = lanes(kB);
      const auto first6 = hn::FirstN(du, 6);
      for (; i + 16 <= w; i += 16) {
        const std::uint8_t* q = s + 3 * i;
        VBw oa, ob;
        pair(group(load(q)), group(load(q + 24)), oa, ob);
        const auto xa = hn::TableLookupLanes(hn::BitCast(du, oa), pa), xb = hn::TableLookupLanes(hn::BitCast(du, ob), pb);
        std::uint8_t* e = d + 3 * i;
        hn::StoreU(hn::BitCast(db, hn::IfThenElse(first6, xa, xb)), db, e);
        hn::StoreU(hn::LowerHalf(dh, hn::BitCast(db, xb)), dh, e + 32);
      }
    }
    return i;
  }
}

template <class T, int kCh>
void twistRow(const T* s, T* d, int w, const Matrix& k) {
  if constexpr (sizeof(T) == 1) {
    const MatrixV kv(k);
    const int j = packsClamp(k) ? twistWide8u<kCh, false>(s, d, w, k) : twistWide8u<kCh, true>(s, d, w, k);
    s += kCh * j, d += kCh * j, w -= j;
    const int i = twistGroups8u<kCh>(s, d, w, kv);
    s += kCh * i, d += kCh * i, w -= i;
  }
  // Runs of up to 32 pixels move interleaved in the widest vectors of T and
  // convert in groups of eight through small buffers.
  using DW = DRun<T>;
  const DW dw;
  const DT<T> dt;
  const int nw = static_cast<int>(hn::Lanes(dw));
  int i = 0;
  if (hn::Lanes(DF()) == kG && nw % kG == 0) {
    const MatrixV kv(k);
    alignas(64) T in[4][32];
    for (; i + nw <= w; i += nw) {
      hn::Vec<DW> a, b, c, e;
      if constexpr (kCh == 3) {
        hn::LoadInterleaved3(dw, s + 3 * i, a, b, c);
      } else {
        hn::LoadInterleaved4(dw, s + 4 * i, a, b, c, e);
      }
      hn::Store(a, dw, in[0]);
      hn::Store(b, dw, in[1]);
      hn::Store(c, dw, in[2]);
      hn::Vec<DT<T>> q[3][4];
      for (int g = 0; g < nw / kG; ++g) {
        const VF s0 = toF<T>(hn::Load(dt, in[0] + kG * g)), s1 = toF<T>(hn::Load(dt, in[1] + kG * g)),
                 s2 = toF<T>(hn::Load(dt, in[2] + kG * g));
        for (int ch = 0; ch < 3; ++ch) q[ch][g] = fromF<T>(out3(kv, ch, s0, s1, s2));
      }
      const auto o0 = joinGroups<T>(q[0]), o1 = joinGroups<T>(q[1]), o2 = joinGroups<T>(q[2]);
      if constexpr (kCh == 3) {
        hn::StoreInterleaved3(o0, o1, o2, dw, d + 3 * i);
#if HWY_TARGET == HWY_AVX2
      } else if constexpr (std::is_same_v<T, float>) {
        storeThreeFloats(d + 4 * i, o0, o1, o2);
#endif
      } else {
        alignas(64) T out[4 * 32];
        hn::StoreInterleaved4(o0, o1, o2, e, dw, out);
        storeThree(out, d + 4 * i, nw);
      }
    }
  }
  for (; i < w; ++i) {
    const float s0 = float(ovk::load<T>(s + kCh * i)), s1 = float(ovk::load<T>(s + kCh * i + 1)),
                s2 = float(ovk::load<T>(s + kCh * i + 2));
    for (int c = 0; c < 3; ++c) put<T>(d + kCh * i + c, out3(k, c, s0, s1, s2));
  }
}

// Three planes.
template <class T>
void twistPlanes(const T* const* s, T* const* d, int w, const Matrix& k) {
  const DT<T> dt;
  int i = 0;
  if (hn::Lanes(DF()) == kG) {
    const MatrixV kv(k);
    for (; i + kG <= w; i += kG) {
      const VF s0 = toF<T>(hn::LoadU(dt, s[0] + i)), s1 = toF<T>(hn::LoadU(dt, s[1] + i)),
               s2 = toF<T>(hn::LoadU(dt, s[2] + i));
      const VF o0 = out3(kv, 0, s0, s1, s2), o1 = out3(kv, 1, s0, s1, s2), o2 = out3(kv, 2, s0, s1, s2);
      hn::StoreU(fromF<T>(o0), dt, d[0] + i);
      hn::StoreU(fromF<T>(o1), dt, d[1] + i);
      hn::StoreU(fromF<T>(o2), dt, d[2] + i);
    }
  }
  for (; i < w; ++i) {
    const float s0 = float(ovk::load<T>(s[0] + i)), s1 = float(ovk::load<T>(s[1] + i)), s2 = float(ovk::load<T>(s[2] + i));
    float o[3];
    for (int c = 0; c < 3; ++c) o[c] = out3(k, c, s0, s1, s2);
    for (int c = 0; c < 3; ++c) put<T>(d[c] + i, o[c]);
  }
}

// Integer forms round to nearest for the call; the caller's register comes
// back only when it had another rounding field.
struct NearestScope {
  bool active;
  std::uint32_t saved;
  explicit NearestScope(bool on) : active(on), saved(on ? ovk_set_rc_ssx(0) : 0) {}
  ~NearestScope() {
    if (active && (saved & kMxcsrRounding) != 0) ovk_set_cw_ssx(saved);
  }
};

// Interleaved forms: pointers (and matrix), size, steps.
template <class T, int kCh>
StatusCode twistPacked(const T* pSrc, int srcStep, T* pDst, int dstStep, ImageSize size, const float* m) {
  if (pSrc == nullptr || pDst == nullptr || m == nullptr) return StatusNullPointer;
  if (size.width < 1 || size.height < 1) return StatusBadSize;
  if (srcStep < 1 || dstStep < 1) return StatusBadStep;
  const Matrix k = readMatrix(m, 3);
  const NearestScope scope(!std::is_same_v<T, float>);
  for (std::int64_t y = 0; y < size.height; ++y)
    twistRow<T, kCh>(rowAt(pSrc, srcStep, y), rowAt(pDst, dstStep, y), size.width, k);
  return StatusOk;
}
template <class T, int kCh>
StatusCode twistPackedI(T* p, int step, ImageSize size, const float* m) {
  if (p == nullptr || m == nullptr) return StatusNullPointer;
  return twistPacked<T, kCh>(p, step, p, step, size, m);
}

template <class P>
inline bool planesNull(P p) {
  return p[0] == nullptr || p[1] == nullptr || p[2] == nullptr;
}
template <class T>
StatusCode twistPlanar(const T* const* pSrc, int srcStep, T* const* pDst, int dstStep, ImageSize size, const float* m) {
  if (pSrc == nullptr || pDst == nullptr || m == nullptr) return StatusNullPointer;
  if (planesNull(pSrc) || planesNull(pDst)) return StatusNullPointer;
  if (size.width < 1 || size.height < 1) return StatusBadSize;
  if (srcStep < 1 || dstStep < 1) return StatusBadStep;
  const Matrix k = readMatrix(m, 3);
  const NearestScope scope(!std::is_same_v<T, float>);
  for (std::int64_t y = 0; y < size.height; ++y) {
    const T* s[3] = {rowAt(pSrc[0], srcStep, y), rowAt(pSrc[1], srcStep, y), rowAt(pSrc[2], srcStep, y)};
    T* d[3] = {rowAt(pDst[0], dstStep, y), rowAt(pDst[1], dstStep, y), rowAt(pDst[2], dstStep, y)};
    twistPlanes<T>(s, d, size.width, k);
  }
  return StatusOk;
}
template <class T>
StatusCode twistPlanarI(T* const* p, int step, ImageSize size, const float* m) {
  if (p == nullptr || m == nullptr) return StatusNullPointer;
  return twistPlanar<T>(p, step, p, step, size, m);
}

// Four channels, 4 x 4: out_c = fused(s3, t[c][3], fused(s2, t[c][2],
// fused(s0, t[c][0], s1 t[c][1]))).
inline void twistRowC4(const float* s, float* d, int w, const Matrix& k) {
  const DF df;
  int i = 0;
  if (hn::Lanes(df) == kG) {
    VF kt[4][4];
    for (int r = 0; r < 4; ++r)
      for (int j = 0; j < 4; ++j) kt[r][j] = hn::Set(df, k.t[r][j]);
    for (; i + kG <= w; i += kG) {
      VF a, b, c, e;
      hn::LoadInterleaved4(df, s + 4 * i, a, b, c, e);
      VF o[4];
      for (int r = 0; r < 4; ++r)
        o[r] = hn::MulAdd(e, kt[r][3], hn::MulAdd(c, kt[r][2], hn::MulAdd(a, kt[r][0], hn::Mul(b, kt[r][1]))));
      hn::StoreInterleaved4(o[0], o[1], o[2], o[3], df, d + 4 * i);
    }
  }
  for (; i < w; ++i) {
    float v[4];
    for (int c = 0; c < 4; ++c) v[c] = ovk::load<float>(s + 4 * i + c);
    for (int r = 0; r < 4; ++r)
      ovk::store<float>(d + 4 * i + r,
                        fma(v[3], k.t[r][3], fma(v[2], k.t[r][2], fma(v[0], k.t[r][0], v[1] * k.t[r][1]))));
  }
}
inline StatusCode twistC4(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize size, const float* m) {
  if (pSrc == nullptr || pDst == nullptr || m == nullptr) return StatusNullPointer;
  if (size.width < 1 || size.height < 1) return StatusBadSize;
  if (srcStep < 1 || dstStep < 1) return StatusBadStep;
  const Matrix k = readMatrix(m, 4);
  for (std::int64_t y = 0; y < size.height; ++y)
    twistRowC4(rowAt(pSrc, srcStep, y), rowAt(pDst, dstStep, y), size.width, k);
  return StatusOk;
}

}  // namespace ovk::color::models::twist

#endif  // OVK_COLOR_MODELS_TWIST_H
