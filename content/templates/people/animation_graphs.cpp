/*
 * Builds the animation graphs of customers, staff, car drivers and errand runners out of clips. In
 * most layers a state has a number, and the layer's selector parameter chooses the state by it;
 * the numbers come from the adapter classes, so graph and adapter cannot drift apart. The
 * customer's reactions are started by triggers instead and return to an empty state. Graph gathers
 * the parameters from the finished layers, and the accessors at the end hand out a shared graph
 * per kind of person.
 */
#include "content/templates/people/animation_graphs.h"

#include "content/models/people/clips.h"
#include "content/models/people/rig.h"
#include "engine/mesh/model.h"
#include "game/people/animation/anim_customer.h"
#include "game/people/animation/anim_extras.h"
#include "game/people/animation/anim_staff.h"

namespace graphs {
namespace {

using namespace anim_parameter;
using namespace clips;
using enum KQNPCAnimType;
using Kind = AnimationParameter::Kind;

// Reach heights handed to the PickUp clip. The customer has a state for each of the three, the
// errand runner uses just the low one.
constexpr float kHighShelf = 1.3f;
constexpr float kLedge = 1;
constexpr float kLowShelf = 0.55f;

// An empty next suits a pose that lasts until the selector changes. Otherwise next names the state
// that follows, such as Seated after SitDown, and must match a state name in the same layer.
AnimationState State(std::string name, AnimationClip clip, int value, std::string next = {}) {
    return {.name = std::move(name),
            .clip = std::move(clip),
            .value = value,
            .next = std::move(next),
            .fadeIn = 0.3f};
}

/// For a loop that many are in at once.
AnimationState Staggered(std::string name, AnimationClip clip, int value) {
    AnimationState state = State(std::move(name), std::move(clip), value);
    // Without this, people who enter the loop at the same moment would move in step.
    state.staggered = true;
    return state;
}

// Fades in over 0.15, half the time of the other numbered states, so the legs are not left sliding
// when a person sets off.
AnimationState Walk(int value) {
    return {.name = "Walk", .clip = Gait(), .value = value, .fadeIn = 0.15f};
}

// Has no number of its own, as a trigger starts it. It goes on to "None", so a layer with
// reactions also needs the state made by Nothing.
AnimationState Reaction(std::string name, AnimationClip clip, std::string_view trigger) {
    return {.name = std::move(name),
            .clip = std::move(clip),
            .trigger = std::string(trigger),
            .next = "None"};
}

// A state without a clip: while it is active its layer adds no pose, and the layers below show
// through.
AnimationState Nothing(int value) { return {.name = "None", .value = value, .fadeIn = 0.3f}; }

/// Declares the parameters that the layers name.
AnimationGraphPtr Graph(std::vector<AnimationLayer> layers) {
    // Collecting the names from the layers means that a new trigger or selector needs no separate
    // declaration. The customer ends up with two integers and four triggers, the staff with two
    // integers and one float. Names are not checked for repeats, so two states sharing a trigger
    // would declare it twice.
    std::vector<AnimationParameter> parameters;
    for (const AnimationLayer& layer : layers) {
        // A layer driven by triggers alone, like the customer's reactions, has no selector to
        // declare.
        if (!layer.selector.empty())
            parameters.push_back({layer.selector, Kind::Integer});
        for (const AnimationState& state : layer.states) {
            if (!state.trigger.empty())
                parameters.push_back({state.trigger, Kind::Trigger});
            // The default of 1 plays the clip at its normal speed until a value is set.
            if (!state.speedParameter.empty())
                parameters.push_back({state.speedParameter, Kind::Float, 1});
        }
    }
    return std::make_shared<AnimationGraph>(rig::GetSkeleton(), parameters, std::move(layers));
}

AnimationGraphPtr BuildCustomer() {
    using Anim = KQAnimCustomer;
    // Neutral and Idle play the same clip under two numbers, because the adapter tells them apart.
    // SitDown, StandUp and PassOverEnd are transitions and name the state that follows them.
    const AnimationLayer body{
        std::string(kValue),
        {Staggered("Neutral", Idle(), Anim::_valNone),
         Staggered("Idle", Idle(), Anim::_valIdleNormal), Walk(Anim::_valWalk),
         State("Seated", Seated(), Anim::_valIdleSitDown),
         State("SitDown", SitDown(), Anim::_valSitDown, "Seated"),
         State("StandUp", StandUp(), Anim::_valStandUp, "Idle"),
         State("PassOver", PassOver(), Anim::_valPassover),
         State("PassOverEnd", PassOverEnd(), Anim::_valPassoverEnd, "Idle"),
         State("PickUpHigh", PickUp(kHighShelf), Anim::_valPickUpHigh),
         State("PickUpMiddle", PickUp(kLedge), Anim::_valPickUpMiddle),
         State("PickUpLow", PickUp(kLowShelf), Anim::_valPickUpLow),
         State("WaitLookAround", WaitForMenu(Customer_WaitMenu_Idle1), Anim::_valWaitMenuIdle1),
         State("WaitCheckTime", WaitForMenu(Customer_WaitMenu_Idle2), Anim::_valWaitMenuIdle2),
         State("WaitStretch", WaitForMenu(Customer_WaitMenu_Idle3), Anim::_valWaitMenuIdle3),
         State("WaitHungry", WaitForMenu(Customer_WaitMenu_Idle4), Anim::_valWaitMenuIdle4)}};
    // A layer of its own lets the arms hold a tray or eat whatever the body is doing, so no state
    // is needed for each combination, such as walking with a tray.
    const AnimationLayer arms{
        std::string(kUpperValue),
        {Nothing(Anim::_valUpperNone), State("HoldTray", HoldTray(), Anim::_valUpperHolding),
         State("Eat", Eat(), Anim::_valUpperEating),
         State("Drink", Drink(), Anim::_valUpperDrinking)}};
    // No selector is set, so the 0 passed to Nothing is compared with nothing; the four triggers
    // alone start a reaction.
    const AnimationLayer reactions{.states = {Nothing(0),
                                              Reaction("Thank", Thank(), kPaymentSuccess),
                                              Reaction("Cheer", Cheer(), kPaymentSuccessWithJoy),
                                              Reaction("Protest", Protest(), kPaymentFail),
                                              Reaction("TapKiosk", TapKiosk(), kKioskCheckout)}};
    return Graph({body, arms, reactions});
}

AnimationGraphPtr BuildStaff() {
    using Anim = KQAnimStaff;
    // Built apart from the list because State has no argument for a speed parameter. With it, the
    // pace of the cooking motion follows kSpeedCooking.
    AnimationState cook = Staggered("Cook", Cook(), Anim::_valChef_Work);
    cook.speedParameter = kSpeedCooking;
    const AnimationLayer body{
        std::string(kValue),
        {Staggered("Idle", Idle(), Anim::_valIdleNormal), Walk(Anim::_valWalk),
         State("Checkout", Checkout(), Anim::_valCheckout), cook,
         State("WipeTable", WipeTable(), Anim::_valCleaningTable),
         Staggered("AskForWork", AskForWork(), Anim::_valIdleReadyToHire)}};
    const AnimationLayer arms{
        std::string(kUpperValue),
        {Nothing(Anim::_valUpperNone), State("HoldBox", HoldBox(), Anim::_valUpperHoldingBox),
         State("HoldTray", HoldTray(), Anim::_valUpperHoldingTray),
         State("HoldSign", HoldSign(), Anim::_valUpperHoldingCampaignBoard)}};
    return Graph({body, arms});
}

// A single layer is enough, since the driver's poses take the whole body and none is combined with
// another.
AnimationGraphPtr BuildCarDriver() {
    using Anim = KQAnimCustomerCarDriver;
    return Graph({{std::string(kValue),
                   {State("Drive", Drive(), Anim::_valDriveIdle),
                    State("DrumOnWheel", DrumOnWheel(), Anim::_valDriveWaitInLine),
                    State("PassOutOfCar", PassOutOfCar(), Anim::_valDrivePasssover)}}});
}

// Picks up from the low shelf height, with the same clip function that serves the customer.
AnimationGraphPtr BuildErrandRunner() {
    using Anim = AnimErrandRunner;
    return Graph({{std::string(kValue),
                   {Staggered("Idle", Idle(), Anim::_valIdleNormal), Walk(Anim::_valWalk),
                    State("PickUp", PickUp(kLowShelf), Anim::_valPickUp)}}});
}

}  // namespace

// The graph is built once and then shared, so what differs between two customers has to be kept
// outside it.
const AnimationGraphPtr& Customer() { return Shared<BuildCustomer>(); }
const AnimationGraphPtr& Staff() { return Shared<BuildStaff>(); }
const AnimationGraphPtr& CarDriver() { return Shared<BuildCarDriver>(); }
const AnimationGraphPtr& ErrandRunner() { return Shared<BuildErrandRunner>(); }

}  // namespace graphs
