// The scalar exponentials behind the special lanes of the exponential
// kernels: one double-precision routine (64-entry table, degree-5
// polynomial, exact scaling near overflow and a single rounding into the
// denormal range) that serves the double kernels and the high-accuracy
// single kernels with the bounds of their element type, and one
// single-precision routine for the other single kernels.
#ifndef OVK_VM_EXP_SCALAR_EXP_H
#define OVK_VM_EXP_SCALAR_EXP_H

#include <cstdint>

#include "ovktypes.h"

namespace ovk::vm {

// Table of 2^(j/64) as {hi, lo}: hi rounded to double, lo the relative
// correction (2^(j/64) - hi) / hi; followed by the scalars the routine reads.
struct ExpHATab {
  struct Pair {
    std::uint64_t hi, lo;
  };
  Pair tab[64];
  double k64ByLn2;        // 64/ln 2
  double shifter;         // 1.5*2^52: rounds x*64/ln 2 to an integer
  double w[5];            // W = w0 + r*(w1 + r*(w2 + r*(w3 + r*w4)))
  double overflowBound;   // largest x whose e^x rounds to a finite value
  double normalBound;     // smallest x whose e^x is normal in the type
  double underflowBound;  // smallest x whose e^x rounds to nonzero in the type
  double absA, absB;      // ln 2/64 = |A| + |B|, |A| with its low 16 bits zero
  double minNormalPlus, maxDouble, zero, one, two, twoM60, splitter;
};

extern const ExpHATab _fmzdExpHATab;  // bounds of doubles
extern const ExpHATab _gzvdExpHATab;  // bounds of floats, stored as doubles

// e^x with the table's bounds: writes *result, returns StatusOk,
// StatusOverflowMet (+inf) or StatusUnderflowMet (denormal, smallest normal
// or +0 of the table's type; the double is rounded once by the caller).
StatusCode expHATabEval(double x, double* result, const ExpHATab& t);

// The special path of the double exponential kernels.
StatusCode vdexp_cout_rare(double x, double* result);

// e^x in single precision for x in [-103.972076, 88.722832]: steps 4 to 6
// of the single-precision special path (the polynomial is shared with the
// single-precision expm1 path). `belowNormal` selects the denormal
// composition.
float expSingleCore(float x, bool belowNormal);

}  // namespace ovk::vm

#endif  // OVK_VM_EXP_SCALAR_EXP_H
