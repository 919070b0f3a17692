// Tangent node tables, from scripts/gen_tan_tables.py.
#include "vm/trig/tan_data.h"

namespace ovk::vm::trig {

extern const std::uint32_t vstan_node_table[128][12] = {
#define OVK_TAN_NODES_32
#include "vm/trig/tan_nodes.inc"
#undef OVK_TAN_NODES_32
};

extern const std::uint64_t vdtan_node_table[256][16] = {
#include "vm/trig/tan_nodes.inc"
};

}  // namespace ovk::vm::trig
