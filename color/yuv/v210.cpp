// v210 (10-bit 4:2:2 YCbCr, six pixels in four little-endian 32-bit words)
// to 5-6-5 RGB or BGR words with the BT.709 HDTV inverse in single
// precision, or to the 10-bit luma. Each sample is read from the word that
// holds it, so nothing past a row's last needed word is read.
#include <cmath>
#include <cstdint>

#include "color/models/frame.h"
#include "ovkcc.h"
#include "signal/frame/unaligned.h"

namespace ovk::color::v210 {
namespace {

// (word, shift) of the luma of pixel p of a group, and of the Cb and Cr of
// pair p / 2.
constexpr int kY[6][2] = {{0, 10}, {1, 0}, {1, 20}, {2, 10}, {3, 0}, {3, 20}};
constexpr int kCb[3][2] = {{0, 0}, {1, 10}, {2, 20}};
constexpr int kCr[3][2] = {{0, 20}, {2, 0}, {3, 10}};

inline std::int32_t sample(const std::uint8_t* group, const int (&at)[2]) {
  return static_cast<std::int32_t>((load<std::uint32_t>(group + 4 * at[0]) >> at[1]) & 1023u);
}

// A 10-bit result reduced to a field of kBits (the top bits of the 10) and
// saturated.
template <int kBits>
inline std::uint32_t field(float v) {
  const std::int32_t x = models::convert(v) >> (10 - kBits);
  constexpr std::int32_t kMax = (1 << kBits) - 1;
  return static_cast<std::uint32_t>(x < 0 ? 0 : (x > kMax ? kMax : x));
}

enum class Out { kRgb, kBgr, kGray };

template <Out kOut>
StatusCode convert(const std::uint32_t* pSrc, int srcStep, std::uint16_t* pDst, int dstStep, ImageSize size) {
  if (pSrc == nullptr || pDst == nullptr) return StatusNullPointer;
  if (size.width < 1 || size.height < 1 || srcStep < 1 || dstStep < 1) return StatusBadSize;
  for (std::int64_t r = 0; r < size.height; ++r) {
    const auto* row = reinterpret_cast<const std::uint8_t*>(pSrc) + 4 * r * srcStep;
    auto* out = reinterpret_cast<std::uint8_t*>(pDst) + 2 * r * dstStep;
    for (int i = 0; i < size.width; ++i) {
      const std::uint8_t* g = row + 16 * (i / 6);
      const int p = i % 6;
      const std::int32_t y = sample(g, kY[p]);
      std::uint16_t word;
      if constexpr (kOut == Out::kGray) {
        word = static_cast<std::uint16_t>(y);
      } else {
        const float yf = static_cast<float>(y), cb = static_cast<float>(sample(g, kCb[p / 2]) - 512),
                    cr = static_cast<float>(sample(g, kCr[p / 2]) - 512);
        const std::uint32_t red = field<5>(std::fma(cr, 1.54f, yf));
        const std::uint32_t green = field<6>(std::fma(cb, -0.183f, std::fma(cr, -0.459f, yf)));
        const std::uint32_t blue = field<5>(std::fma(cb, 1.816f, yf));
        word = static_cast<std::uint16_t>(kOut == Out::kRgb ? (red | green << 5 | blue << 11)
                                                            : (blue | green << 5 | red << 11));
      }
      store<std::uint16_t>(out + 2 * i, word);
    }
  }
  return StatusOk;
}

}  // namespace
}  // namespace ovk::color::v210

using namespace ovk::color::v210;

extern "C" {

OVK_API StatusCode ovkiYUV422v210ToRGB_709HDTV_32u16u_C3(const uint32_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize) { return convert<Out::kRgb>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiYUV422v210ToBGR_709HDTV_32u16u_C3(const uint32_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize) { return convert<Out::kBgr>(pSrc, srcStep, pDst, dstStep, roiSize); }
OVK_API StatusCode ovkiYUV422v210ToGray_709HDTV_32u16u_C3C1(const uint32_t* pSrc, int srcStep, uint16_t* pDst, int dstStep, ImageSize roiSize) { return convert<Out::kGray>(pSrc, srcStep, pDst, dstStep, roiSize); }

}  // extern "C"
