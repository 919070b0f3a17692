// Reading and setting the floating-point control registers from tests.
#ifndef OVK_TESTS_COMMON_FPENV_H
#define OVK_TESTS_COMMON_FPENV_H

#include <cstdint>

namespace ovktest {

inline std::uint32_t getMxcsr() {
  std::uint32_t v;
  __asm__ volatile("stmxcsr %0" : "=m"(v));
  return v;
}
inline void setMxcsr(std::uint32_t v) { __asm__ volatile("ldmxcsr %0" : : "m"(v)); }

inline std::uint16_t getX87Control() {
  std::uint16_t v;
  __asm__ volatile("fnstcw %0" : "=m"(v));
  return v;
}
inline void setX87Control(std::uint16_t v) { __asm__ volatile("fldcw %0" : : "m"(v)); }
inline std::uint16_t getX87Status() {
  std::uint16_t v;
  __asm__ volatile("fnstsw %0" : "=m"(v));
  return v;
}
inline void clearX87() { __asm__ volatile("fnclex"); }

// Restores MXCSR and the x87 control word at scope exit.
class FpEnvGuard {
 public:
  FpEnvGuard() : mxcsr_(getMxcsr()), x87_(getX87Control()) {}
  ~FpEnvGuard() {
    clearX87();
    setX87Control(x87_);
    setMxcsr(mxcsr_);
  }

 private:
  std::uint32_t mxcsr_;
  std::uint16_t x87_;
};

}  // namespace ovktest

#endif  // OVK_TESTS_COMMON_FPENV_H
