// Loop frame of the radix stage kernels (one per radix, instantiated by the
// unit that holds its butterfly): column vectors outside, blocks inside, the
// R-1 twiddle vectors of a group loaded once for all blocks. Whole groups of
// columns run on split vectors at most radices (real parts in one vector,
// imaginary parts in another, de-interleaved once after the loads and
// re-interleaved once before the stores, or read and written as such pairs
// where the rows are kept in the split layout between passes); the other
// columns run on interleaved {re, im} pairs, the last partial vector under
// lane masks. A butterfly is
// written once over the complex vector type and does per column the same
// operations in the same order in both layouts, so results do not depend on
// the path.
#ifndef OVK_SIGNAL_TRANSFORM_RADIX_FRAME_H
#define OVK_SIGNAL_TRANSFORM_RADIX_FRAME_H

#include <hwy/highway.h>

#include <cstring>
#include <type_traits>
#include <utility>

#include "signal/transform/core/stockham.h"
#include "signal/transform/radix/radix.h"

namespace ovk {
namespace radix {

namespace hn = hwy::HWY_NAMESPACE;

template <class T>
using D = fft::VecTag<T>;
template <class T>
using V = hn::Vec<D<T>>;

// Columns as split vectors: lane j of re and im holds one column's parts.
template <class T>
struct SV {
  V<T> re, im;
};
template <class X>
struct IsSplit : std::false_type {};
template <class T>
struct IsSplit<SV<T>> : std::true_type {};

// Component arithmetic on an interleaved vector X = V<T> or a split pair X =
// SV<T> (the same operation on each part); c is a broadcast constant.
template <class X>
HWY_INLINE X add(X a, X b) {
  if constexpr (IsSplit<X>::value) return {hn::Add(a.re, b.re), hn::Add(a.im, b.im)};
  else return hn::Add(a, b);
}
template <class X>
HWY_INLINE X sub(X a, X b) {
  if constexpr (IsSplit<X>::value) return {hn::Sub(a.re, b.re), hn::Sub(a.im, b.im)};
  else return hn::Sub(a, b);
}
template <class C, class X>
HWY_INLINE X mul(C c, X a) {
  if constexpr (IsSplit<X>::value) return {hn::Mul(c, a.re), hn::Mul(c, a.im)};
  else return hn::Mul(c, a);
}
// c*a + b, b - c*a and c*a - b, one rounding each.
template <class C, class X>
HWY_INLINE X mulAdd(C c, X a, X b) {
  if constexpr (IsSplit<X>::value) return {hn::MulAdd(c, a.re, b.re), hn::MulAdd(c, a.im, b.im)};
  else return hn::MulAdd(c, a, b);
}
template <class C, class X>
HWY_INLINE X negMulAdd(C c, X a, X b) {
  if constexpr (IsSplit<X>::value) return {hn::NegMulAdd(c, a.re, b.re), hn::NegMulAdd(c, a.im, b.im)};
  else return hn::NegMulAdd(c, a, b);
}
template <class C, class X>
HWY_INLINE X mulSub(C c, X a, X b) {
  if constexpr (IsSplit<X>::value) return {hn::MulSub(c, a.re, b.re), hn::MulSub(c, a.im, b.im)};
  else return hn::MulSub(c, a, b);
}
template <class X>
HWY_INLINE X neg(X a) {
  if constexpr (IsSplit<X>::value) return {hn::Neg(a.re), hn::Neg(a.im)};
  else return hn::Neg(a);
}

// Table group width: the columns of one 64-byte run.
template <class T>
constexpr int kGroup = 64 / static_cast<int>(sizeof(Cplx<T>));

// i*v exactly: (0 - v.im, v.re).
template <class T, class X>
HWY_INLINE X timesI(X v) {
  const D<T> d;
  if constexpr (IsSplit<X>::value) {
    return {hn::Sub(hn::Zero(d), v.im), v.re};
  } else {
    const V<T> s = hn::Reverse2(d, v);
    return hn::OddEven(s, hn::Sub(hn::Zero(d), s));
  }
}
// -i*v exactly: (v.im, 0 - v.re).
template <class T, class X>
HWY_INLINE X timesMinusI(X v) {
  const D<T> d;
  if constexpr (IsSplit<X>::value) {
    return {v.im, hn::Sub(hn::Zero(d), v.re)};
  } else {
    const V<T> s = hn::Reverse2(d, v);
    return hn::OddEven(hn::Sub(hn::Zero(d), s), s);
  }
}
// i*v with the sign bit of the new real part flipped: (-v.im, v.re).
template <class T, class X>
HWY_INLINE X timesIFlip(X v) {
  const D<T> d;
  if constexpr (IsSplit<X>::value) {
    return {hn::Xor(v.im, hn::Set(d, T(-0.0))), v.re};
  } else {
    const V<T> sign = hn::OddEven(hn::Zero(d), hn::Set(d, T(-0.0)));
    return hn::Xor(hn::Reverse2(d, v), sign);
  }
}

// x*w (forward) or x*conj(w) (inverse), the twiddle split into duplicated
// real parts wr and imaginary parts wi: the products with w.im are rounded,
// each product with w.re is fused with that term.
template <class T, bool kInv>
HWY_INLINE V<T> twiddleSplit(V<T> x, V<T> wr, V<T> wi) {
  const V<T> t = hn::Mul(hn::Reverse2(D<T>(), x), wi);
  return kInv ? fft::mulSubAdd(x, wr, t) : fft::mulAddSub(x, wr, t);
}

// The split form of the same: re = x.re*w.re -+ (x.im*w.im),
// im = x.im*w.re +- (x.re*w.im).
template <class T, bool kInv>
HWY_INLINE SV<T> twiddleSplit(SV<T> x, V<T> wr, V<T> wi) {
  const V<T> tr = hn::Mul(x.im, wi), ti = hn::Mul(x.re, wi);
  if constexpr (kInv) return {hn::MulAdd(x.re, wr, tr), hn::MulSub(x.im, wr, ti)};
  else return {hn::MulSub(x.re, wr, tr), hn::MulAdd(x.im, wr, ti)};
}

// Radices whose whole groups run split. The butterflies of 12, 13 and 15
// keep more values live than the sixteen vector registers hold twice over
// (two vectors a row on split pairs), and their spills cost more than the
// shuffles of the interleaved layout save: they run interleaved throughout.
template <int R>
constexpr bool kSplitRadix = radixRunsSplit(R);

// Vector registers of the target.
constexpr int kVectorRegisters = HWY_TARGET <= HWY_AVX3 ? 32 : 16;
// Whether a stage over several blocks holds the twiddle splits of a group in
// registers for all its blocks. Held, they take 2(R-1) registers beside the
// 2R of the rows; where both do not fit, the held splits went through the
// stack (a store and a reload each) while a split twiddle table can be read
// where the twiddle is used, at one load and no shuffle. Twiddles stored
// interleaved are held (each read would split them again), and so are those
// of the even radices: measured, reading them there was slower.
template <int R, int kLayout>
constexpr bool kHoldSplitTwiddles =
    (kLayout & kTwiddlesSplit) == 0 || R % 2 == 0 || 2 * (R - 1) + 2 * R <= kVectorRegisters;

// Two interleaved vectors of consecutive columns as one split pair, and
// back. The lanes of the pair hold the columns in a permuted order (the
// in-block shuffles do not cross 128-bit halves); merge undoes exactly the
// permutation of split, and twiddles split the same way line up with their
// columns.
template <class T>
HWY_INLINE SV<T> split(V<T> a, V<T> b) {
  if constexpr (sizeof(T) == 4) {
    return {V<T>{_mm256_shuffle_ps(a.raw, b.raw, 0x88)}, V<T>{_mm256_shuffle_ps(a.raw, b.raw, 0xDD)}};
  } else {
    const D<T> d;
    return {hn::InterleaveLower(d, a, b), hn::InterleaveUpper(d, a, b)};
  }
}
template <class T>
HWY_INLINE void merge(SV<T> x, V<T>* a, V<T>* b) {
  const D<T> d;
  *a = hn::InterleaveLower(d, x.re, x.im);
  *b = hn::InterleaveUpper(d, x.re, x.im);
}

template <int R, class T, bool kInv>
struct Butterfly;
// A radix whose whole column groups, columns [0, *from) of every block, may
// run through a kernel of its own (kOwn): take(s, out, m, count, w, from)
// runs them there (and may run columns after them, *from then moved past
// those) and returns true, or returns false (nothing done).
template <int R, class T, bool kInv>
struct GroupKernel {
  static constexpr bool kOwn = false;
};
// Whether a stage writing through Out hands its groups to that kernel (an
// Out with kOwnGroups set, made by the kernel's stage).
template <class Out, class = void>
struct OwnGroups : std::false_type {};
template <class Out>
struct OwnGroups<Out, std::void_t<decltype(Out::kOwnGroups)>> : std::bool_constant<Out::kOwnGroups> {};

// a - b in even lanes and a + b in odd lanes, one rounding each.
template <class T>
HWY_INLINE V<T> addSub(V<T> a, V<T> b) {
  if constexpr (sizeof(T) == 8) return V<T>{_mm256_addsub_pd(a.raw, b.raw)};
  else return V<T>{_mm256_addsub_ps(a.raw, b.raw)};
}

// u + i*v and u - i*v, one rounding per part.
template <class T, class X>
HWY_INLINE X addI(X u, X v) {
  if constexpr (IsSplit<X>::value) {
    return {hn::Sub(u.re, v.im), hn::Add(u.im, v.re)};
  } else {
    // even lanes u.re - v.im, odd lanes u.im + v.re: one add-subtract
    // (on the adder ports, which the butterflies load less than the
    // multiplier ports)
    return addSub<T>(u, hn::Reverse2(D<T>(), v));
  }
}
template <class T, class X>
HWY_INLINE X subI(X u, X v) {
  if constexpr (IsSplit<X>::value) {
    return {hn::Add(u.re, v.im), hn::Sub(u.im, v.re)};
  } else {
    // even lanes u.re + v.im, odd lanes u.im - v.re (u*1 is exact: one
    // rounding of the sum, as the add and subtract)
    return fft::mulSubAdd(u, hn::Set(D<T>(), T(1)), hn::Reverse2(D<T>(), v));
  }
}
// The same with the direction's sign: u - i*v forward, u + i*v inverse.
template <class T, bool kInv, class X>
HWY_INLINE X minusI(X u, X v) { return kInv ? addI<T>(u, v) : subI<T>(u, v); }
template <class T, bool kInv, class X>
HWY_INLINE X plusI(X u, X v) { return kInv ? subI<T>(u, v) : addI<T>(u, v); }
// A broadcast constant of the precision.
template <class T>
HWY_INLINE V<T> K(double dbl, float sgl) { return hn::Set(D<T>(), sizeof(T) == 8 ? T(dbl) : T(sgl)); }

// The butterfly on t, row r of its result handed to put(r, v). A butterfly
// that streams its rows has a runTo form handing each row over as soon as it
// is formed (a store then ends its live range early); the others hand all
// rows over after the whole network.
template <int R>
constexpr bool kStreamsRows = R == 15 || R == 16;
template <int R, class T, bool kInv, class X, class Put>
HWY_INLINE void runPut(X* t, Put put) {
  if constexpr (kStreamsRows<R>) {
    Butterfly<R, T, kInv>::runTo([&](int r) HWY_ATTR { return t[r]; }, put);
  } else {
    Butterfly<R, T, kInv>::run(t);
    for (int r = 0; r < R; ++r) put(r, t[r]);
  }
}
// The same with row r of the input taken from in(r) (loaded and twiddled):
// a streaming butterfly takes each row where it first needs it, and since it
// takes every row before it hands any over, all loads precede the stores.
template <int R, class T, bool kInv, class X, class In, class Put>
HWY_INLINE void runInPut(In in, Put put) {
  if constexpr (kStreamsRows<R>) {
    Butterfly<R, T, kInv>::runTo(in, put);
  } else {
    X t[R];
    for (int r = 0; r < R; ++r) t[r] = in(r);
    Butterfly<R, T, kInv>::run(t);
    for (int r = 0; r < R; ++r) put(r, t[r]);
  }
}

// Columns of the one-block stages that have copies of their own with the
// geometry fixed (constant offsets, radixFixedGeometry): the last records
// of 50 = 10 x 5, 60 = 10 x 6, 90 = 10 x 9, 140 = 10 x 14, 160 = 10 x 16,
// 120 = 15 x 8 and 240 = 15 x 16. The copies run interleaved throughout: a
// split group's twenty row vectors spilled, and the columns after it went
// through masked loads and stores or a second kind of column vector. (At
// 240 the stage over a run-time width kept its fifteen row offsets on the
// stack and stepped them there: a third of its instructions.)
template <int R>
using FixedColumns = std::conditional_t<R == 10, std::integer_sequence<int, 5, 6, 9, 14, 16>,
                                        std::conditional_t<R == 15, std::integer_sequence<int, 8, 16>,
                                                           std::integer_sequence<int>>>;
template <int R, int... kM>
constexpr bool fixedListed(std::integer_sequence<int, kM...>) {
  return (radixFixedGeometry(R, kM) && ...);
}
static_assert(fixedListed<10>(FixedColumns<10>()) && fixedListed<15>(FixedColumns<15>()),
              "the copies are the ones radixFixedGeometry names");

// The first n parts at p of a partial column vector (the other lanes zero),
// and the store of the first n parts of v. On AVX2 a masked load or store
// costs many plain ones (the stores of 50 = 10 x 5 and 90 = 10 x 9 in double
// precision took most of their last stage), so a run of 16 or 8 bytes moves
// as a plain load or store of that width; AVX-512 keeps its mask registers.
template <class T, class M>
HWY_INLINE V<T> loadFirst(M mask, const T* p, size_t n) {
  const D<T> d;
  if constexpr (HWY_TARGET > HWY_AVX3 && hn::MaxLanes(D<T>()) * sizeof(T) == 32) {
    const hn::Half<D<T>> dh;
    const hn::Half<decltype(dh)> dq;
    if (n * sizeof(T) == 16) return hn::ZeroExtendVector(d, hn::LoadU(dh, p));
    if (n * sizeof(T) == 8) return hn::ZeroExtendVector(d, hn::ZeroExtendVector(dh, hn::LoadU(dq, p)));
  }
  return hn::MaskedLoad(mask, d, p);
}
template <class T, class M, bool kThree = false>
HWY_INLINE void storeFirst(V<T> v, M mask, size_t n, T* p) {
  const D<T> d;
  if constexpr (HWY_TARGET > HWY_AVX3 && hn::MaxLanes(D<T>()) * sizeof(T) == 32) {
    const hn::Half<D<T>> dh;
    const hn::Half<decltype(dh)> dq;
    if (n * sizeof(T) == 16) return hn::StoreU(hn::LowerHalf(dh, v), dh, p);
    if (n * sizeof(T) == 8) return hn::StoreU(hn::LowerHalf(dq, hn::LowerHalf(dh, v)), dq, p);
    if (kThree && n * sizeof(T) == 24) {
      hn::StoreU(hn::LowerHalf(dh, v), dh, p);
      return hn::StoreU(hn::LowerHalf(dq, hn::UpperHalf(dh, v)), dq, p + 16 / sizeof(T));
    }
  }
  hn::BlendedStore(v, mask, d, p);
}

// Where a stage puts a vector of its rows, at float offset `at`: complex
// values of the precision (put whole, or its first n lanes under mask).
// kLayout: the layouts of the stage writing through it (radix.h).
// kPlainTail: a partial last column vector is read and written through
// loadFirst and storeFirst (the copies of fixed geometry; in the general
// stages the extra paths cost the radix-16 stage of 768 spilled registers).
// kThree: three single-precision columns stored as 16 and 8 bytes too.
template <class T, int kL = 0, bool kPlain = false, bool kThree = false>
struct ToCplx {
  static constexpr int kLayout = kL;
  static constexpr bool kPlainTail = kPlain;
  // Lone last columns of several blocks may share a vector (put through o).
  static constexpr bool kPacksBlocks = kL == 0;
  // dst may be src: columns already stored are not read again
  static constexpr bool kApartFromSrc = false;
  T* o;
  HWY_INLINE void put(V<T> v, int64_t at) const { hn::StoreU(v, D<T>(), o + at); }
  template <class M>
  HWY_INLINE void putFirst(V<T> v, M mask, size_t n, int64_t at) const {
    if constexpr (kPlain) storeFirst<T, M, kThree>(v, mask, n, o + at);
    else hn::BlendedStore(v, mask, D<T>(), o + at);
  }
};
// Half-precision values at any byte address: each part multiplied by scale
// where kScaled (rounded to single), then rounded to half to nearest even, as
// a scaling pass and a separate conversion pass would. Lanes past n are not
// written.
template <bool kScaled, int kL = 0>
struct ToHalf {
  static constexpr int kLayout = kL;
  static constexpr bool kPlainTail = false;
  static constexpr bool kPacksBlocks = false;
  static constexpr bool kApartFromSrc = true;
  uint16_t* o;
  V<float> scale;  // broadcast
  HWY_INLINE hn::Vec<hn::Rebind<hwy::float16_t, D<float>>> round(V<float> v) const {
    return hn::DemoteTo(hn::Rebind<hwy::float16_t, D<float>>(), kScaled ? hn::Mul(v, scale) : v);
  }
  HWY_INLINE void put(V<float> v, int64_t at) const {
    const hn::Rebind<hwy::float16_t, D<float>> dh;
    hn::StoreU(round(v), dh, reinterpret_cast<hwy::float16_t*>(o + at));
  }
  template <class M>
  HWY_INLINE void putFirst(V<float> v, M, size_t n, int64_t at) const {
    const hn::Rebind<hwy::float16_t, D<float>> dh;
    HWY_ALIGN hwy::float16_t b[hn::MaxLanes(D<float>())];
    hn::Store(round(v), dh, b);
    std::memcpy(o + at, b, n * sizeof(uint16_t));
  }
};

// The last columns of a one-block stage after its whole groups, fewer than
// a vector holds, as one whole vector ending at column m-1 (dst apart from
// src, so the columns it shares with the last group are read as they were
// and get the same values again): plain loads and stores in place of masked
// ones, which cost the half-writing last stages of 300 and 324 about as much
// as five whole groups. The vector spans two twiddle groups: its first
// `before` lanes take the end of the last whole group's runs, the others the
// start of the next group's (both reads stay inside the table, which holds
// every group whole).
template <int R, class T, bool kInv, class Out>
HWY_INLINE void backVector(const T* s, const Out& out, int m, int splitEnd, const T* w) {
  const D<T> d;
  constexpr int kCols = static_cast<int>(hn::MaxLanes(D<T>())) / 2;
  constexpr int G = kGroup<T>;
  const int back = m - kCols;
  const int before = splitEnd - back;  // 1 .. kCols-1
  const auto first = hn::FirstN(d, static_cast<size_t>(2 * before));
  const T* w0 = w + 2 * ((int64_t(splitEnd / G - 1) * (R - 1)) * G + (G - before));
  const T* w1 = w + 2 * ((int64_t(splitEnd / G) * (R - 1)) * G - before);
  V<T> t[R];
  for (int r = 0; r < R; ++r) t[r] = hn::LoadU(d, s + 2 * (back + int64_t(r) * m));
  for (int r = 1; r < R; ++r) {
    const int64_t run = 2 * int64_t(r - 1) * G;
    const V<T> v = hn::IfThenElse(first, hn::LoadU(d, w0 + run), hn::LoadU(d, w1 + run));
    t[r] = twiddleSplit<T, kInv>(t[r], hn::DupEven(v), hn::DupOdd(v));
  }
  runPut<R, T, kInv>(t, [&](int r, V<T> v) HWY_ATTR { out.put(v, 2 * (back + int64_t(r) * m)); });
}

}  // namespace radix

// The stage with its rows handed to out (src is not written through out);
// kSplit false runs every column interleaved.
template <int R, class T, bool kInv, class Out, bool kSplit = radix::kSplitRadix<R>>
HWY_INLINE void radixStageTo(const Cplx<T>* src, Out out, int m, int count, const Cplx<T>* twiddles) {
  using namespace radix;
  const D<T> d;
  constexpr int kCols = static_cast<int>(hn::MaxLanes(D<T>())) / 2;  // columns per vector
  constexpr int G = kGroup<T>;
  static_assert(G == 2 * kCols, "a split pair spans one twiddle group");
  // Row and twiddle layouts (radix.h): other than 0 only where every column
  // is in a whole group (m a multiple of G), at a radix that runs split.
  constexpr int kLayout = Out::kLayout;
  static_assert(kLayout == 0 || (kSplitRadix<R> && (kLayout & kTwiddlesSplit)), "layout of the stage");
  if (R == 2) count = 1;  // the outermost stage: one block
  if (m <= 0 || count <= 0) return;
  const T* s = reinterpret_cast<const T*>(src);
  const T* w = reinterpret_cast<const T*>(twiddles);
  const int64_t block = int64_t(R) * m;  // complex elements per block
  // Whole groups of G columns on split pairs: the twiddle runs of a group
  // are its G columns, so they split like the data. One block takes each
  // twiddle as its row is taken; more blocks hold the group's splits where
  // they fit the registers (kHoldSplitTwiddles).
  const int splitEnd = kSplit ? m / G * G : 0;
  auto loadSplit = [&](const T* at) HWY_ATTR __attribute__((always_inline)) {
    if constexpr ((kLayout & kRowsInSplit) != 0) return SV<T>{hn::LoadU(d, at), hn::LoadU(d, at + 2 * kCols)};
    else return split<T>(hn::LoadU(d, at), hn::LoadU(d, at + 2 * kCols));
  };
  // a twiddle run of a whole group
  auto loadTw = [&](const T* at) HWY_ATTR __attribute__((always_inline)) {
    if constexpr ((kLayout & kTwiddlesSplit) != 0) return SV<T>{hn::LoadU(d, at), hn::LoadU(d, at + 2 * kCols)};
    else return split<T>(hn::LoadU(d, at), hn::LoadU(d, at + 2 * kCols));
  };
  auto storeSplit = [&](SV<T> x, int64_t at) HWY_ATTR __attribute__((always_inline)) {
    if constexpr ((kLayout & kRowsOutSplit) != 0) {
      out.put(x.re, at);
      out.put(x.im, at + 2 * kCols);
    } else {
      V<T> a, b;
      merge<T>(x, &a, &b);
      out.put(a, at);
      out.put(b, at + 2 * kCols);
    }
  };
  int tailFrom = splitEnd;  // the first column after those done
  bool taken = false;
  if constexpr (GroupKernel<R, T, kInv>::kOwn && OwnGroups<Out>::value)
    taken = kSplit && GroupKernel<R, T, kInv>::template take<kLayout>(s, out, m, count, w, &tailFrom);
  if (taken) {
  } else if (count == 1 || !kHoldSplitTwiddles<R, kLayout>) {
    // each twiddle taken as its row is (from a split table, as memory
    // operands): the same values as held ones
    for (int k = 0; k < splitEnd; k += G) {
      const T* wg = w + 2 * (int64_t(k / G) * (R - 1)) * G;
      for (int b = 0; b < count; ++b) {
        const int64_t base = b * block + k;
        runInPut<R, T, kInv, SV<T>>(
            [&](int r) HWY_ATTR {
              const SV<T> x = loadSplit(s + 2 * (base + int64_t(r) * m));
              if (r == 0) return x;
              const SV<T> tw = loadTw(wg + 2 * int64_t(r - 1) * G);
              return twiddleSplit<T, kInv>(x, tw.re, tw.im);
            },
            [&](int r, SV<T> v) HWY_ATTR { storeSplit(v, 2 * (base + int64_t(r) * m)); });
      }
    }
  } else {
    for (int k = 0; k < splitEnd; k += G) {
      const T* wg = w + 2 * (int64_t(k / G) * (R - 1)) * G;
      SV<T> tw[R > 1 ? R - 1 : 1];
      for (int r = 1; r < R; ++r) tw[r - 1] = loadTw(wg + 2 * int64_t(r - 1) * G);
      for (int b = 0; b < count; ++b) {
        const int64_t base = b * block + k;
        runInPut<R, T, kInv, SV<T>>(
            [&](int r) HWY_ATTR {
              const SV<T> x = loadSplit(s + 2 * (base + int64_t(r) * m));
              return r == 0 ? x : twiddleSplit<T, kInv>(x, tw[r - 1].re, tw[r - 1].im);
            },
            [&](int r, SV<T> v) HWY_ATTR { storeSplit(v, 2 * (base + int64_t(r) * m)); });
      }
    }
  }
  if (tailFrom == m) return;
  if constexpr (Out::kApartFromSrc) {
    if (count == 1 && splitEnd > 0 && m - splitEnd < kCols) {
      backVector<R, T, kInv>(s, out, m, splitEnd, w);
      return;
    }
  }
  if (kSplit && count == 1 && m > kCols && m < G) {
    // One block of more columns than a vector holds but fewer than a pair:
    // the back vector of each row also covers the first columns of the next
    // row, loaded whole and stored whole before that row is, so only the
    // last row goes under the mask. (Over many blocks the shuffles of the
    // split cost more than the interleaved passes below.)
    const auto mask = hn::FirstN(d, static_cast<size_t>(2 * (m - kCols)));
    SV<T> tw[R > 1 ? R - 1 : 1];
    for (int r = 1; r < R; ++r) tw[r - 1] = loadSplit(w + 2 * int64_t(r - 1) * G);
    SV<T> t[R];
    for (int r = 0; r < R; ++r) {
      const T* at = s + 2 * int64_t(r) * m;
      const V<T> hi = r == R - 1 ? hn::MaskedLoad(mask, d, at + 2 * kCols) : hn::LoadU(d, at + 2 * kCols);
      t[r] = split<T>(hn::LoadU(d, at), hi);
    }
    for (int r = 1; r < R; ++r) t[r] = twiddleSplit<T, kInv>(t[r], tw[r - 1].re, tw[r - 1].im);
    radix::Butterfly<R, T, kInv>::run(t);
    for (int r = 0; r < R; ++r) {
      const int64_t at = 2 * int64_t(r) * m;
      V<T> lo, hi;
      merge<T>(t[r], &lo, &hi);
      out.put(lo, at);
      if (r == R - 1) out.putFirst(hi, mask, static_cast<size_t>(2 * (m - kCols)), at + 2 * kCols);
      else out.put(hi, at + 2 * kCols);
    }
    return;
  }
  // The columns after the last whole group on interleaved vectors.
  // Twiddles of the column vector at k, read whole and split once into their
  // duplicated real and imaginary parts for every block.
  struct Tw {
    V<T> r[R > 1 ? R - 1 : 1], i[R > 1 ? R - 1 : 1];
  };
  auto twiddlesAt = [&](int k, Tw& tw) {
    const T* wg = w + 2 * ((int64_t(k / G) * (R - 1)) * G + k % G);
    for (int r = 1; r < R; ++r) {
      const V<T> v = hn::LoadU(d, wg + 2 * int64_t(r - 1) * G);
      tw.r[r - 1] = hn::DupEven(v);
      tw.i[r - 1] = hn::DupOdd(v);
    }
  };
  auto columnOf = [](V<T>* t, const Tw& tw) {
    for (int r = 1; r < R; ++r) t[r] = twiddleSplit<T, kInv>(t[r], tw.r[r - 1], tw.i[r - 1]);
    radix::Butterfly<R, T, kInv>::run(t);
  };
  // A partial last group after full ones runs as a whole vector ending at
  // column m-1, computed together with the last full group from inputs all
  // loaded first: the columns they share get the same values from both.
  const int full = m / kCols;
  const int back = m - kCols;
  const bool overlap = full >= 1 && m % kCols != 0 && back % G + kCols <= G;
  // Where it cannot (the back vector would span two twiddle groups), a lone
  // last column after whole vectors over at least as many blocks as a vector
  // has columns: the lone columns of consecutive blocks share one vector
  // (block j of a run in lanes j), each block's twiddles the same broadcast
  // values, in place of a masked vector a block that holds one column.
  // (Where the back vector fits, sharing measured no faster.)
  const bool packs = Out::kPacksBlocks && !overlap && full >= 1 && m % kCols == 1 && count >= kCols;
  // One block: each twiddle split as its row is taken, not held for later
  // blocks (at radix 16 the held splits went through the stack).
  auto oneBlock = [&](int k, V<T>* t) HWY_ATTR __attribute__((always_inline)) {
    const T* wg = w + 2 * ((int64_t(k / G) * (R - 1)) * G + k % G);
    for (int r = 1; r < R; ++r) {
      const V<T> v = hn::LoadU(d, wg + 2 * int64_t(r - 1) * G);
      t[r] = twiddleSplit<T, kInv>(t[r], hn::DupEven(v), hn::DupOdd(v));
    }
    runPut<R, T, kInv>(t, [&](int r, V<T> v) HWY_ATTR { out.put(v, 2 * (k + int64_t(r) * m)); });
  };
  // The lone column k of the blocks in runs of kCols (packs): row r of the
  // run's blocks gathered into one vector, block j in lanes j; the twiddles
  // of column k broadcast; every row loaded before any is stored.
  auto packedColumn = [&](int k) HWY_ATTR {
    if constexpr (Out::kPacksBlocks) {
      const hn::Half<D<T>> dh;
      const hn::Half<decltype(dh)> dq;
      const T* wk = w + 2 * ((int64_t(k / G) * (R - 1)) * G + k % G);
      const int64_t step = 2 * block;  // floats from a block to the next
      auto gather = [&](const T* p) HWY_ATTR {
        if constexpr (kCols == 2) {
          return hn::Combine(d, hn::LoadU(dh, p + step), hn::LoadU(dh, p));
        } else {
          const auto lo = hn::Combine(dh, hn::LoadU(dq, p + step), hn::LoadU(dq, p));
          const auto hi = hn::Combine(dh, hn::LoadU(dq, p + 3 * step), hn::LoadU(dq, p + 2 * step));
          return hn::Combine(d, hi, lo);
        }
      };
      auto scatter = [&](V<T> v, T* p) HWY_ATTR {
        const auto lo = hn::LowerHalf(dh, v), hi = hn::UpperHalf(dh, v);
        if constexpr (kCols == 2) {
          hn::StoreU(lo, dh, p);
          hn::StoreU(hi, dh, p + step);
        } else {
          hn::StoreU(hn::LowerHalf(dq, lo), dq, p);
          hn::StoreU(hn::UpperHalf(dq, lo), dq, p + step);
          hn::StoreU(hn::LowerHalf(dq, hi), dq, p + 2 * step);
          hn::StoreU(hn::UpperHalf(dq, hi), dq, p + 3 * step);
        }
      };
      for (int b = 0; b + kCols <= count; b += kCols) {
        const int64_t base = b * block + k;
        V<T> t[R];
        for (int r = 0; r < R; ++r) t[r] = gather(s + 2 * (base + int64_t(r) * m));
        for (int r = 1; r < R; ++r) {
          const T* wr = wk + 2 * int64_t(r - 1) * G;
          t[r] = twiddleSplit<T, kInv>(t[r], hn::Set(d, wr[0]), hn::Set(d, wr[1]));
        }
        radix::Butterfly<R, T, kInv>::run(t);
        for (int r = 0; r < R; ++r) scatter(t[r], out.o + 2 * (base + int64_t(r) * m));
      }
    } else {
      (void)k;
    }
  };
  for (int k = tailFrom; k < m; k += kCols) {
    const int lanes = m - k < kCols ? m - k : kCols;
    if (lanes == kCols && count == 1) {
      V<T> t[R];
      if (overlap && k == (full - 1) * kCols) {
        // the back vector's inputs are all loaded before the shared
        // columns are stored (src may equal dst); then one column vector
        // after the other
        V<T> u[R];
        for (int r = 0; r < R; ++r) u[r] = hn::LoadU(d, s + 2 * (back + int64_t(r) * m));
        for (int r = 0; r < R; ++r) t[r] = hn::LoadU(d, s + 2 * (k + int64_t(r) * m));
        oneBlock(k, t);
        oneBlock(back, u);
        break;
      }
      const T* wg = w + 2 * ((int64_t(k / G) * (R - 1)) * G + k % G);
      runInPut<R, T, kInv, V<T>>(
          [&](int r) HWY_ATTR {
            const V<T> x = hn::LoadU(d, s + 2 * (k + int64_t(r) * m));
            if (r == 0) return x;
            const V<T> v = hn::LoadU(d, wg + 2 * int64_t(r - 1) * G);
            return twiddleSplit<T, kInv>(x, hn::DupEven(v), hn::DupOdd(v));
          },
          [&](int r, V<T> v) HWY_ATTR { out.put(v, 2 * (k + int64_t(r) * m)); });
      continue;
    }
    if (packs && lanes == 1) {
      packedColumn(k);
      if (count % kCols == 0) break;
    }
    Tw tw;
    twiddlesAt(k, tw);
    auto column = [&](V<T>* t) { columnOf(t, tw); };
    if (overlap && k == (full - 1) * kCols) {
      Tw tb;
      twiddlesAt(back, tb);
      for (int b = 0; b < count; ++b) {
        const int64_t base = b * block;
        V<T> t[R], u[R];
        for (int r = 0; r < R; ++r) {
          t[r] = hn::LoadU(d, s + 2 * (base + k + int64_t(r) * m));
          u[r] = hn::LoadU(d, s + 2 * (base + back + int64_t(r) * m));
        }
        columnOf(t, tw);
        columnOf(u, tb);
        for (int r = 0; r < R; ++r) {
          out.put(t[r], 2 * (base + k + int64_t(r) * m));
          out.put(u[r], 2 * (base + back + int64_t(r) * m));
        }
      }
      break;
    }
    if (lanes == kCols) {
      for (int b = 0; b < count; ++b) {
        const int64_t base = b * block + k;
        runInPut<R, T, kInv, V<T>>(
            [&](int r) HWY_ATTR {
              const V<T> x = hn::LoadU(d, s + 2 * (base + int64_t(r) * m));
              return r == 0 ? x : twiddleSplit<T, kInv>(x, tw.r[r - 1], tw.i[r - 1]);
            },
            [&](int r, V<T> v) HWY_ATTR { out.put(v, 2 * (base + int64_t(r) * m)); });
      }
      continue;
    }
    // Last partial group: lanes beyond column m-1 are not read (they enter
    // as zero). When it is the only group (m below the vector width), row r
    // may be stored whole as long as its surplus lanes stay inside the block:
    // they fall on later rows of the same group, loaded already and stored
    // after it. Before a next block its surplus may also fall on that block,
    // loaded already and stored after this one: then only the last block
    // stores any row under the mask (masked stores are slow, and one a block
    // dominated stages of a few columns).
    const auto mask = hn::FirstN(d, static_cast<size_t>(2 * lanes));
    int whole = 0, wholeBeforeNext = 0;
    if (k == 0) {
      while (whole < R - 1 && int64_t(whole) * m + kCols <= block) ++whole;
      while (wholeBeforeNext < R && int64_t(wholeBeforeNext) * m + kCols <= 2 * block) ++wholeBeforeNext;
    }
    // Below the vector width the masked store of a block's last row spans
    // the next block's first values: that block is loaded before the store,
    // so no load waits on a masked store it cannot take its data from.
    auto loadBlock = [&](int b, V<T>* t) {
      const int64_t base = b * block + k;
      for (int r = 0; r < R; ++r) {
        const T* at = s + 2 * (base + int64_t(r) * m);
        if constexpr (Out::kPlainTail) t[r] = loadFirst<T>(mask, at, static_cast<size_t>(2 * lanes));
        else t[r] = hn::MaskedLoad(mask, d, at);
      }
    };
    // blocks after the packed runs (all of them without)
    const int b0 = packs ? count / kCols * kCols : 0;
    V<T> next[R];
    loadBlock(b0, next);
    int b = b0;
    if (wholeBeforeNext == R) {
      // every block before the last stores all its rows whole
      for (; b + 1 < count; ++b) {
        const int64_t base = b * block + k;
        V<T> t[R];
        for (int r = 0; r < R; ++r) t[r] = next[r];
        loadBlock(b + 1, next);
        column(t);
        for (int r = 0; r < R; ++r) out.put(t[r], 2 * (base + int64_t(r) * m));
      }
    }
    for (; b < count; ++b) {
      const int64_t base = b * block + k;
      V<T> t[R];
      for (int r = 0; r < R; ++r) t[r] = next[r];
      if (b + 1 < count) loadBlock(b + 1, next);
      column(t);
      const int w0 = b + 1 < count ? wholeBeforeNext : whole;
      for (int r = 0; r < w0; ++r) out.put(t[r], 2 * (base + int64_t(r) * m));
      for (int r = w0; r < R; ++r) out.putFirst(t[r], mask, static_cast<size_t>(2 * lanes), 2 * (base + int64_t(r) * m));
    }
  }
}

namespace radix {
// The one-block stage with its geometry fixed at kM columns. A function of
// its own: inlined together, the copies and the stage over a run-time width
// were allocated registers as one, and each change to one of them moved the
// spills of the others.
template <int R, class T, bool kInv, int kM>
HWY_NOINLINE void fixedCopy(const Cplx<T>* src, Cplx<T>* dst, const Cplx<T>* twiddles) {
  using Out = ToCplx<T, 0, true>;
  radixStageTo<R, T, kInv, Out, false>(src, Out{reinterpret_cast<T*>(dst)}, kM, 1, twiddles);
}
// A radix-4 copy whose columns are not whole groups (768's record of 12
// columns: one split group and an interleaved vector a block) runs
// interleaved throughout: eight columns then take 40 vector operations in
// place of 45 (16 of them the split's shuffles in and out), and the half
// transform of 768 ran 3-4% faster.
template <int R, class T, int kLayout, int kM>
constexpr bool kIlvFixed = R == 4 && kLayout == 0 && kM % kGroup<T> != 0;
// The stage with its geometry fixed at kM columns and kCount blocks in the
// layouts kLayout (radixStageL; radixStage for 0 where the radix runs
// split), and the one-block stage writing half values (radixStageHalfL):
// the bodies of radixStageFixedL and radixStageHalfFixedL.
template <int R, class T, bool kInv, int kLayout, int kM, int kCount>
HWY_NOINLINE void fixedCopyL(const Cplx<T>* src, Cplx<T>* dst, const Cplx<T>* twiddles) {
  constexpr bool kSplit = kSplitRadix<R> && !kIlvFixed<R, T, kLayout, kM>;
  radixStageTo<R, T, kInv, ToCplx<T, kLayout>, kSplit>(src, ToCplx<T, kLayout>{reinterpret_cast<T*>(dst)}, kM, kCount,
                                                       twiddles);
}
template <int R, bool kInv, int kLayout, int kM, bool kScaled>
HWY_NOINLINE void fixedCopyHalfL(const Complex32f* src, uint16_t* dst, const Complex32f* twiddles, float scale) {
  radixStageTo<R, float, kInv>(src, ToHalf<kScaled, kLayout>{dst, hn::Set(D<float>(), scale)}, kM, 1, twiddles);
}
// The one-block stage through the copy fixed at kM columns where m is one
// of them; false (nothing done) otherwise.
template <int R, class T, bool kInv, int... kM>
HWY_INLINE bool fixedStage(const Cplx<T>* src, Cplx<T>* dst, int m, const Cplx<T>* twiddles,
                           std::integer_sequence<int, kM...>) {
  (void)src, (void)dst, (void)twiddles;  // radices without copies
  return ((m == kM && (fixedCopy<R, T, kInv, kM>(src, dst, twiddles), true)) || ...);
}
}  // namespace radix

template <int R, class T, bool kInv, int kM>
void radixStageFixed(const Cplx<T>* src, Cplx<T>* dst, const Cplx<T>* twiddles) {
  static_assert(radixFixedGeometry(R, kM), "a copy of fixed geometry");
  radix::fixedCopy<R, T, kInv, kM>(src, dst, twiddles);
}
template <int R, class T, bool kInv, int kLayout, int kM, int kCount>
void radixStageFixedL(const Cplx<T>* src, Cplx<T>* dst, const Cplx<T>* twiddles) {
  radix::fixedCopyL<R, T, kInv, kLayout, kM, kCount>(src, dst, twiddles);
}
template <int R, bool kInv, int kLayout, int kM>
void radixStageHalfFixedL(const Complex32f* src, Complex16f* dst, const Complex32f* twiddles, float scale) {
  auto* o = reinterpret_cast<uint16_t*>(dst);
  // x*1 is x but for NaN quieting, which the rounding to half does as well
  if (scale == 1.0f) radix::fixedCopyHalfL<R, kInv, kLayout, kM, false>(src, o, twiddles, scale);
  else radix::fixedCopyHalfL<R, kInv, kLayout, kM, true>(src, o, twiddles, scale);
}
// The copies of fixed geometry the half-precision plans call: the stage of
// R over M columns and C blocks in the layouts L (single precision), and
// the half-writing one of R over M.
#define OVK_RADIX_FIXED_L(R, L, M, C)                                                                      \
  template void radixStageFixedL<R, float, false, L, M, C>(const Complex32f*, Complex32f*, const Complex32f*); \
  template void radixStageFixedL<R, float, true, L, M, C>(const Complex32f*, Complex32f*, const Complex32f*);
#define OVK_RADIX_FIXED_HALF(R, L, M)                                                                       \
  template void radixStageHalfFixedL<R, false, L, M>(const Complex32f*, Complex16f*, const Complex32f*, float); \
  template void radixStageHalfFixedL<R, true, L, M>(const Complex32f*, Complex16f*, const Complex32f*, float);
#define OVK_RADIX_FIXED(R, M)                                                                        \
  template void radixStageFixed<R, float, false, M>(const Complex32f*, Complex32f*, const Complex32f*);  \
  template void radixStageFixed<R, float, true, M>(const Complex32f*, Complex32f*, const Complex32f*);   \
  template void radixStageFixed<R, double, false, M>(const Complex64f*, Complex64f*, const Complex64f*); \
  template void radixStageFixed<R, double, true, M>(const Complex64f*, Complex64f*, const Complex64f*);

namespace radix {
// The complex values at p, p + o1, p + o2 and p + o3 (float offsets) in
// lanes 0 to 3 of a vector (p and p + o1 where a vector holds two), and
// back; lanes whose offsets repeat are written with the same value.
template <class T>
HWY_INLINE V<T> gatherLanes(const T* p, int64_t o1, int64_t o2, int64_t o3) {
  const D<T> d;
  const hn::Half<D<T>> dh;
  const hn::Half<decltype(dh)> dq;
  if constexpr (hn::MaxLanes(D<T>()) == 4) {
    (void)o2, (void)o3;
    return hn::Combine(d, hn::LoadU(dh, p + o1), hn::LoadU(dh, p));
  } else {
    const auto lo = hn::Combine(dh, hn::LoadU(dq, p + o1), hn::LoadU(dq, p));
    const auto hi = hn::Combine(dh, hn::LoadU(dq, p + o3), hn::LoadU(dq, p + o2));
    return hn::Combine(d, hi, lo);
  }
}
template <class T>
HWY_INLINE void scatterLanes(V<T> v, T* p, int64_t o1, int64_t o2, int64_t o3) {
  const hn::Half<D<T>> dh;
  const hn::Half<decltype(dh)> dq;
  const auto lo = hn::LowerHalf(dh, v), hi = hn::UpperHalf(dh, v);
  if constexpr (hn::MaxLanes(D<T>()) == 4) {
    (void)o2, (void)o3;
    hn::StoreU(lo, dh, p);
    hn::StoreU(hi, dh, p + o1);
  } else {
    hn::StoreU(hn::LowerHalf(dq, lo), dq, p);
    hn::StoreU(hn::UpperHalf(dq, lo), dq, p + o1);
    hn::StoreU(hn::LowerHalf(dq, hi), dq, p + o2);
    hn::StoreU(hn::UpperHalf(dq, hi), dq, p + o3);
  }
}

// Blocks of one column more than a vector holds (m = kCols + 1: 5 columns
// in single precision) over many blocks, block by block in runs of kCols:
// each block's first kCols columns as one whole vector, then the last
// column of the run's blocks as one vector (block j of the run in lane j,
// column kCols's twiddles broadcast). That is kCols + 1 vector butterflies
// a run where the overlapping back vector took 2 kCols, and its two columns'
// held twiddles no longer spill; a shorter last run runs the same way in
// place of a masked vector a block. The rows of a block are all loaded
// before any is stored (src may equal dst). The same operations per column
// as the general stage.
template <int R, class T, bool kInv>
HWY_NOINLINE void radixStageRuns(const T* s, T* o, int count, const T* w) {
  const D<T> d;
  constexpr int kCols = static_cast<int>(hn::MaxLanes(D<T>())) / 2;
  constexpr int G = kGroup<T>;
  constexpr int m = kCols + 1;
  static_assert(m <= G, "the columns are in one twiddle group");
  constexpr int64_t block = int64_t(R) * m;
  constexpr int64_t step = 2 * block;  // floats from a block to the next
  const T* wl = w + 2 * kCols;         // the last column's twiddles
  // the first kCols columns' twiddles split into duplicated real and
  // imaginary parts once, then read as memory operands by every block
  HWY_ALIGN T wre[R - 1][2 * kCols], wim[R - 1][2 * kCols];
  for (int r = 1; r < R; ++r) {
    const V<T> v = hn::LoadU(d, w + 2 * (r - 1) * G);
    hn::Store(hn::DupEven(v), d, wre[r - 1]);
    hn::Store(hn::DupOdd(v), d, wim[r - 1]);
  }
  for (int b0 = 0; b0 < count; b0 += kCols) {
    const int n = count - b0 < kCols ? count - b0 : kCols;
    for (int j = 0; j < n; ++j) {
      const int64_t base = 2 * (int64_t(b0 + j) * block);
      V<T> t[R];
      for (int r = 0; r < R; ++r) t[r] = hn::LoadU(d, s + base + 2 * r * m);
      for (int r = 1; r < R; ++r)
        t[r] = twiddleSplit<T, kInv>(t[r], hn::Load(d, wre[r - 1]), hn::Load(d, wim[r - 1]));
      Butterfly<R, T, kInv>::run(t);
      for (int r = 0; r < R; ++r) hn::StoreU(t[r], d, o + base + 2 * r * m);
    }
    // the last column: a short run repeats its last block in the surplus
    // lanes (loaded before any is stored, the same value stored twice)
    const int64_t at = 2 * (int64_t(b0) * block + kCols);
    const int64_t o1 = (n > 1 ? 1 : 0) * step, o2 = (n > 2 ? 2 : n - 1) * step, o3 = (n > 3 ? 3 : n - 1) * step;
    V<T> t[R];
    for (int r = 0; r < R; ++r) t[r] = gatherLanes<T>(s + at + 2 * r * m, o1, o2, o3);
    for (int r = 1; r < R; ++r) {
      const T* wr = wl + 2 * (r - 1) * G;
      t[r] = twiddleSplit<T, kInv>(t[r], hn::Set(d, wr[0]), hn::Set(d, wr[1]));
    }
    Butterfly<R, T, kInv>::run(t);
    for (int r = 0; r < R; ++r) scatterLanes<T>(t[r], o + at + 2 * r * m, o1, o2, o3);
  }
}

// The stage over kM columns (and kCount blocks where not 0) with the
// geometry a constant: the stage's offsets, masks and tail choices fold (a
// function of its own, so the stage over a run-time width keeps its
// register allocation).
template <int R, class T, bool kInv, int kM, int kCount>
HWY_NOINLINE void constantWidth(const Cplx<T>* src, Cplx<T>* dst, int count, const Cplx<T>* twiddles) {
  radixStageTo<R, T, kInv>(src, ToCplx<T>{reinterpret_cast<T*>(dst)}, kM, kCount != 0 ? kCount : count, twiddles);
}
}  // namespace radix

template <int R, class T, bool kInv>
void radixStage(const Cplx<T>* src, Cplx<T>* dst, int m, int count, const Cplx<T>* twiddles) {
  if constexpr (R == 6) {
    // the record of 54 columns over one block (2916)
    if (m == 54 && count == 1) return radix::constantWidth<R, T, kInv, 54, 1>(src, dst, count, twiddles);
  }
  if constexpr (R == 3) {
    // the record of 25 columns (300, 2700)
    if (m == 25) return radix::constantWidth<R, T, kInv, 25, 0>(src, dst, count, twiddles);
  }
  if constexpr (R == 3 || R == 5) {
    // blocks of 5 columns (300, 540, 900, 2700)
    if (m == 5) {
      if constexpr (sizeof(T) == 4) {
        if (count >= 4) {
          radix::radixStageRuns<R, T, kInv>(reinterpret_cast<const T*>(src), reinterpret_cast<T*>(dst), count,
                                            reinterpret_cast<const T*>(twiddles));
          return;
        }
      }
      return radix::constantWidth<R, T, kInv, 5, 0>(src, dst, count, twiddles);
    }
  }
  if (count == 1 && radix::fixedStage<R, T, kInv>(src, dst, m, twiddles, radix::FixedColumns<R>())) return;
  if (R == 4 && (m == 3 || m == 12)) {
    // the records of 3 and 12 columns over a first stage of 3 (768, 3072):
    // constant block geometry, its masks and whole-row counts folded
    if (m == 3) radixStageTo<R, T, kInv>(src, radix::ToCplx<T>{reinterpret_cast<T*>(dst)}, 3, count, twiddles);
    else radixStageTo<R, T, kInv>(src, radix::ToCplx<T>{reinterpret_cast<T*>(dst)}, 12, count, twiddles);
    return;
  }
  if constexpr (radix::GroupKernel<R, T, kInv>::kOwn) {
    // over several blocks the stage of the radix's own kernel
    if (count > 1) return radix::GroupKernel<R, T, kInv>::stage(src, dst, m, count, twiddles);
  }
  if constexpr (R == 9) {
    // partial column vectors of 16 bytes or more after whole ones written
    // as plain pieces (a masked store a row and block dominated the tails
    // of three columns; below one vector most rows are stored whole, and a
    // lone column mostly packs blocks)
    constexpr int kCols = static_cast<int>(radix::hn::MaxLanes(radix::D<T>())) / 2;
    if (m > kCols && (m % kCols) * sizeof(Cplx<T>) >= 16) {
      radixStageTo<R, T, kInv>(src, radix::ToCplx<T, 0, true, true>{reinterpret_cast<T*>(dst)}, m, count,
                               twiddles);
      return;
    }
  }
  radixStageTo<R, T, kInv>(src, radix::ToCplx<T>{reinterpret_cast<T*>(dst)}, m, count, twiddles);
}

template <int R, bool kInv>
void radixStageHalf(const Complex32f* src, Complex16f* dst, int m, int count, const Complex32f* twiddles,
                    float scale) {
  auto* o = reinterpret_cast<uint16_t*>(dst);
  const auto s = radix::hn::Set(radix::D<float>(), scale);
  if constexpr (radix::GroupKernel<R, float, kInv>::kOwn) {
    if (count > 1) return radix::GroupKernel<R, float, kInv>::stageHalf(src, o, m, count, twiddles, scale, s);
  }
  // x*1 is x but for NaN quieting, which the rounding to half does as well
  if (scale == 1.0f) radixStageTo<R, float, kInv>(src, radix::ToHalf<false>{o, s}, m, count, twiddles);
  else radixStageTo<R, float, kInv>(src, radix::ToHalf<true>{o, s}, m, count, twiddles);
}

// The stage in the layouts kLayout names, and the same writing half values.
template <int R, class T, bool kInv, int kLayout>
void radixStageL(const Cplx<T>* src, Cplx<T>* dst, int m, int count, const Cplx<T>* twiddles) {
  radixStageTo<R, T, kInv>(src, radix::ToCplx<T, kLayout>{reinterpret_cast<T*>(dst)}, m, count, twiddles);
}
template <int R, bool kInv, int kLayout>
void radixStageHalfL(const Complex32f* src, Complex16f* dst, int m, int count, const Complex32f* twiddles,
                     float scale) {
  auto* o = reinterpret_cast<uint16_t*>(dst);
  const auto s = radix::hn::Set(radix::D<float>(), scale);
  if (scale == 1.0f)
    radixStageTo<R, float, kInv>(src, radix::ToHalf<false, kLayout>{o, s}, m, count, twiddles);
  else radixStageTo<R, float, kInv>(src, radix::ToHalf<true, kLayout>{o, s}, m, count, twiddles);
}

// First stage of the prime-factor plan through the radix-P butterfly: for
// index entry j < count, transform i < m and output r < P,
//   dst[(j*m + i)*P + r] = sum over s of src[index[j] + i*stride + s*m*stride] * W^(r*s)
// (index not read when count == 1 and stride == 1). Transforms run in lanes,
// in output order; src and dst do not overlap.
template <int P, class T, bool kInv>
void firstStageByRadix(const Cplx<T>* src, uint32_t stride, Cplx<T>* dst, uint32_t m, uint32_t count,
                       const int32_t* index) {
  using namespace radix;
  if (count == 0 || m == 0) return;
  const D<T> d;
  constexpr int kCols = static_cast<int>(hn::MaxLanes(D<T>())) / 2;
  const int64_t step = int64_t(m) * stride, total = int64_t(count) * m;
  const bool plain = count == 1 && stride == 1;
  HWY_ALIGN Cplx<T> buf[P][kCols];
  uint32_t j = 0, i = 0;
  for (int64_t t0 = 0; t0 < total; t0 += kCols) {
    const int live = total - t0 < kCols ? int(total - t0) : kCols;
    V<T> x[P];
    if (plain && live == kCols) {
      for (int q = 0; q < P; ++q) x[q] = hn::LoadU(d, &src[t0 + q * step].re);
      i += kCols;
    } else {
      for (int l = 0; l < kCols; ++l) {
        if (l >= live) {
          for (int q = 0; q < P; ++q) buf[q][l] = {T(0), T(0)};
          continue;
        }
        const Cplx<T>* at = src + (plain ? 0 : index[j]) + int64_t(i) * stride;
        for (int q = 0; q < P; ++q) buf[q][l] = at[q * step];
        if (++i == m) i = 0, ++j;
      }
      for (int q = 0; q < P; ++q) x[q] = hn::Load(d, &buf[q][0].re);
    }
    Butterfly<P, T, kInv>::run(x);
    for (int r = 0; r < P; ++r) hn::Store(x[r], d, &buf[r][0].re);
    for (int l = 0; l < live; ++l)
      for (int r = 0; r < P; ++r) dst[(t0 + l) * P + r] = buf[r][l];
  }
}

#define OVK_RADIX(R)                                                                             \
  template void radixStage<R, float, false>(const Complex32f*, Complex32f*, int, int,            \
                                            const Complex32f*);                                  \
  template void radixStage<R, float, true>(const Complex32f*, Complex32f*, int, int,             \
                                           const Complex32f*);                                   \
  template void radixStage<R, double, false>(const Complex64f*, Complex64f*, int, int,           \
                                             const Complex64f*);                                 \
  template void radixStage<R, double, true>(const Complex64f*, Complex64f*, int, int,            \
                                            const Complex64f*);                                 \
  template void firstStageByRadix<R, float, false>(const Complex32f*, uint32_t, Complex32f*,     \
                                                   uint32_t, uint32_t, const int32_t*);          \
  template void firstStageByRadix<R, float, true>(const Complex32f*, uint32_t, Complex32f*,      \
                                                  uint32_t, uint32_t, const int32_t*);           \
  template void firstStageByRadix<R, double, false>(const Complex64f*, uint32_t, Complex64f*,    \
                                                    uint32_t, uint32_t, const int32_t*);         \
  template void firstStageByRadix<R, double, true>(const Complex64f*, uint32_t, Complex64f*,     \
                                                   uint32_t, uint32_t, const int32_t*);          \
  template void radixStageHalf<R, false>(const Complex32f*, Complex16f*, int, int, const Complex32f*, \
                                         float);                                                 \
  template void radixStageHalf<R, true>(const Complex32f*, Complex16f*, int, int, const Complex32f*,  \
                                        float);

// The plan's layouts of a radix that runs split: twiddles split, rows in any
// layout; the half-writing last stage from either row layout.
#define OVK_RADIX_LAYOUT(R, T, L)                                                                 \
  template void radixStageL<R, T, false, L>(const Cplx<T>*, Cplx<T>*, int, int, const Cplx<T>*); \
  template void radixStageL<R, T, true, L>(const Cplx<T>*, Cplx<T>*, int, int, const Cplx<T>*);
#define OVK_RADIX_SPLIT(R)                                                                        \
  OVK_RADIX_LAYOUT(R, float, kTwiddlesSplit)                                                      \
  OVK_RADIX_LAYOUT(R, float, kTwiddlesSplit | kRowsInSplit)                                       \
  OVK_RADIX_LAYOUT(R, float, kTwiddlesSplit | kRowsOutSplit)                                      \
  OVK_RADIX_LAYOUT(R, float, kTwiddlesSplit | kRowsInSplit | kRowsOutSplit)                       \
  OVK_RADIX_LAYOUT(R, double, kTwiddlesSplit)                                                     \
  OVK_RADIX_LAYOUT(R, double, kTwiddlesSplit | kRowsInSplit)                                      \
  OVK_RADIX_LAYOUT(R, double, kTwiddlesSplit | kRowsOutSplit)                                     \
  OVK_RADIX_LAYOUT(R, double, kTwiddlesSplit | kRowsInSplit | kRowsOutSplit)                      \
  template void radixStageHalfL<R, false, kTwiddlesSplit>(const Complex32f*, Complex16f*, int, int, \
                                                          const Complex32f*, float);              \
  template void radixStageHalfL<R, true, kTwiddlesSplit>(const Complex32f*, Complex16f*, int, int,  \
                                                         const Complex32f*, float);               \
  template void radixStageHalfL<R, false, kTwiddlesSplit | kRowsInSplit>(                          \
      const Complex32f*, Complex16f*, int, int, const Complex32f*, float);                        \
  template void radixStageHalfL<R, true, kTwiddlesSplit | kRowsInSplit>(                           \
      const Complex32f*, Complex16f*, int, int, const Complex32f*, float);

}  // namespace ovk

#endif  // OVK_SIGNAL_TRANSFORM_RADIX_FRAME_H
