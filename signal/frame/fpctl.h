// Floating-point control of the calling thread: the SIMD control register
// (MXCSR) and the x87 control word. Every setter returns the previous value,
// which the caller hands back on every path out.
#ifndef OVK_SIGNAL_FRAME_FPCTL_H
#define OVK_SIGNAL_FRAME_FPCTL_H

#include <cstdint>
#include <cstring>

namespace ovk {

// MXCSR bits.
constexpr std::uint32_t kMxcsrFlags = 0x3F;
constexpr std::uint32_t kMxcsrInexact = 0x20;
constexpr std::uint32_t kMxcsrDaz = 0x40;
constexpr std::uint32_t kMxcsrMasks = 0x1F80;
constexpr std::uint32_t kMxcsrInexactMask = 0x1000;
constexpr std::uint32_t kMxcsrRounding = 0x6000;
constexpr std::uint32_t kMxcsrFtz = 0x8000;

inline std::uint32_t ps_get_ssx() {
  std::uint32_t v;
  __asm__ volatile("stmxcsr %0" : "=m"(v) : : "memory");
  return v;
}

inline void loadMxcsr(std::uint32_t v) { __asm__ volatile("ldmxcsr %0" : : "m"(v) : "memory"); }

// Loads (old & ~mask) | (value & mask); returns old.
inline std::uint32_t ps_set_ssx(std::uint32_t value, std::uint32_t mask) {
  const std::uint32_t old = ps_get_ssx();
  const std::uint32_t next = (old & ~mask) | (value & mask);
  if (next != old) loadMxcsr(next);
  return old;
}

// Sets the rounding field when it differs; a whole saved register word may be
// passed, whose other bits are ORed in. Returns the old register.
inline std::uint32_t ovk_set_rc_ssx(std::uint32_t value) {
  const std::uint32_t old = ps_get_ssx();
  if ((old & kMxcsrRounding) != value) loadMxcsr((old & ~kMxcsrRounding) | value);
  return old;
}

// Restores a register saved by ovk_set_rc_ssx, flags and masks included.
inline void ovk_set_cw_ssx(std::uint32_t saved) { loadMxcsr(saved); }

// Holds a rounding field (0, 0x2000, 0x4000 or 0x6000) for a scope when
// active. On exit the register word saved on entry is written back whole
// when the caller's field differed, which also drops the exception flags
// raised inside the scope; when it already was this field nothing is
// written and such flags stay, as they do when the scope is inactive.
class RoundingFieldScope {
 public:
  RoundingFieldScope(bool active, std::uint32_t field)
      : field_(field), saved_(active ? ovk_set_rc_ssx(field) : field) {}
  ~RoundingFieldScope() {
    if ((saved_ & kMxcsrRounding) != field_) ovk_set_cw_ssx(saved_);
  }
  RoundingFieldScope(const RoundingFieldScope&) = delete;
  RoundingFieldScope& operator=(const RoundingFieldScope&) = delete;

 private:
  std::uint32_t field_;
  std::uint32_t saved_;
};

inline std::uint32_t ps_get_cw_fpu() {
  std::uint16_t cw;
  __asm__ volatile("fnstcw %0" : "=m"(cw) : : "memory");
  return cw;
}

inline void loadX87Word(std::uint16_t cw) { __asm__ volatile("fldcw %0" : : "m"(cw) : "memory"); }
inline void clearX87Flags() { __asm__ volatile("fnclex" : : : "memory"); }

// The six exception flags of the x87 status word.
inline std::uint32_t x87StatusFlags() {
  std::uint16_t sw;
  __asm__ volatile("fnstsw %0" : "=a"(sw) : : "memory");
  return sw & 0x3Fu;
}

// Loads (old & ~mask) | (value & mask) into the low 16 bits; returns old.
inline std::uint32_t ps_set_cw_fpu(std::uint32_t value, std::uint32_t mask) {
  const std::uint32_t old = ps_get_cw_fpu();
  const std::uint32_t next = ((old & ~mask) | (value & mask)) & 0xFFFF;
  if (next != old) loadX87Word(static_cast<std::uint16_t>(next));
  return old;
}

inline std::int64_t ovk_isnan(double x) {
  std::uint64_t b;
  std::memcpy(&b, &x, sizeof b);
  return ((b >> 52) & 0x7FF) == 0x7FF && (b & 0xFFFFFFFFFFFFFull) != 0 ? 1 : 0;
}

inline std::int64_t ovk_finite(double x) {
  std::uint64_t b;
  std::memcpy(&b, &x, sizeof b);
  return ((b >> 52) & 0x7FF) == 0x7FF ? 0 : 1;
}

// Scoped form of the save/restore protocol for routines that need one mode
// for their whole body: sets (value, mask) and restores mask | restoreExtra.
class ScopedSsx {
 public:
  ScopedSsx(std::uint32_t value, std::uint32_t mask, std::uint32_t restoreMask)
      : saved_(ps_set_ssx(value, mask)), restoreMask_(restoreMask) {}
  ~ScopedSsx() { ps_set_ssx(saved_, restoreMask_); }
  ScopedSsx(const ScopedSsx&) = delete;
  ScopedSsx& operator=(const ScopedSsx&) = delete;

 private:
  std::uint32_t saved_;
  std::uint32_t restoreMask_;
};

}  // namespace ovk

#endif  // OVK_SIGNAL_FRAME_FPCTL_H
