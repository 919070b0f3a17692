// Single-precision inverse cube roots. The five leading fraction bits pick
// the centre c_i = 1 + (2i + 1)/64 of a 32nd of [1, 2), and the significand
// becomes c_i (1 + r) with r = (1.f - c_i)/c_i, |r| < 1/64; the biased
// exponent splits as E - 1 = 3q + k. Then 1/cbrt(x) = P * v(k, i) *
// (1 + r)^(-1/3) with P = sign(x) 2^(42 - q) and v(k, i) = 2^(-k/3)
// c_i^(-1/3) from the table; the series of ((1 + r)^(-1/3) - 1)/r is cut
// after degree 3 (high accuracy, with the table's low part), 2 (lower) or 0
// (fast). No division or estimate; every normal float, negative ones
// included, stays on the vector path, the rest goes to vsinvcbrt_cout_rare.
#include "vm/frame/bits.h"
#include "vm/frame/held.h"
#include "vm/frame/kernel.h"
#include "vm/log/log_table_32f.h"
#include "vm/root/cbrt_core.h"
#include "vm/root/cbrt_scalar.h"
#include "vm/root/kernels.h"

namespace ovk::vm {
namespace {

struct InvCbrtTable {
  float centre[32];  // -1/c_i to nearest
  float hi[96];      // v(k, i) toward zero, index 32 k + i
  float lo[96];      // v - hi to nearest (never negative)
  float pair[194];   // (hi, lo) side by side, then a zero pair
};

constexpr InvCbrtTable makeInvCbrtTable() {
  InvCbrtTable t{};
  for (int i = 0; i < 32; ++i) t.centre[i] = static_cast<float>(-64.0L / (65 + 2 * i));
  for (int k = 0; k < 3; ++k) {
    for (int i = 0; i < 32; ++i) {
      const long double v = 1 / cbrt_tables::cbrtLd(static_cast<long double>((1 << k) * (65 + 2 * i)) / 64);
      const float h = cbrt_tables::truncFloat(v, 0x1p-24f, 0);
      t.hi[32 * k + i] = h;
      t.lo[32 * k + i] = static_cast<float>(v - h);
      t.pair[2 * (32 * k + i)] = h;
      t.pair[2 * (32 * k + i) + 1] = t.lo[32 * k + i];
    }
  }
  return t;
}

alignas(64) constexpr InvCbrtTable vsinvcbrt_data = makeInvCbrtTable();

// -1/c_i for the lanes of i (0 ... 31). Vectors of eight lanes hold the
// table in four rows and permute them (the permutation reads the low three
// bits of i; bits 3 and 4, moved to the sign, pick the row), which outruns
// a gather; other widths gather.
template <class D, class V = hn::Vec<D>>
HWY_INLINE V centreOf(D d, hn::Vec<hn::RebindToSigned<D>> i) {
  if constexpr (sizeof(V) == 32) {
    const float* c = vsinvcbrt_data.centre;
    const hn::Indices256<float> ix{i.raw};
    const V b3 = hn::BitCast(d, hn::ShiftLeft<28>(i)), b4 = hn::BitCast(d, hn::ShiftLeft<27>(i));
    const V lower = hn::IfNegativeThenElse(b3, hn::TableLookupLanes(hn::LoadU(d, c + 8), ix),
                                           hn::TableLookupLanes(hn::LoadU(d, c), ix));
    const V upper = hn::IfNegativeThenElse(b3, hn::TableLookupLanes(hn::LoadU(d, c + 24), ix),
                                           hn::TableLookupLanes(hn::LoadU(d, c + 16), ix));
    return hn::IfNegativeThenElse(b4, upper, lower);
  } else {
    return hn::GatherIndex(d, vsinvcbrt_data.centre, i);
  }
}

// kDegree 3: high accuracy (with the low part), 2: lower, 0: fast.
template <int kDegree>
struct InvCbrtK : KernelTraits<float> {
  static constexpr Special kSpecial = Special::WithStatus;
  static constexpr int kUnroll = kDegree == 3 ? 2 : 4;
  template <class D, class V = hn::Vec<D>>
  static HWY_INLINE V compute(D d, V x, hn::Mask<D>& special) {
    const hn::RebindToSigned<D> di;
    special = exponentZeroOrMax(d, x);
    const auto u = hn::BitCast(di, x);
    const auto i = hn::And(hn::ShiftRight<18>(u), heldConst(di, 31));
    const V g = centreOf(d, i);
    const V M = hn::BitCast(d, hn::Or(hn::And(u, heldConst(di, 0x007FFFFF)), heldConst(di, static_cast<int32_t>(0xBF800000u))));
    const V N = hn::BitCast(d, hn::Or(hn::And(u, heldConst(di, 0x007E0000)), heldConst(di, static_cast<int32_t>(0xBF820000u))));
    const V r = hn::Mul(hn::Sub(M, N), g);
    const auto e = hn::And(hn::ShiftRight<23>(u), heldConst(di, 0xFF));
    const auto q = hn::ShiftRight<12>(hn::Mul(e, heldConst(di, 1365)));
    const auto k = hn::Sub(e, hn::Add(hn::Add(hn::Add(q, q), q), heldConst(di, 1)));
    const auto signBit = hn::And(hn::ShiftRight<23>(u), heldConst(di, 0x100));
    const V P = hn::BitCast(d, hn::ShiftLeft<23>(hn::Sub(hn::Or(signBit, heldConst(di, 169)), q)));
    const auto idx = hn::IfThenZeroElse(hn::RebindMask(di, special), hn::Add(hn::ShiftLeft<5>(k), i));
    V vh, vl;
    if constexpr (sizeof(V) == 32 && kDegree == 3) {
      // Both parts: rows of four words from (hi, lo) of entry idx on beat
      // two gathers (one gather, for the high part alone, is as fast).
      pairRows(d, vsinvcbrt_data.pair, idx, vh, vl);
    } else {
      vh = hn::GatherIndex(d, vsinvcbrt_data.hi, idx);
      if constexpr (kDegree == 3) vl = hn::GatherIndex(d, vsinvcbrt_data.lo, idx);
    }
    const V H = hn::Mul(vh, P);
    const V t = hn::Mul(H, r);
    const V a1 = hn::Set(d, fromBits<float>(0xBEAAAAABu));
    if constexpr (kDegree == 3) {
      const V L = hn::Mul(vl, P);
      V p = hn::MulAdd(hn::Set(d, fromBits<float>(0x3E137D5Eu)), r, hn::Set(d, fromBits<float>(0xBE30FCD7u)));
      p = hn::MulAdd(p, r, hn::Set(d, fromBits<float>(0x3E638E39u)));
      p = hn::MulAdd(p, r, a1);
      return hn::Add(hn::MulAdd(p, t, L), H);
    } else if constexpr (kDegree == 2) {
      V p = hn::MulAdd(hn::Set(d, fromBits<float>(0xBE30FCD7u)), r, hn::Set(d, fromBits<float>(0x3E638E39u)));
      p = hn::MulAdd(p, r, a1);
      return hn::Add(hn::Mul(p, t), H);
    } else {
      return hn::Add(hn::Mul(a1, t), H);
    }
  }
  static StatusCode rare(const float* x, float* r) { return vsinvcbrt_cout_rare(x, r); }
};

}  // namespace

StatusCode own_ovks_sInvCbrt_D1LAynn(const float* s, float* d, int n) { return unaryKernel<InvCbrtK<2>>(s, d, n); }
StatusCode own_ovks_sInvCbrt_D1HAynn(const float* s, float* d, int n) { return unaryKernel<InvCbrtK<3>>(s, d, n); }
StatusCode own_ovks_sInvCbrt_D1EPnnn(const float* s, float* d, int n) { return unaryKernel<InvCbrtK<0>>(s, d, n); }

}  // namespace ovk::vm
