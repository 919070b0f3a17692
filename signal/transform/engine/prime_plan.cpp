// Prime-factor plan: factorisation (hand table, then the generic rule),
// preparation, stage geometry, tables, and its execution over the stage
// kernels.
#include "signal/transform/engine/prime_plan.h"

#include <array>
#include <cstring>

#include "signal/transform/engine/dft_tables.h"
#include "signal/transform/prime/prime.h"
#include "signal/transform/radix/radix.h"

namespace ovk::engine {
namespace {

struct HandRow {
  int16_t n;
  int8_t r[4];
};
// Radices in record order; a zero ends a row.
constexpr HandRow kHand[] = {
    {18, {6, 3}},       {24, {3, 8}},       {28, {4, 7}},       {30, {5, 6}},
    {36, {6, 6}},       {40, {5, 8}},       {42, {7, 6}},       {48, {6, 8}},
    {50, {10, 5}},      {56, {7, 8}},       {60, {10, 6}},      {63, {7, 9}},
    {66, {6, 11}},      {70, {10, 7}},      {75, {15, 5}},      {80, {5, 16}},
    {84, {14, 6}},      {88, {11, 8}},      {90, {10, 9}},      {96, {6, 16}},
    {98, {7, 14}},      {100, {4, 5, 5}},   {105, {15, 7}},     {108, {9, 12}},
    {110, {10, 11}},    {112, {7, 16}},     {120, {15, 8}},     {126, {14, 9}},
    {140, {10, 14}},    {144, {12, 12}},    {160, {10, 16}},    {162, {6, 3, 9}},
    {168, {14, 12}},    {174, {6, 29}},     {176, {11, 16}},    {180, {15, 12}},
    {192, {12, 16}},    {208, {13, 16}},    {210, {15, 14}},    {216, {3, 9, 8}},
    {224, {14, 16}},    {240, {15, 16}},    {250, {10, 5, 5}},  {252, {4, 9, 7}},
    {255, {15, 17}},    {288, {3, 6, 16}},  {320, {4, 5, 16}},  {336, {7, 3, 16}},
    {360, {5, 9, 8}},   {384, {6, 8, 8}},   {400, {5, 5, 16}},  {432, {6, 9, 8}},
    {440, {11, 5, 8}},  {448, {7, 8, 8}},   {456, {3, 8, 19}},  {480, {6, 5, 16}},
    {500, {5, 5, 4, 5}}, {504, {7, 9, 8}},  {640, {8, 5, 16}},  {656, {16, 41}},
    {720, {15, 3, 16}}, {864, {6, 9, 16}},  {960, {15, 8, 8}},  {1000, {5, 5, 5, 8}},
    {1248, {12, 13, 8}}, {1280, {16, 5, 16}}, {1458, {2, 9, 9, 9}}, {1728, {12, 9, 16}},
    {1920, {8, 15, 16}}, {1960, {5, 7, 7, 8}}, {2916, {6, 6, 9, 9}}, {4116, {7, 7, 12, 7}},
};
// The rows that differ in single precision.
constexpr HandRow kHandSingle[] = {{250, {5, 10, 5}}, {288, {6, 3, 16}}, {480, {6, 10, 8}}};

template <class T>
bool handRow(int n, int32_t* r, int* count) {
  const HandRow* row = nullptr;
  if constexpr (sizeof(T) == 4)
    for (const HandRow& h : kHandSingle)
      if (h.n == n) row = &h;
  if (!row)
    for (const HandRow& h : kHand)
      if (h.n == n) row = &h;
  if (!row) return false;
  int c = 0;
  while (c < 4 && row->r[c]) r[c] = row->r[c], ++c;
  *count = c;
  return true;
}

template <class T>
bool genericRule(int x, bool merge9, int32_t* r, int* count) {
  constexpr int kTrialLimit = sizeof(T) == 4 ? 47 : 73;
  int i = 0, c = x;
  while (c % 4 == 0) r[i++] = 4, c /= 4;
  if (c % 2 == 0) {
    r[i++] = 4;
    r[0] = 2;
    c /= 2;
  }
  if (c >= 9) {
    int t = 3;
    while (int64_t(t) * t <= c) {
      if (c % t == 0) {
        if (merge9 && i > 0 && t == 3 && r[i - 1] == 3) {
          r[i - 1] = 9;
        } else {
          r[i++] = t;
          if (t == 3 && r[0] == 2 && r[1] != 4) {
            r[0] = 6;
            --i;
          }
        }
        c /= t;
        if (i >= kPfMaxRecords - 1) return false;
      } else {
        if (t > kTrialLimit) return false;
        t += 2;
      }
    }
  }
  if (i == 0) return false;
  int lastLimit;
  if constexpr (sizeof(T) == 4) lastLimit = x % 4 == 0 ? 150 : 50;
  else lastLimit = x % 2 == 1 ? 75 : 150;
  if (c > lastLimit) return false;
  r[i++] = c;
  if (c == 3 && r[0] == 2 && i > 1 && r[1] != 4) {
    r[0] = 6;
    --i;
  } else if (merge9 && c == 3 && i >= 2 && r[i - 2] == 3) {
    r[i - 2] = 9;
    --i;
  }
  *count = i;
  return true;
}

// Preparation: a leading 4 folds into record 0; a short last radix without
// its own kernel swaps with a record 0 of 6, 8 or 16.
void prepare(int32_t* r, int* count) {
  int c = *count;
  if (c >= 3 && r[1] == 4 && r[0] != 6) {
    r[0] *= 4;
    for (int k = 1; k + 1 < c; ++k) r[k] = r[k + 1];
    --c;
  }
  const int last = r[c - 1];
  if (last <= 15 && last != 3 && last != 8 && last != 13 &&
      (r[0] == 6 || r[0] == 8 || r[0] == 16)) {
    r[c - 1] = r[0];
    r[0] = last;
  }
  *count = c;
}

// Radices below 17 with a twiddled stage kernel of their own.
constexpr bool kStageKernel[17] = {false, false, true, true, true, true, true, true, true,
                                   true,  true,  true,  true,  true,  true,  true,  true};

// Whether the kernels of this build run the prepared radices: twiddled
// records with a stage kernel or of 17 and more (generic), a first stage
// with a dedicated kernel or a direct table (odd lengths of 15 and more).
template <class T>
bool kernelsPresent(const int32_t* r, int count) {
  for (int j = 0; j + 1 < count; ++j)
    if (!((r[j] >= 2 && r[j] <= 16 && kStageKernel[r[j]]) || (r[j] >= 17 && r[j] % 2 == 1))) return false;
  const int P = r[count - 1];
  return primeFirstKernel<T, false>(P) != nullptr || (P >= 15 && P % 2 == 1);
}

int stageLayoutBytes(int R, int M, int E) {
  constexpr int kRow = 64;
  if (R <= 16) {
    const int G = kRow / E;
    return R * ((M + G - 1) / G) * G * E;
  }
  return int(a64(int64_t(R) * M * E));
}

bool needsDirect(int R) { return R % 2 == 1 && R >= 15; }

// Whether the twiddled record runs every column on split pairs of whole
// groups (G columns of E bytes fill 64 bytes): a dedicated stage of a radix
// that runs split, over a multiple of G columns.
bool splitCapable(const PrimeFactorStage& s, int E) {
  return s.radix <= 16 && radixRunsSplit(s.radix) && s.columnCount % (64 / E) == 0;
}

// Geometry of the twiddled records and their row layouts (E bytes an
// element); returns the largest odd radix of 15 and more (0 when there is
// none).
int geometry(PrimeFactorPlan* p, int n, int E) {
  const int c = p->lastStage;
  int stride = 1, sub = n, blocks = 1, maxR = 0;
  for (int j = 0; j <= c; ++j) {
    PrimeFactorStage& s = p->stages[j];
    const int len = sub;
    sub /= s.radix;
    s.columnCount = sub;
    s.stride = stride;
    s.blockCount = blocks;
    blocks = len >= kPfSplitLen + 1 ? 1 : blocks * s.radix;
    stride *= s.radix;
    if (needsDirect(s.radix) && s.radix > maxR) maxR = s.radix;
  }
  p->splitStages = 0;
  for (int j = 0; j <= c; ++j)
    if (splitCapable(p->stages[j], E)) p->splitStages |= 1 << j;
  // The one twiddled record of a plan runs its copy of fixed geometry where
  // it has one: on interleaved rows and twiddles (no rows handed on split).
  if (c == 0 && radixFixedGeometry(p->stages[0].radix, p->stages[0].columnCount)) p->splitStages = 0;
  const int P = p->stages[c + 1].radix;
  if (needsDirect(P) && P > maxR) maxR = P;
  return maxR;
}

}  // namespace

template <class T>
bool ownsTestDftPrimeFact(PrimeFactorPlan* plan, int n) {
  int32_t r[kPfMaxRecords];
  int count = 0;
  if (!handRow<T>(n, r, &count) && !genericRule<T>(n, true, r, &count)) return false;
  if (count < 2) return false;
  int prepared = count;
  int32_t q[kPfMaxRecords];
  std::memcpy(q, r, sizeof(int32_t) * count);
  prepare(q, &prepared);
  if (!kernelsPresent<T>(q, prepared)) return false;
  for (int j = 0; j < count; ++j) plan->stages[j].radix = r[j];
  plan->lastStage = count - 2;
  return true;
}

template <class T>
int64_t pfGetSize(EngineDftSpec* spec, int n) {
  PrimeFactorPlan* p = &spec->plan;
  int32_t r[kPfMaxRecords];
  int count = p->lastStage + 2;
  for (int j = 0; j < count; ++j) r[j] = p->stages[j].radix;
  prepare(r, &count);
  for (int j = 0; j < kPfMaxRecords; ++j) p->stages[j] = {j < count ? r[j] : 0, 0, 0, 0, nullptr, nullptr};
  p->lastStage = count - 2;
  constexpr int E = sizeof(Cplx<T>);
  const int maxR = geometry(p, n, E);
  int64_t bytes = 0;
  int lastDirect = 0;
  for (int j = 0; j <= p->lastStage; ++j) {
    const PrimeFactorStage& s = p->stages[j];
    if (needsDirect(s.radix) && s.radix != lastDirect) {
      bytes += tabDftDirBytes<T>(s.radix);
      lastDirect = s.radix;
    }
    if (j == p->lastStage) {
      const int P = p->stages[j + 1].radix;
      if (needsDirect(P) && P != lastDirect) bytes += tabDftDirBytes<T>(P);
    }
    bytes += stageLayoutBytes(s.radix, s.columnCount, E);
  }
  bytes += a64(4 * int64_t(p->stages[p->lastStage].blockCount));
  spec->workBytes = int32_t((int64_t(n) + maxR) * E + 128);
  return bytes;
}

template <class T>
uint8_t* pfInit(EngineDftSpec* spec, int n, const Cplx<T>* root, int baseLength,
                uint8_t* cursor) {
  pfGetSize<T>(spec, n);
  PrimeFactorPlan* p = &spec->plan;
  const int c = p->lastStage;
  const int sc = baseLength / n;
  constexpr int E = sizeof(Cplx<T>);
  const void* lastTable = nullptr;
  int lastDirect = 0;
  auto direct = [&](int R) -> const void* {
    if (R != lastDirect) {
      uint8_t* at = align64<uint8_t>(cursor);
      cursor = initTabDftDir<T>(R, root, baseLength, at);
      lastTable = at;
      lastDirect = R;
    }
    return lastTable;
  };
  for (int j = 0; j <= c; ++j) {
    PrimeFactorStage& s = p->stages[j];
    const int R = s.radix, M = s.columnCount;
    if (needsDirect(R)) s.directTable = direct(R);
    if (j == c && needsDirect(p->stages[c + 1].radix)) {
      // the last radix does not replace the table counted last
      const int P = p->stages[c + 1].radix;
      if (P == lastDirect) {
        p->stages[c + 1].directTable = lastTable;
      } else {
        uint8_t* at = align64<uint8_t>(cursor);
        cursor = initTabDftDir<T>(P, root, baseLength, at);
        p->stages[c + 1].directTable = at;
      }
    }
    auto* tw = align64<Cplx<T>>(cursor);
    const int bytes = stageLayoutBytes(R, M, E);
    const int64_t L = s.stride;
    if (R <= 16) {
      std::memset(static_cast<void*>(tw), 0, size_t(bytes));
      const int G = 64 / E;
      for (int k = 0; k < M; ++k)
        for (int r = 1; r < R; ++r)
          tw[(int64_t(k / G) * (R - 1) + (r - 1)) * G + k % G] =
              root[(int64_t(r) * k * L * sc) % baseLength];
      // the twiddle runs of a stage on split groups in the layout it reads
      if (p->splitStages >> j & 1) splitGroups<T>(tw, int64_t(M / G) * (R - 1));
    } else {
      for (int k = 0; k < M; ++k)
        for (int r = 0; r < R; ++r) tw[int64_t(k) * R + r] = root[(int64_t(r) * k * L * sc) % baseLength];
    }
    s.twiddleTable = tw;
    cursor = reinterpret_cast<uint8_t*>(tw) + bytes;
  }
  // Block index: digit reversal over the breadth-first records, scaled.
  auto* idx = align64<int32_t>(cursor);
  const int H = p->stages[c].blockCount;
  idx[0] = 0;
  int len = 1;
  for (int s = c - 1; s >= 0; --s) {
    const int R = p->stages[s].radix;
    if (len < H) {
      for (int q = R - 1; q >= 0; --q)
        for (int k = len - 1; k >= 0; --k) idx[q * len + k] = idx[k] * R + q;
      len *= R;
    } else {
      for (int k = 0; k < len; ++k) idx[k] *= R;
    }
  }
  p->blockIndex = idx;
  return reinterpret_cast<uint8_t*>(idx + H);
}

namespace {

template <class T, bool kInv>
struct Runner {
  const PrimeFactorPlan* p;
  Cplx<T>* scratch;

  // The first-stage pass over `blocks` index entries.
  void first(const Cplx<T>* src, Cplx<T>* out, int blocks) const {
    const int c = p->lastStage;
    const PrimeFactorStage& s = p->stages[c];
    const int P = p->stages[c + 1].radix;
    if (PrimeFirstFn<T> fn = primeFirstKernel<T, kInv>(P)) {
      fn(src, uint32_t(s.stride), out, uint32_t(s.radix), uint32_t(blocks), p->blockIndex);
      return;
    }
    for (int b = 0; b < blocks; ++b)
      ownscDftPrime<T, kInv>(src + (blocks == 1 && s.stride == 1 ? 0 : p->blockIndex[b]),
                             s.stride, out + int64_t(b) * s.radix * P, P, s.radix,
                             p->stages[c + 1].directTable);
  }
  // Twiddled pass of record j over `blocks` blocks.
  void pass(int j, const Cplx<T>* in, Cplx<T>* out, int blocks) const {
    const PrimeFactorStage& s = p->stages[j];
    const auto* tw = static_cast<const Cplx<T>*>(s.twiddleTable);
    const int R = s.radix, M = s.columnCount;
    const int64_t span = int64_t(R) * M;
    if (R <= 16) {
      stageOf(*p, j)(in, out, M, blocks, tw);
      return;
    }
    for (int b = 0; b < blocks; ++b)
      ownscDftFact<T, kInv>(in + b * span, out + b * span, R, M, s.directTable, tw, scratch);
  }
  // The kernel of record j (radix 16 at most) in its layouts.
  static RadixStageFn<T> stageOf(const PrimeFactorPlan& plan, int j) { return kStages[stageEntry(plan, j)]; }
  // Its entry in kStages: 17 * layout + radix, layout 0 the plain stage,
  // 1 + L the stage on split twiddles with the row layouts L.
  static int stageEntry(const PrimeFactorPlan& plan, int j) {
    const int R = plan.stages[j].radix;
    const int32_t split = plan.splitStages;
    if (!(split >> j & 1)) return R;
    const int in = j < plan.lastStage && (split >> (j + 1) & 1) ? kRowsInSplit : 0;
    const int out = j > 0 && (split >> (j - 1) & 1) ? kRowsOutSplit : 0;
    return 17 * (1 + (in | out)) + R;
  }
  // Record 0 writing half values (its rows in from the layout of record 1).
  static RadixStageHalfFn halfStageOf(const PrimeFactorPlan& plan) {
    const int R = plan.stages[0].radix;
    if (!(plan.splitStages & 1)) return kHalfPlain[R];
    return kHalfSplit[plan.lastStage >= 1 && (plan.splitStages >> 1 & 1)][R];
  }
  // The radix-2 kernel transforms one block per call.
  template <int L>
  static void radix2Blocks(const Cplx<T>* in, Cplx<T>* out, int m, int blocks, const Cplx<T>* tw) {
    for (int b = 0; b < blocks; ++b) {
      if constexpr (L == 0) radixStage<2, T, kInv>(in + 2 * b * m, out + 2 * b * m, m, 1, tw);
      else radixStageL<2, T, kInv, L>(in + 2 * b * m, out + 2 * b * m, m, 1, tw);
    }
  }
  template <int L>
  static void radix2HalfBlocks(const Complex32f* in, Complex16f* out, int m, int blocks, const Complex32f* tw,
                               float scale) {
    for (int b = 0; b < blocks; ++b) {
      if constexpr (L == 0) radixStageHalf<2, kInv>(in + 2 * b * m, out + 2 * b * m, m, 1, tw, scale);
      else radixStageHalfL<2, kInv, L>(in + 2 * b * m, out + 2 * b * m, m, 1, tw, scale);
    }
  }
  // The kernel of radix R in the layouts L (-1: the plain stage; else the
  // row layouts of a stage on split twiddles, of a radix that runs split).
  template <int R, int L>
  static constexpr RadixStageFn<T> fn() {
    if constexpr (R == 2) return radix2Blocks<L < 0 ? 0 : kTwiddlesSplit | L>;
    else if constexpr (L >= 0 && radixRunsSplit(R)) return radixStageL<R, T, kInv, kTwiddlesSplit | L>;
    else return radixStage<R, T, kInv>;
  }
  template <int R, int L>
  static constexpr RadixStageHalfFn halfFn() {
    if constexpr (R == 2) return radix2HalfBlocks<L < 0 ? 0 : kTwiddlesSplit | L>;
    else if constexpr (L >= 0 && radixRunsSplit(R)) return radixStageHalfL<R, kInv, kTwiddlesSplit | L>;
    else return radixStageHalf<R, kInv>;
  }
  template <int L>
  static constexpr std::array<RadixStageFn<T>, 17> stages() {
    return {nullptr,     nullptr,     fn<2, L>(),  fn<3, L>(),  fn<4, L>(),  fn<5, L>(),
            fn<6, L>(),  fn<7, L>(),  fn<8, L>(),  fn<9, L>(),  fn<10, L>(), fn<11, L>(),
            fn<12, L>(), fn<13, L>(), fn<14, L>(), fn<15, L>(), fn<16, L>()};
  }
  template <int L>
  static constexpr std::array<RadixStageHalfFn, 17> halfStages() {
    return {nullptr,         nullptr,         halfFn<2, L>(),  halfFn<3, L>(),  halfFn<4, L>(),
            halfFn<5, L>(),  halfFn<6, L>(),  halfFn<7, L>(),  halfFn<8, L>(),  halfFn<9, L>(),
            halfFn<10, L>(), halfFn<11, L>(), halfFn<12, L>(), halfFn<13, L>(), halfFn<14, L>(),
            halfFn<15, L>(), halfFn<16, L>()};
  }
  // Dedicated twiddled stages by radix: plain, and on split twiddles by row
  // layout; record 0 writing half values, plain and by the layout of its
  // rows in.
  static constexpr std::array<RadixStageFn<T>, 5 * 17> allStages() {
    const std::array<RadixStageFn<T>, 17> layouts[5] = {stages<-1>(), stages<0>(), stages<kRowsInSplit>(),
                                                        stages<kRowsOutSplit>(),
                                                        stages<kRowsInSplit | kRowsOutSplit>()};
    std::array<RadixStageFn<T>, 5 * 17> all{};
    for (int l = 0; l < 5; ++l)
      for (int R = 0; R < 17; ++R) all[size_t(17 * l + R)] = layouts[l][size_t(R)];
    return all;
  }
  static constexpr std::array<RadixStageFn<T>, 5 * 17> kStages = allStages();
  static constexpr std::array<RadixStageHalfFn, 17> kHalfPlain = halfStages<-1>();
  static constexpr std::array<RadixStageHalfFn, 17> kHalfSplit[2] = {halfStages<0>(),
                                                                     halfStages<kRowsInSplit>()};
  void step(const Cplx<T>* src, Cplx<T>* dst, int s) const {
    const int c = p->lastStage;
    const PrimeFactorStage& st = p->stages[s];
    if (s == c) {
      first(src, dst, 1);
      pass(s, dst, dst, 1);
    } else if (int64_t(st.radix) * st.columnCount >= kPfSplitLen + 1) {
      for (int k = 0; k < st.radix; ++k)
        step(src + int64_t(k) * st.stride, dst + int64_t(k) * st.columnCount, s + 1);
      pass(s, dst, dst, 1);
    } else {
      first(src, dst, p->stages[c].blockCount);
      for (int j = c; j >= s; --j) pass(j, dst, dst, p->stages[j].blockCount);
    }
  }
  // The step of record s once the leaf pass has run the first stage of every
  // leaf (record `leaf`): the same twiddled passes in the same order.
  // Records from `top` down run at the leaf (below the last one when the
  // leaf pass has run it as well).
  void passesFrom(Cplx<T>* dst, int s, int leaf, int top) const {
    const PrimeFactorStage& st = p->stages[s];
    if (s == leaf) {
      for (int j = top; j >= s; --j) pass(j, dst, dst, p->stages[j].blockCount);
      return;
    }
    for (int k = 0; k < st.radix; ++k) passesFrom(dst + int64_t(k) * st.columnCount, s + 1, leaf, top);
    pass(s, dst, dst, 1);
  }
  // The record whose steps start the first stage in the depth-first walk:
  // the last one, or the first below record 0 of at most kPfSplitLen values.
  int leafRecord() const {
    int s = 1;
    while (s < p->lastStage && int64_t(p->stages[s].radix) * p->stages[s].columnCount >= kPfSplitLen + 1)
      ++s;
    return s;
  }
  // Depth-first walk with the first stage of all leaves in one pass first,
  // when a leaf pass serves the last radix: the leaves' inputs sit side by
  // side, so the pass reads whole lines where each leaf alone gathers one
  // element a line at the stride of its last record. False (nothing done)
  // otherwise.
  bool leafPass(const Cplx<T>* src, Cplx<T>* B) const {
    return leafPassWith(primeLeavesKernel<T, kInv>(p->stages[p->lastStage + 1].radix), src, B);
  }
  // The same with the leaf kernel fn reading src (null: nothing done).
  template <class Fn, class S>
  bool leafPassWith(Fn fn, const S* src, Cplx<T>* B) const {
    const int c = p->lastStage;
    if (!fn) return false;
    PrimeLeaves lv;
    if (!leavesOf(&lv)) return false;
    const PrimeFactorStage& s = p->stages[c];
    fn(src, uint32_t(s.stride), B, uint32_t(s.radix), uint32_t(s.blockCount), p->blockIndex, lv);
    leafPasses(B, c);
    return true;
  }
  // The first-stage pass and the last record's (radix 4 over three columns)
  // in one (fusesThreeFour): false, nothing done, where the kernel does not
  // serve the geometry.
  template <class S>
  bool firstThreeFour(const S* src, Cplx<T>* B) const {
    const PrimeFactorStage& s = p->stages[p->lastStage];
    return primeThreeFour<kInv, T>(src, uint32_t(s.stride), B, uint32_t(s.blockCount), p->blockIndex, nullptr,
                                   static_cast<const Cplx<T>*>(s.twiddleTable));
  }
  // The same with the first stage of 3 and the last record (radix 4 over
  // three columns) in one pass (fusesThreeFour).
  template <class S>
  bool leafPassThreeFour(const S* src, Cplx<T>* B) const {
    return leafPassFused(B, [&](const PrimeFactorStage& s, const PrimeLeaves& lv) {
      return primeThreeFour<kInv, T>(src, uint32_t(s.stride), B, uint32_t(s.blockCount), p->blockIndex, &lv,
                                     static_cast<const Cplx<T>*>(s.twiddleTable));
    });
  }
  // The same with the half-reading first stage and the last record in one
  // pass through fn (fusedFirstRecordLeavesHalf; null: nothing done).
  bool leafPassFirstRecordHalf(PrimeFirstRecordLeavesHalfFn fn, const Complex16f* src, Complex32f* B) const {
    return fn && leafPassFused(B, [&](const PrimeFactorStage& s, const PrimeLeaves& lv) {
             return fn(src, uint32_t(s.stride), B, uint32_t(s.blockCount), p->blockIndex, lv,
                       static_cast<const Complex32f*>(s.twiddleTable));
           });
  }
  // The same with the first stage of 3 and the last record (radix 9 over
  // three columns) in one pass (fusesThreeNine).
  bool leafPassThreeNine(const Cplx<T>* src, Cplx<T>* B) const {
    return leafPassFused(B, [&](const PrimeFactorStage& s, const PrimeLeaves& lv) {
      return primeThreeNine<kInv, T>(src, uint32_t(s.stride), B, uint32_t(s.blockCount), p->blockIndex, lv,
                                     static_cast<const Cplx<T>*>(s.twiddleTable));
    });
  }
  // The leaf pass with the first stage and the last record fused:
  // kernel(stage, leaves) runs that pass (false: nothing done, as where the
  // blocks are too many), then the passes of the records before it.
  template <class K>
  bool leafPassFused(Cplx<T>* B, K kernel) const {
    const int c = p->lastStage;
    PrimeLeaves lv;
    if (!leavesOf(&lv) || !kernel(p->stages[c], lv)) return false;
    leafPasses(B, c - 1);
    return true;
  }
  // The leaves of the leaf pass (false where their blocks are too many).
  bool leavesOf(PrimeLeaves* lv) const {
    const int leaf = leafRecord();
    lv->digits = leaf;
    lv->count = p->stages[leaf].stride;
    if (p->stages[p->lastStage].blockCount > PrimeLeaves::kMaxBlocks) return false;
    for (int j = 0; j < leaf; ++j) {
      lv->radix[j] = p->stages[j].radix;
      lv->weight[j] = p->stages[j].columnCount;
    }
    return true;
  }
  // The twiddled passes after the leaf pass, records `top` down to 1.
  void leafPasses(Cplx<T>* B, int top) const {
    const int leaf = leafRecord();
    for (int k = 0; k < p->stages[0].radix; ++k)
      passesFrom(B + int64_t(k) * p->stages[0].columnCount, 1, leaf, top);
  }
};

}  // namespace

namespace {

// Whether the last record can run with the first stage: P columns in the
// plain layout, other records after it.
bool firstRecordFusable(const PrimeFactorPlan& p) {
  const int c = p.lastStage;
  return c >= 1 && p.stages[c].columnCount == p.stages[c + 1].radix && !(p.splitStages >> c & 1);
}
// Whether the first stage runs with the last record in one pass: a first
// stage of 3 under a radix-4 record of three columns in the plain layout
// (the plans 3 x 4 x ... of 3 * 2^k), other records after it.
bool fusesThreeFour(const PrimeFactorPlan& p) {
  const int c = p.lastStage;
  return firstRecordFusable(p) && p.stages[c + 1].radix == 3 && p.stages[c].radix == 4;
}

// Whether the leaf pass runs with the last record in one pass: a first
// stage of 3 under a radix-9 record of three columns in the plain layout
// (the depth-first plans ending 9 x 3, as 2^a * 3^b), other records after
// it.
bool fusesThreeNine(const PrimeFactorPlan& p) {
  const int c = p.lastStage;
  return firstRecordFusable(p) && p.stages[c + 1].radix == 3 && p.stages[c].radix == 9;
}

// The half-reading first stage with the last record in one pass, where a
// kernel serves the first stage of P under a radix-R record of P columns in
// the plain layout (5 x 5: 300, 900; 3 x 5: 540; 4 x 5: 500), other records
// after it; null otherwise.
template <bool kInv>
PrimeFirstRecordHalfFn fusedFirstRecordHalf(const PrimeFactorPlan& p) {
  const int c = p.lastStage;
  return firstRecordFusable(p) ? primeFirstRecordHalf<kInv>(p.stages[c + 1].radix, p.stages[c].radix) : nullptr;
}
// The same for the leaf passes (5 x 5: 2700).
template <bool kInv>
PrimeFirstRecordLeavesHalfFn fusedFirstRecordLeavesHalf(const PrimeFactorPlan& p) {
  const int c = p.lastStage;
  return firstRecordFusable(p) ? primeFirstRecordLeavesHalf<kInv>(p.stages[c + 1].radix, p.stages[c].radix)
                               : nullptr;
}

}  // namespace

namespace {

template <class T>
using StraightFn = StatusCode (*)(const EngineDftSpec*, const Cplx<T>*, Cplx<T>*, uint8_t*);
template <class T>
struct FixedPlanFns {
  StraightFn<T> fn[2];
};

// The straight schedule of R x P, one twiddled record of R over a first
// stage of P (columns P), with both copies of fixed geometry called directly.
template <class T, bool kInv, int R, int P>
StatusCode fixedPlan(const EngineDftSpec* spec, const Cplx<T>* src, Cplx<T>* dst, uint8_t* work) {
  Cplx<T>* B = src != dst ? dst : reinterpret_cast<Cplx<T>*>(work);
  ownscDftPrimeFixed<T, P, kInv>(src, B);
  radixStageFixed<R, T, kInv, P>(B, dst, static_cast<const Cplx<T>*>(spec->plan.stages[0].twiddleTable));
  // a plain call, as in straightRun
  asm volatile("" ::: "memory");
  return StatusOk;
}
template <class T, int R, int P>
constexpr FixedPlanFns<T> fixedPair() {
  return {{fixedPlan<T, false, R, P>, fixedPlan<T, true, R, P>}};
}
// The plans 50, 60, 90, 140 and 160 = 10 x P and 120 = 15 x 8: the record's
// columns are the first stage's length, its radix that stage's count of
// transforms.
template <class T>
FixedPlanFns<T> fixedPlanOf(int R, int P) {
  struct Row {
    int R, P;
    FixedPlanFns<T> fns;
  };
  static constexpr Row kRows[] = {{10, 5, fixedPair<T, 10, 5>()},   {10, 6, fixedPair<T, 10, 6>()},
                                  {10, 9, fixedPair<T, 10, 9>()},   {10, 14, fixedPair<T, 10, 14>()},
                                  {10, 16, fixedPair<T, 10, 16>()}, {15, 8, fixedPair<T, 15, 8>()}};
  for (const Row& row : kRows)
    if (row.R == R && row.P == P) return row.fns;
  return {{nullptr, nullptr}};
}

}  // namespace

template <class T, bool kInv>
StatusCode ownscDftPrimeFactFixed(const EngineDftSpec* spec, const Cplx<T>* src, Cplx<T>* dst, uint8_t* work) {
  return reinterpret_cast<StraightFn<T>>(spec->straightFixed[kInv])(spec, src, dst, work);
}

template <class T>
bool pfStraight(EngineDftSpec* spec, int n) {
  const PrimeFactorPlan& plan = spec->plan;
  const int c = plan.lastStage;
  if (c < 0 || c + 1 >= kPfMaxRecords || !(n <= kPfSplitLen || c == 0)) return false;
  // the first stage of 3 runs with the record after it
  if (fusesThreeFour(plan)) return false;
  const int P = plan.stages[c + 1].radix;
  const PrimeFirstFn<T> fwd = primeFirstKernel<T, false>(P), inv = primeFirstKernel<T, true>(P);
  if (!fwd || !inv) return false;
  for (int j = 0; j <= c; ++j)
    if (plan.stages[j].radix < 2 || plan.stages[j].radix > 16) return false;
  spec->straightFirst[0] = reinterpret_cast<void (*)()>(fwd);
  spec->straightFirst[1] = reinterpret_cast<void (*)()>(inv);
  const FixedPlanFns<T> fixed = fixedPlanOf<T>(c == 0 ? plan.stages[0].radix : 0, P);
  spec->straightFixed[0] = reinterpret_cast<void (*)()>(fixed.fn[0]);
  spec->straightFixed[1] = reinterpret_cast<void (*)()>(fixed.fn[1]);
  for (int j = 0; j <= c; ++j) spec->straightStage[j] = uint8_t(Runner<T, false>::stageEntry(plan, j));
  return true;
}

namespace {

// The straight schedule with the first-stage kernel fn reading src, the
// stages as recorded at Init.
template <class T, bool kInv, class Fn, class S>
inline void straightRun(const EngineDftSpec& spec, Fn fn, const S* src, Cplx<T>* B, Cplx<T>* dst) {
  const PrimeFactorPlan& p = spec.plan;
  const int c = p.lastStage;
  const PrimeFactorStage* st = p.stages;
  const auto& stage = Runner<T, kInv>::kStages;
  fn(src, uint32_t(st[c].stride), B, uint32_t(st[c].radix), uint32_t(st[c].blockCount), p.blockIndex);
  for (int j = c; j > 0; --j)
    stage[spec.straightStage[j]](B, B, st[j].columnCount, st[j].blockCount,
                                 static_cast<const Cplx<T>*>(st[j].twiddleTable));
  stage[spec.straightStage[0]](B, dst, st[0].columnCount, st[0].blockCount,
                               static_cast<const Cplx<T>*>(st[0].twiddleTable));
  // Keeps the last stage a plain call: as an indirect tail jump the single
  // forward length 60 ran 20 to 30 percent slower (a branch-target layout effect).
  asm volatile("" ::: "memory");
}

}  // namespace

template <class T, bool kInv>
StatusCode ownscDftPrimeFactStraight(const EngineDftSpec* spec, const Cplx<T>* src, Cplx<T>* dst,
                                     uint8_t* work) {
  Cplx<T>* B = src != dst ? dst : reinterpret_cast<Cplx<T>*>(work);
  straightRun<T, kInv>(*spec, reinterpret_cast<PrimeFirstFn<T>>(spec->straightFirst[kInv]), src, B, dst);
  return StatusOk;
}

template <class T, bool kInv>
void ownscDftPrimeFact(const EngineDftSpec* spec, const Cplx<T>* src, Cplx<T>* dst,
                       uint8_t* work) {
  ownscDftPrimeFactWith<T, kInv>(spec, src, dst, work, true);
}

template <class T, bool kInv>
void ownscDftPrimeFactWith(const EngineDftSpec* spec, const Cplx<T>* src, Cplx<T>* dst,
                           uint8_t* work, bool leafPass) {
  const PrimeFactorPlan* p = &spec->plan;
  const int c = p->lastStage;
  const int n = p->stages[0].radix * p->stages[0].columnCount;
  auto* w = reinterpret_cast<Cplx<T>*>(work);
  Cplx<T>* B;
  Cplx<T>* S;
  if (src != dst) {
    B = dst;
    S = w;
  } else {
    B = w;
    S = align64<Cplx<T>>(w + n);
  }
  const Runner<T, kInv> run{p, S};
  // the first stage of 3 with the radix-4 record of three columns after it
  // in one pass where the plan ends so
  const bool threeFour = fusesThreeFour(*p);
  if (n <= kPfSplitLen || c == 0) {
    int top = c;
    if (threeFour && run.firstThreeFour(src, B)) top = c - 1;
    else run.first(src, B, p->stages[c].blockCount);
    for (int j = top; j >= 0; --j) run.pass(j, B, j == 0 ? dst : B, p->stages[j].blockCount);
    return;
  }
  const PrimeFactorStage& s0 = p->stages[0];
  if (leafPass && ((threeFour && run.leafPassThreeFour(src, B)) ||
                   (fusesThreeNine(*p) && run.leafPassThreeNine(src, B)))) {
    run.pass(0, B, dst, 1);
    return;
  }
  if (!leafPass || !run.leafPass(src, B))
    for (int k = 0; k < s0.radix; ++k) run.step(src + k, B + int64_t(k) * s0.columnCount, 1);
  run.pass(0, B, dst, 1);
}

namespace {

// The copies of fixed geometry (radixStageFixedL, radixStageHalfFixedL) of
// the records the plans of 384 and 768 (the radix-4 record of 12 columns
// over 16 blocks included) and the lone record of 240 run, by
// the stage the plan calls and its geometry; null where there is none.
using FixedStageFn = void (*)(const Complex32f*, Complex32f*, const Complex32f*);
using FixedHalfFn = void (*)(const Complex32f*, Complex16f*, const Complex32f*, float);
template <bool kInv>
FixedStageFn fixedStageOf(RadixStageFn<float> stage, int m, int count) {
  constexpr int k8 = kTwiddlesSplit | kRowsOutSplit;
  if (m == 8 && count == 6 && stage == radixStageL<8, float, kInv, k8>)
    return radixStageFixedL<8, float, kInv, k8, 8, 6>;
  if (m == 12 && count == 16 && stage == radixStage<4, float, kInv>)
    return radixStageFixedL<4, float, kInv, 0, 12, 16>;
  return nullptr;
}
template <bool kInv>
FixedHalfFn fixedHalfOf(RadixStageHalfFn stage, int m) {
  constexpr int k6 = kTwiddlesSplit | kRowsInSplit;
  if (m == 16 && stage == radixStageHalf<15, kInv>) return radixStageHalfFixedL<15, kInv, 0, 16>;
  if (m == 64 && stage == radixStageHalfL<6, kInv, k6>) return radixStageHalfFixedL<6, kInv, k6, 64>;
  if (m == 48 && stage == radixStageHalfL<16, kInv, kTwiddlesSplit>)
    return radixStageHalfFixedL<16, kInv, kTwiddlesSplit, 48>;
  return nullptr;
}

// ownscDftPrimeFactHalf for every plan but a lone record with a
// half-writing copy (loneRecordHalf).
template <bool kInv>
__attribute__((noinline)) HalfRun primeFactHalfWalk(const EngineDftSpec* spec, const Complex16f* src,
                                                    Complex32f* dst, uint8_t* work, Complex16f* half,
                                                    float scale) {
  const PrimeFactorPlan* p = &spec->plan;
  const int c = p->lastStage;
  const int n = p->stages[0].radix * p->stages[0].columnCount;
  const int P = p->stages[c + 1].radix;
  const PrimeFactorStage& s0 = p->stages[0];
  // the last pass: to half values where record 0 has a dedicated stage (a
  // lone record's copy of fixed geometry runs faster in single precision,
  // rounded after, unless it has a half-writing copy of its own)
  const RadixStageHalfFn halfStage = s0.radix <= 16 ? Runner<float, kInv>::halfStageOf(*p) : nullptr;
  const FixedHalfFn fixedLast = half && halfStage ? fixedHalfOf<kInv>(halfStage, s0.columnCount) : nullptr;
  const bool toHalf =
      half && s0.radix <= 16 && (fixedLast || !(c == 0 && radixFixedGeometry(s0.radix, s0.columnCount)));
  const HalfRun done = toHalf ? HalfRun::half : HalfRun::single;
  auto last = [&](const Runner<float, kInv>& run, int blocks) {
    const auto* tw = static_cast<const Complex32f*>(s0.twiddleTable);
    if (fixedLast) fixedLast(dst, half, tw, scale);
    else if (toHalf) halfStage(dst, half, s0.columnCount, blocks, tw, scale);
    else run.pass(0, dst, dst, blocks);
  };
  // a twiddled pass of a record after the first stage, through its copy of
  // fixed geometry where it has one
  auto pass = [&](const Runner<float, kInv>& run, int j) {
    const PrimeFactorStage& s = p->stages[j];
    const auto* tw = static_cast<const Complex32f*>(s.twiddleTable);
    if (s.radix <= 16)
      if (const FixedStageFn f = fixedStageOf<kInv>(Runner<float, kInv>::stageOf(*p, j), s.columnCount, s.blockCount))
        return f(dst, dst, tw);
    run.pass(j, dst, dst, s.blockCount);
  };
  // ownscDftPrimeFact with src apart from dst: dst holds the passes, the
  // work buffer the generic stages' scratch
  const Runner<float, kInv> run{p, reinterpret_cast<Complex32f*>(work)};
  if (spec->straight || n <= kPfSplitLen || c == 0) {
    const PrimeFirstHalfFn fn = primeFirstHalfKernel<kInv>(P);
    if (!fn) return HalfRun::none;
    if (spec->straight && !toHalf) {
      straightRun<float, kInv>(*spec, fn, src, dst, dst);
      return done;
    }
    const PrimeFactorStage& s = p->stages[c];
    int top = c;
    if (fusesThreeFour(*p) && run.firstThreeFour(src, dst)) top = c - 1;
    else if (const PrimeFirstRecordHalfFn fused = fusedFirstRecordHalf<kInv>(*p);
             fused && fused(src, uint32_t(s.stride), dst, uint32_t(s.blockCount), p->blockIndex,
                            static_cast<const Complex32f*>(s.twiddleTable)))
      top = c - 1;
    else fn(src, uint32_t(s.stride), dst, uint32_t(s.radix), uint32_t(s.blockCount), p->blockIndex);
    for (int j = top; j > 0; --j) pass(run, j);
    last(run, s0.blockCount);
    return done;
  }
  if (!(fusesThreeFour(*p) && run.leafPassThreeFour(src, dst)) &&
      !run.leafPassFirstRecordHalf(fusedFirstRecordLeavesHalf<kInv>(*p), src, dst) &&
      !run.leafPassWith(primeLeavesHalfKernel<kInv>(P), src, dst))
    return HalfRun::none;
  last(run, 1);
  return done;
}

// A lone record with a half-writing copy of fixed geometry (240 = 15 x 16):
// the first stage and that copy, the two calls the walk makes for it,
// without the frame of the walk.
template <bool kInv>
__attribute__((noinline)) HalfRun loneRecordHalf(const PrimeFactorPlan* p, const Complex16f* src,
                                                 Complex32f* dst, Complex16f* half, float scale,
                                                 FixedHalfFn last) {
  const PrimeFirstHalfFn fn = primeFirstHalfKernel<kInv>(p->stages[1].radix);
  if (!fn) return HalfRun::none;
  const PrimeFactorStage& s0 = p->stages[0];
  fn(src, uint32_t(s0.stride), dst, uint32_t(s0.radix), uint32_t(s0.blockCount), p->blockIndex);
  last(dst, half, static_cast<const Complex32f*>(s0.twiddleTable), scale);
  return HalfRun::half;
}

}  // namespace

template <bool kInv>
HalfRun ownscDftPrimeFactHalf(const EngineDftSpec* spec, const Complex16f* src, Complex32f* dst,
                              uint8_t* work, Complex16f* half, float scale) {
  // both calls tail calls: no frame here
  const PrimeFactorPlan* p = &spec->plan;
  const PrimeFactorStage& s0 = p->stages[0];
  if (p->lastStage == 0 && half && s0.radix <= 16)
    if (const FixedHalfFn last = fixedHalfOf<kInv>(Runner<float, kInv>::halfStageOf(*p), s0.columnCount))
      return loneRecordHalf<kInv>(p, src, dst, half, scale, last);
  return primeFactHalfWalk<kInv>(spec, src, dst, work, half, scale);
}
template HalfRun ownscDftPrimeFactHalf<false>(const EngineDftSpec*, const Complex16f*, Complex32f*, uint8_t*,
                                              Complex16f*, float);
template HalfRun ownscDftPrimeFactHalf<true>(const EngineDftSpec*, const Complex16f*, Complex32f*, uint8_t*,
                                             Complex16f*, float);

#define OVK_PF(T)                                                                           \
  template bool pfStraight<T>(EngineDftSpec*, int);                                         \
  template StatusCode ownscDftPrimeFactStraight<T, false>(const EngineDftSpec*, const Cplx<T>*, \
                                                          Cplx<T>*, uint8_t*);              \
  template StatusCode ownscDftPrimeFactStraight<T, true>(const EngineDftSpec*, const Cplx<T>*,  \
                                                         Cplx<T>*, uint8_t*);               \
  template StatusCode ownscDftPrimeFactFixed<T, false>(const EngineDftSpec*, const Cplx<T>*,  \
                                                       Cplx<T>*, uint8_t*);                 \
  template StatusCode ownscDftPrimeFactFixed<T, true>(const EngineDftSpec*, const Cplx<T>*,   \
                                                      Cplx<T>*, uint8_t*);                  \
  template bool ownsTestDftPrimeFact<T>(PrimeFactorPlan*, int);                             \
  template int64_t pfGetSize<T>(EngineDftSpec*, int);                                       \
  template uint8_t* pfInit<T>(EngineDftSpec*, int, const Cplx<T>*, int, uint8_t*);          \
  template void ownscDftPrimeFact<T, false>(const EngineDftSpec*, const Cplx<T>*, Cplx<T>*, \
                                            uint8_t*);                                      \
  template void ownscDftPrimeFact<T, true>(const EngineDftSpec*, const Cplx<T>*, Cplx<T>*,  \
                                           uint8_t*);                                       \
  template void ownscDftPrimeFactWith<T, false>(const EngineDftSpec*, const Cplx<T>*,        \
                                                Cplx<T>*, uint8_t*, bool);                  \
  template void ownscDftPrimeFactWith<T, true>(const EngineDftSpec*, const Cplx<T>*,         \
                                               Cplx<T>*, uint8_t*, bool);
OVK_PF(float)
OVK_PF(double)
#undef OVK_PF

}  // namespace ovk::engine
