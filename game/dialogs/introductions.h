#pragma once

#include "engine/scene/component.h"

#include <optional>

class KQTextEffectShowUp;

// The screens that greet a new player. Make one with the pool's CreateObject; it calls `onExit`
// once and then destroys itself. Without a callback it ends at once. They run on game time.

/// A picture of what the game is about, which a tap closes once it has grown to its size in sight,
/// with nothing such as the loading screen's fade over it.
class KQPfUIInitialIntroductionScreen : public Component {
public:
    // Set by the template.
    Ref<Node> _scaleObject;

    void ShowScreen(float delay, Action onExit);

private:
    void OnUpdate() override;

    Action _onExit;
    std::optional<float> _secondsUntilClosable;  ///< Empty until it is shown.
};

/// Types out what the task panel is for, and on a tap moves a picture of it onto the real one.
class TaskIntroductionBase : public Component {
public:
    // Set by the template.
    Ref<Node> _scaleObject;
    Ref<Node> _rootUINextTask;
    Ref<KQTextEffectShowUp> _textEffectDescription;
    Ref<Node> _rootTextTapToContinue;

    void ShowScreen(Vec3 posUINextTask, Action onExit);

protected:
    explicit TaskIntroductionBase(std::string_view descriptionKey)
        : _descriptionKey(descriptionKey) {}

    void OnCreate() override;

private:
    enum class _KQScreenStatus : int32_t { None, ReadyToTapToContinue, InExit };

    void OnUpdate() override;
    void _OnTyped();
    void _MoveToHud();
    void _End();

    std::string_view _descriptionKey;
    Action _onExit;
    Vec3 _posUINextTask{0};
    _KQScreenStatus _status = _KQScreenStatus::None;
    int64_t _typedInFrame = 0;
};

/// The store's.
class KQPfUIInitialIntroductionTaskScreen : public TaskIntroductionBase {
public:
    KQPfUIInitialIntroductionTaskScreen()
        : TaskIntroductionBase("TextTutorialTaskIntroductionDesc") {}
};

/// The garage's.
class KQPfUIInitialIntroductionTapTask : public TaskIntroductionBase {
public:
    KQPfUIInitialIntroductionTapTask()
        : TaskIntroductionBase("TextTutorialTapTaskIntroductionDesc") {}
};
