// Copies, mirrors and masked copies and sets that keep destination bytes,
// 1920x1080, against the form of the same family that writes every byte
// (sibling) and against OpenCV (one thread). Masks select about half the
// pixels at random (uniform bytes thresholded at 127), so nearly every
// vector of mask bytes is mixed. The loop rows are the bare floor of a
// masked copy that blends: load mask, source and destination, select,
// store, over the same bytes.
#include <benchmark/benchmark.h>
#include <immintrin.h>

#include <cstdint>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include "ovki.h"

namespace {

constexpr int kW = 1920, kH = 1080;

cv::Mat image(int type) {
  cv::setNumThreads(1);
  cv::Mat m(kH, kW, type);
  cv::RNG rng(5);
  rng.fill(m, cv::RNG::UNIFORM, 0, 256);
  return m;
}

cv::Mat halfMask() {
  cv::Mat m = image(CV_8UC1);
  cv::threshold(m, m, 127, 255, cv::THRESH_BINARY);
  return m;
}

int step(const cv::Mat& m) { return static_cast<int>(m.step); }

template <class F>
void run(benchmark::State& st, F f, std::int64_t bytes) {
  for (auto _ : st) {
    f();
    benchmark::ClobberMemory();
  }
  st.SetBytesProcessed(st.iterations() * bytes);
}

// ---- Alpha-keeping copy against the four-channel copy of the same data.
template <class T, int CvType, bool kAC4>
void copy4(benchmark::State& st) {
  cv::Mat s = image(CvType), d = image(CvType);
  run(st, [&] {
    if constexpr (sizeof(T) == 1)
      (kAC4 ? ovkiCopy_8u_AC4R : ovkiCopy_8u_C4R)(s.ptr<std::uint8_t>(), step(s), d.ptr<std::uint8_t>(), step(d),
                                                 {kW, kH});
    else if constexpr (sizeof(T) == 2)
      (kAC4 ? ovkiCopy_16u_AC4R : ovkiCopy_16u_C4R)(s.ptr<std::uint16_t>(), step(s), d.ptr<std::uint16_t>(),
                                                   step(d), {kW, kH});
    else
      (kAC4 ? ovkiCopy_32f_AC4R : ovkiCopy_32f_C4R)(s.ptr<float>(), step(s), d.ptr<float>(), step(d), {kW, kH});
  }, static_cast<std::int64_t>(s.total() * s.elemSize()));
}

// ---- Mirrors of four-channel 8u images, AC4 against C4 on the same axis.
void mirror8u(benchmark::State& st, bool ac4, int flip) {
  cv::Mat s = image(CV_8UC4), d = image(CV_8UC4);
  run(st, [&] {
    if (ac4)
      ovkiMirror_8u_AC4R(s.data, step(s), d.data, step(d), {kW, kH}, flip);
    else
      ovkiMirror_8u_C4R(s.data, step(s), d.data, step(d), {kW, kH}, flip);
  }, 4 * kW * kH);
}
// The floor of a blending left-right mirror of AC4 pixels: eight pixels a
// step, reversed, alpha taken from the destination just read.
void BM_MirrorColumns_8u_AC4R_loop(benchmark::State& st) {
  cv::Mat s = image(CV_8UC4), d = image(CV_8UC4);
  run(st, [&] {
    const __m256i rev = _mm256_setr_epi32(7, 6, 5, 4, 3, 2, 1, 0);
    const __m256i alpha = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    for (int y = 0; y < kH; ++y) {
      const auto* sp = reinterpret_cast<const __m256i*>(s.ptr(y));
      auto* dp = reinterpret_cast<__m256i*>(d.ptr(y)) + kW / 8 - 1;
      for (int x = 0; x < kW / 8; ++x, --dp) {
        const __m256i v = _mm256_permutevar8x32_epi32(_mm256_loadu_si256(sp + x), rev);
        _mm256_storeu_si256(dp, _mm256_blendv_epi8(v, _mm256_loadu_si256(dp), alpha));
      }
    }
  }, 4 * kW * kH);
}
void BM_MirrorColumns_8u_AC4R_ovk(benchmark::State& st) { mirror8u(st, true, MirrorColumns); }
void BM_MirrorColumns_8u_AC4R_sibling(benchmark::State& st) { mirror8u(st, false, MirrorColumns); }
void BM_MirrorRows_8u_AC4R_ovk(benchmark::State& st) { mirror8u(st, true, MirrorRows); }
void BM_MirrorRows_8u_AC4R_sibling(benchmark::State& st) { mirror8u(st, false, MirrorRows); }
void BM_MirrorBoth_8u_AC4R_ovk(benchmark::State& st) { mirror8u(st, true, MirrorBoth); }
void BM_MirrorBoth_8u_AC4R_sibling(benchmark::State& st) { mirror8u(st, false, MirrorBoth); }

// ---- Masked copies and sets against OpenCV's copyTo and setTo.
template <int CvType>
void BM_CopyMR_ovk(benchmark::State& st) {
  cv::Mat s = image(CvType), d = image(CvType), m = halfMask();
  run(st, [&] {
    if constexpr (CvType == CV_8UC1)
      ovkiCopy_8u_C1MR(s.data, step(s), d.data, step(d), {kW, kH}, m.data, step(m));
    else if constexpr (CvType == CV_16UC1)
      ovkiCopy_16u_C1MR(s.ptr<std::uint16_t>(), step(s), d.ptr<std::uint16_t>(), step(d), {kW, kH}, m.data,
                        step(m));
    else
      ovkiCopy_8u_C3MR(s.data, step(s), d.data, step(d), {kW, kH}, m.data, step(m));
  }, static_cast<std::int64_t>(s.total() * s.elemSize()));
}
template <int CvType>
void BM_CopyMR_opencv(benchmark::State& st) {
  cv::Mat s = image(CvType), d = image(CvType), m = halfMask();
  run(st, [&] { s.copyTo(d, m); }, static_cast<std::int64_t>(s.total() * s.elemSize()));
}
// The floor of a blending one-byte masked copy: 32 pixels a step.
void BM_CopyMR_loop(benchmark::State& st) {
  cv::Mat s = image(CV_8UC1), d = image(CV_8UC1), m = halfMask();
  run(st, [&] {
    const std::uint8_t *sp = s.data, *mp = m.data;
    std::uint8_t* dp = d.data;
    for (int i = 0; i + 32 <= kW * kH; i += 32) {
      const __m256i sel = _mm256_cmpeq_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(mp + i)),
                                            _mm256_setzero_si256());
      const __m256i old = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dp + i));
      const __m256i src = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(sp + i));
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(dp + i), _mm256_blendv_epi8(src, old, sel));
    }
  }, kW * kH);
}

template <int CvType>
void BM_SetMR_ovk(benchmark::State& st) {
  cv::Mat d = image(CvType), m = halfMask();
  static const std::uint8_t v3[3] = {1, 2, 3};
  run(st, [&] {
    if constexpr (CvType == CV_8UC1)
      ovkiSet_8u_C1MR(7, d.data, step(d), {kW, kH}, m.data, step(m));
    else
      ovkiSet_8u_C3MR(v3, d.data, step(d), {kW, kH}, m.data, step(m));
  }, static_cast<std::int64_t>(d.total() * d.elemSize()));
}
template <int CvType>
void BM_SetMR_opencv(benchmark::State& st) {
  cv::Mat d = image(CvType), m = halfMask();
  run(st, [&] {
    if constexpr (CvType == CV_8UC1)
      d.setTo(cv::Scalar(7), m);
    else
      d.setTo(cv::Scalar(1, 2, 3), m);
  }, static_cast<std::int64_t>(d.total() * d.elemSize()));
}

BENCHMARK(copy4<std::uint8_t, CV_8UC4, true>)->Name("BM_Copy_8u_AC4R_ovk/1920/1080");
BENCHMARK(copy4<std::uint8_t, CV_8UC4, false>)->Name("BM_Copy_8u_AC4R_sibling[C4]/1920/1080");
BENCHMARK(copy4<std::uint16_t, CV_16UC4, true>)->Name("BM_Copy_16u_AC4R_ovk/1920/1080");
BENCHMARK(copy4<std::uint16_t, CV_16UC4, false>)->Name("BM_Copy_16u_AC4R_sibling[C4]/1920/1080");
BENCHMARK(copy4<float, CV_32FC4, true>)->Name("BM_Copy_32f_AC4R_ovk/1920/1080");
BENCHMARK(copy4<float, CV_32FC4, false>)->Name("BM_Copy_32f_AC4R_sibling[C4]/1920/1080");
BENCHMARK(BM_MirrorColumns_8u_AC4R_ovk)->Name("BM_MirrorColumns_8u_AC4R_ovk/1920/1080");
BENCHMARK(BM_MirrorColumns_8u_AC4R_sibling)->Name("BM_MirrorColumns_8u_AC4R_sibling[C4]/1920/1080");
BENCHMARK(BM_MirrorColumns_8u_AC4R_loop)->Name("BM_MirrorColumns_8u_AC4R_loop[blend]/1920/1080");
BENCHMARK(BM_MirrorRows_8u_AC4R_ovk)->Name("BM_MirrorRows_8u_AC4R_ovk/1920/1080");
BENCHMARK(BM_MirrorRows_8u_AC4R_sibling)->Name("BM_MirrorRows_8u_AC4R_sibling[C4]/1920/1080");
BENCHMARK(BM_MirrorBoth_8u_AC4R_ovk)->Name("BM_MirrorBoth_8u_AC4R_ovk/1920/1080");
BENCHMARK(BM_MirrorBoth_8u_AC4R_sibling)->Name("BM_MirrorBoth_8u_AC4R_sibling[C4]/1920/1080");
BENCHMARK(BM_CopyMR_ovk<CV_8UC1>)->Name("BM_Copy_8u_C1MR_ovk/1920/1080");
BENCHMARK(BM_CopyMR_opencv<CV_8UC1>)->Name("BM_Copy_8u_C1MR_opencv/1920/1080");
BENCHMARK(BM_CopyMR_loop)->Name("BM_Copy_8u_C1MR_loop[blend]/1920/1080");
BENCHMARK(BM_CopyMR_ovk<CV_16UC1>)->Name("BM_Copy_16u_C1MR_ovk/1920/1080");
BENCHMARK(BM_CopyMR_opencv<CV_16UC1>)->Name("BM_Copy_16u_C1MR_opencv/1920/1080");
BENCHMARK(BM_CopyMR_ovk<CV_8UC3>)->Name("BM_Copy_8u_C3MR_ovk/1920/1080");
BENCHMARK(BM_CopyMR_opencv<CV_8UC3>)->Name("BM_Copy_8u_C3MR_opencv/1920/1080");
BENCHMARK(BM_SetMR_ovk<CV_8UC1>)->Name("BM_Set_8u_C1MR_ovk/1920/1080");
BENCHMARK(BM_SetMR_opencv<CV_8UC1>)->Name("BM_Set_8u_C1MR_opencv/1920/1080");
BENCHMARK(BM_SetMR_ovk<CV_8UC3>)->Name("BM_Set_8u_C3MR_ovk/1920/1080");
BENCHMARK(BM_SetMR_opencv<CV_8UC3>)->Name("BM_Set_8u_C3MR_opencv/1920/1080");

}  // namespace
