// Internal kernels of the integer arithmetic families, under their documented
// names, for the other families and libraries that call them directly (image
// arithmetic, constant divisions, accumulating products). Each name is a
// variable template holding an instantiation of a class kernel of sfs.h:
// two-vector kernels take (a, b, dst, len[, s or n]), constant kernels
// (src, sfs::Const<T>{val}, dst, len[, s or n]); n is the shift count -factor.
// No kernel checks anything.
#ifndef OVK_SIGNAL_ARITH_ARITH_H
#define OVK_SIGNAL_ARITH_ARITH_H

#include "signal/arith/sfs.h"

namespace ovk {

template <class T>
using VecIn = const T*;
template <class T>
using ConstIn = sfs::Const<T>;

// Addition: ownsAdd_8u, ownsAdd_16s, ownsAdd_16u (saturating); the factor
// classes of 8u, 16s, 16u and 32s.
template <class T> constexpr auto ownsAdd = &sfs::kSat<sfs::AddOp, T, VecIn<T>, VecIn<T>>;
template <class T> constexpr auto ownsAdd_1Sfs = &sfs::kHalf<sfs::AddOp, T, VecIn<T>, VecIn<T>>;
template <class T> constexpr auto ownsAdd_PosSfs = &sfs::kPos<sfs::AddOp, T, VecIn<T>, VecIn<T>>;
template <class T> constexpr auto ownsAdd_NegSfs = &sfs::kNeg<sfs::AddOp, T, VecIn<T>, VecIn<T>>;
template <class T> constexpr auto ownsAdd_Bound = &sfs::kBound<sfs::AddOp, T, VecIn<T>, VecIn<T>>;
template <class T> constexpr auto ownsAddC = &sfs::kSat<sfs::AddOp, T, VecIn<T>, ConstIn<T>>;
template <class T> constexpr auto ownsAddC_1Sfs = &sfs::kHalf<sfs::AddOp, T, VecIn<T>, ConstIn<T>>;
template <class T> constexpr auto ownsAddC_PosSfs = &sfs::kPos<sfs::AddOp, T, VecIn<T>, ConstIn<T>>;
template <class T> constexpr auto ownsAddC_NegSfs = &sfs::kNeg<sfs::AddOp, T, VecIn<T>, ConstIn<T>>;
template <class T> constexpr auto ownsAddC_Bound = &sfs::kBound<sfs::AddOp, T, VecIn<T>, ConstIn<T>>;

// 255 where src is nonzero, else 0: the bound class of a zero constant, also
// used by the 8u constant subtraction and multiplication.
void ownsAddC_8u_Bound(const std::uint8_t* src, std::uint8_t* dst, int len);
inline void ownsAddC_8u_I_Bound(std::uint8_t* srcDst, int len) { ownsAddC_8u_Bound(srcDst, srcDst, len); }

// Every 16u factor class in one call (the entries clear for factors >= 18).
void ownps_Add_16u_Sfs(const std::uint16_t* a, const std::uint16_t* b, std::uint16_t* dst, int len, int s);
void ownps_AddC_16u_Sfs(const std::uint16_t* src, std::uint16_t val, std::uint16_t* dst, int len, int s);

// Subtraction, b - a (second minus first): ownsSub_8u ... and the classes.
template <class T> constexpr auto ownsSub = &sfs::kSat<sfs::SubOp, T, VecIn<T>, VecIn<T>>;
template <class T> constexpr auto ownsSub_PosSfs = &sfs::kPos<sfs::SubOp, T, VecIn<T>, VecIn<T>>;
template <class T> constexpr auto ownsSub_NegSfs = &sfs::kNeg<sfs::SubOp, T, VecIn<T>, VecIn<T>>;
template <class T> constexpr auto ownsSub_Bound = &sfs::kBound<sfs::SubOp, T, VecIn<T>, VecIn<T>>;

// Multiplication: ownsMul_8u, ownsMul_16s, ownsMul_16u and the classes;
// constant forms ownsMulC_*.
template <class T> constexpr auto ownsMul = &sfs::kSat<sfs::MulOp, T, VecIn<T>, VecIn<T>>;
template <class T> constexpr auto ownsMul_1Sfs = &sfs::kHalf<sfs::MulOp, T, VecIn<T>, VecIn<T>>;
template <class T> constexpr auto ownsMul_PosSfs = &sfs::kPos<sfs::MulOp, T, VecIn<T>, VecIn<T>>;
template <class T> constexpr auto ownsMul_NegSfs = &sfs::kNeg<sfs::MulOp, T, VecIn<T>, VecIn<T>>;
template <class T> constexpr auto ownsMul_Bound = &sfs::kBound<sfs::MulOp, T, VecIn<T>, VecIn<T>>;
template <class T> constexpr auto ownsMulC = &sfs::kSat<sfs::MulOp, T, VecIn<T>, ConstIn<T>>;
template <class T> constexpr auto ownsMulC_1Sfs = &sfs::kHalf<sfs::MulOp, T, VecIn<T>, ConstIn<T>>;
template <class T> constexpr auto ownsMulC_PosSfs = &sfs::kPos<sfs::MulOp, T, VecIn<T>, ConstIn<T>>;
template <class T> constexpr auto ownsMulC_NegSfs = &sfs::kNeg<sfs::MulOp, T, VecIn<T>, ConstIn<T>>;
template <class T> constexpr auto ownsMulC_Bound = &sfs::kBound<sfs::MulOp, T, VecIn<T>, ConstIn<T>>;

// Every 16u constant-multiplication class for factors up to 16 (a nonzero
// constant); the in-place form is the same call with src = dst.
void ownps_MulC_16u_Sfs(const std::uint16_t* src, std::uint16_t val, std::uint16_t* dst, int len, int s);
inline void ownps_MulC_16u_ISfs(std::uint16_t val, std::uint16_t* srcDst, int len, int s) {
  ownps_MulC_16u_Sfs(srcDst, val, srcDst, len, s);
}

// Saturated absolute values: -32768 gives 32767, -2^31 gives 2^31 - 1. Each
// element is read before it is written (src may equal dst).
void ownovksAbs_16s(const std::int16_t* src, std::int16_t* dst, int len);
void ownovksAbs_32s(const std::int32_t* src, std::int32_t* dst, int len);

namespace arith {
// Pack-layout spectrum products d = a (x) conj(b) of len values; d may equal a
// or b.
void ownsMulPackConj_32f(const float* a, const float* b, float* d, int len);
void ownsMulPackConj_64f(const double* a, const double* b, double* d, int len);
}  // namespace arith

}  // namespace ovk

#endif  // OVK_SIGNAL_ARITH_ARITH_H
