#include "content/screens/kit/kit.h"
#include "content/screens/kit/loading_look.h"
#include "engine/ui/draw/distance_field.h"
#include "game/catalog/pool_id_list.h"
#include "game/ui/kit/popups/ask_yes_no.h"
#include "game/ui/kit/popups/banners.h"
#include "game/ui/kit/popups/confirm_dialog.h"
#include "game/ui/kit/popups/pending_circle.h"
#include "game/ui/kit/popups/scene_fade.h"
#include "game/ui/kit/sprite_animation.h"

namespace {

using namespace kit;

void BuildMessageBox(Node& root) {
    auto& box = root.Add<KQPfUIAskYesNo>();
    const DialogFrame frame = AddDialog(box, {.sortOrder = order::kMessageBox});
    box._textTitle = frame.title;
    box._titleBand = frame.title.GetNode().Parent();
    box._textMessage = AddLabel(frame.body, at::Fill({.bottom = kFooterHeight}), style::kParagraph);
    Node& footer = AddFooter(frame.body);
    box._btnNo = AddButton(footer, at::Size(kButtonSize), {.title = "NO", .tone = tone::kRed});
    box._btnYes = AddButton(footer, at::Size(kButtonSize), {.title = "YES"});
}

void BuildConfirmDialog(Node& root) {
    auto& dialog = root.Add<KQPfUIConfirmDialogBox>();
    const DialogFrame frame = AddDialog(
        dialog, {.tone = tone::kTeal, .closable = false, .sortOrder = order::kMessageBox});
    dialog._textTitle = frame.title;
    dialog._textDescription =
        AddLabel(frame.body, at::Fill({.bottom = kFooterHeight}), style::kParagraph);

    Node& footer = AddFooter(frame.body);
    dialog._btnOK = AddButton(footer, at::Size(kButtonSize), {.title = ""});
    dialog._btnCancel = AddButton(footer, at::Size(kButtonSize), {.title = "", .tone = tone::kRed});
    // Hidden as a whole, so that a lone OK moves to the middle of the row.
    dialog._btnCancel->_pivot = dialog._btnCancel->GetNode();
}

/// Returns its label.
Label& AddBanner(BannerBase& banner, const Placement& placement, Color color, float fontSize) {
    AddCanvas(banner.GetNode(), order::kHints);
    Image& frame = AddBox(banner, placement, color, 36);
    banner._pivot = frame.GetNode();
    banner._imgFrameBackground = frame;
    banner._alphaForShow = 0.92f;
    return AddLabel(frame, at::Fill(32, 6),
                    style::kText.Sized(fontSize).Tinted(color::kWhite).Wrapped());
}

void BuildPaymentBanner(Node& root) {
    auto& banner = root.Add<KQPfUIPaymentErrorMessage>();
    banner._textErrorMessage =
        AddBanner(banner, at::Bottom({720, 104}, {0, kMargin}), tone::kRed.rim, 46);
    root.Get<Canvas>()->SetSortOrder(order::kHints + 1);  // It shares its place with the hint.
}

void BuildHintBanner(Node& root) {
    auto& banner = root.Add<KQPfUIWhatToDo>();
    banner._durationShowing = 2.5f;  // The aim has soon moved on from what it names.
    banner._textWhatToDo = AddBanner(banner, at::Bottom({700, 80}, {0, 40}), color::kPlate, 38);
}

std::vector<SpritePtr> SpinnerFrames() {
    constexpr int kFrames = 20;
    std::vector<SpritePtr> frames;
    for (int i = 0; i < kFrames; ++i) {
        const float start = -360.0f * static_cast<float>(i) / kFrames;
        frames.push_back(figure::MakeSprite(figure::Arc(0.8f, start, start + 260, 0.3f)));
    }
    return frames;
}

void BuildPendingCircle(Node& root) {
    AddCanvas(root, order::kHints);
    Image& plate = AddPlate(root, at::Center({340, 260}), 40);
    root.Add<KQPfUIPendingCircle>()._textDescription =
        AddLabel(plate, at::BottomStrip(84, 10, 20), style::kHud.Sized(34).Wrapped());
    auto& spinner = root.Add<KQUISpriteAnimation>();
    spinner._imageSprite = AddIcon(plate, at::Top({120, 120}, {0, 36}), {}, color::kGold);
    spinner._sprites = SpinnerFrames();
    spinner._duration = 0.8f;
    spinner._pauseTimeIteration = 0;
    spinner._autoStart = true;
    spinner._useUnscaleTime = true;
}

// The store opens behind it while the view blends, for a second, from a truck to the player's
// eyes; it stays covered until that is over, with room for two long frames, and then clears.
constexpr float kSceneFadeHold = 1.3f;
constexpr float kSceneFadeClear = 1;

/// Covered by the loading screen's look, with its bar full, so that the store opens where the
/// loading bar ended rather than from black.
void BuildSceneFade(Node& root) {
    AddCanvas(root, order::kFade);
    auto& fade = root.Add<KQPfUISceneFadeInOut>();
    fade._imgFade = AddBox(root, at::Fill(), Color::Clear());
    fade._colFadeIn = loading::kHorizon;
    fade._colFadeOut = loading::kHorizon.WithAlpha(0);
    Node& over = AddGroup(root, "Over");
    fade._grpOver = over.Add<CanvasGroup>();
    fade._grpOver->SetAlpha(0);
    loading::AddSky(over);
    loading::AddLogo(over);
    loading::AddTagline(over);
    loading::AddBar(over).SetValue(1, false);
    fade._durationFadeOut = kSceneFadeHold + kSceneFadeClear;
    fade._patterFadeOut =
        Curve::Linear({{0, 0}, {kSceneFadeHold / fade._durationFadeOut, 0}, {1, 1}});
}

const ContentModule kPopups([](Resources& resources) {
    AddPooled(resources, PoolId::KQPfUIAskYesNo, BuildMessageBox);
    AddPooled(resources, PoolId::KQPfUIConfirmDialogBox, BuildConfirmDialog);
    AddPooled(resources, PoolId::KQPfUIPendingCircle, BuildPendingCircle);
    AddPooled(resources, PoolId::KQPfUISceneFadeInOut, BuildSceneFade);
    resources.AddTemplate("Startup/60_PaymentBanner", BuildPaymentBanner);
    resources.AddTemplate("Startup/60_HintBanner", BuildHintBanner);
});

}  // namespace
