// Masked copy and masked set. A pixel whose mask byte is not 0 receives the
// source pixel (or the value); the others keep their bytes, by the rule of
// the form (maskedRule): blending forms store whole vectors in which the
// unselected bytes are rewritten with the values just read; the others store
// nothing to an unselected byte.
//
// Whole pixels of one, two or four bytes go a full vector of pixels at a
// time, their mask bytes widened to the pixel: a vector without a selected
// pixel is not touched, a fully selected one is stored without reading the
// destination, any other stored under its mask. Other pixel sizes go in
// blocks of 16 pixels, classified by their mask bytes the same way; the
// pieces of a mixed block are stored under the mask spread to their bytes by
// one byte shuffle (a byte-masked store with AVX-512 for both rules). With
// AVX2 the no-write forms store the selected pixels of a mixed block one by
// one. The last pixels of a row go one by one.
#include <cstring>

#include <hwy/highway.h>

#include "core/simd/keep.h"
#include "image/frame/rearrange.h"

namespace hn = hwy::HWY_NAMESPACE;

namespace ovk::image {
namespace {

constexpr int kBlock = 16;  // pixels per block: the mask bytes of one 16-byte vector

// Whole pixels of up to six bytes, and the twelve-byte pixels of the copy,
// blend. The four-channel 16- and 32-bit forms, the AC4 forms and the
// twelve-byte set store nothing to an unselected byte.
template <int P, int kWritten, bool kSet>
constexpr simd::Keep maskedRule() {
  return kWritten == P && (P <= 6 || (P == 12 && !kSet)) ? simd::Keep::kBlend : simd::Keep::kNoWrite;
}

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

// Pixels of one, two or four bytes, two full vectors of them a step, then
// one; returns the pixels done. kSet: the value is the first pixel of src.
template <int P, bool kSet, simd::Keep kRule>
std::int64_t maskedLanes(const std::uint8_t* src, std::uint8_t* dst, const std::uint8_t* mask, std::int64_t n) {
  using T = hwy::UnsignedFromSize<static_cast<std::size_t>(P)>;
  const hn::ScalableTag<T> dt;
  const hn::Rebind<std::uint8_t, decltype(dt)> dm;
  const std::int64_t lanes = static_cast<std::int64_t>(hn::Lanes(dt));
  T pixel{};
  std::memcpy(&pixel, src, P);
  const auto value = hn::Set(dt, pixel);
  const auto zero = hn::Zero(dt);
  const auto maskAt = [&](std::int64_t at) {
    if constexpr (P == 1) return hn::LoadU(dt, mask + at);
    else return hn::PromoteTo(dt, hn::LoadU(dm, mask + at));
  };
  const auto put = [&](hn::Vec<decltype(dt)> m, std::int64_t at) {
    const auto sel = hn::Ne(m, zero);
    if (hn::AllFalse(dt, sel)) return;
    const auto v = kSet ? value : hn::LoadU(dt, reinterpret_cast<const T*>(src + at * P));
    T* d = reinterpret_cast<T*>(dst + at * P);
    if (hn::AllTrue(dt, sel))
      hn::StoreU(v, dt, d);
    else
      simd::storeKeeping<kRule>(dt, v, sel, d);
  };
  std::int64_t x = 0;
  for (; x + 2 * lanes <= n; x += 2 * lanes) {
    const auto m0 = maskAt(x), m1 = maskAt(x + lanes);
    if (hn::AllTrue(dt, hn::Eq(hn::Or(m0, m1), zero))) continue;
    put(m0, x);
    put(m1, x + lanes);
  }
  for (; x + lanes <= n; x += lanes) put(maskAt(x), x);
  return x;
}

// One row of n pixels. kSet: `src` is a block of 16 value pixels used for
// every block (and its first pixel for the single pixels).
template <int P, int kWritten, bool kSet>
void maskedRow(const std::uint8_t* src, std::uint8_t* dst, const std::uint8_t* mask, std::int64_t n) {
  constexpr simd::Keep kRule = maskedRule<P, kWritten, kSet>();
  const hn::Full128<std::uint8_t> d8;
  const auto zero = hn::Zero(d8);
  std::int64_t x = 0;
  if constexpr (kWritten == P && (P == 1 || P == 2 || P == 4)) {
    static_assert(kRule == simd::Keep::kBlend || HWY_TARGET <= HWY_AVX3, "AVX2 no-write blocks go pixel by pixel");
    x = maskedLanes<P, kSet, kRule>(src, dst, mask, n);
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
    if constexpr (kRule == simd::Keep::kBlend || HWY_TARGET <= HWY_AVX3) {
      // Selected pixels as 0xFF bytes, formed and spread in vector
      // registers: 0 - min(mask, 1), then a byte shuffle per piece.
      static constexpr Spread<P> kSpread = makeSpread<P, kWritten>();
      const auto selBytes = hn::Sub(zero, hn::Min(hn::LoadU(d8, mask + x), hn::Set(d8, std::uint8_t{1})));
      for (int b = 0; b < P; ++b) {
        auto m = hn::TableLookupBytes(selBytes, hn::Load(d8, kSpread.pixel[b]));
        if constexpr (kWritten != P) m = hn::And(m, hn::Load(d8, kSpread.written[b]));
        simd::storeKeeping<kRule>(d8, hn::LoadU(d8, s + 16 * b), hn::MaskFromVec(m), d + 16 * b);
      }
    } else {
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
            simd::storeThreeOfFour<simd::Keep::kNoWrite>(de, hn::BitCast(de, hn::LoadU(d8, s + 16 * b)),
                                                         reinterpret_cast<E*>(d + 16 * b));
          continue;
        }
      }
      simd::storeSelectedPixels<P, kWritten>(s, d, hn::detail::BitsFromMask(sel));
#endif
    }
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
