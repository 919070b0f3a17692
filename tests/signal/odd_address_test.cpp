// Signal entries at odd addresses: each array at byte offsets 1 to 7 from a
// 64-byte boundary (arrays of one call at different offsets) gives the status
// and the bytes of the aligned call; the transform records built at odd
// addresses in odd buffers give the results of aligned ones.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <iterator>
#include <vector>

#include "common/odd_args.h"
#include "ovks.h"

namespace {

// Entry and the index of its length argument.
#define L OVK_ODD_ENTRY_LEN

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

TEST(SignalOddAddress, EveryArrayEntryMatchesTheAlignedCall) {
  for (const auto& e : kEntries) EXPECT_EQ(e.firstDiff(), 0) << e.name << ": first differing offset";
}

// Record, init and work buffers, source and destination of one transform or
// filter, each at its own offset; returns the statuses and the output bytes.
using RecordCase = std::vector<std::uint8_t> (*)(std::size_t offset);

std::vector<std::uint8_t> withStatus(StatusCode a, StatusCode b, std::vector<std::uint8_t> out) {
  out.push_back(static_cast<std::uint8_t>(a));
  out.push_back(static_cast<std::uint8_t>(b));
  return out;
}

template <class T, class D, auto GetSize, auto Init, auto Fwd>
std::vector<std::uint8_t> fftCase(std::size_t off, int order, std::size_t srcN, std::size_t dstN) {
  int spec = 0, init = 0, work = 0;
  GetSize(order, FftDivInvByN, HintNone, &spec, &init, &work);
  ovktest::OddBlock specMem(static_cast<std::size_t>(spec), off), initMem(static_cast<std::size_t>(init), (off + 1) % 8),
      workMem(static_cast<std::size_t>(work), (off + 2) % 8), src(srcN * sizeof(T), (off + 3) % 8),
      dst(dstN * sizeof(D), (off + 5) % 8);
  src.fill<T>();
  FftSpec* p = nullptr;
  const StatusCode s = Init(&p, order, FftDivInvByN, HintNone, specMem.get(), initMem.get());
  const StatusCode f = Fwd(src.as<T>(), dst.as<D>(), p, workMem.get());
  return withStatus(s, f, dst.bytes());
}

template <class T, class D, auto GetSize, auto Init, auto Fwd>
std::vector<std::uint8_t> dftCase(std::size_t off, int length, std::size_t srcN, std::size_t dstN) {
  int spec = 0, init = 0, work = 0;
  GetSize(length, FftDivFwdByN, HintNone, &spec, &init, &work);
  ovktest::OddBlock specMem(static_cast<std::size_t>(spec), off), initMem(static_cast<std::size_t>(init), (off + 1) % 8),
      workMem(static_cast<std::size_t>(work), (off + 2) % 8), src(srcN * sizeof(T), (off + 3) % 8),
      dst(dstN * sizeof(D), (off + 5) % 8);
  src.fill<T>();
  const StatusCode s = Init(length, FftDivFwdByN, HintNone, specMem.get(), initMem.get());
  const StatusCode f = Fwd(src.as<T>(), dst.as<D>(), reinterpret_cast<const DftSpec*>(specMem.get()), workMem.get());
  return withStatus(s, f, dst.bytes());
}

template <class T, auto Init, auto Filter>
std::vector<std::uint8_t> firCase(std::size_t off, int taps, DataTypeCode type, AlgorithmWord alg) {
  constexpr int kN = 301;
  int spec = 0, work = 0;
  ovksFIRSRGetSize(taps, type, &spec, &work);
  ovktest::OddBlock tapMem(static_cast<std::size_t>(taps) * sizeof(T), (off + 7) % 8),
      specMem(static_cast<std::size_t>(spec), off), workMem(static_cast<std::size_t>(work), (off + 1) % 8),
      src(kN * sizeof(T), (off + 3) % 8), dst(kN * sizeof(T), (off + 5) % 8),
      dly(static_cast<std::size_t>(taps - 1) * sizeof(T), (off + 6) % 8),
      dlyOut(static_cast<std::size_t>(taps - 1) * sizeof(T), (off + 2) % 8);
  tapMem.fill<T>();
  src.fill<T>();
  dly.fill<T>();
  const StatusCode s = Init(tapMem.as<T>(), taps, alg, specMem.get());
  const StatusCode f = Filter(src.as<T>(), dst.as<T>(), kN, specMem.get(), dly.as<T>(), dlyOut.as<T>(), workMem.get());
  auto out = dst.bytes();
  const auto d = dlyOut.bytes();
  out.insert(out.end(), d.begin(), d.end());
  return withStatus(s, f, out);
}

template <class T, auto GetSize, auto Init, auto Filter>
std::vector<std::uint8_t> iirCase(std::size_t off, int order, const std::vector<double>& taps, std::size_t dly) {
  constexpr int kN = 157;
  int bytes = 0;
  GetSize(order, &bytes);
  ovktest::OddBlock state(static_cast<std::size_t>(bytes), off), tapMem(taps.size() * sizeof(T), (off + 7) % 8),
      dlyMem(dly * sizeof(T), (off + 6) % 8), src(kN * sizeof(T), (off + 3) % 8), dst(kN * sizeof(T), (off + 5) % 8);
  for (std::size_t i = 0; i < taps.size(); ++i) {
    const T v = static_cast<T>(taps[i]);
    std::memcpy(tapMem.get() + i * sizeof(T), &v, sizeof(T));
  }
  dlyMem.fill<T>();
  src.fill<T>();
  IirState* p = nullptr;
  const StatusCode s = Init(&p, tapMem.as<T>(), order, dlyMem.as<T>(), state.get());
  const StatusCode f = Filter(src.as<T>(), dst.as<T>(), kN, p);
  return withStatus(s, f, dst.bytes());
}

struct NamedRecordCase {
  const char* name;
  RecordCase run;
};

const NamedRecordCase kRecordCases[] = {
    {"FFT C 32fc order 6",
     [](std::size_t o) {
       return fftCase<Complex32f, Complex32f, ovksFFTGetSize_C_32fc, ovksFFTInit_C_32fc, ovksFFTFwd_CToC_32fc>(o, 6, 64,
                                                                                                         64);
     }},
    {"FFT C 64fc order 9",
     [](std::size_t o) {
       return fftCase<Complex64f, Complex64f, ovksFFTGetSize_C_64fc, ovksFFTInit_C_64fc, ovksFFTFwd_CToC_64fc>(o, 9, 512,
                                                                                                         512);
     }},
};

// The same at odd addresses where the real FFT, the DFT and the FIR and IIR
// kernels still form typed accesses from caller addresses: the results match,
// but the sanitizer builds leave these out (their test presets filter
// *UndefinedBehaviourOpen*) until those kernels load and store unaligned.
const NamedRecordCase kOpenRecordCases[] = {
    {"FFT R 32f order 7",
     [](std::size_t o) {
       return fftCase<float, float, ovksFFTGetSize_R_32f, ovksFFTInit_R_32f, ovksFFTFwd_RToCCS_32f>(o, 7, 128, 130);
     }},
    {"FFT R 64f order 5",
     [](std::size_t o) {
       return fftCase<double, double, ovksFFTGetSize_R_64f, ovksFFTInit_R_64f, ovksFFTFwd_RToCCS_64f>(o, 5, 32, 34);
     }},
    {"DFT C 32fc length 45",
     [](std::size_t o) {
       return dftCase<Complex32f, Complex32f, ovksDFTGetSize_C_32fc, ovksDFTInit_C_32fc, ovksDFTFwd_CToC_32fc>(o, 45, 45,
                                                                                                         45);
     }},
    {"DFT C 64fc length 67",
     [](std::size_t o) {
       return dftCase<Complex64f, Complex64f, ovksDFTGetSize_C_64fc, ovksDFTInit_C_64fc, ovksDFTFwd_CToC_64fc>(o, 67, 67,
                                                                                                         67);
     }},
    {"DFT R 32f length 67",
     [](std::size_t o) {
       return dftCase<float, float, ovksDFTGetSize_R_32f, ovksDFTInit_R_32f, ovksDFTFwd_RToCCS_32f>(o, 67, 67, 68);
     }},
    {"DFT R 64f length 1200",
     [](std::size_t o) {
       return dftCase<double, double, ovksDFTGetSize_R_64f, ovksDFTInit_R_64f, ovksDFTFwd_RToCCS_64f>(o, 1200, 1200,
                                                                                                   1202);
     }},
    {"FIR 32f direct 13 taps",
     [](std::size_t o) { return firCase<float, ovksFIRSRInit_32f, ovksFIRSR_32f>(o, 13, Type32f, AlgDirect); }},
    {"FIR 32f FFT 40 taps",
     [](std::size_t o) { return firCase<float, ovksFIRSRInit_32f, ovksFIRSR_32f>(o, 40, Type32f, AlgFft); }},
    {"FIR 64fc auto 9 taps",
     [](std::size_t o) { return firCase<Complex64f, ovksFIRSRInit_64fc, ovksFIRSR_64fc>(o, 9, Type64fc, AlgAuto); }},
    {"IIR 32f order 3",
     [](std::size_t o) {
       return iirCase<float, ovksIIRGetStateSize_32f, ovksIIRInit_32f, ovksIIR_32f>(
           o, 3, {0.5, 0.25, 0.125, 0.0625, 1, -0.2, 0.1, -0.05}, 3);
     }},
    {"IIR 64f two biquads",
     [](std::size_t o) {
       return iirCase<double, ovksIIRGetStateSize_BiQuad_64f, ovksIIRInit_BiQuad_64f, ovksIIR_64f>(
           o, 2, {0.5, 0.3, 0.1, 1, -0.4, 0.2, 0.25, -0.1, 0.05, 2, 0.3, -0.1}, 4);
     }},
};

void expectRecordCases(const NamedRecordCase* cases, std::size_t n) {
  for (std::size_t k = 0; k < n; ++k) {
    const auto& c = cases[k];
    const auto aligned = c.run(0);
    ASSERT_EQ(aligned[aligned.size() - 2], 0) << c.name << ": init status";
    ASSERT_EQ(aligned.back(), 0) << c.name << ": call status";
    for (std::size_t off = 1; off < 8; ++off) EXPECT_EQ(c.run(off), aligned) << c.name << " at offset " << off;
  }
}

TEST(SignalOddAddress, RecordsAndBuffersAtOddAddressesMatchAlignedOnes) {
  expectRecordCases(kRecordCases, std::size(kRecordCases));
}

TEST(SignalOddAddress, UndefinedBehaviourOpenRecordsMatchAlignedOnes) {
  expectRecordCases(kOpenRecordCases, std::size(kOpenRecordCases));
}

}  // namespace
