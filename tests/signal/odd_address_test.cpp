// Signal entries at odd addresses: each array at byte offsets 1 to 7 from a
// 64-byte boundary (arrays of one call at different offsets) gives the status
// and the bytes of the aligned call; the transform records built at odd
// addresses in odd buffers give the results of aligned ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

#include "common/odd_args.h"
#include "ovks.h"

namespace {

// Entry and the index of its length argument.
#define L OVK_ODD_ENTRY_LEN

// The number after each entry is the zero-based position of its length argument and has to follow
// the signature. ovksNormalize_32f takes source, destination, length, subtrahend and divisor, so
// it has 2, while ovksNormalize_32f_I has no separate source and has 1. When adding an entry,
// count the arguments before the length and don't copy the number from a neighbour with another
// shape.
const ovktest::OddEntry kEntries[] = {
    L(ovksCopy_8u, 2), L(ovksCopy_16s, 2), L(ovksCopy_16sc, 2), L(ovksCopy_32s, 2), L(ovksCopy_32sc, 2),
    L(ovksCopy_32f, 2), L(ovksCopy_32fc, 2), L(ovksCopy_64s, 2), L(ovksCopy_64sc, 2), L(ovksCopy_64f, 2),
    L(ovksCopy_64fc, 2), L(ovksCopy_32f_L, 2), L(ovksCopy_32fc_L, 2), L(ovksCopy_64f_L, 2), L(ovksCopy_64fc_L, 2),
    L(ovksMove_8u, 2), L(ovksMove_16s, 2), L(ovksMove_16sc, 2), L(ovksMove_32s, 2), L(ovksMove_32sc, 2),
    L(ovksMove_32f, 2), L(ovksMove_32fc, 2), L(ovksMove_64s, 2), L(ovksMove_64sc, 2), L(ovksMove_64f, 2),
    L(ovksMove_64fc, 2),
    L(ovksSet_8u, 2), L(ovksSet_16s, 2), L(ovksSet_16sc, 2), L(ovksSet_32s, 2), L(ovksSet_32sc, 2), L(ovksSet_32f, 2),
    L(ovksSet_32fc, 2), L(ovksSet_64s, 2), L(ovksSet_64sc, 2), L(ovksSet_64f, 2), L(ovksSet_64fc, 2),
    L(ovksZero_8u, 1), L(ovksZero_16s, 1), L(ovksZero_16sc, 1), L(ovksZero_32s, 1), L(ovksZero_32sc, 1),
    L(ovksZero_32f, 1), L(ovksZero_32fc, 1), L(ovksZero_64s, 1), L(ovksZero_64sc, 1), L(ovksZero_64f, 1),
    L(ovksZero_64fc, 1), L(ovksZero_32f_L, 1), L(ovksZero_32fc_L, 1), L(ovksZero_64f_L, 1), L(ovksZero_64fc_L, 1),
    L(ovksFlip_8u, 2), L(ovksFlip_16u, 2), L(ovksFlip_32f, 2), L(ovksFlip_64f, 2), L(ovksFlip_32fc, 2),
    L(ovksFlip_64fc, 2), L(ovksFlip_32f_L, 2), L(ovksFlip_64f_L, 2), L(ovksFlip_32fc_L, 2), L(ovksFlip_64fc_L, 2),
    L(ovksFlip_8u_I, 1), L(ovksFlip_16u_I, 1), L(ovksFlip_32f_I, 1), L(ovksFlip_64f_I, 1), L(ovksFlip_32fc_I, 1),
    L(ovksFlip_64fc_I, 1), L(ovksFlip_32f_I_L, 1), L(ovksFlip_64f_I_L, 1), L(ovksFlip_32fc_I_L, 1),
    L(ovksFlip_64fc_I_L, 1),
    L(ovksSwapBytes_16u, 2), L(ovksSwapBytes_24u, 2), L(ovksSwapBytes_32u, 2), L(ovksSwapBytes_64u, 2),
    L(ovksSwapBytes_16u_I, 1), L(ovksSwapBytes_24u_I, 1), L(ovksSwapBytes_32u_I, 1), L(ovksSwapBytes_64u_I, 1),
    L(ovksCopyLE_1u, 4),
    L(ovksCopyBE_1u, 4),
    L(ovksConj_16sc, 2), L(ovksConj_32fc, 2), L(ovksConj_64fc, 2), L(ovksConj_16sc_I, 1), L(ovksConj_32fc_I, 1),
    L(ovksConj_64fc_I, 1), L(ovksConj_32fc_L, 2), L(ovksConj_64fc_L, 2), L(ovksConj_32fc_I_L, 1),
    L(ovksConj_64fc_I_L, 1),
    L(ovksConjFlip_16sc, 2), L(ovksConjFlip_32fc, 2), L(ovksConjFlip_64fc, 2),
    L(ovksConjPack_32fc, 2), L(ovksConjPack_64fc, 2), L(ovksConjPack_32fc_I, 1), L(ovksConjPack_64fc_I, 1),
    L(ovksConjPack_32fc_L, 2), L(ovksConjPack_64fc_L, 2), L(ovksConjPack_32fc_I_L, 1), L(ovksConjPack_64fc_I_L, 1),
    L(ovksConjPerm_32fc, 2), L(ovksConjPerm_64fc, 2), L(ovksConjPerm_32fc_I, 1), L(ovksConjPerm_64fc_I, 1),
    L(ovksConjCcs_32fc, 2), L(ovksConjCcs_64fc, 2), L(ovksConjCcs_32fc_I, 1), L(ovksConjCcs_64fc_I, 1),
    L(ovksConjCcs_32fc_L, 2), L(ovksConjCcs_64fc_L, 2), L(ovksConjCcs_32fc_I_L, 1), L(ovksConjCcs_64fc_I_L, 1),
    L(ovksReal_16sc, 2), L(ovksReal_32fc, 2), L(ovksReal_64fc, 2),
    L(ovksImag_16sc, 2), L(ovksImag_32fc, 2), L(ovksImag_64fc, 2),
    L(ovksRealToCplx_16s, 3), L(ovksRealToCplx_32f, 3), L(ovksRealToCplx_64f, 3), L(ovksRealToCplx_32f_L, 3),
    L(ovksRealToCplx_64f_L, 3),
    L(ovksCplxToReal_16sc, 3), L(ovksCplxToReal_32fc, 3), L(ovksCplxToReal_64fc, 3), L(ovksCplxToReal_32fc_L, 3),
    L(ovksCplxToReal_64fc_L, 3),
    L(ovksConvert_8s8u, 2), L(ovksConvert_8s16s, 2), L(ovksConvert_16s32s, 2), L(ovksConvert_24s32s, 2),
    L(ovksConvert_24u32u, 2), L(ovksConvert_32s16s, 2), L(ovksConvert_32s16s_Sfs, 2), L(ovksConvert_32s24s_Sfs, 2),
    L(ovksConvert_32u24u_Sfs, 2), L(ovksConvert_8u32f, 2), L(ovksConvert_8s32f, 2), L(ovksConvert_16u32f, 2),
    L(ovksConvert_16s32f, 2), L(ovksConvert_24u32f, 2), L(ovksConvert_24s32f, 2), L(ovksConvert_32s64f, 2),
    L(ovksConvert_32s32f, 2), L(ovksConvert_64s64f, 2), L(ovksConvert_16s32f_Sfs, 2), L(ovksConvert_32s32f_Sfs, 2),
    L(ovksConvert_16s64f_Sfs, 2), L(ovksConvert_32s64f_Sfs, 2), L(ovksConvert_32f64f, 2), L(ovksConvert_64f32f, 2),
    L(ovksConvert_32f24u_Sfs, 2), L(ovksConvert_32f24s_Sfs, 2), L(ovksConvert_16f32f, 2),
    L(ovksAdd_8u_Sfs, 3), L(ovksAdd_16s_Sfs, 3), L(ovksAdd_16u_Sfs, 3), L(ovksAdd_32s_Sfs, 3), L(ovksAdd_8u_ISfs, 2),
    L(ovksAdd_16s_ISfs, 2), L(ovksAdd_16u_ISfs, 2), L(ovksAdd_32s_ISfs, 2), L(ovksAdd_16s, 3), L(ovksAdd_16s_I, 2),
    L(ovksAdd_16u, 3), L(ovksAdd_16sc_Sfs, 3), L(ovksAdd_32sc_Sfs, 3), L(ovksAdd_16sc_ISfs, 2),
    L(ovksAdd_32sc_ISfs, 2), L(ovksAdd_8u16u, 3), L(ovksAdd_32u, 3), L(ovksAdd_32u_I, 2), L(ovksAdd_16s32s_I, 2),
    L(ovksAddC_8u_Sfs, 3), L(ovksAddC_16s_Sfs, 3), L(ovksAddC_16u_Sfs, 3), L(ovksAddC_32s_Sfs, 3),
    L(ovksAddC_8u_ISfs, 2), L(ovksAddC_16s_ISfs, 2), L(ovksAddC_16u_ISfs, 2), L(ovksAddC_32s_ISfs, 2),
    L(ovksAddC_16s_I, 2), L(ovksAddC_16sc_Sfs, 3), L(ovksAddC_32sc_Sfs, 3), L(ovksAddC_16sc_ISfs, 2),
    L(ovksAddC_32sc_ISfs, 2),
    L(ovksAdd_64s_Sfs, 3),
    L(ovksAddC_64s_Sfs, 3), L(ovksAddC_64u_Sfs, 3),
    L(ovksAbs_16s, 2), L(ovksAbs_32s, 2), L(ovksAbs_16s_I, 1), L(ovksAbs_32s_I, 1), L(ovksAbs_32f, 2),
    L(ovksAbs_64f, 2), L(ovksAbs_32f_I, 1), L(ovksAbs_64f_I, 1), L(ovksAbs_32f_L, 2), L(ovksAbs_64f_L, 2),
    L(ovksAbs_32f_I_L, 1), L(ovksAbs_64f_I_L, 1),
    L(ovksSub_8u_Sfs, 3), L(ovksSub_8u_ISfs, 2),
    L(ovksSubC_8u_Sfs, 3), L(ovksSubC_8u_ISfs, 2),
    L(ovksSubCRev_8u_Sfs, 3), L(ovksSubCRev_8u_ISfs, 2),
    L(ovksSub_16s_Sfs, 3), L(ovksSub_16s_ISfs, 2),
    L(ovksSubC_16s_Sfs, 3), L(ovksSubC_16s_ISfs, 2),
    L(ovksSubCRev_16s_Sfs, 3), L(ovksSubCRev_16s_ISfs, 2),
    L(ovksSub_16u_Sfs, 3), L(ovksSub_16u_ISfs, 2),
    L(ovksSubC_16u_Sfs, 3), L(ovksSubC_16u_ISfs, 2),
    L(ovksSubCRev_16u_Sfs, 3), L(ovksSubCRev_16u_ISfs, 2),
    L(ovksSub_32s_Sfs, 3), L(ovksSub_32s_ISfs, 2),
    L(ovksSubC_32s_Sfs, 3), L(ovksSubC_32s_ISfs, 2),
    L(ovksSubCRev_32s_Sfs, 3), L(ovksSubCRev_32s_ISfs, 2),
    L(ovksSub_16sc_Sfs, 3), L(ovksSub_16sc_ISfs, 2), L(ovksSub_32sc_Sfs, 3), L(ovksSub_32sc_ISfs, 2),
    L(ovksSubC_16sc_Sfs, 3), L(ovksSubC_16sc_ISfs, 2),
    L(ovksSubCRev_16sc_Sfs, 3), L(ovksSubCRev_16sc_ISfs, 2),
    L(ovksSubC_32sc_Sfs, 3), L(ovksSubC_32sc_ISfs, 2),
    L(ovksSubCRev_32sc_Sfs, 3), L(ovksSubCRev_32sc_ISfs, 2),
    L(ovksSub_16s, 3), L(ovksSub_16s_I, 2),
    L(ovksSubC_16s_I, 2),
    L(ovksMul_8u_Sfs, 3), L(ovksMul_8u_ISfs, 2), L(ovksMul_16s_Sfs, 3), L(ovksMul_16s_ISfs, 2), L(ovksMul_16s, 3),
    L(ovksMul_16s_I, 2), L(ovksMul_16u_Sfs, 3), L(ovksMul_16u_ISfs, 2),
    L(ovksMulC_8u_Sfs, 3), L(ovksMulC_8u_ISfs, 2), L(ovksMulC_16s_Sfs, 3), L(ovksMulC_16s_ISfs, 2),
    L(ovksMulC_16s_I, 2), L(ovksMulC_16u_Sfs, 3), L(ovksMulC_16u_ISfs, 2),
    L(ovksMul_16sc_Sfs, 3), L(ovksMul_16sc_ISfs, 2),
    L(ovksMulC_16sc_Sfs, 3), L(ovksMulC_16sc_ISfs, 2),
    L(ovksMul_32sc_Sfs, 3), L(ovksMul_32sc_ISfs, 2),
    L(ovksMulC_32sc_Sfs, 3), L(ovksMulC_32sc_ISfs, 2), L(ovksMulC_32f16s_Sfs, 3), L(ovksMulC_Low_32f16s, 3),
    L(ovksMul_8u16u, 3), L(ovksMul_16u16s_Sfs, 3), L(ovksMul_16s32s_Sfs, 3), L(ovksMul_16s32f, 3),
    L(ovksMul_32s_Sfs, 3), L(ovksMul_32s_ISfs, 2),
    L(ovksMulC_32s_Sfs, 3), L(ovksMulC_32s_ISfs, 2), L(ovksMulC_32s_Sfs_L, 3), L(ovksMulC_32s_ISfs_L, 2),
    L(ovksSum_64f, 1), L(ovksSum_64f_L, 1), L(ovksSum_64fc, 1), L(ovksSum_64fc_L, 1), L(ovksSum_16s32s_Sfs, 1),
    L(ovksSum_16s_Sfs, 1), L(ovksSum_16sc32sc_Sfs, 1), L(ovksSum_16sc_Sfs, 1), L(ovksSum_32s_Sfs, 1),
    L(ovksMean_64f, 1), L(ovksMean_64f_L, 1), L(ovksMean_64fc, 1), L(ovksMean_64fc_L, 1), L(ovksMean_16s_Sfs, 1),
    L(ovksMean_16sc_Sfs, 1), L(ovksMean_32s_Sfs, 1),
    L(ovksStdDev_64f, 1), L(ovksStdDev_16s32s_Sfs, 1), L(ovksStdDev_16s_Sfs, 1),
    L(ovksMeanStdDev_64f, 1), L(ovksMeanStdDev_16s32s_Sfs, 1), L(ovksMeanStdDev_16s_Sfs, 1),
    L(ovksDotProd_32f, 2), L(ovksDotProd_32f64f, 2), L(ovksDotProd_32f64f_L, 2), L(ovksDotProd_64f, 2),
    L(ovksDotProd_64f_L, 2), L(ovksDotProd_32fc, 2), L(ovksDotProd_32f32fc, 2), L(ovksDotProd_32fc64fc, 2),
    L(ovksDotProd_32fc64fc_L, 2), L(ovksDotProd_32f32fc64fc, 2), L(ovksDotProd_32f32fc64fc_L, 2),
    L(ovksDotProd_64fc, 2), L(ovksDotProd_64fc_L, 2), L(ovksDotProd_64f64fc, 2), L(ovksDotProd_64f64fc_L, 2),
    L(ovksDotProd_16s64s, 2), L(ovksDotProd_16s32f, 2), L(ovksDotProd_16sc64sc, 2), L(ovksDotProd_16s16sc64sc, 2),
    L(ovksDotProd_16s32s_Sfs, 2), L(ovksDotProd_16s32s32s_Sfs, 2), L(ovksDotProd_32s_Sfs, 2),
    L(ovksNorm_Inf_32f, 1), L(ovksNorm_Inf_64f, 1), L(ovksNorm_Inf_32fc32f, 1), L(ovksNorm_Inf_64fc64f, 1),
    L(ovksNorm_L1_32f, 1), L(ovksNorm_L1_64f, 1), L(ovksNorm_L1_32fc64f, 1), L(ovksNorm_L1_64fc64f, 1),
    L(ovksNorm_L2_32f, 1), L(ovksNorm_L2_32f_L, 1), L(ovksNorm_L2_64f, 1), L(ovksNorm_L2_64f_L, 1),
    L(ovksNorm_L2_32fc64f, 1), L(ovksNorm_L2_32fc64f_L, 1), L(ovksNorm_L2_64fc64f, 1), L(ovksNorm_L2_64fc64f_L, 1),
    L(ovksNormDiff_Inf_32f, 2), L(ovksNormDiff_Inf_64f, 2), L(ovksNormDiff_L1_32f, 2), L(ovksNormDiff_L1_64f, 2),
    L(ovksNormDiff_L2_32f, 2), L(ovksNormDiff_L2_64f, 2), L(ovksNormDiff_Inf_32fc32f, 2),
    L(ovksNormDiff_Inf_64fc64f, 2), L(ovksNormDiff_L1_32fc64f, 2), L(ovksNormDiff_L1_64fc64f, 2),
    L(ovksNormDiff_L2_32fc64f, 2), L(ovksNormDiff_L2_64fc64f, 2),
    L(ovksNorm_Inf_16s32f, 1), L(ovksNorm_Inf_16s32s_Sfs, 1), L(ovksNorm_L1_16s32f, 1), L(ovksNorm_L1_16s32s_Sfs, 1),
    L(ovksNorm_L1_16s64s_Sfs, 1), L(ovksNorm_L2_16s32f, 1), L(ovksNorm_L2_16s32s_Sfs, 1),
    L(ovksNorm_L2Sqr_16s64s_Sfs, 1),
    L(ovksNormDiff_Inf_16s32f, 2), L(ovksNormDiff_Inf_16s32s_Sfs, 2), L(ovksNormDiff_L1_16s32f, 2),
    L(ovksNormDiff_L1_16s32s_Sfs, 2), L(ovksNormDiff_L1_16s64s_Sfs, 2), L(ovksNormDiff_L2_16s32f, 2),
    L(ovksNormDiff_L2_16s32s_Sfs, 2), L(ovksNormDiff_L2Sqr_16s64s_Sfs, 2),
    L(ovksMin_16s, 1), L(ovksMin_32s, 1), L(ovksMin_32f, 1), L(ovksMin_64f, 1), L(ovksMin_32f_L, 1),
    L(ovksMin_64f_L, 1),
    L(ovksMax_16s, 1), L(ovksMax_32s, 1), L(ovksMax_32f, 1), L(ovksMax_64f, 1), L(ovksMax_32f_L, 1),
    L(ovksMax_64f_L, 1),
    L(ovksMinMax_8u, 1), L(ovksMinMax_16u, 1), L(ovksMinMax_16s, 1), L(ovksMinMax_32u, 1), L(ovksMinMax_32s, 1),
    L(ovksMinMax_32f, 1), L(ovksMinMax_64f, 1), L(ovksMinMax_32f_L, 1), L(ovksMinMax_64f_L, 1),
    L(ovksMinAbs_16s, 1), L(ovksMinAbs_32s, 1), L(ovksMinAbs_32f, 1), L(ovksMinAbs_64f, 1), L(ovksMinAbs_32f_L, 1),
    L(ovksMinAbs_64f_L, 1),
    L(ovksMaxAbs_16s, 1), L(ovksMaxAbs_32s, 1), L(ovksMaxAbs_32f, 1), L(ovksMaxAbs_64f, 1), L(ovksMaxAbs_32f_L, 1),
    L(ovksMaxAbs_64f_L, 1),
    L(ovksMinIndx_16s, 1), L(ovksMinIndx_32s, 1), L(ovksMinIndx_32f, 1), L(ovksMinIndx_64f, 1),
    L(ovksMinIndx_32f_L, 1), L(ovksMinIndx_64f_L, 1),
    L(ovksMaxIndx_16s, 1), L(ovksMaxIndx_32s, 1), L(ovksMaxIndx_32f, 1), L(ovksMaxIndx_64f, 1),
    L(ovksMaxIndx_32f_L, 1), L(ovksMaxIndx_64f_L, 1),
    L(ovksMinAbsIndx_16s, 1), L(ovksMinAbsIndx_32s, 1), L(ovksMinAbsIndx_32f, 1), L(ovksMinAbsIndx_64f, 1),
    L(ovksMinAbsIndx_32f_L, 1), L(ovksMinAbsIndx_64f_L, 1),
    L(ovksMaxAbsIndx_16s, 1), L(ovksMaxAbsIndx_32s, 1), L(ovksMaxAbsIndx_32f, 1), L(ovksMaxAbsIndx_64f, 1),
    L(ovksMaxAbsIndx_32f_L, 1), L(ovksMaxAbsIndx_64f_L, 1),
    L(ovksMinMaxIndx_8u, 1), L(ovksMinMaxIndx_16u, 1), L(ovksMinMaxIndx_16s, 1), L(ovksMinMaxIndx_32u, 1),
    L(ovksMinMaxIndx_32s, 1), L(ovksMinMaxIndx_32f, 1), L(ovksMinMaxIndx_64f, 1), L(ovksMinMaxIndx_32f_L, 1),
    L(ovksMinMaxIndx_64f_L, 1),
    L(ovksSumLn_32f, 1), L(ovksSumLn_64f, 1), L(ovksSumLn_32f64f, 1), L(ovksSumLn_16s32f, 1),
    L(ovksMaxOrder_16s, 1), L(ovksMaxOrder_32s, 1), L(ovksMaxOrder_32f, 1), L(ovksMaxOrder_64f, 1),
    L(ovksCountInRange_32s, 1),
    L(ovksReplaceNAN_32f_I, 1), L(ovksReplaceNAN_64f_I, 1),
    L(ovksSumWindow_8u32f, 2), L(ovksSumWindow_16s32f, 2),
    L(ovksMinEvery_8u, 3), L(ovksMinEvery_16u, 3), L(ovksMinEvery_32f, 3), L(ovksMinEvery_64f, 3),
    L(ovksMinEvery_8u_I, 2), L(ovksMinEvery_16u_I, 2), L(ovksMinEvery_16s_I, 2), L(ovksMinEvery_32s_I, 2),
    L(ovksMinEvery_32f_I, 2), L(ovksMinEvery_64f_I, 2),
    L(ovksMaxEvery_8u, 3), L(ovksMaxEvery_16u, 3), L(ovksMaxEvery_32f, 3), L(ovksMaxEvery_64f, 3),
    L(ovksMaxEvery_8u_I, 2), L(ovksMaxEvery_16u_I, 2), L(ovksMaxEvery_16s_I, 2), L(ovksMaxEvery_32s_I, 2),
    L(ovksMaxEvery_32f_I, 2), L(ovksMaxEvery_64f_I, 2),
    L(ovksSortAscend_8u_I, 1),
    L(ovksSortDescend_8u_I, 1),
    L(ovksSortAscend_16u_I, 1),
    L(ovksSortDescend_16u_I, 1),
    L(ovksSortAscend_16s_I, 1),
    L(ovksSortDescend_16s_I, 1),
    L(ovksSortAscend_32s_I, 1),
    L(ovksSortDescend_32s_I, 1),
    L(ovksSortAscend_32f_I, 1),
    L(ovksSortDescend_32f_I, 1),
    L(ovksSortAscend_32f_I_L, 1),
    L(ovksSortDescend_32f_I_L, 1),
    L(ovksSortAscend_64f_I, 1),
    L(ovksSortDescend_64f_I, 1),
    L(ovksSortAscend_64f_I_L, 1),
    L(ovksSortDescend_64f_I_L, 1),
    L(ovksSortIndexAscend_8u_I, 2),
    L(ovksSortIndexDescend_8u_I, 2),
    L(ovksSortIndexAscend_16u_I, 2),
    L(ovksSortIndexDescend_16u_I, 2),
    L(ovksSortIndexAscend_16s_I, 2),
    L(ovksSortIndexDescend_16s_I, 2),
    L(ovksSortIndexAscend_32s_I, 2),
    L(ovksSortIndexDescend_32s_I, 2),
    L(ovksSortIndexAscend_32f_I, 2),
    L(ovksSortIndexDescend_32f_I, 2),
    L(ovksSortIndexAscend_64f_I, 2),
    L(ovksSortIndexDescend_64f_I, 2),
    L(ovksThreshold_LT_16s, 2), L(ovksThreshold_LT_32s, 2), L(ovksThreshold_LT_32f, 2), L(ovksThreshold_LT_64f, 2),
    L(ovksThreshold_LT_16s_I, 1), L(ovksThreshold_LT_32s_I, 1), L(ovksThreshold_LT_32f_I, 1),
    L(ovksThreshold_LT_64f_I, 1), L(ovksThreshold_GT_16s, 2), L(ovksThreshold_GT_32s, 2), L(ovksThreshold_GT_32f, 2),
    L(ovksThreshold_GT_64f, 2), L(ovksThreshold_GT_16s_I, 1), L(ovksThreshold_GT_32s_I, 1),
    L(ovksThreshold_GT_32f_I, 1), L(ovksThreshold_GT_64f_I, 1), L(ovksThreshold_LTVal_16s, 2),
    L(ovksThreshold_LTVal_32f, 2), L(ovksThreshold_LTVal_64f, 2), L(ovksThreshold_LTVal_16s_I, 1),
    L(ovksThreshold_LTVal_32f_I, 1), L(ovksThreshold_LTVal_64f_I, 1), L(ovksThreshold_GTVal_16s, 2),
    L(ovksThreshold_GTVal_32f, 2), L(ovksThreshold_GTVal_64f, 2), L(ovksThreshold_GTVal_16s_I, 1),
    L(ovksThreshold_GTVal_32f_I, 1), L(ovksThreshold_GTVal_64f_I, 1), L(ovksThreshold_LTVal_16sc, 2),
    L(ovksThreshold_LTVal_32fc, 2), L(ovksThreshold_LTVal_64fc, 2), L(ovksThreshold_LTVal_16sc_I, 1),
    L(ovksThreshold_LTVal_32fc_I, 1), L(ovksThreshold_LTVal_64fc_I, 1), L(ovksThreshold_GTVal_16sc, 2),
    L(ovksThreshold_GTVal_32fc, 2), L(ovksThreshold_GTVal_64fc, 2), L(ovksThreshold_GTVal_16sc_I, 1),
    L(ovksThreshold_GTVal_32fc_I, 1), L(ovksThreshold_GTVal_64fc_I, 1), L(ovksThreshold_LTValGTVal_16s, 2),
    L(ovksThreshold_LTValGTVal_32s, 2), L(ovksThreshold_LTValGTVal_32f, 2), L(ovksThreshold_LTValGTVal_64f, 2),
    L(ovksThreshold_LTValGTVal_16s_I, 1), L(ovksThreshold_LTValGTVal_32s_I, 1), L(ovksThreshold_LTValGTVal_32f_I, 1),
    L(ovksThreshold_LTValGTVal_64f_I, 1), L(ovksThreshold_LTAbs_16s, 2), L(ovksThreshold_LTAbs_32s, 2),
    L(ovksThreshold_LTAbs_32f, 2), L(ovksThreshold_LTAbs_64f, 2), L(ovksThreshold_LTAbs_16s_I, 1),
    L(ovksThreshold_LTAbs_32s_I, 1), L(ovksThreshold_LTAbs_32f_I, 1), L(ovksThreshold_LTAbs_64f_I, 1),
    L(ovksThreshold_LTAbs_32f_L, 2), L(ovksThreshold_LTAbs_64f_L, 2), L(ovksThreshold_LTAbs_32f_I_L, 1),
    L(ovksThreshold_LTAbs_64f_I_L, 1), L(ovksThreshold_GTAbs_16s, 2), L(ovksThreshold_GTAbs_32s, 2),
    L(ovksThreshold_GTAbs_32f, 2), L(ovksThreshold_GTAbs_64f, 2), L(ovksThreshold_GTAbs_16s_I, 1),
    L(ovksThreshold_GTAbs_32s_I, 1), L(ovksThreshold_GTAbs_32f_I, 1), L(ovksThreshold_GTAbs_64f_I, 1),
    L(ovksThreshold_LTAbsVal_16s, 2), L(ovksThreshold_LTAbsVal_32s, 2), L(ovksThreshold_LTAbsVal_32f, 2),
    L(ovksThreshold_LTAbsVal_64f, 2), L(ovksThreshold_LTAbsVal_16s_I, 1), L(ovksThreshold_LTAbsVal_32s_I, 1),
    L(ovksThreshold_LTAbsVal_32f_I, 1), L(ovksThreshold_LTAbsVal_64f_I, 1), L(ovksThreshold_LTInv_32f, 2),
    L(ovksThreshold_LTInv_64f, 2), L(ovksThreshold_LTInv_32fc, 2), L(ovksThreshold_LTInv_64fc, 2),
    L(ovksThreshold_LTInv_32f_I, 1), L(ovksThreshold_LTInv_64f_I, 1), L(ovksThreshold_LTInv_32fc_I, 1),
    L(ovksThreshold_LTInv_64fc_I, 1), L(ovksThreshold_LT_16sc, 2), L(ovksThreshold_LT_32fc, 2),
    L(ovksThreshold_LT_64fc, 2), L(ovksThreshold_LT_16sc_I, 1), L(ovksThreshold_LT_32fc_I, 1),
    L(ovksThreshold_LT_64fc_I, 1), L(ovksThreshold_GT_16sc, 2), L(ovksThreshold_GT_32fc, 2),
    L(ovksThreshold_GT_64fc, 2), L(ovksThreshold_GT_16sc_I, 1), L(ovksThreshold_GT_32fc_I, 1),
    L(ovksThreshold_GT_64fc_I, 1),
    L(ovksWTHaarFwd_32f, 1), L(ovksWTHaarFwd_64f, 1), L(ovksWTHaarFwd_16s_Sfs, 1),
    L(ovksWTHaarInv_32f, 3), L(ovksWTHaarInv_64f, 3), L(ovksWTHaarInv_16s_Sfs, 3),
    L(ovksDFTFwd_Direct_CToC_16fc, 2),
    L(ovksDFTInv_Direct_CToC_16fc, 2),
    L(ovksGoertz_32f, 1), L(ovksGoertz_32f_L, 1), L(ovksGoertz_32fc, 1), L(ovksGoertz_32fc_L, 1),
    L(ovksGoertz_64f, 1), L(ovksGoertz_64f_L, 1), L(ovksGoertz_64fc, 1), L(ovksGoertz_64fc_L, 1),
    L(ovksGoertz_16s_Sfs, 1), L(ovksGoertz_16sc_Sfs, 1),
    L(ovksAdd_32f, 3), L(ovksAdd_64f, 3), L(ovksAdd_32fc, 3), L(ovksAdd_64fc, 3), L(ovksAdd_32f_I, 2),
    L(ovksAdd_64f_I, 2), L(ovksAdd_32fc_I, 2), L(ovksAdd_64fc_I, 2),
    L(ovksAddC_32f, 3), L(ovksAddC_64f, 3), L(ovksAddC_32fc, 3), L(ovksAddC_64fc, 3), L(ovksAddC_32f_I, 2),
    L(ovksAddC_64f_I, 2), L(ovksAddC_32fc_I, 2), L(ovksAddC_64fc_I, 2),
    L(ovksAdd_16s32f, 3), L(ovksAdd_32f_L, 3), L(ovksAdd_64f_L, 3), L(ovksAdd_32fc_L, 3), L(ovksAdd_64fc_L, 3),
    L(ovksAdd_32f_I_L, 2), L(ovksAdd_64f_I_L, 2), L(ovksAdd_32fc_I_L, 2), L(ovksAdd_64fc_I_L, 2),
    L(ovksAddC_32f_L, 3), L(ovksAddC_64f_L, 3), L(ovksAddC_32fc_L, 3), L(ovksAddC_64fc_L, 3), L(ovksAddC_32f_I_L, 2),
    L(ovksAddC_64f_I_L, 2), L(ovksAddC_32fc_I_L, 2), L(ovksAddC_64fc_I_L, 2),
    L(ovksMul_32f, 3), L(ovksMul_64f, 3), L(ovksMul_32fc, 3), L(ovksMul_64fc, 3), L(ovksMul_32f_I, 2),
    L(ovksMul_64f_I, 2), L(ovksMul_32fc_I, 2), L(ovksMul_64fc_I, 2),
    L(ovksMulC_32f, 3), L(ovksMulC_64f, 3), L(ovksMulC_32fc, 3), L(ovksMulC_64fc, 3), L(ovksMulC_32f_I, 2),
    L(ovksMulC_64f_I, 2), L(ovksMulC_32fc_I, 2), L(ovksMulC_64fc_I, 2),
    L(ovksMul_32f32fc, 3), L(ovksMul_32f32fc_I, 2), L(ovksMul_32f_L, 3), L(ovksMul_64f_L, 3), L(ovksMul_32fc_L, 3),
    L(ovksMul_64fc_L, 3), L(ovksMul_32f_I_L, 2), L(ovksMul_64f_I_L, 2), L(ovksMul_32fc_I_L, 2),
    L(ovksMul_64fc_I_L, 2),
    L(ovksMulC_32f_L, 3), L(ovksMulC_64f_L, 3), L(ovksMulC_32fc_L, 3), L(ovksMulC_64fc_L, 3), L(ovksMulC_32f_I_L, 2),
    L(ovksMulC_64f_I_L, 2), L(ovksMulC_32fc_I_L, 2), L(ovksMulC_64fc_I_L, 2),
    L(ovksMulPack_32f, 3), L(ovksMulPack_64f, 3), L(ovksMulPack_32f_I, 2), L(ovksMulPack_64f_I, 2),
    L(ovksMulPerm_32f, 3), L(ovksMulPerm_64f, 3), L(ovksMulPerm_32f_I, 2), L(ovksMulPerm_64f_I, 2),
    L(ovksMulPackConj_32f_I, 2), L(ovksMulPackConj_64f_I, 2),
    L(ovksSub_32f, 3), L(ovksSub_64f, 3), L(ovksSub_32fc, 3), L(ovksSub_64fc, 3), L(ovksSub_32f_I, 2),
    L(ovksSub_64f_I, 2), L(ovksSub_32fc_I, 2), L(ovksSub_64fc_I, 2),
    L(ovksSubC_32f, 3), L(ovksSubC_64f, 3), L(ovksSubC_32fc, 3), L(ovksSubC_64fc, 3), L(ovksSubC_32f_I, 2),
    L(ovksSubC_64f_I, 2), L(ovksSubC_32fc_I, 2), L(ovksSubC_64fc_I, 2),
    L(ovksSubCRev_32f, 3), L(ovksSubCRev_64f, 3), L(ovksSubCRev_32fc, 3), L(ovksSubCRev_64fc, 3),
    L(ovksSubCRev_32f_I, 2), L(ovksSubCRev_64f_I, 2), L(ovksSubCRev_32fc_I, 2), L(ovksSubCRev_64fc_I, 2),
    L(ovksSub_32f_L, 3), L(ovksSub_64f_L, 3), L(ovksSub_32fc_L, 3), L(ovksSub_64fc_L, 3), L(ovksSub_32f_I_L, 2),
    L(ovksSub_64f_I_L, 2), L(ovksSub_32fc_I_L, 2), L(ovksSub_64fc_I_L, 2),
    L(ovksSubC_32f_L, 3), L(ovksSubC_64f_L, 3), L(ovksSubC_32fc_L, 3), L(ovksSubC_64fc_L, 3), L(ovksSubC_32f_I_L, 2),
    L(ovksSubC_64f_I_L, 2), L(ovksSubC_32fc_I_L, 2), L(ovksSubC_64fc_I_L, 2),
    L(ovksSubCRev_32f_L, 3), L(ovksSubCRev_64f_L, 3), L(ovksSubCRev_32fc_L, 3), L(ovksSubCRev_64fc_L, 3),
    L(ovksSubCRev_32f_I_L, 2), L(ovksSubCRev_64f_I_L, 2), L(ovksSubCRev_32fc_I_L, 2), L(ovksSubCRev_64fc_I_L, 2),
    L(ovksSub_16s32f, 3),
    L(ovksAnd_8u, 3), L(ovksAnd_16u, 3), L(ovksAnd_32u, 3), L(ovksAnd_8u_I, 2), L(ovksAnd_16u_I, 2),
    L(ovksAnd_32u_I, 2),
    L(ovksOr_8u, 3), L(ovksOr_16u, 3), L(ovksOr_32u, 3), L(ovksOr_8u_I, 2), L(ovksOr_16u_I, 2), L(ovksOr_32u_I, 2),
    L(ovksXor_8u, 3), L(ovksXor_16u, 3), L(ovksXor_32u, 3), L(ovksXor_8u_I, 2), L(ovksXor_16u_I, 2),
    L(ovksXor_32u_I, 2),
    L(ovksAndC_8u, 3), L(ovksAndC_16u, 3), L(ovksAndC_32u, 3), L(ovksAndC_8u_I, 2), L(ovksAndC_16u_I, 2),
    L(ovksAndC_32u_I, 2),
    L(ovksOrC_8u, 3), L(ovksOrC_16u, 3), L(ovksOrC_32u, 3), L(ovksOrC_8u_I, 2), L(ovksOrC_16u_I, 2),
    L(ovksOrC_32u_I, 2),
    L(ovksXorC_8u, 3), L(ovksXorC_16u, 3), L(ovksXorC_32u, 3), L(ovksXorC_8u_I, 2), L(ovksXorC_16u_I, 2),
    L(ovksXorC_32u_I, 2),
    L(ovksNot_8u, 2), L(ovksNot_16u, 2), L(ovksNot_32u, 2), L(ovksNot_8u_I, 1), L(ovksNot_16u_I, 1),
    L(ovksNot_32u_I, 1),
    L(ovksLShiftC_8u, 3), L(ovksLShiftC_16u, 3), L(ovksLShiftC_16s, 3), L(ovksLShiftC_32s, 3), L(ovksLShiftC_8u_I, 2),
    L(ovksLShiftC_16u_I, 2), L(ovksLShiftC_16s_I, 2), L(ovksLShiftC_32s_I, 2),
    L(ovksRShiftC_8u, 3), L(ovksRShiftC_16u, 3), L(ovksRShiftC_16s, 3), L(ovksRShiftC_32s, 3), L(ovksRShiftC_8u_I, 2),
    L(ovksRShiftC_16u_I, 2), L(ovksRShiftC_16s_I, 2), L(ovksRShiftC_32s_I, 2),
    L(ovksDiv_32f, 3), L(ovksDiv_64f, 3), L(ovksDiv_32fc, 3), L(ovksDiv_64fc, 3), L(ovksDiv_32f_I, 2),
    L(ovksDiv_64f_I, 2), L(ovksDiv_32fc_I, 2), L(ovksDiv_64fc_I, 2), L(ovksDiv_32f_L, 3), L(ovksDiv_64f_L, 3),
    L(ovksDiv_32fc_L, 3), L(ovksDiv_64fc_L, 3), L(ovksDiv_32f_I_L, 2), L(ovksDiv_64f_I_L, 2), L(ovksDiv_32fc_I_L, 2),
    L(ovksDiv_64fc_I_L, 2),
    L(ovksDivC_32f, 3), L(ovksDivC_64f, 3), L(ovksDivC_32fc, 3), L(ovksDivC_64fc, 3), L(ovksDivC_32f_I, 2),
    L(ovksDivC_64f_I, 2), L(ovksDivC_32fc_I, 2), L(ovksDivC_64fc_I, 2), L(ovksDivC_32f_L, 3), L(ovksDivC_64f_L, 3),
    L(ovksDivC_32fc_L, 3), L(ovksDivC_64fc_L, 3), L(ovksDivC_32f_I_L, 2), L(ovksDivC_64f_I_L, 2),
    L(ovksDivC_32fc_I_L, 2), L(ovksDivC_64fc_I_L, 2),
    L(ovksDivCRev_32f, 3), L(ovksDivCRev_32f_I, 2), L(ovksDivCRev_32f_L, 3), L(ovksDivCRev_32f_I_L, 2),
    L(ovksDiv_8u_Sfs, 3), L(ovksDiv_16s_Sfs, 3), L(ovksDiv_16u_Sfs, 3), L(ovksDiv_32s_Sfs, 3),
    L(ovksDiv_32s16s_Sfs, 3), L(ovksDiv_16sc_Sfs, 3), L(ovksDiv_8u_ISfs, 2), L(ovksDiv_16s_ISfs, 2),
    L(ovksDiv_16u_ISfs, 2), L(ovksDiv_32s_ISfs, 2), L(ovksDiv_16sc_ISfs, 2),
    L(ovksDivC_8u_Sfs, 3), L(ovksDivC_16s_Sfs, 3), L(ovksDivC_16u_Sfs, 3), L(ovksDivC_16sc_Sfs, 3),
    L(ovksDivC_8u_ISfs, 2), L(ovksDivC_16s_ISfs, 2), L(ovksDivC_16u_ISfs, 2), L(ovksDivC_16sc_ISfs, 2),
    L(ovksDivC_64s_ISfs, 2),
    L(ovksDivCRev_16u, 3), L(ovksDivCRev_16u_I, 2),
    L(ovksAddProduct_32f, 3), L(ovksAddProduct_64f, 3), L(ovksAddProduct_32fc, 3), L(ovksAddProduct_64fc, 3),
    L(ovksAddProductC_32f, 3), L(ovksAddProductC_64f, 3), L(ovksAddProductC_32fc, 3), L(ovksAddProductC_64fc, 3),
    L(ovksAddProduct_16s_Sfs, 3), L(ovksAddProduct_16s32s_Sfs, 3), L(ovksAddProduct_32s_Sfs, 3),
    L(ovksSqr_8u_Sfs, 2), L(ovksSqr_8u_ISfs, 1), L(ovksSqr_16u_Sfs, 2), L(ovksSqr_16u_ISfs, 1), L(ovksSqr_16s_Sfs, 2),
    L(ovksSqr_16s_ISfs, 1), L(ovksSqr_16sc_Sfs, 2), L(ovksSqr_16sc_ISfs, 1), L(ovksSqr_32f, 2), L(ovksSqr_32f_I, 1),
    L(ovksSqr_64f, 2), L(ovksSqr_64f_I, 1), L(ovksSqr_32fc, 2), L(ovksSqr_32fc_I, 1), L(ovksSqr_64fc, 2),
    L(ovksSqr_64fc_I, 1), L(ovksSqr_32f_L, 2), L(ovksSqr_32f_I_L, 1), L(ovksSqr_64f_L, 2), L(ovksSqr_64f_I_L, 1),
    L(ovksSqr_32fc_L, 2), L(ovksSqr_32fc_I_L, 1), L(ovksSqr_64fc_L, 2), L(ovksSqr_64fc_I_L, 1),
    L(ovksSqrt_32f, 2), L(ovksSqrt_32f_I, 1), L(ovksSqrt_64f, 2), L(ovksSqrt_64f_I, 1), L(ovksSqrt_32fc, 2),
    L(ovksSqrt_32fc_I, 1), L(ovksSqrt_64fc, 2), L(ovksSqrt_64fc_I, 1), L(ovksSqrt_8u_Sfs, 2), L(ovksSqrt_8u_ISfs, 1),
    L(ovksSqrt_16u_Sfs, 2), L(ovksSqrt_16u_ISfs, 1), L(ovksSqrt_16s_Sfs, 2), L(ovksSqrt_16s_ISfs, 1),
    L(ovksSqrt_16sc_Sfs, 2), L(ovksSqrt_16sc_ISfs, 1), L(ovksSqrt_32s16s_Sfs, 2),
    L(ovksExp_32f, 2), L(ovksExp_32f_I, 1), L(ovksExp_64f, 2), L(ovksExp_64f_I, 1),
    L(ovksLn_32f, 2), L(ovksLn_32f_I, 1), L(ovksLn_64f, 2), L(ovksLn_64f_I, 1),
    L(ovksArctan_32f, 2), L(ovksArctan_32f_I, 1), L(ovksArctan_64f, 2), L(ovksArctan_64f_I, 1),
    L(ovksCubrt_32f, 2), L(ovksCubrt_32s16s_Sfs, 2),
    L(ovksNormalize_32f, 2), L(ovksNormalize_32f_I, 1), L(ovksNormalize_32fc, 2), L(ovksNormalize_32fc_I, 1),
    L(ovksNormalize_64f, 2), L(ovksNormalize_64f_I, 1), L(ovksNormalize_64fc, 2), L(ovksNormalize_64fc_I, 1),
    L(ovksNormalize_16s_Sfs, 2), L(ovksNormalize_16s_ISfs, 1), L(ovksNormalize_16sc_Sfs, 2),
    L(ovksNormalize_16sc_ISfs, 1),
    L(ovksExp_16s_Sfs, 2), L(ovksExp_16s_ISfs, 1), L(ovksExp_32s_Sfs, 2), L(ovksExp_32s_ISfs, 1),
    L(ovksLn_16s_Sfs, 2), L(ovksLn_16s_ISfs, 1), L(ovksLn_32s_Sfs, 2), L(ovksLn_32s_ISfs, 1),
    L(ovksVectorJaehne_8u, 1), L(ovksVectorJaehne_16u, 1), L(ovksVectorJaehne_16s, 1), L(ovksVectorJaehne_32s, 1),
    L(ovksVectorJaehne_32f, 1), L(ovksVectorJaehne_64f, 1),
    L(ovksVectorSlope_8u, 1), L(ovksVectorSlope_16u, 1), L(ovksVectorSlope_16s, 1), L(ovksVectorSlope_32u, 1),
    L(ovksVectorSlope_32s, 1), L(ovksVectorSlope_32f, 1), L(ovksVectorSlope_64f, 1),
    L(ovksWinHamming_16s, 2), L(ovksWinHamming_16s_I, 1), L(ovksWinHamming_16sc, 2), L(ovksWinHamming_16sc_I, 1),
    L(ovksWinHamming_32f, 2), L(ovksWinHamming_32f_I, 1), L(ovksWinHamming_32fc, 2), L(ovksWinHamming_32fc_I, 1),
    L(ovksWinHamming_64f, 2), L(ovksWinHamming_64f_I, 1), L(ovksWinHamming_64fc, 2), L(ovksWinHamming_64fc_I, 1),
    L(ovksWinHann_16s, 2), L(ovksWinHann_16s_I, 1), L(ovksWinHann_16sc, 2), L(ovksWinHann_16sc_I, 1),
    L(ovksWinHann_32f, 2), L(ovksWinHann_32f_I, 1), L(ovksWinHann_32fc, 2), L(ovksWinHann_32fc_I, 1),
    L(ovksWinHann_64f, 2), L(ovksWinHann_64f_I, 1), L(ovksWinHann_64fc, 2), L(ovksWinHann_64fc_I, 1),
    L(ovksWinBartlett_16s, 2), L(ovksWinBartlett_16s_I, 1), L(ovksWinBartlett_16sc, 2), L(ovksWinBartlett_16sc_I, 1),
    L(ovksWinBartlett_32f, 2), L(ovksWinBartlett_32f_I, 1), L(ovksWinBartlett_32fc, 2), L(ovksWinBartlett_32fc_I, 1),
    L(ovksWinBartlett_64f, 2), L(ovksWinBartlett_64f_I, 1), L(ovksWinBartlett_64fc, 2), L(ovksWinBartlett_64fc_I, 1),
    L(ovksWinBlackman_16s, 2), L(ovksWinBlackman_16s_I, 1), L(ovksWinBlackman_16sc, 2), L(ovksWinBlackman_16sc_I, 1),
    L(ovksWinBlackman_32f, 2), L(ovksWinBlackman_32f_I, 1), L(ovksWinBlackman_32fc, 2), L(ovksWinBlackman_32fc_I, 1),
    L(ovksWinBlackman_64f, 2), L(ovksWinBlackman_64f_I, 1), L(ovksWinBlackman_64fc, 2), L(ovksWinBlackman_64fc_I, 1),
    L(ovksWinBlackmanStd_16s, 2), L(ovksWinBlackmanStd_16s_I, 1), L(ovksWinBlackmanStd_16sc, 2),
    L(ovksWinBlackmanStd_16sc_I, 1), L(ovksWinBlackmanStd_32f, 2), L(ovksWinBlackmanStd_32f_I, 1),
    L(ovksWinBlackmanStd_32fc, 2), L(ovksWinBlackmanStd_32fc_I, 1), L(ovksWinBlackmanStd_64f, 2),
    L(ovksWinBlackmanStd_64f_I, 1), L(ovksWinBlackmanStd_64fc, 2), L(ovksWinBlackmanStd_64fc_I, 1),
    L(ovksWinBlackmanOpt_16s, 2), L(ovksWinBlackmanOpt_16s_I, 1), L(ovksWinBlackmanOpt_16sc, 2),
    L(ovksWinBlackmanOpt_16sc_I, 1), L(ovksWinBlackmanOpt_32f, 2), L(ovksWinBlackmanOpt_32f_I, 1),
    L(ovksWinBlackmanOpt_32fc, 2), L(ovksWinBlackmanOpt_32fc_I, 1), L(ovksWinBlackmanOpt_64f, 2),
    L(ovksWinBlackmanOpt_64f_I, 1), L(ovksWinBlackmanOpt_64fc, 2), L(ovksWinBlackmanOpt_64fc_I, 1),
    L(ovksWinKaiser_16s, 2), L(ovksWinKaiser_16s_I, 1), L(ovksWinKaiser_16sc, 2), L(ovksWinKaiser_16sc_I, 1),
    L(ovksWinKaiser_32f, 2), L(ovksWinKaiser_32f_I, 1), L(ovksWinKaiser_32fc, 2), L(ovksWinKaiser_32fc_I, 1),
    L(ovksWinKaiser_64f, 2), L(ovksWinKaiser_64f_I, 1), L(ovksWinKaiser_64fc, 2), L(ovksWinKaiser_64fc_I, 1),
    L(ovksMagnitude_32f, 3), L(ovksMagnitude_64f, 3), L(ovksMagnitude_32fc, 2), L(ovksMagnitude_64fc, 2),
    L(ovksMagnitude_16s32f, 3), L(ovksMagnitude_16sc32f, 2), L(ovksMagnitude_16s_Sfs, 3),
    L(ovksMagnitude_16sc_Sfs, 2), L(ovksMagnitude_32sc_Sfs, 2), L(ovksMagnitude_32f_L, 3), L(ovksMagnitude_64f_L, 3),
    L(ovksMagnitude_32fc_L, 2), L(ovksMagnitude_64fc_L, 2),
    L(ovksPowerSpectr_32f, 3), L(ovksPowerSpectr_64f, 3), L(ovksPowerSpectr_32fc, 2), L(ovksPowerSpectr_64fc, 2),
    L(ovksPowerSpectr_16s32f, 3), L(ovksPowerSpectr_16sc32f, 2), L(ovksPowerSpectr_16s_Sfs, 3),
    L(ovksPowerSpectr_16sc_Sfs, 2), L(ovksPowerSpectr_32f_L, 3), L(ovksPowerSpectr_64f_L, 3),
    L(ovksPowerSpectr_32fc_L, 2), L(ovksPowerSpectr_64fc_L, 2),
    L(ovksPhase_32f, 3), L(ovksPhase_64f, 3), L(ovksPhase_32fc, 2), L(ovksPhase_64fc, 2), L(ovksPhase_16sc32f, 2),
    L(ovksPhase_16s32f, 3), L(ovksPhase_16sc_Sfs, 2), L(ovksPhase_16s_Sfs, 3),
    L(ovksCartToPolar_32f, 4), L(ovksCartToPolar_64f, 4), L(ovksCartToPolar_32fc, 3), L(ovksCartToPolar_64fc, 3),
    L(ovksCartToPolar_16sc_Sfs, 3),
    L(ovksPolarToCart_32f, 4), L(ovksPolarToCart_64f, 4), L(ovksPolarToCart_32fc, 3), L(ovksPolarToCart_64fc, 3),
    L(ovksPolarToCart_16sc_Sfs, 3),
    L(ovksMulC_64s_ISfs, 2), L(ovksMulC_64f64s_ISfs, 2),
};

#undef L

// A result of 0 stands for no difference, which is free to use because the offsets under test
// start at 1. EXPECT keeps the loop going after a failure, so one run names each entry that
// differs.
TEST(SignalOddAddress, EveryArrayEntryMatchesTheAlignedCall) {
  for (const auto& e : kEntries) EXPECT_EQ(e.firstDiff(), 0) << e.name << ": first differing offset";
}

// Record, init and work buffers, source and destination of one transform or
// filter, each at its own offset; returns the statuses and the output bytes.
using RecordCase = std::vector<std::uint8_t> (*)(std::size_t offset);

// Puts the two statuses behind the output bytes, init status next to last and call status last.
// The record test reads them at these positions and dctCase inserts in front of them, so the order
// and the count of two must not change. Having them in the vector also means that comparing two
// runs compares their statuses.
std::vector<std::uint8_t> withStatus(StatusCode a, StatusCode b, std::vector<std::uint8_t> out) {
  out.push_back(static_cast<std::uint8_t>(a));
  out.push_back(static_cast<std::uint8_t>(b));
  return out;
}

// Spec, init and work buffers of the sizes a query gave, the source (filled),
// the forward transform's destination and the inverse's output, each at its
// own offset.
struct TransformBuffers {
  // The sizes come in the order spec, init, work, as the GetSize calls fill them. Each block gets
  // another offset modulo 8: with off = 7 the spec sits at 7, init at 0, work at 1, src at 2, dst
  // at 4 and back at 5. The offset off + 4 stays unused here, and dctCase takes it for its second
  // record. The block back has the size of src because the inverse returns to the source layout.
  TransformBuffers(const int (&sizes)[3], std::size_t off, std::size_t srcBytes, std::size_t dstBytes)
      : spec(static_cast<std::size_t>(sizes[0]), off), init(static_cast<std::size_t>(sizes[1]), (off + 1) % 8),
        work(static_cast<std::size_t>(sizes[2]), (off + 2) % 8), src(srcBytes, (off + 3) % 8),
        dst(dstBytes, (off + 5) % 8), back(srcBytes, (off + 6) % 8) {}
  // The forward transform src -> dst, then the inverse dst -> back; the
  // bytes of both outputs.
  template <class T, class D, class Fwd, class Inv>
  std::vector<std::uint8_t> run(StatusCode initStatus, Fwd fwd, Inv inv) {
    // Runs at different offsets can be compared only if fill gives the same values wherever the
    // block starts.
    src.fill<T>();
    StatusCode f = fwd(src.as<T>(), dst.as<D>(), work.get());
    // The inverse reads what the forward call has just written, so it is skipped when that call
    // failed. In that case f keeps the first error. Both calls share one work buffer, so neither
    // may expect the other's contents in it.
    if (f == StatusOk) f = inv(dst.as<D>(), back.as<T>(), work.get());
    // Both blocks go into the result even after a failure, so its length depends only on the
    // sizes. Keeping the forward output next to the round trip shows which of the two directions
    // differs.
    auto out = dst.bytes();
    const auto b = back.bytes();
    out.insert(out.end(), b.begin(), b.end());
    return withStatus(initStatus, f, out);
  }
  // The transform record lives inside spec, and the lambdas given to run hold only a pointer to
  // it, so the object must stay alive until run has returned.
  ovktest::OddBlock spec, init, work, src, dst, back;
};

// Builds one FFT record and sends it through a forward and inverse pair. The length is 2 to the
// power of order, but the caller passes both element counts, since they differ for the CCS layout:
// order 7 reads 128 real values and writes 130, which is 65 complex values. The library functions
// are template arguments, so each case in the table is an instantiation of its own.
template <class T, class D, auto GetSize, auto Init, auto Fwd, auto Inv>
std::vector<std::uint8_t> fftCase(std::size_t off, int order, std::size_t srcN, std::size_t dstN) {
  int sizes[3] = {};
  // The query and the Init call below must get the same order, flag and hint, because the three
  // buffers are allocated from this answer.
  GetSize(order, FftDivInvByN, HintNone, &sizes[0], &sizes[1], &sizes[2]);
  TransformBuffers m(sizes, off, srcN * sizeof(T), dstN * sizeof(D));
  // Init reports through p where the record is, and the transforms use that pointer and not the
  // start of the spec buffer.
  FftSpec* p = nullptr;
  const StatusCode s = Init(&p, order, FftDivInvByN, HintNone, m.spec.get(), m.init.get());
  // The lambdas bind the record and leave source, destination and work buffer as the arguments,
  // which is the one shape that run knows how to call.
  return m.run<T, D>(
      s, [&](const T* a, D* b, std::uint8_t* w) { return Fwd(a, b, p, w); },
      [&](const D* a, T* b, std::uint8_t* w) { return Inv(a, b, p, w); });
}

// Works like fftCase, but takes the length itself instead of its logarithm, so sizes such as 45 or
// 1200 are possible. It also passes FftDivFwdByN where fftCase passes FftDivInvByN, so the two
// helpers cover both flags. For CCS output the caller has to give the larger count: length 67
// gives 34 complex values, so dstN is 68, and length 1200 gives 601, so dstN is 1202.
template <class T, class D, auto GetSize, auto Init, auto Fwd, auto Inv>
std::vector<std::uint8_t> dftCase(std::size_t off, int length, std::size_t srcN, std::size_t dstN) {
  int sizes[3] = {};
  GetSize(length, FftDivFwdByN, HintNone, &sizes[0], &sizes[1], &sizes[2]);
  TransformBuffers m(sizes, off, srcN * sizeof(T), dstN * sizeof(D));
  const StatusCode s = Init(length, FftDivFwdByN, HintNone, m.spec.get(), m.init.get());
  // The DFT Init has no output pointer, unlike the FFT one. The record is therefore addressed by
  // the start of the buffer, whatever its offset is.
  const auto* p = reinterpret_cast<const DftSpec*>(m.spec.get());
  return m.run<T, D>(
      s, [&](const T* a, D* b, std::uint8_t* w) { return Fwd(a, b, p, w); },
      [&](const D* a, T* b, std::uint8_t* w) { return Inv(a, b, p, w); });
}

// The split-complex DFT: four arrays of n values, forward then inverse.
template <class T, auto GetSize, auto Init, auto Fwd, auto Inv>
std::vector<std::uint8_t> splitDftCase(std::size_t off, int n) {
  // Three separate sizes are enough here because TransformBuffers, with its single source and
  // destination, does not fit four arrays. The helper repeats its scheme by hand.
  int spec = 0, init = 0, work = 0;
  GetSize(n, FftDivInvByN, HintNone, &spec, &init, &work);
  const std::size_t bytes = static_cast<std::size_t>(n) * sizeof(T);
  // Seven blocks use the offsets off to off + 6 modulo 8, so no two of them share an alignment.
  // Real and imaginary arrays are therefore never aligned alike, and a kernel can't derive the
  // alignment of one from the other. With off = 3 the real source is at 6 and the imaginary source
  // at 7, while the destinations are at 0 and 1.
  ovktest::OddBlock specMem(static_cast<std::size_t>(spec), off), initMem(static_cast<std::size_t>(init), (off + 1) % 8),
      workMem(static_cast<std::size_t>(work), (off + 2) % 8), sr(bytes, (off + 3) % 8), si(bytes, (off + 4) % 8),
      dr(bytes, (off + 5) % 8), di(bytes, (off + 6) % 8);
  sr.fill<T>();
  si.fill<T>();
  const StatusCode s = Init(n, FftDivInvByN, HintNone, specMem.get(), initMem.get());
  const auto* p = reinterpret_cast<const DftSpec*>(specMem.get());
  StatusCode f = Fwd(sr.as<T>(), si.as<T>(), dr.as<T>(), di.as<T>(), p, workMem.get());
  // The forward result is copied before the inverse runs, so the comparison sees it exactly as the
  // forward call left it.
  auto out = dr.bytes();
  const auto im = di.bytes();
  out.insert(out.end(), im.begin(), im.end());
  // The inverse writes over the source arrays instead of into blocks of its own. If the forward
  // call failed, they still hold the filled input, and the result keeps its length of four arrays
  // and two status bytes. For 45 floats that is 4 * 180 + 2 = 722 bytes.
  if (f == StatusOk) f = Inv(dr.as<T>(), di.as<T>(), sr.as<T>(), si.as<T>(), p, workMem.get());
  // The temporary vectors are held by the initializer list, which lives until the loop ends, so
  // the reference b stays valid in the body.
  for (const auto& b : {sr.bytes(), si.bytes()}) out.insert(out.end(), b.begin(), b.end());
  return withStatus(s, f, out);
}

// Turns the library query, which takes a data type code, into the form (taps, &spec, &work) that
// firCase calls. The mixed query ovksFIRSRGetSize32f_32fc already has this form and is passed to
// firCase directly.
template <DataTypeCode kType>
StatusCode firSize(int taps, int* spec, int* work) {
  return ovksFIRSRGetSize(taps, kType, spec, work);
}

// Taps type T, data type D.
template <class T, class D, auto GetSize, auto Init, auto Filter>
std::vector<std::uint8_t> firCase(std::size_t off, int taps, AlgorithmWord alg) {
  // The count 301 is odd, so a kernel that works in groups of 2, 4 or 8 samples also has to handle
  // a remainder. For groups of 8 it is 5 samples.
  constexpr int kN = 301;
  int spec = 0, work = 0;
  GetSize(taps, &spec, &work);
  // Taps are measured in T and all signal blocks in D, which matters for float taps over 16-bit
  // data. A filter of n taps needs n - 1 earlier samples, so the two delay blocks have taps - 1
  // elements, and for the one-tap case they are zero bytes long. With off = 1 the taps sit at 0,
  // spec at 1, work at 2, dlyOut at 3, src at 4, dst at 6 and dly at 7.
  ovktest::OddBlock tapMem(static_cast<std::size_t>(taps) * sizeof(T), (off + 7) % 8),
      specMem(static_cast<std::size_t>(spec), off), workMem(static_cast<std::size_t>(work), (off + 1) % 8),
      src(kN * sizeof(D), (off + 3) % 8), dst(kN * sizeof(D), (off + 5) % 8),
      dly(static_cast<std::size_t>(taps - 1) * sizeof(D), (off + 6) % 8),
      dlyOut(static_cast<std::size_t>(taps - 1) * sizeof(D), (off + 2) % 8);
  tapMem.fill<T>();
  src.fill<D>();
  dly.fill<D>();
  // The taps have to be in place before Init, which receives their odd address. This makes the
  // reading of the taps part of what is tested, along with the building of the record.
  const StatusCode s = Init(tapMem.as<T>(), taps, alg, specMem.get());
  // Input history and output history are separate blocks, so dly is not the place where the new
  // state is expected.
  const StatusCode f = Filter(src.as<D>(), dst.as<D>(), kN, specMem.get(), dly.as<D>(), dlyOut.as<D>(), workMem.get());
  auto out = dst.bytes();
  // The outgoing delay line is compared too. An error there would not show in the samples of this
  // single call, only in the next one that continued from it.
  const auto d = dlyOut.bytes();
  out.insert(out.end(), d.begin(), d.end());
  return withStatus(s, f, out);
}

// A tap value as the taps type: complex taps get the real value.
template <class T>
T tapOf(double v) {
  // The branch has to be chosen at compile time, since T{}.re does not compile for float or
  // double. In the complex branch the cast to the type of re is needed as well, because braces
  // reject a narrowing from double to float. For example, tapOf<Complex32f>(0.25) gives {0.25f,
  // 0}.
  if constexpr (std::is_floating_point_v<T>) return static_cast<T>(v);
  else return T{static_cast<decltype(T{}.re)>(v), 0};
}

// Taps type T, data type D; two calls of kN samples continue the signal
// (the second starts off the first one's group grid).
template <class T, class D, auto GetSize, auto Init, auto Filter>
std::vector<std::uint8_t> iirCase(std::size_t off, int order, const std::vector<double>& taps, std::size_t dly) {
  // Each call handles 157 samples, which leaves 1 over groups of four and 5 over groups of eight.
  // The second call therefore begins in the middle of such a group.
  constexpr int kN = 157;
  int bytes = 0;
  // For the biquad forms the argument called order is the number of sections and not the filter
  // order, so kBq3 goes with 3.
  GetSize(order, &bytes);
  // The delay line is measured in the taps type T, not in the data type D as in firCase. With
  // double taps over 16-bit samples it holds doubles. Its length comes from the caller because it
  // depends on the structure: 3 for an order 3 filter, 6 for three biquads, and 8 for two
  // direct-form-1 biquads, which keep two inputs and two outputs per section. Source and
  // destination hold the samples of both calls.
  ovktest::OddBlock state(static_cast<std::size_t>(bytes), off), tapMem(taps.size() * sizeof(T), (off + 7) % 8),
      dlyMem(dly * sizeof(T), (off + 6) % 8), src(2 * kN * sizeof(D), (off + 3) % 8),
      dst(2 * kN * sizeof(D), (off + 5) % 8);
  for (std::size_t i = 0; i < taps.size(); ++i) {
    const T v = tapOf<T>(taps[i]);
    // The tap block can start at an address that is not aligned for T, so each value is copied as
    // bytes and not stored through a T pointer.
    std::memcpy(tapMem.get() + i * sizeof(T), &v, sizeof(T));
  }
  dlyMem.fill<T>();
  src.fill<D>();
  // Init sets p, and both Filter calls go through it, because the state and not the caller carries
  // the history from one call to the next.
  IirState* p = nullptr;
  const StatusCode s = Init(&p, tapMem.as<T>(), order, dlyMem.as<T>(), state.get());
  StatusCode f = Filter(src.as<D>(), dst.as<D>(), kN, p);
  if (f == StatusOk) {
    // Steps in bytes from the start of the block. For float the second half begins 157 * 4 = 628
    // bytes further on, which is 52 past a multiple of 64, so the second call also meets another
    // alignment than the first. The state p is not rebuilt between the calls, so wrong history
    // left by the first one shows in these samples.
    auto* a = reinterpret_cast<D*>(src.get() + kN * sizeof(D));
    auto* b = reinterpret_cast<D*>(dst.get() + kN * sizeof(D));
    f = Filter(a, b, kN, p);
  }
  return withStatus(s, f, dst.bytes());
}

// Fixes the scale factor at 0, which drops the last argument and gives the converting filter the
// four-argument form that iirCase calls.
StatusCode iir64f16s(const int16_t* src, int16_t* dst, int len, IirState* p) {
  return ovksIIR64f_16s_Sfs(src, dst, len, p, 0);
}

// Forward then inverse DCT, each record built at an odd address from an odd
// init buffer, then the forward transform in place over the inverse's output.
template <class T, auto GetSize, auto InitFwd, auto InitInv, auto Fwd, auto Inv, auto FwdInPlace>
std::vector<std::uint8_t> dctCase(std::size_t off, int n) {
  // One query gives the sizes for both records and for the init buffer. The DCT macro passes the
  // forward query here, so the code depends on the inverse needing no more room than the forward
  // transform.
  int sizes[3] = {};
  GetSize(n, HintNone, &sizes[0], &sizes[1], &sizes[2]);
  TransformBuffers m(sizes, off, n * sizeof(T), n * sizeof(T));
  // off + 4 is the one offset that TransformBuffers leaves free, so the two records never have the
  // same alignment. In TransformBuffers itself there is room for only one record.
  ovktest::OddBlock invSpec(static_cast<std::size_t>(sizes[0]), (off + 4) % 8);
  DctSpec *fwd = nullptr, *inv = nullptr;
  // Both records are built before either is used, and the second Init overwrites the init buffer
  // of the first. The forward record must therefore not need that buffer once its own Init has
  // returned. The status s keeps the first failure, since the inverse is not initialised after
  // one.
  StatusCode s = InitFwd(&fwd, n, HintNone, m.spec.get(), m.init.get());
  if (s == StatusOk) s = InitInv(&inv, n, HintNone, invSpec.get(), m.init.get());
  // Two different records are bound here, one per direction, whereas the FFT and DFT helpers give
  // the same record to both lambdas.
  auto out = m.run<T, T>(
      s, [&](const T* a, T* b, std::uint8_t* w) { return Fwd(a, b, fwd, w); },
      [&](const T* a, T* b, std::uint8_t* w) { return Inv(a, b, inv, w); });
  // Transforms the round-trip data again, now with source and destination in the same block. It
  // has to come after run, which has already copied the bytes of back, so the inverse output
  // remains in the result although it is overwritten here.
  const StatusCode f = FwdInPlace(m.back.as<T>(), fwd, m.work.get());
  const auto b = m.back.bytes();
  // The new bytes go in front of the two status bytes, so these stay at the end where the test
  // looks for them. For n = 4 doubles, run returns 32 + 32 + 2 = 66 bytes. The insertion starts at
  // index 64, and the statuses move to 96 and 97.
  out.insert(out.end() - 2, b.begin(), b.end());
  // The call status is replaced only by an error. Writing f unconditionally would let a successful
  // in-place call hide a failure of the forward or inverse call before it.
  if (f != StatusOk) out.back() = static_cast<std::uint8_t>(f);
  return out;
}

// Does for the multi-rate query what firSize does for the single-rate one: the type code becomes a
// template argument, and the rest has the form that mrCase calls.
template <DataTypeCode kType>
StatusCode mrSize(int taps, int up, int down, int* spec, int* work) {
  return ovksFIRMRGetSize(taps, up, down, kType, spec, work);
}

// Multi-rate FIR of taps type T over data type D with factors up/down: a
// long call (whole blocks and the bounded tail), a one-iteration call
// continuing from the first one's delay line, then an in-place call.
template <class T, class D, auto GetSize, auto Init, auto Filter>
std::vector<std::uint8_t> mrCase(std::size_t off, int taps, int up, int upPhase, int down, int downPhase) {
  // The filter length argument counts iterations, not samples. One iteration reads down samples
  // and writes up samples, so 37 iterations at 3/2 read 74 and write 111.
  constexpr int kIters = 37, kInPlace = 5;
  int spec = 0, work = 0;
  GetSize(taps, up, down, &spec, &work);
  // The delay line holds taps / up samples, rounded up, because only every up-th tap meets an
  // input sample. For 24 taps and up = 3 this is 26 / 3 = 8, and for 10 taps it is 12 / 3 = 4.
  const std::size_t dlyBytes = static_cast<std::size_t>((taps + up - 1) / up) * sizeof(D);
  // In place the same block holds both input and output, so it must fit the larger of the two. At
  // 3/1, five iterations read 5 samples but write 15, and at 2/3 they read 15 and write 10.
  const std::size_t ioBytes = static_cast<std::size_t>(kInPlace) * std::max(up, down) * sizeof(D);
  // Nine blocks share eight offsets, so src and io have the same one, but they are never used in
  // the same call. The destination has room for one iteration more than kIters, which is where the
  // second call writes. At 3/2 it has 38 * 3 = 114 elements.
  ovktest::OddBlock tapMem(static_cast<std::size_t>(taps) * sizeof(T), (off + 7) % 8),
      specMem(static_cast<std::size_t>(spec), off), workMem(static_cast<std::size_t>(work), (off + 1) % 8),
      src(static_cast<std::size_t>(kIters) * down * sizeof(D), (off + 3) % 8),
      dst(static_cast<std::size_t>(kIters + 1) * up * sizeof(D), (off + 5) % 8), dly(dlyBytes, (off + 6) % 8),
      dlyOut(dlyBytes, (off + 2) % 8), dlyLast(dlyBytes, (off + 4) % 8), io(ioBytes, (off + 3) % 8);
  tapMem.fill<T>();
  src.fill<D>();
  dly.fill<D>();
  io.fill<D>();
  // Each factor is followed by its own phase. In the cases of the table a phase lies between 0 and
  // its factor minus 1.
  const StatusCode s = Init(tapMem.as<T>(), taps, up, upPhase, down, downPhase, specMem.get());
  StatusCode f = Filter(src.as<D>(), dst.as<D>(), kIters, specMem.get(), dly.as<D>(), dlyOut.as<D>(), workMem.get());
  // Continues from the history that the first call left in dlyOut, so an error in that block also
  // reaches the samples. The source has data for kIters iterations only, so this call reads its
  // beginning again. Its output goes right behind the first one: for float and up = 3 that is at
  // byte 37 * 3 * 4 = 444.
  if (f == StatusOk)
    f = Filter(src.as<D>(), reinterpret_cast<D*>(dst.get() + kIters * up * sizeof(D)), 1, specMem.get(),
               dlyOut.as<D>(), dlyLast.as<D>(), workMem.get());
  // Starts again from the original dly, which the earlier calls used only as input, and passes
  // null for the outgoing delay line. The case thus also requires that a caller may decline the
  // final history.
  if (f == StatusOk) f = Filter(io.as<D>(), io.as<D>(), kInPlace, specMem.get(), dly.as<D>(), nullptr, workMem.get());
  auto out = dst.bytes();
  // Both outgoing delay lines are compared along with the samples, and the block io holds the
  // in-place output. If an earlier call failed, the later blocks are still appended, so the layout
  // of the result stays the same.
  for (const auto& b : {dlyOut.bytes(), dlyLast.bytes(), io.bytes()}) out.insert(out.end(), b.begin(), b.end());
  return withStatus(s, f, out);
}

// Several channels through their own biquad states: the arrays of channel
// pointers, states and scale factors at odd addresses too.
template <class D, class StateSize, class InitState, class Run>
std::vector<std::uint8_t> channelsCase(std::size_t off, StateSize size, InitState init, Run run) {
  // Each of the three channels has 61 samples, an odd count that leaves 1 over groups of four and
  // 5 over groups of eight.
  constexpr int kCh = 3, kN = 61;
  int bytes = 0;
  // The 2 is the number of biquad sections and must match the section count and the taps in the
  // init functions that callers pass.
  size(2, &bytes);
  std::vector<ovktest::OddBlock> mem;
  // Channel c owns three blocks in a row: its state at 3 * c, its source at 3 * c + 1 and its
  // destination at 3 * c + 2. The offsets move with c, so the channels of one call are aligned
  // differently. With off = 1, channel 2 has its state at 3, its source at 6 and its destination
  // at 0. No address is taken in this loop, because the vector may still move its elements while
  // it grows.
  for (int c = 0; c < kCh; ++c) {
    mem.emplace_back(static_cast<std::size_t>(bytes), (off + c) % 8);
    mem.emplace_back(kN * sizeof(D), (off + 2 * c + 1) % 8);
    mem.emplace_back(kN * sizeof(D), (off + 2 * c + 3) % 8);
  }
  // These blocks hold the argument arrays themselves, so the filter has to read pointers and ints
  // from odd addresses before it reaches any sample.
  ovktest::OddBlock srcs(kCh * sizeof(void*), off), dsts(kCh * sizeof(void*), (off + 1) % 8),
      states(kCh * sizeof(void*), (off + 2) % 8), scales(kCh * sizeof(int), (off + 3) % 8);
  StatusCode s = StatusOk;
  // The channels get different factors, so mixing up the channels changes the output. The float
  // filter takes no factors, and its wrapper ignores this array.
  const int sf[kCh] = {0, 1, -2};
  std::memcpy(scales.get(), sf, sizeof sf);
  for (int c = 0; c < kCh; ++c) {
    IirState* st = nullptr;
    // An error in one channel is kept in s while the loop goes on, so a later success can't clear
    // it, and it ends up as the init status of the whole case.
    if (StatusCode i = init(&st, mem[3 * c].get()); i != StatusOk) s = i;
    mem[3 * c + 1].fill<D>();
    // The three arrays may start at addresses that are not aligned for a pointer, so each pointer
    // is copied into its slot as bytes. An ordinary assignment through an element pointer would
    // need an aligned slot.
    std::uint8_t* p[2] = {mem[3 * c + 1].get(), mem[3 * c + 2].get()};
    std::memcpy(srcs.get() + c * sizeof(void*), &p[0], sizeof(void*));
    std::memcpy(dsts.get() + c * sizeof(void*), &p[1], sizeof(void*));
    std::memcpy(states.get() + c * sizeof(void*), &st, sizeof(void*));
  }
  // Length comes before channel count, both are plain ints, and the compiler would not notice if
  // they were swapped.
  const StatusCode f = run(srcs.as<const D* const>(), dsts.as<D* const>(), kN, kCh, states.as<IirState* const>(),
                           scales.as<const int>());
  std::vector<std::uint8_t> out;
  // Only the destinations are compared, joined in channel order. For the 4-byte types used here
  // that is 3 * 61 * 4 = 732 bytes, followed by the two statuses.
  for (int c = 0; c < kCh; ++c) {
    const auto b = mem[3 * c + 2].bytes();
    out.insert(out.end(), b.begin(), b.end());
  }
  return withStatus(s, f, out);
}

// Adapts the float biquad filter to channelsCase. Its multi-channel call has no scale factors, so
// the second lambda accepts the array and drops it.
std::vector<std::uint8_t> channels32f(std::size_t off) {
  return channelsCase<float>(
      off, ovksIIRGetStateSize_BiQuad_32f,
      [](IirState** st, std::uint8_t* buf) {
        // Twelve values make two sections of six, in the order b0 b1 b2 a0 a1 a2. The second
        // section has a0 = 2, so a filter that failed to divide by a0 would not behave like the
        // aligned scaling suggests only if every section began with 1. The array exists only
        // during this call, and null stands where iirCase passes an initial delay line.
        const float taps[12] = {0.5f, 0.3f, 0.1f, 1, -0.4f, 0.2f, 0.25f, -0.1f, 0.05f, 2, 0.3f, -0.1f};
        return ovksIIRInit_BiQuad_32f(st, taps, 2, nullptr, buf);
      },
      [](const float* const* a, float* const* b, int n, int ch, IirState* const* st, const int*) {
        return ovksIIR_32f_P(a, b, n, ch, st);
      });
}

// Runs double-precision taps over 32-bit integer samples. The library function takes the scale
// factors as its last argument, so it already has the form that channelsCase calls and needs no
// wrapper.
std::vector<std::uint8_t> channels64f32s(std::size_t off) {
  return channelsCase<std::int32_t>(
      off, ovksIIRGetStateSize64f_BiQuad_32s,
      [](IirState** st, std::uint8_t* buf) {
        const double taps[12] = {0.5, 0.3, 0.1, 1, -0.4, 0.2, 0.25, -0.1, 0.05, 2, 0.3, -0.1};
        return ovksIIRInit64f_BiQuad_32s(st, taps, 2, nullptr, buf);
      },
      ovksIIR64f_32s_PSfs);
}

// The member run is a plain function pointer, so a table entry can be a function or a lambda
// without captures. A lambda that captured something would not convert. The name appears only in
// failure messages.
struct NamedRecordCase {
  const char* name;
  RecordCase run;
};

// Taps of AR filters (b0..bN, a0..aN) and biquad sections (b0 b1 b2 a0 a1 a2).
const std::vector<double> kAr2 = {0.5, 0.25, 0.125, 1, -0.3, 0.1};
// An order 3 filter has four b values followed by four a values, so a0 is at index 4.
const std::vector<double> kAr3 = {0.5, 0.25, 0.125, 0.0625, 1, -0.2, 0.1, -0.05};
// Makes the 2 * order + 2 taps of a filter of any order. For order 2 the result is 0.5, 0.25,
// 0.1667, 1, 0.05, -0.015. The feedback terms shrink with i and change sign, and even for order 12
// their absolute values add up to only about 0.13. This is well below a0 = 1, so the recursion is
// stable and the output does not grow without bound.
std::vector<double> arTaps(int order) {
  std::vector<double> t(2 * static_cast<std::size_t>(order) + 2);
  for (int i = 0; i <= order; ++i) t[static_cast<std::size_t>(i)] = 0.5 / (i + 1);
  t[static_cast<std::size_t>(order) + 1] = 1;
  for (int i = 1; i <= order; ++i) t[static_cast<std::size_t>(order + 1 + i)] = (i % 2 ? 0.05 : -0.03) / i;
  return t;
}
// Two sections of six values. The second one has a0 = 2, so the division by the leading feedback
// coefficient has a visible effect there, while in the first it changes nothing.
const std::vector<double> kBq2 = {0.5, 0.3, 0.1, 1, -0.4, 0.2, 0.25, -0.1, 0.05, 2, 0.3, -0.1};
// The sections of kBq2 and a third one. An odd number of sections means that a kernel taking them
// in pairs has one left over.
const std::vector<double> kBq3 = {0.5, 0.3, 0.1, 1, -0.4, 0.2, 0.25, -0.1, 0.05, 2, 0.3, -0.1, 1, 0.5, 0.25, 1, 0.1, 0.05};

// Each macro expands to the template arguments of its helper, in the order the helper declares
// them. FFT_R(float, 32f, CCS, CCS) becomes float, float, ovksFFTGetSize_R_32f, ovksFFTInit_R_32f,
// ovksFFTFwd_RToCCS_32f and ovksFFTInv_CCSToR_32f. The layout is given once per direction, and
// both must agree, since the inverse reads the forward output.
#define FFT_R(T, K, FWD, INV) T, T, ovksFFTGetSize_R_##K, ovksFFTInit_R_##K, ovksFFTFwd_RTo##FWD##_##K, ovksFFTInv_##INV##ToR_##K
// The complex forms have a single layout, so the element type and the name suffix are enough.
#define FFT_C(C, K) C, C, ovksFFTGetSize_C_##K, ovksFFTInit_C_##K, ovksFFTFwd_CToC_##K, ovksFFTInv_CToC_##K
#define DFT_R(T, K, FWD, INV) T, T, ovksDFTGetSize_R_##K, ovksDFTInit_R_##K, ovksDFTFwd_RTo##FWD##_##K, ovksDFTInv_##INV##ToR_##K
#define DFT_C(C, K) C, C, ovksDFTGetSize_C_##K, ovksDFTInit_C_##K, ovksDFTFwd_CToC_##K, ovksDFTInv_CToC_##K
// Gives one type only, because splitDftCase uses T for all four arrays. The names have the C of a
// complex transform with the suffix of a real type, and that pair selects the split form.
#define DFT_S(T, K) T, ovksDFTGetSize_C_##K, ovksDFTInit_C_##K, ovksDFTFwd_CToC_##K, ovksDFTInv_CToC_##K
// K names the taps type and F the end of the filter name with its underscore. This lets them
// differ: FIR(float, std::int16_t, 32f, _16s) joins ovksFIRSRInit_32f with ovksFIRSR_16s.
#define FIR(T, D, K, F) T, D, firSize<Type##K>, ovksFIRSRInit_##K, ovksFIRSR##F
// K carries its own leading underscore where there is one, since 64f_16s must join as
// ovksIIRInit64f_16s. F is a complete function name, so a wrapper such as iir64f16s can stand in
// for a library function.
#define IIR(T, D, K, F) T, D, ovksIIRGetStateSize##K, ovksIIRInit##K, F
// Passes a single size query but two Init functions, one per direction, and ends with the in-place
// forward transform.
#define DCT(T, K) T, ovksDCTFwdGetSize_##K, ovksDCTFwdInit_##K, ovksDCTInvInit_##K, ovksDCTFwd_##K, ovksDCTInv_##K, \
                  ovksDCTFwd_##K##_I
#define MR(T, D, K, F) T, D, mrSize<Type##K>, ovksFIRMRInit_##K, ovksFIRMR##F
// Written out in full because the mixed filter has its own size query without a type code, so
// mrSize is not needed.
#define MIXED float, Complex32f, ovksFIRMRGetSize32f_32fc, ovksFIRMRInit32f_32fc, ovksFIRMR32f_32fc

// Every kernel family of the transforms and filters: the small, in-cache and
// table-driven real FFT in each layout, the DFT methods (small kernels,
// prime-factor plan, direct table, chirp convolution, the real odd plans and
// the even half-length transform, split arrays), the direct and FFT FIR
// kernels and the IIR vector, block, cascade and converting paths.
const NamedRecordCase kRecordCases[] = {
    {"FFT C 32fc order 6", [](std::size_t o) { return fftCase<FFT_C(Complex32f, 32fc)>(o, 6, 64, 64); }},
    {"FFT C 64fc order 9", [](std::size_t o) { return fftCase<FFT_C(Complex64f, 64fc)>(o, 9, 512, 512); }},
    {"FFT R 32f order 7 CCS", [](std::size_t o) { return fftCase<FFT_R(float, 32f, CCS, CCS)>(o, 7, 128, 130); }},
    {"FFT R 64f order 5 CCS", [](std::size_t o) { return fftCase<FFT_R(double, 64f, CCS, CCS)>(o, 5, 32, 34); }},
    {"FFT R 32f order 3 Pack", [](std::size_t o) { return fftCase<FFT_R(float, 32f, Pack, Pack)>(o, 3, 8, 8); }},
    {"FFT R 32f order 5 CCS", [](std::size_t o) { return fftCase<FFT_R(float, 32f, CCS, CCS)>(o, 5, 32, 34); }},
    {"FFT R 64f order 3 Perm", [](std::size_t o) { return fftCase<FFT_R(double, 64f, Perm, Perm)>(o, 3, 8, 8); }},
    {"FFT R 64f order 1 CCS", [](std::size_t o) { return fftCase<FFT_R(double, 64f, CCS, CCS)>(o, 1, 2, 4); }},
    {"FFT R 32f order 12 Perm",
     [](std::size_t o) { return fftCase<FFT_R(float, 32f, Perm, Perm)>(o, 12, 4096, 4096); }},
    {"FFT R 64f order 11 Pack",
     [](std::size_t o) { return fftCase<FFT_R(double, 64f, Pack, Pack)>(o, 11, 2048, 2048); }},
    {"DFT C 32fc length 45", [](std::size_t o) { return dftCase<DFT_C(Complex32f, 32fc)>(o, 45, 45, 45); }},
    {"DFT C 64fc length 67", [](std::size_t o) { return dftCase<DFT_C(Complex64f, 64fc)>(o, 67, 67, 67); }},
    {"DFT C 32fc length 97", [](std::size_t o) { return dftCase<DFT_C(Complex32f, 32fc)>(o, 97, 97, 97); }},
    {"DFT C 64fc length 83", [](std::size_t o) { return dftCase<DFT_C(Complex64f, 64fc)>(o, 83, 83, 83); }},
    {"DFT C 64fc length 12", [](std::size_t o) { return dftCase<DFT_C(Complex64f, 64fc)>(o, 12, 12, 12); }},
    {"DFT C 32fc length 24", [](std::size_t o) { return dftCase<DFT_C(Complex32f, 32fc)>(o, 24, 24, 24); }},
    {"DFT R 32f length 67 CCS", [](std::size_t o) { return dftCase<DFT_R(float, 32f, CCS, CCS)>(o, 67, 67, 68); }},
    {"DFT R 64f length 1200 CCS",
     [](std::size_t o) { return dftCase<DFT_R(double, 64f, CCS, CCS)>(o, 1200, 1200, 1202); }},
    {"DFT R 32f length 45 Pack", [](std::size_t o) { return dftCase<DFT_R(float, 32f, Pack, Pack)>(o, 45, 45, 45); }},
    {"DFT R 64f length 21 Perm", [](std::size_t o) { return dftCase<DFT_R(double, 64f, Perm, Perm)>(o, 21, 21, 21); }},
    {"DFT R 32f length 14 CCS", [](std::size_t o) { return dftCase<DFT_R(float, 32f, CCS, CCS)>(o, 14, 14, 16); }},
    {"DFT R 64f length 194 Pack",
     [](std::size_t o) { return dftCase<DFT_R(double, 64f, Pack, Pack)>(o, 194, 194, 194); }},
    {"DFT R 32f length 64 Perm", [](std::size_t o) { return dftCase<DFT_R(float, 32f, Perm, Perm)>(o, 64, 64, 64); }},
    {"DFT C 32f split length 45", [](std::size_t o) { return splitDftCase<DFT_S(float, 32f)>(o, 45); }},
    {"DFT C 64f split length 97", [](std::size_t o) { return splitDftCase<DFT_S(double, 64f)>(o, 97); }},
    {"DFT C 32f split length 120", [](std::size_t o) { return splitDftCase<DFT_S(float, 32f)>(o, 120); }},
    {"DFT C 64f split length 45", [](std::size_t o) { return splitDftCase<DFT_S(double, 64f)>(o, 45); }},
    {"DFT C 64f split length 1001", [](std::size_t o) { return splitDftCase<DFT_S(double, 64f)>(o, 1001); }},
    {"FIR 32f direct 13 taps", [](std::size_t o) { return firCase<FIR(float, float, 32f, _32f)>(o, 13, AlgDirect); }},
    {"FIR 32f direct 40 taps", [](std::size_t o) { return firCase<FIR(float, float, 32f, _32f)>(o, 40, AlgDirect); }},
    {"FIR 32f FFT 40 taps", [](std::size_t o) { return firCase<FIR(float, float, 32f, _32f)>(o, 40, AlgFft); }},
    {"FIR 64f direct 11 taps",
     [](std::size_t o) { return firCase<FIR(double, double, 64f, _64f)>(o, 11, AlgDirect); }},
    {"FIR 64f FFT 30 taps", [](std::size_t o) { return firCase<FIR(double, double, 64f, _64f)>(o, 30, AlgFft); }},
    {"FIR 64fc auto 9 taps",
     [](std::size_t o) { return firCase<FIR(Complex64f, Complex64f, 64fc, _64fc)>(o, 9, AlgAuto); }},
    {"FIR 32fc FFT 21 taps",
     [](std::size_t o) { return firCase<FIR(Complex32f, Complex32f, 32fc, _32fc)>(o, 21, AlgFft); }},
    // The shortest filters' blocks go through the scalar FFT kernels, on the
    // work buffer where the caller put it.
    {"FIR 32fc FFT 1 tap", [](std::size_t o) { return firCase<FIR(Complex32f, Complex32f, 32fc, _32fc)>(o, 1, AlgFft); }},
    {"FIR 32fc FFT 2 taps",
     [](std::size_t o) { return firCase<FIR(Complex32f, Complex32f, 32fc, _32fc)>(o, 2, AlgFft); }},
    {"FIR 32f taps over 32fc direct 7 taps",
     [](std::size_t o) {
       // Spelled out without the FIR macro, which would put an underscore before the type in the
       // Init name and use firSize for the query. The mixed form has neither.
       return firCase<float, Complex32f, ovksFIRSRGetSize32f_32fc, ovksFIRSRInit32f_32fc, ovksFIRSR32f_32fc>(
           o, 7, AlgDirect);
     }},
    {"FIR 32f taps over 16s direct 10 taps",
     [](std::size_t o) { return firCase<FIR(float, std::int16_t, 32f, _16s)>(o, 10, AlgDirect); }},
    {"FIR 32fc taps over 16sc direct 5 taps",
     [](std::size_t o) { return firCase<FIR(Complex32f, Complex16s, 32fc, _16sc)>(o, 5, AlgDirect); }},
    {"IIR 32f order 3",
     [](std::size_t o) { return iirCase<IIR(float, float, _32f, ovksIIR_32f)>(o, 3, kAr3, 3); }},
    {"IIR 32f order 12", [](std::size_t o) { return iirCase<IIR(float, float, _32f, ovksIIR_32f)>(o, 12, arTaps(12), 12); }},
    {"IIR 32f three biquads",
     [](std::size_t o) { return iirCase<IIR(float, float, _BiQuad_32f, ovksIIR_32f)>(o, 3, kBq3, 6); }},
    {"IIR 32f direct-form-1 biquads",
     [](std::size_t o) { return iirCase<IIR(float, float, _BiQuad_DF1_32f, ovksIIR_32f)>(o, 2, kBq2, 8); }},
    {"IIR 64f two biquads",
     [](std::size_t o) { return iirCase<IIR(double, double, _BiQuad_64f, ovksIIR_64f)>(o, 2, kBq2, 4); }},
    {"IIR 64f order 2", [](std::size_t o) { return iirCase<IIR(double, double, _64f, ovksIIR_64f)>(o, 2, kAr2, 2); }},
    {"IIR 64f order 10",
     [](std::size_t o) { return iirCase<IIR(double, double, _64f, ovksIIR_64f)>(o, 10, arTaps(10), 10); }},
    {"IIR 32fc order 2",
     [](std::size_t o) { return iirCase<IIR(Complex32f, Complex32f, _32fc, ovksIIR_32fc)>(o, 2, kAr2, 2); }},
    {"IIR 32fc order 9",
     [](std::size_t o) { return iirCase<IIR(Complex32f, Complex32f, _32fc, ovksIIR_32fc)>(o, 9, arTaps(9), 9); }},
    {"IIR 64fc order 3",
     [](std::size_t o) { return iirCase<IIR(Complex64f, Complex64f, _64fc, ovksIIR_64fc)>(o, 3, kAr3, 3); }},
    {"IIR 64fc order 10",
     [](std::size_t o) { return iirCase<IIR(Complex64f, Complex64f, _64fc, ovksIIR_64fc)>(o, 10, arTaps(10), 10); }},
    {"IIR 64fc two biquads",
     [](std::size_t o) { return iirCase<IIR(Complex64f, Complex64f, _BiQuad_64fc, ovksIIR_64fc)>(o, 2, kBq2, 4); }},
    {"IIR 32fc two biquads",
     [](std::size_t o) { return iirCase<IIR(Complex32f, Complex32f, _BiQuad_32fc, ovksIIR_32fc)>(o, 2, kBq2, 4); }},
    {"IIR 64f over 16s order 3",
     [](std::size_t o) { return iirCase<IIR(double, std::int16_t, 64f_16s, iir64f16s)>(o, 3, kAr3, 3); }},
    {"IIR 32f biquads over three channels", channels32f},
    {"IIR 64f biquads over three 32s channels", channels64f32s},
    {"DCT 32f length 8", [](std::size_t o) { return dctCase<DCT(float, 32f)>(o, 8); }},
    {"DCT 64f length 4", [](std::size_t o) { return dctCase<DCT(double, 64f)>(o, 4); }},
    {"DCT 32f length 64", [](std::size_t o) { return dctCase<DCT(float, 32f)>(o, 64); }},
    {"DCT 64f length 128", [](std::size_t o) { return dctCase<DCT(double, 64f)>(o, 128); }},
    {"DCT 32f length 30", [](std::size_t o) { return dctCase<DCT(float, 32f)>(o, 30); }},
    {"DCT 64f length 45", [](std::size_t o) { return dctCase<DCT(double, 64f)>(o, 45); }},
    {"DCT 32f length 100", [](std::size_t o) { return dctCase<DCT(float, 32f)>(o, 100); }},
    {"DCT 64f length 321", [](std::size_t o) { return dctCase<DCT(double, 64f)>(o, 321); }},
    {"FIR MR 32f direct 3/2", [](std::size_t o) { return mrCase<MR(float, float, 32f, _32f)>(o, 24, 3, 1, 2, 1); }},
    {"FIR MR 32f decimating 1/3", [](std::size_t o) { return mrCase<MR(float, float, 32f, _32f)>(o, 5, 1, 0, 3, 2); }},
    {"FIR MR 64f indexed 2/3", [](std::size_t o) { return mrCase<MR(double, double, 64f, _64f)>(o, 3, 2, 1, 3, 0); }},
    {"FIR MR 64f direct 1/2", [](std::size_t o) { return mrCase<MR(double, double, 64f, _64f)>(o, 21, 1, 0, 2, 1); }},
    {"FIR MR 32fc 2/3", [](std::size_t o) { return mrCase<MR(Complex32f, Complex32f, 32fc, _32fc)>(o, 11, 2, 0, 3, 2); }},
    {"FIR MR 64fc 3/1", [](std::size_t o) { return mrCase<MR(Complex64f, Complex64f, 64fc, _64fc)>(o, 7, 3, 2, 1, 0); }},
    {"FIR MR 32f taps over 32fc 2/1",
     [](std::size_t o) { return mrCase<MIXED>(o, 9, 2, 0, 1, 0); }},
    {"FIR MR 32f taps over 32fc 3/2",
     [](std::size_t o) { return mrCase<MIXED>(o, 10, 3, 1, 2, 1); }},
    {"FIR MR 32f taps over 32fc 1/2",
     [](std::size_t o) { return mrCase<MIXED>(o, 8, 1, 0, 2, 1); }},
    {"FIR MR 32f taps over 16s 2/3", [](std::size_t o) { return mrCase<MR(float, std::int16_t, 32f, _16s)>(o, 8, 2, 1, 3, 2); }},
    {"FIR MR 32fc taps over 16sc 3/2",
     [](std::size_t o) { return mrCase<MR(Complex32f, Complex16s, 32fc, _16sc)>(o, 6, 3, 0, 2, 1); }},
};

#undef FFT_R
#undef FFT_C
#undef DFT_R
#undef DFT_C
#undef DFT_S
#undef FIR
#undef IIR
#undef DCT
#undef MR
#undef MIXED

// Runs each case at offset 0 and takes that result as the reference for offsets 1 to 7. What is
// checked is that the bytes agree between offsets, not that the transforms are numerically right.
TEST(SignalOddAddress, RecordsAndBuffersAtOddAddressesMatchAlignedOnes) {
  for (const auto& c : kRecordCases) {
    const auto aligned = c.run(0);
    // A reference that failed would still equal other runs failing in the same way, so both
    // statuses must be zero before anything is compared. They sit in the last two bytes, where
    // withStatus put them. ASSERT ends the whole test here, so the cases after a failing one are
    // not run.
    ASSERT_EQ(aligned[aligned.size() - 2], 0) << c.name << ": init status";
    ASSERT_EQ(aligned.back(), 0) << c.name << ": call status";
    // The vectors include the statuses, so an error that occurs only at one offset is caught
    // without a check of its own. Each offset is reported separately, which shows whether a
    // failure depends on one alignment or on all of them.
    for (std::size_t off = 1; off < 8; ++off) EXPECT_EQ(c.run(off), aligned) << c.name << " at offset " << off;
  }
}

}  // namespace
