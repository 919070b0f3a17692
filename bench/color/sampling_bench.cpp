// 4:2:2 <-> 4:2:0 sampling conversions at 1920x1080 against libyuv.
#include <benchmark/benchmark.h>
#include <libyuv.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "ovkcc.h"

namespace {

// Times the ovki conversions between packed, planar and two-plane YUV layouts beside a libyuv call
// on buffers of the same sizes or a plain memcpy. A benchmark fills its buffers with bytes() or
// Planar, builds the pointer and step arrays and hands a lambda to run(), which holds the timed
// loop, so the setup stays outside the measurement. Conversions with the same signature share a
// driver that takes the function as a pointer, such as packedToPacked. Sizes follow from kW and
// kH; kW has to stay a multiple of 4 and kH even for the chroma planes to divide evenly.
constexpr int kW = 1920, kH = 1080;

// The generator starts from the same seed in every call, so both sides of a comparison read
// identical data. It also makes a shorter buffer equal to the front of a longer one: the u and v
// planes of a Planar hold the same bytes. The cast keeps the low 8 bits of each draw.
std::vector<uint8_t> bytes(size_t n) {
  std::vector<uint8_t> v(n);
  std::mt19937 g(3);
  for (auto& x : v) x = uint8_t(g());
  return v;
}

// Only the loop over st is timed, so what the caller builds beforehand does not count. f takes no
// arguments and reaches its buffers through captured references, which stay valid because run()
// returns before the caller's locals go away.
template <class F>
void run(benchmark::State& st, F f) {
  for (auto _ : st) {
    f();
    // Makes the compiler treat memory as used here, so stores into the destination cannot be
    // dropped as dead or merged across iterations.
    benchmark::ClobberMemory();
  }
  // Items are luma pixels, 1920 * 1080 = 2,073,600 an iteration whatever the chroma layout, which
  // keeps the rates of different layouts comparable.
  st.SetItemsProcessed(st.iterations() * kW * kH);
}

// Luma is full size and cw by ch is the size of one chroma plane: kW / 2 by kH / 2 gives 4:2:0
// (518,400 bytes), kW / 2 by kH gives 4:2:2 (1,036,800) and kW / 4 by kH gives 4:1:1 (518,400).
// Used as a destination, it has its memory touched by the fill before timing starts.
struct Planar {
  std::vector<uint8_t> y, u, v;
  Planar(int cw, int ch) : y(bytes(size_t(kW) * kH)), u(bytes(size_t(cw) * ch)), v(bytes(size_t(cw) * ch)) {}
};

// Packed 4:2:2 takes two bytes a pixel, hence a source step of 2 * kW = 3840 bytes and a buffer of
// 4,147,200. Steps are bytes per row, one for each plane in the order of the pointers.
void BM_PackedTo420_ovk(benchmark::State& st) {
  const std::vector<uint8_t> src = bytes(size_t(kW) * kH * 2);
  Planar d(kW / 2, kH / 2);
  uint8_t* dst[3] = {d.y.data(), d.u.data(), d.v.data()};
  const int steps[3] = {kW, kW / 2, kW / 2};
  run(st, [&] { ovkiYCbCr422ToYCbCr420_8u_C2P3R(src.data(), 2 * kW, dst, steps, {kW, kH}); });
}
void BM_PackedTo420_libyuv(benchmark::State& st) {
  const std::vector<uint8_t> src = bytes(size_t(kW) * kH * 2);
  Planar d(kW / 2, kH / 2);
  run(st, [&] {
    libyuv::YUY2ToI420(src.data(), 2 * kW, d.y.data(), kW, d.u.data(), kW / 2, d.v.data(), kW / 2, kW, kH);
  });
}
// Chroma goes from 1080 rows to 540 while its width stays 960, so ss and ds hold the same values
// and only the plane heights differ.
void BM_Planar422To420_ovk(benchmark::State& st) {
  const Planar s(kW / 2, kH);
  Planar d(kW / 2, kH / 2);
  const uint8_t* src[3] = {s.y.data(), s.u.data(), s.v.data()};
  uint8_t* dst[3] = {d.y.data(), d.u.data(), d.v.data()};
  const int ss[3] = {kW, kW / 2, kW / 2}, ds[3] = {kW, kW / 2, kW / 2};
  run(st, [&] { ovkiYCbCr422ToYCbCr420_8u_P3R(src, ss, dst, ds, {kW, kH}); });
}
void BM_Planar422To420_libyuv(benchmark::State& st) {
  const Planar s(kW / 2, kH);
  Planar d(kW / 2, kH / 2);
  run(st, [&] {
    libyuv::I422ToI420(s.y.data(), kW, s.u.data(), kW / 2, s.v.data(), kW / 2, d.y.data(), kW, d.u.data(), kW / 2,
                       d.v.data(), kW / 2, kW, kH);
  });
}
// Both calls of this pair receive just the luma size; the 540 source and 1080 destination chroma
// rows are implied by the formats, so the Planar sizes here must agree with them.
void BM_Planar420To422_ovk(benchmark::State& st) {
  const Planar s(kW / 2, kH / 2);
  Planar d(kW / 2, kH);
  const uint8_t* src[3] = {s.y.data(), s.u.data(), s.v.data()};
  uint8_t* dst[3] = {d.y.data(), d.u.data(), d.v.data()};
  const int ss[3] = {kW, kW / 2, kW / 2}, ds[3] = {kW, kW / 2, kW / 2};
  run(st, [&] { ovkiYCbCr420ToYCbCr422_8u_P3R(src, ss, dst, ds, {kW, kH}); });
}
void BM_Planar420To422_libyuv(benchmark::State& st) {
  const Planar s(kW / 2, kH / 2);
  Planar d(kW / 2, kH);
  run(st, [&] {
    libyuv::I420ToI422(s.y.data(), kW, s.u.data(), kW / 2, s.v.data(), kW / 2, d.y.data(), kW, d.u.data(), kW / 2,
                       d.v.data(), kW / 2, kW, kH);
  });
}
BENCHMARK(BM_PackedTo420_ovk);
BENCHMARK(BM_PackedTo420_libyuv);
BENCHMARK(BM_Planar422To420_ovk);
BENCHMARK(BM_Planar422To420_libyuv);
BENCHMARK(BM_Planar420To422_ovk);
BENCHMARK(BM_Planar420To422_libyuv);

// Repacking and plane layouts against the libyuv functions of the same
// layouts; conversions no peer has against a copy of the bytes they write.
void BM_Yuy2ToI422_ovk(benchmark::State& st) {
  const std::vector<uint8_t> src = bytes(size_t(kW) * kH * 2);
  Planar d(kW / 2, kH);
  uint8_t* dst[3] = {d.y.data(), d.u.data(), d.v.data()};
  const int steps[3] = {kW, kW / 2, kW / 2};
  run(st, [&] { ovkiYCbCr422_8u_C2P3R(src.data(), 2 * kW, dst, steps, {kW, kH}); });
}
void BM_Yuy2ToI422_libyuv(benchmark::State& st) {
  const std::vector<uint8_t> src = bytes(size_t(kW) * kH * 2);
  Planar d(kW / 2, kH);
  run(st, [&] { libyuv::YUY2ToI422(src.data(), 2 * kW, d.y.data(), kW, d.u.data(), kW / 2, d.v.data(), kW / 2, kW, kH); });
}
// The planes add up to 2,073,600 + 2 * 1,036,800 = 4,147,200 bytes, exactly the packed size, so as
// much is written as is read.
void BM_I422ToYuy2_ovk(benchmark::State& st) {
  const Planar s(kW / 2, kH);
  std::vector<uint8_t> dst(size_t(kW) * kH * 2);
  const uint8_t* src[3] = {s.y.data(), s.u.data(), s.v.data()};
  const int ss[3] = {kW, kW / 2, kW / 2};
  run(st, [&] { ovkiYCbCr422_8u_P3C2R(src, ss, dst.data(), 2 * kW, {kW, kH}); });
}
void BM_I422ToYuy2_libyuv(benchmark::State& st) {
  const Planar s(kW / 2, kH);
  std::vector<uint8_t> dst(size_t(kW) * kH * 2);
  run(st, [&] { libyuv::I422ToYUY2(s.y.data(), kW, s.u.data(), kW / 2, s.v.data(), kW / 2, dst.data(), 2 * kW, kW, kH); });
}
// 4:2:0 planes to luma and interleaved chroma (with crFirst, the chroma
// planes in the order Cr, Cb) and back.
using P3P2 = StatusCode (*)(const uint8_t* const[3], const int[3], uint8_t*, int, uint8_t*, int, ImageSize);
using P2P3 = StatusCode (*)(const uint8_t*, int, const uint8_t*, int, uint8_t* const[3], const int[3], ImageSize);
void planesTo420P2(benchmark::State& st, P3P2 f, bool crFirst) {
  const Planar s(kW / 2, kH / 2);
  // A row of 960 chroma pairs is 1920 bytes, so the interleaved plane has the luma step kW but
  // half the rows: 1920 * 540 = 1,036,800 bytes.
  std::vector<uint8_t> y(size_t(kW) * kH), uv(size_t(kW) * kH / 2);
  // The buffers themselves stay as they are; crFirst only exchanges the two chroma pointers, which
  // is enough because both planes have the same size and step.
  const uint8_t* src[3] = {s.y.data(), crFirst ? s.v.data() : s.u.data(), crFirst ? s.u.data() : s.v.data()};
  const int ss[3] = {kW, kW / 2, kW / 2};
  run(st, [&] { f(src, ss, y.data(), kW, uv.data(), kW, {kW, kH}); });
}
// No flag like crFirst is needed here: the chroma destinations are equally large, so the buffers
// fit whichever of them f fills with Cr.
void p2To420Planes(benchmark::State& st, P2P3 f) {
  const std::vector<uint8_t> y = bytes(size_t(kW) * kH), uv = bytes(size_t(kW) * kH / 2);
  Planar d(kW / 2, kH / 2);
  uint8_t* dst[3] = {d.y.data(), d.u.data(), d.v.data()};
  const int steps[3] = {kW, kW / 2, kW / 2};
  run(st, [&] { f(y.data(), kW, uv.data(), kW, dst, steps, {kW, kH}); });
}
void BM_Nv12ToI420_ovk(benchmark::State& st) { p2To420Planes(st, ovkiYCbCr420_8u_P2P3R); }
// Written out instead of going through p2To420Planes because libyuv's argument list does not fit
// P2P3. The buffer sizes must be kept equal to those of that driver.
void BM_Nv12ToI420_libyuv(benchmark::State& st) {
  const std::vector<uint8_t> y = bytes(size_t(kW) * kH), uv = bytes(size_t(kW) * kH / 2);
  Planar d(kW / 2, kH / 2);
  run(st, [&] {
    libyuv::NV12ToI420(y.data(), kW, uv.data(), kW, d.y.data(), kW, d.u.data(), kW / 2, d.v.data(), kW / 2, kW, kH);
  });
}
void BM_I420ToNv12_ovk(benchmark::State& st) { planesTo420P2(st, ovkiYCbCr420_8u_P3P2R, false); }
void BM_I420ToNv12_libyuv(benchmark::State& st) {
  const Planar s(kW / 2, kH / 2);
  std::vector<uint8_t> y(size_t(kW) * kH), uv(size_t(kW) * kH / 2);
  run(st, [&] {
    libyuv::I420ToNV12(s.y.data(), kW, s.u.data(), kW / 2, s.v.data(), kW / 2, y.data(), kW, uv.data(), kW, kW, kH);
  });
}
// The source spans 4,147,200 bytes and the result 2,073,600, since the chroma half of the packed
// data is left behind.
void BM_Yuy2ToGray_ovk(benchmark::State& st) {
  const std::vector<uint8_t> src = bytes(size_t(kW) * kH * 2);
  std::vector<uint8_t> dst(size_t(kW) * kH);
  run(st, [&] { ovkiYCbCr422ToGray_8u_C2C1R(src.data(), 2 * kW, dst.data(), kW, {kW, kH}); });
}
void BM_Yuy2ToGray_libyuv(benchmark::State& st) {
  const std::vector<uint8_t> src = bytes(size_t(kW) * kH * 2);
  std::vector<uint8_t> dst(size_t(kW) * kH);
  run(st, [&] { libyuv::YUY2ToY(src.data(), 2 * kW, dst.data(), kW, kW, kH); });
}
void BM_Yuy2ToUyvy_ovk(benchmark::State& st) {
  const std::vector<uint8_t> src = bytes(size_t(kW) * kH * 2);
  std::vector<uint8_t> dst(src.size());
  run(st, [&] { ovkiYCbCr422ToCbYCr422_8u_C2R(src.data(), 2 * kW, dst.data(), 2 * kW, {kW, kH}); });
}
// Reordering bytes inside a pair changes no sizes, so one copy of 4,147,200 bytes matches what the
// conversion reads and what it writes.
void BM_Yuy2ToUyvy_memcpy(benchmark::State& st) {
  const std::vector<uint8_t> src = bytes(size_t(kW) * kH * 2);
  std::vector<uint8_t> dst(src.size());
  run(st, [&] { std::memcpy(dst.data(), src.data(), src.size()); });
}
// Bytes a 4:1:1 conversion writes: luma, and chroma of the destination.
void copyPlanes(std::vector<uint8_t>& a, const std::vector<uint8_t>& b) { std::memcpy(a.data(), b.data(), b.size()); }
// 4:1:1 has one chroma sample for four pixels across, so a chroma row is 1920 / 4 = 480 bytes, at
// full height.
void BM_Yuy2To411_ovk(benchmark::State& st) {
  const std::vector<uint8_t> src = bytes(size_t(kW) * kH * 2);
  Planar d(kW / 4, kH);
  uint8_t* dst[3] = {d.y.data(), d.u.data(), d.v.data()};
  const int steps[3] = {kW, kW / 4, kW / 4};
  run(st, [&] { ovkiYCbCr422ToYCbCr411_8u_C2P3R(src.data(), 2 * kW, dst, steps, {kW, kH}); });
}
// Copies 2,073,600 + 2 * 518,400 = 3,110,400 bytes, the amount the conversion writes, while its
// 4:2:2 source has 4,147,200. BM_Yuy2To411_memcpySame accounts for that difference.
void BM_Yuy2To411_memcpy(benchmark::State& st) {
  const Planar s(kW / 4, kH);
  Planar d(kW / 4, kH);
  run(st, [&] {
    copyPlanes(d.y, s.y);
    copyPlanes(d.u, s.u);
    copyPlanes(d.v, s.v);
  });
}
// The bytes the conversion itself moves: the 4:2:2 source read in full (the
// planes copied from its front, the rest summed) and the planes written.
void BM_Yuy2To411_memcpySame(benchmark::State& st) {
  const std::vector<uint8_t> src = bytes(size_t(kW) * kH * 2);
  Planar d(kW / 4, kH);
  // The sum needs a home in memory that outlives the iteration; otherwise the loads feeding it
  // could be discarded as unused.
  std::vector<uint64_t> sink(1);
  run(st, [&] {
    const uint8_t* p = src.data();
    std::memcpy(d.y.data(), p, d.y.size());
    std::memcpy(d.u.data(), p + d.y.size(), d.u.size());
    std::memcpy(d.v.data(), p + d.y.size() + d.u.size(), d.v.size());
    const size_t done = d.y.size() + d.u.size() + d.v.size();
    uint64_t acc = 0;
    // The copies end at byte 3,110,400, and the remaining 1,036,800 bytes are read as 129,600
    // words. The bound would stop before a partial word, but with these sizes none is left over.
    for (size_t i = done; i + 8 <= src.size(); i += 8) {
      uint64_t w;
      // Loading through memcpy is defined for any alignment, which a cast of the byte pointer to
      // uint64_t* would not be.
      std::memcpy(&w, p + i, 8);
      acc += w;
    }
    sink[0] = acc;
    // Exposes the address of the sum to the compiler, so that together with ClobberMemory() in
    // run() the store, and the reads behind it, have to take place.
    benchmark::DoNotOptimize(sink.data());
  });
}
// Benchmarks run in the order of registration, so this row appears ahead of the other Yuy2To411
// rows, which are registered further down.
BENCHMARK(BM_Yuy2To411_memcpySame)->Name("BM_Yuy2To411_memcpy[sameBytes]");
void BM_I411ToYuy2_ovk(benchmark::State& st) {
  const Planar s(kW / 4, kH);
  std::vector<uint8_t> dst(size_t(kW) * kH * 2);
  const uint8_t* src[3] = {s.y.data(), s.u.data(), s.v.data()};
  const int ss[3] = {kW, kW / 4, kW / 4};
  run(st, [&] { ovkiYCbCr411ToYCbCr422_8u_P3C2R(src, ss, dst.data(), 2 * kW, {kW, kH}); });
}
// Sized by the packed output of 4,147,200 bytes. The 4:1:1 planes read by the conversion come to
// 3,110,400, so the copy reads more than its partner does.
void BM_I411ToYuy2_memcpy(benchmark::State& st) {
  const std::vector<uint8_t> src = bytes(size_t(kW) * kH * 2);
  std::vector<uint8_t> dst(src.size());
  run(st, [&] { std::memcpy(dst.data(), src.data(), src.size()); });
}
// Luma and 540 rows of chroma pairs, 3,110,400 bytes together, become 4,147,200 bytes of packed
// 4:2:2; the memcpy partner copies the larger amount.
void BM_Nv12Deinterlace_ovk(benchmark::State& st) {
  const std::vector<uint8_t> y = bytes(size_t(kW) * kH), uv = bytes(size_t(kW) * kH / 2);
  std::vector<uint8_t> dst(size_t(kW) * kH * 2);
  run(st, [&] {
    ovkiYCbCr420ToYCbCr422_Filter_8u_P2C2R(y.data(), kW, uv.data(), kW, dst.data(), 2 * kW, {kW, kH}, SliceWhole);
  });
}
void BM_Nv12Deinterlace_memcpy(benchmark::State& st) {
  const std::vector<uint8_t> src = bytes(size_t(kW) * kH * 2);
  std::vector<uint8_t> dst(src.size());
  run(st, [&] { std::memcpy(dst.data(), src.data(), src.size()); });
}
void BM_Interlace422To420_ovk(benchmark::State& st) {
  const Planar s(kW / 2, kH);
  Planar d(kW / 2, kH / 2);
  const uint8_t* src[3] = {s.y.data(), s.u.data(), s.v.data()};
  uint8_t* dst[3] = {d.y.data(), d.u.data(), d.v.data()};
  const int ss[3] = {kW, kW / 2, kW / 2}, ds[3] = {kW, kW / 2, kW / 2};
  run(st, [&] { ovkiYCbCr422To420_Interlace_8u_P3R(src, ss, dst, ds, {kW, kH}); });
}
// Makes the same I422ToI420 call on the same sizes as BM_Planar422To420_libyuv, so the rival in
// this pair is a conversion without interlace handling.
void BM_Interlace422To420_libyuv(benchmark::State& st) {
  const Planar s(kW / 2, kH);
  Planar d(kW / 2, kH / 2);
  run(st, [&] {
    libyuv::I422ToI420(s.y.data(), kW, s.u.data(), kW / 2, s.v.data(), kW / 2, d.y.data(), kW, d.u.data(), kW / 2,
                       d.v.data(), kW / 2, kW, kH);
  });
}
// Component reorders no peer has, against a copy of the bytes they write:
// 4:2:2 pairs to another pair order, planes to pairs and back, and the 4:2:0
// plane layouts with the chroma planes exchanged.
using C2C2 = StatusCode (*)(const uint8_t*, int, uint8_t*, int, ImageSize);
using P3C2 = StatusCode (*)(const uint8_t* const[3], const int[3], uint8_t*, int, ImageSize);
using C2P3 = StatusCode (*)(const uint8_t*, int, uint8_t* const[3], const int[3], ImageSize);
// One step of 2 * kW serves both sides, because two pixels take four bytes in every 4:2:2
// component order.
void packedToPacked(benchmark::State& st, C2C2 f) {
  const std::vector<uint8_t> src = bytes(size_t(kW) * kH * 2);
  std::vector<uint8_t> dst(src.size());
  run(st, [&] { f(src.data(), 2 * kW, dst.data(), 2 * kW, {kW, kH}); });
}
void planesToPacked(benchmark::State& st, P3C2 f) {
  const Planar s(kW / 2, kH);
  std::vector<uint8_t> dst(size_t(kW) * kH * 2);
  const uint8_t* src[3] = {s.y.data(), s.u.data(), s.v.data()};
  const int ss[3] = {kW, kW / 2, kW / 2};
  run(st, [&] { f(src, ss, dst.data(), 2 * kW, {kW, kH}); });
}
// The component order of the source is known only to f; to the driver it is just bytes, so one
// buffer setup serves the YVYU and the UYVY benchmark.
void packedToPlanes(benchmark::State& st, C2P3 f) {
  const std::vector<uint8_t> src = bytes(size_t(kW) * kH * 2);
  Planar d(kW / 2, kH);
  uint8_t* dst[3] = {d.y.data(), d.u.data(), d.v.data()};
  const int steps[3] = {kW, kW / 2, kW / 2};
  run(st, [&] { f(src.data(), 2 * kW, dst, steps, {kW, kH}); });
}
void BM_Yuy2ToYvyu_ovk(benchmark::State& st) { packedToPacked(st, ovkiYCbCr422ToYCrCb422_8u_C2R); }
void BM_UyvyToYuy2_ovk(benchmark::State& st) { packedToPacked(st, ovkiCbYCr422ToYCbCr422_8u_C2R); }
void BM_I422ToYvyu_ovk(benchmark::State& st) { planesToPacked(st, ovkiYCbCr422ToYCrCb422_8u_P3C2R); }
void BM_YvyuToI422_ovk(benchmark::State& st) { packedToPlanes(st, ovkiYCrCb422ToYCbCr422_8u_C2P3R); }
void BM_UyvyToI422_ovk(benchmark::State& st) { packedToPlanes(st, ovkiCbYCr422ToYCbCr422_8u_C2P3R); }
void BM_Yv12ToNv12_ovk(benchmark::State& st) { planesTo420P2(st, ovkiYCrCb420ToYCbCr420_8u_P3P2R, true); }
void BM_Nv12ToYv12_ovk(benchmark::State& st) { p2To420Planes(st, ovkiYCbCr420ToYCrCb420_8u_P2P3R); }
// A copy of n bytes between two buffers of that size.
void copyBytes(benchmark::State& st, size_t n) {
  const std::vector<uint8_t> src = bytes(n);
  std::vector<uint8_t> dst(n);
  run(st, [&] { std::memcpy(dst.data(), src.data(), n); });
}
// Packed and planar 4:2:2 both come to two bytes a pixel, so this one copy of 4,147,200 bytes fits
// conversions in either direction.
void BM_Packed422_memcpy(benchmark::State& st) { copyBytes(st, size_t(kW) * kH * 2); }
// Luma plus half as much chroma: 2,073,600 * 3 / 2 = 3,110,400 bytes, in planar and in two-plane
// form alike.
void BM_Planar420_memcpy(benchmark::State& st) { copyBytes(st, size_t(kW) * kH * 3 / 2); }
BENCHMARK(BM_Yuy2ToYvyu_ovk);
// The same copy function is registered again under the name of each conversion it accompanies, so
// a filter on that name selects both rows. Every registration is measured on its own, and equal
// copies can show slightly different times.
BENCHMARK(BM_Packed422_memcpy)->Name("BM_Yuy2ToYvyu_memcpy");
BENCHMARK(BM_UyvyToYuy2_ovk);
BENCHMARK(BM_Packed422_memcpy)->Name("BM_UyvyToYuy2_memcpy");
BENCHMARK(BM_I422ToYvyu_ovk);
BENCHMARK(BM_Packed422_memcpy)->Name("BM_I422ToYvyu_memcpy");
BENCHMARK(BM_YvyuToI422_ovk);
BENCHMARK(BM_Packed422_memcpy)->Name("BM_YvyuToI422_memcpy");
BENCHMARK(BM_UyvyToI422_ovk);
BENCHMARK(BM_Packed422_memcpy)->Name("BM_UyvyToI422_memcpy");
BENCHMARK(BM_Yv12ToNv12_ovk);
BENCHMARK(BM_Planar420_memcpy)->Name("BM_Yv12ToNv12_memcpy");
BENCHMARK(BM_Nv12ToYv12_ovk);
BENCHMARK(BM_Planar420_memcpy)->Name("BM_Nv12ToYv12_memcpy");
// From here on the rivals are functions of their own whose names already share the prefix of the
// conversion, so no Name() is needed.
BENCHMARK(BM_Yuy2ToI422_ovk);
BENCHMARK(BM_Yuy2ToI422_libyuv);
BENCHMARK(BM_I422ToYuy2_ovk);
BENCHMARK(BM_I422ToYuy2_libyuv);
BENCHMARK(BM_Nv12ToI420_ovk);
BENCHMARK(BM_Nv12ToI420_libyuv);
BENCHMARK(BM_I420ToNv12_ovk);
BENCHMARK(BM_I420ToNv12_libyuv);
BENCHMARK(BM_Yuy2ToGray_ovk);
BENCHMARK(BM_Yuy2ToGray_libyuv);
BENCHMARK(BM_Yuy2ToUyvy_ovk);
BENCHMARK(BM_Yuy2ToUyvy_memcpy);
BENCHMARK(BM_Yuy2To411_ovk);
BENCHMARK(BM_Yuy2To411_memcpy);
BENCHMARK(BM_I411ToYuy2_ovk);
BENCHMARK(BM_I411ToYuy2_memcpy);
BENCHMARK(BM_Nv12Deinterlace_ovk);
BENCHMARK(BM_Nv12Deinterlace_memcpy);
BENCHMARK(BM_Interlace422To420_ovk);
BENCHMARK(BM_Interlace422To420_libyuv);

}  // namespace

// Defines main(), which has to stand outside the anonymous namespace to be the program's entry
// point.
BENCHMARK_MAIN();
