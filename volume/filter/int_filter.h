// Front end of the integer-kernel volume filter: argument checks, divisor
// class, path choice, tap-pair tables and the row walk (see int_kernel.h).
// Row steps are used as whole elements (step >> 1), plane steps in bytes;
// the plane-array form reads its pointer arrays at the window's plane
// indices, also before index 0 and past depth - 1.
#ifndef OVK_VOLUME_FILTER_INT_FILTER_H
#define OVK_VOLUME_FILTER_INT_FILTER_H

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "ovktypes.h"
#include "volume/filter/int_kernel.h"

namespace ovk::volume::filter {

namespace intk {

// Upper bound on scratch bytes for every path: 32-bit row sums for the width rounded up to 16, 32
// bytes per tap pair of each kernel row, and 64 bytes of slack for aligning the start. Width 20
// with a 3x3x3 kernel gives 128 + 576 + 64 = 768.
inline std::int64_t bufBytes(std::int64_t width, VolumeSize k) {
  return 64 * ((width + 15) / 16) + 32 * std::int64_t{(k.width + 1) / 2} * k.height * k.depth + 64;
}

// Checks run in the order pointer, sizes, channels, and *pSize is written only on success.
inline StatusCode getBufSize(VolumeSize dst, VolumeSize k, int nChannels, int* pSize) {
  if (!pSize) return StatusNullPointer;
  if (dst.width < 1 || dst.height < 1 || dst.depth < 1 || k.width < 1 || k.height < 1 || k.depth < 1)
    return StatusBadSize;
  if (nChannels != 1) return StatusBadChannelNumber;
  const std::int64_t b = bufBytes(dst.width, k);
  if (b > INT32_MAX) return StatusBadSize;  // would not fit the size word
  *pSize = static_cast<int>(b);
  return StatusOk;
}

// Source and destination addressing: a base and a plane step (one buffer)
// or a plane-pointer array (plane step unused).
struct Planes16 {
  // Must be non-null in the array form too, since filter16s tests base before any plane is looked
  // up.
  const std::uint8_t* base;
  const std::uint8_t* const* arr;
  std::ptrdiff_t planeStep;
  const std::uint8_t* plane(std::int64_t z) const {
    if (arr) {
      const std::uint8_t* p;
      // Copied bytewise, so the pointer array itself needs no particular alignment; z may be
      // negative here.
      std::memcpy(&p, arr + z, sizeof p);
      return p;
    }
    return base + z * planeStep;
  }
};

// a must be a power of two, or the mask does not clear the right bits. Address 0x1009 with a = 16
// gives 0x1010.
inline std::uintptr_t alignUp(const std::uint8_t* p, std::uintptr_t a) {
  return (reinterpret_cast<std::uintptr_t>(p) + a - 1) & ~(a - 1);
}

// Exact half-to-even rounding of a float already clamped to the 16-bit range.
inline std::int16_t roundEven16(float f) {
  // Truncation leaves a remainder d with the sign of f. Ties move away from zero only when t is
  // odd: 2.5 stays 2, 3.5 becomes 4, -1.5 becomes -2. fmod gives -1 for negative odd t, hence the
  // comparison with zero rather than with 1.
  float t = std::trunc(f);
  const float d = f - t;
  if (d > 0.5f || (d == 0.5f && std::fmod(t, 2.0f) != 0.0f))
    t += 1.0f;
  else if (d < -0.5f || (d == -0.5f && std::fmod(t, 2.0f) != 0.0f))
    t -= 1.0f;
  return static_cast<std::int16_t>(t);
}

// Paths D and E: per kernel row a 32-bit wrapping sum of K products
// (int32 tap x int16 voxel), converted to float and added in order of the
// kernel rows; then times r, clamped, rounded half to even.
template <int K>
void directRow(const std::int16_t* const* rows, const std::int32_t* taps, float* tot, int len, float r,
               std::uint8_t* dstRow) {
  const hn::ScalableTag<std::int32_t> d;
  // Half-width int16 vectors, with as many lanes as d, so each voxel load widens to exactly one
  // int32 vector and reads nothing past the window.
  const hn::Rebind<std::int16_t, decltype(d)> dh;
  const hn::Rebind<float, decltype(d)> df;
  const int N = static_cast<int>(hn::Lanes(d));
  constexpr int R = K * K;
  int j = 0;
  for (; j + N <= len; j += N) {
    auto t = hn::Zero(df);
    for (int q = 0; q < R; ++q) {
      auto s = hn::Zero(d);
      for (int i = 0; i < K; ++i)
        s = hn::Add(s, hn::Mul(hn::Set(d, taps[q * K + i]), hn::PromoteTo(d, hn::LoadU(dh, rows[q] + j + i))));
      t = hn::Add(t, hn::ConvertTo(df, s));
    }
    hn::StoreU(t, df, tot + j);
  }
  // The tail adds the kernel rows in the same order as the vector loop. Float addition is order
  // dependent, so changing one loop alone would make results depend on the vector width.
  for (; j < len; ++j) {
    float t = 0.0f;
    for (int q = 0; q < R; ++q) {
      // Unsigned arithmetic gives the same modulo 2^32 sum as the vector lanes without signed
      // overflow.
      std::uint32_t s = 0;
      for (int i = 0; i < K; ++i)
        s += static_cast<std::uint32_t>(taps[q * K + i]) * static_cast<std::uint32_t>(std::int32_t{ld16(rows[q] + j + i)});
      t += static_cast<float>(static_cast<std::int32_t>(s));
    }
    tot[j] = t;
  }
  for (j = 0; j < len; ++j) {
    float f = tot[j] * r;
    // Clamping has to precede rounding, because converting an out-of-range float to int16 is
    // undefined.
    f = f < -32768.0f ? -32768.0f : f > 32767.0f ? 32767.0f : f;
    const std::int16_t o = roundEven16(f);
    std::memcpy(dstRow + 2 * std::ptrdiff_t{j}, &o, 2);
  }
}

// None is divisor 1, Shift a positive power of two from 2 up, Recip everything else, including all
// negative divisors.
enum class DivClass { None, Shift, Recip };

// Validates, classifies the divisor and prepares the taps once, then computes each destination row
// from its window rows. pBuffer needs at least bufBytes(v.width, k) bytes; its contents are
// overwritten as scratch.
inline StatusCode filter16s(const Planes16& src, int srcStep, const Planes16& dst, int dstStep, VolumeSize v,
                            const std::int32_t* pKernel, VolumeSize k, VolumePoint a, int divisor,
                            std::uint8_t* pBuffer) {
  if (!src.base || !dst.base || !pKernel || !pBuffer) return StatusNullPointer;
  if (v.width < 1 || v.height < 1 || v.depth < 1 || k.width < 1 || k.height < 1 || k.depth < 1 || divisor == 0)
    return StatusBadSize;
  // The product is formed in 64 bits; the limit also keeps row indices such as p * kh + r within
  // int.
  const std::int64_t nTaps = std::int64_t{k.width} * k.height * k.depth;
  if (nTaps > INT32_MAX || bufBytes(v.width, k) > INT32_MAX) return StatusBadSize;

  DivClass cls = DivClass::Recip;
  int sh = 0;
  if (divisor == 1) {
    cls = DivClass::None;
  } else if (divisor > 0 && (divisor & (divisor - 1)) == 0) {
    cls = DivClass::Shift;
    for (int dv = divisor; dv > 1; dv >>= 1) ++sh;
  }
  const float rf = cls == DivClass::None ? 1.0f : cls == DivClass::Shift ? std::ldexp(1.0f, -sh) : 1.0f / static_cast<float>(divisor);

  const int kw = k.width, kh = k.height, kd = k.depth, W = v.width;
  const int groups = (kw + 1) / 2;
  const int rowShorts = 8 * groups;  // int16 elements per table row
  auto* table = reinterpret_cast<std::int16_t*>(alignUp(pBuffer, 16));
  // The sums start right after the table. Each table row is a multiple of 16 bytes, so acc keeps
  // the table's alignment.
  auto* acc = reinterpret_cast<std::int32_t*>(table + std::ptrdiff_t{rowShorts} * kh * kd);

  // Tap-pair table row p*kh + r: kernel row (kh-1-r, kd-1-p) reversed.
  std::int64_t total = 0;
  for (std::int64_t i = 0; i < nTaps; ++i) total += pKernel[i];
  bool inRange = true;
  // Passing this scan is what makes the narrowing of taps to int16 below lossless.
  for (std::int64_t n = nTaps - 1; n >= 0 && inRange; --n) {
    const std::int32_t t = pKernel[n];
    if (t < -32767 || t > 32766) inRange = false;
  }
  const bool cube3 = kw == 3 && kh == 3 && kd == 3, cube5 = kw == 5 && kh == 5 && kd == 5;
  const bool kernelPath = inRange && total < 98302 && W >= 16 && kw >= 3 && kh >= 3 && kd >= 3;
  if (kernelPath) {
    for (int p = 0; p < kd; ++p)
      for (int r = 0; r < kh; ++r) {
        // For 3x3x3, rowShorts is 16 and row 0 comes from taps 24..26: group 0 holds (k[26],
        // k[25]) and group 1 holds (k[24], 0), the zero filling the odd width.
        std::int16_t* row = table + std::ptrdiff_t{p * kh + r} * rowShorts;
        const std::int32_t* kr = pKernel + (std::ptrdiff_t{kd - 1 - p} * kh + (kh - 1 - r)) * kw;
        for (int g = 0; g < groups; ++g) {
          const int i0 = 2 * g, i1 = 2 * g + 1;
          const std::int16_t w0 = static_cast<std::int16_t>(kr[kw - 1 - i0]);
          const std::int16_t w1 = i1 < kw ? static_cast<std::int16_t>(kr[kw - 1 - i1]) : std::int16_t{0};
          for (int c = 0; c < 4; ++c) {
            row[8 * g + 2 * c] = w0;
            row[8 * g + 2 * c + 1] = w1;
          }
        }
      }
  }

  // An odd byte step loses its last bit: 641 acts as 640. The kernels get srcStep >> 1 in
  // elements, so both forms must round alike.
  const std::ptrdiff_t sRow = 2 * std::ptrdiff_t{srcStep >> 1}, dRow = 2 * std::ptrdiff_t{dstStep >> 1};
  // Offsets from a destination voxel to the first voxel of its window. With kw = 3, anchor 1 gives
  // x0 = -1 (reads x-1..x+1) and anchor 0 gives -2 (reads x-2..x).
  const std::int64_t x0 = -(kw - 1 - std::int64_t{a.x}), y0 = -(kh - 1 - std::int64_t{a.y}),
                     z0 = -(kd - 1 - std::int64_t{a.z});
  auto winRow = [&](std::int64_t z, std::int64_t y, int p, int r) {
    return reinterpret_cast<const std::int16_t*>(src.plane(z + z0 + p) + (y + y0 + r) * sRow + 2 * x0);
  };
  // At most one of shift and factor is active; 0 with 1.0f selects plain saturation in the
  // conversion.
  const int convShift = cls == DivClass::Shift ? sh : 0;
  const float convFactor = cls == DivClass::Recip ? rf : 1.0f;
  // Overlaps table and acc, which works because a call uses either the tap-pair tables or the
  // direct sums, not both.
  float* tot = reinterpret_cast<float*>(alignUp(pBuffer, 64));

  // Path D/E taps in table order (reversed rows) for the direct sums.
  std::int32_t direct[125];
  const bool directPath = !kernelPath && (cube3 || cube5);
  if (directPath) {
    for (int p = 0; p < kd; ++p)
      for (int r = 0; r < kh; ++r)
        for (int i = 0; i < kw; ++i)
          direct[(p * kh + r) * kw + i] = pKernel[(std::ptrdiff_t{kd - 1 - p} * kh + (kh - 1 - r)) * kw + (kw - 1 - i)];
  }
  const double invD = 1.0 / static_cast<double>(static_cast<float>(divisor));

  for (std::int64_t z = 0; z < v.depth; ++z) {
    std::uint8_t* dPlane = const_cast<std::uint8_t*>(dst.plane(z));
    for (std::int64_t y = 0; y < v.height; ++y) {
      std::uint8_t* dRowP = dPlane + y * dRow;
      if (kernelPath) {
        if (cube3) {
          // Only row 0 of each plane is passed; the callee steps through the other rows itself.
          // Each plane's table part is three rows long.
          ownpr_Filter3x3x3_16s(winRow(z, y, 0, 0), winRow(z, y, 1, 0), winRow(z, y, 2, 0), srcStep >> 1, acc,
                                table, table + 3 * rowShorts, table + 6 * rowShorts, W);
        } else if (cube5) {
          ownpr_Filter5x5x5_16s(winRow(z, y, 0, 0), winRow(z, y, 1, 0), winRow(z, y, 2, 0), winRow(z, y, 3, 0),
                                winRow(z, y, 4, 0), srcStep >> 1, acc, table, table + 5 * rowShorts,
                                table + 10 * rowShorts, table + 15 * rowShorts, table + 20 * rowShorts, W);
        } else {
          // p + r is the accumulate flag: zero only for the first row, which overwrites the
          // previous row's sums in acc. The loops must therefore start at p = r = 0.
          for (int p = 0; p < kd; ++p)
            for (int r = 0; r < kh; ++r)
              ownpr_Filter_16s(winRow(z, y, p, r), acc, table + std::ptrdiff_t{p * kh + r} * rowShorts, W, kw, p + r);
        }
        ownpr_Convert_32s16s(acc, reinterpret_cast<std::int16_t*>(dRowP), convShift, W, convFactor);
      } else if (directPath) {
        const std::int16_t* rows[25];
        for (int p = 0; p < kd; ++p)
          for (int r = 0; r < kh; ++r) rows[p * kh + r] = winRow(z, y, p, r);
        if (cube3)
          directRow<3>(rows, direct, tot, W, rf, dRowP);
        else
          directRow<5>(rows, direct, tot, W, rf, dRowP);
      } else {
        for (int x = 0; x < W; ++x) {
          std::int64_t S = 0;
          for (int p = 0; p < kd; ++p)
            for (int r = 0; r < kh; ++r) {
              const std::int16_t* s = winRow(z, y, p, r) + x;
              // Points at the last tap of the mirrored row, so kr[-i] walks backwards while the
              // voxels go forwards.
              const std::int32_t* kr = pKernel + (std::ptrdiff_t{kd - 1 - p} * kh + (kh - 1 - r)) * kw + (kw - 1);
              for (int i = 0; i < kw; ++i) S += std::int64_t{kr[-i]} * ld16(s + i);
            }
          std::int64_t q;
          if (cls == DivClass::None) {
            q = S;
          } else if (cls == DivClass::Shift) {
            // q is the floor and low the remainder; adding half - 1 + (q & 1) carries past a tie
            // only when q is odd. With sh = 2, S = 6 gives 1 + (4 >> 2) = 2, while S = 10 gives 2
            // + (3 >> 2) = 2. The divisor is at least 2 here, so sh - 1 is not negative.
            q = S >> sh;
            const std::int64_t low = S & ((std::int64_t{1} << sh) - 1);
            q += (low + (std::int64_t{1} << (sh - 1)) - 1 + (q & 1)) >> sh;
          } else {
            const double vq = static_cast<double>(S) * invD;
            // Saturating first keeps the integer conversions below in range.
            if (vq >= 32767.0) {
              q = 32767;
            } else if (vq <= -32768.0) {
              q = -32768;
            } else if (vq > 0.5) {
              q = static_cast<std::int64_t>(vq + 0.5);
              if (static_cast<double>(q) - vq == 0.5 && (q & 1)) --q;
            } else if (vq < -0.5) {
              // Rounds half away from zero, then steps an odd tie back: S = 5 with divisor -2
              // gives -2.5, then -3, then -2. Values from -0.5 to 0.5 go to 0, the even neighbour.
              q = static_cast<std::int64_t>(vq - 0.5);
              if (static_cast<double>(q) - vq == -0.5 && (q & 1)) ++q;
            } else {
              q = 0;
            }
          }
          // Still needed for the None and Shift classes, whose q has not been limited yet.
          const std::int16_t o = sat16(q);
          std::memcpy(dRowP + 2 * std::ptrdiff_t{x}, &o, 2);
        }
      }
    }
  }
  return StatusOk;
}

}  // namespace intk

}  // namespace ovk::volume::filter

#endif
