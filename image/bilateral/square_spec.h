// Record of the square-window bilateral filter: a 128-byte header at the
// caller's pointer rounded up to 64, then the k x k spatial weights (float
// for 8u and 32f data, double for 64f), then for 8u data the value weights
// indexed by the integer colour distance. The record is read-only once
// built; the filters find both tables at fixed offsets from the header.
#ifndef OVK_IMAGE_BILATERAL_SQUARE_SPEC_H
#define OVK_IMAGE_BILATERAL_SQUARE_SPEC_H

#include <cstddef>
#include <cstdint>

#include "ovki.h"
#include "signal/scalar/scalar.h"

namespace ovk::image::bilateral {

struct SquareRecord {
  int32_t typeLayoutCode;  // 2 x (0 8u, 1 32f, 2 64f) + (1 for three channels)
  int64_t kernelWidth;
  int64_t kernelHeight;
  float* spatialWeights32f;
  double* spatialWeights64f;
  float* valueWeights;
  int32_t valueWeightCount;
  double valueSquareSigma;
  double positionSquareSigma;
  int32_t channels;
  int32_t distanceMethod;
};
static_assert(offsetof(SquareRecord, kernelWidth) == 8 && offsetof(SquareRecord, spatialWeights32f) == 24 &&
                  offsetof(SquareRecord, valueWeightCount) == 48 && offsetof(SquareRecord, valueSquareSigma) == 56 &&
                  offsetof(SquareRecord, channels) == 72 && sizeof(SquareRecord) <= 128,
              "header fields in their fixed places");

constexpr int64_t kSquareHeader = 128;

inline uint8_t* alignUp64(const void* p) {
  const auto a = reinterpret_cast<uintptr_t>(p);
  return reinterpret_cast<uint8_t*>((a + 63) & ~uintptr_t(63));
}
inline int64_t roundUp64(int64_t n) { return (n + 63) & ~int64_t(63); }

inline int32_t squareCode(int type, int64_t ch) {
  return 2 * (type == Type8u ? 0 : type == Type32f ? 1 : 2) + (ch == 3 ? 1 : 0);
}
inline int64_t spatialEntryBytes(int type) { return type == Type64f ? 8 : 4; }
inline int64_t elementBytes(int type) { return type == Type8u ? 1 : type == Type32f ? 4 : 8; }

// The tables, found from the header's own address.
inline const uint8_t* squareSpatial(const SquareRecord* r) {
  return reinterpret_cast<const uint8_t*>(r) + kSquareHeader;
}
inline const float* squareValues(const SquareRecord* r) {
  const int64_t ts = (r->typeLayoutCode >> 1) == 2 ? 8 : 4;
  return reinterpret_cast<const float*>(squareSpatial(r) + roundUp64(r->kernelWidth * r->kernelHeight * ts));
}

inline bool squareDistanceOk(int64_t ch, int dist) { return ch == 1 ? dist == NormL1 : dist == NormL1 || dist == NormL2; }

// n = a * b, false when the product leaves int64 or either is negative.
inline bool mulSize(int64_t a, int64_t b, int64_t* n) { return a >= 0 && b >= 0 && !__builtin_mul_overflow(a, b, n); }

// Bytes of the bordered patches the drivers build: the larger border strip
// when the kernel is smaller than the region both ways, else the bordered
// region; -1 when the count leaves int64.
inline int64_t owngetSizeBufferOfBorders(int64_t kw, int64_t kh, int64_t w, int64_t h, int type, int64_t ch) {
  // a + b - 1 for b >= 1, false when it leaves int64.
  auto extent = [](int64_t a, int64_t b, int64_t* n) { return !__builtin_add_overflow(a, b - 1, n); };
  int64_t pixels = 0, bw = 0, bh = 0;
  if (!extent(w, kw, &bw) || !extent(h, kh, &bh)) return -1;
  if (kw < w && kh < h) {
    const int64_t rw = kw - (kw - 1) / 2 - 1, rh = kh - (kh - 1) / 2 - 1;
    int64_t a = 0, b = 0;
    if (rh > 0 && !mulSize(bw, kh - 1 + rh, &a)) return -1;
    if (rw > 0 && !mulSize(bh, kw - 1 + rw, &b)) return -1;
    pixels = a > b ? a : b;
  } else if (!mulSize(bw, bh, &pixels)) {
    return -1;
  }
  int64_t bytes;
  if (!mulSize(pixels, elementBytes(type) * ch, &bytes) || bytes > INT64_MAX - 64) return -1;
  return ((bytes + 31) & ~int64_t(31)) + 32;
}

inline StatusCode squareGetBufferSize(int kind, int64_t w, int64_t h, int64_t k, int type, int64_t ch, int dist,
                                      int64_t* pSpecSize, int64_t* pBufferSize) {
  if (kind != BilateralGauss) return StatusUnsupportedMode;
  if (k < 1 || k % 2 == 0) return StatusBadMaskSize;
  if (w < 1 || h < 1) return StatusBadSize;
  if (type != Type8u && type != Type32f && type != Type64f) return StatusBadDataType;
  if (ch != 1 && ch != 3) return StatusBadChannelNumber;
  if (!squareDistanceOk(ch, dist)) return StatusUnsupportedMode;
  if (!pSpecSize || !pBufferSize) return StatusNullPointer;
  // Every width, height and kernel size is positive here; any count that
  // leaves int64 is reported as out of range, never wrapped.
  const int64_t n = owngetSizeBufferOfBorders(k, k, w, h, type, ch);
  if (n < 0 || ((n + 63) | 63) > INT32_MAX) {
    *pBufferSize = 0;
    return StatusSizeBeyondIntRange;
  }
  *pBufferSize = (n + 63) | 63;
  const int64_t room = type != Type8u ? 0 : (ch == 3 && dist == NormL2) ? 786432 : 3072;
  int64_t kk, table;
  if (!mulSize(k, k, &kk) || !mulSize(kk, spatialEntryBytes(type), &table) || table > INT32_MAX ||
      roundUp64(table) + 191 + room > INT32_MAX) {
    *pSpecSize = 0;
    return StatusSizeBeyondIntRange;
  }
  *pSpecSize = roundUp64(table) + 191 + room;
  return StatusOk;
}

// 32-bit sizes: a null output is reported first; on any failure of the
// 64-bit query nothing is written.
inline StatusCode squareGetBufferSize32(int kind, ImageSize roi, int32_t k, int type, int ch, int dist,
                                        int32_t* pSpecSize, int32_t* pBufferSize) {
  int64_t spec = 0, buf = 0;
  const StatusCode st = squareGetBufferSize(kind, roi.width, roi.height, k, type, ch, dist, &spec, &buf);
  if (!pSpecSize || !pBufferSize) return StatusNullPointer;
  if (st != StatusOk) return st;
  *pSpecSize = static_cast<int32_t>(spec);
  *pBufferSize = static_cast<int32_t>(buf);
  return StatusOk;
}

inline StatusCode squareInit(int kind, int64_t w, int64_t h, int64_t k, int type, int64_t ch, int dist, double vss,
                             double pss, void* pSpec) {
  if (!pSpec) return StatusNullPointer;
  if (w < 1 || h < 1) return StatusBadSize;
  if (k < 1 || k % 2 == 0) return StatusBadMaskSize;
  if (kind != BilateralGauss) return StatusUnsupportedMode;
  if (type != Type8u && type != Type32f && type != Type64f) return StatusBadDataType;
  if (ch != 1 && ch != 3) return StatusBadChannelNumber;
  if (!squareDistanceOk(ch, dist)) return StatusUnsupportedMode;
  uint8_t* p = alignUp64(pSpec);
  auto* rec = reinterpret_cast<SquareRecord*>(p);
  const int64_t ts = spatialEntryBytes(type);
  rec->kernelWidth = k;
  rec->kernelHeight = k;
  rec->spatialWeights32f = reinterpret_cast<float*>(p + kSquareHeader);
  rec->spatialWeights64f = reinterpret_cast<double*>(p + kSquareHeader);
  rec->valueWeights = reinterpret_cast<float*>(p + kSquareHeader + roundUp64(k * k * ts));
  // Spatial weights e^(-c q), q the squared offset from the centre, taken as
  // an exact integer; the float tables round the argument once to float.
  const double c = 0.5 / pss;
  const int64_t r = (k - 1) / 2;
  for (int64_t i = 0; i < k; ++i)
    for (int64_t j = 0; j < k; ++j) {
      const double a = static_cast<double>(-((i - r) * (i - r) + (j - r) * (j - r)));
      if (type == Type64f) rec->spatialWeights64f[i * k + j] = ovksExpOne(c * a);
      else rec->spatialWeights32f[i * k + j] = ovksExpOneF(static_cast<float>(c * a));
    }
  if (type == Type8u) {
    // One entry per integer distance (the squared distance for L2) until the
    // exponent first passes 35.
    const double rv = 1.0 / vss;
    const int64_t n = dist == NormL1 ? 255 * ch + 1 : 65025 * ch + 1;
    int32_t count = static_cast<int32_t>(n);
    for (int64_t i = 0; i < n; ++i) {
      const double d = dist == NormL1 ? static_cast<double>(i * i) : static_cast<double>(i);
      const float x = static_cast<float>((d * 0.5) * rv);
      if (x > 35.0f) {
        count = static_cast<int32_t>(i);
        break;
      }
      rec->valueWeights[i] = ovksExpOneF(-x);
    }
    rec->valueWeightCount = count;
  }
  rec->typeLayoutCode = squareCode(type, ch);
  rec->channels = static_cast<int32_t>(ch);
  rec->valueSquareSigma = vss;
  rec->positionSquareSigma = pss;
  rec->distanceMethod = dist;
  return StatusOk;
}

}  // namespace ovk::image::bilateral

#endif
