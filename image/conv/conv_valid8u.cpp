// Valid shapes of 8u images from exact integer sums.
//
// One channel, by the integer filter: the kernel
// turned by 180 degrees as pair taps, one row of exact 32-bit sums per result
// row built by the integer row kernel (one call per kernel row, the first
// storing, the others adding), then divided: by a shift with ties to even
// for divisors 2^n (n >= 1), otherwise by the single-precision product with
// the scale, rounded in the thread's rounding mode; saturated to 0 ... 255.
// Kernels whose sums could pass 2^31 keep exact unsigned 32-bit sums in the
// engine instead. The work buffer starts at the caller's pointer rounded up
// to 16 bytes (the size query's 64 extra bytes cover it): the pair taps of
// each kernel row, then the sum row.
//
// Three and four channels, where the row updates keep exact integer sums
// (or float sums that cannot pass 2^24, which are exact too): each result
// element is the float of its exact 32-bit sum times the scale, rounded and
// saturated, so the whole window is summed at once, a row of sums at the
// work buffer, and converted like the one-channel rows.
#include <cstdint>
#include <cstring>
#include <type_traits>

#include <hwy/highway.h>

#include "image/conv/conv.h"
#include "image/filter/int_convert.h"
#include "image/filter/int_rows.h"

namespace ovk::image::conv {

bool convValidFilter8u(const Operands<std::uint8_t>& o, float scale, std::uint8_t* buffer) {
  const int kW = o.kerSize.width, kH = o.kerSize.height;
  const ImageSize d{o.srcSize.width - kW + 1, o.srcSize.height - kH + 1};
  if (kW < 3 || d.width < 16) return false;
  const int n = powerOfTwoShift(scale);
  if (static_cast<std::int64_t>(kW) * kH > 33025) {
    const auto tap = rawTap<std::uint8_t, 1>(o);
    if (n > 0) {
      directBlock<std::uint8_t, 1, std::uint32_t>(o, d, kW - 1, kH - 1, true, 0, tap, ShiftRound8u{n});
    } else {
      directBlock<std::uint8_t, 1, std::uint32_t>(o, d, kW - 1, kH - 1, true, 0, tap, ScaleRound<std::uint8_t, 1>{scale});
    }
    return true;
  }
  std::uint8_t* base = buffer + ((16 - (reinterpret_cast<std::uintptr_t>(buffer) & 15)) & 15);
  auto* taps = reinterpret_cast<std::int16_t*>(base);
  const std::int64_t rowTaps = 8 * static_cast<std::int64_t>((kW + 1) / 2);
  // Packed row j: kernel row kH - 1 - j from its last pixel, in pairs, each
  // pair four times; an odd last tap pairs with 0.
  for (int j = 0; j < kH; ++j) {
    const std::uint8_t* kr = rowOf(o.ker, o.kerStep, kH - 1 - j);
    std::int16_t* t = taps + j * rowTaps;
    for (int k = 0; k < kW; k += 2) {
      const std::int16_t a = loadAt(kr, kW - 1 - k), b = k + 1 < kW ? loadAt(kr, kW - 2 - k) : 0;
      for (int q = 0; q < 4; ++q) {
        t[4 * k + 2 * q] = a;
        t[4 * k + 2 * q + 1] = b;
      }
    }
  }
  auto* sums = reinterpret_cast<std::int32_t*>(base + 16 * static_cast<std::int64_t>(kW) * kH);
  const float factor = scale;
  for (int y = 0; y < d.height; ++y) {
    for (int j = 0; j < kH; ++j)
      filter::ownAFilterRow_8u_C1R(rowOf(o.src, o.srcStep, y + j), sums, d.width, taps + j * rowTaps, kW, j);
    filter::ownAConvert32s_8u(sums, d.width, rowOf(o.dst, o.dstStep, y), &factor, n);
  }
  return true;
}

namespace {

// Pair terms of a multi-channel footprint: neighbouring taps of a kernel row
// pair up; the odd last taps of the rows pair across rows, a final single
// one with 0. Lane pattern k of block s holds the taps of the channel of the
// element that lane holds after the 16-bit interleave (per 128-bit half:
// elements 0 to 3 and 8 to 11 in the lower interleave, 4 to 7 and 12 to 15 in
// the upper).
constexpr int kMaxTerms = 96;

template <int C>
struct ChannelTerms {
  static constexpr int kBlocks = C == 3 ? 3 : 2;  // 16-element blocks per step
  int n = 0;
  int ra[kMaxTerms], oa[kMaxTerms], rb[kMaxTerms], ob[kMaxTerms];
  alignas(32) std::int32_t pat[kMaxTerms][kBlocks][2][8];

  // tap(i, j, ch): the tap of window row i, column j.
  template <class Tap>
  bool build(int kw, int kh, const Tap& tap) {
    int single = -1;
    auto add = [&](int r0, int c0, int r1, int c1, bool zero) {
      if (n == kMaxTerms) return false;
      ra[n] = r0, oa[n] = c0 * C, rb[n] = r1, ob[n] = c1 * C;
      for (int s = 0; s < kBlocks; ++s)
        for (int h = 0; h < 2; ++h)
          for (int k = 0; k < 8; ++k) {
            const int ch = (16 * s + 4 * h + (k < 4 ? k : k + 4)) % C;
            const auto lo = static_cast<std::uint16_t>(tap(r0, c0, ch));
            const auto hi = zero ? std::uint16_t{0} : static_cast<std::uint16_t>(tap(r1, c1, ch));
            pat[n][s][h][k] = static_cast<std::int32_t>((static_cast<std::uint32_t>(hi) << 16) | lo);
          }
      ++n;
      return true;
    };
    for (int i = 0; i < kh; ++i) {
      for (int j = 0; j + 1 < kw; j += 2)
        if (!add(i, j, i, j + 1, false)) return false;
      if (kw & 1) {
        if (single < 0) {
          single = i;
        } else {
          if (!add(single, kw - 1, i, kw - 1, false)) return false;
          single = -1;
        }
      }
    }
    return single < 0 || add(single, kw - 1, single, kw - 1, true);
  }
};

// Exact 32-bit sums of elements [0, E) over the terms; the elements past the
// last whole step summed one by one.
template <int C, class Tap>
void channelSums8u(const std::uint8_t* const* rows, const ChannelTerms<C>& t, int kw, int kh, const Tap& tap, int E,
                   std::int32_t* out) {
  namespace hn = hwy::HWY_NAMESPACE;
  constexpr int NB = ChannelTerms<C>::kBlocks;
  const hn::Full256<std::int32_t> d32;
  const hn::Full256<std::int16_t> d16;
  const hn::Full128<std::uint8_t> d8;
  int e = 0;
  for (; e + 16 * NB <= E; e += 16 * NB) {
    hn::Vec<decltype(d32)> lo[NB], hi[NB];
    for (int s = 0; s < NB; ++s) lo[s] = hi[s] = hn::Zero(d32);
    for (int q = 0; q < t.n; ++q) {
      const std::uint8_t* pa = rows[t.ra[q]] + e + t.oa[q];
      const std::uint8_t* pb = rows[t.rb[q]] + e + t.ob[q];
      for (int s = 0; s < NB; ++s) {
        const auto a = hn::PromoteTo(d16, hn::LoadU(d8, pa + 16 * s));
        const auto b = hn::PromoteTo(d16, hn::LoadU(d8, pb + 16 * s));
        hn::Vec<decltype(d32)> unused = hn::Zero(d32);
        lo[s] = hn::ReorderWidenMulAccumulate(d32, hn::InterleaveLower(d16, a, b),
                                              hn::BitCast(d16, hn::Load(d32, t.pat[q][s][0])), lo[s], unused);
        hi[s] = hn::ReorderWidenMulAccumulate(d32, hn::InterleaveUpper(d16, a, b),
                                              hn::BitCast(d16, hn::Load(d32, t.pat[q][s][1])), hi[s], unused);
      }
    }
    for (int s = 0; s < NB; ++s) {
      hn::StoreU(hn::ConcatLowerLower(d32, hi[s], lo[s]), d32, out + e + 16 * s);
      hn::StoreU(hn::ConcatUpperUpper(d32, hi[s], lo[s]), d32, out + e + 16 * s + 8);
    }
  }
  for (; e < E; ++e) {
    std::uint32_t a = 0;
    for (int i = 0; i < kh; ++i)
      for (int j = 0; j < kw; ++j)
        a += static_cast<std::uint32_t>(tap(i, j, e % C)) * loadAt(rows[i], static_cast<std::int64_t>(e) + j * C);
    out[e] = static_cast<std::int32_t>(a);
  }
}

}  // namespace

template <int C>
bool convValidSums8u(const Operands<std::uint8_t>& o, float scale, std::uint8_t* buffer) {
  const int kW = o.kerSize.width, kH = o.kerSize.height;
  const ImageSize d{o.srcSize.width - kW + 1, o.srcSize.height - kH + 1};
  if (d.width + kW < 12 && !sumsWithin24<std::uint8_t, C>(o)) return false;
  const auto tap = [&](int i, int j, int ch) {
    return static_cast<std::int16_t>(
        loadAt(rowOf(o.ker, o.kerStep, kH - 1 - i), static_cast<std::int64_t>(kW - 1 - j) * C + ch));
  };
  ChannelTerms<C> terms;
  if (!terms.build(kW, kH, tap)) return false;
  auto* sums = reinterpret_cast<std::int32_t*>(buffer + ((16 - (reinterpret_cast<std::uintptr_t>(buffer) & 15)) & 15));
  const std::uint8_t* rows[2 * kMaxTerms];
  const float factor = scale;
  for (int y = 0; y < d.height; ++y) {
    for (int i = 0; i < kH; ++i) rows[i] = rowOf(o.src, o.srcStep, y + i);
    channelSums8u<C>(rows, terms, kW, kH, tap, d.width * C, sums);
    filter::ownAConvert32s_8u(sums, d.width * C, rowOf(o.dst, o.dstStep, y), &factor, 0);
  }
  return true;
}

template <int C>
bool convFullSums8u(const Operands<std::uint8_t>& o, float scale, std::uint8_t* buffer) {
  const int W = o.srcSize.width, H = o.srcSize.height, kW = o.kerSize.width, kH = o.kerSize.height;
  if (W < 4 || W < kW) return false;
  const int dW = W + kW - 1, dH = H + kH - 1;
  // Terms of the tallest footprint: every shorter one has fewer.
  const int rowsMet = H < kH ? H : kH;
  if (rowsMet * (kW / 2) + (kW & 1) * ((rowsMet + 1) / 2) > kMaxTerms) return false;
  auto* sums = reinterpret_cast<std::int32_t*>(buffer + ((16 - (reinterpret_cast<std::uintptr_t>(buffer) & 15)) & 15));
  const std::uint8_t* rows[2 * kMaxTerms];
  const float factor = scale;
  ChannelTerms<C> terms;
  int built = -1;  // the first kernel row of the terms built, -1 for none
  int builtRows = 0;
  for (int y = 0; y < dH; ++y) {
    // Image rows i0 .. i1 meet kernel rows y - i0 down to y - i1.
    const int i0 = y - kH + 1 > 0 ? y - kH + 1 : 0, i1 = y < H - 1 ? y : H - 1, n = i1 - i0 + 1;
    const auto tap = [&](int r, int j, int ch) {
      return static_cast<std::int16_t>(
          loadAt(rowOf(o.ker, o.kerStep, y - i0 - r), static_cast<std::int64_t>(kW - 1 - j) * C + ch));
    };
    if (built != y - i0 || builtRows != n) {
      terms.n = 0;
      terms.build(kW, n, tap);
      built = y - i0;
      builtRows = n;
    }
    for (int r = 0; r < n; ++r) rows[r] = rowOf(o.src, o.srcStep, i0 + r);
    // Columns whose window lies inside the image row, then the edges.
    channelSums8u<C>(rows, terms, kW, n, tap, (W - kW + 1) * C, sums + static_cast<std::int64_t>(kW - 1) * C);
    for (int x = 0; x < dW; ++x) {
      if (x == kW - 1) x = W;
      if (x >= dW) break;
      for (int c = 0; c < C; ++c) {
        std::uint32_t a = 0;
        for (int r = 0; r < n; ++r)
          for (int j = 0; j < kW; ++j) {
            // Window column j holds image column x - (kW - 1) + j.
            const int ix = x - (kW - 1) + j;
            if (ix >= 0 && ix < W)
              a += static_cast<std::uint32_t>(tap(r, j, c)) * loadAt(rows[r], static_cast<std::int64_t>(ix) * C + c);
          }
        sums[static_cast<std::int64_t>(x) * C + c] = static_cast<std::int32_t>(a);
      }
    }
    filter::ownAConvert32s_8u(sums, dW * C, rowOf(o.dst, o.dstStep, y), &factor, 0);
  }
  return true;
}

template bool convFullSums8u<3>(const Operands<std::uint8_t>&, float, std::uint8_t*);
template bool convFullSums8u<4>(const Operands<std::uint8_t>&, float, std::uint8_t*);
template bool convValidSums8u<3>(const Operands<std::uint8_t>&, float, std::uint8_t*);
template bool convValidSums8u<4>(const Operands<std::uint8_t>&, float, std::uint8_t*);

}  // namespace ovk::image::conv
