/*
 * Moves, flips and swaps the parts of one ingredient look. Rest poses are recorded once, and every
 * flight or flip first puts the parts back to them, so interrupted movements do not add up.
 * `DO_LocalReset` works out an end pose for each shown part, keeps it in `_flightEnds` and starts
 * the flights. `DO_SetOutFrom` then replaces those flights with ones that leave from a hand, and
 * reads the same end poses.
 */
#include "game/kitchen/food/ingredient_mesh.h"

#include "engine/core/containers.h"
#include "engine/tween/tween.h"
#include "game/core/afx_global.h"
#include "game/kitchen/placing.h"

namespace {

constexpr float kFlipDuration = 0.5f;
constexpr float kFlipStagger = 0.1f;
/// Seconds over which the pieces of one ingredient set out.
constexpr float kTravelSpread = 0.2f;

// A point replaces position and rotation but never the scale. With two points and three pieces,
// the third piece keeps its rest pose.
Pose OverrideOr(const std::vector<Ref<Node>>& overrides, int index, const Pose& rest) {
    const Node* point = ElementOrDefault(overrides, index);
    return point ? Pose{point->LocalPosition(), point->LocalRotation(), rest.scale} : rest;
}

}  // namespace

void KQPfIngredientMeshHandler::_VerifyAwake() {
    // The rest poses must be read before anything moves the parts, and only once: a second reading
    // in mid-flight would make that pose the new rest. The public methods call this themselves, so
    // they also work ahead of `OnCreate`.
    if (std::exchange(_awakeVerified, true))
        return;
    if (_rootNonSliced)
        _whole.push_back({_rootNonSliced, _rootNonSliced->LocalPose()});
    for (Node* piece : _slicedObject)
        _pieces.push_back({piece, piece->LocalPose()});
    _UpdateUISliceMode(_IsSliceOnly());
}

void KQPfIngredientMeshHandler::KillTween() {
    // Covers the parts that are not shown as well, so a later switch between whole and sliced
    // finds them at rest. Restoring the full pose also brings back the scale of a part that
    // `DO_SetOutFrom` had shrunk to nothing.
    for (const std::vector<Part>* parts : {&_whole, &_pieces}) {
        for (const Part& part : *parts) {
            tween::Kill(part.node);
            part.node->SetLocalPose(part.rest);
        }
    }
}

void KQPfIngredientMeshHandler::Cleanup() {
    // The angle adds up from flip to flip, so without this the next flip would carry on from the
    // old one.
    _currentLocalAngle = {};
    KillTween();
    TryToSetSliceModeNonSlice();
}

void KQPfIngredientMeshHandler::TryToSetSliceModeSlice() {
    _VerifyAwake();
    // An ingredient without pieces stays whole, rather than hiding its only part.
    _UpdateUISliceMode(_HasSlice());
}

void KQPfIngredientMeshHandler::TryToSetSliceModeNonSlice() {
    _VerifyAwake();
    // An ingredient without a whole part stays sliced, for the same reason.
    _UpdateUISliceMode(_IsSliceOnly());
}

void KQPfIngredientMeshHandler::_UpdateUISliceMode(bool isSliced) {
    _isSliced = isSliced;
    SetActive(_rootNonSliced, !isSliced);
    for (Node* piece : _slicedObject)
        piece->SetActive(isSliced);
}

void KQPfIngredientMeshHandler::DO_FlipMesh() {
    _VerifyAwake();
    _currentLocalAngle = AfxGlobal::AngleNormalized(_currentLocalAngle + _rotateOffset);
    KillTween();
    float delay = 0;
    for (const Part& part : _ShownParts()) {
        _DO_FlipTransform(part, delay);
        // Three pieces start at 0, 0.1 and 0.2 seconds, so the last one lands at 0.7.
        delay += kFlipStagger;
    }
}

void KQPfIngredientMeshHandler::_DO_FlipTransform(const Part& part, float delay) {
    tween::RotateLocal(*part.node, part.rest.rotation * ::Euler(_currentLocalAngle), kFlipDuration)
        .SetDelay(delay);
    // Two loops of half the time go up and back, so the hop ends together with the turn.
    tween::MoveLocalY(*part.node, _moveOffsetOnRotate, kFlipDuration / 2)
        .SetLoops(2, Loop::Yoyo)
        .SetDelay(delay);
}

float KQPfIngredientMeshHandler::DO_LocalReset(float delay, float duration, const Pose& from,
                                               const SlicePoints& slices,
                                               const Parabola& parabola) {
    _VerifyAwake();
    KillTween();
    const std::vector<Part>& parts = _ShownParts();
    _flightEnds.clear();
    float endTime = 0;
    for (int i = 0; i < CountOf(parts); ++i) {
        const auto& [node, rest] = parts[i];
        // The overrides are for pieces only; a whole part goes to its rest pose.
        const Pose target = _isSliced ? OverrideOr(slices.localTarget, i, rest) : rest;
        _flightEnds.push_back(target);
        // Only the sign of `duration` counts, as a flight takes `kPlacingDuration` whatever its
        // length. Without a flight `delay` is ignored too, and the result is 0.
        if (duration <= 0) {
            node->SetLocalPose(target);
            continue;
        }
        const Pose source = _isSliced ? OverrideOr(slices.localSource, i, rest) : rest;
        // The spread is divided by the number of parts: four pieces leave 0, 0.05, 0.1 and 0.15
        // seconds after `delay`. The last part is the last to leave, so its arrival is the one
        // returned.
        const float partDelay = delay + float(i) * kTravelSpread / float(parts.size());
        _DO_LocalMove(*node, partDelay, from * source, target, parabola);
        endTime = partDelay + kPlacingDuration;
    }
    return endTime;
}

void KQPfIngredientMeshHandler::DO_SetOutFrom(const Node& hand, float seconds) {
    const std::vector<Part>& parts = _ShownParts();
    // The end poses belong to the parts that the last reset moved. If their number differs from
    // the parts shown now, nothing is changed.
    if (_flightEnds.size() != parts.size())
        return;
    const float total = seconds + kPlacingDuration;
    for (size_t i = 0; i < parts.size(); ++i) {
        Node& part = *parts[i].node;
        // Ends the flight that the reset began, which would otherwise go on moving the same part.
        // The end pose is copied into the lambda below, because a later reset clears the vector.
        tween::Kill(part);
        // The hand moves with the clip, and its owner may be gone before the part has left it.
        const auto place = [=, this, &part, end = _flightEnds[i],
                            from = Ref<const Node>(hand)](float elapsed) {
            // If the hand is gone the part goes straight to its end pose, even while it was still
            // hidden.
            if (elapsed >= total || !from)
                return part.SetLocalPose(end);
            if (elapsed < seconds)
                return part.SetLocalScale(0);
            const float t = Eased(Ease::OutQuad, InverseLerp(seconds, total, elapsed));
            // Worked out anew at each step, so the part still lands correctly if the handler moves
            // meanwhile.
            const Pose there = GetNode().WorldPose() * end;
            part.SetLocalScale(end.scale);
            part.SetPositionAndRotation(Lerp(from->Position(), there.position, t), there.rotation);
        };
        // Hides the part right now instead of at the first step of the tween, so it is not seen
        // for a moment at its old place.
        place(0);
        tween::Number(part, 0, total, total, place).SetEase(Ease::Linear);
    }
}

// The tween runs through the delay too, to hold the part still while its new parent moves or grows.
void KQPfIngredientMeshHandler::_DO_LocalMove(Node& part, float delay, const Pose& start,
                                              const Pose& localEnd, const Parabola& parabola) {
    const float total = delay + kPlacingDuration;
    const auto place = [=, this, &part](float elapsed) {
        // The last step sets the local pose itself, so the part ends exactly there, with its own
        // scale, free of rounding from world space.
        if (elapsed >= total)
            return part.SetLocalPose(localEnd);
        const float t = Eased(Ease::OutQuad, InverseLerp(delay, total, elapsed));
        // The start is fixed in the world but the end follows the handler, so a part flying to
        // something that moves still meets it.
        const Pose end = GetNode().WorldPose() * localEnd;
        part.SetPositionAndRotation(Lerp(start.position, end.position, t) + parabola.OffsetAt(t),
                                    Slerp(start.rotation, end.rotation, t));
    };
    place(0);
    tween::Number(part, 0, total, total, place).SetEase(Ease::Linear);
}
