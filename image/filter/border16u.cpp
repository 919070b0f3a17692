// The bordered filter of 16u pixels: one, three and four channels.
#include "image/filter/int_filter.h"

namespace ovk::image::filter {

// Emits the unsigned 16-bit versions of filterBorderInt through explicit instantiation; each
// parameter list has to match the template's declaration in int_filter.h with uint16_t filled in,
// so a change to that signature must be repeated here or compilation fails.
template StatusCode filterBorderInt<std::uint16_t, 1>(const std::uint16_t*, int, std::uint16_t*, int, ImageSize, int,
                                                      const std::uint16_t*, const FilterBorderSpec*, std::uint8_t*);
template StatusCode filterBorderInt<std::uint16_t, 3>(const std::uint16_t*, int, std::uint16_t*, int, ImageSize, int,
                                                      const std::uint16_t*, const FilterBorderSpec*, std::uint8_t*);
template StatusCode filterBorderInt<std::uint16_t, 4>(const std::uint16_t*, int, std::uint16_t*, int, ImageSize, int,
                                                      const std::uint16_t*, const FilterBorderSpec*, std::uint8_t*);

}  // namespace ovk::image::filter
