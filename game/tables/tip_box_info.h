#pragma once

#include "game/catalog/object_types.h"
#include "game/tables/table.h"

/// When counters get a tip jar, and how much money it holds.
class KQStaticDataTipBoxInfo : public KQStaticDataBase {
public:
    struct KQStaticDataTipBoxInfoData {
        KQType CashierDeskType = KQType::Counter_FrontDesk1;
        float MaxAmount = 100;

        void Read(JsonReader& in);
    };

    TableIcon TipBoxIcon;
    int TipBoxUnlockStoreLevel = 3;
    float _globalMaxTipBoxAmount = 100;
    std::vector<KQStaticDataTipBoxInfoData> _tipBoxData;  ///< The first row for a desk holds.

    float MaxTipBoxGlobalAmountOf() const { return _globalMaxTipBoxAmount; }
    /// The global amount for a desk that is not listed.
    float MaxTipBoxAmountOf(KQType cashierDeskType) const;

    void Read(JsonReader& in);
};
