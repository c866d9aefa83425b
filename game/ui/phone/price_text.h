#pragma once

#include "game/core/money.h"

/// An amount as the phones write it: "$1,250", "-$0.5".
inline std::string PriceText(float price) {
    return AfxGlobal::PriceToString(price, false, true, true);
}
