// Norm entries: the infinity, L1 and L2 norms of one vector and of the
// difference of two. The 32-bit-length L2 forms widen their length and
// continue in the 64-bit-length code, which makes the checks.
#include <cmath>

#include "ovks.h"
#include "signal/scalar/scalar.h"
#include "signal/stats/lanes.h"
#include "signal/frame/element_at.h"
#include "signal/stats/norm.h"

namespace ovk::stats {
namespace {

namespace hn = hwy::HWY_NAMESPACE;

// Vector terms load unaligned lanes; they round as the scalar ones do.
template <class T>
struct AbsTerm {
  // Marks a term that offers vec besides the scalar call. The real-valued terms carry it; Comp and
  // CompDiff, which go to complexGroupNorm, have neither the flag nor vec.
  static constexpr bool kVector = true;
  const T* x;
  T operator()(int64_t i) const { return std::fabs(loadAt(x, i)); }
  // Reads a full vector starting at element i, so i plus the lane count of d must not pass the end
  // of the data. Leftover elements need the scalar call.
  template <class D>
  hn::Vec<D> vec(D d, int64_t i) const { return hn::Abs(hn::LoadU(d, x + i)); }
};
// Squares for the short float path of normL2f. The product is formed in T, so it is already
// rounded to T when the accumulator receives it.
template <class T>
struct SqTerm {
  static constexpr bool kVector = true;
  const T* x;
  T operator()(int64_t i) const {
    const T v = loadAt(x, i);
    return v * v;
  }
  // The value is loaded once and multiplied by itself, lane by lane matching the scalar form. The
  // same bound on i holds as for AbsTerm.
  template <class D>
  hn::Vec<D> vec(D d, int64_t i) const {
    const auto v = hn::LoadU(d, x + i);
    return hn::Mul(v, v);
  }
};
// Serves both the Inf and the L1 difference: the rule passed beside it decides whether the terms
// are maximised or added. For a = {1, 5} and b = {4, 3} the terms are 3 and 2, giving Inf 3 and L1
// 5.
template <class T>
struct AbsDiffTerm {
  static constexpr bool kVector = true;
  const T* a;
  const T* b;
  // The subtraction happens in T before the sign is dropped. Equal infinities in a and b therefore
  // give NaN, not zero.
  T operator()(int64_t i) const { return std::fabs(loadAt(a, i) - loadAt(b, i)); }
  template <class D>
  hn::Vec<D> vec(D d, int64_t i) const { return hn::Abs(hn::Sub(hn::LoadU(d, a + i), hn::LoadU(d, b + i))); }
};
// Squared differences for normDiffL2. With a = {1, 5} and b = {4, 1} the terms are 9 and 16, their
// sum is 25 and the norm is 5.
template <class T>
struct SqDiffTerm {
  static constexpr bool kVector = true;
  const T* a;
  const T* b;
  T operator()(int64_t i) const {
    const T d = loadAt(a, i) - loadAt(b, i);
    return d * d;
  }
  template <class D>
  hn::Vec<D> vec(D d, int64_t i) const {
    const auto v = hn::Sub(hn::LoadU(d, a + i), hn::LoadU(d, b + i));
    return hn::Mul(v, v);
  }
};

// Component k of interleaved complex data, or of the difference of two.
template <class T>
struct Comp {
  // Borrowed pointer to the real view of the complex array. The index k counts components, two per
  // complex element, so it runs to twice the element count.
  const T* x;
  T operator()(int64_t k) const { return loadAt(x, k); }
};
// Subtracts component by component, which is the same as subtracting the complex numbers first. No
// temporary difference vector is needed.
template <class T>
struct CompDiff {
  const T* a;
  const T* b;
  T operator()(int64_t k) const { return loadAt(a, k) - loadAt(b, k); }
};

// Shared body of the real Inf and L1 entries. Rule and Term are named by the caller while T and R
// are deduced from the pointers, which is why they come last in the parameter list.
template <class Rule, template <class> class Term, class T, class R>
StatusCode realNorm(const T* x, int len, R* r) {
  // A non-zero status is returned before the kernel runs, so nothing is read from x or stored to r
  // here when the check fails.
  if (const StatusCode st = checkVec(len, x, r)) return st;
  storeAt(r, 0, static_cast<R>(streamingNorm<T, Rule>(x, len, Term<T>{x})));
  return StatusOk;
}

// Inf and L1 norms of complex data. K selects the shape inside complexGroupNorm, and R may be
// wider than the component type, as in the Complex32f L1 entry with its double result.
template <NormShape K, class C, class R>
StatusCode complexNorm(const C* x, int64_t len, R* r) {
  if (const StatusCode st = checkVec(len, x, r)) return st;
  using T = decltype(x->re);
  // The length passed on counts complex elements, while Comp is indexed by component. Passing 2 *
  // len here would describe twice the data.
  storeAt(r, 0, static_cast<R>(complexGroupNorm<T, K>(len, Comp<T>{reinterpret_cast<const T*>(x)})));
  return StatusOk;
}

// Float L2 with two summation paths split by length. Moving the threshold can change the last bits
// of results, since the paths accumulate differently.
StatusCode normL2f(const float* x, int64_t len, float* r) {
  if (const StatusCode st = checkVec(len, x, r)) return st;
  // Lengths 1 to 63 sum float squares through streamingNorm; 64 and above go to wideSumSquares.
  if (len < 64) {
    const float s = streamingNorm<float, AddRule>(x, len, SqTerm<float>{x});
    // The float sum is widened before the root and the root is narrowed once at the end. For {3,
    // 4} the sum is 25 and the stored norm is 5.
    storeAt(r, 0, static_cast<float>(ovksSqrtOne(static_cast<double>(s))));
  } else {
    storeAt(r, 0, static_cast<float>(ovksSqrtOne(wideSumSquares(x, len))));
  }
  return StatusOk;
}

// Double L2 has a single path for every length, unlike the float form.
StatusCode normL2d(const double* x, int64_t len, double* r) {
  if (const StatusCode st = checkVec(len, x, r)) return st;
  storeAt(r, 0, ovksSqrtOne(wideSumSquares(x, len)));
  return StatusOk;
}

// Takes complex elements but returns the norm in double. Both branches cover the same 2 * len
// floats: the sum of re² + im² over the elements is the sum of squares of all components.
StatusCode normL2fc(const Complex32f* x, int64_t len, double* r) {
  if (const StatusCode st = checkVec(len, x, r)) return st;
  const float* v = reinterpret_cast<const float*>(x);
  // The two branches differ in what they return: complexGroupNorm with the L2 shape yields the
  // finished norm, wideSumSquares a sum that still needs its root. An element count of 192 takes
  // the second branch with 384 floats.
  storeAt(r, 0, len < 192 ? complexGroupNorm<float, NormShape::L2>(len, Comp<float>{v})
                 : ovksSqrtOne(wideSumSquares(v, 2 * len)));
  return StatusOk;
}

StatusCode normL2dc(const Complex64f* x, int64_t len, double* r) {
  if (const StatusCode st = checkVec(len, x, r)) return st;
  // The doubling is done in int64_t. An int length of 2147483647 becomes 4294967294 components,
  // which would not fit in an int.
  storeAt(r, 0, ovksSqrtOne(wideSumSquares(reinterpret_cast<const double*>(x), 2 * len)));
  return StatusOk;
}

// Difference counterpart of realNorm. The result has the element type, so no cast is needed.
template <class Rule, template <class> class Term, class T>
StatusCode realNormDiff(const T* a, const T* b, int len, T* r) {
  if (const StatusCode st = checkVec(len, a, b, r)) return st;
  // Both operands reach the kernel through the term; the separate pointer argument carries a
  // alone.
  storeAt(r, 0, streamingNorm<T, Rule>(a, len, Term<T>{a, b}));
  return StatusOk;
}

// The sum of squared differences stays in T at every length. There is no switch to wideSumSquares
// here, so a float difference norm need not match normL2f bit for bit on a precomputed difference.
template <class T>
StatusCode normDiffL2(const T* a, const T* b, int len, T* r) {
  if (const StatusCode st = checkVec(len, a, b, r)) return st;
  const T s = streamingNorm<T, AddRule>(a, len, SqDiffTerm<T>{a, b});
  // Picks the root function of the same precision as the sum, at compile time.
  if constexpr (sizeof(T) == 4)
    storeAt(r, 0, ovksSqrtOneF(s));
  else
    storeAt(r, 0, ovksSqrtOne(s));
  return StatusOk;
}

// One body for all three complex difference norms, L2 included: complexGroupNorm returns the
// finished norm for each shape, so no root is taken here.
template <NormShape K, class C, class R>
StatusCode complexNormDiff(const C* a, const C* b, int len, R* r) {
  if (const StatusCode st = checkVec(len, a, b, r)) return st;
  using T = decltype(a->re);
  const CompDiff<T> d{reinterpret_cast<const T*>(a), reinterpret_cast<const T*>(b)};
  storeAt(r, 0, static_cast<R>(complexGroupNorm<T, K>(len, d)));
  return StatusOk;
}

}  // namespace
}  // namespace ovk::stats

using namespace ovk::stats;

extern "C" {
StatusCode ovksNorm_Inf_32f(const float* src, int len, float* norm) { return realNorm<MaxRule, AbsTerm>(src, len, norm); }
StatusCode ovksNorm_Inf_64f(const double* src, int len, double* norm) { return realNorm<MaxRule, AbsTerm>(src, len, norm); }
StatusCode ovksNorm_Inf_32fc32f(const Complex32f* src, int len, float* norm) { return complexNorm<NormShape::Inf>(src, len, norm); }
StatusCode ovksNorm_Inf_64fc64f(const Complex64f* src, int len, double* norm) { return complexNorm<NormShape::Inf>(src, len, norm); }
StatusCode ovksNorm_L1_32f(const float* src, int len, float* norm) { return realNorm<AddRule, AbsTerm>(src, len, norm); }
StatusCode ovksNorm_L1_64f(const double* src, int len, double* norm) { return realNorm<AddRule, AbsTerm>(src, len, norm); }
StatusCode ovksNorm_L1_32fc64f(const Complex32f* src, int len, double* norm) { return complexNorm<NormShape::L1>(src, len, norm); }
StatusCode ovksNorm_L1_64fc64f(const Complex64f* src, int len, double* norm) { return complexNorm<NormShape::L1>(src, len, norm); }
// The int length converts to int64_t at the call, so this entry and its _L form run the same code
// and give the same result for the same data.
StatusCode ovksNorm_L2_32f(const float* src, int len, float* norm) { return normL2f(src, len, norm); }
StatusCode ovksNorm_L2_32f_L(const float* src, int64_t len, float* norm) { return normL2f(src, len, norm); }
StatusCode ovksNorm_L2_64f(const double* src, int len, double* norm) { return normL2d(src, len, norm); }
StatusCode ovksNorm_L2_64f_L(const double* src, int64_t len, double* norm) { return normL2d(src, len, norm); }
StatusCode ovksNorm_L2_32fc64f(const Complex32f* src, int len, double* norm) { return normL2fc(src, len, norm); }
StatusCode ovksNorm_L2_32fc64f_L(const Complex32f* src, int64_t len, double* norm) { return normL2fc(src, len, norm); }
StatusCode ovksNorm_L2_64fc64f(const Complex64f* src, int len, double* norm) { return normL2dc(src, len, norm); }
StatusCode ovksNorm_L2_64fc64f_L(const Complex64f* src, int64_t len, double* norm) { return normL2dc(src, len, norm); }

StatusCode ovksNormDiff_Inf_32f(const float* src1, const float* src2, int len, float* norm) { return realNormDiff<MaxRule, AbsDiffTerm>(src1, src2, len, norm); }
StatusCode ovksNormDiff_Inf_64f(const double* src1, const double* src2, int len, double* norm) { return realNormDiff<MaxRule, AbsDiffTerm>(src1, src2, len, norm); }
StatusCode ovksNormDiff_L1_32f(const float* src1, const float* src2, int len, float* norm) { return realNormDiff<AddRule, AbsDiffTerm>(src1, src2, len, norm); }
StatusCode ovksNormDiff_L1_64f(const double* src1, const double* src2, int len, double* norm) { return realNormDiff<AddRule, AbsDiffTerm>(src1, src2, len, norm); }
StatusCode ovksNormDiff_L2_32f(const float* src1, const float* src2, int len, float* norm) { return normDiffL2(src1, src2, len, norm); }
StatusCode ovksNormDiff_L2_64f(const double* src1, const double* src2, int len, double* norm) { return normDiffL2(src1, src2, len, norm); }
StatusCode ovksNormDiff_Inf_32fc32f(const Complex32f* src1, const Complex32f* src2, int len, float* norm) { return complexNormDiff<NormShape::Inf>(src1, src2, len, norm); }
StatusCode ovksNormDiff_Inf_64fc64f(const Complex64f* src1, const Complex64f* src2, int len, double* norm) { return complexNormDiff<NormShape::Inf>(src1, src2, len, norm); }
StatusCode ovksNormDiff_L1_32fc64f(const Complex32f* src1, const Complex32f* src2, int len, double* norm) { return complexNormDiff<NormShape::L1>(src1, src2, len, norm); }
StatusCode ovksNormDiff_L1_64fc64f(const Complex64f* src1, const Complex64f* src2, int len, double* norm) { return complexNormDiff<NormShape::L1>(src1, src2, len, norm); }
StatusCode ovksNormDiff_L2_32fc64f(const Complex32f* src1, const Complex32f* src2, int len, double* norm) { return complexNormDiff<NormShape::L2>(src1, src2, len, norm); }
StatusCode ovksNormDiff_L2_64fc64f(const Complex64f* src1, const Complex64f* src2, int len, double* norm) { return complexNormDiff<NormShape::L2>(src1, src2, len, norm); }
}
