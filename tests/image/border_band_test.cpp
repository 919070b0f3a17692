// Full-width rows of the in-place constant borders: the same bytes with
// streaming stores (small reported cache) and without (failed query), odd
// widths and odd addresses included; the region and the bytes past each row
// untouched.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "image/byte_image.h"
#include "ovkcore.h"
#include "ovki.h"

namespace {

using Img = ovktest::PixelImage;

// Fills the border around a small region with one P-byte pixel and compares the whole buffer with
// a byte model, so a stray write into the region or the row padding fails just as a missed border
// pixel does. The call argument adapts one typed function to byte pointers.
template <class Call>
void checkBands(int P, Call call, const char* name) {
  struct Case {
    int W, H, top, w, h, pad, offset;
  };
  // At one byte per pixel the first case has 700 x 2101 = 1470700 bytes above the region, more
  // than the 1 MiB reported below, and the second has 1293 x 1999 = 2584707 bytes under it. The
  // third has just two rows on either side.
  for (Case c : {Case{2101, 1100, 700, 5, 3, 0, 0}, Case{1999, 1300, 3, 7, 4, 3, 1}, Case{33, 5, 2, 1, 1, 1, 1}}) {
    const int left = 2;
    for (int mode = 0; mode < 2; ++mode) {
      Img img = ovktest::pixelImage(c.W, c.H, P, c.offset, c.pad);
      std::uint8_t value[4] = {0x11, 0x22, 0x33, 0x44};
      // Starting from a copy of the buffer keeps the old region and padding bytes in the
      // expectation.
      std::vector<std::uint8_t> want = img.bytes();
      for (int y = 0; y < c.H; ++y)
        for (int x = 0; x < c.W; ++x) {
          const bool inside = y >= c.top && y < c.top + c.h && x >= left && x < left + c.w;
          if (!inside) std::memcpy(&want[img.pos(y, x * P)], value, P);
        }
      if (mode == 0)
        ovkCoreOverrideCacheSize(1, 1 << 20, StatusOk);
      else
        ovkCoreOverrideCacheSize(1, 0, StatusNullPointer);
      ASSERT_EQ(call(img.data() + c.top * img.step() + left * P, img.step(), ImageSize{c.w, c.h},
                     ImageSize{c.W, c.H}, c.top, left, value),
                StatusOk);
      // Done before the comparison, because a failing ASSERT_EQ there leaves the function at once.
      ovkCoreOverrideCacheSize(0, 0, StatusOk);
      ASSERT_EQ(img.bytes(), want) << name << " W=" << c.W << " mode " << mode;
    }
  }
}

TEST(ConstBorderBands, StreamingAndPlainAgree) {
  checkBands(1, [](std::uint8_t* p, int s, ImageSize r, ImageSize d, int t, int l, const std::uint8_t* v) {
    return ovkiCopyConstBorder_8u_C1IR(p, s, r, d, t, l, v[0]);
  }, "8u C1");
  checkBands(3, [](std::uint8_t* p, int s, ImageSize r, ImageSize d, int t, int l, const std::uint8_t* v) {
    return ovkiCopyConstBorder_8u_C3IR(p, s, r, d, t, l, v);
  }, "8u C3");
  checkBands(4, [](std::uint8_t* p, int s, ImageSize r, ImageSize d, int t, int l, const std::uint8_t* v) {
    return ovkiCopyConstBorder_8u_C4IR(p, s, r, d, t, l, v);
  }, "8u C4");
  checkBands(2, [](std::uint8_t* p, int s, ImageSize r, ImageSize d, int t, int l, const std::uint8_t* v) {
    int16_t value;
    // Copying in memory order gives the int16_t the same bytes 0x11, 0x22 that the model writes.
    std::memcpy(&value, v, 2);
    return ovkiCopyConstBorder_16s_C1IR(reinterpret_cast<int16_t*>(p), s, r, d, t, l, value);
  }, "16s C1");
  checkBands(4, [](std::uint8_t* p, int s, ImageSize r, ImageSize d, int t, int l, const std::uint8_t* v) {
    int32_t value;
    std::memcpy(&value, v, 4);
    return ovkiCopyConstBorder_32s_C1IR(reinterpret_cast<int32_t*>(p), s, r, d, t, l, value);
  }, "32s C1");
}

}  // namespace
