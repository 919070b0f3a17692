// Kernel choice of the compression library: the core's feature answer is asked
// afresh on every call and nothing is cached, so masking a feature off takes
// effect at the next call.
#ifndef OVK_COMPRESSION_FRAME_FEATURES_H
#define OVK_COMPRESSION_FRAME_FEATURES_H

#include <cstdint>

#include "ovkcore.h"

namespace ovk::dc {

constexpr std::uint64_t kFeatureClmul = 0x800;  // carry-less multiplication
constexpr std::uint64_t kFeatureCrc32 = 0x80;   // the CRC32 instruction
// Carry-less multiplication on 256-bit vectors, with the 128-bit one.
constexpr std::uint64_t kFeatureClmulWide = OVK_FEATURE_VPCLMUL | kFeatureClmul;

inline bool hasFeature(std::uint64_t mask) { return ownGetFeature(mask) != 0; }

// First entry of the list whose feature is present; the last entry is the
// portable kernel and carries the mask 0.
template <class Fn>
struct FeatureKernel {
  std::uint64_t mask;
  Fn kernel;
};

template <class Fn, std::size_t N>
inline Fn chooseKernel(const FeatureKernel<Fn> (&list)[N]) {
  for (std::size_t i = 0; i + 1 < N; ++i) {
    if (hasFeature(list[i].mask)) return list[i].kernel;
  }
  return list[N - 1].kernel;
}

}  // namespace ovk::dc

#endif  // OVK_COMPRESSION_FRAME_FEATURES_H
