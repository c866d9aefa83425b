/*
 * Runs the button of a special item and the cards that explain or hand one over. The button takes
 * its state from the archive each time it is enabled or refreshed. On the unlock card, the claim
 * button only sets a flag; RoutineShowUI waits for that flag and then runs the flight of the icon
 * to the given position.
 */
#include "game/level_mode/special_items.h"

#include "engine/core/text_format.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "game/archive/archive_manager.h"
#include "game/core/asset_managers.h"
#include "game/core/define.h"
#include "game/core/economy.h"
#include "game/core/managers.h"
#include "game/core/money.h"
#include "game/effects/ornaments.h"
#include "game/ui/kit/buttons/simple_button.h"

namespace {
constexpr float kManualPopTime = 1;
constexpr float kWindowPopTime = 0.5f;
constexpr float kFlightDelay = 0.25f;
constexpr float kFlightTime = 0.75f;
constexpr float kScaleOnArrival = 0.25f;
}  // namespace

void KQPfUIItemButton::OnCreate() {
    _isWhole = Wired(_btnNormal) && Wired(_btnLocked) && Wired(_counter) && Wired(_price);
    if (!_isWhole)
        return;
    _btnNormal->OnClick(this, [this] { OnButtonClicked(*this); });
    _btnNormal->SetIcon(Hub().Sprites->IconOfSpecialItem(_specialItemType, true));
    _btnLocked->SetIcon(Hub().Sprites->IconOfSpecialItem(_specialItemType, false));
    _price->SetPrice(AfxNumberBalancing::PriceOf(_specialItemType));
    // The unlock level is stored as an index from 0, so index 4 is shown as level 5.
    _btnLocked->SetMainTitle(AfxGlobal::LevelNumberToShortLevelText(
        AfxNumberBalancing::UnlockLevelIndexOf(_specialItemType) + 1));
}

void KQPfUIItemButton::RefreshButtonStatus() {
    // Enabling the button also leads here, so a template with a part missing has to be turned away
    // again.
    if (!_isWhole)
        return;
    const bool unlocked = Archives().BoosterStatus().IsSpecialItemUnlocked(_specialItemType);
    const int count = Archives().BoosterStatus().GetSpecialItemCount(_specialItemType);
    _btnNormal->ShowObject(unlocked, false);
    _btnLocked->ShowObject(!unlocked, false);
    _counter->SetCount(count);
    // An unlocked item shows either its count or its price: 3 left shows the counter, 0 left shows
    // the price.
    _counter->ShowObject(unlocked && count > 0, false);
    _price->ShowObject(unlocked && count <= 0, false);
}

void SpecialItemCard::_Present(KQSpecialItemType item) {
    SetSprite(_iconSpecialItem, Hub().Sprites->IconOfSpecialItem(item, true));
    SetText(_textSpecialItemName, NameOfSpecialItem(item));
    SetText(_textSpecialItemDescription, DescriptionOfSpecialItem(item));
}

void KQPfUISpecialItemManual::OnCreate() {
    if (Wired(_pivot) && Wired(_btnExit))
        _btnExit->OnClick(this, [this] { OnButtonExit(); });
}

void KQPfUISpecialItemManual::ShowManual() {
    tween::Kill(_pivot);
    tween::Scale(*_pivot, Vec3{1}, kManualPopTime).From(Vec3{0}).SetEase(Ease::OutBack);
}

// Ends a pop-in still under way, so that it does not go on scaling the pivot of a card that is
// back in the pool.
void KQPfUISpecialItemManual::CleanupObjectPool() { tween::Kill(_pivot); }

void KQPfUIUnlockSpecialItem::OnCreate() {
    if (!Wired(_windowFrame) || !Wired(_imageBackground) || !Wired(_btnClaim))
        return;
    _btnClaim->OnClick(this, [this] {
        // Disabled at the first click, so the item is claimed once.
        _btnClaim->SetEnabled(false);
        _claimButtonClicked = true;
    });
}

void KQPfUIUnlockSpecialItem::SetSpecialItemType(KQSpecialItemType item) {
    if (item == KQSpecialItemType::None)
        return;
    _Present(item);
    if (_iconShiningEffect)
        _iconShiningEffect->SetSourceImageSprite(Hub().Sprites->IconOfSpecialItem(item, true));
    SetText(_textSpecialItemCount, FormatText("x{0}", Define::SpecialItemCountAtUnlock));
}

Routine KQPfUIUnlockSpecialItem::RoutineShowUI(Vec3 posPlayButtonInUGUI) {
    tween::Kill(_windowFrame);
    tween::Scale(*_windowFrame, Vec3{1}, kWindowPopTime).From(Vec3{0}).SetEase(Ease::OutBack);
    const Ref<KQPfUIUnlockSpecialItem> self = this;
    // The card may be destroyed during the wait. The lambda and the test below therefore go
    // through their own reference, and the wait ends in that case too.
    co_await Until([self] { return !self || self->_claimButtonClicked; });
    if (self)
        co_await StartRoutine(_CoroutineFlyTo(posPlayButtonInUGUI)).Ended();
}

Routine KQPfUIUnlockSpecialItem::_CoroutineFlyTo(Vec3 target) {
    // Only the image is switched off, not its node, because the flying icon becomes a child of
    // that node.
    _imageBackground->SetEnabled(false);
    _windowFrame->SetActive(false);
    if (_specialItemIconFrame) {
        const Ref<Node> icon = Instantiate(_specialItemIconFrame, &_imageBackground->GetNode());
        co_await Seconds(kFlightDelay);
        tween::Move(*icon, target, kFlightTime).SetEase(Ease::InBack);
        tween::Scale(*icon, Vec3{kScaleOnArrival}, kFlightTime);
        // Waits as long as both tweens run, so the icon is removed on arrival, 1 second after the
        // claim with the delay included.
        co_await Seconds(kFlightTime);
        icon->Destroy();
    }
    // Without an icon template this plays at once.
    Hub().Util_Effect_ShowUpgradedInUGUI(target, true, true);
}
