// Table rows of four words, one row per lane, returned as four vectors (word
// k of every lane's row in out[k]). On 256- and 512-bit vectors each lane's
// row comes in 128-bit loads and the rows are transposed with in-block
// interleaves, which is much faster than four gathers on several x86 cores;
// other widths gather.
#ifndef OVK_VM_TRIG_SINCOS_ROWS_H
#define OVK_VM_TRIG_SINCOS_ROWS_H

#include <cstddef>
#include <cstdint>

#include <hwy/highway.h>

namespace ovk::vm::trig {

namespace hn = hwy::HWY_NAMESPACE;

// A 512-bit vector from four 128-bit pieces, b0 in the lowest block.
template <class D, class V128>
HWY_INLINE hn::Vec<D> blocks4(D d, V128 b0, V128 b1, V128 b2, V128 b3) {
  const hn::Half<D> dh;
  return hn::Combine(d, hn::Combine(dh, b3, b2), hn::Combine(dh, b1, b0));
}

// The rows of a table that several reads share: each lane's row start is
// taken from its offset once; read<k>() then returns words k .. k + 3 of
// every lane's row (word k + j of every row in out[j]), which must lie inside
// the table.
template <class DU>
class TableRows {
 public:
  using T = hn::TFromD<DU>;
  static constexpr std::size_t kLanes = HWY_MAX_BYTES / sizeof(T);

  TableRows() = default;
  template <class VU = hn::Vec<DU>>
  HWY_INLINE TableRows(DU du, const T* base, VU offset) {
    point(du, base, offset);
  }
  // Row starts from word offsets held in memory, one per lane.
  HWY_INLINE TableRows(DU du, const T* base, const std::uint32_t* at) {
    for (std::size_t i = 0; i < hn::Lanes(du); ++i) row_[i] = base + at[i];
  }
  // Row starts from new offsets.
  template <class VU = hn::Vec<DU>>
  HWY_INLINE void point(DU du, const T* base, VU offset) {
    alignas(HWY_MAX_BYTES) T at[kLanes];
    hn::Store(offset, du, at);
    for (std::size_t i = 0; i < hn::Lanes(du); ++i) row_[i] = base + at[i];
  }

  template <int kWord, class VU = hn::Vec<DU>>
  HWY_INLINE void read(DU du, VU out[4]) const {
    if constexpr (sizeof(VU) == 32 && sizeof(T) == 8) {
      // Halves of rows 0 and 2 (1 and 3) side by side, so that one in-block
      // interleave per word finishes the transpose.
      const hn::Half<DU> dh;
      const VU a = hn::Combine(du, hn::LoadU(dh, row_[2] + kWord), hn::LoadU(dh, row_[0] + kWord));
      const VU b = hn::Combine(du, hn::LoadU(dh, row_[3] + kWord), hn::LoadU(dh, row_[1] + kWord));
      const VU c = hn::Combine(du, hn::LoadU(dh, row_[2] + kWord + 2), hn::LoadU(dh, row_[0] + kWord + 2));
      const VU e = hn::Combine(du, hn::LoadU(dh, row_[3] + kWord + 2), hn::LoadU(dh, row_[1] + kWord + 2));
      out[0] = hn::InterleaveLower(du, a, b);
      out[1] = hn::InterleaveUpper(du, a, b);
      out[2] = hn::InterleaveLower(du, c, e);
      out[3] = hn::InterleaveUpper(du, c, e);
    } else if constexpr (sizeof(VU) == 32 && sizeof(T) == 4) {
      const hn::Full128<T> dq;
      const hn::Repartition<std::uint64_t, DU> d64;
      // Lanes 0-3 in the lower block, 4-7 in the upper; then a 4x4
      // transpose inside each block.
      VU a[4];
      for (int i = 0; i < 4; ++i) {
        a[i] = hn::Combine(du, hn::LoadU(dq, row_[i + 4] + kWord), hn::LoadU(dq, row_[i] + kWord));
      }
      const VU t0 = hn::InterleaveLower(a[0], a[1]), t1 = hn::InterleaveLower(a[2], a[3]);
      const VU t2 = hn::InterleaveUpper(du, a[0], a[1]), t3 = hn::InterleaveUpper(du, a[2], a[3]);
      out[0] = hn::BitCast(du, hn::InterleaveLower(hn::BitCast(d64, t0), hn::BitCast(d64, t1)));
      out[1] = hn::BitCast(du, hn::InterleaveUpper(d64, hn::BitCast(d64, t0), hn::BitCast(d64, t1)));
      out[2] = hn::BitCast(du, hn::InterleaveLower(hn::BitCast(d64, t2), hn::BitCast(d64, t3)));
      out[3] = hn::BitCast(du, hn::InterleaveUpper(d64, hn::BitCast(d64, t2), hn::BitCast(d64, t3)));
    } else if constexpr (sizeof(VU) == 64 && sizeof(T) == 8) {
      // Halves of rows 0, 2, 4, 6 (1, 3, 5, 7) in the four blocks, as above.
      const hn::Full128<T> dq;
      const auto piece = [&](int i, int k) { return hn::LoadU(dq, row_[i] + kWord + k); };
      const VU a = blocks4(du, piece(0, 0), piece(2, 0), piece(4, 0), piece(6, 0));
      const VU b = blocks4(du, piece(1, 0), piece(3, 0), piece(5, 0), piece(7, 0));
      const VU c = blocks4(du, piece(0, 2), piece(2, 2), piece(4, 2), piece(6, 2));
      const VU e = blocks4(du, piece(1, 2), piece(3, 2), piece(5, 2), piece(7, 2));
      out[0] = hn::InterleaveLower(du, a, b);
      out[1] = hn::InterleaveUpper(du, a, b);
      out[2] = hn::InterleaveLower(du, c, e);
      out[3] = hn::InterleaveUpper(du, c, e);
    } else if constexpr (sizeof(VU) == 64 && sizeof(T) == 4) {
      const hn::Full128<T> dq;
      const hn::Repartition<std::uint64_t, DU> d64;
      // Lanes 4 b .. 4 b + 3 in block b; then a 4x4 transpose inside each
      // block.
      VU a[4];
      for (int i = 0; i < 4; ++i) {
        a[i] = blocks4(du, hn::LoadU(dq, row_[i] + kWord), hn::LoadU(dq, row_[i + 4] + kWord),
                       hn::LoadU(dq, row_[i + 8] + kWord), hn::LoadU(dq, row_[i + 12] + kWord));
      }
      const VU t0 = hn::InterleaveLower(du, a[0], a[1]), t1 = hn::InterleaveLower(du, a[2], a[3]);
      const VU t2 = hn::InterleaveUpper(du, a[0], a[1]), t3 = hn::InterleaveUpper(du, a[2], a[3]);
      out[0] = hn::BitCast(du, hn::InterleaveLower(d64, hn::BitCast(d64, t0), hn::BitCast(d64, t1)));
      out[1] = hn::BitCast(du, hn::InterleaveUpper(d64, hn::BitCast(d64, t0), hn::BitCast(d64, t1)));
      out[2] = hn::BitCast(du, hn::InterleaveLower(d64, hn::BitCast(d64, t2), hn::BitCast(d64, t3)));
      out[3] = hn::BitCast(du, hn::InterleaveUpper(d64, hn::BitCast(d64, t2), hn::BitCast(d64, t3)));
    } else {
      alignas(HWY_MAX_BYTES) T w[4][kLanes];
      for (std::size_t i = 0; i < hn::Lanes(du); ++i) {
        for (int k = 0; k < 4; ++k) w[k][i] = row_[i][kWord + k];
      }
      for (int k = 0; k < 4; ++k) out[k] = hn::Load(du, w[k]);
    }
  }

 private:
  const T* row_[kLanes];
};

// `offset` holds each lane's row start as a word index into `base`; the four
// words from there must lie inside the table.
template <class DU, class VU = hn::Vec<DU>>
HWY_INLINE void loadRows4(DU du, const hn::TFromD<DU>* base, VU offset, VU out[4]) {
  if constexpr (sizeof(VU) == 32 || sizeof(VU) == 64) {
    TableRows<DU>(du, base, offset).template read<0>(du, out);
  } else {
    const hn::RebindToSigned<DU> di;
    for (int k = 0; k < 4; ++k) out[k] = hn::GatherIndex(du, base + k, hn::BitCast(di, offset));
  }
}

}  // namespace ovk::vm::trig

#endif  // OVK_VM_TRIG_SINCOS_ROWS_H
