// Masked copies and sets of one-, two- and four-byte pixels over long rows
// (the 64-pixel steps of the vector kernels) against the per-pixel rule
// they replace: a selected pixel takes the source's (or the value's)
// bytes, every other destination byte keeps its own. Masks by the word:
// none, all, one run at every start and length class, random pixels, one
// pixel; odd addresses and steps, several rows, contiguous (merged)
// regions; float sources carry NaN payloads, which move as bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "ovki.h"

namespace {

using Copy = std::function<StatusCode(const std::uint8_t*, int, std::uint8_t*, int, ImageSize, const std::uint8_t*, int)>;
using Set = std::function<StatusCode(const std::uint8_t*, std::uint8_t*, int, ImageSize, const std::uint8_t*, int)>;

struct Form {
  std::string name;
  int pixel;
  Copy copy;  // empty for a set
  Set set;
};

template <class T>
Copy copyOf(StatusCode (*f)(const T*, int, T*, int, ImageSize, const std::uint8_t*, int)) {
  return [f](const std::uint8_t* s, int ss, std::uint8_t* d, int ds, ImageSize r, const std::uint8_t* m, int ms) {
    return f(reinterpret_cast<const T*>(s), ss, reinterpret_cast<T*>(d), ds, r, m, ms);
  };
}
template <class T>
Set setOf(StatusCode (*f)(T, T*, int, ImageSize, const std::uint8_t*, int)) {
  return [f](const std::uint8_t* v, std::uint8_t* d, int ds, ImageSize r, const std::uint8_t* m, int ms) {
    T value;
    std::memcpy(&value, v, sizeof(T));
    return f(value, reinterpret_cast<T*>(d), ds, r, m, ms);
  };
}

std::vector<Form> forms() {
  return {
      {"ovkiCopy_8u_C1MR", 1, copyOf<std::uint8_t>(ovkiCopy_8u_C1MR), nullptr},
      {"ovkiCopy_16u_C1MR", 2, copyOf<std::uint16_t>(ovkiCopy_16u_C1MR), nullptr},
      {"ovkiCopy_16s_C1MR", 2, copyOf<std::int16_t>(ovkiCopy_16s_C1MR), nullptr},
      {"ovkiCopy_32s_C1MR", 4, copyOf<std::int32_t>(ovkiCopy_32s_C1MR), nullptr},
      {"ovkiCopy_32f_C1MR", 4, copyOf<float>(ovkiCopy_32f_C1MR), nullptr},
      {"ovkiCopy_8u_C4MR", 4,
       [](const std::uint8_t* s, int ss, std::uint8_t* d, int ds, ImageSize r, const std::uint8_t* m, int ms) {
         return ovkiCopy_8u_C4MR(s, ss, d, ds, r, m, ms);
       },
       nullptr},
      {"ovkiSet_8u_C1MR", 1, nullptr, setOf<std::uint8_t>(ovkiSet_8u_C1MR)},
      {"ovkiSet_16u_C1MR", 2, nullptr, setOf<std::uint16_t>(ovkiSet_16u_C1MR)},
      {"ovkiSet_16s_C1MR", 2, nullptr, setOf<std::int16_t>(ovkiSet_16s_C1MR)},
      {"ovkiSet_32f_C1MR", 4, nullptr, setOf<float>(ovkiSet_32f_C1MR)},
      {"ovkiSet_8u_C4MR", 4, nullptr,
       [](const std::uint8_t* v, std::uint8_t* d, int ds, ImageSize r, const std::uint8_t* m, int ms) {
         return ovkiSet_8u_C4MR(v, d, ds, r, m, ms);
       }},
  };
}

// Mask patterns of one row, word by word (64 pixels).
enum Pattern { kRandom, kNone, kAll, kRun, kSingle, kMixedWords, kPatterns };

void fillMask(std::uint8_t* m, int w, Pattern p, std::mt19937& g) {
  for (int x = 0; x < w; ++x) {
    const int word = x / 64, i = x % 64;
    bool sel = false;
    switch (p) {
      case kRandom: sel = g() % 2; break;
      case kNone: sel = false; break;
      case kAll: sel = true; break;
      case kRun: {
        // One run a word: start and length change with the word.
        const int start = (word * 13) % 64, len = 1 + (word * 29) % (64 - start);
        sel = i >= start && i < start + len;
        break;
      }
      case kSingle: sel = i == (word * 31) % 64; break;
      case kMixedWords: sel = word % 4 == 0 ? false : word % 4 == 1 ? true : word % 4 == 2 ? (g() % 5 == 0) : (i < 63); break;
      default: break;
    }
    m[x] = sel ? static_cast<std::uint8_t>(1 + g() % 255) : 0;
  }
}

TEST(MaskedRows, LongRowsMatchThePixelRule) {
  std::mt19937 g(77);
  for (const Form& f : forms())
    for (int w : {64, 65, 127, 128, 191, 200, 256, 333})
      for (int pattern = 0; pattern < kPatterns; ++pattern)
        for (int off : {0, 1, 3})
          for (bool contiguous : {false, true}) {
            const int P = f.pixel, h = 3;
            // Odd steps, or rows that touch (one merged row).
            const int step = contiguous ? w * P : w * P + 5, maskStep = contiguous ? w : w + 3;
            std::vector<std::uint8_t> src(std::size_t(step) * h + 16), dst(src.size()), mask(std::size_t(maskStep) * h + 16);
            for (auto& b : src) b = static_cast<std::uint8_t>(g());
            for (auto& b : dst) b = static_cast<std::uint8_t>(g());
            // NaN payloads in the float sources.
            for (std::size_t i = 0; P == 4 && i + 4 <= src.size(); i += 12) {
              const std::uint32_t nan = 0x7F800001u | (g() & 0x803FFFFFu);
              std::memcpy(&src[i], &nan, 4);
            }
            std::uint8_t* m = mask.data() + 1;
            for (int y = 0; y < h; ++y) fillMask(m + std::size_t(y) * maskStep, w, Pattern(pattern), g);
            std::uint8_t value[4] = {0x5A, 0xC3, 0x0F, 0x81};
            const std::uint8_t* s = src.data() + off;
            std::vector<std::uint8_t> want = dst;
            std::uint8_t* dw = want.data() + off;
            for (int y = 0; y < h; ++y)
              for (int x = 0; x < w; ++x)
                if (m[std::size_t(y) * maskStep + x])
                  std::memcpy(dw + std::size_t(y) * step + std::size_t(x) * P,
                              f.copy ? s + std::size_t(y) * step + std::size_t(x) * P : value, std::size_t(P));
            std::uint8_t* d = dst.data() + off;
            const StatusCode st = f.copy ? f.copy(s, step, d, step, {w, h}, m, maskStep)
                                         : f.set(value, d, step, {w, h}, m, maskStep);
            ASSERT_EQ(st, StatusOk) << f.name;
            ASSERT_EQ(dst, want) << f.name << " width " << w << " pattern " << pattern << " offset " << off
                                 << (contiguous ? " contiguous" : "");
          }
}

}  // namespace
