// Limits of the bzip2 entropy coder shared by its writing and reading halves.
#ifndef OVK_COMPRESSION_BZIP2_BZIP2_H
#define OVK_COMPRESSION_BZIP2_BZIP2_H

namespace ovk::bz2 {

constexpr int kMaxTables = 6;   // Huffman tables per block
constexpr int kMaxAlpha = 258;  // symbols: two run digits, 255 values, end of block
constexpr int kGroup = 50;      // symbols per selector

}  // namespace ovk::bz2

#endif  // OVK_COMPRESSION_BZIP2_BZIP2_H
