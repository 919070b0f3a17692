// Burrows-Wheeler transform of one block: the range sort (multikey quicksort
// ending in a diminishing-gap insertion sort) for short blocks, the two-stage
// sort (B* rotations sorted, every other rotation induced) for long ones, and
// a sort that always finishes, taken when a budgeted sort gives up on a
// repetitive block: induced suffix sorting of the block turned to its least
// rotation, or prefix doubling for periodic blocks. The block is doubled in the work buffer, so
// a rotation is a contiguous byte string.
#include <cstdint>
#include <cstring>
#include <numeric>
#include <type_traits>
#include <utility>

#include "compression/frame/bytes.h"
#include "ovkdc.h"

namespace ovk::bz2 {
namespace {

// Comparison work left to a sort, in bytes found equal.
struct Budget {
  bool limited;
  std::int64_t left;
  bool spent() const { return limited && left < 0; }
  void take(std::int64_t n) {
    if (limited) left -= n;
  }
};

constexpr std::int32_t kGaps[22] = {1,       4,        10,       23,        57,        132,       301,      701,
                                    1750,    5250,     15750,    47250,     141750,    425250,    1275750,  3827250,
                                    11481750, 34445250, 103335750, 310007250, 930021750, 2147483647};

inline std::uint8_t* align64(std::uint8_t* p) {
  const auto a = reinterpret_cast<std::uintptr_t>(p);
  return p + ((64 - (a & 63)) & 63);
}

inline std::uint32_t be32(const std::uint8_t* p) { return __builtin_bswap32(dc::load32(p)); }
inline std::uint64_t be64(const std::uint8_t* p) { return __builtin_bswap64(dc::load64(p)); }

struct Text {
  const std::uint8_t* t;  // the block twice
  std::int64_t len;
  // Rotation p at offset d (any d below 2 len - p).
  std::uint32_t byteKey(std::int32_t p, std::int64_t d) const { return t[p + d]; }
  // Big-endian key of the sizeof(K) bytes from offset d (d below len).
  template <class K>
  K wideKey(std::int32_t p, std::int64_t d) const {
    if (d + static_cast<std::int64_t>(sizeof(K)) <= len) return sizeof(K) == 8 ? be64(t + p + d) : be32(t + p + d);
    K k = 0;
    for (std::size_t i = 0; i < sizeof(K); ++i) {
      std::int64_t o = d + static_cast<std::int64_t>(i);
      if (o >= len) o -= len;
      k = static_cast<K>(k << 8) | t[p + o];
    }
    return k;
  }
  // Compares rotations p and q over offsets depth .. len - 1, kBytes (4 or
  // 8) a step; adds the equal bytes seen (in whole steps) to *equal.
  template <int kBytes>
  int compare(std::int32_t p, std::int32_t q, std::int64_t depth, std::int64_t* equal) const {
    const std::uint8_t* a = t + p;
    const std::uint8_t* b = t + q;
    std::int64_t d = depth;
    for (; d + kBytes <= len; d += kBytes) {
      std::uint64_t x, y;
      if constexpr (kBytes == 8) {
        x = be64(a + d), y = be64(b + d);
      } else {
        x = be32(a + d), y = be32(b + d);
      }
      if (x != y) return x < y ? -1 : 1;
      *equal += kBytes;
    }
    for (; d < len; ++d)
      if (a[d] != b[d]) return a[d] < b[d] ? -1 : 1;
    return 0;
  }
};

// Insertion sort with diminishing gaps over rows lo..hi; false when the
// budget ran out. Wide compares eight bytes a step: only for blocks without
// equal rotations, whose order then does not depend on how ties are met.
template <bool kWide>
bool gapSort(const Text& tx, std::int32_t* s, std::int64_t lo, std::int64_t hi, std::int64_t depth,
             Budget& budget) {
  const std::int64_t n = hi - lo + 1;
  int g = 0;
  while (kGaps[g + 1] < n) ++g;
  for (; g >= 0; --g) {
    const std::int64_t h = kGaps[g];
    for (std::int64_t i = lo + h; i <= hi; ++i) {
      const std::int32_t v = s[i];
      std::int64_t j = i;
      while (j - h >= lo) {
        std::int64_t eq = 0;
        const int c = tx.compare<kWide ? 8 : 4>(s[j - h], v, depth, &eq);
        budget.take(eq);
        if (budget.spent()) {
          s[j] = v;
          return false;
        }
        if (c <= 0) break;
        s[j] = s[j - h];
        j -= h;
      }
      s[j] = v;
    }
  }
  return true;
}

template <class K>
inline K median3(K a, K b, K c) {
  if (a > b) std::swap(a, b);
  if (b > c) b = c;
  return a > b ? a : b;
}

// Range sort of rows lo..hi whose rotations agree in their first depth
// bytes; false when the budget ran out. Wide partitions on eight-byte keys
// from the start (blocks without equal rotations only, as in gapSort).
template <bool kWide>
bool rangeSort(const Text& tx, std::int32_t* s, std::int64_t lo0, std::int64_t hi0, std::int64_t depth0,
               Budget& budget) {
  struct Range {
    std::int64_t lo, hi, depth;
  };
  constexpr int kStack = 64;
  Range stack[kStack];
  int top = 0;
  stack[top++] = {lo0, hi0, depth0};
  const bool limited = budget.limited;
  while (top > 0) {
    if (budget.spent()) return false;
    const Range r = stack[--top];
    if (r.depth >= tx.len) continue;  // equal rotations
    // Short ranges, deep budgeted ranges and (as a guard) a full stack go
    // to the insertion sort.
    if (r.hi - r.lo < 11 || (limited && r.depth >= 14) || top + 3 > kStack) {
      if (!gapSort<kWide>(tx, s, r.lo, r.hi, r.depth, budget)) return false;
      continue;
    }
    using Key = std::conditional_t<kWide, std::uint64_t, std::uint32_t>;
    const bool bytes = !kWide && r.depth < 6;
    auto key = [&](std::int64_t row) -> Key {
      return bytes ? tx.byteKey(s[row], r.depth) : tx.wideKey<Key>(s[row], r.depth);
    };
    const Key pivot = median3(key(r.lo), key((r.lo + r.hi) / 2), key(r.hi));
    // Split-end three-way partition: equal keys gathered at both ends.
    std::int64_t a = r.lo, b = r.lo, c = r.hi, d = r.hi;
    for (;;) {
      while (b <= c) {
        const Key k = key(b);
        if (k > pivot) break;
        if (k == pivot) std::swap(s[a++], s[b]);
        ++b;
      }
      while (b <= c) {
        const Key k = key(c);
        if (k < pivot) break;
        if (k == pivot) std::swap(s[c], s[d--]);
        --c;
      }
      if (b > c) break;
      std::swap(s[b++], s[c--]);
    }
    const std::int64_t lt = b - a, gt = d - c;
    std::int64_t m = a - r.lo < lt ? a - r.lo : lt;
    for (std::int64_t i = 0; i < m; ++i) std::swap(s[r.lo + i], s[b - m + i]);
    m = d - c < r.hi - d ? d - c : r.hi - d;
    for (std::int64_t i = 0; i < m; ++i) std::swap(s[b + i], s[r.hi - m + 1 + i]);
    const std::int64_t eqLo = r.lo + lt, eqHi = r.hi - gt;
    const std::int64_t deeper = r.depth + (kWide ? 8 : bytes ? 1 : 4);
    Range parts[3];
    int np = 0;
    if (lt >= 2) parts[np++] = {r.lo, r.lo + lt - 1, r.depth};
    if (gt >= 2) parts[np++] = {r.hi - gt + 1, r.hi, r.depth};
    if (eqHi - eqLo >= 1 && deeper < tx.len) parts[np++] = {eqLo, eqHi, deeper};
    // Largest first onto the stack, so that the smallest is taken next.
    for (int i = 0; i < np; ++i)
      for (int j = i + 1; j < np; ++j)
        if (parts[j].hi - parts[j].lo > parts[i].hi - parts[i].lo) std::swap(parts[i], parts[j]);
    for (int i = 0; i < np; ++i) stack[top++] = parts[i];
  }
  return !budget.spent();
}

// Rotation starts in sorted order to the transform and the primary index.
void readOut(const std::uint8_t* src, std::int64_t len, const std::int32_t* s, std::uint8_t* dst,
             std::int64_t* index) {
  for (std::int64_t r = 0; r < len; ++r) {
    const std::int32_t p = s[r];
    if (p == 0) *index = r;
    dst[r] = src[p == 0 ? len - 1 : p - 1];
  }
}

// Prefix doubling over ranks with counting sorts; always finishes.
void doublingSort(const std::uint8_t* src, std::int64_t len, std::uint8_t* area, std::uint8_t* dst,
                  std::int64_t* index) {
  auto* base = reinterpret_cast<std::int32_t*>(area);
  std::int32_t* sa = base;
  std::int32_t* rank = base + len;
  std::int32_t* sa2 = base + 2 * len;
  std::int32_t* cnt = base + 3 * len;
  std::int64_t c256[256] = {};
  for (std::int64_t i = 0; i < len; ++i) ++c256[src[i]];
  for (int c = 1; c < 256; ++c) c256[c] += c256[c - 1];
  for (std::int64_t i = len - 1; i >= 0; --i) sa[--c256[src[i]]] = static_cast<std::int32_t>(i);
  std::int64_t classes = 1;
  rank[sa[0]] = 0;
  for (std::int64_t i = 1; i < len; ++i) {
    if (src[sa[i]] != src[sa[i - 1]]) ++classes;
    rank[sa[i]] = static_cast<std::int32_t>(classes - 1);
  }
  for (std::int64_t h = 1; h < len && classes < len; h *= 2) {
    for (std::int64_t i = 0; i < len; ++i) {
      std::int64_t p = sa[i] - h;
      if (p < 0) p += len;
      sa2[i] = static_cast<std::int32_t>(p);
    }
    std::memset(cnt, 0, static_cast<std::size_t>(classes) * 4);
    for (std::int64_t i = 0; i < len; ++i) ++cnt[rank[sa2[i]]];
    for (std::int64_t c = 1; c < classes; ++c) cnt[c] += cnt[c - 1];
    for (std::int64_t i = len - 1; i >= 0; --i) sa[--cnt[rank[sa2[i]]]] = sa2[i];
    // New ranks into sa2 (free now), then back.
    sa2[sa[0]] = 0;
    std::int64_t k = 1;
    for (std::int64_t i = 1; i < len; ++i) {
      std::int64_t a = sa[i] + h, b = sa[i - 1] + h;
      if (a >= len) a -= len;
      if (b >= len) b -= len;
      if (rank[sa[i]] != rank[sa[i - 1]] || rank[a] != rank[b]) ++k;
      sa2[sa[i]] = static_cast<std::int32_t>(k - 1);
    }
    std::memcpy(rank, sa2, static_cast<std::size_t>(len) * 4);
    classes = k;
  }
  readOut(src, len, sa, dst, index);
}

// Induced suffix sorting. A virtual end character below every symbol closes
// the string (a suffix that is a prefix of another comes first); the types,
// buckets and reduced strings live in a pool carved from the work area, and
// a level that would not fit gives up.
class InducedSort {
 public:
  InducedSort(std::uint8_t* pool, std::uint8_t* poolEnd) : at_(pool), end_(poolEnd) {}

  // Suffix array of s[0 .. n) (symbols below k) into sa; false when the
  // pool ran out.
  template <class Sym>
  bool sort(const Sym* s, std::int32_t* sa, std::int64_t n, std::int64_t k) {
    std::uint8_t* const mark = at_;
    const bool ok = level(s, sa, n, k);
    at_ = mark;
    return ok;
  }

 private:
  std::uint8_t* at_;
  std::uint8_t* end_;

  template <class T>
  T* take(std::int64_t count) {
    const auto a = reinterpret_cast<std::uintptr_t>(at_);
    std::uint8_t* p = at_ + ((8 - (a & 7)) & 7);
    if (count < 0 || end_ - p < count * static_cast<std::int64_t>(sizeof(T))) return nullptr;
    at_ = p + count * static_cast<std::int64_t>(sizeof(T));
    return reinterpret_cast<T*>(p);
  }

  struct Types {
    std::uint8_t* bits;
    bool s(std::int64_t i) const { return (bits[i >> 3] >> (i & 7)) & 1; }
    void set(std::int64_t i) const { bits[i >> 3] = static_cast<std::uint8_t>(bits[i >> 3] | (1u << (i & 7))); }
    bool lms(std::int64_t i) const { return i > 0 && s(i) && !s(i - 1); }
  };

  // Bucket starts (ends false) or ends (ends true) of the symbols.
  template <class Sym>
  static void buckets(const Sym* s, std::int64_t n, std::int64_t k, std::int32_t* bkt, bool ends) {
    std::memset(bkt, 0, static_cast<std::size_t>(k) * 4);
    for (std::int64_t i = 0; i < n; ++i) ++bkt[s[i]];
    std::int32_t sum = 0;
    for (std::int64_t c = 0; c < k; ++c) {
      sum += bkt[c];
      bkt[c] = ends ? sum : sum - bkt[c];
    }
  }

  template <class Sym>
  static void induce(const Sym* s, std::int32_t* sa, std::int64_t n, std::int64_t k, const Types& t,
                     std::int32_t* bkt) {
    buckets(s, n, k, bkt, false);
    // The suffix before the end character is L and the smallest of its bucket.
    sa[bkt[s[n - 1]]++] = static_cast<std::int32_t>(n - 1);
    for (std::int64_t i = 0; i < n; ++i) {
      const std::int64_t j = static_cast<std::int64_t>(sa[i]) - 1;
      if (sa[i] > 0 && !t.s(j)) sa[bkt[s[j]]++] = static_cast<std::int32_t>(j);
    }
    buckets(s, n, k, bkt, true);
    for (std::int64_t i = n - 1; i >= 0; --i) {
      const std::int64_t j = static_cast<std::int64_t>(sa[i]) - 1;
      if (sa[i] > 0 && t.s(j)) sa[--bkt[s[j]]] = static_cast<std::int32_t>(j);
    }
  }

  template <class Sym>
  bool level(const Sym* s, std::int32_t* sa, std::int64_t n, std::int64_t k) {
    if (n == 1) {
      sa[0] = 0;
      return true;
    }
    std::uint8_t* const bits = take<std::uint8_t>((n + 7) / 8);
    std::int32_t* const bkt = take<std::int32_t>(k);
    if (bits == nullptr || bkt == nullptr) return false;
    std::memset(bits, 0, static_cast<std::size_t>((n + 7) / 8));
    const Types t{bits};
    // The last symbol is L (above the end character).
    for (std::int64_t i = n - 2; i >= 0; --i)
      if (s[i] < s[i + 1] || (s[i] == s[i + 1] && t.s(i + 1))) t.set(i);
    // LMS substrings sorted by inducing from their positions.
    for (std::int64_t i = 0; i < n; ++i) sa[i] = -1;
    buckets(s, n, k, bkt, true);
    for (std::int64_t i = 1; i < n; ++i)
      if (t.lms(i)) sa[--bkt[s[i]]] = static_cast<std::int32_t>(i);
    induce(s, sa, n, k, t, bkt);
    std::int64_t n1 = 0;
    for (std::int64_t i = 0; i < n; ++i)
      if (t.lms(sa[i])) sa[n1++] = sa[i];
    // Names of the LMS substrings, at sa[n1 + pos / 2] (LMS positions are
    // at least two apart).
    for (std::int64_t i = n1; i < n; ++i) sa[i] = -1;
    std::int32_t names = 0;
    std::int64_t prev = -1;
    for (std::int64_t i = 0; i < n1; ++i) {
      const std::int64_t pos = sa[i];
      bool differ = prev < 0;
      for (std::int64_t d = 0; !differ; ++d) {
        if (pos + d == n || prev + d == n || s[pos + d] != s[prev + d] || t.s(pos + d) != t.s(prev + d)) {
          differ = true;
        } else if (d > 0 && (t.lms(pos + d) || t.lms(prev + d))) {
          differ = !(t.lms(pos + d) && t.lms(prev + d));
          break;
        }
      }
      if (differ) {
        ++names;
        prev = pos;
      }
      sa[n1 + pos / 2] = names - 1;
    }
    for (std::int64_t i = n - 1, j = n - 1; i >= n1; --i)
      if (sa[i] >= 0) sa[j--] = sa[i];
    // Order of the LMS suffixes: from the reduced string, or its names
    // directly when they are distinct.
    std::int32_t* const s1 = sa + n - n1;
    if (names < n1) {
      if (!level(static_cast<const std::int32_t*>(s1), sa, n1, names)) return false;
    } else {
      for (std::int64_t i = 0; i < n1; ++i) sa[s1[i]] = static_cast<std::int32_t>(i);
    }
    for (std::int64_t i = 1, j = 0; i < n; ++i)
      if (t.lms(i)) s1[j++] = static_cast<std::int32_t>(i);
    for (std::int64_t i = 0; i < n1; ++i) sa[i] = s1[sa[i]];
    for (std::int64_t i = n1; i < n; ++i) sa[i] = -1;
    buckets(s, n, k, bkt, true);
    for (std::int64_t i = n1 - 1; i >= 0; --i) {
      const std::int32_t j = sa[i];
      sa[i] = -1;
      sa[--bkt[s[j]]] = j;
    }
    induce(s, sa, n, k, t, bkt);
    return true;
  }
};

// True when the block is a repetition of a shorter one (equal rotations).
bool periodic(const std::uint8_t* src, std::int64_t len, std::int32_t* fail) {
  fail[0] = 0;
  for (std::int64_t i = 1, k = 0; i < len; ++i) {
    while (k > 0 && src[i] != src[k]) k = fail[k - 1];
    if (src[i] == src[k]) ++k;
    fail[i] = static_cast<std::int32_t>(k);
  }
  const std::int64_t p = len - fail[len - 1];
  return p < len && len % p == 0;
}

// Start of the least rotation of a block that is not periodic (so that the
// least rotation is unique). `twice` is the block doubled.
std::int64_t leastRotation(const std::uint8_t* twice, std::int64_t len) {
  std::int64_t i = 0, j = 1, k = 0;
  while (i < len && j < len && k < len) {
    const std::uint8_t a = twice[i + k], b = twice[j + k];
    if (a == b) {
      ++k;
      continue;
    }
    if (a > b) {
      i += k + 1;
    } else {
      j += k + 1;
    }
    if (i == j) ++j;
    k = 0;
  }
  return i < j ? i : j;
}

// The rotation sort that always finishes. A block that is not periodic,
// turned to its least rotation, is a word smaller than each of its proper
// rotations, and the order of its rotations is then the order of its
// suffixes: those come from induced sorting. Periodic blocks, and a pool
// that runs out, take doublingSort. area holds areaBytes bytes.
void finishingSort(const std::uint8_t* src, const std::uint8_t* twice, std::int64_t len, std::uint8_t* area,
                   std::int64_t areaBytes, std::uint8_t* dst, std::int64_t* index) {
  auto* sa = reinterpret_cast<std::int32_t*>(area);
  if (areaBytes >= 4 * len && !periodic(src, len, sa)) {
    const std::int64_t r = leastRotation(twice, len);
    InducedSort sorter(area + 4 * len, area + areaBytes);
    if (sorter.sort(twice + r, sa, len, 256)) {
      for (std::int64_t i = 0; i < len; ++i) {
        std::int64_t p = sa[i] + r;
        if (p >= len) p -= len;
        sa[i] = static_cast<std::int32_t>(p);
      }
      readOut(src, len, sa, dst, index);
      return;
    }
  }
  doublingSort(src, len, area, dst, index);
}

// Two-stage sort; false when the budget ran out (nothing written then).
// mayWiden lets the B* sort take eight-byte keys on a block that cannot have
// equal rotations (its byte counts and length have no common factor): any
// sort yields the one order then, and only the budget's use differs.
bool twoStage(const Text& tx, std::uint8_t* dst, std::int64_t* index, std::uint8_t* work, Budget budget,
              bool mayWiden) {
  const std::uint8_t* t = tx.t;
  const std::int64_t len = tx.len;
  auto* fill = reinterpret_cast<std::int32_t*>(work);
  auto* start = reinterpret_cast<std::int32_t*>(work + 0x40000);
  auto* s = reinterpret_cast<std::int32_t*>(work + 0x80040);
  std::memset(start, 0, 65537 * 4);
  for (std::int64_t i = 0; i < len; ++i) ++start[(t[i] << 8) | t[i + 1]];
  // First and last first bytes present.
  std::int64_t first[256] = {};
  for (std::int64_t i = 0; i < len; ++i) ++first[t[i]];
  int v = 0, u = 255;
  while (first[v] == 0) ++v;
  while (first[u] == 0) --u;
  std::int64_t common = len;
  for (int c = v; c <= u && common > 1; ++c) common = std::gcd(common, first[c]);
  const bool wide = mayWiden && common == 1;
  std::int32_t sum = 0;
  for (int i = 0; i < 65536; ++i) {
    const std::int32_t c = start[i];
    start[i] = sum;
    sum += c;
  }
  start[65536] = static_cast<std::int32_t>(len);
  std::memcpy(fill, start, 65536 * 4);

  // Types: a rise makes a rotation B, a fall A, equal bytes carry the type
  // of the successor. B* rotations (B, rising, successor A) are filed.
  std::int64_t k = 0;
  while (t[k] == t[k + 1]) ++k;
  bool nextB = t[k] < t[k + 1];  // type of rotation 0
  for (std::int64_t i = len - 1; i >= 0; --i) {
    const std::uint8_t a = t[i], b = t[i + 1];
    const bool isB = a < b || (a == b && nextB);
    if (a < b && !nextB) s[fill[(a << 8) | b]++] = static_cast<std::int32_t>(i);
    nextB = isB;
  }
  for (int c1 = v; c1 < u; ++c1) {
    for (int c2 = c1 + 1; c2 < 256; ++c2) {
      const std::int32_t b0 = start[(c1 << 8) | c2], b1 = fill[(c1 << 8) | c2];
      if (b1 - b0 >= 2) {
        if (!(wide ? rangeSort<true>(tx, s, b0, b1 - 1, 2, budget) : rangeSort<false>(tx, s, b0, b1 - 1, 2, budget)))
          return false;
      }
    }
  }
  // Right-to-left: type-B rotations from their successors; the end pointer
  // of bucket (c0, c1) starts at the next bucket's start.
  auto* end = fill;
  for (int i = 0; i < 65536; ++i) end[i] = start[i + 1];
  std::int32_t bStart[256];
  for (int c1 = u; c1 >= v; --c1) {
    const std::int32_t pair = (c1 << 8) | c1;
    for (std::int64_t r = static_cast<std::int64_t>(start[(c1 + 1) << 8]) - 1; r >= end[pair]; --r) {
      const std::int32_t p = s[r];
      const std::int64_t j = p == 0 ? len - 1 : p - 1;
      if (t[j] <= c1) s[--end[(t[j] << 8) | c1]] = static_cast<std::int32_t>(j);
    }
    bStart[c1] = end[pair];
  }
  // Left-to-right: type-A rotations from their successors, and the output.
  std::int32_t front[256];
  for (int c = 0; c < 256; ++c) front[c] = start[c << 8];
  for (int c1 = v; c1 <= u; ++c1) {
    const std::int64_t rEnd = start[(c1 + 1) << 8];
    for (std::int64_t r = start[c1 << 8]; r < rEnd; ++r) {
      const std::int32_t p = s[r];
      const std::int64_t j = p == 0 ? len - 1 : p - 1;
      if (p == 0) *index = r;
      dst[r] = t[j];
      if (t[j] > c1 || (t[j] == c1 && r < bStart[c1])) s[front[t[j]]++] = static_cast<std::int32_t>(j);
    }
  }
  return true;
}

bool singleValue(const std::uint8_t* src, std::int64_t len) {
  for (std::int64_t i = 1; i < len; ++i)
    if (src[i] != src[0]) return false;
  return true;
}

enum class Fallback { Doubling, Report };

// One forward transform: hint 0 budget with report, 1 unlimited, 2 doubling,
// 3 budget with doubling fallback; short blocks always take the range sort.
StatusCode forward(const std::uint8_t* src, std::uint8_t* dst, std::int64_t len, std::int64_t* index,
                   std::uint8_t* buffer, int hint, std::int64_t shortBudgetPerByte) {
  if (singleValue(src, len)) {
    std::memcpy(dst, src, static_cast<std::size_t>(len));
    *index = 0;
    return StatusOk;
  }
  std::uint8_t* b = align64(buffer);
  std::uint8_t* dbl = b + ((2 * len + 3) & ~std::int64_t{3});
  // Every hint that can end in the finishing sort comes with the doubling
  // sort's buffer size.
  const std::int64_t areaBytes = (buffer + 18 * len + 80) - dbl;
  if (len <= 99) {
    // Short blocks sort on the stack: the smallest buffer sizes leave no
    // room for the doubled block and its rows together.
    alignas(64) std::uint8_t text[2 * 99 + 4];
    std::int32_t s[99];
    std::memcpy(text, src, static_cast<std::size_t>(len));
    std::memcpy(text + len, src, static_cast<std::size_t>(len));
    const Text tx{text, len};
    for (std::int64_t i = 0; i < len; ++i) s[i] = static_cast<std::int32_t>(i);
    Budget budget{true, shortBudgetPerByte * len};
    if (rangeSort<false>(tx, s, 0, len - 1, 0, budget)) {
      readOut(src, len, s, dst, index);
    } else {
      doublingSort(src, len, dbl, dst, index);
    }
    return StatusOk;
  }
  std::memcpy(b, src, static_cast<std::size_t>(len));
  std::memcpy(b + len, src, static_cast<std::size_t>(len));
  const Text tx{b, len};
  std::uint8_t* area = align64(b + 2 * len);
  if (hint == BwtSortSuffix) {
    finishingSort(src, b, len, dbl, areaBytes, dst, index);
    return StatusOk;
  }
  const Budget budget{hint != BwtSortUnlimited, len < 99900 ? 100 * len : 25 * len};
  // The limited hint reports where the budget runs out: its sort stays as
  // it is.
  if (twoStage(tx, dst, index, area, budget, hint != BwtSortLimited)) return StatusOk;
  if (hint == BwtSortLimited) return StatusSortNotCompleted;
  finishingSort(src, b, len, dbl, areaBytes, dst, index);
  return StatusOk;
}

// Work sizes; false when they pass the 32-bit range.
bool fwdSizes(std::int64_t len, std::int64_t* range, std::int64_t* doubling) {
  *range = 6 * len + 524484;
  *doubling = 18 * len + 80;
  return *doubling <= INT32_MAX && *range <= INT32_MAX;
}

StatusCode fwdGetSize(std::int32_t len, std::int32_t* pSize) {
  if (pSize == nullptr) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  std::int64_t a, b;
  if (!fwdSizes(len, &a, &b)) return StatusBadSize;
  *pSize = static_cast<std::int32_t>(a > b ? a : b);
  return StatusOk;
}

StatusCode fwdGetBufSize(std::uint32_t len, std::uint32_t* pSize, BwtSortHint hint) {
  if (pSize == nullptr) return StatusNullPointer;
  if (len == 0) return StatusBadSize;
  if (hint < 0 || hint > BwtSortAuto) return StatusBadArgument;
  std::int64_t a, b;
  if (!fwdSizes(len, &a, &b)) return StatusBadSize;
  const std::int64_t v = hint <= BwtSortUnlimited ? a : hint == BwtSortSuffix ? b : (a > b ? a : b);
  *pSize = static_cast<std::uint32_t>(v);
  return StatusOk;
}

StatusCode fwd(const std::uint8_t* pSrc, std::uint8_t* pDst, std::int32_t len, std::int32_t* pIndex,
               std::uint8_t* pBuffer) {
  if (pSrc == nullptr || pDst == nullptr || pIndex == nullptr || pBuffer == nullptr) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  std::int64_t a, b;
  if (!fwdSizes(len, &a, &b)) return StatusBadSize;
  std::int64_t index = 0;
  const StatusCode r = forward(pSrc, pDst, len, &index, pBuffer, BwtSortAuto, 110);
  *pIndex = static_cast<std::int32_t>(index);
  return r;
}

StatusCode fwdSelect(const std::uint8_t* pSrc, std::uint8_t* pDst, std::uint32_t len, std::uint32_t* pIndex,
                     std::uint8_t* pBuffer, BwtSortHint hint) {
  if (pSrc == nullptr || pDst == nullptr || pIndex == nullptr || pBuffer == nullptr) return StatusNullPointer;
  if (len == 0) return StatusBadSize;
  if (hint < 0 || hint > BwtSortAuto) return StatusBadArgument;
  std::int64_t a, b;
  if (!fwdSizes(len, &a, &b)) return StatusBadSize;
  std::int64_t index = 0;
  const StatusCode r = forward(pSrc, pDst, len, &index, pBuffer, hint, 100);
  if (r == StatusOk) *pIndex = static_cast<std::uint32_t>(index);
  return r;
}

StatusCode invGetSize(std::int32_t len, std::int32_t* pSize) {
  if (pSize == nullptr) return StatusNullPointer;
  if (len < 1) return StatusBadSize;
  const std::int64_t v = 4 * static_cast<std::int64_t>(len) + 1024;
  if (v > INT32_MAX) return StatusBadSize;
  *pSize = static_cast<std::int32_t>(v);
  return StatusOk;
}

StatusCode inv(const std::uint8_t* pSrc, std::uint8_t* pDst, std::int32_t len, std::int32_t index,
               std::uint8_t* pBuffer) {
  if (pSrc == nullptr || pDst == nullptr || pBuffer == nullptr) return StatusNullPointer;
  if (len < 1 || index < 0 || index >= len) return StatusBadSize;
  if (len == 1) {
    pDst[0] = pSrc[0];
    return StatusOk;
  }
  // The buffer has no alignment: counters and successors through copies.
  std::int32_t count[256] = {};
  for (std::int32_t i = 0; i < len; ++i) ++count[pSrc[i]];
  std::int32_t sum = 0;
  for (int c = 0; c < 256; ++c) {
    const std::int32_t n = count[c];
    count[c] = sum;
    sum += n;
  }
  std::memcpy(pBuffer, count, sizeof count);
  std::uint8_t* succ = pBuffer + 1024;
  if (len <= (1 << 24)) {
    // Each successor word also carries the byte at the successor (index in
    // the high 24 bits): the walk then takes one load per output byte, not a
    // second one at a random place of the input.
    for (std::int32_t i = 0; i < len; ++i) {
      const std::int32_t at = count[pSrc[i]]++;
      const std::uint32_t w = static_cast<std::uint32_t>(i) << 8 | pSrc[i];
      std::memcpy(succ + 4 * static_cast<std::int64_t>(at), &w, 4);
    }
    std::uint32_t w = static_cast<std::uint32_t>(index) << 8;
    for (std::int32_t i = 0; i < len; ++i) {
      std::memcpy(&w, succ + 4 * static_cast<std::int64_t>(w >> 8), 4);
      pDst[i] = static_cast<std::uint8_t>(w);
    }
    return StatusOk;
  }
  for (std::int32_t i = 0; i < len; ++i) {
    const std::int32_t at = count[pSrc[i]]++;
    std::memcpy(succ + 4 * static_cast<std::int64_t>(at), &i, 4);
  }
  std::int32_t e = index;
  for (std::int32_t i = 0; i < len; ++i) {
    std::memcpy(&e, succ + 4 * static_cast<std::int64_t>(e), 4);
    pDst[i] = pSrc[e];
  }
  return StatusOk;
}

}  // namespace
}  // namespace ovk::bz2

extern "C" {

OVK_API StatusCode ovksBWTFwdGetSize_8u(int32_t len, int32_t* pSize) { return ovk::bz2::fwdGetSize(len, pSize); }
OVK_API StatusCode ovksBWTFwd_8u(const uint8_t* pSrc, uint8_t* pDst, int32_t len, int32_t* pIndex, uint8_t* pBuffer) {
  return ovk::bz2::fwd(pSrc, pDst, len, pIndex, pBuffer);
}
OVK_API StatusCode ovksBWTFwdGetBufSize_SelectSort_8u(uint32_t len, uint32_t* pSize, BwtSortHint hint) {
  return ovk::bz2::fwdGetBufSize(len, pSize, hint);
}
OVK_API StatusCode ovksBWTFwd_SelectSort_8u(const uint8_t* pSrc, uint8_t* pDst, uint32_t len, uint32_t* pIndex,
                                            uint8_t* pBuffer, BwtSortHint hint) {
  return ovk::bz2::fwdSelect(pSrc, pDst, len, pIndex, pBuffer, hint);
}
OVK_API StatusCode ovksBWTInvGetSize_8u(int32_t len, int32_t* pSize) { return ovk::bz2::invGetSize(len, pSize); }
OVK_API StatusCode ovksBWTInv_8u(const uint8_t* pSrc, uint8_t* pDst, int32_t len, int32_t index, uint8_t* pBuffer) {
  return ovk::bz2::inv(pSrc, pDst, len, index, pBuffer);
}

}  // extern "C"
