// Operand classes by bit pattern and the sign rules shared by the complex
// scalar functions.
#ifndef OVK_VM_COMPLEX_CLASSIFY_H
#define OVK_VM_COMPLEX_CLASSIFY_H

#include <cstdint>

#include "ovktypes.h"
#include "vm/complex/xl.h"
#include "signal/frame/fpctl.h"
#include "vm/frame/bits.h"

namespace ovk::vm::cplx {

using xl::Ext;

inline std::uint64_t magBits(double x) { return bitsOf(x) & 0x7FFFFFFFFFFFFFFFull; }
inline bool isNan(double x) { return magBits(x) > 0x7FF0000000000000ull; }
inline bool isInf(double x) { return magBits(x) == 0x7FF0000000000000ull; }
inline bool isZero(double x) { return magBits(x) == 0; }
inline bool isSubnormal(double x) { return magBits(x) != 0 && magBits(x) < 0x0010000000000000ull; }
inline bool signOf(double x) { return (bitsOf(x) >> 63) != 0; }
inline bool signOf(Ext x) { return __builtin_signbit(x) != 0; }
// v with the sign bit of s.
inline double withSign(double v, double s) { return __builtin_copysign(v, s); }
// Negation that passes a NaN through unchanged.
inline double negKeepNan(double x) { return isNan(x) ? x : -x; }
// Negation that flips every sign bit except that of a NaN whose sign bit is
// clear: a NaN comes out with a clear sign bit.
inline double negClearNan(double x) { return isNan(x) ? fromBits<double>(bitsOf(x) & 0x7FFFFFFFFFFFFFFFull) : -x; }

inline Complex64f pair(double re, double im) { return Complex64f{re, im}; }
// Each part rounded once from the extended format.
inline Complex64f pairL(Ext re, Ext im) { return Complex64f{static_cast<double>(re), static_cast<double>(im)}; }

constexpr double kPi = 3.141592653589793;
constexpr double kPi2 = 1.5707963267948966;
constexpr double kPi4 = 0.7853981633974483;
constexpr double kPi34 = 2.356194490192345;
constexpr Ext kPiL = 3.141592653589793238462643383279502884L;
constexpr double kInf = __builtin_inf();

// u^2 - fl(u^2) exactly, for a double u held in extended: split into a
// 31-bit head and its tail (Veltkamp, 2^33 + 1), every product is exact.
inline Ext squareError(Ext u, Ext u2) {
  constexpr Ext kSplit = 8589934593.0L;
  const Ext uk = u * kSplit;
  const Ext uh = uk - (uk - u), ul = u - uh;
  return ((uh * uh - u2) + 2 * uh * ul) + ul * ul;
}

// 64-bit x87 precision for a scope, where the caller's word has less; the
// rounding control is left as found and the word comes back at the end.
class X87Precision64 {
 public:
  X87Precision64() : cw_(static_cast<std::uint16_t>(ps_get_cw_fpu())) {
    if ((cw_ & 0x300) != 0x300) loadX87Word(static_cast<std::uint16_t>(cw_ | 0x300));
  }
  ~X87Precision64() {
    if ((cw_ & 0x300) != 0x300) loadX87Word(cw_);
  }
  X87Precision64(const X87Precision64&) = delete;
  X87Precision64& operator=(const X87Precision64&) = delete;

 private:
  std::uint16_t cw_;
};

}  // namespace ovk::vm::cplx

#endif  // OVK_VM_COMPLEX_CLASSIFY_H
