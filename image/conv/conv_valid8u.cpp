// Valid shape of one-channel 8u images by the integer filter: the kernel
// turned by 180 degrees as pair taps, one row of exact 32-bit sums per result
// row built by the integer row kernel (one call per kernel row, the first
// storing, the others adding), then divided: by a shift with ties to even
// for divisors 2^n (n >= 1), otherwise by the single-precision product with
// the scale, rounded in the thread's rounding mode; saturated to 0 ... 255.
// Kernels whose sums could pass 2^31 keep exact unsigned 32-bit sums in the
// engine instead. The work buffer starts at the caller's pointer rounded up
// to 16 bytes (the size query's 64 extra bytes cover it): the pair taps of
// each kernel row, then the sum row.
#include <cstdint>
#include <cstring>

#include "image/conv/conv.h"
#include "image/filter/int_convert.h"
#include "image/filter/int_rows.h"

namespace ovk::image::conv {

bool convValidFilter8u(const Operands<std::uint8_t>& o, float scale, std::uint8_t* buffer) {
  const int kW = o.kerSize.width, kH = o.kerSize.height;
  const ImageSize d{o.srcSize.width - kW + 1, o.srcSize.height - kH + 1};
  if (kW < 3 || d.width < 16) return false;
  const int n = powerOfTwoShift(scale);
  if (static_cast<std::int64_t>(kW) * kH > 33025) {
    const auto tap = rawTap<std::uint8_t, 1>(o);
    if (n > 0) {
      directBlock<std::uint8_t, 1, std::uint32_t>(o, d, kW - 1, kH - 1, true, 0, tap, ShiftRound8u{n});
    } else {
      directBlock<std::uint8_t, 1, std::uint32_t>(o, d, kW - 1, kH - 1, true, 0, tap, ScaleRound<std::uint8_t, 1>{scale});
    }
    return true;
  }
  std::uint8_t* base = buffer + ((16 - (reinterpret_cast<std::uintptr_t>(buffer) & 15)) & 15);
  auto* taps = reinterpret_cast<std::int16_t*>(base);
  const std::int64_t rowTaps = 8 * static_cast<std::int64_t>((kW + 1) / 2);
  // Packed row j: kernel row kH - 1 - j from its last pixel, in pairs, each
  // pair four times; an odd last tap pairs with 0.
  for (int j = 0; j < kH; ++j) {
    const std::uint8_t* kr = rowOf(o.ker, o.kerStep, kH - 1 - j);
    std::int16_t* t = taps + j * rowTaps;
    for (int k = 0; k < kW; k += 2) {
      const std::int16_t a = loadAt(kr, kW - 1 - k), b = k + 1 < kW ? loadAt(kr, kW - 2 - k) : 0;
      for (int q = 0; q < 4; ++q) {
        t[4 * k + 2 * q] = a;
        t[4 * k + 2 * q + 1] = b;
      }
    }
  }
  auto* sums = reinterpret_cast<std::int32_t*>(base + 16 * static_cast<std::int64_t>(kW) * kH);
  const float factor = scale;
  for (int y = 0; y < d.height; ++y) {
    for (int j = 0; j < kH; ++j)
      filter::ownAFilterRow_8u_C1R(rowOf(o.src, o.srcStep, y + j), sums, d.width, taps + j * rowTaps, kW, j);
    filter::ownAConvert32s_8u(sums, d.width, rowOf(o.dst, o.dstStep, y), &factor, n);
  }
  return true;
}

}  // namespace ovk::image::conv
