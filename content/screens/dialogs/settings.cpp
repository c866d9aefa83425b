/*
 * Builds the settings dialog: five option lines on cards, and below them the buttons that leave
 * it. Sound, music and vibration have a switch and an icon with an on and an off look, quality has
 * a triple switch, and sensitivity has a slider. BuildSettings makes the frame, lets AddOptions
 * and AddWaysOut fill its body, and then adjusts two buttons, which must exist by that time.
 */
#include "game/dialogs/settings.h"

#include "content/screens/dialogs/dialog_parts.h"
#include "game/catalog/pool_id_list.h"
#include "game/ui/kit/utilities.h"

namespace {

using namespace kit;

constexpr float kLineHeight = 96;
constexpr float kLineGap = 12;
// The icon ends at 28 + 56 = 84, and the labels of the lines start at 108.
constexpr Placement kIconPlace = at::Left({56, 56}, {28, 0});

Node& AddOptionLine(Node& body, int index, std::string_view term) {
    // Lines are 96 + 12 = 108 apart, so index 2 starts at 216, and the fifth line ends at 432 + 96
    // = 528. Two lines with the same index would cover each other.
    Image& card = AddCard(body, at::TopStrip(kLineHeight, (kLineHeight + kLineGap) * float(index)));
    AddLabel(card, at::Columns(0, 0.5f, {.left = 108}), style::kText.Sized(44).Left(), Term(term));
    return card.GetNode();
}

KQUtilObjectOnOff& AddOnOffIcon(Node& line, Symbol on, Symbol off) {
    // Both looks fill the same place, and the component holds them as a pair to switch between.
    auto& icon = AddGroup(line, "OnOff", kIconPlace).Add<KQUtilObjectOnOff>();
    icon._on = AddIcon(icon, at::Fill(), on, tone::kTeal.lip).GetNode();
    icon._off = AddIcon(icon, at::Fill(), off, tone::kGrey.face).GetNode();
    return icon;
}

void AddOptions(KQPfUISetting& settings, Node& body) {
    const Placement switchPlace = at::Right(kSwitchSize, {20, 0});
    Node& sound = AddOptionLine(body, 0, "OptionsSound");
    settings._iconSFX = AddOnOffIcon(sound, Symbol::Sound, Symbol::Muted);
    settings._toggleSFX = AddSwitch(sound, switchPlace);

    Node& music = AddOptionLine(body, 1, "OptionsMusic");
    // Music and vibration use one symbol for both states, so the colour alone tells on from off:
    // teal or grey.
    settings._iconBGM = AddOnOffIcon(music, Symbol::Music, Symbol::Music);
    settings._toggleBGM = AddSwitch(music, switchPlace);

    Node& vibration = AddOptionLine(body, 2, "OptionsVibration");
    settings._iconVibration = AddOnOffIcon(vibration, Symbol::Vibration, Symbol::Vibration);
    settings._toggleVibration = AddSwitch(vibration, switchPlace);

    const Placement widePlace = at::Right({400, 88}, {20, 0});
    Node& quality = AddOptionLine(body, 3, "OptionsQuality");
    AddIcon(quality, kIconPlace, Symbol::Star, tone::kTeal.lip);
    settings._trippleToggleQuality = AddTripleSwitch(quality, widePlace);

    Node& look = AddOptionLine(body, 4, "OptionsSensitivity");
    AddIcon(look, kIconPlace, Symbol::Search, tone::kTeal.lip);
    settings._sliderSensitivity = AddSlider(look, widePlace, tone::kGreen);
}

void AddWaysOut(KQPfUISetting& settings, Node& body) {
    // Added to the body, outside both mode groups, so it stays whichever of them is active. Home
    // and privacy belong to the play mode group and are hidden with it.
    settings._btnResume =
        AddButton(body, at::Bottom(kButtonSize), {.title = Term("OptionsResume")});
    settings._rootMainMode = AddGroup(body, "MainMode");
    settings._rootPlayMode = AddGroup(body, "PlayMode");
    constexpr Vec2 kSideButton{220, kButtonSize.y};
    settings._btnHome = AddButton(settings._rootPlayMode, at::BottomLeft(kSideButton),
                                  {.tone = tone::kOrange, .icon = Symbol::Home});
    settings._btnPrivacy = AddButton(settings._rootPlayMode, at::BottomRight(kSideButton),
                                     {.title = Term("OptionsPrivacy"), .tone = tone::kCream});
}

void BuildSettings(Node& root) {
    auto& settings = root.Add<KQPfUISetting>();
    // The frame is made from the root alone and does not know the component, so the panel to scale
    // and the close button have to be handed to the settings below.
    const DialogFrame frame = AddDialogFrame(
        root, {.size = {960, 840}, .title = Term("OptionsTitle"), .tone = tone::kTeal});
    dialog_parts::KeepBelowHud(frame);
    frame.pivot.SetActive(true);
    settings._pivotScale = frame.panel;
    settings._btnExit = frame.close;
    AddOptions(settings, frame.body);
    AddWaysOut(settings, frame.body);
    // Their handler plays the click.
    settings._btnExit->_playDefaultClickSfx = false;
    // The resume button is assigned in AddWaysOut, so this has to come after that call.
    settings._btnResume->_playDefaultClickSfx = false;
}

const ContentModule kSettings([](Resources& resources) {
    AddPooled(resources, PoolId::KQPfUISetting, BuildSettings);
});

}  // namespace
