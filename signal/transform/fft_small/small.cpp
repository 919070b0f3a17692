// Small FFT kernels. Single precision: the fixed factorisations and real
// networks of fixed.h. Double precision and the split layout: the Stockham
// passes at fixed orders with compile-time twiddles from the fixed
// quarter-wave tables and stack scratch, the scale on the outputs.
#include "signal/transform/fft_small/small.h"

#include <cstring>

#include "signal/frame/element_at.h"
#include "signal/transform/core/first_pass.h"
#include "signal/transform/core/fixed_table.h"
#include "signal/transform/core/stockham.h"
#include "signal/transform/core/stockham_reg.h"
#include "signal/transform/core/twiddle.h"
#include "signal/transform/fft_small/fixed.h"
#include "signal/transform/fft_small/split_small.h"
#include "signal/transform/engine/real_layout.h"

namespace ovk {
namespace {

// Fills tables of function pointers, indexed by the order, with kernels whose length and direction
// are fixed at compile time, so that a call needs no plan. Float entries go mostly to the networks
// of fft_fixed and fft_split; double ones run Stockham passes on the constant twiddles kSmallTw.
// The double real kernels reuse cSmall at half the length, with a recombination after it going
// forward and before it going back. A scaled entry either hands the factor to its network or
// multiplies the finished outputs. Nothing mutable is shared between calls.
template <class T, int kOrder>
struct SmallTwiddles {
  // The two extra elements keep the array length above zero even for a pair count of zero.
  T v[2 * fft::coreTwiddlePairs(kOrder) + 2];
  constexpr SmallTwiddles() : v{} {
    // The 10 is log2 of the 1024 steps per circle in the sine table. Orders 0 and 1 skip the build
    // and keep the zeros of v{}.
    if (kOrder >= 2) fft::buildCoreTwiddles<T>(kOrder, fixedSine<T>(), 10, v);
  }
};
template <class T, int kOrder>
inline constexpr SmallTwiddles<T, kOrder> kSmallTw{};

// n counts values of T, not complex points, so an interleaved array needs twice its number of
// points.
template <class T>
inline void scaleArray(T* p, size_t n, T s) {
  for (size_t i = 0; i < n; ++i) storeAt(p, int64_t(i), loadAt(p, int64_t(i)) * s);
}

// Single precision: the fixed factorisations of fixed.h; double: the Stockham
// passes at the fixed order (in registers from order 4), the scale on the
// outputs.
template <class T, int kOrder, bool kInv>
void cSmall(const Cplx<T>* src, Cplx<T>* dst) {
  if constexpr (sizeof(T) == 4) {
    fft_fixed::smallFft<kOrder, kInv>(src, dst, 1.0f, false);
  } else if constexpr (kOrder >= 4) {
    const T* full = nullptr;
    // The first-pass table is instantiated just for orders whose first radix is 8; the others pass
    // null.
    if constexpr (fft::passRadix(kOrder, 0) == 8) full = fft::kFirstPass<T, kOrder>.v;
    fft::regStockham<fft::IlvPolicy<fft::VecTag<T>>, kInv, kOrder>(
        reinterpret_cast<const T*>(src), reinterpret_cast<T*>(dst), kSmallTw<T, kOrder>.v, full);
  } else {
    // Room for 2^kOrder complex values, for instance 16 doubles at order 3. IBuf serves source,
    // destination and work alike and takes a mutable pointer, hence the const_cast on src.
    alignas(64) T work[2 << kOrder];
    fft::stockham<T, fft::IBuf<T>, kInv>(
        fft::IBuf<T>{reinterpret_cast<T*>(const_cast<Cplx<T>*>(src))},
        fft::IBuf<T>{reinterpret_cast<T*>(dst)}, fft::IBuf<T>{work}, kOrder,
        kSmallTw<T, kOrder>.v);
  }
}
template <class T, int kOrder, bool kInv>
void cSmallScale(const Cplx<T>* src, Cplx<T>* dst, T scale) {
  if constexpr (sizeof(T) == 4) {
    fft_fixed::smallFft<kOrder, kInv>(src, dst, scale, true);
  } else {
    cSmall<T, kOrder, kInv>(src, dst);
    // 2 << kOrder covers real and imaginary parts: 16 values for 8 points.
    scaleArray(reinterpret_cast<T*>(dst), size_t(2) << kOrder, scale);
  }
}

// Split: single precision through the fixed networks of split_small.cpp;
// double through the Stockham passes, the scale on the outputs.
template <class T, int kOrder, bool kInv>
void crSmall(const T* sr, const T* si, T* dr, T* di) {
  if constexpr (sizeof(T) == 4) {
    fft_split::ovks_crFFT_32f<kOrder, kInv>(sr, si, dr, di);
    return;
  }
  alignas(64) T work[2 << kOrder];
  // The work array is split in two: real parts in the first 2^kOrder values, imaginary parts in
  // the rest.
  const fft::SBuf<T> src{const_cast<T*>(sr), const_cast<T*>(si)}, dst{dr, di},
      w{work, work + (1 << kOrder)};
  // The size is tested again because code after the return above is still compiled for float; the
  // test keeps the fixed-stride path from being instantiated there.
  if constexpr (sizeof(T) == 8 && kOrder >= 4) {  // constant strides, whole vectors
    const T* full = nullptr;
    if constexpr (fft::passRadix(kOrder, 0) == 8) full = fft::kSplitFirstPass<T, kOrder, kInv>.v;
    fft::stockhamFixed<T, fft::SBuf<T>, kInv, kOrder, fft::FullWidthPolicies<T>>(
        src, dst, w, kSmallTw<T, kOrder>.v, full);
  } else {
    fft::stockham<T, fft::SBuf<T>, kInv>(src, dst, w, kOrder, kSmallTw<T, kOrder>.v);
  }
}
template <class T, int kOrder, bool kInv>
void crSmallScale(const T* sr, const T* si, T* dr, T* di, T scale) {
  if constexpr (sizeof(T) == 4) {
    fft_split::ovks_crFFT_scale_32f<kOrder, kInv>(sr, si, dr, di, scale);
    return;
  }
  crSmall<T, kOrder, kInv>(sr, si, dr, di);
  scaleArray(dr, size_t(1) << kOrder, scale);
  scaleArray(di, size_t(1) << kOrder, scale);
}

// Real forward, N = 2^kOrder reals to Perm: the half-length complex kernel and
// the recombination with twiddles read from the fixed quarter wave.
template <class T, int kOrder>
void rSmallFwd(const T* src, T* dst) {
  if constexpr (kOrder == 0) {
    storeAt(dst, 0, loadAt(src, 0));
  } else if constexpr (kOrder == 1) {
    // Both inputs are loaded before the first store, which keeps src == dst correct.
    const T a = loadAt(src, 0), b = loadAt(src, 1);
    storeAt(dst, 0, a + b);
    storeAt(dst, 1, a - b);
  } else {
    constexpr int M = 1 << (kOrder - 1);
    auto* z = reinterpret_cast<Cplx<T>*>(dst);
    cSmall<T, kOrder - 1, false>(reinterpret_cast<const Cplx<T>*>(src), z);
    // Bin 0 of the half-length result holds the even-index sum in r and the odd-index sum in i, so
    // r + i is R0 and r - i is the Nyquist term. Inputs 1, 2, 3, 4 give r = 4, i = 6 and so 10 and
    // -2, in slots 0 and 1 of Perm.
    const T r = loadAt(dst, 0), i = loadAt(dst, 1);
    storeAt(dst, 0, r + i);
    storeAt(dst, 1, r - i);
    constexpr int d = 10 - kOrder, quarter = M / 2;
    // Step k handles bins k and M - k together, so the loop stops at M / 2, where the cosine index
    // reaches 0. The shift by d turns k into table steps: at order 4, k = 1 reads the cosine at 3
    // << 6 = 192 and the sine at 64, the angle pi/8.
    for (int k = 1; k <= M / 2; ++k) {
      const T c = fixedSine<T>()[(quarter - k) << d], s = fixedSine<T>()[k << d];
      realRecombinePair<T>(z, M, k, c * T(0.5), static_cast<T>(0.5 - 0.5 * double(s)));
    }
  }
}
template <class T, int kOrder>
void rSmallInv(const T* src, T* dst) {
  if constexpr (kOrder == 0) {
    storeAt(dst, 0, loadAt(src, 0));
  } else if constexpr (kOrder == 1) {
    const T a = loadAt(src, 0), b = loadAt(src, 1);
    storeAt(dst, 0, a + b);
    storeAt(dst, 1, a - b);
  } else {
    constexpr int M = 1 << (kOrder - 1);
    // The recombined bins go to the stack, so dst is first written by the final transform and src
    // may be the same array.
    alignas(64) Cplx<T> z[M];
    const auto* x = reinterpret_cast<const Cplx<T>*>(src);
    const T r0 = loadAt(src, 0), rh = loadAt(src, 1);
    constexpr int d = 10 - kOrder, quarter = M / 2;
    for (int k = 1; k <= M / 2; ++k) {
      const T c = fixedSine<T>()[(quarter - k) << d], s = fixedSine<T>()[k << d];
      ccsRecombinePair<T>(x, z, M, k, c, -s);
    }
    // No halving here: 10 and -2 give 8 + 12i, twice the 4 + 6i of the forward example. With the
    // factor M of the unscaled complex inverse, a round trip multiplies by N = 2M, which a scale
    // of 1/N undoes.
    z[0] = {r0 + rh, r0 - rh};
    cSmall<T, kOrder - 1, true>(z, reinterpret_cast<Cplx<T>*>(dst));
  }
}
// Single precision, orders 2 to 5: the networks of fixed.h, the scale where
// they take it; double and orders 0, 1: the kernels above, the scale on the
// outputs. The order-5 inverse reads R0 and R16 from dst, so the table entry
// puts them there first.
template <class T, int kOrder>
void rFwdAny(const T* src, T* dst, T scale, bool scaled) {
  // Float orders 0 and 1 take the other branch, so their scale is applied to the outputs.
  if constexpr (sizeof(T) == 4 && kOrder >= 2) {
    fft_fixed::realFwd<kOrder>(src, dst, scale, scaled);
  } else {
    rSmallFwd<T, kOrder>(src, dst);
    if (scaled) scaleArray(dst, size_t(1) << kOrder, scale);
  }
}
template <class T, int kOrder>
void rInvAny(const T* src, T* dst, T scale, bool scaled) {
  if constexpr (sizeof(T) == 4 && kOrder >= 2) {
    if constexpr (kOrder == 5) {
      // Both values are loaded before either store and return to the same slots, so nothing
      // changes when src == dst.
      const T r0 = loadAt(src, 0), r16 = loadAt(src, 1);
      storeAt(dst, 0, r0);
      storeAt(dst, 1, r16);
    }
    fft_fixed::realInv<kOrder>(src, dst, scale, scaled);
  } else {
    rSmallInv<T, kOrder>(src, dst);
    if (scaled) scaleArray(dst, size_t(1) << kOrder, scale);
  }
}
template <class T, int kOrder>
void rFwd(const T* src, T* dst) {
  // Drops the scale parameters to fit the SmallRealFn pointer type; with scaled false, the 1 is
  // not multiplied in on the scaleArray path.
  rFwdAny<T, kOrder>(src, dst, T(1), false);
}
template <class T, int kOrder>
void rInv(const T* src, T* dst) {
  rInvAny<T, kOrder>(src, dst, T(1), false);
}
template <class T, int kOrder>
void rSmallFwdScale(const T* src, T* dst, T scale) {
  rFwdAny<T, kOrder>(src, dst, scale, true);
}
template <class T, int kOrder>
void rSmallInvScale(const T* src, T* dst, T scale) {
  rInvAny<T, kOrder>(src, dst, scale, true);
}

}  // namespace

// Position i must hold order i, since callers index by it. Trailing arguments follow the order:
// OVK_ORDERS8(cSmall, T, false) puts cSmall<T, 3, false> in slot 3. The ## drops the comma when
// there are none.
#define OVK_ORDERS8(F, T, ...) \
  {F<T, 0, ##__VA_ARGS__>, F<T, 1, ##__VA_ARGS__>, F<T, 2, ##__VA_ARGS__>, F<T, 3, ##__VA_ARGS__>, \
   F<T, 4, ##__VA_ARGS__>, F<T, 5, ##__VA_ARGS__>, F<T, 6, ##__VA_ARGS__>, F<T, 7, ##__VA_ARGS__>}
#define OVK_ORDERS6(F, T) {F<T, 0>, F<T, 1>, F<T, 2>, F<T, 3>, F<T, 4>, F<T, 5>}

// All eight slots are filled for double too, although kSmallComplexMax is 6 there, so the limit
// must come from that constant and not from a null entry.
template <class T>
const SmallCplxFn<T> SmallTables<T>::tbl_cFFTfwd_small[8] = OVK_ORDERS8(cSmall, T, false);
template <class T>
const SmallCplxFn<T> SmallTables<T>::tbl_cFFTinv_small[8] = OVK_ORDERS8(cSmall, T, true);
template <class T>
const SmallCplxScaleFn<T> SmallTables<T>::tbl_cFFTfwd_small_scale[8] =
    OVK_ORDERS8(cSmallScale, T, false);
template <class T>
const SmallCplxScaleFn<T> SmallTables<T>::tbl_cFFTinv_small_scale[8] =
    OVK_ORDERS8(cSmallScale, T, true);
template <class T>
const SmallSplitFn<T> SmallTables<T>::tbl_crFFTfwd_small[8] = OVK_ORDERS8(crSmall, T, false);
template <class T>
const SmallSplitFn<T> SmallTables<T>::tbl_crFFTinv_small[8] = OVK_ORDERS8(crSmall, T, true);
template <class T>
const SmallSplitScaleFn<T> SmallTables<T>::tbl_crFFTfwd_small_scale[8] =
    OVK_ORDERS8(crSmallScale, T, false);
template <class T>
const SmallSplitScaleFn<T> SmallTables<T>::tbl_crFFTinv_small_scale[8] =
    OVK_ORDERS8(crSmallScale, T, true);
// Likewise slot 5 exists for double while kSmallRealMax is 4.
template <class T>
const SmallRealFn<T> SmallTables<T>::tbl_rFFTfwd_small[6] = OVK_ORDERS6(rFwd, T);
template <class T>
const SmallRealFn<T> SmallTables<T>::tbl_rFFTinv_small[6] = OVK_ORDERS6(rInv, T);
template <class T>
const SmallRealScaleFn<T> SmallTables<T>::tbl_rFFTfwd_small_scale[6] =
    OVK_ORDERS6(rSmallFwdScale, T);
template <class T>
const SmallRealScaleFn<T> SmallTables<T>::tbl_rFFTinv_small_scale[6] =
    OVK_ORDERS6(rSmallInvScale, T);

// These must follow the member definitions above, as an explicit instantiation emits just the
// members already defined. They match the extern declarations in the header.
template struct SmallTables<float>;
template struct SmallTables<double>;

void smallRealInvCcs32f(int order, const float* src, float* dst, float scale, bool scaled) {
  // order must be 2, 3 or 4, as the last branch takes everything else as 16 points. The second
  // template argument equals N, the index at which CCS stores the real Nyquist term, where Perm
  // has it at 1.
  if (order == 2) fft_fixed::realInv<2, 4>(src, dst, scale, scaled);
  else if (order == 3) fft_fixed::realInv<3, 8>(src, dst, scale, scaled);
  else fft_fixed::realInv<4, 16>(src, dst, scale, scaled);
}

// R0 and R16 come from dst, the pairs from src.
void ovks_rFFTinv_32_AVX2_32f(const float* src, float* dst) {
  // Bypasses the copy in rInvAny, so dst is an input here as well, and its first two values must
  // be set before the call.
  fft_fixed::realInv<5>(src, dst, 1.0f, false);
}
void ovks_rFFTinv_32_scale_AVX2_32f(const float* src, float* dst, float scale) {
  fft_fixed::realInv<5>(src, dst, scale, true);
}

}  // namespace ovk
