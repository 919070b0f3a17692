// Kernel tables: per math function and element type, three kernels in the
// order lower accuracy, high accuracy, fast. An export reads the slot its
// suffix names and tail-calls it with its arguments untouched.
#ifndef OVK_VM_FRAME_TABLE_H
#define OVK_VM_FRAME_TABLE_H

#include "ovktypes.h"

namespace ovk::vm {

template <class Fn>
struct MathKernelTable {
  Fn slot[3];  // indexed by MathAccuracy
};

template <class T>
using UnaryKernel = StatusCode (*)(const T* pSrc, T* pDst, int len);
template <class T>
using BinaryKernel = StatusCode (*)(const T* pSrc1, const T* pSrc2, T* pDst, int len);
template <class T>
using TwoDstKernel = StatusCode (*)(const T* pSrc, T* pDst1, T* pDst2, int len);
// Complex source, real result (complex Abs and Arg).
template <class C, class T>
using ReduceKernel = StatusCode (*)(const C* pSrc, T* pDst, int len);

}  // namespace ovk::vm

#endif  // OVK_VM_FRAME_TABLE_H
