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
// The folding kernel's code for 32 to 127 bytes, by the number of whole
// 16-byte blocks (len / 16, 2 to 7); same contract.
using Crc32Kernel = std::uint32_t (*)(const std::uint8_t*, std::int32_t, std::uint32_t);
extern const Crc32Kernel kCrc32ShortKernels[8];
// The folding kernel with its short inputs chosen here, one call less on the
// path where a call costs most.
inline std::uint32_t crc32Folding(const std::uint8_t* pSrc, std::int32_t len, std::uint32_t crc) {
  if (len >= 32 && len < 128) return kCrc32ShortKernels[len >> 4](pSrc, len, crc);
  return owns_zlib_reduction_crc_proc(pSrc, len, crc);
}
// The same folding on 256-bit registers (carry-less multiply on 256-bit
// vectors, asked of the feature query): len >= 128, same contract.
std::uint32_t crc32FoldWide(const std::uint8_t* pSrc, std::int32_t len, std::uint32_t crc);
// Shortest input the entry hands to the 256-bit kernel.
constexpr std::int32_t kCrc32WideMin = 128;

// CRC-32C kernels over the raw register (nothing complemented), any length:
// three streams through the CRC32 instruction recombined by carry-less
// multiplication (plc) or by shift tables (216), and slicing by four.
std::uint32_t ownscrc_plc_asm(const std::uint8_t* pSrc, std::uint64_t len, std::uint32_t crc);
std::uint32_t ownscrc_216_asm(const std::uint8_t* pSrc, std::uint64_t len, std::uint32_t crc);
std::uint32_t crc32cTableKernel(const std::uint8_t* pSrc, std::uint64_t len, std::uint32_t crc);
// CRC-32C by the 256-bit folding of crc32FoldWide, the last lane and bytes
// through the CRC32 instruction: raw register, len >= 128. Reads the source
// in order, so it keeps its speed where the three streams wait on memory.
std::uint32_t crc32cFoldWide(const std::uint8_t* pSrc, std::uint64_t len, std::uint32_t crc);
// Shortest input the CRC-32C entry hands to the folding kernel.
constexpr std::uint32_t kCrc32cWideMin = 1024;

// bzip2 CRC: the table kernel updates the finished value at pCRC (len >= 1);
// the folding kernel takes and returns the finished value.
void ownsCRC32_BZ2_8u(const std::uint8_t* pSrc, std::int32_t len, std::uint32_t* pCRC);
std::uint32_t owns_bzip2_reduction_crc_proc(const std::uint8_t* pSrc, std::int32_t len, std::uint32_t crc);

// Adler-32 kernel: updates *pAdler over len bytes (none when len < 1); the
// result has both halves reduced modulo 65521.
void ownsAdler32_8u(const std::uint8_t* pSrc, std::int32_t len, std::uint32_t* pAdler);
// The same sums with the byte dot products of AVX-512 VNNI on 256-bit
// registers. Same contract.
void adler32Dot(const std::uint8_t* pSrc, std::int32_t len, std::uint32_t* pAdler);
// Shortest input the Adler-32 entry asks the feature query for it.
constexpr std::int32_t kAdlerDotMin = 256;

}  // namespace ovk

#endif  // OVK_COMPRESSION_CHECKSUM_CHECKSUM_H
