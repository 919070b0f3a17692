// Iterative least-squares filter against a plain scalar model of its float
// arithmetic: the spectra kept transposed (column transforms of the row
// spectra, one 1-D transform at a time), the update as one fused
// multiply-add then a product, and each weight from the wide or the narrow
// short-vector routine as the divergence assigns them. Outputs must agree in
// every bit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "common/random.h"
#include "image/bilateral/short_exp.h"
#include "ovki.h"
#include "ovks.h"
#include "signal/scalar/scalar.h"

namespace {

namespace bl = ovk::image::bilateral;

struct Params {
  ILSPenalty kind;
  double lambda, eps, p, sigma;
};

// One 1-D DFT record with its work memory.
struct Dft1 {
  bool real;
  std::vector<uint8_t> spec, work;
  Dft1(int n, bool r) : real(r) {
    int s = 0, i = 0, b = 0;
    (r ? ovksDFTGetSize_R_32f : ovksDFTGetSize_C_32fc)(n, FftDivInvByN, HintNone, &s, &i, &b);
    spec.resize(s + 64);
    work.resize(b + 64);
    std::vector<uint8_t> init(i + 64);
    EXPECT_EQ((r ? ovksDFTInit_R_32f : ovksDFTInit_C_32fc)(n, FftDivInvByN, HintNone, spec.data(), init.data()),
              StatusOk);
  }
  const DftSpec* s() const { return reinterpret_cast<const DftSpec*>(spec.data()); }
  void r(bool fwd, std::vector<float>& v) {
    fwd ? ovksDFTFwd_RToPack_32f(v.data(), v.data(), s(), work.data())
        : ovksDFTInv_PackToR_32f(v.data(), v.data(), s(), work.data());
  }
  void c(bool fwd, std::vector<float>& v) {
    auto* p = reinterpret_cast<Complex32f*>(v.data());
    fwd ? ovksDFTFwd_CToC_32fc(p, p, s(), work.data()) : ovksDFTInv_CToC_32fc(p, p, s(), work.data());
  }
};

// Transposed spectrum: w rows of h floats (row 0 and, for an even width, row
// w-1 real column transforms in Pack order; rows 2k-1, 2k one complex column).
struct Model {
  int w, h;
  Dft1 rw, rh, ch;
  Model(int w_, int h_) : w(w_), h(h_), rw(w_, true), rh(h_, true), ch(h_, false) {}

  // Transforms the rows, then the columns, storing each column as a row of t. In Pack order column
  // 0 and, for an even width, the last one are real; the others pair up as real and imaginary
  // parts, for w = 5 columns 1 and 2, then 3 and 4.
  std::vector<float> fwd(const std::vector<float>& img) {
    std::vector<float> rows(img), t(size_t(w) * h), v(h), c(2 * h);
    std::vector<float> row(w);
    for (int y = 0; y < h; ++y) {
      std::copy_n(rows.begin() + y * w, w, row.begin());
      rw.r(true, row);
      std::copy_n(row.begin(), w, rows.begin() + y * w);
    }
    auto realCol = [&](int x) {
      for (int y = 0; y < h; ++y) v[y] = rows[y * w + x];
      rh.r(true, v);
      std::copy_n(v.begin(), h, t.begin() + x * h);
    };
    realCol(0);
    for (int k = 1; 2 * k < w; ++k) {
      for (int y = 0; y < h; ++y) {
        c[2 * y] = rows[y * w + 2 * k - 1];
        c[2 * y + 1] = rows[y * w + 2 * k];
      }
      ch.c(true, c);
      // The 2h floats are interleaved re, im pairs that run on across both rows, so row 2k - 1
      // does not hold just the real parts.
      std::copy_n(c.begin(), 2 * h, t.begin() + (2 * k - 1) * h);
    }
    if (w > 1 && w % 2 == 0) realCol(w - 1);
    return t;
  }

  std::vector<float> inv(const std::vector<float>& t) {
    std::vector<float> rows(size_t(w) * h), v(h), c(2 * h), row(w), img(size_t(w) * h);
    auto realCol = [&](int x) {
      std::copy_n(t.begin() + x * h, h, v.begin());
      rh.r(false, v);
      for (int y = 0; y < h; ++y) rows[y * w + x] = v[y];
    };
    realCol(0);
    for (int k = 1; 2 * k < w; ++k) {
      std::copy_n(t.begin() + (2 * k - 1) * h, 2 * h, c.begin());
      ch.c(false, c);
      for (int y = 0; y < h; ++y) {
        rows[y * w + 2 * k - 1] = c[2 * y];
        rows[y * w + 2 * k] = c[2 * y + 1];
      }
    }
    if (w > 1 && w % 2 == 0) realCol(w - 1);
    for (int y = 0; y < h; ++y) {
      std::copy_n(rows.begin() + y * w, w, row.begin());
      rw.r(false, row);
      std::copy_n(row.begin(), w, img.begin() + y * w);
    }
    return img;
  }

  // (re, im) of frequency (xi, eta), xi <= w/2, from a transposed spectrum.
  void at(const std::vector<float>& t, int xi, int eta, float* re, float* im) const {
    const bool realRow = xi == 0 || 2 * xi == w;
    if (realRow) {
      const float* r = t.data() + (xi == 0 ? 0 : w - 1) * h;
      // A real column stores only the frequencies up to h / 2; the rest are conjugates of their
      // mirror images. With h = 5, eta = 4 reads j = 1 and gives (r[1], -r[2]).
      const int j = eta <= h / 2 ? eta : h - eta;
      const float s = eta <= h / 2 ? 1.0f : -1.0f;
      if (j == 0) {
        *re = r[0], *im = 0.0f;
      } else if (2 * j == h) {
        *re = r[h - 1], *im = 0.0f;
      } else {
        *re = r[2 * j - 1], *im = s * r[2 * j];
      }
      return;
    }
    const float* r = t.data() + (2 * xi - 1) * h;
    *re = r[2 * eta], *im = r[2 * eta + 1];
  }
  // Frequency of position i of a transposed row: (xi, eta).
  void freqOf(int row, int i, int* xi, int* eta) const {
    // In a complex row pair the position counts on through both rows. With h = 5, row 2 and i = 1
    // give xi = 1 and eta = (5 + 1) / 2 = 3; the last float of row 1 and the first of row 2 both
    // belong to eta = 2.
    if (row == 0 || (w % 2 == 0 && row == w - 1)) {
      *xi = row == 0 ? 0 : w / 2;
      *eta = i == 0 ? 0 : (h % 2 == 0 && i == h - 1) ? h / 2 : (i + 1) / 2;
    } else {
      *xi = (row + 1) / 2;
      *eta = ((row - (2 * *xi - 1)) * h + i) / 2;
    }
  }
};

struct Weights {
  bool power;
  float c, p, e, eps, a;
  // Fills the lanes with the same numbers and reads one of them, since what matters is which
  // routine runs: the wide and the narrow one may differ in the last bits.
  float pw(float x, bool wide) const {
    if (wide) {
      bl::Lanes<float, 16> xs, ys;
      for (int i = 0; i < 16; ++i) xs.v[i] = x, ys.v[i] = e;
      return bl::__bxwq4ovk_powf16(xs, ys).v[0];
    }
    bl::Lanes<float, 4> xs, ys;
    for (int i = 0; i < 4; ++i) xs.v[i] = x, ys.v[i] = e;
    return bl::__bxwq4ovk_powf4(xs, ys).v[0];
  }
  float ex(float x, bool wide) const {
    if (wide) {
      bl::Lanes<float, 16> xs;
      for (float& v : xs.v) v = x;
      return bl::__bxwq4ovk_expf16(xs).v[0];
    }
    bl::Lanes<float, 4> xs;
    for (float& v : xs.v) v = x;
    return bl::__bxwq4ovk_expf4(xs).v[0];
  }
  // Returns d times the difference between c and the penalty's weight. That weight equals c at d =
  // 0, up to rounding, so small differences contribute almost nothing.
  float mu(float d, bool wide) const {
    if (power) {
      // The fused form rounds d * d + eps once; a separate product would round twice and could
      // change the last bit.
      const float q = pw(std::fma(d, d, eps), wide);
      const float pq = p * q;
      const float s = c - pq;
      return d * s;
    }
    const float dd = d * d;
    // exp(-87) is about 1.6e-38, just above the smallest normal float, so a large difference
    // cannot lead into subnormal results.
    const float x = std::max(a * dd, -87.0f);
    const float tw = 2.0f * ex(x, wide);
    const float s = c - tw;
    return d * s;
  }
};

// R of the current image, element by element.
std::vector<float> divergence(const Weights& m, const std::vector<float>& u, int w, int h) {
  // prev holds mu of the vertical differences above the current row and cur those below it, so
  // each row hands cur on as the next row's prev. Neighbours wrap round at the edges, which
  // matches the periodic DFT.
  std::vector<float> r(size_t(w) * h), prev(w), cur(w);
  auto U = [&](int x, int y) { return u[size_t(y) * w + x]; };
  // The wrapped difference has a split of its own: whole groups of 16 columns use the wide
  // routine, so with w = 45 columns 0 to 31 are wide and 32 to 44 narrow.
  if (h > 1)
    for (int x = 0; x < w; ++x) prev[x] = m.mu(U(x, 0) - U(x, h - 1), x < w / 16 * 16);
  for (int y = 0; y < h; ++y) {
    const bool wide = y < h - 1;
    for (int x = 0; x < w; ++x) {
      float rh = 0.0f;
      if (w > 1) {
        const int xl = x == 0 ? w - 1 : x - 1, xr = x == w - 1 ? 0 : x + 1;
        // Inside the loop the last row and the last column take the narrow routine and the other
        // pixels the wide one.
        const bool ww = wide && x < w - 1;
        const float left = m.mu(U(x, y) - U(xl, y), ww);
        const float right = m.mu(U(xr, y) - U(x, y), ww);
        rh = left - right;
      }
      if (h > 1) {
        cur[x] = m.mu(U(x, y < h - 1 ? y + 1 : 0) - U(x, y), wide && x < w - 1);
        // The order is left minus right, plus above, minus below. Float addition is not
        // associative, so regrouping could change the result's bits.
        const float s = rh + prev[x];
        rh = s - cur[x];
      }
      r[size_t(y) * w + x] = rh;
    }
    std::swap(prev, cur);
  }
  return r;
}

// Each iteration adds half of lambda times the divergence's spectrum to the current spectrum and
// scales by a fixed factor per frequency, so those factors are worked out once, before the loop.
std::vector<uint8_t> model(const Params& q, const std::vector<uint8_t>& src, int w, int h, int iters) {
  const size_t n = size_t(w) * h;
  Model tr(w, h);
  // Denominator per frequency.
  std::vector<float> kx(n, 0.0f), ky(n, 0.0f);
  // With -= and += the two entries of a kernel cancel when w or h is 1, and that direction then
  // adds nothing to the denominator.
  kx[0] -= 1.0f;
  kx[w - 1] += 1.0f;
  ky[0] -= 1.0f;
  ky[size_t(h - 1) * w] += 1.0f;
  const auto fx = tr.fwd(kx), fy = tr.fwd(ky);
  const int hw = w / 2 + 1;
  std::vector<Complex32f> cx(size_t(hw) * h), cy(size_t(hw) * h);
  for (int eta = 0; eta < h; ++eta)
    for (int xi = 0; xi < hw; ++xi) {
      tr.at(fx, xi, eta, &cx[eta * hw + xi].re, &cx[eta * hw + xi].im);
      tr.at(fy, xi, eta, &cy[eta * hw + xi].re, &cy[eta * hw + xi].im);
    }
  std::vector<float> mx(size_t(hw) * h), my(size_t(hw) * h);
  const ImageSize half{hw, h};
  EXPECT_EQ(ovkiMagnitude_32fc32f_C1R(cx.data(), 8 * hw, mx.data(), 4 * hw, half), StatusOk);
  EXPECT_EQ(ovkiMagnitude_32fc32f_C1R(cy.data(), 8 * hw, my.data(), 4 * hw, half), StatusOk);
  double c = 2.0, e = q.sigma;
  if (q.kind == ILSPenaltyPower) {
    // For p = 0.8 and eps = 0.0001 this gives e = -0.6 and c = 0.8 * 10^2.4, about 201.
    e = std::fma(q.p, 0.5, -1.0);
    c = q.p * ovk::ovksPowOne(q.eps, e);
  }
  const float lam = static_cast<float>(q.lambda);
  const float g = static_cast<float>(q.lambda * 0.5 * c);
  std::vector<float> dfreq(size_t(hw) * h);
  for (size_t i = 0; i < dfreq.size(); ++i) {
    const float sx2 = mx[i] * mx[i], sy2 = my[i] * my[i];
    const float sum = sy2 + sx2;
    // Both kernels sum to 0, so at frequency zero the factor is 1.
    dfreq[i] = 1.0f / (g * sum + 1.0f);
  }
  std::vector<float> dt(n);
  // Both floats of a complex value get the same real factor, so the update can run over the flat
  // array float by float.
  for (int row = 0; row < w; ++row)
    for (int i = 0; i < h; ++i) {
      int xi = 0, eta = 0;
      tr.freqOf(row, i, &xi, &eta);
      dt[size_t(row) * h + i] = dfreq[size_t(eta) * hw + xi];
    }

  Weights m{};
  m.power = q.kind == ILSPenaltyPower;
  m.c = static_cast<float>(c);
  m.p = static_cast<float>(m.power ? q.p : 0.0);
  m.e = static_cast<float>(e);
  m.eps = static_cast<float>(m.power ? q.eps : 0.0);
  // The power case is left out because its sigma is 0 in this test and would divide by zero.
  if (!m.power) m.a = static_cast<float>(-0.5 / (q.sigma * q.sigma));
  const float hl = static_cast<float>(static_cast<double>(lam) / 2.0);

  std::vector<float> x(n);
  EXPECT_EQ(ovkiScaleC_8u32f_C1R(src.data(), w, 0.00392156862745098, 0.0, x.data(), 4 * w, {w, h}, HintAccurate),
            StatusOk);
  auto k = tr.fwd(x);
  for (int it = 0; it < iters; ++it) {
    const auto s = tr.fwd(divergence(m, x, w, h));
    // k stays the spectrum of x after each round, so x itself is not transformed again.
    for (size_t i = 0; i < n; ++i) k[i] = std::fma(hl, s[i], k[i]) * dt[i];
    x = tr.inv(k);
  }
  std::vector<uint8_t> out(n);
  for (size_t i = 0; i < n; ++i) {
    const float v = x[i] * 255.0f;
    // Clamping comes first because a value outside 0 to 255 does not fit the uint8_t conversion.
    // In the default rounding mode a half goes to the even neighbour, 2.5 to 2.
    out[i] = static_cast<uint8_t>(std::nearbyint(std::min(255.0f, std::max(0.0f, v))));
  }
  return out;
}

std::vector<uint8_t> run(const Params& q, const std::vector<uint8_t>& src, int w, int h, int iters) {
  const ImageSize roi{w, h};
  int s = 0, i = 0, b = 0;
  EXPECT_EQ(ovkiFilterILSGetBufferSize(q.kind, roi, Type8u, 1, &s, &i, &b), StatusOk);
  std::vector<uint8_t> spec(s), init(i), work(b), dst(size_t(w) * h);
  EXPECT_EQ(ovkiFilterILSInit(q.kind, roi, Type8u, 1, q.lambda, q.eps, q.p, q.sigma,
                              reinterpret_cast<FilterILSSpec*>(spec.data()), init.data()),
            StatusOk);
  EXPECT_EQ(ovkiFilterILS_8u_C1R(src.data(), w, dst.data(), w, roi, iters,
                                 reinterpret_cast<const FilterILSSpec*>(spec.data()), work.data()),
            StatusOk);
  return dst;
}

TEST(FilterILSBits, MatchesScalarModel) {
  // Strong weights and few iterations so that the last bits of the weights
  // reach the rounded output.
  const Params kinds[] = {{ILSPenaltyPower, 2.0, 0.0001, 0.8, 0.0}, {ILSPenaltyWelsch, 2.0, 0.0, 0.0, 0.1}};
  // The sizes cover dimensions of 1, odd and even transforms, and widths on and off a multiple of
  // 16. At 2 x 2 the left and right neighbours are the same pixel.
  const struct {
    int w, h;
  } sizes[] = {{1, 37}, {40, 1}, {1, 1},    {2, 2},    {17, 13}, {31, 24}, {32, 32},
               {64, 16}, {45, 130}, {128, 122}, {3, 97}, {2, 61}, {127, 5}};
  uint64_t seed = 5;
  for (const auto& q : kinds)
    for (const auto& z : sizes) {
      const auto img = ovktest::uniform<int>(size_t(z.w) * z.h, 0, 255, ++seed);
      std::vector<uint8_t> src(img.begin(), img.end());
      for (int iters : {1, 3}) {
        SCOPED_TRACE(testing::Message() << "kind " << q.kind << " " << z.w << "x" << z.h << " iters " << iters);
        const auto want = model(q, src, z.w, z.h, iters);
        const auto got = run(q, src, z.w, z.h, iters);
        int bad = 0;
        for (size_t i = 0; i < want.size(); ++i) bad += want[i] != got[i];
        EXPECT_EQ(bad, 0);
      }
    }
}

}  // namespace
