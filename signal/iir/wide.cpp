// Double-precision real and single-precision complex IIR states and their
// filter driver, written once over the element type: calls are cut into
// blocks of up to 1024 samples; short blocks run sample by sample through the
// delay line, longer ones through the block kernels (x-part of the block,
// then the recursion four outputs at a time); AR orders 1 to 8 run on the
// vector path, whose grid of four-output groups continues across calls so
// that any split of a signal gives the same outputs.
#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>

#include "signal/iir/convert.h"
#include "signal/iir/driver.h"
#include "signal/iir/iir.h"
#include "signal/iir/record.h"
#include "signal/iir/wide.h"
#include "signal/frame/element_at.h"

namespace ovk::iir {
namespace {

// The steps of 16 and 32 bytes pad the sub-arrays of a record: r16(40) is 48 and r32(40) is 64.
// The state-size functions and the init functions must use the same rounding for the same array,
// or the carve-up outgrows the buffer that was asked for.
constexpr int64_t r16(int64_t v) { return (v + 15) & ~int64_t(15); }
constexpr int64_t r32(int64_t v) { return (v + 31) & ~int64_t(31); }

// Sizes are summed in 64 bits so that a huge order shows up here as a value above INT_MAX and does
// not wrap; *size is left untouched in that case.
StatusCode writeSize(int64_t bytes, int* size) {
  if (bytes > INT_MAX) return StatusSizeBeyondIntRange;
  *size = static_cast<int>(bytes);
  return StatusOk;
}

// The offset is in bytes whatever T is, while plain pointer sums such as s->yTaps + l.k count
// elements. The layout structs mix both units, so check which of the two a field feeds before
// changing it.
template <class T>
T* at(T* base, int64_t bytes) {
  return reinterpret_cast<T*>(reinterpret_cast<uint8_t*>(base) + bytes);
}

// The vector-path matrix for AR orders 1 to 8 in the wide type W (double or
// complex double): rows 0..N+7 the inputs x[t-N+r], rows N+8..2N+7 the outputs
// y[t-N+q], column c the output y[t+c]; the recursion inside the group is
// substituted column by column. b and a are the prepared taps widened.
inline Cd widen(Cf v) { return {v.re, v.im}; }
inline double widen(double v) { return v; }

template <class W>
void buildMatrix(int n, const W* b, const W* a, W* m) {
  // There are n + 8 input rows and n output rows, stored row by row with eight entries each, one
  // per output column.
  const int rows = 2 * n + 8;
  auto M = [&](int r, int c) -> W& { return m[8 * r + c]; };
  std::memset(static_cast<void*>(m), 0, sizeof(W) * 8 * static_cast<size_t>(rows));
  // Row c + i stands for x[t+c-(n-i)], hence the tap b[n-i]. For n = 1, column 0 gets b1 in row 0
  // (x[t-1]) and b0 in row 1 (x[t]); column 1 gets the same pair one row lower.
  for (int c = 0; c < 8; ++c)
    for (int i = 0; i <= n; ++i) M(c + i, c) = b[n - i];
  // The bound v <= n-1-c keeps only outputs older than y[t]; feedback from outputs inside the
  // group is left to the next loop. The index n - v stays at 1 or more, so a[0] is never read and
  // callers may pass anything there.
  for (int c = 0; c < n; ++c)
    for (int v = 0; v <= n - 1 - c; ++v) M(n + 8 + c + v, c) = -a[n - v];
  // Replaces each y[t+c-i] inside the group by its own finished column, so columns must be done
  // left to right. For n = 1, column 1 becomes -a1*b1 on x[t-1], b1 - a1*b0 on x[t], b0 on x[t+1]
  // and a1*a1 on y[t-1].
  for (int c = 1; c < 8; ++c)
    for (int r = 0; r < rows; ++r) {
      W acc = M(r, c);
      for (int i = 1; i <= std::min(c, n); ++i) acc = acc - a[i] * M(r, c - i);
      M(r, c) = acc;
    }
}

// Clamps to the finite float range, so a product of taps too large for float, or an infinity,
// becomes plus or minus FLT_MAX. A NaN fails both comparisons and passes through.
inline float narrow(double v) { return static_cast<float>(v > FLT_MAX ? FLT_MAX : v < -FLT_MAX ? -FLT_MAX : v); }

// ---- The two kinds ------------------------------------------------------------

struct K64f {
  using T = double;
  using Base = K64f;
  static constexpr uint32_t kAr = IirKindAr64f, kBq = IirKindBq64f;
  // One step of the transposed form: the output needs only d[0], then each delay element takes its
  // successor plus its own tap products. Taps are b0..bn followed by a1..an, so t[n + 1 + i] is
  // a(i+1). The last turn reads d[n], which initAr64f sets to zero and which must stay zero.
  static T arOne(IirRecord<T>* s, T x) {
    const int n = s->order;
    const T* t = s->taps;
    T* d = s->dlyLine;
    const T y = t[0] * x + d[0];
    for (int i = 0; i < n; ++i) d[i] = std::fma(x, t[i + 1], -(t[n + 1 + i] * y)) + d[i + 1];
    return y;
  }
  // Runs one sample through the sections in order, each output feeding the next section. d[0] has
  // to be updated before d[1] because it uses the old d[1]. The fused operations fix how results
  // round, so rewriting them as plain products changes output bits.
  static T bqOne(IirRecord<T>* s, T x) {
    const T* p = s->taps;
    T* d = s->dlyLine;
    for (int k = 0; k < s->numBq; ++k, p += 5, d += 2) {
      const T y = std::fma(p[0], x, d[0]);
      d[0] = std::fma(-p[3], y, std::fma(p[1], x, d[1]));
      d[1] = std::fma(-p[4], y, p[2] * x);
      x = y;
    }
    return x;
  }
  // The matrix is found by the same align64f step on yTaps that initAr64f used to place it; the
  // two must change together.
  static void apply(const T* x, const T* yPrev, T* yOut, int64_t len, int n, const IirRecord<T>* s) {
    applyMatrix64f(x, yPrev, yOut, len, n, reinterpret_cast<const double*>(align64f(reinterpret_cast<float*>(s->yTaps))));
  }
  using Rec = IirRecord<T>;
  static constexpr int64_t kGroup = 4;
  static void xPart(const T* x, T* v, int64_t count, const T* xTaps, int n) { xPart64f(x, v, count, xTaps, n); }
  static void xPartAr(const Rec* s, const T* x, T* v, int64_t count) { xPart(x, v, count, s->xTaps, s->order); }
  static void yPartAr(const Rec* s, const T* v, T* y, int64_t count) { yPart(v, y, count, s->yTaps, s->order); }
  static void yPart(const T* v, T* y, int64_t count, const T* yTaps, int n) { yPart64f(v, y, count, yTaps, n); }
  static void cascade(const T* src, T* dst, int64_t groups, int b, const IirRecord<T>* s, T* pin, T* pout) {
    cascade64f(src, dst, groups, b, s->xTaps, s->yTaps, pin, pout);
  }
  // Strides in doubles between the tables of neighbouring sections. They must match the 6 and 20
  // values that prepareBq64f writes per section.
  static constexpr int64_t kXTapsPerSection = 6, kYTapsPerSection = 20;
  static constexpr bool kCascade = true;
  static constexpr int kCascadeGroup = 4;
};

// Double-precision taps over single-precision data: the 64f kernels on
// blocks widened to double, each output rounded once when stored.
struct K64f32f : K64f {
  static constexpr uint32_t kAr = IirKindAr64f32f, kBq = IirKindBq64f32f;
};

// The one-sample steps of the complex kinds, every product rounded on its own.
template <class T, class Rec>
struct ComplexSteps {
  // Same recursion and tap order as the real kind but without fused operations. It also reads d[n]
  // in the last turn, so the complex init functions store a zero there.
  static T arOne(Rec* s, T x) {
    const int n = s->order;
    const T* t = s->taps;
    T* d = s->dlyLine;
    const T y = t[0] * x + d[0];
    for (int i = 0; i < n; ++i) d[i] = (t[i + 1] * x - t[n + 1 + i] * y) + d[i + 1];
    return y;
  }
  // The new d[0] is formed from the old d[1], so the order of the two updates matters. With numBq
  // sections the taps advance by five and the delay line by two per section.
  static T bqOne(Rec* s, T x) {
    const T* p = s->taps;
    T* d = s->dlyLine;
    for (int k = 0; k < s->numBq; ++k, p += 5, d += 2) {
      const T y = p[0] * x + d[0];
      d[0] = (p[1] * x + d[1]) - p[3] * y;
      d[1] = p[2] * x - p[4] * y;
      x = y;
    }
    return x;
  }
};

// The normalised taps of complex biquad sections (b0, b1, b2, a1, a2 times
// 1/a0); a zero a0 or b0 refuses the section, the ones before it written.
template <class C, class Inverse>
StatusCode normaliseSections(const C* q, C* taps, int64_t B, Inverse inverse) {
  for (int64_t k = 0; k < B; ++k) {
    C e[6];
    // The caller's order is b0, b1, b2, a0, a1, a2, and a0 drops out of the stored five. Copying
    // the section out first means q needs no particular alignment.
    std::memcpy(static_cast<void*>(e), q + 6 * k, sizeof e);
    // On refusal the caller returns this status with its record only partly built, since the
    // kernel tables are made after the loop over the sections has succeeded.
    if (isZero(e[3]) || isZero(e[0])) return StatusZeroDivision;
    const C r = inverse(e[3]);
    C* p = taps + 5 * k;
    p[0] = e[0] * r;
    p[1] = e[1] * r;
    p[2] = e[2] * r;
    p[3] = e[4] * r;
    p[4] = e[5] * r;
  }
  return StatusOk;
}

struct K32fc : ComplexSteps<Cf, Rec32fc> {
  using T = Cf;
  using Base = K32fc;
  static constexpr uint32_t kAr = IirKindAr32fc, kBq = IirKindBq32fc;
  // matrixArea is asked with the same kind here and in initAr32fc, which is what keeps the reader
  // and the writer of the matrix on the same address.
  static void apply(const T* x, const T* yPrev, T* yOut, int64_t len, int n, const IirRecord<T>* s) {
    applyMatrix32fc(x, yPrev, yOut, len, n, matrixArea(s, IirKindAr32fc));
  }
  using Rec = IirRecord<T>;
  static constexpr int64_t kGroup = 4;
  static void xPartAr(const Rec* s, const T* x, T* v, int64_t count) { xPart(x, v, count, s->xTaps, s->order); }
  static void yPartAr(const Rec* s, const T* v, T* y, int64_t count) { yPart(v, y, count, s->yTaps, s->order); }
  static void xPart(const T* x, T* v, int64_t count, const T* xTaps, int n) {
    xPart32fc(x, v, count, reinterpret_cast<const float*>(xTaps), n);
  }
  static void yPart(const T* v, T* y, int64_t count, const T* yTaps, int n) {
    yPart32fc(v, y, count, reinterpret_cast<const float*>(yTaps), n);
  }
  static void cascade(const T* src, T* dst, int64_t groups, int b, const IirRecord<T>* s, T* pin, T* pout) {
    cascade32fc(src, dst, groups, b, reinterpret_cast<const float*>(s->xTaps), reinterpret_cast<const float*>(s->yTaps),
                pin, pout);
  }
  // Entries of 64 bytes (8 complex values): three x-part, five y-part.
  static constexpr int64_t kXTapsPerSection = 24, kYTapsPerSection = 40;
  static constexpr bool kCascade = true;
  static constexpr int kCascadeGroup = 4;
};

// Double-precision complex: rows of (re, im, im, re) per coefficient; the
// vector path computes outputs in pairs.
struct K64fc : ComplexSteps<Cd, Rec64fc> {
  using T = Cd;
  using Base = K64fc;
  using Rec = Rec64fc;
  static constexpr uint32_t kAr = IirKindAr64fc, kBq = IirKindBq64fc;
  static void apply(const T* x, const T* yPrev, T* yOut, int64_t len, int n, const Rec* s) {
    applyMatrix64fc(x, yPrev, yOut, len, n, reinterpret_cast<const double*>(matrixArea(s, IirKindAr64fc)));
  }
  // Two outputs per group here against four in the other kinds, in line with table64fc, which
  // holds weights for y[t] and y[t+1] only.
  static constexpr int64_t kGroup = 2;
  static void xPartAr(const Rec* s, const T* x, T* v, int64_t count) { xPart(x, v, count, s->xTaps, s->order); }
  static void yPartAr(const Rec* s, const T* v, T* y, int64_t count) { yPart(v, y, count, s->yTaps, s->order); }
  static void xPart(const T* x, T* v, int64_t count, const T* xTaps, int n) {
    xPart64fc(x, v, count, reinterpret_cast<const double*>(xTaps), n);
  }
  static void yPart(const T* v, T* y, int64_t count, const T* yTaps, int n) {
    yPart64fc(v, y, count, reinterpret_cast<const double*>(yTaps), n);
  }
  // Elements of 16 bytes: three x-part rows (two elements each), two
  // recursion blocks of four rows.
  static constexpr int64_t kXTapsPerSection = 6, kYTapsPerSection = 16;
  static constexpr bool kCascade = true;
  static constexpr int kCascadeGroup = 2;
  static void cascade(const T* src, T* dst, int64_t groups, int b, const Rec* s, T* pin, T* pout) {
    cascade64fc(src, dst, groups, b, reinterpret_cast<const double*>(s->xTaps), reinterpret_cast<const double*>(s->yTaps),
                pin, pout);
  }
};

// ---- Driver ---------------------------------------------------------------------

template <class K>
struct Driver {
  using T = typename K::T;
  using Rec = typename K::Rec;

  // Filters one block through all biquad sections and leaves the delay lines ready for the next
  // block. Blocks of at most 4 * B samples go sample by sample, so what follows has n >= 5 and the
  // accesses to the first two and last two samples never overlap.
  static void bqBlock(Rec* s, const T* src, T* dst, int64_t n) {
    const int B = s->numBq;
    if (n <= 4 * int64_t(B)) {
      for (int64_t i = 0; i < n; ++i) storeAt(dst, i, K::bqOne(s, loadAt(src, i)));
      return;
    }
    if constexpr (K::kCascade) {
      if (B <= kWideCascadeMax) {
        cascadeBlock(s, src, dst, n);
        return;
      }
    }
    // The first section reads src and each later one reads dst, which it also overwrites. The
    // steps below are therefore ordered so that everything needed from u is taken before dst is
    // written.
    const T* u = src;
    for (int k = 0; k < B; ++k, u = dst) {
      const T* p = s->taps + 5 * k;
      T* d = s->dlyLine + 2 * k;
      // The feed-forward part of outputs 2 to n-1 goes to work first, while the inputs are still
      // intact; outputs 0 and 1 depend on the delay line and are computed apart.
      K::xPart(u, s->work, n - 2, s->xTaps + K::kXTapsPerSection * k, 2);
      // These four inputs are loaded before the first store because u may be dst.
      const T u0 = loadAt(u, 0), u1 = loadAt(u, 1), un2 = loadAt(u, n - 2), un1 = loadAt(u, n - 1);
      const T y0 = p[0] * u0 + d[0];
      // The bracket is the value d[0] would have after the first sample, d[1] + b1*u0 - a1*y0,
      // written out so that the delay line is not touched yet.
      const T y1 = p[0] * u1 + ((d[1] - p[3] * y0) + p[1] * u0);
      storeAt(dst, 0, y0);
      storeAt(dst, 1, y1);
      // The input half of the new delay line is taken from the saved samples; the output half is
      // subtracted once yPart has produced the last two outputs.
      T d0 = p[2] * un2 + p[1] * un1, d1 = p[2] * un1;
      // outputs 0 and 1 must already be stored in dst, as the recursion for output 2 starts from
      // them.
      K::yPart(s->work, dst, n - 2, s->yTaps + K::kYTapsPerSection * k, 2);
      const T yn2 = loadAt(dst, n - 2), yn1 = loadAt(dst, n - 1);
      d0 = d0 - (p[4] * yn2 + p[3] * yn1);
      d1 = d1 - p[4] * yn1;
      d[0] = d0;
      d[1] = d1;
    }
  }

  // All sections group by group: the first two outputs of every section from
  // its delay line, the groups of G samples, then the last (n - 2) mod 4 outputs
  // and the delay lines one section after another. n >= 5.
  static void cascadeBlock(Rec* s, const T* src, T* dst, int64_t n) {
    // pin and pout keep G samples per section, with the two most recent inputs and outputs in the
    // last two slots. The fixed arrays are why bqBlock sends only B <= kWideCascadeMax here.
    const int B = s->numBq;
    constexpr int G = K::kCascadeGroup;
    alignas(32) T pin[G * kWideCascadeMax], pout[G * kWideCascadeMax];
    // Both first inputs are read before anything is stored, and each section's two outputs become
    // the next section's two inputs. The delay lines are only read here; they are rebuilt at the
    // end from the last samples.
    T u0 = loadAt(src, 0), u1 = loadAt(src, 1);
    for (int k = 0; k < B; ++k) {
      const T* p = s->taps + 5 * k;
      const T* d = s->dlyLine + 2 * k;
      const T y0 = p[0] * u0 + d[0];
      const T y1 = p[0] * u1 + ((d[1] - p[3] * y0) + p[1] * u0);
      pin[G * k + G - 2] = u0;
      pin[G * k + G - 1] = u1;
      pout[G * k + G - 2] = y0;
      pout[G * k + G - 1] = y1;
      u0 = y0;
      u1 = y1;
    }
    storeAt(dst, 0, u0);
    storeAt(dst, 1, u1);
    // For n = 1024 and G = 4 this gives 255 groups, m = 1020 and rem = 2; with G = 2 it gives 511
    // groups and no remainder. For n = 5 and G = 4 there are no groups and the three samples left
    // over all go through the scalar tail.
    const int64_t groups = (n - 2) / G, m = G * groups, rem = n - 2 - m;
    K::cascade(src + 2, dst + 2, groups, B, s, pin, pout);
    // Slots 0 and 1 hold the two samples before the tail and the tail follows. As rem is below G,
    // which is at most 4, at most five of the six slots are used.
    T uu[6], yy[6];
    for (int64_t j = 0; j < rem; ++j) uu[2 + j] = loadAt(src, m + 2 + j);
    for (int k = 0; k < B; ++k) {
      const T* p = s->taps + 5 * k;
      // Each section has its own history, so slots 0 and 1 are reloaded per section, while the
      // tail slots carry the previous section's outputs.
      uu[0] = pin[G * k + G - 2];
      uu[1] = pin[G * k + G - 1];
      yy[0] = pout[G * k + G - 2];
      yy[1] = pout[G * k + G - 1];
      // The direct form on samples: uu[j + 2] is the current input, uu[j + 1] and uu[j] the two
      // before it, and likewise for yy.
      for (int64_t j = 0; j < rem; ++j) {
        const T w = (p[2] * uu[j] + p[1] * uu[j + 1]) + p[0] * uu[j + 2];
        yy[j + 2] = (w - p[3] * yy[j + 1]) - p[4] * yy[j];
      }
      T* d = s->dlyLine + 2 * k;
      // Indexing by rem picks the last two samples whatever the tail length: with rem = 0 they are
      // the two carried over from pin and pout, with rem = 1 one carried sample and one tail
      // sample.
      const T un2 = uu[rem], un1 = uu[rem + 1], yn2 = yy[rem], yn1 = yy[rem + 1];
      d[0] = (p[2] * un2 + p[1] * un1) - (p[4] * yn2 + p[3] * yn1);
      d[1] = p[2] * un1 - p[4] * yn1;
      // The outputs of this section become the tail inputs of the next; after the last section uu
      // holds the final outputs, which is what gets stored.
      for (int64_t j = 0; j < rem; ++j) uu[2 + j] = yy[2 + j];
    }
    for (int64_t j = 0; j < rem; ++j) storeAt(dst, m + 2 + j, uu[2 + j]);
  }

  // The entry for data of the taps type itself. The tag is checked before any other field is used,
  // so a state made for another data kind is refused and neither dst nor the state changes.
  static StatusCode filter(const T* src, T* dst, int len, IirState* state) {
    if (!src || !dst || !state) return StatusNullPointer;
    if (len < 1) return StatusBadSize;
    Rec* s = reinterpret_cast<Rec*>(state);
    if (s->tag != K::kAr && s->tag != K::kBq) return StatusSpecMismatch;
    const bool vector = s->tag == K::kAr && s->order <= 8;
    // 1024 samples is the size the init functions give the work area, so a larger block would run
    // past it. The delay line and the vector path's state carry over from one block to the next.
    for (int64_t a = 0; a < len; a += 1024) {
      const int64_t n = std::min<int64_t>(1024, len - a);
      if (vector) ArPaths<K>::vectorBlock(s, src + a, dst + a, n);
      else if (s->tag == K::kAr) ArPaths<K>::block(s, src + a, dst + a, n);
      else bqBlock(s, src + a, dst + a, n);
    }
    return StatusOk;
  }

};

// ---- 64f layouts and taps ---------------------------------------------------------

struct Ar64fLayout {
  int64_t taps, dly, x, k;
};
// taps, dly and x are byte counts, k counts doubles. For n <= 8, k covers the matrix of 8 * (2n +
// 8) = 16n + 64 doubles plus 8 more, 64 bytes, for moving its start up to an aligned address.
// Above that, k is four weights for each of the n past outputs plus the 12 of the x-parts.
Ar64fLayout ar64fLayout(int64_t n) { return {16 * (n + 1), (8 * (n + 1) + 15) & ~int64_t(15), 16 * (n + 1), n <= 8 ? 16 * n + 72 : 4 * n + 12}; }

// Four-step records of order n for c_j = -a_j (c_j = 0 past n): R[i][j] the
// weight of y[t-1-i] in y[t+j], then the weights of the x-parts w[t..t+2].
void records64f(int n, const double* c, double* y) {
  auto C = [&](int j) { return j >= 1 && j <= n ? c[j] : 0.0; };
  for (int i = 0; i < n; ++i) {
    double* R = y + 4 * i;
    R[0] = C(i + 1);
    R[1] = C(1) * R[0] + C(i + 2);
    R[2] = (C(1) * R[1] + C(2) * R[0]) + C(i + 3);
    R[3] = ((C(1) * R[2] + C(2) * R[1]) + C(3) * R[0]) + C(i + 4);
  }
  // A unit x-part acts on later outputs just as y[t-1] does one step on, so record 0 supplies h1
  // to h3. w[t+3] reaches y[t+3] alone, with weight one, and needs no row.
  const double h1 = C(1), h2 = y[1], h3 = y[2];
  const double w[12] = {1, h1, h2, h3, 0, 1, h1, h2, 0, 0, 1, h1};
  std::memcpy(y + 4 * n, w, sizeof w);
}

// The normalised taps and the x-part, recursion and one-sample tables of a
// 64f biquad cascade.
StatusCode prepareBq64f(Rec64f* s, const double* taps, int64_t B) {
  for (int64_t k = 0; k < B; ++k) {
    double q[6];
    std::memcpy(q, taps + 6 * k, sizeof q);
    if (q[3] == 0.0 || q[0] == 0.0) return StatusZeroDivision;
    double* p = s->taps + 5 * k;
    p[0] = q[0] / q[3];
    p[1] = q[1] / q[3];
    p[2] = q[2] / q[3];
    p[3] = q[4] / q[3];
    p[4] = q[5] / q[3];
  }
  for (int64_t k = 0; k < B; ++k) {
    double q[6];
    std::memcpy(q, taps + 6 * k, sizeof q);
    // The tables use products with 1/a0 where the taps above were divided, so the two sets may
    // differ in the last bit. Exchanging one form for the other changes output bits.
    const double r = 1.0 / q[3];
    const double b0 = q[0] * r, b1 = q[1] * r, b2 = q[2] * r, c1 = -q[4] * r, c2 = -q[5] * r;
    const double x[6] = {b0, b0, b1, b1, b2, b2};
    std::memcpy(s->xTaps + 6 * k, x, sizeof x);
    const double one[6] = {b0, b0, b1, b2, c1, c2};
    std::memcpy(s->oneTaps + 6 * k, one, sizeof one);
    // h2 to h4 are the weights of y[t-1] in y[t+1] to y[t+3]; e2 is the weight of y[t-2] in
    // y[t+2]. With c1 = c2 = 1 the two records are 1, 2, 3, 5 and 1, 1, 2, 3, the same as
    // records64f would give for n = 2.
    const double h2 = c1 * c1 + c2, h3 = c1 * h2 + c1 * c2, h4 = c1 * h3 + c2 * h2;
    const double e2 = c1 * c1 * c2 + c2 * c2;
    const double y[20] = {c1, h2, h3, h4, c2, c1 * c2, e2, c1 * e2 + c1 * c2 * c2, 1, c1, h2, h3, 0, 1, c1, h2,
                          0, 0, 1, c1};
    std::memcpy(s->yTaps + 20 * k, y, sizeof y);
  }
  return StatusOk;
}


}  // namespace

// ---- 64f entries ------------------------------------------------------------------


StatusCode getStateSizeAr64f(int order, int* size, uint32_t tag) {
  if (!size) return StatusNullPointer;
  if (order < 1) return StatusBadIirOrder;
  const int64_t n = order;
  const Ar64fLayout l = ar64fLayout(n);
  // Mirrors the carve-up in initAr64f: (8n + 23) rounded down to 16 equals l.dly, and 8 * (2n + 2)
  // equals l.x. Of the 9152 bytes, 8192 are the 1024 doubles of work and 960 remain for what lies
  // before the taps.
  return writeSize(9152 + l.taps + ((8 * n + 23) & ~int64_t(15)) + 8 * (2 * n + 2) + 8 * l.k +
                       convBytes<double>(tag, IirKindAr64f, IirKindBq64f),
                   size);
}

StatusCode getStateSizeBq64f(int numBq, int* size, uint32_t tag) {
  if (!size) return StatusNullPointer;
  if (numBq < 1) return StatusBadIirOrder;
  const int64_t B = numBq;
  // The 272 bytes per section are 34 doubles: 2 of delay line, 6 of xTaps, 20 of yTaps and 6 of
  // oneTaps, in the order initBq64f lays them out.
  return writeSize(9152 + r16(40 * B) + 272 * B + convBytes<double>(tag, IirKindAr64f, IirKindBq64f), size);
}

// Builds the record inside the caller's buffer, which must hold the size reported for the same
// order and tag and must outlive the state. *state is set before the taps are checked, so it is
// non-null even when StatusZeroDivision comes back.
StatusCode initAr64f(IirState** state, const double* taps, int order, const double* dly, uint8_t* buf, uint32_t tag) {
  if (!state || !taps || !buf) return StatusNullPointer;
  if (order < 1) return StatusBadIirOrder;
  Rec64f* s = alignRecord<Rec64f>(buf);
  *state = reinterpret_cast<IirState*>(s);
  const int n = order;
  const Ar64fLayout l = ar64fLayout(n);
  initHeader(s, tag, n, 0, kWideHeader);
  s->dlyLine = at(s->taps, l.taps);
  loadDly(s, dly);
  // The delay line has n + 1 slots; the extra zero lets the one-sample step read d[i + 1] for the
  // last element without a special case.
  s->dlyLine[n] = 0.0;
  s->xTaps = at(s->dlyLine, l.dly);
  s->yTaps = at(s->xTaps, l.x);
  s->work = s->yTaps + l.k;
  // The kinds over other data need a second area of 1024 doubles behind work for their widened
  // blocks; for the native kind the pointer merely equals work.
  s->convBuf = tag == IirKindAr64f ? s->work : s->work + 1024;
  // The caller's array is b0..bn, a0, a1..an. For n = 2, a0 sits at index 3, and the stored taps
  // become b0, b1, b2, a1, a2, all times 1/a0, with a1 at t[3].
  const double a0 = loadAt(taps, n + 1);
  if (a0 == 0.0) return StatusZeroDivision;
  const double r = 1.0 / a0;
  double* t = s->taps;
  t[0] = loadAt(taps, 0) * r;
  for (int i = 1; i <= n; ++i) {
    t[i] = loadAt(taps, i) * r;
    t[n + i] = loadAt(taps, n + 1 + i) * r;
  }
  // Every AR kind of these taps runs the vector path for orders 1 to 8 (its
  // area has room for the matrix; the kinds over other data run it on their
  // widened blocks).
  if (n <= 8) {
    // t + n makes a[1] the first feedback tap; a[0] then falls on bn, which is harmless because
    // buildMatrix does not read it.
    buildMatrix(n, t, t + n, reinterpret_cast<double*>(align64f(reinterpret_cast<float*>(s->yTaps))));
    return StatusOk;
  }
  for (int i = 0; i <= n; ++i) s->xTaps[2 * i] = s->xTaps[2 * i + 1] = t[i];
  // c_j = -a_j' with c[0] unused.
  double* c = s->work;  // scratch until the first filter call
  // records64f adds the feedback terms, so the sign is flipped once here.
  for (int j = 1; j <= n; ++j) c[j] = -t[n + j];
  records64f(n, c, s->yTaps);
  return StatusOk;
}

// The sections share one record: taps five apart, delay line two, and the tables at the strides
// named in K64f. No slot beyond the 2 * B delay values is needed, unlike the AR layout. As in
// initAr64f, *state is set before a zero a0 or b0 is reported.
StatusCode initBq64f(IirState** state, const double* taps, int numBq, const double* dly, uint8_t* buf, uint32_t tag) {
  if (!state || !taps || !buf) return StatusNullPointer;
  if (numBq < 1) return StatusBadIirOrder;
  Rec64f* s = alignRecord<Rec64f>(buf);
  *state = reinterpret_cast<IirState*>(s);
  const int64_t B = numBq;
  initHeader(s, tag, 2 * numBq, numBq, kWideHeader);
  s->dlyLine = at(s->taps, r16(40 * B));
  loadDly(s, dly);
  s->xTaps = s->dlyLine + 2 * B;
  s->yTaps = s->xTaps + 6 * B;
  s->oneTaps = s->yTaps + 20 * B;
  s->work = s->oneTaps + 6 * B;
  // The native biquad kind has no conversion buffer; its tag is refused by filterOver, so the null
  // is not used there.
  s->convBuf = tag == IirKindBq64f ? nullptr : s->work + 1024;
  return prepareBq64f(s, taps, B);
}

StatusCode filter64f(const double* src, double* dst, int len, IirState* state) {
  return Driver<K64f>::filter(src, dst, len, state);
}


namespace {

// The kinds over other data: their tags, the paths of their taps type.
struct K64f32s : K64f {
  // Only the tags change. Base is inherited and still names K64f, so the AR and biquad paths are
  // shared by the real kinds, while a state made for one data type is refused by the filter of
  // another.
  static constexpr uint32_t kAr = IirKindAr64f32s, kBq = IirKindBq64f32s;
};
struct K64f16s : K64f {
  static constexpr uint32_t kAr = IirKindAr64f16s, kBq = IirKindBq64f16s;
};
struct K64fc32fc : K64fc {
  static constexpr uint32_t kAr = IirKindAr64fc32fc, kBq = IirKindBq64fc32fc;
};
struct K64fc32sc : K64fc {
  static constexpr uint32_t kAr = IirKindAr64fc32sc, kBq = IirKindBq64fc32sc;
};
struct K64fc16sc : K64fc {
  static constexpr uint32_t kAr = IirKindAr64fc16sc, kBq = IirKindBq64fc16sc;
};
struct K32fc16sc : K32fc {
  static constexpr uint32_t kAr = IirKindAr32fc16sc, kBq = IirKindBq32fc16sc;
};

// Data of type D through a state of the kinds of K: each block widened,
// filtered by the block paths of K's taps type into convBuf, then stored.
template <class K, class D, class Store>
StatusCode filterOver(const D* src, D* dst, int len, IirState* state, const Store& store) {
  using Base = typename K::Base;
  if (!src || !dst || !state) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  auto* s = reinterpret_cast<typename K::Rec*>(state);
  if (s->tag != K::kAr && s->tag != K::kBq) return StatusSpecMismatch;
  const bool ar = s->tag == K::kAr;
  // Same choice of path as Driver::filter, but on blocks already widened in convBuf. The order
  // limit of 8 must agree with the init functions, which build either the matrix or the recursion
  // table, never both.
  const bool vector = ar && s->order <= 8;
  using T = typename K::T;
  filterBlocks(
      src, dst, len, s->convBuf,
      [&](const T* in, T* out, int64_t n) {
        if (vector) ArPaths<Base>::vectorBlock(s, in, out, n);
        else if (ar) ArPaths<Base>::block(s, in, out, n);
        else Driver<Base>::bqBlock(s, in, out, n);
      },
      store);
  return StatusOk;
}

// The direct-form-1 record over 32s data: the fields of the common record up
// to iirIirMark, then the direct-form-1 line (x[n-2], x[n-1], y[n-2],
// y[n-1] per section, the outputs unscaled).
struct RecDf1 {
  // Reads of state->tag go through IirState, so the tag must stay the first field. The record size
  // matters too: initDf164f places the taps 96 bytes after its start, directly behind these
  // fields.
  uint32_t tag;
  double* taps;
  double* dlyLine;
  int32_t order;
  double* xTaps;
  double* yTaps;
  int32_t numBq;
  double* oneTaps;
  double* work;
  double* convBuf;
  int32_t iirIirMark;
  double* df1DlyLine;
};
static_assert(sizeof(RecDf1) == 96, "the direct-form-1 header");

// Each section over the whole block through the 64f biquad paths of one
// section, its last two inputs and outputs kept in the direct-form-1 line.
StatusCode filterDf1(const int32_t* src, int32_t* dst, int len, RecDf1* s, int sf) {
  const int B = s->numBq;
  // Rebuilds the transposed delay line from the last two inputs and outputs at the start of each
  // call, so the direct-form-1 line is the state that counts between calls and a new one set in
  // between takes effect. Within a call bqBlock carries dlyLine from block to block.
  for (int k = 0; k < B; ++k) {
    const double* p = s->taps + 5 * k;
    const double* f = s->df1DlyLine + 4 * k;
    s->dlyLine[2 * k] = (p[1] * f[1] + p[2] * f[0]) - (p[3] * f[3] + p[4] * f[2]);
    s->dlyLine[2 * k + 1] = p[2] * f[1] - p[4] * f[3];
  }
  // A one-section view of the record whose pointers are moved to section k in the loop; only the
  // fields bqBlock uses are filled in.
  Rec64f v{};
  v.order = 2;
  v.numBq = 1;
  v.work = s->work;
  // Keeps the last two values of a block. A block of one sample shifts instead: the older slot
  // takes the newer value, then the sample is stored, so the pair stays right for calls of length
  // one.
  auto keep = [](double* two, const double* u, int64_t n) {
    if (n >= 2) {
      two[0] = u[n - 2];
      two[1] = u[n - 1];
    } else {
      two[0] = two[1];
      two[1] = u[0];
    }
  };
  filterBlocks(
      src, dst, len, s->convBuf,
      [&](const double* in, double* out, int64_t n) {
        for (int k = 0; k < B; ++k) {
          double* f = s->df1DlyLine + 4 * k;
          const double* u = k == 0 ? in : out;
          // The inputs must be saved before bqBlock runs, because from the second section on u is
          // out and gets overwritten. The outputs are saved after it, before the scale factor is
          // applied.
          keep(f, u, n);
          v.taps = s->taps + 5 * k;
          v.dlyLine = s->dlyLine + 2 * k;
          v.xTaps = s->xTaps + 6 * k;
          v.yTaps = s->yTaps + 20 * k;
          Driver<K64f>::bqBlock(&v, u, out, n);
          keep(f + 2, out, n);
        }
      },
      ToInt{Scale(sf)});
  return StatusOk;
}

// Rounded to nearest with ties to even whatever the rounding mode,
// saturated to int32.
int32_t roundEven32(double v) {
  if (!(v == v)) return 0;
  if (v >= 2147483647.0) return INT32_MAX;
  if (v <= -2147483648.0) return INT32_MIN;
  double r = std::floor(v);
  const double f = v - r;
  if (f > 0.5 || (f == 0.5 && std::fmod(r, 2.0) != 0.0)) r += 1.0;
  return static_cast<int32_t>(r);
}

}  // namespace

StatusCode filter64f32f(const float* src, float* dst, int len, IirState* state) {
  return filterOver<K64f32f>(src, dst, len, state, Narrow{});
}


StatusCode filter64f32s(const int32_t* src, int32_t* dst, int len, IirState* state, int sf) {
  // The arguments are checked before the dispatch because reading the tag needs a valid state, and
  // the direct-form-1 branch relies on these checks.
  if (!src || !dst || !state) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  if (state->tag == IirKindBqDf1_64f32s) return filterDf1(src, dst, len, reinterpret_cast<RecDf1*>(state), sf);
  return filterOver<K64f32s>(src, dst, len, state, ToInt{Scale(sf)});
}

StatusCode filter64f16s(const int16_t* src, int16_t* dst, int len, IirState* state, int sf) {
  return filterOver<K64f16s>(src, dst, len, state, ToInt{Scale(sf)});
}

// Several channels, each through its own state and scale factor; the first
// state fixes the kind, and a failure at channel c leaves channels 0..c-1
// filtered and the rest untouched.
StatusCode filterChannels64f32s(const int32_t* const* src, int32_t* const* dst, int len, int numChannels,
                                IirState* const* states, const int* sf) {
  if (!states || !src || !dst || !sf) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  if (numChannels < 1) return StatusBadChannelLayout;
  // The caller's arrays of pointers and scale factors may sit at any address.
  IirState* const first = loadAt(states, 0);
  if (!first) return StatusNullPointer;
  const uint32_t kind = first->tag;
  // Three kinds take 32s data: AR, biquad and direct-form-1 biquad. Channels may differ in order
  // and in section count, but not in kind.
  if (kind != IirKindAr64f32s && kind != IirKindBq64f32s && kind != IirKindBqDf1_64f32s) return StatusSpecMismatch;
  for (int c = 0; c < numChannels; ++c) {
    IirState* const st = loadAt(states, c);
    const int32_t* const s = loadAt(src, c);
    int32_t* const d = loadAt(dst, c);
    if (!st || !s || !d) return StatusNullPointer;
    if (st->tag != kind) return StatusSpecMismatch;
    // The status can be dropped: null pointers, the length and the tag, which are the failures
    // filter64f32s reports, were all tested before the call.
    filter64f32s(s, d, len, st, loadAt(sf, c));
  }
  return StatusOk;
}

StatusCode getStateSizeDf164f(int numBq, int* size) {
  if (!size) return StatusNullPointer;
  if (numBq < 1) return StatusBadIirOrder;
  const int64_t B = numBq;
  // 16480 is the 96-byte record plus 16384 bytes for the two areas of 1024 doubles, and 64 more go
  // to aligning the record. The 304 bytes per section are 38 doubles: 2 + 4 of delay lines and 6 +
  // 20 + 6 of tables.
  return writeSize(16480 + 64 + r16(40 * B) + 304 * B, size);
}

StatusCode initDf164f(IirState** state, const double* taps, int numBq, const int32_t* dly, uint8_t* buf) {
  if (!state || !taps || !buf) return StatusNullPointer;
  if (numBq < 1) return StatusBadIirOrder;
  RecDf1* s = alignRecord<RecDf1>(buf);
  *state = reinterpret_cast<IirState*>(s);
  const int64_t B = numBq;
  std::memset(static_cast<void*>(s), 0, sizeof(RecDf1));
  s->tag = IirKindBqDf1_64f32s;
  s->taps = at(reinterpret_cast<double*>(s), 96);
  s->dlyLine = at(s->taps, r16(40 * B));
  s->df1DlyLine = s->dlyLine + 2 * B;
  s->order = 2 * numBq;
  s->numBq = numBq;
  // This call checks the tag and uses order and df1DlyLine, so those fields must be set by now. A
  // null dly clears the line.
  setDlyLineDf164f(*state, dly);
  s->xTaps = s->df1DlyLine + 4 * B;
  s->yTaps = s->xTaps + 6 * B;
  // 26 is 6 + 20, past xTaps and yTaps; 32 adds the 6 per section of oneTaps.
  s->oneTaps = s->xTaps + 26 * B;
  s->work = s->xTaps + 32 * B;
  s->convBuf = s->work + 1024;
  // The section tables as the biquad kinds build them, in a view of the
  // common record.
  Rec64f v{};
  v.taps = s->taps;
  v.dlyLine = s->dlyLine;
  v.xTaps = s->xTaps;
  v.yTaps = s->yTaps;
  v.oneTaps = s->oneTaps;
  return prepareBq64f(&v, taps, B);
}

StatusCode setDlyLineDf164f(IirState* state, const int32_t* dly) {
  if (!state) return StatusNullPointer;
  if (state->tag != IirKindBqDf1_64f32s) return StatusSpecMismatch;
  RecDf1* s = reinterpret_cast<RecDf1*>(state);
  // order is 2 * numBq, so this covers four values per section. dlyLine is not touched, since
  // filterDf1 derives it at its next call.
  for (int64_t i = 0; i < 2 * int64_t(s->order); ++i) s->df1DlyLine[i] = dly ? double(loadAt(dly, i)) : 0.0;
  return StatusOk;
}

StatusCode getDlyLineDf164f(const IirState* state, int32_t* dly) {
  if (!state || !dly) return StatusNullPointer;
  if (state->tag != IirKindBqDf1_64f32s) return StatusSpecMismatch;
  const RecDf1* s = reinterpret_cast<const RecDf1*>(state);
  // The kept outputs are unscaled doubles, so reading them as int32 rounds and saturates; setting
  // the values read back may therefore not restore the exact state.
  for (int64_t i = 0; i < 2 * int64_t(s->order); ++i) storeAt(dly, i, roundEven32(s->df1DlyLine[i]));
  return StatusOk;
}

// ---- 64fc entries ------------------------------------------------------------------

namespace {

// A coefficient row (re, im, im, re).
void putRow(double* r, Cd c) {
  r[0] = c.re;
  r[1] = c.im;
  r[2] = c.im;
  r[3] = c.re;
}

// The recursion table of order n from c_j (c[0] unused, c_j = 0 past n):
// block k rows c(k+1), c1 c(k+1) + c(k+2), then both merged as (re0, im0,
// re1, im1) and (im0, re0, im1, re1).
void table64fc(int n, const Cd* c, double* y) {
  for (int k = 0; k < n; ++k) {
    // The test keeps c[k + 2] from being read for the last k, where the array ends at c[n].
    const Cd r0 = c[k + 1], r1 = k + 2 <= n ? c[1] * c[k + 1] + c[k + 2] : c[1] * c[k + 1];
    double* b = y + 16 * k;
    putRow(b, r0);
    putRow(b + 4, r1);
    const double m[8] = {r0.re, r0.im, r1.re, r1.im, r0.im, r0.re, r1.im, r1.re};
    std::memcpy(b + 8, m, sizeof m);
  }
}

// 1/a0 by its parts, and the products by the complex rule.
Cd inverse(Cd a0) {
  const double m = a0.re * a0.re + a0.im * a0.im;
  return {a0.re / m, -a0.im / m};
}

struct Ar64fcLayout {
  int64_t t, h;  // recursion-table elements, work areas
};
Ar64fcLayout ar64fcLayout(int64_t n, uint32_t tag) {
  // For n <= 8 the native kind holds the matrix twice, 16 * (2n + 8) = 32n + 128 elements, plus 4
  // elements, 64 bytes, for alignment. Otherwise 8 elements per past output match a table64fc
  // block. h = 2 gives the other kinds a separate conversion area.
  if (tag == IirKindAr64fc) return {n <= 8 ? 32 * n + 132 : 8 * n, 1};
  return {8 * n, 2};
}

}  // namespace

StatusCode getStateSizeAr64fc(int order, int* size, uint32_t tag) {
  if (!size) return StatusNullPointer;
  if (order < 1) return StatusBadIirOrder;
  const int64_t n = order;
  const Ar64fcLayout l = ar64fcLayout(n, tag);
  // taps, delay line, xTaps and oneTaps together take 9n + 12 elements of 16 bytes, which is 144n
  // + 192; the other 1712 bytes of the constant cover what precedes them. Each of the l.h areas
  // has n + 1024 elements.
  return writeSize(16 * l.t + 16 * l.h * (n + 1024) + 144 * n + 1904, size);
}

StatusCode getStateSizeBq64fc(int numBq, int* size, uint32_t tag) {
  if (!size) return StatusNullPointer;
  if (numBq < 1) return StatusBadIirOrder;
  return writeSize(1136 * int64_t(numBq) + 18096 + convBytes<Cd>(tag, IirKindAr64fc, IirKindBq64fc), size);
}

StatusCode initAr64fc(IirState** state, const Complex64f* taps, int order, const Complex64f* dly, uint8_t* buf,
                      uint32_t tag) {
  if (!state || !taps || !buf) return StatusNullPointer;
  if (order < 1) return StatusBadIirOrder;
  Rec64fc* s = alignRecord<Rec64fc>(buf);
  *state = reinterpret_cast<IirState*>(s);
  const int n = order;
  const Ar64fcLayout l = ar64fcLayout(n, tag);
  const Cd* q = reinterpret_cast<const Cd*>(taps);
  initHeader(s, tag, n, 0, kHeader64fc);
  s->dlyLine = s->taps + 2 * n + 1;
  loadDly(s, reinterpret_cast<const Cd*>(dly));
  s->dlyLine[n] = Cd{0, 0};
  s->xTaps = s->dlyLine + n + 1;
  s->yTaps = s->xTaps + 2 * n + 2;
  s->oneTaps = s->yTaps + l.t;
  s->work = s->oneTaps + 4 * n + 8;
  // With one area convBuf is the same memory as work; with two it starts after the n + 1024
  // elements of the first.
  s->convBuf = l.h == 1 ? s->work : s->work + n + 1024;
  const Cd a0 = loadAt(q, n + 1);
  if (isZero(a0)) return StatusZeroDivision;
  const Cd r = inverse(a0);
  Cd* t = s->taps;
  t[0] = loadAt(q, 0) * r;
  for (int i = 1; i <= n; ++i) {
    t[i] = loadAt(q, i) * r;
    t[n + i] = loadAt(q, n + 1 + i) * r;
  }
  if (n <= 8) {
    Cd* m = reinterpret_cast<Cd*>(matrixArea(s, IirKindAr64fc));
    const int rows = 2 * n + 8;
    Cd a[9];
    // A placeholder, so that the array is fully set; buildMatrix starts at a[1].
    a[0] = Cd{0, 0};
    for (int i = 1; i <= n; ++i) a[i] = t[n + i];
    buildMatrix(n, t, a, m);
    // The second half repeats every entry with its parts exchanged, in the same order, so the area
    // must hold 16 * rows elements.
    for (int i = 0; i < 8 * rows; ++i) m[8 * rows + i] = Cd{m[i].im, m[i].re};
    return StatusOk;
  }
  double* xr = reinterpret_cast<double*>(s->xTaps);
  for (int i = 0; i <= n; ++i) putRow(xr + 4 * i, t[i]);
  Cd* c = s->work;  // scratch until the first filter call
  // c is written to c[n]; work has n + 1024 elements here, so it fits at every order. The table is
  // finished before the first filter call reuses the area.
  for (int j = 1; j <= n; ++j) c[j] = -t[n + j];
  table64fc(n, c, reinterpret_cast<double*>(s->yTaps));
  return StatusOk;
}

StatusCode initBq64fc(IirState** state, const Complex64f* taps, int numBq, const Complex64f* dly, uint8_t* buf,
                      uint32_t tag) {
  if (!state || !taps || !buf) return StatusNullPointer;
  if (numBq < 1) return StatusBadIirOrder;
  Rec64fc* s = alignRecord<Rec64fc>(buf);
  *state = reinterpret_cast<IirState*>(s);
  const int64_t B = numBq;
  const Cd* q = reinterpret_cast<const Cd*>(taps);
  initHeader(s, tag, 2 * numBq, numBq, kHeader64fc);
  s->dlyLine = s->taps + 5 * B;
  loadDly(s, reinterpret_cast<const Cd*>(dly));
  // Per section xTaps has 6 elements, yTaps 16 and oneTaps 10, which gives the offsets 22 and 32
  // below. The first two equal the strides in K64fc.
  s->xTaps = s->dlyLine + 2 * B;
  s->yTaps = s->xTaps + 6 * B;
  s->oneTaps = s->xTaps + 22 * B;
  s->work = s->xTaps + 32 * B;
  s->convBuf = tag == IirKindBq64fc ? nullptr : s->work + 2 * B + 1024;
  const StatusCode st = normaliseSections(q, s->taps, B, inverse);
  if (st != StatusOk) return st;
  for (int64_t k = 0; k < B; ++k) {
    const Cd* p = s->taps + 5 * k;
    double* xr = reinterpret_cast<double*>(s->xTaps + 6 * k);
    for (int i = 0; i < 3; ++i) putRow(xr + 4 * i, p[i]);
    // A biquad is an order-2 recursion, so the AR table builder serves it with c1 = -a1 and c2 =
    // -a2; it fills two blocks of 8 elements.
    const Cd c[3] = {Cd{0, 0}, -p[3], -p[4]};
    table64fc(2, c, reinterpret_cast<double*>(s->yTaps + 16 * k));
    double* o = reinterpret_cast<double*>(s->oneTaps + 10 * k);
    const Cd one[5] = {p[0], p[1], p[2], c[1], c[2]};
    for (int i = 0; i < 5; ++i) putRow(o + 4 * i, one[i]);
  }
  return StatusOk;
}

StatusCode filter64fc(const Complex64f* src, Complex64f* dst, int len, IirState* state) {
  return Driver<K64fc>::filter(reinterpret_cast<const Cd*>(src), reinterpret_cast<Cd*>(dst), len, state);
}

// The state must come from an init with this data type's tag. The native 64fc tags are refused, as
// are those of the integer kinds.
StatusCode filter64fc32fc(const Complex32f* src, Complex32f* dst, int len, IirState* state) {
  return filterOver<K64fc32fc>(src, dst, len, state, Narrow{});
}
StatusCode filter64fc32sc(const Complex32s* src, Complex32s* dst, int len, IirState* state, int sf) {
  return filterOver<K64fc32sc>(src, dst, len, state, ToInt{Scale(sf)});
}
StatusCode filter64fc16sc(const Complex16s* src, Complex16s* dst, int len, IirState* state, int sf) {
  return filterOver<K64fc16sc>(src, dst, len, state, ToInt{Scale(sf)});
}

// ---- 32fc entries -------------------------------------------------------------------

namespace {

struct Ar32fcLayout {
  int64_t taps, dly, x, c, one;
};
// taps, dly, x and one are bytes, c counts complex floats. The 64n + 264 leaves room for both
// copies of the matrix while still in double, 32n + 128 complex doubles, plus 64 bytes for
// alignment. The other case is n + 3 entries of 8 elements.
Ar32fcLayout ar32fcLayout(int64_t n, uint32_t tag) {
  return {r32(16 * n + 8), r32(8 * n + 8), 64 * (n + 1), n <= 8 && tag == IirKindAr32fc ? 64 * n + 264 : 8 * n + 24,
          32 * n + 64};
}

// A 64-byte recursion entry: four complex values, then each as (-im, re).
void putEntry(float* e, const Cf* g) {
  for (int j = 0; j < 4; ++j) {
    e[2 * j] = g[j].re;
    e[2 * j + 1] = g[j].im;
    e[8 + 2 * j] = -g[j].im;
    e[8 + 2 * j + 1] = g[j].re;
  }
}

// The numerator entry: eight copies of b.re, then four pairs (-b.im, b.im).
void putXEntry(float* e, Cf b) {
  for (int j = 0; j < 8; ++j) e[j] = b.re;
  for (int j = 0; j < 4; ++j) {
    e[8 + 2 * j] = -b.im;
    e[8 + 2 * j + 1] = b.im;
  }
}

// Four-step table of order n from c_j (c[0] unused, c_j = 0 past n): entries
// 0..n-1 for y[t-1-k], then the responses to w[t], w[t+1], w[t+2].
void table32fc(int n, const Cf* c, float* y) {
  auto C = [&](int j) { return j >= 1 && j <= n ? c[j] : Cf{0, 0}; };
  Cf g0e[4] = {};
  for (int k = 0; k < n; ++k) {
    Cf g[4];
    g[0] = C(k + 1);
    g[1] = C(1) * g[0] + C(k + 2);
    g[2] = (g[1] * C(1) + g[0] * C(2)) + C(k + 3);
    g[3] = ((g[2] * C(1) + g[1] * C(2)) + g[0] * C(3)) + C(k + 4);
    putEntry(y + 16 * k, g);
    // Entry 0 is kept because its terms are also the responses h2 and h3 to a unit x-part. The
    // order is at least 1, so this copy does take place.
    if (k == 0) std::copy(g, g + 4, g0e);
  }
  const Cf z{0, 0}, h1 = C(1), h2 = g0e[1], h3 = g0e[2];
  const Cf e0[4] = {z, h1, h2, h3}, e1[4] = {z, z, h1, h2}, e2[4] = {z, z, z, h1};
  putEntry(y + 16 * n, e0);
  putEntry(y + 16 * (n + 1), e1);
  putEntry(y + 16 * (n + 2), e2);
}

// Forms the product in double and rounds each part once to float, which keeps the normalised taps
// closer than float products with a float inverse would.
inline Cf mulWide(Cf x, double p, double q) {
  return {static_cast<float>(x.re * p - x.im * q), static_cast<float>(x.re * q + x.im * p)};
}

}  // namespace

StatusCode getStateSizeAr32fc(int order, int* size, uint32_t tag) {
  if (!size) return StatusNullPointer;
  if (order < 1) return StatusBadIirOrder;
  const int64_t n = order;
  const Ar32fcLayout l = ar32fcLayout(n, tag);
  // 96n stands for l.x + l.one = 64(n + 1) + 32n + 64, whose remaining 128 bytes are part of the
  // 1168. The 1024 elements are the work area.
  return writeSize(1168 + l.taps + l.dly + 8 * (l.c + 12 * n + 1024) + convBytes<Cf>(tag, IirKindAr32fc, IirKindBq32fc),
                   size);
}

StatusCode getStateSizeBq32fc(int numBq, int* size, uint32_t tag) {
  if (!size) return StatusNullPointer;
  if (numBq < 1) return StatusBadIirOrder;
  const int64_t B = numBq;
  return writeSize(9216 + r32(40 * B) + r32(16 * B) + 8 * 148 * B + convBytes<Cf>(tag, IirKindAr32fc, IirKindBq32fc),
                   size);
}

StatusCode initAr32fc(IirState** state, const Complex32f* taps, int order, const Complex32f* dly, uint8_t* buf,
                      uint32_t tag) {
  if (!state || !taps || !buf) return StatusNullPointer;
  if (order < 1) return StatusBadIirOrder;
  Rec32fc* s = alignRecord<Rec32fc>(buf);
  *state = reinterpret_cast<IirState*>(s);
  const int n = order;
  const Ar32fcLayout l = ar32fcLayout(n, tag);
  const Cf* q = reinterpret_cast<const Cf*>(taps);
  initHeader(s, tag, n, 0, kWideHeader);
  s->dlyLine = at(s->taps, l.taps);
  loadDly(s, reinterpret_cast<const Cf*>(dly));
  s->dlyLine[n] = Cf{0, 0};
  s->xTaps = at(s->dlyLine, l.dly);
  s->yTaps = at(s->xTaps, l.x);
  s->oneTaps = s->yTaps + l.c;
  s->work = at(s->oneTaps, l.one);
  s->convBuf = tag == IirKindAr32fc ? s->work : s->work + 1024;
  const Cf a0 = loadAt(q, n + 1);
  if (isZero(a0)) return StatusZeroDivision;
  const double m = 1.0 / (double(a0.re) * a0.re + double(a0.im) * a0.im);
  // The parts of 1/a0 are kept in double and handed to mulWide; narrowing them here would round
  // the taps twice.
  const double ip = a0.re * m, iq = -a0.im * m;
  Cf* t = s->taps;
  t[0] = mulWide(loadAt(q, 0), ip, iq);
  for (int i = 1; i <= n; ++i) {
    t[i] = mulWide(loadAt(q, i), ip, iq);
    t[n + i] = mulWide(loadAt(q, n + 1 + i), ip, iq);
  }
  if (n <= 8) {
    // Build in complex double, append the exchanged copy, narrow in place.
    Cd* md = reinterpret_cast<Cd*>(matrixArea(s, IirKindAr32fc));
    const int rows = 2 * n + 8;
    Cd b[9], a[9];
    for (int i = 0; i <= n; ++i) b[i] = widen(t[i]);
    a[0] = Cd{0, 0};
    for (int i = 1; i <= n; ++i) a[i] = widen(t[n + i]);
    buildMatrix(n, b, a, md);
    for (int i = 0; i < 8 * rows; ++i) md[8 * rows + i] = Cd{md[i].im, md[i].re};
    const double* dd = reinterpret_cast<const double*>(md);
    float* mf = reinterpret_cast<float*>(md);
    // Narrowing in place has to run upwards: float i occupies bytes 4i to 4i+3, while the doubles
    // not yet read start at byte 8(i+1), so no unread value is overwritten.
    for (int i = 0; i < 2 * 16 * rows; ++i) mf[i] = narrow(dd[i]);
    return StatusOk;
  }
  float* xe = reinterpret_cast<float*>(s->xTaps);
  for (int i = 0; i <= n; ++i) putXEntry(xe + 16 * i, t[i]);
  Cf* c = s->work;  // scratch until the first filter call
  for (int j = 1; j <= n; ++j) c[j] = -t[n + j];
  table32fc(n, c, reinterpret_cast<float*>(s->yTaps));
  // One-sample arrangement: b0, then the delay elements in pairs.
  float* o = reinterpret_cast<float*>(s->oneTaps);
  const float head[4] = {t[0].re, t[0].re, -t[0].im, t[0].im};
  std::memcpy(o, head, sizeof head);
  // Delay elements are taken two at a time in groups of 16 floats: i = 1 and 2 fill the group at o
  // + 4, i = 3 and 4 the one at o + 20. In each run of four floats the first two belong to element
  // i and the last two to i + 1.
  for (int i = 1; i <= n; i += 2) {
    float* q = o + 4 + 16 * ((i - 1) / 2);
    const Cf b = t[i], cc = c[i];
    const float lo[8] = {b.re, b.re, -b.im, b.im, cc.re, cc.im, -cc.im, cc.re};
    for (int h = 0; h < 4; ++h) {
      q[4 * h] = lo[2 * h];
      q[4 * h + 1] = lo[2 * h + 1];
    }
    // With an odd order the last group has only its first element, and t[i + 1] would already be a
    // feedback tap.
    if (i + 1 > n) break;
    const Cf b2 = t[i + 1], c2 = c[i + 1];
    const float hi[8] = {b2.re, b2.re, -b2.im, b2.im, c2.re, c2.im, -c2.im, c2.re};
    for (int h = 0; h < 4; ++h) {
      q[4 * h + 2] = hi[2 * h];
      q[4 * h + 3] = hi[2 * h + 1];
    }
  }
  return StatusOk;
}

StatusCode initBq32fc(IirState** state, const Complex32f* taps, int numBq, const Complex32f* dly, uint8_t* buf,
                      uint32_t tag) {
  if (!state || !taps || !buf) return StatusNullPointer;
  if (numBq < 1) return StatusBadIirOrder;
  Rec32fc* s = alignRecord<Rec32fc>(buf);
  *state = reinterpret_cast<IirState*>(s);
  const int64_t B = numBq;
  const Cf* q = reinterpret_cast<const Cf*>(taps);
  initHeader(s, tag, 2 * numBq, numBq, kWideHeader);
  s->dlyLine = at(s->taps, r32(40 * B));
  loadDly(s, reinterpret_cast<const Cf*>(dly));
  s->xTaps = at(s->dlyLine, r32(16 * B));
  s->yTaps = s->xTaps + 24 * B;
  s->oneTaps = s->yTaps + 40 * B;
  s->work = at(s->oneTaps, r32(80 * B));
  s->convBuf = tag == IirKindBq32fc ? nullptr : s->work + 1024;
  // Here the squared magnitude is rounded to float and the divisions are done in float, unlike the
  // AR init, which stays in double. The same function serves the taps and the tables below, so
  // both are formed from one value of 1/a0.
  auto inverse = [](Cf a0) {
    const float mag = static_cast<float>(double(a0.re) * a0.re + double(a0.im) * a0.im);
    return Cf{a0.re / mag, -a0.im / mag};
  };
  const StatusCode st = normaliseSections(q, s->taps, B, inverse);
  if (st != StatusOk) return st;
  for (int64_t k = 0; k < B; ++k) {
    Cf e[6];
    std::memcpy(static_cast<void*>(e), q + 6 * k, sizeof e);
    const Cf r = inverse(e[3]);
    float* xe = reinterpret_cast<float*>(s->xTaps + 24 * k);
    for (int i = 0; i < 3; ++i) putXEntry(xe + 16 * i, e[i] * r);
    const Cf c1 = -(e[4] * r), c2 = -(e[5] * r);
    float* ye = reinterpret_cast<float*>(s->yTaps + 40 * k);
    Cf g[4];
    // The weights of y[t-1] in the next four outputs; for real c1 = c2 = 1 they would be 1, 2, 3,
    // 5.
    g[0] = c1;
    g[1] = c1 * c1 + c2;
    g[2] = c1 * g[1] + c2 * c1;
    g[3] = c1 * g[2] + c2 * g[1];
    putEntry(ye, g);
    // h2 and h3 must be copied now, because g is reused next for the weights of y[t-2].
    const Cf h1 = c1, h2 = g[1], h3 = g[2], z{0, 0};
    g[0] = c2;
    g[1] = c2 * c1;
    g[2] = c1 * g[1] + c2 * c2;
    g[3] = c1 * g[2] + c2 * g[1];
    putEntry(ye + 16, g);
    // Five entries of 16 floats make up the 40 elements per section of K32fc::kYTapsPerSection:
    // two for past outputs, three for w[t] to w[t+2], whose own weight one is left out as in
    // table32fc.
    const Cf e0[4] = {z, h1, h2, h3}, e1[4] = {z, z, h1, h2}, e2[4] = {z, z, z, h1};
    putEntry(ye + 32, e0);
    putEntry(ye + 48, e1);
    putEntry(ye + 64, e2);
    const Cf b0 = e[0] * r, b1 = e[1] * r, b2 = e[2] * r;
    const float one[20] = {b0.re, b0.im, -b0.im, b0.re, b1.re, b1.im, b2.re, b2.im, -b1.im, b1.re,
                           -b2.im, b2.re, c1.re, c1.im, c2.re, c2.im, -c1.im, c1.re, -c2.im, c2.re};
    std::memcpy(reinterpret_cast<float*>(s->oneTaps) + 20 * k, one, sizeof one);
  }
  return StatusOk;
}

StatusCode filter32fc(const Complex32f* src, Complex32f* dst, int len, IirState* state) {
  return Driver<K32fc>::filter(reinterpret_cast<const Cf*>(src), reinterpret_cast<Cf*>(dst), len, state);
}

}  // namespace ovk::iir

namespace ovk::iir {

StatusCode filter32fc16sc(const Complex16s* src, Complex16s* dst, int len, IirState* state, int sf) {
  return filterOver<K32fc16sc>(src, dst, len, state, ToInt{Scale(sf)});
}

// ---- Delay lines -------------------------------------------------------------------

namespace {
// The test handed to the shared delay-line routines: a record type serves several data kinds, and
// the caller names the AR and biquad tags that it accepts.
struct Pair {
  uint32_t ar, bq;
  bool operator()(uint32_t tag) const { return tag == ar || tag == bq; }
};
}  // namespace

// The pair of tags lets one function serve the 64f kinds whose records have the same shape. The
// direct-form-1 states have their own functions, because their line holds four values per section.
StatusCode setDlyLine64f(IirState* state, const double* dly, uint32_t ar, uint32_t bq) {
  return setDlyLineOf<Rec64f>(state, dly, Pair{ar, bq});
}
StatusCode getDlyLine64f(const IirState* state, double* dly, uint32_t ar, uint32_t bq) {
  return getDlyLineOf<Rec64f>(state, dly, Pair{ar, bq});
}
StatusCode setDlyLine64fc(IirState* state, const Complex64f* dly, uint32_t ar, uint32_t bq) {
  return setDlyLineOf<Rec64fc>(state, reinterpret_cast<const Cd*>(dly), Pair{ar, bq});
}
StatusCode getDlyLine64fc(const IirState* state, Complex64f* dly, uint32_t ar, uint32_t bq) {
  return getDlyLineOf<Rec64fc>(state, reinterpret_cast<Cd*>(dly), Pair{ar, bq});
}
StatusCode setDlyLine32fc(IirState* state, const Complex32f* dly, uint32_t ar, uint32_t bq) {
  return setDlyLineOf<Rec32fc>(state, reinterpret_cast<const Cf*>(dly), Pair{ar, bq});
}
StatusCode getDlyLine32fc(const IirState* state, Complex32f* dly, uint32_t ar, uint32_t bq) {
  return getDlyLineOf<Rec32fc>(state, reinterpret_cast<Cf*>(dly), Pair{ar, bq});
}

}  // namespace ovk::iir
