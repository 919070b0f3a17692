// The bordered filter of 16s pixels: one, three and four channels.
#include "image/filter/int_filter.h"

namespace ovk::image::filter {

// Instantiates the filterBorderInt template explicitly for signed 16-bit pixels, so that its code
// is emitted in this translation unit and callers elsewhere can link to it; a further channel
// count needs its own instantiation, here or where it is used.
template StatusCode filterBorderInt<std::int16_t, 1>(const std::int16_t*, int, std::int16_t*, int, ImageSize, int,
                                                     const std::int16_t*, const FilterBorderSpec*, std::uint8_t*);
template StatusCode filterBorderInt<std::int16_t, 3>(const std::int16_t*, int, std::int16_t*, int, ImageSize, int,
                                                     const std::int16_t*, const FilterBorderSpec*, std::uint8_t*);
template StatusCode filterBorderInt<std::int16_t, 4>(const std::int16_t*, int, std::int16_t*, int, ImageSize, int,
                                                     const std::int16_t*, const FilterBorderSpec*, std::uint8_t*);

}  // namespace ovk::image::filter
