// The float cubics of the single-precision high-accuracy hyperbolic sine and
// cosine, built ahead of time by scripts/gen_hyper_tables.py: entry j for
// the centre j ln2/16 holds w0, w1, w2, w3 (as encodings) of a near-minimax
// cubic over |r| <= ln2/32, 2 w2 + w0 + w1 r + w2 r^2 + w3 r^3 standing for
// the function at the centre plus r (the sine's entries below 32 stand for
// sinh - identity instead, entry 0 its odd cubic term alone). Entries 240 to
// 255 serve every larger argument, scaled by powers of 2.
#ifndef OVK_VM_HYPER_TABLES_32F_H
#define OVK_VM_HYPER_TABLES_32F_H

#include <cstdint>

namespace ovk::vm::hyper {

#include "vm/hyper/hyper_tables_32f.inc"

static_assert(kSinhFTab[0][0] == 0 && kSinhFTab[0][1] == 0 && kSinhFTab[0][2] == 0 && kSinhFTab[0][3] == 0x3E2AAB2Eu,
              "the sine's first entry is its odd cubic term");

}  // namespace ovk::vm::hyper

#endif  // OVK_VM_HYPER_TABLES_32F_H
