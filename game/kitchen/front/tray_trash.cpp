/*
 * Keeps the leftovers' visible parts in step with their state, and offers the table clean-up to
 * empty hands alone.
 */
#include "game/kitchen/front/tray_trash.h"

#include "game/kitchen/front/table_base.h"

void KQPfCustomerTrayTrash::_MyAwake() {
    KQPfInteractableObjectBase::_MyAwake();
    // Applies the tip that is already stored, so the cash node matches it before the table sets
    // one.
    if (Wired(_trashMainFood) && Wired(_trashDrinkCup) && Wired(_rootCash))
        SetCashTip(_cashTip);
}

void KQPfCustomerTrayTrash::Cleanup() {
    KQPfInteractableObjectBase::Cleanup();
    ParentTable = nullptr;
    ParentChairIndex = -1;
    ShowTrashSodaCup(false);
    SetCashTip(0);
}

void KQPfCustomerTrayTrash::SetCashTip(float tip) {
    _cashTip = tip;
    _rootCash->SetActive(tip > 0);
}

InteractionOffers KQPfCustomerTrayTrash::GetInteractableActionsForTarget(
    KQPfInteractableObjectBase* holding) {
    if (holding)
        return {};
    return {KQInteractionType::Trash_CleanUpTable};
}
