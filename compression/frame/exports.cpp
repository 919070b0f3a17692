// Compression library frame: version record.
#include "ovkdc.h"
#include "signal/frame/version_record.h"

namespace {
// Hands out a pointer to one constant record with static storage, which callers must not free.
constexpr VersionRecord kCompressionVersion = ovk::makeVersionRecord("ovkDC AVX-10.2 (d1)");
}

extern "C" OVK_API const VersionRecord* ovkdcGetLibVersion(void) { return &kCompressionVersion; }
