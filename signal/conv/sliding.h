// Direct sums of convolution and correlation: out[i] = sum over p of
// a[p] * b[c + s*p + i] (s = +1 correlation, s = -1 convolution), terms whose
// b index falls outside 0 .. bLen-1 absent. Complex elements take conj(a).
#ifndef OVK_SIGNAL_CONV_SLIDING_H
#define OVK_SIGNAL_CONV_SLIDING_H

#include <cstdint>

namespace ovk::conv {

// R is float or double; kComplex: a, b, out hold interleaved complex values
// and the product is conj(a[p]) * b[...]. With `accumulate` every sum starts
// from the value in out instead of zero.
template <class R, bool kComplex>
void slidingSum(const R* a, int64_t aLen, const R* b, int64_t bLen, int64_t c, int s, R* out,
                int64_t count, bool accumulate);

}  // namespace ovk::conv

#endif  // OVK_SIGNAL_CONV_SLIDING_H
