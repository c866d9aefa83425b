/*
 * Maps the store scene's modes to its four menu nodes, while the base class does the showing and
 * hiding. OnCreate sets the first look, and SetController ties the menus to the game.
 */
#include "game/flow/controller_ui.h"

#include "game/catalog/pool_id_list.h"
#include "game/core/object_pool.h"
#include "game/level_mode/menus.h"
#include "game/ui/hud/menu_playing.h"
#include "game/ui/kit/popups/scene_fade.h"

void ControllerUI::OnCreate() {
    if (!Wired(_menuMain) || !Wired(_menuPlaying) || !Wired(_menuPlayResultSuccess) ||
        !Wired(_menuPlayResultFail))
        return;
    if (_showMainMenuAtCreation) {
        // _Show lists the menu for the next SetUIMode to hide but records no mode, so
        // GetCurrentUIMode still answers None.
        _Show(_menuMain->GetNode());
    } else {
        _menuMain->GetNode().SetActive(false);
        // Covered until the level's own fade takes over.
        if (auto* fade = Pool().PopupObject<KQPfUISceneFadeInOut>(PoolId::KQPfUISceneFadeInOut))
            fade->StartEffect(true);
    }
    for (UIMode mode : {UIMode::Playing, UIMode::PlayResultSuccess, UIMode::PlayResultFail})
        _ObjectOfMode(int(mode))->SetActive(false);
}

void ControllerUI::SetUIMode(UIMode mode) {
    // None is 0, which the base would take for a mode without a screen and ignore. Passing -1
    // makes it hide the screens instead.
    ControllerUIBase::SetUIMode(mode == UIMode::None ? kNoMode : int(mode));
}

ControllerUI::UIMode ControllerUI::GetCurrentUIMode() const {
    const int mode = ControllerUIBase::GetCurrentUIMode();
    return mode == kNoMode ? UIMode::None : UIMode(mode);
}

void ControllerUI::SetController(ControllerGame& controller) {
    _menuMain->SetController(&controller);
    _menuPlaying->SetController(&controller);
    _menuPlayResultSuccess->SetController(&controller);
    _menuPlayResultFail->SetController(&controller);
}

Node* ControllerUI::_ObjectOfMode(int mode) const {
    switch (UIMode(mode)) {
    case UIMode::Main: return &_menuMain->GetNode();
    case UIMode::Playing: return &_menuPlaying->GetNode();
    case UIMode::PlayResultSuccess: return &_menuPlayResultSuccess->GetNode();
    case UIMode::PlayResultFail: return &_menuPlayResultFail->GetNode();
    default: return nullptr;
    }
}
