// Small single-precision FFT kernels, complex of 1 to 128 points and real of
// 1 to 32, bit for bit against a scalar model of their operation order: the
// factorisation of each length, the constant twiddles (correctly rounded), the
// fused twiddle product and where the scale is multiplied. Also in place,
// nothing written past the N outputs, and the sign convention.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "common/random.h"
#include "signal/transform/fft_small/small.h"

namespace {



// Two packed floats, the same 8 bytes per point as Complex32f, so the tests can compare a model
// value with a kernel output by memcmp.
struct Z {
  float re, im;
};
Z add(Z a, Z b) { return {a.re + b.re, a.im + b.im}; }
Z sub(Z a, Z b) { return {a.re - b.re, a.im - b.im}; }
Z mulS(Z a, float s) { return {a.re * s, a.im * s}; }
// -i a forward, +i a inverse.
Z turn(Z a, bool inv) { return inv ? Z{-a.im, a.re} : Z{a.im, -a.re}; }
// a * exp(-+i t) from cos t and sin t: the sine products rounded, the cosine
// products fused into the sums.
Z twiddle(Z a, float c, float s, bool inv) {
  // Forward multiplies by c - i s, inverse by c + i s. The sine product is rounded to float as it
  // is passed to fma, and the sum is rounded once more. Writing it as two plain products and an
  // addition would round three times and change bits.
  if (!inv) return {std::fma(a.re, c, a.im * s), std::fma(a.im, c, -(a.re * s))};
  return {std::fma(a.re, c, -(a.im * s)), std::fma(a.im, c, a.re * s)};
}
// The angle is num/den of a full turn, evaluated in long double and rounded to float at the end,
// so cosF(1, 16) is cos(pi/8), about 0.92388.
float cosF(long double num, long double den) { return static_cast<float>(std::cos(2 * M_PIl * num / den)); }
float sinF(long double num, long double den) { return static_cast<float>(std::sin(2 * M_PIl * num / den)); }
const float kH = static_cast<float>(std::sqrt(0.5L));
// One addition per part, then one multiplication by sqrt(1/2). Forward, a = 1 turns to (0, -1),
// the sum is (1, -1) and the result (0.7071, -0.7071), which is e^(-i pi/4). twiddle(a, kH, kH,
// inv) has the same exact value but rounds differently, so the two can't be swapped in a bit-exact
// model.
Z eighth(Z a, bool inv) { return mulS(add(a, turn(a, inv)), kH); }
// Forward this is a * (-1 - i) * sqrt(1/2), or e^(-3i pi/4); the inverse gives the conjugate
// factor.
Z threeEighths(Z a, bool inv) { return mulS(sub(turn(a, inv), a), kH); }

// Transforms of a column of values (in place, natural output order).
void dft2(Z* a) {
  // Both results are formed before either is stored, because the outputs overwrite the inputs. The
  // factors are 1 and -1, so no direction is needed.
  const Z u = add(a[0], a[1]), v = sub(a[0], a[1]);
  a[0] = u;
  a[1] = v;
}
void dft4(Z* a, bool inv) {
  // The direction enters through t3 alone: it is -i (a1 - a3) forward and +i (a1 - a3) inverse,
  // which exchanges bins 1 and 3.
  const Z t0 = add(a[0], a[2]), t1 = sub(a[0], a[2]), t2 = add(a[1], a[3]), t3 = turn(sub(a[1], a[3]), inv);
  a[0] = add(t0, t2);
  a[1] = add(t1, t3);
  a[2] = sub(t0, t2);
  a[3] = sub(t1, t3);
}
// 8 = 2 x 4, radix 2 over the top index first.
void dft8(Z* a, bool inv) {
  // The sums of points four apart carry the even bins and the differences the odd ones. Each
  // difference k is first turned by k eighths of a circle, then a 4-point transform finishes each
  // half.
  Z u[4], v[4];
  for (int k = 0; k < 4; ++k) {
    u[k] = add(a[k], a[k + 4]);
    v[k] = sub(a[k], a[k + 4]);
  }
  v[1] = eighth(v[1], inv);
  v[2] = turn(v[2], inv);
  v[3] = threeEighths(v[3], inv);
  dft4(u, inv);
  dft4(v, inv);
  // Entry k of the two halves holds bins 2k and 2k + 1; bin 3, for example, comes from v[1].
  for (int k = 0; k < 4; ++k) {
    a[2 * k] = u[k];
    a[2 * k + 1] = v[k];
  }
}
// 8 = 4 x 2 over n = 2r + h, the eighth turns as twiddle products.
void dft8x(Z* a, bool inv) {
  // Here the even and odd samples are transformed first and the odd half is turned afterwards, the
  // reverse order of dft8. The exact result is equal, but the roundings are not, so each kernel
  // needs its own variant.
  Z b[2][4];
  for (int h = 0; h < 2; ++h) {
    for (int r = 0; r < 4; ++r) b[h][r] = a[2 * r + h];
    dft4(b[h], inv);
  }
  // Bin k of the odd samples turns by k/8 of a circle. For k = 3 the cosine is -sqrt(1/2) and the
  // sine +sqrt(1/2), hence the arguments (-kH, kH).
  b[1][1] = twiddle(b[1][1], kH, kH, inv);
  b[1][2] = turn(b[1][2], inv);
  b[1][3] = twiddle(b[1][3], -kH, kH, inv);
  for (int k = 0; k < 4; ++k) {
    a[k] = add(b[0][k], b[1][k]);
    a[k + 4] = sub(b[0][k], b[1][k]);
  }
}
// 16 = 2 x 8.
void dft16(Z* a, bool inv) {
  const float c = cosF(1, 16), s = sinF(1, 16);
  Z u[8], v[8];
  for (int k = 0; k < 8; ++k) {
    u[k] = add(a[k], a[k + 8]);
    v[k] = sub(a[k], a[k + 8]);
  }
  v[1] = twiddle(v[1], c, s, inv);
  v[2] = eighth(v[2], inv);
  // Difference k turns by k/16 of a circle, and the cosines and sines are all drawn from c and s.
  // At k = 3 the angle is 3 pi/8, whose cosine is sin(pi/8) = s and whose sine is c; at k = 5 the
  // cosine becomes -s, and at k = 7 the pair is (-c, s).
  v[3] = twiddle(v[3], s, c, inv);
  v[4] = turn(v[4], inv);
  v[5] = twiddle(v[5], -s, c, inv);
  v[6] = threeEighths(v[6], inv);
  v[7] = twiddle(v[7], -c, s, inv);
  dft8(u, inv);
  dft8(v, inv);
  for (int k = 0; k < 8; ++k) {
    a[2 * k] = u[k];
    a[2 * k + 1] = v[k];
  }
}

enum Kind { k2, k4, k8, k8x, k16 };
// Transforms one column or row in place; the caller's array must hold as many points as the kind
// transforms.
void column(Kind kind, Z* a, bool inv) {
  switch (kind) {
    case k2: return dft2(a);
    case k4: return dft4(a, inv);
    case k8: return dft8(a, inv);
    case k8x: return dft8x(a, inv);
    case k16: return dft16(a, inv);
  }
}

// The model: N1 x N2 with the column and row kinds of each order; the 8-point
// kernel turns its twiddles by the sqrt(1/2) forms, the others take twiddle
// products. scaleIn: the scale multiplies the inputs, else the outputs.
std::vector<Z> model(int order, const std::vector<Z>& x, bool inv, bool scaled, float scale) {
  const int n = 1 << order;
  std::vector<Z> in(x);
  if (order <= 1) {
    if (order == 1) dft2(in.data());
    if (scaled)
      for (Z& z : in) z = mulS(z, scale);
    return in;
  }
  struct Shape {
    // n1 is the length of each column transform and n2 that of each row transform, with n1 * n2 =
    // n; col and row choose the matching routines.
    int n1, n2;
    Kind col, row;
    bool scaleIn;
  };
  // Indexed by order. The first two entries are fillers, since orders 0 and 1 have already
  // returned.
  const Shape shapes[] = {{}, {}, {2, 2, k2, k2, true}, {4, 2, k4, k2, false}, {4, 4, k4, k4, false},
                          {8, 4, k8x, k4, true}, {8, 8, k8, k8, true}, {16, 8, k16, k8, true}};
  const Shape sh = shapes[order];
  if (scaled && sh.scaleIn)
    for (Z& z : in) z = mulS(z, scale);
  std::vector<Z> out(n);
  if (order == 2) {
    // One radix-4 butterfly.
    dft4(in.data(), inv);
    out = in;
  } else {
    std::vector<Z> mid(n);  // mid[k1 * n2 + c]
    // Sample n2 * r + c goes to column c, row r. At order 5 (8 x 4), sample 13 is row 3 of column
    // 1, since 13 = 4 * 3 + 1. The array col holds 16 points, the longest column, needed at order
    // 7.
    for (int c = 0; c < sh.n2; ++c) {
      Z col[16];
      for (int r = 0; r < sh.n1; ++r) col[r] = in[sh.n2 * r + c];
      column(sh.col, col, inv);
      for (int k1 = 0; k1 < sh.n1; ++k1) {
        Z v = col[k1];
        // The first row and first column have factor 1 and skip the product. Even multiplying by
        // (1, 0) could alter bits, as adding +0 to -0 gives +0.
        if (k1 != 0 && c != 0) {
          // At order 3 there are two columns, so c is 1 here and k1 alone gives the number of
          // eighth turns.
          if (order == 3)
            v = k1 == 1 ? eighth(v, inv) : k1 == 2 ? turn(v, inv) : threeEighths(v, inv);
          else
            v = twiddle(v, cosF(k1 * c, n), sinF(k1 * c, n), inv);
        }
        mid[k1 * sh.n2 + c] = v;
      }
    }
    for (int k1 = 0; k1 < sh.n1; ++k1) {
      Z row[8];
      for (int c = 0; c < sh.n2; ++c) row[c] = mid[k1 * sh.n2 + c];
      column(sh.row, row, inv);
      // Row k1 yields the bins k1 + n1 * k2. At order 5, k1 = 3 and k2 = 2 give bin 3 + 8 * 2 =
      // 19, so the result is in natural order.
      for (int k2 = 0; k2 < sh.n2; ++k2) out[k1 + sh.n1 * k2] = row[k2];
    }
  }
  if (scaled && !sh.scaleIn)
    for (Z& z : out) z = mulS(z, scale);
  return out;
}

using Tab = ovk::SmallTables<float>;

// The tables are indexed by order, 0 to 7 here, and the scaled entries take the scale as an extra
// argument. src and dst may be the same array, which the tests use for the in-place case.
void run(int order, bool inv, bool scaled, float scale, const Complex32f* src, Complex32f* dst) {
  if (scaled) (inv ? Tab::tbl_cFFTinv_small_scale : Tab::tbl_cFFTfwd_small_scale)[order](src, dst, scale);
  else (inv ? Tab::tbl_cFFTinv_small : Tab::tbl_cFFTfwd_small)[order](src, dst);
}

TEST(SmallFft32fc, EveryKernelMatchesTheModelBitForBit) {
  for (int order = 0; order <= 7; ++order) {
    const int n = 1 << order;
    for (int trial = 0; trial < 20; ++trial) {
      // The seeds step by 31 per order and there are 20 trials, so no two combinations of order
      // and trial share a seed.
      const auto r = ovktest::uniform<float>(2 * n, -4.0f, 4.0f, 900 + 31 * order + trial);
      std::vector<Z> x(n);
      std::vector<Complex32f> src(n);
      for (int i = 0; i < n; ++i) {
        x[i] = {r[2 * i], r[2 * i + 1]};
        src[i] = {r[2 * i], r[2 * i + 1]};
      }
      for (bool inv : {false, true})
        for (int sc = 0; sc < 3; ++sc) {
          const bool scaled = sc != 0;
          // Dividing by n scales by a power of two, which is exact short of underflow and so can't
          // reveal where a kernel multiplies. The factor 0.3711 does round, so it exposes a scale
          // applied at the wrong stage. With sc = 0 the value is not used.
          const float scale = sc == 1 ? 1.0f / static_cast<float>(n) : 0.3711f;
          const std::vector<Z> want = model(order, x, inv, scaled, scale);
          // One extra point holding 7 shows whether a kernel writes past its n outputs.
          std::vector<Complex32f> dst(n + 1, Complex32f{7, 7});
          run(order, inv, scaled, scale, src.data(), dst.data());
          std::vector<Complex32f> same(src);
          run(order, inv, scaled, scale, same.data(), same.data());
          for (int k = 0; k < n; ++k) {
            // Comparing bytes is stricter than ==: a zero of the wrong sign fails too.
            ASSERT_EQ(std::memcmp(&dst[k], &want[k], 8), 0)
                << "order " << order << (inv ? " inverse" : " forward") << " scale " << sc << " k " << k << " got ("
                << dst[k].re << ", " << dst[k].im << ") want (" << want[k].re << ", " << want[k].im << ")";
            ASSERT_EQ(std::memcmp(&same[k], &want[k], 8), 0) << "in place, order " << order << " k " << k;
          }
          EXPECT_EQ(dst[n].re, 7.0f);
          EXPECT_EQ(dst[n].im, 7.0f);
        }
    }
  }
}

// An impulse at n = 1 gives exp(-+2 pi i k / N) to within an ulp or two; the
// two smallest lengths are exact.
TEST(SmallFft32fc, ImpulseFixesTheSignConvention) {
  for (int order = 0; order <= 7; ++order) {
    const int n = 1 << order;
    for (bool inv : {false, true}) {
      std::vector<Complex32f> src(n, Complex32f{0, 0}), dst(n);
      // A single point has no index 1, so the impulse sits at 0 there and the expected value is 1.
      src[n > 1 ? 1 : 0] = {1, 0};
      run(order, inv, false, 1, src.data(), dst.data());
      for (int k = 0; k < n; ++k) {
        // For four points forward, bin 1 has t = -pi/2 and must come out as (0, -1); the inverse
        // gives (0, 1).
        const long double t = (inv ? 2 : -2) * M_PIl * (n > 1 ? k : 0) / n;
        EXPECT_NEAR(dst[k].re, static_cast<double>(std::cos(t)), 3e-7) << order << " " << k;
        EXPECT_NEAR(dst[k].im, static_cast<double>(std::sin(t)), 3e-7) << order << " " << k;
      }
    }
  }
}

// ------------------------------------------------------------ real kernels

Z conjZ(Z a) { return {a.re, -a.im}; }
const float kC8 = cosF(1, 16), kS8 = sinF(1, 16);

// Sets the packed layout used by the real models: bin 0, bin N/2, then real and imaginary parts of
// bins 1 up to N/2 - 1. The samples 1, 2, 3, 4 give 10, -2, -2, 2, the last two being bin 1 = -2 +
// 2i.
void fwd4(float x0, float x1, float x2, float x3, float* y) {
  y[0] = (x0 + x2) + (x1 + x3);
  y[1] = (x0 + x2) - (x1 + x3);
  y[2] = x0 - x2;
  y[3] = x3 - x1;
}
// Odd bins of 8 points from the differences v[0..3]: v[n] - i v[n+2] turned
// by e^(-i pi n / 4) (bin 1) and its conjugate by e^(-3i pi n / 4) (bin 3).
void fwd8(const float* u, const float* v, float* y) {
  float e[4];
  // The sums u behave as a 4-point signal whose bins 0, 1 and 2 are bins 0, 2 and 4 of the whole,
  // so e[1] is the N/2 value and e[2], e[3] are bin 2.
  fwd4(u[0], u[1], u[2], u[3], e);
  const Z x1 = add(Z{v[0], -v[2]}, eighth(Z{v[1], -v[3]}, false));
  const Z x3 = add(Z{v[0], v[2]}, threeEighths(Z{v[1], v[3]}, false));
  const float out[8] = {e[0], e[1], x1.re, x1.im, e[2], e[3], x3.re, x3.im};
  std::memcpy(y, out, sizeof out);
}
void fwd16(const float* u, const float* v, float* y) {
  float uu[4], uv[4], e[8];
  // The even bins are an 8-point real transform of u, and its first level of sums and differences
  // is done here because fwd8 expects them as input.
  for (int n = 0; n < 4; ++n) {
    uu[n] = u[n] + u[n + 4];
    uv[n] = u[n] - u[n + 4];
  }
  fwd8(uu, uv, e);
  // Folding n and n + 4 gives v[n] - i v[n+4] for bins 1, 5, 9, 13 and its conjugate for bins 3,
  // 7, 11, 15. Entry n is then turned by n/16 of a circle in p and by 3n/16 in q, and a 4-point
  // transform separates the bins. For q[3] the angle is 9 pi/8, so cosine and sine are both
  // negative.
  Z p[4], q[4];
  for (int n = 0; n < 4; ++n) {
    p[n] = {v[n], -v[n + 4]};
    q[n] = {v[n], v[n + 4]};
  }
  p[1] = twiddle(p[1], kC8, kS8, false);
  p[2] = eighth(p[2], false);
  p[3] = twiddle(p[3], kS8, kC8, false);
  q[1] = twiddle(q[1], kS8, kC8, false);
  q[2] = threeEighths(q[2], false);
  q[3] = twiddle(q[3], -kC8, -kS8, false);
  dft4(p, false);
  dft4(q, false);
  // Just the first two results of p and q are kept, as bins 9 to 15 of a real signal are the
  // conjugates of bins 7 to 1.
  const Z bins[8] = {{e[0], e[1]}, p[0], {e[2], e[3]}, q[0], {e[4], e[5]}, p[1], {e[6], e[7]}, q[1]};
  for (int k = 0; k < 8; ++k) {
    y[2 * k] = bins[k].re;
    y[2 * k + 1] = bins[k].im;
  }
  y[0] = e[0];
  y[1] = e[1];
}
// re and im must arrive already doubled, since bin 1 also stands for its conjugate. The spectrum
// 10, -2, -2, 2 is passed as (10, -2, -4, 4) and returns 4, 8, 12, 16, four times the samples 1 to
// 4.
void inv4(float r0, float rh, float re, float im, float* out) {
  out[0] = (r0 + rh) + re;
  out[1] = (r0 - rh) - im;
  out[2] = (r0 + rh) - re;
  out[3] = (r0 - rh) + im;
}
void inv8(float r0, float rh, const float* b, float* out) {
  float e[4];
  // b begins at bin 1, so b[2], b[3] are bin 2. The even bins produce a part that repeats after
  // four samples; the odd bins produce a part that changes sign, so e + o and e - o cover all
  // eight outputs.
  inv4(r0, rh, b[2], b[3], e);
  const Z x1{b[0], b[1]}, x3{b[4], b[5]};
  const Z p1 = eighth(x1, true), q1 = threeEighths(x3, true);
  // Entry n is the real part of x1 turned by n eighths plus x3 turned by 3n eighths. At n = 2
  // these are quarter turns in opposite senses, leaving -x1.im + x3.im with no multiplication.
  const float o[4] = {x1.re + x3.re, p1.re + q1.re, x3.im - x1.im, q1.im - p1.im};
  for (int n = 0; n < 4; ++n) {
    out[n] = e[n] + o[n];
    out[n + 4] = e[n] - o[n];
  }
}
void inv16(float r0, float rh, const float* b, float* out) {
  // Bins 2, 4 and 6 become bins 1, 2 and 3 of an 8-point inverse. With bin k stored at b[2k - 2],
  // they start at b[2], b[6] and b[10].
  const float be[6] = {b[2], b[3], b[6], b[7], b[10], b[11]};
  float e[8];
  inv8(r0, rh, be, e);
  const Z x1{b[0], b[1]}, x3{b[4], b[5]}, x5{b[8], b[9]}, x7{b[12], b[13]};
  // Bins 1 and 5 share a twiddle apart from a factor i^n, and so do bins 3 and 7. Each pair is
  // therefore combined first and turned once, by n/16 of a circle for g and 3n/16 for h.
  Z g[4] = {add(x1, x5), add(x1, turn(x5, true)), sub(x1, x5), sub(x1, turn(x5, true))};
  Z h[4] = {add(x3, x7), add(x3, turn(x7, true)), sub(x3, x7), sub(x3, turn(x7, true))};
  g[1] = twiddle(g[1], kC8, kS8, true);
  g[2] = eighth(g[2], true);
  g[3] = twiddle(g[3], kS8, kC8, true);
  h[1] = twiddle(h[1], kS8, kC8, true);
  h[2] = threeEighths(h[2], true);
  h[3] = twiddle(h[3], -kC8, -kS8, true);
  for (int n = 0; n < 4; ++n) {
    // Four samples later g has gained a factor i and h a factor -i, so the real part of their sum
    // becomes h.im - g.im and needs no further products.
    const float on = g[n].re + h[n].re, on4 = h[n].im - g[n].im;
    out[n] = e[n] + on;
    out[n + 8] = e[n] - on;
    out[n + 4] = e[n + 4] + on4;
    out[n + 12] = e[n + 4] - on4;
  }
}

// Forward: 4 points scaled on the results, 8 and 16 on the first-level sums
// and differences, 32 through the 16-point complex kernel (which takes the
// scale) and the recombination.
std::vector<float> realModelFwd(int order, const std::vector<float>& x, bool scaled, float scale) {
  const int n = 1 << order;
  std::vector<float> y(n);
  if (order == 0) {
    y[0] = scaled ? x[0] * scale : x[0];
  } else if (order == 1) {
    y[0] = x[0] + x[1];
    y[1] = x[0] - x[1];
    if (scaled) y[0] *= scale, y[1] *= scale;
  } else if (order == 2) {
    fwd4(x[0], x[1], x[2], x[3], y.data());
    if (scaled)
      for (float& v : y) v *= scale;
  } else if (order <= 4) {
    // Eight entries suffice because n is at most 16 on this branch.
    float u[8], v[8];
    for (int i = 0; i < n / 2; ++i) {
      u[i] = x[i] + x[i + n / 2];
      v[i] = x[i] - x[i + n / 2];
      if (scaled) u[i] *= scale, v[i] *= scale;
    }
    (order == 3 ? fwd8 : fwd16)(u, v, y.data());
  } else {
    // Even samples become real parts and odd samples imaginary parts, so 32 real values pass
    // through one 16-point complex transform.
    std::vector<Z> zin(16);
    for (int i = 0; i < 16; ++i) zin[i] = {x[2 * i], x[2 * i + 1]};
    const std::vector<Z> z = model(4, zin, false, scaled, scale);
    // Bins 0 and 16 are both real and come from z[0] alone, which is why they can share the first
    // two slots.
    y[0] = z[0].re + z[0].im;
    y[1] = z[0].re - z[0].im;
    for (int k = 1; k < 16; ++k) {
      // With b the conjugate of z[16-k] and t = 2 pi k/32, bin k is b + (z[k] - b) * ((1 - sin
      // t)/2 - i cos(t)/2). The half is folded into the constants before rounding, so each bin
      // takes a single twiddle product. At k = 8 the point pairs with itself.
      const float w0 = static_cast<float>(0.5L * std::cos(2 * M_PIl * k / 32));
      const float w1 = static_cast<float>(0.5L * (1 - std::sin(2 * M_PIl * k / 32)));
      const Z b = conjZ(z[16 - k]);
      const Z xk = add(b, twiddle(sub(z[k], b), w1, w0, false));
      y[2 * k] = xk.re;
      y[2 * k + 1] = xk.im;
    }
  }
  return y;
}

// Inverse: R0 and R(N/2) times the scale, the other values times 2 (2 * scale).
std::vector<float> realModelInv(int order, const std::vector<float>& p, bool scaled, float scale) {
  const int n = 1 << order;
  std::vector<float> x(n);
  if (order == 0) {
    x[0] = scaled ? p[0] * scale : p[0];
  } else if (order == 1) {
    x[0] = p[0] + p[1];
    x[1] = p[0] - p[1];
    if (scaled) x[0] *= scale, x[1] *= scale;
  } else if (order <= 4) {
    // Doubling a float is exact, so folding the 2 into the scale costs no rounding and each value
    // is multiplied once. The first two values have no conjugate partner and are not doubled.
    const float two = scaled ? 2 * scale : 2;
    float b[14];
    for (int i = 0; i < n - 2; ++i) b[i] = p[i + 2] * two;
    const float r0 = scaled ? p[0] * scale : p[0], rh = scaled ? p[1] * scale : p[1];
    if (order == 2) inv4(r0, rh, b[0], b[1], x.data());
    else (order == 3 ? inv8 : inv16)(r0, rh, b, x.data());
  } else {
    std::vector<Z> w(16);
    w[0] = {p[0] + p[1], p[0] - p[1]};
    for (int k = 1; k < 16; ++k) {
      // Bin 16 - k sits at p[32 - 2k], so k = 1 pairs with p[30] and p[31].
      const Z xk{p[2 * k], p[2 * k + 1]}, b = conjZ(Z{p[32 - 2 * k], p[33 - 2 * k]});
      const float c = cosF(k, 32), ms = -sinF(k, 32);
      // The factor is -sin + i cos, that is i e^(it) with t = 2 pi k/32. No half is applied, so w
      // is twice the spectrum of the packed samples, and the unscaled 16-point inverse yields 32
      // times the input.
      w[k] = add(add(xk, b), twiddle(sub(xk, b), ms, c, true));
    }
    const std::vector<Z> z = model(4, w, true, scaled, scale);
    for (int i = 0; i < 16; ++i) {
      x[2 * i] = z[i].re;
      x[2 * i + 1] = z[i].im;
    }
  }
  return x;
}

// Same calling scheme as run, with n real values on each side and orders 0 to 5. The spectrum side
// uses the packed layout.
void runReal(int order, bool inv, bool scaled, float scale, const float* src, float* dst) {
  if (scaled) (inv ? Tab::tbl_rFFTinv_small_scale : Tab::tbl_rFFTfwd_small_scale)[order](src, dst, scale);
  else (inv ? Tab::tbl_rFFTinv_small : Tab::tbl_rFFTfwd_small)[order](src, dst);
}

TEST(SmallFft32f, RealKernelsMatchTheModelBitForBit) {
  for (int order = 0; order <= 5; ++order) {
    const int n = 1 << order;
    for (int trial = 0; trial < 20; ++trial) {
      const auto x = ovktest::uniform<float>(n, -4.0f, 4.0f, 700 + 37 * order + trial);
      for (bool inv : {false, true})
        for (int sc = 0; sc < 3; ++sc) {
          const bool scaled = sc != 0;
          const float scale = sc == 1 ? 1.0f / static_cast<float>(n) : 0.3711f;
          // The inverse reads the same random values as a packed spectrum; any n floats are valid
          // there, since bins 0 and N/2 are stored as plain reals.
          const std::vector<float> want = inv ? realModelInv(order, x, scaled, scale) : realModelFwd(order, x, scaled, scale);
          std::vector<float> dst(n + 1, 7.0f), same(x);
          runReal(order, inv, scaled, scale, x.data(), dst.data());
          runReal(order, inv, scaled, scale, same.data(), same.data());
          for (int k = 0; k < n; ++k) {
            ASSERT_EQ(std::memcmp(&dst[k], &want[k], 4), 0)
                << "order " << order << (inv ? " inverse" : " forward") << " scale " << sc << " k " << k << " got "
                << dst[k] << " want " << want[k];
            ASSERT_EQ(std::memcmp(&same[k], &want[k], 4), 0) << "in place, order " << order << " k " << k;
          }
          EXPECT_EQ(dst[n], 7.0f);
        }
    }
  }
}

// The 32-point inverse called directly takes R0 and R16 from dst and never
// reads src[0] and src[1]; constant and alternating signals give their
// single bins; forward then inverse gives N times the samples.
TEST(SmallFft32f, RealInverse32AndSignals) {
  const auto x = ovktest::uniform<float>(32, -1.0f, 1.0f, 77);
  std::vector<float> perm(32);
  runReal(5, false, false, 1, x.data(), perm.data());
  std::vector<float> src(perm), dst(32, 0.0f), want(32);
  runReal(5, true, false, 1, perm.data(), want.data());
  // A kernel that read either slot into its arithmetic would spread NaN to the outputs and fail
  // the comparison with want.
  src[0] = src[1] = std::numeric_limits<float>::quiet_NaN();
  dst[0] = perm[0];
  dst[1] = perm[1];
  ovk::ovks_rFFTinv_32_AVX2_32f(src.data(), dst.data());
  EXPECT_EQ(std::memcmp(dst.data(), want.data(), sizeof(float) * 32), 0);
  for (int i = 0; i < 32; ++i) EXPECT_NEAR(want[i], 32 * x[i], 1e-4) << i;
  // The previous call overwrote dst with samples, so the two bins must be put back before each
  // direct call.
  dst[0] = perm[0];
  dst[1] = perm[1];
  ovk::ovks_rFFTinv_32_scale_AVX2_32f(src.data(), dst.data(), 1.0f / 32);
  for (int i = 0; i < 32; ++i) EXPECT_NEAR(dst[i], x[i], 1e-6) << i;
  for (int order = 2; order <= 5; ++order) {
    const int n = 1 << order;
    std::vector<float> c(n, 0.5f), a(n), y(n);
    // The alternating signal has all its energy in bin N/2, which is y[1] in the packed layout; at
    // order 3 that is 0.5 * 8 = 4.
    for (int i = 0; i < n; ++i) a[i] = i % 2 ? -0.5f : 0.5f;
    runReal(order, false, false, 1, c.data(), y.data());
    for (int k = 0; k < n; ++k) EXPECT_EQ(y[k], k == 0 ? 0.5f * n : 0.0f) << order << " " << k;
    runReal(order, false, false, 1, a.data(), y.data());
    for (int k = 0; k < n; ++k) EXPECT_NEAR(y[k], k == 1 ? 0.5f * n : 0.0f, 1e-6) << order << " " << k;
  }
}

}  // namespace

namespace {

// Split-complex kernels of 1 to 128 points: against a long double DFT, the
// exact cases (impulse at 0, all ones, impulse at 1 for 8 and 16 points),
// scale 1 giving the plain bits, in place giving the same bits, and the
// scaled inverse undoing the forward transform.
TEST(SmallFft32f, SplitKernels) {
  using Tab = ovk::SmallTables<float>;
  for (int order = 0; order <= 7; ++order) {
    const int n = 1 << order;
    const auto r = ovktest::uniform<double>(2 * n, -1.0, 1.0, 900 + order);
    std::vector<float> xr(n), xi(n);
    for (int k = 0; k < n; ++k) xr[k] = float(r[2 * k]), xi[k] = float(r[2 * k + 1]);
    for (bool inv : {false, true}) {
      auto plain = (inv ? Tab::tbl_crFFTinv_small : Tab::tbl_crFFTfwd_small)[order];
      auto scaled = (inv ? Tab::tbl_crFFTinv_small_scale : Tab::tbl_crFFTfwd_small_scale)[order];
      std::vector<float> yr(n + 1, 7), yi(n + 1, 7), zr(n), zi(n);
      plain(xr.data(), xi.data(), yr.data(), yi.data());
      EXPECT_EQ(yr[n], 7);
      EXPECT_EQ(yi[n], 7);
      long double e = 0, m = 0;
      for (int k = 0; k < n; ++k) {
        long double sr = 0, si = 0;
        for (int j = 0; j < n; ++j) {
          // j * k is reduced modulo n before it becomes an angle, which keeps the argument within
          // one turn and the reference accurate.
          const long double a = (inv ? 2 : -2) * M_PIl * ((long(j) * k) % n) / n;
          sr += xr[j] * std::cos(a) - xi[j] * std::sin(a);
          si += xr[j] * std::sin(a) + xi[j] * std::cos(a);
        }
        e += (yr[k] - sr) * (yr[k] - sr) + (yi[k] - si) * (yi[k] - si);
        m += sr * sr + si * si;
      }
      // The relative rms error may grow with the number of stages: at 128 points the limit is 3 *
      // 8 * 1.2e-7, about 2.9e-6.
      EXPECT_LE(double(std::sqrt(e / m)), 3 * (order + 1) * 1.2e-7) << n << " inv " << inv;
      scaled(xr.data(), xi.data(), zr.data(), zi.data(), 1.0f);
      EXPECT_EQ(std::memcmp(zr.data(), yr.data(), 4 * n), 0) << n;
      EXPECT_EQ(std::memcmp(zi.data(), yi.data(), 4 * n), 0) << n;
      // Real and imaginary arrays are both overwritten in this call, so copies keep xr and xi
      // intact for the checks that follow.
      std::vector<float> pr(xr), pi(xi);
      plain(pr.data(), pi.data(), pr.data(), pi.data());
      EXPECT_EQ(std::memcmp(pr.data(), yr.data(), 4 * n), 0) << "in place " << n;
      // the other direction scaled by 1/n returns the input
      auto back = (inv ? Tab::tbl_crFFTfwd_small_scale : Tab::tbl_crFFTinv_small_scale)[order];
      back(yr.data(), yi.data(), zr.data(), zi.data(), 1.0f / float(n));
      for (int k = 0; k < n; ++k) {
        EXPECT_NEAR(zr[k], xr[k], 4e-6) << n << " " << k;
        EXPECT_NEAR(zi[k], xi[k], 4e-6) << n << " " << k;
      }
      // impulse at 0 and all ones
      std::vector<float> imp(n, 0), zero(n, 0), ones(n, 1);
      imp[0] = 1;
      plain(imp.data(), zero.data(), zr.data(), zi.data());
      // Unlike the memcmp checks, == accepts a zero of either sign.
      for (int k = 0; k < n; ++k) EXPECT_TRUE(zr[k] == 1 && zi[k] == 0) << n << " " << k;
      plain(ones.data(), zero.data(), zr.data(), zi.data());
      EXPECT_EQ(zr[0], float(n));
      for (int k = 1; k < n; ++k) EXPECT_TRUE(zr[k] == 0 && zi[k] == 0) << n << " " << k;
      if (n == 8 || n == 16) {
        std::fill(imp.begin(), imp.end(), 0.0f);
        imp[1] = 1;
        plain(imp.data(), zero.data(), zr.data(), zi.data());
        for (int k = 0; k < n; ++k) {
          // These bins must equal the correctly rounded cosine and sine exactly. At quarter turns
          // the long double functions leave a tiny residue instead of 0, so values below 1e-7 are
          // taken as 0; the smallest true non-zero value here is sin(pi/8), about 0.38.
          const float c = static_cast<float>(std::cos(2 * M_PIl * k / n));
          const float s = static_cast<float>(std::sin(2 * M_PIl * k / n));
          EXPECT_EQ(zr[k], std::fabs(c) < 1e-7f ? 0.0f : c) << n << " " << k;
          EXPECT_EQ(zi[k], std::fabs(s) < 1e-7f ? 0.0f : (inv ? s : -s)) << n << " " << k;
        }
      }
    }
  }
}

}  // namespace
