/* libovkvmd1: vector math. Every function takes its vectors as pointers and a
 * signed 32-bit element count; the length is checked first (below 1:
 * StatusBadSize), then the pointers (StatusNullPointer); errors write nothing.
 * The destination may be a source itself (in place), never a partial overlap.
 * The accuracy suffix selects the kernel and bounds the error of every
 * result that is finite and in the normal range:
 *   _A24 (single) and _A53 (double), and exports without suffix: high
 *     accuracy, at most 1 ulp;
 *   _A21 (single) and _A50 (double): lower accuracy, at most 4 ulp;
 *   _A11 (single) and _A26 (double): fast, at least 11 and 26 correct bits
 *     (relative error at most 2^-11 and 2^-26).
 * Group comments name tighter bounds where a function has them. The caller's
 * floating-point control state is restored on return; results are computed in
 * round-to-nearest with denormals kept whatever the caller's modes. Positive
 * statuses are warnings for special elements met; every result is written. */
#ifndef OVKVM_H
#define OVKVM_H

#include "ovktypes.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Version: a pointer to the library's constant record. */
OVK_API const VersionRecord* ovkvmGetLibVersion(void);

/* Real arithmetic: one IEEE operation per element (Sub is pSrc1 - pSrc2);
 * Abs clears the sign and quietens NaNs. Status always 0 after the checks. */
OVK_API StatusCode ovksAbs_32f_A24(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksAbs_64f_A53(const double* pSrc, double* pDst, int len);

/* Complex magnitude |z| = sqrt(re^2 + im^2) into a real vector, without
 * intermediate overflow or underflow; an infinite part gives +infinity (also
 * beside a NaN), a NaN part otherwise NaN, an overflowing magnitude +inf.
 * len < 1 -6, then null pointer -8; otherwise always 0. */
OVK_API StatusCode ovksAbs_32fc_A21(const Complex32f* pSrc, float* pDst, int len);
OVK_API StatusCode ovksAbs_32fc_A24(const Complex32f* pSrc, float* pDst, int len);
OVK_API StatusCode ovksAbs_32fc_A11(const Complex32f* pSrc, float* pDst, int len);
OVK_API StatusCode ovksAbs_64fc_A50(const Complex64f* pSrc, double* pDst, int len);
OVK_API StatusCode ovksAbs_64fc_A53(const Complex64f* pSrc, double* pDst, int len);
OVK_API StatusCode ovksAbs_64fc_A26(const Complex64f* pSrc, double* pDst, int len);

/* Complex argument atan2(im, re) in [-pi, pi] into a real vector: atan2(+-0,
 * +0) = +-0, atan2(+-0, -0) = +-pi, atan2(y, +-0) = +-pi/2, the infinities'
 * angles (+-pi/4, +-3pi/4); a NaN part gives NaN. Status always 0 after the
 * checks. */
OVK_API StatusCode ovksArg_32fc_A21(const Complex32f* pSrc, float* pDst, int len);
OVK_API StatusCode ovksArg_32fc_A24(const Complex32f* pSrc, float* pDst, int len);
OVK_API StatusCode ovksArg_32fc_A11(const Complex32f* pSrc, float* pDst, int len);
OVK_API StatusCode ovksArg_64fc_A50(const Complex64f* pSrc, double* pDst, int len);
OVK_API StatusCode ovksArg_64fc_A53(const Complex64f* pSrc, double* pDst, int len);
OVK_API StatusCode ovksArg_64fc_A26(const Complex64f* pSrc, double* pDst, int len);
OVK_API StatusCode ovksAdd_32f_A24(const float* pSrc1, const float* pSrc2, float* pDst, int len);
OVK_API StatusCode ovksAdd_64f_A53(const double* pSrc1, const double* pSrc2, double* pDst, int len);
OVK_API StatusCode ovksSub_32f_A24(const float* pSrc1, const float* pSrc2, float* pDst, int len);
OVK_API StatusCode ovksSub_64f_A53(const double* pSrc1, const double* pSrc2, double* pDst, int len);
OVK_API StatusCode ovksMul_32f_A24(const float* pSrc1, const float* pSrc2, float* pDst, int len);
OVK_API StatusCode ovksMul_64f_A53(const double* pSrc1, const double* pSrc2, double* pDst, int len);
OVK_API StatusCode ovksSqr_32f_A24(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksSqr_64f_A53(const double* pSrc, double* pDst, int len);

/* Real division pSrc1[i] / pSrc2[i] (first divided by second). A divisor of
 * +-0 gives the IEEE quotient (+-inf, NaN for 0/0) and StatusPoleMet; a NaN
 * divisor gives NaN and no status. Divisors at the exponent range's edges
 * (denormal, huge, infinite) get the correctly rounded quotient. */
OVK_API StatusCode ovksDiv_32f_A21(const float* pSrc1, const float* pSrc2, float* pDst, int len);
OVK_API StatusCode ovksDiv_32f_A24(const float* pSrc1, const float* pSrc2, float* pDst, int len);
OVK_API StatusCode ovksDiv_32f_A11(const float* pSrc1, const float* pSrc2, float* pDst, int len);
OVK_API StatusCode ovksDiv_64f_A50(const double* pSrc1, const double* pSrc2, double* pDst, int len);
OVK_API StatusCode ovksDiv_64f_A53(const double* pSrc1, const double* pSrc2, double* pDst, int len);
OVK_API StatusCode ovksDiv_64f_A26(const double* pSrc1, const double* pSrc2, double* pDst, int len);

/* Complex addition and subtraction, part by part in round-to-nearest (Sub is
 * pSrc1 - pSrc2); len counts complex elements. A result part that is
 * infinite while no operand part is gives StatusOverflowMet (an infinite or
 * NaN operand part never reports). Conj flips the sign of every imaginary
 * part and copies all other bits (NaN payloads, denormals); it keeps the
 * caller's rounding and flush-to-zero modes and returns 0. */
OVK_API StatusCode ovksAdd_32fc_A24(const Complex32f* pSrc1, const Complex32f* pSrc2, Complex32f* pDst, int len);
OVK_API StatusCode ovksAdd_64fc_A53(const Complex64f* pSrc1, const Complex64f* pSrc2, Complex64f* pDst, int len);
OVK_API StatusCode ovksSub_32fc_A24(const Complex32f* pSrc1, const Complex32f* pSrc2, Complex32f* pDst, int len);
OVK_API StatusCode ovksSub_64fc_A53(const Complex64f* pSrc1, const Complex64f* pSrc2, Complex64f* pDst, int len);
OVK_API StatusCode ovksConj_32fc_A24(const Complex32f* pSrc, Complex32f* pDst, int len);
OVK_API StatusCode ovksConj_64fc_A53(const Complex64f* pSrc, Complex64f* pDst, int len);

/* Complex multiplication pSrc1 * pSrc2 (Mul) and pSrc1 * conj(pSrc2)
 * (MulByConj); len counts complex elements. _A21/_A24 and _A50/_A53 are one
 * kernel: each part within 1 ulp, no intermediate overflow or underflow, and
 * StatusOverflowMet for a finite element whose product part overflows (the
 * part is +-inf). An infinite operand keeps the product infinite where it has
 * a direction, 0 * inf and NaNs give NaN, all with status 0. _A11/_A26 give
 * the same special values and never report. */
OVK_API StatusCode ovksMul_32fc_A21(const Complex32f* pSrc1, const Complex32f* pSrc2, Complex32f* pDst, int len);
OVK_API StatusCode ovksMul_32fc_A24(const Complex32f* pSrc1, const Complex32f* pSrc2, Complex32f* pDst, int len);
OVK_API StatusCode ovksMul_32fc_A11(const Complex32f* pSrc1, const Complex32f* pSrc2, Complex32f* pDst, int len);
OVK_API StatusCode ovksMul_64fc_A50(const Complex64f* pSrc1, const Complex64f* pSrc2, Complex64f* pDst, int len);
OVK_API StatusCode ovksMul_64fc_A53(const Complex64f* pSrc1, const Complex64f* pSrc2, Complex64f* pDst, int len);
OVK_API StatusCode ovksMul_64fc_A26(const Complex64f* pSrc1, const Complex64f* pSrc2, Complex64f* pDst, int len);
OVK_API StatusCode ovksMulByConj_32fc_A21(const Complex32f* pSrc1, const Complex32f* pSrc2, Complex32f* pDst, int len);
OVK_API StatusCode ovksMulByConj_32fc_A24(const Complex32f* pSrc1, const Complex32f* pSrc2, Complex32f* pDst, int len);
OVK_API StatusCode ovksMulByConj_32fc_A11(const Complex32f* pSrc1, const Complex32f* pSrc2, Complex32f* pDst, int len);
OVK_API StatusCode ovksMulByConj_64fc_A50(const Complex64f* pSrc1, const Complex64f* pSrc2, Complex64f* pDst, int len);
OVK_API StatusCode ovksMulByConj_64fc_A53(const Complex64f* pSrc1, const Complex64f* pSrc2, Complex64f* pDst, int len);
OVK_API StatusCode ovksMulByConj_64fc_A26(const Complex64f* pSrc1, const Complex64f* pSrc2, Complex64f* pDst, int len);

/* Complex division pSrc1 / pSrc2. The accurate classes (_A21/_A24 one
 * kernel, _A50/_A53 one kernel) keep each part within 1 ulp over the whole
 * range and report StatusOverflowMet only for a finite element whose quotient
 * overflows; a zero divisor gives infinities of the dividend's direction
 * ((1+2i)/0 = inf + inf i, 0/0 NaN), an infinite divisor signed zeros, an
 * infinite dividend infinities, all with status 0. _A11/_A26 use the formula
 * with a reciprocal estimate and never report; a zero divisor gives NaNs. */
OVK_API StatusCode ovksDiv_32fc_A21(const Complex32f* pSrc1, const Complex32f* pSrc2, Complex32f* pDst, int len);
OVK_API StatusCode ovksDiv_32fc_A24(const Complex32f* pSrc1, const Complex32f* pSrc2, Complex32f* pDst, int len);
OVK_API StatusCode ovksDiv_32fc_A11(const Complex32f* pSrc1, const Complex32f* pSrc2, Complex32f* pDst, int len);
OVK_API StatusCode ovksDiv_64fc_A50(const Complex64f* pSrc1, const Complex64f* pSrc2, Complex64f* pDst, int len);
OVK_API StatusCode ovksDiv_64fc_A53(const Complex64f* pSrc1, const Complex64f* pSrc2, Complex64f* pDst, int len);
OVK_API StatusCode ovksDiv_64fc_A26(const Complex64f* pSrc1, const Complex64f* pSrc2, Complex64f* pDst, int len);

/* Rounding to integral values of the same type: Ceil (up), Floor (down),
 * Trunc (toward zero), Rint and NearbyInt (nearest, ties to even, whatever
 * the caller's rounding mode), Round (nearest, ties away from zero). Zeros
 * keep their sign and a zero result takes the input's sign; infinities stay,
 * NaNs are quietened; no exception flag is raised. Status 0 after the
 * checks. */
OVK_API StatusCode ovksCeil_32f(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksCeil_64f(const double* pSrc, double* pDst, int len);
OVK_API StatusCode ovksFloor_32f(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksFloor_64f(const double* pSrc, double* pDst, int len);
OVK_API StatusCode ovksTrunc_32f(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksTrunc_64f(const double* pSrc, double* pDst, int len);
OVK_API StatusCode ovksRint_32f(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksRint_64f(const double* pSrc, double* pDst, int len);
OVK_API StatusCode ovksNearbyInt_32f(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksNearbyInt_64f(const double* pSrc, double* pDst, int len);
OVK_API StatusCode ovksRound_32f(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksRound_64f(const double* pSrc, double* pDst, int len);

/* Fractional part x - trunc(x) with the sign of x (an integral negative value
 * gives -0); Modf writes trunc(x) to pDstInt and the same fraction to
 * pDstFrac. +-inf give the fraction +-0 (Modf: integral part +-inf); a NaN
 * gives the quietened NaN everywhere. Any destination may be pSrc. Status 0
 * after the checks (Modf checks all three pointers). */
OVK_API StatusCode ovksFrac_32f(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksFrac_64f(const double* pSrc, double* pDst, int len);
OVK_API StatusCode ovksModf_32f(const float* pSrc, float* pDstInt, float* pDstFrac, int len);
OVK_API StatusCode ovksModf_64f(const double* pSrc, double* pDstInt, double* pDstFrac, int len);

/* Square root: a negative element (-inf included, -0 excepted) gives the
 * quiet NaN and StatusOutsideDomainMet; NaNs are quietened, zeros keep their
 * sign, +inf stays. The last reporting element's status is returned. */
OVK_API StatusCode ovksSqrt_32f_A21(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksSqrt_32f_A24(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksSqrt_32f_A11(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksSqrt_64f_A50(const double* pSrc, double* pDst, int len);
OVK_API StatusCode ovksSqrt_64f_A53(const double* pSrc, double* pDst, int len);
OVK_API StatusCode ovksSqrt_64f_A26(const double* pSrc, double* pDst, int len);

/* Reciprocal: +-0 give +-inf and StatusPoleMet; +-inf give +-0, NaNs stay.
 * _A11 is the processor's reciprocal estimate (relative error at most
 * 1.5 * 2^-12) wherever 1/x is a normal number; _A26 is good to about
 * 2^-40. */
OVK_API StatusCode ovksInv_32f_A21(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksInv_32f_A24(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksInv_32f_A11(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksInv_64f_A50(const double* pSrc, double* pDst, int len);
OVK_API StatusCode ovksInv_64f_A53(const double* pSrc, double* pDst, int len);
OVK_API StatusCode ovksInv_64f_A26(const double* pSrc, double* pDst, int len);

/* Inverse square root: +-0 give +-inf and StatusPoleMet; a negative element
 * (-inf included) gives NaN and StatusOutsideDomainMet; +inf gives +0. */
OVK_API StatusCode ovksInvSqrt_32f_A21(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksInvSqrt_32f_A24(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksInvSqrt_32f_A11(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksInvSqrt_64f_A50(const double* pSrc, double* pDst, int len);
OVK_API StatusCode ovksInvSqrt_64f_A53(const double* pSrc, double* pDst, int len);
OVK_API StatusCode ovksInvSqrt_64f_A26(const double* pSrc, double* pDst, int len);

/* Real cube root (negative for negative x); zeros and infinities keep their
 * sign. No status after the checks. */
OVK_API StatusCode ovksCbrt_32f_A21(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksCbrt_32f_A24(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksCbrt_32f_A11(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksCbrt_64f_A50(const double* pSrc, double* pDst, int len);
OVK_API StatusCode ovksCbrt_64f_A53(const double* pSrc, double* pDst, int len);
OVK_API StatusCode ovksCbrt_64f_A26(const double* pSrc, double* pDst, int len);

/* Inverse cube root, odd: +-0 give +-inf and StatusPoleMet; +-inf give +-0. */
OVK_API StatusCode ovksInvCbrt_32f_A21(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksInvCbrt_32f_A24(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksInvCbrt_32f_A11(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksInvCbrt_64f_A50(const double* pSrc, double* pDst, int len);
OVK_API StatusCode ovksInvCbrt_64f_A53(const double* pSrc, double* pDst, int len);
OVK_API StatusCode ovksInvCbrt_64f_A26(const double* pSrc, double* pDst, int len);

/* Hypotenuse sqrt(pSrc1[i]^2 + pSrc2[i]^2) without intermediate overflow or
 * underflow: an infinite operand gives +inf (even with a NaN beside it), a
 * NaN otherwise gives NaN. No status after the checks. */
OVK_API StatusCode ovksHypot_32f_A21(const float* pSrc1, const float* pSrc2, float* pDst, int len);
OVK_API StatusCode ovksHypot_32f_A24(const float* pSrc1, const float* pSrc2, float* pDst, int len);
OVK_API StatusCode ovksHypot_32f_A11(const float* pSrc1, const float* pSrc2, float* pDst, int len);
OVK_API StatusCode ovksHypot_64f_A50(const double* pSrc1, const double* pSrc2, double* pDst, int len);
OVK_API StatusCode ovksHypot_64f_A53(const double* pSrc1, const double* pSrc2, double* pDst, int len);
OVK_API StatusCode ovksHypot_64f_A26(const double* pSrc1, const double* pSrc2, double* pDst, int len);

/* Exponential: e^x. Results beyond the largest finite value give +inf with
 * StatusOverflowMet; results below the normal range give the denormal or +0
 * with StatusUnderflowMet; infinities and NaNs pass without a status. */
OVK_API StatusCode ovksExp_32f_A21(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksExp_32f_A24(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksExp_32f_A11(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksExp_64f_A50(const double* pSrc, double* pDst, int len);
OVK_API StatusCode ovksExp_64f_A53(const double* pSrc, double* pDst, int len);
OVK_API StatusCode ovksExp_64f_A26(const double* pSrc, double* pDst, int len);

/* e^x - 1, accurate for small x: +-0 keep their sign; results beyond the
 * largest finite value give +inf with StatusOverflowMet; very negative
 * elements and -inf give -1 without a status; NaNs pass. */
OVK_API StatusCode ovksExpm1_32f_A21(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksExpm1_32f_A24(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksExpm1_32f_A11(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksExpm1_64f_A50(const double* pSrc, double* pDst, int len);
OVK_API StatusCode ovksExpm1_64f_A53(const double* pSrc, double* pDst, int len);
OVK_API StatusCode ovksExpm1_64f_A26(const double* pSrc, double* pDst, int len);

/* Natural logarithm: +-0 gives -inf with StatusPoleMet; a negative element
 * (-inf included) gives the quiet NaN with StatusOutsideDomainMet; +inf and
 * NaNs pass without a status. The last reporting element's status is
 * returned. */
OVK_API StatusCode ovksLn_32f_A21(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksLn_32f_A24(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksLn_32f_A11(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksLn_64f_A50(const double* pSrc, double* pDst, int len);
OVK_API StatusCode ovksLn_64f_A53(const double* pSrc, double* pDst, int len);
OVK_API StatusCode ovksLn_64f_A26(const double* pSrc, double* pDst, int len);

/* Base-10 logarithm: the special values and statuses of Ln. */
OVK_API StatusCode ovksLog10_32f_A21(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksLog10_32f_A24(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksLog10_32f_A11(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksLog10_64f_A50(const double* pSrc, double* pDst, int len);
OVK_API StatusCode ovksLog10_64f_A53(const double* pSrc, double* pDst, int len);
OVK_API StatusCode ovksLog10_64f_A26(const double* pSrc, double* pDst, int len);

/* ln(1 + x), accurate for small x: x = -1 gives -inf with StatusPoleMet;
 * x < -1 (-inf included) gives the quiet NaN with StatusOutsideDomainMet;
 * +inf and NaNs pass without a status. */
OVK_API StatusCode ovksLog1p_32f_A21(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksLog1p_32f_A24(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksLog1p_32f_A11(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksLog1p_64f_A50(const double* pSrc, double* pDst, int len);
OVK_API StatusCode ovksLog1p_64f_A53(const double* pSrc, double* pDst, int len);
OVK_API StatusCode ovksLog1p_64f_A26(const double* pSrc, double* pDst, int len);

/* Sine, cosine and sine-cosine: every finite argument, however large, is
 * reduced exactly. An infinite element gives NaN and the status
 * StatusOutsideDomainMet (the last such element's status is returned); a NaN
 * element gives NaN without a status. SinCos writes sin to pDstSin and cos to
 * pDstCos. ovksCos_64f_A26 computes as ovksCos_64f_A50. */
OVK_API StatusCode ovksSin_32f_A21(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksSin_32f_A24(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksSin_32f_A11(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksSin_64f_A50(const double* pSrc, double* pDst, int len);
OVK_API StatusCode ovksSin_64f_A53(const double* pSrc, double* pDst, int len);
OVK_API StatusCode ovksSin_64f_A26(const double* pSrc, double* pDst, int len);
OVK_API StatusCode ovksCos_32f_A21(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksCos_32f_A24(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksCos_32f_A11(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksCos_64f_A50(const double* pSrc, double* pDst, int len);
OVK_API StatusCode ovksCos_64f_A53(const double* pSrc, double* pDst, int len);
OVK_API StatusCode ovksCos_64f_A26(const double* pSrc, double* pDst, int len);
OVK_API StatusCode ovksSinCos_32f_A21(const float* pSrc, float* pDstSin, float* pDstCos, int len);
OVK_API StatusCode ovksSinCos_32f_A24(const float* pSrc, float* pDstSin, float* pDstCos, int len);
OVK_API StatusCode ovksSinCos_32f_A11(const float* pSrc, float* pDstSin, float* pDstCos, int len);
OVK_API StatusCode ovksSinCos_64f_A50(const double* pSrc, double* pDstSin, double* pDstCos, int len);
OVK_API StatusCode ovksSinCos_64f_A53(const double* pSrc, double* pDstSin, double* pDstCos, int len);
OVK_API StatusCode ovksSinCos_64f_A26(const double* pSrc, double* pDstSin, double* pDstCos, int len);

/* Power: pSrc1[i] raised to pSrc2[i]. A zero base with a negative exponent
 * (an infinity results) and a negative base with a finite non-integer
 * exponent (NaN) report StatusOutsideDomainMet; 1^y and x^0 are 1 even for
 * NaN; overflow and underflow give infinities, subnormals or signed zeros
 * without status. */
OVK_API StatusCode ovksPow_32f_A21(const float* pSrc1, const float* pSrc2, float* pDst, int len);
OVK_API StatusCode ovksPow_32f_A24(const float* pSrc1, const float* pSrc2, float* pDst, int len);
OVK_API StatusCode ovksPow_32f_A11(const float* pSrc1, const float* pSrc2, float* pDst, int len);

/* Power with one exponent for the whole vector; special elements as for Pow.
 * Exponents 0 and 1 fill with 1 and copy bit for bit; roots and reciprocals
 * among the exponents report as those functions do (a zero element with
 * exponent -1 or -0.5 gives an infinity and StatusPoleMet). _A21 and _A24
 * give identical results. */
OVK_API StatusCode ovksPowx_32f_A21(const float* pSrc, float value, float* pDst, int len);
OVK_API StatusCode ovksPowx_32f_A24(const float* pSrc, float value, float* pDst, int len);
OVK_API StatusCode ovksPowx_32f_A11(const float* pSrc, float value, float* pDst, int len);

/* Double-precision power and power with one exponent, as the float
 * functions above: the same special elements and statuses (a zero base with
 * a negative exponent and a negative base with a finite non-integer exponent
 * report StatusOutsideDomainMet; overflow and underflow report nothing).
 * Powx routes its exponent by exact bit pattern: +-0 fills with 1 (pSrc must
 * still be non-null), 1 copies bit for bit, 2 (all classes) and 3 to 9
 * (_A50, _A26) are left-to-right products, -2 to -4 (_A50, _A26) the products
 * inverted in place (a zero power gives an infinity and StatusPoleMet);
 * 0.5, -0.5, -1 and 1.5, and in _A26 the nearest doubles to 1/3, -1/3 and
 * 2/3, give exactly Sqrt, InvSqrt, Inv, Pow3o2, Cbrt, InvCbrt and Pow2o3 of
 * the same class with their statuses. */
OVK_API StatusCode ovksPow_64f_A50(const double* pSrc1, const double* pSrc2, double* pDst, int len);
OVK_API StatusCode ovksPow_64f_A53(const double* pSrc1, const double* pSrc2, double* pDst, int len);
OVK_API StatusCode ovksPow_64f_A26(const double* pSrc1, const double* pSrc2, double* pDst, int len);
OVK_API StatusCode ovksPowx_64f_A50(const double* pSrc, double value, double* pDst, int len);
OVK_API StatusCode ovksPowx_64f_A53(const double* pSrc, double value, double* pDst, int len);
OVK_API StatusCode ovksPowx_64f_A26(const double* pSrc, double value, double* pDst, int len);

/* Tangent: every finite argument, however large, is reduced exactly; an
 * infinite element gives NaN and StatusOutsideDomainMet, a NaN stays NaN. */
OVK_API StatusCode ovksTan_32f_A21(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksTan_32f_A24(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksTan_32f_A11(const float* pSrc, float* pDst, int len);

/* Arcsine in [-pi/2, pi/2] and arccosine in [0, pi]: an element outside
 * [-1, 1] (infinities included) gives the default NaN with
 * StatusOutsideDomainMet; NaNs pass without a status. */
OVK_API StatusCode ovksAsin_32f_A21(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksAsin_32f_A24(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksAsin_32f_A11(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksAcos_32f_A21(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksAcos_32f_A24(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksAcos_32f_A11(const float* pSrc, float* pDst, int len);

/* Arctangent, in [-pi/2, pi/2]: +-0 keep their sign, +-inf give +-pi/2. No
 * status after the checks. */
OVK_API StatusCode ovksAtan_32f_A21(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksAtan_32f_A24(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksAtan_32f_A11(const float* pSrc, float* pDst, int len);

/* Two-argument arctangent atan2(pSrc1[i], pSrc2[i]), pSrc1 the ordinates:
 * the angle of (x, y) in [-pi, pi] with the sign of y; zeros and infinities
 * as in C (atan2(+-0, -0) is +-pi). No status after the checks. */
OVK_API StatusCode ovksAtan2_32f_A21(const float* pSrc1, const float* pSrc2, float* pDst, int len);
OVK_API StatusCode ovksAtan2_32f_A24(const float* pSrc1, const float* pSrc2, float* pDst, int len);
OVK_API StatusCode ovksAtan2_32f_A11(const float* pSrc1, const float* pSrc2, float* pDst, int len);

/* Double-precision atan2(pSrc1, pSrc2) (pSrc1 the ordinates), in [-pi, pi]
 * with the sign of y; zeros and infinities as in C (atan2(+-0, -0) is +-pi,
 * atan2(y, +-0) is +-pi/2 for y != 0), NaN in, NaN out. len < 1 -6, then
 * null pointer -8; otherwise 0. */
OVK_API StatusCode ovksAtan2_64f_A50(const double* pSrc1, const double* pSrc2, double* pDst, int len);
OVK_API StatusCode ovksAtan2_64f_A53(const double* pSrc1, const double* pSrc2, double* pDst, int len);
OVK_API StatusCode ovksAtan2_64f_A26(const double* pSrc1, const double* pSrc2, double* pDst, int len);

/* Double-precision arctangent, in [-pi/2, pi/2]: +-0 keep their sign, +-inf
 * give +-pi/2, NaNs stay NaN. len < 1 -6, then null pointer -8; otherwise 0. */
OVK_API StatusCode ovksAtan_64f_A50(const double* pSrc, double* pDst, int len);
OVK_API StatusCode ovksAtan_64f_A53(const double* pSrc, double* pDst, int len);
OVK_API StatusCode ovksAtan_64f_A26(const double* pSrc, double* pDst, int len);

/* Double-precision arcsine in [-pi/2, pi/2] and arccosine in [0, pi]: an
 * element outside [-1, 1] (infinities included) gives the default NaN
 * 0xFFF8000000000000, and the call returns StatusOutsideDomainMet after
 * every element is written; +-1 are exact (asin +-pi/2, acos 0 and pi);
 * NaNs stay NaN without a status. len < 1 -6, then null pointer -8. In place
 * allowed. */
OVK_API StatusCode ovksAsin_64f_A50(const double* pSrc, double* pDst, int len);
OVK_API StatusCode ovksAsin_64f_A53(const double* pSrc, double* pDst, int len);
OVK_API StatusCode ovksAsin_64f_A26(const double* pSrc, double* pDst, int len);
OVK_API StatusCode ovksAcos_64f_A50(const double* pSrc, double* pDst, int len);
OVK_API StatusCode ovksAcos_64f_A53(const double* pSrc, double* pDst, int len);
OVK_API StatusCode ovksAcos_64f_A26(const double* pSrc, double* pDst, int len);

/* Double-precision tangent: every finite argument, however large, is
 * reduced with 192 bits of 1/(2 pi); an infinite element gives the default
 * NaN 0xFFF8000000000000 and the call returns StatusOutsideDomainMet after
 * every element is written; NaNs come back quietened without a status. Odd
 * bit for bit except in _A50 and _A26 beyond 128000. len < 1 -6, then null
 * pointer -8. In place allowed. */
OVK_API StatusCode ovksTan_64f_A50(const double* pSrc, double* pDst, int len);
OVK_API StatusCode ovksTan_64f_A53(const double* pSrc, double* pDst, int len);
OVK_API StatusCode ovksTan_64f_A26(const double* pSrc, double* pDst, int len);

/* Hyperbolic sine: odd; |x| from 89.41599 on overflows to a signed infinity
 * with StatusOverflowMet (the last such element's status is returned);
 * infinities and NaNs pass without a status. */
OVK_API StatusCode ovksSinh_32f_A21(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksSinh_32f_A24(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksSinh_32f_A11(const float* pSrc, float* pDst, int len);

/* Hyperbolic cosine: even; |x| from 89.41599 on overflows to +inf with
 * StatusOverflowMet; infinities give +inf and NaNs pass, without a status. */
OVK_API StatusCode ovksCosh_32f_A21(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksCosh_32f_A24(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksCosh_32f_A11(const float* pSrc, float* pDst, int len);

/* Hyperbolic tangent: odd, +-0 keep their sign, +-inf give +-1, NaNs are
 * quietened. No status after the checks. */
OVK_API StatusCode ovksTanh_32f_A21(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksTanh_32f_A24(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksTanh_32f_A11(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksTanh_64f_A50(const double* pSrc, double* pDst, int len);
OVK_API StatusCode ovksTanh_64f_A53(const double* pSrc, double* pDst, int len);
OVK_API StatusCode ovksTanh_64f_A26(const double* pSrc, double* pDst, int len);

/* Inverse hyperbolic sine: odd, +-inf give +-inf; no status. */
OVK_API StatusCode ovksAsinh_32f_A21(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksAsinh_32f_A24(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksAsinh_32f_A11(const float* pSrc, float* pDst, int len);

/* Inverse hyperbolic cosine: x < 1 (-inf included) gives the default NaN
 * with StatusOutsideDomainMet; +inf stays, NaNs pass. */
OVK_API StatusCode ovksAcosh_32f_A21(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksAcosh_32f_A24(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksAcosh_32f_A11(const float* pSrc, float* pDst, int len);

/* Inverse hyperbolic tangent: +-1 give +-inf with StatusPoleMet; |x| > 1
 * and infinities give the default NaN with StatusOutsideDomainMet; NaNs pass.
 * The last reporting element's status is returned. */
OVK_API StatusCode ovksAtanh_32f_A21(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksAtanh_32f_A24(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksAtanh_32f_A11(const float* pSrc, float* pDst, int len);

/* Double-precision hyperbolic functions. Sinh: odd, Cosh: even; |x| from
 * 710.475860073944 on overflows (Sinh to an infinity of the sign of x, Cosh
 * to +inf) with StatusOverflowMet; Sinh's _A26 computes exactly what _A50
 * computes. Asinh: odd, +-inf give +-inf, no status. Acosh: acosh(1) = +0,
 * x < 1 (-inf included) gives the quiet NaN with StatusOutsideDomainMet, +inf
 * stays. Atanh: +-1 give +-inf with StatusPoleMet, |x| > 1 and infinities the
 * quiet NaN with StatusOutsideDomainMet, tiny x comes back. Infinities
 * otherwise pass and NaNs pass quietened, without a status; the last
 * reporting element's status is returned. len < 1 -6, then null pointer -8. */
OVK_API StatusCode ovksSinh_64f_A50(const double* pSrc, double* pDst, int len);
OVK_API StatusCode ovksSinh_64f_A53(const double* pSrc, double* pDst, int len);
OVK_API StatusCode ovksSinh_64f_A26(const double* pSrc, double* pDst, int len);
OVK_API StatusCode ovksCosh_64f_A50(const double* pSrc, double* pDst, int len);
OVK_API StatusCode ovksCosh_64f_A53(const double* pSrc, double* pDst, int len);
OVK_API StatusCode ovksCosh_64f_A26(const double* pSrc, double* pDst, int len);
OVK_API StatusCode ovksAsinh_64f_A50(const double* pSrc, double* pDst, int len);
OVK_API StatusCode ovksAsinh_64f_A53(const double* pSrc, double* pDst, int len);
OVK_API StatusCode ovksAsinh_64f_A26(const double* pSrc, double* pDst, int len);
OVK_API StatusCode ovksAcosh_64f_A50(const double* pSrc, double* pDst, int len);
OVK_API StatusCode ovksAcosh_64f_A53(const double* pSrc, double* pDst, int len);
OVK_API StatusCode ovksAcosh_64f_A26(const double* pSrc, double* pDst, int len);
OVK_API StatusCode ovksAtanh_64f_A50(const double* pSrc, double* pDst, int len);
OVK_API StatusCode ovksAtanh_64f_A53(const double* pSrc, double* pDst, int len);
OVK_API StatusCode ovksAtanh_64f_A26(const double* pSrc, double* pDst, int len);

/* x^(3/2): a negative element (-inf included, -0 excepted) gives the quiet
 * NaN and StatusOutsideDomainMet; +-0 give +0, +inf stays, NaNs are
 * quietened. */
OVK_API StatusCode ovksPow3o2_32f_A21(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksPow3o2_32f_A24(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksPow3o2_32f_A11(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksPow3o2_64f_A50(const double* pSrc, double* pDst, int len);
OVK_API StatusCode ovksPow3o2_64f_A53(const double* pSrc, double* pDst, int len);
OVK_API StatusCode ovksPow3o2_64f_A26(const double* pSrc, double* pDst, int len);

/* x^(2/3), the square of the real cube root: defined for every element
 * (a negative x gives the result of |x|); zeros, infinities and NaNs give
 * x * x. No status after the checks. */
OVK_API StatusCode ovksPow2o3_32f_A21(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksPow2o3_32f_A24(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksPow2o3_32f_A11(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksPow2o3_64f_A50(const double* pSrc, double* pDst, int len);
OVK_API StatusCode ovksPow2o3_64f_A53(const double* pSrc, double* pDst, int len);
OVK_API StatusCode ovksPow2o3_64f_A26(const double* pSrc, double* pDst, int len);

/* Error function erf(x): odd, +-0 keep their sign, +-inf give +-1, NaNs are
 * quietened with sign and payload kept, denormals give (2/sqrt(pi)) x. No
 * status after the checks; pSrc == pDst is allowed. */
OVK_API StatusCode ovksErf_32f_A21(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksErf_32f_A24(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksErf_32f_A11(const float* pSrc, float* pDst, int len);

/* Error function erf(x) of doubles: odd, +-0 keep their sign, +-inf and every
 * |x| >= 5.9921875 give +-1, NaNs are quietened with sign and payload kept,
 * denormals give (2/sqrt(pi)) x. No status after the checks; pSrc == pDst is
 * allowed. */
OVK_API StatusCode ovksErf_64f_A50(const double* pSrc, double* pDst, int len);
OVK_API StatusCode ovksErf_64f_A53(const double* pSrc, double* pDst, int len);
OVK_API StatusCode ovksErf_64f_A26(const double* pSrc, double* pDst, int len);

/* Complementary error function erfc(x) = 1 - erf(x) of floats: +-0 give 1,
 * -inf gives 2, +inf gives +0, NaNs are quietened with sign and payload kept;
 * subnormal results are not reported. Finite x >= 10.054195404052734 gives
 * +0 with StatusUnderflowMet (17), the last such element deciding the
 * status. pSrc == pDst is allowed. */
OVK_API StatusCode ovksErfc_32f_A21(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksErfc_32f_A24(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksErfc_32f_A11(const float* pSrc, float* pDst, int len);

/* erfc(x) of doubles, with the special values of the float block; results
 * down to 2^-1074 are not reported. Finite x >= 27.226017111108366 gives +0
 * with StatusUnderflowMet (17), the last such element deciding the status.
 * pSrc == pDst is allowed. */
OVK_API StatusCode ovksErfc_64f_A50(const double* pSrc, double* pDst, int len);
OVK_API StatusCode ovksErfc_64f_A53(const double* pSrc, double* pDst, int len);
OVK_API StatusCode ovksErfc_64f_A26(const double* pSrc, double* pDst, int len);

/* Standard normal distribution function Phi(x) = erfc(-x/sqrt(2))/2 of
 * floats and doubles: +-0 give 0.5, -inf gives +0, +inf gives 1, NaNs are
 * quietened with sign and payload kept; subnormal results are not reported.
 * Finite x below -14.170185089111328 (floats) or -38.485408335567335
 * (doubles) gives +0 with StatusUnderflowMet (17), the last such element
 * deciding the status. pSrc == pDst is allowed. */
OVK_API StatusCode ovksCdfNorm_32f_A21(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksCdfNorm_32f_A24(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksCdfNorm_32f_A11(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksCdfNorm_64f_A50(const double* pSrc, double* pDst, int len);
OVK_API StatusCode ovksCdfNorm_64f_A53(const double* pSrc, double* pDst, int len);
OVK_API StatusCode ovksCdfNorm_64f_A26(const double* pSrc, double* pDst, int len);

/* Inverse error functions. ErfInv: erfinv(x) on (-1, 1), odd, +-0 keep
 * their sign; x = +-1 gives +-inf with status 18 (StatusPoleMet), |x| > 1
 * and +-inf give a quiet NaN with status 19 (StatusOutsideDomainMet).
 * ErfcInv: erfcinv(x) = erfinv(1 - x) on (0, 2); +-0 give +inf and 2 gives
 * -inf with 18, x < 0, x > 2 and +-inf a quiet NaN with 19. NaN inputs come
 * back quiet with sign and payload and never set a status. Every element is
 * written; the status is that of the last reporting element. pSrc == pDst
 * is allowed. */
OVK_API StatusCode ovksErfInv_32f_A21(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksErfInv_32f_A24(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksErfInv_32f_A11(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksErfInv_64f_A50(const double* pSrc, double* pDst, int len);
OVK_API StatusCode ovksErfInv_64f_A53(const double* pSrc, double* pDst, int len);
OVK_API StatusCode ovksErfInv_64f_A26(const double* pSrc, double* pDst, int len);
OVK_API StatusCode ovksErfcInv_32f_A21(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksErfcInv_32f_A24(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksErfcInv_32f_A11(const float* pSrc, float* pDst, int len);

/* erfcinv(x) of doubles, with the special values and statuses of the block
 * above; the quiet NaN of a domain error is 0xFFF8000000000000. Results run
 * up to 27.21329321081295 at the smallest subnormal x. */
OVK_API StatusCode ovksErfcInv_64f_A50(const double* pSrc, double* pDst, int len);
OVK_API StatusCode ovksErfcInv_64f_A53(const double* pSrc, double* pDst, int len);
OVK_API StatusCode ovksErfcInv_64f_A26(const double* pSrc, double* pDst, int len);

/* Normal quantile, the inverse of the standard normal distribution function,
 * sqrt(2) erfinv(2x - 1) on (0, 1): 0.5 gives +0; +-0 give -inf and 1 gives
 * +inf with status 18, x < 0, x > 1 and +-inf a quiet NaN with 19; NaNs as
 * above. */
OVK_API StatusCode ovksCdfNormInv_32f_A21(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksCdfNormInv_32f_A24(const float* pSrc, float* pDst, int len);
OVK_API StatusCode ovksCdfNormInv_32f_A11(const float* pSrc, float* pDst, int len);

/* The normal quantile of doubles, with the special values and statuses of
 * the float block and the quiet NaN 0xFFF8000000000000 of a domain error;
 * results run down to -38.467405617144344 at the smallest subnormal x. */
OVK_API StatusCode ovksCdfNormInv_64f_A50(const double* pSrc, double* pDst, int len);
OVK_API StatusCode ovksCdfNormInv_64f_A53(const double* pSrc, double* pDst, int len);
OVK_API StatusCode ovksCdfNormInv_64f_A26(const double* pSrc, double* pDst, int len);

/* Complex inverse functions, principal values with the C99 annex's
 * branch cuts and special values: Acos (real part in [0, pi]), Asin, Atan,
 * Acosh (real part >= 0), Asinh, Atanh. A zero part's sign decides the side
 * of a cut. Computed element by element in extended precision (all accuracy
 * suffixes run the same kernel); no status after the checks. Elements are
 * interleaved {re, im}; pSrc == pDst is allowed. Complex32f elements are
 * widened and narrowed under the caller's rounding and flush-to-zero /
 * denormals-are-zero modes. */
OVK_API StatusCode ovksAcos_32fc_A21(const Complex32f* pSrc, Complex32f* pDst, int len);
OVK_API StatusCode ovksAcos_32fc_A24(const Complex32f* pSrc, Complex32f* pDst, int len);
OVK_API StatusCode ovksAcos_32fc_A11(const Complex32f* pSrc, Complex32f* pDst, int len);
OVK_API StatusCode ovksAcos_64fc_A50(const Complex64f* pSrc, Complex64f* pDst, int len);
OVK_API StatusCode ovksAcos_64fc_A53(const Complex64f* pSrc, Complex64f* pDst, int len);
OVK_API StatusCode ovksAcos_64fc_A26(const Complex64f* pSrc, Complex64f* pDst, int len);
OVK_API StatusCode ovksAsin_32fc_A21(const Complex32f* pSrc, Complex32f* pDst, int len);
OVK_API StatusCode ovksAsin_32fc_A24(const Complex32f* pSrc, Complex32f* pDst, int len);
OVK_API StatusCode ovksAsin_32fc_A11(const Complex32f* pSrc, Complex32f* pDst, int len);
OVK_API StatusCode ovksAsin_64fc_A50(const Complex64f* pSrc, Complex64f* pDst, int len);
OVK_API StatusCode ovksAsin_64fc_A53(const Complex64f* pSrc, Complex64f* pDst, int len);
OVK_API StatusCode ovksAsin_64fc_A26(const Complex64f* pSrc, Complex64f* pDst, int len);
OVK_API StatusCode ovksAtan_32fc_A21(const Complex32f* pSrc, Complex32f* pDst, int len);
OVK_API StatusCode ovksAtan_32fc_A24(const Complex32f* pSrc, Complex32f* pDst, int len);
OVK_API StatusCode ovksAtan_32fc_A11(const Complex32f* pSrc, Complex32f* pDst, int len);
OVK_API StatusCode ovksAtan_64fc_A50(const Complex64f* pSrc, Complex64f* pDst, int len);
OVK_API StatusCode ovksAtan_64fc_A53(const Complex64f* pSrc, Complex64f* pDst, int len);
OVK_API StatusCode ovksAtan_64fc_A26(const Complex64f* pSrc, Complex64f* pDst, int len);
OVK_API StatusCode ovksAcosh_32fc_A21(const Complex32f* pSrc, Complex32f* pDst, int len);
OVK_API StatusCode ovksAcosh_32fc_A24(const Complex32f* pSrc, Complex32f* pDst, int len);
OVK_API StatusCode ovksAcosh_32fc_A11(const Complex32f* pSrc, Complex32f* pDst, int len);
OVK_API StatusCode ovksAcosh_64fc_A50(const Complex64f* pSrc, Complex64f* pDst, int len);
OVK_API StatusCode ovksAcosh_64fc_A53(const Complex64f* pSrc, Complex64f* pDst, int len);
OVK_API StatusCode ovksAcosh_64fc_A26(const Complex64f* pSrc, Complex64f* pDst, int len);
OVK_API StatusCode ovksAsinh_32fc_A21(const Complex32f* pSrc, Complex32f* pDst, int len);
OVK_API StatusCode ovksAsinh_32fc_A24(const Complex32f* pSrc, Complex32f* pDst, int len);
OVK_API StatusCode ovksAsinh_32fc_A11(const Complex32f* pSrc, Complex32f* pDst, int len);
OVK_API StatusCode ovksAsinh_64fc_A50(const Complex64f* pSrc, Complex64f* pDst, int len);
OVK_API StatusCode ovksAsinh_64fc_A53(const Complex64f* pSrc, Complex64f* pDst, int len);
OVK_API StatusCode ovksAsinh_64fc_A26(const Complex64f* pSrc, Complex64f* pDst, int len);
OVK_API StatusCode ovksAtanh_32fc_A21(const Complex32f* pSrc, Complex32f* pDst, int len);
OVK_API StatusCode ovksAtanh_32fc_A24(const Complex32f* pSrc, Complex32f* pDst, int len);
OVK_API StatusCode ovksAtanh_32fc_A11(const Complex32f* pSrc, Complex32f* pDst, int len);
OVK_API StatusCode ovksAtanh_64fc_A50(const Complex64f* pSrc, Complex64f* pDst, int len);
OVK_API StatusCode ovksAtanh_64fc_A53(const Complex64f* pSrc, Complex64f* pDst, int len);
OVK_API StatusCode ovksAtanh_64fc_A26(const Complex64f* pSrc, Complex64f* pDst, int len);

/* Complex circular and hyperbolic functions: Cos, Sin, Tan, Cosh, Sinh,
 * Tanh with the C99 annex's special values, element by element in extended
 * precision (all accuracy suffixes run the same kernel). Cos, Sin, Cosh and
 * Sinh return StatusOverflowMet when an element with finite nonzero parts
 * gets an infinite result part (the element is still written); Tan and Tanh
 * have no status. pSrc == pDst is allowed; the caller's SIMD rounding and
 * flush modes apply to widening and narrowing as for the inverse functions. */
OVK_API StatusCode ovksCos_32fc_A21(const Complex32f* pSrc, Complex32f* pDst, int len);
OVK_API StatusCode ovksCos_32fc_A24(const Complex32f* pSrc, Complex32f* pDst, int len);
OVK_API StatusCode ovksCos_32fc_A11(const Complex32f* pSrc, Complex32f* pDst, int len);
OVK_API StatusCode ovksCos_64fc_A50(const Complex64f* pSrc, Complex64f* pDst, int len);
OVK_API StatusCode ovksCos_64fc_A53(const Complex64f* pSrc, Complex64f* pDst, int len);
OVK_API StatusCode ovksCos_64fc_A26(const Complex64f* pSrc, Complex64f* pDst, int len);
OVK_API StatusCode ovksSin_32fc_A21(const Complex32f* pSrc, Complex32f* pDst, int len);
OVK_API StatusCode ovksSin_32fc_A24(const Complex32f* pSrc, Complex32f* pDst, int len);
OVK_API StatusCode ovksSin_32fc_A11(const Complex32f* pSrc, Complex32f* pDst, int len);
OVK_API StatusCode ovksSin_64fc_A50(const Complex64f* pSrc, Complex64f* pDst, int len);
OVK_API StatusCode ovksSin_64fc_A53(const Complex64f* pSrc, Complex64f* pDst, int len);
OVK_API StatusCode ovksSin_64fc_A26(const Complex64f* pSrc, Complex64f* pDst, int len);
OVK_API StatusCode ovksTan_32fc_A21(const Complex32f* pSrc, Complex32f* pDst, int len);
OVK_API StatusCode ovksTan_32fc_A24(const Complex32f* pSrc, Complex32f* pDst, int len);
OVK_API StatusCode ovksTan_32fc_A11(const Complex32f* pSrc, Complex32f* pDst, int len);
OVK_API StatusCode ovksTan_64fc_A50(const Complex64f* pSrc, Complex64f* pDst, int len);
OVK_API StatusCode ovksTan_64fc_A53(const Complex64f* pSrc, Complex64f* pDst, int len);
OVK_API StatusCode ovksTan_64fc_A26(const Complex64f* pSrc, Complex64f* pDst, int len);
OVK_API StatusCode ovksCosh_32fc_A21(const Complex32f* pSrc, Complex32f* pDst, int len);
OVK_API StatusCode ovksCosh_32fc_A24(const Complex32f* pSrc, Complex32f* pDst, int len);
OVK_API StatusCode ovksCosh_32fc_A11(const Complex32f* pSrc, Complex32f* pDst, int len);
OVK_API StatusCode ovksCosh_64fc_A50(const Complex64f* pSrc, Complex64f* pDst, int len);
OVK_API StatusCode ovksCosh_64fc_A53(const Complex64f* pSrc, Complex64f* pDst, int len);
OVK_API StatusCode ovksCosh_64fc_A26(const Complex64f* pSrc, Complex64f* pDst, int len);
OVK_API StatusCode ovksSinh_32fc_A21(const Complex32f* pSrc, Complex32f* pDst, int len);
OVK_API StatusCode ovksSinh_32fc_A24(const Complex32f* pSrc, Complex32f* pDst, int len);
OVK_API StatusCode ovksSinh_32fc_A11(const Complex32f* pSrc, Complex32f* pDst, int len);
OVK_API StatusCode ovksSinh_64fc_A50(const Complex64f* pSrc, Complex64f* pDst, int len);
OVK_API StatusCode ovksSinh_64fc_A53(const Complex64f* pSrc, Complex64f* pDst, int len);
OVK_API StatusCode ovksSinh_64fc_A26(const Complex64f* pSrc, Complex64f* pDst, int len);
OVK_API StatusCode ovksTanh_32fc_A21(const Complex32f* pSrc, Complex32f* pDst, int len);
OVK_API StatusCode ovksTanh_32fc_A24(const Complex32f* pSrc, Complex32f* pDst, int len);
OVK_API StatusCode ovksTanh_32fc_A11(const Complex32f* pSrc, Complex32f* pDst, int len);
OVK_API StatusCode ovksTanh_64fc_A50(const Complex64f* pSrc, Complex64f* pDst, int len);
OVK_API StatusCode ovksTanh_64fc_A53(const Complex64f* pSrc, Complex64f* pDst, int len);
OVK_API StatusCode ovksTanh_64fc_A26(const Complex64f* pSrc, Complex64f* pDst, int len);

/* Complex exponential, e^re (cos im + i sin im), of Complex32f vectors.
 * _A24 computes in double and rounds each part once more (within 1 ulp);
 * _A21 and _A11 (one kernel) are within a few ulps. A zero im gives im as
 * the imaginary part; +-inf and NaN parts follow C99 cexp. Returns
 * StatusOverflowMet (12) when an element with finite nonzero parts has an
 * infinite result part (in _A24 only beyond re 708.39 or |im| 10000; nearer
 * overflows give infinities silently), the last such element's status; the
 * error hook sees each one. pSrc == pDst is allowed. */
OVK_API StatusCode ovksExp_32fc_A21(const Complex32f* pSrc, Complex32f* pDst, int len);
OVK_API StatusCode ovksExp_32fc_A24(const Complex32f* pSrc, Complex32f* pDst, int len);
OVK_API StatusCode ovksExp_32fc_A11(const Complex32f* pSrc, Complex32f* pDst, int len);
/* The same for Complex64f, high-accuracy class: each part within 1 ulp;
 * StatusOverflowMet (12) for an element with finite nonzero parts and an
 * infinite result part, the hook seeing each one. */
OVK_API StatusCode ovksExp_64fc_A53(const Complex64f* pSrc, Complex64f* pDst, int len);
/* Lower-accuracy and fast classes of Complex64f (one kernel): each part
 * within 4 ulps (a part that cancels: of |e^z|), exactly reduced for every
 * finite im; statuses and the hook as _A53. */
OVK_API StatusCode ovksExp_64fc_A50(const Complex64f* pSrc, Complex64f* pDst, int len);
OVK_API StatusCode ovksExp_64fc_A26(const Complex64f* pSrc, Complex64f* pDst, int len);

/* CIS: cos x + i sin x of each double, exactly reduced for every finite x.
 * _A53 within 1 ulp per part, _A50 within 4 ulps, _A26 within 7e-9
 * absolute up to 2^23 and half an ulp beyond. +-inf and NaN give NaN in
 * both parts (a NaN comes back quiet); no status after the checks. */
OVK_API StatusCode ovksCIS_64fc_A50(const double* pSrc, Complex64f* pDst, int len);
OVK_API StatusCode ovksCIS_64fc_A53(const double* pSrc, Complex64f* pDst, int len);
OVK_API StatusCode ovksCIS_64fc_A26(const double* pSrc, Complex64f* pDst, int len);
/* The same of floats: _A24 within 1 ulp, _A21 and _A11 (one kernel) within
 * 2 ulps. */
OVK_API StatusCode ovksCIS_32fc_A21(const float* pSrc, Complex32f* pDst, int len);
OVK_API StatusCode ovksCIS_32fc_A24(const float* pSrc, Complex32f* pDst, int len);
OVK_API StatusCode ovksCIS_32fc_A11(const float* pSrc, Complex32f* pDst, int len);

/* Complex natural logarithm ln|z| + i arg z, arg in [-pi, pi] (the sign of
 * a zero imaginary part picks the side of the cut: -1 + 0i gives pi i, -1 -
 * 0i gives -pi i); +-0 give -inf, an infinite part +inf, NaNs propagate.
 * Lower-accuracy and fast classes; no status; pSrc == pDst is allowed. */
OVK_API StatusCode ovksLn_64fc_A50(const Complex64f* pSrc, Complex64f* pDst, int len);
OVK_API StatusCode ovksLn_64fc_A26(const Complex64f* pSrc, Complex64f* pDst, int len);
/* High-accuracy class of Complex64f: each part within 1 ulp; no status. */
OVK_API StatusCode ovksLn_64fc_A53(const Complex64f* pSrc, Complex64f* pDst, int len);
/* The same of Complex32f: _A24 within 1 ulp per part, _A21 within 4 ulps,
 * _A11 within 2^-11 relative (a part that cancels: of |ln z|); |z|^2 is
 * formed in double, so no element overflows or underflows. */
OVK_API StatusCode ovksLn_32fc_A21(const Complex32f* pSrc, Complex32f* pDst, int len);
OVK_API StatusCode ovksLn_32fc_A24(const Complex32f* pSrc, Complex32f* pDst, int len);
OVK_API StatusCode ovksLn_32fc_A11(const Complex32f* pSrc, Complex32f* pDst, int len);

/* Complex base-10 logarithm log10|z| + i arg(z)/ln 10, arg in [-pi, pi]
 * (the sign of a zero imaginary part picks the side of the cut); 0 gives
 * -inf. Element by element in extended precision, all suffixes alike; no
 * status; pSrc == pDst is allowed. */
OVK_API StatusCode ovksLog10_32fc_A21(const Complex32f* pSrc, Complex32f* pDst, int len);
OVK_API StatusCode ovksLog10_32fc_A24(const Complex32f* pSrc, Complex32f* pDst, int len);
OVK_API StatusCode ovksLog10_32fc_A11(const Complex32f* pSrc, Complex32f* pDst, int len);
OVK_API StatusCode ovksLog10_64fc_A50(const Complex64f* pSrc, Complex64f* pDst, int len);
OVK_API StatusCode ovksLog10_64fc_A53(const Complex64f* pSrc, Complex64f* pDst, int len);
OVK_API StatusCode ovksLog10_64fc_A26(const Complex64f* pSrc, Complex64f* pDst, int len);

/* Complex principal square root: real part >= 0, the imaginary part takes
 * the sign bit of im (so -4 + 0i gives 2i and -4 - 0i gives -2i); +-inf
 * imaginary parts give +inf with that sign, NaNs propagate. _A24/_A53 round
 * each part about once, _A21/_A11 and _A50/_A26 (one kernel) are within a
 * few ulps. No status; pSrc == pDst is allowed. */
OVK_API StatusCode ovksSqrt_32fc_A21(const Complex32f* pSrc, Complex32f* pDst, int len);
OVK_API StatusCode ovksSqrt_32fc_A24(const Complex32f* pSrc, Complex32f* pDst, int len);
OVK_API StatusCode ovksSqrt_32fc_A11(const Complex32f* pSrc, Complex32f* pDst, int len);
OVK_API StatusCode ovksSqrt_64fc_A50(const Complex64f* pSrc, Complex64f* pDst, int len);
OVK_API StatusCode ovksSqrt_64fc_A53(const Complex64f* pSrc, Complex64f* pDst, int len);
OVK_API StatusCode ovksSqrt_64fc_A26(const Complex64f* pSrc, Complex64f* pDst, int len);

/* Complex power exp(w ln z): Pow with pSrc1 the bases and pSrc2 the
 * exponents, Powx with one exponent for the whole vector; each element goes
 * through the general formula. StatusOverflowMet for an element whose
 * operand parts (base and exponent) are all finite and nonzero and whose
 * result has an infinite part; so a real exponent never warns. Element by
 * element in extended precision, all suffixes alike; log z and w log z are
 * rounded to double on the way, so the error grows with |w log z|. */
OVK_API StatusCode ovksPow_32fc_A21(const Complex32f* pSrc1, const Complex32f* pSrc2, Complex32f* pDst, int len);
OVK_API StatusCode ovksPow_32fc_A24(const Complex32f* pSrc1, const Complex32f* pSrc2, Complex32f* pDst, int len);
OVK_API StatusCode ovksPow_32fc_A11(const Complex32f* pSrc1, const Complex32f* pSrc2, Complex32f* pDst, int len);
OVK_API StatusCode ovksPow_64fc_A50(const Complex64f* pSrc1, const Complex64f* pSrc2, Complex64f* pDst, int len);
OVK_API StatusCode ovksPow_64fc_A53(const Complex64f* pSrc1, const Complex64f* pSrc2, Complex64f* pDst, int len);
OVK_API StatusCode ovksPow_64fc_A26(const Complex64f* pSrc1, const Complex64f* pSrc2, Complex64f* pDst, int len);
OVK_API StatusCode ovksPowx_32fc_A21(const Complex32f* pSrc, Complex32f value, Complex32f* pDst, int len);
OVK_API StatusCode ovksPowx_32fc_A24(const Complex32f* pSrc, Complex32f value, Complex32f* pDst, int len);
OVK_API StatusCode ovksPowx_32fc_A11(const Complex32f* pSrc, Complex32f value, Complex32f* pDst, int len);
OVK_API StatusCode ovksPowx_64fc_A50(const Complex64f* pSrc, Complex64f value, Complex64f* pDst, int len);
OVK_API StatusCode ovksPowx_64fc_A53(const Complex64f* pSrc, Complex64f value, Complex64f* pDst, int len);
OVK_API StatusCode ovksPowx_64fc_A26(const Complex64f* pSrc, Complex64f value, Complex64f* pDst, int len);

#ifdef __cplusplus
}
#endif

#endif /* OVKVM_H */
