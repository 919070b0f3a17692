// Prime stages of the real prime-factor DFT: the pair form of the odd length
// on strided columns. The dedicated lengths use the built-in constants, the
// generic stage the plan's direct table; both share one body per direction.
#include "signal/frame/unaligned.h"
#include "signal/transform/dft_real/stages.h"
#include "signal/transform/dft_small/real_pair.h"

namespace ovk {
namespace {

// One column, forward: L samples at in[q*step] into the spectrum at out.
template <class T, class Roots>
inline void columnFwd(const Roots& rt, const T* in, int64_t step, T* out, T* pairs) {
  dft::pairFwd<false>(rt, [&](int q) { return load<T>(in + (q * step)); }, out, pairs, T(1));
}

// One column, inverse: the spectrum at in into the L samples out[q*step].
template <class T, class Roots>
inline void columnInv(const Roots& rt, const T* in, T* out, int64_t step, T* pairs) {
  dft::pairInv<false>(rt, [&](int t) { return load<T>(in + t); },
                      [&](int q, T v) { store<T>(out + (q * step), v); }, pairs, T(1));
}

// Position-table strategy of the lengths 3 and 5 when the index table is a
// permutation of 0..c-1 (c >= s): per column, 64 bytes of positions at once,
// so that the samples of neighbouring positions are adjacent (forward loads,
// inverse stores) and only the short spectra move one position at a time.
// The lane loops mirror the pair form operation for operation, so the
// results equal those of the gather strategy. Q[P[j]] = j*r*L.
constexpr int kMaxPositions = 256;

template <bool kInv, class T, int L>
void positionTable(const T* src, int s, T* dst, int r, int c, const int32_t* P) {
  constexpr int kLanes = 64 / int(sizeof(T)), H = (L - 1) / 2;
  const dft::FixedRoots<T, L> rt;
  alignas(64) int32_t Q[kMaxPositions];
  for (int j = 0; j < c; ++j) Q[P[j]] = j * r * L;
  const int64_t step = int64_t(r) * s;
  for (int i = 0; i < r; ++i) {
    const int64_t col = int64_t(i) * s;
    for (int p0 = 0; p0 < c; p0 += kLanes) {
      const int n = c - p0 < kLanes ? c - p0 : kLanes;
      alignas(64) T v[L][kLanes] = {};
      alignas(64) T pr[2 * H][kLanes];
      alignas(64) T out[L][kLanes];
      if constexpr (!kInv) {
        for (int q = 0; q < L; ++q)
          for (int l = 0; l < n; ++l) v[q][l] = load<T>(src + (p0 + l + col + q * step));
        for (int k = 1; k <= H; ++k)
          for (int l = 0; l < kLanes; ++l) {
            pr[2 * k - 2][l] = v[k][l] + v[L - k][l];
            pr[2 * k - 1][l] = v[k][l] - v[L - k][l];
          }
        for (int l = 0; l < kLanes; ++l) {
          T y0 = v[0][l];
          for (int k = 1; k <= H; ++k) y0 += pr[2 * k - 2][l];
          out[0][l] = y0;
        }
        for (int m = 1; m <= H; ++m)
          for (int l = 0; l < kLanes; ++l) {
            T re = v[0][l], im = 0;
            int idx = 0;
            for (int k = 1; k <= H; ++k) {
              idx = dft::stepMod(idx, m, L);
              re = std::fma(pr[2 * k - 2][l], rt.c(idx), re);
              im = std::fma(pr[2 * k - 1][l], -rt.s(idx), im);
            }
            out[2 * m - 1][l] = re;
            out[2 * m][l] = im;
          }
        for (int l = 0; l < n; ++l)
          for (int t = 0; t < L; ++t) store<T>(dst + (Q[p0 + l] + int64_t(i) * L + t), out[t][l]);
      } else {
        for (int l = 0; l < n; ++l)
          for (int t = 0; t < L; ++t) v[t][l] = load<T>(src + (Q[p0 + l] + int64_t(i) * L + t));
        for (int m = 1; m <= H; ++m)
          for (int l = 0; l < kLanes; ++l) {
            pr[2 * m - 2][l] = T(2) * v[2 * m - 1][l];
            pr[2 * m - 1][l] = T(2) * v[2 * m][l];
          }
        for (int l = 0; l < kLanes; ++l) {
          T y0 = v[0][l];
          for (int m = 1; m <= H; ++m) y0 += pr[2 * m - 2][l];
          out[0][l] = y0;
        }
        for (int q = 1; q <= H; ++q)
          for (int l = 0; l < kLanes; ++l) {
            T a = v[0][l], b = 0;
            int idx = 0;
            for (int m = 1; m <= H; ++m) {
              idx = dft::stepMod(idx, q, L);
              a = std::fma(pr[2 * m - 2][l], rt.c(idx), a);
              b = std::fma(pr[2 * m - 1][l], -rt.s(idx), b);
            }
            out[q][l] = a + b;
            out[L - q][l] = a - b;
          }
        for (int q = 0; q < L; ++q)
          for (int l = 0; l < n; ++l) store<T>(dst + (p0 + l + col + q * step), out[q][l]);
      }
    }
  }
}

// The dedicated stages: the position table for 3 and 5 when the index
// table is a permutation, else the gather strategy, groups outside and
// columns inside.
template <bool kInv, class T, int L>
inline void primeR(const T* src, int s, T* dst, int r, int c, const int32_t* P) {
  if (c <= 0 || int64_t(r) * s == 0) return;
  if constexpr (L == 3 || L == 5) {
    if (c >= s && c <= kMaxPositions) return positionTable<kInv, T, L>(src, s, dst, r, c, P);
  }
  const dft::FixedRoots<T, L> rt;
  const int64_t step = int64_t(r) * s;
  T pairs[L - 1];
  for (int j = 0; j < c; ++j)
    for (int i = 0; i < r; ++i) {
      const int64_t sample = P[j] + int64_t(i) * s, spec = (int64_t(j) * r + i) * L;
      if constexpr (kInv)
        columnInv(rt, src + spec, dst + sample, step, pairs);
      else
        columnFwd(rt, src + sample, step, dst + spec, pairs);
    }
}

}  // namespace

template <class T, int L>
void ownsrDftFwd_PrimeR(const T* src, int s, T* dst, int r, int c, const int32_t* P) {
  primeR<false, T, L>(src, s, dst, r, c, P);
}
template <class T, int L>
void ownsrDftInv_PrimeR(const T* src, int s, T* dst, int r, int c, const int32_t* P) {
  primeR<true, T, L>(src, s, dst, r, c, P);
}

template <class T>
void ownsrDftFwd_Prime(const T* src, int stride, T* dst, int L, int columns, const Cplx<T>* D,
                       T* scratch) {
  const dft::TableRoots<T> rt{D, L};
  const int64_t step = int64_t(stride) * columns;
  for (int c = 0; c < columns; ++c) {
    if (L == 1)
      store<T>(dst + c, load<T>(src + (int64_t(c) * stride)));
    else
      columnFwd(rt, src + int64_t(c) * stride, step, dst + int64_t(c) * L, scratch);
  }
}

template <class T>
void ownsrDftInv_Prime(const T* src, int stride, T* dst, int L, int columns, const Cplx<T>* D,
                       T* scratch) {
  const dft::TableRoots<T> rt{D, L};
  const int64_t step = int64_t(stride) * columns;
  for (int c = 0; c < columns; ++c) {
    if (L == 1)
      store<T>(dst + (int64_t(c) * stride), load<T>(src + c));
    else
      columnInv(rt, src + int64_t(c) * L, dst + int64_t(c) * stride, step, scratch);
  }
}

#define OVK_PRIME_STAGES(T)                                                                     \
  template void ownsrDftFwd_Prime<T>(const T*, int, T*, int, int, const Cplx<T>*, T*);         \
  template void ownsrDftInv_Prime<T>(const T*, int, T*, int, int, const Cplx<T>*, T*);         \
  template void ownsrDftFwd_PrimeR<T, 3>(const T*, int, T*, int, int, const int32_t*);         \
  template void ownsrDftInv_PrimeR<T, 3>(const T*, int, T*, int, int, const int32_t*);         \
  template void ownsrDftFwd_PrimeR<T, 5>(const T*, int, T*, int, int, const int32_t*);         \
  template void ownsrDftInv_PrimeR<T, 5>(const T*, int, T*, int, int, const int32_t*);         \
  template void ownsrDftFwd_PrimeR<T, 7>(const T*, int, T*, int, int, const int32_t*);         \
  template void ownsrDftInv_PrimeR<T, 7>(const T*, int, T*, int, int, const int32_t*);         \
  template void ownsrDftFwd_PrimeR<T, 11>(const T*, int, T*, int, int, const int32_t*);        \
  template void ownsrDftInv_PrimeR<T, 11>(const T*, int, T*, int, int, const int32_t*);        \
  template void ownsrDftFwd_PrimeR<T, 13>(const T*, int, T*, int, int, const int32_t*);        \
  template void ownsrDftInv_PrimeR<T, 13>(const T*, int, T*, int, int, const int32_t*);
OVK_PRIME_STAGES(float)
OVK_PRIME_STAGES(double)
#undef OVK_PRIME_STAGES

}  // namespace ovk
