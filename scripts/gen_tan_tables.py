#!/usr/bin/env python3
"""Node tables of the tangent kernels, written to vm/trig/tan_nodes.inc.

Single precision: 128 records for the nodes a_j = j*pi/128, fitted on
|R| <= pi/256; double precision: 256 records for a_j = j*pi/256, fitted on
|R| <= pi/512. A record approximates

    tan(a_j + R) ~ w / (P - R) + c0 + c1 R + c2 R^2 + ...

with P = pi/2 - a_j (as a high and a low part) and w = 1 on the nodes within
pi/4 of the pole, so that the polynomial only carries the smooth part. Fields:
P_hi, P_lo, w, c0_hi, c0_lo, c1_pow2, c1_rest, c2 .. (c4 single, c7 double);
c1_pow2 is the power of two nearest c1. Records are padded with zeros to 12
floats and 16 doubles so that they load as whole rows of four words.

Single precision fits every coefficient (Chebyshev interpolation of the
smooth part); the odd records 0 and 64 keep c1 and fit c3 alone for the
least largest relative error. Double precision takes c0 and c1 from the
value and the derivative at the node and fits c2 .. c7 to the remainder
(c3, c5, c7 only on the odd records 0 and 128).

Run: python3 scripts/gen_tan_tables.py > vm/trig/tan_nodes.inc
"""
import struct
import sys

from mpmath import mp, mpf, tan, cot, cos, pi, matrix, lu_solve, floor, log

mp.prec = 240


def f32(x):
    return struct.unpack('<f', struct.pack('<f', float(x)))[0]


def bits32(x):
    return struct.unpack('<I', struct.pack('<f', x))[0]


def bits64(x):
    return struct.unpack('<Q', struct.pack('<d', x))[0]


def near32(x):
    # float() rounds the multiple-precision value to the nearest double
    # first; with 240 bits that double rounding matters only at exact ties,
    # so the value is rounded to 24 bits directly.
    x = mpf(x)
    if x == 0:
        return 0.0
    e = int(floor(log(abs(x), 2)))
    q = mp.nint(x * mpf(2) ** (23 - e))
    return f32(float(q * mpf(2) ** (e - 23)))


def pow2_nearest(c):
    c = mpf(c)
    e = int(floor(log(abs(c), 2)))
    lo, hi = mpf(2) ** e, mpf(2) ** (e + 1)
    return float(lo if abs(c - lo) <= abs(hi - c) else hi)


def snap(v):
    # Zero where the exact value is zero (tan(3 pi/4) = -1 and its kin
    # leave only the working precision's noise).
    return mpf(0) if abs(v) < mpf(10) ** -60 else v


def smooth(j, count, R):
    """tan(a_j + R) - w / (pi/2 - a_j - R)."""
    a = j * pi / count
    delta = pi / 2 - a
    w = 1 if count // 4 <= j < 3 * count // 4 else 0
    if 2 * j == count:  # the pole itself: -cot R + 1/R
        if R == 0:
            return mpf(0)
        return -cot(R) + 1 / R
    v = tan(a + R)
    if w:
        v -= 1 / (delta - R)
    return v


def cheb_fit(g, degree, half_width, even_only=False):
    """Coefficients p_0 .. p_degree of the interpolant of g at Chebyshev
    nodes of [-h, h] (in R^2 on [0, h^2] when even_only)."""
    n = degree + 1
    if even_only:
        lo, hi = mpf(0), half_width ** 2
        nodes = [(lo + hi) / 2 + (hi - lo) / 2 * cos((2 * i + 1) * pi / (2 * n)) for i in range(n)]
        vals = [g(mp.sqrt(t)) for t in nodes]
    else:
        nodes = [half_width * cos((2 * i + 1) * pi / (2 * n)) for i in range(n)]
        vals = [g(t) for t in nodes]
    A = matrix(n, n)
    for r in range(n):
        for c in range(n):
            A[r, c] = nodes[r] ** c
    return list(lu_solve(A, matrix(vals)))


def single_table():
    count, h = 128, pi / 256
    rows = []
    for j in range(count):
        delta = pi / 2 - j * pi / count
        p_hi = near32(delta)
        p_lo = near32(delta - mpf(p_hi))
        w = 1.0 if 32 <= j < 96 else 0.0
        if j in (0, 64):
            c1 = mpf(1) if j == 0 else mpf(1) / 3
            g = lambda R: (smooth(j, count, R) - c1 * R) / R ** 3
            g0 = mpf(1) / 3 if j == 0 else mpf(1) / 45
            # Least largest relative error of c1 R + c3 R^3 with g about
            # quadratic: c3 = g(0) + (2 sqrt 2 - 2) (g(h) - g(0)).
            c3 = g0 + (2 * mp.sqrt(2) - 2) * (g(h) - g0)
            c = [mpf(0), c1, mpf(0), c3, mpf(0)]
        else:
            c = cheb_fit(lambda R: smooth(j, count, R), 4, h)
        c0_hi = near32(c[0])
        c0_lo = near32(c[0] - mpf(c0_hi))
        c1_pow2 = near32(pow2_nearest(c[1]))
        c1_rest = near32(c[1] - mpf(c1_pow2))
        rows.append([p_hi, p_lo, w, c0_hi, c0_lo, c1_pow2, c1_rest, near32(c[2]), near32(c[3]), near32(c[4])])
    # The rows the design fixes.
    assert [bits32(v) for v in rows[0][:3]] == [0x3FC90FDB, 0xB33BBD2E, 0]
    assert [bits32(v) for v in rows[1][:2]] == [0x3FC5EB9B, 0x32DE638C]
    assert [bits32(v) for v in rows[32][:3]] == [0x3F490FDB, 0xB2BBBD2E, 0x3F800000]
    assert bits32(rows[32][5]) == 0x3F000000 and bits32(rows[96][5]) == 0x40000000
    assert bits32(rows[64][6]) == 0x3DAAAAAB and bits32(rows[96][3]) == 0xBF800000
    assert abs(rows[0][8] - 0.3333500921726227) < 2e-7
    return rows


def double_table():
    count, h = 256, pi / 512
    rows = []
    for j in range(count):
        delta = (128 - j) * pi / 256
        p_hi = float(delta)
        p_lo = float(delta - mpf(p_hi))
        w = 1.0 if 64 <= j < 192 else 0.0
        # Value and derivative of the smooth part at the node.
        if j == 128:
            c0, c1 = mpf(0), mpf(1) / 3
        else:
            a = j * pi / 256
            t = tan(a)
            c0 = t - (w / delta if w else 0)
            c1 = 1 + t * t - (w / delta ** 2 if w else 0)
        if j in (0, 128):
            g = lambda R: (smooth(j, count, R) - c1 * R) / R ** 3
            p = cheb_fit(g, 2, h, even_only=True)
            hi_c = [mpf(0), p[0], mpf(0), p[1], mpf(0), p[2]]
        else:
            g = lambda R: (smooth(j, count, R) - c0 - c1 * R) / R ** 2
            hi_c = cheb_fit(g, 5, h)
        c0_hi = float(c0)
        c0_lo = float(snap(c0 - mpf(c0_hi)))
        c1_pow2 = pow2_nearest(c1)
        c1_rest = float(snap(c1 - mpf(c1_pow2)))
        rows.append([p_hi, p_lo, w, c0_hi, c0_lo, c1_pow2, c1_rest] + [float(v) for v in hi_c])
    pow2 = [r[5] for r in rows]
    assert all(pow2[j] == 1.0 for j in list(range(0, 51)) + list(range(206, 256)))
    assert all(pow2[j] == 2.0 for j in list(range(51, 64)) + list(range(192, 206)))
    assert all(pow2[j] == 0.5 for j in list(range(64, 67)) + list(range(190, 192)))
    assert all(pow2[j] == 0.25 for j in range(67, 190))
    assert [bits64(v) for v in rows[1][:2]] == [0x3FF8EFB75D9BA4BE, 0x3C760B679AB8CD3B]
    assert [bits64(v) for v in rows[64][:4]] == [0x3FE921FB54442D18, 0x3C81A62633145C07, 0x3FF0000000000000,
                                                 0xBFD17CC1B727220B]
    assert bits64(rows[1][3]) == 0x3F89224E047E368E
    assert abs(rows[64][4] - 2.320355546947212e-17) < 1e-22
    assert bits64(rows[128][6]) == 0x3FB5555555555555 and bits64(rows[192][3]) == 0xBFF0000000000000
    assert rows[192][6] == 0.0
    assert bits64(rows[64][6]) == 0xBFBF02F6222C71FB
    assert abs(rows[1][6] - struct.unpack('<d', struct.pack('<Q', 0x3F23BDBEAD8CF800))[0]) < 1e-16
    return rows


def main():
    out = sys.stdout
    out.write('// Generated by scripts/gen_tan_tables.py; do not edit.\n')
    out.write('// Single-precision tangent nodes j*pi/128: {P_hi, P_lo, w, c0_hi, c0_lo, c1_pow2,\n')
    out.write('// c1_rest, c2, c3, c4, 0, 0} as float bit patterns.\n')
    out.write('#ifdef OVK_TAN_NODES_32\n')
    for r in single_table():
        words = [bits32(v) for v in r] + [0, 0]
        out.write('    {' + ', '.join('0x%08Xu' % b for b in words) + '},\n')
    out.write('#else\n')
    out.write('// Double-precision tangent nodes j*pi/256: {P_hi, P_lo, w, c0_hi, c0_lo, c1_pow2,\n')
    out.write('// c1_rest, c2, .., c7, 0, 0, 0} as double bit patterns.\n')
    for r in double_table():
        words = [bits64(v) for v in r] + [0, 0, 0]
        out.write('    {' + ', '.join('0x%016Xull' % b for b in words) + '},\n')
    out.write('#endif\n')


if __name__ == '__main__':
    main()
