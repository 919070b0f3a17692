// Root and direct tables of the arbitrary-length DFT.
#include "signal/transform/engine/dft_tables.h"

#include <cmath>

namespace ovk::engine {

namespace {
constexpr double kTwoPi = 6.283185307179586;

template <class T>
Cplx<T> rootAt(double angle) {
  return {static_cast<T>(std::cos(angle)), -static_cast<T>(std::sin(angle))};
}
}  // namespace

// One eighth (N a multiple of 4), one quarter (N = 4k + 2) or one half (odd N)
// is computed; the rest are exact sign flips and swaps, so the table is
// exactly symmetric.
template <class T>
uint8_t* initTabDftBase(int N, uint8_t* buf) {
  auto* r = align64<Cplx<T>>(buf);
  const double a = kTwoPi / N;
  const int top = (N % 4 == 0) ? N / 8 : (N % 2 == 0) ? N / 4 : N / 2;
  for (int k = 0; k <= top && k < N; ++k) r[k] = rootAt<T>(k * a);
  if (N % 4 == 0)
    for (int k = N / 8 + 1; k <= N / 4; ++k) r[k] = {-r[N / 4 - k].im, -r[N / 4 - k].re};
  if (N % 2 == 0)
    for (int k = N / 4 + 1; k <= N / 2; ++k) r[k] = {-r[N / 2 - k].re, r[N / 2 - k].im};
  for (int k = N / 2 + 1; k < N; ++k) r[k] = {r[N - k].re, -r[N - k].im};
  return reinterpret_cast<uint8_t*>(r + N);
}

template <class T>
uint8_t* initTabDftDir(int m, const Cplx<T>* root, int N, uint8_t* buf) {
  auto* p = align64<Cplx<T>>(buf);
  const int t = N / m;
  for (int k = 0; k < m; ++k) p[k] = root[int64_t(k) * t];
  auto* idx = reinterpret_cast<int32_t*>(p + m);
  for (int s = 0; s < m; ++s) idx[s] = idx[s + m] = 2 * s;
  // The matrix repeats the roots: entry (j, k) is root (j*k mod m), which
  // keeps the exact symmetries of the root table and makes every use of a
  // root, through the index array or through the matrix, the same value.
  auto* mat = reinterpret_cast<Cplx<T>*>(idx + 2 * m);
  for (int j = 0; j < m; ++j)
    for (int k = 0; k < m; ++k) mat[j * m + k] = p[(uint32_t(j) * uint32_t(k)) % uint32_t(m)];
  return reinterpret_cast<uint8_t*>(mat + int64_t(m) * m);
}

template uint8_t* initTabDftBase<float>(int, uint8_t*);
template uint8_t* initTabDftBase<double>(int, uint8_t*);
template uint8_t* initTabDftDir<float>(int, const Cplx<float>*, int, uint8_t*);
template uint8_t* initTabDftDir<double>(int, const Cplx<double>*, int, uint8_t*);

}  // namespace ovk::engine
