#pragma once

#include "engine/animation/animation_graph.h"
#include "game/catalog/people_types.h"

/// Every movement of the people of rig.h.
namespace clips {

// The whole body.
AnimationClip Idle();
/// From marking time to a run, by the ground speed; a foot that is down does not slip.
AnimationClip Gait();
AnimationClip SitDown();
AnimationClip Seated();
AnimationClip StandUp();
/// Ends with the right hand held out over the ledge of a truck's window.
AnimationClip PassOver();
AnimationClip PassOverEnd();
/// Reaches something `height` above the ground after 1 s, and has it at the waist by 1.5 s.
AnimationClip PickUp(float height);
/// One of the four ways to pass the time until an order is ready.
AnimationClip WaitForMenu(KQNPCAnimType which);
AnimationClip Checkout();
AnimationClip Cook();
AnimationClip WipeTable();
AnimationClip AskForWork();
AnimationClip Drive();
AnimationClip DrumOnWheel();
AnimationClip PassOutOfCar();

// Laid over any of those: the arms, and in some the head and the chest.
AnimationClip HoldTray();
AnimationClip HoldBox();
AnimationClip HoldSign();
AnimationClip Eat();
AnimationClip Drink();
AnimationClip Thank();
AnimationClip Cheer();
AnimationClip Protest();
AnimationClip TapKiosk();

}  // namespace clips
