/*
 * Runs the panels that a machine opens beside the player's work, and passes their button taps to
 * callbacks that the owner sets. The base guards opening and closing through the results of
 * _SlideIn and _SlideOut, so the exit callback belongs to one showing. A panel that is returned to
 * the pool without HideDialog drops that callback uncalled.
 */
#include "game/dialogs/kitchen/machine_panels.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/tables/locale_handler.h"
#include "game/tables/static_data.h"
#include "game/ui/kit/buttons/simple_button.h"

bool MachinePanelBase::ShowDialog(KQPfMachineBase* machine, Action onExit) {
    // The machine is tested first because _SlideIn already starts the showing. `_onExit` is stored
    // only after that succeeds, so a refused second call cannot replace the callback of the
    // showing in progress.
    if (!machine || !_SlideIn(true))
        return false;
    _onExit = std::move(onExit);
    return true;
}

void MachinePanelBase::HideDialog() {
    // The owner hears of the exit at once, while the panel still slides. DestroySelf waits for the
    // end of the slide.
    if (_SlideOut(true, {this, [this] { DestroySelf(); }}))
        _onExit.Take()();
}

void MachinePanelBase::CleanupObjectPool() {
    SlideInPanel::CleanupObjectPool();
    _onExit = nullptr;
}

void KQPfUIFillTrayByRV::OnCreate() {
    MachinePanelBase::OnCreate();
    if (!Wired(_iconIngredient) || !Wired(_textIngredientName) || !Wired(_btnFillTrayByRV))
        return;
    _btnFillTrayByRV->OnClick(this, [this] {
        // The button can still be tapped while the panel slides away.
        if (IsShowing())
            OnButtonFillTrayByRV();
    });
}

void KQPfUIFillTrayByRV::SetIngredientTypeToFill(KQType ingredient) {
    // Stores the new type and compares the old one, so setting the same type again costs no
    // redraw.
    if (std::exchange(_ingredientTypeToFill, ingredient) == ingredient)
        return;
    if (const auto* item = Tables().InventoryItemInfo().InventoryInfoItemOf(ingredient)) {
        SetSprite(_iconIngredient, item->InventoryIconOf(KQCookingStatus::None));
        SetText(_textIngredientName, KQLocaleHandler::NameOf(ingredient));
    }
}

void KQPfUIFillTrayByRV::CleanupObjectPool() {
    MachinePanelBase::CleanupObjectPool();
    OnButtonFillTrayByRV = nullptr;
}

void KQPfUIMenuInMachine::OnCreate() {
    MachinePanelBase::OnCreate();
    if (!Wired(_btnClearSelectedMenu) || !Wired(_btnRefreshMakingMenu))
        return;
    _btnClearSelectedMenu->OnClick(this, [this] { OnButtonClearSelectedMenu(); });
    _btnRefreshMakingMenu->OnClick(this, [this] { OnButtonRefreshMakingMenu(); });
}

void KQPfUIMenuInMachine::ShowDialog(KQPfMachineBase* machine, Action onExit) {
    // A refused call must not redraw the panel that is already up.
    if (MachinePanelBase::ShowDialog(machine, std::move(onExit)))
        RefreshListView();
}

void KQPfUIMenuInMachine::EnableButton_ClearSelectedMenu(bool enable) {
    _btnClearSelectedMenu->SetEnabled(enable);
}

void KQPfUIMenuInMachine::EnableButton_RefreshMakingMenu(bool enable) {
    _btnRefreshMakingMenu->SetEnabled(enable);
}
