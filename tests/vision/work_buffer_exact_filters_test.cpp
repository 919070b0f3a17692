// Filters, pipelines and pyramids with every spec, state and work buffer at
// exactly its queried size (see exact_buffers.h): regions of one pixel, one
// row, one column and small blocks, kernels larger than the region, every
// border kind with the in-memory sides, every type and layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "exact_buffers.h"
#include "ovkcv.h"

namespace {

using namespace ovktest::exact;

// Maps a pixel type to the type code the size queries and Init calls expect. Anything other than
// the three integer types falls through to Type32f, so a new driver type such as int8_t would be
// sized as float unless a line is added for it here.
template <class T>
constexpr DataTypeCode typeOf() {
  if constexpr (std::is_same_v<T, std::uint8_t>) return Type8u;
  if constexpr (std::is_same_v<T, std::uint16_t>) return Type16u;
  if constexpr (std::is_same_v<T, std::int16_t>) return Type16s;
  return Type32f;
}

// Four entries cover the widest layout used here, C4. The array is static, so the returned pointer
// stays valid after the call and can be handed to entries that take one border value per channel.
template <class T>
const T* borderValues() {
  static const T v[4] = {T(7), T(9), T(11), T(13)};
  return v;
}

// A border value as the entry takes it: one value, or one per channel.
template <class T>
struct Bv {
  // The parameter type of the entry picks the conversion: a C1 entry taking T gets the value 7,
  // and a multi-channel entry taking const T* gets the array. This lets one templated call with
  // Bv<S>{} compile for both signatures.
  operator T() const { return T(7); }
  operator const T*() const { return borderValues<T>(); }
};

// Small positive taps, a tent repeated along the kernel.
template <class K>
std::vector<K> taps(int n) {
  std::vector<K> v(static_cast<std::size_t>(n));
  // Each block of 16 taps climbs from 1 to 8 and falls back to 1: i = 0..7 gives 1..8, i = 8 gives
  // 1 + 7 = 8 and i = 15 gives 1 + 0 = 1. No tap is ever zero or negative, so the values also fit
  // unsigned kernels. A short kernel is just the start of the climb, e.g. 1, 2, 3 for n = 3.
  for (int i = 0; i < n; ++i) v[i] = K(1 + (i % 16 < 8 ? i % 8 : 7 - i % 8));
  return v;
}

// ---------------------------------------------------------------- separable

template <class S, class D, class F32, class F64>
void separable(const char* name, int ch, bool intTaps, F32 f32, F64 f64) {
  // The same array is passed as both the row and the column kernel, so it must hold at least the
  // longer side of every kernel size below. The 1x129 kernel sets the length; adding a longer one
  // means raising 129 as well.
  const std::vector<float> kRowF = taps<float>(129);
  const std::vector<std::int16_t> kRowI = taps<std::int16_t>(129);
  // This code goes to both the spec query and the buffer query and has to agree with the Init
  // variant chosen further down, since the integer and float kernels differ in tap size.
  const DataTypeCode tap = intTaps ? Type16s : Type32f;
  for (ImageSize k : {ImageSize{3, 1}, ImageSize{1, 3}, ImageSize{9, 7}, ImageSize{15, 15}, ImageSize{2, 4},
                      ImageSize{3, 70}, ImageSize{70, 3}, ImageSize{1, 129}})
    for (ImageSize r : shapes()) {
      // In-memory sides read up to half a kernel beyond the region.
      Image<S> src(r.width, r.height, ch, std::max(k.width, k.height) / 2 + 1);
      // Only the source gets a margin, because only the source is read beyond the region. With
      // kernel 3x70 that margin is 70 / 2 + 1 = 36 pixels, while the destination is created with
      // 0.
      Image<D> dst(r.width, r.height, ch, 0);
      for (BorderType b : borderWords({BorderReplicate, BorderMirror, BorderConstant}, r))
        for (int wide : {0, 1}) {
          const std::string what = std::string(name) + (wide ? "_L " : " ") + sz(r) + " kernel " + sz(k) +
                                   " border " + std::to_string(b);
          // The lambda does the full sequence of query, allocate, Init and filter, taking each
          // block from the arena at the size just queried. A nonzero status ends it at once and is
          // handed to expectFits, so a later step never runs on a size or spec that was not filled
          // in.
          expectFits(what, [&](Arena& a) -> StatusCode {
            int ss = 0;
            if (StatusCode s = ovkiFilterSeparableGetSpecSize(k, tap, ch, &ss)) return s;
            auto* spec = reinterpret_cast<SeparableFilterSpec*>(a(ss));
            // Two calls are needed because the integer Init takes two extra arguments after the
            // kernel size that the float form does not have. Both write into the arena block
            // obtained from the spec query just above.
            StatusCode s = intTaps ? ovkiFilterSeparableInit_16s(kRowI.data(), kRowI.data(), k, 64, 0, typeOf<S>(), ch, spec)
                                   : ovkiFilterSeparableInit_32f(kRowF.data(), kRowF.data(), k, typeOf<S>(), ch, spec);
            if (s) return s;
            if (wide) {
              std::int64_t bs = 0;
              // The wide path differs only in the buffer query and the filter call. Its spec comes
              // from the same int-sized query and Init as the narrow path, so this also runs the
              // _L filter on a spec built by the 32-bit functions.
              if ((s = ovkiFilterSeparableGetBufferSize_L(src.roiL(), k, typeOf<S>(), tap, ch, &bs))) return s;
              return f64(src.p(), src.step(), dst.p(), dst.step(), src.roiL(), b, Bv<S>{}, spec, a(bs));
            }
            int bs = 0;
            if ((s = ovkiFilterSeparableGetBufferSize(r, k, typeOf<S>(), tap, ch, &bs))) return s;
            return f32(src.p(), src.step(), dst.p(), dst.step(), r, b, Bv<S>{}, spec, a(bs));
          });
        }
    }
}

TEST(WorkBufferExact, Separable) {
// Token pasting builds the entry names, so OVK_SEP(8u16s, ..., C3, 3, true) passes
// ovkiFilterSeparable_8u16s_C3R and its _L twin. S and D are given explicitly, while the function
// pointer types are deduced. The last argument selects 16s taps when true and 32f taps when false.
#define OVK_SEP(t, S, D, C, n, i) \
  separable<S, D>("Separable_" #t "_" #C, n, i, ovkiFilterSeparable_##t##_##C##R, ovkiFilterSeparable_##t##_##C##R_L)
#define OVK_SEP3(t, S, D, i)  \
  OVK_SEP(t, S, D, C1, 1, i); \
  OVK_SEP(t, S, D, C3, 3, i); \
  OVK_SEP(t, S, D, C4, 4, i)
  OVK_SEP3(8u, std::uint8_t, std::uint8_t, true);
  OVK_SEP3(8u16s, std::uint8_t, std::int16_t, true);
  OVK_SEP3(16s, std::int16_t, std::int16_t, true);
  // From here the taps are float: the 16u and 32f images are paired with 32f kernels, the three
  // sets above with 16s kernels.
  OVK_SEP3(16u, std::uint16_t, std::uint16_t, false);
  OVK_SEP3(32f, float, float, false);
#undef OVK_SEP3
#undef OVK_SEP
}

// The separable work buffer is the documented sum of the slot array, the
// ring rows and the work area; it does not depend on the height.
TEST(WorkBufferExact, SeparableQueryIsTheDocumentedSum) {
  for (ImageSize r : shapes())
    for (ImageSize k : {ImageSize{1, 1}, ImageSize{3, 3}, ImageSize{9, 7}, ImageSize{15, 2}})
      for (int ch : {1, 3, 4})
        for (DataTypeCode tap : {Type16s, Type32f}) {
          // Bytes per tap, which scales the kernel-width term of the expected size.
          const std::int64_t t = tap == Type16s ? 2 : 4;
          // For a width of 1, a 3x3 kernel, C1 and 16s taps this gives 256 * 3 + 8 * 3 + 4 * ((1 +
          // 3 - 1) * 3 + 2 * 3) = 768 + 24 + 60 = 852. Float taps raise the last part to 4 * (9 +
          // 12) = 84 and the total to 876. The region height does not appear, so shapes that
          // differ only in height must get equal answers.
          const std::int64_t want = 256 * k.width + 8 * k.height +
                                    4 * ch * ((r.width + k.width - 1) * std::int64_t(k.height) + t * k.width);
          int bs = 0;
          // ASSERT rather than EXPECT, because after a failed query bs would tell nothing about
          // the formula. The test covers 8u sources only.
          ASSERT_EQ(ovkiFilterSeparableGetBufferSize(r, k, Type8u, tap, ch, &bs), StatusOk);
          EXPECT_EQ(bs, want) << sz(r) << " kernel " << sz(k) << " C" << ch << " taps " << tap;
        }
}

// ---------------------------------------------------------------- Gaussian

template <class T, class F32, class FB, class F64>
void gaussian(const char* name, int ch, F32 f32, FB fBorder, F64 f64) {
  for (int ks : {3, 5, 7, 11, 21, 67})
    for (ImageSize r : shapes()) {
      // The margin grows with the kernel: size 67 needs 67 / 2 + 1 = 34 pixels around the region
      // for the border words that read real pixels there.
      Image<T> src(r.width, r.height, ch, ks / 2 + 1);
      Image<T> dst(r.width, r.height, ch, 0);
      for (BorderType b : borderWords({BorderReplicate, BorderMirror, BorderConstant}, r)) {
        const std::string what = std::string(name) + " " + sz(r) + " kernel " + std::to_string(ks) + " border " +
                                 std::to_string(b);
        expectFits(what, [&](Arena& a) -> StatusCode {
          // One query yields both sizes, and the two blocks then serve three calls in a row: Init,
          // the filter that takes the border type and the Border form. Init receives the work
          // buffer too, so the filters run on memory Init may already have written.
          int ss = 0, bs = 0;
          if (StatusCode s = ovkiFilterGaussianGetBufferSize(r, ks, typeOf<T>(), ch, &ss, &bs)) return s;
          auto* spec = reinterpret_cast<GaussianBorderSpec*>(a(ss));
          std::uint8_t* buf = a(bs);
          if (StatusCode s = ovkiFilterGaussianInit(r, ks, 1.5f, b, typeOf<T>(), ch, spec, buf)) return s;
          if (StatusCode s = f32(src.p(), src.step(), dst.p(), dst.step(), r, b, borderValues<T>(), spec, buf))
            return s;
          // This form is not given b; the border type reaches it only through the spec that Init
          // filled. Init therefore has to be called with the same border as the case being tested.
          // The value goes through Bv because C1 takes a scalar and C3 a pointer.
          return fBorder(src.p(), src.step(), dst.p(), dst.step(), r, Bv<T>{}, spec, buf);
        });
        expectFits(what + " _L", [&](Arena& a) -> StatusCode {
          // The _L form uses three separate blocks: ss for the spec, is for Init's scratch memory
          // and bs for the filter call. Here the border type is also an input of the buffer query,
          // so query, Init and filter must all be passed the same b.
          std::int64_t ss = 0, is = 0, bs = 0;
          if (StatusCode s = ovkiFilterGaussianGetSpecSize_L(ks, typeOf<T>(), ch, &ss, &is)) return s;
          if (StatusCode s = ovkiFilterGaussianGetBufferSize_L(src.roiL(), ks, typeOf<T>(), b, ch, &bs)) return s;
          auto* spec = reinterpret_cast<GaussianSpec*>(a(ss));
          if (StatusCode s = ovkiFilterGaussianInit_L(src.roiL(), ks, 1.5f, b, typeOf<T>(), ch, spec, a(is))) return s;
          return f64(src.p(), src.step(), dst.p(), dst.step(), src.roiL(), b, borderValues<T>(), spec, a(bs));
        });
      }
    }
}

TEST(WorkBufferExact, Gaussian) {
#define OVK_GAUSS(t, T, C, n)                                                                                  \
  gaussian<T>("Gaussian_" #t "_" #C, n, ovkiFilterGaussian_##t##_##C##R, ovkiFilterGaussianBorder_##t##_##C##R, \
              ovkiFilterGaussian_##t##_##C##R_L)
  OVK_GAUSS(8u, std::uint8_t, C1, 1);
  OVK_GAUSS(8u, std::uint8_t, C3, 3);
  OVK_GAUSS(16u, std::uint16_t, C1, 1);
  OVK_GAUSS(16u, std::uint16_t, C3, 3);
  OVK_GAUSS(16s, std::int16_t, C1, 1);
  OVK_GAUSS(16s, std::int16_t, C3, 3);
  OVK_GAUSS(32f, float, C1, 1);
  OVK_GAUSS(32f, float, C3, 3);
#undef OVK_GAUSS
}

// ---------------------------------------------------------------- fixed filters

template <class S, class D, class Q, class F>
void fixedFilter(const char* name, Q query, F filter, bool inPlace) {
  for (MaskSizeCode m : {Mask3x3, Mask5x5})
    for (ImageSize r : shapes())
      for (BorderType b : borderWords({BorderReplicate, BorderMirror, BorderConstant}, r))
        for (int ip = 0; ip <= (inPlace ? 1 : 0); ++ip) {
          // The low four bits hold the border kind; masking drops the in-memory side bits, so one
          // comparison covers a kind together with its side variants.
          const int kind = b & 0xF;
          if (ip && !(kind == BorderReplicate || kind == BorderConstant || b == BorderType(BorderMirror | BorderInMemBottom)))
            continue;
          // With this line, in-place runs are left to the replicate and constant kinds. Mirror
          // words are run with a separate destination only.
          if (ip && kind == BorderMirror) continue;
          // Both images are created inside the ip loop, so an in-place run that overwrites src
          // cannot pass its output on as the input of the next case.
          Image<S> src(r.width, r.height, 1);
          Image<D> dst(r.width, r.height, 1);
          const std::string what = std::string(name) + " " + sz(r) + " mask " + std::to_string(m) + " border " +
                                   std::to_string(b) + (ip ? " in place" : "");
          expectFits(what, [&](Arena& a) -> StatusCode {
            int bs = 0;
            if (StatusCode s = query(r, m, &bs)) return s;
            // When S and D differ, src.p() is not a valid destination pointer and the call would
            // not compile, so the branch is discarded. A caller that passed inPlace = true for
            // such a pair would get a second out-of-place run labelled "in place"; set the flag
            // only where the types match.
            if constexpr (std::is_same_v<S, D>) {
              if (ip) return filter(src.p(), src.step(), src.p(), src.step(), r, m, b, S(3), a(bs));
            }
            return filter(src.p(), src.step(), dst.p(), dst.step(), r, m, b, S(3), a(bs));
          });
        }
}

TEST(WorkBufferExact, FixedFilters) {
  fixedFilter<std::uint8_t, std::uint8_t>("Lowpass_8u", ovkiFilterLowpassGetBufferSize_8u_C1R,
                                          ovkiFilterLowpassBorder_8u_C1R, true);
  fixedFilter<float, float>("Lowpass_32f", ovkiFilterLowpassGetBufferSize_32f_C1R, ovkiFilterLowpassBorder_32f_C1R,
                            true);
  fixedFilter<std::uint8_t, std::int16_t>("Laplacian_8u16s", ovkiFilterLaplacianGetBufferSize_8u16s_C1R,
                                          ovkiFilterLaplacianBorder_8u16s_C1R, false);
  fixedFilter<float, float>("Laplacian_32f", ovkiFilterLaplacianGetBufferSize_32f_C1R,
                            ovkiFilterLaplacianBorder_32f_C1R, false);
  fixedFilter<std::uint8_t, std::int16_t>("SobelCross_8u16s", ovkiFilterSobelCrossGetBufferSize_8u16s_C1R,
                                          ovkiFilterSobelCrossBorder_8u16s_C1R, false);
  fixedFilter<float, float>("SobelCross_32f", ovkiFilterSobelCrossGetBufferSize_32f_C1R,
                            ovkiFilterSobelCrossBorder_32f_C1R, false);
}

// ---------------------------------------------------------------- pipelines

// Pipeline kernels: tents of many lengths, and the binomial kernels that
// have paths of their own (negative divisors are accepted).
template <class K>
struct PipeKernel {
  std::vector<K> taps;
  int divisor;
};

template <class K>
std::vector<PipeKernel<K>> pipeKernels() {
  std::vector<PipeKernel<K>> v;
  // The nine tent lengths run from a single tap to 100 and all use divisor 9, which is not tied to
  // the sum of the taps. The binomial kernels added next use their own sums: 1 + 4 + 6 + 4 + 1 =
  // 16 and 1 + 2 + 1 = 4.
  for (int n : {1, 2, 3, 5, 7, 12, 17, 65, 100}) v.push_back({taps<K>(n), 9});
  v.push_back({{K(1), K(4), K(6), K(4), K(1)}, 16});
  v.push_back({{K(1), K(2), K(1)}, 4});
  // Left out for uint16_t taps, which is_signed_v rejects. Float passes the test as well, but its
  // wrappers drop the divisor, so for float this entry repeats the first binomial kernel.
  if constexpr (std::is_signed_v<K>) v.push_back({{K(1), K(4), K(6), K(4), K(1)}, -16});
  return v;
}

// Row pipeline: the divisor argument only for the integer forms.
template <class S, class D, class K, class Q, class F>
void rowPipeline(const char* name, int ch, Q query, F filter) {
  for (const PipeKernel<K>& pk : pipeKernels<K>())
    for (ImageSize r : shapes()) {
      const int ks = static_cast<int>(pk.taps.size());
      // The margin is a whole kernel plus one, not half, because the anchor may sit at either end.
      // With anchor 0 or ks - 1 up to ks - 1 pixels on one side of the region can be needed.
      Image<S> src(r.width, r.height, ch, ks + 1);
      // The filter writes through an array of row pointers, so each row is its own vector of
      // exactly width * ch elements and ptr holds exactly one pointer per region row.
      std::vector<std::vector<D>> rows(r.height, std::vector<D>(static_cast<std::size_t>(r.width) * ch));
      std::vector<D*> ptr(r.height);
      for (int y = 0; y < r.height; ++y) ptr[y] = rows[y].data();
      for (BorderType b : borderWords({BorderReplicate, BorderMirror, BorderConstant}, r))
        for (int anchor : {0, ks / 2, ks - 1}) {
          const std::string what = std::string(name) + " " + sz(r) + " kernel " + std::to_string(ks) + " divisor " +
                                   std::to_string(pk.divisor) + " anchor " + std::to_string(anchor) + " border " +
                                   std::to_string(b);
          expectFits(what, [&](Arena& a) -> StatusCode {
            int bs = 0;
            if (StatusCode s = query(r, ks, &bs)) return s;
            return filter(src.p(), src.step(), ptr.data(), r, pk.taps.data(), ks, anchor, b, pk.divisor, a(bs));
          });
        }
    }
}

template <class S, class D, class K, class Q, class F>
void columnPipeline(const char* name, int ch, Q query, F filter) {
  for (const PipeKernel<K>& pk : pipeKernels<K>())
    for (ImageSize r : shapes()) {
      const int ks = static_cast<int>(pk.taps.size());
      // A column kernel needs ks source rows for each output row, and neighbouring outputs share
      // ks - 1 of them. A region 4 rows high with 5 taps therefore takes 4 + 5 - 1 = 8 row
      // pointers. All rows are supplied, which is why there is no border or anchor loop here.
      const int n = r.height + ks - 1;
      std::vector<std::vector<S>> rows;
      for (int y = 0; y < n; ++y)
        rows.push_back(ovktest::uniform<S>(static_cast<std::size_t>(r.width) * ch, S(0), S(100), y + 1));
      std::vector<const S*> ptr(n);
      for (int y = 0; y < n; ++y) ptr[y] = rows[y].data();
      std::vector<D> dst(static_cast<std::size_t>(r.width) * ch * r.height);
      // The step is in bytes and has no padding: 3 pixels of C3 int16_t give 3 * 3 * 2 = 18. The
      // destination vector has exactly height such rows.
      const int dstStep = r.width * ch * static_cast<int>(sizeof(D));
      const std::string what =
          std::string(name) + " " + sz(r) + " kernel " + std::to_string(ks) + " divisor " + std::to_string(pk.divisor);
      expectFits(what, [&](Arena& a) -> StatusCode {
        int bs = 0;
        if (StatusCode s = query(r, ks, &bs)) return s;
        return filter(ptr.data(), dst.data(), dstStep, r, pk.taps.data(), ks, pk.divisor, a(bs));
      });
    }
}

TEST(WorkBufferExact, Pipelines) {
// The captureless lambda gives the C1 and C3 entries one common signature by placing bv, a scalar
// for C1 and a pointer for C3, into the call itself. The first argument is only pasted into names,
// so Low_16s selects the _Low_16s_ entries with the same types as 16s.
#define OVK_ROWI(t, S, C, n, bv)                                                                                     \
  rowPipeline<S, std::int16_t, std::int16_t>(                                                                     \
      "RowPipeline_" #t "_" #C, n, ovkiFilterRowBorderPipelineGetBufferSize_##t##_##C##R,                          \
      [](const S* p, int st, std::int16_t** d, ImageSize r, const std::int16_t* k, int ks, int x, BorderType b,    \
         int dv, std::uint8_t* buf) { return ovkiFilterRowBorderPipeline_##t##_##C##R(p, st, d, r, k, ks, x, b, bv, dv, buf); })
  OVK_ROWI(8u16s, std::uint8_t, C1, 1, std::uint8_t(3));
  OVK_ROWI(8u16s, std::uint8_t, C3, 3, borderValues<std::uint8_t>());
  OVK_ROWI(16s, std::int16_t, C1, 1, std::int16_t(3));
  OVK_ROWI(16s, std::int16_t, C3, 3, borderValues<std::int16_t>());
  OVK_ROWI(Low_16s, std::int16_t, C1, 1, std::int16_t(3));
  OVK_ROWI(Low_16s, std::int16_t, C3, 3, borderValues<std::int16_t>());
#undef OVK_ROWI
#define OVK_ROWU(C, n, bv)                                                                                          \
  rowPipeline<std::uint16_t, std::uint16_t, std::uint16_t>(                                                      \
      "RowPipeline_16u_" #C, n, ovkiFilterRowBorderPipelineGetBufferSize_16u_##C##R,                              \
      [](const std::uint16_t* p, int st, std::uint16_t** d, ImageSize r, const std::uint16_t* k, int ks, int x,   \
         BorderType b, int dv, std::uint8_t* buf) {                                                              \
        return ovkiFilterRowBorderPipeline_16u_##C##R(p, st, d, r, k, ks, x, b, bv, dv < 0 ? -dv : dv, buf);      \
      })
  OVK_ROWU(C1, 1, std::uint16_t(3));
  OVK_ROWU(C3, 3, borderValues<std::uint16_t>());
#undef OVK_ROWU
  // The float entries have no divisor parameter, so the wrapper takes it as an unnamed int and
  // ignores it. For float cases the divisor printed in the case name has no effect on the result.
  rowPipeline<float, float, float>(
      "RowPipeline_32f_C1", 1, ovkiFilterRowBorderPipelineGetBufferSize_32f_C1R,
      [](const float* p, int st, float** d, ImageSize r, const float* k, int ks, int x, BorderType b, int,
         std::uint8_t* buf) { return ovkiFilterRowBorderPipeline_32f_C1R(p, st, d, r, k, ks, x, b, 3.f, buf); });
  rowPipeline<float, float, float>(
      "RowPipeline_32f_C3", 3, ovkiFilterRowBorderPipelineGetBufferSize_32f_C3R,
      [](const float* p, int st, float** d, ImageSize r, const float* k, int ks, int x, BorderType b, int,
         std::uint8_t* buf) {
        return ovkiFilterRowBorderPipeline_32f_C3R(p, st, d, r, k, ks, x, b, borderValues<float>(), buf);
      });
// The wrapper fixes the argument order that columnPipeline calls with. D can be int8_t here
// because that driver uses D only for the destination and its step and never asks typeOf for a
// code.
#define OVK_COLI(t, S, D, K, C, n)                                                                                   \
  columnPipeline<S, D, K>("ColumnPipeline_" #t "_" #C, n, ovkiFilterColumnPipelineGetBufferSize_##t##_##C##R,     \
                          [](const S* const* p, D* d, int st, ImageSize r, const K* k, int ks, int dv,         \
                             std::uint8_t* buf) { return ovkiFilterColumnPipeline_##t##_##C##R(p, d, st, r, k, ks, dv, buf); })
  OVK_COLI(16s8u, std::int16_t, std::uint8_t, std::int16_t, C1, 1);
  OVK_COLI(16s8u, std::int16_t, std::uint8_t, std::int16_t, C3, 3);
  OVK_COLI(16s8s, std::int16_t, std::int8_t, std::int16_t, C1, 1);
  OVK_COLI(16s8s, std::int16_t, std::int8_t, std::int16_t, C3, 3);
  OVK_COLI(16s, std::int16_t, std::int16_t, std::int16_t, C1, 1);
  OVK_COLI(16s, std::int16_t, std::int16_t, std::int16_t, C3, 3);
  OVK_COLI(Low_16s, std::int16_t, std::int16_t, std::int16_t, C1, 1);
  OVK_COLI(Low_16s, std::int16_t, std::int16_t, std::int16_t, C3, 3);
  OVK_COLI(16u, std::uint16_t, std::uint16_t, std::uint16_t, C1, 1);
  OVK_COLI(16u, std::uint16_t, std::uint16_t, std::uint16_t, C3, 3);
#undef OVK_COLI
  columnPipeline<float, float, float>(
      "ColumnPipeline_32f_C1", 1, ovkiFilterColumnPipelineGetBufferSize_32f_C1R,
      [](const float* const* p, float* d, int st, ImageSize r, const float* k, int ks, int, std::uint8_t* buf) {
        return ovkiFilterColumnPipeline_32f_C1R(p, d, st, r, k, ks, buf);
      });
  columnPipeline<float, float, float>(
      "ColumnPipeline_32f_C3", 3, ovkiFilterColumnPipelineGetBufferSize_32f_C3R,
      [](const float* const* p, float* d, int st, ImageSize r, const float* k, int ks, int, std::uint8_t* buf) {
        return ovkiFilterColumnPipeline_32f_C3R(p, d, st, r, k, ks, buf);
      });
}

// ---------------------------------------------------------------- pyramids

TEST(WorkBufferExact, PyramidRecord) {
  for (ImageSize r : shapes())
    for (float rate : {2.0f, 1.5f, 3.7f})
      for (int level : {1, 3, 12}) {
        // Only the size query and Init are exercised; no layer is processed. Twelve levels at rate
        // 2 amount to a reduction by 4096, so small regions have nothing left to shrink long
        // before the last level, and the record must still fit its queried size.
        expectFits("Pyramid " + sz(r) + " level " + std::to_string(level) + " rate " + std::to_string(rate),
                   [&](Arena& a) -> StatusCode {
                     std::int32_t ps = 0, bs = 0;
                     if (StatusCode s = ovkiPyramidGetSize(&ps, &bs, level, r, rate)) return s;
                     PyramidRecord* pyr = nullptr;
                     return ovkiPyramidInit(&pyr, level, r, a(ps), a(bs), rate);
                   });
        expectFits("Pyramid_L " + sz(r) + " level " + std::to_string(level) + " rate " + std::to_string(rate),
                   [&](Arena& a) -> StatusCode {
                     std::int64_t ps = 0, bs = 0;
                     // The region is widened once and used for both calls, so the size query and
                     // Init describe the same pyramid. The record pointer set by Init is not
                     // freed, as the memory belongs to the arena.
                     const ImageSizeL rl{r.width, r.height};
                     if (StatusCode s = ovkiPyramidGetSize_L(&ps, &bs, level, rl, rate)) return s;
                     PyramidRecord* pyr = nullptr;
                     return ovkiPyramidInit_L(&pyr, level, rl, a(ps), a(bs), rate);
                   });
      }
}

template <class T, class K, class GS, class IN, class RUN>
void layerDown(const char* name, int ch, GS getSize, IN init, RUN run) {
  static const K kTaps[9] = {1, 2, 3, 4, 5, 4, 3, 2, 1};
  for (ImageSize r : shapes())
    for (int ks : {3, 5, 9})
      for (float rate : {2.0f, 1.5f, 3.7f}) {
        const std::string what = std::string(name) + " " + sz(r) + " kernel " + std::to_string(ks) + " rate " +
                                 std::to_string(rate);
        expectFits(what, [&](Arena& a) -> StatusCode {
          int ss = 0, bs = 0;
          if (StatusCode s = getSize(r, ks, &ss, &bs, rate)) return s;
          PyramidLayerDownState* st = nullptr;
          // The offset cuts a centred, symmetric kernel out of the nine taps: ks = 3 starts at 3
          // and gives 4, 5, 4; ks = 5 starts at 2 and gives 3, 4, 5, 4, 3. The work buffer is
          // passed here and not to run, so both blocks have to stay alive through all the runs
          // below.
          if (StatusCode s = init(&st, r, kTaps + (9 - ks) / 2, ks, InterpLinear, a(ss), a(bs), rate)) return s;
          // Every level of a pyramid whose level 0 is r.
          ImageSize cur = r;
          for (int level = 0; level < 6; ++level) {
            ImageSize next{};
            if (StatusCode s = ovkiGetPyramidDownROI(cur, &next, rate)) return s;
            Image<T> src(cur.width, cur.height, ch, 0);
            Image<T> dst(next.width, next.height, ch, 0);
            if (StatusCode s = run(src.p(), src.step(), cur, dst.p(), dst.step(), next, st)) return s;
            // Tested after the run, so a region that cannot shrink further, such as a single
            // pixel, is still processed once before the loop stops.
            if (next.width == cur.width && next.height == cur.height) break;
            cur = next;
          }
          return StatusOk;
        });
      }
}

template <class T, class K, class GS, class IN, class RUN>
void layerUp(const char* name, int ch, GS getSize, IN init, RUN run) {
  static const K kTaps[9] = {1, 2, 3, 4, 6, 4, 3, 2, 1};
  for (ImageSize r : shapes())
    for (int ks : {3, 5, 9})
      for (float rate : {2.0f, 1.5f, 3.7f}) {
        ImageSize lo{}, hi{};
        // In a void helper a failed ASSERT returns from layerUp only; the remaining drivers in the
        // test still run.
        ASSERT_EQ(ovkiGetPyramidUpROI(r, &lo, &hi, rate), StatusOk);
        for (ImageSize d : {lo, hi}) {
          const std::string what = std::string(name) + " " + sz(r) + " to " + sz(d) + " kernel " +
                                   std::to_string(ks) + " rate " + std::to_string(rate);
          Image<T> src(r.width, r.height, ch, 0);
          Image<T> dst(d.width, d.height, ch, 0);
          expectFits(what, [&](Arena& a) -> StatusCode {
            int ss = 0;
            // State size and Init use hi even when this case writes lo, so one state has to serve
            // both destination sizes. Unlike the downward layer there is no separate work buffer,
            // only the state block.
            if (StatusCode s = getSize(hi, ks, &ss, rate)) return s;
            PyramidLayerUpState* st = nullptr;
            if (StatusCode s = init(&st, hi, kTaps + (9 - ks) / 2, ks, InterpLinear, a(ss), rate)) return s;
            if (StatusCode s = run(src.p(), src.step(), r, dst.p(), dst.step(), d, st)) return s;
            // The same state serves every smaller level's enlargement.
            ImageSize cur = r;
            for (int level = 0; level < 4; ++level) {
              ImageSize next{}, upLo{}, upHi{};
              if (StatusCode s = ovkiGetPyramidDownROI(cur, &next, rate)) return s;
              // Here the check comes before the run: once the size stops changing, the source
              // would be one that has already been enlarged.
              if (next.width == cur.width && next.height == cur.height) break;
              if (StatusCode s = ovkiGetPyramidUpROI(next, &upLo, &upHi, rate)) return s;
              for (ImageSize u : {upLo, upHi}) {
                Image<T> s2(next.width, next.height, ch, 0), d2(u.width, u.height, ch, 0);
                if (StatusCode s = run(s2.p(), s2.step(), next, d2.p(), d2.step(), u, st)) return s;
              }
              cur = next;
            }
            return StatusOk;
          });
        }
      }
}

TEST(WorkBufferExact, PyramidLayers) {
// Expands to two statements, the downward and the upward driver for one type and layout, so it
// must not be used as the body of an unbraced if or loop. The integer images use 16s taps, the
// float images float taps.
#define OVK_LAYER(t, T, K, C, n)                                                                                  \
  layerDown<T, K>("LayerDown_" #t "_" #C, n, ovkiPyramidLayerDownGetSize_##t##_##C##R,                         \
                  ovkiPyramidLayerDownInit_##t##_##C##R, ovkiPyramidLayerDown_##t##_##C##R);                   \
  layerUp<T, K>("LayerUp_" #t "_" #C, n, ovkiPyramidLayerUpGetSize_##t##_##C##R, ovkiPyramidLayerUpInit_##t##_##C##R, \
                ovkiPyramidLayerUp_##t##_##C##R)
  OVK_LAYER(8u, std::uint8_t, std::int16_t, C1, 1);
  OVK_LAYER(8u, std::uint8_t, std::int16_t, C3, 3);
  OVK_LAYER(16u, std::uint16_t, std::int16_t, C1, 1);
  OVK_LAYER(16u, std::uint16_t, std::int16_t, C3, 3);
  OVK_LAYER(32f, float, float, C1, 1);
  OVK_LAYER(32f, float, float, C3, 3);
#undef OVK_LAYER
  // The 64-bit forms through the same drivers.
  auto wide = [](ImageSize r) { return ImageSizeL{r.width, r.height}; };
  layerDown<float, float>(
      "LayerDown_32f_C1_L", 1,
      [&](ImageSize r, int ks, int* ss, int* bs, float rate) {
        // The driver works with int sizes, so the wrapper queries into 64-bit locals and narrows
        // them afterwards. The status is kept until the copies are done; the driver checks it
        // before using either size.
        std::int64_t s64 = 0, b64 = *bs;
        const StatusCode s = ovkiPyramidLayerDownGetSize_32f_C1R_L(wide(r), ks, &s64, &b64, rate);
        *ss = static_cast<int>(s64), *bs = static_cast<int>(b64);
        return s;
      },
      [&](PyramidLayerDownState** st, ImageSize r, const float* k, int ks, int mode, std::uint8_t* mem,
          std::uint8_t* buf, float rate) { return ovkiPyramidLayerDownInit_32f_C1R_L(st, wide(r), k, ks, mode, mem, buf, rate); },
      [&](const float* src, int ss, ImageSize sr, float* dst, int ds, ImageSize dr, PyramidLayerDownState* st) {
        return ovkiPyramidLayerDown_32f_C1R_L(src, ss, wide(sr), dst, ds, wide(dr), st);
      });
  // The upward adapter needs only one size, and its run step takes the state as const. Both lambda
  // sets capture wide by reference, which holds because the drivers call them before returning.
  layerUp<float, float>(
      "LayerUp_32f_C1_L", 1,
      [&](ImageSize r, int ks, int* ss, float rate) {
        std::int64_t s64 = 0;
        const StatusCode s = ovkiPyramidLayerUpGetSize_32f_C1R_L(wide(r), ks, &s64, rate);
        *ss = static_cast<int>(s64);
        return s;
      },
      [&](PyramidLayerUpState** st, ImageSize r, const float* k, int ks, int mode, std::uint8_t* mem, float rate) {
        return ovkiPyramidLayerUpInit_32f_C1R_L(st, wide(r), k, ks, mode, mem, rate);
      },
      [&](const float* src, int ss, ImageSize sr, float* dst, int ds, ImageSize dr, const PyramidLayerUpState* st) {
        return ovkiPyramidLayerUp_32f_C1R_L(src, ss, wide(sr), dst, ds, wide(dr), st);
      });
}

}  // namespace
