// Caller memory at any byte address: every image and volume family runs with
// its images, maps, records and work buffers at base offsets 1 and 2 and row
// steps of the row plus 0, 1 and 2 bytes, and must give bit for bit what the
// same call gives on 64-byte aligned memory with aligned steps. A family that
// refuses steps which are not element multiples returns its status for them
// and writes nothing. Bytes outside the rows a call writes stay as they were.
// Built with -fsanitize=undefined (alignment included) this also stops on any
// misaligned typed access inside the libraries.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <deque>
#include <functional>
#include <ostream>
#include <limits>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "common/random.h"
#include "ovki.h"

namespace {

// Runs library calls once on aligned memory and again under six shifted layouts, and fails when
// status, output pixels or surrounding bytes differ. Builder templates wrap a C function in an
// Entry, whose run callback draws its images and records from an Env; allEntries joins the lists
// of entries, names them and feeds them to one parameterized test, whose body is check. The n-th
// block of one run is compared with the n-th of the other, so a callback must request blocks in
// the same order under every layout. Env::step() reports the newest block, so a callback reads
// each step before it makes the next image.
constexpr int W = 67, H = 21;
constexpr ImageSize kRoi{W, H};

// Where a call's memory sits: base offset from a 64-byte boundary and the
// bytes added to each row (pad < 0: the aligned reference, rows rounded up
// to 64 bytes).
struct Layout {
  // Both are in bytes, not elements: off shifts the first row from the 64-byte boundary, and pad
  // is what follows the pixels of each row. A pad of 0 packs the rows, so with an odd row length
  // successive rows start at changing alignments.
  int off, pad;
};
// Any negative pad selects rounded-up rows in Block, so pad 0 cannot stand for the reference: it
// means tightly packed rows.
constexpr Layout kAligned{0, -1};
// Whether a pad leaves whole-element steps depends on the type: 8-bit rows accept all three,
// 16-bit rows have a broken step at pad 1, and 32-bit and 64-bit rows at pads 1 and 2. Pad 0 keeps
// whole elements for every type, so a family that refuses or truncates steps still gets its pixels
// compared at offsets 1 and 2.
constexpr Layout kLayouts[] = {{1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}};

// One block of caller memory: rows of rowBytes at the layout's step.
struct Block {
  // px holds the rows tightly packed, rowBytes * rows bytes of them, whatever the layout. The
  // constructor spreads them out at the layout's step, so the same px gives the same picture in
  // each layout.
  Block(const Layout& l, std::int64_t rowBytes, std::int64_t rows, const std::vector<std::uint8_t>& px, bool out)
      : rowBytes(rowBytes), rows(rows), out(out) {
    // Three channels of 16 bits at width 67 make rows of 402 bytes: the reference step becomes
    // 448, and pads 0, 1 and 2 give 402, 403 and 404.
    step = l.pad < 0 ? (rowBytes + 63) / 64 * 64 : rowBytes + l.pad;
    // At most 63 bytes of alignment plus an offset of 2 precede the rows, so the 192 spare bytes
    // leave at least 127 behind the last row step. Those margins and the row gaps hold 0xA5, so
    // that a stray write shows up against the snapshot.
    mem.assign(static_cast<std::size_t>(128 + step * rows + 64), 0xA5);
    const auto addr = reinterpret_cast<std::uintptr_t>(mem.data());
    // The distance to the next 64-byte boundary depends on where the vector was allocated, so it
    // is measured on the live address. Reassigning or copying mem would make off stale, which is
    // why Env builds blocks in place and never moves them.
    off = static_cast<std::int64_t>((64 - addr % 64) % 64) + l.off;
    // Only the pixels are copied; the pad bytes between rows keep the filler value.
    for (std::int64_t y = 0; y < rows; ++y)
      std::memcpy(p() + y * step, px.data() + y * rowBytes, static_cast<std::size_t>(rowBytes));
    // The snapshot is taken after the pixels are in place, so it serves both checks: nothing
    // outside the output rows may change, and nothing at all may change when a call refuses its
    // steps.
    before = mem;
  }
  // Address of the first row. It holds as long as mem is not resized, and callbacks keep it for
  // the length of a run.
  std::uint8_t* p() { return mem.data() + off; }
  // Packs the rows tightly again, leaving the gaps out. Blocks with different steps then compare
  // byte for byte, since only rowBytes * rows bytes remain.
  std::vector<std::uint8_t> pixels() const {
    std::vector<std::uint8_t> v(static_cast<std::size_t>(rowBytes * rows));
    for (std::int64_t y = 0; y < rows; ++y)
      std::memcpy(v.data() + y * rowBytes, mem.data() + off + y * step, static_cast<std::size_t>(rowBytes));
    return v;
  }
  // Inputs are never written; outputs only inside their rows.
  bool restWritten() const {
    // Walks the whole allocation, margins included, and compares it with the snapshot. A stray
    // write that happens to store the byte already there goes unnoticed.
    for (std::size_t i = 0; i < mem.size(); ++i) {
      const std::int64_t at = static_cast<std::int64_t>(i) - off;
      // The test on at >= 0 must come first: bytes before the first row give a negative at, whose
      // quotient rounds to zero and would look like row 0. With a step of 403 and rows of 402
      // bytes, at 402 is a gap (402 % 403 is not below 402) and at 403 is the first byte of row 1.
      const bool inRow = out && at >= 0 && at / step < rows && at % step < rowBytes;
      // For an input block inRow is false throughout, so a change to its pixels counts as a stray
      // write as well.
      if (!inRow && mem[i] != before[i]) return true;
    }
    return false;
  }
  // All four are byte or row counts; step is the distance between row starts and off the index of
  // the first row within mem. They are 64-bit so that products such as y * step need no casts.
  std::int64_t rowBytes, rows, step, off;
  bool out;
  // mem is what the library sees, before its state just ahead of the call. Both have the same
  // length, so they can be compared whole or index by index.
  std::vector<std::uint8_t> mem, before;
};

// Copies the object bytes in host order, which lets one Block constructor serve each element type.
template <class T>
std::vector<std::uint8_t> bytesOf(const std::vector<T>& v) {
  std::vector<std::uint8_t> b(v.size() * sizeof(T));
  // An empty vector may return a null data pointer, and memcpy must not be given one even for zero
  // bytes.
  if (!v.empty()) std::memcpy(b.data(), v.data(), b.size());
  return b;
}

// Pixels of every value class the kernels meet: the full integer range, floats
// of both signs with fractions.
template <class T>
std::vector<std::uint8_t> pixels(std::size_t n, std::uint64_t seed) {
  // The branch is taken at compile time. Floating types get -300 to 300 rather than the limits of
  // the type, whose spread would overflow when the bounds are subtracted.
  if constexpr (std::is_floating_point_v<T>) {
    return bytesOf(ovktest::uniform<T>(n, T(-300), T(300), seed));
  } else {
    // For integers min() is the lowest value, so signed types cover their negative half too; for a
    // floating type min() would be the smallest positive normal number instead.
    return bytesOf(ovktest::uniform<T>(n, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), seed));
  }
}

// The memory of one run: every block at the run's layout.
class Env {
 public:
  // Holds the layout for a single run. Blocks pile up as the callback asks for them, so check
  // creates a new Env for each layout rather than reusing one.
  explicit Env(Layout l) : l_(l) {}
  // An image of w x rows pixels of ch channels of T (out: compared after
  // the call; its starting pixels are the same random ones in every layout).
  template <class T>
  T* image(std::int64_t w, std::int64_t rows, int ch, bool out = false) {
    // Remembers the widest element among the images of this run. Element sizes are powers of two
    // here, so a step that is a multiple of the widest suits the narrower ones as well.
    elem_ = std::max<int>(elem_, sizeof(T));
    const std::int64_t rb = w * ch * static_cast<std::int64_t>(sizeof(T));
    // The seed comes from the block's position: the first block uses 100, the second 101. Two
    // sources of one call thus differ, while the same block in another layout starts from the same
    // pixels. Inserting a block in a callback shifts the seeds of those after it.
    blocks_.emplace_back(l_, rb, rows, pixels<T>(static_cast<std::size_t>(w * ch * rows), 100 + blocks_.size()), out);
    // The pointer may be misaligned for T, which is the point of the test. Callbacks pass it on or
    // do byte arithmetic, and must not read or write through it themselves.
    return reinterpret_cast<T*>(blocks_.back().p());
  }
  template <class T>
  T* image(std::int64_t w, std::int64_t rows, const std::vector<T>& px) {
    elem_ = std::max<int>(elem_, sizeof(T));
    // Here w counts elements, there being no channel argument, and px must hold w * rows of them.
    // The block is marked as input, so the call may not change it.
    blocks_.emplace_back(l_, w * static_cast<std::int64_t>(sizeof(T)), rows, bytesOf(px), false);
    return reinterpret_cast<T*>(blocks_.back().p());
  }
  // Results of n elements of T in aligned memory, or with odd at the
  // layout's base offset (compared like images).
  template <class T>
  T* results(int n, bool odd = false) {
    // A single row with nothing but guard bytes around it, so a write past the n-th element is
    // caught by restWritten. It starts as zeros, so elements the call leaves alone compare equal
    // between runs. As it joins blocks_, step() afterwards reports this block; callers read their
    // image steps first.
    blocks_.emplace_back(odd ? Layout{l_.off, 0} : kAligned, n * static_cast<std::int64_t>(sizeof(T)), 1,
                         std::vector<std::uint8_t>(n * sizeof(T)), true);
    return reinterpret_cast<T*>(blocks_.back().p());
  }
  // The step of the image made last.
  int step() const { return static_cast<int>(blocks_.back().step); }
  // Records and work buffers, at the layout's base offset.
  std::uint8_t* scratch(std::int64_t n) {
    // At least one byte is allocated, so a size query that returns zero still yields a usable
    // pointer. Scratch blocks go to their own list: they do not change step(), which lets callers
    // write e.step() and e.scratch(n) in one argument list despite the unspecified evaluation
    // order, and their contents are not compared.
    scratch_.emplace_back(Layout{l_.off, 0}, std::max<std::int64_t>(n, 1), 1, std::vector<std::uint8_t>(std::max<std::int64_t>(n, 1)), true);
    return scratch_.back().p();
  }
  // Row bytes are whole elements already, so the pad alone decides. With 16-bit images pad 1 gives
  // true and pad 2 false; with float both give true. The answer is complete only after the
  // callback has made its images, since elem_ grows with them.
  bool oddSteps() const { return l_.pad >= 0 && l_.pad % elem_ != 0; }
  // Images and results in the order they were requested; records and work buffers are not among
  // them.
  std::deque<Block>& blocks() { return blocks_; }

 private:
  Layout l_;
  // Starts at 1, so a run without wider images treats every pad as a valid step.
  int elem_ = 1;
  // A deque keeps existing elements where they are when it grows at the end. A vector would move
  // the blocks and leave the callbacks with dangling pointers to earlier images.
  std::deque<Block> blocks_, scratch_;
};

// One row of the test table. The run callback owns copies of what it needs, as the builders
// capture by value, so an Entry can be copied freely and run long after its builder returned.
struct Entry {
  std::string name;
  // Status for steps that are not element multiples, where the family
  // refuses them (StatusOk: it takes any step).
  StatusCode refused;
  std::function<StatusCode(Env&)> run;
  // The family takes such steps as the element step below them: only the
  // run itself (status, no undefined access) is checked.
  bool truncates = false;
};

// GoogleTest finds this overload by argument-dependent lookup when it prints a parameter. Without
// it the test listing would show the raw bytes of the struct.
void PrintTo(const Entry& e, std::ostream* os) { *os << e.name; }

// Runs one entry under the aligned layout and then under each of kLayouts. The ASSERT macros
// return from this function, so a failure there skips the remaining layouts, while the EXPECT
// macros let the loop go on.
void check(const Entry& e) {
  SCOPED_TRACE(e.name);
  Env ref(kAligned);
  const StatusCode want = e.run(ref);
  // Statuses above StatusOk pass as well; the other runs then have to return that same value. A
  // negative status ends the check, as there would be no reference output to compare.
  ASSERT_GE(want, StatusOk);
  for (const Layout& l : kLayouts) {
    SCOPED_TRACE("offset " + std::to_string(l.off) + " pad " + std::to_string(l.pad));
    // A new Env brings the block counter back to zero, so the seeds match those of the reference
    // run.
    Env got(l);
    // The blocks and the element size exist only after this call; the checks below depend on them.
    const StatusCode s = e.run(got);
    bool written = false;
    for (auto& b : got.blocks()) written |= b.restWritten();
    // Truncated steps move the rows, so pixels can land in what this Env regards as gaps. With
    // float rows of 268 bytes and a step of 269 cut to 268, row 1 starts at byte 268, which is the
    // pad byte of row 0. Only in that combination is a write outside the rows accepted.
    EXPECT_TRUE(!written || (e.truncates && got.oddSteps()));
    if (e.refused != StatusOk && got.oddSteps()) {
      EXPECT_EQ(s, e.refused);
      // Compares whole allocations, rows included: a refusing call must not have touched even the
      // pixels it was entitled to write.
      for (auto& b : got.blocks()) EXPECT_EQ(b.mem, b.before);
      continue;
    }
    // The status has to match before pixels are compared, or a call that stopped early would be
    // reported as a pixel difference.
    ASSERT_EQ(s, want);
    // The rows were written at another step than the one pixels() reads with, so a comparison
    // would be meaningless here.
    if (e.truncates && got.oddSteps()) continue;
    // Pairs blocks by index, which works because each callback requests its blocks in a fixed
    // order. Inputs are skipped: restWritten has covered them already.
    for (std::size_t i = 0; i < ref.blocks().size(); ++i) {
      if (!ref.blocks()[i].out) continue;
      EXPECT_EQ(got.blocks()[i].pixels(), ref.blocks()[i].pixels()) << "block " << i;
    }
  }
}

// Maps an element type to the library's type code. Any type not named falls through to Type64f, so
// 32-bit integer entries must use builders that do not call this.
template <class T>
constexpr DataTypeCode typeOf() {
  if constexpr (std::is_same_v<T, std::uint8_t>) return Type8u;
  if constexpr (std::is_same_v<T, std::uint16_t>) return Type16u;
  if constexpr (std::is_same_v<T, std::int16_t>) return Type16s;
  if constexpr (std::is_same_v<T, float>) return Type32f;
  return Type64f;
}

// The I-th parameter type of a C entry.
template <std::size_t I, class F>
struct ArgOf;
// Matches plain function pointers, which is what F is deduced as when a function is passed by
// value. Parameters count from zero; an index past the end does not compile, so callers test Arity
// before asking for an optional argument.
template <std::size_t I, class R, class... A>
struct ArgOf<I, R (*)(A...)> {
  using type = std::tuple_element_t<I, std::tuple<A...>>;
};
// Number of parameters of a C entry. Builders use it to tell apart forms of one family that differ
// by an optional value, hint or divisor.
template <class F>
struct Arity;
template <class R, class... A>
struct Arity<R (*)(A...)> {
  static constexpr std::size_t value = sizeof...(A);
};
// A border value argument: C1 forms take the value, the others a pointer.
template <std::size_t I, class F, class T>
auto borderArg(const T* v) {
  using P = typename ArgOf<I, F>::type;
  // Decided by the declared parameter type, not by the channel count passed to the builder. The
  // branch must be if constexpr, since the two returns have different types.
  if constexpr (std::is_pointer_v<P>) {
    return v;
  } else {
    return v[0];
  }
}
// Four values for up to four channels, small enough for every element type in use, 8-bit included.
// The array is static, so the pointer stays valid after the call, but it is naturally aligned;
// oddValues is the variant that shifts it.
template <class T>
const T* borderValues() {
  static const T v[4] = {T(7), T(100), T(3), T(12)};
  return v;
}

// Border values for the I-th argument of F: the value itself for C1 forms,
// else an array copied to the layout's offset.
template <std::size_t I, class F>
auto oddValues(Env& e) {
  using P = typename ArgOf<I, F>::type;
  if constexpr (std::is_pointer_v<P>) {
    using T = std::remove_const_t<std::remove_pointer_t<P>>;
    // Room for four values is reserved whatever the channel count, so the same code serves the C3
    // and C4 forms.
    std::uint8_t* at = e.scratch(4 * sizeof(T));
    // Copied as bytes because the target may be misaligned; assigning through a typed pointer
    // would itself be the access that the sanitizer build stops on.
    std::memcpy(at, borderValues<T>(), 4 * sizeof(T));
    return reinterpret_cast<P>(at);
  } else {
    return borderValues<P>()[0];
  }
}

using Query = std::function<int(DataTypeCode, DataTypeCode, int)>;

// f(src, srcStep, dst, dstStep, roi, mask, border, value(s), buffer) with the
// buffer size from query(source type, destination type, channels).
template <class S, class D = S, class F, class M>
Entry masked(std::string name, F f, int ch, M mask, Query query, StatusCode refused = StatusOk,
             BorderType border = BorderReplicate) {
  // The lambda copies f, the mask, the query and the border, so nothing refers back to the
  // builder's arguments. It runs once for the reference and once per layout, each time allocating
  // afresh.
  return {name, refused, [=](Env& e) {
            const S* src = e.image<S>(W, H, ch);
            // Read now, because the destination made next replaces the block that step() looks at.
            const int ss = e.step();
            D* dst = e.image<D>(W, H, ch, true);
            const int ds = e.step();
            // The buffer size is asked for in every run from the source and destination types, so
            // a family whose buffer depends on either gets the right one.
            std::uint8_t* buf = e.scratch(query(typeOf<S>(), typeOf<D>(), ch));
            // Argument 7 is the border value: C1 forms receive the first value, the others the
            // array.
            return f(src, ss, dst, ds, kRoi, mask, border, borderArg<7, F>(borderValues<S>()), buf);
          }};
}

// Adapts size queries that take a free mask size. The mask is fixed when the query is built and
// must equal the one the filter is later called with; the destination type is accepted only to fit
// the Query signature.
Query maskQuery(StatusCode (*q)(ImageSize, ImageSize, DataTypeCode, int, int*), ImageSize mask) {
  return [=](DataTypeCode s, DataTypeCode, int ch) {
    int n = 0;
    // A failed query is recorded and the run goes on with n still at zero or whatever was stored,
    // so further errors from the same entry may be consequences of this one.
    EXPECT_EQ(q(kRoi, mask, s, ch, &n), StatusOk);
    return n;
  };
}
// The counterpart for fixed mask codes, whose queries also depend on the destination type, as with
// 8u sources and 16s results.
Query fixedQuery(StatusCode (*q)(ImageSize, MaskSizeCode, DataTypeCode, DataTypeCode, int, int*), MaskSizeCode mask) {
  return [=](DataTypeCode s, DataTypeCode d, int ch) {
    int n = 0;
    EXPECT_EQ(q(kRoi, mask, s, d, ch, &n), StatusOk);
    return n;
  };
}

// General filter: a float kernel, 3x5 unless named (double for 64f images), in a record at
// the layout's offset.
template <class T, class F>
Entry general(std::string name, F f, int ch, RoundMode round, ImageSize k = {3, 5}) {
  return {name, StatusOk, [=](Env& e) {
            // Selects double taps for 64f images and float taps for the rest. The size query and
            // the Init call must agree on this, as must the mask size, pixel type and channel
            // count.
            constexpr bool wide = std::is_same_v<T, double>;
            int specSize = 0, bufSize = 0;
            // Both sizes come from one query: the record is filled by Init, the buffer is plain
            // work space for the filter call.
            EXPECT_EQ(ovkiFilterBorderGetSize(k, kRoi, typeOf<T>(), wide ? Type64f : Type32f, ch, &specSize, &bufSize),
                      StatusOk);
            // Each run builds its own record at its own offset, so Init is exercised on misaligned
            // memory as well as the filter.
            auto* spec = reinterpret_cast<FilterBorderSpec*>(e.scratch(specSize));
            // 15 taps for the default 3x5 kernel, 25 for 5x5. The cast comes before the
            // multiplication, so the product is formed in size_t.
            const std::size_t n = static_cast<std::size_t>(k.width) * k.height;
            if constexpr (wide) {
              // The fixed seed 5 gives the same kernel in each run; differing taps would make the
              // outputs incomparable. The kernel itself is in ordinary aligned memory.
              const auto taps = ovktest::uniform<double>(n, -1.0, 1.0, 5);
              EXPECT_EQ(ovkiFilterBorderInit_64f(taps.data(), k, typeOf<T>(), ch, round, spec), StatusOk);
            } else {
              const auto taps = ovktest::uniform<float>(n, -1.f, 1.f, 5);
              EXPECT_EQ(ovkiFilterBorderInit_32f(taps.data(), k, typeOf<T>(), ch, round, spec), StatusOk);
            }
            const T* src = e.image<T>(W, H, ch);
            const int ss = e.step();
            T* dst = e.image<T>(W, H, ch, true);
            const int ds = e.step();
            return f(src, ss, dst, ds, kRoi, BorderReplicate, borderValues<T>(), spec, e.scratch(bufSize));
          }};
}

// General filter with 16-bit integer taps and a divisor.
template <class T, class F>
Entry generalInt(std::string name, F f, int ch, RoundMode round) {
  return {name, StatusOk, [=](Env& e) {
            const ImageSize k{3, 5};
            int specSize = 0, bufSize = 0;
            EXPECT_EQ(ovkiFilterBorderGetSize(k, kRoi, typeOf<T>(), Type16s, ch, &specSize, &bufSize), StatusOk);
            // Fifteen taps to match the 3x5 kernel. They sum to 28 against the divisor of 27, so a
            // flat area of 100 comes to 2800 / 27, about 103.7 before rounding: the rounding mode
            // has real work to do.
            const std::int16_t taps[15] = {1, -2, 3, 4, 9, -5, 2, 7, 2, 1, 0, -1, 3, 3, 1};
            auto* spec = reinterpret_cast<FilterBorderSpec*>(e.scratch(specSize));
            // The divisor is handed over at Init only; the filter call below is the same as for
            // float kernels.
            EXPECT_EQ(ovkiFilterBorderInit_16s(taps, k, 27, typeOf<T>(), ch, round, spec), StatusOk);
            const T* src = e.image<T>(W, H, ch);
            const int ss = e.step();
            T* dst = e.image<T>(W, H, ch, true);
            const int ds = e.step();
            return f(src, ss, dst, ds, kRoi, BorderReplicate, borderValues<T>(), spec, e.scratch(bufSize));
          }};
}

template <class T, class F>
Entry bilateral(std::string name, F f, int ch) {
  return {name, StatusOk, [=](Env& e) {
            int specSize = 0, bufSize = 0;
            // Method, region, radius, type, channels and norm are passed here and again to Init.
            // Change them in both places, or the record may be smaller than what Init writes.
            EXPECT_EQ(ovkiFilterBilateralBorderGetBufferSize(BilateralGauss, kRoi, 2, typeOf<T>(), ch, NormL1,
                                                             &specSize, &bufSize),
                      StatusOk);
            auto* spec = reinterpret_cast<BilateralBorderSpec*>(e.scratch(specSize));
            EXPECT_EQ(ovkiFilterBilateralBorderInit(BilateralGauss, kRoi, 2, typeOf<T>(), ch, NormL1, 4000.f, 4.f, spec),
                      StatusOk);
            const T* src = e.image<T>(W, H, ch);
            const int ss = e.step();
            T* dst = e.image<T>(W, H, ch, true);
            const int ds = e.step();
            // The replicated border needs no constant, hence the null value pointer.
            return f(src, ss, dst, ds, kRoi, BorderReplicate, nullptr, spec, e.scratch(bufSize));
          }};
}

// Square-window bilateral filter, k 5, replicated borders: border strips,
// interior and the record at odd addresses.
template <class T, class F>
Entry bilateralSquare(std::string name, F f, int ch) {
  return {name, StatusOk, [=](Env& e) {
            int specSize = 0, bufSize = 0;
            // The same pairing holds as for the other bilateral family: this query and Init must
            // be given equal arguments, here with 5 in place of 2 and a different record type.
            EXPECT_EQ(ovkiFilterBilateralGetBufferSize(BilateralGauss, kRoi, 5, typeOf<T>(), ch, NormL1, &specSize,
                                                       &bufSize),
                      StatusOk);
            auto* spec = reinterpret_cast<FilterBilateralSpec*>(e.scratch(specSize));
            EXPECT_EQ(ovkiFilterBilateralInit(BilateralGauss, kRoi, 5, typeOf<T>(), ch, NormL1, 4000.0, 4.0, spec),
                      StatusOk);
            const T* src = e.image<T>(W, H, ch);
            const int ss = e.step();
            T* dst = e.image<T>(W, H, ch, true);
            const int ds = e.step();
            return f(src, ss, dst, ds, kRoi, BorderReplicate, nullptr, spec, e.scratch(bufSize));
          }};
}

// Least-squares smoothing, two iterations of the power penalty.
template <class F>
Entry ils(std::string name, F f, int ch) {
  return {name, StatusOk, [=](Env& e) {
            int specSize = 0, initSize = 0, bufSize = 0;
            // Three sizes: the record, memory needed during Init, and work space for the filter
            // itself.
            EXPECT_EQ(ovkiFilterILSGetBufferSize(ILSPenaltyPower, kRoi, Type8u, ch, &specSize, &initSize, &bufSize),
                      StatusOk);
            auto* spec = reinterpret_cast<FilterILSSpec*>(e.scratch(specSize));
            // The init buffer is a scratch block of its own, separate from the filter's buffer,
            // and is not passed on to the filter call.
            EXPECT_EQ(ovkiFilterILSInit(ILSPenaltyPower, kRoi, Type8u, ch, 0.5, 0.01, 0.8, 0.0, spec, e.scratch(initSize)),
                      StatusOk);
            const std::uint8_t* src = e.image<std::uint8_t>(W, H, ch);
            const int ss = e.step();
            std::uint8_t* dst = e.image<std::uint8_t>(W, H, ch, true);
            const int ds = e.step();
            // The 2 is the iteration count; it is given at call time and is no part of the record.
            return f(src, ss, dst, ds, kRoi, 2, spec, e.scratch(bufSize));
          }};
}

// Gx, Gy, magnitude and angle, all four written.
template <class T, class F>
Entry gradient(std::string name, F f, int ch, MaskSizeCode mask) {
  // The four outputs are float, so the widest element is 4 bytes even for 16-bit sources. At pad 2
  // a 16u source has a valid step of 136, but the outputs have 270, which is no multiple of 4, so
  // the refusal is still expected.
  return {name, StatusStepNotElementMultiple, [=](Env& e) {
            int n = 0;
            EXPECT_EQ(ovkiGradientVectorGetBufferSize(kRoi, mask, typeOf<T>(), ch, &n), StatusOk);
            const T* src = e.image<T>(W, H, ch);
            const int ss = e.step();
            float* o[4];
            int os[4];
            // Each output is a block of its own, so a write from one plane into another shows up.
            // Its step is stored before the next image replaces it.
            for (int i = 0; i < 4; ++i) {
              o[i] = e.image<float>(W, H, 1, true);
              os[i] = e.step();
            }
            // The border value is argument 14, behind five pointer and step pairs, region, mask,
            // norm and border type.
            return f(src, ss, o[0], os[0], o[1], os[1], o[2], os[2], o[3], os[3], kRoi, mask, NormL2, BorderReplicate,
                     borderArg<14, F>(borderValues<T>()), e.scratch(n));
          }};
}

// Maps (float, or double for 64f images) at the layout too; some positions
// fall outside the source.
template <class T, class F>
Entry remap(std::string name, F f, int ch, int interpolation) {
  return {name, StatusOk, [=](Env& e) {
            using M = std::remove_const_t<std::remove_pointer_t<typename ArgOf<4, F>::type>>;
            // The map type is read off parameter 4 of the function, so one builder covers float
            // and double maps.
            const int dw = 45, dh = 27;
            std::vector<M> mx(dw * dh), my(dw * dh);
            for (int i = 0; i < dh; ++i)
              for (int j = 0; j < dw; ++j) {
                // Positions run past the source on each side: column 0 of row 0 maps to x = -1.3,
                // and column 44 of row 26 to 64.68 + 2.86 - 1.3 = 66.24, just beyond the last
                // column 66.
                mx[i * dw + j] = M(1.47) * j + M(0.11) * i - M(1.3);
                // y goes from -2.24 at column 44 of row 0 up to 20.42 at column 0 of row 26, while
                // the source rows are 0 to 20.
                my[i * dw + j] = M(0.77) * i - M(0.06) * j + M(0.4);
              }
            const T* src = e.image<T>(W, H, ch);
            const int ss = e.step();
            const M* px = e.image<M>(dw, dh, mx);
            const int xs = e.step();
            const M* py = e.image<M>(dw, dh, my);
            const int ys = e.step();
            // The destination starts with the same random pixels in every run, so any pixel left
            // unwritten for a position outside the source still compares equal.
            T* dst = e.image<T>(dw, dh, ch, true);
            return f(src, kRoi, ss, ImageRect{0, 0, W, H}, px, xs, py, ys, dst, e.step(), ImageSize{dw, dh},
                     interpolation);
          }};
}

// Bilinear warps, forward or backward, with a work buffer of the queried
// size at the layout's offset.
template <class T, class F>
Entry bilinear(std::string name, F f, int ch, int interpolation, bool forward) {
  return {name, StatusOk, [=](Env& e) {
            const int dw = 45, dh = 19;
            // The coefficient tables are chosen by direction, and the size query below gets the
            // matching direction flag. A forward table with the backward flag would describe
            // another mapping.
            const double fwd[2][4] = {{0.0004, 0.62, 0.05, 1.2}, {-0.0003, 0.02, 0.8, 0.9}};
            const double back[2][4] = {{0.0005, 1.3, 0.04, 1.1}, {-0.0004, 0.03, 1.02, 0.6}};
            const double(*k)[4] = forward ? fwd : back;
            const T* src = e.image<T>(W, H, ch);
            const int ss = e.step();
            T* dst = e.image<T>(dw, dh, ch, true);
            int size = 0;
            const StatusCode q = ovkiWarpBilinearGetBufferSize(kRoi, ImageRect{0, 0, W, H}, ImageRect{0, 0, dw, dh},
                                                               forward ? WarpForward : WarpBackward, k, interpolation, &size);
            // A failed query becomes the status of the run. If it is negative, the reference run
            // stops the check at once and no call is made with an unknown buffer size.
            if (q != StatusOk) return q;
            return f(src, kRoi, ss, ImageRect{0, 0, W, H}, dst, e.step(), ImageRect{0, 0, dw, dh}, k, interpolation,
                     e.scratch(size));
          }};
}

// Quadrangle warps, general case with the clip test, work buffer at the
// layout's offset.
template <class T, class F>
Entry bilinearQuad(std::string name, F f, int ch, int interpolation) {
  return {name, StatusOk, [=](Env& e) {
            const int dw = 45, dh = 19;
            // Three of the source corners, such as (-3, -2) and (70, 1), lie outside the 67 x 21
            // image, so part of the quadrangle has no source pixels. The destination corners all
            // lie inside 45 x 19.
            const double sq[4][2] = {{-3, -2}, {70, 1}, {66, 22}, {2, 19}}, dq[4][2] = {{2, 1}, {43, 3}, {40, 18}, {1, 16}};
            const T* src = e.image<T>(W, H, ch);
            const int ss = e.step();
            T* dst = e.image<T>(dw, dh, ch, true);
            int size = 0;
            // Both quadrangles go into the size query and must be the same ones that are passed to
            // the warp.
            const StatusCode q = ovkiWarpBilinearQuadGetBufferSize(kRoi, ImageRect{0, 0, W, H}, sq, ImageRect{0, 0, dw, dh},
                                                                   dq, interpolation, &size);
            if (q != StatusOk) return q;
            return f(src, kRoi, ss, ImageRect{0, 0, W, H}, sq, dst, e.step(), ImageRect{0, 0, dw, dh}, dq, interpolation,
                     e.scratch(size));
          }};
}

// Resize of the whole destination as one tile; records and the init buffer
// at the layout's offset.
// (64f images: linear only.)
enum class Rs { Linear, Cubic, Lanczos, Super, Nearest, Antialias };
// Fills the record for one kind of resize. Only the cubic, Lanczos and antialiasing kinds use the
// init memory; the other Init functions take none. The conditional chains test t at run time in
// form only, as t is a constant, and float is what remains when no integer type matches.
template <class T>
StatusCode resizeInit(Rs kind, ImageSize s, ImageSize d, ResizeSpec* spec, std::uint8_t* init) {
  constexpr DataTypeCode t = typeOf<T>();
  // 64f has a linear Init alone, so kind is ignored for it and the switch is never reached.
  if constexpr (t == Type64f) return ovkiResizeLinearInit_64f(s, d, spec);
  // Each case covers the four remaining types. A new enumerator needs a case here and an element
  // in the interpolation table of resize.
  switch (kind) {
    case Rs::Linear:
      return t == Type8u    ? ovkiResizeLinearInit_8u(s, d, spec)
             : t == Type16u ? ovkiResizeLinearInit_16u(s, d, spec)
             : t == Type16s ? ovkiResizeLinearInit_16s(s, d, spec)
                            : ovkiResizeLinearInit_32f(s, d, spec);
    case Rs::Cubic:
      return t == Type8u    ? ovkiResizeCubicInit_8u(s, d, 0.f, 0.5f, spec, init)
             : t == Type16u ? ovkiResizeCubicInit_16u(s, d, 0.f, 0.5f, spec, init)
             : t == Type16s ? ovkiResizeCubicInit_16s(s, d, 0.f, 0.5f, spec, init)
                            : ovkiResizeCubicInit_32f(s, d, 0.f, 0.5f, spec, init);
    case Rs::Lanczos:
      return t == Type8u    ? ovkiResizeLanczosInit_8u(s, d, 3, spec, init)
             : t == Type16u ? ovkiResizeLanczosInit_16u(s, d, 3, spec, init)
             : t == Type16s ? ovkiResizeLanczosInit_16s(s, d, 3, spec, init)
                            : ovkiResizeLanczosInit_32f(s, d, 3, spec, init);
    case Rs::Super:
      return t == Type8u    ? ovkiResizeSuperInit_8u(s, d, spec)
             : t == Type16u ? ovkiResizeSuperInit_16u(s, d, spec)
             : t == Type16s ? ovkiResizeSuperInit_16s(s, d, spec)
                            : ovkiResizeSuperInit_32f(s, d, spec);
    case Rs::Nearest:
      return t == Type8u    ? ovkiResizeNearestInit_8u(s, d, spec)
             : t == Type16u ? ovkiResizeNearestInit_16u(s, d, spec)
             : t == Type16s ? ovkiResizeNearestInit_16s(s, d, spec)
                            : ovkiResizeNearestInit_32f(s, d, spec);
    case Rs::Antialias:
      return ovkiResizeAntialiasingLinearInit(s, d, spec, init);
  }
  return StatusOk;
}
// The buffer query reads the finished record, so it may be called only after resizeInit. Its d is
// the tile size, which here is the whole destination.
template <class T>
StatusCode resizeBuffer(const ResizeSpec* spec, ImageSize d, int ch, int* n) {
  constexpr DataTypeCode t = typeOf<T>();
  return t == Type8u    ? ovkiResizeGetBufferSize_8u(spec, d, ch, n)
         : t == Type16u ? ovkiResizeGetBufferSize_16u(spec, d, ch, n)
         : t == Type16s ? ovkiResizeGetBufferSize_16s(spec, d, ch, n)
         : t == Type64f ? ovkiResizeGetBufferSize_64f(spec, d, ch, n)
                        : ovkiResizeGetBufferSize_32f(spec, d, ch, n);
}
// First step of the sequence: sizes, then Init, then the buffer query. aa is 1 for the
// antialiasing kind alone.
template <class T>
StatusCode resizeSize(ImageSize s, ImageSize d, int interp, int aa, int* spec, int* init) {
  constexpr DataTypeCode t = typeOf<T>();
  return t == Type8u    ? ovkiResizeGetSize_8u(s, d, interp, aa, spec, init)
         : t == Type16u ? ovkiResizeGetSize_16u(s, d, interp, aa, spec, init)
         : t == Type16s ? ovkiResizeGetSize_16s(s, d, interp, aa, spec, init)
         : t == Type64f ? ovkiResizeGetSize_64f(s, d, interp, aa, spec, init)
                        : ovkiResizeGetSize_32f(s, d, interp, aa, spec, init);
}
template <class T, class F>
Entry resize(std::string name, F f, int ch, Rs kind) {
  // Steps that are no element multiples must be refused with StatusBadStep. For 8-bit images no
  // pad is one, so those entries are compared under all six layouts.
  return {name, StatusBadStep, [=](Env& e) {
            // Supersampling gets a destination smaller than 67 x 21 in both directions. The other
            // kinds use 45 x 31, which shrinks the width and enlarges the height, so one call
            // covers both.
            const ImageSize d = kind == Rs::Super ? ImageSize{41, 13} : ImageSize{45, 31};
            // Indexed by the enumerator's value, so the order must follow Rs exactly. The last
            // element is the antialiasing kind, which is linear interpolation plus the flag passed
            // below.
            const int interp[] = {InterpLinear, InterpCubicParam, InterpLanczos, InterpSuper, InterpNearest,
                                  InterpLinear};
            int specSize = 0, initSize = 0, bufSize = 0;
            EXPECT_EQ(resizeSize<T>(kRoi, d, interp[static_cast<int>(kind)], kind == Rs::Antialias ? 1 : 0, &specSize,
                                    &initSize),
                      StatusOk);
            auto* spec = reinterpret_cast<ResizeSpec*>(e.scratch(specSize));
            // The record must be complete before resizeBuffer reads it on the next line. An
            // initSize of zero still gets one byte from scratch.
            EXPECT_EQ(resizeInit<T>(kind, kRoi, d, spec, e.scratch(initSize)), StatusOk);
            EXPECT_EQ(resizeBuffer<T>(spec, d, ch, &bufSize), StatusOk);
            const T* src = e.image<T>(W, H, ch);
            const int ss = e.step();
            T* dst = e.image<T>(d.width, d.height, ch, true);
            const int ds = e.step();
            std::uint8_t* buf = e.scratch(bufSize);
            // Tells the two call shapes apart by whether the function accepts eight arguments
            // without a border type and value. The rest take a border, here replicated with no
            // constant.
            if constexpr (std::is_invocable_v<F, const T*, int, T*, int, ImagePoint, ImageSize, const ResizeSpec*,
                                              std::uint8_t*>) {
              return f(src, ss, dst, ds, ImagePoint{0, 0}, d, spec, buf);
            } else {
              return f(src, ss, dst, ds, ImagePoint{0, 0}, d, BorderReplicate, nullptr, spec, buf);
            }
          }};
}

// The two-plane 4:2:0 resizes of the whole destination as one tile; the
// record, the init and the work buffer at the layout's offset.
Entry yuv420(std::string name, bool lanczos) {
  // All planes are 8-bit, so every step is a valid one and each layout is compared in full.
  return {name, StatusOk, [=](Env& e) {
            // Widths and heights are even because the chroma plane has half of each: 66 x 20 goes
            // with 33 x 10 pairs. Lanczos enlarges to 90 x 30, supersampling reduces to 40 x 14.
            const ImageSize s{66, 20}, d = lanczos ? ImageSize{90, 30} : ImageSize{40, 14};
            const int interp = lanczos ? InterpLanczos : InterpSuper;
            int specSize = 0, initSize = 0, bufSize = 0;
            EXPECT_EQ(ovkiResizeYUV420GetSize(s, d, interp, 0, &specSize, &initSize), StatusOk);
            auto* spec = reinterpret_cast<Yuv420ResizeSpec*>(e.scratch(specSize));
            // Only the chosen branch is evaluated, so the init buffer is allocated for Lanczos
            // alone.
            EXPECT_EQ(lanczos ? ovkiResizeYUV420LanczosInit(s, d, 3, spec, e.scratch(initSize))
                              : ovkiResizeYUV420SuperInit(s, d, spec),
                      StatusOk);
            EXPECT_EQ(ovkiResizeYUV420GetBufferSize(spec, d, &bufSize), StatusOk);
            const std::uint8_t* y = e.image<std::uint8_t>(s.width, s.height, 1);
            const int ys = e.step();
            // Interleaved chroma: half the width with two channels gives rows of 66 bytes, as long
            // as the luma rows, and half as many rows.
            const std::uint8_t* uv = e.image<std::uint8_t>(s.width / 2, s.height / 2, 2);
            const int uvs = e.step();
            std::uint8_t* dy = e.image<std::uint8_t>(d.width, d.height, 1, true);
            const int dys = e.step();
            std::uint8_t* duv = e.image<std::uint8_t>(d.width / 2, d.height / 2, 2, true);
            const int duvs = e.step();
            std::uint8_t* buf = e.scratch(bufSize);
            return lanczos ? ovkiResizeYUV420Lanczos_8u_P2R(y, ys, uv, uvs, dy, dys, duv, duvs, {0, 0}, d,
                                                            BorderReplicate, nullptr, spec, buf)
                           : ovkiResizeYUV420Super_8u_P2R(y, ys, uv, uvs, dy, dys, duv, duvs, {0, 0}, d, spec, buf);
          }};
}

// The packed 4:2:2 nearest and linear resizes of the whole destination as
// one tile.
Entry yuv422(std::string name, bool linear) {
  return {name, StatusOk, [=](Env& e) {
            // The widths 66 and 44 are even, since in packed 4:2:2 two neighbouring pixels share
            // one chroma pair. The heights are free of that limit, hence 27.
            const ImageSize s{66, 20}, d{44, 27};
            int specSize = 0, initSize = 0, bufSize = 0;
            EXPECT_EQ(ovkiResizeYUV422GetSize(s, d, linear ? InterpLinear : InterpNearest, 0, &specSize, &initSize),
                      StatusOk);
            auto* spec = reinterpret_cast<Yuv422ResizeSpec*>(e.scratch(specSize));
            EXPECT_EQ(linear ? ovkiResizeYUV422LinearInit(s, d, spec) : ovkiResizeYUV422NearestInit(s, d, spec),
                      StatusOk);
            EXPECT_EQ(ovkiResizeYUV422GetBufSize(spec, d, &bufSize), StatusOk);
            // Two channels per pixel: on average a packed 4:2:2 pixel takes two bytes.
            const std::uint8_t* src = e.image<std::uint8_t>(s.width, s.height, 2);
            const int ss = e.step();
            std::uint8_t* dst = e.image<std::uint8_t>(d.width, d.height, 2, true);
            const int ds = e.step();
            std::uint8_t* buf = e.scratch(bufSize);
            return linear ? ovkiResizeYUV422Linear_8u_C2R(src, ss, dst, ds, {0, 0}, d, BorderReplicate, nullptr, spec, buf)
                          : ovkiResizeYUV422Nearest_8u_C2R(src, ss, dst, ds, {0, 0}, d, spec, buf);
          }};
}

// The one-call packed 4:2:2 resize of a whole image.
Entry ycbcr422(std::string name, int kind) {
  return {name, StatusOk, [=](Env& e) {
            const ImageSize s{66, 20}, d{44, 27};
            int bufSize = 0;
            // This form keeps no record: source rectangle, destination size and interpolation go
            // to the query and again to the call, and have to agree.
            EXPECT_EQ(ovkiResizeYCbCr422GetBufSize({0, 0, s.width, s.height}, d, kind, &bufSize), StatusOk);
            const std::uint8_t* src = e.image<std::uint8_t>(s.width, s.height, 2);
            const int ss = e.step();
            std::uint8_t* dst = e.image<std::uint8_t>(d.width, d.height, 2, true);
            const int ds = e.step();
            std::uint8_t* buf = e.scratch(bufSize);
            return ovkiResizeYCbCr422_8u_C2R(src, s, ss, {0, 0, s.width, s.height}, dst, ds, d, kind, buf);
          }};
}

// Affine (rotated, or scaled only: the separable path) and perspective
// warps; the record at the caller's pointer as given.
constexpr double kRotated[2][3] = {{0.93, 0.21, 3.5}, {-0.17, 1.08, -2.25}};
// With zero off-diagonal terms x and y are independent. Source column 42 lands at 1.3 * 42 + 2.5 =
// 57.1 and column 43 at 58.4, past the last destination column 58, so the right part is cropped.
// Source row 20 lands at 17.25, which leaves the lowest destination rows outside the image, on the
// constant border.
constexpr double kScaled[2][3] = {{1.3, 0, 2.5}, {0, 0.8, 1.25}};
// The third row gives the divisor. Over the source it runs from 0.98 at (0, 20) to 1.132 at (66,
// 0), so it keeps its sign and never reaches zero.
constexpr double kPerspective[3][3] = {{0.95, 0.1, 2}, {-0.08, 1.05, 1}, {0.002, -0.001, 1}};
// matrix picks the mapping: 0 is kRotated, 1 kScaled, 2 kPerspective. interp must match the
// function passed as f, because the record is built from interp while f does the processing.
template <class T, class F>
Entry warp(std::string name, F f, int ch, int interp, int matrix) {
  return {name, StatusBadStep, [=](Env& e) {
            const ImageSize d{59, 25};
            const double bv[4] = {7, 100, 3, 12};
            const int border = BorderConstant;
            int specSize = 0, initSize = 0, bufSize = 0;
            const ImageRect srcRoi{0, 0, W, H};
            WarpSpec* spec;
            StatusCode s;
            // Perspective queries and Inits also take the source rectangle, which the affine ones
            // do not; the record type and the processing call are shared.
            if (matrix == 2) {
              EXPECT_EQ(ovkiWarpPerspectiveGetSize(kRoi, srcRoi, d, typeOf<T>(), kPerspective, interp, WarpForward,
                                                   border, &specSize, &initSize),
                        StatusOk);
              spec = reinterpret_cast<WarpSpec*>(e.scratch(specSize));
              // Anything but nearest and linear counts as cubic, the one Init that takes two extra
              // coefficients and an init buffer.
              s = interp == InterpNearest ? ovkiWarpPerspectiveNearestInit(kRoi, srcRoi, d, typeOf<T>(), kPerspective,
                                                                           WarpForward, ch, border, bv, 0, spec)
                  : interp == InterpLinear
                      ? ovkiWarpPerspectiveLinearInit(kRoi, srcRoi, d, typeOf<T>(), kPerspective, WarpForward, ch,
                                                      border, bv, 0, spec)
                      : ovkiWarpPerspectiveCubicInit(kRoi, srcRoi, d, typeOf<T>(), kPerspective, WarpForward, ch, 0,
                                                     0.5, border, bv, 0, spec, e.scratch(initSize));
            } else {
              // A reference keeps the 2 x 3 array type that the affine functions expect.
              const auto& m = matrix == 0 ? kRotated : kScaled;
              EXPECT_EQ(ovkiWarpAffineGetSize(kRoi, d, typeOf<T>(), m, interp, WarpForward, border, &specSize, &initSize),
                        StatusOk);
              spec = reinterpret_cast<WarpSpec*>(e.scratch(specSize));
              s = interp == InterpNearest
                      ? ovkiWarpAffineNearestInit(kRoi, d, typeOf<T>(), m, WarpForward, ch, border, bv, 0, spec)
                  : interp == InterpLinear
                      ? ovkiWarpAffineLinearInit(kRoi, d, typeOf<T>(), m, WarpForward, ch, border, bv, 0, spec)
                      : ovkiWarpAffineCubicInit(kRoi, d, typeOf<T>(), m, WarpForward, ch, 0, 0.5, border, bv, 0, spec,
                                                e.scratch(initSize));
            }
            EXPECT_EQ(s, StatusOk);
            // Asks the finished record, so it has to follow the Init calls.
            EXPECT_EQ(ovkiWarpGetBufferSize(spec, d, &bufSize), StatusOk);
            const T* src = e.image<T>(W, H, ch);
            const int ss = e.step();
            T* dst = e.image<T>(d.width, d.height, ch, true);
            // step() still refers to the destination whichever argument is evaluated first, as
            // scratch does not add to the image blocks.
            return f(src, ss, dst, e.step(), ImagePoint{0, 0}, d, spec, e.scratch(bufSize));
          }};
}

// Volumes: planes of H rows stacked in one block, the plane step H row steps.
constexpr VolumeSize kVol{23, 11, 5};
// Makes a volume as a single block of height * depth rows and returns both steps. Since the planes
// follow each other without extra space, restWritten guards the gaps in every plane.
template <class T>
T* volume(Env& e, VolumeSize v, bool out, int& rowStep, int& planeStep) {
  // kVol needs 11 * 5 = 55 rows. The block counts as one, so it takes one seed and one slot in the
  // comparison.
  T* p = e.image<T>(v.width, std::int64_t{v.height} * v.depth, 1, out);
  rowStep = e.step();
  // Derived from the row step, so a pad of 1 makes a plane step that is usually no element
  // multiple either: 16-bit rows of 46 bytes give a row step of 47 and a plane step of 517.
  planeStep = rowStep * v.height;
  return p;
}

template <class T, class F>
Entry volumeResize(std::string name, F f, int interp) {
  return {name, StatusOk, [=](Env& e) {
            const VolumeRegion sv{0, 0, 0, kVol.width, kVol.height, kVol.depth};
            // 23 x 11 x 5 goes to 31 x 9 x 7: width and depth grow while the height shrinks.
            const VolumeSize dv{31, 9, 7};
            const VolumeRegion dvoi{0, 0, 0, dv.width, dv.height, dv.depth};
            int n = 0;
            EXPECT_EQ(ovkrResizeGetBufSize(sv, dvoi, 1, interp, &n), StatusOk);
            int srs, sps, drs, dps;
            const T* src = volume<T>(e, kVol, false, srs, sps);
            T* dst = volume<T>(e, dv, true, drs, dps);
            // The factors are destination over source per axis and must follow kVol and dv when
            // either changes. This family takes the row step before the plane step.
            return f(src, kVol, srs, sps, sv, dst, drs, dps, dvoi, 31.0 / 23, 9.0 / 11, 7.0 / 5, 0.25, -0.5, 0.0, interp,
                     e.scratch(n));
          },
          true};
}

// This family expects the plane step before the row step, the reverse of the resize call. Both are
// plain int, so a swap would compile.
template <class T, class F>
Entry volumeBorder(std::string name, F f) {
  return {name, StatusOk, [=](Env& e) {
            const VolumeSize dv{kVol.width + 5, kVol.height + 3, kVol.depth + 2};
            int srs, sps, drs, dps;
            const T* src = volume<T>(e, kVol, false, srs, sps);
            T* dst = volume<T>(e, dv, true, drs, dps);
            // Twelve parameters mean that a border value is taken; the replicating form ends after
            // the three offsets.
            if constexpr (Arity<F>::value == 12) {
              return f(src, sps, srs, kVol, dst, dps, drs, dv, 1, 3, 1, borderValues<T>());
            } else {
              return f(src, sps, srs, kVol, dst, dps, drs, dv, 1, 3, 1);
            }
          }};
}

// Integer-kernel volume filter (3x3x3, the kernel path at width 23): the
// source holds the window's two extra voxels per axis, the anchor (2, 2, 2)
// keeps every read inside it. Row steps are taken as whole elements.
template <class F>
Entry volumeIntFilter(std::string name, F f) {
  return {name, StatusOk, [=](Env& e) {
            // 25 x 13 x 7 voxels for a 23 x 11 x 5 result: a window of 3 needs two more along each
            // axis.
            const VolumeSize sv{kVol.width + 2, kVol.height + 2, kVol.depth + 2};
            int n = 0;
            EXPECT_EQ(ovkrFilterGetBufSize(kVol, {3, 3, 3}, 1, &n), StatusOk);
            std::vector<std::int32_t> taps(27);
            // The taps cycle through -2 to 2. Five full cycles cancel, and taps 25 and 26 leave a
            // sum of -3. The absolute values add up to 33, so a sum of 16-bit voxels stays within
            // 33 * 32768 = 1081344 and fits 32 bits.
            for (int i = 0; i < 27; ++i) taps[i] = i % 5 - 2;
            int srs, sps, drs, dps;
            const std::int16_t* src = volume<std::int16_t>(e, sv, false, srs, sps);
            std::int16_t* dst = volume<std::int16_t>(e, kVol, true, drs, dps);
            // Row step first here, unlike in the record-based volume filters.
            return f(src, srs, sps, dst, drs, dps, kVol, taps.data(), VolumeSize{3, 3, 3}, VolumePoint{2, 2, 2}, 6,
                     e.scratch(n));
          },
          true};
}

// Volume filter (median: median == true) with its record at the layout.
template <class T, class F>
Entry volumeFilter(std::string name, F f, bool median) {
  return {name, StatusOk, [=](Env& e) {
            const VolumeSize k{3, 3, 3};
            int specSize = 0, bufSize = 0;
            std::uint8_t* spec;
            // Median and linear filters differ in how the record is sized and filled. Both are
            // handled as plain bytes and share the call below, so median must agree with the f
            // that was passed.
            if (median) {
              EXPECT_EQ(ovkrFilterMedianGetSize(k, kVol, typeOf<T>(), 1, &specSize, &bufSize), StatusOk);
              spec = e.scratch(specSize);
              EXPECT_EQ(ovkrFilterMedianInit(k, typeOf<T>(), 1, spec), StatusOk);
            } else {
              EXPECT_EQ(ovkrFilterBorderGetSize(k, kVol, typeOf<T>(), Type32f, 1, &specSize, &bufSize), StatusOk);
              spec = e.scratch(specSize);
              const auto taps = ovktest::uniform<float>(27, -1.f, 1.f, 9);
              EXPECT_EQ(ovkrFilterBorderInit_32f(taps.data(), k, typeOf<T>(), 1, spec), StatusOk);
            }
            int srs, sps, drs, dps;
            const T* src = volume<T>(e, kVol, false, srs, sps);
            T* dst = volume<T>(e, kVol, true, drs, dps);
            // Plane step before row step, for the source as well as the destination. The border
            // value array is passed even though the border is replicated.
            return f(src, sps, srs, dst, dps, drs, kVol, BorderReplicate, borderValues<T>(), spec, e.scratch(bufSize));
          }};
}

// Volume affine warp (a rotation with a small tilt, the destination region
// inside a larger volume) and volume remap (maps of positions around the
// source, their own steps); V forms, and PV forms over the same blocks.
template <class T>
const T* const* planesOf(Env& e, const T* base, int planeStep, int depth) {
  // The array sits at the layout's odd offset too: filled bytewise.
  std::uint8_t* p = e.scratch(static_cast<int>(sizeof(T*)) * depth);
  // One pointer per plane. For 8-bit rows at pad 1 the row step of kVol is 24 and the plane step
  // 264, so plane 2 starts 528 bytes after base.
  for (int z = 0; z < depth; ++z) {
    // Plane steps are bytes, so the sum is done on a byte pointer; typed arithmetic would scale it
    // by the element size.
    const T* at = reinterpret_cast<const T*>(reinterpret_cast<const std::uint8_t*>(base) + std::int64_t{z} * planeStep);
    // The slot may be misaligned for a pointer, so the pointer's own bytes are copied in.
    std::memcpy(p + z * sizeof(T*), &at, sizeof at);
  }
  return reinterpret_cast<const T* const*>(p);
}

// Builds both forms: twelve parameters take a base pointer with a plane step, the shorter ones
// take an array of plane pointers over the same block. The comparison is therefore the same for
// the two.
template <class T, class F>
Entry volumeWarp(std::string name, F f, int interp) {
  return {name, StatusOk, [=](Env& e) {
            const VolumeRegion sv{0, 0, 0, kVol.width, kVol.height, kVol.depth};
            const VolumeSize dv{19, 9, 4};
            // The region leaves row 0 and columns 0 and 18 of each 19 x 9 plane outside. These
            // voxels belong to the block's rows, so they are compared with the reference as well.
            const VolumeRegion dvoi{1, 1, 0, 17, 8, 4};
            const double c[3][4] = {{0.9, -0.3, 0.1, 1.5}, {0.3, 0.9, 0, -0.5}, {0.05, 0, 1, 0.25}};
            int srs, sps, drs, dps;
            const T* src = volume<T>(e, kVol, false, srs, sps);
            T* dst = volume<T>(e, dv, true, drs, dps);
            if constexpr (Arity<F>::value == 12) {
              return f(src, kVol, srs, sps, sv, dst, drs, dps, dvoi, c, interp, nullptr);
            } else {
              // planesOf returns pointers to const, while the destination must be writable.
              // Removing const is valid because the memory behind it is the block's own non-const
              // vector.
              T* const* dp = const_cast<T* const*>(planesOf<T>(e, dst, dps, dv.depth));
              return f(planesOf<T>(e, src, sps, kVol.depth), kVol, srs, sv, dp, drs, dvoi, c, interp, nullptr);
            }
          },
          true};
}

template <class T, class F>
Entry volumeRemap(std::string name, F f, int interp) {
  return {name, StatusOk, [=](Env& e) {
            // The source region starts at column 1, so a position can lie inside the volume and
            // still outside the region.
            const VolumeRegion sv{1, 0, 0, kVol.width - 1, kVol.height, kVol.depth};
            const VolumeSize dv{19, 9, 4};
            const int ext[3] = {kVol.width, kVol.height, kVol.depth};
            const float* m[3];
            int mrs = 0;
            for (int a = 0; a < 3; ++a) {
              // Positions spread from -1 to half a voxel past the extent, for x from -1 to 23.5,
              // so some fall outside on both ends. Each axis has its own seed, fixed across runs.
              auto px = ovktest::uniform<float>(static_cast<std::size_t>(dv.width) * dv.height * dv.depth, -1.0f,
                                                ext[a] + 0.5f, 50 + a);
              m[a] = e.image<float>(dv.width, std::int64_t{dv.height} * dv.depth, px);
              // Overwritten on each pass with the same value, as the three maps have equal size
              // and type; one step serves all.
              mrs = e.step();
            }
            int srs, sps, drs, dps;
            const T* src = volume<T>(e, kVol, false, srs, sps);
            T* dst = volume<T>(e, dv, true, drs, dps);
            // Float maps make the widest element 4 bytes even for 8-bit volumes. Under pads 1 and
            // 2 these entries are then checked for status alone, and the voxels are compared at
            // pad 0.
            if constexpr (Arity<F>::value == 15) {
              return f(src, kVol, srs, sps, sv, m[0], m[1], m[2], mrs, mrs * dv.height, dst, drs, dps, dv, interp);
            } else {
              T* const* dp = const_cast<T* const*>(planesOf<T>(e, dst, dps, dv.depth));
              // The literal 4 is the depth of dv, needed for the number of plane pointers per map.
              // Change the two together.
              return f(planesOf<T>(e, src, sps, kVol.depth), kVol, srs, sv, planesOf(e, m[0], mrs * dv.height, 4),
                       planesOf(e, m[1], mrs * dv.height, 4), planesOf(e, m[2], mrs * dv.height, 4), mrs, dp, drs, dv,
                       interp);
            }
          },
          true};
}

// Element-wise families: f(src, srcStep, dst, dstStep, roi[, value(s)]).
template <class S, class D = S, class F>
Entry pointwise(std::string name, F f, int ch) {
  return {name, StatusOk, [=](Env& e) {
            const S* src = e.image<S>(W, H, ch);
            const int ss = e.step();
            D* dst = e.image<D>(W, H, ch, true);
            // A sixth parameter is a value or an array of values, as with the thresholds;
            // conversions stop at the region.
            if constexpr (Arity<F>::value == 6) {
              return f(src, ss, dst, e.step(), kRoi, borderArg<5, F>(borderValues<S>()));
            } else {
              return f(src, ss, dst, e.step(), kRoi);
            }
          }};
}

// f(src1, step1, src2, step2, dst, dstStep, roi).
template <class T, class F>
Entry binary(std::string name, F f, int ch) {
  return {name, StatusOk, [=](Env& e) {
            const T* a = e.image<T>(W, H, ch);
            const int as = e.step();
            // The second operand is a new block with the next seed, so it differs from the first
            // and a swapped operand would change the result of a division.
            const T* b = e.image<T>(W, H, ch);
            const int bs = e.step();
            T* dst = e.image<T>(W, H, ch, true);
            return f(a, as, b, bs, dst, e.step(), kRoi);
          }};
}

// Alpha compositing: f(a, aStep, b, bStep, dst, dstStep, roi, op), or with
// constant opacities f(a, aStep, alpha1, b, bStep, alpha2, dst, dstStep, roi,
// op).
template <class T, class F>
Entry composite(std::string name, F f, int ch, AlphaOp op) {
  return {name, StatusOk, [=](Env& e) {
            const T* a = e.image<T>(W, H, ch);
            const int as = e.step();
            const T* b = e.image<T>(W, H, ch);
            const int bs = e.step();
            T* dst = e.image<T>(W, H, ch, true);
            // The destination is a third block, so this covers the form that is not in place. The
            // operands are random over the type's range, alpha included.
            return f(a, as, b, bs, dst, e.step(), kRoi, op);
          }};
}
// The variant for constant opacities. Each alpha follows the step of its own source, ahead of the
// next pointer, so the parameter order differs from composite.
template <class T, class F>
Entry compositeC(std::string name, F f, int ch, T a1, T a2, AlphaOp op) {
  return {name, StatusOk, [=](Env& e) {
            const T* a = e.image<T>(W, H, ch);
            const int as = e.step();
            const T* b = e.image<T>(W, H, ch);
            const int bs = e.step();
            T* dst = e.image<T>(W, H, ch, true);
            return f(a, as, a1, b, bs, a2, dst, e.step(), kRoi, op);
          }};
}

// Reductions: f(src, srcStep, roi, results[, second results | hint]).
template <class T, class R, class F>
Entry reduce(std::string name, F f, int ch, bool oddOut = false) {
  return {name, StatusOk, [=](Env& e) {
            const T* src = e.image<T>(W, H, ch);
            const int ss = e.step();
            // Four slots whatever the channel count. A one-channel sum fills the first and the
            // others stay zero in both runs. The source step was saved above because this block
            // now is the newest.
            R* out = e.results<R>(4, oddOut);
            // This test must come before the next one: for a four-parameter function ArgOf<4>
            // would be out of range, and the branch not taken is never instantiated.
            if constexpr (Arity<F>::value == 4) {
              return f(src, ss, kRoi, out);
            } else if constexpr (std::is_pointer_v<typename ArgOf<4, F>::type>) {
              // A pointer in fifth place means a second result, as with minimum and maximum;
              // otherwise it is the calculation hint.
              return f(src, ss, kRoi, out, e.results<R>(4, oddOut));
            } else {
              return f(src, ss, kRoi, out, HintNone);
            }
          }};
}

// Norms of a difference or relative to a reference: f(a, aStep, b, bStep,
// roi, results[, hint]), the results at odd addresses.
template <class T, class F>
Entry normPair(std::string name, F f, int ch) {
  return {name, StatusOk, [=](Env& e) {
            const T* a = e.image<T>(W, H, ch);
            const int as = e.step();
            const T* b = e.image<T>(W, H, ch);
            const int bs = e.step();
            // The results always sit at the layout's offset here, without a switch as in reduce.
            // Four slots again cover each channel count.
            double* out = e.results<double>(4, true);
            if constexpr (Arity<F>::value == 7) {
              return f(a, as, b, bs, kRoi, out, HintNone);
            } else {
              return f(a, as, b, bs, kRoi, out);
            }
          }};
}

// Border copies: the image lands at (top 2, left 3) of one 5 x 4 larger.
template <class T, class F>
Entry borderCopy(std::string name, F f, int ch) {
  return {name, StatusOk, [=](Env& e) {
            const T* src = e.image<T>(W, H, ch);
            const int ss = e.step();
            // Three columns on the left and two on the right, two rows above and two below, give
            // 72 x 25 for the 67 x 21 source.
            T* dst = e.image<T>(W + 5, H + 4, ch, true);
            const int ds = e.step();
            if constexpr (Arity<F>::value == 9) {
              // C1 forms take the value; the others read an array at the
              // layout's offset.
              return f(src, ss, kRoi, dst, ds, ImageSize{W + 5, H + 4}, 2, 3, oddValues<8, F>(e));
            } else {
              // Mirror and replicate forms stop after the two offsets, top first and then left.
              return f(src, ss, kRoi, dst, ds, ImageSize{W + 5, H + 4}, 2, 3);
            }
          }};
}

// A family that takes steps as the element step below them.
Entry truncating(Entry e) {
  // Works on its own copy, so it can wrap the result of any builder inside an initializer list.
  e.truncates = true;
  return e;
}

// The FFT template matching keeps its transform planes in the work buffer;
// the 1-D real FFT kernels store floats through typed pointers, so these
// rows pass an aligned buffer (the images stay at odd addresses).
inline std::uint8_t* alignedBuffer(int n) {
  // Static, so the memory outlives this call; a later call may move or clear it, so the pointer is
  // good for one library call only. The 64-bit elements guarantee the alignment a byte vector
  // would not promise.
  static std::vector<std::uint64_t> mem;
  // One word more than n / 8 covers the remainder: 17 bytes need 3 words, or 24 bytes. The buffer
  // is cleared each time, so nothing carries over from the run before.
  mem.assign(static_cast<std::size_t>(n) / 8 + 1, 0);
  return reinterpret_cast<std::uint8_t*>(mem.data());
}

// Expands to two arguments, the name as text and the function itself, so the reported name cannot
// drift from the function called.
#define OVK_NAME(fn) #fn, fn

// Histograms: the record and work buffer at the layout's offset, the counts
// written at odd addresses; uniform or listed levels.
template <class T, class F>
Entry histogram(std::string name, F f, int ch, bool uniform) {
  return {name, StatusOk, [=](Env& e) {
            // Counts of levels, one more than the number of bins: 17 levels make 16 counters. They
            // differ by channel, so mixing up channels would disturb the result.
            const int n[4] = {17, 9, 33, 5};
            int specSize = 0, bufSize = 0;
            EXPECT_EQ(ovkiHistogramGetBufferSize(typeOf<T>(), kRoi, n, ch, uniform, &specSize, &bufSize), StatusOk);
            auto* spec = reinterpret_cast<HistogramSpec*>(e.scratch(specSize));
            constexpr DataTypeCode t = typeOf<T>();
            // The limits leave out part of the value range: 8-bit levels start at 3 while pixels
            // start at 0, and float levels end at 250 while pixels reach 300. Some pixels
            // therefore belong to no bin.
            const float l = t == Type8u ? 3.f : t == Type16u ? 100.f : t == Type16s ? -30000.f : -250.f;
            const float h = t == Type8u ? 250.f : t == Type16u ? 60000.f : t == Type16s ? 30000.f : 250.f;
            // Channels differ in their limits too: for 8u channel 1 ends at 125 and channel 2
            // starts at 1.5.
            const float lo[4] = {l, l, l / 2, l}, hi[4] = {h, h / 2, h, h};
            if (uniform) {
              EXPECT_EQ(ovkiHistogramUniformInit(typeOf<T>(), lo, hi, n, ch, spec), StatusOk);
            } else {
              std::vector<std::vector<float>> lev(4);
              const float* pl[4];
              for (int c = 0; c < 4; ++c) {
                // Quadratic spacing, so the bins differ in width and no uniform shortcut applies.
                // For 8u with 5 levels from 3 to 250 this gives 3, 18.4375, 64.75, 141.9375 and
                // 250.
                for (int k = 0; k < n[c]; ++k) lev[c].push_back(lo[c] + (hi[c] - lo[c]) * k * k / ((n[c] - 1.f) * (n[c] - 1)));
                // Taken after the channel's last push_back, as growing the vector would invalidate
                // the pointer.
                pl[c] = lev[c].data();
              }
              EXPECT_EQ(ovkiHistogramInit(typeOf<T>(), pl, n, ch, spec), StatusOk);
            }
            const T* src = e.image<T>(W, H, ch);
            const int ss = e.step();
            std::int32_t* hist[4];
            // One guarded block per channel, exactly n[c] - 1 counters long, so counting into one
            // bin too many is caught. Entries of hist beyond ch stay unset and must not be read.
            for (int c = 0; c < ch; ++c) hist[c] = e.results<std::int32_t>(n[c] - 1, true);
            std::uint8_t* buf = e.scratch(bufSize);
            // One-channel forms take the counter array itself, the others an array of pointers,
            // recognized by the type of parameter 3.
            if constexpr (std::is_same_v<typename ArgOf<3, F>::type, std::int32_t*>) {
              return f(src, ss, kRoi, hist[0], spec, buf);
            } else {
              return f(src, ss, kRoi, hist, spec, buf);
            }
          }};
}

// HOG descriptors of three windows, the configuration, locations, record,
// buffer and descriptors at the layout's offset, with a constant border.
template <class T, class F>
Entry hog(std::string name, F f, int ch) {
  return {name, StatusStepNotElementMultiple, [=](Env& e) {
            const HOGConfig c{0, 4, 8, 4, 9, 2.f, 0.2f, ImageSize{16, 12}};
            // The structure is built aligned in c and copied bytewise, so the library reads its
            // configuration from a misaligned address. cfg must not be dereferenced here.
            auto* cfg = reinterpret_cast<HOGConfig*>(e.scratch(sizeof c));
            std::memcpy(cfg, &c, sizeof c);
            int specSize = 0, descSize = 0, bufSize = 0;
            // The calls form a chain: configuration to record size, Init, then descriptor and
            // buffer sizes, both read from the finished record.
            EXPECT_EQ(ovkiHOGGetSize(cfg, &specSize), StatusOk);
            auto* spec = reinterpret_cast<HOGSpec*>(e.scratch(specSize));
            EXPECT_EQ(ovkiHOGInit(cfg, spec), StatusOk);
            EXPECT_EQ(ovkiHOGGetDescriptorSize(spec, &descSize), StatusOk);
            EXPECT_EQ(ovkiHOGGetBufferSize(spec, kRoi, &bufSize), StatusOk);
            const ImagePoint loc[3] = {{0, 0}, {8, 4}, {48, 8}};
            auto* pl = reinterpret_cast<ImagePoint*>(e.scratch(sizeof loc));
            std::memcpy(pl, loc, sizeof loc);
            const T* src = e.image<T>(W, H, ch);
            const int ss = e.step();
            // descSize is in bytes for one window, so three windows need 3 * descSize / 4 floats.
            // Exact sizing lets the guard bytes catch a descriptor that runs over.
            float* dst = e.results<float>(3 * descSize / 4, true);
            return f(src, ss, kRoi, pl, 3, dst, spec, BorderConstant, oddValues<8, F>(e), e.scratch(bufSize));
          }};
}

// 2-D FFT and DFT: records, init and work buffers at the layout's offset
// (the Inits round the records up), images at the layout. Left out: the
// one-channel real forms and the complex DFT, which hand the caller's rows
// to 1-D kernels that load them as typed floats.
enum class Tr { FftR, FftC, DftR, DftC };
// T is float for real and packed data and Complex32f for complex data. kind has to agree with the
// function passed, since it selects the size query and Init.
template <class T, class F>
Entry transform2d(std::string name, F f, int ch, Tr kind) {
  return {name, StatusOk, [=](Env& e) {
            const bool fft = kind == Tr::FftR || kind == Tr::FftC, real = kind == Tr::FftR || kind == Tr::DftR;
            // The FFT size must be the powers of two behind the orders below: order 4 gives width
            // 16 and order 3 height 8. The DFT takes any size, here 13 x 6.
            const ImageSize d = fft ? ImageSize{16, 8} : ImageSize{13, 6};
            int specSize = 0, initSize = 0, bufSize = 0;
            // Exactly one of the four queries runs. Its flag and hint are repeated in the matching
            // Init and must stay equal there.
            StatusCode s = fft ? (real ? ovkiFFTGetSize_R_32f(4, 3, FftDivInvByN, HintNone, &specSize, &initSize, &bufSize)
                                       : ovkiFFTGetSize_C_32fc(4, 3, FftDivInvByN, HintNone, &specSize, &initSize, &bufSize))
                               : (real ? ovkiDFTGetSize_R_32f(d, FftDivInvByN, HintNone, &specSize, &initSize, &bufSize)
                                       : ovkiDFTGetSize_C_32fc(d, FftDivInvByN, HintNone, &specSize, &initSize, &bufSize));
            EXPECT_EQ(s, StatusOk);
            std::uint8_t* spec = e.scratch(specSize);
            std::uint8_t* init = e.scratch(initSize);
            s = fft ? (real ? ovkiFFTInit_R_32f(4, 3, FftDivInvByN, HintNone, spec, init)
                            : ovkiFFTInit_C_32fc(4, 3, FftDivInvByN, HintNone, spec, init))
                    : (real ? ovkiDFTInit_R_32f(d, FftDivInvByN, HintNone, spec, init)
                            : ovkiDFTInit_C_32fc(d, FftDivInvByN, HintNone, spec, init));
            EXPECT_EQ(s, StatusOk);
            // Complex rows are made as float rows of twice the width. The element size noted by
            // Env is then 4, the size of one part, not the 8 bytes of a pair.
            const int w = real ? d.width : 2 * d.width;
            const float* src = e.image<float>(w, d.height, ch);
            const int ss = e.step();
            float* dst = e.image<float>(w, d.height, ch, true);
            std::uint8_t* buf = e.scratch(bufSize);
            using S = typename ArgOf<4, F>::type;
            // The record was handled as bytes until now; its real type is taken from parameter 4,
            // as it differs between the FFT and DFT families.
            return f(reinterpret_cast<const T*>(src), ss, reinterpret_cast<T*>(dst), e.step(),
                     reinterpret_cast<S>(spec), buf);
          }};
}

// Packed-spectrum magnitude or phase with its one-row work buffer.
template <class F>
Entry packRows(std::string name, F f, int ch) {
  return {name, StatusOk, [=](Env& e) {
            const float* src = e.image<float>(W, H, ch);
            const int ss = e.step();
            float* dst = e.image<float>(W, H, ch, true);
            const int ds = e.step();
            int n = 0;
            // This one query sizes the buffer for both the magnitude and the phase entries.
            EXPECT_EQ(ovkiMagnitudePackGetBufferSize_32f(ch, kRoi, &n), StatusOk);
            return f(src, ss, dst, ds, kRoi, e.scratch(n));
          }};
}
// Full complex spectrum to and from the packed layout.
Entry packConvert(std::string name, bool expand, int ch) {
  return {name, StatusOk, [=](Env& e) {
            // Expansion takes one channel and ignores ch. Both directions use the same region of
            // 67 x 21 and differ in which side has the double-width rows.
            if (expand) {
              const float* src = e.image<float>(W, H, 1);
              const int ss = e.step();
              auto* dst = reinterpret_cast<Complex32f*>(e.image<float>(2 * W, H, 1, true));
              // Here the region comes before the source step; in the reverse conversion below it
              // comes after.
              return ovkiPackToCplxExtend_32f32fc_C1R(src, kRoi, ss, dst, e.step());
            }
            const auto* src = reinterpret_cast<const Complex32f*>(e.image<float>(2 * W, H, ch));
            const int ss = e.step();
            float* dst = e.image<float>(W, H, ch, true);
            // The two functions share a signature, so the conditional picks a pointer and one
            // argument list serves both.
            return (ch == 1 ? ovkiCplxExtendToPack_32fc32f_C1R : ovkiCplxExtendToPack_32fc32f_C3R)(src, ss, kRoi, dst,
                                                                                                   e.step());
          }};
}
// Forward and inverse wavelet with two-tap filters (no border read), the
// record and the work buffer at the layout's offset.
Entry wavelet(std::string name, bool inverse, int ch) {
  return {name, StatusOk, [=](Env& e) {
            static const float lo[2] = {0.5f, 0.25f}, hi[2] = {0.5f, -0.75f};
            // The same anchor is used for the low and the high filter, and it is given both to the
            // size query and to Init.
            const int a = inverse ? 0 : 1;
            int specSize = 0, bufSize = 0;
            EXPECT_EQ((inverse ? ovkiWTInvGetSize_32f : ovkiWTFwdGetSize_32f)(ch, 2, a, 2, a, &specSize, &bufSize), StatusOk);
            std::uint8_t* spec = e.scratch(specSize);
            std::uint8_t* buf = e.scratch(bufSize);
            if (inverse) {
              auto* sp = reinterpret_cast<WaveletInvSpec*>(spec);
              EXPECT_EQ((ch == 1 ? ovkiWTInvInit_32f_C1R : ovkiWTInvInit_32f_C3R)(sp, lo, 2, a, hi, 2, a), StatusOk);
              const float* sb[4];
              int st[4];
              // The comma keeps both assignments in the loop body, so each step is read while its
              // band is still the newest image.
              for (int b = 0; b < 4; ++b) sb[b] = e.image<float>(W, H, ch), st[b] = e.step();
              float* dst = e.image<float>(2 * W, 2 * H, ch, true);
              return (ch == 1 ? ovkiWTInv_32f_C1R : ovkiWTInv_32f_C3R)(sb[0], st[0], sb[1], st[1], sb[2], st[2], sb[3], st[3],
                                                                       kRoi, dst, e.step(), sp, buf);
            }
            auto* sp = reinterpret_cast<WaveletFwdSpec*>(spec);
            EXPECT_EQ((ch == 1 ? ovkiWTFwdInit_32f_C1R : ovkiWTFwdInit_32f_C3R)(sp, lo, 2, a, hi, 2, a), StatusOk);
            // One level of the transform halves both directions: a 134 x 42 source makes four
            // bands of 67 x 21, and the region given to the call is that of a band.
            const float* src = e.image<float>(2 * W, 2 * H, ch);
            const int ss = e.step();
            float* d[4];
            int st[4];
            for (int b = 0; b < 4; ++b) d[b] = e.image<float>(W, H, ch, true), st[b] = e.step();
            return (ch == 1 ? ovkiWTFwd_32f_C1R : ovkiWTFwd_32f_C3R)(src, ss, d[0], st[0], d[1], st[1], d[2], st[2], d[3],
                                                                     st[3], kRoi, sp, buf);
          }};
}
// Deconvolutions with their states at the layout's offset; steps that are
// not float multiples are refused.
Entry deconv(std::string name, bool lr, int ch) {
  return {name, StatusStepNotElementMultiple, [=](Env& e) {
            // Three copies of one 3 x 3 kernel, one per channel, each with taps that sum to 1, so
            // flat areas keep their level.
            static const float k3[27] = {0.05f, 0.1f, 0.05f, 0.1f, 0.4f, 0.1f, 0.05f, 0.1f, 0.05f,
                                         0.05f, 0.1f, 0.05f, 0.1f, 0.4f, 0.1f, 0.05f, 0.1f, 0.05f,
                                         0.05f, 0.1f, 0.05f, 0.1f, 0.4f, 0.1f, 0.05f, 0.1f, 0.05f};
            int n = 0;
            const float* src = e.image<float>(W, H, ch);
            const int ss = e.step();
            float* dst = e.image<float>(W, H, ch, true);
            const int ds = e.step();
            if (lr) {
              // The state is set up for a region two pixels larger each way than the one
              // processed. Size query and Init must be given the same maximum.
              const ImageSize maxRoi{W + 2, H + 2};
              EXPECT_EQ(ovkiDeconvLRGetSize_32f(ch, 3, maxRoi, &n), StatusOk);
              auto* st = reinterpret_cast<DeconvLrState*>(e.scratch(n));
              EXPECT_EQ((ch == 1 ? ovkiDeconvLRInit_32f_C1R : ovkiDeconvLRInit_32f_C3R)(st, k3, 3, maxRoi, 1e-3f), StatusOk);
              return (ch == 1 ? ovkiDeconvLR_32f_C1R : ovkiDeconvLR_32f_C3R)(src, ss, dst, ds, kRoi, 2, st);
            }
            EXPECT_EQ(ovkiDeconvFFTGetSize_32f(ch, 3, 7, &n), StatusOk);
            auto* st = reinterpret_cast<DeconvFftState*>(e.scratch(n));
            EXPECT_EQ((ch == 1 ? ovkiDeconvFFTInit_32f_C1R : ovkiDeconvFFTInit_32f_C3R)(st, k3, 3, 7, 1e-3f), StatusOk);
            return (ch == 1 ? ovkiDeconvFFT_32f_C1R : ovkiDeconvFFT_32f_C3R)(src, ss, dst, ds, kRoi, st);
          }};
}

// 2-D DCT of a 12 x 5 region (or 8 x 8: the block kernel).
template <class F>
Entry dct2d(std::string name, F f, int ch, bool fwd, ImageSize d) {
  return {name, StatusOk, [=](Env& e) {
            int specSize = 0, initSize = 0, bufSize = 0;
            // Direction selects the query and, below, the Init; f has to be of that direction too,
            // as nothing here ties the two together.
            EXPECT_EQ((fwd ? ovkiDCTFwdGetSize_32f : ovkiDCTInvGetSize_32f)(d, &specSize, &initSize, &bufSize), StatusOk);
            auto* spec = reinterpret_cast<Dct2DSpec*>(e.scratch(specSize));
            EXPECT_EQ((fwd ? ovkiDCTFwdInit_32f : ovkiDCTInvInit_32f)(spec, d, e.scratch(initSize)), StatusOk);
            const float* src = e.image<float>(d.width, d.height, ch);
            const int ss = e.step();
            float* dst = e.image<float>(d.width, d.height, ch, true);
            return f(src, ss, dst, e.step(), spec, e.scratch(bufSize));
          }};
}

// 2-D convolution of the image with a 5 x 3 kernel (full or valid shape).
template <class T, class F>
Entry conv(std::string name, F f, int ch, int alg) {
  return {name, StatusOk, [=](Env& e) {
            const ImageSize k{5, 3};
            // Masks out the shape bits, as alg also carries the method, direct or FFT. Any shape
            // other than full is treated as valid below.
            const bool full = (alg & 0xFF0000) == AlgShapeFull;
            // A 5 x 3 kernel adds 4 columns and 2 rows for the full shape, 71 x 23, and takes away
            // as many for the valid one, 63 x 19.
            const ImageSize d = full ? ImageSize{W + 4, H + 2} : ImageSize{W - 4, H - 2};
            int n = 0;
            EXPECT_EQ(ovkiConvGetBufferSize(kRoi, k, typeOf<T>(), ch, static_cast<AlgorithmWord>(alg), &n), StatusOk);
            const T* a = e.image<T>(W, H, ch);
            const int as = e.step();
            const T* b = e.image<T>(k.width, k.height, ch);
            const int bs = e.step();
            T* dst = e.image<T>(d.width, d.height, ch, true);
            const int ds = e.step();
            // Eleven parameters mark the integer forms, which take one more number ahead of the
            // algorithm word.
            if constexpr (Arity<F>::value == 11) {
              return f(a, as, kRoi, b, bs, k, dst, ds, 37, static_cast<AlgorithmWord>(alg), e.scratch(n));
            } else {
              return f(a, as, kRoi, b, bs, k, dst, ds, static_cast<AlgorithmWord>(alg), e.scratch(n));
            }
          }};
}

// The C1, C3 and C4 forms of one family and type.
#define OVK_C134(make, T, fn, ...)                                                                  \
  make<T>(#fn "_C1R", fn##_C1R, 1, __VA_ARGS__), make<T>(#fn "_C3R", fn##_C3R, 3, __VA_ARGS__), \
      make<T>(#fn "_C4R", fn##_C4R, 4, __VA_ARGS__)
// Makes nine entries: three types with three channel counts each. The type suffix is pasted on
// first, and the inner macro then adds the channel suffix and turns the whole into the name. At
// least one extra argument is needed, or a trailing comma remains.
#define OVK_TYPES(make, fn, ...)                                                                     \
  OVK_C134(make, std::uint16_t, fn##_16u, __VA_ARGS__), OVK_C134(make, std::int16_t, fn##_16s, __VA_ARGS__), \
      OVK_C134(make, float, fn##_32f, __VA_ARGS__)

// Fixes the mask at 5 x 3. The query passed in must have been built for that same mask, as nothing
// compares the two.
template <class T, class F>
Entry minMax(std::string name, F f, int ch, Query q) {
  return masked<T>(name, f, ch, ImageSize{5, 3}, q);
}
// Fixes the mask at 4 x 5, so the even width has no centre column. It needs a query for the same
// size.
template <class T, class F>
Entry box(std::string name, F f, int ch, Query q) {
  return masked<T>(name, f, ch, ImageSize{4, 5}, q);
}
// Writes float sums whatever the source type, so steps and offsets are tested with two element
// sizes in one call.
template <class S, class F>
Entry sumWindow(std::string name, F f, int ch, Query q) {
  return masked<S, float>(name, f, ch, ImageSize{4, 5}, q);
}
// For filters with a mask code in place of a size. The code given here and the one inside q have
// to match.
template <class T, class F>
Entry fixed(std::string name, F f, int ch, MaskSizeCode mask, Query q) {
  return masked<T>(name, f, ch, mask, q);
}

// Wiener filter: the source pointer inside its neighbourhood rectangle, the
// given noise levels and the work buffer at the layout's offset.
template <class T, class F>
Entry wiener(std::string name, F f, int ch) {
  return {name, StatusOk, [=](Env& e) {
            // A window of 4 x 3 with its anchor at (1, 2) needs 3 extra columns and 2 extra rows
            // of source.
            const ImageSize m{4, 3};
            const ImagePoint a{1, 2};
            const T* rect = e.image<T>(W + m.width - 1, H + m.height - 1, ch);
            const int ss = e.step();
            // The source pointer moves in by m - 1 - a on each axis: no rows and 2 columns, which
            // is 6 bytes for 8u with three channels. The third extra column stays on the right.
            // The row part is in bytes, since the step need not be an element multiple.
            const T* src = reinterpret_cast<const T*>(reinterpret_cast<const std::uint8_t*>(rect) +
                                                      (m.height - 1 - a.y) * ss + (m.width - 1 - a.x) * ch * sizeof(T));
            T* dst = e.image<T>(W, H, ch, true);
            const int ds = e.step();
            int n = 0;
            EXPECT_EQ(ovkiFilterWienerGetBufferSize(kRoi, m, ch, &n), StatusOk);
            const float levels[4] = {0.02f, 0.05f, 0.01f, 0.03f};
            // Four levels for up to four channels, copied bytewise as the address may be odd.
            auto* noise = reinterpret_cast<float*>(e.scratch(sizeof levels));
            std::memcpy(noise, levels, sizeof levels);
            return f(src, ss, dst, ds, kRoi, m, a, noise, e.scratch(n));
          }};
}

// Builds the first and largest list. Nothing of the library is called while the list is built: the
// queries made here are closures that run inside the callbacks.
std::vector<Entry> entries() {
  // These two sizes are repeated as literals in minMax, box and sumWindow; the buffers fit only
  // while they agree.
  const ImageSize m53{5, 3}, m45{4, 5};
  const Query minQ = maskQuery(ovkiFilterMinBorderGetBufferSize, m53);
  const Query maxQ = maskQuery(ovkiFilterMaxBorderGetBufferSize, m53);
  const Query boxQ = maskQuery(ovkiFilterBoxBorderGetBufferSize, m45);
  const Query sumQ = maskQuery(ovkiSumWindowGetBufferSize, m45);
  const Query lap3 = fixedQuery(ovkiFilterLaplaceBorderGetBufferSize, Mask3x3);
  const Query lap5 = fixedQuery(ovkiFilterLaplaceBorderGetBufferSize, Mask5x5);
  const Query sharp = fixedQuery(ovkiFilterSharpenBorderGetBufferSize, Mask3x3);
  const Query hip5 = fixedQuery(ovkiFilterHipassBorderGetBufferSize, Mask5x5);
  const Query sobV3 = fixedQuery(ovkiFilterSobelVertBorderGetBufferSize, Mask3x3);
  const Query sobH5 = fixedQuery(ovkiFilterSobelHorizBorderGetBufferSize, Mask5x5);
  const Query sobN5 = fixedQuery(ovkiFilterSobelNegVertBorderGetBufferSize, Mask5x5);
  const Query sobVS3 = fixedQuery(ovkiFilterSobelVertSecondBorderGetBufferSize, Mask3x3);
  const Query sobHS5 = fixedQuery(ovkiFilterSobelHorizSecondBorderGetBufferSize, Mask5x5);
  const Query schV = fixedQuery(ovkiFilterScharrVertMaskBorderGetBufferSize, Mask3x3);
  const Query schH = fixedQuery(ovkiFilterScharrHorizMaskBorderGetBufferSize, Mask3x3);
  const Query preV = fixedQuery(ovkiFilterPrewittVertBorderGetBufferSize, Mask3x3);
  const Query preH = fixedQuery(ovkiFilterPrewittHorizBorderGetBufferSize, Mask3x3);
  const Query medQ = [](DataTypeCode s, DataTypeCode, int ch) {
    int n = 0;
    EXPECT_EQ(ovkiFilterMedianBorderGetBufferSize(kRoi, ImageSize{5, 3}, s, ch, &n), StatusOk);
    return n;
  };
  using u16 = std::uint16_t;
  using s16 = std::int16_t;
  // The order matters, because the position becomes part of the test name. Among the medians the
  // C1R entries expect a refusal of broken steps, while the C3R and AC4R ones must give full
  // results for them.
  std::vector<Entry> v = {
      OVK_TYPES(general, ovkiFilterBorder, RoundNearestEven),
      general<float>("ovkiFilterBorder_32f_C1R 5x5", ovkiFilterBorder_32f_C1R, 1, RoundNearestEven, {5, 5}),
      OVK_C134(generalInt, std::uint8_t, ovkiFilterBorder_8u, RoundNearestEven),
      OVK_C134(generalInt, s16, ovkiFilterBorder_16s, RoundNearestEven),
      OVK_TYPES(minMax, ovkiFilterMinBorder, minQ),
      OVK_TYPES(minMax, ovkiFilterMaxBorder, maxQ),
      OVK_TYPES(box, ovkiFilterBoxBorder, boxQ),
      OVK_C134(sumWindow, u16, ovkiSumWindow_16u32f, sumQ),
      OVK_C134(sumWindow, s16, ovkiSumWindow_16s32f, sumQ),
      OVK_C134(sumWindow, float, ovkiSumWindow_32f, sumQ),
      box<float>(OVK_NAME(ovkiFilterBoxBorder_32f_AC4R), 4, boxQ),
      masked<u16>(OVK_NAME(ovkiFilterMedianBorder_16u_C1R), 1, m53, medQ, StatusStepNotElementMultiple),
      masked<s16>(OVK_NAME(ovkiFilterMedianBorder_16s_C1R), 1, m53, medQ, StatusStepNotElementMultiple),
      masked<float>(OVK_NAME(ovkiFilterMedianBorder_32f_C1R), 1, m53, medQ, StatusStepNotElementMultiple),
      masked<u16>(OVK_NAME(ovkiFilterMedianBorder_16u_C3R), 3, m53, medQ),
      masked<s16>(OVK_NAME(ovkiFilterMedianBorder_16s_AC4R), 4, m53, medQ),
      OVK_C134(fixed, s16, ovkiFilterLaplaceBorder_16s, Mask3x3, lap3),
      OVK_C134(fixed, float, ovkiFilterLaplaceBorder_32f, Mask5x5, lap5),
      OVK_C134(fixed, s16, ovkiFilterSharpenBorder_16s, Mask3x3, sharp),
      OVK_C134(fixed, float, ovkiFilterSharpenBorder_32f, Mask3x3, sharp),
      OVK_C134(fixed, s16, ovkiFilterHipassBorder_16s, Mask5x5, hip5),
      OVK_C134(fixed, float, ovkiFilterHipassBorder_32f, Mask5x5, hip5),
      bilateral<float>(OVK_NAME(ovkiFilterBilateralBorder_32f_C1R), 1),
      bilateral<float>(OVK_NAME(ovkiFilterBilateralBorder_32f_C3R), 3),
      bilateralSquare<std::uint8_t>(OVK_NAME(ovkiFilterBilateral_8u_C3R), 3),
      bilateralSquare<float>(OVK_NAME(ovkiFilterBilateral_32f_C1R), 1),
      bilateralSquare<double>(OVK_NAME(ovkiFilterBilateral_64f_C3R), 3),
      ils(OVK_NAME(ovkiFilterILS_8u_C1R), 1),
      ils(OVK_NAME(ovkiFilterILS_8u_C3R), 3),
  };
  // Derivatives of 16s and 32f images.
  auto deriv = [&](auto t, auto f16, auto f32, const char* name, MaskSizeCode mask, const Query& q) {
    (void)t;
    // A null 16s function means the family is tested in its 32f form alone.
    if (f16) v.push_back(masked<s16>(std::string(name) + "_16s_C1R", f16, 1, mask, q, StatusStepNotElementMultiple));
    v.push_back(masked<float>(std::string(name) + "_32f_C1R", f32, 1, mask, q, StatusStepNotElementMultiple));
  };
  using F16 = decltype(&ovkiFilterSobelVertBorder_16s_C1R);
  deriv(0, &ovkiFilterSobelVertBorder_16s_C1R, &ovkiFilterSobelVertBorder_32f_C1R, "ovkiFilterSobelVertBorder", Mask3x3, sobV3);
  deriv(0, &ovkiFilterSobelHorizBorder_16s_C1R, &ovkiFilterSobelHorizBorder_32f_C1R, "ovkiFilterSobelHorizBorder", Mask5x5, sobH5);
  // F16{} is a null pointer of the right function type. A bare nullptr would not do, as masked is
  // instantiated for it even though it never runs, and needs a signature to look up.
  deriv(0, F16{}, &ovkiFilterSobelNegVertBorder_32f_C1R, "ovkiFilterSobelNegVertBorder", Mask5x5, sobN5);
  deriv(0, F16{}, &ovkiFilterSobelVertSecondBorder_32f_C1R, "ovkiFilterSobelVertSecondBorder", Mask3x3, sobVS3);
  deriv(0, F16{}, &ovkiFilterSobelHorizSecondBorder_32f_C1R, "ovkiFilterSobelHorizSecondBorder", Mask5x5, sobHS5);
  deriv(0, &ovkiFilterScharrVertMaskBorder_16s_C1R, &ovkiFilterScharrVertMaskBorder_32f_C1R, "ovkiFilterScharrVertMaskBorder", Mask3x3, schV);
  deriv(0, &ovkiFilterScharrHorizMaskBorder_16s_C1R, &ovkiFilterScharrHorizMaskBorder_32f_C1R, "ovkiFilterScharrHorizMaskBorder", Mask3x3, schH);
  deriv(0, &ovkiFilterPrewittVertBorder_16s_C1R, &ovkiFilterPrewittVertBorder_32f_C1R, "ovkiFilterPrewittVertBorder", Mask3x3, preV);
  deriv(0, &ovkiFilterPrewittHorizBorder_16s_C1R, &ovkiFilterPrewittHorizBorder_32f_C1R, "ovkiFilterPrewittHorizBorder", Mask3x3, preH);
  // Derivatives of 8u images into 16s rows.
  const Query robD = fixedQuery(ovkiFilterRobertsDownBorderGetBufferSize, Mask3x3);
  const Query robU = fixedQuery(ovkiFilterRobertsUpBorderGetBufferSize, Mask3x3);
  const Query sobV5 = fixedQuery(ovkiFilterSobelVertBorderGetBufferSize, Mask5x5);
  const StatusCode odd16 = StatusStepNotElementMultiple;
  // The 8u source accepts any step; the 16s destination makes the element size 2. The refusal is
  // thus expected at pad 1, and pads 0 and 2 are compared.
  v.push_back(masked<std::uint8_t, s16>(OVK_NAME(ovkiFilterRobertsDownBorder_8u16s_C1R), 1, Mask3x3, robD, odd16));
  v.push_back(masked<std::uint8_t, s16>(OVK_NAME(ovkiFilterRobertsUpBorder_8u16s_C1R), 1, Mask3x3, robU, odd16));
  v.push_back(masked<std::uint8_t, s16>(OVK_NAME(ovkiFilterSobelVertBorder_8u16s_C1R), 1, Mask5x5, sobV5, odd16));
  v.push_back(masked<std::uint8_t, s16>(OVK_NAME(ovkiFilterPrewittVertBorder_8u16s_C1R), 1, Mask3x3, preV, odd16));

  // Second part of the list, for the families that need other builders or a callback of their own.
  // A written-out callback follows the same rules: save each step before the next image, and take
  // e.step() for the destination directly in the call.
  const std::vector<Entry> more = {
      gradient<u16>(OVK_NAME(ovkiGradientVectorSobel_16u32f_C1R), 1, Mask5x5),
      gradient<u16>(OVK_NAME(ovkiGradientVectorSobel_16u32f_C3C1R), 3, Mask3x3),
      gradient<s16>(OVK_NAME(ovkiGradientVectorScharr_16s32f_C1R), 1, Mask3x3),
      gradient<s16>(OVK_NAME(ovkiGradientVectorPrewitt_16s32f_C3C1R), 3, Mask3x3),
      gradient<float>(OVK_NAME(ovkiGradientVectorSobel_32f_C1R), 1, Mask3x3),
      gradient<float>(OVK_NAME(ovkiGradientVectorScharr_32f_C3C1R), 3, Mask3x3),
      gradient<float>(OVK_NAME(ovkiGradientVectorPrewitt_32f_C1R), 1, Mask3x3),
      OVK_TYPES(remap, ovkiRemap, InterpLinear),
      OVK_TYPES(remap, ovkiRemap, InterpNearest),
      OVK_TYPES(resize, ovkiResizeLinear, Rs::Linear),
      OVK_TYPES(resize, ovkiResizeCubic, Rs::Cubic),
      OVK_TYPES(resize, ovkiResizeLanczos, Rs::Lanczos),
      OVK_TYPES(resize, ovkiResizeSuper, Rs::Super),
      OVK_TYPES(resize, ovkiResizeAntialiasing, Rs::Antialias),
      yuv420("ovkiResizeYUV420Super_8u_P2R", false),
      yuv420("ovkiResizeYUV420Lanczos_8u_P2R", true),
      yuv422("ovkiResizeYUV422Nearest_8u_C2R", false),
      yuv422("ovkiResizeYUV422Linear_8u_C2R", true),
      ycbcr422("ovkiResizeYCbCr422_8u_C2R linear", InterpLinear),
      ycbcr422("ovkiResizeYCbCr422_8u_C2R Lanczos", InterpLanczos),
      OVK_TYPES(warp, ovkiWarpAffineNearest, InterpNearest, 0),
      OVK_TYPES(warp, ovkiWarpAffineLinear, InterpLinear, 0),
      OVK_TYPES(warp, ovkiWarpAffineLinear, InterpLinear, 1),
      OVK_TYPES(warp, ovkiWarpAffineCubic, InterpCubicParam, 0),
      OVK_TYPES(warp, ovkiWarpAffineCubic, InterpCubicParam, 1),
      OVK_TYPES(warp, ovkiWarpPerspectiveNearest, InterpNearest, 2),
      OVK_TYPES(warp, ovkiWarpPerspectiveLinear, InterpLinear, 2),
      OVK_TYPES(warp, ovkiWarpPerspectiveCubic, InterpCubicParam, 2),
      truncating(pointwise<u16>(OVK_NAME(ovkiThreshold_GT_16u_C1R), 1)),
      pointwise<s16>(OVK_NAME(ovkiThreshold_GT_16s_C3R), 3),
      pointwise<float>(OVK_NAME(ovkiThreshold_GT_32f_C3R), 3),
      pointwise<u16, float>(OVK_NAME(ovkiConvert_16u32f_C3R), 3),
      pointwise<s16, float>(OVK_NAME(ovkiConvert_16s32f_C4R), 4),
      binary<float>(OVK_NAME(ovkiMul_32f_C1R), 1),
      binary<float>(OVK_NAME(ovkiMul_32f_C3R), 3),
      binary<float>(OVK_NAME(ovkiDiv_32f_C3R), 3),
      binary<u16>(OVK_NAME(ovkiAnd_16u_C3R), 3),
      composite<u16>(OVK_NAME(ovkiAlphaComp_16u_AC4R), 4, AlphaOver),
      composite<s16>(OVK_NAME(ovkiAlphaComp_16s_AC4R), 4, AlphaPlus),
      composite<float>(OVK_NAME(ovkiAlphaComp_32f_AC4R), 4, AlphaAtop),
      composite<std::uint32_t>(OVK_NAME(ovkiAlphaComp_32u_AC1R), 1, AlphaXor),
      compositeC<u16>(OVK_NAME(ovkiAlphaCompC_16u_C3R), 3, u16(40000), u16(9000), AlphaXor),
      compositeC<std::int32_t>(OVK_NAME(ovkiAlphaCompC_32s_C1R), 1, 1 << 30, 12345, AlphaOverPremul),
      {"ovkiAlphaPremul_16u_AC4R", StatusOk,
       [](Env& e) {
         const u16* a = e.image<u16>(W, H, 4);
         const int as = e.step();
         u16* d = e.image<u16>(W, H, 4, true);
         return ovkiAlphaPremul_16u_AC4R(a, as, d, e.step(), kRoi);
       }},
      {"ovkiCompColorKey_16u_C3R", StatusOk,
       [](Env& e) {
         const u16* a = e.image<u16>(W, H, 3);
         const int as = e.step();
         const u16* b = e.image<u16>(W, H, 3);
         const int bs = e.step();
         u16* d = e.image<u16>(W, H, 3, true);
         // Six bytes hold one 16-bit key per channel, at the layout's offset like a record.
         const u16* key = reinterpret_cast<const u16*>(e.scratch(6));
         return ovkiCompColorKey_16u_C3R(a, as, b, bs, d, e.step(), kRoi, key);
       }},
      borderCopy<u16>(OVK_NAME(ovkiCopyMirrorBorder_16u_C3R), 3),
      borderCopy<float>(OVK_NAME(ovkiCopyMirrorBorder_32f_C1R), 1),
      borderCopy<float>(OVK_NAME(ovkiCopyConstBorder_32f_C3R), 3),
      borderCopy<s16>(OVK_NAME(ovkiCopyReplicateBorder_16s_C4R), 4),
      {"ovkiLBPImageMode5x5_32f16u_C1R", StatusOk,
       [](Env& e) {
         const float* a = e.image<float>(W, H, 1);
         const int as = e.step();
         u16* d = e.image<u16>(W, H, 1, true);
         return ovkiLBPImageMode5x5_32f16u_C1R(a, as, d, e.step(), kRoi, 1, BorderReplicate);
       }},
      {"ovkiCompare_16u_C1R", StatusOk,
       [](Env& e) {
         const u16* a = e.image<u16>(W, H, 1);
         const int as = e.step();
         const u16* b = e.image<u16>(W, H, 1);
         const int bs = e.step();
         std::uint8_t* d = e.image<std::uint8_t>(W, H, 1, true);
         return ovkiCompare_16u_C1R(a, as, b, bs, d, e.step(), kRoi, CmpGreater);
       }},
      {"ovkiCompareC_32f_C1R", StatusOk,
       [](Env& e) {
         const float* a = e.image<float>(W, H, 1);
         const int as = e.step();
         std::uint8_t* d = e.image<std::uint8_t>(W, H, 1, true);
         return ovkiCompareC_32f_C1R(a, as, 10.5f, d, e.step(), kRoi, CmpLessEq);
       }},
      truncating({"ovkiScaleC_16u32f_C1R", StatusOk,
                  [](Env& e) {
                    const u16* a = e.image<u16>(W, H, 1);
                    const int as = e.step();
                    float* d = e.image<float>(W, H, 1, true);
                    return ovkiScaleC_16u32f_C1R(a, as, 0.37, -12.5, d, e.step(), kRoi, HintNone);
                  }}),
      {"ovkiMulC_16s_C3RSfs", StatusOk,
       [](Env& e) {
         const s16* a = e.image<s16>(W, H, 3);
         const int as = e.step();
         s16* d = e.image<s16>(W, H, 3, true);
         return ovkiMulC_16s_C3RSfs(a, as, borderValues<s16>(), d, e.step(), kRoi, 2);
       }},
      {"ovkiResizeFilter_8u_C1R", StatusOk,
       [](Env& e) {
         const ImageSize d{45, 31};
         int size = 0;
         EXPECT_EQ(ovkiResizeFilterGetSize_8u_C1R(kRoi, d, ResizeFilterLanczos, &size), StatusOk);
         auto* st = reinterpret_cast<ResizeFilterState*>(e.scratch(size));
         EXPECT_EQ(ovkiResizeFilterInit_8u_C1R(st, kRoi, d, ResizeFilterLanczos), StatusOk);
         const std::uint8_t* a = e.image<std::uint8_t>(W, H, 1);
         const int as = e.step();
         std::uint8_t* o = e.image<std::uint8_t>(d.width, d.height, 1, true);
         return ovkiResizeFilter_8u_C1R(a, as, kRoi, o, e.step(), d, st);
       }},
      {"ovkiBlockMinMax_32f_C1R", StatusOk,
       [](Env& e) {
         const float* a = e.image<float>(W, H, 1);
         const int as = e.step();
         // One output per started block of 16 x 16: 67 / 16 rounded up is 5 and 21 / 16 rounded up
         // is 2.
         float* mn = e.image<float>((W + 15) / 16, (H + 15) / 16, 1, true);
         const int ms = e.step();
         float* mx = e.image<float>((W + 15) / 16, (H + 15) / 16, 1, true);
         const int xs = e.step();
         // Requested after both output steps are saved, since it becomes the newest block. The two
         // slots take the overall minimum and maximum.
         float* g = e.results<float>(2);
         return ovkiBlockMinMax_32f_C1R(a, as, kRoi, mn, ms, mx, xs, {16, 16}, g, g + 1);
       }},
      {"ovkiBlockMinMax_16s_C1R", StatusOk,
       [](Env& e) {
         const s16* a = e.image<s16>(W, H, 1);
         const int as = e.step();
         s16* mx = e.image<s16>((W + 4) / 5, (H + 2) / 3, 1, true);
         const int xs = e.step();
         s16* g = e.results<s16>(2);
         // Null with step 0 leaves out the plane of minima, so this entry covers the form with
         // only one output plane. Blocks of 5 x 3 give 14 x 7 maxima.
         return ovkiBlockMinMax_16s_C1R(a, as, kRoi, nullptr, 0, mx, xs, {5, 3}, g, g + 1);
       }},
      truncating({"ovkiErode3x3_64f_C1R", StatusOk,
                  [](Env& e) {
                    // One more pixel on each side, as a 3 x 3 window reads all eight neighbours of
                    // every pixel.
                    const double* a = e.image<double>(W + 2, H + 2, 1);
                    const int as = e.step();
                    double* d = e.image<double>(W, H, 1, true);
                    // One row step plus the 8 bytes of one double lead to the first inner pixel.
                    // The arithmetic is in bytes, as the step may be no multiple of 8.
                    const auto* s = reinterpret_cast<const double*>(reinterpret_cast<const std::uint8_t*>(a) + as + 8);
                    return ovkiErode3x3_64f_C1R(s, as, d, e.step(), kRoi);
                  }}),
      reduce<u16, double>(OVK_NAME(ovkiSum_16u_C3R), 3),
      reduce<float, double>(OVK_NAME(ovkiSum_32f_C1R), 1),
      reduce<float, double>(OVK_NAME(ovkiMean_32f_C3R), 3),
      reduce<s16, s16>(OVK_NAME(ovkiMinMax_16s_C1R), 1),
      reduce<float, float>(OVK_NAME(ovkiMax_32f_C4R), 4),
      reduce<u16, double>(OVK_NAME(ovkiNorm_L2_16u_C1R), 1),
      binary<u16>(OVK_NAME(ovkiMulScale_16u_C4R), 4),
      {"ovkiDiv_16u_C3RSfs", StatusOk,
       [](Env& e) {
         const u16* a = e.image<u16>(W, H, 3);
         const int as = e.step();
         const u16* b = e.image<u16>(W, H, 3);
         const int bs = e.step();
         u16* d = e.image<u16>(W, H, 3, true);
         return ovkiDiv_16u_C3RSfs(a, as, b, bs, d, e.step(), kRoi, -3);
       }},
      {"ovkiMulC64f_16s_C3R", StatusOk,
       [](Env& e) {
         const s16* a = e.image<s16>(W, H, 3);
         const int as = e.step();
         s16* d = e.image<s16>(W, H, 3, true);
         const double c[3] = {0.37, -1.5, 2.25};
         return ovkiMulC64f_16s_C3R(a, as, c, d, e.step(), kRoi, HintNone, RoundNearestEven);
       }},
      {"ovkiScale_16u8u_C3R", StatusOk,
       [](Env& e) {
         const u16* a = e.image<u16>(W, H, 3);
         const int as = e.step();
         std::uint8_t* d = e.image<std::uint8_t>(W, H, 3, true);
         return ovkiScale_16u8u_C3R(a, as, d, e.step(), kRoi, HintAccurate);
       }},
      {"ovkiLUT_16s_C3R", StatusOk,
       [](Env& e) {
         // Four levels and four values, shared by the three channels. The value 40000 lies above
         // the largest 16s number, and pixels below -30000 or above 20000 lie outside the levels.
         const std::int32_t lev[4] = {-30000, -100, 50, 20000}, val[4] = {5, -900, 3000, 40000}, n[3] = {4, 4, 4};
         const std::int32_t* pv[3] = {val, val, val};
         const std::int32_t* pl[3] = {lev, lev, lev};
         int size = 0;
         ovkiLUT_GetSize(InterpCubicParam, Type16s, ChannelsC3, kRoi, n, &size);
         auto* spec = reinterpret_cast<LutSpec*>(e.scratch(size));
         ovkiLUT_Init_16s(InterpCubicParam, ChannelsC3, kRoi, pv, pl, n, spec);
         const s16* a = e.image<s16>(W, H, 3);
         const int as = e.step();
         s16* d = e.image<s16>(W, H, 3, true);
         return ovkiLUT_16s_C3R(a, as, d, e.step(), kRoi, spec);
       }},
      {"ovkiLUTPalette_16u_C3R", StatusOk,
       [](Env& e) {
         // Three 4096-entry palettes one entry apart.
         static std::vector<u16> pal = [] {
           // The two extra entries let the third table, which starts at entry 2, still have 4096
           // entries behind it.
           std::vector<u16> p(4096 + 2);
           // The product is cut to 16 bits: entry 1 is 40503 and entry 2 is 81006 - 65536 = 15470.
           // As the factor is odd, no two entries are equal, so reading from a neighbouring table
           // or entry shows.
           for (int i = 0; i < 4096 + 2; ++i) p[i] = static_cast<u16>(i * 40503u);
           return p;
         }();
         const u16* p3[3] = {pal.data(), pal.data() + 1, pal.data() + 2};
         const u16* a = e.image<u16>(W, H, 3);
         const int as = e.step();
         u16* d = e.image<u16>(W, H, 3, true);
         // The 12 goes with the table length, 4096 being 2 to the power of 12.
         return ovkiLUTPalette_16u_C3R(a, as, d, e.step(), kRoi, p3, 12);
       }},
      {"ovkiGrayToBin_16s1u_C1R", StatusOk,
       [](Env& e) {
         const s16* a = e.image<s16>(W, H, 1);
         const int as = e.step();
         // Each row starts at bit 3, so 67 pixels end at bit 70 and touch 9 bytes. The row has 10,
         // so the bits around the pixels are compared too.
         std::uint8_t* d = e.image<std::uint8_t>((W + 7) / 8 + 1, H, 1, true);
         return ovkiGrayToBin_16s1u_C1R(a, as, d, e.step(), 3, kRoi, -5);
       }},
      {"ovkiBinToGray_1u32f_C1R", StatusOk,
       [](Env& e) {
         // With a start at bit 5 the 67 pixels end exactly at bit 72, which is the ninth of the 10
         // bytes.
         const std::uint8_t* a = e.image<std::uint8_t>((W + 7) / 8 + 1, H, 1);
         const int as = e.step();
         float* d = e.image<float>(W, H, 1, true);
         return ovkiBinToGray_1u32f_C1R(a, as, 5, d, e.step(), kRoi, -1.0f, 3.5f);
       }},
      // Sums, means and extrema written at odd addresses too.
      reduce<std::uint8_t, double>(OVK_NAME(ovkiSum_8u_C1R), 1, true),
      reduce<s16, double>(OVK_NAME(ovkiMean_16s_C4R), 4, true),
      reduce<float, double>(OVK_NAME(ovkiMean_32f_C1R), 1, true),
      reduce<u16, u16>(OVK_NAME(ovkiMinMax_16u_C3R), 3, true),
      reduce<float, float>(OVK_NAME(ovkiMinMax_32f_C1R), 1, true),
      reduce<float, float>(OVK_NAME(ovkiMin_32f_C3R), 3, true),
      reduce<float, float>(OVK_NAME(ovkiMax_32f_C1R), 1, true),
      {"ovkiQualityIndex_16u32f_C3R", StatusOk,
       [](Env& e) {
         const u16* a = e.image<u16>(W, H, 3);
         const int as = e.step();
         const u16* b = e.image<u16>(W, H, 3);
         const int bs = e.step();
         int n = 0;
         ovkiQualityIndexGetBufferSize(Type16u, ChannelsC3, kRoi, &n);
         // Three floats, one per channel, at an odd address. Both source steps were saved before,
         // so the new block does no harm.
         return ovkiQualityIndex_16u32f_C3R(a, as, b, bs, kRoi, e.results<float>(3, true), e.scratch(n));
       }},
      {"ovkiCrossCorrNorm_32f_C1R", StatusOk,
       [](Env& e) {
         const float* a = e.image<float>(W, H, 1);
         const int as = e.step();
         const float* t = e.image<float>(5, 3, 1);
         const int ts = e.step();
         // Full shape: 67 + 5 - 1 = 71 columns and 21 + 3 - 1 = 23 rows.
         float* d = e.image<float>(W + 4, H + 2, 1, true);
         int n = 0;
         ovkiCrossCorrNormGetBufferSize(kRoi, {5, 3}, AlgShapeFull | AlgNormA, &n);
         return ovkiCrossCorrNorm_32f_C1R(a, as, kRoi, t, ts, {5, 3}, d, e.step(), AlgShapeFull | AlgNormA,
                                          alignedBuffer(n));
       }},
      {"ovkiSqrDistanceNorm_16u32f_C1R", StatusOk,
       [](Env& e) {
         const u16* a = e.image<u16>(W, H, 1);
         const int as = e.step();
         const u16* t = e.image<u16>(4, 4, 1);
         const int ts = e.step();
         // Same shape: the result is as large as the image, whatever the 4 x 4 template.
         float* d = e.image<float>(W, H, 1, true);
         int n = 0;
         ovkiSqrDistanceNormGetBufferSize(kRoi, {4, 4}, AlgShapeSame, &n);
         return ovkiSqrDistanceNorm_16u32f_C1R(a, as, kRoi, t, ts, {4, 4}, d, e.step(), AlgShapeSame, alignedBuffer(n));
       }},
      {"ovkiCrossCorrNorm_8u32f_C1R", StatusOk,  // the direct path
       [](Env& e) {
         const std::uint8_t* a = e.image<std::uint8_t>(30, H, 1);
         const int as = e.step();
         const std::uint8_t* t = e.image<std::uint8_t>(5, 3, 1);
         const int ts = e.step();
         // Valid shape: 30 - 5 + 1 = 26 columns and 21 - 3 + 1 = 19 rows. This entry passes its
         // work buffer at the layout's offset.
         float* d = e.image<float>(26, H - 2, 1, true);
         int n = 0;
         ovkiCrossCorrNormGetBufferSize({30, H}, {5, 3}, AlgShapeValid | AlgNormB, &n);
         return ovkiCrossCorrNorm_8u32f_C1R(a, as, {30, H}, t, ts, {5, 3}, d, e.step(), AlgShapeValid | AlgNormB, e.scratch(n));
       }},
      truncating({"ovkiImageRamp_16s_C3R", StatusOk,
                  [](Env& e) {
                    // There is no source here, so the destination is the first block and the whole
                    // image must come from the call.
                    s16* d = e.image<s16>(W, H, 3, true);
                    return ovkiImageRamp_16s_C3R(d, e.step(), kRoi, -3.5f, 0.75f, RampBoth);
                  }}),
      truncating({"ovkiImageRamp_32f_AC4R", StatusOk,
                  [](Env& e) {
                    float* d = e.image<float>(W, H, 4, true);
                    return ovkiImageRamp_32f_AC4R(d, e.step(), kRoi, 1.5f, 0.25f, RampHorizontal);
                  }}),
  };
  v.insert(v.end(), more.begin(), more.end());
  return v;
}

// Constant borders with value arrays, histograms, HOG, 2-D transforms and
// convolution, and the 8u and 64f forms of the filter, geometry and
// reduction families.
std::vector<Entry> moreEntries() {
  using u8 = std::uint8_t;
  using u16 = std::uint16_t;
  using s16 = std::int16_t;
  // As in entries, these sizes must match the literals inside minMax and box.
  const ImageSize m53{5, 3}, m45{4, 5};
  const Query minQ = maskQuery(ovkiFilterMinBorderGetBufferSize, m53);
  const Query boxQ = maskQuery(ovkiFilterBoxBorderGetBufferSize, m45);
  const Query lap3 = fixedQuery(ovkiFilterLaplaceBorderGetBufferSize, Mask3x3);
  // Held as int so that they can be combined with a method flag by bitwise or and passed to conv,
  // which casts the word back.
  const int full = AlgShapeFull, valid = AlgShapeValid;
  return {
      borderCopy<u8>(OVK_NAME(ovkiCopyConstBorder_8u_C3R), 3),
      borderCopy<u8>(OVK_NAME(ovkiCopyConstBorder_8u_C1R), 1),
      borderCopy<u16>(OVK_NAME(ovkiCopyConstBorder_16u_C4R), 4),
      borderCopy<s16>(OVK_NAME(ovkiCopyConstBorder_16s_AC4R), 4),
      borderCopy<std::int32_t>(OVK_NAME(ovkiCopyConstBorder_32s_C3R), 3),
      borderCopy<float>(OVK_NAME(ovkiCopyConstBorder_32f_C4R), 4),
      borderCopy<u8>(OVK_NAME(ovkiCopyReplicateBorder_8u_C3R), 3),
      histogram<u8>(OVK_NAME(ovkiHistogram_8u_C1R), 1, true),
      histogram<u8>(OVK_NAME(ovkiHistogram_8u_C4R), 4, false),
      histogram<u16>(OVK_NAME(ovkiHistogram_16u_C3R), 3, false),
      histogram<s16>(OVK_NAME(ovkiHistogram_16s_C4R), 4, true),
      histogram<float>(OVK_NAME(ovkiHistogram_32f_C1R), 1, false),
      histogram<float>(OVK_NAME(ovkiHistogram_32f_C3R), 3, true),
      hog<u8>(OVK_NAME(ovkiHOG_8u32f_C1R), 1),
      hog<u16>(OVK_NAME(ovkiHOG_16u32f_C3R), 3),
      hog<s16>(OVK_NAME(ovkiHOG_16s32f_C1R), 1),
      hog<float>(OVK_NAME(ovkiHOG_32f_C3R), 3),
      transform2d<float>(OVK_NAME(ovkiFFTInv_PackToR_32f_C3R), 3, Tr::FftR),
      transform2d<float>(OVK_NAME(ovkiFFTFwd_RToPack_32f_AC4R), 4, Tr::FftR),
      transform2d<Complex32f>(OVK_NAME(ovkiFFTFwd_CToC_32fc_C1R), 1, Tr::FftC),
      transform2d<Complex32f>(OVK_NAME(ovkiFFTInv_CToC_32fc_C1R), 1, Tr::FftC),
      transform2d<float>(OVK_NAME(ovkiDFTFwd_RToPack_32f_C4R), 4, Tr::DftR),
      transform2d<float>(OVK_NAME(ovkiFFTFwd_RToPack_32f_C1R), 1, Tr::FftR),
      transform2d<float>(OVK_NAME(ovkiDFTInv_PackToR_32f_C1R), 1, Tr::DftR),
      transform2d<Complex32f>(OVK_NAME(ovkiDFTFwd_CToC_32fc_C1R), 1, Tr::DftC),
      transform2d<Complex32f>(OVK_NAME(ovkiDFTInv_CToC_32fc_C1R), 1, Tr::DftC),
      transform2d<float>(OVK_NAME(ovkiFFTInv_PackToR_32f_C1R), 1, Tr::FftR),
      transform2d<float>(OVK_NAME(ovkiDFTFwd_RToPack_32f_C1R), 1, Tr::DftR),
      packRows(OVK_NAME(ovkiMagnitudePack_32f_C3R), 3),
      packRows(OVK_NAME(ovkiPhasePack_32f_C1R), 1),
      packConvert("ovkiPackToCplxExtend_32f32fc_C1R", true, 1),
      packConvert("ovkiCplxExtendToPack_32fc32f_C3R", false, 3),
      wavelet("ovkiWTFwd_32f_C1R", false, 1),
      wavelet("ovkiWTFwd_32f_C3R", false, 3),
      wavelet("ovkiWTInv_32f_C3R", true, 3),
      deconv("ovkiDeconvFFT_32f_C3R", false, 3),
      deconv("ovkiDeconvLR_32f_C1R", true, 1),
      dct2d(OVK_NAME(ovkiDCTFwd_32f_C3R), 3, true, {12, 5}),
      dct2d(OVK_NAME(ovkiDCTInv_32f_C4R), 4, false, {12, 5}),
      dct2d(OVK_NAME(ovkiDCTFwd_32f_C1R), 1, true, {8, 8}),
      dct2d(OVK_NAME(ovkiDCTInv_32f_AC4R), 4, false, {8, 8}),
      dct2d(OVK_NAME(ovkiDCTInv_32f_C1R), 1, false, {12, 5}),
      dct2d(OVK_NAME(ovkiDCTFwd_32f_C1R), 1, true, {16, 4}),
      dct2d(OVK_NAME(ovkiDCTInv_32f_C1R), 1, false, {70, 3}),
      {"ovkiDCT8x8Fwd_16s_C1R", StatusOk,
       [](Env& e) {
         const s16* a = e.image<s16>(8, 8, 1);
         const int as = e.step();
         // The 64 coefficients are written without a step, as one guarded row at the layout's
         // offset.
         return ovkiDCT8x8Fwd_16s_C1R(a, as, e.results<s16>(64, true));
       }},
      {"ovkiDCT8x8Inv_16s8u_C1R", StatusOk,
       [](Env& e) {
         // The coefficients form a single row of 64, so no step is passed for them; the e.step()
         // below is that of the 8 x 8 destination.
         const s16* a = e.image<s16>(64, 1, 1);
         u8* d = e.image<u8>(8, 8, 1, true);
         return ovkiDCT8x8Inv_16s8u_C1R(a, d, e.step());
       }},
      {"ovkiDCT8x8Inv_16s_C1", StatusOk,
       [](Env& e) {
         const s16* a = e.image<s16>(64, 1, 1);
         return ovkiDCT8x8Inv_16s_C1(a, e.results<s16>(64, true));
       }},
      {"ovkiDCT8x8Fwd_32f_C1", StatusOk,
       [](Env& e) {
         const float* a = e.image<float>(64, 1, 1);
         return ovkiDCT8x8Fwd_32f_C1(a, e.results<float>(64, true));
       }},
      conv<u8>(OVK_NAME(ovkiConv_8u_C1R), 1, AlgDirect | full),
      conv<u8>(OVK_NAME(ovkiConv_8u_C3R), 3, AlgFft | valid),
      conv<s16>(OVK_NAME(ovkiConv_16s_C4R), 4, AlgDirect | full),
      conv<s16>(OVK_NAME(ovkiConv_16s_C3R), 3, AlgFft | valid),
      conv<float>(OVK_NAME(ovkiConv_32f_C1R), 1, AlgFft | valid),
      conv<float>(OVK_NAME(ovkiConv_32f_C3R), 3, AlgDirect | full),
      conv<float>(OVK_NAME(ovkiConv_32f_C4R), 4, AlgDirect | valid),
      conv<s16>(OVK_NAME(ovkiConv_16s_C1R), 1, AlgDirect | full),
      conv<u8>(OVK_NAME(ovkiConv_8u_C4R), 4, AlgDirect | valid),
      conv<s16>(OVK_NAME(ovkiConv_16s_C3R), 3, AlgDirect | valid),
      minMax<u8>(OVK_NAME(ovkiFilterMinBorder_8u_C3R), 3, minQ),
      box<u8>(OVK_NAME(ovkiFilterBoxBorder_8u_C4R), 4, boxQ),
      fixed<u8>(OVK_NAME(ovkiFilterLaplaceBorder_8u_C1R), 1, Mask3x3, lap3),
      remap<u8>(OVK_NAME(ovkiRemap_8u_C3R), 3, InterpLinear),
      bilinear<u8>(OVK_NAME(ovkiWarpBilinear_8u_C1R), 1, InterpLinear, true),
      bilinear<u16>(OVK_NAME(ovkiWarpBilinear_16u_C3R), 3, InterpCubic, true),
      bilinear<float>(OVK_NAME(ovkiWarpBilinearBack_32f_C4R), 4, InterpCubic, false),
      bilinear<u8>(OVK_NAME(ovkiWarpBilinearBack_8u_C4R), 4, InterpLinear, false),
      bilinearQuad<u16>(OVK_NAME(ovkiWarpBilinearQuad_16u_C4R), 4, InterpCubic),
      bilinearQuad<float>(OVK_NAME(ovkiWarpBilinearQuad_32f_C1R), 1, InterpLinear),
      warp<u8>(OVK_NAME(ovkiWarpAffineLinear_8u_C3R), 3, InterpLinear, 0),
      warp<u8>(OVK_NAME(ovkiWarpAffineNearest_8u_C1R), 1, InterpNearest, 0),
      warp<double>(OVK_NAME(ovkiWarpAffineLinear_64f_C1R), 1, InterpLinear, 0),
      warp<double>(OVK_NAME(ovkiWarpAffineCubic_64f_C3R), 3, InterpCubicParam, 1),
      reduce<u8, double>(OVK_NAME(ovkiMean_8u_C3R), 3, true),
      reduce<u8, u8>(OVK_NAME(ovkiMinMax_8u_C1R), 1, true),
      reduce<u8, u8>(OVK_NAME(ovkiMax_8u_C4R), 4, true),
      reduce<u8, double>(OVK_NAME(ovkiNorm_Inf_8u_C1R), 1, true),
      reduce<u16, double>(OVK_NAME(ovkiNorm_L2_16u_C1R), 1, true),
      reduce<s16, double>(OVK_NAME(ovkiNorm_Inf_16s_C3R), 3, true),
      truncating(reduce<float, double>(OVK_NAME(ovkiNorm_L1_32f_C1R), 1, true)),
      truncating(reduce<float, double>(OVK_NAME(ovkiNorm_L2_32f_C3R), 3, true)),
      normPair<std::uint8_t>(OVK_NAME(ovkiNormDiff_L1_8u_C3R), 3),
      normPair<u16>(OVK_NAME(ovkiNormRel_L2_16u_C1R), 1),
      truncating(normPair<float>(OVK_NAME(ovkiNormDiff_Inf_32f_C3R), 3)),
      // Dot products: 8u and AC4 advance by the byte step, the wider C
      // forms by the step cut down to whole samples.
      normPair<std::uint8_t>(OVK_NAME(ovkiDotProd_8u64f_C3R), 3),
      truncating(normPair<float>(OVK_NAME(ovkiDotProd_32f64f_C1R), 1)),
      truncating(normPair<s16>(OVK_NAME(ovkiDotProd_16s64f_C4R), 4)),
      normPair<std::int32_t>(OVK_NAME(ovkiDotProd_32s64f_AC4R), 4),
      general<double>(OVK_NAME(ovkiFilterBorder_64f_C1R), 1, RoundNearestEven),
      remap<double>(OVK_NAME(ovkiRemap_64f_C1R), 1, InterpLinear),
      remap<double>(OVK_NAME(ovkiRemap_64f_C3R), 3, InterpCubic),
      remap<double>(OVK_NAME(ovkiRemap_64f_AC4R), 4, InterpNearest),
      remap<double>(OVK_NAME(ovkiRemap_64f_C4R), 4, InterpLinear),
      remap<u8>(OVK_NAME(ovkiRemap_8u_C1R), 1, InterpCubic),
      resize<u8>(OVK_NAME(ovkiResizeLinear_8u_C1R), 1, Rs::Linear),
      resize<u8>(OVK_NAME(ovkiResizeLinear_8u_C3R), 3, Rs::Linear),
      resize<u8>(OVK_NAME(ovkiResizeCubic_8u_C4R), 4, Rs::Cubic),
      resize<u8>(OVK_NAME(ovkiResizeLanczos_8u_C1R), 1, Rs::Lanczos),
      resize<u8>(OVK_NAME(ovkiResizeSuper_8u_C3R), 3, Rs::Super),
      resize<u8>(OVK_NAME(ovkiResizeNearest_8u_C1R), 1, Rs::Nearest),
      resize<u8>(OVK_NAME(ovkiResizeNearest_8u_C4R), 4, Rs::Nearest),
      resize<u16>(OVK_NAME(ovkiResizeNearest_16u_C3R), 3, Rs::Nearest),
      resize<float>(OVK_NAME(ovkiResizeNearest_32f_C1R), 1, Rs::Nearest),
      resize<double>(OVK_NAME(ovkiResizeLinear_64f_C1R), 1, Rs::Linear),
      resize<double>(OVK_NAME(ovkiResizeLinear_64f_C3R), 3, Rs::Linear),
      resize<double>(OVK_NAME(ovkiResizeLinear_64f_C4R), 4, Rs::Linear),
      wiener<u8>(OVK_NAME(ovkiFilterWiener_8u_C3R), 3),
      wiener<s16>(OVK_NAME(ovkiFilterWiener_16s_AC4R), 4),
      wiener<float>(OVK_NAME(ovkiFilterWiener_32f_C1R), 1),
  };
}

// Lists the volume entries. Most of their builders mark steps as truncated, while those for border
// copies and record-based filters expect full results at any step.
std::vector<Entry> volumeEntries() {
  using u8 = std::uint8_t;
  using u16 = std::uint16_t;
  using s16 = std::int16_t;
  std::vector<Entry> v;
  // Three types with four interpolations make twelve entries. Those of one type share a name,
  // which stays usable as allEntries appends the position.
  for (int interp : {InterpNearest, InterpLinear, InterpCubic, InterpCubicParam}) {
    v.push_back(volumeResize<u16>(OVK_NAME(ovkrResize_16u_C1V), interp));
    v.push_back(volumeResize<s16>(OVK_NAME(ovkrResize_16s_C1V), interp));
    v.push_back(volumeResize<float>(OVK_NAME(ovkrResize_32f_C1V), interp));
  }
  // V and PV forms go through the same builder, which tells them apart by parameter count.
  const std::vector<Entry> more = {
      volumeBorder<u16>(OVK_NAME(ovkrCopyReplicateBorder_16u_C1V)),
      volumeBorder<s16>(OVK_NAME(ovkrCopyConstBorder_16s_C1V)),
      volumeBorder<float>(OVK_NAME(ovkrCopyReplicateBorder_32f_C1V)),
      volumeBorder<float>(OVK_NAME(ovkrCopyConstBorder_32f_C1V)),
      volumeBorder<double>(OVK_NAME(ovkrCopyConstBorder_64f_C1V)),
      volumeFilter<u16>(OVK_NAME(ovkrFilterBorder_16u_C1V), false),
      volumeFilter<s16>(OVK_NAME(ovkrFilterBorder_16s_C1V), false),
      volumeFilter<float>(OVK_NAME(ovkrFilterBorder_32f_C1V), false),
      volumeFilter<u16>(OVK_NAME(ovkrFilterMedian_16u_C1V), true),
      volumeFilter<s16>(OVK_NAME(ovkrFilterMedian_16s_C1V), true),
      volumeFilter<float>(OVK_NAME(ovkrFilterMedian_32f_C1V), true),
      volumeIntFilter(OVK_NAME(ovkrFilter_16s_C1V)),
      volumeWarp<u8>(OVK_NAME(ovkrWarpAffine_8u_C1V), InterpLinear),
      volumeWarp<u16>(OVK_NAME(ovkrWarpAffine_16u_C1V), InterpCubic),
      volumeWarp<float>(OVK_NAME(ovkrWarpAffine_32f_C1V), InterpCubicFourth),
      volumeWarp<float>(OVK_NAME(ovkrWarpAffine_32f_C1PV), InterpLinear),
      volumeWarp<u16>(OVK_NAME(ovkrWarpAffine_16u_C1PV), InterpCubicSecond),
      volumeRemap<u8>(OVK_NAME(ovkrRemap_8u_C1V), InterpCubicParam),
      volumeRemap<u16>(OVK_NAME(ovkrRemap_16u_C1V), InterpLinear),
      volumeRemap<float>(OVK_NAME(ovkrRemap_32f_C1V), InterpCubic),
      volumeRemap<float>(OVK_NAME(ovkrRemap_32f_C1PV), InterpNearest),
      volumeRemap<u8>(OVK_NAME(ovkrRemap_8u_C1PV), InterpCubicFourth),
  };
  v.insert(v.end(), more.begin(), more.end());
  return v;
}

// Row and column window sums (the source reaches the anchor's side of the
// region), float LBP codes, LBP correlation and the natural logarithm.
template <class S, class F>
Entry windowSum(std::string name, F f, int ch, bool row) {
  return {name, StatusOk, [=](Env& e) {
            // A window of 5 with its anchor at 2 needs two more elements on either side, so the
            // source is 4 longer in the direction of the sum and unchanged in the other.
            const int m = 5, a = 2;
            const S* src = e.image<S>(row ? W + m - 1 : W, row ? H : H + m - 1, ch);
            const int ss = e.step();
            // A row sum moves in by whole pixels, a column sum by whole rows. The latter is done
            // in bytes, because the step may be no multiple of the element.
            const S* at = row ? src + a * ch
                              : reinterpret_cast<const S*>(reinterpret_cast<const std::uint8_t*>(src) + a * ss);
            float* dst = e.image<float>(W, H, ch, true);
            return f(at, ss, dst, e.step(), kRoi, m, a);
          }};
}

std::vector<Entry> windowAndCodeEntries() {
  using u8 = std::uint8_t;
  using u16 = std::uint16_t;
  using s16 = std::int16_t;
  return {
      windowSum<u8>(OVK_NAME(ovkiSumWindowRow_8u32f_C4R), 4, true),
      windowSum<u16>(OVK_NAME(ovkiSumWindowRow_16u32f_C3R), 3, true),
      windowSum<s16>(OVK_NAME(ovkiSumWindowRow_16s32f_C1R), 1, true),
      windowSum<u8>(OVK_NAME(ovkiSumWindowColumn_8u32f_C1R), 1, false),
      windowSum<u16>(OVK_NAME(ovkiSumWindowColumn_16u32f_C4R), 4, false),
      windowSum<s16>(OVK_NAME(ovkiSumWindowColumn_16s32f_C3R), 3, false),
      {"ovkiLBPImageMode3x3_32f8u_C1R", StatusOk,
       [](Env& e) {
         const float* a = e.image<float>(W, H, 1);
         const int as = e.step();
         u8* d = e.image<u8>(W, H, 1, true);
         return ovkiLBPImageMode3x3_32f8u_C1R(a, as, d, e.step(), kRoi, 2, BorderReplicate);
       }},
      {"ovkiLBPImageHorizCorr_16u_C1R", StatusOk,
       [](Env& e) {
         const u16* a = e.image<u16>(W, H, 1);
         const int as = e.step();
         const u16* b = e.image<u16>(W, H, 1);
         const int bs = e.step();
         u16* d = e.image<u16>(W, H, 1, true);
         return ovkiLBPImageHorizCorr_16u_C1R(a, as, b, bs, d, e.step(), kRoi, 3, BorderReplicate);
       }},
      {"ovkiLn_32f_C3R", StatusOk,
       [](Env& e) {
         const float* a = e.image<float>(W, H, 3);
         const int as = e.step();
         float* d = e.image<float>(W, H, 3, true);
         return ovkiLn_32f_C3R(a, as, d, e.step(), kRoi);
       }},
  };
}

// Plane arrays: every plane its own block at the layout's offset, the planes
// of one call sharing the step (alpha planes included); rows given by
// pointer arrays each at an odd address.
template <class T, int N>
std::array<T*, N> planes(Env& e, bool out) {
  std::array<T*, N> p{};
  // Each plane takes its own seed, so the planes differ and a mix-up shows. Equal width and type
  // give them equal steps, so one e.step() after the call speaks for all.
  for (int i = 0; i < N; ++i) p[i] = e.image<T>(W, H, 1, out);
  return p;
}

// Bilateral filtering of three planes, the record at an odd address.
template <class T, class F>
StatusCode bilateralP3(Env& e, F f) {
  // The planar form uses the same record as the interleaved ones, set up for 3 channels.
  int specSize = 0, bufSize = 0;
  EXPECT_EQ(ovkiFilterBilateralGetBufferSize(BilateralGauss, kRoi, 5, typeOf<T>(), 3, NormL1, &specSize, &bufSize),
            StatusOk);
  auto* spec = reinterpret_cast<FilterBilateralSpec*>(e.scratch(specSize));
  EXPECT_EQ(ovkiFilterBilateralInit(BilateralGauss, kRoi, 5, typeOf<T>(), 3, NormL1, 4000.0, 4.0, spec), StatusOk);
  auto s = planes<T, 3>(e, false);
  const int ss = e.step();
  auto d = planes<T, 3>(e, true);
  const int ds = e.step();
  const T* const src[3] = {s[0], s[1], s[2]};
  // This form takes a step per plane, so the shared step is repeated for each; dst holds steps
  // here, and the plane pointers are in d.
  const int sst[3] = {ss, ss, ss}, dst[3] = {ds, ds, ds};
  return f(src, sst, d.data(), dst, kRoi, BorderReplicate, nullptr, spec, e.scratch(bufSize));
}

std::vector<Entry> planarEntries() {
  using u8 = std::uint8_t;
  using u16 = std::uint16_t;
  using s16 = std::int16_t;
  using s32 = std::int32_t;
  return {
      {"ovkiCopy_16u_C3P3R", StatusOk,
       [](Env& e) {
         const u16* s = e.image<u16>(W, H, 3);
         const int ss = e.step();
         // step() is that of the last plane made, which is also the step of the other two.
         auto d = planes<u16, 3>(e, true);
         return ovkiCopy_16u_C3P3R(s, ss, d.data(), e.step(), kRoi);
       }},
      {"ovkiCopy_32s_C4P4R", StatusOk,
       [](Env& e) {
         const s32* s = e.image<s32>(W, H, 4);
         const int ss = e.step();
         auto d = planes<s32, 4>(e, true);
         return ovkiCopy_32s_C4P4R(s, ss, d.data(), e.step(), kRoi);
       }},
      {"ovkiCopy_32f_P3C3R", StatusOk,
       [](Env& e) {
         auto s = planes<float, 3>(e, false);
         const int ss = e.step();
         float* d = e.image<float>(W, H, 3, true);
         const float* const src[3] = {s[0], s[1], s[2]};
         return ovkiCopy_32f_P3C3R(src, ss, d, e.step(), kRoi);
       }},
      {"ovkiCopy_16s_P4C4R", StatusOk,
       [](Env& e) {
         auto s = planes<s16, 4>(e, false);
         const int ss = e.step();
         s16* d = e.image<s16>(W, H, 4, true);
         const s16* const src[4] = {s[0], s[1], s[2], s[3]};
         return ovkiCopy_16s_P4C4R(src, ss, d, e.step(), kRoi);
       }},
      {"ovkiAlphaComp_16u_AP4R", StatusOk,
       [](Env& e) {
         auto a = planes<u16, 4>(e, false);
         auto b = planes<u16, 4>(e, false);
         auto d = planes<u16, 4>(e, true);
         // One step stands for all twelve planes, since they have equal width and type. That would
         // fail as soon as one group had another type.
         const int s = e.step();
         const u16* const pa[4] = {a[0], a[1], a[2], a[3]};
         const u16* const pb[4] = {b[0], b[1], b[2], b[3]};
         return ovkiAlphaComp_16u_AP4R(pa, s, pb, s, d.data(), s, kRoi, AlphaOver);
       }},
      {"ovkiAlphaComp_16u_AP4IR", StatusOk,
       [](Env& e) {
         auto a = planes<u16, 4>(e, false);
         // The planes serve as second source and as destination. They can be compared because
         // their starting pixels are the same under each layout.
         auto d = planes<u16, 4>(e, true);
         const int s = e.step();
         const u16* const pa[4] = {a[0], a[1], a[2], a[3]};
         return ovkiAlphaComp_16u_AP4IR(pa, s, d.data(), s, kRoi, AlphaAtop);
       }},
      {"ovkiAlphaCompC_16u_AP4R", StatusOk,
       [](Env& e) {
         auto a = planes<u16, 4>(e, false);
         auto b = planes<u16, 4>(e, false);
         auto d = planes<u16, 4>(e, true);
         const int s = e.step();
         const u16* const pa[4] = {a[0], a[1], a[2], a[3]};
         const u16* const pb[4] = {b[0], b[1], b[2], b[3]};
         return ovkiAlphaCompC_16u_AP4R(pa, s, 40000, pb, s, 9000, d.data(), s, kRoi, AlphaOver);
       }},
      {"ovkiAlphaPremul_16u_AP4R", StatusOk,
       [](Env& e) {
         auto a = planes<u16, 4>(e, false);
         auto d = planes<u16, 4>(e, true);
         const int s = e.step();
         const u16* const pa[4] = {a[0], a[1], a[2], a[3]};
         return ovkiAlphaPremul_16u_AP4R(pa, s, d.data(), s, kRoi);
       }},
      {"ovkiAlphaPremulC_16u_AP4IR", StatusOk,
       [](Env& e) {
         auto d = planes<u16, 4>(e, true);
         return ovkiAlphaPremulC_16u_AP4IR(30000, d.data(), e.step(), kRoi);
       }},
      {"ovkiMedian_8u_P3C1R", StatusOk,
       [](Env& e) {
         auto s = planes<u8, 3>(e, false);
         const int ss = e.step();
         u8* d = e.image<u8>(W, H, 1, true);
         const u8* const src[3] = {s[0], s[1], s[2]};
         return ovkiMedian_8u_P3C1R(src, ss, d, e.step(), kRoi);
       }},
      {"ovkiFilterBilateral_32f_P3R", StatusOk,
       [](Env& e) { return bilateralP3<float>(e, ovkiFilterBilateral_32f_P3R); }},
      {"ovkiFilterBilateral_64f_P3R", StatusOk,
       [](Env& e) { return bilateralP3<double>(e, ovkiFilterBilateral_64f_P3R); }},
      // Column dot products group their sums by the destination's alignment
      // to its element (an element-misaligned one takes each column alone):
      // rows and coefficients at odd addresses, the destination aligned.
      {"ovkiDotProdCol_32f_L2", StatusOk,
       [](Env& e) {
         // Only the first row of each plane is used: the function takes an array of row pointers
         // and a length, without steps.
         auto rows = planes<float, 4>(e, false);
         const float* coef = e.image<float>(4, 1, 1);
         // Requested without the odd flag, so it stays aligned in each layout, while the rows and
         // coefficients move.
         float* d = e.results<float>(W);
         const float* const pr[4] = {rows[0], rows[1], rows[2], rows[3]};
         return ovkiDotProdCol_32f_L2(pr, coef, 4, d, W);
       }},
      {"ovkiDotProdCol_64f_L2", StatusOk,
       [](Env& e) {
         auto rows = planes<double, 3>(e, false);
         const double* coef = e.image<double>(3, 1, 1);
         double* d = e.results<double>(W);
         const double* const pr[3] = {rows[0], rows[1], rows[2]};
         return ovkiDotProdCol_64f_L2(pr, coef, 3, d, W);
       }},
  };
}

// Joins the five lists and gives each entry a name the test framework accepts. It is called when
// the tests are registered; the callbacks themselves run later.
std::vector<Entry> allEntries() {
  std::vector<Entry> v = entries();
  const std::vector<Entry> more = moreEntries();
  v.insert(v.end(), more.begin(), more.end());
  const std::vector<Entry> vol = volumeEntries();
  v.insert(v.end(), vol.begin(), vol.end());
  const std::vector<Entry> codes = windowAndCodeEntries();
  v.insert(v.end(), codes.begin(), codes.end());
  const std::vector<Entry> planar = planarEntries();
  v.insert(v.end(), planar.begin(), planar.end());
  // Names as test names: the entry, then the case that tells its forms apart.
  for (std::size_t i = 0; i < v.size(); ++i) {
    // Skips leading characters out of the set o, v, k, i, r, which removes both prefixes ovki and
    // ovkr. It ends at the capital letter that follows, as the set has only lower-case letters:
    // ovkrResize_16u_C1V becomes Resize_16u_C1V.
    std::string n = v[i].name.substr(v[i].name.find_first_not_of("ovkir"));
    // Test names may hold only letters, digits and underscores, so the space in a name such as the
    // 5x5 filter's is replaced. The cast matters because isalnum is undefined for negative values.
    for (char& ch : n)
      if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    // The position makes names unique, which the framework requires; the first entry becomes
    // FilterBorder_16u_C1R_0. Inserting an entry renumbers those after it, so filters that name a
    // test in full have to follow.
    v[i].name = n + "_" + std::to_string(i);
  }
  return v;
}

// Needs no set-up: the parameter carries the whole case, and check creates its memory anew for
// each run.
class OddAddress : public ::testing::TestWithParam<Entry> {};

// One test per entry, so a failing family does not hide the others.
TEST_P(OddAddress, MatchesAlignedRun) { check(GetParam()); }

// ValuesIn keeps its own copy of the entries, so the temporary vector may go. The last argument
// supplies the names prepared by allEntries in place of the default plain numbers.
INSTANTIATE_TEST_SUITE_P(Families, OddAddress, ::testing::ValuesIn(allEntries()),
                         [](const ::testing::TestParamInfo<Entry>& i) { return i.param.name; });

}  // namespace
