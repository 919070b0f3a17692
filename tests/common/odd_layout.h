// Runs an image call with its planes, records and work buffers at odd byte
// addresses and with odd row steps, and compares it bit for bit with the same
// call on aligned planes with aligned steps. A case lists its planes (element
// type, elements per row, rows, whether the call writes it, how the call
// treats a step that is not a multiple of the element) and an adapter that
// makes the call from a Ctx. Planes whose step must be an element multiple
// expect the case's refusal status and nothing written when it is not.
#ifndef OVK_TESTS_COMMON_ODD_LAYOUT_H
#define OVK_TESTS_COMMON_ODD_LAYOUT_H

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ovktypes.h"

namespace ovktest::odd {

enum class Elem { U8, S8, U16, S16, S32, F32, F64 };

inline int elemBytes(Elem e) {
  switch (e) {
    case Elem::U8:
    case Elem::S8:
      return 1;
    case Elem::U16:
    case Elem::S16:
      return 2;
    case Elem::S32:
    case Elem::F32:
      return 4;
    case Elem::F64:
      return 8;
  }
  return 1;
}

template <class T>
constexpr Elem elemOf();
template <>
constexpr Elem elemOf<std::uint8_t>() {
  return Elem::U8;
}
template <>
constexpr Elem elemOf<std::int8_t>() {
  return Elem::S8;
}
template <>
constexpr Elem elemOf<std::uint16_t>() {
  return Elem::U16;
}
template <>
constexpr Elem elemOf<std::int16_t>() {
  return Elem::S16;
}
template <>
constexpr Elem elemOf<std::int32_t>() {
  return Elem::S32;
}
template <>
constexpr Elem elemOf<float>() {
  return Elem::F32;
}
template <>
constexpr Elem elemOf<double>() {
  return Elem::F64;
}

// Any: steps in bytes. Element: a step that is not a multiple of the element
// is refused. RoundDown: the call uses the step rounded down to whole
// elements. Whole: only element multiples are tried (the call has no defined
// result for others).
enum class Step { Any, Element, RoundDown, Whole };

enum class Role { In, Out, InOut };

struct Plane {
  Elem elem;
  int width;   // elements per row
  int height;  // rows
  Role role = Role::In;
  Step rule = Step::Any;
  // Element value from (element index in the row, row); null: seeded noise
  // over the type's range (floats in [0, 1)).
  std::function<double(int, int)> gen = nullptr;
};

template <class T>
Plane in(int width, int height, Step rule = Step::Any, std::function<double(int, int)> gen = nullptr) {
  return Plane{elemOf<T>(), width, height, Role::In, rule, std::move(gen)};
}
template <class T>
Plane out(int width, int height, Step rule = Step::Any) {
  return Plane{elemOf<T>(), width, height, Role::Out, rule, nullptr};
}
template <class T>
Plane inout(int width, int height, Step rule = Step::Any, std::function<double(int, int)> gen = nullptr) {
  return Plane{elemOf<T>(), width, height, Role::InOut, rule, std::move(gen)};
}

struct Layout {
  int offset;  // bytes past a 64-byte boundary
  int extra;   // bytes added to the row; -1: the row rounded up to 64
};

// What an adapter sees: the planes' first elements and steps, and caller
// memory for records and work buffers placed like the planes.
class Ctx {
 public:
  template <class T = std::uint8_t>
  T* p(int i) const {
    return reinterpret_cast<T*>(ptr_[i]);
  }
  int step(int i) const { return step_[i]; }
  // Row pointers of plane i (the rows the call is given as an array).
  template <class T>
  std::vector<T*> rows(int i) const {
    std::vector<T*> r;
    for (int y = 0; y < planes_[i].height; ++y) r.push_back(reinterpret_cast<T*>(ptr_[i] + std::int64_t(y) * step_[i]));
    return r;
  }
  // n bytes of caller memory at the layout's offset (zeroed).
  std::uint8_t* mem(std::int64_t n) {
    blocks_.emplace_back(static_cast<std::uint8_t*>(std::aligned_alloc(64, round64(n + 64 + offset_))), &std::free);
    std::uint8_t* b = blocks_.back().get();
    std::memset(b, 0, round64(n + 64 + offset_));
    return b + offset_;
  }
  int offset() const { return offset_; }
  // Results outside the planes (counts, records, points), compared as bytes.
  void keep(const void* p, std::size_t n) {
    const auto* b = static_cast<const std::uint8_t*>(p);
    kept_.insert(kept_.end(), b, b + n);
  }

 private:
  friend class Run;
  static std::size_t round64(std::int64_t n) { return std::size_t((n + 63) & ~std::int64_t(63)); }
  std::vector<Plane> planes_;
  std::vector<std::uint8_t*> ptr_;
  std::vector<int> step_;
  std::vector<std::unique_ptr<std::uint8_t, decltype(&std::free)>> blocks_;
  int offset_ = 0;
  std::vector<std::uint8_t> kept_;
};

struct Case {
  std::string name;
  std::vector<Plane> planes;
  std::function<StatusCode(Ctx&)> call;
  StatusCode refused = StatusStepNotElementMultiple;
};

// One call on freshly filled planes in one layout.
class Run {
 public:
  Run(const Case& c, Layout l) : c_(c) {
    ctx_.planes_ = c.planes;
    ctx_.offset_ = l.offset;
    for (const Plane& pl : c.planes) {
      const int eb = elemBytes(pl.elem);
      const int row = pl.width * eb;
      const int step = l.extra < 0 ? int((row + 63) & ~63) : row + l.extra;
      const int used = pl.rule == Step::RoundDown ? step - step % eb : step;
      const std::size_t bytes = Ctx::round64(std::int64_t(used) * pl.height + step + 128 + l.offset);
      auto* b = static_cast<std::uint8_t*>(std::aligned_alloc(64, bytes));
      std::memset(b, 0xA5, bytes);
      mem_.emplace_back(b, &std::free);
      size_.push_back(bytes);
      ctx_.ptr_.push_back(b + l.offset);
      ctx_.step_.push_back(step);
      used_.push_back(used);
      if (pl.role != Role::Out) {
        std::vector<std::uint8_t> v = content(pl, ctx_.ptr_.size());
        for (int y = 0; y < pl.height; ++y)
          std::memcpy(b + l.offset + std::int64_t(y) * used, v.data() + std::size_t(y) * row, row);
      }
      before_.emplace_back(b, b + bytes);
    }
  }

  // True when some plane's step is not a multiple of its element and the
  // call is not defined for it.
  bool skipped() const {
    for (std::size_t i = 0; i < c_.planes.size(); ++i)
      if (c_.planes[i].rule == Step::Whole && ctx_.step_[i] % elemBytes(c_.planes[i].elem) != 0) return true;
    return false;
  }

  // True when the step of some plane must be refused.
  bool refuses() const {
    for (std::size_t i = 0; i < c_.planes.size(); ++i)
      if (c_.planes[i].rule == Step::Element && ctx_.step_[i] % elemBytes(c_.planes[i].elem) != 0) return true;
    return false;
  }

  StatusCode call() { return c_.call(ctx_); }
  const std::vector<std::uint8_t>& kept() const { return ctx_.kept_; }

  // The rows of plane i, packed.
  std::vector<std::uint8_t> packed(std::size_t i) const {
    const Plane& pl = c_.planes[i];
    const int row = pl.width * elemBytes(pl.elem);
    std::vector<std::uint8_t> v(std::size_t(row) * pl.height);
    for (int y = 0; y < pl.height; ++y)
      std::memcpy(v.data() + std::size_t(y) * row, ctx_.ptr_[i] + std::int64_t(y) * used_[i], row);
    return v;
  }
  // True when plane i's bytes outside its rows (i.e. all bytes when
  // wholePlane) equal those before the call.
  bool untouched(std::size_t i, bool wholePlane) const {
    const Plane& pl = c_.planes[i];
    const int row = pl.width * elemBytes(pl.elem);
    std::vector<std::uint8_t> now(mem_[i].get(), mem_[i].get() + size_[i]);
    std::vector<std::uint8_t> was = before_[i];
    if (!wholePlane) {
      const std::size_t first = std::size_t(ctx_.ptr_[i] - mem_[i].get());
      for (int y = 0; y < pl.height; ++y) {
        const std::size_t at = first + std::size_t(y) * used_[i];
        std::memset(now.data() + at, 0, row);
        std::memset(was.data() + at, 0, row);
      }
    }
    return now == was;
  }

 private:
  // Seeded plane contents: the same for every layout.
  static std::vector<std::uint8_t> content(const Plane& pl, std::size_t index) {
    const int eb = elemBytes(pl.elem);
    std::vector<std::uint8_t> v(std::size_t(pl.width) * pl.height * eb);
    std::uint64_t s = 0x9E3779B97F4A7C15ull * (index + 1);
    for (int y = 0; y < pl.height; ++y)
      for (int x = 0; x < pl.width; ++x) {
        s = s * 6364136223846793005ull + 1442695040888963407ull;
        const std::uint32_t r = std::uint32_t(s >> 32);
        const double u = (r >> 8) / double(1 << 24);
        const double g = pl.gen ? pl.gen(x, y) : 0.0;
        std::uint8_t* d = v.data() + (std::size_t(y) * pl.width + x) * eb;
        auto put = [&](auto val) { std::memcpy(d, &val, sizeof val); };
        switch (pl.elem) {
          case Elem::U8:
            put(pl.gen ? std::uint8_t(g) : std::uint8_t(r));
            break;
          case Elem::S8:
            put(pl.gen ? std::int8_t(g) : std::int8_t(r));
            break;
          case Elem::U16:
            put(pl.gen ? std::uint16_t(g) : std::uint16_t(r));
            break;
          case Elem::S16:
            put(pl.gen ? std::int16_t(g) : std::int16_t(r));
            break;
          case Elem::S32:
            put(pl.gen ? std::int32_t(g) : std::int32_t(r % 2001) - 1000);
            break;
          case Elem::F32:
            put(pl.gen ? float(g) : float(u));
            break;
          case Elem::F64:
            put(pl.gen ? g : u);
            break;
        }
      }
    return v;
  }

  const Case& c_;
  Ctx ctx_;
  std::vector<std::unique_ptr<std::uint8_t, decltype(&std::free)>> mem_;
  std::vector<std::size_t> size_;
  std::vector<int> used_;
  std::vector<std::vector<std::uint8_t>> before_;
};

// Base offsets 0, 1, 2 with steps of the row plus 0, 1, 2 bytes, against
// 64-byte aligned planes with steps rounded up to 64.
inline void check(const Case& c) {
  SCOPED_TRACE(c.name);
  Run ref(c, Layout{0, -1});
  ASSERT_EQ(ref.call(), StatusOk) << "aligned call";
  std::vector<std::vector<std::uint8_t>> want;
  for (std::size_t i = 0; i < c.planes.size(); ++i) want.push_back(ref.packed(i));
  for (int offset : {0, 1, 2})
    for (int extra : {0, 1, 2}) {
      if (offset == 0 && extra == 0) continue;
      SCOPED_TRACE("offset " + std::to_string(offset) + ", step +" + std::to_string(extra));
      Run r(c, Layout{offset, extra});
      if (r.skipped()) continue;
      const bool refuse = r.refuses();
      const StatusCode st = r.call();
      if (refuse) {
        EXPECT_EQ(st, c.refused);
        for (std::size_t i = 0; i < c.planes.size(); ++i) EXPECT_TRUE(r.untouched(i, true)) << "plane " << i;
        continue;
      }
      ASSERT_EQ(st, StatusOk);
      EXPECT_TRUE(r.kept() == ref.kept()) << "results outside the planes differ";
      for (std::size_t i = 0; i < c.planes.size(); ++i) {
        if (c.planes[i].role == Role::In) {
          EXPECT_TRUE(r.untouched(i, true)) << "input plane " << i << " changed";
        } else {
          EXPECT_TRUE(r.packed(i) == want[i]) << "plane " << i << " differs";
          EXPECT_TRUE(r.untouched(i, false)) << "plane " << i << " written outside its rows";
        }
      }
    }
}

}  // namespace ovktest::odd

#endif  // OVK_TESTS_COMMON_ODD_LAYOUT_H
