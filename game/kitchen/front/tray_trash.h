#pragma once

#include "game/kitchen/interactable.h"

class KQPfTableBase;

/// What a customer leaves on a table: the leftovers, and the tip.
class KQPfCustomerTrayTrash : public KQPfInteractableObjectBase {
public:
    // Set by the template.
    Ref<Node> _trashMainFood;
    Ref<Node> _trashDrinkCup;
    Ref<Node> _rootCash;

    // Set by its table.
    Ref<KQPfTableBase> ParentTable;
    int ParentChairIndex = -1;

    float CashTip() const { return _cashTip; }
    /// The cash shows while it is above 0.
    void SetCashTip(float tip);
    void ShowTrashFood(bool show) { SetActive(_trashMainFood, show); }
    void ShowTrashSodaCup(bool show) { SetActive(_trashDrinkCup, show); }

    void Cleanup() override;
    InteractionOffers GetInteractableActionsForTarget(KQPfInteractableObjectBase* holding) override;

protected:
    void _MyAwake() override;

private:
    float _cashTip = 0;
};
