#pragma once

#include "content/screens/phone/pages.h"

/// The larger main pages of the store's phone, each with its children.
namespace order_app {

inline constexpr kit::Tone kTone = kit::tone::kTeal;

void AddStoreTab(const phone::PageArea& area);
void AddManageTab(const phone::PageArea& area);

}  // namespace order_app
