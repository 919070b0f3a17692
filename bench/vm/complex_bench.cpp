// Complex element loops against a loop over the C library's complex
// functions on the same data.
#include <cstring>
#include <random>
#include <vector>

#include "ovkvm.h"
#include "vm/rivals.h"

extern "C" {
// Times complex sine, hyperbolic cosine, arctangent, logarithms, power and square root kernels
// against element-by-element calls to the C library. Kernel and library runners build their input
// through complexData with the same seeds and limits, so that both sides work on like data. The
// library side copies each element into a GNU __complex__ value, calls the function and copies the
// result back, and that copying is part of the measured time. Registration happens in the
// initialiser of kRegistered, before main.
__complex__ double csin(__complex__ double);
__complex__ double ccosh(__complex__ double);
__complex__ double catan(__complex__ double);
__complex__ double clog10(__complex__ double);
__complex__ double cpow(__complex__ double, __complex__ double);
__complex__ double csqrt(__complex__ double);
__complex__ double clog(__complex__ double);
__complex__ float csinf(__complex__ float);
__complex__ float csqrtf(__complex__ float);
__complex__ float ccoshf(__complex__ float);
}

namespace {

using namespace ovkbench;

template <class C, class R>
std::vector<C> complexData(std::size_t n, R lo, R hi, unsigned seed) {
  // The imaginary part uses seed + 7, so the parts are not drawn from one seed; callers passing
  // several arrays should keep both derived seeds apart.
  const std::vector<R> re = uniformData<R>(n, lo, hi, seed), im = uniformData<R>(n, lo, hi, seed + 7);
  std::vector<C> v(n);
  for (std::size_t i = 0; i < n; ++i) v[i] = C{re[i], im[i]};
  return v;
}

// The limits arrive as double for both precisions and are narrowed to R here, so float and double
// kernels can be registered with the same literals.
template <class C, StatusCode (*F)(const C*, C*, int)>
void ovkComplex(benchmark::State& st, double lo, double hi) {
  const int n = static_cast<int>(st.range(0));
  using R = decltype(C::re);
  auto x = complexData<C, R>(n, R(lo), R(hi), 1);
  std::vector<C> y(n);
  for (auto _ : st) {
    F(x.data(), y.data(), n);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * n);
}

// F's type is spelled with Z, so a registration has to pair a C with the __complex__ type of the
// same precision, such as Complex32f with ZF.
template <class C, class Z, Z (*F)(Z)>
void libcComplex(benchmark::State& st, double lo, double hi) {
  const int n = static_cast<int>(st.range(0));
  using R = decltype(C::re);
  auto x = complexData<C, R>(n, R(lo), R(hi), 1);
  std::vector<C> y(n);
  for (auto _ : st) {
    for (int i = 0; i < n; ++i) {
      Z z;
      // The copy length is that of Z, so C must have the same size and the order re, im: 16 bytes
      // for double parts, 8 for float. memcpy does this without breaking aliasing rules, and
      // compilers turn it into plain loads.
      std::memcpy(&z, &x[i], sizeof z);
      const Z r = F(z);
      std::memcpy(&y[i], &r, sizeof r);
    }
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * n);
}

void ovkPow(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  // The base is drawn with both parts from 0.1 to 4, which keeps it away from zero, where the
  // logarithm in z^w = exp(w * ln z) has no finite value. Base and exponent use seeds 1, 8 and 3,
  // 10, so no two parts share one.
  auto a = complexData<Complex64f, double>(n, 0.1, 4.0, 1), b = complexData<Complex64f, double>(n, -2.0, 2.0, 3);
  std::vector<Complex64f> y(n);
  for (auto _ : st) {
    ovksPow_64fc_A53(a.data(), b.data(), y.data(), n);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * n);
}

void libcPow(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  // These limits and seeds must stay equal to those in ovkPow, or the two power rows would no
  // longer measure the same operands.
  auto a = complexData<Complex64f, double>(n, 0.1, 4.0, 1), b = complexData<Complex64f, double>(n, -2.0, 2.0, 3);
  std::vector<Complex64f> y(n);
  for (auto _ : st) {
    for (int i = 0; i < n; ++i) {
      __complex__ double z, w;
      std::memcpy(&z, &a[i], sizeof z);
      std::memcpy(&w, &b[i], sizeof w);
      const __complex__ double r = cpow(z, w);
      std::memcpy(&y[i], &r, sizeof r);
    }
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * n);
}

using Z = __complex__ double;
using ZF = __complex__ float;

const int kRegistered = [] {
  // Trailing arguments are passed on to the runner as lo and hi. The square from -4 to 4 crosses
  // the negative real axis, the branch cut of the logarithm and square root, and surrounds the
  // arctangent's singular points at i and -i.
  reg("csin64fc/A53", ovkComplex<Complex64f, ovksSin_64fc_A53>, -4.0, 4.0);
  reg("csin64fc/libc", libcComplex<Complex64f, Z, csin>, -4.0, 4.0);
  reg("ccosh64fc/A53", ovkComplex<Complex64f, ovksCosh_64fc_A53>, -4.0, 4.0);
  reg("ccosh64fc/libc", libcComplex<Complex64f, Z, ccosh>, -4.0, 4.0);
  reg("catan64fc/A53", ovkComplex<Complex64f, ovksAtan_64fc_A53>, -4.0, 4.0);
  reg("catan64fc/libc", libcComplex<Complex64f, Z, catan>, -4.0, 4.0);
  reg("clog10_64fc/A53", ovkComplex<Complex64f, ovksLog10_64fc_A53>, -4.0, 4.0);
  reg("clog10_64fc/libc", libcComplex<Complex64f, Z, clog10>, -4.0, 4.0);
  // The power runners take no limits, since base and exponent need different ones and set them
  // inside.
  reg("cpow64fc/A53", ovkPow);
  reg("cpow64fc/libc", libcPow);
  reg("csqrt64fc/A53", ovkComplex<Complex64f, ovksSqrt_64fc_A53>, -4.0, 4.0);
  reg("csqrt64fc/A50", ovkComplex<Complex64f, ovksSqrt_64fc_A50>, -4.0, 4.0);
  reg("csqrt64fc/libc", libcComplex<Complex64f, Z, csqrt>, -4.0, 4.0);
  reg("csqrt32fc/A24", ovkComplex<Complex32f, ovksSqrt_32fc_A24>, -4.0, 4.0);
  reg("csqrt32fc/A21", ovkComplex<Complex32f, ovksSqrt_32fc_A21>, -4.0, 4.0);
  reg("csqrt32fc/libc", libcComplex<Complex32f, ZF, csqrtf>, -4.0, 4.0);
  reg("clog64fc/A50", ovkComplex<Complex64f, ovksLn_64fc_A50>, -4.0, 4.0);
  reg("clog64fc/A26", ovkComplex<Complex64f, ovksLn_64fc_A26>, -4.0, 4.0);
  reg("clog64fc/libc", libcComplex<Complex64f, Z, clog>, -4.0, 4.0);
  reg("csin32fc/A24", ovkComplex<Complex32f, ovksSin_32fc_A24>, -4.0, 4.0);
  reg("csin32fc/libc", libcComplex<Complex32f, ZF, csinf>, -4.0, 4.0);
  reg("ccosh32fc/A24", ovkComplex<Complex32f, ovksCosh_32fc_A24>, -4.0, 4.0);
  reg("ccosh32fc/libc", libcComplex<Complex32f, ZF, ccoshf>, -4.0, 4.0);
  return 0;
}();

}  // namespace
