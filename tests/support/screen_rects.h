#pragma once

#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/kit/money_counter.h"
#include "game/ui/tutorial/hand_fit.h"

#include <optional>

/// Pixels between two screen rectangles, 0 where they overlap.
inline float Apart(const Rect& a, const Rect& b) {
    return glm::length(glm::max(glm::max(a.min - b.Max(), b.min - a.Max()), Vec2{0}));
}

/// The rectangle that a counter takes on the screen with its icon and add button, which stand out
/// of its ends.
inline Rect WholeCounter(const KQPfUIMoney& counter) {
    Rect whole = ScreenRectOf(counter.GetNode());
    for (const RectTransform* part : counter.GetNode().GetAllInChildren<RectTransform>()) {
        const Rect rect = ScreenRectOf(part->GetNode());
        whole = Rect::FromCorners(glm::min(whole.min, rect.min), glm::max(whole.Max(), rect.Max()));
    }
    return whole;
}

/// Where a label's words are drawn on the screen, while they show.
inline std::optional<Rect> InkOnScreen(const Label& label) {
    const std::optional<Rect> ink = TextInk(label);
    if (!label.IsActiveAndEnabled() || !ink || label.Alpha() <= 0)
        return std::nullopt;
    const Vec2 a(label.GetNode().TransformPoint({ink->min, 0}));
    const Vec2 b(label.GetNode().TransformPoint({ink->Max(), 0}));
    return Rect::FromCorners(glm::min(a, b), glm::max(a, b));
}
