#pragma once

#include "engine/physics/collider.h"

/// Passes the contacts of its node's collider on to the listeners of another node.
class UtilCollisionDetector : public Component, public ContactListener {
public:
    // Set by the template.
    Ref<Node> _receiver;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;

private:
    std::vector<ContactListener*> _Listeners() const;
};

class ParticleCollisionListener {
public:
    virtual void OnParticleCollision(Node& hit) = 0;

protected:
    ~ParticleCollisionListener() = default;
};

/// Makes the particles of its node end on colliders, and tells another node what they hit.
class UtilParticleCollisionDetector : public Component {
public:
    // Set by the template.
    Ref<Node> _receiver;  ///< It is not told of hits on itself.

protected:
    void OnCreate() override;

private:
    bool _TestStep(Vec3 from, Vec3 to);
};
