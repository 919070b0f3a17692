// Single-precision IIR states and the filter driver: calls are cut into blocks
// of up to 1024 samples; short blocks run sample by sample through the delay
// line, longer ones through the block kernels; AR orders 1 to 8 run on the
// vector path, whose grid of eight-output groups continues across calls so
// that any split of a signal gives the same outputs.
#include <algorithm>
#include <cstring>

#include "signal/iir/convert.h"
#include "signal/iir/driver.h"
#include "signal/iir/iir.h"
#include "signal/iir/record.h"
#include "signal/frame/element_at.h"

namespace ovk::iir {
namespace {

// Sizes, builds and runs the states of AR filters, transposed biquad cascades and direct-form-1
// cascades, over float data and over 16-bit data. A size function gives the byte count, the
// matching init lays out taps, delay line and any tables and work area behind an aligned header,
// and the filter calls then run on that state. Size and init need the same order and tag, since
// the offsets follow from them. The stored tag selects the path of a filter call, and the delay
// line carries the signal's past from block to block and call to call.
constexpr int64_t r16(int64_t v) { return (v + 15) & ~int64_t(15); }

// t and d are the byte sizes of the 2n + 1 taps and the n + 1 delay values, rounded up to 16; x is
// the bytes of the x-part table, but c counts floats. Order 2 gives t = 32 for 20 bytes of taps
// and d = 16 for 12 bytes.
struct ArLayout {
  int64_t t, d, x, c;
};
ArLayout arLayout(int64_t n, uint32_t tag) {
  return {(8 * n + 19) & ~int64_t(15), (4 * n + 19) & ~int64_t(15), 16 * (n + 1),
          n <= 8 && tag == IirKindAr32f ? 32 * n + 144 : 4 * n + 12};
}
constexpr int64_t kMaxOrder = 1 << 22;  // keeps every byte count inside int32

void resetGrid(IirState* s) {
  s->phase = 0;
  s->histCount = 0;
}

// The taps follow the 512-byte header.
constexpr int64_t kHeader32f = 512;

// ---- One-sample kernels ---------------------------------------------------

inline float arOne(IirState* s, float x) {
  const int n = s->order;
  const float* t = s->taps;
  float* d = s->dlyLine;
  const float y = t[0] * x + d[0];
  // The loop must ascend, as each step needs the old d[i + 1]. The last step reads d[n], the extra
  // zero that initAr stores, so order n needs n + 1 slots.
  for (int i = 0; i < n; ++i) d[i] = (t[i + 1] * x - t[n + 1 + i] * y) + d[i + 1];
  return y;
}

inline float bqOne(IirState* s, float x) {
  const float* p = s->taps;
  float* d = s->dlyLine;
  // Each section's output becomes the next section's input. d[0] is updated first because it takes
  // the old d[1].
  for (int k = 0; k < s->numBq; ++k, p += 5, d += 2) {
    const float y = p[0] * x + d[0];
    d[0] = (p[1] * x + d[1]) - p[3] * y;
    d[1] = p[2] * x - p[4] * y;
    x = y;
  }
  return x;
}

// ---- Block paths ------------------------------------------------------------

void bqBlock(IirState* s, const float* src, float* dst, int64_t n) {
  const int B = s->numBq;
  // Blocks this short for the cascade gain nothing from the set-up below. With at most 1024
  // samples per block, 256 or more sections always end here.
  if (n <= 4 * int64_t(B)) {
    for (int64_t i = 0; i < n; ++i) storeAt(dst, i, bqOne(s, loadAt(src, i)));
    return;
  }
  if (B <= kCascadeMax) {
    cascadeBq(src, dst, n, B, s->taps, s->yTaps, s->dlyLine);
    return;
  }
  // Only 129 to 255 sections reach this loop, so n is at least 517. The first section reads src
  // and the later ones rework dst in place.
  const float* u = src;
  for (int k = 0; k < B; ++k, u = dst) {
    const float* p = s->taps + 5 * k;
    const float* y20 = s->yTaps + 20 * k;
    float* d = s->dlyLine + 2 * k;
    xPartBq(u, s->work, n - 2, p);
    // From the second section on u is dst, so these four inputs must be read before any output is
    // stored over them.
    const float u0 = loadAt(u, 0), u1 = loadAt(u, 1), un2 = loadAt(u, n - 2), un1 = loadAt(u, n - 1);
    // The first two outputs take in the old delay line directly; the kernels produce the other n -
    // 2 from the x-parts in work.
    const float y0 = p[0] * u0 + d[0];
    const float y1 = ((d[1] - p[3] * y0) + p[1] * u0) + p[0] * u1;
    storeAt(dst, 0, y0);
    storeAt(dst, 1, y1);
    float d0 = p[2] * un2 + p[1] * un1, d1 = p[2] * un1;
    yPartBq(s->work, dst, n - 2, y20);
    // The table holds the recursion taps already negated, which is why they are added here while
    // p[3] is subtracted above.
    const float a1 = y20[0], a2 = y20[4];
    const float yn2 = loadAt(dst, n - 2), yn1 = loadAt(dst, n - 1);
    d0 = (a2 * yn2 + a1 * yn1) + d0;
    d1 = a2 * yn1 + d1;
    d[0] = d0;
    d[1] = d1;
  }
}


// The single-precision real kind on the shared AR paths: eight-output groups.
struct K32f {
  using T = float;
  using Rec = IirState;
  static constexpr int64_t kGroup = 8;
  static float arOne(IirState* s, float x) { return iir::arOne(s, x); }
  // The matrix exists only for orders 1 to 8 and the table behind yPartAr only above 8, because
  // initAr builds one or the other.
  static void apply(const float* x, const float* yPrev, float* yOut, int64_t len, int n, const IirState* s) {
    applyArMatrix(x, yPrev, yOut, len, n, matrixArea(s, IirKindAr32f));
  }
  static void xPartAr(const IirState* s, const float* x, float* v, int64_t count) {
    iir::xPartAr(x, v, count, s->taps, s->order);
  }
  static void yPartAr(const IirState* s, const float* v, float* y, int64_t count) {
    iir::yPartAr(v, y, count, s->yTaps, s->order);
  }
};

// One direct-form-1 section over the whole signal; src may equal dst.
void df1Section(const float* src, float* dst, int64_t len, const float* p, float* dly) {
  // The four values per section are the last two inputs, then the last two outputs, older first.
  // They are written back after the loop so that the next call continues the signal.
  float x2 = loadAt(dly, 0), x1 = loadAt(dly, 1), y2 = loadAt(dly, 2), y1 = loadAt(dly, 3);
  const float b0 = p[0], b1 = p[1], b2 = p[2], a1 = p[3], a2 = p[4];
  for (int64_t i = 0; i < len; ++i) {
    const float x = loadAt(src, i);
    const float y = (((b0 * x + b1 * x1) + b2 * x2) - a1 * y1) - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    storeAt(dst, i, y);
  }
  storeAt(dly, 0, x2);
  storeAt(dly, 1, x1);
  storeAt(dly, 2, y2);
  storeAt(dly, 3, y1);
}

bool acceptsTag(uint32_t tag) { return tag == IirKindAr32f || tag == IirKindBq32f || tag == IirKindBqDf1_32f; }

}  // namespace

// ---- Sizes and Inits ---------------------------------------------------------

StatusCode getStateSizeAr(int order, int* size, uint32_t tag) {
  if (!size) return StatusNullPointer;
  if (order < 1) return StatusBadIirOrder;
  if (order > kMaxOrder) return StatusBadIirOrder;
  const ArLayout l = arLayout(order, tag);
  *size = static_cast<int>(632 + l.t + l.d + 4 * (l.c + 1024 + 4 * int64_t(order)) +
                           convBytes<float>(tag, IirKindAr32f, IirKindBq32f));
  return StatusOk;
}

// The 160 bytes per section are 12 + 20 + 8 floats for xTaps, yTaps and oneTaps; 4712 is the
// header, 1024 floats of work and 104 bytes for alignment.
StatusCode getStateSizeBq(int numBq, int* size, uint32_t tag) {
  if (!size) return StatusNullPointer;
  if (numBq < 1 || numBq > kMaxOrder) return StatusBadIirOrder;
  *size = static_cast<int>(4712 + r16(20 * int64_t(numBq)) + r16(8 * int64_t(numBq)) + 160 * int64_t(numBq) +
                           convBytes<float>(tag, IirKindAr32f, IirKindBq32f));
  return StatusOk;
}

StatusCode getStateSizeDf1(int numBq, int* size) {
  if (!size) return StatusNullPointer;
  if (numBq < 1 || numBq > kMaxOrder) return StatusBadIirOrder;
  *size = static_cast<int>(r16(20 * int64_t(numBq)) + 16 * int64_t(numBq) + 576);
  return StatusOk;
}

StatusCode initAr(IirState** state, const float* taps, int order, const float* dly, uint8_t* buf, uint32_t tag) {
  if (!state || !taps || !buf) return StatusNullPointer;
  if (order < 1 || order > kMaxOrder) return StatusBadIirOrder;
  // The state pointer is handed out before a0 is tested, so a non-null pointer is no sign of
  // success; the status has to be checked.
  IirState* s = alignState(buf);
  *state = s;
  const int n = order;
  const ArLayout l = arLayout(n, tag);
  uint8_t* base = reinterpret_cast<uint8_t*>(s);
  initHeader(s, tag, n, 0, kHeader32f);
  s->dlyLine = reinterpret_cast<float*>(base + 512 + l.t);
  loadDly(s, dly);
  s->dlyLine[n] = 0.0f;
  s->xTaps = reinterpret_cast<float*>(base + 512 + l.t + l.d);
  s->yTaps = s->xTaps + 4 * (n + 1);
  s->work = s->yTaps + l.c;
  // Converted kinds filter into convBuf while the block paths use work, so the two must not
  // overlap there.
  s->convBuf = tag == IirKindAr32f ? s->work : s->work + 1024;
  resetGrid(s);
  // Caller taps run b0..bN, a0..aN, while the stored ones drop a0: for order 2, a1 moves from
  // index 4 to index 3.
  const float a0 = loadAt(taps, n + 1);
  if (a0 == 0.0f) return StatusZeroDivision;
  const float r = 1.0f / a0;
  float* t = s->taps;
  t[0] = loadAt(taps, 0) * r;
  for (int i = 1; i <= n; ++i) {
    t[i] = loadAt(taps, i) * r;
    t[n + i] = loadAt(taps, n + 1 + i) * r;
  }
  if (n <= 8) {
    buildArMatrix(n, t, matrixArea(s, IirKindAr32f));
    return StatusOk;
  }
  for (int i = 0; i <= n; ++i)
    for (int c = 0; c < 4; ++c) s->xTaps[4 * i + c] = t[i];
  // Four-step table: c(i, j) is the weight of y[n-1-i] in y[n+j].
  const float mr = -r;
  // Negated, normalised recursion tap k, or zero beyond the order, so the look-ahead terms of the
  // last rows vanish.
  auto A = [&](int k) { return k >= 1 && k <= n ? loadAt(taps, n + 1 + k) * mr : 0.0f; };
  float* c = s->yTaps;
  // Each column substitutes the outputs before it, so four outputs depend only on outputs from
  // before the group. If A(1) is 0.5 and the rest are zero, row 0 is 0.5, 0.25, 0.125, 0.0625.
  for (int i = 0; i < n; ++i) {
    const float c0 = A(i + 1);
    const float c1 = A(1) * c0 + A(i + 2);
    const float c2 = (A(1) * c1 + A(2) * c0) + A(i + 3);
    const float c3 = ((A(1) * c2 + A(2) * c1) + A(3) * c0) + A(i + 4);
    c[4 * i] = c0;
    c[4 * i + 1] = c1;
    c[4 * i + 2] = c2;
    c[4 * i + 3] = c3;
  }
  const float g1 = A(1), g2 = c[1], g3 = c[2];
  // Weights of the group's first three x-parts in its four outputs; these 12 floats are the + 12
  // in the layout's count.
  const float w[12] = {1, g1, g2, g3, 0, 1, g1, g2, 0, 0, 1, g1};
  std::memcpy(c + 4 * n, w, sizeof w);
  return StatusOk;
}

StatusCode initBq(IirState** state, const float* taps, int numBq, const float* dly, uint8_t* buf, uint32_t tag) {
  if (!state || !taps || !buf) return StatusNullPointer;
  if (numBq < 1 || numBq > kMaxOrder) return StatusBadIirOrder;
  IirState* s = alignState(buf);
  *state = s;
  const int64_t B = numBq;
  uint8_t* base = reinterpret_cast<uint8_t*>(s);
  initHeader(s, tag, 2 * numBq, numBq, kHeader32f);
  s->dlyLine = reinterpret_cast<float*>(base + 512 + r16(20 * B));
  loadDly(s, dly);
  s->xTaps = reinterpret_cast<float*>(base + 512 + r16(20 * B) + r16(8 * B));
  s->yTaps = s->xTaps + 12 * B;
  s->oneTaps = s->yTaps + 20 * B;
  s->work = s->oneTaps + 8 * B;
  s->convBuf = tag == IirKindBq32f ? nullptr : s->work + 1024;
  resetGrid(s);
  for (int64_t k = 0; k < B; ++k) {
    float q[6];
    std::memcpy(q, taps + 6 * k, sizeof q);
    // A zero b0 is refused like a zero a0, which initDf1 does not do. All sections are checked in
    // this pass before any table is built.
    if (q[3] == 0.0f || q[0] == 0.0f) return StatusZeroDivision;
    const float r = 1.0f / q[3];
    float* p = s->taps + 5 * k;
    p[0] = q[0] * r;
    p[1] = q[1] * r;
    p[2] = q[2] * r;
    p[3] = q[4] * r;
    p[4] = q[5] * r;
  }
  for (int64_t k = 0; k < B; ++k) {
    float q[6];
    std::memcpy(q, taps + 6 * k, sizeof q);
    const float r = 1.0f / q[3];
    const float b0 = q[0] * r, b1 = q[1] * r, b2 = q[2] * r;
    const float a1 = q[4] * -r, a2 = q[5] * -r;
    float* x = s->xTaps + 12 * k;
    for (int c = 0; c < 4; ++c) {
      x[c] = b0;
      x[4 + c] = b1;
      x[8 + c] = b2;
    }
    const float one[8] = {b0, b1, b2, 0, a1, a2, 0, 0};
    std::memcpy(s->oneTaps + 8 * k, one, sizeof one);
    // g1 to g4 are the recursion's response one to four samples after an impulse, and a2g1 to a2g3
    // are a2 times the first three. With both negated taps equal to 1, g is 1, 2, 3, 5 and the a2
    // row is 1, 1, 2, 3.
    const float g1 = a1, g2 = a1 * a1 + a2, g3 = a1 * g2 + a1 * a2, g4 = a2 * g2 + a1 * g3;
    const float a2g1 = a1 * a2, a2g2 = (a1 * a2) * a1 + a2 * a2, a2g3 = a1 * a2g2 + (a1 * a2) * a2;
    const float y[20] = {g1, g2, g3, g4, a2, a2g1, a2g2, a2g3, 1, g1, g2, g3, 0, 1, g1, g2, 0, 0, 1, g1};
    std::memcpy(s->yTaps + 20 * k, y, sizeof y);
  }
  return StatusOk;
}

StatusCode initDf1(IirState** state, const float* taps, int numBq, const float* dly, uint8_t* buf) {
  if (!state || !taps || !buf) return StatusNullPointer;
  if (numBq < 1 || numBq > kMaxOrder) return StatusBadIirOrder;
  IirState* s = alignState(buf);
  *state = s;
  const int64_t B = numBq;
  uint8_t* base = reinterpret_cast<uint8_t*>(s);
  // The order is stored as four per section, the number of delay values in this form, against two
  // per section for the transposed biquads.
  initHeader(s, IirKindBqDf1_32f, 4 * numBq, numBq, kHeader32f);
  s->dlyLine = reinterpret_cast<float*>(base + 512 + r16(20 * B));
  loadDly(s, dly);
  for (int64_t k = 0; k < B; ++k) {
    float q[6];
    std::memcpy(q, taps + 6 * k, sizeof q);
    float* p = s->taps + 5 * k;
    const float v[5] = {q[0], q[1], q[2], q[4], q[5]};
    if (q[3] == 1.0f) {
      std::memcpy(p, v, sizeof v);
      continue;
    }
    if (q[3] == 0.0f) return StatusZeroDivision;
    const float r = 1.0f / q[3];
    for (int i = 0; i < 5; ++i) p[i] = v[i] * r;
  }
  return StatusOk;
}

StatusCode setDlyLine(IirState* s, const float* dly) { return setDlyLineOf<IirState>(s, dly, acceptsTag); }
StatusCode getDlyLine(const IirState* s, float* dly) { return getDlyLineOf<IirState>(s, dly, acceptsTag); }

StatusCode filter(const float* src, float* dst, int len, IirState* s) {
  if (!src || !dst || !s) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  if (!acceptsTag(s->tag)) return StatusSpecMismatch;
  if (s->tag == IirKindBqDf1_32f) {
    // Each section runs over the whole signal at once, as this form needs no work area; after the
    // first, sections filter dst in place.
    for (int k = 0; k < s->numBq; ++k) df1Section(k == 0 ? src : dst, dst, len, s->taps + 5 * k, s->dlyLine + 4 * k);
    return StatusOk;
  }
  const bool vector = s->tag == IirKindAr32f && s->order <= 8;
  // Work holds one block, so 2500 samples run as 1024, 1024 and 452, with the state carried
  // between them.
  for (int64_t at = 0; at < len; at += 1024) {
    const int64_t n = std::min<int64_t>(1024, len - at);
    if (vector) ArPaths<K32f>::vectorBlock(s, src + at, dst + at, n);
    else if (s->tag == IirKindAr32f) ArPaths<K32f>::block(s, src + at, dst + at, n);
    else bqBlock(s, src + at, dst + at, n);
  }
  return StatusOk;
}

// ---- 16s data ------------------------------------------------------------------

namespace {
bool is16s(uint32_t tag) { return tag == IirKindAr32f16s || tag == IirKindBq32f16s; }
}  // namespace

StatusCode setDlyLine32f16s(IirState* s, const float* dly) { return setDlyLineOf<IirState>(s, dly, is16s); }
StatusCode getDlyLine32f16s(const IirState* s, float* dly) { return getDlyLineOf<IirState>(s, dly, is16s); }

// Each block widened to single precision, filtered into convBuf by the
// single-precision block paths, then scaled and stored.
StatusCode filter32f16s(const int16_t* src, int16_t* dst, int len, IirState* s, int sf) {
  if (!src || !dst || !s) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  if (!is16s(s->tag)) return StatusSpecMismatch;
  // The order 8 limit has to match initAr, which builds the matrix only up to there.
  const bool ar = s->tag == IirKindAr32f16s, vector = ar && s->order <= 8;
  // Scaling touches only the stored integers; the recursion continues from the unscaled floats, so
  // sf may change between calls.
  filterBlocks(
      src, dst, len, s->convBuf,
      [&](const float* in, float* out, int64_t n) {
        if (vector) ArPaths<K32f>::vectorBlock(s, in, out, n);
        else if (ar) ArPaths<K32f>::block(s, in, out, n);
        else bqBlock(s, in, out, n);
      },
      ToInt{Scale(sf)});
  return StatusOk;
}

}  // namespace ovk::iir
