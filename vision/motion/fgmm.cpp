// Gaussian-mixture background model: learning, masks and the background
// image. Every pixel is handled on its own in row order; the result of a
// pixel depends on nothing but its own slots.
#include "vision/motion/fgmm.h"

#include <cmath>
#include <cstring>

#include "signal/frame/unaligned.h"

namespace ovk::vision::motion {
namespace {

constexpr std::int32_t kMaxSlots = 255;  // the count of a pixel is one byte

struct Moments {
  float mean[3];
  float var;
};

// The model in force, as stored in the state.
struct ModelCopy {
  std::uint32_t historyLength;
  float initialVariance, minVariance, maxVariance;
  float backgroundThreshold, backgroundRatio, matchThreshold, complexityReduction;
  std::int32_t componentCount;
  std::uint8_t shadowValue, shadowDetection;
  float shadowRatio;
};

struct Header {
  std::uint32_t frameCount;
  std::uint32_t pad;
  ModelCopy model;
  std::int32_t maxComponents;
  std::int32_t width, height;  // the size of the init; other sizes are refused
};
static_assert(sizeof(Header) <= 128, "header fits its 128 bytes");

constexpr std::uint64_t kHeaderBytes = 128;

inline std::uint64_t up32(std::uint64_t v) { return (v + 31) & ~std::uint64_t{31}; }

// Byte count of a state, or -1 when it does not fit an int32. The formula
// leaves the 31 bytes of alignment slack, the header and the plane padding.
std::int64_t stateBytes(ImageSize roi, std::int32_t n) {
  const std::uint64_t r = (8ull * n + 31) & ~31ull;
  const std::uint64_t p = std::uint64_t(roi.width) * std::uint64_t(roi.height);
  const std::uint64_t q = std::uint64_t(n) * p;
  const std::uint64_t total =
      ((p + 3 * r + ((8 * q + 62) & ~63ull) + 191) & ~31ull) + ((16 * q + 31) & ~31ull) + 256;
  return total > 0x7fffffffull ? -1 : std::int64_t(total);
}

// Plane addresses from the aligned start; the pointer tables of the layout
// are kept as padding so that the record stays valid when copied.
struct Layout {
  Header* head;
  std::uint8_t* counts;
  float* weights;    // plane k at weights + k * pixels
  Moments* moments;  // plane k at moments + k * pixels
  std::int32_t* order;
  std::uint64_t pixels;
};

Layout layout(FgmmState* pState) {
  auto* base = reinterpret_cast<std::uint8_t*>((reinterpret_cast<std::uintptr_t>(pState) + 31) & ~std::uintptr_t{31});
  Layout l;
  l.head = reinterpret_cast<Header*>(base);
  const std::int32_t n = l.head->maxComponents;
  l.pixels = std::uint64_t(l.head->width) * std::uint64_t(l.head->height);
  std::uint8_t* p = base + kHeaderBytes;
  l.counts = p;
  p += up32(l.pixels);
  p += 3 * ((8ull * n + 31) & ~31ull);
  l.weights = reinterpret_cast<float*>(p);
  p += up32(4 * l.pixels * n);
  l.moments = reinterpret_cast<Moments*>(p);
  p += up32(16 * l.pixels * n);
  l.order = reinterpret_cast<std::int32_t*>(p);
  return l;
}

ModelCopy copyModel(const FgmmModel* pModel) {
  const FgmmModel m = load<FgmmModel>(pModel);
  return {m.historyLength,       m.initialVariance,     m.minVariance,    m.maxVariance,
          m.backgroundThreshold, m.backgroundRatio,     m.matchThreshold, m.complexityReduction,
          m.componentCount,      m.shadowValue,         m.shadowDetection, m.shadowRatio};
}

StatusCode checkComponents(ImageSize roi, std::int32_t maxComponents) {
  if (maxComponents < 1 || maxComponents > kMaxSlots) return StatusBadArgument;
  if (stateBytes(roi, maxComponents) < 0) return StatusBadSize;
  return StatusOk;
}

// Rates of one call: a moves a matched component, b = 1 - a decays the
// weights, q = -r * complexityReduction is added to every decayed weight and
// a weight below -q is dropped.
struct Rates {
  float a, b, q, drop;
};

struct Pixel {
  float* w;            // weight of slot k at w[k * stride]
  std::int32_t* ord;   // order entry of slot k at ord[k * stride]
  Moments* mom;        // moment plane k at mom + k * stride
  std::uint64_t stride;

  float& weight(std::int32_t k) const { return w[k * stride]; }
  std::int32_t& slot(std::int32_t k) const { return ord[k * stride]; }
  Moments& moments(std::int32_t k) const { return mom[std::uint64_t(slot(k)) * stride]; }
  void swap(std::int32_t i, std::int32_t j) const {
    const float tw = weight(i);
    weight(i) = weight(j);
    weight(j) = tw;
    const std::int32_t to = slot(i);
    slot(i) = slot(j);
    slot(j) = to;
  }
};

inline float sq3(float d0, float d1, float d2) { return d0 * d0 + d1 * d1 + d2 * d2; }

// Learns one pixel and returns its mask value.
std::uint8_t learnPixel(const Pixel& px, std::uint8_t& count, const float c[3], const ModelCopy& md, const Rates& rt) {
  const std::int32_t n = count;
  std::int32_t m = n;
  float sum = 0.0f;
  bool matched = false, background = false;
  for (std::int32_t k = 0; k < m; ++k) {
    float w = std::fma(px.weight(k), rt.b, rt.q);
    if (!matched) {
      Moments mo = px.moments(k);
      const float d0 = mo.mean[0] - c[0], d1 = mo.mean[1] - c[1], d2 = mo.mean[2] - c[2];
      const float dist = sq3(d0, d1, d2);
      if (sum < md.backgroundRatio && dist < md.backgroundThreshold * mo.var) background = true;
      if (dist < md.matchThreshold * mo.var) {
        w = w + rt.a;
        const float g = rt.a / w;
        px.weight(k) = w;
        mo.mean[0] = std::fma(-g, d0, mo.mean[0]);
        mo.mean[1] = std::fma(-g, d1, mo.mean[1]);
        mo.mean[2] = std::fma(-g, d2, mo.mean[2]);
        float v = std::fma(g, dist - mo.var, mo.var);
        if (v < md.minVariance) v = md.minVariance;
        if (v > md.maxVariance) v = md.maxVariance;
        mo.var = v;
        px.moments(k) = mo;
        for (std::int32_t j = k; j >= 1; --j) {
          if (px.weight(j - 1) > w) break;
          px.swap(j - 1, j);
        }
        if (w < rt.drop)
          --m;
        else
          sum += w;
        matched = true;
        continue;
      }
    }
    if (w < rt.drop) {
      w = 0.0f;
      --m;
    }
    px.weight(k) = w;
    sum += w;
  }
  if (m > 0) {
    const float inv = 1.0f / sum;
    for (std::int32_t k = 0; k < m; ++k) px.weight(k) *= inv;
  }
  std::int32_t total = n;
  if (!matched) {
    // A full pixel replaces its lightest slot. A pixel holding more slots
    // than a lowered componentCount is cut back to it, so that no count
    // ever exceeds the slots the state has.
    const std::int32_t cc = md.componentCount;
    const std::int32_t s = n < cc ? n : cc - 1;
    total = n < cc ? n + 1 : cc;
    for (std::int32_t k = 0; k < s; ++k) px.weight(k) *= rt.b;
    px.weight(s) = total == 1 ? 1.0f : rt.a;
    px.moments(s) = Moments{{c[0], c[1], c[2]}, md.initialVariance};
    if (total >= 2)
      for (std::int32_t j = s; j >= 1; --j)
        if (!(px.weight(j - 1) > rt.a)) px.swap(j - 1, j);
    count = std::uint8_t(total);
  }
  if (background) return 0;
  if (!md.shadowDetection) return 255;
  float t = 0.0f;
  for (std::int32_t k = 0; k < total; ++k) {
    const Moments& mo = px.moments(k);
    const float mm = sq3(mo.mean[0], mo.mean[1], mo.mean[2]);
    const float e = mo.mean[0] * c[0] + mo.mean[1] * c[1] + mo.mean[2] * c[2];
    if (mm == 0.0f) return 255;
    if (e <= mm && e >= md.shadowRatio * mm) {
      const float r = e / mm;
      const float dist = sq3(r * mo.mean[0] - c[0], r * mo.mean[1] - c[1], r * mo.mean[2] - c[2]);
      if (dist < r * r * md.backgroundThreshold * mo.var) return md.shadowValue;
    }
    t += px.weight(k);
    if (t > md.backgroundRatio) return 255;
  }
  return 255;
}

inline std::uint8_t toByte(float v) {
  if (std::isnan(v)) return 0;
  const float r = std::nearbyint(v);
  return r <= 0.0f ? 0 : r >= 255.0f ? 255 : std::uint8_t(r);
}

}  // namespace

StatusCode fgmmGetBufferSize(ImageSize roi, std::int32_t maxComponents, std::int32_t* pSize) {
  if (!pSize) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  if (const StatusCode st = checkComponents(roi, maxComponents); st != StatusOk) return st;
  *pSize = std::int32_t(stateBytes(roi, maxComponents));
  return StatusOk;
}

StatusCode fgmmInit(ImageSize roi, std::int32_t maxComponents, const FgmmModel* pModel, FgmmState* pState) {
  if (!pModel || !pState) return StatusNullPointer;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  if (const StatusCode st = checkComponents(roi, maxComponents); st != StatusOk) return st;
  std::memset(pState, 0, std::size_t(stateBytes(roi, maxComponents)));
  auto* head = reinterpret_cast<Header*>((reinterpret_cast<std::uintptr_t>(pState) + 31) & ~std::uintptr_t{31});
  head->model = copyModel(pModel);
  head->model.componentCount = maxComponents;
  head->maxComponents = maxComponents;
  head->width = roi.width;
  head->height = roi.height;
  head->frameCount = 0;
  const Layout l = layout(pState);
  for (std::int32_t k = 0; k < maxComponents; ++k) {
    std::int32_t* plane = l.order + std::uint64_t(k) * l.pixels;
    for (std::uint64_t i = 0; i < l.pixels; ++i) plane[i] = k;
  }
  return StatusOk;
}

StatusCode fgmmForeground(const std::uint8_t* pSrc, std::int32_t srcStep, std::uint8_t* pDst, std::int32_t dstStep,
                          ImageSize roi, FgmmState* pState, const FgmmModel* pModel, double learningRate) {
  if (!pSrc || !pDst || !pState) return StatusNullPointer;
  if (srcStep < 1 || dstStep < 1) return StatusBadStep;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  const Layout l = layout(pState);
  Header& head = *l.head;
  if (roi.width != head.width || roi.height != head.height) return StatusBadSize;
  if (pModel) {
    const ModelCopy md = copyModel(pModel);
    if (md.componentCount < 1 || md.componentCount > head.maxComponents) return StatusBadArgument;
    head.model = md;
  }
  const ModelCopy md = head.model;
  head.frameCount += 1;
  double r = learningRate;
  if (!(learningRate >= 0.0) || head.frameCount <= 1) {
    const std::uint32_t twice = 2u * head.frameCount;
    r = 1.0 / double(twice < md.historyLength ? twice : md.historyLength);
  }
  Rates rt;
  rt.a = float(r);
  rt.b = 1.0f - rt.a;
  rt.q = float(-r * double(md.complexityReduction));
  rt.drop = -rt.q;
  for (std::int32_t y = 0; y < roi.height; ++y) {
    const std::uint8_t* src = pSrc + std::int64_t(y) * srcStep;
    std::uint8_t* dst = pDst + std::int64_t(y) * dstStep;
    const std::uint64_t row = std::uint64_t(y) * std::uint64_t(roi.width);
    for (std::int32_t x = 0; x < roi.width; ++x) {
      const std::uint64_t i = row + std::uint64_t(x);
      const Pixel px{l.weights + i, l.order + i, l.moments + i, l.pixels};
      const float c[3] = {float(src[3 * x]), float(src[3 * x + 1]), float(src[3 * x + 2])};
      dst[x] = learnPixel(px, l.counts[i], c, md, rt);
    }
  }
  return StatusOk;
}

StatusCode fgmmBackground(std::uint8_t* pDst, std::int32_t dstStep, ImageSize roi, FgmmState* pState) {
  if (!pDst || !pState) return StatusNullPointer;
  if (dstStep < 1) return StatusBadStep;
  if (roi.width < 1 || roi.height < 1) return StatusBadSize;
  const Layout l = layout(pState);
  if (roi.width != l.head->width || roi.height != l.head->height) return StatusBadSize;
  const float ratio = l.head->model.backgroundRatio;
  for (std::int32_t y = 0; y < roi.height; ++y) {
    std::uint8_t* dst = pDst + std::int64_t(y) * dstStep;
    const std::uint64_t row = std::uint64_t(y) * std::uint64_t(roi.width);
    for (std::int32_t x = 0; x < roi.width; ++x) {
      const std::uint64_t i = row + std::uint64_t(x);
      const Pixel px{l.weights + i, l.order + i, l.moments + i, l.pixels};
      const std::int32_t n = l.counts[i];
      float acc[3] = {0.0f, 0.0f, 0.0f}, sum = 0.0f;
      for (std::int32_t k = 0; k < n; ++k) {
        const float w = px.weight(k);
        const Moments& mo = px.moments(k);
        for (int ch = 0; ch < 3; ++ch) acc[ch] = std::fma(w, mo.mean[ch], acc[ch]);
        sum += w;
        if (sum > ratio) break;
      }
      for (int ch = 0; ch < 3; ++ch) dst[3 * x + ch] = n ? toByte(acc[ch] / sum) : 0;
    }
  }
  return StatusOk;
}

}  // namespace ovk::vision::motion
