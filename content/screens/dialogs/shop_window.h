#pragma once

#include "content/screens/kit/kit.h"

class KQPfUIWindowShop;

/// The two video offers side by side. It wants at least 1100 by 620 units.
KQPfUIWindowShop& AddShopWindow(kit::Parent parent, const Placement& placement = kit::at::Fill());
