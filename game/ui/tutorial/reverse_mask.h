#pragma once

#include "engine/render/sprite.h"
#include "game/ui/tutorial/tutorial_base.h"

class Image;
class Label;
class RectTransform;

/// Dims the screen but for a hole that closes in on one button or place.
class KQPfUITutorialReverseMask : public KQTutorialBase {
public:
    enum class KQMaskType : int32_t { Circle, Rectangle };

    // Set by the template.
    Ref<RectTransform> _tutorialButton;  ///< The hole; it carries a Button.
    Ref<Node> _imageHandFrame;           ///< Shown once the hole has settled; it moves by itself.
    Ref<Label> _textDescription;
    Ref<Image> _imageMask;
    SpritePtr _spriteMaskCircle;
    SpritePtr _spriteMaskRectangle;

    /// For a tap in the hole, after which the mask destroys itself.
    Action OnTutorialButtonClicked;

    void SetMaskType(KQMaskType type);
    /// Called when it stops, and again when its node is disabled or destroyed.
    void SetOnTutorialStop(Action onStop) { _onStop = std::move(onStop); }
    void SetUnmaskPositionInWorld(Vec3 posInWorld);
    void SetUnmaskPositionInUGUI(Vec3 posInUGUI);
    /// In canvas units.
    void SetUnmaskSize(Vec2 size);
    void SetTutorialDescription(std::string_view text);
    void SetHandFlipHorizontal(bool flip);
    void SetHandFlipVertical(bool flip);

    /// Starts at once, whatever the delay.
    void StartTutorial(float delayTime) override;
    void StopTutorial() override;
    void Cleanup() override;

protected:
    void _MyAwake() override;
    void _MyOnDestroy() override;

private:
    void _OnButtonClicked();
    void _TurnHand();

    Action _onStop;
    bool _isFlipHorizontal = false;
    bool _isFlipVertical = false;
    Vec3 _originalButtonScale{1};
    Vec3 _handFrameOriginalAngle{0};
};
