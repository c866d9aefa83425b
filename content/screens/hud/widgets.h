#pragma once

#include "content/screens/kit/kit.h"
#include "game/ui/hud/next_task.h"

class KQPfUIDayAndTime;

// What the HUDs of the store and the garage, and the panels over them, have in common.
namespace hud {

/// The HUD keeps to this much of the top of the screen, but for its lists at the left.
inline constexpr float kTopBand = 256;
/// What the button that leaves a counter or a station takes of the bottom right corner: the
/// button itself, and room above it.
inline constexpr float kLeaveBand = 176;
inline constexpr Vec2 kLeaveButtonSize{316, 124};
inline constexpr float kLeaveButtonTop = kit::kMargin + kLeaveButtonSize.y;
/// A panel this wide at the side of the screen covers nothing that is tapped at a station.
inline constexpr float kSideWidth = 316;

/// All of the safe area above the leave button, and only that shows of what lies in it: a panel
/// that slides up from below the screen comes out from over the leave button, which keeps its place
/// and can be tapped meanwhile. Its own bottom is kLeaveButtonTop above the screen's.
Node& AddAboveLeaveButton(kit::Parent safeArea);

inline constexpr Vec2 kDayAndTimeSize{356, 136};
inline constexpr Vec2 kNextTaskSize{604, 132};
/// The top row (clock, task, counters) stands this far below the top of the screen, and ends at
/// kTopRowEnd.
inline constexpr float kTopRowInset = 20;
inline constexpr float kTopRowEnd = kTopRowInset + kDayAndTimeSize.y;
/// The money and energy counters stand this far below the top of the screen, and their add
/// buttons, which stand out of them, end at kWalletsEnd.
inline constexpr float kWalletsTop = kTopRowInset + 6;
inline constexpr float kWalletsEnd = kWalletsTop + 84;
/// The phone and close-branch buttons under the counters: how far in from the right edge they
/// reach, and where they end below the top of the screen.
inline constexpr float kAppButtonsWidth = 304;
inline constexpr float kAppButtonsEnd = 240;

/// The HUD's dark ground, with a fine pale rim.
Image& AddGlass(kit::Parent parent, const Placement& placement, float radius = 32);

/// A counter with an add button, as dark as the glass.
KQPfUIMoney& AddWallet(kit::Parent parent, const Placement& placement, const kit::Icon& icon);

struct Wallets {
    KQPfUIMoney& money;
    KQPfUIMoney& energy;
};
/// Money in the top right corner and energy to its left, `top` below the top of the screen, with
/// `room` more between them, in canvas units, where a change of the money is to show beside it.
Wallets AddWallets(kit::Parent parent, float top, float room = 0);

/// The safe area's four groups of a HUD, and in the top one the settings and achievement buttons
/// and the clock, which the store's HUD and the garage's share.
struct Frame {
    RectTransform& left;
    RectTransform& right;
    RectTransform& top;
    RectTransform& bottom;
    KQPfUISimpleButton& settings;
    KQPfUISimpleButton& achievement;
    KQPfUIDayAndTime& clock;
};
/// On `root`, which is the HUD's canvas.
Frame AddFrame(Node& root);

/// Makes `root` the canvas of a HUD of type `Hud` with its frame, and sets the fields that the
/// HUDs name alike.
template <class Hud>
Hud& AddHud(Node& root) {
    kit::AddCanvas(root, kit::order::kHud);
    auto& hud = root.Add<Hud>();
    const Frame frame = AddFrame(root);
    hud._layoutLeft = frame.left;
    hud._layoutRight = frame.right;
    hud._layoutTop = frame.top;
    hud._layoutBottom = frame.bottom;
    hud._btnSettings = frame.settings;
    hud._btnAchievement = frame.achievement;
    hud._uiDayAndTime = frame.clock;
    return hud;
}
KQPfUIDayAndTime& AddDayAndTime(kit::Parent parent, const Placement& placement);
KQPfUINextTask& AddNextTask(kit::Parent parent, const Placement& placement,
                            KQPfUINextTask::_KQTaskKind kind);
/// What the task panel looks like with that task on it.
Node& AddTaskPicture(kit::Parent parent, const Placement& placement, std::string_view task);

/// A green disc with a tick, or a red one with a cross, that fills `socket`.
Image& AddMark(kit::Parent socket, bool isTick);

/// A small panel that offers something for a video.
struct OfferCard {
    Image& icon;
    Label& caption;  ///< Beside the icon.
    KQPfUISimpleButton& button;
};

inline constexpr Vec2 kOfferSize{kSideWidth, 316};

/// Fills `parent`.
OfferCard AddOfferCard(kit::Parent parent, std::string_view title, std::string buttonTitle);

}  // namespace hud
