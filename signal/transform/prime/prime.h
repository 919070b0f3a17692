// First-stage kernels of the complex prime-factor DFT and its generic
// twiddled stage, interleaved data.
//
// First stage, dedicated lengths P (single precision 3, 5, 8; double 3, 5, 7):
// for every index entry j < count, transform i < m and output r < P,
//   dst[(j*m + i)*P + r] = sum over s of src[index[j] + i*stride + s*m*stride] * w^(r*s)
// with w = exp(-2*pi*i/P) forward and exp(+2*pi*i/P) inverse, unscaled. When
// count >= stride and count == 1 the index table is not read (entry 0 is 0).
// src and dst do not overlap. Generic first stage: one index entry per call
// (the caller adds index[j] to src and j*m*P to dst), any length P, through
// the matrix of the direct table of P.
//
// Generic twiddled stage (radices without a dedicated kernel): one block of
// R rows by m columns; row r of column k is multiplied by the twiddle
// W[k*R + r] (conjugated in the inverse), then every column gets an R-point
// DFT through the roots of the direct table of R. src may equal dst; scratch
// holds R complex values.
#ifndef OVK_SIGNAL_TRANSFORM_PRIME_PRIME_H
#define OVK_SIGNAL_TRANSFORM_PRIME_PRIME_H

#include <cstdint>

#include "signal/transform/core/cores.h"

namespace ovk {

template <class T>
using PrimeFirstFn = void (*)(const Cplx<T>* src, uint32_t stride, Cplx<T>* dst, uint32_t m,
                              uint32_t count, const int32_t* index);

template <class T, int P, bool kInv, class S = Cplx<T>>
void ownscDftPrimeN(const S* src, uint32_t stride, Cplx<T>* dst, uint32_t m,
                    uint32_t count, const int32_t* index);

template <class T, bool kInv>
void ownscDftPrime(const Cplx<T>* src, int stride, Cplx<T>* dst, int P, int m,
                   const void* table);

template <class T, bool kInv>
void ownscDftFact(const Cplx<T>* src, Cplx<T>* dst, int R, int m, const void* table,
                  const Cplx<T>* twiddle, Cplx<T>* scratch);

// ownscDftPrimeN<T, P, kInv> on its one group of fixed geometry (count 1,
// stride 1, m = 10 for P = 5, 6, 9, 14, 16 and m = 15 for P = 8; the index
// not read) without the dispatch on its arguments.
template <class T, int P, bool kInv>
void ownscDftPrimeFixed(const Cplx<T>* src, Cplx<T>* dst);

// The dedicated first-stage kernel of length P in this precision, or null.
template <class T, bool kInv>
PrimeFirstFn<T> primeFirstKernel(int P);

// Leaves of a depth-first plan: leaf o = k_0 + R_0*(k_1 + R_1*(k_2 + ...)),
// digits k_j < R_j least significant first, reads its input from src + o and
// writes its output at dst + k_0*W_0 + k_1*W_1 + ... (weights W_j).
struct PrimeLeaves {
  static constexpr int kMaxDigits = 20;
  static constexpr int kMaxBlocks = 2048;  // index entries a leaf pass takes
  int digits;
  int64_t count;  // product of the radices: the number of leaves
  int32_t radix[kMaxDigits];
  int64_t weight[kMaxDigits];
};

// First stage of every leaf in one pass: for each leaf o, the first-stage
// kernel of length P with (src + o, stride, dst + offset(o), m, count, index)
// (same transforms, same operations). The index entries are multiples of the
// leaf count and stride = count * leaves; lanes run over consecutive input
// positions, so every input row is read as whole consecutive elements however
// large the stride. count is at most kMaxBlocks; src and dst do not overlap.
template <class T>
using PrimeLeavesFn = void (*)(const Cplx<T>* src, uint32_t stride, Cplx<T>* dst, uint32_t m,
                               uint32_t count, const int32_t* index, const PrimeLeaves& leaves);

// The leaf pass of the dedicated first-stage kernel of length P, or null
// where that kernel has none.
template <class T, bool kInv>
PrimeLeavesFn<T> primeLeavesKernel(int P);

// The same first stages and leaf passes reading half-precision sources
// (each part widened exactly to single precision): the bits of the
// single-precision kernel on the widened array. Null where the length's
// single-precision kernel has no such form.
using PrimeFirstHalfFn = void (*)(const Complex16f* src, uint32_t stride, Complex32f* dst, uint32_t m,
                                  uint32_t count, const int32_t* index);
using PrimeLeavesHalfFn = void (*)(const Complex16f* src, uint32_t stride, Complex32f* dst, uint32_t m,
                                   uint32_t count, const int32_t* index, const PrimeLeaves& leaves);
template <bool kInv>
PrimeFirstHalfFn primeFirstHalfKernel(int P);
template <bool kInv>
PrimeLeavesHalfFn primeLeavesHalfKernel(int P);

// The first stage of 3 (m = 4 transforms a block) and the radix-4 record of
// three columns after it in one pass (single precision from half or single
// values, double from double): the bits of the first stage of 3 (of that
// source) followed by that record's stage (twiddles: its table). leaves null: the first stage of
// (src, stride, dst, 4, count, index), done only where count >= stride (the
// index a permutation) and 8 <= count <= 2048; else the leaf pass of those
// leaves, done where count * leaves count is a multiple of 8. False: nothing
// done.
template <bool kInv, class T, class S>
bool primeThreeFour(const S* src, uint32_t stride, Cplx<T>* dst, uint32_t count, const int32_t* index,
                    const PrimeLeaves* leaves, const Cplx<T>* twiddles);

// The leaf pass of the first stage of 3 (m = 9 transforms a block) and the
// radix-9 record of three columns after it in one pass: the bits of the
// leaf pass of 3 followed by that record's stage (twiddles: its table),
// done where count * leaves count is a multiple of 8 and count is at most
// kMaxBlocks. False: nothing done.
template <bool kInv, class T>
bool primeThreeNine(const Cplx<T>* src, uint32_t stride, Cplx<T>* dst, uint32_t count, const int32_t* index,
                    const PrimeLeaves& leaves, const Cplx<T>* twiddles);

// The first stage of P from half-precision sources in its permutation form
// (the first stage of (src, stride, dst, R, count, index)) and the radix-R
// record of P columns after it (twiddles: its table) in one pass: the bits
// of the two passes, done where count >= stride, 4 <= count <= 2048. False:
// nothing done. primeFirstRecordHalf: the kernel of P and R, or null (the
// one of 3 and 9 done where count is also a multiple of 4).
using PrimeFirstRecordHalfFn = bool (*)(const Complex16f* src, uint32_t stride, Complex32f* dst, uint32_t count,
                                        const int32_t* index, const Complex32f* twiddles);
template <bool kInv>
PrimeFirstRecordHalfFn primeFirstRecordHalf(int P, int R);
// The same as the leaf pass of those leaves, done where count * leaves
// count is a multiple of 4 and count is at most kMaxBlocks.
using PrimeFirstRecordLeavesHalfFn = bool (*)(const Complex16f* src, uint32_t stride, Complex32f* dst,
                                              uint32_t count, const int32_t* index, const PrimeLeaves& leaves,
                                              const Complex32f* twiddles);
template <bool kInv>
PrimeFirstRecordLeavesHalfFn primeFirstRecordLeavesHalf(int P, int R);

}  // namespace ovk

#endif  // OVK_SIGNAL_TRANSFORM_PRIME_PRIME_H
