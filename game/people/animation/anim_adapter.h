#pragma once

#include "engine/scene/component.h"

class Animator;

/// The parameters by which the adapters steer a person's animator.
namespace anim_parameter {
inline constexpr std::string_view kValue = "AnimValue";
inline constexpr std::string_view kUpperValue = "AnimUpperValue";
inline constexpr std::string_view kSpeedCooking = "AnimSpeedCooking";
inline constexpr std::string_view kPaymentSuccess = "TriggerPaymentSuccess";
inline constexpr std::string_view kPaymentFail = "TriggerPaymentFail";
inline constexpr std::string_view kPaymentSuccessWithJoy = "TriggerPaymentSuccessWithJoy";
inline constexpr std::string_view kKioskCheckout = "TriggerKioskCheckout";
inline constexpr std::string_view kAttack = "TriggerAttack";
inline constexpr std::string_view kDie = "TriggerDie";
}  // namespace anim_parameter

/// Base of the components that turn "walk" or "pay" into parameters of the animator on their node.
/// They work before their creation hook too. Without an animator they do nothing.
class AnimAdapter : public Component {
protected:
    void OnCreate() override;

    /// Null when the node has none.
    Animator* _Animator();
    void _SetValue(int value);
    void _SetUpperValue(int value);
    void _SetTrigger(std::string_view trigger);

private:
    Ref<Animator> _animator;
};
