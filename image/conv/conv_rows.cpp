// Valid shape of three- and four-channel integer images by the row method:
// one accumulator row per result row, one row update per kernel row (image
// row y + i with kernel row kH - 1 - i), the last update converting. An
// update takes the kernel row from its end in blocks of four taps whose
// neighbouring products are summed in pairs first (exactly). 16s updates add
// each pair sum, rounded to float, to the float cell; 8u updates add exact
// integer sums to integer cells, or, for rows with N + kW of 11 or less,
// whole contributions rounded to float to float cells (so do 16s
// three-channel updates on such rows, in float from 0, and every
// one-channel 8u update).
#include <cstdint>
#include <cstring>

#include "image/conv/conv.h"

namespace ovk::image::conv {

namespace {

// Product of image pixel x + j and kernel pixel len2 - 1 - j in channel ch.
template <class T, int C>
inline std::int64_t prod(const T* img, const T* ker, int len2, int x, int j, int ch) {
  return static_cast<std::int64_t>(loadAt(img, static_cast<std::int64_t>(x + j) * C + ch)) *
         static_cast<std::int64_t>(loadAt(ker, static_cast<std::int64_t>(len2 - 1 - j) * C + ch));
}

template <class T>
inline T finish(float v, float scale) {
  if constexpr (std::is_same_v<T, std::uint8_t>) {
    return to8u(v * scale);
  } else {
    return to16s(v * scale);
  }
}

// Kernel values of four taps repeated over 12 elements (three and four
// channels alike), as doubles: products of 16-bit values and their pair sums
// are exact in double and round to float once, like the integer pair sums.
template <int C>
struct TapPattern {
  double k[4][12];
  // Tap q takes kernel pixel px[q] (negative: a zero tap).
  TapPattern(const std::int16_t* ker, const int* px) {
    for (int q = 0; q < 4; ++q)
      for (int l = 0; l < 12; ++l) k[q][l] = px[q] < 0 ? 0.0 : static_cast<double>(loadAt(ker, px[q] * C + l % C));
  }
};

// For elements e of [0, E): pairs (tap 0, tap 1) and (tap 2, tap 3) of source
// elements a[q][e], each rounded to float and added to acc[e]; hiFirst adds
// the second pair first.
template <int C>
void addPairs(float* acc, const std::int16_t* const* a, const TapPattern<C>& t, std::int64_t E, bool hiFirst) {
  std::int64_t e = 0;
  auto one = [&](std::int64_t i, int l) {
    const float lo = static_cast<float>(static_cast<double>(loadAt(a[0], i)) * t.k[0][l] + static_cast<double>(loadAt(a[1], i)) * t.k[1][l]);
    const float hi = static_cast<float>(static_cast<double>(loadAt(a[2], i)) * t.k[2][l] + static_cast<double>(loadAt(a[3], i)) * t.k[3][l]);
    acc[i] = hiFirst ? (acc[i] + hi) + lo : (acc[i] + lo) + hi;
  };
  for (; e + 12 <= E; e += 12)
    for (int l = 0; l < 12; ++l) one(e + l, l);
  for (int l = 0; e < E; ++e, ++l) one(e, l);
}

// One row update over N result pixels. Cells hold floats, or (8u rows of
// the block road) 32-bit integers. pending: updates left for this result row,
// this one included; 1 converts into dst instead of storing.
template <class T, int C>
void validUpdate(const T* img, int N, const T* ker, int len2, std::uint32_t* cells, T* dst, int pending, float scale) {
  if constexpr (std::is_same_v<T, std::int16_t>) {
    if (C == 4 || N + len2 >= 12) {
      // Block road over the whole row, one block at a time.
      float* acc = reinterpret_cast<float*>(cells);
      const std::int64_t E = static_cast<std::int64_t>(N) * C;
      for (int j = 0; j < len2; j += 4) {
        const int m = len2 - j < 4 ? len2 - j : 4;
        // A block of 1 or 3 taps ends on a single product: its partner is a
        // zero tap.
        const int px[4] = {len2 - 1 - j, m >= 2 ? len2 - 2 - j : -1, m >= 3 ? len2 - 3 - j : -1,
                           m == 4 ? len2 - 4 - j : -1};
        const std::int16_t* a[4];
        for (int q = 0; q < 4; ++q) a[q] = img + static_cast<std::int64_t>(px[q] < 0 ? j : j + q) * C;
        addPairs<C>(acc, a, TapPattern<C>(ker, px), E, false);
      }
      if (pending == 1)
        for (std::int64_t e = 0; e < E; ++e) storeAt(dst, e, finish<T>(acc[e], scale));
      return;
    }
  }
  // One-channel 8u updates: the exact dot product rounded to float, added to
  // the float cell.
  constexpr bool kDot = C == 1;
  const bool shortRow = kDot || ((C == 3 || std::is_same_v<T, std::uint8_t>) && N + len2 <= 11);
  for (int x = 0; x < N; ++x)
    for (int ch = 0; ch < C; ++ch) {
      std::uint32_t& cell = cells[static_cast<std::int64_t>(x) * C + ch];
      auto p = [&](int j) { return prod<T, C>(img, ker, len2, x, j, ch); };
      float v;
      if (std::is_same_v<T, std::uint8_t> && !shortRow) {
        std::uint32_t sum;
        std::memcpy(&sum, &cell, 4);
        for (int j = 0; j < len2; ++j) sum += static_cast<std::uint32_t>(p(j));
        if (pending != 1) {
          cell = sum;
          continue;
        }
        v = static_cast<float>(sum);
      } else {
        float a;
        std::memcpy(&a, &cell, 4);
        if (shortRow) {
          float r = 0.0f;
          if constexpr (std::is_same_v<T, std::uint8_t> || kDot) {
            std::int64_t s = 0;
            for (int j = 0; j < len2; ++j) s += p(j);
            r = static_cast<float>(s);
          } else {
            int j = 0;
            for (; j + 4 <= len2; j += 4) {
              r += static_cast<float>(p(j) + p(j + 1));
              r += static_cast<float>(p(j + 2) + p(j + 3));
            }
            for (; j < len2; ++j) r += static_cast<float>(p(j));
          }
          v = a + r;
        } else {
          for (int j = 0; j < len2; j += 4) {
            const int m = len2 - j < 4 ? len2 - j : 4;
            a += static_cast<float>(m >= 2 ? p(j) + p(j + 1) : p(j));
            if (m == 4) a += static_cast<float>(p(j + 2) + p(j + 3));
            if (m == 3) a += static_cast<float>(p(j + 2));
          }
          v = a;
        }
      }
      if (pending == 1) {
        storeAt(dst, static_cast<std::int64_t>(x) * C + ch, finish<T>(v, scale));
      } else {
        std::memcpy(&cell, &v, 4);
      }
    }
}

// Per-pixel update of four-channel 16s rows: the products of each pixel
// summed in float from 0, added to the cells; pending below 2 converts.
void pixelUpdate16sC4(const std::int16_t* img, int N, const std::int16_t* ker, int len2, std::uint32_t* cells,
                      std::int16_t* dst, int pending, float scale) {
  for (int x = 0; x < N; ++x)
    for (int ch = 0; ch < 4; ++ch) {
      float s = 0.0f;
      for (int j = 0; j < len2; ++j) s += static_cast<float>(prod<std::int16_t, 4>(img, ker, len2, x, j, ch));
      float a;
      std::memcpy(&a, &cells[x * 4 + ch], 4);
      a += s;
      if (pending < 2) {
        storeAt(dst, x * 4 + ch, finish<std::int16_t>(a, scale));
      } else {
        std::memcpy(&cells[x * 4 + ch], &a, 4);
      }
    }
}

}  // namespace

template <class T, int C>
void convValidRows(const Operands<T>& o, float scale, std::uint8_t* buffer) {
  const int kW = o.kerSize.width, kH = o.kerSize.height;
  const int dW = o.srcSize.width - kW + 1, dH = o.srcSize.height - kH + 1;
  auto* acc = reinterpret_cast<std::uint32_t*>(buffer + ((4 - (reinterpret_cast<std::uintptr_t>(buffer) & 3)) & 3));
  const std::int64_t cells = static_cast<std::int64_t>(dW) * C;
  auto img = [&](int r) { return rowOf(o.src, o.srcStep, r); };
  auto ker = [&](int r) { return rowOf(o.ker, o.kerStep, r); };
  for (int y = 0; y < dH; ++y) {
    T* d = rowOf(o.dst, o.dstStep, y);
    for (std::int64_t e = 0; e < cells; ++e) acc[e] = 0;
    const bool split = std::is_same_v<T, std::int16_t> && y == dH - 1 && (dW > 1 || C == 4);
    if (!split) {
      for (int i = 0; i < kH; ++i) validUpdate<T, C>(img(y + i), dW, ker(kH - 1 - i), kW, acc, d, kH - i, scale);
      continue;
    }
    // The last result row never reads a vector past the image's last pixel:
    // its pass over the last image row treats the last result pixel apart.
    const std::int64_t last = static_cast<std::int64_t>(dW - 1) * C;
    const T* lastRow = img(y + kH - 1);
    if constexpr (C == 3) {
      for (int i = 0; i + 1 < kH; ++i) validUpdate<T, C>(img(y + i), dW, ker(kH - 1 - i), kW, acc, d, kH - i, scale);
      std::uint32_t c3[3] = {acc[last], acc[last + 1], acc[last + 2]};
      validUpdate<T, C>(lastRow + last, 1, ker(0), kW, c3, d + last, 1, scale);
      validUpdate<T, C>(lastRow, dW - 1, ker(0), kW, acc, d, 1, scale);
    } else if constexpr (std::is_same_v<T, std::int16_t>) {
      if (dW == 1) {
        pixelUpdate16sC4(lastRow, 1, ker(0), kW, acc, d, kH, scale);
      } else {
        std::uint32_t c4[4] = {0, 0, 0, 0};
        pixelUpdate16sC4(lastRow + last, 1, ker(0), kW, c4, d + last, kH, scale);
        validUpdate<T, C>(lastRow, dW - 1, ker(0), kW, acc, d, kH, scale);
        for (int ch = 0; ch < 4; ++ch) acc[last + ch] = c4[ch];
      }
      for (int i = 0; i + 1 < kH; ++i) validUpdate<T, C>(img(y + i), dW, ker(kH - 1 - i), kW, acc, d, kH - 1 - i, scale);
    }
  }
}

// Full shape of three- and four-channel 16s images: for each result row the
// image rows i with kernel rows y - i, i increasing, each update adding to
// float cells. Images of 4 or more pixels: the kernel row in blocks of four
// pixels, block b giving result pixel n (m = n - 4b) a low pair
// k(4b) a(m) + k(4b + 1) a(m - 1) and a high pair k(4b + 2) a(m - 2) +
// k(4b + 3) a(m - 3), each rounded to float and added, the low pair first
// for m of 0 to 2, the high pair first from m = 3 on (and, with three
// channels, for channel 2 at m = 2). Narrower images: every product rounded
// and added, kernel pixels in increasing order.
template <int C>
void convFullRows16s(const Operands<std::int16_t>& o, float scale, std::uint8_t* buffer) {
  const int W = o.srcSize.width, H = o.srcSize.height, kW = o.kerSize.width, kH = o.kerSize.height;
  const int dW = W + kW - 1, dH = H + kH - 1;
  auto* acc = reinterpret_cast<float*>(buffer + ((4 - (reinterpret_cast<std::uintptr_t>(buffer) & 3)) & 3));
  const std::int64_t cells = static_cast<std::int64_t>(dW) * C;
  for (int y = 0; y < dH; ++y) {
    for (std::int64_t e = 0; e < cells; ++e) acc[e] = 0.0f;
    const int iLo = y - kH + 1 > 0 ? y - kH + 1 : 0, iHi = y < H - 1 ? y : H - 1;
    for (int i = iLo; i <= iHi; ++i) {
      const std::int16_t* a = rowOf(o.src, o.srcStep, i);
      const std::int16_t* k = rowOf(o.ker, o.kerStep, y - i);
      // Element (n, ch) of block b, whatever its image pixels.
      auto elem = [&](int n, int ch, int b) {
        auto p = [&](int q) -> std::int64_t {
          const int x = n - q;
          if (q >= kW || x < 0 || x >= W) return 0;
          return static_cast<std::int64_t>(loadAt(k, static_cast<std::int64_t>(q) * C + ch)) * loadAt(a, static_cast<std::int64_t>(x) * C + ch);
        };
        float& v = acc[static_cast<std::int64_t>(n) * C + ch];
        if (b < 0) {
          for (int q = 0; q < kW; ++q) v += static_cast<float>(p(q));
          return;
        }
        const int m = n - 4 * b;
        const float lo = static_cast<float>(p(4 * b) + p(4 * b + 1));
        const float hi = static_cast<float>(p(4 * b + 2) + p(4 * b + 3));
        if (m >= 3 || (C == 3 && ch == 2 && m == 2)) {
          v += hi;
          v += lo;
        } else {
          v += lo;
          v += hi;
        }
      };
      if (W < 4) {
        for (int n = 0; n < dW; ++n)
          for (int ch = 0; ch < C; ++ch) elem(n, ch, -1);
        continue;
      }
      for (int b = 0; 4 * b < kW; ++b) {
        // Pixels 4b + 3 .. 4b + W - 1 read all four taps inside the image.
        const int nLo = 4 * b + 3, nHi = 4 * b + W;
        const int px[4] = {4 * b, 4 * b + 1 < kW ? 4 * b + 1 : -1, 4 * b + 2 < kW ? 4 * b + 2 : -1,
                           4 * b + 3 < kW ? 4 * b + 3 : -1};
        const std::int16_t* src[4];
        for (int t = 0; t < 4; ++t) src[t] = a + static_cast<std::int64_t>(nLo - 4 * b - t) * C;
        addPairs<C>(acc + static_cast<std::int64_t>(nLo) * C, src, TapPattern<C>(k, px),
                    static_cast<std::int64_t>(nHi - nLo) * C, true);
        for (int n = 4 * b; n < nLo; ++n)
          for (int ch = 0; ch < C; ++ch) elem(n, ch, b);
        for (int n = nHi; n < nHi + 3 && n < dW; ++n)
          for (int ch = 0; ch < C; ++ch) elem(n, ch, b);
      }
    }
    std::int16_t* d = rowOf(o.dst, o.dstStep, y);
    for (std::int64_t e = 0; e < cells; ++e) storeAt(d, e, to16s(acc[e] * scale));
  }
}

template void convFullRows16s<3>(const Operands<std::int16_t>&, float, std::uint8_t*);
template void convFullRows16s<4>(const Operands<std::int16_t>&, float, std::uint8_t*);

template void convValidRows<std::uint8_t, 1>(const Operands<std::uint8_t>&, float, std::uint8_t*);
template void convValidRows<std::uint8_t, 3>(const Operands<std::uint8_t>&, float, std::uint8_t*);
template void convValidRows<std::uint8_t, 4>(const Operands<std::uint8_t>&, float, std::uint8_t*);
template void convValidRows<std::int16_t, 3>(const Operands<std::int16_t>&, float, std::uint8_t*);
template void convValidRows<std::int16_t, 4>(const Operands<std::int16_t>&, float, std::uint8_t*);

}  // namespace ovk::image::conv
