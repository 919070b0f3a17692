// Signal library frame: version record, vector allocation and release.
#include "ovks.h"
#include "signal/frame/malloc.h"
#include "signal/frame/version_record.h"

namespace {
// Hands out the library's version record and allocates and releases typed vectors. Each allocation
// entry fixes an element type and passes its length to mallocVec (int lengths) or mallocVecL
// (int64_t lengths), which turn it into a byte count for the core. A length below 1, or one whose
// byte count does not fit, gives a null pointer without a call to the core.
constexpr VersionRecord kSignalVersion = ovk::makeVersionRecord("ovkSP AVX-10.2 (d1)");
}

using ovk::frame::mallocVec;
using ovk::frame::mallocVecL;

extern "C" {

// The record is a static constant, so the pointer stays valid while the library is loaded and must
// not be passed to ovksFree.
OVK_API const VersionRecord* ovksGetLibVersion(void) { return &kSignalVersion; }

OVK_API uint8_t* ovksMalloc_8u(int len) { return mallocVec<uint8_t>(len); }
OVK_API int8_t* ovksMalloc_8s(int len) { return mallocVec<int8_t>(len); }
OVK_API uint16_t* ovksMalloc_16u(int len) { return mallocVec<uint16_t>(len); }
OVK_API int16_t* ovksMalloc_16s(int len) { return mallocVec<int16_t>(len); }
OVK_API Complex8s* ovksMalloc_8sc(int len) { return mallocVec<Complex8s>(len); }
OVK_API uint32_t* ovksMalloc_32u(int len) { return mallocVec<uint32_t>(len); }
OVK_API int32_t* ovksMalloc_32s(int len) { return mallocVec<int32_t>(len); }
OVK_API float* ovksMalloc_32f(int len) { return mallocVec<float>(len); }
OVK_API Complex16s* ovksMalloc_16sc(int len) { return mallocVec<Complex16s>(len); }
OVK_API int64_t* ovksMalloc_64s(int len) { return mallocVec<int64_t>(len); }
// With 8-byte elements the largest length accepted is 268435455, or 2147483640 bytes; one more
// returns null.
OVK_API double* ovksMalloc_64f(int len) { return mallocVec<double>(len); }
OVK_API Complex32s* ovksMalloc_32sc(int len) { return mallocVec<Complex32s>(len); }
OVK_API Complex32f* ovksMalloc_32fc(int len) { return mallocVec<Complex32f>(len); }
OVK_API Complex64s* ovksMalloc_64sc(int len) { return mallocVec<Complex64s>(len); }
OVK_API Complex64f* ovksMalloc_64fc(int len) { return mallocVec<Complex64f>(len); }

OVK_API uint8_t* ovksMalloc_8u_L(int64_t len) { return mallocVecL<uint8_t>(len); }
OVK_API int8_t* ovksMalloc_8s_L(int64_t len) { return mallocVecL<int8_t>(len); }
OVK_API uint16_t* ovksMalloc_16u_L(int64_t len) { return mallocVecL<uint16_t>(len); }
OVK_API int16_t* ovksMalloc_16s_L(int64_t len) { return mallocVecL<int16_t>(len); }
OVK_API Complex8s* ovksMalloc_8sc_L(int64_t len) { return mallocVecL<Complex8s>(len); }
OVK_API uint32_t* ovksMalloc_32u_L(int64_t len) { return mallocVecL<uint32_t>(len); }
OVK_API int32_t* ovksMalloc_32s_L(int64_t len) { return mallocVecL<int32_t>(len); }
OVK_API float* ovksMalloc_32f_L(int64_t len) { return mallocVecL<float>(len); }
OVK_API Complex16s* ovksMalloc_16sc_L(int64_t len) { return mallocVecL<Complex16s>(len); }
OVK_API int64_t* ovksMalloc_64s_L(int64_t len) { return mallocVecL<int64_t>(len); }
// A length of 2^61 would need 2^64 bytes and is refused here, while 2^60 passes and reaches the
// core as a negative 64-bit count.
OVK_API double* ovksMalloc_64f_L(int64_t len) { return mallocVecL<double>(len); }
OVK_API Complex32s* ovksMalloc_32sc_L(int64_t len) { return mallocVecL<Complex32s>(len); }
OVK_API Complex32f* ovksMalloc_32fc_L(int64_t len) { return mallocVecL<Complex32f>(len); }
OVK_API Complex64s* ovksMalloc_64sc_L(int64_t len) { return mallocVecL<Complex64s>(len); }
OVK_API Complex64f* ovksMalloc_64fc_L(int64_t len) { return mallocVecL<Complex64f>(len); }

// Releases vectors of both families; the pointer goes to the core unchecked, null included.
OVK_API void ovksFree(void* ptr) { ovkFree(ptr); }

}  // extern "C"
