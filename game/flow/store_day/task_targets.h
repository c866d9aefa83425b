#pragma once

#include "engine/core/math.h"
#include "game/catalog/direction.h"
#include "game/catalog/object_types.h"

class KQPfCharacterPlayer;
class Node;
struct KQStaticTaskInfoData;

// Where a guided task sends the player, given what is in the branch now.

struct GuidanceTarget {
    Node* point = nullptr;  ///< Null when there is nothing to point at.
    KQDirection direction = KQDirection::Down;
    Vec3 offset{0};
};

/// What the arrows point at.
GuidanceTarget ArrowTargetOf(const KQStaticTaskInfoData& task, const KQPfCharacterPlayer& player);
/// The floor that takes that piece of furniture, marked from just above it: while it is being
/// placed the spot on it that the player is led to, else the nearest floor's middle.
GuidanceTarget FloorTargetOf(KQType piece, const KQPfCharacterPlayer& player);
/// Where the line on the ground leads, which may depend on what the player holds; null for nowhere.
Node* PathTargetOf(const KQStaticTaskInfoData& task, const KQPfCharacterPlayer& player);
/// Whether the task leads from step to step of an order, at whichever truck is nearest.
bool IsServingAtAnyTruck(const KQStaticTaskInfoData& task);
/// Whether what the arrows point at changes by itself as the day goes on: an order goes from the
/// counter to the station to the window, and a guest is served, sits, eats and leaves a tray.
bool HasTargetThatMovesOn(const KQStaticTaskInfoData& task);
/// Whether what the arrows point at changes as the player picks up a box or puts one down.
bool HasArrowThatFollowsTheBox(const KQStaticTaskInfoData& task);
/// Whether the day still gives the task a chance. From the closing hour nobody new comes and those
/// who have not paid go home, so a task that is done for a customer waits for the next day unless
/// somebody is still there for it: paying at the counter, waiting for an order, or at a table.
bool HasAChanceLeftToday(const KQStaticTaskInfoData& task);
/// Whether the task is done with the phone.
bool IsOrderAppTask(const KQStaticTaskInfoData& task, const KQPfCharacterPlayer& player);
