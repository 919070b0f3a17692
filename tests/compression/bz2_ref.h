// Plain reference of the bzip2 run-length format for tests and fuzz targets:
// after four equal bytes comes the count of further copies, and a fresh run
// starts after it; four equal bytes at the end without a count are literals.
#ifndef OVK_TESTS_COMPRESSION_BZ2_REF_H
#define OVK_TESTS_COMPRESSION_BZ2_REF_H

#include <cstdint>
#include <vector>

namespace ovktest {

inline std::vector<std::uint8_t> bz2RleDecodeRef(const std::vector<std::uint8_t>& in) {
  std::vector<std::uint8_t> out;
  int last = -1, count = 0;
  for (std::size_t i = 0; i < in.size();) {
    const std::uint8_t b = in[i++];
    out.push_back(b);
    count = b == last ? count + 1 : 1;
    last = b;
    if (count == 4 && i < in.size()) {
      out.insert(out.end(), in[i++], b);
      count = 0;
    }
  }
  return out;
}

}  // namespace ovktest

#endif  // OVK_TESTS_COMPRESSION_BZ2_REF_H
