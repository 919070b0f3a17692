/* Shared types of the ovk libraries: status codes, enumerations and records.
 * Every library of the family declares its functions in terms of these. */
#ifndef OVKTYPES_H
#define OVKTYPES_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(_WIN32)
#define OVK_API
#else
/* Keeps a declaration exported even when the library is built with hidden symbols by default.
   Under _WIN32 the macro is empty, so a declaration there carries no import or export marking of
   its own. */
#define OVK_API __attribute__((visibility("default")))
#endif

/* Result of every exported function: 0 success, negative errors (nothing was
 * written), positive warnings (the result is complete or reduced as named). */
typedef int32_t StatusCode;

/* Each value is written out because callers compiled against this header hold the numbers, so
   renumbering an entry breaks them. The sequence has gaps (-3, -15 and -48 are absent), so a table
   indexed by the negated code needs entries for the holes. Functions return the fixed-width
   StatusCode rather than an enum type, whose width the compiler may choose. */
enum {
  StatusOk = 0,
  StatusFailed = -1,
  StatusGeneralFailure = -2,
  StatusNoRoom = -4,
  StatusBadArgument = -5,
  StatusBadSize = -6,
  StatusBadRange = -7,
  StatusNullPointer = -8,
  StatusMemoryFault = -9,
  StatusZeroDivision = -10,
  StatusOutOfRange = -11,
  StatusEmptyValueRange = -12,
  StatusSpecMismatch = -13,
  StatusUnsupportedMode = -14,
  StatusBadStep = -16,
  StatusBadFftOrder = -17,
  StatusBadNormalization = -18,
  StatusBadThresholds = -19,
  StatusNegativeLevel = -20,
  StatusMomentTooSmall = -21,
  StatusBadMirrorAxis = -22,
  StatusBadInterpolation = -23,
  StatusBadResizeFactor = -24,
  StatusBadIirOrder = -25,
  StatusBadTapsLength = -26,
  StatusBadGoertzelFrequency = -27,
  StatusBadRatePhase = -28,
  StatusBadRateFactor = -29,
  StatusBadSamplingPhase = -30,
  StatusBadSamplingFactor = -31,
  StatusNegativeShift = -32,
  StatusBadMaskSize = -33,
  StatusAnchorOutsideMask = -34,
  StatusBadWaveletFilter = -35,
  StatusNegativeTolerance = -36,
  StatusStepBelowRow = -37,
  StatusNegativeMagnitude = -38,
  StatusKaiserAlphaTooLarge = -39,
  StatusBadTriangleAsymmetry = -40,
  StatusBadTrianglePhase = -41,
  StatusBadTriangleFrequency = -42,
  StatusBadTriangleMagnitude = -43,
  StatusBadTonePhase = -44,
  StatusBadToneFrequency = -45,
  StatusBadToneMagnitude = -46,
  StatusBadChannelLayout = -47,
  StatusBadValueBounds = -49,
  StatusBadAlphaOperation = -50,
  StatusZeroDivisor = -51,
  StatusBadChannelOfInterest = -52,
  StatusBadChannelNumber = -53,
  StatusBadLevelCount = -54,
  StatusBadNoiseAmount = -55,
  StatusSingularCoefficients = -56,
  StatusBadSourceRect = -57,
  StatusDegenerateQuad = -58,
  StatusBadDataType = -59,
  StatusBadChannelOrder = -60,
  StatusTooFewLutLevels = -106,
  StatusTooFewHistogramLevels = -107,
  StatusStepNotElementMultiple = -108,
  StatusBadNoiseLevel = -125,
  StatusBadMatrixStride = -182,
  StatusBadSparsePattern = -194,
  StatusSingularMatrix = -195,
  StatusBadCodeLengths = -200,
  StatusBadDesignOrder = -206,
  StatusBadCutoff = -208,
  StatusBadPassbandTolerance = -209,
  StatusQualityUndefined = -210,
  StatusBadCenterWeight = -211,
  StatusBadDecimationFraction = -212,
  StatusBadRoundMode = -213,
  StatusCorruptLzoInput = -214,
  StatusBadDitherKind = -224,
  StatusBadBorderType = -225,
  StatusOddChromaGeometry = -227,
  StatusBadAlgorithmWord = -228,
  StatusBadNormKind = -229,
  StatusBadDerivativeKernel = -230,
  StatusBadWarpDirection = -231,
  StatusSizeBeyondIntRange = -232,
  StatusBadQuadTransformKind = -233,
  StatusSignalShorterThanOrder = -234,
  StatusInPlaceRefused = -9998,

  /* From here on the codes are positive, so failure has to be tested with status < 0. A test
     against StatusOk would throw away a usable result, for example one that came with
     StatusZeroDivisorMet (2). */
  StatusNothingToDo = 1,
  StatusZeroDivisorMet = 2,
  StatusNegativeSqrtMet = 3,
  StatusZeroReciprocalMet = 4,
  StatusEvenMaskReduced = 5,
  StatusLogOfZeroMet = 7,
  StatusLogOfNegativeMet = 8,
  StatusNonFiniteInput = 9,
  StatusOverflowMet = 12,
  StatusUnderflowMet = 17,
  StatusPoleMet = 18,
  StatusOutsideDomainMet = 19,
  StatusQuadNotParallelogram = 28,
  StatusSourceOutsideImage = 29,
  StatusNoDestinationOverlap = 30,
  StatusInputExhausted = 32,
  StatusOutputFull = 33,
  StatusSizeNotSubsamplingMultiple = 35,
  StatusKernelNotSymmetric = 38,
  StatusEvenWeightReduced = 39,
  StatusVolumeOriginOutside = 40,
  StatusAntialiasingIgnored = 46,
  StatusSortNotCompleted = 47,
  StatusRegionReduced = 48,
  StatusRoundFlagIgnored = 52
};

/* Element types. */
typedef uint16_t Real16f; /* IEEE half precision, bit pattern */
/* The real part comes first in every complex type here, so an array reads as re, im, re, im.
   Swapping the fields would silently conjugate and rotate all data exchanged with callers. */
typedef struct { int8_t re; int8_t im; } Complex8s;
typedef struct { int16_t re; int16_t im; } Complex16s;
typedef struct { int32_t re; int32_t im; } Complex32s;
typedef struct { int64_t re; int64_t im; } Complex64s;
/* Both parts are raw bit patterns in a uint16_t, so ordinary arithmetic on them compiles but is
   wrong. 1.0 is 0x3C00, and adding it to itself as an integer gives 0x7800, which reads back as
   32768.0 instead of 2.0. */
typedef struct { Real16f re; Real16f im; } Complex16f;
typedef struct { float re; float im; } Complex32f;
typedef struct { double re; double im; } Complex64f;

/* Geometry. */
typedef struct { int32_t width; int32_t height; } ImageSize;
/* The 64-bit form is needed once a dimension exceeds 2147483647. With the 32-bit ImageSize, widen
   before multiplying: 50000 by 50000 is 2500000000, which already overflows int32_t. The two
   structs differ in size, so a pointer to one can't stand in for the other. */
typedef struct { int64_t width; int64_t height; } ImageSizeL;
typedef struct { int32_t x; int32_t y; } ImagePoint;
typedef struct { int64_t x; int64_t y; } ImagePointL;
typedef struct { float x; float y; } ImagePoint32f;
typedef struct { int32_t x; int32_t y; int32_t width; int32_t height; } ImageRect;
typedef struct { int64_t x; int64_t y; int64_t width; int64_t height; } ImageRectL;
typedef struct { int32_t width; int32_t height; int32_t depth; } VolumeSize;
typedef struct { int64_t width; int64_t height; int64_t depth; } VolumeSizeL;
typedef struct {
  int32_t x; int32_t y; int32_t z; int32_t width; int32_t height; int32_t depth;
} VolumeRegion;
typedef struct { int32_t x; int32_t y; int32_t z; } VolumePoint;

/* Constant record returned by every library's version function. */
typedef struct {
  int32_t major;
  int32_t minor;
  int32_t patchLevel;
  int32_t revision;
  /* Four characters fill this array with no room for a terminator, so read it with a length limit
     of 4. The four integers before it occupy bytes 0 to 15; on x86-64 it ends at byte 20 and
     padding carries the next pointer to 24. */
  char targetCode[4];
  const char* name;
  const char* version;
  const char* buildDate;
  int32_t soVersion;
} VersionRecord;

/* Records built in caller memory; their layout is private to the library. */
typedef struct ResizeSpec ResizeSpec;
/* These types stay incomplete here, so callers can hold pointers to them but can't declare one or
   take its sizeof. The separate struct tags let the compiler diagnose a record of one kind being
   passed where another is expected. */
typedef struct WarpSpec WarpSpec;
typedef struct FftSpec FftSpec;
typedef struct DftSpec DftSpec;
typedef struct DctSpec DctSpec;
typedef struct TransformDescriptor TransformDescriptor;
typedef struct TransformBackend TransformBackend;
typedef struct EngineFftSpec EngineFftSpec;
typedef struct EngineDftSpec EngineDftSpec;
typedef struct IirState IirState;
typedef struct Fft2DSpec Fft2DSpec;
typedef struct Dft2DSpec Dft2DSpec;
typedef struct Dct2DSpec Dct2DSpec;
typedef struct FilterBorderSpec FilterBorderSpec;
typedef struct BilateralBorderSpec BilateralBorderSpec;
typedef struct FilterBilateralSpec FilterBilateralSpec;
typedef struct MorphologySpec MorphologySpec;
typedef struct GaussianSpec GaussianSpec;
typedef struct GaussianBorderSpec GaussianBorderSpec;
typedef struct SeparableFilterSpec SeparableFilterSpec;
typedef struct PyramidRecord PyramidRecord;
typedef struct DeconvFftState DeconvFftState;
typedef struct DeconvLrState DeconvLrState;
typedef struct WaveletFwdSpec WaveletFwdSpec;
typedef struct WaveletInvSpec WaveletInvSpec;

/* Identifier word at the start of a spec or state record. */
typedef uint32_t SpecId;

/* Border word of bordered image and volume functions: the kind in the low
 * four bits, "readable beyond this side" flags above it. */
typedef int32_t BorderType;
/* The kinds are plain numbers, not bits: BorderMirror (3) equals BorderReplicate | BorderWrap.
   Mask with 0xF and compare for equality, then test the flags. BorderReplicate | BorderInMemTop |
   BorderInMemLeft is 0x51. BorderInMemAll covers just the four flags 0x10 to 0x80, not those from
   0x100 up. */
enum {
  BorderReplicate = 1,
  BorderWrap = 2,
  BorderMirror = 3,
  BorderMirrorRepeat = 4,
  BorderNeutral = 5,
  BorderConstant = 6,
  BorderTransparent = 7,
  BorderInMemTop = 0x10,
  BorderInMemBottom = 0x20,
  BorderInMemLeft = 0x40,
  BorderInMemRight = 0x80,
  BorderInMemAll = 0xF0,
  BorderInMemTop2 = 0x100,
  BorderInMemBottom2 = 0x200,
  BorderInMemLeft2 = 0x400,
  BorderInMemRight2 = 0x800
};

typedef int32_t InterpolationKind;
/* Compare these for equality, since 5, 6 and 7 share bits with InterpCubic (4). InterpSmoothEdge
   has to be masked off first: with InterpLinear it gives 0x80000002, a negative word that matches
   no entry. */
enum {
  InterpNone = 0,
  InterpNearest = 1,
  InterpLinear = 2,
  InterpCubic = 4,
  InterpCubicSecond = 5,
  InterpCubicParam = 6,
  InterpCubicFourth = 7,
  InterpSuper = 8,
  InterpLanczos = 16
};
/* Remap flag; the top bit of the 32-bit word. */
#define InterpSmoothEdge ((int32_t)(-2147483647 - 1))

typedef int32_t RoundMode;
/* The flag lies above the mode values, so RoundNearestAway with RoundModeFlag is 0x12 and the mode
   comes back by clearing 0x10. The modes differ on ties: 2.5 becomes 2, 2 and 3 in the order
   listed. */
enum {
  RoundTowardZero = 0,
  RoundNearestEven = 1,
  RoundNearestAway = 2,
  RoundModeFlag = 0x10
};

/* Fixed fractions of the decimation filters. */
typedef int32_t DecimationFraction;
enum { Fraction1of2 = 0, Fraction3of5 = 1, Fraction2of3 = 2, Fraction7of10 = 3, Fraction3of4 = 4 };

typedef int32_t AlgorithmHint;
enum { HintNone = 0, HintFast = 1, HintAccurate = 2 };

typedef int32_t CmpOp;
/* The order is symmetric, so swapping the operands turns a code into 4 minus itself: a < b (0) is
   b > a (4). That is not negation, as the opposite of CmpLess is CmpGreaterEq (3). */
enum { CmpLess = 0, CmpLessEq = 1, CmpEq = 2, CmpGreaterEq = 3, CmpGreater = 4 };

/* Zero-crossing measures over adjacent pairs: negative products, differing
 * sign bits, or half the summed |sgn(x[i+1]) - sgn(x[i])|. */
typedef int32_t ZeroCrossKind;
/* The measures disagree around zeros. For -1, 0, 1 the products are never negative and give 0, the
   sign bits differ once and give 1, and the sign differences give 0.5 + 0.5 = 1. */
enum { ZeroCrossProduct = 0, ZeroCrossSignBit = 1, ZeroCrossSignDiff = 2 };

/* Pattern-match approach: automatic, pairwise or blocked (never changes the
 * result). */
typedef int32_t PatternSearchMode;
enum { SearchAuto = 0, SearchPairwise = 1, SearchBlocked = 2 };

typedef int32_t DataTypeCode;
/* The codes are labels with gaps and carry no element size. Type1u is 0, so a zeroed variable
   names a real type rather than an unset one. */
enum {
  Type1u = 0,
  Type8u = 1,
  Type16u = 5,
  Type16s = 7,
  Type32u = 9,
  Type32s = 11,
  Type32f = 13,
  Type32fc = 14,
  Type64u = 15,
  Type64s = 17,
  Type64f = 19,
  Type64fc = 20
};

typedef int32_t ChannelCode;
/* ChannelsAC4 is 9, so this code can't be used directly as a channel count in step or offset
   arithmetic. */
enum { ChannelsC1 = 1, ChannelsC3 = 3, ChannelsC4 = 4, ChannelsAC4 = 9 };

typedef int32_t MirrorAxis;
enum {
  MirrorRows = 0,
  MirrorColumns = 1,
  MirrorBoth = 2,
  MirrorMainDiagonal = 3,
  MirrorAntiDiagonal = 4
};

typedef int32_t FftNormFlag;
/* For N = 8, FftDivBySqrtN scales each direction by about 0.354, and either one-sided flag puts
   the whole 1/8 in one direction. With FftNoDivision a forward and inverse pair returns 8 times
   the input. */
enum { FftDivFwdByN = 1, FftDivInvByN = 2, FftDivBySqrtN = 4, FftNoDivision = 8 };

typedef int32_t WarpDirection;
enum { WarpForward = 0, WarpBackward = 1 };

typedef int32_t QuadTransformKind;
enum { QuadAffine = 0, QuadPerspective = 1 };

typedef int32_t MaskSizeCode;
/* The two decimal digits are the two mask dimensions in the order of the name: Mask1x5 is 15,
   split by 15 / 10 and 15 % 10. */
enum {
  Mask1x3 = 13,
  Mask1x5 = 15,
  Mask3x1 = 31,
  Mask3x3 = 33,
  Mask5x1 = 51,
  Mask5x5 = 55
};

/* Algorithm word of convolution and correlation: algorithm, normalisation and
 * result shape in separate byte fields. */
typedef int32_t AlgorithmWord;
/* The zero entries can't be detected with a bit test; isolate each byte and compare. AlgFft |
   AlgNormB | AlgShapeSame is 0x20202, and a plain 0 means automatic, unnormalised and full. */
enum {
  AlgAuto = 0,
  AlgDirect = 1,
  AlgFft = 2,
  AlgNormNone = 0,
  AlgNormA = 0x100,
  AlgNormB = 0x200,
  AlgShapeFull = 0,
  AlgShapeValid = 0x10000,
  AlgShapeSame = 0x20000
};

typedef int32_t AlphaOp;
/* Each Premul code is its plain counterpart plus 6, as AlphaAtop (3) and AlphaAtopPremul (9) show,
   so entries must be added to both halves together. */
enum {
  AlphaOver = 0,
  AlphaIn = 1,
  AlphaOut = 2,
  AlphaAtop = 3,
  AlphaXor = 4,
  AlphaPlus = 5,
  AlphaOverPremul = 6,
  AlphaInPremul = 7,
  AlphaOutPremul = 8,
  AlphaAtopPremul = 9,
  AlphaXorPremul = 10,
  AlphaPlusPremul = 11
};

typedef int32_t NormKind;
enum { NormKindOne = 1, NormL1 = 2, NormL2 = 4 };
typedef int32_t BilateralKind;
enum { BilateralGauss = 100 };

typedef int32_t DerivativeKernel;
enum { DerivSobel = 2, DerivScharr = 5, DerivCentral = 8 };

typedef int32_t BayerGrid;
/* Each name spells the 2 by 2 cell row by row. Moving the origin one column swaps 0 with 2 and 1
   with 3; moving it one row turns a code into 3 minus itself. */
enum { BayerBGGR = 0, BayerRGGB = 1, BayerGBRG = 2, BayerGRBG = 3 };

typedef int32_t DitherKind;
enum {
  DitherNone = 0,
  DitherFloydSteinberg = 1,
  DitherDiffusionA = 2,
  DitherDiffusionB = 3,
  DitherBayer = 4
};

/* Accuracy class of a vector-math export; the value is the slot of the
 * function's kernel table. */
typedef int32_t MathAccuracy;
/* Because the values index tables, reordering them selects the wrong kernel. They are not a
   ranking: AccuracyFast is the largest. */
enum {
  AccuracyLow = 0,  /* _A21, _A50 */
  AccuracyHigh = 1, /* _A24, _A53 and unsuffixed */
  AccuracyFast = 2  /* _A11, _A26 */
};

/* Layout pins of the records callers see. */
#if defined(__cplusplus)
#define OVK_LAYOUT_CHECK(name, cond) static_assert(cond, #name)
#elif defined(__STDC_VERSION__) && __STDC_VERSION__ >= 201112L
#define OVK_LAYOUT_CHECK(name, cond) _Static_assert(cond, #name)
#else
/* Before C11 a false condition yields an array of size -1, which fails to compile. The name
   becomes part of a typedef, so each check needs its own. */
#define OVK_LAYOUT_CHECK(name, cond) typedef char ovk_layout_##name[(cond) ? 1 : -1]
#endif
#if defined(__x86_64__) || defined(_M_X64)
/* These offsets assume 8-byte pointers, hence the x86-64 guard. */
OVK_LAYOUT_CHECK(version_target, offsetof(VersionRecord, targetCode) == 16);
OVK_LAYOUT_CHECK(version_name, offsetof(VersionRecord, name) == 24);
OVK_LAYOUT_CHECK(version_text, offsetof(VersionRecord, version) == 32);
OVK_LAYOUT_CHECK(version_date, offsetof(VersionRecord, buildDate) == 40);
OVK_LAYOUT_CHECK(version_so, offsetof(VersionRecord, soVersion) == 48);
/* soVersion ends at byte 52, and 8-byte alignment pads the record to 56. */
OVK_LAYOUT_CHECK(version_size, sizeof(VersionRecord) == 56);
#endif
/* No pointers are involved from here on, so these checks apply on every target. */
OVK_LAYOUT_CHECK(complex32f_size, sizeof(Complex32f) == 8);
OVK_LAYOUT_CHECK(complex64f_size, sizeof(Complex64f) == 16);
OVK_LAYOUT_CHECK(image_size_l, sizeof(ImageSizeL) == 16);

/* Shape of a ramp image: value by column, by row, or by their product. */
typedef int32_t RampAxis;
/* At column 3, row 2 the ramp follows 3, 2 or 6 respectively. RampBoth is a separate case, not the
   other two combined as bits. */
enum { RampHorizontal = 0, RampVertical = 1, RampBoth = 2 };

#ifdef __cplusplus
}
#endif

#endif /* OVKTYPES_H */
