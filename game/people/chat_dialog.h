#pragma once

#include "engine/render/sprite.h"
#include "game/catalog/menu_types.h"
#include "game/catalog/people_types.h"
#include "game/core/objects/pool_item.h"

class CanvasGroup;
class Image;
class Label;
class RectTransform;

/// The speech bubble over somebody's head, with the icons of an order or a line of talk.
///
/// Each way of showing replaces what it held. After `duration` seconds it calls `onExit` and goes
/// back to the pool; a duration of 0 or less leaves the countdown, if there is one, as it is.
class KQPfCustomerChatDialog : public KQObjectPoolItemBase {
public:
    // Set by the template.
    Ref<Node> _pivot;                   ///< What pops in.
    Ref<RectTransform> _rootOrderMenu;  ///< As wide as one icon needs.
    std::vector<Ref<Image>> _iconMenus;
    Vec2 _sizeIconMenu{112, 112};  ///< The frame grows by this width for each further icon.
    Ref<Node> _rootTalk;
    Ref<Node> _rootWithEmoji;
    Ref<Image> _iconEmoji;
    Ref<Node> _rootNoEmoji;
    std::vector<Ref<Label>> _textTalks;  ///< All get the same text.
    /// The parts of both balloons' tails, which stay over the speaker while the balloon moves
    /// aside.
    std::vector<Ref<RectTransform>> _tails;
    float _tailInset = 0;  ///< Canvas units that a tail keeps from its balloon's side.
    /// Over both balloons: hides them while their speaker is behind a control of the HUD.
    Ref<CanvasGroup> _veil;
    /// Units of the screen's canvas below which the talk is never drawn: a balloon far off grows
    /// until its text is that large.
    float _smallestTextOnScreen = 0;

    /// As many as it has icons for.
    void ShowChatDialogMenu(const std::vector<KQMenuType>& menuTypes, Action onExit,
                            float duration);
    /// The emoji may be null.
    void ShowChatDialogTalk(std::string_view strTalk, SpritePtr spriteEmoji, Action onExit,
                            float duration);
    void ShowChatDialogEmoji(KQNPCEmotionType emotionType, Action onExit, float duration);

    /// Where the balloon that shows lies on the screen, in pixels; none while it is hidden or
    /// behind the camera.
    std::optional<Rect> ShownOnScreen() const;

    void CleanupObjectPool() override { Cleanup(); }
    void Cleanup();

protected:
    void OnCreate() override { _VeryfyAwake(); }

private:
    void OnLateUpdate() override;

    /// False when the template lacks a part.
    bool _VeryfyAwake();
    /// The balloon that shows, if one does.
    const RectTransform* _Balloon() const;
    /// Places every balloon that shows, once a frame.
    class Shown;
    /// Grows the balloons, from their size in the template, until the talk's text is no smaller
    /// on the screen than `_smallestTextOnScreen`.
    void _KeepReadable();
    /// Whether a corner of the balloon chosen to show lies at or behind the camera's eye.
    bool _ReachesBehindTheEye() const;
    std::optional<Rect> _Projected() const;
    /// Moves the balloon sideways onto the screen, by at most its width, and then lowers it below a
    /// control or card of the HUD that would cover it, by at most its height, or raises it off a
    /// card that covers its foot, as that of a panel that stands open, as far; then raises it
    /// above, or moves it beside, the balloons already `placed` this frame that it would lie over.
    /// Where a control or card would still cover more than a sliver of it, its speaker stands
    /// behind the HUD, and it is hidden until they come out. Adds where it shows to `placed`.
    void _KeepOnScreen(std::vector<Rect>& placed);
    void _HideBehindTheHud(bool hide);
    /// Moves the tails back by `units` along the balloon, as far as its rounded corners allow.
    void _KeepTailsOverTheSpeaker(float units, float balloonWidth);
    void _StartCountdown(Action onExit, float duration);
    void _ShowIcons(const std::vector<SpritePtr>& icons);
    void _ShowEffectShowUp();

    bool _verifiedAwake = false;
    Vec3 _originalPivotScale{1};
    Vec3 _originalCanvasScale{1};
    Vec3 _originalPivotPosition{0};
    Vec2 _originalRootOrderMenuSize{0};
    std::vector<Vec2> _tailHomes;  ///< Anchored positions, as the template placed them.
    Action _onExit;
    std::optional<float> _remainedToHide;
    bool _isBehindTheHud = false;
};

/// A bubble from the pool, at that place on the speaker.
KQPfCustomerChatDialog* PopChatDialog(Node& speaker, Vec3 localPosition);

/// Turns the node's +z towards the camera, about the vertical only.
void FaceCamera(Node& node);
