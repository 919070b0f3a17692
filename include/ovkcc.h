/* libovkccd1: color conversion. */
#ifndef OVKCC_H
#define OVKCC_H

#include "ovktypes.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Version: a pointer to the library's constant record. */
OVK_API const VersionRecord* ovkccGetLibVersion(void);

#ifdef __cplusplus
}
#endif

#endif /* OVKCC_H */
