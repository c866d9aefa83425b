/*
 * Runs the two guides that tell the player what is missing, and ShowGuideNotEnough, which takes
 * one from the pool, fills it and shows it. Each showing first hands its callback to _TakeListener
 * and stops if that returns false. The main button and the exit buttons both leave through _Exit
 * with the kept callback, the first with true, the others with false.
 */
#include "game/dialogs/not_enough_guides.h"

#include "engine/ui/label.h"
#include "game/catalog/pool_id_list.h"
#include "game/core/object_pool.h"
#include "game/tables/locale_handler.h"
#include "game/tables/terms.h"
#include "game/ui/kit/buttons/simple_button.h"

void KQPfUIGuideNotEnoughEnergy::OnCreate() {
    if (!Wired(_pivot) || !Wired(_rootScale) || !Wired(_btnMoveToBank))
        return;
    _btnMoveToBank->OnClick(this, [this] { _Exit(_OnExit, true); });
    _BindExitButtons({this, [this] { _Exit(_OnExit, false); }});
}

void KQPfUIGuideNotEnoughEnergy::SetReasonText(std::string_view reason) {
    for (Label* label : _textReason)
        SetText(label, reason);
}

void KQPfUIGuideNotEnoughEnergy::ShowDialogBox(bool isEnergy, bool withEffect,
                                               Callback<void(bool)> onExit) {
    if (!_TakeListener(_OnExit, std::move(onExit)))
        return;
    _SetModeEnergy(isEnergy);
    _ShowUI(true, withEffect);
}

void KQPfUIGuideNotEnoughEnergy::CleanupObjectPool() {
    DialogBase::CleanupObjectPool();
    // Lets go of whatever the callback captured, since the object lives on in the pool.
    _OnExit = nullptr;
    // ShowGuideNotEnough writes a reason only for energy; without this, a later showing for money
    // would still hold the last one.
    SetReasonText("");
}

void KQPfUIGuideNotEnoughEnergy::_SetModeEnergy(bool modeEnergy) {
    // Both roots are set each time, as a reused guide may still be in the other mode.
    SetActive(_rootEnergy, modeEnergy);
    SetActive(_rootMoney, !modeEnergy);
    SetText(_textTitle, Localized(modeEnergy ? "MessageNoEnergyTitle" : "MessageNoMoneyTitle"));
}

void KQPfUIGuideNotEnoughFoodTruck::OnCreate() {
    if (!Wired(_pivot) || !Wired(_rootScale) || !Wired(_btnMoveTo))
        return;
    _btnMoveTo->OnClick(this, [this] { _Exit(_OnExit, true); });
    _BindExitButtons({this, [this] { _Exit(_OnExit, false); }});
}

void KQPfUIGuideNotEnoughFoodTruck::SetButtonText(std::string_view caption) {
    _btnMoveTo->SetMainTitle(caption);
}

void KQPfUIGuideNotEnoughFoodTruck::ShowDialogBox(bool withEffect, Callback<void(bool)> onExit) {
    if (!_TakeListener(_OnExit, std::move(onExit)))
        return;
    _ShowUI(true, withEffect);
}

void KQPfUIGuideNotEnoughFoodTruck::CleanupObjectPool() {
    DialogBase::CleanupObjectPool();
    _OnExit = nullptr;
    SetTitle("");
    SetReasonText("");
}

void ShowGuideNotEnough(bool isEnergy, Callback<void(bool)> onExit, std::string_view energyReason) {
    auto* guide =
        Pool().PopupObject<KQPfUIGuideNotEnoughEnergy>(PoolId::KQPfUIGuideNotEnoughEnergy);
    // Without a guide nothing is shown and onExit is not called.
    if (!guide)
        return;
    if (isEnergy)
        guide->SetReasonText(Localized(energyReason));
    guide->ShowDialogBox(isEnergy, true, std::move(onExit));
}
