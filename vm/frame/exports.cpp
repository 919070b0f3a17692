// Vector-math library frame: version record.
#include "ovkvm.h"
#include "signal/frame/version_record.h"

namespace {
constexpr VersionRecord kVmVersion = ovk::makeVersionRecord("ovkVM AVX-10.2 (d1)");
}

// The record has static storage duration, so the pointer stays valid and callers must not free it.
extern "C" OVK_API const VersionRecord* ovkvmGetLibVersion(void) { return &kVmVersion; }
