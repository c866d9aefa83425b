/*
 * Moves the pieces of a pizza apart, out and back in. On waking it records each piece's local pose
 * as that piece's place, and later moves are worked out from this record and not from where the
 * piece is now. A piece taken out leaves its place empty until it is pushed back; Cleanup refills
 * the places from the template's list and closes the gaps.
 */
#include "game/kitchen/spare/pizza.h"

#include "engine/tween/tween.h"
#include "game/kitchen/placing.h"

namespace {

constexpr float kSliceDuration = 0.2f;
constexpr float kHalfGap = 0.005f;

Vec3 OffsetOf(int index, Vec3 position, int sliceCount) {
    // From three cuts on, a piece moves 0.01 outwards along its own direction; one at the middle
    // has none and stays.
    if (sliceCount >= 3)
        return glm::length(position) > 1e-5f ? glm::normalize(position) * (2 * kHalfGap) : Vec3{0};
    if (sliceCount <= 0 || index > 5)
        return Vec3{0};
    // One cut parts pieces 0 to 2 from 3 to 5 along x. A second also parts 1 to 3 from the rest
    // along z, so the quarters are 0, 1 with 2, 3, and 4 with 5.
    const float x = index < 3 ? -kHalfGap : kHalfGap;
    const float z = index >= 1 && index <= 3 ? kHalfGap : -kHalfGap;
    return {x, 0, sliceCount == 2 ? z : 0};
}

}  // namespace

float KQPfPizzaCookedPiece::DO_LocalMove(bool move, Vec3 localPosTo, bool rotate,
                                         Quat localRotateTo, float delay, float duration,
                                         Ease ease) {
    Node& node = GetNode();
    tween::Kill(&node);
    // Without a duration the delay is dropped too.
    if (duration <= 0) {
        node.SetLocalPose({move ? localPosTo : node.LocalPosition(),
                           rotate ? localRotateTo : node.LocalRotation(), node.LocalScale()});
        return 0;
    }
    if (move)
        tween::MoveLocal(node, localPosTo, duration).SetDelay(delay).SetEase(ease);
    if (rotate)
        tween::RotateLocal(node, localRotateTo, duration).SetDelay(delay).SetEase(ease);
    return delay + duration;
}

void KQPfPizzaCooked::_OnVerifyAwake() {
    KQPfMenuObjectBase::_OnVerifyAwake();
    if (!Wired(_rootPizzaPiece) || !Wired(_pizzaPieces))
        return;
    for (KQPfPizzaCookedPiece* piece : _pizzaPieces) {
        if (Wired(piece)) {
            piece->ParentPizzaCookedRef = this;
            piece->PieceIndex = CountOf(_places);
        }
        // A missing piece still gets an entry, so that place and piece numbers stay in step.
        _places.push_back({piece ? piece->GetNode().LocalPose() : Pose{}, piece});
    }
}

void KQPfPizzaCooked::SetSliceCount(int sliceCount, bool withEffect) {
    _VerifyAwake();
    for (int index = 0; index < CountOf(_places); ++index) {
        const auto& [original, piece] = _places[index];
        if (piece)
            piece->DO_LocalMove(
                true, original.position + OffsetOf(index, original.position, sliceCount), true,
                original.rotation, 0, withEffect ? kSliceDuration : 0, Ease::OutBack);
    }
}

KQPfPizzaCookedPiece* KQPfPizzaCooked::PopupPizzaPiece(int pieceIndex, Node* parent) {
    if (!IsValidIndex(_places, pieceIndex))
        return nullptr;
    KQPfPizzaCookedPiece* piece = std::exchange(_places[pieceIndex].piece, nullptr);
    if (piece)
        piece->GetNode().SetParent(parent);
    return piece;
}

void KQPfPizzaCooked::PushPizzaPiece(int pieceIndex, KQPfPizzaCookedPiece* piece, bool withEffect) {
    if (!piece || !IsValidIndex(_places, pieceIndex) || _places[pieceIndex].piece)
        return;
    Place& place = _places[pieceIndex];
    place.piece = piece;
    piece->GetNode().SetParent(_rootPizzaPiece);
    piece->DO_LocalMove(true, place.original.position, true, place.original.rotation, 0,
                        PlacingDuration(withEffect));
}

void KQPfPizzaCooked::Cleanup() {
    KQPfMenuObjectBase::Cleanup();
    for (int index = 0; index < CountOf(_places); ++index)
        PushPizzaPiece(index, _pizzaPieces[index], false);
    // Pieces that never left were passed over above, and may still be drawn apart.
    SetSliceCount(0, false);
}
