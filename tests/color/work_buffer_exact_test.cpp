// The bit-depth reduction's work buffer holds at exactly the size
// ovkiReduceBitsGetBufferSize reports: every type, layout, dither kind and
// noise over regions of one pixel, one row, one column and a few small
// shapes, with the buffer ending on a guard page, starting right behind one
// and at an odd address, giving what a roomy buffer gives and writing nothing
// outside it.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "common/placed.h"
#include "ovkcc.h"

namespace {

using ovktest::holdsAtExactSize;
using ovktest::keep;
using Bytes = std::vector<uint8_t>;
using Ptrs = std::vector<uint8_t*>;

constexpr ImageSize kRegions[] = {{1, 1}, {2, 1}, {1, 2}, {7, 1}, {1, 9}, {3, 3}, {16, 2}, {17, 5}, {64, 3}, {333, 4}};
constexpr int kNoise[] = {0, 1, 50, 100};

// Describes one function to test. fn takes untyped pointers so that functions for different
// element types fit into one table, while the byte sizes and floatSrc carry what the loop needs to
// lay out and fill the images.
struct Reduce {
  const char* name;
  ChannelCode channels;
  int srcBytes, dstBytes;  // element sizes
  bool floatSrc;
  int maxLevels;
  // The arguments after the region are noise, dither kind, level count and work buffer.
  StatusCode (*fn)(const void*, int, void*, int, ImageSize, int, DitherKind, int, uint8_t*);
};

// The lambda captures nothing, so it converts to the plain function pointer in Reduce; inside it
// the pointers are cast back to the real element types.
#define OVK_REDUCE(NAME, CH, S, D, FLT, MAXL)                                                                        \
  Reduce {                                                                                                           \
    #NAME, CH, int(sizeof(S)), int(sizeof(D)), FLT, MAXL,                                                           \
        [](const void* s, int ss, void* d, int ds, ImageSize r, int n, DitherKind k, int l, uint8_t* b) {           \
          return NAME(static_cast<const S*>(s), ss, static_cast<D*>(d), ds, r, n, k, l, b);                         \
        }                                                                                                            \
  }
// Pastes the layout suffix onto the stem and yields four table entries, each named after the full
// function.
#define OVK_REDUCE4(STEM, S, D, FLT, MAXL)                                                                           \
  OVK_REDUCE(STEM##_C1R, ChannelsC1, S, D, FLT, MAXL), OVK_REDUCE(STEM##_C3R, ChannelsC3, S, D, FLT, MAXL),          \
      OVK_REDUCE(STEM##_AC4R, ChannelsAC4, S, D, FLT, MAXL), OVK_REDUCE(STEM##_C4R, ChannelsC4, S, D, FLT, MAXL)

const Reduce kReduces[] = {
    OVK_REDUCE4(ovkiReduceBits_8u, uint8_t, uint8_t, false, 256),
    OVK_REDUCE4(ovkiReduceBits_16u, uint16_t, uint16_t, false, 65536),
    OVK_REDUCE4(ovkiReduceBits_16s, int16_t, int16_t, false, 65536),
    OVK_REDUCE4(ovkiReduceBits_16u8u, uint16_t, uint8_t, false, 256),
    OVK_REDUCE4(ovkiReduceBits_16s8u, int16_t, uint8_t, false, 256),
    OVK_REDUCE4(ovkiReduceBits_32f8u, float, uint8_t, true, 256),
    OVK_REDUCE4(ovkiReduceBits_32f16u, float, uint16_t, true, 65536),
    OVK_REDUCE4(ovkiReduceBits_32f16s, float, int16_t, true, 65536),
};

// AC4 counts as four because its fourth element still takes up memory in every pixel.
int channelCount(ChannelCode c) { return c == ChannelsC1 ? 1 : c == ChannelsC3 ? 3 : 4; }

// Source rows with one spare element, random over the type's range (floats
// slightly beyond 0..1 too).
Bytes sourceImage(const Reduce& r, ImageSize roi, int step, uint32_t seed) {
  Bytes img(std::size_t(step) * roi.height);
  std::mt19937 g(seed);
  // Floats are drawn as values, since random bytes would also produce NaNs and infinities. For
  // integers raw bytes already cover the whole range, negative values included.
  if (r.floatSrc) {
    std::uniform_real_distribution<float> d(-0.05f, 1.05f);
    for (std::size_t i = 0; i + 4 <= img.size(); i += 4) {
      const float v = d(g);
      std::memcpy(&img[i], &v, 4);
    }
  } else {
    for (auto& b : img) b = uint8_t(g());
  }
  return img;
}

TEST(WorkBufferExact, ReduceBits) {
  for (const Reduce& r : kReduces) {
    const int ch = channelCount(r.channels);
    for (const ImageSize roi : kRegions) {
      // Both steps leave room for one extra pixel per row: 17 pixels of three 16-bit channels use
      // 102 of 108 bytes.
      const int srcStep = (roi.width + 1) * ch * r.srcBytes, dstStep = (roi.width + 1) * ch * r.dstBytes;
      const Bytes src = sourceImage(r, roi, srcStep, uint32_t(roi.width * 31 + roi.height));
      for (DitherKind kind : {DitherNone, DitherFloydSteinberg, DitherDiffusionA, DitherDiffusionB, DitherBayer}) {
        for (int noise : kNoise) {
          int s = 0;
          // The query takes neither the element type nor the level count, so the one size it
          // reports must suffice for all three level counts below and for every type with this
          // layout.
          ASSERT_EQ(ovkiReduceBitsGetBufferSize(r.channels, roi, noise, kind, &s), StatusOk) << r.name;
          for (int levels : {2, 7, r.maxLevels}) {
            // Builds a fresh destination on each run and reads a source that does not change, so
            // the work buffer p[0] is the only thing that can differ between runs. The whole
            // destination is passed to keep, spare pixels included.
            auto run = [&](Ptrs& p) {
              Bytes out, dst(std::size_t(dstStep) * roi.height, 0x33);
              keep(out, r.fn(src.data(), srcStep, dst.data(), dstStep, roi, noise, kind, levels, p[0]), dst.data(),
                   dst.size());
              return out;
            };
            EXPECT_TRUE(holdsAtExactSize({{std::size_t(s), 1, "work"}}, run))
                << r.name << " " << roi.width << "x" << roi.height << " kind " << kind << " noise " << noise
                << " levels " << levels;
          }
        }
      }
    }
  }
}

TEST(WorkBufferExact, ReduceBitsOneBit) {
  for (const ImageSize roi : kRegions) {
    // Taking offset as bits, the largest one, 9, still fits: 333 pixels then need 43 bytes and the
    // step is 41 + 3 = 44.
    const int srcStep = roi.width + 1, dstStep = roi.width / 8 + 3;
    std::mt19937 g(uint32_t(roi.width * 7 + roi.height));
    Bytes src(std::size_t(srcStep) * roi.height);
    for (auto& b : src) b = uint8_t(g());
    for (DitherKind kind : {DitherNone, DitherDiffusionB}) {
      int s = 0;
      ASSERT_EQ(ovkiReduceBitsGetBufferSize(ChannelsC1, roi, 0, kind, &s), StatusOk);
      // The size is queried once, outside this loop, because the query takes no offset; the same
      // number of bytes has to do for all four.
      for (int offset : {0, 3, 7, 9}) {
        auto run = [&](Ptrs& p) {
          // The 0x5A fill gives the bits around the written pixels a known value on every run.
          Bytes out, dst(std::size_t(dstStep) * roi.height, 0x5A);
          keep(out,
               ovkiReduceBits_8u1u_C1R(src.data(), srcStep, dst.data(), dstStep, offset, roi, 0, 0, kind, 100, p[0]),
               dst.data(), dst.size());
          return out;
        };
        EXPECT_TRUE(holdsAtExactSize({{std::size_t(s), 1, "work"}}, run))
            << "ReduceBits_8u1u " << roi.width << "x" << roi.height << " kind " << kind << " offset " << offset;
      }
    }
  }
}

}  // namespace
