// The square one-channel float kernel of 11 taps a side.
#include "image/filter/square.h"

namespace ovk::image::filter {

template bool squareFilterK<11>(const SquareFrame&, void*, std::size_t);

}  // namespace ovk::image::filter
