// Exported minimum and maximum of every channel with its first position.
#include "image/stats/indx.h"
#include "ovki.h"

using namespace ovk::image::stats;
using ovk::image::stats::indx::indxOf;

extern "C" {

// Gives C callers one entry point for each pairing of four element types, four channel layouts and
// two searches, 32 in all, over the single template indxOf. Each body fixes three template
// arguments: the element type, the layout constant and a flag that is false for a minimum and true
// for a maximum. It then passes its arguments on in the order received and returns the status
// unchanged. Nothing is checked or stored at this level, so the handling of null pointers, steps
// and sizes is decided in indxOf, and a change there reaches all the entry points at once.
OVK_API StatusCode ovkiMinIndx_8u_C1R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, uint8_t* pMin, int* pIndexX, int* pIndexY) { return indxOf<uint8_t, kC1, false>(pSrc, srcStep, roiSize, pMin, pIndexX, pIndexY); }
// Minimum and maximum are separate calls into separate instantiations, so a caller wanting both
// makes two calls. Each call needs its own pIndexX and pIndexY targets if both positions are to be
// kept, because the second call reports through whatever pointers it is given.
OVK_API StatusCode ovkiMaxIndx_8u_C1R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, uint8_t* pMax, int* pIndexX, int* pIndexY) { return indxOf<uint8_t, kC1, true>(pSrc, srcStep, roiSize, pMax, pIndexX, pIndexY); }
// The signature is the same as for C1, so the compiler cannot notice a layout constant that
// disagrees with the suffix in the name. When copying a line, change the name and the constant
// together.
OVK_API StatusCode ovkiMinIndx_8u_C3R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, uint8_t* pMin, int* pIndexX, int* pIndexY) { return indxOf<uint8_t, kC3, false>(pSrc, srcStep, roiSize, pMin, pIndexX, pIndexY); }
OVK_API StatusCode ovkiMaxIndx_8u_C3R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, uint8_t* pMax, int* pIndexX, int* pIndexY) { return indxOf<uint8_t, kC3, true>(pSrc, srcStep, roiSize, pMax, pIndexX, pIndexY); }
OVK_API StatusCode ovkiMinIndx_8u_C4R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, uint8_t* pMin, int* pIndexX, int* pIndexY) { return indxOf<uint8_t, kC4, false>(pSrc, srcStep, roiSize, pMin, pIndexX, pIndexY); }
OVK_API StatusCode ovkiMaxIndx_8u_C4R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, uint8_t* pMax, int* pIndexX, int* pIndexY) { return indxOf<uint8_t, kC4, true>(pSrc, srcStep, roiSize, pMax, pIndexX, pIndexY); }
// C4 and AC4 also share one signature, and kAC4 as the template argument is all that separates
// this call from the C4 one. The choice is made at compile time by the name the caller uses, not
// by a run-time argument.
OVK_API StatusCode ovkiMinIndx_8u_AC4R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, uint8_t* pMin, int* pIndexX, int* pIndexY) { return indxOf<uint8_t, kAC4, false>(pSrc, srcStep, roiSize, pMin, pIndexX, pIndexY); }
OVK_API StatusCode ovkiMaxIndx_8u_AC4R(const uint8_t* pSrc, int srcStep, ImageSize roiSize, uint8_t* pMax, int* pIndexX, int* pIndexY) { return indxOf<uint8_t, kAC4, true>(pSrc, srcStep, roiSize, pMax, pIndexX, pIndexY); }
// Functions with C linkage cannot be overloaded on parameter types, so the element type has to be
// part of the name. Because T is given explicitly, a source or result pointer of another element
// type is rejected by the compiler, unlike a wrong layout or flag.
OVK_API StatusCode ovkiMinIndx_16u_C1R(const uint16_t* pSrc, int srcStep, ImageSize roiSize, uint16_t* pMin, int* pIndexX, int* pIndexY) { return indxOf<uint16_t, kC1, false>(pSrc, srcStep, roiSize, pMin, pIndexX, pIndexY); }
OVK_API StatusCode ovkiMaxIndx_16u_C1R(const uint16_t* pSrc, int srcStep, ImageSize roiSize, uint16_t* pMax, int* pIndexX, int* pIndexY) { return indxOf<uint16_t, kC1, true>(pSrc, srcStep, roiSize, pMax, pIndexX, pIndexY); }
OVK_API StatusCode ovkiMinIndx_16u_C3R(const uint16_t* pSrc, int srcStep, ImageSize roiSize, uint16_t* pMin, int* pIndexX, int* pIndexY) { return indxOf<uint16_t, kC3, false>(pSrc, srcStep, roiSize, pMin, pIndexX, pIndexY); }
OVK_API StatusCode ovkiMaxIndx_16u_C3R(const uint16_t* pSrc, int srcStep, ImageSize roiSize, uint16_t* pMax, int* pIndexX, int* pIndexY) { return indxOf<uint16_t, kC3, true>(pSrc, srcStep, roiSize, pMax, pIndexX, pIndexY); }
OVK_API StatusCode ovkiMinIndx_16u_C4R(const uint16_t* pSrc, int srcStep, ImageSize roiSize, uint16_t* pMin, int* pIndexX, int* pIndexY) { return indxOf<uint16_t, kC4, false>(pSrc, srcStep, roiSize, pMin, pIndexX, pIndexY); }
OVK_API StatusCode ovkiMaxIndx_16u_C4R(const uint16_t* pSrc, int srcStep, ImageSize roiSize, uint16_t* pMax, int* pIndexX, int* pIndexY) { return indxOf<uint16_t, kC4, true>(pSrc, srcStep, roiSize, pMax, pIndexX, pIndexY); }
OVK_API StatusCode ovkiMinIndx_16u_AC4R(const uint16_t* pSrc, int srcStep, ImageSize roiSize, uint16_t* pMin, int* pIndexX, int* pIndexY) { return indxOf<uint16_t, kAC4, false>(pSrc, srcStep, roiSize, pMin, pIndexX, pIndexY); }
OVK_API StatusCode ovkiMaxIndx_16u_AC4R(const uint16_t* pSrc, int srcStep, ImageSize roiSize, uint16_t* pMax, int* pIndexX, int* pIndexY) { return indxOf<uint16_t, kAC4, true>(pSrc, srcStep, roiSize, pMax, pIndexX, pIndexY); }
// Signedness changes what the same bits mean: 0xFFFF is 65535 as uint16_t but -1 as int16_t.
// Signed data sent through a 16u entry point would therefore have its negative values read as
// large positive ones.
OVK_API StatusCode ovkiMinIndx_16s_C1R(const int16_t* pSrc, int srcStep, ImageSize roiSize, int16_t* pMin, int* pIndexX, int* pIndexY) { return indxOf<int16_t, kC1, false>(pSrc, srcStep, roiSize, pMin, pIndexX, pIndexY); }
OVK_API StatusCode ovkiMaxIndx_16s_C1R(const int16_t* pSrc, int srcStep, ImageSize roiSize, int16_t* pMax, int* pIndexX, int* pIndexY) { return indxOf<int16_t, kC1, true>(pSrc, srcStep, roiSize, pMax, pIndexX, pIndexY); }
OVK_API StatusCode ovkiMinIndx_16s_C3R(const int16_t* pSrc, int srcStep, ImageSize roiSize, int16_t* pMin, int* pIndexX, int* pIndexY) { return indxOf<int16_t, kC3, false>(pSrc, srcStep, roiSize, pMin, pIndexX, pIndexY); }
OVK_API StatusCode ovkiMaxIndx_16s_C3R(const int16_t* pSrc, int srcStep, ImageSize roiSize, int16_t* pMax, int* pIndexX, int* pIndexY) { return indxOf<int16_t, kC3, true>(pSrc, srcStep, roiSize, pMax, pIndexX, pIndexY); }
OVK_API StatusCode ovkiMinIndx_16s_C4R(const int16_t* pSrc, int srcStep, ImageSize roiSize, int16_t* pMin, int* pIndexX, int* pIndexY) { return indxOf<int16_t, kC4, false>(pSrc, srcStep, roiSize, pMin, pIndexX, pIndexY); }
OVK_API StatusCode ovkiMaxIndx_16s_C4R(const int16_t* pSrc, int srcStep, ImageSize roiSize, int16_t* pMax, int* pIndexX, int* pIndexY) { return indxOf<int16_t, kC4, true>(pSrc, srcStep, roiSize, pMax, pIndexX, pIndexY); }
OVK_API StatusCode ovkiMinIndx_16s_AC4R(const int16_t* pSrc, int srcStep, ImageSize roiSize, int16_t* pMin, int* pIndexX, int* pIndexY) { return indxOf<int16_t, kAC4, false>(pSrc, srcStep, roiSize, pMin, pIndexX, pIndexY); }
OVK_API StatusCode ovkiMaxIndx_16s_AC4R(const int16_t* pSrc, int srcStep, ImageSize roiSize, int16_t* pMax, int* pIndexX, int* pIndexY) { return indxOf<int16_t, kAC4, true>(pSrc, srcStep, roiSize, pMax, pIndexX, pIndexY); }
// The result pointer has the element type of the source, so an extremum such as 0.25 can be handed
// back without rounding or a scale factor. The positions stay int for this type too.
OVK_API StatusCode ovkiMinIndx_32f_C1R(const float* pSrc, int srcStep, ImageSize roiSize, float* pMin, int* pIndexX, int* pIndexY) { return indxOf<float, kC1, false>(pSrc, srcStep, roiSize, pMin, pIndexX, pIndexY); }
OVK_API StatusCode ovkiMaxIndx_32f_C1R(const float* pSrc, int srcStep, ImageSize roiSize, float* pMax, int* pIndexX, int* pIndexY) { return indxOf<float, kC1, true>(pSrc, srcStep, roiSize, pMax, pIndexX, pIndexY); }
OVK_API StatusCode ovkiMinIndx_32f_C3R(const float* pSrc, int srcStep, ImageSize roiSize, float* pMin, int* pIndexX, int* pIndexY) { return indxOf<float, kC3, false>(pSrc, srcStep, roiSize, pMin, pIndexX, pIndexY); }
OVK_API StatusCode ovkiMaxIndx_32f_C3R(const float* pSrc, int srcStep, ImageSize roiSize, float* pMax, int* pIndexX, int* pIndexY) { return indxOf<float, kC3, true>(pSrc, srcStep, roiSize, pMax, pIndexX, pIndexY); }
OVK_API StatusCode ovkiMinIndx_32f_C4R(const float* pSrc, int srcStep, ImageSize roiSize, float* pMin, int* pIndexX, int* pIndexY) { return indxOf<float, kC4, false>(pSrc, srcStep, roiSize, pMin, pIndexX, pIndexY); }
OVK_API StatusCode ovkiMaxIndx_32f_C4R(const float* pSrc, int srcStep, ImageSize roiSize, float* pMax, int* pIndexX, int* pIndexY) { return indxOf<float, kC4, true>(pSrc, srcStep, roiSize, pMax, pIndexX, pIndexY); }
OVK_API StatusCode ovkiMinIndx_32f_AC4R(const float* pSrc, int srcStep, ImageSize roiSize, float* pMin, int* pIndexX, int* pIndexY) { return indxOf<float, kAC4, false>(pSrc, srcStep, roiSize, pMin, pIndexX, pIndexY); }
// The set is regular: a further element type takes eight lines, a minimum and a maximum for each
// of the four layouts, and a further layout also takes eight, a pair for each of the four types.
OVK_API StatusCode ovkiMaxIndx_32f_AC4R(const float* pSrc, int srcStep, ImageSize roiSize, float* pMax, int* pIndexX, int* pIndexY) { return indxOf<float, kAC4, true>(pSrc, srcStep, roiSize, pMax, pIndexX, pIndexY); }
}  // extern "C"
