/*
 * Tests the kit's buttons and the controls made from them one widget at a time: Show puts a widget
 * on screen, simulated presses drive it, and callbacks write to counters or lists that are
 * compared at the end. The main question is what gets reported, and how often: taps on disabled,
 * hidden, locked or already chosen controls, changes made by code, and presses that come during an
 * animation. Where a control moves, the test runs a set time and then checks where it stands, so
 * the expected values depend on the length of the animations.
 */
#include "game/effects/chat_bubble.h"
#include "game/ui/tutorial/tutorial_tap.h"
#include "tests/game/ui/kit_test.h"

namespace {

using namespace kit;
using KitButtonsTest = KitTest;
using TabType = KQTabMenuItemType;

constexpr Placement kMiddle = at::Center(kButtonSize);

TEST_F(KitButtonsTest, ADisabledButtonReportsToItsOtherCallbackAndAHiddenOneToNone) {
    auto& button =
        Show([](Node& root) -> auto& { return AddButton(root, kMiddle, {.title = "Buy"}); });
    // Both callbacks write to one log, so it shows their order too. Three taps leave two entries,
    // because the tap on the hidden button reaches neither.
    std::string log;
    button.OnClick(Owner::Forever(), [&] { log += "bought "; });
    button.OnButtonClickedOnDisable = {Owner::Forever(), [&](auto&) { log += "refused "; }};
    TapOn(button);
    // A few frames into the pulse the button is larger than its own size.
    RunFrames(3);
    EXPECT_GT(button.LocalScale().x, 1);
    button.SetEnabled(false);
    TapOn(button);
    button.ShowObject(false, false);
    TapOn(button);
    EXPECT_EQ(log, "bought refused ");
}

TEST_F(KitButtonsTest, RapidClicksRestartThePulseFromItsOwnSizeAlsoWhileTheGameIsPaused) {
    auto& button = Show([](Node& root) -> auto& { return AddButton(root, kMiddle, {}); });
    Time::SetScale(0);
    float largest = 0;
    // Each tap lands while the last pulse is still running. If a pulse started from the current
    // scale, six of them would add up; starting from the button's own size keeps the peak at 1.05,
    // with a little room for rounding.
    for (int click = 0; click < 6; ++click) {
        TapOn(button);
        largest = std::max(largest, button.LocalScale().x);
    }
    RunFor(0.05f);
    largest = std::max(largest, button.LocalScale().x);
    EXPECT_GT(largest, 1);
    EXPECT_LE(largest, 1.05f + 1e-4f);
    // The pulse ends at exactly the original size although the game's time stands still.
    RunFor(0.3f);
    EXPECT_FLOAT_EQ(button.LocalScale().x, 1);
    Time::SetScale(1);
}

TEST_F(KitButtonsTest, AHeldButtonRepeatsAndThenGivesNoClickOnRelease) {
    auto& button = Show([](Node& root) -> auto& { return AddRepeatButton(root, kMiddle, {}); });
    int clicks = 0;
    button.OnButtonClicked = {Owner::Forever(), [&](auto&) { ++clicks; }};
    // Presses for the given time and returns the clicks of that press alone, release included. The
    // callback runs at half a second, or just before the release if the press is shorter.
    const auto hold = [&](
                          float seconds, const std::function<void()>& atHalfASecond = [] {}) {
        clicks = 0;
        platform.Press(0, button.Position());
        RunFor(std::min(seconds, 0.5f));
        atHalfASecond();
        RunFor(std::max(seconds - 0.5f, 0.0f));
        platform.Release(0, button.Position());
        RunFrames(2);
        return clicks;
    };
    // Too short to repeat, so the release gives the one click.
    EXPECT_EQ(hold(0.25f), 1);
    // The count may be off by one because the repeats depend on how the frames fall.
    EXPECT_NEAR(hold(1), 7, 1);
    // Resetting at half a second ends the repeats of this press: the 2 clicks made by then are all
    // there are, and the release adds none. Disabling the button does the same.
    EXPECT_EQ(hold(1, [&] { button.ResetContinuousButtonWorking(); }), 2);
    EXPECT_EQ(hold(1, [&] { button.SetEnabled(false); }), 2);
    button.SetEnabled(true);
    button.SetEnableContinuousClick(false);
    EXPECT_EQ(hold(1), 1);
}

TEST_F(KitButtonsTest, ACheckBoxFlipsUnlessItIsDisabledOrLeftToItsOwner) {
    auto& box = Show([](Node& root) -> auto& { return AddCheckBox(root, kMiddle); });
    int reports = 0;
    box.OnCheckButtonClicked = {Owner::Forever(), [&](auto&) { ++reports; }};
    TapOn(box);
    // In this mode the box reports the tap but leaves the mark to its owner. The first tap checks
    // the box, this one leaves it checked, and the disabled one is not even reported: two reports
    // in all.
    box._donotUpdateCheckStatusBySelf = true;
    TapOn(box);
    box._donotUpdateCheckStatusBySelf = false;
    box.SetEnabled(false);
    TapOn(box);
    // The stored state and the visible mark are checked together because they could drift apart.
    EXPECT_TRUE(box.GetChecked() && box._rootChecked->IsActiveSelf());
    EXPECT_EQ(reports, 2);
}

TEST_F(KitButtonsTest, SwitchesReportTapsButNotCode) {
    auto& sound = Show([](Node& root) -> auto& { return AddSwitch(root, at::Left(kSwitchSize)); });
    auto& quality = Show([](Node& root) -> auto& { return AddTripleSwitch(root, kMiddle); });
    int reports = 0;
    sound.OnToggleClick = {Owner::Forever(), [&](auto&) { ++reports; }};
    quality.OnToggleClick = {Owner::Forever(), [&] { ++reports; }};
    sound.SetToggleOn(false);
    // 7 is beyond the switch's positions and is brought into range, so that two taps later it
    // reads 1.
    quality.SetToggleNumber(7);
    // Hiding and showing a switch must not count as a change either. The three reports at the end
    // are the three taps.
    sound.GetNode().SetActive(false);
    sound.GetNode().SetActive(true);
    TapOn(sound);
    TapOn(quality);
    TapOn(quality);
    EXPECT_TRUE(sound.ToggleOn());
    EXPECT_EQ(quality.ToggleNumber(), 1);
    EXPECT_EQ(reports, 3);
}

class RadioGroupTest : public KitTest {
protected:
    RadioGroupTest() {
        // Both callbacks write to one list, with -1 for the plus button because no radio button
        // has that index.
        group.OnRadioButtonSelectionChanged = {
            Owner::Forever(), [this](auto& button) { reports.push_back(button.ButtonIndex); }};
        group.OnRadioPlusButtonClicked = {Owner::Forever(),
                                          [this](auto&) { reports.push_back(-1); }};
        group.SetTotalRadioButtonCount(3, true);
    }

    // Reads the visible marks instead of the group's own index, so two buttons lit at once would
    // be noticed.
    std::vector<int> Checked() const {
        std::vector<int> checked;
        for (int i = 0; i < group.GetAllRadioButtonCount(); ++i)
            if (group.GetRadioButtonAt(i)->_rootChecked->IsActiveSelf())
                checked.push_back(i);
        return checked;
    }

    // Zero once the mark has arrived; positive while it is still to the right of the button.
    float MarkToButton(int index) const {
        return group._indicatorOnSelected->Position().x -
               group.GetCenterPointOfButton(index)->Position().x;
    }

    KQPfUIRadioButtonGroup& group =
        Show([](Node& root) -> auto& { return AddRadioGroup(root, at::Fill()); });
    std::vector<int> reports;
};

TEST_F(RadioGroupTest, ReportsEachNewSelectionOnceAndSlidesItsMarkThere) {
    group.SetSelectedButtonIndex(2, true);
    // The selection is reported on a later frame and not from within the call.
    EXPECT_TRUE(reports.empty());
    RunFrames();
    EXPECT_NEAR(MarkToButton(2), 0, 0.01f);
    TapOn(*group.GetRadioButtonAt(1));
    // The mark comes from button 2 and is still well to the right, so a tap makes it slide. After
    // the selection by code it was in place a frame later.
    EXPECT_GT(MarkToButton(1), 10);
    // A tap on the selected button reports nothing. The plus button reports itself but leaves the
    // selection at 1.
    TapOn(*group.GetRadioButtonAt(1));
    TapOn(*group.GetCenterPointOfPlusButton());
    RunFor(0.3f);
    EXPECT_NEAR(MarkToButton(1), 0, 0.01f);
    EXPECT_EQ(reports, (std::vector{2, 1, -1}));
}

TEST_F(RadioGroupTest, OnlyTheLastOfTwoChangesInOneFrameIsChecked) {
    group.SetSelectedButtonIndex(0, false);
    RunFrames();
    group.SetSelectedButtonIndex(1, false);
    // The change to 1 is overtaken within the same frame, so it is neither reported nor left
    // checked.
    group.SetSelectedButtonIndex(2, false);
    RunFrames();
    EXPECT_EQ(Checked(), std::vector{2});
    EXPECT_EQ(reports, (std::vector{0, 2}));
}

TEST_F(RadioGroupTest, ANewRowReusesItsButtonsAndKeepsTheSelection) {
    group.SetSelectedButtonIndex(1, false);
    const auto* first = group.GetRadioButtonAt(0);
    group.SetTotalRadioButtonCount(5, true);
    // Comparing pointers shows that the existing buttons were kept and not rebuilt, so a pointer
    // to one stays good when the row grows.
    EXPECT_EQ(group.GetRadioButtonAt(0), first);
    EXPECT_EQ(Checked(), std::vector{1});
    // The five buttons are children 0 to 4, and the plus button follows them as child 5. With a
    // count of zero it goes as well.
    EXPECT_TRUE(group.GetCenterPointOfPlusButton()->IsInside(group._rootRadioButton->Child(5)));
    group.SetTotalRadioButtonCount(0, true);
    EXPECT_EQ(group._rootRadioButton->ChildCount(), 0);
}

TEST_F(KitButtonsTest, StartSellingTakesNoTapUntilItHasSlidIn) {
    auto& selling =
        Show([](Node& root) -> auto& { return AddStartSellingButton(root, kMiddle, "Go"); });
    int starts = 0;
    selling.OnButtonClicked = {Owner::Forever(), [&] { ++starts; }};
    selling.ShowButton();
    // About halfway through the slide the button can be seen but must not react. It has arrived by
    // 0.6 seconds, and then the same tap counts.
    RunFor(0.3f);
    TapOn(selling._button);
    EXPECT_EQ(starts, 0);
    RunFor(0.3f);
    EXPECT_EQ(selling._button->LocalPosition(), Vec3(0));
    TapOn(selling._button);
    EXPECT_EQ(starts, 1);

    selling.HideButton(true);
    RunFor(0.6f);
    EXPECT_FALSE(selling._button->IsVisible());
    // The button must end exactly at its hiding place, from where the next slide in starts.
    EXPECT_EQ(selling._button->LocalPosition(), selling._posButtonHideOffset);
}

TEST_F(KitButtonsTest, StartSellingIsPointedAtOnlyOnceAndTheHandWaitsForTheButton) {
    auto& selling =
        Show([](Node& root) -> auto& { return AddStartSellingButton(root, kMiddle, "Go"); });
    selling.ShowButton();
    // The number of hands expected in each round: one the first time, none when the hint is asked
    // for again.
    for (const size_t hands : {1u, 0u}) {
        selling.StartRoutine(selling.CoroutineTryToShowTutorial());
        // In the first round the button is still sliding in, and this covers the wait for it.
        RunFor(0.6f);
        // A tap in the corner must not send the hand away; the tap on the button below does.
        Tap({5, 5});
        RunFor(0.1f);
        EXPECT_EQ(GetScenes().FindAll<KQPfUITutorialTap>().size(), hands);
        TapOn(selling._button);
        RunFor(0.1f);
        EXPECT_TRUE(GetScenes().FindAll<KQPfUITutorialTap>().empty());
    }
}

TEST_F(KitButtonsTest, SpeedChoicesFoldOnAChoiceAndOnAPressElsewhere) {
    auto& speed = Show([](Node& root) -> auto& { return AddSpeedUpButton(root, kMiddle); });
    int doubled = 0;
    speed.OnButtonClickedSpeed2 = {Owner::Forever(), [&](auto&) { ++doubled; }};
    for (const bool choose : {true, false}) {
        TapOn(speed._btnSelf);
        RunFor(0.3f);
        EXPECT_TRUE(speed._btnSpeedUpX2->IsVisible());
        // Both ways must fold the choices and bring the title back, but only the first is a
        // choice, so doubled ends at 1.
        Tap(choose ? Vec2(speed._btnSpeedUpX2->Position()) : Vec2{5, 5});
        RunFor(0.3f);
        EXPECT_FALSE(speed._rootSpeedButton->IsActiveSelf());
        EXPECT_TRUE(speed._textTitle->GetNode().IsActiveSelf());
    }
    EXPECT_EQ(doubled, 1);
}

class TabBarTest : public KitTest {
protected:
    TabBarTest() {
        tabs.OnTabMenuButtonClicked = {
            Owner::Forever(), [this](auto& tab) { reports.push_back(tab.TabMenuItemType()); }};
    }

    KQPfUIMyGameTabMenuHandler& tabs = Show([](Node& root) -> auto& {
        auto& handler = AddTabBar(root, at::Center({420, 100}),
                                  {{TabType::Play_Store},
                                   {TabType::Play_Manage},
                                   {TabType::Play_Staff},
                                   {TabType::Play_Bank}});
        // Without a gap and with an active tab 1.2 times as wide, the widths come out even: 420 /
        // 4 = 105 while no tab is active, and 420 / (3 + 1.2) = 100 once one is, with 120 for the
        // active tab.
        handler._tabMenu->_gap = 0;
        handler._tabMenu->_activeItemSizeMultiplier = {1.2f, 1};
        return handler;
    });
    std::vector<TabType> reports;
};

TEST_F(TabBarTest, TheActiveTabIsWiderAndRaisedAndAllFillTheBar) {
    EXPECT_EQ(tabs.GetTabMenuItemSize(TabType::Play_Bank), Vec2(105, 100));
    EXPECT_EQ(tabs.GetTabMenuItemAt(0)->_textItemName->Text(), "Shop");
    TapOn(*tabs.GetTabMenuItemAt(1));
    RunFor(0.3f);
    const RectTransform& active = RectOf(*tabs.GetTabMenuItemAt(1));
    // Position and width in one vector: the tab starts at 100, behind the first one, is raised by
    // 20 and is 120 wide.
    EXPECT_TRUE(IsNear({active.AnchoredPosition(), active.Size().x}, {100, 20, 120}, 0.01f));
    RectOf(tabs).SetSize({840, 100});
    // At twice the width the tabs are 200 wide and the active one 240, so the last starts at 200 +
    // 240 + 200 = 640.
    EXPECT_NEAR(RectOf(*tabs.GetTabMenuItemAt(3)).AnchoredPosition().x, 640, 0.01f);
}

TEST_F(TabBarTest, AllNamesTakeTheSizeOfTheTightestFitAndGrowBackWithTheBar) {
    // A set keeps equal sizes once, so a single entry means that all four names share one size.
    const auto sizes = [this] {
        std::set<float> found;
        for (int i = 0; i < 4; ++i)
            found.insert(tabs.GetTabMenuItemAt(i)->_textItemName->Layout().fontSize);
        return found;
    };
    ASSERT_EQ(sizes().size(), 1u);
    EXPECT_LT(*sizes().begin(), 38);
    RectOf(tabs).SetSize({1680, 100});
    // With room enough the names return to their full size of 38, so the smaller size must not
    // have replaced it as the starting point.
    EXPECT_EQ(sizes(), std::set<float>{38});
}

TEST_F(TabBarTest, ALockedTabAnswersWithOneBubbleInsteadOfAReport) {
    tabs.LockTabMenuItem(TabType::Play_Bank, true);
    tabs.SetActiveTabMenuItem(TabType::Play_Staff, false);
    // This bar has no such tab, so the request is ignored and Play_Staff, at index 2, stays
    // active.
    tabs.SetActiveTabMenuItem(TabType::Garage_Main_Bank, false);
    TapOn(*tabs.GetTabMenuItemOf(TabType::Play_Staff));
    TapOn(*tabs.GetTabMenuItemOf(TabType::Play_Bank));
    // The second tap on the locked tab must not add a bubble beside the first, and neither tap is
    // reported.
    TapOn(*tabs.GetTabMenuItemOf(TabType::Play_Bank));
    EXPECT_EQ(GetScenes().FindAll<KQPfUIEffectChatDialog>().size(), 1u);
    EXPECT_EQ(reports, std::vector{TabType::Play_Staff});
    EXPECT_EQ(tabs.GetActiveTabMenuItemIndex(), 2);
}

}  // namespace
