#pragma once

#include "engine/physics/collider.h"

/// Two colliders that touch or overlap.
struct Contact {
    struct Side {
        uint64_t serial;
        Ref<Collider> collider;

        /// False once the collider has been switched off, even if it is on again.
        bool IsStillThere() const;
    };

    Side first;
    Side second;
    bool isTrigger;
    Vec3 point{0};
    Vec3 normal{0};  ///< From the second towards the first.
};

/// Turns each step's contacts into the enter and exit calls of ContactListener.
class ContactTracker {
public:
    /// The contacts may come in any order, and twice.
    void Update(std::vector<Contact> contacts);

private:
    std::vector<Contact> _current;
};
