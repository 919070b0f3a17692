// Gaussian filter: record sizes and kernels, every form of every
// variant bit for bit against a plain reference of the summation orders
// (including the split of each row into the calls that build its borders),
// against OpenCV's sepFilter2D with the same kernel, regions inside larger
// images, exact guarded buffers and the argument checks in order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <limits>
#include <type_traits>
#include <vector>

#include "common/guarded.h"
#include "common/random.h"
#include "image/window_util.h"
#include "ovkcore.h"
#include "ovkcv.h"

namespace {

using ovktest::Plane;

// ---------------------------------------------------------------- kernels

std::vector<float> halfKernelRef(int k, float sigma) {
  // Only half of the symmetric kernel is kept, outermost tap first: t[i] weighs the pixels r - i
  // away and t[r] is the centre.
  const int r = k / 2;
  std::vector<float> t(r + 1);
  const float C = 1.0f / (sigma * sigma);
  for (int i = 0; i < r; ++i) {
    const float x = float(r - i);
    // Both forms are -x * x / (2 * sigma * sigma) but round differently, and the tests compare the
    // taps bit for bit. Full groups of eight taps use the first form and the rest the second: for
    // k = 41, r is 20, so taps 0 to 15 take the first and 16 to 19 the second.
    const float a = i < r - r % 8 ? (-x * C) * (x / 2.0f) : (x * x * -0.5f) * C;
    t[i] = std::exp(a);
  }
  // The sum runs from the outermost tap inward, each side tap counted twice, and adds the centre
  // last. Another order could change the last bit of every weight, as would dividing by s in place
  // of multiplying by its reciprocal.
  float s = 0;
  for (int i = 0; i < r; ++i) s = s + 2.0f * t[i];
  t[r] = 1.0f;
  s = s + 1.0f;
  const float inv = 1.0f / s;
  for (float& v : t) v = v * inv;
  return t;
}

// Owns the bytes of a long-form record and places it shift bytes into them. The 64 spare bytes
// keep the record inside the vector for shifts up to 64, so tests can try different alignments.
struct SpecL {
  std::vector<uint8_t> mem;
  uint8_t* at;
  SpecL(int k, float sigma, int type, int c, int shift = 0) {
    int64_t size = 0, init = 0;
    EXPECT_EQ(ovkiFilterGaussianGetSpecSize_L(k, DataTypeCode(type), c, &size, &init), StatusOk);
    mem.assign(size + 64, 0);
    at = mem.data() + shift;
    std::vector<uint8_t> ib(init);
    EXPECT_EQ(ovkiFilterGaussianInit_L({16, 16}, k, sigma, BorderReplicate, DataTypeCode(type), c,
                                       reinterpret_cast<GaussianSpec*>(at), ib.data()),
              StatusOk);
  }
  const GaussianSpec* spec() const { return reinterpret_cast<const GaussianSpec*>(at); }
  // The taps begin at the first 64-byte boundary at or after the 20-byte header, so their offset
  // depends on the record's address. A record 44 bytes past a boundary has them right behind the
  // header, one 45 bytes past has 63 bytes of padding. Moving the bytes to an address of another
  // alignment would therefore misplace the taps.
  const float* taps() const {
    return reinterpret_cast<const float*>((reinterpret_cast<uintptr_t>(at) + 20 + 63) & ~uintptr_t{63});
  }
};

TEST(GaussianSpec, SizesAndKernels) {
  int64_t s = 0, i = 0;
  ASSERT_EQ(ovkiFilterGaussianGetSpecSize_L(3, Type8u, 1, &s, &i), StatusOk);
  // Both expected sizes are 128 bytes plus four for each half-kernel tap: K = 3 has 2 taps and
  // gives 136, K = 201 has 101 and gives 532.
  EXPECT_EQ(s, 136);
  EXPECT_EQ(i, 64);
  ASSERT_EQ(ovkiFilterGaussianGetSpecSize_L(201, Type32f, 3, &s, &i), StatusOk);
  EXPECT_EQ(s, 532);
  int64_t b = 0;
  ASSERT_EQ(ovkiFilterGaussianGetBufferSize_L({100, 1}, 5, Type16s, BorderMirror, 1, &b), StatusOk);
  EXPECT_EQ(b, 2812);
  int ss = 0, bb = 0;
  ASSERT_EQ(ovkiFilterGaussianGetBufferSize({640, 480}, 3, Type8u, 1, &ss, &bb), StatusOk);
  // The 32-bit record is a prefix followed by the 136-byte long-form record. The prefix is 16 * 3
  // + 36 = 84 bytes here, giving 220, and 32 * 3 + 32 = 128 for float, giving 264. gaussCase
  // relies on the same offsets.
  EXPECT_EQ(ss, 220);
  ASSERT_EQ(ovkiFilterGaussianGetBufferSize({640, 480}, 3, Type32f, 1, &ss, &bb), StatusOk);
  EXPECT_EQ(ss, 264);
  // Half kernels of the examples, at every record alignment.
  for (int shift : {0, 1, 44, 63}) {
    SpecL a(3, 1.0f, Type8u, 1, shift);
    EXPECT_FLOAT_EQ(a.taps()[0], 0.27406862f);
    EXPECT_FLOAT_EQ(a.taps()[1], 0.45186275f);
    SpecL c(7, 1.5f, Type32f, 3, shift);
    EXPECT_FLOAT_EQ(c.taps()[0], 0.03663285f);
    EXPECT_FLOAT_EQ(c.taps()[3], 0.27068216f);
  }
  // These sizes give r = 1, 4, 8, 15 and 20, so the exponent is tried with no full group of eight,
  // with nothing but a full group, and with a mix of both.
  for (int k : {3, 9, 17, 31, 41}) {
    SpecL a(k, 2.5f, Type16u, 1);
    const std::vector<float> want = halfKernelRef(k, 2.5f);
    EXPECT_EQ(std::memcmp(a.taps(), want.data(), 4 * want.size()), 0) << k;
  }
  // The 32-bit Init: leading taps quantised, border word kept.
  ASSERT_EQ(ovkiFilterGaussianGetBufferSize({64, 64}, 3, Type8u, 1, &ss, &bb), StatusOk);
  std::vector<uint8_t> spec(ss), buf(bb);
  ASSERT_EQ(ovkiFilterGaussianInit({64, 64}, 3, 1.0f, 0x56, Type8u, 1, reinterpret_cast<GaussianBorderSpec*>(spec.data()),
                                   buf.data()),
            StatusOk);
  int32_t head[5];
  std::memcpy(head, spec.data(), 20);
  EXPECT_EQ(head[0], 3);
  EXPECT_EQ(head[3], 0x56);
  EXPECT_EQ(head[4], 12);
  // The quantised taps sit at the next 16-byte boundary behind the header, ahead of the float half
  // kernel. All K of them are stored, not just half.
  const uint8_t* t = reinterpret_cast<const uint8_t*>((reinterpret_cast<uintptr_t>(spec.data()) + 20 + 15) & ~uintptr_t{15});
  int16_t q[3];
  std::memcpy(q, t, 6);
  // The float taps times 4096, rounded to the nearest integer: 0.27406862 gives 1122.58 and so
  // 1123, 0.45186275 gives 1850.83 and so 1851. The three are not adjusted afterwards and add up
  // to 4097.
  EXPECT_EQ(q[0], 1123);
  EXPECT_EQ(q[1], 1851);
  EXPECT_EQ(q[2], 1123);
}

// ---------------------------------------------------------------- reference

float tree8(const float* q) { return ((q[0] + q[4]) + (q[2] + q[6])) + ((q[1] + q[5]) + (q[3] + q[7])); }

// One in-memory row call of n elements: element e from x[e + o].
template <class T, int C>
void rowRef(const T* x, float* out, int64_t width, const float* w, int K) {
  // Positions count elements, not pixels, while a neighbour d pixels away is C * d elements away
  // and so stays in its channel. The caller must make C * r elements readable on both sides of x.
  // The value of n matters beyond the loop bound, because the summation order depends on where e
  // lies in the row.
  const int64_t n = C * width;
  const int r = K / 2;
  const bool flt = std::is_same_v<T, float>;
  for (int64_t e = 0; e < n; ++e) {
    auto v = [&](int o) { return float(x[e + o]); };
    auto P = [&](int d) { return v(-C * d) + v(C * d); };
    float res;
    if (K <= 7) {
      if (!flt) {
        // Integer rows start at the centre and fuse the pairs outward. Float rows below go the
        // other way, from the outermost pair to the centre.
        res = w[r] * v(0);
        for (int d = 1; d <= r; ++d) res = std::fma(w[r - d], P(d), res);
      } else {
        // In full groups of 32 elements the second pair is multiplied first and the outermost pair
        // fused onto it, which rounds differently from the plain order. With n = 70, elements 0 to
        // 63 take this form and the last 6 the plain one.
        bool swap = K > 3 && n >= 32 && e < n / 32 * 32;
        // Seven taps on three channels swap only in the upper half of each group: element 40 is 8
        // into its group and stays plain, element 50 is 18 in and swaps.
        if (K == 7 && C == 3 && e % 32 < 16) swap = false;
        float a;
        int d = r - 1;
        if (swap) {
          a = std::fma(w[0], P(r), w[1] * P(r - 1));
          // Two pairs are already in the sum, so the loop below resumes one pair further in.
          d = r - 2;
        } else {
          a = w[0] * P(r);
        }
        for (; d >= 1; --d) a = std::fma(w[r - d], P(d), a);
        res = std::fma(w[r], v(0), a);
      }
    } else {
      // From nine taps on, the outermost pair and the centre are kept apart, and M counts the
      // pairs between them. tap(j, acc) fuses pair j, which lies r - j pixels from the centre,
      // onto an accumulator.
      const int M = r - 1;
      auto tap = [&](int j, float acc) { return std::fma(w[j], P(r - j), acc); };
      float S = 0;
      if (C == 3) {
        // Three channels use one plain chain from the outermost pair inward for every element type
        // and position, so none of the lane sums below apply.
        float a = w[0] * P(r);
        for (int j = 1; j <= M; ++j) a = tap(j, a);
        out[e] = std::fma(w[r], v(0), a);
        continue;
      }
      // Elements in full groups of eight and the leftover ones at the row's end are summed in
      // different orders: with n = 33, element 32 alone is a leftover.
      const bool whole = e < n / 8 * 8;
      // H and T8 are the pairs covered by blocks of 16 and of 8. K = 31 has M = 14, so H = 0 and
      // T8 = 8; K = 43 has M = 20, so both are 16.
      const int H = M / 16 * 16, T8 = M / 8 * 8;
      float q[8] = {}, h[16] = {};
      if (sizeof(T) == 1) {
        if (whole && M < 8) {
          for (int j = 1; j <= M; ++j) S = tap(j, S);
        } else {
          // Pair j goes to lane (j - 1) % 16, and each lane is a fused chain of its own. The lanes
          // are then folded to eight, even when H is 0 and they are all still zero.
          for (int j = 1; j <= H; ++j) h[(j - 1) % 16] = tap(j, h[(j - 1) % 16]);
          for (int l = 0; l < 8; ++l) q[l] = h[l] + h[l + 8];
          if (whole) {
            for (int j = H + 1; j <= T8; ++j) q[(j - 1) % 8] = tap(j, q[(j - 1) % 8]);
            S = tree8(q);
            for (int j = T8 + 1; j <= M; ++j) S = tap(j, S);
          } else {
            if (H > 0) S = tree8(q);
            const int R = M - H;
            // Five or more leftover pairs are multiplied without fusing, spread over 16 lanes with
            // zeros in the unused ones, and added as a tree. Fewer are fused one by one. K = 13
            // leaves 5 and takes the tree, K = 11 leaves 4 and takes the chain.
            if (R >= 5) {
              float pp[16] = {};
              for (int k = 0; k < R; ++k) pp[k] = w[H + 1 + k] * P(r - H - 1 - k);
              for (int l = 0; l < 8; ++l) q[l] = pp[l] + pp[l + 8];
              S = S + tree8(q);
            } else {
              for (int j = H + 1; j <= M; ++j) S = tap(j, S);
            }
          }
        }
      } else if (sizeof(T) == 2) {
        const int G = M / 8;
        for (int j = 1; j <= 8 * G; ++j) q[(j - 1) % 8] = tap(j, q[(j - 1) % 8]);
        // The pairs beyond the last block of eight are chained after the tree sum for grouped
        // elements, but fused into the lanes before it for the leftover ones. K = 21 has M = 9, so
        // pair 9 is added last in the first case and joins lane 0 in the second.
        if (whole) {
          S = tree8(q);
          for (int j = 8 * G + 1; j <= M; ++j) S = tap(j, S);
        } else {
          for (int j = 8 * G + 1; j <= M; ++j) q[j - 8 * G - 1] = tap(j, q[j - 8 * G - 1]);
          S = tree8(q);
        }
      } else {
        // A single chain serves up to 7 inner pairs in grouped elements but only up to 3 in
        // leftover ones. K = 11 has M = 4, so within one row the two kinds of element already
        // differ.
        if (M < 8 && (whole || M < 4)) {
          for (int j = 1; j <= M; ++j) S = tap(j, S);
        } else if (whole) {
          for (int j = 1; j <= T8; ++j) q[(j - 1) % 8] = tap(j, q[(j - 1) % 8]);
          S = tree8(q);
          for (int j = T8 + 1; j <= M; ++j) S = tap(j, S);
        } else {
          const int Q = M / 4 * 4;
          for (int j = 1; j <= H; ++j) h[(j - 1) % 16] = tap(j, h[(j - 1) % 16]);
          // Leftover float elements work in four lanes: the 16 are folded by eights and then by
          // fours, and blocks of four pairs continue on the same lanes. Pairs beyond Q are chained
          // after the lanes are added.
          for (int l = 0; l < 4; ++l) q[l] = H > 0 ? (h[l] + h[l + 8]) + (h[l + 4] + h[l + 12]) : 0.0f;
          for (int j = H + 1; j <= Q; ++j) q[(j - 1) % 4] = tap(j, q[(j - 1) % 4]);
          S = (q[0] + q[2]) + (q[1] + q[3]);
          for (int j = Q + 1; j <= M; ++j) S = tap(j, S);
        }
      }
      // The outermost product is added to the inner sum with a rounding of its own, and the centre
      // is fused last.
      res = std::fma(w[r], v(0), w[0] * P(r) + (r >= 2 ? S : 0.0f));
      if (r < 2) res = std::fma(w[r], v(0), w[0] * P(r));
    }
    out[e] = res;
  }
}

// The border index rule; false for the border value.
bool mapIndex(int64_t& i, int64_t n, int kind, bool lo, bool hi) {
  // An index beyond a side that is in memory is left as it is, since the caller may read there
  // directly. The other cases change i in place.
  if (i < 0 ? lo : hi) return true;
  if (kind == BorderConstant) return false;
  if (kind == BorderReplicate) {
    i = i < 0 ? 0 : n - 1;
    return true;
  }
  // A single pixel has nothing to mirror onto. If the opposite side is in memory, the index is
  // reflected across the pixel into it, so -2 becomes 2; otherwise the pixel itself is used.
  if (n == 1) {
    i = (i < 0 ? hi : lo) ? -i : 0;
    return true;
  }
  // The crossed side is not in memory here, so the opposite one is, and a single reflection is
  // enough even if it lands outside: with n = 3, index -4 becomes 4. With neither side in memory
  // the loop below keeps reflecting, -4 to 4 to 0.
  if (lo || hi) {
    i = i < 0 ? -i : 2 * (n - 1) - i;
    return true;
  }
  while (i < 0 || i >= n) i = i < 0 ? -i : 2 * (n - 1) - i;
  return true;
}

// Plain model of the whole filter. run builds the horizontally filtered rows through inMem and
// any, keeps the last K of them, and has column combine them into output rows. The pointers are
// borrowed and must outlive the object, r must equal K / 2, and a word with all four sides in
// memory must be given as exactly BorderInMemAll, because the code tests for equality.
template <class T, int C>
struct Ref {
  const T* src;  // pixel 0 of row 0
  int64_t stride;  // elements
  int64_t W, H;
  int border, K, r;
  // One value per channel, read only for the constant border, so it may be null for the other
  // kinds.
  const T* value;
  // Half kernel in the order of halfKernelRef, used for both the row and the column pass.
  const float* w;

  // y may lie outside 0 to H - 1 when the rows on that side are in memory.
  const T* row(int64_t y) const { return src + y * stride; }

  void inMem(int64_t y, float* out) const {
    const T* p = row(y);
    if (border == BorderInMemAll) return rowRef<T, C>(p, out, W, w, K);
    const int kind = border & 0xF;
    const bool L = border & BorderInMemLeft, R = border & BorderInMemRight;
    // Large enough for both uses: the W + 2r pixels of a short row and the 3r pixels of one border
    // segment.
    std::vector<T> sc(static_cast<size_t>(C * (W + 6 * r)));
    // When the two border strips would overlap, the extended row is copied once and filtered in a
    // single call. Reflection may have to bounce more than once here, hence mapIndex. A side in
    // memory is copied from beyond the row.
    if (W < 2 * r) {
      for (int64_t j = 0; j < W + 2 * r; ++j) {
        int64_t i = j - r;
        const bool ok = (i >= 0 && i < W) || mapIndex(i, W, kind, L, R);
        for (int c = 0; c < C; ++c) sc[C * j + c] = ok ? p[C * i + c] : value[c];
      }
      return rowRef<T, C>(sc.data() + C * r, out, W, w, K);
    }
    // Single-channel integer rows with 3 or 5 taps build their border pixels one at a time,
    // outermost pair first, whereas rowRef starts integer sums at the centre. The results may
    // differ in the last bit, so the two paths must stay separate.
    const bool inl = C == 1 && !std::is_same_v<T, float> && (K == 3 || K == 5);
    // One reflection is enough, because W is at least 2r here and an index lies at most r outside
    // the row.
    auto ext = [&](int64_t i) -> float {
      if (i >= 0 && i < W) return float(p[i]);
      if (kind == BorderConstant) return float(value[0]);
      if (kind == BorderReplicate) return float(p[i < 0 ? 0 : W - 1]);
      return float(p[i < 0 ? -i : 2 * (W - 1) - i]);
    };
    auto inlineAt = [&](int64_t x) {
      float t = w[0] * (ext(x - r) + ext(x + r));
      for (int d = r - 1; d >= 1; --d) t = std::fma(w[r - d], ext(x - d) + ext(x + d), t);
      out[x] = std::fma(w[r], ext(x), t);
    };
    // Filters the middle r of the 3r pixels it copies. With K = 5 and W = 9 the left call copies
    // pixels -2 to 3 and yields 0 and 1, the right one copies 5 to 10 and yields 7 and 8.
    auto segment = [&](int64_t first, float* o) {  // 3r pixels: ext[first ... first + 3r - 1]
      for (int64_t j = 0; j < 3 * r; ++j)
        for (int c = 0; c < C; ++c) {
          const int64_t i = first + j;
          T v;
          if (i >= 0 && i < W)
            v = p[C * i + c];
          else if (kind == BorderConstant)
            v = value[c];
          else if (kind == BorderReplicate)
            v = p[C * (i < 0 ? 0 : W - 1) + c];
          else
            v = p[C * (i < 0 ? -i : 2 * (W - 1) - i) + c];
          sc[C * j + c] = v;
        }
      // The call has a row length of only r pixels, and that short length decides the summation
      // order of its elements.
      rowRef<T, C>(sc.data() + C * r, o, r, w, K);
    };
    // a is the first pixel not yet produced. The main call starts there, so its element count, and
    // with it the grouping by 8 or 32, starts anew at a and not at the row's first pixel.
    int64_t a = 0;
    if (!L) {
      if (inl)
        for (int64_t x = 0; x < r; ++x) inlineAt(x);
      else
        segment(-r, out);
      a = r;
    }
    if (R) return rowRef<T, C>(p + C * a, out + C * a, W - a, w, K);
    // W may be exactly 2r, in which case the two strips cover the row and no middle is left.
    if (W - a - r > 0) rowRef<T, C>(p + C * a, out + C * a, W - a - r, w, K);
    if (inl)
      for (int64_t x = W - r; x < W; ++x) inlineAt(x);
    else
      segment(W - 2 * r, out + C * (W - r));
  }

  // Filters a row that may lie above or below the image. The index is first mapped by the vertical
  // border rule, and a row of the constant border is filled with the value itself, without
  // filtering, so the rounding of the weights does not touch it.
  void any(int64_t y, float* out) const {
    if (border == BorderInMemAll) return rowRef<T, C>(row(y), out, W, w, K);
    if ((y < 0 || y >= H) && !mapIndex(y, H, border & 0xF, border & BorderInMemTop, border & BorderInMemBottom)) {
      for (int64_t x = 0; x < W; ++x)
        for (int c = 0; c < C; ++c) out[C * x + c] = float(value[c]);
      return;
    }
    inMem(y, out);
  }

  // Destination row y from the filtered rows y - r ... y + r.
  void column(const std::vector<const float*>& win, T* d, bool large) const {
    // win[0] is the topmost of the K filtered rows and win[r] the centre one. Columns need no
    // neighbours, so each element is summed on its own and in the same order wherever it lies.
    for (int64_t e = 0; e < C * W; ++e) {
      auto R = [&](int j) { return win[j][e]; };
      float v;
      // The large three-row float pass multiplies the centre row first and fuses the outer pair
      // onto it. Otherwise the outer pair comes first and the centre is fused last, which can
      // differ in the last bit.
      if (std::is_same_v<T, float> && K == 3 && large) {
        v = std::fma(w[0], R(0) + R(2), w[1] * R(1));
      } else {
        v = w[0] * (R(0) + R(K - 1));
        for (int j = 1; j < r; ++j) v = std::fma(w[j], R(j) + R(K - 1 - j), v);
        v = std::fma(w[r], R(r), v);
      }
      if constexpr (std::is_same_v<T, float>) {
        d[e] = v;
      } else {
        const float lo = float(std::numeric_limits<T>::min()), hi = float(std::numeric_limits<T>::max());
        // The clamp must come before the cast, since converting a float outside the range of T is
        // undefined.
        v = std::min(std::max(v, lo), hi);
        // Signed 16-bit output with five taps drops the fraction, so 2.7 gives 2 and -2.7 gives
        // -2. The other integer cases round to nearest with ties to even in the default rounding
        // mode, so 2.5 gives 2 and 3.5 gives 4.
        d[e] = T(std::is_same_v<T, int16_t> && K == 5 ? v : std::nearbyint(v));
      }
    }
  }

  // dstStride counts elements, and large reaches only the three-row float case in column.
  void run(T* dst, int64_t dstStride, bool large) const {
    std::vector<std::vector<float>> ring(K, std::vector<float>(C * W));
    // A ring of K rows: row i replaces row i - K, which no later output needs. With K = 5, rows -2
    // to 2 fill slots 0 to 4, and row 3 then takes slot 0 from row -2.
    auto slotOf = [&](int64_t i) { return ((i + r) % K + K) % K; };
    // Rows -r ... H - 1 + r as the driver builds them.
    for (int64_t i = -r; i < H + r; ++i) {
      std::vector<float>& s = ring[slotOf(i)];
      if (border == BorderInMemAll) {
        rowRef<T, C>(row(i), s.data(), W, w, K);
      } else if (i < 0) {
        const int kind = border & 0xF;
        if (border & BorderInMemTop)
          inMem(i, s.data());
        else if (kind == BorderConstant)
          for (int64_t x = 0; x < W; ++x)
            for (int c = 0; c < C; ++c) s[C * x + c] = float(value[c]);
        else if (kind == BorderMirror) {
          // Row -d is the filtered row d (built by the any-row rule).
          any(-i, s.data());
        } else
          any(0, s.data());
      } else if (i < r || i >= H) {
        // The first r rows and those below the image take the any-row rule. For rows within 0 to H
        // - 1 that leads to the same call as inMem.
        any(i, s.data());
      } else if ((border & 0xC0) == 0xC0) {
        // With both of these bits set no horizontal border is built, so the row is filtered in one
        // call straight from the image.
        rowRef<T, C>(row(i), s.data(), W, w, K);
      } else {
        inMem(i, s.data());
      }
      // Row i completes the window of output row i - r, so nothing is written until the first 2r +
      // 1 rows exist.
      const int64_t y = i - r;
      if (y >= 0) {
        std::vector<const float*> win;
        for (int j = 0; j < K; ++j) win.push_back(ring[slotOf(y - r + j)].data());
        column(win, dst + y * dstStride, large);
      }
    }
  }
};

// ---------------------------------------------------------------- filters

template <class T, int C>
StatusCode callL(const T* s, int64_t ss, T* d, int64_t ds, ImageSizeL roi, int b, const T* v, const GaussianSpec* sp,
                 uint8_t* buf) {
  // The words are handled as plain ints so that combinations such as 0xF3 can be passed, and are
  // cast only at the call.
  auto bt = BorderType(b);
  // if constexpr drops the branches of the other element types, whose pointer types would not
  // compile for T. The channel count can be an ordinary choice, because both functions take the
  // same arguments.
  if constexpr (std::is_same_v<T, uint8_t>)
    return C == 1 ? ovkiFilterGaussian_8u_C1R_L(s, ss, d, ds, roi, bt, v, sp, buf)
                  : ovkiFilterGaussian_8u_C3R_L(s, ss, d, ds, roi, bt, v, sp, buf);
  else if constexpr (std::is_same_v<T, uint16_t>)
    return C == 1 ? ovkiFilterGaussian_16u_C1R_L(s, ss, d, ds, roi, bt, v, sp, buf)
                  : ovkiFilterGaussian_16u_C3R_L(s, ss, d, ds, roi, bt, v, sp, buf);
  else if constexpr (std::is_same_v<T, int16_t>)
    return C == 1 ? ovkiFilterGaussian_16s_C1R_L(s, ss, d, ds, roi, bt, v, sp, buf)
                  : ovkiFilterGaussian_16s_C3R_L(s, ss, d, ds, roi, bt, v, sp, buf);
  else
    return C == 1 ? ovkiFilterGaussian_32f_C1R_L(s, ss, d, ds, roi, bt, v, sp, buf)
                  : ovkiFilterGaussian_32f_C3R_L(s, ss, d, ds, roi, bt, v, sp, buf);
}

// Same dispatch for the 32-bit forms, with int steps and the longer record.
template <class T, int C>
StatusCode call32(const T* s, int ss, T* d, int ds, ImageSize roi, int b, const T* v, const GaussianBorderSpec* sp,
                  uint8_t* buf) {
  auto bt = BorderType(b);
  if constexpr (std::is_same_v<T, uint8_t>)
    return C == 1 ? ovkiFilterGaussian_8u_C1R(s, ss, d, ds, roi, bt, v, sp, buf)
                  : ovkiFilterGaussian_8u_C3R(s, ss, d, ds, roi, bt, v, sp, buf);
  else if constexpr (std::is_same_v<T, uint16_t>)
    return C == 1 ? ovkiFilterGaussian_16u_C1R(s, ss, d, ds, roi, bt, v, sp, buf)
                  : ovkiFilterGaussian_16u_C3R(s, ss, d, ds, roi, bt, v, sp, buf);
  else if constexpr (std::is_same_v<T, int16_t>)
    return C == 1 ? ovkiFilterGaussian_16s_C1R(s, ss, d, ds, roi, bt, v, sp, buf)
                  : ovkiFilterGaussian_16s_C3R(s, ss, d, ds, roi, bt, v, sp, buf);
  else
    return C == 1 ? ovkiFilterGaussian_32f_C1R(s, ss, d, ds, roi, bt, v, sp, buf)
                  : ovkiFilterGaussian_32f_C3R(s, ss, d, ds, roi, bt, v, sp, buf);
}

// These forms take no border argument and use the word that Init stored in the record.
// Single-channel ones take the value itself, so v must not be null here even if the border is not
// constant.
template <class T, int C>
StatusCode callBorder(const T* s, int ss, T* d, int ds, ImageSize roi, const T* v, const GaussianBorderSpec* sp,
                      uint8_t* buf) {
  if constexpr (std::is_same_v<T, uint8_t>)
    return C == 1 ? ovkiFilterGaussianBorder_8u_C1R(s, ss, d, ds, roi, v[0], sp, buf)
                  : ovkiFilterGaussianBorder_8u_C3R(s, ss, d, ds, roi, v, sp, buf);
  else if constexpr (std::is_same_v<T, uint16_t>)
    return C == 1 ? ovkiFilterGaussianBorder_16u_C1R(s, ss, d, ds, roi, v[0], sp, buf)
                  : ovkiFilterGaussianBorder_16u_C3R(s, ss, d, ds, roi, v, sp, buf);
  else if constexpr (std::is_same_v<T, int16_t>)
    return C == 1 ? ovkiFilterGaussianBorder_16s_C1R(s, ss, d, ds, roi, v[0], sp, buf)
                  : ovkiFilterGaussianBorder_16s_C3R(s, ss, d, ds, roi, v, sp, buf);
  else
    return C == 1 ? ovkiFilterGaussianBorder_32f_C1R(s, ss, d, ds, roi, v[0], sp, buf)
                  : ovkiFilterGaussianBorder_32f_C3R(s, ss, d, ds, roi, v, sp, buf);
}

// Compares bits, so 0.0f and -0.0f count as different.
template <class T>
bool same(T a, T b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Runs one image through the long, the 32-bit and the Border form and expects the bits of Ref from
// all three. A failed ASSERT leaves this case only, and the sweep goes on with the next.
template <class T, int C>
void gaussCase(int W, int H, int K, float sigma, int border) {
  constexpr int type = std::is_same_v<T, uint8_t> ? Type8u
                       : std::is_same_v<T, uint16_t> ? Type16u
                       : std::is_same_v<T, int16_t> ? Type16s
                                                    : Type32f;
  const double lo = std::is_same_v<T, int16_t> ? -30000 : (std::is_same_v<T, float> ? -50 : 0);
  const double hi = std::is_same_v<T, uint8_t> ? 255 : (std::is_same_v<T, float> ? 50 : 30000);
  // Two pixels more than the r that the filter reads beyond a side in memory.
  const int M = K / 2 + 2;
  Plane<T> src(W, H, C, M, 17 * W + 3 * H + K + border, lo, hi);
  // The channels get different values, 85, 0 and 255 for 8 bits, so a mix-up between channels
  // would show.
  const T bv[3] = {T(hi / 3), T(lo), T(hi)};
  // 32-bit spec (its border word is the case's, for the Border form).
  int ss = 0, bb = 0;
  ASSERT_EQ(ovkiFilterGaussianGetBufferSize({W, H}, K, DataTypeCode(type), C, &ss, &bb), StatusOk);
  // Starts the record 3 bytes into the vector, so its parts must find their alignment from an odd
  // address.
  std::vector<uint8_t> spec(ss + 3);
  uint8_t* sp = spec.data() + 3;
  {
    // The work buffer of Init is gone before the filter runs, so the record must not depend on it.
    std::vector<uint8_t> ib(bb);
    ASSERT_EQ(ovkiFilterGaussianInit({W, H}, K, sigma, BorderType(border), DataTypeCode(type), C,
                                     reinterpret_cast<GaussianBorderSpec*>(sp), ib.data()),
              StatusOk);
  }
  // The long-form record inside the 32-bit one. One Init therefore feeds all three forms, and the
  // reference reads its weights from here too.
  const uint8_t* inner = sp + (type == Type32f ? 32 * K + 32 : 16 * K + 36);
  const float* w = reinterpret_cast<const float*>((reinterpret_cast<uintptr_t>(inner) + 20 + 63) & ~uintptr_t{63});
  const std::vector<float> want = halfKernelRef(K, sigma);
  // Checking the weights first means that a later mismatch comes from the filter passes and not
  // from the kernel.
  ASSERT_EQ(std::memcmp(w, want.data(), 4 * want.size()), 0);
  // Reference.
  const int dstStride = C * W + 3;
  std::vector<T> ref(size_t(dstStride) * H);
  // Any word with all four side bits set, such as 0xF3, is turned into the one value that Ref
  // tests for; its low bits no longer matter then.
  const Ref<T, C> R{src.roi(), src.stride, W, H, (border & 0xF0) == 0xF0 ? BorderInMemAll : border, K, K / 2, bv, w};
  R.run(ref.data(), dstStride, false);
  int64_t bl = 0;
  ASSERT_EQ(ovkiFilterGaussianGetBufferSize_L({W, H}, K, DataTypeCode(type), BorderType(border), C, &bl), StatusOk);
  for (int form = 0; form < 3; ++form) {
    // The last row has no padding behind it, so a write past its final element leaves the buffer.
    // The work buffer likewise has exactly the size that the query of its form returned.
    ovktest::Guarded<T> dst(size_t(dstStride) * (H - 1) + C * W);
    ovktest::Guarded<uint8_t> buf(form == 0 ? size_t(bl) : size_t(bb));
    const int step = dstStride * int(sizeof(T));
    StatusCode st;
    if (form == 0)
      st = callL<T, C>(src.roi(), src.step(), dst.data(), step, {W, H}, border, bv,
                       reinterpret_cast<const GaussianSpec*>(inner), buf.data());
    else if (form == 1)
      st = call32<T, C>(src.roi(), src.step(), dst.data(), step, {W, H}, border, bv,
                        reinterpret_cast<const GaussianBorderSpec*>(sp), buf.data());
    else
      st = callBorder<T, C>(src.roi(), src.step(), dst.data(), step, {W, H}, bv,
                            reinterpret_cast<const GaussianBorderSpec*>(sp), buf.data());
    ASSERT_EQ(st, StatusOk);
    for (int y = 0; y < H; ++y)
      for (int e = 0; e < C * W; ++e)
        ASSERT_TRUE(same(dst[size_t(y) * dstStride + e], ref[size_t(y) * dstStride + e]))
            << "T " << sizeof(T) << " C " << C << " W " << W << " H " << H << " K " << K << " border " << border
            << " form " << form << " y " << y << " e " << e << ": " << double(dst[size_t(y) * dstStride + e])
            << " vs " << double(ref[size_t(y) * dstStride + e]);
  }
}

// The three kinds alone, then each with some sides in memory, among them a constant border mixed
// with real rows above and a row with both ends in memory. The last word has all four sides in
// memory with a kind left in its low bits.
const int kBorders[] = {BorderReplicate, BorderMirror, BorderConstant, BorderConstant | BorderInMemTop,
                        BorderReplicate | BorderInMemLeft, BorderMirror | BorderInMemRight | BorderInMemBottom,
                        BorderMirror | BorderInMemLeft | BorderInMemRight, 0xF3};

template <class T, int C>
void gaussSweep() {
  // The sizes from 9 up have 3, 4, 5, 7, 9 and 14 inner pairs, which lie on both sides of the
  // limits in rowRef. The widths run from a single pixel, where mirroring has nothing to reflect,
  // through rows shorter than the kernel, to 33 and 70, which leave elements over after groups of
  // 8 and 32.
  for (int K : {3, 5, 7, 9, 11, 13, 17, 21, 31})
    for (int border : kBorders)
      for (auto [W, H] : {std::pair{1, 1}, {2, 3}, {5, 2}, {9, 7}, {33, 5}, {70, 12}})
        gaussCase<T, C>(W, H, K, K <= 7 ? 1.0f : 2.5f, border);
}

TEST(Gaussian, Bits8uC1) { gaussSweep<uint8_t, 1>(); }
TEST(Gaussian, Bits8uC3) { gaussSweep<uint8_t, 3>(); }
TEST(Gaussian, Bits16uC1) { gaussSweep<uint16_t, 1>(); }
TEST(Gaussian, Bits16uC3) { gaussSweep<uint16_t, 3>(); }
TEST(Gaussian, Bits16sC1) { gaussSweep<int16_t, 1>(); }
TEST(Gaussian, Bits16sC3) { gaussSweep<int16_t, 3>(); }
TEST(Gaussian, Bits32fC1) { gaussSweep<float, 1>(); }
TEST(Gaussian, Bits32fC3) { gaussSweep<float, 3>(); }

// ---------------------------------------------------------------- against OpenCV

template <class T, int C>
double cvCase(int W, int H, int K, float sigma, int border) {
  constexpr int type = std::is_same_v<T, uint8_t> ? Type8u
                       : std::is_same_v<T, uint16_t> ? Type16u
                       : std::is_same_v<T, int16_t> ? Type16s
                                                    : Type32f;
  Plane<T> src(W, H, C, 0, 5 * W + K + border, std::is_same_v<T, int16_t> ? -20000 : 0,
               std::is_same_v<T, uint8_t> ? 255 : (std::is_same_v<T, float> ? 1 : 20000));
  SpecL sp(K, sigma, type, C);
  std::vector<float> full(K);
  // Unfolds the half kernel: for K = 5 the indices are 0, 1, 2, 1, 0. Taking the weights from the
  // record keeps kernel rounding out of the comparison.
  for (int j = 0; j < K; ++j) full[j] = sp.taps()[K / 2 - std::abs(j - K / 2)];
  int64_t bl = 0;
  EXPECT_EQ(ovkiFilterGaussianGetBufferSize_L({W, H}, K, DataTypeCode(type), BorderType(border), C, &bl), StatusOk);
  std::vector<uint8_t> buf(bl);
  std::vector<T> out(static_cast<size_t>(C * W * H));
  // The same value in every channel, to match the Scalar::all(7) given to OpenCV.
  const T bv[3] = {T(7), T(7), T(7)};
  EXPECT_EQ((callL<T, C>(src.roi(), src.step(), out.data(), int64_t(sizeof(T)) * C * W, {W, H}, border, bv, sp.spec(),
                         buf.data())),
            StatusOk);
  cv::Mat ref;
  cv::Mat k(1, K, CV_32F, full.data());
  cv::Mat in = src.isolated();
  cv::Mat inF;
  // OpenCV works in float from start to end, so its result is not rounded to T before the
  // comparison.
  in.convertTo(inF, CV_MAKETYPE(CV_32F, C));
  const int r = K / 2;
  cv::Mat padded, full2;
  // The border under test is built here, r pixels wide. The border mode of sepFilter2D then
  // affects only the outer r pixels, which the crop below removes.
  cv::copyMakeBorder(inF, padded, r, r, r, r, ovktest::cvBorder(border), cv::Scalar::all(7));
  cv::sepFilter2D(padded, full2, CV_32F, k, k.t(), cv::Point(-1, -1), 0, cv::BORDER_REPLICATE);
  ref = full2(cv::Rect(r, r, W, H));
  double worst = 0;
  for (int y = 0; y < H; ++y)
    for (int e = 0; e < C * W; ++e) {
      const double a = double(out[size_t(y) * C * W + e]), b = ref.ptr<float>(y)[e];
      // Float errors are relative, with the divisor held at 1e-3 or more so that results near zero
      // do not blow up the ratio. Integer errors are absolute.
      const double d = std::is_same_v<T, float> ? std::fabs(a - b) / std::max(1e-3, std::fabs(b)) : std::fabs(a - b);
      worst = std::max(worst, d);
      // An integer result may be off by one level: the reference is unrounded, and five-tap signed
      // output drops its fraction, which alone can cost almost 1.
      const double bound = std::is_same_v<T, float> ? 1e-5 : 1.0;
      EXPECT_LE(d, bound) << K << " " << border << " " << y << " " << e;
      // Stops at the first bad element, so a broken case reports one failure and not thousands.
      if (d > bound) return worst;
    }
  return worst;
}

TEST(Gaussian, AgainstOpenCv) {
  double w8 = 0, w16 = 0, w32 = 0;
  for (int K : {3, 5, 7, 11, 21, 31})
    for (int border : {BorderReplicate, BorderMirror, BorderConstant}) {
      // Sigma grows with the kernel, from 0.8 for K = 3 to 5.0 for K = 31, so the outer taps keep
      // a weight that matters.
      const float sigma = 0.3f * ((K - 1) * 0.5f - 1) + 0.8f;
      w8 = std::max({w8, cvCase<uint8_t, 1>(97, 40, K, sigma, border), cvCase<uint8_t, 3>(41, 20, K, sigma, border)});
      w16 = std::max({w16, cvCase<uint16_t, 1>(97, 40, K, sigma, border), cvCase<int16_t, 3>(41, 20, K, sigma, border)});
      w32 = std::max({w32, cvCase<float, 1>(97, 40, K, sigma, border), cvCase<float, 3>(41, 20, K, sigma, border)});
    }
  std::printf("Gaussian vs sepFilter2D: 8u %.0f, 16-bit %.0f, 32f relative %.2e\n", w8, w16, w32);
}

// A region inside a larger image with every side in memory equals the
// whole-image result there.
TEST(Gaussian, RegionWithSidesInMemory) {
  // m equals K / 2, so every pixel the region reads beyond its sides still lies in the image, and
  // no pixel of the region depends on the border of the whole.
  const int W = 60, H = 30, K = 9, m = 4;
  Plane<uint8_t> src(W, H, 1, 0, 99);
  SpecL sp(K, 2.0f, Type8u, 1);
  int64_t bl = 0;
  ASSERT_EQ(ovkiFilterGaussianGetBufferSize_L({W, H}, K, Type8u, BorderReplicate, 1, &bl), StatusOk);
  std::vector<uint8_t> buf(bl), whole(W * H), part((W - 2 * m) * (H - 2 * m));
  ASSERT_EQ(ovkiFilterGaussian_8u_C1R_L(src.roi(), W, whole.data(), W, {W, H}, BorderReplicate, nullptr, sp.spec(),
                                        buf.data()),
            StatusOk);
  // All three words set the four side bits, so the kind in the low bits must make no difference.
  for (int b : {0xF0, 0xF1 | 0x0, int(BorderReplicate | BorderInMemTop | BorderInMemBottom | BorderInMemLeft | BorderInMemRight)}) {
    ASSERT_EQ(ovkiFilterGaussian_8u_C1R_L(src.roi() + m * W + m, W, part.data(), W - 2 * m, {W - 2 * m, H - 2 * m},
                                          BorderType(b), nullptr, sp.spec(), buf.data()),
              StatusOk);
    for (int y = 0; y < H - 2 * m; ++y)
      for (int x = 0; x < W - 2 * m; ++x)
        ASSERT_EQ(part[y * (W - 2 * m) + x], whole[(y + m) * W + x + m]) << b << " " << x << " " << y;
  }
}

// Large images (against the largest cache) take the centre product first in
// the three-row float pass.
TEST(Gaussian, LargeImageFlag) {
  const int W = 256, H = 256, K = 3;
  Plane<float> src(W, H, 1, 0, 5, -1, 1);
  SpecL sp(K, 0.9f, Type32f, 1);
  int64_t bl = 0;
  ASSERT_EQ(ovkiFilterGaussianGetBufferSize_L({W, H}, K, Type32f, BorderReplicate, 1, &bl), StatusOk);
  std::vector<uint8_t> buf(bl);
  std::vector<float> out(W * H), ref(W * H);
  // The image takes 256 * 256 * 4 = 262144 bytes, far below a cache of 1 << 30 bytes and far above
  // one of 4096, so the same call goes through both forms.
  for (int large : {0, 1}) {
    ovkCoreOverrideCacheSize(1, large ? 4096 : 1 << 30, StatusOk);
    ASSERT_EQ(ovkiFilterGaussian_32f_C1R_L(src.roi(), 4 * W, out.data(), 4 * W, {W, H}, BorderReplicate, nullptr,
                                           sp.spec(), buf.data()),
              StatusOk);
    const Ref<float, 1> R{src.roi(), W, W, H, BorderReplicate, K, 1, nullptr, sp.taps()};
    R.run(ref.data(), W, large);
    EXPECT_EQ(std::memcmp(out.data(), ref.data(), 4 * W * H), 0) << large;
  }
  // The override is state of the core library shared by the whole process, so it has to be lifted
  // before other tests run.
  ovkCoreOverrideCacheSize(0, 0, StatusOk);
}

// Float outputs of large images (65536 pixels and more at the least) store
// streaming from the first
// vector-aligned element: every kernel size and channel count equals the
// reference at destinations on and off the vector boundary, at an odd byte
// address, and with no byte written past the rows.
template <int C>
void largeFloatStreams() {
  // Besides K = 3, whose column order changes for large images, the bigger kernels run as well,
  // since their output is stored the same way.
  for (int K : {3, 5, 7, 11, 13})
    for (int W : {37, 203})
      for (int off : {0, 4, 12, 1}) {
        const int H = 65536 / W + 1;  // large against a cache of 4096 bytes
        Plane<float> src(W, H, C, 0, 31 * W + K + off, -50, 50);
        SpecL sp(K, 0.4f + 0.3f * K, Type32f, C);
        int64_t bl = 0;
        ASSERT_EQ(ovkiFilterGaussianGetBufferSize_L({W, H}, K, Type32f, BorderReplicate, C, &bl), StatusOk);
        std::vector<uint8_t> buf(bl);
        // The step is 8 bytes longer than a row, which leaves a gap to check and moves the
        // alignment from row to row: 37 single-channel pixels give a step of 156 bytes.
        const int64_t row = 4 * C * W, step = row + 8;
        std::vector<uint8_t> out(off + step * H + 64, 0xC5);
        ovkCoreOverrideCacheSize(1, 4096, StatusOk);
        StatusCode got;
        if constexpr (C == 1)
          got = ovkiFilterGaussian_32f_C1R_L(src.roi(), 4 * W, reinterpret_cast<float*>(out.data() + off), step,
                                             {W, H}, BorderReplicate, nullptr, sp.spec(), buf.data());
        else
          got = ovkiFilterGaussian_32f_C3R_L(src.roi(), 4 * C * W, reinterpret_cast<float*>(out.data() + off), step,
                                             {W, H}, BorderReplicate, nullptr, sp.spec(), buf.data());
        // Lifted before the ASSERT, which would leave the function with the override still in
        // place.
        ovkCoreOverrideCacheSize(0, 0, StatusOk);
        ASSERT_EQ(got, StatusOk);
        std::vector<float> ref(static_cast<size_t>(C) * W * H);
        const Ref<float, C> R{src.roi(), C * W, W, H, BorderReplicate, K, K >> 1, nullptr, sp.taps()};
        R.run(ref.data(), C * W, true);
        for (int y = 0; y < H; ++y) {
          // Compares bytes, because at offset 1 the output cannot be read through a float pointer.
          ASSERT_EQ(std::memcmp(out.data() + off + y * step, ref.data() + static_cast<size_t>(y) * C * W, row), 0)
              << K << " " << W << " " << off << " " << y;
          const uint8_t* gap = out.data() + off + y * step + row;
          // The gap between rows is 8 bytes. After the last row 64 bytes are checked, which the
          // extra space at the end of out provides.
          for (int64_t i = 0; i < (y + 1 < H ? 8 : 64); ++i) ASSERT_EQ(gap[i], 0xC5) << K << " " << W << " " << off;
        }
      }
}

TEST(Gaussian, LargeFloatImagesStoreStreaming) {
  largeFloatStreams<1>();
  largeFloatStreams<3>();
}

TEST(Gaussian, ErrorsInOrderWriteNothing) {
  const int W = 6, H = 4;
  SpecL sp(5, 1.0f, Type16u, 1);
  std::vector<uint8_t> bad(sp.mem);
  const int32_t four = 4;
  // The record begins with its kernel size. Overwriting it with an even 4 in a copy gives a record
  // that is valid apart from that one number.
  std::memcpy(bad.data() + (sp.at - sp.mem.data()), &four, 4);
  const auto* badSpec = reinterpret_cast<const GaussianSpec*>(bad.data() + (sp.at - sp.mem.data()));
  std::vector<uint16_t> src(W * H, 3);
  ovktest::Guarded<uint16_t> dst(W * H);
  ovktest::Guarded<uint8_t> buf(4096);
  dst.snapshot();
  buf.snapshot();
  const uint16_t v = 1;
  // d and b tell whether the real destination and work buffer are passed or null. Some rows hold
  // two faults to fix the order of the checks: step -1 with width 0 reports the step, 13 with
  // border 0x100 reports the odd step, and 11, both odd and shorter than the 12-byte row, counts
  // as too small.
  struct Case {
    const uint16_t* s;
    int64_t ss;
    bool d;
    int64_t ds;
    ImageSizeL roi;
    int border;
    const uint16_t* v;
    const GaussianSpec* spec;
    bool b;
    StatusCode want;
  } cases[] = {
      {nullptr, 12, true, 12, {W, H}, 1, &v, sp.spec(), true, StatusNullPointer},
      {src.data(), 12, false, 12, {W, H}, 1, &v, sp.spec(), true, StatusNullPointer},
      {src.data(), 12, true, 12, {W, H}, 1, &v, nullptr, true, StatusNullPointer},
      {src.data(), 12, true, 12, {W, H}, 1, &v, sp.spec(), false, StatusNullPointer},
      {src.data(), 11, true, 12, {W, H}, 1, &v, sp.spec(), true, StatusBadStep},
      {src.data(), -1, true, 12, {0, H}, 1, &v, sp.spec(), true, StatusBadStep},
      {src.data(), 12, true, 12, {0, H}, 1, &v, sp.spec(), true, StatusBadSize},
      {src.data(), 13, true, 12, {W, H}, 0x100, &v, sp.spec(), true, StatusStepNotElementMultiple},
      {src.data(), 12, true, 12, {W, H}, 0x100, &v, sp.spec(), true, StatusBadBorderType},
      {src.data(), 12, true, 12, {W, H}, 0x16, nullptr, sp.spec(), true, StatusNullPointer},
      {src.data(), 12, true, 12, {W, H}, 0x12, nullptr, sp.spec(), true, StatusBadBorderType},
      {src.data(), 12, true, 12, {W, H}, 1, nullptr, badSpec, true, StatusBadArgument},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ovkiFilterGaussian_16u_C1R_L(c.s, c.ss, c.d ? dst.data() : nullptr, c.ds, c.roi, BorderType(c.border), c.v,
                                           c.spec, c.b ? buf.data() : nullptr),
              c.want);
    EXPECT_TRUE(dst.unchanged());
    EXPECT_TRUE(buf.unchanged());
  }
  // 0xF6 with a null value pointer is the all-in-memory word.
  std::vector<uint16_t> big(20 * 20, 5);
  // The region starts 5 pixels inside a 20 by 20 image, more than the 2 that five taps reach, so
  // reading past all four sides stays within it.
  EXPECT_EQ(ovkiFilterGaussian_16u_C1R_L(big.data() + 5 * 20 + 5, 40, dst.data(), 12, {W, H}, BorderType(0xF6), nullptr,
                                         sp.spec(), buf.data()),
            StatusOk);
  // A flat image stays flat, because the weights add up to 1 apart from rounding.
  EXPECT_EQ(dst[0], 5);
  // The successful call wrote to dst, so the check after the next group of failures needs a fresh
  // snapshot.
  dst.snapshot();
  // 32-bit and Border forms.
  EXPECT_EQ(ovkiFilterGaussian_16u_C1R(src.data(), 0, dst.data(), 12, {W, H}, BorderReplicate, &v, nullptr, buf.data()),
            StatusNullPointer);
  std::vector<uint8_t> bs(400);
  // A hand-made header with an even kernel size. The calls below show that a bad step and an empty
  // size are reported before it.
  int32_t head[5] = {4, 20, Type16u, 1, 15};
  std::memcpy(bs.data(), head, 20);
  const auto* bspec = reinterpret_cast<const GaussianBorderSpec*>(bs.data());
  EXPECT_EQ(ovkiFilterGaussian_16u_C1R(src.data(), 0, dst.data(), 12, {W, H}, BorderReplicate, &v, bspec, buf.data()),
            StatusBadStep);
  EXPECT_EQ(ovkiFilterGaussian_16u_C1R(src.data(), 12, dst.data(), 12, {0, H}, BorderReplicate, &v, bspec, buf.data()),
            StatusBadSize);
  EXPECT_EQ(ovkiFilterGaussian_16u_C1R(src.data(), 12, dst.data(), 12, {W, H}, BorderReplicate, &v, bspec, buf.data()),
            StatusBadArgument);
  EXPECT_EQ(ovkiFilterGaussianBorder_16u_C1R(nullptr, 12, nullptr, 12, {W, H}, 0, nullptr, buf.data()), StatusNullPointer);
  // The value pointer is null as well, yet the record's fault is what gets reported.
  EXPECT_EQ(ovkiFilterGaussianBorder_16u_C3R(src.data(), 36, dst.data(), 36, {2, 2}, nullptr, bspec, buf.data()),
            StatusBadArgument);
  EXPECT_TRUE(dst.unchanged());
  // Size and Init checks.
  int64_t a = 0, b = 0;
  int ia = 0, ib = 0;
  EXPECT_EQ(ovkiFilterGaussianGetSpecSize_L(4, Type8u, 1, &a, &b), StatusBadArgument);
  EXPECT_EQ(ovkiFilterGaussianGetSpecSize_L(3, Type32s, 1, &a, &b), StatusBadDataType);
  EXPECT_EQ(ovkiFilterGaussianGetSpecSize_L(3, Type8u, 2, &a, &b), StatusBadChannelLayout);
  EXPECT_EQ(ovkiFilterGaussianGetSpecSize(3, Type8u, 1, nullptr, &ib), StatusNullPointer);
  EXPECT_EQ(ovkiFilterGaussianGetBufferSize_L({1, 0}, 3, Type8u, BorderReplicate, 1, &a), StatusBadSize);
  EXPECT_EQ(ovkiFilterGaussianGetBufferSize_L({1, 1}, 3, Type8u, BorderWrap, 1, &a), StatusBadBorderType);
  // With all four side bits set the kind is not checked here, unlike the plain BorderWrap above.
  EXPECT_EQ(ovkiFilterGaussianGetBufferSize_L({1, 1}, 3, Type8u, BorderType(0xF2), 1, &a), StatusOk);
  EXPECT_EQ(ovkiFilterGaussianGetBufferSize({1, 1}, 2, Type8u, 1, &ia, &ib), StatusBadArgument);
  std::vector<uint8_t> rec(600), ibuf(4096);
  // Both record types share the same bytes, which works because each call stands alone and no
  // record is used afterwards.
  auto* gs = reinterpret_cast<GaussianSpec*>(rec.data());
  auto* gb = reinterpret_cast<GaussianBorderSpec*>(rec.data());
  EXPECT_EQ(ovkiFilterGaussianInit_L({4, 4}, 3, 0.0f, BorderReplicate, Type8u, 1, gs, ibuf.data()), StatusBadArgument);
  // The long form accepts a NaN sigma, while zero is refused above. The 32-bit Init below refuses
  // NaN, and also refuses the word 0xF2 that this call accepts.
  EXPECT_EQ(ovkiFilterGaussianInit_L({4, 4}, 3, NAN, BorderType(0xF2), Type8u, 1, gs, ibuf.data()), StatusOk);
  EXPECT_EQ(ovkiFilterGaussianInit_L({4, 4}, 3, 1.0f, BorderType(0x12), Type8u, 1, gs, ibuf.data()), StatusBadBorderType);
  EXPECT_EQ(ovkiFilterGaussianInit({4, 4}, 3, NAN, BorderReplicate, Type8u, 1, gb, ibuf.data()), StatusBadArgument);
  EXPECT_EQ(ovkiFilterGaussianInit({4, 4}, 3, 1.0f, BorderType(0xF2), Type8u, 1, gb, ibuf.data()), StatusBadBorderType);
  EXPECT_EQ(ovkiFilterGaussianInit({4, 4}, 3, 1.0f, BorderType(0xF3), Type8u, 3, gb, nullptr), StatusNullPointer);
}

}  // namespace
