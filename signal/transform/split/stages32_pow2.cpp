// Single-precision split-format kernels: first stages 2, 4, 8, 16 and the
// radix-4 stages.
#include "signal/transform/split/stages32_def.h"

OVK_SPLIT_FIRST32(2)
OVK_SPLIT_FIRST32(4)
OVK_SPLIT_FIRST32(8)
OVK_SPLIT_FIRST32(16)
OVK_SPLIT_STAGE32(4)
