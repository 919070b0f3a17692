// Subsampled YUV and YCbCr conversions at 1920x1080, one thread, against
// libyuv and OpenCV on the same data.
#include <benchmark/benchmark.h>
#include <libyuv.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <cstring>
#include <random>
#include <vector>

#include "ovkcc.h"

namespace {

// Measures conversions between RGB-type pixels and YUV or YCbCr in 4:2:0, 4:2:2 and 4:4:4, with
// libyuv, OpenCV or memcpy as the yardstick. Three structs own the buffers: To420 for packed
// pixels going to subsampled formats, From420 for the way back and Planes444 for full-resolution
// planes. A benchmark makes its buffers locally, prepares pointers and steps, and passes a lambda
// to run(), which times it. The registrations at the end matter too: through Name() they attach
// one rival function to several conversions, so a result row need not carry the name of the
// function behind it.
constexpr int kW = 1920, kH = 1080;

// Equal seeds give equal data, so a conversion and its libyuv rival read the same bytes. The
// structs below use a different seed for each buffer they fill, which keeps planes of one size
// from being copies of each other.
std::vector<std::uint8_t> bytes(std::size_t n, unsigned seed) {
  std::mt19937 g(seed);
  std::vector<std::uint8_t> v(n);
  for (auto& x : v) x = static_cast<std::uint8_t>(g());
  return v;
}

template <class F>
void run(benchmark::State& st, F&& f) {
  // Without this, cvtColor may spread over several threads and its rows would no longer be
  // single-thread figures. The setting applies to the whole process and is made before the timed
  // loop.
  cv::setNumThreads(1);
  for (auto _ : st) {
    f();
    benchmark::ClobberMemory();
  }
  // Counts pixels, not bytes, so rows with three-byte and four-byte pixels can be compared
  // directly.
  st.SetItemsProcessed(st.iterations() * kW * kH);
}

// Packed pixels to planar 4:2:0.
struct To420 {
  // Has room for both output shapes: u and v of 1920 * 1080 / 4 = 518,400 bytes each for three
  // planes, and uv of 1,036,800 for interleaved pairs. A 4:2:0 benchmark writes y and one of the
  // two shapes.
  std::vector<std::uint8_t> src, y, u, v, uv;
  explicit To420(int bpp) : src(bytes(std::size_t(bpp) * kW * kH, 1)), y(kW * kH), u(kW * kH / 4), v(kW * kH / 4), uv(kW * kH / 2) {}
};

void BM_RgbToI420_ovk(benchmark::State& st) {
  To420 b(3);
  std::uint8_t* p[3] = {b.y.data(), b.u.data(), b.v.data()};
  const int s[3] = {kW, kW / 2, kW / 2};
  run(st, [&] { ovkiRGBToYCbCr420_8u_C3P3R(b.src.data(), 3 * kW, p, s, {kW, kH}); });
}
// RAW is R, G, B in memory, the order of the RGB calls. The function is registered twice more
// below, for the C3P3R and the C3P2R conversion.
void BM_RgbToI420_libyuv(benchmark::State& st) {
  To420 b(3);
  run(st, [&] {
    libyuv::RAWToI420(b.src.data(), 3 * kW, b.y.data(), kW, b.u.data(), kW / 2, b.v.data(), kW / 2, kW, kH);
  });
}
void BM_RgbToI420_opencv(benchmark::State& st) {
  cv::Mat s(kH, kW, CV_8UC3), d;
  // The upper bound of randu is exclusive, so bytes lie between 0 and 254. d starts empty: the
  // first cvtColor allocates it, and later iterations reuse it since size and type stay the same.
  cv::randu(s, 0, 255);
  run(st, [&] { cv::cvtColor(s, d, cv::COLOR_RGB2YUV_I420); });
}
void BM_BgraToNv12_ovk(benchmark::State& st) {
  To420 b(4);
  // Both planes have the step kW: a chroma row holds 960 pairs of two bytes, which is as long as a
  // luma row.
  run(st, [&] { ovkiBGRToYCbCr420_8u_AC4P2R(b.src.data(), 4 * kW, b.y.data(), kW, b.uv.data(), kW, {kW, kH}); });
}
void BM_BgraToNv12_libyuv(benchmark::State& st) {
  To420 b(4);
  run(st, [&] { libyuv::ARGBToNV12(b.src.data(), 4 * kW, b.y.data(), kW, b.uv.data(), kW, kW, kH); });
}
// The other packed-to-4:2:0 exports, each against libyuv's conversion of
// the same byte order (RAW: R G B, RGB24: B G R, ARGB: B G R A, ABGR: R G B A
// in memory); where libyuv writes no chroma pairs from three-byte pixels its
// three-plane conversion (named in brackets) stands in.
void BM_To420_RGB_C3P3R_ovk(benchmark::State& st) {
  To420 b(3);
  std::uint8_t* p[3] = {b.y.data(), b.u.data(), b.v.data()};
  const int s[3] = {kW, kW / 2, kW / 2};
  // Same buffers and steps as BM_RgbToI420_ovk; the difference is the call, ovkiRGBToYUV420
  // instead of ovkiRGBToYCbCr420.
  run(st, [&] { ovkiRGBToYUV420_8u_C3P3R(b.src.data(), 3 * kW, p, s, {kW, kH}); });
}
// Stands behind three rows of the list below. Two belong to BGR conversions and match in byte
// order; the third belongs to an RGB conversion, where only the amount of data matches.
void BM_To420_Rgb24_libyuv(benchmark::State& st) {
  To420 b(3);
  run(st, [&] {
    libyuv::RGB24ToI420(b.src.data(), 3 * kW, b.y.data(), kW, b.u.data(), kW / 2, b.v.data(), kW / 2, kW, kH);
  });
}
// Partner of both AC4P3R conversions, the YUV and the YCbCr one, whose source is also four bytes a
// pixel.
void BM_To420_Argb_libyuv(benchmark::State& st) {
  To420 b(4);
  run(st, [&] {
    libyuv::ARGBToI420(b.src.data(), 4 * kW, b.y.data(), kW, b.u.data(), kW / 2, b.v.data(), kW / 2, kW, kH);
  });
}
// Matches the RGB_C4P2R conversion on both sides: four-byte pixels with R first, and luma with
// interleaved chroma as output.
void BM_To420_Abgr_libyuv(benchmark::State& st) {
  To420 b(4);
  run(st, [&] { libyuv::ABGRToNV12(b.src.data(), 4 * kW, b.y.data(), kW, b.uv.data(), kW, kW, kH); });
}
void BM_To420_YUV_BGR_AC4P3R_ovk(benchmark::State& st) {
  To420 b(4);
  std::uint8_t* p[3] = {b.y.data(), b.u.data(), b.v.data()};
  const int s[3] = {kW, kW / 2, kW / 2};
  run(st, [&] { ovkiBGRToYUV420_8u_AC4P3R(b.src.data(), 4 * kW, p, s, {kW, kH}); });
}
void BM_To420_BGR_C3P3R_ovk(benchmark::State& st) {
  To420 b(3);
  std::uint8_t* p[3] = {b.y.data(), b.u.data(), b.v.data()};
  const int s[3] = {kW, kW / 2, kW / 2};
  run(st, [&] { ovkiBGRToYCbCr420_8u_C3P3R(b.src.data(), 3 * kW, p, s, {kW, kH}); });
}
void BM_To420_BGR_AC4P3R_ovk(benchmark::State& st) {
  To420 b(4);
  std::uint8_t* p[3] = {b.y.data(), b.u.data(), b.v.data()};
  const int s[3] = {kW, kW / 2, kW / 2};
  run(st, [&] { ovkiBGRToYCbCr420_8u_AC4P3R(b.src.data(), 4 * kW, p, s, {kW, kH}); });
}
// The rival registered for this conversion writes three planes. The chroma volume is the same,
// 1,036,800 bytes, but split in two instead of interleaved.
void BM_To420_RGB_C3P2R_ovk(benchmark::State& st) {
  To420 b(3);
  run(st, [&] { ovkiRGBToYCbCr420_8u_C3P2R(b.src.data(), 3 * kW, b.y.data(), kW, b.uv.data(), kW, {kW, kH}); });
}
void BM_To420_BGR_C3P2R_ovk(benchmark::State& st) {
  To420 b(3);
  run(st, [&] { ovkiBGRToYCbCr420_8u_C3P2R(b.src.data(), 3 * kW, b.y.data(), kW, b.uv.data(), kW, {kW, kH}); });
}
void BM_To420_RGB_C4P2R_ovk(benchmark::State& st) {
  To420 b(4);
  run(st, [&] { ovkiRGBToYCbCr420_8u_C4P2R(b.src.data(), 4 * kW, b.y.data(), kW, b.uv.data(), kW, {kW, kH}); });
}
void BM_BgraToYuy2_ovk(benchmark::State& st) {
  To420 b(4);
  // To420 has no buffer for packed 4:2:2, so the output of two bytes a pixel, 4,147,200 in all, is
  // allocated here, ahead of the timing.
  std::vector<std::uint8_t> d(2 * kW * kH);
  run(st, [&] { ovkiBGRToYCbCr422_8u_AC4C2R(b.src.data(), 4 * kW, d.data(), 2 * kW, {kW, kH}); });
}
void BM_BgraToYuy2_libyuv(benchmark::State& st) {
  To420 b(4);
  std::vector<std::uint8_t> d(2 * kW * kH);
  run(st, [&] { libyuv::ARGBToYUY2(b.src.data(), 4 * kW, d.data(), 2 * kW, kW, kH); });
}

// Planar 4:2:0 and packed 4:2:2 to BGRA.
struct From420 {
  // y is shared by the three-plane and the two-plane sources, which add u and v or uv; yuy2 is
  // complete in itself. dst is sized for four bytes a pixel, 8,294,400; conversions to three-byte
  // pixels use a step of 3 * kW and fill just the first 6,220,800.
  std::vector<std::uint8_t> y, u, v, uv, yuy2, dst;
  From420()
      : y(bytes(kW * kH, 2)), u(bytes(kW * kH / 4, 3)), v(bytes(kW * kH / 4, 4)), uv(bytes(kW * kH / 2, 5)),
        yuy2(bytes(2 * kW * kH, 6)), dst(4 * kW * kH) {}
};

void BM_Nv12ToBgra_ovk(benchmark::State& st) {
  From420 b;
  run(st, [&] { ovkiYCbCr420ToBGR_8u_P2C4R(b.y.data(), kW, b.uv.data(), kW, b.dst.data(), 4 * kW, {kW, kH}, 255); });
}
void BM_Nv12ToBgra_libyuv(benchmark::State& st) {
  From420 b;
  run(st, [&] { libyuv::NV12ToARGB(b.y.data(), kW, b.uv.data(), kW, b.dst.data(), 4 * kW, kW, kH); });
}
void BM_Nv12ToBgra_opencv(benchmark::State& st) {
  From420 b;
  // OpenCV takes NV12 as one single-channel image: 1080 luma rows and below them 540 rows of
  // chroma pairs, so 1080 * 3 / 2 = 1620 rows.
  cv::Mat s(kH * 3 / 2, kW, CV_8UC1), d;
  cv::randu(s, 0, 255);
  run(st, [&] { cv::cvtColor(s, d, cv::COLOR_YUV2BGRA_NV12); });
}
void BM_I420ToBgra_ovk(benchmark::State& st) {
  From420 b;
  const std::uint8_t* p[3] = {b.y.data(), b.u.data(), b.v.data()};
  const int s[3] = {kW, kW / 2, kW / 2};
  run(st, [&] { ovkiYCbCr420ToBGR_8u_P3C4R(p, s, b.dst.data(), 4 * kW, {kW, kH}, 255); });
}
void BM_I420ToBgra_libyuv(benchmark::State& st) {
  From420 b;
  run(st, [&] {
    libyuv::I420ToARGB(b.y.data(), kW, b.u.data(), kW / 2, b.v.data(), kW / 2, b.dst.data(), 4 * kW, kW, kH);
  });
}
void BM_Yuy2ToBgra_ovk(benchmark::State& st) {
  From420 b;
  run(st, [&] { ovkiYCbCr422ToBGR_8u_C2C4R(b.yuy2.data(), 2 * kW, b.dst.data(), 4 * kW, {kW, kH}, 255); });
}
void BM_Yuy2ToBgra_libyuv(benchmark::State& st) {
  From420 b;
  run(st, [&] { libyuv::YUY2ToARGB(b.yuy2.data(), 2 * kW, b.dst.data(), 4 * kW, kW, kH); });
}
// BT.601 YUV (analog) 4:2:0 to RGB, against OpenCV's YUV 4:2:0 reading.
void BM_Yuv420ToRgb_ovk(benchmark::State& st) {
  From420 b;
  const std::uint8_t* p[3] = {b.y.data(), b.u.data(), b.v.data()};
  const int s[3] = {kW, kW / 2, kW / 2};
  run(st, [&] { ovkiYUV420ToRGB_8u_P3C3R(p, s, b.dst.data(), 3 * kW, {kW, kH}); });
}
void BM_Yuv420ToRgb_opencv(benchmark::State& st) {
  // The same 1620-row shape as for NV12, but read as I420: after the luma come two separate chroma
  // planes of 518,400 bytes each.
  cv::Mat s(kH * 3 / 2, kW, CV_8UC1), d;
  cv::randu(s, 0, 255);
  run(st, [&] { cv::cvtColor(s, d, cv::COLOR_YUV2RGB_I420); });
}

// BT.709 4:2:0 to BGR (libyuv's H420 weights differ slightly).
void BM_H420ToBgr24_ovk(benchmark::State& st) {
  From420 b;
  const std::uint8_t* p[3] = {b.y.data(), b.u.data(), b.v.data()};
  const int s[3] = {kW, kW / 2, kW / 2};
  run(st, [&] { ovkiYCbCr420ToBGR_709CSC_8u_P3C3R(p, s, b.dst.data(), 3 * kW, {kW, kH}); });
}
// RGB24 is B, G, R in memory, so the output has the byte order of the BGR call it is compared
// with.
void BM_H420ToBgr24_libyuv(benchmark::State& st) {
  From420 b;
  run(st, [&] {
    libyuv::H420ToRGB24(b.y.data(), kW, b.u.data(), kW / 2, b.v.data(), kW / 2, b.dst.data(), 3 * kW, kW, kH);
  });
}

// 4:4:4 planar YCbCr against libyuv's I444 conversions. Where libyuv has no
// conversion of the same layouts, the rival is its I444 conversion to or
// from four-byte pixels (named in brackets), which moves at least as many
// bytes; the memcpy rows copy the conversion's bytes (the destination's size,
// read from the source), a floor for any pass over that memory.
struct Planes444 {
  std::vector<std::uint8_t> p0, p1, p2, c3, c4;
  // out and in point to the same three vectors, once writable and once read-only. After a copy of
  // the struct they would still refer to the buffers of the original, so each benchmark works on
  // its own local object.
  std::uint8_t* out[3];
  const std::uint8_t* in[3];
  // Members are initialised in the order of declaration. out and in must therefore stay declared
  // after the vectors, or data() would be called on vectors not yet constructed.
  Planes444()
      : p0(bytes(kW * kH, 7)), p1(bytes(kW * kH, 8)), p2(bytes(kW * kH, 9)), c3(bytes(3 * kW * kH, 10)),
        c4(bytes(4 * kW * kH, 11)), out{p0.data(), p1.data(), p2.data()}, in{p0.data(), p1.data(), p2.data()} {}
};
// Planes from (or to) interleaved rows of bpp bytes per pixel: every byte the
// conversion reads and writes, moved by memcpy through a row buffer that
// stays in the first-level cache.
void floorCopy(benchmark::State& st, int bpp, bool toPlanes) {
  Planes444 b;
  // bpp has to be 3 or 4: whatever is not 3 selects c4, which holds four bytes a pixel.
  std::uint8_t* packed = bpp == 3 ? b.c3.data() : b.c4.data();
  std::vector<std::uint8_t> rowBuf(std::size_t(bpp) * kW);
  run(st, [&] {
    for (int y = 0; y < kH; ++y) {
      std::uint8_t* row = packed + std::size_t(y) * bpp * kW;
      // With bpp 4 all 7,680 bytes of the row are read although the planes take only the first
      // 5,760, much as the fourth byte of a pixel is loaded and then dropped.
      if (toPlanes) std::memcpy(rowBuf.data(), row, rowBuf.size());
      for (int c = 0; c < 3; ++c) {
        // Components are not separated. Plane c exchanges bytes c * 1920 to c * 1920 + 1919 with
        // the row buffer, which moves the right amount of memory without producing a picture.
        std::uint8_t* plane = b.out[c] + std::size_t(y) * kW;
        if (toPlanes)
          std::memcpy(plane, rowBuf.data() + std::size_t(c) * kW, kW);
        else
          std::memcpy(rowBuf.data() + std::size_t(c) * kW, plane, kW);
      }
      // Comes after the loop because the three planes have to be gathered first. With bpp 4 the
      // last 1,920 bytes of rowBuf are never filled and stay zero, yet they are written, so the
      // full width of the packed row is counted.
      if (!toPlanes) std::memcpy(row, rowBuf.data(), rowBuf.size());
    }
  });
}

void BM_444_AC4P3R_ovk(benchmark::State& st) {
  Planes444 b;
  // One step covers all three planes in the ovki calls, since without subsampling they are equally
  // large.
  run(st, [&] { ovkiRGBToYCbCr_8u_AC4P3R(b.c4.data(), 4 * kW, b.out, kW, {kW, kH}); });
}
void BM_444_AC4P3R_libyuv(benchmark::State& st) {
  Planes444 b;
  run(st, [&] { libyuv::ARGBToI444(b.c4.data(), 4 * kW, b.p0.data(), kW, b.p1.data(), kW, b.p2.data(), kW, kW, kH); });
}
void BM_444_AC4P3R_memcpy(benchmark::State& st) { floorCopy(st, 4, true); }
void BM_444_C3P3R_ovk(benchmark::State& st) {
  Planes444 b;
  run(st, [&] { ovkiRGBToYCbCr_8u_C3P3R(b.c3.data(), 3 * kW, b.out, kW, {kW, kH}); });
}
void BM_444_C3P3R_memcpy(benchmark::State& st) { floorCopy(st, 3, true); }
void BM_444_P3R_ovk(benchmark::State& st) {
  Planes444 b;
  // The output needs planes of its own: b.out addresses the same memory as b.in and would turn
  // this into a conversion in place.
  std::vector<std::uint8_t> q0(kW * kH), q1(kW * kH), q2(kW * kH);
  std::uint8_t* q[3] = {q0.data(), q1.data(), q2.data()};
  run(st, [&] { ovkiRGBToYCbCr_8u_P3R(b.in, kW, q, kW, {kW, kH}); });
}
void BM_444_P3R_memcpy(benchmark::State& st) {
  Planes444 b;
  std::vector<std::uint8_t> q(3 * kW * kH);
  run(st, [&] {
    // The planes land end to end in q, at offsets 0, 2,073,600 and 4,147,200. Both sides are
    // planar, so no row buffer is needed as in floorCopy.
    for (int c = 0; c < 3; ++c) std::memcpy(q.data() + std::size_t(c) * kW * kH, b.in[c], std::size_t(kW) * kH);
  });
}
void BM_444_ToRGB_P3R_ovk(benchmark::State& st) {
  Planes444 b;
  std::vector<std::uint8_t> q0(kW * kH), q1(kW * kH), q2(kW * kH);
  std::uint8_t* q[3] = {q0.data(), q1.data(), q2.data()};
  run(st, [&] { ovkiYCbCrToRGB_8u_P3R(b.in, kW, q, kW, {kW, kH}); });
}
void BM_444_P3C3R_ovk(benchmark::State& st) {
  Planes444 b;
  run(st, [&] { ovkiYCbCrToRGB_8u_P3C3R(b.in, kW, b.c3.data(), 3 * kW, {kW, kH}); });
}
void BM_444_BGR_P3C3R_ovk(benchmark::State& st) {
  Planes444 b;
  run(st, [&] { ovkiYCbCrToBGR_8u_P3C3R(b.in, kW, b.c3.data(), 3 * kW, {kW, kH}); });
}
// Writes B, G, R in memory and is registered for the RGB conversion as well, where it matches in
// size but not in byte order.
void BM_444_P3C3R_libyuv(benchmark::State& st) {
  Planes444 b;
  run(st, [&] { libyuv::I444ToRGB24(b.p0.data(), kW, b.p1.data(), kW, b.p2.data(), kW, b.c3.data(), 3 * kW, kW, kH); });
}
void BM_444_P3C3R_memcpy(benchmark::State& st) { floorCopy(st, 3, false); }
void BM_444_P3C4R_ovk(benchmark::State& st) {
  Planes444 b;
  run(st, [&] { ovkiYCbCrToRGB_8u_P3C4R(b.in, kW, b.c4.data(), 4 * kW, {kW, kH}, 255); });
}
void BM_444_BGR_P3C4R_ovk(benchmark::State& st) {
  Planes444 b;
  run(st, [&] { ovkiYCbCrToBGR_8u_P3C4R(b.in, kW, b.c4.data(), 4 * kW, {kW, kH}, 255); });
}
// ABGR is R, G, B, A in memory and ARGB is B, G, R, A, so this call and the next each match the
// byte order of one ovki P3C4R call.
void BM_444_P3C4R_libyuv(benchmark::State& st) {
  Planes444 b;
  run(st, [&] { libyuv::I444ToABGR(b.p0.data(), kW, b.p1.data(), kW, b.p2.data(), kW, b.c4.data(), 4 * kW, kW, kH); });
}
void BM_444_BGR_P3C4R_libyuv(benchmark::State& st) {
  Planes444 b;
  run(st, [&] { libyuv::I444ToARGB(b.p0.data(), kW, b.p1.data(), kW, b.p2.data(), kW, b.c4.data(), 4 * kW, kW, kH); });
}
void BM_444_P3C4R_memcpy(benchmark::State& st) { floorCopy(st, 4, false); }

BENCHMARK(BM_H420ToBgr24_ovk);
BENCHMARK(BM_H420ToBgr24_libyuv);
BENCHMARK(BM_RgbToI420_ovk);
BENCHMARK(BM_RgbToI420_libyuv);
BENCHMARK(BM_RgbToI420_opencv);
BENCHMARK(BM_BgraToNv12_ovk);
BENCHMARK(BM_BgraToNv12_libyuv);
BENCHMARK(BM_To420_RGB_C3P3R_ovk);
// The rival is registered again under the prefix of the conversion, so filtering on that prefix
// brings up the whole group. It is measured afresh for each name.
BENCHMARK(BM_RgbToI420_libyuv)->Name("BM_To420_RGB_C3P3R_libyuv[RAWToI420]");
// A second rival for the same conversion, with the same sizes as the row above but the opposite
// byte order.
BENCHMARK(BM_To420_Rgb24_libyuv)->Name("BM_To420_RGB_C3P3R_libyuv[RGB24ToI420]");
BENCHMARK(BM_To420_YUV_BGR_AC4P3R_ovk);
BENCHMARK(BM_To420_Argb_libyuv)->Name("BM_To420_YUV_BGR_AC4P3R_libyuv[ARGBToI420]");
BENCHMARK(BM_To420_BGR_C3P3R_ovk);
BENCHMARK(BM_To420_Rgb24_libyuv)->Name("BM_To420_BGR_C3P3R_libyuv[RGB24ToI420]");
BENCHMARK(BM_To420_BGR_AC4P3R_ovk);
BENCHMARK(BM_To420_Argb_libyuv)->Name("BM_To420_BGR_AC4P3R_libyuv[ARGBToI420]");
BENCHMARK(BM_To420_RGB_C3P2R_ovk);
BENCHMARK(BM_RgbToI420_libyuv)->Name("BM_To420_RGB_C3P2R_libyuv[RAWToI420]");
BENCHMARK(BM_To420_BGR_C3P2R_ovk);
BENCHMARK(BM_To420_Rgb24_libyuv)->Name("BM_To420_BGR_C3P2R_libyuv[RGB24ToI420]");
BENCHMARK(BM_To420_RGB_C4P2R_ovk);
BENCHMARK(BM_To420_Abgr_libyuv)->Name("BM_To420_RGB_C4P2R_libyuv[ABGRToNV12]");
BENCHMARK(BM_BgraToYuy2_ovk);
BENCHMARK(BM_BgraToYuy2_libyuv);
BENCHMARK(BM_Nv12ToBgra_ovk);
BENCHMARK(BM_Nv12ToBgra_libyuv);
BENCHMARK(BM_Nv12ToBgra_opencv);
BENCHMARK(BM_I420ToBgra_ovk);
BENCHMARK(BM_I420ToBgra_libyuv);
BENCHMARK(BM_Yuy2ToBgra_ovk);
BENCHMARK(BM_Yuy2ToBgra_libyuv);
BENCHMARK(BM_Yuv420ToRgb_ovk);
BENCHMARK(BM_Yuv420ToRgb_opencv);
BENCHMARK(BM_444_AC4P3R_ovk);
BENCHMARK(BM_444_AC4P3R_libyuv)->Name("BM_444_AC4P3R_libyuv[ARGBToI444]");
BENCHMARK(BM_444_AC4P3R_memcpy)->Name("BM_444_AC4P3R_memcpy[floor]");
BENCHMARK(BM_444_C3P3R_ovk);
// The rival reads four-byte pixels where the conversion reads three-byte ones: 8,294,400 bytes of
// source against 6,220,800. The output is the same size.
BENCHMARK(BM_444_AC4P3R_libyuv)->Name("BM_444_C3P3R_libyuv[ARGBToI444]");
BENCHMARK(BM_444_C3P3R_memcpy)->Name("BM_444_C3P3R_memcpy[floor]");
BENCHMARK(BM_444_P3R_ovk);
BENCHMARK(BM_444_AC4P3R_libyuv)->Name("BM_444_P3R_libyuv[ARGBToI444]");
BENCHMARK(BM_444_P3R_memcpy)->Name("BM_444_P3R_memcpy[floor]");
BENCHMARK(BM_444_ToRGB_P3R_ovk);
// Here the difference is on the output side: the rival writes 8,294,400 bytes of packed pixels,
// the conversion three planes of 6,220,800 together.
BENCHMARK(BM_444_BGR_P3C4R_libyuv)->Name("BM_444_ToRGB_P3R_libyuv[I444ToARGB]");
BENCHMARK(BM_444_P3R_memcpy)->Name("BM_444_ToRGB_P3R_memcpy[floor]");
BENCHMARK(BM_444_P3C3R_ovk);
BENCHMARK(BM_444_P3C3R_libyuv)->Name("BM_444_P3C3R_libyuv[I444ToRGB24]");
BENCHMARK(BM_444_P3C3R_memcpy)->Name("BM_444_P3C3R_memcpy[floor]");
BENCHMARK(BM_444_BGR_P3C3R_ovk);
BENCHMARK(BM_444_P3C3R_libyuv)->Name("BM_444_BGR_P3C3R_libyuv[I444ToRGB24]");
// A copy knows no component order, so the RGB and the BGR conversion share one floor function; the
// same holds for the four-byte rows below.
BENCHMARK(BM_444_P3C3R_memcpy)->Name("BM_444_BGR_P3C3R_memcpy[floor]");
BENCHMARK(BM_444_P3C4R_ovk);
BENCHMARK(BM_444_P3C4R_libyuv)->Name("BM_444_P3C4R_libyuv[I444ToABGR]");
BENCHMARK(BM_444_P3C4R_memcpy)->Name("BM_444_P3C4R_memcpy[floor]");
BENCHMARK(BM_444_BGR_P3C4R_ovk);
BENCHMARK(BM_444_BGR_P3C4R_libyuv)->Name("BM_444_BGR_P3C4R_libyuv[I444ToARGB]");
BENCHMARK(BM_444_P3C4R_memcpy)->Name("BM_444_BGR_P3C4R_memcpy[floor]");

}  // namespace
