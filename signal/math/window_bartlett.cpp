// Bartlett window: w(n) = 2n / (len - 1) rising to the centre, 0 at the
// ends, built as a running sum of the slope in the weight precision (16s
// four lanes advancing by 4s, 16sc two lanes by 2s, the float types one
// position at a time). The float forms store +0 at the ends whatever the
// input; a length of 3 keeps only the middle.
#include <cstdint>
#include <type_traits>

#include "ovks.h"
#include "signal/math/window.h"
#include "signal/frame/element_at.h"

namespace ovk::win {
namespace {

template <class T>
auto slopeOf(int len) {
  if constexpr (std::is_same_v<T, std::int16_t> || std::is_same_v<T, Complex16s>) {
    return static_cast<float>(2.0 / (len - 1));
  } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, Complex32f>) {
    return 2.0f / static_cast<float>(len - 1);
  } else if constexpr (std::is_same_v<T, double>) {
    return 2.0 / (len - 1);
  } else {
    return static_cast<double>(2.0f / static_cast<float>(len - 1));
  }
}

template <class T>
StatusCode bartlett(const T* s, T* d, int len) {
  if (const StatusCode st = check(s, d, len)) return st;
  using W = typename Elem<T>::W;
  constexpr bool kInt = std::is_same_v<typename Elem<T>::Part, std::int16_t>;
  if (len == 3) {
    const T mid = s[1];
    d[0] = T{}, d[2] = T{}, d[1] = mid;
    return StatusOk;
  }
  const W sl = slopeOf<T>(len);
  const int half = len / 2;
  // Lanes: 16s four weights {0, s, 2s, 3s} advancing by 4s over the full
  // blocks of four pairs, then one at a time; 16sc two lanes advancing by
  // 2s; the float types one running sum.
  constexpr int kLanes = std::is_same_v<T, std::int16_t> ? 4 : (std::is_same_v<T, Complex16s> ? 2 : 1);
  W lane[kLanes];
  for (int k = 0; k < kLanes; ++k) lane[k] = static_cast<W>(k) * sl;
  const W step = static_cast<W>(kLanes) * sl;
  const int blocked = kLanes == 4 ? half / 4 * 4 : half;
  int n = 0;
  W last = 0;
  twoEnded<T, W>(s, d, len, [&](W* w, int m) {
    for (int i = 0; i < m; ++i, ++n) {
      if (n < blocked) {
        const int k = n % kLanes;
        w[i] = lane[k];
        last = lane[k];
        lane[k] = lane[k] + step;
      } else {
        last = n == 0 ? W(0) : last + sl;
        w[i] = last;
      }
    }
  });
  if constexpr (!kInt) store<T>(d, T{}), store<T>(d + len - 1, T{});
  return StatusOk;
}

}  // namespace
}  // namespace ovk::win

using ovk::win::bartlett;

extern "C" {
StatusCode ovksWinBartlett_16s(const int16_t* pSrc, int16_t* pDst, int len) { return bartlett(pSrc, pDst, len); }
StatusCode ovksWinBartlett_16s_I(int16_t* pSrcDst, int len) { return bartlett<int16_t>(pSrcDst, pSrcDst, len); }
StatusCode ovksWinBartlett_16sc(const Complex16s* pSrc, Complex16s* pDst, int len) { return bartlett(pSrc, pDst, len); }
StatusCode ovksWinBartlett_16sc_I(Complex16s* pSrcDst, int len) { return bartlett<Complex16s>(pSrcDst, pSrcDst, len); }
StatusCode ovksWinBartlett_32f(const float* pSrc, float* pDst, int len) { return bartlett(pSrc, pDst, len); }
StatusCode ovksWinBartlett_32f_I(float* pSrcDst, int len) { return bartlett<float>(pSrcDst, pSrcDst, len); }
StatusCode ovksWinBartlett_32fc(const Complex32f* pSrc, Complex32f* pDst, int len) { return bartlett(pSrc, pDst, len); }
StatusCode ovksWinBartlett_32fc_I(Complex32f* pSrcDst, int len) { return bartlett<Complex32f>(pSrcDst, pSrcDst, len); }
StatusCode ovksWinBartlett_64f(const double* pSrc, double* pDst, int len) { return bartlett(pSrc, pDst, len); }
StatusCode ovksWinBartlett_64f_I(double* pSrcDst, int len) { return bartlett<double>(pSrcDst, pSrcDst, len); }
StatusCode ovksWinBartlett_64fc(const Complex64f* pSrc, Complex64f* pDst, int len) { return bartlett(pSrc, pDst, len); }
StatusCode ovksWinBartlett_64fc_I(Complex64f* pSrcDst, int len) { return bartlett<Complex64f>(pSrcDst, pSrcDst, len); }
}
