/* libovkdcd1: data compression. */
#ifndef OVKDC_H
#define OVKDC_H

#include "ovktypes.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Version: a pointer to the library's constant record. */
OVK_API const VersionRecord* ovkdcGetLibVersion(void);

/* Checksums of the deflate containers. The caller keeps the running value and
 * passes its address; each call folds further bytes into it, so a stream can
 * be checked in pieces of any size.
 * CRC-32 (gzip): the finished, complemented CRC (0 for an empty stream).
 * A null pointer gives StatusNullPointer, len below 1 StatusBadSize, and the
 * value stays untouched.
 * Adler-32 (zlib): 1 for an empty stream. A null pSrc sets the value to 1;
 * len below 1 only reduces both halves modulo 65521. */
OVK_API StatusCode ovksCRC32_8u(const uint8_t* pSrc, int32_t len, uint32_t* pCRC);
OVK_API StatusCode ovksAdler32_8u(const uint8_t* pSrc, int32_t len, uint32_t* pAdler);

#ifdef __cplusplus
}
#endif

#endif /* OVKDC_H */
