// ResizeSpec: built in caller memory at the caller's
// pointer rounded up to 64, a 272-byte header followed by the index and
// weight tables of both axes. Readers round the same pointer again.
#ifndef OVK_IMAGE_RESIZE_SPEC_H
#define OVK_IMAGE_RESIZE_SPEC_H

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "ovki.h"
#include "ovktypes.h"

struct ResizeAxis {
  std::uint32_t srcLen, dstLen;          // extents along the axis
  std::uint32_t srcReduced, dstReduced;  // both divided by their gcd
  std::int32_t* index;                   // source index per destination position
  float* coeffs32f;
  double* coeffs64f;
  std::int16_t* coeffsQ14;  // Q14 weights (units of 1/16384)
  float* coeffsSecond32f;
  std::uint32_t headCount;  // positions at the start with a tap before index 0
  std::uint32_t tailCount;  // positions at the end with a tap beyond srcLen - 1
  std::uint32_t taps;
};

struct ResizeSpec {
  std::uint32_t specId;
  std::int32_t coeffType;
  std::int32_t interpolation;
  std::int32_t supportX, supportY;
  std::int32_t antialiasing;
  std::uint32_t borderWidths[4];  // left, top, right, bottom
  ResizeAxis axisY, axisX;
  std::int32_t mode;  // 1 fast (Q14), 2 accurate
  ImageSizeL srcSize, dstSize;
  std::int32_t dataType;
  float cubicB, cubicC;
  void* initBuffer;
  std::int32_t lanczosLobes;
  std::int32_t superShiftFlag;
  double shiftX, shiftY;
};

static_assert(sizeof(ResizeAxis) == 72, "axis layout");
static_assert(offsetof(ResizeSpec, axisY) == 40 && offsetof(ResizeSpec, axisX) == 112, "axes");
static_assert(offsetof(ResizeSpec, mode) == 184 && offsetof(ResizeSpec, srcSize) == 192, "mode");
static_assert(offsetof(ResizeSpec, initBuffer) == 240 && offsetof(ResizeSpec, shiftX) == 256, "tail");
static_assert(sizeof(ResizeSpec) == 272, "the tables begin 272 bytes after the aligned start");

namespace ovk::image::resize {

constexpr std::uint32_t kSpecId = 0x4B617389u;   // built by a 32-bit Init
constexpr std::uint32_t kSpecIdL = 0x4B61738Cu;  // built by a 64-bit-size Init
constexpr std::int64_t kMaxExtentL = std::int64_t{1} << 25;

// Which interface a query serves: the record test differs.
enum class Iface { k8u, k64f, kL };
constexpr std::int32_t kCoeff32f = 13, kCoeff64f = 19, kCoeffQ14 = 7;

template <class P>
inline auto alignedSpec(P* p) {
  using R = std::conditional_t<std::is_const_v<P>, const ResizeSpec*, ResizeSpec*>;
  const std::uintptr_t a = (reinterpret_cast<std::uintptr_t>(p) + 63) & ~std::uintptr_t{63};
  return reinterpret_cast<R>(a);
}

// Sizes of the resize record and init buffer (32-bit interface; dataType 1 or 19).
StatusCode getSize(ImageSize src, ImageSize dst, int interpolation, int antialiasing,
                   std::int32_t* pSpecSize, std::int32_t* pInitBufSize, int dataType);

// The fast (Q14) linear record of 8-bit data; the accurate record with float
// tables (dataType 5) or double tables (dataType 19); the nearest record.
StatusCode linearInitFast(ImageSize src, ImageSize dst, ResizeSpec* pSpec);
StatusCode linearInit(ImageSize src, ImageSize dst, ResizeSpec* pSpec, int dataType);
StatusCode nearestInit(ImageSize src, ImageSize dst, ResizeSpec* pSpec);
// The 8u linear record rebuilt in place: fast (Q14) or accurate (float),
// keeping the identifier id.
StatusCode rebuildLinear(ImageSizeL src, ImageSizeL dst, ResizeSpec* pSpec, std::uint32_t id, bool fast);
StatusCode getSizeL(ImageSizeL src, ImageSizeL dst, int dataType, int interpolation,
                    int antialiasing, std::int64_t* pSpecSize, std::int64_t* pInitBufSize);
StatusCode nearestInitL(ImageSizeL src, ImageSizeL dst, int dataType, ResizeSpec* pSpec);
StatusCode linearInitL(ImageSizeL src, ImageSizeL dst, int dataType, ResizeSpec* pSpec);
StatusCode linearInit8uL(ImageSizeL src, ImageSizeL dst, int hint, ResizeSpec* pSpec);

// Tile queries of the 32-bit interface; is64f selects the record test of
// the 64f forms (double tables) instead of the 8u one (float or Q14 tables).
StatusCode getBufferSize(const ResizeSpec* pSpec, ImageSize dstSize, std::uint32_t numChannels,
                         std::int32_t* pBufSize, bool is64f);
StatusCode getSrcOffset(const ResizeSpec* pSpec, ImagePoint dstOffset, ImagePoint* pSrcOffset,
                        bool is64f);
StatusCode getSrcRoi(const ResizeSpec* pSpec, ImagePoint dstOffset, ImageSize dstSize,
                     ImagePoint* pSrcOffset, ImageSize* pSrcSize, bool is64f);
StatusCode getBorderSize(const ResizeSpec* pSpec, BorderWidths* pBorderSize, Iface f);
StatusCode getBufferSizeL(const ResizeSpec* pSpec, ImageSizeL dstSize, std::uint32_t numChannels,
                          std::int64_t* pBufSize, Iface f);
StatusCode getSrcOffsetL(const ResizeSpec* pSpec, ImagePointL dstOffset, ImagePointL* pSrcOffset,
                         Iface f);
StatusCode getSrcRoiL(const ResizeSpec* pSpec, ImagePointL dstOffset, ImageSizeL dstSize,
                      ImagePointL* pSrcOffset, ImageSizeL* pSrcSize, Iface f);

// Source pixel of destination position (x, y) by the record's kind.
ImagePointL srcOffsetOfTile(const ResizeSpec* s, std::int64_t x, std::int64_t y);

// Extents and gcd-reduced pair of one axis.
void setAxis(ResizeAxis& axis, std::uint32_t src, std::uint32_t dst);

// Starts a record at the aligned s: clears the header, writes the identifier,
// mode 2 and both axes' extents, places the index tables at the table start;
// returns the byte after them.
std::uint8_t* startRecord(ResizeSpec* s, ImageSizeL src, ImageSizeL dst, std::uint32_t id);

// Index table, fractions x - floor(x) and head and tail counts of one axis
// for taps floor(x) - halfSupport + 1 .. floor(x) + halfSupport, destination
// position i sampling x = (i + 0.5) srcReduced / dstReduced - 0.5.
void buildFilter32f(ResizeAxis& axis, float* fractions, int halfSupport);

// Source offset of destination position v on an axis (linear, nearest, cubic
// and Lanczos records): floor(v * srcReduced / dstReduced).
std::int64_t srcOffsetOf(const ResizeAxis& axis, std::int64_t v);

}  // namespace ovk::image::resize

#endif  // OVK_IMAGE_RESIZE_SPEC_H
