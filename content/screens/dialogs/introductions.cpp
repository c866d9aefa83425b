/*
 * Builds the full-screen introductions: a welcome panel that shows four steps as cards in a row,
 * and a task screen whose layout serves two component types. Each root gets a canvas on the
 * tutorial order and a blocker, while what the player sees sits in a separate content group that
 * the component receives as its scale object. Scaling that group therefore leaves the canvas and
 * the blocker as they are.
 */
#include "game/dialogs/introductions.h"

#include "content/screens/hud/widgets.h"
#include "content/templates/tutorial/hands.h"
#include "game/catalog/pool_id_list.h"
#include "game/effects/typewriter.h"

namespace {

using namespace kit;

struct Step {
    std::string_view caption;
    Icon picture;
    Tone tone;
};

// A path that does not load gives an empty icon instead of a null dereference, so a missing
// picture does not stop the screen from being built.
Icon Picture(std::string_view path) {
    const SpritePtr* sprite = GetResources().Load<SpritePtr>(path);
    return sprite ? Icon(*sprite) : Icon();
}

// The height is an offset from the parent's centre, negative for below. The node is returned so
// that a screen can keep hold of the hint.
Node& AddTapHint(Parent parent, float height) {
    Node& hint = AddLabel(parent, at::Center({600, 60}, {0, height}),
                          style::kHud.Tinted(color::kWell), Term("HintTapToContinue"))
                     .GetNode();
    AddBob(hint, 12, 1.2f);
    return hint;
}

void AddStep(Node& row, const Step& step, bool isLast) {
    Image& card = AddCard(row, at::Size({300, 360}));
    Image& disc =
        AddBox(card, at::Top({230, 230}, {0, 28}), step.tone.face.WithAlpha(0.35f), Box::kRound);
    AddIcon(disc, at::Fill(4), step.picture);
    AddLabel(card, at::BottomStrip(84, 10, 10), style::kText.Sized(40), Term(step.caption));
    // The negative inset puts the arrow outside its card, in the gap to the next one: 44 wide and
    // ending 52 past the edge, it covers 8 to 52 of the row's spacing of 60. Change the spacing
    // and this inset together. The last card has no neighbour to point to.
    if (!isLast)
        AddIcon(card, at::Right({44, 44}, {-52, 20}), Symbol::ArrowRight, tone::kOrange.face);
}

void BuildWelcome(Node& root) {
    AddCanvas(root, order::kTutorial);
    AddBlocker(root);
    Node& content = AddGroup(root, "Content");
    root.Add<KQPfUIInitialIntroductionScreen>()._scaleObject = content;

    Image& panel = AddPanel(content, at::Center({1500, 560}, {0, -90}));
    AddTitleBand(panel, Term("IntroWelcome"));
    // The logo reaches down to 345 - 200 = 145 and the panel up to -90 + 280 = 190, so they
    // overlap by 45.
    AddIcon(content, at::Center({400, 400}, {0, 345}), Picture("Logo"));

    const Step steps[] = {
        {"IntroPay", "💵", tone::kGreen},
        {"IntroCook", Picture("Icons/Items/Ingredient_HotDog_Sausage_Cooked"), tone::kYellow},
        {"IntroServe", Picture("Icons/Menus/HotDog_Classic"), tone::kTeal},
        {"IntroGrow", Picture("Icons/Trucks/FoodTruck_Taco1"), tone::kPurple},
    };
    // Four cards of 300 and three gaps of 60 take 1380 of the panel's 1500; a fifth card would not
    // fit.
    Node& row = AddRow(panel, at::Fill({.top = 120}), {.spacing = 60});
    // The last step is found by its address, so the loop must go by reference; a copy would never
    // match.
    for (const Step& step : steps)
        AddStep(row, step, &step == std::end(steps) - 1);
    AddTapHint(content, -460);
}

// Works for a screen type that has the fields assigned below; both types registered here are built
// alike.
template <class Screen>
void BuildTaskIntroduction(Node& root) {
    AddCanvas(root, order::kTutorial);
    AddBlocker(root);
    auto& screen = root.Add<Screen>();
    Node& content = AddGroup(root, "Content");
    screen._scaleObject = content;

    Label& description =
        AddLabel(content, at::Center({1300, 220}, {0, -130}), style::kHud.Sized(64).Wrapped());
    screen._textEffectDescription = description.GetNode().Add<KQTextEffectShowUp>();
    // The effect sits on the label's own node, yet still has to be told which label it works on.
    // The label is created without text.
    screen._textEffectDescription->_text = description;
    screen._textEffectDescription->_splitMethod = KQTextEffectShowUp::KQTextSplitMethod::Character;
    screen._textEffectDescription->_initialDelay = 0.5f;

    screen._rootUINextTask = hud::AddTaskPicture(content, at::Center(hud::kNextTaskSize, {0, 140}),
                                                 Term("Task_TutorialTaskGoal"));
    screen._rootUINextTask->SetLocalScale(1.6f);
    screen._rootTextTapToContinue = AddTapHint(content, -340);
}

const ContentModule kIntroductions([](Resources& resources) {
    AddPooled(resources, PoolId::KQPfUIInitialIntroductionScreen, BuildWelcome);
    AddPooled(resources, PoolId::KQPfUIInitialIntroductionTaskScreen,
              BuildTaskIntroduction<KQPfUIInitialIntroductionTaskScreen>);
    AddPooled(resources, PoolId::KQPfUIInitialIntroductionTapTask,
              BuildTaskIntroduction<KQPfUIInitialIntroductionTapTask>);
});

}  // namespace
