// Multi-rate FIR: sizing, Init (method choice, tap and start tables) and the
// filter front ends, drivers and bounded tails. Both factors 1 forward to the
// single-rate filter.
#include "signal/fir/firmr.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

#include "signal/fir/firsr.h"
#include "signal/frame/element_at.h"

namespace ovk::fir {
namespace {

// Resamples a signal by upFactor / downFactor through an FIR filter, computing just the outputs
// that are kept. mrGetSize and mrInit share geometry(), so the sizes reported and the layout
// written by buildState() must change together. Init turns the taps into per-output rows and a
// table of start samples, a pattern that repeats after 4U outputs and 4D inputs. mrFilter puts the
// delay line and the first inputs into a window in pBuf; Runner then gives whole periods to a
// kernel and the end of the sequence to tail(). mrFilter16 wraps this in int16 conversion, chunk
// by chunk.
inline int64_t r16(int64_t x) { return (x + 15) & ~int64_t(15); }
// Rounds towards minus infinity, where C++ division rounds towards zero; samples in the delay line
// have negative indices and need this. b must be positive. floorDiv(-3, 2) is -((3 + 1) / 2) = -2.
inline int64_t floorDiv(int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
inline int64_t ceilDiv(int64_t a, int64_t b) { return -floorDiv(-a, b); }

template <class T>
inline void copyN(const T* s, T* d, int64_t n) {
  // memmove, because callers shift data within one array, such as the unread input of an in-place
  // call. Equal pointers are skipped, so copying dd to W costs nothing when both are one buffer.
  if (n > 0 && s != d) std::memmove(static_cast<void*>(d), s, static_cast<size_t>(n) * sizeof(T));
}
template <class T>
inline void zeroN(T* d, int64_t n) {
  if (n > 0) std::memset(static_cast<void*>(d), 0, static_cast<size_t>(n) * sizeof(T));
}

// MrKind::Mixed is in neither group: it runs float taps over complex data.
template <MrKind K>
constexpr bool kRealKind = K == MrKind::R32f || K == MrKind::R64f;
template <MrKind K>
constexpr bool kComplexKind = K == MrKind::C32fc || K == MrKind::C64fc;

// Everything the Init and the size query derive from (L, U, D): the method,
// the window and delay lengths, the block parameters, the area sizes of the
// state and its total B.
struct Geo {
  int64_t L, U, D, P, P2, M, q1, W, I, H;
  int method;
  // Byte sizes, in the order buildState() lays the areas out. B also covers the state record, the
  // reversed taps and the work area.
  int64_t tapArea, startArea, dlyArea, B;
};

// The ratio is the share of real taps when four output rows, each shifted by D, are merged into
// one block; a dense block picks the direct method. For L = 8, D = 3 it is 8 / 17 = 0.47, so U = 2
// runs direct and U = 1 decimating.
template <MrKind K>
int methodOf(int64_t L, int64_t U, int64_t D) {
  if constexpr (K == MrKind::R64f) {
    const double r = double(L) / double(L + 3 * D);
    if (U != 1) return r > 0.3 ? kMrDirect : kMrIndexed;
    return r > 0.5 ? kMrDirect : kMrDecimating;
  } else if constexpr (K == MrKind::R32f) {
    const float r = float(L) / float(L + 3 * D);
    // Comparing a float ratio with the double 0.3 decides ties. L = 9, D = 7 gives 9 / 30, which
    // as a float lies just above 0.3 and picks direct, while R64f gets exactly the constant and
    // picks indexed.
    if (U != 1) return double(r) > 0.3 ? kMrDirect : kMrIndexed;
    return r > 0.5f ? kMrDirect : kMrDecimating;
  } else {
    return kMrIndexed;
  }
}

template <MrKind K>
Geo geometry(int64_t L, int64_t U, int64_t D) {
  Geo g{};
  g.L = L; g.U = U; g.D = D;
  g.method = methodOf<K>(L, U, D);
  g.P = (L + U - 1) / U;
  g.P2 = (g.P + 1) & ~int64_t(1);
  // Four rows shifted by D span L + 3D upsampled positions; the multiple of U gives each phase the
  // same q1 samples.
  g.M = (L + 3 * D + U - 1) / U * U;
  g.q1 = g.M / U;
  g.W = std::max(U * g.P2, g.M);
  const int64_t base = g.method == kMrDirect ? g.q1 : g.P;
  // The smallest multiple of 4D strictly above base, so it exceeds P even when base is a multiple
  // itself: base = 4, D = 1 gives 8.
  const int64_t Q4 = (base / (4 * D) + 1) * 4 * D;
  // c4 is a multiple of 4, so H is a whole number of 4U periods and the outputs after it start
  // again at table entry 0. Also c4 * D >= P, so those outputs no longer need the delay line.
  const int64_t c2 = (g.P + D - 1) / D, c4 = (c2 + 3) & ~int64_t(3);
  g.H = c4 * U;
  g.I = Q4 + 1 + D * (c4 - c2);
  const int64_t P = g.P, I = g.I, M = g.M, W = g.W;
  const bool dir = g.method == kMrDirect;
  if constexpr (K == MrKind::R64f) {
    g.tapArea = 32 * M;
    // Holds U + 1 int32 offsets for the direct method and 4U + 1 for the others: U = 2 takes 16 or
    // 48 bytes after rounding.
    g.startArea = dir ? r16(4 * U + 4) : 16 * U + 16;
    g.dlyArea = r16(8 * (P + I) + 8);
    // The last term is the work area. It must hold the tables Init writes there and also 4096
    // samples for in-place chunks.
    g.B = dir ? 176 + r16(8 * L) + 32 * M + g.startArea + g.dlyArea + 8 * std::max<int64_t>(4 * M, 4096)
              : 191 + r16(8 * L) + 32 * M + g.startArea + g.dlyArea + std::max<int64_t>(32 * M, 32768);
  } else if constexpr (K == MrKind::R32f) {
    g.tapArea = 16 * M;
    g.startArea = dir ? r16(4 * U + 4) : 16 * U + 16;
    g.dlyArea = dir ? r16(4 * (P + I) + 4) : r16(4 * (P + I + 1));
    g.B = dir ? 176 + r16(4 * L) + 16 * M + g.startArea + g.dlyArea + 4 * std::max<int64_t>(4 * M, 4096)
              : 160 + r16(4 * L) + 16 * M + g.startArea + g.dlyArea + 4 * std::max<int64_t>(8 * M, 4096);
  } else if constexpr (K == MrKind::C32fc) {
    // Uses W because rows are padded to P2 taps and U * P2 can exceed M: L = 1, U = 8, D = 1 gives
    // 16 against 8. Two tables of 4U * P2 taps are stored.
    g.tapArea = 64 * W;
    g.startArea = 16 * U + 16;
    g.dlyArea = r16(8 * (P + I + 1));
    g.B = 160 + r16(8 * L) + 64 * W + g.startArea + g.dlyArea + std::max<int64_t>(32 * W, 32768);
  } else if constexpr (K == MrKind::C64fc) {
    g.tapArea = 128 * W;
    g.startArea = 16 * U + 16;
    g.dlyArea = 16 * (P + I + 1);
    g.B = 191 + 16 * (L + P + I) + 128 * W + g.startArea + std::max<int64_t>(32 * W, 65536);
  } else {
    g.tapArea = 32 * M;
    g.startArea = 16 * U + 16;
    g.dlyArea = r16(8 * (P + I) + 8);
    // Which of the two extra tables gets built depends on upPhase, which the size query is not
    // given, so the larger one is reserved.
    const int64_t X = (U == 2 && D == 1) ? 64 * P + 192 : 0;
    g.B = 240 + r16(4 * L) + g.startArea + g.dlyArea + 32 * M + std::max<int64_t>(32 * M, 32768) +
          std::max(X, 16 * U * r16(2 * P));
  }
  return g;
}

template <MrKind K>
StatusCode checkFactors(int tapsLen, int upFactor, int downFactor) {
  if (tapsLen < 1) return StatusBadTapsLength;
  if (upFactor < 1 || downFactor < 1) return StatusBadRateFactor;
  return StatusOk;
}

// ---- Init -------------------------------------------------------------------

template <class H>
H conjOf(H v) {
  v.im = -v.im;
  return v;
}

// Fills the state at S; g must come from geometry() for the same kind. The state stores absolute
// pointers into the caller's memory, so a byte copy elsewhere would still refer to the old block.
template <MrKind K>
void buildState(const typename MrTraits<K>::Tap* h, const Geo& g, int64_t up, int64_t dn, uint8_t* S) {
  using Tr = MrTraits<K>;
  using Tap = typename Tr::Tap;
  using Data = typename Tr::Data;
  const int64_t L = g.L, U = g.U, D = g.D, P = g.P, M = g.M, per = 4 * U;
  MrState* st = reinterpret_cast<MrState*>(S);
  uint8_t* at = S + Tr::T0;
  Tap* rev = reinterpret_cast<Tap*>(at);
  at += r16(L * Tr::e);
  uint8_t* tapTab = at;
  at += g.tapArea;
  int32_t* startTab = reinterpret_cast<int32_t*>(at);
  at += g.startArea;
  Data* dly = reinterpret_cast<Data*>(at);
  at += g.dlyArea;
  uint8_t* work = at;

  st->id = Tr::id;
  st->revTaps = rev;
  st->dlyArea = dly;
  st->tapsLen = int32_t(L);
  st->upFactor = int32_t(U);
  st->blockIn = int32_t(g.I);
  st->downFactor = int32_t(D);
  st->blockOut = int32_t(g.H);
  std::memset(st->zero48, 0, sizeof st->zero48);
  st->minusOne = -1;
  st->zero68 = 0;
  st->startTab = startTab;
  st->tapTab = tapTab;
  st->dlyLen = int32_t(P);
  st->workTab = work;
  st->zero144 = 0;
  st->upPhase = int32_t(up);
  st->downPhase = int32_t(dn);
  if constexpr (kRealKind<K>) st->method = g.method;
  if constexpr (kComplexKind<K>) st->tapsPerGroup = int32_t(g.P2);
  else st->tapsPerGroup = int32_t(g.method == kMrDirect ? g.q1 : P);
  // Reversed, so that taps follow the samples from oldest to newest, the order in which the sums
  // run.
  for (int64_t i = 0; i < L; ++i) rev[i] = loadAt(h, L - 1 - i);

  if (g.method == kMrDirect) {
    if constexpr (kRealKind<K>) {
      Tap* tt = reinterpret_cast<Tap*>(tapTab);
      Tap* wt = reinterpret_cast<Tap*>(work);
      // Tap of output k of a group at upsampled column c. Each output lies D further on than the
      // one before, and columns outside its L taps are zero.
      auto row = [&](int64_t k, int64_t c) -> Tap {
        const int64_t i = c - k * D;
        return i >= 0 && i < L ? rev[i] : Tap(0);
      };
      for (int64_t c = 0; c < M; ++c)
        for (int64_t k = 0; k < 4; ++k) wt[4 * c + k] = row(k, c);
      int64_t prev = 0;
      for (int64_t j = 0; j < U; ++j) {
        const int64_t first = dn + 4 * D * j - L + 1;
        // Distance to the next position that carries an input, one equal to up modulo U. The added
        // U is needed because % keeps a negative sign: up = 0, first = 3, U = 2 gives (-1 + 2) % 2
        // = 1.
        const int64_t b0 = ((up - first) % U + U) % U;
        // The dividend is an exact multiple of U, so plain division is right for negative values
        // too. P is added because input 0 lies behind the delay line.
        const int64_t c = P + (first + b0 - up) / U;
        for (int64_t i = 0; i < g.q1; ++i)
          for (int64_t k = 0; k < 4; ++k) tt[4 * (j * g.q1 + i) + k] = row(k, b0 + i * U);
        // Stored as steps between groups, with entry U closing the period. L = 5, U = 2, D = 1 and
        // zero phases give c = 1 and 3, so the table is 1, 2, 1 and sums to 4D.
        startTab[j] = int32_t(j == 0 ? c : c - prev);
        prev = c;
      }
      startTab[U] = int32_t(4 * D - prev);
    }
  } else {
    // Per output of a period: its first contributing sample and its taps in
    // sample order; the index tables go to the work area.
    const int64_t row = kComplexKind<K> ? g.P2 : P;
    int32_t* tapIdx = reinterpret_cast<int32_t*>(work);
    int32_t* smpIdx = tapIdx + per * row;
    int64_t prevStart = 0;
    for (int64_t m = 0; m < per; ++m) {
      const int64_t pos = dn + m * D;
      // Input n sits at upsampled position n * U + up and counts while its tap index stays within
      // 0 to L - 1. L = 5, U = 2, up = 0, pos = 1 gives sf = ceilDiv(-3, 2) = -1 and sl = 0, which
      // selects h[3] and h[1].
      const int64_t sf = ceilDiv(pos - L + 1 - up, U), sl = floorDiv(pos - up, U);
      const int64_t cnt = std::max<int64_t>(0, sl - sf + 1);
      // With L below U an output may have no input at all: L = 1, U = 3, up = 0, pos = 1 gives sf
      // = 1, sl = 0. It keeps the previous start and gets a row of zero taps.
      const int64_t start = (cnt > 0 || m == 0) ? P + sf : prevStart;
      startTab[m] = int32_t(start);
      prevStart = start;
      for (int64_t n = 0; n < row; ++n) {
        tapIdx[m * row + n] = n < cnt ? int32_t(pos - (sf + n) * U - up) : -1;
        smpIdx[m * row + n] = n < cnt ? int32_t(P + sf + n) : -1;
      }
    }
    startTab[per] = int32_t(4 * D);
    if constexpr (kRealKind<K>) {
      Tap* tt = reinterpret_cast<Tap*>(tapTab);
      for (int64_t i = 0; i < per * P; ++i) tt[i] = tapIdx[i] >= 0 ? loadAt(h, tapIdx[i]) : Tap(0);
    } else if constexpr (kComplexKind<K>) {
      Tap* first = reinterpret_cast<Tap*>(tapTab);
      Tap* second = first + per * row;
      for (int64_t i = 0; i < per * row; ++i) {
        Tap v{};
        if (tapIdx[i] >= 0) v = loadAt(h, tapIdx[i]);
        // The first table holds conjugates, the second the same taps with re and im swapped.
        // tail() reads just the first and negates im again.
        first[i] = conjOf(v);
        second[i] = Tap{v.im, v.re};
        if (tapIdx[i] < 0) second[i] = Tap{0, 0};
      }
      constexpr int32_t E = int32_t(Tr::E);
      // Turns absolute starts into steps scaled by E. It must run downwards, because each step
      // needs the still absolute value of its lower neighbour.
      for (int64_t m = per; m >= 1; --m) startTab[m] = E * (startTab[m] - startTab[m - 1]);
      startTab[0] = E * startTab[0];
    } else {
      float* tt = reinterpret_cast<float*>(tapTab);
      std::memset(tt, 0, static_cast<size_t>(8 * M) * sizeof(float));
      if (U == 1) {
        for (int64_t n = 0; n < L; ++n) tt[2 * n] = tt[2 * n + 1] = loadAt(h, L - 1 - n);
      } else {
        for (int64_t m = 0; m < per; ++m)
          for (int64_t n = 0; n < P; ++n) {
            const int32_t t = tapIdx[m * P + n];
            // m >> 2 is the group of four outputs and m & 3 the lane in it; the odd floats stay
            // zero from the memset. P = 3, m = 5, n = 1 lands at 8 * (3 + 1) + 2 = 34.
            tt[8 * ((m >> 2) * P + n) + 2 * (m & 3)] = t >= 0 ? loadAt(h, t) : 0.0f;
          }
      }
      // Starts behind the work area, which in-place calls overwrite.
      MrAux* aux = reinterpret_cast<MrAux*>(work + std::max<int64_t>(32 * M, 32768));
      st->aux = aux;
      aux->upFactor = int32_t(U);
      aux->upPhase = int32_t(up);
      aux->downFactor = int32_t(D);
      aux->downPhase = int32_t(dn);
      float* at2 = reinterpret_cast<float*>(reinterpret_cast<uint8_t*>(aux) + 64);
      if (U == 2 && D == 1 && up == 0) {
        zeroN(at2, 16 * P + 48);
        for (int64_t b = 0; b < P + 3; ++b)
          for (int64_t p = 0; p < 8; ++p) {
            // Tap with which sample b enters output p, for eight outputs at once; P + 3 samples
            // suffice as two outputs advance one sample. With L = 5, P = 3, b = 0 feeds output 0
            // with h[4], and b = 5 feeds outputs 6 and 7 with h[0] and h[1].
            const int64_t i = p + 2 * (P - 1 - b);
            at2[16 * b + 2 * p] = at2[16 * b + 2 * p + 1] = i >= 0 && i < L ? loadAt(h, i) : 0.0f;
          }
      } else {
        // For U above 1, row k * U + j repeats the taps of output 4j + k, each doubled for re and
        // im.
        const int64_t R = r16(2 * P);
        for (int64_t k = 0; k < 4; ++k)
          for (int64_t j = 0; j < U; ++j)
            for (int64_t n = 0; n < P; ++n)
              at2[(k * U + j) * R + 2 * n] = at2[(k * U + j) * R + 2 * n + 1] = tt[8 * (j * P + n) + 2 * k];
      }
    }
  }
  zeroN(dly, P + g.I + 1);
}

}  // namespace

template <MrKind K>
StatusCode mrGetSize(int tapsLen, int upFactor, int downFactor, int* pSpecSize, int* pBufSize) {
  if (StatusCode s = checkFactors<K>(tapsLen, upFactor, downFactor); s != StatusOk) return s;
  if (!pSpecSize || !pBufSize) return StatusNullPointer;
  if (upFactor == 1 && downFactor == 1) {
    return firGetSize<MrTraits<K>::sr>(tapsLen, pSpecSize, pBufSize);
  }
  const Geo g = geometry<K>(tapsLen, upFactor, downFactor);
  if (g.B > INT_MAX) return StatusSizeBeyondIntRange;
  // Adds 128 bytes of head, the tap copy, the state and 63 bytes for rounding the pointer up. A
  // 64-byte tap copy and B = 1000 give 1255 | 63 = 1279.
  const int64_t spec = (align64(MrTraits<K>::e * g.L) + g.B + 191) | 63;
  // 16 bytes per sample fits the widest data kind in the window of P + I + 1 samples. The same
  // buffer must also hold the chunk buffers and delay lines of mrFilter16().
  const int64_t buf = ((16 * (g.P + g.I) + 79) & ~int64_t(63)) + ((32 * g.P + 126) & ~int64_t(127)) + 65599;
  if (spec > INT_MAX || buf > INT_MAX) return StatusSizeBeyondIntRange;
  *pSpecSize = int(spec);
  *pBufSize = int(buf);
  return StatusOk;
}

StatusCode mrGetSizeByType(int tapsLen, int upFactor, int downFactor, int tapsType, int* pSpecSize,
                           int* pBufSize) {
  // The checks do not depend on the kind, so they can run before the type is known; a bad length
  // or factor is reported ahead of a bad type.
  if (StatusCode s = checkFactors<MrKind::R32f>(tapsLen, upFactor, downFactor); s != StatusOk) return s;
  if (!pSpecSize || !pBufSize) return StatusNullPointer;
  switch (tapsType) {
    case Type32f: return mrGetSize<MrKind::R32f>(tapsLen, upFactor, downFactor, pSpecSize, pBufSize);
    case Type32fc: return mrGetSize<MrKind::C32fc>(tapsLen, upFactor, downFactor, pSpecSize, pBufSize);
    case Type64f: return mrGetSize<MrKind::R64f>(tapsLen, upFactor, downFactor, pSpecSize, pBufSize);
    case Type64fc: return mrGetSize<MrKind::C64fc>(tapsLen, upFactor, downFactor, pSpecSize, pBufSize);
    default: return StatusBadDataType;
  }
}

template <MrKind K>
StatusCode mrInit(const typename MrTraits<K>::Tap* pTaps, int tapsLen, int upFactor, int upPhase, int downFactor,
                  int downPhase, uint8_t* pSpec) {
  using Tr = MrTraits<K>;
  if (StatusCode s = checkFactors<K>(tapsLen, upFactor, downFactor); s != StatusOk) return s;
  if (upPhase < 0 || upPhase >= upFactor || downPhase < 0 || downPhase >= downFactor) return StatusBadRatePhase;
  if (!pTaps || !pSpec) return StatusNullPointer;
  uint8_t* A = reinterpret_cast<uint8_t*>(alignedSpec(pSpec));
  MrHead* head = reinterpret_cast<MrHead*>(A);
  if (upFactor == 1 && downFactor == 1) {
    // firInit builds its own record at A, so the head fields below are written after it.
    if (StatusCode s = firInit<Tr::sr>(pTaps, tapsLen, AlgAuto, A); s != StatusOk) return s;
    head->tapsLen = tapsLen;
    head->singleRate = 1;
    return StatusOk;
  }
  // Group positions are 32-bit values; a state beyond the int32 range could
  // not have been sized.
  if (int64_t(downPhase) + 4 * int64_t(upFactor) * downFactor > 2147483646) return StatusMemoryFault;
  const Geo g = geometry<K>(tapsLen, upFactor, downFactor);
  if (g.B > INT_MAX) return StatusSizeBeyondIntRange;
  // A is 64-byte aligned and both parts in front are multiples of 64, so the state is aligned as
  // well.
  uint8_t* S = A + 128 + align64(tapsLen * Tr::e);
  buildState<K>(pTaps, g, upPhase, downPhase, S);
  head->state = reinterpret_cast<MrState*>(S);
  head->tapsLen = tapsLen;
  head->taps = A + 128;
  std::memcpy(A + 128, pTaps, static_cast<size_t>(tapsLen) * sizeof(*pTaps));
  head->singleRate = 0;
  return StatusOk;
}

namespace {

// Kernel selection and bounded tails of one kind over a state.
template <MrKind K>
struct Runner {
  using Tr = MrTraits<K>;
  using T = typename Tr::Data;
  using R = typename Tr::Real;
  const MrState* s;
  int64_t U, D, P, per;

  explicit Runner(const MrState* st) : s(st), U(st->upFactor), D(st->downFactor), P(st->dlyLen), per(4 * U) {}

  // Starts at table entry 0, so callers pass whole periods of 4U outputs. base[P] is the first new
  // input; the result is the offset at which the next period begins.
  int64_t kernel(const T* base, T* dst, int64_t count, int64_t off) const {
    if (count <= 0) return off;
    const int32_t* st = s->startTab;
    if constexpr (kRealKind<K>) {
      const T* tt = static_cast<const T*>(s->tapTab);
      switch (s->method) {
        case kMrDirect: return mrDirect<T>(tt, base, dst, count, st, U, off, s->tapsPerGroup);
        // U is 1 here, so one row serves each output and neighbouring starts differ by D.
        case kMrDecimating: return mrDecimate<T>(tt, base + st[0], dst, count, off, P, st[1] - st[0]);
        default: return mrIndexed<T>(tt, base, dst, count, st, U, off, P);
      }
    } else if constexpr (kComplexKind<K>) {
      return mrIndexedComplex<R>(static_cast<const R*>(s->tapTab), reinterpret_cast<const R*>(base),
                                 reinterpret_cast<R*>(dst), count, st, U, off, P, s->tapsPerGroup);
    } else {
      return mrIndexedMixed(static_cast<const float*>(s->tapTab), static_cast<const MrAux*>(s->aux),
                            reinterpret_cast<const float*>(base), reinterpret_cast<float*>(dst), count, st, U,
                            off, P);
    }
  }

  // `count` outputs continuing the kernel pattern at `off`, each sum stopped
  // at the last of the `limit` samples of the sequence.
  void tail(const T* base, int64_t limit, T* dst, int64_t count, int64_t off) const {
    if (count <= 0) return;
    const int32_t* st = s->startTab;
    if constexpr (K == MrKind::Mixed) {
      mrTailMixed(static_cast<const float*>(s->tapTab), reinterpret_cast<const float*>(base),
                  reinterpret_cast<float*>(dst), count, st, U, off, P, limit);
    } else if constexpr (kRealKind<K>) {
      const T* tt = static_cast<const T*>(s->tapTab);
      if (s->method == kMrDirect) {
        const int64_t q = s->tapsPerGroup;
        int64_t cur = off;
        for (int64_t o = 0, m = 0; o < count; ++o) {
          const int64_t j = m >> 2, k = m & 3;
          // Direct offsets are steps per group of four, so cur moves at lane 0 only.
          if (k == 0) cur += st[j];
          // Rows may reach past the last sample with zero taps; the cut keeps the loads inside the
          // sequence. A negative n leaves the output at 0.
          const int64_t n = std::min(q, limit - cur);
          T a = 0;
          for (int64_t i = 0; i < n; ++i) a = std::fma(loadAt(base, cur + i), tt[4 * (j * q + i) + k], a);
          storeAt(dst, o, a);
          if (++m == per) {
            m = 0;
            cur += st[U];
          }
        }
      } else {
        for (int64_t o = 0, m = 0; o < count; ++o) {
          // These starts are absolute within a period, so off moves only when m wraps.
          const int64_t at = off + st[m];
          const T* row = tt + (s->method == kMrDecimating ? 0 : m * P);
          const int64_t n = std::min(P, limit - at);
          T a = 0;
          for (int64_t i = 0; i < n; ++i) a = std::fma(loadAt(base, at + i), row[i], a);
          storeAt(dst, o, a);
          if (++m == per) {
            m = 0;
            off += st[per];
          }
        }
      }
    } else {
      const T* first = static_cast<const T*>(s->tapTab);
      const int64_t row = s->tapsPerGroup;
      int64_t cur = off;
      for (int64_t o = 0, m = 0; o < count; ++o) {
        // Complex starts are steps scaled by E; dividing gives samples.
        cur += st[m] / Tr::E;
        const T* h = first + m * row;
        const int64_t n = std::min(P, limit - cur);
        R re = 0, im = 0;
        for (int64_t i = 0; i < n; ++i) {
          const T x = loadAt(base, cur + i);
          const R hr = h[i].re, hi = -h[i].im;
          re = std::fma(-x.im, hi, std::fma(x.re, hr, re));
          im = std::fma(x.im, hr, std::fma(x.re, hi, im));
        }
        storeParts(dst + o, re, im);
        if (++m == per) {
          m = 0;
          cur += st[per] / Tr::E;
        }
      }
    }
  }

  // n iterations from src (not aliasing dst); W holds the source delay line
  // in front of zeros; dd receives the destination delay line (may be W).
  void run(const T* src, T* dst, T* W, T* dd, int64_t n) const {
    const int64_t nIn = D * n, nOut = U * n, I = s->blockIn;
    // Long input: only the first H outputs need the delay line and go through W, the rest read the
    // source in place.
    if (nIn > I) {
      copyN(src, W + P, I);
      const int64_t H = s->blockOut;
      int64_t off = kernel(W, dst, H, 0);
      // W has been read for the last time, so dd may be W. nIn > I > P, so the source does hold P
      // samples.
      copyN(src + nIn - P, dd, P);
      const int64_t rest = nOut - H, r = rest % per, full = rest - r;
      // The last full period is held back for tail(), together with the partial one. With H = 8,
      // per = 8 and nOut = 40, rest is 32, r is 0, the kernel gets 24 and tail() 8.
      const int64_t last = full > 0 ? per : 0, bulk = full - last;
      // Input 0 has index P here just as in W, so off carries over. It is at least P by now, so no
      // read falls in front of src.
      const T* V = src - P;
      off = kernel(V, dst + H, bulk, off);
      tail(V, nIn + P, dst + H + bulk, last + r, off);
    } else {
      copyN(src, W + P, nIn);
      // An earlier chunk may have left inputs here, and padded rows can reach past nIn.
      zeroN(W + P + nIn, I + 1 - nIn);
      const int64_t r = nOut % per;
      const int64_t off = kernel(W, dst, nOut - r, 0);
      tail(W, nIn + P, dst + nOut - r, r, off);
      // Also right when nIn < P: with P = 5 and nIn = 2 the three newest old samples are kept,
      // followed by the two new ones.
      copyN(W + nIn, dd, P);
    }
  }

  // pSrc equal to pDst: chunks of outputs through the state's work area,
  // which holds at least 4096 samples and at least 2U.
  void runInPlace(T* arr, T* W, T* dd, int64_t n) const {
    const int64_t C = U <= 4096 ? 4096 / U : 1;
    // This memory belongs to the spec, so in-place calls sharing one spec must not run at the same
    // time.
    T* work = static_cast<T*>(s->workTab);
    T* in = arr;
    int64_t out = 0;
    for (int64_t left = n; left > 0;) {
      const int64_t c = std::min(C, left);
      run(in, work, W, dd, c);
      left -= c;
      // Outputs would overwrite unread input, so that input first moves behind them. U = 2, D = 1,
      // n = 3000: the first chunk takes 2048 iterations and the other 952 inputs move from 2048 to
      // 4096. With U <= D the outputs never overtake the input.
      if (U > D && left > 0) {
        T* to = arr + out + c * U;
        copyN(in + c * D, to, left * D);
        in = to;
      } else {
        in += c * D;
      }
      copyN(dd, W, P);
      copyN(work, arr + out, c * U);
      out += c * U;
    }
  }
};

}  // namespace

template <MrKind K>
StatusCode mrFilter(const typename MrTraits<K>::Data* pSrc, typename MrTraits<K>::Data* pDst, int numIters,
                    const uint8_t* pSpec, const typename MrTraits<K>::Data* pDlySrc,
                    typename MrTraits<K>::Data* pDlyDst, uint8_t* pBuf) {
  using Tr = MrTraits<K>;
  using T = typename Tr::Data;
  if (!pSpec || !pSrc || !pDst || !pBuf) return StatusNullPointer;
  if (numIters < 1) return StatusBadSize;
  const MrHead* head = reinterpret_cast<const MrHead*>(alignedSpec(pSpec));
  if (head->singleRate != 0) {
    // With both factors 1 the delay line here has L samples, but the single-rate filter uses L -
    // 1. The oldest is skipped on entry, and the result is shifted up by one afterwards so that
    // the newest sample stays last.
    const StatusCode st = firFilter<Tr::sr>(pSrc, pDst, numIters, reinterpret_cast<const uint8_t*>(head),
                                            pDlySrc ? pDlySrc + 1 : nullptr, pDlyDst, pBuf);
    if (pDlyDst) copyN(pDlyDst, pDlyDst + 1, int64_t(head->tapsLen) - 1);
    return st;
  }
  const Runner<K> run(head->state);
  T* W = reinterpret_cast<T*>(pBuf);
  // Cleared first, so a null pDlySrc means zeros before the first input.
  zeroN(W, run.P + run.s->blockIn + 1);
  if (pDlySrc) copyN(pDlySrc, W, run.P);
  if constexpr (kRealKind<K>) {
    const int32_t m = run.s->method;
    if (m != kMrDirect && m != kMrDecimating && m != kMrIndexed) return StatusSpecMismatch;
  }
  T* dd = pDlyDst ? pDlyDst : W;
  if (pSrc == pDst) run.runInPlace(pDst, W, dd, numIters);
  else run.run(pSrc, pDst, W, dd, numIters);
  return StatusOk;
}

// int16 data through the single-precision filter, converted chunk by chunk.
template <bool kComplex>
StatusCode mrFilter16(const void* pSrc, void* pDst, int numIters, const uint8_t* pSpec, const void* pDlySrc,
                      void* pDlyDst, uint8_t* pBuf) {
  constexpr MrKind K = kComplex ? MrKind::C32fc : MrKind::R32f;
  using T = typename MrTraits<K>::Data;
  // v is the number of values per sample and E the bytes per sample as float. cap * E is 16384 in
  // both cases, the distance between the two chunk buffers.
  constexpr int64_t v = kComplex ? 2 : 1, E = 4 * v, cap = kComplex ? 2048 : 4096;
  if (!pSpec || !pSrc || !pDst || !pBuf) return StatusNullPointer;
  if (numIters < 1) return StatusBadSize;
  const MrHead* head = reinterpret_cast<const MrHead*>(alignedSpec(pSpec));
  const int16_t* src = static_cast<const int16_t*>(pSrc);
  int16_t* dst = static_cast<int16_t*>(pDst);
  if (head->singleRate != 0) {
    const StatusCode st = firFilter16<kComplex>(pSrc, pDst, numIters, reinterpret_cast<const uint8_t*>(head),
                                                pDlySrc ? static_cast<const int16_t*>(pDlySrc) + v : nullptr,
                                                pDlyDst, pBuf);
    if (pDlyDst) {
      int16_t* d = static_cast<int16_t*>(pDlyDst);
      copyN(d, d + v, v * (int64_t(head->tapsLen) - 1));
    }
    return st;
  }
  const MrState* s = head->state;
  const int64_t U = s->upFactor, D = s->downFactor, P = s->dlyLen;
  float* F = reinterpret_cast<float*>(pBuf + 32768);
  float* G = reinterpret_cast<float*>(pBuf + 32768 + E * P);
  // G can overlap the front of inner. That works because run() writes the delay line after its
  // last read of the window, and because F ends before inner starts.
  uint8_t* inner = pBuf + 32768 + ((E * P + 127) & ~int64_t(127));
  if (pDlySrc) {
    const int16_t* ds = static_cast<const int16_t*>(pDlySrc);
    for (int64_t i = 0; i < v * P; ++i) storeAt(F, i, loadAt(ds, i));
  } else {
    zeroN(F, v * P);
  }
  // A single iteration longer than the chunk buffers goes through the
  // state's work area, which holds more than U + D samples.
  int64_t C = cap / std::max(U, D);
  float* inC = reinterpret_cast<float*>(pBuf);
  float* outC = reinterpret_cast<float*>(pBuf + 16384);
  if (C == 0) {
    C = 1;
    // mrFilter() leaves the work area alone here, since inC and outC differ.
    inC = static_cast<float*>(s->workTab);
    outC = inC + v * D;
  }
  const bool inPlace = pSrc == pDst;
  const int16_t* in = src;
  int64_t out = 0;
  for (int64_t left = numIters; left > 0;) {
    const int64_t c = std::min(C, left);
    (void)ovksConvert_16s32f(in, inC, int(v * c * D));
    const StatusCode st = mrFilter<K>(reinterpret_cast<const T*>(inC), reinterpret_cast<T*>(outC), int(c),
                                      pSpec, reinterpret_cast<const T*>(F), reinterpret_cast<T*>(G), inner);
    if (st != StatusOk) return st;
    copyN(G, F, v * P);
    left -= c;
    // This chunk's input is already widened into inC; the unread rest must move before the outputs
    // are written below.
    if (inPlace && U > D && left > 0) {
      int16_t* to = dst + v * (out + c * U);
      copyN(in + v * c * D, to, v * left * D);
      in = to;
    } else {
      in += v * c * D;
    }
    (void)ovksConvert_32f16s_Sfs(outC, dst + v * out, int(v * c * U), RoundNearestEven, 0);
    out += c * U;
  }
  if (pDlyDst) {
    int16_t* dd = static_cast<int16_t*>(pDlyDst);
    // F holds widened int16 inputs, so the cast loses nothing.
    for (int64_t i = 0; i < v * P; ++i) storeAt(dd, i, static_cast<int16_t>(loadAt(F, i)));
  }
  return StatusOk;
}

// The templates are defined in this .cpp, so other units can link only the kinds listed below; a
// new kind needs its own line.
#define OVK_MR_INSTANCES(K)                                                                               \
  template StatusCode mrGetSize<K>(int, int, int, int*, int*);                                            \
  template StatusCode mrInit<K>(const MrTraits<K>::Tap*, int, int, int, int, int, uint8_t*);              \
  template StatusCode mrFilter<K>(const MrTraits<K>::Data*, MrTraits<K>::Data*, int, const uint8_t*,      \
                                  const MrTraits<K>::Data*, MrTraits<K>::Data*, uint8_t*);
OVK_MR_INSTANCES(MrKind::R32f)
OVK_MR_INSTANCES(MrKind::R64f)
OVK_MR_INSTANCES(MrKind::C32fc)
OVK_MR_INSTANCES(MrKind::C64fc)
OVK_MR_INSTANCES(MrKind::Mixed)
#undef OVK_MR_INSTANCES
template StatusCode mrFilter16<false>(const void*, void*, int, const uint8_t*, const void*, void*, uint8_t*);
template StatusCode mrFilter16<true>(const void*, void*, int, const uint8_t*, const void*, void*, uint8_t*);

}  // namespace ovk::fir
