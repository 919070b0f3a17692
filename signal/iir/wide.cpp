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

#include "signal/iir/driver.h"
#include "signal/iir/iir.h"
#include "signal/iir/wide.h"

namespace ovk::iir {
namespace {

constexpr int64_t r16(int64_t v) { return (v + 15) & ~int64_t(15); }
constexpr int64_t r32(int64_t v) { return (v + 31) & ~int64_t(31); }

StatusCode writeSize(int64_t bytes, int* size) {
  if (bytes > INT_MAX) return StatusSizeBeyondIntRange;
  *size = static_cast<int>(bytes);
  return StatusOk;
}

template <class T>
IirRecord<T>* alignRecord(uint8_t* p) {
  return reinterpret_cast<IirRecord<T>*>(alignState(p));
}

template <class T>
void loadDly(IirRecord<T>* s, const T* dly) {
  if (dly) std::memcpy(static_cast<void*>(s->dlyLine), dly, sizeof(T) * static_cast<size_t>(s->order));
  else std::memset(static_cast<void*>(s->dlyLine), 0, sizeof(T) * static_cast<size_t>(s->order));
  s->phase = 0;
  s->histCount = 0;
}

template <class T>
void initHeader(IirRecord<T>* s, uint32_t tag, int order, int numBq) {
  std::memset(static_cast<void*>(s), 0, sizeof(IirRecord<T>));
  s->tag = tag;
  s->order = order;
  s->numBq = numBq;
  s->taps = reinterpret_cast<T*>(reinterpret_cast<uint8_t*>(s) + kWideHeader);
}

template <class T>
T* at(T* base, int64_t bytes) {
  return reinterpret_cast<T*>(reinterpret_cast<uint8_t*>(base) + bytes);
}

// The vector-path matrix for AR orders 1 to 8 in the wide type W (double or
// complex double): rows 0..N+7 the inputs x[t-N+r], rows N+8..2N+7 the outputs
// y[t-N+q], column c the output y[t+c]; the recursion inside the group is
// substituted column by column. b and a are the prepared taps widened.
struct Cd {
  double re, im;
};
inline Cd operator*(Cd p, Cd q) { return {p.re * q.re - p.im * q.im, p.re * q.im + q.re * p.im}; }
inline Cd operator-(Cd a, Cd b) { return {a.re - b.re, a.im - b.im}; }
inline Cd operator-(Cd a) { return {-a.re, -a.im}; }
inline Cd widen(Cf v) { return {v.re, v.im}; }
inline double widen(double v) { return v; }

template <class W>
void buildMatrix(int n, const W* b, const W* a, W* m) {
  const int rows = 2 * n + 8;
  auto M = [&](int r, int c) -> W& { return m[8 * r + c]; };
  std::memset(static_cast<void*>(m), 0, sizeof(W) * 8 * static_cast<size_t>(rows));
  for (int c = 0; c < 8; ++c)
    for (int i = 0; i <= n; ++i) M(c + i, c) = b[n - i];
  for (int c = 0; c < n; ++c)
    for (int v = 0; v <= n - 1 - c; ++v) M(n + 8 + c + v, c) = -a[n - v];
  for (int c = 1; c < 8; ++c)
    for (int r = 0; r < rows; ++r) {
      W acc = M(r, c);
      for (int i = 1; i <= std::min(c, n); ++i) acc = acc - a[i] * M(r, c - i);
      M(r, c) = acc;
    }
}

inline float narrow(double v) { return static_cast<float>(v > FLT_MAX ? FLT_MAX : v < -FLT_MAX ? -FLT_MAX : v); }

// ---- The two kinds ------------------------------------------------------------

struct K64f {
  using T = double;
  static constexpr uint32_t kAr = IirKindAr64f, kBq = IirKindBq64f;
  static T arOne(IirRecord<T>* s, T x) {
    const int n = s->order;
    const T* t = s->taps;
    T* d = s->dlyLine;
    const T y = t[0] * x + d[0];
    for (int i = 0; i < n; ++i) d[i] = std::fma(x, t[i + 1], -(t[n + 1 + i] * y)) + d[i + 1];
    return y;
  }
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
  static constexpr int64_t kXTapsPerSection = 6, kYTapsPerSection = 20;
};

// Double-precision taps over single-precision data: the 64f kernels on
// blocks widened to double, each output rounded once when stored.
struct K64f32f : K64f {
  static constexpr uint32_t kAr = IirKindAr64f32f, kBq = IirKindBq64f32f;
};

struct K32fc {
  using T = Cf;
  static constexpr uint32_t kAr = IirKindAr32fc, kBq = IirKindBq32fc;
  static T arOne(IirRecord<T>* s, T x) {
    const int n = s->order;
    const T* t = s->taps;
    T* d = s->dlyLine;
    const T y = t[0] * x + d[0];
    for (int i = 0; i < n; ++i) d[i] = (t[i + 1] * x - t[n + 1 + i] * y) + d[i + 1];
    return y;
  }
  static T bqOne(IirRecord<T>* s, T x) {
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
  static void apply(const T* x, const T* yPrev, T* yOut, int64_t len, int n, const IirRecord<T>* s) {
    applyMatrix32fc(x, yPrev, yOut, len, n, align64f(reinterpret_cast<float*>(s->yTaps)));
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
};

// ---- Driver ---------------------------------------------------------------------

template <class K>
struct Driver {
  using T = typename K::T;
  using Rec = IirRecord<T>;

  static void bqBlock(Rec* s, const T* src, T* dst, int64_t n) {
    const int B = s->numBq;
    if (n <= 4 * int64_t(B)) {
      for (int64_t i = 0; i < n; ++i) dst[i] = K::bqOne(s, src[i]);
      return;
    }
    if (B <= kWideCascadeMax) {
      cascadeBlock(s, src, dst, n);
      return;
    }
    const T* u = src;
    for (int k = 0; k < B; ++k, u = dst) {
      const T* p = s->taps + 5 * k;
      T* d = s->dlyLine + 2 * k;
      K::xPart(u, s->work, n - 2, s->xTaps + K::kXTapsPerSection * k, 2);
      const T u0 = u[0], u1 = u[1], un2 = u[n - 2], un1 = u[n - 1];
      const T y0 = p[0] * u0 + d[0];
      const T y1 = p[0] * u1 + ((d[1] - p[3] * y0) + p[1] * u0);
      dst[0] = y0;
      dst[1] = y1;
      T d0 = p[2] * un2 + p[1] * un1, d1 = p[2] * un1;
      K::yPart(s->work, dst, n - 2, s->yTaps + K::kYTapsPerSection * k, 2);
      d0 = d0 - (p[4] * dst[n - 2] + p[3] * dst[n - 1]);
      d1 = d1 - p[4] * dst[n - 1];
      d[0] = d0;
      d[1] = d1;
    }
  }

  // All sections group by group: the first two outputs of every section from
  // its delay line, the groups of four, then the last (n - 2) mod 4 outputs
  // and the delay lines one section after another. n >= 5.
  static void cascadeBlock(Rec* s, const T* src, T* dst, int64_t n) {
    const int B = s->numBq;
    alignas(32) T pin[4 * kWideCascadeMax], pout[4 * kWideCascadeMax];
    T u0 = src[0], u1 = src[1];
    for (int k = 0; k < B; ++k) {
      const T* p = s->taps + 5 * k;
      const T* d = s->dlyLine + 2 * k;
      const T y0 = p[0] * u0 + d[0];
      const T y1 = p[0] * u1 + ((d[1] - p[3] * y0) + p[1] * u0);
      pin[4 * k + 2] = u0;
      pin[4 * k + 3] = u1;
      pout[4 * k + 2] = y0;
      pout[4 * k + 3] = y1;
      u0 = y0;
      u1 = y1;
    }
    dst[0] = u0;
    dst[1] = u1;
    const int64_t groups = (n - 2) / 4, m = 4 * groups, rem = n - 2 - m;
    K::cascade(src + 2, dst + 2, groups, B, s, pin, pout);
    T uu[6], yy[6];
    for (int64_t j = 0; j < rem; ++j) uu[2 + j] = src[m + 2 + j];
    for (int k = 0; k < B; ++k) {
      const T* p = s->taps + 5 * k;
      uu[0] = pin[4 * k + 2];
      uu[1] = pin[4 * k + 3];
      yy[0] = pout[4 * k + 2];
      yy[1] = pout[4 * k + 3];
      for (int64_t j = 0; j < rem; ++j) {
        const T w = (p[2] * uu[j] + p[1] * uu[j + 1]) + p[0] * uu[j + 2];
        yy[j + 2] = (w - p[3] * yy[j + 1]) - p[4] * yy[j];
      }
      T* d = s->dlyLine + 2 * k;
      const T un2 = uu[rem], un1 = uu[rem + 1], yn2 = yy[rem], yn1 = yy[rem + 1];
      d[0] = (p[2] * un2 + p[1] * un1) - (p[4] * yn2 + p[3] * yn1);
      d[1] = p[2] * un1 - p[4] * yn1;
      for (int64_t j = 0; j < rem; ++j) uu[2 + j] = yy[2 + j];
    }
    for (int64_t j = 0; j < rem; ++j) dst[m + 2 + j] = uu[2 + j];
  }

  static StatusCode filter(const T* src, T* dst, int len, IirState* state) {
    if (!src || !dst || !state) return StatusNullPointer;
    if (len < 1) return StatusBadSize;
    Rec* s = reinterpret_cast<Rec*>(state);
    if (s->tag != K::kAr && s->tag != K::kBq) return StatusSpecMismatch;
    const bool vector = s->tag == K::kAr && s->order <= 8;
    for (int64_t a = 0; a < len; a += 1024) {
      const int64_t n = std::min<int64_t>(1024, len - a);
      if (vector) ArPaths<K>::vectorBlock(s, src + a, dst + a, n);
      else if (s->tag == K::kAr) ArPaths<K>::block(s, src + a, dst + a, n);
      else bqBlock(s, src + a, dst + a, n);
    }
    return StatusOk;
  }

  static StatusCode setDlyLine(IirState* state, const T* dly) {
    if (!state) return StatusNullPointer;
    Rec* s = reinterpret_cast<Rec*>(state);
    if (s->tag != K::kAr && s->tag != K::kBq) return StatusSpecMismatch;
    loadDly(s, dly);
    return StatusOk;
  }

  static StatusCode getDlyLine(const IirState* state, T* dly) {
    if (!state || !dly) return StatusNullPointer;
    const Rec* s = reinterpret_cast<const Rec*>(state);
    if (s->tag != K::kAr && s->tag != K::kBq) return StatusSpecMismatch;
    std::memcpy(static_cast<void*>(dly), s->dlyLine, sizeof(T) * static_cast<size_t>(s->order));
    return StatusOk;
  }
};

// ---- 64f layouts and taps ---------------------------------------------------------

struct Ar64fLayout {
  int64_t taps, dly, x, k;
};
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
  const double h1 = C(1), h2 = y[1], h3 = y[2];
  const double w[12] = {1, h1, h2, h3, 0, 1, h1, h2, 0, 0, 1, h1};
  std::memcpy(y + 4 * n, w, sizeof w);
}

}  // namespace

// ---- 64f entries ------------------------------------------------------------------

// The kinds over other data keep a second block of 1024 doubles (convBuf).
constexpr int64_t convBytes(uint32_t tag) { return tag == IirKindAr64f || tag == IirKindBq64f ? 0 : 8192; }

StatusCode getStateSizeAr64f(int order, int* size, uint32_t tag) {
  if (!size) return StatusNullPointer;
  if (order < 1) return StatusBadIirOrder;
  const int64_t n = order;
  const Ar64fLayout l = ar64fLayout(n);
  return writeSize(9152 + l.taps + ((8 * n + 23) & ~int64_t(15)) + 8 * (2 * n + 2) + 8 * l.k + convBytes(tag), size);
}

StatusCode getStateSizeBq64f(int numBq, int* size, uint32_t tag) {
  if (!size) return StatusNullPointer;
  if (numBq < 1) return StatusBadIirOrder;
  const int64_t B = numBq;
  return writeSize(9152 + r16(40 * B) + 272 * B + convBytes(tag), size);
}

StatusCode initAr64f(IirState** state, const double* taps, int order, const double* dly, uint8_t* buf, uint32_t tag) {
  if (!state || !taps || !buf) return StatusNullPointer;
  if (order < 1) return StatusBadIirOrder;
  Rec64f* s = alignRecord<double>(buf);
  *state = reinterpret_cast<IirState*>(s);
  const int n = order;
  const Ar64fLayout l = ar64fLayout(n);
  initHeader(s, tag, n, 0);
  s->dlyLine = at(s->taps, l.taps);
  loadDly(s, dly);
  s->dlyLine[n] = 0.0;
  s->xTaps = at(s->dlyLine, l.dly);
  s->yTaps = at(s->xTaps, l.x);
  s->work = s->yTaps + l.k;
  s->convBuf = tag == IirKindAr64f ? s->work : s->work + 1024;
  const double a0 = taps[n + 1];
  if (a0 == 0.0) return StatusZeroDivision;
  const double r = 1.0 / a0;
  double* t = s->taps;
  t[0] = taps[0] * r;
  for (int i = 1; i <= n; ++i) {
    t[i] = taps[i] * r;
    t[n + i] = taps[n + 1 + i] * r;
  }
  if (n <= 8 && tag == IirKindAr64f) {
    buildMatrix(n, t, t + n, reinterpret_cast<double*>(align64f(reinterpret_cast<float*>(s->yTaps))));
    return StatusOk;
  }
  for (int i = 0; i <= n; ++i) s->xTaps[2 * i] = s->xTaps[2 * i + 1] = t[i];
  // c_j = -a_j' with c[0] unused.
  double* c = s->work;  // scratch until the first filter call
  for (int j = 1; j <= n; ++j) c[j] = -t[n + j];
  records64f(n, c, s->yTaps);
  return StatusOk;
}

StatusCode initBq64f(IirState** state, const double* taps, int numBq, const double* dly, uint8_t* buf, uint32_t tag) {
  if (!state || !taps || !buf) return StatusNullPointer;
  if (numBq < 1) return StatusBadIirOrder;
  Rec64f* s = alignRecord<double>(buf);
  *state = reinterpret_cast<IirState*>(s);
  const int64_t B = numBq;
  initHeader(s, tag, 2 * numBq, numBq);
  s->dlyLine = at(s->taps, r16(40 * B));
  loadDly(s, dly);
  s->xTaps = s->dlyLine + 2 * B;
  s->yTaps = s->xTaps + 6 * B;
  s->oneTaps = s->yTaps + 20 * B;
  s->work = s->oneTaps + 6 * B;
  s->convBuf = tag == IirKindBq64f ? nullptr : s->work + 1024;
  for (int64_t k = 0; k < B; ++k) {
    const double* q = taps + 6 * k;
    if (q[3] == 0.0 || q[0] == 0.0) return StatusZeroDivision;
    double* p = s->taps + 5 * k;
    p[0] = q[0] / q[3];
    p[1] = q[1] / q[3];
    p[2] = q[2] / q[3];
    p[3] = q[4] / q[3];
    p[4] = q[5] / q[3];
  }
  for (int64_t k = 0; k < B; ++k) {
    const double* q = taps + 6 * k;
    const double r = 1.0 / q[3];
    const double b0 = q[0] * r, b1 = q[1] * r, b2 = q[2] * r, c1 = -q[4] * r, c2 = -q[5] * r;
    const double x[6] = {b0, b0, b1, b1, b2, b2};
    std::memcpy(s->xTaps + 6 * k, x, sizeof x);
    const double one[6] = {b0, b0, b1, b2, c1, c2};
    std::memcpy(s->oneTaps + 6 * k, one, sizeof one);
    const double h2 = c1 * c1 + c2, h3 = c1 * h2 + c1 * c2, h4 = c1 * h3 + c2 * h2;
    const double e2 = c1 * c1 * c2 + c2 * c2;
    const double y[20] = {c1, h2, h3, h4, c2, c1 * c2, e2, c1 * e2 + c1 * c2 * c2, 1, c1, h2, h3, 0, 1, c1, h2,
                          0, 0, 1, c1};
    std::memcpy(s->yTaps + 20 * k, y, sizeof y);
  }
  return StatusOk;
}

StatusCode setDlyLine64f(IirState* state, const double* dly) { return Driver<K64f>::setDlyLine(state, dly); }
StatusCode getDlyLine64f(const IirState* state, double* dly) { return Driver<K64f>::getDlyLine(state, dly); }
StatusCode filter64f(const double* src, double* dst, int len, IirState* state) {
  return Driver<K64f>::filter(src, dst, len, state);
}

StatusCode setDlyLine64f32f(IirState* state, const double* dly) { return Driver<K64f32f>::setDlyLine(state, dly); }
StatusCode getDlyLine64f32f(const IirState* state, double* dly) { return Driver<K64f32f>::getDlyLine(state, dly); }

// Blocks of up to 1024 samples widened into a local block, filtered in double
// precision into convBuf and rounded once to single precision.
StatusCode filter64f32f(const float* src, float* dst, int len, IirState* state) {
  if (!src || !dst || !state) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  Rec64f* s = reinterpret_cast<Rec64f*>(state);
  if (s->tag != K64f32f::kAr && s->tag != K64f32f::kBq) return StatusSpecMismatch;
  double in[1024];
  for (int64_t a = 0; a < len; a += 1024) {
    const int64_t n = std::min<int64_t>(1024, len - a);
    for (int64_t i = 0; i < n; ++i) in[i] = src[a + i];
    if (s->tag == K64f32f::kAr) ArPaths<K64f32f>::block(s, in, s->convBuf, n);
    else Driver<K64f32f>::bqBlock(s, in, s->convBuf, n);
    for (int64_t i = 0; i < n; ++i) dst[a + i] = static_cast<float>(s->convBuf[i]);
  }
  return StatusOk;
}

// ---- 32fc entries -------------------------------------------------------------------

namespace {

struct Ar32fcLayout {
  int64_t taps, dly, x, c, one;
};
Ar32fcLayout ar32fcLayout(int64_t n) {
  return {r32(16 * n + 8), r32(8 * n + 8), 64 * (n + 1), n <= 8 ? 64 * n + 264 : 8 * n + 24, 32 * n + 64};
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
    if (k == 0) std::copy(g, g + 4, g0e);
  }
  const Cf z{0, 0}, h1 = C(1), h2 = g0e[1], h3 = g0e[2];
  const Cf e0[4] = {z, h1, h2, h3}, e1[4] = {z, z, h1, h2}, e2[4] = {z, z, z, h1};
  putEntry(y + 16 * n, e0);
  putEntry(y + 16 * (n + 1), e1);
  putEntry(y + 16 * (n + 2), e2);
}

inline Cf mulWide(Cf x, double p, double q) {
  return {static_cast<float>(x.re * p - x.im * q), static_cast<float>(x.re * q + x.im * p)};
}

}  // namespace

StatusCode getStateSizeAr32fc(int order, int* size) {
  if (!size) return StatusNullPointer;
  if (order < 1) return StatusBadIirOrder;
  const int64_t n = order;
  const Ar32fcLayout l = ar32fcLayout(n);
  return writeSize(1168 + l.taps + l.dly + 8 * (l.c + 12 * n + 1024), size);
}

StatusCode getStateSizeBq32fc(int numBq, int* size) {
  if (!size) return StatusNullPointer;
  if (numBq < 1) return StatusBadIirOrder;
  const int64_t B = numBq;
  return writeSize(9216 + r32(40 * B) + r32(16 * B) + 8 * 148 * B, size);
}

StatusCode initAr32fc(IirState** state, const Complex32f* taps, int order, const Complex32f* dly, uint8_t* buf) {
  if (!state || !taps || !buf) return StatusNullPointer;
  if (order < 1) return StatusBadIirOrder;
  Rec32fc* s = alignRecord<Cf>(buf);
  *state = reinterpret_cast<IirState*>(s);
  const int n = order;
  const Ar32fcLayout l = ar32fcLayout(n);
  const Cf* q = reinterpret_cast<const Cf*>(taps);
  initHeader(s, IirKindAr32fc, n, 0);
  s->dlyLine = at(s->taps, l.taps);
  loadDly(s, reinterpret_cast<const Cf*>(dly));
  s->dlyLine[n] = Cf{0, 0};
  s->xTaps = at(s->dlyLine, l.dly);
  s->yTaps = at(s->xTaps, l.x);
  s->oneTaps = s->yTaps + l.c;
  s->work = at(s->oneTaps, l.one);
  s->convBuf = s->work;
  const Cf a0 = q[n + 1];
  if (isZero(a0)) return StatusZeroDivision;
  const double m = 1.0 / (double(a0.re) * a0.re + double(a0.im) * a0.im);
  const double ip = a0.re * m, iq = -a0.im * m;
  Cf* t = s->taps;
  t[0] = mulWide(q[0], ip, iq);
  for (int i = 1; i <= n; ++i) {
    t[i] = mulWide(q[i], ip, iq);
    t[n + i] = mulWide(q[n + 1 + i], ip, iq);
  }
  if (n <= 8) {
    // Build in complex double, append the exchanged copy, narrow in place.
    Cd* md = reinterpret_cast<Cd*>(align64f(reinterpret_cast<float*>(s->yTaps)));
    const int rows = 2 * n + 8;
    Cd b[9], a[9];
    for (int i = 0; i <= n; ++i) b[i] = widen(t[i]);
    a[0] = Cd{0, 0};
    for (int i = 1; i <= n; ++i) a[i] = widen(t[n + i]);
    buildMatrix(n, b, a, md);
    for (int i = 0; i < 8 * rows; ++i) md[8 * rows + i] = Cd{md[i].im, md[i].re};
    const double* dd = reinterpret_cast<const double*>(md);
    float* mf = reinterpret_cast<float*>(md);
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
  for (int i = 1; i <= n; i += 2) {
    float* q = o + 4 + 16 * ((i - 1) / 2);
    const Cf b = t[i], cc = c[i];
    const float lo[8] = {b.re, b.re, -b.im, b.im, cc.re, cc.im, -cc.im, cc.re};
    for (int h = 0; h < 4; ++h) {
      q[4 * h] = lo[2 * h];
      q[4 * h + 1] = lo[2 * h + 1];
    }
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

StatusCode initBq32fc(IirState** state, const Complex32f* taps, int numBq, const Complex32f* dly, uint8_t* buf) {
  if (!state || !taps || !buf) return StatusNullPointer;
  if (numBq < 1) return StatusBadIirOrder;
  Rec32fc* s = alignRecord<Cf>(buf);
  *state = reinterpret_cast<IirState*>(s);
  const int64_t B = numBq;
  const Cf* q = reinterpret_cast<const Cf*>(taps);
  initHeader(s, IirKindBq32fc, 2 * numBq, numBq);
  s->dlyLine = at(s->taps, r32(40 * B));
  loadDly(s, reinterpret_cast<const Cf*>(dly));
  s->xTaps = at(s->dlyLine, r32(16 * B));
  s->yTaps = s->xTaps + 24 * B;
  s->oneTaps = s->yTaps + 40 * B;
  s->work = at(s->oneTaps, r32(80 * B));
  s->convBuf = nullptr;
  auto inverse = [](Cf a0) {
    const float mag = static_cast<float>(double(a0.re) * a0.re + double(a0.im) * a0.im);
    return Cf{a0.re / mag, -a0.im / mag};
  };
  for (int64_t k = 0; k < B; ++k) {
    const Cf* e = q + 6 * k;
    if (isZero(e[3]) || isZero(e[0])) return StatusZeroDivision;
    const Cf r = inverse(e[3]);
    Cf* p = s->taps + 5 * k;
    p[0] = e[0] * r;
    p[1] = e[1] * r;
    p[2] = e[2] * r;
    p[3] = e[4] * r;
    p[4] = e[5] * r;
  }
  for (int64_t k = 0; k < B; ++k) {
    const Cf* e = q + 6 * k;
    const Cf r = inverse(e[3]);
    float* xe = reinterpret_cast<float*>(s->xTaps + 24 * k);
    for (int i = 0; i < 3; ++i) putXEntry(xe + 16 * i, e[i] * r);
    const Cf c1 = -(e[4] * r), c2 = -(e[5] * r);
    float* ye = reinterpret_cast<float*>(s->yTaps + 40 * k);
    Cf g[4];
    g[0] = c1;
    g[1] = c1 * c1 + c2;
    g[2] = c1 * g[1] + c2 * c1;
    g[3] = c1 * g[2] + c2 * g[1];
    putEntry(ye, g);
    const Cf h1 = c1, h2 = g[1], h3 = g[2], z{0, 0};
    g[0] = c2;
    g[1] = c2 * c1;
    g[2] = c1 * g[1] + c2 * c2;
    g[3] = c1 * g[2] + c2 * g[1];
    putEntry(ye + 16, g);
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

StatusCode setDlyLine32fc(IirState* state, const Complex32f* dly) {
  return Driver<K32fc>::setDlyLine(state, reinterpret_cast<const Cf*>(dly));
}
StatusCode getDlyLine32fc(const IirState* state, Complex32f* dly) {
  return Driver<K32fc>::getDlyLine(state, reinterpret_cast<Cf*>(dly));
}
StatusCode filter32fc(const Complex32f* src, Complex32f* dst, int len, IirState* state) {
  return Driver<K32fc>::filter(reinterpret_cast<const Cf*>(src), reinterpret_cast<Cf*>(dst), len, state);
}

}  // namespace ovk::iir
