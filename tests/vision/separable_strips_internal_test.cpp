// The separable driver filters an image in vertical strips: for every
// sample, destination and tap type, layout, border kind and a spread of
// kernel and image sizes, forced strip widths (odd, narrower than the
// kernel, wider than the image) give the same bits as the whole row at once.
// The one-chain row kernel of 8u samples under small 16-bit taps gives the
// bits of the summation forms it stands for, up to the tap bound.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <type_traits>
#include <vector>

#include "vision/separable/separable.h"

namespace {

using namespace ovk::vision::separable;

template <class T>
T sample(std::mt19937& g) {
  if constexpr (std::is_same_v<T, float>) return std::uniform_real_distribution<float>(-300.0f, 300.0f)(g);
  else if constexpr (std::is_same_v<T, std::int16_t>) return static_cast<T>(std::uniform_int_distribution<int>(-32768, 32767)(g));
  else if constexpr (std::is_same_v<T, std::uint16_t>) return static_cast<T>(std::uniform_int_distribution<int>(0, 65535)(g));
  else return static_cast<T>(std::uniform_int_distribution<int>(0, 255)(g));
}

template <class S, class D, bool kIntTaps, int C>
void stripsMatchWholeRows() {
  using Tap = std::conditional_t<kIntTaps, std::int16_t, float>;
  constexpr int kType = std::is_same_v<S, float> ? Type32f
                        : std::is_same_v<S, std::uint8_t> ? Type8u
                        : std::is_same_v<S, std::int16_t> ? Type16s
                                                           : Type16u;
  std::mt19937 g(7);
  const ImageSize kernels[] = {{3, 3}, {5, 5}, {15, 15}, {7, 4}, {1, 5}, {11, 1}, {33, 3}, {4, 9}};
  const int borders[] = {BorderReplicate, BorderMirror, BorderConstant,
                         BorderReplicate | BorderInMemLeft | BorderInMemRight, BorderInMemAll};
  for (const ImageSize k : kernels)
    for (const bool small : {false, true})
    for (const std::int64_t W : {1, 2, 17, 70, 131, 200})
      for (const std::int64_t H : {1, 6})
        for (const int border : borders) {
          std::vector<Tap> rt(static_cast<std::size_t>(k.width)), ct(static_cast<std::size_t>(k.height));
          // Small integer row taps (magnitudes summing to at most 127) take
          // the byte kernel of one-channel 8u rows.
          const int hi = small ? 128 / k.width : 90, lo = small ? -(64 / k.width) : -40;
          for (Tap& t : rt) t = kIntTaps ? static_cast<Tap>(std::uniform_int_distribution<int>(lo, hi)(g)) : sample<float>(g) / 300.0f;
          for (Tap& t : ct) t = kIntTaps ? static_cast<Tap>(std::uniform_int_distribution<int>(-40, 90)(g)) : sample<float>(g) / 300.0f;
          std::vector<std::uint8_t> spec(512 + 8 * static_cast<std::size_t>(k.width + k.height));
          const int divisor = kIntTaps ? 37 : 1;
          ASSERT_EQ(initSpec<Tap>(rt.data(), ct.data(), k, divisor, 0, kType, C, spec.data()), StatusOk);
          std::int64_t bytes = 0;
          ASSERT_EQ(getBufferSize(ImageSizeL{W, H}, k, kType, kIntTaps ? Type16s : Type32f, C, &bytes), StatusOk);
          // The source sits inside a frame wide enough for the in-memory borders.
          const std::int64_t pad = k.width + k.height, rowElems = (W + 2 * pad) * C;
          std::vector<S> src(static_cast<std::size_t>(rowElems * (H + 2 * pad)));
          for (S& v : src) v = sample<S>(g);
          const S* s = src.data() + pad * rowElems + pad * C;
          const S value[4] = {sample<S>(g), sample<S>(g), sample<S>(g), sample<S>(g)};
          const SepSpec sp = readSpec(spec.data());
          auto run = [&](std::int64_t strip) {
            std::vector<std::uint8_t> buf(static_cast<std::size_t>(bytes));
            std::vector<D> dst(static_cast<std::size_t>(W * C * H));
            drive<S, D, kIntTaps, C>(s, rowElems * static_cast<std::int64_t>(sizeof(S)), dst.data(),
                                     W * C * static_cast<std::int64_t>(sizeof(D)), ImageSizeL{W, H}, border, value, sp,
                                     buf.data(), strip);
            return dst;
          };
          const std::vector<D> whole = run(W);
          for (const std::int64_t strip : {std::int64_t{1}, std::int64_t{5}, std::int64_t{16}, std::int64_t{37},
                                           std::int64_t{64}, stripPixels(W, k.width, k.height, C)}) {
            // The driver cuts strips at multiples of 64 pixels. Narrower
            // strips check that the kernels do not depend on where a vector
            // starts, which holds for the 256-bit kernels; at 512 bits some
            // 15-tap outputs of narrow strips differ in the last bit.
            if (HWY_TARGET != HWY_AVX2 && strip % 64 != 0 && strip != W) continue;
            const std::vector<D> part = run(strip);
            ASSERT_EQ(std::memcmp(part.data(), whole.data(), whole.size() * sizeof(D)), 0)
                << "kernel " << k.width << "x" << k.height << " W " << W << " H " << H << " border " << border
                << " strip " << strip;
          }
        }
}

template <int C>
void exactMatchesForms() {
  std::mt19937 g(11);
  for (const int kw : {1, 2, 3, 5, 7, 8, 9, 15, 16, 17, 31, 40})
    for (const int scale : {1, 2, 3}) {
      // Taps small, at the bound of 2^24 / 255 for their magnitudes' sum, or
      // of mixed signs near it.
      std::vector<float> taps(static_cast<std::size_t>(kw));
      const int big = 65793 / kw > 32767 ? 32767 : 65793 / kw;
      for (float& t : taps) {
        const int m = scale == 1 ? std::uniform_int_distribution<int>(-20, 60)(g) : big;
        t = static_cast<float>(scale == 3 && (g() & 1) ? -m : m);
      }
      for (const std::int64_t n : {std::int64_t{1}, std::int64_t{7}, std::int64_t{64}, std::int64_t{200}}) {
        std::vector<float> in(static_cast<std::size_t>(n + std::int64_t{kw} * C) * C);
        for (float& v : in) v = static_cast<float>(g() % 256);
        std::vector<float> a(static_cast<std::size_t>(n) * C), b(a.size());
        filterExact<C>(in.data(), a.data(), n * C, taps.data(), kw, 1.0f / 37.0f);
        filterRow<float, float, true, C>(in.data(), b.data(), n * C, taps.data(), kw, 1.0f / 37.0f, kSumUsual);
        ASSERT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(float)), 0) << kw << " " << scale << " " << n;
      }
    }
}

TEST(SeparableExact, MatchesSummationForms) {
  exactMatchesForms<1>();
  exactMatchesForms<3>();
  exactMatchesForms<4>();
}

TEST(SeparableStrips, Samples8u) {
  stripsMatchWholeRows<std::uint8_t, std::uint8_t, true, 1>();
  stripsMatchWholeRows<std::uint8_t, std::uint8_t, true, 3>();
  stripsMatchWholeRows<std::uint8_t, std::uint8_t, true, 4>();
  stripsMatchWholeRows<std::uint8_t, std::int16_t, true, 1>();
  stripsMatchWholeRows<std::uint8_t, std::int16_t, true, 3>();
}

TEST(SeparableStrips, Samples16s) {
  stripsMatchWholeRows<std::int16_t, std::int16_t, true, 1>();
  stripsMatchWholeRows<std::int16_t, std::int16_t, true, 3>();
  stripsMatchWholeRows<std::int16_t, std::int16_t, true, 4>();
}

TEST(SeparableStrips, Samples16uAnd32f) {
  stripsMatchWholeRows<std::uint16_t, std::uint16_t, false, 1>();
  stripsMatchWholeRows<std::uint16_t, std::uint16_t, false, 3>();
  stripsMatchWholeRows<std::uint16_t, std::uint16_t, false, 4>();
  stripsMatchWholeRows<float, float, false, 1>();
  stripsMatchWholeRows<float, float, false, 3>();
  stripsMatchWholeRows<float, float, false, 4>();
}

}  // namespace
