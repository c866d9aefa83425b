/*
 * Holds the menu scene's panels and the base that slides them. The base hides its pivot at
 * creation and then lets the subclass set itself up in _MyAwake; from then on ShowUI and HideUI
 * move the pivot and run the shown and hidden hooks. The shop panel takes an offer from the click
 * through the cooldown check and the reward video to a saved grant, and only then asks the scene's
 * controller for the flight. The levels panel fills its strip from the level data when it starts.
 */
#include "game/level_mode/main_scene_panels.h"

#include "engine/core/text_format.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "game/archive/archive_manager.h"
#include "game/catalog/pool_id_list.h"
#include "game/core/audio_manager.h"
#include "game/core/define.h"
#include "game/core/managers.h"
#include "game/core/object_pool.h"
#include "game/dialogs/shop_window.h"
#include "game/effects/reward_popups.h"
#include "game/flow/levels/level_data_asset_manager.h"
#include "game/flow/levels/level_manager.h"
#include "game/flow/scene_manager.h"
#include "game/level_mode/level_strips.h"
#include "game/level_mode/main_scene.h"
#include "game/level_mode/menus.h"
#include "game/ui/kit/buttons/simple_button.h"

namespace {

// `nextReward` refers to a field of the RV status archive, which is why that archive is saved
// right after the assignment. The time is in UTC, as IsCooldownOver expects.
void StartCooldown(DateTime& nextReward, int minutes) {
    nextReward = Time::UtcNow().AddSeconds(60.0 * minutes);
    Archives().RVStatus().Save();
}

/// A cooldown that ends further ahead than its whole length began before the clock was turned
/// back, and is over.
bool IsCooldownOver(DateTime nextReward, int minutes) {
    const DateTime now = Time::UtcNow();
    // With 60 minutes and a clock at 12:00, an end at 12:40 is still running. An end at 14:00 lies
    // beyond 13:00, the latest that a cooldown started now could reach, so it counts as over.
    return now >= nextReward || nextReward > now.AddSeconds(60.0 * minutes);
}

// Returns null when the pool has no popup. Callers grant and save the reward before they come
// here, so only the display depends on the result.
KQPfUIConfirmCollect* PopCollected(const char* titleFormat, int amount) {
    auto* popup = Pool().PopupObject<KQPfUIConfirmCollect>(PoolId::KQPfUIConfirmCollect);
    if (popup) {
        popup->SetTitle(FormatText(titleFormat, amount));
        popup->SetDescription("");
    }
    return popup;
}

}  // namespace

// Subclasses set themselves up in _MyAwake, since this method is final. It is not called when the
// pivot is missing. The pivot is switched off directly, so _OnUIHidden does not run for this first
// hiding.
void KQPfUIMainSceneUIBase::OnCreate() {
    if (!Wired(_pivot))
        return;
    SetActive(_pivot, false);
    _MyAwake();
}

void KQPfUIMainSceneUIBase::SetController(ControllerGameMainScene& controller) {
    _controller = controller;
}

bool KQPfUIMainSceneUIBase::IsUIVisibile() const {
    return _pivot && _pivot->GetNode().IsActiveSelf();
}

void KQPfUIMainSceneUIBase::_ShowPivot(bool show) {
    // Repeated calls stop here, so the hooks run once per real change. SetActiveUI relies on this,
    // as it hides panels that are already hidden.
    if (IsUIVisibile() == show)
        return;
    SetActive(_pivot, show);
    if (show)
        _OnUIShown();
    else
        _OnUIHidden();
}

Vec2 KQPfUIMainSceneUIBase::_OffScreen(bool left) const {
    return {left ? -_pivot->Size().x : _pivot->Size().x, 0};
}

void KQPfUIMainSceneUIBase::ShowUI(bool fromLeft, float duration) {
    if (!_pivot)
        return;
    // A slide-out that is still running has to be stopped first, or it would go on moving the
    // pivot and hide the panel again at its end. The reset of the position then undoes whatever
    // distance it had covered.
    tween::Kill(_pivot->GetNode());
    _pivot->SetAnchoredPosition({});
    _ShowPivot(true);
    if (duration > 0)
        tween::MoveAnchored(*_pivot, {}, duration).From(_OffScreen(fromLeft));
}

void KQPfUIMainSceneUIBase::HideUI(bool toLeft, float duration, Action onComplete) {
    if (!_pivot)
        return;
    tween::Kill(_pivot->GetNode());
    if (duration <= 0)
        return _ShowPivot(false);
    // The pivot stays active during the slide, so IsUIVisibile remains true and _OnUIHidden waits
    // until the panel has left. `onComplete` comes after that hook.
    tween::MoveAnchored(*_pivot, _OffScreen(toLeft), duration)
        .From({})
        .OnComplete({this, [this, onComplete] {
                         _ShowPivot(false);
                         onComplete();
                     }});
}

void KQPfUIMainSceneShopSample::_OnShopItemRVClicked(KQShopItem item) {
    const ArchiveRVStatus& status = Archives().RVStatus();
    // MoneyPackRV is the cash offer, which pays in gems and uses the gold cooldown. Any other item
    // except None is treated as the energy offer, which pays in coins and uses the coin cooldown.
    const bool isCash = item == KQShopItem::MoneyPackRV;
    if (item == KQShopItem::None ||
        !(isCash ? IsCooldownOver(status.NextRewardGoldInShop, Define::GoldPackRVPeriodInMinute)
                 : IsCooldownOver(status.NextRewardCoinInShop, Define::CoinPackRVPeriodInMinute)))
        return;

    const auto [money, energy] = GetValueOfShopItem(item);
    // The grant needs both flags. A video that fails or is broken off starts no cooldown, so the
    // offer stays open for another try.
    const auto onComplete = [this, isCash](bool success, bool complete, auto, const Value& value) {
        if (!success || !complete)
            ShowVideoFailureToast(Define::TextMsgFailedToShowVideoAD);
        else if (isCash)
            _GrantGems(TruncateToInt(value.Or(0.0f)));
        else
            _GrantCoins(value.Or(0));
    };
    // The cash amount goes out as it is in `money` and the other as it is in `energy`. The
    // callback reads each back with a fallback of 0, and cuts the cash amount to a whole number of
    // gems.
    Hub().ShowRewardADWrapper(isCash ? _moneyPackKind : _energyPackKind,
                              isCash ? Value(money) : Value(energy), {this, onComplete});
}

void KQPfUIMainSceneShopSample::_GrantCoins(int amount) {
    ArchiveItems& items = Archives().Items();
    items.SetMoney(items.Money() + float(amount));
    // The coins and the cooldown are saved before the popup appears, so closing the game while it
    // is open loses neither. The flight follows from the popup's callback, and only if a
    // controller has been set.
    items.Save();
    StartCooldown(Archives().RVStatus().NextRewardCoinInShop, Define::CoinPackRVPeriodInMinute);
    if (KQPfUIConfirmCollect* popup = PopCollected(Define::TextCollectedTitleCoin, amount)) {
        popup->SetCollectItemCoin();
        popup->ShowUI({this, [this, amount] {
                           if (Controller())
                               StartRoutine(Controller()->CoroutineShowCoinCollection(amount));
                       }});
    }
}

void KQPfUIMainSceneShopSample::_GrantGems(int amount) {
    ArchiveItems& items = Archives().Items();
    items.SetGem(items.Gem() + amount);
    items.Save();
    StartCooldown(Archives().RVStatus().NextRewardGoldInShop, Define::GoldPackRVPeriodInMinute);
    if (KQPfUIConfirmCollect* popup = PopCollected(Define::TextCollectedTitleGold, amount)) {
        popup->SetCollectItemGold();
        popup->ShowUI({this, [this, amount] {
                           if (Controller())
                               StartRoutine(Controller()->CoroutineShowGoldCollection(amount));
                       }});
    }
}

void KQPfUIMainSceneShop::_MyAwake() {
    // These replace the base's ad kinds, so that videos started from the shop window are requested
    // under kinds of their own. They are set even if the window is missing.
    _moneyPackKind = KQRewardADType::FreeMoneyInBank;
    _energyPackKind = KQRewardADType::FreeEnergyInBank;
    if (!Wired(_shop))
        return;
    _shop->MainSceneShopRef = this;
    _shop->OnShopItemButtonCliced = {
        this, [this](auto& tile) { _OnShopItemRVClicked(tile.ShopItemType()); }};
}

void KQPfUIMainSceneCharactersSample::_EnableSwipes(bool enable) {
    if (_inputHandler)
        _inputHandler->SetEnabled(enable);
}

void KQPfUIMainSceneLevelsSample::_MyAwake() {
    if (!Wired(_levelProgress) || !Wired(_btnPlay))
        return;
    _btnPlay->OnClick(this, [this] {
        // The button is disabled before the load starts, so a second press cannot start another
        // one.
        EnablePlayButton(false);
        KQSceneManager::LoadPlay();
    });
}

void KQPfUIMainSceneLevelsSample::OnStart() {
    if (!_levelProgress)
        return;
    const int first = Hub().Level->GetCurrentVirtualLevelIndex();
    // Level indexes start at 0 but the strip shows numbers from 1, so the keys are index + 1. With
    // `first` 7 and three items, indexes 7 to 9 are looked up and stored under 8 to 10, and the
    // strip starts at 8. A level without data gets no entry.
    OrderedMap<int, KQLevelDifficulty> difficulties;
    for (int index = first; index < first + _levelProgress->GetProgressCount(); ++index)
        if (const auto data = Hub().LevelDataAsset->GetLevelDataAssetByVirtualLevelIndex(
                KQGameMode::Normal, index))
            difficulties[index + 1] = data->LevelDifficulty;
    _levelProgress->SetLevelNumber(first + 1, difficulties);
}

void KQPfUIMainSceneLevelsSample::EnablePlayButton(bool enable) {
    if (_btnPlay)
        _btnPlay->SetEnabled(enable);
}

Vec3 KQPfUIMainSceneLevelsSample::GetPlayButtonPosition() const {
    return _btnPlay ? _btnPlay->GetCenterPosition() : Vec3{0};
}

void KQPfUIMainMenuCharacterItem::OnCreate() {
    // A missing part leaves the item as the template made it, with neither state applied.
    if (Wired(_imgIconSniper) && Wired(_rootSelected) && Wired(_rootNotSelected) && Wired(_badge))
        SetSelected(false);
}

void KQPfUIMainMenuCharacterItem::_OnButtonClickCharacterItem() {
    Hub().Audio->PlaySfxButtonClick();
    OnCharacterItemClicked(*this);
}

void KQPfUIMainMenuCharacterItem::SetSelected(bool selected) {
    SetActive(_rootSelected, selected);
    SetActive(_rootNotSelected, !selected);
}
