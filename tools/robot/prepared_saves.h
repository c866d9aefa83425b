#pragma once

#include "game/catalog/object_types.h"

/// What a test writes into the saves before the game starts on them.
namespace prepared {

/// A player who has done every task and seen every lesson.
void LearnEverything();

/// A full box of that stock, delivered to the current branch at that point. Returns its id.
uint64_t SaveBox(KQType contents, Vec3 position);

}  // namespace prepared
