// Kernels and drivers of the split-format prime-factor DFT.
//
// Innermost lengths up to 16 and the radices 3, 4, 5, 7, 11 and 13 run the
// dedicated stage kernels. The other stages go through the generic kernels:
// the blocked and interleaved vector steps over the direct table's roots,
// and column by column for what those leave. Such a kernel gathers the R values of one column (one short transform),
// applies the column's twiddles (forward as stored, inverse conjugated), runs
// the R-point DFT and writes the column back in the row layout of its m. The
// DFT of a column is the small kernel of its length up to 16 and otherwise
// the pairwise direct form over the direct table's roots (one product, then
// fused steps).
#include <cmath>

#include "signal/transform/dft_small/dft_small.h"
#include "signal/transform/engine/dft_tables.h"
#include "signal/transform/split/blocked.h"
#include "signal/transform/split/split.h"
#include "signal/transform/split/stages32.h"

namespace ovk::split {

using C = Complex32f;
using engine::align64;
using engine::PrimeFactorStage;

namespace {

constexpr int kSplitLen = 2000;

// Dedicated kernels by innermost length or radix (null: the generic ones).
using FirstKernel = void (*)(const float*, const float*, int, C*, int, int, const int32_t*);
using MiddleKernel = void (*)(const C*, C*, int, int, const float*);
using LastKernel = void (*)(const C*, float*, float*, int, const float*);
template <bool kInv>
constexpr FirstKernel kFirst[17] = {
    nullptr, nullptr, ownscrDftPrime_32f<2, kInv>, ownscrDftPrime_32f<3, kInv>,
    ownscrDftPrime_32f<4, kInv>, ownscrDftPrime_32f<5, kInv>, ownscrDftPrime_32f<6, kInv>,
    ownscrDftPrime_32f<7, kInv>, ownscrDftPrime_32f<8, kInv>, nullptr, nullptr,
    ownscrDftPrime_32f<11, kInv>, nullptr, ownscrDftPrime_32f<13, kInv>, nullptr, nullptr,
    ownscrDftPrime_32f<16, kInv>};
template <bool kInv>
constexpr MiddleKernel kMiddle[14] = {
    nullptr, nullptr, nullptr, ownscDftFact_AVX2_32fc<3, kInv>, ownscDftFact_AVX2_32fc<4, kInv>,
    ownscDftFact_AVX2_32fc<5, kInv>, nullptr, ownscDftFact_AVX2_32fc<7, kInv>, nullptr, nullptr,
    nullptr, ownscDftFact_AVX2_32fc<11, kInv>, nullptr, ownscDftFact_AVX2_32fc<13, kInv>};
template <bool kInv>
constexpr LastKernel kLast[14] = {
    nullptr, nullptr, nullptr, ownscrDftFact_32f<3, kInv>, ownscrDftFact_32f<4, kInv>,
    ownscrDftFact_32f<5, kInv>, nullptr, ownscrDftFact_32f<7, kInv>, nullptr, nullptr,
    nullptr, ownscrDftFact_32f<11, kInv>, nullptr, ownscrDftFact_32f<13, kInv>};

// Radix 4 runs on quad-blocked rows only.
inline bool hasStageKernel(const PrimeFactorStage& s) {
  if (s.radix == 4) return s.columnCount % 4 == 0;
  return s.radix < 14 && !s.directTable && kMiddle<false>[s.radix];
}

// Float offset of column j inside a row of m values.
inline int64_t colAt(int m, int j) { return m % 4 == 0 ? 8 * int64_t(j >> 2) + (j & 3) : 2 * int64_t(j); }

// x * w or x * conj(w): per part the product with the twiddle's imaginary
// part, then one fused multiply-add.
inline C mulTw(C x, float wr, float wi, bool conj) {
  if (conj) return {std::fma(x.re, wr, rounded(x.im * wi)), std::fma(x.im, wr, -rounded(x.re * wi))};
  return {std::fma(x.re, wr, -rounded(x.im * wi)), std::fma(x.im, wr, rounded(x.re * wi))};
}

// R-point DFT of x into y (odd R of 17 or more through the direct table's
// roots and index walk; pairs is scratch of R - 1 values).
template <bool kInv>
void columnDft(const C* x, C* y, int R, const void* dir, C* pairs) {
  if (R <= 16) {
    (kInv ? SmallDftTables<float>::tbl_cDFTinv_small
          : SmallDftTables<float>::tbl_cDFTfwd_small)[R - 1](x, y);
    return;
  }
  const C* T = engine::dirRoots<float>(dir);
  const auto* idx = reinterpret_cast<const int32_t*>(T + R);
  const int H = (R - 1) / 2;
  C acc = x[0];
  for (int k = 1; k <= H; ++k) {
    const C a = x[k], b = x[R - k];
    const C s{a.re + b.re, a.im + b.im}, d{a.re - b.re, a.im - b.im};
    pairs[2 * (k - 1)] = s;
    pairs[2 * k - 1] = d;
    acc.re += s.re;
    acc.im += s.im;
  }
  y[0] = acc;
  for (int q = 1; q <= H; ++q) {
    // the first pair's products, fused steps for the others along the root
    // index walk, the centre added to the finished cosine sum
    C A0{0, 0}, B0{0, 0};
    int n = q;
    for (int k = 1; k <= H; ++k) {
      const C r0 = T[n];
      const C s0 = pairs[2 * (k - 1)], d0 = pairs[2 * k - 1];
      if (k == 1) {
        A0 = {r0.re * s0.re, r0.re * s0.im};
        B0 = {r0.im * d0.re, r0.im * d0.im};
      } else {
        A0 = {std::fma(r0.re, s0.re, A0.re), std::fma(r0.re, s0.im, A0.im)};
        B0 = {std::fma(r0.im, d0.re, B0.re), std::fma(r0.im, d0.im, B0.im)};
      }
      n = idx[n + q] / 2;
    }
    A0 = {x[0].re + A0.re, x[0].im + A0.im};
    // i*B = (-B.im, B.re)
    const C p{A0.re - B0.im, A0.im + B0.re}, m{A0.re + B0.im, A0.im - B0.re};
    y[q] = kInv ? m : p;
    y[R - q] = kInv ? p : m;
  }
}

// Innermost pass: count groups of R transforms of length P; group g's
// transform t reads index[g] + t*S + r*R*S and becomes row t of block g.
template <bool kInv>
void innerPass(const float* sr, const float* si, int S, C* dst, int R, int count,
               const int32_t* index, int P, const void* dir, C* pairs) {
  C x[150], y[150];
  const int im = splitImStep(P);
  const int64_t span = int64_t(R) * S;
  for (int g = 0; g < count; ++g)
    for (int t = 0; t < R; ++t) {
      const int64_t at = index[g] + int64_t(t) * S;
      for (int r = 0; r < P; ++r) x[r] = {sr[at + r * span], si[at + r * span]};
      columnDft<kInv>(x, y, P, dir, pairs);
      auto* row = reinterpret_cast<float*>(dst + (int64_t(g) * R + t) * P);
      for (int q = 0; q < P; ++q) {
        const int64_t c = colAt(P, q);
        row[c] = y[q].re;
        row[c + im] = y[q].im;
      }
    }
}

// One column of a block: gathers, twiddles and transforms into y.
template <bool kInv>
void blockColumn(const float* blk, int R, int m, int j, const float* tw, const void* dir, C* y,
                 C* pairs) {
  C x[150];
  const int im = splitImStep(m);
  const int64_t c = colAt(m, j);
  // interleaved rows leave column 0 alone where its slot is never written
  const bool plain = m % 4 != 0 && j == 0 && (R >= 14 || (m & 1));
  for (int k = 0; k < R; ++k) {
    const float* v = blk + 2 * int64_t(k) * m + c;
    x[k] = {v[0], v[im]};
    if (k == 0 || plain) continue;
    const int64_t w = splitTwiddleAt(R, m, k, j);
    x[k] = mulTw(x[k], tw[w], tw[w + im], kInv);
  }
  columnDft<kInv>(x, y, R, dir, pairs);
}

// Middle stage in place over count consecutive blocks.
template <bool kInv>
void middleStage(C* blocks, const PrimeFactorStage& s, int count, C* pairs) {
  if (hasStageKernel(s)) {
    kMiddle<kInv>[s.radix](blocks, blocks, s.columnCount, count,
                           static_cast<const float*>(s.twiddleTable));
    return;
  }
  const int R = s.radix, m = s.columnCount, im = splitImStep(m);
  if (m % 4 == 0) {
    blockedMiddle<kInv>(blocks, s, count);
    return;
  }
  const auto* tw = static_cast<const float*>(s.twiddleTable);
  int j0 = 0, j1 = 0;
  if (R & 1) {
    interleavedMiddle<kInv>(blocks, s, count);
    splitVectorColumns(R, m, j0, j1);
  }
  C y[150];
  for (int b = 0; b < count; ++b) {
    auto* blk = reinterpret_cast<float*>(blocks + int64_t(b) * R * m);
    for (int j = 0; j < m; ++j) {
      if (j == j0 && j1 > j0) j = j1;
      if (j >= m) break;
      blockColumn<kInv>(blk, R, m, j, tw, s.directTable, y, pairs);
      const int64_t c = colAt(m, j);
      for (int q = 0; q < R; ++q) {
        float* v = blk + 2 * int64_t(q) * m + c;
        v[0] = y[q].re;
        v[im] = y[q].im;
      }
    }
  }
}

// Stage 0: one block of the work buffer into the split output.
template <bool kInv>
void lastStage(const C* src, float* dr, float* di, const PrimeFactorStage& s, C* pairs) {
  if (hasStageKernel(s)) {
    kLast<kInv>[s.radix](src, dr, di, s.columnCount, static_cast<const float*>(s.twiddleTable));
    return;
  }
  const int R = s.radix, m = s.columnCount;
  if (m % 4 == 0) {
    blockedLast<kInv>(src, dr, di, s);
    return;
  }
  const auto* tw = static_cast<const float*>(s.twiddleTable);
  const auto* blk = reinterpret_cast<const float*>(src);
  int j0 = 0, j1 = 0;
  if (R & 1) {
    interleavedLast<kInv>(src, dr, di, s);
    splitVectorColumns(R, m, j0, j1);
  }
  C y[150];
  for (int j = 0; j < m; ++j) {
    if (j == j0 && j1 > j0) j = j1;
    if (j >= m) break;
    blockColumn<kInv>(blk, R, m, j, tw, s.directTable, y, pairs);
    for (int q = 0; q < R; ++q) {
      dr[int64_t(q) * m + j] = y[q].re;
      di[int64_t(q) * m + j] = y[q].im;
    }
  }
}

struct Run {
  const engine::PrimeFactorPlan& p;
  C* pairs;
};

template <bool kInv>
void innermost(const Run& run, const float* sr, const float* si, C* dst, int count) {
  const int L = run.p.lastStage;
  const PrimeFactorStage& s = run.p.stages[L];
  const PrimeFactorStage& in = run.p.stages[L + 1];
  if (in.radix <= 16 && !in.directTable && kFirst<kInv>[in.radix]) {
    kFirst<kInv>[in.radix](sr, si, s.stride, dst, s.radix, count, run.p.blockIndex);
    return;
  }
  innerPass<kInv>(sr, si, s.stride, dst, s.radix, count, run.p.blockIndex, in.radix,
                  in.directTable, run.pairs);
}

// Breadth-first over one sub-transform whose top stage is top.
template <bool kInv>
void breadthFirst(const Run& run, const float* sr, const float* si, C* dst, int top) {
  const int L = run.p.lastStage;
  innermost<kInv>(run, sr, si, dst, run.p.stages[L].blockCount);
  for (int k = L; k >= top; --k)
    middleStage<kInv>(dst, run.p.stages[k], run.p.stages[k].blockCount, run.pairs);
}

// Depth-first step of stage k: children by increasing digit, then stage k.
template <bool kInv>
void crDftStepPrimeFact(const Run& run, const float* sr, const float* si, C* dst, int k) {
  const PrimeFactorStage& s = run.p.stages[k];
  if (k == run.p.lastStage) {
    innermost<kInv>(run, sr, si, dst, 1);
    middleStage<kInv>(dst, s, 1, run.pairs);
    return;
  }
  if (int64_t(s.radix) * s.columnCount > kSplitLen) {
    for (int j = 0; j < s.radix; ++j)
      crDftStepPrimeFact<kInv>(run, sr + int64_t(j) * s.stride, si + int64_t(j) * s.stride,
                               dst + int64_t(j) * s.columnCount, k + 1);
    middleStage<kInv>(dst, s, 1, run.pairs);
    return;
  }
  breadthFirst<kInv>(run, sr, si, dst, k);
}

}  // namespace

template <bool kInv>
void ownscrDftPrimeFact_32f(const EngineDftSpec* spec, const float* sr, const float* si,
                            float* dr, float* di, C* work) {
  const engine::PrimeFactorPlan& p = spec->plan;
  const PrimeFactorStage& s0 = p.stages[0];
  const int64_t n = int64_t(s0.radix) * s0.columnCount;
  const Run run{p, align64<C>(work + n)};
  if (p.lastStage == 0) {
    innermost<kInv>(run, sr, si, work, 1);
  } else if (n <= kSplitLen) {
    breadthFirst<kInv>(run, sr, si, work, 1);
  } else {
    for (int j = 0; j < s0.radix; ++j)
      crDftStepPrimeFact<kInv>(run, sr + j, si + j, work + int64_t(j) * s0.columnCount, 1);
  }
  lastStage<kInv>(work, dr, di, s0, run.pairs);
}

template void ownscrDftPrimeFact_32f<false>(const EngineDftSpec*, const float*, const float*,
                                            float*, float*, C*);
template void ownscrDftPrimeFact_32f<true>(const EngineDftSpec*, const float*, const float*,
                                           float*, float*, C*);

}  // namespace ovk::split
