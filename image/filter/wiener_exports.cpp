// Exported Wiener filter: the work-buffer size and the entries of every type
// and layout.
#include "image/filter/wiener.h"
#include "ovki.h"

using namespace ovk::image::filter;
using ovk::image::stats::kAC4;
using ovk::image::stats::kC1;
using ovk::image::stats::kC3;
using ovk::image::stats::kC4;

extern "C" {

// Call this before a filter entry, with the same region and mask, to learn how many bytes pBuffer
// must hold; numChannels is 1, 3 or 4. The status comes back unchanged, since no argument is
// tested at this level.
OVK_API StatusCode ovkiFilterWienerGetBufferSize(ImageSize dstRoiSize, ImageSize maskSize, int numChannels, int* pBufferSize) {
  return wienerBufferSize(dstRoiSize, maskSize, numChannels, pBufferSize);
}
// pNoise is not const because an estimated noise is written back through it, so the array must be
// writable. With one channel a single value is used. Where the noise reaches the local scatter,
// the share kept is zero and the pixel becomes the mean.
OVK_API StatusCode ovkiFilterWiener_8u_C1R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, ImagePoint anchor, float* pNoise, uint8_t* pBuffer) {
  // The header declares the template without a body, so each type and layout pair named here needs
  // an instantiation or the link fails.
  return filterWiener<uint8_t, kC1>(pSrc, srcStep, pDst, dstStep, dstRoiSize, maskSize, anchor, pNoise, pBuffer);
}
// Each of the three channels has its own noise value, so pNoise spans three floats.
OVK_API StatusCode ovkiFilterWiener_8u_C3R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, ImagePoint anchor, float* pNoise, uint8_t* pBuffer) {
  return filterWiener<uint8_t, kC3>(pSrc, srcStep, pDst, dstStep, dstRoiSize, maskSize, anchor, pNoise, pBuffer);
}
// The fourth channel is filtered like the others, with its own noise; use the AC4 entry to keep
// alpha.
OVK_API StatusCode ovkiFilterWiener_8u_C4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, ImagePoint anchor, float* pNoise, uint8_t* pBuffer) {
  return filterWiener<uint8_t, kC4>(pSrc, srcStep, pDst, dstStep, dstRoiSize, maskSize, anchor, pNoise, pBuffer);
}
OVK_API StatusCode ovkiFilterWiener_8u_AC4R(const uint8_t* pSrc, int srcStep, uint8_t* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, ImagePoint anchor, float* pNoise, uint8_t* pBuffer) {
  // kC4 in place of kAC4 would still compile, as the signature does not depend on the layout, but
  // alpha would then be filtered.
  return filterWiener<uint8_t, kAC4>(pSrc, srcStep, pDst, dstStep, dstRoiSize, maskSize, anchor, pNoise, pBuffer);
}
// With a 5x5 mask and a centred anchor, two pixels beyond each side of the region must be
// readable.
OVK_API StatusCode ovkiFilterWiener_16s_C1R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, ImagePoint anchor, float* pNoise, uint8_t* pBuffer) {
  return filterWiener<int16_t, kC1>(pSrc, srcStep, pDst, dstStep, dstRoiSize, maskSize, anchor, pNoise, pBuffer);
}
OVK_API StatusCode ovkiFilterWiener_16s_C3R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, ImagePoint anchor, float* pNoise, uint8_t* pBuffer) {
  return filterWiener<int16_t, kC3>(pSrc, srcStep, pDst, dstStep, dstRoiSize, maskSize, anchor, pNoise, pBuffer);
}
OVK_API StatusCode ovkiFilterWiener_16s_C4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, ImagePoint anchor, float* pNoise, uint8_t* pBuffer) {
  return filterWiener<int16_t, kC4>(pSrc, srcStep, pDst, dstStep, dstRoiSize, maskSize, anchor, pNoise, pBuffer);
}
OVK_API StatusCode ovkiFilterWiener_16s_AC4R(const int16_t* pSrc, int srcStep, int16_t* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, ImagePoint anchor, float* pNoise, uint8_t* pBuffer) {
  return filterWiener<int16_t, kAC4>(pSrc, srcStep, pDst, dstStep, dstRoiSize, maskSize, anchor, pNoise, pBuffer);
}
// As a worked case, mean 100, pixel 120, scatter 300 and noise 100 give 100 + 20 * 200 / 300,
// about 113.3.
OVK_API StatusCode ovkiFilterWiener_32f_C1R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, ImagePoint anchor, float* pNoise, uint8_t* pBuffer) {
  return filterWiener<float, kC1>(pSrc, srcStep, pDst, dstStep, dstRoiSize, maskSize, anchor, pNoise, pBuffer);
}
OVK_API StatusCode ovkiFilterWiener_32f_C3R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, ImagePoint anchor, float* pNoise, uint8_t* pBuffer) {
  return filterWiener<float, kC3>(pSrc, srcStep, pDst, dstStep, dstRoiSize, maskSize, anchor, pNoise, pBuffer);
}
OVK_API StatusCode ovkiFilterWiener_32f_C4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, ImagePoint anchor, float* pNoise, uint8_t* pBuffer) {
  return filterWiener<float, kC4>(pSrc, srcStep, pDst, dstStep, dstRoiSize, maskSize, anchor, pNoise, pBuffer);
}
// Colour is filtered and alpha kept, as in the 8u and 16s AC4 entries.
OVK_API StatusCode ovkiFilterWiener_32f_AC4R(const float* pSrc, int srcStep, float* pDst, int dstStep, ImageSize dstRoiSize, ImageSize maskSize, ImagePoint anchor, float* pNoise, uint8_t* pBuffer) {
  return filterWiener<float, kAC4>(pSrc, srcStep, pDst, dstStep, dstRoiSize, maskSize, anchor, pNoise, pBuffer);
}

}  // extern "C"
