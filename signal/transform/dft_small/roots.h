// cos(2*pi*m/N) and sin(2*pi*m/N), m = 0..(N-1)/2 (m = 0..4 for N = 9),
// correctly rounded in each precision, for the small odd DFT lengths.
#ifndef OVK_SIGNAL_TRANSFORM_DFT_SMALL_ROOTS_H
#define OVK_SIGNAL_TRANSFORM_DFT_SMALL_ROOTS_H

namespace ovk::dft {

// The primary template is only declared, so a length without a specialisation below fails to
// compile. Each table stops at the half circle, and FixedRoots supplies the rest: an index i above
// (N-1)/2 reads c[N-i] and the negated s[N-i]. Array sizes must therefore stay (N+1)/2.
template <class T, int N>
struct SmallRoots;
template <>
struct SmallRoots<float, 3> {
  static constexpr float c[2] = {1.000000000e+00f, -5.000000000e-01f};
  // Float literals spell out the rounded float itself, so they part from the double table around
  // the eighth digit: 0.8660253882 here, 0.8660254038 there. Both are sin(2*pi/3).
  static constexpr float s[2] = {0.000000000e+00f, 8.660253882e-01f};
};
template <>
struct SmallRoots<double, 3> {
  static constexpr double c[2] = {1.00000000000000000e+00, -5.00000000000000000e-01};
  static constexpr double s[2] = {0.00000000000000000e+00, 8.66025403784438597e-01};
};
template <>
struct SmallRoots<float, 5> {
  // For prime N the pair loops never reach index 0, since q*k mod N is nonzero for 0 < q, k < N;
  // entry 0 keeps the subscript equal to the angle number.
  static constexpr float c[3] = {1.000000000e+00f, 3.090170026e-01f, -8.090170026e-01f};
  static constexpr float s[3] = {0.000000000e+00f, 9.510565400e-01f, 5.877852440e-01f};
};
template <>
struct SmallRoots<double, 5> {
  // Example for frequency 2: the angle indices run 2, 4, and index 4 mirrors to c[1] = 0.309 and
  // -s[1] = -0.951.
  static constexpr double c[3] = {1.00000000000000000e+00, 3.09016994374947451e-01, -8.09016994374947451e-01};
  static constexpr double s[3] = {0.00000000000000000e+00, 9.51056516295153531e-01, 5.87785252292473137e-01};
};
template <>
struct SmallRoots<float, 7> {
  static constexpr float c[4] = {1.000000000e+00f, 6.234897971e-01f, -2.225209326e-01f, -9.009688497e-01f};
  static constexpr float s[4] = {0.000000000e+00f, 7.818315029e-01f, 9.749279022e-01f, 4.338837266e-01f};
};
template <>
struct SmallRoots<double, 7> {
  static constexpr double c[4] = {1.00000000000000000e+00, 6.23489801858733483e-01, -2.22520933956314393e-01, -9.00968867902419146e-01};
  static constexpr double s[4] = {0.00000000000000000e+00, 7.81831482468029804e-01, 9.74927912181823619e-01, 4.33883739117558120e-01};
};
template <>
struct SmallRoots<float, 9> {
  // The 3 x 3 step of the real 9-point kernel reads these entries directly as twiddles, without
  // the mirror, at p = 1 and 2 only.
  static constexpr float c[5] = {1.000000000e+00f, 7.660444379e-01f, 1.736481786e-01f, -5.000000000e-01f, -9.396926165e-01f};
  // Sines are stored positive; the forward sign of exp(-2*pi*i*p/9) is applied where the twiddle
  // is built.
  static constexpr float s[5] = {0.000000000e+00f, 6.427876353e-01f, 9.848077297e-01f, 8.660253882e-01f, 3.420201540e-01f};
};
template <>
struct SmallRoots<double, 9> {
  static constexpr double c[5] = {1.00000000000000000e+00, 7.66044443118978013e-01, 1.73648177666930359e-01, -5.00000000000000000e-01, -9.39692620785908428e-01};
  static constexpr double s[5] = {0.00000000000000000e+00, 6.42787609686539363e-01, 9.84807753012208020e-01, 8.66025403784438597e-01, 3.42020143325668713e-01};
};
template <>
struct SmallRoots<float, 11> {
  static constexpr float c[6] = {1.000000000e+00f, 8.412535191e-01f, 4.154150188e-01f, -1.423148364e-01f, -6.548607349e-01f, -9.594929814e-01f};
  static constexpr float s[6] = {0.000000000e+00f, 5.406408310e-01f, 9.096319675e-01f, 9.898214340e-01f, 7.557495832e-01f, 2.817325592e-01f};
};
template <>
struct SmallRoots<double, 11> {
  // Index 6 is the first one mirrored here: it reads c[5] and -s[5].
  static constexpr double c[6] = {1.00000000000000000e+00, 8.41253532831181206e-01, 4.15415013001886435e-01, -1.42314838273285144e-01, -6.54860733945285101e-01, -9.59492973614497369e-01};
  static constexpr double s[6] = {0.00000000000000000e+00, 5.40640817455597555e-01, 9.09631995354518330e-01, 9.89821441880932684e-01, 7.55749574354258269e-01, 2.81732556841429671e-01};
};
template <>
struct SmallRoots<float, 13> {
  static constexpr float c[7] = {1.000000000e+00f, 8.854560256e-01f, 5.680647492e-01f, 1.205366775e-01f, -3.546048999e-01f, -7.485107780e-01f, -9.709418416e-01f};
  static constexpr float s[7] = {0.000000000e+00f, 4.647231698e-01f, 8.229838610e-01f, 9.927088618e-01f, 9.350162148e-01f, 6.631226540e-01f, 2.393156588e-01f};
};
template <>
struct SmallRoots<double, 13> {
  static constexpr double c[7] = {1.00000000000000000e+00, 8.85456025653209911e-01, 5.68064746731155812e-01, 1.20536680255323048e-01, -3.54604887042535621e-01, -7.48510748171101081e-01, -9.70941817426052012e-01};
  // Every stored angle is below pi, so no sine here is negative. Example for frequency 5: indices
  // 5, 10, 15 - 13 = 2, and so on, where index 10 gives -s[3].
  static constexpr double s[7] = {0.00000000000000000e+00, 4.64723172043768562e-01, 8.22983865893656352e-01, 9.92708874098053973e-01, 9.35016242685414833e-01, 6.63122658240795193e-01, 2.39315664287557767e-01};
};

}  // namespace ovk::dft

#endif  // OVK_SIGNAL_TRANSFORM_DFT_SMALL_ROOTS_H
