#pragma once

#include "game/core/objects/tween_object.h"

/// One look of an ingredient (raw, cooked or burned): a whole part, or sliced pieces, or both. The
/// parts are its node's children, and they are what flies and flips.
class KQPfIngredientMeshHandler : public SceneObjectProperty {
public:
    // Set by the template.
    Ref<Node> _rootNonSliced;  ///< Without it the ingredient is always sliced.
    std::vector<Ref<Node>> _slicedObject;
    Vec3 _rotateOffset{0, 0, 180};     ///< Degrees that a flip adds.
    float _moveOffsetOnRotate = 0.1f;  ///< Metres that a part hops as it flips.

    /// Puts every part where it rests.
    void KillTween();
    /// Whole again, and the right way up.
    void Cleanup();

    void TryToSetSliceModeSlice();
    void TryToSetSliceModeNonSlice();
    /// Pieces flip one after the other.
    void DO_FlipMesh();
    /// The parts set out from where they would be with the handler at `from` in the world, and
    /// come home in half a second, or at once for a duration of 0. Returns when the last arrives.
    float DO_LocalReset(float delay, float duration, const Pose& from, const SlicePoints& slices,
                        const Parabola& parabola);
    /// After `DO_LocalReset`: the parts are unseen for `seconds`, while `hand` holds something that
    /// stands in for them, and then fly on from the hand to where that reset sends them.
    void DO_SetOutFrom(const Node& hand, float seconds);

protected:
    void OnCreate() override { _VerifyAwake(); }

private:
    struct Part {
        Ref<Node> node;
        Pose rest;
    };

    bool _HasSlice() const { return !_slicedObject.empty(); }
    bool _IsSliceOnly() const { return _HasSlice() && !_rootNonSliced; }
    const std::vector<Part>& _ShownParts() const { return _isSliced ? _pieces : _whole; }
    void _VerifyAwake();
    void _UpdateUISliceMode(bool isSliced);
    void _DO_FlipTransform(const Part& part, float delay);
    void _DO_LocalMove(Node& part, float delay, const Pose& start, const Pose& localEnd,
                       const Parabola& parabola);

    std::vector<Part> _whole;  ///< One, or none.
    std::vector<Part> _pieces;
    std::vector<Pose> _flightEnds;  ///< Of the shown parts, where the last reset sends them.
    Vec3 _currentLocalAngle{0};
    bool _isSliced = false;
    bool _awakeVerified = false;
};
