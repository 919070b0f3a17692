// One-channel 16s and 32f valid shapes: the general linear filter with the
// kernel turned by 180 degrees (all borders in memory), the per-row filters
// of float results summed row by row, and the float row sums of 16s data.
// The work buffer starts at the caller's pointer rounded up to 4 bytes (the
// size query's 64 extra bytes cover it).
#include <cstdint>
#include <cstring>

#include "image/conv/conv.h"
#include "ovki.h"

namespace ovk::image::conv {

namespace {

// Computes valid-shape results in three ways that share the ConvTask fields and carve their
// scratch memory out of its pBuffer. convValidFilter makes one filter call with the whole turned
// kernel, convValidRows32f makes one call per kernel row and adds up the outputs, and
// convValidRows16s sums products itself through rowSums16s. The routes add floats in different
// orders, so their last bits can differ.
std::uint8_t* align4(std::uint8_t* p) {
  // The outer mask turns a distance of 4 into 0: an address ending in 1 moves up by 3, an aligned
  // one stays put.
  return p + ((4 - (reinterpret_cast<std::uintptr_t>(p) & 3)) & 3);
}

// Sum over one 16s window of products p_j (image(n + j) times kernel row
// read from its end) added to *acc: four float partial sums in an order set
// by the window's address (single products up to its 16-byte boundary),
// pairs of neighbouring products summed exactly first.
void rowSums16s(const std::int16_t* img, int n, const std::int16_t* ker, int len2, float* acc) {
  for (int x = 0; x < n; ++x) {
    const std::int16_t* w = img + x;
    // 64-bit products keep the pair sum exact: two products of -32768 * -32768 add up to 2^31, one
    // more than a 32-bit int holds.
    auto p = [&](int j) { return static_cast<std::int64_t>(w[j]) * ker[len2 - 1 - j]; };
    auto pair = [&](int j) { return static_cast<float>(p(j) + p(j + 1)); };
    const std::uintptr_t a = reinterpret_cast<std::uintptr_t>(w) & 15;
    // Counts the elements before the boundary: a = 6 gives c = 5. Windows under 16 elements and
    // odd addresses get 0.
    const int c = len2 >= 16 && (a & 1) == 0 && a != 0 ? static_cast<int>((16 - a) / 2) : 0;
    float s[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    int j = 0;
    for (; j < c; ++j) s[0] += static_cast<float>(p(j));
    // Holds back a last partial block of 16 - c elements when c > 0, plus the remainder. With len2
    // = 40 and c = 5, T is 24: j goes 5, 21, then tail(11) reaches 32 and tail(8) reaches 40.
    const int T = len2 % 16 + (c > 0 ? 16 : 0);
    for (; len2 - j > T; j += 16) {
      for (int q = 0; q < 4; ++q) s[q] += pair(j + 2 * q);
      for (int q = 0; q < 4; ++q) s[q] += pair(j + 8 + 2 * q);
    }
    // Needs r below 16, since each size is tried once; it advances the shared j, so the two calls
    // below must stay in this order.
    auto tail = [&](int r) {
      if (r >= 8) {
        for (int q = 0; q < 4; ++q) s[q] += pair(j + 2 * q);
        j += 8;
        r -= 8;
      }
      if (r >= 4) {
        s[0] += pair(j);
        s[1] += pair(j + 2);
        j += 4;
        r -= 4;
      }
      if (r >= 2) {
        s[0] += pair(j);
        j += 2;
        r -= 2;
      }
      if (r == 1) {
        s[0] += static_cast<float>(p(j));
        j += 1;
      }
    };
    if (c > 0) tail(16 - c);
    tail(len2 % 16);
    // Float addition is not associative, so regrouping these four sums can change the result.
    acc[x] += (s[0] + s[2]) + (s[1] + s[3]);
  }
}

}  // namespace

template <class T>
StatusCode convValidFilter(const ConvTask& t) {
  constexpr DataTypeCode type = std::is_same_v<T, float> ? Type32f : Type16s;
  const int kW = t.kernelSize.width, kH = t.kernelSize.height;
  std::uint8_t* base = align4(t.pBuffer);
  float* taps = reinterpret_cast<float*>(base);
  const T* ker = static_cast<const T*>(t.pKernel);
  for (int j = 0; j < kH; ++j) {
    const T* kr = rowOf(ker, t.kernelStep, j);
    for (int i = 0; i < kW; ++i) {
      const float v = static_cast<float>(kr[i]);
      // Entry (0, 0) of a 3 by 2 kernel lands at index 1 * 3 + 2 = 5, the last tap. 16s taps
      // already include the scale, so nothing is scaled after the filter.
      taps[static_cast<std::int64_t>(kH - 1 - j) * kW + (kW - 1 - i)] = std::is_same_v<T, float> ? v : v * t.scale;
    }
  }
  int specBytes = 0, workBytes = 0;
  ovkiFilterBorderGetSize({kW, kH}, t.dstSize, type, Type32f, 1, &specBytes, &workBytes);
  // Buffer order is taps, spec, then work memory at specMem + specBytes.
  std::uint8_t* specMem = base + 4 * static_cast<std::int64_t>(kW) * kH;
  auto* spec = reinterpret_cast<FilterBorderSpec*>(specMem);
  ovkiFilterBorderInit_32f(taps, {kW, kH}, type, 1, RoundNearestEven, spec);
  // Points at the centre of the first window, rounded down for even sizes: a 5 by 4 kernel moves 2
  // columns and 1 row in.
  const T* src = rowOf(static_cast<const T*>(t.pSrc), t.srcStep, (kH - 1) / 2) + (kW - 1) / 2;
  const T zero = 0;
  if constexpr (std::is_same_v<T, float>) {
    return ovkiFilterBorder_32f_C1R(src, t.srcStep, static_cast<float*>(t.pDst), t.dstStep, t.dstSize, BorderInMemAll,
                                    &zero, spec, specMem + specBytes);
  } else {
    return ovkiFilterBorder_16s_C1R(src, t.srcStep, static_cast<std::int16_t*>(t.pDst), t.dstStep, t.dstSize,
                                    BorderInMemAll, &zero, spec, specMem + specBytes);
  }
}

StatusCode convValidRows32f(const ConvTask& t) {
  const int kW = t.kernelSize.width, kH = t.kernelSize.height, dW = t.dstSize.width, dH = t.dstSize.height;
  std::uint8_t* base = align4(t.pBuffer);
  // Bytes per temporary row, rounded up to a multiple of 64: dW = 20 needs 80 and gets 128.
  const int tmpStep = static_cast<int>((4 * static_cast<std::int64_t>(dW) + 63) & ~std::int64_t{63});
  float* tmp = reinterpret_cast<float*>(base);
  float* taps = reinterpret_cast<float*>(base + static_cast<std::int64_t>(tmpStep) * dH);
  std::uint8_t* specMem = reinterpret_cast<std::uint8_t*>(taps + kW);
  auto* spec = reinterpret_cast<FilterBorderSpec*>(specMem);
  const float* src = static_cast<const float*>(t.pSrc);
  const float* ker = static_cast<const float*>(t.pKernel);
  float* dst = static_cast<float*>(t.pDst);
  // The destination is the accumulator and is cleared before any source row is read, so the two
  // images must not overlap.
  for (int y = 0; y < dH; ++y) {
    float* d = rowOf(dst, t.dstStep, y);
    for (int x = 0; x < dW; ++x) d[x] = 0.0f;
  }
  const float zero = 0.0f;
  StatusCode st = StatusOk;
  for (int i = 0; i < kH; ++i) {
    int specBytes = 0, workBytes = 0;
    ovkiFilterBorderGetSize({kW, 1}, t.dstSize, Type32f, Type32f, 1, &specBytes, &workBytes);
    // Source row i meets kernel row kH - 1 - i, and the next loop reverses the columns, which
    // together make the 180 degree turn.
    const float* kr = rowOf(ker, t.kernelStep, kH - 1 - i);
    for (int m = 0; m < kW; ++m) taps[m] = kr[kW - 1 - m];
    // The spec is rebuilt in each pass because the taps have changed.
    ovkiFilterBorderInit_32f(taps, {kW, 1}, Type32f, 1, RoundNearestEven, spec);
    st = ovkiFilterBorder_32f_C1R(rowOf(src, t.srcStep, i) + (kW - 1) / 2, t.srcStep, tmp, tmpStep, t.dstSize,
                                  BorderInMemAll, &zero, spec, specMem + specBytes);
    for (int y = 0; y < dH; ++y) {
      const float* a = rowOf(static_cast<const float*>(tmp), tmpStep, y);
      float* d = rowOf(dst, t.dstStep, y);
      for (int x = 0; x < dW; ++x) d[x] = a[x] + d[x];
    }
  }
  return st;
}

StatusCode convValidRows16s(const ConvTask& t) {
  const int kW = t.kernelSize.width, kH = t.kernelSize.height, dW = t.dstSize.width, dH = t.dstSize.height;
  float* acc = reinterpret_cast<float*>(align4(t.pBuffer));
  const auto* src = static_cast<const std::int16_t*>(t.pSrc);
  const auto* ker = static_cast<const std::int16_t*>(t.pKernel);
  auto* dst = static_cast<std::int16_t*>(t.pDst);
  for (int y = 0; y < dH; ++y) {
    for (int x = 0; x < dW; ++x) acc[x] = 0.0f;
    // Result row y reads source rows y to y + kH - 1, so the source needs dH + kH - 1 rows.
    for (int i = 0; i < kH; ++i) rowSums16s(rowOf(src, t.srcStep, y + i), dW, rowOf(ker, t.kernelStep, kH - 1 - i), kW, acc);
    std::int16_t* d = rowOf(dst, t.dstStep, y);
    // Scaling happens once on the finished sum, unlike convValidFilter, which scales each tap
    // beforehand.
    for (int x = 0; x < dW; ++x) d[x] = to16s(acc[x] * t.scale);
  }
  return StatusOk;
}

// The template body lives in this source file, so other files can link against just these two
// instantiations.
template StatusCode convValidFilter<float>(const ConvTask&);
template StatusCode convValidFilter<std::int16_t>(const ConvTask&);

}  // namespace ovk::image::conv
