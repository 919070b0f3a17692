// One-bit morphology: record builder, sizes, bit copy and the operation.
#include "vision/morph/binary.h"

namespace ovk::vision::morph {

// Turns one-bit images into bytes, runs erosion or dilation on them row by row, and packs the
// result back into bits. buildBinary writes a record from the caller's mask, and binaryView later
// reduces either form of it to the few fields binaryMorph needs. binaryBufferBytes sizes the work
// memory that binaryMorph splits into a ring of unpacked source rows and one result row. A record
// must therefore be built before the operation runs, and read with the same wide flag it was built
// with, since the two headers differ in layout.
BinaryView binaryView(const void* spec, bool wide) {
  BinaryView v{};
  if (wide) {
    BinaryHeaderL h;
    std::memcpy(&h, spec, sizeof h);
    v = BinaryView{static_cast<int>(h.maskWidth), static_cast<int>(h.maskHeight), h.anchorX, h.anchorY, h.maskKind,
                   h.pMaskCopy};
  } else {
    BinaryHeader h;
    std::memcpy(&h, spec, sizeof h);
    v = BinaryView{h.maskWidth, h.maskHeight, h.anchorX, h.anchorY, h.maskKind, h.pMaskCopy};
  }
  return v;
}

// The result must cover what binaryMorph uses, (w + mw - 1) * mh ring bytes plus w result bytes;
// the first two terms of f alone do. For w = 100 and a 3 x 3 mask the operation uses 306 + 100 =
// 406 bytes, while a is 1688 and b is 2512, so 2512 is returned.
std::int64_t binaryBufferBytes(std::int64_t w, std::int64_t mw, std::int64_t mh) {
  auto r32 = [](std::int64_t v) { return (v + 31) & ~std::int64_t{31}; };
  const std::int64_t f = r32((w + mw - 1) * mh) + mh * r32(w) + r32(mw) + 32;
  const std::int64_t e = (w + 32) * (mh * mh + 1) + 40 * mh + 40;
  const std::int64_t a = (f > e ? f : e) + round16(mw * mh) + round16(24 * mh) + 16 * mh + 64;
  const std::int64_t b = 2 * mh * round16(4 * (w + mw)) + 16;
  return a > b ? a : b;
}

void buildBinary(std::int64_t roiWidth, const std::uint8_t* pMask, int mw, int mh, int ax, int ay, void* pSpec,
                 bool wide) {
  std::uint8_t* base = static_cast<std::uint8_t*>(pSpec);
  std::uint8_t* copy = base + (wide ? kBinaryHeaderBytesL : kBinaryHeaderBytes);
  // Each of the three arrays takes a multiple of 16 bytes. In the 32-bit form a 3 x 3 mask has n =
  // 9 and n16 = 16, so they start at bytes 144, 160 and 176 and end at 192, the size
  // binarySpecBytes gives.
  const std::int64_t n = std::int64_t{mw} * mh, n16 = round16(n);
  bool any = false;
  for (std::int64_t i = 0; i < n && !any; ++i) any = pMask[i] != 0;

  BinaryHeaderL h{};
  // The record stores absolute addresses into itself, so a bytewise copy of it elsewhere still
  // refers to the first location.
  h.pMaskCopy = copy;
  h.maskWidth = mw;
  h.maskHeight = mh;
  h.reserved2 = 1;
  h.roiWidth = roiWidth;
  h.reserved3 = -1;
  // An all-zero mask keeps anchor, extents and step at zero and the two derived pointers null;
  // binaryMorph tests the kind before it uses any of them.
  if (!any) {
    h.reservedPtr1 = copy;
    h.maskKind = MaskKindEmpty;
    std::memset(copy, 0, static_cast<std::size_t>(n));
  } else {
    h.pErodeMask = copy + n16;
    h.pDilateMask = copy + 2 * n16;
    h.anchorX = ax;
    h.anchorY = ay;
    h.rightExtent = mw - ax - 1;
    h.bottomExtent = mh - ay - 1;
    h.bufferStep = round16(roiWidth);
    h.maskKind = MaskKindGeneral;
    std::memcpy(copy, pMask, static_cast<std::size_t>(n));
    for (std::int64_t i = 0; i < n; ++i) {
      h.pDilateMask[i] = copy[i] != 0 ? 0xFF : 0x00;
      h.pErodeMask[i] = copy[i] != 0 ? 0x00 : 0xFF;
    }
  }
  if (wide) {
    std::memcpy(base, &h, sizeof h);
    return;
  }
  BinaryHeader s{};
  s.pMaskCopy = h.pMaskCopy;
  s.pErodeMask = h.pErodeMask;
  s.pDilateMask = h.pDilateMask;
  s.reservedPtr1 = h.reservedPtr1;
  s.maskWidth = mw;
  s.maskHeight = mh;
  s.anchorX = h.anchorX;
  s.anchorY = h.anchorY;
  s.rightExtent = h.rightExtent;
  s.bottomExtent = h.bottomExtent;
  s.bufferStep = static_cast<std::int32_t>(h.bufferStep);
  s.reserved2 = 1;
  s.roiWidth = static_cast<std::int32_t>(roiWidth);
  s.reserved3 = -1;
  s.maskKind = h.maskKind;
  std::memcpy(base, &s, sizeof s);
}

namespace {

// Pixel q of a row (q may be negative: bits of the bytes before the row).
inline int bitAt(const std::uint8_t* row, std::int64_t q) { return (row[q >> 3] >> (q & 7)) & 1; }

// Rewrites the whole byte but changes one bit, so the other seven pixels keep their values.
inline void putBit(std::uint8_t* row, std::int64_t q, int v) {
  const std::uint8_t m = static_cast<std::uint8_t>(1u << (q & 7));
  row[q >> 3] = static_cast<std::uint8_t>(v != 0 ? row[q >> 3] | m : row[q >> 3] & ~m);
}

// Unpacks pixels [q, q + n) of a row into bytes of 0x00 / 0xFF.
void unpack(const std::uint8_t* row, std::int64_t q, std::int64_t n, std::uint8_t* out) {
  std::int64_t i = 0;
  // Single bits up to a byte boundary, then whole bytes, then the rest. With q = -3 and n = 14
  // that is 3 bits, one byte and 3 bits.
  for (; i < n && ((q + i) & 7) != 0; ++i) out[i] = bitAt(row, q + i) ? 0xFF : 0x00;
  for (; i + 8 <= n; i += 8) {
    const unsigned b = row[(q + i) >> 3];
    for (int k = 0; k < 8; ++k) out[i + k] = (b >> k) & 1 ? 0xFF : 0x00;
  }
  for (; i < n; ++i) out[i] = bitAt(row, q + i) ? 0xFF : 0x00;
}

// Packs n bytes (0 or not 0) into pixels [q, q + n) of a row.
void pack(const std::uint8_t* in, std::uint8_t* row, std::int64_t q, std::int64_t n) {
  std::int64_t i = 0;
  for (; i < n && ((q + i) & 7) != 0; ++i) putBit(row, q + i, in[i]);
  for (; i + 8 <= n; i += 8) {
    unsigned b = 0;
    for (int k = 0; k < 8; ++k) b |= (in[i + k] != 0 ? 1u : 0u) << k;
    // All eight pixels of this byte lie in the range, so it can be overwritten without reading it
    // first.
    row[(q + i) >> 3] = static_cast<std::uint8_t>(b);
  }
  for (; i < n; ++i) putBit(row, q + i, in[i]);
}

}  // namespace

void copyBits(const std::uint8_t* src, std::int64_t srcStep, int srcOff, std::uint8_t* dst, std::int64_t dstStep,
              int dstOff, std::int64_t w, std::int64_t h) {
  for (std::int64_t y = 0; y < h; ++y) {
    const std::uint8_t* s = src + y * srcStep;
    std::uint8_t* d = dst + y * dstStep;
    // Equal offsets put source and destination bits at the same place in their bytes, so the
    // middle can be copied whole. With offset 3 and w = 20, 5 bits lead, one byte is copied and 7
    // bits trail.
    if (srcOff == dstOff) {
      std::int64_t x = 0;
      for (; x < w && ((srcOff + x) & 7) != 0; ++x) putBit(d, srcOff + x, bitAt(s, srcOff + x));
      const std::int64_t bytes = (w - x) / 8;
      if (bytes > 0) std::memcpy(d + ((srcOff + x) >> 3), s + ((srcOff + x) >> 3), static_cast<std::size_t>(bytes));
      for (x += 8 * bytes; x < w; ++x) putBit(d, srcOff + x, bitAt(s, srcOff + x));
      continue;
    }
    for (std::int64_t x = 0; x < w; ++x) putBit(d, dstOff + x, bitAt(s, srcOff + x));
  }
}

void binaryMorph(bool dilate, const std::uint8_t* src, std::int64_t srcStep, int srcOff, std::uint8_t* dst,
                 std::int64_t dstStep, int dstOff, std::int64_t w, std::int64_t h, int border, int bit,
                 const BinaryView& m, std::uint8_t* buffer) {
  if (m.kind == MaskKindEmpty) {
    copyBits(src, srcStep, srcOff, dst, dstStep, dstOff, w, h);
    return;
  }
  const int mw = m.mw, mh = m.mh, ax = m.ax, ay = m.ay;
  // BorderInMemAll is compared as a whole value first, so its low four bits are not taken for a
  // border kind.
  const bool constant = border != BorderInMemAll && (border & 0xF) == BorderConstant;
  const bool top = (border & BorderInMemTop) != 0, bottom = (border & BorderInMemBottom) != 0;
  const bool left = (border & BorderInMemLeft) != 0, right = (border & BorderInMemRight) != 0;
  const std::uint8_t fill = bit != 0 ? 0xFF : 0x00;

  // Ring of mh unpacked rows of w + mw - 1 bytes, then one result row.
  const std::int64_t rowBytes = w + mw - 1;
  std::uint8_t* ring = buffer;
  std::uint8_t* out = buffer + rowBytes * mh;

  // Unpacked row j (relative to the region) into ring slot j mod mh: a
  // pixel outside on a side that is not in memory is the border bit
  // (constant) or the pixel with that coordinate clamped (replicate).
  auto build = [&](std::int64_t j) {
    // The remainder of a negative j is negative in C++, hence the second addition: with mh = 3,
    // row -1 goes to slot 2.
    std::uint8_t* o = ring + ((j % mh + mh) % mh) * rowBytes;
    const bool rowOut = (j < 0 && !top) || (j >= h && !bottom);
    // A constant row outside the region is filled over its full width, corners included, whatever
    // the left and right flags say.
    if (rowOut && constant) {
      std::memset(o, fill, static_cast<std::size_t>(rowBytes));
      return;
    }
    const std::int64_t sj = rowOut ? (j < 0 ? 0 : h - 1) : j;
    const std::uint8_t* r = src + sj * srcStep;
    // Columns c = i + ax for i in [-ax, w + mw - 1 - ax).
    const std::int64_t lo = left ? -ax : 0, hi = right ? w - 1 + (mw - 1 - ax) : w - 1;
    for (std::int64_t i = -ax; i < lo; ++i) o[i + ax] = constant ? fill : (bitAt(r, srcOff) ? 0xFF : 0x00);
    unpack(r, srcOff + lo, hi - lo + 1, o + lo + ax);
    const std::uint8_t edge = constant ? fill : (bitAt(r, srcOff + w - 1) ? 0xFF : 0x00);
    for (std::int64_t i = hi + 1; i < w + mw - 1 - ax; ++i) o[i + ax] = edge;
  };

  constexpr int kMaxCells = 1024;
  const std::uint8_t* taps[kMaxCells];
  int count = 0;
  for (int r = 0; r < mh; ++r)
    for (int k = 0; k < mw; ++k) count += m.mask[r * mw + k] != 0;

  // Loads the first mh - 1 rows, so each output row needs just one new one. With mh = 3 and ay = 1
  // these are rows -1 and 0; y = 0 adds row 1, and y = 1 puts row 2 over row -1, which is no
  // longer needed.
  for (std::int64_t j = -ay; j < -ay + mh - 1; ++j) build(j);
  for (std::int64_t y = 0; y < h; ++y) {
    build(y - ay + mh - 1);
    auto rowOf = [&](int r) { return ring + (((y - ay + r) % mh + mh) % mh) * rowBytes; };
    const int n = static_cast<int>(w);
    if (count <= kMaxCells) {
      int c = 0;
      for (int r = 0; r < mh; ++r)
        for (int k = 0; k < mw; ++k)
          if (m.mask[r * mw + k] != 0) taps[c++] = rowOf(r) + k;
      if (dilate)
        maskedPass<true>(taps, count, out, n);
      else
        maskedPass<false>(taps, count, out, n);
    } else {
      // With more set cells than taps can hold, the cells are folded in one at a time with out as
      // the running result. The first pass leaves out off its inputs, because it still holds the
      // previous row or unset memory.
      bool first = true;
      for (int r = 0; r < mh; ++r)
        for (int k = 0; k < mw; ++k) {
          if (m.mask[r * mw + k] == 0) continue;
          const std::uint8_t* t[2] = {out, rowOf(r) + k};
          if (dilate)
            maskedPass<true>(first ? t + 1 : t, first ? 1 : 2, out, n);
          else
            maskedPass<false>(first ? t + 1 : t, first ? 1 : 2, out, n);
          first = false;
        }
    }
    pack(out, dst + y * dstStep, dstOff, w);
  }
}

}  // namespace ovk::vision::morph
