// Norms, difference norms and relative norms: integer results exact against
// plain 64-bit references and cv::norm per channel, 32f against long double
// within the single-precision bound and the accurate path within 1e-12, the
// fixed-lane special values, the zero-reference rule and every error.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include <opencv2/core.hpp>

#include "common/guarded.h"
#include "common/random.h"
#include "image/region.h"
#include "ovki.h"

namespace {

using ovktest::Guarded;

// One call shape for every entry point under test: first image with its byte step, second image
// with its byte step, size, result array, hint. The lambdas below capture nothing, so they convert
// to this plain pointer type, and each adapter drops the arguments its function does not take.
// That lets one loop drive plain norms, difference norms and relative norms alike.
template <class T>
using Fn = StatusCode (*)(const T*, int, const T*, int, ImageSize, double*, AlgorithmHint);
// The first index must agree with the kind numbers 0, 1, 2 that quantity() and cvChannelNorm()
// switch on, and the second with the order of kChannels. Swapping rows or columns in a table would
// compare a function with the reference for another norm or layout.
template <class T>
using Fam = std::array<std::array<Fn<T>, 3>, 3>;  // [Inf, L1, L2][C1, C3, C4]

// A plain norm reads one image, so these adapters leave the second image and step unnamed and
// callers may pass nullptr and 0 there. The hint is dropped too, since the integer functions are
// called without one.
const Fam<uint8_t> kNorm_8u = {{
    {{[](const uint8_t* a, int as, const uint8_t*, int, ImageSize r, double* v, AlgorithmHint) { return ovkiNorm_Inf_8u_C1R(a, as, r, v); },
      [](const uint8_t* a, int as, const uint8_t*, int, ImageSize r, double* v, AlgorithmHint) { return ovkiNorm_Inf_8u_C3R(a, as, r, v); },
      [](const uint8_t* a, int as, const uint8_t*, int, ImageSize r, double* v, AlgorithmHint) { return ovkiNorm_Inf_8u_C4R(a, as, r, v); }}},
    {{[](const uint8_t* a, int as, const uint8_t*, int, ImageSize r, double* v, AlgorithmHint) { return ovkiNorm_L1_8u_C1R(a, as, r, v); },
      [](const uint8_t* a, int as, const uint8_t*, int, ImageSize r, double* v, AlgorithmHint) { return ovkiNorm_L1_8u_C3R(a, as, r, v); },
      [](const uint8_t* a, int as, const uint8_t*, int, ImageSize r, double* v, AlgorithmHint) { return ovkiNorm_L1_8u_C4R(a, as, r, v); }}},
    {{[](const uint8_t* a, int as, const uint8_t*, int, ImageSize r, double* v, AlgorithmHint) { return ovkiNorm_L2_8u_C1R(a, as, r, v); },
      [](const uint8_t* a, int as, const uint8_t*, int, ImageSize r, double* v, AlgorithmHint) { return ovkiNorm_L2_8u_C3R(a, as, r, v); },
      [](const uint8_t* a, int as, const uint8_t*, int, ImageSize r, double* v, AlgorithmHint) { return ovkiNorm_L2_8u_C4R(a, as, r, v); }}}
}};
// Both images are forwarded here, each followed by its own step. The difference is first minus
// second, though the sign does not matter to the result because magnitudes or squares are taken.
const Fam<uint8_t> kNormDiff_8u = {{
    {{[](const uint8_t* a, int as, const uint8_t* b, int bs, ImageSize r, double* v, AlgorithmHint) { return ovkiNormDiff_Inf_8u_C1R(a, as, b, bs, r, v); },
      [](const uint8_t* a, int as, const uint8_t* b, int bs, ImageSize r, double* v, AlgorithmHint) { return ovkiNormDiff_Inf_8u_C3R(a, as, b, bs, r, v); },
      [](const uint8_t* a, int as, const uint8_t* b, int bs, ImageSize r, double* v, AlgorithmHint) { return ovkiNormDiff_Inf_8u_C4R(a, as, b, bs, r, v); }}},
    {{[](const uint8_t* a, int as, const uint8_t* b, int bs, ImageSize r, double* v, AlgorithmHint) { return ovkiNormDiff_L1_8u_C1R(a, as, b, bs, r, v); },
      [](const uint8_t* a, int as, const uint8_t* b, int bs, ImageSize r, double* v, AlgorithmHint) { return ovkiNormDiff_L1_8u_C3R(a, as, b, bs, r, v); },
      [](const uint8_t* a, int as, const uint8_t* b, int bs, ImageSize r, double* v, AlgorithmHint) { return ovkiNormDiff_L1_8u_C4R(a, as, b, bs, r, v); }}},
    {{[](const uint8_t* a, int as, const uint8_t* b, int bs, ImageSize r, double* v, AlgorithmHint) { return ovkiNormDiff_L2_8u_C1R(a, as, b, bs, r, v); },
      [](const uint8_t* a, int as, const uint8_t* b, int bs, ImageSize r, double* v, AlgorithmHint) { return ovkiNormDiff_L2_8u_C3R(a, as, b, bs, r, v); },
      [](const uint8_t* a, int as, const uint8_t* b, int bs, ImageSize r, double* v, AlgorithmHint) { return ovkiNormDiff_L2_8u_C4R(a, as, b, bs, r, v); }}}
}};
// Argument order matters in this family: the second image is the reference whose norm divides the
// norm of the difference, so swapping a and b would change the expected value.
const Fam<uint8_t> kNormRel_8u = {{
    {{[](const uint8_t* a, int as, const uint8_t* b, int bs, ImageSize r, double* v, AlgorithmHint) { return ovkiNormRel_Inf_8u_C1R(a, as, b, bs, r, v); },
      [](const uint8_t* a, int as, const uint8_t* b, int bs, ImageSize r, double* v, AlgorithmHint) { return ovkiNormRel_Inf_8u_C3R(a, as, b, bs, r, v); },
      [](const uint8_t* a, int as, const uint8_t* b, int bs, ImageSize r, double* v, AlgorithmHint) { return ovkiNormRel_Inf_8u_C4R(a, as, b, bs, r, v); }}},
    {{[](const uint8_t* a, int as, const uint8_t* b, int bs, ImageSize r, double* v, AlgorithmHint) { return ovkiNormRel_L1_8u_C1R(a, as, b, bs, r, v); },
      [](const uint8_t* a, int as, const uint8_t* b, int bs, ImageSize r, double* v, AlgorithmHint) { return ovkiNormRel_L1_8u_C3R(a, as, b, bs, r, v); },
      [](const uint8_t* a, int as, const uint8_t* b, int bs, ImageSize r, double* v, AlgorithmHint) { return ovkiNormRel_L1_8u_C4R(a, as, b, bs, r, v); }}},
    {{[](const uint8_t* a, int as, const uint8_t* b, int bs, ImageSize r, double* v, AlgorithmHint) { return ovkiNormRel_L2_8u_C1R(a, as, b, bs, r, v); },
      [](const uint8_t* a, int as, const uint8_t* b, int bs, ImageSize r, double* v, AlgorithmHint) { return ovkiNormRel_L2_8u_C3R(a, as, b, bs, r, v); },
      [](const uint8_t* a, int as, const uint8_t* b, int bs, ImageSize r, double* v, AlgorithmHint) { return ovkiNormRel_L2_8u_C4R(a, as, b, bs, r, v); }}}
}};
// The 16-bit unsigned tables follow the same [kind][layout] order as the 8-bit ones. Their
// functions check step and size in a different order, which checkErrors() is told through its
// stepFirst argument.
const Fam<uint16_t> kNorm_16u = {{
    {{[](const uint16_t* a, int as, const uint16_t*, int, ImageSize r, double* v, AlgorithmHint) { return ovkiNorm_Inf_16u_C1R(a, as, r, v); },
      [](const uint16_t* a, int as, const uint16_t*, int, ImageSize r, double* v, AlgorithmHint) { return ovkiNorm_Inf_16u_C3R(a, as, r, v); },
      [](const uint16_t* a, int as, const uint16_t*, int, ImageSize r, double* v, AlgorithmHint) { return ovkiNorm_Inf_16u_C4R(a, as, r, v); }}},
    {{[](const uint16_t* a, int as, const uint16_t*, int, ImageSize r, double* v, AlgorithmHint) { return ovkiNorm_L1_16u_C1R(a, as, r, v); },
      [](const uint16_t* a, int as, const uint16_t*, int, ImageSize r, double* v, AlgorithmHint) { return ovkiNorm_L1_16u_C3R(a, as, r, v); },
      [](const uint16_t* a, int as, const uint16_t*, int, ImageSize r, double* v, AlgorithmHint) { return ovkiNorm_L1_16u_C4R(a, as, r, v); }}},
    {{[](const uint16_t* a, int as, const uint16_t*, int, ImageSize r, double* v, AlgorithmHint) { return ovkiNorm_L2_16u_C1R(a, as, r, v); },
      [](const uint16_t* a, int as, const uint16_t*, int, ImageSize r, double* v, AlgorithmHint) { return ovkiNorm_L2_16u_C3R(a, as, r, v); },
      [](const uint16_t* a, int as, const uint16_t*, int, ImageSize r, double* v, AlgorithmHint) { return ovkiNorm_L2_16u_C4R(a, as, r, v); }}}
}};
const Fam<uint16_t> kNormDiff_16u = {{
    {{[](const uint16_t* a, int as, const uint16_t* b, int bs, ImageSize r, double* v, AlgorithmHint) { return ovkiNormDiff_Inf_16u_C1R(a, as, b, bs, r, v); },
      [](const uint16_t* a, int as, const uint16_t* b, int bs, ImageSize r, double* v, AlgorithmHint) { return ovkiNormDiff_Inf_16u_C3R(a, as, b, bs, r, v); },
      [](const uint16_t* a, int as, const uint16_t* b, int bs, ImageSize r, double* v, AlgorithmHint) { return ovkiNormDiff_Inf_16u_C4R(a, as, b, bs, r, v); }}},
    {{[](const uint16_t* a, int as, const uint16_t* b, int bs, ImageSize r, double* v, AlgorithmHint) { return ovkiNormDiff_L1_16u_C1R(a, as, b, bs, r, v); },
      [](const uint16_t* a, int as, const uint16_t* b, int bs, ImageSize r, double* v, AlgorithmHint) { return ovkiNormDiff_L1_16u_C3R(a, as, b, bs, r, v); },
      [](const uint16_t* a, int as, const uint16_t* b, int bs, ImageSize r, double* v, AlgorithmHint) { return ovkiNormDiff_L1_16u_C4R(a, as, b, bs, r, v); }}},
    {{[](const uint16_t* a, int as, const uint16_t* b, int bs, ImageSize r, double* v, AlgorithmHint) { return ovkiNormDiff_L2_16u_C1R(a, as, b, bs, r, v); },
      [](const uint16_t* a, int as, const uint16_t* b, int bs, ImageSize r, double* v, AlgorithmHint) { return ovkiNormDiff_L2_16u_C3R(a, as, b, bs, r, v); },
      [](const uint16_t* a, int as, const uint16_t* b, int bs, ImageSize r, double* v, AlgorithmHint) { return ovkiNormDiff_L2_16u_C4R(a, as, b, bs, r, v); }}}
}};
const Fam<uint16_t> kNormRel_16u = {{
    {{[](const uint16_t* a, int as, const uint16_t* b, int bs, ImageSize r, double* v, AlgorithmHint) { return ovkiNormRel_Inf_16u_C1R(a, as, b, bs, r, v); },
      [](const uint16_t* a, int as, const uint16_t* b, int bs, ImageSize r, double* v, AlgorithmHint) { return ovkiNormRel_Inf_16u_C3R(a, as, b, bs, r, v); },
      [](const uint16_t* a, int as, const uint16_t* b, int bs, ImageSize r, double* v, AlgorithmHint) { return ovkiNormRel_Inf_16u_C4R(a, as, b, bs, r, v); }}},
    {{[](const uint16_t* a, int as, const uint16_t* b, int bs, ImageSize r, double* v, AlgorithmHint) { return ovkiNormRel_L1_16u_C1R(a, as, b, bs, r, v); },
      [](const uint16_t* a, int as, const uint16_t* b, int bs, ImageSize r, double* v, AlgorithmHint) { return ovkiNormRel_L1_16u_C3R(a, as, b, bs, r, v); },
      [](const uint16_t* a, int as, const uint16_t* b, int bs, ImageSize r, double* v, AlgorithmHint) { return ovkiNormRel_L1_16u_C4R(a, as, b, bs, r, v); }}},
    {{[](const uint16_t* a, int as, const uint16_t* b, int bs, ImageSize r, double* v, AlgorithmHint) { return ovkiNormRel_L2_16u_C1R(a, as, b, bs, r, v); },
      [](const uint16_t* a, int as, const uint16_t* b, int bs, ImageSize r, double* v, AlgorithmHint) { return ovkiNormRel_L2_16u_C3R(a, as, b, bs, r, v); },
      [](const uint16_t* a, int as, const uint16_t* b, int bs, ImageSize r, double* v, AlgorithmHint) { return ovkiNormRel_L2_16u_C4R(a, as, b, bs, r, v); }}}
}};
// Signed data adds one case to watch: the magnitude of -32768 is 32768, which does not fit in
// int16_t. IntegerExtremes calls this table with exactly that value.
const Fam<int16_t> kNorm_16s = {{
    {{[](const int16_t* a, int as, const int16_t*, int, ImageSize r, double* v, AlgorithmHint) { return ovkiNorm_Inf_16s_C1R(a, as, r, v); },
      [](const int16_t* a, int as, const int16_t*, int, ImageSize r, double* v, AlgorithmHint) { return ovkiNorm_Inf_16s_C3R(a, as, r, v); },
      [](const int16_t* a, int as, const int16_t*, int, ImageSize r, double* v, AlgorithmHint) { return ovkiNorm_Inf_16s_C4R(a, as, r, v); }}},
    {{[](const int16_t* a, int as, const int16_t*, int, ImageSize r, double* v, AlgorithmHint) { return ovkiNorm_L1_16s_C1R(a, as, r, v); },
      [](const int16_t* a, int as, const int16_t*, int, ImageSize r, double* v, AlgorithmHint) { return ovkiNorm_L1_16s_C3R(a, as, r, v); },
      [](const int16_t* a, int as, const int16_t*, int, ImageSize r, double* v, AlgorithmHint) { return ovkiNorm_L1_16s_C4R(a, as, r, v); }}},
    {{[](const int16_t* a, int as, const int16_t*, int, ImageSize r, double* v, AlgorithmHint) { return ovkiNorm_L2_16s_C1R(a, as, r, v); },
      [](const int16_t* a, int as, const int16_t*, int, ImageSize r, double* v, AlgorithmHint) { return ovkiNorm_L2_16s_C3R(a, as, r, v); },
      [](const int16_t* a, int as, const int16_t*, int, ImageSize r, double* v, AlgorithmHint) { return ovkiNorm_L2_16s_C4R(a, as, r, v); }}}
}};
// A signed 16-bit difference can span 65535, twice what int16_t can hold, so a result that
// saturated or wrapped at 16 bits would show up through these entries.
const Fam<int16_t> kNormDiff_16s = {{
    {{[](const int16_t* a, int as, const int16_t* b, int bs, ImageSize r, double* v, AlgorithmHint) { return ovkiNormDiff_Inf_16s_C1R(a, as, b, bs, r, v); },
      [](const int16_t* a, int as, const int16_t* b, int bs, ImageSize r, double* v, AlgorithmHint) { return ovkiNormDiff_Inf_16s_C3R(a, as, b, bs, r, v); },
      [](const int16_t* a, int as, const int16_t* b, int bs, ImageSize r, double* v, AlgorithmHint) { return ovkiNormDiff_Inf_16s_C4R(a, as, b, bs, r, v); }}},
    {{[](const int16_t* a, int as, const int16_t* b, int bs, ImageSize r, double* v, AlgorithmHint) { return ovkiNormDiff_L1_16s_C1R(a, as, b, bs, r, v); },
      [](const int16_t* a, int as, const int16_t* b, int bs, ImageSize r, double* v, AlgorithmHint) { return ovkiNormDiff_L1_16s_C3R(a, as, b, bs, r, v); },
      [](const int16_t* a, int as, const int16_t* b, int bs, ImageSize r, double* v, AlgorithmHint) { return ovkiNormDiff_L1_16s_C4R(a, as, b, bs, r, v); }}},
    {{[](const int16_t* a, int as, const int16_t* b, int bs, ImageSize r, double* v, AlgorithmHint) { return ovkiNormDiff_L2_16s_C1R(a, as, b, bs, r, v); },
      [](const int16_t* a, int as, const int16_t* b, int bs, ImageSize r, double* v, AlgorithmHint) { return ovkiNormDiff_L2_16s_C3R(a, as, b, bs, r, v); },
      [](const int16_t* a, int as, const int16_t* b, int bs, ImageSize r, double* v, AlgorithmHint) { return ovkiNormDiff_L2_16s_C4R(a, as, b, bs, r, v); }}}
}};
const Fam<int16_t> kNormRel_16s = {{
    {{[](const int16_t* a, int as, const int16_t* b, int bs, ImageSize r, double* v, AlgorithmHint) { return ovkiNormRel_Inf_16s_C1R(a, as, b, bs, r, v); },
      [](const int16_t* a, int as, const int16_t* b, int bs, ImageSize r, double* v, AlgorithmHint) { return ovkiNormRel_Inf_16s_C3R(a, as, b, bs, r, v); },
      [](const int16_t* a, int as, const int16_t* b, int bs, ImageSize r, double* v, AlgorithmHint) { return ovkiNormRel_Inf_16s_C4R(a, as, b, bs, r, v); }}},
    {{[](const int16_t* a, int as, const int16_t* b, int bs, ImageSize r, double* v, AlgorithmHint) { return ovkiNormRel_L1_16s_C1R(a, as, b, bs, r, v); },
      [](const int16_t* a, int as, const int16_t* b, int bs, ImageSize r, double* v, AlgorithmHint) { return ovkiNormRel_L1_16s_C3R(a, as, b, bs, r, v); },
      [](const int16_t* a, int as, const int16_t* b, int bs, ImageSize r, double* v, AlgorithmHint) { return ovkiNormRel_L1_16s_C4R(a, as, b, bs, r, v); }}},
    {{[](const int16_t* a, int as, const int16_t* b, int bs, ImageSize r, double* v, AlgorithmHint) { return ovkiNormRel_L2_16s_C1R(a, as, b, bs, r, v); },
      [](const int16_t* a, int as, const int16_t* b, int bs, ImageSize r, double* v, AlgorithmHint) { return ovkiNormRel_L2_16s_C3R(a, as, b, bs, r, v); },
      [](const int16_t* a, int as, const int16_t* b, int bs, ImageSize r, double* v, AlgorithmHint) { return ovkiNormRel_L2_16s_C4R(a, as, b, bs, r, v); }}}
}};
// The first row ignores the hint because the infinity functions are called without one; the L1 and
// L2 rows pass it on. A loop over hints therefore repeats the same infinity call, but can reach
// different paths in the other two rows.
const Fam<float> kNorm_32f = {{
    {{[](const float* a, int as, const float*, int, ImageSize r, double* v, AlgorithmHint) { return ovkiNorm_Inf_32f_C1R(a, as, r, v); },
      [](const float* a, int as, const float*, int, ImageSize r, double* v, AlgorithmHint) { return ovkiNorm_Inf_32f_C3R(a, as, r, v); },
      [](const float* a, int as, const float*, int, ImageSize r, double* v, AlgorithmHint) { return ovkiNorm_Inf_32f_C4R(a, as, r, v); }}},
    {{[](const float* a, int as, const float*, int, ImageSize r, double* v, AlgorithmHint hint) { return ovkiNorm_L1_32f_C1R(a, as, r, v, hint); },
      [](const float* a, int as, const float*, int, ImageSize r, double* v, AlgorithmHint hint) { return ovkiNorm_L1_32f_C3R(a, as, r, v, hint); },
      [](const float* a, int as, const float*, int, ImageSize r, double* v, AlgorithmHint hint) { return ovkiNorm_L1_32f_C4R(a, as, r, v, hint); }}},
    {{[](const float* a, int as, const float*, int, ImageSize r, double* v, AlgorithmHint hint) { return ovkiNorm_L2_32f_C1R(a, as, r, v, hint); },
      [](const float* a, int as, const float*, int, ImageSize r, double* v, AlgorithmHint hint) { return ovkiNorm_L2_32f_C3R(a, as, r, v, hint); },
      [](const float* a, int as, const float*, int, ImageSize r, double* v, AlgorithmHint hint) { return ovkiNorm_L2_32f_C4R(a, as, r, v, hint); }}}
}};
// As in the plain norms, the hint reaches L1 and L2 only. For L2 it also changes how a - b is
// formed, which FloatWithinBounds has to mirror in its reference.
const Fam<float> kNormDiff_32f = {{
    {{[](const float* a, int as, const float* b, int bs, ImageSize r, double* v, AlgorithmHint) { return ovkiNormDiff_Inf_32f_C1R(a, as, b, bs, r, v); },
      [](const float* a, int as, const float* b, int bs, ImageSize r, double* v, AlgorithmHint) { return ovkiNormDiff_Inf_32f_C3R(a, as, b, bs, r, v); },
      [](const float* a, int as, const float* b, int bs, ImageSize r, double* v, AlgorithmHint) { return ovkiNormDiff_Inf_32f_C4R(a, as, b, bs, r, v); }}},
    {{[](const float* a, int as, const float* b, int bs, ImageSize r, double* v, AlgorithmHint hint) { return ovkiNormDiff_L1_32f_C1R(a, as, b, bs, r, v, hint); },
      [](const float* a, int as, const float* b, int bs, ImageSize r, double* v, AlgorithmHint hint) { return ovkiNormDiff_L1_32f_C3R(a, as, b, bs, r, v, hint); },
      [](const float* a, int as, const float* b, int bs, ImageSize r, double* v, AlgorithmHint hint) { return ovkiNormDiff_L1_32f_C4R(a, as, b, bs, r, v, hint); }}},
    {{[](const float* a, int as, const float* b, int bs, ImageSize r, double* v, AlgorithmHint hint) { return ovkiNormDiff_L2_32f_C1R(a, as, b, bs, r, v, hint); },
      [](const float* a, int as, const float* b, int bs, ImageSize r, double* v, AlgorithmHint hint) { return ovkiNormDiff_L2_32f_C3R(a, as, b, bs, r, v, hint); },
      [](const float* a, int as, const float* b, int bs, ImageSize r, double* v, AlgorithmHint hint) { return ovkiNormDiff_L2_32f_C4R(a, as, b, bs, r, v, hint); }}}
}};
// The hint goes through for L1 and L2 here as well. FloatWithinBounds gives the four-channel
// entries of these two rows a wider tolerance when the hint is not HintAccurate.
const Fam<float> kNormRel_32f = {{
    {{[](const float* a, int as, const float* b, int bs, ImageSize r, double* v, AlgorithmHint) { return ovkiNormRel_Inf_32f_C1R(a, as, b, bs, r, v); },
      [](const float* a, int as, const float* b, int bs, ImageSize r, double* v, AlgorithmHint) { return ovkiNormRel_Inf_32f_C3R(a, as, b, bs, r, v); },
      [](const float* a, int as, const float* b, int bs, ImageSize r, double* v, AlgorithmHint) { return ovkiNormRel_Inf_32f_C4R(a, as, b, bs, r, v); }}},
    {{[](const float* a, int as, const float* b, int bs, ImageSize r, double* v, AlgorithmHint hint) { return ovkiNormRel_L1_32f_C1R(a, as, b, bs, r, v, hint); },
      [](const float* a, int as, const float* b, int bs, ImageSize r, double* v, AlgorithmHint hint) { return ovkiNormRel_L1_32f_C3R(a, as, b, bs, r, v, hint); },
      [](const float* a, int as, const float* b, int bs, ImageSize r, double* v, AlgorithmHint hint) { return ovkiNormRel_L1_32f_C4R(a, as, b, bs, r, v, hint); }}},
    {{[](const float* a, int as, const float* b, int bs, ImageSize r, double* v, AlgorithmHint hint) { return ovkiNormRel_L2_32f_C1R(a, as, b, bs, r, v, hint); },
      [](const float* a, int as, const float* b, int bs, ImageSize r, double* v, AlgorithmHint hint) { return ovkiNormRel_L2_32f_C3R(a, as, b, bs, r, v, hint); },
      [](const float* a, int as, const float* b, int bs, ImageSize r, double* v, AlgorithmHint hint) { return ovkiNormRel_L2_32f_C4R(a, as, b, bs, r, v, hint); }}}
}};

// Bundles the three families of one element type, so the check templates need a single argument to
// reach all 27 functions of that type.
template <class T>
struct Tables {
  // These members are references, not copies, so they must be bound to tables that live as long as
  // the struct; the objects below use namespace-scope constants.
  const Fam<T>& norm;
  const Fam<T>& diff;
  const Fam<T>& rel;
  // OpenCV depth code that matches T. Img::mat() trusts it, so a wrong value would make OpenCV
  // read the same bytes as another element type.
  int cvDepth;
};
const Tables<uint8_t> k8u{kNorm_8u, kNormDiff_8u, kNormRel_8u, CV_8U};
const Tables<uint16_t> k16u{kNorm_16u, kNormDiff_16u, kNormRel_16u, CV_16U};
const Tables<int16_t> k16s{kNorm_16s, kNormDiff_16s, kNormRel_16s, CV_16S};
const Tables<float> k32f{kNorm_32f, kNormDiff_32f, kNormRel_32f, CV_32F};

// Channel count for each layout index. The loops use li both here and as the second table index,
// so li = 1 means three channels in both places.
const int kChannels[3] = {1, 3, 4};

// Adds an OpenCV view to the shared test region, so that the function under test and cv::norm read
// the very same pixels.
template <class T>
struct Img : ovktest::Region<T> {
  using ovktest::Region<T>::Region;
  // Wraps the existing buffer without copying, so the Mat must not outlive the Img. The const_cast
  // is needed because the cv::Mat constructor takes a non-const pointer; the callers here use the
  // Mat as input only. The last argument is the row step in bytes, which lets OpenCV skip row
  // padding.
  cv::Mat mat(int depth) const {
    return cv::Mat(this->h, this->w, CV_MAKETYPE(depth, this->ch), const_cast<T*>(this->buf.data()),
                   static_cast<std::size_t>(this->step()));
  }
};

// Exact per-channel quantities: max |x|, sum |x|, sum x^2 of a (b null) or
// of a - b, in long double (exact for integers); float differences rounded
// to single precision first when roundDiff is set.
template <class T>
std::array<long double, 4> quantity(const Img<T>& a, const Img<T>* b, int kind, bool roundDiff = false) {
  // Slots past a.ch stay 0, so callers must look at the first ch entries only. For kind 2 the
  // result is the sum of squares, and the square root is left to the caller.
  std::array<long double, 4> q = {0, 0, 0, 0};
  for (int y = 0; y < a.h; ++y)
    for (int x = 0; x < a.w; ++x)
      for (int c = 0; c < a.ch; ++c) {
        // Widening before any arithmetic keeps the integer case from overflowing. The largest
        // total in these tests, 210000 squares of 65535, is about 9.02e14, which also fits the
        // 53-bit precision of a double.
        long double v = a.at(y, x, c);
        if (b) v -= static_cast<long double>(b->at(y, x, c));
        // Replaces the wide difference with one rounded to float. With a = 16777216 and b = 0.5
        // the wide value is 16777215.5, while the float value is 16777216, so the choice can
        // decide whether an expected result matches.
        if (b && roundDiff) v = static_cast<float>(a.at(y, x, c) - b->at(y, x, c));
        // Taken in long double, so -32768 becomes 32768 instead of overflowing its own type.
        v = std::fabs(v);
        if (kind == 0) q[c] = std::max(q[c], v);
        if (kind == 1) q[c] += v;
        if (kind == 2) q[c] += v * v;
      }
  return q;
}

// Pulls one channel out first because cv::norm on a multi-channel matrix gives a single number
// over all channels, while the functions under test return one result per channel.
double cvChannelNorm(const cv::Mat& m, int c, int kind) {
  cv::Mat ch;
  cv::extractChannel(m, ch, c);
  return cv::norm(ch, kind == 0 ? cv::NORM_INF : kind == 1 ? cv::NORM_L1 : cv::NORM_L2);
}
// Same idea for two images. Both channels are extracted with the same index c, so channel c of a
// is compared with channel c of b.
double cvChannelNorm(const cv::Mat& a, const cv::Mat& b, int c, int kind, bool rel) {
  cv::Mat ca, cb;
  cv::extractChannel(a, ca, c);
  cv::extractChannel(b, cb, c);
  const int t = kind == 0 ? cv::NORM_INF : kind == 1 ? cv::NORM_L1 : cv::NORM_L2;
  // NORM_RELATIVE is a flag combined with the norm type; it makes cv::norm divide by the norm of
  // its second argument, the same role b has in the relative tables.
  return cv::norm(ca, cb, rel ? (t | cv::NORM_RELATIVE) : t);
}

// Runs all three families over every layout and kind for one image size and demands exact equality
// with the references from quantity(). Exactness is possible because the integer sums are small
// enough for a double to hold, leaving the final root or division as the only rounding.
template <class T>
void checkInteger(const Tables<T>& t, int w, int h, int pad, double lo, double hi) {
  for (int li = 0; li < 3; ++li) {
    const int ch = kChannels[li];
    Img<T> a(w, h, ch, pad, 3 + w * 5 + h + ch, lo, hi);
    Img<T> b(w, h, ch, pad + 2, 17 + w * 3 + h + ch, lo, hi);
    const cv::Mat ma = a.mat(t.cvDepth), mb = b.mat(t.cvDepth);
    // The plain norm is taken of b rather than a, since b is also the divisor of the relative
    // norm. One reference value, qa, then serves the norm check, the expected ratio and the
    // expected status.
    for (int k = 0; k < 3; ++k) {
      SCOPED_TRACE(testing::Message() << w << "x" << h << " ch " << ch << " kind " << k);
      const auto qa = quantity<T>(b, nullptr, k);  // reference norm of b
      const auto qd = quantity<T>(a, &b, k);
      // Four slots fit the widest layout; the checks below read the first ch of them.
      double vn[4], vd[4], vr[4];
      ASSERT_EQ(t.norm[k][li](b.buf.data(), b.step(), nullptr, 0, {w, h}, vn, HintNone), StatusOk);
      ASSERT_EQ(t.diff[k][li](a.buf.data(), a.step(), b.buf.data(), b.step(), {w, h}, vd, HintNone), StatusOk);
      // The status is kept instead of asserted at once, because random data, above all in a 1x1
      // image, may give a reference channel of zero. The expected status is worked out from qa
      // after the channel loop.
      const StatusCode sr = t.rel[k][li](a.buf.data(), a.step(), b.buf.data(), b.step(), {w, h}, vr, HintNone);
      for (int c = 0; c < ch; ++c) {
        const double rn = static_cast<double>(qa[c]), rd = static_cast<double>(qd[c]);
        // Kind 2 carries a sum of squares and needs the root; kinds 0 and 1 are already the norm.
        // For sums 9 and 4, for example, the expected norms are 3 and 2.
        const double wantN = k == 2 ? std::sqrt(rn) : rn, wantD = k == 2 ? std::sqrt(rd) : rd;
        EXPECT_EQ(vn[c], wantN) << "c" << c;
        EXPECT_EQ(vd[c], wantD) << "c" << c;
        // A second opinion from OpenCV, also compared exactly. It guards against a mistake shared
        // by quantity() and the function under test.
        EXPECT_EQ(vn[c], cvChannelNorm(mb, c, k)) << "c" << c;
        EXPECT_EQ(vd[c], cvChannelNorm(ma, mb, c, k, false)) << "c" << c;
        // A zero reference has no finite ratio to compare with, so the value is skipped here and
        // the status check still covers it. RelativeRules pins the values for that case.
        if (rn != 0) {
          // One channel L2 divides the sums of squares, the others the norms.
          const double want = k == 2 && ch == 1 ? std::sqrt(rd / rn) : wantD / wantN;
          // The two formulas agree mathematically but round a different number of times: one
          // division and one root against two roots and one division. They can differ in the last
          // bit, which an exact comparison would catch.
          EXPECT_EQ(vr[c], want) << "c" << c;
          // OpenCV may round the ratio differently, so a relative slack of 1e-15 is allowed. When
          // vr[c] is 0 the slack is 0 too, and OpenCV must also return exactly 0.
          EXPECT_NEAR(vr[c], cvChannelNorm(ma, mb, c, k, true), 1e-15 * vr[c]) << "c" << c;
        }
      }
      // A single zero channel is enough to change the status. The range stops at ch because the
      // unused slots of qa are always 0 and would otherwise make every one- and three-channel call
      // look like a zero divisor.
      EXPECT_EQ(sr, std::all_of(qa.begin(), qa.begin() + ch, [](long double v) { return v != 0; }) ? StatusOk
                                                                                                  : StatusZeroDivisorMet);
    }
  }
}

// Each entry is width, height and row padding. Of the widths only 64 is a multiple of 16, so the
// others leave a remainder after blocks of 16, and 1 and 3 never fill such a block.
const int kSizes[][3] = {{1, 1, 0}, {3, 2, 1}, {17, 3, 0}, {33, 4, 5}, {64, 3, 0}, {130, 7, 3}, {1000, 2, 1}};

// Full-range random data over all sizes first, then a few large images whose totals go past 32
// bits.
TEST(Norm, IntegerExact) {
  for (const auto& s : kSizes) {
    // The upper limits are one past the largest value of the type, 256 for 8 bits and 65536 for 16
    // bits.
    checkInteger(k8u, s[0], s[1], s[2], 0, 256);
    checkInteger(k16u, s[0], s[1], s[2], 0, 65536);
    checkInteger(k16s, s[0], s[1], s[2], -32768, 32768);
  }
  // Ranges that push the lanes: all-maximum data over many pixels.
  checkInteger(k16u, 70000, 3, 0, 65535, 65535.5);
  // 90000 pixels with a magnitude near 32768 add up to about 2.95e9 in L1, above 2^31, so a signed
  // 32-bit total would not hold the result.
  checkInteger(k16s, 300, 300, 0, -32768, -32767.5);
  // 80000 pixels of 255 give a sum of squares of 80000 * 65025 = 5.2e9, above 2^32, while the L1
  // sum is only about 2.0e7. The L2 accumulator is the one being stretched.
  checkInteger(k8u, 2000, 40, 0, 255, 255.5);
}

// Pins the results at the edges of the signed 16-bit range, and an L1 total too large for 32 bits,
// with expected values worked out by hand instead of by quantity().
TEST(Norm, IntegerExtremes) {
  // |-32768| is 32768; 32767 against -32768 is 65535 in every layout.
  for (int li = 0; li < 3; ++li) {
    const int ch = kChannels[li];
    // Equal lower and upper limits make constant images: 32767 throughout a and -32768 throughout
    // b.
    Img<int16_t> a(2, 2, ch, 0, 1, 32767, 32767), b(2, 2, ch, 0, 1, -32768, -32768);
    double v[4];
    ASSERT_EQ(k16s.norm[0][li](b.buf.data(), b.step(), nullptr, 0, {2, 2}, v, HintNone), StatusOk);
    for (int c = 0; c < ch; ++c) EXPECT_EQ(v[c], 32768.0);
    ASSERT_EQ(k16s.diff[0][li](a.buf.data(), a.step(), b.buf.data(), b.step(), {2, 2}, v, HintNone), StatusOk);
    for (int c = 0; c < ch; ++c) EXPECT_EQ(v[c], 65535.0);
    ASSERT_EQ(k16s.rel[1][li](a.buf.data(), a.step(), b.buf.data(), b.step(), {2, 2}, v, HintNone), StatusOk);
    // Four pixels each differ by 65535, giving 262140, and the reference is four times 32768, or
    // 131072. The ratio is just under 2, about 1.99997.
    for (int c = 0; c < ch; ++c) EXPECT_EQ(v[c], 262140.0 / 131072.0);
  }
  // 16u C3 L1 over 70000 pixels of 65535: segment sums above 2^31.
  Img<uint16_t> z(70000, 1, 3, 0, 1, 0, 0), f(70000, 1, 3, 0, 1, 65535, 65535);
  double v[3];
  // The expected total is 70000 * 65535 = 4587450000. That is above 2^32 = 4294967296 as well, so
  // an unsigned 32-bit total would wrap too.
  ASSERT_EQ(ovkiNormDiff_L1_16u_C3R(z.buf.data(), z.step(), f.buf.data(), f.step(), {70000, 1}, v), StatusOk);
  for (int c = 0; c < 3; ++c) EXPECT_EQ(v[c], 70000.0 * 65535);
}

// Pins how the one-channel 8-bit L2 norm rounds on wide images, with widths on and just past
// multiples of 32768. A width of 70001, for instance, splits into stripes of 32768, 32768 and 4465
// columns.
TEST(Norm, Wide8uL2Stripes) {
  for (int w : {32768, 32769, 65536, 70001}) {
    Img<uint8_t> a(w, 3, 1, 0, w, 0, 256), b(w, 3, 1, 0, w + 1, 0, 256);
    double v = -1, rel = -1;
    ASSERT_EQ(ovkiNorm_L2_8u_C1R(a.buf.data(), a.step(), {w, 3}, &v), StatusOk);
    // Each stripe's norm squared into the total.
    double acc = 0;
    // A stripe covers 32768 columns over all three rows, so the rows form the inner loop and one
    // integer sum belongs to one stripe. At width 32769 the second stripe is a single column of
    // three pixels.
    for (int x0 = 0; x0 < w; x0 += 32768) {
      // A full stripe can reach 3 * 32768 * 65025, about 6.4e9, so the sum needs more than 32
      // bits.
      std::int64_t s = 0;
      for (int y = 0; y < 3; ++y)
        for (int x = x0; x < std::min(w, x0 + 32768); ++x) s += a.at(y, x, 0) * a.at(y, x, 0);
      // Taking the root and squaring it again looks redundant but is not: n * n may differ from s
      // in the last bits. Adding s directly could miss the exact comparison that follows.
      const double n = std::sqrt(static_cast<double>(s));
      acc += n * n;
    }
    EXPECT_EQ(v, std::sqrt(acc)) << w;
    // The relative norm is held to a different rule: the whole sums of squares are divided and a
    // single root is taken, with no rounding per stripe. Reusing acc for the numerator here would
    // mix up the two rules.
    ASSERT_EQ(ovkiNormRel_L2_8u_C1R(a.buf.data(), a.step(), b.buf.data(), b.step(), {w, 3}, &rel), StatusOk);
    const auto d = quantity<uint8_t>(a, &b, 2), r = quantity<uint8_t>(b, nullptr, 2);
    EXPECT_EQ(rel, std::sqrt(static_cast<double>(d[0]) / static_cast<double>(r[0]))) << w;
    double v3[3];
    Img<uint8_t> c(w, 2, 3, 0, 9, 0, 256);
    ASSERT_EQ(ovkiNorm_L2_8u_C3R(c.buf.data(), c.step(), {w, 2}, v3), StatusOk);
    const auto q = quantity<uint8_t>(c, nullptr, 2);
    // In this loop k is the channel, not the norm kind. The three-channel result is compared with
    // the plain total within 1e-15, so the rounding per stripe is not required of this layout.
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(v3[k], std::sqrt(static_cast<double>(q[k])), 1e-15 * v3[k]);
  }
}

// Random float images for every size, layout, kind and hint. The references carry more precision
// than the functions, and the tolerance depends on the path that the hint selects.
TEST(Norm, FloatWithinBounds) {
  for (const auto& s : kSizes)
    for (int li = 0; li < 3; ++li) {
      const int ch = kChannels[li], w = s[0], h = s[1];
      // Different fifth arguments for a and b, 5 + w + ch and 6 + w + ch, keep the two images from
      // being built from identical inputs, so the difference norms have something to measure.
      Img<float> a(w, h, ch, s[2], 5 + w + ch, -100, 100), b(w, h, ch, s[2] + 1, 6 + w + ch, -100, 100);
      const cv::Mat ma = a.mat(CV_32F), mb = b.mat(CV_32F);
      for (int k = 0; k < 3; ++k)
        for (AlgorithmHint hint : {HintNone, HintFast, HintAccurate}) {
          SCOPED_TRACE(testing::Message() << w << "x" << h << " ch " << ch << " kind " << k << " hint " << hint);
          const auto qn = quantity<float>(b, nullptr, k);
          // The reference rounds a - b to float in all cases but one: L2 with HintAccurate, where
          // the difference is formed in double. Using the wrong form could exceed the 1e-12 bound,
          // since one float rounding is far larger than that.
          const auto qd = quantity<float>(a, &b, k, k != 2 || hint != HintAccurate);
          double vn[4], vd[4], vr[4];
          ASSERT_EQ(k32f.norm[k][li](b.buf.data(), b.step(), nullptr, 0, {w, h}, vn, hint), StatusOk);
          ASSERT_EQ(k32f.diff[k][li](a.buf.data(), a.step(), b.buf.data(), b.step(), {w, h}, vd, hint), StatusOk);
          ASSERT_EQ(k32f.rel[k][li](a.buf.data(), a.step(), b.buf.data(), b.step(), {w, h}, vr, hint), StatusOk);
          // Infinity norms must match exactly, because picking a maximum adds no rounding of its
          // own. The sums get 1e-12 on the accurate path and 1e-6 otherwise.
          const double tol = k == 0 ? 0 : hint == HintAccurate ? 1e-12 : 1e-6;
          // The fused four-channel relative sums keep one single-precision
          // lane per channel: their bound grows with the pixel count.
          const double relTol = li == 2 && k > 0 && hint != HintAccurate ? std::max(2e-6, 1.2e-7 * w * h) : 2 * tol;
          // The pixel term takes over above roughly 16 pixels: 3x2 keeps the floor of 2e-6, 17x3
          // gives 51 * 1.2e-7 = 6.1e-6, and 1000x2 gives 2.4e-4. In the other cases the bound is
          // twice tol, since numerator and denominator each bring their own error.
          for (int c = 0; c < ch; ++c) {
            const double rn = k == 2 ? std::sqrt(static_cast<double>(qn[c])) : static_cast<double>(qn[c]);
            const double rd = k == 2 ? std::sqrt(static_cast<double>(qd[c])) : static_cast<double>(qd[c]);
            EXPECT_NEAR(vn[c], rn, tol * rn);
            EXPECT_NEAR(vd[c], rd, tol * rd);
            // The added 1e-15 leaves room for rounding in the division itself. Without it the
            // infinity kind, whose tolerance is 0, would have to match rd / rn to the last bit.
            EXPECT_NEAR(vr[c], rd / rn, (relTol + 1e-15) * rd / rn);
            // The OpenCV comparisons stay at 1e-6 even for HintAccurate, as they are a cross-check
            // and not the source of the tight bound.
            EXPECT_NEAR(vn[c], cvChannelNorm(mb, c, k), 1e-6 * rn);
            EXPECT_NEAR(vd[c], cvChannelNorm(ma, mb, c, k, false), 1e-6 * rd);
            // The maximum matters for infinity norms, where relTol is 0, and for the accurate
            // path, where it is 2e-12; both are raised to 1e-6 for this comparison.
            EXPECT_NEAR(vr[c], cvChannelNorm(ma, mb, c, k, true), std::max(relTol, 1e-6) * rd / rn);
          }
        }
    }
}

// The trailing underscore keeps the name apart from nanf, which the C math library already
// declares.
float nanf_() { return std::numeric_limits<float>::quiet_NaN(); }

// Pins results that depend on how values are spread over vector lanes, mostly for NaN, infinity
// and lost low bits. Several of them differ from what a plain scalar loop would give, so a kernel
// with another lane layout can be mathematically sound and still fail here.
TEST(Norm, FloatLaneRules) {
  // Infinity norm, one channel, 32 floats a row: only a NaN in column 31 of
  // the last row reaches the result.
  {
    Img<float> a(32, 3, 1, 0, 1, -5, 5);
    double v;
    a.at(2, 31, 0) = nanf_();
    ASSERT_EQ(ovkiNorm_Inf_32f_C1R(a.buf.data(), a.step(), {32, 3}, &v), StatusOk);
    EXPECT_TRUE(std::isnan(v));
    // An ordinary number goes back into the last row before the NaN moves to row 1. Otherwise the
    // old NaN would still decide the result and the second half would prove nothing.
    a.at(2, 31, 0) = 1;
    a.at(1, 31, 0) = nanf_();
    ASSERT_EQ(ovkiNorm_Inf_32f_C1R(a.buf.data(), a.step(), {32, 3}, &v), StatusOk);
    EXPECT_FALSE(std::isnan(v));
    // One row, NaN in column 30: the largest |x| of the odd columns.
    Img<float> r(32, 1, 1, 0, 2, -5, 5);
    // Column 30 is even, and the expected result leaves out all even columns, not just the NaN. If
    // the largest magnitude sits in an even column, the correct answer here is therefore smaller
    // than the true maximum.
    r.at(0, 30, 0) = nanf_();
    float odd = 0;
    for (int x = 1; x < 32; x += 2) odd = std::max(odd, std::fabs(r.at(0, x, 0)));
    ASSERT_EQ(ovkiNorm_Inf_32f_C1R(r.buf.data(), r.step(), {32, 1}, &v), StatusOk);
    // The float is widened to double for the comparison, which is exact, so no tolerance is
    // needed.
    EXPECT_EQ(v, odd);
    // A single -infinity gives +infinity; a NaN makes L1 and L2 NaN.
    Img<float> m(13, 2, 3, 0, 3, -5, 5);
    // Sits in channel 2 only, so the checks can tell the affected channel from the others.
    m.at(1, 4, 2) = -std::numeric_limits<float>::infinity();
    double v3[3];
    ASSERT_EQ(ovkiNorm_Inf_32f_C3R(m.buf.data(), m.step(), {13, 2}, v3), StatusOk);
    EXPECT_EQ(v3[2], std::numeric_limits<double>::infinity());
    // Overwrites the infinity at the same position, so the NaN is the only special value left for
    // the L1 and L2 calls.
    m.at(1, 4, 2) = nanf_();
    ASSERT_EQ(ovkiNorm_L1_32f_C3R(m.buf.data(), m.step(), {13, 2}, v3, HintFast), StatusOk);
    EXPECT_TRUE(std::isnan(v3[2]));
    // Channels must not leak into each other: a NaN in channel 2 leaves channel 1 an ordinary
    // number.
    EXPECT_FALSE(std::isnan(v3[1]));
    ASSERT_EQ(ovkiNorm_L2_32f_C3R(m.buf.data(), m.step(), {13, 2}, v3, HintNone), StatusOk);
    EXPECT_TRUE(std::isnan(v3[2]));
  }
  // One-pixel-wide column: every difference lands in one lane, so 1s added
  // to 2^24 are lost; the accurate path keeps them.
  {
    Img<float> a(1, 100, 1, 0, 1, 1, 1), b(1, 100, 1, 0, 1, 0, 0);
    // At 2^24 neighbouring floats are 2 apart, so 2^24 + 1 is a tie and rounds back to 2^24.
    // Placed in the first row, this value swallows each of the 99 ones that follow it.
    a.at(0, 0, 0) = 16777216.0f;
    double v;
    ASSERT_EQ(ovkiNormDiff_L1_32f_C1R(a.buf.data(), a.step(), b.buf.data(), b.step(), {1, 100}, &v, HintFast), StatusOk);
    EXPECT_EQ(v, 16777216.0);
    ASSERT_EQ(ovkiNormDiff_L1_32f_C1R(a.buf.data(), a.step(), b.buf.data(), b.step(), {1, 100}, &v, HintAccurate), StatusOk);
    // A double has ample room for the same sum, so all 99 ones survive and the total is 16777315.
    EXPECT_EQ(v, 16777216.0 + 99);
    // The same effect for squares: 4096 squared is 2^24, each later square of 1 is lost, and the
    // root comes back as exactly 4096.
    a.at(0, 0, 0) = 4096.0f;
    ASSERT_EQ(ovkiNormDiff_L2_32f_C1R(a.buf.data(), a.step(), b.buf.data(), b.step(), {1, 100}, &v, HintNone), StatusOk);
    EXPECT_EQ(v, 4096.0);
  }
  // Accurate differences: L1 rounds a - b to single precision, L2 forms it
  // in double.
  {
    // The exact difference 16777215.5 lies halfway between two floats and rounds to the even one,
    // 16777216. In double it is exact, and so is its square, so the two norms report different
    // values for the same pixel.
    const float a = 16777216.0f, b = 0.5f;
    double v;
    ASSERT_EQ(ovkiNormDiff_L1_32f_C1R(&a, 4, &b, 4, {1, 1}, &v, HintAccurate), StatusOk);
    EXPECT_EQ(v, 16777216.0);
    ASSERT_EQ(ovkiNormDiff_L2_32f_C1R(&a, 4, &b, 4, {1, 1}, &v, HintAccurate), StatusOk);
    EXPECT_EQ(v, 16777215.5);
  }
  // A 1x1 NaN difference gives 0 from every infinity kernel.
  {
    // Four floats serve all three layouts, since a 1x1 image reads one, three or four of them. The
    // step of 16 bytes is the size of the whole array.
    const float a[4] = {nanf_(), nanf_(), nanf_(), nanf_()}, b[4] = {1, 2, 3, 4};
    double v[4];
    for (int li = 0; li < 3; ++li) {
      ASSERT_EQ(k32f.diff[0][li](a, 16, b, 16, {1, 1}, v, HintNone), StatusOk);
      for (int c = 0; c < kChannels[li]; ++c) EXPECT_EQ(v[c], 0.0) << li;
    }
    const float inf = std::numeric_limits<float>::infinity();
    // Infinity minus infinity is NaN. Unlike the infinity norm above, which drops a NaN
    // difference, the L1 sum has to keep it.
    const float p[1] = {inf}, q[1] = {inf};
    ASSERT_EQ(ovkiNormDiff_L1_32f_C1R(p, 4, q, 4, {1, 1}, v, HintFast), StatusOk);
    EXPECT_TRUE(std::isnan(v[0]));
  }
  // A step of 4 * width + 2: the accurate path reads rows at byte offsets,
  // the kernel at whole floats.
  {
    // The step is 14 bytes, which is not a multiple of the 4-byte float, so rows start at bytes 0,
    // 14 and 28. Dividing by 4 instead gives a stride of 3 floats, or 12 bytes, and the two ways
    // of stepping drift apart from row 1 on.
    const int w = 3, h = 3, step = 4 * w + 2;
    std::vector<unsigned char> mem(step * h + 8, 0);
    // memcpy is used because an offset such as 14 is not aligned for a float, and writing through
    // a cast pointer there would be undefined.
    auto put = [&](std::size_t off, float x) { std::memcpy(mem.data() + off, &x, 4); };
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        put(static_cast<std::size_t>(y) * step + 4 * x, 1.0f);  // read by the accurate path
      }
    // Rounds the 50 bytes up to 13 floats, which gives storage aligned for float. The bytes are
    // copied over unchanged, so the odd row offsets survive.
    std::vector<float> al((mem.size() + 3) / 4);
    std::memcpy(al.data(), mem.data(), mem.size());
    double fast, acc;
    ASSERT_EQ(ovkiNorm_L1_32f_C1R(al.data(), step, {w, h}, &acc, HintAccurate), StatusOk);
    // Stepping by bytes finds all nine values of 1.0.
    EXPECT_EQ(acc, 9.0);
    ASSERT_EQ(ovkiNorm_L1_32f_C1R(al.data(), step, {w, h}, &fast, HintFast), StatusOk);
    // Repeats the whole-float stepping over the same memory. On a little-endian machine this picks
    // up three ones in row 0, nothing but zero or tiny fragments in row 1 and two ones in row 2,
    // so the sum is 5.
    double want = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) want += std::fabs(al[static_cast<std::size_t>(y) * (step / 4) + x]);
    EXPECT_EQ(fast, want);
    // Makes sure the data really tells the two paths apart; if both sums were equal, the checks
    // above could pass with either way of stepping.
    EXPECT_NE(fast, acc);
  }
}

// Covers the relative norm where the divisor is zero, NaN or equal to the first image, and pins
// the rounding order of one float kernel.
TEST(Norm, RelativeRules) {
  const double inf = std::numeric_limits<double>::infinity();
  // NaN never compares equal, not even to itself, and isnan() ignores the sign, so the raw 64 bits
  // are compared instead. memcpy is the well-defined way to get at them.
  auto bits = [](double d) {
    std::uint64_t u;
    std::memcpy(&u, &d, 8);
    return u;
  };
  // Zeros against zeros: NaN with the sign bit in every channel.
  {
    Img<uint8_t> z(5, 2, 3, 0, 1, 0, 0);
    double v[3];
    for (int k = 0; k < 3; ++k) {
      // Passing the same image twice makes both the difference and the reference zero. The results
      // are still written, so StatusZeroDivisorMet here comes with output and not instead of it.
      ASSERT_EQ(k8u.rel[k][1](z.buf.data(), z.step(), z.buf.data(), z.step(), {5, 2}, v, HintNone), StatusZeroDivisorMet);
      for (int c = 0; c < 3; ++c) EXPECT_EQ(bits(v[c]), 0xFFF8000000000000ull);
    }
    Img<float> zf(5, 2, 4, 0, 1, 0, 0);
    double v4[4];
    for (int k = 0; k < 3; ++k)
      for (AlgorithmHint hint : {HintNone, HintAccurate}) {
        // Both hints are tried because they can take different paths, yet the resulting bit
        // pattern must be the same.
        ASSERT_EQ(k32f.rel[k][2](zf.buf.data(), zf.step(), zf.buf.data(), zf.step(), {5, 2}, v4, hint),
                  StatusZeroDivisorMet);
        for (int c = 0; c < 4; ++c) EXPECT_EQ(bits(v4[c]), 0xFFF8000000000000ull);
      }
  }
  // A zero reference channel with a differing first region: +infinity there.
  {
    // The lower limit of 1 keeps a and the untouched channels of b away from zero, so only the
    // channel cleared below can trigger the status.
    Img<uint8_t> a(7, 3, 3, 1, 2, 1, 200), b(7, 3, 3, 2, 3, 1, 200);
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 7; ++x) b.at(y, x, 1) = 0;
    double v[3];
    ASSERT_EQ(ovkiNormRel_L1_8u_C3R(a.buf.data(), a.step(), b.buf.data(), b.step(), {7, 3}, v), StatusZeroDivisorMet);
    EXPECT_EQ(v[1], inf);
    // The status covers the call as a whole, but the channels with a valid reference must still
    // hold usable ratios.
    EXPECT_TRUE(std::isfinite(v[0]) && std::isfinite(v[2]));
  }
  // 32f infinity, one channel: zero reference and 1.5 gives +infinity; a NaN
  // reference is divided.
  {
    const float a[2] = {1.5f, 0}, z[2] = {0, 0};
    double v;
    // The difference has a maximum of 1.5 and the reference is all zeros, so the result is
    // infinite and not NaN.
    ASSERT_EQ(ovkiNormRel_Inf_32f_C1R(a, 8, z, 8, {2, 1}, &v), StatusZeroDivisorMet);
    EXPECT_EQ(v, inf);
    // NaN reaches the reference maximum from the last lane pair (16 wide).
    std::vector<float> p(16, 1.0f), q(16, 2.0f);
    // A NaN reference is not zero, so this call must return StatusOk and let the NaN through the
    // division.
    q[15] = nanf_();
    ASSERT_EQ(ovkiNormRel_Inf_32f_C1R(p.data(), 64, q.data(), 64, {16, 1}, &v), StatusOk);
    EXPECT_TRUE(std::isnan(v));
    double v4[4];
    std::vector<float> p4(16, 1.0f), q4(16, 2.0f);
    // The same 16 floats are read as four pixels of four channels, so index 15 is channel 3 of the
    // last pixel. Here the outcome is the opposite of the one-channel case: the NaN reference is
    // reported as a zero divisor and the result is +infinity.
    q4[15] = nanf_();
    ASSERT_EQ(ovkiNormRel_Inf_32f_C4R(p4.data(), 64, q4.data(), 64, {4, 1}, v4), StatusZeroDivisorMet);
    EXPECT_EQ(v4[3], inf);
  }
  // Identical regions, non-zero reference: 0 and status 0.
  {
    // The image is used as its own reference, so every difference is 0 while the divisor is not,
    // and the quotient is exactly 0.
    Img<int16_t> a(9, 4, 4, 0, 4, -300, 300);
    double v[4];
    for (int k = 0; k < 3; ++k) {
      ASSERT_EQ(k16s.rel[k][2](a.buf.data(), a.step(), a.buf.data(), a.step(), {9, 4}, v, HintNone), StatusOk);
      for (int c = 0; c < 4; ++c) EXPECT_EQ(v[c], 0.0);
    }
  }
  // 32f C4 L2: pairs of squares rounded, an odd last pixel fused.
  {
    // Chosen so that rounding order is visible. The square of d2 is 1 + 2^-11 + 2^-24, whose last
    // term is lost if the square is rounded to float before it is added.
    const float d0 = 1.0f + 3.0f / 8192.0f, d2 = 1.0f + 1.0f / 4096.0f;
    float a[12] = {}, b[12] = {};
    for (int x = 0; x < 3; ++x) b[4 * x] = 1.0f;
    // Channel 0 of a minus the ones in b gives d0, 0 and d2 for the three pixels. These sums and
    // differences are exact in float, so rounding starts only with the squares.
    a[0] = 1.0f + d0;
    a[4] = 1.0f;
    a[8] = 1.0f + d2;
    // Channels 1 to 3 are equal in both images, so their numerators are 0 over a reference of 3,
    // and channel 0 alone carries the rounding case.
    for (int c = 1; c < 4; ++c)
      for (int x = 0; x < 3; ++x) a[4 * x + c] = b[4 * x + c] = 1.0f;
    double v[4];
    ASSERT_EQ(ovkiNormRel_L2_32f_C4R(a, 48, b, 48, {3, 1}, v, HintNone), StatusOk);
    // First pixel and second pixel form the pair, the second adding 0. The third is the odd one
    // out and joins through fma, which rounds once after multiplying and adding.
    const float pair = d0 * d0 + 0.0f;
    const float s = std::fma(d2, d2, pair);
    // Confirms that the expected value itself was computed with a fused step. With d2 squared and
    // rounded first, the sum would come out as 2.001220703125 instead.
    EXPECT_EQ(static_cast<double>(s), 2.001220941543579);
    // The reference channel holds three ones, so its sum of squares is 3.
    EXPECT_EQ(v[0], std::sqrt(static_cast<double>(s) / 3.0));
    EXPECT_EQ(v[1], 0.0);
  }
}

// Error statuses and no writes, for one member of each signature.
template <class T>
void checkErrors(const Tables<T>& t, bool stepFirst) {
  // Built with four channels, so the same buffer and step are large enough for the one- and
  // three-channel calls of the same 4x3 size too.
  Img<T> a(4, 3, 4, 0, 1, 0, 9);
  Guarded<double> out(4);
  // The output is filled before the snapshot, so that unchanged() has a known state to compare
  // with after the failing calls.
  out.fill(-3);
  out.snapshot();
  const T* p = a.buf.data();
  const int st = a.step();
  for (int fam = 0; fam < 3; ++fam) {
    const Fam<T>& f = fam == 0 ? t.norm : fam == 1 ? t.diff : t.rel;
    for (int k = 0; k < 3; ++k)
      for (int li = 0; li < 3; ++li) {
        SCOPED_TRACE(testing::Message() << "fam " << fam << " kind " << k << " layout " << li);
        Fn<T> fn = f[k][li];
        // The plain-norm adapters ignore the second image, so passing p there is harmless and one
        // call form serves all three families.
        EXPECT_EQ(fn(nullptr, st, p, st, {4, 3}, out.data(), HintNone), StatusNullPointer);
        EXPECT_EQ(fn(p, st, p, st, {4, 3}, nullptr, HintNone), StatusNullPointer);
        // Two things are wrong at once, and the null pointer must win over the bad size.
        EXPECT_EQ(fn(p, st, p, st, {0, 0}, nullptr, HintNone), StatusNullPointer);
        // Left out for plain norms, whose adapters discard the second pointer and would report the
        // bad size instead. The zero width again shows that the null check comes first.
        if (fam > 0) {
          EXPECT_EQ(fn(p, st, nullptr, st, {0, 3}, out.data(), HintNone), StatusNullPointer);
        }
        EXPECT_EQ(fn(p, st, p, st, {0, 3}, out.data(), HintNone), StatusBadSize);
        // A negative height counts as a bad size just like a zero width, also when the accurate
        // path is requested.
        EXPECT_EQ(fn(p, st, p, st, {4, -1}, out.data(), HintAccurate), StatusBadSize);
        EXPECT_EQ(fn(p, 0, p, st, {4, 3}, out.data(), HintNone), StatusBadStep);
        EXPECT_EQ(fn(p, -st, p, st, {4, 3}, out.data(), HintNone), StatusBadStep);
        // Plain norms have no second step to reject, so this call would succeed for them and write
        // to the output.
        if (fam > 0) {
          EXPECT_EQ(fn(p, st, p, 0, {4, 3}, out.data(), HintNone), StatusBadStep);
        }
        // Both wrong: 16u tests the steps first.
        EXPECT_EQ(fn(p, 0, p, 0, {0, 3}, out.data(), HintNone), stepFirst ? StatusBadStep : StatusBadSize);
        // Checked once after all the failing calls of one function: none of them may have written
        // a result, not even a partial one.
        EXPECT_TRUE(out.unchanged());
      }
  }
}

// Only the 16-bit unsigned functions test the step before the size; the flag affects just the call
// in which both are wrong.
TEST(Norm, Errors) {
  checkErrors(k8u, false);
  checkErrors(k16u, true);
  checkErrors(k16s, false);
  checkErrors(k32f, false);
}

// The output has room for exactly three doubles, so a kernel that worked on four lanes and stored
// all of them would run past its end.
TEST(Norm, ThreeChannelResultsWriteThree) {
  Img<float> a(9, 2, 3, 0, 1, -2, 2), b(9, 2, 3, 0, 2, -2, 2);
  Img<uint16_t> c(9, 2, 3, 0, 1, 0, 900), d(9, 2, 3, 0, 2, 0, 900);
  for (int k = 0; k < 3; ++k)
    for (int fam = 0; fam < 3; ++fam) {
      // A fresh buffer per combination ties a damaged canary to the two calls made in this pass.
      Guarded<double> out(3);
      const Fam<float>& f = fam == 0 ? k32f.norm : fam == 1 ? k32f.diff : k32f.rel;
      // Any non-negative status will do, because this test is about where results are written and
      // not about their values.
      EXPECT_GE(f[k][1](a.buf.data(), a.step(), b.buf.data(), b.step(), {9, 2}, out.data(), HintNone), 0);
      const Fam<uint16_t>& g = fam == 0 ? k16u.norm : fam == 1 ? k16u.diff : k16u.rel;
      EXPECT_GE(g[k][1](c.buf.data(), c.step(), d.buf.data(), d.step(), {9, 2}, out.data(), HintNone), 0);
      // One check covers both the float and the 16-bit call, as they write to the same buffer.
      EXPECT_TRUE(out.canariesIntact());
    }
}

}  // namespace
