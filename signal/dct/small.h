// Orthonormal DCT-II / DCT-III of 1, 2, 4 and 8 points, scaling included.
// Every kernel reads all inputs before it writes, so src may equal dst.
#ifndef OVK_SIGNAL_DCT_SMALL_H
#define OVK_SIGNAL_DCT_SMALL_H

namespace ovk::dct {

// Computes the shortest transforms with fixed arithmetic, without tables or a work buffer. The 4-
// and 8-point forward kernels fold the input into sums and differences of mirrored samples; the
// sums feed the even coefficients and the differences the odd ones, and the inverses run these
// steps backwards. Two function-pointer tables, one for each direction, give the kernel for a
// length.
template <class T>
void sDCT_1(const T* s, T* d) {
  d[0] = s[0];
}

// The 2-point DCT-II and DCT-III matrices are equal.
template <class T>
void sDCT_2(const T* s, T* d) {
  const T r = T(0.7071067811865476);
  const T a = s[0] * r, b = s[1] * r;
  d[0] = a + b;
  d[1] = a - b;
}

template <class T>
struct Dct4Const {
  static constexpr T A = T(0.6532814824381883);  // cos(pi/8)/sqrt(2)
  static constexpr T B = T(0.2705980500730985);  // cos(3pi/8)/sqrt(2)
};

template <class T>
void sDCTfwd_4(const T* x, T* X) {
  constexpr T A = Dct4Const<T>::A, B = Dct4Const<T>::B;
  // For x = 1, 2, 3, 4 the sums s and t are both 5 and the differences d and e are -3 and -1,
  // giving X = 5, -2.230, 0, -0.159. The squares still add up to 30, as they must in an
  // orthonormal transform.
  const T s = x[0] + x[3], d = x[0] - x[3], t = x[1] + x[2], e = x[1] - x[2];
  X[0] = T(0.5) * (s + t);
  X[2] = T(0.5) * (s - t);
  X[1] = A * d + B * e;
  X[3] = B * d - A * e;
}

template <class T>
void sDCTinv_4(const T* X, T* x) {
  constexpr T A = Dct4Const<T>::A, B = Dct4Const<T>::B;
  const T p = T(0.5) * (X[0] + X[2]), q = T(0.5) * (X[0] - X[2]);
  const T u = A * X[1] + B * X[3], v = B * X[1] - A * X[3];
  x[0] = p + u;
  x[3] = p - u;
  x[1] = q + v;
  x[2] = q - v;
}

template <class T>
struct Dct8Const {
  static constexpr T H = T(0.3535533905932738);    // 1/sqrt(8)
  static constexpr T C1 = T(0.46193976625564337);  // cos(pi/8)/2
  static constexpr T C3 = T(0.1913417161825449);   // cos(3pi/8)/2
  static constexpr T R = T(1.4142135623730951);
  // cos(j pi/16) / (2 sqrt 2)
  static constexpr T E1 = T(0.3467599613305369), E7 = T(0.06897484482073576);
  static constexpr T E5 = T(0.1964237395967756), E3 = T(0.2939689006048397);
};

template <class T>
void sDCTfwd_8(const T* x, T* X) {
  using K = Dct8Const<T>;
  const T a0 = x[0] + x[7], a1 = x[1] + x[6], a2 = x[2] + x[5], a3 = x[3] + x[4];
  const T b0 = x[0] - x[7], b1 = x[1] - x[6], b2 = x[2] - x[5], b3 = x[3] - x[4];
  const T s03 = a3 + a0, s12 = a2 + a1;
  const T f = a0 - a3, g = a1 - a2;
  // Scaling b0 and b3 by sqrt(2) lets plane rotations replace a 4 by 4 product. In X[1], for
  // example, b1 gets E1 + E7, which equals cos(3 pi/16)/2 because cos(pi/16) + cos(7 pi/16) =
  // sqrt(2) cos(3 pi/16).
  const T b0r = K::R * b0, b3r = K::R * b3, u = b2 + b1, v = b1 - b2;
  const T p = u + b0r, q = b0r - u, r = b3r + v, t = b3r - v;
  X[0] = K::H * (s03 + s12);
  X[4] = K::H * (s03 - s12);
  X[2] = K::C1 * f + K::C3 * g;
  X[6] = K::C3 * f - K::C1 * g;
  X[1] = K::E7 * r + K::E1 * p;
  X[7] = K::E7 * p - K::E1 * r;
  X[5] = K::E3 * t + K::E5 * q;
  X[3] = K::E3 * q - K::E5 * t;
}

// The transposed flow graph of sDCTfwd_8.
template <class T>
void sDCTinv_8(const T* X, T* x) {
  using K = Dct8Const<T>;
  const T o1 = K::E1 * X[1] + K::E7 * X[7], o2 = K::E7 * X[1] - K::E1 * X[7];
  const T o3 = K::E5 * X[5] + K::E3 * X[3], o4 = K::E3 * X[5] - K::E5 * X[3];
  const T e0 = K::H * X[0], e4 = K::H * X[4];
  const T g1 = K::C1 * X[2] + K::C3 * X[6], g2 = K::C3 * X[2] - K::C1 * X[6];
  const T m = K::R * (o1 + o3), w = K::R * (o4 + o2), j = o1 - o3, l = o2 - o4;
  // P, S, U and Q are the even-coefficient parts of outputs 0, 1, 2 and 3. Adding the odd part
  // gives x[n], subtracting it gives x[7 - n].
  const T P = e0 + e4 + g1, Q = e0 + e4 - g1, S = (e0 - e4) + g2, U = (e0 - e4) - g2;
  const T y = j + l, z = j - l;
  x[0] = P + m;
  x[7] = P - m;
  x[1] = S + y;
  x[6] = S - y;
  x[2] = U + z;
  x[5] = U - z;
  x[3] = Q + w;
  x[4] = Q - w;
}

template <class T>
using SmallKernel = void (*)(const T*, T*);

// Indexed by N - 1; only N = 1, 2, 4 and 8 are ever selected.
template <class T>
inline constexpr SmallKernel<T> tbl_sDCTfwd_small[8] = {
    sDCT_1<T>, sDCT_2<T>, nullptr, sDCTfwd_4<T>, nullptr, nullptr, nullptr, sDCTfwd_8<T>};
// Lengths 1 and 2 reuse the forward kernels, since those matrices are their own inverses. A null
// slot, such as index 2 for N = 3, must not be called.
template <class T>
inline constexpr SmallKernel<T> tbl_sDCTinv_small[8] = {
    sDCT_1<T>, sDCT_2<T>, nullptr, sDCTinv_4<T>, nullptr, nullptr, nullptr, sDCTinv_8<T>};

}  // namespace ovk::dct

#endif
