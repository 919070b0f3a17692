// IIR design, Butterworth or Chebyshev type I, lowpass or highpass of order 1
// to 12: the analog prototype poles, a real state matrix with those poles as
// eigenvalues, the frequency transformation of the matrix (Wc A or Wc A^-1),
// its bilinear discretisation, the eigenvalues of the result as the digital
// poles, and the two polynomials with the gain normalised at z = 1 (lowpass)
// or z = -1 (highpass). Everything runs in the caller's work buffer.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "ovks.h"
#include "ovkvm.h"
#include "signal/frame/fpctl.h"
#include "signal/iir/design/design.h"
#include "signal/scalar/scalar.h"
#include "signal/scalar/trig_one.h"

namespace ovk::iir {
namespace {

constexpr double kPi = 3.141592653589793;
constexpr int kMaxOrder = 12;
constexpr int kBufferBytes = 16800;

struct Cplx {
  double re, im;
};

// Bump allocation of 16-byte aligned arrays from the buffer.
class Arena {
 public:
  explicit Arena(uint8_t* p) : p_(reinterpret_cast<uint8_t*>((reinterpret_cast<uintptr_t>(p) + 15) & ~uintptr_t(15))) {}
  template <class T>
  T* take(int n) {
    T* r = reinterpret_cast<T*>(p_);
    p_ += (sizeof(T) * size_t(n) + 15) & ~size_t(15);
    std::memset(r, 0, sizeof(T) * size_t(n));
    return r;
  }

 private:
  uint8_t* p_;
};

void butterworthPoles(Cplx* poles, int n) {
  const int m = n / 2;
  const double h = 1.0 / (2 * n);
  for (int k = 0; k < m; ++k) {
    const double t = (2 * k + 1) * kPi;
    const double th = std::fma(t, h, kPi / 2);
    poles[2 * k] = {ovksCosOne(th), ovksSinOne(th)};
    poles[2 * k + 1] = {poles[2 * k].re, -poles[2 * k].im};
  }
  if (n & 1) poles[n - 1] = {-1.0, 0.0};
}

// 10^(0.1 R), the quantity whose distance from 1 sets the ripple.
double rippleBase(double ripple) {
  const double ten = 10.0;
  double e = 0.0;
  ovksPowx_64f_A53(&ten, ripple * 0.1, &e, 1);
  return e;
}

void chebyshevPoles(Cplx* poles, int n, double e, double* th, double* sn, double* cs) {
  const double em1 = e - 1.0;
  double eps = 0.0;
  ovksSqrt_64f_A53(&em1, &eps, 1);
  const double v = 1.0 / eps;
  const double vv = std::fma(v, v, 1.0);
  double g = 0.0;
  ovksSqrt_64f_A53(&vv, &g, 1);
  const double lnArg = v + g;
  double ln = 0.0;
  ovksLn_64f_A53(&lnArg, &ln, 1);
  const double mu = ln / n;
  const double h = 1.0 / (2 * n);
  for (int k = 0; k < n; ++k) th[k] = std::fma(double(2 * k + 1), kPi * h, kPi / 2);
  ovksSinCos_64f_A53(th, sn, cs, n);
  double sh = 0.0, ch = 0.0;
  ovksSinh_64f_A53(&mu, &sh, 1);
  ovksCosh_64f_A53(&mu, &ch, 1);
  for (int k = 0; k < n; ++k) poles[k] = {sh * cs[k], ch * sn[k]};
}

// A real matrix (row by row) whose eigenvalues are the poles: the real pole
// (odd n) at A[0][0], then one 2 x 2 block per conjugate pair with the
// characteristic polynomial l^2 - S l + P, coupled to the block before.
void stateSpace(const Cplx* poles, double* a, int n, Cplx* sorted) {
  double ss = 0.0;
  for (int k = 0; k < n; ++k) ss += poles[k].re * poles[k].re + poles[k].im * poles[k].im;
  const double t = std::fma(ovksSqrtOne(ss), n * 2.220446049250313e-10, 2.220446049250313e-16);
  int nc = 0;
  double real = 0.0;
  for (int k = 0; k < n; ++k) {
    const double mod = ovksSqrtOne(poles[k].re * poles[k].re + poles[k].im * poles[k].im);
    if (std::fabs(poles[k].im) <= mod * t)
      real = poles[k].re;
    else
      sorted[nc++] = poles[k];
  }
  // Stable exchange sort by ascending real part.
  for (int i = 0; i < nc; ++i)
    for (int j = 0; j + 1 < nc - i; ++j)
      if (sorted[j + 1].re < sorted[j].re) std::swap(sorted[j], sorted[j + 1]);
  std::memset(a, 0, sizeof(double) * size_t(n) * n);
  int row = 0;
  if (n & 1) {
    a[0] = real;
    row = 1;
  }
  double prevInvW = 0.0;
  for (int q = 0; q < n / 2; ++q, row += 2) {
    const Cplx p = sorted[2 * q], p2 = sorted[2 * q + 1];
    const double pr = p.re * p2.re - p.im * p2.im;
    const double s = p.re + p2.re;
    double w = ovksSqrtOne(std::fabs(pr));
    if (w == 0.0) w = 1.0;
    const double invW = 1.0 / w;
    a[row * n + row] = s;
    a[row * n + row + 1] = -invW * pr;
    a[(row + 1) * n + row] = w;
    if (row > 0) a[row * n + row - 1] = (row == 1 && (n & 1)) ? 1.0 : prevInvW;
    prevInvW = invW;
  }
}

// A <- (I - A/4)^-1 (I + A/4).
void bilinear(double* a, int n, double* t1, double* t2, double* t2inv, double* scratch) {
  for (int i = 0; i < n * n; ++i) {
    t1[i] = a[i] * 0.25;
    t2[i] = a[i] * -0.25;
  }
  for (int i = 0; i < n; ++i) {
    t1[i * n + i] += 1.0;
    t2[i * n + i] += 1.0;
  }
  ownInvert_Matrx_64f(t2, 8 * n, 8, scratch, t2inv, 8 * n, 8, n);
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c) {
      double acc = 0.0;
      for (int k = 0; k < n; ++k) acc = std::fma(t2inv[r * n + k], t1[k * n + c], acc);
      a[r * n + c] = acc;
    }
}

StatusCode design(bool highpass, double freq, double ripple, int order, double* taps, int kind, uint8_t* buf) {
  if (!taps || !buf) return StatusNullPointer;
  // A NaN cut-off or ripple would keep the eigenvalue iteration from ever
  // splitting: refused with the range errors.
  if (!(freq > 0.0 && freq < 0.5)) return StatusBadCutoff;
  if (order < 1 || order > kMaxOrder) return StatusBadDesignOrder;
  double e = 0.0;
  if (kind == 1) {
    if (!(ripple > 0.0 && ripple <= 29.0)) return StatusBadPassbandTolerance;
    e = rippleBase(ripple);
    // So small a ripple that 10^(0.1 R) is 1 makes the poles infinite.
    if (!(e > 1.0)) return StatusBadPassbandTolerance;
  }
  if (kind != 0 && kind != 1) return StatusOk;
  const int n = order;
  const uint32_t cw = kind == 1 ? ps_get_cw_fpu() : 0;
  Arena ar(buf);
  Cplx* poles = ar.take<Cplx>(n);
  Cplx* sorted = ar.take<Cplx>(n);
  double* th = ar.take<double>(n);
  double* sn = ar.take<double>(n);
  double* cs = ar.take<double>(n);
  double* a = ar.take<double>(n * n);
  double* inv = ar.take<double>(n * n);
  double* t1 = ar.take<double>(n * n);
  double* t2 = ar.take<double>(n * n);
  double* t2inv = ar.take<double>(n * n);
  double* scratch = ar.take<double>(n * n);
  double* wr = ar.take<double>(n);
  double* wi = ar.take<double>(n);
  Cplx* den = ar.take<Cplx>(n + 1);
  Cplx* part = ar.take<Cplx>(n + 1);
  double* num = ar.take<double>(n + 1);
  double* vpart = ar.take<double>(n + 1);
  double* copy = ar.take<double>(n + 1);
  double* weight = ar.take<double>(n + 1);

  if (kind == 1)
    chebyshevPoles(poles, n, e, th, sn, cs);
  else
    butterworthPoles(poles, n);
  const double wc = 4.0 * ovksTanOne(freq * kPi);
  stateSpace(poles, a, n, sorted);
  if (highpass) {
    ownInvert_Matrx_64f(a, 8 * n, 8, scratch, inv, 8 * n, 8, n);
    for (int i = 0; i < n * n; ++i) a[i] = inv[i] * wc;
  } else {
    for (int i = 0; i < n * n; ++i) a[i] = a[i] * wc;
  }
  bilinear(a, n, t1, t2, t2inv, scratch);
  ownEigenVal_64f(a, n, wr, wi);

  // Denominator: the product of (1 - r z^-1) over the poles, last
  // eigenvalue first.
  den[0] = {1.0, 0.0};
  for (int m = 0; m < n; ++m) {
    const Cplx r = {wr[n - 1 - m], wi[n - 1 - m]};
    for (int k = 0; k <= m; ++k)
      part[k] = {std::fma(den[k].re, r.re, -(den[k].im * r.im)), std::fma(r.re, den[k].im, r.im * den[k].re)};
    for (int k = 0; k < n; ++k) den[k + 1] = {den[k + 1].re - part[k].re, den[k + 1].im - part[k].im};
  }
  // Numerator: n fixed zeros at -1 (lowpass) or +1 (highpass).
  const double zero = highpass ? 1.0 : -1.0;
  num[0] = 1.0;
  for (int m = 0; m < n; ++m) {
    for (int k = 0; k <= m; ++k) vpart[k] = num[k] * zero;
    for (int k = 0; k < n; ++k) num[k + 1] = num[k + 1] - vpart[k];
  }
  for (int k = 0; k <= n; ++k) weight[k] = highpass ? ovksCosOne(double(k) * kPi) : 1.0;
  double ae = 0.0;
  for (int k = 0; k <= n; ++k) ae += den[k].re * weight[k];
  const bool scaled = kind == 1 && (n % 2 == 0);
  const double gain = scaled ? ovksPowOne(10.0, ripple * -0.05) : 1.0;
  std::memcpy(copy, num, sizeof(double) * size_t(n + 1));
  const double f = scaled ? ae * gain : ae;
  for (int k = 0; k <= n; ++k) num[k] = num[k] * f;
  double be = 0.0;
  for (int k = 0; k <= n; ++k) be = std::fma(weight[k], copy[k], be);
  const double ib = 1.0 / be;
  for (int k = 0; k <= n; ++k) num[k] = num[k] * ib;
  for (int k = 0; k <= n; ++k) taps[k] = num[k];
  taps[n + 1] = 1.0;
  for (int k = 1; k <= n; ++k) taps[n + 1 + k] = den[k].re;
  if (kind == 1) {
    const uint32_t now = ps_get_cw_fpu();
    if ((now ^ cw) & 4u) ps_set_cw_fpu(cw, 4u);
  }
  return StatusOk;
}

StatusCode bufferSize(int order, int* pSize) {
  if (!pSize) return StatusNullPointer;
  if (order < 1 || order > kMaxOrder) return StatusBadDesignOrder;
  *pSize = kBufferBytes;
  return StatusOk;
}

}  // namespace
}  // namespace ovk::iir

using namespace ovk::iir;

extern "C" {

OVK_API StatusCode ovksIIRGenGetBufferSize(int order, int* pBufferSize) { return bufferSize(order, pBufferSize); }
OVK_API StatusCode ovksIIRGenLowpass_64f(double freq, double ripple, int order, double* pTaps, IirDesignKind kind, uint8_t* pBuffer) { return design(false, freq, ripple, order, pTaps, kind, pBuffer); }
OVK_API StatusCode ovksIIRGenHighpass_64f(double freq, double ripple, int order, double* pTaps, IirDesignKind kind, uint8_t* pBuffer) { return design(true, freq, ripple, order, pTaps, kind, pBuffer); }

}  // extern "C"
