// Layer-down state: the normalised symmetric kernel, the scratch buffer of
// the operation (intermediate image and row ring) and the chain of level
// sizes below the Init's size, all inside one caller block.
//
// Layout from the block's first byte (every area on a 32-byte boundary):
// the record; the taps; the buffer (the intermediate image, sized for the
// Init's region); then, when the kernel is shorter than the region in both
// directions, the level sizes and a ring of kernelSize filtered rows. With a
// longer kernel the buffer runs to the end of the block and holds only the
// packed intermediate image of the region.
#ifndef OVK_VISION_PYRAMID_DOWN_STATE_H
#define OVK_VISION_PYRAMID_DOWN_STATE_H

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "vision/pyramid/geometry.h"

struct PyramidLayerDownState {
  void* taps;
  void* buffer;
  void* ring;
  void* levelSizes;
  std::int32_t levelCount;
  std::int32_t kernelSize;
  std::int32_t dataType;
  std::int32_t channels;
  std::int64_t width;
  std::int64_t height;
  std::int32_t interpolation;
  float rate;
  std::int32_t ready;
  std::int32_t rateTwo;
};

namespace ovk::vision::pyramid {

static_assert(sizeof(PyramidLayerDownState) == 80);

// Element traits of the three pixel types.
template <class T>
struct DownTraits;
template <>
struct DownTraits<std::uint8_t> {
  using Inter = std::int16_t;  // smoothed value times 8
  using Tap = std::int16_t;    // 8192 stands for 1.0
  using Acc = std::int32_t;    // filtered row value
  static constexpr std::int32_t kCode = 1, kTapShift = 1, kRowShift = 8, kScale = 15, kInterAlign = 8;
  static constexpr std::int64_t kMax = 255;
};
template <>
struct DownTraits<std::uint16_t> {
  using Inter = std::int32_t;
  using Tap = std::int16_t;  // 4096 stands for 1.0
  using Acc = std::int32_t;
  static constexpr std::int32_t kCode = 5, kTapShift = 2, kRowShift = 10, kScale = 11, kInterAlign = 4;
  static constexpr std::int64_t kMax = 65535;
};
template <>
struct DownTraits<float> {
  using Inter = float;
  using Tap = float;
  using Acc = float;
  static constexpr std::int32_t kCode = 13, kTapShift = 0, kRowShift = 0, kScale = 0, kInterAlign = 4;
};

inline std::int64_t roundUp(std::int64_t v, std::int64_t m) { return (v + m - 1) / m * m; }
inline std::int64_t max64(std::int64_t a, std::int64_t b) { return a > b ? a : b; }

// Bytes reserved for the intermediate image in the normal case.
template <class T>
inline std::int64_t bufferRoom(std::int64_t c, std::int64_t w, std::int64_t h, std::int64_t k) {
  const std::int64_t w2 = max64(2 * k, w), h2 = max64(2 * k, h);
  const std::int64_t m = max64(roundUp(c * w2, 4), h2);
  if constexpr (std::is_same_v<T, std::uint8_t>) return 2 * roundUp(c * w2, 8) * h2 + 4 * m;
  return 4 * (roundUp(c * w2, 4) * h2 + m);
}

// State bytes; kWide selects the 64-bit-size form.
template <class T, int C, bool kWide>
inline std::int64_t stateBytes(std::int64_t w, std::int64_t h, std::int64_t k, std::int64_t n, bool normal) {
  const std::int64_t hk = k / 2;
  if (normal) {
    const std::int64_t w2 = max64(2 * k, w), h2 = max64(2 * k, h);
    const std::int64_t a4 = roundUp(C * w2, 4), m = max64(a4, h2);
    if constexpr (std::is_same_v<T, std::uint8_t>) {
      const std::int64_t b = C == 1 ? 176 : 172;
      return 408 + 2 * roundUp(C * w2, 8) * h2 + k * (b + 2 * C * (k + hk) + 4 * a4) + 96 * hk + 4 * m + 8 * n;
    } else if constexpr (std::is_same_v<T, std::uint16_t>) {
      const std::int64_t b = C == 1 ? 174 : 166;
      return 408 + 4 * a4 * h2 + k * (b + 4 * C * (k + hk) + 4 * a4) + 96 * hk + 4 * m + 8 * n;
    } else if constexpr (kWide) {
      return 440 + 4 * a4 * h2 + k * (184 + 8 * (k + hk) + 4 * a4) + 112 * hk + 4 * k + 4 * m + 16 * n;
    } else {
      const std::int64_t b = C == 1 ? 184 : 168;
      return 424 + 4 * a4 * h2 + k * (b + 8 * C * (k + hk) + 4 * a4) + 112 * hk + 4 * k + 4 * m + 8 * n;
    }
  }
  if constexpr (std::is_same_v<T, std::uint8_t>) {
    return 336 + 2 * k + C * w * h + 4 * (k + h) * roundUp(C * (w + k), 8) + 4 * C * max64(roundUp(C * w, 8), h) +
           k * (72 + 4 * roundUp(C * w, 8)) + 2 * C * k * (k + hk);
  } else if constexpr (std::is_same_v<T, std::uint16_t>) {
    return 336 + 2 * k + 2 * C * w * h + 4 * (k + h) * roundUp(C * (w + k), 8) + 4 * C * max64(roundUp(C * w, 8), h) +
           k * (72 + 4 * roundUp(C * w, 8)) + 4 * C * k * (k + hk);
  } else if constexpr (kWide) {
    return 280 + 4 * k + 4 * (k + h) * (roundUp(w, 4) + k) + 4 * max64(roundUp(w, 4), h) +
           k * (72 + 4 * roundUp(w, 4)) + 8 * k * (k + hk);
  } else {
    return 336 + 4 * k + 4 * C * w * h + 4 * (k + h) * roundUp(C * (w + k), 4) + 4 * C * max64(roundUp(C * w, 4), h) +
           k * (72 + 4 * roundUp(C * w, 4)) + 8 * C * k * (k + hk);
  }
}

template <class Size>
inline bool kernelArgBad(float rate, std::int32_t k) { return badRate(rate) || k < 3 || k % 2 == 0; }

template <class T, int C, bool kWide, class Size, class Count>
StatusCode layerDownGetSize(Size roi, std::int32_t k, Count* stateSize, Count* bufferSize, float rate) {
  if (stateSize == nullptr || bufferSize == nullptr) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  if (kernelArgBad<Size>(rate, k)) return StatusBadArgument;
  const bool normal = k < roi.width && k < roi.height;
  const std::int64_t n = normal ? levelCount(roi, rate) : 0;
  const std::int64_t bytes = stateBytes<T, C, kWide>(roi.width, roi.height, k, n, normal);
  const std::int64_t buf = (kWide ? 16 : 8) * maxExtent(roi);
  if constexpr (!kWide) {
    if (bytes > INT32_MAX || (normal && buf > INT32_MAX)) return StatusSizeBeyondIntRange;
  }
  if (normal) *bufferSize = static_cast<Count>(buf);
  *stateSize = static_cast<Count>(bytes);
  return StatusOk;
}

// Stores the centre and left taps normalised, mirrored onto the right half;
// returns true when the given right half differs from the left.
template <class T>
bool storeTaps(const typename DownTraits<T>::Tap* kernel, std::int32_t k, typename DownTraits<T>::Tap* out) {
  const std::int32_t h = k / 2;
  bool asym = false;
  if constexpr (std::is_same_v<T, float>) {
    float s = kernel[h];
    for (std::int32_t j = 0; j < h; ++j) s = std::fma(2.0f, kernel[j], s);
    for (std::int32_t j = 0; j < h; ++j) asym |= std::fabs(kernel[h - 1 - j] - kernel[h + 1 + j]) > FLT_MIN;
    const bool scale = std::fabs(s) > FLT_MIN;
    const float q = scale ? 1.0f / s : 1.0f;
    for (std::int32_t j = 0; j <= h; ++j) {
      const float v = scale ? kernel[j] * q : kernel[j];
      out[j] = v;
      out[k - 1 - j] = v;
    }
  } else {
    std::int32_t s = kernel[h];
    for (std::int32_t j = 0; j < h; ++j) s += 2 * kernel[j];
    for (std::int32_t j = 0; j < h; ++j) asym |= kernel[h - 1 - j] != kernel[h + 1 + j];
    for (std::int32_t j = 0; j <= h; ++j) {
      std::int16_t v = kernel[j];
      if (s != 0) {
        const std::int32_t q = (static_cast<std::int32_t>(kernel[j]) * 16384) / s;
        v = static_cast<std::int16_t>(static_cast<std::uint16_t>(q >> DownTraits<T>::kTapShift));
      }
      out[j] = v;
      out[k - 1 - j] = v;
    }
  }
  return asym;
}

template <class T, int C, bool kWide, class Size>
StatusCode layerDownInit(PyramidLayerDownState** state, Size roi, const typename DownTraits<T>::Tap* kernel,
                         std::int32_t k, std::int32_t mode, std::uint8_t* memory, std::uint8_t* work, float rate) {
  using Tr = DownTraits<T>;
  using Tap = typename Tr::Tap;
  if (mode != InterpLinear) return StatusBadArgument;
  if (state == nullptr || kernel == nullptr || memory == nullptr) return StatusNullPointer;
  const bool normal = k < roi.width && k < roi.height;
  if (normal && work == nullptr) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  if (kernelArgBad<Size>(rate, k)) return StatusBadArgument;
  std::int64_t n = 0;
  if (normal) {
    Size s = roi;
    std::memcpy(work, &s, sizeof(Size));
    while (!atTop(s)) {
      s = downSize(s, rate);
      ++n;
      std::memcpy(work + n * sizeof(Size), &s, sizeof(Size));
    }
  }
  // The state may sit at any alignment: it is built here and copied there.
  PyramidLayerDownState head{};
  PyramidLayerDownState* st = &head;
  st->ready = 0;
  st->kernelSize = k;
  st->dataType = Tr::kCode;
  st->channels = C;
  st->width = roi.width;
  st->height = roi.height;
  std::uint8_t* taps = alignUp(memory + sizeof(PyramidLayerDownState), 32);
  std::uint8_t* buffer = alignUp(taps + sizeof(Tap) * k, 32);
  st->taps = taps;
  st->buffer = buffer;
  st->ring = nullptr;
  st->levelSizes = nullptr;
  st->levelCount = 0;
  st->rateTwo = 0;
  const bool asym = storeTaps<T>(kernel, k, reinterpret_cast<Tap*>(taps));
  if (normal) {
    std::uint8_t* sizes = alignUp(buffer + bufferRoom<T>(C, roi.width, roi.height, k), 32);
    std::memcpy(sizes, work, static_cast<std::size_t>(n + 1) * sizeof(Size));
    st->levelSizes = sizes;
    st->levelCount = static_cast<std::int32_t>(n);
    st->ring = alignUp(sizes + (n + 1) * sizeof(Size), 32);
    const double r = static_cast<double>(rate);
    if (r > 1.99998 && r < 2.00002) {
      st->rateTwo = 1;
      if constexpr (!std::is_same_v<T, float>) {
        if (k == 5 && kernel[0] == 1 && kernel[1] == 4 && kernel[2] == 6) st->rateTwo = 11;
      }
    }
  }
  st->interpolation = InterpLinear;
  st->rate = rate;
  st->ready = 1;
  std::memcpy(memory, &head, sizeof head);
  *state = reinterpret_cast<PyramidLayerDownState*>(memory);
  return asym ? StatusKernelNotSymmetric : StatusOk;
}

}  // namespace ovk::vision::pyramid

#endif  // OVK_VISION_PYRAMID_DOWN_STATE_H
