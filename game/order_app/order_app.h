#pragma once

#include "engine/core/value.h"
#include "game/catalog/catalog.h"
#include "game/core/objects/pool_item.h"

class KQPfUIOrderAppPageBase : public KQObjectPoolItemBase {
public:
    KQTabMenuItemType TabPageType() const;
    void SetActiveTabMenu(KQTabMenuItemType tab);
    void SetActiveTabMenu(KQTabMenuItemType mainTab, KQTabMenuItemType subTab);
};

/// The phone of the store day.
class KQPfUIOrderApp : public KQPfUIOrderAppPageBase {
public:
    Action OnEventAppClosing;
    Callback<void(KQPfUIOrderAppPageBase*, KQCityChangeEventType, Value, Value, Value)>
        OnEventCityChanged;

    void ShowDialog(Callback<void(KQPfUIOrderApp&)> onExit);
};
