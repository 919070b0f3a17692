// The bordered filter of one-channel double pixels.
#include "image/filter/filter.h"

namespace ovk::image::filter {

template StatusCode filterBorder<double, 1>(const double*, int, double*, int, ImageSize, int, const double*,
                                            const FilterBorderSpec*, std::uint8_t*);

}  // namespace ovk::image::filter
