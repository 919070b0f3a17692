// Spec, state and work buffers at exactly the size their query reports:
// each buffer ends at a page that may not be touched, or starts right
// behind one (page aligned, or at an odd address one byte after it), and a
// call that reads or writes past either end faults or breaks a canary. A
// fault is caught and reported as a failure of the case.
#ifndef OVK_TESTS_VISION_EXACT_BUFFERS_H
#define OVK_TESTS_VISION_EXACT_BUFFERS_H

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/fault_catch.h"
#include "common/guarded.h"
#include "common/random.h"
#include "ovkcv.h"

namespace ovktest::exact {

enum class Place { EndAtGuard, StartAtGuard, OddAfterGuard };

inline const char* placeName(Place p) {
  switch (p) {
    case Place::EndAtGuard:
      return "ending at a guard page";
    case Place::StartAtGuard:
      return "starting right behind a guard page";
    default:
      return "starting one byte behind a guard page";
  }
}

// Hands out guarded buffers of one placement; owns them for one call.
class Arena {
 public:
  explicit Arena(Place p) : place_(p) {}
  std::uint8_t* operator()(std::int64_t bytes) {
    const std::size_t n = bytes > 0 ? static_cast<std::size_t>(bytes) : 0;
    if (place_ == Place::EndAtGuard) {
      back_.push_back(std::make_unique<GuardedBytes>(n));
      return back_.back()->data();
    }
    front_.push_back(std::make_unique<FrontGuardedBytes>(n, place_ == Place::OddAfterGuard ? 1 : 0));
    return front_.back()->data();
  }
  // True when addr lies in the guard page of one of the buffers.
  bool guards(const void* addr) const {
    const auto* a = static_cast<const std::uint8_t*>(addr);
    const std::size_t page = 4096;
    for (const auto& b : back_) {
      const std::uint8_t* g = b->data() + b->size();
      if (a >= g && a < g + page) return true;
    }
    for (const auto& b : front_) {
      const std::uint8_t* g = b->data() - (place_ == Place::OddAfterGuard ? 1 : 0) - page;
      if (a >= g && a < g + page) return true;
    }
    return false;
  }
  bool intact() const {
    for (const auto& b : back_)
      if (!b->canariesIntact()) return false;
    for (const auto& b : front_)
      if (!b->canariesIntact()) return false;
    return true;
  }

 private:
  Place place_;
  std::vector<std::unique_ptr<GuardedBytes>> back_;
  std::vector<std::unique_ptr<FrontGuardedBytes>> front_;
};

// Runs call(arena) with every placement; the call allocates each spec,
// state and work buffer from the arena at its queried size and returns the
// status of the function under test, which must not be an error.
template <class F>
void expectFits(const std::string& name, F&& call, bool anyAddress = true) {
  for (Place p : {Place::EndAtGuard, Place::StartAtGuard, Place::OddAfterGuard}) {
    if (p == Place::OddAfterGuard && !anyAddress) continue;
    Arena arena(p);
    StatusCode s = StatusOk;
    bool finished = false;
    {
      FaultScope scope;
      faultAddress() = nullptr;
      finished = callCatchingFaults([&] { s = call(arena); });
    }
    EXPECT_TRUE(finished) << name << ": fault at " << faultAddress() << " with the buffers " << placeName(p)
                          << (arena.guards(faultAddress()) ? " (a buffer's guard page)" : " (not a buffer's guard)");
    EXPECT_TRUE(arena.intact()) << name << ": write past a buffer " << placeName(p);
    EXPECT_GE(s, 0) << name << ": status " << s << " with the buffers " << placeName(p);
  }
}

// A region with `margin` readable pixels on every side, random contents.
template <class T>
struct Image {
  Image(int w, int h, int ch, int margin = 16, T lo = T(0), T hi = T(255), std::uint64_t seed = kSeed)
      : w(w), h(h), ch(ch), m(margin), stride((w + 2 * margin) * ch),
        px(uniform<T>(static_cast<std::size_t>(stride) * (h + 2 * margin), lo, hi, seed)) {}
  T* p() { return px.data() + static_cast<std::size_t>(m) * stride + static_cast<std::size_t>(m) * ch; }
  int step() const { return stride * static_cast<int>(sizeof(T)); }
  ImageSize roi() const { return {w, h}; }
  ImageSizeL roiL() const { return {w, h}; }
  int w, h, ch, m, stride;
  std::vector<T> px;
};

// Region shapes: a pixel, a row, a column, small blocks and a few larger
// ones past the widths where the kernels change strategy or tile.
inline const std::vector<ImageSize>& shapes() {
  static const std::vector<ImageSize> s{{1, 1},   {1, 9},   {9, 1},    {2, 3},     {5, 4},
                                        {37, 3},  {3, 37},  {300, 2},  {2, 300},   {129, 65},
                                        {1030, 3}, {1, 700}, {4100, 1}, {200, 190}};
  return s;
}

inline std::string sz(ImageSize r) { return std::to_string(r.width) + "x" + std::to_string(r.height); }

// Border kinds with every single in-memory side, some pairs and all four;
// regions of more than 4096 pixels take the kinds alone and with two
// opposite corners in memory.
inline std::vector<BorderType> borderWords(std::initializer_list<int> kinds, ImageSize r = {1, 1}) {
  const bool large = static_cast<long long>(r.width) * r.height > 4096;
  std::vector<BorderType> v;
  for (int k : kinds)
    for (int f : {0, BorderInMemTop | BorderInMemLeft, BorderInMemBottom | BorderInMemRight, int(BorderInMemTop),
                  int(BorderInMemBottom), int(BorderInMemLeft), int(BorderInMemRight),
                  BorderInMemTop | BorderInMemBottom, BorderInMemLeft | BorderInMemRight}) {
      v.push_back(BorderType(k | f));
      if (large && v.size() % 3 == 0) break;
    }
  v.push_back(BorderType(BorderInMemAll));
  return v;
}

}  // namespace ovktest::exact

#endif  // OVK_TESTS_VISION_EXACT_BUFFERS_H
