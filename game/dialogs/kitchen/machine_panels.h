#pragma once

#include "game/catalog/object_types.h"
#include "game/core/objects/pool_item.h"

class KQPfMachineBase;

/// Offers to fill an empty tray for a video.
class KQPfUIFillTrayByRV : public KQObjectPoolItemBase {
public:
    Action OnButtonFillTrayByRV;

    KQType IngredientTypeToFill() const;
    void SetIngredientTypeToFill(KQType ingredient);
    void ShowDialog(KQPfMachineBase* machine, Action onExit);
};

/// The buttons that drop the menu that is being made, or start it afresh.
class KQPfUIMenuInMachine : public KQObjectPoolItemBase {
public:
    Action OnButtonClearSelectedMenu;
    Action OnButtonRefreshMakingMenu;

    void ShowDialog(KQPfMachineBase* machine, Action onExit);
    void EnableButton_ClearSelectedMenu(bool enable);
    void EnableButton_RefreshMakingMenu(bool enable);
};
