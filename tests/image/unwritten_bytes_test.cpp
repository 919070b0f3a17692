// Forms that write only some bytes of each destination pixel (AC4
// arithmetic, logic and shifts, copies, mirrors and sets, channel copies
// into three- and four-channel images, masked copies and sets). The
// destination region is the caller's memory up to the last byte of its last
// row: the byte after it starts a guard page (no access for a separate
// destination, read-only in place), every unwritten byte keeps its pattern,
// and the written bytes equal those of the same call on ordinary memory.
// Forms that store whole blocks rewrite kept bytes with the
// values just read; for the forms that never store to a kept byte, write
// watchpoints on unwritten bytes (debug registers, through perf events) see
// no store: a concurrent writer of those bytes keeps its values.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "common/fault_catch.h"
#include "common/watchpoint.h"
#include "ovki.h"

namespace {

// Sources: rows of 4 KiB of random bytes, read from an odd address.
constexpr int kSrcStep = 4096;
// Both sources lie in one buffer that is filled on the first call and then reused, so the run on
// ordinary memory and the one beside the guard page read the same input. Source 1 starts 3 * 4096
// = 12288 bytes after source 0. The widest region needs 200 * 16 = 3200 bytes a row, which fits
// the step.
const std::uint8_t* source(int which) {
  static std::vector<std::uint8_t> bytes = [] {
    std::vector<std::uint8_t> b(2 * 3 * kSrcStep + 64);
    std::mt19937 g(17);
    for (auto& x : b) x = static_cast<std::uint8_t>(g() % 200);  // finite floats
    return b;
  }();
  return bytes.data() + which * 3 * kSrcStep + 1;
}
template <class T>
const T* src(int which = 0) {
  // The cast keeps the odd address, so for the wider types the functions receive a pointer that is
  // not aligned to T.
  return reinterpret_cast<const T*>(source(which));
}

// A mask of two rows: pixels selected at random, the last `tail` pixels of
// the last row not.
struct Mask {
  // Must exceed the widest region, 200 pixels, so that the two mask rows do not overlap.
  static constexpr int kStep = 257;
  std::uint8_t m[2 * kStep];
  // `tail` must not be larger than w, or the clearing loop would leave the second row. The seed
  // makes the mask the same on every run.
  void make(int w, int tail, unsigned seed) {
    std::mt19937 g(seed);
    // About a third of the bytes are zero and the others take arbitrary values, so a function that
    // tested for 1 or 255 instead of non-zero would fail.
    for (auto& x : m) x = static_cast<std::uint8_t>(g() % 3 == 0 ? 0 : g());
    // Clears backwards from the last pixel of row 1. With w = 5 and `tail` 2 the pixels 4 and 3
    // are unselected, so the bytes next to the region's end must be kept.
    for (int x = 0; x < tail; ++x) m[kStep + w - 1 - x] = 0;
  }
  // Any non-zero byte selects the pixel. The tests ask this function rather than the generator,
  // since a random value cut down to a byte can be zero too.
  bool selected(int y, int x) const { return m[y * kStep + x] != 0; }
};

// The forms that store whole blocks, kept bytes rewritten with the values
// just read; every other form of the table stores nothing to a kept byte.
bool blends(const std::string& name) {
  // Names are matched whole, including a suffix such as " kept 1", so they have to be spelled as
  // in the table. A form listed in neither set is held to the stricter rule and gets watchpoints,
  // which makes a missing or misspelled entry show up as a reported store, not as a skipped check.
  static const std::set<std::string> frame = {
      // image frame: copies, channel copies, swaps, masked copies and sets
      "ovkiCopy_8u_AC4R", "ovkiCopy_16s_AC4R", "ovkiMirror_8u_AC4R", "ovkiMirror_16u_AC4R",
      "ovkiMirror_32f_AC4R", "ovkiCopy_8u_C1C3R", "ovkiCopy_8u_C3AC4R", "ovkiCopy_16u_C3AC4R",
      "ovkiSwapChannels_8u_AC4R", "ovkiSwapChannels_16u_AC4R", "ovkiSwapChannels_32f_AC4R",
      "ovkiSwapChannels_8u_C3C4R kept 1", "ovkiSwapChannels_16s_C3C4R kept 3", "ovkiSwapChannels_32s_C3C4R kept 0",
      "ovkiCopy_8u_C1MR", "ovkiSet_8u_C1MR", "ovkiCopy_16u_C1MR", "ovkiCopy_8u_C3MR", "ovkiSet_16s_C3MR",
      "ovkiCopy_32f_C3MR", "ovkiCopy_8u_C4MR",
  };

  // Two forms of one operation may differ: MulC_32f_AC4IR is listed, MulC_32f_AC4R is not. An
  // entry therefore speaks for one form and not for its whole family.
  static const std::set<std::string> logic = {
      // logic, shifts and arithmetic
      "ovkiAnd_8u_AC4R", "ovkiOr_16u_AC4IR", "ovkiXor_32s_AC4R", "ovkiAndC_8u_AC4IR", "ovkiOrC_16u_AC4R",
      "ovkiXorC_32s_AC4IR", "ovkiNot_8u_AC4IR", "ovkiRShiftC_16s_AC4IR", "ovkiLShiftC_32s_AC4IR",
      "ovkiAdd_8u_AC4RSfs", "ovkiSub_16s_AC4IRSfs", "ovkiAddC_8u_AC4IRSfs", "ovkiMul_8u_AC4RSfs",
      "ovkiMulC_32f_AC4IR", "ovkiMulScale_16u_AC4R",
  };
  return frame.count(name) != 0 || logic.count(name) != 0;
}

using Fn = std::function<StatusCode(void*, int, ImageSize, const Mask&)>;

// One row of the table that both tests walk through. `pixel` and `set` describe the destination
// only, as the source may have another channel count.
struct Form {
  std::string name;
  int pixel;        // destination pixel bytes
  // Must hold exactly `pixel` characters, since the tests index it by byte. For a masked form it
  // applies to the selected pixels; the others are kept whole.
  std::string set;  // per byte of a pixel: 'w' written, '.' not
  // The destination is an operand as well, so its starting bytes influence the result.
  bool inPlace;
  bool masked;
  // Runs the form on a destination, its step and a region, and returns the status; the sources and
  // constants are fixed inside.
  Fn fn;
};

// Shorthands for the unmasked forms.
template <class F>
Fn plain(F f) {
  // Drops the mask so that unmasked forms fit the common signature. `f` is captured by value
  // because the returned function outlives this call.
  return [f](void* d, int ds, ImageSize z, const Mask&) { return f(d, ds, z); };
}

// Builds the table of forms. Adding one takes a name, the destination pixel size, the pattern of
// written bytes, the flags and a lambda that casts the destination to its type. If the form
// rewrites kept bytes, its name also belongs in `blends`.
std::vector<Form> forms() {
  using U8 = std::uint8_t;
  using U16 = std::uint16_t;
  using S16 = std::int16_t;
  using S32 = std::int32_t;
  using F32 = float;
  // Static storage lets the lambdas below use these arrays without capturing them, and keeps them
  // alive after the function has returned. The shift counts all stay below 8, the narrowest
  // element width in use.
  static const std::uint32_t counts[3] = {1, 3, 5};
  static const U8 v8[4] = {0x5A, 0xC3, 0x0F, 0x77};
  static const U16 v16[4] = {0x5AA5, 0xC33C, 0x0FF0, 0x7117};
  static const S32 v32[4] = {0x5AA5C33C, 0x0FF07117, -7, 99};
  static const F32 f32[4] = {1.5f, -2.0f, 3.25f, 7.0f};
  std::vector<Form> v;
  // Three written channels followed by a kept one, in elements of 1, 2 and 4 bytes: 3 + 1, 6 + 2
  // and 12 + 4.
  const std::string ac4_8 = "www.", ac4_16 = "wwwwww..", ac4_32 = "wwwwwwwwwwww....";
  // Logic and shifts of AC4 images.
  v.push_back({"ovkiAnd_8u_AC4R", 4, ac4_8, false, false, plain([](void* d, int ds, ImageSize z) {
                 // The two operands come from different halves of the source buffer, so the result
                 // depends on both of them.
                 return ovkiAnd_8u_AC4R(src<U8>(), kSrcStep, src<U8>(1), kSrcStep, static_cast<U8*>(d), ds, z);
               })});
  v.push_back({"ovkiOr_16u_AC4IR", 8, ac4_16, true, false, plain([](void* d, int ds, ImageSize z) {
                 // The destination is the second operand, so the tests must fill it with the same
                 // pattern before each run that is compared.
                 return ovkiOr_16u_AC4IR(src<U16>(), kSrcStep, static_cast<U16*>(d), ds, z);
               })});
  v.push_back({"ovkiXor_32s_AC4R", 16, ac4_32, false, false, plain([](void* d, int ds, ImageSize z) {
                 return ovkiXor_32s_AC4R(src<S32>(), kSrcStep, src<S32>(1), kSrcStep, static_cast<S32*>(d), ds, z);
               })});
  v.push_back({"ovkiAndC_8u_AC4IR", 4, ac4_8, true, false, plain([](void* d, int ds, ImageSize z) {
                 // No source image is involved: the result comes from the constants and the
                 // destination's own bytes.
                 return ovkiAndC_8u_AC4IR(v8, static_cast<U8*>(d), ds, z);
               })});
  v.push_back({"ovkiOrC_16u_AC4R", 8, ac4_16, false, false, plain([](void* d, int ds, ImageSize z) {
                 return ovkiOrC_16u_AC4R(src<U16>(), kSrcStep, v16, static_cast<U16*>(d), ds, z);
               })});
  v.push_back({"ovkiXorC_32s_AC4IR", 16, ac4_32, true, false, plain([](void* d, int ds, ImageSize z) {
                 return ovkiXorC_32s_AC4IR(v32, static_cast<S32*>(d), ds, z);
               })});
  v.push_back({"ovkiNot_8u_AC4IR", 4, ac4_8, true, false, plain([](void* d, int ds, ImageSize z) {
                 return ovkiNot_8u_AC4IR(static_cast<U8*>(d), ds, z);
               })});
  // This form is not among those of `blends`, so its fourth byte must not be stored to at all,
  // while the two 16- and 32-bit shifts after it may rewrite theirs.
  v.push_back({"ovkiLShiftC_8u_AC4R", 4, ac4_8, false, false, plain([](void* d, int ds, ImageSize z) {
                 return ovkiLShiftC_8u_AC4R(src<U8>(), kSrcStep, counts, static_cast<U8*>(d), ds, z);
               })});
  v.push_back({"ovkiRShiftC_16s_AC4IR", 8, ac4_16, true, false, plain([](void* d, int ds, ImageSize z) {
                 return ovkiRShiftC_16s_AC4IR(counts, static_cast<S16*>(d), ds, z);
               })});
  v.push_back({"ovkiLShiftC_32s_AC4IR", 16, ac4_32, true, false, plain([](void* d, int ds, ImageSize z) {
                 return ovkiLShiftC_32s_AC4IR(counts, static_cast<S32*>(d), ds, z);
               })});
  // Alpha-keeping copies, mirrors (left-right, both axes, top-bottom) and set.
  v.push_back({"ovkiCopy_8u_AC4R", 4, ac4_8, false, false, plain([](void* d, int ds, ImageSize z) {
                 return ovkiCopy_8u_AC4R(src<U8>(), kSrcStep, static_cast<U8*>(d), ds, z);
               })});
  v.push_back({"ovkiCopy_16s_AC4R", 8, ac4_16, false, false, plain([](void* d, int ds, ImageSize z) {
                 return ovkiCopy_16s_AC4R(src<S16>(), kSrcStep, static_cast<S16*>(d), ds, z);
               })});
  v.push_back({"ovkiCopy_32f_AC4R", 16, ac4_32, false, false, plain([](void* d, int ds, ImageSize z) {
                 return ovkiCopy_32f_AC4R(src<F32>(), kSrcStep, static_cast<F32*>(d), ds, z);
               })});
  v.push_back({"ovkiMirror_8u_AC4R", 4, ac4_8, false, false, plain([](void* d, int ds, ImageSize z) {
                 // The three mirrors each use another axis, so reversed pixels within a row and
                 // reversed rows are both tried with the alpha channel in place.
                 return ovkiMirror_8u_AC4R(src<U8>(), kSrcStep, static_cast<U8*>(d), ds, z, MirrorColumns);
               })});
  v.push_back({"ovkiMirror_16u_AC4R", 8, ac4_16, false, false, plain([](void* d, int ds, ImageSize z) {
                 return ovkiMirror_16u_AC4R(src<U16>(), kSrcStep, static_cast<U16*>(d), ds, z, MirrorBoth);
               })});
  v.push_back({"ovkiMirror_32f_AC4R", 16, ac4_32, false, false, plain([](void* d, int ds, ImageSize z) {
                 return ovkiMirror_32f_AC4R(src<F32>(), kSrcStep, static_cast<F32*>(d), ds, z, MirrorRows);
               })});
  v.push_back({"ovkiSet_8u_AC4R", 4, ac4_8, false, false, plain([](void* d, int ds, ImageSize z) {
                 return ovkiSet_8u_AC4R(v8, static_cast<U8*>(d), ds, z);
               })});
  v.push_back({"ovkiSet_32f_AC4R", 16, ac4_32, false, false, plain([](void* d, int ds, ImageSize z) {
                 return ovkiSet_32f_AC4R(f32, static_cast<F32*>(d), ds, z);
               })});
  // Arithmetic of AC4 images: blending and no-write forms.
  v.push_back({"ovkiAdd_8u_AC4RSfs", 4, ac4_8, false, false, plain([](void* d, int ds, ImageSize z) {
                 return ovkiAdd_8u_AC4RSfs(src<U8>(), kSrcStep, src<U8>(1), kSrcStep, static_cast<U8*>(d), ds, z, 0);
               })});
  // Not listed in `blends`, unlike the 8-bit addition before it: the fourth element of each pixel
  // must see no store.
  v.push_back({"ovkiAdd_16s_AC4RSfs", 8, ac4_16, false, false, plain([](void* d, int ds, ImageSize z) {
                 return ovkiAdd_16s_AC4RSfs(src<S16>(), kSrcStep, src<S16>(1), kSrcStep, static_cast<S16*>(d), ds, z, 0);
               })});
  v.push_back({"ovkiSub_16s_AC4IRSfs", 8, ac4_16, true, false, plain([](void* d, int ds, ImageSize z) {
                 return ovkiSub_16s_AC4IRSfs(src<S16>(), kSrcStep, static_cast<S16*>(d), ds, z, 0);
               })});
  v.push_back({"ovkiAdd_32f_AC4IR", 16, ac4_32, true, false, plain([](void* d, int ds, ImageSize z) {
                 return ovkiAdd_32f_AC4IR(src<F32>(), kSrcStep, static_cast<F32*>(d), ds, z);
               })});
  v.push_back({"ovkiAddC_8u_AC4IRSfs", 4, ac4_8, true, false, plain([](void* d, int ds, ImageSize z) {
                 return ovkiAddC_8u_AC4IRSfs(v8, static_cast<U8*>(d), ds, z, 1);
               })});
  v.push_back({"ovkiAddC_16u_AC4RSfs", 8, ac4_16, false, false, plain([](void* d, int ds, ImageSize z) {
                 return ovkiAddC_16u_AC4RSfs(src<U16>(), kSrcStep, v16, static_cast<U16*>(d), ds, z, 2);
               })});
  v.push_back({"ovkiMul_8u_AC4RSfs", 4, ac4_8, false, false, plain([](void* d, int ds, ImageSize z) {
                 return ovkiMul_8u_AC4RSfs(src<U8>(), kSrcStep, src<U8>(1), kSrcStep, static_cast<U8*>(d), ds, z, 3);
               })});
  v.push_back({"ovkiMul_16s_AC4IRSfs", 8, ac4_16, true, false, plain([](void* d, int ds, ImageSize z) {
                 return ovkiMul_16s_AC4IRSfs(src<S16>(), kSrcStep, static_cast<S16*>(d), ds, z, 0);
               })});
  v.push_back({"ovkiMulC_32f_AC4IR", 16, ac4_32, true, false, plain([](void* d, int ds, ImageSize z) {
                 return ovkiMulC_32f_AC4IR(f32, static_cast<F32*>(d), ds, z);
               })});
  // The copying counterpart of the in-place form above. It reads the constants from the same array
  // but must leave the last four bytes of each pixel without a store.
  v.push_back({"ovkiMulC_32f_AC4R", 16, ac4_32, false, false, plain([](void* d, int ds, ImageSize z) {
                 return ovkiMulC_32f_AC4R(src<F32>(), kSrcStep, f32, static_cast<F32*>(d), ds, z);
               })});
  v.push_back({"ovkiMulScale_16u_AC4R", 8, ac4_16, false, false, plain([](void* d, int ds, ImageSize z) {
                 return ovkiMulScale_16u_AC4R(src<U16>(), kSrcStep, src<U16>(1), kSrcStep, static_cast<U16*>(d), ds, z);
               })});
  // Channel copies: pointers at a channel of interest write one element of
  // each pixel; three channels into AC4 and swaps keep channels.
  v.push_back({"ovkiCopy_8u_C1C3R", 3, "w..", false, false, plain([](void* d, int ds, ImageSize z) {
                 return ovkiCopy_8u_C1C3R(src<U8>(), kSrcStep, static_cast<U8*>(d), ds, z);
               })});
  v.push_back({"ovkiCopy_16u_C1C4R", 8, "ww......", false, false, plain([](void* d, int ds, ImageSize z) {
                 return ovkiCopy_16u_C1C4R(src<U16>(), kSrcStep, static_cast<U16*>(d), ds, z);
               })});
  v.push_back({"ovkiCopy_32f_C1C3R", 12, "wwww........", false, false, plain([](void* d, int ds, ImageSize z) {
                 return ovkiCopy_32f_C1C3R(src<F32>(), kSrcStep, static_cast<F32*>(d), ds, z);
               })});
  // Source and destination both have three channels here, and one element moves per pixel. The
  // pointers are passed at the first channel, which is why the pattern begins with 'w'.
  v.push_back({"ovkiCopy_8u_C3CR", 3, "w..", false, false, plain([](void* d, int ds, ImageSize z) {
                 return ovkiCopy_8u_C3CR(src<U8>(), kSrcStep, static_cast<U8*>(d), ds, z);
               })});
  v.push_back({"ovkiCopy_16s_C3CR", 6, "ww....", false, false, plain([](void* d, int ds, ImageSize z) {
                 return ovkiCopy_16s_C3CR(src<S16>(), kSrcStep, static_cast<S16*>(d), ds, z);
               })});
  v.push_back({"ovkiCopy_32s_C3CR", 12, "wwww........", false, false, plain([](void* d, int ds, ImageSize z) {
                 return ovkiCopy_32s_C3CR(src<S32>(), kSrcStep, static_cast<S32*>(d), ds, z);
               })});
  v.push_back({"ovkiCopy_8u_C4CR", 4, "w...", false, false, plain([](void* d, int ds, ImageSize z) {
                 return ovkiCopy_8u_C4CR(src<U8>(), kSrcStep, static_cast<U8*>(d), ds, z);
               })});
  v.push_back({"ovkiCopy_32f_C4CR", 16, "wwww............", false, false, plain([](void* d, int ds, ImageSize z) {
                 return ovkiCopy_32f_C4CR(src<F32>(), kSrcStep, static_cast<F32*>(d), ds, z);
               })});
  // The source has three bytes a pixel and the destination four, so the fourth has no counterpart
  // in the source and is kept.
  v.push_back({"ovkiCopy_8u_C3AC4R", 4, ac4_8, false, false, plain([](void* d, int ds, ImageSize z) {
                 return ovkiCopy_8u_C3AC4R(src<U8>(), kSrcStep, static_cast<U8*>(d), ds, z);
               })});
  v.push_back({"ovkiCopy_16u_C3AC4R", 8, ac4_16, false, false, plain([](void* d, int ds, ImageSize z) {
                 return ovkiCopy_16u_C3AC4R(src<U16>(), kSrcStep, static_cast<U16*>(d), ds, z);
               })});
  v.push_back({"ovkiCopy_32s_C3AC4R", 16, ac4_32, false, false, plain([](void* d, int ds, ImageSize z) {
                 return ovkiCopy_32s_C3AC4R(src<S32>(), kSrcStep, static_cast<S32*>(d), ds, z);
               })});
  v.push_back({"ovkiSwapChannels_8u_AC4R", 4, ac4_8, false, false, plain([](void* d, int ds, ImageSize z) {
                 // The order lists three entries, one for each written channel; the fourth channel
                 // is not part of it.
                 const int order[3] = {2, 0, 1};
                 return ovkiSwapChannels_8u_AC4R(src<U8>(), kSrcStep, static_cast<U8*>(d), ds, z, order);
               })});
  v.push_back({"ovkiSwapChannels_16u_AC4R", 8, ac4_16, false, false, plain([](void* d, int ds, ImageSize z) {
                 const int order[3] = {1, 2, 0};
                 return ovkiSwapChannels_16u_AC4R(src<U16>(), kSrcStep, static_cast<U16*>(d), ds, z, order);
               })});
  v.push_back({"ovkiSwapChannels_32f_AC4R", 16, ac4_32, false, false, plain([](void* d, int ds, ImageSize z) {
                 const int order[3] = {2, 1, 0};
                 return ovkiSwapChannels_32f_AC4R(src<F32>(), kSrcStep, static_cast<F32*>(d), ds, z, order);
               })});
  // An entry above 3 keeps the destination channel: the 4 at index 1 gives the '.' in "w.ww".
  // Entry 3 names none of the three source channels, 0 to 2, yet its byte counts as written.
  v.push_back({"ovkiSwapChannels_8u_C3C4R kept 1", 4, "w.ww", false, false, plain([](void* d, int ds, ImageSize z) {
                 const int order[4] = {2, 4, 0, 3};
                 return ovkiSwapChannels_8u_C3C4R(src<U8>(), kSrcStep, static_cast<U8*>(d), ds, z, order, 9);
               })});
  // The 5 at index 3 keeps the last channel, so the pattern is the same as for an AC4 image.
  v.push_back({"ovkiSwapChannels_16s_C3C4R kept 3", 8, ac4_16, false, false, plain([](void* d, int ds, ImageSize z) {
                 const int order[4] = {2, 1, 0, 5};
                 return ovkiSwapChannels_16s_C3C4R(src<S16>(), kSrcStep, static_cast<S16*>(d), ds, z, order, 9);
               })});
  v.push_back({"ovkiSwapChannels_32s_C3C4R kept 0", 16, "....wwwwwwwwwwww", false, false,
               plain([](void* d, int ds, ImageSize z) {
                 // The 7 at index 0 keeps the first channel, bytes 0 to 3. Here the gap comes at
                 // the start of the pixel and the region's last byte is a written one.
                 const int order[4] = {7, 1, 0, 3};
                 return ovkiSwapChannels_32s_C3C4R(src<S32>(), kSrcStep, static_cast<S32*>(d), ds, z, order, 9);
               })});
  // A ramp fills its first row and copies it to the others, alpha never written.
  v.push_back({"ovkiImageRamp_8u_AC4R", 4, ac4_8, false, false, plain([](void* d, int ds, ImageSize z) {
                 // The values are generated without a source image, so each run must give the same
                 // bytes from the same arguments.
                 return ovkiImageRamp_8u_AC4R(static_cast<U8*>(d), ds, z, 3.0f, 1.5f, RampHorizontal);
               })});
  // Masked copies and sets.
  const auto mk = [&](const char* name, int pixel, const std::string& set, Fn f) {
    // Fixes the flags for all entries that follow: a separate destination and a mask.
    v.push_back({name, pixel, set, false, true, std::move(f)});
  };
  // Each byte of a selected pixel is written, so the mask alone decides what is kept.
  mk("ovkiCopy_8u_C1MR", 1, "w", [](void* d, int ds, ImageSize z, const Mask& m) {
    return ovkiCopy_8u_C1MR(src<U8>(), kSrcStep, static_cast<U8*>(d), ds, z, m.m, Mask::kStep);
  });
  mk("ovkiSet_8u_C1MR", 1, "w", [](void* d, int ds, ImageSize z, const Mask& m) {
    return ovkiSet_8u_C1MR(0x3C, static_cast<U8*>(d), ds, z, m.m, Mask::kStep);
  });
  mk("ovkiCopy_16u_C1MR", 2, "ww", [](void* d, int ds, ImageSize z, const Mask& m) {
    return ovkiCopy_16u_C1MR(src<U16>(), kSrcStep, static_cast<U16*>(d), ds, z, m.m, Mask::kStep);
  });
  mk("ovkiCopy_8u_C3MR", 3, "www", [](void* d, int ds, ImageSize z, const Mask& m) {
    return ovkiCopy_8u_C3MR(src<U8>(), kSrcStep, static_cast<U8*>(d), ds, z, m.m, Mask::kStep);
  });
  mk("ovkiSet_16s_C3MR", 6, "wwwwww", [](void* d, int ds, ImageSize z, const Mask& m) {
    // A local array is enough, since it outlives the call that reads it.
    const S16 value[3] = {-5, 300, 7};
    return ovkiSet_16s_C3MR(value, static_cast<S16*>(d), ds, z, m.m, Mask::kStep);
  });
  mk("ovkiCopy_32f_C3MR", 12, "wwwwwwwwwwww", [](void* d, int ds, ImageSize z, const Mask& m) {
    return ovkiCopy_32f_C3MR(src<F32>(), kSrcStep, static_cast<F32*>(d), ds, z, m.m, Mask::kStep);
  });
  mk("ovkiCopy_8u_C4MR", 4, "wwww", [](void* d, int ds, ImageSize z, const Mask& m) {
    return ovkiCopy_8u_C4MR(src<U8>(), kSrcStep, static_cast<U8*>(d), ds, z, m.m, Mask::kStep);
  });
  mk("ovkiSet_32s_C3MR", 12, "wwwwwwwwwwww", [](void* d, int ds, ImageSize z, const Mask& m) {
    // The array has four values and three channels are set, so the last one, 99, has no channel to
    // go to.
    return ovkiSet_32s_C3MR(v32, static_cast<S32*>(d), ds, z, m.m, Mask::kStep);
  });
  mk("ovkiCopy_16s_C4MR", 8, "wwwwwwww", [](void* d, int ds, ImageSize z, const Mask& m) {
    return ovkiCopy_16s_C4MR(src<S16>(), kSrcStep, static_cast<S16*>(d), ds, z, m.m, Mask::kStep);
  });
  mk("ovkiSet_32s_C4MR", 16, "wwwwwwwwwwwwwwww", [](void* d, int ds, ImageSize z, const Mask& m) {
    return ovkiSet_32s_C4MR(v32, static_cast<S32*>(d), ds, z, m.m, Mask::kStep);
  });
  // From here on two rules combine: an unselected pixel keeps all its bytes and a selected one
  // still keeps its alpha.
  mk("ovkiCopy_8u_AC4MR", 4, ac4_8, [](void* d, int ds, ImageSize z, const Mask& m) {
    return ovkiCopy_8u_AC4MR(src<U8>(), kSrcStep, static_cast<U8*>(d), ds, z, m.m, Mask::kStep);
  });
  mk("ovkiSet_8u_AC4MR", 4, ac4_8, [](void* d, int ds, ImageSize z, const Mask& m) {
    return ovkiSet_8u_AC4MR(v8, static_cast<U8*>(d), ds, z, m.m, Mask::kStep);
  });
  mk("ovkiCopy_16s_AC4MR", 8, ac4_16, [](void* d, int ds, ImageSize z, const Mask& m) {
    return ovkiCopy_16s_AC4MR(src<S16>(), kSrcStep, static_cast<S16*>(d), ds, z, m.m, Mask::kStep);
  });
  mk("ovkiSet_16u_AC4MR", 8, ac4_16, [](void* d, int ds, ImageSize z, const Mask& m) {
    return ovkiSet_16u_AC4MR(v16, static_cast<U16*>(d), ds, z, m.m, Mask::kStep);
  });
  mk("ovkiCopy_32f_AC4MR", 16, ac4_32, [](void* d, int ds, ImageSize z, const Mask& m) {
    return ovkiCopy_32f_AC4MR(src<F32>(), kSrcStep, static_cast<F32*>(d), ds, z, m.m, Mask::kStep);
  });
  mk("ovkiSet_32f_AC4MR", 16, ac4_32, [](void* d, int ds, ImageSize z, const Mask& m) {
    return ovkiSet_32f_AC4MR(f32, static_cast<F32*>(d), ds, z, m.m, Mask::kStep);
  });
  return v;
}

// Each form runs twice from the same pattern, first in a vector to get the expected bytes and then
// right below the guard page. Written bytes are compared with the first run and kept bytes with
// the pattern, so a first run that changed a kept byte cannot hide the same change in the second.
TEST(UnwrittenBytes, KeptAndInsideTheRegion) {
  const std::size_t page = std::size_t(sysconf(_SC_PAGESIZE));
  // Three pages before the guard hold the largest region (two rows of 3200 bytes).
  auto* map = static_cast<std::uint8_t*>(mmap(nullptr, 4 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
  // The fourth page is the guard. With pages of 4096 bytes there are 12288 bytes below it, and the
  // largest region takes 3201 + 3200 = 6401.
  std::uint8_t* guard = map + 3 * page;
  ASSERT_NE(map, MAP_FAILED);
  const ovktest::FaultScope faults;
  for (const Form& f : forms()) {
    // Checked first because `written` indexes the pattern by each byte of the pixel.
    ASSERT_EQ(int(f.set.size()), f.pixel) << f.name;
    // Each width from 1 to 70 is tried, then steps of 13 up to 200, so leftovers of many lengths
    // occur after the last whole block.
    for (int w = 1; w <= 200; w += (w < 70 ? 1 : 13)) {
      // Two rows, the step one byte longer than the row (odd addresses).
      const int row = w * f.pixel, step = row + 1;
      Mask mask{};
      // The unselected tail runs from 0 to 22 pixels. Below width 23 it equals w, which leaves the
      // entire second row unselected; at width 45 it is 22.
      const int tail = f.masked ? w % 23 : 0;
      mask.make(w, tail, unsigned(300 + w));
      // A byte changes only if the pattern marks it and, for a masked form, its pixel is selected.
      const auto written = [&](int y, int x, int b) {
        return f.set[std::size_t(b)] == 'w' && (!f.masked || mask.selected(y, x));
      };
      // The byte after the region's last byte starts the guard page.
      const int total = step + row, end = total;
      std::vector<std::uint8_t> pattern(static_cast<std::size_t>(total));
      std::mt19937 g(unsigned(900 + w));
      // The pattern is the starting content for both runs. In-place forms also compute from it, so
      // the results could not be compared if the two differed.
      for (auto& x : pattern) x = static_cast<std::uint8_t>(g() % 200);
      std::vector<std::uint8_t> want = pattern;
      // The vector is exactly as long as the region, and after this call it holds the expected
      // values of the written bytes.
      ASSERT_EQ(f.fn(want.data(), step, {w, 2}, mask), StatusOk) << f.name;
      ASSERT_EQ(mprotect(guard, page, PROT_READ | PROT_WRITE), 0);
      std::uint8_t* d = guard - end;
      std::memcpy(d, pattern.data(), std::size_t(total));
      // Set only after the pattern is in place and right before the call. An in-place form may
      // load whole blocks past the end but not store there; for a separate destination even a load
      // faults.
      ASSERT_EQ(mprotect(guard, page, f.inPlace ? PROT_READ : PROT_NONE), 0);
      StatusCode st = StatusOk;
      // A fault comes back as false instead of ending the process, so it can be reported with form
      // and width and the loop moves on to the next width.
      if (!ovktest::callCatchingFaults([&] { st = f.fn(d, step, {w, 2}, mask); })) {
        ADD_FAILURE() << f.name << ": fault on the guard page at width " << w;
        continue;
      }
      ASSERT_EQ(st, StatusOk) << f.name;
      ASSERT_EQ(mprotect(guard, page, PROT_READ), 0);
      for (int y = 0; y < 2; ++y)
        for (int x = 0; x < w; ++x)
          for (int b = 0; b < f.pixel; ++b) {
            // Offset of the byte from the region's start: with a step of 41 and 4-byte pixels,
            // byte 3 of pixel 2 in row 1 is 41 + 8 + 3 = 52.
            const int o = y * step + x * f.pixel + b;
            const std::uint8_t expect = written(y, x, b) ? want[std::size_t(o)] : pattern[std::size_t(o)];
            ASSERT_EQ(d[o], expect) << f.name << " width " << w << " row " << y << " pixel " << x << " byte " << b
                                    << (written(y, x, b) ? " (written)" : " (not written)");
          }
    }
  }
  munmap(map, 4 * page);
}

using ovktest::Watch;

// Comparing contents cannot reveal a store that puts back the value already there, so this test
// counts the stores to chosen bytes instead. It needs ordinary memory only, as the ends of the
// region are the other test's subject.
TEST(UnwrittenBytes, NoStoreInsideTheRegion) {
#if defined(__AVX512BW__)
  // The AVX-512 kernels store under byte masks, and whether a data
  // breakpoint on a masked-off byte fires is left to the processor; the
  // guard-page test above covers those builds.
  GTEST_SKIP() << "masked stores may signal watchpoints on masked-off bytes";
#endif
  {
    // One trial watch on a local byte decides whether the test can run; a negative descriptor
    // means that none could be opened, and the test is skipped rather than failed.
    std::uint8_t probe = 0;
    if (Watch(&probe).fd < 0) GTEST_SKIP() << "no hardware watchpoints (perf events) here";
  }
  for (const Form& f : forms()) {
    // These forms store to kept bytes by design, so a count above zero would say nothing about
    // them.
    if (blends(f.name)) continue;
    for (int w = 1; w <= 200; w += (w < 70 ? 1 : 13)) {
      // The rows are 3 bytes apart here. These gaps are not put on the list of bytes to watch,
      // which covers the pixels of the region only.
      const int row = w * f.pixel, step = row + 3;
      Mask mask{};
      mask.make(w, f.masked ? w % 23 : 0, unsigned(500 + w));
      // Unwritten bytes of the rows, in address order.
      std::vector<int> unwritten;
      // Collects the offsets of the bytes that must see no store, by the negation of the rule for
      // written bytes: either the pattern keeps the byte or the mask leaves out its pixel.
      for (int y = 0; y < 2; ++y)
        for (int x = 0; x < w; ++x)
          for (int b = 0; b < f.pixel; ++b)
            if (f.set[std::size_t(b)] != 'w' || (f.masked && !mask.selected(y, x)))
              unwritten.push_back(y * step + x * f.pixel + b);
      // The picks below index the first and the last entry, so the list must not be empty. It can
      // be for a form that writes whole pixels if the mask happens to select each of them.
      if (unwritten.empty()) continue;
      std::vector<std::uint8_t> buf(std::size_t(step + row) + 1);
      std::mt19937 g(unsigned(700 + w));
      for (auto& x : buf) x = static_cast<std::uint8_t>(g() % 200);
      // Four debug registers: the first, the last and two between.
      const std::size_t n = unwritten.size();
      // The picks spread over the region: ten entries give indices 0, 3, 6 and 9. With very few
      // entries some coincide, and with one entry all four watch the same byte.
      const int at[4] = {unwritten[0], unwritten[n / 3], unwritten[2 * n / 3], unwritten[n - 1]};
      // The watches are opened after the buffer has been filled, so that the filling is not
      // counted as a store.
      const Watch watches[4] = {Watch(&buf[std::size_t(at[0])]), Watch(&buf[std::size_t(at[1])]),
                                Watch(&buf[std::size_t(at[2])]), Watch(&buf[std::size_t(at[3])])};
      // The trial above asked for one watch only, so a machine with fewer free registers is found
      // out here.
      for (const Watch& wt : watches)
        if (wt.fd < 0) GTEST_SKIP() << "fewer than four hardware watchpoints here";
      ASSERT_EQ(f.fn(buf.data(), step, {w, 2}, mask), StatusOk) << f.name;
      bool stored = false;
      // Stops at the first watch that has counted something, so a width gives at most one report.
      // The message turns the offset back into a place: with a step of 43 and 4-byte pixels,
      // offset 54 is row 1 and, from 11 / 4, pixel 2.
      for (int k = 0; k < 4 && !stored; ++k) {
        stored = watches[k].count() != 0;
        if (stored)
          ADD_FAILURE() << f.name << " width " << w << ": a store reached unwritten byte " << at[k] << " (row "
                        << at[k] / step << ", pixel " << at[k] % step / f.pixel << ")";
      }
      // Leaves the loop over widths only; the next form is still tested.
      if (stored) break;  // one report a form
    }
  }
}

}  // namespace
