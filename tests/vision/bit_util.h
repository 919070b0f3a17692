// One-bit test images: a 0/255 byte image with a margin and its packed
// form at a chosen bit offset, and a destination of random bits whose
// expected content keeps every bit outside the region.
#ifndef OVK_TESTS_VISION_BIT_UTIL_H
#define OVK_TESTS_VISION_BIT_UTIL_H

#include <cstdint>
#include <vector>

#include "common/random.h"

namespace ovktest {

// A 0/255 image with a margin of kMargin pixels, and its packed form: the
// region's first pixel at bit 8 * kLead + offset of each packed row.
constexpr int kMargin = 8, kLead = 2;

struct BitImage {
  BitImage(int w, int h, int offset, uint64_t seed, double density = 0.5)
      : w(w), h(h), off(offset), pw(w + 2 * kMargin), ph(h + 2 * kMargin),
        step((8 * kLead + offset + w + kMargin + 7) / 8 + 1), bytes(pw * ph), packed(size_t(step) * ph) {
    std::vector<double> v = ovktest::uniform<double>(bytes.size(), 0, 1, seed);
    for (size_t i = 0; i < v.size(); ++i) bytes[i] = v[i] < density ? 255 : 0;
    std::vector<double> junk = ovktest::uniform<double>(packed.size(), 0, 255, seed + 1);
    for (size_t i = 0; i < packed.size(); ++i) packed[i] = uint8_t(junk[i]);
    for (int y = 0; y < ph; ++y)
      for (int x = 0; x < pw; ++x) setBit(packed.data() + size_t(y) * step, 8 * kLead + off - kMargin + x, bytes[y * pw + x] != 0);
  }
  static void setBit(uint8_t* row, int q, bool v) {
    if (v)
      row[q >> 3] |= uint8_t(1u << (q & 7));
    else
      row[q >> 3] &= uint8_t(~(1u << (q & 7)));
  }
  const uint8_t* roi8() const { return bytes.data() + kMargin * pw + kMargin; }
  const uint8_t* roiBits() const { return packed.data() + size_t(kMargin) * step + kLead; }
  int w, h, off, pw, ph, step;
  std::vector<uint8_t> bytes, packed;
  uint8_t* roi8m() { return bytes.data() + kMargin * pw + kMargin; }
};

// A destination of random bits with the region at bit `off` of byte 1.
struct BitDest {
  BitDest(int w, int h, int offset, uint64_t seed) : w(w), h(h), off(offset), step((8 + offset + w + 7) / 8 + 1) {
    std::vector<double> junk = ovktest::uniform<double>(size_t(step) * h, 0, 255, seed);
    bits.assign(junk.begin(), junk.end());
    before = bits;
  }
  uint8_t* roi() { return bits.data() + 1; }
  // The expected bytes: the old ones with the region's pixels replaced.
  std::vector<uint8_t> expect(const std::vector<uint8_t>& pix) const {
    std::vector<uint8_t> e = before;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) BitImage::setBit(e.data() + size_t(y) * step, 8 + off + x, pix[size_t(y) * w + x] != 0);
    return e;
  }
  int w, h, off, step;
  std::vector<uint8_t> bits, before;
};

}  // namespace ovktest

#endif  // OVK_TESTS_VISION_BIT_UTIL_H
