// Square one-channel float kernels of 3, 5, 7, 9 and 11 taps a side.
//
// Each output keeps the one-channel order of the general filter: one fused
// multiply-add per tap, kernel rows top to bottom and each row left to
// right; the 3 x 3 and 5 x 5 sums start with the plain product of tap 0, the
// larger sums with a fused multiply-add onto +0. Only the schedule
// differs from the row kernel: six output rows per pass share every source
// vector they load (a source row meets the kernel rows of up to six outputs
// in one visit), two vectors of outputs per row give twelve independent
// chains, and the taps sit broadcast in a table of slots, each loaded once
// for the two vectors it multiplies. The columns whose footprints lie in
// memory read the caller's rows in place (a row beyond the region resolves
// through the border rule to a row of the caller's image or to a row of the
// constant); the few edge columns on each side read small bordered copies.
#ifndef OVK_IMAGE_FILTER_SQUARE_H
#define OVK_IMAGE_FILTER_SQUARE_H

#include <cstddef>
#include <cstdint>
#include <utility>

#include <hwy/highway.h>

#include "image/arith/region.h"
#include "image/filter/engine.h"

namespace ovk::image::filter {

namespace hn = hwy::HWY_NAMESPACE;

template <class F, int... I>
HWY_INLINE void unrollSeq(std::integer_sequence<int, I...>, F&& f) {
  (f(std::integral_constant<int, I>{}), ...);
}
// Calls f(integral_constant<int, i>) for i = 0 .. N - 1.
template <int N, class F>
HWY_INLINE void unroll(F&& f) {
  unrollSeq(std::make_integer_sequence<int, N>{}, f);
}

// R output rows, U vectors each, from the K + R - 1 source rows src (each at
// footprint column 0 of output 0) at element x. slots holds tap t of the
// caller's order broadcast over one vector at slots + t * lanes.
template <int K, int R, int U, class D>
HWY_INLINE void squareBlock(D d, const float* const* src, const float* slots, std::ptrdiff_t x, float* const* dst) {
  using V = hn::Vec<D>;
  constexpr bool kProduct = K <= 5;
  const std::ptrdiff_t N = static_cast<std::ptrdiff_t>(hn::Lanes(d));
  V acc[R][U];
  unroll<K + R - 1>([&](auto sI) HWY_ATTR __attribute__((always_inline)) {
    constexpr int s = decltype(sI)::value;
    const float* row = src[s] + x;
    // Every source row reads the slots afresh: the compiler would otherwise
    // keep the slots shared by several source rows in registers and spill
    // the sums.
    const float* sl = slots;
    asm volatile("" : "+r"(sl));
    unroll<K>([&](auto cI) HWY_ATTR __attribute__((always_inline)) {
      constexpr int c = decltype(cI)::value;
      V v[U];
      unroll<U>([&](auto u) HWY_ATTR __attribute__((always_inline)) { v[u] = hn::LoadU(d, row + c + u * N); });
      // Output o meets this source row as its kernel row s - o.
      unroll<R>([&](auto oI) HWY_ATTR __attribute__((always_inline)) {
        constexpr int o = decltype(oI)::value, r = s - o;
        if constexpr (r >= 0 && r < K) {
          // In a register for the U products (a memory operand each would
          // load it U times).
          V t = hn::Load(d, sl + (r * K + c) * N);
          asm("" : "+v"(t.raw));
          unroll<U>([&](auto u) HWY_ATTR __attribute__((always_inline)) {
            if constexpr (r == 0 && c == 0)
              acc[o][u] = kProduct ? hn::Mul(t, v[u]) : hn::MulAdd(t, v[u], hn::Zero(d));
            else
              acc[o][u] = hn::MulAdd(t, v[u], acc[o][u]);
          });
        }
      });
    });
  });
  unroll<R>([&](auto o) HWY_ATTR __attribute__((always_inline)) {
    unroll<U>([&](auto u) HWY_ATTR __attribute__((always_inline)) { hn::StoreU(acc[o][u], d, dst[o] + x + u * N); });
  });
}

// Outputs [0, M) of R rows, M at least one vector: blocks of two vectors,
// then one, then one vector ending at M (its outputs before the last block
// computed again to the same bits).
template <int K, int R>
void squareRows(const float* const* src, const float* slots, std::ptrdiff_t M, float* const* dst) {
  const hn::ScalableTag<float> d;
  const std::ptrdiff_t N = static_cast<std::ptrdiff_t>(hn::Lanes(d));
  std::ptrdiff_t x = 0;
  for (; x + 2 * N <= M; x += 2 * N) {
    // Every source row is asked for half a kilobyte ahead, the pass's
    // newest rows (from beyond the caches) a kilobyte ahead.
    for (int s = 0; s < K - 1; ++s) __builtin_prefetch(src[s] + x + 128);
    for (int s = K - 1; s < K + R - 1; ++s) __builtin_prefetch(src[s] + x + 256);
    squareBlock<K, R, 2>(d, src, slots, x, dst);
  }
  for (; x + N <= M; x += N) squareBlock<K, R, 1>(d, src, slots, x, dst);
  if (x < M) squareBlock<K, R, 1>(d, src, slots, M - N, dst);
}

// Output rows of a pass: six rows of two vectors are twelve sums, which
// with two source vectors and a tap fill the sixteen registers of a 256-bit
// build.
constexpr int kSquareRows = 6;

// Lanes of a tap slot.
inline int squareLanes() { return static_cast<int>(hn::Lanes(hn::ScalableTag<float>())); }

// Capacity of a slot table: K * K slots of the widest vector.
constexpr int kSquareSlots = 11 * 11 * 16;

// The slot table of the taps read backwards from last (the caller's order).
inline void squareSlots(int K, const float* last, float* slots) {
  const int N = squareLanes();
  for (int t = 0; t < K * K; ++t)
    for (int l = 0; l < N; ++l) slots[t * N + l] = last[-t];
}

// Output columns [0, M) of H rows: rowOf(i) gives source row i (i = -ay ..
// H - 1 + ay) at footprint column 0 of output 0; dst is output 0 of row 0.
template <int K, class RowOf>
void squarePasses(RowOf&& rowOf, float* dst, std::int64_t dstStep, int H, std::ptrdiff_t M, const float* slots) {
  constexpr int ay = (K - 1) / 2;
  const float* src[K + kSquareRows - 1];
  float* out[kSquareRows];
  auto pass = [&](auto rI, int y) {
    constexpr int R = decltype(rI)::value;
    for (int s = 0; s < K + R - 1; ++s) src[s] = rowOf(std::int64_t{y} - ay + s);
    for (int o = 0; o < R; ++o) out[o] = window::rowPtr(dst, dstStep, std::int64_t{y} + o);
    squareRows<K, R>(src, slots, M, out);
  };
  int y = 0;
  for (; y + kSquareRows <= H; y += kSquareRows) pass(std::integral_constant<int, kSquareRows>{}, y);
  // The last rows one at a time: each output's taps keep their order
  // whatever the pass height, and fewer pass heights keep the code small.
  for (; y < H; ++y) pass(std::integral_constant<int, 1>{}, y);
}

// A region to filter with a square kernel (K = kw = kh).
struct SquareFrame {
  const float* src;
  std::int64_t srcStep;
  float* dst;
  std::int64_t dstStep;
  int W, H, K;
  int kind;           // border rule of the sides not in memory
  unsigned inMem;     // BorderInMem* flags
  float value;        // the constant of the constant rule
  const float* last;  // the last of the reversed taps
};

// The columns whose footprints lie in memory straight from the caller's
// rows, the edge columns from bordered strips of one vector of outputs, a
// band of rows at a time. Returns false, having written nothing, when the
// middle is under one vector or the work memory is too small.
template <int K>
bool squareFilterK(const SquareFrame& f, void* work, std::size_t workBytes) {
  const int N = squareLanes();
  constexpr int ax = (K - 1) / 2, ay = ax, R = K - 1 - ax;
  const int W = f.W, H = f.H;
  const bool memTop = f.inMem & BorderInMemTop, memBottom = f.inMem & BorderInMemBottom;
  const bool memLeft = f.inMem & BorderInMemLeft, memRight = f.inMem & BorderInMemRight;
  const int xa = memLeft ? 0 : ax, xb = memRight ? W : W - R;
  const std::ptrdiff_t M = xb - xa;
  if (M < N) return false;
  // Work memory: a constant row for the middle, or the strip rows and their
  // outputs for the edges (used one after the other).
  const std::size_t P = static_cast<std::size_t>(N + K - 1);
  auto stripBytes = [&](int rows) { return ((rows + K - 1) * P + static_cast<std::size_t>(rows) * N) * sizeof(float); };
  const std::size_t constBytes = static_cast<std::size_t>(M + K - 1) * sizeof(float);
  if (workBytes < 64 || (constBytes > workBytes - 64) || (xa + (W - xb) > 0 && stripBytes(1) > workBytes - 64))
    return false;
  float* mem = reinterpret_cast<float*>(window::alignUp(reinterpret_cast<std::uintptr_t>(work), 64));
  const std::size_t avail = workBytes - 64;
  alignas(64) float slots[kSquareSlots];
  squareSlots(K, f.last, slots);

  // Source row i at column 0, or null for a row of the constant.
  auto sourceRow = [&](std::int64_t i) -> const float* {
    if ((i < 0 && !memTop) || (i >= H && !memBottom)) {
      if (f.kind == window::kConst) return nullptr;
      i = window::mapIndex(f.kind, i, H);
    }
    return window::rowPtr(f.src, f.srcStep, i);
  };
  if (f.kind == window::kConst)
    for (std::ptrdiff_t i = 0; i < M + K - 1; ++i) mem[i] = f.value;
  squarePasses<K>(
      [&](std::int64_t i) -> const float* {
        const float* row = sourceRow(i);
        return row == nullptr ? mem : row + (xa - ax);
      },
      f.dst + xa, f.dstStep, H, M, slots);

  // Edge columns: outputs [x0, x0 + N) computed from bordered strips, the
  // outputs [keep0, keep1) written.
  auto strip = [&](std::int64_t x0, int keep0, int keep1) {
    int rows = H < 256 ? H : 256;
    while (rows > 1 && stripBytes(rows) > avail) --rows;
    float* srows = mem;
    float* outs = mem + (rows + K - 1) * P;
    for (int y0 = 0; y0 < H; y0 += rows) {
      const int h = H - y0 < rows ? H - y0 : rows;
      for (int i = 0; i < h + K - 1; ++i) {
        const float* s = sourceRow(std::int64_t{y0} - ay + i);
        float* o = srows + i * P;
        for (std::size_t j = 0; j < P; ++j) {
          std::int64_t col = x0 - ax + static_cast<std::int64_t>(j);
          if (s == nullptr || (f.kind == window::kConst && ((col < 0 && !memLeft) || (col >= W && !memRight)))) {
            o[j] = f.value;
            continue;
          }
          if ((col < 0 && !memLeft) || (col >= W && !memRight)) col = window::mapIndex(f.kind, col, W);
          o[j] = region::ld(s, col);
        }
      }
      squarePasses<K>([&](std::int64_t i) -> const float* { return srows + (i + ay) * P; }, outs,
                      static_cast<std::int64_t>(N * sizeof(float)), h, N, slots);
      for (int y = 0; y < h; ++y) {
        float* d = window::rowPtr(f.dst, f.dstStep, std::int64_t{y0} + y);
        for (int x = keep0; x < keep1; ++x) region::st(d, x0 + x, outs[y * N + x]);
      }
    }
  };
  if (xa > 0) strip(0, 0, xa);
  if (xb < W) strip(W - N, N - (W - xb), N);
  return true;
}

// Instantiated one side a unit (square3.cpp ...), so the kernels compile in
// parallel.
extern template bool squareFilterK<3>(const SquareFrame&, void*, std::size_t);
extern template bool squareFilterK<5>(const SquareFrame&, void*, std::size_t);
extern template bool squareFilterK<7>(const SquareFrame&, void*, std::size_t);
extern template bool squareFilterK<9>(const SquareFrame&, void*, std::size_t);
extern template bool squareFilterK<11>(const SquareFrame&, void*, std::size_t);

inline bool squareFilter(const SquareFrame& f, void* work, std::size_t workBytes) {
  switch (f.K) {
    case 3: return squareFilterK<3>(f, work, workBytes);
    case 5: return squareFilterK<5>(f, work, workBytes);
    case 7: return squareFilterK<7>(f, work, workBytes);
    case 9: return squareFilterK<9>(f, work, workBytes);
    case 11: return squareFilterK<11>(f, work, workBytes);
    default: return false;
  }
}

}  // namespace ovk::image::filter

#endif  // OVK_IMAGE_FILTER_SQUARE_H
