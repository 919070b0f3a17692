// Checks of two-image element-wise operations (multiplication, division,
// logic) against a per-element reference: out of place, into the second
// source itself, in place; row geometries with padding, contiguous rows,
// and rows that start off the element alignment; bytes outside the computed
// channels unchanged.
#ifndef OVK_TESTS_IMAGE_BINARY_CHECK_H
#define OVK_TESTS_IMAGE_BINARY_CHECK_H

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "image/byte_image.h"
#include "ovki.h"

namespace ovktest {

// The common signature: first source, second source, destination, each with a step in bytes, then
// the size and a scale factor. Forms without a factor are fitted to it by the adapters below.
template <class T>
using BinFn = std::function<StatusCode(const T*, int, const T*, int, T*, int, ImageSize, int)>;
// In-place form: the second source is also the destination.
template <class T>
using BinIFn = std::function<StatusCode(const T*, int, T*, int, ImageSize, int)>;

// Adapters for the forms without a scale factor.
template <class T, class F>
BinFn<T> noSf(F f) {
  // The trailing scale factor is accepted and dropped. f is captured by value, so the adapter does
  // not depend on the caller's variable.
  return [f](const T* a, int as, const T* b, int bs, T* d, int ds, ImageSize r, int) { return f(a, as, b, bs, d, ds, r); };
}
template <class T, class F>
BinIFn<T> noSfI(F f) {
  return [f](const T* a, int as, T* b, int bs, ImageSize r, int) { return f(a, as, b, bs, r); };
}

// w counts pixels, while padBytes and offset count bytes whatever the element type.
struct Geometry {
  int w, h, padBytes, offset;
};
inline const std::vector<Geometry>& geometries() {
  // Odd paddings make the row step no multiple of a wider element: 40 two-byte elements and 3
  // bytes give a step of 83, so the alignment changes from row to row.
  static const std::vector<Geometry> g = {{1, 1, 0, 0}, {7, 3, 0, 0}, {33, 3, 5, 0}, {40, 9, 3, 1}, {17, 17, 2, 0}};
  return g;
}

// ref(x, y, f): the element of first source x and second source y.
// prep(a, b): fills the sources (random bytes otherwise). warn(x, y): the
// element makes the call return StatusZeroDivisorMet.
template <class T>
struct BinaryCase {
  const char* name;
  // elems is the number of channels in a pixel and computed how many leading ones the operation
  // writes. With 4 and 3 the last channel must keep its old bytes.
  int elems, computed;
  BinFn<T> fn;
  BinIFn<T> fnI;
  std::vector<int> factors;
  std::function<T(T, T, int)> ref;
  std::function<void(ByteImage<T>&, ByteImage<T>&)> prep = nullptr;
  std::function<bool(T, T)> warn = nullptr;
};

template <class T>
void checkBinary(const BinaryCase<T>& c) {
  for (int f : c.factors)
    for (const Geometry& g : geometries()) {
      const int n = g.w * c.elems;
      const int rowBytes = n * static_cast<int>(sizeof(T));
      // b has twice the padding of a and d, so using the wrong step shows wherever there is
      // padding.
      ByteImage<T> a(n, g.h, rowBytes + g.padBytes, g.offset), b(n, g.h, rowBytes + 2 * g.padBytes, g.offset),
          d(n, g.h, rowBytes + g.padBytes, g.offset);
      if (c.prep) c.prep(a, b);
      // A copy of b with the same step and offset, taken before any call. The same expected bytes
      // then serve both checks that write over the second source.
      ByteImage<T> b2(n, g.h, b.step(), g.offset);
      b2.buf.assign(b.bytes());
      // The expected images start from the current bytes, so padding and uncomputed channels are
      // compared as well.
      std::vector<std::uint8_t> wantD = d.bytes(), wantB = b.bytes();
      bool warned = false;
      for (int r = 0; r < g.h; ++r)
        for (int e = 0; e < n; ++e) {
          if (e % c.elems >= c.computed) continue;
          const T x = a.get(r, e), y = b.get(r, e), v = c.ref(x, y, f);
          // Copied as bytes because the element may not be aligned for T.
          std::memcpy(wantD.data() + d.pos(r, e), &v, sizeof(T));
          std::memcpy(wantB.data() + b.pos(r, e), &v, sizeof(T));
          // Only computed channels can raise the warning, and one such element is enough for the
          // whole call.
          if (c.warn && c.warn(x, y)) warned = true;
        }
      const StatusCode want = warned ? StatusZeroDivisorMet : StatusOk;
      const ImageSize roi{g.w, g.h};
      ASSERT_EQ(c.fn(a.data(), a.step(), b.data(), b.step(), d.data(), d.step(), roi, f), want)
          << c.name << " f=" << f << " w=" << g.w;
      const std::vector<std::uint8_t> gotD = d.bytes();
      // Compared byte by byte so that a failure gives the position.
      for (std::size_t i = 0; i < gotD.size(); ++i)
        ASSERT_EQ(gotD[i], wantD[i]) << c.name << " f=" << f << " w=" << g.w << " h=" << g.h << " byte " << i;
      // Into the second source itself, then in place on a copy.
      ASSERT_EQ(c.fn(a.data(), a.step(), b.data(), b.step(), b.data(), b.step(), roi, f), want) << c.name;
      // The call has overwritten b, so this step must follow the one that writes to d.
      ASSERT_EQ(b.bytes(), wantB) << c.name << " dst = second source, f=" << f << " w=" << g.w;
      // b2 still holds the original second source here.
      ASSERT_EQ(c.fnI(a.data(), a.step(), b2.data(), b2.step(), roi, f), want) << c.name;
      ASSERT_EQ(b2.bytes(), wantB) << c.name << " in place, f=" << f << " w=" << g.w;
    }
}

// Here v points to one constant per channel and the scale factor comes last.
template <class T>
using ConstFn = std::function<StatusCode(const T*, int, const T*, T*, int, ImageSize, int)>;
template <class T>
using ConstIFn = std::function<StatusCode(const T*, T*, int, ImageSize, int)>;

// Adapters: C1 forms take the constant by value; forms without a factor.
template <class T, class F>
ConstFn<T> byValue(F f) {
  // Reads only the first constant, which is why this adapter fits one-channel forms alone.
  return [f](const T* s, int ss, const T* v, T* d, int ds, ImageSize r, int sf) { return f(s, ss, *v, d, ds, r, sf); };
}
template <class T, class F>
ConstIFn<T> byValueI(F f) {
  return [f](const T* v, T* d, int ds, ImageSize r, int sf) { return f(*v, d, ds, r, sf); };
}
template <class T, class F>
ConstFn<T> byValueNoSf(F f) {
  return [f](const T* s, int ss, const T* v, T* d, int ds, ImageSize r, int) { return f(s, ss, *v, d, ds, r); };
}
template <class T, class F>
ConstIFn<T> byValueNoSfI(F f) {
  return [f](const T* v, T* d, int ds, ImageSize r, int) { return f(*v, d, ds, r); };
}
template <class T, class F>
ConstFn<T> constNoSf(F f) {
  // Passes the pointer on unchanged, for forms that read a constant per channel, and drops the
  // factor.
  return [f](const T* s, int ss, const T* v, T* d, int ds, ImageSize r, int) { return f(s, ss, v, d, ds, r); };
}
template <class T, class F>
ConstIFn<T> constNoSfI(F f) {
  return [f](const T* v, T* d, int ds, ImageSize r, int) { return f(v, d, ds, r); };
}

// ref(x, c, f): the element of source x with its channel's constant c.
template <class T>
struct ConstCase {
  const char* name;
  // As in BinaryCase, channels from computed onward must stay unchanged.
  int elems, computed;
  ConstFn<T> fn;
  ConstIFn<T> fnI;
  std::vector<int> factors;
  std::vector<std::vector<T>> values;  // constant sets, one element per channel
  std::function<T(T, T, int)> ref;
  std::function<void(ByteImage<T>&)> prep = nullptr;
};

template <class T>
void checkConstant(const ConstCase<T>& c) {
  for (const std::vector<T>& vals : c.values)
    for (int f : c.factors)
      for (const Geometry& g : geometries())
        for (int w : {g.w, 1100 + g.w}) {
          // The long rows run only for the low geometries, giving widths 1101, 1107 and 1133.
          if (w > 1000 && g.h > 3) continue;
          const int n = w * c.elems, rowBytes = n * static_cast<int>(sizeof(T));
          ByteImage<T> s(n, g.h, rowBytes + g.padBytes, g.offset), d(n, g.h, rowBytes + 2 * g.padBytes, g.offset);
          if (c.prep) c.prep(s);
          // Copied before the first call, with the layout of s, so that wantS fits it byte for
          // byte.
          ByteImage<T> s2(n, g.h, s.step(), g.offset);
          s2.buf.assign(s.bytes());
          std::vector<std::uint8_t> wantD = d.bytes(), wantS = s.bytes();
          for (int r = 0; r < g.h; ++r)
            for (int e = 0; e < n; ++e) {
              if (e % c.elems >= c.computed) continue;
              // Channel e % elems selects the constant, so each set needs at least computed
              // entries.
              const T v = c.ref(s.get(r, e), vals[e % c.elems], f);
              std::memcpy(wantD.data() + d.pos(r, e), &v, sizeof(T));
              std::memcpy(wantS.data() + s.pos(r, e), &v, sizeof(T));
            }
          const ImageSize roi{w, g.h};
          ASSERT_EQ(c.fn(s.data(), s.step(), vals.data(), d.data(), d.step(), roi, f), StatusOk) << c.name;
          const std::vector<std::uint8_t> got = d.bytes();
          // The unary plus on the constant in the message prints 8-bit values as numbers, not
          // characters.
          for (std::size_t i = 0; i < got.size(); ++i)
            ASSERT_EQ(got[i], wantD[i]) << c.name << " f=" << f << " w=" << w << " h=" << g.h << " byte " << i
                                        << " c0=" << +vals[0];
          // s2 serves as source and destination at once.
          ASSERT_EQ(c.fnI(vals.data(), s2.data(), s2.step(), roi, f), StatusOk) << c.name;
          ASSERT_EQ(s2.bytes(), wantS) << c.name << " in place f=" << f << " w=" << w;
        }
}

}  // namespace ovktest

#endif  // OVK_TESTS_IMAGE_BINARY_CHECK_H
