// Exported Goertzel entries.
#include "ovks.h"
#include "signal/goertzel/goertzel.h"

using namespace ovk::goertz;

extern "C" {

// Binds each exported name to one instantiation of goertz, which does all the checking and returns
// the status. The name fixes the sample type, the result type and the method, so the int and
// int64_t entries for single-precision data run different methods and may differ in the low bits.
// Float frequencies are widened to double on the way in. The trailing 0 is a scale factor, which
// only the Complex16s results use.
OVK_API StatusCode ovksGoertz_32f(const float* pSrc, int len, Complex32f* pVal, float freq) { return goertz<float, Complex32f, Method::FourAcc>(pSrc, len, pVal, freq, 0); }
OVK_API StatusCode ovksGoertz_32f_L(const float* pSrc, int64_t len, Complex32f* pVal, float freq) { return goertz<float, Complex32f, Method::Horner>(pSrc, len, pVal, freq, 0); }
OVK_API StatusCode ovksGoertz_32fc(const Complex32f* pSrc, int len, Complex32f* pVal, float freq) { return goertz<Complex32f, Complex32f, Method::FourAcc>(pSrc, len, pVal, freq, 0); }
OVK_API StatusCode ovksGoertz_32fc_L(const Complex32f* pSrc, int64_t len, Complex32f* pVal, float freq) { return goertz<Complex32f, Complex32f, Method::Horner>(pSrc, len, pVal, freq, 0); }
OVK_API StatusCode ovksGoertz_64f(const double* pSrc, int len, Complex64f* pVal, double freq) { return goertz<double, Complex64f, Method::Recurrence>(pSrc, len, pVal, freq, 0); }
OVK_API StatusCode ovksGoertz_64f_L(const double* pSrc, int64_t len, Complex64f* pVal, double freq) { return goertz<double, Complex64f, Method::Horner>(pSrc, len, pVal, freq, 0); }
OVK_API StatusCode ovksGoertz_64fc(const Complex64f* pSrc, int len, Complex64f* pVal, double freq) { return goertz<Complex64f, Complex64f, Method::Recurrence>(pSrc, len, pVal, freq, 0); }
// Runs the same instantiation as ovksGoertz_64fc, so equal inputs take the same path in both,
// unlike the other int64_t entries here.
OVK_API StatusCode ovksGoertz_64fc_L(const Complex64f* pSrc, int64_t len, Complex64f* pVal, double freq) { return goertz<Complex64f, Complex64f, Method::Recurrence>(pSrc, len, pVal, freq, 0); }
OVK_API StatusCode ovksGoertz_16s_Sfs(const int16_t* pSrc, int len, Complex16s* pVal, float freq, int scaleFactor) { return goertz<int16_t, Complex16s, Method::FourAcc>(pSrc, len, pVal, freq, scaleFactor); }
OVK_API StatusCode ovksGoertz_16sc_Sfs(const Complex16s* pSrc, int len, Complex16s* pVal, float freq, int scaleFactor) { return goertz<Complex16s, Complex16s, Method::FourAcc>(pSrc, len, pVal, freq, scaleFactor); }

}  // extern "C"
