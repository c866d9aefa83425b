#pragma once

#include "content/models/kitchen/storages.h"
#include "engine/scene/node.h"

class KQPfStorageRack;

/// Makes a station's shelf its own rack for one kind of menu.
KQPfStorageRack& AddStationRack(Node& body, const models::ShelfPlan& shelf, KQMenuKind kind);
