// Builder of the real prime-factor plan: factorisation, stage records, index
// table and the rounded twiddle and direct tables (computed in long double).
#include "signal/transform/dft_real/plan.h"

#include <cmath>
#include <cstring>

#include "signal/transform/dft_real/stages.h"

namespace ovk {
namespace {

struct Chain {
  int count = 0;  // radices plus the last factor
  int f[kRealPfMaxStages + 1];
};

// Prime factors of odd n in nondecreasing order; false when n is even,
// prime, too small, or has a factor above the limit.
bool factorChain(int n, Chain& ch) {
  if (n < 17 || n % 2 == 0) return false;
  int rest = n;
  for (int p = 3; p <= kRealPfMaxPrime && rest > 1; p += 2) {
    while (rest % p == 0) {
      if (ch.count > kRealPfMaxStages) return false;
      ch.f[ch.count++] = p;
      rest /= p;
    }
  }
  return rest == 1 && ch.count >= 2;
}

bool dedicated(int r) { return r == 3 || r == 5 || r == 7 || r == 11 || r == 13; }

size_t align64(size_t v) { return (v + 63) & ~size_t(63); }

template <class T>
Cplx<T> root(int64_t num, int64_t den) {
  const long double a = -2.0L * 3.141592653589793238462643383279502884L *
                        static_cast<long double>(num % den) / static_cast<long double>(den);
  return {static_cast<T>(cosl(a)), static_cast<T>(sinl(a))};
}

// Bytes of the twiddle table of a stage of radix r and sub-length M.
template <class T>
size_t twiddleBytes(int r, int M) {
  if (r == 3 || r == 5) {
    const int G = kTwRowCols<T>;
    return size_t((M + G - 1) / G) * r * 64;
  }
  if (dedicated(r)) return size_t(r - 1) * M * sizeof(Cplx<T>);
  return size_t(r) * M * sizeof(Cplx<T>);
}

// Walks the tables of the plan of chain ch in build order; with mem null it
// only adds up the sizes.
template <class T>
size_t layout(int n, const Chain& ch, unsigned char* mem) {
  const int K = ch.count - 2;
  size_t off = align64(sizeof(RealPfPlan<T>));
  auto* plan = reinterpret_cast<RealPfPlan<T>*>(mem);
  if (mem) {
    std::memset(mem, 0, sizeof(RealPfPlan<T>));
    plan->K = K;
  }
  // stage records and the unsplit level
  int sub = n, stride = 1, blocks = 1, level = -1, g = 0;
  for (int m = 0; m <= K; ++m) {
    const int r = ch.f[m], len = sub;
    sub /= r;
    if (mem) plan->stage[m] = {r, sub, stride, blocks, nullptr, nullptr};
    if (level < 0 && (len <= kRealPfSplitLen || m == K)) level = m;
    blocks = len >= kRealPfSplitLen + 1 ? 1 : blocks * r;
    stride *= r;
    if (r >= 14 && r > g) g = r;
  }
  const int L = ch.f[K + 1];
  if (L >= 14 && L > g) g = L;
  if (mem) {
    plan->stage[K + 1] = {L, 1, stride, 1, nullptr, nullptr};
    plan->workBytes = int32_t(2 * sizeof(T) * (size_t(n) + g) + 128);
  }
  // index table: digits t_level .. t_(K-1), the first most significant
  int groups = 1;
  for (int m = level; m < K; ++m) groups *= ch.f[m];
  if (mem) {
    auto* P = reinterpret_cast<int32_t*>(mem + off);
    for (int j = 0; j < groups; ++j) {
      int rest = j, p = 0;
      for (int m = K - 1; m >= level; --m) {
        p += (rest % ch.f[m]) * plan->stage[m].stride;
        rest /= ch.f[m];
      }
      P[j] = p;
    }
    plan->index = P;
  }
  off = align64(off + sizeof(int32_t) * size_t(groups));
  // twiddle and direct tables
  sub = n;
  for (int m = 0; m <= K + 1; ++m) {
    const int r = ch.f[m];
    if (m <= K) {
      const int len = sub;
      sub /= r;
      const size_t tb = twiddleBytes<T>(r, sub);
      if (mem) {
        auto* tw = reinterpret_cast<Cplx<T>*>(mem + off);
        std::memset(tw, 0, tb);
        for (int j = 0; j < sub; ++j)
          for (int p = (r == 3 || r == 5 || dedicated(r)) ? 1 : 0; p < r; ++p) {
            size_t at;
            if (r == 3 || r == 5) {
              const int G = kTwRowCols<T>;
              at = size_t(r - 1) * G * (j / G) + size_t(p - 1) * G + j % G;
            } else if (dedicated(r)) {
              at = size_t(r - 1) * j + (p - 1);
            } else {
              at = size_t(j) * r + p;
            }
            tw[at] = root<T>(int64_t(p) * j, len);
          }
        plan->stage[m].twiddle = tw;
      }
      off = align64(off + tb);
    }
    if (!dedicated(r)) {
      if (mem) {
        auto* d = reinterpret_cast<Cplx<T>*>(mem + off);
        for (int q = 0; q < r; ++q) d[q] = root<T>(q, r);
        plan->stage[m].direct = d;
      }
      off = align64(off + sizeof(Cplx<T>) * size_t(r));
    }
  }
  return off;
}

}  // namespace

template <class T>
size_t realPfPlanBytes(int n) {
  Chain ch;
  return factorChain(n, ch) ? layout<T>(n, ch, nullptr) : 0;
}

template <class T>
const RealPfPlan<T>* realPfPlanInit(int n, void* mem) {
  Chain ch;
  if (!factorChain(n, ch)) return nullptr;
  layout<T>(n, ch, static_cast<unsigned char*>(mem));
  return static_cast<const RealPfPlan<T>*>(mem);
}

template size_t realPfPlanBytes<float>(int);
template size_t realPfPlanBytes<double>(int);
template const RealPfPlan<float>* realPfPlanInit<float>(int, void*);
template const RealPfPlan<double>* realPfPlanInit<double>(int, void*);

}  // namespace ovk
