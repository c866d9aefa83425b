/*
 * Fills the sprite manager's icon fields and its icon tables, which are keyed by enum values. Most
 * icons are drawn from an emoji on the spot, while those of the cities and the cash types are
 * looked up among the resources. `BuildHub` calls it as soon as the sprite manager exists.
 */
#include "content/templates/core/hub_icons.h"

#include "content/models/front/money.h"
#include "content/screens/kit/icons.h"
#include "engine/scene/resources.h"
#include "engine/ui/text/font.h"
#include "game/core/asset_managers.h"

void AssignIcons(SpriteManager& sprites) {
    using fonts::EmojiSprite;
    sprites.SpriteResourceIconMoney = EmojiSprite(kit::emoji::kMoney);
    sprites.SpriteResourceIconEnergy = EmojiSprite(kit::emoji::kEnergy);
    sprites.SpriteResourceIconGem = EmojiSprite(kit::emoji::kGem);
    sprites.IconNewCashierDesk = EmojiSprite("🧾");
    sprites.IconNewIndoorTrashCan = EmojiSprite("🗑");
    sprites.IconPaymentTypeCash = EmojiSprite("💵");
    sprites.IconPaymentTypeCard = EmojiSprite("💳");
    sprites.IconEmptyContainerBox = EmojiSprite("📦");
    sprites.IconButtonOrderApp = EmojiSprite("📱");
    sprites.IconButtonCloseBranch = EmojiSprite("🌙");
    sprites.IconButtonAchievement = EmojiSprite("🏆");
    sprites.SpriteVisitorRate = EmojiSprite("👥");

    sprites._orderAppIcons[KQTabMenuItemType::Play_Store] = EmojiSprite("🛒");
    sprites._orderAppIcons[KQTabMenuItemType::Play_Manage] = EmojiSprite("📋");
    sprites._orderAppIcons[KQTabMenuItemType::Play_Staff] = EmojiSprite("🧑");
    sprites._orderAppIcons[KQTabMenuItemType::Play_Bank] = EmojiSprite("🏦");
    // The resource path ends in the enum's name, as in "Icons/Cities/City1". A city whose icon
    // isn't registered is skipped, so no empty sprite is stored for it.
    for (const KQCityType city : {KQCityType::City1, KQCityType::City2, KQCityType::City3})
        if (const auto* icon =
                GetResources().Load<SpritePtr>(fmt::format("Icons/Cities/{}", EnumName(city))))
            sprites._branchIcons[city] = *icon;
    // Works as for the cities: a cash type without a registered icon is left out.
    for (const KQCashType cash : models::kCashTypes)
        if (const auto* icon =
                GetResources().Load<SpritePtr>(fmt::format("Icons/Cash/{}", EnumName(cash))))
            sprites._cashIcons[cash] = *icon;
    // Reuses the sprite assigned above, so this line must stay below that assignment.
    sprites._counterIcons[KQType::Counter_FrontDesk1] = sprites.IconNewCashierDesk;
    sprites._emotions[KQNPCEmotionType::Happy] = EmojiSprite("😋");
    sprites._emotions[KQNPCEmotionType::Angry] = EmojiSprite("😠");
}
