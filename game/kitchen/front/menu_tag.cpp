/*
 * Copies the data of one menu to every face of its sign. The tag looks up icon, name, price and
 * ownership, and each screen writes them to whichever of its parts are set. Icon and name are read
 * once at the start, while price and ownership can be refreshed later.
 */
#include "game/kitchen/front/menu_tag.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "game/archive/archive_manager.h"
#include "game/core/money.h"
#include "game/tables/locale_handler.h"
#include "game/tables/static_data.h"
#include "game/ui/kit/optional_parts.h"

void KQPfMenuTagScreen::SetMenuIcon(const SpritePtr& sprite) {
    SetSprite(_imgMenuIcon, sprite);
    // A face may have a world sprite, a UI image, both or neither, so each is served separately.
    if (_spriteMenuIcon)
        _spriteMenuIcon->sprite = sprite;
}

void KQPfMenuTagScreen::SetMenuName(std::string_view text) {
    SetText(_tmProMenuName, text);
    SetText(_textMenuName, text);
}

void KQPfMenuTagScreen::SetPriceString(std::string_view text) {
    SetText(_tmProPrice, text);
    SetText(_textPrice, text);
}

void KQPfMenuTagScreen::SetAcquired(bool acquired) {
    // Exactly one of the two roots is asked to show, and the icon's tint follows the same choice.
    SetActive(_rootUnlocked, acquired);
    SetActive(_rootLocked, !acquired);
    const Color tint = acquired ? _colIconUnlocked : _colIconLocked;
    if (_imgMenuIcon)
        _imgMenuIcon->SetColor(tint);
    if (_spriteMenuIcon)
        _spriteMenuIcon->color = tint;
}

void KQPfMenuTag::_MyStart() {
    KQPfInteractableObjectBase::_MyStart();
    _RefreshDescription();
    RefreshUnlockStatus();
    RefreshPrice();
}

void KQPfMenuTag::_RefreshDescription() {
    const auto* menu = Tables().MenuInfo.MenuInfoOf(_menuType);
    for (KQPfMenuTagScreen* screen : _menuScreen) {
        // A menu without table data gets a null icon, while its name is still set.
        screen->SetMenuIcon(menu ? menu->MenuIconMain() : nullptr);
        screen->SetMenuName(KQLocaleHandler::NameOf(_menuType));
    }
}

void KQPfMenuTag::RefreshUnlockStatus() {
    for (KQPfMenuTagScreen* screen : _menuScreen)
        screen->SetAcquired(Archives().FoodTruckMenuPrice().IsMenuAcquired(_menuType));
}

void KQPfMenuTag::RefreshPrice() {
    const float price = Archives().FoodTruckMenuPrice().GetPriceOf(_menuType);
    for (KQPfMenuTagScreen* screen : _menuScreen)
        screen->SetPriceString(AfxGlobal::PriceToString(price, false, true, true));
}
