// The cubic kernel tables of the volume warp and remap: every entry equals
// its sampling rule (W at the single-precision i / 100 in double, rounded to
// 8 decimals, then to single precision), entry 201 is 0, and the telling
// entries hold their 8-decimal values.
#include <gtest/gtest.h>

#include "image/volume_model.h"
#include "volume/warp/cubic_tables.h"

namespace {

TEST(VolumeCubicTables, EveryEntryFollowsTheSamplingRule) {
  const float* tables[4] = {ovk::volume::warp::tblC0, ovk::volume::warp::tblC1, ovk::volume::warp::tblC2,
                            ovk::volume::warp::tblC3};
  for (int kind = 4; kind <= 7; ++kind) {
    const vmodel::Table want(kind);
    for (int i = 0; i < 202; ++i) EXPECT_EQ(tables[kind - 4][i], want.t[i]) << "kind " << kind << " entry " << i;
  }
  EXPECT_EQ(ovk::volume::warp::tblC0[99], 0.01004949f);
  EXPECT_EQ(ovk::volume::warp::tblC1[199], 0.00000017f);
  EXPECT_EQ(ovk::volume::warp::tblC2[101], -0.0049005f);
  EXPECT_EQ(ovk::volume::warp::tblC3[0], 0.83333333f);
  EXPECT_EQ(ovk::volume::warp::tblC3[150], -0.02708333f);
}

}  // namespace
