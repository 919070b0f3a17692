// Work buffers of the window filters at exactly the size their queries
// report, directly before a guard page and directly after one: medians
// (one and several channels, in place and out of place), the general
// linear filter, minimum and maximum, box, the fixed-mask and derivative
// filters and the gradient vectors. Regions 1x1, one row, one column and
// small ones, masks larger than the region, every border kind with every
// in-memory side. Each call must give the status and the bytes of the same
// call with a roomy buffer and touch nothing outside its buffer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "common/exact_buffer.h"
#include "ovki.h"

namespace {

using ovktest::exact::Call;
using ovktest::exact::Tally;
using ovktest::exact::borders;
using ovktest::exact::check;
using ovktest::exact::describe;
using ovktest::exact::marginFor;
using ovktest::exact::regions;

// Turns an element type into the data type code that the size queries take, settled at compile
// time. The last branch catches everything else: a type that is none of the four named ones, such
// as int32_t, comes back as Type64f, so a new element type needs its own branch before it is used
// in a query.
template <class T>
int typeOf() {
  if constexpr (std::is_same_v<T, std::uint8_t>) return Type8u;
  else if constexpr (std::is_same_v<T, std::uint16_t>) return Type16u;
  else if constexpr (std::is_same_v<T, std::int16_t>) return Type16s;
  else if constexpr (std::is_same_v<T, float>) return Type32f;
  else return Type64f;
}


// The shape of the one-channel calls that take the border value itself. The last pointer is the
// work buffer, the argument these tests size and place exactly.
template <class T>
using ScalarValue = StatusCode (*)(const T*, int, T*, int, ImageSize, ImageSize, BorderType, T, std::uint8_t*);
// The same call with the border value behind a pointer, one entry per channel. The box filter uses
// this shape for its one-channel functions too, which is why the choice between the two shapes
// cannot be made from the channel count.
template <class T>
using PointerValue = StatusCode (*)(const T*, int, T*, int, ImageSize, ImageSize, BorderType, const T*,
                                    std::uint8_t*);

// ---------------------------------------------------------------- medians

const std::vector<ImageSize> kMedianMasks = {{1, 3},  {3, 1},   {3, 3},   {5, 5},   {3, 5},  {1, 7},
                                             {7, 1},  {7, 7},   {1, 15},  {15, 15}, {17, 9}, {1, 67},
                                             {67, 1}, {1, 101}, {41, 41}, {63, 63}, {1, 301}, {301, 1}};

// Runs one single-channel median over every region, mask and border word, each out of place and in
// place. The size query must succeed for each combination; a failed ASSERT leaves only this
// function, so the caller still goes on to the next element type.
template <class T>
void medianOne(ScalarValue<T> fn, const char* name, const std::vector<ImageSize>& masks, Tally& tally) {
  for (ImageSize roi : regions())
    for (ImageSize mask : masks)
      for (int border : borders({BorderReplicate, BorderConstant}))
        for (bool inPlace : {false, true}) {
          // The start value -1 is no possible size, so a query that reported success without
          // writing its result would not pass for one that asked for an empty buffer.
          int bytes = -1;
          ASSERT_EQ(ovkiFilterMedianBorderGetBufferSize(roi, mask, typeOf<T>(), 1, &bytes), StatusOk);
          // The call works on raw bytes so that one checker can serve all element types and choose
          // the addresses itself; the casts back to T happen here. It captures the loop variables
          // by reference, which holds because check runs within the same iteration.
          const Call call = [&](const std::uint8_t* s, int ss, std::uint8_t* d, int ds, std::uint8_t* b) {
            return fn(reinterpret_cast<const T*>(s), ss, reinterpret_cast<T*>(d), ds, roi, mask, border, T(3), b);
          };
          // The lambda does not know whether it runs in place. Only the flag given to check
          // differs between the two passes, and the number of bytes is the same, since the query
          // has no argument for it.
          check<T>(describe(name, roi, mask, border, inPlace), roi, 1, marginFor(mask), bytes, inPlace, call,
                   tally);
        }
}

// The several-channel counterpart of medianOne. C goes both to the size query and to check, and
// the calls run out of place only.
template <class T>
void medianMulti(PointerValue<T> fn, const char* name, int C, const std::vector<ImageSize>& masks, Tally& tally) {
  // Four entries serve both channel counts; with three channels the last one is spare. The values
  // differ so that a mix-up between channels would show in a constant border.
  const T value[4] = {T(1), T(2), T(3), T(4)};
  for (ImageSize roi : regions())
    for (ImageSize mask : masks)
      for (int border : borders({BorderReplicate, BorderConstant})) {
        int bytes = -1;
        // The query knows the channel count but not the border word, so a single reported size has
        // to do for whichever border the loop is at.
        ASSERT_EQ(ovkiFilterMedianBorderGetBufferSize(roi, mask, typeOf<T>(), C, &bytes), StatusOk);
        const Call call = [&](const std::uint8_t* s, int ss, std::uint8_t* d, int ds, std::uint8_t* b) {
          return fn(reinterpret_cast<const T*>(s), ss, reinterpret_cast<T*>(d), ds, roi, mask, border, value, b);
        };
        check<T>(describe(name, roi, mask, border, false), roi, C, marginFor(mask), bytes, false, call, tally);
      }
}

// The reported faults: the query's sizes are kept and the calls stay in them.
TEST(WorkBufferExact, MedianReportedCases) {
  // One pinned call. The name picks the function among the 8u layouts with several channels,
  // border is the raw border word rather than a kind to be expanded, and size is the exact number
  // of bytes the query has to report.
  struct Row {
    const char* name;
    int type, C;
    ImageSize roi, mask;
    int border;
    bool inPlace;
    int size;
  };
  // The border word is not an argument of the query, so rows that differ only in it carry the same
  // size: both 8u rows with a 1 x 101 mask expect 7616. The C4 and AC4 rows agree at 15904 because
  // both ask with four channels. Words such as 0x01 and 0x31 share their low four bits, the part
  // the window helpers read as the border kind.
  const Row rows[] = {
      {"8u_C3R", Type8u, 3, {5, 3}, {1, 301}, 0x01, false, 4576},
      {"8u_C3R", Type8u, 3, {5, 3}, {1, 301}, 0x06, false, 4576},
      {"8u_C3R", Type8u, 3, {1, 1}, {1, 67}, 0xF0, false, 224},
      {"8u_C4R", Type8u, 4, {1, 1}, {63, 63}, 0x01, false, 15904},
      {"8u_AC4R", Type8u, 4, {1, 1}, {63, 63}, 0x01, false, 15904},
      {"8u_C1R", Type8u, 1, {1, 1}, {1, 101}, 0xF0, true, 7616},
      {"8u_C1R", Type8u, 1, {1, 1}, {1, 101}, 0x31, true, 7616},
      {"16u_C1R", Type16u, 1, {4, 8}, {1, 101}, 0xF0, true, 8160},
      {"16s_C1R", Type16s, 1, {4, 8}, {1, 101}, 0xF0, true, 8160},
      {"32f_C1R", Type32f, 1, {1, 1}, {1, 7}, 0x01, true, 512},
      {"32f_C1R", Type32f, 1, {1, 1}, {1, 7}, 0x06, true, 512},
      {"32f_C1R", Type32f, 1, {1, 1}, {1, 7}, 0xF0, true, 512},
      {"32f_C1R", Type32f, 1, {1, 1}, {7, 1}, 0x01, true, 128},
      {"32f_C1R", Type32f, 1, {1, 1}, {7, 1}, 0xF0, true, 128},
  };
  // Shared by all rows, so the final expectation speaks for the whole table.
  Tally tally;
  for (const Row& r : rows) {
    int bytes = -1;
    ASSERT_EQ(ovkiFilterMedianBorderGetBufferSize(r.roi, r.mask, r.type, r.C, &bytes), StatusOk);
    // A non-fatal check: when the size has changed, the call is still run with the size the query
    // now gives, so one run shows both whether the number moved and whether the call stays inside
    // it.
    EXPECT_EQ(bytes, r.size) << r.name;
    const std::string name = describe(r.name, r.roi, r.mask, r.border, r.inPlace);
    const ImageSize m = marginFor(r.mask);
    // The constants live outside the lambdas because these capture by reference; they have to last
    // until check returns at the end of the iteration. The two 16-bit arrays only supply their
    // first entry, as the 16-bit rows have one channel.
    const std::uint8_t v8[4] = {1, 2, 3, 4};
    const std::uint16_t v16[4] = {1, 2, 3, 4};
    const std::int16_t v16s[4] = {1, 2, 3, 4};
    // Filled by exactly one branch below. Type and channel count choose the branch, and the final
    // else takes whatever is left as 32f, so a row of a further type needs a branch here and
    // another in the choice of check at the end of the loop.
    Call call;
    if (r.type == Type8u && r.C == 1)
      call = [&](const std::uint8_t* s, int ss, std::uint8_t* d, int ds, std::uint8_t* b) {
        return ovkiFilterMedianBorder_8u_C1R(s, ss, d, ds, r.roi, r.mask, r.border, 3, b);
      };
    else if (r.type == Type8u)
      call = [&](const std::uint8_t* s, int ss, std::uint8_t* d, int ds, std::uint8_t* b) {
        // Copied into a string because == on two char pointers would compare addresses, not text.
        const std::string n = r.name;
        if (n == "8u_C3R") return ovkiFilterMedianBorder_8u_C3R(s, ss, d, ds, r.roi, r.mask, r.border, v8, b);
        if (n == "8u_C4R") return ovkiFilterMedianBorder_8u_C4R(s, ss, d, ds, r.roi, r.mask, r.border, v8, b);
        // Reached by any 8u name with several channels that is neither C3R nor C4R, so a new
        // layout in the table has to be tested for above this line.
        return ovkiFilterMedianBorder_8u_AC4R(s, ss, d, ds, r.roi, r.mask, r.border, v8, b);
      };
    else if (r.type == Type16u)
      call = [&](const std::uint8_t* s, int ss, std::uint8_t* d, int ds, std::uint8_t* b) {
        return ovkiFilterMedianBorder_16u_C1R(reinterpret_cast<const std::uint16_t*>(s), ss,
                                              reinterpret_cast<std::uint16_t*>(d), ds, r.roi, r.mask, r.border,
                                              v16[0], b);
      };
    else if (r.type == Type16s)
      call = [&](const std::uint8_t* s, int ss, std::uint8_t* d, int ds, std::uint8_t* b) {
        return ovkiFilterMedianBorder_16s_C1R(reinterpret_cast<const std::int16_t*>(s), ss,
                                              reinterpret_cast<std::int16_t*>(d), ds, r.roi, r.mask, r.border,
                                              v16s[0], b);
      };
    else
      call = [&](const std::uint8_t* s, int ss, std::uint8_t* d, int ds, std::uint8_t* b) {
        return ovkiFilterMedianBorder_32f_C1R(reinterpret_cast<const float*>(s), ss, reinterpret_cast<float*>(d),
                                              ds, r.roi, r.mask, r.border, 2.5f, b);
      };
    // Picks the element type that check works with. The last branch serves 16u and 16s alike: both
    // elements are two bytes wide, and the lambda casts the pointers back to int16_t for the
    // signed function, which then sees the same bits as signed numbers.
    if (r.type == Type8u) check<std::uint8_t>(name, r.roi, r.C, m, bytes, r.inPlace, call, tally);
    else if (r.type == Type32f) check<float>(name, r.roi, r.C, m, bytes, r.inPlace, call, tally);
    else check<std::uint16_t>(name, r.roi, r.C, m, bytes, r.inPlace, call, tally);
  }
  // Stricter than the sweeps that only ask for some successful calls: here each pinned case has to
  // be filtered at its reported size, and turning one down fails the test.
  EXPECT_EQ(tally.refused, 0);
}

// The one-channel sweep for four element types, all counted in one tally.
TEST(WorkBufferExact, MedianOneChannel) {
  Tally tally;
  // A copy extended for the float median alone; the three integer runs below keep the common list.
  // The additions sit close together in window area: 1 x 625 and 25 x 25 both hold 625 values, in
  // one column and in a square, and 27 x 25 holds 675.
  std::vector<ImageSize> masks = kMedianMasks;
  masks.push_back({1, 625});
  masks.push_back({25, 25});
  masks.push_back({27, 25});
  medianOne<std::uint8_t>(ovkiFilterMedianBorder_8u_C1R, "ovkiFilterMedianBorder_8u_C1R", kMedianMasks, tally);
  medianOne<std::uint16_t>(ovkiFilterMedianBorder_16u_C1R, "ovkiFilterMedianBorder_16u_C1R", kMedianMasks, tally);
  medianOne<std::int16_t>(ovkiFilterMedianBorder_16s_C1R, "ovkiFilterMedianBorder_16s_C1R", kMedianMasks, tally);
  medianOne<float>(ovkiFilterMedianBorder_32f_C1R, "ovkiFilterMedianBorder_32f_C1R", masks, tally);
  // Keeps the test from passing on nothing: refusals are allowed here, but at least one call must
  // have gone through.
  EXPECT_GT(tally.ok, 0);
}

// A function with its display name and the channel count used for its query. AC4 entries carry 4,
// since the pixel in memory has four elements whether or not the last one is filtered.
template <class T>
struct MultiEntry {
  PointerValue<T> fn;
  const char* name;
  int C;
};

// Runs the C3, C4 and AC4 medians of the three integer types. Each type has its own array because
// the function pointer type depends on the element type.
TEST(WorkBufferExact, MedianSeveralChannels) {
  Tally tally;
  const MultiEntry<std::uint8_t> e8[] = {{ovkiFilterMedianBorder_8u_C3R, "ovkiFilterMedianBorder_8u_C3R", 3},
                                         {ovkiFilterMedianBorder_8u_C4R, "ovkiFilterMedianBorder_8u_C4R", 4},
                                         {ovkiFilterMedianBorder_8u_AC4R, "ovkiFilterMedianBorder_8u_AC4R", 4}};
  const MultiEntry<std::uint16_t> e16u[] = {{ovkiFilterMedianBorder_16u_C3R, "ovkiFilterMedianBorder_16u_C3R", 3},
                                            {ovkiFilterMedianBorder_16u_C4R, "ovkiFilterMedianBorder_16u_C4R", 4},
                                            {ovkiFilterMedianBorder_16u_AC4R, "ovkiFilterMedianBorder_16u_AC4R", 4}};
  const MultiEntry<std::int16_t> e16s[] = {{ovkiFilterMedianBorder_16s_C3R, "ovkiFilterMedianBorder_16s_C3R", 3},
                                           {ovkiFilterMedianBorder_16s_C4R, "ovkiFilterMedianBorder_16s_C4R", 4},
                                           {ovkiFilterMedianBorder_16s_AC4R, "ovkiFilterMedianBorder_16s_AC4R", 4}};
  // The template argument is spelled out to match the array, and the mask list is the common one
  // without the larger float windows.
  for (const auto& e : e8) medianMulti<std::uint8_t>(e.fn, e.name, e.C, kMedianMasks, tally);
  for (const auto& e : e16u) medianMulti<std::uint16_t>(e.fn, e.name, e.C, kMedianMasks, tally);
  for (const auto& e : e16s) medianMulti<std::int16_t>(e.fn, e.name, e.C, kMedianMasks, tally);
  EXPECT_GT(tally.ok, 0);
}

// ------------------------------------------------- general linear filter

template <class T>
using FilterFn = StatusCode (*)(const T*, int, T*, int, ImageSize, BorderType, const T*, const FilterBorderSpec*,
                                std::uint8_t*);

// Float taps (double for 64f) or, with intTaps, int16 taps and a divisor.
const std::vector<ImageSize> kKernels = {{1, 3},  {3, 1},   {3, 3},   {5, 5},   {7, 7},   {1, 9},
                                         {9, 1},  {11, 11}, {13, 13}, {4, 4},   {1, 67},  {67, 1},
                                         {1, 101}, {21, 21}, {1, 301}, {3, 301}, {301, 1}, {1, 1201}};

// Windows taller than the engine's stack block of row pointers, on the
// smallest regions (whose reported sizes hold the least), and one as wide.
const std::vector<ImageSize> kTallMasks = {{1, 1025}, {1, 1537}, {3, 1100}, {1, 2500}, {1, 4000}, {1025, 1}};
// Each of these has a width or a height far below the mask's long side, so nearly the whole window
// lies outside the region. The widest is seven pixels and the tallest six rows.
const std::vector<ImageSize> kTallRegions = {{1, 1}, {1, 6}, {7, 1}, {5, 3}};

// Sweeps one general linear filter: for each kernel it builds the taps, for each region it asks
// for the sizes and initialises a spec, then it runs the border words with that spec. With intTaps
// the kernel goes in as int16 with a divisor; for double the flag has no effect, because the
// double case is tested first in both places where a kernel type is chosen.
template <class T>
void linear(FilterFn<T> fn, const char* name, int C, Tally& tally, bool intTaps = false,
            const std::vector<ImageSize>& kernels = kKernels, const std::vector<ImageSize>& rois = regions()) {
  const T value[4] = {T(1), T(2), T(3), T(4)};
  for (ImageSize k : kernels) {
    // The width is widened before the multiplication, so the number of taps is computed in size_t
    // and not in int.
    std::vector<float> taps(static_cast<std::size_t>(k.width) * k.height);
    // The taps repeat with period seven from -0.375 to 0.375 in steps of 0.125: i = 0 gives
    // -0.375, i = 3 gives 0 and i = 6 gives 0.375. Mixed signs and unequal neighbours make a
    // wrongly placed tap visible in the result.
    for (std::size_t i = 0; i < taps.size(); ++i) taps[i] = static_cast<float>(static_cast<int>(i % 7) - 3) * 0.125f;
    // All taps are multiples of 1/8, which float holds exactly, so the double copy carries the
    // same kernel without rounding.
    std::vector<double> taps64(taps.begin(), taps.end());
    std::vector<std::int16_t> taps16(taps.size());
    // Times 8 the taps become the whole numbers -3 to 3, so the cast loses nothing. Together with
    // the divisor 8 given to the init below, the integer kernel equals the float one: -0.375
    // becomes -3, and -3 / 8 is -0.375 again.
    for (std::size_t i = 0; i < taps.size(); ++i) taps16[i] = static_cast<std::int16_t>(taps[i] * 8);
    for (ImageSize roi : rois) {
      int specBytes = 0, bytes = -1;
      const int kernelType = std::is_same_v<T, double> ? Type64f : intTaps ? Type16s : Type32f;
      // Reports two sizes at once: that of the spec and that of the work buffer. It takes the
      // region as well as the kernel, which is why it sits inside the region loop.
      ASSERT_EQ(ovkiFilterBorderGetSize(k, roi, typeOf<T>(), kernelType, C, &specBytes, &bytes), StatusOk);
      // The spec gets 64 spare bytes and an ordinary allocation. Only the work buffer is held to
      // its exact size in this test.
      std::vector<std::uint8_t> spec(static_cast<std::size_t>(specBytes) + 64);
      auto* pSpec = reinterpret_cast<FilterBorderSpec*>(spec.data());
      // The init has to match the kernel type named in the size query above: 64f taps for double,
      // 16s taps with intTaps, 32f taps otherwise. A change to one of the two choices must be made
      // in the other as well.
      if constexpr (std::is_same_v<T, double>)
        ASSERT_EQ(ovkiFilterBorderInit_64f(taps64.data(), k, Type64f, C, RoundNearestEven, pSpec), StatusOk);
      else if (intTaps)
        ASSERT_EQ(ovkiFilterBorderInit_16s(taps16.data(), k, 8, typeOf<T>(), C, RoundNearestEven, pSpec), StatusOk)
            << name;
      else
        ASSERT_EQ(ovkiFilterBorderInit_32f(taps.data(), k, typeOf<T>(), C, RoundNearestEven, pSpec), StatusOk);
      // Init takes no border, so one spec serves all border words; the calls get it by pointer and
      // it must outlive this loop.
      for (int border : borders({BorderReplicate, BorderMirror, BorderConstant})) {
        const Call call = [&](const std::uint8_t* s, int ss, std::uint8_t* d, int ds, std::uint8_t* b) {
          return fn(reinterpret_cast<const T*>(s), ss, reinterpret_cast<T*>(d), ds, roi, border, value, pSpec, b);
        };
        // The suffix tells the two kernel kinds apart in a failure message, since the function
        // name, region, mask and border are the same for both.
        check<T>(describe(name, roi, k, border, false) + (intTaps ? " int taps" : ""), roi, C, marginFor(k), bytes,
                 false, call, tally);
      }
    }
  }
}

// Every type and layout of the linear filter with float taps, double taps for 64f, and then the 8u
// layouts once more with integer taps.
TEST(WorkBufferExact, FilterBorder) {
  Tally tally;
  linear<std::uint8_t>(ovkiFilterBorder_8u_C1R, "ovkiFilterBorder_8u_C1R", 1, tally);
  linear<std::uint8_t>(ovkiFilterBorder_8u_C3R, "ovkiFilterBorder_8u_C3R", 3, tally);
  linear<std::uint8_t>(ovkiFilterBorder_8u_C4R, "ovkiFilterBorder_8u_C4R", 4, tally);
  linear<std::uint16_t>(ovkiFilterBorder_16u_C1R, "ovkiFilterBorder_16u_C1R", 1, tally);
  linear<std::uint16_t>(ovkiFilterBorder_16u_C3R, "ovkiFilterBorder_16u_C3R", 3, tally);
  linear<std::uint16_t>(ovkiFilterBorder_16u_C4R, "ovkiFilterBorder_16u_C4R", 4, tally);
  linear<std::int16_t>(ovkiFilterBorder_16s_C1R, "ovkiFilterBorder_16s_C1R", 1, tally);
  linear<std::int16_t>(ovkiFilterBorder_16s_C3R, "ovkiFilterBorder_16s_C3R", 3, tally);
  linear<std::int16_t>(ovkiFilterBorder_16s_C4R, "ovkiFilterBorder_16s_C4R", 4, tally);
  linear<float>(ovkiFilterBorder_32f_C1R, "ovkiFilterBorder_32f_C1R", 1, tally);
  linear<float>(ovkiFilterBorder_32f_C3R, "ovkiFilterBorder_32f_C3R", 3, tally);
  linear<float>(ovkiFilterBorder_32f_C4R, "ovkiFilterBorder_32f_C4R", 4, tally);
  linear<double>(ovkiFilterBorder_64f_C1R, "ovkiFilterBorder_64f_C1R", 1, tally);
  // The trailing true switches to int16 taps for the same functions; kernels and regions stay at
  // their defaults.
  linear<std::uint8_t>(ovkiFilterBorder_8u_C1R, "ovkiFilterBorder_8u_C1R", 1, tally, true);
  linear<std::uint8_t>(ovkiFilterBorder_8u_C3R, "ovkiFilterBorder_8u_C3R", 3, tally, true);
  linear<std::uint8_t>(ovkiFilterBorder_8u_C4R, "ovkiFilterBorder_8u_C4R", 4, tally, true);
  EXPECT_GT(tally.ok, 0);
}

// Kernels taller than the stack block of row pointers, on the smallest
// regions, and square ones of more than 1024 taps a side on one pixel.
TEST(WorkBufferExact, FilterBorderTall) {
  Tally tally;
  // This kernel alone has 1025 * 1025 = 1050625 taps, and each output pixel needs all of them, so
  // it is paired with a region of a single pixel.
  const std::vector<ImageSize> square = {{1025, 1025}};
  const std::vector<ImageSize> pixel = {{1, 1}};
  // The braces copy both lists into a temporary that lives until the loop ends, so the reference
  // stays valid in the body.
  for (const auto& masks : {kTallMasks, square}) {
    // The length of the list tells which one is running: square has one entry and kTallMasks six.
    // A second square kernel, or a tall list cut down to one, would pair the kernels with the
    // wrong regions.
    const std::vector<ImageSize>& rois = masks.size() == 1 ? pixel : kTallRegions;
    linear<std::uint8_t>(ovkiFilterBorder_8u_C1R, "ovkiFilterBorder_8u_C1R", 1, tally, false, masks, rois);
    linear<std::uint8_t>(ovkiFilterBorder_8u_C3R, "ovkiFilterBorder_8u_C3R", 3, tally, false, masks, rois);
    linear<std::uint8_t>(ovkiFilterBorder_8u_C4R, "ovkiFilterBorder_8u_C4R", 4, tally, false, masks, rois);
    linear<std::uint16_t>(ovkiFilterBorder_16u_C1R, "ovkiFilterBorder_16u_C1R", 1, tally, false, masks, rois);
    linear<std::uint16_t>(ovkiFilterBorder_16u_C3R, "ovkiFilterBorder_16u_C3R", 3, tally, false, masks, rois);
    linear<std::uint16_t>(ovkiFilterBorder_16u_C4R, "ovkiFilterBorder_16u_C4R", 4, tally, false, masks, rois);
    linear<std::int16_t>(ovkiFilterBorder_16s_C1R, "ovkiFilterBorder_16s_C1R", 1, tally, false, masks, rois);
    linear<std::int16_t>(ovkiFilterBorder_16s_C3R, "ovkiFilterBorder_16s_C3R", 3, tally, false, masks, rois);
    linear<std::int16_t>(ovkiFilterBorder_16s_C4R, "ovkiFilterBorder_16s_C4R", 4, tally, false, masks, rois);
    linear<float>(ovkiFilterBorder_32f_C1R, "ovkiFilterBorder_32f_C1R", 1, tally, false, masks, rois);
    linear<float>(ovkiFilterBorder_32f_C3R, "ovkiFilterBorder_32f_C3R", 3, tally, false, masks, rois);
    linear<float>(ovkiFilterBorder_32f_C4R, "ovkiFilterBorder_32f_C4R", 4, tally, false, masks, rois);
    linear<double>(ovkiFilterBorder_64f_C1R, "ovkiFilterBorder_64f_C1R", 1, tally, false, masks, rois);
    linear<std::uint8_t>(ovkiFilterBorder_8u_C1R, "ovkiFilterBorder_8u_C1R", 1, tally, true, masks, rois);
    linear<std::uint8_t>(ovkiFilterBorder_8u_C3R, "ovkiFilterBorder_8u_C3R", 3, tally, true, masks, rois);
    linear<std::uint8_t>(ovkiFilterBorder_8u_C4R, "ovkiFilterBorder_8u_C4R", 4, tally, true, masks, rois);
    // Integer taps on 16s are run only here, on one channel; the sweep over ordinary kernels uses
    // them for 8u alone.
    linear<std::int16_t>(ovkiFilterBorder_16s_C1R, "ovkiFilterBorder_16s_C1R", 1, tally, true, masks, rois);
  }
  // None refused: every call at its reported size is filtered.
  EXPECT_EQ(tally.refused, 0);
  // Needed beside the check for refusals, because a tally without a single call would also show
  // none refused.
  EXPECT_GT(tally.ok, 0);
}

// ------------------------------------------------ minimum, maximum, box

using MaskQuery = StatusCode (*)(ImageSize, ImageSize, DataTypeCode, int, int*);

// Besides odd windows the list holds 4 x 4, 2 x 9 and 9 x 2. An even side has no middle pixel, so
// the window reaches one pixel further to one side than to the other: four pixels are the anchor
// plus one and two.
const std::vector<ImageSize> kWindowMasks = {{1, 3},  {3, 1},   {3, 3},  {4, 4},  {5, 5},  {7, 7},  {1, 15},
                                             {15, 1}, {31, 31}, {1, 67}, {67, 1}, {1, 101}, {2, 9}, {9, 2},
                                             {1, 301}, {3, 301}, {301, 1}, {1, 1201}};

// One window family on C channels (AC4 asks with 4); scalar-valued C1
// entries pass their first value.
template <class T, class Fn>
void window(Fn fn, MaskQuery query, const char* name, int C, const std::vector<int>& kinds, bool inPlace,
            Tally& tally, const std::vector<ImageSize>& masks, const std::vector<ImageSize>& rois) {
  // One array for both call shapes: the pointer shape gets all of it and the scalar shape just
  // value[0], so the first channel has the same border value either way.
  const T value[4] = {T(1), T(2), T(3), T(4)};
  for (ImageSize roi : rois)
    for (ImageSize mask : masks) {
      int bytes = -1;
      // A combination the query does not accept is skipped, not failed, and never reaches the
      // tally. This differs from the medians, where the query must succeed.
      if (query(roi, mask, typeOf<T>(), C, &bytes) != StatusOk) continue;
      // These are complete border words, already expanded from the kinds by the caller; expanding
      // them again here would be wrong.
      for (int border : kinds)
        for (bool ip : {false, true}) {
          // The out-of-place pass comes first and always runs; the second is left out for families
          // that are not to be run in place.
          if (ip && !inPlace) continue;
          const Call call = [&](const std::uint8_t* s, int ss, std::uint8_t* d, int ds, std::uint8_t* b) {
            // Asks whether the function accepts a plain T where the border value goes. A pointer
            // parameter does not, so such functions take the other branch. The test has to be if
            // constexpr: the branch that does not fit the function type would not compile.
            if constexpr (std::is_invocable_v<Fn, const T*, int, T*, int, ImageSize, ImageSize, BorderType, T,
                                              std::uint8_t*>)
              return fn(reinterpret_cast<const T*>(s), ss, reinterpret_cast<T*>(d), ds, roi, mask, border, value[0],
                        b);
            else
              return fn(reinterpret_cast<const T*>(s), ss, reinterpret_cast<T*>(d), ds, roi, mask, border, value,
                        b);
          };
          check<T>(describe(name, roi, mask, border, ip), roi, C, marginFor(mask), bytes, ip, call, tally);
        }
    }
}

// The four layouts of one type: C1 (scalar value or pointer), C3, C4, AC4.
template <class T, class F1>
struct Layouts {
  // A type parameter of its own because families differ just here: minimum and maximum take the
  // value itself, the box filter a pointer. The other three layouts take a pointer in both.
  F1 c1;
  PointerValue<T> c3, c4, ac4;
  // The common stem of the four names; layouts() appends the layout suffix for the messages.
  const char* name;
};

// Runs window() for the four layouts of one element type with the same query, border words, masks
// and regions. Without the last two arguments it uses the ordinary windows and regions; the tall
// tests pass their own.
template <class T, class F1>
void layouts(const Layouts<T, F1>& l, MaskQuery query, std::initializer_list<int> kinds, bool inPlace,
             Tally& tally, const std::vector<ImageSize>& masks = kWindowMasks,
             const std::vector<ImageSize>& rois = regions()) {
  const std::string n = l.name;
  // Expanded once and shared by the four runs, so each layout sees the same border words in the
  // same order.
  const std::vector<int> words = borders(kinds);
  // The temporary string lasts until the whole call has returned, so the pointer from c_str()
  // holds for as long as window() uses it.
  window<T>(l.c1, query, (n + "_C1R").c_str(), 1, words, inPlace, tally, masks, rois);
  window<T>(l.c3, query, (n + "_C3R").c_str(), 3, words, inPlace, tally, masks, rois);
  window<T>(l.c4, query, (n + "_C4R").c_str(), 4, words, inPlace, tally, masks, rois);
  // Asks with four channels like C4, so AC4 has to manage with the very size reported for C4.
  window<T>(l.ac4, query, (n + "_AC4R").c_str(), 4, words, inPlace, tally, masks, rois);
}

// Covers 8u and 32f with both operations, 16u with the maximum and 16s with the minimum. The other
// two pairings, 16u minimum and 16s maximum, are run by the tall test below.
TEST(WorkBufferExact, MinMaxBorder) {
  Tally tally;
  // A named list keeps its elements alive for the whole test, so it can be handed to each
  // layouts() call.
  const std::initializer_list<int> kinds = {BorderReplicate, BorderMirror, BorderConstant};
  layouts<std::uint8_t>(Layouts<std::uint8_t, ScalarValue<std::uint8_t>>{ovkiFilterMaxBorder_8u_C1R,
                        ovkiFilterMaxBorder_8u_C3R, ovkiFilterMaxBorder_8u_C4R, ovkiFilterMaxBorder_8u_AC4R,
                        "ovkiFilterMaxBorder_8u"}, ovkiFilterMaxBorderGetBufferSize, kinds, false, tally);
  // The query changes with the function: minimum and maximum each have their own, and pairing a
  // function with the other one's size would test the wrong promise.
  layouts<std::uint8_t>(Layouts<std::uint8_t, ScalarValue<std::uint8_t>>{ovkiFilterMinBorder_8u_C1R,
                        ovkiFilterMinBorder_8u_C3R, ovkiFilterMinBorder_8u_C4R, ovkiFilterMinBorder_8u_AC4R,
                        "ovkiFilterMinBorder_8u"}, ovkiFilterMinBorderGetBufferSize, kinds, false, tally);
  layouts<std::uint16_t>(Layouts<std::uint16_t, ScalarValue<std::uint16_t>>{ovkiFilterMaxBorder_16u_C1R,
                         ovkiFilterMaxBorder_16u_C3R, ovkiFilterMaxBorder_16u_C4R, ovkiFilterMaxBorder_16u_AC4R,
                         "ovkiFilterMaxBorder_16u"}, ovkiFilterMaxBorderGetBufferSize, kinds, false, tally);
  layouts<std::int16_t>(Layouts<std::int16_t, ScalarValue<std::int16_t>>{ovkiFilterMinBorder_16s_C1R,
                        ovkiFilterMinBorder_16s_C3R, ovkiFilterMinBorder_16s_C4R, ovkiFilterMinBorder_16s_AC4R,
                        "ovkiFilterMinBorder_16s"}, ovkiFilterMinBorderGetBufferSize, kinds, false, tally);
  layouts<float>(Layouts<float, ScalarValue<float>>{ovkiFilterMaxBorder_32f_C1R, ovkiFilterMaxBorder_32f_C3R,
                 ovkiFilterMaxBorder_32f_C4R, ovkiFilterMaxBorder_32f_AC4R, "ovkiFilterMaxBorder_32f"},
                 ovkiFilterMaxBorderGetBufferSize, kinds, false, tally);
  layouts<float>(Layouts<float, ScalarValue<float>>{ovkiFilterMinBorder_32f_C1R, ovkiFilterMinBorder_32f_C3R,
                 ovkiFilterMinBorder_32f_C4R, ovkiFilterMinBorder_32f_AC4R, "ovkiFilterMinBorder_32f"},
                 ovkiFilterMinBorderGetBufferSize, kinds, false, tally);
  EXPECT_GT(tally.ok, 0);
}

// Windows taller than the stack block of row pointers: the reported size
// must do for every type and layout.
TEST(WorkBufferExact, MinMaxBorderTall) {
  // One operation per element type: maximum for 8u and 16s, minimum for 16u and 32f. The masks run
  // to 4000 rows while the regions have at most six, so the size can owe little to the region's
  // height.
  Tally tally;
  const std::initializer_list<int> kinds = {BorderReplicate, BorderMirror, BorderConstant};
  layouts<std::uint8_t>(Layouts<std::uint8_t, ScalarValue<std::uint8_t>>{ovkiFilterMaxBorder_8u_C1R,
                        ovkiFilterMaxBorder_8u_C3R, ovkiFilterMaxBorder_8u_C4R, ovkiFilterMaxBorder_8u_AC4R,
                        "ovkiFilterMaxBorder_8u"}, ovkiFilterMaxBorderGetBufferSize, kinds, false, tally, kTallMasks,
                        kTallRegions);
  layouts<std::uint16_t>(Layouts<std::uint16_t, ScalarValue<std::uint16_t>>{ovkiFilterMinBorder_16u_C1R,
                         ovkiFilterMinBorder_16u_C3R, ovkiFilterMinBorder_16u_C4R, ovkiFilterMinBorder_16u_AC4R,
                         "ovkiFilterMinBorder_16u"}, ovkiFilterMinBorderGetBufferSize, kinds, false, tally,
                         kTallMasks, kTallRegions);
  layouts<std::int16_t>(Layouts<std::int16_t, ScalarValue<std::int16_t>>{ovkiFilterMaxBorder_16s_C1R,
                        ovkiFilterMaxBorder_16s_C3R, ovkiFilterMaxBorder_16s_C4R, ovkiFilterMaxBorder_16s_AC4R,
                        "ovkiFilterMaxBorder_16s"}, ovkiFilterMaxBorderGetBufferSize, kinds, false, tally, kTallMasks,
                        kTallRegions);
  layouts<float>(Layouts<float, ScalarValue<float>>{ovkiFilterMinBorder_32f_C1R, ovkiFilterMinBorder_32f_C3R,
                 ovkiFilterMinBorder_32f_C4R, ovkiFilterMinBorder_32f_AC4R, "ovkiFilterMinBorder_32f"},
                 ovkiFilterMinBorderGetBufferSize, kinds, false, tally, kTallMasks, kTallRegions);
  // None refused: every call at its reported size is filtered.
  EXPECT_EQ(tally.refused, 0);
  // Shows that calls were made at all; with every query declined the count of refusals would be
  // zero as well.
  EXPECT_GT(tally.ok, 0);
}

// The box filter differs from minimum and maximum in two ways: its one-channel functions take the
// border value by pointer, and the in-place flag is set, so each combination is run twice.
TEST(WorkBufferExact, BoxBorder) {
  Tally tally;
  const std::initializer_list<int> kinds = {BorderReplicate, BorderMirror, BorderConstant};
  layouts<std::uint8_t>(Layouts<std::uint8_t, PointerValue<std::uint8_t>>{ovkiFilterBoxBorder_8u_C1R,
                        ovkiFilterBoxBorder_8u_C3R, ovkiFilterBoxBorder_8u_C4R, ovkiFilterBoxBorder_8u_AC4R,
                        "ovkiFilterBoxBorder_8u"}, ovkiFilterBoxBorderGetBufferSize, kinds, true, tally);
  layouts<std::uint16_t>(Layouts<std::uint16_t, PointerValue<std::uint16_t>>{ovkiFilterBoxBorder_16u_C1R,
                         ovkiFilterBoxBorder_16u_C3R, ovkiFilterBoxBorder_16u_C4R, ovkiFilterBoxBorder_16u_AC4R,
                         "ovkiFilterBoxBorder_16u"}, ovkiFilterBoxBorderGetBufferSize, kinds, true, tally);
  layouts<std::int16_t>(Layouts<std::int16_t, PointerValue<std::int16_t>>{ovkiFilterBoxBorder_16s_C1R,
                        ovkiFilterBoxBorder_16s_C3R, ovkiFilterBoxBorder_16s_C4R, ovkiFilterBoxBorder_16s_AC4R,
                        "ovkiFilterBoxBorder_16s"}, ovkiFilterBoxBorderGetBufferSize, kinds, true, tally);
  layouts<float>(Layouts<float, PointerValue<float>>{ovkiFilterBoxBorder_32f_C1R, ovkiFilterBoxBorder_32f_C3R,
                 ovkiFilterBoxBorder_32f_C4R, ovkiFilterBoxBorder_32f_AC4R, "ovkiFilterBoxBorder_32f"},
                 ovkiFilterBoxBorderGetBufferSize, kinds, true, tally);
  EXPECT_GT(tally.ok, 0);
}

// ------------------------------------------- fixed masks and derivatives

using CodeQuery = StatusCode (*)(ImageSize, MaskSizeCode, DataTypeCode, DataTypeCode, int, int*);
// The one-channel shape for filters whose window is given by a mask code. Source and destination
// types may differ, and the border value has the source type because it stands in for source
// pixels.
template <class S, class D>
using CodeScalar = StatusCode (*)(const S*, int, D*, int, ImageSize, MaskSizeCode, BorderType, S, std::uint8_t*);
// The same with one border value per channel behind a pointer.
template <class S, class D>
using CodePointer = StatusCode (*)(const S*, int, D*, int, ImageSize, MaskSizeCode, BorderType, const S*,
                                   std::uint8_t*);

// Uses the same mapping as the source type, including its fallback to Type64f. The destinations
// asked about here are uint8_t, int16_t and float, each of which has a branch of its own.
template <class D>
int dstTypeOf() {
  return typeOf<D>();
}

// Sweeps one filter with a mask code over the regions, four codes and all border words. It serves
// both the fixed masks, where source and destination types agree, and the derivatives, where they
// may not.
template <class S, class D, class Fn>
void codeFilter(Fn fn, CodeQuery query, const char* name, int C, Tally& tally) {
  const S value[4] = {S(1), S(2), S(3), S(4)};
  for (ImageSize roi : regions())
    for (MaskSizeCode code : {Mask3x3, Mask5x5, Mask1x3, Mask3x1}) {
      int bytes = -1;
      // Each filter is offered all four codes, and those its query does not accept for these types
      // are passed over. So the one list can serve filters with different sets of masks.
      if (query(roi, code, typeOf<S>(), dstTypeOf<D>(), C, &bytes) != StatusOk) continue;
      // The tens digit of the code is read as the width and the units digit as the height, so a
      // code of 13 gives {1, 3}. The result goes into the message only; the filter gets the code
      // itself.
      const ImageSize mask{code / 10, code % 10};
      for (int border : borders({BorderReplicate, BorderMirror, BorderConstant}))
        for (bool ip : {false, true}) {
          // In place needs one buffer to hold both images with equal element sizes, so it is run
          // only where source and destination have the same type.
          if (ip && !std::is_same_v<S, D>) continue;
          const Call call = [&](const std::uint8_t* s, int ss, std::uint8_t* d, int ds, std::uint8_t* b) {
            // Compares the exact function type, which works because Fn is deduced from a pointer
            // declared as CodeScalar or CodePointer. As in window(), the branch that does not fit
            // must be discarded at compile time.
            if constexpr (std::is_same_v<Fn, CodeScalar<S, D>>)
              return fn(reinterpret_cast<const S*>(s), ss, reinterpret_cast<D*>(d), ds, roi, code, border, value[0],
                        b);
            else
              return fn(reinterpret_cast<const S*>(s), ss, reinterpret_cast<D*>(d), ds, roi, code, border, value,
                        b);
          };
          // The margin is three pixels for all codes and is not derived from the mask. The largest
          // window, 5 x 5, reaches two pixels from its centre, so one is left over.
          check<S, D>(describe(name, roi, mask, border, ip), roi, C, {3, 3}, bytes, ip, call, tally);
        }
    }
}

// The four layouts of one filter with the query they share. Only the one-channel entry takes its
// border value directly.
template <class T>
struct FixedSet {
  CodeScalar<T, T> c1;
  CodePointer<T, T> c3, c4, ac4;
  CodeQuery query;
  const char* name;
};

// Gives T for both source and destination, so codeFilter also runs each layout in place. AC4 is
// queried with four channels, as in layouts().
template <class T>
void fixedSet(const FixedSet<T>& f, Tally& tally) {
  const std::string n = f.name;
  codeFilter<T, T>(f.c1, f.query, (n + "_C1R").c_str(), 1, tally);
  codeFilter<T, T>(f.c3, f.query, (n + "_C3R").c_str(), 3, tally);
  codeFilter<T, T>(f.c4, f.query, (n + "_C4R").c_str(), 4, tally);
  codeFilter<T, T>(f.ac4, f.query, (n + "_AC4R").c_str(), 4, tally);
}

TEST(WorkBufferExact, FixedMasks) {
  Tally tally;
  // Laplace, sharpen and high-pass in four layouts each; the two arrays below repeat the set for
  // 16s and 32f. The query belongs to the filter and not to the type, so the same three queries
  // appear in all arrays and get the type as an argument.
  const FixedSet<std::uint8_t> s8[] = {
      {ovkiFilterLaplaceBorder_8u_C1R, ovkiFilterLaplaceBorder_8u_C3R, ovkiFilterLaplaceBorder_8u_C4R,
       ovkiFilterLaplaceBorder_8u_AC4R, ovkiFilterLaplaceBorderGetBufferSize, "ovkiFilterLaplaceBorder_8u"},
      {ovkiFilterSharpenBorder_8u_C1R, ovkiFilterSharpenBorder_8u_C3R, ovkiFilterSharpenBorder_8u_C4R,
       ovkiFilterSharpenBorder_8u_AC4R, ovkiFilterSharpenBorderGetBufferSize, "ovkiFilterSharpenBorder_8u"},
      {ovkiFilterHipassBorder_8u_C1R, ovkiFilterHipassBorder_8u_C3R, ovkiFilterHipassBorder_8u_C4R,
       ovkiFilterHipassBorder_8u_AC4R, ovkiFilterHipassBorderGetBufferSize, "ovkiFilterHipassBorder_8u"}};
  const FixedSet<std::int16_t> s16[] = {
      {ovkiFilterLaplaceBorder_16s_C1R, ovkiFilterLaplaceBorder_16s_C3R, ovkiFilterLaplaceBorder_16s_C4R,
       ovkiFilterLaplaceBorder_16s_AC4R, ovkiFilterLaplaceBorderGetBufferSize, "ovkiFilterLaplaceBorder_16s"},
      {ovkiFilterSharpenBorder_16s_C1R, ovkiFilterSharpenBorder_16s_C3R, ovkiFilterSharpenBorder_16s_C4R,
       ovkiFilterSharpenBorder_16s_AC4R, ovkiFilterSharpenBorderGetBufferSize, "ovkiFilterSharpenBorder_16s"},
      {ovkiFilterHipassBorder_16s_C1R, ovkiFilterHipassBorder_16s_C3R, ovkiFilterHipassBorder_16s_C4R,
       ovkiFilterHipassBorder_16s_AC4R, ovkiFilterHipassBorderGetBufferSize, "ovkiFilterHipassBorder_16s"}};
  const FixedSet<float> s32[] = {
      {ovkiFilterLaplaceBorder_32f_C1R, ovkiFilterLaplaceBorder_32f_C3R, ovkiFilterLaplaceBorder_32f_C4R,
       ovkiFilterLaplaceBorder_32f_AC4R, ovkiFilterLaplaceBorderGetBufferSize, "ovkiFilterLaplaceBorder_32f"},
      {ovkiFilterSharpenBorder_32f_C1R, ovkiFilterSharpenBorder_32f_C3R, ovkiFilterSharpenBorder_32f_C4R,
       ovkiFilterSharpenBorder_32f_AC4R, ovkiFilterSharpenBorderGetBufferSize, "ovkiFilterSharpenBorder_32f"},
      {ovkiFilterHipassBorder_32f_C1R, ovkiFilterHipassBorder_32f_C3R, ovkiFilterHipassBorder_32f_C4R,
       ovkiFilterHipassBorder_32f_AC4R, ovkiFilterHipassBorderGetBufferSize, "ovkiFilterHipassBorder_32f"}};
  // Three loops and not one, because the element type is part of the array type.
  for (const auto& f : s8) fixedSet(f, tally);
  for (const auto& f : s16) fixedSet(f, tally);
  for (const auto& f : s32) fixedSet(f, tally);
  EXPECT_GT(tally.ok, 0);
}

// One derivative function of one channel with its own query. Each direction and order has a
// separate query, so a new row has to name the one that belongs to its function.
template <class S, class D>
struct Derivative {
  CodeScalar<S, D> fn;
  CodeQuery query;
  const char* name;
};

TEST(WorkBufferExact, Derivatives) {
  Tally tally;
  // From 8u to 16s the element types differ, so these run out of place only. The Roberts filters
  // appear in this list alone.
  const Derivative<std::uint8_t, std::int16_t> d8[] = {
      {ovkiFilterSobelVertBorder_8u16s_C1R, ovkiFilterSobelVertBorderGetBufferSize, "ovkiFilterSobelVertBorder_8u16s_C1R"},
      {ovkiFilterSobelHorizBorder_8u16s_C1R, ovkiFilterSobelHorizBorderGetBufferSize, "ovkiFilterSobelHorizBorder_8u16s_C1R"},
      {ovkiFilterSobelNegVertBorder_8u16s_C1R, ovkiFilterSobelNegVertBorderGetBufferSize, "ovkiFilterSobelNegVertBorder_8u16s_C1R"},
      {ovkiFilterSobelVertSecondBorder_8u16s_C1R, ovkiFilterSobelVertSecondBorderGetBufferSize, "ovkiFilterSobelVertSecondBorder_8u16s_C1R"},
      {ovkiFilterSobelHorizSecondBorder_8u16s_C1R, ovkiFilterSobelHorizSecondBorderGetBufferSize, "ovkiFilterSobelHorizSecondBorder_8u16s_C1R"},
      {ovkiFilterScharrVertMaskBorder_8u16s_C1R, ovkiFilterScharrVertMaskBorderGetBufferSize, "ovkiFilterScharrVertMaskBorder_8u16s_C1R"},
      {ovkiFilterScharrHorizMaskBorder_8u16s_C1R, ovkiFilterScharrHorizMaskBorderGetBufferSize, "ovkiFilterScharrHorizMaskBorder_8u16s_C1R"},
      {ovkiFilterPrewittVertBorder_8u16s_C1R, ovkiFilterPrewittVertBorderGetBufferSize, "ovkiFilterPrewittVertBorder_8u16s_C1R"},
      {ovkiFilterPrewittHorizBorder_8u16s_C1R, ovkiFilterPrewittHorizBorderGetBufferSize, "ovkiFilterPrewittHorizBorder_8u16s_C1R"},
      {ovkiFilterRobertsUpBorder_8u16s_C1R, ovkiFilterRobertsUpBorderGetBufferSize, "ovkiFilterRobertsUpBorder_8u16s_C1R"},
      {ovkiFilterRobertsDownBorder_8u16s_C1R, ovkiFilterRobertsDownBorderGetBufferSize, "ovkiFilterRobertsDownBorder_8u16s_C1R"}};
  // Source and destination are both float, so codeFilter adds the in-place pass.
  const Derivative<float, float> d32[] = {
      {ovkiFilterSobelVertBorder_32f_C1R, ovkiFilterSobelVertBorderGetBufferSize, "ovkiFilterSobelVertBorder_32f_C1R"},
      {ovkiFilterSobelNegVertBorder_32f_C1R, ovkiFilterSobelNegVertBorderGetBufferSize, "ovkiFilterSobelNegVertBorder_32f_C1R"},
      {ovkiFilterSobelHorizBorder_32f_C1R, ovkiFilterSobelHorizBorderGetBufferSize, "ovkiFilterSobelHorizBorder_32f_C1R"},
      {ovkiFilterSobelHorizSecondBorder_32f_C1R, ovkiFilterSobelHorizSecondBorderGetBufferSize, "ovkiFilterSobelHorizSecondBorder_32f_C1R"},
      {ovkiFilterSobelVertSecondBorder_32f_C1R, ovkiFilterSobelVertSecondBorderGetBufferSize, "ovkiFilterSobelVertSecondBorder_32f_C1R"},
      {ovkiFilterScharrVertMaskBorder_32f_C1R, ovkiFilterScharrVertMaskBorderGetBufferSize, "ovkiFilterScharrVertMaskBorder_32f_C1R"},
      {ovkiFilterScharrHorizMaskBorder_32f_C1R, ovkiFilterScharrHorizMaskBorderGetBufferSize, "ovkiFilterScharrHorizMaskBorder_32f_C1R"},
      {ovkiFilterPrewittVertBorder_32f_C1R, ovkiFilterPrewittVertBorderGetBufferSize, "ovkiFilterPrewittVertBorder_32f_C1R"},
      {ovkiFilterPrewittHorizBorder_32f_C1R, ovkiFilterPrewittHorizBorderGetBufferSize, "ovkiFilterPrewittHorizBorder_32f_C1R"}};
  for (const auto& d : d8) codeFilter<std::uint8_t, std::int16_t>(d.fn, d.query, d.name, 1, tally);
  for (const auto& d : d32) codeFilter<float, float>(d.fn, d.query, d.name, 1, tally);
  // Also run in place. Several functions share a query with the lists above; the source and
  // destination codes passed by codeFilter tell the query which variant is meant.
  const Derivative<std::int16_t, std::int16_t> d16[] = {
      {ovkiFilterSobelVertBorder_16s_C1R, ovkiFilterSobelVertBorderGetBufferSize, "ovkiFilterSobelVertBorder_16s_C1R"},
      {ovkiFilterSobelHorizBorder_16s_C1R, ovkiFilterSobelHorizBorderGetBufferSize, "ovkiFilterSobelHorizBorder_16s_C1R"},
      {ovkiFilterScharrVertMaskBorder_16s_C1R, ovkiFilterScharrVertMaskBorderGetBufferSize, "ovkiFilterScharrVertMaskBorder_16s_C1R"},
      {ovkiFilterScharrHorizMaskBorder_16s_C1R, ovkiFilterScharrHorizMaskBorderGetBufferSize, "ovkiFilterScharrHorizMaskBorder_16s_C1R"},
      {ovkiFilterPrewittVertBorder_16s_C1R, ovkiFilterPrewittVertBorderGetBufferSize, "ovkiFilterPrewittVertBorder_16s_C1R"},
      {ovkiFilterPrewittHorizBorder_16s_C1R, ovkiFilterPrewittHorizBorderGetBufferSize, "ovkiFilterPrewittHorizBorder_16s_C1R"}};
  for (const auto& d : d16) codeFilter<std::int16_t, std::int16_t>(d.fn, d.query, d.name, 1, tally);
  EXPECT_GT(tally.ok, 0);
}

// ------------------------------------------------------- window sums

template <class S, class D>
using SumFn = StatusCode (*)(const S*, int, D*, int, ImageSize, ImageSize, BorderType, const S*, std::uint8_t*);

// Sweeps the window sums of one type pair. The array reference fixes the length at four, so a list
// of any other length does not compile; its order must be C1, C3, C4, AC4, because the same index
// picks the channel count and the name suffix.
template <class S, class D>
void sums(const SumFn<S, D> (&fns)[4], const char* name, Tally& tally) {
  const S value[4] = {S(1), S(2), S(3), S(4)};
  // AC4 stands at index 3 with four channels, the same as C4 at index 2, so both get the same size
  // from the query.
  const int channels[4] = {1, 3, 4, 4};
  const char* layout[4] = {"_C1R", "_C3R", "_C4R", "_AC4R"};
  for (int l = 0; l < 4; ++l)
    for (ImageSize roi : regions())
      for (ImageSize mask : kWindowMasks) {
        int bytes = -1;
        // Only the source type goes into the query. That also keeps the int32_t destination of the
        // 8u sums away from typeOf, which has no branch for it.
        if (ovkiSumWindowGetBufferSize(roi, mask, typeOf<S>(), channels[l], &bytes) != StatusOk) continue;
        for (int border : borders({BorderReplicate, BorderMirror, BorderConstant})) {
          const Call call = [&](const std::uint8_t* s, int ss, std::uint8_t* d, int ds, std::uint8_t* b) {
            return fns[l](reinterpret_cast<const S*>(s), ss, reinterpret_cast<D*>(d), ds, roi, mask, border, value,
                          b);
          };
          // The destination element may be wider than the source one, four bytes against one for
          // 8u, hence the two types given to check. The sums are run out of place only, the float
          // ones included.
          check<S, D>(describe((std::string(name) + layout[l]).c_str(), roi, mask, border, false), roi, channels[l],
                      marginFor(mask), bytes, false, call, tally);
        }
      }
}

TEST(WorkBufferExact, SumWindow) {
  Tally tally;
  // The order in each of these arrays is the one sums() expects. The 8u sums go to 32-bit
  // integers, the other three types to float.
  const SumFn<std::uint8_t, std::int32_t> s8[4] = {ovkiSumWindow_8u32s_C1R, ovkiSumWindow_8u32s_C3R,
                                                    ovkiSumWindow_8u32s_C4R, ovkiSumWindow_8u32s_AC4R};
  const SumFn<std::uint16_t, float> s16u[4] = {ovkiSumWindow_16u32f_C1R, ovkiSumWindow_16u32f_C3R,
                                               ovkiSumWindow_16u32f_C4R, ovkiSumWindow_16u32f_AC4R};
  const SumFn<std::int16_t, float> s16s[4] = {ovkiSumWindow_16s32f_C1R, ovkiSumWindow_16s32f_C3R,
                                              ovkiSumWindow_16s32f_C4R, ovkiSumWindow_16s32f_AC4R};
  const SumFn<float, float> s32[4] = {ovkiSumWindow_32f_C1R, ovkiSumWindow_32f_C3R, ovkiSumWindow_32f_C4R,
                                      ovkiSumWindow_32f_AC4R};
  sums(s8, "ovkiSumWindow_8u32s", tally);
  sums(s16u, "ovkiSumWindow_16u32f", tally);
  sums(s16s, "ovkiSumWindow_16s32f", tally);
  sums(s32, "ovkiSumWindow_32f", tally);
  EXPECT_GT(tally.ok, 0);
}

// ------------------------------------------- filters without a border

TEST(WorkBufferExact, PlainFilterAndMedian) {
  // These functions take no border word, so the pixels under the window outside the region have to
  // be real ones, and the margin around the source must cover the mask. The border shown in the
  // messages is a constant 0.
  Tally tally;
  const ImageSize masks[] = {{1, 3}, {3, 3}, {5, 5}, {3, 5}, {7, 7}, {1, 67}, {67, 1}, {1, 101}, {25, 25}, {1, 301}};
  for (ImageSize mask : masks) {
    // Every tap is 1/16, exact in binary. The kernel is not normalised: a 1 x 3 mask sums to
    // 0.1875 and a 7 x 7 one to 3.0625.
    std::vector<double> taps(static_cast<std::size_t>(mask.width) * mask.height, 0.0625);
    // All sides in the list are odd, so halving gives the centre: 3 gives 1, 7 gives 3 and 301
    // gives 150.
    const ImagePoint anchor{mask.width / 2, mask.height / 2};
    for (ImageSize roi : regions()) {
      // One variable for four different queries. Each use follows a successful query in the same
      // step, so a size never carries over from one filter to the next.
      int bytes = -1;
      // Takes the mask and the region's width but not its height: the same buffer has to do for
      // any number of rows.
      if (ovkiFilterGetBufSize_64f_C1R(mask, roi.width, &bytes) == StatusOk) {
        const Call call = [&](const std::uint8_t* s, int ss, std::uint8_t* d, int ds, std::uint8_t* b) {
          return ovkiFilter_64f_C1R(reinterpret_cast<const double*>(s), ss, reinterpret_cast<double*>(d), ds, roi,
                                    taps.data(), mask, anchor, b);
        };
        check<double>(describe("ovkiFilter_64f_C1R", roi, mask, 0, false), roi, 1, marginFor(mask), bytes, false,
                      call, tally);
      }
      for (int C : {3, 4}) {
        if (ovkiFilterMedianGetBufferSize_32f(roi, mask, C, &bytes) != StatusOk) continue;
        const Call call = [&](const std::uint8_t* s, int ss, std::uint8_t* d, int ds, std::uint8_t* b) {
          // The two functions have the same signature, so the choice can be made at run time and
          // the call below is written once.
          auto* fn = C == 3 ? ovkiFilterMedian_32f_C3R : ovkiFilterMedian_32f_C4R;
          return fn(reinterpret_cast<const float*>(s), ss, reinterpret_cast<float*>(d), ds, roi, mask, anchor, b);
        };
        check<float>(describe(C == 3 ? "ovkiFilterMedian_32f_C3R" : "ovkiFilterMedian_32f_C4R", roi, mask, 0, false),
                     roi, C, marginFor(mask), bytes, false, call, tally);
      }
      if (ovkiFilterMedianGetBufferSize_64f(roi, mask, 1, &bytes) == StatusOk) {
        const Call call = [&](const std::uint8_t* s, int ss, std::uint8_t* d, int ds, std::uint8_t* b) {
          return ovkiFilterMedian_64f_C1R(reinterpret_cast<const double*>(s), ss, reinterpret_cast<double*>(d), ds,
                                          roi, mask, anchor, b);
        };
        check<double>(describe("ovkiFilterMedian_64f_C1R", roi, mask, 0, false), roi, 1, marginFor(mask), bytes,
                      false, call, tally);
      }
      if (ovkiFilterWienerGetBufferSize(roi, mask, 1, &bytes) == StatusOk) {
        const Call call = [&](const std::uint8_t* s, int ss, std::uint8_t* d, int ds, std::uint8_t* b) {
          // The noise value is passed by address, so it is set anew inside the call. Whatever a
          // run leaves in it, the next one starts from 0.01 again and the results stay comparable.
          float noise = 0.01f;
          return ovkiFilterWiener_8u_C1R(s, ss, d, ds, roi, mask, anchor, &noise, b);
        };
        check<std::uint8_t>(describe("ovkiFilterWiener_8u_C1R", roi, mask, 0, false), roi, 1, marginFor(mask), bytes,
                            false, call, tally);
      }
    }
  }
  EXPECT_GT(tally.ok, 0);
}

// The plain 64f filter under kernels taller than the stack block of row
// pointers.
TEST(WorkBufferExact, PlainFilterTall) {
  // Here the size query must accept each pair, unlike in the sweep above, where a declined one is
  // skipped.
  Tally tally;
  for (ImageSize mask : kTallMasks) {
    std::vector<double> taps(static_cast<std::size_t>(mask.width) * mask.height, 0.0625);
    // Some of these masks have an even side, where halving gives the pixel just past the middle:
    // 1100 gives 550, with 550 rows before the anchor and 549 after it. For 1025 it is 512, the
    // exact centre.
    const ImagePoint anchor{mask.width / 2, mask.height / 2};
    for (ImageSize roi : kTallRegions) {
      int bytes = -1;
      ASSERT_EQ(ovkiFilterGetBufSize_64f_C1R(mask, roi.width, &bytes), StatusOk);
      const Call call = [&](const std::uint8_t* s, int ss, std::uint8_t* d, int ds, std::uint8_t* b) {
        return ovkiFilter_64f_C1R(reinterpret_cast<const double*>(s), ss, reinterpret_cast<double*>(d), ds, roi,
                                  taps.data(), mask, anchor, b);
      };
      check<double>(describe("ovkiFilter_64f_C1R", roi, mask, 0, false), roi, 1, marginFor(mask), bytes, false, call,
                    tally);
    }
  }
  // None refused: every call at its reported size is filtered.
  EXPECT_EQ(tally.refused, 0);
  EXPECT_GT(tally.ok, 0);
}

// ---------------------------------------------------- gradient vectors

template <class S, class D, class V>
using GradFn = StatusCode (*)(const S*, int, D*, int, D*, int, D*, int, float*, int, ImageSize, MaskSizeCode,
                              NormKind, BorderType, V, std::uint8_t*);

// Gx goes to the checked destination; Gy, the magnitude and the angle to
// planes of their own.
template <class S, class D, class V>
void gradient(GradFn<S, D, V> fn, const char* name, int C, Tally& tally) {
  // Both forms of the border value come from this array: the first entry for functions that take a
  // value, the whole array for those that take a pointer.
  const S value[4] = {S(1), S(2), S(3), S(4)};
  for (ImageSize roi : regions())
    for (MaskSizeCode code : {Mask3x3, Mask5x5})
      for (NormKind norm : {NormKindOne, NormL1, NormL2}) {
        int bytes = -1;
        // The norm is not an argument of the query, so the same size has to serve all three norms.
        if (ovkiGradientVectorGetBufferSize(roi, code, typeOf<S>(), C, &bytes) != StatusOk) continue;
        const ImageSize mask{code / 10, code % 10};
        for (int border : borders({BorderReplicate, BorderMirror, BorderConstant})) {
          const Call call = [&](const std::uint8_t* s, int ss, std::uint8_t* d, int ds, std::uint8_t* b) {
            // Allocated inside the call, so each run starts with zeroed planes of its own. They
            // are dropped on return: what the function writes to them is not compared, only its
            // status and Gx are handed back.
            std::vector<D> gy(static_cast<std::size_t>(roi.width) * roi.height), mag(gy.size());
            std::vector<float> angle(gy.size());
            // Steps are in bytes and the rows lie without gaps: seven pixels give 14 for int16_t
            // gradients and 28 for the float angle.
            const int step = static_cast<int>(roi.width * sizeof(D)), astep = roi.width * 4;
            V v;
            // V is either the source type or a pointer to it, and only the matching assignment
            // compiles, hence the compile-time choice.
            if constexpr (std::is_pointer_v<V>) v = value;
            else v = value[0];
            return fn(reinterpret_cast<const S*>(s), ss, reinterpret_cast<D*>(d), ds, gy.data(), step, mag.data(),
                      step, angle.data(), astep, roi, code, norm, border, v, b);
          };
          // The norm is added to the name because the loop over it would otherwise give three
          // cases the same message. The margin of three covers the two-pixel reach of a 5 x 5
          // mask.
          check<S, D>(describe(name, roi, mask, border, false) + " norm " + std::to_string(norm), roi, C, {3, 3},
                      bytes, false, call, tally, 1);
        }
      }
}

TEST(WorkBufferExact, GradientVectors) {
  Tally tally;
  // The third template argument names the form of the border value: the one-channel functions take
  // the value, the C3C1 functions a pointer to three of them.
  gradient<std::uint8_t, std::int16_t, std::uint8_t>(ovkiGradientVectorSobel_8u16s_C1R,
                                                     "ovkiGradientVectorSobel_8u16s_C1R", 1, tally);
  gradient<std::uint8_t, std::int16_t, const std::uint8_t*>(ovkiGradientVectorScharr_8u16s_C3C1R,
                                                            "ovkiGradientVectorScharr_8u16s_C3C1R", 3, tally);
  gradient<std::uint16_t, float, std::uint16_t>(ovkiGradientVectorPrewitt_16u32f_C1R,
                                                "ovkiGradientVectorPrewitt_16u32f_C1R", 1, tally);
  gradient<std::int16_t, float, const std::int16_t*>(ovkiGradientVectorSobel_16s32f_C3C1R,
                                                     "ovkiGradientVectorSobel_16s32f_C3C1R", 3, tally);
  gradient<float, float, float>(ovkiGradientVectorSobel_32f_C1R, "ovkiGradientVectorSobel_32f_C1R", 1, tally);
  gradient<float, float, const float*>(ovkiGradientVectorScharr_32f_C3C1R, "ovkiGradientVectorScharr_32f_C3C1R", 3,
                                       tally);
  EXPECT_GT(tally.ok, 0);
}

// -------------------------------------------------------------- HOG

TEST(WorkBufferExact, Hog) {
  Tally tally;
  // The size pairs that close the three configurations, 4 x 4, 6 x 6 and 8 x 12, also stand in the
  // list of regions, next to regions that are not a multiple of them.
  const HOGConfig configs[] = {{0, 2, 4, 2, 4, 1.0f, 0.2f, {4, 4}}, {1, 2, 4, 2, 9, 0.5f, 0.2f, {6, 6}},
                               {0, 4, 8, 4, 8, 2.0f, 0.3f, {8, 12}}};
  const ImageSize rois[] = {{4, 4}, {6, 6}, {7, 9}, {8, 12}, {13, 9}, {17, 13}};
  for (const HOGConfig& cfg : configs) {
    int specBytes = 0;
    // The order is fixed: the size of the spec, its initialisation, then the two queries that read
    // the finished spec. One spec serves all regions, borders and channel counts below.
    ASSERT_EQ(ovkiHOGGetSize(&cfg, &specBytes), StatusOk);
    std::vector<std::uint8_t> spec(static_cast<std::size_t>(specBytes) + 64);
    auto* pSpec = reinterpret_cast<HOGSpec*>(spec.data());
    ASSERT_EQ(ovkiHOGInit(&cfg, pSpec), StatusOk);
    int descBytes = 0;
    ASSERT_EQ(ovkiHOGGetDescriptorSize(pSpec, &descBytes), StatusOk);
    for (ImageSize roi : rois) {
      int bytes = -1;
      // The query gets neither the channel count nor the border, so the one size has to do for the
      // one-channel and the three-channel call alike. Regions it does not accept are skipped.
      if (ovkiHOGGetBufferSize(pSpec, roi, &bytes) != StatusOk) continue;
      for (int border : borders({BorderReplicate, BorderMirror, BorderConstant}))
        for (int C : {1, 3}) {
          // The descriptor is folded into the destination region so that the
          // check sees every value of it.
          const Call call = [&](const std::uint8_t* s, int ss, std::uint8_t* d, int ds, std::uint8_t* b) {
            // Bytes to floats, plus one element, so the vector is never empty and a remainder in
            // the division would still fit. The vector starts at zero, so elements that are not
            // written add nothing to the sums below.
            std::vector<float> desc(static_cast<std::size_t>(descBytes) / 4 + 1);
            const std::uint8_t value[3] = {1, 2, 3};
            const StatusCode st = C == 1 ? ovkiHOG_8u32f_C1R(s, ss, roi, nullptr, 1, desc.data(), pSpec, border, 1, b)
                                         : ovkiHOG_8u32f_C3R(s, ss, roi, nullptr, 1, desc.data(), pSpec, border, value, b);
            for (int y = 0; y < roi.height; ++y)
              for (int x = 0; x < roi.width; ++x) {
                float v = 0;
                // Entry i of the descriptor goes to pixel i modulo the pixel count. In a 4 x 4
                // region, pixel x = 1, y = 2 starts at 9 and adds entries 9, 25, 41 and so on. A
                // pixel whose index lies past the end of the descriptor gets 0.
                for (std::size_t i = static_cast<std::size_t>(y * roi.width + x); i < desc.size();
                     i += static_cast<std::size_t>(roi.width) * roi.height)
                  v += desc[i];
                // Copied bytewise because d and ds are chosen by the checker and need not be a
                // multiple of four.
                std::memcpy(d + static_cast<std::size_t>(y) * ds + x * 4, &v, 4);
              }
            // The status of the HOG call is kept until the folding is done, so the destination is
            // filled whatever the call returned.
            return st;
          };
          // The destination type is float because of the folded sums, one per pixel, even with
          // three source channels. The window size takes the mask's place in the message.
          check<std::uint8_t, float>(describe(C == 1 ? "ovkiHOG_8u32f_C1R" : "ovkiHOG_8u32f_C3R", roi,
                                              cfg.windowSize, border, false),
                                     roi, C, {2, 2}, bytes, false, call, tally, 1);
        }
    }
  }
  EXPECT_GT(tally.ok, 0);
}

// ---------------------------------------------------- cubic resizing

template <class T>
using CubicFn = StatusCode (*)(const T*, int, T*, int, ImagePoint, ImageSize, BorderType, const T*, const ResizeSpec*,
                               std::uint8_t*);

// Runs the cubic resize for three layouts. Here the region is the destination, and the source size
// is derived from it.
TEST(WorkBufferExact, ResizeCubic) {
  Tally tally;
  const CubicFn<std::uint8_t> fns[3] = {ovkiResizeCubic_8u_C1R, ovkiResizeCubic_8u_C3R, ovkiResizeCubic_8u_C4R};
  const int channels[3] = {1, 3, 4};
  const std::uint8_t value[4] = {1, 2, 3, 4};
  // The factor gives the source relative to the destination: -2 is half of it rounded up, 1 the
  // same size, 2 twice as large, and never less than 4. A width of 5 gives 4 (from 3), 5 and 10; a
  // width of 1 gives 4 in all three cases.
  for (ImageSize roi : regions())
    for (int scale : {-2, 1, 2}) {
      // The source at least 4 x 4.
      const ImageSize srcSize = scale < 0 ? ImageSize{std::max(4, (roi.width + 1) / 2), std::max(4, (roi.height + 1) / 2)}
                                          : ImageSize{std::max(4, roi.width * scale), std::max(4, roi.height * scale)};
      int specBytes = 0, initBytes = 0;
      if (ovkiResizeGetSize_8u(srcSize, roi, InterpCubicParam, 0, &specBytes, &initBytes) != StatusOk) continue;
      // Both the spec and the init buffer have 64 bytes to spare; it is the work buffer of the
      // resize call that is held to its size.
      std::vector<std::uint8_t> spec(static_cast<std::size_t>(specBytes) + 64), init(initBytes + 64);
      auto* pSpec = reinterpret_cast<ResizeSpec*>(spec.data());
      // Ties the spec to this pair of sizes, so it is built anew for each region and factor and
      // then shared by the three layouts.
      if (ovkiResizeCubicInit_8u(srcSize, roi, 0.0f, 0.5f, pSpec, init.data()) != StatusOk) continue;
      for (int l = 0; l < 3; ++l) {
        int bytes = -1;
        // Takes the source size from the spec and adds the channel count, so the size is asked for
        // once per layout.
        if (ovkiResizeGetBufferSize_8u(pSpec, roi, channels[l], &bytes) != StatusOk) continue;
        // The third kind is the repeating mirror; the constant border, which the window filters
        // are run with, is not in this list.
        for (int border : borders({BorderReplicate, BorderMirror, BorderMirrorRepeat})) {
          const Call call = [&](const std::uint8_t* s, int ss, std::uint8_t* d, int ds, std::uint8_t* b) {
            // The offset {0, 0} with the full region means the whole destination is made in one
            // call.
            return fns[l](s, ss, d, ds, {0, 0}, roi, border, value, pSpec, b);
          };
          // The source can be larger than the region that check is given, so the margin is wide:
          // for a width of 5 at factor 2 the source is 10 wide, 5 past the region, and the margin
          // of 18 leaves 13 beyond that. The source size stands in the mask's place in the
          // message.
          check<std::uint8_t>(describe("ovkiResizeCubic_8u", roi, srcSize, border, false) + " C" +
                                  std::to_string(channels[l]),
                              roi, channels[l], {2 * roi.width + 8, 2 * roi.height + 8}, bytes, false, call, tally);
        }
      }
    }
  EXPECT_GT(tally.ok, 0);
}

}  // namespace
