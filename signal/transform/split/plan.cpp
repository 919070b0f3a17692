// Factoriser and plan of the split-format prime-factor DFT.
#include <cstring>

#include "signal/transform/engine/dft_tables.h"
#include "signal/transform/split/split.h"

namespace ovk::split {

using engine::a64;
using engine::align64;
using engine::PrimeFactorPlan;
using engine::PrimeFactorStage;

// Divides out factors of 4 first, puts a leftover 2 in front of them, then takes odd primes in
// ascending order; what trial division leaves becomes the innermost length. For n = 360 that gives
// 2, 4, 3, 3 and innermost 5. The plan is cleared and written only on success, so a false return
// leaves it as it was.
bool splitFactorList(PrimeFactorPlan* plan, int n, bool limited) {
  int32_t rad[engine::kPfMaxRecords];
  int rec = 0;
  int64_t c = n;
  while (c % 4 == 0) {
    rad[rec++] = 4;
    c /= 4;
  }
  bool lone2 = false;
  if (c % 2 == 0) {
    for (int k = rec; k > 0; --k) rad[k] = rad[k - 1];
    rad[0] = 2;
    ++rec;
    c /= 2;
    // Holds only for n = 2 * odd. A 3 found next then joins the 2 as radix 6: n = 30 gives 6 and
    // innermost 5.
    lone2 = rec == 1;
  }
  for (int64_t d = 3; d * d <= c;) {
    if (c % d != 0) {
      if (limited && d > 48) return false;
      d += 2;
      continue;
    }
    if (lone2 && d == 3) {
      rad[0] = 6;
      lone2 = false;
    } else {
      // Needs room for this radix and for the innermost length stored after it.
      if (rec + 2 > engine::kPfMaxRecords) return false;
      rad[rec++] = int32_t(d);
    }
    lone2 = false;
    c /= d;
  }
  // An odd prime n leaves no stage radix. With limits on, the innermost prime may exceed 50 only
  // when 4 divides n: 212 = 4 * 53 passes, 159 = 3 * 53 does not.
  if (rec == 0 || (limited && c > (n % 4 == 0 ? 150 : 50))) return false;
  int last = rec - 1;
  if (c == 3 && lone2) {
    // a final 3 after a lone 2 joins it as 6 (only for n = 6, below the plan)
    rad[0] = 6;
    return false;
  }
  std::memset(static_cast<void*>(plan), 0, sizeof(*plan));
  for (int k = 0; k < rec; ++k) plan->stages[k].radix = rad[k];
  plan->stages[rec].radix = int32_t(c);
  plan->lastStage = last;
  return true;
}

// Final stage order: a 4 after the leading 2 or 4 joins it (8 or 16), then
// the even leading radix and the innermost prime change places.
void orderStages(PrimeFactorPlan& p) {
  // Expects the radices as splitFactorList wrote them, because a second run can merge again: 5, 4,
  // 8 would turn into 20, 8. For 360, 2, 4, 3, 3, 5 becomes 8, 3, 3, 5 and, after the exchange, 5,
  // 3, 3, 8.
  int L = p.lastStage;
  PrimeFactorStage* s = p.stages;
  if (L >= 1 && s[1].radix == 4 && s[0].radix != 6) {
    s[0].radix *= 4;
    for (int k = 1; k <= L; ++k) s[k].radix = s[k + 1].radix;
    s[L + 1].radix = 0;
    --L;
  }
  const int r0 = s[0].radix;
  if (r0 == 2 || r0 == 4 || r0 == 6 || r0 == 8 || r0 == 16) {
    s[0].radix = s[L + 1].radix;
    s[L + 1].radix = r0;
  }
  p.lastStage = L;
}

// Columns, strides and counts of every stage; a pass restarts its block
// count after a stage of at least restartAt values.
void stageNumbers(PrimeFactorPlan& p, int n, int64_t restartAt) {
  int64_t m = n, S = 1, F = 1, prevH = 0, prevR = 1;
  for (int k = 0; k <= p.lastStage; ++k) {
    PrimeFactorStage& s = p.stages[k];
    if (k > 0) {
      S *= prevR;
      // After a stage of restartAt or more values the drivers enter its children one at a time, so
      // counting starts again at 1. Without a restart the count equals the stride: 1, 5, 15 for
      // 360.
      F = prevH >= restartAt ? 1 : F * prevR;
    }
    m /= s.radix;
    s.columnCount = int32_t(m);
    s.stride = int32_t(S);
    s.blockCount = int32_t(F);
    prevH = s.radix * m;
    prevR = s.radix;
  }
  PrimeFactorStage& in = p.stages[p.lastStage + 1];
  in.columnCount = in.radix;
}

// Entry b is the input offset where block b of the last stage starts, relative to the source of
// the current pass. For 360 the 15 entries begin 0, 5, 10, 1, 6, 11.
void fillIndexTable(const PrimeFactorPlan& p, int32_t* idx) {
  const int L = p.lastStage;
  const int32_t F = p.stages[L].blockCount;
  idx[0] = 0;
  int64_t c = 1;
  for (int k = L - 1; k >= 0; --k) {
    const int32_t R = p.stages[k].radix;
    if (c < F) {
      // r must run downwards: every r reads the first c entries, and r = 0 overwrites them in
      // place.
      for (int r = R - 1; r >= 0; --r)
        for (int64_t x = c - 1; x >= 0; --x) idx[r * c + x] = idx[x] * R + r;
      c *= R;
    } else {
      // The table is full, so the outer radices only scale it; the driver adds their digits to the
      // source pointer. For 12000 the 15 entries from radices 5 and 3 are scaled by 4 and by 5.
      for (int64_t x = 0; x < c; ++x) idx[x] *= R;
    }
  }
}

bool ownsFactorDft_32f(PrimeFactorPlan* plan, int n) { return splitFactorList(plan, n, true); }

namespace {

bool needsDirect(int len) { return len % 2 == 1 && len >= 15; }

int64_t dirBytes(int len) { return a64(8 * int64_t(len) * (len + 2)); }

// The scratch of the generic kernels, in complex values.
int64_t scratchValues(const PrimeFactorPlan& p) {
  // columnDft stores R - 1 sums and differences, so R values cover a direct length.
  int64_t h = 0;
  const int L = p.lastStage;
  for (int k = 0; k <= L; ++k) {
    const int r = p.stages[k].radix;
    if (needsDirect(r) && r > h) h = r;
    if (r >= 14 && p.stages[k].columnCount % 4 == 0 && 4 * int64_t(r) > h) h = 4 * int64_t(r);
  }
  const int P = p.stages[L + 1].radix;
  if (needsDirect(P) && P > h) h = P;
  return h;
}

// Walks the tables in the builder's order; with roots given, builds them at
// the cursor. Returns the bytes they take, each table counted rounded to 64.
int64_t walkTables(EngineDftSpec* spec, int n, const Complex32f* roots, int b, uint8_t** cursor) {
  PrimeFactorPlan& p = spec->plan;
  const int L = p.lastStage;
  int64_t total = 0;
  int lastLen = 0;
  const void* lastTable = nullptr;
  const bool build = roots != nullptr;
  auto direct = [&](int len) -> const void* {
    // Neighbouring equal lengths share one table: 289 = 17 * 17 counts and builds it once.
    if (len == lastLen) return lastTable;
    total += dirBytes(len);
    lastLen = len;
    lastTable = nullptr;
    if (build) {
      uint8_t* at = align64<uint8_t>(*cursor);
      *cursor = engine::initTabDftDir<float>(len, roots, b, at);
      lastTable = at;
    }
    return lastTable;
  };
  for (int k = 0; k <= L; ++k) {
    PrimeFactorStage& s = p.stages[k];
    const int r = s.radix, m = s.columnCount;
    s.directTable = needsDirect(r) ? direct(r) : nullptr;
    // The innermost direct table is placed before the last stage's twiddles, and may be the one
    // just built for that stage.
    if (k == L) {
      PrimeFactorStage& in = p.stages[L + 1];
      in.directTable = needsDirect(in.radix) ? direct(in.radix) : nullptr;
      in.twiddleTable = nullptr;
    }
    const int64_t H = int64_t(r) * m;
    total += a64(8 * H);
    if (!build) continue;
    auto* tw = align64<float>(*cursor);
    s.twiddleTable = tw;
    *cursor = reinterpret_cast<uint8_t*>(tw) + 8 * H;
    const int64_t step = int64_t(s.stride) * (b / n);
    const int first = r <= 13 ? 1 : 0;
    // With odd m and a radix up to 13 the column 0 slots stay unwritten, so a kernel must not read
    // them; blockColumn skips them through its plain flag.
    const bool loneZero = m % 4 != 0 && (m & 1) && r <= 13;
    const int im = splitImStep(m);
    for (int j = loneZero ? 1 : 0; j < m; ++j)
      for (int q = first; q < r; ++q) {
        // The index stays below b, since q * j * stride is less than r * m * stride = n.
        const Complex32f w = roots[int64_t(q) * j * step];
        const int64_t at = splitTwiddleAt(r, m, q, j);
        tw[at] = w.re;
        tw[at + im] = w.im;
      }
  }
  const int32_t F = p.stages[L].blockCount;
  total += a64(4 * int64_t(F));
  if (build) {
    auto* idx = align64<int32_t>(*cursor);
    p.blockIndex = idx;
    *cursor = reinterpret_cast<uint8_t*>(idx + F);
    fillIndexTable(p, idx);
  }
  return total;
}

}  // namespace

StatusCode ownsGetSizeDftPrimeFact_AVX2_32f_32f(EngineDftSpec* spec, int n, int /*n2*/,
                                                int32_t* tableBytes, int32_t* initBytes) {
  orderStages(spec->plan);
  stageNumbers(spec->plan, n, 2001);
  // The driver rounds the scratch start after the n work values up to an aligned address; the
  // extra 128 bytes leave room for that.
  spec->workBytes = int32_t(8 * int64_t(n) + 8 * scratchValues(spec->plan) + 128);
  const int64_t total = walkTables(spec, n, nullptr, n, nullptr);
  if (total > 2147483646) {
    *tableBytes = 0;
    *initBytes = 0;
    return StatusBadSize;
  }
  *tableBytes = int32_t(total);
  *initBytes = 0;
  return StatusOk;
}

void ownsInitDftPrimeFact_AVX2_32f_32f(EngineDftSpec* spec, int n, const Complex32f* roots, int b,
                                       uint8_t** cursor, uint8_t** /*initCursor*/) {
  // Repeats the steps of the size query, so the tables get the same order and sizes. The plan must
  // again come straight from the factoriser.
  orderStages(spec->plan);
  stageNumbers(spec->plan, n, 2001);
  spec->workBytes = int32_t(8 * int64_t(n) + 8 * scratchValues(spec->plan) + 128);
  walkTables(spec, n, roots, b, cursor);
}

}  // namespace ovk::split
