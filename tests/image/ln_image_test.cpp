// Natural logarithm of float images: values equal to the vector logarithm's
// on each row (one and three channels, in place, odd steps), the first row
// warning from the top with every row computed, and errors that write nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "ovki.h"
#include "ovks.h"

namespace {

struct Img {
  int w, h, ch, step;  // step in bytes, may be odd
  std::vector<uint8_t> mem;
  Img(int w_, int h_, int ch_, int pad) : w(w_), h(h_), ch(ch_), step(w_ * ch_ * 4 + pad), mem(static_cast<size_t>(step) * h_ + 8, 0xCD) {}
  float* p() { return reinterpret_cast<float*>(mem.data() + 1); }  // odd address
  float get(int i, int y) const {
    float v;
    std::memcpy(&v, mem.data() + 1 + static_cast<size_t>(step) * y + 4 * i, 4);
    return v;
  }
  void set(int i, int y, float v) { std::memcpy(mem.data() + 1 + static_cast<size_t>(step) * y + 4 * i, &v, 4); }
};

void fill(Img& m) {
  for (int y = 0; y < m.h; ++y)
    for (int i = 0; i < m.w * m.ch; ++i) m.set(i, y, 0.01f + 3.7f * static_cast<float>((i * 31 + y * 17) % 97));
}

// The expected rows: the vector logarithm on a packed copy of each row.
void expectRows(const Img& src, const Img& dst) {
  for (int y = 0; y < src.h; ++y) {
    const int n = src.w * src.ch;
    std::vector<float> in(n), want(n);
    for (int i = 0; i < n; ++i) in[i] = src.get(i, y);
    ovksLn_32f(in.data(), want.data(), n);
    for (int i = 0; i < n; ++i) {
      const float g = dst.get(i, y);
      ASSERT_EQ(std::memcmp(&g, &want[i], 4), 0) << "row " << y << " i " << i;
      if (in[i] > 0) {
        ASSERT_NEAR(g, std::log(in[i]), 4e-7 * std::fabs(std::log(in[i])) + 1e-6);
      }
    }
  }
}

TEST(LnImage, ValuesAndWarnings) {
  for (int ch : {1, 3})
    for (int w : {1, 5, 17}) {
      Img s(w, 7, ch, 6), d(w, 7, ch, 3);
      fill(s);
      if (w == 5) {  // negative in row 2, zero in row 5
        s.set(1, 2, -2.0f);
        s.set(w * ch - 1, 5, 0.0f);
      }
      const StatusCode want = w == 5 ? StatusLogOfNegativeMet : StatusOk;
      const ImageSize r{w, 7};
      ASSERT_EQ(ch == 1 ? ovkiLn_32f_C1R(s.p(), s.step, d.p(), d.step, r) : ovkiLn_32f_C3R(s.p(), s.step, d.p(), d.step, r), want);
      expectRows(s, d);
      Img ip = s;
      ASSERT_EQ(ch == 1 ? ovkiLn_32f_C1IR(ip.p(), ip.step, r) : ovkiLn_32f_C3IR(ip.p(), ip.step, r), want);
      expectRows(s, ip);
    }
  // Zero first (row 1), then negative (row 3): the zero warning stands.
  Img s(4, 5, 1, 0), d(4, 5, 1, 0);
  fill(s);
  s.set(0, 1, 0.0f);
  s.set(2, 3, -1.0f);
  EXPECT_EQ(ovkiLn_32f_C1R(s.p(), s.step, d.p(), d.step, {4, 5}), StatusLogOfZeroMet);
  expectRows(s, d);
  float one = 1.0f, out = 5.0f;
  EXPECT_EQ(ovkiLn_32f_C1R(&one, 4, &out, 4, {1, 1}), StatusOk);
  EXPECT_EQ(out, 0.0f);
}

TEST(LnImage, ErrorsWriteNothing) {
  Img s(4, 3, 3, 0), d(4, 3, 3, 0);
  fill(s);
  const std::vector<uint8_t> before = d.mem, sBefore = s.mem;
  EXPECT_EQ(ovkiLn_32f_C1R(nullptr, s.step, d.p(), d.step, {4, 3}), StatusNullPointer);
  EXPECT_EQ(ovkiLn_32f_C3R(s.p(), s.step, nullptr, d.step, {0, 3}), StatusNullPointer);
  EXPECT_EQ(ovkiLn_32f_C3R(s.p(), s.step, d.p(), d.step, {0, 3}), StatusBadSize);
  EXPECT_EQ(ovkiLn_32f_C1R(s.p(), s.step, d.p(), d.step, {4, -1}), StatusBadSize);
  EXPECT_EQ(ovkiLn_32f_C1R(s.p(), 0, d.p(), d.step, {4, 3}), StatusBadStep);
  EXPECT_EQ(ovkiLn_32f_C3R(s.p(), s.step, d.p(), -4, {4, 3}), StatusBadStep);
  EXPECT_EQ(d.mem, before);
  EXPECT_EQ(ovkiLn_32f_C1IR(nullptr, 16, {4, 3}), StatusNullPointer);
  EXPECT_EQ(ovkiLn_32f_C3IR(s.p(), s.step, {4, 0}), StatusBadSize);
  EXPECT_EQ(ovkiLn_32f_C1IR(s.p(), 0, {4, 3}), StatusBadStep);
  EXPECT_EQ(s.mem, sBefore);
}

}  // namespace
