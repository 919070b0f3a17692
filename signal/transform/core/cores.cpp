// Power-of-two FFT cores: instantiations of the Stockham passes and the twiddle
// builders.
#include "signal/transform/core/cores.h"

#include <cmath>
#include <utility>

#include "ovkvm.h"

#include "signal/transform/core/first_pass.h"
#include "signal/transform/core/stockham.h"
#include "signal/transform/core/stockham_reg.h"
#include "signal/transform/core/twiddle.h"

namespace ovk {
namespace fft {

// Chooses, for each transform length, which compiled form of the FFT passes runs, and builds the
// tables of twiddles. A length becomes an order here (1024 gives 10), so n must be a power of two;
// n <= 1 gives 0 and keeps zero away from __builtin_ctz, where it is undefined. The order then
// indexes constexpr function tables whose entries have the order as a template constant, and
// orders outside them go to the general stockham, which takes it at run time. The base sine table
// has to be filled before a per-order table is derived from it. Buffers belong to the caller, and
// no mutable state is kept between calls.
int orderOf(int n) { return n <= 1 ? 0 : __builtin_ctz(static_cast<unsigned>(n)); }

namespace {

// The passes of the orders kUnrolledFrom..kUnrolledTo unrolled whole (no
// loops, constant addresses); from there on the loops with constant strides
// are as fast and far smaller. Single precision has no such order: at 256
// points the unrolled passes were 15% slower than the loops.
template <class T>
constexpr int kUnrolledFrom = sizeof(T) == 4 ? 8 : 7;
// In single precision this is deliberately one below kUnrolledFrom, which makes the unrolled range
// empty. It also sets where the fixed-stride orders begin, at kUnrolledTo + 1: 8 for float and 9
// for double. Changing it moves both ranges.
template <class T>
constexpr int kUnrolledTo = sizeof(T) == 4 ? 7 : 8;

// Takes no work buffer, unlike the other forms, since the passes hold their intermediate values in
// registers.
template <class T, bool kInv, int kOrder>
void cFftUnrolled(const Cplx<T>* src, Cplx<T>* dst, const T* tw, bool fixedQuarter) {
  const T* full = nullptr;
  // Tested at compile time so that kFirstPass is instantiated just for orders that qualify. For
  // the others, or when fixedQuarter is false, full stays null.
  if constexpr (kOrder <= 10 && passRadix(kOrder, 0) == 8) {
    if (fixedQuarter) full = kFirstPass<T, kOrder>.v;
  }
  regStockham<IlvPolicy<VecTag<T>>, kInv, kOrder>(reinterpret_cast<const T*>(src),
                                                            reinterpret_cast<T*>(dst), tw, full);
}

// Entry i holds the function for order kUnrolledFrom + i, so in double precision entries 0 and 1
// are orders 7 and 8. Callers must subtract the same base when they index.
template <class T, bool kInv, int... kOrders>
constexpr auto unrolledTable(std::integer_sequence<int, kOrders...>) {
  using Fn = void (*)(const Cplx<T>*, Cplx<T>*, const T*, bool);
  struct Table {
    Fn fn[sizeof...(kOrders)];
  };
  return Table{{cFftUnrolled<T, kInv, kUnrolledFrom<T> + kOrders>...}};
}
// For float the sequence length would be 7 - 8 + 1 = 0, an empty table; cFftCoreOf discards the
// branch that names it, so it is not instantiated there.
template <class T, bool kInv>
constexpr auto kUnrolled = unrolledTable<T, kInv>(
    std::make_integer_sequence<int, kUnrolledTo<T> - kUnrolledFrom<T> + 1>{});

// The orders above up to kFixedTo run the passes of stockham.h with constant
// strides.
constexpr int kFixedTo = 12;

// One order with its strides known at compile time. The factor c is handed on in both variants,
// and kScaled tells the passes which variant they are.
template <class T, bool kInv, int kOrder, bool kScaled>
void cFftFixed(const Cplx<T>* src, Cplx<T>* dst, const T* tw, uint8_t* work, bool fixedQuarter,
               T c) {
  const T* full = nullptr;
  if constexpr (kOrder <= 10 && passRadix(kOrder, 0) == 8) {
    if (fixedQuarter) full = kFirstPass<T, kOrder>.v;
  }
  // The cast drops const because one buffer type, built on a mutable pointer, describes source,
  // destination and scratch alike. The byte scratch is viewed as T, so work must be suitably
  // aligned for it.
  stockhamFixed<T, IBuf<T>, kInv, kOrder, Policies<T, IBuf<T>>, kScaled>(
      IBuf<T>{reinterpret_cast<T*>(const_cast<Cplx<T>*>(src))},
      IBuf<T>{reinterpret_cast<T*>(dst)}, IBuf<T>{reinterpret_cast<T*>(work)}, tw, full, c);
}

template <class T, bool kInv, bool kScaled, int... kOrders>
constexpr auto fixedTable(std::integer_sequence<int, kOrders...>) {
  using Fn = void (*)(const Cplx<T>*, Cplx<T>*, const T*, uint8_t*, bool, T);
  struct Table {
    Fn fn[sizeof...(kOrders)];
  };
  // Entry 0 is the order right after the unrolled ones. For float, entries 0 to 4 are orders 8 to
  // 12; for double, entries 0 to 3 are orders 9 to 12.
  return Table{{cFftFixed<T, kInv, kUnrolledTo<T> + 1 + kOrders, kScaled>...}};
}
template <class T, bool kInv, bool kScaled = false>
constexpr auto kFixed = fixedTable<T, kInv, kScaled>(
    std::make_integer_sequence<int, kFixedTo - kUnrolledTo<T>>{});

// Split data from the first core order up to kFixedTo: the same passes with
// constant strides, the first one on whole vectors too.
template <class T>
constexpr int kSplitFixedFrom = sizeof(T) == 4 ? 8 : 7;

// Here gap counts elements of T, not bytes. It separates the real half of the scratch from the
// imaginary half: with order 10 and gap 0 the imaginary part starts at work + 1024.
template <class T, bool kInv, int kOrder>
void crFftFixed(const T* sr, const T* si, T* dr, T* di, const T* tw, T* work, size_t gap,
                bool fixedQuarter) {
  const T* full = nullptr;
  if constexpr (kOrder <= 10 && passRadix(kOrder, 0) == 8) {
    // The split table depends on the direction as well, so kInv is part of its type, whereas the
    // interleaved kFirstPass serves both directions.
    if (fixedQuarter) full = kSplitFirstPass<T, kOrder, kInv>.v;
  }
  // With the gap a constant zero, the offset of the imaginary scratch is a compile-time constant
  // too.
  if constexpr (sizeof(T) == 4) gap = 0;  // the engine gives none in single precision
  stockhamFixed<T, SBuf<T>, kInv, kOrder, FullWidthPolicies<T>>(
      SBuf<T>{const_cast<T*>(sr), const_cast<T*>(si)}, SBuf<T>{dr, di},
      SBuf<T>{work, work + (size_t(1) << kOrder) + gap}, tw, full);
}

template <class T, bool kInv, int... kOrders>
constexpr auto splitFixedTable(std::integer_sequence<int, kOrders...>) {
  using Fn = void (*)(const T*, const T*, T*, T*, const T*, T*, size_t, bool);
  struct Table {
    Fn fn[sizeof...(kOrders)];
  };
  // This table starts at kSplitFixedFrom, not at kUnrolledTo + 1 as the interleaved one does,
  // because split data has no unrolled form: double covers orders 7 to 12 here, float 8 to 12.
  return Table{{crFftFixed<T, kInv, kSplitFixedFrom<T> + kOrders>...}};
}
template <class T, bool kInv>
constexpr auto kSplitFixed = splitFixedTable<T, kInv>(
    std::make_integer_sequence<int, kFixedTo - kSplitFixedFrom<T> + 1>{});

// Dispatch for interleaved data. Double runs orders 7 and 8 unrolled, 9 to 12 with fixed strides,
// and the rest through the general passes; float has fixed strides for 8 to 12 and the general
// passes elsewhere. fixedQuarter matters just to the first two forms, as the general call does not
// receive it.
template <class T, bool kInv, bool kScaled>
void cFftCoreOf(const Cplx<T>* src, Cplx<T>* dst, int order, const T* tw, uint8_t* work,
                bool fixedQuarter, T c) {
  // Must be a compile-time test: for float it removes the use of the empty kUnrolled table.
  if constexpr (kUnrolledTo<T> >= kUnrolledFrom<T>) {
    if (order >= kUnrolledFrom<T> && order <= kUnrolledTo<T>) {
      kUnrolled<T, kInv>.fn[order - kUnrolledFrom<T>](src, dst, tw, fixedQuarter);
      if constexpr (kScaled) {  // the unrolled passes end in registers: scale afterwards
        using P = IlvPolicy<VecTag<T>>;
        const IBuf<T> d{reinterpret_cast<T*>(dst)};
        // There is no tail loop, so this relies on the 128 or 256 points being a multiple of P::K.
        // Each vector is loaded and stored at the same place in dst, which makes the scaling a
        // second sweep over finished output.
        for (size_t i = 0; i < (size_t(1) << order); i += P::K)
          P::store(d, i, P::scale(P::load(d, i), c));
      }
      return;
    }
  }
  // The lower bound keeps the index from going negative: order 9 in double gives 9 - 8 - 1 = 0,
  // and order 12 in float gives 12 - 7 - 1 = 4, the last entry.
  if (order > kUnrolledTo<T> && order <= kFixedTo) {
    kFixed<T, kInv, kScaled>.fn[order - kUnrolledTo<T> - 1](src, dst, tw, work, fixedQuarter, c);
    return;
  }
  // Reached by the small orders below the tables and by those above kFixedTo. Scaling is left to
  // the passes here, so no extra sweep over dst follows.
  stockham<T, IBuf<T>, kInv, true, kScaled>(
      IBuf<T>{reinterpret_cast<T*>(const_cast<Cplx<T>*>(src))}, IBuf<T>{reinterpret_cast<T*>(dst)},
      IBuf<T>{reinterpret_cast<T*>(work)}, order, tw, c);
}

}  // namespace

template <class T, bool kInv>
void cFftCore(const Cplx<T>* src, Cplx<T>* dst, int order, const T* tw, uint8_t* work,
              bool fixedQuarter) {
  // With kScaled false the factor is a neutral filler, and the scaling sweep after the unrolled
  // passes is compiled out.
  cFftCoreOf<T, kInv, false>(src, dst, order, tw, work, fixedQuarter, T(1));
}

// True when the number of passes is even: 4 passes give 3 & 1 = 1, while 3 passes give 2 & 1 = 0.
// Unrolled orders answer false because they use no scratch buffer. The range test shares its
// constants with cFftCoreOf, and the two must keep agreeing on which form an order takes.
template <class T>
bool cFftCoreCopiesInPlace(int order) {
  if (order <= 1 || (order >= kUnrolledFrom<T> && order <= kUnrolledTo<T>)) return false;
  return ((passCount(order) - 1) & 1) != 0;  // the schedule of stockham<..., true> and stockhamFixed
}
template bool cFftCoreCopiesInPlace<float>(int);
template bool cFftCoreCopiesInPlace<double>(int);

template <class T, bool kInv>
void cFftCoreScaled(const Cplx<T>* src, Cplx<T>* dst, int order, const T* tw, uint8_t* work,
                    bool fixedQuarter, T scale) {
  cFftCoreOf<T, kInv, true>(src, dst, order, tw, work, fixedQuarter, scale);
}

// Split-data counterpart of cFftCoreOf, with two forms instead of three and no scaled variant. The
// scratch holds a real and an imaginary half of 2^order values each, with workGap elements between
// them; for order 10 in double without a gap that is 2048 doubles, or 16384 bytes.
template <class T, bool kInv>
void crFftCore(const T* srcRe, const T* srcIm, T* dstRe, T* dstIm, int order, const T* tw,
               uint8_t* work, bool fixedQuarter, size_t workGap) {
  T* w = reinterpret_cast<T*>(work);
  if (order >= kSplitFixedFrom<T> && order <= kFixedTo) {
    kSplitFixed<T, kInv>.fn[order - kSplitFixedFrom<T>](srcRe, srcIm, dstRe, dstIm, tw, w,
                                                        workGap, fixedQuarter);
    return;
  }
  stockham<T, SBuf<T>, kInv, true>(SBuf<T>{const_cast<T*>(srcRe), const_cast<T*>(srcIm)},
                                   SBuf<T>{dstRe, dstIm},
                                   SBuf<T>{w, w + (size_t(1) << order) + workGap}, order, tw);
}

// The template bodies live in this source file, so other translation units can link just the
// combinations instantiated here. A new type or direction needs its own line.
template void cFftCore<float, false>(const Complex32f*, Complex32f*, int, const float*, uint8_t*,
                                     bool);
template void cFftCore<float, true>(const Complex32f*, Complex32f*, int, const float*, uint8_t*,
                                    bool);
template void cFftCore<double, false>(const Complex64f*, Complex64f*, int, const double*,
                                      uint8_t*, bool);
template void cFftCore<double, true>(const Complex64f*, Complex64f*, int, const double*, uint8_t*,
                                     bool);
template void cFftCoreScaled<float, false>(const Complex32f*, Complex32f*, int, const float*,
                                           uint8_t*, bool, float);
template void cFftCoreScaled<float, true>(const Complex32f*, Complex32f*, int, const float*,
                                          uint8_t*, bool, float);
template void cFftCoreScaled<double, false>(const Complex64f*, Complex64f*, int, const double*,
                                            uint8_t*, bool, double);
template void cFftCoreScaled<double, true>(const Complex64f*, Complex64f*, int, const double*,
                                           uint8_t*, bool, double);
template void crFftCore<float, false>(const float*, const float*, float*, float*, int,
                                      const float*, uint8_t*, bool, size_t);
template void crFftCore<float, true>(const float*, const float*, float*, float*, int, const float*,
                                     uint8_t*, bool, size_t);
template void crFftCore<double, false>(const double*, const double*, double*, double*, int,
                                       const double*, uint8_t*, bool, size_t);
template void crFftCore<double, true>(const double*, const double*, double*, double*, int,
                                      const double*, uint8_t*, bool, size_t);

// sin(2*pi*k/N) for k <= N/4, with the argument kept at or below pi/4: the
// first N/8 + 1 entries are sines of k*d, the rest cosines of (N/4 - k)*d,
// d = 2*pi/N, each angle formed in double. In single precision the angles are
// rounded to float and the vector-math sine and cosine of the high-accuracy
// class evaluate them in place, so the table (and every twiddle derived from
// it) has exactly those bits; the double table takes the C library's sine and
// cosine of the double angles.
template <class T>
T* initTabTwdBase(int order, T* dst) {
  const int64_t N = int64_t(1) << order;
  const int64_t q = N / 4;
  const int64_t q8 = N / 8;
  const double step = 6.283185307179586 / static_cast<double>(N);
  // Runs through q inclusive, giving N/4 + 1 entries. For order 4, k = 0, 1, 2 take angles 0, d,
  // 2d for the sine, and k = 3, 4 take d and 0 for the cosine, so the last entry is cos(0) = 1.
  for (int64_t k = 0; k <= q; ++k) {
    const double angle = static_cast<double>(k <= q8 ? k : q - k) * step;
    if constexpr (sizeof(T) == 4) {
      // Holds the angle for now; the vector calls after the loop replace it with its sine or
      // cosine.
      dst[k] = static_cast<T>(angle);
    } else {
      dst[k] = k <= q8 ? std::sin(angle) : std::cos(angle);
    }
  }
  if constexpr (sizeof(T) == 4) {
    // Works in place over the q8 + 1 sine angles. The split point must match the k <= q8 test in
    // the loop, or angles meant for one function would reach the other.
    ovksSin_32f_A24(dst, dst, static_cast<int>(q8 + 1));
    // For orders 0 and 1 both q and q8 are 0, so there are no cosine entries and the call with
    // length zero is skipped.
    if (q > q8) ovksCos_32f_A24(dst + q8 + 1, dst + q8 + 1, static_cast<int>(q - q8));
  }
  // Points one past the last entry, so the caller can place the next table there.
  return dst + q + 1;
}
template float* initTabTwdBase<float>(int, float*);
template double* initTabTwdBase<double>(int, double*);

template <class T>
T* initTabTwdCore(int order, const T* base, int baseOrder, T* dst) {
  // Below four points nothing is written, and dst comes back unchanged, so a caller chaining
  // tables by the returned pointer needs no special case.
  if (order < 2) return dst;
  return buildCoreTwiddles<T>(order, base, baseOrder, dst);
}
template float* initTabTwdCore<float>(int, const float*, int, float*);
template double* initTabTwdCore<double>(int, const double*, int, double*);

}  // namespace fft

// ------------------------------------------------------------ named cores

void owns_cFftFwdCoreNorm_32fc(const Complex32f* src, Complex32f* dst, int n, const float* tw,
                               const int32_t*, uint8_t* work) {
  // The unnamed int32_t pointer stays in the signature but is not read. fixedQuarter is left to
  // its declared default, as in the other named cores.
  fft::cFftCore<float, false>(src, dst, fft::orderOf(n), tw, work);
}
void owns_cFftInvCoreNorm_32fc(const Complex32f* src, Complex32f* dst, int n, const float* tw,
                               const int32_t*, uint8_t* work) {
  fft::cFftCore<float, true>(src, dst, fft::orderOf(n), tw, work);
}
void owns_cFftFwdCoreNorm_64fc(const Complex64f* src, Complex64f* dst, int n, const double* tw,
                               const int32_t*, uint8_t* work) {
  fft::cFftCore<double, false>(src, dst, fft::orderOf(n), tw, work);
}
void owns_cFftInvCoreNorm_64fc(const Complex64f* src, Complex64f* dst, int n, const double* tw,
                               const int32_t*, uint8_t* work) {
  fft::cFftCore<double, true>(src, dst, fft::orderOf(n), tw, work);
}

namespace {
// The radix-4 variants serve exactly two orders.
bool largeOrder(int n, int lo) { return n == (1 << lo) || n == (1 << (lo + 1)); }
}  // namespace

void owns_cRadix4FwdNormLarge_32fc(const Complex32f* src, Complex32f* dst, int n, const float* tw,
                                   const int32_t*, uint8_t* work) {
  // Runs for n = 131072 or 262144 (orders 17 and 18); with another length the call returns without
  // touching dst. Both orders lie above kFixedTo, so the general passes do the work.
  if (largeOrder(n, 17)) fft::cFftCore<float, false>(src, dst, fft::orderOf(n), tw, work);
}
void owns_cRadix4InvNormLarge_32fc(const Complex32f* src, Complex32f* dst, int n, const float* tw,
                                   const int32_t*, uint8_t* work) {
  if (largeOrder(n, 17)) fft::cFftCore<float, true>(src, dst, fft::orderOf(n), tw, work);
}
void owns_cRadix4FwdNormLarge_64fc(const Complex64f* src, Complex64f* dst, int n,
                                   const double* tw, const int32_t*, uint8_t* work) {
  // The double-precision pair sits one order lower, at n = 65536 and 131072.
  if (largeOrder(n, 16)) fft::cFftCore<double, false>(src, dst, fft::orderOf(n), tw, work);
}
void owns_cRadix4InvNormLarge_64fc(const Complex64f* src, Complex64f* dst, int n,
                                   const double* tw, const int32_t*, uint8_t* work) {
  if (largeOrder(n, 16)) fft::cFftCore<double, true>(src, dst, fft::orderOf(n), tw, work);
}

void owns_crFftFwdCoreNorm_32f(const float* sr, const float* si, float* dr, float* di, int n,
                               const float* tw, const int32_t*, uint8_t* work) {
  // Passes no workGap either, so the declared default decides where the imaginary half of work
  // begins.
  fft::crFftCore<float, false>(sr, si, dr, di, fft::orderOf(n), tw, work);
}
void owns_crFftInvCoreNorm_32f(const float* sr, const float* si, float* dr, float* di, int n,
                               const float* tw, const int32_t*, uint8_t* work) {
  fft::crFftCore<float, true>(sr, si, dr, di, fft::orderOf(n), tw, work);
}
void owns_crFftFwdCoreNorm_64f(const double* sr, const double* si, double* dr, double* di, int n,
                               const double* tw, const int32_t*, uint8_t* work) {
  fft::crFftCore<double, false>(sr, si, dr, di, fft::orderOf(n), tw, work);
}
void owns_crFftInvCoreNorm_64f(const double* sr, const double* si, double* dr, double* di, int n,
                               const double* tw, const int32_t*, uint8_t* work) {
  fft::crFftCore<double, true>(sr, si, dr, di, fft::orderOf(n), tw, work);
}
void owns_crRadix4FwdNormLarge_32f(const float* sr, const float* si, float* dr, float* di, int n,
                                   const float* tw, const int32_t*, uint8_t* work) {
  // Same length rule as the interleaved variant: for other n, neither dr nor di is written.
  if (largeOrder(n, 17)) fft::crFftCore<float, false>(sr, si, dr, di, fft::orderOf(n), tw, work);
}
void owns_crRadix4InvNormLarge_32f(const float* sr, const float* si, float* dr, float* di, int n,
                                   const float* tw, const int32_t*, uint8_t* work) {
  if (largeOrder(n, 17)) fft::crFftCore<float, true>(sr, si, dr, di, fft::orderOf(n), tw, work);
}
void owns_crRadix4FwdNormLarge_64f(const double* sr, const double* si, double* dr, double* di,
                                   int n, const double* tw, const int32_t*, uint8_t* work) {
  if (largeOrder(n, 16)) fft::crFftCore<double, false>(sr, si, dr, di, fft::orderOf(n), tw, work);
}
void owns_crRadix4InvNormLarge_64f(const double* sr, const double* si, double* dr, double* di,
                                   int n, const double* tw, const int32_t*, uint8_t* work) {
  if (largeOrder(n, 16)) fft::crFftCore<double, true>(sr, si, dr, di, fft::orderOf(n), tw, work);
}

float* owns_initTabTwd_L1_QZV_32f(int order, const float* base, int baseOrder, float* dst) {
  return fft::initTabTwdCore<float>(order, base, baseOrder, dst);
}
double* owns_initTabTwd_L1_QZV_64f(int order, const double* base, int baseOrder, double* dst) {
  return fft::initTabTwdCore<double>(order, base, baseOrder, dst);
}
// Forwards to the same builder as the QZV entry above, so both names give identical tables.
double* owns_initTabTwd_L1_64f(int order, const double* base, int baseOrder, double* dst) {
  return fft::initTabTwdCore<double>(order, base, baseOrder, dst);
}
// Needs room for 2^order / 4 + 1 values at dst, for example 257 for order 10.
float* owns_initTabTwdBase_32f(int order, float* dst) {
  return fft::initTabTwdBase<float>(order, dst);
}
double* owns_initTabTwdBase_64f(int order, double* dst) {
  return fft::initTabTwdBase<double>(order, dst);
}

}  // namespace ovk
