// Masked copy and masked set. Blocks of 16 pixels are classified by their
// mask bytes: none selected, nothing is touched; all selected (whole-pixel
// writes), the block is stored without reading the destination; mixed, each
// 16-byte piece of the block is stored under the mask spread to its bytes by
// one byte shuffle. One-byte pixels go by pairs of full vectors instead: an
// unselected pair is skipped, any other stored under its mask. Only the
// selected pixels' written bytes are stored, and the destination is never
// read: byte-masked stores with AVX-512; with AVX2 the selected pixels of a
// mixed vector one by one (whole one-, two- and four-byte pixels by words of
// 64 mask bytes). The last pixels of a row go one by one.
#include <array>
#include <cstring>

#include <hwy/highway.h>

#include "core/simd/three_of_four.h"
#include "image/frame/rearrange.h"

namespace hn = hwy::HWY_NAMESPACE;

namespace ovk::image {
namespace {

constexpr int kBlock = 16;  // pixels per block: the mask bytes of one 16-byte vector

// Piece b of a block of 16 pixels of P bytes holds bytes 16b .. 16b + 15;
// byte i of it belongs to pixel (16b + i) / P, at byte (16b + i) % P of it.
template <int P>
struct Spread {
  alignas(16) std::uint8_t pixel[P][16];
  alignas(16) std::uint8_t written[P][16];  // 0xFF where the byte of its pixel is written
};
template <int P, int kWritten>
constexpr Spread<P> makeSpread() {
  Spread<P> s{};
  for (int b = 0; b < P; ++b)
    for (int i = 0; i < 16; ++i) {
      s.pixel[b][i] = static_cast<std::uint8_t>((16 * b + i) / P);
      s.written[b][i] = (16 * b + i) % P < kWritten ? 0xFF : 0;
    }
  return s;
}

// Pixels i of a vector selected in `bits` (bit i), element by element:
// the first kWritten bytes of pixel i of s (step P) to pixel i of d.
template <int P, int kWritten>
HWY_INLINE void storeSelectedPixels(const std::uint8_t* s, std::uint8_t* d, std::uint64_t bits) {
  for (; bits != 0; bits &= bits - 1) {
    const int i = __builtin_ctzll(bits);
    std::memcpy(d + i * P, s + i * P, kWritten);
  }
}

// n bytes (below 256) from s to d, in at most eight stores.
HWY_INLINE void storeRun(const std::uint8_t* s, std::uint8_t* d, int n) {
  for (int piece = 128; piece >= 1; piece /= 2)
    if (n & piece) {
      std::memcpy(d, s, static_cast<std::size_t>(piece));
      d += piece;
      s += piece;
    }
}

// The selected pixels (bits) of a vector of P-byte pixels at s, all bytes
// written: one run of them as one run of bytes (the edge of a region), else
// one by one.
template <int P>
HWY_INLINE void storeSelectedRuns(const std::uint8_t* s, std::uint8_t* d, std::uint64_t bits) {
  const int lo = __builtin_ctzll(bits);
  const std::uint64_t run = bits >> lo;
  if ((run & (run + 1)) != 0) return storeSelectedPixels<P, P>(s, d, bits);
  storeRun(s + lo * P, d + lo * P, __builtin_popcountll(run) * P);
}

// One row of n pixels. kSet: `src` is a block of 16 value pixels used for
// every block (and its first pixel for the single pixels).
template <int P, int kWritten, bool kSet>
void maskedRow(const std::uint8_t* src, std::uint8_t* dst, const std::uint8_t* mask, std::int64_t n) {
  const hn::Full128<std::uint8_t> d8;
  const auto zero = hn::Zero(d8);
  std::int64_t x = 0;
#if HWY_TARGET > HWY_AVX3
  if constexpr (kWritten == P && (P == 1 || P == 2 || P == 4)) {
    // Without byte-masked stores: 64 pixels a step, their selection as one
    // word. A word that selects one run stores it as one run of bytes, any
    // other its selected pixels one by one, from the source (or the value)
    // straight to the destination; the branch that ends a word's pixels is
    // the one that mispredicts, once per 64 pixels.
    const hn::ScalableTag<std::uint8_t> dv;
    const std::int64_t lanes = static_cast<std::int64_t>(hn::Lanes(dv));
    const auto zero8 = hn::Zero(dv);
    using W = hwy::UnsignedFromSize<static_cast<std::size_t>(P)>;
    W value{};
    if constexpr (kSet) std::memcpy(&value, src, P);
    for (; x + 64 <= n; x += 64) {
      std::uint64_t bits = 0;
      for (std::int64_t k = 0; k < 64; k += lanes)
        bits |= static_cast<std::uint64_t>(hn::detail::BitsFromMask(hn::Ne(hn::LoadU(dv, mask + x + k), zero8))) << k;
      if (bits == 0) continue;
      std::uint8_t* d = dst + x * P;
      const std::uint8_t* s = kSet ? src : src + x * P;
      const int lo = __builtin_ctzll(bits);
      const std::uint64_t run = bits >> lo;
      if ((run & (run + 1)) == 0) {
        const int count = __builtin_popcountll(run);
        if constexpr (kSet) {
          // The value block holds 16 pixels.
          for (int i = lo; i < lo + count; i += 16)
            std::memcpy(d + i * P, s, static_cast<std::size_t>((lo + count - i < 16 ? lo + count - i : 16) * P));
        } else {
          std::memcpy(d + lo * P, s + lo * P, static_cast<std::size_t>(count * P));
        }
        continue;
      }
      for (; bits != 0; bits &= bits - 1) {
        const int i = __builtin_ctzll(bits);
        if constexpr (kSet)
          std::memcpy(d + i * P, &value, P);
        else
          std::memcpy(d + i * P, s + i * P, P);
      }
    }
  }
#endif
  if constexpr (P == 1) {
    // One-byte pixels: the mask vector is the byte mask, at full width.
    const hn::ScalableTag<std::uint8_t> dv;
    const std::int64_t lanes = static_cast<std::int64_t>(hn::Lanes(dv));
    const auto value = hn::Set(dv, src[0]);
    const auto store = [&](hn::Vec<decltype(dv)> v, hn::Mask<decltype(dv)> sel, std::int64_t at) {
#if HWY_TARGET <= HWY_AVX3
      hn::BlendedStore(v, sel, dv, dst + at);
#else
      if (hn::AllTrue(dv, sel)) {
        hn::StoreU(v, dv, dst + at);
        return;
      }
      alignas(32) std::uint8_t b[hn::MaxLanes(dv)];
      hn::Store(v, dv, b);
      storeSelectedRuns<1>(b, dst + at, hn::detail::BitsFromMask(sel));
#endif
    };
    // Two vectors per step; a pair without a selected byte is not touched.
    const auto zero8 = hn::Zero(dv);
    for (; x + 2 * lanes <= n; x += 2 * lanes) {
      const auto m0 = hn::LoadU(dv, mask + x), m1 = hn::LoadU(dv, mask + x + lanes);
      if (hn::AllTrue(dv, hn::Eq(hn::Or(m0, m1), zero8))) continue;
      store(kSet ? value : hn::LoadU(dv, src + x), hn::Ne(m0, zero8), x);
      store(kSet ? value : hn::LoadU(dv, src + x + lanes), hn::Ne(m1, zero8), x + lanes);
    }
  }
  for (; x + kBlock <= n; x += kBlock) {
    const auto sel = hn::Ne(hn::LoadU(d8, mask + x), zero);
    if (hn::AllFalse(d8, sel)) continue;
    const std::uint8_t* s = kSet ? src : src + x * P;
    std::uint8_t* d = dst + x * P;
    if (kWritten == P && hn::AllTrue(d8, sel)) {
      std::memcpy(d, s, kBlock * P);
      continue;
    }
#if HWY_TARGET > HWY_AVX3
    // AVX2 has no byte-masked store, and its 32-bit one (VPMASKMOVD)
    // measures slower than storing the selected pixels one by one: blocks
    // go pixel by pixel, except all-selected AC4 blocks (a store pair per
    // pixel).
    if constexpr (P == 4 * (P - kWritten)) {
      if (hn::AllTrue(d8, sel)) {
        using E = hwy::UnsignedFromSize<static_cast<std::size_t>(P / 4)>;
        const hn::Repartition<E, decltype(d8)> de;
        for (int b = 0; b < P; ++b)
          simd::storeThreeOfFour(de, hn::BitCast(de, hn::LoadU(d8, s + 16 * b)), reinterpret_cast<E*>(d + 16 * b));
        continue;
      }
    }
    if constexpr (kWritten == P)
      storeSelectedRuns<P>(s, d, hn::detail::BitsFromMask(sel));
    else
      storeSelectedPixels<P, kWritten>(s, d, hn::detail::BitsFromMask(sel));
#else
    // Selected pixels as 0xFF bytes, formed and spread in vector registers:
    // 0 - min(mask, 1), then a byte shuffle per piece.
    static constexpr Spread<P> kSpread = makeSpread<P, kWritten>();
    const auto selBytes = hn::Sub(zero, hn::Min(hn::LoadU(d8, mask + x), hn::Set(d8, std::uint8_t{1})));
    for (int b = 0; b < P; ++b) {
      auto m = hn::TableLookupBytes(selBytes, hn::Load(d8, kSpread.pixel[b]));
      if constexpr (kWritten != P) m = hn::And(m, hn::Load(d8, kSpread.written[b]));
      hn::BlendedStore(hn::LoadU(d8, s + 16 * b), hn::MaskFromVec(m), d8, d + 16 * b);
    }
#endif
  }
  for (; x < n; ++x)
    if (mask[x] != 0) std::memcpy(dst + x * P, kSet ? src : src + x * P, kWritten);
}

template <int P, int kWritten, bool kSet>
void maskedRegion(const std::uint8_t* src, int srcStep, std::uint8_t* dst, int dstStep, int width,
                  int height, const std::uint8_t* mask, int maskStep) {
  std::int64_t n = width, rows = height;
  // A contiguous region is one row.
  if (dstStep == n * P && maskStep == width && (kSet || srcStep == n * P) && (width | height) < 0x8000) {
    n *= rows;
    rows = 1;
  }
  for (std::int64_t y = 0; y < rows; ++y)
    maskedRow<P, kWritten, kSet>(kSet ? src : src + y * srcStep, dst + y * dstStep, mask + y * maskStep, n);
}

using RegionFn = void (*)(const std::uint8_t*, int, std::uint8_t*, int, int, int, const std::uint8_t*, int);

struct Kernel {
  int pixelBytes, written;
  RegionFn copy, set;
};

template <int P, int W>
constexpr Kernel kernelOf() {
  return {P, W, maskedRegion<P, W, false>, maskedRegion<P, W, true>};
}

// Whole pixels of every layout, and the colour channels of AC4 pixels.
constexpr Kernel kKernels[] = {kernelOf<1, 1>(),   kernelOf<2, 2>(),  kernelOf<3, 3>(),   kernelOf<4, 4>(),
                               kernelOf<6, 6>(),   kernelOf<8, 8>(),  kernelOf<12, 12>(), kernelOf<16, 16>(),
                               kernelOf<4, 3>(),   kernelOf<8, 6>(),  kernelOf<16, 12>()};

const Kernel* find(int pixelBytes, int written) {
  for (const Kernel& k : kKernels)
    if (k.pixelBytes == pixelBytes && k.written == written) return &k;
  return nullptr;
}

}  // namespace

StatusCode maskedCopy(const void* pSrc, int srcStep, void* pDst, int dstStep, ImageSize roiSize,
                      const std::uint8_t* pMask, int maskStep, int pixelBytes, int writtenBytes) {
  if (pSrc == nullptr || pDst == nullptr || pMask == nullptr) return StatusNullPointer;
  if (roiSize.width < 1 || roiSize.height < 1) return StatusBadSize;
  find(pixelBytes, writtenBytes)->copy(static_cast<const std::uint8_t*>(pSrc), srcStep, static_cast<std::uint8_t*>(pDst),
                                       dstStep, roiSize.width, roiSize.height, pMask, maskStep);
  return StatusOk;
}

StatusCode maskedSet(const void* pValue, void* pDst, int dstStep, ImageSize roiSize, const std::uint8_t* pMask,
                     int maskStep, int pixelBytes, int writtenBytes) {
  if (pDst == nullptr || pMask == nullptr || pValue == nullptr) return StatusNullPointer;
  if (roiSize.width < 1 || roiSize.height < 1) return StatusBadSize;
  // The value is read once, before anything is written: it may lie inside the
  // region. Bytes of an AC4 pixel's alpha in the block are never stored.
  std::uint8_t block[kBlock * 16] = {};
  for (int i = 0; i < kBlock; ++i) std::memcpy(block + i * pixelBytes, pValue, static_cast<std::size_t>(writtenBytes));
  find(pixelBytes, writtenBytes)->set(block, 0, static_cast<std::uint8_t*>(pDst), dstStep, roiSize.width,
                                      roiSize.height, pMask, maskStep);
  return StatusOk;
}

}  // namespace ovk::image
