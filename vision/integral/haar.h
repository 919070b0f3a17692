// Haar cascade stages: the stage record in caller memory (upright and
// 45-degree rectangles, float and integer forms) and its evaluation over a
// mask of candidate window positions of an integral image.
//
// Each rectangle is stored as four corner points (column, row) relative to
// the window origin; its sum is I[P0] - I[P1] - I[P2] + I[P3]. The upright
// Inits store classifiers with two rectangles first, then those with three,
// then the rest, each group in the caller's order; the tag keeps the
// caller's index times 256, plus 1 for a tilted classifier.
#ifndef OVK_VISION_INTEGRAL_HAAR_H
#define OVK_VISION_INTEGRAL_HAAR_H

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "ovktypes.h"
#include "signal/frame/unaligned.h"
#include "vision/integral/integral.h"

// Builds and runs Haar stages held in one caller-owned block: header, classifier entries,
// rectangle entries, then an aligned table of corner offsets. haarGetSize gives the block size and
// haarInit must fill the block before the other functions use it. haarTilt can then turn chosen
// upright classifiers by 45 degrees, and haarWindowSize reports how far the corners reach.
// haarApply scores the positions whose mask byte is nonzero and clears the rejected ones, handing
// runs of eight to haarGroup8 in the upright float-threshold forms.
struct HaarClassifierState {
  std::int32_t classifierCount;
  std::int32_t rectCount;
  // Absolute address of the first entry, just behind the header. Like the rects pointers and
  // workArea, it ties the record to its place in memory: a byte copy elsewhere would still point
  // into the old block.
  void* classifiers;
  std::int32_t tiltedFlags;
  // Set by the grouping passes of an upright haarInit. shortCount includes the two-rectangle
  // classifiers, so it is never below twoRectCount; a tilted haarInit leaves both at 0.
  std::int32_t twoRectCount;
  std::int32_t shortCount;
  std::int32_t reserved;
  // Corner offset table, at the first 64-byte boundary at or after the last rectangle. The
  // non-mixed haarApply rewrites it although it takes the state as const, so calls sharing a
  // record share this memory.
  void* workArea;
};

namespace ovk::vision::integral {

template <class T>
struct HaarRectEntry {
  std::int32_t p[8];  // P0..P3 as (column, row)
  T weight;
};

template <class T>
struct HaarClassifierEntry {
  std::int32_t rectCount;
  std::int32_t reserved;
  HaarRectEntry<T>* rects;
  T threshold;
  T val1;
  T val2;
  // Bit 0 selects the tilted image in the mixed haarApply. The part above it lets haarTilt find a
  // classifier by the caller's index after haarInit has regrouped the entries.
  std::int32_t tag;
};

// These sizes assume 8-byte pointers, and haarGetSize relies on them: 32 bytes per classifier, and
// 52 per rectangle, which is the 36-byte entry plus four 4-byte table offsets.
static_assert(sizeof(HaarClassifierState) == 40, "header layout");
static_assert(sizeof(HaarClassifierEntry<float>) == 32 && sizeof(HaarClassifierEntry<std::int32_t>) == 32,
              "classifier entry layout");
static_assert(sizeof(HaarRectEntry<float>) == 36, "rect entry layout");

// The record sits at the caller's pointer at any alignment, so its header,
// classifier and rectangle entries are copied in and out whole.
template <class R>
inline R loadAt(const void* at) {
  R r;
  std::memcpy(&r, at, sizeof r);
  return r;
}

template <class R>
inline void storeAt(void* at, const R& r) {
  std::memcpy(at, &r, sizeof r);
}

template <class T>
inline HaarClassifierEntry<T> classifierAt(const HaarClassifierState& s, std::int32_t e) {
  return loadAt<HaarClassifierEntry<T>>(static_cast<const std::uint8_t*>(s.classifiers) +
                                        std::int64_t(e) * sizeof(HaarClassifierEntry<T>));
}

template <class T>
inline std::uint8_t* rectBytes(const HaarClassifierEntry<T>& c, std::int32_t k) {
  return reinterpret_cast<std::uint8_t*>(c.rects) + std::int64_t(k) * sizeof(HaarRectEntry<T>);
}

// Sums in 64 bits so that a large total is reported instead of wrapping. Two classifiers with 2
// and 3 rectangles need 64 + 260 + 128 = 452 bytes as Type32s. As Type32f at width 10 they need 64
// + 260 + 144 + 96 = 564, since 8 * 10 + 30 = 110 is cut down to 96. pSize is written only on
// success.
inline StatusCode haarGetSize(DataTypeCode dataType, ImageSize roi, const std::int32_t* pNum, std::int32_t length,
                              std::int32_t* pSize) {
  if (pNum == nullptr || pSize == nullptr) return StatusNullPointer;
  if (length < 1 || roi.width < 1 || roi.height < 1) return StatusBadSize;
  std::int64_t total = 0;
  for (std::int32_t i = 0; i < length; ++i) {
    if (pNum[i] < 1) return StatusBadSize;
    total += pNum[i];
  }
  if (dataType != Type32s && dataType != Type32f) return StatusBadDataType;
  std::int64_t size = 32 * std::int64_t(length) + 52 * total;
  // The fixed part has to cover the 40-byte header and up to 63 bytes of padding before the table.
  // The float base is 16 bytes larger, which is the size of the four offsets haarApply appends for
  // a float integral image.
  size += dataType == Type32s ? 128 : 144 + ((8 * std::int64_t(roi.width) + 30) & ~std::int64_t(31));
  if (size > INT32_MAX) return StatusSizeBeyondIntRange;
  *pSize = static_cast<std::int32_t>(size);
  return StatusOk;
}

// Corner points of a rectangle: upright, 45-degree with its top corner at
// (x, y), or 45-degree with its bottom corner at (x, y + h).
enum class Corners { Upright, TiltTop, TiltBottom };

// In the three forms P0 lies at the bottom, P3 at the top, P1 on the left and P2 on the right, so
// one signed sum serves them and haarWindowSize can read the extremes from fixed slots.
inline void setCorners(std::int32_t* p, Corners kind, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) {
  switch (kind) {
    case Corners::Upright: {
      const std::int32_t q[8] = {x + w, y + h, x, y + h, x + w, y, x, y};
      for (int k = 0; k < 8; ++k) p[k] = q[k];
      break;
    }
    // From the top corner, w runs down-right and h down-left. For x 4, y 5, w 2, h 3 the points
    // are (3, 10), (1, 8), (6, 7) and (4, 5).
    case Corners::TiltTop: {
      const std::int32_t q[8] = {x + w - h, y + w + h, x - h, y + h, x + w, y + w, x, y};
      for (int k = 0; k < 8; ++k) p[k] = q[k];
      break;
    }
    // From the bottom corner, w runs up-right and h up-left. The same x 4, y 5, w 2, h 3 gives (4,
    // 8), (1, 5), (6, 6) and (3, 3), so the top row can lie above y.
    case Corners::TiltBottom: {
      const std::int32_t q[8] = {x, y + h, x - h, y, x + w, y + h - w, x + w - h, y - w};
      for (int k = 0; k < 8; ++k) p[k] = q[k];
      break;
    }
  }
}

// Validates the counts, then fills the block with two cursors: entry walks the classifier array
// and next the rectangles behind it, so the rectangles follow the stored order of their
// classifiers. The block must hold the size haarGetSize reports for the same counts; its length is
// not known here.
template <class T, bool kTilted>
StatusCode haarInit(HaarClassifierState* pState, const ImageRect* pFeature, const T* pWeight, const T* pThreshold,
                    const T* pVal1, const T* pVal2, const std::int32_t* pNum, std::int32_t length) {
  if (pState == nullptr || pFeature == nullptr || pWeight == nullptr || pThreshold == nullptr || pVal1 == nullptr ||
      pVal2 == nullptr || pNum == nullptr)
    return StatusNullPointer;
  if (length < 1) return StatusBadSize;
  std::int64_t total = 0;
  for (std::int32_t i = 0; i < length; ++i) {
    if (pNum[i] < 1) return StatusBadSize;
    total += pNum[i];
  }
  auto* base = reinterpret_cast<std::uint8_t*>(pState);
  std::uint8_t* entry = base + sizeof(HaarClassifierState);
  std::uint8_t* next = entry + std::int64_t(length) * sizeof(HaarClassifierEntry<T>);
  HaarClassifierState st{};
  st.classifierCount = length;
  st.rectCount = static_cast<std::int32_t>(total);
  st.classifiers = entry;
  st.tiltedFlags = kTilted ? 1 : 0;

  // First rectangle of each caller classifier, found on the fly per pass.
  std::int32_t two = 0, shortN = 0;
  // With counts 3, 2, 5, 2 the upright passes store the caller's classifiers 1, 3, 0, 2, leaving
  // two at 2 and shortN at 3. The stored order is also the order in which haarApply adds up the
  // stage.
  const int passes = kTilted ? 1 : 3;
  for (int pass = 0; pass < passes; ++pass) {
    std::int64_t first = 0;
    // The header advances first before i, and does so after a continue too, so skipped classifiers
    // still move it and pFeature and pWeight stay aligned with the caller's index.
    for (std::int32_t i = 0; i < length; first += pNum[i], ++i) {
      const std::int32_t n = pNum[i];
      if constexpr (!kTilted) {
        const bool take = pass == 0 ? n == 2 : pass == 1 ? n == 3 : (n != 2 && n != 3);
        if (!take) continue;
        if (pass == 0) ++two;
        if (pass <= 1) ++shortN;
      }
      HaarClassifierEntry<T> c{};
      c.rectCount = n;
      c.reserved = 0;
      c.rects = reinterpret_cast<HaarRectEntry<T>*>(next);
      c.threshold = pThreshold[i];
      c.val1 = pVal1[i];
      c.val2 = pVal2[i];
      c.tag = static_cast<std::int32_t>(static_cast<std::uint32_t>(i) * 256u + (kTilted ? 1u : 0u));
      storeAt(entry, c);
      entry += sizeof c;
      for (std::int32_t k = 0; k < n; ++k, next += sizeof(HaarRectEntry<T>)) {
        const ImageRect& r = pFeature[first + k];
        if (r.x < 0 || r.y < 0 || r.width < 1 || r.height < 1) return StatusBadArgument;
        // The left corner lies at column x - height, which may reach -1 but no further: x 3 passes
        // with height 4 and fails with height 5. The mixed haarApply starts the tilted image one
        // column in, so -1 lands on column 0.
        if (kTilted && r.height > std::int64_t(r.x) + 1) return StatusBadArgument;
        HaarRectEntry<T> re{};
        setCorners(re.p, kTilted ? Corners::TiltTop : Corners::Upright, r.x, r.y, r.width, r.height);
        re.weight = pWeight[first + k];
        storeAt(next, re);
      }
    }
  }
  st.twoRectCount = two;
  st.shortCount = shortN;
  st.reserved = 0;
  const std::uintptr_t end = reinterpret_cast<std::uintptr_t>(next);
  st.workArea = reinterpret_cast<void*>((end + 63) & ~std::uintptr_t(63));
  // The header is stored last. A return for a bad rectangle therefore leaves the old header bytes
  // in place, while entries behind them may already be overwritten.
  storeAt(pState, st);
  return StatusOk;
}

// The P2 column and the P0 row are the right and bottom extremes in the three corner forms, so
// their maxima bound the window. An upright rectangle at (2, 3), 5 wide and 4 high, gives 7 by 7.
template <class T>
StatusCode haarWindowSize(const HaarClassifierState* pState, ImageSize* pSize) {
  if (pState == nullptr || pSize == nullptr) return StatusNullPointer;
  std::int32_t w = 0, h = 0;
  const auto st = loadAt<HaarClassifierState>(pState);
  for (std::int32_t i = 0; i < st.classifierCount; ++i) {
    const HaarClassifierEntry<T> c = classifierAt<T>(st, i);
    for (std::int32_t k = 0; k < c.rectCount; ++k) {
      const auto r = loadAt<HaarRectEntry<T>>(rectBytes(c, k));
      if (r.p[4] > w) w = r.p[4];
      if (r.p[1] > h) h = r.p[1];
    }
  }
  *pSize = ImageSize{w, h};
  return StatusOk;
}

// pTiltMask holds one byte per classifier in the caller's order, and a nonzero flag anchors the
// turned rectangles at the top corner, zero at the bottom one. Once something has been turned a
// further call is refused, so one call must name the full set; a mask of zeros leaves the record
// as it was.
template <class T>
StatusCode haarTilt(const std::uint8_t* pTiltMask, std::int32_t flag, HaarClassifierState* pState) {
  if (pState == nullptr || pTiltMask == nullptr) return StatusNullPointer;
  auto st = loadAt<HaarClassifierState>(pState);
  if (st.tiltedFlags & 1) return StatusBadArgument;
  const std::int32_t count = st.classifierCount;
  if (count < 1) return StatusOk;
  auto* cls = static_cast<std::uint8_t*>(st.classifiers);
  bool any = false;
  for (std::int32_t i = 0; i < count; ++i) {
    if (pTiltMask[i] == 0) continue;
    any = true;
    for (std::int32_t e = 0; e < count; ++e) {
      HaarClassifierEntry<T> c = classifierAt<T>(st, e);
      if (c.tag / 256 != i) continue;
      // This drops the caller's index, and the entry reads as index 0 from here on. The lookup
      // still works because i rises: 0 is sought before anything has been converted, and later
      // searches want a larger index.
      c.tag = 1;
      storeAt(cls + std::int64_t(e) * sizeof c, c);
      for (std::int32_t k = 0; k < c.rectCount; ++k) {
        auto r = loadAt<HaarRectEntry<T>>(rectBytes(c, k));
        // Undoes the upright layout: P3 is (x, y) and P0 - P3 is (w, h). Tilted corners would give
        // other values, hence the refusal of tilted records at the top.
        const std::int32_t x = r.p[6], y = r.p[7], w = r.p[0] - r.p[6], h = r.p[1] - r.p[7];
        setCorners(r.p, flag != 0 ? Corners::TiltTop : Corners::TiltBottom, x, y, w, h);
        storeAt(rectBytes(c, k), r);
      }
      break;
    }
  }
  if (any) {
    st.tiltedFlags |= 1;
    storeAt(pState, st);
  }
  return StatusOk;
}

// Eight neighbouring candidate positions of an upright float-threshold
// stage at once (the lanes take the scalar form's operations in its order,
// so every lane's decision is the scalar one); positions that are not
// candidates are evaluated too but keep their 0. Returns the accepted count.
template <class I>
std::int32_t haarGroup8(const HaarClassifierState& st, const std::int32_t* work, const I* o, const float* sigma,
                        std::uint8_t* mask, float threshold) {
  const hn::Full256<float> df;
  const hn::Full256<std::int32_t> di;
  const hn::Full64<std::uint8_t> d8;
  // Origins of neighbouring windows are one element apart, so the same corner of eight windows is
  // eight adjacent elements and one unaligned load fetches them.
  auto corner = [&](std::int32_t at) {
    if constexpr (std::is_same_v<I, float>) {
      return hn::LoadU(df, o + at);
    } else {
      return hn::LoadU(di, o + at);
    }
  };
  const auto sg = hn::LoadU(df, sigma);
  auto stage = hn::Zero(df);
  // work is this call's own copy of the pointer. It moves four offsets per rectangle, in the
  // classifier and rectangle order in which haarApply wrote the table.
  for (std::int32_t e = 0; e < st.classifierCount; ++e) {
    const HaarClassifierEntry<float> c = classifierAt<float>(st, e);
    auto f = hn::Zero(df);
    for (std::int32_t k = 0; k < c.rectCount; ++k, work += 4) {
      const auto r = loadAt<HaarRectEntry<float>>(rectBytes(c, k));
      const auto v0 = corner(work[0]), v1 = corner(work[1]), v2 = corner(work[2]), v3 = corner(work[3]);
      if constexpr (std::is_same_v<I, float>) {
        f = hn::MulAdd(hn::Add(hn::Sub(hn::Sub(v0, v1), v2), v3), hn::Set(df, r.weight), f);
      } else {
        // Integer sums wrap like the scalar form's unsigned arithmetic.
        const auto sum = hn::Add(hn::Sub(hn::Sub(v0, v1), v2), v3);
        f = hn::MulAdd(hn::ConvertTo(df, sum), hn::Set(df, r.weight), f);
      }
    }
    const auto below = hn::Lt(f, hn::Mul(hn::Set(df, c.threshold), sg));
    stage = hn::Add(stage, hn::IfThenElse(below, hn::Set(df, c.val1), hn::Set(df, c.val2)));
  }
  const auto m = hn::PromoteTo(di, hn::LoadU(d8, mask));
  // Testing for below the threshold and negating keeps a NaN stage, just as the scalar reject test
  // does. The second operand removes lanes that were not candidates.
  const auto keep = hn::AndNot(hn::RebindMask(di, hn::Lt(stage, hn::Set(df, threshold))), hn::Ne(m, hn::Zero(di)));
  // Survivors get their own mask byte back, so 255 stays 255 and 1 stays 1; the other lanes become
  // 0.
  hn::StoreU(hn::DemoteTo(d8, hn::IfThenElseZero(keep, m)), d8, mask);
  return static_cast<std::int32_t>(hn::CountTrue(di, keep));
}

// Element types of the apply forms: integral image I, deviation image and
// thresholds T; kInt selects the exact integer form with a scale factor.
template <class I, class T, bool kMixed>
StatusCode haarApply(const I* pSrc, std::int32_t srcStep, const I* pTilt, std::int32_t tiltStep, const T* pStdDev,
                     std::int32_t stdDevStep, std::uint8_t* pMask, std::int32_t maskStep, ImageSize roi,
                     std::int32_t* pPositive, T threshold, const HaarClassifierState* pState,
                     std::int32_t scaleFactor) {
  // Corners reach beyond the roi: a candidate in the last column reads up to column roi.width - 1
  // plus the window width, and rows behave alike. The caller must supply integral images that
  // large, because the step checks below cover only the roi width.
  constexpr bool kInt = std::is_same_v<T, std::int32_t>;
  if (pSrc == nullptr || pStdDev == nullptr || pMask == nullptr) return StatusNullPointer;
  if (pPositive == nullptr || pState == nullptr || (kMixed && pTilt == nullptr)) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  const std::int64_t row4 = 4 * std::int64_t(roi.width);
  if (srcStep < row4 || stdDevStep < row4 || (kMixed && tiltStep < row4) || maskStep < roi.width)
    return StatusBadStep;
  if (srcStep % 4 != 0 || stdDevStep % 4 != 0 || (kMixed && tiltStep % 4 != 0)) return StatusStepNotElementMultiple;
  // The integer form can only shift left, by -scaleFactor bits. The float forms ignore the scale
  // factor.
  if (kInt && scaleFactor > 0) return StatusBadArgument;
  const auto st = loadAt<HaarClassifierState>(pState);
  // The mixed form computes its offsets as it goes and needs no table.
  if (!kMixed && st.workArea == nullptr) return StatusNullPointer;

  const std::int32_t count = st.classifierCount;
  const std::int64_t srcPitch = srcStep / 4, tiltPitch = kMixed ? tiltStep / 4 : 0;
  if constexpr (!kMixed) {
    // Element offsets of every corner for this call's step.
    auto* work = static_cast<std::int32_t*>(st.workArea);
    std::int32_t n = 0;
    // The table is rebuilt on each call because an offset depends on the step: with srcStep 256
    // the pitch is 64 elements, so corner (7, 3) becomes 3 * 64 + 7 = 199. The readers walk it
    // with a running pointer, so the nesting of classifier, rectangle and corner must stay the
    // same in all of them.
    for (std::int32_t e = 0; e < count; ++e) {
      const HaarClassifierEntry<T> ce = classifierAt<T>(st, e);
      for (std::int32_t k = 0; k < ce.rectCount; ++k) {
        const auto r = loadAt<HaarRectEntry<T>>(rectBytes(ce, k));
        for (int c = 0; c < 4; ++c)
          work[n++] = static_cast<std::int32_t>(std::int64_t(r.p[2 * c + 1]) * srcPitch + r.p[2 * c]);
      }
    }
    if constexpr (std::is_same_v<I, float>) {
      for (int c = 0; c < 4; ++c) work[n + c] = n > 0 ? work[n - 1] : 0;
    }
  }
  // Widening before the negation keeps INT32_MIN from overflowing.
  const std::uint32_t shift = kInt ? static_cast<std::uint32_t>(-static_cast<std::int64_t>(scaleFactor)) : 0u;

  std::int32_t positive = 0;
  for (std::int32_t y = 0; y < roi.height; ++y) {
    std::uint8_t* mask = pMask + std::int64_t(y) * maskStep;
    const T* sigma = rowAt(pStdDev, stdDevStep, y);
    const I* origin = rowAt(pSrc, srcStep, y);
    // The tilted origin sits one row down and one column right of the upright one, which makes
    // room for a corner at column -1.
    const I* originT = kMixed ? rowAt(pTilt, tiltStep, std::int64_t(y) + 1) + 1 : nullptr;
    std::int32_t x = 0;
    if constexpr (!kMixed && !kInt) {
      // Groups start at a candidate and end at or before the row's last
      // one, so every corner read lies between corners of candidate windows.
      std::int32_t last = roi.width - 1;
      while (last >= 0 && mask[last] == 0) --last;
      // With candidates at 3 and 12 in a row of 20, the group covers 3 to 10. The next candidate
      // is 12, and 12 + 7 passes the last one, so the scalar loop finishes the row.
      while (x + 8 <= roi.width) {
        std::uint64_t any;
        std::memcpy(&any, mask + x, sizeof any);
        if (any == 0) {
          x += 8;
          continue;
        }
        while (mask[x] == 0) ++x;
        if (x + 7 > last) break;
        positive += haarGroup8<I>(st, static_cast<const std::int32_t*>(st.workArea), origin + x, sigma + x, mask + x,
                                  threshold);
        x += 8;
      }
    }
    // Takes what the groups left over, and the whole row in the integer and mixed forms.
    for (; x < roi.width; ++x) {
      if (mask[x] == 0) continue;
      std::conditional_t<kInt, std::uint32_t, float> stage = 0;
      // Rewound for each window, since the loops below consume one table offset per corner.
      const std::int32_t* work = kMixed ? nullptr : static_cast<const std::int32_t*>(st.workArea);
      for (std::int32_t e = 0; e < count; ++e) {
        const HaarClassifierEntry<T> c = classifierAt<T>(st, e);
        const bool tilt = kMixed && (c.tag & 1) != 0;
        const I* o = (tilt ? originT : origin) + x;
        const std::int64_t pitch = tilt ? tiltPitch : srcPitch;
        std::conditional_t<kInt, std::int64_t, float> f = 0;
        for (std::int32_t k = 0; k < c.rectCount; ++k) {
          const auto r = loadAt<HaarRectEntry<T>>(rectBytes(c, k));
          I v[4];
          for (int q = 0; q < 4; ++q) {
            const std::int64_t at = kMixed ? std::int64_t(r.p[2 * q + 1]) * pitch + r.p[2 * q] : *work++;
            v[q] = ovk::load<I>(o + at);
          }
          if constexpr (std::is_same_v<I, float>) {
            const float sum = ((v[0] - v[1]) - v[2]) + v[3];
            f = std::fma(sum, r.weight, f);
          } else {
            const auto u = [](std::int32_t a) { return static_cast<std::uint32_t>(a); };
            // Unsigned arithmetic lets an integral image that has wrapped past 32 bits still give
            // the right sum, provided the sum itself fits: -2147483640 minus 2147483640 yields 16.
            const std::int32_t sum = static_cast<std::int32_t>(((u(v[0]) - u(v[1])) - u(v[2])) + u(v[3]));
            if constexpr (kInt) {
              f += std::int64_t(sum) * r.weight;
            } else {
              f = std::fma(static_cast<float>(sum), r.weight, f);
            }
          }
        }
        bool below;
        if constexpr (kInt) {
          // The feature is scaled up rather than the threshold down, so no bits are rounded off: a
          // sum of 5 with scaleFactor -2 is compared as 20. Shifting a 64-bit value by 64 or more
          // is undefined in C++, so that case is set to 0, the result of shifting all bits out.
          const std::int64_t lhs =
              shift >= 64 ? 0 : static_cast<std::int64_t>(static_cast<std::uint64_t>(f) << shift);
          below = lhs < std::int64_t(c.threshold) * ovk::load<T>(sigma + x);
        } else {
          below = f < c.threshold * ovk::load<T>(sigma + x);
        }
        if constexpr (kInt) {
          // Unsigned, so that a long stage wraps instead of overflowing; the comparison with the
          // threshold turns it back to signed.
          stage += static_cast<std::uint32_t>(below ? c.val1 : c.val2);
        } else {
          stage += below ? c.val1 : c.val2;
        }
      }
      bool reject;
      if constexpr (kInt) {
        reject = static_cast<std::int32_t>(stage) < threshold;
      } else {
        reject = stage < threshold;
      }
      if (reject) {
        // Only rejected positions are written, so the mask can go straight into the next stage,
        // which then skips them.
        mask[x] = 0;
      } else {
        ++positive;
      }
    }
  }
  *pPositive = positive;
  return StatusOk;
}

}  // namespace ovk::vision::integral

#endif  // OVK_VISION_INTEGRAL_HAAR_H
