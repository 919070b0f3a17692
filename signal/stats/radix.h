// Least-significant-digit radix sorts: keys mapped to unsigned integers whose
// order is the requested one, cut into 8-bit digits (8- and 16-bit keys) or
// 11/11/10-bit digits per 32-bit half, one counter table of 2^w + 8 counters
// per digit filled in one counting pass, then one stable scatter pass per
// digit. The caller's work buffer holds the tables and a scratch array at
// any alignment, so every access goes through unaligned loads and stores.
#ifndef OVK_SIGNAL_STATS_RADIX_H
#define OVK_SIGNAL_STATS_RADIX_H

#include <cstdint>
#include <cstring>
#include <type_traits>

namespace ovk::radix {

template <class T>
inline T ld(const std::uint8_t* p, std::int64_t i) {
  T v;
  std::memcpy(&v, p + i * static_cast<std::int64_t>(sizeof(T)), sizeof(T));
  return v;
}
template <class T>
inline void st(std::uint8_t* p, std::int64_t i, T v) {
  std::memcpy(p + i * static_cast<std::int64_t>(sizeof(T)), &v, sizeof(T));
}

template <std::size_t N>
struct UnsignedOf;
template <>
struct UnsignedOf<1> {
  using type = std::uint8_t;
};
template <>
struct UnsignedOf<2> {
  using type = std::uint16_t;
};
template <>
struct UnsignedOf<4> {
  using type = std::uint32_t;
};
template <>
struct UnsignedOf<8> {
  using type = std::uint64_t;
};

// Key maps: unsigned keys as they are, signed ones with the top bit flipped,
// floats with every bit flipped when the sign is set and the top bit
// otherwise; descending is the complement of ascending.
template <class T, bool kDescend>
struct KeyMap {
  using U = typename UnsignedOf<sizeof(T)>::type;
  static constexpr U kTop = static_cast<U>(U{1} << (8 * sizeof(T) - 1));
  static U bits(T v) {
    U u;
    std::memcpy(&u, &v, sizeof u);
    return u;
  }
  static U key(T v) {
    const U x = bits(v);
    U k;
    if constexpr (std::is_floating_point_v<T>)
      k = (x & kTop) ? static_cast<U>(~x) : static_cast<U>(x ^ kTop);
    else if constexpr (std::is_signed_v<T>)
      k = static_cast<U>(x ^ kTop);
    else
      k = x;
    return kDescend ? static_cast<U>(~k) : k;
  }
  static T value(U k) {
    if (kDescend) k = static_cast<U>(~k);
    U x;
    if constexpr (std::is_floating_point_v<T>)
      x = (k & kTop) ? static_cast<U>(k ^ kTop) : static_cast<U>(~k);
    else if constexpr (std::is_signed_v<T>)
      x = static_cast<U>(k ^ kTop);
    else
      x = k;
    T v;
    std::memcpy(&v, &x, sizeof v);
    return v;
  }
};

// Digit widths of a key type, least significant first.
template <class U>
struct Digits {
  static constexpr int kCount = sizeof(U) == 1 ? 1 : sizeof(U) == 2 ? 2 : sizeof(U) == 4 ? 3 : 6;
  static constexpr int shift(int t) {
    if (sizeof(U) <= 2) return 8 * t;
    return (t >= 3 ? 32 : 0) + (t % 3 == 0 ? 0 : t % 3 == 1 ? 11 : 22);
  }
  static constexpr int width(int t) {
    if (sizeof(U) <= 2) return 8;
    return t % 3 == 2 ? 10 : 11;
  }
  static std::uint32_t digit(U k, int t) {
    return static_cast<std::uint32_t>(k >> shift(t)) & ((1u << width(t)) - 1);
  }
};

// The counter tables at the start of a work buffer: table t holds 2^w + 8
// counters of type C.
template <class U, class C>
struct Tables {
  using D = Digits<U>;
  std::uint8_t* base;
  static constexpr std::int64_t offset(int t) {
    std::int64_t o = 0;
    for (int i = 0; i < t; ++i) o += ((std::int64_t{1} << D::width(i)) + 8) * static_cast<std::int64_t>(sizeof(C));
    return o;
  }
  static constexpr std::int64_t kBytes = offset(D::kCount);
  std::uint8_t* table(int t) const { return base + offset(t); }
  void clear() const { std::memset(base, 0, static_cast<std::size_t>(kBytes)); }
  void count(U k) const {
    for (int t = 0; t < D::kCount; ++t) {
      std::uint8_t* c = table(t);
      const std::uint32_t d = D::digit(k, t) + 1;
      st<C>(c, d, static_cast<C>(ld<C>(c, d) + 1));
    }
  }
  // Counter d becomes (keys with a smaller digit) - 1, the slot before the
  // first place of digit d.
  void positions() const {
    for (int t = 0; t < D::kCount; ++t) {
      std::uint8_t* c = table(t);
      C run = -1;
      st<C>(c, 0, run);
      for (std::int64_t d = 1; d < (std::int64_t{1} << D::width(t)); ++d) {
        run = static_cast<C>(run + ld<C>(c, d));
        st<C>(c, d, run);
      }
    }
  }
  // The place of the next key with digit d in pass t.
  std::int64_t next(int t, std::uint32_t d) const {
    std::uint8_t* c = table(t);
    const C p = static_cast<C>(ld<C>(c, d) + 1);
    st<C>(c, d, p);
    return p;
  }
};

// In-place sort of n keys through buf (tables, then n scratch keys); the
// result is the keys in mapped order whatever the passes in between.
template <class T, bool kDescend, class C>
void sortValues(T* x, std::int64_t n, std::uint8_t* buf) {
  using M = KeyMap<T, kDescend>;
  using U = typename M::U;
  using D = Digits<U>;
  const Tables<U, C> tables{buf};
  auto* data = reinterpret_cast<std::uint8_t*>(x);
  std::uint8_t* scratch = buf + Tables<U, C>::kBytes;
  tables.clear();
  for (std::int64_t i = 0; i < n; ++i) {
    const U k = M::key(ld<T>(data, i));
    st<U>(data, i, k);
    tables.count(k);
  }
  tables.positions();
  std::uint8_t* from = data;
  std::uint8_t* to = scratch;
  for (int t = 0; t < D::kCount; ++t) {
    const bool last = t == D::kCount - 1;
    for (std::int64_t i = 0; i < n; ++i) {
      const U k = ld<U>(from, i);
      const std::int64_t p = tables.next(t, D::digit(k, t));
      if (last)
        st<T>(to, p, M::value(k));
      else
        st<U>(to, p, k);
    }
    std::swap(from, to);
  }
  if (from != data) std::memcpy(data, from, static_cast<std::size_t>(n) * sizeof(T));
}

// Counting sort of bytes with 256 counters at buf.
template <bool kDescend>
void sortBytes(std::uint8_t* x, std::int64_t n, std::uint8_t* buf) {
  std::memset(buf, 0, 256 * 4);
  for (std::int64_t i = 0; i < n; ++i) {
    const std::uint32_t v = kDescend ? 255u - x[i] : x[i];
    st<std::uint32_t>(buf, v, ld<std::uint32_t>(buf, v) + 1);
  }
  std::int64_t o = 0;
  for (std::uint32_t v = 0; v < 256; ++v) {
    const std::uint32_t c = ld<std::uint32_t>(buf, v);
    std::memset(x + o, static_cast<int>(kDescend ? 255u - v : v), c);
    o += c;
  }
}

// Index sort: positions in key order, ties in increasing position; the
// source is element i at byte offset i * stride. P is the position type.
template <class T, bool kDescend, class C, class P>
void sortPositions(const std::uint8_t* src, std::int64_t stride, P* dst, std::int64_t n, std::uint8_t* buf) {
  using M = KeyMap<T, kDescend>;
  using U = typename M::U;
  using D = Digits<U>;
  const Tables<U, C> tables{buf};
  auto key = [&](std::int64_t i) { return M::key(ld<T>(src + i * stride, 0)); };
  tables.clear();
  for (std::int64_t i = 0; i < n; ++i) tables.count(key(i));
  tables.positions();
  auto* out = reinterpret_cast<std::uint8_t*>(dst);
  std::uint8_t* temp = buf + Tables<U, C>::kBytes;
  // The last pass writes the destination.
  std::uint8_t* to = D::kCount % 2 == 1 ? out : temp;
  std::uint8_t* from = nullptr;
  for (int t = 0; t < D::kCount; ++t) {
    for (std::int64_t i = 0; i < n; ++i) {
      const P p = t == 0 ? static_cast<P>(i) : ld<P>(from, i);
      st<P>(to, tables.next(t, D::digit(key(p), t)), p);
    }
    from = to;
    to = to == out ? temp : out;
  }
}

}  // namespace ovk::radix

#endif  // OVK_SIGNAL_STATS_RADIX_H
