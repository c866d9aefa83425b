#pragma once

#include "game/ui/hud/sliding_widget.h"

class KQPfUIProgressBarEx;
class KQPfUISimpleButton;

/// The guided task that the player is at, with a bar when it is counted. Its owner says when to
/// draw it.
class KQPfUINextTask : public SlidingWidget {
public:
    enum class _KQTaskKind : int32_t { PlayScene, GarageScene };

    // Set by the template.
    _KQTaskKind _taskKind = _KQTaskKind::PlayScene;
    Ref<Node> _rootNoProgress;
    Ref<Label> _textTaskNoProgress;
    Ref<Node> _rootWithProgress;
    Ref<Label> _textTaskWithProgress;
    Ref<KQPfUIProgressBarEx> _progress;
    Ref<KQPfUISimpleButton> _btnTask;  ///< Optional.
    Ref<Image> _imgEffect;             ///< Optional; what flashes.
    float _imgEffectAlphaTo = 1;

    Callback<void(KQPfUINextTask&)> OnButtonTaskClicked;

    KQPfUINextTask() : SlidingWidget(512) {}

    /// An index that the chain does not have leaves it as it was.
    void SetCurrentTaskIndex(int taskIndex);
    void RefreshUI();
    /// A task that the day can no longer give a chance, as taking payments once the last customer
    /// has gone home at the closing hour, says in place of its count that it waits for tomorrow.
    void SetWaitsForTomorrow(bool waits);
    void ShowTaskCompleteEffect();
    int CurrentTaskIndex() const { return _currentTaskIndex; }

    using SceneObjectProperty::ShowObject;
    void ShowObject(bool show, bool /*withEffect*/) override { SetActive(_pivot, show); }

    Vec3 GetPosition() const { return Position(); }
    Node& GetCenterPoint() const { return *_pivot; }

protected:
    void OnCreate() override;

private:
    int _currentTaskIndex = 0;
    bool _waitsForTomorrow = false;
};
