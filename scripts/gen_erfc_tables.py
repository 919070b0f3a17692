#!/usr/bin/python3
"""Writes vm/erf/erfc32_tables.inc: the tables of the single-precision erfc
kernels and of their scalar routine.

Node tables, x_j = j h, a scale S keeping every value a normal float, the
last entry (the node of the upper clamp) zero:
  high accuracy, h = 1/64, 644 entries, S = 2^64: E_j = S erfc(x_j) rounded
    toward zero; the second word holds D_j = S (2/sqrt(pi)) exp(-x_j^2)
    rounded to nearest as bits(D_j) - (bits(E_j) & 0x7F800000) in bits 0-25
    and k_j = round((S erfc(x_j) - E_j) / (D_j 2^-29)) in bits 26-31;
  lower accuracy, h = 1/64, 645 entries, fast, h = 1/32, 323 entries, both
    S = 2^48: E_j and D_j rounded to nearest.
Scalar routine: 14 rows of 23 doubles, row e for 2^e <= (X + 1)^4 < 2^(e+1):
the negated centre, then the degree-15 polynomial in y = X - centre fitting
erfc (rows 0-5) or erfc(X) exp(X^2) (rows 6-13), c0 to c5 as double-double
pairs and c6 to c15 as doubles; and 64 pairs for 2^(i/64), the high part
truncated to 26 bits.
Needs MPFR through gmpy2 (scripts/mpfr_math.py, run with the
system python3); run from the repository root."""
import struct
import os  # noqa: E402
import sys  # noqa: E402
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from mpfr_math import mp, mpf, erfc, exp, sqrt, pi, floor, ldexp, frexp, cos, matrix, lu_solve

mp.prec = 256


def fbits(v):
    return struct.unpack('<I', struct.pack('<f', v))[0]


def dbits(v):
    return struct.unpack('<Q', struct.pack('<d', v))[0]


def to_bin(v, bits, toward_zero):
    """v > 0 rounded to a `bits`-bit significand (no exponent limits)."""
    if v == 0:
        return mpf(0)
    m, e = frexp(v)
    q = ldexp(m, bits)
    n = int(floor(q)) if toward_zero else int(floor(q + mpf(0.5)))
    return ldexp(mpf(n), e - bits)


def to_float(v, toward_zero=False):
    return float(to_bin(v, 24, toward_zero))


def node_table(h, count, scale_exp, packed):
    s = mpf(2) ** scale_exp
    rows = []
    for j in range(count - 1):
        x = mpf(j) * h
        ex = s * erfc(x)
        e = to_float(ex, packed)
        dj = to_float(s * 2 / sqrt(pi) * exp(-x * x))
        if packed:
            k = int(floor((ex - mpf(e)) / (mpf(dj) * mpf(2) ** -29) + mpf(0.5)))
            assert 0 <= k < 64
            field = fbits(dj) - (fbits(e) & 0x7F800000)
            assert 0 <= field < (1 << 26)
            rows.append((fbits(e), field | (k << 26)))
        else:
            rows.append((fbits(e), fbits(dj)))
    rows.append((0, 0))
    return rows


CENTRES = [0.125, 0.3125, 0.625, 1.25, 1.5, 1.5, 2.5, 3, 3, 5, 6, 6, 10, 12]


def target(e, x):
    return erfc(x) if e < 6 else erfc(x) * exp(x * x)


def lawson(pts, c, fv, rest, nfree, iters):
    """Relative minimax-like fit of fv - rest by a polynomial of nfree
    terms in (p - c), by Lawson's iteration."""
    m = len(pts)
    w = [mpf(1)] * m
    for _ in range(iters):
        a = matrix(nfree, nfree)
        b = matrix(nfree, 1)
        for i, p in enumerate(pts):
            y = p - c
            pw = [y ** k for k in range(nfree)]
            wi = w[i] / fv[i] ** 2
            for k in range(nfree):
                b[k] += wi * pw[k] * (fv[i] - rest[i])
                for l in range(nfree):
                    a[k, l] += wi * pw[k] * pw[l]
        coef = lu_solve(a, b)
        errs = [abs((sum(coef[k] * (p - c) ** k for k in range(nfree)) + rest[i]) / fv[i] - 1)
                for i, p in enumerate(pts)]
        tot = sum(w[i] * errs[i] for i in range(m))
        w = [w[i] * errs[i] / tot for i in range(m)]
    return [coef[k] for k in range(nfree)]


def fit_row(e):
    """Fits all 16 coefficients, rounds c6 to c15 to doubles and fits c0 to
    c5 again to what is left, then rounds them to double-double pairs."""
    lo = mpf(2) ** (mpf(e) / 4) - 1
    hi = mpf(2) ** (mpf(e + 1) / 4) - 1
    c = mpf(CENTRES[e])
    m = 48
    pts = [(lo + hi) / 2 + (hi - lo) / 2 * cos(pi * (2 * i + 1) / (2 * m)) for i in range(m)]
    fv = [target(e, p) for p in pts]
    full = lawson(pts, c, fv, [mpf(0)] * m, 16, 8)
    high = [mpf(float(v)) for v in full[6:]]
    rest = [sum(high[k - 6] * (p - c) ** k for k in range(6, 16)) for p in pts]
    low = lawson(pts, c, fv, rest, 6, 8)
    row = [-float(c)]
    stored = []
    for k in range(6):
        h = float(low[k])
        l = float(low[k] - mpf(h))
        row += [h, l]
        stored.append(mpf(h) + mpf(l))
    row += [float(v) for v in high]
    stored += high
    worst = 0
    for i in range(401):
        x = lo + (hi - lo) * i / 400
        y = x - c
        p = sum(stored[k] * y ** k for k in range(16))
        worst = max(worst, abs(p / target(e, x) - 1))
    assert worst < 1.5e-19, (e, worst)
    return row


def exp_pairs():
    out = []
    for i in range(64):
        v = mpf(2) ** (mpf(i) / 64)
        h = float(to_bin(v, 26, True))
        out += [h, float(v - mpf(h))]
    return out


def main():
    ha = node_table(mpf(1) / 64, 644, 64, True)
    la = node_table(mpf(1) / 64, 645, 48, False)
    ep = node_table(mpf(1) / 32, 323, 48, False)
    assert ha[0] == (0x5F800000, 0x00106EBB) and ha[1] == (0x5F7B7CA2, 0x1C9065B4)
    assert ha[642] == (0x14CB653A, 0x0680259A), [hex(w) for w in ha[642]]
    assert la[0] == (0x57800000, 0x57906EBB) and la[1] == (0x577B7CA2, 0x579065B4)
    assert la[643] == (0x0C946596, 0x0EBB479F)
    assert ep[1] == (0x5776F9D5, 0x57904AA3) and ep[321] == (0x0CCB653B, 0x0F00259A)
    rows = []
    for e in range(14):
        rows += fit_row(e)
    assert abs(rows[1] - 0.8596837951986661) < 1e-15  # erfc(0.125)
    pairs = exp_pairs()
    with open('vm/erf/erfc32_tables.inc', 'w') as f:
        f.write('// Generated by scripts/gen_erfc_tables.py; do not edit.\n')
        for name, t in (('kErfcHaNodes', ha), ('kErfcLaNodes', la), ('kErfcEpNodes', ep)):
            f.write('alignas(64) inline constexpr std::uint32_t %s[%d * 2] = {\n' % (name, len(t)))
            for i in range(0, len(t), 4):
                f.write('    ' + ' '.join('0x%08X, 0x%08X,' % t[j] for j in range(i, min(i + 4, len(t)))) + '\n')
            f.write('};\n')
        f.write('alignas(64) inline constexpr double kErfcRows[14 * 23] = {\n')
        for i in range(0, len(rows), 23):
            f.write('    ' + ' '.join('%r,' % v for v in rows[i:i + 23]) + '\n')
        f.write('};\n')
        f.write('alignas(64) inline constexpr double kExp2Sixtyfourths[64 * 2] = {\n')
        for i in range(0, 128, 4):
            f.write('    ' + ' '.join('%r,' % v for v in pairs[i:i + 4]) + '\n')
        f.write('};\n')


if __name__ == '__main__':
    main()
