// Absolute value, square and square root of images: every type and layout,
// out of place and in place, against plain models of the rules; scale
// factors at their edges; AC4 alpha kept across the scratch pieces; padded
// and odd steps; the warning after the whole region; the argument checks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <vector>

#include "common/ulp.h"
#include "ovki.h"

namespace {

// Callable shape shared by the out-of-place forms: source, source step, destination, destination
// step, region. A scale factor is bound beforehand, so scaled and unscaled exports go through the
// same checks.
template <class T>
using Fn = std::function<StatusCode(const T*, int, T*, int, ImageSize)>;
// In-place counterpart of Fn, with one pointer and one step that serve as both source and
// destination.
template <class T>
using FnI = std::function<StatusCode(T*, int, ImageSize)>;

// Rounds q 2^-sf to nearest, ties to even, and saturates to hi.
int64_t scaleEven(uint64_t q, int sf, int64_t hi) {
  // Zero stays zero at any scale; leaving early also keeps it out of the next line, where a factor
  // such as -1000 would turn it into hi.
  if (q == 0) return 0;
  // A negative factor multiplies. The test against 40 comes first so that a factor such as -1000
  // is not used as a shift count; for the other factors in these tests the shifted square stays
  // below 2^48.
  if (sf <= 0) return -sf >= 40 || (q << -sf) > uint64_t(hi) ? hi : int64_t(q << -sf);
  // Squares here are below 2^32, so dividing by 2^63 or more rounds to 0. The early return also
  // keeps a factor of 1000 from becoming an invalid shift.
  if (sf >= 63) return 0;
  const uint64_t f = q >> sf, rem = q & ((uint64_t(1) << sf) - 1), half = uint64_t(1) << (sf - 1);
  // Ties go to the even quotient: q 3 at sf 1 gives f 1, rem 1 = half, f odd, so 2; q 5 gives f 2,
  // also a tie, and stays 2.
  const uint64_t r = rem > half || (rem == half && (f & 1)) ? f + 1 : f;
  return r > uint64_t(hi) ? hi : int64_t(r);
}

// Expected square. The product is formed in 64 bits because 65535 * 65535 does not fit an int; the
// result saturates at the type's maximum, and float is squared with no scaling.
template <class T>
T sqrModel(T v, int sf) {
  if constexpr (std::is_floating_point_v<T>) return v * v;
  else return T(scaleEven(uint64_t(int64_t(v) * int64_t(v)), sf, std::numeric_limits<T>::max()));
}

// Expected absolute value; the int argument is ignored and is there to match the model signature
// of checkLayout.
template <class T>
T absModel(T v, int) {
  // Both comparisons are false for -0.0 and for NaN, so those inputs come back unchanged, sign bit
  // included. That is the rule the float edge list checks.
  if constexpr (std::is_floating_point_v<T>) return -v > v ? -v : v;
  else return v == -32768 ? T(32767) : T(v < 0 ? -v : v);
}

// Expected square root: the root is taken first and scaled by 2^-sf afterwards, with one rounding
// at the end.
template <class T>
T sqrtModel(T v, int sf) {
  if constexpr (std::is_floating_point_v<T>) return std::sqrt(v);
  else {
    // Integer negatives give 0, whereas a negative float gives NaN through std::sqrt.
    if (v < 0) return 0;
    const long double r = std::ldexp(std::sqrt((long double)v), -sf);
    // nearbyint follows the current rounding mode, ties to even by default: 9 at sf 1 is 1.5 and
    // gives 2, 25 is 2.5 and gives 2 as well.
    const long double n = std::nearbyint(r);
    const long double hi = std::numeric_limits<T>::max();
    return T(n > hi ? hi : n);
  }
}

// Equality used by the layout check. Floats are compared bit for bit, so -0.0 and 0.0 differ,
// unless ulp1 allows a distance of one unit in the last place.
template <class T>
bool close(T got, T want, bool ulp1) {
  if constexpr (std::is_floating_point_v<T>) {
    // A wanted NaN accepts any NaN, whatever its sign or payload; a test that cares about those
    // bits has to compare them itself.
    if (want != want) return got != got;
    return ulp1 ? ovktest::ulpDistance(got, want) <= 1 : std::memcmp(&got, &want, sizeof(T)) == 0;
  } else {
    return got == want;
  }
}

// Repeatable input from a fixed seed: integers over the full range of T, floats from -300 to 300,
// so signed types bring negative values into every sweep.
template <class T>
std::vector<T> values(size_t n, uint32_t seed) {
  std::mt19937 g(seed);
  std::vector<T> v(n);
  for (auto& x : v) {
    // The integer draw goes through int because the standard distribution does not accept 8-bit
    // types.
    if constexpr (std::is_floating_point_v<T>) x = std::uniform_real_distribution<float>(-300, 300)(g);
    else x = T(std::uniform_int_distribution<int>(std::numeric_limits<T>::min(), std::numeric_limits<T>::max())(g));
  }
  return v;
}

// One layout: chans 1, 3, 4, or 5 for AC4 (4 elements, the fourth kept).
template <class T>
void checkLayout(const char* what, int chans, Fn<T> f, FnI<T> fi, T (*model)(T, int), int sf, int w, int h,
                 bool ulp1, int pad, const std::vector<T>* fixed = nullptr, bool elemSteps = true) {
  SCOPED_TRACE(testing::Message() << what << " ch " << chans << " w " << w << " h " << h << " sf " << sf << " pad "
                                  << pad);
  // AC4 is coded as 5 to tell it from plain C4, but it still occupies four elements per pixel.
  const int epp = chans == 5 ? 4 : chans, es = sizeof(T);
  const int step = w * epp * es + pad;
  const size_t bytes = size_t(step) * h + 16;
  // One- and three-channel rows advance by the step cut to whole elements.
  const size_t adv = chans <= 3 && elemSteps ? size_t(step) / es * es : size_t(step);
  // A fixed list is cut or filled up with ones to the region's element count, so an edge list may
  // be shorter than the image.
  std::vector<T> vals = fixed ? *fixed : values<T>(size_t(w) * h * epp, 68 + w + h);
  vals.resize(size_t(w) * h * epp, T(1));
  // Source and destination get different fill bytes, so a stray copy of source padding into the
  // destination shows up.
  std::vector<uint8_t> src(bytes, 0xA5), dst(bytes, 0x5A), ip;
  // Elements move through memcpy because, with odd steps, they may sit at addresses not aligned
  // for T. Rows are placed adv bytes apart: a float row of one element with pad 3 has step 7 but
  // adv 4.
  auto put = [&](std::vector<uint8_t>& b, int x, int y, int c, T v) { std::memcpy(&b[y * adv + (size_t(x) * epp + c) * es], &v, es); };
  auto get = [&](const std::vector<uint8_t>& b, int x, int y, int c) {
    T v;
    std::memcpy(&v, &b[y * adv + (size_t(x) * epp + c) * es], es);
    return v;
  };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < epp; ++c) put(src, x, y, c, vals[(size_t(y) * w + x) * epp + c]);
  ip = src;
  const std::vector<uint8_t> dst0 = dst;
  // Odd base addresses: the buffers start one byte in.
  std::vector<uint8_t> so(bytes + 1), doo(bytes + 1), io(bytes + 1);
  std::memcpy(so.data() + 1, src.data(), bytes);
  std::memcpy(doo.data() + 1, dst.data(), bytes);
  std::memcpy(io.data() + 1, ip.data(), bytes);
  const StatusCode s1 = f(reinterpret_cast<const T*>(so.data() + 1), step, reinterpret_cast<T*>(doo.data() + 1), step, {w, h});
  const StatusCode s2 = fi(reinterpret_cast<T*>(io.data() + 1), step, {w, h});
  std::memcpy(dst.data(), doo.data() + 1, bytes);
  std::memcpy(ip.data(), io.data() + 1, bytes);
  // Both forms must report the same status, warnings included; the sweeps bring in negative
  // square-root inputs, so StatusOk is not demanded here.
  EXPECT_EQ(s1, s2);
  int bad = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < epp; ++c) {
        // The model reads src, which was not handed to either call; the calls worked on the
        // shifted copies.
        const T v = get(src, x, y, c);
        if (chans == 5 && c == 3) {
          // Alpha must keep the destination's old value out of place and the source value in
          // place. The counter limits the report to three failures per layout.
          if ((get(dst, x, y, 3) != get(dst0, x, y, 3) || !close(get(ip, x, y, 3), v, false)) && bad++ < 3)
            ADD_FAILURE() << "alpha written at " << x << "," << y;
          continue;
        }
        const T want = model(v, sf);
        if ((!close(get(dst, x, y, c), want, ulp1) || !close(get(ip, x, y, c), want, ulp1)) && bad++ < 3)
          ADD_FAILURE() << "at " << x << "," << y << "," << c << " of " << +v << ": " << +get(dst, x, y, c) << " / "
                        << +get(ip, x, y, c) << ", want " << +want;
      }
  // Padding bytes between rows untouched.
  for (int y = 0; y + 1 < h; ++y)
    for (size_t b = size_t(w) * epp * es; b < adv; ++b)
      if (dst[y * adv + b] != dst0[y * adv + b] && bad++ < 3) ADD_FAILURE() << "padding written";
}

// Checks the order pointers, size, steps: each call breaks a later rule along with the one
// expected, or just the one expected. The buffer is compared at the end to prove that the refused
// calls wrote nothing.
template <class T>
void checkErrors(Fn<T> f, FnI<T> fi) {
  T buf[64] = {};
  T keep[64];
  std::memcpy(keep, buf, sizeof buf);
  for (size_t i = 0; i < 64; ++i) keep[i] = buf[i] = T(3);
  // The zero region is also invalid, so this status shows that pointers are looked at before the
  // size.
  EXPECT_EQ(f(nullptr, 0, buf, 0, {0, 0}), StatusNullPointer);
  EXPECT_EQ(f(buf, 16, nullptr, 16, {2, 2}), StatusNullPointer);
  EXPECT_EQ(fi(nullptr, 0, {0, 0}), StatusNullPointer);
  // The steps are 0 as well, so the size has to be checked before them.
  EXPECT_EQ(f(buf, 0, buf + 32, 0, {0, 2}), StatusBadSize);
  EXPECT_EQ(fi(buf, 0, {2, 0}), StatusBadSize);
  EXPECT_EQ(f(buf, 0, buf + 32, 16, {2, 2}), StatusBadStep);
  EXPECT_EQ(f(buf, 16, buf + 32, -1, {2, 2}), StatusBadStep);
  EXPECT_EQ(fi(buf, 0, {2, 2}), StatusBadStep);
  EXPECT_EQ(0, std::memcmp(keep, buf, sizeof buf));
}

// The wrappers turn a named export into Fn or FnI. They use T from the place of use, so a type
// called T must be in scope there.
#define OVK_FN(name) Fn<T>([](const T* s, int ss, T* d, int ds, ImageSize r) { return name(s, ss, d, ds, r); })
#define OVK_FNI(name) FnI<T>([](T* p, int ps, ImageSize r) { return name(p, ps, r); })
// The scaled variants capture the factor in q, which hides the additional argument from the
// sweeps.
#define OVK_FNS(name, sfv) Fn<T>([q = (sfv)](const T* s, int ss, T* d, int ds, ImageSize r) { return name(s, ss, d, ds, r, q); })
#define OVK_FNIS(name, sfv) FnI<T>([q = (sfv)](T* p, int ps, ImageSize r) { return name(p, ps, r, q); })

// Runs one export pair over small regions with tight and padded steps. The pad of 3 gives steps
// that are no multiple of a 2- or 4-byte element.
template <class T>
void sweep(const char* what, int chans, Fn<T> f, FnI<T> fi, T (*model)(T, int), int sf, bool ulp1 = false,
           bool elemSteps = true) {
  for (int pad : {0, 3})
    for (auto [w, h] : {std::pair{1, 1}, std::pair{37, 9}, std::pair{8, 3}})
      checkLayout<T>(what, chans, f, fi, model, sf, w, h, ulp1, pad, nullptr, elemSteps);
  // Longer AC4 rows lie on both sides of 1024 elements: 256 pixels are 1024 with alpha, 341 are
  // 1023 without it and 342 are 1026.
  if (chans == 5)
    for (int w : {256, 257, 341, 342, 700}) checkLayout<T>(what, chans, f, fi, model, sf, w, 2, ulp1, 0);
}

TEST(PointUnary, Abs) {
  {
    using T = int16_t;
    // -32768 has no positive counterpart in 16 bits and must give 32767, the same result as
    // -32767.
    std::vector<T> edge = {-32768, -32767, 32767, -1, 0, 5, -300, 1};
    sweep<T>("abs16s", 1, OVK_FN(ovkiAbs_16s_C1R), OVK_FNI(ovkiAbs_16s_C1IR), absModel<T>, 0);
    checkLayout<T>("abs16s", 1, OVK_FN(ovkiAbs_16s_C1R), OVK_FNI(ovkiAbs_16s_C1IR), absModel<T>, 0, 8, 1, false, 0, &edge);
    sweep<T>("abs16s", 3, OVK_FN(ovkiAbs_16s_C3R), OVK_FNI(ovkiAbs_16s_C3IR), absModel<T>, 0);
    sweep<T>("abs16s", 4, OVK_FN(ovkiAbs_16s_C4R), OVK_FNI(ovkiAbs_16s_C4IR), absModel<T>, 0);
    sweep<T>("abs16s", 5, OVK_FN(ovkiAbs_16s_AC4R), OVK_FNI(ovkiAbs_16s_AC4IR), absModel<T>, 0);
    checkErrors<T>(OVK_FN(ovkiAbs_16s_AC4R), OVK_FNI(ovkiAbs_16s_C1IR));
  }
  {
    using T = float;
    const float inf = HUGE_VALF, nan = std::numeric_limits<float>::quiet_NaN();
    std::vector<T> edge = {-0.0f, 0.0f, -inf, -1.5f, nan, -nan, inf, 2.0f};
    sweep<T>("abs32f", 1, OVK_FN(ovkiAbs_32f_C1R), OVK_FNI(ovkiAbs_32f_C1IR), absModel<T>, 0);
    checkLayout<T>("abs32f", 1, OVK_FN(ovkiAbs_32f_C1R), OVK_FNI(ovkiAbs_32f_C1IR), absModel<T>, 0, 8, 1, false, 0, &edge);
    sweep<T>("abs32f", 3, OVK_FN(ovkiAbs_32f_C3R), OVK_FNI(ovkiAbs_32f_C3IR), absModel<T>, 0);
    sweep<T>("abs32f", 4, OVK_FN(ovkiAbs_32f_C4R), OVK_FNI(ovkiAbs_32f_C4IR), absModel<T>, 0);
    sweep<T>("abs32f", 5, OVK_FN(ovkiAbs_32f_AC4R), OVK_FNI(ovkiAbs_32f_AC4IR), absModel<T>, 0);
    checkErrors<T>(OVK_FN(ovkiAbs_32f_C3R), OVK_FNI(ovkiAbs_32f_AC4IR));
    // A NaN with its sign bit set comes back bit for bit.
    const uint32_t nb = 0xFFC01234u;
    float v;
    std::memcpy(&v, &nb, 4);
    ovkiAbs_32f_C1IR(&v, 4, {1, 1});
    // The layout check accepts any NaN, so keeping the sign and payload needs this comparison of
    // bits.
    EXPECT_EQ(ovktest::bitsOf(v), nb);
  }
}

// Export names cannot be formed from T, so each type has its own branch; the final branch serves
// int16_t. The four layouts are 1, 3, 4 and AC4.
template <class T>
void sqrIntSweep(int sf) {
  if constexpr (std::is_same_v<T, uint8_t>) {
    sweep<T>("sqr8u", 1, OVK_FNS(ovkiSqr_8u_C1RSfs, sf), OVK_FNIS(ovkiSqr_8u_C1IRSfs, sf), sqrModel<T>, sf);
    sweep<T>("sqr8u", 3, OVK_FNS(ovkiSqr_8u_C3RSfs, sf), OVK_FNIS(ovkiSqr_8u_C3IRSfs, sf), sqrModel<T>, sf);
    sweep<T>("sqr8u", 4, OVK_FNS(ovkiSqr_8u_C4RSfs, sf), OVK_FNIS(ovkiSqr_8u_C4IRSfs, sf), sqrModel<T>, sf);
    sweep<T>("sqr8u", 5, OVK_FNS(ovkiSqr_8u_AC4RSfs, sf), OVK_FNIS(ovkiSqr_8u_AC4IRSfs, sf), sqrModel<T>, sf);
  } else if constexpr (std::is_same_v<T, uint16_t>) {
    sweep<T>("sqr16u", 1, OVK_FNS(ovkiSqr_16u_C1RSfs, sf), OVK_FNIS(ovkiSqr_16u_C1IRSfs, sf), sqrModel<T>, sf);
    sweep<T>("sqr16u", 3, OVK_FNS(ovkiSqr_16u_C3RSfs, sf), OVK_FNIS(ovkiSqr_16u_C3IRSfs, sf), sqrModel<T>, sf);
    sweep<T>("sqr16u", 4, OVK_FNS(ovkiSqr_16u_C4RSfs, sf), OVK_FNIS(ovkiSqr_16u_C4IRSfs, sf), sqrModel<T>, sf);
    sweep<T>("sqr16u", 5, OVK_FNS(ovkiSqr_16u_AC4RSfs, sf), OVK_FNIS(ovkiSqr_16u_AC4IRSfs, sf), sqrModel<T>, sf);
  } else {
    sweep<T>("sqr16s", 1, OVK_FNS(ovkiSqr_16s_C1RSfs, sf), OVK_FNIS(ovkiSqr_16s_C1IRSfs, sf), sqrModel<T>, sf);
    sweep<T>("sqr16s", 3, OVK_FNS(ovkiSqr_16s_C3RSfs, sf), OVK_FNIS(ovkiSqr_16s_C3IRSfs, sf), sqrModel<T>, sf);
    sweep<T>("sqr16s", 4, OVK_FNS(ovkiSqr_16s_C4RSfs, sf), OVK_FNIS(ovkiSqr_16s_C4IRSfs, sf), sqrModel<T>, sf);
    sweep<T>("sqr16s", 5, OVK_FNS(ovkiSqr_16s_AC4RSfs, sf), OVK_FNIS(ovkiSqr_16s_AC4IRSfs, sf), sqrModel<T>, sf);
  }
}

TEST(PointUnary, SqrIntegers) {
  // 255 squared is 65025: at sf 16 it rounds to 1 and at 17 to 0. At -7 a value of 1 becomes 128
  // and fits, at -8 it becomes 256 and saturates.
  for (int sf : {0, 1, 3, 8, 16, 17, -7, -8}) sqrIntSweep<uint8_t>(sf);
  // The same edges for 16 bits: 65535 squared gives 1 at sf 32 and 0 at 33, and a value of 1 gives
  // 32768 at -15 but saturates at -16.
  for (int sf : {0, 1, 15, 32, 33, -15, -16}) sqrIntSweep<uint16_t>(sf);
  // -32768 squared is 2^30, so sf 31 makes an exact half that goes to the even 0. The factors of
  // 1000 either way lie beyond any valid shift count.
  for (int sf : {0, 1, 15, 30, 31, -14, -15, 1000, -1000}) sqrIntSweep<int16_t>(sf);
  // Spot values: 8u sf 1 23 -> 255, 22 -> 242; 16s sf 30 -32768 -> 1.
  uint8_t a[2] = {22, 23};
  ovkiSqr_8u_C1IRSfs(a, 2, {2, 1}, 1);
  EXPECT_EQ(a[0], 242);
  EXPECT_EQ(a[1], 255);
  // Half of 2^30 is 536870912; 23170 squared is 536848900 and rounds to 0, 23171 squared is
  // 536895241 and rounds to 1.
  int16_t b[3] = {-32768, 23170, 23171};
  ovkiSqr_16s_C1IRSfs(b, 6, {3, 1}, 30);
  EXPECT_EQ(b[0], 1);
  EXPECT_EQ(b[1], 0);
  EXPECT_EQ(b[2], 1);
  using T = uint8_t;
  checkErrors<T>(OVK_FNS(ovkiSqr_8u_C4RSfs, 0), OVK_FNIS(ovkiSqr_8u_AC4IRSfs, 0));
}

TEST(PointUnary, Sqr32f) {
  using T = float;
  // The 32f square's rows advance by the byte steps.
  sweep<T>("sqr32f", 1, OVK_FN(ovkiSqr_32f_C1R), OVK_FNI(ovkiSqr_32f_C1IR), sqrModel<T>, 0, false, false);
  sweep<T>("sqr32f", 3, OVK_FN(ovkiSqr_32f_C3R), OVK_FNI(ovkiSqr_32f_C3IR), sqrModel<T>, 0, false, false);
  sweep<T>("sqr32f", 4, OVK_FN(ovkiSqr_32f_C4R), OVK_FNI(ovkiSqr_32f_C4IR), sqrModel<T>, 0);
  sweep<T>("sqr32f", 5, OVK_FN(ovkiSqr_32f_AC4R), OVK_FNI(ovkiSqr_32f_AC4IR), sqrModel<T>, 0);
  // -0.0 squares to +0.0 and 1e20 overflows to infinity; the bitwise comparison makes both signs
  // count.
  std::vector<T> edge = {-3.0f, -0.0f, 1e20f, std::numeric_limits<float>::quiet_NaN()};
  checkLayout<T>("sqr32f", 1, OVK_FN(ovkiSqr_32f_C1R), OVK_FNI(ovkiSqr_32f_C1IR), sqrModel<T>, 0, 4, 1, false, 0, &edge);
  // A region of 8 MiB of traffic (streamed) and a small one: the same bits.
  const int n = 1024;
  // 1024 x 1024 floats are 4 MiB read and 4 MiB written.
  std::vector<float> src = values<float>(size_t(n) * n, 5), big(size_t(n) * n), ip = src;
  ASSERT_EQ(ovkiSqr_32f_C1R(src.data(), 4 * n, big.data(), 4 * n, {n, n}), StatusOk);
  ASSERT_EQ(ovkiSqr_32f_C1IR(ip.data(), 4 * n, {n, n}), StatusOk);
  std::vector<float> small(256);
  // A 16 x 16 region with a step of 64 bytes is 256 consecutive floats, so it lines up with big
  // from element 12345 on.
  ovkiSqr_32f_C1R(src.data() + 12345, 64, small.data(), 64, {16, 16});
  for (int i = 0; i < 256; ++i) EXPECT_EQ(ovktest::bitsOf(small[i]), ovktest::bitsOf(big[12345 + i]));
  EXPECT_EQ(0, std::memcmp(big.data(), ip.data(), big.size() * 4));
  for (size_t i = 0; i < big.size(); i += 997) EXPECT_EQ(big[i], src[i] * src[i]);
  checkErrors<T>(OVK_FN(ovkiSqr_32f_C1R), OVK_FNI(ovkiSqr_32f_C4IR));
}

// As sqrIntSweep, but over layouts 1, 3 and AC4.
template <class T>
void sqrtSweep(int sf) {
  if constexpr (std::is_same_v<T, uint8_t>) {
    sweep<T>("sqrt8u", 1, OVK_FNS(ovkiSqrt_8u_C1RSfs, sf), OVK_FNIS(ovkiSqrt_8u_C1IRSfs, sf), sqrtModel<T>, sf);
    sweep<T>("sqrt8u", 3, OVK_FNS(ovkiSqrt_8u_C3RSfs, sf), OVK_FNIS(ovkiSqrt_8u_C3IRSfs, sf), sqrtModel<T>, sf);
    sweep<T>("sqrt8u", 5, OVK_FNS(ovkiSqrt_8u_AC4RSfs, sf), OVK_FNIS(ovkiSqrt_8u_AC4IRSfs, sf), sqrtModel<T>, sf);
  } else if constexpr (std::is_same_v<T, uint16_t>) {
    sweep<T>("sqrt16u", 1, OVK_FNS(ovkiSqrt_16u_C1RSfs, sf), OVK_FNIS(ovkiSqrt_16u_C1IRSfs, sf), sqrtModel<T>, sf);
    sweep<T>("sqrt16u", 3, OVK_FNS(ovkiSqrt_16u_C3RSfs, sf), OVK_FNIS(ovkiSqrt_16u_C3IRSfs, sf), sqrtModel<T>, sf);
    sweep<T>("sqrt16u", 5, OVK_FNS(ovkiSqrt_16u_AC4RSfs, sf), OVK_FNIS(ovkiSqrt_16u_AC4IRSfs, sf), sqrtModel<T>, sf);
  } else {
    sweep<T>("sqrt16s", 1, OVK_FNS(ovkiSqrt_16s_C1RSfs, sf), OVK_FNIS(ovkiSqrt_16s_C1IRSfs, sf), sqrtModel<T>, sf);
    sweep<T>("sqrt16s", 3, OVK_FNS(ovkiSqrt_16s_C3RSfs, sf), OVK_FNIS(ovkiSqrt_16s_C3IRSfs, sf), sqrtModel<T>, sf);
    sweep<T>("sqrt16s", 5, OVK_FNS(ovkiSqrt_16s_AC4RSfs, sf), OVK_FNIS(ovkiSqrt_16s_AC4IRSfs, sf), sqrtModel<T>, sf);
  }
}

TEST(PointUnary, Sqrt) {
  // The root of 255 is about 15.97: sf 4 gives 1 and sf 5 gives 0, while -4 gives 255 without
  // saturating. At -8 a root of 1 already saturates.
  for (int sf : {0, 1, 4, 5, -4, -7, -8}) sqrtSweep<uint8_t>(sf);
  for (int sf : {0, 3, 8, 9, -8, -15, -16}) sqrtSweep<uint16_t>(sf);
  // The root of 32767 is about 181.02: 23170 at sf -7, but over the limit at -8. Negative inputs
  // must give 0 at every factor.
  for (int sf : {0, -7, -8, 8, 9, -14, -15}) sqrtSweep<int16_t>(sf);
  using T = float;
  auto model = [](float v, int) { return std::sqrt(v); };
  // Unary plus turns the lambda into the plain function pointer that sweep takes; the final true
  // allows one unit in the last place.
  sweep<T>("sqrt32f", 1, OVK_FN(ovkiSqrt_32f_C1R), OVK_FNI(ovkiSqrt_32f_C1IR), +model, 0, true);
  sweep<T>("sqrt32f", 3, OVK_FN(ovkiSqrt_32f_C3R), OVK_FNI(ovkiSqrt_32f_C3IR), +model, 0, true);
  sweep<T>("sqrt32f", 5, OVK_FN(ovkiSqrt_32f_AC4R), OVK_FNI(ovkiSqrt_32f_AC4IR), +model, 0, true);
  // Only in place for four channels; the fourth channel is computed too.
  std::vector<float> c4 = {4, 9, 16, -1, 1, 2, 3, 4};
  // The -1 in the fourth channel alone causes the warning, unlike in the AC4 form.
  EXPECT_EQ(ovkiSqrt_32f_C4IR(c4.data(), 32, {2, 1}), StatusNegativeSqrtMet);
  EXPECT_EQ(c4[1], 3.0f);
  EXPECT_TRUE(std::isnan(c4[3]));
  EXPECT_EQ(c4[7], 2.0f);
}

TEST(PointUnary, SqrtWarningsAfterWholeRegion) {
  // The only negative value in the last row: 3, every element written.
  std::vector<int16_t> s(4 * 3, 16), d(4 * 3, 7);
  // Elements before the last one must already hold their roots, and the negative one must hold 0
  // in place of the old 7.
  s[11] = -5;
  EXPECT_EQ(ovkiSqrt_16s_C1RSfs(s.data(), 8, d.data(), 8, {4, 3}, 0), StatusNegativeSqrtMet);
  for (int i = 0; i < 11; ++i) EXPECT_EQ(d[i], 4);
  EXPECT_EQ(d[11], 0);
  std::vector<float> f = {-4.0f, -0.0f, std::numeric_limits<float>::quiet_NaN(), HUGE_VALF, 4.0f, -HUGE_VALF};
  std::vector<float> g(6);
  EXPECT_EQ(ovkiSqrt_32f_C1R(f.data(), 12, g.data(), 12, {3, 2}), StatusNegativeSqrtMet);
  EXPECT_TRUE(std::isnan(g[0]));
  EXPECT_TRUE(std::signbit(g[1]) && g[1] == 0.0f);
  EXPECT_TRUE(std::isnan(g[2]));
  EXPECT_EQ(g[3], HUGE_VALF);
  EXPECT_EQ(g[4], 2.0f);
  EXPECT_TRUE(std::isnan(g[5]));
  float nz[2] = {-0.0f, std::numeric_limits<float>::quiet_NaN()};
  // Neither -0.0 nor NaN counts as negative, so no warning is due.
  EXPECT_EQ(ovkiSqrt_32f_C1IR(nz, 8, {2, 1}), StatusOk);
  // AC4: a negative alpha raises nothing and stays; a negative colour does.
  std::vector<float> a = {4, 9, 16, -1, 1, 1, 1, -7};
  EXPECT_EQ(ovkiSqrt_32f_AC4IR(a.data(), 32, {2, 1}), StatusOk);
  EXPECT_EQ(a[3], -1.0f);
  EXPECT_EQ(a[7], -7.0f);
  // The buffer now holds the results of the first call; making one colour negative is the change
  // that brings the warning.
  a[5] = -2;
  EXPECT_EQ(ovkiSqrt_32f_AC4IR(a.data(), 32, {2, 1}), StatusNegativeSqrtMet);
  std::vector<int16_t> a16 = {4, 9, 16, -1};
  EXPECT_EQ(ovkiSqrt_16s_AC4IRSfs(a16.data(), 8, {1, 1}, 0), StatusOk);
  EXPECT_EQ(a16[2], 4);
  EXPECT_EQ(a16[3], -1);
  using T = float;
  checkErrors<T>(OVK_FN(ovkiSqrt_32f_C1R), OVK_FNI(ovkiSqrt_32f_C4IR));
}

}  // namespace
