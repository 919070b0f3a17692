// Hides processor features from the libraries' kernel choice for a scope, so
// that every kernel a feature selects can be run on one machine.
#ifndef OVK_TESTS_COMMON_FEATURES_H
#define OVK_TESTS_COMMON_FEATURES_H

#include <cstdint>

#include "ovkcore.h"

namespace ovktest {

class ScopedMask {
 public:
  explicit ScopedMask(std::uint64_t hidden) : prev_(ovkCoreMaskFeatures(hidden)) {}
  ~ScopedMask() { ovkCoreMaskFeatures(prev_); }
  ScopedMask(const ScopedMask&) = delete;
  ScopedMask& operator=(const ScopedMask&) = delete;

 private:
  std::uint64_t prev_;
};

}  // namespace ovktest

#endif  // OVK_TESTS_COMMON_FEATURES_H
