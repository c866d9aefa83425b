#pragma once

#include "game/tables/task_info.h"

/// The step that the player has reached in the store's chain of tasks; null after the last.
const KQStaticTaskInfoData* CurrentStoreTask();
/// The same, but only if it is of that kind and wants arrows.
const KQStaticTaskInfoData* StoreTaskToPointAt(KQTask kind);
