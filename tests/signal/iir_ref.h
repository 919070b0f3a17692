// Reference IIR cascade for the filter tests: sections of (b, a) / a0 run as
// transposed direct form II in long double (real or complex).
#ifndef OVK_TESTS_SIGNAL_IIR_REF_H
#define OVK_TESTS_SIGNAL_IIR_REF_H

#include <cstddef>
#include <vector>

template <class R>
struct Tdf2Ref {
  std::vector<std::vector<R>> b, a, d;

  // One section of order n from taps widened by `wide`, its delay line from
  // dly (n values).
  template <class T, class W>
  void add(const T* bb, const T* aa, int n, const T* dly, W wide) {
    std::vector<R> bs(n + 1), as(n + 1), ds(n + 1, R(0));
    for (int i = 0; i <= n; ++i) {
      bs[i] = wide(bb[i]) / wide(aa[0]);
      as[i] = wide(aa[i]) / wide(aa[0]);
    }
    for (int i = 0; dly && i < n; ++i) ds[i] = wide(dly[i]);
    b.push_back(bs);
    a.push_back(as);
    d.push_back(ds);
  }
  // The same with a zero delay line.
  template <class T, class W>
  void add(const T* bb, const T* aa, int n, W wide) {
    add(bb, aa, n, static_cast<const T*>(nullptr), wide);
  }

  R step(R x) {
    for (std::size_t s = 0; s < b.size(); ++s) {
      const std::size_t n = b[s].size() - 1;
      auto& dd = d[s];
      const R y = b[s][0] * x + dd[0];
      for (std::size_t i = 0; i < n; ++i) dd[i] = b[s][i + 1] * x - a[s][i + 1] * y + dd[i + 1];
      x = y;
    }
    return x;
  }
};

#endif  // OVK_TESTS_SIGNAL_IIR_REF_H
