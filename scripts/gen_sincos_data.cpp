// Generates vm/trig/sincos_data.cpp: the bits of 1/(2*pi) from which the
// huge-argument reduction windows are cut, and the function tables of the
// sine and cosine kernels, all from exact values (MPFR at 400 bits).
//   g++ -O2 scripts/gen_sincos_data.cpp -lmpfr -lgmp -o /tmp/gen && /tmp/gen > vm/trig/sincos_data.cpp
#include <mpfr.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

constexpr mpfr_prec_t kPrec = 400;

std::uint32_t fbits(float f) {
  std::uint32_t b;
  std::memcpy(&b, &f, 4);
  return b;
}
std::uint64_t dbits(double f) {
  std::uint64_t b;
  std::memcpy(&b, &f, 8);
  return b;
}

// sin or its derivative at 2*pi*j/n (deriv: cos).
void angleValue(mpfr_t out, long j, long n, bool deriv) {
  mpfr_t a;
  mpfr_init2(a, kPrec);
  mpfr_const_pi(a, MPFR_RNDN);
  mpfr_mul_si(a, a, 2 * j, MPFR_RNDN);
  mpfr_div_si(a, a, n, MPFR_RNDN);
  if (deriv) {
    mpfr_cos(out, a, MPFR_RNDN);
  } else {
    mpfr_sin(out, a, MPFR_RNDN);
  }
  mpfr_clear(a);
}

// Values this close to zero are exact zeros of the function.
bool isZero(mpfr_t v) { return mpfr_zero_p(v) || mpfr_get_exp(v) < -300; }

// Bit i (weight 2^-i, i >= 1) of 1/(2*pi); 0 for i < 1.
int invTwoPiBit(long i) {
  static unsigned char bits[1400];
  static bool ready = false;
  if (!ready) {
    mpfr_t v, t;
    mpfr_init2(v, 1600);
    mpfr_init2(t, 1600);
    mpfr_const_pi(v, MPFR_RNDN);
    mpfr_mul_ui(v, v, 2, MPFR_RNDN);
    mpfr_ui_div(v, 1, v, MPFR_RNDN);
    for (int k = 1; k < 1400; ++k) {
      mpfr_mul_2ui(v, v, 1, MPFR_RNDN);
      mpfr_floor(t, v);
      bits[k] = static_cast<unsigned char>(mpfr_get_ui(t, MPFR_RNDZ));
      mpfr_sub(v, v, t, MPFR_RNDN);
    }
    mpfr_clear(v);
    mpfr_clear(t);
    ready = true;
  }
  return i >= 1 ? bits[i] : 0;
}

// Window of `words` 32- or 64-bit words of floor(2^(e - bias) / (2*pi)) mod 2^(words * wordBits).
void window(long e, long bias, int words, int wordBits, std::uint64_t* out) {
  for (int w = 0; w < words; ++w) {
    std::uint64_t v = 0;
    for (int b = 0; b < wordBits; ++b) {
      const long p = static_cast<long>(words - 1 - w) * wordBits + (wordBits - 1 - b);  // weight 2^p
      v = (v << 1) | static_cast<std::uint64_t>(invTwoPiBit(e - bias - p));
    }
    out[w] = v;
  }
}

void reductionTables() {
  std::uint64_t w[3];
  std::printf("// Row e: the 96 bits of 1/(2*pi) whose lowest has weight 2^(54 - e), most\n");
  std::printf("// significant word first (single-precision reduction).\n");
  std::printf("extern const std::uint32_t kReduction32[256][3] = {\n");
  for (long e = 0; e < 256; ++e) {
    window(e, 54, 3, 32, w);
    std::printf("    {0x%08X, 0x%08X, 0x%08X},\n", static_cast<unsigned>(w[0]), static_cast<unsigned>(w[1]),
                static_cast<unsigned>(w[2]));
  }
  std::printf("};\n\n");
  std::printf("// Entry e: the 192 bits of 1/(2*pi) whose lowest has weight 2^(883 - e), most\n");
  std::printf("// significant word first (double-precision reduction).\n");
  std::printf("extern const std::uint64_t kReduction64[2048][3] = {\n");
  for (long e = 0; e < 2048; ++e) {
    window(e, 883, 3, 64, w);
    std::printf("    {0x%016llXull, 0x%016llXull, 0x%016llXull},\n", static_cast<unsigned long long>(w[0]),
                static_cast<unsigned long long>(w[1]), static_cast<unsigned long long>(w[2]));
  }
  std::printf("};\n\n");
}

// Single-precision sine table: 256 entries {Dlo, Vhi, Vlo, Dhi} at 2*pi*j/256.
void singleTable() {
  mpfr_t f, fd, r;
  mpfr_inits2(kPrec, f, fd, r, static_cast<mpfr_ptr>(nullptr));
  std::printf("// sin and cos at 2*pi*j/256 as {cos - Dhi, sin high, sin low, Dhi}, Dhi the\n");
  std::printf("// power of two nearest to cos in ratio (exact products with it).\n");
  std::printf("extern const std::uint32_t kSinTable32[256][4] = {\n");
  for (int j = 0; j < 256; ++j) {
    angleValue(f, j, 256, false);
    angleValue(fd, j, 256, true);
    if (isZero(f)) mpfr_set_zero(f, 1);
    if (isZero(fd)) mpfr_set_zero(fd, 1);
    const float vhi = mpfr_get_flt(f, MPFR_RNDN);
    mpfr_sub_d(r, f, vhi, MPFR_RNDN);
    const float vlo = mpfr_zero_p(r) ? 0.0f : mpfr_get_flt(r, MPFR_RNDN);
    float dhi = 0.0f;
    if (!mpfr_zero_p(fd)) {
      // k = floor(log2 |f'| + 1/2)
      mpfr_abs(r, fd, MPFR_RNDN);
      mpfr_log2(r, r, MPFR_RNDN);
      mpfr_add_d(r, r, 0.5, MPFR_RNDN);
      // |f'| = 2^(k - 1/2) exactly (1/sqrt(2)) lands on the integer k itself;
      // decide it exactly so that the table keeps its symmetries.
      const long nearest = mpfr_get_si(r, MPFR_RNDN);
      mpfr_sub_si(r, r, nearest, MPFR_RNDN);
      const bool onBoundary = mpfr_zero_p(r) || mpfr_get_exp(r) < -300;
      const long k = onBoundary ? nearest : (mpfr_sgn(r) < 0 ? nearest - 1 : nearest);
      dhi = std::ldexp(mpfr_sgn(fd) < 0 ? -1.0f : 1.0f, static_cast<int>(k));
    }
    mpfr_sub_d(r, fd, dhi, MPFR_RNDN);
    const float dlo = mpfr_zero_p(r) ? 0.0f : mpfr_get_flt(r, MPFR_RNDN);
    std::printf("    {0x%08X, 0x%08X, 0x%08X, 0x%08X},\n", fbits(dlo), fbits(vhi), fbits(vlo), fbits(dhi));
  }
  std::printf("};\n\n");
  mpfr_clears(f, fd, r, static_cast<mpfr_ptr>(nullptr));
}

// Double-precision sine table: 512 rows {F0, F1, F2, F3} at 2*pi*k/512.
void doubleTable() {
  mpfr_t f, fd, r;
  mpfr_inits2(kPrec, f, fd, r, static_cast<mpfr_ptr>(nullptr));
  std::printf("// sin and cos at 2*pi*k/512 as {cos - F1, F1, sin, sin low}, F1 the power of\n");
  std::printf("// two nearest to cos in value, the low part cut to 24 bits.\n");
  std::printf("extern const std::uint64_t kSinTable64[512][4] = {\n");
  for (int k = 0; k < 512; ++k) {
    angleValue(f, k, 512, false);
    angleValue(fd, k, 512, true);
    if (isZero(f)) mpfr_set_zero(f, 1);
    if (isZero(fd)) mpfr_set_zero(fd, 1);
    double f1 = 0.0;
    if (!mpfr_zero_p(fd)) {
      // Nearest power of two in value: 2^m below, 2^(m+1) above, boundary 1.5 * 2^m.
      const double a = std::fabs(mpfr_get_d(fd, MPFR_RNDN));
      int m = std::ilogb(a);
      double p = std::ldexp(1.0, m);
      mpfr_abs(r, fd, MPFR_RNDN);
      if (mpfr_cmp_d(r, 1.5 * p) >= 0) p *= 2;
      f1 = mpfr_sgn(fd) < 0 ? -p : p;
    }
    mpfr_sub_d(r, fd, f1, MPFR_RNDN);
    const double f0 = mpfr_zero_p(r) ? 0.0 : mpfr_get_d(r, MPFR_RNDN);
    const double f2 = mpfr_get_d(f, MPFR_RNDN);
    mpfr_sub_d(r, f, f2, MPFR_RNDN);
    double f3 = mpfr_zero_p(r) ? 0.0 : mpfr_get_d(r, MPFR_RNDN);
    std::uint64_t b3 = dbits(f3) & ~((1ull << 29) - 1);
    std::printf("    {0x%016llXull, 0x%016llXull, 0x%016llXull, 0x%016llXull},\n",
                static_cast<unsigned long long>(dbits(f0)), static_cast<unsigned long long>(dbits(f1)),
                static_cast<unsigned long long>(dbits(f2)), static_cast<unsigned long long>(b3));
  }
  std::printf("};\n\n");
  mpfr_clears(f, fd, r, static_cast<mpfr_ptr>(nullptr));
}

// Sixteenth-of-pi columns: S[j], C[j] and the packed upper halves of their residues.
void sixteenthTable() {
  mpfr_t s, c, r;
  mpfr_inits2(kPrec, s, c, r, static_cast<mpfr_ptr>(nullptr));
  std::printf("// {sin, cos, packed residues, 0} of j*pi/16; the residues as {cos low hi32 : sin low hi32}.\n");
  std::printf("extern const std::uint64_t kSixteenth[16][4] = {\n");
  std::uint64_t S[16], C[16], L[16];
  for (int j = 0; j < 16; ++j) {
    angleValue(s, j, 32, false);
    angleValue(c, j, 32, true);
    if (isZero(s)) mpfr_set_zero(s, 1);
    if (isZero(c)) mpfr_set_zero(c, 1);
    const double sh = mpfr_get_d(s, MPFR_RNDN), ch = mpfr_get_d(c, MPFR_RNDN);
    mpfr_sub_d(r, s, sh, MPFR_RNDN);
    const double sl = mpfr_zero_p(r) ? 0.0 : mpfr_get_d(r, MPFR_RNDN);
    mpfr_sub_d(r, c, ch, MPFR_RNDN);
    const double cl = mpfr_zero_p(r) ? 0.0 : mpfr_get_d(r, MPFR_RNDN);
    S[j] = dbits(sh);
    C[j] = dbits(ch);
    L[j] = (dbits(cl) & 0xFFFFFFFF00000000ull) | (dbits(sl) >> 32);
  }
  for (int j = 0; j < 16; ++j) {
    std::printf("    {0x%016llXull, 0x%016llXull, 0x%016llXull, 0},\n", static_cast<unsigned long long>(S[j]),
                static_cast<unsigned long long>(C[j]), static_cast<unsigned long long>(L[j]));
  }
  std::printf("};\n\n");
  mpfr_clears(s, c, r, static_cast<mpfr_ptr>(nullptr));
}


// Sine and cosine at i*pi/32 for the scalar path: {cos - D, sin, sin low cut
// to 24 bits, D}, D the power of two nearest to cos in value (signed); the
// entries where cos is 0 are {+-0, +-1, 0, -0}.
void coutTable() {
  mpfr_t s, c, r;
  mpfr_inits2(kPrec, s, c, r, static_cast<mpfr_ptr>(nullptr));
  std::printf("// {cos - D, sin, sin low (24 bits), D} at i*pi/32; D the power of two nearest to cos.\n");
  std::printf("extern const std::uint64_t __internal_CoutTab[64][4] = {\n");
  for (int i = 0; i < 64; ++i) {
    angleValue(s, i, 64, false);
    angleValue(c, i, 64, true);
    if (isZero(s)) mpfr_set_zero(s, 1);
    std::uint64_t w[4];
    if (i == 16 || i == 48) {
      const double one = i == 16 ? 1.0 : -1.0;
      w[0] = dbits(i == 16 ? 0.0 : -0.0);
      w[1] = dbits(one);
      w[2] = 0;
      w[3] = dbits(-0.0);
    } else {
      const double a = std::fabs(mpfr_get_d(c, MPFR_RNDN));
      double p = std::ldexp(1.0, std::ilogb(a));
      mpfr_abs(r, c, MPFR_RNDN);
      if (mpfr_cmp_d(r, 1.5 * p) >= 0) p *= 2;
      const double d = mpfr_sgn(c) < 0 ? -p : p;
      mpfr_sub_d(r, c, d, MPFR_RNDN);
      const double a0 = mpfr_zero_p(r) ? 0.0 : mpfr_get_d(r, MPFR_RNDN);
      const double b = mpfr_get_d(s, MPFR_RNDN);
      mpfr_sub_d(r, s, b, MPFR_RNDN);
      double cl = 0.0;
      if (!mpfr_zero_p(r) && mpfr_get_exp(r) > -300) {
        mpfr_t q;
        mpfr_init2(q, 24);
        mpfr_set(q, r, MPFR_RNDN);
        cl = mpfr_get_d(q, MPFR_RNDN);
        mpfr_clear(q);
      }
      w[0] = dbits(a0);
      w[1] = dbits(b);
      w[2] = dbits(cl);
      w[3] = dbits(d);
    }
    std::printf("    {0x%016llXull, 0x%016llXull, 0x%016llXull, 0x%016llXull},\n",
                static_cast<unsigned long long>(w[0]), static_cast<unsigned long long>(w[1]),
                static_cast<unsigned long long>(w[2]), static_cast<unsigned long long>(w[3]));
  }
  std::printf("};\n\n");
  mpfr_clears(s, c, r, static_cast<mpfr_ptr>(nullptr));
}

// Chunks of 4/pi for the scalar octant reduction: chunk k is
// (floor(4/pi * 2^(24 + 25k)) mod 2^25) * 2^(176 - 25k), k = 0 .. 48.
void reductionTab() {
  mpfr_t v, t;
  mpfr_init2(v, 2000);
  mpfr_init2(t, 2000);
  static const std::uint64_t kHead[21] = {
      0x0000000000000000ull, 0xBFF0000000000000ull, 0x3FF0000000000000ull, 0xBFF0000000000000ull,
      0x4198000000000000ull, 0x41A0000000000000ull, 0x3FE921FB40000000ull, 0x3E64442D18469899ull,
      0x3FF45F306DC9C883ull, 0x40B0000000000000ull, 0x3FE921FB54000000ull, 0x3E010B4612000000ull,
      0xBC2676733C000000ull, 0x3A61701B839A2520ull, 0x3FE921FA00000000ull, 0x3EA5444300000000ull,
      0xBD373DCA00000000ull, 0xBBF3B39A00000000ull, 0x3A845C06E0E68948ull, 0xFFFFFFFFFFFFFFFFull,
      0x0000000000000000ull};
  std::printf("// Scalar octant reduction: {0, -1} by parity, {1, -1} by sign, 1.5 * 2^26,\n");
  std::printf("// 2^27, pi/4 in two pieces, 4/pi, 4096, pi/4 in four and in five pieces, a\n");
  std::printf("// mask, a zero guard, then 4/pi in 25-bit chunks, chunk k scaled by\n");
  std::printf("// 2^(176 - 25k).\n");
  std::printf("extern const std::uint64_t __internal_ReductionTab[70] = {\n");
  for (int k = 0; k < 21; ++k) std::printf("    0x%016llXull,\n", static_cast<unsigned long long>(kHead[k]));
  for (int k = 0; k < 49; ++k) {
    mpfr_const_pi(v, MPFR_RNDN);
    mpfr_ui_div(v, 4, v, MPFR_RNDN);
    mpfr_mul_2si(v, v, 24 + 25 * k, MPFR_RNDN);
    mpfr_floor(v, v);
    mpfr_div_2ui(t, v, 25, MPFR_RNDN);
    mpfr_floor(t, t);
    mpfr_mul_2ui(t, t, 25, MPFR_RNDN);
    mpfr_sub(v, v, t, MPFR_RNDN);
    mpfr_mul_2si(v, v, 176 - 25 * k, MPFR_RNDN);
    std::printf("    0x%016llXull,\n", static_cast<unsigned long long>(dbits(mpfr_get_d(v, MPFR_RNDN))));
  }
  std::printf("};\n\n");
  mpfr_clear(v);
  mpfr_clear(t);
}

}  // namespace

int main() {
  std::printf("// Generated by scripts/gen_sincos_data.cpp from exact values; do not edit.\n");
  std::printf("#include \"vm/trig/sincos_data.h\"\n\nnamespace ovk::vm::trig {\n\n");
  reductionTables();
  singleTable();
  doubleTable();
  sixteenthTable();
  coutTable();
  reductionTab();
  std::printf("}  // namespace ovk::vm::trig\n");
  return 0;
}
