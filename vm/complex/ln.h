// The scalar pieces shared by the complex logarithm kernels: the
// four-quadrant arctangent in double-double arithmetic (one rounding at the
// end; the float form is the double one rounded to float) and the
// special-element routine of the double logarithm, which takes ln|z| in the
// extended format (no scaling needed for any pair of doubles) and quiets
// signalling NaNs. None of them reports a status.
#ifndef OVK_VM_COMPLEX_LN_H
#define OVK_VM_COMPLEX_LN_H

#include "ovktypes.h"

namespace ovk::vm {

double atan2_scalar(double y, double x);
float atan2f_scalar(float y, float x);
Complex64f vzln_cout_rare(Complex64f z);

}  // namespace ovk::vm

#endif  // OVK_VM_COMPLEX_LN_H
