// Radix stage kernels of radices 2 to 5.
#include "signal/transform/radix/butterfly3.h"
#include "signal/transform/radix/butterfly4.h"
#include "signal/transform/radix/butterfly5.h"
#include "signal/transform/radix/frame.h"

namespace ovk {
namespace radix {

// Supplies the two-point butterfly, in-place conversion between interleaved and split rows, and
// the macro lines naming radices 2 to 5 for the stage kernels. The butterfly ignores kInv because
// its only factor, -1, is the same in both directions. splitGroups and mergeGroups undo each
// other, so rows can pass between stages of either layout; no state is shared.
template <class T, bool kInv>
struct Butterfly<2, T, kInv> {
  template <class X>
  static HWY_INLINE void run(X* t) {
    const X a = t[0], b = t[1];
    t[0] = add(a, b);
    t[1] = sub(a, b);
  }
};

}  // namespace radix

template <class T>
void splitGroups(Cplx<T>* p, int64_t groups) {
  using namespace radix;
  const D<T> d;
  // With 8 float lanes kCols is 4: the second vector starts at float 8 and each step covers 16
  // floats, one 64-byte group.
  constexpr int kCols = static_cast<int>(hn::MaxLanes(D<T>())) / 2;
  T* q = reinterpret_cast<T*>(p);
  for (int64_t g = 0; g < groups; ++g, q += 4 * kCols) {
    // Both vectors are loaded before either is stored, which makes the in-place rewrite work.
    const SV<T> x = split<T>(hn::LoadU(d, q), hn::LoadU(d, q + 2 * kCols));
    hn::StoreU(x.re, d, q);
    hn::StoreU(x.im, d, q + 2 * kCols);
  }
}
template <class T>
void mergeGroups(Cplx<T>* p, int64_t groups) {
  using namespace radix;
  const D<T> d;
  constexpr int kCols = static_cast<int>(hn::MaxLanes(D<T>())) / 2;
  T* q = reinterpret_cast<T*>(p);
  for (int64_t g = 0; g < groups; ++g, q += 4 * kCols) {
    V<T> a, b;
    merge<T>(SV<T>{hn::LoadU(d, q), hn::LoadU(d, q + 2 * kCols)}, &a, &b);
    hn::StoreU(a, d, q);
    hn::StoreU(b, d, q + 2 * kCols);
  }
}
template void splitGroups<float>(Complex32f*, int64_t);
template void splitGroups<double>(Complex64f*, int64_t);
template void mergeGroups<float>(Complex32f*, int64_t);
template void mergeGroups<double>(Complex64f*, int64_t);

OVK_RADIX(2)
OVK_RADIX(3)
OVK_RADIX(4)
OVK_RADIX(5)
OVK_RADIX_SPLIT(2)
OVK_RADIX_SPLIT(3)
OVK_RADIX_SPLIT(4)
OVK_RADIX_SPLIT(5)
OVK_RADIX_FIXED_L(4, 0, 12, 16)
#undef OVK_RADIX_FIXED
#undef OVK_RADIX_FIXED_L
#undef OVK_RADIX
#undef OVK_RADIX_SPLIT
#undef OVK_RADIX_LAYOUT

}  // namespace ovk
