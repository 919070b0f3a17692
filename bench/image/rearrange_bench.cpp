// Masked copy and set, plane split and merge, channel swaps, transpose,
// mirror and nearest resize of 1920x1080 8u images against OpenCV (one
// thread) and libyuv on the same data.
#include <benchmark/benchmark.h>
#include <libyuv.h>

#include <cstdint>
#include <cstring>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <vector>

#include "ovki.h"

namespace {

// Measures operations that move pixels without arithmetic on them, each in an ovki version beside
// OpenCV, libyuv or plain-loop peers. A benchmark builds its matrices with image() and
// randomMask(), then hands a lambda to run(), which times it and sets the byte rate. Setup
// therefore stays outside the timing. Calls to image() also set OpenCV to one thread, so a
// benchmark that skips it would have to do so itself. Bytes are counted once per image, not as
// reads plus writes.
constexpr int kW = 1920, kH = 1080;

// Fills a new matrix from a generator with a fixed seed, so calls with the same type and size
// return the same content, and the peers of a benchmark see equal data. The upper bound 256 is
// exclusive: 8-bit and 16-bit elements get 0 to 255, floats stay below 256. Rows come before
// columns, the reverse of the {width, height} order in the ovki calls.
cv::Mat image(int type, int rows = kH, int cols = kW) {
  cv::setNumThreads(1);
  cv::Mat m(rows, cols, type);
  cv::RNG rng(3);
  rng.fill(m, cv::RNG::UNIFORM, 0, 256);
  return m;
}

cv::Mat randomMask() {
  cv::Mat m = image(CV_8UC1);
  // Values up to 127 become 0 and those from 128 become 255, so about half the pixels are selected
  // in a random pattern. That makes the selection hard to predict for code that branches on each
  // pixel.
  cv::threshold(m, m, 127, 255, cv::THRESH_BINARY);
  return m;
}

// cv::Mat keeps the row step in bytes as a size_t; the ovki and libyuv calls here take an int.
int step(const cv::Mat& m) { return static_cast<int>(m.step); }

template <class F>
void run(benchmark::State& st, F f, std::int64_t bytes) {
  // f must do one complete image per call, since bytes is multiplied by the number of passes. The
  // barrier after it keeps the stores from being optimised away between passes.
  for (auto _ : st) {
    f();
    benchmark::ClobberMemory();
  }
  st.SetBytesProcessed(st.iterations() * bytes);
}

void BM_MaskedCopyC3_Ovk(benchmark::State& st) {
  cv::Mat s = image(CV_8UC3), d = image(CV_8UC3), m = randomMask();
  // The rate counts the whole image, 6,220,800 bytes, although only about half the pixels are
  // selected. The other masked benchmarks count the same way, which keeps their rates comparable.
  run(st, [&] { ovkiCopy_8u_C3MR(s.data, step(s), d.data, step(d), {kW, kH}, m.data, step(m)); }, 3 * kW * kH);
}
void BM_MaskedCopyC3_Cv(benchmark::State& st) {
  cv::Mat s = image(CV_8UC3), d = image(CV_8UC3), m = randomMask();
  // d already has the size and type of s, so copyTo keeps its buffer and leaves the unselected
  // pixels as they are.
  run(st, [&] { s.copyTo(d, m); }, 3 * kW * kH);
}
void BM_MaskedCopyC1_Ovk(benchmark::State& st) {
  cv::Mat s = image(CV_8UC1), d = image(CV_8UC1), m = randomMask();
  run(st, [&] { ovkiCopy_8u_C1MR(s.data, step(s), d.data, step(d), {kW, kH}, m.data, step(m)); }, kW * kH);
}
void BM_MaskedCopyC1_Cv(benchmark::State& st) {
  cv::Mat s = image(CV_8UC1), d = image(CV_8UC1), m = randomMask();
  run(st, [&] { s.copyTo(d, m); }, kW * kH);
}
// One-channel masked copies of wider elements: OpenCV's copyTo of the same type.
template <class T, int CvType>
void BM_MaskedCopyWideC1_Ovk(benchmark::State& st) {
  cv::Mat s = image(CvType), d = image(CvType), m = randomMask();
  run(st, [&] {
    // Only the element size is tested, so a T that is not two bytes wide goes to the 32f call. T
    // and CvType have to describe the same element.
    if constexpr (sizeof(T) == 2)
      ovkiCopy_16u_C1MR(s.ptr<std::uint16_t>(), step(s), d.ptr<std::uint16_t>(), step(d), {kW, kH}, m.data, step(m));
    else
      ovkiCopy_32f_C1MR(s.ptr<float>(), step(s), d.ptr<float>(), step(d), {kW, kH}, m.data, step(m));
  }, sizeof(T) * kW * kH);
}
template <class T, int CvType>
void BM_MaskedCopyWideC1_Cv(benchmark::State& st) {
  cv::Mat s = image(CvType), d = image(CvType), m = randomMask();
  run(st, [&] { s.copyTo(d, m); }, sizeof(T) * kW * kH);
}
// The floor of a masked copy that stores no unselected byte: a bare loop
// of one byte store per selected pixel, from a list of their offsets made
// beforehand (no mask reads, no branches).
std::vector<std::uint32_t> selectedOffsets(const cv::Mat& m) {
  std::vector<std::uint32_t> v;
  // One flat index covers the image because a newly created cv::Mat stores its rows without gaps.
  // The offsets come out in ascending order, so the loops that use them walk memory forwards.
  for (int i = 0; i < kW * kH; ++i)
    if (m.data[i]) v.push_back(static_cast<std::uint32_t>(i));
  return v;
}
void BM_MaskedCopyC1_Plain(benchmark::State& st) {
  cv::Mat s = image(CV_8UC1), d = image(CV_8UC1), m = randomMask();
  // Built before run(), so neither the mask scan nor the growth of the vector is timed.
  const std::vector<std::uint32_t> at = selectedOffsets(m);
  run(st, [&] {
    for (std::uint32_t i : at) d.data[i] = s.data[i];
  }, kW * kH);
}
void BM_MaskedSetC1_Plain(benchmark::State& st) {
  cv::Mat d = image(CV_8UC1), m = randomMask();
  const std::vector<std::uint32_t> at = selectedOffsets(m);
  run(st, [&] {
    // Stores the same value 7 as the ovki and OpenCV versions of this benchmark.
    for (std::uint32_t i : at) d.data[i] = 7;
  }, kW * kH);
}
void BM_MaskedSetC1_Ovk(benchmark::State& st) {
  cv::Mat d = image(CV_8UC1), m = randomMask();
  run(st, [&] { ovkiSet_8u_C1MR(7, d.data, step(d), {kW, kH}, m.data, step(m)); }, kW * kH);
}
void BM_MaskedSetC1_Cv(benchmark::State& st) {
  cv::Mat d = image(CV_8UC1), m = randomMask();
  run(st, [&] { d.setTo(cv::Scalar(7), m); }, kW * kH);
}
void BM_MaskedSetC3_Ovk(benchmark::State& st) {
  cv::Mat d = image(CV_8UC3), m = randomMask();
  const std::uint8_t v[3] = {1, 2, 3};
  run(st, [&] { ovkiSet_8u_C3MR(v, d.data, step(d), {kW, kH}, m.data, step(m)); }, 3 * kW * kH);
}
void BM_MaskedSetC3_Cv(benchmark::State& st) {
  cv::Mat d = image(CV_8UC3), m = randomMask();
  run(st, [&] { d.setTo(cv::Scalar(1, 2, 3), m); }, 3 * kW * kH);
}

void BM_SplitC3_Ovk(benchmark::State& st) {
  cv::Mat s = image(CV_8UC3), a = image(CV_8UC1), b = image(CV_8UC1), c = image(CV_8UC1);
  // The call takes three plane pointers but one step for them, so the planes must share a row
  // step. They do, being of equal type and size.
  std::uint8_t* p[3] = {a.data, b.data, c.data};
  run(st, [&] { ovkiCopy_8u_C3P3R(s.data, step(s), p, step(a), {kW, kH}); }, 3 * kW * kH);
}
void BM_SplitC3_Cv(benchmark::State& st) {
  cv::Mat s = image(CV_8UC3);
  // The planes are allocated in advance with the right size and type, so cv::split reuses them
  // rather than allocating in the first pass.
  std::vector<cv::Mat> planes{image(CV_8UC1), image(CV_8UC1), image(CV_8UC1)};
  run(st, [&] { cv::split(s, planes); }, 3 * kW * kH);
}
void BM_SplitC3_Yuv(benchmark::State& st) {
  cv::Mat s = image(CV_8UC3), a = image(CV_8UC1), b = image(CV_8UC1), c = image(CV_8UC1);
  // kW serves as the plane stride because a one-channel 8u row is exactly kW bytes here; the
  // packed source needs its own step of 3 * kW.
  run(st, [&] { libyuv::SplitRGBPlane(s.data, step(s), a.data, kW, b.data, kW, c.data, kW, kW, kH); }, 3 * kW * kH);
}
void BM_MergeC3_Ovk(benchmark::State& st) {
  cv::Mat d = image(CV_8UC3), a = image(CV_8UC1), b = image(CV_8UC1), c = image(CV_8UC1);
  const std::uint8_t* p[3] = {a.data, b.data, c.data};
  run(st, [&] { ovkiCopy_8u_P3C3R(p, step(a), d.data, step(d), {kW, kH}); }, 3 * kW * kH);
}
void BM_MergeC3_Cv(benchmark::State& st) {
  cv::Mat d = image(CV_8UC3);
  std::vector<cv::Mat> planes{image(CV_8UC1), image(CV_8UC1), image(CV_8UC1)};
  run(st, [&] { cv::merge(planes, d); }, 3 * kW * kH);
}
void BM_MergeC3_Yuv(benchmark::State& st) {
  cv::Mat d = image(CV_8UC3), a = image(CV_8UC1), b = image(CV_8UC1), c = image(CV_8UC1);
  run(st, [&] { libyuv::MergeRGBPlane(a.data, kW, b.data, kW, c.data, kW, d.data, step(d), kW, kH); }, 3 * kW * kH);
}

void BM_SwapC3_Ovk(benchmark::State& st) {
  cv::Mat s = image(CV_8UC3), d = image(CV_8UC3);
  // Exchanges channels 0 and 2. The permutation is its own inverse, so it does the same work as
  // COLOR_BGR2RGB in the OpenCV version.
  const int order[3] = {2, 1, 0};
  run(st, [&] { ovkiSwapChannels_8u_C3R(s.data, step(s), d.data, step(d), {kW, kH}, order); }, 3 * kW * kH);
}
void BM_SwapC3_Cv(benchmark::State& st) {
  cv::Mat s = image(CV_8UC3), d = image(CV_8UC3);
  run(st, [&] { cv::cvtColor(s, d, cv::COLOR_BGR2RGB); }, 3 * kW * kH);
}
void BM_SwapC4_Ovk(benchmark::State& st) {
  cv::Mat s = image(CV_8UC4), d = image(CV_8UC4);
  const int order[4] = {2, 1, 0, 3};
  run(st, [&] { ovkiSwapChannels_8u_C4R(s.data, step(s), d.data, step(d), {kW, kH}, order); }, 4 * kW * kH);
}
void BM_SwapC4_Yuv(benchmark::State& st) {
  cv::Mat s = image(CV_8UC4), d = image(CV_8UC4);
  const std::uint8_t shuffle[16] = {2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15};
  run(st, [&] { libyuv::ARGBShuffle(s.data, step(s), d.data, step(d), shuffle, kW, kH); }, 4 * kW * kH);
}

void BM_Transpose_Ovk(benchmark::State& st) {
  // The destination has kW rows of kH columns, so its step is 1080 bytes, while the size in the
  // call is that of the source.
  cv::Mat s = image(CV_8UC1), d = image(CV_8UC1, kW, kH);
  run(st, [&] { ovkiTranspose_8u_C1R(s.data, step(s), d.data, step(d), {kW, kH}); }, kW * kH);
}
void BM_Transpose_Cv(benchmark::State& st) {
  cv::Mat s = image(CV_8UC1), d = image(CV_8UC1, kW, kH);
  run(st, [&] { cv::transpose(s, d); }, kW * kH);
}
void BM_Transpose_Yuv(benchmark::State& st) {
  cv::Mat s = image(CV_8UC1), d = image(CV_8UC1, kW, kH);
  run(st, [&] { libyuv::TransposePlane(s.data, step(s), d.data, step(d), kW, kH); }, kW * kH);
}
void BM_Mirror_Ovk(benchmark::State& st) {
  cv::Mat s = image(CV_8UC1), d = image(CV_8UC1);
  run(st, [&] { ovkiMirror_8u_C1R(s.data, step(s), d.data, step(d), {kW, kH}, MirrorColumns); }, kW * kH);
}
void BM_Mirror_Cv(benchmark::State& st) {
  cv::Mat s = image(CV_8UC1), d = image(CV_8UC1);
  // A positive flip code reverses the pixels within each row and keeps the row order, as
  // libyuv::MirrorPlane does.
  run(st, [&] { cv::flip(s, d, 1); }, kW * kH);
}
void BM_Mirror_Yuv(benchmark::State& st) {
  cv::Mat s = image(CV_8UC1), d = image(CV_8UC1);
  run(st, [&] { libyuv::MirrorPlane(s.data, step(s), d.data, step(d), kW, kH); }, kW * kH);
}



// Nearest resize of C-channel 8u images: 2:1 down (1920x1080 to 960x540,
// one, three and four channels), 3:2 down (to 1280x720) and 1:2 up (960x540 to
// 1920x1080).
template <int SW, int SH, int DW, int DH, int C = 1>
void nearestOvk(benchmark::State& st) {
  cv::Mat s = image(CV_8UC(C), SH, SW), d = image(CV_8UC(C), DH, DW);
  int specSize = 0, initSize = 0;
  // The order matters: this query gives the size of the spec, the vector is allocated from it, and
  // the init call then fills it for this pair of sizes. The work is done once, ahead of run(), so
  // only the resize itself is timed.
  ovkiResizeGetSize_8u({SW, SH}, {DW, DH}, InterpNearest, 0, &specSize, &initSize);
  // The work buffer has four bytes per destination column and row: 4 * (960 + 540) = 6000 for the
  // 2:1 case. spec owns the memory behind p and must live until run() returns.
  std::vector<std::uint8_t> spec(specSize), buf(4 * (DW + DH));
  auto* p = reinterpret_cast<ResizeSpec*>(spec.data());
  ovkiResizeNearestInit_8u({SW, SH}, {DW, DH}, p);
  // C selects the function at compile time; a value other than 1 or 3 gets the four-channel one.
  const auto fn = C == 1 ? ovkiResizeNearest_8u_C1R : (C == 3 ? ovkiResizeNearest_8u_C3R : ovkiResizeNearest_8u_C4R);
  // Offset {0, 0} with size {DW, DH} covers the full destination in one call. The bytes are those
  // of the destination: 518,400 for one channel at 960x540.
  run(st, [&] { fn(s.data, step(s), d.data, step(d), {0, 0}, {DW, DH}, p, buf.data()); }, C * DW * DH);
}
template <int SW, int SH, int DW, int DH, int C = 1>
void nearestCv(benchmark::State& st) {
  cv::Mat s = image(CV_8UC(C), SH, SW), d = image(CV_8UC(C), DH, DW);
  // The target size is given explicitly, so the two zero scale factors are derived from it.
  run(st, [&] { cv::resize(s, d, d.size(), 0, 0, cv::INTER_NEAREST_EXACT); }, C * DW * DH);
}
template <int SW, int SH, int DW, int DH, int C = 1>
void nearestYuv(benchmark::State& st) {
  cv::Mat s = image(CV_8UC(C), SH, SW), d = image(CV_8UC(C), DH, DW);
  run(st, [&] {
    // ScalePlane handles one byte per pixel and ARGBScale four, so C has to be 1 or 4. That is why
    // the three-channel resize has no libyuv version.
    if (C == 1) libyuv::ScalePlane(s.data, step(s), SW, SH, d.data, step(d), DW, DH, libyuv::kFilterNone);
    else libyuv::ARGBScale(s.data, step(s), SW, SH, d.data, step(d), DW, DH, libyuv::kFilterNone);
  }, C * DW * DH);
}
void BM_Nearest_Ovk(benchmark::State& st) { nearestOvk<kW, kH, kW / 2, kH / 2>(st); }
void BM_Nearest_Cv(benchmark::State& st) { nearestCv<kW, kH, kW / 2, kH / 2>(st); }
void BM_Nearest_Yuv(benchmark::State& st) { nearestYuv<kW, kH, kW / 2, kH / 2>(st); }
void BM_NearestC3_Ovk(benchmark::State& st) { nearestOvk<kW, kH, kW / 2, kH / 2, 3>(st); }
void BM_NearestC3_Cv(benchmark::State& st) { nearestCv<kW, kH, kW / 2, kH / 2, 3>(st); }
void BM_NearestC4_Ovk(benchmark::State& st) { nearestOvk<kW, kH, kW / 2, kH / 2, 4>(st); }
void BM_NearestC4_Cv(benchmark::State& st) { nearestCv<kW, kH, kW / 2, kH / 2, 4>(st); }
void BM_NearestC4_Yuv(benchmark::State& st) { nearestYuv<kW, kH, kW / 2, kH / 2, 4>(st); }
// 1920 / 1280 = 1080 / 720 = 1.5, so the step between source pixels is not a whole number, unlike
// in the 2:1 case.
void BM_Nearest3to2_Ovk(benchmark::State& st) { nearestOvk<kW, kH, 1280, 720>(st); }
void BM_Nearest3to2_Cv(benchmark::State& st) { nearestCv<kW, kH, 1280, 720>(st); }
void BM_Nearest3to2_Yuv(benchmark::State& st) { nearestYuv<kW, kH, 1280, 720>(st); }
void BM_NearestUp2_Ovk(benchmark::State& st) { nearestOvk<kW / 2, kH / 2, kW, kH>(st); }
void BM_NearestUp2_Cv(benchmark::State& st) { nearestCv<kW / 2, kH / 2, kW, kH>(st); }
void BM_NearestUp2_Yuv(benchmark::State& st) { nearestYuv<kW / 2, kH / 2, kW, kH>(st); }

// Bandwidth references: the same bytes through a plain row copy (our plane
// copy against memcpy), one and four bytes a pixel, and a read of the rows a
// 2:1 nearest reduction takes (every other row), nothing stored.
void BM_CopyC1_Ovk(benchmark::State& st) {
  cv::Mat s = image(CV_8UC1), d = image(CV_8UC1);
  run(st, [&] { ovkiCopy_8u_C1R(s.data, step(s), d.data, step(d), {kW, kH}); }, kW * kH);
}
void BM_CopyC1_Memcpy(benchmark::State& st) {
  cv::Mat s = image(CV_8UC1), d = image(CV_8UC1);
  // Copies row by row through ptr(y), which follows the step of each matrix.
  run(st, [&] { for (int y = 0; y < kH; ++y) std::memcpy(d.ptr(y), s.ptr(y), kW); }, kW * kH);
}
void BM_CopyC4_Ovk(benchmark::State& st) {
  cv::Mat s = image(CV_8UC4), d = image(CV_8UC4);
  run(st, [&] { ovkiCopy_8u_C4R(s.data, step(s), d.data, step(d), {kW, kH}); }, 4 * kW * kH);
}
void BM_CopyC4_Memcpy(benchmark::State& st) {
  cv::Mat s = image(CV_8UC4), d = image(CV_8UC4);
  run(st, [&] { for (int y = 0; y < kH; ++y) std::memcpy(d.ptr(y), s.ptr(y), 4 * kW); }, 4 * kW * kH);
}
// Visits 540 rows with 240 loads of 8 bytes each. The width divides evenly by 8, so no load runs
// past its row. The total is kW * kH / 2 = 1,036,800 bytes, twice the 518,400 that the one-channel
// 2:1 resize reports, because that one keeps half of each row.
void BM_NearestRows_Loop(benchmark::State& st) {
  cv::Mat s = image(CV_8UC1);
  run(st, [&] {
    std::uint64_t acc = 0;
    for (int y = 0; y < kH; y += 2)
      for (int x = 0; x < kW; x += 8) {
        std::uint64_t v;
        // Loads eight bytes through memcpy, which avoids alignment and aliasing trouble and
        // normally compiles to a single load.
        std::memcpy(&v, s.ptr(y) + x, 8);
        acc |= v;
      }
    // Without this use of acc the loads would have no effect and the compiler could remove the
    // loop.
    benchmark::DoNotOptimize(acc);
  }, kW * kH / 2);
}

BENCHMARK(BM_MaskedCopyC1_Ovk);
BENCHMARK(BM_MaskedCopyC1_Cv);
BENCHMARK(BM_MaskedCopyC3_Ovk);
BENCHMARK(BM_MaskedCopyC3_Cv);
// The template arguments pair the element type with its OpenCV type, and each pair is registered
// for both the ovki and the OpenCV version.
BENCHMARK_TEMPLATE(BM_MaskedCopyWideC1_Ovk, std::uint16_t, CV_16UC1);
BENCHMARK_TEMPLATE(BM_MaskedCopyWideC1_Cv, std::uint16_t, CV_16UC1);
BENCHMARK_TEMPLATE(BM_MaskedCopyWideC1_Ovk, float, CV_32FC1);
BENCHMARK_TEMPLATE(BM_MaskedCopyWideC1_Cv, float, CV_32FC1);
BENCHMARK(BM_MaskedCopyC1_Plain);
BENCHMARK(BM_MaskedSetC1_Ovk);
BENCHMARK(BM_MaskedSetC1_Plain);
BENCHMARK(BM_MaskedSetC1_Cv);
BENCHMARK(BM_MaskedSetC3_Ovk);
BENCHMARK(BM_MaskedSetC3_Cv);
BENCHMARK(BM_SplitC3_Ovk);
BENCHMARK(BM_SplitC3_Cv);
BENCHMARK(BM_SplitC3_Yuv);
BENCHMARK(BM_MergeC3_Ovk);
BENCHMARK(BM_MergeC3_Cv);
BENCHMARK(BM_MergeC3_Yuv);
BENCHMARK(BM_SwapC3_Ovk);
BENCHMARK(BM_SwapC3_Cv);
BENCHMARK(BM_SwapC4_Ovk);
BENCHMARK(BM_SwapC4_Yuv);
BENCHMARK(BM_Transpose_Ovk);
BENCHMARK(BM_Transpose_Cv);
BENCHMARK(BM_Transpose_Yuv);
BENCHMARK(BM_Mirror_Ovk);
BENCHMARK(BM_Mirror_Cv);
BENCHMARK(BM_Mirror_Yuv);
BENCHMARK(BM_Nearest_Ovk);
BENCHMARK(BM_Nearest_Cv);
BENCHMARK(BM_Nearest_Yuv);
BENCHMARK(BM_NearestC3_Ovk);
BENCHMARK(BM_NearestC3_Cv);
BENCHMARK(BM_NearestC4_Ovk);
BENCHMARK(BM_NearestC4_Cv);
BENCHMARK(BM_NearestC4_Yuv);
BENCHMARK(BM_Nearest3to2_Ovk);
BENCHMARK(BM_Nearest3to2_Cv);
BENCHMARK(BM_Nearest3to2_Yuv);
BENCHMARK(BM_NearestUp2_Ovk);
BENCHMARK(BM_NearestUp2_Cv);
BENCHMARK(BM_NearestUp2_Yuv);
BENCHMARK(BM_CopyC1_Ovk);
BENCHMARK(BM_CopyC1_Memcpy);
BENCHMARK(BM_CopyC4_Ovk);
BENCHMARK(BM_CopyC4_Memcpy);
BENCHMARK(BM_NearestRows_Loop);

}  // namespace
