// Effects that no truck or branch sets off: a hit, a bus's exhaust and bump, sparkles on the UI in
// place of particles in the world, and a prop that shrinks away.
#include "content/models/palette.h"
#include "content/models/town/landmarks.h"
#include "content/screens/kit/kit.h"
#include "content/templates/effects/staging.h"
#include "engine/mesh/shapes.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/add_model.h"
#include "engine/render/particle_system.h"
#include "engine/ui/ui_particles.h"
#include "game/effects/model_effects.h"
#include "game/effects/particle_effects.h"
#include "game/effects/ui_bursts.h"

using namespace palette;
using namespace particle_textures;

namespace {

using namespace staging;

// Serves both the bullet hit and the bus's bump. A spark can live for 0.7 seconds although the
// system's duration is 0.4, so anything that removes the node by duration alone would cut the last
// sparks short.
ParticleSettings Sparks() {
    return {.duration = 0.4f,
            .burst = 40,
            .spread = 70,
            .speed = {2, 4.5f},
            .gravity = {0, -6, 0},
            .drag = 2,
            .lifetime = {0.4f, 0.7f},
            .texture = Sparkle(),
            .colors = {kYellow, kOrange, kWhite},
            .size = {0.12f, 0.22f},
            .endScale = 0.2f,
            .spin = {-200, 200}};
}

ParticleSettings Dust(Color color, float size) {
    return {.duration = 0.6f,
            .burst = 10,
            .spawnBox = Vec3{size * 0.5f},
            .spread = 180,
            .speed = {0.3f, 0.8f},
            .gravity = {0, 0.4f, 0},
            .drag = 2.5f,
            .lifetime = {0.5f, 0.8f},
            .texture = Puff(),
            .colors = {color},
            .size = {size, size * 1.6f},
            .endScale = 1.8f,
            .fadeOut = 0.6f};
}

// Unlike the bursts above, this one loops and has to be stopped from outside. At 20 puffs a
// second, each living about one second, some 20 are in the air at a time. The direction is mostly
// -z, which is backwards for a bus that drives along +z.
ParticleSettings Exhaust() {
    return {.duration = 1,
            .loops = true,
            .rate = 20,
            .direction = {0, 0.4f, -1},
            .spread = 15,
            .speed = {0.6f, 1},
            .gravity = {0, 0.5f, 0},
            .drag = 1,
            .lifetime = {0.8f, 1.2f},
            .texture = Puff(),
            .colors = {kGrey.WithAlpha(0.8f), kSlate.WithAlpha(0.7f)},
            .size = {0.2f, 0.3f},
            .endScale = 3,
            .fadeIn = 0.1f,
            .fadeOut = 0.6f};
}

/// The first layer is the effect's own; the others hang under it.
ParticleSystem& AddLayers(Node& root, std::initializer_list<ParticleSettings> layers) {
    // Stays null if the list is empty, and is dereferenced at the end, so callers must pass at
    // least one layer.
    ParticleSystem* first = nullptr;
    Node* parent = &root;
    for (const ParticleSettings& layer : layers) {
        // The parent steps down with every layer, so the nodes form a chain and not a row of
        // siblings: a third layer would hang under the second.
        parent = &parent->AddChild("Particles");
        auto& system = parent->Add<ParticleSystem>(layer);
        // Only the first pass sets it; later layers leave it alone. The system returned is
        // therefore the outermost one, with the rest among its descendants.
        first = first ? first : &system;
    }
    return *first;
}

// The right side of an assignment is evaluated first, so the particle nodes already exist when the
// effect component is added. The same holds for the two effects of the bus.
void BuildBulletHit(Node& root) {
    root.Add<KQPfEffectBulletHit>()._particle =
        AddLayers(root, {Sparks(), Dust(kLightGrey, 0.08f)});
}

/// The bus is driven along +z. Its pipe puffs out under the rear, where it also bumps.
void BuildBus(Node& root) {
    AddModel(root, "Model", Model(models::Bus()));
    // The exhibit below finds this node and "Bump" by name, so renaming either here means renaming
    // it there too. Each effect sits on its own node, which lets one be started without the other.
    Node& exhaust = root.AddChild("Exhaust", {{0.8f, 0.35f, -4.55f}});
    exhaust.Add<KQPfEffectVehicleExhaust>()._particle = AddLayers(exhaust, {Exhaust()});
    // On the other side of the bus from the pipe, at x = -0.8 against 0.8, so sparks and exhaust
    // do not cover each other.
    Node& bump = root.AddChild("Bump", {{-0.8f, 0.55f, -4.6f}});
    bump.Add<KQPfEffectVehicleHit>()._particle = AddLayers(bump, {Sparks(), Dust(kPavement, 0.2f)});
}

// The figures here are in units of the canvas, not metres, which is why speeds run to 520 and
// sizes to 90 where the effects in the world use fractions.
void BuildUiSparkle(Node& root) {
    kit::AddCanvas(root, kit::order::kEffects);
    auto& effect = root.Add<KQPfUIEffectParticleAutoDestroy>();
    // Longer than the longest life of a sparkle, 1 second, so the burst has faded before the
    // object goes. Raise it along with the lifetime.
    effect._autoDestroy = 1.2f;
    // A group of no size in the bottom left corner, which serves as a bare point for the sparkles
    // to spread from. With flat set, the spread of 180 gives a full circle in the plane of the
    // canvas.
    auto& particles = kit::AddGroup(root, "Sparkle", kit::at::BottomLeft({0, 0}))
                          .Add<UiParticles>(ParticleSettings{.duration = 0.8f,
                                                             .burst = 26,
                                                             .spread = 180,
                                                             .flat = true,
                                                             .speed = {180, 520},
                                                             .drag = 2.5f,
                                                             .lifetime = {0.6f, 1},
                                                             .texture = Sparkle(),
                                                             .colors = {kYellow, kGold, kWhite},
                                                             .size = {40, 90},
                                                             .endScale = 0.3f,
                                                             .spin = {-180, 180}});
    effect._canvasParticle = particles;
}

// The ribbons are slightly larger than what they wrap. They are 0.45 wide against the lid's 0.44,
// and 0.39 high against the 0.38 of box and lid together, so they show on every side and on top
// without sharing a face with the lid.
Model BuildGift() {
    using namespace shapes;
    return Model((Block({0.4f, 0.3f, 0.4f}, kRed, 0.02f) +
                  Block({0.44f, 0.08f, 0.44f}, kRed.Shaded(0.85f), 0.02f).At(0, 0.3f, 0) +
                  Block({0.08f, 0.39f, 0.45f}, kYellow) + Block({0.45f, 0.39f, 0.08f}, kYellow) +
                  Torus(0.07f, 0.025f, kYellow).TurnedX(90).At(-0.06f, 0.44f, 0) +
                  Torus(0.07f, 0.025f, kYellow).TurnedX(90).At(0.06f, 0.44f, 0))
                     .Shaded());
}

/// A gift that shrinks away a moment after it appears.
void BuildVanishingGift(Node& root) {
    // The component goes on the gift's node and not on the root. What else hangs under the root,
    // such as the mat in the exhibit, keeps its size while the gift shrinks.
    Node& gift = AddModel(root, "Gift", Shared<BuildGift>()).GetNode();
    auto& vanish = gift.Add<KQAutoDestroy>();
    // The wait of 0.5 seconds comes before the shrinking of 0.6, so the gift is gone after about
    // 1.1. The exhibit's 0.8 seconds depends on both: 0.3 into the shrinking is its half way
    // point.
    vanish.SetDestroyAfterSecond(0.5f);
    vanish.SetScaleDownDuration(0.6f);
}

/// A crate of five boards, which bursts apart.
void BuildBurstingCrate(Node& root) {
    using namespace shapes;
    constexpr float kSide = 0.5f;
    constexpr float kBoard = 0.03f;
    auto& burst = root.Add<KQRigidExplosion>();
    // The explosion is given this node as the root of its debris, so every board has to be added
    // under it, as the loop below does.
    burst._rootDebris = root.AddChild("Boards");
    // The centre is moved down, below the boards, so that a push away from it throws them up as
    // well as outwards.
    burst._explodingCenterOffset = {0, -0.6f, 0};
    burst._explodingForceMin = 90;
    burst._explodingForceMax = 140;
    // Each place is the middle of its board, since model and collider are both laid around the
    // node's origin. The four sides stand from y = 0 to 0.5 and the lid is centred on their top
    // edge. There is no board underneath.
    const struct {
        Vec3 size;
        Vec3 place;
    } boards[] = {{{kSide, kSide, kBoard}, {0, kSide / 2, -kSide / 2}},
                  {{kSide, kSide, kBoard}, {0, kSide / 2, kSide / 2}},
                  {{kBoard, kSide, kSide}, {-kSide / 2, kSide / 2, 0}},
                  {{kBoard, kSide, kSide}, {kSide / 2, kSide / 2, 0}},
                  {{kSide, kBoard, kSide}, {0, kSide, 0}}};
    // Every board is a node with its own collider and body, which is what lets them fly apart
    // separately.
    for (const auto& [size, place] : boards) {
        Node& board = burst._rootDebris->AddChild("Board", {place});
        // The dark batten is derived from the board's size. A side of 0.5 by 0.5 by 0.03 gets one
        // of 0.41 by 0.11 by 0.034, which stands out 0.002 on each face. For the lid the thin axis
        // is y, scaled by 0.2, so its batten is 0.016 thick and stays inside the 0.03 of wood.
        AddModel(board, "Model",
                 Model((shapes::Box(size, kWood, 0.006f) +
                        shapes::Box(size * Vec3{0.8f, 0.2f, 0.8f} + Vec3{0.01f}, kDarkWood))
                           .Shaded()));
        // Takes the plain board and leaves out the batten, whose 0.002 does not matter for
        // collisions.
        board.Add<BoxCollider>(size);
        board.Add<Rigidbody>();
    }
}

const ContentModule kSpareEffects([](Resources& resources) {
    resources.AddTemplate("Spare/BulletHit", BuildBulletHit);
    resources.AddTemplate("Spare/Bus", BuildBus);
    resources.AddTemplate("Spare/UiSparkle", BuildUiSparkle);
    resources.AddTemplate("Spare/VanishingGift", BuildVanishingGift);
    resources.AddTemplate("Spare/BurstingCrate", BuildBurstingCrate);
    // The explosion is set off in the preparation, and the 0.2 seconds that follow catch the
    // boards in flight.
    AddExhibit(resources, "Spare/BurstingCrate",
               {.build = BuildBurstingCrate,
                .prepare = [](Node& root) { root.Get<KQRigidExplosion>()->Explode(); },
                .yaw = 200,
                .pitch = 12,
                .seconds = 0.2f});

    // Instantiate looks the template up by name, so the string has to match the one registered
    // above. The position is set before the start, so the burst appears at the chosen point and
    // not at the origin.
    AddAction(resources, "Spare/BulletHit", kSquare, 0.12f, [] {
        auto& hit = *Instantiate("Spare/BulletHit")->Get<KQPfEffectBulletHit>();
        hit.SetPosition(InView({0.45f, 0.35f}, 2));
        hit.StartEffect();
    });
    AddExhibit(resources, "Spare/Bus",
               {.build = BuildBus,
                .prepare =
                    [](Node& root) {
                        // Both effects are started by hand because building the bus only wires
                        // them up.
                        root.Find("Exhaust")->Get<KQPfEffectVehicleExhaust>()->StartEffect(true);
                        root.Find("Bump")->Get<KQPfEffectVehicleHit>()->StartEffect(true);
                    },
                .yaw = 215,
                .pitch = 12,
                .seconds = 0.6f});
    // As with the bullet hit, the sparkle is placed first and started second. The position here is
    // one on the screen, not in the world.
    AddAction(resources, "Spare/UiSparkle", kSquare, 0.3f, [] {
        auto& sparkle = *Instantiate("Spare/UiSparkle")->Get<KQPfUIEffectParticleAutoDestroy>();
        sparkle.SetPositionInUGUI(OnScreen({0.5f, 0.45f}));
        sparkle.StartEffect();
    });
    // Half way through its shrinking, on a mat of its first size.
    AddExhibit(resources, "Spare/VanishingGift",
               {.build = BuildVanishingGift,
                .prepare =
                    [](Node& root) {
                        AddModel(root, "Crate",
                                 shapes::Block({0.7f, 0.02f, 0.7f}, kLightWood, 0.01f));
                    },
                .seconds = 0.8f});
});

}  // namespace
