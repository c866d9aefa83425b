#pragma once

#include "game/catalog/level_types.h"

class ArchiveStream;

/// A row of the table of what a reward may hold.
struct KQDialogRewardDataInfo {
    KQRewardItemType RewardType = KQRewardItemType::None;
    KQRarityType Rarity = KQRarityType::None;
    int32_t RewardMinCount = 0;
    int32_t RewardMaxCount = 0;
    float RewardPercentage = 0;
};

/// A reward, with its price in the daily shop.
struct KQRewardDataInfo {
    KQRewardItemType RewardType = KQRewardItemType::None;
    int32_t RewardCount = 0;
    int32_t PieceType = 0;
    KQPurchaseMethod DailyShopPurchaseMethod = KQPurchaseMethod::None;
    int32_t DailyShopPrice = 0;
    int32_t DailyShopPurchasedCount = 0;
    int32_t Reserved1 = 0;
    int32_t Reserved2 = 0;

    /// Loads or saves the eight fields, in this order.
    void Transfer(ArchiveStream& io);
    bool operator==(const KQRewardDataInfo&) const = default;
};
