// The bordered filter of 8u pixels: one, three and four channels.
#include "image/filter/int_filter.h"

namespace ovk::image::filter {

// Each explicit instantiation emits the template's code in this translation unit, so the included
// header must supply the definition.
template StatusCode filterBorderInt<std::uint8_t, 1>(const std::uint8_t*, int, std::uint8_t*, int, ImageSize, int,
                                                     const std::uint8_t*, const FilterBorderSpec*, std::uint8_t*);
// The channel count is a compile-time argument, so three channels need their own instantiation.
template StatusCode filterBorderInt<std::uint8_t, 3>(const std::uint8_t*, int, std::uint8_t*, int, ImageSize, int,
                                                     const std::uint8_t*, const FilterBorderSpec*, std::uint8_t*);
// Parameter types match the other two; only the template argument distinguishes them.
template StatusCode filterBorderInt<std::uint8_t, 4>(const std::uint8_t*, int, std::uint8_t*, int, ImageSize, int,
                                                     const std::uint8_t*, const FilterBorderSpec*, std::uint8_t*);

}  // namespace ovk::image::filter
