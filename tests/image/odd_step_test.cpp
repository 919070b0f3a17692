// Rows at any byte step: steps need not be multiples of the element size, so
// rows of 16- and 32-bit images can start at odd addresses. Each case runs
// once on images whose rows start at odd bytes with odd steps and once on the
// same pixels in element-aligned images; the pixels written must be the same
// and the bytes between rows untouched. (Under the asan preset UBSan also
// stops on any misaligned typed access.) Negative steps of -1, where rows
// overlap, are checked against the call made one row at a time.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "common/random.h"
#include "ovki.h"

namespace {

// One operand: rows of rowBytes at a byte step from a base pointer.
struct Plane {
  // odd: the rows start at odd bytes and the step is odd.
  Plane(std::int64_t rowBytes, int rows, bool odd, std::uint64_t seed)
      : rowBytes(rowBytes), rows(rows), step(odd ? rowBytes + 3 : (rowBytes + 63) / 64 * 64),
        off(odd ? 1 : 64), mem(static_cast<std::size_t>(off + step * rows + 64)) {
    const auto bytes = ovktest::uniform<std::uint8_t>(mem.size(), 0, 255, 7);
    std::memcpy(mem.data(), bytes.data(), mem.size());
    // The same pixels in both layouts.
    const auto px = ovktest::uniform<std::uint8_t>(static_cast<std::size_t>(rowBytes * rows), 0, 255, seed);
    for (int y = 0; y < rows; ++y) std::memcpy(row(y), px.data() + y * rowBytes, static_cast<std::size_t>(rowBytes));
    before = mem;
  }
  std::uint8_t* p() { return mem.data() + off; }
  std::uint8_t* row(int y) { return p() + step * y; }
  int istep() const { return static_cast<int>(step); }
  std::int64_t rowBytes;
  int rows;
  std::int64_t step, off;
  std::vector<std::uint8_t> mem, before;
};

template <class T>
T* as(std::uint8_t* p) {
  return reinterpret_cast<T*>(p);
}

// planes[0..n): sources then the destination; the call gets them in order.
using Call = std::function<StatusCode(std::vector<Plane*>&)>;
struct Case {
  std::string name;
  std::vector<std::pair<std::int64_t, int>> shapes;  // rowBytes, rows per operand
  Call call;
};

void runCase(const Case& c) {
  std::vector<Plane> odd, aligned;
  for (std::size_t i = 0; i < c.shapes.size(); ++i) {
    odd.emplace_back(c.shapes[i].first, c.shapes[i].second, true, 100 + i);
    aligned.emplace_back(c.shapes[i].first, c.shapes[i].second, false, 100 + i);
  }
  std::vector<Plane*> po, pa;
  for (auto& p : odd) po.push_back(&p);
  for (auto& p : aligned) pa.push_back(&p);
  ASSERT_EQ(c.call(pa), StatusOk) << c.name;
  ASSERT_EQ(c.call(po), StatusOk) << c.name;
  for (std::size_t i = 0; i < odd.size(); ++i) {
    Plane &o = odd[i], &a = aligned[i];
    for (int y = 0; y < o.rows; ++y) {
      ASSERT_EQ(std::memcmp(o.row(y), a.row(y), static_cast<std::size_t>(o.rowBytes)), 0)
          << c.name << " operand " << i << " row " << y;
      // The gap after the row is never written.
      const std::int64_t at = o.off + o.step * y + o.rowBytes;
      ASSERT_EQ(std::memcmp(o.mem.data() + at, o.before.data() + at, 3), 0) << c.name << " gap " << y;
    }
    ASSERT_EQ(std::memcmp(o.mem.data(), o.before.data(), 1), 0) << c.name;
  }
}

constexpr int W = 37, H = 5;  // 37 pixels: vector blocks and a tail

TEST(OddSteps, SameResultsAsAlignedRows) {
  const ImageSize roi{W, H};
  const std::int16_t v16s[4] = {-300, 7, 12000, 5};
  const std::uint16_t v16u[4] = {40000, 3, 65535, 9};
  const float v32f[4] = {1.5f, -2.25f, 1e30f, 3};
  auto px = [](int elems, int bytes) { return std::int64_t{W} * elems * bytes; };
  const std::vector<Case> cases = {
      {"Copy_16u_AC4R", {{px(4, 2), H}, {px(4, 2), H}},
       [&](auto& p) { return ovkiCopy_16u_AC4R(as<std::uint16_t>(p[0]->p()), p[0]->istep(), as<std::uint16_t>(p[1]->p()), p[1]->istep(), roi); }},
      {"Copy_16s_C3R", {{px(3, 2), H}, {px(3, 2), H}},
       [&](auto& p) { return ovkiCopy_16s_C3R(as<std::int16_t>(p[0]->p()), p[0]->istep(), as<std::int16_t>(p[1]->p()), p[1]->istep(), roi); }},
      {"Copy_32f_AC4R", {{px(4, 4), H}, {px(4, 4), H}},
       [&](auto& p) { return ovkiCopy_32f_AC4R(as<float>(p[0]->p()), p[0]->istep(), as<float>(p[1]->p()), p[1]->istep(), roi); }},
      {"Set_16u_AC4R", {{px(4, 2), H}},
       [&](auto& p) { return ovkiSet_16u_AC4R(v16u, as<std::uint16_t>(p[0]->p()), p[0]->istep(), roi); }},
      {"Set_32f_C3R", {{px(3, 4), H}},
       [&](auto& p) { return ovkiSet_32f_C3R(v32f, as<float>(p[0]->p()), p[0]->istep(), roi); }},
      {"Add_32f_C1R", {{px(1, 4), H}, {px(1, 4), H}, {px(1, 4), H}},
       [&](auto& p) { return ovkiAdd_32f_C1R(as<float>(p[0]->p()), p[0]->istep(), as<float>(p[1]->p()), p[1]->istep(), as<float>(p[2]->p()), p[2]->istep(), roi); }},
      {"Add_16s_C1RSfs f=0", {{px(1, 2), H}, {px(1, 2), H}, {px(1, 2), H}},
       [&](auto& p) { return ovkiAdd_16s_C1RSfs(as<std::int16_t>(p[0]->p()), p[0]->istep(), as<std::int16_t>(p[1]->p()), p[1]->istep(), as<std::int16_t>(p[2]->p()), p[2]->istep(), roi, 0); }},
      {"Sub_16u_C3RSfs f=1", {{px(3, 2), H}, {px(3, 2), H}, {px(3, 2), H}},
       [&](auto& p) { return ovkiSub_16u_C3RSfs(as<std::uint16_t>(p[0]->p()), p[0]->istep(), as<std::uint16_t>(p[1]->p()), p[1]->istep(), as<std::uint16_t>(p[2]->p()), p[2]->istep(), roi, 1); }},
      {"Sub_16u_C3RSfs f=-2", {{px(3, 2), H}, {px(3, 2), H}, {px(3, 2), H}},
       [&](auto& p) { return ovkiSub_16u_C3RSfs(as<std::uint16_t>(p[0]->p()), p[0]->istep(), as<std::uint16_t>(p[1]->p()), p[1]->istep(), as<std::uint16_t>(p[2]->p()), p[2]->istep(), roi, -2); }},
      {"Sub_16u_C3RSfs f=20", {{px(3, 2), H}, {px(3, 2), H}, {px(3, 2), H}},
       [&](auto& p) { return ovkiSub_16u_C3RSfs(as<std::uint16_t>(p[0]->p()), p[0]->istep(), as<std::uint16_t>(p[1]->p()), p[1]->istep(), as<std::uint16_t>(p[2]->p()), p[2]->istep(), roi, 20); }},
      {"AddC_16s_AC4IRSfs f=1", {{px(4, 2), H}},
       [&](auto& p) { return ovkiAddC_16s_AC4IRSfs(v16s, as<std::int16_t>(p[0]->p()), p[0]->istep(), roi, 1); }},
      {"AddC_16s_AC4IRSfs_L f=0", {{px(4, 2), H}},
       [&](auto& p) { return ovkiAddC_16s_AC4IRSfs_L(v16s, as<std::int16_t>(p[0]->p()), p[0]->step, ImageSizeL{W, H}, 0); }},
      {"SubC_32f_C3R", {{px(3, 4), H}, {px(3, 4), H}},
       [&](auto& p) { return ovkiSubC_32f_C3R(as<float>(p[0]->p()), p[0]->istep(), v32f, as<float>(p[1]->p()), p[1]->istep(), roi); }},
      {"CopyConstBorder_16s_C3R", {{px(3, 2), H}, {std::int64_t{W + 5} * 3 * 2, H + 3}},
       [&](auto& p) { return ovkiCopyConstBorder_16s_C3R(as<std::int16_t>(p[0]->p()), p[0]->istep(), roi, as<std::int16_t>(p[1]->p()), p[1]->istep(), ImageSize{W + 5, H + 3}, 1, 2, v16s); }},
      {"CopyReplicateBorder_16u_AC4R", {{px(4, 2), H}, {std::int64_t{W + 5} * 4 * 2, H + 3}},
       [&](auto& p) { return ovkiCopyReplicateBorder_16u_AC4R(as<std::uint16_t>(p[0]->p()), p[0]->istep(), roi, as<std::uint16_t>(p[1]->p()), p[1]->istep(), ImageSize{W + 5, H + 3}, 2, 3); }},
      {"CopyWrapBorder_32f_C1R", {{px(1, 4), H}, {std::int64_t{W + 5} * 4, H + 3}},
       [&](auto& p) { return ovkiCopyWrapBorder_32f_C1R(as<float>(p[0]->p()), p[0]->istep(), roi, as<float>(p[1]->p()), p[1]->istep(), ImageSize{W + 5, H + 3}, 1, 4); }},
      {"CopyReplicateBorder_16u_C1IR", {{std::int64_t{W + 5} * 2, H + 3}},
       [&](auto& p) { return ovkiCopyReplicateBorder_16u_C1IR(as<std::uint16_t>(p[0]->p() + p[0]->step + 4), p[0]->istep(), ImageSize{W, H}, ImageSize{W + 5, H + 3}, 1, 2); }},
  };
  for (const Case& c : cases) runCase(c);
}

// A step of -1 makes the rows overlap: the region is the rows done one after
// the other, each as a one-row call on the bytes the earlier rows left.
TEST(OddSteps, OverlappingRowsOfStepMinusOne) {
  constexpr int rows = 3, w = 9;
  const std::int16_t v[3] = {1000, -5, 77};
  for (int inPlace = 0; inPlace < 2; ++inPlace) {
    const int rowBytes = w * 4 * 2;
    auto fresh = ovktest::uniform<std::uint8_t>(rowBytes + 64, 0, 255, 11 + inPlace);
    std::vector<std::uint8_t> got = fresh, want = fresh;
    std::vector<std::uint8_t> dGot(rows * rowBytes + 8, 0xA5), dWant = dGot;
    // Row 0 starts at byte 16; row y at 16 - y.
    auto run = [&](std::uint8_t* base, std::uint8_t* dst, int dstStep, int step, int h) {
      if (inPlace) return ovkiAddC_16s_AC4IRSfs(v, as<std::int16_t>(base), step, ImageSize{w, h}, 1);
      return ovkiCopy_16u_AC4R(as<std::uint16_t>(base), step, as<std::uint16_t>(dst + 1), dstStep, ImageSize{w, h});
    };
    ASSERT_EQ(run(got.data() + 16, dGot.data(), rowBytes, -1, rows), StatusOk);
    for (int y = 0; y < rows; ++y) {
      // One row in an aligned copy, then its bytes back in place.
      alignas(64) std::uint8_t one[rowBytes];
      std::memcpy(one, want.data() + 16 - y, rowBytes);
      alignas(64) std::uint8_t out[rowBytes];
      std::memcpy(out, dWant.data() + 1 + y * rowBytes, rowBytes);
      if (inPlace) {
        ASSERT_EQ(ovkiAddC_16s_AC4IRSfs(v, as<std::int16_t>(one), rowBytes, ImageSize{w, 1}, 1), StatusOk);
        std::memcpy(want.data() + 16 - y, one, rowBytes);
      } else {
        ASSERT_EQ(ovkiCopy_16u_AC4R(as<std::uint16_t>(one), rowBytes, as<std::uint16_t>(out), rowBytes, ImageSize{w, 1}), StatusOk);
        std::memcpy(dWant.data() + 1 + y * rowBytes, out, rowBytes);
      }
    }
    EXPECT_EQ(got, want) << "in place " << inPlace;
    EXPECT_EQ(dGot, dWant) << "in place " << inPlace;
  }
}

}  // namespace
