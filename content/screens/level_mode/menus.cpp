/*
 * Builds the level mode's main menu, success screen and fail screen as trees of UI nodes, and
 * registers an exhibit of each. A builder adds a child under the given parent, puts the screen's
 * component on it, then stores labels and buttons in the component's fields or wires a button
 * straight to one of its methods. The two result screens share one frame, and all three share the
 * money and gem counters. Figures are filled in only after building, as the success exhibit does.
 */
#include "content/screens/level_mode/menus.h"

#include "content/screens/kit/kit.h"
#include "engine/render/exhibit.h"
#include "game/level_mode/menus.h"
#include "game/level_mode/multiplier_picker.h"

using namespace kit;

namespace {

void AddCounters(LevelScreenBase& screen) {
    Node& area = AddSafeArea(screen);
    screen._uiMoney = AddCounter(area, at::TopRight(kCounterSize, Vec2{kMargin}), emoji::kMoney);
    // The offset is two margins and one counter width, so the gems stand beside the money with one
    // margin, 28, between the two.
    screen._uiGem = AddCounter(
        area, at::TopRight(kCounterSize, {2 * kMargin + kCounterSize.x, kMargin}), emoji::kGem);
}

// Builds what success and fail have in common and returns the frame, to whose body the caller adds
// the rest. The look comes by value, so the close button can be ruled out here for both; a result
// is left through the buttons the caller adds.
DialogFrame AddResultFrame(LevelScreenBase& screen, DialogLook look) {
    look.closable = false;
    const DialogFrame frame = AddDialogFrame(screen.GetNode(), look);
    // The result is to be visible as soon as it is built, without a call to open the dialog.
    frame.pivot.SetActive(true);
    screen._textLevel = AddLabel(frame.body, at::TopStrip(64), style::kHeading);
    // Added to the screen and not to the frame's body, so the counters keep to the corner of the
    // safe area whatever the size of the dialog.
    AddCounters(screen);
    return frame;
}

// A row of five multipliers with an arrow below it that travels between two markers. The height of
// the placement has to hold 96 of slabs at the top and 56 of arrow at the bottom: the success
// screen passes 156, which leaves 4 between them.
KQPfUIChooseMultiplierHorizontal& AddMultiplierPicker(Parent parent, const Placement& placement) {
    constexpr std::pair<float, Tone> kChoices[] = {{1.5f, tone::kTeal},
                                                   {2, tone::kOrange},
                                                   {3, tone::kRed},
                                                   {2, tone::kOrange},
                                                   {1.5f, tone::kTeal}};
    auto& picker = AddGroup(parent, "Picker", placement).Add<KQPfUIChooseMultiplierHorizontal>();
    picker._pivot = AddGroup(picker, "Pivot");
    picker._sweepsBack = true;
    picker._autoStart = false;
    Node& row = AddEvenRow(picker._pivot, at::TopStrip(96), 8);
    // Slabs and items are added in the same order, so an item's index is also its place in the
    // row. The labels get their style here but no text.
    for (const auto& [multiplier, tone] : kChoices)
        picker._pickerItemInfo.push_back(
            {AddLabel(AddSlab(row, at::Fill(), tone, 20), at::Fill(), style::kHeading.On(tone)),
             multiplier});
    // Each of the five slabs takes about a fifth of the row, so the first is centred near 0.1 and
    // the last near 0.9, where the markers stand. Another number of slabs would need other
    // anchors: four would be centred near 0.125 and 0.875.
    picker._pickerPosFrom = AddGroup(picker._pivot, "From", at::Anchored({0.1f, 0}, {1, 56}));
    picker._pickerPosTo = AddGroup(picker._pivot, "To", at::Anchored({0.9f, 0}, {1, 56}));
    picker._picker = AddOutlinedIcon(picker._pivot, at::Bottom({56, 56}), Symbol::Up).GetNode();
    return picker;
}

const ContentModule kExhibits([](Resources& resources) {
    AddExhibit(resources, "LevelMode/MainMenu", {.build = AddMainMenu, .needsGame = true});
    AddExhibit(resources, "LevelMode/Fail",
               {.build = AddFailScreen, .seconds = 1, .needsGame = true});
    AddExhibit(resources, "LevelMode/Success",
               {.build =
                    [](Node& root) {
                        // The result goes in once the builder has returned, because the fields for
                        // the amount, the picker and the buttons are bound by then.
                        AddSuccessScreen(root).SetResultInformation({.TotalBonusMoney = 30}, 300,
                                                                    2);
                    },
                .seconds = 3.2f,
                .needsGame = true});
});

}  // namespace

// The canvas comes first and the component goes on the canvas's own node. The settings button is
// stored in a field, while the three buttons of the row are wired to methods at once and not
// stored.
KQPfUIMenuMain& AddMainMenu(Node& parent) {
    auto& menu =
        AddCanvas(parent.AddChild("MainMenu"), order::kHud).GetNode().Add<KQPfUIMenuMain>();
    AddCounters(menu);
    Node& area = AddSafeArea(menu);
    menu._btnSettings = AddButton(area, at::TopLeft(kIconButtonSize, Vec2{kMargin}),
                                  {.tone = tone::kOrange, .icon = Symbol::Gear});
    menu._textLevel = AddLabel(area, at::Top({400, 120}, {0, 160}), style::kHeadline);
    Node& row = AddRow(area, at::BottomStrip(kButtonSize.y, 120));
    AddButton(row, at::Size(kButtonSize), {.title = Term("TextLevelSkip"), .tone = tone::kOrange})
        .OnClick(&menu, &KQPfUIMenuMain::_OnButtonSkipForSpecialLevel);
    AddButton(row, at::Size(kButtonSize), {.title = Term("TextLevelPlay"), .icon = Symbol::Play})
        .OnClick(&menu, &KQPfUIMenuMain::_OnButtonPlay);
    AddVideoButton(row, at::Size(kButtonSize), Term("TextLevelPlayBonus"))
        .OnClick(&menu, &KQPfUIMenuMain::_OnButtonPlayForSpecialLevel);
    return menu;
}

KQPfUIMenuPlayResultSuccess& AddSuccessScreen(Node& parent) {
    auto& screen = parent.AddChild("Success").Add<KQPfUIMenuPlayResultSuccess>();
    const DialogFrame frame = AddResultFrame(
        screen, {.size = {1040, 720}, .title = Term("TextLevelCleared"), .tone = tone::kGreen});
    // This ends 172 below the top, 72 plus 100, and the picker begins at 200, so a taller amount
    // means moving the picker down as well.
    screen._textCollectedMoney =
        AddAmount(frame.body, at::Top({240, 100}, {0, 72}), emoji::kMoney, style::kFigure);
    screen._chooseMultiplier = AddMultiplierPicker(frame.body, at::TopStrip(156, 200, 30));
    Node& footer = AddFooter(frame.body);
    screen._btnContinueInRV = AddButton(
        footer, at::Size(kButtonSize), {.title = Term("TextLevelContinue"), .tone = tone::kOrange});
    screen._btnClaimWithADInRV = AddButton(footer, at::Size(kButtonSize),
                                           {.title = Term("TextLevelClaim"),
                                            .tone = tone::kBlue,
                                            .icon = Symbol::Video,
                                            .description = ""});
    // The claim button's own description line doubles as this text, so the button has to be built
    // first.
    screen._textCollectingMoneyWithAD = screen._btnClaimWithADInRV->_textDescription1;
    // A node of its own around the lone continue button, so that this layout can be switched as a
    // whole. It stands at the foot of the body, like the pair in the footer.
    Node& withoutVideo = AddGroup(frame.body, "WithoutVideo", at::BottomStrip(kButtonSize.y, 40));
    screen._rootNotUsingRV = withoutVideo;
    screen._btnContinueInNoRV =
        AddButton(withoutVideo, at::Center(kButtonSize),
                  {.title = Term("TextLevelContinue"), .tone = tone::kOrange});
    return screen;
}

// Keeps the title in a field, which the success screen does not, so the component can reach it
// later. The menu button is wired here, and the retry button is handed over as a field.
KQPfUIMenuPlayResultFail& AddFailScreen(Node& parent) {
    auto& screen = parent.AddChild("Fail").Add<KQPfUIMenuPlayResultFail>();
    const DialogFrame frame = AddResultFrame(
        screen, {.size = {900, 640}, .title = Term("TextLevelFailed"), .tone = tone::kRed});
    screen._txtTitle = frame.title;
    AddIcon(frame.body, at::Top({200, 200}, {0, 90}), "😿");
    Node& footer = AddFooter(frame.body);
    AddButton(footer, at::Size(kButtonSize),
              {.title = Term("TextLevelMenu"), .tone = tone::kOrange})
        .OnClick(&screen, &KQPfUIMenuPlayResultFail::_OnButtonGotoMainMenu);
    screen._btnRestart =
        AddButton(footer, at::Size(kButtonSize), {.title = Term("TextLevelRetry")});
    return screen;
}
