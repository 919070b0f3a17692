// Work buffers at exactly the size their query reports. A call runs once
// with a roomy buffer (the reference, run twice on different destination
// bytes to see that it writes the whole region), then with a buffer of
// exactly the reported size ending at a guard page, starting right after
// one, and at an odd address: the status must be the same, a successful
// call must give the reference's bytes, and no byte around the buffer may
// change. Faults on the guard pages are caught and reported as failures
// naming the case.
#ifndef OVK_TESTS_COMMON_EXACT_BUFFER_H
#define OVK_TESTS_COMMON_EXACT_BUFFER_H

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "common/fault_catch.h"
#include "common/guarded.h"
#include "ovktypes.h"

namespace ovktest::exact {

// A region of roi pixels of C elements of T inside a plane with margin.width
// pixels left and right of it and margin.height rows above and below (the
// pixels a border word marks as in memory).
// The destination holds D elements (C of them a pixel, or dstC).
template <class T, class D = T>
struct Planes {
  int C, dC;
  ImageSize margin, roi;
  int step, dstStep;  // bytes
  std::vector<std::uint8_t> src, dst;
  Planes(ImageSize r, int channels, ImageSize m, std::uint64_t seed, int dstChannels, std::uint8_t fill = 7)
      : C(channels), dC(dstChannels), margin(m), roi(r) {
    step = static_cast<int>((r.width + 2 * m.width) * C * sizeof(T));
    dstStep = static_cast<int>((r.width + 2 * m.width) * dC * sizeof(D));
    const std::size_t bytes = static_cast<std::size_t>(step) * (r.height + 2 * m.height);
    src.resize(bytes);
    dst.assign(static_cast<std::size_t>(dstStep) * (r.height + 2 * m.height), fill);
    std::minstd_rand g(static_cast<std::uint32_t>(seed));
    // Small integral values in every type: results stay exact, floats hold
    // no NaN, sums of the larger windows stay in range.
    for (std::size_t i = 0; i < bytes / sizeof(T); ++i) {
      T v;
      if constexpr (std::is_floating_point_v<T>) v = static_cast<T>(static_cast<int>(g() % 64) - 16) * T(0.25);
      else if constexpr (sizeof(T) == 1) v = static_cast<T>(g());
      else v = static_cast<T>(g() % 512);
      std::memcpy(src.data() + i * sizeof(T), &v, sizeof v);
    }
  }
  std::size_t origin() const {
    return static_cast<std::size_t>(step) * margin.height + margin.width * C * sizeof(T);
  }
  std::size_t dstOrigin() const {
    return static_cast<std::size_t>(dstStep) * margin.height + margin.width * dC * sizeof(D);
  }
};

// One call: (src, srcStep, dst, dstStep, buffer) -> status, pointers at the
// region's first pixel.
using Call = std::function<StatusCode(const std::uint8_t*, int, std::uint8_t*, int, std::uint8_t*)>;

struct Tally {
  int ok = 0, refused = 0;
};

// Runs one case at the exact size `bytes`; in place hands the source
// plane as the destination.
template <class T, class D = T>
void check(const std::string& name, ImageSize roi, int C, ImageSize margin, int bytes, bool inPlace, const Call& call,
           Tally& tally, int dstC = 0, std::uint64_t seed = 1) {
  ASSERT_GE(bytes, 0) << name;
  if (dstC == 0) dstC = C;
  const std::size_t n = static_cast<std::size_t>(bytes);
  auto run = [&](Planes<T, D>& p, std::uint8_t* buf) {
    std::uint8_t* s = p.src.data() + p.origin();
    std::uint8_t* d = inPlace ? s : p.dst.data() + p.dstOrigin();
    return call(s, p.step, d, inPlace ? p.step : p.dstStep, buf);
  };
  Planes<T, D> ref(roi, C, margin, seed, dstC);
  std::vector<std::uint8_t> roomy(n + 65536 + 64);
  std::uint8_t* aligned = roomy.data() + 64 - (reinterpret_cast<std::uintptr_t>(roomy.data()) & 63);
  const StatusCode want = run(ref, aligned);
  if (want != StatusOk) ++tally.refused;
  else ++tally.ok;
  if (want == StatusOk && !inPlace) {
    // Every destination element of the region is written: a second run on
    // a destination of other bytes gives the same region (AC4 layouts keep
    // the fourth element of every pixel).
    Planes<T, D> other(roi, C, margin, seed, dstC, 0x5A);
    ASSERT_EQ(run(other, aligned), StatusOk) << name;
    const bool alpha = name.find("AC4") != std::string::npos;
    const std::size_t px = static_cast<std::size_t>(dstC) * sizeof(D);
    bool written = true;
    for (int y = 0; y < roi.height && written; ++y)
      for (std::size_t i = 0; i < roi.width * px; ++i) {
        if (alpha && i % px >= 3 * sizeof(D)) continue;
        const std::size_t at = ref.dstOrigin() + static_cast<std::size_t>(y) * ref.dstStep + i;
        if (ref.dst[at] != other.dst[at]) {
          written = false;
          break;
        }
      }
    EXPECT_TRUE(written) << name << ": not every destination element written";
  }
  const std::vector<std::uint8_t>& wantBytes = inPlace ? ref.src : ref.dst;
  FaultScope scope;
  // Directly before the guard page; directly after one; and at an odd
  // address three canary bytes before the guard page.
  for (int place = 0; place < 3; ++place) {
    const char* where = place == 0 ? "guard after" : place == 1 ? "guard before" : "odd address";
    Planes<T, D> p(roi, C, margin, seed, dstC);
    StatusCode got = StatusOk;
    bool intact = true, done;
    if (place != 1) {
      const std::size_t pad = place == 0 ? 0 : (n % 2 == 0 ? 3 : 4);
      GuardedBytes g(n == 0 ? 1 : n, pad);
      std::uint8_t* buf = g.data() + (n == 0 ? 1 : 0);
      done = callCatchingFaults([&] { got = run(p, buf); });
      intact = g.canariesIntact();
    } else {
      FrontGuardedBytes g(n);
      done = callCatchingFaults([&] { got = run(p, g.data()); });
      intact = g.canariesIntact();
    }
    if (!done) {
      ADD_FAILURE() << name << " (" << where << ", " << bytes << " bytes): fault on the guard page";
      continue;
    }
    EXPECT_TRUE(intact) << name << " (" << where << ", " << bytes << " bytes): written past the buffer";
    EXPECT_EQ(got, want) << name << " (" << where << ")";
    if (got == StatusOk && want == StatusOk) {
      const std::vector<std::uint8_t>& gotBytes = inPlace ? p.src : p.dst;
      EXPECT_TRUE(gotBytes == wantBytes) << name << " (" << where << ", " << bytes << " bytes): result differs";
    }
  }
}

// Region shapes: 1x1, one column, one row, small, and a little larger.
// Margins that hold every pixel a mask reaches beyond the region.
inline ImageSize marginFor(ImageSize mask) { return {mask.width / 2 + 1, mask.height / 2 + 1}; }

inline std::vector<ImageSize> regions() { return {{1, 1}, {1, 6}, {7, 1}, {5, 3}, {4, 4}, {13, 9}}; }

// Border words: each kind alone, with each in-memory side, pairs of sides,
// all four (0xF0 with and without the kind).
inline std::vector<int> borders(std::initializer_list<int> kinds) {
  std::vector<int> b;
  for (int k : kinds)
    for (int m : {0x00, 0x10, 0x20, 0x40, 0x80, 0x30, 0xC0, 0x50, 0xA0, 0xF0}) b.push_back(k | m);
  b.push_back(0xF0);
  return b;
}

inline std::string describe(const char* fn, ImageSize roi, ImageSize mask, int border, bool inPlace) {
  return std::string(fn) + " roi " + std::to_string(roi.width) + "x" + std::to_string(roi.height) + " mask " +
         std::to_string(mask.width) + "x" + std::to_string(mask.height) + " border 0x" +
         [](int b) {
           char s[16];
           std::snprintf(s, sizeof s, "%X", b);
           return std::string(s);
         }(border) +
         (inPlace ? " in place" : "");
}

}  // namespace ovktest::exact

#endif  // OVK_TESTS_COMMON_EXACT_BUFFER_H
