// The backward bilinear kernel tables.
#include "image/warp/bilinear/tables.h"

#include "image/warp/bilinear/back_rows.h"

namespace ovk {

using image::warp::bilinear::backClip;
using image::warp::bilinear::backPlain;

// Both tables here are positional: the backward and quadrangle drivers compute a slot number and
// call whatever stands there, so dropping one null would shift every later kernel. For 32f C3
// linear the slot is 18 * 1 + 3 * 1 + 1 = 22, which is backPlain<float, 3, 1>. The nearest column
// is null, so a caller with interpolation index 0 must take ownpi_WarpBilinearBackFunc instead.
const BilinearBackTableKernel ownpi_WarpBilinearBackRowFunc[54] = {
    nullptr, backPlain<std::uint8_t, 1, 1>, backPlain<std::uint8_t, 1, 2>,
    nullptr, backPlain<std::uint8_t, 3, 1>, backPlain<std::uint8_t, 3, 2>,
    nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr,
    nullptr, backPlain<std::uint8_t, 4, 1>, backPlain<std::uint8_t, 4, 2>,
    nullptr, nullptr, nullptr,
    nullptr, backPlain<float, 1, 1>, backPlain<float, 1, 2>,
    nullptr, backPlain<float, 3, 1>, backPlain<float, 3, 2>,
    nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr,
    nullptr, backPlain<float, 4, 1>, backPlain<float, 4, 2>,
    nullptr, nullptr, nullptr,
    nullptr, backPlain<std::uint16_t, 1, 1>, backPlain<std::uint16_t, 1, 2>,
    nullptr, backPlain<std::uint16_t, 3, 1>, backPlain<std::uint16_t, 3, 2>,
    nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr,
    nullptr, backPlain<std::uint16_t, 4, 1>, backPlain<std::uint16_t, 4, 2>,
    nullptr, nullptr, nullptr,
};

// Unlike the table above, the nearest column is filled, so the drivers use this table for all
// three interpolations once a source point can leave the source region. For 16u C4 cubic the slot
// is 18 * 2 + 3 * 4 + 2 = 50, which is backClip<std::uint16_t, 4, 2>. The null rows only keep the
// layout stride at three entries.
const BilinearBackClipKernel ownpi_WarpBilinearBackClipFunc[54] = {
    backClip<std::uint8_t, 1, 0>, backClip<std::uint8_t, 1, 1>, backClip<std::uint8_t, 1, 2>,
    backClip<std::uint8_t, 3, 0>, backClip<std::uint8_t, 3, 1>, backClip<std::uint8_t, 3, 2>,
    nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr,
    backClip<std::uint8_t, 4, 0>, backClip<std::uint8_t, 4, 1>, backClip<std::uint8_t, 4, 2>,
    nullptr, nullptr, nullptr,
    backClip<float, 1, 0>, backClip<float, 1, 1>, backClip<float, 1, 2>,
    backClip<float, 3, 0>, backClip<float, 3, 1>, backClip<float, 3, 2>,
    nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr,
    backClip<float, 4, 0>, backClip<float, 4, 1>, backClip<float, 4, 2>,
    nullptr, nullptr, nullptr,
    backClip<std::uint16_t, 1, 0>, backClip<std::uint16_t, 1, 1>, backClip<std::uint16_t, 1, 2>,
    backClip<std::uint16_t, 3, 0>, backClip<std::uint16_t, 3, 1>, backClip<std::uint16_t, 3, 2>,
    nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr,
    backClip<std::uint16_t, 4, 0>, backClip<std::uint16_t, 4, 1>, backClip<std::uint16_t, 4, 2>,
    nullptr, nullptr, nullptr,
};

}  // namespace ovk
