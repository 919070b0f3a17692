// Volume border copies: a one-channel source volume copied into a larger
// destination at (left, top, front), every other voxel the constant value
// or the nearest source voxel (x, y and z clamped independently). Also the
// bordered block builder of the volume filters, which adds the mirrored
// kind (reflection without repeating the edge voxel, continued
// periodically with period 2n - 2). Only bits move: floats keep their NaN
// payloads, signed zeros and subnormals.
#ifndef OVK_VOLUME_FILTER_BORDER_H
#define OVK_VOLUME_FILTER_BORDER_H

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "ovktypes.h"

namespace ovk::volume::filter {

// A volume operand in bytes.
struct Operand {
  std::uint8_t* p;
  std::int64_t planeStep, rowStep;
  std::int64_t w, h, d;
};

// Source index of destination coordinate i along an axis whose source
// extent is n, placed at offset lo: -1 marks the constant value.
inline std::int64_t mapIndex(std::int64_t i, std::int64_t lo, std::int64_t n, int kind) {
  std::int64_t s = i - lo;
  if (s >= 0 && s < n) return s;
  if (kind == BorderConstant) return -1;
  if (kind == BorderMirror && n > 1) {
    const std::int64_t p = 2 * n - 2;
    const std::int64_t m = (s < 0 ? -s : s) % p;
    return m < n ? m : p - m;
  }
  return s < 0 ? 0 : n - 1;
}

// Builds the destination block: source (w, h, d of src) at (left, top,
// front) of dst, the rest by `kind` (constant: the esz bytes at value).
// The per-axis maps make every row a few runs of copies. A negative offset
// places the source's start before the block: the block is then a window
// of the bordered volume that begins inside the source.
inline void buildBlock(const Operand& src, const Operand& dst, std::int64_t top, std::int64_t left, std::int64_t front,
                       int kind, const void* value, int esz) {
  for (std::int64_t z = 0; z < dst.d; ++z) {
    const std::int64_t sz = mapIndex(z, front, src.d, kind);
    for (std::int64_t y = 0; y < dst.h; ++y) {
      std::uint8_t* o = dst.p + z * dst.planeStep + y * dst.rowStep;
      const std::int64_t sy = mapIndex(y, top, src.h, kind);
      if (sz < 0 || sy < 0) {
        for (std::int64_t x = 0; x < dst.w; ++x) std::memcpy(o + x * esz, value, esz);
        continue;
      }
      const std::uint8_t* r = src.p + sz * src.planeStep + sy * src.rowStep;
      const std::int64_t x0 = std::clamp<std::int64_t>(left, 0, dst.w);
      const std::int64_t x1 = std::clamp<std::int64_t>(left + src.w, x0, dst.w);
      for (std::int64_t x = 0; x < x0; ++x) {
        const std::int64_t sx = mapIndex(x, left, src.w, kind);
        std::memcpy(o + x * esz, sx < 0 ? value : r + sx * esz, esz);
      }
      if (x1 > x0) std::memcpy(o + x0 * esz, r + (x0 - left) * esz, static_cast<std::size_t>((x1 - x0) * esz));
      for (std::int64_t x = x1; x < dst.w; ++x) {
        const std::int64_t sx = mapIndex(x, left, src.w, kind);
        std::memcpy(o + x * esz, sx < 0 ? value : r + sx * esz, esz);
      }
    }
  }
}

// The exported copies: checks in the family's order, then the block.
template <class T, bool Const>
StatusCode copyBorder(const T* pSrc, std::int64_t srcPlaneStep, std::int64_t srcRowStep, VolumeSizeL srcVolume, T* pDst,
                      std::int64_t dstPlaneStep, std::int64_t dstRowStep, VolumeSizeL dstVolume, std::int64_t top,
                      std::int64_t left, std::int64_t front, const T* pValue) {
  if (!pSrc || !pDst) return StatusNullPointer;
  if (srcVolume.width < 1 || srcVolume.height < 1 || srcVolume.depth < 1 || dstVolume.width < 1 ||
      dstVolume.height < 1 || dstVolume.depth < 1)
    return StatusBadSize;
  // Zero row steps would make every row one memory row; they are refused
  // with the negative ones.
  if (srcPlaneStep < 1 || srcRowStep < 1 || dstPlaneStep < 1 || dstRowStep < 1 || srcPlaneStep < srcRowStep ||
      dstPlaneStep < dstRowStep)
    return StatusBadStep;
  if (top < 0 || left < 0 || front < 0) return StatusBadSize;
  if (Const && !pValue) return StatusNullPointer;
  if (dstVolume.width < srcVolume.width + left || dstVolume.height < srcVolume.height + top ||
      dstVolume.depth < srcVolume.depth + front)
    return StatusBadSize;
  const Operand s{reinterpret_cast<std::uint8_t*>(const_cast<T*>(pSrc)), srcPlaneStep, srcRowStep,
                  srcVolume.width, srcVolume.height, srcVolume.depth};
  const Operand d{reinterpret_cast<std::uint8_t*>(pDst), dstPlaneStep, dstRowStep, dstVolume.width,
                  dstVolume.height, dstVolume.depth};
  buildBlock(s, d, top, left, front, Const ? BorderConstant : BorderReplicate, pValue, sizeof(T));
  return StatusOk;
}

inline VolumeSizeL widen(VolumeSize v) { return {v.width, v.height, v.depth}; }

}  // namespace ovk::volume::filter

#endif  // OVK_VOLUME_FILTER_BORDER_H
