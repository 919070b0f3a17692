// Internals of the double-precision real and single-precision complex IIR
// filters: the vector-path matrices of order 1, the four-output kernels on
// partial groups and at the end of a guarded input, the block recursion
// lengths around one group, and the position of the group grid.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "common/guarded.h"
#include "common/random.h"
#include "signal/iir/iir.h"
#include "signal/iir/wide.h"

namespace {

using namespace ovk::iir;
using ovktest::Guarded;

template <class T>
IirRecord<T>* rec(IirState* s) {
  return reinterpret_cast<IirRecord<T>*>(s);
}

// Order 1, y[n] = b0 x[n] + b1 x[n-1] - a1 y[n-1]: rows 0, 1, 2 the inputs
// x[t-1], x[t], x[t+1], row 9 the output y[t-1].
TEST(IirWideInternal, Order1Matrix64f) {
  const double b0 = 0.75, b1 = -0.25, a1 = 0.5;
  const double taps[4] = {b0, b1, 1.0, a1};
  int bytes = 0;
  ASSERT_EQ(getStateSizeAr64f(1, &bytes), StatusOk);
  std::vector<uint8_t> mem(bytes);
  IirState* s = nullptr;
  ASSERT_EQ(initAr64f(&s, taps, 1, nullptr, mem.data()), StatusOk);
  const double* m = reinterpret_cast<const double*>(align64f(reinterpret_cast<float*>(rec<double>(s)->yTaps)));
  EXPECT_EQ(m[0], b1);
  EXPECT_EQ(m[8], b0);
  EXPECT_EQ(m[8 * 9], -a1);
  EXPECT_EQ(m[1], -a1 * b1);
  EXPECT_EQ(m[8 + 1], b1 - a1 * b0);
  EXPECT_EQ(m[16 + 1], b0);
  EXPECT_EQ(m[8 * 9 + 1], a1 * a1);
  EXPECT_EQ(m[24], 0.0);  // x[t+2] does not enter y[t]
}

// Complex order 1 with b0 = 1, b1 = 0, a1 = -c: the output row holds c, c^2,
// c^3, ...; input x[t+k] enters y[t+k] with 1 and y[t+k+1] with c. The second
// copy holds every value with its parts exchanged.
TEST(IirWideInternal, Order1Matrix32fc) {
  const Complex32f c = {0.5f, 0.25f};
  const Complex32f taps[4] = {{1, 0}, {0, 0}, {1, 0}, {-c.re, -c.im}};
  int bytes = 0;
  ASSERT_EQ(getStateSizeAr32fc(1, &bytes), StatusOk);
  std::vector<uint8_t> mem(bytes);
  IirState* s = nullptr;
  ASSERT_EQ(initAr32fc(&s, taps, 1, nullptr, mem.data()), StatusOk);
  const float* m = align64f(reinterpret_cast<float*>(rec<Cf>(s)->yTaps));
  const int rows = 10;
  Cf p = {c.re, c.im};
  const Cf cc = {c.re, c.im};
  for (int k = 0; k < 8; ++k) {
    EXPECT_FLOAT_EQ(m[16 * 9 + 2 * k], p.re) << k;
    EXPECT_FLOAT_EQ(m[16 * 9 + 2 * k + 1], p.im) << k;
    EXPECT_EQ(m[16 * (1 + k) + 2 * k], 1.0f);
    EXPECT_EQ(m[16 * (1 + k) + 2 * k + 1], 0.0f);
    if (k < 7) {
      EXPECT_EQ(m[16 * (1 + k) + 2 * (k + 1)], c.re);
      EXPECT_EQ(m[16 * (1 + k) + 2 * (k + 1) + 1], c.im);
    }
    p = p * cc;
  }
  for (int i = 0; i < 16 * rows; i += 2) {
    EXPECT_EQ(m[16 * rows + i], m[i + 1]);
    EXPECT_EQ(m[16 * rows + i + 1], m[i]);
  }
}

// A partial group gives the first outputs of the full group and reads no
// input past the last one it is given (the input ends at a guard).
TEST(IirWideInternal, PartialGroupsStopAtTheirInputs) {
  for (int n = 1; n <= 8; ++n) {
    std::vector<double> t64(2 * n + 2);
    std::vector<Complex32f> t32(2 * n + 2);
    const auto r = ovktest::uniform<double>(2 * n + 2, -0.3, 0.3, n);
    for (int i = 0; i < 2 * n + 2; ++i) {
      t64[i] = r[i];
      t32[i] = {float(r[i]), float(r[2 * n + 1 - i])};
    }
    t64[n + 1] = 1.0;
    t32[n + 1] = {1.0f, 0.0f};
    int b64 = 0, b32 = 0;
    ASSERT_EQ(getStateSizeAr64f(n, &b64), StatusOk);
    ASSERT_EQ(getStateSizeAr32fc(n, &b32), StatusOk);
    std::vector<uint8_t> m64(b64), m32(b32);
    IirState *s64 = nullptr, *s32 = nullptr;
    ASSERT_EQ(initAr64f(&s64, t64.data(), n, nullptr, m64.data()), StatusOk);
    ASSERT_EQ(initAr32fc(&s32, t32.data(), n, nullptr, m32.data()), StatusOk);
    const double* mat64 = reinterpret_cast<const double*>(align64f(reinterpret_cast<float*>(rec<double>(s64)->yTaps)));
    const float* mat32 = align64f(reinterpret_cast<float*>(rec<Cf>(s32)->yTaps));
    const auto xv = ovktest::uniform<double>(2 * (n + 8), -1, 1, 40 + n);
    const auto yv = ovktest::uniform<double>(2 * n, -1, 1, 50 + n);
    std::vector<double> y64(8);
    std::vector<Cf> y32(8), yp32(n);
    for (int i = 0; i < n; ++i) yp32[i] = {float(yv[2 * i]), float(yv[2 * i + 1])};
    for (int len : {1, 2, 3, 4, 5, 7}) {
      Guarded<double> x64(n + len);
      Guarded<Cf> x32(n + len);
      for (int i = 0; i < n + len; ++i) {
        x64.data()[i] = xv[i];
        x32.data()[i] = {float(xv[2 * i]), float(xv[2 * i + 1])};
      }
      std::vector<double> full64(n + 8, 0.0);
      std::vector<Cf> full32(n + 8, Cf{0, 0});
      std::copy(x64.data(), x64.data() + n + len, full64.begin());
      std::copy(x32.data(), x32.data() + n + len, full32.begin());
      std::vector<double> z64(8);
      std::vector<Cf> z32(8);
      applyMatrix64f(x64.data(), yv.data(), y64.data(), len, n, mat64);
      applyMatrix64f(full64.data(), yv.data(), z64.data(), 8, n, mat64);
      applyMatrix32fc(x32.data(), yp32.data(), y32.data(), len, n, mat32);
      applyMatrix32fc(full32.data(), yp32.data(), z32.data(), 8, n, mat32);
      EXPECT_EQ(std::memcmp(y64.data(), z64.data(), sizeof(double) * len), 0) << n << " " << len;
      EXPECT_EQ(std::memcmp(y32.data(), z32.data(), sizeof(Cf) * len), 0) << n << " " << len;
    }
  }
}

// The four-step records of order 9 with only a1 = -0.5: y = w + 0.5 y[-1]
// for lengths below, at and past one group.
TEST(IirWideInternal, RecursionAroundOneGroup) {
  std::vector<double> t9(20, 0.0);
  t9[0] = 1.0;
  t9[10] = 1.0;
  t9[11] = -0.5;
  int bytes = 0;
  ASSERT_EQ(getStateSizeAr64f(9, &bytes), StatusOk);
  std::vector<uint8_t> mem(bytes);
  IirState* s = nullptr;
  ASSERT_EQ(initAr64f(&s, t9.data(), 9, nullptr, mem.data()), StatusOk);
  for (int len : {3, 4, 5}) {
    std::vector<double> w(len, 0.0), y(9 + len, 0.0);
    w[0] = 1.0;
    yPart64f(w.data(), y.data(), len, rec<double>(s)->yTaps, 9);
    for (int k = 0; k < len; ++k) EXPECT_EQ(y[9 + k], std::ldexp(1.0, -k)) << len;
  }
  std::vector<Complex32f> c9(20, Complex32f{0, 0});
  c9[0] = {1, 0};
  c9[10] = {1, 0};
  c9[11] = {-0.5f, 0};
  ASSERT_EQ(getStateSizeAr32fc(9, &bytes), StatusOk);
  std::vector<uint8_t> cmem(bytes);
  ASSERT_EQ(initAr32fc(&s, c9.data(), 9, nullptr, cmem.data()), StatusOk);
  for (int len : {3, 4, 5}) {
    std::vector<Cf> w(len, Cf{0, 0}), y(9 + len, Cf{0, 0});
    w[0] = {1, 0};
    yPart32fc(w.data(), y.data(), len, reinterpret_cast<const float*>(rec<Cf>(s)->yTaps), 9);
    for (int k = 0; k < len; ++k) EXPECT_EQ(y[9 + k].re, std::ldexp(1.0f, -k)) << len;
  }
}

// Order 8 complex: 1025 samples right after Init run 8 one-sample steps and
// 1016 grid outputs, then one sample completing nothing; order 4 fed 2
// samples stays in the warm-up. The 64f grid counts the same way.
TEST(IirWideInternal, GridPosition) {
  std::vector<Complex32f> taps(18, Complex32f{0, 0});
  taps[0] = {1, 0};
  taps[9] = {1, 0};
  taps[10] = {-0.5f, 0.1f};
  int bytes = 0;
  ASSERT_EQ(getStateSizeAr32fc(8, &bytes), StatusOk);
  std::vector<uint8_t> mem(bytes);
  IirState* s = nullptr;
  ASSERT_EQ(initAr32fc(&s, taps.data(), 8, nullptr, mem.data()), StatusOk);
  std::vector<Complex32f> x(1025, Complex32f{1, 0}), y(1025);
  ASSERT_EQ(filter32fc(x.data(), y.data(), 1025, s), StatusOk);
  EXPECT_EQ(rec<Cf>(s)->phase, 1);
  EXPECT_EQ(rec<Cf>(s)->histCount, 1024);
  std::vector<double> t4(10, 0.0);
  t4[0] = 1.0;
  t4[5] = 1.0;
  t4[6] = 0.25;
  ASSERT_EQ(getStateSizeAr64f(4, &bytes), StatusOk);
  std::vector<uint8_t> m4(bytes);
  ASSERT_EQ(initAr64f(&s, t4.data(), 4, nullptr, m4.data()), StatusOk);
  std::vector<double> u(10, 1.0), v(10);
  ASSERT_EQ(filter64f(u.data(), v.data(), 2, s), StatusOk);
  EXPECT_EQ(rec<double>(s)->histCount, 2);
  EXPECT_EQ(rec<double>(s)->phase, 0);
  ASSERT_EQ(filter64f(u.data(), v.data(), 7, s), StatusOk);
  EXPECT_EQ(rec<double>(s)->histCount, 9);
  EXPECT_EQ(rec<double>(s)->phase, 1);  // 9 samples, 4 of warm-up: 5 on the grid
  ASSERT_EQ(setDlyLine64f(s, nullptr), StatusOk);
  EXPECT_EQ(rec<double>(s)->histCount, 0);
  EXPECT_EQ(rec<double>(s)->phase, 0);
}

}  // namespace
