#pragma once

class KQPfUIAim;
class KQPfUIInteractableActions;
class Node;

// Each is a child with a canvas of its own.

KQPfUIAim& AddAim(Node& parent);
KQPfUIInteractableActions& AddActionButtons(Node& parent);
