#pragma once

#include "engine/core/callback.h"
#include "engine/scene/component.h"

using EventInt = Signal<int32_t>;
using EventNoParam = Signal<>;
using EventString = Signal<const std::string&>;

/// Of several nodes that carry one, only the first stays.
class KQEventSystemSingleton : public Component {
protected:
    void OnCreate() override;
};

/// Shows one of two nodes.
class KQUtilObjectOnOff : public Component {
public:
    // Set by the template.
    Ref<Node> _on;
    Ref<Node> _off;
    bool _isOn = true;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on);

protected:
    void OnCreate() override;

private:
    void _Show();
};
