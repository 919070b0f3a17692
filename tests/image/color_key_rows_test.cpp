// Color-key rows against the per-pixel rule: widths around the block sizes,
// every destination address modulo 16, keys of zeros met by many pixels and
// by pixels matching only some samples, the destination aliased with either
// source, and nothing written past a row.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "ovki.h"

namespace {

template <class T>
using Fn = StatusCode (*)(const T*, int, const T*, int, T*, int, ImageSize, const T*);

template <class T, int Ch>
void run(Fn<T> fn, const char* name) {
  std::mt19937 g(Ch * 31 + sizeof(T));
  std::uniform_int_distribution<int> bit(0, 3);
  const T key[4] = {0, 0, 0, 0};
  for (int w : {1, 15, 16, 17, 47, 48, 49})
    for (int off = 0; off < 16; ++off)
      for (int alias = 0; alias < 3; ++alias) {
        SCOPED_TRACE(testing::Message() << name << " w " << w << " off " << off << " alias " << alias);
        const int h = 3, rowBytes = w * Ch * int(sizeof(T)), step = rowBytes + 16 + int(sizeof(T)) * 3;
        std::vector<uint8_t> a(size_t(step) * h + 64), b(a.size()), d(a.size(), 0xEE);
        // Mostly zeros and ones, so that whole pixels, partial pixels and
        // no samples meet the key.
        for (size_t i = 0; i + sizeof(T) <= a.size(); i += sizeof(T)) {
          const T va = T(bit(g) == 0 ? 1 : 0), vb = T(g());
          std::memcpy(&a[i], &va, sizeof(T));
          std::memcpy(&b[i], &vb, sizeof(T));
        }
        std::vector<uint8_t> want(d.size());
        const std::vector<uint8_t> a0 = a, b0 = b;
        // The model: dst as it would be written, with off bytes of lead.
        std::vector<uint8_t>& target = alias == 1 ? a : alias == 2 ? b : d;
        want = target;
        for (int y = 0; y < h; ++y)
          for (int x = 0; x < w; ++x) {
            const size_t at = size_t(off) + size_t(y) * step + size_t(x) * Ch * sizeof(T);
            bool match = true;
            for (int c = 0; c < Ch; ++c) {
              T v;
              std::memcpy(&v, &a0[at + c * sizeof(T)], sizeof(T));
              match &= v == key[c];
            }
            std::memcpy(&want[at], match ? &b0[at] : &a0[at], Ch * sizeof(T));
          }
        const T* s1 = reinterpret_cast<const T*>(a.data() + off);
        const T* s2 = reinterpret_cast<const T*>(b.data() + off);
        T* dst = reinterpret_cast<T*>(target.data() + off);
        ASSERT_EQ(fn(s1, step, s2, step, dst, step, {w, h}, key), StatusOk);
        ASSERT_EQ(target, want);
      }
}

template <class T, StatusCode (*F)(const T*, int, const T*, int, T*, int, ImageSize, T)>
StatusCode one(const T* a, int as, const T* b, int bs, T* d, int ds, ImageSize r, const T* k) {
  return F(a, as, b, bs, d, ds, r, k[0]);
}

TEST(ColorKeyRows, EveryLayoutWidthAndAddress) {
  run<uint8_t, 1>(one<uint8_t, ovkiCompColorKey_8u_C1R>, "8u C1");
  run<uint8_t, 3>(ovkiCompColorKey_8u_C3R, "8u C3");
  run<uint8_t, 4>(ovkiCompColorKey_8u_C4R, "8u C4");
  run<uint16_t, 1>(one<uint16_t, ovkiCompColorKey_16u_C1R>, "16u C1");
  run<uint16_t, 3>(ovkiCompColorKey_16u_C3R, "16u C3");
  run<uint16_t, 4>(ovkiCompColorKey_16u_C4R, "16u C4");
  run<int16_t, 3>(ovkiCompColorKey_16s_C3R, "16s C3");
}

}  // namespace
