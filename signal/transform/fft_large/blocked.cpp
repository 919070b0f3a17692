// Blocked large FFT drivers: bit reversal of the whole array by 64 x 64
// blocks, then the row and column (four-step) decomposition in decimation in
// time. Each level views its data as B = 2^b rows of R = 2^r points,
// transforms every row (leaf kernels, or one more level), and finishes with a
// column pass over tiles of 64 columns gathered into the work buffer, whose
// radix-8/4 stages carry the inter-row twiddles. Scaling is applied once, to
// every leaf row right after its transform.
#include "ovks.h"
#include "signal/transform/fft_large/blocked.h"

namespace ovk {
namespace {

constexpr int64_t p2(int k) { return int64_t(1) << k; }
constexpr int kTileOrder = 6;  // 64 columns per tile, 64 x 64 bit-reversal blocks

// A point of the movers: 8 bytes (a complex point, or two floats).
using Point = uint64_t;

// In-place bit reversal of n elements of E (complex points or floats): blocks
// of 64 rows x 64 elements, n/64 elements apart, exchanged in pairs through
// two buffers of the work area.
template <class E>
void bitRevLarge(E* data, int64_t n, const int32_t* tables, uint8_t* work) {
  if (n < 4096) return;
  const int64_t count = n / 4096, strideE = n / 64;
  const int32_t* swap = tables + count;
  constexpr int kCols = 64 * sizeof(E) / sizeof(Point);  // mover points per row
  const int64_t stride = strideE * sizeof(E) / sizeof(Point);
  E* buf1 = reinterpret_cast<E*>(work);
  E* buf2 = buf1 + 4096;
  auto rev = [swap](E* b) {
    if constexpr (sizeof(E) == 8) owns_cBitRev1_Blk(b, 4096, swap);
    else owns_sBitRev1_Blk(reinterpret_cast<float*>(b), 4096, swap);
  };
  for (int64_t j = 0; j < count; ++j) {
    const int64_t e = tables[j];
    if (64 * j < e) {
      owns_cFft_BlkMerge_32fc(data + 64 * j, buf1, stride, 64, kCols);
      rev(buf1);
      owns_cFft_BlkMerge_32fc(data + e, buf2, stride, 64, kCols);
      rev(buf2);
      owns_cFft_BlkSplit_32fc(data + e, buf1, stride, 64, kCols, 0);
      owns_cFft_BlkSplit_32fc(data + 64 * j, buf2, stride, 64, kCols, 0);
    } else if (64 * j == e) {
      owns_cFft_BlkMerge_32fc(data + e, buf1, stride, 64, kCols);
      rev(buf1);
      owns_cFft_BlkSplit_32fc(data + e, buf1, stride, 64, kCols, 0);
    }
  }
}

void rbBitRev1_Large(float* data, int64_t n, const int32_t* tables, uint8_t* work) {
  bitRevLarge(reinterpret_cast<uint32_t*>(data), n, tables, work);
}

// Out-of-place bit reversal: block j gathered from the element tables[j] of
// src, reversed in the work buffer and stored at element 64 j of dst.
template <class E>
void bitRevOut(const E* src, E* dst, int64_t n, const int32_t* tables, uint8_t* work) {
  const int64_t count = n / 4096, strideE = n / 64;
  const int32_t* swap = tables + count;
  constexpr int kCols = 64 * sizeof(E) / sizeof(Point);
  const int64_t stride = strideE * sizeof(E) / sizeof(Point);
  E* buf = reinterpret_cast<E*>(work);
  for (int64_t j = 0; j < count; ++j) {
    owns_cFft_BlkMerge_32fc(src + tables[j], buf, stride, 64, kCols);
    if constexpr (sizeof(E) == 8) owns_cBitRev1_Blk(buf, 4096, swap);
    else owns_sBitRev1_Blk(reinterpret_cast<float*>(buf), 4096, swap);
    owns_cFft_BlkSplit_32fc(dst + 64 * j, buf, stride, 64, kCols, 0);
  }
}

// The same for points by block transposes. Out of place straight from src to
// dst, in 8 sweeps over src, each reading 8 of its 64 rows from end to end
// (the block at element 64 q goes to element tables[q]: the table is its own
// inverse); in place block by block, the lower block of a pair through the
// work buffer.
void bitRevPoints(const Point* src, Point* dst, int64_t n, const int32_t* tables,
                  uint8_t* work) {
  const int64_t count = n / 4096, stride = n / 64;
  if (src != dst) {
    for (int m = 0; m < 8; ++m)
      for (int64_t q = 0; q < count; ++q)
        owns_cBitRevRows64_32fc(src + 64 * q, stride, dst + tables[q], stride, m);
    return;
  }
  Point* buf = reinterpret_cast<Point*>(work);
  for (int64_t j = 0; j < count; ++j) {
    const int64_t e = tables[j];
    if (64 * j < e) {
      owns_cBitRevBlock64_32fc(dst + 64 * j, stride, buf, 64);
      owns_cBitRevBlock64_32fc(dst + e, stride, dst + 64 * j, stride);
      owns_cFft_RowCopy_32fc(buf, 64, dst + e, stride, 64, 64);
    } else if (64 * j == e) {
      owns_cBitRevBlock64_32fc(dst + e, stride, buf, 64);
      owns_cFft_RowCopy_32fc(buf, 64, dst + e, stride, 64, 64);
    }
  }
}

}  // namespace

void owns_cBitRev_Large(const Complex32f* src, Complex32f* dst, int64_t n,
                        const int32_t* tables, uint8_t* work, bool viaBuffer) {
  const auto* s = reinterpret_cast<const Point*>(src);
  auto* d = reinterpret_cast<Point*>(dst);
  if (!viaBuffer) return bitRevPoints(s, d, n, tables, work);
  if (s == d) bitRevLarge(d, n, tables, work);
  else bitRevOut(s, d, n, tables, work);
}

namespace {

bool scaledFor(const EngineFftSpec* spec, bool inv) {
  return (inv ? spec->invScaled : spec->fwdScaled) != 0;
}

// Column stages in place on a B x 64 tile; returns the advanced twiddles.
template <bool kInv>
const float* columnStages(float* tile, int b, const float* tw) {
  int64_t L = p2(kTileOrder), G = p2(b);
  for (int s = 0; s < b;) {
    const int left = b - s;
    if (left == 2 || left == 4 || left == 6) {
      G /= 4;
      (kInv ? owns_cFftInv_Fact4_32fc : owns_cFftFwd_Fact4_32fc)(
          tile, static_cast<int>(L), static_cast<int>(G), tw);
      tw += 2 * (G == 1 ? L : 3 * L);
      L *= 4;
      s += 2;
    } else {
      G /= 8;
      (kInv ? owns_cFftInv_Fact8_32fc : owns_cFftFwd_Fact8_32fc)(
          tile, static_cast<int>(L), static_cast<int>(G), tw);
      tw += 2 * 7 * L;
      L *= 8;
      s += 3;
    }
  }
  return tw;
}

// One level of the interleaved transform on bit-reversed data, in place;
// depth 0 leaves interleaved points, deeper levels the 8-split layout.
template <bool kInv>
void cFftBlkStep(const EngineFftSpec* spec, float* data, int o, int depth, uint8_t* work) {
  const int b = tbl_blk_order[o - 9], r = o - b;
  const int64_t B = p2(b), R = p2(r), K = p2(tbl_buf_order[o - 9] - b);
  const auto* leaf = static_cast<const float*>(spec->twiddle);
  for (int64_t i = 0; i < B; ++i) {
    float* row = data + 2 * i * R;
    if (r <= 18) {
      (kInv ? owns_cRadix4Inv_32fc : owns_cRadix4Fwd_32fc)(row, static_cast<int>(R), leaf, work);
      if (scaledFor(spec, kInv)) ovksMulC_32f_I(spec->scale.f, row, static_cast<int>(2 * R));
    } else {
      cFftBlkStep<kInv>(spec, row, r, depth + 1, work);
    }
  }
  const auto* tw = static_cast<const float*>(spec->large[depth]);
  float* tile = reinterpret_cast<float*>(work);
  for (int64_t c0 = 0; c0 < R; c0 += K) {
    owns_cFft_BlkMerge_32fc(data + 2 * c0, tile, R, static_cast<int>(B), static_cast<int>(K));
    tw = columnStages<kInv>(tile, b, tw);
    owns_cFft_BlkSplit_32fc(data + 2 * c0, tile, R, static_cast<int>(B), static_cast<int>(K),
                            depth == 0);
  }
}

// The same on split arrays (natural split rows; 8-split only in the tile).
template <bool kInv>
void crFftBlkStep(const EngineFftSpec* spec, float* re, float* im, int o, int depth,
                  uint8_t* work) {
  const int b = tbl_blk_order[o - 9], r = o - b;
  const int64_t B = p2(b), R = p2(r), K = p2(tbl_buf_order[o - 9] - b);
  const auto* leaf = static_cast<const float*>(spec->twiddle);
  for (int64_t i = 0; i < B; ++i) {
    float* rr = re + i * R;
    float* ri = im + i * R;
    if (r <= 18) {
      (kInv ? owns_crRadix4Inv_32f : owns_crRadix4Fwd_32f)(rr, ri, static_cast<int>(R), leaf,
                                                           work);
      if (scaledFor(spec, kInv)) {
        ovksMulC_32f_I(spec->scale.f, rr, static_cast<int>(R));
        ovksMulC_32f_I(spec->scale.f, ri, static_cast<int>(R));
      }
    } else {
      crFftBlkStep<kInv>(spec, rr, ri, r, depth + 1, work);
    }
  }
  const auto* tw = static_cast<const float*>(spec->large[depth]);
  float* tile = reinterpret_cast<float*>(work);
  for (int64_t c0 = 0; c0 < R; c0 += K) {
    owns_crFft_BlkMerge_32f(re + c0, im + c0, tile, R, static_cast<int>(B), static_cast<int>(K));
    tw = columnStages<kInv>(tile, b, tw);
    owns_crFft_BlkSplit_32f(re + c0, im + c0, tile, R, static_cast<int>(B), static_cast<int>(K));
  }
}

template <bool kInv>
void cFftLarge(const EngineFftSpec* spec, const Complex32f* src, Complex32f* dst, int order,
               uint8_t* work) {
  const int64_t N = p2(order);
  const int32_t* tables = spec->bitRev;
  if (src == dst || order < 23) {
    owns_cBitRev_Large(src, dst, N, tables, work, false);
  } else {
    // Large arrays: a straight copy in 64 MiB pieces, then the in-place scheme.
    constexpr int kPiece = 67108864;
    const auto* s = reinterpret_cast<const uint8_t*>(src);
    auto* d = reinterpret_cast<uint8_t*>(dst);
    for (int64_t k = 0; k < N / p2(23); ++k) ovksCopy_8u(s + k * kPiece, d + k * kPiece, kPiece);
    owns_cBitRev_Large(dst, dst, N, tables, work, false);
  }
  cFftBlkStep<kInv>(spec, reinterpret_cast<float*>(dst), order, 0, work);
}

template <bool kInv>
void crFftLarge(const EngineFftSpec* spec, const float* srcRe, const float* srcIm, float* dstRe,
                float* dstIm, int order, uint8_t* work) {
  const int64_t N = p2(order);
  const int32_t* tables = spec->bitRev;
  auto one = [&](const float* s, float* d) {
    if (s == d) rbBitRev1_Large(d, N, tables, work);
    else
      bitRevOut(reinterpret_cast<const uint32_t*>(s), reinterpret_cast<uint32_t*>(d), N, tables,
                work);
  };
  one(srcRe, dstRe);
  one(srcIm, dstIm);
  crFftBlkStep<kInv>(spec, dstRe, dstIm, order, 0, work);
}

}  // namespace

void owns_cFftFwd_Large_32fc(const EngineFftSpec* spec, const Complex32f* src, Complex32f* dst,
                             int order, uint8_t* work) {
  cFftLarge<false>(spec, src, dst, order, work);
}
void owns_cFftInv_Large_32fc(const EngineFftSpec* spec, const Complex32f* src, Complex32f* dst,
                             int order, uint8_t* work) {
  cFftLarge<true>(spec, src, dst, order, work);
}
void owns_crFftFwd_Large_32f(const EngineFftSpec* spec, const float* srcRe, const float* srcIm,
                             float* dstRe, float* dstIm, int order, uint8_t* work) {
  crFftLarge<false>(spec, srcRe, srcIm, dstRe, dstIm, order, work);
}
void owns_crFftInv_Large_32f(const EngineFftSpec* spec, const float* srcRe, const float* srcIm,
                             float* dstRe, float* dstIm, int order, uint8_t* work) {
  crFftLarge<true>(spec, srcRe, srcIm, dstRe, dstIm, order, work);
}

}  // namespace ovk
