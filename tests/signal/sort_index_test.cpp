// Index sorts: keys sorted as by std::sort, the positions a permutation with
// keys-after[k] = keys-before[index[k]], the worked tie orders, identity on
// sorted and all-equal input, NaN keys, and the argument checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <utility>
#include <vector>

#include "common/guarded.h"
#include "common/random.h"
#include "ovks.h"

namespace {

using ovktest::Guarded;

// Maps a key type to its two sort calls, so that checkType and the later tests can pick a
// direction with a bool. The primary template has no definition: a key type without a
// specialization fails to compile.
template <class T>
struct Api;
template <>
struct Api<uint8_t> {
  static constexpr auto up = ovksSortIndexAscend_8u_I;
  static constexpr auto down = ovksSortIndexDescend_8u_I;
};
template <>
struct Api<uint16_t> {
  static constexpr auto up = ovksSortIndexAscend_16u_I;
  static constexpr auto down = ovksSortIndexDescend_16u_I;
};
template <>
struct Api<int16_t> {
  static constexpr auto up = ovksSortIndexAscend_16s_I;
  static constexpr auto down = ovksSortIndexDescend_16s_I;
};
template <>
struct Api<int32_t> {
  static constexpr auto up = ovksSortIndexAscend_32s_I;
  static constexpr auto down = ovksSortIndexDescend_32s_I;
};
template <>
struct Api<float> {
  static constexpr auto up = ovksSortIndexAscend_32f_I;
  static constexpr auto down = ovksSortIndexDescend_32f_I;
};
template <>
struct Api<double> {
  static constexpr auto up = ovksSortIndexAscend_64f_I;
  static constexpr auto down = ovksSortIndexDescend_64f_I;
};

// Sorts random keys and keys of three values both ways at each length, then checks keys, index
// contents and permutation. A second pass checks that ascending input already in order gets the
// identity.
template <class T>
void checkType() {
  // 9, 10 and 11 straddle the length at which schemeReference goes over from selection to
  // partitioning.
  for (int n : {1, 2, 3, 9, 10, 11, 17, 64, 129, 1000, 20000}) {
    auto r = ovktest::uniform<double>(static_cast<std::size_t>(n), 0, 1, 77 + static_cast<std::uint64_t>(n));
    std::vector<std::vector<T>> cases;
    std::vector<T> v(static_cast<std::size_t>(n));
    // Integer keys are cut down to 0..200, which fits uint8_t too. That leaves at most 201
    // distinct values, so the lengths 1000 and 20000 must hold ties.
    for (int i = 0; i < n; ++i) v[i] = static_cast<T>(std::is_floating_point_v<T> ? r[i] * 2e6 - 1e6 : r[i] * 200);
    cases.push_back(v);
    for (int i = 0; i < n; ++i) v[i] = static_cast<T>(i % 3);
    cases.push_back(v);
    for (const auto& keys : cases)
      for (bool down : {false, true}) {
        Guarded<T> k(static_cast<std::size_t>(n));
        Guarded<int> idx(static_cast<std::size_t>(n));
        k.assign(keys);
        // The sort works in place on k, so keys keeps the order from before the call for the index
        // check below.
        ASSERT_EQ((down ? Api<T>::down : Api<T>::up)(k.data(), idx.data(), n), StatusOk);
        std::vector<T> want = keys;
        if (down)
          std::sort(want.begin(), want.end(), std::greater<T>());
        else
          std::sort(want.begin(), want.end());
        ASSERT_EQ(k.vec(), want) << n;
        std::vector<int> perm = idx.vec();
        // An index names a position before the sort: keys {2, 1} give {1, 0}. With equal keys a
        // repeated index would still pass here, so the permutation check that follows is needed as
        // well.
        for (int i = 0; i < n; ++i) ASSERT_EQ(keys[perm[i]], want[i]);
        std::sort(perm.begin(), perm.end());
        std::vector<int> ident(static_cast<std::size_t>(n));
        std::iota(ident.begin(), ident.end(), 0);
        ASSERT_EQ(perm, ident);
      }
    // Already in order (ties included) and all equal: the identity.
    std::vector<T> sorted = cases[1];
    // cases[1] is the 0, 1, 2 pattern, so sorting it gives up to three long runs of equal keys.
    std::sort(sorted.begin(), sorted.end());
    for (const auto& keys : {sorted, std::vector<T>(static_cast<std::size_t>(n), T(5))}) {
      std::vector<T> k = keys;
      // The -1 fill makes an index that the call leaves unwritten fail the comparison.
      std::vector<int> idx(static_cast<std::size_t>(n), -1);
      ASSERT_EQ(Api<T>::up(k.data(), idx.data(), n), StatusOk);
      for (int i = 0; i < n; ++i) ASSERT_EQ(idx[i], i) << n;
    }
  }
}

TEST(SortIndex, EveryType) {
  checkType<uint8_t>();
  checkType<uint16_t>();
  checkType<int16_t>();
  checkType<int32_t>();
  checkType<float>();
  checkType<double>();
}

// The floating-point scheme and the frame written out one step at a time,
// on (key, position) pairs: the reference for where equal keys end.
template <class T>
std::vector<int> schemeReference(std::vector<T> x, bool down) {
  // x is a copy, so the caller's keys stay as they were. idx starts as the identity and moves only
  // through swp, which keeps idx[k] the original position of x[k].
  const int n = static_cast<int>(x.size());
  std::vector<int> idx(n);
  std::iota(idx.begin(), idx.end(), 0);
  // gt(a, b) says that a belongs strictly after b in the wanted order, ge that it may stand after
  // b. Swapping the comparisons here lets one control flow serve both directions.
  auto gt = [&](T a, T b) { return down ? a < b : a > b; };
  auto ge = [&](T a, T b) { return down ? a <= b : a >= b; };
  auto swp = [&](int a, int b) {
    std::swap(x[a], x[b]);
    std::swap(idx[a], idx[b]);
  };
  // Ranges still to be sorted, as inclusive {lo, hi} pairs.
  std::vector<std::pair<int, int>> stack;
  int lo = 0, hi = n - 1;
  for (;;) {
    if (hi - lo + 1 >= 10) {
      // The upper middle: for lo 0 and hi 9 it is 5. The three exchanges below leave x[lo], x[mid]
      // and x[hi] in order, with their median at mid.
      const int mid = lo + (hi - lo + 1) / 2;
      if (gt(x[lo], x[hi])) swp(lo, hi);
      if (gt(x[mid], x[hi])) swp(mid, hi);
      if (gt(x[lo], x[mid])) swp(lo, mid);
      // The pivot is taken by value because the exchanges below can move the element at mid.
      const T p = x[mid];
      int i = lo, j = hi;
      for (;;) {
        ++i;
        if (!(i < j)) break;
        // Keys equal to the pivot are passed over from the left but stop the scan from the right.
        // An equal key on the right can therefore be exchanged, which decides where ties end up.
        if (ge(p, x[i])) continue;
        while (j > i && gt(x[j], p)) --j;
        if (!(j > i)) break;
        swp(i, j);
        --j;
      }
      // Both bounds step over keys equal to the pivot, which are already in place. Ten equal keys:
      // i runs to 9, q falls back to 0 and r stays at 9, so the range shrinks to [0, 0] with no
      // exchange and the index stays the identity.
      int q = i, r = j;
      while (q > lo && ge(x[q], p)) --q;
      while (r < hi && ge(p, x[r])) ++r;
      // The smaller side is worked on next and the larger one is pushed, which keeps the stack
      // shallow. A side of a single key is dropped instead of pushed.
      if (q - lo + 1 < hi - r + 1) {
        if (q == lo) {
          lo = r;
        } else {
          stack.push_back({r, hi});
          hi = q;
        }
      } else if (r == hi) {
        hi = q;
      } else {
        stack.push_back({lo, q});
        lo = r;
      }
      continue;
    }
    // Selection from the top: the last of the largest keys goes to hi. For {2, 1, 2, 1} ascending,
    // position 2 is exchanged with 3, then 0 with 2, and the index ends as {3, 1, 0, 2}.
    for (; hi > lo; --hi) {
      int best = lo;
      for (int k = lo + 1; k <= hi; ++k)
        if (ge(x[k], x[best])) best = k;
      swp(best, hi);
    }
    if (stack.empty()) return idx;
    lo = stack.back().first;
    hi = stack.back().second;
    stack.pop_back();
  }
}

// Long vectors with many equal keys and zeros of both signs: the positions
// of equal keys are those of the scheme's exchanges.
TEST(SortIndex, FloatTiesFollowTheScheme) {
  for (int n : {40, 333, 5000})
    for (int span : {3, 40, 100000}) {
      auto r = ovktest::uniform<double>(static_cast<std::size_t>(n), 0, 1, 5 + static_cast<std::uint64_t>(n + span));
      std::vector<float> f(static_cast<std::size_t>(n));
      // Span 3 gives the keys -1, 0 and 1 for r below 1, so nearly everything ties; span 100000
      // leaves few ties.
      for (int i = 0; i < n; ++i) f[i] = static_cast<float>(std::floor(r[i] * span) - span / 2);
      // Every ninth key becomes a zero, negative at odd positions: +0 at 0, -0 at 9, +0 at 18. The
      // two compare equal, so they must be treated as ties.
      for (int i = 0; i < n; i += 9) f[i] = i % 2 ? -0.0f : 0.0f;
      for (bool down : {false, true}) {
        const auto want = schemeReference(f, down);
        std::vector<float> k = f;
        std::vector<int> idx(static_cast<std::size_t>(n));
        ASSERT_EQ((down ? Api<float>::down : Api<float>::up)(k.data(), idx.data(), n), StatusOk);
        ASSERT_EQ(idx, want) << n << " " << span << (down ? " down" : " up");
        // Widening float to double is exact, so order and ties are unchanged and the same expected
        // index holds.
        std::vector<double> kd(f.begin(), f.end());
        ASSERT_EQ((down ? Api<double>::down : Api<double>::up)(kd.data(), idx.data(), n), StatusOk);
        ASSERT_EQ(idx, want) << n << " " << span << (down ? " down" : " up");
      }
    }
}

TEST(SortIndex, TieOrdersSignednessAndNaN) {
  // keys is a by-value parameter, so the caller's vector is not sorted. The status uses EXPECT
  // because ASSERT returns void and cannot stand in a lambda that returns a value.
  auto run = [](auto keys, bool down) {
    std::vector<int> idx(keys.size());
    const auto f = down ? Api<typename decltype(keys)::value_type>::down : Api<typename decltype(keys)::value_type>::up;
    EXPECT_EQ(f(keys.data(), idx.data(), static_cast<int>(keys.size())), StatusOk);
    return idx;
  };
  EXPECT_EQ(run(std::vector<int32_t>{2, 1, 2, 1}, false), (std::vector<int>{3, 1, 0, 2}));
  EXPECT_EQ(run(std::vector<int32_t>{2, 1, 2, 1}, true), (std::vector<int>{0, 2, 1, 3}));
  EXPECT_EQ(run(std::vector<float>{2, 1, 2, 1}, false), (std::vector<int>{3, 1, 0, 2}));
  EXPECT_EQ(run(std::vector<double>{2, 1, 2, 1}, true), (std::vector<int>{0, 2, 1, 3}));
  // The same values give the same positions in every key type, past the
  // selection stage too.
  std::vector<int32_t> ints(200);
  // The values run over 0..22, which fits each key type used below, and each occurs 8 or 9 times
  // among the 200 keys.
  for (int i = 0; i < 200; ++i) ints[i] = (i * 37) % 23;
  const auto want = run(ints, false);
  EXPECT_EQ(run(std::vector<int16_t>(ints.begin(), ints.end()), false), want);
  EXPECT_EQ(run(std::vector<uint8_t>(ints.begin(), ints.end()), false), want);
  std::vector<uint16_t> u = {40000, 1};
  // Read as signed, 40000 would be -25536 and come first, giving {0, 1}.
  EXPECT_EQ(run(u, false), (std::vector<int>{1, 0}));
  std::vector<int16_t> s = {1, -1};
  // Read as unsigned, -1 would be 65535 and come last, giving {0, 1}.
  EXPECT_EQ(run(s, false), (std::vector<int>{1, 0}));
  // NaN keys: the call ends and the positions are a permutation.
  std::vector<float> f(300);
  // Comparisons with NaN are false, so no sorted order is defined for these keys and only the
  // permutation is checked.
  for (int i = 0; i < 300; ++i) f[i] = i % 7 == 0 ? NAN : static_cast<float>((i * 13) % 50);
  auto perm = run(f, false);
  std::sort(perm.begin(), perm.end());
  for (int i = 0; i < 300; ++i) ASSERT_EQ(perm[i], i);
}

TEST(SortIndex, ArgumentChecks) {
  Guarded<int32_t> k(4);
  Guarded<int> idx(4);
  k.fill(3);
  idx.fill(-9);
  // The snapshots cover the four rejected calls below, which must leave both buffers as filled.
  k.snapshot();
  idx.snapshot();
  EXPECT_EQ(ovksSortIndexAscend_32s_I(k.data(), nullptr, 4), StatusNullPointer);
  EXPECT_EQ(ovksSortIndexDescend_64f_I(nullptr, idx.data(), 4), StatusNullPointer);
  EXPECT_EQ(ovksSortIndexAscend_32s_I(k.data(), idx.data(), 0), StatusBadSize);
  EXPECT_EQ(ovksSortIndexDescend_8u_I(reinterpret_cast<uint8_t*>(k.data()), idx.data(), -1), StatusBadSize);
  EXPECT_TRUE(k.unchanged());
  EXPECT_TRUE(idx.unchanged());
  // One key is a valid length: the call still has to write its index, replacing the -9.
  EXPECT_EQ(ovksSortIndexAscend_32s_I(k.data(), idx.data(), 1), StatusOk);
  EXPECT_EQ(idx[0], 0);
}

}  // namespace
