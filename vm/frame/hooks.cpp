/*
 * Gives the kernel frame no-op hooks for lanes with a nonzero status; the frame stores the lane's
 * result before the call and reloads it after, so a body could replace it.
 */
#include "vm/frame/hooks.h"

namespace ovk::vm {

void own_ovks_sError(StatusCode, int, const float*, const float*, float*, float*, const char*) {}
void own_ovks_dError(StatusCode, int, const double*, const double*, double*, double*, const char*) {}
void own_ovks_cError(StatusCode, int, const Complex32f*, const Complex32f*, Complex32f*, Complex32f*,
                     const char*) {}
void own_ovks_zError(StatusCode, int, const Complex64f*, const Complex64f*, Complex64f*, Complex64f*,
                     const char*) {}

}  // namespace ovk::vm
