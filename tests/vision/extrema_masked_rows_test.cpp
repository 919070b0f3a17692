// Masked one-channel extrema with positions (8u, 16u, 32f) against the
// previous two-pass row scan kept here as the reference: the same values
// (bit for bit), positions and status for random masks and values with
// NaN payloads, signed zeros and infinities, improving and constant rows,
// odd widths, odd source and mask addresses and steps.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <type_traits>
#include <vector>

#include "ovkcv.h"

namespace {

// Byte images and masks are filled at shifted addresses, then searched twice, by a plain scalar
// scan and by the library, and the two results are compared field by field. Both sides return the
// same struct, with the values as bit patterns. Pixels are read and written through memcpy because
// the shifted source need not be aligned for its type. A refused or empty search leaves zeros on
// both sides, so the comparison needs no special case.
template <class T>
T at(const std::uint8_t* p, std::int64_t i) {
  T v;
  std::memcpy(&v, p + i * std::int64_t(sizeof(T)), sizeof(T));
  return v;
}

// Comparing bits rather than floats matters twice: 0.0f == -0.0f would hide a wrong sign, and a
// NaN result never equals itself.
struct Result {
  std::uint32_t lo, hi;  // value bits of the float results
  ImagePoint plo, phi;
  StatusCode st;
};

// The reference: seed at the first selected pixel, then per row a plain
// reduction and, where it improves on the running values, a scan for the
// first column.
template <class T>
Result reference(const std::uint8_t* src, int srcStep, const std::uint8_t* mask, int maskStep, int w, int h) {
  int y0 = 0, x0 = 0;
  bool any = false;
  // The increment still runs after a hit, before any is tested: a hit in row 2 leaves y0 at 3,
  // which the decrement below undoes. x0 keeps its column because of the break.
  for (; y0 < h && !any; ++y0)
    for (x0 = 0; x0 < w; ++x0)
      if (mask[std::int64_t(y0) * maskStep + x0]) {
        any = true;
        break;
      }
  Result r{};
  if (!any) {
    r.st = StatusNothingToDo;
    return r;
  }
  --y0;
  // A NaN seed stays to the end, since no comparison with it is true; the result is then that NaN,
  // payload included, at the seed position.
  T lo = at<T>(src + std::int64_t(y0) * srcStep, x0), hi = lo;
  int lx = x0, ly = y0, hx = x0, hy = y0;
  for (int y = y0; y < h; ++y) {
    const std::uint8_t* row = src + std::int64_t(y) * srcStep;
    const std::uint8_t* mk = mask + std::int64_t(y) * maskStep;
    // Starting from the running values means the row extremes move only on a strict improvement,
    // so a row that merely ties skips the second scan.
    T rmin = lo, rmax = hi;
    for (int x = 0; x < w; ++x) {
      const T v = at<T>(row, x);
      const bool sel = mk[x];
      rmin = sel && v < rmin ? v : rmin;
      rmax = sel && v > rmax ? v : rmax;
    }
    if (rmin < lo || rmax > hi)
      for (int x = 0; x < w; ++x) {
        if (!mk[x]) continue;
        const T v = at<T>(row, x);
        // Strict comparison keeps the first occurrence: with lo = 4 the row 5, 3, 3 sets column 1
        // and leaves it. Likewise -0.0 does not replace an earlier 0.0.
        if (v < lo) lo = v, lx = x, ly = y;
        if (v > hi) hi = v, hx = x, hy = y;
      }
  }
  const float flo = float(lo), fhi = float(hi);
  std::memcpy(&r.lo, &flo, 4);
  std::memcpy(&r.hi, &fhi, 4);
  r.plo = {lx, ly};
  r.phi = {hx, hy};
  r.st = StatusOk;
  return r;
}

// Picks the library function by pixel type and packs its outputs like the reference does.
template <class T>
Result ours(const std::uint8_t* src, int srcStep, const std::uint8_t* mask, int maskStep, int w, int h) {
  float lo = 0, hi = 0;
  Result r{};
  const auto* s = reinterpret_cast<const T*>(src);
  if constexpr (std::is_same_v<T, float>)
    r.st = ovkiMinMaxIndx_32f_C1MR(s, srcStep, mask, maskStep, {w, h}, &lo, &hi, &r.plo, &r.phi);
  else if constexpr (std::is_same_v<T, std::uint16_t>)
    r.st = ovkiMinMaxIndx_16u_C1MR(s, srcStep, mask, maskStep, {w, h}, &lo, &hi, &r.plo, &r.phi);
  else
    r.st = ovkiMinMaxIndx_8u_C1MR(s, srcStep, mask, maskStep, {w, h}, &lo, &hi, &r.plo, &r.phi);
  // For other statuses only the status is compared in effect, as the reference leaves zeros there.
  if (r.st != StatusOk) r.plo = r.phi = {0, 0}, lo = hi = 0;
  std::memcpy(&r.lo, &lo, 4);
  std::memcpy(&r.hi, &hi, 4);
  return r;
}

// Value kinds of a case.
enum Kind { kRandom, kNaNs, kZeros, kFalling, kConstant, kSparseMask };

// For floats kFalling shrinks the magnitude under a random sign. For integers it steps down from
// the top, so the minimum improves pixel after pixel; in 8u, index 254 gives 1 and index 255 gives
// 255 again. kSparseMask has plain random values, its effect being in the mask.
template <class T>
T value(std::mt19937& g, Kind k, int y, int x, int w) {
  if constexpr (std::is_same_v<T, float>) {
    const std::uint32_t r = g();
    float v = float(int(r % 2001) - 1000) / 8;
    if (k == kNaNs && r % 7 == 0) {
      // The or sets the whole exponent and the lowest mantissa bit, so the pattern is a NaN
      // whatever r is; the and lets through the sign and the low 22 bits.
      const std::uint32_t bits = 0x7F800001u | (r & 0x803FFFFFu);  // NaN payloads of both signs
      std::memcpy(&v, &bits, 4);
    }
    if (k == kNaNs && r % 53 == 1) v = (r & 8) ? INFINITY : -INFINITY;
    if (k == kZeros) v = (r & 1) ? 0.0f : -0.0f;
    if (k == kFalling) v = float(100000 - (y * w + x)) * ((r & 1) ? 1 : -1);
    if (k == kConstant) v = 3.5f;
    return v;
  } else {
    const T top = std::is_same_v<T, std::uint8_t> ? 255 : 65535;
    if (k == kFalling) return T(top - T((y * w + x) % top));
    if (k == kConstant || k == kZeros) return T(7);
    return T(g());
  }
}

// The assertions leave this function at the first mismatch, so a failing type reports one case and
// the other types still run.
template <class T>
void compareAll() {
  std::mt19937 g(41);
  const int widths[] = {1, 3, 7, 31, 32, 33, 63, 64, 65, 129, 255, 257};
  for (int kind = kRandom; kind <= kSparseMask; ++kind)
    for (int w : widths)
      for (int h : {1, 2, 5})
        for (int off : {0, 1, 3}) {
          // Steps: element multiples for the source, odd for the mask.
          const int srcStep = (w + 3) * int(sizeof(T)), maskStep = w + 5;
          // The 8 spare bytes hold the shift of the start, at most 3 for the source and 4 for the
          // mask.
          std::vector<std::uint8_t> src(std::size_t(srcStep) * h + 8), mask(std::size_t(maskStep) * h + 8);
          std::uint8_t* s = src.data() + off;
          std::uint8_t* m = mask.data() + 1 + off;
          for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
              const T v = value<T>(g, Kind(kind), y, x, w);
              std::memcpy(s + std::int64_t(y) * srcStep + x * std::int64_t(sizeof(T)), &v, sizeof(T));
              const std::uint32_t r = g();
              // The sparse mask selects about one pixel in 97, so small images often have none and
              // reach StatusNothingToDo. Without the | 1 a selected pixel could get a zero byte.
              // The other kinds select nearly two thirds, with arbitrary nonzero values.
              m[std::int64_t(y) * maskStep + x] =
                  kind == kSparseMask ? (r % 97 == 0 ? std::uint8_t(r >> 8 | 1) : 0) : (r % 3 ? std::uint8_t(r >> 8) : 0);
            }
          const Result want = reference<T>(s, srcStep, m, maskStep, w, h), got = ours<T>(s, srcStep, m, maskStep, w, h);
          ASSERT_EQ(got.st, want.st) << "kind " << kind << " width " << w << " height " << h << " offset " << off;
          ASSERT_EQ(got.lo, want.lo) << "kind " << kind << " width " << w << " height " << h << " offset " << off;
          ASSERT_EQ(got.hi, want.hi) << "kind " << kind << " width " << w << " height " << h << " offset " << off;
          ASSERT_EQ(got.plo.x, want.plo.x) << "kind " << kind << " width " << w << " height " << h;
          ASSERT_EQ(got.plo.y, want.plo.y) << "kind " << kind << " width " << w << " height " << h;
          ASSERT_EQ(got.phi.x, want.phi.x) << "kind " << kind << " width " << w << " height " << h;
          ASSERT_EQ(got.phi.y, want.phi.y) << "kind " << kind << " width " << w << " height " << h;
        }
}

TEST(MaskedExtremaRows, FloatMatchesTheRowScan) { compareAll<float>(); }
TEST(MaskedExtremaRows, SixteenBitMatchesTheRowScan) { compareAll<std::uint16_t>(); }
TEST(MaskedExtremaRows, ByteMatchesTheRowScan) { compareAll<std::uint8_t>(); }

}  // namespace
