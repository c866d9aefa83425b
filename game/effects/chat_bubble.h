#pragma once

#include "engine/core/color.h"
#include "game/core/objects/pool_item.h"

class Graphic;
class Image;
class Label;

/// Base of the speech bubbles that fade in, hold, fade out, call back and return to the pool, on
/// game time. One that is returned early does not call back.
class SpeechBubbleBase : public KQObjectPoolItemBase {
public:
    // Set by the template.
    Ref<Node> _pivotMove;  ///< At the tip of the pointer.
    Ref<Image> _imageChatFrame;
    Ref<Image> _imageChatFrameArrow;
    Ref<Node> _posBottomLeft;  ///< The ends of the pointer's track; its siblings.
    Ref<Node> _posBottomRight;
    Vec2 _padding{48, 48};  ///< Added to the size of what it holds.

    /// These four act a frame later.
    void SetPositionInWorld(Vec3 posInWorld);
    void SetPositionInScreen(Vec3 posInScreen) { SetPositionInUGUI(posInScreen); }
    void SetPositionInUGUI(Vec3 posInUGUI);
    void SetPositionToCenter() { SetPositionInUGUI({}); }

    /// Seconds, at least 0.01.
    float DurationShow() const { return _durationShow; }
    void SetDurationShow(float seconds) { _durationShow = std::max(seconds, 0.01f); }
    float DurationFadeOut() const { return _durationFadeOut; }
    void SetDurationFadeOut(float seconds) { _durationFadeOut = std::max(seconds, 0.01f); }
    /// 0 is the left end of the track and 1 the right.
    float ChatArrowPositionRatio() const { return _chatArrowPositionRatio; }
    void SetChatArrowPositionRatio(float ratio);
    Vec2 GetDialogFrameSize() const;

protected:
    void OnCreate() override;

    virtual void _LayOut() = 0;
    virtual std::vector<Graphic*> _FadingParts() const;
    virtual void _OnFadeOut() {}

    Routine _CoroutineShow(float delay, Action onComplete);
    void _KillFades();

private:
    Routine _CoroutinePlace(Vec3 position, bool inWorld);

    float _durationShow = 1;
    float _durationFadeOut = 0.5f;
    float _chatArrowPositionRatio = 0.5f;
};

/// A few words in a bubble that fits them.
class KQPfUIEffectChatDialog : public SpeechBubbleBase {
public:
    static constexpr float DefaultFontSize = 40;

    // Set by the template.
    Ref<Label> _text;
    Color _defaultTextColor;

    const std::string& Message() const;
    void SetMessage(std::string_view message);
    float FontSize() const;
    /// A negative size is ignored. Set it before the message.
    void SetFontSize(float size);
    Color TextColor() const;
    void SetTextColor(Color color);

    void StartEffect(float delay, Action onComplete);
    void StopEffect() { _KillFades(); }

    void InitializeObjectPool() override;
    void CleanupObjectPool() override;

private:
    void _LayOut() override;
    std::vector<Graphic*> _FadingParts() const override;
};
