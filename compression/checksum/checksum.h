// Kernels of the zlib checksums. Kernels check nothing; the entries in
// exports.cpp check the arguments and choose the kernel.
#ifndef OVK_COMPRESSION_CHECKSUM_CHECKSUM_H
#define OVK_COMPRESSION_CHECKSUM_CHECKSUM_H

#include <cstdint>

namespace ovk {

// Table kernel of CRC-32: updates the finished (complemented) value at pCRC
// over len >= 1 bytes, slicing by eight over aligned words.
void ownsCRC32_8u(const std::uint8_t* pSrc, std::int32_t len, std::uint32_t* pCRC);

// Carry-less folding kernel of CRC-32: takes and returns the finished value.
// Reads only bytes of the source (aligned 16-byte blocks in the body).
std::uint32_t owns_zlib_reduction_crc_proc(const std::uint8_t* pSrc, std::int32_t len, std::uint32_t crc);

// Adler-32 kernel: updates *pAdler over len bytes (none when len < 1); the
// result has both halves reduced modulo 65521.
void ownsAdler32_8u(const std::uint8_t* pSrc, std::int32_t len, std::uint32_t* pAdler);

}  // namespace ovk

#endif  // OVK_COMPRESSION_CHECKSUM_CHECKSUM_H
