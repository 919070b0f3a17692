// Vision library frame: version record.
#include "ovkcv.h"
#include "signal/frame/version_record.h"

namespace {
constexpr VersionRecord kVisionVersion = ovk::makeVersionRecord("ovkCV AVX-10.2 (d1)");
}

// Returns the address of a static constant, so callers must not free it.
extern "C" OVK_API const VersionRecord* ovkcvGetLibVersion(void) { return &kVisionVersion; }
