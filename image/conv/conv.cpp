// Convolution planning, work-buffer sizes and the FFT drivers.
#include "image/conv/conv.h"

#include <limits>

#include "ovki.h"
#include "signal/frame/element_at.h"

namespace ovk::image::conv {

// Plans a two-dimensional convolution, sizes its work buffer and runs it through FFTs. planConv
// fixes roles, result size, method and FFT orders in a ConvTask, using the limits given here by
// sample type. The buffer query feeds that task to bufferBytes, while convFft carves the caller's
// buffer from the same fields. Both sides must therefore plan from the same sizes, type and
// algorithm word, and a change to the buffer layout has to be made in both.
Thresholds thresholdsOf(DataTypeCode t) {
  // For an automatic full convolution of 8u images, a 70x70 result (4900 pixels) with an 11x11
  // kernel (121) just reaches the FFT; a 10x11 kernel stays direct.
  if (t == Type8u) return {4897, 121, 361, 121};
  if (t == Type16s) return {4425, 121, 400, 144};
  if (t == Type32f) return {2961, 121, 225, 144};
  return {0, 0, 0, 0};
}

namespace {

// Smallest k >= 1 with 2^k >= n.
int orderFor(std::int64_t n) {
  // Starting at 1 means even n = 1 gets a transform of 2 points. 100 and 128 both give 7, and 129
  // gives 8.
  int k = 1;
  while ((std::int64_t{1} << k) < n) ++k;
  return k;
}

// Tiled FFT order in one direction: twice the kernel, doubled once while
// below 256 and smaller than the result.
int tiledOrder(int k, int d) {
  // A kernel width of 5 needs 10, so order 4 (16 points); for a result 300 wide it is raised once
  // to 32, which yields 28 results per tile instead of 12. A width of 200 gives order 9 and is
  // left there.
  int o = orderFor(2 * static_cast<std::int64_t>(k));
  if (o < 8 && (std::int64_t{1} << o) < d) ++o;
  return o;
}

// Rounds up to a multiple of 64: 100 becomes 128, while 0 and 64 stay as they are.
std::int64_t align64(std::int64_t n) { return (n + 63) & ~std::int64_t{63}; }

}  // namespace

StatusCode planConv(ImageSize s1, ImageSize s2, int channels, DataTypeCode type, AlgorithmWord alg, ConvTask* t,
                    bool* swapped) {
  const int shape = alg & 0xFF0000;
  if (shape != AlgShapeFull && shape != AlgShapeValid) return StatusBadAlgorithmWord;
  const Thresholds th = thresholdsOf(type);
  if (th.fullResult == 0) return StatusBadDataType;
  // Masks two bits only, so callers must have refused low bytes above 2 beforehand; a 4 would
  // otherwise pass for 0.
  const int a = alg & 3;
  (void)channels;
  t->valid = shape == AlgShapeValid;
  bool tiled = true;
  if (!t->valid) {
    *swapped = s1.width < s2.width;
    // Convolution is commutative, so exchanging the operands leaves the result unchanged. The full
    // shape compares widths alone, and the kernel may still be taller than the image.
    t->srcSize = *swapped ? s2 : s1;
    t->kernelSize = *swapped ? s1 : s2;
    t->dstSize = {t->srcSize.width + t->kernelSize.width - 1, t->srcSize.height + t->kernelSize.height - 1};
    const std::int64_t dstPix = static_cast<std::int64_t>(t->dstSize.width) * t->dstSize.height;
    const std::int64_t kPix = static_cast<std::int64_t>(t->kernelSize.width) * t->kernelSize.height;
    if (a == AlgDirect) {
      t->method = kDirect;
    } else if (a == AlgFft) {
      t->method = kFft;
    } else {
      t->method = dstPix < th.fullResult || kPix < th.fullKernel ? kDirect : kFft;
    }
    const std::uint64_t srcPix = static_cast<std::uint64_t>(t->srcSize.width) * static_cast<std::uint64_t>(t->srcSize.height);
    // Tiling is used when the image has more than 7 times the kernel's pixels: 64x64 against 16x16
    // is 4096 against 1792, so it is tiled. Otherwise one transform covers the whole result.
    tiled = srcPix > 7 * static_cast<std::uint64_t>(kPix);
  } else {
    *swapped = !(s1.width >= s2.width && s1.height >= s2.height);
    t->srcSize = *swapped ? s2 : s1;
    t->kernelSize = *swapped ? s1 : s2;
    // Fails when neither operand contains the other. For 10x3 and 5x8 the roles are swapped, and
    // the image width 5 is then below the kernel width 10.
    if (t->srcSize.width < t->kernelSize.width || t->srcSize.height < t->kernelSize.height) return StatusBadSize;
    t->dstSize = {t->srcSize.width - t->kernelSize.width + 1, t->srcSize.height - t->kernelSize.height + 1};
    const std::int64_t dstPix = static_cast<std::int64_t>(t->dstSize.width) * t->dstSize.height;
    const std::int64_t kPix = static_cast<std::int64_t>(t->kernelSize.width) * t->kernelSize.height;
    // The direct method on request takes the kValidFirst form whatever the sizes; kValidLast is
    // reached only by the automatic choice, with a large kernel and a small result.
    if ((a == AlgAuto && kPix < th.validKernel) || a == AlgDirect) {
      t->method = kDirect;
      t->form = kValidFirst;
    } else if (a == AlgAuto && dstPix < th.validResult) {
      t->method = kDirect;
      t->form = kValidLast;
    } else {
      t->method = kFft;
    }
  }
  if (t->method == kFft) {
    if (tiled) {
      t->orderX = tiledOrder(t->kernelSize.width, t->dstSize.width);
      t->orderY = tiledOrder(t->kernelSize.height, t->dstSize.height);
      // Of 2^order circular results the first kernel size - 1 hold wrapped sums, so a tile keeps
      // the rest: 32 points and a kernel width of 5 leave 28.
      t->tileSize = {(1 << t->orderX) - t->kernelSize.width + 1, (1 << t->orderY) - t->kernelSize.height + 1};
    } else {
      // A transform at least as large as the full result wraps nothing, so the tile is the whole
      // result and the driver's loops run once.
      t->orderX = orderFor(t->dstSize.width);
      t->orderY = orderFor(t->dstSize.height);
      t->tileSize = t->dstSize;
    }
    if (t->orderX > 30 || t->orderY > 30) return StatusBadSize;
    t->fftSize = {1 << t->orderX, 1 << t->orderY};
    int spec = 0, init = 0, work = 0;
    ovkiFFTGetSize_R_32f(t->orderX, t->orderY, FftDivInvByN, HintNone, &spec, &init, &work);
    // The parts lie one after another in the work buffer, so rounding each size keeps every part
    // at the same offset from a 64-byte boundary as the buffer's start.
    t->specSize = static_cast<int>(align64(spec));
    t->initSize = static_cast<int>(align64(init));
    t->workSize = static_cast<int>(align64(work));
  }
  return StatusOk;
}

std::int64_t bufferBytes(const ConvTask& t, int c, DataTypeCode type) {
  const std::int64_t dW = t.dstSize.width, dH = t.dstSize.height;
  const std::int64_t kW = t.kernelSize.width, kH = t.kernelSize.height;
  // The 8 stands for two float planes, one for the kernel's spectrum and one for the current tile.
  if (t.method == kFft)
    return static_cast<std::int64_t>(t.specSize) + t.initSize + t.workSize +
           align64(8 * c * static_cast<std::int64_t>(t.fftSize.width) * t.fftSize.height);
  // Direct paths other than the one-channel valid shape need at most one row of 4-byte
  // accumulators: 3 channels and 100 pixels take 1200 bytes, rounded to 1216. Float images need
  // none.
  if (!t.valid || c != 1) return type == Type32f ? 0 : align64(4 * c * dW);
  if (t.form == kValidFirst && type == Type8u) return 4 * dW + 16 * kW * kH;
  if (t.form == kValidLast && type != Type32f) return align64(4 * dW);
  int s = 0, b = 0;
  // Reached by the 16s and 32f filter form and the 32f row form; both add the two sizes reported
  // by the border filter.
  ovkiFilterBorderGetSize(t.kernelSize, t.dstSize, type, Type32f, 1, &s, &b);
  if (t.form == kValidFirst) return align64(4 * kW * kH) + 4 * kW + s + b;
  // Each of the dH rows is padded separately, so a row of 10 floats takes 64 bytes, not 40.
  return align64(4 * dW) * dH + 4 * kW + s + b;
}

StatusCode convGetBufferSize(ImageSize s1, ImageSize s2, DataTypeCode type, int channels, AlgorithmWord alg,
                             int* pBufferSize) {
  if (pBufferSize == nullptr) return StatusNullPointer;
  if (s1.width < 1 || s1.height < 1 || s2.width < 1 || s2.height < 1) return StatusBadSize;
  if ((alg & 0xFF) > 2) return StatusBadAlgorithmWord;
  if (channels != 1 && channels != 3 && channels != 4) return StatusBadChannelNumber;
  ConvTask t{};
  bool swapped = false;
  const StatusCode st = planConv(s1, s2, channels, type, alg, &t, &swapped);
  // A refused plan stores 0, whereas the argument checks above return without writing the output.
  if (st != StatusOk) {
    *pBufferSize = 0;
    return st;
  }
  const std::int64_t n = bufferBytes(t, channels, type) + 64;
  // The total is summed in 64 bits because large transforms can exceed the int that the caller
  // receives.
  if (n > std::numeric_limits<int>::max()) {
    *pBufferSize = 0;
    return StatusBadSize;
  }
  *pBufferSize = static_cast<int>(n);
  return StatusOk;
}

namespace {

// The planes lie in the caller's byte buffer, so they are accessed through a float type that
// assumes no alignment and may alias other types.
typedef float F32u __attribute__((aligned(1), may_alias));

template <int C>
StatusCode fwd(float* p, int step, const Fft2DSpec* spec, std::uint8_t* work) {
  if constexpr (C == 1) return ovkiFFTFwd_RToPack_32f_C1IR(p, step, spec, work);
  if constexpr (C == 3) return ovkiFFTFwd_RToPack_32f_C3IR(p, step, spec, work);
  if constexpr (C == 4) return ovkiFFTFwd_RToPack_32f_C4IR(p, step, spec, work);
}
template <int C>
StatusCode inv(float* p, int step, const Fft2DSpec* spec, std::uint8_t* work) {
  if constexpr (C == 1) return ovkiFFTInv_PackToR_32f_C1IR(p, step, spec, work);
  if constexpr (C == 3) return ovkiFFTInv_PackToR_32f_C3IR(p, step, spec, work);
  if constexpr (C == 4) return ovkiFFTInv_PackToR_32f_C4IR(p, step, spec, work);
}
// Leaves the product in t and k unchanged, so one kernel spectrum serves all tiles.
template <int C>
void mulPack(const float* k, float* t, int step, ImageSize size) {
  if constexpr (C == 1) ovkiMulPack_32f_C1IR(k, step, t, step, size);
  if constexpr (C == 3) ovkiMulPack_32f_C3IR(k, step, t, step, size);
  if constexpr (C == 4) ovkiMulPack_32f_C4IR(k, step, t, step, size);
}

// Converts (copies for 32f) a w x h block into the top-left corner of a
// dense plane of fft pixels and zeroes the rest of the plane.
template <class T, int C>
void clipRectZeroTail(const T* src, int srcStep, int w, int h, F32u* plane, ImageSize fft) {
  const std::int64_t rowElems = static_cast<std::int64_t>(fft.width) * C;
  for (int y = 0; y < fft.height; ++y) {
    F32u* d = plane + rowElems * y;
    std::int64_t e = 0;
    if (y < h) {
      const T* s = rowOf(src, srcStep, y);
      for (; e < static_cast<std::int64_t>(w) * C; ++e) d[e] = static_cast<float>(ovk::loadAt(s, e));
    }
    // Continues where the copy stopped, which clears the right margin of the first h rows and
    // whole rows below them. Without this, samples of the previous tile would enter the sums. w
    // must not exceed the plane's width.
    for (; e < rowElems; ++e) d[e] = 0.0f;
  }
}

}  // namespace

template <class T, int C>
StatusCode convFft(const ConvTask& t) {
  // Buffer order: spec, init, work, kernel plane, tile plane, matching the sum in bufferBytes.
  std::uint8_t* spec = t.pBuffer;
  std::uint8_t* init = spec + t.specSize;
  std::uint8_t* work = init + t.initSize;
  const ImageSize fft = t.fftSize;
  const std::int64_t plane = static_cast<std::int64_t>(fft.width) * fft.height * C;
  float* kp = reinterpret_cast<float*>(work + t.workSize);
  float* tp = kp + plane;
  const int step = 4 * C * fft.width;
  StatusCode st = ovkiFFTInit_R_32f(t.orderX, t.orderY, FftDivInvByN, HintNone, spec, init);
  if (st != StatusOk) return st;
  // The transforms receive the spec at the next 64-byte boundary, while the initialisation was
  // given the unrounded pointer.
  const auto* fs = reinterpret_cast<const Fft2DSpec*>(
      (reinterpret_cast<std::uintptr_t>(spec) + 63) & ~std::uintptr_t{63});
  const T* src = static_cast<const T*>(t.pSrc);
  const T* ker = static_cast<const T*>(t.pKernel);
  T* dst = static_cast<T*>(t.pDst);
  const int W = t.srcSize.width, H = t.srcSize.height, kW = t.kernelSize.width, kH = t.kernelSize.height;
  clipRectZeroTail<T, C>(ker, t.kernelStep, kW, kH, reinterpret_cast<F32u*>(kp), fft);
  st = fwd<C>(kp, step, fs, work);
  // Only negative statuses stop the transforms, so positive ones are passed over.
  if (st < 0) return st;
  for (int n = 0; n < t.dstSize.height; n += t.tileSize.height) {
    for (int v = 0; v < t.dstSize.width; v += t.tileSize.width) {
      // Image block and where the tile's results sit in the plane.
      int bx, by, bw, bh, rx, ry;
      if (t.valid) {
        bx = v;
        by = n;
        // The block takes kW - 1 extra columns, since each result needs kW image columns. With 32
        // points and kW = 5, 28 + 4 columns fill the plane and the results start at column 4.
        bw = W - v < t.tileSize.width + kW - 1 ? W - v : t.tileSize.width + kW - 1;
        bh = H - n < t.tileSize.height + kH - 1 ? H - n : t.tileSize.height + kH - 1;
        rx = kW - 1;
        ry = kH - 1;
      } else {
        // The first tile has only zeros before it, so it needs no lead-in and its results start at
        // 0. For kW = 5 and tiles of 28, the second starts at result 28, reads from image column
        // 24 and finds its results at plane column 4.
        const int px = v == 0 ? 0 : kW - 1, py = n == 0 ? 0 : kH - 1;
        bx = v - px;
        by = n - py;
        bw = t.tileSize.width + px;
        if (W < bw) bw = W;
        // Stops the block at the image's right edge: W = 100, v = 84 and px = 4 leave 20 columns
        // from column 80. The zeros after them stand for the pixels outside.
        if (W - v + px < bw) bw = W - v + px;
        bh = t.tileSize.height + py;
        if (H < bh) bh = H;
        if (H - n + py < bh) bh = H - n + py;
        rx = px;
        ry = py;
      }
      if (bw > 0 && bh > 0) {
        clipRectZeroTail<T, C>(rowOf(src, t.srcStep, by) + static_cast<std::int64_t>(bx) * C, t.srcStep, bw, bh, reinterpret_cast<F32u*>(tp),
                               fft);
      } else {
        clipRectZeroTail<T, C>(src, t.srcStep, 0, 0, reinterpret_cast<F32u*>(tp), fft);
      }
      st = fwd<C>(tp, step, fs, work);
      if (st < 0) return st;
      mulPack<C>(kp, tp, step, fft);
      st = inv<C>(tp, step, fs, work);
      if (st < 0) return st;
      // The last tile is cut to what remains of the result, so nothing is stored past the
      // destination.
      const int outW = t.tileSize.width < t.dstSize.width - v ? t.tileSize.width : t.dstSize.width - v;
      const int outH = t.tileSize.height < t.dstSize.height - n ? t.tileSize.height : t.dstSize.height - n;
      for (int y = 0; y < outH; ++y) {
        const F32u* r = reinterpret_cast<const F32u*>(tp) + (static_cast<std::int64_t>(ry + y) * fft.width + rx) * C;
        T* d = rowOf(dst, t.dstStep, n + y) + static_cast<std::int64_t>(v) * C;
        for (std::int64_t e = 0; e < static_cast<std::int64_t>(outW) * C; ++e) {
          if constexpr (std::is_same_v<T, float>) {
            ovk::storeAt(d, e, static_cast<float>(r[e]));
          } else if constexpr (std::is_same_v<T, std::uint8_t>) {
            // The inverse transform already divides by its point count, so only the divisor's
            // scale is applied. With divisor 4, a sum of 1001 gives 250.25 and stores 250, and
            // 2000 saturates to 255.
            d[e] = to8u(r[e] * t.scale);
          } else {
            ovk::storeAt(d, e, to16s(r[e] * t.scale));
          }
        }
      }
    }
  }
  return StatusOk;
}

// The body is visible only here while convEntry calls it from the header, so each type and channel
// count in use must be instantiated or linking fails.
template StatusCode convFft<std::uint8_t, 1>(const ConvTask&);
template StatusCode convFft<std::uint8_t, 3>(const ConvTask&);
template StatusCode convFft<std::uint8_t, 4>(const ConvTask&);
template StatusCode convFft<std::int16_t, 1>(const ConvTask&);
template StatusCode convFft<std::int16_t, 3>(const ConvTask&);
template StatusCode convFft<std::int16_t, 4>(const ConvTask&);
template StatusCode convFft<float, 1>(const ConvTask&);
template StatusCode convFft<float, 3>(const ConvTask&);
template StatusCode convFft<float, 4>(const ConvTask&);

}  // namespace ovk::image::conv
