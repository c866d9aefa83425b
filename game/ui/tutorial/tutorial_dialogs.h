#pragma once

#include "engine/scene/component.h"

/// Base of the pictures that pop in and stay until their owner destroys them. Make one with
/// CreateObject. It catches no touches.
class KQPfUITutorialDialogBase : public Component {
public:
    // Set by the template.
    Ref<Node> _pivot;

    /// False, and nothing happens, without a callback.
    bool ShowTutorial(bool withEffect, Action onExit);
    /// Calls the exit callback first, once.
    void DestroySelf();

private:
    Action _onExit;
};

/// How to look around.
class KQPfUITutorialInputControlRotate : public KQPfUITutorialDialogBase {};

/// How to walk.
class KQPfUITutorialInputControlMove : public KQPfUITutorialDialogBase {};
