// Every record, init and work buffer at exactly the size its query reports,
// placed against a page that may not be touched: its end on the guard page
// (at the address the size gives, then 64-aligned and one past 64), and its
// start right behind one (page aligned, then one byte on). A read or write
// past either end faults at once; the canary bands of the shifted
// placements catch the bytes the guard cannot.
#ifndef OVK_TESTS_IMAGE_WORK_BUFFER_EXACT_H
#define OVK_TESTS_IMAGE_WORK_BUFFER_EXACT_H

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/fault_catch.h"
#include "common/guarded.h"

namespace ovktest {

enum class Place { BackExact, BackAligned, BackOdd, Front, FrontOdd };

inline const char* placeName(Place p) {
  switch (p) {
    case Place::BackExact: return "end on guard";
    case Place::BackAligned: return "end near guard, start 64-aligned";
    case Place::BackOdd: return "end near guard, start 1 past 64";
    case Place::Front: return "start on guard";
    case Place::FrontOdd: return "start 1 byte past guard";
  }
  return "?";
}

// The buffers of one run, all placed the same way.
class Arena {
 public:
  explicit Arena(Place p) : place_(p) {}
  // A buffer of exactly `bytes` (a zero size gives a pointer at which any
  // read past the start faults for the back placements).
  std::uint8_t* get(std::int64_t bytes) {
    const std::size_t n = static_cast<std::size_t>(bytes < 0 ? 0 : bytes);
    switch (place_) {
      case Place::BackExact: return back(n, 0);
      case Place::BackAligned: return back(n, (64 - n % 64) % 64);
      case Place::BackOdd: return back(n, (63 + 64 - n % 64) % 64);
      case Place::Front: return front(n, 0);
      case Place::FrontOdd: return front(n, 1);
    }
    return nullptr;
  }
  bool intact() const {
    for (const auto& b : backs_)
      if (!b->canariesIntact()) return false;
    for (const auto& f : fronts_)
      if (!f->canariesIntact()) return false;
    return true;
  }

 private:
  std::uint8_t* back(std::size_t n, std::size_t pad) {
    backs_.push_back(std::make_unique<GuardedBytes>(n, pad));
    return backs_.back()->data();
  }
  std::uint8_t* front(std::size_t n, std::size_t lead) {
    fronts_.push_back(std::make_unique<FrontGuardedBytes>(n, lead));
    return fronts_.back()->data();
  }
  Place place_;
  std::vector<std::unique_ptr<GuardedBytes>> backs_;
  std::vector<std::unique_ptr<FrontGuardedBytes>> fronts_;
};

// Runs body once per placement; a fault or a touched canary fails the test
// with the case's name.
inline void runPlaced(const std::string& name, const std::function<void(Arena&)>& body) {
  for (Place p : {Place::BackExact, Place::BackAligned, Place::BackOdd, Place::Front, Place::FrontOdd}) {
    Arena arena(p);
    bool ok;
    {
      FaultScope scope;
      ok = callCatchingFaults([&] { body(arena); });
    }
    if (!ok) {
      ADD_FAILURE() << name << ": fault, buffers " << placeName(p);
      continue;
    }
    EXPECT_TRUE(arena.intact()) << name << ": canary touched, buffers " << placeName(p);
  }
}

// A plain image of w x h pixels of ch channels with a row pad, filled with
// small deterministic values.
template <class T>
struct Img {
  Img(int w, int h, int ch, int pad = 3) : w(w), h(h), ch(ch), stride(w * ch + pad),
                                            v(static_cast<std::size_t>(stride) * (h > 0 ? h : 1) + 64) {
    for (std::size_t i = 0; i < v.size(); ++i) v[i] = static_cast<T>((i * 37 + 11) % 200);
  }
  T* data() { return v.data(); }
  int step() const { return stride * static_cast<int>(sizeof(T)); }
  int w, h, ch, stride;
  std::vector<T> v;
};

}  // namespace ovktest

#endif  // OVK_TESTS_IMAGE_WORK_BUFFER_EXACT_H
