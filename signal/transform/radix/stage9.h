// Whole column groups of the radix-9 stage. On split pairs the eighteen row
// vectors of a group and the network's values do not fit the sixteen vector
// registers: the network runs on the real parts and then on the imaginary
// parts (it works on each component alone until rows are formed with i),
// so each pass holds nine vectors and the other component waits in memory
// instead of being spilled and reloaded piecemeal. Twiddles are read and
// split as their row is taken, for every block (held, they spilled).
#ifndef OVK_SIGNAL_TRANSFORM_RADIX_STAGE9_H
#define OVK_SIGNAL_TRANSFORM_RADIX_STAGE9_H

#include "signal/transform/radix/butterfly9.h"
#include "signal/transform/radix/frame.h"

namespace ovk {
namespace radix {

template <class T, bool kInv>
struct GroupKernel<9, T, kInv> {
  // Over several blocks in the plain layouts (one block runs the frame's
  // loop, which measured faster there).
  template <int kLayout, class Out>
  static HWY_INLINE bool take(const T* s, Out out, int m, int count, const T* w, int end) {
    if (kLayout != 0 || count == 1) return false;
    if (end > 0) run(s, out, m, count, w, end);
    return true;
  }
  // Columns [0, end) of every block, end a multiple of the group width, rows
  // interleaved in and out, twiddles interleaved.
  template <class Out>
  static HWY_NOINLINE void run(const T* s, Out out, int m, int count, const T* w, int end) {
    const D<T> d;
    constexpr int R = 9;
    constexpr int kCols = static_cast<int>(hn::MaxLanes(D<T>())) / 2;
    constexpr int G = kGroup<T>;
    const int64_t block = int64_t(R) * m, step = 2 * int64_t(m);
    for (int k = 0; k < end; k += G) {
      const T* wg = w + 2 * (int64_t(k / G) * (R - 1)) * G;
      for (int b = 0; b < count; ++b) {
        const T* at = s + 2 * (b * block + k);
        V<T> re[R], im[R], ro[R], io[R];
        for (int r = 0; r < R; ++r) {
          SV<T> x = split<T>(hn::LoadU(d, at), hn::LoadU(d, at + 2 * kCols));
          at += step;
          // one pointer stepped from row to row, not nine kept apart
          __asm__("" : "+r"(at));
          if (r > 0) {
            const T* wr = wg + 2 * int64_t(r - 1) * G;
            const SV<T> tw = split<T>(hn::LoadU(d, wr), hn::LoadU(d, wr + 2 * kCols));
            x = twiddleSplit<T, kInv>(x, tw.re, tw.im);
          }
          re[r] = x.re;
          im[r] = x.im;
        }
        Butterfly<R, T, kInv>::network(re, ro);
        Butterfly<R, T, kInv>::network(im, io);
        SV<T> o[R], t[R];
        for (int r = 0; r < R; ++r) o[r] = {ro[r], io[r]};
        Butterfly<R, T, kInv>::combine(o, t);
        int64_t o0 = 2 * (b * block + k);
        for (int r = 0; r < R; ++r) {
          V<T> lo, hi;
          merge<T>(t[r], &lo, &hi);
          out.put(lo, o0);
          out.put(hi, o0 + 2 * kCols);
          o0 += step;
          __asm__("" : "+r"(o0));
        }
      }
    }
  }
};

}  // namespace radix
}  // namespace ovk

#endif  // OVK_SIGNAL_TRANSFORM_RADIX_STAGE9_H
