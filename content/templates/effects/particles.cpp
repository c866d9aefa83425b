/*
 * Defines the particle effects of the world and of the screen, and registers a template for each.
 * Functions return plain settings, one per layer, and the builders turn each layer into a node
 * with a particle system. World effects are sized in metres and get a fixed time until they end,
 * which has to agree with the durations and lifetimes in their settings. Screen effects are sized
 * in canvas units and hang under one node that can be moved as a whole.
 */
#include "content/models/palette.h"
#include "content/screens/kit/kit.h"
#include "engine/render/particle_system.h"
#include "engine/ui/ui_particles.h"
#include "game/catalog/pool_id_list.h"
#include "game/effects/ui_bursts.h"

namespace {

using namespace palette;
using namespace particle_textures;

/// An effect is one or more layers, from back to front.
using Layers = std::vector<ParticleSettings>;

// Shared by the world confetti, the cannons and the rain, so that all of them show the same mix.
const std::vector<Color> kPartyColors = {kRed, kOrange, kYellow, kLime, kTeal, kBlue, kPink};

Layers WorldConfetti() {
    return {{.duration = 2.6f,
             .burst = 90,
             .spread = 28,
             .speed = {3, 7},
             .gravity = {0, -4, 0},
             .drag = 1.8f,
             .lifetime = {1.8f, 2.6f},
             .colors = kPartyColors,
             .size = {0.05f, 0.08f},
             .aspect = 1.6f,
             .angle = {0, 360},
             .spin = {-300, 300},
             .flutter = 2}};
}

/// A cloud about `radius` metres wide, with stars flying out of it.
Layers Poof(float radius) {
    // Speeds, sizes and the cloud's spawn box scale with the radius, while times, counts, drag and
    // gravity stay fixed. At 0.18 the stars leave at 0.9 to 1.44 metres a second, at 0.4 at 2 to
    // 3.2. The cloud's slight upward gravity lets it drift up as it shrinks.
    return {{.duration = 0.9f,
             .burst = 22,
             .spawnBox = Vec3{radius * 0.6f},
             .spread = 180,
             .speed = {radius * 2, radius * 4},
             .gravity = {0, 0.8f, 0},
             .drag = 5,
             .lifetime = {0.5f, 0.85f},
             .texture = Disc(),
             .colors = {kWhite, kCream, kLightGrey},
             .size = {radius * 0.7f, radius * 1.2f},
             .endScale = 0.2f,
             .fadeOut = 0.3f},
            {.duration = 0.9f,
             .burst = 14,
             .spread = 180,
             .speed = {radius * 5, radius * 8},
             .drag = 4,
             .lifetime = {0.5f, 0.9f},
             .texture = Sparkle(),
             .colors = {kYellow, kButter},
             .size = {radius * 0.3f, radius * 0.55f},
             .endScale = 0.3f,
             .spin = {-200, 200}}};
}

// Steam behind, spitting fat in front. The steam emits for 1.4 seconds and its last puff can live
// 1.1 more, which makes the 2.5 seconds this effect is registered with. The sparks are done
// sooner, after 1.4 at the latest.
Layers Sizzle() {
    return {{.duration = 1.4f,
             .burst = 4,
             .rate = 9,
             .spawnBox = {0.07f, 0, 0.07f},
             .spread = 14,
             .speed = {0.16f, 0.3f},
             .lifetime = {0.7f, 1.1f},
             .texture = Puff(),
             .colors = {kWhite.WithAlpha(0.6f)},
             .size = {0.08f, 0.13f},
             .endScale = 2.2f,
             .fadeIn = 0.15f,
             .fadeOut = 0.7f},
            {.duration = 1,
             .burst = 10,
             .rate = 14,
             .spawnBox = {0.08f, 0, 0.08f},
             .spread = 40,
             .speed = {0.5f, 1},
             .gravity = {0, -3.5f, 0},
             .lifetime = {0.25f, 0.4f},
             .texture = Disc(),
             .colors = {kButter, kYellow},
             .size = {0.008f, 0.015f}}};
}

// Both layers loop, so the effect has no end of its own and is registered with 0 seconds. The
// number of particles settles at about rate times mean lifetime: some 11 puffs of steam (10 ×
// 1.15) and 9 sparks (34 × 0.275). Raising a rate or a lifetime raises that standing cost for
// every fryer in view.
Layers FryerHeat() {
    return {{.loops = true,
             .rate = 10,
             .spawnBox = {0.2f, 0, 0.2f},
             .spread = 8,
             .speed = {0.2f, 0.36f},
             .lifetime = {0.9f, 1.4f},
             .texture = Puff(),
             .colors = {kWhite.WithAlpha(0.36f)},
             .size = {0.1f, 0.16f},
             .endScale = 1.9f,
             .fadeIn = 0.25f,
             .fadeOut = 0.6f},
            {.loops = true,
             .rate = 34,
             .spawnBox = {0.22f, 0, 0.22f},
             .spread = 25,
             .speed = {0.2f, 0.6f},
             .gravity = {0, -3, 0},
             .lifetime = {0.2f, 0.35f},
             .texture = Disc(),
             .colors = {kButter, kSesame},
             .size = {0.007f, 0.016f}}};
}

/// Shot from the origin, `lean` to the right of straight up.
ParticleSettings ConfettiCannon(float lean) {
    // A lean of 0.6 tilts the shot about 31 degrees from upright, and a negative lean mirrors it
    // to the left. The burst gives 60 pieces and the rate about 40 more in the quarter second that
    // follows, roughly 100 per cannon.
    return {.duration = 0.25f,
            .burst = 60,
            .rate = 160,
            .direction = Normalized(Vec3{lean, 1, 0}),
            .spread = 24,
            .flat = true,
            .speed = {1500, 4400},
            .gravity = {0, -800, 0},
            .drag = 2.4f,
            .lifetime = {2.4f, 3.6f},
            .colors = kPartyColors,
            .size = {16, 26},
            .aspect = 1.6f,
            .angle = {0, 360},
            .spin = {-280, 280},
            .flutter = 1.6f};
}

/// Falls from just above the screen.
ParticleSettings ConfettiRain() {
    // There is no burst, so the pieces come evenly: about 154 over 2.2 seconds. The direction
    // points down because the layer sits at the top edge, and the wide, shallow spawn box spreads
    // them across the screen.
    return {.duration = 2.2f,
            .rate = 70,
            .spawnBox = {2400, 60, 0},
            .direction = {0, -1, 0},
            .spread = 22,
            .flat = true,
            .speed = {320, 620},
            .gravity = {0, -60, 0},
            .lifetime = {2.4f, 3.2f},
            .colors = kPartyColors,
            .size = {16, 26},
            .aspect = 1.6f,
            .angle = {0, 360},
            .spin = {-240, 240},
            .flutter = 1.4f};
}

// The first layer is a single still puff that swells from 160 to 480 units while it fades, a flash
// behind the rest. Over it fly coloured dots, which gravity pulls down, and stars, which only slow
// down through drag.
Layers UpgradeSparkle() {
    return {{.duration = 0.1f,
             .burst = 1,
             .speed = {0},
             .lifetime = {0.45f},
             .texture = Puff(),
             .colors = {kYellow},
             .size = {160},
             .endScale = 3,
             .fadeOut = 0.9f},
            {.duration = 0.1f,
             .burst = 16,
             .spread = 180,
             .flat = true,
             .speed = {700, 1500},
             .gravity = {0, -300, 0},
             .drag = 4.5f,
             .lifetime = {0.5f, 0.9f},
             .texture = Disc(),
             .colors = {kOrange, kLime, kTeal, kPink},
             .size = {14, 26},
             .endScale = 0.3f},
            {.duration = 0.1f,
             .burst = 18,
             .spread = 180,
             .flat = true,
             .speed = {500, 1400},
             .drag = 4,
             .lifetime = {0.6f, 1.1f},
             .texture = Sparkle(),
             .colors = {kYellow, kMustard, kOrange},
             .size = {56, 110},
             .endScale = 0.2f,
             .spin = {-160, 160}}};
}

/// With `seconds` of 0 it loops until its owner returns it.
void AddWorldEffect(Resources& resources, PoolId id, float seconds,
                    std::function<Layers()> layers) {
    // The layers are asked for when the template is built and not when it is registered, so
    // textures such as Disc() are not requested before then. The function is moved into the
    // builder because that outlives this call.
    AddPooled(resources, id, [seconds, layers = std::move(layers)](Node& root) {
        auto& effect = root.Add<KQPfEffectParticleAutoDestroy>();
        effect._autoDestroy = seconds;
        Node* parent = &root;
        // Each layer becomes a child of the one before, so the first system is the ancestor of all
        // the others. The effect keeps a reference to that first one alone, which is why the chain
        // must not be flattened into siblings.
        for (const ParticleSettings& layer : layers()) {
            parent = &parent->AddChild("Particles");
            auto& system = parent->Add<ParticleSystem>(layer);
            if (!effect._particle)
                effect._particle = system;
        }
    });
}

/// Bursts celebrate in dialogs, some of which pause the game.
UiParticles& AddLayer(kit::Parent parent, Vec2 anchor, const ParticleSettings& settings) {
    // The offset of -40 suits origins at the edge of the screen, such as the rain's, which starts
    // just beyond the top. A burst from the middle has to undo it.
    auto& layer = kit::AddGroup(parent, "Particles", kit::at::Anchored(anchor, {0, 0}, {0, -40}))
                      .Add<UiParticles>(settings);
    layer.unscaled = true;
    return layer;
}

/// Returns the node to put the layers under; it covers the screen.
Node& AddBurst(Node& root) {
    kit::AddCanvas(root, kit::order::kEffects);
    auto& burst = root.Add<KQPfUIEffectUIParticleAutoDestroy>();
    burst._moveObject = kit::AddGroup(root, "Burst");
    // Gets no settings of its own: the visible particles come from the layers that the callers put
    // below this node. It is the one system the burst component refers to, and it sits on the node
    // that moves, so the layers follow.
    burst._burstParticle = burst._moveObject->Add<UiParticles>();
    return *burst._moveObject;
}

// The two cannons stand in the bottom corners and lean towards each other, so their confetti
// crosses in the middle. The rain is added last and so lies in front.
void BuildConfetti(Node& root, bool rains) {
    Node& screen = AddBurst(root);
    AddLayer(screen, anchor::kBottomLeft, ConfettiCannon(0.6f));
    AddLayer(screen, anchor::kBottomRight, ConfettiCannon(-0.6f));
    if (rains)
        AddLayer(screen, anchor::kTop, ConfettiRain());
}

void BuildUpgradeSparkle(Node& root) {
    Node& center = AddBurst(root);
    // Sets each layer back onto the centre, since AddLayer shifts it by 40 units. The layers are
    // siblings here, and their order in the list is their order from back to front.
    for (const ParticleSettings& layer : UpgradeSparkle())
        AddLayer(center, anchor::kCenter, layer).GetRect().SetAnchoredPosition({0, 0});
}

const ContentModule kParticles([](Resources& resources) {
    using enum PoolId;
    // The seconds must cover the longest-lived particle, or it vanishes in mid-air. The confetti
    // is a single burst whose pieces live 2.6 seconds at most, and the stars of a poof live up to
    // 0.9.
    AddWorldEffect(resources, KQPfEffectConfetti, 2.6f, WorldConfetti);
    AddWorldEffect(resources, KQPfEffectElementSpawned, 0.9f, [] { return Poof(0.18f); });
    AddWorldEffect(resources, KQPfEffectRepackFurniture, 0.9f, [] { return Poof(0.4f); });
    AddWorldEffect(resources, KQPfEffectBurgerGrillWorking, 2.5f, Sizzle);
    AddWorldEffect(resources, KQPfEffectHeatDistortion, 0, FryerHeat);

    AddPooled(resources, KQPfUIEffectConfetti, [](Node& root) { BuildConfetti(root, false); });
    AddPooled(resources, KQPfUIEffectConfetti2, [](Node& root) { BuildConfetti(root, true); });
    AddPooled(resources, KQPfUIEffectUpgraded, BuildUpgradeSparkle);
});

}  // namespace
