// AC4 forms that keep the destination's fourth channel: every fourth element
// keeps its pattern, and channels 0-2 equal those of the same call on
// ordinary memory. Forms that neither read nor write it have the last fourth
// element of the destination start a guard page (no access for a separate
// destination, read-only in place); forms that read it and store it back
// unchanged have the guard page start right after it, the region's last
// byte.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "common/fault_catch.h"
#include "ovki.h"

namespace {

// Sources: six rows of 4 KiB of random bytes; the calls read rows 2 and 3
// from two pixels in (the filters' neighbourhoods stay inside).
constexpr int kSrcStep = 4096;
// The block is filled once from a fixed seed, so the reference call and the guarded call of a form
// read identical input. Each value of which selects its own six-row image. The offset skips two
// rows and two pixels; one-byte elements shift by a further byte, giving them an odd offset. For
// example, source(4, 0) is at 2 * 4096 + 32 = 8224, and source(1, 1) is at 24576 + 8192 + 9 =
// 32777.
const std::uint8_t* source(int elem, int which) {
  static std::vector<std::uint8_t> bytes = [] {
    std::vector<std::uint8_t> b(2 * 6 * kSrcStep + 64);
    std::mt19937 g(11);
    for (auto& x : b) x = static_cast<std::uint8_t>(g());
    return b;
  }();
  return bytes.data() + which * 6 * kSrcStep + 2 * kSrcStep + 8 * elem + (elem == 1 ? 1 : 0);
}
// The element size alone picks the starting column, so types of equal size share the same bytes.
template <class T>
const T* src(int which = 0) {
  return reinterpret_cast<const T*>(source(int(sizeof(T)), which));
}

// The forms that read the fourth element and store it back unchanged.
bool blends(const std::string& name) {
  static const std::set<std::string> filters = {
      // compositing with constant opacities, filters, per-pixel extremes
      "ovkiAlphaCompC_8u_AC4R",      "ovkiAlphaCompC_16u_AC4R",      "ovkiFilterMedianCross_8u_AC4R",
      "ovkiFilterMedianCross_16u_AC4R", "ovkiFilterMinBorder_8u_AC4R", "ovkiFilterMaxBorder_16u_AC4R",
      "ovkiFilterMinBorder_32f_AC4R", "ovkiMaxEvery_8u_AC4IR",        "ovkiMinEvery_32f_AC4IR",
      "ovkiFilterWiener_8u_AC4R",    "ovkiFilterWiener_32f_AC4R",
  };
  static const std::set<std::string> arith = {
      // 8-bit multiplication and the scaled products
      "ovkiMul_8u_AC4RSfs", "ovkiMul_8u_AC4IRSfs", "ovkiMulScale_8u_AC4R", "ovkiMulScale_16u_AC4IR",
  };
  return filters.count(name) != 0 || arith.count(name) != 0;
}

// One form under test. elem is the bytes per channel, and inPlace says that the destination is
// also an operand, so its guard page must stay readable. fn takes the destination, its step and
// the size; everything else is bound inside.
struct Row {
  std::string name;
  int elem;
  bool inPlace;
  std::function<StatusCode(void*, int, ImageSize)> fn;
};

// Adapts the border filters that share one parameter list, the box and window-sum forms included;
// size must be the buffer query belonging to f.
template <class T, class F>
std::function<StatusCode(void*, int, ImageSize)> minMax(F f, DataTypeCode type,
                                                        StatusCode (*size)(ImageSize, ImageSize, DataTypeCode, int, int*)) {
  // Captured by value, since the closure outlives this function's parameters.
  return [f, type, size](void* d, int ds, ImageSize z) {
    int bytes = 0;
    const StatusCode st = size(z, {3, 3}, type, 4, &bytes);
    // A failed query becomes the form's own status, so the reference call's assertion reports it.
    if (st != StatusOk) return st;
    // The extra byte keeps the vector non-empty, so data() points at real storage even if the
    // query answers 0.
    std::vector<std::uint8_t> buf(std::size_t(bytes) + 1);
    const T border[4] = {T(1), T(2), T(3), T(4)};
    return f(src<T>(), kSrcStep, static_cast<T*>(d), ds, z, ImageSize{3, 3}, BorderReplicate, border, buf.data());
  };
}

template <class T, class F>
std::function<StatusCode(void*, int, ImageSize)> wiener(F f) {
  return [f](void* d, int ds, ImageSize z) {
    int bytes = 0;
    const StatusCode st = ovkiFilterWienerGetBufferSize(z, {3, 3}, 4, &bytes);
    if (st != StatusOk) return st;
    std::vector<std::uint8_t> buf(std::size_t(bytes) + 1);
    // Rebuilt on every call, so the reference and guarded runs start from equal noise values even
    // if the callee writes to the array.
    float noise[4] = {0.1f, 0.2f, 0.3f, 0.4f};
    return f(src<T>(), kSrcStep, static_cast<T*>(d), ds, z, ImageSize{3, 3}, ImagePoint{1, 1}, noise, buf.data());
  };
}

std::vector<Row> rows() {
  using U8 = std::uint8_t;
  using U16 = std::uint16_t;
  std::vector<Row> v;
  v.push_back({"ovkiMul_8u_AC4RSfs", 1, false, [](void* d, int ds, ImageSize z) {
                 return ovkiMul_8u_AC4RSfs(src<U8>(), kSrcStep, src<U8>(1), kSrcStep, static_cast<U8*>(d), ds, z, 1);
               }});
  v.push_back({"ovkiMul_8u_AC4IRSfs", 1, true, [](void* d, int ds, ImageSize z) {
                 return ovkiMul_8u_AC4IRSfs(src<U8>(), kSrcStep, static_cast<U8*>(d), ds, z, 0);
               }});
  v.push_back({"ovkiMulScale_8u_AC4R", 1, false, [](void* d, int ds, ImageSize z) {
                 return ovkiMulScale_8u_AC4R(src<U8>(), kSrcStep, src<U8>(1), kSrcStep, static_cast<U8*>(d), ds, z);
               }});
  v.push_back({"ovkiMulScale_16u_AC4IR", 2, true, [](void* d, int ds, ImageSize z) {
                 return ovkiMulScale_16u_AC4IR(src<U16>(), kSrcStep, static_cast<U16*>(d), ds, z);
               }});
  v.push_back({"ovkiAlphaCompC_8u_AC4R", 1, false, [](void* d, int ds, ImageSize z) {
                 return ovkiAlphaCompC_8u_AC4R(src<U8>(), kSrcStep, 200, src<U8>(1), kSrcStep, 100, static_cast<U8*>(d),
                                               ds, z, AlphaOver);
               }});
  v.push_back({"ovkiAlphaCompC_16u_AC4R", 2, false, [](void* d, int ds, ImageSize z) {
                 return ovkiAlphaCompC_16u_AC4R(src<U16>(), kSrcStep, 40000, src<U16>(1), kSrcStep, 9000,
                                                static_cast<U16*>(d), ds, z, AlphaOver);
               }});
  v.push_back({"ovkiAlphaCompColorKey_8u_AC4R", 1, false, [](void* d, int ds, ImageSize z) {
                 const U8* s1 = src<U8>();
                 // The key is the second pixel of the first source row, so from width 2 up at
                 // least one pixel matches it.
                 const U8 key[4] = {s1[4], s1[5], s1[6], s1[7]};
                 return ovkiAlphaCompColorKey_8u_AC4R(s1, kSrcStep, 200, src<U8>(1), kSrcStep, 100, static_cast<U8*>(d),
                                                      ds, z, key, AlphaOver);
               }});
  v.push_back({"ovkiFilterMedianCross_8u_AC4R", 1, false, [](void* d, int ds, ImageSize z) {
                 return ovkiFilterMedianCross_8u_AC4R(src<U8>(), kSrcStep, static_cast<U8*>(d), ds, z, Mask3x3);
               }});
  v.push_back({"ovkiFilterMedianCross_16u_AC4R", 2, false, [](void* d, int ds, ImageSize z) {
                 // A 5x5 mask reaches two rows and two pixels out, which uses up the whole margin
                 // that source() leaves: rows 0 to 5, and left to byte 16 - 2 * 8 = 0.
                 return ovkiFilterMedianCross_16u_AC4R(src<U16>(), kSrcStep, static_cast<U16*>(d), ds, z, Mask5x5);
               }});
  v.push_back({"ovkiFilterMinBorder_8u_AC4R", 1, false,
               minMax<U8>(ovkiFilterMinBorder_8u_AC4R, Type8u, ovkiFilterMinBorderGetBufferSize)});
  v.push_back({"ovkiFilterMaxBorder_16u_AC4R", 2, false,
               minMax<U16>(ovkiFilterMaxBorder_16u_AC4R, Type16u, ovkiFilterMaxBorderGetBufferSize)});
  v.push_back({"ovkiFilterMinBorder_32f_AC4R", 4, false,
               minMax<float>(ovkiFilterMinBorder_32f_AC4R, Type32f, ovkiFilterMinBorderGetBufferSize)});
  v.push_back({"ovkiMaxEvery_8u_AC4IR", 1, true, [](void* d, int ds, ImageSize z) {
                 return ovkiMaxEvery_8u_AC4IR(src<U8>(), kSrcStep, static_cast<U8*>(d), ds, z);
               }});
  v.push_back({"ovkiMinEvery_32f_AC4IR", 4, true, [](void* d, int ds, ImageSize z) {
                 return ovkiMinEvery_32f_AC4IR(src<float>(), kSrcStep, static_cast<float*>(d), ds, z);
               }});
  v.push_back({"ovkiFilterWiener_8u_AC4R", 1, false, wiener<U8>(ovkiFilterWiener_8u_AC4R)});
  v.push_back({"ovkiFilterWiener_32f_AC4R", 4, false, wiener<float>(ovkiFilterWiener_32f_AC4R)});
  v.push_back({"ovkiFilterBoxBorder_32f_AC4R", 4, false,
               minMax<float>(ovkiFilterBoxBorder_32f_AC4R, Type32f, ovkiFilterBoxBorderGetBufferSize)});
  v.push_back({"ovkiSumWindow_32f_AC4R", 4, false,
               minMax<float>(ovkiSumWindow_32f_AC4R, Type32f, ovkiSumWindowGetBufferSize)});
  return v;
}

TEST(AC4, FourthElementNeitherReadNorWritten) {
  const std::size_t page = std::size_t(sysconf(_SC_PAGESIZE));
  auto* map = static_cast<std::uint8_t*>(mmap(nullptr, 2 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
  ASSERT_NE(map, MAP_FAILED);
  const ovktest::FaultScope faults;
  for (const Row& r : rows()) {
    // For one-byte elements this runs from 4 to 280 bytes a row, so vector loops meet many
    // different tail lengths as well as rows shorter than one vector.
    for (int w = 1; w <= 70; ++w) {
      // Two rows, the step one element longer than the row.
      const int row = 4 * w * r.elem, step = row + r.elem, total = step + row;
      // At width 1 with one-byte elements, row is 4, step 5 and total 9, the last fourth element
      // being at offset 8. The largest case, width 70 with four-byte elements, needs 1120 + 1124 =
      // 2244 bytes and so fits in the page before the guard.
      std::vector<std::uint8_t> pattern(static_cast<std::size_t>(total));
      std::mt19937 g(unsigned(900 + w));
      for (auto& x : pattern) x = static_cast<std::uint8_t>(g() % 200);  // finite floats, in-range 16u
      std::vector<std::uint8_t> want = pattern;
      // Reference result on ordinary memory. It starts from the pattern because in-place forms use
      // the destination as input.
      ASSERT_EQ(r.fn(want.data(), step, {w, 2}), StatusOk) << r.name;
      // The previous round left this page read-only, or without access after a fault, and the copy
      // below may write its first element.
      ASSERT_EQ(mprotect(map + page, page, PROT_READ | PROT_WRITE), 0);
      // The last fourth element on the guard page, or just before it.
      std::uint8_t* d = map + page - (total - (blends(r.name) ? 0 : r.elem));
      std::memcpy(d, pattern.data(), std::size_t(total));
      // Read-only still traps a store to the fourth element while letting in-place forms load
      // whole pixels; no access traps loads too.
      ASSERT_EQ(mprotect(map + page, page, r.inPlace ? PROT_READ : PROT_NONE), 0);
      StatusCode st = StatusOk;
      if (!ovktest::callCatchingFaults([&] { st = r.fn(d, step, {w, 2}); })) {
        ADD_FAILURE() << r.name << ": fault on the guard page at width " << w;
        // The destination may be half written after a fault, so it is not compared; the next round
        // opens the page again.
        continue;
      }
      ASSERT_EQ(st, StatusOk) << r.name;
      // The comparisons read the last element, which may lie on the guard page.
      ASSERT_EQ(mprotect(map + page, page, PROT_READ), 0);
      for (int y = 0; y < 2; ++y)
        for (int i = 0; i < 4 * w; ++i) {
          const std::size_t o = std::size_t(y * step + i * r.elem);
          // Bitwise comparison, so equal NaN patterns match and zeros of different sign do not.
          ASSERT_EQ(std::memcmp(d + o, want.data() + o, std::size_t(r.elem)), 0)
              << r.name << " width " << w << " row " << y << " element " << i;
          if (i % 4 == 3) {
            // Matching the reference is not enough here, since both calls could have changed the
            // element alike. This also covers the fourth elements that are not next to the guard
            // page.
            ASSERT_EQ(std::memcmp(d + o, pattern.data() + o, std::size_t(r.elem)), 0)
                << r.name << " alpha written, width " << w << " row " << y << " pixel " << i / 4;
          }
        }
    }
  }
  munmap(map, 2 * page);
}

}  // namespace
