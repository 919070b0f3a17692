/*
 * Maps buffers that start on or shortly after an inaccessible page, so that an access straying
 * below them into that page faults, with canary bytes filling the rest of the usable mapping.
 * Placed turns a spot and an alignment into the gap between data and guard, then owns either such
 * a buffer or a GuardedBytes, which ends near its guard, and forwards to the one it made.
 */
#include "common/guard_front.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace ovktest {
namespace {
constexpr std::uint8_t kCanary = 0x5A;
constexpr std::size_t kTailBand = 256;

std::size_t pageSize() {
  static const std::size_t p = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  return p;
}
}  // namespace

FrontGuardedBytes::FrontGuardedBytes(std::size_t bytes, std::size_t lead) : bytes_(bytes), lead_(lead) {
  const std::size_t page = pageSize();
  const std::size_t bodyPages = (lead + bytes + kTailBand + page - 1) / page;
  mapBytes_ = (bodyPages + 1) * page;
  void* m = mmap(nullptr, mapBytes_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (m == MAP_FAILED) std::abort();
  map_ = static_cast<std::uint8_t*>(m);
  if (mprotect(map_, page, PROT_NONE) != 0) std::abort();
  data_ = map_ + page + lead;
  // The fill begins behind the guard page, which may no longer be touched, and comes before the
  // zeroing so that only the data bytes lose the canary value.
  std::memset(map_ + page, kCanary, mapBytes_ - page);
  std::memset(data_, 0, bytes);
}

FrontGuardedBytes::~FrontGuardedBytes() { munmap(map_, mapBytes_); }

bool FrontGuardedBytes::canariesIntact() const {
  const std::uint8_t* body = map_ + pageSize();
  for (std::size_t i = 0; i < lead_; ++i)
    if (body[i] != kCanary) return false;
  for (const std::uint8_t* p = data_ + bytes_; p < map_ + mapBytes_; ++p)
    if (*p != kCanary) return false;
  return true;
}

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
  // With bytes 10 and align 4, BackGuard pads (4 - 10 % 4) % 4 = 2, so the data starts 12 bytes
  // before the guard; BackShifted pads (64 - 14 % 64) % 64 = 50, so it starts 60 before, which is
  // 4 modulo 64. From align 64 up, want is 0 and each shifted spot gives the same place as its
  // unshifted one.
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
