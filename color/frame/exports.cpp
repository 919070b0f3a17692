// Color library frame: version record.
#include "ovkcc.h"
#include "signal/frame/version_record.h"

namespace {
// Static storage keeps the record valid while the library is loaded; never free it.
constexpr VersionRecord kColorVersion = ovk::makeVersionRecord("ovkCC AVX-10.2 (d1)");
}

extern "C" OVK_API const VersionRecord* ovkccGetLibVersion(void) { return &kColorVersion; }
