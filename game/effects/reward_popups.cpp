/*
 * Drives two pooled popups, a collect dialog and a bubble of possible rewards. The dialog stays
 * hidden until ShowUI brings a callback; a tap on its button runs that callback and then returns
 * the dialog to the pool. The bubble switches its node on a frame after StartEffect and leaves the
 * rest to the base's show routine. Its rows go back to the pool at fade-out, at cleanup and before
 * new reward data.
 */
#include "game/effects/reward_popups.h"

#include "engine/core/text_format.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/asset_managers.h"
#include "game/core/managers.h"
#include "game/ui/kit/buttons/simple_button.h"
#include "game/ui/kit/layout/layouts.h"

namespace {

SpritePtr IconOf(KQRewardItemType type) {
    const SpriteManager& sprites = *Hub().Sprites;
    switch (type) {
    case KQRewardItemType::Money: return sprites.SpriteResourceIconMoney;
    case KQRewardItemType::Energy: return sprites.SpriteResourceIconEnergy;
    case KQRewardItemType::Gem: return sprites.SpriteResourceIconGem;
    // A type without an icon here gives a null sprite.
    default: return nullptr;
    }
}

std::string TextOf(const KQDialogRewardDataInfo& reward) {
    // The percentage is a share of 1, and below 1 it hides the amount: 0.125 reads "12.5%".
    // Otherwise the smallest count shows, so 5 to 10 reads "5+" and 5 to 5 reads "5".
    if (reward.RewardPercentage < 1)
        return FormatText("<#00ff00>{0:0.#}%</color>", reward.RewardPercentage * 100);
    const bool isRange = reward.RewardMinCount != reward.RewardMaxCount;
    return FormatText(isRange ? "<#ffff00>{0}+</color>" : "<#ffff00>{0}</color>",
                      reward.RewardMinCount);
}

}  // namespace

void KQPfUIConfirmCollect::OnCreate() {
    if (!Wired(_pivot) || !Wired(_textTitle) || !Wired(_textDescription) || !Wired(_btnCollect) ||
        !Wired(_rootCoinIcon) || !Wired(_rootGoldIcon))
        return;
    _btnCollect->OnClick(this, &KQPfUIConfirmCollect::_OnButtonCollect);
    // Gives the first use the same blank state as later ones. It must follow the checks above,
    // because it uses the parts without testing them.
    CleanupObjectPool();
}

void KQPfUIConfirmCollect::SetTitle(std::string_view str) { _textTitle->SetText(str); }

void KQPfUIConfirmCollect::SetDescription(std::string_view str) { _textDescription->SetText(str); }

void KQPfUIConfirmCollect::ShowUI(Action onExit) {
    if (!onExit)
        return DestroySelf();
    _OnExit = std::move(onExit);
    _pivot->SetActive(true);
}

void KQPfUIConfirmCollect::CleanupObjectPool() {
    _OnExit = nullptr;
    _pivot->SetActive(false);
    SetTitle({});
    SetDescription({});
    SetCollectItemCoin();
}

void KQPfUIConfirmCollect::_ShowIcon(bool gold) {
    _rootCoinIcon->SetActive(!gold);
    _rootGoldIcon->SetActive(gold);
}

void KQPfUIConfirmCollect::_OnButtonCollect() {
    // The callback may itself return this popup to the pool. The lease is taken beforehand and
    // tells afterwards whether this showing still lasts, so that it is not returned twice.
    const Lease<KQPfUIConfirmCollect> thisShowing = this;
    _OnExit.Take()();
    if (thisShowing)
        DestroySelf();
}

void KQPfUIDialogRewardInfoItem::SetRewardInfo(const KQDialogRewardDataInfo& rewardData) {
    SetSprite(_imgIcon, IconOf(rewardData.RewardType));
    SetText(_textValue, TextOf(rewardData));
}

void KQPfUIDialogRewardInfo::StartEffect(float delay, Action onComplete) {
    StartRoutine(_CoroutineShowNextFrame(delay, std::move(onComplete)));
}

void KQPfUIDialogRewardInfo::StopEffect() {
    // The rows stay in the list here.
    _KillFades();
    _pivotMove->SetActive(false);
}

void KQPfUIDialogRewardInfo::SetRewardInfo(std::span<const KQDialogRewardDataInfo> data) {
    // Empty data stops after this, which leaves the bubble at its last size.
    _ReturnRows();
    if (!data.empty())
        _LayOut();
}

void KQPfUIDialogRewardInfo::ShowChatFrameArrow(bool show) {
    SetActive(_imageChatFrameArrow, show);
}

void KQPfUIDialogRewardInfo::Cleanup() {
    ShowChatFrameArrow(true);
    _ReturnRows();
}

void KQPfUIDialogRewardInfo::CleanupObjectPool() {
    Cleanup();
    SetChatArrowPositionRatio(0.5f);
    SetDurationShow(_originalDurationShow);
}

void KQPfUIDialogRewardInfo::_LayOut() {
    if (!Wired(_layout))
        return;
    // The size is read after the refresh, or it would be that of the previous rows. A grid 200
    // wide with a padding of 40 makes a frame 240 wide.
    _layout->RefreshLayout();
    _imageChatFrame->GetRect().SetSize(_layout->GetLayoutSize() + _padding);
}

void KQPfUIDialogRewardInfo::_ReturnRows() {
    // The list is emptied before the first row goes back, so a nested call finds no row to return
    // twice.
    for (auto& row : std::exchange(_rewardItems, {}))
        ReturnToPool(row);
}

Routine KQPfUIDialogRewardInfo::_CoroutineShowNextFrame(float delay, Action onComplete) {
    co_await NextFrame();
    _pivotMove->SetActive(true);
    co_await _CoroutineShow(delay, std::move(onComplete));
}
