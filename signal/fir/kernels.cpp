// Direct-form FIR kernels. Lanes hold consecutive outputs and every tap is
// broadcast; four vectors of outputs share each tap. Each output is one fused
// chain over the taps from the oldest sample on, the same in the vector blocks
// and in the scalar tail, so the bits do not depend on where an output falls.
#include <cmath>

#include <hwy/highway.h>

#include "signal/fir/fir.h"
#include "signal/frame/element_at.h"

namespace ovk::fir {
namespace hn = hwy::HWY_NAMESPACE;

template <class T>
void firRealKernel(const T* tap0, ptrdiff_t tapStep, int stride, const T* w, T* y, int64_t len,
                   int taps) {
  // Output i is the sum over j of w[i + j * stride] * tap0[j * tapStep]. A negative tapStep lets
  // forward-ordered taps be read from the last one back. The caller must provide samples up to
  // w[len - 1 + (taps - 1) * stride].
  const hn::ScalableTag<T> d;
  const int64_t n = static_cast<int64_t>(hn::Lanes(d));
  int64_t i = 0;
  // With 8 lanes and len = 39, this loop makes outputs 0 to 31. The single-vector loop would need
  // 40, so the last 7 are scalar.
  for (; i + 4 * n <= len; i += 4 * n) {
    auto a0 = hn::Zero(d), a1 = hn::Zero(d), a2 = hn::Zero(d), a3 = hn::Zero(d);
    const T* p = w + i;
    const T* h = tap0;
    for (int j = 0; j < taps; ++j, p += stride, h += tapStep) {
      const auto b = hn::Set(d, *h);
      a0 = hn::MulAdd(hn::LoadU(d, p), b, a0);
      a1 = hn::MulAdd(hn::LoadU(d, p + n), b, a1);
      a2 = hn::MulAdd(hn::LoadU(d, p + 2 * n), b, a2);
      a3 = hn::MulAdd(hn::LoadU(d, p + 3 * n), b, a3);
    }
    hn::StoreU(a0, d, y + i);
    hn::StoreU(a1, d, y + i + n);
    hn::StoreU(a2, d, y + i + 2 * n);
    hn::StoreU(a3, d, y + i + 3 * n);
  }
  for (; i + n <= len; i += n) {
    auto a = hn::Zero(d);
    const T* p = w + i;
    const T* h = tap0;
    for (int j = 0; j < taps; ++j, p += stride, h += tapStep) a = hn::MulAdd(hn::LoadU(d, p), hn::Set(d, *h), a);
    hn::StoreU(a, d, y + i);
  }
  for (; i < len; ++i) {
    T a = 0;
    const T* p = w + i;
    const T* h = tap0;
    // std::fma rounds once, like the vector step. A separate multiply and add could round twice
    // and give different low bits in the tail.
    for (int j = 0; j < taps; ++j, p += stride, h += tapStep) a = std::fma(load<T>(p), *h, a);
    storeAt(y, i, a);
  }
}

// Complex product per tap as two fused steps: acc += x * re, then
// acc += swap(x) * (-im, im).
template <class T>
void firComplexKernel(const T* layout, int imOffset, const T* w, T* y, int64_t len, int taps) {
  const hn::ScalableTag<T> d;
  const int64_t n = static_cast<int64_t>(hn::Lanes(d));  // values; n/2 complex outputs
  const int64_t vals = 2 * len;
  // The layout holds eight values per tap in forward order. Starting at the last tap and stepping
  // back by 8 pairs it with the oldest sample.
  const T* last = layout + 8 * static_cast<ptrdiff_t>(taps - 1);
  int64_t i = 0;
  for (; i + 4 * n <= vals; i += 4 * n) {
    auto a0 = hn::Zero(d), a1 = hn::Zero(d), a2 = hn::Zero(d), a3 = hn::Zero(d);
    const T* p = w + i;
    const T* h = last;
    for (int j = 0; j < taps; ++j, p += 2, h -= 8) {
      const auto re = hn::Set(d, h[0]);
      const T im = h[imOffset];
      // Even lanes hold -im and odd lanes im. Reverse2 swaps the parts of each sample, so a real
      // lane gains xi * -im and an imaginary lane xr * im. For (1 + 2i) * (3 + 4i), the real lane
      // is 3 - 8 = -5 and the imaginary lane 6 + 4 = 10.
      const auto m = hn::OddEven(hn::Set(d, im), hn::Set(d, -im));
      const auto x0 = hn::LoadU(d, p), x1 = hn::LoadU(d, p + n);
      const auto x2 = hn::LoadU(d, p + 2 * n), x3 = hn::LoadU(d, p + 3 * n);
      a0 = hn::MulAdd(hn::Reverse2(d, x0), m, hn::MulAdd(x0, re, a0));
      a1 = hn::MulAdd(hn::Reverse2(d, x1), m, hn::MulAdd(x1, re, a1));
      a2 = hn::MulAdd(hn::Reverse2(d, x2), m, hn::MulAdd(x2, re, a2));
      a3 = hn::MulAdd(hn::Reverse2(d, x3), m, hn::MulAdd(x3, re, a3));
    }
    hn::StoreU(a0, d, y + i);
    hn::StoreU(a1, d, y + i + n);
    hn::StoreU(a2, d, y + i + 2 * n);
    hn::StoreU(a3, d, y + i + 3 * n);
  }
  for (; i + n <= vals; i += n) {
    auto a = hn::Zero(d);
    const T* p = w + i;
    const T* h = last;
    for (int j = 0; j < taps; ++j, p += 2, h -= 8) {
      const T im = h[imOffset];
      const auto m = hn::OddEven(hn::Set(d, im), hn::Set(d, -im));
      const auto x = hn::LoadU(d, p);
      a = hn::MulAdd(hn::Reverse2(d, x), m, hn::MulAdd(x, hn::Set(d, h[0]), a));
    }
    hn::StoreU(a, d, y + i);
  }
  // The remainder goes one complex output at a time. The re product is added before the im
  // product, the same order as in the vector loops, since swapping them could change the rounding.
  for (; i < vals; i += 2) {
    T ar = 0, ai = 0;
    const T* p = w + i;
    const T* h = last;
    for (int j = 0; j < taps; ++j, p += 2, h -= 8) {
      const T re = h[0], im = h[imOffset];
      const T xr = loadAt(p, 0), xi = loadAt(p, 1);
      ar = std::fma(xi, -im, std::fma(xr, re, ar));
      ai = std::fma(xr, im, std::fma(xi, re, ai));
    }
    storeAt(y, i, ar);
    storeAt(y, i + 1, ai);
  }
}

// These are the only element types instantiated. A further type needs its own line here, because
// the bodies are not in a header.
template void firRealKernel<float>(const float*, ptrdiff_t, int, const float*, float*, int64_t, int);
template void firRealKernel<double>(const double*, ptrdiff_t, int, const double*, double*, int64_t,
                                    int);
template void firComplexKernel<float>(const float*, int, const float*, float*, int64_t, int);
template void firComplexKernel<double>(const double*, int, const double*, double*, int64_t, int);

}  // namespace ovk::fir
