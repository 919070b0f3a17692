// Two-plane 4:2:0 resize from 1920x1080, one thread, whole image as one
// tile: super-sampling to 1280x720 and 960x540 against libyuv NV12Scale
// with kFilterBox; 3-lobe Lanczos to 2880x1620 against NV12Scale with
// kFilterBilinear (a cheaper filter: for reference only).
#include <benchmark/benchmark.h>
#include <libyuv/scale.h>

#include <vector>

#include "ovki.h"

namespace {

// Resizes a synthetic two-plane frame repeatedly, through the ovki calls in one benchmark and
// libyuv's NV12Scale in the other. Both take the filter choice and destination size from args and
// read the same source pattern, so runs with equal arguments compare directly. The ovki side sizes
// and initialises its spec before it asks for the work buffer size, and only the resize itself is
// timed.
constexpr int kW = 1920, kH = 1080;

struct Frame {
  std::vector<uint8_t> y, uv;
  // The uv plane holds h / 2 rows of w bytes, that is w / 2 interleaved pairs of two bytes, so
  // both planes share the stride w. For 1280x720 that is 921600 bytes of y and 460800 of uv. Keep
  // both dimensions even: an odd h rounds the chroma rows down.
  explicit Frame(int w, int h) : y(size_t(w) * h), uv(size_t(w) * (h / 2)) {}
};

Frame source() {
  Frame f(kW, kH);
  // The remainder keeps each value at 250 or below, so the cast to a byte loses nothing; i = 36
  // gives 252 % 251 = 1.
  for (size_t i = 0; i < f.y.size(); ++i) f.y[i] = uint8_t(i * 7 % 251);
  for (size_t i = 0; i < f.uv.size(); ++i) f.uv[i] = uint8_t(i * 13 % 241);
  return f;
}

// range(0): 0 super-sampling, 1 Lanczos with 3 lobes; range(1), range(2):
// the destination.
void BM_Yuv420Ovk(benchmark::State& st) {
  const bool lanczos = st.range(0) == 1;
  const int dw = int(st.range(1)), dh = int(st.range(2));
  const Frame src = source();
  Frame dst(dw, dh);
  int specSize = 0, initSize = 0, bufSize = 0;
  ovkiResizeYUV420GetSize({kW, kH}, {dw, dh}, lanczos ? InterpLanczos : InterpSuper, 0, &specSize, &initSize);
  std::vector<uint8_t> spec(specSize), init(initSize);
  auto* p = reinterpret_cast<Yuv420ResizeSpec*>(spec.data());
  if (lanczos)
    ovkiResizeYUV420LanczosInit({kW, kH}, {dw, dh}, 3, p, init.data());
  else
    ovkiResizeYUV420SuperInit({kW, kH}, {dw, dh}, p);
  ovkiResizeYUV420GetBufferSize(p, {dw, dh}, &bufSize);
  std::vector<uint8_t> buf(bufSize);
  for (auto _ : st) {
    if (lanczos)
      ovkiResizeYUV420Lanczos_8u_P2R(src.y.data(), kW, src.uv.data(), kW, dst.y.data(), dw, dst.uv.data(), dw, {0, 0},
                                     {dw, dh}, BorderReplicate, nullptr, p, buf.data());
    else
      ovkiResizeYUV420Super_8u_P2R(src.y.data(), kW, src.uv.data(), kW, dst.y.data(), dw, dst.uv.data(), dw, {0, 0},
                                   {dw, dh}, p, buf.data());
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * dw * dh);
}

void BM_Yuv420Libyuv(benchmark::State& st) {
  const bool lanczos = st.range(0) == 1;
  const int dw = int(st.range(1)), dh = int(st.range(2));
  const Frame src = source();
  Frame dst(dw, dh);
  for (auto _ : st) {
    libyuv::NV12Scale(src.y.data(), kW, src.uv.data(), kW, kW, kH, dst.y.data(), dw, dst.uv.data(), dw, dw, dh,
                      lanczos ? libyuv::kFilterBilinear : libyuv::kFilterBox);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * dw * dh);
}

void args(benchmark::internal::Benchmark* b) {
  b->Args({0, 1280, 720});
  b->Args({0, 960, 540});
  b->Args({1, 2880, 1620});
}

BENCHMARK(BM_Yuv420Ovk)->Apply(args);
BENCHMARK(BM_Yuv420Libyuv)->Apply(args);

}  // namespace
