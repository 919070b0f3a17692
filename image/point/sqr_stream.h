// Row kernel of the 32f squares: dst[i] = src[i] * src[i] (one rounding in
// the current mode), optionally with non-temporal stores and a source
// prefetch. dst may equal src; neither pointer needs any alignment.
#ifndef OVK_IMAGE_POINT_SQR_STREAM_H
#define OVK_IMAGE_POINT_SQR_STREAM_H

namespace ovk::image::point {

// streaming: nonzero asks for non-temporal stores (used only when src and
// dst differ and dst is 4-byte aligned); prefetchDistance: bytes ahead of
// the source position to prefetch, 0 for none. Nothing is written for len 0.
void ownsSqr_32f_NTP(const float* pSrc, float* pDst, int len, int streaming, int prefetchDistance);

}  // namespace ovk::image::point

#endif  // OVK_IMAGE_POINT_SQR_STREAM_H
