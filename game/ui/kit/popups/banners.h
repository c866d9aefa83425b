#pragma once

#include "game/core/single_instance.h"
#include "game/ui/kit/optional_parts.h"

/// A line of text on a frame that fades in, stays a while and fades out, on game time.
class BannerBase : public Component {
public:
    // Set by the template.
    Ref<Node> _pivot;
    Ref<Image> _imgFrameBackground;
    float _durationShowing = 5;  ///< Seconds; with 0 or less it stays until it is hidden.
    float _alphaForHide = 0;
    float _alphaForShow = 0.75f;
    float _fadeInDuration = 0.1f;
    float _fadeOutDuration = 0.5f;

    /// Whether that text is what it shows now, fading out or not.
    bool IsShowing(std::string_view text) const;

protected:
    virtual Label* _Label() const = 0;

    void _SetUp();
    /// With `untilHidden` it stays, whatever `_durationShowing` says.
    void _Show(std::string_view text, bool untilHidden = false);
    /// At once for a duration of 0 or less.
    void _Hide(float duration);
    bool _IsWhole() const { return _pivot && _imgFrameBackground && _Label(); }

private:
    void OnUpdate() override;
    void _StopTweens();

    std::optional<float> _remainedTimeToHide;
};

/// Tells the cashier why a payment was refused, or how much change was too much.
class KQPfUIPaymentErrorMessage : public BannerBase,
                                  public SingleInstance<KQPfUIPaymentErrorMessage> {
public:
    // Set by the template.
    Ref<Label> _textErrorMessage;

    void ShowErrorMessage(std::string_view text);
    void HideErrorMessage(float duration) { _Hide(duration); }

protected:
    void OnCreate() override { _Register(); }

private:
    void _OnRegistered() override { _SetUp(); }
    Label* _Label() const override { return _textErrorMessage; }
};

/// A short hint of what the player can do next.
class KQPfUIWhatToDo : public BannerBase, public SingleInstance<KQPfUIWhatToDo> {
public:
    // Set by the template.
    Ref<Label> _textWhatToDo;

    KQPfUIWhatToDo() { _fadeInDuration = 0.25f; }

    void ShowWhatToDo(std::string_view text) { _Show(text); }
    /// For what the reticle is on: the name stays for as long as the aim does, and its owner
    /// hides it.
    void ShowWhatToDoUntilHidden(std::string_view text) { _Show(text, true); }
    void HideWhatToDo(float duration) { _Hide(duration); }

protected:
    void OnCreate() override { _Register(); }

private:
    void _OnRegistered() override { _SetUp(); }
    Label* _Label() const override { return _textWhatToDo; }
};
