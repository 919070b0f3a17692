// TopK: the worked lists of both methods, several pieces of one vector
// against a stable-sort reference, the NaN and zero rules that separate the
// methods, strided sources, and the argument checks and size query.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <numeric>
#include <random>
#include <vector>

#include "ovks.h"

namespace {

// Keeps one running list across add calls: values in v, element indices in i. The constructor runs
// the init for the type, so the first add meets placeholders and later ones merge into the same
// arrays. It uses EXPECT because a gtest ASSERT does not compile in a constructor.
template <class T>
struct List {
  std::vector<T> v;
  std::vector<std::int64_t> i;
  explicit List(std::int64_t n) : v(static_cast<std::size_t>(n)), i(static_cast<std::size_t>(n)) {
    if constexpr (std::is_same_v<T, float>)
      EXPECT_EQ(ovksTopKInit_32f(v.data(), i.data(), n), StatusOk);
    else
      EXPECT_EQ(ovksTopKInit_32s(v.data(), i.data(), n), StatusOk);
  }
  // Feeds src to the list, with base as the index of its first element and stride in bytes. The
  // count follows from the byte length: six 4-byte values at stride 8 give 6 * 4 / 8 = 3. The size
  // query must get the same n, list length, type and hint as the update, because the size depends
  // on them.
  StatusCode add(const std::vector<T>& src, std::int64_t base, AlgorithmHint mode, std::int64_t stride = 4) {
    const std::int64_t n = static_cast<std::int64_t>(src.size()) * 4 / stride;
    std::int64_t size = 0;
    EXPECT_EQ(ovksTopKGetBufferSize(n, static_cast<std::int64_t>(v.size()),
                                    std::is_same_v<T, float> ? Type32f : Type32s, mode, &size),
              StatusOk);
    // The work buffer starts one byte into the vector, so the update has to cope with an unaligned
    // buffer.
    std::vector<std::uint8_t> buf(static_cast<std::size_t>(size) + 1);
    if constexpr (std::is_same_v<T, float>)
      return ovksTopK_32f(src.data(), base, stride, n, v.data(), i.data(), static_cast<std::int64_t>(v.size()), mode,
                          buf.data() + 1);
    else
      return ovksTopK_32s(src.data(), base, stride, n, v.data(), i.data(), static_cast<std::int64_t>(v.size()), mode,
                          buf.data() + 1);
  }
};

TEST(TopK, WorkedLists) {
  List<float> f(3);
  std::uint32_t bits;
  // Reading the bits pins the placeholder to -FLT_MAX, the lowest finite float, and not minus
  // infinity.
  std::memcpy(&bits, &f.v[0], 4);
  EXPECT_EQ(bits, 0xFF7FFFFFu);
  EXPECT_EQ(f.i, (std::vector<std::int64_t>{-1, -1, -1}));
  for (AlgorithmHint mode : {HintNone, HintFast, HintAccurate}) {
    List<int32_t> l(3);
    // The nines sit at positions 1 and 2, so with base 100 they lead as 101 and 102, the earlier
    // one first; 1 finds no room.
    ASSERT_EQ(l.add({3, 9, 9, 1}, 100, mode), StatusOk);
    EXPECT_EQ(l.v, (std::vector<int32_t>{9, 9, 3}));
    EXPECT_EQ(l.i, (std::vector<std::int64_t>{101, 102, 100}));
    ASSERT_EQ(l.add({9, 10}, 200, mode), StatusOk);
    EXPECT_EQ(l.v, (std::vector<int32_t>{10, 9, 3}));
    EXPECT_EQ(l.i, (std::vector<std::int64_t>{201, 101, 100}));
    // Extremes and a placeholder tie.
    List<int32_t> m(3);
    // INT32_MIN equals the placeholder and a tie does not displace it, so the last slot keeps
    // index -1 instead of taking 0.
    ASSERT_EQ(m.add({INT32_MIN, 2147483647, 5}, 0, mode), StatusOk);
    EXPECT_EQ(m.v, (std::vector<int32_t>{2147483647, 5, INT32_MIN}));
    EXPECT_EQ(m.i, (std::vector<std::int64_t>{1, 2, -1}));
    List<float> g(2);
    ASSERT_EQ(g.add({1.0f, INFINITY}, 0, mode), StatusOk);
    EXPECT_EQ(g.v[0], INFINITY);
    // A stride of 8 reads every second element; indices count elements.
    List<int32_t> s(2);
    // Three elements are read, 1, 7 and 3; the hundreds lie in the gaps and would win if they were
    // read. With base 10 the 7 is element 11.
    ASSERT_EQ(s.add({1, 100, 7, 100, 3, 100}, 10, mode, 8), StatusOk);
    EXPECT_EQ(s.v, (std::vector<int32_t>{7, 3}));
    EXPECT_EQ(s.i, (std::vector<std::int64_t>{11, 12}));
  }
  // NaN and zeros: the methods differ as documented.
  List<float> d(2), r(2);
  // With HintNone the NaN is passed over, which leaves the second slot on its placeholder index.
  ASSERT_EQ(d.add({NAN, 1.0f}, 50, HintNone), StatusOk);
  EXPECT_EQ(d.v[0], 1.0f);
  EXPECT_EQ(d.i, (std::vector<std::int64_t>{51, -1}));
  ASSERT_EQ(r.add({NAN, 1.0f}, 50, HintAccurate), StatusOk);
  EXPECT_TRUE(std::isnan(r.v[0]));
  EXPECT_EQ(r.i, (std::vector<std::int64_t>{50, 51}));
  List<float> z(2);
  // The zeros compare equal, so signbit is needed to see that +0 ranks above -0 although it comes
  // later.
  ASSERT_EQ(z.add({-0.0f, 0.0f}, 0, HintAccurate), StatusOk);
  EXPECT_FALSE(std::signbit(z.v[0]));
  EXPECT_TRUE(std::signbit(z.v[1]));
  EXPECT_EQ(z.i, (std::vector<std::int64_t>{1, 0}));
}

TEST(TopK, PiecesOfOneVector) {
  std::mt19937 g(5);
  std::vector<int32_t> all(5000);
  // 5000 values over the 300 numbers from -150 to 149 repeat often, so the tie order is tested
  // along with the values.
  for (auto& x : all) x = static_cast<int32_t>(g() % 300) - 150;
  for (std::int64_t L : {1, 7, 64, 500}) {
    std::vector<int> order(all.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return all[a] > all[b]; });
    for (AlgorithmHint mode : {HintFast, HintAccurate}) {
      List<int32_t> l(L);
      // Passing pos as the base makes the indices refer to the whole vector. Its length must stay
      // a multiple of 1000, or the last piece would run past the end.
      for (std::size_t pos = 0; pos < all.size(); pos += 1000) {
        const std::vector<int32_t> piece(all.begin() + pos, all.begin() + pos + 1000);
        ASSERT_EQ(l.add(piece, static_cast<std::int64_t>(pos), mode), StatusOk);
      }
      for (std::int64_t j = 0; j < L; ++j) {
        ASSERT_EQ(l.i[j], order[j]) << L << " " << mode;
        ASSERT_EQ(l.v[j], all[order[j]]);
      }
    }
  }
  // 32f without NaN and zeros: both methods agree.
  std::vector<float> fl(3000);
  for (auto& x : fl) x = static_cast<float>(g() % 1000) * 0.25f + 1.0f;
  List<float> a(40), b(40);
  ASSERT_EQ(a.add(fl, 0, HintNone), StatusOk);
  ASSERT_EQ(b.add(fl, 0, HintAccurate), StatusOk);
  EXPECT_EQ(a.v, b.v);
  EXPECT_EQ(a.i, b.i);
  // The direct method over long runs with NaN among them: NaN never enters,
  // ties keep position order.
  for (std::size_t j = 0; j < fl.size(); j += 7) fl[j] = NAN;
  std::vector<int> order;
  // NaN positions are dropped before sorting, as a NaN would break the ordering stable_sort
  // demands. 429 of the 3000 values are NaN, which leaves far more than the 40 compared.
  for (int j = 0; j < static_cast<int>(fl.size()); ++j)
    if (!std::isnan(fl[j])) order.push_back(j);
  std::stable_sort(order.begin(), order.end(), [&](int x, int y) { return fl[x] > fl[y]; });
  List<float> c(40);
  ASSERT_EQ(c.add(fl, 0, HintNone), StatusOk);
  for (int j = 0; j < 40; ++j) ASSERT_EQ(c.i[j], order[j]) << j;
}

TEST(TopK, ChecksAndSizes) {
  std::int64_t size = -1;
  EXPECT_EQ(ovksTopKGetBufferSize(1000, 10, Type32s, HintNone, &size), StatusOk);
  EXPECT_EQ(size, 1008);
  EXPECT_EQ(ovksTopKGetBufferSize(1000, 10, Type32f, HintFast, &size), StatusOk);
  EXPECT_EQ(size, 1008);
  EXPECT_EQ(ovksTopKGetBufferSize(1000, 10, Type32f, HintAccurate, &size), StatusOk);
  EXPECT_EQ(size, 44720);
  EXPECT_EQ(ovksTopKGetBufferSize(1000, 10, Type32f, 3, &size), StatusBadArgument);
  EXPECT_EQ(ovksTopKGetBufferSize(1000, 10, Type32f, -1, &size), StatusBadArgument);
  // A zero length is reported ahead of the null result pointer.
  EXPECT_EQ(ovksTopKGetBufferSize(0, 10, Type32f, HintNone, nullptr), StatusBadSize);
  EXPECT_EQ(ovksTopKGetBufferSize(5, 10, Type32f, HintNone, nullptr), StatusNullPointer);
  EXPECT_EQ(ovksTopKGetBufferSize(5, 0, Type32f, HintNone, &size), StatusBadSize);
  EXPECT_EQ(ovksTopKGetBufferSize(5, 1, Type64f, HintNone, &size), StatusBadDataType);
  EXPECT_EQ(size, 44720);
  // The fills 7 and 9 differ from the placeholders, so the comparison at the end shows that the
  // rejected init and update calls wrote to neither array.
  std::vector<int32_t> v(3, 7), src = {1, 2};
  std::vector<std::int64_t> i(3, 9);
  std::vector<std::uint8_t> buf(30000);
  EXPECT_EQ(ovksTopKInit_32s(nullptr, i.data(), 3), StatusNullPointer);
  EXPECT_EQ(ovksTopKInit_32s(v.data(), i.data(), 0), StatusBadSize);
  EXPECT_EQ(ovksTopK_32s(src.data(), 0, 4, 2, v.data(), i.data(), 3, HintNone, nullptr), StatusNullPointer);
  EXPECT_EQ(ovksTopK_32s(src.data(), 0, 0, 2, v.data(), i.data(), 3, HintNone, buf.data()), StatusBadSize);
  EXPECT_EQ(ovksTopK_32s(src.data(), 0, 4, 0, v.data(), i.data(), 3, HintNone, buf.data()), StatusBadSize);
  EXPECT_EQ(ovksTopK_32s(src.data(), 0, 4, 2, v.data(), i.data(), 0, HintNone, buf.data()), StatusBadSize);
  EXPECT_EQ(ovksTopK_32s(src.data(), 0, 4, 2, v.data(), i.data(), 3, 7, buf.data()), StatusBadArgument);
  EXPECT_EQ(v, (std::vector<int32_t>(3, 7)));
  EXPECT_EQ(i, (std::vector<std::int64_t>(3, 9)));
}

}  // namespace
