/* libovkdcd1: data compression. */
#ifndef OVKDC_H
#define OVKDC_H

#include "ovktypes.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Version: a pointer to the library's constant record. */
OVK_API const VersionRecord* ovkdcGetLibVersion(void);

#ifdef __cplusplus
}
#endif

#endif /* OVKDC_H */
