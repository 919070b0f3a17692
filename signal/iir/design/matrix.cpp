// Cofactor inverse and real-matrix eigenvalues for the IIR design.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

#include "signal/iir/design/design.h"
#include "signal/scalar/scalar.h"

namespace ovk::iir {
namespace {

// Inverts a small real matrix through its adjugate and finds the eigenvalues of a real matrix by
// shifted QR. The inverse eliminates on a scratch copy to get the determinant and refuse singular
// input, then reuses that scratch for one minor after another. The eigenvalue routine works inside
// the caller's array, reducing it to Hessenberg form and then splitting eigenvalues off its lower
// end, singly or in pairs. Neither keeps state between calls. The singularity threshold is
// absolute, not scaled to the size of the entries.
constexpr double kEps = 2.220446049250313e-16;

// Widening to 64 bits before the multiplication keeps a large index times a large byte stride from
// overflowing int.
inline double& at(double* base, int s1, int s2, int r, int c) {
  return *reinterpret_cast<double*>(reinterpret_cast<uint8_t*>(base) + int64_t(r) * s1 + int64_t(c) * s2);
}
inline double at(const double* base, int s1, int s2, int r, int c) {
  return *reinterpret_cast<const double*>(reinterpret_cast<const uint8_t*>(base) + int64_t(r) * s1 + int64_t(c) * s2);
}

inline bool strideOk(int s) { return s > 0 && s % 8 == 0; }

}  // namespace

// dst must not overlap src: each minor is read afresh from src while earlier results are already
// being stored in dst.
StatusCode ownInvert_Matrx_64f(const double* src, int s1, int s2, double* scratch, double* dst, int d1, int d2,
                               int n) {
  if (!src || !dst || !scratch) return StatusNullPointer;
  if (n < 1) return StatusBadSize;
  if (!strideOk(s1) || !strideOk(s2) || !strideOk(d1) || !strideOk(d2)) return StatusBadMatrixStride;
  if (n == 1) {
    const double a = at(src, s1, s2, 0, 0);
    if (std::fabs(a) <= kEps) return StatusSingularMatrix;
    at(dst, d1, d2, 0, 0) = 1.0 / a;
    return StatusOk;
  }
  double* b = scratch;
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c) b[r * n + c] = at(src, s1, s2, r, c);
  double det = 1.0;
  for (int k = 0; k < n; ++k) {
    // The pivot is sought along row k, so columns are exchanged, and each exchange flips the sign
    // of det. Rows above k are not read again, which is why the swap starts at row k.
    int piv = k;
    for (int c = k + 1; c < n; ++c)
      if (std::fabs(b[k * n + c]) > std::fabs(b[k * n + piv])) piv = c;
    const double v = b[k * n + piv];
    if (std::fabs(v) <= kEps) return StatusSingularMatrix;
    if (piv != k) {
      for (int r = k; r < n; ++r) std::swap(b[r * n + k], b[r * n + piv]);
      det = -det;
    }
    det = det * v;
    for (int c = k; c < n; ++c) b[k * n + c] = b[k * n + c] / v;
    for (int r = k + 1; r < n; ++r) {
      const double f = b[r * n + k];
      for (int c = k; c < n; ++c) b[r * n + c] -= f * b[k * n + c];
    }
  }
  // Pivots that pass one by one can still multiply to too little: 1e-8 times 1e-8 is 1e-16, below
  // kEps.
  if (std::fabs(det) <= kEps) return StatusSingularMatrix;
  const double g = 1.0 / det;
  const int m1 = n - 1;
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      // The eliminated copy is no longer needed once det is known, and a minor of (n - 1)^2 values
      // fits in the same scratch.
      double* mm = scratch;
      for (int r = 0, rr = 0; r < n; ++r) {
        if (r == i) continue;
        for (int c = 0, cc = 0; c < n; ++c) {
          if (c == j) continue;
          mm[rr * m1 + cc++] = at(src, s1, s2, r, c);
        }
        ++rr;
      }
      double m = 1.0;
      for (int t = 0; t < m1; ++t) {
        const double v = mm[t * m1 + t];
        if (std::fabs(v) <= kEps) {
          m = 0.0;
          continue;
        }
        m = v * m;
        for (int c = t; c < m1; ++c) mm[t * m1 + c] = mm[t * m1 + c] / v;
        for (int r = t + 1; r < m1; ++r) {
          const double f = mm[r * m1 + t];
          for (int c = t; c < m1; ++c) mm[r * m1 + c] -= f * mm[t * m1 + c];
        }
      }
      const double e = g * m;
      // Indices are exchanged because the inverse is the transposed cofactor matrix over det. For
      // a 2 x 2 source, i = 0 and j = 1 leave the minor src(1,0), stored negated at dst(1,0).
      at(dst, d1, d2, j, i) = ((i + j) & 1) ? -e : e;
    }
  }
  return StatusOk;
}

StatusCode ownEigenVal_64f(double* a, int n, double* wr, double* wi) {
  auto A = [a, n](int r, int c) -> double& { return a[r * n + c]; };
  auto tol = [](double q) { return std::fabs(q * 100.0 * 5e-16); };
  // Reduction to upper Hessenberg form by stabilised elementary transforms.
  for (int m = 1; m + 1 < n; ++m) {
    double x = 0.0;
    int i = m;
    for (int r = m; r < n; ++r)
      if (std::fabs(A(r, m - 1)) > std::fabs(x)) {
        x = A(r, m - 1);
        i = r;
      }
    // Rows and columns are exchanged alike, and each row subtraction below is paired with the
    // opposite column addition, so every step is a similarity and keeps the eigenvalues.
    if (i != m) {
      for (int c = m - 1; c < n; ++c) std::swap(A(i, c), A(m, c));
      for (int r = 0; r < n; ++r) std::swap(A(r, i), A(r, m));
    }
    if (x != 0.0) {
      for (int r = m + 1; r < n; ++r) {
        double y = A(r, m - 1);
        if (y == 0.0) continue;
        y = y / x;
        // The multiplier stays below the subdiagonal, where the norm and the split test do not
        // look; the QR sweep zeroes such entries before it uses them.
        A(r, m - 1) = y;
        for (int c = m; c < n; ++c) A(r, c) -= y * A(m, c);
        for (int c = 0; c < n; ++c) A(c, m) += y * A(c, r);
      }
    }
  }
  double norm = std::fabs(A(0, 0));
  for (int r = 1; r < n; ++r)
    for (int c = r - 1; c < n; ++c) norm += std::fabs(A(r, c));
  int left = n;
  int64_t steps = 0;
  // The budget is shared by the whole matrix and not renewed after a split: n = 12 allows 768
  // sweeps in total.
  const int64_t maxSteps = 64 * int64_t(n);
  while (left >= 1) {
    int l = 0;
    for (int k = left - 1; k >= 1; --k) {
      double s = std::fabs(A(k - 1, k - 1)) + std::fabs(A(0, 0));
      if (s == 0.0) s = norm;
      if (std::fabs(A(k, k - 1)) <= tol(s)) {
        l = k;
        break;
      }
    }
    double x = A(left - 1, left - 1);
    if (l == left - 1) {
      // Adding 0.0 turns a negative zero into a positive one.
      wr[left - 1] = x + 0.0;
      wi[left - 1] = 0.0;
      left -= 1;
      continue;
    }
    double y = A(left - 2, left - 2);
    double w = A(left - 1, left - 2) * A(left - 2, left - 1);
    if (l == left - 2) {
      double p = 0.5 * (y - x);
      double q = p * p + w;
      double z = ovksSqrtOne(std::fabs(q));
      if (q >= 0.0) {
        // The root offset is formed with the sign of p to avoid cancellation, and the other root
        // follows from the product of the offsets, -w. For rows (2, 1) and (1, 2), p = 0, w = 1
        // and z = 1 give 3 and 1.
        z = p >= 0.0 ? p + std::fabs(z) : p - std::fabs(z);
        wr[left - 2] = wr[left - 1] = x + z;
        if (z != 0.0) wr[left - 1] = x - w / z;
        wi[left - 2] = wi[left - 1] = 0.0;
      } else {
        wr[left - 2] = wr[left - 1] = x + p;
        wi[left - 2] = -z;
        wi[left - 1] = z;
      }
      left -= 2;
      continue;
    }
    // No split: a matrix holding NaN never splits. Bounded here, the
    // remaining eigenvalues are reported as NaN.
    if (++steps > maxSteps) {
      for (int k = 0; k < left; ++k) wr[k] = wi[k] = NAN;
      return StatusOk;
    }
    double p = 0, q = 0, r = 0, s = 0, z = 0;
    int m = left - 3;
    for (;; --m) {
      z = A(m, m);
      r = x - z;
      s = y - z;
      // The shifts enter only through their sum and product, so a complex pair needs no complex
      // arithmetic. The divisor is nonzero because the split scan found no negligible subdiagonal
      // below row l.
      p = (r * s - w) / A(m + 1, m) + A(m, m + 1);
      q = A(m + 1, m + 1) - z - r - s;
      r = A(m + 2, m + 1);
      s = std::fabs(p) + std::fabs(q) + std::fabs(r);
      p = p / s;
      q = q / s;
      r = r / s;
      // Stopping at l comes before the test below, which reads row and column m - 1.
      if (m == l) break;
      const double u = std::fabs(A(m, m - 1)) * (std::fabs(q) + std::fabs(r));
      const double v = std::fabs(p) * (std::fabs(A(m - 1, m - 1)) + std::fabs(z) + std::fabs(A(m + 1, m + 1)));
      if (u <= tol(v)) break;
    }
    // Clears old multipliers and what the previous sweep left below the subdiagonal, since the
    // chase reads these places as its bulge.
    for (int i = m + 2; i < left; ++i) {
      A(i, i - 2) = 0.0;
      if (i != m + 2) A(i, i - 3) = 0.0;
    }
    for (int k = m; k <= left - 2; ++k) {
      const bool third = k != left - 2;
      if (k != m) {
        p = A(k, k - 1);
        q = A(k + 1, k - 1);
        r = third ? A(k + 2, k - 1) : 0.0;
        x = std::fabs(p) + std::fabs(q) + std::fabs(r);
        if (x != 0.0) {
          p = p / x;
          q = q / x;
          r = r / x;
        }
      }
      s = ovksSqrtOne(p * p + q * q + r * r);
      // Giving s the sign of p keeps p + s from cancelling. A column (3, 4, 0) is scaled by 7, and
      // the reflection leaves -s * x = -5 on the subdiagonal.
      if (p < 0.0) s = -s;
      if (s == 0.0) continue;
      if (k == m) {
        if (l != m) A(k, k - 1) = -A(k, k - 1);
      } else {
        A(k, k - 1) = -s * x;
      }
      p = p + s;
      x = p / s;
      y = q / s;
      z = r / s;
      q = q / p;
      r = r / p;
      // Only the active block is updated, rows up to left - 1 and columns from l, which is enough
      // for eigenvalues without vectors.
      for (int c = k; c < left; ++c) {
        p = A(k, c) + q * A(k + 1, c);
        if (third) {
          p = p + r * A(k + 2, c);
          A(k + 2, c) -= p * z;
        }
        A(k + 1, c) -= p * y;
        A(k, c) -= p * x;
      }
      const int last = left - 1 < k + 3 ? left - 1 : k + 3;
      for (int i = l; i <= last; ++i) {
        p = x * A(i, k) + y * A(i, k + 1);
        if (third) {
          p = p + z * A(i, k + 2);
          A(i, k + 2) -= p * r;
        }
        A(i, k + 1) -= p * q;
        A(i, k) -= p;
      }
    }
  }
  return StatusOk;
}

}  // namespace ovk::iir
