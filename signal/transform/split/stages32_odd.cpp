// Single-precision split-format kernels: first stages and stages of radix
// 7, 11 and 13.
#include "signal/transform/split/stages32_def.h"

OVK_SPLIT_FIRST32(7)
OVK_SPLIT_FIRST32(11)
OVK_SPLIT_FIRST32(13)
OVK_SPLIT_STAGE32(7)
OVK_SPLIT_STAGE32(11)
OVK_SPLIT_STAGE32(13)
