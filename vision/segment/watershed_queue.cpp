// Bucket-queue watershed: seed labels grow into unlabelled pixels in order of
// rising flooding level, one first-in-first-out list per grey level; a pixel
// is labelled when it is queued, and boundaries are marked during the flood.
#include <cstdint>

#include "ovki.h"
#include "vision/segment/watershed.h"

namespace ovk::vision::segment {
namespace {

// A queued pixel. The row is kept instead of a source offset so that images
// whose rows lie more than 2 GiB apart are still addressed in 64 bits.
struct PixelQueueNode {
  PixelQueueNode* next;
  std::int32_t labelOffset;  // y x (width + 2) + x in the label plane
  std::int32_t row;          // y
};
static_assert(sizeof(PixelQueueNode) == 16, "the size query reserves 16 bytes a pixel");

struct LevelBucket {
  PixelQueueNode* head;
  PixelQueueNode* tail;
};

StatusCode copyFramed(const std::uint8_t* s, int ss, ImageSize r, std::uint8_t* d, int ds, ImageSize dr,
                      std::uint8_t v) {
  return ovkiCopyConstBorder_8u_C1R(s, ss, r, d, ds, dr, 1, 1, v);
}
StatusCode copyFramed(const std::uint16_t* s, int ss, ImageSize r, std::uint16_t* d, int ds, ImageSize dr,
                      std::uint16_t v) {
  return ovkiCopyConstBorder_16u_C1R(s, ss, r, d, ds, dr, 1, 1, v);
}
StatusCode copyBack(const std::uint8_t* s, int ss, std::uint8_t* d, int ds, ImageSize r) {
  return ovkiCopy_8u_C1R(s, ss, d, ds, r);
}
StatusCode copyBack(const std::uint16_t* s, int ss, std::uint16_t* d, int ds, ImageSize r) {
  return ovkiCopy_16u_C1R(s, ss, d, ds, r);
}

}  // namespace

template <class T>
StatusCode ownSegmentWaterhedPQ(const std::uint8_t* pSrc, int srcStep, T* pMarker, int markerStep, ImageSize roi,
                                int norm, int flag, std::uint8_t* pBuffer) {
  const int w = roi.width, h = roi.height;
  const T B = static_cast<T>(~T{0});
  const std::int64_t n = std::int64_t{w} * h;
  const std::int32_t pitch = w + 2;
  // Nodes hold pointers: start them on 8 bytes (the query's slack covers it).
  const std::uintptr_t addr = reinterpret_cast<std::uintptr_t>(pBuffer);
  std::uint8_t* start = pBuffer + (8 - addr % 8) % 8;
  PixelQueueNode* pool = reinterpret_cast<PixelQueueNode*>(start);
  T* plane = reinterpret_cast<T*>(start + n * static_cast<std::int64_t>(sizeof(PixelQueueNode)));

  // Nodes come from the free list, refilled by every pop, and from the pool
  // in order when it is empty: the pool is touched only as far as the
  // largest front needs, and reused nodes are still in cache.
  PixelQueueNode* freeList = nullptr;
  PixelQueueNode* fresh = pool;
  LevelBucket bucket[257] = {};
  copyFramed(pMarker, markerStep, roi, plane, pitch * static_cast<int>(sizeof(T)), {w + 2, h + 2}, B);
  T* P = plane + pitch + 1;

  // Left, right, up, down, then up-left, up-right, down-left, down-right.
  const std::int32_t nb[8] = {-1, 1, -pitch, pitch, -pitch - 1, -pitch + 1, pitch - 1, pitch + 1};
  const int dx[8] = {-1, 1, 0, 0, -1, 1, -1, 1};
  const int dy[8] = {0, 0, -1, 1, -1, -1, 1, 1};
  const int nFlood = norm == WatershedNormL1 ? 4 : 8;
  const bool bound = (flag & (WatershedBoundary4 | WatershedBoundary8)) != 0;
  const int nConsensus = (flag & WatershedBoundary4) ? 4 : 8;
  const int nSeedCompare = (flag & WatershedBoundary8) ? 8 : 4;

  const auto push = [&](int level, std::int32_t lo, std::int32_t y) {
    PixelQueueNode* node = freeList;
    if (node != nullptr)
      freeList = node->next;
    else
      node = fresh++;
    node->next = nullptr;
    node->labelOffset = lo;
    node->row = y;
    LevelBucket& b = bucket[level];
    if (b.tail != nullptr)
      b.tail->next = node;
    else
      b.head = node;
    b.tail = node;
  };
  // The one label other than 0 and B among the first k neighbours of lo;
  // B when there are two different ones or none.
  const auto consensus = [&](std::int32_t lo, int k) {
    T v = 0;
    for (int i = 0; i < k; ++i) {
      const T u = P[lo + nb[i]];
      if (u == 0 || u == B) continue;
      if (v == 0)
        v = u;
      else if (u != v)
        return B;
    }
    return v == 0 ? B : v;
  };

  for (std::int32_t y = 0; y < h; ++y) {
    const std::uint8_t* s = pSrc + std::int64_t{y} * srcStep;
    for (std::int32_t x = 0; x < w; ++x) {
      const std::int32_t lo = y * pitch + x;
      const T v = P[lo];
      if (v == 0) continue;
      for (int i = 0; i < nFlood; ++i)
        if (P[lo + nb[i]] == 0) {
          push(s[x], lo, y);
          break;
        }
      if (bound && v != B)
        for (int i = 0; i < nSeedCompare; ++i) {
          const T u = P[lo + nb[i]];
          if (u != 0 && u != B && u != v) {
            P[lo] = B;
            break;
          }
        }
    }
  }

  int level = 0;
  for (;;) {
    while (level < 256 && bucket[level].head == nullptr) ++level;
    if (level == 256) break;
    PixelQueueNode* node = bucket[level].head;
    bucket[level].head = node->next;
    if (bucket[level].head == nullptr) bucket[level].tail = nullptr;
    const std::int32_t lo = node->labelOffset, y = node->row, x = lo - y * pitch;
    node->next = freeList;
    freeList = node;
    const T pv = P[lo];
    for (int i = 0; i < nFlood; ++i) {
      const std::int32_t nlo = lo + nb[i];
      if (P[nlo] != 0) continue;
      const std::int32_t ny = y + dy[i];
      const int sv = pSrc[std::int64_t{ny} * srcStep + x + dx[i]];
      push(sv > level ? sv : level, nlo, ny);
      P[nlo] = bound ? consensus(nlo, nConsensus) : pv;
    }
  }

  copyBack(P, pitch * static_cast<int>(sizeof(T)), pMarker, markerStep, roi);
  return StatusOk;
}

template StatusCode ownSegmentWaterhedPQ<std::uint8_t>(const std::uint8_t*, int, std::uint8_t*, int, ImageSize, int,
                                                       int, std::uint8_t*);
template StatusCode ownSegmentWaterhedPQ<std::uint16_t>(const std::uint8_t*, int, std::uint16_t*, int, ImageSize, int,
                                                        int, std::uint8_t*);

}  // namespace ovk::vision::segment
