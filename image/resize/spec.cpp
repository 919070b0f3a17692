// Resize record: size query, the fast linear Init and the tile queries.
#include "image/resize/spec.h"

#include <cmath>
#include <cstring>

#include "image/arith/region.h"

namespace ovk::image::resize {
namespace {

// Computes how many bytes a resize record needs, fills the record, and answers questions about
// single destination tiles from it. A caller asks for the size, provides the memory, runs one
// init, and only then uses the tile queries, which reject a record whose identifier belongs to
// another interface. The record is one block: a header, then index tables, then weights where the
// kind has them, with the header pointing into the block, so it can't be moved by a plain copy.
// Builders and queries both reach the header through alignedSpec. Most 32-bit entry points widen
// their arguments and share the 64-bit code.
std::int64_t r32(std::int64_t n) { return (n + 31) & ~std::int64_t{31}; }
// Rounds up to a multiple of 128 by adding 127 and clearing the low seven bits: 1 gives 128, 128
// stays 128.
std::int64_t r128(std::int64_t n) { return (n + 127) & ~std::int64_t{127}; }

// Euclid's method: 640 and 480 go through (480, 160) to (160, 0) and give 160. Two zeros give 0,
// which callers would then divide by, so lengths have to be nonzero.
std::uint32_t gcd(std::uint32_t a, std::uint32_t b) {
  while (b != 0) {
    const std::uint32_t t = a % b;
    a = b;
    b = t;
  }
  return a;
}

}  // namespace

// Keeps both the full lengths, used for bounds, and the ratio in lowest terms, used for positions.
// For 640 to 480 the reduced pair is 4 and 3: the sampling pattern repeats every 3 destination
// pixels, moving 4 source pixels on.
void setAxis(ResizeAxis& axis, std::uint32_t src, std::uint32_t dst) {
  const std::uint32_t g = gcd(src, dst);
  axis.srcLen = src;
  axis.dstLen = dst;
  axis.srcReduced = src / g;
  axis.dstReduced = dst / g;
}

namespace {

// Super-sampling taps per destination position of one axis.
std::int64_t superTaps(std::int64_t src, std::int64_t dst) {
  const std::int64_t g = gcd(static_cast<std::uint32_t>(src), static_cast<std::uint32_t>(dst));
  // q is the whole part of the reduction and r what is left over: 8 to 3 gives s = 8, d = 3, q =
  // 2, r = 2.
  const std::int64_t s = src / g, d = dst / g, q = s / d, r = s % d;
  // A window of s/d source pixels starting at a multiple of 1/d touches at most q, q + 1 or q + 2
  // pixels for r of 0, 1 or more, and one further slot is added. The total covers one period of d
  // positions, not the whole axis: 8 to 3 needs 3 * (2 + 2 + 1) = 15.
  return d * (q + (r == 0 ? 0 : (r == 1 ? 1 : 2)) + 1);
}

// Expects positive extents; getSizeL and getSize check them first. The outputs are written only on
// the paths that succeed, so a failing call leaves them alone.
StatusCode computeSize(std::int64_t sw, std::int64_t sh, std::int64_t dw, std::int64_t dh,
                       int dataType, int interp, int antialiasing, std::int64_t* spec,
                       std::int64_t* init) {
  // These round the number of table entries, not bytes. A 100 x 50 destination counts as 128 and
  // 64 entries, so its int32 index tables are charged 4 * 192 = 768 bytes.
  const std::int64_t aW = r32(dw), aH = r32(dh);
  const double rx = static_cast<double>(sw) / static_cast<double>(dw);
  const double ry = static_cast<double>(sh) / static_cast<double>(dh);
  const bool is64f = dataType == 19;
  if (antialiasing != 0) {
    if (!is64f && (interp == InterpNearest || interp == InterpSuper)) {
      // Nearest and super-sampling have no antialiased form, so the plain size is computed by a
      // second call with the option off. The caller still gets the sizes, along with a status
      // saying that the option had no effect.
      StatusCode st = computeSize(sw, sh, dw, dh, dataType, interp, 0, spec, init);
      return st == StatusOk ? StatusAntialiasingIgnored : st;
    }
    if (interp != InterpLinear && interp != InterpCubicParam && interp != InterpLanczos)
      return StatusUnsupportedMode;
    const std::int64_t minSrc = interp == InterpLinear ? 2 : 4;
    if (sw < minSrc || sh < minSrc) return StatusBadSize;
    // Number of taps per position before the filter is widened for shrinking.
    const int k = interp == InterpLinear ? 2 : (interp == InterpCubicParam ? 4 : 6);
    // When shrinking, the filter widens with the ratio: linear from 300 to 100 has ratio 3, so 2 *
    // ceil(2 * 3) = 12 taps. When enlarging or keeping the size the plain count k is used. Each
    // axis decides for itself.
    const std::int64_t tx = rx > 1 ? 2 * static_cast<std::int64_t>(std::ceil(k * rx)) : k;
    const std::int64_t ty = ry > 1 ? 2 * static_cast<std::int64_t>(std::ceil(k * ry)) : k;
    const std::int64_t b = is64f ? 8 : 4;
    const std::int64_t extra = (interp == InterpLinear && rx <= 1) ? r32(b * dw) : 0;
    *spec = r32(b * dw * tx) + r32(b * dh * ty) + 4 * (aW + aH) + extra + 400;
    *init = 8 * (aW + aH) + 64;
    return StatusOk;
  }
  // Double tables take 12 bytes per position, a 4-byte index and an 8-byte weight, and exist for
  // linear only.
  if (is64f) {
    if (interp != InterpLinear) return StatusUnsupportedMode;
    if (sw < 2 || sh < 2) return StatusBadSize;
    *spec = 12 * (aW + aH) + 384;
    *init = 64;
    return StatusOk;
  }
  switch (interp) {
    case InterpNearest:
      *spec = 4 * (aW + aH) + 400;
      *init = 64;
      return StatusOk;
    // Eight bytes per position serve both linear layouts: a 4-byte index with a 4-byte float, or
    // with Q14 weights of 2 bytes vertically and 4 horizontally. The size query therefore needn't
    // know which init will follow.
    case InterpLinear:
      if (sw < 2 || sh < 2) return StatusBadSize;
      *spec = 8 * (aW + aH) + 400;
      *init = 64;
      return StatusOk;
    case InterpCubicParam:
    case InterpLanczos: {
      if (sw < 4 || sh < 4) return StatusBadSize;
      // Bytes of weights per position: 4 floats for the cubic kind, 6 for Lanczos.
      const std::int64_t per = interp == InterpCubicParam ? 16 : 24;
      const std::int64_t add = interp == InterpCubicParam ? 508 : 764;
      // Adds first and then clears the low seven bits, so the result is a multiple of 128: a cubic
      // axis of 100 gives 1600 + 508 = 2108, cut to 2048.
      auto c = [&](std::int64_t n) { return (per * n + add) & ~std::int64_t{127}; };
      *spec = c(dw) + c(dh) + 4 * (aW + aH) + 400;
      *init = 4 * (aW + aH) + 64;
      return StatusOk;
    }
    case InterpSuper: {
      // Super-sampling only averages, so neither axis may grow; an equal length is allowed.
      if (sw < dw || sh < dh) return StatusBadSize;
      const std::int64_t nx = superTaps(sw, dw), ny = superTaps(sh, dh);
      *spec = r128(4 * nx) + r128(4 * ny) + 4 * (nx + ny) + 400;
      *init = 64;
      return StatusOk;
    }
    // InterpNone passes knownKind and ends here, so it is reported as an unsupported mode and not
    // as a bad interpolation.
    default:
      return StatusUnsupportedMode;
  }
}

bool knownKind(int interp) {
  return interp == InterpNone || interp == InterpNearest || interp == InterpLinear ||
         interp == InterpCubicParam || interp == InterpSuper || interp == InterpLanczos;
}

}  // namespace

// The order of the tests decides which status a caller sees when several arguments are bad. Zero
// is tested before negative, so a width of 0 with a height of -5 reports that there is nothing to
// do.
StatusCode getSizeL(ImageSizeL src, ImageSizeL dst, int dataType, int interpolation,
                    int antialiasing, std::int64_t* pSpecSize, std::int64_t* pInitBufSize) {
  if (pSpecSize == nullptr || pInitBufSize == nullptr) return StatusNullPointer;
  if (src.width == 0 || src.height == 0 || dst.width == 0 || dst.height == 0)
    return StatusNothingToDo;
  if (src.width < 0 || src.height < 0 || dst.width < 0 || dst.height < 0) return StatusBadSize;
  if (interpolation > 16 || !knownKind(interpolation)) return StatusBadInterpolation;
  if (dataType != 1 && dataType != 5 && dataType != 7 && dataType != 13 && dataType != 19)
    return StatusBadDataType;
  // Double data with another kind is reported as a data type error here, before computeSize could
  // call it an unsupported mode.
  if (dataType == 19 && interpolation != InterpLinear) return StatusBadDataType;
  if (dataType == 19 && antialiasing == 1) return StatusUnsupportedMode;
  if (src.width >= kMaxExtentL || src.height >= kMaxExtentL || dst.width >= kMaxExtentL ||
      dst.height >= kMaxExtentL)
    return StatusSizeBeyondIntRange;
  return computeSize(src.width, src.height, dst.width, dst.height, dataType, interpolation,
                     antialiasing, pSpecSize, pInitBufSize);
}

StatusCode getSize(ImageSize src, ImageSize dst, int interpolation, int antialiasing,
                   std::int32_t* pSpecSize, std::int32_t* pInitBufSize, int dataType) {
  if (pSpecSize == nullptr || pInitBufSize == nullptr) return StatusNullPointer;
  if (src.width == 0 || src.height == 0 || dst.width == 0 || dst.height == 0)
    return StatusNothingToDo;
  if (src.width < 0 || src.height < 0 || dst.width < 0 || dst.height < 0) return StatusBadSize;
  if (interpolation > 16 || !knownKind(interpolation)) return StatusBadInterpolation;
  // The sizes are computed in 64 bits first, so that a result too large for the 32-bit outputs can
  // be noticed before anything is written.
  std::int64_t spec = 0, init = 0;
  const StatusCode st = computeSize(src.width, src.height, dst.width, dst.height, dataType,
                                    interpolation, antialiasing, &spec, &init);
  // Only negative statuses stop here; any other one is returned at the end together with the
  // sizes.
  if (st < 0) return st;
  if (spec >= INT32_MAX || init >= INT32_MAX) return StatusSizeBeyondIntRange;
  *pSpecSize = static_cast<std::int32_t>(spec);
  *pInitBufSize = static_cast<std::int32_t>(init);
  return st;
}

namespace {

// Index and Q14 weight tables of one axis: destination position i samples
// the source at x = (i + 0.5) r - 0.5; the index is floor(x) and the weight
// of the second tap (x - floor(x)) * 16384 truncated, with 1e-7 added so that
// a fraction a rounding error below k/16384 keeps k. Horizontal weights are
// stored as pairs summing to 16384.
void buildFilterQ14(ResizeAxis& axis, std::int16_t* weights, bool horizontal) {
  const double r = static_cast<double>(axis.srcReduced) / static_cast<double>(axis.dstReduced);
  std::uint32_t head = 0, tail = 0;
  for (std::uint32_t i = 0; i < axis.dstLen; ++i) {
    // Pixel centres are mapped, hence the two halves. For 4 to 8, r is 0.5 and position 0 lands at
    // x = -0.25: index -1, second weight 0.75 * 16384 = 12288, first weight 4096. An index of -1
    // is thus normal, and readers must supply the border pixel.
    const double x = (static_cast<double>(i) + 0.5) * r - 0.5;
    // A plain cast would truncate -0.25 to 0 and make the fraction negative; floor gives -1.
    const double f = std::floor(x);
    axis.index[i] = static_cast<std::int32_t>(f);
    const std::int32_t w = static_cast<std::int32_t>((x - f) * 16384.0 + 1e-7);
    // Horizontal tables take two entries per position and vertical ones one, which is why
    // buildLinearFast puts the horizontal table last and sizes the gap by dst.height alone.
    if (horizontal) {
      weights[2 * i] = static_cast<std::int16_t>(16384 - w);
      weights[2 * i + 1] = static_cast<std::int16_t>(w);
    } else {
      weights[i] = static_cast<std::int16_t>(w);
    }
    // As x grows with i, the head positions form a run at the start and the tail positions a run
    // at the end, so two counts are enough to find them.
    head += x < 0;
    // x equal to the last source index counts as tail, since the second tap would then be at
    // srcLen even though its weight is 0.
    tail += x >= static_cast<double>(axis.srcLen) - 1;
  }
  axis.headCount = head;
  axis.tailCount = tail;
}

}  // namespace

namespace {

// Index and fraction tables of the float and double linear records:
// x = (i + 0.5) r - 0.5 (two roundings in float records, one fused
// multiply-add in double ones), index floor(x), weight of the second tap x -
// floor(x). Fractions may reach 1.0 through rounding; readers take it as a
// full weight on the second tap.
// halfSupport h: the taps are floor(x) - h + 1 .. floor(x) + h; the counts
// are of the positions with a tap before index 0 or beyond srcLen - 1.
template <class W>
void buildFilter(ResizeAxis& axis, W* fractions, int h = 1) {
  const double r = static_cast<double>(axis.srcReduced) / static_cast<double>(axis.dstReduced);
  std::uint32_t head = 0, tail = 0;
  for (std::uint32_t i = 0; i < axis.dstLen; ++i) {
    const double p = static_cast<double>(i) + 0.5;
    const double x = std::is_same_v<W, double> ? std::fma(p, r, -0.5) : p * r - 0.5;
    const double f = std::floor(x);
    axis.index[i] = static_cast<std::int32_t>(f);
    region::st(fractions, i, static_cast<W>(x - f));  // float tables may sit in an unaligned init buffer
    // Both forms count alike because the bounds are whole numbers. With h = 2 the first tap is
    // floor(x) - 1, so floor(x) = 0 already reaches before the source; with srcLen 8, floor(x) = 6
    // puts the last tap at 8, one past the end.
    head += std::is_same_v<W, double> ? x < h - 1 : f < h - 1;
    tail += std::is_same_v<W, double> ? x >= static_cast<double>(axis.srcLen) - h
                                      : f >= static_cast<double>(axis.srcLen) - h;
  }
  axis.headCount = head;
  axis.tailCount = tail;
}

}  // namespace

// Gives code outside this unit the float version of the template. The axis must already have its
// lengths, reduced ratio and index pointer, as startRecord sets them, because the indices are
// written through it.
void buildFilter32f(ResizeAxis& axis, float* fractions, int halfSupport) {
  buildFilter(axis, fractions, halfSupport);
}

// Clears the header and sets what every record has: identifier, extents,
// the index tables at byte 272. Returns the byte after the index tables.
std::uint8_t* startRecord(ResizeSpec* s, ImageSizeL src, ImageSizeL dst, std::uint32_t id) {
  // Fields that a builder doesn't set afterwards read as zero. The nearest record relies on this
  // for its supports and border widths.
  std::memset(static_cast<void*>(s), 0, sizeof(ResizeSpec));
  s->specId = id;
  // Default for the records built here; buildLinearFast replaces it with 1.
  s->mode = 2;
  // The casts narrow to 32 bits, so the extents have to be checked before this point.
  setAxis(s->axisY, static_cast<std::uint32_t>(src.height), static_cast<std::uint32_t>(dst.height));
  setAxis(s->axisX, static_cast<std::uint32_t>(src.width), static_cast<std::uint32_t>(dst.width));
  auto* tables = reinterpret_cast<std::uint8_t*>(s) + sizeof(ResizeSpec);
  s->axisY.index = reinterpret_cast<std::int32_t*>(tables);
  // The vertical table comes first and the horizontal one follows without a gap. For 100 x 50 they
  // start at bytes 272 and 472, and the returned pointer is at byte 872.
  s->axisX.index = s->axisY.index + dst.height;
  return reinterpret_cast<std::uint8_t*>(s->axisX.index + dst.width);
}

namespace {

// Shared argument tests of the init calls. `linear` adds the need for two source pixels along each
// axis, as a linear position blends two neighbours.
StatusCode checkInit(ImageSizeL src, ImageSizeL dst, const ResizeSpec* pSpec, bool linear) {
  if (pSpec == nullptr) return StatusNullPointer;
  if (src.width == 0 || src.height == 0 || dst.width == 0 || dst.height == 0)
    return StatusNothingToDo;
  if (src.width < 0 || src.height < 0 || dst.width < 0 || dst.height < 0) return StatusBadSize;
  if (linear && (src.width == 1 || src.height == 1)) return StatusBadSize;
  return StatusOk;
}

ImageSizeL wide(ImageSize s) { return ImageSizeL{s.width, s.height}; }

// Applies the limit of getSizeL to the init calls. The two have to agree, or a size could be
// granted for a record that the init then refuses.
bool beyondL(ImageSizeL src, ImageSizeL dst) {
  return src.width >= kMaxExtentL || src.height >= kMaxExtentL || dst.width >= kMaxExtentL ||
         dst.height >= kMaxExtentL;
}

// Expects checked extents and a block large enough for the size query's answer; it can't fail
// itself.
StatusCode buildLinearFast(ImageSizeL src, ImageSizeL dst, ResizeSpec* pSpec, std::uint32_t id) {
  ResizeSpec* s = alignedSpec(pSpec);
  std::uint8_t* after = startRecord(s, src, dst, id);
  s->coeffType = kCoeffQ14;
  s->interpolation = InterpLinear;
  s->supportX = s->supportY = 1;
  // Has to follow startRecord, which sets 2.
  s->mode = 1;
  s->dataType = 1;
  s->srcSize = ImageSizeL{src.width, src.height};
  s->dstSize = ImageSizeL{dst.width, dst.height};
  // The second tap can lie one pixel outside on each side, so every border is one pixel wide.
  for (auto& b : s->borderWidths) b = 1;
  // Continuing the 100 x 50 example, the vertical weights take bytes 872 to 971 and the horizontal
  // pairs 972 to 1371.
  s->axisY.coeffsQ14 = reinterpret_cast<std::int16_t*>(after);
  s->axisX.coeffsQ14 = s->axisY.coeffsQ14 + dst.height;
  buildFilterQ14(s->axisY, s->axisY.coeffsQ14, false);
  buildFilterQ14(s->axisX, s->axisX.coeffsQ14, true);
  return StatusOk;
}

// Type 19 gets double tables and any other value float ones; the type itself isn't checked here.
StatusCode buildLinear(ImageSizeL src, ImageSizeL dst, ResizeSpec* pSpec, int dataType,
                       std::uint32_t id) {
  ResizeSpec* s = alignedSpec(pSpec);
  std::uint8_t* after = startRecord(s, src, dst, id);
  s->interpolation = InterpLinear;
  s->supportX = s->supportY = 1;
  s->dataType = dataType;
  s->srcSize = ImageSizeL{src.width, src.height};
  s->dstSize = ImageSizeL{dst.width, dst.height};
  for (auto& b : s->borderWidths) b = 1;
  if (dataType == 19) {
    s->coeffType = kCoeff64f;
    auto* base = reinterpret_cast<std::uint8_t*>(s);
    // Rounds the offset from the record start, not the address, up to a multiple of 64. In the 100
    // x 50 example the vertical weights move from byte 872 to 896, end at 1296, and the horizontal
    // ones start at 1344.
    auto up64 = [&](std::uint8_t* p) { return base + ((p - base + 63) & ~std::ptrdiff_t{63}); };
    s->axisY.coeffs64f = reinterpret_cast<double*>(up64(after));
    s->axisX.coeffs64f =
        reinterpret_cast<double*>(up64(reinterpret_cast<std::uint8_t*>(s->axisY.coeffs64f + dst.height)));
    buildFilter(s->axisY, s->axisY.coeffs64f);
    buildFilter(s->axisX, s->axisX.coeffs64f);
  } else {
    s->coeffType = kCoeff32f;
    s->axisY.coeffs32f = reinterpret_cast<float*>(after);
    s->axisX.coeffs32f = s->axisY.coeffs32f + dst.height;
    buildFilter(s->axisY, s->axisY.coeffs32f);
    buildFilter(s->axisX, s->axisX.coeffs32f);
  }
  return StatusOk;
}

// Nearest record: entry i of an axis is the source pixel whose extent holds
// the centre of destination pixel i, trunc((i + 0.5) S / D - 1e-10); the bias
// gives a centre on a boundary to the left (upper) pixel.
StatusCode buildNearest(ImageSizeL src, ImageSizeL dst, ResizeSpec* pSpec, std::uint32_t id) {
  ResizeSpec* s = alignedSpec(pSpec);
  startRecord(s, src, dst, id);
  // No weights are stored, but recordOk accepts only float or Q14 records in the 32-bit queries,
  // so a type has to be set.
  s->coeffType = kCoeff32f;
  s->interpolation = InterpNearest;
  auto build = [](std::int32_t* index, std::int64_t S, std::int64_t D) {
    const double inv = 1.0 / static_cast<double>(D);
    const double step = static_cast<double>(S) * inv;
    // Positions up to the last full group of four use the rounded step, the up to three left over
    // scale c * S by the inverse. For D = 10 the second form handles 8 and 9. The two can round
    // differently near a boundary, so merging them could change an index.
    const std::int64_t blocks = D - D % 4;
    for (std::int64_t i = 0; i < D; ++i) {
      const double c = static_cast<double>(i) + 0.5;
      const double v = i < blocks ? std::fma(step, c, -1e-10) : std::fma(inv, c * S, -1e-10);
      // For 8 to 4 the first centre falls at exactly 1.0, the bias makes it just less, and
      // truncation gives 0; the next one, 3.0, gives 2.
      index[i] = static_cast<std::int32_t>(v);
    }
  };
  build(s->axisY.index, src.height, dst.height);
  build(s->axisX.index, src.width, dst.width);
  return StatusOk;
}

}  // namespace

// Rewrites a record with a caller-chosen identifier. It does no argument checks and fixes the data
// type at 1, so the slow path yields float tables.
StatusCode rebuildLinear(ImageSizeL src, ImageSizeL dst, ResizeSpec* pSpec, std::uint32_t id, bool fast) {
  return fast ? buildLinearFast(src, dst, pSpec, id) : buildLinear(src, dst, pSpec, 1, id);
}

StatusCode linearInitFast(ImageSize src, ImageSize dst, ResizeSpec* pSpec) {
  if (const StatusCode st = checkInit(wide(src), wide(dst), pSpec, true); st != StatusOk) return st;
  return buildLinearFast(wide(src), wide(dst), pSpec, kSpecId);
}

// Stores kSpecId, which the 32-bit queries look for. A record for type 19 then passes only the
// double form of those queries, any other only the 8u form.
StatusCode linearInit(ImageSize src, ImageSize dst, ResizeSpec* pSpec, int dataType) {
  if (const StatusCode st = checkInit(wide(src), wide(dst), pSpec, true); st != StatusOk) return st;
  return buildLinear(wide(src), wide(dst), pSpec, dataType, kSpecId);
}

// A source one pixel wide or high is allowed, unlike in the linear inits.
StatusCode nearestInit(ImageSize src, ImageSize dst, ResizeSpec* pSpec) {
  if (const StatusCode st = checkInit(wide(src), wide(dst), pSpec, false); st != StatusOk) return st;
  return buildNearest(wide(src), wide(dst), pSpec, kSpecId);
}

// The data type is only validated. It leaves no trace in the record, since the index tables are
// the same for all four accepted types.
StatusCode nearestInitL(ImageSizeL src, ImageSizeL dst, int dataType, ResizeSpec* pSpec) {
  if (const StatusCode st = checkInit(src, dst, pSpec, false); st != StatusOk) return st;
  if (dataType != 1 && dataType != 5 && dataType != 7 && dataType != 13) return StatusBadDataType;
  if (beyondL(src, dst)) return StatusSizeBeyondIntRange;
  return buildNearest(src, dst, pSpec, kSpecIdL);
}

// Type 1 gets the Q14 record, the others float or double tables. The range test comes before any
// write, because startRecord narrows the extents.
StatusCode linearInitL(ImageSizeL src, ImageSizeL dst, int dataType, ResizeSpec* pSpec) {
  if (const StatusCode st = checkInit(src, dst, pSpec, true); st != StatusOk) return st;
  if (dataType != 1 && dataType != 5 && dataType != 7 && dataType != 13 && dataType != 19)
    return StatusBadDataType;
  if (beyondL(src, dst)) return StatusSizeBeyondIntRange;
  return dataType == 1 ? buildLinearFast(src, dst, pSpec, kSpecIdL)
                       : buildLinear(src, dst, pSpec, dataType, kSpecIdL);
}

// The hint is not validated: HintAccurate builds float tables for 8-bit
// data, anything else the fast record.
StatusCode linearInit8uL(ImageSizeL src, ImageSizeL dst, int hint, ResizeSpec* pSpec) {
  if (const StatusCode st = checkInit(src, dst, pSpec, true); st != StatusOk) return st;
  if (beyondL(src, dst)) return StatusSizeBeyondIntRange;
  return hint == HintAccurate ? buildLinear(src, dst, pSpec, 1, kSpecIdL)
                              : buildLinearFast(src, dst, pSpec, kSpecIdL);
}

namespace {

// The record test: the identifier of the interface, and in the 32-bit
// queries the coefficient type of the form (8u and its aliases: float or
// Q14; 64f: double). The 64-bit-size queries test the identifier only.
bool recordOk(const ResizeSpec* s, Iface f) {
  switch (f) {
    case Iface::k8u:
      return s->specId == kSpecId && (s->coeffType == kCoeff32f || s->coeffType == kCoeffQ14);
    case Iface::k64f:
      return s->specId == kSpecId && s->coeffType == kCoeff64f;
    default:
      return s->specId == kSpecIdL;
  }
}

// Buffer bytes of the clipped tile w x h (part of the tile protocol).
StatusCode bufferBytes(const ResizeSpec* s, std::int64_t tileW, std::int64_t tileH,
                       std::int64_t c, std::int64_t* out) {
  // The tile is cut to the destination extent, so the answer never exceeds what a full-size tile
  // needs.
  const std::int64_t w = std::min<std::int64_t>(tileW, s->axisX.dstLen);
  const std::int64_t h = std::min<std::int64_t>(tileH, s->axisY.dstLen);
  const std::int64_t sx = s->supportX, sy = s->supportY;
  const std::int64_t base = r32(4 * w) + r32(4 * h);
  // Grows with the head and tail counts stored at init, but only antialiased records add it to the
  // result.
  const std::int64_t aaTables = r32(16 * sx * s->axisX.headCount) +
                                r32(16 * sx * s->axisX.tailCount) +
                                r32(16 * sy * s->axisY.headCount) + r32(16 * sy * s->axisY.tailCount);
  if (s->coeffType == kCoeff64f) {
    const std::int64_t e =
        s->antialiasing != 0 ? aaTables + r32(8 * (2 * sy + 1)) + r32(8 * c * w) : 0;
    const std::int64_t rows = (2 * sy + 1) * r32(8 * c * w);
    switch (s->interpolation) {
      case InterpLinear:
        *out = base + e + r32(8 * (2 * sy + 1)) + rows + 64;
        return StatusOk;
      case InterpNearest:
      case InterpCubicParam:
      case InterpLanczos:
        *out = base + e + r32(2 * sy + 1) + rows + 64;
        return StatusOk;
      default:
        return StatusUnsupportedMode;
    }
  }
  switch (s->interpolation) {
    case InterpNone:
      return StatusUnsupportedMode;
    // A row buffer per tap, two for linear, each padded to 32 bytes. A 100 x 50 tile of 3 channels
    // takes 640 for the base, 2 * 1216 for the rows and 64 more, 3136 in all.
    case InterpLinear:
    case InterpCubicParam:
    case InterpLanczos:
      *out = base + 2 * sy * r32(4 * c * w) + 64;
      if (s->antialiasing != 0) *out += r32(4 * c * w) + r32(8 * (2 * sy + 1)) + aaTables;
      return StatusOk;
    case InterpSuper: {
      // Estimates how many source pixels the tile width covers; the next step adds 3 as margin and
      // caps the result at the source length.
      const float q = static_cast<float>(s->axisX.srcReduced) * static_cast<float>(w) /
                      static_cast<float>(s->axisX.dstReduced);
      const std::int64_t k =
          std::min<std::int64_t>(static_cast<std::int64_t>(q + 3.0f), s->axisX.srcLen);
      *out = base + std::min<std::int64_t>(tileH, s->axisY.dstReduced) * (4 * c * r32(k + 1) + 8) +
             128;
      return StatusOk;
    }
    // Nearest needs only the two per-position tables: 416 + 224 + 64 = 704 bytes for a 100 x 50
    // tile, whatever the channel count.
    default:
      *out = base + 64;
      return StatusOk;
  }
}

}  // namespace

StatusCode getBufferSizeL(const ResizeSpec* pSpec, ImageSizeL dstSize, std::uint32_t numChannels,
                          std::int64_t* pBufSize, Iface f) {
  if (pSpec == nullptr || pBufSize == nullptr) return StatusNullPointer;
  // Tested before the record is read, so an empty tile is reported even when the record doesn't
  // match.
  if (dstSize.width == 0 || dstSize.height == 0) return StatusNothingToDo;
  const ResizeSpec* s = alignedSpec(pSpec);
  if (!recordOk(s, f)) return StatusSpecMismatch;
  if (numChannels != 1 && numChannels != 3 && numChannels != 4) return StatusBadChannelNumber;
  if (dstSize.width < 0 || dstSize.height < 0) return StatusBadSize;
  std::int64_t size = 0;
  if (const StatusCode st = bufferBytes(s, dstSize.width, dstSize.height, numChannels, &size);
      st != StatusOk)
    return st;
  // The 32-bit callers narrow the result afterwards, so it must be refused here while still whole.
  if (f != Iface::kL && size >= INT32_MAX) return StatusSizeBeyondIntRange;
  *pBufSize = size;
  // An oversized tile still gets its size, computed for the clipped tile; the status tells the
  // caller about the cut.
  return (dstSize.width > static_cast<std::int64_t>(s->axisX.dstLen) ||
          dstSize.height > static_cast<std::int64_t>(s->axisY.dstLen))
             ? StatusRegionReduced
             : StatusOk;
}

StatusCode getBufferSize(const ResizeSpec* pSpec, ImageSize dstSize, std::uint32_t numChannels,
                         std::int32_t* pBufSize, bool is64f) {
  if (pBufSize == nullptr) return StatusNullPointer;
  std::int64_t size = 0;
  const StatusCode st = getBufferSizeL(pSpec, ImageSizeL{dstSize.width, dstSize.height},
                                       numChannels, &size, is64f ? Iface::k64f : Iface::k8u);
  // For an empty tile no size was computed, so the caller's variable is left as it was and not set
  // to 0.
  if (st >= 0 && st != StatusNothingToDo) *pBufSize = static_cast<std::int32_t>(size);
  return st;
}

// Maps the left edge of a destination pixel, not its centre: for 4 to 8, position 3 gives
// floor(1.5) = 1.
std::int64_t srcOffsetOf(const ResizeAxis& axis, std::int64_t v) {
  return static_cast<std::int64_t>(std::floor(static_cast<double>(v) * axis.srcReduced /
                                              static_cast<double>(axis.dstReduced)));
}

// Shared by the offset and the region query so that both report the same origin. The position must
// lie inside the destination, as the super-sampling branch reads the index table with it.
ImagePointL srcOffsetOfTile(const ResizeSpec* s, std::int64_t dx, std::int64_t dy) {
  std::int64_t x, y;
  if (s->interpolation != InterpSuper) {
    x = srcOffsetOf(s->axisX, dx);
    y = srcOffsetOf(s->axisY, dy);
  } else if (s->shiftX == 0 && s->shiftY == 0) {
    // The table holds one period only. For a reduction of 8 to 3, position 4 is one full period, 8
    // source pixels, plus the first tap of position 1.
    auto super = [](const ResizeAxis& a, std::int64_t v) {
      return (v / a.dstReduced) * a.srcReduced + a.index[(v % a.dstReduced) * a.taps];
    };
    x = super(s->axisX, dx);
    y = super(s->axisY, dy);
  } else {
    auto shifted = [](const ResizeAxis& a, std::int64_t v, double shift) -> std::int64_t {
      // The first position starts at source 0 whatever the shift is.
      if (v == 0) return 0;
      const double p = (static_cast<double>(v) - shift) * a.srcReduced / a.dstReduced;
      // The clamp keeps a large shift from giving a negative origin, and the small addition keeps
      // a value that rounding left just below a whole number from dropping a pixel. With shift 0.5
      // and ratio 3 to 2, position 3 gives 3.75 and so 3.
      return static_cast<std::int64_t>(std::floor(std::max(0.0, p) + 1e-10));
    };
    x = shifted(s->axisX, dx, s->shiftX);
    y = shifted(s->axisY, dy, s->shiftY);
  }
  return ImagePointL{x, y};
}

StatusCode getSrcOffsetL(const ResizeSpec* pSpec, ImagePointL dstOffset, ImagePointL* pSrcOffset,
                         Iface f) {
  if (pSpec == nullptr || pSrcOffset == nullptr) return StatusNullPointer;
  const ResizeSpec* s = alignedSpec(pSpec);
  if (!recordOk(s, f)) return StatusSpecMismatch;
  // Only the start of the tile is tested, since this query takes no size.
  if (dstOffset.x < 0 || dstOffset.y < 0) return StatusOutOfRange;
  if (dstOffset.x >= static_cast<std::int64_t>(s->axisX.dstLen) ||
      dstOffset.y >= static_cast<std::int64_t>(s->axisY.dstLen))
    return StatusOutOfRange;
  *pSrcOffset = srcOffsetOfTile(s, dstOffset.x, dstOffset.y);
  return StatusOk;
}

StatusCode getSrcOffset(const ResizeSpec* pSpec, ImagePoint dstOffset, ImagePoint* pSrcOffset,
                        bool is64f) {
  if (pSrcOffset == nullptr) return StatusNullPointer;
  ImagePointL p{};
  const StatusCode st = getSrcOffsetL(pSpec, ImagePointL{dstOffset.x, dstOffset.y}, &p,
                                      is64f ? Iface::k64f : Iface::k8u);
  // Narrowed and written on success only, so an error leaves the caller's point as it was.
  if (st == StatusOk) *pSrcOffset = ImagePoint{static_cast<std::int32_t>(p.x), static_cast<std::int32_t>(p.y)};
  return st;
}

StatusCode getSrcRoiL(const ResizeSpec* pSpec, ImagePointL dstOffset, ImageSizeL dstSize,
                      ImagePointL* pSrcOffset, ImageSizeL* pSrcSize, Iface f) {
  if (pSpec == nullptr || pSrcOffset == nullptr || pSrcSize == nullptr) return StatusNullPointer;
  // An empty tile is an error here, while getBufferSizeL reports nothing to do for it.
  if (dstSize.width < 1 || dstSize.height < 1) return StatusBadSize;
  const ResizeSpec* s = alignedSpec(pSpec);
  if (!recordOk(s, f)) return StatusSpecMismatch;
  if (dstOffset.x < 0 || dstOffset.y < 0) return StatusOutOfRange;
  const std::int64_t W = s->axisX.dstLen, H = s->axisY.dstLen;
  if (dstOffset.x >= W || dstOffset.y >= H) return StatusOutOfRange;
  const std::int64_t x = dstOffset.x, y = dstOffset.y;
  // Cuts the tile at the destination edge: at x = 90 of 100, a width of 30 becomes 10.
  const std::int64_t w = x + dstSize.width > W ? W - x : dstSize.width;
  const std::int64_t h = y + dstSize.height > H ? H - y : dstSize.height;
  const ImagePointL o = srcOffsetOfTile(s, x, y);
  auto extent = [&](const ResizeAxis& a, std::int64_t v, std::int64_t n, std::int64_t origin,
                    double shift, std::int64_t srcExtent) -> std::int64_t {
    if (s->interpolation != InterpSuper) {
      // A tile touching the destination's end takes the source to its end. For nearest from 5 to
      // 2, position 1 uses index 3, but the region runs from 2 to 4, three pixels.
      if (v + n == static_cast<std::int64_t>(a.dstLen)) return a.srcLen - origin;
      // Counts up to the first tap of the last position. For linear from 4 to 8, a tile at 2 of
      // length 4 has origin 1 and last index 2, so 2 pixels; the second tap belongs to the border.
      return a.index[v + n - 1] - origin + 1;
    }
    if (s->shiftX == 0 && s->shiftY == 0) {
      const std::int64_t sr = a.srcReduced, dr = a.dstReduced, t = a.taps;
      // m is nonzero when the tile ends inside a period, and the last tap of position m - 1 then
      // closes the region. When it ends on a period the region closes with pixel sr - 1: for 8 to
      // 3, positions 0 to 2 give 8 pixels.
      const std::int64_t m = (v + n) % dr;
      const std::int64_t last = ((v + n - 1) / dr) * sr + (m != 0 ? a.index[m * t - 1] : sr - 1);
      return last - origin + 1;
    }
    const double e = std::min((static_cast<double>(v + n) - shift) * a.srcReduced / a.dstReduced,
                              static_cast<double>(srcExtent));
    // The bias works against rounding in the other direction from the origin: an end just above a
    // whole number must not add a pixel, while 5.25 still gives 6.
    return static_cast<std::int64_t>(std::ceil(e - 1e-10)) - origin;
  };
  *pSrcOffset = o;
  pSrcSize->width = extent(s->axisX, x, w, o.x, s->shiftX, s->srcSize.width);
  pSrcSize->height = extent(s->axisY, y, h, o.y, s->shiftY, s->srcSize.height);
  // Compares the requested size with the whole destination, so a tile that merely runs over the
  // edge is clipped and still returns StatusOk.
  return (dstSize.width > W || dstSize.height > H) ? StatusRegionReduced : StatusOk;
}

StatusCode getSrcRoi(const ResizeSpec* pSpec, ImagePoint dstOffset, ImageSize dstSize,
                     ImagePoint* pSrcOffset, ImageSize* pSrcSize, bool is64f) {
  if (pSrcOffset == nullptr || pSrcSize == nullptr) return StatusNullPointer;
  ImagePointL o{};
  ImageSizeL z{};
  const StatusCode st =
      getSrcRoiL(pSpec, ImagePointL{dstOffset.x, dstOffset.y}, ImageSizeL{dstSize.width, dstSize.height},
                 &o, &z, is64f ? Iface::k64f : Iface::k8u);
  // A reduced region is a usable result, so origin and size are written for it as well.
  if (st >= 0) {
    *pSrcOffset = ImagePoint{static_cast<std::int32_t>(o.x), static_cast<std::int32_t>(o.y)};
    *pSrcSize = ImageSize{static_cast<std::int32_t>(z.width), static_cast<std::int32_t>(z.height)};
  }
  return st;
}

// Reads the widths in the order left, top, right, bottom. Linear records hold 1 in each, nearest
// ones the zeros left by startRecord.
StatusCode getBorderSize(const ResizeSpec* pSpec, BorderWidths* pBorderSize, Iface f) {
  if (pSpec == nullptr || pBorderSize == nullptr) return StatusNullPointer;
  const ResizeSpec* s = alignedSpec(pSpec);
  if (!recordOk(s, f)) return StatusSpecMismatch;
  pBorderSize->left = s->borderWidths[0];
  pBorderSize->top = s->borderWidths[1];
  pBorderSize->right = s->borderWidths[2];
  pBorderSize->bottom = s->borderWidths[3];
  return StatusOk;
}

}  // namespace ovk::image::resize
