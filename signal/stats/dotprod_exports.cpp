// Dot-product entries. The widened forms pass their 32-bit length on to the
// 64-bit-length form, which makes every check.
#include <algorithm>
#include <type_traits>

#include "ovks.h"
#include "signal/frame/fpctl.h"
#include "signal/stats/dotprod.h"
#include "signal/stats/lanes.h"
#include "signal/frame/element_at.h"

namespace ovk::stats {
namespace {

// Each exported entry picks a kernel at compile time through one of the templates or plain helpers
// here, and hands over its arguments unchanged. A helper first runs checkVec, since the kernels
// make no checks and count on at least one element; a nonzero status goes back to the caller
// before any kernel runs. Float and double forms share one template, and the 16-bit forms add up
// an exact 64-bit integer sum and convert it only at the end. Scaled forms with a 32-bit operand
// add in double instead, so they alone manage the rounding mode.
template <auto kKernel, class S1, class S2, class R>
StatusCode dotTo(const S1* a, const S2* b, int64_t len, R* out) {
  if (const StatusCode st = checkVec(len, a, b, out)) return st;
  // Complex kernels take a fourth argument and write the result themselves; real kernels take
  // three and return it. The test on the call signature picks the branch, so a new kernel of
  // either shape needs no change here.
  if constexpr (std::is_invocable_v<decltype(kKernel), const S1*, const S2*, int64_t, R*>)
    kKernel(a, b, len, out);
  else
    storeAt(out, 0, static_cast<R>(kKernel(a, b, len)));
  return StatusOk;
}

StatusCode dot16s64s(const int16_t* a, const int16_t* b, int len, int64_t* out) {
  if (const StatusCode st = checkVec(len, a, b, out)) return st;
  storeAt(out, 0, DotProd_16s64s(a, b, len));
  return StatusOk;
}

// The exact sum converted with the rounding mode in force.
StatusCode dot16s32f(const int16_t* a, const int16_t* b, int len, float* out) {
  if (const StatusCode st = checkVec(len, a, b, out)) return st;
  // The sum is all integer, so this conversion is the only rounding: 16777217 becomes 16777216
  // under round-to-nearest.
  storeAt(out, 0, static_cast<float>(DotProd_16s64s(a, b, len)));
  return StatusOk;
}

template <class S1>
StatusCode dot16sc(const S1* a, const Complex16s* b, int len, Complex64s* out) {
  if (const StatusCode st = checkVec(len, a, b, out)) return st;
  // A real first operand needs one product per part. The complex branch multiplies without
  // conjugation: (1+2i)(3+4i) adds -5 to the real part and 10 to the imaginary part.
  if constexpr (std::is_same_v<S1, int16_t>)
    DotProd_16s16sc64sc(a, b, len, out);
  else
    DotProd_16sc64sc(a, b, len, out);
  return StatusOk;
}

StatusCode dot16s32sSfs(const int16_t* a, const int16_t* b, int len, int32_t* out, int sf) {
  if (const StatusCode st = checkVec(len, a, b, out)) return st;
  // Scaling is done in integers, so the floating-point rounding mode plays no part. With sf = 1, a
  // sum of 5 (2.5) gives 2 and a sum of 7 (3.5) gives 4; with sf = -2, a sum of 3 gives 12.
  storeAt(out, 0, ownsDotProd_scaleExact(DotProd_16s64s(a, b, len), sf));
  return StatusOk;
}

// Double-accumulating scaled forms: the factor clamped to [-31, 93] becomes an
// exact power-of-two multiplier; round-to-nearest is forced for the kernel and
// the caller's control register restored afterwards.
template <auto kKernel, class S1>
StatusCode dotScaledDouble(const S1* a, const int32_t* b, int len, int32_t* out, int sf) {
  // Checked before the control register is touched, so this early return has nothing to restore.
  if (const StatusCode st = checkVec(len, a, b, out)) return st;
  // Clamping comes before the negation, so even INT_MIN is negated without overflow. A factor of 3
  // gives 0.125. At -31 a sum of 1 already saturates, so a larger upscale would change nothing.
  const double mul = std::ldexp(1.0, -std::clamp(sf, -31, 93));
  const uint32_t saved = ps_get_ssx();
  // Zero rounding bits mean round-to-nearest, in which case both register writes are skipped.
  const bool force = (saved & kMxcsrRounding) != 0;
  if (force) ovk_set_rc_ssx(0);
  // Both the additions and the final rounding inside the kernel depend on the mode, so the whole
  // call must stay between the switch and the restore.
  const int32_t r = kKernel(a, b, len, &mul);
  if (force) ovk_set_cw_ssx(saved);
  storeAt(out, 0, r);
  return StatusOk;
}

}  // namespace
}  // namespace ovk::stats

using namespace ovk;
using stats::dotTo;

extern "C" {

OVK_API StatusCode ovksDotProd_32f(const float* src1, const float* src2, int len, float* dp) { return dotTo<ownsDotProd_32f>(src1, src2, len, dp); }
OVK_API StatusCode ovksDotProd_32f64f(const float* src1, const float* src2, int len, double* dp) { return dotTo<ownsDotProd_32f64f>(src1, src2, len, dp); }
// Same kernel as the int form, so equal lengths give the same result bits.
OVK_API StatusCode ovksDotProd_32f64f_L(const float* src1, const float* src2, int64_t len, double* dp) { return dotTo<ownsDotProd_32f64f>(src1, src2, len, dp); }
OVK_API StatusCode ovksDotProd_64f(const double* src1, const double* src2, int len, double* dp) { return dotTo<ownsDotProd_64f>(src1, src2, len, dp); }
OVK_API StatusCode ovksDotProd_64f_L(const double* src1, const double* src2, int64_t len, double* dp) { return dotTo<ownsDotProd_64f>(src1, src2, len, dp); }
OVK_API StatusCode ovksDotProd_32fc(const Complex32f* src1, const Complex32f* src2, int len, Complex32f* dp) { return dotTo<ownsDotProd_32fc>(src1, src2, len, dp); }
OVK_API StatusCode ovksDotProd_32f32fc(const float* src1, const Complex32f* src2, int len, Complex32f* dp) { return dotTo<ownsDotProd_32f32fc>(src1, src2, len, dp); }
OVK_API StatusCode ovksDotProd_32fc64fc(const Complex32f* src1, const Complex32f* src2, int len, Complex64f* dp) { return dotTo<ownsDotProd_32fc64fc>(src1, src2, len, dp); }
OVK_API StatusCode ovksDotProd_32fc64fc_L(const Complex32f* src1, const Complex32f* src2, int64_t len, Complex64f* dp) { return dotTo<ownsDotProd_32fc64fc>(src1, src2, len, dp); }
OVK_API StatusCode ovksDotProd_32f32fc64fc(const float* src1, const Complex32f* src2, int len, Complex64f* dp) { return dotTo<ownsDotProd_32f32fc64fc>(src1, src2, len, dp); }
OVK_API StatusCode ovksDotProd_32f32fc64fc_L(const float* src1, const Complex32f* src2, int64_t len, Complex64f* dp) { return dotTo<ownsDotProd_32f32fc64fc>(src1, src2, len, dp); }
OVK_API StatusCode ovksDotProd_64fc(const Complex64f* src1, const Complex64f* src2, int len, Complex64f* dp) { return dotTo<ownsDotProd_64fc>(src1, src2, len, dp); }
OVK_API StatusCode ovksDotProd_64fc_L(const Complex64f* src1, const Complex64f* src2, int64_t len, Complex64f* dp) { return dotTo<ownsDotProd_64fc>(src1, src2, len, dp); }
OVK_API StatusCode ovksDotProd_64f64fc(const double* src1, const Complex64f* src2, int len, Complex64f* dp) { return dotTo<ownsDotProd_64f64fc>(src1, src2, len, dp); }
OVK_API StatusCode ovksDotProd_64f64fc_L(const double* src1, const Complex64f* src2, int64_t len, Complex64f* dp) { return dotTo<ownsDotProd_64f64fc>(src1, src2, len, dp); }
OVK_API StatusCode ovksDotProd_16s64s(const int16_t* src1, const int16_t* src2, int len, int64_t* dp) { return stats::dot16s64s(src1, src2, len, dp); }
OVK_API StatusCode ovksDotProd_16s32f(const int16_t* src1, const int16_t* src2, int len, float* dp) { return stats::dot16s32f(src1, src2, len, dp); }
OVK_API StatusCode ovksDotProd_16sc64sc(const Complex16s* src1, const Complex16s* src2, int len, Complex64s* dp) { return stats::dot16sc(src1, src2, len, dp); }
OVK_API StatusCode ovksDotProd_16s16sc64sc(const int16_t* src1, const Complex16s* src2, int len, Complex64s* dp) { return stats::dot16sc(src1, src2, len, dp); }
OVK_API StatusCode ovksDotProd_16s32s_Sfs(const int16_t* src1, const int16_t* src2, int len, int32_t* dp, int scaleFactor) { return stats::dot16s32sSfs(src1, src2, len, dp, scaleFactor); }
// Products stay within 2^46 and are exact in double. Once partial sums pass 2^53 they can round,
// and the grouping then depends on the alignment of src1.
OVK_API StatusCode ovksDotProd_16s32s32s_Sfs(const int16_t* src1, const int32_t* src2, int len, int32_t* dp, int scaleFactor) { return stats::dotScaledDouble<ownsDotProd_16s32s32s_M7>(src1, src2, len, dp, scaleFactor); }
// Products can reach 2^62, so a single one may already round in double.
OVK_API StatusCode ovksDotProd_32s_Sfs(const int32_t* src1, const int32_t* src2, int len, int32_t* dp, int scaleFactor) { return stats::dotScaledDouble<ownsDotProd_32s_M7>(src1, src2, len, dp, scaleFactor); }

}  // extern "C"
