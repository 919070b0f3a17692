// Complex parts and conjugation: Conj, ConjFlip, the expansions of the
// packed spectra of real signals (Pack, Perm and CCS layouts) into the full
// conjugate-symmetric spectrum, Real, Imag, RealToCplx and CplxToReal.
// Floating conjugation flips the sign bit of the imaginary part (the real
// part is copied bit for bit); 16-bit conjugation saturates -(-32768) to
// 32767.
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "ovks.h"
#include "signal/move/chunked.h"
#include "signal/frame/unaligned.h"

namespace ovk::cplx {
namespace {

// Parameters declared as PartOf<C>* take no part in template deduction. The complex pointer alone
// fixes C, and a real array of the wrong type fails to compile.
template <class C>
using PartOf = decltype(C::re);

template <class P>
P negate(P x) {
  if constexpr (std::is_floating_point_v<P>) {
    return -x;  // sign-bit flip: -0 and NaN payloads kept
  } else {
    // Negation happens in int, where -(-32768) is 32768 and does not fit back into 16 bits. The
    // check is written for 16-bit parts only; a wider integer type would need its own limit.
    return x == INT16_MIN ? INT16_MAX : static_cast<P>(-x);
  }
}

// Works on a copy of the element, so the result can be stored over its own source.
template <class C>
C conjOf(C c) {
  return C{c.re, negate(c.im)};
}

// Source and destination may be the same array, which is how the _I entry points call it, since
// each element is loaded whole before it is stored.
template <class C>
StatusCode conj(const C* s, C* d, int len) {
  if (!s || !d) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
#pragma GCC ivdep
  for (int i = 0; i < len; ++i) store<C>(d + i, conjOf(load<C>(s + i)));
  return StatusOk;
}

// A null pointer is passed on without the offset, so that conj can still recognise and report it
// in a piece.
template <class C>
StatusCode conjL(const C* s, C* d, std::int64_t len) {
  return inPieces<C>(len, [&](std::int64_t at, int n) { return conj(s ? s + at : s, d ? d + at : d, n); });
}

// dst[k] = conj(src[count - 1 - k]); the ranges must not overlap.
template <class C>
void conjFlipKernel(const C* s, C* d, std::int64_t count) {
  // The restrict qualifiers promise the compiler that the arrays are separate. In place with count
  // 4, writing dst[0] would destroy src[0], which the last step still has to read.
  const C* __restrict src = s;
  C* __restrict dst = d;
  for (std::int64_t k = 0; k < count; ++k) store<C>(dst + k, conjOf(load<C>(src + count - 1 - k)));
}

// Checks pointers and length only; keeping the two ranges apart is left to the caller.
template <class C>
StatusCode conjFlip(const C* s, C* d, int len) {
  if (!s || !d) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  conjFlipKernel(s, d, len);
  return StatusOk;
}

// Expansion of N reals holding bin 0, the pairs of bins 1..pairs (from real
// pairAt on) and, for even N, the real bin N/2 at real nyqAt. Runs from the
// top down, each value read before anything is written over it, so the reals
// may sit at the start of the destination buffer itself (in place).
template <class P, class C>
void expandPairs(const P* s, C* d, std::int64_t n, std::int64_t pairAt, std::int64_t nyqAt) {
  // For even n, h is the bin that has no mirror partner. With n = 8, h is 4 and pairs is 3; with n
  // = 7 both are 3 and every bin but 0 is paired; with n = 1 there are no pairs and only bin 0 is
  // written.
  const std::int64_t h = n / 2;
  const std::int64_t pairs = (n - 1) / 2;
  // In place, bin h covers reals n and n + 1 of the buffer, just past the n input reals, so
  // storing it first destroys no input.
  if (n % 2 == 0) store<C>(d + h, C{load<P>(s + nyqAt), P(0)});
  // Bin k lands on reals 2k and 2k + 1. In the Pack layout pair k sits at 2k - 1 and 2k, so the
  // store overwrites the first real of pair k + 1, which the descending order has already used. An
  // ascending loop would lose it.
  for (std::int64_t k = pairs; k >= 1; --k) {
    // Both halves are read before either store, because in place the store to bin k can cover the
    // pair it came from.
    const P re = load<P>(s + pairAt + 2 * (k - 1));
    const P im = load<P>(s + pairAt + 2 * (k - 1) + 1);
    store<C>(d + k, C{re, im});
    // The mirror bins lie in the upper half of the output, beyond the n input reals, so they never
    // overwrite a pair still to be read.
    store<C>(d + n - k, C{re, negate(im)});
  }
  // Bin 0 comes last because its zero imaginary part lands on real 1, which holds the first pair's
  // real part in Pack and bin N/2 in even Perm.
  store<C>(d, C{load<P>(s), P(0)});
}

// The pairs start at real 1 and, for even n, bin N/2 is the last real. With n = 4 the reals a, b,
// c, e become (a, 0), (b, c), (e, 0), (b, -c).
template <class P, class C>
void expandPack(const P* s, C* d, std::int64_t n) {
  expandPairs(s, d, n, 1, n - 1);
}
// Perm: even N holds bin N/2 in real 1 and the pairs from real 2; odd N is
// the Pack layout.
template <class P, class C>
void expandPerm(const P* s, C* d, std::int64_t n) {
  if (n % 2 == 0) {
    expandPairs(s, d, n, 2, 1);
  } else {
    // The final 0 is a placeholder: expandPairs reads that position only when n is even.
    expandPairs(s, d, n, 1, 0);
  }
}
// CCS: bins 0..N/2 as complex values (copied as stored), then the mirror.
template <class P, class C>
void expandCcs(const P* s, C* d, std::int64_t n) {
  const std::int64_t h = n / 2;
  const C* sc = reinterpret_cast<const C*>(s);
  // In place the lower half is already where it belongs, and memcpy must not be given overlapping
  // ranges. Unlike the other layouts, the imaginary parts of bins 0 and N/2 are kept as stored and
  // not set to zero.
  if (sc != d) std::memcpy(d, sc, static_cast<std::size_t>(h + 1) * sizeof(C));
  // Counts the bins that have a distinct mirror. With n = 8 it is 3, so bins 7, 6 and 5 are filled
  // from 1, 2 and 3; with n = 7 it is also 3, filling 6, 5 and 4.
  const std::int64_t mirror = (n + 1) / 2 - 1;
  // Reads the lower half back from d, so this step relies on the copy above being complete.
  for (std::int64_t k = 1; k <= mirror; ++k) store<C>(d + n - k, conjOf(load<C>(d + k)));
}

// Chosen at compile time as a template argument, so each entry point contains the code of a single
// layout.
enum class Layout { Pack, Perm, Ccs };

template <Layout L, class P, class C>
void expand(const P* s, C* d, std::int64_t n) {
  if constexpr (L == Layout::Pack) expandPack(s, d, n);
  if constexpr (L == Layout::Perm) expandPerm(s, d, n);
  if constexpr (L == Layout::Ccs) expandCcs(s, d, n);
}

// The length is 64-bit here, so the int and _L entry points share this function. The work is not
// cut into pieces, because each mirror position depends on the full n.
template <Layout L, class P, class C>
StatusCode expandTo(const P* s, C* d, std::int64_t n) {
  if constexpr (L == Layout::Perm) {
    // The addresses are compared as untyped pointers because the source holds reals and the
    // destination complex values.
    if (static_cast<const void*>(s) == static_cast<const void*>(d)) {
      if (!d) return StatusNullPointer;
      if (n < 1) return StatusBadSize;
      expand<L>(s, d, n);
      return StatusOk;
    }
  }
  if (!s || !d) return StatusNullPointer;
  if (n < 1) return StatusBadSize;
  expand<L>(s, d, n);
  return StatusOk;
}

// The packed reals sit at the start of d, which must have room for n complex values. The expansion
// relies on the read order kept by expandPairs, or on the skipped copy in expandCcs.
template <Layout L, class C>
StatusCode expandInPlace(C* d, std::int64_t n) {
  if (!d) return StatusNullPointer;
  if (n < 1) return StatusBadSize;
  expand<L>(reinterpret_cast<const PartOf<C>*>(d), d, n);
  return StatusOk;
}

// C is deduced from the source alone, and each element is loaded whole before its real part is
// written.
template <class C>
StatusCode real(const C* s, PartOf<C>* re, int len) {
  if (!s || !re) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  for (int i = 0; i < len; ++i) store<PartOf<C>>(re + i, load<C>(s + i).re);
  return StatusOk;
}
template <class C>
StatusCode imag(const C* s, PartOf<C>* im, int len) {
  if (!s || !im) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  for (int i = 0; i < len; ++i) store<PartOf<C>>(im + i, load<C>(s + i).im);
  return StatusOk;
}

template <class C>
StatusCode cplxToReal(const C* s, PartOf<C>* re, PartOf<C>* im, int len) {
  if (!s || !re || !im) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  for (int i = 0; i < len; ++i) {
    // The element is held in a local copy, so storing the real part cannot disturb the imaginary
    // part that is written next.
    const C v = load<C>(s + i);
    store<PartOf<C>>(re + i, v.re);
    store<PartOf<C>>(im + i, v.im);
  }
  return StatusOk;
}
// The same offset serves all three arrays, since it counts elements and not bytes.
template <class C>
StatusCode cplxToRealL(const C* s, PartOf<C>* re, PartOf<C>* im, std::int64_t len) {
  return inPieces<C>(len, [&](std::int64_t at, int n) {
    return cplxToReal(s ? s + at : s, re ? re + at : re, im ? im + at : im, n);
  });
}

// A null part vector stands for zeros (+0 for floats). The loops run front
// to back, each part read before its element is written.
template <class P, class C>
StatusCode realToCplx(const P* re, const P* im, C* d, int len) {
  if (!d) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  // Tested after the length, so a bad length is the status returned when both parts are missing as
  // well. At least one part must be present.
  if (!re && !im) return StatusNullPointer;
  // The missing-part case is settled once, outside the loops, so no element has to test for it.
  if (re && im) {
    for (int i = 0; i < len; ++i) store<C>(d + i, C{load<P>(re + i), load<P>(im + i)});
  } else if (re) {
    for (int i = 0; i < len; ++i) store<C>(d + i, C{load<P>(re + i), P(0)});
  } else {
    for (int i = 0; i < len; ++i) store<C>(d + i, C{P(0), load<P>(im + i)});
  }
  return StatusOk;
}
// A null part has to stay null in every piece, because null means zeros to realToCplx. Adding the
// offset would turn it into an address to read from.
template <class P, class C>
StatusCode realToCplxL(const P* re, const P* im, C* d, std::int64_t len) {
  return inPieces<P>(len, [&](std::int64_t at, int n) {
    return realToCplx(re ? re + at : re, im ? im + at : im, d ? d + at : d, n);
  });
}

}  // namespace
}  // namespace ovk::cplx

using namespace ovk::cplx;

extern "C" {

OVK_API StatusCode ovksConj_16sc(const Complex16s* pSrc, Complex16s* pDst, int len) { return conj(pSrc, pDst, len); }
OVK_API StatusCode ovksConj_32fc(const Complex32f* pSrc, Complex32f* pDst, int len) { return conj(pSrc, pDst, len); }
OVK_API StatusCode ovksConj_64fc(const Complex64f* pSrc, Complex64f* pDst, int len) { return conj(pSrc, pDst, len); }
// The in-place forms pass one pointer as both source and destination, which conj allows.
OVK_API StatusCode ovksConj_16sc_I(Complex16s* pSrcDst, int len) { return conj(static_cast<const Complex16s*>(pSrcDst), pSrcDst, len); }
OVK_API StatusCode ovksConj_32fc_I(Complex32f* pSrcDst, int len) { return conj(static_cast<const Complex32f*>(pSrcDst), pSrcDst, len); }
OVK_API StatusCode ovksConj_64fc_I(Complex64f* pSrcDst, int len) { return conj(static_cast<const Complex64f*>(pSrcDst), pSrcDst, len); }
OVK_API StatusCode ovksConj_32fc_L(const Complex32f* pSrc, Complex32f* pDst, int64_t len) { return conjL(pSrc, pDst, len); }
OVK_API StatusCode ovksConj_64fc_L(const Complex64f* pSrc, Complex64f* pDst, int64_t len) { return conjL(pSrc, pDst, len); }
OVK_API StatusCode ovksConj_32fc_I_L(Complex32f* pSrcDst, int64_t len) { return conjL(static_cast<const Complex32f*>(pSrcDst), pSrcDst, len); }
OVK_API StatusCode ovksConj_64fc_I_L(Complex64f* pSrcDst, int64_t len) { return conjL(static_cast<const Complex64f*>(pSrcDst), pSrcDst, len); }
// No in-place form is offered for the flip, in keeping with the separate ranges its kernel needs.
OVK_API StatusCode ovksConjFlip_16sc(const Complex16s* pSrc, Complex16s* pDst, int len) { return conjFlip(pSrc, pDst, len); }
OVK_API StatusCode ovksConjFlip_32fc(const Complex32f* pSrc, Complex32f* pDst, int len) { return conjFlip(pSrc, pDst, len); }
OVK_API StatusCode ovksConjFlip_64fc(const Complex64f* pSrc, Complex64f* pDst, int len) { return conjFlip(pSrc, pDst, len); }

OVK_API StatusCode ovksConjPack_32fc(const float* pSrc, Complex32f* pDst, int len) { return expandTo<Layout::Pack>(pSrc, pDst, len); }
OVK_API StatusCode ovksConjPack_64fc(const double* pSrc, Complex64f* pDst, int len) { return expandTo<Layout::Pack>(pSrc, pDst, len); }
OVK_API StatusCode ovksConjPack_32fc_I(Complex32f* pSrcDst, int len) { return expandInPlace<Layout::Pack>(pSrcDst, len); }
OVK_API StatusCode ovksConjPack_64fc_I(Complex64f* pSrcDst, int len) { return expandInPlace<Layout::Pack>(pSrcDst, len); }
OVK_API StatusCode ovksConjPack_32fc_L(const float* pSrc, Complex32f* pDst, int64_t len) { return expandTo<Layout::Pack>(pSrc, pDst, len); }
OVK_API StatusCode ovksConjPack_64fc_L(const double* pSrc, Complex64f* pDst, int64_t len) { return expandTo<Layout::Pack>(pSrc, pDst, len); }
OVK_API StatusCode ovksConjPack_32fc_I_L(Complex32f* pSrcDst, int64_t len) { return expandInPlace<Layout::Pack>(pSrcDst, len); }
OVK_API StatusCode ovksConjPack_64fc_I_L(Complex64f* pSrcDst, int64_t len) { return expandInPlace<Layout::Pack>(pSrcDst, len); }
OVK_API StatusCode ovksConjPerm_32fc(const float* pSrc, Complex32f* pDst, int len) { return expandTo<Layout::Perm>(pSrc, pDst, len); }
OVK_API StatusCode ovksConjPerm_64fc(const double* pSrc, Complex64f* pDst, int len) { return expandTo<Layout::Perm>(pSrc, pDst, len); }
OVK_API StatusCode ovksConjPerm_32fc_I(Complex32f* pSrcDst, int len) { return expandInPlace<Layout::Perm>(pSrcDst, len); }
OVK_API StatusCode ovksConjPerm_64fc_I(Complex64f* pSrcDst, int len) { return expandInPlace<Layout::Perm>(pSrcDst, len); }
// The source must hold n / 2 + 1 complex values, which is more reals than n: 10 for n = 8 and 8
// for n = 7.
OVK_API StatusCode ovksConjCcs_32fc(const float* pSrc, Complex32f* pDst, int len) { return expandTo<Layout::Ccs>(pSrc, pDst, len); }
OVK_API StatusCode ovksConjCcs_64fc(const double* pSrc, Complex64f* pDst, int len) { return expandTo<Layout::Ccs>(pSrc, pDst, len); }
OVK_API StatusCode ovksConjCcs_32fc_I(Complex32f* pSrcDst, int len) { return expandInPlace<Layout::Ccs>(pSrcDst, len); }
OVK_API StatusCode ovksConjCcs_64fc_I(Complex64f* pSrcDst, int len) { return expandInPlace<Layout::Ccs>(pSrcDst, len); }
OVK_API StatusCode ovksConjCcs_32fc_L(const float* pSrc, Complex32f* pDst, int64_t len) { return expandTo<Layout::Ccs>(pSrc, pDst, len); }
OVK_API StatusCode ovksConjCcs_64fc_L(const double* pSrc, Complex64f* pDst, int64_t len) { return expandTo<Layout::Ccs>(pSrc, pDst, len); }
OVK_API StatusCode ovksConjCcs_32fc_I_L(Complex32f* pSrcDst, int64_t len) { return expandInPlace<Layout::Ccs>(pSrcDst, len); }
OVK_API StatusCode ovksConjCcs_64fc_I_L(Complex64f* pSrcDst, int64_t len) { return expandInPlace<Layout::Ccs>(pSrcDst, len); }

OVK_API StatusCode ovksReal_16sc(const Complex16s* pSrc, int16_t* pDstRe, int len) { return real(pSrc, pDstRe, len); }
OVK_API StatusCode ovksReal_32fc(const Complex32f* pSrc, float* pDstRe, int len) { return real(pSrc, pDstRe, len); }
OVK_API StatusCode ovksReal_64fc(const Complex64f* pSrc, double* pDstRe, int len) { return real(pSrc, pDstRe, len); }
OVK_API StatusCode ovksImag_16sc(const Complex16s* pSrc, int16_t* pDstIm, int len) { return imag(pSrc, pDstIm, len); }
OVK_API StatusCode ovksImag_32fc(const Complex32f* pSrc, float* pDstIm, int len) { return imag(pSrc, pDstIm, len); }
OVK_API StatusCode ovksImag_64fc(const Complex64f* pSrc, double* pDstIm, int len) { return imag(pSrc, pDstIm, len); }
// Either source pointer may be null, but not both; the destination is always required.
OVK_API StatusCode ovksRealToCplx_16s(const int16_t* pSrcRe, const int16_t* pSrcIm, Complex16s* pDst, int len) { return realToCplx(pSrcRe, pSrcIm, pDst, len); }
OVK_API StatusCode ovksRealToCplx_32f(const float* pSrcRe, const float* pSrcIm, Complex32f* pDst, int len) { return realToCplx(pSrcRe, pSrcIm, pDst, len); }
OVK_API StatusCode ovksRealToCplx_64f(const double* pSrcRe, const double* pSrcIm, Complex64f* pDst, int len) { return realToCplx(pSrcRe, pSrcIm, pDst, len); }
OVK_API StatusCode ovksRealToCplx_32f_L(const float* pSrcRe, const float* pSrcIm, Complex32f* pDst, int64_t len) { return realToCplxL(pSrcRe, pSrcIm, pDst, len); }
OVK_API StatusCode ovksRealToCplx_64f_L(const double* pSrcRe, const double* pSrcIm, Complex64f* pDst, int64_t len) { return realToCplxL(pSrcRe, pSrcIm, pDst, len); }
OVK_API StatusCode ovksCplxToReal_16sc(const Complex16s* pSrc, int16_t* pDstRe, int16_t* pDstIm, int len) { return cplxToReal(pSrc, pDstRe, pDstIm, len); }
OVK_API StatusCode ovksCplxToReal_32fc(const Complex32f* pSrc, float* pDstRe, float* pDstIm, int len) { return cplxToReal(pSrc, pDstRe, pDstIm, len); }
OVK_API StatusCode ovksCplxToReal_64fc(const Complex64f* pSrc, double* pDstRe, double* pDstIm, int len) { return cplxToReal(pSrc, pDstRe, pDstIm, len); }
OVK_API StatusCode ovksCplxToReal_32fc_L(const Complex32f* pSrc, float* pDstRe, float* pDstIm, int64_t len) { return cplxToRealL(pSrc, pDstRe, pDstIm, len); }
OVK_API StatusCode ovksCplxToReal_64fc_L(const Complex64f* pSrc, double* pDstRe, double* pDstIm, int64_t len) { return cplxToRealL(pSrc, pDstRe, pDstIm, len); }

}  // extern "C"
