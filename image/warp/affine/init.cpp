// Affine warp record: size query, nearest and linear Inits, work-buffer query.
#include "image/warp/affine/init.h"

#include <cmath>
#include <cstring>

#include "image/warp/affine/simple.h"
#include "image/warp/geometry/geometry.h"

namespace ovk::image::warp {

namespace {

constexpr std::int64_t kSideLimit = std::int64_t{1} << 25;
constexpr std::int64_t kFixedBytes = sizeof(WarpSpec);

StatusCode checkBorder(int borderType) {
  return acceptedBorder(borderType) ? StatusOk : StatusBadBorderType;
}

bool validType(int t) {
  return t == Type8u || t == Type16u || t == Type16s || t == Type32f || t == Type64f;
}

void flatten(const double c[2][3], double m[6]) {
  for (int i = 0; i < 6; ++i) m[i] = c[i / 3][i % 3];
}

// True when v is an integer that a 32-bit integer holds.
bool integral32(double v, std::int32_t* out) {
  const double r = std::nearbyint(v);
  if (!(r >= -2147483648.0 && r <= 2147483647.0)) return false;
  *out = static_cast<std::int32_t>(r);
  return static_cast<double>(*out) == v;
}

// 1: an integral shift (record filled when `rec` is given); 0: not a shift;
// -1: a shift that misses the destination and writes nothing.
int shiftTest(const double m[6], int direction, int borderType, std::int64_t sw, std::int64_t sh,
              std::int64_t dw, std::int64_t dh, QuarterTurnRecord* rec) {
  std::int32_t tx, ty;
  if (!integral32(m[2], &tx) || !integral32(m[5], &ty)) return 0;
  if (!(m[0] == 1.0 && m[1] == 0.0 && m[3] == 0.0 && m[4] == 1.0)) return 0;
  const std::int64_t sx = direction == 0 ? tx : -static_cast<std::int64_t>(tx);
  const std::int64_t sy = direction == 0 ? ty : -static_cast<std::int64_t>(ty);
  const std::int64_t left = sx > 0 ? sx : 0, top = sy > 0 ? sy : 0;
  const std::int64_t right = sw - 1 + sx < dw - 1 ? sw - 1 + sx : dw - 1;
  const std::int64_t bottom = sh - 1 + sy < dh - 1 ? sh - 1 + sy : dh - 1;
  const int kind = borderType & 15;
  if ((right < left || bottom < top) && borderType < 16 && kind != BorderReplicate &&
      kind != BorderConstant)
    return -1;
  if (rec != nullptr) {
    *rec = QuarterTurnRecord{};
    rec->left = left;
    rec->top = top;
    rec->right = right;
    rec->bottom = bottom;
    rec->angle = 360;
    rec->m00 = 1;
    rec->m11 = 1;
    // Shifts that miss the destination by more than 2^31 land nowhere.
    rec->shiftX = static_cast<std::int32_t>(sx);
    rec->shiftY = static_cast<std::int32_t>(sy);
    rec->backShiftX = static_cast<std::int32_t>(-sx);
    rec->backShiftY = static_cast<std::int32_t>(-sy);
    rec->srcLastX = static_cast<std::int32_t>(sw - 1);
    rec->srcLastY = static_cast<std::int32_t>(sh - 1);
  }
  return 1;
}

// Source rectangle in which a pixel's position must lie for the inner
// region (the interpolation reads source pixels only).
void innerRect(int interpolation, int b, std::int64_t w, std::int64_t h, double r[4]) {
  r[0] = 0, r[1] = 0, r[2] = static_cast<double>(w - 1), r[3] = static_cast<double>(h - 1);
  if (interpolation != InterpCubicParam) return;
  const int kind = b & 15, flags = b & 0xF0;
  if ((kind == BorderReplicate || kind == BorderConstant) && flags == 0) {
    r[0] = 1, r[1] = 1, r[2] = static_cast<double>(w - 2), r[3] = static_cast<double>(h - 2);
  } else if (kind == BorderTransparent) {
    r[0] = (flags & 0x40) ? 0 : 1;
    r[2] = static_cast<double>((flags & 0x80) ? w - 1 : w - 2);
    r[1] = (flags & 0x10) ? 0 : 1;
    r[3] = static_cast<double>((flags & 0x20) ? h - 1 : h - 2);
  }
}

// Source rectangle of the outer region (the interpolation touches the source
// at all), where the interpolation and border have one.
bool outerRect(int interpolation, int b, std::int64_t w, std::int64_t h, bool forSize,
               double r[4]) {
  const double W = static_cast<double>(w), H = static_cast<double>(h);
  const int kind = b & 15;
  if (interpolation == InterpNearest && kind == BorderConstant) {
    r[0] = -0.5, r[1] = -0.5, r[2] = W - 0.5, r[3] = H - 0.5;
    return true;
  }
  if (interpolation == InterpLinear && kind == BorderConstant) {
    r[0] = -1, r[1] = -1, r[2] = W, r[3] = H;
    return true;
  }
  if (interpolation == InterpCubicParam) {
    const bool wide = forSize ? ((kind == BorderConstant || kind == BorderTransparent) && b != 7)
                              : b == BorderConstant;
    if (wide) {
      r[0] = -2, r[1] = -2, r[2] = W + 1, r[3] = H + 1;
      return true;
    }
    if (kind == BorderTransparent) {
      r[0] = 0, r[1] = 0, r[2] = W - 1, r[3] = H - 1;
      return true;
    }
  }
  return false;
}

bool allInMemory(int b) { return (b & 0xF0) == 0xF0; }

}  // namespace

StatusCode getSizeL(ImageSizeL src, ImageSizeL dst, int dataType, const double coeffs[2][3],
                    int interpolation, int direction, int borderType, std::int64_t* pSpecSize,
                    std::int64_t* pInitSize) {
  if (StatusCode st = checkBorder(borderType); st != StatusOk) return st;
  if (pSpecSize == nullptr || pInitSize == nullptr || coeffs == nullptr) return StatusNullPointer;
  if (src.width < 1 || src.height < 1 || dst.width < 1 || dst.height < 1) return StatusBadSize;
  if (src.width >= kSideLimit || src.height >= kSideLimit || dst.width >= kSideLimit ||
      dst.height >= kSideLimit)
    return StatusSizeBeyondIntRange;
  if (!validType(dataType)) return StatusBadDataType;
  if (interpolation != InterpNearest && interpolation != InterpLinear &&
      interpolation != InterpCubicParam)
    return StatusBadInterpolation;
  if (static_cast<std::uint32_t>(direction) > 1) return StatusBadWarpDirection;
  double m[6];
  flatten(coeffs, m);
  if (nearlySingular(m)) return StatusSingularCoefficients;
  if (src.width == 1 || src.height == 1) return StatusBadSize;
  const int shift = shiftTest(m, direction, borderType, src.width, src.height, dst.width,
                              dst.height, nullptr);
  const bool cubic = interpolation == InterpCubicParam;
  if (shift != 0 && !cubic) {
    *pSpecSize = 416;
    *pInitSize = 64;
    return shift < 0 ? StatusNoDestinationOverlap : StatusOk;
  }
  double F[6] = {0, 0, 0, 0, 0, 0};
  if (direction == 0)
    std::memcpy(F, m, sizeof F);
  else
    invertAffine(m, F);
  StatusCode status = StatusOk;
  double r[4], quad[4][2];
  innerRect(interpolation, borderType, src.width, src.height, r);
  mapRect(F, quad, r[0], r[1], r[2], r[3]);
  int q = checkQuad(quad);
  if ((q == -4 || q == -5) && (!cubic || allInMemory(borderType))) return StatusSingularCoefficients;
  std::int32_t y0 = -1, y1 = -1;
  const bool rowsOk = !cubic || (r[2] > r[0] && r[3] > r[1]);
  if (!(rowsOk && q >= 0 && clipQuad(quad, quadOrientation(quad), nullptr, &y0, &y1, 0, 0, dst.width - 1, dst.height - 1))) {
    y0 = y1 = -1;
    if (borderType != BorderReplicate && borderType != BorderConstant)
      status = StatusNoDestinationOverlap;
  }
  std::int64_t size = (cubic && shift != 0 ? 440 : 360) + 8 * (std::int64_t{y1} - y0);
  if (outerRect(interpolation, borderType, src.width, src.height, true, r)) {
    mapRect(F, quad, r[0], r[1], r[2], r[3]);
    q = checkQuad(quad);
    if (q == -4 || q == -5) return StatusSingularCoefficients;
    std::int32_t o0 = -1, o1 = -1;
    if (clipQuad(quad, quadOrientation(quad), nullptr, &o0, &o1, 0, 0, dst.width - 1, dst.height - 1)) {
      size += 24 + 8 * (std::int64_t{o1} - o0);
      status = StatusOk;
    } else {
      size += 24;
    }
  }
  std::int64_t initSize = 64;
  Rect64 sr;
  if (shift == 0 && simpleApplies(dataType, F, interpolation) &&
      simpleChooseRect(src.width, src.height, dst.width, dst.height, F, interpolation, borderType,
                       true, &sr)) {
    std::int64_t specBytes = 0, initBytes = 0;
    if (simpleGetSize(src.width, src.height, interpolation, sr, &specBytes, &initBytes) ==
        StatusOk) {
      size += specBytes;
      initSize = initBytes;
    }
  }
  *pSpecSize = size;
  *pInitSize = initSize;
  return status;
}

StatusCode getSize32(ImageSize src, ImageSize dst, int dataType, const double coeffs[2][3],
                     int interpolation, int direction, int borderType, int* pSpecSize,
                     int* pInitSize) {
  if (pSpecSize == nullptr || pInitSize == nullptr) return StatusNullPointer;
  std::int64_t spec = 0, init = 0;
  const StatusCode st = getSizeL(ImageSizeL{src.width, src.height},
                                 ImageSizeL{dst.width, dst.height}, dataType, coeffs,
                                 interpolation, direction, borderType, &spec, &init);
  if (st < 0) return st;
  if (spec >= 0x7FFFFFFF || init >= 0x7FFFFFFF) return StatusSizeBeyondIntRange;
  *pSpecSize = static_cast<int>(spec);
  *pInitSize = static_cast<int>(init);
  return st;
}

StatusCode initL(ImageSizeL src, ImageSizeL dst, int dataType, const double coeffs[2][3],
                 int direction, int numChannels, int borderType, const double* pBorderValue,
                 int smoothEdge, WarpSpec* pSpec, int interpolation, std::uint32_t id,
                 double cubicB, double cubicC, std::uint8_t* pInitBuf) {
  const bool cubic = interpolation == InterpCubicParam;
  if (StatusCode st = checkBorder(borderType); st != StatusOk) return st;
  if (pSpec == nullptr || coeffs == nullptr) return StatusNullPointer;
  if (src.width < 1 || src.height < 1 || dst.width < 1 || dst.height < 1) return StatusBadSize;
  if (!validType(dataType)) return StatusBadDataType;
  if (static_cast<std::uint32_t>(direction) > 1) return StatusBadWarpDirection;
  double m[6];
  flatten(coeffs, m);
  if (nearlySingular(m)) return StatusSingularCoefficients;
  const int kind = borderType & 15;
  if (kind == BorderConstant && pBorderValue == nullptr) return StatusNullPointer;
  if (numChannels != 1 && numChannels != 3 && numChannels != 4) return StatusBadChannelNumber;
  // Smooth edges blend with pixels the warp leaves alone, which replicate and
  // constant borders do not have.
  if (smoothEdge != 0 && (kind == BorderReplicate || kind == BorderConstant))
    return StatusUnsupportedMode;
  if (cubic && pInitBuf == nullptr) return StatusNullPointer;
  if (src.width == 1 || src.height == 1) return StatusBadSize;
  if (src.width >= kSideLimit || src.height >= kSideLimit || dst.width >= kSideLimit ||
      dst.height >= kSideLimit)
    return StatusSizeBeyondIntRange;

  SpecBuilder out(pSpec);
  WarpSpec& s = *out.get();
  std::memset(static_cast<void*>(&s), 0, sizeof(WarpSpec));
  RowSpan* tail = reinterpret_cast<RowSpan*>(reinterpret_cast<std::uint8_t*>(pSpec) + kFixedBytes);
  QuarterTurnRecord rec{};
  const int shift =
      cubic && cubicB != 0.0
          ? 0
          : shiftTest(m, direction, borderType, src.width, src.height, dst.width, dst.height, &rec);
  if (shift != 0) {
    QuarterTurnRecord* qt = reinterpret_cast<QuarterTurnRecord*>(tail);
    *qt = shift > 0 ? rec : QuarterTurnRecord{};
    s.quarterTurn = qt;
    s.storedStatus = shift < 0 ? StatusNoDestinationOverlap : StatusOk;
  } else {
    double F[6] = {0, 0, 0, 0, 0, 0}, B[6] = {0, 0, 0, 0, 0, 0};
    if (direction == 0) {
      std::memcpy(F, m, sizeof F);
      invertAffine(m, B);
    } else {
      std::memcpy(B, m, sizeof B);
      invertAffine(m, F);
    }
    std::memcpy(s.dstToSrc, B, sizeof B);
    double r[4], quad[4][2];
    innerRect(interpolation, borderType, src.width, src.height, r);
    mapRect(F, quad, r[0], r[1], r[2], r[3]);
    int q = checkQuad(quad);
    if ((q == -4 || q == -5) && (!cubic || allInMemory(borderType)))
      return StatusSingularCoefficients;
    std::int32_t i0 = -1, i1 = -2;
    std::int64_t innerCount = 0;
    const bool rowsOk = q >= 0 && (!cubic || (r[2] > r[0] && r[3] > r[1]));
    if (rowsOk && clipQuad(quad, quadOrientation(quad), tail, &i0, &i1, 0, 0, dst.width - 1, dst.height - 1)) {
      innerCount = std::int64_t{i1} - i0 + 1;
    } else {
      i0 = -1, i1 = -2;
      if (kind != BorderReplicate && kind != BorderConstant)
        s.storedStatus = StatusNoDestinationOverlap;
    }
    s.innerSpans = tail;
    RowSpan* tableEnd = tail + innerCount;
    if (outerRect(interpolation, borderType, src.width, src.height, false, r)) {
      RowSpan* outer = tail + innerCount;
      mapRect(F, quad, r[0], r[1], r[2], r[3]);
      q = checkQuad(quad);
      if (q == -4 || q == -5) return StatusSingularCoefficients;
      std::int32_t o0 = -1, o1 = -2;
      if (!clipQuad(quad, quadOrientation(quad), outer, &o0, &o1, 0, 0, dst.width - 1, dst.height - 1)) {
        o0 = -1, o1 = -2;
        if (cubic && kind != BorderConstant) s.storedStatus = StatusNoDestinationOverlap;
      } else if (cubic && i0 > i1) {
        s.storedStatus = StatusOk;
      }
      if (o0 <= o1 && i0 <= i1) {
        if (o0 > i0) s.innerSpans += o0 - i0;
        if (o0 > i0) i0 = o0;
        if (o1 < i1) i1 = o1;
      }
      s.outerSpans = outer;
      s.outerFirstRow = o0;
      s.outerLastRow = o1;
      tableEnd = outer + (o1 >= o0 ? std::int64_t{o1} - o0 + 1 : 0);
    }
    s.innerFirstRow = i0;
    s.innerLastRow = i1;
    // An axis-aligned matrix runs as a separable resize over the rectangle
    // its record covers; integral shifts (copies for B = 0) stay per pixel.
    Rect64 sr;
    const bool shifted = shiftTest(m, direction, borderType, src.width, src.height, dst.width,
                                   dst.height, nullptr) != 0;
    if (!shifted && simpleApplies(dataType, F, interpolation) &&
        simpleChooseRect(src.width, src.height, dst.width, dst.height, F, interpolation,
                         borderType, false, &sr)) {
      WarpSimpleSpec* rec = reinterpret_cast<WarpSimpleSpec*>(tableEnd);
      const StatusCode st =
          cubic ? simpleCubicInit(src.width, src.height, F, borderType, rec,
                                  static_cast<float>(cubicB), static_cast<float>(cubicC), sr,
                                  pInitBuf)
                : simpleLinearInit(src.width, src.height, F, sr, borderType, rec);
      if (st == StatusOk)
        s.simpleSpec = rec;
      else if (cubic)
        return st;
    }
    if (smoothEdge != 0) {
      mapRect(F, s.srcQuad, 0, 0, static_cast<double>(src.width - 1),
              static_cast<double>(src.height - 1));
      s.srcQuadPositive = quadOrientation(s.srcQuad);
    }
  }
  s.srcWidth = static_cast<std::int32_t>(src.width);
  s.srcHeight = static_cast<std::int32_t>(src.height);
  s.srcRoiWidth = s.srcWidth;
  s.srcRoiHeight = s.srcHeight;
  s.dstWidth = static_cast<std::int32_t>(dst.width);
  s.dstHeight = static_cast<std::int32_t>(dst.height);
  s.direction = direction;
  s.dataType = dataType;
  s.interpolation = interpolation;
  s.smoothEdge = smoothEdge;
  s.borderType = borderType;
  s.numChannels = numChannels;
  if (cubic ? borderType == BorderConstant : kind == BorderConstant)
    for (int c = 0; c < numChannels; ++c) s.borderValues[c] = pBorderValue[c];
  if (cubic) {
    s.cubicB = cubicB;
    s.cubicC = cubicC;
  }
  s.id = id;
  return s.storedStatus;
}

StatusCode bufferSizeL(const WarpSpec* pSpec, std::int64_t width, std::int64_t height,
                       std::int64_t* pSize) {
  if (pSpec == nullptr || pSize == nullptr) return StatusNullPointer;
  if (width < 0 || height < 0) return StatusBadSize;
  if (width == 0 || height == 0) {
    *pSize = 0;
    return StatusNothingToDo;
  }
  std::int64_t size;
  if (pSpec->transformKind == 1) {
    const std::int64_t w = width < pSpec->dstWidth ? width : pSpec->dstWidth;
    size = ((128 * w + 496) & ~std::int64_t{511}) + 256;
  } else if (pSpec->transformKind == 0) {
    size = pSpec->simpleSpec == nullptr
               ? 128
               : 64 + simpleBufferSize(width, height, pSpec->interpolation, pSpec->numChannels);
  } else {
    return StatusSpecMismatch;
  }
  *pSize = size;
  return width > pSpec->dstWidth || height > pSpec->dstHeight ? StatusRegionReduced : StatusOk;
}

StatusCode bufferSize32(const WarpSpec* pSpec, ImageSize tile, int* pSize) {
  WarpSpec local;
  pSpec = alignedSpec(pSpec, local);
  if (pSize == nullptr) return StatusNullPointer;
  if (pSpec != nullptr && (pSpec->id & ~2u) == kSpecIdL) return StatusSpecMismatch;
  std::int64_t size = 0;
  const StatusCode st = bufferSizeL(pSpec, tile.width, tile.height, &size);
  if (st < 0) return st;
  if (size >= 0x7FFFFFFF) return StatusSizeBeyondIntRange;
  *pSize = static_cast<int>(size);
  return st;
}

StatusCode bufferSizeLForm(const WarpSpec* pSpec, ImageSizeL tile, std::int64_t* pSize) {
  WarpSpec local;
  pSpec = alignedSpec(pSpec, local);
  if (pSize == nullptr) return StatusNullPointer;
  if (pSpec != nullptr && (pSpec->id & ~2u) == kSpecId32) return StatusSpecMismatch;
  std::int64_t size = 0;
  const StatusCode st = bufferSizeL(pSpec, tile.width, tile.height, &size);
  if (st < 0) return st;
  *pSize = size;
  return st;
}

}  // namespace ovk::image::warp
