// Plain, squared and tilted integral images of one-channel images.
//
// A plain (or squared) integral image of a W x H region has W + 1 columns and
// H + 1 rows: element [y][x] holds the offset plus the sum of the pixels (or
// their squares) above and to the left of grid corner (x, y). A tilted one has
// W + 2 columns and H + 2 rows; each element holds the sum over an upward
// opening 45-degree wedge, built row by row from the two rows above it.
//
// Arithmetic: 32-bit integer outputs wrap modulo 2^32. 8-bit sources with
// float sums keep the row's running sum as an exact integer and add it to the
// element above in single precision; 64-bit squared outputs add the exact
// integer running sum of squares in double. The float tilted element is
// formed in double from its three neighbours and the pixel pair and rounded
// once. Each output row depends only on the rows above and one source row, so
// no work memory is used.
#ifndef OVK_VISION_INTEGRAL_INTEGRAL_H
#define OVK_VISION_INTEGRAL_INTEGRAL_H

#include <cstdint>
#include <type_traits>

#include <hwy/highway.h>

#include "ovktypes.h"
#include "signal/frame/unaligned.h"

namespace ovk::vision::integral {

namespace hn = hwy::HWY_NAMESPACE;

// Largest width whose 8-bit row sums stay below 2^24, so that the integer
// running sum converted to float equals the sum accumulated in float.
inline constexpr std::int32_t kExactFloatRowWidth = 65793;

template <class T>
inline T* rowAt(T* base, std::int64_t step, std::int64_t row) {
  using Byte = std::conditional_t<std::is_const_v<T>, const std::uint8_t, std::uint8_t>;
  return reinterpret_cast<T*>(reinterpret_cast<Byte*>(base) + row * step);
}

// Element above plus running sum, in the output's arithmetic.
template <class D, class R>
inline D addRun(D above, R run) {
  if constexpr (std::is_same_v<D, std::int32_t>) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(above) + static_cast<std::uint32_t>(run));
  } else {
    return above + static_cast<D>(run);
  }
}

// Running-sum type of a row: exact integers for 8-bit sources (wrapping
// 32-bit for integer outputs, 64-bit for double squares), float for float
// sources or for rows too long for an exact float conversion.
template <class S, class D, bool kWide>
using RunOf = std::conditional_t<std::is_same_v<S, float> || kWide, float,
                                 std::conditional_t<std::is_same_v<D, double>, std::uint64_t, std::uint32_t>>;

// Pair of each byte with its left neighbour within its 8-pixel group, as
// 16-bit lanes: word j of block b takes bytes 8b + j - 1 (none for j = 0)
// and 8b + j.
struct PairIndex {
  alignas(32) std::uint8_t idx[32];
};
inline constexpr PairIndex kPairIndex = [] {
  PairIndex t{};
  for (int b = 0; b < 2; ++b)
    for (int j = 0; j < 8; ++j) {
      t.idx[16 * b + 2 * j] = j > 0 ? static_cast<std::uint8_t>(8 * b + j - 1) : 0x80;
      t.idx[16 * b + 2 * j + 1] = static_cast<std::uint8_t>(8 * b + j);
    }
  return t;
}();

// Sums of adjacent byte pairs into 16-bit lanes (unsigned bytes times signed
// weights; with weights of one the sums are exact).
inline hn::Vec256<std::uint16_t> pairSums(hn::Vec256<std::uint8_t> v, hn::Vec256<std::int8_t> weights) {
  return hn::Vec256<std::uint16_t>{_mm256_maddubs_epi16(v.raw, weights.raw)};
}

// 64-bit quarters 0, 2, 1, 3: the in-lane unpacks of the result then widen
// eight consecutive lanes each.
inline hn::Vec256<std::uint16_t> quartersInterleaved(hn::Vec256<std::uint16_t> v) {
  return hn::Vec256<std::uint16_t>{_mm256_permute4x64_epi64(v.raw, 0xD8)};
}

#if HWY_TARGET <= HWY_AVX3
// Word indices of the cross-group prefix steps of a 512-bit vector of four
// 8-pixel groups (one per 128-bit block): kFromPrev picks the last word of
// the block before (block 0 masked off), kFromSecond the last word of the
// block two before (blocks 0 and 1 masked off), kTotal the last word of
// block 3 into the low word of every 32-bit lane (odd words masked off).
struct WordIndex {
  alignas(64) std::uint16_t idx[32];
};
inline constexpr WordIndex kFromPrev = [] {
  WordIndex t{};
  for (int i = 0; i < 32; ++i) t.idx[i] = static_cast<std::uint16_t>(i < 8 ? 0 : (i / 8) * 8 - 1);
  return t;
}();
// Words 0-15 (kWidenLow) and 16-31 (kWidenHigh) into the low words of the
// 32-bit lanes (odd words masked off): the widening of the prefix in order.
inline constexpr WordIndex kWidenLow = [] {
  WordIndex t{};
  for (int i = 0; i < 32; ++i) t.idx[i] = static_cast<std::uint16_t>(i / 2);
  return t;
}();
inline constexpr WordIndex kWidenHigh = [] {
  WordIndex t{};
  for (int i = 0; i < 32; ++i) t.idx[i] = static_cast<std::uint16_t>(16 + i / 2);
  return t;
}();
inline constexpr WordIndex kFromSecond = [] {
  WordIndex t{};
  for (int i = 0; i < 32; ++i) t.idx[i] = static_cast<std::uint16_t>(i < 16 ? 0 : (i / 8) * 8 - 9);
  return t;
}();

// Plain rows of 8u sources without squares, 32 pixels per pass on 512-bit
// vectors: the two 16-byte halves of the source each fill two 128-bit
// blocks, and each block forms the 16-bit prefix of its 8-pixel group as
// the 256-bit word form does (byte shuffle, multiply-add against ones, two
// shifted adds). Two masked word permutes then add the last word of the
// block before and of the block two before, giving the prefix of all 32
// pixels in 16-bit lanes (at most 32 * 255). Two zero-masked word permutes
// widen its halves to 32 bits in order; the carried run goes on
// both halves, and the run of the next pass adds the last prefix word,
// zero-extended into every 32-bit lane. Returns the pixels done; `run`
// carries the row sum in and out (32-bit sums wrap alike in any order).
template <class D>
std::int32_t rowPlain8u512(const std::uint8_t* s, const D* above, D* out, std::int32_t w, std::uint32_t& run) {
  alignas(64) static constexpr std::int64_t kDup[8] = {0, 1, 0, 1, 2, 3, 2, 3};
  const __m512i dup = _mm512_load_si512(kDup);
  const __m512i lowHalf = _mm512_load_si512(kWidenLow.idx), highHalf = _mm512_load_si512(kWidenHigh.idx);
  const __m512i pairIdx = _mm512_broadcast_i64x4(_mm256_load_si256(reinterpret_cast<const __m256i*>(kPairIndex.idx)));
  const __m512i fromPrev = _mm512_load_si512(kFromPrev.idx), fromSecond = _mm512_load_si512(kFromSecond.idx);
  const __m512i last = _mm512_set1_epi16(31), ones = _mm512_set1_epi8(1);
  __m512i carry = _mm512_set1_epi32(static_cast<std::int32_t>(run));
  std::int32_t x = 0;
  for (; x + 32 <= w; x += 32) {
    const __m512i y = _mm512_permutexvar_epi64(
        dup, _mm512_castsi256_si512(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + x))));
    __m512i q = _mm512_maddubs_epi16(_mm512_shuffle_epi8(y, pairIdx), ones);
    q = _mm512_add_epi16(q, _mm512_bslli_epi128(q, 4));
    q = _mm512_add_epi16(q, _mm512_bslli_epi128(q, 8));
    q = _mm512_add_epi16(q, _mm512_maskz_permutexvar_epi16(0xFFFFFF00u, fromPrev, q));
    q = _mm512_add_epi16(q, _mm512_maskz_permutexvar_epi16(0xFFFF0000u, fromSecond, q));
    const __m512i total = _mm512_maskz_permutexvar_epi16(0x55555555u, last, q);
    const __m512i r0 = _mm512_add_epi32(_mm512_maskz_permutexvar_epi16(0x55555555u, lowHalf, q), carry);
    const __m512i r1 = _mm512_add_epi32(_mm512_maskz_permutexvar_epi16(0x55555555u, highHalf, q), carry);
    carry = _mm512_add_epi32(carry, total);
    if constexpr (std::is_same_v<D, std::int32_t>) {
      _mm512_storeu_si512(out + x, _mm512_add_epi32(r0, _mm512_loadu_si512(above + x)));
      _mm512_storeu_si512(out + x + 16, _mm512_add_epi32(r1, _mm512_loadu_si512(above + x + 16)));
    } else {
      _mm512_storeu_ps(out + x, _mm512_add_ps(_mm512_loadu_ps(above + x), _mm512_cvtepi32_ps(r0)));
      _mm512_storeu_ps(out + x + 16, _mm512_add_ps(_mm512_loadu_ps(above + x + 16), _mm512_cvtepi32_ps(r1)));
    }
  }
  run = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm512_castsi512_si128(carry)));
  return x;
}
#endif

// Plain rows of 8u sources, with their squared rows when kSqr: 16 pixels
// per pass, prefix sums formed in 128-bit blocks of four 32-bit lanes and
// chained by a carried broadcast. Float sums convert the exact integer
// prefix before adding the element above; double squares add the exact
// integer carry and block prefix in double, then the element above, so the
// results equal the scalar loop's. Returns the number of pixels done and
// leaves the row sums in `run` and `runQ`.
//
// Plain rows alone (kWords, not kSqr) form the prefix of 16 pixels in 16-bit
// lanes, eight per 128-bit block (at most 8 * 255 fits): both blocks hold the
// 16 source bytes, a byte shuffle pairs each pixel with its left neighbour
// in its block and a multiply-add against ones sums the pairs (the first
// prefix step without a shift), two shifted adds finish the blocks. One
// quarter move and two in-lane unpacks widen them to 32 bits in order, and
// the sums of the two groups of eight (one sum of absolute differences
// against zero) offset the upper vector and the carry. 32-bit sums wrap
// alike in any order. kWords false keeps the chained form, to check the
// word one against. Built for 512-bit vectors, the word form runs 32 pixels
// a pass first (rowPlain8u512); kWide512 false keeps the 256-bit passes
// alone, to check it against.
template <class D, class Q, bool kSqr, class RQ, bool kWords = true, bool kWide512 = true>
std::int32_t rowPlain8uVec(const std::uint8_t* s, const D* above, D* out, const Q* aboveQ, Q* outQ, std::int32_t w,
                           std::uint32_t& run, RQ& runQ) {
  const hn::Full128<std::int32_t> d;
  const hn::Full32<std::uint8_t> d8;
  const hn::Full128<std::uint32_t> du;
  const hn::Full128<float> df;
  const hn::Full256<double> dd;
  const hn::Full256<std::int32_t> dw;
  const hn::Full256<std::uint16_t> dh;
  const hn::Full256<std::uint8_t> dbw;
  const hn::Full256<float> dfw;
  const auto pairIdx = hn::Load(dbw, kPairIndex.idx);
  const auto ones = hn::Set(hn::Full256<std::int8_t>(), 1);
  const auto zero16 = hn::Zero(dh);
  auto carry = hn::Set(d, static_cast<std::int32_t>(run));
  auto carryW = hn::Set(dw, static_cast<std::int32_t>(run));
  auto carryQ = hn::Set(d, static_cast<std::int32_t>(runQ));
  double carryD = static_cast<double>(runQ);
  std::int32_t x = 0;
#if HWY_TARGET <= HWY_AVX3
  if constexpr (kWide512 && kWords && !kSqr) {
    x = rowPlain8u512<D>(s, above, out, w, run);
    carryW = hn::Set(dw, static_cast<std::int32_t>(run));
  }
#endif
  for (; x + 16 <= w; x += 16) {
    if constexpr (kWords && !kSqr) {
      const auto y = hn::LoadDup128(dbw, s + x);
      auto q = pairSums(hn::TableLookupBytes(y, pairIdx), ones);
      q = hn::Add(q, hn::ShiftLeftLanes<2>(dh, q));
      q = hn::Add(q, hn::ShiftLeftLanes<4>(dh, q));
      q = quartersInterleaved(q);  // pixels 0-3, 8-11 | 4-7, 12-15
      const auto sums = hn::BitCast(dw, hn::SumsOf8(y));  // both blocks: S(0-7), S(8-15)
      const auto carry1 = hn::Add(carryW, hn::Broadcast<0>(sums));
      const auto r0 = hn::Add(hn::BitCast(dw, hn::InterleaveLower(dh, q, zero16)), carryW);
      const auto r1 = hn::Add(hn::BitCast(dw, hn::InterleaveUpper(dh, q, zero16)), carry1);
      carryW = hn::Add(carry1, hn::Broadcast<2>(sums));
      if constexpr (std::is_same_v<D, std::int32_t>) {
        hn::StoreU(hn::Add(r0, hn::LoadU(dw, above + x)), dw, out + x);
        hn::StoreU(hn::Add(r1, hn::LoadU(dw, above + x + 8)), dw, out + x + 8);
      } else {
        hn::StoreU(hn::Add(hn::LoadU(dfw, above + x), hn::ConvertTo(dfw, r0)), dfw, out + x);
        hn::StoreU(hn::Add(hn::LoadU(dfw, above + x + 8), hn::ConvertTo(dfw, r1)), dfw, out + x + 8);
      }
      continue;
    }
    for (int k = 0; k < 4; ++k) {
      const std::int32_t at = x + 4 * k;
      const auto p = hn::BitCast(d, hn::PromoteTo(du, hn::LoadU(d8, s + at)));
      auto v = hn::Add(p, hn::ShiftLeftLanes<1>(d, p));
      v = hn::Add(v, hn::ShiftLeftLanes<2>(d, v));
      v = hn::Add(v, carry);
      carry = hn::Broadcast<3>(v);
      if constexpr (std::is_same_v<D, std::int32_t>) {
        hn::StoreU(hn::Add(v, hn::LoadU(d, above + at)), d, out + at);
      } else {
        hn::StoreU(hn::Add(hn::LoadU(df, above + at), hn::ConvertTo(df, v)), df, out + at);
      }
      if constexpr (kSqr) {
        const auto p2 = hn::Mul(p, p);
        auto q = hn::Add(p2, hn::ShiftLeftLanes<1>(d, p2));
        q = hn::Add(q, hn::ShiftLeftLanes<2>(d, q));
        if constexpr (std::is_same_v<Q, std::int32_t>) {
          q = hn::Add(q, carryQ);
          carryQ = hn::Broadcast<3>(q);
          hn::StoreU(hn::Add(q, hn::LoadU(d, aboveQ + at)), d, outQ + at);
        } else {
          const auto qd = hn::Add(hn::PromoteTo(dd, q), hn::Set(dd, carryD));
          carryD += static_cast<double>(hn::ExtractLane(q, 3));
          hn::StoreU(hn::Add(hn::LoadU(dd, aboveQ + at), qd), dd, outQ + at);
        }
      }
    }
  }
  if constexpr (kWords && !kSqr) {
    run = static_cast<std::uint32_t>(hn::GetLane(carryW));
  } else {
    run = static_cast<std::uint32_t>(hn::GetLane(carry));
  }
  if constexpr (kSqr) {
    if constexpr (std::is_same_v<Q, std::int32_t>) {
      runQ = static_cast<RQ>(static_cast<std::uint32_t>(hn::GetLane(carryQ)));
    } else {
      runQ = static_cast<RQ>(carryD);
    }
  }
  return x;
}

// One plain row (and its squared row): out[0] = val, out[x + 1] =
// above[x + 1] + sum of s[0..x].
template <class S, class D, class Q, bool kSqr, bool kWide>
void rowPlain(const S* s, const D* above, D* out, const Q* aboveQ, Q* outQ, std::int32_t w, D val, Q valSqr) {
  using R = RunOf<S, D, kWide>;
  using RQ = std::conditional_t<std::is_same_v<Q, double>, std::uint64_t, std::uint32_t>;
  ovk::store<D>(out, val);
  if constexpr (kSqr) ovk::store<Q>(outQ, valSqr);
  R run = 0;
  RQ runQ = 0;
  std::int32_t x = 0;
  if constexpr (std::is_same_v<S, std::uint8_t> && !kWide) {
    x = rowPlain8uVec<D, Q, kSqr>(s, above + 1, out + 1, kSqr ? aboveQ + 1 : nullptr, kSqr ? outQ + 1 : nullptr, w, run,
                                  runQ);
  }
  for (; x < w; ++x) {
    if constexpr (std::is_same_v<R, float>) {
      run = run + static_cast<float>(ovk::load<S>(s + x));
    } else {
      run += static_cast<R>(ovk::load<S>(s + x));
    }
    ovk::store<D>(out + (x + 1), addRun(ovk::load<D>(above + (x + 1)), run));
    if constexpr (kSqr) {
      const RQ p = ovk::load<S>(s + x);
      runQ += p * p;
      ovk::store<Q>(outQ + (x + 1), addRun(ovk::load<Q>(aboveQ + (x + 1)), runQ));
    }
  }
}

template <class S, class D, class Q, bool kSqr, bool kWide>
void plainImage(const S* pSrc, std::int32_t srcStep, D* pDst, std::int32_t dstStep, Q* pSqr, std::int32_t sqrStep,
                std::int32_t w, std::int32_t h, D val, Q valSqr) {
  for (std::int32_t x = 0; x <= w; ++x) ovk::store<D>(pDst + x, val);
  if constexpr (kSqr) {
    for (std::int32_t x = 0; x <= w; ++x) ovk::store<Q>(pSqr + x, valSqr);
  }
  for (std::int32_t y = 0; y < h; ++y) {
    const D* above = rowAt(pDst, dstStep, y);
    const Q* aboveQ = kSqr ? rowAt(static_cast<const Q*>(pSqr), sqrStep, y) : nullptr;
    Q* outQ = kSqr ? rowAt(pSqr, sqrStep, y + 1) : nullptr;
    rowPlain<S, D, Q, kSqr, kWide>(rowAt(pSrc, srcStep, y), above, rowAt(pDst, dstStep, y + 1), aboveQ, outQ, w, val,
                                   valSqr);
  }
}

// Tilted element from its neighbours a = [y-1][x-1], b = [y-1][x+1],
// c = [y-2][x] and the pixel pair p (or the pair of squares).
template <class D>
inline D tiltStep(D a, D b, D c, std::uint32_t p) {
  if constexpr (std::is_same_v<D, std::int32_t>) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b) -
                                     static_cast<std::uint32_t>(c) + p);
  } else if constexpr (std::is_same_v<D, float>) {
    return static_cast<float>(((static_cast<double>(a) - static_cast<double>(c)) + static_cast<double>(b)) +
                              static_cast<double>(p));
  } else {
    return ((a - c) + b) + static_cast<double>(p);
  }
}

// One tilted row y from rows y-1 (up) and y-2 (up2) and the source row s;
// kSquare uses the squares of the pixels.
template <class D, bool kSquare>
void rowTilted(const std::uint8_t* s, const D* up, const D* up2, D* out, std::int32_t w) {
  ovk::store<D>(out, ovk::load<D>(up + 1));
  for (std::int32_t x = 1; x < w; ++x) {
    const std::uint32_t p0 = s[x - 1];
    const std::uint32_t p1 = s[x];
    const std::uint32_t p = kSquare ? p0 * p0 + p1 * p1 : p0 + p1;
    ovk::store<D>(out + x, tiltStep(ovk::load<D>(up + (x - 1)), ovk::load<D>(up + (x + 1)), ovk::load<D>(up2 + x), p));
  }
  const std::uint32_t pl = s[w - 1];
  ovk::store<D>(out + w, tiltStep(ovk::load<D>(up + (w - 1)), ovk::load<D>(up + (w + 1)), ovk::load<D>(up2 + w),
                                  kSquare ? pl * pl : pl));
  ovk::store<D>(out + (w + 1), ovk::load<D>(up + w));
}

template <class D, class Q, bool kSqr>
void tiltedImage(const std::uint8_t* pSrc, std::int32_t srcStep, D* pDst, std::int32_t dstStep, Q* pSqr,
                 std::int32_t sqrStep, std::int32_t w, std::int32_t h, D val, Q valSqr) {
  for (std::int32_t r = 0; r < 2; ++r) {
    D* row = rowAt(pDst, dstStep, r);
    for (std::int32_t x = 0; x <= w + 1; ++x) ovk::store<D>(row + x, val);
    if constexpr (kSqr) {
      Q* rq = rowAt(pSqr, sqrStep, r);
      for (std::int32_t x = 0; x <= w + 1; ++x) ovk::store<Q>(rq + x, valSqr);
    }
  }
  for (std::int32_t j = 0; j < h; ++j) {
    const std::uint8_t* s = rowAt(pSrc, srcStep, j);
    rowTilted<D, false>(s, rowAt(static_cast<const D*>(pDst), dstStep, j + 1),
                        rowAt(static_cast<const D*>(pDst), dstStep, j), rowAt(pDst, dstStep, j + 2), w);
    if constexpr (kSqr) {
      rowTilted<Q, true>(s, rowAt(static_cast<const Q*>(pSqr), sqrStep, j + 1),
                         rowAt(static_cast<const Q*>(pSqr), sqrStep, j), rowAt(pSqr, sqrStep, j + 2), w);
    }
  }
}

// Argument checks in the family's order: pointers, size, source step, output
// steps, element multiples. `extra` is the number of columns beyond W (1 for
// plain images, 2 for tilted ones).
template <class S, class D, class Q, bool kSqr>
StatusCode check(const S* pSrc, std::int32_t srcStep, const D* pDst, std::int32_t dstStep, const Q* pSqr,
                 std::int32_t sqrStep, ImageSize roi, std::int32_t extra) {
  if (pSrc == nullptr || pDst == nullptr || (kSqr && pSqr == nullptr)) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  const std::int64_t cols = static_cast<std::int64_t>(roi.width) + extra;
  if (srcStep < static_cast<std::int64_t>(sizeof(S)) * roi.width) return StatusBadStep;
  if (dstStep < static_cast<std::int64_t>(sizeof(D)) * cols) return StatusBadStep;
  if (kSqr && sqrStep < static_cast<std::int64_t>(sizeof(Q)) * cols) return StatusBadStep;
  if (dstStep % static_cast<std::int32_t>(sizeof(D)) != 0) return StatusStepNotElementMultiple;
  if (kSqr && sqrStep % static_cast<std::int32_t>(sizeof(Q)) != 0) return StatusStepNotElementMultiple;
  if (srcStep % static_cast<std::int32_t>(sizeof(S)) != 0) return StatusStepNotElementMultiple;
  return StatusOk;
}

template <class S, class D, class Q, bool kSqr>
StatusCode integral(const S* pSrc, std::int32_t srcStep, D* pDst, std::int32_t dstStep, Q* pSqr, std::int32_t sqrStep,
                    ImageSize roi, D val, Q valSqr) {
  const StatusCode st = check<S, D, Q, kSqr>(pSrc, srcStep, pDst, dstStep, pSqr, sqrStep, roi, 1);
  if (st != StatusOk) return st;
  constexpr bool kFloatOf8u = std::is_same_v<S, std::uint8_t> && std::is_same_v<D, float>;
  if constexpr (kFloatOf8u) {
    if (roi.width > kExactFloatRowWidth) {
      plainImage<S, D, Q, kSqr, true>(pSrc, srcStep, pDst, dstStep, pSqr, sqrStep, roi.width, roi.height, val, valSqr);
      return StatusOk;
    }
  }
  plainImage<S, D, Q, kSqr, false>(pSrc, srcStep, pDst, dstStep, pSqr, sqrStep, roi.width, roi.height, val, valSqr);
  return StatusOk;
}

template <class D, class Q, bool kSqr>
StatusCode tilted(const std::uint8_t* pSrc, std::int32_t srcStep, D* pDst, std::int32_t dstStep, Q* pSqr,
                  std::int32_t sqrStep, ImageSize roi, D val, Q valSqr) {
  const StatusCode st = check<std::uint8_t, D, Q, kSqr>(pSrc, srcStep, pDst, dstStep, pSqr, sqrStep, roi, 2);
  if (st != StatusOk) return st;
  tiltedImage<D, Q, kSqr>(pSrc, srcStep, pDst, dstStep, pSqr, sqrStep, roi.width, roi.height, val, valSqr);
  return StatusOk;
}

}  // namespace ovk::vision::integral

#endif  // OVK_VISION_INTEGRAL_INTEGRAL_H
