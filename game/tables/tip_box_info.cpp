/*
 * Reads the tip jar settings from JSON and finds a desk's limit by looking for its row on each
 * call.
 */
#include "game/tables/tip_box_info.h"

#include "engine/core/json_reader.h"
#include "game/tables/rows.h"

float KQStaticDataTipBoxInfo::MaxTipBoxAmountOf(KQType cashierDeskType) const {
    using Row = KQStaticDataTipBoxInfoData;
    const Row* desk = FirstRow(_tipBoxData, &Row::CashierDeskType, cashierDeskType);
    // With a row of 250 and a global amount of 100, the desk gets 250.
    return Cell(desk, &Row::MaxAmount, _globalMaxTipBoxAmount);
}

void KQStaticDataTipBoxInfo::KQStaticDataTipBoxInfoData::Read(JsonReader& in) {
    READ_FIELD(CashierDeskType);
    READ_FIELD(MaxAmount);
}

void KQStaticDataTipBoxInfo::Read(JsonReader& in) {
    READ_FIELD(TipBoxIcon);
    READ_FIELD(TipBoxUnlockStoreLevel);
    in.Field("GlobalMaxTipBoxAmount", _globalMaxTipBoxAmount);
    in.Field("TipBoxes", _tipBoxData);
}
