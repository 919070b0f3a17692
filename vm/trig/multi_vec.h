// Several vectors worked as one: Multi<K, V> holds K vectors, and every
// operation below applies the Highway operation of the same name to each of
// them in turn (plain vectors stand for K equal operands). A routine written
// with these operations runs on one vector (K = 0: the Highway operations
// themselves) or on K vectors whose dependency chains are interleaved
// instruction by instruction, every lane rounding exactly as on one vector.
#ifndef OVK_VM_TRIG_MULTI_VEC_H
#define OVK_VM_TRIG_MULTI_VEC_H

#include <cstdint>
#include <type_traits>
#include <utility>

#include <hwy/highway.h>

#include "vm/trig/sincos_rows.h"

namespace ovk::vm::trig::mv {

namespace hn = hwy::HWY_NAMESPACE;

template <int K, class V>
struct Multi {
  V v[K];
};

// K vectors of type V, or V itself for K = 0.
template <int K, class V>
using Wide = std::conditional_t<K == 0, V, Multi<K, V>>;

template <class X>
struct WidthOf : std::integral_constant<int, 0> {};
template <int K, class V>
struct WidthOf<Multi<K, V>> : std::integral_constant<int, K> {};

template <class X>
HWY_INLINE const X& part(const X& x, int) {
  return x;
}
template <int K, class V>
HWY_INLINE const V& part(const Multi<K, V>& x, int u) {
  return x.v[u];
}

namespace detail {
constexpr int widest(std::initializer_list<int> k) {
  int m = 0;
  for (int x : k) m = x > m ? x : m;
  return m;
}
template <int I, class F, class... A>
HWY_INLINE auto callAt(const F& f, const A&... a) {
  return f(part(a, I)...);
}
template <class F, int... I, class... A>
HWY_INLINE auto mapSeq(std::integer_sequence<int, I...>, const F& f, const A&... a) {
  using R = decltype(f(part(a, 0)...));
  return Multi<sizeof...(I), R>{{callAt<I>(f, a...)...}};
}
}  // namespace detail

// f applied to the parts of the operands, vector u of the result from part u
// of each operand.
template <class F, class... A>
HWY_INLINE auto map(const F& f, const A&... a) {
  constexpr int K = detail::widest({WidthOf<A>::value...});
  if constexpr (K == 0) {
    return f(a...);
  } else {
    return detail::mapSeq(std::make_integer_sequence<int, K>{}, f, a...);
  }
}

#define OVK_MV_OP1(name) \
  template <class A>     \
  HWY_INLINE auto name(const A& a) { return map([](const auto& x) { return hn::name(x); }, a); }
#define OVK_MV_OP2(name)            \
  template <class A, class B>       \
  HWY_INLINE auto name(const A& a, const B& b) { \
    return map([](const auto& x, const auto& y) { return hn::name(x, y); }, a, b); \
  }
#define OVK_MV_OP3(name)                      \
  template <class A, class B, class C>        \
  HWY_INLINE auto name(const A& a, const B& b, const C& c) { \
    return map([](const auto& x, const auto& y, const auto& z) { return hn::name(x, y, z); }, a, b, c); \
  }

OVK_MV_OP1(Not)
OVK_MV_OP1(Abs)
OVK_MV_OP1(Neg)
OVK_MV_OP1(IsNaN)
OVK_MV_OP1(IsFinite)
OVK_MV_OP2(Add)
OVK_MV_OP2(Sub)
OVK_MV_OP2(Mul)
OVK_MV_OP2(Div)
OVK_MV_OP2(And)
OVK_MV_OP2(Or)
OVK_MV_OP2(Xor)
OVK_MV_OP2(AndNot)
OVK_MV_OP2(Shl)
OVK_MV_OP2(Shr)
OVK_MV_OP2(Eq)
OVK_MV_OP2(Lt)
OVK_MV_OP2(Le)
OVK_MV_OP2(Gt)
OVK_MV_OP2(Max)
OVK_MV_OP2(IfThenZeroElse)
OVK_MV_OP2(IfThenElseZero)
OVK_MV_OP3(MulAdd)
OVK_MV_OP3(MulSub)
OVK_MV_OP3(NegMulAdd)
OVK_MV_OP3(IfThenElse)
OVK_MV_OP3(IfNegativeThenElse)

#undef OVK_MV_OP1
#undef OVK_MV_OP2
#undef OVK_MV_OP3

template <int kBits, class A>
HWY_INLINE auto ShiftRight(const A& a) {
  return map([](const auto& x) { return hn::ShiftRight<kBits>(x); }, a);
}
template <int kBits, class A>
HWY_INLINE auto ShiftLeft(const A& a) {
  return map([](const auto& x) { return hn::ShiftLeft<kBits>(x); }, a);
}
template <class D, class A>
HWY_INLINE auto BitCast(D d, const A& a) {
  return map([d](const auto& x) { return hn::BitCast(d, x); }, a);
}
template <class D, class A>
HWY_INLINE auto RebindMask(D d, const A& a) {
  return map([d](const auto& x) { return hn::RebindMask(d, x); }, a);
}
// Full 64-bit products of the low 32-bit halves of 64-bit lanes.
template <class DU, class A, class B>
HWY_INLINE auto MulLow32(DU, const A& a, const B& b) {
  return map(
      [](const auto& x, const auto& y) {
        const hn::Repartition<std::uint32_t, DU> d32;
        return hn::MulEven(hn::BitCast(d32, x), hn::BitCast(d32, y));
      },
      a, b);
}

template <class D>
HWY_INLINE hn::Vec<D> Set(D d, hn::TFromD<D> v) {
  return hn::Set(d, v);
}
template <class D>
HWY_INLINE hn::Vec<D> Zero(D d) {
  return hn::Zero(d);
}

template <class D, class M>
HWY_INLINE bool AllTrue(D d, const M& m) {
  if constexpr (WidthOf<M>::value == 0) {
    return hn::AllTrue(d, m);
  } else {
    auto all = m.v[0];
    for (int u = 1; u < WidthOf<M>::value; ++u) all = hn::And(all, m.v[u]);
    return hn::AllTrue(d, all);
  }
}
template <class D, class M>
HWY_INLINE bool AllFalse(D d, const M& m) {
  if constexpr (WidthOf<M>::value == 0) {
    return hn::AllFalse(d, m);
  } else {
    auto any = m.v[0];
    for (int u = 1; u < WidthOf<M>::value; ++u) any = hn::Or(any, m.v[u]);
    return hn::AllFalse(d, any);
  }
}

// loadRows4 on every part: out[k] holds word k of each lane's row.
template <class DU, class VU>
HWY_INLINE void rows4(DU du, const hn::TFromD<DU>* base, const VU& offset, VU out[4]) {
  if constexpr (WidthOf<VU>::value == 0) {
    loadRows4(du, base, offset, out);
  } else {
    for (int u = 0; u < WidthOf<VU>::value; ++u) {
      hn::Vec<DU> w[4];
      loadRows4(du, base, offset.v[u], w);
      for (int k = 0; k < 4; ++k) out[k].v[u] = w[k];
    }
  }
}

// Words kWord .. kWord + 3 of each lane's row for several rows sharing one
// offset (TableRows on every part).
template <class DU, class VU>
class Rows {
 public:
  HWY_INLINE Rows(DU du, const hn::TFromD<DU>* base, const VU& offset) {
    for (int u = 0; u < kParts; ++u) rows_[u].point(du, base, part(offset, u));
  }
  template <int kWord>
  HWY_INLINE void read(DU du, VU out[4]) const {
    for (int u = 0; u < kParts; ++u) {
      hn::Vec<DU> w[4];
      rows_[u].template read<kWord>(du, w);
      for (int k = 0; k < 4; ++k) {
        if constexpr (WidthOf<VU>::value == 0) {
          out[k] = w[k];
        } else {
          out[k].v[u] = w[k];
        }
      }
    }
  }

 private:
  static constexpr int kParts = WidthOf<VU>::value == 0 ? 1 : WidthOf<VU>::value;
  TableRows<DU> rows_[kParts];
};

// W (one vector or several) with every part equal to v.
template <class W, class V>
HWY_INLINE W splat(const V& v) {
  if constexpr (WidthOf<W>::value == 0) {
    return v;
  } else {
    W w;
    for (int u = 0; u < WidthOf<W>::value; ++u) w.v[u] = v;
    return w;
  }
}

// K vectors from an array.
template <int K, class V>
HWY_INLINE Wide<K, V> join(const V* x) {
  if constexpr (K == 0) {
    return x[0];
  } else {
    Multi<K, V> m;
    for (int u = 0; u < K; ++u) m.v[u] = x[u];
    return m;
  }
}

}  // namespace ovk::vm::trig::mv

#endif  // OVK_VM_TRIG_MULTI_VEC_H
