// Every vision family with its images, records and work buffers at base
// offsets 1 and 2 and row steps of the row plus 1 and 2 bytes: the same
// results, bit for bit, as on aligned images, the documented refusal with
// nothing written where a step must be a multiple of the element, and
// nothing written outside the rows (run under the undefined-behaviour
// sanitizer in CI).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "common/odd_layout.h"
#include "ovkcv.h"

namespace {

using namespace ovktest::odd;

// Both sides are odd and 67 = 4 * 16 + 3, so a row does not split evenly into groups of 2, 4, 8 or
// 16 elements. Many literals below lean on these numbers, among them the seed (10, 8), the tracked
// points, the margins of the integral tables and the end points of the sampled line, so a change
// of size means checking them again.
constexpr int W = 67, H = 21;
const ImageSize kRoi{W, H};
// The same 67 by 21 region in the size type that the entries ending in _L take. The two must stay
// equal, because planes are always made from W and H whichever of the two a call receives.
const ImageSizeL kRoiL{W, H};
// Read as three rows the mask is 010, 111, 011. The lower right corner is set and the upper left
// one is not, so the mask differs from its own mirror image, and an entry that swapped the mask
// for its reflection would give another result.
const std::uint8_t kMask[9] = {0, 1, 0, 1, 1, 1, 0, 1, 1};

// Picks the step rule of a plane from the size of its element. With one-byte elements each step is
// already a multiple of the element, so any step is acceptable; wider elements get the rule for
// steps that must be element multiples. For example, std::uint8_t gives Step::Any and float gives
// Step::Element.
template <class T>
Step rule() {
  return sizeof(T) == 1 ? Step::Any : Step::Element;
}

// Planes of one interleaved source and destination of the region.
template <class S, class D = S>
std::vector<Plane> io(int ch, Step r = Step::Element) {
  // Widths count elements, not pixels: three channels make 67 * 3 = 201 elements a row. The source
  // becomes plane 0 and the destination plane 1, the indices the case bodies use. The rule r is
  // applied to each side separately and is replaced by Step::Any where that side has one-byte
  // elements, so an 8u to 16s pair gets two different rules.
  return {in<S>(W * ch, H, sizeof(S) == 1 ? Step::Any : r), out<D>(W * ch, H, sizeof(D) == 1 ? Step::Any : r)};
}

// Maps an element type to the type code that the size and init entries expect. Whatever matches
// none of the three integer types falls through to Type32f, so it may only be used with
// std::uint8_t, std::uint16_t, std::int16_t and float; another type needs its own line first.
template <class T>
constexpr DataTypeCode elemType() {
  if constexpr (std::is_same_v<T, std::uint8_t>) return Type8u;
  if constexpr (std::is_same_v<T, std::uint16_t>) return Type16u;
  if constexpr (std::is_same_v<T, std::int16_t>) return Type16s;
  return Type32f;
}

// Four values cover the largest channel count used here, C4, and entries with fewer channels are
// handed the same pointer. The array is static, one per T, so the pointer stays valid after the
// return and can be passed on freely.
template <class T>
const T* values() {
  static const T v[4] = {T(7), T(9), T(11), T(13)};
  return v;
}

// A border value as the entry takes it: one value, or one per channel.
template <class T>
struct Bv {
  // The parameter type of the called entry selects the conversion: a one-channel entry takes T and
  // gets 7, a multi-channel entry takes const T* and gets the array from values(). This lets a
  // single macro body call both kinds with Bv<T>{}. The 7 equals the first entry of that array, so
  // both forms agree on the first channel.
  operator T() const { return T(7); }
  operator const T*() const { return values<T>(); }
};

// The status of a call, keeping results it wrote outside the planes.
template <class... R>
StatusCode kept(Ctx& c, StatusCode s, const R*... r) {
  (c.keep(r, sizeof *r), ...);
  // The library call was an argument of this function, so it had finished before the fold above
  // ran, and the results behind the pointers were already written when they were recorded. The
  // size is sizeof *r, so a pointer to an array records the whole array. Recording does not depend
  // on the status, which is why callers should give their results a starting value.
  return s;
}

// ---------------------------------------------------------------- morphology

std::vector<Case> morphCases() {
  // The cases built here run only after this function has returned. Their lambdas therefore
  // capture by value, and anything they reach by address has to be static or at namespace scope; a
  // capture by reference would dangle.
  std::vector<Case> v;
  const BorderType b = BorderType(BorderConstant);
// Each expansion adds eight cases: erode and dilate, then open and close, each through the
// int-sized and the _L entries. The channel count comes from the text of the token: #ch is "C3",
// its character 1 is '3', and '3' - '0' is 3. Each body keeps one order: query the sizes, take
// spec and buffer, initialise the spec, then filter. A failing init is returned as the status of
// the case.
#define OVK_MORPH(t, T, ch, bv)                                                                                       \
  for (int dil : {0, 1})                                                                                              \
    v.push_back({std::string(dil ? "Dilate" : "Erode") + "Border_" #t "_" #ch, io<T>((#ch[1] - '0')), [=](Ctx& c) {   \
                   int ss = 0, bs = 0;                                                                                \
                   ovkiMorphologyBorderGetSize_##t##_##ch##R(kRoi, {3, 3}, &ss, &bs);                                 \
                   auto* sp = reinterpret_cast<MorphologySpec*>(c.mem(ss));                                           \
                   std::uint8_t* buf = c.mem(bs);                                                                     \
                   if (StatusCode s = ovkiMorphologyBorderInit_##t##_##ch##R(kRoi, kMask, {3, 3}, sp, buf)) return s; \
                   return (dil ? ovkiDilateBorder_##t##_##ch##R : ovkiErodeBorder_##t##_##ch##R)(                     \
                       c.p<T>(0), c.step(0), c.p<T>(1), c.step(1), kRoi, b, Bv<T>{}, sp, buf);                        \
                 }});                                                                                                 \
  for (int dil : {0, 1})                                                                                              \
    v.push_back({std::string(dil ? "Dilate" : "Erode") + "_L_" #t "_" #ch, io<T>((#ch[1] - '0')), [=](Ctx& c) {       \
                   std::int64_t ss = 0, bs = 0;                                                                       \
                   ovkiErodeGetSpecSize_L(kRoiL, {3, 3}, &ss);                                                        \
                   ovkiErodeGetBufferSize_L(kRoiL, {3, 3}, elemType<T>(), (#ch[1] - '0'), &bs);                       \
                   auto* sp = reinterpret_cast<ErodeDilateSpecL*>(c.mem(ss));                                         \
                   if (StatusCode s = ovkiErodeInit_L(kRoiL, kMask, {3, 3}, sp)) return s;                            \
                   return (dil ? ovki##Dilate_##t##_##ch##R_L : ovki##Erode_##t##_##ch##R_L)(                         \
                       c.p<T>(0), c.step(0), c.p<T>(1), c.step(1), kRoiL, b, values<T>(), sp, c.mem(bs));             \
                 }});                                                                                                 \
  for (int close : {0, 1})                                                                                            \
    v.push_back({std::string(close ? "Close" : "Open") + "Border_" #t "_" #ch, io<T>((#ch[1] - '0')), [=](Ctx& c) {   \
                   int ss = 0, bs = 0;                                                                                \
                   ovkiMorphAdvGetSize_##t##_##ch##R(kRoi, {3, 3}, &ss, &bs);                                         \
                   auto* sp = reinterpret_cast<MorphAdvSpec*>(c.mem(ss));                                             \
                   std::uint8_t* buf = c.mem(bs);                                                                     \
                   if (StatusCode s = ovkiMorphAdvInit_##t##_##ch##R(kRoi, kMask, {3, 3}, sp, buf)) return s;         \
                   return (close ? ovkiMorphCloseBorder_##t##_##ch##R : ovkiMorphOpenBorder_##t##_##ch##R)(           \
                       c.p<T>(0), c.step(0), c.p<T>(1), c.step(1), kRoi, b, Bv<T>{}, sp, buf);                        \
                 }});                                                                                                 \
  for (int close : {0, 1})                                                                                            \
  v.push_back({std::string(close ? "Close" : "Open") + "_L_" #t "_" #ch, io<T>((#ch[1] - '0')), [=](Ctx& c) {         \
                 std::int64_t ss = 0, bs = 0;                                                                         \
                 ovkiMorphGetSpecSize_L(kRoiL, {3, 3}, elemType<T>(), (#ch[1] - '0'), &ss);                           \
                 ovkiMorphGetBufferSize_L(kRoiL, {3, 3}, elemType<T>(), (#ch[1] - '0'), &bs);                         \
                 auto* sp = reinterpret_cast<MorphAdvSpec*>(c.mem(ss));                                               \
                 if (StatusCode s = ovkiMorphInit_L(kRoiL, kMask, {3, 3}, elemType<T>(), (#ch[1] - '0'), sp))         \
                   return s;                                                                                          \
                 return (close ? ovkiMorphClose_##t##_##ch##R_L : ovkiMorphOpen_##t##_##ch##R_L)(                     \
                     c.p<T>(0), c.step(0), c.p<T>(1), c.step(1), kRoiL, b, values<T>(), sp, c.mem(bs));               \
               }})
  // One channel is covered for the four element types, three and four channels only for 8u and
  // 32f. In the erode and dilate bodies the flag dil affects just the last call; both operations
  // share the size queries and the init, including the _L pair, where the entries named Erode
  // prepare the spec for dilation too.
  OVK_MORPH(8u, std::uint8_t, C1, std::uint8_t(7));
  OVK_MORPH(8u, std::uint8_t, C3, values<std::uint8_t>());
  OVK_MORPH(8u, std::uint8_t, C4, values<std::uint8_t>());
  OVK_MORPH(16u, std::uint16_t, C1, std::uint16_t(7));
  OVK_MORPH(16s, std::int16_t, C1, std::int16_t(7));
  OVK_MORPH(32f, float, C1, 0.5f);
  OVK_MORPH(32f, float, C3, values<float>());
  OVK_MORPH(32f, float, C4, values<float>());
#undef OVK_MORPH
  // One-bit images: rows of bits from bit offset 3.
  const int bw = (W + 3 + 7) / 8;
  // With W = 67 a row covers 3 + 67 = 70 bits, and (67 + 3 + 7) / 8 = 9 bytes hold it with two
  // bits left over. The first three and the last two bits of a destination row thus belong to no
  // pixel, though they share bytes with pixels, so the destination is declared inout: what those
  // bits held before the call matters to a comparison by bytes.
  auto bits = [bw](int bytes) { return std::vector<Plane>{in<std::uint8_t>(bytes, H), inout<std::uint8_t>(bytes, H)}; };
  // The number op runs in the order of kNames: 0 erode, 1 dilate, 2 open, 3 close. The tests on it
  // below (op < 2, op as a flag, op == 3) rely on that order, so the table and the tests have to
  // change together.
  for (int op = 0; op < 4; ++op) {
    static const char* kNames[] = {"Erode", "Dilate", "Open", "Close"};
    v.push_back({std::string(kNames[op]) + "Border_1u", bits(bw), [=](Ctx& c) {
                   int ss = 0, bs = 0;
                   // Erode and dilate use a BinaryMorphologySpec, open and close a MorphAdvSpec,
                   // and each has its own size query and init. The two groups must not be mixed,
                   // because a spec sized and filled for one would be read as the other. Within
                   // this branch op is 0 or 1, so a nonzero op means dilate.
                   if (op < 2) {
                     ovkiMorphologyBorderGetSize_1u_C1R(kRoi, {3, 3}, &ss, &bs);
                     auto* sp = reinterpret_cast<BinaryMorphologySpec*>(c.mem(ss));
                     std::uint8_t* buf = c.mem(bs);
                     if (StatusCode s = ovkiMorphologyBorderInit_1u_C1R(kRoi, kMask, {3, 3}, sp, buf)) return s;
                     return (op ? ovkiDilateBorder_1u_C1R : ovkiErodeBorder_1u_C1R)(
                         c.p(0), c.step(0), 3, c.p(1), c.step(1), 3, kRoi, BorderReplicate, 0, sp, buf);
                   }
                   ovkiMorphAdvGetSize_1u_C1R(kRoi, {3, 3}, &ss, &bs);
                   auto* sp = reinterpret_cast<MorphAdvSpec*>(c.mem(ss));
                   std::uint8_t* buf = c.mem(bs);
                   if (StatusCode s = ovkiMorphAdvInit_1u_C1R(kRoi, kMask, {3, 3}, sp, buf)) return s;
                   // The literal 3 after each step is the bit offset of the first pixel, the same
                   // on both sides and the same 3 that went into the row length bw. Raising it
                   // without bw could push the last pixels past the end of the row.
                   return (op == 3 ? ovkiMorphCloseBorder_1u_C1R : ovkiMorphOpenBorder_1u_C1R)(
                       c.p(0), c.step(0), 3, c.p(1), c.step(1), 3, kRoi, BorderReplicate, 0, sp, buf);
                 }});
    // The 64-bit opening and closing take steps of a byte per pixel or more.
    v.push_back({std::string(kNames[op]) + "_L_1u", bits(op < 2 ? bw : W), [=](Ctx& c) {
                   std::int64_t ss = 0, bs = 0;
                   // Same split as in the int-sized case, now with 64-bit sizes. The border is
                   // replicated from the edge pixels and needs no constant, so nullptr is passed
                   // where the multi-bit cases give an array of values.
                   if (op < 2) {
                     ovkiErodeGetSpecSize_L(kRoiL, {3, 3}, &ss);
                     ovkiErodeGetBufferSize_L(kRoiL, {3, 3}, Type1u, 1, &bs);
                     auto* sp = reinterpret_cast<ErodeDilateSpecL*>(c.mem(ss));
                     if (StatusCode s = ovkiErodeInit_L(kRoiL, kMask, {3, 3}, sp)) return s;
                     return (op ? ovkiDilate_1u_C1R_L : ovkiErode_1u_C1R_L)(
                         c.p(0), c.step(0), 3, c.p(1), c.step(1), 3, kRoiL, BorderReplicate, nullptr, sp, c.mem(bs));
                   }
                   // Open and close go through one shared spec and one pair of size queries, both
                   // told Type1u and one channel. The init gets the same type and channel count
                   // again; the three calls have to agree, since the memory was measured for
                   // exactly that combination.
                   ovkiMorphGetSpecSize_L(kRoiL, {3, 3}, Type1u, 1, &ss);
                   ovkiMorphGetBufferSize_L(kRoiL, {3, 3}, Type1u, 1, &bs);
                   auto* sp = reinterpret_cast<MorphAdvSpec*>(c.mem(ss));
                   if (StatusCode s = ovkiMorphInit_L(kRoiL, kMask, {3, 3}, Type1u, 1, sp)) return s;
                   return (op == 3 ? ovkiMorphClose_1u_C1R_L : ovkiMorphOpen_1u_C1R_L)(
                       c.p(0), c.step(0), 3, c.p(1), c.step(1), 3, kRoiL, BorderReplicate, nullptr, sp, c.mem(bs));
                 }});
  }
  return v;
}

// ---------------------------------------------------------------- linear filters

std::vector<Case> separableCases() {
  std::vector<Case> v;
  // The float taps add up to 0.125 + 3 * 0.25 + 0.125 = 1, and those of the column kernel to 1 as
  // well. They are sums of powers of two, so they are exact in binary and a flat area keeps its
  // level. The arrays are static because the lambdas pass their addresses to the init after this
  // function has returned.
  static const float kf[5] = {0.125f, 0.25f, 0.25f, 0.25f, 0.125f};
  static const float kc[3] = {0.25f, 0.5f, 0.25f};
  // Integer taps for the 16s init: the row kernel adds up to 16 and the column kernel to 4. The
  // lengths 5 and 3 match the kernel size {5, 3} given to the size queries and to both inits, so a
  // longer array needs that size changed in each of them.
  static const std::int16_t ki[5] = {1, 4, 6, 4, 1};
  static const std::int16_t kci[3] = {1, 2, 1};
// The flag taps selects the kernel type: true takes the 16s arrays, false the 32f ones. Both arms
// of the conditional are compiled, but only one init runs. The tap type given to the size queries
// is derived from the same flag, so memory and init cannot disagree. The spec size is an int here
// while the buffer size is 64-bit. S and D differ for 8u16s, where the destination row takes twice
// the bytes of the source row.
#define OVK_SEP(t, S, D, ch, taps, bv)                                                                               \
  v.push_back({"Separable_" #t "_" #ch, io<S, D>((#ch[1] - '0')), [=](Ctx& c) {                                      \
                 const DataTypeCode tap = taps ? Type16s : Type32f;                                                  \
                 int ss = 0;                                                                                         \
                 std::int64_t bs = 0;                                                                                \
                 ovkiFilterSeparableGetSpecSize_L({5, 3}, tap, (#ch[1] - '0'), &ss);                                 \
                 ovkiFilterSeparableGetBufferSize_L(kRoiL, {5, 3}, elemType<S>(), tap, (#ch[1] - '0'), &bs);         \
                 auto* sp = reinterpret_cast<SeparableFilterSpec*>(c.mem(ss));                                       \
                 StatusCode s =                                                                                      \
                     taps ? ovkiFilterSeparableInit_16s_L(ki, kci, {5, 3}, 16, 0, elemType<S>(), (#ch[1] - '0'), sp) \
                          : ovkiFilterSeparableInit_32f_L(kf, kc, {5, 3}, elemType<S>(), (#ch[1] - '0'), sp);        \
                 if (s) return s;                                                                                    \
                 return ovkiFilterSeparable_##t##_##ch##R_L(c.p<S>(0), c.step(0), c.p<D>(1), c.step(1), kRoiL,       \
                                                            BorderType(BorderMirror), bv, sp, c.mem(bs));            \
               }})
  // The list pairs the element types with a tap kind: 8u, 8u16s and 16s use integer taps, 16u and
  // 32f float taps. The last argument follows the signature of the entry, a single border value
  // for C1 and a pointer to an array for C3 and C4.
  OVK_SEP(8u, std::uint8_t, std::uint8_t, C1, true, std::uint8_t(3));
  OVK_SEP(8u, std::uint8_t, std::uint8_t, C3, true, values<std::uint8_t>());
  OVK_SEP(8u, std::uint8_t, std::uint8_t, C4, true, values<std::uint8_t>());
  OVK_SEP(8u16s, std::uint8_t, std::int16_t, C1, true, std::uint8_t(3));
  OVK_SEP(8u16s, std::uint8_t, std::int16_t, C3, true, values<std::uint8_t>());
  OVK_SEP(8u16s, std::uint8_t, std::int16_t, C4, true, values<std::uint8_t>());
  OVK_SEP(16s, std::int16_t, std::int16_t, C1, true, std::int16_t(3));
  OVK_SEP(16s, std::int16_t, std::int16_t, C3, true, values<std::int16_t>());
  OVK_SEP(16s, std::int16_t, std::int16_t, C4, true, values<std::int16_t>());
  OVK_SEP(16u, std::uint16_t, std::uint16_t, C1, false, std::uint16_t(3));
  OVK_SEP(16u, std::uint16_t, std::uint16_t, C3, false, values<std::uint16_t>());
  OVK_SEP(16u, std::uint16_t, std::uint16_t, C4, false, values<std::uint16_t>());
  OVK_SEP(32f, float, float, C1, false, 0.5f);
  OVK_SEP(32f, float, float, C3, false, values<float>());
  OVK_SEP(32f, float, float, C4, false, values<float>());
#undef OVK_SEP
  return v;
}

std::vector<Case> gaussianCases() {
  std::vector<Case> v;
  // The macro below reads k and ks from this loop, so it only works when expanded inside it. Eight
  // expansions with three cases each, over three kernel sizes, make 72 cases; the suffix such as
  // "_k5" keeps their names apart.
  for (int k : {3, 5, 7}) {
    const std::string ks = "_k" + std::to_string(k);
// The _L form asks for three sizes: the spec, a buffer that is used only during the init, and the
// working buffer of the filter. The int-sized form has two, and its one buffer serves the init and
// then the filter. When border is 1 the entry takes only a border value; when it is 0 the border
// type is passed again next to the array of values, and it is the same b that the init received.
#define OVK_GAUSS(t, T, ch)                                                                                            \
  v.push_back({"Gaussian_L_" #t "_" #ch + ks, io<T>((#ch[1] - '0')), [=](Ctx& c) {                                     \
                 std::int64_t ss = 0, is = 0, bs = 0;                                                                  \
                 const BorderType b = BorderType(BorderConstant);                                                      \
                 ovkiFilterGaussianGetSpecSize_L(k, elemType<T>(), (#ch[1] - '0'), &ss, &is);                          \
                 ovkiFilterGaussianGetBufferSize_L(kRoiL, k, elemType<T>(), b, (#ch[1] - '0'), &bs);                   \
                 auto* sp = reinterpret_cast<GaussianSpec*>(c.mem(ss));                                                \
                 if (StatusCode s =                                                                                    \
                         ovkiFilterGaussianInit_L(kRoiL, k, 1.5f, b, elemType<T>(), (#ch[1] - '0'), sp, c.mem(is)))    \
                   return s;                                                                                           \
                 return ovkiFilterGaussian_##t##_##ch##R_L(c.p<T>(0), c.step(0), c.p<T>(1), c.step(1), kRoiL, b,       \
                                                           values<T>(), sp, c.mem(bs));                                \
               }});                                                                                                    \
  for (int border : {0, 1})                                                                                            \
  v.push_back(                                                                                                         \
      {std::string(border ? "GaussianBorder_" : "Gaussian_") + #t "_" #ch + ks, io<T>((#ch[1] - '0')), [=](Ctx& c) {   \
         int ss = 0, bs = 0;                                                                                           \
         const BorderType b = BorderType(BorderMirror);                                                                \
         ovkiFilterGaussianGetBufferSize(kRoi, k, elemType<T>(), (#ch[1] - '0'), &ss, &bs);                            \
         auto* sp = reinterpret_cast<GaussianBorderSpec*>(c.mem(ss));                                                  \
         std::uint8_t* buf = c.mem(bs);                                                                                \
         if (StatusCode s = ovkiFilterGaussianInit(kRoi, k, 1.5f, b, elemType<T>(), (#ch[1] - '0'), sp, buf))          \
           return s;                                                                                                   \
         if (border)                                                                                                   \
           return ovkiFilterGaussianBorder_##t##_##ch##R(c.p<T>(0), c.step(0), c.p<T>(1), c.step(1), kRoi, Bv<T>{},    \
                                                         sp, buf);                                                     \
         return ovkiFilterGaussian_##t##_##ch##R(c.p<T>(0), c.step(0), c.p<T>(1), c.step(1), kRoi, b, values<T>(), sp, \
                                                 buf);                                                                 \
       }})
    OVK_GAUSS(8u, std::uint8_t, C1);
    OVK_GAUSS(8u, std::uint8_t, C3);
    OVK_GAUSS(16u, std::uint16_t, C1);
    OVK_GAUSS(16u, std::uint16_t, C3);
    OVK_GAUSS(16s, std::int16_t, C1);
    OVK_GAUSS(16s, std::int16_t, C3);
    OVK_GAUSS(32f, float, C1);
    OVK_GAUSS(32f, float, C3);
#undef OVK_GAUSS
  }
  return v;
}

std::vector<Case> fixedCases() {
  std::vector<Case> v;
  // The loop variable m is captured by value and used both for the size query and for the filter,
  // which must be given the same mask. Six filters for each of the two mask sizes make twelve
  // cases.
  for (MaskSizeCode m : {Mask3x3, Mask5x5}) {
    const std::string ms = m == Mask3x3 ? "_3x3" : "_5x5";
    const BorderType b = BorderType(BorderReplicate);
// These filters need no spec, only a buffer: one size query, then the call. The parameter t
// carries the type and channel suffix in one token, such as 8u16s_C1R, which is pasted into both
// entry names, so S and D have to be chosen to match it by hand.
#define OVK_FIXED(name, t, S, D, bv)                                                                             \
  v.push_back({#name "_" #t + ms, io<S, D>(1), [=](Ctx& c) {                                                     \
                 int bs = 0;                                                                                     \
                 ovkiFilter##name##GetBufferSize_##t(kRoi, m, &bs);                                              \
                 return ovkiFilter##name##Border_##t(c.p<S>(0), c.step(0), c.p<D>(1), c.step(1), kRoi, m, b, bv, \
                                                     c.mem(bs));                                                 \
               }})
    OVK_FIXED(Lowpass, 8u_C1R, std::uint8_t, std::uint8_t, 3);
    // Second derivatives and cross terms of bytes can be negative and exceed 255 in size, so the
    // Laplacian and the Sobel cross of 8u images go to a 16s destination, while the lowpass stays
    // in 8u. The wider destination also brings the step rule for two-byte elements.
    OVK_FIXED(Laplacian, 8u16s_C1R, std::uint8_t, std::int16_t, 3);
    OVK_FIXED(SobelCross, 8u16s_C1R, std::uint8_t, std::int16_t, 3);
    OVK_FIXED(Lowpass, 32f_C1R, float, float, 0.5f);
    OVK_FIXED(SobelCross, 32f_C1R, float, float, 0.5f);
    OVK_FIXED(Laplacian, 32f_C1R, float, float, 0.5f);
#undef OVK_FIXED
  }
  return v;
}

// Row pipelines write rows given as pointers; column pipelines read them.
#define WITH_DIV 16,
#define NO_DIV
// WITH_DIV expands to 16 and a comma, NO_DIV to nothing. Placed before the last argument, they add
// or omit one parameter, so integer and float entries share a macro body. The comma does no harm
// when the macro is invoked, because arguments are separated before they are expanded. The 16
// equals the sum of the integer taps, 1 + 4 + 6 + 4 + 1.
std::vector<Case> pipelineCases() {
  std::vector<Case> v;
  static const float kf[5] = {0.125f, 0.25f, 0.25f, 0.25f, 0.125f};
  static const std::int16_t ki[5] = {1, 4, 6, 4, 1};
  // The same taps as ki in unsigned form, because the 16u entries take an unsigned kernel and a
  // pointer to std::int16_t would not convert to it.
  static const std::uint16_t ku[5] = {1, 4, 6, 4, 1};
  const BorderType b = BorderType(BorderMirror);
// A row pipeline has no destination step; it gets one pointer for each row. The vector of pointers
// is local to the case and lives until the call returns, which is as long as the call needs it. In
// the argument list 5 is the number of taps and 2 the index of the middle one. The buffer size is
// asked for with the same region and tap count as the call.
#define OVK_ROW(t, name, S, D, ch, K, bv, DIV)                                                                       \
  v.push_back({"Row_" #t "_" #ch,                                                                                    \
               {in<S>(W * ch, H, sizeof(S) == 1 ? Step::Any : Step::Element), out<D>(W * ch, H)},                    \
               [=](Ctx& c) {                                                                                         \
                 int bs = 0;                                                                                         \
                 ovkiFilterRowBorderPipelineGetBufferSize_##name##_C##ch##R(kRoi, 5, &bs);                           \
                 std::vector<D*> rows = c.rows<D>(1);                                                                \
                 return ovkiFilterRowBorderPipeline_##name##_C##ch##R(c.p<S>(0), c.step(0), rows.data(), kRoi, K, 5, \
                                                                      2, b, bv, DIV c.mem(bs));                      \
               }})
  OVK_ROW(8u16s, 8u16s, std::uint8_t, std::int16_t, 1, ki, std::uint8_t(3), WITH_DIV);
  OVK_ROW(8u16s, 8u16s, std::uint8_t, std::int16_t, 3, ki, values<std::uint8_t>(), WITH_DIV);
  OVK_ROW(32f, 32f, float, float, 1, kf, 0.5f, NO_DIV);
  OVK_ROW(32f, 32f, float, float, 3, kf, values<float>(), NO_DIV);
  OVK_ROW(16u, 16u, std::uint16_t, std::uint16_t, 1, ku, std::uint16_t(3), WITH_DIV);
  OVK_ROW(16u, 16u, std::uint16_t, std::uint16_t, 3, ku, values<std::uint16_t>(), WITH_DIV);
  OVK_ROW(16s, 16s, std::int16_t, std::int16_t, 1, ki, std::int16_t(3), WITH_DIV);
  OVK_ROW(16s, 16s, std::int16_t, std::int16_t, 3, ki, values<std::int16_t>(), WITH_DIV);
  // Low_16s is pasted into the middle of the entry names and so reaches a different pair of
  // entries from 16s, with the same element types, taps and border value.
  OVK_ROW(Low_16s, Low_16s, std::int16_t, std::int16_t, 1, ki, std::int16_t(3), WITH_DIV);
  OVK_ROW(Low_16s, Low_16s, std::int16_t, std::int16_t, 3, ki, values<std::int16_t>(), WITH_DIV);
#undef OVK_ROW
// The column pipeline gets no border, so the source has H + 4 rows: five taps turn 21 + 4 = 25
// rows into 21. The row pointers are copied into a second vector because a pointer to S* does not
// convert to a pointer to const S*. Here it is the destination that has a step, and the source
// that is reached by pointers alone.
#define OVK_COL(name, S, D, ch, K, DIV)                                                                           \
  v.push_back({"Column_" #name "_" #ch,                                                                           \
               {in<S>(W * ch, H + 4), out<D>(W * ch, H, sizeof(D) == 1 ? Step::Any : Step::Element)},             \
               [=](Ctx& c) {                                                                                      \
                 int bs = 0;                                                                                      \
                 ovkiFilterColumnPipelineGetBufferSize_##name##_C##ch##R(kRoi, 5, &bs);                           \
                 std::vector<const S*> rows;                                                                      \
                 for (S * r : c.rows<S>(0)) rows.push_back(r);                                                    \
                 return ovkiFilterColumnPipeline_##name##_C##ch##R(rows.data(), c.p<D>(1), c.step(1), kRoi, K, 5, \
                                                                   DIV c.mem(bs));                                \
               }})
  OVK_COL(32f, float, float, 1, kf, NO_DIV);
  OVK_COL(32f, float, float, 3, kf, NO_DIV);
  OVK_COL(16s8u, std::int16_t, std::uint8_t, 1, ki, WITH_DIV);
  OVK_COL(16s8u, std::int16_t, std::uint8_t, 3, ki, WITH_DIV);
  OVK_COL(16s, std::int16_t, std::int16_t, 1, ki, WITH_DIV);
  OVK_COL(16s, std::int16_t, std::int16_t, 3, ki, WITH_DIV);
  // The 16s8s destination is signed but still one byte wide, so the macro gives it Step::Any just
  // like 8u.
  OVK_COL(16s8s, std::int16_t, std::int8_t, 1, ki, WITH_DIV);
  OVK_COL(16s8s, std::int16_t, std::int8_t, 3, ki, WITH_DIV);
  OVK_COL(16u, std::uint16_t, std::uint16_t, 1, ku, WITH_DIV);
  OVK_COL(16u, std::uint16_t, std::uint16_t, 3, ku, WITH_DIV);
  OVK_COL(Low_16s, std::int16_t, std::int16_t, 1, ki, WITH_DIV);
  OVK_COL(Low_16s, std::int16_t, std::int16_t, 3, ki, WITH_DIV);
#undef OVK_COL
  return v;
}
#undef WITH_DIV
#undef NO_DIV

// ---------------------------------------------------------------- integral images

std::vector<Case> integralCases() {
  std::vector<Case> v;
  using U = std::uint8_t;
  const Step e = Step::Element;
  // Saves repeating the braces for cases with one source and one destination. It holds v by
  // reference, which is fine because it is called only while this function runs; the function
  // object f is what ends up stored in the case.
  auto one = [&](const char* name, Plane src, Plane dst, std::function<StatusCode(Ctx&)> f) {
    v.push_back({name, {src, dst}, f});
  };
  // The table of sums is one column and one row larger than the image, 68 by 22. The region passed
  // is that of the image, not of the table, so the entry writes beyond W and H by design. A full
  // image of 255 adds up to 255 * 67 * 21 = 358785, far below the limit of 32 bits.
  one("Integral_8u32s", in<U>(W, H), out<std::int32_t>(W + 1, H + 1, e),
      [](Ctx& c) { return ovkiIntegral_8u32s_C1R(c.p(0), c.step(0), c.p<std::int32_t>(1), c.step(1), kRoi, 5); });
  one("Integral_8u32f", in<U>(W, H), out<float>(W + 1, H + 1, e),
      [](Ctx& c) { return ovkiIntegral_8u32f_C1R(c.p(0), c.step(0), c.p<float>(1), c.step(1), kRoi, 0.5f); });
  one("Integral_32f", in<float>(W, H, e), out<float>(W + 1, H + 1, e),
      [](Ctx& c) { return ovkiIntegral_32f_C1R(c.p<float>(0), c.step(0), c.p<float>(1), c.step(1), kRoi); });
  // The tilted table needs two more columns and rows than the image, 69 by 23, against one more
  // for the upright table. Giving it W + 1 and H + 1 would make the plane too small for what the
  // call writes.
  one("TiltedIntegral_8u32s", in<U>(W, H), out<std::int32_t>(W + 2, H + 2, e),
      [](Ctx& c) { return ovkiTiltedIntegral_8u32s_C1R(c.p(0), c.step(0), c.p<std::int32_t>(1), c.step(1), kRoi, 5); });
  one("TiltedIntegral_8u32f", in<U>(W, H), out<float>(W + 2, H + 2, e),
      [](Ctx& c) { return ovkiTiltedIntegral_8u32f_C1R(c.p(0), c.step(0), c.p<float>(1), c.step(1), kRoi, 0.5f); });
// Adds a third plane for the sums of squares, with the same extent as the sums. The parameter add
// is the excess over the image: 1 for upright tables, 2 for tilted ones. Even in 32 bits the
// squares fit, as 255 * 255 * 67 * 21 is 91490175. The name given to the macro must match the
// types D and Q, since it is pasted into the entry name.
#define OVK_SQR(name, D, Q, add, val, sq)                                                                          \
  v.push_back({#name, {in<U>(W, H), out<D>(W + add, H + add, e), out<Q>(W + add, H + add, e)}, [](Ctx& c) {        \
                 return ovki##name##_C1R(c.p(0), c.step(0), c.p<D>(1), c.step(1), c.p<Q>(2), c.step(2), kRoi, val, \
                                         sq);                                                                      \
               }})
  OVK_SQR(SqrIntegral_8u32s, std::int32_t, std::int32_t, 1, 5, 7);
  OVK_SQR(SqrIntegral_8u32s64f, std::int32_t, double, 1, 5, 7.0);
  OVK_SQR(SqrIntegral_8u32f64f, float, double, 1, 0.5f, 7.0);
  OVK_SQR(TiltedSqrIntegral_8u32s, std::int32_t, std::int32_t, 2, 5, 7);
  OVK_SQR(TiltedSqrIntegral_8u32s64f, std::int32_t, double, 2, 5, 7.0);
  OVK_SQR(TiltedSqrIntegral_8u32f64f, float, double, 2, 0.5f, 7.0);
#undef OVK_SQR
  // Window deviations over tables of sums and squares (made up: any values
  // with squares well above the squared sums).
  const ImageRect rect{1, 1, 3, 2};
  // The region is 55 by 13, which leaves 12 columns and 8 rows of table to the right and below.
  // The upright window {1, 1, 3, 2} has its far corner at (4, 3), so from the last position (54,
  // 12) it reads column 58 and row 15, inside the 67 by 21 tables.
  const int w = W - 12, h = H - 8;
  auto sums = [](int x, int y) { return double(x + 3 * y); };
  auto squares = [](int x, int y) { return double(1000 + 40 * x + 90 * y); };
  // Tilted windows reach rect.height columns left of the tables' pointers.
#define OVK_STD(name, S, Q, D, left, ...)                                                                          \
  v.push_back({#name, {in<S>(W, H, e, sums), in<Q>(W, H, e, squares), out<D>(w, h, e)}, [=](Ctx& c) {              \
                 return ovki##name(c.p<S>(0) + left, c.step(0), c.p<Q>(1) + left, c.step(1), c.p<D>(2), c.step(2), \
                                   {w, h}, rect, ##__VA_ARGS__);                                                   \
               }})
  // The argument left moves both table pointers to the right: 0 for upright windows, rect.height =
  // 2 for tilted ones. The destination pointer is not moved. The entries ending in Sfs take one
  // more argument, here -1, which arrives through the variadic part; for the others the ## drops
  // the comma along with it.
  OVK_STD(RectStdDev_32f_C1R, float, double, float, 0);
  OVK_STD(RectStdDev_32s32f_C1R, std::int32_t, double, float, 0);
  OVK_STD(RectStdDev_32s_C1RSfs, std::int32_t, std::int32_t, std::int32_t, 0, -1);
  OVK_STD(TiltedRectStdDev_32f_C1R, float, double, float, rect.height);
  OVK_STD(TiltedRectStdDev_32s32f_C1R, std::int32_t, double, float, rect.height);
  OVK_STD(TiltedRectStdDev_32s_C1RSfs, std::int32_t, std::int32_t, std::int32_t, rect.height, -1);
#undef OVK_STD
  return v;
}

// Haar stages: records built at the layout's offset (upright, tilted, and
// upright with one classifier turned), applied over integral tables whose
// pointers sit inside them so that every corner is readable.
template <class I, class Tap>
std::vector<Case> haarOf(const std::string& t) {
  constexpr bool kF = std::is_same_v<Tap, float>;
  const Step e = Step::Element;
  // The region is 51 by 9. The table pointers start 6 columns and 4 rows in, which leaves 67 - 6 -
  // 51 = 10 columns on the right and 21 - 4 - 9 = 8 rows below. The upright rectangle {4, 0, 4, 4}
  // ends at (8, 4), so from the last position it reads column 6 + 50 + 8 = 64 and row 4 + 8 + 4 =
  // 16.
  const ImageSize roi{W - 16, H - 12};
  // In the four-corner difference of an upright rectangle the linear terms 3 * x and 5 * y cancel
  // out. What remains comes from (x * y) % 7, so without that term the rectangle sums would be
  // zero and the features would have nothing to tell apart.
  auto table = [](int x, int y) { return double(3 * x + 5 * y + (x * y) % 7); };
  // The deviations are 1, 2 or 3 and so stay above zero, which keeps the thresholds they take part
  // in from collapsing to zero at some pixels.
  auto dev = [](int x, int y) { return double(1 + (x + y) % 3); };
  // Builds a stage in memory taken from the case. Kind 0 is upright, 1 is tilted, and 2 starts
  // upright and then has its second classifier turned. Any failure gives a null pointer, which
  // callers must test before use. The tables below are static, so they outlast the call.
  auto build = [](Ctx& c, int kind) -> HaarClassifierState* {
    // Two classifiers with two rectangles each. This is why the rectangles and weights have four
    // entries while the thresholds and the two lists of leaf values have two; changing a count
    // here means resizing those arrays.
    static const int num[2] = {2, 2};
    // Tilted rectangles need height <= x + 1.
    static const ImageRect up[4] = {{4, 0, 4, 4}, {5, 1, 2, 2}, {6, 0, 2, 2}, {7, 1, 1, 1}};
    // Each classifier has one rectangle with a positive and one with a negative weight. The values
    // are whole numbers, so the same tables serve integer and float stages without rounding.
    static const Tap w[4] = {Tap(1), Tap(-2), Tap(2), Tap(-1)}, thr[2] = {Tap(0), Tap(1)};
    static const Tap v1[2] = {Tap(1), Tap(-2)}, v2[2] = {Tap(-1), Tap(3)};
    int size = 0;
    if (ovkiHaarClassifierGetSize(kF ? Type32f : Type32s, {W, H}, num, 2, &size) != StatusOk) return nullptr;
    auto* st = reinterpret_cast<HaarClassifierState*>(c.mem(size));
    StatusCode s;
    // The float and the 32s init take different pointer types. Since kF depends on a template
    // parameter, the branch not taken is discarded and the arrays of type Tap need to fit only the
    // one that is kept. A plain if would fail to compile here.
    if constexpr (kF)
      s = kind == 1 ? ovkiTiltedHaarClassifierInit_32f(st, up, w, thr, v1, v2, num, 2)
                    : ovkiHaarClassifierInit_32f(st, up, w, thr, v1, v2, num, 2);
    else
      s = kind == 1 ? ovkiTiltedHaarClassifierInit_32s(st, up, w, thr, v1, v2, num, 2)
                    : ovkiHaarClassifierInit_32s(st, up, w, thr, v1, v2, num, 2);
    // One flag for each classifier: the first stays upright, the second is turned. This must
    // follow a successful init because it changes an existing stage. The flag array is the same
    // for both element types, so an ordinary conditional is enough to choose the entry.
    static const std::uint8_t turn[2] = {0, 1};
    if (s == StatusOk && kind == 2)
      s = kF ? ovkiTiltHaarFeatures_32f(turn, 1, st) : ovkiTiltHaarFeatures_32s(turn, 1, st);
    return s == StatusOk ? st : nullptr;
  };
  using Dev = std::conditional_t<std::is_same_v<I, float> || kF, float, std::int32_t>;
  // Plane order for the plain stage: table, deviations, mask. The mask is inout, since the call
  // takes it as its current state and updates it. The deviations are 32s only when both the tables
  // and the stage are integer; in the other two instantiations they are float.
  std::vector<Plane> plain = {in<I>(W, H, e, table), in<Dev>(W, H, e, dev), inout<std::uint8_t>(W, H, Step::Any)};
  std::vector<Plane> mixed = plain;
  // The mixed stage reads a second table for its turned features. Inserted at index 1, it pushes
  // the deviations to 2 and the mask to 3, the indices that the mixed case uses. Both tables are
  // filled by the same function.
  mixed.insert(mixed.begin() + 1, in<I>(W, H, e, table));
  // Moves a plane's pointer 4 rows down and 6 elements to the right. The row offset is added
  // before the cast and the column offset after it, so 6 counts elements of the target type. The
  // third argument is a null pointer that only carries that type. The table and the deviations are
  // moved by the same amount; the mask is used from its start.
  auto at = [](Ctx& c, int i, auto* t) { return reinterpret_cast<decltype(t)>(c.p(i) + 4 * c.step(i)) + 6; };
  std::vector<Case> v;
  for (int kind : {0, 1}) {
    v.push_back(
        {"ApplyHaar_" + t + "_" + std::to_string(kind), plain, [=](Ctx& c) -> StatusCode {
           HaarClassifierState* st = build(c, kind);
           // A stage that could not be built is reported as StatusFailed, so the entry is not
           // called with a null state.
           if (!st) return StatusFailed;
           int n = 0;
           const I* src = at(c, 0, static_cast<I*>(nullptr));
           const Dev* d = at(c, 1, static_cast<Dev*>(nullptr));
           // Three entries with different argument lists: float and mixed tables take the
           // threshold 0.5f, the 32s entry takes an integer 1 and a final 0. The choice is made at
           // compile time, because the pointers src and d would not convert to the parameters of
           // the other entries. The count n is recorded as a result next to the mask.
           if constexpr (std::is_same_v<I, float>)
             return kept(
                 c, ovkiApplyHaarClassifier_32f_C1R(src, c.step(0), d, c.step(1), c.p(2), c.step(2), roi, &n, 0.5f, st),
                 &n);
           else if constexpr (kF)
             return kept(
                 c,
                 ovkiApplyHaarClassifier_32s32f_C1R(src, c.step(0), d, c.step(1), c.p(2), c.step(2), roi, &n, 0.5f, st),
                 &n);
           else
             return kept(
                 c,
                 ovkiApplyHaarClassifier_32s_C1RSfs(src, c.step(0), d, c.step(1), c.p(2), c.step(2), roi, &n, 1, st, 0),
                 &n);
         }});
  }
  // The only use of kind 2. The call needs both tables, upright first and tilted second, each with
  // its own step, as the two planes may be laid out differently.
  v.push_back({"ApplyMixedHaar_" + t, mixed, [=](Ctx& c) -> StatusCode {
                 HaarClassifierState* st = build(c, 2);
                 if (!st) return StatusFailed;
                 int n = 0;
                 const I* src = at(c, 0, static_cast<I*>(nullptr));
                 const I* tilt = at(c, 1, static_cast<I*>(nullptr));
                 const Dev* d = at(c, 2, static_cast<Dev*>(nullptr));
                 if constexpr (std::is_same_v<I, float>)
                   return kept(c,
                               ovkiApplyMixedHaarClassifier_32f_C1R(src, c.step(0), tilt, c.step(1), d, c.step(2),
                                                                    c.p(3), c.step(3), roi, &n, 0.5f, st),
                               &n);
                 else if constexpr (kF)
                   return kept(c,
                               ovkiApplyMixedHaarClassifier_32s32f_C1R(src, c.step(0), tilt, c.step(1), d, c.step(2),
                                                                       c.p(3), c.step(3), roi, &n, 0.5f, st),
                               &n);
                 else
                   return kept(c,
                               ovkiApplyMixedHaarClassifier_32s_C1RSfs(src, c.step(0), tilt, c.step(1), d, c.step(2),
                                                                       c.p(3), c.step(3), roi, &n, 1, st, 0),
                               &n);
               }});
  return v;
}

std::vector<Case> haarCases() {
  std::vector<Case> v = haarOf<float, float>("32f");
  // Both instantiations have the same function type, so their addresses can share one list, and
  // comparing the address with the first one recovers the matching label. The inner loop runs over
  // a returned temporary, which lives until the loop ends, so moving its cases out is allowed.
  for (auto* more : {&haarOf<std::int32_t, float>, &haarOf<std::int32_t, std::int32_t>})
    for (Case& c : more(more == &haarOf<std::int32_t, float> ? "32s32f" : "32s")) v.push_back(std::move(c));
  return v;
}

// ---------------------------------------------------------------- pyramids and sub-pixel copies

std::vector<Case> pyramidCases() {
  std::vector<Case> v;
  // Integer taps for the 8u and 16u layers, with the sum 16. The float kernel on the next line has
  // the same unscaled values, not fractions that add up to 1.
  static const std::int16_t ki[5] = {1, 4, 6, 4, 1};
  static const float kf[5] = {1, 4, 6, 4, 1};
  ImageSize down{};
  // The library itself works out the size of the smaller layer at rate 2. The result is used as
  // the destination of the down cases and as the source of the up cases, so both directions agree
  // on it, and the lambdas take a copy.
  ovkiGetPyramidDownROI(kRoi, &down, 2.0f);
// Adds a down and an up case for one type and channel count. The init returns the state through
// st, placed in the memory handed to it, so that memory must outlive the layer call. Down takes a
// state and a buffer, up only a state. Both are sized with kRoi, the larger layer: it is the
// source of the down call and the destination of the up call.
#define OVK_DOWN(t, T, n, K)                                                                                          \
  v.push_back(                                                                                                        \
      {"LayerDown_" #t "_C" #n,                                                                                       \
       {in<T>(W * n, H, rule<T>()), out<T>(down.width * n, down.height, rule<T>())},                                  \
       [=](Ctx& c) {                                                                                                  \
         int ss = 0, bs = 0;                                                                                          \
         ovkiPyramidLayerDownGetSize_##t##_C##n##R(kRoi, 5, &ss, &bs, 2.0f);                                          \
         PyramidLayerDownState* st = nullptr;                                                                         \
         if (StatusCode s = ovkiPyramidLayerDownInit_##t##_C##n##R(&st, kRoi, K, 5, 2, c.mem(ss), c.mem(bs), 2.0f))   \
           return s;                                                                                                  \
         return ovkiPyramidLayerDown_##t##_C##n##R(c.p<T>(0), c.step(0), kRoi, c.p<T>(1), c.step(1), down, st);       \
       }});                                                                                                           \
  v.push_back({"LayerUp_" #t "_C" #n,                                                                                 \
               {in<T>(down.width * n, down.height, rule<T>()), out<T>(W * n, H, rule<T>())},                          \
               [=](Ctx& c) {                                                                                          \
                 int ss = 0;                                                                                          \
                 ovkiPyramidLayerUpGetSize_##t##_C##n##R(kRoi, 5, &ss, 2.0f);                                         \
                 PyramidLayerUpState* st = nullptr;                                                                   \
                 if (StatusCode s = ovkiPyramidLayerUpInit_##t##_C##n##R(&st, kRoi, K, 5, 2, c.mem(ss), 2.0f))        \
                   return s;                                                                                          \
                 return ovkiPyramidLayerUp_##t##_C##n##R(c.p<T>(0), c.step(0), down, c.p<T>(1), c.step(1), kRoi, st); \
               }})
  OVK_DOWN(8u, std::uint8_t, 1, ki);
  OVK_DOWN(8u, std::uint8_t, 3, ki);
  OVK_DOWN(16u, std::uint16_t, 1, ki);
  OVK_DOWN(16u, std::uint16_t, 3, ki);
  OVK_DOWN(32f, float, 1, kf);
  OVK_DOWN(32f, float, 3, kf);
#undef OVK_DOWN
  // A binomial up of twice the size takes the fixed enlargement.
  static const std::int16_t kb[5] = {1, 4, 6, 4, 1};
  v.push_back({"LayerUp_8u_binomial", {in<std::uint8_t>(W, H), out<std::uint8_t>(2 * W, 2 * H)}, [](Ctx& c) {
                 int ss = 0;
                 // An up layer is sized and initialised for its destination, here exactly 134 by
                 // 42, while the call receives kRoi as the source size. The same three numbers,
                 // taps, count and rate, go into the query and the init where each is asked for.
                 ovkiPyramidLayerUpGetSize_8u_C1R({2 * W, 2 * H}, 5, &ss, 2.0f);
                 PyramidLayerUpState* st = nullptr;
                 if (StatusCode s = ovkiPyramidLayerUpInit_8u_C1R(&st, {2 * W, 2 * H}, kb, 5, 2, c.mem(ss), 2.0f))
                   return s;
                 return ovkiPyramidLayerUp_8u_C1R(c.p(0), c.step(0), kRoi, c.p(1), c.step(1), {2 * W, 2 * H}, st);
               }});
  v.push_back(
      {"LayerUp_32f_binomial", {in<float>(W, H, Step::Element), out<float>(2 * W, 2 * H, Step::Element)}, [](Ctx& c) {
         int ss = 0;
         // The float twin of the case above. It uses the kernel kf, which holds the same binomial
         // values, and its planes carry the step rule for four-byte elements.
         ovkiPyramidLayerUpGetSize_32f_C1R({2 * W, 2 * H}, 5, &ss, 2.0f);
         PyramidLayerUpState* st = nullptr;
         if (StatusCode s = ovkiPyramidLayerUpInit_32f_C1R(&st, {2 * W, 2 * H}, kf, 5, 2, c.mem(ss), 2.0f)) return s;
         return ovkiPyramidLayerUp_32f_C1R(c.p<float>(0), c.step(0), kRoi, c.p<float>(1), c.step(1), {2 * W, 2 * H},
                                           st);
       }});
  v.push_back({"LayerDown_32f_L",
               {in<float>(W, H, Step::Element), out<float>(down.width, down.height, Step::Element)},
               [=](Ctx& c) {
                 // The 64-bit form returns its sizes as std::int64_t. The smaller layer is still
                 // known as two ints, so it is rewritten in braces to widen it to the size type of
                 // the entry.
                 std::int64_t ss = 0, bs = 0;
                 ovkiPyramidLayerDownGetSize_32f_C1R_L(kRoiL, 5, &ss, &bs, 2.0f);
                 PyramidLayerDownState* st = nullptr;
                 if (StatusCode s =
                         ovkiPyramidLayerDownInit_32f_C1R_L(&st, kRoiL, kf, 5, 2, c.mem(ss), c.mem(bs), 2.0f))
                   return s;
                 return ovkiPyramidLayerDown_32f_C1R_L(c.p<float>(0), c.step(0), kRoiL, c.p<float>(1), c.step(1),
                                                       {down.width, down.height}, st);
               }});
  v.push_back({"LayerUp_32f_L",
               {in<float>(down.width, down.height, Step::Element), out<float>(W, H, Step::Element)},
               [=](Ctx& c) {
                 // Reverse direction of the case above: the planes swap their sizes, the state is
                 // measured for the destination kRoiL, and no separate buffer is asked for.
                 std::int64_t ss = 0;
                 ovkiPyramidLayerUpGetSize_32f_C1R_L(kRoiL, 5, &ss, 2.0f);
                 PyramidLayerUpState* st = nullptr;
                 if (StatusCode s = ovkiPyramidLayerUpInit_32f_C1R_L(&st, kRoiL, kf, 5, 2, c.mem(ss), 2.0f)) return s;
                 return ovkiPyramidLayerUp_32f_C1R_L(c.p<float>(0), c.step(0), {down.width, down.height}, c.p<float>(1),
                                                     c.step(1), kRoiL, st);
               }});
  return v;
}

// Pyramidal tracking on level 0 of pyramids whose records are built at the
// layout's offset over the two images. With 16-bit or float level steps
// that are not element multiples the points stay where they were and are
// still reported tracked, so only whole-element steps are tried.
template <class T>
Step whole() {
  // Stricter than rule<T>() for the wider types, for the reason given above; bytes still take any
  // step.
  return sizeof(T) == 1 ? Step::Any : Step::Whole;
}

// One body serves three element types. Images reach the tracker only through the pyramid records,
// so the init and track entries have the same signature for each type, and the caller supplies
// them as pointers. T must match the entries that are passed, as nothing in the signatures can
// check it.
template <class T>
Case flowOf(const std::string& t,
            StatusCode (*init)(OpticalFlowPyrLKState**, ImageSize, int, AlgorithmHint, std::uint8_t*),
            StatusCode (*track)(const PyramidRecord*, const PyramidRecord*, const ImagePoint32f*, ImagePoint32f*,
                                std::int8_t*, float*, int, int, int, int, float, OpticalFlowPyrLKState*)) {
  // A smooth bright spot on a floor of 40, with its peak at (30 + sx, 10): 40 + 150 = 190 at the
  // centre and 40 + 75 = 115 where the squared distance is 20. It stays within a byte. The second
  // image uses sx = 1.5, so the true motion is a pixel and a half to the right.
  auto blob = [](double sx) {
    return [sx](int x, int y) {
      const double dx = x - 30.0 - sx, dy = y - 10.0;
      return 40.0 + 150.0 / (1.0 + (dx * dx + dy * dy) / 20.0);
    };
  };
  return {"OpticalFlowPyrLK_" + t, {in<T>(W, H, whole<T>(), blob(0)), in<T>(W, H, whole<T>(), blob(1.5))}, [=](Ctx& c) {
            PyramidRecord* pyr[2] = {};
            // One pyramid for each image. Its record is sized, initialised in the case's memory,
            // and then pointed at the image plane of the same index.
            for (int i = 0; i < 2; ++i) {
              int ps = 0, bs = 0;
              if (StatusCode s = ovkiPyramidGetSize(&ps, &bs, 1, kRoi, 2.0f)) return s;
              if (StatusCode s = ovkiPyramidInit(&pyr[i], 1, kRoi, c.mem(ps), c.mem(bs), 2.0f)) return s;
              // The record and its arrays may sit at any address.
              PyramidRecord rec;
              // The record is read through a copy, because its address need not be aligned for the
              // type and direct member access would then be undefined.
              std::memcpy(&rec, pyr[i], sizeof rec);
              const void* image = c.p(i);
              const std::int32_t step = c.step(i);
              // The copy holds pointers to the level arrays, so writing through them changes the
              // pyramid itself and the record need not be copied back. Only the first entry of
              // each array, level 0, is filled in. memcpy is used once more because those arrays
              // may be unaligned too.
              std::memcpy(rec.levelImages, &image, sizeof image);
              std::memcpy(rec.levelSteps, &step, sizeof step);
            }
            int ss = 0;
            if (StatusCode s = ovkiOpticalFlowPyrLKGetSize(9, kRoi, elemType<T>(), HintNone, &ss)) return s;
            OpticalFlowPyrLKState* st = nullptr;
            if (StatusCode s = init(&st, kRoi, 9, HintNone, c.mem(ss))) return s;
            // The first point is the centre of the spot in the first image, the other two lie on
            // its slopes, where the brightness changes and there is something to follow.
            const ImagePoint32f prev[3] = {{30, 10}, {26, 9}, {33, 12}};
            // The search starts from the old positions, so the whole shift of 1.5 pixels is left
            // for the tracker to find.
            ImagePoint32f next[3] = {prev[0], prev[1], prev[2]};
            std::int8_t status[3];
            float err[3];
            const StatusCode s = track(pyr[0], pyr[1], prev, next, status, err, 3, 9, 0, 10, 0.01f, st);
            // The new positions, status flags and errors live in local arrays, not in planes, so
            // they have to be recorded by hand before the function returns. Each size is that of
            // the full array of three points.
            c.keep(next, sizeof next), c.keep(status, sizeof status), c.keep(err, sizeof err);
            return s;
          }};
}

// Each line must pair the type with the init and the tracker of the same suffix; a mismatch would
// still compile.
std::vector<Case> flowCases() {
  return {flowOf<std::uint8_t>("8u", ovkiOpticalFlowPyrLKInit_8u_C1R, ovkiOpticalFlowPyrLK_8u_C1R),
          flowOf<std::uint16_t>("16u", ovkiOpticalFlowPyrLKInit_16u_C1R, ovkiOpticalFlowPyrLK_16u_C1R),
          flowOf<float>("32f", ovkiOpticalFlowPyrLKInit_32f_C1R, ovkiOpticalFlowPyrLK_32f_C1R)};
}

std::vector<Case> subpixCases() {
  std::vector<Case> v;
  using U = std::uint8_t;
  // Whichever corner or centre of the 9 by 7 window is tied to this point, the window spans at
  // most columns 11.3 to 29.3 and rows 2.6 to 16.6, so it stays inside the 67 by 21 image. Both
  // coordinates have a fraction, so whole pixels are not enough to answer the call.
  const ImagePoint32f pt{20.3f, 9.6f};
  const ImageSize win{9, 7};
// The plain copy shifts by 0.25 and 0.625 of a pixel, which needs the neighbour to the right and
// below, so its source is one column and one row larger than the region. The intersecting copy is
// given the image size and needs no such margin. It also reports two corner points, lo and hi,
// which are recorded as results.
#define OVK_SUBPIX(t, S, D, ...)                                                                                      \
  v.push_back({"CopySubpix_" #t, {in<S>(W + 1, H + 1, rule<S>()), out<D>(W, H, rule<D>())}, [](Ctx& c) {              \
                 return ovkiCopySubpix_##t(c.p<S>(0), c.step(0), c.p<D>(1), c.step(1), kRoi, 0.25f, 0.625f,           \
                                           ##__VA_ARGS__);                                                            \
               }});                                                                                                   \
  v.push_back(                                                                                                        \
      {"CopySubpixIntersect_" #t, {in<S>(W, H, rule<S>()), out<D>(win.width, win.height, rule<D>())}, [=](Ctx& c) {   \
         ImagePoint lo{}, hi{};                                                                                       \
         return kept(c,                                                                                               \
                     ovkiCopySubpixIntersect_##t(c.p<S>(0), c.step(0), kRoi, c.p<D>(1), c.step(1), win, pt, &lo, &hi, \
                                                 ##__VA_ARGS__),                                                      \
                     &lo, &hi);                                                                                       \
       }})
  OVK_SUBPIX(8u_C1R, U, U);
  // The only entry here with an additional argument, -7, which is forwarded through the variadic
  // part to both calls.
  OVK_SUBPIX(8u16u_C1R_Sfs, U, std::uint16_t, -7);
  OVK_SUBPIX(8u32f_C1R, U, float);
  OVK_SUBPIX(16u_C1R, std::uint16_t, std::uint16_t);
  OVK_SUBPIX(16u32f_C1R, std::uint16_t, float);
  OVK_SUBPIX(32f_C1R, float, float);
#undef OVK_SUBPIX
  return v;
}

// ---------------------------------------------------------------- features, segmentation, distances

std::vector<Case> featureCases() {
  std::vector<Case> v;
  using U = std::uint8_t;
  const Step e = Step::Element;
  // Two option sets: the bare circle, and the circle with score, suppression and orientation. The
  // cast on the first is needed because a combination made with | is an int, and the elements of
  // the list must have one type.
  for (int opt : {int(FastNCircle), FastNCircle | FastNScore | FastNSuppression | FastNOrientation}) {
    v.push_back(
        {"FastN_" + std::to_string(opt), {in<U>(W, H), out<U>(W - 6, H - 6), out<U>(W - 6, H - 6)}, [=](Ctx& c) {
           // The order is fixed: the spec is sized, then initialised, and only then can the buffer
           // be sized, because that query reads the finished spec. The options must be the same in
           // the size query and the init.
           int ss = 0, bs = 0;
           if (StatusCode s = ovkiFastNGetSize(kRoi, 3, 9, 8, opt, Type8u, 1, &ss)) return s;
           std::uint8_t* spec = c.mem(ss);
           if (StatusCode s = ovkiFastNInit(kRoi, 3, 9, 8, opt, 20.0f, Type8u, 1, spec)) return s;
           if (StatusCode s = ovkiFastNGetBufferSize(spec, {W - 6, H - 6}, &bs)) return s;
           // The circle has radius 3, so the call covers 61 by 15 pixels starting at (3, 3): 3 +
           // 61 + 3 = 67 and 3 + 15 + 3 = 21. Both destinations have that smaller size. The score
           // plane is passed only when the options ask for scores; otherwise the pointer is null,
           // although the plane exists in each case.
           int n = 0;
           return kept(c,
                       ovkiFastN_8u_C1R(c.p(0), c.step(0), c.p(1), c.step(1), (opt & FastNScore) ? c.p(2) : nullptr,
                                        c.step(2), &n, {3, 3}, {W - 6, H - 6}, spec, c.mem(bs)),
                       &n);
         }});
  }
  // Derivatives large enough for edges; thresholds well inside their range.
  auto dx = [](int x, int y) { return double((x * 37 + y * 11) % 200 - 100); };
  // This derivative runs from -90 to 89 and the other from -100 to 99, so a gradient can be up to
  // about 134 long by the Euclidean norm. The thresholds 40 and 120 therefore split the pixels
  // into weak, middle and strong ones, and the steps that link edges have work to do.
  auto dy = [](int x, int y) { return double((x * 13 + y * 29) % 180 - 90); };
  v.push_back({"Canny_16s8u", {in<std::int16_t>(W, H, e, dx), in<std::int16_t>(W, H, e, dy), out<U>(W, H)}, [](Ctx& c) {
                 int bs = 0;
                 ovkiCannyGetSize(kRoi, &bs);
                 return ovkiCanny_16s8u_C1R(c.p<std::int16_t>(0), c.step(0), c.p<std::int16_t>(1), c.step(1), c.p(2),
                                            c.step(2), kRoi, 40.0f, 120.0f, c.mem(bs));
               }});
  v.push_back({"Canny_32f8u", {in<float>(W, H, e, dx), in<float>(W, H, e, dy), out<U>(W, H)}, [](Ctx& c) {
                 int bs = 0;
                 ovkiCannyGetSize(kRoi, &bs);
                 return ovkiCanny_32f8u_C1R(c.p<float>(0), c.step(0), c.p<float>(1), c.step(1), c.p(2), c.step(2), kRoi,
                                            40.0f, 120.0f, c.mem(bs));
               }});
  // The _L entries take the norm as an argument, unlike the int-sized ones above, so both norms
  // are tried. The name ends in the numeric code of the norm, which keeps the cases apart.
  for (NormKind norm : {NormL1, NormL2}) {
    v.push_back({"Canny_16s8u_L" + std::to_string(norm),
                 {in<std::int16_t>(W, H, e, dx), in<std::int16_t>(W, H, e, dy), out<U>(W, H)},
                 [=](Ctx& c) {
                   std::int64_t bs = 0;
                   ovkiCannyGetSize_L(kRoiL, &bs);
                   return ovkiCanny_16s8u_C1R_L(c.p<std::int16_t>(0), c.step(0), c.p<std::int16_t>(1), c.step(1),
                                                c.p(2), c.step(2), kRoiL, 40.0f, 120.0f, norm, c.mem(bs));
                 }});
    v.push_back({"Canny_32f8u_L" + std::to_string(norm),
                 {in<float>(W, H, e, dx), in<float>(W, H, e, dy), out<U>(W, H)},
                 [=](Ctx& c) {
                   std::int64_t bs = 0;
                   ovkiCannyGetSize_L(kRoiL, &bs);
                   return ovkiCanny_32f8u_C1R_L(c.p<float>(0), c.step(0), c.p<float>(1), c.step(1), c.p(2), c.step(2),
                                                kRoiL, 40.0f, 120.0f, norm, c.mem(bs));
                 }});
  }
  // Only the first pair spells out its type; the type of the list is deduced from it and the
  // remaining braces convert to it. Kernel and mask size travel together because not each
  // combination is wanted: 5x5 appears only with Sobel.
  for (auto [kind, mask] : {std::pair<DerivativeKernel, MaskSizeCode>{DerivSobel, Mask3x3},
                            {DerivSobel, Mask5x5},
                            {DerivScharr, Mask3x3},
                            {DerivCentral, Mask3x3}}) {
    const std::string s = std::to_string(kind) + "_" + std::to_string(mask);
    v.push_back({"Harris_32f_" + s, {in<float>(W, H, e), out<float>(W, H, e)}, [=](Ctx& c) {
                   int bs = 0;
                   // The buffer query is told the type of the source, Type32f here and Type8u in
                   // the next case, although both write float. The mask and the averaging size 3
                   // have to match those in the call.
                   ovkiHarrisCornerGetBufferSize(kRoi, mask, 3, Type32f, 1, &bs);
                   return ovkiHarrisCorner_32f_C1R(c.p<float>(0), c.step(0), c.p<float>(1), c.step(1), kRoi, kind, mask,
                                                   3, 0.04f, 1.0f, BorderType(BorderReplicate), 0.0f, c.mem(bs));
                 }});
    v.push_back({"Harris_8u32f_" + s, {in<U>(W, H), out<float>(W, H, e)}, [=](Ctx& c) {
                   int bs = 0;
                   ovkiHarrisCornerGetBufferSize(kRoi, mask, 3, Type8u, 1, &bs);
                   return ovkiHarrisCorner_8u32f_C1R(c.p(0), c.step(0), c.p<float>(1), c.step(1), kRoi, kind, mask, 3,
                                                     0.04f, 1e-6f, BorderType(BorderMirror), 0, c.mem(bs));
                 }});
  }
  // The list is shorter than the one for the corner measure: the central difference kernel is left
  // out.
  for (auto [kind, mask] : {std::pair<DerivativeKernel, MaskSizeCode>{DerivSobel, Mask3x3},
                            {DerivSobel, Mask5x5},
                            {DerivScharr, Mask3x3}}) {
    const std::string s = std::to_string(kind) + "_" + std::to_string(mask);
    v.push_back({"CannyBorder_" + s, {in<U>(W, H), out<U>(W, H)}, [=](Ctx& c) {
                   int bs = 0;
                   // The query depends on the kernel, the mask size and the source type, and the
                   // call must use the same kernel and mask. The derivatives are computed inside
                   // this entry, so the case has only one source plane.
                   ovkiCannyBorderGetSize(kRoi, kind, mask, Type8u, &bs);
                   return ovkiCannyBorder_8u_C1R(c.p(0), c.step(0), c.p(1), c.step(1), kRoi, kind, mask,
                                                 BorderType(BorderReplicate), 0, 60.0f, 180.0f, NormL2, c.mem(bs));
                 }});
  }
  v.push_back({"LineSuppression", {in<U>(W, H), in<U>(W, H), out<U>(W, H)}, [](Ctx& c) {
                 int bs = 0;
                 ovkiLineSuppressionGetBufferSize(kRoi, Mask3x3, 3, Type8u, 1, &bs);
                 return ovkiLineSuppression_8u_C1R(c.p(0), c.step(0), c.p(1), c.step(1), c.p(2), c.step(2), kRoi,
                                                   DerivSobel, Mask3x3, 3, 8.0f, BorderType(BorderReplicate), 0,
                                                   c.mem(bs));
               }});
  v.push_back({"MinEigenVal_8u32f", {in<U>(W, H), out<float>(W, H, e)}, [](Ctx& c) {
                 int bs = 0;
                 ovkiMinEigenValGetBufferSize_8u32f_C1R(kRoi, 3, 3, &bs);
                 return ovkiMinEigenVal_8u32f_C1R(c.p(0), c.step(0), c.p<float>(1), c.step(1), kRoi, EigenKernelSobel,
                                                  3, 3, c.mem(bs));
               }});
  // Each pixel yields six floats, two eigenvalues and two vectors of two components, so a
  // destination row holds 6 * 67 = 402 elements while the region is still given in pixels.
  v.push_back({"EigenValsVecs_32f", {in<float>(W, H, e), out<float>(6 * W, H, e)}, [](Ctx& c) {
                 int bs = 0;
                 ovkiEigenValsVecsGetBufferSize_32f_C1R(kRoi, 5, 5, &bs);
                 return ovkiEigenValsVecsBorder_32f_C1R(c.p<float>(0), c.step(0), c.p<float>(1), c.step(1), kRoi,
                                                        EigenKernelSobelNeg, 5, 5, BorderType(BorderMirror), 0.0f,
                                                        c.mem(bs));
               }});
  // Feature images: a few lines of nonzero pixels.
  auto strokes = [](int x, int y) { return double(x == 20 || y == 9 || x == 2 * y + 5 ? 1 + (x + y) % 200 : 0); };
  // The result is a list, not an image: 2 * 16 floats in one row give room for 16 pairs of
  // distance and angle. The step of that plane is not passed on, so it may be anything. The limit
  // 16 appears in the plane, the size query and the call, and the three must agree. The number of
  // lines found is recorded with n.
  v.push_back({"HoughLine", {in<U>(W, H, Step::Any, strokes), out<float>(2 * 16, 1, Step::Any)}, [](Ctx& c) {
                 const PolarPoint d{1.0f, 0.05f};
                 int bs = 0, n = 0;
                 ovkiHoughLineGetSize_8u_C1R(kRoi, d, 16, &bs);
                 return kept(c, ovkiHoughLine_8u32f_C1R(c.p(0), c.step(0), kRoi, d, 8, c.p<PolarPoint>(1), 16, &n,
                                                        c.mem(bs)),
                             &n);
               }});
  // Four 32-bit integers make one segment with two end points, so the row holds 8 segments, the
  // limit given in the call. The spec is initialised with the same region and the same resolution
  // d that were used for the size query.
  v.push_back({"HoughProbLine", {in<U>(W, H, Step::Any, strokes), out<std::int32_t>(4 * 8, 1, Step::Any)}, [](Ctx& c) {
                 const PolarPoint d{1.0f, 0.05f};
                 int ss = 0, bs = 0, n = 0;
                 ovkiHoughProbLineGetSize_8u_C1R(kRoi, d, &ss, &bs);
                 auto* spec = reinterpret_cast<HoughProbSpec*>(c.mem(ss));
                 if (StatusCode s = ovkiHoughProbLineInit_8u32f_C1R(kRoi, d, 0, spec)) return s;
                 return kept(c, ovkiHoughProbLine_8u32f_C1R(c.p(0), c.step(0), kRoi, 8, 5, 1, c.p<ImagePoint>(1), 8,
                                                            &n, c.mem(bs), spec),
                             &n);
               }});
  // Turns two images, corners and scores, into a list with a limit of 64 records. The spec is
  // built with the same kind of options as a detector run, but no detector is called: the strokes
  // stand for its corner image.
  v.push_back({"FastN2DToVec", {in<U>(W, H, Step::Any, strokes), in<U>(W, H), out<std::int32_t>(6 * 64, 1, Step::Any)},
               [](Ctx& c) {
                 int ss = 0, n = 0;
                 const int opt = FastNCircle | FastNScore | FastNOrientation;
                 if (StatusCode s = ovkiFastNGetSize(kRoi, 3, 9, 8, opt, Type8u, 1, &ss)) return s;
                 std::uint8_t* spec = c.mem(ss);
                 if (StatusCode s = ovkiFastNInit(kRoi, 3, 9, 8, opt, 20.0f, Type8u, 1, spec)) return s;
                 return kept(c, ovkiFastN2DToVec_8u(c.p(0), c.step(0), c.p(1), c.step(1), c.p<FastNCorner>(2), kRoi,
                                                    64, &n, spec),
                             &n);
               }});
  return v;
}

std::vector<Case> segmentCases() {
  std::vector<Case> v;
  using U = std::uint8_t;
  const Step e = Step::Element;
  // Blobs of equal values around the seed so that the fill spreads.
  auto blobs = [](int x, int y) {
    // Traced at the seed (10, 8): 10 / 5 + 8 / 4 = 4 is no multiple of 3 and 18 % 7 = 4, so the
    // value is 2 + 80 % 5 = 2. The pixels (10, 9) and (10, 10) give 2 as well, so the fill has
    // somewhere to go. The values lie between 1 and 6.
    return double(((x / 5 + y / 4) % 3 == 0 || (x + y) % 7 == 0) ? 1 : 2 + (x * y) % 5);
  };
  // Elements are numbered along the interleaved row, so x / 3 is the pixel. Its three channels get
  // the same value and the regions have the same shape as in the one-channel image.
  auto blobs3 = [blobs](int x, int y) { return blobs(x / 3, y); };
  const ImagePoint seed{10, 8};
// Works in place on a single plane. The two pattern lambdas have different types, so one of them
// is wrapped in std::function to give the conditional a common type. The new values, 200 or 7, 9
// and 11, do not occur in the pattern, so filled pixels stand out. The component record is kept as
// a result too.
#define OVK_FLOOD(t, T, ch, nv)                                                                                       \
  for (int con : {4, 8})                                                                                              \
  v.push_back(                                                                                                        \
      {"FloodFill_" + std::to_string(con) + "_" #t "_" #ch,                                                           \
       {inout<T>(W * (#ch[1] - '0'), H, rule<T>(), #ch[1] == '1' ? std::function<double(int, int)>(blobs) : blobs3)}, \
       [=](Ctx& c) {                                                                                                  \
         int bs = 0;                                                                                                  \
         ovkiFloodFillGetSize(kRoi, &bs);                                                                             \
         ConnectedComponent cc{};                                                                                     \
         return kept(c,                                                                                               \
                     (con == 4 ? ovkiFloodFill_4Con_##t##_##ch##IR : ovkiFloodFill_8Con_##t##_##ch##IR)(              \
                         c.p<T>(0), c.step(0), kRoi, seed, nv, &cc, c.mem(bs)),                                       \
                     &cc);                                                                                            \
       }})
  OVK_FLOOD(8u, U, C1, U(200));
  OVK_FLOOD(16u, std::uint16_t, C1, std::uint16_t(200));
  OVK_FLOOD(32s, std::int32_t, C1, 200);
  OVK_FLOOD(32f, float, C1, 200.0f);
  OVK_FLOOD(8u, U, C3, values<U>());
  OVK_FLOOD(16u, std::uint16_t, C3, values<std::uint16_t>());
  OVK_FLOOD(32f, float, C3, values<float>());
#undef OVK_FLOOD
  // Markers sit at columns 3, 20, 37 and 54 of rows 4 and 13. The label is 1 + x / 17 + 4 * (y /
  // 9), which gives 1 to 4 in the upper row and 5 to 8 in the lower one: eight different seeds,
  // with 0 for pixels that are still free.
  auto seeds = [](int x, int y) { return double((x % 17 == 3 && y % 9 == 4) ? 1 + (x / 17) + 4 * (y / 9) : 0); };
  for (int flag : {WatershedPriorityQueue | WatershedBoundary4, WatershedPropagation | WatershedBoundary8})
    for (int norm : {WatershedNormInf, WatershedNormL1, WatershedNormL2, WatershedNormFastMarch}) {
      // The priority queue is tried only with the first two norms. The comparison relies on the
      // numeric order of the norm codes, with the L2 and fast marching codes above
      // WatershedNormL1.
      if ((flag & WatershedPriorityQueue) && norm > WatershedNormL1) continue;
      const std::string s = std::to_string(flag) + "_" + std::to_string(norm);
      // The image is only read; the markers are the plane that the call floods in place. The next
      // case differs in the marker type, which has its own size query and a step rule for two-byte
      // elements.
      v.push_back({"Watershed_8u_" + s, {in<U>(W, H), inout<U>(W, H, Step::Any, seeds)}, [=](Ctx& c) {
                     int bs = 0;
                     ovkiSegmentWatershedGetBufferSize_8u_C1R(kRoi, &bs);
                     return ovkiSegmentWatershed_8u_C1IR(c.p(0), c.step(0), c.p(1), c.step(1), kRoi, norm, flag,
                                                         c.mem(bs));
                   }});
      v.push_back({"Watershed_8u16u_" + s, {in<U>(W, H), inout<std::uint16_t>(W, H, e, seeds)}, [=](Ctx& c) {
                     int bs = 0;
                     ovkiSegmentWatershedGetBufferSize_8u16u_C1R(kRoi, &bs);
                     return ovkiSegmentWatershed_8u16u_C1IR(c.p(0), c.step(0), c.p<std::uint16_t>(1), c.step(1), kRoi,
                                                            norm, flag, c.mem(bs));
                   }});
    }
  // Blocks of 9 by 5 pixels with labels from 1 to 1 + 7 + 12 = 20. Neighbouring blocks differ by 1
  // sideways and by 3 downwards, so each block edge is a real boundary. The boundary values 255
  // and 65535 used below cannot be mistaken for a label.
  auto labels = [](int x, int y) { return double(1 + x / 9 + 3 * (y / 5)); };
  for (int norm : {WatershedNormInf, WatershedNormL1}) {
    v.push_back({"BoundSegments_8u_" + std::to_string(norm), {inout<U>(W, H, Step::Any, labels)}, [=](Ctx& c) {
                   return ovkiBoundSegments_8u_C1IR(c.p(0), c.step(0), kRoi, 255, norm);
                 }});
    v.push_back({"BoundSegments_16u_" + std::to_string(norm), {inout<std::uint16_t>(W, H, e, labels)}, [=](Ctx& c) {
                   return ovkiBoundSegments_16u_C1IR(c.p<std::uint16_t>(0), c.step(0), kRoi, 65535, norm);
                 }});
  }
  // Zeros are the pixels that distances are measured to: columns 5, 18, 31, 44 and 57 of rows 2, 9
  // and 16, fifteen in all. The others hold 1 to 3, which tests that any nonzero value counts the
  // same.
  auto sparse = [](int x, int y) { return double((x % 13 == 5 && y % 7 == 2) ? 0 : 1 + x % 3); };
  for (DistanceNorm norm : {DistNormInf, DistNormL1, DistNormL2}) {
    const std::string s = std::to_string(norm);
    v.push_back({"Distance_3x3_" + s, {in<U>(W, H, Step::Any, sparse), out<float>(W, H, e)}, [=](Ctx& c) {
                   // Three floats are enough for the larger mask; the array is filled anew in each
                   // run from the mask size and the norm. The size passed here, 3 or 5, has to
                   // match the transform that is called next.
                   float m[3];
                   ovkiGetDistanceTransformMask_32f(3, norm, m);
                   return ovkiDistanceTransform_3x3_8u32f_C1R(c.p(0), c.step(0), c.p<float>(1), c.step(1), kRoi, m);
                 }});
    v.push_back({"Distance_5x5_" + s, {in<U>(W, H, Step::Any, sparse), out<float>(W, H, e)}, [=](Ctx& c) {
                   float m[3];
                   ovkiGetDistanceTransformMask_32f(5, norm, m);
                   return ovkiDistanceTransform_5x5_8u32f_C1R(c.p(0), c.step(0), c.p<float>(1), c.step(1), kRoi, m);
                 }});
  }
  // Integer chamfer outputs, the exact transform, fast marching.
  static const std::int32_t kW3[2] = {2, 3}, kW5[3] = {5, 7, 11};
  // Two transforms read the same source and write to a plane each, so a failure of the first ends
  // the case with its status. The costs are for straight, diagonal and, with 5x5, knight steps.
  // The farthest pixel is (66, 20), nine columns and four rows from the zero at (57, 16): 4 * 11 +
  // 5 = 49, which fits in a byte.
  v.push_back({"Distance_8u", {in<U>(W, H, Step::Any, sparse), out<U>(W, H), out<U>(W, H)}, [=](Ctx& c) {
                 if (StatusCode s = ovkiDistanceTransform_3x3_8u_C1R(c.p(0), c.step(0), c.p(1), c.step(1), kRoi, kW3))
                   return s;
                 return ovkiDistanceTransform_5x5_8u_C1R(c.p(0), c.step(0), c.p(2), c.step(2), kRoi, kW5);
               }});
  // The same 5x5 transform with source and destination in one plane, so the pixels are overwritten
  // by distances while it runs.
  v.push_back({"Distance_8u_I", {inout<U>(W, H, Step::Any, sparse)}, [=](Ctx& c) {
                 return ovkiDistanceTransform_5x5_8u_C1IR(c.p(0), c.step(0), kRoi, kW5);
               }});
  // Entry and weights are both chosen from size and must go together: the 3x3 entry takes two
  // costs, the 5x5 entry three.
  for (int size : {3, 5})
    v.push_back({"Distance_8u16u_" + std::to_string(size),
                 {in<U>(W, H, Step::Any, sparse), out<std::uint16_t>(W, H, e)}, [=](Ctx& c) {
                   return (size == 3 ? ovkiDistanceTransform_3x3_8u16u_C1R : ovkiDistanceTransform_5x5_8u16u_C1R)(
                       c.p(0), c.step(0), c.p<std::uint16_t>(1), c.step(1), kRoi, size == 3 ? kW3 : kW5);
                 }});
  v.push_back({"TrueDistance", {in<U>(W, H, Step::Any, sparse), out<float>(W, H, e)}, [=](Ctx& c) {
                 int bs = 0;
                 ovkiTrueDistanceTransformGetBufferSize_8u32f_C1R(kRoi, &bs);
                 return ovkiTrueDistanceTransform_8u32f_C1R(c.p(0), c.step(0), c.p<float>(1), c.step(1), kRoi,
                                                            c.mem(bs));
               }});
  // The mask is 9 inside the blobs and 0 elsewhere. The first three columns and first two rows are
  // kept free, so no blob touches the left or the upper edge.
  auto blob = [](int x, int y) { return double((x / 4 + y / 3) % 5 == 0 && x > 2 && y > 1 ? 9 : 0); };
  for (float radius : {0.0f, 2.0f})
    v.push_back({"FastMarching_" + std::to_string(int(radius)), {in<U>(W, H, Step::Any, blob), out<float>(W, H, e)},
                 [=](Ctx& c) {
                   int bs = 0;
                   ovkiFastMarchingGetBufferSize_8u32f_C1R(kRoi, &bs);
                   return ovkiFastMarching_8u32f_C1R(c.p(0), c.step(0), c.p<float>(1), c.step(1), kRoi, radius,
                                                     c.mem(bs));
                 }});
  // Inpainting: mask, distances positive at the masked pixels, source,
  // destination; the state and buffer at the layout's offset.
  auto holes = [](int x, int y) { return double(x % 11 > 6 && y % 6 > 3 ? 1 : 0); };
  // Uses the same condition as holes, so a time is positive exactly where the mask is set; the two
  // must be changed together. Inside a hole it ranges from 1 + 7 * 0.25 + 4 * 0.5 = 4.75 to 1 +
  // 2.5 + 2.5 = 6. The holes are 4 by 2 pixels, cut off where the image ends.
  auto times = [](int x, int y) { return x % 11 > 6 && y % 6 > 3 ? 1.0 + (x % 11) * 0.25 + (y % 6) * 0.5 : 0.0; };
  for (int ch : {1, 3})
    for (int method : {InpaintFrontNormal, InpaintIsophote})
      v.push_back({"Inpaint_C" + std::to_string(ch) + "_" + std::to_string(method),
                   {in<U>(W, H, Step::Any, holes), in<float>(W, H, e, times), in<U>(W * ch, H), out<U>(W * ch, H)},
                   [=](Ctx& c) {
                     int ss = 0, bs = 0;
                     // The size query takes the mask itself, not only its dimensions, so it must
                     // be the very mask that the init receives. Note the order in the init: the
                     // distances, plane 1, come before the mask, plane 0.
                     ovkiInpaintGetSize(c.p(0), c.step(0), kRoi, 2.5f, method, ch, &ss, &bs);
                     std::uint8_t *state = c.mem(ss), *buf = c.mem(bs);
                     InpaintState* st = nullptr;
                     if (StatusCode s = (ch == 1 ? ovkiInpaintInit_8u_C1R : ovkiInpaintInit_8u_C3R)(
                             &st, c.p<float>(1), c.step(1), c.p(0), c.step(0), kRoi, 2.5f, method, state, buf))
                       return s;
                     // The buffer given to the init is passed again here together with the state,
                     // so neither may be released or reused between the two calls. Channel count,
                     // state and entry all follow from ch.
                     return (ch == 1 ? ovkiInpaint_8u_C1R : ovkiInpaint_8u_C3R)(c.p(2), c.step(2), c.p(3), c.step(3),
                                                                                kRoi, st, buf);
                   }});
  return v;
}

// Tolerance fills, labels, speckles, the float watershed and gradient
// segmentation, a row per family.
std::vector<Case> segmentMoreCases() {
  std::vector<Case> v;
  using U = std::uint8_t;
  const Step e = Step::Element;
  // Values from 0 to 8 + 2 = 10. At the seed (10, 8) it is 26 % 9 + 80 % 3 = 8 + 2 = 10, the
  // largest value there is. The fill values 300 and 90 to 92 used below lie outside this range.
  auto ramp = [](int x, int y) { return double((x + 2 * y) % 9 + (x * y) % 3); };
  auto ramp3 = [ramp](int x, int y) { return ramp(x / 3, y); };
  const ImagePoint seed{10, 8};
  // Two ways of applying the tolerance, each with 4 and 8 neighbours. The names hold both, such as
  // "Range4" or "Grad8".
  for (bool grad : {false, true})
    for (int con : {4, 8}) {
      const std::string s = std::string(grad ? "Grad" : "Range") + std::to_string(con);
      v.push_back({"Fill_" + s + "_16u_C1", {inout<std::uint16_t>(W, H, e, ramp)}, [=](Ctx& c) {
                     int bs = 0;
                     // The gradient fills have a size query of their own, and the buffer must come
                     // from the query that belongs to the fill called below.
                     grad ? ovkiFloodFillGetSize_Grad(kRoi, &bs) : ovkiFloodFillGetSize(kRoi, &bs);
                     ConnectedComponent cc{};
                     const std::uint16_t nv = 300, d = 2;
                     // The four entries have the same signature, so one pointer can stand for any
                     // of them. The tolerance d is passed twice, once for each side, so the
                     // accepted band is symmetric.
                     const auto f = grad ? (con == 4 ? ovkiFloodFill_Grad4Con_16u_C1IR : ovkiFloodFill_Grad8Con_16u_C1IR)
                                         : (con == 4 ? ovkiFloodFill_Range4Con_16u_C1IR : ovkiFloodFill_Range8Con_16u_C1IR);
                     return kept(c, f(c.p<std::uint16_t>(0), c.step(0), kRoi, seed, nv, d, d, &cc, c.mem(bs)), &cc);
                   }});
      v.push_back({"Fill_" + s + "_32f_C3", {inout<float>(3 * W, H, e, ramp3)}, [=](Ctx& c) {
                     int bs = 0;
                     grad ? ovkiFloodFillGetSize_Grad(kRoi, &bs) : ovkiFloodFillGetSize(kRoi, &bs);
                     ConnectedComponent cc{};
                     // With three channels the new value and the tolerances are arrays, one entry
                     // for each channel, where the one-channel case passes plain numbers.
                     const float nv[3] = {90, 91, 92}, d[3] = {2, 2, 2};
                     const auto f = grad ? (con == 4 ? ovkiFloodFill_Grad4Con_32f_C3IR : ovkiFloodFill_Grad8Con_32f_C3IR)
                                         : (con == 4 ? ovkiFloodFill_Range4Con_32f_C3IR : ovkiFloodFill_Range8Con_32f_C3IR);
                     return kept(c, f(c.p<float>(0), c.step(0), kRoi, seed, nv, d, d, &cc, c.mem(bs)), &cc);
                   }});
    }
  // Zero is the background between the blobs; the nonzero pixels hold 1 to 5.
  auto blobs = [](int x, int y) { return double((x / 4 + y / 3) % 3 == 0 ? 0 : 1 + (x + y) % 5); };
  v.push_back({"LabelMarkers_16u", {inout<std::uint16_t>(W, H, e, blobs)}, [=](Ctx& c) {
                 int bs = 0, n = 0;
                 ovkiLabelMarkersGetBufferSize_16u_C1R(kRoi, &bs);
                 return ovkiLabelMarkers_16u_C1IR(c.p<std::uint16_t>(0), c.step(0), kRoi, 1, 900, 0, &n, c.mem(bs));
               }});
  // This variant keeps the source and writes 32-bit labels to a second plane, while the 16u case
  // above replaces the pixels by their labels in place.
  v.push_back({"LabelMarkers_8u32s", {in<U>(W, H, Step::Any, blobs), out<std::int32_t>(W, H, e)}, [=](Ctx& c) {
                 int bs = 0, n = 0;
                 ovkiLabelMarkersGetBufferSize_8u32s_C1R(kRoi, &bs);
                 return ovkiLabelMarkers_8u32s_C1R(c.p(0), c.step(0), c.p<std::int32_t>(1), c.step(1), kRoi, 1, 900, 1,
                                                   &n, c.mem(bs));
               }});
  v.push_back({"MarkSpeckles_32f", {inout<float>(W, H, e, blobs)}, [=](Ctx& c) {
                 int bs = 0;
                 ovkiMarkSpecklesGetBufferSize(kRoi, Type32f, 1, &bs);
                 return ovkiMarkSpeckles_32f_C1IR(c.p<float>(0), c.step(0), kRoi, 0.0f, 6, 1.0f, NormKindOne, c.mem(bs));
               }});
  auto seeds = [](int x, int y) { return double((x % 17 == 3 && y % 9 == 4) ? 1 + (x / 17) + 4 * (y / 9) : 0); };
  // The four norms are tried with propagation only, so no combination has to be skipped as in the
  // 8u cases. Image and markers have different element sizes, so their steps follow separate
  // rules.
  for (int norm : {WatershedNormInf, WatershedNormL1, WatershedNormL2, WatershedNormFastMarch})
    v.push_back({"Watershed_32f16u_" + std::to_string(norm), {in<float>(W, H, e, ramp), inout<std::uint16_t>(W, H, e, seeds)},
                 [=](Ctx& c) {
                   int bs = 0;
                   ovkiSegmentWatershedGetBufferSize_32f16u_C1R(kRoi, &bs);
                   return ovkiSegmentWatershed_32f16u_C1IR(c.p<float>(0), c.step(0), c.p<std::uint16_t>(1), c.step(1),
                                                          kRoi, norm, WatershedPropagation | WatershedBoundary8,
                                                          c.mem(bs));
                 }});
  // The source has three channels but the markers have one, so the planes are 201 and 67 elements
  // wide for the same region. The pattern gives the three channels of a pixel equal values.
  for (int norm : {0, 1})
    v.push_back({"SegmentGradient_C3_" + std::to_string(norm), {in<U>(3 * W, H, Step::Any, ramp3), inout<U>(W, H, Step::Any, seeds)},
                 [=](Ctx& c) {
                   int bs = 0;
                   ovkiSegmentGradientGetBufferSize_8u_C3R(kRoi, &bs);
                   return ovkiSegmentGradient_8u_C3IR(c.p(0), c.step(0), c.p(1), c.step(1), kRoi, norm,
                                                      WatershedBoundary4, c.mem(bs));
                 }});
  return v;
}

// ---------------------------------------------------------------- hats, reconstruction, gray, peaks

std::vector<Case> morphAdvCases() {
  std::vector<Case> v;
  v.push_back({"TophatBorder_8u_C3", io<std::uint8_t>(3), [](Ctx& c) {
                 int ss = 0, bs = 0;
                 // The three calls for size, init and filter must name the same type and channel
                 // count, here 8u_C3, because the memory is measured for that combination. The
                 // buffer is shared by the init and the filter.
                 ovkiMorphAdvGetSize_8u_C3R(kRoi, {3, 3}, &ss, &bs);
                 auto* sp = reinterpret_cast<MorphAdvSpec*>(c.mem(ss));
                 std::uint8_t* buf = c.mem(bs);
                 if (StatusCode s = ovkiMorphAdvInit_8u_C3R(kRoi, kMask, {3, 3}, sp, buf)) return s;
                 return ovkiMorphTophatBorder_8u_C3R(c.p(0), c.step(0), c.p(1), c.step(1), kRoi, BorderReplicate,
                                                     values<std::uint8_t>(), sp, buf);
               }});
  v.push_back({"Gradient_L_32f_C1", io<float>(1), [](Ctx& c) {
                 std::int64_t ss = 0, bs = 0;
                 ovkiMorphGetSpecSize_L(kRoiL, {3, 3}, Type32f, 1, &ss);
                 ovkiMorphGetBufferSize_L(kRoiL, {3, 3}, Type32f, 1, &bs);
                 auto* sp = reinterpret_cast<MorphAdvSpec*>(c.mem(ss));
                 if (StatusCode s = ovkiMorphInit_L(kRoiL, kMask, {3, 3}, Type32f, 1, sp)) return s;
                 return ovkiMorphGradient_32f_C1R_L(c.p<float>(0), c.step(0), c.p<float>(1), c.step(1), kRoiL,
                                                    BorderMirror, values<float>(), sp, c.mem(bs));
               }});
  v.push_back({"Reconstruct_16u", {in<std::uint16_t>(W, H, Step::Element), inout<std::uint16_t>(W, H, Step::Element)},
               [](Ctx& c) {
                 int bs = 0;
                 // Plane 0 limits the reconstruction and plane 1 is grown in place, which is why
                 // only the second is inout. There is no spec; the buffer size depends on the
                 // region, the type and the channel count.
                 ovkiMorphReconstructGetBufferSize(kRoi, Type16u, 1, &bs);
                 return ovkiMorphReconstructDilate_16u_C1IR(c.p<std::uint16_t>(0), c.step(0), c.p<std::uint16_t>(1),
                                                            c.step(1), kRoi, c.mem(bs), ReconstructNormInf);
               }});
  v.push_back({"GrayErode_32f", io<float>(1), [](Ctx& c) {
                 static const float vals[6] = {0.1f, -0.2f, 0.0f, 0.3f, 0.05f, -0.1f};
                 int ss = 0;
                 // The size query reads the six heights of the 3 by 2 element, not just its
                 // dimensions, so it needs the same array as the init. The last argument of the
                 // init, {1, 1}, is the anchor and must lie inside the element.
                 ovkiMorphGrayGetSize_32f_C1R(kRoi, vals, {3, 2}, &ss);
                 auto* sp = reinterpret_cast<MorphGraySpec*>(c.mem(ss));
                 if (StatusCode s = ovkiMorphGrayInit_32f_C1R(sp, kRoi, vals, {3, 2}, {1, 1})) return s;
                 return ovkiGrayErodeBorder_32f_C1R(c.p<float>(0), c.step(0), c.p<float>(1), c.step(1), kRoi,
                                                    BorderReplicate, sp);
               }});
  // Three interleaved channels are reduced to one, so the source is three times as wide as the
  // destination while both use the same region.
  v.push_back({"GradientColorToGray_16u", {in<std::uint16_t>(3 * W, H, Step::Element), out<std::uint16_t>(W, H, Step::Element)},
               [](Ctx& c) {
                 return ovkiGradientColorToGray_16u_C3C1R(c.p<std::uint16_t>(0), c.step(0), c.p<std::uint16_t>(1),
                                                          c.step(1), kRoi, GradNormL2);
               }});
  v.push_back({"FindPeaks_32f", {in<float>(W, H, Step::Element)}, [](Ctx& c) {
                 int bs = 0;
                 // The buffer depends on the row width alone. The list of peaks and the counter
                 // are taken from the case's memory as well, so they sit at the layout's offset
                 // like the images do.
                 ovkiFindPeaks3x3GetBufferSize_32f_C1R(W, &bs);
                 auto* pts = reinterpret_cast<ImagePoint*>(c.mem(64 * sizeof(ImagePoint)));
                 auto* count = reinterpret_cast<int*>(c.mem(sizeof(int)));
                 const StatusCode s = ovkiFindPeaks3x3_32f_C1R(c.p<float>(0), c.step(0), kRoi, 0.5f, pts, 64, count,
                                                               NeighbourNormInf, 1, c.mem(bs));
                 int n = 0;
                 // The counter may be at an address not aligned for int, so its value is copied
                 // out and not read through the pointer.
                 std::memcpy(&n, count, sizeof n);
                 c.keep(count, sizeof(int));
                 // Only the first n of the 64 slots were filled, so only they are recorded, and
                 // only after success; the rest of the list has no defined content to compare.
                 if (s == StatusOk) c.keep(pts, std::size_t(n) * sizeof(ImagePoint));
                 return s;
               }});
  v.push_back({"Separable32_16u_C3", io<std::uint16_t>(3), [](Ctx& c) {
                 static const float kf[5] = {0.125f, 0.25f, 0.25f, 0.25f, 0.125f};
                 static const float kc[3] = {0.25f, 0.5f, 0.25f};
                 int ss = 0, bs = 0;
                 // The int-sized counterpart of the _L filter in separableCases. Kernel size, tap
                 // type and channel count are repeated in both queries and in the init and have to
                 // be the same in each.
                 ovkiFilterSeparableGetSpecSize({5, 3}, Type32f, 3, &ss);
                 ovkiFilterSeparableGetBufferSize(kRoi, {5, 3}, Type16u, Type32f, 3, &bs);
                 auto* sp = reinterpret_cast<SeparableFilterSpec*>(c.mem(ss));
                 if (StatusCode s = ovkiFilterSeparableInit_32f(kf, kc, {5, 3}, Type16u, 3, sp)) return s;
                 return ovkiFilterSeparable_16u_C3R(c.p<std::uint16_t>(0), c.step(0), c.p<std::uint16_t>(1), c.step(1),
                                                    kRoi, BorderReplicate, values<std::uint16_t>(), sp, c.mem(bs));
               }});
  return v;
}

// ------------------------------------------- motion, geometry, statistics

std::vector<Case> motionStatsCases() {
  std::vector<Case> v;
  using U = std::uint8_t;
  using U16 = std::uint16_t;
  const Step e = Step::Element;
  // A mask of zeros and ones. (x + 2 * y) % 3 is 0 exactly where x and y leave the same remainder
  // by 3, so about one pixel in three is left out and the gaps move one column to the right from
  // row to row.
  auto sel = [](int x, int y) { return double((x + 2 * y) % 3 != 0); };
  // The mask has one byte for each pixel, not for each channel, so it is 67 wide beside a source
  // of 201 elements. The 2 after the region selects the channel that is measured.
  v.push_back({"NormL2Masked_32f_C3CMR", {in<float>(3 * W, H, e), in<U>(W, H, Step::Any, sel)}, [](Ctx& c) {
                 double r = 0;
                 return kept(c, ovkiNorm_L2_32f_C3CMR(c.p<float>(0), c.step(0), c.p(1), c.step(1), kRoi, 2, &r), &r);
               }});
  v.push_back({"NormRelL1Masked_16u_C1MR", {in<U16>(W, H, e), in<U16>(W, H, e), in<U>(W, H, Step::Any, sel)},
               [](Ctx& c) {
                 double r = 0;
                 return kept(c,
                             ovkiNormRel_L1_16u_C1MR(c.p<U16>(0), c.step(0), c.p<U16>(1), c.step(1), c.p(2), c.step(2),
                                                     kRoi, &r),
                             &r);
               }});
  v.push_back({"MeanStdDevMasked_32f_C1MR", {in<float>(W, H, e), in<U>(W, H, Step::Any, sel)}, [](Ctx& c) {
                 double m = 0, sd = 0;
                 return kept(c, ovkiMean_StdDev_32f_C1MR(c.p<float>(0), c.step(0), c.p(1), c.step(1), kRoi, &m, &sd),
                             &m, &sd);
               }});
  // The extremes are returned as floats even for 16u pixels. Both values and both positions are
  // recorded, so a run that finds the same minimum at another place counts as a difference.
  v.push_back({"MinMaxIndxMasked_16u_C3CMR", {in<U16>(3 * W, H, e), in<U>(W, H, Step::Any, sel)}, [](Ctx& c) {
                 float lo = 0, hi = 0;
                 ImagePoint a{}, b{};
                 return kept(c,
                             ovkiMinMaxIndx_16u_C3CMR(c.p<U16>(0), c.step(0), c.p(1), c.step(1), kRoi, 3, &lo, &hi, &a,
                                                      &b),
                             &lo, &hi, &a, &b);
               }});
  // The accumulator is read and written, so it is inout, and the pixels that the mask leaves out
  // have to come through with their old content.
  v.push_back({"AddWeightedMasked_8u32f", {in<U>(W, H), in<U>(W, H, Step::Any, sel), inout<float>(W, H, e)},
               [](Ctx& c) {
                 return ovkiAddWeighted_8u32f_C1IMR(c.p(0), c.step(0), c.p(1), c.step(1), c.p<float>(2), c.step(2), kRoi,
                                                    0.25f);
               }});
  v.push_back({"AbsDiff_16u", {in<U16>(W, H, e), in<U16>(W, H, e), out<U16>(W, H, e)}, [](Ctx& c) {
                 return ovkiAbsDiff_16u_C1R(c.p<U16>(0), c.step(0), c.p<U16>(1), c.step(1), c.p<U16>(2), c.step(2),
                                            kRoi);
               }});
  v.push_back({"MotionHistory_16u32f", {in<U16>(W, H, e, sel), inout<float>(W, H, e)}, [](Ctx& c) {
                 return ovkiUpdateMotionHistory_16u32f_C1IR(c.p<U16>(0), c.step(0), c.p<float>(1), c.step(1), kRoi,
                                                            50.0f, 20.0f);
               }});
  v.push_back({"UndistortRadial_32f_C3", {in<float>(3 * W, H, e), inout<float>(3 * W, H, e)}, [](Ctx& c) {
                 int bs = 0;
                 ovkiUndistortGetSize(kRoi, &bs);
                 return ovkiUndistortRadial_32f_C3R(c.p<float>(0), c.step(0), c.p<float>(1), c.step(1), kRoi, 40.0f,
                                                    38.0f, 33.0f, 10.0f, -0.2f, 0.03f, c.mem(bs));
               }});
  // There is no source image: the call only fills two maps, one for each coordinate, so both
  // planes are outputs. The buffer comes from the same query as in the case above.
  v.push_back({"UndistortMap_32f", {out<float>(W, H, e), out<float>(W, H, e)}, [](Ctx& c) {
                 int bs = 0;
                 ovkiUndistortGetSize(kRoi, &bs);
                 return ovkiCreateMapCameraUndistort_32f_C1R(c.p<float>(0), c.step(0), c.p<float>(1), c.step(1), kRoi,
                                                             40.0f, 38.0f, 33.0f, 10.0f, -0.2f, 0.03f, 0.001f, 0.002f,
                                                             c.mem(bs));
               }});
  v.push_back({"SampleLine_8u_C3", {in<U>(3 * W, H)}, [](Ctx& c) {
                 // A line from (0, 2) to (66, 18) is longer in x than in y, so it has 66 + 1 = 67
                 // pixels and fills the 3 * 67 bytes exactly. The whole array is recorded, so end
                 // points that give a shorter line would leave unwritten bytes in the comparison.
                 U line[3 * W];
                 const StatusCode s = ovkiSampleLine_8u_C3R(c.p(0), c.step(0), kRoi, line, {0, 2}, {W - 1, H - 3});
                 return kept(c, s, &line);
               }});
  return v;
}

// Ties a test name to the function that builds its cases. Storing the function and not the cases
// means that they are built when the test runs, not while the program starts.
struct Family {
  const char* name;
  std::vector<Case> (*cases)();
};
// A builder that is not listed here is not run, and nothing else would show it. The names become
// part of the test names, so they must be unique and consist of letters, digits and underscores,
// as GoogleTest demands.
const Family kFamilies[] = {{"morphology", morphCases}, {"separable", separableCases}, {"gaussian", gaussianCases},
                            {"fixed", fixedCases},      {"pipeline", pipelineCases},   {"integral", integralCases},
                            {"haar", haarCases},        {"pyramid", pyramidCases},     {"flow", flowCases},
                            {"subpix", subpixCases},    {"feature", featureCases},     {"segment", segmentCases},
                            {"segmentMore", segmentMoreCases}, {"morphadv", morphAdvCases},
                            {"motion_stats", motionStatsCases}};

// The fixture has no members; what a test needs comes from its Family parameter and from the cases
// themselves.
class VisionOddAddress : public ::testing::TestWithParam<Family> {};

TEST_P(VisionOddAddress, MatchesAlignedCall) {
  // The builder returns a temporary vector that lives until the loop ends, so the references are
  // valid for each check. One test covers a whole family, with its cases run in the order in which
  // they were added.
  for (const Case& c : GetParam().cases()) check(c);
}

// Without this generator the tests would be numbered; with it a family can be selected by its name
// in a test filter.
INSTANTIATE_TEST_SUITE_P(Families, VisionOddAddress, ::testing::ValuesIn(kFamilies),
                         [](const ::testing::TestParamInfo<Family>& i) { return std::string(i.param.name); });

}  // namespace
