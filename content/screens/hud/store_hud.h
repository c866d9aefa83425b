#pragma once

class KQPfUIMenuPlaying;
class Node;

/// The store's whole HUD, as a child with a canvas of its own.
KQPfUIMenuPlaying& AddStoreHud(Node& parent);
