#!/usr/bin/env python3
"""Writes vm/erf/erfcinv64_tables.inc: the tables of the double-precision
inverse complementary error function kernels and of their scalar routine.

The kernels fold x to u = min(x, 2 - x) and cut every binade of u from
[2^-53, 2^-52) up to [1/2, 1) into 4 (HA, LA) or 16 (EP) pieces; a piece
holds a polynomial for g(u) = erfcinv(u)/(u - 1) in t = (u - u_c) 2^-e, u_c
the piece's centre and 2^e its binade. Entry w of HA and LA (w = 4..215)
is the piece of biased exponent (4095 - w) div 4 and quarter (4095 - w) mod
4; entry w of EP (16..863) that of (16383 - w) div 16 and sixteenth
(16383 - w) mod 16; the entries below are zeros. HA: degree 14, words a0,
a1 (low parts of the constant and linear terms), a2..a14, H0, H1 (their
high parts, 26 significant bits); LA: c0..c11; EP: c0..c3.

Scalar routine: RECIP[i] = 1/(1 + (i + 1/2)/256) rounded to 21 significant
bits for i < 256 and RECIP[i - 256]/2 above; LOGT[j] = -ln(RECIP[j]) as a
21-bit high part and the rest. Needs mpmath; run from the repository
root."""
import os
import struct
import sys
from mpmath import mp, mpf, erfinv, ldexp, frexp, floor, cos, pi, log, chebyfit

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

mp.prec = 200


def dbits(v):
    return struct.unpack('<Q', struct.pack('<d', v))[0]


def fbits(b):
    return struct.unpack('<d', struct.pack('<Q', b))[0]


def rn_bits(v, bits):
    m, e = frexp(v)
    return ldexp(mpf(int(floor(ldexp(m, bits) + mpf(0.5)))), e - bits)


def g(u):
    return erfinv(1 - u) / (u - 1)


def cheb_nodes(n):
    return [cos(pi * (2 * i + 1) / (2 * n)) for i in range(n)]


def fit(e, q, per, deg):
    """Interpolates g at Chebyshev points of t in [-1/(2 per), 1/(2 per)),
    returning the coefficients of the power form in t."""
    half = mpf(1) / (2 * per)
    base = ldexp(mpf(1), e)
    uc = base * (1 + mpf(q) / per + half)
    n = deg + 1
    ts = [half * c for c in cheb_nodes(n)]
    vs = [g(uc + base * t) for t in ts]
    # Newton divided differences, then the power form.
    coef = list(vs)
    for k in range(1, n):
        for i in range(n - 1, k - 1, -1):
            coef[i] = (coef[i] - coef[i - 1]) / (ts[i] - ts[i - k])
    poly = [mpf(0)] * n
    for k in range(n - 1, -1, -1):
        # poly = poly * (t - ts[k]) + coef[k]
        new = [mpf(0)] * n
        for i in range(n - 1):
            new[i + 1] += poly[i]
        for i in range(n):
            new[i] -= ts[k] * poly[i]
        new[0] += coef[k]
        poly = new
    return poly, uc, base


def check(poly_vals, e, q, per, tol):
    half = mpf(1) / (2 * per)
    base = ldexp(mpf(1), e)
    uc = base * (1 + mpf(q) / per + half)
    worst = 0
    for i in range(25):
        t = -half + 2 * half * i / 24
        if i == 24:
            t = half * (1 - mpf(2) ** -40)
        p = sum(c * t ** k for k, c in enumerate(poly_vals))
        worst = max(worst, abs(p / g(uc + base * t) - 1))
    assert worst < tol, (e, q, per, float(worst))


def cut26(v):
    return float(ldexp(floor(ldexp(frexp(v)[0], 26) + mpf(0.5)), frexp(v)[1] - 26))


def tables():
    ha, la, ep = [[0.0] * 17 for _ in range(4)], [[0.0] * 12 for _ in range(4)], [[0.0] * 4 for _ in range(16)]
    for w in range(4, 216):
        be, q = (4095 - w) // 4, (4095 - w) % 4
        e = be - 1023
        p, _, _ = fit(e, q, 4, 14)
        h0, h1 = cut26(p[0]), cut26(p[1])
        row = [float(p[0] - mpf(h0)), float(p[1] - mpf(h1))] + [float(c) for c in p[2:]] + [h0, h1]
        stored = [mpf(h0) + mpf(row[0]), mpf(h1) + mpf(row[1])] + [mpf(c) for c in row[2:15]]
        check(stored, e, q, 4, 2.0 ** -62)
        ha.append(row)
        p, _, _ = fit(e, q, 4, 11)
        row = [float(c) for c in p]
        check([mpf(c) for c in row], e, q, 4, 2.0 ** -52)
        la.append(row)
    for w in range(16, 864):
        be, q = (16383 - w) // 16, (16383 - w) % 16
        p, _, _ = fit(be - 1023, q, 16, 3)
        row = [float(c) for c in p]
        check([mpf(c) for c in row], be - 1023, q, 16, 2.0 ** -27)
        ep.append(row)
    return ha, la, ep


def scalar_tables():
    recip = []
    for i in range(256):
        recip.append(float(rn_bits(1 / (1 + (mpf(i) + mpf(0.5)) / 256), 21)))
    recip += [r / 2 for r in recip]
    logt = []
    for j in range(256):
        v = -log(mpf(recip[j]))
        h = float(rn_bits(v, 21))
        logt += [h, float(v - mpf(h))]
    return recip, logt


def main():
    recip, logt = scalar_tables()
    assert dbits(recip[0]) == 0x3FEFF00800000000 and dbits(recip[255]) == 0x3FE0040100000000
    assert dbits(recip[511]) == 0x3FD0040100000000
    assert (dbits(logt[0]), dbits(logt[1])) == (0x3F5FF7FB00000000, 0xBDF5953BA661D61F)
    assert (dbits(logt[510]), dbits(logt[511])) == (0x3FE6264200000000, 0xBE160F17A1C40DEE)
    ha, la, ep = tables()
    # The listed rows, to the accuracy of a fit of our own.
    h4 = [0xBE2597E16EE728C9, 0xBDCB07C7A181557B, 0xBFAE153D5B9946F6, 0x3F708B9CA446B940]
    assert abs((ha[4][15] + ha[4][0]) / (fbits(0xBFEC636950000000) + fbits(h4[0])) - 1) < 1e-20
    assert abs(ha[4][2] / fbits(h4[2]) - 1) < 1e-12 and abs(ha[4][3] / fbits(h4[3]) - 1) < 1e-9
    assert dbits(ha[4][15]) == 0xBFEC636950000000 and dbits(ha[215][15]) == 0xC0176A2948000000
    assert abs(la[215][0] / fbits(0xC0176A29485FA8FD) - 1) < 1e-15
    assert abs(ep[16][0] / fbits(0xBFEC5C6F5FC5DFE4) - 1) < 2e-8
    assert abs(ep[863][0] / fbits(0xC01771A9275A0B4F) - 1) < 2e-8
    with open('vm/erf/erfcinv64_tables.inc', 'w') as f:
        f.write('// Generated by scripts/gen_erfcinv64_tables.py; do not edit.\n')
        for name, t, n in (('kErfcInv64Ha', ha, 17), ('kErfcInv64La', la, 12), ('kErfcInv64Ep', ep, 4)):
            f.write('alignas(64) inline constexpr std::uint64_t %s[%d * %d] = {\n' % (name, len(t), n))
            for row in t:
                f.write('    ' + ' '.join('0x%016X,' % dbits(v) for v in row) + '\n')
            f.write('};\n')
        f.write('alignas(64) inline constexpr std::uint64_t kErfcInvRecip[512] = {\n')
        for i in range(0, 512, 4):
            f.write('    ' + ' '.join('0x%016X,' % dbits(v) for v in recip[i:i + 4]) + '\n')
        f.write('};\n')
        f.write('alignas(64) inline constexpr std::uint64_t kErfcInvLogT[512] = {\n')
        for i in range(0, 512, 4):
            f.write('    ' + ' '.join('0x%016X,' % dbits(v) for v in logt[i:i + 4]) + '\n')
        f.write('};\n')


if __name__ == '__main__':
    main()
