/*
 * Builds the picture and controls that AdScreen runs, and sets up the mediation provider from a
 * settings file. The two halves do not call each other. The module registers BuildAdScreen under
 * AdScreen's own path, as a template and again as an exhibit, while AddMediationProvider is called
 * with the node that is to carry the provider. There the account values go from JSON through a
 * short-lived AdAccount into the provider's fields.
 */
#include "content/templates/services/advertising.h"

#include "content/screens/kit/kit.h"
#include "engine/core/json_reader.h"
#include "engine/platform/platform.h"
#include "engine/render/exhibit.h"
#include "engine/sdk/ad_screen.h"
#include "engine/sdk/main_thread_dispatcher.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/ui_particles.h"

namespace {

using namespace kit;

struct AdAccount {
    std::string SdkKey;
    std::string BannerUnit;
    std::string InterstitialUnit;
    std::string RewardedUnit;

    void Read(JsonReader& in) {
        READ_FIELD(SdkKey);
        READ_FIELD(BannerUnit);
        READ_FIELD(InterstitialUnit);
        READ_FIELD(RewardedUnit);
    }
};

/// Hops and sways, also while the game is paused.
class Dancer : public Component {
public:
    float _phase = 0;

private:
    void OnUpdate() override {
        // The phase grows by 4 radians a second. A hop lasts pi of them, about 0.79 s, and a full
        // sway from side to side takes two hops.
        _phase += Time::UnscaledDelta() * 4;
        // The height cannot fall below zero, since the sine's sign is dropped. The tilt is
        // greatest on landing, 9 degrees to alternate sides, and passes through upright at the top
        // of the hop.
        GetNode().SetLocalPosition({0, 46 * std::abs(std::sin(_phase)), 0});
        GetNode().SetLocalEulerAngles({0, 0, 9 * std::cos(_phase)});
    }
};

void AddSnackParade(Node& picture) {
    Node& row = AddRow(picture, at::Center({1400, 260}, {0, -10}), {.spacing = 50});
    float phase = 0;
    for (const char* snack : {"🌭", "🍟", "🌮", "🥤", "🍔"}) {
        // Two nested groups: the row places the outer one, and the inner one is free to hop.
        // Dancer overwrites its node's local position, so on the outer group it would undo the
        // row's layout.
        Node& dancer = AddGroup(AddGroup(row, "Snack", at::Size({220, 220})), "Dancer");
        Image& plate = AddBox(dancer, at::Fill(), color::kPanel, Box::kRound);
        plate.backings = {{.color = color::kShadow.WithAlpha(0.2f), .offset = {0, -12}}};
        AddIcon(plate, at::Fill(36), snack);
        dancer.Add<Dancer>()._phase = phase;
        // Starting phases of 0, 0.7, 1.4, 2.1 and 2.8 make the hops run along the row instead of
        // all landing together.
        phase += 0.7f;
    }
}

void AddTwinkles(Node& picture) {
    auto& twinkles = AddGroup(picture, "Twinkles")
                         .Add<UiParticles>(ParticleSettings{
                             .loops = true,
                             .burst = 8,
                             .rate = 14,
                             .spawnBox = {2200, 1200, 0},
                             .speed = {10, 40},
                             .lifetime = {1, 1.8f},
                             .texture = particle_textures::Sparkle(),
                             .size = {30, 80},
                             .fadeIn = 0.3f,
                             .fadeOut = 0.5f,
                         });
    // Unscaled like the dancers, so that the sparkles do not freeze beside them during a pause.
    twinkles.playOnAwake = twinkles.unscaled = true;
}

void BuildAdScreen(Node& root) {
    AddCanvas(root, order::kVideo);
    auto& screen = root.Add<AdScreen>();
    Image& picture = AddBlocker(root, tone::kYellow.face);
    picture.bottomTint = {1, 0.62f, 0.9f};
    screen._picture = picture.GetNode().Add<Button>();
    AddTwinkles(picture.GetNode());
    AddLabel(picture, at::Center({1400, 170}, {0, 310}), style::kHeadline.Sized(150),
             Term("VideoHeadline"));
    AddSnackParade(picture.GetNode());
    AddLabel(picture, at::Center({1400, 80}, {0, -220}), style::kHud.Sized(62),
             Term("VideoSlogan"));

    // The controls hang from the safe area and not from the picture, so that they keep clear of
    // the screen's cut-outs while the picture still fills the canvas.
    Node& safe = AddSafeArea(root);
    AddTag(safe, at::TopLeft({100, 56}, {kMargin + 12, kMargin + 24}), tone::kBlue,
           Term("VideoTag"));
    AddLabel(safe, at::Bottom({1200, 56}, {0, 120}), style::kHud, Term("VideoPromise"));
    Image& track = AddPlate(safe, at::Bottom({1000, 44}, {0, 60}), Box::kRound);
    screen._progress = AddBox(track, at::Fill(7), tone::kGreen.face, Box::kRound);
    // Shares its corner with the close button, and stands 128 units further in to leave room for
    // it.
    Image& dial = AddPlate(safe, at::TopRight({104, 104}, {kMargin + 128, kMargin}), Box::kRound);
    screen._countdown = AddLabel(dial, at::Fill(), style::kHud.Sized(64));

    Node& close = AddGroup(safe, "Close", at::TopRight(kIconButtonSize, {kMargin, kMargin}));
    AddOutlinedIcon(AddSlab(close, at::Fill(), tone::kRed, Box::kRound), at::Center({52, 52}),
                    Symbol::Close, tone::kRed.rim);
    screen._close = close.Add<Button>();
    screen._close->_pressedPart = close;
}

const ContentModule kAdvertising([](Resources& resources) {
    const std::string path(AdScreen::kTemplatePath);
    resources.AddTemplate(path, BuildAdScreen);
    AddExhibit(resources, path, {.build = BuildAdScreen, .seconds = 1.5f, .needsGame = true});
});

}  // namespace

ADManagerMediation& AddMediationProvider(Node& node) {
    AdAccount account;
    JsonReader::Load(GetPlatform().AssetFolder() / "settings" / "advertising.json", account);
    // Takes the dispatcher that the node may already have, so that a second is not added beside
    // it.
    node.GetOrAdd<MainThreadDispatcher>();
    auto& provider = node.Add<ADManagerMediation>();
    provider._sdkKey = account.SdkKey;
    provider._adIDBanner = account.BannerUnit;
    provider._adIDInterstitial = account.InterstitialUnit;
    provider._adIDReward = account.RewardedUnit;
    return provider;
}
