// Morphology spec: sizes and builder.
#include "vision/morph/spec.h"

namespace ovk::vision::morph {

// Work bytes are one 32-byte-aligned region row for each row of the odd mask, one aligned mask row
// and 16 spare elements. The products are 32-bit, so the sizes must already be known to fit;
// getSizes forms the same sum in 64 bits, and the two must change together.
std::int32_t calcWorkArea(ImageSize roi, ImageSize odd, int type, int channels) {
  const int e = elemSize(type);
  return odd.height * align32(roi.width * channels * e) + align32(odd.width * channels * e) + 16 * e;
}

void getSizes(ImageSize roi, ImageSize mask, int type, int channels, std::int64_t* specBytes,
              std::int64_t* bufferBytes) {
  const std::int64_t W = mask.width | 1, H = mask.height | 1;
  // The record needs W * H mask bytes, 2 * H * (W + 1) for the index lists and 4 * H for the runs,
  // or (3 * W + 6) * H. This formula covers that for every W, with nothing to spare at W = 1,
  // where both give 9 bytes a row.
  if (specBytes != nullptr) *specBytes = (5 * W + 4) * H + kHeaderBytes;
  if (bufferBytes == nullptr) return;
  const std::int64_t rw = roi.width, rh = roi.height;
  // Clearing the low bit gives W - 1 for either parity: widths 4 and 5 both become 4.
  const std::int64_t padW = mask.width & ~1, padH = mask.height & ~1;
  std::int64_t band;
  // A mask smaller than the region both ways needs room only for the larger of two border strips;
  // otherwise the whole padded region is counted.
  if (W < rw && H < rh) {
    const std::int64_t bottom = H - (mask.height >> 1) - 1, right = W - (mask.width >> 1) - 1;
    const std::int64_t a = bottom > 0 ? (rw + padW) * (padH + bottom) : 0;
    const std::int64_t b = right > 0 ? (padW + right) * (padH + rh) : 0;
    band = a > b ? a : b;
  } else {
    band = (rw + padW) * (rh + padH);
  }
  const std::int64_t e = elemSize(type);
  const std::int64_t work = H * ((rw * channels * e + 31) & ~std::int64_t{31}) +
                            ((W * channels * e + 31) & ~std::int64_t{31}) + 16 * e;
  *bufferBytes = ((band * e * channels + 31) & ~std::int64_t{31}) + work + 64;
}

namespace {

constexpr std::uint8_t kPlus3[9] = {0, 1, 0, 1, 1, 1, 0, 1, 0};
constexpr std::uint8_t kDiamond5[25] = {0, 0, 1, 0, 0, 0, 1, 1, 1, 0, 1, 1, 1, 1, 1, 0, 1, 1, 1, 0, 0, 0, 1, 0, 0};
constexpr std::uint8_t kDisk7[49] = {0, 0, 0, 1, 0, 0, 0, 0, 1, 1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1,
                                     1, 1, 1, 0, 1, 1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0, 1, 0, 0, 0};

struct FixedShape {
  int side;
  const std::uint8_t* cells;
  std::int32_t code;
};
constexpr FixedShape kFixedShapes[3] = {
    {3, kPlus3, MaskShapePlus3x3}, {5, kDiamond5, MaskShapeDiamond5x5}, {7, kDisk7, MaskShapeDisk7x7}};

// Bits 0x2 (every cell set), 0x4 (none set) and 0x8 (an edge line empty).
std::int32_t maskFeature(const std::uint8_t* m, int W, int H) {
  // Both bits start set and each cell clears one, so a mixed mask ends with neither and the loop
  // stops early.
  std::int32_t word = MaskClassFull | MaskClassEmpty;
  for (int i = 0; i < W * H && (word & (MaskClassFull | MaskClassEmpty)) != 0; ++i)
    word &= m[i] != 0 ? ~MaskClassEmpty : ~MaskClassFull;
  bool top = false, bottom = false, left = false, right = false;
  for (int x = 0; x < W; ++x) {
    top |= m[x] != 0;
    bottom |= m[(H - 1) * W + x] != 0;
  }
  for (int y = 0; y < H; ++y) {
    left |= m[y * W] != 0;
    right |= m[y * W + W - 1] != 0;
  }
  // An even-sided mask always gets this bit, because its padding line is an empty edge.
  if (!top || !bottom || !left || !right) word |= MaskClassEdgeGap;
  return word;
}

}  // namespace

void buildSpec(const std::uint8_t* pMask, ImageSize mask, void* pSpec, int padAfter, bool wide) {
  const int mw = mask.width, mh = mask.height, W = mw | 1, H = mh | 1;
  std::uint8_t* base = static_cast<std::uint8_t*>(pSpec);
  SpecHeader h{};
  // The stored pointers lead into this very record, so a bytewise copy elsewhere would still point
  // here.
  h.mask = base + (wide ? kHeaderBytesL : kHeaderBytes);
  h.maskWidth = W;
  h.maskHeight = H;
  h.anchorX = mw >> 1;
  h.anchorY = mh >> 1;
  std::uint8_t* m = h.mask;
  // With padAfter 0 a 4-wide mask gets dx = 1, leaving column 0 empty; odd sides give no shift.
  const int dy = padAfter == 0 ? H - mh : 0, dx = padAfter == 0 ? W - mw : 0;
  std::memset(m, 0, static_cast<std::size_t>(W) * H);
  for (int y = 0; y < mh; ++y)
    for (int x = 0; x < mw; ++x) m[(y + dy) * W + x + dx] = pMask[y * mw + x] != 0 ? 0xFF : 0x00;

  // Row index lists; the tables are reached through unaligned pointers, so
  // entries are written with memcpy.
  h.rowIndexLists = reinterpret_cast<std::int16_t*>(m + W * H);
  std::uint8_t* lists = m + W * H;
  auto put16 = [](std::uint8_t* p, int index, int v) {
    const std::int16_t s = static_cast<std::int16_t>(v);
    std::memcpy(p + 2 * index, &s, 2);
  };
  // A row 0 1 1 1 0 is stored as 3, 1, 2, 3; entries beyond the count stay unwritten.
  for (int r = 0; r < H; ++r) {
    int n = 0;
    for (int x = 0; x < W; ++x)
      if (m[r * W + x] != 0) put16(lists, r * (W + 1) + 1 + n++, x);
    put16(lists, r * (W + 1), n);
  }

  // Row run table up to the first row of more than one run.
  std::uint8_t* runs = lists + 2 * H * (W + 1);
  h.rowRuns = reinterpret_cast<std::int16_t*>(runs);
  // The loop stops after the first row with a gap, so the table is complete only while this flag
  // is 1. An empty row is stored as {0, -1} and keeps the flag.
  h.rowsSingleRun = 1;
  for (int r = 0; r < H && h.rowsSingleRun != 0; ++r) {
    int len = 0, first = -1;
    bool ended = false;
    for (int x = 0; x < W; ++x) {
      if (m[r * W + x] != 0) {
        if (ended) {
          h.rowsSingleRun = 0;
          break;
        }
        if (first < 0) first = x;
        ++len;
      } else if (first >= 0) {
        ended = true;
      }
    }
    put16(runs, 2 * r, len);
    put16(runs, 2 * r + 1, first);
  }

  // Plus shape: one full row (count H) and one full column (count W), every
  // other line with at most one set cell.
  // Scans lines of `inner` cells; a line with `full` set cells is the full
  // one (at most one), every other line may hold one set cell.
  auto scan = [&](int lines, int inner, int full, bool byRow, int& fullIndex, int& fullLines) {
    fullIndex = -1;
    fullLines = 0;
    for (int l = 0; l < lines; ++l) {
      int n = 0;
      for (int k = 0; k < inner; ++k) n += (byRow ? m[l * W + k] : m[k * W + l]) != 0;
      if (n == full) {
        if (fullLines++ == 0) fullIndex = l;
        if (fullLines > 1) return false;
      } else if (n > 1) {
        return false;
      }
    }
    return true;
  };
  int fullRow, fullCol, fullRows = 0, fullCols = 0;
  // If the row scan fails, the column scan is skipped and fullCol stays unset; it is read only
  // under plusShape.
  const bool ok = scan(H, W, H, true, fullRow, fullRows) && scan(W, H, W, false, fullCol, fullCols);
  h.plusShape = ok && fullRows == 1 && fullCols == 1 && H >= 2 && W >= 2;
  if (h.plusShape != 0) {
    // This overwrites the first run entry: a 5x5 plus has {1, 2} there and ends with {2, 2}. Test
    // plusShape before reading it as a run.
    put16(runs, 0, fullRow);
    put16(runs, 1, fullCol);
  }

  std::int32_t shapeCode = 0;
  h.fixedShape = 0;
  for (const FixedShape& s : kFixedShapes) {
    if (s.side != W || s.side != H) continue;
    bool same = true;
    for (int i = 0; i < W * H && same; ++i) same = (m[i] != 0) == (s.cells[i] != 0);
    if (same) {
      h.fixedShape = 1;
      shapeCode = s.code;
    }
  }
  // The assignment must precede the ORs below. A 3x3 plus gets 0 here, then 0x10, 0x20 and 0x100,
  // giving 0x130.
  h.maskClass = maskFeature(m, W, H);
  if (h.rowsSingleRun != 0) h.maskClass |= MaskClassRowRuns;
  if (h.plusShape != 0) h.maskClass |= MaskClassPlus;
  if (h.fixedShape != 0) h.maskClass |= shapeCode;
  if (!wide) {
    std::memcpy(base, &h, sizeof h);
    return;
  }
  // Field offsets differ between the two headers, so values are copied one by one; the pointers
  // already allow for the longer header.
  SpecHeaderL l{};
  l.mask = h.mask;
  l.maskWidth = W;
  l.maskHeight = H;
  l.anchorX = h.anchorX;
  l.anchorY = h.anchorY;
  l.rowIndexLists = h.rowIndexLists;
  l.rowsSingleRun = h.rowsSingleRun;
  l.rowRuns = h.rowRuns;
  l.maskClass = h.maskClass;
  l.plusShape = h.plusShape;
  l.fixedShape = h.fixedShape;
  std::memcpy(base, &l, sizeof l);
}

}  // namespace ovk::vision::morph
