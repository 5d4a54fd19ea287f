#pragma once

#include "runtime/display/BitmapData.h"

// A 10 x 10 opaque red square: the source every filter test starts from.
inline std::shared_ptr<rt::BitmapData> redSquare() {
    auto bd = rt::BitmapData::create(10, 10, true, 0);
    bd->fillRect({0, 0, 10, 10}, 0xFFFF0000);
    return bd;
}
