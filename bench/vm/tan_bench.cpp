// Tangent against SLEEF AVX2 and libm.
#include <sleef.h>

#include <cmath>

#include "ovkvm.h"
#include "vm/rivals.h"

namespace {

using namespace ovkbench;

float tanfLibm(float x) { return std::tan(x); }

const Range<float> kX = {-10.0f, 10.0f};

const int kRegistered = [] {
  reg("tan32f/A24", ovkUnary<float, ovksTan_32f_A24>, kX);
  reg("tan32f/sleef_u10", sleefUnaryF, Sleef_tanf8_u10avx2, kX);
  reg("tan32f/sleef_u35", sleefUnaryF, Sleef_tanf8_u35avx2, kX);
  reg("tan32f/libm", libmUnary<float, tanfLibm>, kX);
  return 0;
}();

}  // namespace
