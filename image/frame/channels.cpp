// Channel copies, channel duplication, channel swaps and plane copies: one
// channel-map kernel over interleaved vectors. A block of lanes pixels is
// loaded deinterleaved, its channels are picked by the map (a source channel,
// or the constant), and the block is stored interleaved again; the last
// pixels go one by one through a local copy of the pixel, so a pixel is read
// whole before it is written and equal source and destination rows are safe.
// Channels the map keeps stay by the caller's rule: kBlend stores whole
// vectors, kept bytes rewritten with the values just read; kNoWrite stores
// only the written bytes (byte-masked stores with AVX-512; with AVX2 store
// pairs for three of four channels, else element by element). The last
// pixels store only their written channels under either rule.
#include <cstring>

#include <hwy/highway.h>

#include "core/simd/keep.h"
#include "image/frame/rearrange.h"

namespace hn = hwy::HWY_NAMESPACE;

namespace ovk::image {
namespace {

template <int C, class D, class V>
HWY_INLINE void loadPixels(D d, const hn::TFromD<D>* p, V* v) {
  if constexpr (C == 1) {
    v[0] = hn::LoadU(d, p);
  } else if constexpr (C == 2) {
    hn::LoadInterleaved2(d, p, v[0], v[1]);
  } else if constexpr (C == 3) {
    hn::LoadInterleaved3(d, p, v[0], v[1], v[2]);
  } else {
    hn::LoadInterleaved4(d, p, v[0], v[1], v[2], v[3]);
  }
}

template <int C, class D, class V>
HWY_INLINE void storePixels(D d, const V* v, hn::TFromD<D>* p) {
  if constexpr (C == 1) {
    hn::StoreU(v[0], d, p);
  } else if constexpr (C == 2) {
    hn::StoreInterleaved2(v[0], v[1], d, p);
  } else if constexpr (C == 3) {
    hn::StoreInterleaved3(v[0], v[1], v[2], d, p);
  } else {
    hn::StoreInterleaved4(v[0], v[1], v[2], v[3], d, p);
  }
}

// One pixel: dst channel i from source channel map[i], the value, or kept.
// Source elements a pixel's map reads: up to the highest channel it names.
inline int readCount(const int* map, int cd) {
  int n = 0;
  for (int i = 0; i < cd; ++i)
    if (map[i] >= n) n = map[i] + 1;
  return n;
}

// Reads only the source channels up to the highest one the map names, so a
// pointer at a channel of interest reads nothing past its last pixel.
template <class T, int CS, int CD>
HWY_INLINE void mapPixel(const std::uint8_t* s, std::uint8_t* d, const int* map, const T* value, int readElems) {
  T in[CS];
  std::memcpy(in, s, static_cast<std::size_t>(readElems) * sizeof(T));
  for (int i = 0; i < CD; ++i) {
    if (map[i] >= 0)
      std::memcpy(d + i * sizeof(T), &in[map[i]], sizeof(T));
    else if (map[i] == kMapValue)
      std::memcpy(d + i * sizeof(T), value, sizeof(T));
  }
}

// Kept channels of a map (kMapKeep entries), how its blocks store, and the
// written bytes of a block of CD full vectors of whole pixels (vector c holds
// block bytes c * lanes .. (c + 1) * lanes - 1; with four channels every
// vector has the pattern of the first).
template <class T, int CD>
struct Kept {
  bool any = false;
  bool vector = true;  // blocks store by vector; else element by element
  int single = -1;     // the only channel written, if one
  simd::Keep rule;
  alignas(64) std::uint8_t written[CD][hn::MaxLanes(hn::ScalableTag<std::uint8_t>())];
  Kept(const int* map, simd::Keep keep) : rule(keep) {
    int w = 0;
    for (int i = 0; i < CD; ++i) {
      if (map[i] == kMapKeep) any = true;
      else w |= 1 << i;
    }
    if (w != 0 && (w & (w - 1)) == 0) single = __builtin_ctz(static_cast<unsigned>(w));
#if HWY_TARGET > HWY_AVX3
    // AVX2 stores elements 0-2 of four-element pixels as store pairs; other
    // kept maps go element by element (no byte masks, and 32-bit masked
    // stores, VPMASKMOVD, measure slower).
    vector = !any || rule == simd::Keep::kBlend || (CD == 4 && w == 7);
#endif
    if (!any || !vector) return;
    const std::int64_t lanes = static_cast<std::int64_t>(hn::Lanes(hn::ScalableTag<std::uint8_t>()));
    constexpr std::int64_t kPixel = CD * std::int64_t{sizeof(T)};
    for (int c = 0; c < CD; ++c)
      for (std::int64_t b = 0; b < lanes; ++b)
        written[c][b] = map[(c * lanes + b) % kPixel / std::int64_t{sizeof(T)}] == kMapKeep ? 0 : 0xFF;
  }
};

// Stores the bytes of v where `written` is all ones, the others kept by the
// rule. With AVX2 and kNoWrite the bytes written must be elements 0-2 of
// every four-element pixel starting at p.
template <class T, class D8>
HWY_INLINE void storeWritten(D8 d8, hn::Vec<D8> v, hn::Vec<D8> written, simd::Keep rule, std::uint8_t* p) {
  if (rule == simd::Keep::kBlend) {
    simd::storeKeeping<simd::Keep::kBlend>(d8, v, hn::MaskFromVec(written), p);
    return;
  }
#if HWY_TARGET <= HWY_AVX3
  simd::storeKeeping<simd::Keep::kNoWrite>(d8, v, hn::MaskFromVec(written), p);
#else
  const hn::Repartition<T, D8> dt;
  simd::storeThreeOfFour<simd::Keep::kNoWrite>(dt, hn::BitCast(dt, v), reinterpret_cast<T*>(p));
#endif
}

// Element by element: channel k.single of each pixel from source channel
// map[k.single] or the value; other maps pixel by pixel, the written
// channels all read before any is stored (equal rows are safe). Only the
// channels the map names are read.
template <class T, int CS, int CD>
void keptRow(const std::uint8_t* s, std::uint8_t* d, std::int64_t n, const int* map, const T* value,
             const Kept<T, CD>& k) {
  constexpr std::int64_t E = sizeof(T);
  if (k.single >= 0) {
    const int m = map[k.single];
    std::uint8_t* dp = d + k.single * E;
    if (m >= 0) {
      const std::uint8_t* sp = s + m * E;
      if constexpr (CS != CD) {
        // Two elements a step, both loaded before either is stored: the
        // plain loop measures 1.6 times slower here (and faster with equal
        // pixel sizes).
        std::int64_t x = 0;
        for (; x + 2 <= n; x += 2, sp += 2 * CS * E, dp += 2 * CD * E) {
          T a, b;
          std::memcpy(&a, sp, E);
          std::memcpy(&b, sp + CS * E, E);
          std::memcpy(dp, &a, E);
          std::memcpy(dp + CD * E, &b, E);
        }
        if (x < n) std::memcpy(dp, sp, E);
      } else {
        for (std::int64_t x = 0; x < n; ++x) std::memcpy(dp + x * CD * E, sp + x * CS * E, E);
      }
    } else {
      for (std::int64_t x = 0; x < n; ++x) std::memcpy(dp + x * CD * E, value, E);
    }
    return;
  }
  for (std::int64_t x = 0; x < n; ++x) {
    const std::uint8_t* sp = s + x * CS * E;
    std::uint8_t* dp = d + x * CD * E;
    T out[CD];
    for (int i = 0; i < CD; ++i) {
      if (map[i] >= 0) std::memcpy(&out[i], sp + map[i] * E, E);
      else out[i] = *value;
    }
    for (int i = 0; i < CD; ++i)
      if (map[i] != kMapKeep) std::memcpy(dp + i * E, &out[i], E);
  }
}

template <class T, int CS, int CD>
void mapRow(const std::uint8_t* s, std::uint8_t* d, std::int64_t n, const int* map, const T* value,
            const Kept<T, CD>& k) {
  if (!k.vector) return keptRow<T, CS, CD>(s, d, n, map, value, k);
  const hn::ScalableTag<T> dt;
  const hn::Repartition<std::uint8_t, decltype(dt)> d8;
  using V = hn::Vec<decltype(dt)>;
  const std::int64_t lanes = static_cast<std::int64_t>(hn::Lanes(dt));
  const int readElems = readCount(map, CD);
  const V constant = hn::Set(dt, *value);
  std::int64_t x = 0;
  // A block is taken only while a pixel follows it: with pointers at a
  // channel of interest its loads and stores reach into the next pixel.
  for (; x + lanes < n; x += lanes) {
    V in[CS], out[CD];
    loadPixels<CS>(dt, reinterpret_cast<const T*>(s + x * CS * sizeof(T)), in);
    std::uint8_t* dp = d + x * CD * sizeof(T);
    for (int i = 0; i < CD; ++i) out[i] = map[i] >= 0 ? in[map[i]] : constant;
    if (!k.any) {
      storePixels<CD>(dt, out, reinterpret_cast<T*>(dp));
      continue;
    }
    // The block interleaved in a local buffer, then its written bytes.
    alignas(64) T block[CD * hn::MaxLanes(dt)];
    storePixels<CD>(dt, out, block);
    for (int c = 0; c < CD; ++c)
      storeWritten<T>(d8, hn::Load(d8, reinterpret_cast<const std::uint8_t*>(block) + c * lanes * sizeof(T)),
                      hn::Load(d8, k.written[c]), k.rule, dp + c * lanes * sizeof(T));
  }
  for (; x < n; ++x) mapPixel<T, CS, CD>(s + x * CS * sizeof(T), d + x * CD * sizeof(T), map, value, readElems);
}

// Four channels to four: every 16-byte block holds whole pixels, so one byte
// shuffle per block reorders them; kept channels are left out of the store.
template <class T>
void shuffleRow4(const std::uint8_t* s, std::uint8_t* d, std::int64_t n, const int* map, const Kept<T, 4>& k) {
  const hn::ScalableTag<std::uint8_t> d8;
  const std::int64_t lanes = static_cast<std::int64_t>(hn::Lanes(d8));
  T value{};
  if (!k.vector) return keptRow<T, 4, 4>(s, d, n, map, &value, k);
  alignas(64) std::uint8_t idx[hn::MaxLanes(d8)];
  for (std::int64_t b = 0; b < lanes; ++b) {
    const std::int64_t inBlock = b % 16, pixel = inBlock / (4 * sizeof(T)), ch = inBlock % (4 * sizeof(T)) / sizeof(T);
    const int m = map[ch];
    idx[b] = static_cast<std::uint8_t>(pixel * 4 * sizeof(T) + (m >= 0 ? m : static_cast<int>(ch)) * sizeof(T) +
                                       inBlock % sizeof(T));
  }
  const auto vi = hn::Load(d8, idx);
  const auto vw = k.any ? hn::Load(d8, k.written[0]) : hn::Zero(d8);
  const std::int64_t bytes = n * 4 * sizeof(T);
  std::int64_t x = 0;
  // A pixel must follow each block: with pointers at a channel of interest
  // the block reaches up to three elements into it.
  for (; x + lanes + 4 * std::int64_t{sizeof(T)} <= bytes; x += lanes) {
    const auto v = hn::TableLookupBytes(hn::LoadU(d8, s + x), vi);
    if (k.any)
      storeWritten<T>(d8, v, vw, k.rule, d + x);
    else
      hn::StoreU(v, d8, d + x);
  }
  const int readElems = readCount(map, 4);
  for (x /= 4 * sizeof(T); x < n; ++x)
    mapPixel<T, 4, 4>(s + x * 4 * sizeof(T), d + x * 4 * sizeof(T), map, &value, readElems);
}

// Three channels to three: 48 bytes hold whole pixels of every element size;
// each 16-byte piece of the result gathers its bytes from the three source
// pieces with one zeroing byte shuffle each.
// One-byte elements, rows the same or apart: a 16-byte vector holds five
// pixels and the first byte of the sixth, so one byte shuffle reorders the
// five and carries that byte through unchanged (the source's; not stored
// when channels are kept); blocks step by 15 bytes and the next block or the
// last pixels overwrite it. In place, a block's store leaves the byte the
// next block loads as it was. Returns the pixels done.
inline std::int64_t shuffleRow3Step15(const std::uint8_t* s, std::uint8_t* d, std::int64_t n, const int* map,
                                      bool anyKeep, simd::Keep rule) {
  const hn::Full128<std::uint8_t> d8;
  alignas(16) std::uint8_t idx[16], written[16];
  for (int g = 0; g < 15; ++g) {
    const int ch = g % 3, m = map[ch];
    idx[g] = static_cast<std::uint8_t>(g - ch + (m >= 0 ? m : ch));
    written[g] = m == kMapKeep ? 0 : 0xFF;
  }
  idx[15] = 15;
  written[15] = anyKeep ? 0 : 0xFF;
  const auto vi = hn::Load(d8, idx);
  const auto vw = hn::Load(d8, written);
  const std::int64_t bytes = n * 3;
  std::int64_t x = 0;
  auto put = [&](hn::Vec<decltype(d8)> v, std::int64_t at) {
    if (anyKeep)
      storeWritten<std::uint8_t>(d8, v, vw, rule, d + at);
    else
      hn::StoreU(v, d8, d + at);
  };
  // A pixel must follow each block (pointers at a channel of interest).
  // Four blocks are loaded before any is stored (independent chains; in
  // place every load still sees the source), then stored in address order.
  for (; x + 60 + 1 + 3 <= bytes; x += 60) {
    const auto v0 = hn::TableLookupBytes(hn::LoadU(d8, s + x), vi);
    const auto v1 = hn::TableLookupBytes(hn::LoadU(d8, s + x + 15), vi);
    const auto v2 = hn::TableLookupBytes(hn::LoadU(d8, s + x + 30), vi);
    const auto v3 = hn::TableLookupBytes(hn::LoadU(d8, s + x + 45), vi);
    put(v0, x);
    put(v1, x + 15);
    put(v2, x + 30);
    put(v3, x + 45);
  }
  for (; x + 16 + 3 <= bytes; x += 15) put(hn::TableLookupBytes(hn::LoadU(d8, s + x), vi), x);
  return x / 3;
}

template <class T>
void shuffleRow3(const std::uint8_t* s, std::uint8_t* d, std::int64_t n, const int* map, const Kept<T, 3>& k) {
  constexpr int kP = 3 * sizeof(T);
  if (!k.vector) {
    T value{};
    return keptRow<T, 3, 3>(s, d, n, map, &value, k);
  }
  if constexpr (sizeof(T) == 1) {
    const std::int64_t bytes = n * kP;
    if (s == d || d + bytes <= s || s + bytes <= d) {
      T value{};
      const int readElems = readCount(map, 3);
      for (std::int64_t x = shuffleRow3Step15(s, d, n, map, k.any, k.rule); x < n; ++x)
        mapPixel<T, 3, 3>(s + x * kP, d + x * kP, map, &value, readElems);
      return;
    }
  }
  const hn::Full128<std::uint8_t> d8;
  alignas(16) std::uint8_t idx[3][3][16], written[3][16];
  for (int g = 0; g < 48; ++g) {
    const int pixel = g / kP, ch = g % kP / static_cast<int>(sizeof(T)), m = map[ch];
    const int from = pixel * kP + (m >= 0 ? m : ch) * static_cast<int>(sizeof(T)) + g % static_cast<int>(sizeof(T));
    for (int j = 0; j < 3; ++j) idx[g / 16][j][g % 16] = from / 16 == j ? static_cast<std::uint8_t>(from % 16) : 0x80;
    written[g / 16][g % 16] = m == kMapKeep ? 0 : 0xFF;
  }
  const std::int64_t bytes = n * kP;
  std::int64_t x = 0;
  // A pixel must follow each block (pointers at a channel of interest).
  for (; x + 48 + kP <= bytes; x += 48) {
    const hn::Vec<decltype(d8)> in[3] = {hn::LoadU(d8, s + x), hn::LoadU(d8, s + x + 16), hn::LoadU(d8, s + x + 32)};
    for (int b = 0; b < 3; ++b) {
      auto v = hn::Or(hn::Or(hn::TableLookupBytesOr0(in[0], hn::Load(d8, idx[b][0])),
                             hn::TableLookupBytesOr0(in[1], hn::Load(d8, idx[b][1]))),
                      hn::TableLookupBytesOr0(in[2], hn::Load(d8, idx[b][2])));
      if (k.any)
        storeWritten<T>(d8, v, hn::Load(d8, written[b]), k.rule, d + x + 16 * b);
      else
        hn::StoreU(v, d8, d + x + 16 * b);
    }
  }
  T value{};
  const int readElems = readCount(map, 3);
  for (x /= kP; x < n; ++x) mapPixel<T, 3, 3>(s + x * kP, d + x * kP, map, &value, readElems);
}

template <class T, int CS, int CD>
void mapRegion(const std::uint8_t* s, std::int64_t ss, std::uint8_t* d, std::int64_t ds, std::int64_t w,
               std::int64_t h, const int* map, const void* value, simd::Keep keep) {
  T v{};
  if (value != nullptr) std::memcpy(&v, value, sizeof(T));
  if (ss == w * CS * std::int64_t{sizeof(T)} && ds == w * CD * std::int64_t{sizeof(T)}) {
    w *= h;
    h = 1;
  }
  if constexpr (CS == CD && CS >= 3) {
    bool constant = false;
    for (int i = 0; i < CS; ++i) constant |= map[i] == kMapValue;
    if (!constant) {
      const Kept<T, CS> k(map, keep);
      for (std::int64_t y = 0; y < h; ++y) {
        if constexpr (CS == 4) shuffleRow4<T>(s + y * ss, d + y * ds, w, map, k);
        else shuffleRow3<T>(s + y * ss, d + y * ds, w, map, k);
      }
      return;
    }
  }
  const Kept<T, CD> k(map, keep);
  for (std::int64_t y = 0; y < h; ++y) mapRow<T, CS, CD>(s + y * ss, d + y * ds, w, map, &v, k);
}

template <class T, int CS, int CD>
void mapRegionForward(const std::uint8_t* s, std::int64_t ss, std::uint8_t* d, std::int64_t ds, std::int64_t w,
                      std::int64_t h, const int* map, const void* value, simd::Keep) {
  T v{};
  if (value != nullptr) std::memcpy(&v, value, sizeof(T));
  const int readElems = readCount(map, CD);
  for (std::int64_t y = 0; y < h; ++y)
    for (std::int64_t x = 0; x < w; ++x)
      mapPixel<T, CS, CD>(s + y * ss + x * CS * sizeof(T), d + y * ds + x * CD * sizeof(T), map, &v, readElems);
}

using MapFn = void (*)(const std::uint8_t*, std::int64_t, std::uint8_t*, std::int64_t, std::int64_t, std::int64_t,
                       const int*, const void*, simd::Keep);

template <class T, bool kForward>
struct MapTable {
  // Indexed [source channels - 1][destination channels - 1].
  static constexpr MapFn fn(int cs, int cd) {
    constexpr MapFn t[4][4] = {
        {pick<1, 1>(), pick<1, 2>(), pick<1, 3>(), pick<1, 4>()},
        {pick<2, 1>(), pick<2, 2>(), pick<2, 3>(), pick<2, 4>()},
        {pick<3, 1>(), pick<3, 2>(), pick<3, 3>(), pick<3, 4>()},
        {pick<4, 1>(), pick<4, 2>(), pick<4, 3>(), pick<4, 4>()},
    };
    return t[cs - 1][cd - 1];
  }
  template <int CS, int CD>
  static constexpr MapFn pick() {
    return kForward ? mapRegionForward<T, CS, CD> : mapRegion<T, CS, CD>;
  }
};

template <bool kForward>
MapFn mapFn(int elemBytes, int cs, int cd) {
  switch (elemBytes) {
    case 1: return MapTable<std::uint8_t, kForward>::fn(cs, cd);
    case 2: return MapTable<std::uint16_t, kForward>::fn(cs, cd);
    default: return MapTable<std::uint32_t, kForward>::fn(cs, cd);
  }
}

template <class T, int C>
void splitRegion(const std::uint8_t* s, std::int64_t ss, std::uint8_t* const* planes, std::int64_t ds,
                 std::int64_t w, std::int64_t h) {
  const hn::ScalableTag<T> dt;
  using V = hn::Vec<decltype(dt)>;
  const std::int64_t lanes = static_cast<std::int64_t>(hn::Lanes(dt));
  std::uint8_t* p[C];
  for (int c = 0; c < C; ++c) p[c] = planes[c];
  if (ss == C * ds && ds == w * std::int64_t{sizeof(T)}) {
    w *= h;
    h = 1;
  }
  for (std::int64_t y = 0; y < h; ++y) {
    const std::uint8_t* row = s + y * ss;
    std::int64_t x = 0;
    for (; x + lanes <= w; x += lanes) {
      V v[C];
      loadPixels<C>(dt, reinterpret_cast<const T*>(row + x * C * sizeof(T)), v);
      for (int c = 0; c < C; ++c) hn::StoreU(v[c], dt, reinterpret_cast<T*>(p[c] + y * ds + x * sizeof(T)));
    }
    for (; x < w; ++x)
      for (int c = 0; c < C; ++c) std::memcpy(p[c] + y * ds + x * sizeof(T), row + (x * C + c) * sizeof(T), sizeof(T));
  }
}

template <class T, int C>
void mergeRegion(const std::uint8_t* const* planes, std::int64_t ss, std::uint8_t* d, std::int64_t ds,
                 std::int64_t w, std::int64_t h) {
  const hn::ScalableTag<T> dt;
  using V = hn::Vec<decltype(dt)>;
  const std::int64_t lanes = static_cast<std::int64_t>(hn::Lanes(dt));
  const std::uint8_t* p[C];
  for (int c = 0; c < C; ++c) p[c] = planes[c];
  if (ds == C * ss && ss == w * std::int64_t{sizeof(T)}) {
    w *= h;
    h = 1;
  }
  for (std::int64_t y = 0; y < h; ++y) {
    std::uint8_t* row = d + y * ds;
    std::int64_t x = 0;
    for (; x + lanes <= w; x += lanes) {
      V v[C];
      for (int c = 0; c < C; ++c) v[c] = hn::LoadU(dt, reinterpret_cast<const T*>(p[c] + y * ss + x * sizeof(T)));
      storePixels<C>(dt, v, reinterpret_cast<T*>(row + x * C * sizeof(T)));
    }
    for (; x < w; ++x)
      for (int c = 0; c < C; ++c) std::memcpy(row + (x * C + c) * sizeof(T), p[c] + y * ss + x * sizeof(T), sizeof(T));
  }
}

template <class T>
void splitT(const std::uint8_t* s, std::int64_t ss, std::uint8_t* const* p, std::int64_t ds, std::int64_t w,
            std::int64_t h, int planes) {
  if (planes == 3) splitRegion<T, 3>(s, ss, p, ds, w, h);
  else splitRegion<T, 4>(s, ss, p, ds, w, h);
}

template <class T>
void mergeT(const std::uint8_t* const* p, std::int64_t ss, std::uint8_t* d, std::int64_t ds, std::int64_t w,
            std::int64_t h, int planes) {
  if (planes == 3) mergeRegion<T, 3>(p, ss, d, ds, w, h);
  else mergeRegion<T, 4>(p, ss, d, ds, w, h);
}

}  // namespace

void mapChannels(const void* pSrc, std::int64_t srcStep, void* pDst, std::int64_t dstStep, std::int64_t width,
                 std::int64_t height, int elemBytes, int srcChannels, int dstChannels, const int* map,
                 const void* value, simd::Keep keep) {
  mapFn<false>(elemBytes, srcChannels, dstChannels)(static_cast<const std::uint8_t*>(pSrc), srcStep,
                                                    static_cast<std::uint8_t*>(pDst), dstStep, width, height, map,
                                                    value, keep);
}

void mapChannelsForward(const void* pSrc, std::int64_t srcStep, void* pDst, std::int64_t dstStep,
                        std::int64_t width, std::int64_t height, int elemBytes, int srcChannels,
                        int dstChannels, const int* map, const void* value) {
  mapFn<true>(elemBytes, srcChannels, dstChannels)(static_cast<const std::uint8_t*>(pSrc), srcStep,
                                                   static_cast<std::uint8_t*>(pDst), dstStep, width, height, map,
                                                   value, simd::Keep::kNoWrite);
}

void splitPlanes(const void* pSrc, int srcStep, void* const* pDst, int dstStep, ImageSize roiSize, int elemBytes,
                 int planes) {
  std::uint8_t* p[4] = {};
  for (int c = 0; c < planes; ++c) p[c] = static_cast<std::uint8_t*>(pDst[c]);
  const auto* s = static_cast<const std::uint8_t*>(pSrc);
  switch (elemBytes) {
    case 1: splitT<std::uint8_t>(s, srcStep, p, dstStep, roiSize.width, roiSize.height, planes); break;
    case 2: splitT<std::uint16_t>(s, srcStep, p, dstStep, roiSize.width, roiSize.height, planes); break;
    default: splitT<std::uint32_t>(s, srcStep, p, dstStep, roiSize.width, roiSize.height, planes); break;
  }
}

void mergePlanes(const void* const* pSrc, int srcStep, void* pDst, int dstStep, ImageSize roiSize, int elemBytes,
                 int planes) {
  const std::uint8_t* p[4] = {};
  for (int c = 0; c < planes; ++c) p[c] = static_cast<const std::uint8_t*>(pSrc[c]);
  auto* d = static_cast<std::uint8_t*>(pDst);
  switch (elemBytes) {
    case 1: mergeT<std::uint8_t>(p, srcStep, d, dstStep, roiSize.width, roiSize.height, planes); break;
    case 2: mergeT<std::uint16_t>(p, srcStep, d, dstStep, roiSize.width, roiSize.height, planes); break;
    default: mergeT<std::uint32_t>(p, srcStep, d, dstStep, roiSize.width, roiSize.height, planes); break;
  }
}

}  // namespace ovk::image
