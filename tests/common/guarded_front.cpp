/*
 * Maps a buffer behind an inaccessible first page, so an access that runs down into that page
 * faults. Canaries fill the headPad gap and everything after the data, and canariesIntact checks
 * both bands.
 */
#include "common/guarded_front.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace ovktest {
namespace {
constexpr std::uint8_t kCanary = 0x5A;
constexpr std::size_t kTailBand = 256;

std::size_t pageBytes() {
  static const std::size_t p = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  return p;
}
}  // namespace

GuardedFrontBytes::GuardedFrontBytes(std::size_t bytes, std::size_t headPad) : bytes_(bytes), head_(headPad) {
  const std::size_t page = pageBytes();
  const std::size_t body = headPad + bytes + kTailBand;
  const std::size_t bodyPages = (body + page - 1) / page;
  // One page more than the body needs, for the guard. With 4096-byte pages, headPad 1 and 100
  // bytes, the body takes 357 bytes, hence one page: one canary, the data, then 3995 canaries.
  mapBytes_ = (bodyPages + 1) * page;
  void* m = mmap(nullptr, mapBytes_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (m == MAP_FAILED) std::abort();
  map_ = static_cast<std::uint8_t*>(m);
  if (mprotect(map_, page, PROT_NONE) != 0) std::abort();
  body_ = map_ + page;
  bodyBytes_ = bodyPages * page;
  std::memset(body_, kCanary, bodyBytes_);
  data_ = body_ + headPad;
  std::memset(data_, 0, bytes);
}

GuardedFrontBytes::~GuardedFrontBytes() { munmap(map_, mapBytes_); }

bool GuardedFrontBytes::canariesIntact() const {
  for (std::size_t i = 0; i < head_; ++i)
    if (body_[i] != kCanary) return false;
  for (std::size_t i = head_ + bytes_; i < bodyBytes_; ++i)
    if (body_[i] != kCanary) return false;
  return true;
}

}  // namespace ovktest
