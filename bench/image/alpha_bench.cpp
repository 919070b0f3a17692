// Alpha compositing, premultiplication and color keys on 1920x1080 8u
// images, one thread: Over of AC4 pixels against libyuv's ARGBBlend (a
// premultiplied over), the constant-opacity Plus against cv::addWeighted,
// premultiplication against libyuv's ARGBAttenuate and OpenCV's
// RGBA2mRGBA, the color key against a copy of the same bytes and a plain
// loop.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include <libyuv.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include "ovki.h"

namespace {

constexpr int kW = 1920, kH = 1080;

// Two source images and a destination with ch interleaved channels and no padding between rows.
// Each benchmark builds its own set before the timed loop.
struct Images {
  explicit Images(int ch) : n(static_cast<size_t>(kW) * kH * ch), step(kW * ch), a(n), b(n), d(n) {
    // The patterns repeat every 251 and 241 bytes. Neither period is a multiple of 3 or 4, so
    // every channel, alpha included, runs through varying values instead of staying constant.
    for (size_t i = 0; i < n; ++i) {
      a[i] = static_cast<uint8_t>(i * 7 % 251);
      b[i] = static_cast<uint8_t>(i * 13 % 241);
    }
  }
  // n must stay declared before the vectors: members are initialised in declaration order, and a,
  // b and d are sized from it.
  size_t n;
  int step;
  std::vector<uint8_t> a, b, d;
};

template <AlphaOp kOp>
void BM_AlphaOver_8u_AC4_ovk(benchmark::State& st) {
  Images im(4);
  for (auto _ : st) {
    ovkiAlphaComp_8u_AC4R(im.a.data(), im.step, im.b.data(), im.step, im.d.data(), im.step, ImageSize{kW, kH}, kOp);
    // Makes the compiler assume that memory is read here, so the writes to the destination cannot
    // be dropped as unused.
    benchmark::ClobberMemory();
  }
  // Counts the bytes of one image, 1920 * 1080 * 4 = 8,294,400 per pass, although two images are
  // read and one is written. The benchmarks here all count this way, so their figures compare
  // directly.
  st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * im.n));
}
// Name replaces the generated template name, so the two variants are told apart by a readable
// suffix.
BENCHMARK_TEMPLATE(BM_AlphaOver_8u_AC4_ovk, AlphaOver)->Name("BM_AlphaOver_8u_AC4_ovk[plain]");
BENCHMARK_TEMPLATE(BM_AlphaOver_8u_AC4_ovk, AlphaOverPremul)->Name("BM_AlphaOver_8u_AC4_ovk[premul]");

void BM_AlphaOver_8u_AC4_libyuv(benchmark::State& st) {
  Images im(4);
  for (auto _ : st) {
    // a is the foreground and b the background, the same order as in our call. Width and height
    // are in pixels, the steps in bytes.
    libyuv::ARGBBlend(im.a.data(), im.step, im.b.data(), im.step, im.d.data(), im.step, kW, kH);
    benchmark::ClobberMemory();
  }
  st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * im.n));
}
BENCHMARK(BM_AlphaOver_8u_AC4_libyuv);

void BM_AlphaCompCPlus_8u_C3_ovk(benchmark::State& st) {
  Images im(3);
  for (auto _ : st) {
    // 77 and 140 are the constant opacities of a and b on a scale of 0 to 255.
    ovkiAlphaCompC_8u_C3R(im.a.data(), im.step, 77, im.b.data(), im.step, 140, im.d.data(), im.step, ImageSize{kW, kH},
                          AlphaPlus);
    benchmark::ClobberMemory();
  }
  st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * im.n));
}
BENCHMARK(BM_AlphaCompCPlus_8u_C3_ovk);

void BM_AlphaCompCPlus_8u_C3_opencv(benchmark::State& st) {
  cv::setNumThreads(1);
  Images im(3);
  // The Mats are views of the vectors in im. As d already has the size and type of the result,
  // OpenCV writes into it without allocating.
  cv::Mat a(kH, kW, CV_8UC3, im.a.data()), b(kH, kW, CV_8UC3, im.b.data()), d(kH, kW, CV_8UC3, im.d.data());
  for (auto _ : st) {
    // The same opacities as fractions, about 0.302 and 0.549. They add up to 0.851, so the
    // weighted sum stays below 255 and does not saturate.
    cv::addWeighted(a, 77 / 255.0, b, 140 / 255.0, 0.0, d);
    benchmark::ClobberMemory();
  }
  st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * im.n));
}
BENCHMARK(BM_AlphaCompCPlus_8u_C3_opencv);

// The other constant-opacity operations, against the same peer's time.
template <AlphaOp kOp>
void BM_AlphaCompC_8u_C3_ovk(benchmark::State& st) {
  Images im(3);
  for (auto _ : st) {
    ovkiAlphaCompC_8u_C3R(im.a.data(), im.step, 77, im.b.data(), im.step, 140, im.d.data(), im.step, ImageSize{kW, kH}, kOp);
    benchmark::ClobberMemory();
  }
  st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * im.n));
}
// Plus is not registered here, because it has its own benchmark above.
BENCHMARK_TEMPLATE(BM_AlphaCompC_8u_C3_ovk, AlphaOver)->Name("BM_AlphaCompCOver_8u_C3_ovk");
BENCHMARK_TEMPLATE(BM_AlphaCompC_8u_C3_ovk, AlphaOverPremul)->Name("BM_AlphaCompCOverPremul_8u_C3_ovk");

void BM_Premul_8u_AC4_ovk(benchmark::State& st) {
  Images im(4);
  for (auto _ : st) {
    // Reads only a and writes d; a stays unchanged, so each pass premultiplies the same input and
    // not its own result.
    ovkiAlphaPremul_8u_AC4R(im.a.data(), im.step, im.d.data(), im.step, ImageSize{kW, kH});
    benchmark::ClobberMemory();
  }
  st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * im.n));
}
BENCHMARK(BM_Premul_8u_AC4_ovk);

void BM_Premul_8u_AC4_libyuv(benchmark::State& st) {
  Images im(4);
  for (auto _ : st) {
    libyuv::ARGBAttenuate(im.a.data(), im.step, im.d.data(), im.step, kW, kH);
    benchmark::ClobberMemory();
  }
  st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * im.n));
}
BENCHMARK(BM_Premul_8u_AC4_libyuv);

void BM_Premul_8u_AC4_opencv(benchmark::State& st) {
  // Keeps OpenCV on one thread, to match the single-threaded comparison.
  cv::setNumThreads(1);
  Images im(4);
  // With four 8-bit channels on both sides, d fits the output of cvtColor and is written in place
  // in im.d.
  cv::Mat a(kH, kW, CV_8UC4, im.a.data()), d(kH, kW, CV_8UC4, im.d.data());
  for (auto _ : st) {
    cv::cvtColor(a, d, cv::COLOR_RGBA2mRGBA);
    benchmark::ClobberMemory();
  }
  st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * im.n));
}
BENCHMARK(BM_Premul_8u_AC4_opencv);

void BM_CompColorKey_8u_C4_ovk(benchmark::State& st) {
  Images im(4);
  // The key occurs in a whenever a pixel starts at a byte index that leaves 1 when divided by 251.
  // The first is byte 252, pixel 63, with the values 7, 14, 21, 28. It recurs every 251 pixels, so
  // b's pixel is taken rarely but regularly.
  const uint8_t key[4] = {7, 14, 21, 28};
  for (auto _ : st) {
    ovkiCompColorKey_8u_C4R(im.a.data(), im.step, im.b.data(), im.step, im.d.data(), im.step, ImageSize{kW, kH}, key);
    benchmark::ClobberMemory();
  }
  st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * im.n));
}
BENCHMARK(BM_CompColorKey_8u_C4_ovk);

void BM_CompColorKey_8u_C4_memcpy(benchmark::State& st) {
  Images im(4);
  for (auto _ : st) {
    // Reads a alone, without b and without a comparison, so it shows the cost of moving the bytes.
    std::memcpy(im.d.data(), im.a.data(), im.n);
    benchmark::ClobberMemory();
  }
  st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * im.n));
}
BENCHMARK(BM_CompColorKey_8u_C4_memcpy);

void BM_CompColorKey_8u_C3_ovk(benchmark::State& st) {
  Images im(3);
  // With three channels the first match is again at byte 252, now pixel 84, and it also recurs
  // every 251 pixels.
  const uint8_t key[3] = {7, 14, 21};
  for (auto _ : st) {
    ovkiCompColorKey_8u_C3R(im.a.data(), im.step, im.b.data(), im.step, im.d.data(), im.step, ImageSize{kW, kH}, key);
    benchmark::ClobberMemory();
  }
  st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * im.n));
}
BENCHMARK(BM_CompColorKey_8u_C3_ovk);

void BM_CompColorKey_8u_C3_memcpy(benchmark::State& st) {
  Images im(3);
  for (auto _ : st) {
    std::memcpy(im.d.data(), im.a.data(), im.n);
    benchmark::ClobberMemory();
  }
  st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * im.n));
}
BENCHMARK(BM_CompColorKey_8u_C3_memcpy);

// The memory floor of the colour keys: a bare loop over the same bytes,
// reading both images and writing the destination once (d = a ^ b in
// 32-byte vectors, as the compiler writes it).
void floorLoop(const Images& im, Images& out) {
  // Walks the rows by step as an image function would. The inner loop counts bytes, not pixels, so
  // the same code serves three and four channels.
  for (int y = 0; y < kH; ++y) {
    const uint8_t* a = im.a.data() + size_t(y) * im.step;
    const uint8_t* b = im.b.data() + size_t(y) * im.step;
    uint8_t* d = out.d.data() + size_t(y) * im.step;
    for (int x = 0; x < im.step; ++x) d[x] = a[x] ^ b[x];
  }
}
// ch only changes the number of bytes in a row.
void floorBench(benchmark::State& st, int ch) {
  Images im(ch);
  for (auto _ : st) {
    // The same object is passed as input and output. That works because the loop reads a and b and
    // writes only d, which are separate vectors.
    floorLoop(im, im);
    benchmark::ClobberMemory();
  }
  st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * im.n));
}
void BM_CompColorKey_8u_C4_plain(benchmark::State& st) { floorBench(st, 4); }
BENCHMARK(BM_CompColorKey_8u_C4_plain);
void BM_CompColorKey_8u_C3_plain(benchmark::State& st) { floorBench(st, 3); }
BENCHMARK(BM_CompColorKey_8u_C3_plain);

// The plain per-pixel loop of the same rule (the compiler's vectorisation
// at the build's level): a pixel of a equal to the key takes b's pixel.
template <int kCh>
void keyLoop(const Images& im, Images& out, const uint8_t* key) {
  for (int y = 0; y < kH; ++y) {
    const uint8_t* a = im.a.data() + size_t(y) * im.step;
    const uint8_t* b = im.b.data() + size_t(y) * im.step;
    uint8_t* d = out.d.data() + size_t(y) * im.step;
    // x is a byte offset that advances one pixel at a time, so x + c addresses channel c.
    for (int x = 0; x < kW * kCh; x += kCh) {
      bool match = true;
      // Every channel has to match, the fourth one included for C4. Collecting the result with &=
      // instead of leaving early keeps the work the same for each pixel, which suits
      // vectorisation.
      for (int c = 0; c < kCh; ++c) match &= a[x + c] == key[c];
      // The decision is made once for the pixel and applied to all its channels, so a pixel never
      // mixes bytes of a and b.
      for (int c = 0; c < kCh; ++c) d[x + c] = match ? b[x + c] : a[x + c];
    }
  }
}
void BM_CompColorKey_8u_C4_loop(benchmark::State& st) {
  Images im(4);
  const uint8_t key[4] = {7, 14, 21, 28};
  for (auto _ : st) {
    // The template argument must equal the channel count given to Images and the length of key,
    // since keyLoop derives its row width and key accesses from it.
    keyLoop<4>(im, im, key);
    benchmark::ClobberMemory();
  }
  st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * im.n));
}
BENCHMARK(BM_CompColorKey_8u_C4_loop);
void BM_CompColorKey_8u_C3_loop(benchmark::State& st) {
  Images im(3);
  // The same key as in the library's C3 benchmark, so both replace the same pixels.
  const uint8_t key[3] = {7, 14, 21};
  for (auto _ : st) {
    keyLoop<3>(im, im, key);
    benchmark::ClobberMemory();
  }
  st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * im.n));
}
BENCHMARK(BM_CompColorKey_8u_C3_loop);

}  // namespace
