/*
 * Plays fingers, keys, text and the wheel into a fake platform and checks how the controls answer
 * after the engine has run frames. The fixture builds controls by hand, wiring up the parts that
 * they need, and its counting buttons share one click counter. Input is taken up when a frame
 * runs, so a press, a change of the scene and a release are put in separate steps. Positions are
 * chosen against the sizes of the areas, which mostly lie around the middle of the screen.
 */
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/joystick.h"
#include "engine/ui/controls/list_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "tests/engine/ui/ui_test.h"

namespace {

class ControlsTest : public UiTest {
protected:
    // The button covers the area that it is given. All buttons made here add to the same counter,
    // so the tests compare running totals.
    Button& AddCountingButton(Node& area) {
        auto& button = area.Add<Button>();
        button.onClick.Add(Owner::Forever(), [this] { ++clicks; });
        return button;
    }

    Joystick& AddJoystick() {
        const Template recipe{
            "Stick", [](Node& root) {
                auto& stick = root.Add<Joystick>();
                // Fingers are caught in a square of 400, while the ring placed in it is 200 wide.
                // A finger 100 from the centre therefore means full deflection.
                stick.GetRect().Place(
                    {anchor::kCenter, anchor::kCenter, anchor::kCenter, {-600, 0}, {400, 400}});
                stick._ring = AddArea(root, {200, 200}).Get<RectTransform>();
                stick._handle = AddArea(stick._ring->GetNode(), {50, 50}).Get<RectTransform>();
                stick._look = root.Add<CanvasGroup>();
                stick._idleAlpha = 0.4f;
            }};
        return *Instantiate(recipe, screen).Get<Joystick>();
    }

    /// 400 high, in the middle. Rows are buttons 100 high, but for every tenth, a heading of 50.
    ListView& AddList(int count) {
        auto& list = AddArea(*screen, {400, 400}).Add<ListView>();
        list._rowTemplates = {
            {"Row", [this](Node& row) { AddCountingButton(row).GetRect().SetSize({0, 100}); }},
            {"Heading", [](Node& row) { row.Add<RectTransform>().SetSize({0, 50}); }}};
        // TakeRow may hand back a row that was used before. The isSetUp flag stays on the row, so
        // exchange returns false just for a new one, and rowsMade counts rows built and not rows
        // shown. Indices 9, 19, 29 and so on get the heading.
        list.Initialize(count, {Owner::Forever(), [this](ListView& view, int index) {
                                    ListRow* row =
                                        view.TakeRow(index % 10 == 9 ? "Heading" : "Row");
                                    rowsMade += std::exchange(row->isSetUp, true) ? 0 : 1;
                                    return row;
                                }});
        return list;
    }

    // Running frames after the act makes the engine see it before the next one. Without that, a
    // press and a release could arrive in the same frame.
    void Step(auto act) {
        act();
        RunFrames();
    }

    int clicks = 0;
    int rowsMade = 0;
};

TEST_F(ControlsTest, AButtonClicksOnlyWhenPressedAndReleasedOnIt) {
    Button& button = AddCountingButton(AddArea(*screen, {200, 100}));
    // The button reaches 100 to each side, so 300 is well outside it. The first drag leaves the
    // button and the second enters it; neither is a click.
    Drag(At(0, 0), At(300, 0), 0.1f);
    Drag(At(300, 0), At(0, 0), 0.1f);
    EXPECT_EQ(clicks, 0);
    Tap(At(90, 40));
    // The finger moves but both ends lie on the button, so this counts as the second click.
    Drag(At(-50, 0), At(50, 0), 0.1f);
    EXPECT_EQ(clicks, 2);

    button.SetInteractable(false);
    Tap(At(0, 0));
    button.SetInteractable(true);
    // A later sibling lies in front, and its image catches the tap before it gets to the button.
    AddArea(*screen, {500, 500}).Add<Image>().catchesTouches = true;
    Tap(At(0, 0));
    EXPECT_EQ(clicks, 2);
}

TEST_F(ControlsTest, AStillTapClicksTheButtonThatSlidUnderItsFingerOnItsOwnCanvasOnly) {
    Node& panel = AddArea(*screen, {200, 400});
    AddCountingButton(AddArea(panel, {200, 100}, {0, 100}));
    int bottomClicks = 0;
    AddArea(panel, {200, 100}, {0, -100}).Add<Button>().onClick.Add(Owner::Forever(), [&] {
        ++bottomClicks;
    });
    Step([&] { platform.Press(0, At(0, -100)); });
    // The panel drops by 200, which brings the upper button from 100 to -100, right under the
    // resting finger. That button gets the click, not the one that was pressed.
    Step([&] { panel.SetLocalPosition({0, -200, 0}); });
    Step([&] { platform.Release(0, At(0, -100)); });
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(bottomClicks, 0);

    // One that has slid from under a still finger onto nothing still takes the tap.
    Step([&] { platform.Press(0, At(0, -100)); });
    // The press was on the upper, counting button. Both buttons are now far above the finger, so
    // the pressed one keeps the click.
    Step([&] { panel.SetLocalPosition({0, 600, 0}); });
    Step([&] { platform.Release(0, At(0, -100)); });
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(bottomClicks, 0);

    // A finger that slid over it, or a pop-up that came up under a still finger, takes no click.
    panel.SetLocalPosition({0, 0, 0});
    // Here the finger itself travels from one button to the other, so neither clicks.
    Drag(At(0, -100), At(0, 100), 0.1f);
    Step([&] { platform.Press(0, At(0, -100)); });
    Node& popup = CreateNode("Popup");
    // The pop-up is a canvas of its own, in front of the screen's. Its button must not take a tap
    // that began on another canvas, and the covered button gets none either.
    popup.Add<Canvas>().SetSortOrder(10);
    AddCountingButton(AddArea(popup, {200, 100}, {0, -100}));
    Step([&] { platform.Release(0, At(0, -100)); });
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(bottomClicks, 0);
}

TEST_F(ControlsTest, APressEndsWithItsButtonAndTwoFingersClickOnce) {
    Node& area = AddCountingButton(AddArea(*screen, {200, 100})).GetNode();
    Step([&] { platform.Press(0, At(0, 0)); });
    // Going inactive drops the press for good. Being active again before the release does not
    // bring it back.
    Step([&] { area.SetActive(false); });
    area.SetActive(true);
    Step([&] { platform.Release(0, At(0, 0)); });
    EXPECT_EQ(clicks, 0);

    // Both fingers go down and up before any frame has run, and together they make one click.
    for (int finger : {0, 1}) {
        platform.Press(finger, At(0, 0));
        platform.Release(finger, At(0, 0));
    }
    RunFrames(3);
    EXPECT_EQ(clicks, 1);

    // Added after the counting listener. The first tap counts and takes the whole screen down from
    // within the click; the second tap finds nothing to hit.
    area.Get<Button>()->onClick.Add(Owner::Forever(), [&] { screen->Destroy(); });
    Tap(At(0, 0));
    Tap(At(0, 0));
    EXPECT_EQ(clicks, 2);
}

TEST_F(ControlsTest, ButtonsWorkWhileTheStickIsHeldAndHidingItZeroesIt) {
    Joystick& stick = AddJoystick();
    AddCountingButton(AddArea(*screen, {200, 100}));
    EXPECT_FLOAT_EQ(stick._look->Alpha(), 0.4f) << "faint without a finger";
    // This is 50 to the right of the stick's centre, half of the ring's radius of 100, so the
    // direction is 0.5. Finger 5 stays down through the rest of the test.
    Step([&] { platform.Press(5, At(-550, 0)); });
    EXPECT_FLOAT_EQ(stick._look->Alpha(), 1);
    EXPECT_TRUE(GetInput().PressBegan());
    EXPECT_EQ(stick.Direction(), Vec2(0.5f, 0));
    // 500 above the centre is far beyond the ring, so the direction is cut to length 1.
    Step([&] { platform.Move(5, At(-600, 500)); });
    Tap(At(0, 0));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(stick.Direction(), Vec2(0, 1));

    Step([&] { stick.GetNode().SetActive(false); });
    EXPECT_EQ(stick.Direction(), Vec2(0, 0));
    // The finger is still down, but showing the stick again does not resume the old hold:
    // direction and faintness are those of an idle stick.
    Step([&] { stick.GetNode().SetActive(true); });
    EXPECT_EQ(stick.Direction(), Vec2(0, 0));
    EXPECT_FLOAT_EQ(stick._look->Alpha(), 0.4f);
}

TEST_F(ControlsTest, KeysKnowTheStickOnlyWhileItCanBeReached) {
    Joystick& stick = AddJoystick();
    RunFrames();
    ASSERT_TRUE(platform.stick);
    EXPECT_EQ(platform.stick->center, At(-600, 0));
    // The ring is 200 canvas units wide, but the platform is told a radius in screen pixels, which
    // are twice as large here.
    EXPECT_EQ(platform.stick->radius, 50);

    Node& blocker = AddRect(*screen, "Blocker").GetNode();
    // The blocker fills the screen. It hides the stick from the platform once it has a button to
    // catch touches, and gives it back when inactive.
    Step([&] { blocker.Add<Button>(); });
    EXPECT_FALSE(platform.stick);
    Step([&] { blocker.SetActive(false); });
    EXPECT_TRUE(platform.stick);
    // The stick is withdrawn at once, with no frame run before the check.
    stick.GetNode().SetActive(false);
    EXPECT_FALSE(platform.stick);
}

TEST_F(ControlsTest, ASliderFiresOnEveryChangeAndNeverForAnEqualValue) {
    auto& slider = AddArea(*screen, {400, 80}).Add<Slider>();
    slider._handle = AddArea(slider.GetNode(), {40, 40}).Get<RectTransform>();
    std::vector<float> values;
    slider.onValueChanged.Add(Owner::Forever(), [&](float value) { values.push_back(value); });
    slider.SetValue(0.5f);
    slider.SetValue(0.5f);
    // On a slider 400 wide, 100 left of the middle is a quarter of the way: (200 - 100) / 400 =
    // 0.25.
    Tap(At(-100, 0));
    EXPECT_EQ(slider._handle->GetNode().Position().x, At(-100, 0).x);
    // Pressing where the value already is changes nothing. The move far past the end is cut to 1,
    // and so is the 7, which then equals the current value and fires nothing. Three values remain
    // from six inputs.
    Step([&] { platform.Press(0, At(-100, 0)); });
    Step([&] { platform.Move(0, At(900, 300)); });
    slider.SetValue(7);
    EXPECT_EQ(values, (std::vector{0.5f, 0.25f, 1.0f}));
}

TEST_F(ControlsTest, AToggleFlipsAndShowsItsGraphic) {
    auto& toggle = AddArea(*screen, {80, 80}).Add<Toggle>();
    toggle._graphic = toggle.GetNode().Add<Image>();
    RunFrames();
    // The graphic stays in place and is hidden by its alpha, so off reads as 0 and on as 1.
    EXPECT_EQ(toggle._graphic->Alpha(), 0);
    Tap(At(0, 0));
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_EQ(toggle._graphic->Alpha(), 1);
}

TEST_F(ControlsTest, AFieldTakesTypingOnlyWhileItHasTheKeyboard) {
    auto& field = *Instantiate({"Field",
                                [](Node& root) {
                                    auto& made = root.Add<TextField>();
                                    made._label = root.Add<Label>();
                                    made._secret = true;
                                }},
                               screen)
                       .Get<TextField>();
    // No tap has given the field the keyboard yet, so this text is lost, as is the one typed after
    // the tap outside.
    Step([&] { platform.next.text = "no"; });
    Tap(At(0, 0));
    Step([&] { platform.next.text = "café"; });
    // The last letter takes more than one byte in UTF-8; a single Backspace must remove it whole.
    // The label of a secret field then shows one dot for each remaining character, while Text
    // still returns the real ones.
    Step([&] { platform.next.keys = {{Key::Backspace, true}, {Key::Backspace, false}}; });
    Tap(At(500, 0));
    Step([&] { platform.next.text = "no"; });
    EXPECT_EQ(field.Text(), "caf");
    EXPECT_EQ(field._label->Text(), "•••");
}

TEST_F(ControlsTest, ADropdownUnfoldsOverWhatLiesBelowIt) {
    auto& dropdown =
        *Instantiate({"Dropdown",
                      [](Node& root) {
                          auto& made = root.Add<Dropdown>();
                          made._caption = root.Add<Label>();
                          Node& popup = root.AddChild("Popup");
                          // Switched off before its parts are added, so the list starts folded.
                          popup.SetActive(false);
                          popup.Add<Canvas>().SetSortOrder(1);
                          // The pop-up is itself a button behind the options. A tap that misses
                          // them lands on it and folds the list.
                          made._popup = popup.Add<Button>();
                          made._list =
                              AddRect(popup, "List", {anchor::kTop, anchor::kTop, anchor::kTop});
                          made._list->GetNode().Add<LinearLayout>(
                              LinearLayout::Settings{.axis = Axis::Vertical, .fitLength = true});
                          made._optionTemplate = {"Option", [](Node& option) {
                                                      option.Add<Button>();
                                                      option.Add<Label>();
                                                  }};
                      }},
                     screen)
             .Get<Dropdown>();
    dropdown.SetOptions({"Park", "Harbour"});
    // Lies where the second option will appear, so a tap that falls through the open list would
    // show up in clicks.
    AddCountingButton(AddArea(*screen, {100, 100}, {0, -200}));

    Tap(At(0, 0));
    Tap(At(0, -200));
    EXPECT_EQ(dropdown.Value(), 1);
    EXPECT_EQ(dropdown._caption->Text(), "Harbour");
    Tap(At(0, 0));
    // Folds the list without a choice. The next tap then gets through to the counting button,
    // which is the one click expected.
    Tap(At(600, 0));
    Tap(At(0, -200));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, ADragFromARowsButtonScrollsOnAndSpringsBackFromTheEnd) {
    ListView& list = AddList(100);
    // Dragging, coasting and springing back must all work while game time stands still.
    Time::SetScale(0);
    // The finger travels 300 upwards, starting on a row's button. The list takes over the drag, so
    // the button does not click, and the list coasts on after the release.
    Drag(At(0, -150), At(0, 150), 0.2f);
    const float released = list.Offset();
    EXPECT_GT(released, 200);
    RunFor(3);
    EXPECT_GT(list.Offset(), released + 100);
    EXPECT_EQ(clicks, 0);

    list.ScrollTo(0);
    // Pulls the list down from its very start, which makes the offset negative until it springs
    // back to exactly 0.
    Drag(At(0, 150), At(0, -150), 0.2f);
    EXPECT_LT(list.Offset(), 0);
    RunFor(1);
    EXPECT_EQ(list.Offset(), 0);
    Tap(At(0, 150));
    // The fifth row spans -200 to -300, below the list's lower edge at -200. The part that is cut
    // off must not take the tap.
    Tap(At(0, -230));
    EXPECT_EQ(clicks, 1);

    // The wheel acts on what the pointer is over, so the pointer is put on the list. Two notches
    // move it by 280, 140 each.
    platform.next.pointer = At(0, 0);
    platform.next.wheel = -2;
    RunFor(0.5f);
    EXPECT_EQ(list.Offset(), 280);
}

TEST_F(ControlsTest, AListReusesItsRowsAndPlacesThemByTheirOwnLengths) {
    ListView& list = AddList(1000);
    list.MovePanelToItemIndex(8, 0, 0.25f);
    RunFor(0.5f);
    EXPECT_EQ(list.ShownRow(0), nullptr);
    EXPECT_TRUE(IsNear(list.ShownRow(8)->GetNode().Position(), {At(0, 150), 0}, 0.01f));
    // Row 8 fills 200 to 100 and the heading after it 100 to 50, so row 10 is centred at 0. Equal
    // lengths of 100 would put it at -50.
    EXPECT_TRUE(IsNear(list.ShownRow(10)->GetNode().Position(), {At(0, 0), 0}, 0.01f));
    // Glides past almost 500 rows, yet fewer than 16 may be built in all, as rows that leave the
    // view are used again.
    list.MovePanelToItemIndex(500, 0, 5);
    RunFor(6);
    EXPECT_LT(rowsMade, 16);
}

TEST_F(ControlsTest, ANewCountKeepsOrResetsThePosition) {
    ListView& list = AddList(9);
    // The view is 400 high and these rows are 100 each. Setting the same count changes nothing,
    // even with a reset. Eight rows allow offsets up to 400, so 300 stays; six allow 200, so it is
    // cut; a new count with a reset goes to 0.
    const struct {
        int count;
        bool reset;
        float offset;
    } steps[] = {{9, true, 300}, {8, false, 300}, {6, false, 200}, {7, true, 0}, {0, false, 0}};
    list.ScrollTo(300);
    for (const auto& step : steps) {
        list.SetCount(step.count, step.reset);
        EXPECT_EQ(list.Offset(), step.offset) << step.count;
    }
    EXPECT_TRUE(list.GetNode().GetAllInChildren<ListRow>().empty());
}

TEST_F(ControlsTest, APressOutlivesARefreshOfItsRow) {
    ListView& list = AddList(5);
    Step([&] { platform.Press(0, At(0, 50)); });
    // The refresh sets up the shown rows again while the finger is on the second one. The press
    // has to carry over to the row's button for the release to click.
    Step([&] { list.RefreshShownRows(); });
    Step([&] { platform.Release(0, At(0, 50)); });
    EXPECT_EQ(clicks, 1);
}

}  // namespace
