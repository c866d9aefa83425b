#pragma once

#include "engine/scene/component.h"

class KQPfTweenObjectBase;

/// The points of a person at which things are carried, one thing at each.
class KQPfNPCBodyPointManager : public Component {
public:
    enum class KQBodyPointType : int32_t { None = 0, LeftHand = 1, RightHand = 2, Waist = 3 };

    // Set by the template; any may be missing.
    Ref<Node> _leftHand;
    Ref<Node> _rightHand;
    Ref<Node> _waist;

    /// Null when the body has no such point.
    Node* GetBodyPoint(KQBodyPointType type) const;
    /// Stays true when somebody else has removed what was put there.
    bool IsBodyFull(KQBodyPointType type) const;

    /// Moves the object to the point, in half a second with `withEffect`. False when the point is
    /// missing or holds something.
    bool PushObject(KQBodyPointType type, KQPfTweenObjectBase& object, bool withEffect);
    /// Takes the object off and puts it under `parent` (null: the scene's root), where it is. Null
    /// when there is none.
    KQPfTweenObjectBase* PopupObject(KQBodyPointType type, Node* parent);
    KQPfTweenObjectBase* PeekObject(KQBodyPointType type) const;
    /// Gives all that is carried back to the pool.
    void Cleanup();

private:
    struct Load {
        Lease<KQPfTweenObjectBase> object;
        bool occupied = false;
    };

    std::array<Load, size_t(KQBodyPointType::Waist) + 1> _loads;
};

using KQBodyPointType = KQPfNPCBodyPointManager::KQBodyPointType;
