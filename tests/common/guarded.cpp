#include "common/guarded.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>

namespace ovktest {
namespace {
constexpr std::uint8_t kCanary = 0xA5;
constexpr std::size_t kHeadBand = 256;

std::size_t pageSize() {
  static const std::size_t p = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  return p;
}

// Maps `body` bytes rounded up to whole pages plus one guard page, the guard
// first or last; returns the mapping and its size.
std::uint8_t* mapWithGuard(std::size_t body, bool guardFirst, std::size_t* mapBytes) {
  const std::size_t page = pageSize();
  const std::size_t bodyPages = (body + page - 1) / page;
  *mapBytes = (bodyPages + 1) * page;
  void* m = mmap(nullptr, *mapBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (m == MAP_FAILED) std::abort();
  auto* map = static_cast<std::uint8_t*>(m);
  if (mprotect(guardFirst ? map : map + bodyPages * page, page, PROT_NONE) != 0) std::abort();
  return map;
}
}  // namespace

GuardedBytes::GuardedBytes(std::size_t bytes, std::size_t tailPad) : bytes_(bytes), tail_(tailPad) {
  map_ = mapWithGuard(kHeadBand + bytes + tailPad, false, &mapBytes_);
  std::uint8_t* guard = map_ + mapBytes_ - pageSize();
  data_ = guard - tailPad - bytes;
  head_ = static_cast<std::size_t>(data_ - map_);
  std::memset(map_, kCanary, head_);
  std::memset(data_ + bytes, kCanary, tailPad);
  std::memset(data_, 0, bytes);
}

GuardedBytes::~GuardedBytes() { munmap(map_, mapBytes_); }

bool GuardedBytes::canariesIntact() const {
  for (std::size_t i = 0; i < head_; ++i)
    if (map_[i] != kCanary) return false;
  for (std::size_t i = 0; i < tail_; ++i)
    if (data_[bytes_ + i] != kCanary) return false;
  return true;
}

void GuardedBytes::snapshot() { snap_.assign(map_, map_ + head_ + bytes_ + tail_); }

bool GuardedBytes::unchanged() const {
  return snap_.size() == head_ + bytes_ + tail_ && std::memcmp(snap_.data(), map_, snap_.size()) == 0;
}

FrontGuardedBytes::FrontGuardedBytes(std::size_t bytes, std::size_t lead) : bytes_(bytes), lead_(lead) {
  const std::size_t page = pageSize();
  map_ = mapWithGuard(lead + bytes + kHeadBand, true, &mapBytes_);
  data_ = map_ + page + lead;
  tail_ = mapBytes_ - page - lead - bytes;
  std::memset(map_ + page, kCanary, lead);
  std::memset(data_ + bytes, kCanary, tail_);
  std::memset(data_, 0, bytes);
}

FrontGuardedBytes::~FrontGuardedBytes() { munmap(map_, mapBytes_); }

bool FrontGuardedBytes::canariesIntact() const {
  for (std::size_t i = 0; i < lead_; ++i)
    if (data_[i - lead_] != kCanary) return false;
  for (std::size_t i = 0; i < tail_; ++i)
    if (data_[bytes_ + i] != kCanary) return false;
  return true;
}

}  // namespace ovktest
