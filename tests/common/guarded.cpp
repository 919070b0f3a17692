/*
 * Builds anonymous mappings with one inaccessible page at an end and sets the data against it:
 * GuardedBytes before a last guard page, GuardedFront after a first one. An access that reaches
 * the guard faults at once, while writes on the other side land in canary bytes that
 * canariesIntact compares later. The data itself starts out zeroed.
 */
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
}  // namespace

GuardedBytes::GuardedBytes(std::size_t bytes, std::size_t tailPad) : bytes_(bytes), tail_(tailPad) {
  const std::size_t page = pageSize();
  const std::size_t body = kHeadBand + bytes + tailPad;
  const std::size_t bodyPages = (body + page - 1) / page;
  mapBytes_ = (bodyPages + 1) * page;
  void* m = mmap(nullptr, mapBytes_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (m == MAP_FAILED) std::abort();
  map_ = static_cast<std::uint8_t*>(m);
  std::uint8_t* guard = map_ + bodyPages * page;
  if (mprotect(guard, page, PROT_NONE) != 0) std::abort();
  // Counting back from the guard leaves the page rounding in front of the data. With 4096-byte
  // pages, 100 bytes and tailPad 3, the data starts at 4096 - 3 - 100 = 3993, and all 3993 bytes
  // before it are canaries.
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

// The copy stops where the guard page begins, since reading that page would fault.
void GuardedBytes::snapshot() { snap_.assign(map_, map_ + head_ + bytes_ + tail_); }

bool GuardedBytes::unchanged() const {
  // Before the first snapshot this is false: snap_ is empty, while head_ is at least kHeadBand.
  return snap_.size() == head_ + bytes_ + tail_ && std::memcmp(snap_.data(), map_, snap_.size()) == 0;
}

GuardedFront::GuardedFront(std::size_t bytes) : bytes_(bytes) {
  const std::size_t page = pageSize();
  const std::size_t bodyPages = (bytes + kHeadBand + page - 1) / page;
  mapBytes_ = (bodyPages + 1) * page;
  void* m = mmap(nullptr, mapBytes_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (m == MAP_FAILED) std::abort();
  map_ = static_cast<std::uint8_t*>(m);
  if (mprotect(map_, page, PROT_NONE) != 0) std::abort();
  data_ = map_ + page;
  tail_ = mapBytes_ - page - bytes;
  std::memset(data_, 0, bytes);
  std::memset(data_ + bytes, kCanary, tail_);
}

GuardedFront::~GuardedFront() { munmap(map_, mapBytes_); }

bool GuardedFront::canariesIntact() const {
  for (std::size_t i = 0; i < tail_; ++i)
    if (data_[bytes_ + i] != kCanary) return false;
  return true;
}

}  // namespace ovktest
