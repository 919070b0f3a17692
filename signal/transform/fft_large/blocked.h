// Blocked large FFT in single precision (2^19 to 2^27 points): tables and
// sizing, leaf row kernels, column-pass kernels, block movers, block bit
// reversal and the four drivers.
//
// The data form between the leaf rows and the column pass is the 8-split
// layout: groups of 8 complex points stored as 8 real parts then 8 imaginary
// parts (64 bytes). Point p lives at float 16 * (p / 8) + p % 8 (real part) and
// 8 floats further (imaginary part).
//
// Twiddle tables store exp(-i theta) as cos then -sin, in groups of 8 columns
// (8 cos values, then 8 -sin values); the inverse kernels conjugate them.
#ifndef OVK_SIGNAL_TRANSFORM_FFT_LARGE_BLOCKED_H
#define OVK_SIGNAL_TRANSFORM_FFT_LARGE_BLOCKED_H

#include <cstdint>

#include "signal/transform/engine/engine_fft.h"

namespace ovk {

// Split rule by order - 9 (orders 9 to 30): block order and buffer order.
inline constexpr int32_t tbl_blk_order[22] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4,
                                              4, 4, 4, 8, 8, 8, 8, 8, 8, 8, 8};
inline constexpr int32_t tbl_buf_order[22] = {0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  10,
                                              10, 10, 10, 14, 14, 14, 14, 14, 14, 14, 14};

// ------------------------------------------------------------- tables/sizes
// Record fields used: bitRev = index tables (block index table, swap table),
// twiddle = leaf twiddle table, large[0] / large[1] = step twiddle tables of
// recursion depth 0 / 1, workBytes.

// Table-area, extra init and work bytes of a large order (19..27).
void owns_getSizesTwd_Large_32f(int order, int* specBytes, int* initBytes, int* workBytes);
// One level of the order with its deeper levels.
void getSizeTwd_Step(int order, int64_t* specBytes, int64_t* initBytes, int64_t* workBytes);
// Fills the table area at `area` (index tables, leaf table, step tables), sets
// the record's pointers and work size; returns the end of the top level's step
// table region (64-byte aligned).
uint8_t* owns_initTabTwd_Large_32f(EngineFftSpec* spec, int order, const float* base,
                                   int baseOrder, uint8_t* area);
uint8_t* initTabTwd_Step(EngineFftSpec* spec, int order, const float* base, int baseOrder,
                         int depth, uint8_t* dest);
// Leaf twiddle table of a row of 2^order points (15..18) at dst; returns the
// first 64-byte-aligned address 8 * 2^order bytes after dst.
float* owns_initTabTwd_L1_32f(int order, const float* base, int baseOrder, float* dst);

// ------------------------------------------------------------- leaf rows
// n = 2^15 .. 2^18 bit-reversed points in, natural order out; work of 8n bytes.
// Complex members leave the 8-split layout in `data`.
void owns_cRadix4Fwd_32fc(float* data, int n, const float* table, uint8_t* work);
void owns_cRadix4Inv_32fc(float* data, int n, const float* table, uint8_t* work);
void owns_crRadix4Fwd_32f(float* re, float* im, int n, const float* table, uint8_t* work);
void owns_crRadix4Inv_32f(float* re, float* im, int n, const float* table, uint8_t* work);

// ------------------------------------------------------------- column pass
// Stages in place on an 8-split tile: G groups of 4L (8L) points, legs L apart.
void owns_cFftFwd_Fact4_32fc(float* tile, int L, int G, const float* table);
void owns_cFftInv_Fact4_32fc(float* tile, int L, int G, const float* table);
void owns_cFftFwd_Fact8_32fc(float* tile, int L, int G, const float* table);
void owns_cFftInv_Fact8_32fc(float* tile, int L, int G, const float* table);

// Movers of 8-byte points (strides and counts in points).
void owns_cFft_BlkMerge_32fc(const void* src, void* dst, int64_t stride, int rows, int cols);
void owns_cFft_BlkSplit_32fc(void* dst, const void* src, int64_t stride, int rows, int cols,
                             int convert);
void owns_crFft_BlkMerge_32f(const float* srcRe, const float* srcIm, float* dst, int64_t stride,
                             int rows, int cols);
void owns_crFft_BlkSplit_32f(float* dstRe, float* dstIm, const float* src, int64_t stride,
                             int rows, int cols);
// One 64 x 64 block of 8-byte points transposed with both indices reversed
// in 6 bits: dst[rev6(c) * dstStride + rev6(r)] = src[r * srcStride + c]
// (strides in points; src and dst do not overlap).
void owns_cBitRevBlock64_32fc(const void* src, int64_t srcStride, void* dst,
                              int64_t dstStride);
// The same for the 8 source rows whose reversed indices are 8m .. 8m + 7 only
// (destination points 8m .. 8m + 7 of every row).
void owns_cBitRevRows64_32fc(const void* src, int64_t srcStride, void* dst, int64_t dstStride,
                             int m);
// Rows of 8-byte points (cols a multiple of 8) from src to dst, strides in points.
void owns_cFft_RowCopy_32fc(const void* src, int64_t srcStride, void* dst, int64_t dstStride,
                            int rows, int cols);
// In-place bit reversal of n (power of two, >= 4) points or floats.
void owns_cBitRev1_Blk(void* data, int n, const int32_t* swapTable);
void owns_sBitRev1_Blk(float* data, int n, const int32_t* swapTable);

// Bit reversal of n = 2^19 .. 2^27 points from src to dst (in place when they
// are equal) by 64 x 64 blocks: transposed block by block, or, with
// `viaBuffer`, gathered, reversed in the work buffer and scattered (the
// earlier scheme, kept to check the first against). Work: 64 KiB.
void owns_cBitRev_Large(const Complex32f* src, Complex32f* dst, int64_t n,
                        const int32_t* tables, uint8_t* work, bool viaBuffer);

// ------------------------------------------------------------- drivers
void owns_cFftFwd_Large_32fc(const EngineFftSpec* spec, const Complex32f* src, Complex32f* dst,
                             int order, uint8_t* work);
void owns_cFftInv_Large_32fc(const EngineFftSpec* spec, const Complex32f* src, Complex32f* dst,
                             int order, uint8_t* work);
void owns_crFftFwd_Large_32f(const EngineFftSpec* spec, const float* srcRe, const float* srcIm,
                             float* dstRe, float* dstIm, int order, uint8_t* work);
void owns_crFftInv_Large_32f(const EngineFftSpec* spec, const float* srcRe, const float* srcIm,
                             float* dstRe, float* dstIm, int order, uint8_t* work);

}  // namespace ovk

#endif  // OVK_SIGNAL_TRANSFORM_FFT_LARGE_BLOCKED_H
