/*
 * Turns an item type and a count, or a tip, into what a pooled label shows. Each setter writes the
 * whole label anew, so CleanupObjectPool can reset one by running the same setter with None or
 * zero. Drinks are counted in units but read as litres.
 */
#include "game/dialogs/kitchen/box_labels.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/asset_managers.h"
#include "game/core/managers.h"
#include "game/core/money.h"
#include "game/tables/locale_handler.h"
#include "game/tables/static_data.h"
#include "game/tables/terms.h"

namespace {

constexpr float kLitresInDrinkUnit = 0.3f;

std::string VolumeOf(int units) {
    // At most two decimals: 5 units give "1.5 L", 10 give "3 L".
    return FormatText("{0:0.##} L", float(units) * kLitresInDrinkUnit);
}

/// Hides the image without an icon.
void ShowIcon(SpritePtr icon, Image* image) {
    // The test comes before the move, which may leave `icon` empty.
    SetActive(image, icon != nullptr);
    SetSprite(image, std::move(icon));
}

SpritePtr IconOf(KQType type) {
    const auto* item = Tables().InventoryItemInfo().InventoryInfoItemOf(type);
    return item ? item->InventoryIconOf(KQCookingStatus::None) : nullptr;
}

std::string QuantityLine(KQType type, int count) {
    if (type == KQType::None)
        return {};
    if (IsIngredientTypeDrink(type))
        return fmt::format("{}: {}", Localized(terms::TextVolume), VolumeOf(count));
    return fmt::format("{}: {}", Localized(terms::TextQuantity), count);
}

std::string ContentsLine(KQType type, int count) {
    // The count is tested first, so an emptied box needs no name or unit, whatever its type.
    if (count <= 0)
        return Localized(terms::TextNoItemInBox);
    const std::string name = KQLocaleHandler::NameOf(type);
    if (IsIngredientTypeDrink(type))
        return fmt::format("{}: {}", name, VolumeOf(count));
    return fmt::format("{}: {} {}", name, count, Localized(terms::TextItemCount));
}

}  // namespace

void KQPfUIContainerBoxContents::SetItemContents(KQType itemType, int itemCount) {
    // At zero the picture goes, but a type other than None keeps its name and a line that ends in
    // 0.
    ShowIcon(itemCount > 0 ? IconOf(itemType) : nullptr, _imgItem);
    SetText(_textItemName, KQLocaleHandler::NameOf(itemType));
    SetText(_textItemCount, QuantityLine(itemType, itemCount));
}

void KQPfUIContainerBoxItemCount::SetContentCount(KQType type, int count) {
    // An emptied box shows itself: the picture of what it held would say that it holds it still.
    const Managers* hub = Managers::Instance();
    const SpriteManager* sprites = hub ? hub->Sprites.Get() : nullptr;
    // Without a sprite manager even an empty box falls back to the icon of its type.
    ShowIcon(count > 0 || !sprites ? IconOf(type) : sprites->IconEmptyContainerBox, _imgIcon);
    SetText(_textContents, ContentsLine(type, count));
}

void KQPfUITipBoxContents::ShowDialog(float currentTip) {
    SetText(_textTipAmount, AfxGlobal::PriceToString(currentTip, false, true, true));
}
