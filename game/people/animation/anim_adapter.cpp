/*
 * Writes animation values and triggers to the animator of the node, which _Animator finds on first
 * use and keeps.
 */
#include "game/people/animation/anim_adapter.h"

#include "engine/animation/animator.h"

void AnimAdapter::OnCreate() { Wired(_Animator()); }

Animator* AnimAdapter::_Animator() {
    // A failed search is not remembered, so an animator added later is still found by the next
    // call.
    if (!_animator)
        _animator = GetNode().Get<Animator>();
    return _animator;
}

void AnimAdapter::_SetValue(int value) {
    if (Animator* animator = _Animator())
        animator->SetInteger(anim_parameter::kValue, value);
}

void AnimAdapter::_SetUpperValue(int value) {
    if (Animator* animator = _Animator())
        animator->SetInteger(anim_parameter::kUpperValue, value);
}

void AnimAdapter::_SetTrigger(std::string_view trigger) {
    if (Animator* animator = _Animator())
        animator->SetTrigger(trigger);
}
