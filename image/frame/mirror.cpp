// Mirrors about the horizontal axis, the vertical axis or both, into a
// separate region or in place. kWritten bytes of each pixel move (all of it,
// or the colour channels of AC4, whose alpha stays where it is). Copies of
// AC4 rows store whole vectors, alpha rewritten with the values just read;
// in place, pixels trade their colour channels one by one.
#include <cstring>

#include <hwy/highway.h>

#include "image/frame/mirror.h"
#include "image/frame/move.h"

namespace hn = hwy::HWY_NAMESPACE;

namespace ovk::image {
namespace {

// The pixels of v in reverse order (pixels of 4, 8 or 16 bytes).
template <int P, class D>
HWY_INLINE hn::Vec<D> reversePixels(D d, hn::Vec<D> v) {
  if constexpr (P == 16) {
    return hn::ReverseBlocks(d, v);
  } else {
    const hn::Repartition<hwy::UnsignedFromSize<P>, D> dp;
    return hn::BitCast(d, hn::Reverse(dp, hn::BitCast(dp, v)));
  }
}

// Pixel x of s goes to pixel n-1-x of d. Whole one-byte pixels are reversed a
// vector at a time; so are AC4 pixels, whose colour channels are stored by
// blending (alpha rewritten with the value just read).
template <int P, int kWritten>
void reverseCopy(const std::uint8_t* s, std::uint8_t* d, std::int64_t n) {
  std::int64_t x = 0;
  if constexpr (P == 1) {
    // Bytes reverse within each 16-byte block by one shuffle, then the
    // blocks swap places.
    const hn::ScalableTag<std::uint8_t> d8;
    const std::int64_t lanes = static_cast<std::int64_t>(hn::Lanes(d8));
    alignas(64) std::uint8_t rev[hn::MaxLanes(d8)];
    for (std::int64_t i = 0; i < lanes; ++i) rev[i] = static_cast<std::uint8_t>(15 - i % 16);
    const auto vr = hn::Load(d8, rev);
    for (; x + lanes <= n; x += lanes)
      hn::StoreU(hn::ReverseBlocks(d8, hn::TableLookupBytes(hn::LoadU(d8, s + x), vr)), d8, d + n - x - lanes);
  } else if constexpr ((P == 2 || P == 4 || P == 8) && kWritten == P) {
    using T = hwy::UnsignedFromSize<P>;
    const hn::ScalableTag<T> dt;
    const std::int64_t lanes = static_cast<std::int64_t>(hn::Lanes(dt));
    for (; x + lanes <= n; x += lanes)
      hn::StoreU(hn::Reverse(dt, hn::LoadU(dt, reinterpret_cast<const T*>(s + x * P))), dt,
                 reinterpret_cast<T*>(d + (n - x - lanes) * P));
  } else if constexpr (kWritten != P) {
    using E = hwy::UnsignedFromSize<P / 4>;
    const hn::ScalableTag<E> de;
    const std::int64_t lanes = static_cast<std::int64_t>(hn::Lanes(de)) / 4;
    const auto put = [&](std::int64_t at) {
      simd::storeThreeOfFour<simd::Keep::kBlend>(
          de, reversePixels<P>(de, hn::LoadU(de, reinterpret_cast<const E*>(s + at * P))),
          reinterpret_cast<E*>(d + (n - at - lanes) * P));
    };
    for (; x + 2 * lanes <= n; x += 2 * lanes) {
      put(x);
      put(x + lanes);
    }
    if (x + lanes <= n) {
      put(x);
      x += lanes;
    }
  }
  for (; x < n; ++x) std::memcpy(d + (n - 1 - x) * P, s + x * P, kWritten);
}

template <int P, int kWritten>
inline void swapPixel(std::uint8_t* a, std::uint8_t* b) {
  std::uint8_t t[kWritten];
  std::memcpy(t, a, kWritten);
  std::memcpy(a, b, kWritten);
  std::memcpy(b, t, kWritten);
}

// Pixel x of row a trades places with pixel n-1-x of row b, for x < count.
template <int P, int kWritten>
void swapReversed(std::uint8_t* a, std::uint8_t* b, std::int64_t n, std::int64_t count) {
  for (std::int64_t x = 0; x < count; ++x) swapPixel<P, kWritten>(a + x * P, b + (n - 1 - x) * P);
}

template <int P, int kWritten>
void copyRow(const std::uint8_t* s, std::uint8_t* d, std::int64_t n) {
  if constexpr (kWritten == P) {
    std::memcpy(d, s, static_cast<std::size_t>(n * P));
  } else {
    copyColours(s, d, n, P / 4, simd::Keep::kBlend);
  }
}

template <int P, int kWritten>
void mirrorCopyT(const std::uint8_t* s, std::int64_t ss, std::uint8_t* d, std::int64_t ds, int w, int h, int flip) {
  for (std::int64_t y = 0; y < h; ++y) {
    const std::uint8_t* src = s + y * ss;
    std::uint8_t* dst = d + (flip == MirrorColumns ? y : h - 1 - y) * ds;
    if (flip == MirrorRows) copyRow<P, kWritten>(src, dst, w);
    else reverseCopy<P, kWritten>(src, dst, w);
  }
}

template <int P, int kWritten>
void mirrorInPlaceT(std::uint8_t* p, std::int64_t step, int w, int h, int flip) {
  if (flip == MirrorRows || flip == MirrorBoth) {
    for (std::int64_t y = 0; y < h / 2; ++y) {
      std::uint8_t* a = p + y * step;
      std::uint8_t* b = p + (h - 1 - y) * step;
      if (flip == MirrorBoth) {
        swapReversed<P, kWritten>(a, b, w, w);
      } else {
        for (std::int64_t x = 0; x < w; ++x) swapPixel<P, kWritten>(a + x * P, b + x * P);
      }
    }
  }
  if (flip == MirrorColumns) {
    for (std::int64_t y = 0; y < h; ++y) swapReversed<P, kWritten>(p + y * step, p + y * step, w, w / 2);
  } else if (flip == MirrorBoth && h % 2 == 1) {
    std::uint8_t* mid = p + std::int64_t{h / 2} * step;
    swapReversed<P, kWritten>(mid, mid, w, w / 2);
  }
}

using CopyFn = void (*)(const std::uint8_t*, std::int64_t, std::uint8_t*, std::int64_t, int, int, int);
using InPlaceFn = void (*)(std::uint8_t*, std::int64_t, int, int, int);

struct Kernels {
  int pixelBytes, written;
  CopyFn copy;
  InPlaceFn inPlace;
};

template <int P, int W>
constexpr Kernels kernelsOf() {
  return {P, W, mirrorCopyT<P, W>, mirrorInPlaceT<P, W>};
}

constexpr Kernels kKernels[] = {kernelsOf<1, 1>(),  kernelsOf<2, 2>(),  kernelsOf<3, 3>(), kernelsOf<4, 4>(),
                                kernelsOf<6, 6>(),  kernelsOf<8, 8>(),  kernelsOf<12, 12>(),
                                kernelsOf<16, 16>(), kernelsOf<4, 3>(), kernelsOf<8, 6>(),  kernelsOf<16, 12>()};

const Kernels& kernels(int pixelBytes, int written) {
  for (const Kernels& k : kKernels)
    if (k.pixelBytes == pixelBytes && k.written == written) return k;
  return kKernels[0];
}

}  // namespace

void mirrorCopy(const std::uint8_t* pSrc, std::int64_t srcStep, std::uint8_t* pDst, std::int64_t dstStep, int width,
                int height, int flip, int pixelBytes, int written) {
  kernels(pixelBytes, written).copy(pSrc, srcStep, pDst, dstStep, width, height, flip);
}

void mirrorInPlace(std::uint8_t* p, std::int64_t step, int width, int height, int flip, int pixelBytes,
                   int written) {
  kernels(pixelBytes, written).inPlace(p, step, width, height, flip);
}

int isOverlappedRoi(int elemBytes, const std::uint8_t* pA, int stepA, ImageSize sizeA, const std::uint8_t* pB,
                    int stepB, ImageSize sizeB) {
  if (sizeA.height < 1) return 0;
  const auto addr = [](const std::uint8_t* p, std::int64_t off) {
    return reinterpret_cast<std::uintptr_t>(p) + static_cast<std::uintptr_t>(off);
  };
  const std::int64_t lastRowB = std::int64_t{sizeB.height - 1} * stepB;
  const std::int64_t lastColB = std::int64_t{sizeB.width - 1} * elemBytes;
  const std::uintptr_t corners[4] = {addr(pB, 0), addr(pB, lastColB), addr(pB, lastRowB), addr(pB, lastRowB + lastColB)};
  const std::int64_t lastColA = std::int64_t{sizeA.width - 1} * elemBytes;
  for (std::int64_t y = 0; y < sizeA.height; ++y) {
    const std::uintptr_t first = addr(pA, y * stepA), last = addr(pA, y * stepA + lastColA);
    for (std::uintptr_t c : corners)
      if (first <= c && c <= last) return 1;
  }
  return 0;
}

}  // namespace ovk::image
