/* libovkcvd1: computer vision. */
#ifndef OVKCV_H
#define OVKCV_H

#include "ovktypes.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Version: a pointer to the library's constant record. */
OVK_API const VersionRecord* ovkcvGetLibVersion(void);

#ifdef __cplusplus
}
#endif

#endif /* OVKCV_H */
