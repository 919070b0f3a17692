// Half-precision complex DFT codelets of 288 points and up: unnormalised
// forward (exp(-2*pi*i*nk/N)) and inverse transforms of Complex16f arrays in
// natural order, every operation rounded once to half precision in the
// codelet's fixed order. Each reads the whole source before it writes the
// destination, so src may equal dst, and touches only the N elements of each.
#ifndef OVK_SIGNAL_TRANSFORM_HALF_DFT_LONG_H
#define OVK_SIGNAL_TRANSFORM_HALF_DFT_LONG_H

#include "ovktypes.h"

namespace ovk {

// One out-of-line function serves both directions of a length, and the two inline wrappers below
// it fix the flag. The wrappers have the two-pointer signature of HalfKernel, so kHalfNative in
// dft_half.h can hold their addresses; a function that takes the extra int could not go in that
// table.
void dftIdft288_fp16(const Complex16f* src, Complex16f* dst, int inverse);
inline void ownsDftFwd288_16fc(const Complex16f* src, Complex16f* dst) { dftIdft288_fp16(src, dst, 0); }
// The forward and inverse wrappers have the same type, so swapping them in a kHalfNative row would
// still compile and would silently reverse the direction. The row order is length, forward,
// inverse.
inline void ownsDftInv288_16fc(const Complex16f* src, Complex16f* dst) { dftIdft288_fp16(src, dst, 1); }

// A length listed here must also pass halfDirectLength for the record-less form: 300 / 12 = 25,
// and dividing out 5 twice leaves 1, so it is accepted.
void dftIdft300_fp16(const Complex16f* src, Complex16f* dst, int inverse);
inline void ownsDftFwd300_16fc(const Complex16f* src, Complex16f* dst) { dftIdft300_fp16(src, dst, 0); }
inline void ownsDftInv300_16fc(const Complex16f* src, Complex16f* dst) { dftIdft300_fp16(src, dst, 1); }

void dftIdft324_fp16(const Complex16f* src, Complex16f* dst, int inverse);
inline void ownsDftFwd324_16fc(const Complex16f* src, Complex16f* dst) { dftIdft324_fp16(src, dst, 0); }
inline void ownsDftInv324_16fc(const Complex16f* src, Complex16f* dst) { dftIdft324_fp16(src, dst, 1); }

// Pointers are checked by the callers: dftHalf and dftHalfDirect return StatusNullPointer for a
// null src or dst before they reach a kernel.
void dftIdft360_fp16(const Complex16f* src, Complex16f* dst, int inverse);
inline void ownsDftFwd360_16fc(const Complex16f* src, Complex16f* dst) { dftIdft360_fp16(src, dst, 0); }
inline void ownsDftInv360_16fc(const Complex16f* src, Complex16f* dst) { dftIdft360_fp16(src, dst, 1); }

// 384 points: a kernel per direction
void ownsDftFwd384_16fc(const Complex16f* src, Complex16f* dst);
// With no flag to bind, this function already matches HalfKernel and goes into the table directly,
// without an inline wrapper.
void ownsDftInv384_16fc(const Complex16f* src, Complex16f* dst);

// No work buffer appears in the signature, in keeping with dftHalfGetSize, which reports 0 init
// and 0 work bytes when a length such as 432 has a native kernel.
void dftIdft432_fp16(const Complex16f* src, Complex16f* dst, int inverse);
inline void ownsDftFwd432_16fc(const Complex16f* src, Complex16f* dst) { dftIdft432_fp16(src, dst, 0); }
inline void ownsDftInv432_16fc(const Complex16f* src, Complex16f* dst) { dftIdft432_fp16(src, dst, 1); }

// 480 points: a kernel per direction
void ownsDftFwd480_16fc(const Complex16f* src, Complex16f* dst);
void ownsDftInv480_16fc(const Complex16f* src, Complex16f* dst);

// The result is unnormalised, so a forward and then an inverse pass gives about 540 times the
// input. dftHalf applies the factor afterwards through scaleHalfInPlace, whereas dftHalfDirect
// returns the unscaled values.
void dftIdft540_fp16(const Complex16f* src, Complex16f* dst, int inverse);
inline void ownsDftFwd540_16fc(const Complex16f* src, Complex16f* dst) { dftIdft540_fp16(src, dst, 0); }
inline void ownsDftInv540_16fc(const Complex16f* src, Complex16f* dst) { dftIdft540_fp16(src, dst, 1); }

void dftIdft576_fp16(const Complex16f* src, Complex16f* dst, int inverse);
inline void ownsDftFwd576_16fc(const Complex16f* src, Complex16f* dst) { dftIdft576_fp16(src, dst, 0); }
inline void ownsDftInv576_16fc(const Complex16f* src, Complex16f* dst) { dftIdft576_fp16(src, dst, 1); }

void dftIdft600_fp16(const Complex16f* src, Complex16f* dst, int inverse);
inline void ownsDftFwd600_16fc(const Complex16f* src, Complex16f* dst) { dftIdft600_fp16(src, dst, 0); }
inline void ownsDftInv600_16fc(const Complex16f* src, Complex16f* dst) { dftIdft600_fp16(src, dst, 1); }

// 720 points: a kernel per direction
void ownsDftFwd720_16fc(const Complex16f* src, Complex16f* dst);
// Defined in dft720.cpp as the kInv = true instance of the shared body. Its last pass writes row k
// at k + 45t, so the highest index is 44 + 45 * 15 = 719.
void ownsDftInv720_16fc(const Complex16f* src, Complex16f* dst);

// 648 points: a kernel per direction
void ownsDftFwd648_16fc(const Complex16f* src, Complex16f* dst);
// Declaration order has no effect on dispatch, since halfNative scans its table for an equal
// length; 648 may therefore stand after 720 here.
void ownsDftInv648_16fc(const Complex16f* src, Complex16f* dst);

// 768 points: a kernel per direction
void ownsDftFwd768_16fc(const Complex16f* src, Complex16f* dst);
// The last pass in dft768.cpp runs 48 radix-16 transforms with output stride 48. The highest index
// is 47 + 48 * 15 = 767, so the rows fill the destination exactly once.
void ownsDftInv768_16fc(const Complex16f* src, Complex16f* dst);

// The body in dft864.cpp gathers the columns into the local array Q before its first store to dst.
// In-place use depends on that order, so a store must not be moved ahead of the column pass.
void dftIdft864_fp16(const Complex16f* src, Complex16f* dst, int inverse);
inline void ownsDftFwd864_16fc(const Complex16f* src, Complex16f* dst) { dftIdft864_fp16(src, dst, 0); }
inline void ownsDftInv864_16fc(const Complex16f* src, Complex16f* dst) { dftIdft864_fp16(src, dst, 1); }

// Unlike its neighbours 864 and 960, this length ends in 15-point transforms, 60 of them at stride
// 60, reaching index 59 + 60 * 14 = 899.
void dftIdft900_fp16(const Complex16f* src, Complex16f* dst, int inverse);
inline void ownsDftFwd900_16fc(const Complex16f* src, Complex16f* dst) { dftIdft900_fp16(src, dst, 0); }
inline void ownsDftInv900_16fc(const Complex16f* src, Complex16f* dst) { dftIdft900_fp16(src, dst, 1); }

// Any nonzero flag selects the inverse body in dft960.cpp, as the flag is only tested for truth;
// the wrappers pass 0 and 1.
void dftIdft960_fp16(const Complex16f* src, Complex16f* dst, int inverse);
inline void ownsDftFwd960_16fc(const Complex16f* src, Complex16f* dst) { dftIdft960_fp16(src, dst, 0); }
inline void ownsDftInv960_16fc(const Complex16f* src, Complex16f* dst) { dftIdft960_fp16(src, dst, 1); }

// The final 12-point transforms run over 81 rows at stride 81, up to index 80 + 81 * 11 = 971. The
// twiddles between the 27-point and 36-point parts come from root972, not from the rootOf template
// used for 864, 900 and 960.
void dftIdft972_fp16(const Complex16f* src, Complex16f* dst, int inverse);
inline void ownsDftFwd972_16fc(const Complex16f* src, Complex16f* dst) { dftIdft972_fp16(src, dst, 0); }
inline void ownsDftInv972_16fc(const Complex16f* src, Complex16f* dst) { dftIdft972_fp16(src, dst, 1); }

void dftIdft1080_fp16(const Complex16f* src, Complex16f* dst, int inverse);
inline void ownsDftFwd1080_16fc(const Complex16f* src, Complex16f* dst) { dftIdft1080_fp16(src, dst, 0); }
inline void ownsDftInv1080_16fc(const Complex16f* src, Complex16f* dst) { dftIdft1080_fp16(src, dst, 1); }

// Although 1152 = 128 * 9 has a large power-of-two factor, 1152 & 1151 is 1024, not zero, so
// dftHalfDirect passes over halfFftPow2 and uses this kernel.
void dftIdft1152_fp16(const Complex16f* src, Complex16f* dst, int inverse);
inline void ownsDftFwd1152_16fc(const Complex16f* src, Complex16f* dst) { dftIdft1152_fp16(src, dst, 0); }
inline void ownsDftInv1152_16fc(const Complex16f* src, Complex16f* dst) { dftIdft1152_fp16(src, dst, 1); }

// 1200 to 1728 points: the three-pass codelets (three_pass.h)
void dftIdft1200_fp16(const Complex16f* src, Complex16f* dst, int inverse);
inline void ownsDftFwd1200_16fc(const Complex16f* src, Complex16f* dst) { dftIdft1200_fp16(src, dst, 0); }
inline void ownsDftInv1200_16fc(const Complex16f* src, Complex16f* dst) { dftIdft1200_fp16(src, dst, 1); }

// For FftDivFwdByN the forward result is multiplied by 1/1296 after the kernel has run, with that
// factor itself rounded to half when the spec is initialised.
void dftIdft1296_fp16(const Complex16f* src, Complex16f* dst, int inverse);
inline void ownsDftFwd1296_16fc(const Complex16f* src, Complex16f* dst) { dftIdft1296_fp16(src, dst, 0); }
inline void ownsDftInv1296_16fc(const Complex16f* src, Complex16f* dst) { dftIdft1296_fp16(src, dst, 1); }

void dftIdft1440_fp16(const Complex16f* src, Complex16f* dst, int inverse);
inline void ownsDftFwd1440_16fc(const Complex16f* src, Complex16f* dst) { dftIdft1440_fp16(src, dst, 0); }
inline void ownsDftInv1440_16fc(const Complex16f* src, Complex16f* dst) { dftIdft1440_fp16(src, dst, 1); }

void dftIdft1500_fp16(const Complex16f* src, Complex16f* dst, int inverse);
inline void ownsDftFwd1500_16fc(const Complex16f* src, Complex16f* dst) { dftIdft1500_fp16(src, dst, 0); }
inline void ownsDftInv1500_16fc(const Complex16f* src, Complex16f* dst) { dftIdft1500_fp16(src, dst, 1); }

// 1536 = 3 * 512 is not a power of two, so the record-less form also reaches this kernel through
// halfNative.
void dftIdft1536_fp16(const Complex16f* src, Complex16f* dst, int inverse);
inline void ownsDftFwd1536_16fc(const Complex16f* src, Complex16f* dst) { dftIdft1536_fp16(src, dst, 0); }
inline void ownsDftInv1536_16fc(const Complex16f* src, Complex16f* dst) { dftIdft1536_fp16(src, dst, 1); }

void dftIdft1620_fp16(const Complex16f* src, Complex16f* dst, int inverse);
inline void ownsDftFwd1620_16fc(const Complex16f* src, Complex16f* dst) { dftIdft1620_fp16(src, dst, 0); }
inline void ownsDftInv1620_16fc(const Complex16f* src, Complex16f* dst) { dftIdft1620_fp16(src, dst, 1); }

void dftIdft1728_fp16(const Complex16f* src, Complex16f* dst, int inverse);
inline void ownsDftFwd1728_16fc(const Complex16f* src, Complex16f* dst) { dftIdft1728_fp16(src, dst, 0); }
inline void ownsDftInv1728_16fc(const Complex16f* src, Complex16f* dst) { dftIdft1728_fp16(src, dst, 1); }

// 2916 to 3240 points: one kernel per length serving both directions
void dftIdft2916_fp16(const Complex16f* src, Complex16f* dst, int inverse);
// 2916 / 12 = 243 = 3^5, which halfDirectLength reduces to 1 by dividing out 3 five times.
inline void ownsDftFwd2916_16fc(const Complex16f* src, Complex16f* dst) { dftIdft2916_fp16(src, dst, 0); }
inline void ownsDftInv2916_16fc(const Complex16f* src, Complex16f* dst) { dftIdft2916_fp16(src, dst, 1); }

void dftIdft3000_fp16(const Complex16f* src, Complex16f* dst, int inverse);
inline void ownsDftFwd3000_16fc(const Complex16f* src, Complex16f* dst) { dftIdft3000_fp16(src, dst, 0); }
inline void ownsDftInv3000_16fc(const Complex16f* src, Complex16f* dst) { dftIdft3000_fp16(src, dst, 1); }

void dftIdft3072_fp16(const Complex16f* src, Complex16f* dst, int inverse);
inline void ownsDftFwd3072_16fc(const Complex16f* src, Complex16f* dst) { dftIdft3072_fp16(src, dst, 0); }
inline void ownsDftInv3072_16fc(const Complex16f* src, Complex16f* dst) { dftIdft3072_fp16(src, dst, 1); }

// This is the longest native length, and 3240 / 12 = 270 is also the limit in halfDirectLength. A
// longer kernel needs that limit raised as well as a table row. Growth matters most here: a
// constant input of 20 gives a zero-frequency sum of 64800, just under the largest finite half
// value 65504, while 21 gives 68040, which later scaling cannot recover.
void dftIdft3240_fp16(const Complex16f* src, Complex16f* dst, int inverse);
inline void ownsDftFwd3240_16fc(const Complex16f* src, Complex16f* dst) { dftIdft3240_fp16(src, dst, 0); }
inline void ownsDftInv3240_16fc(const Complex16f* src, Complex16f* dst) { dftIdft3240_fp16(src, dst, 1); }

// 1800 to 2304 points: one codelet per length over both directions; any
// nonzero direction word gives the inverse transform.
void dftIdft1800_fp16(const Complex16f* src, Complex16f* dst, int dir);
inline void ownsDftFwd1800_16fc(const Complex16f* src, Complex16f* dst) { dftIdft1800_fp16(src, dst, 0); }
// The wrapper passes 1, though any other nonzero word would select the same transform.
inline void ownsDftInv1800_16fc(const Complex16f* src, Complex16f* dst) { dftIdft1800_fp16(src, dst, 1); }

void dftIdft1920_fp16(const Complex16f* src, Complex16f* dst, int dir);
inline void ownsDftFwd1920_16fc(const Complex16f* src, Complex16f* dst) { dftIdft1920_fp16(src, dst, 0); }
inline void ownsDftInv1920_16fc(const Complex16f* src, Complex16f* dst) { dftIdft1920_fp16(src, dst, 1); }

void dftIdft1944_fp16(const Complex16f* src, Complex16f* dst, int dir);
inline void ownsDftFwd1944_16fc(const Complex16f* src, Complex16f* dst) { dftIdft1944_fp16(src, dst, 0); }
inline void ownsDftInv1944_16fc(const Complex16f* src, Complex16f* dst) { dftIdft1944_fp16(src, dst, 1); }

void dftIdft2160_fp16(const Complex16f* src, Complex16f* dst, int dir);
inline void ownsDftFwd2160_16fc(const Complex16f* src, Complex16f* dst) { dftIdft2160_fp16(src, dst, 0); }
inline void ownsDftInv2160_16fc(const Complex16f* src, Complex16f* dst) { dftIdft2160_fp16(src, dst, 1); }

// Without the FP16 feature halfNative returns null even for a listed length: dftHalf then uses the
// wrapped single-precision spec, and dftHalfDirect sums the series directly.
void dftIdft2304_fp16(const Complex16f* src, Complex16f* dst, int dir);
inline void ownsDftFwd2304_16fc(const Complex16f* src, Complex16f* dst) { dftIdft2304_fp16(src, dst, 0); }
inline void ownsDftInv2304_16fc(const Complex16f* src, Complex16f* dst) { dftIdft2304_fp16(src, dst, 1); }

// 2400, 2592, 2700 and 2880 points: one codelet per length, the direction
// 0 forward or 1 inverse
void dftIdft2400_fp16(const Complex16f* src, Complex16f* dst, int inverse);
inline void ownsDftFwd2400_16fc(const Complex16f* src, Complex16f* dst) { dftIdft2400_fp16(src, dst, 0); }
inline void ownsDftInv2400_16fc(const Complex16f* src, Complex16f* dst) { dftIdft2400_fp16(src, dst, 1); }

void dftIdft2592_fp16(const Complex16f* src, Complex16f* dst, int inverse);
inline void ownsDftFwd2592_16fc(const Complex16f* src, Complex16f* dst) { dftIdft2592_fp16(src, dst, 0); }
inline void ownsDftInv2592_16fc(const Complex16f* src, Complex16f* dst) { dftIdft2592_fp16(src, dst, 1); }

void dftIdft2700_fp16(const Complex16f* src, Complex16f* dst, int inverse);
inline void ownsDftFwd2700_16fc(const Complex16f* src, Complex16f* dst) { dftIdft2700_fp16(src, dst, 0); }
inline void ownsDftInv2700_16fc(const Complex16f* src, Complex16f* dst) { dftIdft2700_fp16(src, dst, 1); }

// Spec size depends on the same lookup: with the feature, 2880 needs only the 48-byte record,
// while a length missing from the table also needs the single-precision spec and 16 staging bytes
// per point.
void dftIdft2880_fp16(const Complex16f* src, Complex16f* dst, int inverse);
inline void ownsDftFwd2880_16fc(const Complex16f* src, Complex16f* dst) { dftIdft2880_fp16(src, dst, 0); }
inline void ownsDftInv2880_16fc(const Complex16f* src, Complex16f* dst) { dftIdft2880_fp16(src, dst, 1); }

}  // namespace ovk

#endif  // OVK_SIGNAL_TRANSFORM_HALF_DFT_LONG_H
