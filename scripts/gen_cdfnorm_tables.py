#!/usr/bin/python3
"""Writes vm/erf/cdfnorm_tables.inc: the tables of the normal distribution
function kernels and of their scalar routine. With Q(x) = erfc(x/sqrt 2)/2
the upper tail and g(x) = exp(-x^2/2)/sqrt(2 pi) the density:

Float node tables, x_j = j h, a scale S keeping every value a normal float:
  high accuracy, h = 1/64, 908 entries, S = 2^64: E_j = S Q(x_j) rounded
    toward zero; the second word holds bits(2 D_j) - (bits(E_j) & 0x7F800000)
    in bits 0-25, D_j = S g(x_j) rounded to nearest, and
    k_j = round((S Q(x_j) - E_j) 2^29 / D_j) in bits 26-31; the last entry
    is (2^-126, 0);
  lower accuracy, h = 1/64, 908 entries, fast, h = 1/32, 456 entries (the
    last two unreachable), S = 2^48: E_j and D_j rounded to nearest, the
    entry of the clamp zero.
Double node tables, every value times 2^128:
  high accuracy, h = 1/128, 4928 entries: T0 = S Q(t) rounded down and a
    packed word, bits(D) - (e0 - 1) 2^52 in bits 0-54 (e0 the exponent field
    of T0) and m = round(2^61 (S Q(t) - T0) / D) in bits 55-63; the last
    entry is (2^-1022, 0);
  lower accuracy, h = 1/128, 4928 entries, fast, h = 1/64, 2465 entries:
    both words rounded to nearest, the last entry zero.
Scalar routine: 22 rows of 23 doubles, row k for 2^k <= (a + 1)^4 < 2^(k+1):
the negated centre, then a degree-15 polynomial in y = a - centre fitting
Q(a) (rows 0-5) or Q(a) exp(a^2/2) (rows 6-21), c0 to c5 as double-double
pairs and c6 to c15 as doubles.
Needs MPFR through gmpy2 (scripts/mpfr_math.py, run with the
system python3); run from the repository root."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from mpfr_math import mp, mpf, erfc, exp, sqrt, pi, floor, cos  # noqa: E402
from gen_erfc_tables import fbits, to_float, lawson  # noqa: E402
from gen_erf64_tables import dbits, to_double  # noqa: E402

mp.prec = 256

SQRT2 = sqrt(2)
SQRT2PI = sqrt(2 * pi)


def upper(x):
    return erfc(x / SQRT2) / 2


def density(x):
    return exp(-x * x / 2) / SQRT2PI


def float_nodes(h, count, scale_exp, packed, zeros):
    s = mpf(2) ** scale_exp
    rows = []
    for j in range(count - zeros):
        x = mpf(j) * h
        q = s * upper(x)
        e = to_float(q, packed)
        dj = to_float(s * density(x))
        if packed:
            k = int(floor((q - mpf(e)) * mpf(2) ** 29 / mpf(dj) + mpf(0.5)))
            assert 0 <= k < 64
            field = fbits(2 * dj) - (fbits(e) & 0x7F800000)
            assert 0 <= field < (1 << 26)
            rows.append((fbits(e), field | (k << 26)))
        else:
            rows.append((fbits(e), fbits(dj)))
    last = (0x00800000, 0) if packed else (0, 0)
    return rows + [last] * zeros


def double_nodes(h, count, packed):
    s = mpf(2) ** 128
    rows = []
    for j in range(count - 1):
        x = mpf(j) * h
        q = s * upper(x)
        d = to_double(s * density(x), False)
        if packed:
            t0 = to_double(q, True)
            m = int(floor(mpf(2) ** 61 * (q - mpf(t0)) / mpf(d) + mpf(0.5)))
            assert 0 <= m < 512
            field = dbits(d) - (((dbits(t0) >> 52) - 1) << 52)
            assert 0 <= field < (1 << 55)
            rows.append((dbits(t0), field | (m << 55)))
        else:
            rows.append((dbits(to_double(q, False)), dbits(d)))
    return rows + [(0x0010000000000000, 0) if packed else (0, 0)]


CENTRES = [0.125, 0.3125, 0.625, 1.25, 1.5, 1.5, 2.5, 3, 3, 5, 6, 6, 10, 12, 12, 12, 20, 24, 24, 24, 40, 48]

# Row 0 as listed: the negated centre, p0..p5 as pairs, p6..p15.
ROW0 = [
    0xBFC0000000000000, 0x3FDCD116C3BF96A6, 0x3C7F9B54729842DB, 0xBFD9556797FCED53, 0xBC7374D306CD66F4,
    0x3F99556797FCED53, 0x3C3374D2FEC77F02, 0x3FB0A00BFBBDFBBE, 0x3C656254A642C367, 0xBF7933A0633246C1,
    0xBC212CF5B4C58A8C, 0xBF83A29C600CF39B, 0xBC3F54545FBC72CC, 0x3F50B6A2CD724E56, 0x3F5266D81DE73EE9,
    0xBF20A041FCFA5257, 0xBF1C29C0205F172E, 0x3EEA7651C6908F03, 0x3EE22220DF0EF42F, 0xBEB18C81DA86EF5E,
    0xBEA41EE49392E7FA, 0x3E74054C2A45B7F5, 0x3E649D1A8B513B9C,
]


def target(k, a):
    return upper(a) if k < 6 else upper(a) * exp(a * a / 2)


def interval(k):
    return mpf(2) ** (mpf(k) / 4) - 1, mpf(2) ** (mpf(k + 1) / 4) - 1


def row_error(k, row):
    lo, hi = interval(k)
    c = mpf(CENTRES[k])
    coef = [mpf(row[1 + 2 * i]) + mpf(row[2 + 2 * i]) for i in range(6)] + [mpf(v) for v in row[13:]]
    worst = 0
    for i in range(401):
        a = lo + (hi - lo) * i / 400
        y = a - c
        p = sum(coef[n] * y ** n for n in range(16))
        worst = max(worst, abs(p / target(k, a) - 1))
    return worst


def fit_row(k):
    """All 16 coefficients, then c6..c15 rounded and c0..c5 fitted again to
    what is left, rounded to double-double pairs."""
    lo, hi = interval(k)
    c = mpf(CENTRES[k])
    n = 48
    pts = [(lo + hi) / 2 + (hi - lo) / 2 * cos(pi * (2 * i + 1) / (2 * n)) for i in range(n)]
    fv = [target(k, p) for p in pts]
    full = lawson(pts, c, fv, [mpf(0)] * n, 16, 8)
    high = [mpf(float(v)) for v in full[6:]]
    rest = [sum(high[i - 6] * (p - c) ** i for i in range(6, 16)) for p in pts]
    low = lawson(pts, c, fv, rest, 6, 8)
    row = [-float(c)]
    for i in range(6):
        h = float(low[i])
        row += [h, float(low[i] - mpf(h))]
    return row + [float(v) for v in high]


def from_bits(b):
    import struct
    return struct.unpack('<d', struct.pack('<Q', b))[0]


def main():
    fha = float_nodes(mpf(1) / 64, 908, 64, True, 1)
    fla = float_nodes(mpf(1) / 64, 908, 48, False, 1)
    fep = float_nodes(mpf(1) / 32, 456, 48, False, 2)
    assert fha[0] == (0x5F000000, 0x004C422A) and fha[1] == (0x5EFCCEFF, 0x8CCC3BC8), [hex(w) for w in fha[1]]
    assert fha[906] == (0x149C14C8, 0x0A8AC715)
    assert fla[0] == (0x57000000, 0x56CC422A) and fla[1] == (0x56FCCF00, 0x56CC3BC8)
    assert fla[906] == (0x0C9C14C9, 0x0E8AC715)
    assert fep[1] == (0x56F99E33, 0x56CC28A3) and fep[453] == (0x0C9C14C9, 0x0E8AC715)
    dha = double_nodes(mpf(1) / 128, 4928, True)
    dla = double_nodes(mpf(1) / 128, 4928, False)
    dep = double_nodes(mpf(1) / 64, 2465, False)
    for j, w in ((0, (0x47E0000000000000, 0x0009884533D43651)), (1, (0x47DFCCEF97A34A16, 0x1A998812237CDF10)),
                 (128, (0x47C44ED0BB7CB20B, 0x179EF8E58E331737)), (4927, (0x0010000000000000, 0))):
        assert dha[j] == w, (j, [hex(v) for v in dha[j]])
    assert dla[0] == (0x47E0000000000000, 0x47D9884533D43651)
    assert dla[128] == (0x47C44ED0BB7CB20B, 0x47CEF8E58E331737)
    for j, a, b in ((1, '0x1.f99dffb865909p+126', '0x1.98778f4db97d3p+126'),
                    (640, '0x1.26c75e84fb10dp+51', '0x1.7416846b4d5d9p+54'),
                    (2400, '0x1.08eda98086fd1p-893', '0x1.36aef2c06d29bp-888'),
                    (2463, '0x1.0a64913e8d2bap-947', '0x1.4096ff90bc5a0p-942')):
        assert dep[j] == (dbits(float.fromhex(a)), dbits(float.fromhex(b))), j
    rows = [from_bits(b) for b in ROW0]
    assert row_error(0, rows) < 2.0 ** -65
    for k in range(1, 22):
        r = fit_row(k)
        err = row_error(k, r)
        assert err < 2.0 ** -65, (k, err)
        rows += r
    with open('vm/erf/cdfnorm_tables.inc', 'w') as f:
        f.write('// Generated by scripts/gen_cdfnorm_tables.py; do not edit.\n')
        for name, t in (('kCdfHaNodes', fha), ('kCdfLaNodes', fla), ('kCdfEpNodes', fep)):
            f.write('alignas(64) inline constexpr std::uint32_t %s[%d * 2] = {\n' % (name, len(t)))
            for i in range(0, len(t), 4):
                f.write('    ' + ' '.join('0x%08X, 0x%08X,' % t[j] for j in range(i, min(i + 4, len(t)))) + '\n')
            f.write('};\n')
        for name, t in (('kCdf64HaNodes', dha), ('kCdf64LaNodes', dla), ('kCdf64EpNodes', dep)):
            f.write('alignas(64) inline constexpr std::uint64_t %s[%d * 2] = {\n' % (name, len(t)))
            for i in range(0, len(t), 2):
                f.write('    ' + ' '.join('0x%016X, 0x%016X,' % t[j] for j in range(i, min(i + 2, len(t)))) + '\n')
            f.write('};\n')
        f.write('alignas(64) inline constexpr double kCdfRows[22 * 23] = {\n')
        for i in range(0, len(rows), 23):
            f.write('    ' + ' '.join('%r,' % v for v in rows[i:i + 23]) + '\n')
        f.write('};\n')


if __name__ == '__main__':
    main()
