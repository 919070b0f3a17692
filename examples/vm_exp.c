/* Vector exponential: e^x of 1000 single-precision values in the high-accuracy
 * class (at most 1 ulp from the exact result), checked against the C library.
 *
 *   cc vm_exp.c $(pkg-config --cflags --libs ovkvmd1) -lm
 */
#include <math.h>
#include <stdio.h>

#include <ovkvm.h>

int main(void) {
  enum { n = 1000 };
  float x[n], y[n];
  for (int i = 0; i < n; ++i) x[i] = -20.0f + 40.0f * (float)i / (float)(n - 1);

  /* Every vector-math function takes its source, destination and length and
   * returns a status: 0, a negative error (nothing written) or a positive
   * warning for special values met (results written). */
  StatusCode st = ovksExp_32f_A24(x, y, n);
  if (st != StatusOk) {
    fprintf(stderr, "ovksExp_32f_A24: status %d\n", (int)st);
    return 1;
  }

  double worst = 0;
  for (int i = 0; i < n; ++i) {
    const double want = exp((double)x[i]);
    const double rel = fabs((double)y[i] - want) / want;
    if (rel > worst) worst = rel;
  }
  printf("exp of %d values, worst relative error %.3g\n", n, worst);
  /* One ulp of a float is at most 2^-23 relative. */
  return worst <= 1.2e-7 ? 0 : 1;
}
