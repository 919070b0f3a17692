#include "common/placed.h"

namespace ovktest {

const char* spotName(Spot s) {
  switch (s) {
    case Spot::BackGuard: return "end on guard";
    case Spot::FrontGuard: return "start on guard";
    case Spot::BackShifted: return "end near guard, start shifted";
    case Spot::FrontShifted: return "start shifted past guard";
  }
  return "?";
}

Placed::Placed(std::size_t bytes, Spot spot, std::size_t align) : bytes_(bytes) {
  if (align == 0) align = 1;
  // The lowest start alignment that still meets `align`: align itself below
  // 64 bytes (1 is an odd address), else align.
  const std::size_t modulus = align < 64 ? 64 : align;
  const std::size_t want = align < 64 ? align % 64 : 0;
  // A buffer ending on the page-aligned guard after `pad` canary bytes starts
  // at -(pad + bytes) modulo any power of two up to the page.
  auto padFor = [bytes](std::size_t m, std::size_t start) { return (m - (bytes + start) % m) % m; };
  switch (spot) {
    case Spot::BackGuard: back_ = std::make_unique<GuardedBytes>(bytes, padFor(align, 0)); break;
    case Spot::FrontGuard: front_ = std::make_unique<FrontGuardedBytes>(bytes); break;
    case Spot::BackShifted: back_ = std::make_unique<GuardedBytes>(bytes, padFor(modulus, want)); break;
    case Spot::FrontShifted: front_ = std::make_unique<FrontGuardedBytes>(bytes, want); break;
  }
}

std::uint8_t* Placed::data() { return back_ ? back_->data() : front_->data(); }

bool Placed::canariesIntact() const { return back_ ? back_->canariesIntact() : front_->canariesIntact(); }

}  // namespace ovktest
