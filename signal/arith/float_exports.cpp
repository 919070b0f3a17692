// Floating-point Add, AddC, Mul, MulC, Sub, SubC and SubCRev over 32f, 64f,
// 32fc and 64fc, in place and with 64-bit lengths, plus Add_16s32f,
// Mul_32f32fc and Sub_16s32f.
// Every result is the IEEE operation in the element's precision under the
// caller's floating-point modes; complex products use one fused multiply-add
// per part: re = fma(x.re, y.re, -(x.im * y.im)), im = fma(x.re, y.im,
// x.im * y.re), the inner product rounded first, x being the first factor.
#include <cmath>
#include <type_traits>

#include <hwy/highway.h>

#include "ovks.h"
#include "signal/arith/entries.h"
#include "signal/arith/sfs.h"
#include "signal/move/chunked.h"
#include "signal/frame/unaligned.h"

namespace ovk::arith {
namespace {

namespace hn = hwy::HWY_NAMESPACE;
using sfs::Const;

// A type that is not arithmetic counts as complex here, and the code guarded by this flag expects
// it to have re and im members. The 32-bit integers that widen16s32f passes to AddF and SubF are
// arithmetic, so they take the real branches.
template <class T>
constexpr bool kComplex = !std::is_arithmetic_v<T>;

// The operand order matters for complex values, because the two products of a part are not rounded
// alike: x.im * y.re is rounded before the fused step and x.re * y.im is not. Swapping x and y can
// therefore change the last bit of the imaginary part, so callers must keep their argument order.
struct MulF {
  template <class T>
  T operator()(T x, T y) const {
    if constexpr (kComplex<T>) {
      // For x = 1 + 2i and y = 3 + 4i the real part is fma(1, 3, -8) = -5 and the imaginary part
      // is fma(1, 4, 6) = 10.
      return T{std::fma(x.re, y.re, -(x.im * y.im)), std::fma(x.re, y.im, x.im * y.re)};
    } else {
      return x * y;
    }
  }
  // Used by the vector branch of loop, which runs for real types. It has to agree with the real
  // branch of operator(), since loop finishes the last elements of the same array with that one.
  template <class V>
  V vec(V x, V y) const { return hn::Mul(x, y); }
};

// Serves both the floating-point loops and widen16s32f, which calls operator() directly with
// 32-bit integers and does not use vec.
struct AddF {
  template <class T>
  T operator()(T a, T b) const {
    // The parts are independent in a complex sum, which is what lets complexParts treat a complex
    // array as a real one of twice the length. A functor that mixed the parts, as MulF does, could
    // not go that way.
    if constexpr (kComplex<T>) {
      return T{a.re + b.re, a.im + b.im};
    } else {
      return a + b;
    }
  }
  template <class V>
  V vec(V a, V b) const { return hn::Add(a, b); }
};

// Second minus first, componentwise for complex values.
struct SubF {
  template <class T>
  T operator()(T a, T b) const {
    // With a = 1 + 5i and b = 4 + 7i the result is 3 + 2i. The parts stay independent, so
    // complexParts may run this functor on real parts as well.
    if constexpr (kComplex<T>) {
      return T{b.re - a.re, b.im - a.im};
    } else {
      // The order is reversed on purpose: a = 3 and b = 10 give 7. The subtraction entries depend
      // on it, and subC and subCRev select the direction of the difference just by the side on
      // which they place the constant.
      return b - a;
    }
  }
  // The arguments are swapped for the intrinsic so that whole vectors and the scalar tail compute
  // the same b - a.
  template <class V>
  V vec(V a, V b) const { return hn::Sub(b, a); }
};

// A vector operand: loaded from a vector, broadcast from a constant.
template <class D, class T>
auto operand(D t, const T* p, std::int64_t i) {
  // LoadU accepts a pointer without vector alignment, so loop needs no leading scalar elements to
  // reach a boundary.
  return hn::LoadU(t, p + i);
}
// The index is unnamed because a constant has the same value at every position. Keeping it in the
// signature lets loop write one call that overload resolution directs to the load or to the
// broadcast.
template <class D, class T>
auto operand(D t, Const<T> c, std::int64_t) {
  return hn::Set(t, c.v);
}

// Element loop. Real types run four vectors per step (every block is loaded
// before its store, so a destination equal to a source works) and finish
// element by element; complex types run the scalar form, which the compiler
// vectorises across the interleaved parts.
template <class T, class Op, class A, class B>
void loop(A a, B b, T* d, std::int64_t n) {
  // The functors hold no state, so one default-constructed object serves the vector blocks and the
  // tail alike.
  const Op op;
  std::int64_t i = 0;
  // Complex types skip this block with i still 0, so the scalar loop at the end processes their
  // whole array. For real types that same loop sees just the remainder.
  if constexpr (!kComplex<T>) {
    const hn::ScalableTag<T> t;
    // The lane count depends on the target and on T. If L is 8, an array of n = 45 takes one step
    // of 32 elements, one single vector up to 40 and five scalar elements.
    const std::int64_t L = static_cast<std::int64_t>(hn::Lanes(t));
    for (; i + 4 * L <= n; i += 4 * L) {
      // All four results are formed before the first store, so nothing in this step reads what it
      // has just written. That covers a destination equal to a source. A destination that starts a
      // few elements after a source is different: later steps would load results already stored.
      const auto r0 = op.vec(operand(t, a, i), operand(t, b, i));
      const auto r1 = op.vec(operand(t, a, i + L), operand(t, b, i + L));
      const auto r2 = op.vec(operand(t, a, i + 2 * L), operand(t, b, i + 2 * L));
      const auto r3 = op.vec(operand(t, a, i + 3 * L), operand(t, b, i + 3 * L));
      hn::StoreU(r0, t, d + i);
      hn::StoreU(r1, t, d + i + L);
      hn::StoreU(r2, t, d + i + 2 * L);
      hn::StoreU(r3, t, d + i + 3 * L);
    }
    // Takes the whole vectors left by the unrolled loop, at most three of them. Each is loaded
    // completely before it is stored, which keeps the in-place rule.
    for (; i + L <= n; i += L) hn::StoreU(op.vec(operand(t, a, i), operand(t, b, i)), t, d + i);
  }
  // The operands are passed by value, so both are read before the element is written and d may
  // equal a or b here too. With n at or below i nothing runs.
  for (; i < n; ++i) store<T>(d + i, op(sfs::elemAt(a, i), sfs::elemAt(b, i)));
}

// The checks must come before loop, which tests nothing itself. A null pointer is reported ahead
// of a bad length, so a null argument with len = 0 gives StatusNullPointer. The condition relies
// on StatusOk converting to false.
template <class T, class Op>
StatusCode twoVec(const T* a, const T* b, T* d, int len) {
  if (const StatusCode st = checkVec3(a, b, d, len)) return st;
  loop<T, Op>(a, b, d, len);
  return StatusOk;
}

// Cuts a 64-bit length into pieces that fit the int length of twoVec. The offset at counts
// elements of T, not bytes, and it moves all three pointers together, so an in-place call stays in
// place in every piece. The pointer checks are those twoVec makes on the piece it gets.
template <class T, class Op>
StatusCode twoVecL(const T* a, const T* b, T* d, std::int64_t len) {
  return inPieces<T>(len, [&](std::int64_t at, int n) { return twoVec<T, Op>(a + at, b + at, d + at, n); });
}

// ---- multiplication ----

template <class T>
StatusCode copyF(const T* s, T* d, int len) {
  // The choice goes by size alone, so this is meant for float and double. An eight-byte complex
  // type would select the double function and fail to compile on the pointer type. The callers
  // keep such types out with their kComplex tests.
  if constexpr (sizeof(T) == 4) return ovksCopy_32f(s, d, len);
  if constexpr (sizeof(T) == 8) return ovksCopy_64f(s, d, len);
}
template <class T>
StatusCode zeroF(T* d, int len) {
  // Selected by element size in the same way as copyF, and likewise reached just from the real
  // branches of mulC and mulCL.
  if constexpr (sizeof(T) == 4) return ovksZero_32f(d, len);
  if constexpr (sizeof(T) == 8) return ovksZero_64f(d, len);
}

// Real constants: 1 copies (in place: nothing to do), +-0 writes +0 whatever
// the source holds; anything else, NaN included, multiplies.
template <class T>
StatusCode mulC(const T* s, T val, T* d, int len) {
  // Validation comes before the shortcuts, so multiplying by 1 in place still reports a null
  // pointer or a length below 1 instead of returning StatusOk at once.
  if (const StatusCode st = checkVec2(s, d, len)) return st;
  // Complex constants have no shortcuts, so 1 + 0i goes through the full product. With an infinite
  // real part in the source, the term 0 * infinity then makes the imaginary part NaN, where a copy
  // would have kept it.
  if constexpr (!kComplex<T>) {
    // A NaN constant compares unequal to both 1 and 0, so it passes these two tests and reaches
    // the multiplication.
    if (val == T(1)) return s == d ? StatusOk : copyF(s, d, len);
    // -0 compares equal to 0 and is caught here as well. A source of {infinity, -2} becomes {+0,
    // +0}, where a true product with +0 would give NaN and -0, so this shortcut is part of the
    // result and not merely a faster route.
    if (val == T(0)) return zeroF(d, len);
  }
  // The constant is passed as the first factor. For complex values that fixes which inner products
  // are rounded first, val.im * s.im and val.im * s.re, so exchanging the two arguments could
  // alter low bits.
  loop<T, MulF>(Const<T>{val}, s, d, len);
  return StatusOk;
}

// The shortcuts of the 64-bit forms in byte blocks: while more than M
// elements remain, B bytes at a time through the byte functions.
template <class T>
struct ByteBlocks {
  // M is the largest element count whose byte size stays below 2^31: 536870911 for four-byte
  // elements and 268435455 for eight-byte ones. A remainder of at most M therefore fits an int.
  static constexpr std::int64_t M = (std::int64_t{1} << 31) / sizeof(T) - 1;
  // Both values fit an int and hold a whole number of elements, 536870904 floats or 268435448
  // doubles. They are multiples of 32 and 64 bytes, so moving on by a block leaves the pointers'
  // alignment to those sizes as it was. A block has seven elements fewer than M, so at least eight
  // elements remain after each one.
  static constexpr std::int64_t B = sizeof(T) == 4 ? 0x7FFFFFE0 : 0x7FFFFFC0;
};

// Does not split the length through inPieces as twoVecL does. It makes its own checks, handles the
// constants 1 and 0 in byte blocks and gives everything else to loop, whose count is already 64
// bits wide.
template <class T>
StatusCode mulCL(const T* s, T val, T* d, std::int64_t len) {
  if (!s || !d) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  if constexpr (!kComplex<T>) {
    const bool one = val == T(1), zero = val == T(0);
    // Has to stand before the block loop, which would otherwise copy the array onto itself.
    if (one && s == d) return StatusOk;
    if (one || zero) {
      // The pointers are viewed as bytes because the block functions count bytes. Both advance by
      // the same B, so they keep pointing at the same element index.
      const std::uint8_t* sb = reinterpret_cast<const std::uint8_t*>(s);
      std::uint8_t* db = reinterpret_cast<std::uint8_t*>(d);
      std::int64_t left = len;
      // For 600000000 floats one block of 536870904 elements is handled here and 63129096 are left
      // for the typed call below. A length of at most M skips the loop entirely.
      for (; left > ByteBlocks<T>::M; left -= ByteBlocks<T>::B / sizeof(T)) {
        if (one) ovksCopy_8u(sb, db, ByteBlocks<T>::B);
        else ovksZero_8u(db, ByteBlocks<T>::B);
        sb += ByteBlocks<T>::B, db += ByteBlocks<T>::B;
      }
      // The loop ends with left between 1 and M, so the narrowing loses nothing and the final call
      // gets a positive length.
      const int rest = static_cast<int>(left);
      if (one) copyF(reinterpret_cast<const T*>(sb), reinterpret_cast<T*>(db), rest);
      else zeroF(reinterpret_cast<T*>(db), rest);
      return StatusOk;
    }
  }
  // Reached by complex constants and by real ones other than 1 and 0. The whole array goes through
  // in one call, with the constant again as the first factor, so the results match those of mulC.
  loop<T, MulF>(Const<T>{val}, s, d, len);
  return StatusOk;
}

// Scales both parts by the real factor without forming a complex product. This differs from
// multiplying by x + 0i: for x = 2 and y = (infinity, 0) it gives (infinity, 0), while MulF would
// produce a NaN imaginary part from 0 * infinity.
StatusCode mulRealComplex(const float* a, const Complex32f* b, Complex32f* d, int len) {
  if (const StatusCode st = checkVec3(a, b, d, len)) return st;
  for (int i = 0; i < len; ++i) {
    const float x = load<float>(a + i);
    // The complex value is copied out before the store, which is what allows d to equal b in the
    // in-place form. Sharing storage with a would not work, since storing element 0 covers a[0]
    // and a[1] and the latter is still to be read.
    const Complex32f y = load<Complex32f>(b + i);
    store<Complex32f>(d + i, Complex32f{x * y.re, x * y.im});
  }
  return StatusOk;
}

// ---- subtraction ----

template <class T>
using Part = std::conditional_t<kComplex<T>, decltype(T::re), T>;

// Complex Add and Sub: the length first, then the real function on the
// parts, in pieces whose part count fits in 32 bits, so every accepted length
// is processed whole.
template <class T, class Op>
StatusCode complexParts(const T* a, const T* b, T* d, int len) {
  // The length is tested before the pointers, the reverse of twoVec. A null pointer with len = 0
  // therefore gives StatusBadSize for complex Add and Sub but StatusNullPointer for the real ones.
  if (len < 1) return StatusBadSize;
  using P = Part<T>;
  // Twice this value is 2147483646, the largest even number an int can hold, so the part count
  // passed below does not overflow.
  constexpr int kPiece = 0x3FFFFFFF;
  for (int done = 0; done < len; done += kPiece) {
    // A length of 1500000000 is split into 1073741823 and 426258177 complex elements. Shorter
    // arrays, up to kPiece, go through in a single pass.
    const int n = len - done < kPiece ? len - done : kPiece;
    // The offset is applied while the pointers still have the complex type, so done counts complex
    // elements and just the length is doubled. The cast needs re and im to lie next to each other
    // with no padding. Null pointers are found by twoVec in the first piece.
    const StatusCode st = twoVec<P, Op>(reinterpret_cast<const P*>(a + done), reinterpret_cast<const P*>(b + done),
                                          reinterpret_cast<P*>(d + done), 2 * n);
    // Stops at the first failing piece. Pieces already finished stay written in the destination.
    if (st != StatusOk) return st;
  }
  return StatusOk;
}

template <class T, class Op>
StatusCode addSub(const T* a, const T* b, T* d, int len) {
  // Real and complex vectors differ here in the order of their argument checks as well as in the
  // splitting, so the route decides which status a call with several bad arguments returns.
  if constexpr (kComplex<T>) {
    return complexParts<T, Op>(a, b, d, len);
  } else {
    return twoVec<T, Op>(a, b, d, len);
  }
}
// Fixes the functor so that add<T> is a plain function, which twoL can take as its template
// argument for the 64-bit entries.
template <class T>
StatusCode add(const T* a, const T* b, T* d, int len) {
  return addSub<T, AddF>(a, b, d, len);
}
// The functor gives b - a, so the first argument is the one subtracted. The wrapper also serves
// twoL as a template argument.
template <class T>
StatusCode sub(const T* a, const T* b, T* d, int len) {
  return addSub<T, SubF>(a, b, d, len);
}

// src + val; a real zero constant copies (out of place) or does nothing (in
// place).
template <class T>
StatusCode addC(const T* s, T val, T* d, int len) {
  if (const StatusCode st = checkVec2(s, d, len)) return st;
  if constexpr (!kComplex<T>) {
    // The test also holds for -0. Copying is not quite the same as adding: a source of -0 stays
    // -0, whereas -0 + +0 gives +0 under the default rounding. Complex zero constants do not come
    // this way and are really added.
    if (val == T(0)) return s == d ? StatusOk : copyF(s, d, len);
  }
  loop<T, AddF>(s, Const<T>{val}, d, len);
  return StatusOk;
}

// src - val; a real zero constant copies (out of place) or does nothing (in
// place), keeping every source value bit for bit.
template <class T>
StatusCode subC(const T* s, T val, T* d, int len) {
  if (const StatusCode st = checkVec2(s, d, len)) return st;
  if constexpr (!kComplex<T>) {
    // Skipping the arithmetic matters for -0 - (-0), which is +0 under rounding to nearest, while
    // here the source keeps its sign. A NaN constant fails the comparison and is subtracted in
    // loop.
    if (val == T(0)) return s == d ? StatusOk : copyF(s, d, len);
  }
  // SubF takes its first argument from its second, so the constant goes first: a source of 10 and
  // val = 3 give 7.
  loop<T, SubF>(Const<T>{val}, s, d, len);
  return StatusOk;
}

// The source goes first here, so the result is val - source: 10 with val = 3 gives -7. There is no
// shortcut for val = 0, because 0 - x has to negate the source and a copy would be wrong.
template <class T>
StatusCode subCRev(const T* s, T val, T* d, int len) {
  if (const StatusCode st = checkVec2(s, d, len)) return st;
  loop<T, SubF>(s, Const<T>{val}, d, len);
  return StatusOk;
}

// F is a compile-time argument, so each 64-bit entry binds directly to its 32-bit counterpart and
// inherits its checks and results piece by piece. For complex types a piece may be split once more
// by complexParts.
template <class T, StatusCode (*F)(const T*, const T*, T*, int)>
StatusCode twoL(const T* a, const T* b, T* d, std::int64_t len) {
  return inPieces<T>(len, [&](std::int64_t at, int n) { return F(a + at, b + at, d + at, n); });
}
// The constant goes unchanged to every piece, so each piece takes the same shortcut or the same
// loop, and s == d holds in all pieces if it holds for the whole.
template <class T, StatusCode (*F)(const T*, T, T*, int)>
StatusCode constL(const T* s, T val, T* d, std::int64_t len) {
  return inPieces<T>(len, [&](std::int64_t at, int n) { return F(s + at, val, d + at, n); });
}

// 16-bit sums and differences are exact in 32 bits and exactly
// representable in single precision.
template <class Op>
StatusCode widen16s32f(const std::int16_t* a, const std::int16_t* b, float* d, int len) {
  // The sources have two-byte elements and the destination four-byte ones, so they must not share
  // storage: storing element 0 would overwrite source element 1 before it is read.
  if (const StatusCode st = checkVec3(a, b, d, len)) return st;
  const Op op;
  // Both operands are widened before op runs. The extreme difference 32767 - (-32768) = 65535 does
  // not fit 16 bits, yet it lies far below 2^24, up to which single precision holds every integer,
  // so the conversion does not round.
  for (int i = 0; i < len; ++i)
    store<float>(d + i, static_cast<float>(op(std::int32_t{load<std::int16_t>(a + i)}, std::int32_t{load<std::int16_t>(b + i)})));
  return StatusOk;
}


}  // namespace
}  // namespace ovk::arith

using namespace ovk::arith;

extern "C" {

OVK_API StatusCode ovksAdd_32f(const float* pSrc1, const float* pSrc2, float* pDst, int len) { return add(pSrc1, pSrc2, pDst, len); }
OVK_API StatusCode ovksAdd_64f(const double* pSrc1, const double* pSrc2, double* pDst, int len) { return add(pSrc1, pSrc2, pDst, len); }
OVK_API StatusCode ovksAdd_32fc(const Complex32f* pSrc1, const Complex32f* pSrc2, Complex32f* pDst, int len) { return add(pSrc1, pSrc2, pDst, len); }
OVK_API StatusCode ovksAdd_64fc(const Complex64f* pSrc1, const Complex64f* pSrc2, Complex64f* pDst, int len) { return add(pSrc1, pSrc2, pDst, len); }
// In-place vector forms pass the destination as the second operand too. The order has no effect on
// a sum's value, but Sub and complex Mul use the same pattern and do depend on it.
OVK_API StatusCode ovksAdd_32f_I(const float* pSrc, float* pSrcDst, int len) { return add(pSrc, in(pSrcDst), pSrcDst, len); }
OVK_API StatusCode ovksAdd_64f_I(const double* pSrc, double* pSrcDst, int len) { return add(pSrc, in(pSrcDst), pSrcDst, len); }
OVK_API StatusCode ovksAdd_32fc_I(const Complex32f* pSrc, Complex32f* pSrcDst, int len) { return add(pSrc, in(pSrcDst), pSrcDst, len); }
OVK_API StatusCode ovksAdd_64fc_I(const Complex64f* pSrc, Complex64f* pSrcDst, int len) { return add(pSrc, in(pSrcDst), pSrcDst, len); }
OVK_API StatusCode ovksAddC_32f(const float* pSrc, float val, float* pDst, int len) { return addC(pSrc, val, pDst, len); }
OVK_API StatusCode ovksAddC_64f(const double* pSrc, double val, double* pDst, int len) { return addC(pSrc, val, pDst, len); }
OVK_API StatusCode ovksAddC_32fc(const Complex32f* pSrc, Complex32f val, Complex32f* pDst, int len) { return addC(pSrc, val, pDst, len); }
OVK_API StatusCode ovksAddC_64fc(const Complex64f* pSrc, Complex64f val, Complex64f* pDst, int len) { return addC(pSrc, val, pDst, len); }
// Source and destination are the same pointer here, so a real zero constant returns after the
// checks without touching the array.
OVK_API StatusCode ovksAddC_32f_I(float val, float* pSrcDst, int len) { return addC(in(pSrcDst), val, pSrcDst, len); }
OVK_API StatusCode ovksAddC_64f_I(double val, double* pSrcDst, int len) { return addC(in(pSrcDst), val, pSrcDst, len); }
OVK_API StatusCode ovksAddC_32fc_I(Complex32f val, Complex32f* pSrcDst, int len) { return addC(in(pSrcDst), val, pSrcDst, len); }
OVK_API StatusCode ovksAddC_64fc_I(Complex64f val, Complex64f* pSrcDst, int len) { return addC(in(pSrcDst), val, pSrcDst, len); }
OVK_API StatusCode ovksAdd_16s32f(const int16_t* pSrc1, const int16_t* pSrc2, float* pDst, int len) { return widen16s32f<AddF>(pSrc1, pSrc2, pDst, len); }

// The element type is written out because add<float> is itself a template argument and cannot be
// deduced from the call.
OVK_API StatusCode ovksAdd_32f_L(const float* pSrc1, const float* pSrc2, float* pDst, int64_t len) { return twoL<float, add<float>>(pSrc1, pSrc2, pDst, len); }
OVK_API StatusCode ovksAdd_64f_L(const double* pSrc1, const double* pSrc2, double* pDst, int64_t len) { return twoL<double, add<double>>(pSrc1, pSrc2, pDst, len); }
OVK_API StatusCode ovksAdd_32fc_L(const Complex32f* pSrc1, const Complex32f* pSrc2, Complex32f* pDst, int64_t len) { return twoL<Complex32f, add<Complex32f>>(pSrc1, pSrc2, pDst, len); }
OVK_API StatusCode ovksAdd_64fc_L(const Complex64f* pSrc1, const Complex64f* pSrc2, Complex64f* pDst, int64_t len) { return twoL<Complex64f, add<Complex64f>>(pSrc1, pSrc2, pDst, len); }
OVK_API StatusCode ovksAdd_32f_I_L(const float* pSrc, float* pSrcDst, int64_t len) { return twoL<float, add<float>>(pSrc, in(pSrcDst), pSrcDst, len); }
OVK_API StatusCode ovksAdd_64f_I_L(const double* pSrc, double* pSrcDst, int64_t len) { return twoL<double, add<double>>(pSrc, in(pSrcDst), pSrcDst, len); }
OVK_API StatusCode ovksAdd_32fc_I_L(const Complex32f* pSrc, Complex32f* pSrcDst, int64_t len) { return twoL<Complex32f, add<Complex32f>>(pSrc, in(pSrcDst), pSrcDst, len); }
OVK_API StatusCode ovksAdd_64fc_I_L(const Complex64f* pSrc, Complex64f* pSrcDst, int64_t len) { return twoL<Complex64f, add<Complex64f>>(pSrc, in(pSrcDst), pSrcDst, len); }
OVK_API StatusCode ovksAddC_32f_L(const float* pSrc, float val, float* pDst, int64_t len) { return constL<float, addC<float>>(pSrc, val, pDst, len); }
OVK_API StatusCode ovksAddC_64f_L(const double* pSrc, double val, double* pDst, int64_t len) { return constL<double, addC<double>>(pSrc, val, pDst, len); }
OVK_API StatusCode ovksAddC_32fc_L(const Complex32f* pSrc, Complex32f val, Complex32f* pDst, int64_t len) { return constL<Complex32f, addC<Complex32f>>(pSrc, val, pDst, len); }
OVK_API StatusCode ovksAddC_64fc_L(const Complex64f* pSrc, Complex64f val, Complex64f* pDst, int64_t len) { return constL<Complex64f, addC<Complex64f>>(pSrc, val, pDst, len); }
OVK_API StatusCode ovksAddC_32f_I_L(float val, float* pSrcDst, int64_t len) { return constL<float, addC<float>>(in(pSrcDst), val, pSrcDst, len); }
OVK_API StatusCode ovksAddC_64f_I_L(double val, double* pSrcDst, int64_t len) { return constL<double, addC<double>>(in(pSrcDst), val, pSrcDst, len); }
OVK_API StatusCode ovksAddC_32fc_I_L(Complex32f val, Complex32f* pSrcDst, int64_t len) { return constL<Complex32f, addC<Complex32f>>(in(pSrcDst), val, pSrcDst, len); }
OVK_API StatusCode ovksAddC_64fc_I_L(Complex64f val, Complex64f* pSrcDst, int64_t len) { return constL<Complex64f, addC<Complex64f>>(in(pSrcDst), val, pSrcDst, len); }

// Multiplication goes straight to twoVec for complex types too, since its parts cannot be
// processed separately. Its null test therefore precedes the length test, unlike in complex Add
// and Sub.
OVK_API StatusCode ovksMul_32f(const float* pSrc1, const float* pSrc2, float* pDst, int len) { return twoVec<float, MulF>(pSrc1, pSrc2, pDst, len); }
OVK_API StatusCode ovksMul_64f(const double* pSrc1, const double* pSrc2, double* pDst, int len) { return twoVec<double, MulF>(pSrc1, pSrc2, pDst, len); }
OVK_API StatusCode ovksMul_32fc(const Complex32f* pSrc1, const Complex32f* pSrc2, Complex32f* pDst, int len) { return twoVec<Complex32f, MulF>(pSrc1, pSrc2, pDst, len); }
OVK_API StatusCode ovksMul_64fc(const Complex64f* pSrc1, const Complex64f* pSrc2, Complex64f* pDst, int len) { return twoVec<Complex64f, MulF>(pSrc1, pSrc2, pDst, len); }
OVK_API StatusCode ovksMul_32f_I(const float* pSrc, float* pSrcDst, int len) { return twoVec<float, MulF>(pSrc, in(pSrcDst), pSrcDst, len); }
OVK_API StatusCode ovksMul_64f_I(const double* pSrc, double* pSrcDst, int len) { return twoVec<double, MulF>(pSrc, in(pSrcDst), pSrcDst, len); }
// pSrc is the first factor and the old destination the second, which settles the rounding order of
// the complex products.
OVK_API StatusCode ovksMul_32fc_I(const Complex32f* pSrc, Complex32f* pSrcDst, int len) { return twoVec<Complex32f, MulF>(pSrc, in(pSrcDst), pSrcDst, len); }
OVK_API StatusCode ovksMul_64fc_I(const Complex64f* pSrc, Complex64f* pSrcDst, int len) { return twoVec<Complex64f, MulF>(pSrc, in(pSrcDst), pSrcDst, len); }
OVK_API StatusCode ovksMulC_32f(const float* pSrc, float val, float* pDst, int len) { return mulC(pSrc, val, pDst, len); }
OVK_API StatusCode ovksMulC_64f(const double* pSrc, double val, double* pDst, int len) { return mulC(pSrc, val, pDst, len); }
OVK_API StatusCode ovksMulC_32fc(const Complex32f* pSrc, Complex32f val, Complex32f* pDst, int len) { return mulC(pSrc, val, pDst, len); }
OVK_API StatusCode ovksMulC_64fc(const Complex64f* pSrc, Complex64f val, Complex64f* pDst, int len) { return mulC(pSrc, val, pDst, len); }
OVK_API StatusCode ovksMulC_32f_I(float val, float* pSrcDst, int len) { return mulC(in(pSrcDst), val, pSrcDst, len); }
OVK_API StatusCode ovksMulC_64f_I(double val, double* pSrcDst, int len) { return mulC(in(pSrcDst), val, pSrcDst, len); }
OVK_API StatusCode ovksMulC_32fc_I(Complex32f val, Complex32f* pSrcDst, int len) { return mulC(in(pSrcDst), val, pSrcDst, len); }
OVK_API StatusCode ovksMulC_64fc_I(Complex64f val, Complex64f* pSrcDst, int len) { return mulC(in(pSrcDst), val, pSrcDst, len); }
OVK_API StatusCode ovksMul_32f32fc(const float* pSrc1, const Complex32f* pSrc2, Complex32f* pDst, int len) { return mulRealComplex(pSrc1, pSrc2, pDst, len); }
OVK_API StatusCode ovksMul_32f32fc_I(const float* pSrc, Complex32f* pSrcDst, int len) { return mulRealComplex(pSrc, pSrcDst, pSrcDst, len); }

OVK_API StatusCode ovksMul_32f_L(const float* pSrc1, const float* pSrc2, float* pDst, int64_t len) { return twoVecL<float, MulF>(pSrc1, pSrc2, pDst, len); }
OVK_API StatusCode ovksMul_64f_L(const double* pSrc1, const double* pSrc2, double* pDst, int64_t len) { return twoVecL<double, MulF>(pSrc1, pSrc2, pDst, len); }
OVK_API StatusCode ovksMul_32fc_L(const Complex32f* pSrc1, const Complex32f* pSrc2, Complex32f* pDst, int64_t len) { return twoVecL<Complex32f, MulF>(pSrc1, pSrc2, pDst, len); }
OVK_API StatusCode ovksMul_64fc_L(const Complex64f* pSrc1, const Complex64f* pSrc2, Complex64f* pDst, int64_t len) { return twoVecL<Complex64f, MulF>(pSrc1, pSrc2, pDst, len); }
OVK_API StatusCode ovksMul_32f_I_L(const float* pSrc, float* pSrcDst, int64_t len) { return twoVecL<float, MulF>(pSrc, in(pSrcDst), pSrcDst, len); }
OVK_API StatusCode ovksMul_64f_I_L(const double* pSrc, double* pSrcDst, int64_t len) { return twoVecL<double, MulF>(pSrc, in(pSrcDst), pSrcDst, len); }
OVK_API StatusCode ovksMul_32fc_I_L(const Complex32f* pSrc, Complex32f* pSrcDst, int64_t len) { return twoVecL<Complex32f, MulF>(pSrc, in(pSrcDst), pSrcDst, len); }
OVK_API StatusCode ovksMul_64fc_I_L(const Complex64f* pSrc, Complex64f* pSrcDst, int64_t len) { return twoVecL<Complex64f, MulF>(pSrc, in(pSrcDst), pSrcDst, len); }
// The 64-bit constant products use mulCL instead of constL, so the shortcuts for 1 and 0 work on
// byte blocks and the other constants run without being split.
OVK_API StatusCode ovksMulC_32f_L(const float* pSrc, float val, float* pDst, int64_t len) { return mulCL(pSrc, val, pDst, len); }
OVK_API StatusCode ovksMulC_64f_L(const double* pSrc, double val, double* pDst, int64_t len) { return mulCL(pSrc, val, pDst, len); }
OVK_API StatusCode ovksMulC_32fc_L(const Complex32f* pSrc, Complex32f val, Complex32f* pDst, int64_t len) { return mulCL(pSrc, val, pDst, len); }
OVK_API StatusCode ovksMulC_64fc_L(const Complex64f* pSrc, Complex64f val, Complex64f* pDst, int64_t len) { return mulCL(pSrc, val, pDst, len); }
OVK_API StatusCode ovksMulC_32f_I_L(float val, float* pSrcDst, int64_t len) { return mulCL(in(pSrcDst), val, pSrcDst, len); }
OVK_API StatusCode ovksMulC_64f_I_L(double val, double* pSrcDst, int64_t len) { return mulCL(in(pSrcDst), val, pSrcDst, len); }
OVK_API StatusCode ovksMulC_32fc_I_L(Complex32f val, Complex32f* pSrcDst, int64_t len) { return mulCL(in(pSrcDst), val, pSrcDst, len); }
OVK_API StatusCode ovksMulC_64fc_I_L(Complex64f val, Complex64f* pSrcDst, int64_t len) { return mulCL(in(pSrcDst), val, pSrcDst, len); }

// The result is pSrc2 - pSrc1, not the reverse: pSrc1 = 3 and pSrc2 = 10 store 7.
OVK_API StatusCode ovksSub_32f(const float* pSrc1, const float* pSrc2, float* pDst, int len) { return sub(pSrc1, pSrc2, pDst, len); }
OVK_API StatusCode ovksSub_64f(const double* pSrc1, const double* pSrc2, double* pDst, int len) { return sub(pSrc1, pSrc2, pDst, len); }
OVK_API StatusCode ovksSub_32fc(const Complex32f* pSrc1, const Complex32f* pSrc2, Complex32f* pDst, int len) { return sub(pSrc1, pSrc2, pDst, len); }
OVK_API StatusCode ovksSub_64fc(const Complex64f* pSrc1, const Complex64f* pSrc2, Complex64f* pDst, int len) { return sub(pSrc1, pSrc2, pDst, len); }
// Computes pSrcDst - pSrc, because the destination stands as the second operand.
OVK_API StatusCode ovksSub_32f_I(const float* pSrc, float* pSrcDst, int len) { return sub(pSrc, in(pSrcDst), pSrcDst, len); }
OVK_API StatusCode ovksSub_64f_I(const double* pSrc, double* pSrcDst, int len) { return sub(pSrc, in(pSrcDst), pSrcDst, len); }
OVK_API StatusCode ovksSub_32fc_I(const Complex32f* pSrc, Complex32f* pSrcDst, int len) { return sub(pSrc, in(pSrcDst), pSrcDst, len); }
OVK_API StatusCode ovksSub_64fc_I(const Complex64f* pSrc, Complex64f* pSrcDst, int len) { return sub(pSrc, in(pSrcDst), pSrcDst, len); }
OVK_API StatusCode ovksSubC_32f(const float* pSrc, float val, float* pDst, int len) { return subC(pSrc, val, pDst, len); }
OVK_API StatusCode ovksSubC_64f(const double* pSrc, double val, double* pDst, int len) { return subC(pSrc, val, pDst, len); }
OVK_API StatusCode ovksSubC_32fc(const Complex32f* pSrc, Complex32f val, Complex32f* pDst, int len) { return subC(pSrc, val, pDst, len); }
OVK_API StatusCode ovksSubC_64fc(const Complex64f* pSrc, Complex64f val, Complex64f* pDst, int len) { return subC(pSrc, val, pDst, len); }
OVK_API StatusCode ovksSubC_32f_I(float val, float* pSrcDst, int len) { return subC(in(pSrcDst), val, pSrcDst, len); }
OVK_API StatusCode ovksSubC_64f_I(double val, double* pSrcDst, int len) { return subC(in(pSrcDst), val, pSrcDst, len); }
OVK_API StatusCode ovksSubC_32fc_I(Complex32f val, Complex32f* pSrcDst, int len) { return subC(in(pSrcDst), val, pSrcDst, len); }
OVK_API StatusCode ovksSubC_64fc_I(Complex64f val, Complex64f* pSrcDst, int len) { return subC(in(pSrcDst), val, pSrcDst, len); }
// Computes val - source. SubC above computes source - val, so the two results differ in sign.
OVK_API StatusCode ovksSubCRev_32f(const float* pSrc, float val, float* pDst, int len) { return subCRev(pSrc, val, pDst, len); }
OVK_API StatusCode ovksSubCRev_64f(const double* pSrc, double val, double* pDst, int len) { return subCRev(pSrc, val, pDst, len); }
OVK_API StatusCode ovksSubCRev_32fc(const Complex32f* pSrc, Complex32f val, Complex32f* pDst, int len) { return subCRev(pSrc, val, pDst, len); }
OVK_API StatusCode ovksSubCRev_64fc(const Complex64f* pSrc, Complex64f val, Complex64f* pDst, int len) { return subCRev(pSrc, val, pDst, len); }
OVK_API StatusCode ovksSubCRev_32f_I(float val, float* pSrcDst, int len) { return subCRev(in(pSrcDst), val, pSrcDst, len); }
OVK_API StatusCode ovksSubCRev_64f_I(double val, double* pSrcDst, int len) { return subCRev(in(pSrcDst), val, pSrcDst, len); }
OVK_API StatusCode ovksSubCRev_32fc_I(Complex32f val, Complex32f* pSrcDst, int len) { return subCRev(in(pSrcDst), val, pSrcDst, len); }
OVK_API StatusCode ovksSubCRev_64fc_I(Complex64f val, Complex64f* pSrcDst, int len) { return subCRev(in(pSrcDst), val, pSrcDst, len); }

OVK_API StatusCode ovksSub_32f_L(const float* pSrc1, const float* pSrc2, float* pDst, int64_t len) { return twoL<float, sub<float>>(pSrc1, pSrc2, pDst, len); }
OVK_API StatusCode ovksSub_64f_L(const double* pSrc1, const double* pSrc2, double* pDst, int64_t len) { return twoL<double, sub<double>>(pSrc1, pSrc2, pDst, len); }
OVK_API StatusCode ovksSub_32fc_L(const Complex32f* pSrc1, const Complex32f* pSrc2, Complex32f* pDst, int64_t len) { return twoL<Complex32f, sub<Complex32f>>(pSrc1, pSrc2, pDst, len); }
OVK_API StatusCode ovksSub_64fc_L(const Complex64f* pSrc1, const Complex64f* pSrc2, Complex64f* pDst, int64_t len) { return twoL<Complex64f, sub<Complex64f>>(pSrc1, pSrc2, pDst, len); }
OVK_API StatusCode ovksSub_32f_I_L(const float* pSrc, float* pSrcDst, int64_t len) { return twoL<float, sub<float>>(pSrc, in(pSrcDst), pSrcDst, len); }
OVK_API StatusCode ovksSub_64f_I_L(const double* pSrc, double* pSrcDst, int64_t len) { return twoL<double, sub<double>>(pSrc, in(pSrcDst), pSrcDst, len); }
OVK_API StatusCode ovksSub_32fc_I_L(const Complex32f* pSrc, Complex32f* pSrcDst, int64_t len) { return twoL<Complex32f, sub<Complex32f>>(pSrc, in(pSrcDst), pSrcDst, len); }
OVK_API StatusCode ovksSub_64fc_I_L(const Complex64f* pSrc, Complex64f* pSrcDst, int64_t len) { return twoL<Complex64f, sub<Complex64f>>(pSrc, in(pSrcDst), pSrcDst, len); }
OVK_API StatusCode ovksSubC_32f_L(const float* pSrc, float val, float* pDst, int64_t len) { return constL<float, subC<float>>(pSrc, val, pDst, len); }
OVK_API StatusCode ovksSubC_64f_L(const double* pSrc, double val, double* pDst, int64_t len) { return constL<double, subC<double>>(pSrc, val, pDst, len); }
OVK_API StatusCode ovksSubC_32fc_L(const Complex32f* pSrc, Complex32f val, Complex32f* pDst, int64_t len) { return constL<Complex32f, subC<Complex32f>>(pSrc, val, pDst, len); }
OVK_API StatusCode ovksSubC_64fc_L(const Complex64f* pSrc, Complex64f val, Complex64f* pDst, int64_t len) { return constL<Complex64f, subC<Complex64f>>(pSrc, val, pDst, len); }
OVK_API StatusCode ovksSubC_32f_I_L(float val, float* pSrcDst, int64_t len) { return constL<float, subC<float>>(in(pSrcDst), val, pSrcDst, len); }
OVK_API StatusCode ovksSubC_64f_I_L(double val, double* pSrcDst, int64_t len) { return constL<double, subC<double>>(in(pSrcDst), val, pSrcDst, len); }
OVK_API StatusCode ovksSubC_32fc_I_L(Complex32f val, Complex32f* pSrcDst, int64_t len) { return constL<Complex32f, subC<Complex32f>>(in(pSrcDst), val, pSrcDst, len); }
OVK_API StatusCode ovksSubC_64fc_I_L(Complex64f val, Complex64f* pSrcDst, int64_t len) { return constL<Complex64f, subC<Complex64f>>(in(pSrcDst), val, pSrcDst, len); }
OVK_API StatusCode ovksSubCRev_32f_L(const float* pSrc, float val, float* pDst, int64_t len) { return constL<float, subCRev<float>>(pSrc, val, pDst, len); }
OVK_API StatusCode ovksSubCRev_64f_L(const double* pSrc, double val, double* pDst, int64_t len) { return constL<double, subCRev<double>>(pSrc, val, pDst, len); }
OVK_API StatusCode ovksSubCRev_32fc_L(const Complex32f* pSrc, Complex32f val, Complex32f* pDst, int64_t len) { return constL<Complex32f, subCRev<Complex32f>>(pSrc, val, pDst, len); }
OVK_API StatusCode ovksSubCRev_64fc_L(const Complex64f* pSrc, Complex64f val, Complex64f* pDst, int64_t len) { return constL<Complex64f, subCRev<Complex64f>>(pSrc, val, pDst, len); }
OVK_API StatusCode ovksSubCRev_32f_I_L(float val, float* pSrcDst, int64_t len) { return constL<float, subCRev<float>>(in(pSrcDst), val, pSrcDst, len); }
OVK_API StatusCode ovksSubCRev_64f_I_L(double val, double* pSrcDst, int64_t len) { return constL<double, subCRev<double>>(in(pSrcDst), val, pSrcDst, len); }
OVK_API StatusCode ovksSubCRev_32fc_I_L(Complex32f val, Complex32f* pSrcDst, int64_t len) { return constL<Complex32f, subCRev<Complex32f>>(in(pSrcDst), val, pSrcDst, len); }
OVK_API StatusCode ovksSubCRev_64fc_I_L(Complex64f val, Complex64f* pSrcDst, int64_t len) { return constL<Complex64f, subCRev<Complex64f>>(in(pSrcDst), val, pSrcDst, len); }
// Follows the order of the other Sub entries, pSrc2 - pSrc1, with the difference formed in 32-bit
// integers before it is converted.
OVK_API StatusCode ovksSub_16s32f(const int16_t* pSrc1, const int16_t* pSrc2, float* pDst, int len) { return widen16s32f<SubF>(pSrc1, pSrc2, pDst, len); }

}  // extern "C"
