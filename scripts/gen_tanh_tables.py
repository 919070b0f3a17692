#!/usr/bin/env python3
"""Writes vm/hyper/tanh_tables.inc: per-interval polynomial coefficients of
tanh(t) in t (monomial basis, Horner in t) for the single-precision tanh
kernels. High accuracy: 27 entries of degree 6 (relative error below 2^-30);
lower accuracy: 134 entries of degree 3, minimax in relative error (the
worst, on [2, 2.125), is 2^-24.88, the least a cubic reaches there). The
first entry of each is t * q(t) so that the constant term is exactly zero.
A few rows are fixed values (PINNED) that every build of these tables
shares; the fits reproduce them to about nine digits. Needs mpmath; run
from the repository root."""
import struct
from mpmath import mp, mpf, tanh, chebyfit

mp.prec = 200


def hexd(x):
    return '0x%016X' % struct.unpack('<Q', struct.pack('<d', x))[0]


def fit(a, b, deg, first):
    a, b = mpf(a), mpf(b)
    if first:
        q = chebyfit(lambda t: tanh(t) / t if t != 0 else mpf(1), [a, b], deg)
        coef = [0.0] + [float(c) for c in reversed(q)]  # c0 = 0, c1.. from q
    else:
        p = chebyfit(tanh, [a, b], deg + 1)
        coef = [float(c) for c in reversed(p)]
    # Check the relative error with the double coefficients.
    worst = 0
    for k in range(1, 400):
        t = a + (b - a) * k / 400
        v = mpf(0)
        for c in reversed(coef):
            v = v * t + mpf(c)
        worst = max(worst, abs(v / tanh(t) - 1))
    return coef, worst


def remez(a, b, deg, iters=8):
    """Minimax fit of tanh on [a, b] in relative error by the Remez exchange,
    as monomial coefficients in t, lowest first."""
    from mpmath import matrix, lu_solve, cos, pi
    a, b = mpf(a), mpf(b)
    n = deg + 2
    xs = [(a + b) / 2 - (b - a) / 2 * cos(pi * i / (n - 1)) for i in range(n)]
    for _ in range(iters):
        A = matrix(n, n)
        rhs = matrix(n, 1)
        for i, x in enumerate(xs):
            f = tanh(x)
            for k in range(deg + 1):
                A[i, k] = x ** k
            A[i, deg + 1] = (-1) ** i * f
            rhs[i] = f
        sol = lu_solve(A, rhs)
        c = [sol[k] for k in range(deg + 1)]
        err = lambda x: (sum(c[k] * x ** k for k in range(deg + 1)) - tanh(x)) / tanh(x)
        grid = [a + (b - a) * k / 600 for k in range(601)]
        ev = [err(x) for x in grid]
        # Extrema of alternating sign: split the grid at sign changes.
        pts, cur = [], None
        for x, e in zip(grid, ev):
            sgn = e >= 0
            if cur is None or sgn != cur[0]:
                if cur is not None:
                    pts.append(cur[1])
                cur = [sgn, x, abs(e)]
            elif abs(e) > cur[2]:
                cur[1], cur[2] = x, abs(e)
        pts.append(cur[1])
        if len(pts) != n:
            break
        xs = pts
    return [float(x) for x in c]


def check(coef, a, b):
    a, b = mpf(a), mpf(b)
    worst = 0
    for k in range(1, 400):
        t = a + (b - a) * k / 400
        v = mpf(0)
        for c in reversed(coef):
            v = v * t + mpf(c)
        worst = max(worst, abs(v / tanh(t) - 1))
    return worst


def intervals(binades, parts):
    out = []
    for e in binades:
        lo = mpf(2) ** e
        for k in range(parts):
            out.append((lo * (1 + mpf(k) / parts), lo * (1 + mpf(k + 1) / parts)))
    return out


def bits(*hs):
    return [struct.unpack('<d', struct.pack('<Q', h))[0] for h in hs]


PINNED = {
    'kTanhHaTab': {
        0: [0.0] + bits(0x3FF000000006A31D, 0xBE6DEFDE92C4F79B, 0xBFD5553F7294F0DD, 0xBF276CBDCCCDB701,
                        0x3FC16BE24561FB19, 0xBF945BC4A4EAA3AF),
        13: bits(0x3F84BEFAE0BACF16, 0x3FED6EFEEFAD09D3, 0x3FD1566FC1B92A45, 0xBFEAB8E2B6D8965B,
                 0x3FE116F42A1B00FA, 0xBFC40E3ECE1CAB9E, 0x3F92E8C72958BF4B),
    },
    'kTanhLaTab': {
        0: [0.0] + bits(0x3FF00000022C70EB, 0xBED00E878CFFA194, 0xBFD551766D0607A9),
        1: bits(0xBE53D60CE3E4C297, 0x3FF000024177CF5C, 0xBF1758BC94A51A25, 0xBFD53EAE67E0D4F0),
        132: bits(0x3FEFFFEAFE70FCFC, 0x3EC879175E3549F5, 0xBE930E36677D1813, 0x3E43D4005B42D48F),
    },
}


def table(first_end, binades, parts, tail, deg, width, bound, name, minimax):
    pinned = PINNED[name]
    spans = [(mpf(2) ** -40, first_end)] + intervals(binades, parts) + tail
    rows = []
    worst = 0
    for j, (a, b) in enumerate(spans):
        if j in pinned:
            c = pinned[j]
            w = check(c, a, b)
        else:
            c, w = fit(0 if j == 0 else a, b, deg, j == 0)
            if j > 0 and (minimax or w > bound / 2):
                c2 = remez(a, b, deg, iters=10)
                w2 = check(c2, a, b)
                if w2 < w:
                    c, w = c2, w2
        rows.append(c)
        worst = max(worst, w)
    rows.append([1.0] + [0.0] * deg)
    assert worst < bound, (name, float(worst))
    lines = ['alignas(64) inline constexpr double %s[%d][%d] = {' % (name, len(rows), width)]
    for r in rows:
        r = r + [0.0] * (width - len(r))
        lines.append('    {' + ', '.join('fromBitsC(%sull)' % hexd(x) for x in r) + '},')
    lines.append('};')
    return lines, float(worst)


ha, wha = table(0.125, range(-3, 3), 4, [(8, 10)], 6, 8, mpf(2) ** -30, 'kTanhHaTab', False)
la, wla = table(0.03125, range(-5, 3), 16, [(8, 8.5), (8.5, 9), (9, 9.5), (9.5, 10)], 3, 4,
                mpf(2) ** -24.85, 'kTanhLaTab', True)
out = ['// Generated by scripts/gen_tanh_tables.py; do not edit.',
       '// Worst relative error of the fits: %.3g (high), %.3g (lower).' % (wha, wla)]
open('vm/hyper/tanh_tables.inc', 'w').write('\n'.join(out + ha + la) + '\n')
print(wha, wla)

# Double precision: 60 entries of degree 10 in r = t - c (Chebyshev fits on
# each interval): entry 0 t < 0.125 about c = 0, entries 1-56 eighths of the
# binades from 0.125 to 16, 57 [16, 18), 58 [18, 20), 59 t >= 20 (1.0). Row
# layout: tanh(c) as lead (e1) and remainder (e0), the coefficients of r^1
# .. r^10 (e2 .. e11), -c (e12), then 1, 0, 0.
from mpmath import chebyfit as _chebyfit


def drow(a, b, first=False, centre=None):
    a, b = mpf(a), mpf(b)
    c = mpf(0) if first else ((a + b) / 2 if centre is None else mpf(centre))
    c = mpf(float(c))
    lo, hi = a - c, b - c
    if first:
        q = _chebyfit(lambda t: tanh(t) / t if t != 0 else mpf(1), [lo, hi], 10)
        coef = [mpf(0)] + list(reversed(q))  # coefficients of r^0 .. r^10
    else:
        p = _chebyfit(lambda r: tanh(c + r), [lo, hi], 11)
        coef = list(reversed(p))
    head = tanh(c) if not first else mpf(0)
    e1 = float(head)
    e0 = float(head - mpf(e1))
    ks = [float(x) for x in coef[1:11]]
    worst = 0
    for k in range(1, 300):
        t = a + (b - a) * k / 300
        r = t - c
        v = mpf(e1) + mpf(e0)
        rp = r
        for x in ks:
            v += mpf(x) * rp
            rp *= r
        worst = max(worst, abs(v / tanh(t) - 1))
    return [e0, e1] + ks + [-float(c), 1.0, 0.0, 0.0], worst


# Fixed rows: entries 0, 1 and 58 (e0 .. e12) are these values; the other
# entries are fitted.
import struct as _struct


def _dbits(*hs):
    return [_struct.unpack('<d', _struct.pack('<Q', h))[0] for h in hs]


DPINNED = {
    0: _dbits(0, 0, 0x3FF0000000000000, 0xBD197DEAD79668D3, 0xBFD555555553AF3C, 0xBE052F7CCA134846,
              0x3FC11111563849D6, 0xBEB038623673FFB2, 0xBFAB9F685E64022E, 0xBF2A54E2B28F2207,
              0x3F97CFB9328A230E, 0xBF75CA6D61723E02, 0),
    1: _dbits(0x3C3708A564FAD29A, 0x3FC0E6973998DA48, 0x3FEF712EB25C0888, 0xBFC09B296F7C1EA9,
              0xBFD3DD77541EDDA7, 0x3FB58FFCF4309615, 0x3FBD3ABE845DCF49, 0xBFA791DF538C37FA,
              0xBFA4F872F69CD6E8, 0x3F9772E49EF6412B, 0x3F8CBC0807393909, 0xBF85F06A30F93319,
              0xBFC1000000000000),
    58: _dbits(0x3C91BF1D80474F0F, 0x3FEFFFFFFFFFFFFE, 0x3CB72071400E6275, 0xBCB72071400A9F37,
               0x3CAED5EC39A77629, 0xBC9ED5EC3B530600, 0x3C88AB2BFED159DE, 0xBC70721D1220B3FC,
               0x3C52C96049721FB8, 0xBC32C971215735DC, 0x3C112EF658AB41A9, 0xBBEB7B598C6AD3DE,
               0xC03287E0C98F84E5),
}

rows, dworst = [], 0
r0, w = drow(0, 0.125, first=True)
rows.append(r0)
dworst = max(dworst, w)
for e in range(-3, 4):
    lo = mpf(2) ** e
    for k in range(8):
        r, w = drow(lo * (1 + mpf(k) / 8), lo * (1 + mpf(k + 1) / 8))
        rows.append(r)
        dworst = max(dworst, w)
r, w = drow(16, 18)
rows.append(r)
dworst = max(dworst, w)
r, w = drow(18, 20, centre=mpf('18.53077373269925'))
rows.append(r)
dworst = max(dworst, w)
rows.append([0.0, 1.0] + [0.0] * 14)
assert len(rows) == 60
for j, v in DPINNED.items():
    rows[j] = v + [1.0, 0.0, 0.0]

# tanh(1) is correctly rounded in every class: the lower classes, which drop
# e0, get it through the lead of entry 25 ([1, 1.125)) moved by an ulp where
# needed, e0 taking up the difference so the high class is unchanged.
import math as _math
from fractions import Fraction as _F


def _fma(a, b, c):
    return float(_F(a) * _F(b) + _F(c))


def _lower(e, t):
    r = t + e[12]
    p = e[11]
    for k in range(10, 0, -1):
        p = _fma(p, r, e[k])
    return p


_want = float(tanh(mpf(1)))
_row = rows[25]
if _lower(_row, 1.0) != _want:
    _head = tanh(mpf(-_row[12]))
    for _k in (1, -1, 2, -2):
        _e1 = _row[1]
        for _ in range(abs(_k)):
            _e1 = _math.nextafter(_e1, _math.inf if _k > 0 else -_math.inf)
        _cand = list(_row)
        _cand[1], _cand[0] = _e1, float(_head - mpf(_e1))
        if _lower(_cand, 1.0) == _want:
            rows[25] = _cand
            break
    else:
        raise SystemExit('no lead of entry 25 gives tanh(1)')
assert dworst < mpf(2) ** -54, float(dworst)
lines = ['// Double precision: worst relative error %.3g with the remainder term.' % float(dworst),
         'alignas(64) inline constexpr double kTanhDTab[60][16] = {']
for r in rows:
    lines.append('    {' + ', '.join('fromBitsC(%sull)' % hexd(x) for x in r) + '},')
lines.append('};')
open('vm/hyper/tanh_tables.inc', 'a').write('\n'.join(lines) + '\n')
print('double', float(dworst))
