/* Every public header compiles as C99 and every library loads and reports its
 * version record. */
#include <stdio.h>
#include <string.h>

#include "ovkcc.h"
#include "ovkcore.h"
#include "ovkcv.h"
#include "ovkdc.h"
#include "ovki.h"
#include "ovks.h"
#include "ovktypes.h"
#include "ovkvm.h"

/* Each library's getter hands its version record to check, which compares every listed field with
   fixed values and returns 1 at the first mismatch. main sums these results, adds one failure if a
   100-byte allocation is null, and exits with 1 when the sum is not zero. */
static int check(const VersionRecord* v, const char* name) {
  if (v == NULL) return 1;
  if (strcmp(v->name, name) != 0) return 1;
  if (strcmp(v->version, "2026.0.0 (r0xa7ad6ebc)") != 0) return 1;
  if (strcmp(v->buildDate, "Mar 27 2026") != 0) return 1;
  if (v->major != 2026 || v->minor != 0 || v->patchLevel != 0) return 1;
  if ((uint32_t)v->revision != 0xA7AD6EBCu || v->soVersion != 12) return 1;
  if (memcmp(v->targetCode, "d1\0\0", 4) != 0) return 1;
  return 0;
}

int main(void) {
  int bad = 0;
  void* p;
  bad += check(ovkvmGetLibVersion(), "ovkVM AVX-10.2 (d1)");
  bad += check(ovksGetLibVersion(), "ovkSP AVX-10.2 (d1)");
  bad += check(ovkiGetLibVersion(), "ovkIP AVX-10.2 (d1)");
  bad += check(ovkcvGetLibVersion(), "ovkCV AVX-10.2 (d1)");
  bad += check(ovkccGetLibVersion(), "ovkCC AVX-10.2 (d1)");
  bad += check(ovkdcGetLibVersion(), "ovkDC AVX-10.2 (d1)");
  p = ovkMalloc(100);
  if (p == NULL) ++bad;
  ovkFree(p);
  /* The sum can reach 7, six records plus the allocation, so the cap at 6 keeps the passed count
     from going negative. */
  printf("%d passed, %d failed\n", 6 - (bad > 6 ? 6 : bad), bad);
  return bad != 0;
}
