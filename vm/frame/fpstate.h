// The floating-point side of the math kernel frame: on entry every exception
// is masked (and, in the standard frame, rounding goes to nearest with
// flush-to-zero and denormals-are-zero off); on exit the caller's control
// words are back. Registers are written only where they differ.
#ifndef OVK_VM_FRAME_FPSTATE_H
#define OVK_VM_FRAME_FPSTATE_H

#include <cstdint>

#include "signal/frame/fpctl.h"

namespace ovk::vm {

enum class FpFrame {
  Standard,     // masks, round to nearest, FTZ and DAZ off
  MasksOnly,    // masks only; rounding, FTZ and DAZ as the caller had them
  ExtendedX87,  // masks-only MXCSR; x87 at 64-bit precision, round to nearest
};

template <FpFrame kFrame>
class FpFrameGuard {
 public:
  FpFrameGuard() {
    x87_ = static_cast<std::uint16_t>(ps_get_cw_fpu());
    if constexpr (kFrame == FpFrame::ExtendedX87) {
      if ((x87_ & 0x0F3F) != 0x033F) {
        clearX87Flags();
        loadX87Word(static_cast<std::uint16_t>((x87_ & 0xF0C0) | 0x033F));
        x87Replaced_ = true;
      }
    } else {
      if ((x87_ & 0x3F) != 0x3F) {
        clearX87Flags();
        loadX87Word(static_cast<std::uint16_t>(x87_ | 0x3F));
        x87Replaced_ = true;
      }
    }
    mxcsr_ = ps_get_ssx();
    if constexpr (kFrame == FpFrame::Standard) {
      if ((mxcsr_ & 0xFFC0) != 0x1F80) {
        loadMxcsr((mxcsr_ & 0xFFFF003Fu) | 0x1F80u);
        mxcsrReplaced_ = true;
      }
    } else {
      if ((mxcsr_ & kMxcsrMasks) != kMxcsrMasks) {
        loadMxcsr(mxcsr_ | kMxcsrMasks);
        mxcsrReplaced_ = true;
      }
    }
  }

  // Exit: x87 flags always cleared; a replaced MXCSR comes back whole (flags
  // included), otherwise its flags 0-4 are cleared and inexact stays.
  ~FpFrameGuard() {
    // Clearing the x87 flags is slow; they are read first and cleared only
    // when one is set.
    if (x87StatusFlags() != 0) clearX87Flags();
    if (x87Replaced_) loadX87Word(x87_);
    if (mxcsrReplaced_) {
      loadMxcsr(mxcsr_);
    } else {
      const std::uint32_t m = ps_get_ssx();
      if (m & 0x1F) loadMxcsr(m & ~0x1Fu);
    }
  }

  FpFrameGuard(const FpFrameGuard&) = delete;
  FpFrameGuard& operator=(const FpFrameGuard&) = delete;

 private:
  std::uint32_t mxcsr_ = 0;
  std::uint16_t x87_ = 0;
  bool x87Replaced_ = false;
  bool mxcsrReplaced_ = false;
};

}  // namespace ovk::vm

#endif  // OVK_VM_FRAME_FPSTATE_H
