/*
 * Passes a reward's fields through one stream call, whose argument order sets their archive order.
 */
#include "game/level_mode/reward_data.h"

#include "game/archive/format/archive_stream.h"

void KQRewardDataInfo::Transfer(ArchiveStream& io) {
    io(RewardType, RewardCount, PieceType, DailyShopPurchaseMethod, DailyShopPrice,
       DailyShopPurchasedCount, Reserved1, Reserved2);
}
