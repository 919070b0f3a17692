// Test data for the deflate family, made in the test: text, binary records,
// runs, random bytes, the empty and one-byte inputs and sizes around the block
// and window boundaries; and raw zlib streams of it.
#ifndef OVK_TESTS_COMPRESSION_CORPUS_H
#define OVK_TESTS_COMPRESSION_CORPUS_H

#include <zlib.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace ovktest {

struct Sample {
  std::string name;
  std::vector<std::uint8_t> data;
};

inline std::vector<std::uint8_t> textData(std::size_t n, std::uint32_t seed = 1) {
  static const char* words[] = {"the",   "quick", "brown", "fox",    "jumps",  "over",  "lazy",   "dog",
                                "deflate", "stream", "block", "window", "match", "literal", "length", "distance",
                                "huffman", "code", "table", "zlib", "\n", ", ", ". ", "ovk"};
  std::mt19937 g(seed);
  std::vector<std::uint8_t> v;
  while (v.size() < n) {
    const std::string w = words[g() % (sizeof(words) / sizeof(words[0]))];
    v.insert(v.end(), w.begin(), w.end());
    v.push_back(' ');
  }
  v.resize(n);
  return v;
}

inline std::vector<std::uint8_t> randomData(std::size_t n, std::uint32_t seed = 2) {
  std::mt19937 g(seed);
  std::vector<std::uint8_t> v(n);
  for (auto& x : v) x = static_cast<std::uint8_t>(g());
  return v;
}

// Little-endian records with slowly changing fields: many short matches.
inline std::vector<std::uint8_t> binaryData(std::size_t n, std::uint32_t seed = 3) {
  std::mt19937 g(seed);
  std::vector<std::uint8_t> v;
  std::uint32_t a = 1000, b = 7;
  while (v.size() < n) {
    a += g() % 4;
    b ^= 1u << (g() % 3);
    const std::uint8_t rec[12] = {static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(a >> 8), 0, 0,
                                  static_cast<std::uint8_t>(b), 0, 0x3F, 0x80,
                                  static_cast<std::uint8_t>(g() % 16), 0xFF, 0xFE, 0};
    v.insert(v.end(), rec, rec + 12);
  }
  v.resize(n);
  return v;
}

// Runs of one byte and of short periods, with matches up to 258 and beyond.
inline std::vector<std::uint8_t> runData(std::size_t n, std::uint32_t seed = 4) {
  std::mt19937 g(seed);
  std::vector<std::uint8_t> v;
  while (v.size() < n) {
    const std::size_t len = 1 + g() % 700;
    const std::size_t period = 1 + g() % 17;
    std::uint8_t pat[17];
    for (auto& c : pat) c = static_cast<std::uint8_t>(g());
    for (std::size_t i = 0; i < len; ++i) v.push_back(pat[i % period]);
  }
  v.resize(n);
  return v;
}

// A random block repeated at distances near the window size.
inline std::vector<std::uint8_t> farRepeats(std::size_t n) {
  std::vector<std::uint8_t> v = randomData(32768 - 100, 5);
  const std::vector<std::uint8_t> r = randomData(200, 6);
  v.insert(v.end(), r.begin(), r.end());
  while (v.size() < n) {
    const std::size_t back = 32768 - (v.size() % 5);
    const std::size_t from = v.size() - std::min(back, v.size());
    for (std::size_t i = 0; i < 300 && v.size() < n; ++i) v.push_back(v[from + i]);
  }
  v.resize(n);
  return v;
}

inline std::vector<Sample> corpus() {
  std::vector<Sample> c;
  c.push_back({"empty", {}});
  c.push_back({"one byte", {0x5A}});
  c.push_back({"text 1000", textData(1000)});
  c.push_back({"text 100000", textData(100000)});
  c.push_back({"binary 50000", binaryData(50000)});
  c.push_back({"runs 80000", runData(80000)});
  c.push_back({"random 40000", randomData(40000)});
  c.push_back({"window 32767", textData(32767, 7)});
  c.push_back({"window 32768", binaryData(32768, 8)});
  c.push_back({"window 32769", runData(32769, 9)});
  c.push_back({"far repeats 120000", farRepeats(120000)});
  c.push_back({"zeros 70000", std::vector<std::uint8_t>(70000, 0)});
  return c;
}

// Raw deflate (no zlib wrapper) by zlib.
inline std::vector<std::uint8_t> zlibDeflate(const std::vector<std::uint8_t>& in, int level, int strategy,
                                             int memLevel = 8) {
  z_stream s{};
  deflateInit2(&s, level, Z_DEFLATED, -15, memLevel, strategy);
  std::vector<std::uint8_t> out(deflateBound(&s, in.size()) + 64);
  s.next_in = const_cast<Bytef*>(in.data());
  s.avail_in = static_cast<uInt>(in.size());
  s.next_out = out.data();
  s.avail_out = static_cast<uInt>(out.size());
  deflate(&s, Z_FINISH);
  out.resize(s.total_out);
  deflateEnd(&s);
  return out;
}

// Raw inflate by zlib; false when zlib rejects the stream or it does not end.
inline bool zlibInflate(const std::vector<std::uint8_t>& in, std::vector<std::uint8_t>& out, std::size_t expect) {
  z_stream s{};
  inflateInit2(&s, -15);
  out.assign(expect + 16, 0);
  s.next_in = const_cast<Bytef*>(in.data());
  s.avail_in = static_cast<uInt>(in.size());
  s.next_out = out.data();
  s.avail_out = static_cast<uInt>(out.size());
  const int r = inflate(&s, Z_FINISH);
  out.resize(s.total_out);
  inflateEnd(&s);
  return r == Z_STREAM_END;
}

}  // namespace ovktest

#endif  // OVK_TESTS_COMPRESSION_CORPUS_H
