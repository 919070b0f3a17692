// The 16-bit-lane forms of the 8-bit YCbCr conversions against their 32-bit
// forms on every triple of samples: the same three results after the
// saturating narrowing.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "color/yuv/pixel_rows.h"

namespace {

using namespace ovk::color;

template <class Form>
void everyTriple(const char* name) {
  const D16 d;
  const int N = static_cast<int>(hn::Lanes(d));
  std::vector<std::int16_t> a(N), b(N), c(N), o0(N), o1(N), o2(N);
  int bad = 0;
  for (std::uint32_t v = 0; v < (1u << 24) && bad < 3; v += N) {
    for (int i = 0; i < N; ++i) {
      const std::uint32_t t = v + i;
      a[i] = static_cast<std::int16_t>(t & 255), b[i] = static_cast<std::int16_t>((t >> 8) & 255);
      c[i] = static_cast<std::int16_t>(t >> 16);
    }
    V16 x, y, z;
    Lanes16<Form>::apply(hn::LoadU(d, a.data()), hn::LoadU(d, b.data()), hn::LoadU(d, c.data()), x, y, z);
    hn::StoreU(x, d, o0.data());
    hn::StoreU(y, d, o1.data());
    hn::StoreU(z, d, o2.data());
    for (int i = 0; i < N; ++i) {
      const Pix p = Form::apply(Pix{a[i], b[i], c[i]});
      const auto narrow = [](std::int32_t q) { return q < 0 ? 0 : (q > 255 ? 255 : q); };
      if (narrow(o0[i]) != narrow(p.a) || narrow(o1[i]) != narrow(p.b) || narrow(o2[i]) != narrow(p.c)) {
        ++bad;
        ADD_FAILURE() << name << " at " << a[i] << "," << b[i] << "," << c[i];
      }
    }
  }
}

TEST(YuvLanes16, FormsMatchOnEveryTriple) {
  everyTriple<IC1>("IC1");
  everyTriple<IC2>("IC2");
  everyTriple<FC2>("FC2");
  everyTriple<IY7<false>>("IY7<false>");
  everyTriple<IY7<true>>("IY7<true>");
  everyTriple<FC1>("FC1");
  everyTriple<FY1<false>>("FY1<false>");
  everyTriple<FY1<true>>("FY1<true>");
}

}  // namespace
