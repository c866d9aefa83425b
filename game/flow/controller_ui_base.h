#pragma once

#include "engine/scene/component.h"

/// Shows a scene's screens by mode, and keeps a stack of panels of which the top one shows.
class ControllerUIBase : public Component {
public:
    static constexpr int kNoMode = -1;

    /// Hides all else. A negative mode only hides the screens, and stays out of GetCurrentUIMode.
    /// A mode with no screen changes nothing.
    void SetUIMode(int mode);
    int GetCurrentUIMode() const { return _uiMode.empty() ? kNoMode : _uiMode.back(); }
    /// Shows that mode's screen over the others; null when it has none.
    Node* PushUIMode(int mode);
    void PopupUIMode();

protected:
    virtual Node* _ObjectOfMode(int /*mode*/) const { return nullptr; }

    /// Shows a screen that the next SetUIMode hides again.
    void _Show(Node& screen);
    void _PuchStackedUI(Node& panel);
    void _PopupStackedUI();

private:
    static void _HideAll(std::vector<Ref<Node>>& nodes);

    std::vector<int> _uiMode;
    std::vector<Ref<Node>> _currentShowing;
    std::vector<Ref<Node>> _stack;
};
