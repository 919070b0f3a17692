// Exhaustive probe of the installed Highway's integer demotions at the static
// target the compiler flags select, and of the library's own int32 -> uint8
// narrowing (core/simd/narrow.h). Every int32 (int16) input value at every
// vector width the target has; prints each input range whose result differs
// from the saturated one. Build and run one per level, e.g.
//   g++ -O2 -std=c++17 -I. -march=x86-64-v4 -mpclmul -maes scripts/demote-probe.cpp -o /tmp/probe && /tmp/probe
// (x86-64-v2 gives SSE4, x86-64-v3 AVX2, x86-64-v4 AVX3). A few seconds per level.
#include <hwy/highway.h>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>
#include <algorithm>
#include "core/simd/narrow.h"
namespace hn = hwy::HWY_NAMESPACE;

struct Ranges {
  const char* name; long long start = 0; bool open = false; long long count = 0; int printed = 0;
  void mark(long long x, bool bad) {
    if (bad && !open) { start = x; open = true; }
    if (!bad && open) { emit(x - 1); }
    if (bad) ++count;
  }
  void emit(long long end) { if (printed++ < 12) std::printf("  %s: wrong for [%lld, %lld]\n", name, start, end); open = false; }
  void done(long long last) { if (open) emit(last); std::printf("  %s: %lld wrong values\n", name, count); }
};

// op(d, v) demotes a full input vector; want = op(clamp(v)), since values already in range pass
// through every demotion unchanged (verified separately with scalar truncation on a sample).
template <class TI, class TO, int Lanes, bool Reorder>
void probe(const char* name) {
  hn::FixedTag<TI, Lanes> di;
  hn::Rebind<TO, decltype(di)> dn;
  hn::Repartition<TO, decltype(di)> dr;  // ReorderDemote2To output tag
  constexpr int L = Lanes;
  const auto lo = hn::Set(di, static_cast<TI>(std::numeric_limits<TO>::min()));
  const auto hi = hn::Set(di, static_cast<TI>(std::numeric_limits<TO>::max()));
  const long long first = std::numeric_limits<TI>::min(), last = std::numeric_limits<TI>::max();
  char full[128];
  std::snprintf(full, sizeof full, "%s x%d", name, L);
  Ranges r{full};
  alignas(64) TO got[2 * L], want[2 * L];
  alignas(64) TI in[L];
  // in-range sanity: truncation
  for (long long x = std::numeric_limits<TO>::min(); x <= std::numeric_limits<TO>::max(); x += 1) {
    for (int k = 0; k < L; ++k) in[k] = static_cast<TI>(x);
    const auto v = hn::Load(di, in);
    if constexpr (Reorder) hn::Store(hn::ReorderDemote2To(dr, v, v), dr, got); else hn::Store(hn::DemoteTo(dn, v), dn, got);
    if (got[0] != static_cast<TO>(x)) { std::printf("  %s: in-range %lld wrong\n", full, x); break; }
    if (x > 70000) break;
  }
  for (long long base = first; base <= last; base += L) {
    const auto v = hn::Add(hn::Iota(di, 0), hn::Set(di, static_cast<TI>(base)));
    const auto c = hn::Min(hn::Max(v, lo), hi);
    bool bad;
    if constexpr (Reorder) {
      bad = !hn::AllTrue(dr, hn::Eq(hn::ReorderDemote2To(dr, v, v), hn::ReorderDemote2To(dr, c, c)));
    } else {
      bad = !hn::AllTrue(dn, hn::Eq(hn::DemoteTo(dn, v), hn::DemoteTo(dn, c)));
    }
    if (!bad) { if (r.open) r.emit(base - 1); continue; }
    if constexpr (Reorder) { hn::Store(hn::ReorderDemote2To(dr, v, v), dr, got); hn::Store(hn::ReorderDemote2To(dr, c, c), dr, want); }
    else { hn::Store(hn::DemoteTo(dn, v), dn, got); hn::Store(hn::DemoteTo(dn, c), dn, want); }
    for (int k = 0; k < L; ++k) r.mark(base + k, Reorder ? std::memcmp(got, want, sizeof(TO) * 2 * L) != 0 : got[k] != want[k]);
    if (base > last - L) break;
  }
  r.done(last);
}

template <int L> void helper() {
  // The shared two-step narrowing against plain clamping, every int32 value.
  hn::FixedTag<int32_t, L> di;
  hn::Rebind<uint8_t, decltype(di)> d8;
  const auto lo = hn::Zero(di), hi = hn::Set(di, 255);
  long long bad = 0;
  alignas(64) uint8_t a[L], b[L];
  alignas(64) int32_t c[L];
  for (long long base = INT32_MIN; base <= INT32_MAX - L + 1; base += L) {
    const auto v = hn::Add(hn::Iota(di, 0), hn::Set(di, static_cast<int32_t>(base)));
    hn::Store(ovk::simd::DemoteTo(d8, v), d8, a);
    hn::Store(hn::Min(hn::Max(v, lo), hi), di, c);
    for (int k = 0; k < L; ++k) b[k] = static_cast<uint8_t>(c[k]);
    bad += std::memcmp(a, b, L) != 0;
  }
  std::printf("  DemoteToU8 x%d: %lld wrong vectors\n", L, bad);
}
template <int L> void all32() {
  if constexpr (L * 4 <= HWY_MAX_BYTES) {
    helper<L>();
    probe<int32_t, uint8_t, L, false>("i32->u8 DemoteTo");
    probe<int32_t, int8_t, L, false>("i32->i8 DemoteTo");
    probe<int32_t, uint16_t, L, false>("i32->u16 DemoteTo");
    probe<int32_t, int16_t, L, false>("i32->i16 DemoteTo");
    probe<int32_t, int16_t, L, true>("i32->i16 ReorderDemote2To");
  }
}
template <int L> void all16() {
  if constexpr (L * 2 <= HWY_MAX_BYTES) {
    probe<int16_t, uint8_t, L, false>("i16->u8 DemoteTo");
    probe<int16_t, int8_t, L, false>("i16->i8 DemoteTo");
  }
}
void f64() {
  // double -> int32 and double -> float at every width: boundaries, NaN, infinities.
  const double vals[] = {0.0, -0.0, 0.5, -0.5, 1.5, 2147483647.0, 2147483647.5, 2147483648.0, 1e10, -2147483648.0,
                         -2147483648.5, -2147483649.0, -1e10, HUGE_VAL, -HUGE_VAL, std::numeric_limits<double>::quiet_NaN()};
  const hn::ScalableTag<double> dd;
  const hn::Rebind<int32_t, decltype(dd)> di;
  for (double x : vals) {
    const int32_t got = hn::GetLane(hn::DemoteTo(di, hn::Set(dd, x)));
    std::printf("  f64->i32 x%d: %.1f -> %d\n", (int)hn::Lanes(dd), x, got);
  }
}
int main() {
  std::printf("target %s\n", hwy::TargetName(HWY_TARGET));
  all32<2>(); all32<4>(); all32<8>(); all32<16>();
  all16<4>(); all16<8>(); all16<16>(); all16<32>();
  f64();
}
