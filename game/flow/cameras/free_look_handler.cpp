/*
 * Takes an orbit rig to a pose, at once or over several frames. Each value that the pose sets
 * becomes a channel with a getter, a setter and a target, so one loop serves lens, axes, orbits
 * and node positions alike. A begun move keeps its channels, and OnUpdate steps them by elapsed
 * time or by dampening until it ends. Spinning the rig shares that update and takes the heading
 * away from the move.
 */
#include "game/flow/cameras/free_look_handler.h"

#include "game/core/my_helper.h"

namespace {

// Measured in the channel's own unit: 0.01 of a degree for the heading, 0.01 of the whole range
// for the 0..1 axis.
constexpr float kArrivalDistance = 0.01f;

// Overload resolution prefers this to the template below, which lets Blend treat orbits and plain
// values alike.
Orbit Between(Orbit a, Orbit b, float t) {
    return {Lerp(a.height, b.height, t), Lerp(a.radius, b.radius, t)};
}

template <class T>
T Between(T a, T b, float t) {
    return Lerp(a, b, t);
}

// A side that is unset stands in with the value's present one: 60 blended from an unset a towards
// 40 by 0.5 gives 50.
template <class T>
void Blend(std::optional<T>& value, const std::optional<T>& a, const std::optional<T>& b, float t) {
    if (value)
        value = Between(a.value_or(*value), b.value_or(*value), t);
}

template <class T>
void Replace(std::optional<T>& value, const T& with) {
    if (value)
        value = with;
}

}  // namespace

std::vector<KQCMHandlerFreeLook::Channel> KQCMHandlerFreeLook::_ChannelsOf(
    FreeLookCamera& rig) const {
    std::vector<Channel> channels;
    const auto fixed = [](Vec3 value) { return [value] { return value; }; };
    // The field is captured by reference, so a channel writes straight into the rig and must not
    // be used after it is gone. Comparing addresses marks xAxis alone as the heading.
    const auto addNumber = [&](std::optional<float> target, float& field) {
        if (target)
            channels.push_back({.get = [&field] { return Vec3{field, 0, 0}; },
                                .set = [&field](Vec3 value) { field = value.x; },
                                .target = fixed({*target, 0, 0}),
                                .isHeading = &field == &rig.xAxis});
    };
    const auto addOrbit = [&](std::optional<Orbit> target, Orbit& field) {
        if (target) {
            addNumber(target->height, field.height);
            addNumber(target->radius, field.radius);
        }
    };
    const auto addPlace = [&](Ref<Node> node, auto get, auto set, std::function<Vec3()> target) {
        channels.push_back({.get = [=] { return node ? (*node.*get)() : Vec3{0}; },
                            .set = [=](Vec3 value) { node ? (*node.*set)(value) : void(); },
                            .target = std::move(target)});
    };

    addNumber(FieldOfView, rig.lens.fieldOfView);
    addNumber(XAxisValue, rig.xAxis);
    addNumber(YAxisValue ? std::optional(Clamp01(*YAxisValue)) : std::nullopt, rig.yAxis);
    addOrbit(TopRig, rig.topOrbit);
    addOrbit(MiddleRig, rig.middleOrbit);
    addOrbit(BottomRig, rig.bottomOrbit);
    if (rig.lookAt && LookAtObjectPosition)
        addPlace(rig.lookAt, &Node::Position, &Node::SetPosition, fixed(*LookAtObjectPosition));
    if (rig.lookAt && LookAtObjectRotation)
        addPlace(rig.lookAt, &Node::LocalEulerAngles, &Node::SetLocalEulerAngles,
                 fixed(*LookAtObjectRotation));
    // The target is read anew at each step, so a moving node is followed; once it is gone, its
    // last read position serves.
    if (_cameraPosition)
        addPlace(rig.GetNode(), &Node::Position, &Node::SetPosition,
                 [place = _cameraPosition, last = _cameraPosition->Position()]() mutable {
                     return last = place ? place->Position() : last;
                 });
    return channels;
}

void KQCMHandlerFreeLook::BeginMoveCamera(FreeLookCamera* rig, bool moveInstantly) {
    if (!rig)
        return;
    if (moveInstantly || Duration <= 0) {
        for (const Channel& channel : _ChannelsOf(*rig))
            channel.set(channel.target());
        return;
    }
    _rig = rig;
    _channels = _ChannelsOf(*rig);
    // A timed move blends from these starting values; a damped one reads the present values
    // instead.
    for (Channel& channel : _channels)
        channel.original = channel.get();
    _dampenValue.reset();
    _elapsed = 0;
    _started = true;
}

void KQCMHandlerFreeLook::BeginMoveCameraByDampen(FreeLookCamera* rig, float dampenValue) {
    // The dampening is set afterwards because BeginMoveCamera clears it.
    BeginMoveCamera(rig, false);
    _dampenValue = dampenValue;
}

void KQCMHandlerFreeLook::OnUpdate() {
    if (!_rig)
        return;
    if (_startedRotation)
        _rig->xAxis += _rotationSpeed * Time::Delta();
    if (_started && _dampenValue)
        _StepDamped();
    else if (_started)
        _StepTimed();
}

void KQCMHandlerFreeLook::_StepTimed() {
    _elapsed += Time::Delta();
    const float t = Clamp01(_elapsed / Duration);
    // After 0.3 of 0.75 seconds t is 0.4, so a field of view going from 60 to 40 stands at 52. At
    // 1 the target itself is set, free of rounding. The leading :: is needed because the member
    // Lerp hides the free one.
    for (const Channel& channel : _channels)
        if (_Moves(channel))
            channel.set(t < 1 ? ::Lerp(channel.original, channel.target(), t) : channel.target());
    _started = t < 1;
}

void KQCMHandlerFreeLook::_StepDamped() {
    const float share = MyHelper::DampenFactor(*_dampenValue, Time::Delta());
    bool moved = false;
    bool arrived = false;
    for (const Channel& channel : _channels) {
        if (!_Moves(channel))
            continue;
        const Vec3 value = ::Lerp(channel.get(), channel.target(), share);
        channel.set(value);
        moved = true;
        arrived |= Distance(value, channel.target()) <= kArrivalDistance;
    }
    // With no channel free to move, as when the pose sets nothing but the heading and the rig
    // spins, the move ends here too.
    _started = moved && !arrived;
    if (arrived)
        for (const Channel& channel : _channels)
            if (_Moves(channel))
                channel.set(channel.target());
}

void KQCMHandlerFreeLook::Lerp(const KQCMHandlerFreeLook& a, const KQCMHandlerFreeLook& b,
                               float factor) {
    Blend(FieldOfView, a.FieldOfView, b.FieldOfView, factor);
    Blend(XAxisValue, a.XAxisValue, b.XAxisValue, factor);
    Blend(YAxisValue, a.YAxisValue, b.YAxisValue, factor);
    Blend(TopRig, a.TopRig, b.TopRig, factor);
    Blend(MiddleRig, a.MiddleRig, b.MiddleRig, factor);
    Blend(BottomRig, a.BottomRig, b.BottomRig, factor);
    Blend(LookAtObjectPosition, a.LookAtObjectPosition, b.LookAtObjectPosition, factor);
    Blend(LookAtObjectRotation, a.LookAtObjectRotation, b.LookAtObjectRotation, factor);
}

void KQCMHandlerFreeLook::CopyFreeLookCamera(const FreeLookCamera& rig) {
    Replace(FieldOfView, rig.lens.fieldOfView);
    Replace(XAxisValue, rig.xAxis);
    Replace(YAxisValue, rig.yAxis);
    Replace(TopRig, rig.topOrbit);
    Replace(MiddleRig, rig.middleOrbit);
    Replace(BottomRig, rig.bottomOrbit);
}

void KQCMHandlerFreeLook::CopyLookAtObject(const Node& lookAt) {
    Replace(LookAtObjectPosition, lookAt.Position());
}
