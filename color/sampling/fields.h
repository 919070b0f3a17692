// Vertical mixing forms of the sampling conversions that blend chroma rows
// (interlaced 4:2:2 <-> 4:2:0, coarse 4:1:1 and 16:2:0 planes) and of the
// deinterlacing filters. All arithmetic is on unsigned bytes widened to int;
// no result leaves 0..255, so nothing is clamped. The loops are plain spans
// the compiler vectorises.
#ifndef OVK_COLOR_SAMPLING_FIELDS_H
#define OVK_COLOR_SAMPLING_FIELDS_H

#include <cstdint>

#include <hwy/highway.h>

namespace ovk::sampling {

using byte = std::uint8_t;

// d[i] = (3 m[i] + o[i] + 2) >> 2, computed in bytes as
// avgUp(m, avgDown(m, o)) (equal for all byte pairs), the truncating average
// being the rounded one less the low bit of m ^ o.
inline void blendQuarter(const byte* m, const byte* o, byte* d, int n) {
  namespace hn = hwy::HWY_NAMESPACE;
  const hn::ScalableTag<byte> db;
  const int N = static_cast<int>(hn::Lanes(db));
  const auto one = hn::Set(db, byte{1});
  auto mix = [&](auto x, auto y) {
    return hn::AverageRound(x, hn::Sub(hn::AverageRound(x, y), hn::And(hn::Xor(x, y), one)));
  };
  int i = 0;
  for (; i + 2 * N <= n; i += 2 * N) {
    const auto x0 = hn::LoadU(db, m + i), x1 = hn::LoadU(db, m + i + N);
    const auto y0 = hn::LoadU(db, o + i), y1 = hn::LoadU(db, o + i + N);
    hn::StoreU(mix(x0, y0), db, d + i);
    hn::StoreU(mix(x1, y1), db, d + i + N);
  }
  for (; i < n; ++i) d[i] = static_cast<byte>((3 * m[i] + o[i] + 2) >> 2);
}

// d[i] = (wa a[i] + wb b[i] + half) >> sh, half = 2^sh / 2, wa + wb = 2^sh.
inline void blend(const byte* a, const byte* b, int wa, int wb, int sh, byte* d, int n) {
  namespace hn = hwy::HWY_NAMESPACE;
  if (sh == 2 && (wa == 3 || wb == 3)) return blendQuarter(wa == 3 ? a : b, wa == 3 ? b : a, d, n);
  const int half = (1 << sh) >> 1;
  const hn::ScalableTag<std::uint16_t> dw;
  const hn::Rebind<byte, decltype(dw)> db;
  const int N = static_cast<int>(hn::Lanes(dw));
  const auto va = hn::Set(dw, static_cast<std::uint16_t>(wa)), vb = hn::Set(dw, static_cast<std::uint16_t>(wb));
  const auto vh = hn::Set(dw, static_cast<std::uint16_t>(half));
  int i = 0;
  for (; i + N <= n; i += N) {
    const auto x = hn::PromoteTo(dw, hn::LoadU(db, a + i)), y = hn::PromoteTo(dw, hn::LoadU(db, b + i));
    const auto v = hn::ShiftRightSame(hn::Add(hn::Add(hn::Mul(x, va), hn::Mul(y, vb)), vh), sh);
    const hn::RebindToSigned<decltype(dw)> ds;
    hn::StoreU(hn::DemoteTo(db, hn::BitCast(ds, v)), db, d + i);
  }
  for (; i < n; ++i) d[i] = static_cast<byte>((wa * a[i] + wb * b[i] + half) >> sh);
}

// Rounded-up (A) and truncating (T) averages.
inline int avgUp(int x, int y) { return (x + y + 1) >> 1; }
inline int avgDown(int x, int y) { return (x + y) >> 1; }

// Deinterlacing forms of one luma column: c the sample of the row, p the row
// above, n the row below; E and U take only the row and its one neighbour.
enum class Form { E, U, F, D, G, A, T };

template <Form K>
inline int lumaForm(int p, int c, int n) {
  if constexpr (K == Form::F) return (p + 2 * c + n) >> 2;
  if constexpr (K == Form::D) return avgUp(avgUp(c, n), avgUp(c, p));
  if constexpr (K == Form::G) return avgUp(avgUp(p, n), c);
  if constexpr (K == Form::E) return (3 * c + n) >> 2;
  if constexpr (K == Form::U) return avgUp(c, avgUp(c, n));
  if constexpr (K == Form::A) return avgUp(c, n);
  if constexpr (K == Form::T) return avgDown(c, n);
  return c;
}

// out[x] = form(p[x], c[x], n[x]) for x0 <= x < x1 (E, U, A, T read c and n).
template <Form K>
inline void formSpan(const byte* p, const byte* c, const byte* n, byte* out, int x0, int x1) {
  constexpr bool kPair = K == Form::E || K == Form::U || K == Form::A || K == Form::T;
  for (int x = x0; x < x1; ++x) out[x] = static_cast<byte>(lumaForm<K>(kPair ? 0 : p[x], c[x], n[x]));
}

using FormSpanFn = void (*)(const byte*, const byte*, const byte*, byte*, int, int);
constexpr FormSpanFn kFormSpans[] = {formSpan<Form::E>, formSpan<Form::U>, formSpan<Form::F>, formSpan<Form::D>,
                                     formSpan<Form::G>, formSpan<Form::A>, formSpan<Form::T>};

inline void formSpan(Form k, const byte* p, const byte* c, const byte* n, byte* out, int x0, int x1) {
  kFormSpans[static_cast<int>(k)](p, c, n, out, x0, x1);
}

// A row rule: columns below bound take lo, the rest hi.
struct Split {
  Form lo, hi;
  int bound;
};

inline void splitSpan(Split s, const byte* p, const byte* c, const byte* n, byte* out, int x0, int x1) {
  const int b = s.bound < x0 ? x0 : s.bound > x1 ? x1 : s.bound;
  formSpan(s.lo, p, c, n, out, x0, b);
  formSpan(s.hi, p, c, n, out, b, x1);
}

}  // namespace ovk::sampling

#endif  // OVK_COLOR_SAMPLING_FIELDS_H
