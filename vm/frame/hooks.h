// Error hooks of the math kernels, one per element type. They are told about
// every element whose special path reported a status; their bodies are empty
// and nothing outside the library can replace them.
#ifndef OVK_VM_FRAME_HOOKS_H
#define OVK_VM_FRAME_HOOKS_H

#include "ovktypes.h"

namespace ovk::vm {

void own_ovks_sError(StatusCode status, int index, const float* src1, const float* src2, float* dst1,
                     float* dst2, const char* name);
void own_ovks_dError(StatusCode status, int index, const double* src1, const double* src2, double* dst1,
                     double* dst2, const char* name);
void own_ovks_cError(StatusCode status, int index, const Complex32f* src1, const Complex32f* src2,
                     Complex32f* dst1, Complex32f* dst2, const char* name);
void own_ovks_zError(StatusCode status, int index, const Complex64f* src1, const Complex64f* src2,
                     Complex64f* dst1, Complex64f* dst2, const char* name);

template <class T>
struct HookOf;
template <>
struct HookOf<float> {
  static constexpr auto fn = own_ovks_sError;
};
template <>
struct HookOf<double> {
  static constexpr auto fn = own_ovks_dError;
};
template <>
struct HookOf<Complex32f> {
  static constexpr auto fn = own_ovks_cError;
};
template <>
struct HookOf<Complex64f> {
  static constexpr auto fn = own_ovks_zError;
};

// The name object a kernel hands to its hook: an empty string of its own.
template <class Kernel>
inline constexpr char kThisFuncName[1] = {'\0'};

}  // namespace ovk::vm

#endif  // OVK_VM_FRAME_HOOKS_H
