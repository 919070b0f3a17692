// Image convolution entries: argument checks, operand roles, the choice of
// shape, method and FFT size, the task record and the drivers. The FFT
// drivers work in the overlap-and-discard manner: the kernel is transformed
// once into a zero-padded float plane, every tile of results is computed
// from an image block through a forward transform, the product of the packed
// spectra and the inverse transform, and the part of the circular result
// that holds no wrapped sums is scaled, converted and stored.
#ifndef OVK_IMAGE_CONV_CONV_H
#define OVK_IMAGE_CONV_CONV_H

#include <cstdint>
#include <type_traits>

#include "image/conv/conv_direct.h"
#include "image/conv/conv_float.h"
#include "ovktypes.h"

namespace ovk::image::conv {

enum Method { kDirect, kFft };
enum ValidForm { kValidFirst, kValidLast };

// The decisions of one call (shared by the entries and the size query).
struct ConvTask {
  ImageSize srcSize;
  ImageSize kernelSize;
  ImageSize fftSize;
  ImageSize tileSize;
  ImageSize dstSize;
  const void* pSrc;
  const void* pKernel;
  void* pDst;
  std::uint8_t* pBuffer;
  int srcStep, kernelStep, dstStep;
  int orderX, orderY;
  int specSize, initSize, workSize;
  int dataSize;
  float scale;
  bool valid;
  Method method;
  ValidForm form;
};

struct Thresholds {
  int fullResult;   // full: result pixels at which the FFT becomes possible
  int fullKernel;   // full: kernel pixels below which direct stays chosen
  int validKernel;  // valid: kernel pixels below which direct is used
  int validResult;  // valid: result pixels below which the row form is used
};
// By data type; zero fields mark an unsupported type.
Thresholds thresholdsOf(DataTypeCode t);

// Roles, shape, method and FFT size from the sizes and the algorithm word
// (already checked). Returns StatusBadSize when the valid shape's image does
// not contain the kernel. The operand pointers and steps are swapped by the
// caller when swapped is set.
StatusCode planConv(ImageSize s1, ImageSize s2, int channels, DataTypeCode type, AlgorithmWord alg, ConvTask* t,
                    bool* swapped);

// Bytes the planned path lays out in the work buffer.
std::int64_t bufferBytes(const ConvTask& t, int channels, DataTypeCode type);

StatusCode convGetBufferSize(ImageSize s1, ImageSize s2, DataTypeCode type, int channels, AlgorithmWord alg,
                             int* pBufferSize);

// FFT drivers of both shapes.
template <class T, int C>
StatusCode convFft(const ConvTask& t);

// One-channel valid shapes: the general filter (16s and 32f, the form for
// small kernels), the per-row filters (32f) and the float row sums (16s) of
// the form for small results.
template <class T>
StatusCode convValidFilter(const ConvTask& t);
StatusCode convValidRows32f(const ConvTask& t);
StatusCode convValidRows16s(const ConvTask& t);
// Valid shapes by the row method (8u, and three- and four-channel 16s), the
// accumulator row at the work buffer.
template <class T, int C>
void convValidRows(const Operands<T>& o, float scale, std::uint8_t* buffer);
// Full shape of three- and four-channel 16s images, the float accumulator row
// at the work buffer.
template <int C>
void convFullRows16s(const Operands<std::int16_t>& o, float scale, std::uint8_t* buffer);

template <class T>
constexpr DataTypeCode typeOf() {
  return std::is_same_v<T, std::uint8_t> ? Type8u : std::is_same_v<T, std::int16_t> ? Type16s : Type32f;
}

template <class T, int C>
StatusCode convEntry(const T* pSrc1, int src1Step, ImageSize src1Size, const T* pSrc2, int src2Step, ImageSize src2Size,
                     T* pDst, int dstStep, int divisor, AlgorithmWord algorithm, std::uint8_t* pBuffer) {
  if (pSrc1 == nullptr || pSrc2 == nullptr || pDst == nullptr) return StatusNullPointer;
  if (src1Size.width < 1 || src1Size.height < 1 || src2Size.width < 1 || src2Size.height < 1) return StatusBadSize;
  if (src1Step < 1 || src2Step < 1 || dstStep < 1) return StatusBadStep;
  if (pBuffer == nullptr) return StatusNullPointer;
  if (!std::is_same_v<T, float> && divisor == 0) return StatusZeroDivisor;
  if ((algorithm & 0xFF) > 2) return StatusBadAlgorithmWord;
  ConvTask t{};
  t.scale = std::is_same_v<T, float> ? 1.0f : 1.0f / static_cast<float>(divisor);
  bool swapped = false;
  const StatusCode st = planConv(src1Size, src2Size, C, typeOf<T>(), algorithm, &t, &swapped);
  if (st != StatusOk) return st;
  const Operands<T> o{swapped ? pSrc2 : pSrc1, swapped ? src2Step : src1Step, t.srcSize,
                      swapped ? pSrc1 : pSrc2, swapped ? src1Step : src2Step, t.kernelSize,
                      pDst, dstStep};
  t.pSrc = o.src;
  t.srcStep = o.srcStep;
  t.pKernel = o.ker;
  t.kernelStep = o.kerStep;
  t.pDst = pDst;
  t.dstStep = dstStep;
  t.pBuffer = pBuffer;
  if (t.method == kFft) return convFft<T, C>(t);
  if constexpr (std::is_same_v<T, float>) {
    if (C == 1 && t.valid) return t.form == kValidFirst ? convValidFilter<float>(t) : convValidRows32f(t);
    if (C == 1) {
      convFull32fC1(o);
    } else if (t.valid) {
      convValid32f<C>(o);
    } else {
      convFull32f<C>(o);
    }
    return StatusOk;
  } else if constexpr (std::is_same_v<T, std::int16_t> && C == 1) {
    if (t.valid) return t.form == kValidFirst ? convValidFilter<std::int16_t>(t) : convValidRows16s(t);
    convFullDirect<T, C>(o, t.scale);
    return StatusOk;
  } else {
    // Where no sum can pass 2^24 every order of the float row sums gives the
    // exact integer sums: the integer engine serves those calls.
    if (t.valid) {
      if constexpr (std::is_same_v<T, std::uint8_t> && C == 1) {
        if (t.form == kValidFirst && convValidFilter8u(o, t.scale, pBuffer)) return StatusOk;
      } else if constexpr (std::is_same_v<T, std::uint8_t>) {
        if (convValidSums8u<C>(o, t.scale, pBuffer)) return StatusOk;
      }
      if (sumsWithin24<T, C>(o)) {
        convValidEngine<T, C>(o, t.scale);
      } else {
        convValidRows<T, C>(o, t.scale, pBuffer);
      }
    } else if constexpr (std::is_same_v<T, std::int16_t>) {
      if (sumsWithin24<T, C>(o)) {
        convFullDirect<T, C>(o, t.scale);
      } else {
        convFullRows16s<C>(o, t.scale, pBuffer);
      }
    } else {
      if constexpr (C != 1) {
        if (convFullSums8u<C>(o, t.scale, pBuffer)) return StatusOk;
      }
      convFullDirect<T, C>(o, t.scale);
    }
    return StatusOk;
  }
}

}  // namespace ovk::image::conv

#endif  // OVK_IMAGE_CONV_CONV_H
