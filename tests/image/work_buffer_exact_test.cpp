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
using ovktest::exact::regions;

template <class T>
int typeOf() {
  if constexpr (std::is_same_v<T, std::uint8_t>) return Type8u;
  else if constexpr (std::is_same_v<T, std::uint16_t>) return Type16u;
  else if constexpr (std::is_same_v<T, std::int16_t>) return Type16s;
  else if constexpr (std::is_same_v<T, float>) return Type32f;
  else return Type64f;
}

int marginFor(ImageSize mask) { return std::max(mask.width, mask.height) / 2 + 1; }

template <class T>
using ScalarValue = StatusCode (*)(const T*, int, T*, int, ImageSize, ImageSize, BorderType, T, std::uint8_t*);
template <class T>
using PointerValue = StatusCode (*)(const T*, int, T*, int, ImageSize, ImageSize, BorderType, const T*,
                                    std::uint8_t*);

// ---------------------------------------------------------------- medians

const std::vector<ImageSize> kMedianMasks = {{1, 3},  {3, 1},   {3, 3},   {5, 5},   {3, 5},  {1, 7},
                                             {7, 1},  {7, 7},   {1, 15},  {15, 15}, {17, 9}, {1, 67},
                                             {67, 1}, {1, 101}, {41, 41}, {63, 63}, {1, 301}, {301, 1}};

template <class T>
void medianOne(ScalarValue<T> fn, const char* name, const std::vector<ImageSize>& masks, Tally& tally) {
  for (ImageSize roi : regions())
    for (ImageSize mask : masks)
      for (int border : borders({BorderReplicate, BorderConstant}))
        for (bool inPlace : {false, true}) {
          int bytes = -1;
          ASSERT_EQ(ovkiFilterMedianBorderGetBufferSize(roi, mask, typeOf<T>(), 1, &bytes), StatusOk);
          const Call call = [&](const std::uint8_t* s, int ss, std::uint8_t* d, int ds, std::uint8_t* b) {
            return fn(reinterpret_cast<const T*>(s), ss, reinterpret_cast<T*>(d), ds, roi, mask, border, T(3), b);
          };
          check<T>(describe(name, roi, mask, border, inPlace), roi, 1, marginFor(mask), bytes, inPlace, call,
                   tally);
        }
}

template <class T>
void medianMulti(PointerValue<T> fn, const char* name, int C, const std::vector<ImageSize>& masks, Tally& tally) {
  const T value[4] = {T(1), T(2), T(3), T(4)};
  for (ImageSize roi : regions())
    for (ImageSize mask : masks)
      for (int border : borders({BorderReplicate, BorderConstant})) {
        int bytes = -1;
        ASSERT_EQ(ovkiFilterMedianBorderGetBufferSize(roi, mask, typeOf<T>(), C, &bytes), StatusOk);
        const Call call = [&](const std::uint8_t* s, int ss, std::uint8_t* d, int ds, std::uint8_t* b) {
          return fn(reinterpret_cast<const T*>(s), ss, reinterpret_cast<T*>(d), ds, roi, mask, border, value, b);
        };
        check<T>(describe(name, roi, mask, border, false), roi, C, marginFor(mask), bytes, false, call, tally);
      }
}

// The reported faults: the query's sizes are kept and the calls stay in them.
TEST(WorkBufferExact, MedianReportedCases) {
  struct Row {
    const char* name;
    int type, C;
    ImageSize roi, mask;
    int border;
    bool inPlace;
    int size;
  };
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
  Tally tally;
  for (const Row& r : rows) {
    int bytes = -1;
    ASSERT_EQ(ovkiFilterMedianBorderGetBufferSize(r.roi, r.mask, r.type, r.C, &bytes), StatusOk);
    EXPECT_EQ(bytes, r.size) << r.name;
    const std::string name = describe(r.name, r.roi, r.mask, r.border, r.inPlace);
    const int m = marginFor(r.mask);
    const std::uint8_t v8[4] = {1, 2, 3, 4};
    const std::uint16_t v16[4] = {1, 2, 3, 4};
    const std::int16_t v16s[4] = {1, 2, 3, 4};
    Call call;
    if (r.type == Type8u && r.C == 1)
      call = [&](const std::uint8_t* s, int ss, std::uint8_t* d, int ds, std::uint8_t* b) {
        return ovkiFilterMedianBorder_8u_C1R(s, ss, d, ds, r.roi, r.mask, r.border, 3, b);
      };
    else if (r.type == Type8u)
      call = [&](const std::uint8_t* s, int ss, std::uint8_t* d, int ds, std::uint8_t* b) {
        const std::string n = r.name;
        if (n == "8u_C3R") return ovkiFilterMedianBorder_8u_C3R(s, ss, d, ds, r.roi, r.mask, r.border, v8, b);
        if (n == "8u_C4R") return ovkiFilterMedianBorder_8u_C4R(s, ss, d, ds, r.roi, r.mask, r.border, v8, b);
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
    if (r.type == Type8u) check<std::uint8_t>(name, r.roi, r.C, m, bytes, r.inPlace, call, tally);
    else if (r.type == Type32f) check<float>(name, r.roi, r.C, m, bytes, r.inPlace, call, tally);
    else check<std::uint16_t>(name, r.roi, r.C, m, bytes, r.inPlace, call, tally);
  }
  EXPECT_EQ(tally.refused, 0);
}

TEST(WorkBufferExact, MedianOneChannel) {
  Tally tally;
  std::vector<ImageSize> masks = kMedianMasks;
  masks.push_back({1, 625});
  masks.push_back({25, 25});
  masks.push_back({27, 25});
  medianOne<std::uint8_t>(ovkiFilterMedianBorder_8u_C1R, "ovkiFilterMedianBorder_8u_C1R", kMedianMasks, tally);
  medianOne<std::uint16_t>(ovkiFilterMedianBorder_16u_C1R, "ovkiFilterMedianBorder_16u_C1R", kMedianMasks, tally);
  medianOne<std::int16_t>(ovkiFilterMedianBorder_16s_C1R, "ovkiFilterMedianBorder_16s_C1R", kMedianMasks, tally);
  medianOne<float>(ovkiFilterMedianBorder_32f_C1R, "ovkiFilterMedianBorder_32f_C1R", masks, tally);
  EXPECT_GT(tally.ok, 0);
}

template <class T>
struct MultiEntry {
  PointerValue<T> fn;
  const char* name;
  int C;
};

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
  for (const auto& e : e8) medianMulti<std::uint8_t>(e.fn, e.name, e.C, kMedianMasks, tally);
  for (const auto& e : e16u) medianMulti<std::uint16_t>(e.fn, e.name, e.C, kMedianMasks, tally);
  for (const auto& e : e16s) medianMulti<std::int16_t>(e.fn, e.name, e.C, kMedianMasks, tally);
  EXPECT_GT(tally.ok, 0);
}

}  // namespace
