// Half-precision complex DFT codelets of 288 points and up: unnormalised
// forward (exp(-2*pi*i*nk/N)) and inverse transforms of Complex16f arrays in
// natural order, every operation rounded once to half precision in the
// codelet's fixed order. Each reads the whole source before it writes the
// destination, so src may equal dst, and touches only the N elements of each.
#ifndef OVK_SIGNAL_TRANSFORM_HALF_DFT_LONG_H
#define OVK_SIGNAL_TRANSFORM_HALF_DFT_LONG_H

#include "ovktypes.h"

namespace ovk {

void dftIdft288_fp16(const Complex16f* src, Complex16f* dst, int inverse);
inline void ownsDftFwd288_16fc(const Complex16f* src, Complex16f* dst) { dftIdft288_fp16(src, dst, 0); }
inline void ownsDftInv288_16fc(const Complex16f* src, Complex16f* dst) { dftIdft288_fp16(src, dst, 1); }

void dftIdft300_fp16(const Complex16f* src, Complex16f* dst, int inverse);
inline void ownsDftFwd300_16fc(const Complex16f* src, Complex16f* dst) { dftIdft300_fp16(src, dst, 0); }
inline void ownsDftInv300_16fc(const Complex16f* src, Complex16f* dst) { dftIdft300_fp16(src, dst, 1); }

void dftIdft324_fp16(const Complex16f* src, Complex16f* dst, int inverse);
inline void ownsDftFwd324_16fc(const Complex16f* src, Complex16f* dst) { dftIdft324_fp16(src, dst, 0); }
inline void ownsDftInv324_16fc(const Complex16f* src, Complex16f* dst) { dftIdft324_fp16(src, dst, 1); }

void dftIdft360_fp16(const Complex16f* src, Complex16f* dst, int inverse);
inline void ownsDftFwd360_16fc(const Complex16f* src, Complex16f* dst) { dftIdft360_fp16(src, dst, 0); }
inline void ownsDftInv360_16fc(const Complex16f* src, Complex16f* dst) { dftIdft360_fp16(src, dst, 1); }

// 384 points: a kernel per direction
void ownsDftFwd384_16fc(const Complex16f* src, Complex16f* dst);
void ownsDftInv384_16fc(const Complex16f* src, Complex16f* dst);

void dftIdft432_fp16(const Complex16f* src, Complex16f* dst, int inverse);
inline void ownsDftFwd432_16fc(const Complex16f* src, Complex16f* dst) { dftIdft432_fp16(src, dst, 0); }
inline void ownsDftInv432_16fc(const Complex16f* src, Complex16f* dst) { dftIdft432_fp16(src, dst, 1); }

// 480 points: a kernel per direction
void ownsDftFwd480_16fc(const Complex16f* src, Complex16f* dst);
void ownsDftInv480_16fc(const Complex16f* src, Complex16f* dst);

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
void ownsDftInv720_16fc(const Complex16f* src, Complex16f* dst);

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

void dftIdft2880_fp16(const Complex16f* src, Complex16f* dst, int inverse);
inline void ownsDftFwd2880_16fc(const Complex16f* src, Complex16f* dst) { dftIdft2880_fp16(src, dst, 0); }
inline void ownsDftInv2880_16fc(const Complex16f* src, Complex16f* dst) { dftIdft2880_fp16(src, dst, 1); }

}  // namespace ovk

#endif  // OVK_SIGNAL_TRANSFORM_HALF_DFT_LONG_H
