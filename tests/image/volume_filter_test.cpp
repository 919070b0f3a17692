// Volume border copies, the bordered volume filter and the volume median:
// every type and tap type against plain loops over the window with the
// rounding rules (bit for bit) and the window's border rule (replicated,
// mirrored, constant, sides in memory); floats also against a double
// correlation; records, sizes, and errors that write nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <type_traits>
#include <vector>

#include "common/guarded.h"
#include "ovki.h"

namespace {

// Ties a voxel type to the library's C entry points and its type code, so the templated checks
// below can call the right function by T. The primary template is declared but not defined, so
// using a type without a specialization fails to compile instead of calling the wrong function.
template <class T>
struct Fns;
template <>
struct Fns<uint8_t> {
  static constexpr auto filter = ovkrFilterBorder_8u_C1V;
  static constexpr auto filterL = ovkrFilterBorder_8u_C1V_L;
  static constexpr auto median = ovkrFilterMedian_8u_C1V;
  static constexpr DataTypeCode type = Type8u;
};
template <>
struct Fns<uint16_t> {
  static constexpr auto filter = ovkrFilterBorder_16u_C1V;
  static constexpr auto filterL = ovkrFilterBorder_16u_C1V_L;
  static constexpr auto median = ovkrFilterMedian_16u_C1V;
  static constexpr DataTypeCode type = Type16u;
};
template <>
struct Fns<int16_t> {
  static constexpr auto filter = ovkrFilterBorder_16s_C1V;
  static constexpr auto filterL = ovkrFilterBorder_16s_C1V_L;
  static constexpr auto median = ovkrFilterMedian_16s_C1V;
  static constexpr DataTypeCode type = Type16s;
};
template <>
struct Fns<float> {
  static constexpr auto filter = ovkrFilterBorder_32f_C1V;
  static constexpr auto filterL = ovkrFilterBorder_32f_C1V_L;
  static constexpr auto median = ovkrFilterMedian_32f_C1V;
  static constexpr DataTypeCode type = Type32f;
};
template <>
struct Fns<double> {
  static constexpr auto filter = ovkrFilterBorder_64f_C1V;
  static constexpr auto filterL = ovkrFilterBorder_64f_C1V_L;
  static constexpr auto median = ovkrFilterMedian_64f_C1V;
  static constexpr DataTypeCode type = Type64f;
};

// Has to be at least the furthest reach of a window past the region, because in-memory sides read
// real voxels there. The widest kernels and masks here have 5 taps on an axis, which reach 2
// voxels, so 4 leaves room.
constexpr int M = 4;  // readable margin around the region on every side

// With `levels` set, values come from a handful of integers, which forces duplicates. With 0 they
// cover the whole integer range, or -100 to 100 for floating types.
template <class T>
T randomValue(std::mt19937_64& g, int levels = 0) {
  // Signed and floating types are shifted to centre on zero: 9 levels give 0..8 for unsigned T and
  // -4..4 for the others.
  if (levels) return static_cast<T>(static_cast<long>(g() % levels) + (std::is_signed_v<T> ? -levels / 2 : 0));
  // The integer draw goes through long because the standard distribution is not defined for 8-bit
  // types.
  if constexpr (std::is_floating_point_v<T>) return static_cast<T>(std::uniform_real_distribution<double>(-100, 100)(g));
  else return static_cast<T>(std::uniform_int_distribution<long>(std::numeric_limits<T>::min(), std::numeric_limits<T>::max())(g));
}

// A region w x h x d inside memory with M voxels on every side.
template <class T>
struct Mem {
  // W and H are the full allocated extents in voxels, while w, h and d are the region alone. W
  // carries 3 further voxels beyond both margins, so code that mistakes the region width plus
  // margins for the row step reads the wrong samples.
  int w, h, d, W, H;
  std::vector<T> px;
  Mem(int w_, int h_, int d_, std::mt19937_64& g, int levels)
      : w(w_), h(h_), d(d_), W(w_ + 2 * M + 3), H(h_ + 2 * M) {
    px.resize(static_cast<size_t>(W) * H * (d + 2 * M));
    for (auto& v : px) v = randomValue<T>(g, levels);
  }
  // Coordinates are relative to the region and may be negative down to -M on each axis. For a 5 x
  // 4 x 3 region W is 16 and H is 12, so voxel (0, 0, 0) sits at (4 * 12 + 4) * 16 + 4 = 836, the
  // same element `origin` points to.
  T at(long x, long y, long z) const { return px[(static_cast<size_t>(z + M) * H + y + M) * W + x + M]; }
  const T* origin() const { return &px[(static_cast<size_t>(M) * H + M) * W + M]; }
  // Both steps are in bytes, as the library calls expect, not in voxels.
  int rowStep() const { return W * sizeof(T); }
  int planeStep() const { return W * H * sizeof(T); }
};

// Source value at region coordinates (x, y, z) under the border word:
// readable sides read memory; otherwise the rule within the block of the
// region and the real voxels of the readable sides.
template <class T>
struct Window {
  // Held by reference, so the Mem has to outlive the Window.
  const Mem<T>& m;
  int border;
  T value;
  // Voxels the window reaches below (L) and above (H) its anchor on each axis, in the order x, y,
  // z.
  long L[3], H[3];
  bool readLo[3], readHi[3];
  Window(const Mem<T>& mem, int b, T v, const long* k) : m(mem), border(b), value(v) {
    const int lo[3] = {BorderInMemLeft, BorderInMemTop, BorderInMemFront};
    const int hi[3] = {BorderInMemRight, BorderInMemBottom, BorderInMemBack};
    for (int a = 0; a < 3; ++a) {
      // Even kernels put the extra tap on the low side. Four taps give H = 1 and L = 2, so the
      // window covers c - 2 to c + 1; odd kernels are symmetric.
      H[a] = (k[a] - 1) / 2;
      L[a] = k[a] - 1 - H[a];
      // The all-sides word is matched as a whole, and otherwise each side is looked up by its own
      // bit. Sides that are not readable fall back to the rule in `axis`.
      readLo[a] = b == BorderInMemAll3D || (b & lo[a]);
      readHi[a] = b == BorderInMemAll3D || (b & hi[a]);
    }
  }
  // -1: the constant value.
  long axis(long c, int a, long n) const {
    // Maps one coordinate to the one that is really read. The block [lo, hi] is the region,
    // extended on readable sides by just the window's reach, so with all sides in memory no
    // coordinate leaves it and no rule is applied.
    const long lo = readLo[a] ? -L[a] : 0, hi = readHi[a] ? n - 1 + H[a] : n - 1;
    if (c >= lo && c <= hi) return c;
    // The low four bits select the rule; the in-memory side flags are tested separately in the
    // constructor.
    const int kind = border & 0xF;
    // The marker is LONG_MIN because small negative numbers, -1 included, are real coordinates
    // when the low side is readable.
    if (kind == BorderConstant) return LONG_MIN;
    const long N = hi - lo + 1, s = c - lo;
    // Reflects without repeating the edge voxel, with period 2N - 2. For lo = 0 and N = 6, c = -1
    // gives 1, and c = 6 gives q = 6, then 10 - 6 = 4. The modulo also handles windows that
    // overshoot a short block several times. N = 1 would make the period zero, so it drops to the
    // clamp below, where lo and hi are the same voxel.
    if (kind == BorderMirror && N > 1) {
      const long p = 2 * N - 2, q = (s < 0 ? -s : s) % p;
      return lo + (q < N ? q : p - q);
    }
    // Replication: the nearest voxel of the block, which may be a readable margin voxel rather
    // than the region's own edge.
    return s < 0 ? lo : hi;
  }
  T get(long x, long y, long z) const {
    const long ax = axis(x, 0, m.w), ay = axis(y, 1, m.h), az = axis(z, 2, m.d);
    // One axis outside the block is enough to give the constant, even if the other two are inside.
    if (ax == LONG_MIN || ay == LONG_MIN || az == LONG_MIN) return value;
    return m.at(ax, ay, az);
  }
};

// Rounds and saturates a floating result to an integer type. Under the default rounding mode ties
// go to even, so 2.5 gives 2 and 3.5 gives 4.
template <class T, class P>
T toInt(P v) {
  // NaN compares false with both limits and would reach the cast, which is undefined for it. It
  // becomes the type's lowest value: 0 for unsigned types, -32768 for int16_t.
  if (v != v) return std::numeric_limits<T>::min();
  const P r = std::nearbyint(v);
  // The limits are tested before the cast because converting an out-of-range floating value to an
  // integer is undefined.
  if (r >= P(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
  if (r <= P(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
  return static_cast<T>(r);
}

struct Shape {
  // Region extents in voxels, followed by the kernel extents.
  int w, h, d;
  long kw, kh, kd;
};

// Filter with int16 taps (ints) or float / double taps; `check` compares
// bit for bit with the plain loop of the rules.
template <class T, class Tap>
void checkFilter(const Shape& s, int border, bool longForm, uint64_t seed, Tap tapScale = Tap(1)) {
  // Everything random comes from this one generator in a fixed order: voxels, taps, divisor,
  // border value. Adding or moving a draw changes the data of every case, though a given seed
  // stays reproducible.
  std::mt19937_64 g(seed);
  Mem<T> mem(s.w, s.h, s.d, g, 0);
  const long k[3] = {s.kw, s.kh, s.kd};
  const long n = s.kw * s.kh * s.kd;
  std::vector<Tap> taps(n);
  for (auto& t : taps) {
    // Integer taps run from -3 to 5, so they mix signs but lean positive. Floating taps lie within
    // -tapScale to tapScale.
    if constexpr (std::is_integral_v<Tap>) t = static_cast<Tap>(static_cast<long>(g() % 9) - 3);
    else t = static_cast<Tap>(std::uniform_real_distribution<double>(-1, 1)(g)) * tapScale;
  }
  // From 1 to 7, never zero, which the integer init rejects. It is drawn for floating taps too,
  // although only the int16 init takes a divisor.
  const int divisor = static_cast<int>(g() % 7) + 1;
  const T value = randomValue<T>(g);
  const DataTypeCode tapType = std::is_same_v<Tap, int16_t> ? Type16s : std::is_same_v<Tap, float> ? Type32f : Type64f;
  int specSize = 0, bufSize = 0;
  // Sizes come first, then the record is initialised, then the filter runs with both. A failed
  // ASSERT leaves only this call of the helper, so the test goes on with its next combination.
  ASSERT_EQ(ovkrFilterBorderGetSize({static_cast<int>(s.kw), static_cast<int>(s.kh), static_cast<int>(s.kd)},
                                    {s.w, s.h, s.d}, Fns<T>::type, tapType, 1, &specSize, &bufSize),
            StatusOk);
  // One spare byte lets the record start one past the vector's aligned storage, at an odd address.
  std::vector<uint8_t> spec(specSize + 1);
  uint8_t* sp = spec.data() + 1;  // records need no alignment
  const VolumeSize ks{static_cast<int>(s.kw), static_cast<int>(s.kh), static_cast<int>(s.kd)};
  if constexpr (std::is_same_v<Tap, int16_t>) {
    ASSERT_EQ(ovkrFilterBorderInit_16s(taps.data(), ks, divisor, Fns<T>::type, 1, sp), StatusOk);
  } else if constexpr (std::is_same_v<Tap, float>) {
    ASSERT_EQ(ovkrFilterBorderInit_32f(taps.data(), ks, Fns<T>::type, 1, sp), StatusOk);
  } else {
    ASSERT_EQ(ovkrFilterBorderInit_64f(taps.data(), ks, Fns<T>::type, 1, sp), StatusOk);
  }
  // The rules' reference.
  long tapSum = 0;
  if constexpr (std::is_integral_v<Tap>)
    for (Tap t : taps) tapSum += t;
  // Decides whether the reference scales the integer sum in double or in float. uint16_t always
  // takes double; the other types do so once the largest sample times the tap sum passes the
  // 32-bit limit, for int16_t from a tap sum of 65536. The kernels here have at most 45 taps of at
  // most 5, a sum of 225, so uint8_t and int16_t stay in float.
  const bool exact = std::is_same_v<T, uint16_t> || (std::is_same_v<T, uint8_t> ? 255 * tapSum > 2147483646
                                                                                 : 32768 * tapSum > 2147483647);
  Window<T> win(mem, border, value, k);
  std::vector<T> want(static_cast<size_t>(s.w) * s.h * s.d);
  for (int z = 0; z < s.d; ++z)
    for (int y = 0; y < s.h; ++y)
      for (int x = 0; x < s.w; ++x) {
        T out;
        if constexpr (std::is_integral_v<Tap>) {
          // Correlation, not convolution: taps are used in stored order, x fastest, and the first
          // one meets the voxel L below the anchor on each axis. The sum is an exact integer, so
          // rounding only enters in the scaling.
          long sum = 0, t = 0;
          for (long kz = 0; kz < s.kd; ++kz)
            for (long ky = 0; ky < s.kh; ++ky)
              for (long kx = 0; kx < s.kw; ++kx)
                sum += taps[t++] * long(win.get(x + kx - win.L[0], y + ky - win.L[1], z + kz - win.L[2]));
          // The sum is multiplied by a rounded reciprocal instead of being divided. The two can
          // differ in the last bit, so a real division here could break the exact comparison. In
          // the float path the reciprocal is rounded a second time.
          const double r = 1.0 / divisor;
          out = exact ? toInt<T>(double(sum) * r) : toInt<T>(float(sum) * float(r));
        } else {
          // Accumulates in the tap type with one fused step per tap. Each step rounds once, so the
          // order of taps and the use of fma both affect the final bits and must stay as they are.
          Tap acc = 0;
          long t = 0;
          for (long kz = 0; kz < s.kd; ++kz)
            for (long ky = 0; ky < s.kh; ++ky)
              for (long kx = 0; kx < s.kw; ++kx)
                acc = std::fma(taps[t++], Tap(win.get(x + kx - win.L[0], y + ky - win.L[1], z + kz - win.L[2])), acc);
          if constexpr (std::is_floating_point_v<T>) out = T(acc);
          else out = toInt<T>(acc);
        }
        want[(static_cast<size_t>(z) * s.h + y) * s.w + x] = out;
      }
  // Allocated at exactly the size the library reported, so a write beyond that promise shows up in
  // the canary check.
  ovktest::Guarded<uint8_t> buf(bufSize);
  ovktest::Guarded<T> dst(static_cast<size_t>(s.w) * s.h * s.d);
  // Destination rows are packed while source rows carry margins, so the two sides have different
  // steps and mixing them up would show.
  const int dRow = s.w * sizeof(T), dPlane = dRow * s.h;
  StatusCode st;
  if (longForm) {
    st = Fns<T>::filterL(mem.origin(), mem.planeStep(), mem.rowStep(), dst.data(), dPlane, dRow, {s.w, s.h, s.d},
                         border, &value, sp, buf.data());
  } else {
    st = Fns<T>::filter(mem.origin(), mem.planeStep(), mem.rowStep(), dst.data(), dPlane, dRow, {s.w, s.h, s.d}, border,
                        &value, sp, buf.data());
  }
  ASSERT_EQ(st, StatusOk);
  EXPECT_TRUE(buf.canariesIntact());
  EXPECT_TRUE(dst.canariesIntact());
  // Stops after five mismatches so that one broken combination does not flood the log.
  int bad = 0;
  // Comparing bytes is stricter than ==: it tells -0 from +0 and accepts a NaN only with the same
  // bits. In the message, unary plus promotes 8-bit values so they print as numbers, not
  // characters.
  for (size_t i = 0; i < want.size() && bad < 5; ++i)
    if (std::memcmp(&dst[i], &want[i], sizeof(T)) != 0) {
      ++bad;
      ADD_FAILURE() << "type " << Fns<T>::type << " taps " << tapType << " kernel " << s.kw << "x" << s.kh << "x" << s.kd
                    << " border " << std::hex << border << std::dec << " voxel " << i << ": " << +dst[i] << " vs "
                    << +want[i];
    }
}

// Chosen for their edges: a single tap, even extents that make the window lopsided, a row of 130
// voxels, a region one voxel high, and 2 x 3 x 2 under a 3 x 5 x 3 kernel, where a window can
// overhang both ends of an axis. A longer kernel axis has to stay within the margin M.
const Shape kShapes[] = {{9, 7, 6, 3, 3, 3}, {5, 4, 3, 1, 1, 1}, {6, 5, 7, 4, 2, 3},
                         {2, 3, 2, 3, 5, 3}, {8, 1, 5, 5, 1, 3}, {130, 2, 2, 3, 1, 1},
                         {12, 10, 9, 5, 3, 2}, {11, 9, 8, 2, 4, 5}};
// Three plain rules, all sides readable, and three mixes in which one rule still governs the sides
// not flagged as in memory.
const int kBorders[] = {BorderReplicate, BorderMirror, BorderConstant, BorderInMemAll3D,
                        BorderReplicate | BorderInMemFront | BorderInMemLeft,
                        BorderMirror | BorderInMemBottom | BorderInMemBack, BorderConstant | BorderInMemTop | BorderInMemRight};

TEST(VolumeFilter, MatchesRulesEveryTypeTapsBorder) {
  uint64_t seed = 1;
  for (const Shape& s : kShapes)
    for (int b : kBorders) {
      const bool lf = seed % 2;
      // Each check takes the next seed, so no two combinations share data.
      checkFilter<uint8_t, int16_t>(s, b, lf, seed++);
      checkFilter<uint16_t, int16_t>(s, b, lf, seed++);
      checkFilter<int16_t, int16_t>(s, b, lf, seed++);
      // The tap scale can push sums far outside the integer range, so both ends of the saturation
      // are compared as well. A sample of 200 under a tap of 50 alone gives 10000, which must come
      // out as 255.
      checkFilter<uint8_t, float>(s, b, lf, seed++, 100.0f);
      checkFilter<uint16_t, float>(s, b, lf, seed++, 3.0f);
      checkFilter<int16_t, float>(s, b, lf, seed++, 3.0f);
      checkFilter<float, float>(s, b, lf, seed++);
      checkFilter<double, double>(s, b, lf, seed++);
    }
}

// Floats against a double correlation of the same windows.
TEST(VolumeFilter, FloatsCloseToDoubleCorrelation) {
  std::mt19937_64 g(9);
  Mem<float> mem(17, 13, 11, g, 0);
  const long k[3] = {3, 3, 3};
  std::vector<float> taps(27);
  for (auto& t : taps) t = std::uniform_real_distribution<float>(-1, 1)(g);
  int ss = 0, bs = 0;
  ASSERT_EQ(ovkrFilterBorderGetSize({3, 3, 3}, {17, 13, 11}, Type32f, Type32f, 1, &ss, &bs), StatusOk);
  EXPECT_EQ(ss, 80 + 27 * 4);
  std::vector<uint8_t> spec(ss), buf(bs);
  ASSERT_EQ(ovkrFilterBorderInit_32f(taps.data(), {3, 3, 3}, Type32f, 1, spec.data()), StatusOk);
  std::vector<float> dst(17 * 13 * 11);
  // No border value is needed with a mirror border, so null is accepted here; the constant border
  // rejects it.
  ASSERT_EQ(ovkrFilterBorder_32f_C1V(mem.origin(), mem.planeStep(), mem.rowStep(), dst.data(), 17 * 13 * 4, 17 * 4,
                                     {17, 13, 11}, BorderMirror, nullptr, spec.data(), buf.data()),
            StatusOk);
  Window<float> win(mem, BorderMirror, 0, k);
  double worst = 0;
  for (int z = 0; z < 11; ++z)
    for (int y = 0; y < 13; ++y)
      for (int x = 0; x < 17; ++x) {
        // The error is measured against the sum of absolute products, not the result, because
        // positive and negative terms may cancel to nearly zero. The tiny start value keeps the
        // division defined if every product is zero.
        double v = 0, scale = 1e-30;
        int t = 0;
        for (int kz = 0; kz < 3; ++kz)
          for (int ky = 0; ky < 3; ++ky)
            for (int kx = 0; kx < 3; ++kx, ++t) {
              const double p = double(taps[t]) * win.get(x + kx - 1, y + ky - 1, z + kz - 1);
              v += p;
              scale += std::fabs(p);
            }
        worst = std::max(worst, std::fabs(dst[(z * 13 + y) * 17 + x] - v) / scale);
      }
  // A float rounds to within about 6e-8, so 27 steps can lose roughly 1.6e-6 of the scale, which
  // leaves some room below this bound.
  EXPECT_LE(worst, 1e-5);
}

// Values the rules fix.
TEST(VolumeFilter, WorkedValues) {
  // 3 x 3 x 3 taps of -1 over samples of -1, divisor 1: 27.
  std::vector<int16_t> src(27 * 8, -1), taps(27, -1);
  int ss = 0, bs = 0;
  ASSERT_EQ(ovkrFilterBorderGetSize({3, 3, 3}, {2, 2, 2}, Type16s, Type16s, 1, &ss, &bs), StatusOk);
  std::vector<uint8_t> spec(ss), buf(bs);
  ASSERT_EQ(ovkrFilterBorderInit_16s(taps.data(), {3, 3, 3}, 1, Type16s, 1, spec.data()), StatusOk);
  std::vector<int16_t> dst(8, 0);
  // Steps are in bytes: a row of two int16_t is 4 and a plane of two rows is 8. Each sample is -1
  // and the border replicates it, so every window, at the edges too, sums 27 products of 1.
  ASSERT_EQ(ovkrFilterBorder_16s_C1V(src.data(), 8, 4, dst.data(), 8, 4, {2, 2, 2}, BorderReplicate, nullptr,
                                     spec.data(), buf.data()),
            StatusOk);
  for (int16_t v : dst) EXPECT_EQ(v, 27);
  // Ties to even with divisor 2: sums 5 and 7 give 2 and 4.
  const int16_t one = 1;
  ASSERT_EQ(ovkrFilterBorderGetSize({1, 1, 1}, {2, 1, 1}, Type8u, Type16s, 1, &ss, &bs), StatusOk);
  ASSERT_EQ(ovkrFilterBorderInit_16s(&one, {1, 1, 1}, 2, Type8u, 1, spec.data()), StatusOk);
  const uint8_t s8[2] = {5, 7};
  uint8_t d8[2] = {0, 0};
  ASSERT_EQ(ovkrFilterBorder_8u_C1V(s8, 2, 2, d8, 2, 2, {2, 1, 1}, BorderReplicate, nullptr, spec.data(), buf.data()),
            StatusOk);
  // Sum 5 is the telling one: 2.5 would give 3 if halves were rounded up, while 3.5 gives 4 under
  // either rule.
  EXPECT_EQ(d8[0], 2);
  EXPECT_EQ(d8[1], 4);
  // A depth of 0 writes nothing.
  d8[0] = 9;
  // An empty depth is a successful no-op, unlike a zero width or height, which ErrorsWriteNothing
  // expects to return StatusBadSize.
  ASSERT_EQ(ovkrFilterBorder_8u_C1V(s8, 2, 2, d8, 2, 2, {2, 1, 0}, BorderReplicate, nullptr, spec.data(), buf.data()),
            StatusOk);
  EXPECT_EQ(d8[0], 9);
}

// Median: every type, odd masks, every border, against sorting.
template <class T>
void checkMedian(int w, int h, int d, int mw, int mh, int md, int border, uint64_t seed) {
  std::mt19937_64 g(seed);
  // Odd seeds draw from nine levels so windows are full of equal values; even seeds use the full
  // range.
  Mem<T> mem(w, h, d, g, seed % 2 ? 9 : 0);
  const T value = randomValue<T>(g);
  int ss = 0, bs = 0;
  ASSERT_EQ(ovkrFilterMedianGetSize({mw, mh, md}, {w, h, d}, Fns<T>::type, 1, &ss, &bs), StatusOk);
  // The record size does not depend on the mask or the voxel type.
  EXPECT_EQ(ss, 80);
  // The spare three bytes place the record at an unaligned address.
  std::vector<uint8_t> spec(ss + 3);
  ASSERT_EQ(ovkrFilterMedianInit({mw, mh, md}, Type8u, 1, spec.data() + 3), StatusOk);  // any type's record serves
  // The size was asked for with the real voxel type, even though the record was initialised with
  // another one.
  ovktest::Guarded<uint8_t> buf(bs);
  ovktest::Guarded<T> dst(static_cast<size_t>(w) * h * d);
  ASSERT_EQ(Fns<T>::median(mem.origin(), mem.planeStep(), mem.rowStep(), dst.data(), w * h * sizeof(T), w * sizeof(T),
                           {w, h, d}, border, &value, spec.data() + 3, buf.data()),
            StatusOk);
  EXPECT_TRUE(buf.canariesIntact());
  const long k[3] = {mw, mh, md};
  Window<T> win(mem, border, value, k);
  std::vector<T> v;
  int bad = 0;
  for (int z = 0; z < d; ++z)
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w && bad < 5; ++x) {
        v.clear();
        for (int kz = 0; kz < md; ++kz)
          for (int ky = 0; ky < mh; ++ky)
            for (int kx = 0; kx < mw; ++kx) v.push_back(win.get(x + kx - mw / 2, y + ky - mh / 2, z + kz - md / 2));
        // Masks are odd on each axis, so the sample count is odd and one middle element exists: 5
        // x 3 x 1 gives 15 samples and index 7. Only that element needs to be in place, so a full
        // sort is not required. The samples never include NaN, which would break the ordering
        // nth_element relies on.
        std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
        const T got = dst[(static_cast<size_t>(z) * h + y) * w + x];
        if (got != v[v.size() / 2]) {
          ++bad;
          ADD_FAILURE() << "median type " << Fns<T>::type << " mask " << mw << "x" << mh << "x" << md << " border "
                        << border << " at " << x << "," << y << "," << z << ": " << +got << " vs " << +v[v.size() / 2];
        }
      }
}

TEST(VolumeMedian, MatchesSortingEveryTypeBorder) {
  uint64_t seed = 100;
  // Only odd sides, since the library refuses even ones. The 3 x 5 x 3 mask is taller than the
  // 3-row int16_t region below, so its window overhangs top and bottom at once.
  const int masks[][3] = {{3, 3, 3}, {1, 1, 1}, {5, 3, 1}, {1, 1, 5}, {3, 5, 3}};
  for (const auto& m : masks)
    for (int b : kBorders) {
      // Five seeds are used per border, so a type alternates between few-level and full-range data
      // from one border to the next.
      checkMedian<uint8_t>(7, 6, 5, m[0], m[1], m[2], b, seed++);
      checkMedian<uint16_t>(7, 6, 5, m[0], m[1], m[2], b, seed++);
      checkMedian<int16_t>(19, 3, 4, m[0], m[1], m[2], b, seed++);
      checkMedian<float>(7, 6, 5, m[0], m[1], m[2], b, seed++);
      checkMedian<double>(5, 6, 7, m[0], m[1], m[2], b, seed++);
    }
}

// The network's values where the window holds +inf or NaN (3 x 1 x 1).
TEST(VolumeMedian, FloatNetworkValues) {
  // These are fixed expected results, not true medians: {inf, inf, 1} gives the largest finite
  // float. With NaN the outcome depends on its position: first gives 1, in the middle the largest
  // float, last gives NaN. A change in the order of comparisons can therefore fail here while the
  // sorting test still passes.
  const float inf = INFINITY, nan = std::nanf(""), big = std::numeric_limits<float>::max();
  struct V {
    float a, b, c, want;
    bool isNan;
  } vals[] = {{inf, 1, 2, 2, false}, {inf, inf, 1, big, false}, {nan, 1, 2, 1, false}, {1, nan, 2, big, false},
              {1, 2, nan, 0, true}};
  int ss = 0, bs = 0;
  ASSERT_EQ(ovkrFilterMedianGetSize({3, 1, 1}, {1, 1, 1}, Type32f, 1, &ss, &bs), StatusOk);
  std::vector<uint8_t> spec(ss), buf(bs);
  ASSERT_EQ(ovkrFilterMedianInit({3, 1, 1}, Type32f, 1, spec.data()), StatusOk);
  for (const V& v : vals) {
    const float src[3] = {v.a, v.b, v.c};
    // None of the expected results is -1, so an output left unwritten fails.
    float out = -1;
    // The region is the single middle voxel. With all sides in memory the window reads the
    // neighbours src[0] and src[2] directly, so no border rule interferes.
    ASSERT_EQ(ovkrFilterMedian_32f_C1V(src + 1, 12, 12, &out, 4, 4, {1, 1, 1}, BorderInMemAll3D, nullptr, spec.data(),
                                       buf.data()),
              StatusOk);
    // NaN is unequal to itself and needs its own test; `want` is not read for that row.
    if (v.isNan) EXPECT_TRUE(std::isnan(out));
    else EXPECT_EQ(out, v.want) << v.a << " " << v.b << " " << v.c;
  }
}

// Border copies against the rule, every type, both forms.
template <class T, bool L>
void checkCopy(bool constant, uint64_t seed) {
  std::mt19937_64 g(seed);
  // The target leaves borders of different widths: 2 left and 1 right, 1 above and 2 below, 1 in
  // front and 2 behind. Swapping two offsets or sides would thus move voxels visibly.
  const int sw = 4, sh = 3, sd = 2, dw = 7, dh = 6, dd = 5, top = 1, left = 2, front = 1;
  std::vector<T> src(sw * sh * sd);
  for (auto& v : src) v = randomValue<T>(g);
  const T value = randomValue<T>(g);
  ovktest::Guarded<T> dst(dw * dh * dd);
  StatusCode st;
  const int sRow = sw * sizeof(T), sPlane = sRow * sh, dRow = dw * sizeof(T), dPlane = dRow * dh;
  // L picks the form for uint8_t only. For the other types the constant and replicate copies are
  // wired to opposite forms, so calling with both values of `constant` reaches one of each.
  if constexpr (std::is_same_v<T, uint8_t>) {
    if constexpr (L)
      st = constant ? ovkrCopyConstBorder_8u_C1V_L(src.data(), sPlane, sRow, {sw, sh, sd}, dst.data(), dPlane, dRow,
                                                   {dw, dh, dd}, top, left, front, &value)
                    : ovkrCopyReplicateBorder_8u_C1V_L(src.data(), sPlane, sRow, {sw, sh, sd}, dst.data(), dPlane, dRow,
                                                       {dw, dh, dd}, top, left, front);
    else
      st = constant ? ovkrCopyConstBorder_8u_C1V(src.data(), sPlane, sRow, {sw, sh, sd}, dst.data(), dPlane, dRow,
                                                 {dw, dh, dd}, top, left, front, &value)
                    : ovkrCopyReplicateBorder_8u_C1V(src.data(), sPlane, sRow, {sw, sh, sd}, dst.data(), dPlane, dRow,
                                                     {dw, dh, dd}, top, left, front);
  } else if constexpr (std::is_same_v<T, uint16_t>) {
    st = constant ? ovkrCopyConstBorder_16u_C1V(src.data(), sPlane, sRow, {sw, sh, sd}, dst.data(), dPlane, dRow,
                                                {dw, dh, dd}, top, left, front, &value)
                  : ovkrCopyReplicateBorder_16u_C1V_L(src.data(), sPlane, sRow, {sw, sh, sd}, dst.data(), dPlane, dRow,
                                                      {dw, dh, dd}, top, left, front);
  } else if constexpr (std::is_same_v<T, int16_t>) {
    st = constant ? ovkrCopyConstBorder_16s_C1V_L(src.data(), sPlane, sRow, {sw, sh, sd}, dst.data(), dPlane, dRow,
                                                  {dw, dh, dd}, top, left, front, &value)
                  : ovkrCopyReplicateBorder_16s_C1V(src.data(), sPlane, sRow, {sw, sh, sd}, dst.data(), dPlane, dRow,
                                                    {dw, dh, dd}, top, left, front);
  } else if constexpr (std::is_same_v<T, float>) {
    st = constant ? ovkrCopyConstBorder_32f_C1V(src.data(), sPlane, sRow, {sw, sh, sd}, dst.data(), dPlane, dRow,
                                                {dw, dh, dd}, top, left, front, &value)
                  : ovkrCopyReplicateBorder_32f_C1V_L(src.data(), sPlane, sRow, {sw, sh, sd}, dst.data(), dPlane, dRow,
                                                      {dw, dh, dd}, top, left, front);
  } else {
    st = constant ? ovkrCopyConstBorder_64f_C1V_L(src.data(), sPlane, sRow, {sw, sh, sd}, dst.data(), dPlane, dRow,
                                                  {dw, dh, dd}, top, left, front, &value)
                  : ovkrCopyReplicateBorder_64f_C1V(src.data(), sPlane, sRow, {sw, sh, sd}, dst.data(), dPlane, dRow,
                                                    {dw, dh, dd}, top, left, front);
  }
  ASSERT_EQ(st, StatusOk);
  EXPECT_TRUE(dst.canariesIntact());
  for (int z = 0; z < dd; ++z)
    for (int y = 0; y < dh; ++y)
      for (int x = 0; x < dw; ++x) {
        // Moves back to source coordinates. At x = 0, sx is -2 and clamps to 0; at x = 6 it is 4
        // and clamps to 3. Inside the source the clamps change nothing, so one expression serves
        // both copied and replicated voxels.
        const int sx = x - left, sy = y - top, sz = z - front;
        const bool in = sx >= 0 && sx < sw && sy >= 0 && sy < sh && sz >= 0 && sz < sd;
        const T want = in || !constant ? src[(std::clamp(sz, 0, sd - 1) * sh + std::clamp(sy, 0, sh - 1)) * sw +
                                             std::clamp(sx, 0, sw - 1)]
                                       : value;
        ASSERT_EQ(std::memcmp(&dst[(z * dh + y) * dw + x], &want, sizeof(T)), 0) << x << "," << y << "," << z;
      }
}

TEST(VolumeBorderCopy, ConstantAndReplicate) {
  uint64_t seed = 50;
  for (bool c : {false, true}) {
    checkCopy<uint8_t, false>(c, seed++);
    checkCopy<uint8_t, true>(c, seed++);
    checkCopy<uint16_t, false>(c, seed++);
    checkCopy<int16_t, false>(c, seed++);
    checkCopy<float, false>(c, seed++);
    checkCopy<double, false>(c, seed++);
  }
}

// Records and sizes.
TEST(VolumeFilter, RecordsAndSizes) {
  int ss = 0, bs = 0;
  // 3 x 3 x 3 on 10 x 10 x 10, 32f: record 188, buffer 6912 + 32 + 256.
  ASSERT_EQ(ovkrFilterBorderGetSize({3, 3, 3}, {10, 10, 10}, Type32f, Type32f, 1, &ss, &bs), StatusOk);
  // 80 bytes plus 27 taps of 4 bytes.
  EXPECT_EQ(ss, 188);
  // The block with borders is 10 + 3 - 1 = 12 voxels a side, and 1728 voxels of 4 bytes make the
  // 6912.
  EXPECT_EQ(bs, 7200);
  // The size query accepts int16 taps for float voxels, yet ovkrFilterBorderInit_16s refuses that
  // voxel type below.
  EXPECT_EQ(ovkrFilterBorderGetSize({3, 3, 3}, {10, 10, 10}, Type32f, Type16s, 1, &ss, &bs), StatusOk);
  EXPECT_EQ(ovkrFilterBorderGetSize({3, 3, 3}, {10, 10, 10}, Type64f, Type32f, 1, &ss, &bs), StatusBadDataType);
  EXPECT_EQ(ovkrFilterBorderGetSize({3, 3, 3}, {10, 10, 10}, Type8u, Type16s, 2, &ss, &bs), StatusBadChannelLayout);
  EXPECT_EQ(ovkrFilterBorderGetSize({3, 0, 3}, {10, 10, 10}, Type8u, Type16s, 1, &ss, &bs), StatusBadSize);
  EXPECT_EQ(ovkrFilterBorderGetSize({3, 3, 3}, {10, 10, 10}, Type8u, Type16s, 1, nullptr, &bs), StatusNullPointer);
  int64_t sl = 0, bl = 0;
  ASSERT_EQ(ovkrFilterBorderGetSize_L({3, 3, 3}, {10, 10, 10}, Type32f, Type32f, 1, &sl, &bl), StatusOk);
  EXPECT_EQ(bl, 7200);
  const int16_t t16[1] = {1};
  std::vector<uint8_t> spec(200, 0xAB);
  // The divisor is zero in all three calls, which pins the order of checks: voxel type, then
  // channel count, then divisor.
  EXPECT_EQ(ovkrFilterBorderInit_16s(t16, {1, 1, 1}, 0, Type32f, 1, spec.data()), StatusBadDataType);
  EXPECT_EQ(ovkrFilterBorderInit_16s(t16, {1, 1, 1}, 0, Type8u, 2, spec.data()), StatusBadChannelLayout);
  EXPECT_EQ(ovkrFilterBorderInit_16s(t16, {1, 1, 1}, 0, Type8u, 1, spec.data()), StatusZeroDivisor);
  EXPECT_EQ(ovkrFilterBorderInit_32f(reinterpret_cast<const float*>(t16), {1, 1, 1}, Type64f, 1, spec.data()),
            StatusBadDataType);
  EXPECT_EQ(ovkrFilterBorderInit_64f(nullptr, {1, 1, 1}, Type64f, 1, spec.data()), StatusNullPointer);
  // Every rejected init above must leave the record as it was, so the fill pattern has to survive.
  EXPECT_TRUE(std::all_of(spec.begin(), spec.end(), [](uint8_t b) { return b == 0xAB; }));
  // Median sizes: 16s, 3 x 3 x 3 on 10 x 10 x 10: 6912 / 2 + 32 ... borders
  // 12^3 x 2 rounded + 32, processing 256 + 256 x 32 x 2.
  ASSERT_EQ(ovkrFilterMedianGetSize({3, 3, 3}, {10, 10, 10}, Type16s, 1, &ss, &bs), StatusOk);
  // The bordered block is 1728 voxels of 2 bytes, 3456, and the total comes to 20128.
  EXPECT_EQ(bs, 3456 + 32 + 256 + 16384);
  EXPECT_EQ(ovkrFilterMedianGetSize({3, 4, 3}, {10, 10, 10}, Type16s, 1, &ss, &bs), StatusBadMaskSize);
  // A zero side counts as a bad mask here but as a bad size in ovkrFilterMedianInit below; a
  // negative side is a bad size in this query.
  EXPECT_EQ(ovkrFilterMedianGetSize({0, 3, 3}, {10, 10, 10}, Type16s, 1, &ss, &bs), StatusBadMaskSize);
  EXPECT_EQ(ovkrFilterMedianGetSize({-1, 3, 3}, {10, 10, 10}, Type16s, 1, &ss, &bs), StatusBadSize);
  EXPECT_EQ(ovkrFilterMedianGetSize({3, 3, 3}, {10, 10, 10}, Type32s, 1, &ss, &bs), StatusBadDataType);
  EXPECT_EQ(ovkrFilterMedianInit({3, 3, 2}, Type16s, 1, spec.data()), StatusBadMaskSize);
  EXPECT_EQ(ovkrFilterMedianInit({3, 0, 3}, Type16s, 1, spec.data()), StatusBadSize);
  EXPECT_EQ(ovkrFilterMedianInit({3, 3, 3}, Type16s, 3, spec.data()), StatusBadChannelLayout);
}

// Errors: each status, nothing written.
TEST(VolumeFilter, ErrorsWriteNothing) {
  std::vector<float> src(1000, 1.0f), taps(27, 0.5f);
  int ss = 0, bs = 0;
  ASSERT_EQ(ovkrFilterBorderGetSize({3, 3, 3}, {4, 4, 4}, Type32f, Type32f, 1, &ss, &bs), StatusOk);
  std::vector<uint8_t> spec(ss), spec16(200);
  ASSERT_EQ(ovkrFilterBorderInit_32f(taps.data(), {3, 3, 3}, Type32f, 1, spec.data()), StatusOk);
  const int16_t t16[1] = {1};
  // A valid record for another voxel type, used below to provoke the mismatch status.
  ASSERT_EQ(ovkrFilterBorderInit_16s(t16, {1, 1, 1}, 1, Type16s, 1, spec16.data()), StatusOk);
  ovktest::Guarded<uint8_t> buf(bs);
  ovktest::Guarded<float> dst(64);
  // Fill first, then take the snapshots: `unchanged` is judged against them, so anything written
  // in between would become the baseline.
  dst.fill(7.0f);
  buf.fill(3);
  dst.snapshot();
  buf.snapshot();
  const float v = 2.0f;
  // Arguments of one call and its expected status. Source steps of 400 and 40 bytes describe a 10
  // x 10 x 10 float block, so the 4 x 4 x 4 region fits, and each row departs from a valid call
  // only as far as its error needs. The scratch buffer is required even when all sides are in
  // memory.
  struct E {
    const float* s;
    int sp, sr;
    VolumeSize r;
    int border;
    const float* val;
    const uint8_t* spec;
    uint8_t* b;
    StatusCode want;
  } cases[] = {
      {nullptr, 400, 40, {4, 4, 4}, BorderReplicate, &v, spec.data(), buf.data(), StatusNullPointer},
      {src.data(), 400, 40, {4, 4, 4}, BorderInMemAll3D, &v, spec.data(), nullptr, StatusNullPointer},
      {src.data(), 400, 40, {4, 4, 4}, BorderReplicate, &v, nullptr, buf.data(), StatusNullPointer},
      {src.data(), 0, 40, {4, 4, 4}, BorderReplicate, &v, spec.data(), buf.data(), StatusBadStep},
      {src.data(), 400, -40, {4, 4, 4}, BorderReplicate, &v, spec.data(), buf.data(), StatusBadStep},
      {src.data(), 400, 40, {4, 0, 4}, BorderReplicate, &v, spec.data(), buf.data(), StatusBadSize},
      {src.data(), 400, 40, {0, 4, 4}, BorderReplicate, &v, spec.data(), buf.data(), StatusBadSize},
      {src.data(), 400, 40, {4, 4, 4}, BorderWrap, &v, spec.data(), buf.data(), StatusBadBorderType},
      {src.data(), 400, 40, {4, 4, 4}, BorderInMemAll, &v, spec.data(), buf.data(), StatusBadBorderType},
      {src.data(), 400, 40, {4, 4, 4}, BorderConstant, nullptr, spec.data(), buf.data(), StatusNullPointer},
      {src.data(), 400, 40, {4, 4, 4}, BorderReplicate, &v, spec16.data(), buf.data(), StatusSpecMismatch},
  };
  // Checked after each call, so a stray write is pinned to the case that made it.
  for (const E& e : cases) {
    EXPECT_EQ(ovkrFilterBorder_32f_C1V(e.s, e.sp, e.sr, dst.data(), 64, 16, e.r, e.border, e.val, e.spec, e.b), e.want);
    EXPECT_TRUE(dst.unchanged());
    EXPECT_TRUE(buf.unchanged());
  }
  // Median: the same checks, and a filter record is not a median record.
  EXPECT_EQ(ovkrFilterMedian_32f_C1V(src.data(), 400, 40, dst.data(), 64, 16, {4, 4, 4}, BorderReplicate, &v,
                                     spec.data(), buf.data()),
            StatusSpecMismatch);
  // The record is still the wrong kind, so getting the step error shows that steps are checked
  // before the record. The next call shows the same for the border word.
  EXPECT_EQ(ovkrFilterMedian_32f_C1V(src.data(), 400, 40, dst.data(), 64, 0, {4, 4, 4}, BorderReplicate, &v,
                                     spec.data(), buf.data()),
            StatusBadStep);
  EXPECT_EQ(ovkrFilterMedian_32f_C1V(src.data(), 400, 40, dst.data(), 64, 16, {4, 4, 4}, 0x10, &v, spec.data(),
                                     buf.data()),
            StatusBadBorderType);
  EXPECT_TRUE(dst.unchanged());
  // Border copies.
  std::vector<float> big(1000);
  // A plane step of 4 bytes is smaller than a single 16-byte row.
  EXPECT_EQ(ovkrCopyReplicateBorder_32f_C1V(src.data(), 4, 16, {4, 4, 4}, big.data(), 400, 40, {6, 6, 6}, 1, 1, 1),
            StatusBadStep);
  EXPECT_EQ(ovkrCopyReplicateBorder_32f_C1V(src.data(), 64, 16, {4, 4, 4}, big.data(), 400, 40, {6, 6, 6}, -1, 1, 1),
            StatusBadSize);
  EXPECT_EQ(ovkrCopyConstBorder_32f_C1V(src.data(), 64, 16, {4, 4, 4}, big.data(), 400, 40, {6, 6, 6}, 1, 1, 1, nullptr),
            StatusNullPointer);
  // Both the front offset and the value pointer are bad; the size error has to win.
  EXPECT_EQ(ovkrCopyConstBorder_32f_C1V(src.data(), 64, 16, {4, 4, 4}, big.data(), 400, 40, {6, 6, 6}, 1, 1, -1, nullptr),
            StatusBadSize);
  // The source depth of 4 plus one voxel in front needs 5 planes, but the target has 4.
  EXPECT_EQ(ovkrCopyConstBorder_32f_C1V(src.data(), 64, 16, {4, 4, 4}, big.data(), 400, 40, {6, 6, 4}, 1, 1, 1, &v),
            StatusBadSize);
  EXPECT_EQ(ovkrCopyReplicateBorder_32f_C1V(nullptr, 64, 16, {4, 4, 4}, big.data(), 400, 40, {6, 6, 6}, 1, 1, 1),
            StatusNullPointer);
  // The vector starts zeroed, so a single check at the end covers all the rejected copies.
  EXPECT_TRUE(std::all_of(big.begin(), big.end(), [](float f) { return f == 0; }));
}

}  // namespace
