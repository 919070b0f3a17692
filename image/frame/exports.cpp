// Image library frame: version record, image allocation and release.
#include "image/frame/malloc.h"
#include "ovki.h"
#include "signal/frame/version_record.h"

namespace {
// Exports the image library's C interface for reading its version record and for obtaining and
// releasing image memory. Each allocation function fixes one pixel layout by passing the bytes of
// a whole pixel as a template argument, so the element type matters only for the cast of the
// returned pointer. The shared templates check the sizes, pad the row, write the row distance in
// bytes through pStep and request one block for all rows. Functions ending in _L do this with
// 64-bit sizes and steps, the others with 32-bit ones. Memory from either family goes back through
// the single release function at the end.
constexpr VersionRecord kImageVersion = ovk::makeVersionRecord("ovkIP AVX-10.2 (d1)");
}

using ovk::image::mallocImage;
using ovk::image::mallocImageL;

extern "C" {

// Hands out the address of a constant with static storage, so the pointer stays valid for as long
// as the library is loaded and the caller must not release it.
OVK_API const VersionRecord* ovkiGetLibVersion(void) { return &kImageVersion; }

// For a width of 100 the row is 100 bytes and the step (100 + 63) & ~63 = 128; a height of 10 then
// requests 1280 bytes. A null pStep returns null before anything is allocated.
OVK_API uint8_t* ovkiMalloc_8u_C1(int width, int height, int* pStep) {
  return static_cast<uint8_t*>(mallocImage<1>(width, height, pStep));
}
// A row that already fills a multiple of 64 gets no padding: width 32 gives 64 bytes and step 64,
// while width 33 gives 66 bytes and step 128.
OVK_API uint8_t* ovkiMalloc_8u_C2(int width, int height, int* pStep) {
  return static_cast<uint8_t*>(mallocImage<2>(width, height, pStep));
}
// The step need not be a multiple of the pixel size: width 100 gives 300 bytes and step 320, which
// is not divisible by 3. Rows must therefore be reached by adding bytes, not whole pixels.
OVK_API uint8_t* ovkiMalloc_8u_C3(int width, int height, int* pStep) {
  return static_cast<uint8_t*>(mallocImage<3>(width, height, pStep));
}
OVK_API uint8_t* ovkiMalloc_8u_C4(int width, int height, int* pStep) {
  return static_cast<uint8_t*>(mallocImage<4>(width, height, pStep));
}
OVK_API uint8_t* ovkiMalloc_8u_AC4(int width, int height, int* pStep) {
  // The fourth channel takes up memory even where operations leave it unwritten, so the size is 4
  // bytes per pixel, not 3.
  return static_cast<uint8_t*>(mallocImage<4>(width, height, pStep));
}
OVK_API uint16_t* ovkiMalloc_16u_C1(int width, int height, int* pStep) {
  // The argument counts bytes, not channels: one uint16_t is 2.
  return static_cast<uint16_t*>(mallocImage<2>(width, height, pStep));
}
// The step stays in bytes although the result is a uint16_t pointer. Width 100 gives 400 bytes and
// step 448, which is 224 elements; adding 448 to the typed pointer would move two rows.
OVK_API uint16_t* ovkiMalloc_16u_C2(int width, int height, int* pStep) {
  return static_cast<uint16_t*>(mallocImage<4>(width, height, pStep));
}
OVK_API uint16_t* ovkiMalloc_16u_C3(int width, int height, int* pStep) {
  return static_cast<uint16_t*>(mallocImage<6>(width, height, pStep));
}
// Even a 1 by 1 image takes a full padded row: 8 bytes round up to a step of 64, and 64 bytes are
// requested.
OVK_API uint16_t* ovkiMalloc_16u_C4(int width, int height, int* pStep) {
  return static_cast<uint16_t*>(mallocImage<8>(width, height, pStep));
}
OVK_API uint16_t* ovkiMalloc_16u_AC4(int width, int height, int* pStep) {
  return static_cast<uint16_t*>(mallocImage<8>(width, height, pStep));
}
OVK_API int16_t* ovkiMalloc_16s_C1(int width, int height, int* pStep) {
  return static_cast<int16_t*>(mallocImage<2>(width, height, pStep));
}
OVK_API int16_t* ovkiMalloc_16s_C2(int width, int height, int* pStep) {
  return static_cast<int16_t*>(mallocImage<4>(width, height, pStep));
}
OVK_API int16_t* ovkiMalloc_16s_C3(int width, int height, int* pStep) {
  return static_cast<int16_t*>(mallocImage<6>(width, height, pStep));
}
OVK_API int16_t* ovkiMalloc_16s_C4(int width, int height, int* pStep) {
  return static_cast<int16_t*>(mallocImage<8>(width, height, pStep));
}
OVK_API int16_t* ovkiMalloc_16s_AC4(int width, int height, int* pStep) {
  return static_cast<int16_t*>(mallocImage<8>(width, height, pStep));
}
// A width or height below 1 returns null with the step left at 0.
OVK_API int32_t* ovkiMalloc_32s_C1(int width, int height, int* pStep) {
  return static_cast<int32_t*>(mallocImage<4>(width, height, pStep));
}
OVK_API int32_t* ovkiMalloc_32s_C2(int width, int height, int* pStep) {
  return static_cast<int32_t*>(mallocImage<8>(width, height, pStep));
}
// With 12 bytes per pixel, width 5 gives 60 bytes and step 64, and width 6 gives 72 bytes and step
// 128.
OVK_API int32_t* ovkiMalloc_32s_C3(int width, int height, int* pStep) {
  return static_cast<int32_t*>(mallocImage<12>(width, height, pStep));
}
OVK_API int32_t* ovkiMalloc_32s_C4(int width, int height, int* pStep) {
  return static_cast<int32_t*>(mallocImage<16>(width, height, pStep));
}
OVK_API int32_t* ovkiMalloc_32s_AC4(int width, int height, int* pStep) {
  return static_cast<int32_t*>(mallocImage<16>(width, height, pStep));
}
OVK_API float* ovkiMalloc_32f_C1(int width, int height, int* pStep) {
  return static_cast<float*>(mallocImage<4>(width, height, pStep));
}
OVK_API float* ovkiMalloc_32f_C2(int width, int height, int* pStep) {
  return static_cast<float*>(mallocImage<8>(width, height, pStep));
}
OVK_API float* ovkiMalloc_32f_C3(int width, int height, int* pStep) {
  return static_cast<float*>(mallocImage<12>(width, height, pStep));
}
// The whole image must fit in INT32_MAX bytes. Width 16384 has step 262144, so height 8191 passes,
// but height 8192 needs 2^31 bytes and returns null. The step has been stored by then, so callers
// must test the pointer, not the step.
OVK_API float* ovkiMalloc_32f_C4(int width, int height, int* pStep) {
  return static_cast<float*>(mallocImage<16>(width, height, pStep));
}
OVK_API float* ovkiMalloc_32f_AC4(int width, int height, int* pStep) {
  return static_cast<float*>(mallocImage<16>(width, height, pStep));
}
OVK_API Complex32s* ovkiMalloc_32sc_C1(int width, int height, int* pStep) {
  // One Complex32s element counts as 8 bytes, the same pixel size as two int32_t channels.
  return static_cast<Complex32s*>(mallocImage<8>(width, height, pStep));
}
OVK_API Complex32s* ovkiMalloc_32sc_C2(int width, int height, int* pStep) {
  return static_cast<Complex32s*>(mallocImage<16>(width, height, pStep));
}
OVK_API Complex32s* ovkiMalloc_32sc_C3(int width, int height, int* pStep) {
  return static_cast<Complex32s*>(mallocImage<24>(width, height, pStep));
}
OVK_API Complex32s* ovkiMalloc_32sc_C4(int width, int height, int* pStep) {
  return static_cast<Complex32s*>(mallocImage<32>(width, height, pStep));
}
OVK_API Complex32s* ovkiMalloc_32sc_AC4(int width, int height, int* pStep) {
  return static_cast<Complex32s*>(mallocImage<32>(width, height, pStep));
}
OVK_API Complex32f* ovkiMalloc_32fc_C1(int width, int height, int* pStep) {
  return static_cast<Complex32f*>(mallocImage<8>(width, height, pStep));
}
OVK_API Complex32f* ovkiMalloc_32fc_C2(int width, int height, int* pStep) {
  return static_cast<Complex32f*>(mallocImage<16>(width, height, pStep));
}
OVK_API Complex32f* ovkiMalloc_32fc_C3(int width, int height, int* pStep) {
  return static_cast<Complex32f*>(mallocImage<24>(width, height, pStep));
}
// The widest row that passes is 67108862 pixels, at height 1: its 2147483584 bytes are already a
// multiple of 64 and still fit a positive int.
OVK_API Complex32f* ovkiMalloc_32fc_C4(int width, int height, int* pStep) {
  return static_cast<Complex32f*>(mallocImage<32>(width, height, pStep));
}
OVK_API Complex32f* ovkiMalloc_32fc_AC4(int width, int height, int* pStep) {
  return static_cast<Complex32f*>(mallocImage<32>(width, height, pStep));
}
// A 65536 by 65536 image needs 2^32 bytes, which the 32-bit counterpart refuses; here it passes
// the size checks and goes to the 64-bit allocator. The step is written as an int64_t, so pStep
// must not point to an int.
OVK_API uint8_t* ovkiMalloc_8u_C1_L(int64_t width, int64_t height, int64_t* pStep) {
  return static_cast<uint8_t*>(mallocImageL<1>(width, height, pStep));
}
OVK_API uint8_t* ovkiMalloc_8u_C2_L(int64_t width, int64_t height, int64_t* pStep) {
  return static_cast<uint8_t*>(mallocImageL<2>(width, height, pStep));
}
// A width whose padded row would overflow int64 is refused before the step is computed, leaving it
// at 0. A height that is too large is refused afterwards, with the step already stored.
OVK_API uint8_t* ovkiMalloc_8u_C3_L(int64_t width, int64_t height, int64_t* pStep) {
  return static_cast<uint8_t*>(mallocImageL<3>(width, height, pStep));
}
OVK_API uint8_t* ovkiMalloc_8u_C4_L(int64_t width, int64_t height, int64_t* pStep) {
  return static_cast<uint8_t*>(mallocImageL<4>(width, height, pStep));
}
OVK_API uint8_t* ovkiMalloc_8u_AC4_L(int64_t width, int64_t height, int64_t* pStep) {
  return static_cast<uint8_t*>(mallocImageL<4>(width, height, pStep));
}
// Padding matches the 32-bit form: width 100 gives 200 bytes and step 256.
OVK_API uint16_t* ovkiMalloc_16u_C1_L(int64_t width, int64_t height, int64_t* pStep) {
  return static_cast<uint16_t*>(mallocImageL<2>(width, height, pStep));
}
OVK_API uint16_t* ovkiMalloc_16u_C2_L(int64_t width, int64_t height, int64_t* pStep) {
  return static_cast<uint16_t*>(mallocImageL<4>(width, height, pStep));
}
OVK_API uint16_t* ovkiMalloc_16u_C3_L(int64_t width, int64_t height, int64_t* pStep) {
  return static_cast<uint16_t*>(mallocImageL<6>(width, height, pStep));
}
OVK_API uint16_t* ovkiMalloc_16u_C4_L(int64_t width, int64_t height, int64_t* pStep) {
  return static_cast<uint16_t*>(mallocImageL<8>(width, height, pStep));
}
OVK_API uint16_t* ovkiMalloc_16u_AC4_L(int64_t width, int64_t height, int64_t* pStep) {
  return static_cast<uint16_t*>(mallocImageL<8>(width, height, pStep));
}
OVK_API int16_t* ovkiMalloc_16s_C1_L(int64_t width, int64_t height, int64_t* pStep) {
  return static_cast<int16_t*>(mallocImageL<2>(width, height, pStep));
}
OVK_API int16_t* ovkiMalloc_16s_C2_L(int64_t width, int64_t height, int64_t* pStep) {
  return static_cast<int16_t*>(mallocImageL<4>(width, height, pStep));
}
OVK_API int16_t* ovkiMalloc_16s_C3_L(int64_t width, int64_t height, int64_t* pStep) {
  return static_cast<int16_t*>(mallocImageL<6>(width, height, pStep));
}
OVK_API int16_t* ovkiMalloc_16s_C4_L(int64_t width, int64_t height, int64_t* pStep) {
  return static_cast<int16_t*>(mallocImageL<8>(width, height, pStep));
}
OVK_API int16_t* ovkiMalloc_16s_AC4_L(int64_t width, int64_t height, int64_t* pStep) {
  return static_cast<int16_t*>(mallocImageL<8>(width, height, pStep));
}
OVK_API int32_t* ovkiMalloc_32s_C1_L(int64_t width, int64_t height, int64_t* pStep) {
  return static_cast<int32_t*>(mallocImageL<4>(width, height, pStep));
}
OVK_API int32_t* ovkiMalloc_32s_C2_L(int64_t width, int64_t height, int64_t* pStep) {
  return static_cast<int32_t*>(mallocImageL<8>(width, height, pStep));
}
// Width 100 gives 1200 bytes and step 1216, so each row ends in 16 bytes of padding.
OVK_API int32_t* ovkiMalloc_32s_C3_L(int64_t width, int64_t height, int64_t* pStep) {
  return static_cast<int32_t*>(mallocImageL<12>(width, height, pStep));
}
OVK_API int32_t* ovkiMalloc_32s_C4_L(int64_t width, int64_t height, int64_t* pStep) {
  return static_cast<int32_t*>(mallocImageL<16>(width, height, pStep));
}
OVK_API int32_t* ovkiMalloc_32s_AC4_L(int64_t width, int64_t height, int64_t* pStep) {
  return static_cast<int32_t*>(mallocImageL<16>(width, height, pStep));
}
OVK_API float* ovkiMalloc_32f_C1_L(int64_t width, int64_t height, int64_t* pStep) {
  return static_cast<float*>(mallocImageL<4>(width, height, pStep));
}
OVK_API float* ovkiMalloc_32f_C2_L(int64_t width, int64_t height, int64_t* pStep) {
  return static_cast<float*>(mallocImageL<8>(width, height, pStep));
}
OVK_API float* ovkiMalloc_32f_C3_L(int64_t width, int64_t height, int64_t* pStep) {
  return static_cast<float*>(mallocImageL<12>(width, height, pStep));
}
// The 16384 by 8192 image that is one row too tall for the 32-bit form passes here, with step
// 262144 and 2^31 bytes requested.
OVK_API float* ovkiMalloc_32f_C4_L(int64_t width, int64_t height, int64_t* pStep) {
  return static_cast<float*>(mallocImageL<16>(width, height, pStep));
}
OVK_API float* ovkiMalloc_32f_AC4_L(int64_t width, int64_t height, int64_t* pStep) {
  return static_cast<float*>(mallocImageL<16>(width, height, pStep));
}
OVK_API Complex32s* ovkiMalloc_32sc_C1_L(int64_t width, int64_t height, int64_t* pStep) {
  return static_cast<Complex32s*>(mallocImageL<8>(width, height, pStep));
}
OVK_API Complex32s* ovkiMalloc_32sc_C2_L(int64_t width, int64_t height, int64_t* pStep) {
  return static_cast<Complex32s*>(mallocImageL<16>(width, height, pStep));
}
OVK_API Complex32s* ovkiMalloc_32sc_C3_L(int64_t width, int64_t height, int64_t* pStep) {
  return static_cast<Complex32s*>(mallocImageL<24>(width, height, pStep));
}
OVK_API Complex32s* ovkiMalloc_32sc_C4_L(int64_t width, int64_t height, int64_t* pStep) {
  return static_cast<Complex32s*>(mallocImageL<32>(width, height, pStep));
}
OVK_API Complex32s* ovkiMalloc_32sc_AC4_L(int64_t width, int64_t height, int64_t* pStep) {
  return static_cast<Complex32s*>(mallocImageL<32>(width, height, pStep));
}
OVK_API Complex32f* ovkiMalloc_32fc_C1_L(int64_t width, int64_t height, int64_t* pStep) {
  return static_cast<Complex32f*>(mallocImageL<8>(width, height, pStep));
}
OVK_API Complex32f* ovkiMalloc_32fc_C2_L(int64_t width, int64_t height, int64_t* pStep) {
  return static_cast<Complex32f*>(mallocImageL<16>(width, height, pStep));
}
OVK_API Complex32f* ovkiMalloc_32fc_C3_L(int64_t width, int64_t height, int64_t* pStep) {
  return static_cast<Complex32f*>(mallocImageL<24>(width, height, pStep));
}
// The height is compared with INT64_MAX / step before the two are multiplied, because a signed
// product that overflowed would be undefined and could not be tested afterwards.
OVK_API Complex32f* ovkiMalloc_32fc_C4_L(int64_t width, int64_t height, int64_t* pStep) {
  return static_cast<Complex32f*>(mallocImageL<32>(width, height, pStep));
}
OVK_API Complex32f* ovkiMalloc_32fc_AC4_L(int64_t width, int64_t height, int64_t* pStep) {
  return static_cast<Complex32f*>(mallocImageL<32>(width, height, pStep));
}
// Needs only the pointer, not the size, step or pixel type, so one function serves all layouts.
// The pointer is passed on without a check of its own.
OVK_API void ovkiFree(void* ptr) { ovkFree(ptr); }

}  // extern "C"
