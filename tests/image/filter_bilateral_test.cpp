// Square-window bilateral filter: record sizes and tables, every type,
// layout and colour distance under every border kind and in-memory flag set
// (regions inside a larger image, so flagged sides read the image around
// them), against a plain model of the window sums on the image extended by
// the border rule: 8u exact; floats within 8 units of the last place of a
// model that takes std::exp (the exponentials differ by a unit, and a 9 x 9
// window's sums round each difference anew: 3 units or fewer at all but a
// few pixels in ten thousand). Against
// cv::bilateralFilter; every error path with nothing written; work buffers
// and records of exactly the reported sizes, guarded.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <type_traits>
#include <vector>

#include "common/guarded.h"
#include "common/random.h"
#include "common/ulp.h"
#include "ovki.h"

namespace {

using ovktest::Guarded;

// Maps an element type to the code that the size query and Init take. A type that is neither
// uint8_t nor float falls through to Type64f, so use it with uint8_t, float and double alone.
template <class T>
constexpr DataTypeCode kType = std::is_same_v<T, uint8_t> ? Type8u : std::is_same_v<T, float> ? Type32f : Type64f;

// Layouts: 1 one channel, 3 interleaved, 0 planar.
constexpr int kC1 = 1, kC3 = 3, kP3 = 0;

// The record's header fields, at the caller's pointer rounded up to 64.
struct Header {
  // headerAt() fills these one at a time from fixed byte offsets, so the padding of this struct
  // need not match the record's. The table pointers are copied as they stand in the record and are
  // not owned here.
  int32_t code;
  int64_t kw, kh;
  // Spatial weights row by row: the offset in row i, column j sits at i * kw + j. model() takes
  // sp32 for uint8_t and float pixels and sp64 for double.
  const float* sp32;
  const double* sp64;
  // Value weights of the 8u types, indexed by the integer colour distance; a distance of count or
  // more weighs 0.
  const float* values;
  int32_t count;
  double vss, pss;
  int32_t channels, dist;
};
// The offsets here are the record's layout as the tests know it, so a change of that layout must
// be repeated here. The pointers in the result are usable only while the memory behind mem lives.
Header headerAt(const uint8_t* mem) {
  const auto a = reinterpret_cast<uintptr_t>(mem);
  // The outer % 64 leaves an aligned pointer in place: a % 64 = 0 skips 64 % 64 = 0 bytes, while a
  // % 64 = 16 skips 48.
  const uint8_t* p = mem + ((64 - a % 64) % 64);
  Header h;
  std::memcpy(&h.code, p, 4);
  std::memcpy(&h.kw, p + 8, 8);
  std::memcpy(&h.kh, p + 16, 8);
  std::memcpy(&h.sp32, p + 24, 8);
  std::memcpy(&h.sp64, p + 32, 8);
  std::memcpy(&h.values, p + 40, 8);
  std::memcpy(&h.count, p + 48, 4);
  std::memcpy(&h.vss, p + 56, 8);
  std::memcpy(&h.pss, p + 64, 8);
  std::memcpy(&h.channels, p + 72, 4);
  std::memcpy(&h.dist, p + 76, 4);
  return h;
}

// Owns one initialised record and its work buffer, both allocated at exactly the sizes the query
// reports, so that an access past them lands in the guards. The tables reached through h are read
// long after construction, so the object must outlive every use of h.
struct Spec {
  std::unique_ptr<Guarded<uint8_t>> mem, buf;
  FilterBilateralSpec* p = nullptr;
  Header h{};
  Spec(int w, int h_, int k, DataTypeCode type, int ch, NormKind dist, double vss, double pss) {
    int s = 0, b = 0;
    // EXPECT rather than ASSERT, since a fatal gtest assertion returns from the function and
    // cannot be used in a constructor. After a failure the construction therefore goes on with
    // whatever s and b hold.
    EXPECT_EQ(ovkiFilterBilateralGetBufferSize(BilateralGauss, ImageSize{w, h_}, k, type, ch, dist, &s, &b),
              StatusOk);
    mem = std::make_unique<Guarded<uint8_t>>(s);
    buf = std::make_unique<Guarded<uint8_t>>(b);
    // p is the start of the allocation, not rounded up; the reported size has to leave room for
    // the rounding that headerAt() repeats.
    p = reinterpret_cast<FilterBilateralSpec*>(mem->data());
    EXPECT_EQ(ovkiFilterBilateralInit(BilateralGauss, ImageSize{w, h_}, k, type, ch, dist, vss, pss, p), StatusOk);
    h = headerAt(mem->data());
  }
};

// Pins the reported sizes to literal numbers, then checks sizes that do not fit in an int. Callers
// allocate by these numbers, so a change of the record or of the buffer layout shows up here
// first.
TEST(FilterBilateralSpec, Sizes) {
  struct Case {
    DataTypeCode type;
    int ch;
    NormKind dist;
    int w, h, k;
    int64_t spec, buf;
  };
  // Each expected size is one less than a multiple of 64, which fits whole 64-byte blocks plus the
  // 63 bytes that rounding a pointer up to 64 may skip: 255 = 3 * 64 + 63. The first and last rows
  // show that three channels enlarge the buffer but not the record under NormL1, whereas NormL2
  // needs a far longer value table.
  const Case cases[] = {
      {Type8u, 1, NormL1, 100, 100, 5, 3391, 767},   {Type8u, 3, NormL2, 100, 100, 5, 786751, 1983},
      {Type32f, 3, NormL1, 16, 16, 3, 255, 767},     {Type64f, 1, NormL1, 3, 3, 5, 447, 511},
      {Type8u, 1, NormL1, 100, 50, 1, 3327, 127},    {Type8u, 1, NormL1, 1, 100, 1, 3327, 255},
      {Type8u, 3, NormL1, 100, 100, 5, 3391, 1983},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type * 100 + c.ch * 10 + c.k);
    int64_t s = 0, b = 0;
    EXPECT_EQ(ovkiFilterBilateralGetBufferSize_L(BilateralGauss, ImageSizeL{c.w, c.h}, c.k, c.type, c.ch, c.dist, &s,
                                                 &b),
              StatusOk);
    EXPECT_EQ(s, c.spec);
    EXPECT_EQ(b, c.buf);
    // The int form has to report the same numbers as the 64-bit form whenever they fit.
    int s32 = 0, b32 = 0;
    EXPECT_EQ(ovkiFilterBilateralGetBufferSize(BilateralGauss, ImageSize{c.w, c.h}, c.k, c.type, c.ch, c.dist, &s32,
                                               &b32),
              StatusOk);
    EXPECT_EQ(s32, c.spec);
    EXPECT_EQ(b32, c.buf);
  }
  // Sizes past 2^31 - 1 (and products past int64) are a status, the size 0.
  int64_t s = 7, b = 7;
  EXPECT_EQ(ovkiFilterBilateralGetBufferSize_L(BilateralGauss, ImageSizeL{100000, 100000}, 5, Type64f, 3, NormL1, &s,
                                               &b),
            StatusOk);
  // 2^40 * 2^40 = 2^80 pixels overflow int64, so the product must be caught before it wraps. b is
  // known to be written because it must end as 0.
  EXPECT_EQ(ovkiFilterBilateralGetBufferSize_L(BilateralGauss, ImageSizeL{int64_t(1) << 40, int64_t(1) << 40}, 5,
                                               Type64f, 3, NormL1, &s, &b),
            StatusSizeBeyondIntRange);
  EXPECT_EQ(b, 0);
  EXPECT_EQ(ovkiFilterBilateralGetBufferSize_L(BilateralGauss, ImageSizeL{INT64_MAX, INT64_MAX}, 3, Type8u, 1,
                                               NormL1, &s, &b),
            StatusSizeBeyondIntRange);
  EXPECT_EQ(b, 0);
  // Both are set to 7 again so that the 0 expected in s proves a write. 30001 * 30001 float
  // weights take about 3.6e9 bytes, past 2^31 - 1, while the buffer size is still reported: the
  // two sizes are judged separately.
  s = b = 7;
  EXPECT_EQ(ovkiFilterBilateralGetBufferSize_L(BilateralGauss, ImageSizeL{10, 10}, 30001, Type8u, 1, NormL1, &s, &b),
            StatusSizeBeyondIntRange);
  EXPECT_EQ(s, 0);
  EXPECT_GT(b, 0);
  s = b = 7;
  // The side 2^33 + 1 is odd, so it passes the mask check, but its square is past int64.
  EXPECT_EQ(ovkiFilterBilateralGetBufferSize_L(BilateralGauss, ImageSizeL{10, 10}, (int64_t(1) << 33) + 1, Type8u, 1,
                                               NormL1, &s, &b),
            StatusSizeBeyondIntRange);
  // Unlike the 64-bit form, which stores 0 for the size that is too large, the int form leaves
  // both outputs alone.
  int s32 = 7, b32 = 7;
  EXPECT_EQ(ovkiFilterBilateralGetBufferSize(BilateralGauss, ImageSize{10, 10}, 30001, Type8u, 1, NormL1, &s32, &b32),
            StatusSizeBeyondIntRange);
  EXPECT_EQ(s32, 7);
  EXPECT_EQ(b32, 7);
}

// Rows with several faults at once fix which check wins, and rows with a single fault fix the
// status of that check. Both forms of the size query and Init run on each row.
TEST(FilterBilateralSpec, ErrorOrder) {
  struct Case {
    int kind, w, h, k;
    DataTypeCode type;
    int ch;
    NormKind dist;
    StatusCode size, init;
  };
  // The size query checks the kind first, the Init the sizes first.
  const Case cases[] = {
      {101, 0, 10, 4, Type8u, 1, NormL1, StatusUnsupportedMode, StatusBadSize},
      {100, 0, 10, 4, Type8u, 1, NormL1, StatusBadMaskSize, StatusBadSize},
      {101, 10, 10, 4, Type8u, 1, NormL1, StatusUnsupportedMode, StatusBadMaskSize},
      {100, 10, 10, 0, Type8u, 1, NormL1, StatusBadMaskSize, StatusBadMaskSize},
      {100, 10, 10, -3, Type8u, 1, NormL1, StatusBadMaskSize, StatusBadMaskSize},
      {100, 10, 0, 3, Type8u, 1, NormL1, StatusBadSize, StatusBadSize},
      {101, 10, 10, 3, Type8u, 1, NormL1, StatusUnsupportedMode, StatusUnsupportedMode},
      {100, 10, 10, 3, Type16u, 1, NormL1, StatusBadDataType, StatusBadDataType},
      {100, 10, 10, 3, Type32f, 4, NormL1, StatusBadChannelNumber, StatusBadChannelNumber},
      {100, 10, 10, 3, Type32f, 1, NormL2, StatusUnsupportedMode, StatusUnsupportedMode},
      {100, 10, 10, 3, Type64f, 3, NormKindOne, StatusUnsupportedMode, StatusUnsupportedMode},
  };
  // The first three rows give the order. Width 0 with mask 4 is a mask error for the query but a
  // size error for Init; kind 101 with mask 4 is a mode error for the query but a mask error for
  // Init. So the query goes kind, mask, size and Init goes size, mask, kind.
  for (const Case& c : cases) {
    SCOPED_TRACE(&c - cases);
    int64_t s = 5, b = 5;
    EXPECT_EQ(ovkiFilterBilateralGetBufferSize_L(c.kind, ImageSizeL{c.w, c.h}, c.k, c.type, c.ch, c.dist, &s, &b),
              c.size);
    // A refused argument leaves the outputs as they were, unlike an oversized result, which the
    // 64-bit form reports as 0.
    EXPECT_EQ(s, 5);
    EXPECT_EQ(b, 5);
    int s32 = 5, b32 = 5;
    EXPECT_EQ(ovkiFilterBilateralGetBufferSize(c.kind, ImageSize{c.w, c.h}, c.k, c.type, c.ch, c.dist, &s32, &b32),
              c.size);
    EXPECT_EQ(s32 + b32, 10);
    // A known pattern and a snapshot taken before the call show that Init writes nothing to the
    // record until its checks have passed.
    Guarded<uint8_t> mem(4096);
    mem.fill(0x5A);
    mem.snapshot();
    EXPECT_EQ(ovkiFilterBilateralInit(c.kind, ImageSize{c.w, c.h}, c.k, c.type, c.ch, c.dist, 1.0, 1.0,
                                      reinterpret_cast<FilterBilateralSpec*>(mem.data())),
              c.init);
    EXPECT_TRUE(mem.unchanged());
  }
  int64_t s = 0;
  int s32 = 0;
  EXPECT_EQ(ovkiFilterBilateralGetBufferSize_L(BilateralGauss, ImageSizeL{9, 9}, 3, Type8u, 1, NormL1, &s, nullptr),
            StatusNullPointer);
  // The 64-bit query looks at the kind before the pointers, the int form below looks at the
  // pointers before the kind, and Init puts its null check even before the image size.
  EXPECT_EQ(ovkiFilterBilateralGetBufferSize_L(101, ImageSizeL{9, 9}, 3, Type8u, 1, NormL1, nullptr, nullptr),
            StatusUnsupportedMode);
  EXPECT_EQ(ovkiFilterBilateralGetBufferSize(101, ImageSize{9, 9}, 3, Type8u, 1, NormL1, &s32, nullptr),
            StatusNullPointer);
  EXPECT_EQ(ovkiFilterBilateralInit(BilateralGauss, ImageSize{0, 9}, 3, Type8u, 1, NormL1, 1.0, 1.0, nullptr),
            StatusNullPointer);
}

// Checks the tables that Init builds against std::exp. The filter tests rely on this, because
// their model takes its table weights from the same record.
TEST(FilterBilateralSpec, Tables) {
  const Spec a(20, 20, 1, Type32f, 1, NormL1, 1.0, 1.0);
  EXPECT_EQ(a.h.code, 2);
  // A 1 x 1 kernel has the centre offset alone, whose weight is e^0 = 1 whatever the sigma.
  EXPECT_EQ(a.h.sp32[0], 1.0f);
  // e^-(i^2 / 2): i = 8 (x 32) stays, i = 9 (x 40.5) ends the table.
  const Spec b(20, 20, 3, Type8u, 1, NormL1, 1.0, 2.0);
  // Exponent 40.5 lies past 35, the point from which model() also gives float pixels weight 0.
  EXPECT_EQ(b.h.count, 9);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(b.h.values[i], float(std::exp(-double(i * i) / 2))) << i;
  const Spec c(20, 20, 7, Type8u, 3, NormL2, 10000.0, 3.0);
  EXPECT_EQ(c.h.code, 1);
  // Distances run from 0 to 3 * 255^2 = 195075, which makes 195076 entries. With a value square
  // sigma of 10000 the largest exponent is about 9.75, so nothing is cut off and the table has its
  // full length.
  EXPECT_EQ(c.h.count, 195076);
  // The argument is rounded to float before the exponential.
  for (int i = 0; i < 195076; i += 97) {
    // For NormL2 the index is already a sum of squares, so i enters the exponent as it is; for the
    // NormL1 table above it is squared.
    const float x = float((double(i) * 0.5) * (1.0 / 10000.0));
    EXPECT_LE(ovktest::ulpDistance(c.h.values[i], float(std::exp(-double(x)))), 1u) << i;
  }
  // Spatial weights of every offset of the square, row-major.
  for (int i = 0; i < 7; ++i)
    for (int j = 0; j < 7; ++j) {
      // The spatial square sigma is 3, so the divisor 2 * 3 = 6 applies to the squared distance
      // from the centre (3, 3).
      const double q = (i - 3) * (i - 3) + (j - 3) * (j - 3);
      EXPECT_LE(ovktest::ulpDistance(c.h.sp32[i * 7 + j], float(std::exp(-q / 6))), 1u);
    }
  const Spec d(20, 20, 5, Type64f, 3, NormL2, 2.0, 3.0);
  EXPECT_EQ(d.h.code, 5);
  EXPECT_EQ(d.h.kw, 5);
  EXPECT_EQ(d.h.channels, 3);
  EXPECT_EQ(d.h.dist, NormL2);
  EXPECT_EQ(d.h.vss, 2.0);
  // The first entry is the corner offset (-2, -2), with squared distance 8. Entry 12 = 2 * 5 + 2
  // is the centre and has to be exactly 1.
  EXPECT_LE(ovktest::ulpDistance(d.h.sp64[0], std::exp(-8.0 / 6)), 1u);
  EXPECT_EQ(d.h.sp64[12], 1.0);
}

// Pixel (x, y), channel k of the region extended by the border rule: the
// region plus the memory beyond its flagged sides, then the border kind.
template <class T>
struct Extended {
  // Held by reference, so the image must outlive this object. On flagged sides px() reads up to r
  // pixels past the region, so ox and oy must be at least r there, with as much room on the far
  // sides.
  const std::vector<T>& img;  // iw x ih pixels of ch channels, the region at (ox, oy)
  int iw, ih, ch, ox, oy, w, h, r, word;
  // One value per channel, read for BorderConstant only.
  const T* value;
  T px(int x, int y, int k) const {
    // The high four bits of the low byte say which sides are in memory, the low four bits which
    // border kind extends the others.
    const int f = word & 0xF0, kind = word & 0xF;
    const bool all = r == 0;
    // A flagged side widens the range of real pixels by r, so the border kind starts beyond it.
    // With only top and bottom flagged under BorderReplicate, pixel (-1, -1) is column 0 of the
    // real row -1.
    const int x0 = (f & BorderInMemLeft) || all ? -r : 0, x1 = (f & BorderInMemRight) || all ? w + r : w;
    const int y0 = (f & BorderInMemTop) || all ? -r : 0, y1 = (f & BorderInMemBottom) || all ? h + r : h;
    // Maps coordinate t into [lo, hi) and sets out if it was not there already. Mirroring does not
    // repeat the edge pixel and has period 2n - 2: for n = 5 the period is 8, so -2 maps to 2 and
    // 6 maps to 8 - 6 = 2. The modulus allows for windows that reach over more than one
    // reflection, as a 5 x 5 kernel does on a narrow region.
    auto map = [&](int t, int lo, int hi, bool& out) {
      const int n = hi - lo;
      int u = t - lo;
      if (u >= 0 && u < n) return u + lo;
      out = true;
      if (kind == BorderReplicate) return u < 0 ? lo : hi - 1;
      // A single pixel would make the period 0 and the modulus below a division by zero.
      if (n == 1) return lo;
      const int p = 2 * n - 2;
      u = std::abs(u) % p;
      return (u < n ? u : p - u) + lo;
    };
    bool out = false;
    // out is shared by both axes, so one coordinate outside is enough to select the constant.
    const int sx = map(x, x0, x1, out), sy = map(y, y0, y1, out);
    if (out && kind == BorderConstant) return value[k];
    return img[(size_t(sy + oy) * iw + sx + ox) * ch + k];
  }
};

// The window sums as the filter forms them, one pixel at a time.
template <class T>
std::vector<T> model(const Extended<T>& e, const Header& hd, int ch, bool l2) {
  using A = std::conditional_t<std::is_same_v<T, double>, double, float>;
  // Sums are kept in A, which is double for double pixels and float for the others. The precision
  // and the order of the operations below belong to the result: 8u is compared exactly, so
  // regrouping a sum can break the match.
  const int k = int(hd.kw), r = (k - 1) / 2;
  // With a value square sigma of 0 this is minus infinity; the test on the exponent below then
  // turns every weight into 0.
  const A F = A(-0.5 / hd.vss);
  std::vector<T> out(size_t(e.w) * e.h * ch);
  for (int y = 0; y < e.h; ++y)
    for (int x = 0; x < e.w; ++x) {
      A S = 0, acc[3] = {0, 0, 0};
      for (int n = 0; n < k; ++n)
        for (int j = 0; j < k; ++j) {
          const int qx = x - r + j, qy = y - r + n;
          A v;
          if constexpr (std::is_same_v<T, uint8_t>) {
            // The distance over the channels indexes the value table. Differences 10, 20 and 30
            // give 60 for NormL1 and 100 + 400 + 900 = 1400 for NormL2; the table already holds
            // the matching exponentials.
            int I = 0;
            for (int c = 0; c < ch; ++c) {
              const int d = int(e.px(qx, qy, c)) - int(e.px(x, y, c));
              I += l2 ? d * d : std::abs(d);
            }
            v = I < hd.count ? hd.values[I] : 0.0f;
          } else {
            A a;
            if (ch == 1) {
              const A d = e.px(qx, qy, 0) - e.px(x, y, 0);
              a = F * (d * d);
            } else if (!l2) {
              // The bracketing fixes the order of the two additions, which affects the last bits.
              // The sum of the absolute differences is squared as a whole, not channel by channel.
              const A s = (std::abs(e.px(qx, qy, 0) - e.px(x, y, 0)) + std::abs(e.px(qx, qy, 1) - e.px(x, y, 1))) +
                          std::abs(e.px(qx, qy, 2) - e.px(x, y, 2));
              a = F * (s * s);
            } else {
              A q = 0;
              for (int c = 0; c < 3; ++c) {
                const A d = e.px(qx, qy, c) - e.px(x, y, c);
                q = c == 0 ? d * d : q + d * d;
              }
              a = F * q;
            }
            // The comparison is strict, so an exponent of exactly -35 weighs 0. It is also false
            // for NaN, which gives weight 0 as well; the pixel still spoils the window, because 0
            // times NaN in the fma below is NaN.
            v = a > A(-35) ? std::exp(a) : A(0);
          }
          const A w = v * (std::is_same_v<T, double> ? A(hd.sp64[n * k + j]) : A(hd.sp32[n * k + j]));
          S = S + w;
          // fma rounds once for the product and sum together; a separate multiply and add could
          // end in different last bits.
          for (int c = 0; c < ch; ++c) acc[c] = std::fma(w, A(e.px(qx, qy, c)), acc[c]);
        }
      for (int c = 0; c < ch; ++c) {
        // S is the sum of the weights in the same window, so the result is a weighted mean. If all
        // the weights are 0 this is 0 / 0, a NaN.
        const A q = acc[c] / S;
        T o;
        // NaN becomes 0, and the rest is rounded and clamped to 0..255. nearbyint sends ties to
        // even in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
        if constexpr (std::is_same_v<T, uint8_t>) o = std::isnan(q) ? 0 : uint8_t(std::fmin(255.f, std::fmax(0.f, std::nearbyint(q))));
        else o = q;
        out[(size_t(y) * e.w + x) * ch + c] = o;
      }
    }
  return out;
}

// One filter call through the public entry of the type and layout, on a
// region at (ox, oy) of an iw x ih image (planar: three such planes).
template <class T, int Lay>
StatusCode call(const T* src, int64_t ss, T* dst, int64_t ds, int64_t planeSrc, int64_t planeDst, int w, int h,
                int word, const T* value, const FilterBilateralSpec* sp, uint8_t* buf, bool wide) {
  // ss and ds are row steps in bytes, whereas planeSrc and planeDst are distances between planes
  // in elements. wide selects the _L entry with 64-bit steps and sizes; otherwise the steps are
  // narrowed and have to fit in an int.
  if constexpr (Lay == kP3) {
    const T* s[3] = {src, src + planeSrc, src + 2 * planeSrc};
    T* d[3] = {dst, dst + planeDst, dst + 2 * planeDst};
    if (wide) {
      const int64_t s64[3] = {ss, ss, ss}, d64[3] = {ds, ds, ds};
      if constexpr (std::is_same_v<T, uint8_t>) return ovkiFilterBilateral_8u_P3R_L(s, s64, d, d64, ImageSizeL{w, h}, word, value, sp, buf);
      else if constexpr (std::is_same_v<T, float>) return ovkiFilterBilateral_32f_P3R_L(s, s64, d, d64, ImageSizeL{w, h}, word, value, sp, buf);
      else return ovkiFilterBilateral_64f_P3R_L(s, s64, d, d64, ImageSizeL{w, h}, word, value, sp, buf);
    }
    const int s32[3] = {int(ss), int(ss), int(ss)}, d32[3] = {int(ds), int(ds), int(ds)};
    if constexpr (std::is_same_v<T, uint8_t>) return ovkiFilterBilateral_8u_P3R(s, s32, d, d32, ImageSize{w, h}, word, value, sp, buf);
    else if constexpr (std::is_same_v<T, float>) return ovkiFilterBilateral_32f_P3R(s, s32, d, d32, ImageSize{w, h}, word, value, sp, buf);
    else return ovkiFilterBilateral_64f_P3R(s, s32, d, d32, ImageSize{w, h}, word, value, sp, buf);
  } else {
    (void)planeSrc, (void)planeDst;
// Both arms of each ?: are compiled for either packed layout, which works because the C1R and C3R
// entries of one type take the same parameters. The macro returns from the enclosing function and
// uses its parameter names.
#define OVK_PACKED(t)                                                                                         \
  if (wide) return Lay == kC1 ? ovkiFilterBilateral_##t##_C1R_L(src, ss, dst, ds, ImageSizeL{w, h}, word, value, sp, buf) \
                              : ovkiFilterBilateral_##t##_C3R_L(src, ss, dst, ds, ImageSizeL{w, h}, word, value, sp, buf); \
  return Lay == kC1 ? ovkiFilterBilateral_##t##_C1R(src, int(ss), dst, int(ds), ImageSize{w, h}, word, value, sp, buf)      \
                    : ovkiFilterBilateral_##t##_C3R(src, int(ss), dst, int(ds), ImageSize{w, h}, word, value, sp, buf);
    if constexpr (std::is_same_v<T, uint8_t>) { OVK_PACKED(8u) }
    else if constexpr (std::is_same_v<T, float>) { OVK_PACKED(32f) }
    else { OVK_PACKED(64f) }
#undef OVK_PACKED
  }
}

template <class T>
std::vector<T> randomPixels(size_t n, uint64_t seed) {
  // 8u pixels span the full range 0 to 255 and floats the range 0 to 1; the value sigmas in the
  // tests are chosen for these scales.
  if constexpr (std::is_same_v<T, uint8_t>) return ovktest::uniform<uint8_t>(n, 0, 255, seed);
  else return ovktest::uniform<T>(n, T(0), T(1), seed);
}

// Filters the w x h region at (m, m) of an image with a margin m on every
// side and compares with the model; returns the filtered region.
template <class T, int Lay>
void checkCase(int w, int h, int k, int word, bool l2, bool wide, uint64_t seed) {
  SCOPED_TRACE(testing::Message() << "w " << w << " h " << h << " k " << k << " word " << word << " l2 " << l2
                                  << " wide " << wide);
  // ch counts the channels of a pixel, pch the elements of a pixel within one plane: C1 has ch 1,
  // pch 1, one plane; C3 has 3, 3, one plane; P3 has 3, 1, three planes. So pch * planes is ch
  // throughout.
  const int ch = Lay == kC1 ? 1 : 3, pch = Lay == kC3 ? 3 : 1, planes = Lay == kP3 ? 3 : 1;
  // The margin is one pixel more than the window reaches, so flagged sides find real pixels: k = 5
  // gives m = 3, and a region 6 wide sits in an image 12 wide.
  const int m = (k - 1) / 2 + 1, iw = w + 2 * m, ih = h + 2 * m;
  const bool u8 = std::is_same_v<T, uint8_t>;
  // Spread 8u values a little so that both in-table and past-table
  // distances occur; smooth floats with noise.
  const double vss = u8 ? (l2 ? 900.0 : 400.0) : 0.02;
  Spec sp(w, h, k, kType<T>, ch, l2 ? NormL2 : NormL1, vss, 2.0);
  // Interleaved source image of ch channels, stored per layout.
  const std::vector<T> img = randomPixels<T>(size_t(iw) * ih * ch, seed);
  // The three values differ, so a mix-up of channels in the constant border would show.
  const T value[3] = {T(u8 ? 200 : 0.25), T(u8 ? 17 : 0.5), T(u8 ? 99 : 0.75)};
  // Source rows carry three spare elements, so a filter that took the row width for the step would
  // read wrong pixels; destination rows are packed. Both steps must stay multiples of sizeof(T),
  // as they are divided by it below.
  const int64_t srow = int64_t(iw) * pch * sizeof(T) + 3 * sizeof(T), drow = int64_t(w) * pch * sizeof(T);
  const int64_t planeS = srow / int64_t(sizeof(T)) * ih, planeD = int64_t(w) * h;
  Guarded<T> src(size_t(planeS) * planes), dst(size_t(planeD) * planes * pch);
  for (int p = 0; p < planes; ++p)
    for (int y = 0; y < ih; ++y)
      for (int x = 0; x < iw; ++x)
        for (int c = 0; c < pch; ++c)
          src[size_t(p * planeS + y * srow / int64_t(sizeof(T)) + x * pch + c)] =
              img[(size_t(y) * iw + x) * ch + (Lay == kP3 ? p : c)];
  // The float filler -7 cannot be a weighted mean of inputs between 0 and 1, so an element that
  // was never written fails the comparison.
  dst.fill(T(u8 ? 0xEE : -7));
  // First pixel of the region: m rows down and m pixels in. For planar images the same offset
  // applies in each plane, since call() adds the plane distance.
  const T* s0 = src.data() + m * srow / int64_t(sizeof(T)) + m * pch;
  // Kinds other than BorderConstant get a null value pointer, which the filter has to accept.
  const StatusCode st = call<T, Lay>(s0, srow, dst.data(), drow, planeS, planeD, w, h, word,
                                     (word & 0xF) == BorderConstant ? value : nullptr, sp.p, sp.buf->data(), wide);
  ASSERT_EQ(st, StatusOk);
  EXPECT_TRUE(sp.buf->canariesIntact());
  const Extended<T> e{img, iw, ih, ch, m, m, w, h, k == 1 ? 0 : (k - 1) / 2, word, value};
  // The model reads the tables from the filter's own record, so a wrong table would pass here; the
  // Tables test covers that.
  const std::vector<T> want = model(e, sp.h, ch, l2);
  int bad = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < ch; ++c) {
        const T got = Lay == kP3 ? dst[size_t(c * planeD + y * w + x)] : dst[size_t((y * w + x) * ch + c)];
        const T exp = want[(size_t(y) * w + x) * ch + c];
        bool ok;
        if constexpr (u8) ok = got == exp;
        else ok = ovktest::ulpDistance(got, exp) <= 8u;
        // bad counts the mismatches of this case, and only the first four are reported.
        if (!ok && ++bad < 5) ADD_FAILURE() << "pixel " << x << "," << y << " channel " << c << ": " << double(got)
                                            << " vs " << double(exp);
      }
}

template <class T, int Lay>
void sweep(uint64_t seed) {
  // The sum of squares is tried with three channels only, because a one-channel record refuses
  // NormL2 (see ErrorOrder).
  const bool three = Lay != kC1;
  const int words[] = {BorderReplicate, BorderMirror, BorderConstant, BorderInMemAll,
                       BorderReplicate | BorderInMemTop | BorderInMemBottom, BorderMirror | BorderInMemLeft,
                       BorderConstant | BorderInMemRight | BorderInMemTop, BorderMirror | BorderInMemAll};
  struct Shape {
    int w, h, k;
  };
  // Narrow and short regions (one bordered patch), every strip, vector tails,
  // and wide ones (the 8-bit 5 x 5, 7 x 7 and 9 x 9 rows walked in several
  // strips, the last one narrower).
  const Shape shapes[] = {{17, 9, 3}, {6, 6, 5}, {3, 3, 5}, {1, 7, 5}, {23, 2, 5}, {9, 11, 1}, {33, 12, 7}, {16, 8, 9},
                          {251, 3, 5}, {93, 4, 9}, {530, 4, 5}, {400, 5, 7}, {700, 3, 5}, {300, 4, 9}};
  // 14 shapes by 8 border words make 112 cases for one channel and 224 for three. The parity of
  // word + w picks the 64-bit or the int entry, and seed++ gives each case a seed of its own.
  for (const Shape& s : shapes)
    for (int word : words)
      for (int l2 = 0; l2 <= (three ? 1 : 0); ++l2)
        checkCase<T, Lay>(s.w, s.h, s.k, word, l2, (word + s.w) % 2 == 1, seed++);
}

TEST(FilterBilateral, Model8u) {
  sweep<uint8_t, kC1>(1);
  sweep<uint8_t, kC3>(2);
  sweep<uint8_t, kP3>(3);
}
TEST(FilterBilateral, Model32f) {
  sweep<float, kC1>(4);
  sweep<float, kC3>(5);
  sweep<float, kP3>(6);
}
TEST(FilterBilateral, Model64f) {
  sweep<double, kC1>(7);
  sweep<double, kC3>(8);
  sweep<double, kP3>(9);
}

// A sub-region with every side in memory gives the whole image's pixels
// there, whatever strips the whole image was cut into.
template <class T, int Lay>
void subRegion(int k, bool l2) {
  SCOPED_TRACE(testing::Message() << "k " << k << " l2 " << l2);
  const int W = 41, H = 23, ch = Lay == kC1 ? 1 : 3, pch = Lay == kC3 ? 3 : 1, planes = Lay == kP3 ? 3 : 1;
  const bool u8 = std::is_same_v<T, uint8_t>;
  // The record is made for the full W x H image and then serves the smaller region as well.
  Spec sp(W, H, k, kType<T>, ch, l2 ? NormL2 : NormL1, u8 ? 900.0 : 0.05, 3.0);
  const int64_t row = int64_t(W) * pch * sizeof(T), plane = int64_t(W) * pch * H;
  const std::vector<T> img = randomPixels<T>(size_t(plane) * planes, 11);
  std::vector<T> whole(img.size()), part(img.size(), T(0));
  // The extra parentheses keep the comma in call<T, Lay> from splitting the macro's arguments.
  ASSERT_EQ((call<T, Lay>(img.data(), row, whole.data(), row, plane, plane, W, H, BorderMirror, nullptr, sp.p,
                          sp.buf->data(), true)),
            StatusOk);
  // The part stays more than r pixels from each edge, so its windows never touch the border. For k
  // = 5 it starts at (4, 3) and measures 32 x 16, leaving 5 columns on the right and 4 rows below.
  const int r = (k - 1) / 2, x0 = r + 2, y0 = r + 1, w = W - 2 * r - 5, h = H - 2 * r - 3;
  const size_t at = size_t(y0) * W * pch + size_t(x0) * pch;
  // The part is written at its own place in an image of the same size, so one index serves both
  // results. It goes through the int entry, the whole image through the 64-bit one.
  ASSERT_EQ((call<T, Lay>(img.data() + at, row, part.data() + at, row, plane, plane, w, h, BorderInMemAll, nullptr,
                          sp.p, sp.buf->data(), false)),
            StatusOk);
  for (int p = 0; p < planes; ++p)
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0 * pch; x < (x0 + w) * pch; ++x) {
        const size_t i = size_t(p * plane + y * W * pch + x);
        // Compared by bits, without tolerance: a pixel may not depend on where it falls within a
        // strip. Widening to double is exact, so it hides no difference.
        ASSERT_EQ(ovktest::bitsOf(double(part[i])), ovktest::bitsOf(double(whole[i]))) << x << "," << y;
      }
}

TEST(FilterBilateral, SubRegionOfWholeImage) {
  subRegion<uint8_t, kC3>(5, true);
  subRegion<uint8_t, kC1>(7, false);
  subRegion<float, kP3>(5, false);
  subRegion<double, kC3>(3, true);
}

// Equal values stay; a 1 x 1 kernel copies; a NaN poisons every window that
// holds it; a zero value sigma gives NaN (floats) and 0 (8u) everywhere.
TEST(FilterBilateral, SpecialValues) {
  const int W = 20, H = 7;
  {
    // Equal pixels have distance 0, and dividing by the sum of the weights must return 77 exactly,
    // replicated borders included.
    Spec sp(W, H, 5, Type8u, 1, NormL1, 100.0, 4.0);
    std::vector<uint8_t> a(W * H, 77), d(W * H, 0);
    ASSERT_EQ(ovkiFilterBilateral_8u_C1R(a.data(), W, d.data(), W, ImageSize{W, H}, BorderReplicate, nullptr, sp.p,
                                         sp.buf->data()),
              StatusOk);
    EXPECT_EQ(d, a);
    Spec one(W, H, 1, Type8u, 1, NormL1, 100.0, 4.0);
    a = ovktest::uniform<uint8_t>(W * H, 0, 255, 3);
    // Taken before the call, to show that the 1 x 1 kernel leaves the work buffer untouched.
    sp.buf->snapshot();
    ASSERT_EQ(ovkiFilterBilateral_8u_C1R(a.data(), W, d.data(), W, ImageSize{W, H}, BorderMirror, nullptr, one.p,
                                         sp.buf->data()),
              StatusOk);
    EXPECT_EQ(d, a);
    EXPECT_TRUE(sp.buf->unchanged());
    Spec zero(W, H, 3, Type8u, 1, NormL1, 0.0, 4.0);
    // Only distance 0 keeps an entry; each larger one has an infinite negative exponent.
    EXPECT_EQ(zero.h.count, 1);
  }
  {
    Spec sp(W, H, 3, Type32f, 1, NormL1, 0.5, 4.0);
    std::vector<float> a(W * H, 0.5f), d(W * H, 0);
    // The NaN at (10, 3) reaches the 3 x 3 pixels around it. The infinity in the corner does the
    // same to its four windows: its distance to a finite pixel is infinite, the weight becomes 0,
    // and 0 times infinity is NaN.
    a[3 * W + 10] = NAN;
    a[0] = INFINITY;
    ASSERT_EQ(ovkiFilterBilateral_32f_C1R(a.data(), W * 4, d.data(), W * 4, ImageSize{W, H}, BorderReplicate,
                                          nullptr, sp.p, sp.buf->data()),
              StatusOk);
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        const bool nan = (std::abs(y - 3) <= 1 && std::abs(x - 10) <= 1) || (y <= 1 && x <= 1);
        EXPECT_EQ(std::isnan(d[y * W + x]), nan) << x << "," << y;
        if (!nan) {
          EXPECT_EQ(d[y * W + x], 0.5f);
        }
      }
    // Even equal pixels get no weight here: 0 times minus infinity is NaN, which fails the test on
    // the exponent in model(), and the mean becomes 0 / 0.
    Spec zero(W, H, 3, Type64f, 3, NormL2, 0.0, 4.0);
    std::vector<double> b(W * H * 3, 0.25), e(W * H * 3, 0);
    ASSERT_EQ(ovkiFilterBilateral_64f_C3R(b.data(), W * 24, e.data(), W * 24, ImageSize{W, H}, BorderMirror, nullptr,
                                          zero.p, zero.buf->data()),
              StatusOk);
    for (double v : e) EXPECT_TRUE(std::isnan(v));
  }
  {
    // At the exponent cut: with the value square sigma 0.5, a = -d^2; d^2
    // equal to 35 weighs 0, one step below it weighs e^a.
    Spec sp(3, 1, 3, Type64f, 1, NormL1, 0.5, 1e300);
    const double zero[3] = {0.0, 0.0, 0.0};
    const double at = std::sqrt(35.0);
    // The case rests on the square of the rounded root being exactly 35, so this is checked before
    // use.
    ASSERT_EQ(at * at, 35.0);
    for (double d : {at, std::nextafter(at, 0.0)}) {
      double a[3] = {d, 0.0, 0.0}, o[3];
      ASSERT_EQ(ovkiFilterBilateral_64f_C1R(a, 24, o, 24, ImageSize{3, 1}, BorderConstant, zero, sp.p,
                                            sp.buf->data()),
                StatusOk);
      const double w = d * d < 35.0 ? std::exp(-(d * d)) : 0.0;
      // The centre window holds d once and eight zeros, five of them nearest the region's own and
      // the constant border's. The huge spatial sigma makes all the spatial weights 1, so the mean
      // is w * d / (w + 8).
      EXPECT_LE(ovktest::ulpDistance(o[1], w * d / (w + 8.0)), 4u) << d;
      // At exactly 35 the output must be a true 0, while one step below it the tiny weight must
      // still show.
      EXPECT_EQ(o[1] == 0.0, d == at);
    }
  }
}

// Every error path: the status and nothing written.
TEST(FilterBilateral, Errors) {
  const int W = 8, H = 6;
  Spec c1(W, H, 3, Type32f, 1, NormL1, 1.0, 1.0), c3(W, H, 3, Type32f, 3, NormL1, 1.0, 1.0);
  std::vector<float> a(W * H * 3, 1.0f);
  Guarded<float> d(W * H * 3);
  d.fill(-1.0f);
  d.snapshot();
  c1.buf->snapshot();
  const float v[3] = {0, 0, 0};
  uint8_t* buf = c1.buf->data();
  // The destination and the height are the same for every row. A row spoils one argument or
  // several at once, and then its status tells which check comes first.
  struct Case {
    const float* src;
    int ss, ds, w;
    int word;
    const float* value;
    const FilterBilateralSpec* spec;
    uint8_t* buf;
    StatusCode want;
  };
  const int S = W * 4;
  // Null pointers win over width 0, width 0 over a bad border word, and a bad step over a bad
  // border word. A null value is refused as soon as the low four bits are 6, even in the invalid
  // word 0x106; -10 also ends in 6 but has higher bits set, so it fails as a border type.
  const Case cases[] = {
      {nullptr, S, S, W, BorderReplicate, v, c1.p, buf, StatusNullPointer},
      {a.data(), S, S, W, BorderReplicate, v, nullptr, buf, StatusNullPointer},
      {a.data(), S, S, W, BorderReplicate, v, c1.p, nullptr, StatusNullPointer},
      {a.data(), S, S, W, 0x16, nullptr, c1.p, buf, StatusNullPointer},
      {a.data(), S, S, W, 0x106, nullptr, c1.p, buf, StatusNullPointer},
      {a.data(), S, S, 0, 0x106, nullptr, c1.p, buf, StatusNullPointer},
      {a.data(), S, S, 0, 0x2, v, c1.p, buf, StatusBadSize},
      {a.data(), S, S - 1, W, 0x2, v, c1.p, buf, StatusBadStep},
      {a.data(), 0, S, W, 0x2, v, c1.p, buf, StatusBadStep},
      {a.data(), S, S, W, 0x106, v, c1.p, buf, StatusBadBorderType},
      {a.data(), S, S, W, 0x2, v, c1.p, buf, StatusBadBorderType},
      {a.data(), S, S, W, 0x4, v, c1.p, buf, StatusBadBorderType},
      {a.data(), S, S, W, 0x5, v, c1.p, buf, StatusBadBorderType},
      {a.data(), S, S, W, 0x7, v, c1.p, buf, StatusBadBorderType},
      {a.data(), S, S, W, 0x70, v, c1.p, buf, StatusBadBorderType},
      {a.data(), S, S, W, -10, v, c1.p, buf, StatusBadBorderType},
      {a.data(), S, S, W, BorderReplicate, v, c3.p, buf, StatusSpecMismatch},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(&c - cases);
    EXPECT_EQ(ovkiFilterBilateral_32f_C1R(c.src, c.ss, d.data(), c.ds, ImageSize{c.w, H}, c.word, c.value, c.spec,
                                          c.buf),
              c.want);
    EXPECT_TRUE(d.unchanged());
    EXPECT_TRUE(c1.buf->unchanged());
  }
  // Any positive source step passes; the row bytes exactly as the step (the
  // in-memory border reads a pixel to the left and a step above the region).
  EXPECT_EQ(ovkiFilterBilateral_32f_C1R(a.data() + 4, 1, d.data(), S, ImageSize{W, 1}, BorderInMemAll | BorderReplicate,
                                        nullptr, c1.p, buf),
            StatusOk);
  // The successful call above wrote a row into d, so later checks need a new snapshot.
  d.snapshot();
  // A three-channel record serves C3R and P3R; planar null arrays come first.
  const float* ps[3] = {a.data(), a.data(), a.data()};
  // Only the third destination plane is null, so a check of the first pointer alone would miss it.
  float* pd[3] = {d.data(), d.data() + W * H, nullptr};
  const int st[3] = {S, S, S};
  const int64_t st64[3] = {S, S, S};
  EXPECT_EQ(ovkiFilterBilateral_32f_P3R(ps, nullptr, pd, st, ImageSize{0, 0}, 0x70, nullptr, nullptr, nullptr),
            StatusNullPointer);
  EXPECT_EQ(ovkiFilterBilateral_32f_P3R(ps, st, pd, st, ImageSize{W, H}, BorderReplicate, nullptr, c3.p, buf),
            StatusNullPointer);
  pd[2] = d.data() + 2 * W * H;
  EXPECT_EQ(ovkiFilterBilateral_32f_P3R_L(ps, st64, pd, st64, ImageSizeL{W, H}, BorderReplicate, nullptr, c1.p, buf),
            StatusSpecMismatch);
  // Only the last plane's step is short, by one byte, so the steps must be checked beyond the
  // first plane.
  const int64_t bad[3] = {S, S, S - 1};
  EXPECT_EQ(ovkiFilterBilateral_32f_P3R_L(ps, st64, pd, bad, ImageSizeL{W, H}, BorderReplicate, nullptr, c3.p, buf),
            StatusBadStep);
  EXPECT_TRUE(d.unchanged());
  // Rows of three interleaved channels take 3 * S = 96 bytes; the planar call below uses the same
  // record with S = 32 per plane.
  EXPECT_EQ(ovkiFilterBilateral_32f_C3R(a.data(), 3 * S, d.data(), 3 * S, ImageSize{W, H}, BorderReplicate, nullptr,
                                        c3.p, c3.buf->data()),
            StatusOk);
  EXPECT_EQ(ovkiFilterBilateral_32f_P3R(ps, st, pd, st, ImageSize{W, H}, BorderReplicate, nullptr, c3.p,
                                        c3.buf->data()),
            StatusOk);
}

// Against cv::bilateralFilter with replicated borders. OpenCV weighs a disk
// of the window and rounds its own tables, so the results agree only
// roughly; the bound is the one measured here.
TEST(FilterBilateral, OpenCv) {
  const int W = 64, H = 48, k = 5;
  cv::Mat a(H, W, CV_8UC1);
  // The upper bound of randu is exclusive, so the values are 0 to 255. The blur brings neighbours
  // closer together, so more of them get a noticeable weight.
  cv::randu(a, 0, 256);
  cv::GaussianBlur(a, a, cv::Size(5, 5), 1.5);
  cv::Mat ref;
  const double sc = 30.0, ss = 1.0;
  cv::bilateralFilter(a, ref, k, sc, ss, cv::BORDER_REPLICATE);
  // OpenCV takes the sigmas themselves, this filter their squares: 30 becomes 900.
  Spec sp(W, H, k, Type8u, 1, NormL1, sc * sc, ss * ss);
  cv::Mat d(H, W, CV_8UC1);
  ASSERT_EQ(ovkiFilterBilateral_8u_C1R(a.ptr(), int(a.step), d.ptr(), int(d.step), ImageSize{W, H}, BorderReplicate,
                                       nullptr, sp.p, sp.buf->data()),
            StatusOk);
  double maxDiff = 0, sum = 0;
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      const double e = std::abs(int(d.at<uint8_t>(y, x)) - int(ref.at<uint8_t>(y, x)));
      maxDiff = std::max(maxDiff, e);
      sum += e;
    }
  // Puts the measured maximum into the test report, where it can be seen even when the bounds
  // hold.
  RecordProperty("max_abs_diff", int(maxDiff));
  EXPECT_LE(maxDiff, 3.0);
  EXPECT_LE(sum / (W * H), 0.5);
}

}  // namespace
