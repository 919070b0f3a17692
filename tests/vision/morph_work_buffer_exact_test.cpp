// Work buffers of erosion, dilation, opening and closing at exactly the size
// their queries report, directly before a guard page and directly after
// one: regions 1x1, one row, one column and small ones, masks larger than
// the region (tall ones among them), every border kind with every
// in-memory side, every type and layout. Each call must give the status
// and the bytes of the same call with a roomy buffer and touch nothing
// outside its buffer.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "common/exact_buffer.h"
#include "ovkcv.h"

namespace {

using ovktest::exact::Call;
using ovktest::exact::Tally;
using ovktest::exact::borders;
using ovktest::exact::check;
using ovktest::exact::describe;
using ovktest::exact::marginFor;
using ovktest::exact::regions;

// Pairs are width, height. Besides small odd and even shapes, the long single rows and columns
// reach far past a small region on both sides.
const std::vector<ImageSize> kMasks = {{1, 3},  {3, 1},   {3, 3},   {4, 4},   {5, 5},   {2, 9},  {31, 31},
                                       {1, 67}, {67, 1},  {1, 101}, {3, 301}, {1, 301}, {301, 1}};
// Masks taller than the engine's stack block of row pointers, on the
// smallest regions, and one as wide.
const std::vector<ImageSize> kTallMasks = {{1, 1025}, {3, 1100}, {1, 2500}, {1, 4000}, {1025, 1}};
// One pixel, one column, one row and a small block. All are far shorter than the masks' long side,
// so nearly all of the mask lies outside the region for every pixel.
const std::vector<ImageSize> kTallRegions = {{1, 1}, {1, 6}, {7, 1}, {5, 3}};

using SizeFn = StatusCode (*)(ImageSize, ImageSize, int*, int*);

// One operation on one type and layout: Spec the record, Fn the filter
// (scalar border value for C1, a pointer otherwise), Init the record's
// builder.
template <class T, class Spec, class Fn, class Init>
void morph(Fn fn, SizeFn size, Init init, const char* name, int C, Tally& tally,
           const std::vector<ImageSize>& masks = kMasks, const std::vector<ImageSize>& rois = regions()) {
  // Different values per channel, so a mix-up of channels in a constant border shows.
  const T value[4] = {T(1), T(2), T(3), T(4)};
  for (ImageSize mask : masks) {
    std::vector<std::uint8_t> bits(static_cast<std::size_t>(mask.width) * mask.height, 1);
    // Every third cell is cleared, so the mask is not a full rectangle and cannot be treated as
    // one.
    for (std::size_t i = 0; i < bits.size(); i += 3) bits[i] = 0;
    // Has to follow the clearing: in the 5x5 mask the middle cell is 12, a multiple of 3, and was
    // just cleared. It also guarantees at least one set cell.
    bits[bits.size() / 2] = 1;
    for (ImageSize roi : rois) {
      int specBytes = 0, bytes = -1;
      // A combination the query refuses is skipped before check, so it adds nothing to the tally.
      // The tests therefore end by asking for at least one filtered call.
      if (size(roi, mask, &specBytes, &bytes) != StatusOk) continue;
      // The record and the buffer used by init get 64 spare bytes, since only the filter's own
      // work buffer is under test. Both are rebuilt per region, and pSpec points into spec, which
      // must outlive the calls below.
      std::vector<std::uint8_t> spec(static_cast<std::size_t>(specBytes) + 64);
      std::vector<std::uint8_t> initWork(static_cast<std::size_t>(bytes) + 64);
      auto* pSpec = reinterpret_cast<Spec*>(spec.data());
      // A failure returns from morph only; the test goes on with its next operation.
      ASSERT_EQ(init(roi, bits.data(), mask, pSpec, initWork.data()), StatusOk) << name;
      for (int border : borders({BorderReplicate, BorderMirror, BorderConstant, BorderNeutral})) {
        // Adapts the typed filter to the byte-pointer signature of check, which chooses the
        // images, steps and work buffer on each run. It captures by reference, so it is valid only
        // within this loop pass.
        const Call call = [&](const std::uint8_t* s, int ss, std::uint8_t* d, int ds, std::uint8_t* b) {
          // Tells the two signatures apart at compile time: a C1 filter accepts a T as border
          // value, while the others expect a pointer, to which a T does not convert. The branch
          // not taken is never instantiated, which it must not be, as it would not compile for
          // that filter.
          if constexpr (std::is_invocable_v<Fn, const T*, int, T*, int, ImageSize, BorderType, T, const Spec*,
                                            std::uint8_t*>)
            return fn(reinterpret_cast<const T*>(s), ss, reinterpret_cast<T*>(d), ds, roi, border, value[0], pSpec,
                      b);
          else
            return fn(reinterpret_cast<const T*>(s), ss, reinterpret_cast<T*>(d), ds, roi, border, value, pSpec, b);
        };
        // bytes is passed on exactly as the query reported it, without the slack given to init.
        check<T>(describe(name, roi, mask, border, false), roi, C, marginFor(mask), bytes, false, call, tally);
      }
    }
  }
}

// Each entry uses the size query and init of its own type and layout, unlike run32 in the 64-bit
// tests, which uses the 32f C4 pair for everything. Types with both operations listed share that
// pair between erosion and dilation.
TEST(MorphWorkBufferExact, ErodeDilate) {
  Tally tally;
  using S = MorphologySpec;
  morph<std::uint8_t, S>(ovkiErodeBorder_8u_C1R, ovkiMorphologyBorderGetSize_8u_C1R, ovkiMorphologyBorderInit_8u_C1R,
                         "ovkiErodeBorder_8u_C1R", 1, tally);
  morph<std::uint8_t, S>(ovkiDilateBorder_8u_C3R, ovkiMorphologyBorderGetSize_8u_C3R,
                         ovkiMorphologyBorderInit_8u_C3R, "ovkiDilateBorder_8u_C3R", 3, tally);
  morph<std::uint8_t, S>(ovkiErodeBorder_8u_C4R, ovkiMorphologyBorderGetSize_8u_C4R, ovkiMorphologyBorderInit_8u_C4R,
                         "ovkiErodeBorder_8u_C4R", 4, tally);
  morph<std::uint8_t, S>(ovkiDilateBorder_8u_C1R, ovkiMorphologyBorderGetSize_8u_C1R,
                         ovkiMorphologyBorderInit_8u_C1R, "ovkiDilateBorder_8u_C1R", 1, tally);
  morph<std::uint16_t, S>(ovkiErodeBorder_16u_C1R, ovkiMorphologyBorderGetSize_16u_C1R,
                          ovkiMorphologyBorderInit_16u_C1R, "ovkiErodeBorder_16u_C1R", 1, tally);
  morph<std::uint16_t, S>(ovkiDilateBorder_16u_C1R, ovkiMorphologyBorderGetSize_16u_C1R,
                          ovkiMorphologyBorderInit_16u_C1R, "ovkiDilateBorder_16u_C1R", 1, tally);
  morph<std::int16_t, S>(ovkiErodeBorder_16s_C1R, ovkiMorphologyBorderGetSize_16s_C1R,
                         ovkiMorphologyBorderInit_16s_C1R, "ovkiErodeBorder_16s_C1R", 1, tally);
  morph<std::int16_t, S>(ovkiDilateBorder_16s_C1R, ovkiMorphologyBorderGetSize_16s_C1R,
                         ovkiMorphologyBorderInit_16s_C1R, "ovkiDilateBorder_16s_C1R", 1, tally);
  morph<float, S>(ovkiErodeBorder_32f_C1R, ovkiMorphologyBorderGetSize_32f_C1R, ovkiMorphologyBorderInit_32f_C1R,
                  "ovkiErodeBorder_32f_C1R", 1, tally);
  morph<float, S>(ovkiDilateBorder_32f_C3R, ovkiMorphologyBorderGetSize_32f_C3R, ovkiMorphologyBorderInit_32f_C3R,
                  "ovkiDilateBorder_32f_C3R", 3, tally);
  morph<float, S>(ovkiErodeBorder_32f_C4R, ovkiMorphologyBorderGetSize_32f_C4R, ovkiMorphologyBorderInit_32f_C4R,
                  "ovkiErodeBorder_32f_C4R", 4, tally);
  // Guards against an empty pass: if every size query refused, no call would be checked and
  // nothing else would fail.
  EXPECT_GT(tally.ok, 0);
}

// Opening is an erosion followed by a dilation, closing the reverse, and both use the MorphAdvSpec
// record with its own queries. Each type and layout is run with one of the two, so a new entry
// should keep both operations represented.
TEST(MorphWorkBufferExact, OpenClose) {
  Tally tally;
  using S = MorphAdvSpec;
  morph<std::uint8_t, S>(ovkiMorphOpenBorder_8u_C1R, ovkiMorphAdvGetSize_8u_C1R, ovkiMorphAdvInit_8u_C1R,
                         "ovkiMorphOpenBorder_8u_C1R", 1, tally);
  morph<std::uint8_t, S>(ovkiMorphCloseBorder_8u_C3R, ovkiMorphAdvGetSize_8u_C3R, ovkiMorphAdvInit_8u_C3R,
                         "ovkiMorphCloseBorder_8u_C3R", 3, tally);
  morph<std::uint8_t, S>(ovkiMorphOpenBorder_8u_C4R, ovkiMorphAdvGetSize_8u_C4R, ovkiMorphAdvInit_8u_C4R,
                         "ovkiMorphOpenBorder_8u_C4R", 4, tally);
  morph<std::uint16_t, S>(ovkiMorphCloseBorder_16u_C1R, ovkiMorphAdvGetSize_16u_C1R, ovkiMorphAdvInit_16u_C1R,
                          "ovkiMorphCloseBorder_16u_C1R", 1, tally);
  morph<std::int16_t, S>(ovkiMorphOpenBorder_16s_C1R, ovkiMorphAdvGetSize_16s_C1R, ovkiMorphAdvInit_16s_C1R,
                         "ovkiMorphOpenBorder_16s_C1R", 1, tally);
  morph<float, S>(ovkiMorphCloseBorder_32f_C1R, ovkiMorphAdvGetSize_32f_C1R, ovkiMorphAdvInit_32f_C1R,
                  "ovkiMorphCloseBorder_32f_C1R", 1, tally);
  morph<float, S>(ovkiMorphOpenBorder_32f_C3R, ovkiMorphAdvGetSize_32f_C3R, ovkiMorphAdvInit_32f_C3R,
                  "ovkiMorphOpenBorder_32f_C3R", 3, tally);
  morph<float, S>(ovkiMorphCloseBorder_32f_C4R, ovkiMorphAdvGetSize_32f_C4R, ovkiMorphAdvInit_32f_C4R,
                  "ovkiMorphCloseBorder_32f_C4R", 4, tally);
  // One tally is shared by all entries, so this shows that something was filtered, not that each
  // entry was.
  EXPECT_GT(tally.ok, 0);
}

// The 64-bit-size forms: one record for every type and layout, the work
// buffer asked per type and channel count.
template <class T>
using ErodeL = StatusCode (*)(const T*, int64_t, T*, int64_t, ImageSizeL, BorderType, const T*,
                              const ErodeDilateSpecL*, std::uint8_t*);

// The counterpart of morph for 64-bit sizes. The record and buffer sizes come from separate
// queries, init takes no work buffer, and the border value is a pointer for every channel count,
// so no signature test is needed. erode picks the names of the queries and init and has to match
// fn.
template <class T>
void erodeL(ErodeL<T> fn, int type, const char* name, int C, bool erode, Tally& tally) {
  const T value[4] = {T(1), T(2), T(3), T(4)};
  for (ImageSize mask : kMasks) {
    // The mask is left full here, so these forms see solid rectangles, where morph uses masks with
    // holes.
    std::vector<std::uint8_t> bits(static_cast<std::size_t>(mask.width) * mask.height, 1);
    // Masks and regions are kept in 32-bit form for describe and marginFor, and widened for the
    // library calls.
    const ImageSizeL m{mask.width, mask.height};
    for (ImageSize roi : regions()) {
      const ImageSizeL r{roi.width, roi.height};
      std::int64_t specBytes = 0, bytes = -1;
      // Either query may refuse a combination; both must succeed before anything is allocated from
      // their results.
      if ((erode ? ovkiErodeGetSpecSize_L(r, m, &specBytes) : ovkiDilateGetSpecSize_L(r, m, &specBytes)) != StatusOk)
        continue;
      if ((erode ? ovkiErodeGetBufferSize_L(r, m, type, C, &bytes) : ovkiDilateGetBufferSize_L(r, m, type, C, &bytes)) !=
          StatusOk)
        continue;
      std::vector<std::uint8_t> spec(static_cast<std::size_t>(specBytes) + 64);
      auto* pSpec = reinterpret_cast<ErodeDilateSpecL*>(spec.data());
      ASSERT_EQ(erode ? ovkiErodeInit_L(r, bits.data(), m, pSpec) : ovkiDilateInit_L(r, bits.data(), m, pSpec),
                StatusOk);
      for (int border : borders({BorderReplicate, BorderMirror, BorderConstant})) {
        // check supplies int steps, which widen to int64_t in the call without loss.
        const Call call = [&](const std::uint8_t* s, int ss, std::uint8_t* d, int ds, std::uint8_t* b) {
          return fn(reinterpret_cast<const T*>(s), ss, reinterpret_cast<T*>(d), ds, r, border, value, pSpec, b);
        };
        // check takes the size as an int, so masks and regions added to the lists must keep the
        // reported size within int range.
        check<T>(describe(name, roi, mask, border, false), roi, C, marginFor(mask), static_cast<int>(bytes), false,
                 call, tally);
      }
    }
  }
}

// The type code is passed apart from T and the two must agree, because the buffer is sized from
// the code while the pixels are read as T.
TEST(MorphWorkBufferExact, ErodeDilate64BitSizes) {
  Tally tally;
  erodeL<std::uint8_t>(ovkiErode_8u_C1R_L, Type8u, "ovkiErode_8u_C1R_L", 1, true, tally);
  erodeL<std::uint8_t>(ovkiDilate_8u_C4R_L, Type8u, "ovkiDilate_8u_C4R_L", 4, false, tally);
  erodeL<std::uint16_t>(ovkiErode_16u_C1R_L, Type16u, "ovkiErode_16u_C1R_L", 1, true, tally);
  erodeL<float>(ovkiErode_32f_C3R_L, Type32f, "ovkiErode_32f_C3R_L", 3, true, tally);
  erodeL<float>(ovkiDilate_32f_C1R_L, Type32f, "ovkiDilate_32f_C1R_L", 1, false, tally);
  EXPECT_GT(tally.ok, 0);
}

// Masks taller than the stack block of row pointers: every operation, type
// and layout at its reported size.
TEST(MorphWorkBufferExact, TallMasks) {
  Tally tally;
  // Passed explicitly in place of morph's default lists. Mask cells and border words multiply the
  // work, so the tall masks are paired with only four tiny regions.
  const auto& M = kTallMasks;
  const auto& R = kTallRegions;
  using S = MorphologySpec;
  using A = MorphAdvSpec;
  morph<std::uint8_t, S>(ovkiErodeBorder_8u_C1R, ovkiMorphologyBorderGetSize_8u_C1R, ovkiMorphologyBorderInit_8u_C1R,
                         "ovkiErodeBorder_8u_C1R", 1, tally, M, R);
  morph<std::uint8_t, S>(ovkiDilateBorder_8u_C3R, ovkiMorphologyBorderGetSize_8u_C3R,
                         ovkiMorphologyBorderInit_8u_C3R, "ovkiDilateBorder_8u_C3R", 3, tally, M, R);
  morph<std::uint8_t, S>(ovkiErodeBorder_8u_C4R, ovkiMorphologyBorderGetSize_8u_C4R, ovkiMorphologyBorderInit_8u_C4R,
                         "ovkiErodeBorder_8u_C4R", 4, tally, M, R);
  morph<std::uint16_t, S>(ovkiDilateBorder_16u_C1R, ovkiMorphologyBorderGetSize_16u_C1R,
                          ovkiMorphologyBorderInit_16u_C1R, "ovkiDilateBorder_16u_C1R", 1, tally, M, R);
  morph<std::int16_t, S>(ovkiErodeBorder_16s_C1R, ovkiMorphologyBorderGetSize_16s_C1R,
                         ovkiMorphologyBorderInit_16s_C1R, "ovkiErodeBorder_16s_C1R", 1, tally, M, R);
  morph<float, S>(ovkiErodeBorder_32f_C1R, ovkiMorphologyBorderGetSize_32f_C1R, ovkiMorphologyBorderInit_32f_C1R,
                  "ovkiErodeBorder_32f_C1R", 1, tally, M, R);
  morph<float, S>(ovkiDilateBorder_32f_C3R, ovkiMorphologyBorderGetSize_32f_C3R, ovkiMorphologyBorderInit_32f_C3R,
                  "ovkiDilateBorder_32f_C3R", 3, tally, M, R);
  morph<float, S>(ovkiErodeBorder_32f_C4R, ovkiMorphologyBorderGetSize_32f_C4R, ovkiMorphologyBorderInit_32f_C4R,
                  "ovkiErodeBorder_32f_C4R", 4, tally, M, R);
  // From here on the opening and closing forms run on the same masks, with their own record type.
  morph<std::uint8_t, A>(ovkiMorphOpenBorder_8u_C1R, ovkiMorphAdvGetSize_8u_C1R, ovkiMorphAdvInit_8u_C1R,
                         "ovkiMorphOpenBorder_8u_C1R", 1, tally, M, R);
  morph<std::uint8_t, A>(ovkiMorphCloseBorder_8u_C3R, ovkiMorphAdvGetSize_8u_C3R, ovkiMorphAdvInit_8u_C3R,
                         "ovkiMorphCloseBorder_8u_C3R", 3, tally, M, R);
  morph<std::uint16_t, A>(ovkiMorphCloseBorder_16u_C1R, ovkiMorphAdvGetSize_16u_C1R, ovkiMorphAdvInit_16u_C1R,
                          "ovkiMorphCloseBorder_16u_C1R", 1, tally, M, R);
  morph<float, A>(ovkiMorphOpenBorder_32f_C4R, ovkiMorphAdvGetSize_32f_C4R, ovkiMorphAdvInit_32f_C4R,
                  "ovkiMorphOpenBorder_32f_C4R", 4, tally, M, R);
  // None refused: every call at its reported size is filtered.
  EXPECT_EQ(tally.refused, 0);
  // Needed beside the refusal count, which would also be zero if no call had been made at all.
  EXPECT_GT(tally.ok, 0);
}

}  // namespace
