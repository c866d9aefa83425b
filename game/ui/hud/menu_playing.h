#pragma once

#include "engine/scene/component.h"

class ControllerGame;

/// The store's HUD.
class KQPfUIMenuPlaying : public Component {
public:
    void SetController(ControllerGame* controller);
    void GameTip_RemoveAllTips();
};
