// Affine warp record: the fixed part that every Init writes at the caller's
// pointer and the tail records (quarter-turn copy record, span tables).
#ifndef OVK_IMAGE_WARP_SPEC_H
#define OVK_IMAGE_WARP_SPEC_H

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "image/arith/region.h"
#include "ovktypes.h"

namespace ovk::image::warp {

// The tail records sit in the caller's record at any byte address (the
// Inits build it at the caller's pointer as given): packed, so that every
// access to them is an unaligned one. Their layouts have no padding.

// Inclusive destination columns of one row; last < first is an empty row.
struct __attribute__((packed)) RowSpan {
  std::int32_t first;
  std::int32_t last;
};

// An identity matrix with an integral translation: the warp is a block copy.
struct __attribute__((packed)) QuarterTurnRecord {
  std::int64_t left, top, right, bottom;  // destination block, inclusive
  std::int32_t reservedWord;
  std::int32_t angle;
  std::int32_t m00, m01, m10, m11;
  std::int32_t shiftX, shiftY;          // destination = source + shift
  std::int32_t backShiftX, backShiftY;  // source = destination + back shift
  std::int32_t srcLastX, srcLastY;
};
static_assert(sizeof(QuarterTurnRecord) == 80, "quarter-turn record layout");

// A border word the warps accept: 0xF0, or kind replicate, constant or
// transparent with any in-memory flags.
constexpr bool acceptedBorder(int word) {
  const std::uint32_t b = static_cast<std::uint32_t>(word);
  const std::uint32_t k = b & 15;
  return b < 256 && (b == 0xF0 || k == 1 || k == 6 || k == 7);
}

constexpr std::uint32_t kSpecId32 = 0x4B617394u;
constexpr std::uint32_t kSpecIdL = 0x4B617395u;

}  // namespace ovk::image::warp

struct WarpSpec {
  std::uint32_t id;
  std::int32_t srcWidth, srcHeight;
  std::int32_t srcRoiX, srcRoiY, srcRoiWidth, srcRoiHeight;
  std::int32_t dstWidth, dstHeight;
  std::int32_t direction;
  std::int32_t transformKind;
  std::int32_t dataType;
  std::int32_t interpolation;
  double dstToSrc[9];
  std::int32_t outerFirstRow, outerLastRow;
  std::int32_t innerFirstRow, innerLastRow;
  std::int32_t smoothEdge;
  double cubicB, cubicC;
  std::int32_t borderType;
  double borderValues[4];
  std::int32_t numChannels;
  ovk::image::warp::RowSpan* outerSpans;
  ovk::image::warp::RowSpan* innerSpans;
  std::int32_t storedStatus;
  void* simpleSpec;
  std::int32_t finiteSrcRoi;
  ovk::image::warp::QuarterTurnRecord* quarterTurn;
  double srcQuad[4][2];
  std::int32_t srcQuadPositive;
  std::int32_t perspectiveFlag;
};
static_assert(sizeof(WarpSpec) == 336, "warp record fixed part");
static_assert(offsetof(WarpSpec, dstToSrc) == 56, "warp record layout");
static_assert(offsetof(WarpSpec, borderValues) == 176, "warp record layout");
static_assert(offsetof(WarpSpec, quarterTurn) == 256, "warp record layout");

namespace ovk::image::warp {

// The fixed part of a caller's record (any byte address) in an aligned
// local; null stays null.
inline const WarpSpec* alignedSpec(const WarpSpec* p, WarpSpec& local) {
  if (p == nullptr) return nullptr;
  std::memcpy(static_cast<void*>(&local), p, sizeof local);
  return &local;
}

// Builds the fixed part of a caller's record in an aligned local, copied
// out to the caller's pointer when the builder goes out of scope.
class SpecBuilder {
 public:
  explicit SpecBuilder(WarpSpec* to) : to_(to) {
    if (to_ != nullptr) std::memcpy(static_cast<void*>(&s_), to_, sizeof s_);
  }
  ~SpecBuilder() {
    if (to_ != nullptr) std::memcpy(static_cast<void*>(to_), &s_, sizeof s_);
  }
  SpecBuilder(const SpecBuilder&) = delete;
  SpecBuilder& operator=(const SpecBuilder&) = delete;
  WarpSpec* get() { return to_ != nullptr ? &s_ : nullptr; }

 private:
  WarpSpec s_;
  WarpSpec* to_;
};

}  // namespace ovk::image::warp

#endif
