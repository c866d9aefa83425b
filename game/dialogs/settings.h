#pragma once

#include "game/core/objects/pool_item.h"

class KQPfUISetting : public KQObjectPoolItemBase {
public:
    Action OnButtonClickHome;

    void SetModeMain();
    void ShowUI(bool show, bool withEffect, Action onExit);
};
