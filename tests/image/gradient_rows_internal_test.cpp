// The gradient rows' vector forms (derivatives of one-channel rows, the
// magnitudes, the angles of 16-bit derivatives) against the per-pixel scalar
// forms, bit for bit: every mask and source type over widths around the
// vector lengths, the whole 8u range, 16-bit extremes, and float NaN, inf,
// -0.0 and denormals.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "image/gradient/gradient.h"

namespace {

namespace gr = ovk::image::gradient;

// Bits equal; a NaN matches any NaN (which payload an operation passes on
// is the compiler's choice of operand order).
template <class T>
bool same(T a, T b) {
  if constexpr (std::is_floating_point_v<T>)
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

template <class T>
std::vector<T> values(std::mt19937& rng, std::size_t n) {
  std::vector<T> v(n);
  if constexpr (std::is_same_v<T, float>) {
    const float special[] = {0.0f, -0.0f, std::numeric_limits<float>::quiet_NaN(),
                             std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                             std::numeric_limits<float>::denorm_min(), -1e-40f, 3.4e38f, -3.4e38f, 1.0f};
    std::uniform_real_distribution<float> u(-1000.0f, 1000.0f);
    for (auto& e : v) e = rng() % 4 == 0 ? special[rng() % 10] : u(rng);
  } else {
    const T lo = std::numeric_limits<T>::min(), hi = std::numeric_limits<T>::max();
    for (auto& e : v) {
      const unsigned r = rng() % 8;
      e = r == 0 ? lo : r == 1 ? hi : static_cast<T>(rng());
    }
  }
  return v;
}

template <gr::Op kOp, class T>
void checkDerive() {
  constexpr int K = kOp == gr::kSobel5 ? 5 : 3;
  using G = gr::Out<T>;
  std::mt19937 rng(11 + kOp + sizeof(T));
  for (int w = 1; w <= 80; w += (w < 40 ? 1 : 7)) {
    for (int rep = 0; rep < 4; ++rep) {
      // Rows start at odd byte offsets inside one block.
      std::vector<unsigned char> raw((w + K) * K * sizeof(T) + 64);
      std::vector<T> v = values<T>(rng, static_cast<std::size_t>(w + K) * K);
      std::memcpy(raw.data() + 1, v.data(), v.size() * sizeof(T));
      const T* rows[K];
      for (int i = 0; i < K; ++i)
        rows[i] = reinterpret_cast<const T*>(raw.data() + 1 + static_cast<std::size_t>(i) * (w + K) * sizeof(T));
      std::vector<G> gx(w, G(-7)), gy(w, G(-7));
      gr::deriveRow<kOp, T, 1>(rows, gx.data(), gy.data(), w);
      for (int x = 0; x < w; ++x) {
        gr::Arith<T> a, b;
        gr::derive<kOp>(rows, x, 1, a, b);
        ASSERT_TRUE(same(gx[x], static_cast<G>(a))) << "op " << kOp << " w " << w << " x " << x << " " << gx[x] << " " << a;
        ASSERT_TRUE(same(gy[x], static_cast<G>(b))) << "op " << kOp << " w " << w << " x " << x;
      }
    }
  }
}

template <class T>
void checkDeriveAll() {
  checkDerive<gr::kSobel3, T>();
  checkDerive<gr::kSobel5, T>();
  checkDerive<gr::kScharr, T>();
  checkDerive<gr::kPrewitt, T>();
}

TEST(GradientRows, DerivativesMatchScalar) {
  checkDeriveAll<std::uint8_t>();
  checkDeriveAll<std::uint16_t>();
  checkDeriveAll<std::int16_t>();
  checkDeriveAll<float>();
}

// Every 8u source row of one constant value per row: Gy spans the whole
// range of row differences.
TEST(GradientRows, Derivatives8uWholeRange) {
  const int w = 37;
  std::vector<std::uint8_t> r0(w + 4), r1(w + 4), r2(w + 4);
  for (int a = 0; a < 256; a += 3)
    for (int b = 0; b < 256; b += 5) {
      for (int x = 0; x < w + 4; ++x) {
        r0[x] = static_cast<std::uint8_t>(x & 1 ? a : b);
        r1[x] = static_cast<std::uint8_t>((a + b + x) & 255);
        r2[x] = static_cast<std::uint8_t>(x & 1 ? b : a);
      }
      const std::uint8_t* rows[3] = {r0.data(), r1.data(), r2.data()};
      std::int16_t gx[w], gy[w];
      gr::deriveRow<gr::kSobel3, std::uint8_t, 1>(rows, gx, gy, w);
      for (int x = 0; x < w; ++x) {
        int ax, ay;
        gr::derive<gr::kSobel3>(rows, x, 1, ax, ay);
        ASSERT_EQ(gx[x], ax);
        ASSERT_EQ(gy[x], ay);
      }
    }
}

// Scalar magnitudes, as the rows compute them one pixel at a time.
template <class G>
G scalarMagnitude(G a, G b, NormKind norm) {
  G m;
  gr::magnitudeRow(&a, &b, &m, 1, norm);
  return m;
}

template <class G>
void checkMagnitudeAngle(const std::vector<G>& gx, const std::vector<G>& gy) {
  const int n = static_cast<int>(gx.size());
  for (int w : {1, 7, 8, 15, 16, 17, 33, n}) {
    for (NormKind norm : {NormL1, NormL2}) {
      std::vector<G> m(w);
      gr::magnitudeRow(gx.data(), gy.data(), m.data(), w, norm);
      for (int x = 0; x < w; ++x)
        ASSERT_TRUE(same(m[x], scalarMagnitude(gx[x], gy[x], norm)))
            << "norm " << norm << " x " << x << " " << gx[x] << " " << gy[x];
    }
    std::vector<float> an(w);
    gr::angleRow(gx.data(), gy.data(), an.data(), w);
    // Each angle is the vector-math arctangent of that one pixel, wherever
    // the pixel sits in the row.
    for (int x = 0; x < w; ++x) {
      const float y1 = static_cast<float>(gy[x]), x1 = static_cast<float>(gx[x]);
      float ref;
      ovksAtan2_32f_A21(&y1, &x1, &ref, 1);
      ASSERT_TRUE(same(an[x], ref)) << x << " " << gx[x] << " " << gy[x] << " " << an[x];
    }
  }
}

TEST(GradientRows, MagnitudeAngleMatchScalar16s) {
  // 8u sources give derivatives within +-12240 under every mask.
  std::mt19937 rng(5);
  std::vector<std::int16_t> gx(4099), gy(4099);
  const std::int16_t edge[] = {0, 1, -1, 12240, -12240, 4080, -4080, 17, -17};
  for (std::size_t i = 0; i < gx.size(); ++i) {
    gx[i] = i % 5 == 0 ? edge[rng() % 9] : static_cast<std::int16_t>(static_cast<int>(rng() % 24481) - 12240);
    gy[i] = i % 7 == 0 ? edge[rng() % 9] : static_cast<std::int16_t>(static_cast<int>(rng() % 24481) - 12240);
  }
  checkMagnitudeAngle(gx, gy);
  // Sums of squares near every root's rounding boundary: (k + 1/2)^2 is
  // never an integer, so both neighbours of k^2 + k.
  std::vector<std::int16_t> bx, by;
  for (int k = 0; k < 17310; k += 13) {
    const long long t = static_cast<long long>(k) * k + k;
    for (long long s : {t, t + 1}) {
      const int a = static_cast<int>(std::sqrt(static_cast<double>(s) / 2));
      for (int b = a; b <= 12240 && static_cast<long long>(b) * b <= s; ++b) {
        const long long rest = s - static_cast<long long>(b) * b;
        const int c = static_cast<int>(std::llround(std::sqrt(static_cast<double>(rest))));
        if (static_cast<long long>(c) * c == rest && c <= 12240) {
          bx.push_back(static_cast<std::int16_t>(b));
          by.push_back(static_cast<std::int16_t>(-c));
          break;
        }
      }
    }
  }
  ASSERT_GT(bx.size(), 100u);
  checkMagnitudeAngle(bx, by);
  // The 16-bit range short of -32768, roots past the 32767 cap included.
  for (std::size_t i = 0; i < gx.size(); ++i) {
    gx[i] = static_cast<std::int16_t>(static_cast<int>(rng() % 65535) - 32767);
    gy[i] = i % 3 == 0 ? static_cast<std::int16_t>(32767 - static_cast<int>(rng() % 4))
                       : static_cast<std::int16_t>(static_cast<int>(rng() % 65535) - 32767);
  }
  checkMagnitudeAngle(gx, gy);
}

// The form for sums of squares below 2^22 (Sobel 3x3 and Prewitt of 8u
// sources) against the general scalar one (in the default rounding mode),
// on every pair of derivatives within +-1020 (the signs and order do not
// change the sum), in each rounding mode.
TEST(GradientRows, SmallSquaresMagnitudeEveryPair) {
  const int n = 1021;
  std::vector<std::int16_t> gx(n), gy(n), m(n), ref(n);
  for (int mode : {FE_TONEAREST, FE_DOWNWARD, FE_UPWARD, FE_TOWARDZERO}) {
    for (int a = 0; a <= 1020; ++a) {
      for (int b = 0; b < n; ++b) {
        gx[b] = static_cast<std::int16_t>(b & 1 ? -a : a);
        gy[b] = static_cast<std::int16_t>(b & 2 ? -b : b);
        ref[b] = scalarMagnitude(gx[b], gy[b], NormL2);
      }
      std::fesetround(mode);
      gr::magnitudeRow<true>(gx.data(), gy.data(), m.data(), n, NormL2);
      std::fesetround(FE_TONEAREST);
      for (int b = 0; b < n; ++b) ASSERT_EQ(m[b], ref[b]) << "mode " << mode << " " << a << " " << b;
    }
  }
}

TEST(GradientRows, MagnitudeAngleMatchScalar32f) {
  std::mt19937 rng(9);
  std::vector<float> gx = values<float>(rng, 4099), gy = values<float>(rng, 4099);
  checkMagnitudeAngle(gx, gy);
}

}  // namespace
