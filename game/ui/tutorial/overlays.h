#pragma once

#include "engine/render/sprite.h"
#include "game/core/objects/pool_item.h"

class Image;
class Label;
class RectTransform;

/// Introduces a new button of the HUD: shows its icon large with a few words, and on a press flies
/// the icon to its place. Make it with CreateObject; it destroys itself.
class KQPfUITutorialMenuButton : public Component {
public:
    // Set by the template.
    Ref<Label> _textDescription;
    Ref<Label> _textTapToContinue;
    Ref<Image> _icon;  ///< It lands at a scale of 1.
    float _durationShowUp = 0.5f;
    float _durationMove = 0.5f;

    /// The phone's until it is set.
    void SetIcon(SpritePtr sprite);
    void SetDescription(std::string_view text);
    /// `posTarget` is on the screen; `onComplete` runs when the icon is there.
    void StartTutorial(Vec3 posTarget, Action onComplete);

protected:
    void OnCreate() override;

private:
    void OnUpdate() override;
    Routine _CoroutineShowUp();
    void _AwaitPress(bool await);
    void _OnArrived();

    Action _onExit;
    Vec3 _posTarget{0};
    bool _canTapToExit = false;
    Vec3 _originalIconScale{1};
};

/// The bubble of the first checkouts, with a line to the till's display. DestroySelf destroys it.
class KQPfUITutorialCheckoutChatDialog : public KQObjectPoolItemBase {
public:
    // Set by the template.
    Ref<Node> _pivot;
    Ref<Image> _iconPaymentType;
    Ref<RectTransform> _lineParent;  ///< Where the line starts; turned towards the target.
    Ref<Label> _textDescription;
    Ref<Label> _textPrice;
    Ref<Image> _imageLine;
    Ref<Image> _imageEndCircle;
    float _imageLineWidth = 4;

    void SetPaymentIcon(SpritePtr sprite);
    void SetDescription(std::string_view text);
    void SetPriceText(std::string_view text);
    /// The line follows that node of the world. Null is ignored.
    void ShowDialog(Node* posDestination);

    void Cleanup();
    void CleanupObjectPool() override { Cleanup(); }
    void DestroySelf(float = 0, float = 0) override { GetNode().Destroy(); }

protected:
    void OnCreate() override;

private:
    void OnUpdate() override;
    void _SetLineLength(float length);

    Ref<Node> _targetObject;
};

/// An arrow that bobs towards the origin of its node, which lives on its parent's canvas.
class KQPfUITutorialArrowIndicator : public KQObjectPoolItemBase {
public:
    /// The way that it points.
    enum class KQArrowDirection : int32_t { Left, Right, Top, Bottom };

    // Set by the template.
    Ref<Node> _pivot;  ///< Unturned, it points up.

    /// Ignored after the first time.
    void StartTutorial(KQArrowDirection direction);

    void Cleanup();
    void CleanupObjectPool() override { Cleanup(); }

protected:
    void OnCreate() override;

private:
    Routine _CoroutineBob(KQArrowDirection direction);

    bool _delayStart = false;
};

/// A framed line of explanation.
class KQPfUITutorialDescription : public Component {
public:
    // Set by the template.
    Ref<RectTransform> _posFrame;  ///< Anchored at the centre.
    Ref<Label> _textDescription;

    void SetDescription(std::string_view text);
    /// 0 is the bottom of the reference canvas and 1 its top.
    void SetYPosRatio(float yRatio);
    /// Pops it in, also while the game is paused.
    void ShowShowupEffect();
};

/// Pages that show one at a time. DestroySelf destroys it.
class KQPfUITutorialHowTo : public KQObjectPoolItemBase {
public:
    // Set by the template.
    std::vector<Ref<Node>> _rootStep;

    /// The same as GoToNextStep; always true.
    bool StartTutorial();
    void GoToNextStep();
    bool HasNextStep() const;

    void Cleanup() { _currentStep = -1; }
    void CleanupObjectPool() override { Cleanup(); }
    void DestroySelf(float = 0, float = 0) override { GetNode().Destroy(); }

private:
    int _currentStep = -1;
};
