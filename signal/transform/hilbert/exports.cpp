// Exported Hilbert transform entries.
#include "signal/transform/hilbert/hilbert.h"

using namespace ovk::hilbert;

extern "C" {

// Each C entry forwards to the template for its element type and returns its status unchanged.
// Callers size the memory here, fill it with the Init entry of the same precision, then transform.
OVK_API StatusCode ovksHilbertGetSize_32f32fc(int len, AlgorithmHint hint, int* pSpecSize, int* pBufferSize) { return hilbertGetSize<float>(len, hint, pSpecSize, pBufferSize); }
OVK_API StatusCode ovksHilbertGetSize_64f64fc(int len, AlgorithmHint hint, int* pSpecSize, int* pBufferSize) { return hilbertGetSize<double>(len, hint, pSpecSize, pBufferSize); }
// Takes the len and hint given to the size query. The filled spec must stay in place, since it
// stores addresses inside its own memory.
OVK_API StatusCode ovksHilbertInit_32f32fc(int len, AlgorithmHint hint, HilbertSpec* pSpec, uint8_t* pBuffer) { return hilbertInit<float>(len, hint, pSpec, pBuffer); }
OVK_API StatusCode ovksHilbertInit_64f64fc(int len, AlgorithmHint hint, HilbertSpec* pSpec, uint8_t* pBuffer) { return hilbertInit<double>(len, hint, pSpec, pBuffer); }
OVK_API StatusCode ovksHilbert_32f32fc(const float* pSrc, Complex32f* pDst, const HilbertSpec* pSpec, uint8_t* pBuffer) { return hilbert<float, Complex32f>(pSrc, pDst, pSpec, pBuffer); }
OVK_API StatusCode ovksHilbert_64f64fc(const double* pSrc, Complex64f* pDst, const HilbertSpec* pSpec, uint8_t* pBuffer) { return hilbert<double, Complex64f>(pSrc, pDst, pSpec, pBuffer); }

}  // extern "C"
