// Color conversions whose destination pixels keep their fourth element
// (AC4 models, twists, gamma and dither, the VNG demosaic's BGRA pixels).
// The destination region is the caller's memory up to the fourth element of
// its last pixel: the byte after it starts an inaccessible guard page, every
// kept byte keeps its pattern, and the written bytes equal those of the same
// call on ordinary memory. Forms that store whole pixels rewrite the kept
// bytes with the values just read; for the others, write watchpoints on kept
// bytes (debug registers, through perf events) see no store at all.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "common/fault_catch.h"
#include "common/watchpoint.h"
#include "ovkcc.h"

namespace {

// Sources: eight rows of 4 KiB of random bytes (finite floats), read from an
// odd address.
constexpr int kSrcStep = 4096;
const std::uint8_t* source() {
  static std::vector<std::uint8_t> bytes = [] {
    std::vector<std::uint8_t> b(8 * kSrcStep + 64);
    std::mt19937 g(23);
    for (auto& x : b) x = static_cast<std::uint8_t>(g() % 200);
    return b;
  }();
  return bytes.data() + 1;
}
template <class T>
const T* src() {
  return reinterpret_cast<const T*>(source());
}
std::uint8_t* work() {
  static std::vector<std::uint8_t> b(1 << 20);
  return b.data();
}

using Fn = std::function<StatusCode(void*, int, ImageSize)>;

struct Form {
  std::string name;
  int pixel;        // destination pixel bytes
  std::string set;  // per byte of a pixel: 'w' written, '.' kept
  bool blends;      // kept bytes may be stored back with the values read
  Fn fn;
};

template <class T>
using Conv = StatusCode (*)(const T*, int, T*, int, ImageSize);
template <class T>
Fn conv(Conv<T> f) {
  return [f](void* d, int ds, ImageSize z) { return f(src<T>(), kSrcStep, static_cast<T*>(d), ds, z); };
}
template <class S, class D>
using Reduce = StatusCode (*)(const S*, int, D*, int, ImageSize, int, DitherKind, int, std::uint8_t*);
template <class S, class D>
Fn reduce(Reduce<S, D> f, int noise, DitherKind kind) {
  return [=](void* d, int ds, ImageSize z) {
    return f(src<S>(), kSrcStep, static_cast<D*>(d), ds, z, noise, kind, 5, work());
  };
}
// The region lies inside the mosaic, two pixels from each edge, so that
// every destination pixel comes from the interpolation kernel.
template <class T>
using Vng = StatusCode (*)(const T*, ImageRect, ImageSize, int, const float*, T*, int, BayerGrid);
template <class T>
Fn vng(Vng<T> f, const float* scale) {
  return [=](void* d, int ds, ImageSize z) {
    return f(src<T>(), {2, 2, z.width, z.height}, {z.width + 4, z.height + 4}, kSrcStep, scale, static_cast<T*>(d), ds,
             BayerGRBG);
  };
}

const float kTwist[3][4] = {{0.5f, 0.25f, 0.125f, 3.0f}, {-0.25f, 1.0f, 0.5f, 7.0f}, {0.75f, -0.5f, 1.25f, -2.0f}};
const float kScale[3] = {1.25f, 0.75f, 1.0f};

std::vector<Form> forms() {
  using U8 = std::uint8_t;
  using U16 = std::uint16_t;
  using S16 = std::int16_t;
  const std::string a8 = "www.", a16 = "wwwwww..", a32 = "wwwwwwwwwwww....";
  return {
      // Whole pixels stored, the fourth element read and written back.
      {"ovkiRGBToHLS_8u_AC4R", 4, a8, true, conv<U8>(ovkiRGBToHLS_8u_AC4R)},
      {"ovkiHLSToRGB_8u_AC4R", 4, a8, true, conv<U8>(ovkiHLSToRGB_8u_AC4R)},
      {"ovkiBGRToHLS_8u_AC4R", 4, a8, true, conv<U8>(ovkiBGRToHLS_8u_AC4R)},
      {"ovkiCFAToBGRA_VNG_8u_C1C4R", 4, a8, true, vng<U8>(ovkiCFAToBGRA_VNG_8u_C1C4R, nullptr)},
      {"ovkiCFAToBGRA_VNG_16u_C1C4R scaled", 8, a16, true, vng<U16>(ovkiCFAToBGRA_VNG_16u_C1C4R, kScale)},
      // No store to the fourth element.
      {"ovkiRGBToHLS_16u_AC4R", 8, a16, false, conv<U16>(ovkiRGBToHLS_16u_AC4R)},
      {"ovkiHLSToRGB_32f_AC4R", 16, a32, false, conv<float>(ovkiHLSToRGB_32f_AC4R)},
      {"ovkiRGBToHSV_8u_AC4R", 4, a8, false, conv<U8>(ovkiRGBToHSV_8u_AC4R)},
      {"ovkiRGBToLUV_8u_AC4R", 4, a8, false, conv<U8>(ovkiRGBToLUV_8u_AC4R)},
      {"ovkiLUVToRGB_32f_AC4R", 16, a32, false, conv<float>(ovkiLUVToRGB_32f_AC4R)},
      {"ovkiRGBToXYZ_32f_AC4R", 16, a32, false, conv<float>(ovkiRGBToXYZ_32f_AC4R)},
      {"ovkiRGBToYCC_32f_AC4R", 16, a32, false, conv<float>(ovkiRGBToYCC_32f_AC4R)},
      {"ovkiYCbCrToRGB_8u_AC4R", 4, a8, false, conv<U8>(ovkiYCbCrToRGB_8u_AC4R)},
      {"ovkiColorTwist32f_8u_AC4IR", 4, a8, false,
       [](void* d, int ds, ImageSize z) { return ovkiColorTwist32f_8u_AC4IR(static_cast<U8*>(d), ds, z, kTwist); }},
      {"ovkiColorTwist32f_8u_AC4R", 4, a8, false,
       [](void* d, int ds, ImageSize z) {
         return ovkiColorTwist32f_8u_AC4R(src<U8>(), kSrcStep, static_cast<U8*>(d), ds, z, kTwist);
       }},
      {"ovkiColorTwist32f_16u_AC4R", 8, a16, false,
       [](void* d, int ds, ImageSize z) {
         return ovkiColorTwist32f_16u_AC4R(src<U16>(), kSrcStep, static_cast<U16*>(d), ds, z, kTwist);
       }},
      {"ovkiColorTwist_32f_AC4R", 16, a32, false,
       [](void* d, int ds, ImageSize z) {
         return ovkiColorTwist_32f_AC4R(src<float>(), kSrcStep, static_cast<float*>(d), ds, z, kTwist);
       }},
      {"ovkiGammaFwd_8u_AC4IR", 4, a8, false,
       [](void* d, int ds, ImageSize z) { return ovkiGammaFwd_8u_AC4IR(static_cast<U8*>(d), ds, z); }},
      {"ovkiReduceBits_8u_AC4R plain", 4, a8, false, reduce<U8, U8>(ovkiReduceBits_8u_AC4R, 0, DitherNone)},
      {"ovkiReduceBits_8u_AC4R bayer", 4, a8, false, reduce<U8, U8>(ovkiReduceBits_8u_AC4R, 0, DitherBayer)},
      {"ovkiReduceBits_16u_AC4R bayer noise", 8, a16, false, reduce<U16, U16>(ovkiReduceBits_16u_AC4R, 30, DitherBayer)},
      {"ovkiReduceBits_32f16s_AC4R bayer", 8, a16, false, reduce<float, S16>(ovkiReduceBits_32f16s_AC4R, 0, DitherBayer)},
      {"ovkiReduceBits_16s_AC4R diffusion", 8, a16, false,
       reduce<S16, S16>(ovkiReduceBits_16s_AC4R, 0, DitherFloydSteinberg)},
  };
}

// Bytes of a destination element.
int elem(const Form& f) { return f.pixel / 4; }

// Widths: every one up to 70 (all vector tails), then wider rows.
template <class F>
void forWidths(F&& f) {
  for (int w = 1; w <= 200; w += (w < 70 ? 1 : 13)) f(w);
}

TEST(ColorKeptBytes, KeptAndInsideTheRegion) {
  const std::size_t page = std::size_t(sysconf(_SC_PAGESIZE));
  // Three pages before the guard hold the largest region (two rows of 3200 bytes).
  auto* map = static_cast<std::uint8_t*>(mmap(nullptr, 4 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
  ASSERT_NE(map, MAP_FAILED);
  std::uint8_t* guard = map + 3 * page;
  const ovktest::FaultScope faults;
  for (const Form& f : forms()) {
    ASSERT_EQ(int(f.set.size()), f.pixel) << f.name;
    forWidths([&](int w) {
      // Two rows, the step one element longer than the row (odd addresses
      // for bytes; wider elements take steps in whole elements).
      const int row = w * f.pixel, step = row + elem(f), total = step + row;
      std::vector<std::uint8_t> pattern(static_cast<std::size_t>(total));
      std::mt19937 g(unsigned(900 + w));
      for (auto& x : pattern) x = static_cast<std::uint8_t>(g() % 200);
      std::vector<std::uint8_t> want = pattern;
      ASSERT_EQ(f.fn(want.data(), step, {w, 2}), StatusOk) << f.name;
      ASSERT_EQ(mprotect(guard, page, PROT_READ | PROT_WRITE), 0);
      std::uint8_t* d = guard - total;
      std::memcpy(d, pattern.data(), std::size_t(total));
      ASSERT_EQ(mprotect(guard, page, PROT_NONE), 0);
      StatusCode st = StatusOk;
      if (!ovktest::callCatchingFaults([&] { st = f.fn(d, step, {w, 2}); })) {
        ADD_FAILURE() << f.name << ": fault on the guard page at width " << w;
        return;
      }
      ASSERT_EQ(st, StatusOk) << f.name;
      for (int y = 0; y < 2; ++y)
        for (int x = 0; x < w; ++x)
          for (int b = 0; b < f.pixel; ++b) {
            const int o = y * step + x * f.pixel + b;
            const bool written = f.set[std::size_t(b)] == 'w';
            ASSERT_EQ(d[o], written ? want[std::size_t(o)] : pattern[std::size_t(o)])
                << f.name << " width " << w << " row " << y << " pixel " << x << " byte " << b;
          }
    });
  }
  munmap(map, 4 * page);
}

TEST(ColorKeptBytes, NoStoreToAKeptByte) {
#if defined(__AVX512BW__)
  // Masked stores may signal a data breakpoint on a masked-off byte; the
  // guard-page test covers those builds.
  GTEST_SKIP() << "masked stores may signal watchpoints on masked-off bytes";
#endif
  {
    std::uint8_t probe = 0;
    if (ovktest::Watch(&probe).fd < 0) GTEST_SKIP() << "no hardware watchpoints (perf events) here";
  }
  for (const Form& f : forms()) {
    if (f.blends) continue;
    bool stored = false;
    forWidths([&](int w) {
      if (stored) return;  // one report a form
      const int row = w * f.pixel, step = row + 3 * elem(f);
      std::vector<int> kept;
      for (int y = 0; y < 2; ++y)
        for (int x = 0; x < w; ++x)
          for (int b = 0; b < f.pixel; ++b)
            if (f.set[std::size_t(b)] != 'w') kept.push_back(y * step + x * f.pixel + b);
      std::vector<std::uint8_t> buf(std::size_t(step + row) + 1);
      std::mt19937 g(unsigned(700 + w));
      for (auto& x : buf) x = static_cast<std::uint8_t>(g() % 200);
      // Four debug registers: the first, the last and two between.
      const std::size_t n = kept.size();
      const int at[4] = {kept[0], kept[n / 3], kept[2 * n / 3], kept[n - 1]};
      using ovktest::Watch;
      const Watch watches[4] = {Watch(&buf[std::size_t(at[0])]), Watch(&buf[std::size_t(at[1])]),
                                Watch(&buf[std::size_t(at[2])]), Watch(&buf[std::size_t(at[3])])};
      for (const Watch& wt : watches)
        if (wt.fd < 0) GTEST_SKIP() << "fewer than four hardware watchpoints here";
      ASSERT_EQ(f.fn(buf.data(), step, {w, 2}), StatusOk) << f.name;
      for (int k = 0; k < 4 && !stored; ++k) {
        stored = watches[k].count() != 0;
        if (stored)
          ADD_FAILURE() << f.name << " width " << w << ": a store reached kept byte " << at[k] << " (row "
                        << at[k] / step << ", pixel " << at[k] % step / f.pixel << ")";
      }
    });
  }
}

}  // namespace
