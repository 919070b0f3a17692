// Engine DFT: sizing, Init (method choice and tables) and the drivers of the
// six types, with the chirp (Bluestein) convolution.
//
// Every method computes a complex transform of the record's complex length n'
// (n for the complex types, n/2 for real even n): prime-factor plan, direct
// DFT or chirp convolution. Split single precision runs its own prime-factor
// plan on the split arrays where it factors the length; the other split
// cases reach the complex method through interleaved copies in the work
// buffer; real odd lengths take a real prime-factor plan, the real direct DFT
// (lengths up to 49 in single, 89 in double precision) or the complex method
// through interleaved copies; real even
// lengths through the half-length complex transform and the real
// recombination.
#include "signal/transform/engine/engine_dft.h"

#include <cmath>
#include <cstring>

#include <hwy/highway.h>

#include "ovks.h"
#include "signal/frame/element_at.h"
#include "signal/scalar/scalar.h"
#include "signal/transform/core/stockham.h"
#include "signal/transform/dft_real/plan.h"
#include "signal/transform/dft_real/prime_fact.h"
#include "signal/transform/dft_small/dft_small.h"
#include "signal/transform/dft_small/real_small.h"
#include "signal/transform/engine/chirp_fft.h"
#include "signal/transform/engine/dft_direct.h"
#include "signal/transform/engine/dft_tables.h"
#include "signal/transform/engine/prime_plan.h"
#include "signal/transform/engine/real_layout.h"
#include "signal/transform/engine/scale.h"
#include "signal/transform/split/split.h"
#include "signal/transform/split/split64.h"

namespace ovk::engine {
namespace {

// Sizes, builds and runs Fourier transforms of complex, split and real data in single and double
// precision. The size query and Init go through the same plan function, one without a record and
// one with it, so both take the same branches. The method chosen is left in the zeroed record as
// flags and table pointers, which the drivers test in a fixed order. A caller asks for the sizes,
// runs Init, then calls a driver with the work buffer. The chirp method follows the same sequence
// with an inner record of its own.
constexpr bool validFlag(int flag) {
  return flag == FftDivFwdByN || flag == FftDivInvByN || flag == FftDivBySqrtN ||
         flag == FftNoDivision;
}

// Chirp lengths up to 8192; above, the next power of two.
constexpr int32_t tbl_len_conv[31] = {128,  144,  160,  192,  200,  256,  288,  320,
                                      384,  400,  512,  576,  640,  768,  800,  1024,
                                      1152, 1280, 1536, 1600, 2048, 2304, 2560, 3072,
                                      3200, 4096, 4608, 5120, 6144, 6400, 8192};

// The chirp convolution uses this to size and build its inner transform as an interleaved complex
// one of the same precision.
template <class T>
constexpr FftType complexType() {
  return sizeof(T) == 4 ? FftType::C32fc : FftType::C64fc;
}

// Returns the smallest o with 2^o >= n, which for a power of two is its exact logarithm: 1 gives 0
// and 1024 gives 10.
int orderOf(int64_t n) {
  int o = 0;
  while ((int64_t(1) << o) < n) ++o;
  return o;
}
// Clearing the lowest set bit leaves zero for a power of two. The n > 0 test keeps zero itself
// out.
bool isPow2(int64_t n) { return n > 0 && (n & (n - 1)) == 0; }

// The inner length must run without a chirp convolution of its own: a power
// of two or a length the prime-factor plan serves.
template <class T>
int chirpLength(int n) {
  // The cyclic convolution must hold lags -(n-1) to n-1 without wrapping onto each other, so it
  // needs at least 2n - 1 points. For n = 67 that is 133: 128 is passed over and 144 is the first
  // candidate.
  const int64_t need = 2 * int64_t(n) - 1;
  if (n <= 4096)
    for (int32_t L : tbl_len_conv) {
      if (L < need) continue;
      PrimeFactorPlan p;
      // The table is ascending, so the first length that runs is also the shortest. The same test
      // decides the size query and Init, which must arrive at the same L.
      if (isPow2(L) || ownsTestDftPrimeFact<T>(&p, L)) return L;
    }
  // Reached for n above 4096, or if no table entry qualified. For n = 5000 the need is 9999 points
  // and L becomes 16384.
  int64_t L = 1;
  while (L < need) L <<= 1;
  return int(L);
}

// Byte counts of the record, the Init scratch and the work buffer. They are kept in 64 bits so
// that plan can compare the sums with the int limit before they are narrowed.
struct Sizes {
  int64_t spec = 0, init = 0, work = 0;
};

// Sizes of the chirp convolution of length n.
template <class T>
StatusCode bluesteinSizes(int n, bool ownRoot, Sizes& out) {
  constexpr int64_t e = sizeof(Cplx<T>);
  const int L = chirpLength<T>(n);
  int s2 = 0, i2 = 0, b2 = 0;
  // This goes back into plan for the inner length. It does not recurse further, because L is a
  // power of two or a prime-factor length and so never reaches the chirp branch.
  const StatusCode st = dftGetSize<complexType<T>()>(L, FftNoDivision, 0, &s2, &i2, &b2);
  if (st != StatusOk) return st;
  // Chirp (n values), filter (L values) and inner record, each rounded up to 64 bytes in the order
  // bluesteinInit places them.
  out.spec = a64(e * n) + a64(e * L) + a64(s2);
  // The work buffer holds the L convolution points followed by the inner transform's own work
  // area, with 64 bytes of slack for alignment.
  const int64_t W = e * L + a64(b2) + 64;
  // The inner work size b2 is counted here too, because Init already runs one inner transform, on
  // the filter. The root table of order 2n is added when the caller has none to lend.
  out.init = (ownRoot ? tabDftBaseBytes<T>(2 * int64_t(n)) : 0) + a64(i2) + a64(b2) + 64;
  out.work = W;
  return StatusOk;
}

// Builds the chirp, the transformed filter and the inner record in mem, using init as scratch.
// root2n is a root table of order 2n, or null to have one built at the front of init.
template <class T>
StatusCode bluesteinInit(EngineDftSpec* spec, int n, const Cplx<T>* root2n, uint8_t* mem,
                         uint8_t* init) {
  const int L = chirpLength<T>(n);
  spec->convLen = L;
  auto* chirp = align64<Cplx<T>>(mem);
  auto* filter = align64<Cplx<T>>(chirp + n);
  auto* inner = align64<EngineDftSpec>(filter + L);
  spec->chirp = chirp;
  spec->filter = filter;
  spec->inner = inner;
  uint8_t* free = init;
  if (!root2n) {
    // The new table occupies the front of init, so the free area moves to just after it and the
    // table stays readable while the chirp is filled.
    free = initTabDftBase<T>(2 * n, init);
    root2n = align64<const Cplx<T>>(init);
  }
  const int64_t twoN = 2 * int64_t(n);
  int64_t at = 0;
  // The chirp is exp(-pi*i*k*k/n), which is root k*k mod 2n. The index advances by the difference
  // of squares 2k + 1, so no large square is formed. For n = 67, k = 11 gives 121; adding 23 gives
  // 144, reduced by 134 to 10, which is 12*12 mod 134.
  for (int k = 0; k < n; ++k) {
    chirp[k] = root2n[at];
    at += 2 * int64_t(k) + 1;
    while (at >= twoN) at -= twoN;
  }
  // The filter is the conjugate chirp, zero-padded to L.
  for (int k = 0; k < n; ++k) filter[k] = {chirp[k].re, -chirp[k].im};
  for (int k = n; k < L; ++k) filter[k] = {0, 0};
  // Negative lags wrap to the end of the cyclic array, and the chirp is even in k, so the same
  // values are mirrored there. L >= 2n - 1 keeps L - k at n or above, so the mirror does not
  // overwrite the first n entries.
  for (int k = 1; k < n; ++k) filter[L - k] = filter[k];
  free = align64<uint8_t>(free);
  StatusCode st = dftInit<complexType<T>()>(L, FftNoDivision, 0, inner, free);
  if (st != StatusOk) return st;
  // The filter is stored already transformed, so a run needs one forward and one inverse inner
  // transform. The area that served as the inner Init scratch is reused as its work buffer.
  st = dftComplex<T, false>(filter, filter, inner, free);
  if (st != StatusOk) return st;
  // The inner transforms are unnormalised, and a forward and inverse pair multiplies by L. Putting
  // 1/L into the filter once saves a scaling pass in each run.
  const T invL = T(1) / T(L);
  scaleInPlace(reinterpret_cast<T*>(filter), size_t(2) * L, invL);
  return StatusOk;
}

// Element-wise complex products d[k] = x[k] * y[k] of interleaved arrays,
// each part formed as the scalar complex multiply forms it: re = fma(xr, yr,
// -(xi * yi)), im = fma(xr, yi, xi * yr), the inner product rounded and
// negated first. With kRev the products land in reverse order from d[1]:
// d[k] = x[n-k] * y[n-k] for k >= 1, d[0] = x[0] * y[0]. d may equal y (not
// with kRev); x and y may sit at any byte address.
template <class T, bool kRev>
void chirpMul(const Cplx<T>* xc, const Cplx<T>* yc, Cplx<T>* dc, int n) {
  namespace hn = hwy::HWY_NAMESPACE;
  const fft::VecTag<T> t;
  // K is the number of complex values per vector, as one takes two lanes.
  constexpr int K = int(hn::MaxLanes(t)) / 2;
  const T* x = reinterpret_cast<const T*>(xc);
  const T* y = reinterpret_cast<const T*>(yc);
  T* d = reinterpret_cast<T*>(dc);
  auto mul = [&](int64_t i) {
    return chirpProduct(t, hn::LoadU(t, x + 2 * i), hn::LoadU(t, y + 2 * i));
  };
  // Scalar form for single elements, used for index 0 of the reversed order and for the tails that
  // do not fill a vector.
  auto one = [&](int64_t from, int64_t to) {
    const T xr = loadAt(x, 2 * from), xi = loadAt(x, 2 * from + 1);
    const T yr = loadAt(y, 2 * from), yi = loadAt(y, 2 * from + 1);
    storeAt(d, 2 * to, std::fma(xr, yr, -(xi * yi)));
    storeAt(d, 2 * to + 1, std::fma(xr, yi, xi * yr));
  };
  int k = 0;
  if constexpr (kRev) {
    // Index 0 maps to itself under k -> n - k mod n, so it is stored apart and the vector loop
    // starts at 1.
    one(0, 0);
    for (k = 1; k + K <= n; k += K) {
      // Loads the block whose reversal belongs at d[k]. With n = 10, K = 4 and k = 1 the load
      // starts at 6, and products 6, 7, 8, 9 land as 9, 8, 7, 6 in d[1] to d[4].
      const auto r = mul(n - k - K + 1);
      if constexpr (sizeof(T) == 4) {
        using DW = hn::Repartition<double, decltype(t)>;
        // A single-precision complex value is 64 bits wide, so reversing the lanes as doubles
        // turns the order round without swapping real and imaginary parts.
        hn::StoreU(hn::BitCast(t, hn::Reverse(DW(), hn::BitCast(DW(), r))), t, d + 2 * k);
      } else {
        // With two double-precision complex values in a vector, exchanging the halves is the whole
        // reversal.
        hn::StoreU(hn::ConcatLowerUpper(t, r, r), t, d + 2 * k);
      }
    }
    for (; k < n; ++k) one(n - k, k);
  } else {
    for (; k + K <= n; k += K) hn::StoreU(mul(k), t, d + 2 * k);
    for (; k < n; ++k) one(k, k);
  }
}

// Forward chirp convolution of length n (inverse: X[k] and X[n-k] exchanged
// in the last products' stores); src may equal dst.
template <class T, bool kInv>
StatusCode bluesteinRun(const EngineDftSpec* spec, const Cplx<T>* src, Cplx<T>* dst, int n,
                        uint8_t* work) {
  const int L = spec->convLen;
  const auto* c = static_cast<const Cplx<T>*>(spec->chirp);
  const auto* f = static_cast<const Cplx<T>*>(spec->filter);
  auto* a = reinterpret_cast<Cplx<T>*>(work);
  uint8_t* innerWork = work + sizeof(Cplx<T>) * size_t(L);
  const EngineDftSpec* inner = spec->inner;
  // A power-of-two inner length of a suitable order takes a fused routine that does the products
  // and both transforms in one call. It reads the twiddles straight from the inner fft record.
  if (inner->pow2 && chirpFusedOrder<T>(inner->fft->order)) {
    chirpConvolvePow2<T, kInv>(src, dst, n, inner->fft->order, c, f,
                               static_cast<const T*>(inner->fft->twiddle), a,
                               reinterpret_cast<Cplx<T>*>(innerWork));
    return StatusOk;
  }
  // The source is read in full here and dst is written only by the last product, which is what
  // allows src and dst to be the same array.
  chirpMul<T, false>(c, src, a, n);
  // The L - n points past the data must be zero, or stale work contents would enter the
  // convolution.
  std::memset(static_cast<void*>(a + n), 0, sizeof(Cplx<T>) * size_t(L - n));
  StatusCode st = dftComplex<T, false>(a, a, spec->inner, innerWork);
  if (st != StatusOk) return st;
  chirpMul<T, false>(f, a, a, L);
  // No scaling follows this inverse, as 1/L is already part of the filter.
  st = dftComplex<T, true>(a, a, spec->inner, innerWork);
  if (st != StatusOk) return st;
  // Only the first n of the L points are results. For the inverse DFT they are stored reversed,
  // since the inverse at k equals the forward transform at n - k.
  chirpMul<T, kInv>(c, a, dst, n);
  return StatusOk;
}

// What a type plans: the complex length of its method and how it gets there.
enum class Route { Complex, Split, RealOdd, RealEven };

// Real types split by the parity of n, because an even length can be packed into a complex
// transform of half the length and an odd one cannot.
template <FftType kT>
constexpr Route routeOf(int n) {
  if constexpr (FftTypeInfo<kT>::kReal) return n % 2 ? Route::RealOdd : Route::RealEven;
  else if constexpr (FftTypeInfo<kT>::kSplit) return Route::Split;
  else return Route::Complex;
}

// The complex method of length m (in the record's fields): sizes, or the
// build when spec is given. root is the root table of order base.
// allowPf: false for the split single-precision type, whose lengths the split
// plan refuses take the direct table or the chirp convolution.
template <class T>
StatusCode complexMethod(EngineDftSpec* spec, int m, const Cplx<T>* root, int base,
                         uint8_t* cursor, uint8_t* initCursor, Sizes& out, bool allowPf = true) {
  // Upper length for the direct table, whose matrix grows with m * m.
  constexpr int kDirMax = sizeof(T) == 4 ? 50 : 75;
  // Upper length for the chirp method. At these limits L is 2^27 in single and 2^26 in double
  // precision, so the L convolution points take 2^30 bytes in both.
  constexpr int64_t kBlue = sizeof(T) == 4 ? (int64_t(1) << 26) - 1 : (int64_t(1) << 25) - 1;
  PrimeFactorPlan probe{};
  if (allowPf && ownsTestDftPrimeFact<T>(&probe, m)) {
    // sizes on a scratch header: the preparation rewrites the radices
    EngineDftSpec scratch;
    // Zeroed so that sizing starts from a record with no stale fields. The probe stays untouched
    // and its radices can be copied again into the real record below.
    std::memset(static_cast<void*>(&scratch), 0, sizeof(scratch));
    scratch.plan.lastStage = probe.lastStage;
    for (int j = 0; j < kPfMaxRecords; ++j) scratch.plan.stages[j].radix = probe.stages[j].radix;
    out.spec = pfGetSize<T>(&scratch, m);
    out.work = scratch.workBytes;
    if (spec) {
      spec->primeFact = 1;
      spec->plan.lastStage = probe.lastStage;
      for (int j = 0; j < kPfMaxRecords; ++j) spec->plan.stages[j].radix = probe.stages[j].radix;
      pfInit<T>(spec, m, root, base, cursor);
      // Comparing m with spec->n rules out the half-length plan of a real even record, because the
      // scaled straight driver takes its length from spec->n.
      spec->straight = m == spec->n && pfStraight<T>(spec, m) ? 1 : 0;
    }
    return StatusOk;
  }
  if (m <= kDirMax) {
    out.spec = tabDftDirBytes<T>(m);
    // One complex value per point, the space the direct DFT asks for its fold records.
    out.work = int64_t(sizeof(Cplx<T>)) * m;
    if (spec) {
      uint8_t* at = align64<uint8_t>(cursor);
      initTabDftDir<T>(m, root, base, at);
      spec->direct = at;
    }
    return StatusOk;
  }
  if (m > kBlue) return StatusBadSize;
  // The chirp needs roots of order 2m. A real even transform of length n = 2m has just that table,
  // so for n = 134 and m = 67 it is passed on; otherwise a separate one is built in the Init
  // scratch.
  const bool ownRoot = base != 2 * m;
  StatusCode st = bluesteinSizes<T>(m, ownRoot, out);
  // A size query ends here with the sizes filled in, before any table is built.
  if (st != StatusOk || !spec) return st;
  return bluesteinInit<T>(spec, m, ownRoot ? nullptr : root, cursor, initCursor);
}

// Runs the unscaled complex transform of length m. m is passed separately because for real even
// records it is half of spec->n. The tests rely on Init having zeroed the record: with neither
// primeFact nor direct set, what remains is the chirp convolution.
template <class T, bool kInv>
StatusCode runMethod(const EngineDftSpec* spec, int m, const Cplx<T>* src, Cplx<T>* dst,
                     uint8_t* work) {
  // Real even lengths 18 to 30 arrive here with m from 9 to 15. plan built no method tables and
  // reserved no work for them, so this test has to come before the others.
  if (m <= 16) {
    (kInv ? SmallDftTables<T>::tbl_cDFTinv_small : SmallDftTables<T>::tbl_cDFTfwd_small)[m - 1](
        src, dst);
    return StatusOk;
  }
  // Split records marked 2 or 3 do not get this far, as dftSplit runs their own plan before
  // calling this function.
  if (spec->primeFact) {
    ownscDftPrimeFact<T, kInv>(spec, src, dst, work);
    return StatusOk;
  }
  if (spec->direct) {
    ownscDft_Dir<T, kInv>(src, dst, m, spec->direct, reinterpret_cast<Cplx<T>*>(work));
    return StatusOk;
  }
  return bluesteinRun<T, kInv>(spec, src, dst, m, work);
}

// The split prime-factor plan of a length it factors into probe: sizes, and
// the build when spec is given (marked primeFact 2 in single precision, 3 in
// double).
template <class T>
StatusCode splitMethod(EngineDftSpec* spec, int n, const PrimeFactorPlan& probe,
                       const Cplx<T>* root, uint8_t* cursor, uint8_t* initCursor,
                       int64_t rootBytes, Sizes& out) {
  constexpr bool kSingle = sizeof(T) == 4;
  // The size functions work on a record, so a size query needs a temporary one carrying the id,
  // length and factorization.
  EngineDftSpec scratch;
  std::memset(static_cast<void*>(&scratch), 0, sizeof(scratch));
  scratch.id = kSingle ? DftTypeInfo<FftType::C32f>::kId : DftTypeInfo<FftType::C64f>::kId;
  scratch.n = n;
  scratch.plan = probe;
  int32_t tableBytes = 0, extraInit = 0;
  out = {0, 0, 0};
  StatusCode st;
  if constexpr (kSingle)
    st = split::ownsGetSizeDftPrimeFact_AVX2_32f_32f(&scratch, n, n, &tableBytes, &extraInit);
  else st = split::ownsGetSizeDftPrimeFact_AVX2_64f_64f(&scratch, n, n, &tableBytes, &extraInit);
  if (st != StatusOk) return st;
  out.spec = kDftHeaderBytes + int64_t(tableBytes) + 64;
  // The root table lies at the front of the Init buffer and the plan's extra scratch follows it.
  out.init = rootBytes + a64(extraInit) + 64;
  out.work = scratch.workBytes > 0 ? a64(scratch.workBytes) + 64 : 0;
  // Sizes are handed out as int, so a total beyond 2^31 - 1 is refused with zeroed sizes instead
  // of being truncated.
  if (out.spec > 0x7fffffff || out.init > 0x7fffffff || out.work > 0x7fffffff) {
    out = {0, 0, 0};
    return StatusBadSize;
  }
  if (spec) {
    spec->plan = probe;
    if constexpr (kSingle) {
      spec->primeFact = 2;
      split::ownsInitDftPrimeFact_AVX2_32f_32f(spec, n, root, n, &cursor, &initCursor);
      spec->workBytes = int32_t(out.work);
    } else {
      // workBytes stays the plan's own figure (alignment slack not included)
      spec->primeFact = 3;
      split::ownsInitDftPrimeFact_AVX2_64f_64f(spec, n, root, n, &cursor, &initCursor);
    }
  }
  return StatusOk;
}

// Real odd lengths up to this one without a real prime-factor plan run the
// real direct DFT.
template <class T>
constexpr int kRealDirMax = sizeof(T) == 4 ? 49 : 89;

// Real odd lengths with a real prime-factor plan of their own.
template <class T>
bool realPlanServes(int n) {
  // A plan size of zero bytes is the answer for a length without such a plan.
  return realPfPlanBytes<T>(n) != 0;
}

// Chooses the method for length n. With spec null it only fills out; with spec given it also
// writes the header and tables. A change to a table layout must be matched by the size sums in the
// same branch, because the caller allocates from them.
template <FftType kT>
StatusCode plan(int n, int flag, int hint, EngineDftSpec* spec, uint8_t* initBuf, Sizes& out) {
  using T = typename FftTypeInfo<kT>::T;
  using Info = DftTypeInfo<kT>;
  constexpr int64_t E = sizeof(Cplx<T>);
  if (spec) {
    // The drivers recognise the method by which fields are non-zero, so fields left unset must
    // read as zero.
    std::memset(static_cast<void*>(spec), 0, sizeof(EngineDftSpec));
    spec->id = Info::kId;
    spec->n = n;
    spec->hint = hint;
  }
  if (!validFlag(flag)) return StatusBadNormalization;
  if (spec) {
    // Division by sqrt(n) scales both directions, the other two divisions one each. Both
    // directions share the single factor below: with n = 100 and FftDivFwdByN it is 0.01 and only
    // fwdScaled is set.
    spec->fwdScaled = flag == FftDivFwdByN || flag == FftDivBySqrtN;
    spec->invScaled = flag == FftDivInvByN || flag == FftDivBySqrtN;
    if constexpr (sizeof(T) == 4) {
      if (flag == FftDivBySqrtN) spec->scale.f = static_cast<float>(1.0 / ovksSqrtOne(double(n)));
      else if (flag != FftNoDivision) spec->scale.f = 1.0f / static_cast<float>(n);
    } else {
      if (flag == FftDivBySqrtN) spec->scale.d = 1.0 / ovksSqrtOne(double(n));
      else if (flag != FftNoDivision) spec->scale.d = 1.0 / double(n);
    }
  }
  // Lengths up to 16 run fixed codelets and need just the header. Returning here leaves pow2 at 0
  // even for 2, 4, 8 and 16.
  if (n <= 16) {
    out = {kDftHeaderBytes + 64, 0, 0};
    return StatusOk;
  }
  // The tables follow the header in the same allocation, so one buffer holds the whole transform
  // description.
  auto* tables = spec ? reinterpret_cast<uint8_t*>(spec) + kDftHeaderBytes : nullptr;
  if (isPow2(n)) {
    if (spec) {
      spec->pow2 = 1;
      // The flag goes into the fft record, which then applies the scaling itself. The drivers
      // therefore must not scale a power-of-two result again.
      StatusCode st = fftInit<kT>(&spec->fft, orderOf(n), flag, hint, tables, initBuf);
      if (st != StatusOk) return st;
      int wb = 0;
      fftGetBufSize<kT>(spec->fft, &wb);
      spec->workBytes = wb;
      return StatusOk;
    }
    int s = 0, i = 0, w = 0;
    StatusCode st = fftGetSize<kT>(orderOf(n), flag, hint, &s, &i, &w);
    out = {kDftHeaderBytes + 64, 0, 0};
    if (st != StatusOk) return st;
    out.spec = kDftHeaderBytes + a64(s) + 64;
    // A zero size stays zero, so the caller can pass no buffer; a non-zero one gets 64 bytes of
    // slack for alignment.
    out.init = a64(i) ? a64(i) + 64 : 0;
    out.work = a64(w) ? a64(w) + 64 : 0;
    return StatusOk;
  }
  out = {kDftHeaderBytes + 64, 0, 0};
  if (n >= Info::kLimit) return StatusBadSize;
  // From here on the root table is built in the Init buffer, so a null one is refused. Lengths up
  // to 16 have returned without using it.
  if (spec && !initBuf) return StatusNullPointer;
  const Route route = routeOf<kT>(n);
  const int m = route == Route::RealEven ? n / 2 : n;
  const int64_t B = tabDftBaseBytes<T>(n);
  const Cplx<T>* root = nullptr;
  uint8_t* initCursor = nullptr;
  if (spec) {
    // The root table sits at the aligned front of the Init buffer and the cursor moves past it,
    // leaving the rest as scratch for the method.
    initCursor = initTabDftBase<T>(n, initBuf);
    root = align64<const Cplx<T>>(initBuf);
  }
  uint8_t* cursor = tables;
  int64_t R = 0;
  if (route == Route::RealEven) {
    // q is n/4 rounded up, so n = 18 gives 5 entries. The forward and the inverse recombination
    // have one table each.
    const int64_t q = (int64_t(n) + 3) / 4;
    R = 2 * a64(E * q);
    if (spec) {
      // entries 1 .. ceil(n/4): the recombination reads pair k at entry k - 1
      auto* fr = align64<Cplx<T>>(cursor);
      for (int64_t k = 1; k <= q; ++k) {
        const Cplx<T> r = root[k % n];
        // The forward entry is half the root with 0.5 added to the imaginary part, so the halving
        // is already in the table. For n = 20 and k = 5 the root is (0, -1) and the entry is (0,
        // 0). The sum is formed in double and rounded once to T.
        fr[k - 1] = {T(0.5) * r.re, static_cast<T>(std::fma(0.5, double(r.im), 0.5))};
      }
      auto* ir = align64<Cplx<T>>(fr + q);
      for (int64_t k = 1; k <= q; ++k) ir[k - 1] = root[k % n];
      spec->fwdRec = fr;
      spec->invRec = ir;
      // The method's own tables start after the two recombination tables, which is why R is part
      // of the record size.
      cursor = reinterpret_cast<uint8_t*>(ir + q);
    }
    // Even lengths 18 to 30 use a codelet for the half length, so they need the recombination
    // tables but no work buffer.
    if (m <= 16) {
      out = {kDftHeaderBytes + R + 64, B + 64, 0};
      return StatusOk;
    }
  }
  if constexpr (kT == FftType::C32f) {
    PrimeFactorPlan probe;
    // If the split plan cannot factor n, control falls through to the interleaved complex method
    // below.
    if (split::ownsFactorDft_32f(&probe, n))
      return splitMethod<T>(spec, n, probe, root, cursor, initCursor, B, out);
  }
  if constexpr (kT == FftType::C64f) {
    PrimeFactorPlan probe;
    if (split::ownsFactorDft_64f(&probe, n))
      return splitMethod<T>(spec, n, probe, root, cursor, initCursor, B, out);
  }
  Sizes ms;
  StatusCode st;
  int64_t extra = 0;
  // For odd real lengths the order is real plan, real direct table, complex method. The drivers
  // test realPlan and direct in the same order.
  if (route == Route::RealOdd && realPlanServes<T>(n)) {
    ms.spec = a64(int64_t(realPfPlanBytes<T>(n)));
    // at least the plan's 2 sizeof(T) (n + largest generic factor) + 128
    ms.work = int64_t(2 * sizeof(T)) * (2 * int64_t(n)) + 128;
    if (spec) {
      spec->realPlan = realPfPlanInit<T>(n, align64<uint8_t>(cursor));
      spec->realOdd = 1;
    }
    st = StatusOk;
  } else if (route == Route::RealOdd && n <= kRealDirMax<T>) {
    // the real direct DFT: its fold records take n - 1 values of T
    ms.spec = tabDftDirBytes<T>(n);
    ms.work = int64_t(sizeof(T)) * n;
    if (spec) {
      uint8_t* at = align64<uint8_t>(cursor);
      initTabDftDir<T>(n, root, n, at);
      spec->direct = at;
    }
    st = StatusOk;
  } else {
    st = complexMethod<T>(spec, m, root, n, cursor,
                          initCursor ? align64<uint8_t>(initCursor) : nullptr, ms,
                          kT != FftType::C32f);
    // These routes copy the data into an interleaved input array and collect the result in a
    // second one, each of m values, before the method's own work area begins.
    if (route == Route::Split || route == Route::RealOdd) extra = 2 * a64(E * m);
  }
  if (st != StatusOk) return st;
  out.spec = kDftHeaderBytes + R + a64(ms.spec) + 64;
  out.init = B + a64(ms.init) + 64;
  out.work = a64(ms.work) + 64 + extra;
  // Also guards the cast of out.work to int32_t below.
  if (out.spec > 0x7fffffff || out.init > 0x7fffffff || out.work > 0x7fffffff) {
    out = {0, 0, 0};
    return StatusBadSize;
  }
  if (spec) {
    // the real direct DFT records its own figure, alignment slack included
    const bool realDirect = route == Route::RealOdd && spec->direct;
    spec->workBytes = int32_t(realDirect ? int64_t(sizeof(T)) * n + 64 : out.work);
  }
  return StatusOk;
}

// Reads the member that plan wrote for this precision; the other member must not be read.
template <class T>
T scaleOf(const EngineDftSpec* s) {
  if constexpr (sizeof(T) == 4) return s->scale.f;
  else return s->scale.d;
}

// Gives 13, 14, 15 for single precision complex, split and real, and 16, 17, 18 for double. These
// have to agree with the ids that plan takes from DftTypeInfo, or the drivers would reject valid
// records.
template <class T>
constexpr int32_t idOf(bool split, bool real) {
  return (sizeof(T) == 4 ? 13 : 16) + (split ? 1 : 0) + (real ? 2 : 0);
}

// Checks shared by the drivers; needsWork as the method requires.
inline StatusCode checkSpec(const EngineDftSpec* spec, int32_t id) {
  if (!spec) return StatusNullPointer;
  // Stops a record built for another type or precision before its tables are read as the wrong
  // element type.
  if (spec->id != id) return StatusSpecMismatch;
  return StatusOk;
}
// Tells whether a missing work size is an error. Powers of two are left out because their fft
// record may need none, and real even lengths count by their half: 30 gives 15 and needs none, 34
// gives 17 and does.
inline bool needsWork(const EngineDftSpec* s, bool real) {
  if (s->n <= 16 || s->pow2) return false;
  return !real || s->n % 2 == 1 || s->n / 2 > 16;
}

}  // namespace

template <FftType kT>
StatusCode dftGetSize(int n, int flag, int hint, int* specBytes, int* initBytes, int* workBytes) {
  if (!specBytes || !initBytes || !workBytes) return StatusNullPointer;
  if (n < 1) return StatusBadSize;
  Sizes s;
  const StatusCode st = plan<kT>(n, flag, hint, nullptr, nullptr, s);
  // plan rejects a bad flag before it sets any size, so the header size is filled in here and the
  // caller still receives usable numbers with the error.
  if (st == StatusBadNormalization) s = {kDftHeaderBytes + 64, 0, 0};
  *specBytes = int(s.spec);
  *initBytes = int(s.init);
  *workBytes = int(s.work);
  return st;
}

// The sizes computed along the way are dropped. The caller must have allocated spec and initBuf
// from dftGetSize with the same n, flag and hint.
template <FftType kT>
StatusCode dftInit(int n, int flag, int hint, EngineDftSpec* spec, uint8_t* initBuf) {
  if (!spec) return StatusNullPointer;
  if (n < 1) return StatusBadSize;
  Sizes s;
  return plan<kT>(n, flag, hint, spec, initBuf, s);
}

namespace {

template <class T, bool kInv>
__attribute__((noinline)) StatusCode straightScaled(const Cplx<T>* src, Cplx<T>* dst,
                                                    const EngineDftSpec* spec, uint8_t* work) {
  ownscDftPrimeFactStraight<T, kInv>(spec, src, dst, work);
  // The factor applies to 2n real values, the real and imaginary parts of n points.
  scaleInPlace(reinterpret_cast<T*>(dst), size_t(2) * spec->n, scaleOf<T>(spec));
  return StatusOk;
}

}  // namespace

// dftComplex of a straight plan (n > 16 and not a power of two: the plan
// needs its work buffer). Both paths end in a jump, so that the checks take
// no frame of their own.
template <class T, bool kInv>
StatusCode dftStraight(const Cplx<T>* src, Cplx<T>* dst, const EngineDftSpec* spec, uint8_t* work) {
  if (const StatusCode st = checkSpec(spec, idOf<T>(false, false))) return st;
  // A straight plan needs work space, so a record without a recorded size is taken as not properly
  // built.
  if (spec->workBytes <= 0) return StatusMemoryFault;
  if (!src || !dst || !work) return StatusNullPointer;
  if (kInv ? spec->invScaled : spec->fwdScaled)
    return straightScaled<T, kInv>(src, dst, spec, align64<uint8_t>(work));
  // straightFixed is indexed by direction, 0 forward and 1 inverse. This routine is taken just for
  // unscaled results, as scaled ones have left through the branch above.
  if (spec->straightFixed[kInv]) return ownscDftPrimeFactFixed<T, kInv>(spec, src, dst, align64<uint8_t>(work));
  return ownscDftPrimeFactStraight<T, kInv>(spec, src, dst, align64<uint8_t>(work));
}

// Lets a caller that runs many transforms pick the driver once. spec is read without a null test
// here, while the returned driver still makes its own checks.
template <class T, bool kInv>
DftComplexFn<T> dftComplexEntry(const EngineDftSpec* spec) {
  return spec->straight ? dftStraight<T, kInv> : dftComplex<T, kInv>;
}

template <class T, bool kInv>
StatusCode dftComplex(const Cplx<T>* src, Cplx<T>* dst, const EngineDftSpec* spec,
                      uint8_t* work) {
  StatusCode st = checkSpec(spec, idOf<T>(false, false));
  if (st != StatusOk) return st;
  if (spec->straight) return dftStraight<T, kInv>(src, dst, spec, work);
  const bool scaled = kInv ? spec->invScaled : spec->fwdScaled;
  // Separates a record that lacks its work size (memory fault) from a caller who passed no buffer
  // (null pointer).
  const bool buffered = needsWork(spec, false);
  if (buffered && spec->workBytes <= 0) return StatusMemoryFault;
  if (!src || !dst) return StatusNullPointer;
  if (spec->workBytes > 0 && !work) return StatusNullPointer;
  const int n = spec->n;
  if (n <= 16) {
    // The scaled codelets take the factor as an argument, so these lengths need no second pass
    // over dst.
    if (scaled)
      (kInv ? SmallDftTables<T>::tbl_cDFTinv_small_scale
            : SmallDftTables<T>::tbl_cDFTfwd_small_scale)[n - 1](src, dst, scaleOf<T>(spec));
    else (kInv ? SmallDftTables<T>::tbl_cDFTinv_small : SmallDftTables<T>::tbl_cDFTfwd_small)[n - 1](src, dst);
    return StatusOk;
  }
  uint8_t* w = spec->workBytes > 0 ? align64<uint8_t>(work) : nullptr;
  if (spec->pow2) return fftComplex<T, kInv>(src, dst, spec->fft, w);
  st = runMethod<T, kInv>(spec, n, src, dst, w);
  // Scaling is left out after a failure, when dst may not hold a result.
  if (st == StatusOk && scaled) scaleInPlace(reinterpret_cast<T*>(dst), size_t(2) * n, scaleOf<T>(spec));
  return st;
}

// Transforms half-precision input with the prime-factor plan. HalfRun::none from the checks below
// means nothing has been run and the caller has to take another route.
template <bool kInv>
HalfRun dftComplexHalfIn(const Complex16f* src, Complex32f* dst, const EngineDftSpec* spec,
                         uint8_t* work, Complex16f* half) {
  if (!spec || spec->id != idOf<float>(false, false) || !src || !dst || !work) return HalfRun::none;
  if (spec->n <= 16 || spec->pow2 || spec->primeFact != 1 || spec->workBytes <= 0)
    return HalfRun::none;
  const bool scaled = kInv ? spec->invScaled : spec->fwdScaled;
  // scale 1 for an unscaled result: the last stage then only rounds
  const HalfRun r = ownscDftPrimeFactHalf<kInv>(spec, src, dst, align64<uint8_t>(work), half,
                                                scaled ? spec->scale.f : 1.0f);
  // A run that reports single has left the scaling to be done here. Other outcomes are returned as
  // they are, since the run was given the factor.
  if (r == HalfRun::single && scaled)
    scaleInPlace(reinterpret_cast<float*>(dst), size_t(2) * spec->n, spec->scale.f);
  return r;
}

template HalfRun dftComplexHalfIn<false>(const Complex16f*, Complex32f*, const EngineDftSpec*, uint8_t*,
                                         Complex16f*);
template HalfRun dftComplexHalfIn<true>(const Complex16f*, Complex32f*, const EngineDftSpec*, uint8_t*,
                                        Complex16f*);

template <class T, bool kInv>
StatusCode dftSplit(const T* sr, const T* si, T* dr, T* di, const EngineDftSpec* spec,
                    uint8_t* work) {
  StatusCode st = checkSpec(spec, idOf<T>(true, false));
  if (st != StatusOk) return st;
  const bool buffered = needsWork(spec, false);
  if (buffered && spec->workBytes <= 0) return StatusMemoryFault;
  if (!sr || !si || !dr || !di) return StatusNullPointer;
  if (spec->workBytes > 0 && !work) return StatusNullPointer;
  const int n = spec->n;
  const bool scaled = kInv ? spec->invScaled : spec->fwdScaled;
  if (n <= 16) {
    if (scaled)
      (kInv ? SmallDftTables<T>::tbl_crDFTinv_small_scale
            : SmallDftTables<T>::tbl_crDFTfwd_small_scale)[n - 1](sr, si, dr, di, scaleOf<T>(spec));
    else (kInv ? SmallDftTables<T>::tbl_crDFTinv_small : SmallDftTables<T>::tbl_crDFTfwd_small)[n - 1](sr, si, dr, di);
    return StatusOk;
  }
  uint8_t* w = spec->workBytes > 0 ? align64<uint8_t>(work) : nullptr;
  if (spec->pow2) return fftSplit<T, kInv>(sr, si, dr, di, spec->fft, w);
  // The marks 2 and 3 belong to the split plans of the two precisions; the work pointer is cast to
  // the element type each one expects.
  if (spec->primeFact == (sizeof(T) == 4 ? 2 : 3)) {
    if constexpr (sizeof(T) == 4)
      split::ownscrDftPrimeFact_32f<kInv>(spec, sr, si, dr, di, reinterpret_cast<Complex32f*>(w));
    else split::ownscrDftPrimeFact_64f<kInv>(spec, sr, si, dr, di, reinterpret_cast<double*>(w));
    if (scaled) {
      scaleInPlace(dr, size_t(n), scaleOf<T>(spec));
      scaleInPlace(di, size_t(n), scaleOf<T>(spec));
    }
    return StatusOk;
  }
  Cplx<T> small[2][16];
  Cplx<T>* a = small[0];
  Cplx<T>* b = small[1];
  uint8_t* mw = nullptr;
  if (n > 16) {
    // The work buffer is laid out as interleaved input, interleaved output and method scratch,
    // each starting at a multiple of 64. This is the space plan added as extra.
    a = reinterpret_cast<Cplx<T>*>(w);
    b = align64<Cplx<T>>(a + n);
    mw = align64<uint8_t>(b + n);
  }
  // Both inputs are copied before any output is stored, so the output arrays may be the input
  // arrays on this path.
  for (int k = 0; k < n; ++k) a[k] = {loadAt(sr, k), loadAt(si, k)};
  st = runMethod<T, kInv>(spec, n, a, b, mw);
  if (st != StatusOk) return st;
  const T s = scaled ? scaleOf<T>(spec) : T(1);
  // The factor is applied while the parts are separated, which saves a pass over each output.
  for (int k = 0; k < n; ++k) {
    storeAt(dr, k, scaled ? b[k].re * s : b[k].re);
    storeAt(di, k, scaled ? b[k].im * s : b[k].im);
  }
  return StatusOk;
}

namespace {

// The real forward transform into Perm order, unscaled.
template <class T>
StatusCode realFwdPerm(const T* src, T* dst, const EngineDftSpec* spec, uint8_t* w) {
  const int n = spec->n;
  if (n <= 16) {
    SmallRealDftTables<T>::tbl_rDFTfwd_small[n - 1](src, dst);
    return StatusOk;
  }
  // Here the result does come back scaled if the record asks for it, which is why the caller
  // leaves out its own scaling for powers of two.
  if (spec->pow2) return fftRealFwd<T, LayoutPerm>(src, dst, spec->fft, w);
  if (n % 2 == 1) {
    if (spec->realPlan) {
      ownsrDftFwd_PrimeFact<T>(static_cast<const RealPfPlan<T>*>(spec->realPlan), src, dst,
                               reinterpret_cast<T*>(w));
      return StatusOk;
    }
    if (spec->direct) {
      ownsrDftFwd_Dir<T>(src, dst, n, spec->direct, reinterpret_cast<T*>(w));
      return StatusOk;
    }
    auto* a = reinterpret_cast<Cplx<T>*>(w);
    auto* b = align64<Cplx<T>>(a + n);
    // The real input becomes complex with zero imaginary parts; the whole source is read before
    // dst is written.
    for (int k = 0; k < n; ++k) a[k] = {loadAt(src, k), 0};
    const StatusCode st = runMethod<T, false>(spec, n, a, b, align64<uint8_t>(b + n));
    if (st != StatusOk) return st;
    storeAt(dst, 0, b[0].re);
    // The spectrum of real data is conjugate-symmetric, so bins 1 to (n - 1)/2 are enough. For n =
    // 51 the last is k = 25, stored at 49 and 50, which fills the n values exactly.
    for (int k = 1; 2 * k < n; ++k) storeAt(dst, 2 * k - 1, b[k].re), storeAt(dst, 2 * k, b[k].im);
    return StatusOk;
  }
  const int h = n / 2;
  auto* z = reinterpret_cast<Cplx<T>*>(dst);
  // Neighbouring reals are taken as one complex value, even samples as real and odd samples as
  // imaginary parts, so half the length does the work.
  const StatusCode st = runMethod<T, false>(spec, h, reinterpret_cast<const Cplx<T>*>(src), z, w);
  if (st != StatusOk) return st;
  // Bin 0 of the half transform holds the sum of the even samples and the sum of the odd ones.
  // Their sum is bin 0 of the real transform and their difference is bin n/2, both purely real.
  const T r = loadAt(dst, 0), i = loadAt(dst, 1);
  storeAt(dst, 0, r + i);
  storeAt(dst, 1, r - i);
  owns_cRealRecombine<T>(z, h, static_cast<const Cplx<T>*>(spec->fwdRec));
  return StatusOk;
}

// The real inverse transform from Perm order, in place on dst, unscaled.
template <class T>
StatusCode realInvPerm(T* dst, const EngineDftSpec* spec, uint8_t* w) {
  const int n = spec->n;
  if (n <= 16) {
    SmallRealDftTables<T>::tbl_rDFTinv_small[n - 1](dst, dst);
    return StatusOk;
  }
  if (spec->pow2) return fftRealInv<T, LayoutPerm>(dst, dst, spec->fft, w);
  if (n % 2 == 1) {
    if (spec->realPlan) {
      ownsrDftInv_PrimeFact<T>(static_cast<const RealPfPlan<T>*>(spec->realPlan), dst, dst,
                               reinterpret_cast<T*>(w));
      return StatusOk;
    }
    if (spec->direct) {
      ownsrDftInv_Dir<T>(dst, dst, n, spec->direct, reinterpret_cast<T*>(w));
      return StatusOk;
    }
    auto* a = reinterpret_cast<Cplx<T>*>(w);
    auto* b = align64<Cplx<T>>(a + n);
    // Rebuilds the full spectrum from the stored half: bin n - k is the conjugate of bin k, which
    // makes the inverse real apart from rounding. Only its real parts are kept.
    a[0] = {loadAt(dst, 0), 0};
    for (int k = 1; 2 * k < n; ++k) {
      const T re = loadAt(dst, 2 * k - 1), im = loadAt(dst, 2 * k);
      a[k] = {re, im};
      a[n - k] = {re, -im};
    }
    const StatusCode st = runMethod<T, true>(spec, n, a, b, align64<uint8_t>(b + n));
    if (st != StatusOk) return st;
    for (int k = 0; k < n; ++k) storeAt(dst, k, b[k].re);
    return StatusOk;
  }
  const int h = n / 2;
  auto* z = reinterpret_cast<Cplx<T>*>(dst);
  // Bins 0 and n/2 are read before the recombination, which works in place on the same memory.
  // They are then merged into bin 0 of the half-length spectrum.
  const T r0 = loadAt(dst, 0), top = loadAt(dst, 1);
  owns_cCcsRecombine<T>(z, z, h, static_cast<const Cplx<T>*>(spec->invRec));
  storeAt(dst, 0, r0 + top);
  storeAt(dst, 1, r0 - top);
  return runMethod<T, true>(spec, h, z, z, w);
}

}  // namespace

template <class T, int kLayout>
StatusCode dftRealFwd(const T* src, T* dst, const EngineDftSpec* spec, uint8_t* work) {
  StatusCode st = checkSpec(spec, idOf<T>(false, true));
  if (st != StatusOk) return st;
  if (needsWork(spec, true) && spec->workBytes <= 0) return StatusMemoryFault;
  if (!src || !dst) return StatusNullPointer;
  if (spec->workBytes > 0 && !work) return StatusNullPointer;
  const int n = spec->n;
  uint8_t* w = spec->workBytes > 0 ? align64<uint8_t>(work) : nullptr;
  st = realFwdPerm<T>(src, dst, spec, w);
  // A power of two above 16 was already scaled by its fft record, and scaling again would apply
  // the factor twice.
  if (st == StatusOk && spec->fwdScaled && !(spec->pow2 && n > 16))
    scaleInPlace(dst, size_t(n), scaleOf<T>(spec));
  if constexpr (kLayout == LayoutPack) {
    // For odd n and for n = 2 the Pack and Perm orders are the same, so nothing is moved.
    if (n % 2 == 0 && n >= 4) owns_sPermToPack<T>(dst, n);
  } else if constexpr (kLayout == LayoutCcs) {
    if (n % 2 == 0) {
      // Bin n/2 moves from index 1 to index n and gets a zero imaginary part, so dst must hold n +
      // 2 values for even n.
      if (n > 1) storeAt(dst, n, loadAt(dst, 1)), storeAt(dst, n + 1, 0);
    } else {
      // Odd n shifts by one place to make room for the zero imaginary part of bin 0. Going
      // downwards keeps values from being overwritten before they are moved. For n = 5 the result
      // takes 6 values.
      for (int k = n - 1; k >= 1; --k) storeAt(dst, k + 1, loadAt(dst, k));
    }
    storeAt(dst, 1, 0);
  }
  return st;
}

template <class T, int kLayout>
StatusCode dftRealInv(const T* src, T* dst, const EngineDftSpec* spec, uint8_t* work) {
  StatusCode st = checkSpec(spec, idOf<T>(false, true));
  if (st != StatusOk) return st;
  if (needsWork(spec, true) && spec->workBytes <= 0) return StatusMemoryFault;
  if (!src || !dst) return StatusNullPointer;
  if (spec->workBytes > 0 && !work) return StatusNullPointer;
  const int n = spec->n;
  uint8_t* w = spec->workBytes > 0 ? align64<uint8_t>(work) : nullptr;
  // The Perm form in dst first.
  if constexpr (kLayout == LayoutPack) {
    if (n % 2 == 0 && n >= 4) owns_sPackToPerm<T>(src, dst, n);
    else if (dst != src) std::memmove(dst, src, sizeof(T) * size_t(n));
  } else if constexpr (kLayout == LayoutCcs) {
    if (n % 2 == 0) {
      const T top = n > 1 ? loadAt(src, n) : T(0);
      // The bins from 1 on start at index 2 in both layouts, so they are copied straight across.
      // The imaginary parts of bins 0 and n/2 are not read.
      if (dst != src && n > 2) std::memmove(dst + 2, src + 2, sizeof(T) * size_t(n - 2));
      storeAt(dst, 0, loadAt(src, 0));
      if (n > 1) storeAt(dst, 1, top);
    } else {
      storeAt(dst, 0, loadAt(src, 0));
      // Closes the gap left by the imaginary part of bin 0. memmove is needed because source and
      // target overlap when src equals dst.
      std::memmove(dst + 1, src + 2, sizeof(T) * size_t(n - 1));
    }
  } else {
    if (dst != src) std::memmove(dst, src, sizeof(T) * size_t(n));
  }
  // The inverse runs in place on dst, so from here src is no longer read and keeps its contents
  // unless it is the same array.
  st = realInvPerm<T>(dst, spec, w);
  if (st == StatusOk && spec->invScaled && !(spec->pow2 && n > 16))
    scaleInPlace(dst, size_t(n), scaleOf<T>(spec));
  return st;
}

// Reports whether the prime-factor plan serves n and with which radices. On refusal radix and
// records are left untouched; otherwise radix needs room for lastStage + 2 entries.
template <class T>
bool pfAccepts(int n, bool, int32_t* radix, int* records) {
  EngineDftSpec s;
  std::memset(static_cast<void*>(&s), 0, sizeof(s));
  if (!ownsTestDftPrimeFact<T>(&s.plan, n)) return false;
  // The size call is made for its effect on the record: the preparation rewrites the radices, and
  // the rewritten ones are reported.
  pfGetSize<T>(&s, n);
  *records = s.plan.lastStage + 2;
  for (int j = 0; j < *records; ++j) radix[j] = s.plan.stages[j].radix;
  return true;
}

// The templates are defined in this source file, so the instantiations other sources link against
// have to be listed explicitly. A new type or layout needs an entry here as well.
#define OVK_DFT_TYPE(K)                                                                   \
  template StatusCode dftGetSize<FftType::K>(int, int, int, int*, int*, int*);           \
  template StatusCode dftInit<FftType::K>(int, int, int, EngineDftSpec*, uint8_t*);
OVK_DFT_TYPE(C32fc)
OVK_DFT_TYPE(C32f)
OVK_DFT_TYPE(R32f)
OVK_DFT_TYPE(C64fc)
OVK_DFT_TYPE(C64f)
OVK_DFT_TYPE(R64f)
#undef OVK_DFT_TYPE

#define OVK_DFT_PREC(T)                                                                   \
  template StatusCode dftComplex<T, false>(const Cplx<T>*, Cplx<T>*, const EngineDftSpec*, \
                                           uint8_t*);                                     \
  template StatusCode dftComplex<T, true>(const Cplx<T>*, Cplx<T>*, const EngineDftSpec*,  \
                                          uint8_t*);                                      \
  template DftComplexFn<T> dftComplexEntry<T, false>(const EngineDftSpec*);               \
  template DftComplexFn<T> dftComplexEntry<T, true>(const EngineDftSpec*);                \
  template StatusCode dftStraight<T, false>(const Cplx<T>*, Cplx<T>*, const EngineDftSpec*, \
                                            uint8_t*);                                    \
  template StatusCode dftStraight<T, true>(const Cplx<T>*, Cplx<T>*, const EngineDftSpec*,  \
                                           uint8_t*);                                     \
  template StatusCode dftSplit<T, false>(const T*, const T*, T*, T*, const EngineDftSpec*, \
                                         uint8_t*);                                       \
  template StatusCode dftSplit<T, true>(const T*, const T*, T*, T*, const EngineDftSpec*,  \
                                        uint8_t*);                                        \
  template StatusCode dftRealFwd<T, LayoutCcs>(const T*, T*, const EngineDftSpec*, uint8_t*); \
  template StatusCode dftRealFwd<T, LayoutPack>(const T*, T*, const EngineDftSpec*, uint8_t*); \
  template StatusCode dftRealFwd<T, LayoutPerm>(const T*, T*, const EngineDftSpec*, uint8_t*); \
  template StatusCode dftRealInv<T, LayoutCcs>(const T*, T*, const EngineDftSpec*, uint8_t*); \
  template StatusCode dftRealInv<T, LayoutPack>(const T*, T*, const EngineDftSpec*, uint8_t*); \
  template StatusCode dftRealInv<T, LayoutPerm>(const T*, T*, const EngineDftSpec*, uint8_t*); \
  template bool pfAccepts<T>(int, bool, int32_t*, int*);
OVK_DFT_PREC(float)
OVK_DFT_PREC(double)
#undef OVK_DFT_PREC

}  // namespace ovk::engine
