#!/usr/bin/python3
"""Writes vm/erf/erfinv_tables.inc: the piece tables of the single-precision
inverse error function and normal quantile kernels and the logarithm and square-root tables of
the far tail of the single-precision inverse complementary error function.

Pieces: the variable y = 1 - |x| is cut into 8 (HA, LA) or 16 (EP) equal
pieces per binade from [2^-24, 2^-23) to [1/2, 1); entry j has binade
b = j div n and s = n - 1 - (j mod n), centre y_c = 2^-(b+1) (1 + (s + 1/2)/n)
and variable t = (y - y_c) 2^(b+1). Each entry fits g(a) = erfinv(a)/a,
a = 1 - y, as a polynomial in t (degree 5, 3, 1), by interpolation at the
Chebyshev nodes of the piece. HA splits its constant term into g(1 - y_c)
rounded to a float plus a low part, and its linear term into 12 significant
bits plus a low part. The normal quantile's tables fit sqrt(2) g on the same
pieces, 23 binades from 2^-23 on. A few entries are fixed rows (checked fits of the same
kind) and are written as they stand.
Needs MPFR through gmpy2 (scripts/mpfr_math.py, run with the
system python3); run from the repository root."""
import struct
import os  # noqa: E402
import sys  # noqa: E402
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from mpfr_math import mp, mpf, erfinv, log, sqrt, cos, pi, matrix, lu_solve, frexp, ldexp, floor

mp.prec = 160


def f32(v):
    """v rounded to the nearest float, as its bits."""
    return struct.unpack('<I', struct.pack('<f', float(v)))[0]


def fval(b):
    return struct.unpack('<f', struct.pack('<I', b))[0]


def f64bits(v):
    return struct.unpack('<Q', struct.pack('<d', float(v)))[0]


def dval(b):
    return struct.unpack('<d', struct.pack('<Q', b))[0]


def round_bits(v, bits):
    m, e = frexp(v)
    return ldexp(floor(ldexp(m, bits) + mpf(0.5)), e - bits)


def g_of_y(y):
    a = 1 - y
    return erfinv(a) / a


def fit(j, n, deg, scale_by=1):
    b, s = j // n, n - 1 - (j % n)
    scale = mpf(2) ** -(b + 1)
    yc = scale * (1 + (s + mpf(0.5)) / n)
    half = mpf(1) / (2 * n)
    k = deg + 1
    nodes = [half * cos(pi * (2 * i + 1) / (2 * k)) for i in range(k)]
    A = matrix(k, k)
    rhs = matrix(k, 1)
    for i, t in enumerate(nodes):
        for c in range(k):
            A[i, c] = t ** c
        rhs[i] = scale_by * g_of_y(yc + t * scale)
    p = lu_solve(A, rhs)
    return [p[i] for i in range(k)], scale_by * g_of_y(yc)


def ha_entry(j, scale_by=1):
    p, gc = fit(j, 8, 5, scale_by)
    c6 = fval(f32(gc))
    c7 = round_bits(p[1], 12)
    w = [f32(p[0] - mpf(c6)), f32(p[1] - c7), f32(p[2]), f32(p[3]), f32(p[4]), f32(p[5]), f32(c6), f32(c7)]
    assert w[7] & 0xFFF == 0
    return w


def la_entry(j, scale_by=1):
    p, _ = fit(j, 8, 3, scale_by)
    return [f32(c) for c in p]


def ep_entry(j, scale_by=1):
    p, _ = fit(j, 16, 1, scale_by)
    return [f32(c) for c in p]


FIXED = {
    ('HA', 0): [0xB1BD5936, 0x359A2B9F, 0x3D6E593B, 0xBB030D10, 0x3C040D8A, 0xBA061D39, 0x3F62EEA0, 0xBBEDE000],
    ('HA', 7): [0x31E8D7D4, 0x37863E8A, 0x3DFAA323, 0xBD8BA1A6, 0x3D53FCF6, 0xBD1C2631, 0x3F71C895, 0xBE120000],
    ('HA', 8): [0x32513102, 0x37CD9AFE, 0x3D141985, 0xBC3B3BF4, 0x3B97F287, 0xBAF7260F, 0x3F757EF0, 0xBDAB9000],
    ('HA', 191): [0xB3B4DF7B, 0x357E595F, 0x3D5E9A61, 0xBD09A1CF, 0x3CC1209A, 0xBC909BA8, 0x4074CA1E, 0xBDF42000],
    ('LA', 0): [0x3F62EEA0, 0xBBEDD656, 0x3D6E7A3E, 0xBB033D31],
    ('LA', 7): [0x3F71C893, 0xBE11FBBE, 0x3DFB0D21, 0xBD8C0EC0],
    ('LA', 8): [0x3F757EF0, 0xBDAB8325, 0x3D142C83, 0xBC3B66F9],
    ('LA', 191): [0x4074CA1D, 0xBDF41F6F, 0x3D5EFAF1, 0xBD0A0CC2],
    ('EP', 0): [0x3F62E557, 0xBB6DB3B8],
    ('EP', 15): [0x3F72F8A7, 0xBE1A1790],
    ('EP', 16): [0x3F74D6D7, 0xBDA6F869],
    ('EP', 383): [0x4075087F, 0xBDFB5BD4],
    ('QHA', 0): [0x3340B0E3, 0x3535B04F, 0x3DA889B2, 0xBB39558A, 0x3C3AC040, 0xBA3DAA82, 0x3FA0771A, 0xBC283000],
    ('QHA', 183): [0x34548ADD, 0x37E31A4C, 0x3DA0B063, 0xBD469541, 0x3D0B4643, 0xBCD0830C, 0x40A9135F, 0xBE308000],
    ('QLA', 0): [0x3FA0771A, 0xBC282D24, 0x3DA8A10A, 0xBB39999B],
    ('QLA', 183): [0x40A9135F, 0xBE3078DB, 0x3DA0F606, 0xBD472F5D],
    ('QEP', 0): [0x3FA07089, 0xBBA814AA],
    ('QEP', 367): [0x40A94077, 0xBE35B1FB],
}


def table(name, count, entry):
    rows = []
    for j in range(count):
        w = entry(j)
        fixed = FIXED.get((name, j))
        if fixed is not None:
            # A fixed row is a fit of the same piece: its constant term agrees
            # with ours to well within the class's accuracy.
            lead = 6 if name.endswith('HA') else 0
            assert abs(fval(fixed[lead]) / fval(w[lead]) - 1) < 1e-5, (name, j)
            w = fixed
        rows.append(w)
    return rows


def tail_tables():
    recip, logt, sq = [], [], []
    for k in range(32):
        c = 1 + mpf(2 * (k % 16) + 1) / 32
        if k >= 16:
            c *= 2
        r = f64bits(1 / c)
        recip.append(r)
        sq.append(f64bits(sqrt(1 / mpf(dval(r)))))
    for j in range(16):
        logt.append(f64bits(-log(mpf(dval(recip[j])))))
    assert recip[0] == 0x3FEF07C1F07C1F08 and recip[15] == 0x3FE0410410410410
    assert recip[16] == 0x3FDF07C1F07C1F08 and recip[31] == 0x3FD0410410410410
    assert logt[0] == 0x3F9F829B0E7832F8 and logt[15] == 0x3FE5AD404C359F2D
    assert sq[0] == 0x3FF03F81F636B80C and sq[16] == 0x3FF6FA6EA162D0F0 and sq[31] == 0x3FFFBFBF7EBC755F
    return recip, logt, sq


def write32(f, name, rows, per_line):
    words = [w for r in rows for w in r]
    f.write('alignas(64) inline constexpr std::uint32_t %s[%d] = {\n' % (name, len(words)))
    for i in range(0, len(words), per_line):
        f.write('    ' + ' '.join('0x%08X,' % w for w in words[i:i + per_line]) + '\n')
    f.write('};\n')


def write64(f, name, words):
    f.write('alignas(64) inline constexpr std::uint64_t %s[%d] = {\n' % (name, len(words)))
    for i in range(0, len(words), 4):
        f.write('    ' + ' '.join('0x%016XULL,' % w for w in words[i:i + 4]) + '\n')
    f.write('};\n')


def main():
    ha = table('HA', 192, ha_entry)
    la = table('LA', 192, la_entry)
    ep = table('EP', 384, ep_entry)
    # The normal quantile's factor G(t) = sqrt(2) erfinv(1 - t)/(1 - t) on
    # the same pieces of t, from 2^-23 on.
    r2 = sqrt(mpf(2))
    qha = table('QHA', 184, lambda j: ha_entry(j, r2))
    qla = table('QLA', 184, lambda j: la_entry(j, r2))
    qep = table('QEP', 368, lambda j: ep_entry(j, r2))
    recip, logt, sq = tail_tables()
    with open('vm/erf/erfinv_tables.inc', 'w') as f:
        f.write('// Generated by scripts/gen_erfinv_tables.py; do not edit.\n')
        write32(f, 'kErfInvHaTab', ha, 8)
        write32(f, 'kErfInvLaTab', la, 8)
        write32(f, 'kErfInvEpTab', ep, 8)
        write32(f, 'kCdfNormInvHaTab', qha, 8)
        write32(f, 'kCdfNormInvLaTab', qla, 8)
        write32(f, 'kCdfNormInvEpTab', qep, 8)
        write64(f, 'kErfcInvTailRecip', recip)
        write64(f, 'kErfcInvTailLog', logt)
        write64(f, 'kErfcInvTailSqrt', sq)


if __name__ == '__main__':
    main()
