#pragma once

#include "engine/scene/component.h"

/// A sign in the world that is read, as the countdown over a gift or the offer over a visitor's
/// head: while a control or card of the HUD would cover some of it, as the close and phone buttons
/// in the top right corner, it is not drawn, so that neither is seen through or under the other.
/// It shows again once it is clear.
class SignUnderTheHud : public Component {
public:
    // Set by the template.
    Ref<Node> _sign;  ///< What is drawn of it, switched on and off; never the component's node.
    Bounds _box;      ///< In the space of `_sign`: all that is drawn of it.

    bool IsHidden() const { return _hidden; }

protected:
    void OnEnable() override;
    void OnDisable() override { _Hide(false); }

private:
    /// After the HUD is laid out, with the camera where it is drawn from.
    void _Follow();
    void _Hide(bool hide);

    bool _hidden = false;
    bool _following = false;
};
