/*
 * Slides groups of widgets off the screen and back, and fills the achievement badge that both HUDs
 * share. Set records where each group rests and which way is outwards. Each slide works out its
 * target from that record and not from where the group stands, so interrupted slides do not drift.
 * Set must therefore run while the groups are in place.
 */
#include "game/ui/hud/edge_groups.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "game/archive/archive_manager.h"
#include "game/core/objects/scene_object.h"
#include "game/ui/kit/buttons/simple_button.h"

namespace {
/// Units by which a group leaves the screen.
constexpr float kOffScreenDistance = 512;
}  // namespace

void HudEdgeGroups::Set(RectTransform& top, RectTransform& left, RectTransform& right,
                        RectTransform& bottom) {
    _groups = {{top, top.AnchoredPosition(), {0, 1}},
               {left, left.AnchoredPosition(), {-1, 0}},
               {right, right.AnchoredPosition(), {1, 0}},
               {bottom, bottom.AnchoredPosition(), {0, -1}}};
}

void HudEdgeGroups::SetActive(bool active) const {
    for (const Group& group : _groups)
        ::SetActive(group.rect, active);
}

void HudEdgeGroups::Slide(bool offScreen, float duration) const {
    for (const Group& group : _groups)
        _Slide(group, offScreen, duration);
}

void HudEdgeGroups::SlideRight(bool offScreen, float duration) const {
    for (const Group& group : _groups)
        if (group.outwards.x > 0)
            _Slide(group, offScreen, duration);
}

void HudEdgeGroups::_Slide(const Group& group, bool offScreen, float duration) {
    // A left group that rests at x = 20 leaves for 20 - 512 = -492 and returns to 20.
    const Vec2 place = group.position + group.outwards * (offScreen ? kOffScreenDistance : 0);
    // An earlier slide still under way would pull against the new target.
    tween::Kill(group.rect->GetNode());
    // On the wall clock: a dialog that pauses the game as the HUD slides would leave a group half
    // off the screen.
    if (duration > 0)
        tween::MoveAnchored(*group.rect, place, duration).SetUnscaled();
    else
        group.rect->SetAnchoredPosition(place);
}

void ShowUnclaimedAchievements(KQPfUISimpleButton& button) {
    const int unclaimed = Archives().Achievements().GetNotRewardedAchievementCount();
    button.ShowBadge(unclaimed > 0);
    button.SetBadgeCount(unclaimed);
}
