/* Linear resize of an 8-bit one-channel image from 64x48 to 40x30.
 *
 * Steps are in bytes. The resize record is built in caller memory: ask the sizes,
 * allocate, init, ask the work-buffer size for the destination tile (here the
 * whole image), resize.
 *
 *   cc resize.c $(pkg-config --cflags --libs ovkid1)
 */
#include <stdio.h>
#include <stdlib.h>

#include <ovki.h>

int main(void) {
  const ImageSize src = {64, 48}, dst = {40, 30};
  int srcStep = 0, dstStep = 0;
  uint8_t* s = ovkiMalloc_8u_C1(src.width, src.height, &srcStep);
  uint8_t* d = ovkiMalloc_8u_C1(dst.width, dst.height, &dstStep);
  if (!s || !d) return 1;
  /* A horizontal ramp 0, 4, 8, ... 252: linear interpolation keeps it a ramp. */
  for (int y = 0; y < src.height; ++y)
    for (int x = 0; x < src.width; ++x) s[y * srcStep + x] = (uint8_t)(4 * x);

  int specSize = 0, initSize = 0, bufSize = 0;
  if (ovkiResizeGetSize_8u(src, dst, InterpLinear, 0, &specSize, &initSize) != StatusOk) return 1;
  ResizeSpec* spec = (ResizeSpec*)malloc((size_t)specSize);
  if (!spec || ovkiResizeLinearInit_8u(src, dst, spec) != StatusOk) return 1;
  if (ovkiResizeGetBufferSize_8u(spec, dst, 1, &bufSize) != StatusOk) return 1;
  uint8_t* buf = (uint8_t*)malloc((size_t)bufSize);
  const ImagePoint origin = {0, 0};
  /* Pixels beyond the source edge repeat the edge (BorderReplicate). */
  StatusCode st = ovkiResizeLinear_8u_C1R(s, srcStep, d, dstStep, origin, dst, BorderReplicate, NULL, spec, buf);
  if (st != StatusOk) {
    fprintf(stderr, "ovkiResizeLinear_8u_C1R: status %d\n", (int)st);
    return 1;
  }

  /* Every row equals the first, and each row rises from left to right. */
  int ok = 1;
  for (int y = 0; y < dst.height; ++y)
    for (int x = 0; x < dst.width; ++x) {
      const uint8_t v = d[y * dstStep + x];
      if (v != d[x]) ok = 0;
      if (x > 0 && v <= d[y * dstStep + x - 1]) ok = 0;
    }
  printf("resized %dx%d to %dx%d: first row %d ... %d\n", src.width, src.height, dst.width, dst.height, d[0],
         d[dst.width - 1]);
  free(buf);
  free(spec);
  ovkiFree(s);
  ovkiFree(d);
  return ok ? 0 : 1;
}
