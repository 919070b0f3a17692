// Stage kernels and drivers of the double-precision split-format DFT.
//
// The power-of-two first stages and the radix-4 stages have their own
// kernels; every other kernel visits the columns of its blocks one by one: it gathers the R
// values of a column (twiddled in the middle and last stages, forward as
// stored, inverse conjugated), runs the R-point DFT and writes the outputs to
// the rows of the same column. Radices and innermost lengths up to 16 run the
// small DFT kernels; odd lengths of 15 or more the folded direct DFT over the
// roots of their direct table, whose sums and differences wait in the work
// buffer's scratch area.
#include <cmath>

#include "signal/transform/dft_small/dft_small.h"
#include "signal/transform/engine/dft_tables.h"
#include "signal/transform/split/pow2_64.h"
#include "signal/transform/split/radix3_64.h"
#include "signal/transform/split/radix5_64.h"
#include "signal/transform/split/radix_odd64.h"
#include "signal/transform/split/split64.h"

namespace ovk::split {

using C = Complex64f;
using engine::align64;
using engine::PrimeFactorPlan;
using engine::PrimeFactorStage;

namespace {

// x * w or x * conj(w): the product with the twiddle's imaginary part, then
// one fused step per part.
inline C mulTw(C x, double wr, double wi, bool conj) {
  if (conj) return {std::fma(x.re, wr, rounded(x.im * wi)), std::fma(x.im, wr, -rounded(x.re * wi))};
  return {std::fma(x.re, wr, -rounded(x.im * wi)), std::fma(x.im, wr, rounded(x.re * wi))};
}

// Folded direct DFT of odd length P: y_j and y_(P-j) once into a sum and a
// difference, each root serving outputs k and P - k, the root index walked
// through the doubled-index table.
template <bool kInv, class Get, class Put>
void foldedDft(int P, const void* dir, double* sc, Get get, Put put) {
  const C* root = engine::dirRoots<double>(dir);
  const auto* twice = reinterpret_cast<const int32_t*>(root + P);
  const int H = (P - 1) / 2;
  const C y0 = get(0);
  C x0 = y0;
  for (int j = 1; j <= H; ++j) {
    const C a = get(j), b = get(P - j);
    double* e = sc + 4 * (j - 1);
    e[0] = a.re + b.re;
    e[1] = a.re - b.re;
    e[2] = a.im + b.im;
    e[3] = a.im - b.im;
    x0.re += e[0];
    x0.im += e[2];
  }
  put(0, x0);
  for (int k = 1; k <= H; ++k) {
    double are = y0.re, aim = y0.im, bre = 0, bim = 0;
    int i = k;
    for (int j = 1; j <= H; ++j) {
      const double* e = sc + 4 * (j - 1);
      const double c = root[i].re, s = -root[i].im;
      are = std::fma(e[0], c, are);
      aim = std::fma(e[2], c, aim);
      bre = std::fma(e[1], s, bre);
      bim = std::fma(e[3], s, bim);
      i = twice[i + k] >> 1;
    }
    const C lo{are + bim, aim - bre}, hi{are - bim, aim + bre};
    put(k, kInv ? hi : lo);
    put(P - k, kInv ? lo : hi);
  }
}

// One column of length P: the direct table's folded DFT when there is one,
// else the small kernel.
template <bool kInv, class Get, class Put>
void columnDft(int P, const void* dir, double* sc, Get get, Put put) {
  if (dir) {
    foldedDft<kInv>(P, dir, sc, get, put);
    return;
  }
  C x[16], y[16];
  for (int r = 0; r < P; ++r) x[r] = get(r);
  (kInv ? SmallDftTables<double>::tbl_cDFTinv_small
        : SmallDftTables<double>::tbl_cDFTfwd_small)[P - 1](x, y);
  for (int r = 0; r < P; ++r) put(r, y[r]);
}

inline C loadAt(const double* row, int64_t e, bool blocked) {
  const int64_t at = splitAt64(e, blocked);
  return {row[at], row[at + splitIm64(blocked)]};
}
inline void storeAt(double* row, int64_t e, bool blocked, C v) {
  const int64_t at = splitAt64(e, blocked);
  row[at] = v.re;
  row[at + splitIm64(blocked)] = v.im;
}

// Innermost pass: count blocks of R columns of P-point DFTs; block q's
// column j reads the input at idx[q] + j*S + n*R*S.
template <bool kInv>
void firstStage(const double* sr, const double* si, int S, double* dst, int R, int P, int count,
                const int32_t* idx, const void* dir, double* sc) {
  const bool blocked = P % 2 == 0;
  const int64_t step = int64_t(R) * S;
  for (int q = 0; q < count; ++q)
    for (int j = 0; j < R; ++j) {
      const int64_t in = idx[q] + int64_t(j) * S;
      const int64_t out = (int64_t(q) * R + j) * P;
      columnDft<kInv>(
          P, dir, sc, [&](int n) { return C{sr[in + n * step], si[in + n * step]}; },
          [&](int k, C v) { storeAt(dst, out + k, blocked, v); });
    }
}

// A twiddled stage over count blocks of R rows of M columns at src; put
// receives the element index in the block area and the value.
template <bool kInv, class Put>
void twiddledStage(const double* src, const PrimeFactorStage& s, int count, double* sc, Put put) {
  const int R = s.radix, M = s.columnCount;
  const bool blocked = M % 2 == 0;
  const int im = splitIm64(blocked);
  const auto* tw = static_cast<const double*>(s.twiddleTable);
  for (int b = 0; b < count; ++b) {
    const int64_t base = int64_t(b) * R * M;
    for (int m = 0; m < M; ++m) {
      auto get = [&](int r) {
        const C x = loadAt(src, base + int64_t(r) * M + m, blocked);
        if (r == 0 || m == 0) return x;
        const int64_t at = splitTwiddleAt64(R, M, r, m);
        return mulTw(x, tw[at], tw[at + im], kInv);
      };
      columnDft<kInv>(R, s.directTable, sc, get,
                      [&](int k, C v) { put(base + int64_t(k) * M + m, blocked, v); });
    }
  }
}

// Dedicated kernels by length or radix (null: the generic column path).
using FirstKernel = void (*)(const double*, const double*, int, double*, int, int, const int32_t*);
using MiddleKernel = void (*)(const double*, double*, int, int, const double*);
using LastKernel = void (*)(const double*, double*, double*, int, const double*);
template <bool kInv>
constexpr FirstKernel kFirst[17] = {
    nullptr, nullptr, ownscrDftPrime_64f<2, kInv>, ownscrDftPrime36_64f<3, kInv>,
    ownscrDftPrime_64f<4, kInv>, ownscrDftPrime5_64f<kInv>, ownscrDftPrime36_64f<6, kInv>,
    ownscrDftPrimeOdd_64f<7, kInv>, ownscrDftPrime_64f<8, kInv>, nullptr, nullptr,
    ownscrDftPrimeOdd_64f<11, kInv>, nullptr, ownscrDftPrimeOdd_64f<13, kInv>, nullptr, nullptr,
    ownscrDftPrime_64f<16, kInv>};
template <bool kInv>
constexpr MiddleKernel kMiddle[14] = {
    nullptr, nullptr, nullptr, ownscDftFact3_AVX2_64fc<kInv>, ownscDftFact4_AVX2_64fc<kInv>,
    ownscDftFact5_AVX2_64fc<kInv>, nullptr, ownscDftFactOdd_AVX2_64fc<7, kInv>, nullptr, nullptr,
    nullptr, ownscDftFactOdd_AVX2_64fc<11, kInv>, nullptr, ownscDftFactOdd_AVX2_64fc<13, kInv>};
template <bool kInv>
constexpr LastKernel kLast[14] = {
    nullptr, nullptr, nullptr, ownscrDftFact3_64f<kInv>, ownscrDftFact4_64f<kInv>,
    ownscrDftFact5_64f<kInv>, nullptr, ownscrDftFactOdd_64f<7, kInv>, nullptr, nullptr,
    nullptr, ownscrDftFactOdd_64f<11, kInv>, nullptr, ownscrDftFactOdd_64f<13, kInv>};

// Radix 4 runs on pair-blocked rows only; the other radices on either.
inline bool hasStageKernel(const PrimeFactorStage& s) {
  if (s.radix == 4) return s.columnCount % 2 == 0;
  return s.radix < 14 && !s.directTable && kMiddle<false>[s.radix];
}

template <bool kInv>
struct Driver {
  const PrimeFactorPlan& p;
  double* sc;

  void first(const double* sr, const double* si, double* dst, int count) const {
    const PrimeFactorStage& s = p.stages[p.lastStage];
    const PrimeFactorStage& in = p.stages[p.lastStage + 1];
    if (in.radix <= 16 && !in.directTable && kFirst<kInv>[in.radix]) {
      kFirst<kInv>[in.radix](sr, si, s.stride, dst, s.radix, count, p.blockIndex);
      return;
    }
    firstStage<kInv>(sr, si, s.stride, dst, s.radix, in.radix, count, p.blockIndex, in.directTable,
                     sc);
  }
  void middle(double* dst, int k, int count) const {
    const PrimeFactorStage& s = p.stages[k];
    if (hasStageKernel(s)) {
      kMiddle<kInv>[s.radix](dst, dst, s.columnCount, count, static_cast<const double*>(s.twiddleTable));
      return;
    }
    twiddledStage<kInv>(dst, p.stages[k], count, sc,
                        [&](int64_t e, bool blocked, C v) { storeAt(dst, e, blocked, v); });
  }
  void pass(const double* sr, const double* si, double* dst, int k) const {
    first(sr, si, dst, p.stages[p.lastStage].blockCount);
    for (int j = p.lastStage; j >= k; --j) middle(dst, j, p.stages[j].blockCount);
  }
  void step(const double* sr, const double* si, double* dst, int k) const {
    const PrimeFactorStage& s = p.stages[k];
    const int L = p.lastStage;
    if (int64_t(s.radix) * s.columnCount >= kSplit64Restart && k != L) {
      for (int i = 0; i < s.radix; ++i)
        step(sr + int64_t(i) * s.stride, si + int64_t(i) * s.stride,
             dst + 2 * int64_t(i) * s.columnCount, k + 1);
      middle(dst, k, 1);
    } else if (k == L) {
      first(sr, si, dst, 1);
      middle(dst, L, 1);
    } else {
      pass(sr, si, dst, k);
    }
  }
};

}  // namespace

template <bool kInv>
void ownscrDftPrimeFact_64f(const EngineDftSpec* spec, const double* srcRe, const double* srcIm,
                            double* dstRe, double* dstIm, double* work) {
  const PrimeFactorPlan& p = spec->plan;
  const PrimeFactorStage& s0 = p.stages[0];
  const int64_t n = int64_t(s0.radix) * s0.columnCount;
  const Driver<kInv> d{p, align64<double>(work + 2 * n)};
  if (p.lastStage == 0) {
    d.first(srcRe, srcIm, work, 1);
  } else if (n >= kSplit64Restart) {
    for (int i = 0; i < s0.radix; ++i)
      d.step(srcRe + i, srcIm + i, work + 2 * int64_t(i) * s0.columnCount, 1);
  } else {
    d.pass(srcRe, srcIm, work, 1);
  }
  if (hasStageKernel(s0)) {
    kLast<kInv>[s0.radix](work, dstRe, dstIm, s0.columnCount, static_cast<const double*>(s0.twiddleTable));
    return;
  }
  twiddledStage<kInv>(work, s0, 1, d.sc, [&](int64_t e, bool, C v) {
    dstRe[e] = v.re;
    dstIm[e] = v.im;
  });
}

template void ownscrDftPrimeFact_64f<false>(const EngineDftSpec*, const double*, const double*,
                                            double*, double*, double*);
template void ownscrDftPrimeFact_64f<true>(const EngineDftSpec*, const double*, const double*,
                                           double*, double*, double*);

}  // namespace ovk::split
