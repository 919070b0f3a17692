// Plan of the double-precision split-format prime-factor DFT.
#include <cstring>

#include "signal/transform/engine/dft_tables.h"
#include "signal/transform/engine/prime_plan.h"
#include "signal/transform/split/split.h"
#include "signal/transform/split/split64.h"

namespace ovk::split {

using engine::a64;
using engine::align64;
using engine::PrimeFactorPlan;
using engine::PrimeFactorStage;

// The engine's own test decides which lengths are accepted; its factors land in probe and are
// dropped. The plan is then filled by splitFactorList without the limits on prime size.
bool ownsFactorDft_64f(PrimeFactorPlan* plan, int n) {
  PrimeFactorPlan probe;
  std::memset(static_cast<void*>(&probe), 0, sizeof(probe));
  if (!engine::ownsTestDftPrimeFact<double>(&probe, n)) return false;
  return splitFactorList(plan, n, false);
}

namespace {

bool isGeneric(int len) { return len % 2 == 1 && len >= 15; }

// Scratch of the generic kernels in complex values.
int64_t scratchValues(const PrimeFactorPlan& p) {
  // foldedDft keeps four doubles per pair, which is P - 1 complex values, so P values are enough:
  // 32 doubles for P = 17.
  int64_t h = 0;
  const int L = p.lastStage;
  for (int k = 0; k <= L; ++k) {
    const PrimeFactorStage& s = p.stages[k];
    if (isGeneric(s.radix) && s.radix > h) h = s.radix;
    if (s.radix > 13 && s.columnCount % 2 == 0 && 2 * int64_t(s.radix) > h) h = 2 * int64_t(s.radix);
  }
  const int P = p.stages[L + 1].radix;
  if (isGeneric(P) && P > h) h = P;
  return h;
}

// Shared by the size query and the build so that both see the same stages. Run it once on a
// freshly factored plan, as orderStages may merge radices again. The restart limit has to be the
// one Driver compares with, or block counts and recursion would disagree.
void prepare(EngineDftSpec* spec, int n) {
  orderStages(spec->plan);
  stageNumbers(spec->plan, n, kSplit64Restart);
  spec->workBytes = int32_t((int64_t(n) + scratchValues(spec->plan)) * 16 + 128);
}

// Walks the tables in build order; with base given, builds them at *cursor.
// Returns their bytes, each counted rounded up to 64.
int64_t walkTables(EngineDftSpec* spec, int n, const Complex64f* base, int baseLength,
                   uint8_t** cursor) {
  PrimeFactorPlan& p = spec->plan;
  const int L = p.lastStage;
  const bool build = base != nullptr;
  int64_t total = 0;
  int lastLen = 0;
  const void* lastTable = nullptr;
  auto direct = [&](int len) -> const void* {
    // Only the latest length is remembered, so a table is shared between neighbouring equal
    // lengths. In the size pass the result stays null.
    if (len != lastLen) {
      total += engine::tabDftDirBytes<double>(len);
      lastLen = len;
      if (build) {
        uint8_t* at = align64<uint8_t>(*cursor);
        *cursor = engine::initTabDftDir<double>(len, base, baseLength, at);
        lastTable = at;
      }
    }
    return lastTable;
  };
  const int64_t step = build ? baseLength / n : 0;
  for (int k = 0; k <= L; ++k) {
    PrimeFactorStage& s = p.stages[k];
    const int R = s.radix, M = s.columnCount;
    // Other stages keep the null set when the factoriser cleared the plan; columnDft and the
    // kernel choice both take a non-null pointer as the sign to use the direct form.
    if (isGeneric(R)) s.directTable = direct(R);
    if (k == L && isGeneric(p.stages[L + 1].radix)) p.stages[L + 1].directTable = direct(p.stages[L + 1].radix);
    const int64_t H = int64_t(R) * M;
    total += a64(16 * H);
    if (!build) continue;
    auto* tw = align64<double>(*cursor);
    s.twiddleTable = tw;
    *cursor = reinterpret_cast<uint8_t*>(tw + 2 * H);
    const int im = splitIm64(M % 2 == 0);
    for (int m = 0; m < M; ++m)
      for (int r = R <= 13 ? 1 : 0; r < R; ++r) {
        // The base table may be longer than n, and step skips through it. r * m * stride stays
        // below n, so the index stays below baseLength.
        const Complex64f w = base[int64_t(r) * m * s.stride * step];
        const int64_t at = splitTwiddleAt64(R, M, r, m);
        tw[at] = w.re;
        tw[at + im] = w.im;
      }
  }
  // One offset per block of the last stage, counted within a single pass, so a restart keeps this
  // table short.
  const int32_t C = p.stages[L].blockCount;
  total += a64(4 * int64_t(C));
  if (build) {
    auto* idx = align64<int32_t>(*cursor);
    p.blockIndex = idx;
    *cursor = reinterpret_cast<uint8_t*>(idx + C);
    fillIndexTable(p, idx);
  }
  return total;
}

}  // namespace

StatusCode ownsGetSizeDftPrimeFact_AVX2_64f_64f(EngineDftSpec* spec, int n, int /*n2*/,
                                                int32_t* tableBytes, int32_t* initBytes) {
  prepare(spec, n);
  const int64_t total = walkTables(spec, n, nullptr, n, nullptr);
  *initBytes = 0;
  // The size is returned as an int32, so a larger total is refused with a size of 0.
  if (total > 2147483646) {
    *tableBytes = 0;
    return StatusBadSize;
  }
  *tableBytes = int32_t(total);
  return StatusOk;
}

void ownsInitDftPrimeFact_AVX2_64f_64f(EngineDftSpec* spec, int n, const Complex64f* base,
                                       int baseLength, uint8_t** cursor, uint8_t** /*initCursor*/) {
  // The stages are worked out anew here, which makes the build follow the layout that the size
  // query counted.
  prepare(spec, n);
  walkTables(spec, n, base, baseLength, cursor);
}

}  // namespace ovk::split
