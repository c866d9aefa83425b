#pragma once

#include "engine/scene/component.h"

/// Lets a collider on a node of its own answer for the object that it belongs to.
template <class Self>
class ComponentDelegator : public Component {
public:
    // Set by the template.
    Ref<Node> Delegator;  ///< The node that has the real components.

    /// The `T` on the node's delegator if it has one, else on the node itself; null for null.
    template <class T>
    static T* FindComponent(const Node* node) {
        if (!node)
            return nullptr;
        const Self* delegator = node->Get<Self>();
        return (delegator && delegator->Delegator ? *delegator->Delegator : *node)
            .template Get<T>();
    }
};

/// For aiming, taps and sensors.
class UtilComponentFinder : public ComponentDelegator<UtilComponentFinder> {};

/// For collisions.
class UtilCollisionDelegator : public ComponentDelegator<UtilCollisionDelegator> {};
