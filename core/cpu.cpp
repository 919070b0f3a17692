// Processor features and cache geometry, read once from CPUID.
#include <atomic>
#include <cpuid.h>
#include <initializer_list>
#include <cstdint>
#include <unistd.h>

#include "ovkcore.h"

namespace {

struct Regs {
  unsigned a, b, c, d;
};

// The sub-leaf matters for leaves such as 4 and 7, which return several tables.
Regs cpuid(unsigned leaf, unsigned sub = 0) {
  Regs r{0, 0, 0, 0};
  __cpuid_count(leaf, sub, r.a, r.b, r.c, r.d);
  return r;
}

// Gives 0 where CPUID is not supported, which callers treat as no leaves.
unsigned maxLeaf() { return __get_cpuid_max(0, nullptr); }
unsigned maxExtLeaf() { return __get_cpuid_max(0x80000000u, nullptr); }

// Reads XCR0, the register states the system saves. The instruction faults unless OSXSAVE is set,
// so test that bit first.
std::uint64_t xgetbv0() {
  unsigned lo, hi;
  __asm__ volatile("xgetbv" : "=a"(lo), "=d"(hi) : "c"(0));
  return (static_cast<std::uint64_t>(hi) << 32) | lo;
}

std::uint64_t detectFeatures() {
  std::uint64_t f = 0;
  const unsigned top = maxLeaf();
  if (top < 1) return 0;
  const Regs l1 = cpuid(1);
  const bool osxsave = (l1.c >> 27) & 1;
  const std::uint64_t xcr0 = osxsave ? xgetbv0() : 0;
  // Bits 1 and 2, the xmm and upper ymm state, must both be on; a processor flag alone does not
  // make the registers usable.
  const bool ymmState = (xcr0 & 0x6) == 0x6;
  // Bits 5 to 7 add the mask registers and the two parts of the zmm state.
  const bool zmmState = ymmState && (xcr0 & 0xE0) == 0xE0;

  if ((l1.c >> 20) & 1) f |= OVK_FEATURE_CRC32;  // SSE4.2
  if ((l1.c >> 1) & 1) f |= OVK_FEATURE_CLMUL;
  if (((l1.c >> 29) & 1) && ymmState) f |= OVK_FEATURE_F16C;
  const bool avx = ((l1.c >> 28) & 1) && ymmState;

  // A leaf above the reported maximum can return another leaf's data, so its bits must not be
  // read.
  if (top >= 7) {
    const Regs l7 = cpuid(7, 0);
    const Regs l71 = cpuid(7, 1);
    const bool avx512f = ((l7.b >> 16) & 1) && zmmState;
    const bool avx512bw = (l7.b >> 30) & 1;
    const bool avx512dq = (l7.b >> 17) & 1;
    const bool avx512vl = (l7.b >> 31) & 1;
    const bool avx512cd = (l7.b >> 28) & 1;
    const bool vnni512 = (l7.c >> 11) & 1;
    const bool vnniAvx = ((l71.a >> 4) & 1) && ymmState;
    const bool popcnt512 = (l7.c >> 14) & 1;
    const bool vbmi2 = (l7.c >> 6) & 1;
    const bool bitalg = (l7.c >> 12) & 1;
    const bool fp16 = (l7.d >> 23) & 1;
    // VEX-encoded carry-less multiply on 256-bit registers (leaf 7 ECX bit 10),
    // usable only where the processor and the system keep ymm state.
    const bool vpclmul = (l7.c >> 10) & 1;
    // The zmm state test enters through avx512f and so covers each feature below that requires
    // base512.
    const bool base512 = avx512f && avx512bw && avx512dq && avx512vl && avx512cd;
    // Either encoding sets this bit, so it does not imply 512-bit registers; code that needs those
    // must ask for OVK_FEATURE_AVX512 as well.
    if ((vnni512 && base512) || vnniAvx) f |= OVK_FEATURE_VNNI;
    if (base512) f |= OVK_FEATURE_AVX512;
    if (base512 && popcnt512 && vbmi2 && bitalg) f |= OVK_FEATURE_NEWLEVEL;
    if (base512 && fp16) f |= OVK_FEATURE_FP16;
    if (vpclmul && avx) f |= OVK_FEATURE_VPCLMUL;
  }
  return f;
}

// Read once when the library loads, so that the query is a few loads with
// nothing to set up on its path.
const std::uint64_t presentFeatureMask = detectFeatures();

// Both masks start empty, which leaves the detected features as they are.
std::atomic<std::uint64_t> hiddenFeatures{0};
std::atomic<std::uint64_t> forcedFeatures{0};

// Largest cache from the deterministic cache-parameter leaves: leaf
// 0x8000001D where the vendor string names the processors that report their
// caches there (leaf 4 then holds nothing), leaf 4 otherwise; else from the
// C library.
std::int64_t detectMaxCache() {
  std::int64_t best = 0;
  // Sub-leaves list one cache each until type 0 ends the list; the bound of 16 stops the walk if
  // that never comes.
  auto walk = [&](unsigned leaf) {
    for (unsigned i = 0; i < 16; ++i) {
      const Regs r = cpuid(leaf, i);
      const unsigned type = r.a & 0x1F;
      if (type == 0) break;
      if (type == 2) continue;  // instruction cache
      // The fields hold each count minus one. Values 15, 0, 63 and 32767 mean 16 ways, 1
      // partition, 64-byte lines and 32768 sets, or 32 MiB.
      const std::int64_t ways = ((r.b >> 22) & 0x3FF) + 1;
      const std::int64_t parts = ((r.b >> 12) & 0x3FF) + 1;
      const std::int64_t line = (r.b & 0xFFF) + 1;
      const std::int64_t sets = static_cast<std::int64_t>(r.c) + 1;
      const std::int64_t size = ways * parts * line * sets;
      if (size > best) best = size;
    }
  };
  const Regs v = cpuid(0);
  // Leaf 0 EBX: the first word of the vendor string of the extended-leaf
  // cache reporters.
  const bool extCacheLeaf = v.b == 0x68747541u;
  if (extCacheLeaf && maxExtLeaf() >= 0x8000001Du) {
    walk(0x8000001Du);
  } else if (maxLeaf() >= 4) {
    walk(4);
  }
  // sysconf gives 0 or -1 for a size it does not know, and neither can replace best.
  if (best <= 0) {
    for (int name : {_SC_LEVEL4_CACHE_SIZE, _SC_LEVEL3_CACHE_SIZE, _SC_LEVEL2_CACHE_SIZE,
                     _SC_LEVEL1_DCACHE_SIZE}) {
      const long s = sysconf(name);
      if (s > best) best = s;
    }
  }
  // Keeps the later cast to int32_t exact.
  if (best > INT32_MAX) best = INT32_MAX;
  return best;
}

std::int32_t detectLineSize() {
  const Regs l1 = cpuid(1);
  // Leaf 1 gives the flush line size in units of 8 bytes, so 8 means 64. If it is zero the C
  // library is asked, then 64 assumed.
  std::int32_t line = static_cast<std::int32_t>(((l1.b >> 8) & 0xFF) * 8);
  if (line <= 0) {
    const long s = sysconf(_SC_LEVEL1_DCACHE_LINESIZE);
    line = s > 0 ? static_cast<std::int32_t>(s) : 64;
  }
  return line;
}

// Stands in for detection while enabled is nonzero, and can also make the query return a chosen
// failure status.
struct CacheOverride {
  std::atomic<int> enabled{0};
  std::atomic<std::int32_t> size{0};
  std::atomic<StatusCode> status{0};
};
CacheOverride cacheOverride;

}  // namespace

extern "C" {

OVK_API int ownGetFeature(uint64_t featureMask) {
  // Without this an empty mask would pass the comparison below and count as present.
  if (featureMask == 0) return 0;
  // Hidden bits are removed after forced ones are added, so a feature in both masks is reported
  // absent.
  const std::uint64_t have = (presentFeatureMask | forcedFeatures.load(std::memory_order_relaxed)) &
                            ~hiddenFeatures.load(std::memory_order_relaxed);
  // All requested bits must be there: asking for two features with one present gives 0.
  return (have & featureMask) == featureMask ? 1 : 0;
}

// Replaces the whole mask rather than adding to it, and returns the old one so the caller can
// restore it.
OVK_API uint64_t ovkCoreMaskFeatures(uint64_t hiddenMask) {
  return hiddenFeatures.exchange(hiddenMask, std::memory_order_relaxed);
}

OVK_API uint64_t ovkCoreForceFeatures(uint64_t forcedMask) {
  return forcedFeatures.exchange(forcedMask, std::memory_order_relaxed);
}

OVK_API StatusCode ovkGetMaxCacheSizeB(int32_t* pSizeByte) {
  if (pSizeByte == nullptr) return StatusNullPointer;
  // Tested on each call, ahead of the cached value, so switching the override off brings the
  // detected size back. A failing status leaves *pSizeByte unchanged.
  if (cacheOverride.enabled.load(std::memory_order_relaxed)) {
    const StatusCode st = cacheOverride.status.load(std::memory_order_relaxed);
    if (st == StatusOk) *pSizeByte = cacheOverride.size.load(std::memory_order_relaxed);
    return st;
  }
  // Detection runs once, on the first call that gets this far; later calls reuse the result.
  static const std::int64_t size = detectMaxCache();
  if (size <= 0) return StatusNoRoom;
  *pSizeByte = static_cast<int32_t>(size);
  return StatusOk;
}

OVK_API void ovkCoreOverrideCacheSize(int enable, int32_t sizeByte, StatusCode status) {
  cacheOverride.size.store(sizeByte, std::memory_order_relaxed);
  cacheOverride.status.store(status, std::memory_order_relaxed);
  cacheOverride.enabled.store(enable, std::memory_order_relaxed);
}

// The cache size override has no effect on this value.
OVK_API StatusCode ovk_get_cache_line_size(int32_t* pLineBytes) {
  if (pLineBytes == nullptr) return StatusNullPointer;
  static const std::int32_t line = detectLineSize();
  *pLineBytes = line;
  return StatusOk;
}

}  // extern "C"
