// Memory the machine can still give, for tests of huge vectors that skip
// cleanly where it is not there.
#ifndef OVK_TESTS_COMMON_MEMORY_H
#define OVK_TESTS_COMMON_MEMORY_H

#include <cstdint>
#include <fstream>
#include <string>

namespace ovktest {

// MemAvailable of /proc/meminfo in bytes (0 when it cannot be read).
inline std::int64_t availableBytes() {
  std::ifstream in("/proc/meminfo");
  std::string key;
  std::int64_t kb = 0;
  while (in >> key >> kb) {
    if (key == "MemAvailable:") return kb * 1024;
    in.ignore(256, '\n');
  }
  return 0;
}

}  // namespace ovktest

#endif  // OVK_TESTS_COMMON_MEMORY_H
