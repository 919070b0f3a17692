// Size queries, Inits and mode setting of the general filter record.
#include "image/filter/spec.h"

#include <cmath>
#include <cstring>

#include "ovkcore.h"
#include "signal/frame/element_at.h"

namespace ovk::image::filter {
namespace {

// Works only because 64 is a power of two: 1 and 64 both give 64, and 65 gives 128.
constexpr std::int64_t align64(std::int64_t v) { return (v + 63) & ~std::int64_t{63}; }

// Bytes of one sample of one channel; bordersBytes multiplies by the channel count. A type not
// listed counts as 1 byte, which is how Type8u gets its size.
int elemBytes(DataTypeCode t) {
  switch (t) {
    case Type16u:
    case Type16s: return 2;
    case Type32f: return 4;
    case Type64f: return 8;
    default: return 1;
  }
}

// Base of the driver work area before its rounding, by data type, tap type
// and channel count; x & ~15 is x rounded down to a multiple of 16.
std::int64_t driverBase(std::int64_t kw, std::int64_t kh, std::int64_t W, DataTypeCode type, DataTypeCode taps,
                        int C) {
  const std::int64_t n = kw * kh;
  // Rounds v down to a multiple of m, which must be a power of two. The constants added inside the
  // calls are part of the rounding, so neither can be changed alone.
  auto dn = [](std::int64_t v, std::int64_t m) { return v & ~(m - 1); };
  if (taps == Type16s) {
    if (type == Type8u) {
      std::int64_t b = 0;
      if (C == 1)
        b = kw == 1 ? 80 * kh + dn(8 * W + 24, 32)
            : kh == 1 ? dn(16 * kw + 4 * W + 12, 16)
                      : dn(4 * (dn(8 * kw + 8, 16) * kh + W) + 28, 32);
      else if (C == 3)
        b = kw == 1 ? 3 * (80 * kh + dn(8 * W + 24, 32)) : dn(12 * W + 16 * n + 12, 16);
      else if (C == 4)
        b = kw == 1 ? dn(32 * W + 96, 128) + 320 * kh : 16 * (n + W);
      // Other channel counts need only what the byte-product kernels keep.
      if (ownGetFeature(0x8000000)) {
        // 64 bytes per kernel row for each group of four taps, a partial group counting whole: kw
        // = 5 gives (5 + 3) >> 2 = 2 groups, so 128 bytes a row. The larger of the two needs is
        // kept, so one area serves either path.
        const std::int64_t alt = 64 * kh * ((kw + 3) >> 2);
        if (alt > b) b = alt;
      }
      // Two-channel 8u keeps b = 0 unless the feature branch raised it, and driverBytes turns a
      // zero base into no work area at all.
      return b;
    }
    if (type == Type16s) {
      if (C == 1) return dn(4 * (W + 8 * n) + 12, 16);
      if (C == 3) return dn(4 * (3 * W + 4 * n) + 124, 16);
      if (C == 4) return dn(16 * (n + W) + 124, 16);
    }
    return 0;
  }
  if (taps != Type32f) return 0;
  // Shared by the three-channel 8u, 16s and 16u two-dimensional cases. For a 3 x 3 kernel and W =
  // 100 it is dn(2584, 16) + dn(2424, 32) = 2576 + 2400 = 4976 bytes.
  const std::int64_t twoD3 = dn(4 * (4 * n + 6 * W) + 40, 16) + dn(24 * W + 24, 32);
  switch (type) {
    case Type8u:
      if (C == 1 || (C == 3 && kw == 1))
        return kw == 1 ? dn(4 * (dn(4 * kh + 4, 8) + 3 * W) + 56, 16)
               : kh == 1 ? 16 * W
                         : dn(16 * n + 8 * W + 40, 16) + dn(8 * W + 24, 32);
      if (C == 3) return kh == 1 ? 48 * W : twoD3;
      if (C == 4) return kw == 1 ? dn(16 * W + dn(16 * kh + 16, 32) + 56, 16) : 64 * W + (kh > 1 ? 16 * n : 0);
      return 0;
    case Type16s:
    case Type16u:
      // The order of the shape tests matters for a 1 x 1 kernel, which matches both: 16s tests kw
      // first and gets the column size, 16u tests kh first and gets the row size 8 W.
      if (C == 1) {
        if (type == Type16s)
          return kw == 1 ? dn(4 * W + 28, 16) : kh == 1 ? 8 * W : dn(16 * n + 8 * W + 40, 16) + dn(8 * W + 24, 32);
        return kh == 1 ? 8 * W : kw == 1 ? dn(16 * kh + 4 * W + 12, 16) : dn(4 * W + 40, 16);
      }
      if (C == 3) return kh == 1 ? 24 * W : kw == 1 ? dn(16 * kh + 12 * W + 12, 16) : twoD3;
      if (C == 4) return kh == 1 ? 32 * W : kw == 1 ? 16 * (W + kh) : 16 * n + 64 * W;
      return 0;
    case Type32f:
      // Float samples need room per tap only, so the ROI width has no influence here.
      if (C == 1) return 32 * n;
      if (C == 3 || C == 4) return 16 * n;
      return 0;
    default: return 0;
  }
}

}  // namespace

// The tap type the Init will build for a data type and a requested kernel type.
DataTypeCode effectiveTaps(ImageSize k, DataTypeCode type, DataTypeCode kernelType, int C) {
  // getSize and init16s both rely on this choice; if they disagreed, the record would be laid out
  // for another tap size than it was sized for. 16u has no integer form, so its integer taps
  // become floats.
  if (type == Type16u) return Type32f;
  // One-channel 16s keeps integer taps only from 3 columns and 2 rows up, two-channel 16s from 2 x
  // 2 up. A 2 x 3 kernel thus goes to float with one channel but stays integer with two.
  if (type == Type16s && (k.width == 1 || k.height == 1 || C == 3 || C == 4 || (C == 1 && k.width < 3)))
    return Type32f;
  return kernelType;
}

namespace {

// Double samples pair only with double taps; the other four sample types accept 16-bit or float
// taps.
bool validPair(DataTypeCode type, DataTypeCode kernelType) {
  if (type == Type64f) return kernelType == Type64f;
  return (type == Type8u || type == Type16u || type == Type16s || type == Type32f) &&
         (kernelType == Type16s || kernelType == Type32f);
}

}  // namespace

// For a 3 x 3 kernel on a 100 x 50 ROI of one-channel 8u, the horizontal band is 3 x 102 = 306
// samples and the vertical one 3 x 52 = 156. The result is 306 rounded up to 320, plus 32, so 352
// bytes.
std::int64_t bordersBytes(ImageSize k, ImageSize roi, DataTypeCode type, int C) {
  const std::int64_t kw = k.width, kh = k.height, W = roi.width, H = roi.height;
  std::int64_t elems;
  // One dimension is enough to choose the whole bordered ROI: a 5 x 1 kernel on a ROI 4 wide takes
  // this branch however tall the ROI is.
  if (kw >= W || kh >= H) {
    elems = (kw + W - 1) * (kh + H - 1);
  } else {
    // Half the kernel size, except that a size of 2 counts 2 instead of 1. A size of 1 gives 0,
    // and its band is then empty.
    const std::int64_t bottom = kh == 2 ? 2 : kh / 2, right = kw == 2 ? 2 : kw / 2;
    const std::int64_t hband = (kh - 1 + bottom) * (kw + W - 1);
    const std::int64_t vband = right > 0 ? (kw - 1 + right) * (kh + H - 1) : 0;
    // The larger band, not the sum, so the buffer cannot hold both bands in full at the same time.
    elems = hband > vband ? hband : vband;
  }
  const std::int64_t bytes = elems * elemBytes(type) * C;
  // The extra 32 bytes leave room to move the start up to a 32-byte boundary.
  return ((bytes + 31) & ~std::int64_t{31}) + 32;
}

// Adds 128 bytes and rounds up to 64, so a base of 400 gives 576. A zero base stays zero and adds
// nothing to the buffer.
std::int64_t driverBytes(int kw, int kh, int width, DataTypeCode type, DataTypeCode taps, int C) {
  const std::int64_t base = driverBase(kw, kh, width, type, taps, C);
  return base == 0 ? 0 : (base + 191) & ~std::int64_t{63};
}

StatusCode getSize(ImageSize k, ImageSize roi, DataTypeCode type, DataTypeCode kernelType, int C, int* pSpecSize,
                   int* pBufferSize) {
  // The output pointers are tested last, so a bad size, type or channel count is reported even
  // when they are null.
  if (k.width < 1 || k.height < 1 || roi.width < 1 || roi.height < 1) return StatusBadSize;
  if (!validPair(type, kernelType)) return StatusBadDataType;
  if (C < 1 || C > 4 || (type == Type64f && C != 1)) return StatusBadChannelLayout;
  if (pSpecSize == nullptr || pBufferSize == nullptr) return StatusNullPointer;
  const std::int64_t n = std::int64_t{k.width} * k.height;
  std::int64_t spec, buffer;
  if (type == Type64f) {
    // 191 is 128 bytes for the record plus up to 63 lost when specAt rounds the caller's pointer
    // up.
    spec = align64(8 * n) + 191;
    // The term 64 n + 128 is the size filterGetBufSize64f reports.
    buffer = bordersBytes(k, roi, Type64f, 1) + 64 * n + 128 + 126;
  } else {
    // Sizes follow the taps that will be stored, not those asked for: 16u with a 16-bit kernel is
    // sized for 4-byte taps.
    const DataTypeCode taps = effectiveTaps(k, type, kernelType, C);
    buffer = bordersBytes(k, roi, type, C) + driverBytes(k.width, k.height, roi.width, type, taps, C) + 63;
    const std::int64_t kwEven = (std::int64_t{k.width} + 1) & ~std::int64_t{1};
    // A pair of taps takes 16 bytes in layout A and 64 in layout B, 80 together. The term counts
    // kwEven per row, twice the number of pairs: a 3 x 3 kernel reserves 960 bytes where both
    // layouts fill 480.
    spec = 191 + align64(n * (taps == Type16s ? 2 : 4)) + align64(80 * k.height * kwEven);
    // Room for the 16 copies of each float tap that init32f writes for one-channel 32f.
    if (type == Type32f && kernelType == Type32f && C == 1) spec += 64 * n;
  }
  // Every term is exact in 64 bits; a size beyond the int range is refused
  // rather than reported wrapped.
  if (buffer >= (std::int64_t{1} << 31) || spec >= (std::int64_t{1} << 31)) {
    *pBufferSize = 0;
    // On this path the buffer size has been set to 0 while *pSpecSize keeps its old value.
    return StatusSizeBeyondIntRange;
  }
  *pBufferSize = static_cast<int>(buffer);
  *pSpecSize = static_cast<int>(spec);
  return StatusOk;
}

StatusCode init32f(const float* taps, ImageSize k, DataTypeCode type, int C, int roundMode, void* mem) {
  if (taps == nullptr || mem == nullptr) return StatusNullPointer;
  if (k.width < 1 || k.height < 1) return StatusBadSize;
  if (type != Type8u && type != Type16u && type != Type16s && type != Type32f) return StatusBadDataType;
  if (C < 1 || C > 4) return StatusBadChannelLayout;
  // The flag is taken off before the range test, so it never makes a valid mode fail.
  const int mode = roundMode & ~RoundModeFlag;
  if (mode < 0 || mode > 2) return StatusBadRoundMode;
  FilterBorderSpec* s = specAt(mem);
  std::uint8_t* base = reinterpret_cast<std::uint8_t*>(s);
  const std::int64_t n = std::int64_t{k.width} * k.height;
  // The taps start at byte 128, past the record, whose size the static_assert in the header limits
  // to 128. Moving them means changing getSize and the other Inits too.
  float* flipped = reinterpret_cast<float*>(base + 128);
  float* prepared = reinterpret_cast<float*>(base + 128 + align64(4 * n));
  s->kernelWidth = k.width;
  s->kernelHeight = k.height;
  s->pFlippedTaps = flipped;
  s->pPreparedTaps = prepared;
  // init16s passes taps already lying in this place. They are swapped end for end, since a forward
  // copy would overwrite taps not yet read; the middle tap of an odd count stays put.
  if (taps == flipped) {
    for (std::int64_t t = 0; t < n / 2; ++t) ovk::swapAt(flipped, t, n - 1 - t);
  } else {
    for (std::int64_t t = 0; t < n; ++t) ovk::storeAt(flipped, t, ovk::loadAt(taps, n - 1 - t));
  }
  // Reversing the reversed taps restores the caller's order: tap t fills prepared[16 t .. 16 t +
  // 15]. Other kinds get the pointer but no contents, so it may be read only for one-channel 32f.
  if (type == Type32f && C == 1)
    for (std::int64_t t = 0; t < n; ++t)
      for (int l = 0; l < 16; ++l) ovk::storeAt(prepared, 16 * t + l, ovk::loadAt(flipped, n - 1 - t));
  s->kernelCode = type == Type8u ? kFloat8u : type == Type16s ? kFloat16s : type == Type16u ? kFloat16u : kFloat32f;
  s->roundWord = mode;
  s->offset = 0;
  s->offsetFloat = 0.0f;
  s->numChannels = C;
  // The record is complete in both cases; the second status only tells that the flag was dropped
  // from roundWord.
  return (roundMode & RoundModeFlag) ? StatusRoundFlagIgnored : StatusOk;
}

namespace {

// Pair layouts of integer taps, read backwards from the last reversed tap
// (the caller's order): for each kernel
// row, one block per pair of neighbouring taps (an odd last tap paired with
// 0), the pair repeated to fill the block (rep pairs). A tap of 32767 or
// -32768 ends the layout incomplete (0); the row and two-dimensional pair
// kernels cannot take them.
int preparePairs(const std::int16_t* last, int kw, int kh, std::int16_t* out, int rep) {
  for (int r = 0; r < kh; ++r) {
    for (int c = 0; c < kw; c += 2) {
      const bool two = c + 1 < kw;
      // last[-i] is tap i in the caller's order. A row 1, 2, 3 with rep = 4 gives the pair (1, 2)
      // four times, then (3, 0) four times.
      const std::int16_t a = last[-(r * kw + c)], b = two ? last[-(r * kw + c + 1)] : std::int16_t{0};
      if (a == 32767 || a == -32768 || b == 32767 || b == -32768) return 0;
      for (int i = 0; i < rep; ++i) {
        out[2 * i] = a;
        out[2 * i + 1] = b;
      }
      out += 2 * rep;
    }
  }
  return 1;
}

// word is stored whole, flag included, unlike init32f, which stores the bare mode. scaleHalf and
// scaleMask are written for kind 1 only and are meaningless for the other kinds.
void getScale(FilterBorderSpec* s, int d, int word) {
  s->scaleShift = 0;
  s->scaleFactor = 1.0f;
  s->divisor = d;
  s->scaleValue = s->divisorFloat = static_cast<float>(d);
  s->scaleValue64 = static_cast<double>(d);
  s->roundWord = word;
  if (d == 1) {
    s->scaleKind = 0;
  } else if (d > 1 && (d & (d - 1)) == 0) {
    int k = 0;
    while ((1 << k) < d) ++k;
    s->scaleKind = 1;
    s->scaleShift = k;
    s->scaleHalf = 1 << (k - 1);
    s->scaleMask = d - 1;
    // scaleValue and scaleValue64 change meaning with the kind: here they hold the reciprocal, for
    // kind 2 the divisor itself. divisorFloat is the divisor in every kind.
    s->scaleFactor = s->scaleValue = std::ldexp(1.0f, -k);
    s->scaleValue64 = std::ldexp(1.0, -k);
  } else {
    // Negative divisors land here as well, even -1 and negative powers of two.
    s->scaleKind = 2;
    s->scaleFactor = 1.0f / static_cast<float>(d);
  }
}

}  // namespace

StatusCode init16s(const std::int16_t* taps, ImageSize k, int divisor, DataTypeCode type, int C, int roundMode,
                   void* mem) {
  if (taps == nullptr || mem == nullptr) return StatusNullPointer;
  if (k.width < 1 || k.height < 1) return StatusBadSize;
  if (type != Type8u && type != Type16u && type != Type16s) return StatusBadDataType;
  if (C < 1 || C > 4) return StatusBadChannelLayout;
  const int mode = roundMode & ~RoundModeFlag;
  if (mode < 0 || mode > 2) return StatusBadRoundMode;
  // Tested before the record is touched and before the reciprocal below is formed.
  if (divisor == 0) return StatusZeroDivisor;
  FilterBorderSpec* s = specAt(mem);
  std::uint8_t* base = reinterpret_cast<std::uint8_t*>(s);
  const std::int64_t n = std::int64_t{k.width} * k.height;
  if (effectiveTaps(k, type, Type16s, C) == Type32f) {
    // Float taps tap / divisor through a double reciprocal, reversed in place
    // by the float Init.
    float* f = reinterpret_cast<float*>(base + 128);
    const double r = 1.0 / divisor;
    // Written where init32f puts its reversed taps, which selects its in-place swap. A tap of 3
    // with divisor 16 becomes 0.1875, so the record needs no divisor later.
    for (std::int64_t t = 0; t < n; ++t) f[t] = static_cast<float>(taps[t] * r);
    return init32f(f, k, type, C, roundMode, mem);
  }
  std::int16_t* flipped = reinterpret_cast<std::int16_t*>(base + 128);
  std::int16_t* pairs = reinterpret_cast<std::int16_t*>(base + 128 + align64(2 * n));
  s->kernelWidth = k.width;
  s->kernelHeight = k.height;
  if (taps == flipped) {
    for (std::int64_t t = 0; t < n / 2; ++t) {
      const std::int16_t a = flipped[t];
      flipped[t] = flipped[n - 1 - t];
      flipped[n - 1 - t] = a;
    }
  } else {
    for (std::int64_t t = 0; t < n; ++t) flipped[t] = taps[n - 1 - t];
  }
  s->pTaps16 = flipped;
  s->pFlippedTaps = flipped;
  s->pTapPairs = pairs;
  s->pPreparedTaps = reinterpret_cast<const float*>(base + 128 + align64(4 * n));
  // Layout A of 16-byte blocks; one-channel 16s records add layout B of
  // 64-byte blocks right behind it.
  const std::int16_t* last = flipped + (n - 1);
  // The return value records whether the pair tables are complete; kernels must not read them when
  // it is 0.
  int usable = preparePairs(last, k.width, k.height, pairs, 4);
  if (type == Type16s && C == 1) {
    // Counted in 16-bit values, not bytes, because it offsets an int16 pointer: a 3 x 3 kernel has
    // 6 blocks of 8 values, so 48.
    const std::int64_t sizeA = std::int64_t{k.height} * ((k.width + 1) / 2) * 8;
    // Replacing the first result loses nothing: both calls test the same taps and so agree.
    usable = preparePairs(last, k.width, k.height, pairs + sizeA, 16);
  }
  s->tapPairsUsable = usable;
  getScale(s, divisor, roundMode);
  s->offset = 0;
  s->offsetFloat = 0.0f;
  // 16u went to float taps above, so anything but 8u here is 16s.
  s->kernelCode = type == Type8u ? kInt8u : kInt16s;
  s->numChannels = C;
  return (type == Type16s && C == 2 && (roundMode & RoundModeFlag)) ? StatusRoundFlagIgnored : StatusOk;
}

StatusCode init64f(const double* taps, ImageSize k, DataTypeCode type, int C, int roundMode, void* mem) {
  if (taps == nullptr || mem == nullptr) return StatusNullPointer;
  if (k.width < 1 || k.height < 1) return StatusBadSize;
  if (type != Type64f) return StatusBadDataType;
  if (C != 1) return StatusBadChannelLayout;
  // Double records accept one rounding mode, with or without the flag, and store no rounding word.
  if ((roundMode & ~RoundModeFlag) != RoundNearestEven) return StatusBadRoundMode;
  FilterBorderSpec* s = specAt(mem);
  double* flipped = reinterpret_cast<double*>(reinterpret_cast<std::uint8_t*>(s) + 128);
  const std::int64_t n = std::int64_t{k.width} * k.height;
  for (std::int64_t t = 0; t < n; ++t) flipped[t] = taps[n - 1 - t];
  s->kernelWidth = k.width;
  s->kernelHeight = k.height;
  s->pTaps64f = flipped;
  s->kernelCode = kDouble64f;
  s->offset = 0;
  s->offsetFloat = 0.0f;
  s->numChannels = 1;
  return StatusOk;
}

// Needs a record already built by an Init, at the same pointer, because the kernel code read from
// it decides what is allowed.
StatusCode setMode(AlgorithmHint hint, int offset, void* mem) {
  if (mem == nullptr) return StatusNullPointer;
  FilterBorderSpec* s = specAt(mem);
  const int code = s->kernelCode;
  // Only the 8u kinds and 16u take a nonzero offset. The refusal comes before any write, so the
  // record keeps its earlier mode.
  if ((code == kInt16s || code == kFloat16s || code == kFloat32f || code == kDouble64f) && offset != 0)
    return StatusUnsupportedMode;
  if (code == kDouble64f) return StatusOk;
  if (hint == HintAccurate) {
    // Other kinds ignore the accurate hint silently and still return StatusOk.
    if (code == kInt8u || (code == kInt16s && s->numChannels == 1)) s->roundWord |= RoundModeFlag;
  } else {
    // The low two bits hold the rounding mode 0 to 2, which survives the change of hint.
    s->roundWord &= 3;
  }
  s->offset = offset;
  // Integer kinds hold the offset in units of the undivided sum: offset 10 with divisor 16 is
  // stored as 160. The product is formed in 64 bits so it cannot overflow. Float records never set
  // divisor, hence the plain offset.
  s->offsetFloat = (code == kInt8u || code == kInt16s) ? static_cast<float>(std::int64_t{offset} * s->divisor)
                                                       : static_cast<float>(offset);
  return StatusOk;
}

// width is only checked to be positive; the size depends on the kernel alone.
StatusCode filterGetBufSize64f(ImageSize k, int width, int* pSize) {
  if (pSize == nullptr) return StatusNullPointer;
  if (k.width < 1 || k.height < 1 || width < 1) return StatusBadSize;
  // Must stay equal to the byte count filter64f passes to window::slide. A 3 x 3 kernel gives 704.
  const std::int64_t size = std::int64_t{k.width} * k.height * 64 + 128;
  // *pSize is left unchanged when the size is refused.
  if (size >= (std::int64_t{1} << 31)) return StatusSizeBeyondIntRange;
  *pSize = static_cast<int>(size);
  return StatusOk;
}

}  // namespace ovk::image::filter
