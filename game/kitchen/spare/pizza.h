#pragma once

#include "engine/tween/curve.h"
#include "game/kitchen/food/menu_object.h"

class KQPfPizzaCooked;

class KQPfPizzaCookedPiece : public Component {
public:
    // Set by its pizza.
    Ref<KQPfPizzaCooked> ParentPizzaCookedRef;
    int PieceIndex = 0;

    /// Returns the seconds until it is there; with no duration it is there at once.
    float DO_LocalMove(bool move, Vec3 localPosTo, bool rotate, Quat localRotateTo, float delay,
                       float duration, Ease ease = Ease::OutQuad);
};

/// A pizza of six pieces, which can be drawn apart and taken out. No truck sells one.
class KQPfPizzaCooked : public KQPfMenuObjectBase {
public:
    // Set by the template.
    Ref<Node> _rootPizzaPiece;
    std::vector<Ref<KQPfPizzaCookedPiece>> _pizzaPieces;  ///< Clockwise, from the near left.

    /// With no cut it is whole, with one in halves, with two in quarters, and then all apart.
    void SetSliceCount(int sliceCount, bool withEffect);
    /// Null for a piece that is not on it.
    KQPfPizzaCookedPiece* PopupPizzaPiece(int pieceIndex, Node* parent);
    /// Ignored unless that place is empty.
    void PushPizzaPiece(int pieceIndex, KQPfPizzaCookedPiece* piece, bool withEffect);

    void Cleanup() override;

protected:
    void _OnVerifyAwake() override;

private:
    struct Place {
        Pose original;
        Ref<KQPfPizzaCookedPiece> piece;  ///< Null while it is taken out.
    };

    std::vector<Place> _places;
};
