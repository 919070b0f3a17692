// Row-copy engine, byte copy and fill kernels of the image library.
#include "image/frame/move.h"

#include <hwy/cache_control.h>
#include <hwy/highway.h>

#include "ovkcore.h"

namespace hn = hwy::HWY_NAMESPACE;

namespace ovk::image {
namespace {

// Largest cache in bytes; 0 when the query fails (ordinary stores then).
std::int64_t largestCache() {
  std::int32_t size = 0;
  if (ovkGetMaxCacheSizeB(&size) != StatusOk) return 0;
  return size;
}

// Streaming copy of one run: ordinary stores up to the destination's next
// 64-byte boundary, 64-byte blocks with non-temporal stores, the rest
// ordinary. The caller fences once after its last run.
void streamRun(const std::uint8_t* s, std::uint8_t* d, std::int64_t n) {
  const hn::ScalableTag<std::uint8_t> du8;
  constexpr std::int64_t kLanes = static_cast<std::int64_t>(hn::MaxLanes(du8));
  // Bytes up to the next 64-byte boundary: an address ending in 0x28 (40) gives 64 - 40 = 24. The
  // outer mask turns the 64 of an already aligned address into 0.
  std::int64_t head = (64 - static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(d) & 63)) & 63;
  // A run that ends before the boundary is copied whole here: with n = 10 and head = 24, head
  // becomes 10, n drops to 0 and the block loop and the tail do nothing.
  if (head > n) head = n;
  std::memcpy(d, s, static_cast<std::size_t>(head));
  s += head;
  d += head;
  n -= head;
  for (; n >= 64; n -= 64, s += 64, d += 64) {
    // The streaming store needs a vector-aligned destination, which the head copy has provided.
    // The source may still sit at any offset, hence the unaligned load.
    for (std::int64_t k = 0; k < 64; k += kLanes) hn::Stream(hn::LoadU(du8, s + k), du8, d + k);
  }
  std::memcpy(d, s, static_cast<std::size_t>(n));
}

}  // namespace

// Sizes up to 4 MiB go straight to memcpy without a cache query. Above that, streaming starts at
// half the largest cache: with 32 MiB of cache a copy of 16 MiB streams and one of 15 MiB does
// not. A failed query gives 0 and also ends in memcpy.
void copyBytes(const void* src, void* dst, std::int64_t n) {
  if (n <= 0) return;
  if (n >= 0x400001) {
    const std::int64_t cache = largestCache();
    if (cache > 0 && n >= cache / 2) {
      streamRun(static_cast<const std::uint8_t*>(src), static_cast<std::uint8_t*>(dst), n);
      // Non-temporal stores are weakly ordered; without the fence, another thread could see a
      // later "done" flag before the copied bytes.
      hwy::FlushStream();
      return;
    }
  }
  std::memcpy(dst, src, static_cast<std::size_t>(n));
}

// Picks one of three paths from the total size: streaming row by row, one contiguous copy through
// copyBytes, or a memcpy per row. Bytes between the end of a row and the next step are left alone
// on each path.
void owniCopy8uas(const std::uint8_t* pSrc, std::int64_t srcStep, std::uint8_t* pDst,
                  std::int64_t dstStep, std::int64_t widthBytes, std::int64_t height) {
  const std::int64_t total = widthBytes * height;
  // From 2 GiB on, the rows stream without asking for the cache size, contiguous or not.
  bool streaming = total >= (std::int64_t{1} << 31);
  if (!streaming) {
    if (srcStep == widthBytes && dstStep == widthBytes) {
      copyBytes(pSrc, pDst, total);
      return;
    }
    // Each row streamed on its own can spend up to 63 bytes on its head and 63 on its tail, a
    // large share of a short row, so rows under 512 bytes use memcpy here. Example: 1024 rows of
    // 4096 bytes are 4 MiB, which streams when the largest cache is 8 MiB or less.
    if (widthBytes >= 512 && total >= 0x300001) {
      const std::int64_t cache = largestCache();
      streaming = cache > 0 && total >= cache / 2;
    }
  }
  if (streaming) {
    for (std::int64_t y = 0; y < height; ++y)
      streamRun(pSrc + y * srcStep, pDst + y * dstStep, widthBytes);
    hwy::FlushStream();
    return;
  }
  for (std::int64_t y = 0; y < height; ++y)
    std::memcpy(pDst + y * dstStep, pSrc + y * srcStep, static_cast<std::size_t>(widthBytes));
}

namespace {

// Channels 0-2 of four-element pixels of T.
template <simd::Keep kRule, class T>
void copyColoursT(const std::uint8_t* src, std::uint8_t* dst, std::int64_t pixels) {
  // The length is passed in elements, not pixels or bytes, hence the factor 4.
  simd::storeThreeOfFourRow<kRule>(reinterpret_cast<const T*>(src), reinterpret_cast<T*>(dst), 4 * pixels);
}

template <simd::Keep kRule>
void copyColoursRule(const std::uint8_t* s, std::uint8_t* d, std::int64_t pixels, int elemBytes) {
  switch (elemBytes) {
    case 1: return copyColoursT<kRule, std::uint8_t>(s, d, pixels);
    case 2: return copyColoursT<kRule, std::uint16_t>(s, d, pixels);
    default: return copyColoursT<kRule, std::uint32_t>(s, d, pixels);
  }
}

// Channels 0-2 of every four-element pixel of a row take the value; channel
// 3 is never written.
template <class T>
void fillColoursT(const T* value, std::uint8_t* row, std::int64_t pixels) {
  const hn::ScalableTag<T> dt;
  const std::int64_t lanes = static_cast<std::int64_t>(hn::Lanes(dt));
  alignas(64) T pattern[hn::MaxLanes(dt)];
  // With 8 lanes the pattern is v0 v1 v2 0 v0 v1 v2 0. The zeros only fill the alpha lanes, which
  // the kNoWrite store skips.
  for (std::int64_t i = 0; i < lanes; ++i) pattern[i] = i % 4 < 3 ? value[i % 4] : T{0};
  const auto v = hn::Load(dt, pattern);
  T* d = reinterpret_cast<T*>(row);
  const std::int64_t n = 4 * pixels;
  std::int64_t x = 0;
  for (; x + lanes <= n; x += lanes) simd::storeThreeOfFour<simd::Keep::kNoWrite>(dt, v, d + x);
  // The rest is counted in elements: 5 pixels are 20 elements, so 8 lanes store 16 and leave 4. As
  // x advances by whole pixels, the pattern still starts at channel 0.
  if (x < n) simd::storeThreeOfFourN<simd::Keep::kNoWrite>(dt, v, d + x, static_cast<std::size_t>(n - x));
}

template <class T>
void fillColoursRegion(const void* value, std::uint8_t* dst, std::int64_t step, std::int64_t width,
                       std::int64_t height) {
  // The value is read once, before anything is written.
  T v[3];
  // Copying bytewise lets value have any alignment; exactly three elements are read.
  std::memcpy(v, value, sizeof v);
  for (std::int64_t y = 0; y < height; ++y) fillColoursT<T>(v, dst + y * step, width);
}

}  // namespace

void fillColours(const void* value, void* dst, std::int64_t step, std::int64_t width, std::int64_t height,
                 int elemBytes) {
  auto* d = static_cast<std::uint8_t*>(dst);
  switch (elemBytes) {
    case 1: return fillColoursRegion<std::uint8_t>(value, d, step, width, height);
    case 2: return fillColoursRegion<std::uint16_t>(value, d, step, width, height);
    default: return fillColoursRegion<std::uint32_t>(value, d, step, width, height);
  }
}

// Turns the runtime rule into a template argument once per call, so the vector loop doesn't test
// it.
void copyColours(const void* src, void* dst, std::int64_t pixels, int elemBytes, simd::Keep rule) {
  const auto* s = static_cast<const std::uint8_t*>(src);
  auto* d = static_cast<std::uint8_t*>(dst);
  if (rule == simd::Keep::kBlend)
    copyColoursRule<simd::Keep::kBlend>(s, d, pixels, elemBytes);
  else
    copyColoursRule<simd::Keep::kNoWrite>(s, d, pixels, elemBytes);
}

// The width counts bytes, as nothing here multiplies it by a pixel size. Null pointers are
// reported before a bad size.
StatusCode copyManaged(const std::uint8_t* pSrc, int srcStep, std::uint8_t* pDst, int dstStep,
                       ImageSize roiSize, int flags) {
  if (pSrc == nullptr || pDst == nullptr) return StatusNullPointer;
  if (roiSize.width < 1 || roiSize.height < 1) return StatusBadSize;
  std::int64_t width = roiSize.width, height = roiSize.height;
  if (srcStep == width && dstStep == width) {
    // The product is formed in 64 bits, so a large image can't overflow int. As a single run, it
    // needs only one alignment head and one tail.
    width *= height;
    height = 1;
  }
  // Either flag streams whatever the size; no cache threshold applies here.
  if (flags & 3) {
    // Streaming loads buy nothing on write-back memory; the streaming store
    // path serves both flags.
    for (std::int64_t y = 0; y < height; ++y)
      streamRun(pSrc + y * std::int64_t{srcStep}, pDst + y * std::int64_t{dstStep}, width);
    hwy::FlushStream();
  } else {
    for (std::int64_t y = 0; y < height; ++y)
      std::memcpy(pDst + y * std::int64_t{dstStep}, pSrc + y * std::int64_t{srcStep},
                  static_cast<std::size_t>(width));
  }
  return StatusOk;
}

namespace {

// A block of whole pixels, at least 256 bytes, stored repeatedly; the
// constant block size lets the compiler inline each store.
template <int kPixelBytes>
void fillPixelsT(std::uint8_t* dst, const std::uint8_t* pixel, std::int64_t count) {
  // Rounds up to whole pixels: 3-byte pixels give 258 / 3 = 86 pixels, a block of 258 bytes.
  constexpr int kBlockPixels = (256 + kPixelBytes - 1) / kPixelBytes;
  constexpr int kBlockBytes = kBlockPixels * kPixelBytes;
  std::uint8_t block[kBlockBytes];
  for (int i = 0; i < kBlockPixels; ++i) std::memcpy(block + i * kPixelBytes, pixel, kPixelBytes);
  std::int64_t bytes = count * kPixelBytes;
  for (; bytes >= kBlockBytes; bytes -= kBlockBytes, dst += kBlockBytes)
    std::memcpy(dst, block, kBlockBytes);
  // The remainder is a whole number of pixels and the block starts on one, so its prefix fits: 100
  // pixels of 3 bytes are 300, one block leaves 42, or 14 pixels.
  std::memcpy(dst, block, static_cast<std::size_t>(bytes));
}

void fillBytes(std::uint8_t* dst, const std::uint8_t* pixel, std::int64_t count) {
  std::memset(dst, pixel[0], static_cast<std::size_t>(count));
}

using FillFn = void (*)(std::uint8_t*, const std::uint8_t*, std::int64_t);

// Indexed by the pixel's byte count (1..16); null for sizes no layout has.
constexpr FillFn kFill[17] = {nullptr,          fillBytes,        fillPixelsT<2>,  fillPixelsT<3>,
                              fillPixelsT<4>,   nullptr,          fillPixelsT<6>,  nullptr,
                              fillPixelsT<8>,   nullptr,          nullptr,         nullptr,
                              fillPixelsT<12>,  nullptr,          nullptr,         nullptr,
                              fillPixelsT<16>};

}  // namespace

void fillPixels(std::uint8_t* dst, const std::uint8_t* pixel, int pixelBytes, std::int64_t count) {
  // A negative count would become a huge size_t further down. pixelBytes must be a size with a
  // non-null table entry, as it is not checked.
  if (count > 0) kFill[pixelBytes](dst, pixel, count);
}

void fillRegion(const std::uint8_t* pixel, int pixelBytes, std::uint8_t* dst, std::int64_t step,
                std::int64_t width, std::int64_t height) {
  // Copy the pixel first: it may lie inside the region being written.
  std::uint8_t value[16];
  std::memcpy(value, pixel, static_cast<std::size_t>(pixelBytes));
  const std::int64_t rowBytes = width * pixelBytes;
  // Other steps, negative ones included, go row by row, which keeps the padding between rows
  // unwritten.
  if (step == rowBytes) {
    fillPixels(dst, value, pixelBytes, width * height);
    return;
  }
  for (std::int64_t y = 0; y < height; ++y) fillPixels(dst + y * step, value, pixelBytes, width);
}

}  // namespace ovk::image
