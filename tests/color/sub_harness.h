// Test harness of the subsampled color conversions: guarded planes with
// padded rows at a chosen address modulo 16, the 4:4:4 side (interleaved RGB,
// BGR, BGR with alpha, or planes) and the three subsampled planes.
#ifndef OVK_TESTS_COLOR_SUB_HARNESS_H
#define OVK_TESTS_COLOR_SUB_HARNESS_H

#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include "common/guarded.h"
#include "common/random.h"
#include "ovktypes.h"
#include "yuv42x_ref.h"

namespace subtest {

using namespace ref42;
using ovktest::Guarded;


inline constexpr std::uint8_t kFill = 0xA5;

// One plane (or interleaved image) of rows bytes wide, step apart, ending at
// a guard page; the first byte sits at mis modulo 16.
struct Plane {
  int rowBytes, rows, step;
  std::unique_ptr<Guarded<std::uint8_t>> g;
  Plane(int rb, int r, int st, int mis) : rowBytes(rb), rows(r), step(st) {
    const std::size_t bytes = rows > 0 ? std::size_t(step) * (rows - 1) + rowBytes : 1;
    const std::size_t pad = (64 - (bytes + mis) % 16) % 16;
    g = std::make_unique<Guarded<std::uint8_t>>(bytes, pad);
    g->fill(kFill);
  }
  std::uint8_t* p() { return g->data(); }
  std::uint8_t* row(int r) { return p() + std::ptrdiff_t(step) * r; }
  std::vector<std::uint8_t> bytes() const { return g->vec(); }
};

// A plane's expected content: every byte kFill, then the written ones.
struct Expect {
  std::vector<std::uint8_t> b;
  int step;
  explicit Expect(const Plane& pl) : b(pl.g->size(), kFill), step(pl.step) {}
  void set(int r, int i, int v) { b[std::size_t(step) * r + i] = std::uint8_t(v); }
};

inline std::vector<Rgb> randomImage(int w, int h, std::uint64_t seed) {
  auto v = ovktest::uniform<int>(std::size_t(3) * w * h, 0, 255, seed);
  std::vector<Rgb> img(std::size_t(w) * h);
  for (std::size_t i = 0; i < img.size(); ++i) img[i] = {v[3 * i], v[3 * i + 1], v[3 * i + 2]};
  return img;
}

enum class Src { C3, P3, Bgra, Bgr3, Rgba };

// A row step, rounded up to a multiple of 16 when al16.
inline int stepOf(int bytes, bool al16) { return al16 ? (bytes + 15) / 16 * 16 : bytes; }

// The 4:4:4 side: an interleaved image or three planes.
struct Rgb444 {
  Src kind;
  std::vector<Plane> pl;
  const std::uint8_t* planes[3];
  Rgb444(Src k, int w, int h, int pad, int mis, bool al16 = false) : kind(k) {
    if (k == Src::P3) {
      for (int c = 0; c < 3; ++c) pl.emplace_back(w, h, stepOf(w + pad, al16), mis);
    } else {
      const int bpp = k == Src::Bgra || k == Src::Rgba ? 4 : 3;
      pl.emplace_back(bpp * w, h, stepOf(bpp * w + pad, al16), mis);
    }
    for (int c = 0; c < 3; ++c) planes[c] = pl[k == Src::P3 ? c : 0].p();
  }
  void put(const std::vector<Rgb>& img, int w, int h) {
    for (int r = 0; r < h; ++r)
      for (int i = 0; i < w; ++i) {
        const Rgb p = img[std::size_t(r) * w + i];
        if (kind == Src::P3) {
          pl[0].row(r)[i] = std::uint8_t(p.r), pl[1].row(r)[i] = std::uint8_t(p.g), pl[2].row(r)[i] = std::uint8_t(p.b);
        } else if (kind == Src::C3 || kind == Src::Bgr3) {
          std::uint8_t* q = pl[0].row(r) + 3 * i;
          const bool bgr = kind == Src::Bgr3;
          q[0] = std::uint8_t(bgr ? p.b : p.r), q[1] = std::uint8_t(p.g), q[2] = std::uint8_t(bgr ? p.r : p.b);
        } else {
          std::uint8_t* q = pl[0].row(r) + 4 * i;
          const bool bgr = kind == Src::Bgra;
          q[0] = std::uint8_t(bgr ? p.b : p.r), q[1] = std::uint8_t(p.g), q[2] = std::uint8_t(bgr ? p.r : p.b);
          q[3] = std::uint8_t(i * 7 + r);
        }
      }
  }
  const std::uint8_t* ptr() const { return planes[0]; }
  int step() const { return pl[0].step; }
};

// The subsampled side: Y, U, V planes (chroma rows h for 4:2:2, ceil(h/2)
// for 4:2:0) with an array of steps.
struct Sub3 {
  std::vector<Plane> pl;
  std::uint8_t* planes[3];
  int steps[3];
  Sub3(int w, int h, bool is420, int pad, int mis, bool al16 = false) {
    const int cw = (w + 1) / 2, ch = is420 ? (h + 1) / 2 : h;
    pl.emplace_back(w, h, stepOf(w + pad, al16), mis);
    pl.emplace_back(cw, ch, stepOf(cw + pad + 1, al16), mis);
    pl.emplace_back(cw, ch, stepOf(cw + pad + 2, al16), mis);
    for (int c = 0; c < 3; ++c) planes[c] = pl[c].p(), steps[c] = pl[c].step;
  }
};

// The cases of a table, each on its own thread.
template <class C, class F>
void eachCase(const std::vector<C>& cases, F&& f) {
  std::vector<std::thread> t;
  for (const C& c : cases) t.emplace_back([&f, &c] { f(c); });
  for (auto& x : t) x.join();
}

inline bool isAligned(const void* p) { return (reinterpret_cast<std::uintptr_t>(p) & 15) == 0; }


}  // namespace subtest

#endif  // OVK_TESTS_COLOR_SUB_HARNESS_H
