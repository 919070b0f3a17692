// What the six descriptor domains differ in.
#ifndef OVK_SIGNAL_TRANSFORM_DESCRIPTOR_DOMAIN_H
#define OVK_SIGNAL_TRANSFORM_DESCRIPTOR_DOMAIN_H

#include "signal/transform/descriptor/backend.h"

namespace ovk::desc {

// Turns each row below into a DomainInfo specialisation, from which the templates take their
// constants at compile time. kStateBytes follows the Real column and has to agree with the block
// limits asserted in backend.h. kSplit makes the sizing pass switch the descriptor to split
// storage before it commits.
#define OVK_DOMAIN(D, Elem, Prec, Dom, Kind, Engine, Real, Split) \
  template <>                                                     \
  struct DomainInfo<Domain::D> {                                  \
    using T = Elem;                                               \
    static constexpr int32_t kPrecision = Prec;                   \
    static constexpr int32_t kDomain = Dom;                       \
    static constexpr int32_t kKind = Kind;                        \
    static constexpr engine::FftType kEngine = engine::FftType::Engine; \
    static constexpr bool kReal = Real;                           \
    static constexpr bool kSplit = Split;                         \
    static constexpr int kStateBytes = Real ? 128 : 64;           \
  };
// Kinds are numbered from 1, and a double domain has the kind of its single counterpart plus 3, as
// with 1 for sc1d and 4 for dc1d.
OVK_DOMAIN(sc1d, float, PrecisionSingle, DomainComplex, 1, C32fc, false, false)
OVK_DOMAIN(scsp1d, float, PrecisionSingle, DomainComplex, 2, C32f, false, true)
OVK_DOMAIN(sr1d, float, PrecisionSingle, DomainReal, 3, R32f, true, false)
OVK_DOMAIN(dc1d, double, PrecisionDouble, DomainComplex, 4, C64fc, false, false)
OVK_DOMAIN(dcsp1d, double, PrecisionDouble, DomainComplex, 5, C64f, false, true)
OVK_DOMAIN(dr1d, double, PrecisionDouble, DomainReal, 6, R64f, true, false)
#undef OVK_DOMAIN

}  // namespace ovk::desc

#endif  // OVK_SIGNAL_TRANSFORM_DESCRIPTOR_DOMAIN_H
