"""The few multiple-precision functions the table generators use, on MPFR
through gmpy2 (Debian's python3-gmpy2; run the generators with the system
python3 that has it). Names and conventions follow the generators' use:
mp.prec sets the working precision in bits, frexp returns (m, e) with m in
[0.5, 1), ldexp scales by a power of two exactly, nint rounds half to
even, and matrix / lu_solve hold and solve small dense systems."""
import math

import gmpy2
from gmpy2 import mpfr

gmpy2.get_context().precision = 256


class _Precision:
    """The working precision of the current context, saved and restored by
    hand around the steps that need guard bits."""

    @property
    def prec(self):
        return gmpy2.get_context().precision

    @prec.setter
    def prec(self, bits):
        gmpy2.get_context().precision = bits


mp = _Precision()


class _Guard:
    def __init__(self, extra):
        self.extra = extra

    def __enter__(self):
        self.saved = mp.prec
        mp.prec = self.saved + self.extra

    def __exit__(self, *exc):
        mp.prec = self.saved


with _Guard(640 - mp.prec):
    pi = gmpy2.const_pi()


def mpf(v):
    return mpfr(v)


erf = gmpy2.erf
erfc = gmpy2.erfc
exp = gmpy2.exp
sqrt = gmpy2.sqrt
log = gmpy2.log
cos = gmpy2.cos
floor = gmpy2.floor
nint = gmpy2.rint


def frexp(v):
    e, m = gmpy2.frexp(mpfr(v))
    return m, int(e)


def ldexp(v, n):
    n = int(n)
    return gmpy2.mul_2exp(mpfr(v), n) if n >= 0 else gmpy2.div_2exp(mpfr(v), -n)


def erfinv(x):
    """The y with erf(y) = x for -1 < x < 1: a start to double precision
    from the C library's erf and erfc, then Newton steps in MPFR with guard
    bits, on erfc where |x| > 1/2 so that 1 - |x| keeps its digits."""
    x = mpfr(x)
    if x == 0:
        return mpfr(0)
    neg = x < 0
    a = -x if neg else x
    with _Guard(40):
        k = sqrt(pi) / 2
        big = a > 0.5
        tail = 1 - a  # exact for the arguments of the generators
        if big:
            td = float(tail)
            lo, hi = 0.4, 40.0
            for _ in range(200):
                mid = 0.5 * (lo + hi)
                if mid in (lo, hi):
                    break
                if math.erfc(mid) > td:
                    lo = mid
                else:
                    hi = mid
            y = mpfr(0.5 * (lo + hi))
        else:
            ad = float(a)
            yd = ad * 0.886226925452758
            for _ in range(8):
                yd -= (math.erf(yd) - ad) * 0.886226925452758 * math.exp(yd * yd)
            y = mpfr(yd)
        # Each step doubles the 50-odd correct bits of the start.
        for _ in range(4):
            g = exp(y * y) * k
            if big:
                y = y + (erfc(y) - tail) * g
            else:
                y = y - (erf(y) - a) * g
    y = mpfr(y)
    return -y if neg else y


class matrix:
    """A dense matrix of rows x cols; a one-column matrix also takes a
    single index."""

    def __init__(self, rows, cols=1):
        self.rows, self.cols = rows, cols
        self.a = [[mpfr(0) for _ in range(cols)] for _ in range(rows)]

    def _ij(self, key):
        return key if isinstance(key, tuple) else (key, 0)

    def __getitem__(self, key):
        i, j = self._ij(key)
        return self.a[i][j]

    def __setitem__(self, key, v):
        i, j = self._ij(key)
        self.a[i][j] = mpfr(v)


def lu_solve(A, b):
    """Solves A x = b by Gaussian elimination with partial pivoting."""
    n = A.rows
    m = [[A[i, j] for j in range(n)] + [b[i]] for i in range(n)]
    for c in range(n):
        p = max(range(c, n), key=lambda r: abs(m[r][c]))
        m[c], m[p] = m[p], m[c]
        for r in range(c + 1, n):
            f = m[r][c] / m[c][c]
            if f != 0:
                for j in range(c, n + 1):
                    m[r][j] -= f * m[c][j]
    x = matrix(n, 1)
    for i in range(n - 1, -1, -1):
        s = m[i][n] - sum(m[i][j] * x[j] for j in range(i + 1, n))
        x[i] = s / m[i][i]
    return x
