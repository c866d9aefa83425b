#include "game/dialogs/kitchen/box_labels.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/money.h"
#include "game/tables/locale_handler.h"
#include "game/tables/static_data.h"
#include "game/tables/terms.h"

namespace {

constexpr float kLitresInDrinkUnit = 0.3f;

std::string VolumeOf(int units) {
    return FormatText("{0:0.##} L", float(units) * kLitresInDrinkUnit);
}

/// Hides the image for what has no icon.
void ShowIconOf(KQType type, Image* image) {
    const auto* item = Tables().InventoryItemInfo().InventoryInfoItemOf(type);
    SpritePtr icon = item ? item->InventoryIconOf(KQCookingStatus::None) : nullptr;
    SetActive(image, icon != nullptr);
    SetSprite(image, std::move(icon));
}

std::string QuantityLine(KQType type, int count) {
    if (type == KQType::None)
        return {};
    if (IsIngredientTypeDrink(type))
        return fmt::format("{}: {}", Localized(terms::TextVolume), VolumeOf(count));
    return fmt::format("{}: {}", Localized(terms::TextQuantity), count);
}

std::string ContentsLine(KQType type, int count) {
    if (count <= 0)
        return Localized(terms::TextNoItemInBox);
    const std::string name = KQLocaleHandler::NameOf(type);
    if (IsIngredientTypeDrink(type))
        return fmt::format("{}: {}", name, VolumeOf(count));
    return fmt::format("{}: {} {}", name, count, Localized(terms::TextItemCount));
}

}  // namespace

void KQPfUIContainerBoxContents::SetItemContents(KQType itemType, int itemCount) {
    ShowIconOf(itemCount > 0 ? itemType : KQType::None, _imgItem);
    SetText(_textItemName, KQLocaleHandler::NameOf(itemType));
    SetText(_textItemCount, QuantityLine(itemType, itemCount));
}

void KQPfUIContainerBoxItemCount::SetContentCount(KQType type, int count) {
    ShowIconOf(type, _imgIcon);
    SetText(_textContents, ContentsLine(type, count));
}

void KQPfUITipBoxContents::ShowDialog(float currentTip) {
    SetText(_textTipAmount, AfxGlobal::PriceToString(currentTip, false, true, true));
}
