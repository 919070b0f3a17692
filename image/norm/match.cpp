// Plans, checks and FFT tile drivers of the template matching.
#include "image/norm/match.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

#include "image/norm/match_plane.h"
#include "ovki.h"
#include "ovks.h"
#include "signal/frame/element_at.h"

namespace ovk {

namespace {

// Computes correlation or squared distance of a template against an image by multiplying spectra,
// one result tile at a time. compute checks the arguments, builds a plan, has a GetSize function
// choose transform orders, tile and region sizes, and then enters a Valid or FullSame function.
// Those lead to tileDriver, which prepares the template spectrum once and then loads, transforms,
// normalises and stores each tile; small valid cases of one norm leave for direct kernels instead.
// bufferSize runs the same planning, so the caller's buffer matches the layout regionsOf later
// cuts from it. The plan and that buffer are the only state passed between the stages.
constexpr std::int32_t kShapeMask = 0xFF0000, kNormMask = 0xFF00;

// Smallest k >= 1 with 2^k >= v.
int orderOf(std::int32_t v) {
  // Starting at 1 keeps a transform at least 2 wide even for v = 1; v = 5 gives 3, since 4 < 5 <=
  // 8. The 64-bit shift keeps the comparison valid up to the cap of 31.
  int k = 1;
  while (k < 31 && (std::int64_t(1) << k) < v) ++k;
  return k;
}

// 32-bit products as the planner forms them (wrapping).
std::int32_t mul32(std::int32_t a, std::int32_t b) {
  // Multiplying as unsigned makes overflow wrap instead of being undefined, so a large product can
  // come back zero or negative.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}
std::int32_t roundUp(std::int32_t v, std::int32_t m) {
  // m must be a power of two, because m - 1 serves as the bit mask: 100 with m = 64 gives 163 &
  // ~63 = 128.
  return static_cast<std::int32_t>((static_cast<std::uint32_t>(v) + static_cast<std::uint32_t>(m - 1)) &
                                   ~static_cast<std::uint32_t>(m - 1));
}

// Orders of a tiled plan: twice the template extent, raised once while the
// plane is still small and below the result extent.
int tiledOrder(std::int32_t tpl, std::int32_t result) {
  // Twice the template leaves a tile of at least tpl + 1 results. For tpl = 20 and result = 300,
  // orderOf(40) = 6; as 64 < 300 the order rises to 7, and the tile becomes 128 - 20 + 1 = 109
  // wide.
  int k = orderOf(2 * tpl);
  if (k < 10 && (std::int64_t(1) << k) < result) ++k;
  return k;
}

// Derives everything that follows from orderX and orderY, which must be set before the call. Any
// nonzero status from the FFT sizing ends planning early, leaving the plane and tile fields unset.
StatusCode finishPlan(TemplateMatchPlan* p, bool full) {
  p->fftWidth = 1 << p->orderX;
  p->fftHeight = 1 << p->orderY;
  if (StatusCode st = ovkiFFTGetSize_R_32f(p->orderX, p->orderY, FftDivInvByN, HintNone, &p->specBytes, &p->initBytes,
                                           &p->workBytes))
    return st;
  // Eight bytes per element make room for two float planes, template first and image in the second
  // half. Rounding to a multiple of 128 keeps each half a multiple of 64 bytes: a 2 x 2 transform
  // needs 32 and gets 128.
  p->planeBytes = static_cast<std::int32_t>(
      (static_cast<std::uint32_t>(mul32(mul32(p->fftWidth, p->fftHeight), 8)) + 126u) & ~127u);
  // A full result that fits in the transform has no circular wrap-around, so one tile can cover it
  // all. tileDriver repeats this test as oneTile, and the two must stay in agreement.
  if (full && p->fftWidth >= p->resultWidth && p->fftHeight >= p->resultHeight) {
    p->tileWidth = p->resultWidth;
    p->tileHeight = p->resultHeight;
  } else {
    // Only this many positions keep the whole template inside the plane; further ones would wrap
    // around and mix in samples from the opposite edge.
    p->tileWidth = p->fftWidth - p->tplWidth + 1;
    p->tileHeight = p->fftHeight - p->tplHeight + 1;
  }
  return StatusOk;
}

// For a source 100 wide and a template 20 wide, the full, valid and same widths are 119, 81 and
// 100. An unknown shape returns false and leaves the result fields as they were.
bool resultSize(TemplateMatchPlan* p) {
  switch (p->algType & kShapeMask) {
    case AlgShapeFull:
      p->resultWidth = p->srcWidth + p->tplWidth - 1;
      p->resultHeight = p->srcHeight + p->tplHeight - 1;
      return true;
    case AlgShapeValid:
      p->resultWidth = p->srcWidth - p->tplWidth + 1;
      p->resultHeight = p->srcHeight - p->tplHeight + 1;
      return true;
    case AlgShapeSame:
      p->resultWidth = p->srcWidth;
      p->resultHeight = p->srcHeight;
      return true;
    default:
      return false;
  }
}

}  // namespace

// Chooses between one transform over everything and a tiled plan by comparing the area to be
// covered with eight times the template area, since small tiles gain little when the template
// fills much of them.
StatusCode owniCrossCorrNormGetSize(TemplateMatchPlan* p) {
  if (!resultSize(p)) return StatusBadAlgorithmWord;
  const std::int32_t shape = p->algType & kShapeMask;
  const std::int32_t tplArea8 = mul32(8, mul32(p->tplWidth, p->tplHeight));
  bool whole = false;
  // A 100 x 100 source with a 60 x 60 template gives a 159 x 159 result; 25281 <= 28800, so a
  // single 256 x 256 transform is planned.
  if (shape == AlgShapeFull && mul32(p->resultWidth, p->resultHeight) <= tplArea8) {
    whole = true;
    p->orderX = orderOf(p->resultWidth);
    // For the valid shape it is enough to cover the source: the tile fftWidth - tplWidth + 1 is
    // then at least the result width, so the loop in tileDriver runs once.
    p->orderY = orderOf(p->resultHeight);
  } else if (shape == AlgShapeValid && mul32(p->srcWidth, p->srcHeight) <= tplArea8) {
    whole = true;
    p->orderX = orderOf(p->srcWidth);
    p->orderY = orderOf(p->srcHeight);
  } else if (shape == AlgShapeSame && mul32(p->srcWidth, p->srcHeight) <= 0) {
    whole = true;
    p->orderX = orderOf(p->srcWidth) + 1;
    p->orderY = orderOf(p->srcHeight) + 1;
  }
  if (!whole) {
    p->orderX = tiledOrder(p->tplWidth, p->resultWidth);
    p->orderY = tiledOrder(p->tplHeight, p->resultHeight);
  }
  if (StatusCode st = finishPlan(p, shape == AlgShapeFull)) return st;
  const std::int32_t norm = p->algType & kNormMask;
  p->denomBytes = 0;
  if (norm == AlgNormA || norm == AlgNormB) {
    // The work area serves the FFT and the window sums in turn, never both at once, so it takes
    // the larger need and not the sum. finishPlan must have set workBytes first. The sums need 8
    // bytes per tile column for AlgNormA and 16 for AlgNormB.
    const std::int32_t need = mul32(p->tileWidth, norm == AlgNormA ? 8 : 16);
    if (need > p->workBytes) p->workBytes = need;
    p->denomBytes = roundUp(mul32(mul32(p->tileWidth, p->tileHeight), 4), 64);
  }
  return StatusOk;
}

// Unlike the correlation planner, this one reserves the denominator plane for every norm, because
// the window sums of squares are a term of the distance itself.
StatusCode owniSqrDistanceNormGetSize(TemplateMatchPlan* p) {
  if (!resultSize(p)) return StatusBadAlgorithmWord;
  p->orderX = tiledOrder(p->tplWidth, p->resultWidth);
  p->orderY = tiledOrder(p->tplHeight, p->resultHeight);
  if (StatusCode st = finishPlan(p, (p->algType & kShapeMask) == AlgShapeFull)) return st;
  p->denomBytes = roundUp(mul32(mul32(p->tileWidth, p->tileHeight), 4), 64);
  const std::int32_t need = mul32(p->tileWidth, 8);
  if (need > p->workBytes) p->workBytes = need;
  return StatusOk;
}

namespace {

// 2^sf from the exponent bits (exact for -126..127).
float scaleOf(int sf) {
  // The mask keeps seven exponent bits. For sf = 3, 0x01800000 + 0x3F800000 = 0x41000000, which is
  // 8.0; for sf = -1, 0xFF7FFFFF & 0x3F800000 = 0x3F000000, which is 0.5; sf = 0 takes the second
  // branch and gives 1.0.
  const std::uint32_t v = static_cast<std::uint32_t>(sf) << 23;
  const std::uint32_t bits = sf > 0 ? (v & 0x3F800000u) + 0x3F800000u : (v - 1u) & 0x3F800000u;
  float s;
  std::memcpy(&s, &bits, sizeof s);
  return s;
}

// Pointers into the caller's buffer; nothing here owns memory.
struct Regions {
  std::uint8_t* spec;
  std::uint8_t* init;
  std::uint8_t* work;
  float* den;
  float* tpl;
  float* img;
};

// The order and sizes must match the sum in bufferSize. Each region starts where the previous one
// ends, so alignment follows from the buffer pointer and the region sizes.
Regions regionsOf(const TemplateMatchPlan& p, std::uint8_t* buf) {
  Regions r;
  r.spec = buf;
  r.init = r.spec + p.specBytes;
  r.work = r.init + p.initBytes;
  std::uint8_t* den = r.work + p.workBytes;
  std::uint8_t* tpl = den + p.denomBytes;
  r.den = reinterpret_cast<float*>(den);
  r.tpl = reinterpret_cast<float*>(tpl);
  r.img = reinterpret_cast<float*>(tpl + p.planeBytes / 2);
  return r;
}

// The untyped source parameter gives every instantiation one signature, which lets kSources hold
// them as plain function pointers.
template <class S>
void loadTopLeft(const void* src, int step, ImageSize sz, float* plane, ImageSize planeSize) {
  owniClipRectZeroTail<S, 1>(static_cast<const S*>(src), step, sz, plane, planeSize);
}
template <class S>
void loadShifted(const void* src, int step, ImageSize sz, float* plane, ImageSize planeSize, ImagePoint at) {
  owniShiftClipRectZeroTail<S>(static_cast<const S*>(src), step, sz, plane, planeSize, at);
}

using TopLeftLoader = void (*)(const void*, int, ImageSize, float*, ImageSize);
using ShiftLoader = void (*)(const void*, int, ImageSize, float*, ImageSize, ImagePoint);

// What tileDriver needs to know of a source type: bytes turns a column index into an offset, and
// the two loaders fill the float plane.
struct SourceType {
  int code;
  int bytes;
  TopLeftLoader topLeft;
  ShiftLoader shifted;
};
constexpr SourceType kSources[] = {
    {Type8u, 1, loadTopLeft<std::uint8_t>, loadShifted<std::uint8_t>},
    {Type16u, 2, loadTopLeft<std::uint16_t>, loadShifted<std::uint16_t>},
    {Type32f, 4, loadTopLeft<float>, loadShifted<float>},
};

// Returns null for a type without a table row, which tileDriver reports as StatusBadDataType.
const SourceType* sourceOf(int code) {
  for (const auto& s : kSources)
    if (s.code == code) return &s;
  return nullptr;
}

// Steps count bytes, not elements, and the 64-bit offset keeps row times step from overflowing
// int.
const void* bytesAt(const void* p, std::int64_t off) { return static_cast<const std::uint8_t*>(p) + off; }

// One driver for both families and all shapes.
StatusCode tileDriver(match::Kind kind, bool valid, const void* pSrc, int srcStep, const void* pTpl, int tplStep,
                      void* pDst, int dstStep, int scaleFactor, const TemplateMatchPlan& p, std::uint8_t* pBuffer) {
  const SourceType* st = sourceOf(p.srcType);
  if (!st || (p.dstType != Type8u && p.dstType != Type32f)) return StatusBadDataType;
  const bool dst8u = p.dstType == Type8u;
  // The factor goes into the denominators, so dividing by them also divides the result by
  // 2^scaleFactor. Float results ignore scaleFactor.
  const float s = dst8u ? scaleOf(scaleFactor) : 1.0f;
  const std::int32_t norm = p.algType & kNormMask, shape = p.algType & kShapeMask;
  const bool oneTile = shape == AlgShapeFull && p.fftWidth >= p.resultWidth && p.fftHeight >= p.resultHeight;
  const int fw = p.fftWidth, fh = p.fftHeight, tw = p.tplWidth, th = p.tplHeight;
  const int planeStep = fw * 4, denStep = p.tileWidth * 4;
  const ImageSize planeSize{fw, fh}, tplSize{tw, th};
  const Regions r = regionsOf(p, pBuffer);

  if (StatusCode e = ovkiFFTInit_R_32f(p.orderX, p.orderY, FftDivInvByN, HintNone, r.spec, r.init); e < 0) return e;
  // The template statistics below are taken from this float copy, and must be taken before the
  // forward transform overwrites it in place.
  st->topLeft(pTpl, tplStep, tplSize, r.tpl, planeSize);

  float thr = 0.0f, q = 0.0f, et = 0.0f;
  if (kind == match::kCrossCorr && norm == AlgNormA) {
    double n = 0.0;
    ovkiNorm_L2_32f_C1R(r.tpl, planeStep, tplSize, &n, HintAccurate);
    thr = 0x1p-23f;
    // The floor keeps the divisor factor q above zero for an all-zero template.
    if (n < 0x1p-23) n = 0x1p-23;
    q = static_cast<float>(n) * s;
  } else if (kind == match::kCrossCorr && norm == AlgNormB) {
    double n = 0.0, m = 0.0;
    ovkiNorm_L2_32f_C1R(r.tpl, planeStep, tplSize, &n, HintAccurate);
    ovkiMean_32f_C1R(r.tpl, planeStep, tplSize, &m, HintAccurate);
    // Subtracting over tplSize only leaves the zero padding around the template at zero.
    ovkiSubC_32f_C1R(r.tpl, planeStep, static_cast<float>(m), r.tpl, planeStep, tplSize);
    const double nm2 = static_cast<double>(static_cast<std::int64_t>(tw) * th) * (m * m);
    // The sum of squared deviations is n^2 - N m^2: the template {1, 3} has n^2 = 10 and m = 2,
    // giving 10 - 8 = 2. The fma rounds n * n - nm2 only once, which matters when the two nearly
    // cancel.
    et = static_cast<float>(std::fma(n, n, -nm2));
    // The negated comparison also catches a NaN, which then becomes the floor value.
    if (!(0x1p-46f < et)) et = 0x1p-46f;
    // Squared because et is on the scale of a variance, not of a norm.
    et = et * (s * s);
    thr = valid ? 0x1p-46f : static_cast<float>(static_cast<std::int64_t>(tw) * th) * 0x1p-46f;
  } else if (kind == match::kSqrDist) {
    double n = 0.0;
    ovkiNorm_L2_32f_C1R(r.tpl, planeStep, tplSize, &n, HintAccurate);
    et = static_cast<float>(n * n);
    q = static_cast<float>(n > 0x1p-23 ? n : 0x1p-23) * s;
  }
  // Squared distance stops at any nonzero status, whereas correlation stops only at negative ones
  // and carries a positive status of the inverse transform through to its return value.
  const bool warnStops = kind == match::kSqrDist;
  auto failed = [&](StatusCode e) { return warnStops ? e != StatusOk : e < 0; };
  if (StatusCode e = owniFFTFwd_RToPack_32f_C1R(r.tpl, planeStep, r.tpl, planeStep, r.spec, r.work, 0, th); failed(e))
    return e;
  // The conjugate makes the spectral product a correlation; without it the result would be a
  // convolution with the template.
  owniRCPack2DConj_32f_C1IR(r.tpl, planeStep, planeSize);

  // Number of columns by which the first template position starts left of the source. With the
  // same shape and tw = 5, ax = 2, so result column 0 looks at source columns -2 to 2.
  const int ax = shape == AlgShapeFull ? tw - 1 : shape == AlgShapeSame ? tw >> 1 : 0;
  const int ay = shape == AlgShapeFull ? th - 1 : shape == AlgShapeSame ? th >> 1 : 0;
  const int sW = p.srcWidth, sH = p.srcHeight;
  auto* work = reinterpret_cast<double*>(r.work);
  StatusCode result = StatusOk;
  for (int y0 = 0; y0 < p.resultHeight; y0 += p.tileHeight) {
    const int ch = p.tileHeight < p.resultHeight - y0 ? p.tileHeight : p.resultHeight - y0;
    for (int x0 = 0; x0 < p.resultWidth; x0 += p.tileWidth) {
      const int cw = p.tileWidth < p.resultWidth - x0 ? p.tileWidth : p.resultWidth - x0;
      const ImageSize tile{cw, ch};
      int firstRow = 0, rows;
      if (valid) {
        // A plane load takes up to fw columns, more than the tile's own width, because each
        // position needs tw - 1 columns to its right. With fw = 128, tw = 20 and sW = 300, tiles
        // start at 0, 109 and 218 and load 128, 128 and 82 columns.
        const int cols = fw < sW - x0 ? fw : sW - x0;
        rows = fh < sH - y0 ? fh : sH - y0;
        st->topLeft(bytesAt(pSrc, static_cast<std::int64_t>(y0) * srcStep + static_cast<std::int64_t>(x0) * st->bytes),
                    srcStep, {cols, rows}, r.img, planeSize);
      } else {
        // The first tile shifts the source right by ax so that zeros stand for the columns before
        // it; later tiles start at source column x0 - ax without a shift. With tw = 20, full shape
        // and tiles of 109, the second starts at column 90.
        const int sc = x0 == 0 ? 0 : x0 - ax, sx = x0 == 0 ? ax : 0;
        const int sr = y0 == 0 ? 0 : y0 - ay, sy = y0 == 0 ? ay : 0;
        int cols = fw < sW ? fw : sW;
        // Source columns left from the start column: sW - (x0 - ax).
        if (sW + ax - x0 < cols) cols = sW + ax - x0;
        rows = fh < sH ? fh : sH;
        if (sH + ay - y0 < rows) rows = sH + ay - y0;
        st->shifted(bytesAt(pSrc, static_cast<std::int64_t>(sr) * srcStep + static_cast<std::int64_t>(sc) * st->bytes),
                    srcStep, {cols, rows}, r.img, planeSize, {sx, sy});
        // Rows above sy hold only padding, so the forward transform is told where the data begins.
        firstRow = sy;
      }
      // The window sums need the image samples, so they must be formed before the transform below
      // replaces r.img with its spectrum.
      if (kind == match::kSqrDist) {
        (oneTile ? owniAutoSSFull_C1R : owniAutoSS_C1R)(r.img, fw, tplSize, r.den, p.tileWidth, tile, work);
      } else if (norm == AlgNormA) {
        (oneTile ? owniAutoCorrFull_C1R : owniAutoCorr_C1R)(r.img, fw, tplSize, r.den, p.tileWidth, tile, work, &thr,
                                                            &q);
      } else if (norm == AlgNormB) {
        (oneTile ? owniDenominatorFull_C1R : owniDenominator_C1R)(r.img, fw, tplSize, r.den, p.tileWidth, tile, work,
                                                                  p.tileWidth, &thr, &et);
      }
      if (StatusCode e = owniFFTFwd_RToPack_32f_C1R(r.img, planeStep, r.img, planeStep, r.spec, r.work, firstRow,
                                                    firstRow + rows);
          failed(e))
        return e;
      ovkiMulPack_32f_C1R(r.tpl, planeStep, r.img, planeStep, r.img, planeStep, planeSize);
      result = ovkiFFTInv_PackToR_32f_C1R(r.img, planeStep, r.img, planeStep,
                                          reinterpret_cast<const Fft2DSpec*>(r.spec), r.work);
      if (failed(result)) return result;
      if (kind == match::kSqrDist) {
        // Expands sum (s - t)^2 into sum s^2 - 2 sum st + sum t^2. A window {3, 4} against {1, 2}
        // gives 25 - 22 + 5 = 8, which equals 4 + 4.
        ovkiMulC_32f_C1R(r.img, planeStep, -2.0f, r.img, planeStep, tile);
        ovkiAdd_32f_C1R(r.den, denStep, r.img, planeStep, r.img, planeStep, tile);
        ovkiAddC_32f_C1R(r.img, planeStep, et, r.img, planeStep, tile);
        if (norm == AlgNormA) {
          // r.den turns from a sum of squares into a divisor only here, after it has been added to
          // the distance; swapping the two steps would corrupt the numerator. Sums below 2^-23
          // become zero before the root.
          ovkiThreshold_LTVal_32f_C1R(r.den, denStep, r.den, denStep, tile, 0x1p-23f, 0.0f);
          for (int y = 0; y < ch; ++y) {
            float* row = match::planeRow(r.den, p.tileWidth, y);
            ovksSqrt_32f(row, row, cw);
          }
          ovkiMulC_32f_C1R(r.den, denStep, q, r.den, denStep, tile);
          owniSDDiv_32f_C1IR(r.den, denStep, r.img, planeStep, cw, ch);
        }
      } else if (norm != AlgNormNone) {
        owniCCDiv_32f_C1IR(r.den, denStep, r.img, planeStep, tile);
      }
      const std::int64_t at = static_cast<std::int64_t>(y0) * dstStep + static_cast<std::int64_t>(x0) * (dst8u ? 1 : 4);
      void* out = static_cast<std::uint8_t*>(pDst) + at;
      // Normalised results already carry the scale through their denominators, so they convert
      // without a factor; only the unnormalised 8u path hands scaleFactor to the conversion.
      // Applying it in both places would scale twice.
      if (!dst8u)
        ovkiCopy_32f_C1R(r.img, planeStep, static_cast<float*>(out), dstStep, tile);
      else if (norm != AlgNormNone)
        ovkiConvert_32f8u_C1R(r.img, planeStep, static_cast<std::uint8_t*>(out), dstStep, tile, RoundNearestEven);
      else
        ovkiConvert_32f8u_C1RSfs(r.img, planeStep, static_cast<std::uint8_t*>(out), dstStep, tile, RoundNearestEven,
                                 scaleFactor);
    }
  }
  // For correlation this is the status of the last tile's inverse transform, so it may be
  // positive.
  return kind == match::kSqrDist ? StatusOk : result;
}

// The direct path serves narrow valid results of mean-removed 8u and 32f
// correlations; N <= 32511 keeps every 8u integer window sum below 2^31.
bool directPath(const TemplateMatchPlan& p) {
  // AlgFft in the low byte forces the tiled path whatever the size.
  if ((p.algType & kNormMask) != AlgNormB || (p.algType & 0xFF) == AlgFft) return false;
  if (p.srcType != Type8u && p.srcType != Type32f) return false;
  const std::int64_t n = static_cast<std::int64_t>(p.tplWidth) * p.tplHeight;
  // The largest 8u product sum is 32511 * 255 * 255 = 2114027775, just under 2^31.
  if (n > 32511) return false;
  const int rw = p.resultWidth;
  if (rw < 28) return true;
  // A source 60 wide with a template 10 wide gives 51 columns and runs directly; a template 11
  // wide gives 50 columns and goes through the FFT.
  return rw <= 64 && !(p.tplWidth >= 11 && p.srcWidth >= 45);
}

}  // namespace

StatusCode owniCrossCorrNorm_FullSame_32f_C1R(const void* pSrc, int srcStep, const void* pTpl, int tplStep, void* pDst,
                                              int dstStep, int scaleFactor, const TemplateMatchPlan* plan,
                                              std::uint8_t* pBuffer) {
  // The valid shape is refused because the driver is called with valid = false, which selects the
  // shifted loading and the thresholds of the other shapes.
  const std::int32_t shape = plan->algType & kShapeMask;
  if (shape != AlgShapeFull && shape != AlgShapeSame) return StatusBadAlgorithmWord;
  return tileDriver(match::kCrossCorr, false, pSrc, srcStep, pTpl, tplStep, pDst, dstStep, scaleFactor, *plan, pBuffer);
}

StatusCode owniCrossCorrNorm_Valid_32f_C1R(const void* pSrc, int srcStep, const void* pTpl, int tplStep, void* pDst,
                                           int dstStep, int scaleFactor, const TemplateMatchPlan* plan,
                                           std::uint8_t* pBuffer) {
  const TemplateMatchPlan& p = *plan;
  // The direct kernels take no work buffer and report no status, so this branch returns StatusOk.
  if (directPath(p)) {
    const ImageSize sz{p.srcWidth, p.srcHeight}, tz{p.tplWidth, p.tplHeight};
    const auto* s8 = static_cast<const std::uint8_t*>(pSrc);
    const auto* t8 = static_cast<const std::uint8_t*>(pTpl);
    if (p.srcType == Type32f)
      owniCrossCorrValid_NormLevel_32f_C1R(static_cast<const float*>(pSrc), srcStep, sz, static_cast<const float*>(pTpl),
                                           tplStep, tz, static_cast<float*>(pDst), dstStep);
    else if (p.dstType == Type32f)
      owniCrossCorrValid_NormLevel_8u32f_C1R(s8, srcStep, sz, t8, tplStep, tz, static_cast<float*>(pDst), dstStep);
    else
      owniCrossCorrValid_NormLevel_8u_C1R(s8, srcStep, sz, t8, tplStep, tz, static_cast<std::uint8_t*>(pDst), dstStep,
                                          scaleOf(scaleFactor));
    return StatusOk;
  }
  return tileDriver(match::kCrossCorr, true, pSrc, srcStep, pTpl, tplStep, pDst, dstStep, scaleFactor, p, pBuffer);
}

StatusCode owniSqrDistanceNorm_FullSame_32f_C1R(const void* pSrc, int srcStep, const void* pTpl, int tplStep,
                                                void* pDst, int dstStep, int scaleFactor,
                                                const TemplateMatchPlan* plan, std::uint8_t* pBuffer) {
  // compute selects this entry for the full and same shapes; the plan must already have been
  // filled by owniSqrDistanceNormGetSize.
  return tileDriver(match::kSqrDist, false, pSrc, srcStep, pTpl, tplStep, pDst, dstStep, scaleFactor, *plan, pBuffer);
}

StatusCode owniSqrDistanceNorm_Valid_32f_C1R(const void* pSrc, int srcStep, const void* pTpl, int tplStep, void* pDst,
                                             int dstStep, int scaleFactor, const TemplateMatchPlan* plan,
                                             std::uint8_t* pBuffer) {
  return tileDriver(match::kSqrDist, true, pSrc, srcStep, pTpl, tplStep, pDst, dstStep, scaleFactor, *plan, pBuffer);
}

namespace match {

namespace {

// A template no larger than the source in either direction guarantees a valid-shape result of at
// least 1 x 1.
StatusCode checkSizes(ImageSize s, ImageSize t) {
  if (s.width < 1 || s.height < 1 || t.width < 1 || t.height < 1 || t.width > s.width || t.height > s.height)
    return StatusBadSize;
  return StatusOk;
}

StatusCode checkWord(Kind kind, AlgorithmWord a) {
  if (static_cast<std::uint32_t>(a & 0xFF) > 2u) return StatusBadAlgorithmWord;
  const std::int32_t shape = a & kShapeMask, norm = a & kNormMask;
  if (shape != AlgShapeFull && shape != AlgShapeValid && shape != AlgShapeSame) return StatusBadAlgorithmWord;
  // Correlation accepts three norms. For squared distance the mask test leaves only the norm
  // fields 0 and 0x100.
  if (kind == kCrossCorr ? (norm != AlgNormNone && norm != AlgNormA && norm != AlgNormB) : (norm & 0xFE00) != 0)
    return StatusBadAlgorithmWord;
  return StatusOk;
}

// The remaining fields start at zero. The data types are not needed for sizing, so bufferSize
// leaves them unset and compute adds them.
TemplateMatchPlan planOf(AlgorithmWord a, ImageSize s, ImageSize t) {
  TemplateMatchPlan p{};
  p.algType = a;
  p.srcWidth = s.width;
  p.srcHeight = s.height;
  p.tplWidth = t.width;
  p.tplHeight = t.height;
  return p;
}

}  // namespace

// The order of the checks decides which status is returned when several arguments are bad: sizes,
// for instance, are tested before steps and before the buffer pointer.
StatusCode compute(Kind kind, const void* pSrc, int srcStep, ImageSize srcRoi, const void* pTpl, int tplStep,
                   ImageSize tplRoi, void* pDst, int dstStep, int scaleFactor, AlgorithmWord algType,
                   std::uint8_t* pBuffer, int srcType, int dstType) {
  if (!pSrc || !pTpl || !pDst) return StatusNullPointer;
  if (StatusCode st = checkSizes(srcRoi, tplRoi)) return st;
  if (srcStep < 1 || tplStep < 1 || dstStep < 1) return StatusBadStep;
  if (!pBuffer) return StatusNullPointer;
  if (StatusCode st = checkWord(kind, algType)) return st;
  // The plan is rebuilt on every call, so the buffer must have been sized with the same kind,
  // sizes and algorithm word.
  TemplateMatchPlan p = planOf(algType, srcRoi, tplRoi);
  p.srcType = srcType;
  p.dstType = dstType;
  const bool valid = (algType & kShapeMask) == AlgShapeValid;
  if (kind == kCrossCorr) {
    owniCrossCorrNormGetSize(&p);
    return valid ? owniCrossCorrNorm_Valid_32f_C1R(pSrc, srcStep, pTpl, tplStep, pDst, dstStep, scaleFactor, &p, pBuffer)
                 : owniCrossCorrNorm_FullSame_32f_C1R(pSrc, srcStep, pTpl, tplStep, pDst, dstStep, scaleFactor, &p,
                                                      pBuffer);
  }
  owniSqrDistanceNormGetSize(&p);
  return valid ? owniSqrDistanceNorm_Valid_32f_C1R(pSrc, srcStep, pTpl, tplStep, pDst, dstStep, scaleFactor, &p, pBuffer)
               : owniSqrDistanceNorm_FullSame_32f_C1R(pSrc, srcStep, pTpl, tplStep, pDst, dstStep, scaleFactor, &p,
                                                      pBuffer);
}

StatusCode bufferSize(Kind kind, ImageSize srcRoi, ImageSize tplRoi, AlgorithmWord algType, int* pBufferSize) {
  if (!pBufferSize) return StatusNullPointer;
  if (StatusCode st = checkSizes(srcRoi, tplRoi)) return st;
  if (StatusCode st = checkWord(kind, algType)) return st;
  TemplateMatchPlan p = planOf(algType, srcRoi, tplRoi);
  const StatusCode st = kind == kCrossCorr ? owniCrossCorrNormGetSize(&p) : owniSqrDistanceNormGetSize(&p);
  if (st != StatusOk) {
    // A planning failure stores zero, while the argument checks above return without touching the
    // output.
    storeAt(pBufferSize, 0, 0);
    return st;
  }
  // Adds 64 spare bytes to the regions laid out by regionsOf. The unsigned sum avoids undefined
  // overflow.
  std::uint32_t total = 64u;
  for (std::int32_t v : {p.specBytes, p.initBytes, p.workBytes, p.denomBytes, p.planeBytes})
    total += static_cast<std::uint32_t>(v);
  const auto t = static_cast<std::int32_t>(total);
  storeAt(pBufferSize, 0, t);
  // A total of 2^31 or more reads as negative; it is still stored, and the status tells the caller
  // not to use it.
  return t < 0 ? StatusSizeBeyondIntRange : StatusOk;
}

}  // namespace match

}  // namespace ovk
