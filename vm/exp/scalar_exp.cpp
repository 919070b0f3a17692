/*
 * Computes e^x one value at a time by writing x as a multiple of a fraction of ln 2 plus a small
 * remainder r, approximating e^r with a polynomial and putting the power of two back through the
 * exponent field. The double routine steps by ln 2/64 and takes the 64 fractional powers from a
 * table; its record also carries the range bounds, so one body serves double and float limits. The
 * float routine steps by whole ln 2, needs no table and leaves range checks to its caller.
 */
#include "vm/exp/scalar_exp.h"

#include <cmath>

#include "vm/exp/lanes.h"

namespace ovk::vm {

namespace {

constexpr ExpHATab::Pair kPow2By64[64] = {
    {0x3FF0000000000000ull, 0x0000000000000000ull}, {0x3FF02C9A3E778061ull, 0xBC7160139CD8DC5Dull},
    {0x3FF059B0D3158574ull, 0x3C8CD2523567F613ull}, {0x3FF0874518759BC8ull, 0x3C60F74E61E6C861ull},
    {0x3FF0B5586CF9890Full, 0x3C979AA65D837B6Dull}, {0x3FF0E3EC32D3D1A2ull, 0x3C3EBE3D702F9CD1ull},
    {0x3FF11301D0125B51ull, 0xBC9556522A2FBD0Eull}, {0x3FF1429AAEA92DE0ull, 0xBC91C923B9D5F416ull},
    {0x3FF172B83C7D517Bull, 0xBC801B15EAA59348ull}, {0x3FF1A35BEB6FCB75ull, 0x3C8B898C3F1353BFull},
    {0x3FF1D4873168B9AAull, 0x3C9AECF73E3A2F60ull}, {0x3FF2063B88628CD6ull, 0x3C8A6F4144A6C38Dull},
    {0x3FF2387A6E756238ull, 0x3C968EFDE3A8A894ull}, {0x3FF26B4565E27CDDull, 0x3C80472B981FE7F2ull},
    {0x3FF29E9DF51FDEE1ull, 0x3C82F7E16D09AB31ull}, {0x3FF2D285A6E4030Bull, 0x3C8B3782720C0AB4ull},
    {0x3FF306FE0A31B715ull, 0x3C834D754DB0ABB6ull}, {0x3FF33C08B26416FFull, 0x3C8FDD395DD3F84Aull},
    {0x3FF371A7373AA9CBull, 0xBC924AEDCC4B5068ull}, {0x3FF3A7DB34E59FF7ull, 0xBC71D1E83E9436D2ull},
    {0x3FF3DEA64C123422ull, 0x3C859F48A72A4C6Dull}, {0x3FF4160A21F72E2Aull, 0xBC58A78F4817895Bull},
    {0x3FF44E086061892Dull, 0x3C4363ED60C2AC11ull}, {0x3FF486A2B5C13CD0ull, 0x3C6ECCE1DAA10379ull},
    {0x3FF4BFDAD5362A27ull, 0x3C7690CEBB7AAFB0ull}, {0x3FF4F9B2769D2CA7ull, 0xBC8F94340071A38Eull},
    {0x3FF5342B569D4F82ull, 0xBC78DEC6BD0F385Full}, {0x3FF56F4736B527DAull, 0x3C93350518FDD78Eull},
    {0x3FF5AB07DD485429ull, 0x3C9063E1E21C5409ull}, {0x3FF5E76F15AD2148ull, 0x3C9432E62B64C035ull},
    {0x3FF6247EB03A5585ull, 0xBC8C33C53BEF4DA8ull}, {0x3FF6623882552225ull, 0xBC93CEDD78565858ull},
    {0x3FF6A09E667F3BCDull, 0xBC93B3EFBF5E2228ull}, {0x3FF6DFB23C651A2Full, 0xBC6367EFB86DA9EEull},
    {0x3FF71F75E8EC5F74ull, 0xBC781F647E5A3ECFull}, {0x3FF75FEB564267C9ull, 0xBC8619321E55E68Aull},
    {0x3FF7A11473EB0187ull, 0xBC7B32DCB94DA51Dull}, {0x3FF7E2F336CF4E62ull, 0x3C65EBE1ABD66C55ull},
    {0x3FF82589994CCE13ull, 0xBC9369B6F13B3734ull}, {0x3FF868D99B4492EDull, 0xBC94D450D872576Eull},
    {0x3FF8ACE5422AA0DBull, 0x3C8DB72FC1F0EAB4ull}, {0x3FF8F1AE99157736ull, 0x3C7BF68359F35F44ull},
    {0x3FF93737B0CDC5E5ull, 0xBC5DA9B88B6C1E29ull}, {0x3FF97D829FDE4E50ull, 0xBC92434322F4F9AAull},
    {0x3FF9C49182A3F090ull, 0x3C71AFFC2B91CE27ull}, {0x3FFA0C667B5DE565ull, 0xBC87C50422622263ull},
    {0x3FFA5503B23E255Dull, 0xBC91BBD1D3BCBB15ull}, {0x3FFA9E6B5579FDBFull, 0x3C8469846E735AB3ull},
    {0x3FFAE89F995AD3ADull, 0x3C8C1A7792CB3387ull}, {0x3FFB33A2B84F15FBull, 0xBC55C3D956DCAEBAull},
    {0x3FFB7F76F2FB5E47ull, 0xBC68D6F438AD9334ull}, {0x3FFBCC1E904BC1D2ull, 0x3C74FFD70A5FDDCDull},
    {0x3FFC199BDD85529Cull, 0x3C736EAE30AF0CB3ull}, {0x3FFC67F12E57D14Bull, 0x3C84E08FD10959ACull},
    {0x3FFCB720DCEF9069ull, 0x3C676B2C6C921968ull}, {0x3FFD072D4A07897Cull, 0xBC8FAD5D3FFFFA6Full},
    {0x3FFD5818DCFBA487ull, 0x3C74A385A63D07A7ull}, {0x3FFDA9E603DB3285ull, 0x3C8E5A50D5C192ACull},
    {0x3FFDFC97337B9B5Full, 0xBC82D52107B43E1Full}, {0x3FFE502EE78B3FF6ull, 0x3C74B604603A88D3ull},
    {0x3FFEA4AFA2A490DAull, 0xBC8FF7128FD391F0ull}, {0x3FFEFA1BEE615A27ull, 0x3C8EC3BC41AA2008ull},
    {0x3FFF50765B6E4540ull, 0x3C8A64A931D185EEull}, {0x3FFFA7C1819E90D8ull, 0x3C77893B4D91CD9Dull}
};

// The two records differ only in their three bounds.
constexpr ExpHATab makeExpHATab(double overflowBound, double normalBound, double underflowBound) {
  ExpHATab t{};
  for (int j = 0; j < 64; ++j) t.tab[j] = kPow2By64[j];
  t.k64ByLn2 = f64(0x40571547652B82FE);
  t.shifter = f64(0x4338000000000000);
  t.w[0] = 0.5;
  t.w[1] = f64(0x3FC55555555548F8);
  t.w[2] = f64(0x3FA5555555558FCC);
  t.w[3] = f64(0x3F8111123AAF20D3);
  t.w[4] = f64(0x3F56C16A1C2A3FFD);
  t.overflowBound = overflowBound;
  t.normalBound = normalBound;
  t.underflowBound = underflowBound;
  // The zero low bits of absA make n * absA exact: |n| reaches about 68800, which takes 17 bits,
  // and absA has 36 significant bits, 53 together. absB supplies the rest of ln 2/64. Both are
  // stored positive and negated where used.
  t.absA = f64(0x3F862E42FEFA0000);
  t.absB = f64(0x3D1CF79ABC9E3B3A);
  t.minNormalPlus = f64(0x0010000000000001);
  t.maxDouble = f64(0x7FEFFFFFFFFFFFFF);
  t.zero = 0.0;
  t.one = 1.0;
  t.two = 2.0;
  t.twoM60 = f64(0x3C30000000000000);
  t.splitter = f64(0x41F8000000000000);
  return t;
}

}  // namespace

const ExpHATab _fmzdExpHATab =
    makeExpHATab(f64(0x40862E42FEFA39EF), f64(0xC086232BDD7ABCD2), f64(0xC0874910D52D3051));
const ExpHATab _gzvdExpHATab =
    makeExpHATab(f64(0x40562E42E0000000), f64(0xC055D589E0000000), f64(0xC059FE3680000000));

namespace {

// 2^e for e in [-1022, 1023], built in the exponent field.
inline double pow2(std::int64_t e) { return fromBits<double>(static_cast<std::uint64_t>(e + 1023) << 52); }

}  // namespace

StatusCode expHATabEval(double x, double* result, const ExpHATab& t) {
  const std::uint64_t bx = bitsOf(x);
  // Infinities and NaNs leave first, because the conversion of n to an integer below is undefined
  // for them. x * x keeps +inf and passes a NaN on, while -inf gives an exact 0 with StatusOk,
  // unlike the finite underflow below.
  if ((bx & 0x7FF0000000000000ull) == 0x7FF0000000000000ull) {
    *result = bx == 0xFFF0000000000000ull ? t.zero : x * x;
    return StatusOk;
  }
  if (x > t.overflowBound) {
    *result = HUGE_VAL;
    return StatusOverflowMet;
  }
  if (x < t.underflowBound) {
    *result = t.zero;
    return StatusUnderflowMet;
  }
  // Every product and sum below is rounded on its own (no contraction).
  const double u = x * t.k64ByLn2 + t.shifter;
  // Near the shifter doubles are spaced 1 apart, so the addition rounded to an integer and this
  // subtraction recovers it. For x = 1, 92.33 becomes n = 92, hence k = 1, j = 28 and r about
  // 0.0036.
  const double n = u - t.shifter;
  const double r = (x + n * -t.absA) + n * -t.absB;
  const std::int64_t ni = static_cast<std::int64_t>(n);
  // The low bits of u hold n in two's complement, so negative n works too: n = -1 gives j = 63
  // here and k = -1 below, and -64 + 63 = -1.
  const int j = static_cast<int>(bitsOf(u) & 63);
  const std::int64_t k = ni >> 6;  // floor(n / 64)
  double w = std::fma(r, t.w[4], t.w[3]);
  w = std::fma(r, w, t.w[2]);
  w = std::fma(r, w, t.w[1]);
  w = std::fma(r, w, t.w[0]);
  // p is e^r - 1, not e^r. Leaving out the 1 keeps the low bits of a small r, and hi is added only
  // at the end.
  const double p = std::fma(r, r * w, r);
  const double hi = fromBits<double>(t.tab[j].hi);
  const double lo = fromBits<double>(t.tab[j].lo);
  const double y = hi * (p + lo);
  if (x >= t.normalBound) {
    // Just below the overflow bound n rounds up to 65536, so k is 1024, which pow2 cannot encode.
    // Scaling by 2^1023 and then by 2 stays finite because s is then no greater than about 1.
    const double s = hi + y;
    *result = k == 1024 ? (s * pow2(1023)) * t.two : s * pow2(k);
    return StatusOk;
  }
  // Denormal results: scale up by 2^60 so that the sum is formed exactly in
  // the normal range, then round into the denormal range once.
  const double c = pow2(k + 60);
  // k goes down to about -1075, so the scale is at least about 2^-1015 and a, b and v stay normal.
  const double a = y * c;
  const double b = hi * c;
  const double v = b + a;
  if (k + 1083 <= 50) {
    *result = v * t.twoM60;
  } else {
    // With more result bits to keep, w2 recovers what rounding lost in v. The splitter then cuts v
    // into h, about 20 leading bits, and l, the remainder plus w2. For doubles h * 2^-60 is exact
    // even as a denormal, so only l * 2^-60 rounds and the final sum adds no second error.
    const double w2 = (b - v) + a;
    const double sp = v * t.splitter;
    const double h = (v + sp) - sp;
    const double l = (v - h) + w2;
    *result = h * t.twoM60 + l * t.twoM60;
  }
  return StatusUnderflowMet;
}

StatusCode vdexp_cout_rare(double x, double* result) { return expHATabEval(x, result, _fmzdExpHATab); }

// x must be finite and inside the range given in the header: nothing here filters NaN or overflow,
// and belowNormal has to match x.
float expSingleCore(float x, bool belowNormal) {
  const float u = x * f32(0x3FB8AA3B) + 12582912.0f;
  const float n = u - 12582912.0f;
  // The first constant ends in nine zero bits and |n| is at most 150, so its product with n is
  // exact. Both constants are negative, hence the additions.
  const float r = (x + n * f32(0xBF317200)) + n * f32(0xB5BFBE8E);
  float p = std::fma(r, f32(0x3C0950EF), f32(0x3D2BB1B6));
  p = std::fma(r, p, f32(0x3E2AA9C6));
  p = std::fma(r, p, f32(0x3EFFFE85));
  p = std::fma(r, p, f32(0x3F800001));
  p = std::fma(r, p, f32(0x3F800001));
  const int ni = static_cast<int>(n);
  auto pow2f = [](int e) { return fromBits<float>(static_cast<std::uint32_t>(e + 127) << 23); };
  // Without the offset of 60, n below -126 would leave the exponent field; n = -150 becomes 2^-90,
  // and the last product rounds once into the denormal range.
  if (belowNormal) return (p * pow2f(ni + 60)) * f32(0x21800000);
  return ni + 127 <= 254 ? p * pow2f(ni) : (p * pow2f(127)) * 2.0f;
}

}  // namespace ovk::vm
