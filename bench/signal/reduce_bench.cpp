// Means, deviations, min/max with indices, descending and index sorts, TopK,
// the causal median filter and clipping thresholds at 4 K and 1 M elements
// against OpenCV (one thread) where it does the same work, else against the
// C++ library. Sorts copy their input, a fresh array of a pool each time,
// inside the timed loop on both sides.
#include <benchmark/benchmark.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <random>
#include <vector>

#include "ovks.h"

namespace {

// Times the ovks reduction, sorting and filtering calls beside a peer that does the same job. Each
// benchmark takes the element count from its argument, builds its input before the timed loop,
// runs the call in the loop with a barrier so the result counts as used, and then reports elements
// processed. The peers draw their input from the same seeded generator, so both sides of a pair
// see identical data. The sorts are templates on direction that share a pool of inputs, and thin
// named wrappers instantiate them. Registration at the end pairs every function with the two
// sizes.
std::vector<float> randomVec(std::size_t n, double lo, double hi, unsigned seed = 7) {
  // The engine is rebuilt from the seed on each call, so equal arguments give equal arrays.
  std::mt19937 g(seed);
  std::uniform_real_distribution<double> u(lo, hi);
  std::vector<float> v(n);
  for (auto& x : v) x = static_cast<float>(u(g));
  return v;
}

// The constructor of the namespace-scope object runs during static initialization, so the limit is
// set before any benchmark starts.
struct OneThread {
  OneThread() { cv::setNumThreads(1); }
} oneThread;

// The total is iterations times size, from which the library derives items per second: 1000
// iterations at 4096 count as 4,096,000 elements. That makes rates at the two sizes comparable.
void items(benchmark::State& st) { st.SetItemsProcessed(st.iterations() * st.range(0)); }

// Expands to a chain of calls on the pointer that BENCHMARK yields, so it must directly follow the
// macro, before the semicolon.
#define OVK_SIZES ->Arg(4096)->Arg(1 << 20)

// ---- Mean and standard deviation ----
void BM_Ovk_Mean32f(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  const auto a = randomVec(n, -1, 1);
  float m = 0;
  for (auto _ : st) {
    ovksMean_32f(a.data(), n, &m, HintFast);
    benchmark::DoNotOptimize(m);
  }
  items(st);
}
void BM_Cv_Mean32f(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  // Not const, unlike the ovks side, because the cv::Mat constructor takes a non-const pointer.
  // The Mat wraps the vector without copying, so the vector must outlive it and keep its size.
  auto a = randomVec(n, -1, 1);
  const cv::Mat ma(1, n, CV_32F, a.data());
  for (auto _ : st) benchmark::DoNotOptimize(cv::mean(ma));
  items(st);
}
void BM_Ovk_MeanStdDev32f(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  const auto a = randomVec(n, -1, 1);
  float m = 0, s = 0;
  for (auto _ : st) {
    ovksMeanStdDev_32f(a.data(), n, &m, &s, HintFast);
    benchmark::DoNotOptimize(s);
  }
  items(st);
}
void BM_Cv_MeanStdDev32f(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  auto a = randomVec(n, -1, 1);
  const cv::Mat ma(1, n, CV_32F, a.data());
  cv::Scalar m, s;
  for (auto _ : st) {
    cv::meanStdDev(ma, m, s);
    benchmark::DoNotOptimize(s);
  }
  items(st);
}

// ---- Min and max with indices ----
void BM_Ovk_MinMaxIndx32f(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  const auto a = randomVec(n, -1, 1);
  float lo = 0, hi = 0;
  int il = 0, ih = 0;
  for (auto _ : st) {
    ovksMinMaxIndx_32f(a.data(), n, &lo, &il, &hi, &ih);
    benchmark::DoNotOptimize(ih);
  }
  items(st);
}
void BM_Cv_MinMaxIndx32f(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  auto a = randomVec(n, -1, 1);
  const cv::Mat ma(1, n, CV_32F, a.data());
  double lo = 0, hi = 0;
  // cv::minMaxIdx writes one index per dimension. A 1 x n Mat has two, so these arrays need two
  // slots, and the position in the data is the column in element 1.
  int il[2], ih[2];
  for (auto _ : st) {
    cv::minMaxIdx(ma, &lo, &hi, il, ih);
    benchmark::DoNotOptimize(ih[1]);
  }
  items(st);
}
void BM_Ovk_MaxIndx32f(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  const auto a = randomVec(n, -1, 1);
  float hi = 0;
  int ih = 0;
  for (auto _ : st) {
    ovksMaxIndx_32f(a.data(), n, &hi, &ih);
    benchmark::DoNotOptimize(ih);
  }
  items(st);
}
void BM_Std_MaxIndx32f(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  const auto a = randomVec(n, -1, 1);
  // The iterator carries both the value and the position, so this one scan matches the value and
  // index pair of the ovks call. On ties it points to the first maximum.
  for (auto _ : st) benchmark::DoNotOptimize(std::max_element(a.begin(), a.end()));
  items(st);
}

// ---- Sorts ----
// Each iteration copies in a different random array of a pool: sorting one
// array over and over lets the branch predictor learn a branchy sort's
// comparisons (at 4 K keys the peer's index sort runs five times faster on
// the repeated array than on fresh ones).
std::vector<std::vector<float>> sortPool(int n) {
  // Keeps the pool's memory bounded. At 4096 floats an array takes 16 KiB and 64 of them 1 MiB; at
  // 1 M elements an array takes 4 MiB, so two already take 8 MiB.
  const int count = n <= (1 << 16) ? 64 : 2;
  std::vector<std::vector<float>> pool;
  // The seed changes with k, since a fixed one would fill the pool with copies of a single array.
  for (int k = 0; k < count; ++k) pool.push_back(randomVec(n, -1, 1, 11 + k));
  return pool;
}
template <bool kDescend>
void ovkSortBench(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  const auto pool = sortPool(n);
  std::vector<float> d(n);
  size_t k = 0;
  for (auto _ : st) {
    // Restores unsorted input, because the sort works in place and would otherwise get its own
    // sorted output from the second iteration on. The index wraps round the pool: with 64 arrays,
    // iteration 64 uses array 0 again.
    std::memcpy(d.data(), pool[k++ % pool.size()].data(), sizeof(float) * n);
    // The condition is a compile-time constant, so choosing the direction adds no real branch to
    // the measured loop.
    if (kDescend)
      ovksSortDescend_32f_I(d.data(), n);
    else
      ovksSortAscend_32f_I(d.data(), n);
    benchmark::ClobberMemory();
  }
  items(st);
}
template <bool kDescend>
void cvSortBench(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  const auto pool = sortPool(n);
  std::vector<float> d(n), e(n);
  // Both Mats are headers over the vectors. The copy into d is therefore what cv::sort reads, and
  // since the output already has the right size and type, the result lands in e with no allocation
  // in the loop.
  const cv::Mat md(1, n, CV_32F, d.data());
  cv::Mat me(1, n, CV_32F, e.data());
  size_t k = 0;
  for (auto _ : st) {
    std::memcpy(d.data(), pool[k++ % pool.size()].data(), sizeof(float) * n);
    // The data is one row of n columns, so it has to be sorted by row; sorting by column would
    // order n columns of one element each and change nothing.
    cv::sort(md, me, cv::SORT_EVERY_ROW | (kDescend ? cv::SORT_DESCENDING : cv::SORT_ASCENDING));
    benchmark::ClobberMemory();
  }
  items(st);
}
template <bool kDescend>
void ovkSortIndexBench(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  const auto pool = sortPool(n);
  std::vector<float> d(n);
  // Left unfilled by the loop: only the sort call gets to write it, so no time for preparing
  // indices is added here.
  std::vector<int> idx(n);
  size_t k = 0;
  for (auto _ : st) {
    std::memcpy(d.data(), pool[k++ % pool.size()].data(), sizeof(float) * n);
    if (kDescend)
      ovksSortIndexDescend_32f_I(d.data(), idx.data(), n);
    else
      ovksSortIndexAscend_32f_I(d.data(), idx.data(), n);
    benchmark::ClobberMemory();
  }
  items(st);
}
template <bool kDescend>
void cvSortIndexBench(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  const auto pool = sortPool(n);
  std::vector<float> d(n);
  std::vector<int> idx(n);
  const cv::Mat md(1, n, CV_32F, d.data());
  // CV_32S matches both int and the type cv::sortIdx produces, so the indices go straight into idx
  // without a new buffer.
  cv::Mat mi(1, n, CV_32S, idx.data());
  size_t k = 0;
  for (auto _ : st) {
    // cv::sortIdx leaves its source as it was, but the copy stays in the loop so that both sides
    // pay for it and both move on through the pool.
    std::memcpy(d.data(), pool[k++ % pool.size()].data(), sizeof(float) * n);
    cv::sortIdx(md, mi, cv::SORT_EVERY_ROW | (kDescend ? cv::SORT_DESCENDING : cv::SORT_ASCENDING));
    benchmark::ClobberMemory();
  }
  items(st);
}
// The wrappers fix the template argument and give each direction a plain function name, which
// BENCHMARK uses as the name in the report.
void BM_Ovk_SortAscend32f(benchmark::State& st) { ovkSortBench<false>(st); }
void BM_Cv_SortAscend32f(benchmark::State& st) { cvSortBench<false>(st); }
void BM_Ovk_SortDescend32f(benchmark::State& st) { ovkSortBench<true>(st); }
void BM_Cv_SortDescend32f(benchmark::State& st) { cvSortBench<true>(st); }
void BM_Ovk_SortIndexAscend32f(benchmark::State& st) { ovkSortIndexBench<false>(st); }
void BM_Cv_SortIndexAscend32f(benchmark::State& st) { cvSortIndexBench<false>(st); }
void BM_Ovk_SortIndexDescend32f(benchmark::State& st) { ovkSortIndexBench<true>(st); }
void BM_Cv_SortIndexDescend32f(benchmark::State& st) { cvSortIndexBench<true>(st); }

// ---- TopK: the 16 largest with their indices ----
constexpr int kTopK = 16;
void BM_Ovk_TopK32f(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  const auto a = randomVec(n, -1, 1);
  float val[kTopK];
  int64_t idx[kTopK];
  int64_t bytes = 0;
  ovksTopKGetBufferSize(n, kTopK, Type32f, HintNone, &bytes);
  // At least one byte is allocated, because data() of an empty vector may be null.
  std::vector<uint8_t> buf(bytes > 0 ? bytes : 1);
  for (auto _ : st) {
    // The reset of val and idx is part of the timed work, so every iteration starts from the same
    // state and not from the previous result.
    ovksTopKInit_32f(val, idx, kTopK);
    ovksTopK_32f(a.data(), 0, sizeof(float), n, val, idx, kTopK, HintNone, buf.data());
    benchmark::DoNotOptimize(val[0]);
  }
  items(st);
}
void BM_Std_TopK32f(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  const auto a = randomVec(n, -1, 1);
  std::vector<int> order(n);
  for (auto _ : st) {
    // partial_sort permutes order, so the identity permutation is rebuilt for each iteration, and
    // its cost is counted.
    std::iota(order.begin(), order.end(), 0);
    // Only the first 16 positions come out sorted, which requires n to be at least kTopK. Equal
    // values are ordered by lower index, so the result is fully determined: equal values at 3 and
    // 9 put 3 first.
    std::partial_sort(order.begin(), order.begin() + kTopK, order.end(),
                      [&](int x, int y) { return a[x] > a[y] || (a[x] == a[y] && x < y); });
    benchmark::DoNotOptimize(order[0]);
  }
  items(st);
}

// ---- Causal median filter of 9 taps ----
constexpr int kMask = 9;
void BM_Ovk_Median32f(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  const auto a = randomVec(n, -1, 1);
  std::vector<float> d(n);
  int bytes = 0;
  // The size depends on the mask and the type but not on n, so one work buffer serves the whole
  // run.
  ovksFilterMedianGetBufferSize(kMask, Type32f, &bytes);
  std::vector<uint8_t> buf(bytes > 0 ? bytes : 1);
  for (auto _ : st) {
    ovksFilterMedian_32f(a.data(), d.data(), n, kMask, nullptr, nullptr, buf.data());
    benchmark::ClobberMemory();
  }
  items(st);
}
// The window's median by selection, the delay line holding copies of x[0].
void BM_Std_Median32f(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  const auto a = randomVec(n, -1, 1);
  std::vector<float> d(n);
  for (auto _ : st) {
    float w[kMask];
    for (int i = 0; i < n; ++i) {
      // Fills the window with the current sample and the eight before it, clamping negative
      // positions to 0. At i = 2 the positions run from -6 to 2, so a[0] appears seven times,
      // followed by a[1] and a[2]. The refill is needed for each i because nth_element reorders w.
      for (int k = 0; k < kMask; ++k) w[k] = a[std::max(0, i - kMask + 1 + k)];
      // Puts the fifth smallest of the nine values at w[4], which is the median, without sorting
      // the rest.
      std::nth_element(w, w + kMask / 2, w + kMask);
      d[i] = w[kMask / 2];
    }
    benchmark::ClobberMemory();
  }
  items(st);
}

// ---- Threshold: every element above the level lowered to it ----
void BM_Ovk_ThresholdGT32f(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  const auto a = randomVec(n, -1, 1);
  std::vector<float> d(n);
  for (auto _ : st) {
    ovksThreshold_32f(a.data(), d.data(), n, 0.25f, CmpGreater);
    benchmark::ClobberMemory();
  }
  items(st);
}
void BM_Cv_ThresholdGT32f(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  auto a = randomVec(n, -1, 1);
  const cv::Mat ma(1, n, CV_32F, a.data());
  cv::Mat md(1, n, CV_32F);
  for (auto _ : st) {
    // THRESH_TRUNC replaces values above 0.25 with 0.25 and keeps the others, so 0.7 becomes 0.25
    // and -0.9 stays. The maximum value argument, here 0, is not used in this mode.
    cv::threshold(ma, md, 0.25, 0, cv::THRESH_TRUNC);
    benchmark::ClobberMemory();
  }
  items(st);
}

// The memory floor of the threshold: the same bytes read and written.
void BM_Memcpy_ThresholdGT32f(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  const auto a = randomVec(n, -1, 1);
  std::vector<float> d(n);
  for (auto _ : st) {
    std::memcpy(d.data(), a.data(), sizeof(float) * n);
    benchmark::ClobberMemory();
  }
  items(st);
}

// Registration order is also run order, so each ovks result is followed by its peer at the same
// two sizes.
BENCHMARK(BM_Ovk_Mean32f) OVK_SIZES;
BENCHMARK(BM_Cv_Mean32f) OVK_SIZES;
BENCHMARK(BM_Ovk_MeanStdDev32f) OVK_SIZES;
BENCHMARK(BM_Cv_MeanStdDev32f) OVK_SIZES;
BENCHMARK(BM_Ovk_MinMaxIndx32f) OVK_SIZES;
BENCHMARK(BM_Cv_MinMaxIndx32f) OVK_SIZES;
BENCHMARK(BM_Ovk_MaxIndx32f) OVK_SIZES;
BENCHMARK(BM_Std_MaxIndx32f) OVK_SIZES;
BENCHMARK(BM_Ovk_SortAscend32f) OVK_SIZES;
BENCHMARK(BM_Cv_SortAscend32f) OVK_SIZES;
BENCHMARK(BM_Ovk_SortDescend32f) OVK_SIZES;
BENCHMARK(BM_Cv_SortDescend32f) OVK_SIZES;
BENCHMARK(BM_Ovk_SortIndexAscend32f) OVK_SIZES;
BENCHMARK(BM_Cv_SortIndexAscend32f) OVK_SIZES;
BENCHMARK(BM_Ovk_SortIndexDescend32f) OVK_SIZES;
BENCHMARK(BM_Cv_SortIndexDescend32f) OVK_SIZES;
BENCHMARK(BM_Ovk_TopK32f) OVK_SIZES;
BENCHMARK(BM_Std_TopK32f) OVK_SIZES;
BENCHMARK(BM_Ovk_Median32f) OVK_SIZES;
BENCHMARK(BM_Std_Median32f) OVK_SIZES;
BENCHMARK(BM_Ovk_ThresholdGT32f) OVK_SIZES;
BENCHMARK(BM_Cv_ThresholdGT32f) OVK_SIZES;
BENCHMARK(BM_Memcpy_ThresholdGT32f) OVK_SIZES;

}  // namespace
