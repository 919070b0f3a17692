// Single-precision split-format kernels: first stages 3, 5, 6 and the
// radix-3 and radix-5 stages.
#include "signal/transform/split/stages32_def.h"

OVK_SPLIT_FIRST32(3)
OVK_SPLIT_FIRST32(5)
OVK_SPLIT_FIRST32(6)
OVK_SPLIT_STAGE32(3)
OVK_SPLIT_STAGE32(5)
