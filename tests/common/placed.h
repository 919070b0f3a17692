// Buffers placed at a guard page (GuardedBytes and FrontGuardedBytes). Placed puts
// one buffer of exactly the asked size in one of four spots, so a test can
// run a call with its spec, state or work memory at each of them.
#ifndef OVK_TESTS_COMMON_PLACED_H
#define OVK_TESTS_COMMON_PLACED_H

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "common/fault_catch.h"
#include "common/guarded.h"

namespace ovktest {

// Where a buffer of exactly the asked size goes: its end on a guard page
// (BackGuard), its start on one (FrontGuard), or either with its start only as
// aligned as `align` demands (1: any pointer, so an odd address; 8: a start
// at 8 modulo 64). The end then stops short of the guard by a canary band, or
// the start lies a canary lead past it. BackGuard pads the end by the fewest
// canary bytes that give the start `align`.
enum class Spot { BackGuard, FrontGuard, BackShifted, FrontShifted };
constexpr Spot kAllSpots[] = {Spot::BackGuard, Spot::FrontGuard, Spot::BackShifted, Spot::FrontShifted};
const char* spotName(Spot s);

class Placed {
 public:
  Placed(std::size_t bytes, Spot spot, std::size_t align = 1);
  std::uint8_t* data();
  std::size_t size() const { return bytes_; }
  bool canariesIntact() const;

 private:
  std::size_t bytes_;
  std::unique_ptr<GuardedBytes> back_;
  std::unique_ptr<FrontGuardedBytes> front_;
};

// Appends a call's status and the bytes of the n elements at p to what a run
// produced (the record holdsAtExactSize compares).
template <class T>
void keep(std::vector<std::uint8_t>& out, std::int32_t status, const T* p, std::size_t n) {
  const auto* b = reinterpret_cast<const std::uint8_t*>(&status);
  out.insert(out.end(), b, b + sizeof status);
  const auto* q = reinterpret_cast<const std::uint8_t*>(p);
  if (n) out.insert(out.end(), q, q + n * sizeof(T));
}
inline void keepStatus(std::vector<std::uint8_t>& out, std::int32_t status) {
  keep<std::uint8_t>(out, status, nullptr, 0);
}

// One spec, state, init or work buffer a call takes: the bytes its query
// reported and the start alignment the caller must give it.
struct BufferAsk {
  std::size_t bytes;
  std::size_t align = 1;
  const char* name = "buffer";
};

// Calls run(pointers) with roomy buffers, then with every buffer at exactly its
// asked size at each spot, all of them at once; run returns what the call
// produced (statuses and outputs), which must equal the roomy run's byte for
// byte. A fault, a changed canary or a differing result fails, naming the
// spot and, tried one buffer at a time, the buffer that does not hold.
template <class Run>
::testing::AssertionResult holdsAtExactSize(const std::vector<BufferAsk>& asks, Run&& run) {
  std::vector<std::uint8_t*> ptrs(asks.size());
  // Roomy: 4096 spare bytes on either side of a 64-aligned start.
  using Roomy = std::vector<std::uint8_t>;
  std::vector<Roomy> roomy;
  roomy.reserve(asks.size());
  auto roomyFor = [](std::vector<Roomy>& keep, const BufferAsk& a) {
    keep.emplace_back(a.bytes + 3 * 4096, 0);
    auto addr = reinterpret_cast<std::uintptr_t>(keep.back().data()) + 4096;
    return reinterpret_cast<std::uint8_t*>((addr + 63) / 64 * 64);
  };
  for (std::size_t i = 0; i < asks.size(); ++i) ptrs[i] = roomyFor(roomy, asks[i]);
  const std::vector<std::uint8_t> want = run(ptrs);
  // `exact` has one bit per buffer placed at its exact size; the others stay roomy.
  auto attempt = [&](Spot spot, unsigned exact) -> std::string {
    std::vector<std::unique_ptr<Placed>> placed;
    std::vector<Roomy> spare;
    spare.reserve(asks.size());
    for (std::size_t i = 0; i < asks.size(); ++i) {
      if (exact & (1u << i)) {
        placed.push_back(std::make_unique<Placed>(asks[i].bytes, spot, asks[i].align));
        ptrs[i] = placed.back()->data();
      } else {
        ptrs[i] = roomyFor(spare, asks[i]);
      }
    }
    std::vector<std::uint8_t> got;
    bool finished;
    {
      FaultScope scope;
      finished = callCatchingFaults([&] { got = run(ptrs); });
    }
    if (!finished) return "faulted";
    for (auto& p : placed)
      if (!p->canariesIntact()) return "wrote past its end or before its start";
    if (got != want) return "gave another result than with roomy buffers";
    return "";
  };
  const unsigned all = (1u << asks.size()) - 1;
  std::string failures;
  for (Spot spot : kAllSpots) {
    const std::string whole = attempt(spot, all);
    if (whole.empty()) continue;
    failures += std::string("\n  ") + spotName(spot) + ": " + whole;
    for (std::size_t i = 0; i < asks.size(); ++i) {
      const std::string one = attempt(spot, 1u << i);
      if (!one.empty())
        failures += std::string("; ") + asks[i].name + " (" + std::to_string(asks[i].bytes) + " bytes) " + one;
    }
  }
  if (failures.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << failures;
}

}  // namespace ovktest

#endif  // OVK_TESTS_COMMON_PLACED_H
