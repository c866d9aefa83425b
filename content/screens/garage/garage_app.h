#pragma once

#include "content/screens/phone/pages.h"
#include "engine/ui/canvas.h"

class KQPfUIGarageMenuApp;

/// The main tabs of the garage's phone, each built with its sub tabs under the app's page area.
namespace garage_app {

inline constexpr kit::Tone kTone = kit::tone::kPurple;

/// The phone stands at the right of the screen, and the 3D view shows at its left. It is this
/// size on the lowest screens, and takes half of what a taller one adds, so that its lists show
/// more rows on a 4:3 screen while the top of the screen stays the HUD's and the 3D view's.
inline constexpr Vec2 kPhoneSize{1200, 940};
inline constexpr float kPhoneGrowth = 0.5f;
inline constexpr float kPhoneHeightBeyondGrowth =
    kPhoneSize.y - kPhoneGrowth * Canvas::kReferenceSize.y;
inline constexpr Placement kPhonePlacement = {
    .anchorMin = {1, 0},
    .anchorMax = {1, kPhoneGrowth},
    .pivot = anchor::kBottomRight,
    .position = {-24, 20},
    .sizeDelta = {kPhoneSize.x, kPhoneHeightBeyondGrowth}};
inline constexpr Vec2 kStartSellingSize{440, 128};

/// The app, its five tabs and the buttons for the day, on a canvas of their own.
KQPfUIGarageMenuApp& AddGarageApp(Node& parent);

void AddStockUpTab(const phone::PageArea& area);
void AddTruckTab(const phone::PageArea& area);
void AddBranchTab(const phone::PageArea& area);
void AddStaffTab(const phone::PageArea& area);
void AddBankTab(const phone::PageArea& area);

}  // namespace garage_app
