/*
 * Registers exhibits that show the effects at work, each with a backdrop, a time in seconds and an
 * action that places and starts the effect. Pooled effects are named by their `PoolId` and go
 * through `AddAction`; effects without one build their own scene and go through `AddExhibit`.
 * Flights and earning texts also need a counter on the screen, which `ShowCounter` creates when
 * the action runs. Positions are given relative to the view by `InView` and `OnScreen`, not as
 * world coordinates.
 */
#include "content/models/food/extras.h"
#include "content/models/palette.h"
#include "content/screens/kit/kit.h"
#include "content/templates/effects/staging.h"
#include "engine/mesh/shapes.h"
#include "engine/render/add_model.h"
#include "engine/render/particle_emitter.h"
#include "game/catalog/pool_id_list.h"
#include "game/core/managers.h"
#include "game/effects/collection_flights.h"
#include "game/effects/cooking_effects.h"
#include "game/effects/floating_numbers.h"
#include "game/effects/liquid_drip.h"
#include "game/effects/messages.h"
#include "game/effects/model_effects.h"
#include "game/effects/ornaments.h"
#include "game/effects/outline.h"
#include "game/effects/reward_popups.h"
#include "game/effects/typewriter.h"
#include "game/effects/ui_bursts.h"

namespace {

using namespace staging;

/// Metres from a station's camera to the middle of its worktop.
constexpr float kWorktopDistance = 1.6f;

// Puts up a canvas with one money counter at the top right, showing 120, and returns the counter.
// A larger `fromRight` moves it to the left, which makes room for a second one.
KQPfUIMoney& ShowCounter(const char* emoji, float fromRight = kit::kMargin) {
    // Captures by value, so the builder doesn't depend on this call's parameters.
    const auto build = [=](Node& root) {
        kit::AddCanvas(root, kit::order::kHud);
        kit::AddCounter(root, kit::at::TopRight(kit::kCounterSize, {fromRight, kit::kMargin}),
                        emoji)
            .SetMoney(120);
    };
    // The counter sits below the canvas root, so it has to be looked up among the children.
    return *Instantiate({"Counter", build}).GetInChildren<KQPfUIMoney>();
}

void AddParticleExhibits(Resources& resources) {
    // `place` carries two things: x and y say where in the view the effect appears, and z how far
    // from the camera. So {0.3, 0.2, 4} is a point 4 metres away.
    const auto add = [&](PoolId id, std::string_view backdrop, Vec3 place, float seconds) {
        AddAction<KQPfEffectParticleAutoDestroy>(resources, id, backdrop, seconds,
                                                 [=](auto& effect) {
                                                     // The effect is moved before it starts, so that its
                                                     // first particles already appear in the right place.
                                                     effect.SetPosition(InView(place, place.z));
                                                     effect.StartEffect();
                                                 });
    };
    add(PoolId::KQPfEffectConfetti, kSquare, {0.3f, 0.2f, 4}, 0.6f);
    add(PoolId::KQPfEffectElementSpawned, kSquare, {0.5f, 0.2f, 2}, 0.25f);
    add(PoolId::KQPfEffectRepackFurniture, kSquare, {0.5f, 0.2f, 3}, 0.25f);
    add(PoolId::KQPfEffectBurgerGrillWorking, kStation, {0.35f, 0.25f, kWorktopDistance}, 0.7f);
    add(PoolId::KQPfEffectHeatDistortion, "Kitchens/HotDog/Side", {0.64f, 0.26f, kWorktopDistance},
        1.5f);

    // These bursts belong to the UI and need no place in the view. The first pair names its type
    // so that the others can be written as bare braces.
    for (const auto& [id, seconds] : {std::pair{PoolId::KQPfUIEffectConfetti, 0.6f},
                                      {PoolId::KQPfUIEffectConfetti2, 1.2f},
                                      {PoolId::KQPfUIEffectUpgraded, 0.22f}})
        AddAction<KQPfUIEffectUIParticleAutoDestroy>(resources, id, kSquare, seconds,
                                                     [](auto& burst) { burst.StartEffect(); });
}

void AddCookingExhibits(Resources& resources) {
    // The two end points are functions, so that they are worked out when an effect starts and not
    // when the exhibits are registered.
    const auto from = [] { return InView({0.6f, 0.2f}, 1); };
    // Ends 1.6 - 0.2 = 1.4 metres from the camera, a little in front of the middle of the worktop.
    const auto to = [] { return InView({0.5f, 0.42f}, kWorktopDistance - 0.2f); };
    // Salsa pours at the tray; guacamole glides into it.
    for (const auto& [id, seconds] : {std::pair{PoolId::KQPfVisualEffectSaucePouringSalsa, 0.92f},
                                      {PoolId::KQPfVisualEffectSaucePouringGuacamole, 0.3f}})
        AddAction<KQPfVisualEffectRestockBase>(
            resources, id, "Kitchens/Taco/Main", seconds,
            [=](auto& jar) { jar.StartVisualEffect(from(), to(), 0.5f); });
    // The bottle and the knife travel between the same two points as the jars, but their start
    // calls take different arguments, so they can't share the loop above.
    AddAction<KQPfVisualEffectSauceBottleSpread>(
        resources, PoolId::KQPfVisualEffectSauceBottleSpreadKetchup, kStation, 0.68f,
        [=](auto& bottle) {
            bottle.StartVisualEffect(from(), to(), {}, {}, axis::kRight, 0, 0.5f);
        });
    AddAction<KQPfVisualEffectPizzaKnife>(
        resources, PoolId::KQPfVisualEffectPizzaKnife, kStation, 0.3f,
        [=](auto& knife) { knife.StartVisualEffect(from(), to(), 0.5f); });
}

void AddFlightExhibits(Resources& resources) {
    using namespace kit::emoji;
    // Covers the flights whose starting point can be set. The emoji is that of the counter they
    // fly to, and should match the icons that the flight itself carries.
    const auto add = [&](PoolId id, const char* emoji, float seconds) {
        AddAction<PlacedCollectionFlight>(resources, id, kSquare, seconds, [emoji](auto& flight) {
            // The start must be set before `ShowEffect`, which sets the icons off.
            flight.SetPositionInUGUI(OnScreen({0.4f, 0.35f}));
            // The counter is created right here, within the argument, because its icon's position
            // is the target of the flight.
            flight.ShowEffect(true, ShowCounter(emoji).GetMoneyIconPosition(), true, 0, 12, {});
        });
    };
    add(PoolId::KQPfUIEffectCoinCollectedBend, kMoney, 1.1f);
    add(PoolId::KQPfUIEffectEnergyCollectedBend, kEnergy, 1.1f);
    add(PoolId::KQPfUIEffectCoinCollectedCircle, kMoney, 0.45f);
    add(PoolId::KQPfUIEffectEnergyCollected, kEnergy, 0.45f);
    // Both heaps are handled as `KQPfUIEffectCoinCollected`, the gems' one included, so the gem
    // flight has to remain usable as that type. No start is set for them, and their `ShowEffect`
    // takes one number fewer.
    for (const auto& [id, emoji] : {std::pair{PoolId::KQPfUIEffectCoinCollected, kMoney},
                                    {PoolId::KQPfUIEffectGemCollected, kGem}})
        AddAction<KQPfUIEffectCoinCollected>(resources, id, kSquare, 0.62f, [emoji](auto& flight) {
            flight.ShowEffect(true, ShowCounter(emoji).GetMoneyIconPosition(), true, 25, {});
        });
}

// Uses both forms of `AddAction`. With a type, the action receives the effect and starts it;
// without one, it takes nothing and calls a game function that shows the message itself.
void AddMessageExhibits(Resources& resources) {
    AddAction(resources, PoolId::KQPfUIEffectInformMessage, kSquare, 0.5f,
              [] { Hub().UtilShowInformMessageForCollectingMoneyEnergy(12.5f, 3); });
    AddAction<KQPfUIEffectToastMessage>(resources, PoolId::KQPfUIEffectToastMessage, kSquare, 0.5f,
                                        [](auto& toast) {
                                            // The text goes in before the start, as for the chat
                                            // bubble below.
                                            toast.SetMessage(kit::Term("TextCLEARED"));
                                            toast.StartEffect(0);
                                        });
    AddAction(resources, PoolId::KQPfUIEffectMoneyEarningText, kSquare, 0.4f, [] {
        // Each text gets a counter of its own.
        ShowMoneyEarningText(ShowCounter(kit::emoji::kMoney), 12.5f);
        // The offset of 360 puts the energy counter to the left of the money counter instead of on
        // top of it. The negative amount shows a loss, next to the gain above.
        ShowEnergyEarningText(ShowCounter(kit::emoji::kEnergy, 360), -3);
    });
    AddAction<KQPfUIEffectTextCount>(resources, PoolId::KQPfUIEffectTextCount, kSquare, 0.5f,
                                     [](auto& count) { count.StartEffect(3, 0); });
    // Takes a point in the world, 3 metres from the camera, whereas the chat bubble below is
    // placed on the screen.
    AddAction<KQPfUIEffectLifeDecreased>(
        resources, PoolId::KQPfUIEffectLifeDecreased, kSquare, 0.3f,
        [](auto& life) { life.StartEffect(kit::tone::kRed.face, 1.5f, InView({0.5f, 0.4f}, 3)); });
    AddAction<KQPfUIEffectChatDialog>(resources, PoolId::KQPfUIEffectChatDialog, kSquare, 0.4f,
                                      [](auto& bubble) {
                                          bubble.SetMessage(kit::Term("TextCOMINGSOON"));
                                          bubble.SetPositionInUGUI(OnScreen({0.5f, 0.3f}));
                                          bubble.StartEffect(0, {});
                                      });
    AddAction<KQPfUIConfirmCollect>(resources, PoolId::KQPfUIConfirmCollect, kSquare, 0.1f,
                                    [](auto& popup) {
                                        popup.SetTitle("+250");
                                        // The popup needs something to call, so it gets a function
                                        // that does nothing.
                                        popup.ShowUI({popup, [] {}});
                                    });
}

/// The two outlines, a hit and a stream.
void BuildModelEffects(Node& root) {
    // Adds a bottle at the given x. The three bottles and the tap share one row, at 0.15, 0.05,
    // -0.05 and -0.15, so a further model needs a free place in it.
    const auto addBottle = [&](float x) -> MeshRenderer& {
        return AddModel(root, "Bottle", models::SqueezeBottle(palette::kMustard), {{x, 0, 0}});
    };
    // The outlines switch themselves on at the start; the hit and the stream wait for
    // `startModelEffects`.
    addBottle(0.15f).GetNode().Add<KQOutlineMesh>()._enableAtStart = true;
    addBottle(0.05f).GetNode().Add<KQOutlineAdapter>()._enableAtStart = true;
    MeshRenderer& hit = addBottle(-0.05f);
    hit.GetNode().Add<KQHitEffectByMaterial>()._renderer = {hit};

    auto& drip = root.AddChild("Tap", {{-0.15f, 0.15f, 0}}).Add<KQPfEffectLiquidDrip>();
    // The rod reaches one unit down from its origin. Scaled by 0.15 it is 0.15 long, so from the
    // tap at a height of 0.15 it ends at 0, level with the bottles' origins.
    drip._rendererLiquid =
        AddModel(drip.GetNode(), "Stream", shapes::Rod({}, -axis::kUp, 0.06f, Color::White()),
                 {.scale = Vec3{0.15f}});
    // The stream's node has its origin at the upper end of the rod, so a change of its scale
    // leaves that end at the tap.
    drip._pivot = drip._rendererLiquid->GetNode();
    // A fresh material, so that the colour set next affects this stream alone.
    drip._liquidMaterial = Material::Make(Shading::Liquid);
    drip._liquidMaterial->SetColor(property::kLiquidColor, palette::kOrange);
}

/// A shine and a typewriter.
void BuildOrnaments(Node& root) {
    using namespace kit;
    AddCanvas(root, order::kHud);
    Image& face = AddSlab(root, at::Center(kButtonSize, {0, 150}), tone::kGreen);
    // The mask on the button's face clips the shine to the face as it sweeps across.
    auto& shine = face.GetNode().Add<RectMask>().GetNode().Add<KQPfUIButtonShiningEffect>();
    shine._imgShiningLight =
        AddIcon(face, at::Center({0, 0}), Sprite::Make(particle_textures::Puff()));
    // The label is wide and wraps, since the typewriter is given a whole sentence. It lies below
    // the centre, clear of the button above it.
    root.Add<KQTextEffectShowUp>()._text =
        AddLabel(root, at::Center({1000, 200}, {0, -80}), style::kHud.Sized(56).Wrapped());
}

void AddUnpooledExhibits(Resources& resources) {
    // Runs on the built root. The components sit on the bottles and the tap, so they are searched
    // for among the children.
    const auto startModelEffects = [](Node& root) {
        root.GetInChildren<KQHitEffectByMaterial>()->ShowEffectPermanantly();
        root.GetInChildren<KQPfEffectLiquidDrip>()->StartLiquidFlow();
    };
    AddExhibit(resources, "Effects/OnModels",
               {.build = BuildModelEffects,
                .prepare = startModelEffects,
                .yaw = 0,
                .seconds = 0.3f,
                .needsGame = true});
    // The typewriter sits on the root itself, so a plain `Get` finds it.
    const auto type = [](Node& root) {
        root.Get<KQTextEffectShowUp>()->StartEffect(
            kit::Term("TextTutorialTapTaskIntroductionDesc"), {});
    };
    AddExhibit(resources, "Effects/Ornaments",
               {.build = BuildOrnaments, .prepare = type, .seconds = 0.34f, .needsGame = true});
}

// The groups don't depend on each other, so their order here is free.
const ContentModule kEffectExhibits([](Resources& resources) {
    AddParticleExhibits(resources);
    AddCookingExhibits(resources);
    AddFlightExhibits(resources);
    AddMessageExhibits(resources);
    AddUnpooledExhibits(resources);
});

}  // namespace
