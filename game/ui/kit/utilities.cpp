/*
 * Keeps one event system per engine by destroying the node of a later one, and switches between
 * two nodes by a flag, redrawing only when it changes.
 */
#include "game/ui/kit/utilities.h"

#include "engine/core/services.h"
#include "game/core/objects/scene_object.h"

void KQEventSystemSingleton::OnCreate() {
    auto& instance = PerEngine<Ref<KQEventSystemSingleton>>();
    if (instance)
        GetNode().Destroy();
    else
        instance = this;
}

void KQUtilObjectOnOff::SetIsOn(bool on) {
    if (std::exchange(_isOn, on) != on)
        _Show();
}

void KQUtilObjectOnOff::OnCreate() {
    // With either node unset, the initial state is not applied here.
    if (_on && _off)
        _Show();
}

void KQUtilObjectOnOff::_Show() {
    SetActive(_on, _isOn);
    SetActive(_off, !_isOn);
}
