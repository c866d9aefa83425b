#pragma once

#include "content/screens/phone/pages.h"

class KQPfUIGarageMenuApp;

/// The main tabs of the garage's phone, each built with its sub tabs under the app's page area.
namespace garage_app {

inline constexpr kit::Tone kTone = kit::tone::kPurple;

/// The phone stands at the right of the screen, and the 3D view shows at its left.
inline constexpr Vec2 kPhoneSize{1200, 940};
inline constexpr Placement kPhonePlacement = kit::at::BottomRight(kPhoneSize, {24, 20});
inline constexpr Vec2 kStartSellingSize{440, 128};

/// The app, its five tabs and the buttons for the day, on a canvas of their own.
KQPfUIGarageMenuApp& AddGarageApp(Node& parent);

void AddStockUpTab(const phone::PageArea& area);
void AddTruckTab(const phone::PageArea& area);
void AddBranchTab(const phone::PageArea& area);
void AddStaffTab(const phone::PageArea& area);
void AddBankTab(const phone::PageArea& area);

}  // namespace garage_app
