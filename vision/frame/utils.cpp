/*
 * Builds a table of float powers of two at compile time and reads scale factors from it, beside a
 * cache-size query and a 32-byte row alignment test.
 */
#include "vision/frame/utils.h"

#include <cstdint>
#include <limits>

#include "ovkcore.h"

namespace ovk {
namespace {

constexpr float pow2(int e) {
  // Exact powers of two from 2^-149 to 2^127, built by repeated scaling so
  // that the denormal range is exact too.
  float v = 1.0f;
  if (e >= 0) {
    for (int k = 0; k < e; ++k) v *= 2.0f;
  } else {
    for (int k = 0; k < -e; ++k) v *= 0.5f;
  }
  return v;
}

struct ScaleTable {
  float v[279];
};

constexpr ScaleTable buildTable() {
  ScaleTable t{};
  t.v[0] = std::numeric_limits<float>::infinity();
  for (int i = 1; i <= 277; ++i) t.v[i] = pow2(128 - i);
  t.v[278] = 0.0f;
  return t;
}

constexpr ScaleTable kTable = buildTable();
static_assert(kTable.v[128] == 1.0f, "entry 128 is 1");
static_assert(kTable.v[277] == std::numeric_limits<float>::denorm_min(), "entry 277 is 2^-149");

}  // namespace

const float (&intfTable)[279] = kTable.v;

std::int32_t owncvGetCacheSize() {
  std::int32_t size = 0;
  (void)ovkGetMaxCacheSizeB(&size);
  return size;
}

std::int32_t owncvRowMatrAlErr_31(const void* const* rows, std::int32_t count) {
  for (std::int32_t i = 0; i < count; ++i) {
    // Only the addresses are tested, the rows are not read; a count of 0 gives 0.
    if ((reinterpret_cast<std::uintptr_t>(rows[i]) & 31u) != 0) return 1;
  }
  return 0;
}

float owncvGetScale_32s32f(std::int32_t scaleFactor) {
  std::int32_t s = scaleFactor;
  // The clamp keeps the index 128 + s within 0 to 278: factor 3 reads entry 131, 2^-3, while -128
  // gives infinity and 150 gives 0.
  if (s < -128) s = -128;
  if (s > 150) s = 150;
  return intfTable[128 + s];
}

}  // namespace ovk
