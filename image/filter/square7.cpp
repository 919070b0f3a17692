// The square one-channel float kernel of 7 taps a side.
#include "image/filter/square.h"

namespace ovk::image::filter {

template bool squareFilterK<7>(const SquareFrame&, void*, std::size_t);

}  // namespace ovk::image::filter
