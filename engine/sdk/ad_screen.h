#pragma once

#include "engine/scene/component.h"

class Button;
class Image;
class Label;

/// What the advertising stand-in shows in place of a video: it counts down, also while the game is
/// paused, and destroys itself at the end or when it is closed.
class AdScreen : public Component {
public:
    /// Where the content registers its template, which must cover and block the whole screen.
    static constexpr std::string_view kTemplatePath = "Sdk/AdScreen";

    // Set by the template.
    float _duration = 4;
    Ref<Label> _countdown;  ///< Whole seconds left.
    Ref<Image> _progress;   ///< Fills up.
    Ref<Button> _close;
    Ref<Button> _picture;  ///< A tap on it counts as a click.

    Action onClicked;
    /// Once.
    Callback<void(bool watchedToEnd)> onEnded;

protected:
    void OnCreate() override;

private:
    void OnUpdate() override;
    void _ShowTime();
    void _End(bool watchedToEnd);

    float _elapsed = 0;
};
