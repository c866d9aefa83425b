#pragma once

#include "engine/mesh/model.h"
#include "game/catalog/business_types.h"

/// Bills, coins and the card: centred, upright and printed on both sides.
namespace models {

inline constexpr Vec2 kBillSize{0.19f, 0.09f};
inline constexpr KQCashType kCashTypes[] = {
    KQCashType::Cent_1,  KQCashType::Cent_5, KQCashType::Cent_10, KQCashType::Cent_25,
    KQCashType::Cent_50, KQCashType::Bill_1, KQCashType::Bill_5,  KQCashType::Bill_10,
    KQCashType::Bill_20, KQCashType::Bill_50};

/// A bill, or a coin at most as wide as a bill is high.
Shape CashShape(KQCashType type);
/// A bill without figures, for heaps and for what is seen from afar.
Shape PlainBill(Color ink);

const Model& CreditCard();
/// Three bills, fanned out.
const Model& FanOfBills();
/// One that is folded for the tip jar.
const Model& FoldedBill();

}  // namespace models
