/*
 * Takes the magnitude along one scalar path: special operands return first, then the larger
 * magnitude M fixes a scale 2^k, and the code works on scaled values until the last line removes
 * k. The sum of squares is kept in two parts, Shi and Slo, because the final residual needs the
 * bits that their rounded sum S loses. For 6 and 8, k is -1, the scaled pair 3 and 4 has root 5,
 * and scaling back gives 10.
 */
#include "vm/arith/hypot_core.h"

#include <cmath>

#include "vm/arith/cscalar.h"

namespace ovk::vm {
namespace {

#include "vm/arith/rsqrt_table.inc"

using cs::biasedExp;
using cs::pow2;

// Veltkamp's split into a 26-bit head and the rest.
inline void split(double x, double& head, double& tail) {
  const double c = opaque(x * 134217729.0);
  head = opaque(c - opaque(c - x));
  tail = opaque(x - head);
}

}  // namespace

double hypotCore(double re, double im) {
  // Infinities are tested before NaNs so that they win over a NaN in the other operand; squaring
  // also turns -inf into +inf.
  if (!std::isfinite(re)) {
    if (std::isinf(re)) return re * re;
    if (std::isinf(im)) return im * im;
    return std::isnan(im) ? re * im : re * re;
  }
  if (!std::isfinite(im)) return im * im;
  if (re == 0 && im == 0) return 0.0;
  double M = std::fabs(re), m = std::fabs(im);
  if (m > M) {
    const double t = M;
    M = m;
    m = t;
  }
  const int eM = biasedExp(M);
  // For tiny M the first form could ask for 2^1025, which no double holds; the second stops at
  // 2^1002.
  const int k = eM >= 25 ? 1025 - eM : 1002 - eM;  // M * 2^k in [4, 8) or near 2^-21
  M *= pow2(k);
  m *= pow2(k);
  double Mh, Ml, mh, ml;
  split(M, Mh, Ml);
  if (biasedExp(m) >= biasedExp(M) - 6) {
    split(m, mh, ml);
  } else {
    mh = 0;
    ml = m;
  }
  const double Shi = std::fma(Mh, Mh, opaque(mh * mh));
  const double Slo = std::fma(mh, ml, std::fma(Ml, opaque(Mh + M), opaque(m * ml)));
  const double S = opaque(Shi + Slo);
  // Writes S as g * 2^(e - p) with e - p even, so the power halves exactly. S = 25 gives e = 4, p
  // = 0, g = 1.5625, root 1.25, and 1.25 * 2^2 = 5.
  const int e = biasedExp(S) - 1023;
  const int p = e & 1;
  const double g = cs::withExp(S, 1023) * (p ? 2.0 : 1.0);
  const int j = static_cast<int>((cs::bitsD(S) >> 44) & 0xFF);
  const double y0 = kRsqrtSteps[p][j] * (1.0 / 2048.0);
  double h = 0.5 * y0, s = y0 * g;
  for (int it = 0; it < 3; ++it) {
    const double r = std::fma(-s, h, 0.5);
    h = std::fma(h, r, h);
    s = std::fma(s, r, s);
  }
  double sh, sl;
  split(s, sh, sl);
  const double w = pow2(-(e - p));
  double rho = std::fma(-sh, sh, w * Shi);
  rho = std::fma(-2.0 * sh, sl, rho);
  rho = std::fma(-sl, sl, rho);
  rho = std::fma(w, Slo, rho);
  const double root = std::fma(h, rho, s);
  // 2^((e - p)/2) / 2^k, in two exact steps.
  return root * pow2((e - p) / 2) * pow2(-k);
}

}  // namespace ovk::vm
