// The square one-channel float kernel of 5 taps a side.
#include "image/filter/square.h"

namespace ovk::image::filter {

template bool squareFilterK<5>(const SquareFrame&, void*, std::size_t);

}  // namespace ovk::image::filter
