// Square row kernel. The head brings a 4-byte-aligned destination onto a
// 64-byte boundary (so every streamed block of 16 is one whole line); the
// body runs blocks of 16 with streaming, prefetching or plain stores; the
// tail takes 8 and then 0 to 7 elements under masked loads and stores that
// touch exactly those elements. The choice of path never changes a value.
#include "image/point/sqr_stream.h"

#include <cstdint>

#include <hwy/highway.h>
#include <hwy/cache_control.h>

namespace ovk::image::point {

namespace hn = hwy::HWY_NAMESPACE;

namespace {

using D8 = hn::FixedTag<float, 8>;

inline void sq8(const float* s, float* d) {
  const D8 t;
  const auto v = hn::LoadU(t, s);
  hn::StoreU(hn::Mul(v, v), t, d);
}

inline void sqN(const float* s, float* d, std::size_t n) {
  const D8 t;
  const auto m = hn::FirstN(t, n);
  const auto v = hn::MaskedLoad(m, t, s);
  hn::BlendedStore(hn::Mul(v, v), m, t, d);
}

}  // namespace

void ownsSqr_32f_NTP(const float* pSrc, float* pDst, int len, int streaming, int prefetchDistance) {
  if (len <= 0) return;
  const D8 t;
  int i = 0;
  const std::uintptr_t mis = reinterpret_cast<std::uintptr_t>(pDst) % 64;
  if (mis >= 4) {
    int k = 16 - static_cast<int>(mis / 4);
    if (k > len) k = len;
    if (k >= 8) {
      sq8(pSrc, pDst);
      i = 8;
    }
    sqN(pSrc + i, pDst + i, static_cast<std::size_t>(k - i));
    i = k;
  }
  const bool stream = streaming != 0 && pSrc != pDst && reinterpret_cast<std::uintptr_t>(pDst) % 4 == 0;
  const auto* srcBytes = reinterpret_cast<const std::uint8_t*>(pSrc);
  if (stream) {
    for (; i + 16 <= len; i += 16) {
      if (prefetchDistance != 0) hwy::Prefetch(srcBytes + 4 * static_cast<std::int64_t>(i) + prefetchDistance);
      const auto a = hn::LoadU(t, pSrc + i), b = hn::LoadU(t, pSrc + i + 8);
      hn::Stream(hn::Mul(a, a), t, pDst + i);
      hn::Stream(hn::Mul(b, b), t, pDst + i + 8);
    }
    hwy::FlushStream();
  } else if (reinterpret_cast<std::uintptr_t>(pSrc) % 32 != 0 || prefetchDistance != 0) {
    for (; i + 16 <= len; i += 16) {
      if (prefetchDistance != 0) hwy::Prefetch(srcBytes + 4 * static_cast<std::int64_t>(i) + prefetchDistance);
      sq8(pSrc + i, pDst + i);
      sq8(pSrc + i + 8, pDst + i + 8);
    }
  } else {
    for (; i + 32 <= len; i += 32)
      for (int j = 0; j < 32; j += 8) sq8(pSrc + i + j, pDst + i + j);
    if (i + 16 <= len) {
      sq8(pSrc + i, pDst + i);
      sq8(pSrc + i + 8, pDst + i + 8);
      i += 16;
    }
  }
  if (i + 8 <= len) {
    sq8(pSrc + i, pDst + i);
    i += 8;
  }
  sqN(pSrc + i, pDst + i, static_cast<std::size_t>(len - i));
}

}  // namespace ovk::image::point
