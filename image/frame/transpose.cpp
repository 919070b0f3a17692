// Transposes: about the main diagonal, about the anti-diagonal, in place on a
// square region, and the streaming path for large three- and four-channel
// regions. Pixels move whole as bytes; tiles keep the rows a tile touches in
// the cache.
#include <algorithm>
#include <cstring>

#include <hwy/cache_control.h>
#include <hwy/highway.h>

#include "image/frame/rearrange.h"
#include "ovkcore.h"

namespace hn = hwy::HWY_NAMESPACE;

namespace ovk::image {
namespace {

// Tile side: 16 pixels, 32 for one- and two-byte pixels (a 32-byte row piece).
template <int P>
constexpr int kTile = P <= 2 ? 32 : 16;

// 8 x 8 bytes through registers: eight 8-byte rows in, eight out.
inline void transpose8x8(const std::uint8_t* s, std::int64_t ss, std::uint8_t* d, std::int64_t ds) {
  std::uint64_t r[8];
  for (int i = 0; i < 8; ++i) std::memcpy(&r[i], s + i * ss, 8);
  // Three rounds of exchanging 4-, 2- and 1-byte blocks between row pairs.
  constexpr std::uint64_t m4 = 0x00000000FFFFFFFFull, m2 = 0x0000FFFF0000FFFFull, m1 = 0x00FF00FF00FF00FFull;
  for (int i = 0; i < 4; ++i) {
    const std::uint64_t a = r[i], b = r[i + 4];
    r[i] = (a & m4) | (b << 32);
    r[i + 4] = (a >> 32) | (b & ~m4);
  }
  for (int i : {0, 1, 4, 5}) {
    const std::uint64_t a = r[i], b = r[i + 2];
    r[i] = (a & m2) | ((b & m2) << 16);
    r[i + 2] = ((a >> 16) & m2) | (b & ~m2);
  }
  for (int i : {0, 2, 4, 6}) {
    const std::uint64_t a = r[i], b = r[i + 1];
    r[i] = (a & m1) | ((b & m1) << 8);
    r[i + 1] = ((a >> 8) & m1) | (b & ~m1);
  }
  for (int i = 0; i < 8; ++i) std::memcpy(d + i * ds, &r[i], 8);
}

// 16 x 16 bytes through registers: four rounds of interleaving row i with
// row i + 8 each rotate the bits of (row, column) by one, four rounds swap
// them.
inline void transpose16x16(const std::uint8_t* s, std::int64_t ss, std::uint8_t* d, std::int64_t ds) {
  const hn::Full128<std::uint8_t> d8;
  hn::Vec<decltype(d8)> r[16], t[16];
  for (int i = 0; i < 16; ++i) r[i] = hn::LoadU(d8, s + i * ss);
  for (int round = 0; round < 4; ++round) {
    for (int i = 0; i < 8; ++i) {
      t[2 * i] = hn::InterleaveLower(d8, r[i], r[i + 8]);
      t[2 * i + 1] = hn::InterleaveUpper(d8, r[i], r[i + 8]);
    }
    for (int i = 0; i < 16; ++i) r[i] = t[i];
  }
  for (int i = 0; i < 16; ++i) hn::StoreU(r[i], d8, d + i * ds);
}

// Destination pixel (column y, row x) = source pixel (column x, row y).
template <int P>
void tileT(const std::uint8_t* s, std::int64_t ss, std::uint8_t* d, std::int64_t ds, int w, int h) {
  int x0 = 0;
  if constexpr (P == 1) {
    if (h % 16 == 0) {
      for (; x0 + 16 <= w; x0 += 16)
        for (int y = 0; y < h; y += 16) transpose16x16(s + y * ss + x0, ss, d + x0 * ds + y, ds);
    }
    for (; x0 + 8 <= w; x0 += 8) {
      int y = 0;
      for (; y + 8 <= h; y += 8) transpose8x8(s + y * ss + x0, ss, d + x0 * ds + y, ds);
      for (; y < h; ++y)
        for (int x = x0; x < x0 + 8; ++x) d[x * ds + y] = s[y * ss + x];
    }
  }
  for (int x = x0; x < w; ++x) {
    std::uint8_t* row = d + x * ds;
    for (int y = 0; y < h; ++y) std::memcpy(row + y * P, s + y * ss + x * P, P);
  }
}

template <int P>
void transposeT(const std::uint8_t* s, std::int64_t ss, std::uint8_t* d, std::int64_t ds, int w, int h) {
  constexpr int T = kTile<P>;
  for (int by = 0; by < h; by += T)
    for (int bx = 0; bx < w; bx += T)
      tileT<P>(s + by * ss + bx * P, ss, d + bx * ds + by * P, ds, std::min(T, w - bx), std::min(T, h - by));
}

// Destination pixel (column h-1-y, row w-1-x) = source pixel (column x, row y).
template <int P>
void antiT(const std::uint8_t* s, std::int64_t ss, std::uint8_t* d, std::int64_t ds, int w, int h) {
  constexpr int T = kTile<P>;
  for (int by = 0; by < h; by += T)
    for (int bx = 0; bx < w; bx += T) {
      const int ey = std::min(h, by + T), ex = std::min(w, bx + T);
      for (int x = bx; x < ex; ++x) {
        std::uint8_t* row = d + std::int64_t{w - 1 - x} * ds;
        for (int y = by; y < ey; ++y) std::memcpy(row + (h - 1 - y) * P, s + y * ss + x * P, P);
      }
    }
}

template <int P>
inline void swapPixels(std::uint8_t* a, std::uint8_t* b) {
  std::uint8_t t[P];
  std::memcpy(t, a, P);
  std::memcpy(a, b, P);
  std::memcpy(b, t, P);
}

// Square region: pixel (x, y) trades places with (y, x), tile pair by pair.
template <int P>
void inPlaceT(std::uint8_t* p, std::int64_t step, int n) {
  constexpr int T = kTile<P>;
  for (int by = 0; by < n; by += T) {
    const int ey = std::min(n, by + T);
    for (int bx = by; bx < n; bx += T) {
      const int ex = std::min(n, bx + T);
      for (int y = by; y < ey; ++y)
        for (int x = std::max(bx, y + 1); x < ex; ++x) swapPixels<P>(p + y * step + x * P, p + x * step + y * P);
    }
  }
}

using TransposeFn = void (*)(const std::uint8_t*, std::int64_t, std::uint8_t*, std::int64_t, int, int);
using InPlaceFn = void (*)(std::uint8_t*, std::int64_t, int);

struct Kernels {
  int pixelBytes;
  TransposeFn main, anti;
  InPlaceFn inPlace;
};

template <int P>
constexpr Kernels kernelsOf() {
  return {P, transposeT<P>, antiT<P>, inPlaceT<P>};
}

constexpr Kernels kKernels[] = {kernelsOf<1>(), kernelsOf<2>(), kernelsOf<3>(),  kernelsOf<4>(),
                                kernelsOf<6>(), kernelsOf<8>(), kernelsOf<12>(), kernelsOf<16>()};

const Kernels& kernels(int pixelBytes) {
  for (const Kernels& k : kKernels)
    if (k.pixelBytes == pixelBytes) return k;
  return kKernels[0];
}

// One block of the streaming path: each destination row piece (a source
// column of the block) is gathered locally and written with 16-byte
// streaming stores; every piece starts on a 16-byte boundary and holds a
// whole number of 16-byte units (the eligibility rules guarantee both).
void streamBlock(const std::uint8_t* s, std::int64_t ss, std::uint8_t* d, std::int64_t ds, int w, int h, int P) {
  const hn::Full128<std::uint8_t> d8;
  alignas(16) std::uint8_t piece[64 * 16];
  for (int x = 0; x < w; ++x) {
    for (int y = 0; y < h; ++y) std::memcpy(piece + y * P, s + y * ss + x * P, static_cast<std::size_t>(P));
    std::uint8_t* row = d + x * ds;
    for (int k = 0; k < h * P; k += 16) hn::Stream(hn::Load(d8, piece + k), d8, row + k);
  }
}

}  // namespace

void transposeRegion(const std::uint8_t* pSrc, std::int64_t srcStep, std::uint8_t* pDst, std::int64_t dstStep,
                     int width, int height, int pixelBytes) {
  kernels(pixelBytes).main(pSrc, srcStep, pDst, dstStep, width, height);
}

void transposeAnti(const std::uint8_t* pSrc, std::int64_t srcStep, std::uint8_t* pDst, std::int64_t dstStep,
                   int width, int height, int pixelBytes) {
  kernels(pixelBytes).anti(pSrc, srcStep, pDst, dstStep, width, height);
}

void transposeInPlace(std::uint8_t* p, std::int64_t step, int n, int pixelBytes) {
  kernels(pixelBytes).inPlace(p, step, n);
}

bool transposeStreaming(const std::uint8_t* pSrc, int srcStep, std::uint8_t* pDst, int dstStep, int width,
                        int height, int pixelBytes) {
  // Per pixel size: width multiple and minimum, height multiple, source
  // pointer and step multiple; the destination's are 64 for all.
  struct Rule {
    int pixelBytes, widthMultiple, minWidth, heightMultiple, srcMultiple;
  };
  constexpr Rule kRules[] = {{8, 8, 385, 8, 16}, {16, 4, 257, 4, 16}, {12, 4, 257, 16, 8}};
  const Rule* rule = nullptr;
  for (const Rule& r : kRules)
    if (r.pixelBytes == pixelBytes) rule = &r;
  if (rule == nullptr) return false;
  const auto addr = [](const void* p) { return static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(p)); };
  if (width % rule->widthMultiple != 0 || width < rule->minWidth || height % rule->heightMultiple != 0 ||
      srcStep % rule->srcMultiple != 0 || addr(pSrc) % rule->srcMultiple != 0 || dstStep % 64 != 0 ||
      addr(pDst) % 64 != 0)
    return false;
  // A failed query that writes nothing counts as a cache of 0 bytes.
  std::int32_t cache = 0;
  (void)ovkGetMaxCacheSizeB(&cache);
  const std::int64_t data = 2 * std::int64_t{width} * height * pixelBytes;
  if (data <= cache) return false;
  for (int by = 0; by < height; by += 64)
    for (int bx = 0; bx < width; bx += 64)
      streamBlock(pSrc + std::int64_t{by} * srcStep + std::int64_t{bx} * pixelBytes, srcStep,
                  pDst + std::int64_t{bx} * dstStep + std::int64_t{by} * pixelBytes, dstStep,
                  std::min(64, width - bx), std::min(64, height - by), pixelBytes);
  hwy::FlushStream();
  return true;
}

}  // namespace ovk::image
