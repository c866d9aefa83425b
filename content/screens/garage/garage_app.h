#pragma once

#include "content/screens/phone/pages.h"

/// The main tabs of the garage's phone, each built with its sub tabs under the app's page area.
namespace garage_app {

inline constexpr kit::Tone kTone = kit::tone::kPurple;

void AddStockUpTab(const phone::PageArea& area);
void AddTruckTab(const phone::PageArea& area);
void AddBranchTab(const phone::PageArea& area);
void AddStaffTab(const phone::PageArea& area);
void AddBankTab(const phone::PageArea& area);

}  // namespace garage_app
