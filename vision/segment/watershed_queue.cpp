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
struct PixelQueueEntry {
  std::int32_t labelOffset;  // y x (width + 2) + x in the label plane
  std::int32_t row;          // y
};

// The queue of one level is a chain of blocks of `cap` entries, first in
// first out: a pop reads the next entry of the head block, so the pixels a
// few pops ahead are known and their neighbourhoods can be fetched early.
// A block is a next pointer followed by its entries.
struct QueueBlock {
  QueueBlock* next;
  PixelQueueEntry* entries() { return reinterpret_cast<PixelQueueEntry*>(this + 1); }
};

struct LevelBucket {
  QueueBlock* head;
  QueueBlock* tail;
  std::int32_t headPos, tailPos;
};

// Entries a block holds. A level's chain has at most live / cap + 2 blocks
// and at most 256 levels hold entries, so blocks of cap entries fit the
// 16 bytes a pixel of the buffer when (8 + 8 cap)(n / cap + 513) <= 16 n;
// blocks of one entry (freed as soon as they are read) always fit.
std::int32_t blockEntries(std::int64_t n) {
  for (std::int32_t cap = 64; cap > 1; cap /= 2)
    if ((8 + 8 * std::int64_t{cap}) * (n / cap + 513) <= 16 * n) return cap;
  return 1;
}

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
  // Blocks hold pointers: start them on 8 bytes (the query's slack covers it).
  const std::uintptr_t addr = reinterpret_cast<std::uintptr_t>(pBuffer);
  std::uint8_t* start = pBuffer + (8 - addr % 8) % 8;
  T* plane = reinterpret_cast<T*>(start + 16 * n);
  const std::int32_t cap = blockEntries(n);
  const std::int64_t blockBytes = 8 + 8 * std::int64_t{cap};

  // Blocks come from the free list, refilled as blocks are read out, and
  // from the pool in order when it is empty: the pool is touched only as far
  // as the largest front needs, and reused blocks are still in cache.
  QueueBlock* freeBlocks = nullptr;
  std::uint8_t* fresh = start;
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
    LevelBucket& b = bucket[level];
    if (b.tail == nullptr || b.tailPos == cap) {
      QueueBlock* blk = freeBlocks;
      if (blk != nullptr) {
        freeBlocks = blk->next;
      } else {
        blk = reinterpret_cast<QueueBlock*>(fresh);
        fresh += blockBytes;
      }
      blk->next = nullptr;
      if (b.tail != nullptr) {
        b.tail->next = blk;
      } else {
        b.head = blk;
        b.headPos = 0;
      }
      b.tail = blk;
      b.tailPos = 0;
    }
    b.tail->entries()[b.tailPos++] = {lo, y};
  };
  const auto release = [&](QueueBlock* blk) {
    blk->next = freeBlocks;
    freeBlocks = blk;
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

  constexpr std::int32_t kAhead = 8;
  int level = 0;
  for (;;) {
    while (level < 256 && bucket[level].head == nullptr) ++level;
    if (level == 256) break;
    LevelBucket& b = bucket[level];
    const PixelQueueEntry e = b.head->entries()[b.headPos++];
    const std::int32_t end = b.head == b.tail ? b.tailPos : cap;
    if (b.headPos + kAhead < end) {
      const PixelQueueEntry f = b.head->entries()[b.headPos + kAhead];
      const std::uintptr_t s =
          reinterpret_cast<std::uintptr_t>(pSrc) + std::int64_t{f.row} * srcStep + (f.labelOffset - f.row * pitch);
      // Addresses only: the rows above the first and below the last may lie
      // outside the image, which a prefetch never faults on.
      const std::uintptr_t l = reinterpret_cast<std::uintptr_t>(P + f.labelOffset);
      const std::uintptr_t lp = static_cast<std::uintptr_t>(pitch) * sizeof(T);
      __builtin_prefetch(reinterpret_cast<const void*>(l - lp));
      __builtin_prefetch(reinterpret_cast<const void*>(l));
      __builtin_prefetch(reinterpret_cast<const void*>(l + lp));
      __builtin_prefetch(reinterpret_cast<const void*>(s - static_cast<std::uintptr_t>(srcStep)));
      __builtin_prefetch(reinterpret_cast<const void*>(s));
      __builtin_prefetch(reinterpret_cast<const void*>(s + static_cast<std::uintptr_t>(srcStep)));
    }
    if (b.headPos == end) {
      QueueBlock* old = b.head;
      if (b.head == b.tail) {
        b.head = b.tail = nullptr;
      } else {
        b.head = old->next;
        b.headPos = 0;
      }
      release(old);
    }
    const std::int32_t lo = e.labelOffset, y = e.row, x = lo - y * pitch;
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
