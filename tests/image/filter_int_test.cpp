// General filter with 16-bit integer taps and a divisor: the record's Init
// and its errors, every 8u and one-channel 16s path against a plain model of
// the band scheme (which piece of a region takes which path), the exact
// integer sums and each path's conversion and rounding, OpenCV's filter2D
// within one, the 8u sums past 32 bits, the thread's rounding control, odd
// addresses, and errors that write nothing.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <type_traits>
#include <vector>

#include "common/features.h"
#include "common/fpenv.h"
#include "common/guarded.h"
#include "common/random.h"
#include "image/filter_call.h"
#include "image/window_util.h"
#include "ovkcore.h"
#include "ovki.h"

namespace {

using ovktest::Plane;
using ovktest::callFilter;

// Builds a filter record in the order the library asks for: sizes, Init, then SetMode if needed.
// The record lives inside mem and spec points into it, so the object must outlive each call that
// uses spec and should not be copied.
struct IntRecord {
  IntRecord(const std::vector<int16_t>& taps, ImageSize k, ImageSize roi, DataTypeCode type, int c, int divisor,
            int mode, int offset = 0, AlgorithmHint hint = HintNone) {
    int specSize = 0;
    EXPECT_EQ(ovkiFilterBorderGetSize(k, roi, type, Type16s, c, &specSize, &bufSize), StatusOk);
    // Five extra bytes let the record start at an odd offset, so Init and the filters cannot count
    // on its alignment.
    mem.resize(specSize + 5);
    spec = reinterpret_cast<FilterBorderSpec*>(mem.data() + 5);
    status = ovkiFilterBorderInit_16s(taps.data(), k, divisor, type, c, static_cast<RoundMode>(mode), spec);
    // SetMode keeps the accurate flag only under HintAccurate.
    if (hint == HintNone && (mode & RoundModeFlag)) hint = HintAccurate;
    // Without an offset or a hint the record stays exactly as Init left it.
    if (offset != 0 || hint != HintNone) {
      EXPECT_EQ(ovkiFilterBorderSetMode(hint, offset, spec), StatusOk);
    }
  }
  std::vector<uint8_t> mem;
  FilterBorderSpec* spec;
  int bufSize = 0;
  // Init's result is kept and not checked here; the test that builds the record decides what to
  // expect.
  StatusCode status;
};

// ---- the model ----

enum Path { kDirect, kRowColumn, kFast2D, kAccurate2D };

struct Case {
  int kw, kh, divisor, mode, offset;  // mode may carry RoundModeFlag
  std::vector<int16_t> taps;          // caller order
};

// Tells which path the library should take for a piece w pixels wide. The order of the tests
// matters: the bound on the taps comes before the row and column cases, so an over-large row
// kernel also goes to the direct loop.
template <class T, int C>
Path pathOf(const Case& k, int w) {
  long long absTaps = 0;
  bool usable = true;
  for (int16_t t : k.taps) {
    absTaps += std::abs(int(t));
    // The two extreme taps rule out only the two-dimensional kernels; rows and columns return
    // before this flag is looked at.
    if (t == 32767 || t == -32768) usable = false;
  }
  const bool accurate = (k.mode & RoundModeFlag) || (k.mode & 0xF) == RoundNearestAway;
  if constexpr (std::is_same_v<T, uint8_t>) {
    // 8421504 * 255 = 2147483520 still fits a signed 32-bit sum, and one more in the tap total
    // would not.
    if (absTaps > 8421504) return kDirect;
    // Column kernels need three taps and a minimum width that depends on the channel count.
    // Narrower pieces go to the direct loop, so one image can mix both.
    if (k.kw == 1) return k.kh >= 3 && w >= (C == 1 ? 16 : C == 3 ? 6 : 4) ? kRowColumn : kDirect;
    if (k.kh == 1) return kRowColumn;
    if (!usable || (C != 1 && (k.kw < 3 || w < (C == 3 ? 5 : 4)))) return kDirect;
    return accurate ? kAccurate2D : kFast2D;
  } else {
    // With the taps bounded by 65534, the largest 16s sum is 65534 * 32768 = 2147418112, inside 32
    // bits.
    if (k.kw < 3 || w < 16 || !usable || absTaps > 65534) return kDirect;
    return accurate ? kAccurate2D : kFast2D;
  }
}

// Narrows at run time through a volatile, so the result follows the thread's rounding direction
// and is held in single precision.
float f32(double v) {
  volatile float f = static_cast<float>(v);
  return f;
}
// A sum beyond 2^24 may not fit a float exactly. The conversion then rounds in the direction
// modelPixel has set, which is part of what the model must reproduce.
float i2f(long long v) {
  volatile long long x = v;
  volatile float f = static_cast<float>(x);
  return f;
}
int clampTo(long long v, long long lo, long long hi) { return int(v < lo ? lo : v > hi ? hi : v); }

// How a divisor is applied: kind 0 is a divisor of one, kind 1 a power of two with its shift, kind
// 2 all others, negative ones included. The factor is the float reciprocal.
struct Scale {
  int kind, shift;
  float factor;
};
Scale scaleOf(int d) {
  if (d == 1) return {0, 0, 1.0f};
  if (d > 1 && (d & (d - 1)) == 0) {
    int k = 0;
    while ((1 << k) < d) ++k;
    // The reciprocal of a power of two is exact in a float, so only the last kind carries a
    // rounding error.
    return {1, k, std::ldexp(1.0f, -k)};
  }
  // The division runs in the caller's rounding direction. modelPixel calls this before it changes
  // the direction, which matches a reciprocal computed at Init.
  volatile float fd = float(d);
  return {2, 0, 1.0f / fd};
}

// Nearest with ties to even for a shift of at least 1. For -6 and k = 2, q is -2 with remainder 2,
// a tie, and the even -2 stays. For 6, q is 1 and the tie goes up to 2.
long long halfEven(long long s, int k) {
  const long long q = s >> k, rem = s - q * (1LL << k), half = 1LL << (k - 1);
  return q + (rem > half || (rem == half && (q & 1)) ? 1 : 0);
}

// Exact conversion of the 8u paths (class 2 by the float divisor).
long long exactConvert(long long S, int d, int shift, int mode, int offset, int cls) {
  long long r;
  if (cls == 0) {
    r = S;
  } else if (cls == 1) {
    // For the nearest mode, h - 1 plus the low bit of the quotient carries over only when it
    // should. With shift 2, 6 becomes 8 >> 2 = 2, 10 becomes 11 >> 2 = 2 and 14 becomes 16 >> 2 =
    // 4.
    const long long h = 1LL << (shift - 1);
    if (mode == 0) r = S >> shift;
    else if (mode == 1) r = (S + (h - 1) + ((S >> shift) & 1)) >> shift;
    else r = (S + h) >> shift;
  } else {
    const float D = float(d);
    volatile float vD = D;
    const float rr = 1.0f / vD;
    const float F = i2f(S);
    volatile float prod = F * rr;
    // The truncated float product is a first guess that can be one too low; the branches below
    // correct it with integer products.
    const long long q = static_cast<long long>(static_cast<float>(prod));
    const long long di = static_cast<long long>(D);
    if (mode == 0) {
      // Only an exact multiple is corrected. If 41 / 41 comes out just under 1, q is 0, and 1 * 41
      // == 41 lifts it to 1.
      r = q + ((q + 1) * di == S ? 1 : 0);
    } else if (di & 1) {
      // An odd divisor can never give a tie, so the float product is rounded directly. Mode 1
      // follows the thread's direction, and mode 2 adds half in one fused step and truncates.
      if (mode == 1) r = std::lrint(static_cast<float>(prod));
      else r = static_cast<long long>(std::fmaf(F, rr, 0.5f));
    } else if (mode == 1) {
      // The odd bit of q lowers the threshold by one, so a tie goes up only from an odd quotient.
      // For 82, a sum of 123 has q = 1 and 123 > 122 gives 2, while 41 has q = 0 and 41 > 41
      // fails, giving 0.
      r = q + (S > di * q + (di >> 1) - (q & 1) ? 1 : 0);
    } else {
      // The threshold sits one below half, so each tie goes up: 41 / 82 compares 41 > 40 and gives
      // 1.
      r = q + (S > di * q + (di >> 1) - 1 ? 1 : 0);
    }
  }
  return r + offset;
}

// The direct loop's conversion: the record's own mode decides, with ties resolved on the
// sign-symmetric quotient. For 8u the offset takes part in the rounding.
template <class T>
int directConvert(long long S, const Case& k) {
  const bool is8u = std::is_same_v<T, uint8_t>;
  const long long lo = is8u ? 0 : -32768, hi = is8u ? 255 : 32767;
  const Scale sc = scaleOf(k.divisor);
  const int m = k.mode & 0xF;
  long long v = S;
  // The offset is scaled by the divisor and added to the sum in float before dividing. Sum 5,
  // divisor 2 and offset 1 give 7, then 3.5.
  if (is8u) v = static_cast<long long>(std::trunc(i2f(S) + f32(double(k.offset) * k.divisor)));
  long long r;
  if (sc.kind == 0) {
    r = v;
  } else if (sc.kind == 1) {
    const int s = sc.shift;
    const long long half = 1LL << (s - 1), mask = (1LL << s) - 1;
    // Shifting the magnitude rounds toward zero: -6 / 4 gives -1 here, where shifting -6 itself
    // would give -2.
    if (m == 0) r = v >= 0 ? v >> s : -((-v) >> s);
    else if (m == 1) r = halfEven(v, s);
    else r = v >= 0 ? (v + half) >> s : -(((-v) + half) >> s);
    (void)mask;
  } else if (m == 0) {
    r = v / k.divisor;
  } else {
    const double q = double(v) / double(k.divisor);
    // The range checks come before the conversion to an integer and return the limit at once.
    if (q >= double(hi)) return int(hi);
    if (q <= double(lo)) return int(lo);
    const double t = q >= 0 ? std::trunc(q + 0.5) : std::trunc(q - 0.5);
    r = static_cast<long long>(t);
    // Half has been added away from zero, so an odd result that came from a tie steps back: 2.5
    // goes to 3 and then 2, -2.5 to -3 and then -2, and 3.5 stays at 4.
    if (m == 1 && std::fabs(t - q) == 0.5 && std::fmod(t, 2.0) != 0) r += q >= 0 ? -1 : 1;
  }
  return clampTo(r, lo, hi);
}

// The model's pixel for an exact sum on a path.
template <class T, int C>
int modelPixel(long long S, const Case& k, Path p, bool feature) {
  const int m = k.mode & 0xF;
  const bool flag = k.mode & RoundModeFlag;
  // Computed before the rounding direction changes below, so the reciprocal is the record's and
  // not one made under the filter's mode.
  const Scale sc = scaleOf(k.divisor);
  if (p == kDirect) return directConvert<T>(S, k);
  if constexpr (std::is_same_v<T, uint8_t>) {
    if (p == kRowColumn) {
      // With the flag, row and column sums use the general class whatever the divisor is, even one
      // or a power of two.
      if (flag) return clampTo(exactConvert(S, k.divisor, sc.shift, m, k.offset, 2), 0, 255);
      // Without the flag the record's mode plays no part: a shift goes to nearest even, and other
      // divisors round the float product in the thread's direction.
      const long long q = sc.shift > 0 ? halfEven(S, sc.shift) : std::lrint(i2f(S) * sc.factor);
      return clampTo(q + k.offset, 0, 255);
    }
  }
  // Two-dimensional paths run under the record's mode.
  const int saved = std::fegetround();
  // Mode 2 sets nothing and runs in the direction it finds.
  if (m == 0) std::fesetround(FE_TOWARDZERO);
  if (m == 1) std::fesetround(FE_TONEAREST);
  int out;
  if constexpr (std::is_same_v<T, uint8_t>) {
    if (p == kAccurate2D) {
      out = clampTo(exactConvert(S, k.divisor, sc.shift, m, k.offset, sc.kind), 0, 255);
    } else if (C == 1 || feature) {
      volatile float dv = float(k.divisor);
      // This reciprocal is made after the switch, so toward zero 1 / 9 comes out slightly low and
      // a sum of 900 gives 99, not 100.
      const float r = 1.0f / dv;
      // Sum, reciprocal and offset are rounded once together. An odd offset can therefore change
      // which way a tie goes: 2.5 + 1 is 3.5 and gives 4.
      out = clampTo(std::lrint(std::fmaf(i2f(S), r, float(k.offset))), 0, 255);
    } else {
      // Without the feature, three and four channels use the reciprocal held in the record, round
      // the product and only then add the offset.
      volatile float prod = i2f(S) * sc.factor;
      out = clampTo(std::lrint(static_cast<float>(prod)) + k.offset, 0, 255);
    }
  } else {
    if (p == kFast2D) {
      // A power of two goes to nearest even in both fast modes. A divisor of 1 has shift 0 and
      // takes the branch below with a factor of exactly 1.
      if (sc.shift > 0) {
        out = clampTo(halfEven(S, sc.shift), -32768, 32767);
      } else {
        volatile float prod = i2f(S) * sc.factor;
        out = clampTo(std::lrint(static_cast<float>(prod)), -32768, 32767);
      }
    } else {
      // The accurate 16s path works in double: an exact scaling for powers of two, a true division
      // for the rest.
      const double v = double(float(k.divisor));
      const double q = sc.shift ? double(S) * std::ldexp(1.0, -sc.shift) : double(S) / v;
      // Only mode 2 needs its own formula; modes 0 and 1 rely on the direction set above.
      const long long r = m == 2 ? static_cast<long long>(std::trunc(q + (q < 0 ? -0.5 : 0.5))) : std::llrint(q);
      out = clampTo(r, -32768, 32767);
    }
  }
  // Put back before returning, so the next pixel and the caller start from the thread's own
  // direction.
  std::fesetround(saved);
  return out;
}

// Computes the expected image pixel by pixel: the path from the piece the pixel lies in, the exact
// 64-bit sum over bordered samples, then that path's conversion.
template <class T, int C>
std::vector<T> model(const Plane<T>& p, const Case& k, int border, const T* value, bool feature) {
  std::vector<T> out(static_cast<size_t>(p.w) * p.h * C);
  // For an even size the anchor lies left of the middle: four columns reach from x - 1 to x + 2.
  const int ax = (k.kw - 1) >> 1, ay = (k.kh - 1) >> 1;
  for (int y = 0; y < p.h; ++y)
    for (int x = 0; x < p.w; ++x) {
      // The path is chosen for each pixel because a region is filtered in pieces, and a narrow
      // border piece may fall below the width its kernel needs while the interior does not.
      const Path path = pathOf<T, C>(k, ovktest::pieceWidth(p.w, p.h, k.kw, k.kh, border, x, y));
      for (int c = 0; c < C; ++c) {
        long long S = 0;
        for (int r = 0; r < k.kh; ++r)
          for (int j = 0; j < k.kw; ++j)
            S += k.taps[r * k.kw + j] * (long long)ovktest::bordered(p, x - ax + j, y - ay + r, c, border, value);
        out[(static_cast<size_t>(y) * p.w + x) * C + c] = static_cast<T>(modelPixel<T, C>(S, k, path, feature));
      }
    }
  return out;
}

// Filters the plane through the public entry and returns the destination. Source, record and work
// buffer are made here, so a caller only compares the pixels.
template <class T, int C>
std::vector<T> run(Plane<T>& p, const Case& k, int border, const T* value) {
  const ImageSize roi{p.w, p.h};
  const int flagged = k.mode;
  IntRecord rec(k.taps, {k.kw, k.kh}, roi, std::is_same_v<T, uint8_t> ? Type8u : Type16s, C, k.divisor, flagged,
                k.offset);
  EXPECT_EQ(rec.status, StatusOk);
  // The work buffer has exactly the size GetSize reported, and its canaries show any use beyond
  // that.
  ovktest::GuardedBytes buf(rec.bufSize);
  ovktest::Guarded<T> dst(static_cast<size_t>(p.w) * p.h * C);
  // The filler makes a pixel the filter leaves out differ from the model in nearly all cases.
  dst.fill(T(7));
  const StatusCode st = callFilter<T, C>(p.roi(), p.step(), dst.data(), p.w * C * int(sizeof(T)), roi, border, value,
                                         rec.spec, buf.data());
  EXPECT_EQ(st, StatusOk);
  EXPECT_TRUE(dst.canariesIntact() && buf.canariesIntact());
  return dst.vec();
}

// Draws up to hi + 0.999 and rounds down, so hi itself can occur. A plain cast would round
// negative values up and favour zero.
std::vector<int16_t> randomTaps(int n, int lo, int hi, uint64_t seed) {
  std::vector<int16_t> t(n);
  auto v = ovktest::uniform<double>(n, lo, hi + 0.999, seed);
  for (int i = 0; i < n; ++i) t[i] = static_cast<int16_t>(std::floor(v[i]));
  return t;
}

// Tries each kernel shape with all 30 pairs of divisor and mode. Borders and sizes take turns
// instead of being multiplied in, which keeps the number of cases down.
template <class T, int C>
void sweep(bool feature) {
  struct Shape {
    int kw, kh;
  };
  const Shape shapes[] = {{1, 1}, {3, 1}, {5, 1}, {1, 3}, {1, 5}, {1, 2}, {2, 2}, {3, 3}, {5, 5}, {4, 3}, {3, 2},
                          {9, 2}, {17, 3}, {7, 7}};
  const int divisors[] = {1, 4, 9, 2, -3, 41};
  const int modes[] = {RoundTowardZero, RoundNearestEven, RoundNearestAway, RoundNearestEven | RoundModeFlag,
                       RoundTowardZero | RoundModeFlag};
  const int borders[] = {BorderReplicate, BorderMirror, BorderConstant, BorderReplicate | BorderInMemLeft,
                         BorderMirror | BorderInMemTop | BorderInMemRight, BorderInMemAll};
  const int sizes[][2] = {{1, 1}, {3, 2}, {7, 5}, {17, 6}, {20, 9}, {40, 4}};
  const bool is8u = std::is_same_v<T, uint8_t>;
  const T value[4] = {T(is8u ? 200 : -1200), T(17), T(is8u ? 99 : 3000), T(5)};
  uint64_t seed = 1;
  int count = 0;
  for (const Shape& s : shapes) {
    // One-channel 16s records with fewer than three columns or two rows keep float taps, so this
    // model does not describe them; the FloatRecords test does.
    if (!is8u && (s.kw < 3 || s.kh < 2)) continue;  // float records
    for (int di = 0; di < 6; ++di)
      for (int mi = 0; mi < 5; ++mi) {
        // The sum of both indexes moves the border along with divisor and mode, so a mode meets
        // all six borders as the divisor changes.
        const int b = borders[(di + mi) % 6];
        const int* sz = sizes[(count++) % 6];
        // Only 8u gets an offset, since integer 16s records refuse one. It runs from 3 down to -7
        // over the divisors and is used in every second mode.
        Case k{s.kw, s.kh, divisors[di], modes[mi], is8u && mi % 2 ? 3 - 2 * di : 0,
               randomTaps(s.kw * s.kh, is8u ? -20 : -300, is8u ? 40 : 600, seed++)};
        if (!is8u) k.mode = modes[mi];
        // The 20-pixel frame gives the in-memory borders real samples to read; the widest kernel,
        // 17 columns, reaches 8 to each side.
        Plane<T> p(sz[0], sz[1], C, 20, seed++, is8u ? 0 : -3000, is8u ? 255 : 3000);
        const auto got = run<T, C>(p, k, b, value);
        const auto want = model<T, C>(p, k, b, value, feature);
        ASSERT_EQ(got, want) << s.kw << "x" << s.kh << " d " << k.divisor << " mode " << k.mode << " off "
                             << k.offset << " border " << b << " roi " << sz[0] << "x" << sz[1];
      }
  }
}

// One channel uses the fused formula with or without the feature, so the argument has no effect
// here.
TEST(FilterInt, Model8uC1) { sweep<uint8_t, 1>(true); }
TEST(FilterInt, Model8uC3) {
  // The first pass follows the processor the test runs on. The mask then hides the feature to the
  // end of the test, and the same sweep must match the other formula.
  sweep<uint8_t, 3>(ownGetFeature(OVK_FEATURE_VNNI) != 0);
  ovktest::ScopedMask off(OVK_FEATURE_VNNI);
  sweep<uint8_t, 3>(false);
}
TEST(FilterInt, Model8uC4) {
  sweep<uint8_t, 4>(ownGetFeature(OVK_FEATURE_VNNI) != 0);
  ovktest::ScopedMask off(OVK_FEATURE_VNNI);
  sweep<uint8_t, 4>(false);
}
TEST(FilterInt, Model16sC1) { sweep<int16_t, 1>(true); }

// Wider regions take the vector blocks of every path.
TEST(FilterInt, ModelWide) {
  const int value = 0;
  // Widths just below, at and above 64, and one of two blocks with a rest, let block loops and
  // their tails meet.
  for (int w : {63, 64, 65, 130}) {
    Plane<uint8_t> p(w, 5, 1, 8, w);
    // The cases reach the fast and accurate two-dimensional kernels as well as the row and the
    // column ones; a plain toward-zero column still rounds to nearest in the model.
    for (Case k : {Case{3, 3, 9, RoundNearestEven, 2, randomTaps(9, -30, 60, 3)},
                   Case{5, 1, 7, RoundNearestEven, 0, randomTaps(5, -30, 60, 4)},
                   Case{1, 5, 16, RoundTowardZero, 1, randomTaps(5, -30, 60, 5)},
                   Case{7, 7, 100, RoundNearestEven | RoundModeFlag, 0, randomTaps(49, -30, 60, 6)},
                   // Byte taps adding up to 128 at most.
                   Case{3, 3, 9, RoundNearestEven, 1, randomTaps(9, -8, 14, 10)},
                   Case{5, 5, 13, RoundTowardZero, 0, randomTaps(25, -5, 5, 11)},
                   Case{7, 7, 20, RoundNearestEven, 0, randomTaps(49, -2, 2, 12)},
                   Case{2, 2, 128, RoundNearestEven, 0, {127, 1, 0, 0}},
                   Case{3, 2, 64, RoundNearestEven, 0, {0, 0, -128, 0, 0, 0}}}) {
      const uint8_t v = uint8_t(value);
      EXPECT_EQ((run<uint8_t, 1>(p, k, BorderReplicate, &v)), (model<uint8_t, 1>(p, k, BorderReplicate, &v, true)));
    }
    Plane<int16_t> q(w, 4, 1, 8, w + 1, -30000, 30000);
    // Absolute taps add up to at most 27000, 30000 and 24000, below the 65534 limit, so the
    // kernels are used and not the direct loop.
    for (Case k : {Case{3, 3, 1, RoundNearestEven, 0, randomTaps(9, -3000, 3000, 7)},
                   Case{5, 3, 25, RoundTowardZero, 0, randomTaps(15, -2000, 2000, 8)},
                   Case{4, 2, 8, RoundNearestEven | RoundModeFlag, 0, randomTaps(8, -3000, 3000, 9)}}) {
      const int16_t v = 0;
      EXPECT_EQ((run<int16_t, 1>(q, k, BorderMirror, &v)), (model<int16_t, 1>(q, k, BorderMirror, &v, true)));
    }
  }
}

// Small byte taps over three and four channels, with and without the
// byte-product feature.
template <int C>
void smallTapsWide() {
  for (bool feature : {true, false}) {
    ovktest::ScopedMask mask(feature ? 0 : OVK_FEATURE_VNNI);
    // On a processor without the feature both passes expect the plain formula.
    const bool on = feature && ownGetFeature(OVK_FEATURE_VNNI) != 0;
    for (int w : {11, 17, 40}) {
      Plane<uint8_t> p(w, 5, C, 8, w + C);
      const uint8_t v[4] = {9, 80, 200, 1};
      for (Case k : {Case{3, 3, 9, RoundNearestEven, 2, randomTaps(9, -8, 14, 20)},
                     Case{5, 5, 11, RoundTowardZero, 0, randomTaps(25, -5, 5, 21)},
                     Case{4, 3, 1, RoundNearestEven, 0, {127, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
                     Case{3, 3, 64, RoundNearestEven | RoundModeFlag, 0, randomTaps(9, -10, 10, 22)}})
        for (int b : {int(BorderReplicate), BorderConstant | BorderInMemTop})
          EXPECT_EQ((run<uint8_t, C>(p, k, b, v)), (model<uint8_t, C>(p, k, b, v, on))) << w;
    }
  }
}
TEST(FilterInt, SmallTapsWide) {
  smallTapsWide<3>();
  smallTapsWide<4>();
}

// ---- chosen values ----

template <class T, int C>
std::vector<T> flat(int w, int h, T v, const Case& k, int border = BorderReplicate) {
  // Builds a constant image, with the same constant as border value, so each sum is v times the
  // total of the taps and any pixel can be checked.
  Plane<T> p(w, h, C, 0, 1);
  std::fill(p.data.begin(), p.data.end(), v);
  const T val[4] = {v, v, v, v};
  return run<T, C>(p, k, border, val);
}

TEST(FilterInt, ChosenValues) {
  const std::vector<int16_t> ones9(9, 1), ones25(25, 1);
  // 3x3 ones / 9, mode 1 over v gives v; offset 5 adds 5, clamped.
  EXPECT_EQ((flat<uint8_t, 1>(20, 20, 100, {3, 3, 9, RoundNearestEven, 0, ones9})[0]), 100);
  // 900 / 9 + 5 = 105; the next case reaches 258 and clamps.
  EXPECT_EQ((flat<uint8_t, 1>(20, 20, 100, {3, 3, 9, RoundNearestEven, 5, ones9})[0]), 105);
  EXPECT_EQ((flat<uint8_t, 1>(20, 20, 253, {3, 3, 9, RoundNearestEven, 5, ones9})[0]), 255);
  // The reciprocal of 9 rounded toward zero: 900 of it falls below 100.
  EXPECT_EQ((flat<uint8_t, 1>(20, 20, 100, {3, 3, 9, RoundTowardZero, 0, ones9})[0]), 99);
  // Three and four channels without the byte-product feature: the record's
  // reciprocal (rounded to nearest) gives 100.
  {
    // Index 30 with three channels and index 40 with four are both the first channel of pixel 10
    // in the first row.
    ovktest::ScopedMask off(OVK_FEATURE_VNNI);
    EXPECT_EQ((flat<uint8_t, 3>(20, 20, 100, {3, 3, 9, RoundTowardZero, 0, ones9})[30]), 100);
    EXPECT_EQ((flat<uint8_t, 4>(20, 20, 100, {3, 3, 9, RoundTowardZero, 0, ones9})[40]), 100);
  }
  // 16s 5x5 ones / 25 on 100: nearest 100, toward zero 99.
  EXPECT_EQ((flat<int16_t, 1>(20, 20, 100, {5, 5, 25, RoundNearestEven, 0, ones25})[210]), 100);
  EXPECT_EQ((flat<int16_t, 1>(20, 20, 100, {5, 5, 25, RoundTowardZero, 0, ones25})[210]), 99);
  // 16s divisor 4: sums 6, 10, -6 give 2, 2, -2 in every mode of the fast path.
  for (int mode : {RoundTowardZero, RoundNearestEven}) {
    // A single centre tap of one makes the sum equal to the pixel value, so the chosen ties reach
    // the converter unchanged. Index 25 is row 1, column 5.
    const std::vector<int16_t> t = {0, 0, 0, 0, 1, 0, 0, 0, 0};
    EXPECT_EQ((flat<int16_t, 1>(20, 4, 6, {3, 3, 4, mode, 0, t})[25]), 2);
    EXPECT_EQ((flat<int16_t, 1>(20, 4, 10, {3, 3, 4, mode, 0, t})[25]), 2);
    EXPECT_EQ((flat<int16_t, 1>(20, 4, -6, {3, 3, 4, mode, 0, t})[25]), -2);
  }
  // Row kernel, divisor 4, mode 0: 6 and 10 give 2 and 2 (ties to even by
  // the shift); with the flag 1 and 2.
  const std::vector<int16_t> row = {0, 1, 0};
  EXPECT_EQ((flat<uint8_t, 1>(20, 3, 6, {3, 1, 4, RoundTowardZero, 0, row})[5]), 2);
  EXPECT_EQ((flat<uint8_t, 1>(20, 3, 10, {3, 1, 4, RoundTowardZero, 0, row})[5]), 2);
  // With the flag the record's toward-zero mode takes effect: 1.5 gives 1 and 2.5 gives 2.
  EXPECT_EQ((flat<uint8_t, 1>(20, 3, 6, {3, 1, 4, RoundTowardZero | RoundModeFlag, 0, row})[5]), 1);
  EXPECT_EQ((flat<uint8_t, 1>(20, 3, 10, {3, 1, 4, RoundTowardZero | RoundModeFlag, 0, row})[5]), 2);
  // Sum 5, divisor 2, offset 1: 3 on the row path (rounded, then the
  // offset), 4 on the fused 2-D path; offset -1 ... sum -1: 1 and 0.
  const std::vector<int16_t> mid = {0, 0, 0, 0, 1, 0, 0, 0, 0};
  // 2.5 goes to 2 and the offset makes 3. In the next case 2.5 + 1 = 3.5 is rounded as a whole to
  // 4.
  EXPECT_EQ((flat<uint8_t, 1>(20, 3, 5, {3, 1, 2, RoundNearestEven, 1, row})[5]), 3);
  EXPECT_EQ((flat<uint8_t, 1>(20, 4, 5, {3, 3, 2, RoundNearestEven, 1, mid})[25]), 4);
  const std::vector<int16_t> negRow = {0, -1, 0}, negMid = {0, 0, 0, 0, -1, 0, 0, 0, 0};
  // The sum is -1: -0.5 rounds to 0 and the offset gives 1, while the fused path rounds 0.5 to 0.
  EXPECT_EQ((flat<uint8_t, 1>(20, 3, 1, {3, 1, 2, RoundNearestEven, 1, negRow})[5]), 1);
  EXPECT_EQ((flat<uint8_t, 1>(20, 4, 1, {3, 3, 2, RoundNearestEven, 1, negMid})[25]), 0);
}

// A tap of 32767 or -32768 sends two-dimensional kernels to the direct
// loop, which rounds by the record's mode; 32766 keeps the kernels.
TEST(FilterInt, UnpairableTaps) {
  for (int16_t big : {int16_t(32767), int16_t(-32768), int16_t(32766)}) {
    std::vector<int16_t> t(9, 0);
    t[4] = big;
    t[0] = 3;
    for (int mode : {RoundTowardZero, RoundNearestEven}) {
      // The divisor is three times the largest tap, so the big tap alone maps 255 to 85 and
      // results stay inside the byte range instead of all clamping at 255.
      Case k{3, 3, 3 * 32767, mode, 0, t};
      Plane<uint8_t> p(24, 6, 1, 4, 5);
      const uint8_t v = 0;
      EXPECT_EQ((run<uint8_t, 1>(p, k, BorderReplicate, &v)), (model<uint8_t, 1>(p, k, BorderReplicate, &v, true)));
    }
  }
}

// 16s kernels whose absolute taps add up to more than 65534 take the direct
// loop.
TEST(FilterInt, TapBound16s) {
  for (int total : {65534, 65535}) {
    std::vector<int16_t> t = {-7000, 9000, 8000, -6000, 0, 5000, -9000, 8000, 0};
    int sum = 0;
    for (int16_t x : t) sum += std::abs(int(x));
    // The other taps add up to 52000 in absolute value, so the centre becomes 13534 or 13535 and
    // the total lands exactly on or just past the limit.
    t[4] = int16_t(total - sum);
    for (int mode : {RoundTowardZero, RoundNearestEven}) {
      Case k{3, 3, 7, mode, 0, t};
      Plane<int16_t> p(30, 5, 1, 4, 8, -200, 300);
      const int16_t v = 0;
      EXPECT_EQ((run<int16_t, 1>(p, k, BorderReplicate, &v)), (model<int16_t, 1>(p, k, BorderReplicate, &v, true)));
    }
  }
}

// Absolute 8u taps beyond 2^31 / 255 make 32-bit sums wrap; such kernels are
// summed in 64 bits (a 17x17 kernel of 30000 over 255 sums to 2.2e9).
TEST(FilterInt, WideSums8u) {
  // The taps total 8670000, above the 8421504 that 32-bit sums allow.
  const std::vector<int16_t> t(289, 30000);
  for (int mode : {RoundTowardZero, RoundNearestEven, RoundNearestAway}) {
    // The divisor equals the tap total, so the true quotient is 255 in every mode; a wrapped sum
    // would be negative and clamp to 0.
    const auto out = flat<uint8_t, 1>(30, 20, 255, {17, 17, 30000 * 289, mode, 0, t});
    for (uint8_t v : out) ASSERT_EQ(v, 255);
    // The same taps in one row: the tap bound must win over the row path, which has no other
    // limit.
    const auto row = flat<uint8_t, 1>(300, 2, 255, {289, 1, 30000 * 289, mode, 0, t});
    for (uint8_t v : row) ASSERT_EQ(v, 255);
  }
}

// Within one of OpenCV's filter2D with the float kernel taps / divisor.
template <class T, int C>
void againstOpenCv() {
  const bool is8u = std::is_same_v<T, uint8_t>;
  for (int kw : {3, 5, 7})
    for (int kh : {2, 3, 5}) {
      Plane<T> p(37, 23, C, 0, kw * 10 + kh, is8u ? 0 : -20000, is8u ? 255 : 20000);
      Case k{kw, kh, 0, RoundNearestEven, 0, randomTaps(kw * kh, -5, 12, kw + kh)};
      int sum = 0;
      for (int16_t t : k.taps) sum += t;
      // Dividing by the tap total keeps the image level, and a total of zero is replaced by 1
      // because Init rejects a zero divisor.
      k.divisor = sum != 0 ? sum : 1;
      const T v[4] = {};
      const auto got = run<T, C>(p, k, BorderReplicate, v);
      cv::Mat kernel(kh, kw, CV_32F);
      for (int i = 0; i < kw * kh; ++i) kernel.at<float>(i / kw, i % kw) = float(k.taps[i]) / k.divisor;
      cv::Mat out;
      // The anchor is passed in because OpenCV's default for two rows would be row 1, while this
      // filter uses row 0.
      cv::filter2D(p.isolated(), out, -1, kernel, cv::Point((kw - 1) / 2, (kh - 1) / 2), 0, cv::BORDER_REPLICATE);
      const T* ref = out.ptr<T>();
      // Up to one step of difference is allowed since the two sides scale and round in different
      // ways.
      for (size_t i = 0; i < got.size(); ++i) ASSERT_LE(std::abs(int(got[i]) - int(ref[i])), 1) << kw << "x" << kh;
    }
}
TEST(FilterInt, OpenCv8u) {
  againstOpenCv<uint8_t, 1>();
  againstOpenCv<uint8_t, 3>();
  againstOpenCv<uint8_t, 4>();
}
TEST(FilterInt, OpenCv16s) { againstOpenCv<int16_t, 1>(); }

// The caller's rounding control survives every path.
TEST(FilterInt, RoundingControlKept) {
  ovktest::FpEnvGuard guard;
  for (uint32_t rc : {0x0000u, 0x2000u, 0x4000u, 0x6000u}) {
    // The low six bits are the sticky exception flags, which ordinary arithmetic may set. They are
    // left out here and in the comparison, so only the control bits have to match.
    const uint32_t before = (ovktest::getMxcsr() & ~0x6000u & ~0x3Fu) | rc;
    ovktest::setMxcsr(before);
    for (int mode : {int(RoundTowardZero), int(RoundNearestEven), int(RoundNearestAway), RoundNearestEven | RoundModeFlag}) {
      // The results are not looked at; the calls are there to take the record and the filter
      // through each mode under a foreign rounding direction.
      flat<uint8_t, 1>(20, 5, 9, {3, 3, 7, mode, 0, std::vector<int16_t>(9, 2)});
      flat<int16_t, 1>(20, 5, 9, {3, 3, 7, mode, 0, std::vector<int16_t>(9, 2)});
      EXPECT_EQ(ovktest::getMxcsr() & ~0x3Fu, before & ~0x3Fu);
    }
  }
}

// The record: Init errors in order, and which records keep integer taps.
TEST(FilterInt, InitErrors) {
  const std::vector<int16_t> t(9, 1);
  std::vector<uint8_t> mem(4096, 0xAB);
  auto* spec = reinterpret_cast<FilterBorderSpec*>(mem.data());
  // A copy of the pattern, compared after the failing calls, shows that none of them wrote to the
  // record.
  const std::vector<uint8_t> before = mem;
  EXPECT_EQ(ovkiFilterBorderInit_16s(nullptr, {3, 3}, 9, Type8u, 1, RoundNearestEven, spec), StatusNullPointer);
  EXPECT_EQ(ovkiFilterBorderInit_16s(t.data(), {3, 3}, 9, Type8u, 1, RoundNearestEven, nullptr), StatusNullPointer);
  // Several arguments are wrong at once, and each later call repairs the one reported before. The
  // status thus proves the order: size, data type, channels, rounding mode, divisor.
  EXPECT_EQ(ovkiFilterBorderInit_16s(t.data(), {0, 3}, 0, Type32f, 9, RoundNearestEven, spec), StatusBadSize);
  EXPECT_EQ(ovkiFilterBorderInit_16s(t.data(), {3, 3}, 0, Type32f, 9, RoundNearestEven, spec), StatusBadDataType);
  EXPECT_EQ(ovkiFilterBorderInit_16s(t.data(), {3, 3}, 0, Type8u, 5, RoundNearestEven, spec), StatusBadChannelLayout);
  EXPECT_EQ(ovkiFilterBorderInit_16s(t.data(), {3, 3}, 0, Type8u, 1, static_cast<RoundMode>(3), spec),
            StatusBadRoundMode);
  EXPECT_EQ(ovkiFilterBorderInit_16s(t.data(), {3, 3}, 0, Type8u, 1, RoundNearestEven, spec), StatusZeroDivisor);
  EXPECT_EQ(mem, before);
  // The flag stays in integer records; float records ignore it.
  EXPECT_EQ(ovkiFilterBorderInit_16s(t.data(), {3, 3}, 9, Type8u, 1, static_cast<RoundMode>(0x12), spec), StatusOk);
  // Three channels of 16s give a float record, so the flag draws a warning status. One channel
  // with the same taps keeps integers and returns plain success.
  EXPECT_EQ(ovkiFilterBorderInit_16s(t.data(), {3, 3}, 9, Type16s, 3, static_cast<RoundMode>(0x11), spec),
            StatusRoundFlagIgnored);
  EXPECT_EQ(ovkiFilterBorderInit_16s(t.data(), {3, 3}, 9, Type16s, 2, static_cast<RoundMode>(0x11), spec),
            StatusRoundFlagIgnored);
  EXPECT_EQ(ovkiFilterBorderInit_16s(t.data(), {3, 3}, 9, Type16s, 1, static_cast<RoundMode>(0x11), spec), StatusOk);
  // Works on the one-channel 16s record left by the Init just above, so the two calls must stay
  // together.
  EXPECT_EQ(ovkiFilterBorderSetMode(HintNone, 3, spec), StatusUnsupportedMode);
  EXPECT_EQ(ovkiFilterBorderInit_16s(t.data(), {3, 3}, 9, Type16u, 1, static_cast<RoundMode>(0x11), spec),
            StatusRoundFlagIgnored);
  // An integer 16s record refuses offsets (above); an 8u one takes them.
  EXPECT_EQ(ovkiFilterBorderInit_16s(t.data(), {3, 3}, 9, Type8u, 1, RoundNearestEven, spec), StatusOk);
  EXPECT_EQ(ovkiFilterBorderSetMode(HintAccurate, 3, spec), StatusOk);
}

// Float records from integer taps filter as the float Init of tap / divisor.
TEST(FilterInt, FloatRecords) {
  struct K {
    int kw, kh, c;
    DataTypeCode type;
  };
  // Each entry has one reason for a float record: two columns, a single row, three or four
  // channels, or unsigned 16-bit data.
  for (K kk : {K{2, 5, 1, Type16s}, K{5, 1, 1, Type16s}, K{3, 3, 3, Type16s}, K{3, 3, 4, Type16s}, K{3, 3, 1, Type16u}}) {
    const int n = kk.kw * kk.kh;
    const auto t = randomTaps(n, -40, 90, n);
    const int d = 7;
    std::vector<float> f(n);
    // Multiplies by the double reciprocal and narrows once. The outputs are compared exactly, so
    // another order of operations, such as dividing floats, could change a last bit.
    for (int i = 0; i < n; ++i) f[i] = static_cast<float>(t[i] * (1.0 / d));
    const ImageSize roi{19, 11}, k{kk.kw, kk.kh};
    int s1 = 0, b1 = 0, s2 = 0, b2 = 0;
    ASSERT_EQ(ovkiFilterBorderGetSize(k, roi, kk.type, Type16s, kk.c, &s1, &b1), StatusOk);
    ASSERT_EQ(ovkiFilterBorderGetSize(k, roi, kk.type, Type32f, kk.c, &s2, &b2), StatusOk);
    // Both records must ask for the same work space, as they filter alike.
    EXPECT_EQ(b1, b2);
    std::vector<uint8_t> m1(s1 + 64), m2(s2 + 64), w1(b1), w2(b2);
    auto* sp1 = reinterpret_cast<FilterBorderSpec*>(m1.data());
    auto* sp2 = reinterpret_cast<FilterBorderSpec*>(m2.data());
    ASSERT_EQ(ovkiFilterBorderInit_16s(t.data(), k, d, kk.type, kk.c, RoundNearestEven, sp1), StatusOk);
    ASSERT_EQ(ovkiFilterBorderInit_32f(f.data(), k, kk.type, kk.c, RoundNearestEven, sp2), StatusOk);
    // For unsigned data the range starts at 0, because the signed plane is reinterpreted and a
    // negative sample would turn into a large one.
    Plane<int16_t> p(roi.width, roi.height, kk.c, 0, 3, kk.type == Type16u ? 0 : -9000, 9000);
    std::vector<int16_t> o1(size_t(roi.width) * roi.height * kk.c), o2(o1.size());
    const int16_t v[4] = {};
    const int ds = roi.width * kk.c * 2;
    auto call = [&](const FilterBorderSpec* sp, int16_t* o, uint8_t* w) {
      if (kk.type == Type16u)
        return ovkiFilterBorder_16u_C1R(reinterpret_cast<uint16_t*>(p.roi()), p.step(), reinterpret_cast<uint16_t*>(o),
                                        ds, roi, BorderMirror, reinterpret_cast<const uint16_t*>(v), sp, w);
      if (kk.c == 1) return ovkiFilterBorder_16s_C1R(p.roi(), p.step(), o, ds, roi, BorderMirror, v, sp, w);
      if (kk.c == 3) return ovkiFilterBorder_16s_C3R(p.roi(), p.step(), o, ds, roi, BorderMirror, v, sp, w);
      return ovkiFilterBorder_16s_C4R(p.roi(), p.step(), o, ds, roi, BorderMirror, v, sp, w);
    };
    EXPECT_EQ(call(sp1, o1.data(), w1.data()), StatusOk);
    EXPECT_EQ(call(sp2, o2.data(), w2.data()), StatusOk);
    EXPECT_EQ(o1, o2) << kk.kw << "x" << kk.kh << " c " << kk.c;
  }
}

// Other integer entries given an integer record run the integer direct loop
// (64-bit sums, the record's rounding), never the float taps.
TEST(FilterInt, OtherEntries) {
  // The taps add up to 16, the divisor used below, so a constant image must come back unchanged.
  const std::vector<int16_t> t = {1, 2, 1, 2, 4, 2, 1, 2, 1};
  const ImageSize roi{9, 6};
  // The record is made for three-channel 8u and then handed to the 16-bit entries, the
  // four-channel ones included.
  IntRecord rec(t, {3, 3}, roi, Type8u, 3, 16, RoundNearestEven);
  // The reported size was computed for 8u pixels, so extra room is added for the wider ones.
  std::vector<uint8_t> work(rec.bufSize + 4096);
  for (int c : {3, 4}) {
    std::vector<int16_t> src(size_t(roi.width) * roi.height * c, 800), dst(src.size(), 0);
    const int16_t v[4] = {};
    const int step = roi.width * c * 2;
    const StatusCode st = c == 3 ? ovkiFilterBorder_16s_C3R(src.data(), step, dst.data(), step, roi, BorderReplicate, v,
                                                            rec.spec, work.data())
                                 : ovkiFilterBorder_16s_C4R(src.data(), step, dst.data(), step, roi, BorderReplicate, v,
                                                            rec.spec, work.data());
    EXPECT_EQ(st, StatusOk);
    for (int16_t x : dst) ASSERT_EQ(x, 800);
    // 60000 does not fit a signed 16-bit value, so treating the samples as signed would change the
    // result.
    std::vector<uint16_t> s16(src.size(), 60000), d16(src.size(), 0);
    const uint16_t uv[4] = {};
    EXPECT_EQ(c == 3 ? ovkiFilterBorder_16u_C3R(s16.data(), step, d16.data(), step, roi, BorderReplicate, uv, rec.spec,
                                                work.data())
                     : ovkiFilterBorder_16u_C4R(s16.data(), step, d16.data(), step, roi, BorderReplicate, uv, rec.spec,
                                                work.data()),
              StatusOk);
    for (uint16_t x : d16) ASSERT_EQ(x, 60000);
  }
}

// Errors of the entries with an integer record write nothing.
TEST(FilterInt, EntryErrors) {
  const std::vector<int16_t> t(9, 1);
  const ImageSize roi{8, 8};
  IntRecord rec(t, {3, 3}, roi, Type8u, 1, 9, RoundNearestEven);
  // The pattern in the destination is checked once at the end, after all the rejected calls.
  std::vector<uint8_t> src(64, 9), dst(64, 0xCD), work(rec.bufSize);
  const uint8_t v = 0;
  EXPECT_EQ(ovkiFilterBorder_8u_C1R(nullptr, 8, dst.data(), 8, roi, BorderReplicate, &v, rec.spec, work.data()),
            StatusNullPointer);
  // The border value is tested as null together with the constant border, the type that needs it.
  EXPECT_EQ(ovkiFilterBorder_8u_C1R(src.data(), 8, dst.data(), 8, roi, BorderConstant, nullptr, rec.spec, work.data()),
            StatusNullPointer);
  EXPECT_EQ(ovkiFilterBorder_8u_C1R(src.data(), 8, dst.data(), 8, {0, 8}, BorderReplicate, &v, rec.spec, work.data()),
            StatusBadSize);
  // A row takes eight bytes, so a destination step of seven would make rows overlap.
  EXPECT_EQ(ovkiFilterBorder_8u_C1R(src.data(), 8, dst.data(), 7, roi, BorderReplicate, &v, rec.spec, work.data()),
            StatusBadStep);
  EXPECT_EQ(ovkiFilterBorder_8u_C1R(src.data(), 8, dst.data(), 8, roi, static_cast<BorderType>(2), &v, rec.spec,
                                    work.data()),
            StatusBadBorderType);
  for (uint8_t x : dst) ASSERT_EQ(x, 0xCD);
}

// Odd addresses and odd steps for 16-bit pixels, every path.
TEST(FilterInt, OddAddresses) {
  // Source rows are 86 bytes long at a step of 87 and output rows 74 at a step of 77, so odd and
  // even addresses alternate from row to row.
  const int W = 37, H = 9, srcStep = 2 * (W + 6) + 1, dstStep = 2 * W + 3;
  Plane<int16_t> p(W, H, 1, 3, 11, -9000, 9000);
  std::vector<uint8_t> sbytes(size_t(srcStep) * (H + 6) + 8), dbytes(size_t(dstStep) * H + 8, 0);
  uint8_t* s0 = sbytes.data() + 1;
  // Copies the plane with its three-pixel frame, because the in-memory top border reads the rows
  // above the region.
  for (int y = 0; y < H + 6; ++y) std::memcpy(s0 + size_t(y) * srcStep, &p.data[size_t(y) * p.stride], 2 * (W + 6));
  // The region starts three rows down and three pixels, six bytes, in. Its first row lies at byte
  // 268 of the buffer and the second at 355, an odd one.
  const auto* src = reinterpret_cast<const int16_t*>(s0 + size_t(3) * srcStep + 6);
  auto* dst = reinterpret_cast<int16_t*>(dbytes.data() + 1);
  for (int mode : {int(RoundNearestEven), RoundTowardZero | RoundModeFlag}) {
    Case k{5, 3, 13, mode, 0, randomTaps(15, -200, 400, 2)};
    IntRecord rec(k.taps, {5, 3}, {W, H}, Type16s, 1, k.divisor, mode);
    // One extra byte lets the work buffer start at an odd offset as well.
    std::vector<uint8_t> work(rec.bufSize + 1);
    const int16_t v = 0;
    ASSERT_EQ(ovkiFilterBorder_16s_C1R(src, srcStep, dst, dstStep, {W, H}, BorderMirror | BorderInMemTop, &v, rec.spec,
                                       work.data() + 1),
              StatusOk);
    // The model reads the original aligned plane, so a difference can only come from how the
    // filter handles the addresses.
    const auto want = model<int16_t, 1>(p, k, BorderMirror | BorderInMemTop, &v, true);
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        int16_t g;
        // Copied byte by byte, since a 16-bit value at an odd address should not be read through a
        // pointer.
        std::memcpy(&g, dbytes.data() + 1 + size_t(y) * dstStep + 2 * x, 2);
        ASSERT_EQ(g, want[size_t(y) * W + x]) << x << "," << y;
      }
  }
}

}  // namespace
