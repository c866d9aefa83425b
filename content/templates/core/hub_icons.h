#pragma once

class SpriteManager;

/// Gives the hub its icons, but for those of the coins and bills.
void AssignIcons(SpriteManager& sprites);
