#pragma once

class Joystick;
class KQPfUIAim;
class KQPfUIInteractableActions;
class Node;

// Each is a child with a canvas of its own.

KQPfUIAim& AddAim(Node& parent);
KQPfUIInteractableActions& AddActionButtons(Node& parent);

/// The walking stick at the bottom left, under the left thumb; on the parent's own canvas.
Joystick& AddWalkingStick(Node& parent);
