// Bilinear demosaicing of Bayer images into RGB: the interior (two pixels
// from every edge) takes green at red and blue sites along the direction
// whose same-colour samples two pixels away differ less; the two-pixel
// border band is plain bilinear with neighbours reflected across the edge.
// Means of two samples round halves up, means of four round once on the
// exact sum.
#include <hwy/highway.h>

#include <cstdint>
#include <type_traits>

#include "ovkcc.h"
#include "signal/frame/unaligned.h"

namespace ovk::demosaic {
namespace {

enum Site { kRed, kBlue, kGreenRedRow, kGreenBlueRow };

// Colour at column and row parity for each grid: 'R', 'G', 'B'.
constexpr char kPattern[4][2][2] = {
    {{'B', 'G'}, {'G', 'R'}}, {{'R', 'G'}, {'G', 'B'}}, {{'G', 'B'}, {'R', 'G'}}, {{'G', 'R'}, {'B', 'G'}}};

Site siteOf(int grid, int c, int r) {
  const char s = kPattern[grid][r & 1][c & 1];
  if (s == 'R') return kRed;
  if (s == 'B') return kBlue;
  // A green site's row holds red when the other site of the row is red.
  return kPattern[grid][r & 1][(c + 1) & 1] == 'R' ? kGreenRedRow : kGreenBlueRow;
}

template <class T>
struct Image {
  const std::uint8_t* base;
  int step;  // bytes
  int w, h;
  int at(int c, int r) const {
    return ovk::load<T>(base + static_cast<std::ptrdiff_t>(step) * r + static_cast<std::ptrdiff_t>(sizeof(T)) * c);
  }
  // Reflected across the edge pixel (the edge itself is not repeated).
  int reflected(int c, int r) const {
    c = c < 0 ? -c : c >= w ? 2 * (w - 1) - c : c;
    r = r < 0 ? -r : r >= h ? 2 * (h - 1) - r : r;
    return at(c, r);
  }
};

int avg2(int a, int b) { return (a + b + 1) >> 1; }
int avg4(int a, int b, int c, int d) { return (a + b + c + d + 2) >> 2; }

// Red, green, blue of one pixel from the sample accessor p(dc, dr).
template <class P>
void plain(Site s, const P& p, int rgb[3]) {
  const int v = p(0, 0);
  const int cross = avg4(p(0, -1), p(0, 1), p(-1, 0), p(1, 0));
  const int diag = avg4(p(-1, -1), p(1, -1), p(-1, 1), p(1, 1));
  const int hor = avg2(p(-1, 0), p(1, 0)), ver = avg2(p(0, -1), p(0, 1));
  switch (s) {
    case kRed:
      rgb[0] = v, rgb[1] = cross, rgb[2] = diag;
      break;
    case kBlue:
      rgb[0] = diag, rgb[1] = cross, rgb[2] = v;
      break;
    case kGreenRedRow:
      rgb[0] = hor, rgb[1] = v, rgb[2] = ver;
      break;
    case kGreenBlueRow:
      rgb[0] = ver, rgb[1] = v, rgb[2] = hor;
      break;
  }
}

template <class P>
void interior(Site s, const P& p, int rgb[3]) {
  if (s == kGreenRedRow || s == kGreenBlueRow) {
    plain(s, p, rgb);
    return;
  }
  const int v = p(0, 0);
  const int diag = avg4(p(-1, -1), p(1, -1), p(-1, 1), p(1, 1));
  const int dv = p(0, -2) > p(0, 2) ? p(0, -2) - p(0, 2) : p(0, 2) - p(0, -2);
  const int dh = p(-2, 0) > p(2, 0) ? p(-2, 0) - p(2, 0) : p(2, 0) - p(-2, 0);
  const int g = dv > dh   ? avg2(p(-1, 0), p(1, 0))
                : dh > dv ? avg2(p(0, -1), p(0, 1))
                          : avg4(p(-1, 0), p(1, 0), p(0, -1), p(0, 1));
  rgb[0] = s == kRed ? v : diag;
  rgb[1] = g;
  rgb[2] = s == kRed ? diag : v;
}

namespace hn = hwy::HWY_NAMESPACE;
// Lanes of the interior rule: 16 bits hold every sum of 8-bit samples, 16-bit
// samples sum in 32 bits.
template <class T>
using LaneType = std::conditional_t<sizeof(T) == 1, std::int16_t, std::int32_t>;
template <class T>
using LaneTag = hn::ScalableTag<LaneType<T>>;
template <class T>
constexpr std::int64_t kLanes = static_cast<std::int64_t>(HWY_LANES(LaneType<T>));

// Source rows r - 2 to r + 2 of a vector run, each at the run's first
// column (rows a rule does not read may be null).
struct Rows {
  const std::uint8_t* p[5];
};

// The channel ch of site s's rule among a vector's candidates.
template <class V>
HWY_INLINE V pickSite(Site s, int ch, V v, V g, V diag, V hor, V ver) {
  switch (s) {
    case kRed:
      return ch == 0 ? v : ch == 1 ? g : diag;
    case kBlue:
      return ch == 0 ? diag : ch == 1 ? g : v;
    case kGreenRedRow:
      return ch == 0 ? hor : ch == 1 ? v : ver;
    default:
      return ch == 0 ? ver : ch == 1 ? v : hor;
  }
}

// The three channels of one vector of interior pixels from column c of the
// row at `row`: lanes of column c's parity take site S0's rule, the others
// S1's.
template <class T, Site S0, Site S1>
struct InteriorLanes {
  using D = LaneTag<T>;
  using V = hn::Vec<D>;
  static constexpr std::int64_t kN = kLanes<T>;
  static HWY_INLINE void rgb(const Rows& rows, std::int64_t off, V& rr, V& gg, V& bb) {
    const D d;
    const hn::Rebind<T, D> dt;
    const auto at = [&](int dc, int dr) {
      return hn::PromoteTo(d, hn::LoadU(dt, reinterpret_cast<const T*>(rows.p[dr + 2] + off) + dc));
    };
    const auto avg2 = [&](V a, V b) { return hn::ShiftRight<1>(hn::Add(hn::Add(a, b), hn::Set(d, 1))); };
    const auto avg4 = [&](V a, V b, V e, V f) {
      return hn::ShiftRight<2>(hn::Add(hn::Add(hn::Add(a, b), hn::Add(e, f)), hn::Set(d, 2)));
    };
    const V v = at(0, 0), l = at(-1, 0), rt = at(1, 0), u = at(0, -1), dn = at(0, 1);
    const V hor = avg2(l, rt), ver = avg2(u, dn), cross = avg4(l, rt, u, dn);
    const V diag = avg4(at(-1, -1), at(1, -1), at(-1, 1), at(1, 1));
    const V dv = hn::Abs(hn::Sub(at(0, -2), at(0, 2))), dh = hn::Abs(hn::Sub(at(-2, 0), at(2, 0)));
    const V g = hn::IfThenElse(hn::Gt(dv, dh), hor, hn::IfThenElse(hn::Gt(dh, dv), ver, cross));
    const auto first = hn::Eq(hn::And(hn::Iota(d, 0), hn::Set(d, 1)), hn::Zero(d));
    rr = hn::IfThenElse(first, pickSite(S0, 0, v, g, diag, hor, ver), pickSite(S1, 0, v, g, diag, hor, ver));
    gg = hn::IfThenElse(first, pickSite(S0, 1, v, g, diag, hor, ver), pickSite(S1, 1, v, g, diag, hor, ver));
    bb = hn::IfThenElse(first, pickSite(S0, 2, v, g, diag, hor, ver), pickSite(S1, 2, v, g, diag, hor, ver));
  }
  static HWY_INLINE void store(V rr, V gg, V bb, T* out) {
    const hn::Rebind<T, D> dt;
    hn::StoreInterleaved3(hn::DemoteTo(dt, rr), hn::DemoteTo(dt, gg), hn::DemoteTo(dt, bb), dt, out);
  }
};

// 8-bit samples on byte lanes, twice the pixels of 16-bit lanes, every mean
// exact: a mean of two rounding up is the rounding byte average, and the
// mean of four fl((a + b + c + d + 2) / 4) is the average m of the averages
// p and q less 1 where p + q is odd and a + b or c + d is: with p + q = 2m'
// + 1, (4m' + 4 - e) / 4 floors to m' + 1 = m only for e = 0 odd sums.
// With kPlain the border rule: green at red and blue sites the mean of all
// four neighbours, rows r - 2 and r + 2 not read.
template <Site S0, Site S1, bool kPlain = false>
struct InteriorBytes {
  using D = hn::ScalableTag<std::uint8_t>;
  using V = hn::Vec<D>;
  static constexpr std::int64_t kN = static_cast<std::int64_t>(HWY_LANES(std::uint8_t));
  static HWY_INLINE V avg4(V a, V b, V c, V e) {
    const D d;
    const V p = hn::AverageRound(a, b), q = hn::AverageRound(c, e);
    const V odd = hn::And(hn::And(hn::Xor(p, q), hn::Or(hn::Xor(a, b), hn::Xor(c, e))), hn::Set(d, 1));
    return hn::Sub(hn::AverageRound(p, q), odd);
  }
  static HWY_INLINE V absDiff(V a, V b) { return hn::Or(hn::SaturatedSub(a, b), hn::SaturatedSub(b, a)); }
  static HWY_INLINE void rgb(const Rows& rows, std::int64_t off, V& rr, V& gg, V& bb) {
    const D d;
    const auto at = [&](int dc, int dr) { return hn::LoadU(d, rows.p[dr + 2] + off + dc); };
    const V v = at(0, 0), l = at(-1, 0), rt = at(1, 0), u = at(0, -1), dn = at(0, 1);
    const V hor = hn::AverageRound(l, rt), ver = hn::AverageRound(u, dn), cross = avg4(l, rt, u, dn);
    const V diag = avg4(at(-1, -1), at(1, -1), at(-1, 1), at(1, 1));
    const V zero = hn::Zero(d);
    V g = cross;
    if constexpr (!kPlain) {
      const V dv = absDiff(at(0, -2), at(0, 2)), dh = absDiff(at(-2, 0), at(2, 0));
      // dv > dh where dv - dh (saturated) is not zero.
      g = hn::IfThenElse(hn::Eq(hn::SaturatedSub(dv, dh), zero),
                         hn::IfThenElse(hn::Eq(hn::SaturatedSub(dh, dv), zero), cross, ver), hor);
    }
    const auto first = hn::Eq(hn::And(hn::Iota(d, 0), hn::Set(d, 1)), zero);
    rr = hn::IfThenElse(first, pickSite(S0, 0, v, g, diag, hor, ver), pickSite(S1, 0, v, g, diag, hor, ver));
    gg = hn::IfThenElse(first, pickSite(S0, 1, v, g, diag, hor, ver), pickSite(S1, 1, v, g, diag, hor, ver));
    bb = hn::IfThenElse(first, pickSite(S0, 2, v, g, diag, hor, ver), pickSite(S1, 2, v, g, diag, hor, ver));
  }
  static HWY_INLINE void store(V rr, V gg, V bb, std::uint8_t* out) { hn::StoreInterleaved3(rr, gg, bb, D(), out); }
};

// Columns [c, end) in vectors of kernel K from source row `row` at column c
// into `out`; returns the first column not done. The last vector ends at
// `end` (or one column short, keeping the lanes' parities), rewriting some
// pixels of the one before with the same values, where the run is long
// enough. (Two vectors a step, both computed before either is stored, run
// slower: the pair does not fit the sixteen 256-bit registers.)
template <class K, class T>
std::int64_t runLanes(const Rows& rows, std::int64_t c, std::int64_t end, T* out) {
  const std::int64_t c0 = c;
  auto one = [&](std::int64_t at) {
    typename K::V rr, gg, bb;
    K::rgb(rows, (at - c0) * std::int64_t{sizeof(T)}, rr, gg, bb);
    K::store(rr, gg, bb, out + 3 * (at - c0));
  };
  for (; c + K::kN <= end; c += K::kN) one(c);
  if (c < end && end - c0 > K::kN) {
    const std::int64_t last = end - K::kN - ((end - K::kN - c0) & 1);
    one(last);
    c = last + K::kN;
  }
  return c;
}

// (16-bit samples have no vector form of the border rule.)
template <class T, Site S0, Site S1, bool kPlain>
using Kernel = std::conditional_t<sizeof(T) == 1, InteriorBytes<S0, S1, kPlain>, InteriorLanes<T, S0, S1>>;

// The vector run of a row by the sites of its column parities (a row holds
// red or blue sites with green ones); kPlain (8-bit samples) the border
// rule.
template <class T, bool kPlain = false>
std::int64_t siteRun(Site s0, const Rows& rows, std::int64_t c, std::int64_t end, T* out) {
  switch (s0) {
    case kRed:
      return runLanes<Kernel<T, kRed, kGreenRedRow, kPlain>>(rows, c, end, out);
    case kGreenRedRow:
      return runLanes<Kernel<T, kGreenRedRow, kRed, kPlain>>(rows, c, end, out);
    case kBlue:
      return runLanes<Kernel<T, kBlue, kGreenBlueRow, kPlain>>(rows, c, end, out);
    default:
      return runLanes<Kernel<T, kGreenBlueRow, kBlue, kPlain>>(rows, c, end, out);
  }
}

template <class T>
StatusCode cfaToRgb(const T* pSrc, ImageRect roi, ImageSize size, int srcStep, T* pDst, int dstStep, BayerGrid grid) {
  if (pSrc == nullptr || pDst == nullptr) return StatusNullPointer;
  if (size.width < 2 || size.height < 2) return StatusBadSize;
  if (static_cast<std::uint32_t>(grid) > 3) return StatusBadArgument;
  // 16-bit rows lie a whole number of elements apart: an odd byte step
  // loses its last byte.
  if constexpr (sizeof(T) == 2) {
    srcStep = (srcStep >> 1) * 2;
    dstStep = (dstStep >> 1) * 2;
  }
  const Image<T> img{reinterpret_cast<const std::uint8_t*>(pSrc), srcStep, size.width, size.height};
  // Region pixels outside the source (right and bottom, and, for a negative
  // origin, top and left) are not written.
  const std::int64_t x0 = roi.x < 0 ? 0 : roi.x, y0 = roi.y < 0 ? 0 : roi.y;
  const std::int64_t x1 = std::int64_t{roi.x} + roi.width < size.width ? std::int64_t{roi.x} + roi.width : size.width;
  const std::int64_t y1 =
      std::int64_t{roi.y} + roi.height < size.height ? std::int64_t{roi.y} + roi.height : size.height;
  auto* out = reinterpret_cast<std::uint8_t*>(pDst);
  for (std::int64_t r = y0; r < y1; ++r) {
    T* row = reinterpret_cast<T*>(out + static_cast<std::ptrdiff_t>(dstStep) * (r - roi.y));
    const bool innerRow = r >= 2 && r <= size.height - 3;
    std::int64_t c = x0;
    // Source row k at column c.
    auto at = [&](std::int64_t k, std::int64_t col) {
      return img.base + k * std::int64_t{srcStep} + col * std::int64_t{sizeof(T)};
    };
    for (; c < x1; ++c) {
      if (innerRow && c >= 2) {
        // Vector runs over the interior columns of the row.
        const std::int64_t end = x1 < size.width - 2 ? x1 : size.width - 2;
        const Rows rows{{at(r - 2, c), at(r - 1, c), at(r, c), at(r + 1, c), at(r + 2, c)}};
        c = siteRun<T>(siteOf(grid, static_cast<int>(c), static_cast<int>(r)), rows, c, end, row + 3 * (c - roi.x));
        if (c >= x1) break;
      } else if constexpr (sizeof(T) == 1) {
        if (!innerRow && c >= 1) {
          // 8-bit border rows: the columns whose neighbours lie inside the
          // row in vectors, the rows above and below reflected.
          const std::int64_t end = x1 < size.width - 1 ? x1 : size.width - 1;
          const std::int64_t up = r == 0 ? 1 : r - 1, dn = r + 1 == size.height ? r - 1 : r + 1;
          const Rows rows{{nullptr, at(up, c), at(r, c), at(dn, c), nullptr}};
          c = siteRun<T, true>(siteOf(grid, static_cast<int>(c), static_cast<int>(r)), rows, c, end,
                               row + 3 * (c - roi.x));
          if (c >= x1) break;
        }
      }
      const int cc = static_cast<int>(c), rr = static_cast<int>(r);
      const Site s = siteOf(grid, cc, rr);
      int rgb[3];
      if (innerRow && c >= 2 && c <= size.width - 3)
        interior(
            s, [&](int dc, int dr) { return img.at(cc + dc, rr + dr); }, rgb);
      else
        plain(
            s, [&](int dc, int dr) { return img.reflected(cc + dc, rr + dr); }, rgb);
      T* px = row + 3 * (c - roi.x);
      ovk::store<T>(px, static_cast<T>(rgb[0]));
      ovk::store<T>(px + 1, static_cast<T>(rgb[1]));
      ovk::store<T>(px + 2, static_cast<T>(rgb[2]));
    }
  }
  return StatusOk;
}

}  // namespace
}  // namespace ovk::demosaic

extern "C" {

OVK_API StatusCode ovkiCFAToRGB_8u_C1C3R(const uint8_t* pSrc, ImageRect srcRoi, ImageSize srcSize, int srcStep,
                                         uint8_t* pDst, int dstStep, BayerGrid grid) {
  return ovk::demosaic::cfaToRgb(pSrc, srcRoi, srcSize, srcStep, pDst, dstStep, grid);
}
OVK_API StatusCode ovkiCFAToRGB_16u_C1C3R(const uint16_t* pSrc, ImageRect srcRoi, ImageSize srcSize, int srcStep,
                                          uint16_t* pDst, int dstStep, BayerGrid grid) {
  return ovk::demosaic::cfaToRgb(pSrc, srcRoi, srcSize, srcStep, pDst, dstStep, grid);
}

}  // extern "C"
