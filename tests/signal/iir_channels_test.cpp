// Multi-channel single-precision biquad filtering: every channel equals the
// single-channel filter on a twin state (bit for bit), in place and split;
// the checks before any channel, and the per-channel failures that leave
// earlier channels filtered and later ones untouched.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "common/guarded.h"
#include "common/random.h"
#include "ovks.h"

namespace {

using ovktest::Guarded;

// Bq and Df1 are the two biquad kinds that the multi-channel calls accept. Ar serves as a state
// they must refuse.
enum class Kind { Bq, Df1, Ar };

// Holds the buffer together with the state set up in it. mem must not be resized after the init
// call, and comparing its bytes shows whether a call advanced the state.
struct State {
  std::vector<uint8_t> mem;
  IirState* st = nullptr;
};

// Stable sections: poles of radius 0.5..0.9, a0 of 1 or 2.
std::vector<float> sectionTaps(int sections, uint64_t seed) {
  const auto r = ovktest::uniform<double>(sections, 0.5, 0.9, seed);
  const auto th = ovktest::uniform<double>(sections, 0.1, 3.0, seed + 1);
  const auto b = ovktest::uniform<double>(3 * sections, 0.2, 1.0, seed + 2);
  std::vector<float> t;
  for (int k = 0; k < sections; ++k) {
    // A section is b0, b1, b2, a0, a1, a2 with the pole pair r e^(+-i th), so a1 = -2 r cos(th)
    // and a2 = r^2. Both are multiplied by a0, so the poles stay in place when the filter divides
    // by a0 = 2.
    const double a0 = k % 2 ? 2.0 : 1.0;
    t.insert(t.end(), {float(b[3 * k]), float(b[3 * k + 1]), float(b[3 * k + 2]), float(a0),
                       float(-2 * r[k] * std::cos(th[k]) * a0), float(r[k] * r[k] * a0)});
  }
  return t;
}

// Taps and starting delay values depend on nothing but the arguments, so two calls with equal
// arguments give twin states that can be run side by side.
std::unique_ptr<State> make(Kind kind, int sections, uint64_t seed) {
  auto s = std::make_unique<State>();
  const auto t = sectionTaps(sections, seed);
  const auto d = ovktest::uniform<float>(4 * sections, -0.5f, 0.5f, seed + 9);
  int bytes = 0;
  if (kind == Kind::Bq) {
    EXPECT_EQ(ovksIIRGetStateSize_BiQuad_32f(sections, &bytes), StatusOk);
    s->mem.assign(bytes, 0);
    EXPECT_EQ(ovksIIRInit_BiQuad_32f(&s->st, t.data(), sections, d.data(), s->mem.data()), StatusOk);
  } else if (kind == Kind::Df1) {
    EXPECT_EQ(ovksIIRGetStateSize_BiQuad_DF1_32f(sections, &bytes), StatusOk);
    s->mem.assign(bytes, 0);
    EXPECT_EQ(ovksIIRInit_BiQuad_DF1_32f(&s->st, t.data(), sections, d.data(), s->mem.data()), StatusOk);
  } else {
    // These are order-1 taps b0, b1, a0, a1. The section count and seed play no part here, which
    // is why Errors passes 0 for both.
    const float ar[] = {1, 0.5f, 1, -0.5f};
    EXPECT_EQ(ovksIIRGetStateSize_32f(1, &bytes), StatusOk);
    s->mem.assign(bytes, 0);
    EXPECT_EQ(ovksIIRInit_32f(&s->st, ar, 1, nullptr, s->mem.data()), StatusOk);
  }
  return s;
}

TEST(IirChannels, EachChannelAsTheSingleChannelFilter) {
  for (Kind kind : {Kind::Bq, Kind::Df1})
    for (int channels : {1, 3, 8})
      for (int len : {1, 7, 33, 1024, 2500}) {
        SCOPED_TRACE(testing::Message() << "kind " << int(kind) << " channels " << channels << " len " << len);
        std::vector<std::unique_ptr<State>> mine, twin;
        std::vector<IirState*> states;
        std::vector<std::vector<float>> x, y, io;
        for (int c = 0; c < channels; ++c) {
          // Neighbouring channels get different cascade lengths: 1, 4, 7, 2, 5, 8, 3 for channels
          // 0..6. Channel 7 gets 6 + 292 = 298 sections, so one very long cascade runs beside
          // short ones.
          const int sections = 1 + (c * 3) % 8 + (c == 7 ? 292 : 0);
          mine.push_back(make(kind, sections, 100 + c));
          twin.push_back(make(kind, sections, 100 + c));
          states.push_back(mine.back()->st);
          // A separate seed per channel gives each its own input, so mixed-up channels would show
          // in the comparison.
          x.push_back(ovktest::uniform<float>(len, -1.0f, 1.0f, 7 + c));
          y.emplace_back(len, 0.0f);
        }
        std::vector<const float*> src;
        std::vector<float*> dst, inPlace;
        for (int c = 0; c < channels; ++c) {
          src.push_back(x[c].data());
          dst.push_back(y[c].data());
        }
        // First call out of place, the second in place on the next stretch.
        ASSERT_EQ(ovksIIR_32f_P(src.data(), dst.data(), len, channels, states.data()), StatusOk);
        // The second call gets the same samples again but continues from the state the first one
        // left. It matches the twin only if the delay lines were carried over.
        io = x;
        for (int c = 0; c < channels; ++c) inPlace.push_back(io[c].data());
        ASSERT_EQ(ovksIIR_32f_IP(inPlace.data(), len, channels, states.data()), StatusOk);
        for (int c = 0; c < channels; ++c) {
          // The twin has to make its calls in the same order, first out of place and then in
          // place, because both advance its state.
          std::vector<float> want(len), want2 = x[c];
          ASSERT_EQ(ovksIIR_32f(x[c].data(), want.data(), len, twin[c]->st), StatusOk);
          ASSERT_EQ(ovksIIR_32f_I(want2.data(), len, twin[c]->st), StatusOk);
          ASSERT_EQ(y[c], want) << "channel " << c;
          ASSERT_EQ(io[c], want2) << "channel " << c;
        }
      }
}

TEST(IirChannels, Errors) {
  const int len = 50;
  auto bq0 = make(Kind::Bq, 2, 1), bq1 = make(Kind::Bq, 3, 2), bq2 = make(Kind::Bq, 1, 3);
  auto df0 = make(Kind::Df1, 2, 4), ar = make(Kind::Ar, 0, 0);
  std::vector<uint8_t> m64(20000);
  // A biquad state for double data: the right structure but the wrong sample type, used below as a
  // first channel that must be refused.
  IirState* bq64 = nullptr;
  const double t64[] = {1, 0.5, 0.25, 1, -0.5, 0.1};
  ASSERT_EQ(ovksIIRInit_BiQuad_64f(&bq64, t64, 1, nullptr, m64.data()), StatusOk);
  const auto xv = ovktest::uniform<float>(len, -1.0f, 1.0f, 5);
  Guarded<float> x0(len), x1(len), x2(len), y0(len), y1(len), y2(len);
  for (auto* g : {&x0, &x1, &x2}) g->assign(xv);
  auto reset = [&] {
    for (auto* g : {&y0, &y1, &y2}) {
      // The fill and the snapshot together set the baseline for unchanged(), so reset() has to run
      // before a round that asks for it.
      g->fill(-7.0f);
      g->snapshot();
    }
  };
  reset();
  const float* src[] = {x0.data(), x1.data(), x2.data()};
  float* dst[] = {y0.data(), y1.data(), y2.data()};
  IirState* states[] = {bq0->st, bq1->st, bq2->st};
  // A copy of channel 0's state, taken before the refused calls, shows afterwards that none of
  // them advanced it.
  const auto before = bq0->mem;

  // Checks before any channel: nothing written.
  EXPECT_EQ(ovksIIR_32f_P(nullptr, dst, len, 3, states), StatusNullPointer);
  EXPECT_EQ(ovksIIR_32f_P(src, nullptr, len, 3, states), StatusNullPointer);
  EXPECT_EQ(ovksIIR_32f_P(src, dst, len, 3, nullptr), StatusNullPointer);
  EXPECT_EQ(ovksIIR_32f_IP(nullptr, len, 3, states), StatusNullPointer);
  // Length and channel count are both 0 here, and the length error is the one reported. The calls
  // with a valid length then show the channel error.
  EXPECT_EQ(ovksIIR_32f_P(src, dst, 0, 0, states), StatusBadSize);
  EXPECT_EQ(ovksIIR_32f_P(src, dst, -1, 3, states), StatusBadSize);
  EXPECT_EQ(ovksIIR_32f_P(src, dst, len, 0, states), StatusBadChannelNumber);
  EXPECT_EQ(ovksIIR_32f_IP(dst, len, -2, states), StatusBadChannelNumber);
  IirState* firstNull[] = {nullptr, bq1->st, bq2->st};
  EXPECT_EQ(ovksIIR_32f_P(src, dst, len, 3, firstNull), StatusNullPointer);
  // The order-1 state and the double state are both refused as first channel, in the split and the
  // in-place call.
  for (IirState* first : {ar->st, bq64}) {
    IirState* s3[] = {first, bq1->st, bq2->st};
    EXPECT_EQ(ovksIIR_32f_P(src, dst, len, 3, s3), StatusSpecMismatch);
    EXPECT_EQ(ovksIIR_32f_IP(dst, len, 3, s3), StatusSpecMismatch);
  }
  for (auto* g : {&y0, &y1, &y2}) EXPECT_TRUE(g->unchanged());
  EXPECT_EQ(bq0->mem, before);

  // A failure at channel c: channels below c filtered, the rest untouched.
  for (int at : {1, 2})
    for (int what = 0; what < 5; ++what) {
      SCOPED_TRACE(testing::Message() << "channel " << at << " fault " << what);
      reset();
      // New states are needed in each round because the round before advanced them. t0 and t1
      // repeat the seeds of s0 and s1 and supply the expected output of the channels before the
      // fault.
      auto s0 = make(Kind::Bq, 2, 1), s1 = make(Kind::Bq, 3, 2), s2 = make(Kind::Bq, 1, 3);
      auto t0 = make(Kind::Bq, 2, 1), t1 = make(Kind::Bq, 3, 2);
      auto wrongDf = make(Kind::Df1, 1, 8);
      IirState* st[] = {s0->st, s1->st, s2->st};
      const float* sp[] = {x0.data(), x1.data(), x2.data()};
      float* dp[] = {y0.data(), y1.data(), y2.data()};
      StatusCode want = StatusNullPointer;
      if (what == 0) st[at] = nullptr;
      if (what == 1) sp[at] = nullptr;
      if (what == 2) dp[at] = nullptr;
      // A direct-form-1 state is fine among its own kind, as the first test shows. Here it fails
      // because channel 0 holds the other biquad kind.
      if (what == 3) st[at] = wrongDf->st, want = StatusSpecMismatch;
      if (what == 4) st[at] = ar->st, want = StatusSpecMismatch;
      const auto mem1 = s1->mem, mem2 = s2->mem;
      EXPECT_EQ(ovksIIR_32f_P(sp, dp, len, 3, st), want);
      std::vector<float> r0(len), r1(len);
      ASSERT_EQ(ovksIIR_32f(xv.data(), r0.data(), len, t0->st), StatusOk);
      ASSERT_EQ(ovksIIR_32f(xv.data(), r1.data(), len, t1->st), StatusOk);
      EXPECT_EQ(y0.vec(), r0);
      // With the fault at channel 2, channel 1 comes before it and must be filtered. With the
      // fault at channel 1, neither its output nor its state may change.
      if (at == 2) {
        EXPECT_EQ(y1.vec(), r1);
      } else {
        EXPECT_TRUE(y1.unchanged());
        EXPECT_EQ(s1->mem, mem1);
      }
      EXPECT_TRUE(y2.unchanged());
      EXPECT_EQ(s2->mem, mem2);
    }
  // A biquad state after a direct-form-1 state: -13 after channel 0.
  reset();
  // The reverse mix: channel 0 now sets direct form 1 and is filtered, and the mismatch appears at
  // channel 1.
  IirState* mixed[] = {df0->st, bq1->st, bq2->st};
  EXPECT_EQ(ovksIIR_32f_P(src, dst, len, 3, mixed), StatusSpecMismatch);
  EXPECT_FALSE(y0.unchanged());
  EXPECT_TRUE(y1.unchanged());
  EXPECT_TRUE(y2.unchanged());
}

}  // namespace
