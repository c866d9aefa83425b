#pragma once

#include "game/kitchen/front/pos_device.h"

/// Puts the display on the points "Screen" and "CardSlot" of a counter's model.
KQPfPosDevice& AddTill(Node& counterModel);
