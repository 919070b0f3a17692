// Filters, compositing, per-pixel extremes, thresholds, conversions and point
// functions of AC4 images keep the destination's fourth element. The
// destination region is the caller's memory up to the fourth element of its
// last pixel: the byte after it starts a page that may not be touched, every
// kept byte keeps its pattern, and the written bytes equal those of the same
// call on ordinary memory.
// Both kinds of kept store are here: whole vectors rewriting the kept bytes
// with the values just read (filters, constant-opacity compositing,
// MaxEvery/MinEvery, most thresholds and conversions, the complement), and
// no store to a kept byte at all (box and fixed-mask filters, color-key
// compositing, the 32f thresholds with a value, conversions of 16-bit data
// to bytes and of bytes to 16 bits, the square).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "common/fault_catch.h"
#include "common/guarded.h"
#include "ovki.h"

namespace {

// Sources: rows of 8 KiB of random bytes (finite as floats), the region's
// first pixel four rows and 64 bytes in, so that every window below reads
// inside the buffer; 4 bytes past a 16-byte boundary.
constexpr int kSrcStep = 8192;
template <class T>
const T* src(int which = 0) {
  static std::vector<std::uint8_t> bytes = [] {
    std::vector<std::uint8_t> b(2 * 12 * kSrcStep + 64);
    std::mt19937 g(29);
    for (auto& x : b) x = static_cast<std::uint8_t>(g() % 200);
    return b;
  }();
  return reinterpret_cast<const T*>(bytes.data() + which * 12 * kSrcStep + 4 * kSrcStep + 68);
}

using Fn = std::function<StatusCode(void*, int, ImageSize)>;

struct Form {
  std::string name;
  int elem;  // bytes of one element
  Fn fn;
};

template <class T>
T* as(void* d) {
  return static_cast<T*>(d);
}

// The work buffer of a filter for the largest region of the test.
std::uint8_t* work() {
  static std::vector<std::uint8_t> b(1 << 22);
  return b.data();
}

std::vector<Form> forms() {
  using U8 = std::uint8_t;
  using U16 = std::uint16_t;
  using S16 = std::int16_t;
  using F32 = float;
  static const U8 key[4] = {0, 0, 0, 0};
  std::vector<Form> v;
  v.push_back({"ovkiFilterMaxBorder_8u_AC4R", 1, [](void* d, int ds, ImageSize z) {
                 return ovkiFilterMaxBorder_8u_AC4R(src<U8>(), kSrcStep, as<U8>(d), ds, z, {3, 3}, BorderReplicate,
                                                    nullptr, work());
               }});
  v.push_back({"ovkiFilterMinBorder_16u_AC4R (tall mask)", 2, [](void* d, int ds, ImageSize z) {
                 return ovkiFilterMinBorder_16u_AC4R(src<U16>(), kSrcStep, as<U16>(d), ds, z, {3, 9},
                                                     BorderInMemAll, nullptr, work());
               }});
  v.push_back({"ovkiFilterMaxBorder_32f_AC4R", 4, [](void* d, int ds, ImageSize z) {
                 return ovkiFilterMaxBorder_32f_AC4R(src<F32>(), kSrcStep, as<F32>(d), ds, z, {5, 3}, BorderInMemAll,
                                                     nullptr, work());
               }});
  v.push_back({"ovkiFilterMedianCross_8u_AC4R", 1, [](void* d, int ds, ImageSize z) {
                 return ovkiFilterMedianCross_8u_AC4R(src<U8>(), kSrcStep, as<U8>(d), ds, z, Mask3x3);
               }});
  v.push_back({"ovkiFilterMedianCross_16s_AC4R", 2, [](void* d, int ds, ImageSize z) {
                 return ovkiFilterMedianCross_16s_AC4R(src<S16>(), kSrcStep, as<S16>(d), ds, z, Mask5x5);
               }});
  v.push_back({"ovkiAlphaCompC_8u_AC4R", 1, [](void* d, int ds, ImageSize z) {
                 return ovkiAlphaCompC_8u_AC4R(src<U8>(), kSrcStep, 200, src<U8>(1), kSrcStep, 90, as<U8>(d), ds, z,
                                               AlphaOver);
               }});
  v.push_back({"ovkiAlphaCompC_16u_AC4IR", 2, [](void* d, int ds, ImageSize z) {
                 return ovkiAlphaCompC_16u_AC4IR(src<U16>(), kSrcStep, 40000, as<U16>(d), ds, 9000, z, AlphaAtop);
               }});
  v.push_back({"ovkiMaxEvery_8u_AC4IR", 1, [](void* d, int ds, ImageSize z) {
                 return ovkiMaxEvery_8u_AC4IR(src<U8>(), kSrcStep, as<U8>(d), ds, z);
               }});
  v.push_back({"ovkiMinEvery_32f_AC4IR", 4, [](void* d, int ds, ImageSize z) {
                 return ovkiMinEvery_32f_AC4IR(src<F32>(), kSrcStep, as<F32>(d), ds, z);
               }});
  v.push_back({"ovkiFilterWiener_8u_AC4R", 1, [](void* d, int ds, ImageSize z) {
                 float noise[3] = {0.01f, 0.02f, 0.03f};
                 return ovkiFilterWiener_8u_AC4R(src<U8>(), kSrcStep, as<U8>(d), ds, z, {3, 3}, {1, 1}, noise,
                                                 work());
               }});
  v.push_back({"ovkiFilterWiener_32f_AC4R", 4, [](void* d, int ds, ImageSize z) {
                 float noise[3] = {0.01f, 0.02f, 0.03f};
                 return ovkiFilterWiener_32f_AC4R(src<F32>(), kSrcStep, as<F32>(d), ds, z, {5, 3}, {2, 1}, noise,
                                                  work());
               }});
  v.push_back({"ovkiThreshold_GT_8u_AC4R", 1, [](void* d, int ds, ImageSize z) {
                 const U8 t[3] = {60, 100, 140};
                 return ovkiThreshold_GT_8u_AC4R(src<U8>(), kSrcStep, as<U8>(d), ds, z, t);
               }});
  v.push_back({"ovkiThreshold_LTValGTVal_16s_AC4IR", 2, [](void* d, int ds, ImageSize z) {
                 const S16 tl[3] = {-9000, 0, 3000}, vl[3] = {1, 2, 3}, tg[3] = {9000, 20000, 3000},
                           vg[3] = {-1, -2, -3};
                 return ovkiThreshold_LTValGTVal_16s_AC4IR(as<S16>(d), ds, z, tl, vl, tg, vg);
               }});
  v.push_back({"ovkiConvert_32f8u_AC4R", 1, [](void* d, int ds, ImageSize z) {
                 return ovkiConvert_32f8u_AC4R(src<F32>(), kSrcStep, as<U8>(d), ds, z, RoundNearestEven);
               }});
  v.push_back({"ovkiConvert_8u32f_AC4R", 4, [](void* d, int ds, ImageSize z) {
                 return ovkiConvert_8u32f_AC4R(src<U8>(), kSrcStep, as<F32>(d), ds, z);
               }});
  v.push_back({"ovkiComplement_16s_AC4IR", 2, [](void* d, int ds, ImageSize z) {
                 return ovkiComplement_16s_AC4IR(as<S16>(d), ds, z);
               }});
  // No store to a kept byte.
  v.push_back({"ovkiConvert_16u8u_AC4R", 1, [](void* d, int ds, ImageSize z) {
                 return ovkiConvert_16u8u_AC4R(src<U16>(), kSrcStep, as<U8>(d), ds, z);
               }});
  v.push_back({"ovkiConvert_8u16u_AC4R", 2, [](void* d, int ds, ImageSize z) {
                 return ovkiConvert_8u16u_AC4R(src<U8>(), kSrcStep, as<U16>(d), ds, z);
               }});
  v.push_back({"ovkiSqr_8u_AC4RSfs", 1, [](void* d, int ds, ImageSize z) {
                 return ovkiSqr_8u_AC4RSfs(src<U8>(), kSrcStep, as<U8>(d), ds, z, 3);
               }});
  v.push_back({"ovkiFilterLaplaceBorder_32f_AC4R", 4, [](void* d, int ds, ImageSize z) {
                 return ovkiFilterLaplaceBorder_32f_AC4R(src<F32>(), kSrcStep, as<F32>(d), ds, z, Mask5x5,
                                                         BorderInMemAll, nullptr, work());
               }});
  v.push_back({"ovkiThreshold_GTVal_32f_AC4R", 4, [](void* d, int ds, ImageSize z) {
                 const F32 t[3] = {1.0f, 0.0f, -1.0f}, val[3] = {7.0f, 8.0f, 9.0f};
                 return ovkiThreshold_GTVal_32f_AC4R(src<F32>(), kSrcStep, as<F32>(d), ds, z, t, val);
               }});
  v.push_back({"ovkiFilterBoxBorder_32f_AC4R", 4, [](void* d, int ds, ImageSize z) {
                 return ovkiFilterBoxBorder_32f_AC4R(src<F32>(), kSrcStep, as<F32>(d), ds, z, {3, 3}, BorderInMemAll,
                                                     nullptr, work());
               }});
  v.push_back({"ovkiAlphaCompColorKey_8u_AC4R", 1, [](void* d, int ds, ImageSize z) {
                 return ovkiAlphaCompColorKey_8u_AC4R(src<U8>(), kSrcStep, 180, src<U8>(1), kSrcStep, 60, as<U8>(d),
                                                      ds, z, key, AlphaOver);
               }});
  return v;
}

TEST(KeptAlpha, KeptAndInsideTheRegion) {
  const ovktest::FaultScope faults;
  for (const Form& f : forms()) {
    for (int w = 1; w <= 200; w += (w < 70 ? 1 : 13)) {
      // Two rows, the step one element longer than the row.
      const int pixel = 4 * f.elem, row = w * pixel, step = row + f.elem, total = step + row;
      std::vector<std::uint8_t> pattern(static_cast<std::size_t>(total));
      std::mt19937 g(unsigned(900 + w));
      for (auto& x : pattern) x = static_cast<std::uint8_t>(g() % 200);
      std::vector<std::uint8_t> want = pattern;
      ASSERT_EQ(f.fn(want.data(), step, {w, 2}), StatusOk) << f.name;
      // The region's last byte is the last before a page without access.
      ovktest::GuardedBytes mem(static_cast<std::size_t>(total));
      std::uint8_t* d = mem.data();
      std::memcpy(d, pattern.data(), pattern.size());
      StatusCode st = StatusOk;
      if (!ovktest::callCatchingFaults([&] { st = f.fn(d, step, {w, 2}); })) {
        ADD_FAILURE() << f.name << ": fault past the region at width " << w;
        continue;
      }
      ASSERT_EQ(st, StatusOk) << f.name;
      for (int y = 0; y < 2; ++y)
        for (int x = 0; x < w; ++x)
          for (int b = 0; b < pixel; ++b) {
            const int o = y * step + x * pixel + b;
            const bool kept = b >= 3 * f.elem;
            ASSERT_EQ(d[o], kept ? pattern[std::size_t(o)] : want[std::size_t(o)])
                << f.name << " width " << w << " row " << y << " pixel " << x << " byte " << b
                << (kept ? " (kept)" : " (written)");
          }
      // The gap between the rows is the caller's too.
      for (int o = row; o < step; ++o) ASSERT_EQ(d[o], pattern[std::size_t(o)]) << f.name << " width " << w;
    }
  }
}

}  // namespace
