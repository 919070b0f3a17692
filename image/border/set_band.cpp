// Full-width constant rows of the in-place constant borders: one pixel value
// into every pixel of a band of rows, with streaming stores for bands larger
// than the largest cache.
#include <algorithm>
#include <cstring>

#include <hwy/cache_control.h>
#include <hwy/highway.h>

#include "image/border/border.h"
#include "ovkcore.h"

namespace hn = hwy::HWY_NAMESPACE;

namespace ovk::image::border {
namespace {

// Every byte of one row of `bytes` bytes: byte k holds pixel byte k mod P.
// Whole 64-byte blocks from the row's first 64-byte boundary on are stored
// with non-temporal stores from a pattern block in phase with them.
void streamRow(std::uint8_t* d, std::int64_t bytes, const std::uint8_t* pixel, int P) {
  const std::int64_t head = std::min<std::int64_t>(bytes, (64 - static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(d) & 63)) & 63);
  for (std::int64_t k = 0; k < head; ++k) d[k] = pixel[k % P];
  // 64 P bytes hold every phase of the 64-byte blocks after the head.
  alignas(64) std::uint8_t pattern[64 * 4];
  for (int k = 0; k < 64 * P; ++k) pattern[k] = pixel[(head + k) % P];
  const hn::Full128<std::uint8_t> d8;
  std::int64_t k = head;
  for (std::int64_t j = 0; k + 64 <= bytes; k += 64, ++j) {
    const std::uint8_t* from = pattern + (64 * j) % (64 * P);
    for (int q = 0; q < 64; q += 16) hn::Stream(hn::Load(d8, from + q), d8, d + k + q);
  }
  for (; k < bytes; ++k) d[k] = pixel[k % P];
}

}  // namespace

void setBand(const std::uint8_t* pixel, int pixelBytes, std::uint8_t* dst, std::int64_t step, std::int64_t width,
             std::int64_t height) {
  if (height < 1) return;
  // The band is counted in units of 1 byte (one- and three-byte pixels), 2
  // or 4 bytes; streaming needs more than 6 MiB and at least the cache.
  const int unit = pixelBytes == 3 ? 1 : pixelBytes;
  const int shift = unit == 4 ? 2 : (unit == 2 ? 1 : 0);
  const std::int64_t rowBytes = width * pixelBytes, L = rowBytes / unit;
  bool streaming = L > 0x7FFFFFFF;
  std::int64_t rows = height, n = rowBytes;
  if (!streaming) {
    if (rowBytes == step) {
      n = rowBytes * height;
      rows = 1;
    }
    const std::int64_t T = L * height;
    if (T >= 6291456 / unit + 1) {
      std::int32_t cache = 0;
      if (ovkGetMaxCacheSizeB(&cache) == StatusOk) streaming = T >= (cache >> shift);
    }
  }
  std::uint8_t value[4];
  std::memcpy(value, pixel, static_cast<std::size_t>(pixelBytes));
  if (!streaming) {
    fillRegion(value, pixelBytes, dst, step, width, height);
    return;
  }
  for (std::int64_t y = 0; y < rows; ++y) streamRow(dst + y * step, n, value, pixelBytes);
  hwy::FlushStream();
}

}  // namespace ovk::image::border
