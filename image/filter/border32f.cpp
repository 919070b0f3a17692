// The bordered filter of float pixels: one, three and four channels.
#include "image/filter/filter.h"

namespace ovk::image::filter {

template StatusCode filterBorder<float, 1>(const float*, int, float*, int, ImageSize, int, const float*,
                                           const FilterBorderSpec*, std::uint8_t*);
template StatusCode filterBorder<float, 3>(const float*, int, float*, int, ImageSize, int, const float*,
                                           const FilterBorderSpec*, std::uint8_t*);
template StatusCode filterBorder<float, 4>(const float*, int, float*, int, ImageSize, int, const float*,
                                           const FilterBorderSpec*, std::uint8_t*);

}  // namespace ovk::image::filter
