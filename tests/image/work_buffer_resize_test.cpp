// Resize (nearest, linear, Lanczos, super-sampling, antialiasing), the
// 4:2:0, 4:2:2 and YCbCr 4:2:2 resizes and the resize filter: every record,
// init and work buffer at exactly its queried size against a guard page
// (work_buffer_exact.h), for every type and layout, tiles of one pixel, one
// row, one column and inner parts, and every border word the forms take.
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "image/work_buffer_exact.h"
#include "ovki.h"

namespace ovktest {
namespace {

// These forms take no border word, unlike the ones below, which take a border type and a pointer
// to border values after the tile size.
template <class T>
using PlainFn = StatusCode (*)(const T*, int, T*, int, ImagePoint, ImageSize, const ResizeSpec*, uint8_t*);
template <class T>
using BorderFn = StatusCode (*)(const T*, int, T*, int, ImagePoint, ImageSize, BorderType, const T*,
                                const ResizeSpec*, uint8_t*);

// The entry points for one pixel type, gathered so that build and resizeAll are written once for
// all types. The arrays are indexed by layout in the order C1, C3, C4. The antialiasing init
// functions are absent because build calls the same three for every T.
template <class T>
struct ResizeForms {
  const char* name;
  // Yields two sizes, in this order: the bytes of the record and the bytes of the buffer that some
  // init functions need.
  StatusCode (*getSize)(ImageSize, ImageSize, int, int, int*, int*);
  StatusCode (*getBuf)(const ResizeSpec*, ImageSize, uint32_t, int*);
  StatusCode (*srcOffset)(const ResizeSpec*, ImagePoint, ImagePoint*);
  StatusCode (*borderSize)(const ResizeSpec*, BorderWidths*);
  StatusCode (*nearestInit)(ImageSize, ImageSize, ResizeSpec*);
  StatusCode (*linearInit)(ImageSize, ImageSize, ResizeSpec*);
  StatusCode (*lanczosInit)(ImageSize, ImageSize, int, ResizeSpec*, uint8_t*);
  StatusCode (*superInit)(ImageSize, ImageSize, ResizeSpec*);
  PlainFn<T> nearest[3];
  BorderFn<T> linear[3];
  BorderFn<T> lanczos[3];
  PlainFn<T> super[3];
  BorderFn<T> antialias[3];
};

// Pastes the type and channel suffixes onto a function name, so WB_C134(ovkiResizeLinear, 64f)
// lists the C1R, C3R and C4R forms of ovkiResizeLinear_64f.
#define WB_C134(fn, t) \
  { fn##_##t##_C1R, fn##_##t##_C3R, fn##_##t##_C4R }
// The initialisers are matched to the members of ResizeForms by position, so a member added or
// moved there needs the same change here. T and t must name the same pixel type.
#define WB_RESIZE(T, t)                                                                                             \
  ResizeForms<T> {                                                                                                  \
    #t, ovkiResizeGetSize_##t, ovkiResizeGetBufferSize_##t, ovkiResizeGetSrcOffset_##t, ovkiResizeGetBorderSize_##t, \
        ovkiResizeNearestInit_##t, \
        ovkiResizeLinearInit_##t, ovkiResizeLanczosInit_##t, ovkiResizeSuperInit_##t,                              \
        WB_C134(ovkiResizeNearest, t), WB_C134(ovkiResizeLinear, t), WB_C134(ovkiResizeLanczos, t),               \
        WB_C134(ovkiResizeSuper, t), WB_C134(ovkiResizeAntialiasing, t)                                           \
  }

// The order carries meaning: build treats everything from AaLinear on as antialiasing, and
// kindName uses the value as an index into its list of names.
enum class Kind { Nearest, Linear, Lanczos2, Lanczos3, Super, AaLinear, AaCubic, AaLanczos };
const char* kindName(Kind k) {
  const char* n[] = {"nearest", "linear", "lanczos2", "lanczos3", "super", "aa-linear", "aa-cubic", "aa-lanczos"};
  return n[static_cast<int>(k)];
}

// Each row is source width and height, then destination width and height. Some pairs grow one axis
// while they shrink the other, such as 600x3 to 300x5.
const int kPairs[][4] = {{1, 1, 1, 1},   {1, 1, 5, 3},   {1, 7, 3, 2},  {7, 1, 2, 5},  {5, 4, 17, 9},
                         {17, 9, 5, 4},  {40, 3, 7, 11}, {3, 40, 11, 7}, {64, 64, 1, 1}, {9, 9, 9, 9},
                         {12, 12, 3, 3}, {6, 6, 40, 2},  {2, 2, 1, 1},  {100, 7, 33, 2}, {600, 3, 300, 5},
                         {3, 600, 5, 300}, {300, 2, 1000, 3}, {500, 40, 7, 3},
                         {2000, 2, 1500, 3}, {2, 1500, 3, 2000}};

// Gives the whole destination, its first and last pixel, the middle row and the middle column, and
// an inner part when both sides exceed 2. For 17x9 the inner part starts at 5,3 and is 8x4, so it
// touches no edge. For 1x1 the five tiles coincide and the same pixel is simply done five times.
std::vector<ImageRect> tilesOf(int w, int h) {
  std::vector<ImageRect> t = {{0, 0, w, h}, {0, 0, 1, 1}, {w - 1, h - 1, 1, 1}, {0, h / 2, w, 1}, {w / 2, 0, 1, h}};
  if (w > 2 && h > 2) t.push_back({w / 3, h / 3, w / 2 > 0 ? w / 2 : 1, h / 2 > 0 ? h / 2 : 1});
  return t;
}

// Lists the border words to try for a kind. The partly in-memory words come in pairs that between
// them cover each of the four sides once, and BorderInMemAll then covers all four together.
std::vector<BorderType> bordersOf(Kind k) {
  const BorderType rep = BorderReplicate;
  switch (k) {
    case Kind::Nearest:
    // These forms take no border word. The single entry makes the border loop run once per tile,
    // and its value is not passed on.
    case Kind::Super: return {0};
    case Kind::Linear:
      return {rep, rep | BorderInMemTop | BorderInMemLeft, rep | BorderInMemBottom | BorderInMemRight, BorderInMemAll};
    case Kind::Lanczos2:
    case Kind::Lanczos3:
      return {rep, rep | BorderInMemTop | BorderInMemRight, rep | BorderInMemBottom | BorderInMemLeft, BorderInMemAll};
    default:
      // Only the antialiasing kinds get the mirror modes, both alone and, for BorderMirror, mixed
      // with sides that lie in memory.
      return {rep, BorderMirror, BorderMirrorRepeat, rep | BorderInMemTop | BorderInMemRight,
              BorderMirror | BorderInMemBottom | BorderInMemLeft, BorderInMemAll};
  }
}

// Gives the word for the size query. Both Lanczos kinds share one word here, and the 2 or 3 that
// tells them apart is passed to the init function in build.
int interpOf(Kind k) {
  switch (k) {
    case Kind::Nearest: return InterpNearest;
    case Kind::Linear:
    case Kind::AaLinear: return InterpLinear;
    case Kind::Lanczos2:
    case Kind::Lanczos3:
    case Kind::AaLanczos: return InterpLanczos;
    case Kind::Super: return InterpSuper;
    case Kind::AaCubic: return InterpCubicParam;
  }
  // Reached only for a value outside the enumeration, since every enumerator returns above.
  return 0;
}

// Builds the record of a kind in the arena; false when the Part refuses
// the sizes (the kind does not apply to them).
template <class T>
bool build(const ResizeForms<T>& f, Kind k, ImageSize s, ImageSize d, Arena& a, const ResizeSpec** out) {
  const bool aa = k >= Kind::AaLinear;
  int specB = 0, initB = 0;
  // A refusal by the size query or by the init function returns false and leaves the out pointer
  // untouched, so a caller may use the record only after true.
  if (f.getSize(s, d, interpOf(k), aa ? 1 : 0, &specB, &initB) != StatusOk) return false;
  // The record is read by every later query and resize of the case, while further blocks are taken
  // from the same arena. The arena must therefore not hand this memory out again within the case.
  auto* spec = reinterpret_cast<ResizeSpec*>(a.get(specB));
  // Taken for every kind, though the nearest, linear and super init functions have no parameter
  // for it.
  uint8_t* init = a.get(initB);
  StatusCode st = StatusOk;
  switch (k) {
    case Kind::Nearest: st = f.nearestInit(s, d, spec); break;
    case Kind::Linear: st = f.linearInit(s, d, spec); break;
    case Kind::Lanczos2: st = f.lanczosInit(s, d, 2, spec, init); break;
    case Kind::Lanczos3: st = f.lanczosInit(s, d, 3, spec, init); break;
    case Kind::Super: st = f.superInit(s, d, spec); break;
    // The antialiasing functions are not chosen by pixel type. The type of T enters through the
    // size query above and the resize function called later.
    case Kind::AaLinear: st = ovkiResizeAntialiasingLinearInit(s, d, spec, init); break;
    case Kind::AaCubic: st = ovkiResizeAntialiasingCubicInit(s, d, 0.f, 0.5f, spec, init); break;
    case Kind::AaLanczos: st = ovkiResizeAntialiasingLanczosInit(s, d, 3, spec, init); break;
  }
  if (st != StatusOk) return false;
  *out = spec;
  return true;
}

// Returns the widest of the four borders that the record asks for, plus two spare pixels. Borders
// of 1, 2, 2 and 1 give 4. If the query fails, 8 is used instead.
int margin(StatusCode (*borderSize)(const ResizeSpec*, BorderWidths*), const ResizeSpec* spec) {
  BorderWidths b{};
  if (borderSize(spec, &b) != StatusOk) return 8;
  uint32_t m = b.left;
  for (uint32_t v : {b.top, b.right, b.bottom}) m = v > m ? v : m;
  return static_cast<int>(m) + 2;
}

using Pairs = std::vector<std::array<int, 4>>;

// Seeded random source and destination sizes, 1 to 80 a side.
Pairs randomPairs(int n, std::uint64_t seed) {
  std::mt19937_64 g(seed);
  std::uniform_int_distribution<int> side(1, 80);
  Pairs p;
  // The elements of a braced list are evaluated from left to right, so the four draws become
  // source width, source height, destination width and destination height in that order.
  for (int i = 0; i < n; ++i) p.push_back({side(g), side(g), side(g), side(g)});
  return p;
}

// Copies the constant table into the type that resizeAll accepts, so that fixed and random sizes
// run through the same loop.
Pairs fixedPairs() {
  Pairs p;
  for (const auto& q : kPairs) p.push_back({q[0], q[1], q[2], q[3]});
  return p;
}

// For each kind, size pair and layout this builds a record, then resizes every tile with every
// border word. The buffer is queried anew for each tile, because its size depends on the tile.
template <class T>
void resizeAll(const ResizeForms<T>& f, const Pairs& pairs = fixedPairs()) {
  const Kind kinds[] = {Kind::Nearest, Kind::Linear,   Kind::Lanczos2, Kind::Lanczos3,
                        Kind::Super,   Kind::AaLinear, Kind::AaCubic,  Kind::AaLanczos};
  // Counts the records that were built. Refused sizes return quietly, so without the check at the
  // end a type whose every init failed would pass.
  int ran = 0;
  for (Kind k : kinds)
    for (const auto& p : pairs)
      for (int ci = 0; ci < 3; ++ci) {
        const int ch = ci == 0 ? 1 : ci + 2;
        const ImageSize s{p[0], p[1]}, d{p[2], p[3]};
        const std::string name = std::string("Resize ") + f.name + " C" + std::to_string(ch) + " " + kindName(k) +
                                 " " + std::to_string(p[0]) + "x" + std::to_string(p[1]) + "->" +
                                 std::to_string(p[2]) + "x" + std::to_string(p[3]);
        runPlaced(name, [&](Arena& a) {
          const ResizeSpec* spec = nullptr;
          // Leaves only this case; a kind that does not apply to the sizes is not a failure.
          if (!build(f, k, s, d, a, &spec)) return;
          ++ran;
          // The source with the margin that in-memory borders may read.
          const int m = margin(f.borderSize, spec);
          Img<T> src(s.width + 2 * m, s.height + 2 * m, ch);
          // Points at the first real pixel, m rows down and m pixels in. Strides count samples,
          // not bytes, so with m = 3 and four channels it lies 12 samples into the fourth row.
          // In-memory borders read before this point and past the far edges.
          T* origin = src.data() + m * src.stride + m * ch;
          Img<T> dst(d.width, d.height, ch);
          // Four values are enough for the widest layout. They are passed with every border word.
          const T bv[4] = {T(1), T(2), T(3), T(4)};
          for (const ImageRect& t : tilesOf(d.width, d.height))
            for (BorderType b : bordersOf(k)) {
              int bufB = 0;
              // The query takes the tile size, not the whole destination, so a one-pixel tile runs
              // with its own, possibly smaller, buffer. A failed assertion ends this case alone,
              // since it returns from the lambda.
              ASSERT_EQ(f.getBuf(spec, {t.width, t.height}, static_cast<uint32_t>(ch), &bufB), StatusOk);
              ImagePoint so{};
              ASSERT_EQ(f.srcOffset(spec, {t.x, t.y}, &so), StatusOk);
              // The resize functions expect the source pointer to be moved to where the tile
              // begins. The record turns the tile position into that source offset, while the
              // destination pointer below moves by the tile position itself.
              const T* ps = origin + so.y * src.stride + so.x * ch;
              T* pd = dst.data() + t.y * dst.stride + t.x * ch;
              StatusCode st = StatusOk;
              switch (k) {
                case Kind::Nearest:
                  st = f.nearest[ci](ps, src.step(), pd, dst.step(), {t.x, t.y}, {t.width, t.height}, spec,
                                     a.get(bufB));
                  break;
                case Kind::Super:
                  st = f.super[ci](ps, src.step(), pd, dst.step(), {t.x, t.y}, {t.width, t.height}, spec,
                                   a.get(bufB));
                  break;
                case Kind::Linear:
                  st = f.linear[ci](ps, src.step(), pd, dst.step(), {t.x, t.y}, {t.width, t.height}, b, bv, spec,
                                    a.get(bufB));
                  break;
                case Kind::Lanczos2:
                case Kind::Lanczos3:
                  st = f.lanczos[ci](ps, src.step(), pd, dst.step(), {t.x, t.y}, {t.width, t.height}, b, bv, spec,
                                     a.get(bufB));
                  break;
                // The three antialiasing kinds go through the same function; what distinguishes
                // them is the record that build prepared.
                default:
                  st = f.antialias[ci](ps, src.step(), pd, dst.step(), {t.x, t.y}, {t.width, t.height}, b, bv,
                                       spec, a.get(bufB));
              }
              // Positive statuses pass. The check is not fatal, so the remaining tiles and borders
              // still run after a failure.
              EXPECT_GE(st, StatusOk) << name << " tile " << t.x << "," << t.y << " " << t.width << "x" << t.height
                                      << " border " << b;
            }
        });
      }
  EXPECT_GT(ran, 0);
}

TEST(WorkBufferExact, Resize8u) { resizeAll(WB_RESIZE(uint8_t, 8u)); }
TEST(WorkBufferExact, Resize16u) { resizeAll(WB_RESIZE(uint16_t, 16u)); }
TEST(WorkBufferExact, Resize16s) { resizeAll(WB_RESIZE(int16_t, 16s)); }
TEST(WorkBufferExact, Resize32f) { resizeAll(WB_RESIZE(float, 32f)); }
TEST(WorkBufferExact, ResizeRandomSizes) {
  // Each call runs 8 kinds and 3 layouts per pair, so 40 pairs make 960 named cases. The fixed
  // seeds make the engine produce the same sequence in every run.
  resizeAll(WB_RESIZE(uint8_t, 8u), randomPairs(40, 1));
  resizeAll(WB_RESIZE(int16_t, 16s), randomPairs(20, 2));
  resizeAll(WB_RESIZE(float, 32f), randomPairs(40, 3));
}

TEST(WorkBufferExact, ResizeSuperShift) {
  // No destination side is larger than its source side in these pairs, so super-sampling is asked
  // only to shrink or to keep a size.
  const int pairs[][4] = {{1, 1, 1, 1}, {7, 1, 2, 1}, {1, 7, 1, 3}, {17, 9, 5, 4}, {64, 64, 1, 1}, {40, 30, 13, 11}};
  int ran = 0;
  for (const auto& p : pairs)
    for (int ci = 0; ci < 3; ++ci)
      for (int flag : {0, 1}) {
        const int ch = ci == 0 ? 1 : ci + 2;
        runPlaced("ResizeSuperShift C" + std::to_string(ch) + " flag " + std::to_string(flag) + " " +
                      std::to_string(p[0]) + "x" + std::to_string(p[1]) + "->" + std::to_string(p[2]) + "x" +
                      std::to_string(p[3]),
                  [&](Arena& a) {
                    const ImageSize s{p[0], p[1]}, d{p[2], p[3]};
                    // Only the super entries of this table are used below; the record comes from
                    // the shift init function, not from build.
                    const auto f = WB_RESIZE(float, 32f);
                    // Each value shifts x by sh and y by -sh, so the two axes move in opposite
                    // directions. Each shift gets a record of its own from the arena.
                    for (const double sh : {0.0, 0.25, -0.75, 1.5}) {
                      int specB = 0, initB = 0;
                      ASSERT_EQ(ovkiResizeGetSize_32f(s, d, InterpSuper, 0, &specB, &initB), StatusOk);
                      auto* spec = reinterpret_cast<ResizeSpec*>(a.get(specB));
                      // A refused combination goes on to the next shift and is not counted in ran,
                      // which must still end above zero.
                      if (ovkiResizeSuperShiftInit_32f(s, d, BorderTransparent, nullptr, flag, ch, sh, -sh, spec) !=
                          StatusOk)
                        continue;
                      ++ran;
                      // The source has no margin here, because the super forms take no border word
                      // that could declare pixels outside it as readable.
                      Img<float> src(s.width, s.height, ch), dst(d.width, d.height, ch);
                      for (const ImageRect& t : tilesOf(d.width, d.height)) {
                        int bufB = 0;
                        ASSERT_EQ(ovkiResizeGetBufferSize_32f(spec, {t.width, t.height}, static_cast<uint32_t>(ch), &bufB),
                                  StatusOk);
                        ImagePoint so{};
                        // A tile whose offset the record refuses is passed over, not failed,
                        // unlike in resizeAll.
                        if (ovkiResizeGetSrcOffset_32f(spec, {t.x, t.y}, &so) != StatusOk) continue;
                        const float* ps = src.data() + so.y * src.stride + so.x * ch;
                        float* pd = dst.data() + t.y * dst.stride + t.x * ch;
                        const StatusCode r = f.super[ci](ps, src.step(), pd, dst.step(), {t.x, t.y},
                                                         {t.width, t.height}, spec, a.get(bufB));
                        // StatusNothingToDo is accepted by name, so the check holds even if its
                        // value lies below StatusOk.
                        EXPECT_TRUE(r >= StatusOk || r == StatusNothingToDo) << r;
                      }
                    }
                  });
      }
  EXPECT_GT(ran, 0);
}

// Runs the double forms, which have a smaller set than the other types: linear in three layouts
// and three antialiasing filters in one channel. The loop index stands for both, with 0 to 2 for
// linear and 3 to 5 for antialiasing.
TEST(WorkBufferExact, Resize64f) {
  const BorderFn<double> linear[3] = WB_C134(ovkiResizeLinear, 64f);
  int ran = 0;
  for (const auto& p : kPairs)
    for (int ci = 0; ci < 6; ++ci) {
      // linear C1, C3, C4, then the antialiasing linear, cubic and Lanczos records (C1)
      const int ch = ci == 1 || ci == 2 ? ci + 2 : 1;
      const bool aa = ci >= 3;
      const ImageSize s{p[0], p[1]}, d{p[2], p[3]};
      runPlaced(std::string("Resize 64f ") + (aa ? "aa kind " + std::to_string(ci) : "linear C" + std::to_string(ch)) + " " +
                    std::to_string(p[0]) + "x" + std::to_string(p[1]) + "->" + std::to_string(p[2]) + "x" +
                    std::to_string(p[3]),
                [&](Arena& a) {
                  int specB = 0, initB = 0;
                  // Index 3 falls through to InterpLinear together with the plain linear cases;
                  // the antialiasing flag in the size query is what separates them.
                  const int interp = ci == 4 ? InterpCubicParam : ci == 5 ? InterpLanczos : InterpLinear;
                  if (ovkiResizeGetSize_64f(s, d, interp, aa ? 1 : 0, &specB, &initB) != StatusOk) return;
                  auto* spec = reinterpret_cast<ResizeSpec*>(a.get(specB));
                  uint8_t* init = a.get(initB);
                  // The choices must agree with the interpolation word above, since the record and
                  // init buffer were sized for that word.
                  const StatusCode st = ci == 3   ? ovkiResizeAntialiasingLinearInit_64f(s, d, spec, init)
                                        : ci == 4 ? ovkiResizeAntialiasingCubicInit_64f(s, d, 0.0, 0.5, spec, init)
                                        : ci == 5 ? ovkiResizeAntialiasingLanczosInit_64f(s, d, 3, spec, init)
                                                  : ovkiResizeLinearInit_64f(s, d, spec);
                  if (st != StatusOk) return;
                  ++ran;
                  const int m = margin(ovkiResizeGetBorderSize_64f, spec);
                  Img<double> src(s.width + 2 * m, s.height + 2 * m, ch), dst(d.width, d.height, ch);
                  // The first real pixel, inside a margin wide enough for the in-memory border
                  // words tried below.
                  double* origin = src.data() + m * src.stride + m * ch;
                  const double bv[4] = {1, 2, 3, 4};
                  for (const ImageRect& t : tilesOf(d.width, d.height))
                    for (BorderType b : {BorderType(BorderReplicate), BorderType(BorderReplicate | BorderInMemTop | BorderInMemLeft),
                                         BorderType(BorderInMemAll)}) {
                      int bufB = 0;
                      ASSERT_EQ(ovkiResizeGetBufferSize_64f(spec, {t.width, t.height}, static_cast<uint32_t>(ch), &bufB),
                                StatusOk);
                      ImagePoint so{};
                      ASSERT_EQ(ovkiResizeGetSrcOffset_64f(spec, {t.x, t.y}, &so), StatusOk);
                      const double* ps = origin + so.y * src.stride + so.x * ch;
                      double* pd = dst.data() + t.y * dst.stride + t.x * ch;
                      // The table has three entries, and it is indexed only when aa is false,
                      // which means ci is 0, 1 or 2. All three antialiasing records share the one
                      // C1 function.
                      const StatusCode st =
                          (aa ? ovkiResizeAntialiasing_64f_C1R : linear[ci])(ps, src.step(), pd, dst.step(), {t.x, t.y},
                                                                            {t.width, t.height}, b, bv, spec, a.get(bufB));
                      EXPECT_GE(st, StatusOk) << t.x << "," << t.y << " " << t.width << "x" << t.height << " " << b;
                    }
                });
    }
  EXPECT_GT(ran, 0);
}

// The 64-bit-size interface: its own records, queries and tile forms.
template <class T>
using PlainFnL = StatusCode (*)(const T*, int64_t, T*, int64_t, ImagePointL, ImageSizeL, const ResizeSpec*, uint8_t*);
template <class T>
using BorderFnL = StatusCode (*)(const T*, int64_t, T*, int64_t, ImagePointL, ImageSizeL, BorderType, const T*,
                                 const ResizeSpec*, uint8_t*);
// Holds only the resize functions. The 64-bit queries and most init functions take the pixel type
// as an argument, so they need no entry per type and are called directly.
template <class T>
struct ResizeFormsL {
  const char* name;
  // Passed to the size query and the init functions. It must describe the same type as T, or the
  // record would not fit the functions in this table.
  int type;
  PlainFnL<T> nearest[3];
  BorderFnL<T> linear[3];
  BorderFnL<T> lanczos[3];
  PlainFnL<T> super[3];
  BorderFnL<T> antialias[3];
};
#define WB_C134L(fn, t) \
  { fn##_##t##_C1R_L, fn##_##t##_C3R_L, fn##_##t##_C4R_L }
// Fills ResizeFormsL by position, as WB_RESIZE does for its own struct, with the type code given
// separately.
#define WB_RESIZE_L(T, t, code)                                                                           \
  ResizeFormsL<T> {                                                                                       \
    #t, code, WB_C134L(ovkiResizeNearest, t), WB_C134L(ovkiResizeLinear, t), WB_C134L(ovkiResizeLanczos, t), \
        WB_C134L(ovkiResizeSuper, t), WB_C134L(ovkiResizeAntialiasing, t)                                 \
  }

template <class T>
void resizeAllL(const ResizeFormsL<T>& f) {
  // nearest, linear, linear 8u accurate, lanczos 3, super, aa-linear, aa-cubic, aa-lanczos,
  // lanczos 2 and 3 8u accurate
  const int interps[] = {InterpNearest, InterpLinear,     InterpLinear,  InterpLanczos, InterpSuper,
                         InterpLinear,  InterpCubicParam, InterpLanczos, InterpLanczos, InterpLanczos};
  int ran = 0;
  // The index k selects an entry of interps and a case in both switches below, so a new kind has
  // to be added in all of these places and in the bound 10.
  for (int k = 0; k < 10; ++k)
    for (const auto& p : kPairs)
      for (int ci = 0; ci < 3; ++ci) {
        const int ch = ci == 0 ? 1 : ci + 2;
        const ImageSizeL s{p[0], p[1]}, d{p[2], p[3]};
        runPlaced(std::string("Resize_L ") + f.name + " C" + std::to_string(ch) + " kind " + std::to_string(k) + " " +
                      std::to_string(p[0]) + "x" + std::to_string(p[1]) + "->" + std::to_string(p[2]) + "x" +
                      std::to_string(p[3]),
                  [&](Arena& a) {
                    int64_t specB = 0, initB = 0;
                    // Kinds 5 to 7 are the antialiasing ones. The flag goes to the size query and
                    // later also picks the border words.
                    const bool aa = k >= 5 && k <= 7;
                    if (ovkiResizeGetSize_L(s, d, f.type, interps[k], aa ? 1 : 0, &specB, &initB) != StatusOk)
                      return;
                    auto* spec = reinterpret_cast<ResizeSpec*>(a.get(specB));
                    uint8_t* init = a.get(initB);
                    StatusCode st = StatusOk;
                    switch (k) {
                      case 0: st = ovkiResizeNearestInit_L(s, d, f.type, spec); break;
                      case 1: st = ovkiResizeLinearInit_L(s, d, f.type, spec); break;
                      case 2:
                        // The accurate form exists here for 8u only. Other types return before ran
                        // is raised, so these kinds do not count as having run.
                        if (f.type != Type8u) return;
                        st = ovkiResizeLinearInit_8u_L(s, d, HintAccurate, spec);
                        break;
                      case 3: st = ovkiResizeLanczosInit_L(s, d, f.type, 3, spec, init); break;
                      case 4: st = ovkiResizeSuperInit_L(s, d, f.type, spec); break;
                      case 5: st = ovkiResizeAntialiasingLinearInit_L(s, d, f.type, spec, init); break;
                      case 6: st = ovkiResizeAntialiasingCubicInit_L(s, d, f.type, 0.f, 0.5f, spec, init); break;
                      case 7: st = ovkiResizeAntialiasingLanczosInit_L(s, d, f.type, 3, spec, init); break;
                      default:
                        if (f.type != Type8u) return;
                        // Reached for kinds 8 and 9, which pass 2 and 3 here, just as Lanczos2 and
                        // Lanczos3 do in build.
                        st = ovkiResizeLanczosInit_8u_L(s, d, k == 8 ? 2 : 3, HintAccurate, spec, init);
                    }
                    if (st != StatusOk) return;
                    ++ran;
                    const int m = margin(ovkiResizeGetBorderSize_L, spec);
                    Img<T> src(p[0] + 2 * m, p[1] + 2 * m, ch), dst(p[2], p[3], ch);
                    T* origin = src.data() + m * src.stride + m * ch;
                    const T bv[4] = {T(1), T(2), T(3), T(4)};
                    // Translates k into a Kind to reuse the border lists: 5 to 7 share the
                    // antialiasing list, 3, 8 and 9 the Lanczos list, and 1 and 2 the linear one.
                    // Kinds 0 and 4 get the single entry that makes the loop run once.
                    for (const ImageRect& t : tilesOf(p[2], p[3]))
                      for (BorderType b : bordersOf(aa ? Kind::AaLinear : k == 3 || k >= 8 ? Kind::Lanczos3
                                                                      : k == 4   ? Kind::Super
                                                                      : k == 0   ? Kind::Nearest
                                                                                 : Kind::Linear)) {
                        // The sizes and offsets of this interface are 64 bits wide, so the query
                        // needs a variable of that type and not an int as in resizeAll.
                        int64_t bufB = 0;
                        ASSERT_EQ(ovkiResizeGetBufferSize_L(spec, {t.width, t.height}, static_cast<uint32_t>(ch), &bufB),
                                  StatusOk);
                        ImagePointL so{};
                        ASSERT_EQ(ovkiResizeGetSrcOffset_L(spec, {t.x, t.y}, &so), StatusOk);
                        const T* ps = origin + so.y * src.stride + so.x * ch;
                        T* pd = dst.data() + t.y * dst.stride + t.x * ch;
                        // The tiles come from tilesOf as plain int rectangles and are widened here
                        // to the types that the long forms take.
                        const ImagePointL o{t.x, t.y};
                        const ImageSizeL ts{t.width, t.height};
                        StatusCode r;
                        switch (k) {
                          case 0: r = f.nearest[ci](ps, src.step(), pd, dst.step(), o, ts, spec, a.get(bufB)); break;
                          case 1:
                          case 2: r = f.linear[ci](ps, src.step(), pd, dst.step(), o, ts, b, bv, spec, a.get(bufB)); break;
                          case 3:
                          case 8:
                          case 9: r = f.lanczos[ci](ps, src.step(), pd, dst.step(), o, ts, b, bv, spec, a.get(bufB)); break;
                          case 4: r = f.super[ci](ps, src.step(), pd, dst.step(), o, ts, spec, a.get(bufB)); break;
                          // Only kinds 5 to 7 arrive here, because every other value of k has a
                          // case of its own.
                          default: r = f.antialias[ci](ps, src.step(), pd, dst.step(), o, ts, b, bv, spec, a.get(bufB));
                        }
                        EXPECT_GE(r, StatusOk) << t.x << "," << t.y << " " << t.width << "x" << t.height << " " << b;
                      }
                  });
      }
  // Fails if every kind and size was refused or skipped, a result that would otherwise look like a
  // pass.
  EXPECT_GT(ran, 0);
}

// The three arguments must name the same pixel type: T sets the image samples, the suffix picks
// the functions and the code goes to the init calls.
TEST(WorkBufferExact, Resize8uL) { resizeAllL(WB_RESIZE_L(uint8_t, 8u, Type8u)); }
TEST(WorkBufferExact, Resize16uL) { resizeAllL(WB_RESIZE_L(uint16_t, 16u, Type16u)); }
TEST(WorkBufferExact, Resize16sL) { resizeAllL(WB_RESIZE_L(int16_t, 16s, Type16s)); }
TEST(WorkBufferExact, Resize32fL) { resizeAllL(WB_RESIZE_L(float, 32f, Type32f)); }

}  // namespace
}  // namespace ovktest
