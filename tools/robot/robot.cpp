/*
 * Turns a node, a label, an action or an object into one tap. Each of these taps goes through
 * _WaitForStillPoint, which samples the target's screen point frame by frame until it rests. That
 * in turn runs on WaitUntil, which clears pop-ups between short stretches of waiting and fails
 * when the time is up.
 */
#include "tools/robot/robot.h"

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "game/kitchen/interactable.h"
#include "game/player/character_player.h"
#include "game/ui/hud/interactable_actions.h"
#include "game/ui/kit/buttons/simple_button.h"
#include "tools/robot/popups.h"

namespace {

constexpr float kStillPixels = 0.25f;

const SimpleButtonBase* ButtonFor(KQInteractionType action) {
    const auto* panel = sight::Find<KQPfUIInteractableActions>();
    if (!panel)
        return nullptr;
    // The button carries its action's number in CustomDataInt. A hidden or disabled one is
    // skipped, so IsOffered and Press agree on what can be used.
    for (const auto* button : panel->GetNode().GetAllInChildren<SimpleButtonBase>())
        if (button->CustomDataInt == int32_t(action) && button->IsVisible() && button->GetEnabled())
            return button;
    return nullptr;
}

}  // namespace

KQPfCharacterPlayer& Robot::Player() const {
    auto* player = sight::Find<KQPfCharacterPlayer>();
    if (!player)
        FailPlay("there is no player in \"{}\"", GetScenes().CurrentName());
    return *player;
}

void Robot::WaitUntil(std::string_view what, const std::function<bool()>& condition,
                      float seconds) {
    // Searching the scene for pop-ups in every frame would cost more than the game does.
    constexpr float kGlance = 0.25f;
    // Time is counted in glances, not read off a clock: 10 s allows 41 of them, and the time spent
    // closing a pop-up is not charged to the wait.
    for (float left = seconds; !TryWaitUntil(condition, kGlance); left -= kGlance) {
        if (left <= 0)
            FailPlay("waited {} s for {}", seconds, what);
        TryToDismissPopup();
    }
}

bool Robot::TryToDismissPopup() {
    const std::optional<Popup> popup = FindPopup();
    if (!popup)
        return false;
    // The stick would otherwise stay pushed while the pop-up is read and tapped.
    _ReleaseStick();
    DismissPopup(*this, *popup);
    return true;
}

Vec2 Robot::_WaitForStillPoint(std::string_view what,
                               const std::function<std::optional<Vec2>()>& find) {
    std::optional<Vec2> last;
    int64_t lastFrame = -1;
    WaitUntil(what, [&] {
        // A second try within one frame would compare the point with itself and call it still.
        if (Time::Frame() == lastFrame)
            return false;
        // Only neighbouring frames count. If a pop-up held things up between frames 7 and 40, the
        // point of frame 40 is compared with that of 41, not of 7.
        const bool isNext = Time::Frame() == std::exchange(lastFrame, Time::Frame()) + 1;
        const std::optional<Vec2> before = std::exchange(last, find());
        return isNext && before && last && Distance(*before, *last) < kStillPixels;
    });
    return *last;
}

void Robot::TapOn(const Node& ui) {
    const Ref<const Node> target = ui;
    TapOn(fmt::format("{} to be within reach", ui.Path()), [&] { return target.Get(); });
}

void Robot::TapOn(std::string_view what, const std::function<const Node*()>& find) {
    Tap(_WaitForStillPoint(what, [&] {
        // Null from `find` means no point yet, and the wait goes on.
        const Node* ui = find();
        return ui ? sight::TouchPointOf(*ui) : std::nullopt;
    }));
}

void Robot::TapLabel(std::string_view text) {
    Tap(_WaitForStillPoint(fmt::format("the label \"{}\"", text), [&] {
        const auto label = sight::FindText(text);
        return label ? std::optional(label->point) : std::nullopt;
    }));
}

bool Robot::IsOffered(KQInteractionType action) const { return ButtonFor(action) != nullptr; }

void Robot::Press(KQInteractionType action) {
    Tap(_WaitForStillPoint(fmt::format("a button for {}", EnumName(action)), [&] {
        const SimpleButtonBase* button = ButtonFor(action);
        return button ? sight::TouchPointOf(button->GetNode()) : std::nullopt;
    }));
}

void Robot::TapObject(const KQPfInteractableObjectBase& object) {
    const Lease<const Collider> collider = object.GetInteractableCollider();
    Tap(_WaitForStillPoint(fmt::format("{} to be in view", object.GetNode().Path()), [&] {
        // Tested on every try, as the object may vanish during the wait, which then runs out of
        // time.
        return collider ? sight::TouchPointOf(*collider) : std::nullopt;
    }));
}
