// The version record every library of the family carries; only the name differs.
#ifndef OVK_SIGNAL_FRAME_VERSION_RECORD_H
#define OVK_SIGNAL_FRAME_VERSION_RECORD_H

#include "ovktypes.h"

namespace ovk {

constexpr VersionRecord makeVersionRecord(const char* name) {
  return VersionRecord{2026,
                       0,
                       0,
                       static_cast<int32_t>(0xA7AD6EBCu),
                       {'d', '1', '\0', '\0'},
                       name,
                       "2026.0.0 (r0xa7ad6ebc)",
                       "Mar 27 2026",
                       12};
}

}  // namespace ovk

#endif  // OVK_SIGNAL_FRAME_VERSION_RECORD_H
