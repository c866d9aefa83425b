#include "engine/ui/controls/touch_router.h"

#include "engine/platform/platform.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/ui_system.h"

namespace {

constexpr float kDragThreshold = 16;  // Canvas units.

/// The nearest control at or above `node`, within its canvas, that `accepts`.
Control* FindControl(const Node* node, auto accepts) {
    for (; node; node = node->Get<Canvas>() ? nullptr : node->Parent())
        if (auto* control = node->Get<Control>(); control && control->IsEnabled())
            if (accepts(*control))
                return control;
    return nullptr;
}

Control* ControlAt(Vec2 point) {
    return FindControl(GetUi().Raycast(point), [](const Control&) { return true; });
}

bool IsUsable(const Control* control) { return control && control->IsActiveAndEnabled(); }

bool IsStill(const Touch& touch) {
    return Length(touch.position - touch.startPosition) < kDragThreshold * Canvas::ScaleFactor();
}

const Canvas* CanvasOf(const Control& control) { return control.GetNode().GetInParent<Canvas>(); }

/// The buttons of a canvas that answer the back gesture, in the order in which they are drawn.
void CollectBackButtons(Node& node, std::vector<Button*>& buttons) {
    if (auto* button = node.Get<Button>();
        button && button->backGesture != BackGesture::Ignores && button->IsActiveAndEnabled())
        buttons.push_back(button);
    for (int i = 0; i < node.ChildCount(); ++i)
        if (Node& child = node.Child(i); child.IsActiveSelf() && !child.Get<Canvas>())
            CollectBackButtons(child, buttons);
}

/// Whether a finger at the button's middle would tap it: it is on the screen and nothing covers it.
bool IsTappable(Button& button) {
    const Vec2 middle = Vec2(button.GetRect().WorldCenter());
    return Rect{{0, 0}, Vec2(GetPlatform().ScreenSize())}.Contains(middle) &&
           button.IsInteractable() && ControlAt(middle) == &button;
}

}  // namespace

void TouchRouter::Route() {
    const Input& input = GetInput();
    for (const Touch& touch : input.Touches()) {
        if (touch.phase == TouchPhase::Began)
            _Press(touch);
        if (const auto grip = _grips.find(touch.finger); grip != _grips.end())
            _Follow(touch, grip->second);
    }
    std::erase_if(_grips, [&](const auto& entry) {
        const Touch* touch = input.FindTouch(entry.first);
        return !touch || touch->IsOver() || !IsUsable(entry.second.control);
    });
    if (input.BackGestureMade())
        _AnswerBackGesture();
    if (input.Wheel() != 0)
        FindControl(GetUi().Raycast(input.PointerPosition()), [&](Control& control) {
            return control.IsInteractable() && control.OnWheel(input.Wheel());
        });
}

void TouchRouter::_Press(const Touch& touch) {
    Control* control = ControlAt(touch.position);
    if (!control || _IsHeld(*control))
        return;
    _grips[touch.finger] = {.control = control};
    if (control->IsInteractable())
        control->OnPointerDown(touch);
}

void TouchRouter::_Follow(const Touch& touch, Grip& grip) {
    if (IsUsable(grip.control) && !grip.dragging)
        _HandOverToDrag(touch, grip);
    if (IsUsable(grip.control) && grip.control->IsInteractable())
        grip.control->OnPointerHeld(touch);
    if (IsUsable(grip.control) && touch.IsOver())
        _Release(touch, grip);
}

void TouchRouter::_HandOverToDrag(const Touch& touch, Grip& grip) {
    const Vec2 travel = touch.position - touch.startPosition;
    if (Length(travel) < kDragThreshold * Canvas::ScaleFactor())
        return;
    Control* taker = FindControl(&grip.control->GetNode(), [&](const Control& control) {
        return control.IsInteractable() && control.TakesDrag(travel);
    });
    if (!taker || (taker != grip.control && _IsHeld(*taker)))
        return;
    const Lease<Control> pressed = grip.control;
    grip = {.control = taker, .dragging = true};
    if (taker != pressed) {
        pressed->OnPointerUp(touch);
        taker->OnPointerDown(touch);
    }
}

void TouchRouter::_Release(const Touch& touch, const Grip& grip) {
    grip.control->OnPointerUp(touch);
    if (touch.phase != TouchPhase::Ended || grip.dragging)
        return;
    Control* under = ControlAt(touch.position);
    // A still finger whose control has slid from under it, onto nothing, still taps that control.
    if (!under && IsStill(touch))
        under = grip.control;
    if (under != grip.control && !_TakesAStillTap(touch, grip, under))
        return;
    if (IsUsable(under) && under->IsInteractable())
        under->OnPointerClick();
}

bool TouchRouter::_TakesAStillTap(const Touch& touch, const Grip& grip,
                                  const Control* under) const {
    // A finger that never moved on the screen taps what it sees under it when it lifts, though the
    // panel that it pressed has slid meanwhile: a row that slides in takes the tap. A control of
    // another canvas, such as a pop-up that came up meanwhile, was never aimed at.
    return IsStill(touch) && under && !_IsHeld(*under) && IsUsable(grip.control) &&
           CanvasOf(*under) == CanvasOf(*grip.control);
}

bool TouchRouter::_IsHeld(const Control& control) const {
    return std::ranges::any_of(_grips,
                               [&](const auto& entry) { return entry.second.control == &control; });
}

void TouchRouter::_AnswerBackGesture() {
    std::vector<Button*> buttons;
    for (const Canvas* canvas : GetUi().Canvases(Canvas::Space::Screen))
        CollectBackButtons(canvas->GetNode(), buttons);
    // The frontmost of the first kind that shows.
    Button* closing = nullptr;
    Button* leaving = nullptr;
    Button* fallback = nullptr;
    for (Button* button : buttons)
        if (IsTappable(*button))
            (button->backGesture == BackGesture::Presses  ? closing
             : button->backGesture == BackGesture::Leaves ? leaving
                                                          : fallback) = button;
    if (Control* pressed = closing ? closing : leaving ? leaving : fallback)
        pressed->OnPointerClick();
}
