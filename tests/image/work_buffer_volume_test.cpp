// Volume resize, affine warp, bordered filter, median and the 16s filter
// without border: every record and work buffer at exactly its queried size
// against a guard page (work_buffer_exact.h), volumes of one voxel, one
// row, one column, one plane and small boxes, kernels larger than the
// volume, every border kind and side flag.
#include <cstdint>
#include <string>
#include <vector>

#include "image/work_buffer_exact.h"
#include "ovki.h"

namespace ovktest {
namespace {

// Sweeps the volume functions over small extents and kernels: ask for a size, take a block of that
// size from the Arena, run, and check the status; voxel values are not compared. Vol supplies
// strided storage with an optional margin, and Planes presents such storage as one pointer per
// plane. The tests hand runPlaced a label and a lambda that calls a typed case helper or the
// library directly. The order is fixed: query, get, Init where there is a record, then the run. A
// record must stay intact while later work buffers are taken from the same Arena.
std::string volName(VolumeSize v) {
  return std::to_string(v.width) + "x" + std::to_string(v.height) + "x" + std::to_string(v.depth);
}

const VolumeSize kVols[] = {{1, 1, 1}, {7, 1, 1}, {1, 7, 1}, {1, 1, 7}, {5, 4, 1},
                            {3, 4, 5}, {17, 3, 2}, {9, 9, 9}, {70, 5, 3}, {3, 70, 2}, {300, 2, 2}};

// A volume with a margin of m voxels on every side.
template <class T>
struct Vol {
  // The stored extents include both margins, so 5x4x1 with m = 2 becomes 9x8x5. The data member is
  // declared after w, h and d because its size is computed from them; 16 spare elements follow the
  // last plane.
  Vol(VolumeSize v, int m) : w(v.width + 2 * m), h(v.height + 2 * m), d(v.depth + 2 * m), m(m),
                             data(static_cast<size_t>(w) * h * d + 16) {
    // The remainder keeps values in 0 to 119, which fits each element type used here, uint8_t
    // included. The first ones are 5, 34, 63, 92, 1.
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<T>((i * 29 + 5) % 120);
  }
  // First voxel inside the margin: skips m planes, m rows and m voxels. With m = 2 in a 9x8x5
  // store that is (2 * 8 + 2) * 9 + 2 = element 164. For m = 0 it equals origin().
  T* at() { return data.data() + (static_cast<size_t>(m) * h + m) * w + m; }
  T* origin() { return data.data(); }
  // Steps are in bytes, while at() and the plane pointers count in elements.
  int row() const { return w * static_cast<int>(sizeof(T)); }
  int plane() const { return w * h * static_cast<int>(sizeof(T)); }
  int w, h, d, m;
  std::vector<T> data;
};

template <class T>
using ResizeVFn = StatusCode (*)(const T*, VolumeSize, int, int, VolumeRegion, T*, int, int, VolumeRegion, double,
                                 double, double, double, double, double, int, uint8_t*);
template <class T>
using WarpVFn = StatusCode (*)(const T*, VolumeSize, int, int, VolumeRegion, T*, int, int, VolumeRegion,
                               const double[3][4], int, uint8_t*);

const int kVolInterps[] = {InterpNearest, InterpLinear, InterpCubic, InterpCubicSecond, InterpCubicParam,
                           InterpCubicFourth};

template <class T>
void resizeVolCase(ResizeVFn<T> fn, VolumeSize s, Arena& a) {
  // Per-axis factors x, y, z: unchanged, enlarged, reduced, and a mix that shrinks x strongly
  // while stretching y.
  const double factors[][3] = {{1, 1, 1}, {2, 1.5, 3}, {0.5, 0.3, 0.7}, {0.1, 4, 1}};
  for (const auto& f : factors)
    for (int interp : kVolInterps) {
      const VolumeRegion srcVoi{0, 0, 0, s.width, s.height, s.depth};
      VolumeRegion dstVoi{};
      // The library derives the destination region from the factors. A combination it does not
      // accept is skipped, not failed, since small sources may leave nothing to resize.
      if (ovkrGetResizeCuboid(srcVoi, &dstVoi, f[0], f[1], f[2], 0, 0, 0, interp) != StatusOk) continue;
      // One voxel more than the far end of the region on each axis, so a region at x = 0 that is
      // 14 wide gets a destination 15 wide.
      const VolumeSize ds{dstVoi.x + dstVoi.width + 1, dstVoi.y + dstVoi.height + 1, dstVoi.z + dstVoi.depth + 1};
      // Runs the full region, then a single voxel at its corner. The buffer is queried again for
      // each, because the size must belong to the region actually passed to fn.
      for (const VolumeRegion voi : {dstVoi, VolumeRegion{dstVoi.x, dstVoi.y, dstVoi.z, 1, 1, 1}}) {
        int bytes = 0;
        // A failed ASSERT returns from this helper only, so the caller still goes on to the next
        // element type.
        ASSERT_EQ(ovkrResizeGetBufSize(srcVoi, voi, 1, interp, &bytes), StatusOk);
        Vol<T> src(s, 0), dst(ds, 0);
        const StatusCode st = fn(src.origin(), s, src.row(), src.plane(), srcVoi, dst.origin(), dst.row(), dst.plane(),
                                 voi, f[0], f[1], f[2], 0, 0, 0, interp, a.get(bytes));
        // Accepts StatusOk and any code above it; only codes below StatusOk count as failures.
        EXPECT_GE(st, StatusOk) << "interp " << interp << " factors " << f[0] << "," << f[1] << "," << f[2];
      }
    }
}

TEST(WorkBufferExact, VolumeResize) {
  for (VolumeSize s : kVols)
    runPlaced("Volume resize " + volName(s), [&](Arena& a) {
      resizeVolCase<uint8_t>(ovkrResize_8u_C1V, s, a);
      resizeVolCase<uint16_t>(ovkrResize_16u_C1V, s, a);
      resizeVolCase<int16_t>(ovkrResize_16s_C1V, s, a);
      resizeVolCase<float>(ovkrResize_32f_C1V, s, a);
    });
}

template <class T>
void warpVolCase(WarpVFn<T> fn, VolumeSize s, Arena& a) {
  // Rows give x, y and z, with the shift in the fourth column: identity, a scale with slight shear
  // and fractional shifts, and a factor of one half with shifts.
  const double mats[][3][4] = {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}},
                               {{1.5, 0.1, 0, -0.5}, {0, 0.8, 0.2, 0.25}, {0.1, 0, 1.2, 0}},
                               {{0.5, 0, 0, 1}, {0, 0.5, 0, 0}, {0, 0, 0.5, 0.5}}};
  // The additions keep the fixed regions below inside the destination even for one voxel: 1x1x1
  // gives 4x3x2, which still holds the voxel at 1,1,0.
  const VolumeSize ds{s.width + 3, s.height + 2, s.depth + 1};
  for (const auto& c : mats)
    for (int interp : kVolInterps)
      for (const VolumeRegion dstVoi : {VolumeRegion{0, 0, 0, ds.width, ds.height, ds.depth},
                                        VolumeRegion{1, 1, 0, 1, 1, 1}, VolumeRegion{0, 0, 0, ds.width, 1, 1}}) {
        const VolumeRegion srcVoi{0, 0, 0, s.width, s.height, s.depth};
        int bytes = 0;
        // Combinations of matrix, region and interpolation that the query does not accept are
        // passed over.
        if (ovkrWarpAffineGetBufSize(s, srcVoi, dstVoi, c, 1, interp, &bytes) != StatusOk) continue;
        Vol<T> src(s, 0), dst(ds, 0);
        const StatusCode st = fn(src.origin(), s, src.row(), src.plane(), srcVoi, dst.origin(), dst.row(), dst.plane(),
                                 dstVoi, c, interp, a.get(bytes));
        EXPECT_GE(st, StatusOk) << "interp " << interp;
      }
}

TEST(WorkBufferExact, VolumeWarp) {
  for (VolumeSize s : kVols)
    runPlaced("Volume warp " + volName(s), [&](Arena& a) {
      warpVolCase<uint8_t>(ovkrWarpAffine_8u_C1V, s, a);
      warpVolCase<uint16_t>(ovkrWarpAffine_16u_C1V, s, a);
      warpVolCase<float>(ovkrWarpAffine_32f_C1V, s, a);
    });
}

// Builds 28 border words: three kinds times nine side choices, where 0 means no side is in memory,
// and finally all sides in memory. Callers that read across an in-memory side need a source with a
// margin.
std::vector<BorderType> volumeBorders() {
  std::vector<BorderType> w;
  const BorderType sides[] = {0,
                              BorderInMemTop,
                              BorderInMemBottom,
                              BorderInMemLeft,
                              BorderInMemRight,
                              BorderInMemFront,
                              BorderInMemBack,
                              BorderInMemFront | BorderInMemTop | BorderInMemLeft,
                              BorderInMemBack | BorderInMemBottom | BorderInMemRight};
  for (BorderType kind : {BorderReplicate, BorderMirror, BorderConstant})
    for (BorderType side : sides) w.push_back(kind | side);
  w.push_back(BorderInMemAll3D);
  return w;
}

// Here the plane step comes before the row step, the reverse of the resize, warp and 16s filter
// calls. Both are int, so swapping them would still compile.
template <class T>
using FilterVFn = StatusCode (*)(const T*, int, int, T*, int, int, VolumeSize, BorderType, const T*, const uint8_t*,
                                 uint8_t*);

// Runs one prepared record under each border word. It is shared by the bordered filter and the
// median, whose run functions have the same signature.
template <class T>
void filterVolRun(FilterVFn<T> fn, VolumeSize roi, VolumeSize k, const uint8_t* spec, int bufB, Arena& a) {
  // The margin is the largest kernel extent, applied to all axes, so an 11x3x1 kernel gives 11.
  // That exceeds the kernel's reach on any axis, so in-memory sides read allocated voxels.
  const int m = (k.width > k.height ? (k.width > k.depth ? k.width : k.depth) : (k.height > k.depth ? k.height : k.depth));
  Vol<T> src(roi, m), dst(roi, 0);
  const T bv[1] = {T(3)};
  for (BorderType b : volumeBorders())
    EXPECT_EQ(fn(src.at(), src.plane(), src.row(), dst.origin(), dst.plane(), dst.row(), roi, b, bv, spec, a.get(bufB)),
              StatusOk)
        << "border " << b;
}

template <class T>
void filterVolCase(FilterVFn<T> fn, DataTypeCode type, VolumeSize roi, VolumeSize k, Arena& a) {
  // One tap array per kernel type, each holding exactly width * height * depth values; a 2x1x4
  // kernel has 8.
  std::vector<float> tf(static_cast<size_t>(k.width) * k.height * k.depth, 0.05f);
  std::vector<int16_t> ti(tf.size(), 3);
  std::vector<double> td(tf.size(), 0.05);
  // The two checks below leave 16s and 32f kernels for the integer types, 32f alone for float
  // voxels and 64f alone for double.
  for (DataTypeCode kt : {Type16s, Type32f, Type64f}) {
    if ((type == Type64f) != (kt == Type64f)) continue;
    if (kt == Type16s && type == Type32f) continue;
    int specB = 0, bufB = 0;
    if (ovkrFilterBorderGetSize(k, roi, type, kt, 1, &specB, &bufB) != StatusOk) continue;
    // The record is taken and initialised once, then reused for all border words in filterVolRun,
    // which asks for a work buffer per call.
    uint8_t* spec = a.get(specB);
    StatusCode st = kt == Type16s   ? ovkrFilterBorderInit_16s(ti.data(), k, 7, type, 1, spec)
                    : kt == Type32f ? ovkrFilterBorderInit_32f(tf.data(), k, type, 1, spec)
                                    : ovkrFilterBorderInit_64f(td.data(), k, type, 1, spec);
    ASSERT_EQ(st, StatusOk) << "kernel type " << kt;
    filterVolRun(fn, roi, k, spec, bufB, a);
  }
}

TEST(WorkBufferExact, VolumeFilterBorder) {
  for (VolumeSize roi : kVols)
    for (VolumeSize k : {VolumeSize{1, 1, 1}, VolumeSize{3, 3, 3}, VolumeSize{2, 1, 4}, VolumeSize{11, 3, 1},
                         VolumeSize{1, 1, 13}})
      runPlaced("Volume filter " + volName(roi) + " kernel " + volName(k), [&](Arena& a) {
        filterVolCase<uint8_t>(ovkrFilterBorder_8u_C1V, Type8u, roi, k, a);
        filterVolCase<uint16_t>(ovkrFilterBorder_16u_C1V, Type16u, roi, k, a);
        filterVolCase<int16_t>(ovkrFilterBorder_16s_C1V, Type16s, roi, k, a);
        filterVolCase<float>(ovkrFilterBorder_32f_C1V, Type32f, roi, k, a);
        filterVolCase<double>(ovkrFilterBorder_64f_C1V, Type64f, roi, k, a);
      });
}

TEST(WorkBufferExact, VolumeMedian) {
  for (VolumeSize roi : kVols)
    for (VolumeSize k : {VolumeSize{1, 1, 1}, VolumeSize{3, 3, 3}, VolumeSize{1, 5, 3}, VolumeSize{11, 3, 1},
                         VolumeSize{1, 1, 13}})
      runPlaced("Volume median " + volName(roi) + " mask " + volName(k), [&](Arena& a) {
        // The generic lambda gets the voxel type from tag, whose value is unused, because fn
        // arrives as a plain function pointer and filterVolRun needs T spelled out. Unlike the
        // filter case, a refused size query is a failure here.
        auto one = [&](auto fn, DataTypeCode type, auto tag) {
          using T = decltype(tag);
          int specB = 0, bufB = 0;
          ASSERT_EQ(ovkrFilterMedianGetSize(k, roi, type, 1, &specB, &bufB), StatusOk);
          uint8_t* spec = a.get(specB);
          ASSERT_EQ(ovkrFilterMedianInit(k, type, 1, spec), StatusOk);
          filterVolRun<T>(fn, roi, k, spec, bufB, a);
        };
        one(ovkrFilterMedian_8u_C1V, Type8u, uint8_t{});
        one(ovkrFilterMedian_16u_C1V, Type16u, uint16_t{});
        one(ovkrFilterMedian_16s_C1V, Type16s, int16_t{});
        one(ovkrFilterMedian_32f_C1V, Type32f, float{});
        one(ovkrFilterMedian_64f_C1V, Type64f, double{});
      });
}

TEST(WorkBufferExact, VolumeFilter16s) {
  for (VolumeSize roi : kVols)
    for (VolumeSize k : {VolumeSize{1, 1, 1}, VolumeSize{3, 3, 3}, VolumeSize{2, 1, 4}, VolumeSize{11, 3, 1}})
      runPlaced("Volume filter 16s " + volName(roi) + " kernel " + volName(k), [&](Arena& a) {
        std::vector<int32_t> taps(static_cast<size_t>(k.width) * k.height * k.depth, 2);
        int bytes = 0;
        ASSERT_EQ(ovkrFilterGetBufSize(roi, k, 1, &bytes), StatusOk);
        // The filter has no border handling, so the source must hold all it reads. The widest
        // kernel is 11, which reaches at most 10 voxels from the anchor; 13 covers that on either
        // side.
        const int m = 13;
        Vol<int16_t> src(roi, m), dst(roi, 0);
        // The two extreme anchors push the whole kernel reach to one side and then to the other.
        // For a 1x1x1 kernel they coincide.
        for (const VolumePoint anchor : {VolumePoint{0, 0, 0}, VolumePoint{k.width - 1, k.height - 1, k.depth - 1}})
          EXPECT_EQ(ovkrFilter_16s_C1V(src.at(), src.row(), src.plane(), dst.origin(), dst.row(), dst.plane(), roi,
                                       taps.data(), k, anchor, 5, a.get(bytes)),
                    StatusOk);
      });
}

// The plane-pointer forms of the resize, warp and 16s filter, and the
// 64-bit-size bordered filter.
template <class T>
struct Planes {
  // Stores pointers into the storage of v without copying voxels, so v must outlive this object.
  // Plane z starts at z * w * h elements, margin included.
  explicit Planes(Vol<T>& v) {
    for (int z = 0; z < v.d; ++z) p.push_back(v.origin() + static_cast<size_t>(z) * v.w * v.h);
  }
  std::vector<T*> p;
};

TEST(WorkBufferExact, VolumePlanes) {
  for (VolumeSize s : kVols)
    runPlaced("Volume plane forms " + volName(s), [&](Arena& a) {
      const VolumeRegion srcVoi{0, 0, 0, s.width, s.height, s.depth};
      for (int interp : kVolInterps) {
        VolumeRegion dstVoi{};
        // An if block rather than a continue, so that a refused resize does not drop the warp
        // tested later in the same iteration.
        if (ovkrGetResizeCuboid(srcVoi, &dstVoi, 1.5, 0.5, 2, 0, 0, 0, interp) == StatusOk) {
          const VolumeSize ds{dstVoi.x + dstVoi.width + 1, dstVoi.y + dstVoi.height + 1, dstVoi.z + dstVoi.depth + 1};
          int bytes = 0;
          ASSERT_EQ(ovkrResizeGetBufSize(srcVoi, dstVoi, 1, interp, &bytes), StatusOk);
          Vol<float> src(s, 0), dst(ds, 0);
          Planes<float> sp(src), dp(dst);
          // Copied into a vector of pointers to const because a float** does not convert to const
          // float**.
          std::vector<const float*> csp(sp.p.begin(), sp.p.end());
          EXPECT_GE(ovkrResize_32f_C1PV(csp.data(), s, src.row(), srcVoi, dp.p.data(), dst.row(), dstVoi, 1.5, 0.5, 2,
                                        0, 0, 0, interp, a.get(bytes)),
                    StatusOk);
        }
        const double c[3][4] = {{1.2, 0.1, 0, 0.5}, {0, 0.9, 0.1, 0}, {0.05, 0, 1.1, -0.25}};
        const VolumeSize ds{s.width + 2, s.height + 1, s.depth + 1};
        const VolumeRegion voi{0, 0, 0, ds.width, ds.height, ds.depth};
        int bytes = 0;
        if (ovkrWarpAffineGetBufSize(s, srcVoi, voi, c, 1, interp, &bytes) == StatusOk) {
          Vol<uint16_t> src(s, 0), dst(ds, 0);
          Planes<uint16_t> sp(src), dp(dst);
          std::vector<const uint16_t*> csp(sp.p.begin(), sp.p.end());
          EXPECT_GE(ovkrWarpAffine_16u_C1PV(csp.data(), s, src.row(), srcVoi, dp.p.data(), dst.row(), voi, c, interp,
                                            a.get(bytes)),
                    StatusOk);
        }
      }
      const VolumeSize k{3, 1, 2};
      std::vector<int32_t> taps(6, 1);
      int bytes = 0;
      ASSERT_EQ(ovkrFilterGetBufSize(s, k, 1, &bytes), StatusOk);
      // The source grows only past the far ends, by 3, 1 and 2, which covers the kernel extent
      // minus one: 2, 0 and 1. This goes with the anchor {2, 0, 1}, the last tap on each axis;
      // another anchor would need room before the first voxel.
      Vol<int16_t> src({s.width + 3, s.height + 1, s.depth + 2}, 0), dst(s, 0);
      Planes<int16_t> sp(src), dp(dst);
      std::vector<const int16_t*> csp(sp.p.begin(), sp.p.end());
      EXPECT_EQ(ovkrFilter_16s_C1PV(csp.data(), src.row(), dp.p.data(), dst.row(), s, taps.data(), k, {2, 0, 1}, 3,
                                    a.get(bytes)),
                StatusOk);
      // 64-bit sizes.
      const VolumeSizeL sl{s.width, s.height, s.depth};
      for (const VolumeSizeL kl : {VolumeSizeL{1, 1, 1}, VolumeSizeL{3, 3, 3}, VolumeSizeL{5, 1, 2}}) {
        // The _L query writes 64-bit sizes, so these cannot be int.
        int64_t specB = 0, bufB = 0;
        ASSERT_EQ(ovkrFilterBorderGetSize_L(kl, sl, Type32f, Type32f, 1, &specB, &bufB), StatusOk);
        uint8_t* spec = a.get(specB);
        std::vector<float> tf(static_cast<size_t>(kl.width * kl.height * kl.depth), 0.1f);
        ASSERT_EQ(ovkrFilterBorderInit_32f_L(tf.data(), kl, Type32f, 1, spec), StatusOk);
        // A margin of 6 exceeds the largest kernel extent here, 5, so the in-memory border words
        // stay within the source.
        Vol<float> fs(s, 6), fd(s, 0);
        const float bv[1] = {2.f};
        for (BorderType b : volumeBorders())
          EXPECT_EQ(ovkrFilterBorder_32f_C1V_L(fs.at(), fs.plane(), fs.row(), fd.origin(), fd.plane(), fd.row(), sl, b, bv,
                                               spec, a.get(bufB)),
                    StatusOk)
              << b;
      }
    });
}

}  // namespace
}  // namespace ovktest
