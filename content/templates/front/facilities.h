#pragma once

#include <span>

#include "game/kitchen/front/counter_base.h"
#include "game/kitchen/front/menu_serve_table.h"
#include "game/kitchen/front/menu_tag.h"
#include "game/kitchen/front/trash_can_base.h"

// The front of house that is built into a truck or a branch. Each adds one child to `parent`.

KQPfCounterFront& AddCounter(Node& parent, KQFoodTruckKind kind, const Pose& pose);
KQPfMenuServeTable& AddServeTable(Node& parent, KQFoodTruckKind kind, const Pose& pose);
/// A price sign that stands on a worktop, read from -z.
KQPfMenuTag& AddMenuTag(Node& parent, KQMenuType menu, const Pose& pose);
/// A price sign for each of `menus`, what a truck of `kind` sells, one to a row of the menu board
/// whose blackboard's middle is at `face`, read from -z. More than the board can show is a content
/// fault that names the truck, and those that do not fit are left off.
std::vector<Ref<KQPfMenuTag>> AddMenuBoard(Node& parent, KQFoodTruckKind kind,
                                           std::span<const KQMenuType> menus, const Pose& face);
/// It is used from its +z, and cuts its own hole in the navigation mesh.
KQPfTrashCan& AddTrashCan(Node& parent, const Pose& pose);
