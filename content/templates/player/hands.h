#pragma once

class KQPfTrayToMoveIngredients;
class Node;

/// What the player carries things with.
struct PlayerHands {
    Node& hand;  ///< A held box hangs from it. It is at the camera, and looks the same way.
    KQPfTrayToMoveIngredients& tray;
};

/// Builds them under the main camera's node, so that they never lag behind the view.
PlayerHands AddPlayerHands(Node& camera);
