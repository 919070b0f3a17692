// The vector row kernels and halving paths of the linear resize against the
// plain scalar rows on the same inputs: every element type and channel
// count, scale factors with varied phases, widths around the vector widths,
// both border kinds and tiles. Results must agree bit for bit. The source
// ends at a guard page, so no kernel may read past its last element.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "common/fpenv.h"
#include "common/guarded.h"
#include "common/random.h"
#include "image/resize/linear.h"
#include "ovki.h"

namespace {

using ovk::image::resize::ElemKind;
using ovk::image::resize::resizeLinear;

// One element format under test. Offsets and row steps are built as bytes from elem, so it must
// equal the real size of the type behind kind; accurate goes only with k8u, since makeSpec asks
// for a Type8u record in that case.
struct Kind {
  ElemKind kind;
  int elem;     // bytes per element
  bool accurate;  // 8u with float weights (64-bit-size record)
};

// Builds the record; returns false when the sizes are refused.
bool makeSpec(const Kind& k, ImageSize s, ImageSize d, std::vector<uint8_t>& mem) {
  int specSize = 0, initSize = 0;
  StatusCode st = StatusOk;
  // The float-weight 8u record comes from the 64-bit-size interface, which reports its size as
  // int64_t. The size is narrowed so that both branches share the allocation below.
  if (k.accurate) {
    int64_t a = 0, b = 0;
    st = ovkiResizeGetSize_L({s.width, s.height}, {d.width, d.height}, Type8u, InterpLinear, 0, &a, &b);
    specSize = static_cast<int>(a);
  } else {
    switch (k.kind) {
      case ElemKind::k8u: st = ovkiResizeGetSize_8u(s, d, InterpLinear, 0, &specSize, &initSize); break;
      case ElemKind::k16u: st = ovkiResizeGetSize_16u(s, d, InterpLinear, 0, &specSize, &initSize); break;
      case ElemKind::k16s: st = ovkiResizeGetSize_16s(s, d, InterpLinear, 0, &specSize, &initSize); break;
      case ElemKind::k32f: st = ovkiResizeGetSize_32f(s, d, InterpLinear, 0, &specSize, &initSize); break;
      case ElemKind::k64f: st = ovkiResizeGetSize_64f(s, d, InterpLinear, 0, &specSize, &initSize); break;
    }
  }
  // Refused sizes end here, before anything is allocated, so mem keeps its old content. The caller
  // chooses whether a refusal means skipping the case or failing the test.
  if (st != StatusOk) return false;
  // The record is built inside mem and has no other owner, so the vector must outlive each resize
  // that uses it and must not be resized in between.
  mem.assign(specSize, 0);
  auto* p = reinterpret_cast<ResizeSpec*>(mem.data());
  // The initialiser must match the interface that gave the size above: accurate records take the
  // hint here, the others go through the plain form of their own type.
  if (k.accurate) return ovkiResizeLinearInit_8u_L({s.width, s.height}, {d.width, d.height}, HintAccurate, p) == StatusOk;
  switch (k.kind) {
    case ElemKind::k8u: return ovkiResizeLinearInit_8u(s, d, p) == StatusOk;
    case ElemKind::k16u: return ovkiResizeLinearInit_16u(s, d, p) == StatusOk;
    case ElemKind::k16s: return ovkiResizeLinearInit_16s(s, d, p) == StatusOk;
    case ElemKind::k32f: return ovkiResizeLinearInit_32f(s, d, p) == StatusOk;
    case ElemKind::k64f: return ovkiResizeLinearInit_64f(s, d, p) == StatusOk;
  }
  return false;
}

// Random source elements of the kind (floats over a wide signed range).
std::vector<uint8_t> randomSource(const Kind& k, size_t n, uint64_t seed) {
  std::vector<uint8_t> out(n * k.elem);
  // The copy length is the size of out, n * elem bytes, not that of the typed vector. The two
  // agree only while elem matches the type generated in the switch below.
  auto put = [&](const auto& v) { std::memcpy(out.data(), v.data(), out.size()); };
  switch (k.kind) {
    case ElemKind::k8u: put(ovktest::uniform<uint8_t>(n, 0, 255, seed)); break;
    case ElemKind::k16u: put(ovktest::uniform<uint16_t>(n, 0, 65535, seed)); break;
    case ElemKind::k16s: put(ovktest::uniform<int16_t>(n, -32768, 32767, seed)); break;
    case ElemKind::k32f: put(ovktest::uniform<float>(n, -1000.0f, 1000.0f, seed)); break;
    case ElemKind::k64f: put(ovktest::uniform<double>(n, -1000.0, 1000.0, seed)); break;
  }
  return out;
}

// Resizes the whole destination by tiles of tw x th, vector or plain rows.
std::vector<uint8_t> run(const Kind& k, const std::vector<uint8_t>& spec, const uint8_t* src, ImageSize s,
                         ImageSize d, int c, int tw, int th, int border, bool plain) {
  const auto* p = reinterpret_cast<const ResizeSpec*>(spec.data());
  const int64_t rowBytes = static_cast<int64_t>(d.width) * c * k.elem;
  // Both the vector and the plain run start from the same 0xCD fill. A pixel that one path leaves
  // unwritten then shows up as a difference, unless its right value happens to be 0xCD too.
  std::vector<uint8_t> dst(static_cast<size_t>(rowBytes) * d.height, 0xCD);
  for (int y = 0; y < d.height; y += th)
    for (int x = 0; x < d.width; x += tw) {
      // Tiles are cut at the right and bottom edges. A destination 32 wide in tiles of 13 gives
      // widths 13, 13 and 6, so short rows are also exercised.
      const ImageSizeL tile{std::min(tw, d.width - x), std::min(th, d.height - y)};
      // The buffer size is asked for under the interface the record was made for: kL for accurate
      // 8u, k64f for doubles, and k8u for the remaining kinds.
      const auto f = k.accurate ? ovk::image::resize::Iface::kL
                     : (k.kind == ElemKind::k64f ? ovk::image::resize::Iface::k64f : ovk::image::resize::Iface::k8u);
      int64_t bufSize = 0;
      // EXPECT and not ASSERT, because this function returns a value and a fatal assertion can
      // only return from a void function.
      EXPECT_EQ(ovk::image::resize::getBufferSizeL(p, tile, c, &bufSize, f), StatusOk);
      const ImagePointL so = ovk::image::resize::srcOffsetOfTile(ovk::image::resize::alignedSpec(p), x, y);
      // A new work buffer of exactly the reported size is made for each tile, so a kernel cannot
      // lean on spare room or on data left by an earlier tile.
      ovktest::GuardedBytes buf(bufSize);
      const int64_t srcStep = static_cast<int64_t>(s.width) * c * k.elem;
      // The source pointer is moved to the tile's own source origin, while the destination
      // position is still passed as {x, y}. The offset counts pixels and is turned into bytes with
      // the step and c * elem.
      const StatusCode st = resizeLinear(k.kind, src + so.y * srcStep + so.x * c * k.elem, srcStep,
                                         dst.data() + y * rowBytes + static_cast<int64_t>(x) * c * k.elem, rowBytes,
                                         {x, y}, tile, border, p, buf.data(), c, k.accurate, plain);
      EXPECT_EQ(st, StatusOk);
    }
  return dst;
}

// The tests below pick entries by index (0 is 8u, 2 is 16u, 3 is 16s, 4 is 32f, 5 is 64f), so a
// new kind belongs at the end.
constexpr Kind kKinds[] = {{ElemKind::k8u, 1, false},  {ElemKind::k8u, 1, true},   {ElemKind::k16u, 2, false},
                           {ElemKind::k16s, 2, false}, {ElemKind::k32f, 4, false}, {ElemKind::k64f, 8, false}};

// Plain and vector runs share the record, source, border and tiling and differ only in the last
// argument, so a mismatch points at the row kernels. Some cases halve one axis only: 64x35 to
// 32x20 is 2:1 across but 1.75:1 down.
TEST(ResizeLinearRows, VectorEqualsPlain) {
  // Source and destination sizes: scale factors with varied phases, and
  // exact halvings (widths around the vector widths).
  const int cases[][4] = {{64, 35, 32, 20},   {67, 36, 33, 20},   {96, 51, 64, 39},    {101, 53, 67, 41},
                          {40, 23, 60, 37},   {37, 21, 81, 49},   {48, 27, 112, 68},   {130, 68, 44, 27},
                          {200, 103, 199, 120}, {33, 19, 17, 11}, {24, 15, 9, 6},      {19, 12, 40, 25},
                          {161, 83, 80, 49},  {90, 48, 135, 82},  {128, 67, 40, 25},   {250, 128, 251, 151},
                          {64, 36, 32, 18},   {134, 50, 67, 25},  {30, 14, 15, 7},     {18, 10, 9, 5},
                          {2, 4, 1, 2},       {46, 6, 23, 3},     {160, 80, 80, 40},   {70, 22, 35, 11}};
  uint64_t seed = 1;
  for (const Kind& k : kKinds)
    for (int c : {1, 3, 4})
      for (const auto& cs : cases) {
        const ImageSize s{cs[0], cs[1]}, d{cs[2], cs[3]};
        std::vector<uint8_t> spec;
        // Not each combination has to be accepted by the initialiser; a refused one is passed over
        // instead of failing.
        if (!makeSpec(k, s, d, spec)) continue;
        const auto data = randomSource(k, static_cast<size_t>(s.width) * s.height * c, ++seed);
        // The guarded copy has exactly the size of the image, with no padding after the last row,
        // so that the last element sits at the very end of the readable bytes.
        ovktest::GuardedBytes src(data.size());
        std::memcpy(src.data(), data.data(), data.size());
        for (int border : {int{BorderReplicate}, int{BorderMirror}}) {
          if (k.accurate && border != BorderReplicate) continue;
          // Tiles of 13 x 7 start at columns 0, 13, 26 and so on, which puts the kernels at odd
          // phases and leaves tails that one whole-image call would not produce.
          for (const auto& t : {std::pair<int, int>{d.width, d.height}, std::pair<int, int>{13, 7}}) {
            const auto want = run(k, spec, src.data(), s, d, c, t.first, t.second, border, true);
            const auto got = run(k, spec, src.data(), s, d, c, t.first, t.second, border, false);
            ASSERT_EQ(want, got) << "kind " << static_cast<int>(k.kind) << (k.accurate ? " accurate" : "")
                                 << " c " << c << " " << s.width << "x" << s.height << " -> " << d.width << "x"
                                 << d.height << " border " << border << " tile " << t.first;
          }
        }
      }
}

TEST(ResizeLinearRows, SixteenBitHalvingInEveryRoundingMode) {
  // The integer box mean of 16-bit halvings against the float rows, in each
  // rounding mode; extreme values, ties of every parity and sign.
  const int cases[][4] = {{64, 36, 32, 18}, {70, 22, 35, 11}, {38, 6, 19, 3}, {2, 2, 1, 1}, {6, 4, 3, 2}};
  uint64_t seed = 100;
  for (const Kind& k : {kKinds[2], kKinds[3]})
    for (int c : {1, 3, 4})
      for (const auto& cs : cases) {
        const ImageSize s{cs[0], cs[1]}, d{cs[2], cs[3]};
        std::vector<uint8_t> spec;
        ASSERT_TRUE(makeSpec(k, s, d, spec));
        auto data = randomSource(k, static_cast<size_t>(s.width) * s.height * c, ++seed);
        // A row of extremes: the type's least and greatest values.
        for (size_t e = 0; e < static_cast<size_t>(s.width) * c; ++e) {
          // Extremes alternate in runs of three elements. For 16s they are -32768 and 32767;
          // flipping the top bit turns the same patterns into 0 and 65535 for 16u. With three
          // channels a run is one pixel, so each halved pair mixes both extremes.
          const uint16_t v = (e / 3) % 2 ? 0x7FFF : 0x8000;
          const uint16_t x = k.kind == ElemKind::k16u ? static_cast<uint16_t>(v ^ 0x8000) : v;
          std::memcpy(data.data() + 2 * e, &x, 2);
        }
        ovktest::GuardedBytes src(data.size());
        std::memcpy(src.data(), data.data(), data.size());
        for (uint32_t mode : {0x0000u, 0x2000u, 0x4000u, 0x6000u}) {
          ovktest::FpEnvGuard guard;
          // Bits 13 and 14 of MXCSR select rounding: nearest, down, up, toward zero in the order
          // of the list. The old bits are cleared first, otherwise they would combine with the new
          // mode.
          ovktest::setMxcsr((ovktest::getMxcsr() & ~0x6000u) | mode);
          const auto want = run(k, spec, src.data(), s, d, c, d.width, d.height, BorderReplicate, true);
          const auto got = run(k, spec, src.data(), s, d, c, d.width, d.height, BorderReplicate, false);
          ASSERT_EQ(want, got) << "kind " << static_cast<int>(k.kind) << " c " << c << " " << s.width << "x"
                               << s.height << " mode " << mode;
        }
      }
}

TEST(ResizeLinearRows, LargeDestinations) {
  // Destinations of several MiB (written with streaming stores), also
  // starting one element past an aligned address.
  struct Case {
    Kind k;
    int c, sw, sh, dw, dh;
  };
  // Destinations run from 1.5 MiB (8u, 1024x512x3) to 18 MiB (64f, 1024x768x3). The accurate kind
  // is not in the list, so the code below needs no kL case and passes false for it.
  const Case cases[] = {{kKinds[0], 4, 1536, 1536, 1024, 1024}, {kKinds[0], 3, 2048, 1024, 1024, 512},
                        {kKinds[4], 4, 2048, 1024, 1024, 512},  {kKinds[4], 1, 4096, 1024, 2048, 512},
                        {kKinds[4], 1, 1536, 1344, 1024, 1152}, {kKinds[5], 1, 1536, 1152, 1024, 768},
                        {kKinds[5], 4, 1024, 512, 512, 256},    {kKinds[5], 3, 683, 512, 1024, 768},
                        {kKinds[2], 4, 2048, 1024, 1024, 512},  {kKinds[3], 1, 4096, 1024, 2048, 512}};
  uint64_t seed = 200;
  for (const Case& cs : cases) {
    const ImageSize s{cs.sw, cs.sh}, d{cs.dw, cs.dh};
    std::vector<uint8_t> spec;
    ASSERT_TRUE(makeSpec(cs.k, s, d, spec));
    const auto src = randomSource(cs.k, static_cast<size_t>(s.width) * s.height * cs.c, ++seed);
    const auto* p = reinterpret_cast<const ResizeSpec*>(spec.data());
    int64_t bufSize = 0;
    const auto f = cs.k.kind == ElemKind::k64f ? ovk::image::resize::Iface::k64f : ovk::image::resize::Iface::k8u;
    ASSERT_EQ(ovk::image::resize::getBufferSizeL(p, {d.width, d.height}, cs.c, &bufSize, f), StatusOk);
    std::vector<uint8_t> buf(bufSize);
    const int64_t rowBytes = static_cast<int64_t>(d.width) * cs.c * cs.k.elem;
    for (int shift : {0, 1}) {
      auto runOnce = [&](bool plain) {
        std::vector<uint8_t> dst(rowBytes * d.height + 64);
        // Rounding up to 32 bytes costs at most 31 bytes and the shift at most 8 more, so the 64
        // spare bytes are enough. A shift of one element leaves the 32-byte grid but keeps the
        // element's own alignment.
        uint8_t* base = reinterpret_cast<uint8_t*>((reinterpret_cast<uintptr_t>(dst.data()) + 31) & ~uintptr_t{31}) +
                        shift * cs.k.elem;
        EXPECT_EQ(resizeLinear(cs.k.kind, src.data(), static_cast<int64_t>(s.width) * cs.c * cs.k.elem, base,
                               rowBytes, {0, 0}, {d.width, d.height}, BorderReplicate, p, buf.data(), cs.c, false,
                               plain),
                  StatusOk);
        // Only the image bytes are returned. The two allocations may be aligned differently, so
        // comparing the whole vectors would compare padding at different places.
        return std::vector<uint8_t>(base, base + rowBytes * d.height);
      };
      const auto want = runOnce(true), got = runOnce(false);
      ASSERT_EQ(want, got) << "kind " << static_cast<int>(cs.k.kind) << " c " << cs.c << " " << s.width << "x"
                           << s.height << " -> " << d.width << "x" << d.height << " shift " << shift;
    }
  }
}

}  // namespace
