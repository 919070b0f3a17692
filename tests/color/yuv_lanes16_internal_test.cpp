// The 16-bit-lane and byte-vector forms of the 8-bit YUV and YCbCr
// conversions against their 32-bit forms on every triple of samples (the
// 4:2:0 block forms on blocks): the same results after the saturating
// narrowing.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <type_traits>
#include <vector>

#include "color/yuv/pair_rows.h"

namespace {

using namespace ovk::color;

// kBytes: the byte-vector form, one run of triples per call; otherwise the
// 16-bit-lane form. Either against the 32-bit form's saturated results.
template <class Form, bool kBytes = false>
void everyTriple(const char* name) {
  using T = std::conditional_t<kBytes, std::uint8_t, std::int16_t>;
  const hn::ScalableTag<T> d;
  const int N = static_cast<int>(hn::Lanes(d));
  std::vector<T> a(N), b(N), c(N), o0(N), o1(N), o2(N);
  int bad = 0;
  for (std::uint32_t v = 0; v < (1u << 24) && bad < 3; v += N) {
    for (int i = 0; i < N; ++i) {
      const std::uint32_t t = v + i;
      a[i] = static_cast<T>(t & 255), b[i] = static_cast<T>((t >> 8) & 255);
      c[i] = static_cast<T>(t >> 16);
    }
    hn::Vec<decltype(d)> x, y, z;
    if constexpr (kBytes)
      Bytes16<Form>::apply(hn::LoadU(d, a.data()), hn::LoadU(d, b.data()), hn::LoadU(d, c.data()), x, y, z);
    else
      Lanes16<Form>::apply(hn::LoadU(d, a.data()), hn::LoadU(d, b.data()), hn::LoadU(d, c.data()), x, y, z);
    hn::StoreU(x, d, o0.data());
    hn::StoreU(y, d, o1.data());
    hn::StoreU(z, d, o2.data());
    for (int i = 0; i < N; ++i) {
      const Pix p = Form::apply(Pix{a[i], b[i], c[i]});
      const auto narrow = [](std::int32_t q) { return q < 0 ? 0 : (q > 255 ? 255 : q); };
      if (narrow(o0[i]) != narrow(p.a) || narrow(o1[i]) != narrow(p.b) || narrow(o2[i]) != narrow(p.c)) {
        ++bad;
        ADD_FAILURE() << name << " at " << int{a[i]} << "," << int{b[i]} << "," << int{c[i]};
      }
    }
  }
}

TEST(YuvLanes16, ByteFormsMatchOnEveryTriple) {
  everyTriple<FC2, true>("FC2");
  everyTriple<FC3, true>("FC3");
  everyTriple<FY2, true>("FY2");
  everyTriple<IY2, true>("IY2");
  everyTriple<IY5, true>("IY5");
  everyTriple<FY5, true>("FY5");
  everyTriple<IC3, true>("IC3");
  everyTriple<IC1, true>("IC1");
  everyTriple<IC2, true>("IC2");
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
  everyTriple<pairs::IcAbsolute>("IcAbsolute");
}

// The 16-bit block forms of the 4:2:0 forward conversions (whole blocks, or
// lumas and chroma of the channel sums) against the scalar block forms: every luma and chroma after the byte narrowing, on
// blocks of random samples, of the extremes only and of near-extremes (the
// largest luma sums and the widest chroma differences).
template <class Form>
void blocks16(const char* name) {
  using F = Fwd16<Form>;
  const D16 d;
  const int N = static_cast<int>(hn::Lanes(d));
  std::mt19937 gen(61);
  std::vector<std::int16_t> in[4][3], out[6];
  for (auto& px : in)
    for (auto& ch : px) ch.resize(N);
  for (auto& o : out) o.resize(N);
  const auto narrow = [](std::int32_t q) { return q < 0 ? 0 : (q > 255 ? 255 : q); };
  int bad = 0;
  for (int it = 0; it < 200000 && bad < 3; ++it) {
    const int mode = it % 3;
    for (auto& px : in)
      for (auto& ch : px)
        for (auto& x : ch) {
          const std::uint32_t r = gen();
          x = static_cast<std::int16_t>(mode == 0 ? (r & 255) : mode == 1 ? ((r & 1) ? 255 : 0) : ((r & 1) ? 255 - (r >> 8) % 4 : (r >> 8) % 4));
        }
    V16 p[4][3], y[4], u, v;
    // Forms with a kScale take their lanes scaled, and (with a luma and
    // chroma of the sums) the halved sums of the scaled lanes.
    for (int i = 0; i < 4; ++i)
      for (int c = 0; c < 3; ++c) p[i][c] = hn::LoadU(d, in[i][c].data());
    if constexpr (Scaled16<F>::value)
      for (auto& px : p)
        for (auto& ch : px) ch = hn::Mul(ch, hn::Set(d, static_cast<std::int16_t>(F::kScale)));
    if constexpr (WholeBlock16<F>::value) {
      F::block(p, y, u, v);
    } else {
      V16 sum[3];
      for (int i = 0; i < 4; ++i) y[i] = F::luma(p[i][0], p[i][1], p[i][2]);
      for (int c = 0; c < 3; ++c) sum[c] = hn::Add(hn::Add(p[0][c], p[1][c]), hn::Add(p[2][c], p[3][c]));
      if constexpr (Scaled16<F>::value) {
        const hn::RebindToUnsigned<D16> du;
        for (auto& sc : sum) sc = hn::BitCast(d, hn::ShiftRight<1>(hn::BitCast(du, sc)));
      }
      F::chroma(sum[0], sum[1], sum[2], u, v);
    }
    for (int i = 0; i < 4; ++i) hn::StoreU(y[i], d, out[i].data());
    hn::StoreU(u, d, out[4].data());
    hn::StoreU(v, d, out[5].data());
    for (int l = 0; l < N; ++l) {
      Pix q[4];
      for (int i = 0; i < 4; ++i) q[i] = Pix{in[i][0][l], in[i][1][l], in[i][2][l]};
      std::int32_t ys[4], us, vs;
      Form::block(q, ys, us, vs);
      bool same = narrow(out[4][l]) == narrow(us) && narrow(out[5][l]) == narrow(vs);
      for (int i = 0; i < 4; ++i) same = same && narrow(out[i][l]) == narrow(ys[i]);
      if (!same) {
        ++bad;
        ADD_FAILURE() << name << " at iteration " << it << " lane " << l;
      }
    }
  }
}

TEST(YuvLanes16, BlockFormsMatchOnBlocks) {
  blocks16<pairs::BlockSixtyFourths>("BlockSixtyFourths");
  blocks16<pairs::BlockExpanded>("BlockExpanded");
  blocks16<pairs::BlockQ14Ycc>("BlockQ14Ycc");
  blocks16<pairs::BlockFc2>("BlockFc2");
  blocks16<pairs::BlockRounded>("BlockRounded");
}

}  // namespace
