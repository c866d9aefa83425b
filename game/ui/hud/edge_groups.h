#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"

#include <vector>

class KQPfUISimpleButton;
class RectTransform;

/// The four groups of a HUD along the screen's edges, which slide off outwards and back.
class HudEdgeGroups {
public:
    /// Takes each group's place where it stands now.
    void Set(RectTransform& top, RectTransform& left, RectTransform& right, RectTransform& bottom);
    void SetActive(bool active) const;
    /// Slides them off the screen, or back into place; seconds.
    void Slide(bool offScreen, float duration) const;
    /// The same for the group along the right edge alone; with no duration, at once.
    void SlideRight(bool offScreen, float duration) const;

private:
    struct Group {
        Ref<RectTransform> rect;
        Vec2 position;
        Vec2 outwards;
    };

    static void _Slide(const Group& group, bool offScreen, float duration);

    std::vector<Group> _groups;
};

/// Shows on `button` how many achievements wait to be claimed.
void ShowUnclaimedAchievements(KQPfUISimpleButton& button);
