// Scalar math helpers: one elementary function of one or two plain float or
// double arguments, for size computations, geometry and table builders.
// Internal to every library that compiles the signal code in; no status, no
// argument check. Special arguments give the IEEE results and raise the IEEE
// flags in the caller's status register; rounding follows the caller's mode
// except where a comment says otherwise.
#ifndef OVK_SIGNAL_SCALAR_SCALAR_H
#define OVK_SIGNAL_SCALAR_SCALAR_H

namespace ovk {

double ovksExpOne(double x);      // e^x; overflow +inf, underflow correctly rounded subnormal or +0
float ovksExpOneF(float x);       // e^x in single precision (computed in double, rounded once)
double ovksLogOne(double x);      // ln x; ln(+-0) = -inf (division by zero), ln(x < 0) = NaN (invalid)
double ovksPowOne(double x, double y);  // x^y, base first; the C99 special values
double ovksSqrtOne(double x);     // correctly rounded; sqrt(-0) = -0
float ovksSqrtOneF(float x);
double ovksFloorOne(double x);    // toward -inf; inexact is raised for non-integers
float ovksFloorOneF(float x);
double ovksCeilOne(double x);     // toward +inf
double ovksFabsOne(double x);     // sign bit cleared (NaN payload kept)
double ovksAtan2One(double y, double x);  // y first; result in [-pi, pi]

// Kernels behind the entries (common range, then the special and extreme
// range of the _m7 kernels).
double ownsExpOne(double x);
double ownsExpOne_m7(double x);
float ownsExpOneF(float x);
float ownsExpOneF_m7(float x);
// The 32 entries 2^(j/32) behind ownsExpOneF, for vector forms of it that
// must give the same bits.
const double* ownsExpOneFTable();
double ownsLogOne(double x);
// y[i] = ownsLogOne(x[i]), the same bits, in vector lanes, for positive
// normal x only (0x1p-1022 <= x < inf).
void ownsLogOnePositive(const double* x, double* y, int n);
double ownsPowOne(double x, double y);
double ownsPowOne_m7(double x, double y);
double ownsSqrtOne(double x);
float ownsSqrtOneF(float x);
double ownsFloorOne(double x);
float ownsFloorOneF(float x);
double ownsCeilOne(double x);
double ownsAtan2One(double y, double x);

}  // namespace ovk

#endif  // OVK_SIGNAL_SCALAR_SCALAR_H
