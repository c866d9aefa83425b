#pragma once

#include "content/screens/kit/kit.h"

class KQPfUIOrderAppPageManageMenuPriceItem;

inline constexpr float kMenuPriceCardHeight = 540;

/// Make it kMenuPriceCardHeight high, and at least 420 wide.
KQPfUIOrderAppPageManageMenuPriceItem& AddMenuPriceCard(kit::Parent parent,
                                                        const Placement& placement);

/// Gives a vertical list a row template of that name, with that many price cards side by side under
/// a KQPfUIOrderAppPageManageMenuPriceItemList, drawn at that scale for a short list. The garage's
/// cards do not follow the store's tasks.
void AddMenuPriceRow(ListView& list, std::string name, int cardsInRow = 3, float scale = 1,
                     bool followsStoreTask = true);
