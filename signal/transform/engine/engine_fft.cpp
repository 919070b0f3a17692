// Engine FFT: size queries, Init and the transform drivers.
#include "signal/transform/engine/engine_fft.h"

#include <cmath>
#include <cstring>

#include "signal/frame/element_at.h"
#include "signal/transform/core/fixed_table.h"
#include "signal/transform/engine/bitrev.h"
#include "signal/transform/engine/real_layout.h"
#include "signal/transform/engine/scale.h"
#include "signal/transform/fft_large/large.h"
#include "signal/transform/fft_small/small.h"

namespace ovk::engine {
namespace {

// Plans and runs power-of-two FFTs on interleaved complex, split complex and real data in single
// and double precision. A size query reports how much memory the caller must supply, Init lays a
// header and its tables into one such block, and the drivers then read that spec without changing
// it and use a separate work buffer. Each driver checks the spec and pointers, then picks by order
// between small table-driven kernels, an in-cache core and the large FFT. Real transforms of
// length N run a complex one of length N/2 and recombine its bins. The order limits and byte
// counts in the size query, Init and the drivers have to agree, since each relies on the choices
// of the others.
constexpr int64_t a64(int64_t x) { return (x + 63) & ~int64_t(63); }
constexpr int64_t r128(int64_t x) { return (x + 127) & ~int64_t(127); }
template <class P>
P* next64(const void* p) {
  // An address already on a boundary is returned unchanged; otherwise up to 63 bytes are skipped,
  // which is why buffer sizes carry 64 extra bytes.
  return reinterpret_cast<P*>((reinterpret_cast<uintptr_t>(p) + 63) & ~uintptr_t(63));
}

// flag is one of 1, 2, 4, 8 (bit flag of the mask 0x116 for flag <= 8).
constexpr bool validFlag(int flag) {
  // The range test comes first because shifting by a negative or too large count is undefined.
  // Flag 3, for example, gives 0x116 >> 3 = 0x22, whose low bit is clear, so it is refused; 0
  // fails the same way.
  return flag >= 0 && flag <= 8 && ((0x116u >> flag) & 1u) != 0;
}

template <class T>
T scaleOf(const EngineFftSpec* s) {
  // Reads the union member that Init wrote for this precision; the other member would reinterpret
  // the bits.
  if constexpr (sizeof(T) == 4) return s->scale.f;
  else return s->scale.d;
}

// Complex sizes of order m: tables (twiddles + bit reversal), init, work.
template <class T>
void complexSizes(int m, int64_t& spec, int64_t& init, int64_t& work) {
  // The results exclude the alignment slack and the quarter-wave base table, which fftGetSize
  // adds.
  const int64_t M = int64_t(1) << m;
  if (m >= FftRanges<T>::kLargeMin) {
    int s, i, w;
    owns_getSizesTwd_Large<T>(m, &s, &i, &w);
    spec = s;
    init = i;
    work = w;
    return;
  }
  // Twiddles and bit reversal are rounded up separately because each table starts on its own
  // 64-byte boundary. In single precision with m = 10 this is a64(8200) + a64(1028) = 8256 + 1088
  // = 9344 bytes.
  spec = a64(2 * sizeof(T) * (M + 1)) + a64(M + 4);
  init = 0;
  work = a64(2 * sizeof(T) * M);
}

// Bytes of the quarter-wave base table of the order in the init buffer.
template <class T>
int64_t baseBytes(int order) {
  // For order 11 in single precision: 513 values, 2052 bytes, rounded up to 2112.
  return a64(sizeof(T) * ((int64_t(1) << order) / 4 + 1));
}

// Builds the complex tables of order m behind the header; the quarter wave is
// the fixed one (order 10) up to real/complex order 10, else the init buffer's.
// Returns the end of the tables.
template <class T>
uint8_t* buildComplexTables(EngineFftSpec* s, int m, const T* sine, int sineOrder) {
  uint8_t* mem = reinterpret_cast<uint8_t*>(s) + sizeof(EngineFftSpec);
  // Nothing on this path sets workBytes here, and Init has zeroed it, so the drivers' checkSpec
  // depends on owns_initTabTwd_Large to fill it in.
  if (m >= FftRanges<T>::kLargeMin) {
    return owns_initTabTwd_Large<T>(s, m, sine, sineOrder, mem);
  }
  // The bit reversal goes first and the twiddles start at the next boundary after the end it
  // returns, so the two calls cannot be swapped.
  int32_t* br = next64<int32_t>(mem);
  s->bitRev = br;
  T* tw = next64<T>(owns_initTabBitRevNorm(m, br));
  s->twiddle = tw;
  // The in-cache core and its radix-4 variant share one table layout.
  T* end = fft::initTabTwdCore<T>(m, sine, sineOrder, tw);
  // Same amount as complexSizes reports, without slack; fftGetBufSize adds the 64 bytes when
  // asked.
  s->workBytes = static_cast<int32_t>(a64(2 * sizeof(T) * (int64_t(1) << m)));
  return reinterpret_cast<uint8_t*>(end);
}

}  // namespace

// ------------------------------------------------------------ size query

template <FftType kT>
StatusCode fftGetSize(int order, int flag, int, int* specBytes, int* initBytes,
                      int* workBytes) {
  using Info = FftTypeInfo<kT>;
  using T = typename Info::T;
  // The unsigned cast also turns negative orders into large values, so one test keeps the shift
  // below in range. On any error the three outputs stay unwritten.
  if (static_cast<unsigned>(order) > 30u) return StatusBadFftOrder;
  if (!specBytes || !initBytes || !workBytes) return StatusNullPointer;
  if (!validFlag(flag)) return StatusBadNormalization;
  if (order > FftRanges<T>::kEngineMax) return StatusBadFftOrder;
  const int64_t N = int64_t(1) << order;
  // Orders served by the small kernels alone keep these values: no tables, no init buffer, no work
  // buffer.
  int64_t spec = 208, init = 0, work = 0;
  if constexpr (!Info::kReal) {
    if (order > FftRanges<T>::kSmallMax) {
      int64_t cs, ci, cw;
      complexSizes<T>(order, cs, ci, cw);
      spec = cs + 256;
      // Up to order 10 the fixed sine table is used, so no init buffer is needed. This limit must
      // match needBase in fftInit, which writes the base table there.
      init = order > 10 ? ci + baseBytes<T>(order) + 64 : 0;
      work = cw > 0 ? cw + 64 : 0;
    }
  } else {
    constexpr int kRealSmall = sizeof(T) == 4 ? 5 : 4;
    if (order > kRealSmall) {
      const int m = order - 1;
      // Two tables of N/4 complex pairs hold N values of T in total, so N = 1024 in single
      // precision takes 4096 bytes.
      const int64_t rec = r128(sizeof(T) * N);  // two tables of N/4 pairs
      if (m <= FftRanges<T>::kSmallMax) {
        spec = 256 + rec;
      } else {
        int64_t cs, ci, cw;
        complexSizes<T>(m, cs, ci, cw);
        spec = cs + 256 + rec;
        // The base table is sized for the full order, not for m: the recombination tables are
        // built from the same quarter wave as the half-length twiddles.
        init = order > 10 ? ci + baseBytes<T>(order) + 64 : 0;
        work = cw > 0 ? cw + 64 : 0;
      }
    }
  }
  *specBytes = static_cast<int>(spec);
  *initBytes = static_cast<int>(init);
  *workBytes = static_cast<int>(work);
  return StatusOk;
}

// ------------------------------------------------------------------ Init

template <FftType kT>
StatusCode fftInit(EngineFftSpec** specOut, int order, int flag, int hint, uint8_t* specMem,
                   uint8_t* initBuf) {
  using Info = FftTypeInfo<kT>;
  using T = typename Info::T;
  if constexpr (Info::kSplit) {
    // The split types share the interleaved tables.
    constexpr FftType kIlv = sizeof(T) == 4 ? FftType::C32fc : FftType::C64fc;
    // The inner call writes to a local pointer, so the caller's pointer is set only after success.
    EngineFftSpec* local = nullptr;
    if (!specOut) return StatusNullPointer;
    const StatusCode st = fftInit<kIlv>(&local, order, flag, hint, specMem, initBuf);
    if (st == StatusOk) {
      // Replacing the id makes the split drivers accept this spec and the interleaved ones refuse
      // it, although the tables are the same.
      local->id = Info::kId;
      *specOut = local;
    }
    return st;
  } else {
    if (!specOut) return StatusNullPointer;
    if (static_cast<unsigned>(order) > static_cast<unsigned>(FftRanges<T>::kEngineMax))
      return StatusBadFftOrder;
    if (!specMem) return StatusNullPointer;
    // The header may start up to 63 bytes into specMem, so callers must use the pointer returned
    // through specOut, not their own block address.
    auto* s = next64<EngineFftSpec>(specMem);
    // Clearing matters beyond tidiness: a zero workBytes is how the drivers know that an order
    // needs no buffer.
    std::memset(s, 0, sizeof(EngineFftSpec));
    s->id = Info::kId;
    s->order = order;
    s->hint = hint;
    s->reserved = 0;
    if (!validFlag(flag)) {
      // The header is already filled in at this point, so the id is cleared to make the drivers
      // reject it as a mismatch.
      s->id = 0;
      return StatusBadNormalization;
    }
    const double N = std::ldexp(1.0, order);
    T scale = 0;
    if (flag == FftDivFwdByN || flag == FftDivInvByN) {
      // N is a power of two, so the reciprocal is exact: order 3 gives 0.125.
      scale = sizeof(T) == 4 ? static_cast<T>(1.0f / static_cast<float>(N))
                             : static_cast<T>(1.0 / N);
    } else if (flag == FftDivBySqrtN) {
      scale = static_cast<T>(1.0 / std::sqrt(N));
    }
    // Division by sqrt(N) marks both directions, so a forward and an inverse run together divide
    // by N; the other two dividing flags mark one direction.
    s->fwdScaled = (flag == FftDivFwdByN || flag == FftDivBySqrtN) ? 1 : 0;
    s->invScaled = (flag == FftDivInvByN || flag == FftDivBySqrtN) ? 1 : 0;
    if (flag != FftNoDivision) {
      if constexpr (sizeof(T) == 4) s->scale.f = scale;
      else s->scale.d = scale;
    }

    // The quarter wave: fixed up to order 10, else built in the init buffer.
    const T* sine = fixedSine<T>();
    int sineOrder = 10;
    // Has to run before any table is built, as it redirects sine and sineOrder. It fails only when
    // the order is above 10 and no init buffer was given.
    auto needBase = [&]() -> bool {
      if (order <= 10) return true;
      if (!initBuf) return false;
      T* base = next64<T>(initBuf);
      fft::initTabTwdBase<T>(order, base);
      sine = base;
      sineOrder = order;
      return true;
    };

    if constexpr (!Info::kReal) {
      if (order > FftRanges<T>::kSmallMax) {
        if (!needBase()) return StatusNullPointer;
        buildComplexTables<T>(s, order, sine, sineOrder);
      }
    } else {
      constexpr int kRealSmall = sizeof(T) == 4 ? 5 : 4;
      if (order > kRealSmall) {
        if (!needBase()) return StatusNullPointer;
        const int m = order - 1;
        // When the half-length transform fits a small kernel there are no complex tables, and the
        // recombination tables follow the header directly.
        uint8_t* end = reinterpret_cast<uint8_t*>(s) + sizeof(EngineFftSpec);
        if (m > FftRanges<T>::kSmallMax) end = buildComplexTables<T>(s, m, sine, sineOrder);
        auto* fwd = next64<Cplx<T>>(end);
        s->realRec = fwd;
        // The return value is the end of the first table and serves as the start of the second, so
        // the order of these two calls is fixed.
        Cplx<T>* inv = owns_initTabTwdRealRec<T>(order, sine, sineOrder, fwd);
        s->ccsRec = inv;
        owns_initTabTwdCcsRec<T>(order, sine, sineOrder, inv);
      }
    }
    *specOut = s;
    return StatusOk;
  }
}

template <FftType kT>
StatusCode fftGetBufSize(const EngineFftSpec* spec, int* bytes) {
  if (!spec || !bytes) return StatusNullPointer;
  // The id check keeps a spec of one type or precision from being sized as another. The result is
  // 0 if no buffer is needed, otherwise the stored bytes plus alignment slack.
  if (spec->id != FftTypeInfo<kT>::kId) return StatusSpecMismatch;
  *bytes = spec->workBytes > 0 ? spec->workBytes + 64 : 0;
  return StatusOk;
}

// --------------------------------------------------------------- drivers

namespace {

template <class T>
uint8_t* alignedWork(uint8_t* w) {
  return next64<uint8_t>(w);
}

// Common checks; data pointers are tested by the caller between the two
// halves (spec/identifier/work bytes, then data, then buffer).
inline StatusCode checkSpec(const EngineFftSpec* spec, int32_t id, int firstBuffered) {
  if (!spec) return StatusNullPointer;
  if (spec->id != id) return StatusSpecMismatch;
  // From firstBuffered on, a finished spec has a positive workBytes; zero here means that its
  // tables were not set up for buffered work.
  if (spec->workBytes <= 0 && spec->order >= firstBuffered) return StatusMemoryFault;
  return StatusOk;
}

// The complex transform of order m, scaled when asked, src to dst.
template <class T, bool kInv>
void runComplex(const Cplx<T>* src, Cplx<T>* dst, int m, const EngineFftSpec* spec,
                uint8_t* work, bool scaled) {
  using Tab = SmallTables<T>;
  // m is passed apart from spec->order because real transforms run this at order - 1, while the
  // scale in the spec belongs to the full length.
  const T scale = scaleOf<T>(spec);
  if (m <= FftRanges<T>::kSmallMax) {
    if (scaled) (kInv ? Tab::tbl_cFFTinv_small_scale : Tab::tbl_cFFTfwd_small_scale)[m](src, dst, scale);
    else (kInv ? Tab::tbl_cFFTinv_small : Tab::tbl_cFFTfwd_small)[m](src, dst);
    return;
  }
  if (m >= FftRanges<T>::kLargeMin) {
    // The large FFT applies the record's scaling itself.
    owns_cFft_Large<T, kInv>(spec, src, dst, m, alignedWork<T>(work));
    return;
  }
  const T* tw = static_cast<const T*>(spec->twiddle);
  uint8_t* w = alignedWork<T>(work);
  // The test uses spec->order, not m, to match Init's choice of quarter wave. A real transform of
  // order 11 runs m = 10 here, yet its tables came from the order 11 base, so false is passed.
  if (scaled) fft::cFftCoreScaled<T, kInv>(src, dst, m, tw, w, spec->order <= 10, scale);
  else fft::cFftCore<T, kInv>(src, dst, m, tw, w, spec->order <= 10);
}

template <class T, bool kInv>
void runSplit(const T* sr, const T* si, T* dr, T* di, int m, const EngineFftSpec* spec,
              uint8_t* work, bool scaled) {
  using Tab = SmallTables<T>;
  const T scale = scaleOf<T>(spec);
  if (m <= FftRanges<T>::kSmallMax) {
    if (scaled)
      (kInv ? Tab::tbl_crFFTinv_small_scale : Tab::tbl_crFFTfwd_small_scale)[m](sr, si, dr, di,
                                                                                scale);
    else (kInv ? Tab::tbl_crFFTinv_small : Tab::tbl_crFFTfwd_small)[m](sr, si, dr, di);
    return;
  }
  if (m >= FftRanges<T>::kLargeMin) {
    // The scaled argument is not forwarded; the large routine receives the spec, which holds the
    // flags and the factor.
    owns_crFft_Large<T, kInv>(spec, sr, si, dr, di, m, alignedWork<T>(work));
    return;
  }
  // A buffer already on a 64-byte boundary keeps the 64 bytes of alignment
  // slack at its end: from 2^11 double values on, the imaginary half of the
  // work then starts one cache line further, so that the two halves (16 KiB
  // or more apart) do not share the L1 sets of their power-of-two strides.
  // (Single precision keeps the halves adjacent.)
  uint8_t* w = alignedWork<T>(work);
  // The w == work test guards the buffer's end: if alignment has moved w, part of the slack is
  // used up and the gap must be 0. For m = 11 the gap is 8 doubles, exactly the 64 spare bytes.
  const size_t gap = sizeof(T) == 8 && m >= 11 && w == work ? 64 / sizeof(T) : 0;
  fft::crFftCore<T, kInv>(sr, si, dr, di, m, static_cast<const T*>(spec->twiddle), w,
                          spec->order <= 10, gap);
  // The split core takes no scale factor, so each part is scaled in a separate pass over its 2^m
  // values.
  if (scaled) {
    scaleInPlace(dr, size_t(1) << m, scale);
    scaleInPlace(di, size_t(1) << m, scale);
  }
}

// These ids are compared with the one Init stored from FftTypeInfo, so the two sets must stay
// equal.
template <class T>
constexpr int32_t complexId() { return sizeof(T) == 4 ? 4 : 7; }
template <class T>
constexpr int32_t splitId() { return sizeof(T) == 4 ? 5 : 8; }
template <class T>
constexpr int32_t realId() { return sizeof(T) == 4 ? 6 : 9; }
// Must equal kRealSmall in fftGetSize and fftInit; a lower value here would send an order to
// recombination tables that Init did not build.
template <class T>
constexpr int kRealSmallMax = sizeof(T) == 4 ? 5 : 4;

}  // namespace

template <class T, bool kInv>
StatusCode fftComplex(const Cplx<T>* src, Cplx<T>* dst, const EngineFftSpec* spec,
                      uint8_t* work) {
  const StatusCode st = checkSpec(spec, complexId<T>(), FftRanges<T>::kSmallMax + 1);
  if (st != StatusOk) return st;
  if (!src || !dst) return StatusNullPointer;
  // A null work buffer is accepted when the spec needs none.
  if (spec->workBytes > 0 && !work) return StatusNullPointer;
  runComplex<T, kInv>(src, dst, spec->order, spec, work,
                      kInv ? spec->invScaled != 0 : spec->fwdScaled != 0);
  return StatusOk;
}

template <class T>
Cplx<T>* fftWorkSource(const EngineFftSpec* spec, uint8_t* work) {
  // Gives the same aligned address that runComplex passes to the core, or null when the spec does
  // not fit, no buffer is used, or the order belongs to the small kernels or the large FFT.
  if (!spec || spec->id != complexId<T>() || !work || spec->workBytes <= 0) return nullptr;
  const int m = spec->order;
  if (m <= FftRanges<T>::kSmallMax || m >= FftRanges<T>::kLargeMin) return nullptr;
  if (!fft::cFftCoreCopiesInPlace<T>(m)) return nullptr;
  return reinterpret_cast<Cplx<T>*>(alignedWork<T>(work));
}

template <class T, bool kInv>
StatusCode fftSplit(const T* sr, const T* si, T* dr, T* di, const EngineFftSpec* spec,
                    uint8_t* work) {
  const StatusCode st = checkSpec(spec, splitId<T>(), FftRanges<T>::kSmallMax + 1);
  if (st != StatusOk) return st;
  if (!sr || !si || !dr || !di) return StatusNullPointer;
  if (spec->workBytes > 0 && !work) return StatusNullPointer;
  runSplit<T, kInv>(sr, si, dr, di, spec->order, spec, work,
                    kInv ? spec->invScaled != 0 : spec->fwdScaled != 0);
  return StatusOk;
}

template <class T, int kLayout>
StatusCode fftRealFwd(const T* src, T* dst, const EngineFftSpec* spec, uint8_t* work) {
  // The first buffered order is one higher than for complex data, because a real transform of
  // order k runs a complex one of order k - 1.
  const StatusCode st = checkSpec(spec, realId<T>(), FftRanges<T>::kSmallMax + 2);
  if (st != StatusOk) return st;
  if (!src || !dst) return StatusNullPointer;
  if (spec->workBytes > 0 && !work) return StatusNullPointer;
  const int order = spec->order;
  const int N = 1 << order;
  const bool scaled = spec->fwdScaled != 0;
  if (order <= kRealSmallMax<T>) {
    using Tab = SmallTables<T>;
    if (scaled) Tab::tbl_rFFTfwd_small_scale[order](src, dst, scaleOf<T>(spec));
    else Tab::tbl_rFFTfwd_small[order](src, dst);
  } else {
    const int M = N / 2;
    auto* z = reinterpret_cast<Cplx<T>*>(dst);
    // Even-indexed samples act as real parts and odd-indexed ones as imaginary parts of N/2
    // complex values. The factor stored for N is applied here, so recombination needs no further
    // scaling.
    runComplex<T, false>(reinterpret_cast<const Cplx<T>*>(src), z, order - 1, spec, work, scaled);
    // Bin 0 of the half-length result holds the sum of the even samples and the sum of the odd
    // ones. With sums 10 and 6, R(0) = 16 and R(N/2) = 4, stored side by side as Perm order
    // expects.
    const T r = loadAt(dst, 0), i = loadAt(dst, 1);
    storeAt(dst, 0, r + i);
    storeAt(dst, 1, r - i);
    owns_cRealRecombine<T>(z, M, static_cast<const Cplx<T>*>(spec->realRec));
  }
  if constexpr (kLayout == LayoutPack) {
    // Below order 2 Pack and Perm are the same, so nothing has to move.
    if (order >= 2) owns_sPermToPack<T>(dst, N);
  } else if constexpr (kLayout == LayoutCcs) {
    // CCS needs N + 2 values in dst. For N = 8, R(4) moves from position 1 to 8 and position 9
    // becomes 0; this must precede the clearing of position 1 below. For N = 1 the result is just
    // R(0) and 0.
    if (order > 0) {
      storeAt(dst, N, loadAt(dst, 1));
      storeAt(dst, N + 1, 0);
    }
    storeAt(dst, 1, 0);
  }
  return StatusOk;
}

template <class T, int kLayout>
StatusCode fftRealInv(const T* src, T* dst, const EngineFftSpec* spec, uint8_t* work) {
  const StatusCode st = checkSpec(spec, realId<T>(), FftRanges<T>::kSmallMax + 2);
  if (st != StatusOk) return st;
  if (!src || !dst) return StatusNullPointer;
  if (spec->workBytes > 0 && !work) return StatusNullPointer;
  const int order = spec->order;
  const int N = 1 << order;
  const bool scaled = spec->invScaled != 0;
  // Bring the spectrum to Perm order where it is read from: Pack is converted
  // into dst; CCS is read in place (its positions 2..N-1 are Perm's).
  const T* perm = src;
  // Read before anything is written to its slot, since dst may be src; for N = 1 there is no such
  // bin and it stays 0.
  T top = 0;  // R(N/2)
  if constexpr (kLayout == LayoutPack) {
    if (order >= 2) {
      owns_sPackToPerm<T>(src, dst, N);
      perm = dst;
    }
    top = N > 1 ? loadAt(perm, 1) : 0;
  } else if constexpr (kLayout == LayoutCcs) {
    top = N > 1 ? loadAt(src, N) : 0;
  } else {
    top = N > 1 ? loadAt(src, 1) : 0;
  }
  if constexpr (sizeof(T) == 4 && kLayout != LayoutPack) {
    if (order == 5) {  // the 32-point kernel takes R0 and R16 from dst
      storeAt(dst, 0, loadAt(src, 0));
      storeAt(dst, 1, top);
      if (scaled) ovks_rFFTinv_32_scale_AVX2_32f(src, dst, scaleOf<T>(spec));
      else ovks_rFFTinv_32_AVX2_32f(src, dst);
      return StatusOk;
    }
  }
  if constexpr (sizeof(T) == 4 && kLayout == LayoutCcs) {
    if (order >= 2 && order <= 4) {  // the networks read CCS as it is
      smallRealInvCcs32f(order, src, dst, scaleOf<T>(spec), scaled);
      return StatusOk;
    }
  }
  if (order <= kRealSmallMax<T>) {
    using Tab = SmallTables<T>;
    if constexpr (kLayout == LayoutCcs) {
      // The Perm form in dst, then the kernel in place.
      if (order > 0) {
        // memmove allows src and dst to overlap. The order > 0 guard around it matters: with N = 1
        // the count N - 2 would wrap to a huge size.
        if (dst != src) std::memmove(dst + 2, src + 2, static_cast<size_t>(N - 2) * sizeof(T));
        storeAt(dst, 1, top);
      }
      storeAt(dst, 0, loadAt(src, 0));
      perm = dst;
    }
    if (scaled) Tab::tbl_rFFTinv_small_scale[order](perm, dst, scaleOf<T>(spec));
    else Tab::tbl_rFFTinv_small[order](perm, dst);
    return StatusOk;
  }
  const int M = N / 2;
  // Saved now because perm may be dst, which the recombination writes to.
  const T r0 = loadAt(perm, 0);
  auto* z = reinterpret_cast<Cplx<T>*>(dst);
  owns_cCcsRecombine<T>(reinterpret_cast<const Cplx<T>*>(perm), z, M,
                        static_cast<const Cplx<T>*>(spec->ccsRec));
  // Undoes the forward step without halving: 16 and 4 give 20 and 12, twice the even and odd sums
  // 10 and 6. That factor 2 and the N/2 of the unscaled half-length inverse make up the usual N.
  storeAt(dst, 0, r0 + top);
  storeAt(dst, 1, r0 - top);
  runComplex<T, true>(z, z, order - 1, spec, work, scaled);
  return StatusOk;
}

// ------------------------------------------------------- instantiations

#define OVK_ENGINE_TYPE(K)                                                                     \
  template StatusCode fftGetSize<FftType::K>(int, int, int, int*, int*, int*);                 \
  template StatusCode fftInit<FftType::K>(EngineFftSpec**, int, int, int, uint8_t*, uint8_t*); \
  template StatusCode fftGetBufSize<FftType::K>(const EngineFftSpec*, int*);
// The template bodies live in this source file, so a type or layout used elsewhere must be listed
// here or it will fail to link.
OVK_ENGINE_TYPE(C32fc)
OVK_ENGINE_TYPE(C32f)
OVK_ENGINE_TYPE(R32f)
OVK_ENGINE_TYPE(C64fc)
OVK_ENGINE_TYPE(C64f)
OVK_ENGINE_TYPE(R64f)
#undef OVK_ENGINE_TYPE

#define OVK_ENGINE_DRIVERS(T)                                                                 \
  template StatusCode fftComplex<T, false>(const Cplx<T>*, Cplx<T>*, const EngineFftSpec*,    \
                                           uint8_t*);                                         \
  template StatusCode fftComplex<T, true>(const Cplx<T>*, Cplx<T>*, const EngineFftSpec*,     \
                                          uint8_t*);                                          \
  template Cplx<T>* fftWorkSource<T>(const EngineFftSpec*, uint8_t*);                         \
  template StatusCode fftSplit<T, false>(const T*, const T*, T*, T*, const EngineFftSpec*,    \
                                         uint8_t*);                                           \
  template StatusCode fftSplit<T, true>(const T*, const T*, T*, T*, const EngineFftSpec*,     \
                                        uint8_t*);                                            \
  template StatusCode fftRealFwd<T, LayoutCcs>(const T*, T*, const EngineFftSpec*, uint8_t*);  \
  template StatusCode fftRealFwd<T, LayoutPack>(const T*, T*, const EngineFftSpec*, uint8_t*); \
  template StatusCode fftRealFwd<T, LayoutPerm>(const T*, T*, const EngineFftSpec*, uint8_t*); \
  template StatusCode fftRealInv<T, LayoutCcs>(const T*, T*, const EngineFftSpec*, uint8_t*);  \
  template StatusCode fftRealInv<T, LayoutPack>(const T*, T*, const EngineFftSpec*, uint8_t*); \
  template StatusCode fftRealInv<T, LayoutPerm>(const T*, T*, const EngineFftSpec*, uint8_t*);
OVK_ENGINE_DRIVERS(float)
OVK_ENGINE_DRIVERS(double)
#undef OVK_ENGINE_DRIVERS

}  // namespace ovk::engine
