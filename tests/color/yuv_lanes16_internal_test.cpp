// The 16-bit-lane and byte-vector forms of the 8-bit YUV and YCbCr
// conversions against their 32-bit forms on every triple of samples (the
// 4:2:0 block forms on blocks, the forward forms of the row drivers on runs
// of row bytes): the same results after the saturating narrowing.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <type_traits>
#include <vector>

#include "color/yuv/pair_rows.h"

namespace {

using namespace ovk::color;

// A 32-bit result as the byte narrowing gives it.
int narrow(std::int32_t q) { return q < 0 ? 0 : (q > 255 ? 255 : q); }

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

// Samples of the forward block and pair tests: random (mode 0), the
// extremes only (1) and near-extremes (2): the largest luma sums and the
// widest chroma differences.
std::uint8_t sample(std::mt19937& gen, int mode) {
  const std::uint32_t r = gen();
  return static_cast<std::uint8_t>(mode == 0 ? (r & 255) : mode == 1 ? ((r & 1) ? 255 : 0) : ((r & 1) ? 255 - (r >> 8) % 4 : (r >> 8) % 4));
}
// A 16-bit result as its byte store takes it: saturated, or (for a form
// whose results always lie within 0..255) its low byte, which is right only
// when the lane holds the result itself.
int stored(std::int16_t lane, bool inRange) { return inRange ? lane : narrow(lane); }
// Lane l of the nY lumas out[0 .. nY - 1] and of the chroma out[nY],
// out[nY + 1] of form F as stored, against the scalar results.
template <class F>
bool storedMatch(const std::vector<std::int16_t>* out, int nY, int l, const std::int32_t* ys, std::int32_t us,
                 std::int32_t vs) {
  constexpr bool kY = LumaInRange16<F>::value, kC = ChromaInRange16<F>::value;
  bool same = stored(out[nY][l], kC) == narrow(us) && stored(out[nY + 1][l], kC) == narrow(vs);
  for (int i = 0; i < nY; ++i) same = same && stored(out[i][l], kY) == narrow(ys[i]);
  return same;
}
// The 16-bit block forms of the 4:2:0 forward conversions that go by whole
// blocks, or lumas and chroma of the channel sums, against the scalar block
// forms: every luma and chroma as stored, on blocks of every sample mode.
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
  int bad = 0;
  for (int it = 0; it < 200000 && bad < 3; ++it) {
    for (auto& px : in)
      for (auto& ch : px)
        for (auto& x : ch) x = sample(gen, it % 3);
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
      if (!storedMatch<F>(out, 4, l, ys, us, vs)) {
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
}

// The forward forms that go by rows (the 4:2:2 pairs with kRows 1, the
// 4:2:0 blocks with 2) as the row drivers run them: rowLanes16 on a run of
// each row's bytes, rowChroma of the pair sums (added over the two rows),
// against the scalar pair or block forms on every pair of the run, each
// luma and chroma as stored. Pixel 2j + e of row r is the even (e = 0) or
// odd pixel of lane j, and of the block's pixel 2r + e.
template <class Form, int kRows>
void rows16(const char* name) {
  using F = Fwd16<Form>;
  static_assert(RowForm16<F>::value, "a form of the row drivers");
  const D16 d;
  const D8 d8;
  const int N = static_cast<int>(hn::Lanes(d));
  std::mt19937 gen(67);
  std::vector<std::uint8_t> bytes[kRows][3];
  std::vector<std::int16_t> out[2 * kRows + 2];
  for (auto& row : bytes)
    for (auto& ch : row) ch.resize(2 * N);
  for (auto& o : out) o.resize(N);
  int bad = 0;
  for (int it = 0; it < 200000 && bad < 3; ++it) {
    for (auto& row : bytes)
      for (auto& ch : row)
        for (auto& x : ch) x = sample(gen, it % 3);
    V16 sum[3], u, v;
    for (int r = 0; r < kRows; ++r) {
      const hn::Vec<D8> x[3] = {hn::LoadU(d8, bytes[r][0].data()), hn::LoadU(d8, bytes[r][1].data()),
                                hn::LoadU(d8, bytes[r][2].data())};
      V16 ye, yo, h[3];
      rowLanes16<F>(x, ye, yo, h);
      hn::StoreU(ye, d, out[2 * r].data());
      hn::StoreU(yo, d, out[2 * r + 1].data());
      for (int c = 0; c < 3; ++c) sum[c] = r ? hn::Add(sum[c], h[c]) : h[c];
    }
    F::rowChroma(sum[0], sum[1], sum[2], u, v);
    hn::StoreU(u, d, out[2 * kRows].data());
    hn::StoreU(v, d, out[2 * kRows + 1].data());
    for (int l = 0; l < N; ++l) {
      Pix q[4];
      for (int i = 0; i < 2 * kRows; ++i) {
        const auto& row = bytes[i / 2];
        q[i] = Pix{row[0][2 * l + i % 2], row[1][2 * l + i % 2], row[2][2 * l + i % 2]};
      }
      std::int32_t ys[4], us, vs;
      if constexpr (kRows == 2)
        Form::block(q, ys, us, vs);
      else
        Form::pair(q[0], q[1], ys[0], ys[1], us, vs);
      if (!storedMatch<F>(out, 2 * kRows, l, ys, us, vs)) {
        ++bad;
        ADD_FAILURE() << name << " at iteration " << it << " pair " << l;
      }
    }
  }
}

TEST(YuvLanes16, RowFormsMatchOnPairsAndBlocks) {
  rows16<pairs::PairFc2, 1>("PairFc2");
  rows16<pairs::BlockFc2, 2>("BlockFc2");
  rows16<pairs::BlockRounded, 2>("BlockRounded");
}

}  // namespace
