// Large-FFT sizing and tables. Every twiddle is looked up in the quarter-wave
// sine table of the record (s[m] = sin(2*pi*m / 2^baseOrder), m <= Q), so no
// new sine or cosine is evaluated here; the step tables are laid out in the
// exact order the column pass reads them (tile by tile, stage by stage).
#include <algorithm>

#include "signal/transform/core/cores.h"
#include "signal/transform/engine/bitrev.h"
#include "signal/transform/fft_large/blocked.h"

namespace ovk {
namespace {

constexpr int blkOrder(int o) { return tbl_blk_order[o - 9]; }
constexpr int bufOrder(int o) { return tbl_buf_order[o - 9]; }
constexpr int64_t p2(int k) { return int64_t(1) << k; }

uint8_t* align64(void* p) {
  return reinterpret_cast<uint8_t*>((reinterpret_cast<uintptr_t>(p) + 63) & ~uintptr_t(63));
}

// exp(-2*pi*i*t / 2^logM) as (cos, -sin) from the quarter wave; the sign of a
// negated entry is a flip of its sign bit.
struct Twiddle {
  const float* s;
  int baseOrder;
  void at(int64_t t, int logM, float* c, float* ms) const {
    const int64_t Q = p2(baseOrder) / 4;
    const int64_t u = (t << (baseOrder - logM)) & (4 * Q - 1);
    float cv, sv;
    if (u <= Q) {
      cv = s[Q - u], sv = s[u];
    } else if (u <= 2 * Q) {
      cv = -s[u - Q], sv = s[2 * Q - u];
    } else if (u <= 3 * Q) {
      cv = -s[3 * Q - u], sv = -s[u - 2 * Q];
    } else {
      cv = s[u - 3 * Q], sv = -s[4 * Q - u];
    }
    *c = cv;
    *ms = -sv;
  }
  // One 64-byte group: twiddles of q * j for the 8 columns j = j0 .. j0 + 7.
  float* group(float* dst, int64_t q, int64_t j0, int64_t jStep, int logM) const {
    for (int m = 0; m < 8; ++m) at(q * (j0 + m * jStep), logM, dst + m, dst + 8 + m);
    return dst + 16;
  }
};

// Step table of a level of order o: per tile, per stage, per group of 8 columns.
void buildStep(int o, const Twiddle& tw, float* dst) {
  const int b = blkOrder(o), r = o - b;
  const int64_t R = p2(r), K = p2(bufOrder(o) - b);
  for (int64_t c0 = 0; c0 < R; c0 += K) {
    int64_t O = 1;
    for (int i = r; i < o;) {
      const bool radix4 = o - i == 2 || o - i == 4 || o - i == 6;
      const int lp = radix4 ? 2 : 3;
      const int logM = i + lp;
      const int64_t p = p2(lp);
      if (radix4 && i + 2 == o) {
        for (int64_t W = 0; W < O / 2; ++W)
          for (int64_t g = 0; g < K / 8; ++g) {
            const int64_t j0 = c0 + 8 * g + W * R;
            dst = tw.group(dst, 1, j0, 1, logM);
            dst = tw.group(dst, 2, j0, 1, logM);
          }
      } else {
        for (int64_t W = 0; W < O; ++W)
          for (int64_t g = 0; g < K / 8; ++g)
            for (int64_t q = 1; q < p; ++q) dst = tw.group(dst, q, c0 + 8 * g + W * R, 1, logM);
      }
      O *= p;
      i += lp;
    }
  }
}

}  // namespace

// Leaf twiddle table of a row of 2^order points: the 96-byte block of the
// 16-point stage, then every later stage in the order the leaf kernels run it.
float* owns_initTabTwd_L1_32f(int order, const float* base, int baseOrder, float* dst) {
  const Twiddle tw{base, baseOrder};
  float* p = dst;
  for (int q = 1; q <= 3; ++q)
    for (int j = 0; j < 4; ++j) tw.at(q * j, 4, p + 8 * (q - 1) + j, p + 8 * (q - 1) + 4 + j);
  p += 24;
  const int64_t n = p2(order);
  auto stage = [&](int64_t S, int lp) {
    for (int64_t g = 0; g < S / 8; ++g)
      for (int64_t q = 1; q < p2(lp); ++q) {
        int logM = lp;
        for (int64_t s = S; s > 1; s >>= 1) ++logM;
        p = tw.group(p, q, 8 * g, 1, logM);
      }
  };
  int64_t S = 16;
  if (order & 1) {
    stage(16, 3);
    S = 128;
  }
  for (; S <= n / 4; S *= 4) stage(S, 2);
  return reinterpret_cast<float*>(align64(reinterpret_cast<uint8_t*>(dst) + 8 * n));
}

void getSizeTwd_Step(int o, int64_t* specBytes, int64_t* initBytes, int64_t* workBytes) {
  const int r = o - blkOrder(o);
  if (r <= 18) {
    *specBytes = 8 * p2(r) + 64;
    *initBytes = 0;
    *workBytes = 8 * p2(r);
  } else {
    getSizeTwd_Step(r, specBytes, initBytes, workBytes);
  }
  *specBytes += 4 * p2(o);
  *workBytes = std::max<int64_t>(*workBytes, 8 * p2(bufOrder(o)));
}

void owns_getSizesTwd_Large_32f(int order, int* specBytes, int* initBytes, int* workBytes) {
  int64_t s, i, w;
  getSizeTwd_Step(order, &s, &i, &w);
  s += 4 * p2(order - 12) + 4160;
  w = std::max<int64_t>(w, 65536);
  *specBytes = static_cast<int>(s);
  *initBytes = static_cast<int>(i);
  *workBytes = static_cast<int>(w);
}

uint8_t* initTabTwd_Step(EngineFftSpec* spec, int o, const float* base, int baseOrder,
                         int depth, uint8_t* dest) {
  const int r = o - blkOrder(o);
  uint8_t* u;
  if (r <= 18) {
    spec->twiddle = dest;
    u = reinterpret_cast<uint8_t*>(
        owns_initTabTwd_L1_32f(r, base, baseOrder, reinterpret_cast<float*>(dest)));
    spec->workBytes = static_cast<int32_t>(8 * p2(r));
  } else {
    u = initTabTwd_Step(spec, r, base, baseOrder, depth + 1, dest);
  }
  spec->large[depth] = u;
  buildStep(o, Twiddle{base, baseOrder}, reinterpret_cast<float*>(u));
  spec->workBytes = static_cast<int32_t>(std::max<int64_t>(spec->workBytes, 8 * p2(bufOrder(o))));
  return u + 4 * p2(o);
}

uint8_t* owns_initTabTwd_Large_32f(EngineFftSpec* spec, int order, const float* base,
                                   int baseOrder, uint8_t* area) {
  spec->bitRev = reinterpret_cast<const int32_t*>(area);
  int32_t* end = owns_initTabBitRevLarge(order, 6, reinterpret_cast<int32_t*>(area));
  uint8_t* ret = initTabTwd_Step(spec, order, base, baseOrder, 0, align64(end));
  spec->workBytes = std::max<int32_t>(spec->workBytes, 65536);
  return ret;
}

}  // namespace ovk
