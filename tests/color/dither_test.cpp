// Bit-depth reduction: every type pair, layout, dither kind and noise
// amount against a plain model in this file, which walks the rows of all
// channels as one sequence of rows with a whole error image (no row
// rotation) and draws its noise tables from the signal library's public
// generators; worked values; argument errors with nothing written.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <type_traits>
#include <vector>

#include "common/guarded.h"
#include "ovkcc.h"
#include "ovks.h"

namespace {

// One signature for the four layouts of a type pair: source and step, destination and step, size,
// noise, kind, levels, work buffer. Steps are in bytes.
template <class S, class D>
using Fn = StatusCode (*)(const S*, int, D*, int, ImageSize, int, DitherKind, int, uint8_t*);

// Layout codes 1 (C1), 3 (C3), 4 (AC4), 5 (C4).
struct Layout {
  // channels counts the elements processed in a pixel and stride the elements stored. They differ
  // for AC4, whose fourth element must keep its old destination value.
  int code, channels, stride;
};
// The order C1, C3, AC4, C4 has to match the function arrays handed to checkPair, which are
// indexed in parallel.
constexpr Layout kLayouts[4] = {{1, 1, 1}, {3, 3, 3}, {4, 3, 4}, {5, 4, 4}};

// Constants and conversions for one type pair. The arithmetic runs on an unsigned scale, 0 to
// kTop: 1 for float sources, 255 or 65535 for integers; out() maps results back to the destination
// type.
template <class S, class D>
struct Model {
  static constexpr bool kFloat = std::is_same_v<S, float>;
  static constexpr bool kSigned = std::is_same_v<S, int16_t>;
  static constexpr bool kWide = sizeof(S) == 2;
  static constexpr bool kDst8 = sizeof(D) == 1;
  static constexpr float kTop = kFloat ? 1.0f : kWide ? 65535.0f : 255.0f;
  static constexpr float kScale = kDst8 ? 255.0f : 65535.0f;

  int n;
  float step, inv;
  explicit Model(int levels) : n(levels - 1) {
    const float fn = float(n);
    // step is the distance between neighbouring levels and inv turns a sample into a level index:
    // 4 levels of 8-bit data give n = 3 and step = 85. inv is a product with a rounded constant
    // rather than 1 / step; the index is truncated afterwards, so a change in the last bit can
    // move a sample to another level.
    step = kFloat ? 1.0f / fn : kWide ? 65535.0f / fn : 255.0f / fn;
    inv = kFloat ? fn : kWide ? fn * 0.0000152590219f : fn * 0.00392156886f;
  }
  // Signed samples are shifted up by 32768, so -32768 becomes 0 and 32767 becomes 65535.
  static float work(S x) { return kSigned ? float(int(x) + 32768) : float(x); }
  static int tr(float f) { return int(std::trunc(f)); }
  // From the destination's unsigned scale.
  static D out(int v) {
    // The clamp has to come before the narrowing cast: 300 for an 8-bit result becomes 255, where
    // the cast alone would wrap it to 44.
    const int hi = kDst8 ? 255 : 65535;
    v = v < 0 ? 0 : v > hi ? hi : v;
    return D(std::is_signed_v<D> ? v - 32768 : v);
  }
  static D top() { return std::numeric_limits<D>::max(); }
  static D bottom() { return std::numeric_limits<D>::min(); }
  static D plainLevel(float b) {
    // Float levels are scaled from 0..1 to the destination range, and 16-bit levels going to bytes
    // lose their low byte: 32767.5 truncates to 32767, and 32767 >> 8 = 127. Nothing is rounded
    // here; the callers add 0.5 themselves in the cases that round.
    if (kFloat) return out(tr(b * kScale));
    if (kWide && kDst8) return out(tr(b) >> 8);
    return out(tr(b));
  }
};

// thr holds random thresholds or offsets and off a random start index per column; both are indexed
// modulo 1024.
struct Tables {
  std::vector<float> thr;
  std::vector<uint16_t> off;
};

// low and high bound the threshold table only; the start indices are drawn with the bounds 0 and
// 1024. The uint16_t table is filled through an int16_t pointer, which the aliasing rules permit
// for the signed counterpart of a type.
Tables noiseTables(float low, float high) {
  Tables t{std::vector<float>(1024), std::vector<uint16_t>(1024)};
  std::vector<uint8_t> s16(64), s32(64);
  ovksRandUniformInit_16s(reinterpret_cast<RandUniformState*>(s16.data()), 0, 1024, 0);
  ovksRandUniform_16s(reinterpret_cast<int16_t*>(t.off.data()), 1024, reinterpret_cast<RandUniformState*>(s16.data()));
  ovksRandUniformInit_32f(reinterpret_cast<RandUniformState*>(s32.data()), low, high, 0);
  ovksRandUniform_32f(t.thr.data(), 1024, reinterpret_cast<RandUniformState*>(s32.data()));
  return t;
}

// Reference result of one call: src and dst are whole images of w*stride
// elements a row, tightly packed; dst holds the old contents on entry.
template <class S, class D>
void reference(const std::vector<S>& src, std::vector<D>& dst, int w, int h, Layout L, int kind, int noise, int levels) {
  using M = Model<S, D>;
  const M m(levels);
  // Both accessors address element c of a pixel through the stride, while the loops stop at
  // L.channels; that is how the AC4 alpha in dst survives.
  auto at = [&](int x, int y, int c) { return src[size_t(y) * w * L.stride + size_t(x) * L.stride + c]; };
  auto put = [&](int x, int y, int c, D v) { dst[size_t(y) * w * L.stride + size_t(x) * L.stride + c] = v; };
  if (kind == 0) {
    // Plain quantisation ignores noise and rounds to the nearest level, with an exact half staying
    // below. With 3 levels, half is 0.25: byte 64 is 0.251 and goes up to 0.5, which scales to
    // 127.5 and truncates to 127, while byte 63 is 0.247 and stays 0.
    const float fn = float(levels - 1), st = 1.0f / fn, half = st * 0.5f;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        for (int c = 0; c < L.channels; ++c) {
          const S s = at(x, y, c);
          const float a = M::kFloat ? float(s) : M::kWide ? M::work(s) * 0.0000152590219f : M::work(s) * 0.00392156886f;
          const float lower = float(M::tr(a * fn)) * st;
          const float q = (a - lower > half) ? lower + st : lower;
          put(x, y, c, M::out(M::tr(q * M::kScale)));
        }
    return;
  }
  if (kind == 4) {
    // Noise is a percentage of one step: an amount of 37 shifts a threshold by up to about 0.37 of
    // a step either way.
    const Tables t = noiseTables(float(-noise) * 0.00999999978f, float(noise) * 0.00999999978f);
    // Two type families round instead of truncating, but only with noise and not in the C4 layout.
    const bool rounded = noise > 0 && L.code != 5;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const int k[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
        // Dividing by 15 spreads the entries over 0 to 1 inclusive. With 3 levels, byte 127 leaves
        // a remainder of 127: entry 14 asks for 119 and lets it rise, while entry 15 asks for
        // 127.5 and holds it down.
        const float b = float(k[y % 4][x % 4]) / 15.0f;
        // The threshold depends on the position alone, so all channels of a pixel share it. Each
        // row moves two entries further through the noise table.
        const float thr = noise == 0 ? m.step * b : m.step * (b + t.thr[(t.off[x % 1024] + x + 2 * y) % 1024]);
        for (int c = 0; c < L.channels; ++c) {
          const float v = M::work(at(x, y, c));
          const float lower = float(M::tr(v * m.inv)) * m.step;
          // The comparison is strict, so a sample lying exactly on a level does not rise at matrix
          // entry 0 unless noise makes the threshold negative.
          const bool up = thr < v - lower;
          D r;
          if (rounded && M::kSigned && M::kDst8)
            r = M::out(M::tr(up ? (lower + 0.5f) + m.step : lower + 0.5f) >> 8);
          else if (rounded && M::kFloat)
            r = M::out(M::tr(std::fma(up ? lower + m.step : lower, M::kScale, 0.5f)));
          else
            r = M::plainLevel(up ? lower + m.step : lower);
          put(x, y, c, r);
        }
      }
    return;
  }
  // Error diffusion over the rows of all channels in sequence.
  const float k = (M::kFloat || M::kWide) ? m.step * 0.00999999978f : (65280.0f / float(m.n)) * 0.0000390624991f;
  const Tables t = noise ? noiseTables(float(50 - noise) * k, float(50 + noise) * k) : Tables{};
  const int rows = L.channels * h;
  std::vector<float> e(size_t(rows) * (w + 4), 0.0f);
  // Errors outside the row or above the first row read as zero. The shared dummy is cleared on
  // each call, so nothing stored through it could reach a later read. The upper row bound is not
  // tested, as callers pass r, r - 1 or r - 2.
  auto err = [&](int r, int x) -> float& {
    static float zero;
    zero = 0.0f;
    if (r < 0 || x < 0 || x >= w) return zero;
    return e[size_t(r) * (w + 4) + x];
  };
  const float half = m.step * 0.5f;
  for (int r = 0; r < rows; ++r) {
    // Channels follow each other as planes, and the errors carry over between them: with h = 5,
    // row 5 is row 0 of channel 1 and still receives the errors of row 4, the last row of channel
    // 0. Clearing e per channel would change the expected output.
    const int c = r / h, y = r % h;
    for (int x = 0; x < w; ++x) {
      const float s = M::work(at(x, y, c));
      float v;
      if (kind == 1) {
        // The weights 7, 3, 5 and 1 are the same in both branches; only the order of summation
        // differs. Each fma rounds once, so the order can decide the last bit and with it the
        // level chosen.
        const bool second = M::kFloat || (M::kSigned && M::kDst8);
        float a;
        if (second) {
          a = std::fma(7.0f, err(r, x - 1), err(r - 1, x - 1));
          a = std::fma(3.0f, err(r - 1, x + 1), a);
          a = std::fma(5.0f, err(r - 1, x), a);
        } else {
          a = std::fma(3.0f, err(r - 1, x + 1), err(r - 1, x - 1));
          a = std::fma(5.0f, err(r - 1, x), a);
          a = std::fma(7.0f, err(r, x - 1), a);
        }
        v = std::fma(a, 0.0625f, s);
      } else {
        const bool stucki = kind == 3;
        // w2 weights the row two above and w1 the row above, centred on x; two pixels to the left
        // follow below. For kind 3 they add up to 10 + 20 + 12 = 42 and for kind 2 to 13 + 23 + 12
        // = 48, and the final factor divides by that sum.
        const float w2[5] = {1, float(stucki ? 2 : 3), float(stucki ? 4 : 5), float(stucki ? 2 : 3), 1};
        const float w1[5] = {float(stucki ? 2 : 3), float(stucki ? 4 : 5), float(stucki ? 8 : 7), float(stucki ? 4 : 5),
                             float(stucki ? 2 : 3)};
        // The sum runs from the oldest row to the nearest pixel; as above, its order is part of
        // the expected result.
        float a = 0.0f;
        for (int d = 0; d < 5; ++d) a = std::fma(w2[d], err(r - 2, x - 2 + d), a);
        for (int d = 0; d < 5; ++d) a = std::fma(w1[d], err(r - 1, x - 2 + d), a);
        a = std::fma(stucki ? 4.0f : 5.0f, err(r, x - 2), a);
        a = std::fma(stucki ? 8.0f : 7.0f, err(r, x - 1), a);
        v = std::fma(a, stucki ? 0.0238095243f : 0.0208333340f, s);
      }
      // For float sources of kind 1 a value of exactly 0 is caught here as well. Elsewhere 0 goes
      // on to the threshold test, where a negative noise threshold can still raise it.
      const float bottom = (kind == 1 && M::kFloat) ? 1.1920929e-7f : 0.0f;
      // At or beyond the range the output is the type's limit and the excess is dropped instead of
      // passed on. A full-scale sample therefore gives the true maximum even when the computed top
      // level would truncate to one less.
      if (v >= M::kTop) {
        put(x, y, c, M::top());
        err(r, x) = 0.0f;
        continue;
      }
      if (v < bottom) {
        put(x, y, c, M::bottom());
        err(r, x) = 0.0f;
        continue;
      }
      const float base = float(M::tr(v * m.inv)) * m.step;
      float limit = half;
      if (noise) {
        // Three-row kinds: one threshold per whole group of four columns.
        const int col = (kind != 1 && x < (w & ~3)) ? (x & ~3) : x;
        // The index uses y, the row within the channel, not r, so each channel sees the same noise
        // pattern.
        limit = t.thr[(t.off[col % 1024] + 2 * y + col) % 1024];
      }
      const float q = v - base > limit ? base + m.step : base;
      // The error is taken against the unrounded level, not the stored integer: 100 with 3 levels
      // is stored as 127 but leaves 100 - 127.5 = -27.5.
      err(r, x) = v - q;
      D o;
      if (kind == 1 && M::kFloat) o = M::out(M::tr(std::fma(q, M::kScale, 0.5f)));
      else if (kind == 1 && M::kSigned && M::kDst8) o = M::out(M::tr(q + 0.5f) >> 8);
      else o = M::plainLevel(q);
      put(x, y, c, o);
    }
  }
}

template <class S>
std::vector<S> randomImage(size_t count, uint32_t seed) {
  std::mt19937 g(seed);
  std::vector<S> v(count);
  for (size_t i = 0; i < count; ++i) {
    if constexpr (std::is_same_v<S, float>) {
      // About 3 in 16 floats are exactly 0, 1 or 0.5, and the others reach a quarter beyond both
      // ends of 0..1, so the limits and the clamping are exercised.
      const uint32_t r = g() % 16;
      v[i] = r == 0 ? 0.0f : r == 1 ? 1.0f : r == 2 ? 0.5f : std::uniform_real_distribution<float>(-0.25f, 1.25f)(g);
    } else {
      v[i] = S(g());
    }
  }
  return v;
}

int bufferFor(int w, int noise, int kind) {
  // The query uses the C4 layout and height 1 whatever the caller tests, so the other layouts run
  // with the C4 size too. size starts at -1, so a call that leaves it alone cannot pass for a zero
  // size.
  int size = -1;
  EXPECT_EQ(ovkiReduceBitsGetBufferSize(ChannelsC4, {w, 1}, noise, kind, &size), StatusOk);
  return size;
}

template <class S, class D>
void checkPair(const Fn<S, D> (&fns)[4], int maxLevels) {
  // maxLevels is 256 for 8-bit results, which repeats the entry before it, and 65536 for 16-bit
  // results.
  const int levelSet[] = {2, 3, 8, 42, 256, maxLevels};
  const int noiseSet[] = {0, 1, 37, 100};
  // 300 pixels: rows of the alpha layout cross its 256-pixel chunks.
  const ImageSize sizes[] = {{1, 1}, {3, 2}, {9, 5}, {37, 4}, {300, 3}};
  uint32_t seed = 1;
  for (int li = 0; li < 4; ++li) {
    const Layout L = kLayouts[li];
    for (const ImageSize sz : sizes)
      for (int kind = 0; kind <= 4; ++kind)
        for (int noise : noiseSet)
          for (int levels : levelSet) {
            const int w = sz.width, h = sz.height;
            const size_t rowElems = size_t(w) * L.stride;
            // Source rows padded by three elements, destination rows by one
            // element and an odd byte count for 8-bit results.
            const size_t srcPitch = rowElems + 3, dstPitch = rowElems + 1;
            const std::vector<S> tight = randomImage<S>(rowElems * h, seed++);
            ovktest::Guarded<S> src(srcPitch * h);
            for (int y = 0; y < h; ++y) std::memcpy(&src[y * srcPitch], &tight[y * rowElems], rowElems * sizeof(S));
            ovktest::Guarded<D> dst(dstPitch * h);
            std::vector<D> expect(rowElems * h);
            // The expected image starts from a varying pattern that is also copied into dst, so
            // elements the call must leave alone, such as AC4 alpha, are compared with their old
            // values.
            for (size_t i = 0; i < expect.size(); ++i) expect[i] = D(0x5A + i);
            for (int y = 0; y < h; ++y)
              std::memcpy(&dst[y * dstPitch], &expect[y * rowElems], rowElems * sizeof(D));
            reference<S, D>(tight, expect, w, h, L, kind, noise, levels);
            const int bytes = bufferFor(w, noise, kind);
            // The buffer at an odd address with exactly the reported size.
            ovktest::GuardedBytes buf(size_t(bytes) + 1);
            // A reported size of 0 is passed on as a null buffer, which the call must then accept.
            uint8_t* pb = bytes ? buf.data() + 1 : nullptr;
            ASSERT_EQ(fns[li](src.data(), int(srcPitch * sizeof(S)), dst.data(), int(dstPitch * sizeof(D)), sz, noise,
                              kind, levels, pb),
                      StatusOk);
            for (int y = 0; y < h; ++y)
              for (size_t i = 0; i < rowElems; ++i)
                ASSERT_EQ(double(dst[y * dstPitch + i]), double(expect[y * rowElems + i]))
                    << "layout " << L.code << " kind " << kind << " noise " << noise << " levels " << levels << " size "
                    << w << "x" << h << " at row " << y << " element " << i;
          }
  }
}

TEST(ReduceBits, EveryPairLayoutKindAgainstModel) {
  checkPair<uint8_t, uint8_t>({ovkiReduceBits_8u_C1R, ovkiReduceBits_8u_C3R, ovkiReduceBits_8u_AC4R, ovkiReduceBits_8u_C4R}, 256);
  checkPair<uint16_t, uint16_t>({ovkiReduceBits_16u_C1R, ovkiReduceBits_16u_C3R, ovkiReduceBits_16u_AC4R, ovkiReduceBits_16u_C4R}, 65536);
  checkPair<int16_t, int16_t>({ovkiReduceBits_16s_C1R, ovkiReduceBits_16s_C3R, ovkiReduceBits_16s_AC4R, ovkiReduceBits_16s_C4R}, 65536);
  checkPair<uint16_t, uint8_t>({ovkiReduceBits_16u8u_C1R, ovkiReduceBits_16u8u_C3R, ovkiReduceBits_16u8u_AC4R, ovkiReduceBits_16u8u_C4R}, 256);
  checkPair<int16_t, uint8_t>({ovkiReduceBits_16s8u_C1R, ovkiReduceBits_16s8u_C3R, ovkiReduceBits_16s8u_AC4R, ovkiReduceBits_16s8u_C4R}, 256);
  checkPair<float, uint8_t>({ovkiReduceBits_32f8u_C1R, ovkiReduceBits_32f8u_C3R, ovkiReduceBits_32f8u_AC4R, ovkiReduceBits_32f8u_C4R}, 256);
  checkPair<float, uint16_t>({ovkiReduceBits_32f16u_C1R, ovkiReduceBits_32f16u_C3R, ovkiReduceBits_32f16u_AC4R, ovkiReduceBits_32f16u_C4R}, 65536);
  checkPair<float, int16_t>({ovkiReduceBits_32f16s_C1R, ovkiReduceBits_32f16s_C3R, ovkiReduceBits_32f16s_AC4R, ovkiReduceBits_32f16s_C4R}, 65536);
}

// 8u plain quantisation and ordered dither of every sample value at every
// level count, in one- and four-channel rows long enough for whole vectors
// and a tail, over all four row phases.
TEST(ReduceBits, Bytes8uEveryLevelCount) {
  const int w = 75, h = 5;
  for (const int li : {0, 3}) {
    const Layout L = kLayouts[li];
    const auto fn = li == 0 ? ovkiReduceBits_8u_C1R : ovkiReduceBits_8u_C4R;
    std::vector<uint8_t> src(size_t(w) * h * L.stride);
    // 7 and 256 share no factor, so any 256 consecutive elements hold each byte value once; even
    // the one-channel image has 375 elements.
    for (size_t i = 0; i < src.size(); ++i) src[i] = uint8_t(i * 7);
    for (const DitherKind kind : {DitherNone, DitherBayer})
      for (int levels = 2; levels <= 256; ++levels) {
        std::vector<uint8_t> dst(src.size()), expect(src.size());
        reference<uint8_t, uint8_t>(src, expect, w, h, L, kind, 0, levels);
        ASSERT_EQ(fn(src.data(), w * L.stride, dst.data(), w * L.stride, {w, h}, 0, kind, levels, nullptr), StatusOk);
        ASSERT_EQ(dst, expect) << "layout " << L.code << " kind " << kind << " levels " << levels;
      }
  }
}

// One 8u C1 call on a constant image.
std::vector<uint8_t> run8u(int w, int h, uint8_t value, int kind, int levels, int noise = 0) {
  std::vector<uint8_t> src(size_t(w) * h, value), dst(src.size(), 0);
  // The spare byte keeps the vector non-empty when the reported size is 0.
  std::vector<uint8_t> buf(size_t(bufferFor(w, noise, kind)) + 1);
  EXPECT_EQ(ovkiReduceBits_8u_C1R(src.data(), w, dst.data(), w, {w, h}, noise, kind, levels, buf.data()), StatusOk);
  return dst;
}

TEST(ReduceBits, WorkedValues) {
  // Plain levels, and single-precision truncation below the top level.
  {
    std::vector<uint8_t> src(256), dst(256);
    for (int i = 0; i < 256; ++i) src[i] = uint8_t(i);
    ASSERT_EQ(ovkiReduceBits_8u_C1R(src.data(), 256, dst.data(), 256, {256, 1}, 0, DitherNone, 4, nullptr), StatusOk);
    EXPECT_EQ(dst[0], 0);
    // 100 / 255 = 0.392 lies 0.059 above level 1/3, less than the half step of 0.167, so it stays
    // there: 255 / 3 = 85.
    EXPECT_EQ(dst[100], 85);
    EXPECT_EQ(dst[170], 170);
    EXPECT_EQ(dst[255], 255);
    ASSERT_EQ(ovkiReduceBits_8u_C1R(src.data(), 256, dst.data(), 256, {256, 1}, 0, DitherNone, 3, nullptr), StatusOk);
    EXPECT_EQ(dst[63], 0);
    EXPECT_EQ(dst[64], 127);
    EXPECT_EQ(dst[191], 127);
    EXPECT_EQ(dst[192], 255);
    ASSERT_EQ(ovkiReduceBits_8u_C1R(src.data(), 256, dst.data(), 256, {256, 1}, 0, DitherNone, 42, nullptr), StatusOk);
    // With 42 levels the single-precision product 41 * (1 / 41) falls just short of 1, so full
    // scale truncates to 254.
    EXPECT_EQ(dst[255], 254);
    const uint16_t s16[2] = {257, 261};
    uint16_t d16[2];
    ASSERT_EQ(ovkiReduceBits_16u_C1R(s16, 4, d16, 4, {2, 1}, 0, DitherNone, 65536, nullptr), StatusOk);
    // Even with one level per 16-bit value, single-precision scaling and truncation can land one
    // below the input.
    EXPECT_EQ(d16[0], 256);
    EXPECT_EQ(d16[1], 260);
  }
  // Floyd-Steinberg.
  EXPECT_EQ(run8u(4, 2, 128, DitherFloydSteinberg, 2), (std::vector<uint8_t>{255, 0, 255, 0, 0, 255, 0, 255}));
  // In a single column the error can only pass straight down: 100 leaves -27.5, the next row sees
  // 100 - 27.5 * 5 / 16 = 91.4, still above 63.75, and so on.
  EXPECT_EQ(run8u(1, 4, 100, DitherFloydSteinberg, 3), (std::vector<uint8_t>{127, 127, 127, 127}));
  // Three-row kinds differ as soon as errors arise.
  {
    // The third pixel separates the two: it reaches 100 + (5 * 100 + 7 * 114.6) / 48 = 127.1 in a,
    // just under 127.5, but 100 + (4 * 100 + 8 * 119.0) / 42 = 132.2 in b.
    const auto a = run8u(8, 1, 100, DitherDiffusionA, 2), b = run8u(8, 1, 100, DitherDiffusionB, 2);
    EXPECT_EQ(std::vector<uint8_t>(a.begin(), a.begin() + 4), (std::vector<uint8_t>{0, 0, 0, 255}));
    EXPECT_EQ(std::vector<uint8_t>(b.begin(), b.begin() + 4), (std::vector<uint8_t>{0, 0, 255, 0}));
  }
  // Ordered dither.
  {
    // Entry 7 asks for 119 and entry 8 for 136, so 128 rises at entries 0 to 7, which form a
    // checkerboard in the matrix.
    const auto d = run8u(8, 8, 128, DitherBayer, 2);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) EXPECT_EQ(d[y * 8 + x], (x + y) % 2 == 0 ? 255 : 0) << x << "," << y;
    // The top level computes to slightly less than 255 and truncates to 254. The tiny remainder
    // beats only the zero threshold of entry 0, and there the raised value is clamped to 255.
    const auto e = run8u(8, 8, 255, DitherBayer, 8);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) EXPECT_EQ(e[y * 8 + x], x % 4 == 0 && y % 4 == 0 ? 255 : 254) << x << "," << y;
    const auto f = run8u(4, 4, 127, DitherBayer, 3), g = run8u(4, 4, 128, DitherBayer, 3);
    for (int i = 0; i < 16; ++i) {
      // 127 falls short only of entry 15, at index 12. 128 lies 0.5 above level 127.5, which is
      // enough for entry 0 but not for entry 1 with its 8.5.
      EXPECT_EQ(f[i], i == 12 ? 0 : 127) << i;
      EXPECT_EQ(g[i], i == 0 ? 255 : 127) << i;
    }
    // With noise an all-zero image rises where entry plus noise is negative.
    const auto z = run8u(64, 8, 0, DitherBayer, 2, 100);
    int raised = 0;
    for (uint8_t v : z) raised += v == 255;
    EXPECT_GT(raised, 0);
  }
  // 32f8u with 3 levels at exactly 0.5, unraised: rounded in C1, truncated in C4.
  {
    const float one[4] = {0.5f, 0.5f, 0.5f, 0.5f};
    std::vector<uint8_t> buf(size_t(bufferFor(1, 1, DitherBayer)) + 64);
    uint8_t c1 = 0, c4[4] = {};
    // Both calls use the same noise, kind and level count, so they take the same decision at (0,
    // 0) and only the rounding differs: 0.5 * 255 = 127.5 becomes 128 with 0.5 added and 127
    // without.
    ASSERT_EQ(ovkiReduceBits_32f8u_C1R(one, 4, &c1, 1, {1, 1}, 1, DitherBayer, 3, buf.data()), StatusOk);
    ASSERT_EQ(ovkiReduceBits_32f8u_C4R(one, 16, c4, 4, {1, 1}, 1, DitherBayer, 3, buf.data()), StatusOk);
    // Pixel (0, 0) has matrix entry 0; the noise decides whether it rises.
    EXPECT_TRUE((c1 == 128 && c4[0] == 127) || (c1 == 255 && c4[0] == 255)) << int(c1) << " " << int(c4[0]);
  }
}

// 32f sources far above 1 scale to levels past 2^15 before the narrowing to
// bytes; every one of them saturates to 255 (and far below 0 to 0), in the
// vector body as in the row tail.
TEST(ReduceBits, Float8uFarOutsideUnitSaturates) {
  // 128.51 * 255 = 32770 is just past the signed 16-bit maximum of 32767, and -128.6 * 255 =
  // -32793 just past its minimum.
  const float vals[] = {128.51f, 128.6f, 129.0f, 129.4f, 200.0f, 1e6f, -128.6f};
  for (DitherKind kind : {DitherNone, DitherBayer})
    for (float x : vals) {
      // 67 is prime, so a one-channel row leaves a tail at any vector width from 2 to 66.
      const int w = 67;
      std::vector<float> src(size_t(w) * 4, x);
      std::vector<uint8_t> c1(size_t(w), 7), c4(size_t(w) * 4, 7);
      std::vector<uint8_t> buf(size_t(bufferFor(w, 0, kind)) + 64);
      ASSERT_EQ(ovkiReduceBits_32f8u_C1R(src.data(), w * 4, c1.data(), w, {w, 1}, 0, kind, 256, buf.data()), StatusOk);
      ASSERT_EQ(ovkiReduceBits_32f8u_C4R(src.data(), w * 16, c4.data(), w * 4, {w, 1}, 0, kind, 256, buf.data()),
                StatusOk);
      const uint8_t want = x > 0 ? 255 : 0;
      EXPECT_EQ(c1, std::vector<uint8_t>(size_t(w), want)) << x << " kind " << kind;
      EXPECT_EQ(c4, std::vector<uint8_t>(size_t(w) * 4, want)) << x << " kind " << kind;
    }
}

TEST(ReduceBits, BufferSizeQuery) {
  struct Case {
    // The height of 0 is accepted, whereas a width of 0 is refused further down. Kind 0 reports no
    // buffer even with noise, and kind 4 needs one only with noise.
    int code, noise, kind, expect;
  } cases[] = {{ChannelsC1, 0, 1, 880},  {ChannelsC3, 0, 2, 1312}, {ChannelsC4, 0, 3, 1312}, {ChannelsAC4, 20, 1, 7152},
               {ChannelsC1, 5, 4, 6336}, {ChannelsC1, 0, 4, 0},    {ChannelsC1, 100, 0, 0}};
  for (const Case& c : cases) {
    int size = -1;
    EXPECT_EQ(ovkiReduceBitsGetBufferSize(c.code, {100, 0}, c.noise, c.kind, &size), StatusOk);
    EXPECT_EQ(size, c.expect) << c.code << " " << c.noise << " " << c.kind;
  }
  int size = 7;
  // 5 is refused here, so the code 5 that kLayouts uses for C4 is a label of these tests and must
  // not be passed as ChannelsC4.
  for (int code : {0, 2, 5, 6, 7, 8, 10})
    EXPECT_EQ(ovkiReduceBitsGetBufferSize(code, {100, 1}, 0, 1, &size), StatusBadChannelLayout);
  EXPECT_EQ(ovkiReduceBitsGetBufferSize(ChannelsC1, {100, 1}, 0, 1, nullptr), StatusNullPointer);
  EXPECT_EQ(ovkiReduceBitsGetBufferSize(ChannelsC1, {0, 1}, 0, 1, &size), StatusBadSize);
  // Kind 5 is invalid too, which pins the noise check ahead of the kind check.
  EXPECT_EQ(ovkiReduceBitsGetBufferSize(ChannelsC1, {100, 1}, 101, 5, &size), StatusBadNoiseAmount);
  EXPECT_EQ(ovkiReduceBitsGetBufferSize(ChannelsC1, {100, 1}, -1, 1, &size), StatusBadNoiseAmount);
  EXPECT_EQ(ovkiReduceBitsGetBufferSize(ChannelsC1, {100, 1}, 0, -1, &size), StatusBadDitherKind);
  EXPECT_EQ(ovkiReduceBitsGetBufferSize(ChannelsC1, {INT32_MAX, 1}, 0, 1, &size), StatusSizeBeyondIntRange);
  // None of the failing queries may touch the output, so the 7 set before them is still there.
  EXPECT_EQ(size, 7);
}

TEST(ReduceBits, BadArgumentsWriteNothing) {
  const int w = 6, h = 3;
  std::vector<uint16_t> src(size_t(w) * h * 4, 1000);
  ovktest::Guarded<uint8_t> dst(size_t(w) * h * 4);
  dst.fill(0xA5);
  dst.snapshot();
  std::vector<uint8_t> buf(size_t(bufferFor(w, 10, 1)) + 64);
  // Some rows break two rules at once to fix the order of the checks: null pointer before size,
  // noise before kind, level count before kind. The last four leave out the buffer for the kinds
  // that need one, kind 4 being among them because its noise is 9.
  struct Case {
    const uint16_t* s;
    uint8_t* d;
    ImageSize size;
    int noise, kind, levels;
    uint8_t* buffer;
    StatusCode expect;
  } cases[] = {
      {nullptr, dst.data(), {0, h}, 0, 0, 2, buf.data(), StatusNullPointer},
      {src.data(), nullptr, {w, h}, 0, 0, 2, buf.data(), StatusNullPointer},
      {src.data(), dst.data(), {w, 0}, 0, 0, 2, buf.data(), StatusBadSize},
      {src.data(), dst.data(), {-1, h}, 0, 0, 2, buf.data(), StatusBadSize},
      {src.data(), dst.data(), {w, h}, 101, 5, 2, buf.data(), StatusBadNoiseAmount},
      {src.data(), dst.data(), {w, h}, -1, 0, 2, buf.data(), StatusBadNoiseAmount},
      {src.data(), dst.data(), {w, h}, 0, 7, 1, buf.data(), StatusBadLevelCount},
      {src.data(), dst.data(), {w, h}, 0, 0, 257, buf.data(), StatusBadLevelCount},
      {src.data(), dst.data(), {w, h}, 0, 0, -3, buf.data(), StatusBadLevelCount},
      {src.data(), dst.data(), {w, h}, 0, -1, 2, buf.data(), StatusBadDitherKind},
      {src.data(), dst.data(), {w, h}, 0, 5, 2, buf.data(), StatusBadDitherKind},
      {src.data(), dst.data(), {w, h}, 0, 1, 2, nullptr, StatusNullPointer},
      {src.data(), dst.data(), {w, h}, 0, 2, 2, nullptr, StatusNullPointer},
      {src.data(), dst.data(), {w, h}, 0, 3, 2, nullptr, StatusNullPointer},
      {src.data(), dst.data(), {w, h}, 9, 4, 2, nullptr, StatusNullPointer},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ovkiReduceBits_16u8u_C4R(c.s, w * 8, c.d, w * 4, c.size, c.noise, c.kind, c.levels, c.buffer), c.expect);
    EXPECT_TRUE(dst.unchanged());
  }
  // Kinds 0 and 4 without noise need no buffer; 65536 levels fit 16-bit results only.
  EXPECT_EQ(ovkiReduceBits_16u8u_C4R(src.data(), w * 8, dst.data(), w * 4, {w, h}, 0, 4, 256, nullptr), StatusOk);
  EXPECT_EQ(ovkiReduceBits_16u8u_C4R(src.data(), w * 8, dst.data(), w * 4, {w, h}, 50, 0, 256, nullptr), StatusOk);
  std::vector<uint16_t> d16(src.size());
  EXPECT_EQ(ovkiReduceBits_16u_C4R(src.data(), w * 8, d16.data(), w * 8, {w, h}, 0, 0, 65536, nullptr), StatusOk);
  EXPECT_EQ(ovkiReduceBits_16u_C4R(src.data(), w * 8, d16.data(), w * 8, {w, h}, 0, 0, 65537, nullptr), StatusBadLevelCount);
}

TEST(ReduceBits, BufferAlignmentAndOldContentsDoNotMatter) {
  const int w = 29, h = 7;
  const std::vector<uint8_t> src = randomImage<uint8_t>(size_t(w) * h * 3, 99);
  for (int kind = 1; kind <= 4; ++kind) {
    std::vector<uint8_t> first;
    for (int shift = 0; shift < 64; shift += 13) {
      const int bytes = bufferFor(w, 25, kind);
      // Each pass fills the buffer with a different byte, so a result that depended on old
      // contents would differ from the first.
      std::vector<uint8_t> buf(size_t(bytes) + 128, uint8_t(shift * 7));
      // Rounds up to a multiple of 64 and then adds the shift. That moves the start by at most 63
      // + 52 = 115 bytes, within the 128 spare ones.
      uint8_t* p = reinterpret_cast<uint8_t*>((reinterpret_cast<uintptr_t>(buf.data()) + 63) & ~uintptr_t(63)) + shift;
      std::vector<uint8_t> dst(src.size());
      ASSERT_EQ(ovkiReduceBits_8u_C3R(src.data(), w * 3, dst.data(), w * 3, {w, h}, 25, kind, 5, p), StatusOk);
      if (first.empty()) first = dst;
      EXPECT_EQ(dst, first) << "kind " << kind << " shift " << shift;
    }
  }
}

// One-bit packing: returns the destination bytes after one call.
std::vector<uint8_t> oneBit(const std::vector<uint8_t>& src, int w, int h, int offset, int kind, uint8_t threshold,
                            std::vector<uint8_t> dst, int dstStep) {
  // The buffer is sized for DitherDiffusionB whatever the kind and is passed one byte in, which
  // the extra byte makes room for. dst comes by value because the bits around the written run must
  // be checked against what the caller put there.
  std::vector<uint8_t> buf(size_t(bufferFor(w, 0, DitherDiffusionB)) + 1);
  EXPECT_EQ(ovkiReduceBits_8u1u_C1R(src.data(), w, dst.data(), dstStep, offset, {w, h}, 0, 0, kind, threshold,
                                    buf.data() + 1),
            StatusOk);
  return dst;
}

TEST(ReduceBits1u, WorkedValues) {
  // A sample sets its bit only when strictly above the threshold, and the first pixel goes to the
  // highest bit: 0 0 1 1 1 0 1 0 is 0x3A.
  EXPECT_EQ(oneBit({0, 127, 128, 255, 200, 10, 130, 127}, 8, 1, 0, DitherNone, 127, {0}, 1), std::vector<uint8_t>{0x3A});
  // Offset 3 skips three high bits, so two pixels cover 0x10 and 0x08. The next two calls clear
  // the same bits, and offset 11 lands on them in the same byte, as 11 mod 8 = 3.
  EXPECT_EQ(oneBit({1, 1}, 2, 1, 3, DitherNone, 0, {0x00}, 1), std::vector<uint8_t>{0x18});
  EXPECT_EQ(oneBit({0, 0}, 2, 1, 3, DitherNone, 0, {0xFF}, 1), std::vector<uint8_t>{0xE7});
  EXPECT_EQ(oneBit({0, 0}, 2, 1, 11, DitherNone, 0, {0xFF}, 1), std::vector<uint8_t>{0xE7});
  EXPECT_EQ(oneBit(std::vector<uint8_t>(5, 0), 5, 1, 0, DitherNone, 0, {0x07}, 1), std::vector<uint8_t>{0x07});
  // As in the 8-bit case of this kind, two zeros come first and the third pixel reaches 132.2,
  // which sets bit 0x20.
  EXPECT_EQ(oneBit(std::vector<uint8_t>(8, 100), 8, 1, 0, DitherDiffusionB, 127, {0}, 1), std::vector<uint8_t>{0x22});
  EXPECT_EQ(oneBit(std::vector<uint8_t>(16, 128), 8, 2, 0, DitherDiffusionB, 127, {0, 0}, 1),
            (std::vector<uint8_t>{0xAA, 0x55}));
  std::vector<uint8_t> lightDark(16, 0);
  for (int i = 0; i < 8; ++i) lightDark[i] = 255;
  // White leaves no error behind, so the dark row below turns fully to zeros and clears its old
  // 0xFF.
  EXPECT_EQ(oneBit(lightDark, 8, 2, 0, DitherDiffusionB, 127, {0, 0xFF}, 1), (std::vector<uint8_t>{0xFF, 0x00}));
  // A row across three bytes at offset 5: the first three and last bits keep
  // their values; two rows apart by the step.
  const std::vector<uint8_t> ones(2 * 12, 255);
  // 5 + 12 = 17 bits split into 3, 8 and 1. In the second row the kept bits join the new ones:
  // 0xA0 | 0x07 = 0xA7 and 0x20 | 0x80 = 0xA0.
  EXPECT_EQ(oneBit(ones, 12, 2, 5, DitherNone, 0, {0x00, 0x00, 0x00, 0xA0, 0xA0, 0x20}, 3),
            (std::vector<uint8_t>{0x07, 0xFF, 0x80, 0xA7, 0xFF, 0xA0}));
}

TEST(ReduceBits1u, Errors) {
  const uint8_t src[4] = {1, 2, 3, 4};
  uint8_t dst[2] = {0x5A, 0x5A}, buf[256];
  // A negative offset is reported as a bad size. Kinds 1 and 4, valid for the other depths, are
  // refused here, and the kind is checked before the buffer: -2 with a null buffer is a bad kind.
  struct Case {
    const uint8_t* s;
    uint8_t* d;
    ImageSize size;
    int offset, kind;
    uint8_t* buffer;
    StatusCode expect;
  } cases[] = {{nullptr, dst, {4, 1}, 0, 0, buf, StatusNullPointer}, {src, nullptr, {4, 1}, 0, 0, buf, StatusNullPointer},
               {src, dst, {0, 1}, 0, 0, buf, StatusBadSize},         {src, dst, {4, 0}, 0, 0, buf, StatusBadSize},
               {src, dst, {4, 1}, -1, 0, buf, StatusBadSize},        {src, dst, {4, 1}, 0, 3, nullptr, StatusNullPointer},
               {src, dst, {4, 1}, 0, 1, buf, StatusBadDitherKind},   {src, dst, {4, 1}, 0, 4, buf, StatusBadDitherKind},
               {src, dst, {4, 1}, 0, -2, nullptr, StatusBadDitherKind}};
  for (const Case& c : cases) {
    EXPECT_EQ(ovkiReduceBits_8u1u_C1R(c.s, 4, c.d, 1, c.offset, c.size, 0, 0, c.kind, 2, c.buffer), c.expect);
    EXPECT_EQ(dst[0], 0x5A);
  }
  EXPECT_EQ(ovkiReduceBits_8u1u_C1R(src, 4, dst, 1, 0, {4, 1}, 0, 0, DitherNone, 2, nullptr), StatusOk);
  // With threshold 2 the samples 1, 2, 3, 4 give 0011 in the high half, and the low half keeps the
  // A of 0x5A.
  EXPECT_EQ(dst[0], 0x3A);
}

}  // namespace
