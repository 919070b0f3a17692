// Aligned blocks for every library of the family.
#include <cstdint>
#include <cstdlib>

#include "ovkcore.h"

namespace {

constexpr std::size_t kAlign = 64;

void* alignedBlock(std::uint64_t bytes) {
  // posix_memalign needs room for the alignment slack; refuse counts that
  // would wrap when it is added.
  if (bytes == 0 || bytes > static_cast<std::uint64_t>(PTRDIFF_MAX) - kAlign) return nullptr;
  void* p = nullptr;
  if (posix_memalign(&p, kAlign, static_cast<std::size_t>(bytes)) != 0) return nullptr;
  return p;
}

}  // namespace

extern "C" {

OVK_API void* ovkMalloc(int32_t length) {
  if (length < 1) return nullptr;
  return alignedBlock(static_cast<std::uint64_t>(length));
}

OVK_API void* ovkMalloc_L(int64_t length) {
  if (length < 1) return nullptr;
  return alignedBlock(static_cast<std::uint64_t>(length));
}

OVK_API void ovkFree(void* ptr) { std::free(ptr); }

OVK_API void* ovkAlignPtr(void* ptr, int32_t alignBytes) {
  if (alignBytes < 2) return ptr;
  const std::uintptr_t a = static_cast<std::uintptr_t>(alignBytes);
  const std::uintptr_t p = reinterpret_cast<std::uintptr_t>(ptr);
  const std::uintptr_t r = (a & (a - 1)) == 0 ? (p + a - 1) & ~(a - 1) : (p + a - 1) / a * a;
  return reinterpret_cast<void*>(r);
}

}  // extern "C"
